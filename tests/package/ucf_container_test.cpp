// The zip-backed container over archives made by Python's zipfile and checked with
// zipfile, unzip -t and zipinfo: opening modes, mimetype, entry kinds, iteration, folders,
// removal, saveAs and the commit at close.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/host.h"
#include "ucf_kit.h"

namespace {

using namespace ucftest;
using zent::ICustomContainerEntry;

constexpr const char* kMime = "application/vnd.tarvo.kvd";

// The order counts: walks are compared with it, and tests use items[3] (LIBRARY/a.xml) and
// items[7] (LIBRARYX/c.xml) by index, so new items belong at the end. The seconds given are even,
// because zip times count in steps of two seconds and an odd one would not come back the same.
std::vector<ZipItem> StandardItems() {
    std::vector<ZipItem> v;
    v.push_back({"mimetype", kMime, false, 1980, 1, 1, 0, 0, 0});
    // Deflated but only 55 bytes long, so the size check in ReadsWhatZipfileWrote, which starts
    // above 100 bytes, leaves it out.
    v.push_back({"DOMDocument.xml", std::string(40, 'd') + "<DOMDocument/>\n", true, 2012, 12, 31, 23, 59, 58});
    v.push_back({"LIBRARY/", "", false});
    // 307 bytes, nearly all the same letter: the one item long enough to be sure to shrink.
    v.push_back({"LIBRARY/a.xml", "<a>" + std::string(300, 'x') + "</a>", true, 2005, 6, 7, 8, 9, 10});
    v.push_back({"LIBRARY/sub/", "", false});
    v.push_back({"LIBRARY/sub/b.xml", "<b/>", false, 1999, 12, 1, 13, 14, 16});
    // Begins with the same letters as LIBRARY/, so a folder operation that compares names without
    // the closing slash would take this folder along with it.
    v.push_back({"LIBRARYX/", "", false});
    // No time is given, so the item takes the default of ZipItem; the move test expects that
    // default, 2001-02-03 04:05:06.
    v.push_back({"LIBRARYX/c.xml", "<c/>", true});
    return v;
}

// Computed by zlib over the plain data, not by the container, so it is an independent value to
// compare with.
uint32_t Crc(const std::string& s) {
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
}

// The listed names, in order.
std::vector<std::string> Names(const std::string& listing) {
    std::vector<std::string> names;
    size_t at = 0;
    while (at < listing.size()) {
        const size_t end = listing.find('\n', at);
        // On a last line without a line break, end is npos; the length is then far too large and
        // substr stops at the end of the text.
        const std::string line = listing.substr(at, end - at);
        // A line starts with the entry's name and a space, so "mimetype 0 0 ..." gives "mimetype".
        // The result line of testzip is no entry and is left out. A name holding a space would be
        // cut short, so the archives listed here use none.
        if (line.rfind("testzip", 0) != 0) names.push_back(line.substr(0, line.find(' ')));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return names;
}

// The listing line of one entry, without the name.
std::string LineOf(const std::string& listing, const std::string& name) {
    // The line break before and the space after make the key match a whole name at the start of a
    // line: "a.xml" is not found inside "LIBRARY/a.xml". The text gets a line break in front too,
    // so that its first line can match.
    const std::string key = "\n" + name + " ";
    const std::string text = "\n" + listing;
    const size_t at = text.find(key);
    // No listing line looks like this, so tests can compare with it to say that an entry is
    // absent.
    if (at == std::string::npos) return "(missing)";
    // The search starts one past at, because at itself is the line break that belongs to the key.
    const size_t end = text.find('\n', at + 1);
    return text.substr(at + key.size(), end - at - key.size());
}

// Each test gets a fresh in.zip made by Python's zipfile, and items keeps what went into it, so
// expected names, data and times come from the list and not from the container under test.
class UcfContainer : public UcfTest {
protected:
    void SetUp() override {
        // The base runs first, so that whatever it prepares is in place when makeZip writes the
        // archive.
        UcfTest::SetUp();
        items = StandardItems();
        makeZip("in.zip", items);
    }
    std::vector<ZipItem> items;
};

// Container and entry calls return a status, 0 for success, and hand their result out through a
// pointer; the tests check the two apart.
TEST_F(UcfContainer, ReadsWhatZipfileWrote) {
    ContainerPtr c = open("in.zip", 0);
    ASSERT_TRUE(c);
    const char* p = nullptr;
    ASSERT_EQ(c->getPath(&p), 0u);
    EXPECT_EQ(std::string(p), path("in.zip"));
    const char* mime = nullptr;
    ASSERT_EQ(c->getMimeType(&mime), 0u);
    EXPECT_STREQ(mime, kMime);

    std::vector<std::string> expected;
    for (const ZipItem& i : items) expected.push_back(i.name);
    // The walk follows the order in the archive and includes the folder entries.
    EXPECT_EQ(Walk(*c), expected);

    for (const ZipItem& i : items) {
        const bool folder = i.name.back() == '/';
        // Kind 1 is a folder, 2 a file and 0 nothing there. Only the closing slash in the name
        // makes an entry a folder.
        EXPECT_EQ(Kind(*c, i.name), folder ? 1u : 2u) << i.name;
        if (folder) continue;
        EntryPtr f = File(*c, i.name);
        uint64_t size = 0, stored = 0;
        uint32_t crc = 0, time = 0, kind = 0;
        ASSERT_EQ(f->getKind(&kind), 0u);
        EXPECT_EQ(kind, 2u);
        ASSERT_EQ(f->getSize(&size), 0u);
        EXPECT_EQ(size, i.data.size()) << i.name;
        ASSERT_EQ(f->getCompressedSize(&stored), 0u);
        // Deflating very short data may not make it smaller, so a smaller size is demanded only
        // above 100 bytes. A stored entry must have exactly the size of its data.
        if (i.deflated && i.data.size() > 100) {
            EXPECT_LT(stored, i.data.size()) << i.name;
        } else if (!i.deflated) {
            EXPECT_EQ(stored, i.data.size()) << i.name;
        }
        ASSERT_EQ(f->getCRC32(&crc), 0u);
        EXPECT_EQ(crc, Crc(i.data)) << i.name;
        ASSERT_EQ(f->getModificationTime(&time), 0u);
        EXPECT_EQ(time, DosTime(i)) << i.name;
        EXPECT_EQ(Get(*c, i.name), i.data) << i.name;
        // Read again in pieces of 7 bytes, so that data is carried over many reads: the 307 bytes
        // of LIBRARY/a.xml need at least 44 of them.
        EXPECT_EQ(Get(*c, i.name, 7), i.data) << i.name << " in small pieces";
    }
    // Absent entries give kind 0. A folder named without its slash and a file named with one count
    // as absent too: the form of the path has to fit the entry.
    struct {
        const char* path;
        uint32_t kind;
    } others[] = {{"missing.xml", 0}, {"LIBRARY", 0}, {"LIBRARY/a.xml/", 0}, {"META-INF/", 0}};
    for (const auto& k : others) EXPECT_EQ(Kind(*c, k.path), k.kind) << k.path;
    EXPECT_EQ(c->close(), 0u);
}

TEST_F(UcfContainer, IterationRestartsAndStaysEnded) {
    ContainerPtr c = open("in.zip", 0);
    ICustomContainerEntry* e = nullptr;
    // Without a getFirstEntry before it, getNextEntry succeeds and gives null; it does not begin a
    // walk by itself.
    ASSERT_EQ(c->getNextEntry(&e), 0u);  // no walk begun
    EXPECT_EQ(e, nullptr);

    ASSERT_EQ(c->getFirstEntry(&e), 0u);
    // Each entry handed out belongs to the caller, so it goes into an EntryPtr before e is used
    // again.
    EntryPtr first(e);
    ASSERT_EQ(c->getNextEntry(&e), 0u);
    EntryPtr second(e);
    ASSERT_EQ(c->getFirstEntry(&e), 0u);  // restarts
    EntryPtr again(e);
    const char *a = nullptr, *b = nullptr;
    // Both paths are read after the restart: the entry from the first walk still works beside the
    // new one.
    first->getPath(&a);
    again->getPath(&b);
    EXPECT_STREQ(a, "mimetype");
    EXPECT_STREQ(b, "mimetype");

    EXPECT_EQ(Walk(*c).size(), items.size());
    for (int i = 0; i < 2; ++i) {
        // The pointer starts as a value no call would give, so the null seen afterwards must have
        // been written by the call. The second turn shows that the end is a lasting state and the
        // walk does not start over.
        e = reinterpret_cast<ICustomContainerEntry*>(1);
        ASSERT_EQ(c->getNextEntry(&e), 0u);
        EXPECT_EQ(e, nullptr) << "after the end, call " << i;
    }
}

// The word ends at the line break, so text after it is not part of the type. An archive without a
// mimetype entry still opens and gives an empty string with status 0, not an error.
TEST_F(UcfContainer, MimetypeIsTheFirstWord) {
    struct Case {
        const char* name;
        bool present;
        std::string data;
        const char* word;
    } cases[] = {
        {"plain.zip", true, kMime, kMime},
        {"linebreak.zip", true, std::string(kMime) + "\nrest", kMime},
        {"none.zip", false, "", ""},
    };
    for (const Case& k : cases) {
        std::vector<ZipItem> v;
        if (k.present) v.push_back({"mimetype", k.data});
        v.push_back({"DOMDocument.xml", "<x/>"});
        makeZip(k.name, v);
        ContainerPtr c = open(k.name, 0);
        ASSERT_TRUE(c) << k.name;
        const char* first = nullptr;
        ASSERT_EQ(c->getMimeType(&first), 0u) << k.name;
        EXPECT_STREQ(first, k.word) << k.name;
    }
}

TEST_F(UcfContainer, OpenFailuresHandOutNothing) {
    WriteFile(path("text.zip"), "this is not an archive at all, only text");
    zent::UCF_ContainerFactory factory;
    struct Case {
        const char* what;
        std::string file;
        uint32_t mode;
    } cases[] = {
        {"missing file", path("missing.zip"), 0},
        {"missing file, mode 3", path("missing.zip"), 3},
        {"not a zip", path("text.zip"), 0},
        {"folder that does not exist", path("no/such/folder/out.zip"), 1},
        {"empty path", "", 1},
        {"empty path, mode 0", "", 0},
    };
    for (const Case& k : cases) {
        // A marker that is never followed as a pointer. If it is unchanged after the call, a
        // failed open left the caller's variable alone, which a null at the start could not show.
        auto* marker = reinterpret_cast<zent::ICustomContainer*>(8);
        zent::ICustomContainer* c = marker;
        EXPECT_EQ(factory.open(k.file.c_str(), k.mode, &c, nullptr), 1u) << k.what;
        EXPECT_EQ(c, marker) << k.what;
    }
    zent::ICustomContainer* c = nullptr;
    // A null path is an ordinary failure with status 1, like an empty one.
    EXPECT_EQ(factory.open(nullptr, 0, &c, nullptr), 1u);
    EXPECT_EQ(c, nullptr);
}

// Names that climb out of the package, and paths of the wrong form, never reach an entry.
TEST_F(UcfContainer, RefusesPathsThatLeaveThePackage) {
    ContainerPtr c = open("in.zip", 0);
    struct Case {
        bool folder;
        const char* path;
        uint8_t mustExist;
    } cases[] = {
        {false, "../DOMDocument.xml", 0},
        {false, "LIBRARY/../DOMDocument.xml", 1},
        {false, "LIBRARY/../../x.xml", 0},
        {false, "/DOMDocument.xml", 1},
        {false, "/tmp/x.xml", 0},
        {false, "C:/x.xml", 0},
        {false, "c:x.xml", 0},
        {false, "LIBRARY\\..\\DOMDocument.xml", 1},
        {false, "", 0},
        {false, "LIBRARY/", 0},       // a folder path
        {false, "LIBRARY", 1},        // a folder, named as a file: nothing there
        {false, "missing.xml", 1},
        {true, "../", 0},
        {true, "LIBRARY/../", 1},
        {true, "LIBRARY/sub/../../", 1},
        {true, "/LIBRARY/", 1},
        {true, "D:/LIBRARY/", 0},
        {true, "", 0},
        {true, "LIBRARY", 1},         // folder paths end in "/"
        {true, "L", 0},
        {true, "META-INF/", 1},       // missing
    };
    // With mustExist 0 a missing entry is no reason to fail, so the refusal must come from the
    // form of the path. With 1, several paths would lead to something real if they were resolved,
    // such as LIBRARY/../DOMDocument.xml, and are refused all the same.
    for (const Case& k : cases) {
        auto* marker = reinterpret_cast<ICustomContainerEntry*>(8);
        ICustomContainerEntry* e = marker;
        const uint32_t status = k.folder ? c->getFolder(k.path, &e, k.mustExist) : c->getFile(k.path, &e, k.mustExist);
        EXPECT_EQ(status, 1u) << (k.folder ? "folder " : "file ") << k.path;
        EXPECT_EQ(e, marker) << k.path;
        // Should a call hand out an entry after all, it is deleted, so that the failed check is
        // not followed by a leak as well.
        if (e != marker) delete e;
    }
    // A path of the wrong form gets status 1 and leaves kind at 99, unlike a well-formed path to
    // nothing, which succeeds with kind 0.
    for (const char* p : {"../DOMDocument.xml", "LIBRARY/../DOMDocument.xml", "/LIBRARY/", "C:/LIBRARY/", ""}) {
        uint32_t kind = 99;
        EXPECT_EQ(c->getEntryKind(p, &kind), 1u) << p;
        EXPECT_EQ(kind, 99u) << p;
    }
    // Nothing was made by the refused calls.
    EXPECT_EQ(Kind(*c, "x.xml"), 0u);
    EXPECT_EQ(Walk(*c).size(), items.size());
}

// An archive may hold names that climb out or that no look-up takes as they stand (made
// elsewhere): such a name is never resolved, and the walk leaves it out, so that every entry
// it hands out opens by its name and a folder copy cannot write through one.
TEST_F(UcfContainer, ClimbingNamesInAnArchiveAreNotResolved) {
    // Only three of the seven names can be looked up as they stand. The double slash and the "./"
    // do not climb, but they are left out of the walk for the same reason.
    makeZip("slip.zip", {{"mimetype", kMime},
                         {"LIBRARY/", ""},
                         {"LIBRARY/../../evil.xml", "<evil/>"},
                         {"LIBRARY//double.xml", "<double/>"},
                         {"LIBRARY/./dot.xml", "<dot/>"},
                         {"LIBRARY/..\\..\\back.xml", "<back/>"},
                         {"ok.xml", "<ok/>"}});
    ContainerPtr c = open("slip.zip", 0);
    const std::vector<std::string> walked = Walk(*c);
    EXPECT_EQ(walked, (std::vector<std::string>{"mimetype", "LIBRARY/", "ok.xml"}));
    for (const char* name : {"LIBRARY/../../evil.xml", "LIBRARY/..\\..\\back.xml"}) {
        ICustomContainerEntry* e = nullptr;
        EXPECT_EQ(c->getFile(name, &e, 1), 1u) << name;
        EXPECT_EQ(e, nullptr) << name;
    }
    // The copy succeeds although none of the files under LIBRARY/ can be walked; only the folder
    // itself is there to copy.
    EXPECT_EQ(c->copyFolder("LIBRARY/", "OUT/", 0), 0u);
    ASSERT_EQ(c->saveAs(path("out.zip").c_str()), 0u);
    // The names are taken from Python's listing of the saved file and not from the container's
    // walk, which would leave such names out anyway.
    for (const std::string& n : Names(pythonList("out.zip"))) EXPECT_EQ(n.find("OUT/.."), std::string::npos) << n;
}

// Status 2 means that the entry is of the wrong kind, as opposed to 1 for other failures. The
// variables start at 77 or null and must keep those values, so a refused call writes nothing.
TEST_F(UcfContainer, FileOperationsOnAFolderAreTheWrongKind) {
    ContainerPtr c = open("in.zip", 0);
    EntryPtr folder = Folder(*c, "LIBRARY/");
    uint64_t size = 77;
    uint32_t value = 77;
    xqvs::IQVSInputStream* in = nullptr;
    xqvs::IQVSOutputStream* out = nullptr;
    const uint32_t time = 5;
    EXPECT_EQ(folder->getSize(&size), 2u);
    EXPECT_EQ(folder->getCompressedSize(&size), 2u);
    EXPECT_EQ(folder->getCRC32(&value), 2u);
    EXPECT_EQ(folder->getModificationTime(&value), 2u);
    EXPECT_EQ(folder->setCompressed(1), 2u);
    EXPECT_EQ(folder->openInputStream(&in), 2u);
    EXPECT_EQ(folder->openOutputStream(&out, &time, 1), 2u);
    EXPECT_EQ(size, 77u);
    EXPECT_EQ(value, 77u);
    EXPECT_EQ(in, nullptr);
    EXPECT_EQ(out, nullptr);
    uint32_t kind = 0;
    ASSERT_EQ(folder->getKind(&kind), 0u);
    EXPECT_EQ(kind, 1u);
    // Creating a folder that exists succeeds, so callers need not ask first; the same call on a
    // file entry is refused with 2.
    EXPECT_EQ(folder->createFolder(), 0u) << "an existing folder is success";
    EXPECT_EQ(File(*c, "LIBRARY/a.xml")->createFolder(), 2u);
}

// Modes other than 1 read the archive and never write it: changes reach only a saveAs.
TEST_F(UcfContainer, ReadModesNeverWriteTheArchive) {
    // The whole file is kept as bytes and compared after the close, so even a rewrite with the
    // same entries would be noticed.
    const std::string original = ReadFile(path("in.zip"));
    for (uint32_t mode : {0u, 3u}) {
        ContainerPtr c = open("in.zip", mode);
        ASSERT_TRUE(c) << mode;
        // Changes are accepted in these modes too and show in the open container at once; the
        // close then drops them.
        EXPECT_EQ(c->setMimeType(kMime), 0u);
        EXPECT_EQ(Put(*c, "bin/new.dat", "new data"), 0u);
        // With 0 for mustExist, Folder gives an entry for a folder that is not there yet, and
        // createFolder then makes it.
        EXPECT_EQ(Folder(*c, "META-INF/", 0)->createFolder(), 0u);
        EXPECT_EQ(File(*c, "LIBRARYX/c.xml")->remove(), 0u);
        // Made since the open and no update runs: listed after the archive's own entries.
        const std::vector<std::string> walked = Walk(*c);
        ASSERT_FALSE(walked.empty());
        EXPECT_EQ(walked.front(), "mimetype");
        EXPECT_NE(std::find(walked.begin(), walked.end(), "META-INF/"), walked.end()) << mode;
        EXPECT_EQ(std::find(walked.begin(), walked.end(), "LIBRARYX/c.xml"), walked.end()) << mode;
        EXPECT_EQ(c->close(), 0u) << mode;
        EXPECT_EQ(ReadFile(path("in.zip")), original) << "mode " << mode;

        // Closed: every operation but getPath fails, a second close too.
        const char* p = nullptr;
        EXPECT_EQ(c->getPath(&p), 0u);
        EXPECT_EQ(std::string(p), path("in.zip"));
        uint32_t kind = 0;
        ICustomContainerEntry* e = nullptr;
        const char* mime = nullptr;
        // The close counts only once. From here on each call gives 1 and hands out nothing, which
        // the null in e confirms at the end.
        EXPECT_EQ(c->close(), 1u);
        EXPECT_EQ(c->getEntryKind("mimetype", &kind), 1u);
        EXPECT_EQ(c->getFile("mimetype", &e, 1), 1u);
        EXPECT_EQ(c->getFolder("LIBRARY/", &e, 1), 1u);
        EXPECT_EQ(c->getFirstEntry(&e), 1u);
        EXPECT_EQ(c->getMimeType(&mime), 1u);
        EXPECT_EQ(c->setMimeType(kMime), 1u);
        EXPECT_EQ(c->saveAs(path("late.zip").c_str()), 1u);
        EXPECT_EQ(e, nullptr);
    }
}

// An archive entry whose data was replaced since the open is still one entry of the walk,
// so a folder copy meets it once.
TEST_F(UcfContainer, ReplacedEntryIsWalkedOnce) {
    ContainerPtr c = open("in.zip", 3);
    ASSERT_EQ(Put(*c, "LIBRARY/a.xml", "<a>new</a>"), 0u);
    std::vector<std::string> expected;
    for (const ZipItem& i : items) expected.push_back(i.name);
    // The replaced entry also keeps its place in the order: the walk equals the original list of
    // names.
    EXPECT_EQ(Walk(*c), expected);
    EXPECT_EQ(c->copyFolder("LIBRARY/", "COPY/", 0), 0u);
    // The copy holds the new data, so a folder copy reads what was put since the open and not what
    // the archive has.
    EXPECT_EQ(Get(*c, "COPY/a.xml"), "<a>new</a>");
}

TEST_F(UcfContainer, SaveAsWritesTheWholePackage) {
    ContainerPtr c = open("in.zip", 0);
    ASSERT_TRUE(c);
    const uint32_t time = DosTime({"", "", false, 2010, 6, 15, 12, 30, 44});
    // With 0 the data is stored, which the listing confirms as method 0 below. The given time must
    // reach the saved file; its seconds are even, so it is kept exactly.
    ASSERT_EQ(Put(*c, "bin/new.dat", "new data", 0, &time), 0u);
    ASSERT_EQ(File(*c, "LIBRARYX/c.xml")->remove(), 0u);
    ASSERT_EQ(Folder(*c, "META-INF/", 0)->createFolder(), 0u);
    // A refused saveAs does no harm to the container: the next one, with a real path, succeeds.
    EXPECT_EQ(c->saveAs(""), 1u);
    ASSERT_EQ(c->saveAs(path("out.zip").c_str()), 0u);
    EXPECT_EQ(c->close(), 0u);

    const std::string listing = pythonList("out.zip");
    // rfind with position 0 asks whether the listing begins with this text: mimetype has to be the
    // first entry, and stored.
    EXPECT_EQ(listing.rfind("mimetype 0 0 ", 0), 0u) << listing;
    EXPECT_NE(listing.find("testzip None"), std::string::npos) << listing;
    EXPECT_TRUE(unzipTests("out.zip"));
    const std::string line = LineOf(listing, "bin/new.dat");
    EXPECT_EQ(line.substr(0, 2), "0 ") << line;  // stored
    EXPECT_NE(line.find("2010-06-15 12:30:44"), std::string::npos) << line;
    EXPECT_EQ(LineOf(listing, "LIBRARYX/c.xml"), "(missing)");
    EXPECT_NE(LineOf(listing, "META-INF/"), "(missing)");
    // An entry nobody touched keeps its own time and is not stamped with the time of saving.
    EXPECT_NE(LineOf(listing, "LIBRARY/a.xml").find("2005-06-07 08:09:10"), std::string::npos);
    EXPECT_EQ(pythonRead("out.zip", "LIBRARY/a.xml"), items[3].data);
    EXPECT_EQ(pythonRead("out.zip", "bin/new.dat"), "new data");
}

// Mode 1 creates the archive anew and collects everything for the commit at close.
TEST_F(UcfContainer, UpdateCommitsAtClose) {
    ContainerPtr c = open("new.zip", 1);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->setMimeType(kMime), 0u);
    for (const char* f : {"LIBRARY/", "META-INF/", "publishtemplates/"}) {
        // During the update a look-up by name already sees a folder as soon as it is made, though
        // the walk further down is still empty.
        EXPECT_EQ(Kind(*c, f), 0u) << f;
        EXPECT_EQ(Folder(*c, f, 0)->createFolder(), 0u) << f;
        EXPECT_EQ(Kind(*c, f), 1u) << f;
    }
    const std::string document = "<DOMDocument xmlns=\"http://ns.tarvo.com/kvd/2008/\">" + std::string(500, ' ') +
                                 "</DOMDocument>\n";
    // Here 1 gives a deflated entry, listed below as method 8. The 2 used for LIBRARY/a.xml leaves
    // its four bytes stored, listed as method 0.
    ASSERT_EQ(Put(*c, "DOMDocument.xml", document, 1, nullptr, 1), 0u);
    const ZipItem when{"", "", false, 2003, 4, 5, 6, 7, 8};
    const uint32_t time = DosTime(when);
    ASSERT_EQ(Put(*c, "LIBRARY/a.xml", "<a/>", 2, &time), 0u);
    EXPECT_EQ(Kind(*c, "DOMDocument.xml"), 2u);
    EXPECT_TRUE(Walk(*c).empty()) << "entries made during the update are listed only after the commit";
    // The refusal does not disturb the update: the close that follows still commits all of it.
    EXPECT_EQ(c->saveAs(path("copy.zip").c_str()), 1u) << "refused while the update runs";
    ASSERT_EQ(c->close(), 0u);
    EXPECT_EQ(c->close(), 1u);
    c.reset();

    const std::string listing = pythonList("new.zip");
    // The committed order is the order of making: the mimetype, the three folders, then the two
    // files.
    const std::vector<std::string> expected = {"mimetype", "LIBRARY/", "META-INF/", "publishtemplates/",
                                               "DOMDocument.xml", "LIBRARY/a.xml"};
    EXPECT_EQ(Names(listing), expected) << listing;
    EXPECT_EQ(listing.rfind("mimetype 0 0 ", 0), 0u) << listing;
    EXPECT_NE(listing.find("testzip None"), std::string::npos) << listing;
    EXPECT_EQ(LineOf(listing, "DOMDocument.xml").substr(0, 2), "8 ");
    const std::string a = LineOf(listing, "LIBRARY/a.xml");
    EXPECT_EQ(a.substr(0, 2), "0 ") << a;
    EXPECT_NE(a.find("2003-04-05 06:07:08"), std::string::npos) << a;
    EXPECT_TRUE(unzipTests("new.zip"));
    std::string info;
    EXPECT_EQ(host::Run("zipinfo " + Quote(path("new.zip")) + " 2>&1", &info), 0) << info;
    EXPECT_EQ(pythonRead("new.zip", "mimetype"), kMime);
    // A zip local header has 30 fixed bytes before the name, so bytes 30 to 37 of the file spell
    // the eight letters of the first entry's name. Tools that tell a package by its first bytes
    // rely on this place.
    EXPECT_EQ(ReadFile(path("new.zip")).substr(30, 8), "mimetype") << "the first local header names it";

    // Read back through the container.
    ContainerPtr back = open("new.zip", 0);
    // The walk that was empty during the update now gives all six entries, since this container
    // reads the finished archive.
    EXPECT_EQ(Walk(*back), expected);
    EXPECT_EQ(Get(*back, "DOMDocument.xml"), document);
    uint32_t got = 0;
    ASSERT_EQ(File(*back, "LIBRARY/a.xml")->getModificationTime(&got), 0u);
    EXPECT_EQ(got, time);
}

// Mode 1 never merges. The old entries cannot be seen from the moment of opening, and after the
// commit the file has just the two entries written since, so whatever should survive must be
// written again.
TEST_F(UcfContainer, UpdateOfAnExistingArchiveHoldsOnlyWhatWasWritten) {
    ContainerPtr c = open("in.zip", 1);
    ASSERT_TRUE(c);
    EXPECT_EQ(Kind(*c, "LIBRARY/"), 0u) << "the old entries are gone";
    ASSERT_EQ(c->setMimeType(kMime), 0u);
    ASSERT_EQ(Put(*c, "only.xml", "<only/>"), 0u);
    ASSERT_EQ(c->close(), 0u);
    const std::string listing = pythonList("in.zip");
    EXPECT_EQ(Names(listing), (std::vector<std::string>{"mimetype", "only.xml"})) << listing;
    EXPECT_NE(listing.find("testzip None"), std::string::npos) << listing;
}

TEST_F(UcfContainer, DestroyedWithoutCloseCommitsNothing) {
    {
        // The inner block ends the container's life without a close, as happens when a caller
        // leaves early on an error.
        ContainerPtr c = open("new.zip", 1);
        ASSERT_TRUE(c);
        ASSERT_EQ(c->setMimeType(kMime), 0u);
        ASSERT_EQ(Put(*c, "lost.xml", "<lost/>"), 0u);
    }
    std::string out;
    python("import zipfile\nprint('lost.xml' in zipfile.ZipFile('new.zip').namelist())\n", &out);
    // The test does not fix what is left on disk. A missing file or one that is no archive makes
    // Python raise an error, and an archive without the entry prints False; neither prints True,
    // and each counts as nothing committed.
    EXPECT_EQ(out.find("True"), std::string::npos) << out;
}

TEST_F(UcfContainer, RemoveFolderKeepsTheSiblingWithALongerName) {
    ContainerPtr c = open("in.zip", 0);
    // The folder goes with all that lies below it, at any depth, in one call. LIBRARYX/ stays,
    // because the compared name includes the closing slash.
    ASSERT_EQ(c->removeFolder("LIBRARY/"), 0u);
    struct {
        const char* path;
        uint32_t kind;
    } cases[] = {{"LIBRARY/", 0},  {"LIBRARY/a.xml", 0}, {"LIBRARY/sub/", 0},   {"LIBRARY/sub/b.xml", 0},
                 {"LIBRARYX/", 1}, {"LIBRARYX/c.xml", 2}, {"DOMDocument.xml", 2}};
    for (const auto& k : cases) EXPECT_EQ(Kind(*c, k.path), k.kind) << k.path;
    // The same result is asked for three times: by look-up, by the walk and in the file that
    // saveAs writes, since the removed entries are still in the archive being read.
    EXPECT_EQ(Walk(*c), (std::vector<std::string>{"mimetype", "DOMDocument.xml", "LIBRARYX/", "LIBRARYX/c.xml"}));
    ASSERT_EQ(c->saveAs(path("out.zip").c_str()), 0u);
    EXPECT_EQ(Names(pythonList("out.zip")),
              (std::vector<std::string>{"mimetype", "DOMDocument.xml", "LIBRARYX/", "LIBRARYX/c.xml"}));
}

TEST_F(UcfContainer, FolderCopiesAndMovesKeepEntryTimes) {
    ContainerPtr c = open("in.zip", 0);
    ASSERT_EQ(c->copyFolder("LIBRARY/", "COPY/", 0), 0u);
    // The copy leaves its source in place and the move takes it away, so after saving LIBRARY/
    // must still be there and LIBRARYX/ must not.
    ASSERT_EQ(c->moveFolder("LIBRARYX/", "MOVED/"), 0u);
    ASSERT_EQ(c->saveAs(path("out.zip").c_str()), 0u);
    const std::string listing = pythonList("out.zip");
    EXPECT_NE(listing.find("testzip None"), std::string::npos) << listing;
    EXPECT_TRUE(unzipTests("out.zip"));
    struct {
        const char* copy;
        // Null for the moved file: its source is no longer in the listing, so the expected time
        // has to be written out instead.
        const char* source;
    } pairs[] = {{"COPY/a.xml", "LIBRARY/a.xml"}, {"COPY/sub/b.xml", "LIBRARY/sub/b.xml"}, {"MOVED/c.xml", nullptr}};
    for (const auto& k : pairs) {
        const std::string line = LineOf(listing, k.copy);
        ASSERT_NE(line, "(missing)") << k.copy << "\n" << listing;
        // Cuts the date and time out of the source's line. The method is one digit and a space, so
        // the search from 2 finds the space after the second field: with a one-digit field there,
        // the space is at 3 and the date starts at 4. "2005-06-07 08:09:10" is 19 characters long.
        const std::string when = k.source ? LineOf(listing, k.source).substr(LineOf(listing, k.source).find(' ', 2) + 1, 19)
                                          : std::string("2001-02-03 04:05:06");
        EXPECT_NE(line.find(when), std::string::npos) << k.copy << ": " << line << " wants " << when;
    }
    EXPECT_EQ(pythonRead("out.zip", "COPY/a.xml"), items[3].data);
    // The data of LIBRARYX/c.xml, deflated in the source archive, must read the same under its new
    // name.
    EXPECT_EQ(pythonRead("out.zip", "MOVED/c.xml"), items[7].data);
    // The entries for subfolders are copied too, not only the files in them.
    EXPECT_NE(LineOf(listing, "COPY/sub/"), "(missing)");
    EXPECT_EQ(LineOf(listing, "LIBRARYX/c.xml"), "(missing)");
    EXPECT_EQ(LineOf(listing, "LIBRARYX/"), "(missing)");
    EXPECT_EQ(LineOf(listing, "COPY/c.xml"), "(missing)") << "the sibling with the longer name is not copied";
}

}  // namespace
