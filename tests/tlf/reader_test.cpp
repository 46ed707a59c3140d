// The TLF parser through the standalone read of the package suite (word 29).
#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

#include "tests/host/call_nesting.h"
#include "tests/tlf/tlf_test_kit.h"

namespace ttlf {
namespace {

const std::string kOpen = std::string("<TextFlow xmlns=\"") + kTLFNamespace + "\">";

// Recorded calls, without the parser hand-over, as "word:arg=value,..." for the named args.
std::string Calls(const host::TLFRecorder& rec, const std::vector<std::string>& args = {}) {
    std::string s;
    for (const host::RecordedCall& c : rec.calls) {
        if (c.word == kTLFWord_SetParser) continue;
        if (!s.empty()) s += ' ';
        s += std::to_string(c.word);
        for (const std::string& a : args) {
            const zent::ops::OpInfo& op = *c.op;
            for (int k = 0; k < op.flatCount; ++k)
                if (a == op.argNames[k]) s += ":" + a + "=" + c.args[static_cast<size_t>(k)];
        }
    }
    return s;
}

// Every recorded call but the parser hand-over and reports, one a line, with the implied
// flag blanked: a copy writes implied groups as tags of their own, read back as explicit.
std::string CallsWithoutImplied(const host::TLFRecorder& rec) {
    std::string s;
    for (const host::RecordedCall& c : rec.calls) {
        if (c.word == kTLFWord_SetParser || c.word == kTLFWord_ReportError) continue;
        host::RecordedCall plain = c;
        for (int k = 0; k < c.op->flatCount; ++k)
            if (std::string(c.op->argNames[k]) == "implied") plain.args[static_cast<size_t>(k)] = "-";
        s += plain.text() + "\n";
    }
    return s;
}

struct Reading {
    host::TLFPackage pkg;
    host::TLFRecorder rec;
    ZentrovaError* result = nullptr;
    explicit Reading(const std::string& markup, uint64_t words = 29) {
        rec.setWords(words);
        result = pkg.read(markup, rec.table(), rec.context());
    }
    const host::RecordedCall* report(size_t nth = 0) const { return rec.find(kTLFWord_ReportError, nth); }
};

TEST(TLFRead, ImpliedParagraphAndSpanAroundLooseText) {
    Reading r(kOpen + "hello<div>in div</div><p>in p<br/></p></TextFlow>");
    EXPECT_EQ(r.result, nullptr);
    EXPECT_EQ(r.rec.calls.at(0).word, kTLFWord_SetParser);
    EXPECT_EQ(Calls(r.rec, {"implied", "text"}),
              "3 7:implied=1 9:implied=1 25:text=hello 10:implied=1 8:implied=1 5 7:implied=1 9:implied=1 "
              "25:text=in div 10:implied=1 8:implied=1 6 7:implied=0 9:implied=1 25:text=in p 22 10:implied=1 "
              "8:implied=0 4");
}

TEST(TLFRead, WhiteSpaceCollapse) {
    struct Case {
        const char* markup;
        const char* calls;
    };
    const Case cases[] = {
        {"<p><span>a  \n\tb</span></p>", "3 7 9 25:text=a b 10 8 4"},
        {"<p><span whiteSpaceCollapse=\"preserve\">a  \n\tb</span></p>", "3 7 9 25:text=a  \n\tb 10 8 4"},
        {"<p><span whiteSpaceCollapse=\"\">a  b</span></p>", "3 7 9 25:text=a  b 10 8 4"},
        // White space between the children of a TextFlow or div is dropped.
        {"\n  <div>\n  <p/>\n</div>\n", "3 5 7 8 6 4"},
        // An element of another namespace is passed over: the text around it is one text.
        {"<p><span>a <z:x xmlns:z=\"urn:z\"> in </z:x> b</span></p>", "3 7 9 25:text=a in b 10 8 4"},
        {"<p>\t<z:x xmlns:z=\"urn:z\"/> </p>", "3 7 9 25:text=  10 8 4"},
        // CDATA collapsed: warning 24, then the text through word 26.
        {"<p><span><![CDATA[x\n\ny]]></span></p>", "3 7 9 1 26:text=x y 10 8 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        Reading r(kOpen + c.markup + "</TextFlow>");
        EXPECT_EQ(Calls(r.rec, {"text"}), c.calls);
    }
    Reading cdata(kOpen + "<p><span><![CDATA[x\n\ny]]></span></p></TextFlow>");
    ASSERT_NE(cdata.report(), nullptr);
    EXPECT_EQ(cdata.report()->error.code, 24);
    EXPECT_EQ(cdata.report()->error.severity, 1u);
}

TEST(TLFRead, AttributeValues) {
    struct Case {
        const char* markup;      // inside the TextFlow
        int word;                // the call to look at
        const char* arg;
        const char* value;
        int64_t reportCode;      // 0: none
        uint64_t reportSeverity;
    };
    const Case cases[] = {
        {"<p lineHeight=\"800\"/>", kTLFWord_StartP, "lineHeight", "800", 12, 1},
        {"<p lineHeight=\"150%\"/>", kTLFWord_StartP, "lineHeightPercent", "1", 0, 0},
        {"<p lineHeight=\"-5\"/>", kTLFWord_StartP, "lineHeight", "-5", 0, 0},
        {"<p color=\"red\"/>", kTLFWord_StartP, "colorRed", "0", 4, 1},
        {"<p color=\"#FF8000\"/>", kTLFWord_StartP, "colorGreen", "128", 0, 0},
        {"<p backgroundColor=\"red\"/>", kTLFWord_StartP, "backgroundColorKeyword", "1", 12, 1},
        {"<div columnCount=\"51\"/>", kTLFWord_StartDiv, "columnCount", "51", 12, 1},
        {"<div columnCount=\"2.9\"/>", kTLFWord_StartDiv, "columnCount", "2", 0, 0},
        {"<div columnCount=\"auto\"/>", kTLFWord_StartDiv, "columnCountKeyword", "1", 0, 0},
        {"<div paddingLeft=\"inherit\"/>", kTLFWord_StartDiv, "paddingLeftKeyword", "1", 0, 0},
        {"<p fontSize=\"14.50\"/>", kTLFWord_StartP, "fontSize", "14.5 [14.50]", 0, 0},
        {"<p baselineShift=\"20%\"/>", kTLFWord_StartP, "baselineShiftKeyword", "1073741823", 0, 0},
        {"<p baselineShift=\"subscript\"/>", kTLFWord_StartP, "baselineShiftKeyword", "2", 0, 0},
        {"<p textAlign=\"middle\"/>", kTLFWord_StartP, "textAlign", "0", 12, 1},
        {"<p viewWidth=\"3\"/>", kTLFWord_StartP, "textAlign", "0", 9, 1},
        {"<p><img width=\"50%\" source=\"a.png\"/></p>", kTLFWord_AddImg, "widthPercent", "1", 0, 0},
        {"<p><a href=\"u\" target=\"t\"/></p>", kTLFWord_StartA, "target", "t", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        Reading r(kOpen + c.markup + "</TextFlow>");
        const host::RecordedCall* call = r.rec.find(c.word);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->arg(c.arg), c.value);
        const host::RecordedCall* report = r.report();
        if (c.reportCode == 0) {
            EXPECT_EQ(report, nullptr) << report->error.code;
        } else {
            ASSERT_NE(report, nullptr);
            EXPECT_EQ(report->error.code, c.reportCode);
            EXPECT_EQ(report->error.severity, c.reportSeverity);
            EXPECT_EQ(report->error.category, 1u);
        }
    }
}

// Records inherited by later elements keep their number texts valid (owned copies).
TEST(TLFRead, InheritedNumberTextsStayValid) {
    Reading r(kOpen + "<div fontSize=\"14.50\" textIndent=\"7.250\"><p textAlign=\"center\" tabStops=\"" +
              std::string(300, 's') + "\">t</p><p>u</p></div></TextFlow>");
    const host::RecordedCall* second = r.rec.find(kTLFWord_StartP, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->arg("fontSize"), "14.5 [14.50]");
    EXPECT_EQ(second->arg("textIndent"), "7.25 [7.250]");
}

TEST(TLFRead, InheritanceFollowsTheStacks) {
    Reading r(kOpen + "<div textAlign=\"center\" paddingLeft=\"10\" blockProgression=\"rl\"><div>x</div></div>"
                      "<p backgroundColor=\"#00FF00\" fontSize=\"20\"><span>y</span></p></TextFlow>");
    const host::RecordedCall* inner = r.rec.find(kTLFWord_StartDiv, 1);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->arg("paddingLeft"), "0");
    EXPECT_EQ(inner->arg("blockProgression"), "1");
    // The implied paragraph of the text takes the div's textAlign.
    EXPECT_EQ(r.rec.find(kTLFWord_StartP, 0)->arg("textAlign"), "3");
    const host::RecordedCall* span = r.rec.find(kTLFWord_StartSpan, 1);
    ASSERT_NE(span, nullptr);
    EXPECT_EQ(span->arg("fontSize"), "20 [20]");
    EXPECT_EQ(span->arg("backgroundColorKeyword"), "1");
}

TEST(TLFRead, PrivateAttributesAndUnknownElements) {
    host::TLFPackage pkg;
    host::TLFRecorder rec;
    rec.describeAttributes = host::DescribePrivAttrsWith(host::Library::get().suite(ZENTROVA_SUITE_PRIVATE_ATTRIBUTES));
    const std::string markup = kOpen + "<p xmlns:x=\"urn:x\" x:tag=\"1\"><note kind=\"k\">t</note></p></TextFlow>";
    EXPECT_EQ(pkg.read(markup, rec.table(), rec.context()), nullptr);
    EXPECT_EQ(rec.find(kTLFWord_StartP)->arg("privateAttributes"), "{urn:x^tag(x)=1}");
    const host::RecordedCall* unknown = rec.find(kTLFWord_StartUnknownElement);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->arg("name"), "note");
    EXPECT_EQ(unknown->arg("privateAttributes"), "{kind=k}");  // the document is newer: kept
    ASSERT_NE(rec.find(kTLFWord_EndUnknownElement), nullptr);
    EXPECT_EQ(rec.find(kTLFWord_EndUnknownElement)->arg("name"), "note");
}

TEST(TLFRead, NestingRefusedAndMismatch) {
    Reading r(kOpen + "<p><span><p>x</p></span></p></TextFlow>");
    ASSERT_NE(r.report(0), nullptr);
    EXPECT_EQ(r.report(0)->error.code, 11);
    ASSERT_NE(r.report(1), nullptr);
    EXPECT_EQ(r.report(1)->error.code, 14);
    // The refused p never reached the table and its entry went with its end tag.
    EXPECT_EQ(Calls(r.rec), "3 7 9 1 25 1 10 8 4");
}

TEST(TLFRead, TablesRefusedOrShort) {
    host::TLFPackage pkg;
    host::TLFRecorder big(30);
    ZentrovaError* r = pkg.read(kOpen + "</TextFlow>", big.table(), big.context());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->category, 4u);
    EXPECT_EQ(r->code, 3);
    EXPECT_TRUE(big.calls.empty());

    r = pkg.read(kOpen + "</TextFlow>", nullptr, nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->category, 4u);

    // A shorter table is never called past its end.
    Reading shortTable(kOpen + "text<p><span>x</span><br/></p></TextFlow>", 10);
    EXPECT_EQ(shortTable.rec.beyondTableCalls(), 0);
    // (The br's implied span follows the explicit span whose end the table lacks.)
    EXPECT_EQ(Calls(shortTable.rec), "3 7 9 8 7 9 9 8 4");
}

TEST(TLFRead, NotWellFormedGivesTheParserRecord) {
    Reading r(kOpen + "<p></span></TextFlow>");
    ASSERT_NE(r.result, nullptr);
    EXPECT_EQ(r.result->category, 0u);
    const host::RecordedCall* last = &r.rec.calls.back();
    EXPECT_EQ(last->word, kTLFWord_ReportError);
    EXPECT_EQ(last->error.severity, 3u);
}

// A read straight into the TLF writer: the writer's warnings do not stop it, and what was
// written reads back as the same calls.
TEST(TLFRead, IntoTheWriterAndBack) {
    // Out-of-range values: the writer warns (3) at the TextFlow and at the div, and both must
    // still count as started.
    const std::string markup = std::string("<TextFlow paddingLeft=\"2000\" xmlns=\"") + kTLFNamespace + "\">" +
                               "Loose <div columnCount=\"51\" textAlign=\"center\"><p>a <span fontWeight=\"bold\">b</span>"
                               " c<br/></p><p><a href=\"h\">link<tcy>t</tcy></a></p></div>"
                               "<p lineHeight=\"150%\"><span lineHeight=\"150%\">same</span></p></TextFlow>";
    Reading first(markup);
    EXPECT_EQ(first.result, nullptr);

    TLFWriter w;
    EXPECT_EQ(w.pkg.read(markup, w.pkg.suite10, w.handle), nullptr);
    const std::string written = w.out();
    EXPECT_NE(written.find("columnCount=\"51\""), std::string::npos) << written;
    EXPECT_NE(written.find("<span fontFamily=\"Arial\">Loose </span>"), std::string::npos) << written;
    // The p inherits the div's "center": nothing to write.
    EXPECT_NE(written.find("<p fontFamily=\"Arial\"><span fontFamily=\"Arial\">a </span>"), std::string::npos)
        << written;
    EXPECT_NE(written.find("</TextFlow>"), std::string::npos) << written;

    Reading second(written);
    EXPECT_EQ(second.result, nullptr);
    EXPECT_EQ(CallsWithoutImplied(second.rec), CallsWithoutImplied(first.rec));
}

// Text inside an element of the TLF namespace that the vocabulary does not know reaches the
// table before the element's end: a copy through the writer holds it inside the element, as a
// plain XML parse of both shows, and reads back as the same calls.
TEST(TLFRead, TextOfAnUnknownElementStaysInsideItInTheCopy) {
    struct Case {
        const char* what;
        const char* flow;
    };
    const Case cases[] = {
        {"alone in a p", "<p><note>u</note></p>"},
        {"between the text of a p", "<p>a<note>u</note>b</p>"},
        {"inside a span", "<p><span>a<note>u</note>b</span></p>"},
        {"directly in a div", "<div><note>u</note></div>"},
        {"directly in the flow", "a<note>u</note>b<p><span>c</span></p>"},
        {"nested, with text around the inner one", "<p><note>1<in>2</in>3</note>4</p>"},
        {"in a CDATA section", "<p><note>t<![CDATA[<u>]]></note></p>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string markup = kOpen + c.flow + "</TextFlow>";
        Reading first(markup);
        EXPECT_EQ(first.result, nullptr);
        EXPECT_EQ(first.report(), nullptr);
        TLFWriter w;
        ASSERT_EQ(w.pkg.read(markup, w.pkg.suite10, w.handle), nullptr);
        const std::string copy = w.out();
        // The writer lays block content out on lines of its own, white space the read drops;
        // the cases hold none of their own.
        auto visible = [](std::string t) {
            t.erase(std::remove_if(t.begin(), t.end(), [](char ch) { return ch == ' ' || ch == '\n'; }), t.end());
            return t;
        };
        for (const char* name : {"note", "in"})
            EXPECT_EQ(visible(TextInside(copy, name)), visible(TextInside(markup, name))) << name << "\n" << copy;
        Reading again(copy);
        EXPECT_EQ(again.result, nullptr);
        EXPECT_EQ(CallsWithoutImplied(again.rec), CallsWithoutImplied(first.rec)) << copy;
    }
}

// Numbers are read and written in the C locale whatever the host's LC_NUMERIC.
TEST(TLFRead, CommaLocaleChangesNothing) {
    const std::string markup = kOpen + "<p textIndent=\"1.5\" lineHeight=\"2.25\"><span>x</span></p></TextFlow>";
    TLFWriter before;
    ASSERT_EQ(before.pkg.read(markup, before.pkg.suite10, before.handle), nullptr);
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    TLFWriter during;
    ZentrovaError* r = during.pkg.read(markup, during.pkg.suite10, during.handle);
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(during.out(), before.out());
    EXPECT_NE(before.out().find("textIndent=\"1.5\" fontFamily=\"Arial\" lineHeight=\"2.25\""), std::string::npos)
        << before.out();
}

// Text before a TextFlow inside an enclosing unknown element waits for the TextFlow's text.
TEST(TLFRead, TextBeforeTheTextFlowJoinsItsFirstText) {
    Reading r(std::string("<box xmlns=\"") + kTLFNamespace + "\">pre " + kOpen + "in</TextFlow></box>");
    EXPECT_EQ(Calls(r.rec, {"text"}), "27 3 7 9 25:text=pre in 10 8 4 28");
}

// A fatal report stops the read, and the read says so.
TEST(TLFRead, FatalReportStopsTheReadWithARecord) {
    host::TLFPackage pkg;
    host::TLFRecorder rec;
    ZentrovaError* r = pkg.read(kOpen + "<p><a>x</a><span>after</span></p></TextFlow>", rec.table(), rec.context());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->code, 3);  // "Required attribute is missing": an a without href
    EXPECT_EQ(r->severity, 3u);
    EXPECT_NE(rec.find(kTLFWord_StartA), nullptr);  // still called for that a
    EXPECT_EQ(rec.find(kTLFWord_StartSpan, 1), nullptr);
}

// Text the table refuses (an error) is reported as 23, and the refusal ends the read, which
// returns it: at an end tag the element still ends first; at a start tag the element is
// passed over.
TEST(TLFRead, TextTheTableRefusesEndsTheRead) {
    ZentrovaError refusal = host::AnswerRecord(2, 9, 2);
    struct Case {
        const char* body;
        const char* calls;
        const char* reports;
    } cases[] = {
        {"<p>a</p><p><span>c</span></p>", "3 7 9 25:text=a 10 8", "23"},
        {"<p>a<span>c</span></p>", "3 7 9 25:text=a", "23"},
        {"<p><![CDATA[a]]>b</p>", "3 7 9 26:text=a", "23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        host::TLFPackage pkg;
        host::TLFRecorder rec;
        rec.onCall = [&](const host::RecordedCall& call) {
            const bool text = call.word == kTLFWord_Characters || call.word == kTLFWord_Cdata;
            return text && call.arg("text") == "a" ? &refusal : nullptr;
        };
        const ZentrovaError* read = pkg.read(kOpen + c.body + "</TextFlow>", rec.table(), rec.context());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->category, 2u);
        EXPECT_EQ(read->code, 9);
        EXPECT_EQ(read->severity, 2u);
        std::string calls, reports;
        for (const host::RecordedCall& call : rec.calls) {
            if (call.word == kTLFWord_SetParser) continue;
            if (call.word == kTLFWord_ReportError) {
                reports += (reports.empty() ? "" : " ") + std::to_string(call.error.code);
                continue;
            }
            calls += (calls.empty() ? "" : " ") + std::to_string(call.word);
            if (call.word == kTLFWord_Characters || call.word == kTLFWord_Cdata) calls += ":text=" + call.arg("text");
        }
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(reports, c.reports);
    }
}

// A warning from any call of the table changes no other call: not the text
// around a CDATA section, nor an element whose start hands out the text before it.
TEST(TLFRead, AWarningFromAnyCallChangesNoOtherCall) {
    const std::string markup = kOpen + "lead<div><p>a<![CDATA[b]]>c<span>d</span></p></div><p>e</p></TextFlow>";
    host::TLFPackage pkg;
    host::TLFRecorder plain;
    ASSERT_EQ(pkg.read(markup, plain.table(), plain.context()), nullptr);
    ASSERT_EQ(plain.find(kTLFWord_ReportError), nullptr);
    size_t calls = 0;
    for (const host::RecordedCall& c : plain.calls) calls += c.word != kTLFWord_ReportError;
    // Call 0 hands over the parser; its answer is not read.
    for (size_t target = 1; target < calls; ++target) {
        SCOPED_TRACE("warning at call " + std::to_string(target));
        ZentrovaError warning = host::AnswerRecord(2, 3, 1);
        host::TLFRecorder rec;
        rec.answerNthCallInAReusedRecord(target, &warning);
        EXPECT_EQ(pkg.read(markup, rec.table(), rec.context()), nullptr);
        EXPECT_EQ(host::WordsWithoutReports(rec.calls), host::WordsWithoutReports(plain.calls));
        // Reported as the table's, when at all: the result of an implied start is dropped once
        // the text after it went out.
        if (const host::RecordedCall* report = rec.find(kTLFWord_ReportError)) {
            EXPECT_EQ(report->error.code, 3);
        }
        EXPECT_EQ(rec.find(kTLFWord_ReportError, 1), nullptr);
    }
}

}  // namespace
}  // namespace ttlf
