// Copies keep what the reader accepted, and every output stays XML, as a host meets it: each
// case a small package of its own copied by the example host kvdcopy (and the copy copied
// again), or, for what no document can hold, a small host writing a package's part through
// the document or the JSX writer. xmllint accepts every part written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "core/ops/jsx_ops.h"
#include "core/ops/kvd_ops.h"
#include "core/priv_attrs.h"
#include "tests/host/test_files.h"
#include "tests/package/kvd_file_kit.h"
#include "tests/writer/writer_kit.h"

namespace {

using namespace kvdt;
namespace fs = std::filesystem;

const std::string kBuild = ZENTROVA_BINARY_DIR;
const std::string kCopier = kBuild + "/examples/kvdcopy";
const std::string kNs = "http://ns.tarvo.com/kvd/2008/";

// The messages kvdcopy prints for the reports the cases give.
const char* const kEmptyName = "warning: Invalid attribute value (category 3, code 18)";
const char* const kEmptyNameWritten = "warning: Invalid attribute value (category 2, code 7)";
const char* const kNewer = "warning: element or attribute newer than the document version (category 2, code 5)";

std::string Document(const std::string& version, const std::string& body) {
    return "<DOMDocument xmlns=\"" + kNs + "\" kvdVersion=\"" + version + "\">" + body + "</DOMDocument>";
}
// A timeline (its attributes given) whose one frame holds the elements.
std::string Frame(const std::string& elements, const std::string& timeline = " name=\"T\"") {
    return "<timelines><DOMTimeline" + timeline + "><layers><DOMLayer name=\"L\"><frames><DOMFrame index=\"0\">"
           "<elements>" + elements + "</elements></DOMFrame></frames></DOMLayer></layers></DOMTimeline></timelines>";
}
std::string Strokes(const std::string& styles) {
    return "<DOMShape><strokes>" + styles + "</strokes><edges><Edge strokeStyle=\"1\" edges=\"!0 0|200 0\"/></edges>"
           "</DOMShape>";
}
const std::string kMarkers =
    "<WidthMarker position=\"0\" left=\"1\" right=\"1\"/><WidthMarker position=\"1\" left=\"0.5\" right=\"0.5\"/>";

// One package copied by kvdcopy: its DOMDocument.xml, what the copy's document must hold,
// the messages the copy prints, and what the copy is: whole (it reads with the original's
// calls and copies again to the same bytes), refused (exit 1, no target), or written with a
// value left out.
enum class Outcome { whole, refused, leftOut };
struct CopyCase {
    const char* what;
    std::string document;
    std::vector<std::string> kept;
    std::vector<const char*> messages;
    Outcome outcome = Outcome::whole;
};

const std::vector<CopyCase>& CopyCases() {
    static const std::vector<CopyCase> cases = {
        // 1: an empty required name is passed on and written as "", with both warnings; the
        // element keeps what it holds.
        {"a timeline with an empty name",
         Document("2.2", Frame("<DOMShape/>", " name=\"\"")),
         {"<DOMTimeline name=\"\">", "<DOMLayer name=\"L\"", "<DOMFrame index=\"0\">", "<DOMShape/>"},
         {kEmptyName, kEmptyNameWritten}},
        {"instances with an empty library item name",
         Document("2.2", Frame("<DOMSymbolInstance libraryItemName=\"\"><matrix><Matrix tx=\"4\"/></matrix>"
                               "</DOMSymbolInstance><DOMBitmapInstance libraryItemName=\"\" name=\"b\"/>")),
         {"<DOMSymbolInstance libraryItemName=\"\">", "<Matrix tx=\"4\"/>",
          "<DOMBitmapInstance name=\"b\" libraryItemName=\"\"/>"},
         {kEmptyName, kEmptyNameWritten}},
        {"a font item with an empty name",
         Document("2.2", "<fonts><DOMFontItem name=\"\" font=\"Serif\" id=\"1\"/></fonts>"),
         {"<DOMFontItem name=\"\" font=\"Serif\" id=\"1\"/>"},
         {kEmptyName, kEmptyNameWritten}},
        // 2: elements and attributes newer than the document are written as given, each
        // element saying so once.
        {"elements of version 2.1 in a 2.0 document",
         Document("2.0", Frame("<DOMThreeDObject/><DOMGradientMesh/><DOMSoundInstance libraryItemName=\"s\"/>"
                               "<DOMFontInstance libraryItemName=\"f\"/><DOMSymbolInstance libraryItemName=\"m\">"
                               "<MatteColor color=\"#112233\"/></DOMSymbolInstance>")),
         {"<DOMThreeDObject/>", "<DOMGradientMesh/>", "<DOMSoundInstance libraryItemName=\"s\"/>",
          "<DOMFontInstance libraryItemName=\"f\"/>", "<MatteColor color=\"#112233\"/>"},
         {kNewer}},
        {"width elements of version 2.2 in a 2.0 and a 2.1 document",
         Document("2.1", Frame(Strokes("<StrokeStyle index=\"1\"><SolidStroke weight=\"4\"><fill><SolidColor/></fill>"
                                       "<ConstantWidth left=\"0.5\" right=\"0.25\"/></SolidStroke></StrokeStyle>"
                                       "<StrokeStyle index=\"2\"><SolidStroke><VariablePointWidth>" +
                                       kMarkers + "</VariablePointWidth></SolidStroke></StrokeStyle>"))),
         {"<ConstantWidth left=\"0.5\" right=\"0.25\"/>", "<VariablePointWidth>",
          "<WidthMarker position=\"1\" left=\"0.5\" right=\"0.5\"/>"},
         {kNewer}},
        {"newer attributes of a timeline in a 2.0 document and of the root in a 2.1 one",
         Document("2.0", Frame("", " name=\"T\" hrefDataBindingsFile=\"b.xml\"")),
         {"<DOMTimeline name=\"T\" hrefDataBindingsFile=\"b.xml\">"},
         {kNewer}},
        {"newer attributes of the root in a 2.1 document",
         "<DOMDocument xmlns=\"" + kNs + "\" kvdVersion=\"2.1\" filetypeName=\"kind\"/>",
         {"filetypeName=\"kind\""},
         {kNewer}},
        // 8: a size whose text stands for an infinite value is refused; a coordinate is left
        // out, saying so.
        {"a rectangle as wide as no double",
         Document("2.2", Frame("<DOMRectangleObject objectWidth=\"1e400\" objectHeight=\"5\"/>")),
         {},
         {"fatal: Required attribute is missing (category 2, code 2)"},
         Outcome::refused},
        {"a rectangle placed where no double reaches",
         Document("2.2", Frame("<DOMRectangleObject objectWidth=\"4\" objectHeight=\"5\" x=\"-1e400\"/>")),
         {"<DOMRectangleObject objectWidth=\"4\" objectHeight=\"5\" y=\"0\"/>"},
         {"warning: Value is out of range (category 2, code 3)"},
         Outcome::leftOut},
        // 9: nested foreign elements leave the levels of what follows as they were.
        {"nested foreign elements",
         Document("2.2", "<folders><x:a xmlns:x=\"urn:x\"><x:a><x:a/></x:a></x:a><DOMFolderItem name=\"f\"/>"
                         "</folders>"),
         {"\n  <folders>\n    <x:a xmlns:x=\"urn:x\"><x:a><x:a/></x:a></x:a>\n    <DOMFolderItem name=\"f\"/>\n"
          "  </folders>\n</DOMDocument>"},
         {}},
    };
    return cases;
}

class KvdcopyCases : public PackageTest {
protected:
    void SetUp() override {
        if (!fs::exists(kCopier)) GTEST_SKIP() << "kvdcopy is not built";
        dir = host::TempDir() + "/kvdcopy_cases_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // A folder package holding the document.
    std::string folder(const std::string& name, const std::string& document) {
        const std::string path = dir + "/" + name;
        fs::create_directories(path + "/LIBRARY");
        std::ofstream(path + "/mimetype") << "application/vnd.tarvo.kvd";
        std::ofstream(path + "/DOMDocument.xml") << document;
        return path;
    }
    int copy(const std::string& in, const std::string& out, std::string* text) {
        return host::Run("ZENTROVA_LIBRARY=" + std::string(ZENTROVA_LIB_PATH) + " " + kCopier + " " + host::Quote(in) +
                             " " + host::Quote(out + "/") + " 2>&1",
                         text);
    }
    // xmllint's verdict on a written part: empty when it takes it.
    std::string lint(const std::string& xml) {
        const std::string file = dir + "/lint.xml";
        std::ofstream(file, std::ios::binary) << xml;
        std::string out;
        return host::Run("xmllint --noout --huge " + host::Quote(file) + " 2>&1", &out) == 0 ? "" : out + xml;
    }
    // Every call a read of a folder package's document makes.
    std::vector<std::string> calls(const std::string& where) {
        host::FolderContainer container(where);
        void* package = nullptr;
        EXPECT_EQ(R(P<Zentrova_OpenKVDFileFromContainerProc>(s.main, ZENTROVA_MAIN_OPEN_KVD_FILE_FROM_CONTAINER)(
                      container.context(), container.procs(), ZENTROVA_OPEN_READ, &package, nullptr)),
                  kOk);
        if (!package) return {};
        host::KVDRecorder rec;
        EXPECT_EQ(R(P<KVDFile_ReadDocumentProc>(s.pkg, ZENTROVA_KVDFILE_READ_DOCUMENT)(package, rec.table(), nullptr,
                                                                                      rec.context())),
                  kOk);
        EXPECT_EQ(R(P<Zentrova_CloseKVDFileProc>(s.main, ZENTROVA_MAIN_CLOSE_KVD_FILE)(package)), kOk);
        std::vector<std::string> texts = CallTexts(rec);
        // The reports differ (a copy has no empty name left to warn of twice): the calls count.
        texts.erase(std::remove_if(texts.begin(), texts.end(),
                                   [](const std::string& t) { return t.rfind("ReportError", 0) == 0; }),
                    texts.end());
        return texts;
    }

    std::string dir;
};

TEST_F(KvdcopyCases, CopiesThroughKvdcopy) {
    int n = 0;
    for (const CopyCase& c : CopyCases()) {
        SCOPED_TRACE(c.what);
        const std::string in = folder("in" + std::to_string(n), c.document);
        const std::string out = dir + "/out" + std::to_string(n++);
        std::string text;
        const int status = copy(in, out, &text);
        for (const char* m : c.messages) EXPECT_NE(text.find(m), std::string::npos) << m << "\n" << text;
        if (c.outcome == Outcome::refused) {
            EXPECT_EQ(status, 1) << text;
            EXPECT_FALSE(fs::exists(out)) << text;
            continue;
        }
        ASSERT_EQ(status, 0) << text;
        const std::string written = host::ReadFile(out + "/DOMDocument.xml");
        EXPECT_EQ(lint(written), "");
        for (const std::string& k : c.kept) EXPECT_NE(written.find(k), std::string::npos) << k << "\n" << written;
        if (c.outcome == Outcome::leftOut) continue;
        // Whole: it reads with the calls of the original, and copies again to the same bytes.
        EXPECT_EQ(calls(out), calls(in));
        ASSERT_EQ(copy(out, out + "-again", &text), 0) << text;
        EXPECT_EQ(host::ReadFile(out + "-again/DOMDocument.xml"), written);
    }
}

// ---- What no document holds: a host over the writers -------------------------------------

// A part written through a writer the package opens (the document writer, or the JSX
// writer), as its closing call leaves it.
struct WrittenPart {
    std::string xml;
    Rec close;
};

// One call sequence of a host over a writer's suite: each call's result, checked against
// the result expected, then the part as the close leaves it.
struct HostCase {
    const char* what;
    bool jsx;
    std::function<void(const uint64_t* suite, void* writer)> calls;
    std::vector<std::string> written;  // texts the part holds
    std::vector<std::string> absent;   // texts it must not hold
};

template <class Proc>
Proc Word(const uint64_t* suite, int word) {
    return reinterpret_cast<Proc>(suite[word]);
}

class HostCases : public KvdcopyCases {
protected:
    // On a package of its own, over a new memory container.
    WrittenPart write(const HostCase& c) {
        host::MemoryContainer container;
        container.putFolder("LIBRARY/");
        EXPECT_EQ(R(P<Zentrova_OpenKVDFileFromContainerProc>(s.main, ZENTROVA_MAIN_OPEN_KVD_FILE_FROM_CONTAINER)(
                      container.context(), container.procs(), 1, &package, nullptr)),
                  kOk);
        void* writer = nullptr;
        const uint64_t* suite = c.jsx ? host::Library::get().suite(ZENTROVA_SUITE_JSX_WRITER) : s.writer;
        const int open = c.jsx ? ZENTROVA_KVDFILE_OPEN_JSX_WRITER : ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER;
        const int close = c.jsx ? ZENTROVA_KVDFILE_CLOSE_JSX_WRITER : ZENTROVA_KVDFILE_CLOSE_DOCUMENT_WRITER;
        EXPECT_EQ(R(P<KVDFile_OpenDocumentWriterProc>(s.pkg, open)(package, "part.xml", 1, 1, &writer)), kOk);
        c.calls(suite, writer);
        WrittenPart part;
        part.close = R(P<KVDFile_CloseDocumentWriterProc>(s.pkg, close)(package, writer));
        EXPECT_EQ(closePackage(), kOk);
        part.xml = container.isFile("LIBRARY/part.xml") ? container.fileData("LIBRARY/part.xml") : "";
        return part;
    }
};

// Foreign elements and private attributes with names that cannot be placed: an element is
// refused (9), an attribute left out with warning 7, in both writers alike.
void ForeignElement(const uint64_t* suite, void* w, bool jsx, const char* local, zent::RNPrivAttrs* set,
                    const char* prefix, const char* uri, Rec start) {
    const int startWord = jsx ? int{zent::kJSXWord_StartForeignElement} : int{zent::kKVDWord_StartForeignElement};
    const int endWord = jsx ? int{zent::kJSXWord_EndForeignElement} : int{zent::kKVDWord_EndForeignElement};
    using Start = ZentrovaError* (*)(void*, const char*, void*, const char*, const char*);
    using End = ZentrovaError* (*)(void*, const char*, const char*, const char*);
    EXPECT_EQ(R(Word<Start>(suite, startWord)(w, local, set, prefix, uri)), start);
    if (start.severity < 2) {
        EXPECT_EQ(R(Word<End>(suite, endWord)(w, local, prefix, uri)), kOk);
    }
}

TEST_F(HostCases, ForeignNamesThatCannotBePlaced) {
    const Rec kLeftOut{2, 7, 1}, kRefused{2, 9, 3};
    for (bool jsx : {false, true}) {
        // 3: names that are no XML names
        {
            SCOPED_TRACE(jsx ? "JSX: an attribute name breaking out of its tag" : "document: the same");
            HostCase c{"", jsx, [&](const uint64_t* suite, void* w) {
                           zent::RNPrivAttrs set;
                           ASSERT_EQ(set.addAttribute("urn:q", "q", "k\"><inj", "v"), nullptr);
                           ASSERT_EQ(set.addAttribute("urn:r", "q=\"x\" y", "k", "v"), nullptr);
                           ASSERT_EQ(set.addAttribute("urn:s", "s", "kept", "v"), nullptr);
                           ForeignElement(suite, w, jsx, "x", &set, "p", "urn:p", kLeftOut);
                       },
                       {"<p:x s:kept=\"v\" xmlns:p=\"urn:p\" xmlns:s=\"urn:s\"/>"}, {"inj", "y="}};
            const WrittenPart part = write(c);
            EXPECT_EQ(part.close, kOk);
            EXPECT_EQ(lint(part.xml), "");
            for (const std::string& t : c.written) EXPECT_NE(part.xml.find(t), std::string::npos) << part.xml;
            for (const std::string& t : c.absent) EXPECT_EQ(part.xml.find(t), std::string::npos) << part.xml;
        }
        // 4: the reserved names xmlns and xml
        struct Reserved {
            const char* what;
            const char* local;
            const char* prefix;
            const char* uri;
            const char* attrUri;
            const char* attrPrefix;
            const char* attrLocal;
            Rec start;
        } reserved[] = {
            {"an attribute named xmlns", "x", "p", "urn:p", nullptr, nullptr, "xmlns", kLeftOut},
            {"an attribute prefix xml for another namespace", "x", "p", "urn:p", "urn:a", "xml", "k", kLeftOut},
            {"an attribute prefix xmlns for another namespace", "x", "p", "urn:p", "urn:a", "xmlns", "k", kLeftOut},
            {"another prefix for the xml namespace", "x", "p", "urn:p", "http://www.w3.org/XML/1998/namespace", "a",
             "k", kLeftOut},
            {"an element prefix xmlns", "x", "xmlns", "urn:a", nullptr, nullptr, nullptr, kRefused},
            {"an element prefix xml for another namespace", "x", "xml", "urn:a", nullptr, nullptr, nullptr, kRefused},
            {"an element prefix without a namespace", "x", "p", nullptr, nullptr, nullptr, nullptr, kRefused},
        };
        for (const Reserved& r : reserved) {
            SCOPED_TRACE(std::string(jsx ? "JSX: " : "document: ") + r.what);
            HostCase c{"", jsx, [&](const uint64_t* suite, void* w) {
                           zent::RNPrivAttrs set;
                           if (r.attrLocal) {
                               ASSERT_EQ(set.addAttribute(r.attrUri, r.attrPrefix, r.attrLocal, "urn:z"), nullptr);
                           }
                           ASSERT_EQ(set.addAttribute("urn:s", "s", "kept", "v"), nullptr);
                           ForeignElement(suite, w, jsx, r.local, &set, r.prefix, r.uri, r.start);
                       },
                       {}, {}};
            const WrittenPart part = write(c);
            if (r.start.severity >= 2) {
                EXPECT_EQ(part.close, r.start);
                EXPECT_EQ(part.xml, "");  // no part is left
                continue;
            }
            EXPECT_EQ(part.close, kOk);
            EXPECT_EQ(lint(part.xml), "");
            EXPECT_NE(part.xml.find("s:kept=\"v\""), std::string::npos) << part.xml;
            EXPECT_EQ(part.xml.find("urn:z"), std::string::npos) << part.xml;
        }
    }
}

// 5, 6: JSX character data: NULs go and the rest stays, verbatim XML must be XML text, and a
// carriage return in a CDATA section reads back as one.
TEST_F(HostCases, JSXCharacterData) {
    using Text = ZentrovaError* (*)(void*, const char*, int32_t);
    using Collection = ZentrovaError* (*)(void*, int32_t);
    struct Case {
        const char* what;
        int word;
        std::string text;
        Rec result;
        const char* written;  // inside the characters element; null when refused
    } cases[] = {
        {"characters with a NUL", zent::kJSXWord_Characters, std::string("ab\0cd", 5), kOk, ">abcd</characters>"},
        {"CDATA with a NUL", zent::kJSXWord_Cdata, std::string("ab\0cd", 5), kOk, "><![CDATA[abcd]]></characters>"},
        {"CDATA with a carriage return", zent::kJSXWord_Cdata, "a\rb\r", kOk,
         "><![CDATA[a]]>&#xD;<![CDATA[b]]>&#xD;</characters>"},
        {"verbatim XML with a NUL", zent::kJSXWord_RawXMLText, std::string("<q>\0</q>", 8), Rec{2, 1, 2}, nullptr},
        {"verbatim XML that is no UTF-8", zent::kJSXWord_RawXMLText, "<q>\xFF</q>", Rec{2, 1, 2}, nullptr},
        {"verbatim XML", zent::kJSXWord_RawXMLText, "<q a=\"1\"/>", kOk, "><q a=\"1\"/></characters>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HostCase h{"", true, [&](const uint64_t* suite, void* w) {
                       EXPECT_EQ(R(Word<Collection>(suite, zent::kJSXWord_StartCollection)(w, 4)), kOk);
                       EXPECT_EQ(R(Word<Text>(suite, c.word)(w, c.text.data(), static_cast<int32_t>(c.text.size()))),
                                 c.result);
                       if (c.written) {
                           EXPECT_EQ(R(Word<Collection>(suite, zent::kJSXWord_EndCollection)(w, 4)), kOk);
                       }
                   },
                   {}, {}};
        const WrittenPart part = write(h);
        if (!c.written) {
            EXPECT_EQ(part.close, c.result);
            continue;
        }
        EXPECT_EQ(part.close, kOk);
        EXPECT_EQ(lint(part.xml), "");
        EXPECT_NE(part.xml.find(c.written), std::string::npos) << part.xml;
    }
    // What a reader makes of the section with the carriage return: the text as it was given.
    const std::string file = dir + "/cr.xml";
    std::ofstream(file, std::ios::binary) << "<c><![CDATA[a]]>&#xD;<![CDATA[b]]></c>";
    std::string text;
    ASSERT_EQ(host::Run("python3 -c \"import sys, xml.dom.minidom as m; e = m.parse(sys.argv[1]).documentElement; "
                        "sys.stdout.write(repr(''.join(n.data for n in e.childNodes)))\" " +
                            host::Quote(file),
                        &text),
              0);
    EXPECT_NE(text.find("a\\rb"), std::string::npos) << text;
}

// 7: nested variable point widths each count their own markers.
TEST_F(HostCases, NestedPointWidthsCountTheirOwnMarkers) {
    using Plain = ZentrovaError* (*)(void*);
    HostCase h{"", true, [&](const uint64_t* suite, void* w) {
                   testw::FlatArgs document(zent::kJSXOps[zent::kJSXWord_StartDOMDocument]);
                   document.text("kvdVersion", "2.2");
                   EXPECT_LT(R(testw::CallFlat<zent::JSXOp, zent::kJSXWord_StartDOMDocument>(suite, w, document)).severity, 2u);
                   testw::FlatArgs marker(zent::kJSXOps[zent::kJSXWord_StartWidthMarker]);
                   marker.real("position", 0.5).real("left", 0.5).real("right", 0.5);
                   EXPECT_EQ(R(Word<Plain>(suite, zent::kJSXWord_StartVariablePointWidth)(w)), kOk);
                   EXPECT_EQ(R(Word<Plain>(suite, zent::kJSXWord_StartVariablePointWidth)(w)), kOk);
                   for (int k = 0; k < 2; ++k) {
                       EXPECT_EQ(R(testw::CallFlat<zent::JSXOp, zent::kJSXWord_StartWidthMarker>(suite, w, marker)), kOk);
                       EXPECT_EQ(R(Word<Plain>(suite, zent::kJSXWord_EndWidthMarker)(w)), kOk);
                   }
                   EXPECT_EQ(R(Word<Plain>(suite, zent::kJSXWord_EndVariablePointWidth)(w)), kOk);
                   // The outer one holds no marker of its own.
                   EXPECT_EQ(R(Word<Plain>(suite, zent::kJSXWord_EndVariablePointWidth)(w)), (Rec{2, 36, 2}));
               },
               {}, {}};
    const WrittenPart part = write(h);
    EXPECT_EQ(part.close, (Rec{2, 36, 2}));
    EXPECT_EQ(part.xml, "");
}

}  // namespace
