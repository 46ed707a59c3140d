// The test kit's host container over a folder, driven through the library's adapter and
// wrappers as the package will drive it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/error.h"
#include "host/host.h"
#include "host/host_container.h"
#include "package/container_host.h"
#include "package/container_wrappers.h"

namespace {

namespace fs = std::filesystem;
using Paths = std::vector<std::string>;

// A file that cannot be opened gives an empty string, so comparing with non-empty text also proves
// that the file exists. Binary mode keeps the bytes as they are on disk.
std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Gives each test a fresh folder container behind the library's wrapper, and checks afterwards
// that all the host handed out has come back.
class FolderHost : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the tests apart on disk. The package sits one level down in "pkg",
        // which leaves room beside it for saved copies and for files that must stay out of reach.
        base = host::TempDir() + "/folder_host_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run left behind, which would otherwise turn up in the listings.
        fs::remove_all(base);
        folder = std::make_unique<host::FolderContainer>(base + "/pkg");
        c = std::make_unique<zent::ZentrovaCustomContainer>(
            new zent::componentICustomContainer(folder->context(), folder->procs()));
    }
    void TearDown() override {
        // The wrapper must go first, because its destruction is what releases the host container;
        // the counts below would be too early before that.
        c.reset();
        EXPECT_EQ(folder->releases, 1);
        EXPECT_EQ(folder->liveEntries, 0);
        EXPECT_EQ(folder->liveStreams, 0);
    }
    // Writes one whole file. The 0 lets the path be new, and a null time means that none is given.
    // The entry is already released when the data is written, and the stream closes on return, so
    // callers can read the file at once.
    void write(const char* path, const std::string& data, const uint32_t* time = nullptr) {
        auto out = c->getFile(path, 0)->openOutputStream(time, 0);
        out->write(data.data(), data.size());
    }

    std::string base;
    // Declared before the wrapper, which uses its context: members are destroyed in reverse order,
    // so the host outlives its user.
    std::unique_ptr<host::FolderContainer> folder;
    std::unique_ptr<zent::ZentrovaCustomContainer> c;
};

TEST_F(FolderHost, FilesFoldersTimesAndIteration) {
    c->setMimeType("application/vnd.tarvo.kvd");
    EXPECT_STREQ(c->getMimeType(), "application/vnd.tarvo.kvd");
    // This host keeps the mime type in an ordinary file at the root, which is why "mimetype" also
    // appears in the listing at the end.
    EXPECT_EQ(Slurp(base + "/pkg/mimetype"), "application/vnd.tarvo.kvd");
    c->getFolder("LIBRARY", 0)->createFolder();
    c->getFolder("LIBRARY", 0)->createFolder();  // an existing folder is success
    // Kept in DOS form, so the comparison further down is made in the same form and no conversion
    // back can blur it.
    const uint32_t time = host::ToDosTime(1700000000);
    // "LIBRARY/sub" was never created, so opening the stream has to make the missing parent
    // folder.
    write("LIBRARY/sub/b.xml", "<b/>", &time);
    write("DOMDocument.xml", "<DOMDocument/>");
    EXPECT_EQ(Slurp(base + "/pkg/LIBRARY/sub/b.xml"), "<b/>");
    // 1 stands for a folder and 2 for a file. A path with nothing behind it is reported as 0 and
    // does not throw.
    EXPECT_EQ(c->getEntryKind("LIBRARY/"), 1u);
    EXPECT_EQ(c->getEntryKind("LIBRARY/sub/b.xml"), 2u);
    EXPECT_EQ(c->getEntryKind("nothing"), 0u);

    zent::EntryRef b = c->getFile("LIBRARY/sub/b.xml", 1);
    uint32_t t = 0;
    ASSERT_EQ(b->getModificationTime(&t), 0u);
    EXPECT_EQ(t, time);
    uint64_t size = 0;
    ASSERT_EQ(b->getSize(&size), 0u);
    EXPECT_EQ(size, 4u);

    Paths seen;
    for (zent::EntryRef e = c->getFirstEntry(); e; e = c->getNextEntry()) seen.push_back(e->getPath());
    // The order is by bytes, with capitals before small letters, and folders carry a trailing
    // slash. A parent therefore comes before its contents.
    EXPECT_EQ(seen, (Paths{"DOMDocument.xml", "LIBRARY/", "LIBRARY/sub/", "LIBRARY/sub/b.xml", "mimetype"}));
}

TEST_F(FolderHost, NoPathLeavesTheFolder) {
    // Straight through the host's table, past the library's own checks.
    const ZentrovaContainerProcs* p = folder->procs();
    // A step up, a path that goes down one level and up two, an absolute path, and a drive prefix.
    // The last would be an ordinary file name on POSIX systems and is refused all the same.
    for (const char* path : {"../escape.txt", "a/../../escape.txt", "/tmp/escape.txt", "C:escape.txt"}) {
        void* entry = nullptr;
        const ZentrovaContainerEntryProcs* table = nullptr;
        // Looking up an entry that need not exist succeeds even for these paths; the refusal comes
        // when the entry is used. The entry is needed below, hence ASSERT.
        ASSERT_EQ(p->getFile(folder->context(), path, &entry, &table, 0), 0u) << path;
        void* stream = nullptr;
        const ZentrovaOutputStreamProcs* out = nullptr;
        EXPECT_NE(table->openOutputStream(entry, &stream, &out, nullptr, 0), 0u) << path;
        EXPECT_NE(table->createFolder(entry), 0u) << path;
        // No wrapper does this for a raw table call, and TearDown expects no live entries.
        table->release(entry);
        // Starts at 9, so the 0 shows that the host wrote its answer.
        uint32_t kind = 9;
        p->getEntryKind(folder->context(), path, &kind);
        EXPECT_EQ(kind, 0u) << path;
    }
    EXPECT_FALSE(fs::exists(base + "/escape.txt"));
    // From "pkg" this path names the base folder itself, so obeying it would delete the package
    // and everything beside it.
    EXPECT_NE(p->removeFolder(folder->context(), "../"), 0u);
    EXPECT_TRUE(fs::exists(base + "/pkg"));
}

TEST_F(FolderHost, FolderOperations) {
    write("a/x", "1");
    write("a/b/y", "2");
    // "ab/" begins with the same letter but lies outside "a/"; it must survive the move and the
    // removal below.
    write("ab/z", "3");
    c->copyFolder("a/", "c/", 0);
    EXPECT_EQ(Slurp(base + "/pkg/c/b/y"), "2");
    // Onto itself, below itself, onto its ancestor: refused, nothing changes.
    for (auto [s, d] : {std::pair{"a/", "a/"}, {"a/", "a/b/"}, {"a/b/", "a/"}}) {
        try {
            c->moveFolder(s, d);
            ADD_FAILURE() << s << " -> " << d;
        } catch (const zent::error& e) {
            EXPECT_EQ(e.code, 1u);
        }
    }
    EXPECT_EQ(Slurp(base + "/pkg/a/b/y"), "2");
    c->moveFolder("a/", "m/");
    EXPECT_FALSE(fs::exists(base + "/pkg/a"));
    EXPECT_EQ(Slurp(base + "/pkg/m/x"), "1");
    c->removeFolder("m/");
    EXPECT_FALSE(fs::exists(base + "/pkg/m"));
    EXPECT_EQ(Slurp(base + "/pkg/ab/z"), "3");

    c->saveAs((base + "/saved").c_str());
    EXPECT_EQ(Slurp(base + "/saved/c/b/y"), "2");
    try {
        // The target lies inside the tree being copied, so the copy would run into its own output.
        // The earlier target lies beside "pkg".
        c->saveAs((base + "/pkg/inside").c_str());
        ADD_FAILURE() << "saved into itself";
    } catch (const zent::error& e) {
        EXPECT_EQ(e.code, 1u);
    }
}

// Symbolic links inside the folder, to a file and to folders outside it, and a pipe: none
// is listed, looked up, read, written, made or removed through, and the listing's
// companion names each; nothing outside the folder is read or changed.
TEST_F(FolderHost, LinksAreNeitherListedNorFollowed) {
    // Outside the package but still under the base folder, so SetUp clears it on the next run.
    const std::string outside = base + "/outside";
    fs::create_directories(outside + "/deep");
    std::ofstream(outside + "/secret.txt") << "secret";
    std::ofstream(outside + "/deep/x.xml") << "<x/>";
    write("LIBRARY/real.xml", "<real/>");
    fs::create_symlink(outside + "/secret.txt", base + "/pkg/LIBRARY/linked.png");
    fs::create_directory_symlink(outside, base + "/pkg/LIBRARY/linkdir");
    fs::create_directory_symlink(outside, base + "/pkg/bin");
    // The host's own mime type file is a link here, so reading or setting the type must not go
    // through it either.
    fs::create_symlink(outside + "/secret.txt", base + "/pkg/mimetype");
    // Opening a pipe that has no other end normally blocks, so a host that tried it would hang
    // rather than fail.
    ASSERT_EQ(mkfifo((base + "/pkg/LIBRARY/pipe").c_str(), 0600), 0);
    // The lambda runs at once and gives a constant list. It is sorted because directory iteration
    // has no fixed order.
    const auto before = [&] {
        Paths all;
        for (const auto& e : fs::recursive_directory_iterator(outside)) all.push_back(e.path().string());
        std::sort(all.begin(), all.end());
        return all;
    }();

    EXPECT_EQ(folder->list(), (Paths{"LIBRARY/", "LIBRARY/real.xml"}));
    Paths apart;
    // The link to a folder is named once and nothing below it is, since the walk does not descend
    // into it.
    for (const auto& u : folder->unlisted()) apart.push_back(u.path + " (" + u.reason + ")");
    EXPECT_EQ(apart, (Paths{"LIBRARY/linkdir (a symbolic link)", "LIBRARY/linked.png (a symbolic link)",
                            "LIBRARY/pipe (neither a file nor a folder)", "bin (a symbolic link)",
                            "mimetype (a symbolic link)"}));
    Paths seen;
    for (zent::EntryRef e = c->getFirstEntry(); e; e = c->getNextEntry()) seen.push_back(e->getPath());
    EXPECT_EQ(seen, (Paths{"LIBRARY/", "LIBRARY/real.xml"}));

    const char* throughLinks[] = {"LIBRARY/linked.png", "LIBRARY/linkdir/secret.txt", "LIBRARY/linkdir/deep/x.xml",
                                  "bin/secret.txt", "LIBRARY/pipe"};
    for (const char* path : throughLinks) {
        // For a lookup these paths do not exist. The write asks for an entry that may be new, so
        // there the refusal has to come from opening the stream.
        EXPECT_EQ(c->getEntryKind(path), 0u) << path;
        EXPECT_THROW(c->getFile(path, 1), zent::error) << path;
        EXPECT_THROW(write(path, "over"), zent::error) << path;
    }
    for (const char* path : {"bin/new.txt", "LIBRARY/linkdir/new.txt", "LIBRARY/linkdir/deep/new/y.xml"})
        EXPECT_THROW(write(path, "new"), zent::error) << path;
    // The last path is the link itself: a real folder that exists counts as success, a link to one
    // does not.
    for (const char* path : {"bin/sub", "LIBRARY/linkdir/made", "LIBRARY/linkdir"})
        EXPECT_THROW(c->getFolder(path, 0)->createFolder(), zent::error) << path;
    // A trailing slash makes POSIX systems resolve a link that they would otherwise examine
    // itself, so this spelling is tried separately.
    EXPECT_EQ(c->getEntryKind("LIBRARY/linkdir/"), 0u);
    EXPECT_THROW(c->removeFolder("LIBRARY/linkdir/"), zent::error);
    EXPECT_THROW(c->removeFolder("bin/"), zent::error);
    EXPECT_THROW(c->copyFolder("bin/", "copy/", 0), zent::error);
    // Empty, and not the text of the file the link points to.
    EXPECT_STREQ(c->getMimeType(), "");
    EXPECT_THROW(c->setMimeType("application/vnd.tarvo.kvd"), zent::error);

    c->saveAs((base + "/saved").c_str());
    EXPECT_TRUE(fs::exists(base + "/saved/LIBRARY/real.xml"));
    // symlink_status looks at the link itself, whereas a plain exists would follow it and miss one
    // that leads nowhere.
    EXPECT_FALSE(fs::exists(fs::symlink_status(base + "/saved/bin")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(base + "/saved/LIBRARY/linked.png")));

    const auto after = [&] {
        Paths all;
        for (const auto& e : fs::recursive_directory_iterator(outside)) all.push_back(e.path().string());
        std::sort(all.begin(), all.end());
        return all;
    }();
    // This compares names only; the two contents are compared next.
    EXPECT_EQ(after, before);
    EXPECT_EQ(Slurp(outside + "/secret.txt"), "secret");
    EXPECT_EQ(Slurp(outside + "/deep/x.xml"), "<x/>");
    // Neither the refused removal of "bin/" nor the save may have taken the link away.
    EXPECT_TRUE(fs::is_symlink(base + "/pkg/bin"));
}

TEST(DosTime, RoundTrip) {
    for (int64_t t : {int64_t(315532800 + 86400 * 400), int64_t(1700000000), int64_t(2000000000)}) {
        // DOS times count seconds in steps of two, so an odd second could not come back unchanged.
        const int64_t even = t - t % 2;
        EXPECT_EQ(host::FromDosTime(host::ToDosTime(even)), even);
    }
    // The upper half holds the date: year 0 from 1980, month 1 shifted by five bits (32) plus day
    // 1 makes 33, or 0x21. The lower half, the time, is 0.
    EXPECT_EQ(host::ToDosTime(0), 0x00210000u) << "times before 1980 are 1980-01-01";
}

}  // namespace
