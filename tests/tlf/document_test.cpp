// TLF content of documents: the reader's TLF branch (package word 26) and a document writer
// with TLF (word 27), through a package over a memory container.
#include <string>

#include "tests/package/kvd_file_kit.h"
#include "tests/host/random_calls.h"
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

// A document read with its TLF into a document writer with TLF (word 27) as both tables:
// the copy reads back as the same calls.
TEST_F(TLFDocumentTest, CopyThroughTheWriterKeepsTheTextObject) {
    const std::string part = "<DOMTLFText xmlns=\"" + kDocNs + "\" name=\"t\" left=\"5\"><markup><tlfTextObject " +
                             "columnCount=\"2\" firstBaselineOffset=\"ascent\"><TextFlow xmlns=\"" + kTLFNs +
                             "\" fontSize=\"14\">Loose<p textAlign=\"center\"><span fontWeight=\"bold\">hi</span>"
                             "<br/></p></TextFlow></tlfTextObject></markup><markupElements><MarkupElement "
                             "markupChildID=\"3\"/></markupElements><tlfFonts><TLFFont platformName=\"Arial\" "
                             "bold=\"true\"/></tlfFonts></DOMTLFText>";
    put("t.xml", part);
    void* w = nullptr;
    using Open = ZentrovaError* (*)(void*, const char*, uint32_t, uint32_t, void**);
    ASSERT_EQ(kvdt::P<Open>(s.pkg, ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER_WITH_TLF)(package, "copy.xml", 1, 0, &w),
              nullptr);
    ZentrovaError* r = readWithTLF("t.xml", s.writer, w, tlfSuite, w);
    EXPECT_EQ(r, nullptr) << host::Describe(r);
    using Close = ZentrovaError* (*)(void*, void*);
    ASSERT_EQ(kvdt::P<Close>(s.pkg, ZENTROVA_KVDFILE_CLOSE_TLF_WRITER)(package, w), nullptr);

    auto transcript = [&](const char* name) {
        host::KVDRecorder doc;
        host::TLFRecorder tlf;
        EXPECT_EQ(readWithTLF(name, doc.table(), doc.context(), tlf.table(), tlf.context()), nullptr);
        std::string t;
        for (const host::RecordedCall& c : doc.calls)
            if (c.word != kKVDWord_SetParser) t += c.text() + "\n";
        for (host::RecordedCall c : tlf.calls) {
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

}  // namespace
}  // namespace ttlf
