// TLF content of documents: the reader's TLF branch (package word 26) and a document writer
// with TLF (word 27), through a package over a memory container.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/package/kvd_file_kit.h"
#include "tests/host/random_calls.h"
#include "tests/host/test_files.h"
#include "tests/tlf/tlf_test_kit.h"

namespace ttlf {
namespace {

using kvdt::HostIn;
using kvdt::HostOut;
using kvdt::PackageTest;

const std::string kDocNs = ZENTROVA_NS("/kvd/2008/");
const std::string kTLFNs = kTLFNamespace;

// A library item part whose root is a DOMTLFText (the root of a named part is not checked
// against the content model).
std::string TextItem(const std::string& markupContent, const std::string& more = "") {
    return "<DOMTLFText xmlns=\"" + kDocNs + "\">" + more + "<markup>" + markupContent + "</markup></DOMTLFText>";
}

// What a read through word 26 hands the host: the document table's calls (without the
// parser hand-over) and the TLF table's.
struct Reading {
    std::vector<host::RecordedCall> doc, tlf;
};

// Where the calls of a copy differ from the original's, one line each; empty when the copy
// passes what the original passed. Two differences are the writers' canonical form, not
// loss: the implied flag of p and span (the TLF writer writes an implied group out as a
// p or span of its own), and the source text of a real that the writers leave out when it
// equals the default or the inherited value (the value itself must be the same).
std::string Differences(const std::vector<host::RecordedCall>& original, const std::vector<host::RecordedCall>& copy) {
    std::string lines;
    if (original.size() != copy.size())
        lines += std::to_string(original.size()) + " calls, the copy " + std::to_string(copy.size()) + "\n";
    for (size_t i = 0; i < std::min(original.size(), copy.size()); ++i) {
        const host::RecordedCall& a = original[i];
        const host::RecordedCall& b = copy[i];
        if (a.word != b.word || a.args.size() != b.args.size()) {
            lines += "call " + std::to_string(i) + ": " + a.name() + ", the copy " + b.name() + "\n";
            continue;
        }
        for (size_t k = 0; k < a.args.size(); ++k) {
            const std::string& x = a.args[k];
            const std::string& y = b.args[k];
            const std::string arg = a.op->argNames[k];
            const bool sourceLeftOut = x.size() > y.size() + 3 && x.compare(0, y.size() + 2, y + " [") == 0 &&
                                       x.back() == ']';
            if (x == y || arg == "implied" || sourceLeftOut) continue;
            lines += "call " + std::to_string(i) + " " + a.name() + " " + arg + ": " + x + ", the copy " + y + "\n";
        }
    }
    return lines;
}

std::string Xmllint(const std::string& bytes) {
    // Each test runs as a process of its own, side by side with the others: one file each.
    const std::string file = host::TempDir() + "/tlf_document_copy_" + std::to_string(getpid()) + ".xml";
    host::WriteFile(file, bytes);
    std::string out;
    const int status = host::Run("xmllint --noout '" + file + "' 2>&1", &out);
    std::remove(file.c_str());
    return status == 0 ? std::string() : out.empty() ? std::string("refused") : out;
}

class TLFDocumentTest : public PackageTest {
protected:
    void SetUp() override {
        openOver();
        tlfSuite = host::Library::get().suite(ZENTROVA_SUITE_TLF_WRITER);
    }
    void put(const std::string& entry, const std::string& text) {
        HostOut out;
        ASSERT_EQ(kvdt::R(openFileOut(entry.c_str(), out, 0)), kvdt::kOk);
        ASSERT_TRUE(out.write(text));
        ASSERT_EQ(out.close(), 0u);
    }
    ZentrovaError* readWithTLF(const char* name, const uint64_t* doc, void* docContext, const uint64_t* tlf,
                               void* tlfContext) {
        using Proc = ZentrovaError* (*)(void*, const uint64_t*, const uint64_t*, const char*, void*, void*);
        return kvdt::P<Proc>(s.pkg, ZENTROVA_KVDFILE_READ_DOCUMENT_WITH_TLF)(package, doc, tlf, name, docContext,
                                                                           tlfContext);
    }
    // The part read through word 26 into recording tables.
    Reading read(const char* name) {
        host::KVDRecorder doc;
        host::TLFRecorder tlf;
        ZentrovaError* r = readWithTLF(name, doc.table(), doc.context(), tlf.table(), tlf.context());
        EXPECT_EQ(r, nullptr) << host::Describe(r);
        Reading reading;
        for (const host::RecordedCall& c : doc.calls)
            if (c.word != kKVDWord_SetParser) reading.doc.push_back(c);
        reading.tlf = tlf.calls;
        return reading;
    }
    // The part read through word 26 into a document writer with TLF (word 27) that serves as
    // both tables, as a host copies a part; the copy's bytes.
    std::string copy(const char* from, const char* to) {
        void* w = nullptr;
        using Open = ZentrovaError* (*)(void*, const char*, uint32_t, uint32_t, void**);
        using Close = ZentrovaError* (*)(void*, void*);
        EXPECT_EQ(kvdt::P<Open>(s.pkg, ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER_WITH_TLF)(package, to, 1, 0, &w), nullptr);
        if (!w) return {};
        ZentrovaError* r = readWithTLF(from, s.writer, w, tlfSuite, w);
        EXPECT_EQ(r, nullptr) << host::Describe(r);
        EXPECT_EQ(kvdt::P<Close>(s.pkg, ZENTROVA_KVDFILE_CLOSE_TLF_WRITER)(package, w), nullptr);
        HostIn in;
        EXPECT_EQ(kvdt::R(openFileIn(to, in, 0)), kvdt::kOk);
        const std::string text = in.readAll();
        in.close();
        return text;
    }
    const uint64_t* tlfSuite = nullptr;
};

std::string Words(const host::RecorderBase& rec) { return rec.wordList(); }

TEST_F(TLFDocumentTest, TextFlowOfATextObjectGoesToTheTLFTable) {
    put("t.xml", TextItem("<tlfTextObject><TextFlow xmlns=\"" + kTLFNs + "\"><p><span>hi</span></p>"
                                  "</TextFlow></tlfTextObject>"));
    host::KVDRecorder doc;
    host::TLFRecorder tlf;
    ZentrovaError* r = readWithTLF("t.xml", doc.table(), doc.context(), tlf.table(), tlf.context());
    EXPECT_EQ(r, nullptr) << host::Describe(r);
    // Parser hand-over and reports go to the document table only.
    EXPECT_EQ(Words(tlf), "3 7 9 25 10 8 4");
    EXPECT_EQ(tlf.find(kTLFWord_Characters)->arg("text"), "hi");
    EXPECT_EQ(doc.find(kKVDWord_ReportError), nullptr);
    EXPECT_EQ(doc.find(kKVDWord_RawXMLText), nullptr);

    // Without a TLF table the text object is captured with the rest of the markup.
    host::KVDRecorder plain;
    EXPECT_EQ(readDocument(plain, "t.xml"), nullptr);
    EXPECT_NE(plain.find(kKVDWord_RawXMLText), nullptr);
}

// A tlfTextObject starts TLF reading only directly inside markup; anywhere else inside a
// capture it is captured like any other element.
TEST_F(TLFDocumentTest, TextObjectInsideOtherCapturesStaysCaptured) {
    struct Case {
        const char* what;
        std::string part;
        const char* captured;  // a text the raw XML must hold
    };
    const Case cases[] = {
        {"privateData", "<swatchList xmlns=\"" + kDocNs + "\"><privateData><tlfTextObject><y/></tlfTextObject>"
                        "</privateData></swatchList>",
         "<tlfTextObject><y></y></tlfTextObject>"},
        {"markup > x:a", TextItem("<x:a xmlns:x=\"urn:x\"><tlfTextObject><TextFlow xmlns=\"" + kTLFNs +
                                  "\"/></tlfTextObject></x:a>"),
         "<tlfTextObject>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put("c.xml", c.part);
        host::KVDRecorder doc;
        host::TLFRecorder tlf;
        EXPECT_EQ(readWithTLF("c.xml", doc.table(), doc.context(), tlf.table(), tlf.context()), nullptr);
        EXPECT_TRUE(tlf.calls.empty()) << Words(tlf);
        EXPECT_EQ(doc.find(kKVDWord_ReportError), nullptr) << c.what << " " << Words(doc) << " "
                                                           << doc.find(kKVDWord_ReportError)->error.code;
        std::string raw;
        for (const host::RecordedCall& call : doc.calls)
            if (call.word == kKVDWord_RawXMLText) raw += call.arg("text");
        EXPECT_NE(raw.find(c.captured), std::string::npos) << raw;
    }
}

TEST_F(TLFDocumentTest, TablesAreChecked) {
    put("t.xml", TextItem(""));
    host::KVDRecorder doc;
    host::TLFRecorder big(30);
    EXPECT_EQ(kvdt::R(readWithTLF("t.xml", doc.table(), doc.context(), big.table(), big.context())),
              (kvdt::Rec{4, 3, 3}));
    EXPECT_EQ(kvdt::CC(readWithTLF("t.xml", doc.table(), doc.context(), nullptr, nullptr)), (kvdt::Rec{4, 4, 0}));
    EXPECT_TRUE(doc.calls.empty());
}

// Word 27: the document writer serves suite 10 on the same handle, and the TLF elements
// are written as document elements.
TEST_F(TLFDocumentTest, DocumentWriterWritesTLFOnTheSameHandle) {
    void* w = nullptr;
    using Open = ZentrovaError* (*)(void*, const char*, uint32_t, uint32_t, void**);
    ASSERT_EQ(kvdt::P<Open>(s.pkg, ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER_WITH_TLF)(package, "w.xml", 1, 0, &w), nullptr);
    EXPECT_EQ(TLFCall(kTLFWord_StartTextFlow).run(tlfSuite, w), nullptr);
    EXPECT_EQ(TLFCall(kTLFWord_StartP).run(tlfSuite, w), nullptr);
    EXPECT_EQ(TLFCall(kTLFWord_Characters).text("text", "x").run(tlfSuite, w), nullptr);
    EXPECT_EQ(TLFCall(kTLFWord_EndP).run(tlfSuite, w), nullptr);
    EXPECT_EQ(TLFCall(kTLFWord_EndTextFlow).run(tlfSuite, w), nullptr);
    using Close = ZentrovaError* (*)(void*, void*);
    ASSERT_EQ(kvdt::P<Close>(s.pkg, ZENTROVA_KVDFILE_CLOSE_TLF_WRITER)(package, w), nullptr);
    HostIn in;
    ASSERT_EQ(kvdt::R(openFileIn("w.xml", in, 0)), kvdt::kOk);
    const std::string text = in.readAll();
    in.close();
    EXPECT_NE(text.find("<p fontFamily=\"Arial\">x</p>"), std::string::npos) << text;
    // The TextFlow begins the part: it carries the part's declarations, and its own default
    // namespace once.
    EXPECT_EQ(text.rfind("<TextFlow xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" fontFamily=\"Arial\" xmlns=\"" +
                             kTLFNs + "\">",
                         0),
              0u)
        << text;
    std::string why;
    EXPECT_TRUE(host::WellFormedBeginning(text, &why)) << why << "\n" << text;
}

// Random TLF calls on a document writer with TLF, the TextFlow (mostly) the part's first
// element: the part is always a well-formed beginning of a document.
TEST_F(TLFDocumentTest, RandomCallsKeepThePartWellFormed) {
    using Open = ZentrovaError* (*)(void*, const char*, uint32_t, uint32_t, void**);
    using Close = ZentrovaError* (*)(void*, void*);
    for (int round = 0; round < 1000; ++round) {
        host::RandomArgs values(static_cast<uint64_t>(round));
        const std::string name = "r" + std::to_string(round % 5) + ".xml";
        void* w = nullptr;
        ASSERT_EQ(kvdt::P<Open>(s.pkg, ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER_WITH_TLF)(package, name.c_str(), 1, 0, &w),
                  nullptr);
        if (values.below(8)) TLFCall(kTLFWord_StartTextFlow).run(tlfSuite, w);
        const uint64_t steps = 1 + values.below(80);
        for (uint64_t step = 0; step < steps; ++step) {
            const int word = 3 + static_cast<int>(values.below(kTLFTableWords - 3));
            TLFCall c(word);
            host::RandomTLFSetter setter{c};
            values.fill(kTLFOps[word], setter, host::IsTLFContentWord(word) ? 100 : 10);
            const ZentrovaError* e = c.run(tlfSuite, w);
            if (e && e->severity >= 2) break;
        }
        kvdt::P<Close>(s.pkg, ZENTROVA_KVDFILE_CLOSE_TLF_WRITER)(package, w);
        HostIn in;
        if (!(kvdt::R(openFileIn(name.c_str(), in, 0)) == kvdt::kOk)) continue;  // the writer failed before writing
        const std::string text = in.readAll();
        in.close();
        std::string why;
        EXPECT_TRUE(host::WellFormedBeginning(text, &why)) << "round " << round << ": " << why << "\n" << text;
    }
}

TEST_F(TLFDocumentTest, CopyThroughTheWriterKeepsTheTextObject) {
    const std::string part = "<DOMTLFText xmlns=\"" + kDocNs + "\" name=\"t\" left=\"5\"><markup><tlfTextObject " +
                             "columnCount=\"2\" firstBaselineOffset=\"ascent\"><TextFlow xmlns=\"" + kTLFNs +
                             "\" fontSize=\"14\">Loose<p textAlign=\"center\"><span fontWeight=\"bold\">hi</span>"
                             "<br/></p></TextFlow></tlfTextObject></markup><markupElements><MarkupElement "
                             "markupChildID=\"3\"/></markupElements><tlfFonts><TLFFont platformName=\"Arial\" "
                             "bold=\"true\"/></tlfFonts></DOMTLFText>";
    put("t.xml", part);
    copy("t.xml", "copy.xml");

    auto transcript = [&](const char* name) {
        const Reading reading = read(name);
        std::string t;
        for (const host::RecordedCall& c : reading.doc) t += c.text() + "\n";
        for (host::RecordedCall c : reading.tlf) {
            for (int k = 0; k < c.op->flatCount; ++k)
                if (std::string(c.op->argNames[k]) == "implied") c.args[static_cast<size_t>(k)] = "-";
            t += c.text() + "\n";
        }
        return t;
    };
    const std::string original = transcript("t.xml");
    EXPECT_NE(original.find("StartTLFFont(platformName=Arial"), std::string::npos) << original;
    EXPECT_NE(original.find("Characters(text=hi)"), std::string::npos) << original;
    EXPECT_EQ(transcript("copy.xml"), original);
}

// Text objects copied through words 26 and 27 and read back through word 26: the copy is
// well-formed and passes every value the original passed. The sample's text object has its
// settings at their defaults, which the writer leaves out; its copy must still read as the
// same settings.
TEST_F(TLFDocumentTest, ACopyPassesWhatTheOriginalPassed) {
    const std::string tlfObject = "<DOMTLFText xmlns=\"" + kDocNs + "\"><markup><tlfTextObject>";
    const std::string flow = "<TextFlow xmlns=\"" + kTLFNs + "\"";
    const std::string end = "</TextFlow></tlfTextObject></markup></DOMTLFText>";
    struct Case {
        const char* what;
        std::string part;
    };
    const Case cases[] = {
        {"the sample document", host::ReadFile(ZENTROVA_SOURCE_DIR "/examples/sample/DOMDocument.xml")},
        {"every setting of the text object away from its default",
         "<DOMTLFText xmlns=\"" + kDocNs +
             "\" name=\"t\" locked=\"true\" selected=\"true\" isInBackground=\"true\" cacheAsBitmap=\"true\" top=\"1\" "
             "left=\"2\" right=\"3\" bottom=\"4\" blendMode=\"multiply\" rotationX=\"10\" rotationY=\"20\" "
             "rotationZ=\"30\" centerPoint3DX=\"1.5\" centerPoint3DY=\"2.5\" centerPoint3DZ=\"3.5\" "
             "localizationStringID=\"loc\" variableName=\"v\" exportAsBitmap=\"true\" bits32=\"false\"><markup>"
             "<tlfTextObject columnCount=\"3\" columnGap=\"15.125\" verticalAlign=\"middle\" "
             "firstBaselineOffset=\"12.5\" paddingLeft=\"4.0625\" paddingTop=\"0.333333\" paddingRight=\"1000\" "
             "paddingBottom=\"0\" type=\"Paragraph\" background=\"true\" backgroundColor=\"#123456\" "
             "backgroundAlpha=\"0.123456789\" border=\"true\" borderColor=\"#abcdef\" borderAlpha=\"0\" "
             "borderWidth=\"99.99\" paddingLock=\"true\" multiline=\"false\" editPolicy=\"readWrite\" "
             "antiAliasType=\"advanced\" embedFonts=\"true\" maxChars=\"65535\" displayAsPassword=\"true\" "
             "text=\"a&lt;b&quot;c\">" +
             flow + "><p><span>x</span></p>" + end},
        {"the other first-baseline forms and edit policy",
         "<DOMTLFText xmlns=\"" + kDocNs + "\"><markup><tlfTextObject firstBaselineOffset=\"lineHeight\" " +
             "editPolicy=\"readOnly\" verticalAlign=\"justify\" maxChars=\"1\" columnCount=\"50\">" + flow +
             "><p><span>x</span></p>" + end},
        {"formats of every level",
         tlfObject + flow +
             " xmlns:x=\"urn:x\" x:priv=\"1\" columnCount=\"2\" columnGap=\"10\" paddingLeft=\"3\" "
             "paddingTop=\"4\" paddingRight=\"5\" paddingBottom=\"6\" verticalAlign=\"middle\" "
             "blockProgression=\"rl\" lineBreak=\"explicit\" firstBaselineOffset=\"ascent\" columnWidth=\"100\" "
             "fontSize=\"14.5\" lineHeight=\"1.25\" textIndent=\"-3.5\" trackingRight=\"5%\" "
             "paragraphStartIndent=\"1\" paragraphEndIndent=\"2\" paragraphSpaceAfter=\"3\"><div "
             "textAlign=\"right\" paddingTop=\"2\"><p x:q=\"z\" textAlignLast=\"justify\" leadingModel=\"romanUp\" "
             "tabStops=\"s100 c200\" justificationRule=\"space\" justificationStyle=\"pushInKinsoku\" "
             "textJustify=\"distribute\" direction=\"rtl\" paragraphSpaceBefore=\"3\"><span fontFamily=\"Serif\" "
             "fontSize=\"18\" color=\"#FFFFFF\" fontWeight=\"bold\" fontStyle=\"italic\" "
             "textDecoration=\"underline\" lineThrough=\"true\" textAlpha=\"0.5\" lineHeight=\"150%\" "
             "kerning=\"on\" locale=\"fr\" backgroundColor=\"#FF00FF\" backgroundAlpha=\"0.5\" "
             "baselineShift=\"-3\" breakOpportunity=\"any\" digitCase=\"oldStyle\" digitWidth=\"tabular\" "
             "dominantBaseline=\"roman\" alignmentBaseline=\"ascent\" ligatureLevel=\"exotic\" "
             "typographicCase=\"uppercase\" textRotation=\"rotate90\" trackingLeft=\"10%\">one  two</span>"
             "<span baselineShift=\"50%\" kerning=\"off\">s</span><span baselineShift=\"subscript\">t</span><br/>"
             "<tab/><a href=\"http://x/?a=1&amp;b=2\" target=\"_blank\"><linkNormalFormat><TextLayoutFormat "
             "color=\"#0000FF\"/></linkNormalFormat><span>link</span></a><tcy><span>t</span></tcy><img "
             "width=\"50%\" height=\"20\" source=\"pic.png\"/><img width=\"auto\" height=\"auto\" source=\"a\"/>"
             "<![CDATA[raw <stuff>]]></p></div>" +
             end},
        {"nested containers and backgrounds, each against what it inherits",
         tlfObject + flow +
             " paddingLeft=\"9\" columnCount=\"3\" lineBreak=\"explicit\" verticalAlign=\"middle\" "
             "columnGap=\"5\" columnWidth=\"40\" backgroundColor=\"#00FF00\" backgroundAlpha=\"0.5\" "
             "blockProgression=\"rl\" firstBaselineOffset=\"7\"><div paddingLeft=\"5\" paddingTop=\"6\" "
             "columnCount=\"2\" lineBreak=\"explicit\" verticalAlign=\"bottom\" columnGap=\"8\" "
             "columnWidth=\"30\" backgroundColor=\"#FF0000\" backgroundAlpha=\"0.25\"><div paddingLeft=\"0\" "
             "paddingTop=\"0\" columnCount=\"auto\" lineBreak=\"toFit\" verticalAlign=\"top\" columnGap=\"20\" "
             "columnWidth=\"auto\" backgroundColor=\"transparent\" backgroundAlpha=\"1\" blockProgression=\"tb\" "
             "firstBaselineOffset=\"auto\"><p backgroundColor=\"#0000FF\" backgroundAlpha=\"0.75\"><span "
             "backgroundColor=\"transparent\" backgroundAlpha=\"1\">a</span><span backgroundColor=\"inherit\" "
             "backgroundAlpha=\"inherit\">b</span></p></div><div paddingLeft=\"inherit\" lineBreak=\"inherit\" "
             "columnCount=\"inherit\" verticalAlign=\"inherit\" columnGap=\"inherit\"><p><span>c</span></p>"
             "</div></div>" +
             end},
        {"white space that the flow preserves",
         tlfObject + flow +
             " whiteSpaceCollapse=\"preserve\"><p><span>  a  \n b </span></p><p>plain <span> x </span> tail </p>"
             "<div><p><span>d1</span></p><p><span>d2</span></p></div><p whiteSpaceCollapse=\"collapse\"><span>"
             "c   c</span></p>loose" +
             end},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put("t.xml", c.part);
        const std::string bytes = copy("t.xml", "copy.xml");
        EXPECT_EQ(Xmllint(bytes), "") << bytes;
        const Reading original = read("t.xml");
        const Reading again = read("copy.xml");
        EXPECT_NE(original.tlf.size(), 0u);
        EXPECT_EQ(Differences(original.doc, again.doc), "") << bytes;
        EXPECT_EQ(Differences(original.tlf, again.tlf), "") << bytes;
    }
}

// An element outside the TLF vocabulary inside the flow goes to the document table, and its
// text with it: the copy holds the text where the original has it, inside the element and
// not after it, and reads back as the same calls.
TEST_F(TLFDocumentTest, TextOfAnUnknownElementStaysInsideItInTheCopy) {
    const std::string head = "<DOMTLFText xmlns=\"" + kDocNs + "\"><markup><tlfTextObject><TextFlow xmlns=\"" + kTLFNs +
                             "\" xmlns:x=\"urn:x\">";
    const std::string end = "</TextFlow></tlfTextObject></markup></DOMTLFText>";
    struct Case {
        const char* what;
        std::string flow;
        const char* ownText;   // the unknown elements' text, passed to the document table
        const char* flowText;  // the flow's text, passed to the TLF table
    };
    const Case cases[] = {
        {"alone in a p", "<p><x:unk>u</x:unk></p>", "u", ""},
        {"between the text of a p", "<p>a<x:unk>u</x:unk>b</p>", "u", "ab"},
        {"inside a span", "<p><span>a<x:unk>u</x:unk>b</span></p>", "u", "ab"},
        {"directly in the flow", "a<x:unk>u</x:unk>b<p><span>c</span></p>", "u", "abc"},
        {"nested, with text around the inner one", "<p><x:unk>1<x:in>2</x:in>3</x:unk>4</p>", "123", "4"},
        {"in a CDATA section", "<p><x:unk>t<![CDATA[<u>]]></x:unk></p>", "t<u>", ""},
        {"around a span of its own", "<p>a<x:unk>w<span>v</span>z</x:unk>b</p>", "wz", "avb"},
        {"around a paragraph and a break", "a<x:unk><p>v</p><br/></x:unk><div>d<x:in>i</x:in></div>", "i", "avd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put("t.xml", head + c.flow + end);
        const std::string bytes = copy("t.xml", "copy.xml");
        ASSERT_EQ(Xmllint(bytes), "") << bytes;
        HostIn in;
        ASSERT_EQ(kvdt::R(openFileIn("t.xml", in, 0)), kvdt::kOk);
        const std::string original = in.readAll();
        in.close();
        for (const char* name : {"unk", "in"})
            EXPECT_EQ(TextInside(bytes, name), TextInside(original, name)) << name << "\n" << bytes;
        const Reading first = read("t.xml");
        std::string own, flowText;
        for (const host::RecordedCall& call : first.doc)
            if (call.word == kKVDWord_Characters || call.word == kKVDWord_Cdata) own += call.arg("text");
        for (const host::RecordedCall& call : first.tlf)
            if (call.word == kTLFWord_Characters || call.word == kTLFWord_Cdata) flowText += call.arg("text");
        EXPECT_EQ(own, c.ownText);
        EXPECT_EQ(flowText, c.flowText);
        const Reading again = read("copy.xml");
        EXPECT_EQ(Differences(first.doc, again.doc), "") << bytes;
        EXPECT_EQ(Differences(first.tlf, again.tlf), "") << bytes;
    }
}

}  // namespace
}  // namespace ttlf
