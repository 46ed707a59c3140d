// The stdio file system, temporary files and the temporary folder.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "host/host.h"
#include "pkg/host_file_system.h"
#include "pkg_test_util.h"

namespace {

using namespace pkg;
using pkgtest::CodeOf;
using pkgtest::PkgTest;

class FileSystemTest : public PkgTest {};

// The mode is a sum of bits: 8 reads, 16 writes, 32 creates. The bits 2 and 4 do not change the
// text, so 10 and 12 open like 8. Creating without writing (40, 32) and no access at all (0) have
// no stdio text and must throw.
TEST_F(FileSystemTest, ModeTexts) {
    struct Case {
        uint32_t mode;
        // Null marks a mode that StdioModeText must refuse with kPkgUnsupported.
        const char* text;
    } cases[] = {{8, "rb"}, {10, "rb"}, {12, "rb"}, {16, "wb"}, {48, "wb"}, {24, "r+b"}, {56, "w+b"}, {0, nullptr},
                 {40, nullptr}, {32, nullptr}};
    for (const Case& c : cases) {
        if (c.text) {
            EXPECT_STREQ(StdioModeText(c.mode), c.text) << c.mode;
        } else {
            EXPECT_EQ(CodeOf([&] { StdioModeText(c.mode); }), kPkgUnsupported) << c.mode;
        }
    }
}

TEST_F(FileSystemTest, FilesReadWriteSeekTruncate) {
    BasePkgFileSystem fs(dir_);
    auto name = fs.makeFileName(path("f.bin"));
    EXPECT_EQ(name->getName(), path("f.bin"));
    // The name points back to the very object that made it, so the check compares addresses.
    EXPECT_EQ(name->getFileSystem(), &fs);
    {
        // Read, write and create add up to 8 + 16 + 32 = 56, the mode read back below.
        auto f = fs.openFile(name, kOpenRead | kOpenWrite | kOpenCreate);
        EXPECT_EQ(f->getMode(), 56u);
        EXPECT_TRUE(f->canSeek());
        EXPECT_EQ(f->getCapabilities(), 31u);
        f->write("hello world", 11);
        // Of the 11 bytes written, 5 lie past offset 6, so a read of 16 comes back short with
        // "world". The zeroed buffer supplies the terminator that the string comparison needs.
        f->seek(6, 0);
        char b[16] = {};
        EXPECT_EQ(f->read(b, sizeof b), 5u);
        EXPECT_STREQ(b, "world");
        EXPECT_EQ(f->read(b, sizeof b), 0u);  // the end is not a failure
        // On a stdio update stream a write may not directly follow a read without a seek between
        // them, unless the read met the end of the file.
        f->seek(0, 0);
        f->write("J", 1);  // writing after reading on one stream
        EXPECT_EQ(f->tell(), 1);
        // The text is "Jello world" here and the position is 1. Cutting at 5 leaves "Jello", and a
        // seek to the end then proves the new length.
        f->truncate(5);
        f->seek(0, 2);
        EXPECT_EQ(f->tell(), 5);
        f->publish();  // a created file takes its name only now
        f->close();
        // Closing twice is an error with code 50, not a silent no-op.
        EXPECT_EQ(CodeOf([&] { f->close(); }), 50);
    }
    EXPECT_EQ(pkgtest::ReadFile(path("f.bin")), "Jello");
    // A missing file: code 50 with the system's text.
    try {
        fs.openFile(fs.makeFileName(path("missing")), kOpenRead);
        FAIL();
    } catch (const PackageException& e) {
        EXPECT_EQ(e.code(), 50);
        EXPECT_STREQ(e.what(), strerror(ENOENT));
    }
}

// Large reads bypass the stream's buffer: whatever the order of small and large reads,
// seeks and writes on one stream, each read gives the bytes at the position it starts from
// and leaves the stream after them.
TEST_F(FileSystemTest, LargeAndSmallReadsSeeksAndWritesInAnyOrder) {
    BasePkgFileSystem fs(dir_);
    auto f = fs.openFile(fs.makeFileName(path("mixed.bin")), kOpenRead | kOpenWrite | kOpenCreate);
    std::string bytes(100000, '\0');
    // The letters repeat every 26 bytes, but k / 251 shifts the pattern by one letter every 251
    // bytes: offset 251 holds 'q' where the plain cycle would give 'p'. A large read taken from a
    // wrong offset therefore does not match by chance.
    for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<char>('a' + (k * 7 + k / 251) % 26);
    f->write(bytes.data(), static_cast<uint32_t>(bytes.size()));  // still in the stream's buffer, partly
    struct Step {
        int64_t seekTo;  // -1: read on from where the stream is
        // The positions after the steps are 10, 20010, 20015, 70015, 38997, 39000, 100000, 100000,
        // 16232 and 32424. Step seven asks for 20000 bytes with 10 left, and step eight reads at
        // the end and gets none.
        uint32_t count;
    } steps[] = {{0, 10},   {-1, 20000}, {-1, 5},     {-1, 50000}, {29997, 9000},
                 {-1, 3},   {99990, 20000}, {-1, 9000}, {40, 16192}, {-1, 16192}};
    // Must hold the largest count in the table, 50000.
    std::string buffer(60000, '\0');
    int64_t at = 0;
    for (const Step& s : steps) {
        if (s.seekTo >= 0) {
            f->seek(s.seekTo, 0);
            at = s.seekTo;
        }
        // Clamps the count to what is left of the 100000 bytes: at 99990 a request for 20000
        // expects 10.
        const uint32_t expected = static_cast<uint32_t>(std::min<int64_t>(s.count, 100000 - at));
        ASSERT_EQ(f->read(&buffer[0], s.count), expected) << at << " " << s.count;
        EXPECT_TRUE(buffer.compare(0, expected, bytes, static_cast<std::size_t>(at), expected) == 0) << at;
        at += expected;
        // A read that went around the stream's buffer must still move the position that tell
        // reports, or the next small read would start at the wrong place.
        EXPECT_EQ(f->tell(), at);
    }
    // Writing after a large read goes where the read ended; a large read then sees it.
    f->write("XYZ", 3);
    // Keeps the model in step with the file: the last read ended at 32424, so the three letters
    // belong there.
    bytes.replace(static_cast<std::size_t>(at), 3, "XYZ");
    f->seek(at - 9000, 0);
    // Covers 23424 to 32427, the 9000 bytes before the write and the three just written. Those may
    // still sit in the stream's buffer, so a large read must not miss them.
    ASSERT_EQ(f->read(&buffer[0], 9003), 9003u);
    EXPECT_TRUE(buffer.compare(0, 9003, bytes, static_cast<std::size_t>(at - 9000), 9003) == 0);
    f->discard();
}

TEST_F(FileSystemTest, CreatingAFileReplacesItOnlyWhenPublished) {
    BasePkgFileSystem fs(dir_);
    pkgtest::WriteFile(path("t.zip"), "old");
    // A mode that a newly created file is unlikely to get by default, so finding it again at the
    // end shows that publishing carried over the permissions of the replaced file.
    chmod(path("t.zip").c_str(), 0640);
    auto name = fs.makeFileName(path("t.zip"));
    {
        auto f = fs.openFile(name, kOpenWrite | kOpenCreate);
        EXPECT_TRUE(f->isStaged());
        f->write("new", 3);
        // Flushing pushes out the written bytes but does not publish them: the name still leads to
        // the old content.
        f->flush();
        EXPECT_EQ(pkgtest::ReadFile(path("t.zip")), "old");
    }  // dropped without publishing: the old file stays, the sibling is gone
    EXPECT_EQ(pkgtest::ReadFile(path("t.zip")), "old");
    EXPECT_EQ(pkgtest::ListFolder(dir_).size(), 1u);
    {
        auto f = fs.openFile(name, kOpenWrite | kOpenCreate);
        f->write("new", 3);
        // Publishing does not end the stream. The two bytes written next land in the file that now
        // has the name, which gives "newer".
        f->publish();
        EXPECT_FALSE(f->isStaged());
        f->write("er", 2);
        f->close();
    }
    EXPECT_EQ(pkgtest::ReadFile(path("t.zip")), "newer");
    struct stat st;
    ASSERT_EQ(stat(path("t.zip").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(pkgtest::ListFolder(dir_).size(), 1u);
}

TEST_F(FileSystemTest, TemporaryFiles) {
    const std::string folder = path("tmp");
    mkdir(folder.c_str(), 0700);
    BasePkgFileSystem fs(folder);
    // The counter starts at the 16-bit two's complement of the process id.
    EXPECT_EQ(fs.counter(), static_cast<uint16_t>(0u - static_cast<uint32_t>(getpid())));
    // "ucf", then at least nine upper-case hexadecimal digits.
    auto isTempName = [](const std::string& base) {
        // Twelve characters are the three of the prefix and the nine digits required at least.
        if (base.size() < 12 || base.compare(0, 3, "ucf") != 0) return false;
        return base.find_first_not_of("0123456789ABCDEF", 3) == std::string::npos;
    };
    std::set<std::string> names;
    for (int i = 0; i < 300; ++i) {
        const std::string n = fs.makeTempFileName();
        ASSERT_EQ(n.compare(0, folder.size() + 1, folder + "/"), 0);
        const std::string base = n.substr(folder.size() + 1);
        EXPECT_TRUE(isTempName(base)) << base;
        names.insert(n);
    }
    // The set drops duplicates, so a size of 300 means that no name came twice.
    EXPECT_EQ(names.size(), 300u);

    // A name that exists is skipped.
    BasePkgFileSystem probe(folder);
    // Both file systems live in one process and so start from the same counter value. A name taken
    // from probe is thus one that fs2 may arrive at itself.
    BasePkgFileSystem fs2(folder);
    const std::string taken = probe.makeTempFileName();
    pkgtest::WriteFile(taken, "x");
    auto t = fs2.createTempFile();
    const std::string made = t->getFileName()->getName();
    EXPECT_NE(made, taken);
    EXPECT_EQ(pkgtest::ReadFile(taken), "x");
    struct stat st;
    ASSERT_EQ(stat(made.c_str(), &st), 0);
    // Temporary files are readable and writable by their owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    t->write("data", 4);
    t->seek(0, 0);
    char b[4];
    EXPECT_EQ(t->read(b, 4), 4u);
    t->close();
    EXPECT_TRUE(pkgtest::FileExists(made));  // closing keeps it; the owner removes it
    fs2.removeFile(t->getFileName());
    EXPECT_FALSE(pkgtest::FileExists(made));

    // Without a folder: code 48 at once.
    BasePkgFileSystem none("");
    // Without a folder, asking for a name gives an empty string and does not throw; creating the
    // file is what fails.
    EXPECT_EQ(none.makeTempFileName(), "");
    EXPECT_EQ(CodeOf([&] { none.createTempFile(); }), kPkgCreateTempFile);
}

// Packages opened on several threads share the one file system: no two of them get the same
// temporary name, however their steps interleave.
TEST_F(FileSystemTest, TemporaryNamesFromSeveralThreadsAreDistinct) {
    const std::string folder = path("tmp");
    mkdir(folder.c_str(), 0700);
    BasePkgFileSystem fs(folder);
    constexpr int kThreads = 8, kEach = 4000;  // 32,000 of the 65,536 names
    // One vector per thread, sized before the threads start, so the file system is the one object
    // they share and the test needs no lock of its own.
    std::vector<std::vector<std::string>> made(kThreads);
    std::vector<std::thread> threads;
    for (auto& m : made)
        threads.emplace_back([&fs, &m] {
            for (int i = 0; i < kEach; ++i) m.push_back(fs.makeTempFileName());
        });
    // The vectors may be read only after all threads are joined.
    for (auto& t : threads) t.join();
    std::set<std::string> names;
    for (const auto& m : made) names.insert(m.begin(), m.end());
    EXPECT_EQ(names.size(), static_cast<size_t>(kThreads * kEach));
}

TEST_F(FileSystemTest, TemporaryItemsFolderFromTheEnvironment) {
    const char* saved = std::getenv("XDG_CACHE_HOME");
    // Copied at once, because the setenv calls below may invalidate the pointer that getenv
    // returned.
    const std::string keep = saved ? saved : "";
    const char* savedHome = std::getenv("HOME");
    const std::string keepHome = savedHome ? savedHome : "";

    setenv("XDG_CACHE_HOME", path("xdg/deep/cache").c_str(), 1);
    std::string folder;
    EXPECT_TRUE(GetTemporaryItemsFolder(folder));
    EXPECT_EQ(folder, path("xdg/deep/cache/TemporaryItems"));
    struct stat st;
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The missing parent folders are created too, with the same owner-only mode as the last one.
    ASSERT_EQ(stat(path("xdg/deep").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // This path ends in a slash, unlike the one from GetTemporaryItemsFolder, so that a file name
    // can be appended directly.
    EXPECT_EQ(GetPkgTempFolder(), folder + "/");

    // No XDG value: the home's .cache.
    unsetenv("XDG_CACHE_HOME");
    setenv("HOME", path("home").c_str(), 1);
    EXPECT_EQ(GetPkgTempFolder(), path("home/.cache/TemporaryItems/"));

    // A file where the folder should be: no folder, and temporary files fail with 48.
    setenv("XDG_CACHE_HOME", path("blocked").c_str(), 1);
    mkdir(path("blocked").c_str(), 0700);
    pkgtest::WriteFile(path("blocked/TemporaryItems"), "");
    EXPECT_EQ(GetPkgTempFolder(), "");
    BasePkgFileSystem fs;
    EXPECT_EQ(CodeOf([&] { fs.createTempFile(); }), kPkgCreateTempFile);

    setenv("XDG_CACHE_HOME", keep.c_str(), 1);
    setenv("HOME", keepHome.c_str(), 1);
}

TEST_F(FileSystemTest, DefaultFileSystemIsOneObject) {
    BasePkgFileSystem* seen[8] = {};
    std::vector<std::thread> threads;
    // Each thread stores its pointer in its own array element, so the threads do not write to
    // shared memory here.
    for (auto& s : seen) threads.emplace_back([&s] { s = GetDefaultPkgFileSystem(); });
    for (auto& t : threads) t.join();
    for (auto* s : seen) EXPECT_EQ(s, seen[0]);
    EXPECT_EQ(seen[0]->tempFolder(), pkgtest::TemporaryItemsFolder() + "/");
    pkg::zip::ZipPackageFactory* f[4] = {};
    std::vector<std::thread> more;
    for (auto& x : f) more.emplace_back([&x] { x = ZipPackageFactory_GetInstance(); });
    for (auto& t : more) t.join();
    for (auto* x : f) EXPECT_EQ(x, f[0]);
}

}  // namespace

namespace {

// A host file system that records the modes it is asked for and answers as told.
class RecordingHostFile : public xqvs::IQVSFile {
public:
    RecordingHostFile(uint32_t mode, bool ok, uint32_t flags, bool* deleted) : mode_(mode), ok_(ok), flags_(flags), deleted_(deleted) {}
    ~RecordingHostFile() override {
        if (deleted_) *deleted_ = true;
    }
    uint32_t getMode() override { return mode_; }
    bool close() override { return ok_; }
    // Reports 3 bytes whatever was asked for and leaves the buffer untouched; the count is set
    // even when the call fails.
    bool read(void*, uint64_t, uint64_t* n) override {
        *n = 3;
        return ok_;
    }
    bool write(const void*, uint64_t) override { return ok_; }
    bool seek(int64_t, int32_t) override { return ok_; }
    bool tell(int64_t* p) override {
        *p = 7;
        return ok_;
    }
    bool flush() override { return ok_; }
    bool truncate(int64_t) override { return ok_; }
    xqvs::IQVSFileSystem* getFileSystem() override { return nullptr; }
    const char* getPath() override { return "host/path"; }
    uint32_t getFlags() override { return flags_; }

private:
    uint32_t mode_;
    bool ok_;
    uint32_t flags_;
    bool* deleted_;
};

// Host modes are 0 for reading, 1 for writing and 2 for both. Setting answer to false makes
// opening return null, while ok set to false lets it succeed and makes the operations of files
// opened from then on fail.
class RecordingHostFileSystem : public xqvs::IQVSFileSystem {
public:
    std::vector<uint32_t> modes;
    bool answer = true, ok = true;
    uint32_t tempMode = 2;
    uint32_t flags = 0xFF;
    bool tempDeleted = false;
    xqvs::IQVSFile* openFile(const char*, uint32_t mode) override {
        modes.push_back(mode);
        return answer ? new RecordingHostFile(mode, ok, flags, nullptr) : nullptr;
    }
    xqvs::IQVSFile* createTempFile() override {
        return answer ? new RecordingHostFile(tempMode, ok, flags, &tempDeleted) : nullptr;
    }
    xqvs::IQVSFile* openExistingFile(const char*, uint32_t mode) override {
        // The added 100 tells these calls apart from openFile in the one list: 102 is an existing
        // file opened for reading and writing.
        modes.push_back(100 + mode);
        return answer ? new RecordingHostFile(mode, ok, flags, nullptr) : nullptr;
    }
    bool removeFile(const char*) override { return true; }
};

TEST(HostFileSystem, ModesAndFailures) {
    // The file system below takes ownership; this plain pointer stays valid for as long as fs
    // lives and is used to change the answers between steps.
    auto* host = new RecordingHostFileSystem;
    zent::ZentrovaPkgFileSystem fs{std::unique_ptr<xqvs::IQVSFileSystem>(host)};
    auto name = fs.makeFileName("p.zip");
    for (uint32_t mode : {8u, 24u, 10u}) fs.openFile(name, mode);
    EXPECT_EQ(host->modes, (std::vector<uint32_t>{0, 2, 0}));
    // Writing alone (a new archive) goes to a temporary file standing for the name, which
    // is opened only to publish it; without a temporary file that can seek, in place.
    host->modes.clear();
    for (uint32_t mode : {16u, 48u}) {
        auto staged = fs.openFile(name, mode);
        EXPECT_TRUE(staged->isStaged()) << mode;
        // A staged file goes by the name it stands for, not by the "host/path" of the temporary
        // file beneath it, and likewise reports the mode asked for, not the temporary file's.
        EXPECT_EQ(staged->getFileName()->getName(), "p.zip");
        EXPECT_EQ(staged->getMode(), mode);
    }
    EXPECT_FALSE(fs.wroteInPlace("p.zip"));
    // 0x1B lacks the bit 4, which canSeek goes by.
    host->flags = 0x1B;
    EXPECT_FALSE(fs.openFile(name, 16)->isStaged());
    host->flags = 0xFF;
    // A temporary file that the host opened for writing alone does not serve for staging either,
    // so the open falls back to the name itself.
    host->tempMode = 1;
    EXPECT_FALSE(fs.openFile(name, 48)->isStaged());
    host->tempMode = 2;
    // Both entries come from the two opens in place. The staged opens added none, as they did not
    // touch the name.
    EXPECT_EQ(host->modes, (std::vector<uint32_t>{1, 1}));
    EXPECT_TRUE(fs.wroteInPlace("p.zip"));
    host->modes.clear();
    EXPECT_EQ(CodeOf([&] { fs.openFile(name, 32); }), kPkgInvalidMode);
    host->modes.clear();
    fs.openExistingFile(name, 8);
    fs.openExistingFile(name, 24);
    EXPECT_EQ(host->modes, (std::vector<uint32_t>{100, 102}));
    EXPECT_EQ(CodeOf([&] { fs.openExistingFile(name, 16); }), kPkgInvalidMode);
    auto t = fs.createTempFile();
    EXPECT_EQ(t->getMode(), 24u);
    host->tempMode = 1;
    // Asked for directly, a temporary file of the wrong mode is an error; there is no fallback as
    // in openFile.
    EXPECT_EQ(CodeOf([&] { fs.createTempFile(); }), kPkgInvalidMode);
    EXPECT_TRUE(host->tempDeleted);
    host->answer = false;
    EXPECT_EQ(CodeOf([&] { fs.openFile(name, 8); }), kPkgOpenFile);
    EXPECT_EQ(CodeOf([&] { fs.createTempFile(); }), kPkgOpenTempFile);
    host->answer = true;

    auto f = fs.openFile(name, 8);
    // The host's flags are 0xFF here, and the low five bits are what comes through.
    EXPECT_EQ(f->getCapabilities(), 0x1Fu);
    EXPECT_TRUE(f->canSeek());
    EXPECT_EQ(f->getFileName()->getName(), "host/path");
    EXPECT_FALSE(f->isStaged());
    char b[8];
    EXPECT_EQ(f->read(b, 8), 3u);
    EXPECT_EQ(f->tell(), 7);
    // The host would accept this seek, so the refusal of an origin outside 0 to 2 comes from the
    // wrapper.
    EXPECT_EQ(CodeOf([&] { f->seek(0, 3); }), kPkgSeek);
    host->flags = 0x1B;
    EXPECT_FALSE(fs.openFile(name, 8)->canSeek());
    // A host file copies ok when it is made, so g fails from here on while f, opened earlier,
    // still works.
    host->ok = false;
    auto g = fs.openFile(name, 24);
    struct Case {
        std::function<void()> op;
        int32_t code;
    } cases[] = {
        {[&] { g->close(); }, kPkgCloseFile},  {[&] { g->read(b, 1); }, kPkgReadFile},
        {[&] { g->write(b, 1); }, kPkgWriteFile}, {[&] { g->seek(0, 0); }, kPkgSeek},
        {[&] { g->tell(); }, kPkgTell},         {[&] { g->flush(); }, kPkgFlush},
        {[&] { g->truncate(0); }, kPkgTruncate},
    };
    for (const Case& c : cases) {
        // Catching PackageIOException checks the type as well as the code; another exception would
        // leave the loop and fail the test.
        try {
            c.op();
            ADD_FAILURE() << c.code;
        } catch (const PackageIOException& e) {
            EXPECT_EQ(e.code(), c.code);
        }
    }
}

}  // namespace
