// Package words that move parts and raw entries: reads into a handler table, the header
// read, writers on entries, renaming a file, raw and settings streams, the settings tree.
#include <gtest/gtest.h>

#include <functional>

#include "core/vocab/vocab.h"
#include "tests/package/kvd_file_kit.h"

namespace {

using namespace kvdt;

// The start tag is left open so that tests can append their own content. The header test expects
// these same attribute values back, so the two have to change together.
const std::string kRoot = "<DOMDocument xmlns=\"http://ns.tarvo.com/kvd/2008/\" kvdVersion=\"2.2\" "
                          "creatorInfo=\"kit\" platform=\"Macintosh\" versionInfo=\"v\" majorVersion=\"13\" "
                          "minorVersion=\"1\" buildNumber=\"402\">";
const std::string kDocument = kRoot + "\n  <folders/>\n</DOMDocument>";
// Severity is 0 here because these records are compared through CC, which blanks it; R would keep
// the real severity and not match.
const Rec kCantOpen{3, 9, 0};
const Rec kCantWrite{2, 10, 0};

class Parts : public PackageTest {
protected:
    // The entries are placed before a test opens the package, so even a mode 0 open, which creates
    // nothing, finds a document and a library folder.
    void SetUp() override {
        mem.putFolder("LIBRARY/");
        mem.putFile("DOMDocument.xml", kDocument);
    }
};

// ---- Reading parts ----------------------------------------------------------------------

TEST_F(Parts, ReadFailures) {
    openOver();
    {
        host::KVDRecorder rec;
        // A name with no entry fails before the handler table is used, so the recorder stays
        // empty.
        EXPECT_EQ(CC(readDocument(rec, "missing.xml")), (Rec{3, 9, 0}));
        EXPECT_TRUE(rec.calls.empty());
    }
    {
        // 237 words: refused before anything is read or called.
        host::KVDRecorder rec(237);
        // The log is emptied so that the count of openInputStream below covers this read alone.
        mem.calls.clear();
        EXPECT_EQ(CC(readDocument(rec, nullptr)), (Rec{4, 3, 0}));
        EXPECT_TRUE(rec.calls.empty());
        EXPECT_EQ(mem.count("openInputStream"), 0);
        // 236 words is the largest table accepted here, so 236 and 237 pin both sides of the
        // limit.
        host::KVDRecorder full(236);
        EXPECT_EQ(R(readDocument(full, nullptr)), kOk);
        EXPECT_FALSE(full.calls.empty());
    }
    {
        mem.putFile("LIBRARY/bad.xml", "<DOMSymbolItem xmlns=\"http://ns.tarvo.com/kvd/2008/\" name=\"bad\">\n<timeline></fonts>");
        host::KVDRecorder rec;
        ZentrovaError* e = readDocument(rec, "bad.xml");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->category, 0u);
        EXPECT_EQ(e->code, 7);  // mismatched tag
        EXPECT_EQ(e->line, 2);
        EXPECT_EQ(e->column, 12u);
        // The parse failure reaches the host twice: as the returned record and as a call of
        // handler word 1 that carries the same code.
        const host::RecordedCall* report = rec.find(1);
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->flat(1), "3");
        EXPECT_EQ(report->error.code, 7);
    }
    {
        // Names that would leave LIBRARY/ are refused; nothing is opened.
        host::KVDRecorder rec;
        mem.calls.clear();
        // The last name goes down one level and up two, so a check of the leading characters alone
        // would let it through.
        for (const char* name : {"../DOMDocument.xml", "/etc/passwd", "C:x.xml", "sub/../../x"}) {
            EXPECT_EQ(CC(readDocument(rec, name)), (Rec{3, 9, 0})) << name;
        }
        EXPECT_EQ(mem.count("getFile"), 0);
        EXPECT_TRUE(rec.calls.empty());
    }
}

// Which entry a part name stands for.
TEST_F(Parts, PartNames) {
    mem.putFile("LIBRARY/a.xml", "<DOMSymbolItem xmlns=\"http://ns.tarvo.com/kvd/2008/\" name=\"a\"/>");
    // A folder named LIBRARY inside LIBRARY/ shows that the prefix is added even to a name that
    // already begins with it: "LIBRARY/b.xml" has to reach this entry.
    mem.putFile("LIBRARY/LIBRARY/b.xml", "<DOMSymbolItem xmlns=\"http://ns.tarvo.com/kvd/2008/\" name=\"b\"/>");
    mem.putFile("PaintBrushDefinitions.xml", "<brushdefinitions xmlns=\"http://ns.tarvo.com/kvd/2008/\"/>");
    openOver();
    struct Case {
        const char* name;
        const char* entry;
    } cases[] = {
        {nullptr, "DOMDocument.xml"},
        {"DOMDocument.xml", "DOMDocument.xml"},
        {"PaintBrushDefinitions.xml", "PaintBrushDefinitions.xml"},
        {"a.xml", "LIBRARY/a.xml"},
        {"LIBRARY/b.xml", "LIBRARY/LIBRARY/b.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(null)");
        host::KVDRecorder rec;
        // Cleared for each case, so the count of exactly 1 below belongs to this name and not to
        // an earlier round.
        mem.calls.clear();
        EXPECT_EQ(R(readDocument(rec, c.name)), kOk);
        EXPECT_EQ(mem.count(std::string("openInputStream ") + c.entry), 1);
        EXPECT_FALSE(rec.calls.empty());
    }
}

// Only a read without a name checks the root against the content model: a named part's
// root is exempt, even when the name is the document root's.
TEST_F(Parts, OnlyTheUnnamedReadChecksTheRoot) {
    // The entry keeps the document's name but gets a folders root, so the two reads below differ
    // only in whether a name is passed.
    mem.putFile("DOMDocument.xml", "<folders xmlns=\"http://ns.tarvo.com/kvd/2008/\"/>");
    openOver();
    host::KVDRecorder unnamed, named;
    EXPECT_EQ(R(readDocument(unnamed, nullptr)), kOk);
    EXPECT_EQ(R(readDocument(named, "DOMDocument.xml")), kOk);
    // Both reads return success; the wrong root shows up only as a call of handler word 1, so
    // checking the returned record alone would miss it.
    EXPECT_NE(unnamed.find(1), nullptr);  // reported
    EXPECT_EQ(named.find(1), nullptr);
    EXPECT_NE(named.find(5), nullptr);  // read as a collection
}

// The header read stops after the root's start tag, however long the part.
TEST_F(Parts, HeaderReadStopsAtTheRoot) {
    // The part grows past 10 MiB, which at 13 bytes a line is roughly 800,000 lines, so a header
    // read that went through the whole part would show up in the read count.
    std::string big = kRoot + "\n";
    while (big.size() < (10u << 20)) big += "  <folders/>\n";
    big += "</DOMDocument>";
    mem.putFile("DOMDocument.xml", big);
    // This part has no DOMDocument root and serves the failing header read further down.
    mem.putFile("LIBRARY/item.xml", "<DOMSymbolItem xmlns=\"http://ns.tarvo.com/kvd/2008/\"><timeline/></DOMSymbolItem>");
    // Only the table is the interposer's; openOver still passes the container's own context, which
    // the wrappers forward unchanged.
    Interposer counting(mem);
    openOver(0, nullptr, counting.procs());
    auto header = P<KVDFile_ReadDocumentHeaderProc>(s.pkg, ZENTROVA_KVDFILE_READ_DOCUMENT_HEADER);
    const char *version = nullptr, *creator = nullptr, *platform = nullptr, *info = nullptr;
    uint32_t major = 0, minor = 0, build = 0;
    // Set to zero after the open, so that the count covers the header read and nothing the open
    // may have read.
    Interposer::reads = 0;
    ASSERT_EQ(R(header(package, nullptr, &version, &creator, &platform, &info, &major, &minor, &build)), kOk);
    EXPECT_EQ(Interposer::reads, 1);
    EXPECT_STREQ(version, "2.2");
    EXPECT_STREQ(creator, "kit");
    EXPECT_STREQ(platform, "Macintosh");
    EXPECT_STREQ(info, "v");
    EXPECT_EQ(major, 13u);
    EXPECT_EQ(minor, 1u);
    EXPECT_EQ(build, 402u);

    // No DOMDocument root: read to the end, {0, 3} with severity 3; the outputs untouched.
    const char* untouched = "untouched";
    version = untouched;
    ZentrovaError* e = header(package, "item.xml", &version, &creator, &platform, &info, &major, &minor, &build);
    EXPECT_EQ(R(e), (Rec{0, 3, 3}));
    // This compares pointers, not text, so it shows that the output variable itself was never
    // written.
    EXPECT_EQ(version, untouched);
    EXPECT_EQ(CC(header(package, "missing.xml", &version, &creator, &platform, &info, &major, &minor, &build)),
              kCantOpen);
}

// ---- Writers ----------------------------------------------------------------------------

TEST_F(Parts, WriterWritesTheEntry) {
    openOver(1);
    const int32_t kDocumentId = zent::kvd_id::DOMDocument, kFolders = zent::kvdprop_id::folders;
    // The second round writes over the entry of the first, which works because writePart always
    // passes the replace flag. The compressed flag then has to follow the new value.
    for (uint32_t compress : {0u, 1u}) {
        SCOPED_TRACE(compress);
        EXPECT_EQ(writePart(
                      "DOMDocument.xml",
                      [&](void* w) {
                          // Collections close in the reverse order of their opening. Nothing is
                          // written between the two folders calls, which is why the short form
                          // "<folders/>" is expected below.
                          EXPECT_EQ(R(StartCollection(s, w, kDocumentId)), kOk);
                          EXPECT_EQ(R(StartCollection(s, w, kFolders)), kOk);
                          EXPECT_EQ(R(EndCollection(s, w, kFolders)), kOk);
                          EXPECT_EQ(R(EndCollection(s, w, kDocumentId)), kOk);
                      },
                      compress),
                  kOk);
        const std::string xml = mem.fileData("DOMDocument.xml");
        // rfind with position 0 can match only at the very start, so this is a prefix test:
        // nothing may stand before the root element.
        EXPECT_EQ(xml.rfind("<DOMDocument", 0), 0u) << xml;
        EXPECT_NE(xml.find("<folders/>"), std::string::npos) << xml;
        EXPECT_EQ(mem.items["DOMDocument.xml"].compressed, compress == 1);
    }
    // An item part gets the root declarations on its first element.
    EXPECT_EQ(writePart("sym.xml", [&](void* w) { StartCollection(s, w, zent::kvd_id::DOMSymbolItem), EndCollection(s, w, zent::kvd_id::DOMSymbolItem); }), kOk);
    // The bare name "sym.xml" lands under LIBRARY/, by the same naming rule that reads follow.
    EXPECT_EQ(mem.fileData("LIBRARY/sym.xml").rfind("<DOMSymbolItem xmlns:xsi=", 0), 0u);
}

TEST_F(Parts, WriterOnAnExistingPart) {
    // Mode 0 writes nothing at the open, so the empty list of changing calls below speaks for the
    // refused writers alone.
    openOver(0);
    // A recognizable non-null value: if a refused open wrote to the output, even a null, the
    // comparison below would fail.
    void* w = reinterpret_cast<void*>(0x1);
    // The value 2 is refused like 0, so the flag is not treated as "any nonzero value replaces".
    for (uint32_t replace : {0u, 2u}) {
        EXPECT_EQ(CC(openWriter("DOMDocument.xml", &w, replace)), kCantWrite) << replace;
        // A null name stands for DOMDocument.xml here as well, so it meets the same existing
        // entry.
        EXPECT_EQ(CC(openWriter(nullptr, &w, replace)), kCantWrite) << replace;
    }
    EXPECT_EQ(w, reinterpret_cast<void*>(0x1));
    EXPECT_EQ(mem.fileData("DOMDocument.xml"), kDocument);
    EXPECT_TRUE(mem.changingCalls().empty());
    // With the flag the old entry goes first.
    ASSERT_EQ(R(openWriter("DOMDocument.xml", &w, 1)), kOk);
    EXPECT_EQ(R(closeWriter(w)), kOk);
    // No writer word was called between open and close, so the new entry is empty; none of the old
    // text survives the replacement.
    EXPECT_EQ(mem.fileData("DOMDocument.xml"), "");
    EXPECT_EQ(mem.count("remove DOMDocument.xml"), 1);
    // Refused names and a missing out pointer.
    EXPECT_EQ(CC(openWriter("../x.xml", &w)), (Rec{2, 15, 0}));
    EXPECT_EQ(CC(openWriter("x.xml", nullptr)), (Rec{2, 15, 0}));
    EXPECT_FALSE(mem.isFile("LIBRARY/x.xml"));
}

// A writer whose entry cannot be finished is not a success: code 37 at severity 3, and the
// entry that could not be finished is not left as the part.
TEST_F(Parts, CloseWriterReportsAnUnfinishedEntry) {
    Interposer failing(mem);
    openOver(1, nullptr, failing.procs());
    // Closing a null writer counts as success, although the package handle is a real one.
    EXPECT_EQ(R(closeWriter(nullptr)), kOk);
    void* w = nullptr;
    ASSERT_EQ(R(openWriter("a.xml", &w)), kOk);
    // The writer is already open, so this status meets only the close. The wrapper still closes
    // the real stream, which keeps the leak checks in TearDown satisfied.
    Interposer::closeStatus = 5;
    EXPECT_EQ(R(closeWriter(w)), (Rec{2, 37, 3}));
    EXPECT_FALSE(mem.isFile("LIBRARY/a.xml"));
    // The status is static and would make the close of b.xml fail too if it were left at 5.
    Interposer::closeStatus = 0;
    ASSERT_EQ(R(openWriter("b.xml", &w)), kOk);
    EXPECT_EQ(R(closeWriter(w)), kOk);
    // The writer hands its bytes over in blocks: a host stream that refuses them is
    // reported when the last block goes, at the close.
    mem.failOn("write", 5, "LIBRARY/c.xml");
    ASSERT_EQ(R(openWriter("c.xml", &w)), kOk);
    // Both words succeed although the stream refuses writes, because their few bytes are still
    // held back by the writer; only the close can report the loss.
    EXPECT_EQ(R(StartCollection(s, w, zent::kvd_id::DOMSymbolItem)), kOk);
    EXPECT_EQ(R(EndCollection(s, w, zent::kvd_id::DOMSymbolItem)), kOk);
    EXPECT_EQ(R(closeWriter(w)), (Rec{2, 37, 3}));
    EXPECT_FALSE(mem.isFile("LIBRARY/c.xml"));
}

// ---- Renaming a file --------------------------------------------------------------------

TEST_F(Parts, RenameFile) {
    std::string data(40000, 'x');
    // The letters repeat every 26 bytes, so lost or repeated data shows up as a shift. A missing
    // block of 4096 bytes, for example, moves what follows by 14 letters, since 4096 is 157 times
    // 26 plus 14.
    for (size_t i = 0; i < data.size(); ++i) data[i] = char('a' + i % 26);
    mem.putFile("bin/a.dat", data);
    openOver();
    // Names are paths from the container's root here; unlike the part names, "bin/a.dat" gets no
    // LIBRARY/ prefix.
    ASSERT_EQ(R(rename("bin/a.dat", "bin/b.dat")), kOk);
    EXPECT_FALSE(mem.isFile("bin/a.dat"));
    EXPECT_EQ(mem.fileData("bin/b.dat"), data);

    // Onto its own path: success, nothing touched.
    mem.calls.clear();
    EXPECT_EQ(R(rename("bin/b.dat", "bin/b.dat")), kOk);
    EXPECT_TRUE(mem.changingCalls().empty());
    EXPECT_EQ(mem.fileData("bin/b.dat"), data);

    const Rec kRenameFailed{2, 16, 0};
    EXPECT_EQ(CC(rename("bin/none", "bin/c")), kRenameFailed);
    // The same missing name twice still fails, so the source has to be looked up before equal
    // names are accepted as nothing to do.
    EXPECT_EQ(CC(rename("bin/none", "bin/none")), kRenameFailed);
    EXPECT_EQ(CC(rename("bin/b.dat", "../b.dat")), kRenameFailed);
    EXPECT_EQ(CC(rename("bin/b.dat", nullptr)), kRenameFailed);
    // A copy that did not go through completely keeps the source.
    mem.shortWrites = true;
    // The copy is broken in two ways, first by short writes and then by a write that answers an
    // error, because the rename has to notice both before it removes the source.
    EXPECT_EQ(CC(rename("bin/b.dat", "bin/c.dat")), kRenameFailed);
    mem.shortWrites = false;
    mem.failOn("write", 5, "bin/d.dat");
    EXPECT_EQ(CC(rename("bin/b.dat", "bin/d.dat")), kRenameFailed);
    // The source is compared byte for byte after both failures, so it must be neither removed nor
    // altered.
    EXPECT_EQ(mem.fileData("bin/b.dat"), data);
    // and leaves no half-written new file behind for the next save to keep.
    EXPECT_FALSE(mem.isFile("bin/c.dat"));
    EXPECT_FALSE(mem.isFile("bin/d.dat"));
    // A target that was there before is the host's to keep.
    mem.putFile("bin/e.dat", "old");
    mem.failOn("write", 5, "bin/e.dat");
    EXPECT_EQ(CC(rename("bin/b.dat", "bin/e.dat")), kRenameFailed);
    // Only the presence of the entry is checked, not that it still holds "old". What counts is
    // that the clean-up after a failed copy leaves a target alone that it did not create.
    EXPECT_TRUE(mem.isFile("bin/e.dat"));
}

TEST_F(Parts, RenameKeepsTheSourceWhenTheTargetCannotBeFinished) {
    mem.putFile("bin/a.dat", "abc");
    Interposer failing(mem);
    openOver(0, nullptr, failing.procs());
    // Set after the open and before the rename. The three bytes are written without error and just
    // the close of the target fails, so the source may go only once that close has succeeded.
    Interposer::closeStatus = 5;
    EXPECT_EQ(CC(rename("bin/a.dat", "bin/b.dat")), (Rec{2, 16, 0}));
    Interposer::closeStatus = 0;
    EXPECT_EQ(mem.fileData("bin/a.dat"), "abc");
    EXPECT_FALSE(mem.isFile("bin/b.dat"));
}

// ---- Raw streams ------------------------------------------------------------------------

TEST_F(Parts, RawStreamsRoundTrip) {
    openOver(1);
    // The explicit length 10 is needed because the text starts with a zero byte, which would
    // otherwise end it at once. In all this makes 70010 bytes, so readAll with its 4096-byte
    // buffer needs at least 18 reads before the one that returns nothing.
    const std::string data = std::string("\0\x01\xff binary", 10) + std::string(70000, 'z');
    const uint32_t time = host::ToDosTime(1700000000);
    // Covers the folder indexes 0 to 4, the valid range; the next test starts its refused indexes
    // at 5.
    for (uint32_t folder = 0; folder < 5; ++folder) {
        SCOPED_TRACE(folder);
        HostOut out;
        ASSERT_EQ(R(openFileOut("sub/data.bin", out, folder, 1, &time, 0)), kOk);
        EXPECT_TRUE(out.write(data));
        // The output is closed before the same entry is opened for reading, so the comparison sees
        // finished data.
        EXPECT_EQ(out.close(), 0u);
        HostIn in;
        ASSERT_EQ(R(openFileIn("sub/data.bin", in, folder)), kOk);
        EXPECT_EQ(in.readAll(), data);
        EXPECT_EQ(in.close(), 0u);
    }
    // Folder index 1 is bin/, so this entry comes from the second round. Its time and its
    // compression flag must be the ones passed to the open.
    EXPECT_EQ(mem.items["bin/sub/data.bin"].time, time);
    EXPECT_FALSE(mem.items["bin/sub/data.bin"].compressed);

    HostOut out;
    EXPECT_EQ(CC(openFileOut("sub/data.bin", out, 1, 0)), kCantWrite);  // exists, no replace
    EXPECT_EQ(CC(openFileOut("sub/data.bin", out, 1, 2)), kCantWrite);
    EXPECT_EQ(mem.fileData("bin/sub/data.bin"), data);
    HostIn in;
    EXPECT_EQ(CC(openFileIn("none.bin", in, 1)), kCantOpen);
    // A refused open leaves the context null, so a later HostIn::close has nothing to call.
    EXPECT_EQ(in.context, nullptr);
}

// Indexes outside the tables and names leaving the folder are refused with the word's code.
TEST_F(Parts, RefusedIndexesNamesAndTables) {
    // The entry exists, so a refusal of "x" below comes from the index or the table and not from a
    // missing file.
    mem.putFile("bin/x", "x");
    openOver(1);
    // A mode 1 open sets the type and creates folders; clearing the log keeps those calls out of
    // the final check that nothing changed.
    mem.calls.clear();
    HostIn in;
    HostOut out;
    // 5 is the first index past the end. 0xFFFFFFFF would become -1 in a signed comparison and
    // slip under an upper limit, so it is tried as well.
    for (uint32_t folder : {5u, 6u, 1000u, 0xFFFFFFFFu}) {
        EXPECT_EQ(CC(openFileIn("x", in, folder)), kCantOpen) << folder;
        EXPECT_EQ(CC(openFileOut("x", out, folder)), kCantWrite) << folder;
    }
    // The list mixes climbing names, an absolute path, a drive prefix and a backslash, so a check
    // for "../" at the start would not be enough.
    for (const char* name : {"../x", "/x", "a/../../x", "C:x", "..\\x"}) {
        EXPECT_EQ(CC(openFileIn(name, in, 1)), kCantOpen) << name;
        EXPECT_EQ(CC(openFileOut(name, out, 1)), kCantWrite) << name;
    }
    auto settingsIn = P<KVDFile_OpenSettingsForReadingProc>(s.pkg, ZENTROVA_KVDFILE_OPEN_SETTINGS_FOR_READING);
    auto settingsOut = P<KVDFile_OpenSettingsForWritingProc>(s.pkg, ZENTROVA_KVDFILE_OPEN_SETTINGS_FOR_WRITING);
    auto tree = P<KVDFile_ReadSettingsTreeProc>(s.pkg, ZENTROVA_KVDFILE_READ_SETTINGS_TREE);
    void* t = nullptr;
    // The settings indexes run from 0 to 2, which makes 3 the first one outside.
    for (uint32_t settings : {3u, 4u, 0xFFFFFFFFu}) {
        EXPECT_EQ(CC(settingsIn(package, settings, &in.context, &in.tablePtr)), kCantOpen);
        EXPECT_EQ(CC(settingsOut(package, settings, &out.context, &out.tablePtr, 1, nullptr)), kCantWrite);
        EXPECT_EQ(CC(tree(package, settings, &t)), kCantOpen);
    }
    // A host table announcing more procedures than a stream has, or none at all.
    in.table.count = 10;
    EXPECT_EQ(CC(openFileIn("x", in, 1)), kCantOpen);
    out.table.count = 7;
    EXPECT_EQ(CC(openFileOut("y", out, 1)), kCantWrite);
    EXPECT_FALSE(mem.isFile("bin/y"));
    // Here the host passes no place for a table at all, which has to be refused before it is
    // dereferenced.
    EXPECT_EQ(CC(P<KVDFile_OpenFileForReadingProc>(s.pkg, 13)(package, "x", &in.context, nullptr, 1)), kCantOpen);
    EXPECT_TRUE(mem.changingCalls().empty());
}

// The six words that hand the host a stream, with host tables of every size: a table
// without the close and the read (or write) the host drives the stream by is refused before
// anything is opened, as is one larger than a stream's; every other size works to the end,
// and no stream is left open that the host could not close.
TEST_F(Parts, HostStreamTablesOfEverySize) {
    mem.putFile("bin/in.dat", "input data");
    // The publish settings have to exist because word 18 reads them. The mobile settings are left
    // out, since word 19 creates that file itself.
    mem.putFile("PublishSettings.xml", "<publish/>");
    openOver(1);
    void* item = nullptr;
    // One item handle serves words 14 and 16 through all rounds, so it has to stay usable after
    // its file has been replaced.
    ASSERT_EQ(R(findItem("in.dat", &item, ZENTROVA_FOLDER_BIN)), kOk);
    ASSERT_NE(item, nullptr);
    using InWord = std::function<ZentrovaError*(HostIn&)>;
    using OutWord = std::function<ZentrovaError*(HostOut&, const std::string&)>;
    // Each opener is paired with its word number, which labels the trace and selects the expected
    // content.
    const std::vector<std::pair<int, InWord>> inputs = {
        {13, [&](HostIn& in) { return openFileIn("in.dat", in, ZENTROVA_FOLDER_BIN); }},
        {14, [&](HostIn& in) { return P<KVDFile_OpenItemForReadingProc>(s.pkg, 14)(package, item, &in.context, &in.tablePtr); }},
        {18, [&](HostIn& in) {
             return P<KVDFile_OpenSettingsForReadingProc>(s.pkg, 18)(package, ZENTROVA_SETTINGS_PUBLISH, &in.context,
                                                                    &in.tablePtr);
         }},
    };
    // Only word 15 uses the name it is given; words 16 and 19 write to one fixed entry in every
    // round.
    const std::vector<std::pair<int, OutWord>> outputs = {
        {15, [&](HostOut& out, const std::string& name) { return openFileOut(name.c_str(), out, ZENTROVA_FOLDER_BIN); }},
        {16, [&](HostOut& out, const std::string&) {
             return P<KVDFile_OpenItemForWritingProc>(s.pkg, 16)(package, item, &out.context, &out.tablePtr, 1, nullptr, 0);
         }},
        {19, [&](HostOut& out, const std::string&) {
             return P<KVDFile_OpenSettingsForWritingProc>(s.pkg, 19)(package, ZENTROVA_SETTINGS_MOBILE, &out.context,
                                                                    &out.tablePtr, 1, nullptr);
         }},
    };
    for (const auto& [word, open] : inputs) {
        // The range runs one past the full size, so it covers the tables that are too small, each
        // usable size and the first that is too large.
        for (uint64_t count = 0; count <= ZENTROVA_INPUT_STREAM_PROCS + 1; ++count) {
            SCOPED_TRACE("word " + std::to_string(word) + ", " + std::to_string(count) + " procedures");
            HostIn in;
            in.table.count = count;
            // Two is the smallest usable count: one procedure to close the stream and one to move
            // its data. Counts 0 and 1 are therefore refused, as is the one above the maximum.
            const bool fits = count >= 2 && count <= ZENTROVA_INPUT_STREAM_PROCS;
            EXPECT_EQ(CC(open(in)), fits ? kOk : kCantOpen);
            // A refused table must leave no stream open in the container, since the host received
            // nothing it could close.
            EXPECT_EQ(mem.liveStreams, fits ? 1 : 0);
            if (!fits) {
                EXPECT_EQ(in.context, nullptr);
                continue;
            }
            ASSERT_NE(in.context, nullptr);
            EXPECT_EQ(in.readAll(), word == 18 ? "<publish/>" : "input data");
            EXPECT_EQ(in.close(), 0u);
            EXPECT_EQ(mem.liveStreams, 0);
        }
    }
    for (const auto& [word, open] : outputs) {
        for (uint64_t count = 0; count <= ZENTROVA_OUTPUT_STREAM_PROCS + 1; ++count) {
            SCOPED_TRACE("word " + std::to_string(word) + ", " + std::to_string(count) + " procedures");
            const std::string name = "out" + std::to_string(count) + ".dat";
            // The count is part of the text, so words 16 and 19, which write the same entry each
            // round, cannot pass on what an earlier round left there.
            const std::string data = "written with " + std::to_string(count);
            HostOut out;
            out.table.count = count;
            // Cleared in each round, so the check for a refused table sees only the calls of its
            // own open.
            mem.calls.clear();
            const bool fits = count >= 2 && count <= ZENTROVA_OUTPUT_STREAM_PROCS;
            EXPECT_EQ(CC(open(out, name)), fits ? kOk : kCantWrite);
            EXPECT_EQ(mem.liveStreams, fits ? 1 : 0);
            if (!fits) {
                EXPECT_EQ(out.context, nullptr);
                // The replace flag is set in these calls, so this also shows that the old entry is
                // not removed before the table has been checked.
                EXPECT_TRUE(mem.changingCalls().empty());
                continue;
            }
            EXPECT_TRUE(out.write(data));
            EXPECT_EQ(out.close(), 0u);
            EXPECT_EQ(mem.liveStreams, 0);
            const char* entry = word == 15 ? nullptr : word == 16 ? "bin/in.dat" : "MobileSettings.xml";
            EXPECT_EQ(mem.fileData(entry ? entry : "bin/" + name), data);
        }
    }
}

TEST_F(Parts, SettingsFiles) {
    openOver(1);
    auto settingsIn = P<KVDFile_OpenSettingsForReadingProc>(s.pkg, ZENTROVA_KVDFILE_OPEN_SETTINGS_FOR_READING);
    auto settingsOut = P<KVDFile_OpenSettingsForWritingProc>(s.pkg, ZENTROVA_KVDFILE_OPEN_SETTINGS_FOR_WRITING);
    auto readTree = P<KVDFile_ReadSettingsTreeProc>(s.pkg, ZENTROVA_KVDFILE_READ_SETTINGS_TREE);

    HostIn in;
    // Starts as a non-null value to show that the word itself writes the null: a missing settings
    // file is a success without a stream, so a host has to test the context and not only the
    // record.
    in.context = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(R(settingsIn(package, ZENTROVA_SETTINGS_MOBILE, &in.context, &in.tablePtr)), kOk);
    EXPECT_EQ(in.context, nullptr);  // nothing to hand out
    void* tree = reinterpret_cast<void*>(0x1);
    // The tree word treats the same missing file as an error, yet it also sets its output to null.
    EXPECT_EQ(CC(readTree(package, ZENTROVA_SETTINGS_MOBILE, &tree)), kCantOpen);
    EXPECT_EQ(tree, nullptr);

    // The order has to match the settings indexes, because k both selects the word's file and
    // looks up the expected path.
    const char* names[] = {"META-INF/metadata.xml", "MobileSettings.xml", "PublishSettings.xml"};
    for (uint32_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(names[k]);
        const std::string xml = "<settings n=\"" + std::to_string(k) + "\"><a>1</a><b/></settings>";
        for (int round = 0; round < 2; ++round) {  // the second replaces the first
            HostOut out;
            ASSERT_EQ(R(settingsOut(package, k, &out.context, &out.tablePtr, 1, nullptr)), kOk);
            EXPECT_TRUE(out.write(xml));
            EXPECT_EQ(out.close(), 0u);
        }
        EXPECT_EQ(mem.fileData(names[k]), xml);
        ASSERT_EQ(R(settingsIn(package, k, &in.context, &in.tablePtr)), kOk);
        EXPECT_EQ(in.readAll(), xml);
        in.close();
        ASSERT_EQ(R(readTree(package, k, &tree)), kOk);
        ASSERT_NE(tree, nullptr);
        uint32_t count = 0;
        const uint64_t* treeSuite = host::Library::get().suite(ZENTROVA_SUITE_XML_TREE);
        EXPECT_EQ(host::call<ZentrovaError*>(treeSuite, ZENTROVA_XML_TREE_GET_ELEMENT_COUNT, tree, &count), nullptr);
        // The three elements are settings, a and b; the attribute n and the text "1" do not count.
        EXPECT_EQ(count, 3u);
        // The word takes the address of the handle, not the handle itself.
        EXPECT_EQ(host::call<ZentrovaError*>(s.main, ZENTROVA_MAIN_DESTROY_XML_TREE, &tree), nullptr);
    }
    mem.putFile("PublishSettings.xml", "<a><b></a>");
    tree = nullptr;
    ZentrovaError* e = readTree(package, ZENTROVA_SETTINGS_PUBLISH, &tree);
    // Compared through R, so the severity 3 is checked too. Category 0 with code 7 is the
    // mismatched tag that ReadFailures also gets.
    EXPECT_EQ(R(e), (Rec{0, 7, 3}));
    EXPECT_EQ(tree, nullptr);
}

// ---- Items as streams -------------------------------------------------------------------

TEST_F(Parts, ItemStreams) {
    mem.putFolder("LIBRARY/media/");
    mem.putFile("LIBRARY/media/pic.png", "old");
    openOver();
    auto itemIn = P<KVDFile_OpenItemForReadingProc>(s.pkg, ZENTROVA_KVDFILE_OPEN_ITEM_FOR_READING);
    auto itemOut = P<KVDFile_OpenItemForWritingProc>(s.pkg, ZENTROVA_KVDFILE_OPEN_ITEM_FOR_WRITING);
    void* file = nullptr;
    void* folder = nullptr;
    // Both lookups use the default folder index 0, which is LIBRARY/, so the names are relative to
    // it.
    ASSERT_EQ(R(findItem("media/pic.png", &file)), kOk);
    ASSERT_EQ(R(findItem("media", &folder)), kOk);
    ASSERT_NE(file, nullptr);
    ASSERT_NE(folder, nullptr);

    HostOut out;
    const uint32_t time = host::ToDosTime(1600000000);
    ASSERT_EQ(R(itemOut(package, file, &out.context, &out.tablePtr, 1, &time, 0)), kOk);
    EXPECT_TRUE(out.write("new data"));
    out.close();
    HostIn in;
    ASSERT_EQ(R(itemIn(package, file, &in.context, &in.tablePtr)), kOk);
    EXPECT_EQ(in.readAll(), "new data");
    in.close();
    EXPECT_EQ(mem.items["LIBRARY/media/pic.png"].time, time);
    // Asked through the handle found before the write: "new data" has 8 bytes and "old" had 3, so
    // the item must report the current entry.
    EXPECT_EQ(Ops(file).getSize(file), 8u);

    mem.calls.clear();
    // Reading a folder item answers the same record as writing one, {2, 10}, while a null item
    // given to the reading word answers {3, 9}.
    EXPECT_EQ(CC(itemIn(package, folder, &in.context, &in.tablePtr)), kCantWrite);
    EXPECT_EQ(CC(itemOut(package, folder, &out.context, &out.tablePtr, 1, nullptr, 0)), kCantWrite);
    EXPECT_TRUE(mem.changingCalls().empty());
    EXPECT_EQ(CC(itemIn(package, nullptr, &in.context, &in.tablePtr)), kCantOpen);
    EXPECT_EQ(CC(itemOut(package, nullptr, &out.context, &out.tablePtr, 1, nullptr, 0)), kCantWrite);
}

// Every word refuses a null package with a record instead of touching it.
TEST_F(Parts, NullPackageHandle) {
    // Slot 0 of a suite holds its number of words, so word n sits at index n, which is how P looks
    // it up.
    EXPECT_EQ(s.pkg[0], uint64_t(ZENTROVA_PACKAGE_SUITE_WORDS));
    EXPECT_EQ(s.writer[0], uint64_t(ZENTROVA_DOCUMENT_WRITER_SUITE_WORDS));
    EXPECT_EQ(host::Library::get().suite(ZENTROVA_SUITE_PACKAGE), s.pkg);  // refilled in place
    // Word 2: an object of no container, ended by word 1.
    void* made = nullptr;
    ASSERT_EQ(R(P<KVDFile_CreateProc>(s.pkg, ZENTROVA_KVDFILE_CREATE)(nullptr, &made)), kOk);
    ASSERT_NE(made, nullptr);
    void* item = nullptr;
    EXPECT_EQ(CC(P<KVDFile_FindItemProc>(s.pkg, 12)(made, "a", &item, 0)), kCantOpen);
    // The object was made by word 2 directly and is not the fixture's package, so TearDown would
    // not end it.
    EXPECT_EQ(R(P<KVDFile_DestroyProc>(s.pkg, 1)(made)), kOk);
    EXPECT_NE(P<KVDFile_CreateProc>(s.pkg, ZENTROVA_KVDFILE_CREATE)(nullptr, nullptr), nullptr);

    host::KVDRecorder rec;
    EXPECT_NE(P<KVDFile_ReadDocumentProc>(s.pkg, 3)(nullptr, rec.table(), nullptr, rec.context()), nullptr);
    void* w = nullptr;
    EXPECT_NE(P<KVDFile_OpenDocumentWriterProc>(s.pkg, 4)(nullptr, nullptr, 1, 1, &w), nullptr);
    EXPECT_NE(P<KVDFile_RenameFileProc>(s.pkg, 6)(nullptr, "a", "b"), nullptr);
    // Words 1 and 17 are the exceptions: with a null package they return no record, which the host
    // sees as success.
    EXPECT_EQ(P<KVDFile_DestroyProc>(s.pkg, 1)(nullptr), nullptr);
    EXPECT_EQ(reinterpret_cast<ZentrovaError* (*)(void*, int, int)>(s.pkg[17])(nullptr, 1, 2), nullptr);
    EXPECT_TRUE(rec.calls.empty());
}

}  // namespace
