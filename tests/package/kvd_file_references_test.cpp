// Reference checks (words 20, 21) over packages in memory, and the name words: folder
// paths (22), hrefs (24) and script identifiers (25).
#include <gtest/gtest.h>

#include "core/namespaces.h"
#include "tests/package/alloc_fault.h"
#include "tests/package/kvd_file_kit.h"

namespace {

using namespace kvdt;
using Calls = std::vector<std::string>;

// The two words report the same refusal with different second numbers, 10 for word 20 and 11 for
// word 21, so a test can tell which of them gave up.
const Rec kCheckFailed{3, 10, 0};
const Rec kLibraryFailed{3, 11, 0};

// The host's callbacks: each call as "found|missing|external index line:column text".
struct Callbacks {
    // Grows over successive checks with the same object; a test clears it before it compares the
    // calls of the next check alone.
    Calls calls;
    // The first member is the count of callbacks that follow, in the fixed order found, missing,
    // external. The table carries no pointer to this object; that goes to the library separately,
    // as the context argument.
    KVDFileCallbackProcs table{3, &Found, &Missing, &External};

    // Static, because the table holds plain function pointers: c brings back the Callbacks object
    // whose address check() or checkLibrary() passed. The text is copied into a std::string, so a
    // record does not depend on how long the library keeps its buffer. text must not be null.
    static uint32_t Record(void* c, const char* kind, uint32_t index, int64_t line, int64_t column, const char* text) {
        static_cast<Callbacks*>(c)->calls.push_back(std::string(kind) + " " + std::to_string(index) + " " +
                                                    std::to_string(line) + ":" + std::to_string(column) + " " + text);
        return 7;  // a status the library does not look at
    }
    static uint32_t Found(void* c, uint32_t i, int64_t l, int64_t k, const char* t) {
        return Record(c, "found", i, l, k, t);
    }
    static uint32_t Missing(void* c, uint32_t i, int64_t l, int64_t k, const char* t) {
        return Record(c, "missing", i, l, k, t);
    }
    static uint32_t External(void* c, uint32_t i, int64_t l, int64_t k, const char* t) {
        return Record(c, "external", i, l, k, t);
    }
};

std::string Doc(const std::string& body, const std::string& rootAttributes = "") {
    return "<DOMDocument xmlns=\"" + std::string(zent::kKVDNamespace) + "\"" + rootAttributes + ">\n" + body +
           "</DOMDocument>\n";
}

class References : public PackageTest {
protected:
    // A null name scans DOMDocument.xml; any other name is looked up inside LIBRARY/. A null table
    // is replaced by the three callbacks of cb, so a test that wants the library to see a null
    // table has to call the word directly.
    ZentrovaError* check(Callbacks& cb, const char* name = nullptr, const KVDFileCallbackProcs* table = nullptr) {
        return P<KVDFile_CheckReferencesProc>(s.pkg, ZENTROVA_KVDFILE_CHECK_REFERENCES)(package, &cb, name,
                                                                                       table ? table : &cb.table);
    }
    ZentrovaError* checkLibrary(Callbacks& cb, const char* name = nullptr,
                                const KVDFileCallbackProcs* table = nullptr) {
        return P<KVDFile_CheckLibraryReferencesProc>(s.pkg, ZENTROVA_KVDFILE_CHECK_LIBRARY_REFERENCES)(
            package, &cb, name, table ? table : &cb.table);
    }
    // The result points to text the library owns. It is null when the package or name is null or
    // the folder number is above 4.
    const char* folderPath(const char* name, uint32_t folder) {
        return P<KVDFile_MakeFolderPathProc>(s.pkg, ZENTROVA_KVDFILE_MAKE_FOLDER_PATH)(package, name, folder);
    }
    const char* href(const char* text) {
        return P<KVDFile_PercentEncodeHrefProc>(s.pkg, ZENTROVA_KVDFILE_PERCENT_ENCODE_HREF)(package, text);
    }
    const char* identifier(const char* name) {
        return P<KVDFile_MakeScriptIdentifierProc>(s.pkg, ZENTROVA_KVDFILE_MAKE_SCRIPT_IDENTIFIER)(package, name);
    }
    // Makes null results comparable: building a std::string from a null pointer is undefined, and
    // comparing two const char* with EXPECT_EQ would compare addresses instead of text.
    static std::string Text(const char* t) { return t ? t : "(null)"; }
};

const char* const kMedia =
    "  <media>\n"
    "    <DOMBitmapItem name=\"a\" href=\"LIBRARY/a.png\"/>\n"
    "    <DOMSoundItem href=\"bin/x.dat\"/>\n"
    "    <DOMVideoItem href=\"http://example.com/v.flv\"/>\n"
    "  </media>\n";

TEST_F(References, FoundMissingAndExternalWithTheirPlaces) {
    // The bitmap is stored and the sound is not, so the same kind of package path gives one found
    // and one missing. The numbers 1, 2 and 4 name the expression that matched, not the position
    // of the call.
    mem.putFile("DOMDocument.xml", Doc(kMedia));
    mem.putFile("LIBRARY/a.png", "png");
    openOver();
    Callbacks cb;
    EXPECT_EQ(R(check(cb)), kOk);
    EXPECT_EQ(cb.calls, (Calls{"found 1 3:4 LIBRARY/a.png", "missing 2 4:4 bin/x.dat",
                               "external 4 5:4 http://example.com/v.flv"}));
}

TEST_F(References, WhatCountsAsAPackageFile) {
    // Each value pairs with the entry at the same position in the expected kinds below, so a value
    // added here needs its kind added there. Only text after a leading LIBRARY/ or bin/ can be
    // found or missing; the bare prefix, other names and paths that climb out with either
    // separator are external.
    const char* values[] = {
        "LIBRARY/",                    // the folder text alone
        "LIBRARY/sub",                 // a folder
        "LIBRARY/a%20b.png",           // looked up as written
        "LIBRARY/a b.png",             // not decoded either way
        "bin/",                        //
        "bin/b.dat",                   //
        "a.png",                       // a relative name
        "LIBRARYa.png",                //
        "/LIBRARY/a.png",              // leading separator
        "LIBRARY/../DOMDocument.xml",  // climbs out of the folder
        "LIBRARY/sub/..\\..\\DOMDocument.xml",
        "bin/../../etc/passwd",
        "C:/LIBRARY/a.png",
    };
    std::string body;
    for (const char* v : values) body += std::string("<Include href=\"") + v + "\"/>\n";
    mem.putFile("DOMDocument.xml", Doc(body));
    // The folder really exists, which shows that LIBRARY/sub is missing because a folder does not
    // count as a file, not because nothing has that name.
    mem.putFolder("LIBRARY/sub/");
    mem.putFile("LIBRARY/sub/x.png", "x");
    mem.putFile("LIBRARY/a%20b.png", "x");
    mem.putFile("bin/b.dat", "x");
    openOver();
    Callbacks cb;
    ASSERT_EQ(R(check(cb)), kOk);
    Calls kinds;
    // Keeps the text before the first space, since only the kind matters here: "missing 5 3:0
    // LIBRARY/sub" becomes "missing".
    for (const std::string& c : cb.calls) kinds.push_back(c.substr(0, c.find(' ')));
    EXPECT_EQ(kinds, (Calls{"external", "missing", "found", "missing", "external", "found", "external", "external",
                            "external", "external", "external", "external", "external"}));
}

// Which elements give records, and in which order: every expression an element matches,
// in the order of the expression table.
TEST_F(References, TheExpressionsOfTheScan) {
    // The numbers beside the elements are document lines, one more than the line of the body. None
    // of the hrefs begins with LIBRARY/ or bin/, so a match shows up as external and no files are
    // needed. The elements that must stay silent are the href-less bitmap, the foreign namespace,
    // the stray CustomIcon, the Bitmap after </bitmap>, and the hrefs in the comment, the
    // processing instruction and the text.
    const std::string body =
        "<DOMBitmapItem/>\n"                                              // 2: no href, no record
        "<x:DOMBitmapItem xmlns:x=\"urn:other\" href=\"LIBRARY/o\"/>\n"  // 3: another namespace
        "<DOMCompiledClipItem swfScmHRef=\"s\" customUIScmHRef=\"u\" livePreviewScmHRef=\"p\">\n"  // 4
        "  <customIcon><CustomIcon href=\"i\"/></customIcon>\n"                                   // 5
        "  <Swc href=\"w\"/>\n"                                                                   // 6
        "</DOMCompiledClipItem>\n"
        "<CustomIcon href=\"stray\"/>\n"                                                          // 8
        "<DOMBitmapItem href=\"b1\"><bitmap><Bitmap href=\"b2\"/></bitmap><Bitmap href=\"no\"/></DOMBitmapItem>\n"
        "<DOMSoundItem soundDataHRef=\"sd\" deviceSoundHRef=\"ds\"/>\n"                          // 10
        "<DOMVideoItem videoDataHRef=\"vd\"><VideoDataHRefs href=\"vh\"/></DOMVideoItem>\n"       // 11
        "<PrinterSettings modeData=\"md\" namesData=\"nd\"/>\n"                                  // 12
        "<swcCache><Swc href=\"sc\"/></swcCache>\n"                                              // 13
        "<DOMComponentItem livePreview11ScmHRef=\"c11\"/>\n"                                     // 14
        "<DOMVideoDeprecatedItem href=\"vdep\"/><!-- <Include href=\"c\"/> --><?p href=\"pi\"?>\n"  // 15
        "<DOMSymbolItem><Include href=\"deep\"/></DOMSymbolItem>text href=\"t\"\n";             // 16
    mem.putFile("DOMDocument.xml", Doc(body, " postProcessorHRef=\"pp\""));
    openOver();
    Callbacks cb;
    ASSERT_EQ(R(check(cb)), kOk);
    EXPECT_EQ(cb.calls, (Calls{
                            "external 17 1:0 pp",
                            "external 6 4:0 s",
                            "external 7 4:0 p",
                            "external 9 4:0 u",
                            "external 10 5:14 i",
                            "external 11 6:2 w",
                            "external 1 9:0 b1",
                            "external 19 9:33 b2",
                            "external 20 10:0 sd",
                            "external 21 10:0 ds",
                            "external 22 11:0 vd",
                            "external 23 11:33 vh",
                            "external 24 12:0 md",
                            "external 25 12:0 nd",
                            "external 18 13:10 sc",
                            "external 14 14:0 c11",
                            "external 3 15:0 vdep",
                            "external 5 16:15 deep",
                        }));
}

// Items nested thousands of levels deep, each with its custom icon and the next item inside:
// every level gives its records, in document order, and a custom icon counts only inside
// its own item's customIcon (the child step of each open item waits at its own level).
TEST_F(References, DeeplyNestedItems) {
    // The library check below expects LIBRARY/c19999.swf as a literal, so a change of this number
    // needs a change there too.
    const int levels = 20000;
    std::string body;
    Calls expected;
    for (int i = 0; i < levels; ++i) {
        const std::string k = std::to_string(i), line = std::to_string(i + 2);
        // The length of this text is also the column of the CustomIcon that follows it. For level
        // 0 it has 61 characters, so that icon is expected as "found 10 2:61 LIBRARY/i0.png".
        const std::string item = "<DOMCompiledClipItem swfScmHRef=\"LIBRARY/c" + k + ".swf\"><customIcon>";
        // The item is left open so that the next one nests inside it. The second CustomIcon stands
        // outside customIcon and must give nothing; a record with the text "no" would break the
        // comparison.
        body += item + "<CustomIcon href=\"LIBRARY/i" + k + ".png\"/></customIcon><CustomIcon href=\"no\"/>\n";
        // Only two references have a file behind them, the clip of the innermost level and the
        // icon of the outermost, so a lookup is proved at both ends of the nesting.
        expected.push_back((i == levels - 1 ? "found 6 " : "missing 6 ") + line + ":0 LIBRARY/c" + k + ".swf");
        expected.push_back((i == 0 ? "found 10 " : "missing 10 ") + line + ":" + std::to_string(item.size()) +
                           " LIBRARY/i" + k + ".png");
    }
    // The end tags come only after every item has been opened, which is what makes the depth reach
    // the full number of levels.
    for (int i = 0; i < levels; ++i) body += "</DOMCompiledClipItem>";
    mem.putFile("DOMDocument.xml", Doc(body + "\n"));
    mem.putFile("LIBRARY/i0.png", "png");
    mem.putFile("LIBRARY/c" + std::to_string(levels - 1) + ".swf", "swf");
    openOver();
    Callbacks cb;
    ASSERT_EQ(R(check(cb)), kOk);
    EXPECT_EQ(cb.calls, expected);
    Callbacks library;
    ASSERT_EQ(R(checkLibrary(library)), kOk);
    // The library check reports 1 for a found file whichever expression matched, so the leading
    // "found 10 " is cut off and only place and text are reused. The clip is expected before the
    // icon, although the icon was both stored and referenced first.
    const std::string icon = expected[1].substr(std::string("found 10 ").size());  // "2:column LIBRARY/i0.png"
    EXPECT_EQ(library.calls, (Calls{"found 1 " + std::to_string(levels + 1) + ":0 LIBRARY/c19999.swf",
                                    "found 1 " + icon}));
}

TEST_F(References, LibraryFilesThatNoReferenceNames) {
    // This check goes from stored files to references. A file that is named somewhere is found
    // with the place of that reference; one that is not has no place and gets 0 0:0. The folder
    // sub gives no call of its own but the file in it does, and bin/x.dat is left out although it
    // is referenced.
    mem.putFile("DOMDocument.xml", Doc(kMedia));
    mem.putFile("LIBRARY/a.png", "png");
    mem.putFile("LIBRARY/b.png", "png");
    mem.putFolder("LIBRARY/sub/");
    mem.putFile("LIBRARY/sub/c.xml", "<c/>");
    mem.putFile("bin/x.dat", "x");
    openOver();
    Callbacks cb;
    EXPECT_EQ(R(checkLibrary(cb)), kOk);
    EXPECT_EQ(cb.calls, (Calls{"found 1 3:4 LIBRARY/a.png", "missing 0 0:0 LIBRARY/b.png",
                               "missing 0 0:0 LIBRARY/sub/c.xml"}));
}

TEST_F(References, NamedPartsAndAnEmptyLibrary) {
    mem.putFile("DOMDocument.xml", Doc(""));
    mem.putFile("LIBRARY/Symbol 1.xml", "<DOMSymbolItem xmlns=\"" + std::string(zent::kKVDNamespace) +
                                            "\"><Include href=\"LIBRARY/Symbol 1.xml\"/></DOMSymbolItem>");
    openOver();
    Callbacks cb;
    EXPECT_EQ(R(check(cb, "Symbol 1.xml")), kOk);
    EXPECT_EQ(cb.calls, (Calls{"found 5 1:53 LIBRARY/Symbol 1.xml"}));
    cb.calls.clear();
    // With a name, the references come from that part alone; DOMDocument.xml has none here that
    // could account for the found file.
    EXPECT_EQ(R(checkLibrary(cb, "Symbol 1.xml")), kOk);
    EXPECT_EQ(cb.calls, (Calls{"found 1 1:53 LIBRARY/Symbol 1.xml"}));
}

TEST_F(References, AnEmptyLibraryCallsNothing) {
    // The document names LIBRARY/a.png, which is not stored. That is a matter for check(); with no
    // file under LIBRARY/ this check has nothing to report.
    mem.putFile("DOMDocument.xml", Doc(kMedia));
    mem.putFile("bin/x.dat", "x");
    openOver();
    Callbacks cb;
    EXPECT_EQ(R(checkLibrary(cb)), kOk);
    EXPECT_TRUE(cb.calls.empty());
}

TEST_F(References, PartsThatCannotBeScanned) {
    // The end tag does not match the open element, so the XML is not well formed and the parser's
    // own error must come through both words, without a single callback.
    mem.putFile("DOMDocument.xml", "<DOMDocument><unclosed></DOMDocument>");
    mem.putFile("LIBRARY/a.png", "png");
    openOver();
    Callbacks cb;
    const ZentrovaError* e = check(cb);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->category, 0u);  // the parser's code, with its place
    EXPECT_EQ(e->line, 1);
    EXPECT_EQ(CC(checkLibrary(cb)).category, 0u);
    EXPECT_EQ(CC(check(cb, "none.xml")), (Rec{3, 9, 0}));
    EXPECT_EQ(CC(checkLibrary(cb, "none.xml")), (Rec{3, 9, 0}));
    EXPECT_EQ(CC(check(cb, "../DOMDocument.xml")), (Rec{3, 9, 0}));  // never read outside the folder
    EXPECT_TRUE(cb.calls.empty());
    // The word is called directly because check() passes the fixture's package; a null package has
    // an error of its own, apart from the failures above.
    EXPECT_EQ(R(P<KVDFile_CheckReferencesProc>(s.pkg, 20)(nullptr, &cb, nullptr, &cb.table)), (Rec{4, 4, 3}));
}

// The table's count is honoured: words past it are not called, a count the library does
// not know is refused before anything is read.
TEST_F(References, TheCallbackTableCount) {
    mem.putFile("DOMDocument.xml", Doc(kMedia));
    mem.putFile("LIBRARY/a.png", "png");
    mem.putFile("LIBRARY/b.png", "png");
    openOver();
    Callbacks cb;
    // A copy keeps the callbacks and changes only the count. With 1, the missing and external
    // references are passed over and the check still succeeds.
    KVDFileCallbackProcs one = cb.table;
    one.count = 1;
    EXPECT_EQ(R(check(cb, nullptr, &one)), kOk);
    EXPECT_EQ(cb.calls, (Calls{"found 1 3:4 LIBRARY/a.png"}));
    cb.calls.clear();
    // The calls are not cleared after the two runs with this table, so the single record expected
    // further down also proves that they called nothing.
    KVDFileCallbackProcs none = cb.table;
    none.count = 0;
    EXPECT_EQ(R(check(cb, nullptr, &none)), kOk);
    EXPECT_EQ(R(checkLibrary(cb, nullptr, &none)), kOk);
    // A null entry within the count is allowed: that kind of reference is skipped, and the check
    // goes on to the next.
    KVDFileCallbackProcs gaps{3, nullptr, &Callbacks::Missing, nullptr};
    EXPECT_EQ(R(check(cb, nullptr, &gaps)), kOk);
    EXPECT_EQ(cb.calls, (Calls{"missing 2 4:4 bin/x.dat"}));
    cb.calls.clear();
    KVDFileCallbackProcs four = cb.table;
    four.count = 4;
    EXPECT_EQ(CC(check(cb, nullptr, &four)), kCheckFailed);
    EXPECT_EQ(CC(checkLibrary(cb, nullptr, &four)), kLibraryFailed);
    // check() and checkLibrary() would replace a null table with their own, so both words are
    // called directly. The refusal is the same as for a count of 4.
    EXPECT_EQ(CC(P<KVDFile_CheckReferencesProc>(s.pkg, 20)(package, &cb, nullptr, nullptr)), kCheckFailed);
    EXPECT_EQ(CC(P<KVDFile_CheckLibraryReferencesProc>(s.pkg, 21)(package, &cb, nullptr, nullptr)), kLibraryFailed);
    EXPECT_TRUE(cb.calls.empty());
}

TEST_F(References, ACallbackThatThrowsEndsTheCheck) {
    mem.putFile("DOMDocument.xml", Doc(kMedia));
    mem.putFile("LIBRARY/b.png", "png");
    openOver();
    // The lambdas capture nothing, so they convert to plain function pointers; the return type is
    // spelled out because a body that only throws would deduce void. An int is thrown, which a
    // handler for std::exception would not catch.
    KVDFileCallbackProcs throwing{3, [](void*, uint32_t, int64_t, int64_t, const char*) -> uint32_t { throw 1; },
                                  [](void*, uint32_t, int64_t, int64_t, const char*) -> uint32_t { throw 1; },
                                  [](void*, uint32_t, int64_t, int64_t, const char*) -> uint32_t { throw 1; }};
    Callbacks cb;
    // Both checks meet the missing callback first: a.png is referenced but not stored, and b.png
    // is stored but not referenced. The exception must come back as an error and not pass through
    // the call.
    EXPECT_EQ(CC(check(cb, nullptr, &throwing)), kCheckFailed);
    EXPECT_EQ(CC(checkLibrary(cb, nullptr, &throwing)), kLibraryFailed);
}

// An allocation that fails anywhere in a check gives an error; a check that succeeds has
// made every call it makes without faults. Without that, a scan cut short would pass as
// complete and library files that a later reference names would be called unreferenced.
TEST_F(References, AFailureAnywhereIsNeverAPartialSuccess) {
    std::string body = kMedia;
    // Enough references to give the check 43 calls. Every third file is stored, f0 to f39, which
    // makes 14, so the scan has both found and missing results and the library check has 15 files,
    // all referenced.
    for (int i = 0; i < 40; ++i) body += "<Include href=\"LIBRARY/f" + std::to_string(i) + ".xml\"/>\n";
    mem.putFile("DOMDocument.xml", Doc(body));
    mem.putFile("LIBRARY/a.png", "png");
    for (int i = 0; i < 40; i += 3) mem.putFile("LIBRARY/f" + std::to_string(i) + ".xml", "<f/>");
    openOver();
    // The library prints a message when it catches a failure; the sweep provokes many of them, and
    // the text is searched at the end.
    testing::internal::CaptureStdout();
    for (bool library : {false, true}) {
        Callbacks clean;
        // The run without faults sets the list of calls that any later success has to match.
        ASSERT_EQ(R(library ? checkLibrary(clean) : check(clean)), kOk);
        const int64_t faulted = allocfault::Sweep([&](int64_t k) {
            Callbacks cb;
            // Room for more than the 43 calls is made before the fault is armed, so the vector
            // does not have to grow while a fault is waiting.
            cb.calls.reserve(100);
            allocfault::Arm(k);
            const Rec r = CC(library ? checkLibrary(cb) : check(cb));
            // Disarmed before any expectation runs, so that the comparisons and messages of the
            // test cannot be hit by the fault themselves.
            const bool fired = allocfault::Disarm();
            if (r == kOk) {
                EXPECT_EQ(cb.calls, clean.calls) << "fault " << k;
            } else {
                // An error is accepted only if the fault really went off; otherwise the check
                // failed for some other reason.
                EXPECT_TRUE(fired) << k;
            }
            return fired;
        });
        // Without a lower limit, a sweep whose faults never reached the library would pass with
        // nothing tested.
        EXPECT_GT(faulted, 100) << "the faults reached the library";
    }
    // What could not be kept was said on standard output.
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("\nEXCEPTION: from BasicHREFFilter::startElement.\n"), std::string::npos);
    EXPECT_NE(said.find("\nEXCEPTION: from KVDFilter_StartElementHandler.\n"), std::string::npos);
}

// ---- Names ------------------------------------------------------------------------------

TEST_F(References, FolderPaths) {
    openOver();
    EXPECT_EQ(Text(folderPath("a.dat", 1)), "bin/a.dat");
    // The pointer is kept, not copied, and read again after an href and an identifier were made:
    // those words must not write into the buffer of this one. Nothing is claimed about it after
    // the next folderPath() call.
    const char* first = folderPath("x", 0);
    EXPECT_EQ(Text(first), "LIBRARY/x");
    EXPECT_EQ(Text(href("keep me")), "keep%20me");
    EXPECT_EQ(Text(identifier("keep me")), "keep_me");
    EXPECT_EQ(Text(first), "LIBRARY/x");  // other words leave the buffer alone
    // An empty name is accepted and gives the folder with its separator, unlike an href or
    // identifier, where empty text gives null.
    EXPECT_EQ(Text(folderPath("", 4)), "publishtemplates/");
    EXPECT_EQ(Text(folderPath("s", 3)), "scripts/s");
    EXPECT_EQ(Text(folderPath("r", 2)), "reserved/r");
    // Folder numbers run from 0 to 4; 5 is the first one past the end.
    EXPECT_EQ(folderPath("x", 5), nullptr);
    EXPECT_EQ(folderPath(nullptr, 0), nullptr);
    EXPECT_EQ(P<KVDFile_MakeFolderPathProc>(s.pkg, 22)(nullptr, "x", 0), nullptr);
}

TEST_F(References, HrefsAreEncodedAndUnique) {
    openOver();
    // The order of the rows matters, because each result is taken from then on. A repeat gets a
    // number after its encoded text, counted from the original: Layer%201, then Layer%2011, then
    // Layer%2012. Bitmap11 is already taken by the second Bitmap1, so asking for it gives
    // Bitmap111. A slash becomes "-" instead of an escape, and a percent sign stays as it is, so
    // the encoding cannot be reversed.
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"Layer 1", "Layer%201"},
        {"Layer 1", "Layer%2011"},
        {"Layer 1", "Layer%2012"},
        {"a/b:c", "a-b%3Ac"},
        {"Bitmap1", "Bitmap1"},
        {"Bitmap1", "Bitmap11"},
        {"Bitmap11", "Bitmap111"},
        {"\t\n\v\r \"&/:<>", "%09%0A%0B%0D%20%22%26-%3A%3C%3E"},
        {"50%\x01~", "50%\x01~"},
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", "\xC3\xA9t\xC3\xA9%20\xE2\x82\xAC"},
        {"_x", "_x"},
        {"", nullptr},
        {nullptr, nullptr},
        {"emoji \xF0\x9F\x98\x80", nullptr},  // above U+FFFF
        {"bad \xC3", nullptr},                // cut off
        {"bad \xC3(", nullptr},               // no continuation byte
        {"bad \xE2\x82 x", nullptr},
        {"bad \xC0\x80", nullptr},
        {"bad \xF8\x88\x80\x80\x80", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(href(c.text)), Text(c.result)) << Text(c.text);
    }
    // The names handed out stay taken for the package's lifetime, also across other words.
    EXPECT_EQ(Text(href("a/b:c")), "a-b%3Ac1");
    EXPECT_EQ(P<KVDFile_PercentEncodeHrefProc>(s.pkg, 24)(nullptr, "x"), nullptr);
}

TEST_F(References, ScriptIdentifiers) {
    openOver();
    // Nothing is remembered between rows: several inputs give "_" and none is numbered. A
    // character that may not stand in its place is replaced, so the 2 of "2nd frame" becomes "_".
    // Reserved names match in any case and get a trailing "_". In "a\xC3(" the broken lead byte
    // and the bracket give one "_" each. The literals before "b" are split because a hex escape
    // would otherwise take in the b as another digit.
    const struct {
        const char* name;
        const char* result;
    } cases[] = {
        {"2nd frame", "_nd_frame"},
        {"class", "class_"},
        {"Class", "Class_"},
        {"CLASS", "CLASS_"},
        {"gotoAndPlay", "gotoAndPlay_"},
        {"for each", "for_each"},
        {"and", "and_"},
        {"trace", "trace_"},
        {"$x", "$x"},
        {"_", "_"},
        {"a-b.c", "a_b_c"},
        {"x1", "x1"},
        // Keyword or function name, checked only for names of single-byte characters.
        {"cl\xC3\xA4ss", "cl\xC3\xA4ss"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        // The classes of the script language: U+1885 starts a name, U+1369 may only
        // follow, U+0220 (assigned later) is in neither; U+30FB and U+FF65 connect.
        {"\xE1\xA2\x85", "\xE1\xA2\x85"},
        {"\xE1\x8D\xA9", "_"},
        {"a\xE1\x8D\xA9", "a\xE1\x8D\xA9"},
        {"\xC8\xA0", "_"},
        {"a\xC8\xA0", "a_"},
        {"a\xE3\x83\xBB" "b", "a\xE3\x83\xBB" "b"},
        {"a\xEF\xBD\xA5", "a\xEF\xBD\xA5"},
        {"a\xE2\x80\x8C", "a_"},
        {"a\xE2\x81\xB1", "a_"},
        {"a\xEF\xA8\xB0", "a_"},
        {"a\xF0\x9F\x98\x80z", "a_z"},  // four bytes, one "_"
        // A broken character is one "_", whatever it spans.
        {"a\xE2\x82", "a_"},
        {"a\xE2\x82z", "a_z"},
        {"a\xC3(", "a__"},
        {"a\xC0\x80", "a__"},
        {"a\xAA", "a_"},  // a continuation byte standing alone
        {"", nullptr},
        {nullptr, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(identifier(c.name)), Text(c.result)) << Text(c.name);
    }
    EXPECT_EQ(P<KVDFile_MakeScriptIdentifierProc>(s.pkg, 25)(nullptr, "x"), nullptr);
}

}  // namespace
