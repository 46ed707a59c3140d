// A RichText's content as the FXG reader hands it to the host's TLF table: the TLF elements,
// their text with the paragraphs and spans the markup leaves implicit, the formats the
// RichText passes on, the reports, and the copy through the FXG and TLF writers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fxg/reader_kit.h"
#include "tests/host/tlf_kit.h"

namespace {

using fxgt::Doc;
using fxgt::ReadFixture;
using fxgt::Reports;

// One read into an FXG and a TLF recorder, with the calls of both in the order they came.
struct ContentRead {
    host::FXGRecorder fxg;
    host::TLFRecorder tlf;
    std::vector<const host::RecordedCall*> order;  // into the recorders' call lists
    std::vector<std::pair<bool, size_t>> at;       // (TLF?, index) of each call

    ContentRead() {
        fxg.onCall = [this](const host::RecordedCall&) {
            at.emplace_back(false, fxg.calls.size() - 1);
            return nullptr;
        };
        tlf.onCall = [this](const host::RecordedCall&) {
            at.emplace_back(true, tlf.calls.size() - 1);
            return nullptr;
        };
    }

    ZentrovaError* read(const std::string& xml) {
        return fxgt::ReadFXG(xml, fxg.table(), fxg.context(), tlf.table(), tlf.context());
    }

    const host::RecordedCall& call(size_t k) const {
        return at[k].first ? tlf.calls[at[k].second] : fxg.calls[at[k].second];
    }

    // "StartRichText StartPropertyElement(9) T.StartP T.StartSpan* T.Characters(Hi) ...": TLF
    // calls marked "T.", implied groups with '*', texts and property ids in brackets.
    std::string names() const {
        std::string out;
        for (size_t k = 0; k < at.size(); ++k) {
            const host::RecordedCall& c = call(k);
            if (c.word == 2) continue;
            if (!out.empty()) out += ' ';
            if (at[k].first) out += "T.";
            out += c.name();
            const std::string name = c.name();
            if (at[k].first && (name == "StartP" || name == "StartSpan" || name == "EndP" || name == "EndSpan") &&
                c.arg("implied") == "1")
                out += '*';
            if (name == "Characters" || name == "Cdata") out += "(" + c.arg("text") + ")";
            if (!at[k].first && (name == "StartPropertyElement" || name == "EndPropertyElement"))
                out += "(" + c.arg("propertyId") + ")";
        }
        return out;
    }

    // Every call as its full text, FXG and TLF alike.
    std::string texts() const {
        std::string out;
        for (size_t k = 0; k < at.size(); ++k) {
            if (call(k).word == 2) continue;
            out += (at[k].first ? "T." : "") + call(k).text() + "\n";
        }
        return out;
    }

    // The TLF call of that name (nth), or null.
    const host::RecordedCall* tlfCall(const char* name, size_t nth = 0) const {
        for (const host::RecordedCall& c : tlf.calls)
            if (std::string(c.name()) == name && nth-- == 0) return &c;
        return nullptr;
    }
};

std::string InRichText(const std::string& content, const std::string& attributes = "") {
    return Doc("<RichText" + attributes + "><content>" + content + "</content></RichText>");
}

constexpr const char* kOpen = "StartGraphic StartRichText StartPropertyElement(9)";
constexpr const char* kClose = "EndPropertyElement(9) EndRichText EndGraphic";

TEST(FXGReaderContent, TLFElementsAndTextReachTheTLFTable) {
    struct Case {
        const char* content;
        const char* calls;  // between the content's start and end
    };
    const Case cases[] = {
        {"<p><span>Hi</span></p>", "T.StartP T.StartSpan T.Characters(Hi) T.EndSpan T.EndP"},
        // Text directly in the content: an implied paragraph and span, ended with the content.
        {"Hi", "T.StartP* T.StartSpan* T.Characters(Hi) T.EndSpan* T.EndP*"},
        // A break keeps the implied span open; the end of the paragraph ends it.
        {"<p>a<br/>b</p>", "T.StartP T.StartSpan* T.Characters(a) T.AddBr T.Characters(b) T.EndSpan* T.EndP"},
        {"<p><tab/></p>", "T.StartP T.StartSpan* T.AddTab T.EndSpan* T.EndP"},
        // Blanks between paragraphs are dropped; between spans of a paragraph they are text.
        {"<p/>\n  <p/>", "T.StartP T.EndP T.StartP T.EndP"},
        {"<p><span>a</span> <span>b</span></p>",
         "T.StartP T.StartSpan T.Characters(a) T.EndSpan T.StartSpan* T.Characters( ) T.EndSpan* T.StartSpan "
         "T.Characters(b) T.EndSpan T.EndP"},
        // The text before the next paragraph is ended with its implied groups first.
        {"x<p>y</p>", "T.StartP* T.StartSpan* T.Characters(x) T.EndSpan* T.EndP* T.StartP T.StartSpan* "
                      "T.Characters(y) T.EndSpan* T.EndP"},
        {"<div><p>t</p></div>", "T.StartDiv T.StartP T.StartSpan* T.Characters(t) T.EndSpan* T.EndP T.EndDiv"},
        {"<p><a href=\"u\">l</a></p>", "T.StartP T.StartA T.StartSpan* T.Characters(l) T.EndSpan* T.EndA T.EndP"},
        {"<p><tcy>1</tcy></p>", "T.StartP T.StartTcy T.StartSpan* T.Characters(1) T.EndSpan* T.EndTcy T.EndP"},
        {"<p><img source=\"a.png\"/></p>", "T.StartP T.AddImg T.EndP"},
        {"<p><span>x<![CDATA[<y>]]></span></p>", "T.StartP T.StartSpan T.Characters(x) T.Cdata(<y>) T.EndSpan T.EndP"},
        {"<p><linkNormalFormat><TextLayoutFormat/></linkNormalFormat></p>",
         "T.StartP T.StartLinkNormalFormat T.AddTextLayoutFormat T.EndLinkNormalFormat T.EndP"},
        {"<div><linkHoverFormat/><linkActiveFormat/></div>",
         "T.StartDiv T.StartLinkHoverFormat T.EndLinkHoverFormat T.StartLinkActiveFormat T.EndLinkActiveFormat "
         "T.EndDiv"},
        // Comments and processing instructions change nothing, not even the text.
        {"<p>a<!-- c -->b<?pi x?>c</p>", "T.StartP T.StartSpan* T.Characters(abc) T.EndSpan* T.EndP"},
    };
    for (const Case& c : cases) {
        ContentRead r;
        EXPECT_EQ(r.read(InRichText(c.content)), nullptr) << c.content;
        EXPECT_EQ(r.names(), std::string(kOpen) + " " + c.calls + " " + kClose) << c.content;
        EXPECT_EQ(Reports(r.fxg), "") << c.content;
        EXPECT_EQ(Reports(r.tlf), "") << c.content;
    }
}

TEST(FXGReaderContent, ALinkFormatOfTheRichTextItselfIsAPropertyElement) {
    ContentRead r;
    EXPECT_EQ(r.read(Doc("<RichText><linkHoverFormat><TextLayoutFormat/></linkHoverFormat>"
                         "<content><p/></content></RichText>")),
              nullptr);
    EXPECT_EQ(r.names(),
              "StartGraphic StartRichText StartPropertyElement(12) T.AddTextLayoutFormat EndPropertyElement(12) "
              "StartPropertyElement(9) T.StartP T.EndP " +
                  std::string(kClose));
}

TEST(FXGReaderContent, TheRichTextsFormatsAreWhatItsContentInherits) {
    ContentRead r;
    EXPECT_EQ(r.read(Doc("<RichText fontFamily=\"Verdana\" fontSize=\"14\" textAlign=\"center\" textIndent=\"7.50\">"
                         "<content><p fontSize=\"9\"><span>a</span></p><p>b</p></content></RichText>"
                         "<RichText><content>c</content></RichText>")),
              nullptr);
    const host::RecordedCall* p1 = r.tlfCall("StartP");
    const host::RecordedCall* span = r.tlfCall("StartSpan");
    const host::RecordedCall* p2 = r.tlfCall("StartP", 1);
    const host::RecordedCall* implied = r.tlfCall("StartP", 2);
    ASSERT_TRUE(p1 && span && p2 && implied) << r.texts();
    EXPECT_EQ(p1->arg("textAlign"), "3");
    // The RichText's number texts outlive its start tag.
    EXPECT_EQ(p1->arg("textIndent"), "7.5 [7.50]");
    EXPECT_EQ(p1->arg("fontFamily"), "Verdana");
    EXPECT_EQ(p1->arg("fontSize"), "9 [9]");
    EXPECT_EQ(span->arg("fontSize"), "9 [9]");
    EXPECT_EQ(span->arg("fontFamily"), "Verdana");
    EXPECT_EQ(p2->arg("fontSize"), "14 [14]");
    EXPECT_EQ(p2->arg("textAlign"), "3");
    // A later RichText starts from the defaults again.
    EXPECT_EQ(implied->arg("implied"), "1");
    EXPECT_EQ(implied->arg("fontFamily"), "Arial");
    EXPECT_EQ(implied->arg("textAlign"), "0");
    EXPECT_EQ(implied->arg("fontSize"), "12");
}

TEST(FXGReaderContent, WhiteSpaceIsCollapsedAsTheFormatsSay) {
    struct Case {
        const char* attributes;
        const char* content;
        const char* text;
    };
    const Case cases[] = {
        {"", "<p><span>a  \n\tb</span></p>", "a b"},
        {" whiteSpaceCollapse=\"preserve\"", "<p><span>a  \n\tb</span></p>", "a  \n\tb"},
        {" whiteSpaceCollapse=\"\"", "<p><span>a  b</span></p>", "a  b"},
        {" whiteSpaceCollapse=\"preserve\"", "<p whiteSpaceCollapse=\"collapse\"><span>a  b</span></p>", "a b"},
    };
    for (const Case& c : cases) {
        ContentRead r;
        EXPECT_EQ(r.read(InRichText(c.content, c.attributes)), nullptr) << c.attributes;
        const host::RecordedCall* chars = r.tlfCall("Characters");
        ASSERT_NE(chars, nullptr) << c.attributes << "\n" << r.texts();
        EXPECT_EQ(chars->arg("text"), c.text) << c.attributes;
    }
}

TEST(FXGReaderContent, ReportsOfTheContent) {
    struct Case {
        const char* content;
        const char* fxgReports;
        const char* tlfReports;
        int64_t returned;  // code of the record the read returns, 0 for none
    };
    const Case cases[] = {
        // A bad value is the TLF parser's warning; the element goes on.
        {"<p><span fontSize=\"x\">a</span></p>", "", "{1,12,1}", 0},
        // An a without href stops the read after its start was handed out.
        {"<p><a>l</a></p><p/>", "", "{1,3,3}", 3},
        // A TLF tag in the wrong place: the content model refuses it with its content.
        {"<span><p>x</p></span>", "{1,11,1}", "", 0},
        // Letters inside a link format are outside of any text.
        {"<p><linkNormalFormat>x</linkNormalFormat></p>", "{1,25,1}", "", 0},
    };
    for (const Case& c : cases) {
        ContentRead r;
        const ZentrovaError* e = r.read(InRichText(c.content));
        EXPECT_EQ(Reports(r.fxg), c.fxgReports) << c.content;
        EXPECT_EQ(Reports(r.tlf), c.tlfReports) << c.content;
        EXPECT_EQ(e ? e->code : 0, c.returned) << c.content;
    }
    // The stopped read hands out nothing after the a.
    ContentRead r;
    r.read(InRichText("<p><a>l</a></p><p/>"));
    EXPECT_EQ(r.tlfCall("StartP", 1), nullptr) << r.texts();
    EXPECT_NE(r.tlfCall("StartA"), nullptr);
}

TEST(FXGReaderContent, TextTheHandlerRefusesIsReportedAndEndsTheRead) {
    ZentrovaError refusal{};
    refusal.category = 2;
    refusal.code = 9;
    refusal.severity = 2;
    ContentRead r;
    r.tlf.onCall = [&](const host::RecordedCall& c) -> ZentrovaError* {
        r.at.emplace_back(true, r.tlf.calls.size() - 1);
        return c.word == zent::kTLFWord_Characters ? &refusal : nullptr;
    };
    // The span's start could not hand out the text before it: 23, the span is passed over, and
    // the read returns the refusal.
    EXPECT_EQ(fxgt::R(r.read(InRichText("<p>a<span>b</span></p>"))), (fxgt::Rec{2, 9, 2}));
    EXPECT_EQ(Reports(r.fxg), "{1,23,2}");
    EXPECT_EQ(r.tlfCall("StartSpan", 1), nullptr) << r.texts();
    EXPECT_EQ(r.tlfCall("EndP"), nullptr);

    // Text that fails at the end tag of an element that started: the element still ends, and
    // the read ends there.
    ContentRead ends;
    ends.tlf.onCall = [&](const host::RecordedCall& c) -> ZentrovaError* {
        ends.at.emplace_back(true, ends.tlf.calls.size() - 1);
        return c.word == zent::kTLFWord_Characters && c.arg("text") == "a" ? &refusal : nullptr;
    };
    EXPECT_EQ(fxgt::R(ends.read(InRichText("<p>a</p><p><span>c</span></p>"))), (fxgt::Rec{2, 9, 2}));
    EXPECT_EQ(Reports(ends.fxg), "{1,23,2}");
    EXPECT_EQ(ends.names(), std::string(kOpen) + " T.StartP T.StartSpan* T.Characters(a) T.EndSpan* T.EndP");
}

TEST(FXGReaderContent, ANullTLFTableDropsTheContentAndNothingElse) {
    host::FXGRecorder rec;
    EXPECT_EQ(fxgt::ReadFXG(InRichText("<p><span>Hi</span> there</p>"), rec.table(), rec.context()), nullptr);
    EXPECT_EQ(fxgt::Reports(rec), "");
    EXPECT_EQ(rec.wordList(), "2 11 23 5 6 24 12");
}

TEST(FXGReaderContent, ATLFElementOutsideTheContentIsEndedAsItWasStarted) {
    ContentRead r;
    EXPECT_EQ(r.read(Doc("<Group><Note><p><span>x</span></p></Note></Group>")), nullptr);
    EXPECT_EQ(r.names(),
              "StartGraphic StartGroup StartUnknownElement T.StartP T.StartSpan T.EndSpan T.EndP EndUnknownElement "
              "EndGroup EndGraphic");
    EXPECT_EQ(Reports(r.fxg), "{1,8,2} {1,25,1}");
}

// The calls of a read as a copy must repeat them. The writers leave defaults out (so the
// source texts of reals do not come back) and write implied paragraphs and spans as elements
// of their own; they lay paragraphs out on lines of their own but put no line break inside
// one, so no blank text comes back.
std::string AsCopied(const ContentRead& r) {
    std::string out;
    for (size_t k = 0; k < r.at.size(); ++k) {
        const host::RecordedCall& c = r.call(k);
        if (c.word == 2) continue;
        const std::string s = (r.at[k].first ? "T." : "") + c.text();
        std::string line;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == ' ' && i + 1 < s.size() && s[i + 1] == '[') {
                const size_t close = s.find(']', i);
                if (close != std::string::npos) {
                    i = close;
                    continue;
                }
            }
            line += s[i];
        }
        const size_t implied = line.find("implied=1");
        if (implied != std::string::npos) line[implied + 8] = '0';
        out += line + "\n";
    }
    return out;
}

TEST(FXGReaderContent, ContentCopiesThroughTheWritersToTheSameCalls) {
    const std::string sources[] = {
        ReadFixture("text.fxg"),
        InRichText("<p textAlign=\"end\"><span fontWeight=\"bold\">Bold</span> and <a href=\"http://x\">link</a></p>"
                   "<div><p>in a div<br/>broken</p></div><p><tcy>12</tcy><img source=\"i.png\" width=\"20\"/></p>",
                   " fontSize=\"11\""),
    };
    for (const std::string& xml : sources) {
        ContentRead first;
        ASSERT_EQ(first.read(xml), nullptr);
        ASSERT_NE(first.tlfCall("Characters"), nullptr) << xml;
        ZentrovaError* e = nullptr;
        const std::string written = fxgt::CopyThroughWriter(xml, &e);
        EXPECT_EQ(e, nullptr);
        ContentRead again;
        EXPECT_EQ(again.read(written), nullptr) << written;
        EXPECT_EQ(AsCopied(again), AsCopied(first)) << written;
        EXPECT_EQ(Reports(again.fxg) + Reports(again.tlf), "") << written;
    }
}

}  // namespace
