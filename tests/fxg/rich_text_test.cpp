// RichText: its attributes from the flat list and its content written by the TLF writer
// (suite 10) and the characters word on the same handle.
#include <expat.h>

#include <functional>
#include <string>

#include "tests/fxg/fxg_kit.h"
#include "tests/host/tlf_kit.h"

namespace {

using namespace fxgt;

// The values a reader passes for a RichText without attributes.
Args RichText() {
    Args a(zent::kFXGWord_StartRichText);
    for (const char* kind : {"paddingLeftKeyword", "paddingRightKeyword", "paddingTopKeyword", "paddingBottomKeyword",
                             "columnGapKeyword", "firstBaselineOffsetKeyword", "backgroundAlphaKeyword"})
        a.num(kind, 1);
    a.num("lineBreak", 2).num("columnCountKeyword", 2).num("columnWidthKeyword", 2).num("verticalAlign", 4);
    a.num("backgroundColorKeyword", 2).num("kerning", 2).num("ligatureLevel", 1);
    a.real("fontSize", 12).real("lineHeight", 120).num("lineHeightPercent", 1).real("textAlpha", 1);
    a.real("trackingLeft", 0).real("trackingRight", 0).real("baselineShift", 0);
    for (const char* r : {"textIndent", "paragraphStartIndent", "paragraphEndIndent", "paragraphSpaceBefore",
                          "paragraphSpaceAfter", "width", "height"})
        a.real(r, 0);
    return a;
}

bool Reparses(const std::string& xml) {
    XML_Parser p = XML_ParserCreateNS(nullptr, '^');
    const bool ok = XML_Parse(p, xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(p);
    return ok;
}

// A RichText holding one paragraph with one span, whose content spanContent writes (by
// default one text).
std::string WriteParagraph(Args richText, int32_t collapse = 2,
                           const std::function<void(Writer&)>& spanContent = nullptr) {
    Writer w;
    const uint64_t* tlf = host::Library::get().suite(10);
    w.graphic();
    EXPECT_EQ(R(w.with<23>(richText)), kOk);
    EXPECT_EQ(R(w.call<5>(9, nullptr)), kOk);
    EXPECT_EQ(R(host::TLFCall(zent::kTLFWord_StartP).set("whiteSpaceCollapse", collapse).run(tlf, w.handle)), kOk);
    EXPECT_EQ(R(host::TLFCall(zent::kTLFWord_StartSpan).set("whiteSpaceCollapse", collapse).run(tlf, w.handle)), kOk);
    if (spanContent)
        spanContent(w);
    else
        EXPECT_EQ(R(w.call<25>("Hi & bye")), kOk);
    EXPECT_EQ(R(host::TLFCall(zent::kTLFWord_EndSpan).run(tlf, w.handle)), kOk);
    EXPECT_EQ(R(host::TLFCall(zent::kTLFWord_EndP).run(tlf, w.handle)), kOk);
    EXPECT_EQ(R(w.call<6>(9)), kOk);
    EXPECT_EQ(R(w.call<24>()), kOk);
    EXPECT_EQ(R(w.endGraphic()), kOk);
    EXPECT_TRUE(Reparses(w.sink.data)) << w.sink.data;
    return w.body();
}

TEST(FXGRichText, DefaultsLeaveAttributesOut) {
    const std::string out = WriteParagraph(RichText());
    const size_t at = out.find("<RichText");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string tag = out.substr(at, out.find('>', at) - at);
    EXPECT_EQ(tag, "<RichText") << out;
    // The text is followed by its end tag directly.
    EXPECT_NE(out.find(">Hi &amp; bye</span>"), std::string::npos) << out;
    EXPECT_EQ(out.find("fontSize"), std::string::npos) << out;  // the span's size is the RichText's
}

TEST(FXGRichText, PreservedWhiteSpaceKeepsTheParagraphOnOneLine) {
    Args a = RichText();
    a.num("whiteSpaceCollapse", 1).text("fontFamily", "Times").real("width", 100);
    const std::string out = WriteParagraph(a, 1);
    EXPECT_NE(out.find("<RichText fontFamily=\"Times\" whiteSpaceCollapse=\"preserve\" width=\"100\">"),
              std::string::npos)
        << out;
    // No line break between the paragraph's tags.
    EXPECT_NE(out.find("<content><p"), std::string::npos) << out;
    EXPECT_NE(out.find("><span"), std::string::npos) << out;
    EXPECT_NE(out.find("Hi &amp; bye</span></p></content>"), std::string::npos) << out;
}

// Under "collapse" the paragraph's own tags take lines of their own, but nothing inside a
// paragraph does: a reader takes the white space of a line break there for text, so each
// copy would add spaces to the paragraph.
TEST(FXGRichText, NothingInsideAParagraphTakesALineBreak) {
    const std::string out = WriteParagraph(RichText(), 2);
    const size_t start = out.find("<p");
    const size_t end = out.find("</p>");
    ASSERT_NE(start, std::string::npos) << out;
    ASSERT_NE(end, std::string::npos) << out;
    EXPECT_EQ(out.substr(start, end - start).find('\n'), std::string::npos) << out;
    EXPECT_NE(out.find("\n      <p"), std::string::npos) << out;  // the paragraph itself is indented
    EXPECT_NE(out.find("Hi &amp; bye</span></p>\n"), std::string::npos) << out;
}

// An unknown element inside a paragraph follows the text before it directly, and the text
// after it follows its end tag: indentation there would be read back as text.
TEST(FXGRichText, AnUnknownElementInAParagraphStaysInTheLine) {
    const std::string out = WriteParagraph(RichText(), 2, [](Writer& w) {
        EXPECT_EQ(R(w.call<25>("a")), kOk);
        EXPECT_EQ(R(w.call<61>("note", nullptr)), kOk);
        EXPECT_EQ(R(w.call<61>("inner", nullptr)), kOk);
        EXPECT_EQ(R(w.call<62>("inner")), kOk);
        EXPECT_EQ(R(w.call<62>("note")), kOk);
        EXPECT_EQ(R(w.call<61>("empty", nullptr)), kOk);
        EXPECT_EQ(R(w.call<62>("empty")), kOk);
        EXPECT_EQ(R(w.call<25>("b")), kOk);
    });
    EXPECT_NE(out.find(">a<note><inner/></note><empty/>b</span></p>\n"), std::string::npos) << out;
    // The depth is what it was: the lines after the paragraph keep their indentation.
    EXPECT_NE(out.find("\n    </content>\n  </RichText>\n"), std::string::npos) << out;
}

}  // namespace
