// Archives that other zip tools write and read differently from a naive reading: folders
// that carry data, archives without entries, names recorded twice, records that disagree
// with their data or with the end record, name flags. Fixtures are made by Python's
// zipfile and Info-ZIP zip at test time; what the library writes is checked with
// zipfile.testzip(), unzip -t and by opening it again.
#include <functional>

#include "host/host.h"
#include "pkg_test_util.h"

namespace {

using namespace pkg;
using pkgtest::CodeOf;
using pkgtest::Entry;

const char* const kMime = "application/vnd.tarvo.kvd";

class Integrity : public pkgtest::PkgTest {
protected:
    void make(const std::string& program) { ASSERT_EQ(python("import zipfile\n" + program, &out_), 0) << out_; }
    void saveAs(zip::ZipPackage& p, const std::string& file) { p.saveAs(path(file), kOpenWrite | kOpenCreate); }
    // Runs checks in Python with the archive opened as z (and its bytes as data).
    void check(const std::string& file, const std::string& program) {
        std::string out;
        EXPECT_EQ(python("import zipfile, struct\nPATH = " + pkgtest::Quote(path(file)) +
                             "\nz = zipfile.ZipFile(PATH)\ndata = open(PATH, 'rb').read()\n" + program,
                         &out),
                  0)
            << out;
    }
    std::vector<Entry> reopen(const std::string& file) {
        auto p = open(file);
        return pkgtest::ReadAll(*p);
    }
    std::string out_;
};

std::vector<std::string> Names(const std::vector<Entry>& entries) {
    std::vector<std::string> names;
    for (const Entry& e : entries) names.push_back(e.name);
    return names;
}

TEST_F(Integrity, FolderThatCarriesDataIsSavedWithout) {
    make("z = zipfile.ZipFile('d.zip', 'w')\n"
         "z.writestr('mimetype', 'application/vnd.tarvo.kvd')\n"
         "z.writestr(zipfile.ZipInfo('LIBRARY/d/'), b'folder bytes')\n"
         "z.writestr('LIBRARY/d/a.xml', '<a/>', zipfile.ZIP_DEFLATED)\n"
         "z.close()\n");
    {
        auto p = open("d.zip");
        saveAs(*p, "out.zip");
    }
    expectValidArchive("out.zip");
    // Local and central records of the folder: no data, sizes and CRC-32 0.
    check("out.zip",
          "i = z.getinfo('LIBRARY/d/')\n"
          "assert (i.CRC, i.compress_size, i.file_size) == (0, 0, 0), (i.CRC, i.compress_size, i.file_size)\n"
          "h = data[i.header_offset:i.header_offset + 30]\n"
          "assert struct.unpack('<III', h[14:26]) == (0, 0, 0), h\n"
          "assert z.read('LIBRARY/d/a.xml') == b'<a/>'\n");
    const auto entries = reopen("out.zip");
    EXPECT_EQ(Names(entries), (std::vector<std::string>{"mimetype", "LIBRARY/d/", "LIBRARY/d/a.xml"}));
}

// An archive of no entries is its end record alone, with or without a comment.
TEST_F(Integrity, ArchivesWithoutEntriesOpen) {
    make("zipfile.ZipFile('python.zip', 'w').close()\n"
         "z = zipfile.ZipFile('comment.zip', 'w')\n"
         "z.comment = b'nothing in here'\n"
         "z.close()\n"
         "z = zipfile.ZipFile('short.zip', 'w')\n"
         "z.comment = b'ab'\n"
         "z.close()\n");
    std::string out;
    ASSERT_EQ(host::Run("cd " + pkgtest::Quote(dir_) + " && echo hi > f && zip -q info.zip f && zip -dq info.zip f",
                        &out),
              0)
        << out;
    {
        // The library writes one when the last entry goes.
        auto p = ZipPackageFactory_GetInstance()->create(path("own.zip"), kMime, false, nullptr, nullptr, nullptr);
        p->getFile("mimetype", true)->remove();
        p->beginUpdate();
        p->commit();
        p->close();
    }
    EXPECT_EQ(pkgtest::ReadFile(path("own.zip")).size(), 22u);
    for (const char* file : {"python.zip", "comment.zip", "short.zip", "info.zip", "own.zip"}) {
        SCOPED_TRACE(file);
        std::shared_ptr<zip::ZipPackage> p;
        ASSERT_EQ(CodeOf([&] { p = open(file); }), -1);
        EXPECT_TRUE(pkgtest::ReadAll(*p).empty());
        EXPECT_EQ(p->entryType("mimetype"), kEntryNone);
        saveAs(*p, std::string("copy-") + file);
        EXPECT_EQ(pythonRead(std::string("copy-") + file).size(), 0u);
    }
    EXPECT_EQ(open("comment.zip")->getProperty(kPropComment), "nothing in here");

    // Anything else that does not start with a local header is still no package.
    const std::string end = pkgtest::ReadFile(path("python.zip"));
    const std::string cases[] = {
        std::string(22, 'x'),
        end + "trailing",                    // more than the record and its comment
        end.substr(0, 20) + "\x05" + '\0',  // a comment the file does not hold
    };
    for (const std::string& bytes : cases) {
        pkgtest::WriteFile(path("bad.zip"), bytes);
        EXPECT_EQ(CodeOf([&] { open("bad.zip"); }), kPkgNotAPackage);
    }
}

// Other zip tools (Python's zipfile, Info-ZIP) take the last record of a name as current.
TEST_F(Integrity, NameRecordedTwiceIsTheLastRecord) {
    make("import warnings\n"
         "warnings.simplefilter('ignore')\n"
         "z = zipfile.ZipFile('twice.zip', 'w')\n"
         "z.writestr('mimetype', 'application/vnd.tarvo.kvd')\n"
         "z.writestr('a.xml', 'old data')\n"
         "z.writestr('b.xml', 'b')\n"
         "z.writestr('a.xml', 'new data, longer', zipfile.ZIP_DEFLATED)\n"
         "z.close()\n");
    {
        auto p = open("twice.zip");
        const auto entries = pkgtest::ReadAll(*p);
        ASSERT_EQ(Names(entries), (std::vector<std::string>{"mimetype", "b.xml", "a.xml"}));
        EXPECT_EQ(entries[2].data, "new data, longer");
        EXPECT_EQ(p->getFile("a.xml", true)->getSize(), 16u);
        saveAs(*p, "copy.zip");
    }
    expectValidArchive("copy.zip");
    const auto copied = pythonRead("copy.zip");
    ASSERT_EQ(Names(copied), (std::vector<std::string>{"mimetype", "b.xml", "a.xml"}));
    EXPECT_EQ(copied[2].data, "new data, longer");
}

// A save copies the stored bytes of unchanged entries: bytes that do not match their
// record fail the save, which names the entry, and leave the source as it was.
TEST_F(Integrity, SaveRefusesEntriesThatDisagreeWithTheirRecords) {
    make("z = zipfile.ZipFile('good.zip', 'w')\n"
         "z.writestr('mimetype', 'application/vnd.tarvo.kvd')\n"
         "z.writestr('stored', b'stored data here')\n"
         "z.writestr('deflated', b'deflated data ' * 500, zipfile.ZIP_DEFLATED)\n"
         "z.close()\n");
    const std::string good = pkgtest::ReadFile(path("good.zip"));
    auto dataOf = [&](const std::string& name) { return good.find(name) + name.size(); };  // after the local name
    auto centralOf = [&](const std::string& name) { return good.rfind(name) - 46; };
    auto patch32 = [](std::string& s, size_t at, int32_t delta) {
        auto* p = reinterpret_cast<uint8_t*>(&s[at]);
        zip::Put32(p, zip::Get32(p) + static_cast<uint32_t>(delta));
    };
    struct Case {
        const char* what;
        const char* entry;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"stored byte flipped", "stored", [&](std::string& s) { s[dataOf("stored") + 3] ^= 1; }},
        {"deflated byte flipped", "deflated", [&](std::string& s) { s[dataOf("deflated") + 20] ^= 0x55; }},
        {"deflated CRC", "deflated", [&](std::string& s) { patch32(s, centralOf("deflated") + 16, 1); }},
        {"deflated size up", "deflated", [&](std::string& s) { patch32(s, centralOf("deflated") + 24, 1); }},
        {"deflated size down", "deflated", [&](std::string& s) { patch32(s, centralOf("deflated") + 24, -1); }},
        {"stored size down", "stored",
         [&](std::string& s) {
             patch32(s, centralOf("stored") + 20, -1);
             patch32(s, centralOf("stored") + 24, -1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = good;
        c.damage(bytes);
        pkgtest::WriteFile(path("bad.zip"), bytes);
        auto p = open("bad.zip");
        std::string message;
        try {
            saveAs(*p, "copy.zip");
            ADD_FAILURE() << "saved";
        } catch (const PackageException& e) {
            message = e.what();
        }
        EXPECT_NE(message.find(std::string(": ") + c.entry), std::string::npos) << message;
        EXPECT_FALSE(pkgtest::FileExists(path("copy.zip")));
        EXPECT_EQ(pkgtest::ReadFile(path("bad.zip")), bytes);
        // The package stays on its file: the sound entries still read.
        EXPECT_EQ(pkgtest::ReadEntry(*p->getFile("mimetype", true)), kMime);
    }
    // The sound archive copies.
    {
        auto p = open("good.zip");
        saveAs(*p, "copy.zip");
    }
    expectValidArchive("copy.zip");
    EXPECT_EQ(pythonRead("copy.zip").size(), 3u);
}

// The end record's count must describe the central directory it measures.
TEST_F(Integrity, CountThatDisagreesWithTheDirectoryIsRefused) {
    make("z = zipfile.ZipFile('three.zip', 'w')\n"
         "z.writestr('mimetype', 'application/vnd.tarvo.kvd')\n"
         "for n in 'abc': z.writestr(n, n * 10)\n"
         "z.close()\n");
    const std::string good = pkgtest::ReadFile(path("three.zip"));
    const size_t end = good.size() - 22;
    for (uint16_t count : {0, 1, 3, 5}) {
        SCOPED_TRACE(count);
        std::string bytes = good;
        auto* p = reinterpret_cast<uint8_t*>(&bytes[end]);
        zip::Put16(p + 8, count);
        zip::Put16(p + 10, count);
        pkgtest::WriteFile(path("bad.zip"), bytes);
        EXPECT_EQ(CodeOf([&] { open("bad.zip"); }), kPkgShortCDH);
    }
    EXPECT_EQ(reopen("three.zip").size(), 4u);
}

// Every read ends with the record's checks, a read that finds no bytes at all included.
TEST_F(Integrity, StoredRecordWithoutBytesThatPromisesSomeFails) {
    make("z = zipfile.ZipFile('s.zip', 'w')\n"
         "z.writestr('mimetype', 'application/vnd.tarvo.kvd')\n"
         "z.writestr('empty', b'')\n"
         "z.writestr('promised', b'twelve bytes')\n"
         "z.close()\n");
    std::string bytes = pkgtest::ReadFile(path("s.zip"));
    auto* c = reinterpret_cast<uint8_t*>(&bytes[bytes.rfind("promised") - 46]);
    zip::Put32(c + 20, 0);  // no stored bytes, while size 12 and the CRC stay
    pkgtest::WriteFile(path("s.zip"), bytes);
    auto p = open("s.zip");
    EXPECT_EQ(CodeOf([&] { pkgtest::ReadEntry(*p->getFile("promised", true)); }), kPkgReadFile);
    EXPECT_EQ(pkgtest::ReadEntry(*p->getFile("empty", true)), "");
}

// New names are UTF-8 and say so; names carried over keep the flags they were stored with;
// deflated entries are marked as written at the default level.
TEST_F(Integrity, NameFlagsAndCompressionLevel) {
    make("z = zipfile.ZipFile('old.zip', 'w')\n"
         "z.writestr('mimetype', 'application/vnd.tarvo.kvd')\n"
         "z.writestr('aXb.txt', 'from an older tool')\n"
         "z.close()\n"
         "d = open('old.zip', 'rb').read().replace(b'aXb', b'a\\xffb')\n"
         "open('old.zip', 'wb').write(d)\n");
    {
        auto p = open("old.zip");
        EXPECT_EQ(CodeOf([&] { p->getFile("new\xff.txt", false); }), kPkgBadArgument);
        EXPECT_EQ(CodeOf([&] { p->getDirectory("bad\xc0\xaf/", false)->create(); }), kPkgBadArgument);
        EXPECT_EQ(CodeOf([&] { p->getFile("a\xed\xa0\x80.txt", false); }), kPkgBadArgument);  // a surrogate
        for (const char* name : {"n\xc3\xa9.xml", "plain.xml"}) {
            auto f = p->getFile(name, false);
            f->setCompression(kMethodDeflated);
            auto s = f->openStream(kOpenWrite, false);
            const std::string text(3000, 'q');
            s->write(text.data(), static_cast<std::streamsize>(text.size()));
            s->close();
        }
        saveAs(*p, "new.zip");
    }
    expectValidArchive("new.zip");
    check("new.zip",
          "got = {i.orig_filename.encode('utf-8' if i.flag_bits & 0x800 else 'cp437'): (i.flag_bits, i.compress_type)\n"
          "       for i in z.infolist()}\n"
          "want = {b'mimetype': (0, 0), b'a\\xffb.txt': (0, 0), b'n\\xc3\\xa9.xml': (0x800, 8), b'plain.xml': (0x800, 8)}\n"
          "assert got == want, got\n");
    std::string listing;
    ASSERT_EQ(host::Run("unzip -v " + pkgtest::Quote(path("new.zip")), &listing), 0) << listing;
    EXPECT_NE(listing.find("Defl:N"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("Defl:X"), std::string::npos) << listing;
    const auto back = reopen("new.zip");
    EXPECT_EQ(Names(back), (std::vector<std::string>{"mimetype", "a\xff" "b.txt", "n\xc3\xa9.xml", "plain.xml"}));
}

}  // namespace
