// The full pass as the package runs it: parts read from a host stream into a recording
// handler table (every input also one byte per read, with the same calls).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/namespaces.h"
#include "core/streams.h"
#include "host/call_nesting.h"
#include "host/host.h"
#include "reader/kvd_reader.h"
#include "reader_kit.h"

namespace {

using reader_test::kNs;
using reader_test::Outcome;
using reader_test::Read;
using reader_test::ReadOptions;
using reader_test::Root;

const std::string kEnd = "</DOMDocument>";

ReadOptions Words(uint64_t words) {
    ReadOptions o;
    o.words = words;
    return o;
}

ReadOptions NamedPart() {
    ReadOptions o;
    o.checkRoot = false;
    return o;
}

TEST(ReadPart, EmptyPartReportsTheParserError) {
    const Outcome out = Read("");
    EXPECT_EQ(out.words(), "2 1");
    const auto& report = out.only(1);
    EXPECT_EQ(report.error.category, 0u);
    EXPECT_EQ(report.error.code, 3);
    EXPECT_EQ(report.error.severity, 3u);
    EXPECT_EQ(report.error.message, "No element found");
    EXPECT_TRUE(out.result.failed);
    EXPECT_EQ(out.result.category, 0u);
    EXPECT_EQ(out.result.code, 3);
}

TEST(ReadPart, MalformedPartReportsWhereItBroke) {
    const Outcome out = Read(Root() + "\n<folders></fonts>" + kEnd);
    EXPECT_EQ(out.reports(), "7/3");
    EXPECT_EQ(out.only(1).error.line, 2);
    EXPECT_TRUE(out.result.failed);
    EXPECT_EQ(out.result.code, 7);
}

// The defaults every form of the start operation receives, in flat order.
const char* const kDocumentDefaults[] = {
    "255", "255", "255", "1", "550", "400", "24", "0", "", "2.2", "(null)", "(null)", "(null)", "0", "0", "0",
    "10", "10", "148", "148", "148", "1", "0", "88", "255", "255", "0", "1", "1", "1", "0", "0", "0", "1", "1",
    "0", "0", "0", "0", "0", "0", "1", "1", "1", "1", "0", "-1", "-1", "0", "(null)", "1", "55", "275", "200",
    "0", "(null)", "(null)", "(null)", "0", "5", "3", "0", "0", "-1", "(null)", "(null)", "(null)", "(null)", "1",
    "0", "0", "1", "1", "(null)", "(null)", "1", "0", "1", "1", "1", "1", "1", "1", "(null)", "(null)", "(null)",
    "0", "0", "0", "1", "0",
    // second form
    "1", "0", "10", "0", "0",
    // third form
    "(null)", "(null)"};
static_assert(sizeof(kDocumentDefaults) / sizeof(kDocumentDefaults[0]) == 98, "98 flat arguments");

TEST(ReadPart, DocumentRootUsesTheNewestFormTheTableHolds) {
    struct Case {
        uint64_t words;
        int32_t start, end;
        size_t arguments;
    } cases[] = {{201, 21, 22, 91}, {202, 201, 22, 96}, {203, 201, 202, 96}, {224, 201, 202, 96},
                 {225, 224, 202, 98}, {236, 224, 202, 98}};
    for (const Case& c : cases) {
        SCOPED_TRACE("table of " + std::to_string(c.words) + " words");
        const Outcome out = Read(Root() + kEnd, Words(c.words));
        EXPECT_EQ(out.words(), "2 " + std::to_string(c.start) + " " + std::to_string(c.end));
        const auto& start = out.only(c.start);
        ASSERT_EQ(start.args.size(), c.arguments);
        for (size_t k = 0; k < c.arguments; ++k)
            EXPECT_EQ(start.args[k], kDocumentDefaults[k]) << start.op->argNames[k];
    }
}

TEST(ReadPart, MissingVersionIsReportedAfterTheOtherAttributesAndStops) {
    const Outcome out = Read(Root(" width=\"0\" rulerUnitType=\"Pixels\"") + "<folders/>" + kEnd);
    EXPECT_EQ(out.words(), "2 1 1 1");
    EXPECT_EQ(out.reports(), "21/1 18/1 6/3");
    EXPECT_EQ(out.calls[1].error.attributeName, "width");
    EXPECT_EQ(out.calls[1].error.attributeValue, "0");
    EXPECT_EQ(out.calls[2].error.attributeName, "rulerUnitType");
    EXPECT_EQ(out.calls[3].error.attributeName, "kvdVersion");
    EXPECT_EQ(out.calls[3].error.attributeValue, "");
    EXPECT_EQ(out.calls[3].error.elementName, "DOMDocument");
    // The read that a fatal report stopped returns that report.
    EXPECT_TRUE(out.result.failed);
    EXPECT_EQ(out.result.category, 3u);
    EXPECT_EQ(out.result.code, 6);
    EXPECT_EQ(out.result.severity, 3u);
    EXPECT_EQ(out.result.line, 1);
}

TEST(ReadPart, RawCaptureCarriesTheNamespaceDeclarationsItsNamesUse) {
    const std::string xml = Root() +
                            "<externalTPD><PrivateDataItem><privateData>"
                            "<x:data xmlns:x=\"urn:x\" xmlns:unused=\"urn:u\" x:k=\"a&amp;b\" plain='say \"hi\"'>"
                            "text &lt; &amp;&#x41;<inner/><n:p xmlns:n=\"urn:n\" x:q=\"1\"/><q xmlns=\"\"/></x:data>"
                            "</privateData></PrivateDataItem></externalTPD>" +
                            kEnd;
    const Outcome out = Read(xml);
    EXPECT_EQ(out.words(), "2 224 5 189 5 112 112 112 112 112 112 112 112 112 6 190 6 202");
    std::vector<std::string> raw;
    for (const auto* c : out.of(112)) raw.push_back(c->args[0]);
    const std::vector<std::string> expected = {
        "<x:data x:k=\"a&amp;b\" plain='say \"hi\"' xmlns:x=\"urn:x\">",
        "text &lt; &amp;A",
        "<inner>",
        "</inner>",
        "<n:p x:q=\"1\" xmlns:n=\"urn:n\" xmlns:x=\"urn:x\">",
        "</n:p>",
        "<q xmlns=\"\">",
        "</q>",
        "</x:data>"};
    EXPECT_EQ(raw, expected);
    EXPECT_EQ(out.of(5)[1]->args[0], "57");
    EXPECT_EQ(out.of(6)[0]->args[0], "57");
    EXPECT_EQ(out.reports(), "");
}

TEST(ReadPart, RawCaptureTextsAndCdata) {
    // Text around a CDATA section goes out as raw XML text, the section's own text through
    // word 109, each run in one call however the parser splits it.
    const Outcome out = Read(Root() +
                             "<externalTPD><PrivateDataItem><privateData>a &amp; b<![CDATA[<c>]]>d\ne"
                             "</privateData></PrivateDataItem></externalTPD>" +
                             kEnd);
    EXPECT_EQ(out.words(), "2 224 5 189 5 112 109 112 6 190 6 202");
    EXPECT_EQ(out.of(112)[0]->args[0], "a &amp; b");
    EXPECT_EQ(out.only(109).args[0], "<c>");
    EXPECT_EQ(out.of(112)[1]->args[0], "d\ne");
}

TEST(ReadPart, TlfTextObjectInterruptsTheCaptureOfItsMarkup) {
    const std::string xml = "<DOMTLFText xmlns=\"" + kNs + "\"><markup><a/><tlfTextObject><TextFlow xmlns=\"" +
                            zent::kTLFNamespace + "\"><p/></TextFlow></tlfTextObject><b/></markup></DOMTLFText>";
    ReadOptions o = NamedPart();
    o.withTLF = true;
    Outcome out = Read(xml, o);
    EXPECT_EQ(out.words(), "2 215 5 112 112 166 167 112 112 6 216");
    EXPECT_EQ(out.tlfWords, "3 7 8 4");  // the TextFlow and its p go to the TLF table
    EXPECT_EQ(out.reports(), "");
    // Without a TLF table the whole markup is captured.
    out = Read(xml, NamedPart());
    EXPECT_EQ(out.words(), "2 215 5 112 112 112 112 112 112 112 112 112 112 6 216");
}

TEST(ReadPart, ForeignElementsCarryTheirAttributesAsAPrivateSet) {
    const Outcome out = Read(Root() + "<x:foo xmlns:x=\"urn:x\" x:a=\"1\"><bar/></x:foo>" + kEnd);
    EXPECT_EQ(out.words(), "2 224 194 194 195 195 202");
    const auto starts = out.of(194);
    EXPECT_EQ(starts[0]->text(), "StartForeignElement(localName=foo, attributes={urn:x^a(x)=1}, prefix=x, "
                                 "namespaceURI=urn:x)");
    EXPECT_EQ(starts[1]->text(), "StartForeignElement(localName=bar, attributes=(null), prefix=, namespaceURI=" +
                                     kNs + ")");
    const auto ends = out.of(195);
    EXPECT_EQ(ends[0]->arg("localName"), "bar");
    EXPECT_EQ(ends[1]->text(), "EndForeignElement(localName=foo, prefix=x, namespaceURI=urn:x)");
}

TEST(ReadPart, ForeignNestingIsMatchedByTheWholeName) {
    // Same local name in two namespaces: each end tag closes its own start.
    const Outcome out =
        Read(Root() + "<a:e xmlns:a=\"urn:a\"><b:e xmlns:b=\"urn:b\"><b:e/></b:e></a:e>" + kEnd);
    EXPECT_EQ(out.words(), "2 224 194 194 194 195 195 195 202");
    EXPECT_EQ(out.reports(), "");
    EXPECT_EQ(out.of(195)[2]->arg("namespaceURI"), "urn:a");
}

TEST(ReadPart, TextRunsArriveAsOneCallEach) {
    const std::string run(20000, 'a');  // crosses the 16192-byte read boundary
    Outcome out = Read("<characters xmlns=\"" + kNs + "\">" + run + "</characters>", NamedPart());
    EXPECT_EQ(out.words(), "2 5 108 6");
    EXPECT_EQ(out.only(108).args[0], run);
    EXPECT_EQ(out.only(108).args[1], "20000");

    out = Read("<characters xmlns=\"" + kNs + "\">A &amp; a<![CDATA[B <&>]]>C</characters>", NamedPart());
    EXPECT_EQ(out.words(), "2 5 108 109 108 6");
    EXPECT_EQ(out.calls[2].args[0], "A & a");
    EXPECT_EQ(out.calls[3].args[0], "B <&>");
    EXPECT_EQ(out.calls[4].args[0], "C");
}

TEST(ReadPart, TextWhereNoneBelongs) {
    // Indentation costs nothing; a stray text is reported once per run however it is split,
    // and names the element last started. Text of a foreign element is its content: handed
    // on in document order, plain and CDATA, blank layout between its children left out.
    Outcome out = Read(Root() + "\n  <folders>\n  </folders>\n" + kEnd);
    EXPECT_EQ(out.words(), "2 224 5 6 202");
    out = Read(Root() + "stray &amp; text<folders/>more" + kEnd);
    EXPECT_EQ(out.reports(), "17/2 17/2");
    EXPECT_EQ(out.calls[2].error.elementName, "DOMDocument");
    EXPECT_EQ(out.calls[5].error.elementName, "folders");
    out = Read(Root() + "<x:f xmlns:x=\"urn:x\">words</x:f>" + kEnd);
    EXPECT_EQ(out.reports(), "");
    EXPECT_EQ(out.words(), "2 224 194 108 195 202");
    EXPECT_EQ(out.only(108).arg("text"), "words");
    out = Read(Root() + "<x:f xmlns:x=\"urn:x\">a<![CDATA[<b>]]>\n  <x:g/>\n</x:f>" + kEnd);
    EXPECT_EQ(out.reports(), "");
    EXPECT_EQ(out.words(), "2 224 194 108 109 194 195 195 202");
    EXPECT_EQ(out.only(109).arg("text"), "<b>");
}

TEST(ReadPart, WhiteSpaceAcrossTheReadBoundary) {
    // The reader takes its input in pieces of kKVDReadChunk bytes and the parser hands text
    // over as it comes, a piece's end splitting a run: indentation across the boundary
    // costs nothing, and a stray byte in it, on either side or in the last place of a piece,
    // is reported once.
    const std::size_t chunk = zent::kKVDReadChunk;
    const std::string head = Root() + "\n";
    for (const std::string& indent : {std::string(" "), std::string("\t"), std::string("\r\n  ")}) {
        std::string run;
        while (head.size() + run.size() < 2 * chunk + 100) run += indent;
        const std::string tail = "<folders/>\n" + kEnd;
        Outcome out = Read(head + run + tail);
        EXPECT_EQ(out.words(), "2 224 5 6 202");
        for (std::size_t at : {chunk - 9, chunk - 1, chunk, chunk + 1, chunk + 8, 2 * chunk - 1, 2 * chunk}) {
            std::string document = head + run + tail;
            document[at] = 'x';
            out = Read(document);
            EXPECT_EQ(out.reports(), "17/2") << "stray byte at " << at;
            EXPECT_EQ(out.words(), "2 224 1 5 6 202") << "stray byte at " << at;
        }
    }
}

TEST(ReadPart, ProcessingInstructionsAndCommentsNeverReachTheHost) {
    const Outcome out = Read("<?xml version=\"1.0\"?><!-- a -->" + Root() + "<?pi data?><!--b-->" + kEnd);
    EXPECT_EQ(out.words(), "2 224 202");
}

TEST(ReadPart, NamespacesOfVocabularyElements) {
    // An element of the vocabulary in another namespace is refused, and so is its end.
    Outcome out = Read(Root() + "<o:folders xmlns:o=\"urn:o\"/>" + kEnd);
    EXPECT_EQ(out.words(), "2 224 1 1 202");
    EXPECT_EQ(out.reports(), "16/2 20/2");

    const std::string motion = zent::kKVDNamespace + std::string("motion");
    const std::string frame = "<DOMFrame xmlns=\"" + kNs + "\" index=\"0\">";
    out = Read(frame + "<motionObjectXML xmlns=\"" + motion + "\"><a/></motionObjectXML></DOMFrame>", NamedPart());
    EXPECT_EQ(out.words(), "2 27 5 112 112 6 28");
    out = Read(frame + "<motionObjectXML xmlns=\"urn:elsewhere\"/></DOMFrame>", NamedPart());
    EXPECT_EQ(out.reports(), "16/2 20/2");

    // A TextFlow in the TLF namespace brings its namespace with it, for its children only.
    const std::string tlf = zent::kTLFNamespace;
    out = Read("<TextFlow xmlns=\"" + tlf + "\"><p><span/></p></TextFlow>", NamedPart());
    EXPECT_EQ(out.words(), "2 194 194 194 195 195 195");
    EXPECT_EQ(out.reports(), "");
    out = Read(Root() + "<p xmlns=\"" + tlf + "\"/>" + kEnd);
    EXPECT_EQ(out.reports(), "16/2 20/2");
}

TEST(ReadPart, ContentModelAndTheNamedPartsRoot) {
    // frames belongs under a layer, not the root; a second root is refused.
    Outcome out = Read(Root() + "<frames/><DOMDocument kvdVersion=\"2.2\"/>" + kEnd);
    EXPECT_EQ(out.reports(), "17/2 20/2 17/2 20/2");
    EXPECT_EQ(out.words(), "2 224 1 1 1 1 202");
    // A named part's root is exempt from the model, its children are not.
    out = Read("<frames xmlns=\"" + kNs + "\"><folders/></frames>", NamedPart());
    EXPECT_EQ(out.words(), "2 5 1 1 6");
    // With the content check on, the same part is refused from its root.
    out = Read("<frames xmlns=\"" + kNs + "\"/>");
    EXPECT_EQ(out.reports(), "17/2 20/2");
}

// ---- Faults mended ---------------------------------------------------------------------------

TEST(ReadPartMended, RefusedCollectionEndPopsNothing) {
    // The refused frames never reached the stack, so its end must not pop the root: the
    // root still ends normally.
    const Outcome out = Read(Root() + "<frames></frames><folders/>" + kEnd);
    EXPECT_EQ(out.words(), "2 224 1 1 5 6 202");
    EXPECT_EQ(out.reports(), "17/2 20/2");
    EXPECT_EQ(out.calls[3].error.message, "Mismatched tag encountered");
}

TEST(ReadPartMended, RefusedElementNamedLikeItsParentKeepsTheParent) {
    // A refused start is remembered, so its end does not take the parent's entry even when
    // the parent has the same id.
    const Outcome out = Read(Root() + "<DOMDocument kvdVersion=\"2.2\"></DOMDocument><folders/>" + kEnd);
    EXPECT_EQ(out.words(), "2 224 1 1 5 6 202");
    EXPECT_EQ(out.reports(), "17/2 20/2");
}

TEST(ReadPartMended, RawCaptureEndsOnlyAtItsOwnCollection) {
    // Foreign data holding elements named like raw collections (and a nested privateData)
    // stays raw down to the capturing collection's own end tag.
    const std::string xml = Root() +
                            "<externalTPD><PrivateDataItem><privateData>"
                            "<privateData>in</privateData><markup><x/></markup><privateData/>"
                            "</privateData></PrivateDataItem></externalTPD>" +
                            kEnd;
    const Outcome out = Read(xml);
    std::string raw;
    for (const auto* c : out.of(112)) raw += c->args[0];
    EXPECT_EQ(raw, "<privateData>in</privateData><markup><x></x></markup><privateData></privateData>");
    EXPECT_EQ(out.words(), "2 224 5 189 5 112 112 112 112 112 112 112 112 112 6 190 6 202");
    EXPECT_EQ(out.reports(), "");
}

TEST(ReadPartMended, NoWordAtOrBeyondTheTablesEnd) {
    // Read's recorder fails any call of a word the table does not hold; the document goes
    // to the host as far as the table reaches, its starts and ends balanced.
    const std::string xml = Root() + "<folders><x:e xmlns:x=\"urn:x\"/></folders><bad/>" + kEnd;
    struct Case {
        uint64_t words;
        const char* calls;
    } cases[] = {
        {236, "2 224 5 194 195 6 194 195 202"},
        {195, "2 21 5 194 6 194 22"},  // 195 is missing: foreign ends are skipped
        {23, "2 21 5 6 22"},           // no foreign-element words at all
        // Holding the start but not the end, the root is skipped whole; without an open
        // root its children are refused (17, then 20 at their end).
        {22, "2 1 1"},
        {3, "2 1 1"},
        {1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(Read(xml, Words(c.words)).words(), c.calls);
    }
}

TEST(ReadPartMended, TableSizesAndNullTables) {
    host::KVDRecorder recorder(237);
    host::MemInputStream source(Root() + kEnd);
    zent::PrivateZentrovaIQVSInputStream input(source.context(), source.procs(), false);
    zent::KVDReadRequest request;
    request.handlers = recorder.table();
    request.handlerContext = recorder.context();
    xqvs::QVSError record;

    const xqvs::QVSError* r = zent::ReadKVDPart(input, request, record);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->category, 4u);
    EXPECT_EQ(r->code, 3);
    EXPECT_EQ(r->severity, 3u);
    EXPECT_EQ(recorder.calls.size(), 0u);
    EXPECT_EQ(source.reads, 0);

    request.handlers = nullptr;
    r = zent::ReadKVDPart(input, request, record);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->category, 4u);
    EXPECT_EQ(r->code, 4);

    host::KVDRecorder tlf(30);
    request.handlers = recorder.table();
    request.tlfHandlers = tlf.table();
    recorder.setWords(236);
    r = zent::ReadKVDPart(input, request, record);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->code, 3);
    EXPECT_EQ(source.reads, 0);
}

// ---- Reports and stops -----------------------------------------------------------------------

TEST(ReadPartReports, TheHostsAnswerStopsTheParse) {
    ReadOptions o;
    o.setUp = [](host::KVDRecorder& r) {
        r.onReportError = [&r](int32_t, const host::ReportedError&) { return r.stopRecord(); };
    };
    // A warning answered with a stop: the root still starts (the stop takes effect when the
    // callback returns), nothing after it.
    const Outcome out = Read(Root(" kvdVersion=\"2.2\" width=\"0\"") + "<folders/>" + kEnd, o);
    EXPECT_EQ(out.words(), "2 1 224");
    EXPECT_FALSE(out.result.failed);
}

TEST(ReadPartReports, AFailedOperationIsReportedWithItsOwnRecord) {
    static ZentrovaError writerError{};
    writerError.category = 2;
    writerError.code = 5;
    writerError.message = "Invalid element tag";
    writerError.elementName = "Writer element";
    ReadOptions o;
    o.setUp = [](host::KVDRecorder& r) {
        r.onCall = [](const host::RecordedCall& c) { return c.word == 224 ? &writerError : nullptr; };
    };
    const Outcome out = Read(Root() + "<folders/>" + kEnd, o);
    EXPECT_EQ(out.words(), "2 224 1");
    const auto& e = out.only(1).error;
    EXPECT_EQ(e.category, 2u);
    EXPECT_EQ(e.code, 5);
    EXPECT_EQ(e.severity, 3u);
    EXPECT_EQ(e.attributeName, kNs + "::DOMDocument");
    EXPECT_EQ(e.attributeValue, "Invalid element tag");
    EXPECT_EQ(e.elementName, "Writer element");
    EXPECT_EQ(e.message, "");
    EXPECT_GE(e.line, 1);
}

// A record a handler returns keeps its own severity: a warning is reported as such and the
// parse goes on; an error or a fatal one is a refusal, which stops it, and the read returns
// it. A record without a severity counts as fatal outside the reader's own category.
TEST(ReadPartReports, AHandlersRecordKeepsItsOwnSeverity) {
    struct Case {
        uint64_t category, severity;
        const char* words;
        const char* reports;
        bool failed;
        uint64_t returned;  // the severity of the read's record when it failed
    } cases[] = {
        {2, 1, "2 224 1 5 6 202", "3/1", false, 0},
        {2, 2, "2 224 1", "3/2", true, 2},
        {2, 3, "2 224 1", "3/3", true, 3},
        {2, 0, "2 224 1", "3/3", true, 3},
        {0, 7, "2 224 1", "3/3", true, 3},  // no severity of the scale: fatal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + "/" + std::to_string(c.severity));
        static ZentrovaError handlerError{};
        handlerError = ZentrovaError{};
        handlerError.category = c.category;
        handlerError.code = 3;
        handlerError.severity = c.severity;
        ReadOptions o;
        o.setUp = [](host::KVDRecorder& r) {
            r.onCall = [](const host::RecordedCall& call) { return call.word == 224 ? &handlerError : nullptr; };
        };
        const Outcome out = Read(Root() + "<folders/>" + kEnd, o);
        EXPECT_EQ(out.words(), c.words);
        EXPECT_EQ(out.reports(), c.reports);
        EXPECT_EQ(out.result.failed, c.failed);
        if (c.failed) {
            EXPECT_EQ(out.result.category, c.category);
            EXPECT_EQ(out.result.code, 3);
            EXPECT_EQ(out.result.severity, c.returned);
        }
    }
}

TEST(ReadPartReports, AFailedEndOperationNamesTheEndTag) {
    static ZentrovaError writerError{};
    writerError.category = 3;
    writerError.code = 18;
    ReadOptions o;
    o.setUp = [](host::KVDRecorder& r) {
        r.onCall = [](const host::RecordedCall& c) { return c.word == 6 ? &writerError : nullptr; };
    };
    const Outcome out = Read(Root() + "<folders/><fonts/>" + kEnd, o);
    // Severity by the code for the reader's own category: the parse goes on.
    EXPECT_EQ(out.words(), "2 224 5 6 1 5 6 1 202");
    EXPECT_EQ(out.reports(), "18/1 18/1");
    EXPECT_EQ(out.of(1)[0]->error.attributeName, kNs + "::folders");
    EXPECT_EQ(out.of(1)[0]->error.attributeValue, "");
}

// TLF markup inside a document: the TLF parser's reports and the TLF table's results reach
// the document handler as the reader's own do, and a fatal one, or the table's refusal, is
// what the read returns.
TEST(ReadPartReports, TLFMarkupReportsLikeTheDocument) {
    const std::string head = "<DOMTLFText xmlns=\"" + kNs + "\"><markup><tlfTextObject><TextFlow xmlns=\"" +
                             zent::kTLFNamespace + "\">";
    const std::string tail = "</TextFlow></tlfTextObject></markup></DOMTLFText>";
    const std::string pKey = std::string(zent::kTLFNamespace) + "::p";
    static ZentrovaError answer{};
    struct Case {
        const char* body;
        int tlfWord;  // the TLF word that answers with the record (category 2, code 77), or 0
        uint64_t severity;
        const char* reports;
        bool failed;
        int64_t code;               // the read's result when failed
        const char* attributeName;  // of the first report; "p" stands for the p's key text
        const char* attributeValue;
    } cases[] = {
        // The parser's own: a bad value is a warning, an a without href is fatal.
        {"<p textAlign=\"bogus\"/><p/>", 0, 0, "12/1", false, 0, "textAlign", "bogus"},
        {"<p><a>x</a></p><p/>", 0, 0, "3/3", true, 3, "href", ""},
        // The table's: its own severity; at a start with the message, at an end without.
        {"<p>x</p><p/>", zent::kTLFWord_StartP, 2, "77/2", true, 77, "p", "m"},
        {"<p>x</p><p/>", zent::kTLFWord_StartP, 3, "77/3", true, 77, "p", "m"},
        {"<p>x</p><p/>", zent::kTLFWord_EndP, 3, "77/3", true, 77, "p", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body + std::string(" ") + std::to_string(c.tlfWord));
        ReadOptions o = NamedPart();
        o.withTLF = true;
        o.setUpTLF = [&c](host::TLFRecorder& t) {
            t.onCall = [&c](const host::RecordedCall& call) -> ZentrovaError* {
                if (call.word != c.tlfWord) return nullptr;
                answer = ZentrovaError{};
                answer.category = 2;
                answer.code = 77;
                answer.severity = c.severity;
                answer.message = "m";
                return &answer;
            };
        };
        const Outcome out = Read(head + c.body + tail, o);
        EXPECT_EQ(out.reports(), c.reports);
        EXPECT_EQ(out.result.failed, c.failed);
        if (c.failed) {
            EXPECT_EQ(out.result.code, c.code);
        }
        ASSERT_FALSE(out.of(1).empty());
        const host::ReportedError& e = out.of(1)[0]->error;
        EXPECT_EQ(e.attributeName, std::string(c.attributeName) == "p" ? pKey : c.attributeName);
        EXPECT_EQ(e.attributeValue, c.attributeValue);
    }
}

// The number of calls the TLF table received.
size_t TLFCallCount(const Outcome& out) {
    return out.tlfWords.empty() ? 0 : std::count(out.tlfWords.begin(), out.tlfWords.end(), ' ') + 1;
}

// A warning from any call of the TLF table inside a document changes no call of either
// table, and the read does not fail: not at a CDATA section, nor at an element whose start
// hands out the text before it.
TEST(ReadPartReports, AWarningOfTheTLFTableChangesNoCall) {
    const std::string xml = "<DOMTLFText xmlns=\"" + kNs + "\"><markup><tlfTextObject><TextFlow xmlns=\"" +
                            zent::kTLFNamespace +
                            "\">lead<p>a<![CDATA[b]]>c<span>d</span></p><p>e</p></TextFlow></tlfTextObject></markup>"
                            "</DOMTLFText>";
    ReadOptions o = NamedPart();
    o.withTLF = true;
    o.oneByteToo = false;
    const Outcome plain = Read(xml, o);
    ASSERT_FALSE(plain.result.failed);
    ASSERT_EQ(plain.reports(), "");
    const size_t calls = TLFCallCount(plain);
    // Call 0 hands over the parser; its answer is not read.
    for (size_t target = 1; target < calls; ++target) {
        SCOPED_TRACE("warning at TLF call " + std::to_string(target));
        ZentrovaError warning = host::AnswerRecord(2, 3, 1);
        o.setUpTLF = [&](host::TLFRecorder& t) { t.answerNthCallInAReusedRecord(target, &warning); };
        const Outcome out = Read(xml, o);
        EXPECT_FALSE(out.result.failed);
        EXPECT_EQ(out.tlfWords, plain.tlfWords);
        EXPECT_EQ(host::WordsWithoutReports(out.calls), host::WordsWithoutReports(plain.calls));
    }
}

}  // namespace

namespace {

std::string SampleFile(const char* name) {
    std::ifstream in(std::string(ZENTROVA_SOURCE_DIR) + "/examples/sample/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every call of a read answered in turn with a record, in the document table and in the TLF
// table: a warning changes no call and fails no read; after an error the calls still nest
// and, unless the read failed, every start that was done ends. Over the example host's
// sample (its document with text markup, and a library item), and a document with foreign
// markup, a CDATA section, path data and private data.
TEST(ReadPartReports, EveryCallAnsweredWithARecordKeepsTheCallsNested) {
    const std::string foreign =
        Root() +
        "<timelines><DOMTimeline name=\"t\"><layers><DOMLayer name=\"l\"><frames><DOMFrame index=\"0\"><elements>"
        "<f:thing xmlns:f=\"urn:f\" f:a=\"1\">x<f:sub/><![CDATA[c]]></f:thing><DOMShape><fills><FillStyle index=\"1\">"
        "<SolidColor/></FillStyle></fills><paths><Path data=\"M0 0L10 0 10 10Z\"/></paths></DOMShape></elements></DOMFrame>"
        "</frames></DOMLayer></layers></DOMTimeline>"
        "</timelines><externalTPD><PrivateDataItem><privateData><x:data xmlns:x=\"urn:x\">t<x:in/></x:data>"
        "</privateData></PrivateDataItem></externalTPD>" +
        kEnd;
    const struct Part {
        const char* what;
        std::string xml;
        bool root;
    } parts[] = {{"DOMDocument.xml", SampleFile("DOMDocument.xml"), true},
                 {"Spinner.xml", SampleFile("LIBRARY/Spinner.xml"), false},
                 {"foreign markup", foreign, true}};
    for (const Part& part : parts) {
        SCOPED_TRACE(part.what);
        ReadOptions o;
        o.checkRoot = part.root;
        o.oneByteToo = false;
        o.withTLF = true;
        const Outcome plain = Read(part.xml, o);
        ASSERT_FALSE(plain.result.failed);
        ASSERT_EQ(plain.reports(), "");
        size_t open = 0;
        ASSERT_EQ(host::Misnested<zent::KVDShape>(plain.calls, SIZE_MAX, open), "");
        ASSERT_EQ(open, 0u);
        for (const bool inTLF : {false, true}) {
            // Call 0 of a table hands over the parser; its answer is not read.
            const size_t calls = inTLF ? TLFCallCount(plain) : plain.calls.size();
            for (const uint64_t severity : {1u, 2u, 3u}) {
                for (size_t k = 1; k < calls; ++k) {
                    const char* name = inTLF ? "" : plain.calls[k].name();
                    if (severity >= 2 && std::strncmp(name, "End", 3) == 0) continue;
                    SCOPED_TRACE(std::string(name) + " (call " + std::to_string(k) + ") answered " +
                                 std::to_string(severity) + (inTLF ? " in the TLF table" : ""));
                    ZentrovaError answer = host::AnswerRecord(4, 5, severity);
                    ReadOptions answered = o;
                    const auto answering = [&](host::RecorderBase& r) { r.answerNthCallInAReusedRecord(k, &answer); };
                    if (inTLF)
                        answered.setUpTLF = answering;
                    else
                        answered.setUp = answering;
                    const Outcome out = Read(part.xml, answered);
                    const size_t failed = severity >= 2 && !inTLF ? k : SIZE_MAX;
                    EXPECT_EQ(host::MisnestedAfterFailure<zent::KVDShape>(out.calls, failed, open), "");
                    if (severity == 1) {
                        EXPECT_FALSE(out.result.failed);
                        EXPECT_EQ(host::WordsWithoutReports(out.calls), host::WordsWithoutReports(plain.calls));
                        EXPECT_EQ(out.tlfWords, plain.tlfWords);
                        for (const host::RecordedCall* r : out.of(1)) EXPECT_EQ(r->error.code, 5);
                    }
                    if (severity < 3 && !out.result.failed) {
                        EXPECT_EQ(open, 0u);
                    }
                    if (HasFailure()) return;
                }
            }
        }
    }
}

}  // namespace
