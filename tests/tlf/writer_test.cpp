// The TLF writer (suite 10) through the standalone writer of the package suite.
#include <expat.h>

#include <string>

#include "tests/tlf/tlf_test_kit.h"

namespace ttlf {
namespace {

bool WellFormed(const std::string& xml) {
    // With no encoding given, the parser goes by the document itself, which means UTF-8 when
    // nothing is declared.
    XML_Parser p = XML_ParserCreate(nullptr);
    // The last argument marks this as the final piece of input, so an element left open fails too,
    // not just a syntax error within the text.
    const bool ok = XML_Parse(p, xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(p);
    return ok;
}

TEST(TLFWriterSuite, HandsOutTwentyNineWords) {
    const uint64_t* suite = host::Library::get().suite(ZENTROVA_SUITE_TLF_WRITER);
    ASSERT_NE(suite, nullptr);
    // The count in word 0 includes word 0 itself, so the callable words are 1 to 28 and the loop
    // below stops before 29.
    EXPECT_EQ(suite[0], 29u);
    for (int k = 1; k < 29; ++k) EXPECT_NE(suite[k], 0u) << k;
    // Words 1 and 2 look at nothing, not even the handle.
    EXPECT_EQ(host::call<ZentrovaError*>(suite, 1, static_cast<void*>(nullptr), 3, static_cast<ZentrovaError*>(nullptr)),
              nullptr);
    EXPECT_EQ(host::call<ZentrovaError*>(suite, 2, static_cast<void*>(nullptr), static_cast<void*>(nullptr)), nullptr);
}

TEST(TLFWriter, DefaultTextFlowWritesOnlyFontFamilyAndNamespace) {
    TLFWriter w;
    EXPECT_EQ(w.call(kTLFWord_StartTextFlow), nullptr);
    EXPECT_EQ(w.call(kTLFWord_EndTextFlow), nullptr);
    // The font family appears although it was left at its default, and the namespace follows the
    // attributes. Since nothing came between start and end, the start tag is still open at the end
    // call and closes as an empty element.
    EXPECT_EQ(w.out(), "<TextFlow fontFamily=\"Arial\"" + kTLFDecl + "/>");
}

// No line break or indentation inside a p: a reader keeps such white space as text.
TEST(TLFWriter, LayoutKeepsParagraphContentOnOneLine) {
    TLFWriter w;
    w.call(kTLFWord_StartTextFlow);
    w.call(kTLFWord_StartDiv);
    w.call(kTLFWord_StartP);
    w.call(kTLFWord_StartSpan);
    EXPECT_EQ(w.text("abc"), nullptr);
    w.call(kTLFWord_EndSpan);
    w.call(kTLFWord_AddBr);
    w.call(kTLFWord_StartSpan);
    w.text("d");
    w.call(kTLFWord_EndSpan);
    w.call(kTLFWord_EndP);
    w.call(kTLFWord_StartP);
    w.call(kTLFWord_EndP);
    w.call(kTLFWord_EndDiv);
    EXPECT_EQ(w.call(kTLFWord_EndTextFlow), nullptr);
    const std::string f = " fontFamily=\"Arial\"";
    // The indentation does not grow with depth: the div and the p inside it both start with two
    // spaces, and the end tags of the div and the TextFlow have none. From the p's start tag to
    // its end tag there is no line break, even around the br.
    EXPECT_EQ(w.out(), "<TextFlow" + f + kTLFDecl + ">\n  <div" + f + ">\n  <p" + f + "><span" + f +
                           ">abc</span><br/><span" + f + ">d</span></p>\n  <p" + f + "/>\n</div>\n</TextFlow>");
    EXPECT_TRUE(WellFormed(w.out()));
}

TEST(TLFWriter, PreserveSpaceWritesNoLayoutAndKeepsHandedWhiteSpace) {
    TLFWriter w;
    // The standalone writer is a document writer state: its export property sets the mode.
    const uint64_t* suite6 = host::Library::get().suite(ZENTROVA_SUITE_DOCUMENT_WRITER);
    const uint32_t on = 1;
    // The property is passed by address and set before the TextFlow starts, so the whole output is
    // written in this mode.
    ASSERT_EQ(host::call<ZentrovaError*>(suite6, 3, w.handle,
                                         ZENTROVA_NS("/zentrova/export/property/preserve/space"),
                                         static_cast<const void*>(&on)),
              nullptr);
    w.call(kTLFWord_StartTextFlow);
    w.call(kTLFWord_StartP);
    w.call(kTLFWord_EndP);
    w.call(kTLFWord_StartLinkNormalFormat);
    EXPECT_EQ(w.text("\n "), nullptr);  // outside TLF content: kept for the next tag
    w.call(kTLFWord_EndLinkNormalFormat);
    w.call(kTLFWord_EndTextFlow);
    const std::string f = " fontFamily=\"Arial\"";
    // The held white space does not count as content of linkNormalFormat, which still closes as an
    // empty element. It comes out after that, in front of the TextFlow's end tag.
    EXPECT_EQ(w.out(), "<TextFlow" + f + kTLFDecl + "><p" + f + "/><linkNormalFormat/>\n </TextFlow>");
}

TEST(TLFWriter, ChildrenWriteOnlyWhatDiffersFromTheirParent) {
    TLFWriter w;
    w.call(kTLFWord_StartTextFlow);
    w.call(TLFCall(kTLFWord_StartDiv).set("textAlign", 3).text("fontFamily", "Serif"));
    // The p's textAlign equals the div's and is left out. The line height is a number plus a
    // percent flag, so 150 with the flag set becomes "150%".
    w.call(TLFCall(kTLFWord_StartP).set("textAlign", 3).real("lineHeight", 150).set("lineHeightPercent", 1));
    // The same 150% as the parent p, so the span is expected with nothing but its font family,
    // which is written even when the parent has the same one.
    w.call(TLFCall(kTLFWord_StartSpan).real("lineHeight", 150).set("lineHeightPercent", 1));
    w.call(kTLFWord_EndSpan);
    w.call(kTLFWord_EndP);
    w.call(TLFCall(kTLFWord_StartP).set("textAlign", 0));
    w.call(kTLFWord_EndP);
    w.call(kTLFWord_EndDiv);
    w.call(kTLFWord_EndTextFlow);
    const std::string& o = w.out();
    EXPECT_NE(o.find("<div textAlign=\"center\" fontFamily=\"Serif\">"), std::string::npos) << o;
    // The first p repeats neither textAlign nor the div's font; its 150% is written once.
    EXPECT_NE(o.find("<p fontFamily=\"Arial\" lineHeight=\"150%\"><span fontFamily=\"Arial\"/>"), std::string::npos)
        << o;
    // The second p is given "start": against the div's "center" it must say so.
    EXPECT_NE(o.find("<p textAlign=\"start\" fontFamily=\"Arial\"/>"), std::string::npos) << o;
}

TEST(TLFWriter, OutOfRangeValueIsWrittenWithWarningThree) {
    TLFWriter w;
    w.call(kTLFWord_StartTextFlow);
    // Keyword 0 makes the number count, so 51 is what gets checked. The value is written as given,
    // with a warning of severity 1, unlike the columnCount of tlfTextObject, where 60 is brought
    // down to 50.
    ZentrovaError* r = w.call(TLFCall(kTLFWord_StartDiv).set("columnCountKeyword", 0).set("columnCount", 51));
    EXPECT_EQ(CodeOf(r), "2/3/1");
    EXPECT_NE(w.out().find("<div columnCount=\"51\""), std::string::npos) << w.out();
    // A warning lasts one call; the div was pushed, so its end matches.
    EXPECT_EQ(w.call(kTLFWord_EndDiv), nullptr);
    EXPECT_EQ(w.call(kTLFWord_EndTextFlow), nullptr);
}

TEST(TLFWriter, KeywordPairsAndRootInheritRule) {
    TLFWriter w;
    // The keyword numbers belong to their attribute: "inherit" is 1 for paddingLeft but 2 for
    // columnCount. The root and the div get the same values, to show that the root leaves
    // "inherit" out while the div writes it.
    w.call(TLFCall(kTLFWord_StartTextFlow).set("paddingLeftKeyword", 1).set("columnCountKeyword", 2));
    w.call(TLFCall(kTLFWord_StartDiv).set("paddingLeftKeyword", 1).set("columnCountKeyword", 2));
    w.call(TLFCall(kTLFWord_StartP).set("baselineShiftKeyword", 0x3FFFFFFF).real("baselineShift", 20));
    // Width keyword 0 selects the number, and the percent flag turns 50 into "50%". No baseline
    // shift is set here, so the img's default is compared with the shift of the p around it.
    w.call(TLFCall(kTLFWord_AddImg).set("widthKeyword", 0).real("width", 50).set("widthPercent", 1));
    w.call(kTLFWord_EndP);
    w.call(kTLFWord_EndDiv);
    w.call(kTLFWord_EndTextFlow);
    const std::string& o = w.out();
    // Position 0 and the closing bracket right after the namespace show that the root carries no
    // paddingLeft or columnCount at all.
    EXPECT_EQ(o.find("<TextFlow fontFamily=\"Arial\"" + kTLFDecl + ">"), 0u) << o;
    EXPECT_NE(o.find("<div paddingLeft=\"inherit\" columnCount=\"inherit\""), std::string::npos) << o;
    EXPECT_NE(o.find("baselineShift=\"20%\""), std::string::npos) << o;
    // The img differs from its p's 20% shift.
    EXPECT_NE(o.find("<img fontFamily=\"Arial\" baselineShift=\"0\" width=\"50%\"/>"), std::string::npos) << o;
}

TEST(TLFWriter, ErrorsAndWhatFollowsThem) {
    // The calls in "before" must succeed, and "failing" is the call under test. The expected text
    // is category, code and severity as CodeOf joins them, so "2/13/2" is code 13 at severity 2.
    struct Case {
        const char* what;
        std::vector<TLFCall> before;
        TLFCall failing;
        const char* code;
    };
    // The rule against nesting a or tcy in itself looks past the direct parent: an a inside a tcy
    // is refused once another a is open further out, and the same holds the other way round.
    const std::vector<Case> cases = {
        {"end of an element that is not open", {TLFCall(kTLFWord_StartTextFlow)}, TLFCall(kTLFWord_EndP), "2/12/2"},
        {"a inside a", {TLFCall(kTLFWord_StartTextFlow), TLFCall(kTLFWord_StartA)}, TLFCall(kTLFWord_StartA), "2/13/2"},
        {"a inside tcy inside a",
         {TLFCall(kTLFWord_StartTextFlow), TLFCall(kTLFWord_StartA), TLFCall(kTLFWord_StartTcy)},
         TLFCall(kTLFWord_StartA),
         "2/13/2"},
        {"tcy inside a inside tcy",
         {TLFCall(kTLFWord_StartTextFlow), TLFCall(kTLFWord_StartTcy), TLFCall(kTLFWord_StartA)},
         TLFCall(kTLFWord_StartTcy),
         "2/13/2"},
        {"empty characters", {TLFCall(kTLFWord_StartTextFlow)}, TLFCall(kTLFWord_Characters).text("text", ""), "2/9/3"},
        {"absent characters", {TLFCall(kTLFWord_StartTextFlow)}, TLFCall(kTLFWord_Characters), "2/9/3"},
        {"p under a span",
         {TLFCall(kTLFWord_StartTextFlow), TLFCall(kTLFWord_StartSpan)},
         TLFCall(kTLFWord_StartP),
         "2/13/2"},
        {"TextLayoutFormat outside a link format", {TLFCall(kTLFWord_StartTextFlow)},
         TLFCall(kTLFWord_AddTextLayoutFormat), "2/13/2"},
        {"second link format", {TLFCall(kTLFWord_StartTextFlow), TLFCall(kTLFWord_StartLinkHoverFormat)},
         TLFCall(kTLFWord_StartLinkNormalFormat), "2/13/2"},
        {"CDATA outside TLF content", {}, TLFCall(kTLFWord_Cdata).text("text", "x"), "2/13/2"},
        {"CDATA that is no UTF-8", {TLFCall(kTLFWord_StartTextFlow), TLFCall(kTLFWord_StartP)},
         TLFCall(kTLFWord_Cdata).text("text", "a\xFF"), "2/1/2"},
        {"unknown element name that is no XML name", {TLFCall(kTLFWord_StartTextFlow)},
         TLFCall(kTLFWord_StartUnknownElement).text("name", "a b"), "2/9/3"},
        {"unknown element without name", {TLFCall(kTLFWord_StartTextFlow)}, TLFCall(kTLFWord_StartUnknownElement),
         "2/8/2"},
        {"unknown element name with a colon", {TLFCall(kTLFWord_StartTextFlow)},
         TLFCall(kTLFWord_StartUnknownElement).text("name", "a:b"), "2/9/3"},
        {"unknown element name that is no UTF-8", {TLFCall(kTLFWord_StartTextFlow)},
         TLFCall(kTLFWord_StartUnknownElement).text("name", "\xFF\xFE"), "2/9/3"},
        // One top-level element: nothing starts after the TextFlow has ended.
        {"second TextFlow", {TLFCall(kTLFWord_StartTextFlow), TLFCall(kTLFWord_EndTextFlow)},
         TLFCall(kTLFWord_StartTextFlow), "2/13/2"},
        {"unknown element after the TextFlow", {TLFCall(kTLFWord_StartTextFlow), TLFCall(kTLFWord_EndTextFlow)},
         TLFCall(kTLFWord_StartUnknownElement).text("name", "note"), "2/13/2"},
        {"code outside its table", {TLFCall(kTLFWord_StartTextFlow)}, TLFCall(kTLFWord_StartP).set("direction", 7),
         "2/9/3"},
        {"img width kind 2", {TLFCall(kTLFWord_StartTextFlow)}, TLFCall(kTLFWord_AddImg).set("widthKeyword", 2), "2/9/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TLFWriter w;
        // A setup call that fails would finish the writer, and the failing call would then answer
        // with that older record, so the case stops here instead.
        for (const TLFCall& b : c.before) ASSERT_EQ(w.call(b), nullptr);
        const std::string before = w.out();
        ZentrovaError* r = w.call(c.failing);
        EXPECT_EQ(CodeOf(r), c.code);
        // An error finishes the writer: the next call answers with the same record and
        // writes nothing more.
        const std::string after = w.out();
        // This compares the record's address, not just its code: a finished writer returns the
        // very same record, even for an end that would otherwise match the open TextFlow.
        EXPECT_EQ(w.call(kTLFWord_EndTextFlow), r);
        EXPECT_EQ(w.out(), after);
        // Rows with 2/9/3 are not held to unchanged output, because a value such as direction 7
        // may be refused after part of its tag is out. For the others nothing may be added, so
        // CDATA with bad UTF-8 must not even close the p's start tag.
        if (std::string(c.code) != "2/9/3") {
            EXPECT_EQ(after, before);
        }
    }
}

// A library exception caught by the shell finishes the writer (severity 2 or 3), and its code
// is kept in the record's exception-code word: the element is half written.
TEST(TLFWriter, CaughtExceptionFinishesTheWriter) {
    struct Case {
        TLFCall call;
        uint64_t thrown;
    };
    // The bytes FF and FE occur nowhere in UTF-8, and C3 is a lead byte without its continuation.
    // Bad text gives 7 in an attribute but 1 as characters, so the kept code tells the two apart.
    const Case cases[] = {
        {TLFCall(kTLFWord_StartSpan).text("fontFamily", "\xff\xfe"), 7},  // cannot be escaped
        {TLFCall(kTLFWord_StartSpan).set("kerning", 3), 9},                 // outside its table
        {TLFCall(kTLFWord_Characters).text("text", "\xc3"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thrown);
        TLFWriter w;
        w.call(kTLFWord_StartTextFlow);
        ZentrovaError* r = w.call(c.call);
        ASSERT_NE(r, nullptr);
        EXPECT_GE(r->severity, 2u);
        EXPECT_EQ(r->reserved[0], c.thrown);
        EXPECT_EQ(w.call(kTLFWord_EndSpan), r);
    }
}

// An unknown element carries the form's own unknown-element id: TLF elements may open in it.
TEST(TLFWriter, TLFElementsInsideAnUnknownElement) {
    TLFWriter w;
    w.call(kTLFWord_StartTextFlow);
    EXPECT_EQ(w.call(TLFCall(kTLFWord_StartUnknownElement).text("name", "box")), nullptr);
    EXPECT_EQ(w.call(kTLFWord_StartP), nullptr);
    EXPECT_EQ(w.call(kTLFWord_EndP), nullptr);
    // The end call takes the element's name again, and it has to match the start.
    EXPECT_EQ(w.call(TLFCall(kTLFWord_EndUnknownElement).text("name", "box")), nullptr);
    EXPECT_EQ(w.call(kTLFWord_EndTextFlow), nullptr);
    EXPECT_TRUE(WellFormed(w.out())) << w.out();
}

TEST(TLFWriter, TextCdataAndUnknownElements) {
    TLFWriter w;
    w.call(kTLFWord_StartTextFlow);
    // This one stands directly under the TextFlow and is laid out on its own line. The note
    // further down is inside the p and gets no white space.
    EXPECT_EQ(w.call(TLFCall(kTLFWord_StartUnknownElement).text("name", "meta")), nullptr);
    EXPECT_EQ(w.call(TLFCall(kTLFWord_EndUnknownElement).text("name", "meta")), nullptr);
    w.call(kTLFWord_StartP);
    EXPECT_EQ(w.call(TLFCall(kTLFWord_Cdata).text("text", "")), nullptr);  // only closes the p's tag
    // A CDATA section cannot contain its own terminator, so the text is split around it: a section
    // with "a", the terminator as escaped text, then a section with "b". A parser joins them back
    // into the text that was handed in.
    EXPECT_EQ(w.call(TLFCall(kTLFWord_Cdata).text("text", "a]]>b")), nullptr);
    EXPECT_EQ(w.text("x<y"), nullptr);
    EXPECT_EQ(w.call(TLFCall(kTLFWord_StartUnknownElement).text("name", "note")), nullptr);
    EXPECT_EQ(w.text("t"), nullptr);
    EXPECT_EQ(w.call(TLFCall(kTLFWord_EndUnknownElement).text("name", "note")), nullptr);
    w.call(kTLFWord_EndP);
    w.call(kTLFWord_EndTextFlow);
    const std::string f = " fontFamily=\"Arial\"";
    EXPECT_EQ(w.out(), "<TextFlow" + f + kTLFDecl + ">\n  <meta/>\n  <p" + f +
                           "><![CDATA[a]]>]]&gt;<![CDATA[b]]>x&lt;y<note>t</note></p>\n</TextFlow>");
    EXPECT_TRUE(WellFormed(w.out()));

    TLFWriter m;
    // A second writer is used because the mismatched end below is an error, which finishes the
    // writer it happens on.
    m.call(kTLFWord_StartTextFlow);
    m.call(TLFCall(kTLFWord_StartUnknownElement).text("name", "note"));
    // An unknown element is open here, but under another name, and that gives the same code 12 as
    // ending an element that is not open.
    EXPECT_EQ(CodeOf(m.call(TLFCall(kTLFWord_EndUnknownElement).text("name", "other"))), "2/12/2");
}

}  // namespace
}  // namespace ttlf
