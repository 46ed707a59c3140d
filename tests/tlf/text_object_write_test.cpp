// The TLF text object elements of the document writer, and a document writer that also
// writes TLF (the state of a package's word 27) copying a read document.
#include <functional>
#include <string>

#include "tests/tlf/tlf_test_kit.h"
#include "tests/writer/writer_kit.h"
#include "tlf/tlf_writer.h"
#include "writer/kvd_writer.h"

namespace ttlf {
namespace {

using testw::FlatArgs;
using testw::Writer;

// A library item part (no content check of its first element) holding markup.
struct MarkupWriter {
    Writer w{false};
    MarkupWriter() { EXPECT_EQ(w.call<kKVDWord_StartCollection>(static_cast<int32_t>(kvdprop_id::markup)), nullptr); }
    std::string tail(std::size_t from) const { return w.out().substr(from); }
};

// Default arguments of the text object (FlatArgs are used in place: their reals live in them).
void TextObject(FlatArgs& a) {
    a.number("columnCount", 1).real("columnGap", 20).number("editPolicy", 1).number("multiline", 1);
    for (const char* p : {"paddingLeft", "paddingTop", "paddingRight", "paddingBottom"}) a.real(p, 2);
    a.real("backgroundAlpha", 1).real("borderAlpha", 1).real("borderWidth", 1).colour("backgroundColor", 255, 255, 255);
}

TEST(TLFTextObjectWriter, AttributesAndFirstBaselineOffset) {
    struct Case {
        const char* what;
        std::function<void(FlatArgs&)> set;
        const char* tag;  // the element written, before its "/>"
        int64_t code;     // 0: no record
    };
    const Case cases[] = {
        {"defaults", [](FlatArgs&) {}, "<tlfTextObject", 0},
        {"number", [](FlatArgs& a) { a.number("firstBaselineOffset", 3).real("firstBaselineOffsetValue", 12); },
         "<tlfTextObject firstBaselineOffset=\"12\"", 0},
        {"ascent", [](FlatArgs& a) { a.number("firstBaselineOffset", 1); },
         "<tlfTextObject firstBaselineOffset=\"ascent\"", 0},
        {"column count 0", [](FlatArgs& a) { a.number("columnCount", 0); }, "<tlfTextObject columnCount=\"1\"", 3},
        {"column count 60", [](FlatArgs& a) { a.number("columnCount", 60); }, "<tlfTextObject columnCount=\"50\"", 3},
        {"border width", [](FlatArgs& a) { a.real("borderWidth", 0.5); }, "<tlfTextObject borderWidth=\"1\"", 3},
        {"order",
         [](FlatArgs& a) { a.number("type", 1).number("maxChars", 9).number("verticalAlign", 2).number("border", 1); },
         "<tlfTextObject maxChars=\"9\" verticalAlign=\"bottom\" type=\"Paragraph\" border=\"true\"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarkupWriter m;
        const std::size_t from = m.w.out().size();
        FlatArgs args(kKVDWord_StarttlfTextObject);
        TextObject(args);
        c.set(args);
        ZentrovaError* r = testw::CallWith<kKVDWord_StarttlfTextObject>(m.w, args);
        EXPECT_EQ(r ? r->code : 0, c.code);
        EXPECT_EQ(m.w.call<kKVDWord_EndtlfTextObject>(), nullptr);
        // No layout inside the raw markup collection: a reader keeps it as text.
        EXPECT_EQ(m.tail(from), std::string(">") + c.tag + "/>");
    }
    MarkupWriter bad;
    FlatArgs args(kKVDWord_StarttlfTextObject);
    TextObject(args);
    args.number("firstBaselineOffset", 4);
    ZentrovaError* r = testw::CallWith<kKVDWord_StarttlfTextObject>(bad.w, args);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->code, 9);
}

TEST(TLFTextObjectWriter, TextElementsAndReferences) {
    Writer w(false);
    FlatArgs text(kKVDWord_StartDOMTLFText);
    text.real("rotationX", 400).number("blendMode", 11);
    EXPECT_EQ(testw::CallWith<kKVDWord_StartDOMTLFText>(w, text), nullptr);
    EXPECT_EQ(w.call<kKVDWord_StartCollection>(static_cast<int32_t>(kvdprop_id::markupElements)), nullptr);
    FlatArgs ref(kKVDWord_StartMarkupElement);
    ref.number("markupChildID", -1);
    EXPECT_EQ(testw::CallWith<kKVDWord_StartMarkupElement>(w, ref), nullptr);
    EXPECT_EQ(w.call<kKVDWord_EndMarkupElement>(), nullptr);
    EXPECT_EQ(w.call<kKVDWord_EndCollection>(static_cast<int32_t>(kvdprop_id::markupElements)), nullptr);
    EXPECT_EQ(w.call<kKVDWord_EndDOMTLFText>(), nullptr);
    const std::string& o = w.out();
    EXPECT_NE(o.find("rotationX=\"400\""), std::string::npos) << o;
    EXPECT_NE(o.find("<MarkupElement/>"), std::string::npos) << o;
}

// Inside a tlfTextObject the same handle writes TLF: TextFlow and its content become
// document elements, checked and laid out by the document writer.
TEST(TLFTextObjectWriter, TLFMarkupOnTheSameHandle) {
    MarkupWriter m;
    zent::PrepareKVDWriterForTLF(*m.w.state);
    FlatArgs args(kKVDWord_StarttlfTextObject);
    TextObject(args);
    ASSERT_EQ(testw::CallWith<kKVDWord_StarttlfTextObject>(m.w, args), nullptr);
    // The writer state is the internal library's: call its own suite-10 table.
    const uint64_t* own = nullptr;
    zent::GetTLFWriterSuite(&own);
    EXPECT_EQ(TLFCall(kTLFWord_StartTextFlow).run(own, m.w.handle()), nullptr);
    EXPECT_EQ(TLFCall(kTLFWord_StartP).run(own, m.w.handle()), nullptr);
    EXPECT_EQ(TLFCall(kTLFWord_Characters).text("text", "a&b").run(own, m.w.handle()), nullptr);
    EXPECT_EQ(TLFCall(kTLFWord_EndP).run(own, m.w.handle()), nullptr);
    EXPECT_EQ(TLFCall(kTLFWord_EndTextFlow).run(own, m.w.handle()), nullptr);
    EXPECT_EQ(m.w.call<kKVDWord_EndtlfTextObject>(), nullptr);
    EXPECT_EQ(m.w.state->tlfContentState, zent::TLFContentState::outside);
    EXPECT_TRUE(m.w.state->rawXml);
    EXPECT_NE(m.w.out().find("<p fontFamily=\"Arial\">a&amp;b</p>"), std::string::npos) << m.w.out();
}

// On an FXG writer state (the FXG namespace current) TextFlow start and end are refused.
TEST(TLFTextObjectWriter, TextFlowNeedsTheDocumentNamespace) {
    host::MemOutputSink sink;
    zent::ZentrovaFXGWriterData state;
    state.output.setCallbacks(sink.context(), sink.procs(), false);
    state.tlf.startTagWriter = &zent::WriteTLFStartTag;
    state.tlf.endTagWriter = &zent::WriteTLFEndTag;
    state.tlf.baseTagId = zent::fxg_id::div - 1;
    const uint64_t* suite = nullptr;
    zent::GetTLFWriterSuite(&suite);
    ZentrovaError* r = TLFCall(kTLFWord_StartTextFlow).run(suite, static_cast<zent::ZentrovaTLFWriterData*>(&state));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->code, 13);
    EXPECT_EQ(sink.data, "");
}

}  // namespace
}  // namespace ttlf
