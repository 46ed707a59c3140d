// Suite 14's text words: text attributes and runs, the three classic text fields in both
// argument lists, the font item, the TLF text object with its markup references and fonts.
#include <gtest/gtest.h>

#include <string>

#include "tests/jsx/attribute_cases.h"

namespace {

using namespace zent;
using namespace testj;

// ---- Text attributes and runs ---------------------------------------------------------------

TEST(JSXText, TextAttrsWholeInTheirOrder) {
    // Numbers start at 0 and reals as NaN, so settings whose default is something else must be set
    // here. Without them the first case would not be empty: a later case shows that aliasText 0 is
    // written as aliasText="false".
    const Args base = [](FlatArgs& a) { a.number("aliasText", 1).number("autoKern", 1).number("bitmapSize", -1); };
    ExpectAttributeCases<kJSXWord_StartDOMTextAttrs, 0>(
        "DOMTextAttrs", base,
        {
            {"defaults", nullptr, kOk, ""},
            {"size 12 and lineSpacing 2 are defaults",
             [](FlatArgs& a) { a.real("size", 12).real("lineSpacing", 2); }, kOk, ""},
            {"negative size", [](FlatArgs& a) { a.real("size", -1); }, W(3, 1), " size=\"0\""},
            {"alpha above 1", [](FlatArgs& a) { a.real("alpha", 1.5); }, W(3, 1), " alpha=\"1\""},
            {"negative margins", [](FlatArgs& a) { a.real("leftMargin", -2).real("rightMargin", -3); }, W(3, 1),
             " leftMargin=\"0\" rightMargin=\"0\""},
            {"flags count when not zero",
             [](FlatArgs& a) { a.number("bold", 2).number("aliasText", 0).number("useScreenSpacing", 1); }, kOk,
             " aliasText=\"false\" bold=\"true\" useScreenSpacing=\"true\""},
            {"table order",
             [](FlatArgs& a) {
                 // The arguments are set out of order on purpose. The output follows the word's
                 // own table: webFontInfo is set last but is written before fillColor, and url
                 // comes last although it is set early.
                 a.number("alignment", 2).number("characterPosition", 1).text("face", "Arial");
                 // The channels 255, 0, 0 come out as the hex text #FF0000. The bitmapSize of 9
                 // replaces the -1 from the base, so it now differs from its default and is
                 // written.
                 a.colour("fillColor", 255, 0, 0).text("url", "u").real("indent", 4).number("bitmapSize", 9);
                 // aliasText and autoKern keep their base values and so stay out of the expected
                 // text, although they belong to the same table.
                 a.number("italic", 1).real("lineHeight", 3).text("target", "_t").text("webFontInfo", "w");
             },
             kOk,
             " alignment=\"right\" italic=\"true\" indent=\"4\" lineHeight=\"3\" bitmapSize=\"9\""
             " characterPosition=\"superscript\" face=\"Arial\" webFontInfo=\"w\" fillColor=\"#FF0000\""
             " target=\"_t\" url=\"u\""},
            {"the code past the last name omits the attribute", [](FlatArgs& a) { a.number("alignment", 4); }, kOk,
             ""},
            {"a code beyond it", [](FlatArgs& a) { a.number("alignment", 5); }, W(9, 3), nullptr},
            {"character position beyond its table", [](FlatArgs& a) { a.number("characterPosition", 4); }, W(9, 3),
             nullptr},
        });
}

// Builds a complete field by hand, one call at a time, to check that nested elements and
// collections open, close and indent correctly. Each end must match the innermost open element, so
// the calls have to be strictly nested.
TEST(JSXText, StaticTextHoldsRunsWithCharactersAndAttributes) {
    JSX j;
    FlatArgs field(kJSXOps[kJSXWord_StartDOMStaticText]);
    // Rendering mode 3, isSelectable 1 and autoLabeling 1 are defaults and leave no trace in the
    // output. The box and autoExpand do appear, because a field with a fixed size writes them.
    field.real("width", 100).real("height", 20).number("fontRenderingMode", 3).number("isSelectable", 1);
    field.number("autoLabeling", 1);
    FlatArgs attrs(kJSXOps[kJSXWord_StartDOMTextAttrs]);
    // Size 10 differs from the default 12, so it is the one attribute that reaches the
    // DOMTextAttrs element.
    attrs.number("aliasText", 1).number("autoKern", 1).number("bitmapSize", -1).real("size", 10);
    ASSERT_EQ(j.with<kJSXWord_StartDOMStaticText>(field), nullptr);
    // The number chooses the collection's tag: 40 gives textRuns, 4 gives characters and 39 gives
    // textAttrs, as the expected output below shows. The matching end takes the same number.
    ASSERT_EQ(j.call<kJSXWord_StartCollection>(40), nullptr);
    ASSERT_EQ(j.call<kJSXWord_StartDOMTextRun>(), nullptr);
    ASSERT_EQ(j.call<kJSXWord_StartCollection>(4), nullptr);
    // Character data stays on the line of its tag. The expected output has no line break or indent
    // around "Hi", as these would become part of the text.
    ASSERT_EQ(j.call<kJSXWord_Characters>("Hi", 0), nullptr);
    ASSERT_EQ(j.call<kJSXWord_EndCollection>(4), nullptr);
    ASSERT_EQ(j.call<kJSXWord_StartCollection>(39), nullptr);
    // Text attributes have no end call. The start writes the whole self-closed element, so
    // collection 39 can be closed straight after it.
    ASSERT_EQ(j.with<kJSXWord_StartDOMTextAttrs>(attrs), nullptr);
    ASSERT_EQ(j.call<kJSXWord_EndCollection>(39), nullptr);
    // The run is not the innermost element while its attributes' list is open.
    ASSERT_EQ(j.call<kJSXWord_EndDOMTextRun>(), nullptr);
    ASSERT_EQ(j.call<kJSXWord_EndCollection>(40), nullptr);
    ASSERT_EQ(j.call<kJSXWord_EndDOMStaticText>(), nullptr);
    // The text compares the indentation too: two spaces for each level, from textRuns down to
    // DOMTextAttrs at four levels.
    EXPECT_EQ(j.out(),
              "<DOMStaticText width=\"100\" height=\"20\" autoExpand=\"false\">\n"
              "  <textRuns>\n"
              "    <DOMTextRun>\n"
              "      <characters>Hi</characters>\n"
              "      <textAttrs>\n"
              "        <DOMTextAttrs size=\"10\"/>\n"
              "      </textAttrs>\n"
              "    </DOMTextRun>\n"
              "  </textRuns>\n"
              "</DOMStaticText>");
    EXPECT_REPARSES(j.out());

    // Ending a static text while a text run is innermost returns W(12, 2). The end checks which
    // element is open and does not just close whatever comes next.
    JSX mismatched;
    ASSERT_EQ(mismatched.call<kJSXWord_StartDOMTextRun>(), nullptr);
    EXPECT_EQ(R(mismatched.call<kJSXWord_EndDOMStaticText>()), W(12, 2));
    // A start leaves its tag open until content or an end follows. With nothing in between, the
    // end can still turn it into the self-closed form.
    JSX empty;
    ASSERT_EQ(empty.call<kJSXWord_StartDOMTextRun>(), nullptr);
    ASSERT_EQ(empty.call<kJSXWord_EndDOMTextRun>(), nullptr);
    EXPECT_EQ(empty.out(), "<DOMTextRun/>");
}

// ---- Text fields ------------------------------------------------------------------------------

// Arguments at their defaults, with a given box.
void FieldBase(FlatArgs& a) {
    // These are the values at which the optional attributes are left out. The box has no such
    // value while autoExpand is 0, so the cases that use this base expect width and height in the
    // output.
    a.real("width", 100).real("height", 20).number("fontRenderingMode", 3).number("autoLabeling", 1);
    // The helper serves several field words whose argument lists differ. It asks for isSelectable
    // first, so that it sets the argument just where the word has it.
    if (a.has("isSelectable")) a.number("isSelectable", 1);
}

// The box depends on autoExpand. With 0, both width and height must be given, a null for either
// returns W(2, 3), and a zero is written. With 1, a zero or a null is left out. A width above the
// limit is reduced, 300000 to 230400, and still written, with W(3, 1) as the result. The last case
// passes a lone UTF-8 lead byte as accName, which cannot be converted, and expects that result to
// come back from the start.
TEST(JSXText, StaticTextFieldAttributes) {
    ExpectAttributeCases<kJSXWord_StartDOMStaticTextV2, kJSXWord_EndDOMStaticText>(
        "DOMStaticText", FieldBase,
        {
            {"the box is written, autoExpand always", nullptr, kOk, " width=\"100\" height=\"20\" autoExpand=\"false\""},
            {"auto-expanding: a zero box is the default",
             [](FlatArgs& a) { a.number("autoExpand", 1).real("width", 0).real("height", 0); }, kOk,
             " autoExpand=\"true\""},
            {"fixed: a zero width is written", [](FlatArgs& a) { a.real("width", 0); }, kOk,
             " width=\"0\" height=\"20\" autoExpand=\"false\""},
            {"fixed without a height", [](FlatArgs& a) { a.nullPointer("height"); }, W(2, 3), nullptr},
            {"fixed without a width", [](FlatArgs& a) { a.nullPointer("width"); }, W(2, 3), nullptr},
            {"auto-expanding without a height writes no height",
             [](FlatArgs& a) { a.number("autoExpand", 1).nullPointer("height"); }, kOk,
             " width=\"100\" autoExpand=\"true\""},
            {"auto-expanding without a box",
             [](FlatArgs& a) { a.number("autoExpand", 1).nullPointer("height").nullPointer("width"); }, kOk,
             " autoExpand=\"true\""},
            {"width clamped", [](FlatArgs& a) { a.real("width", 300000); }, W(3, 1),
             " width=\"230400\" height=\"20\" autoExpand=\"false\""},
            {"selectable counts only when 1", [](FlatArgs& a) { a.number("isSelectable", 2); }, kOk,
             " width=\"100\" height=\"20\" autoExpand=\"false\" isSelectable=\"false\""},
            {"group order, own attributes, accessibility last",
             [](FlatArgs& a) {
                 // This case takes arguments from each group to pin the order between groups: name
                 // and item settings, then the box and autoExpand, then the field's own
                 // attributes, then accessibility. The setters mix the groups, so the order of
                 // setting cannot be what decides.
                 a.text("name", "T").number("locked", 1).text("referenceID", "r").number("privateDataID", 4);
                 // Rendering mode 0 is not the default 3, so it is written, under the name
                 // "device". The position appears before the size in the output, top before left.
                 a.number("fontRenderingMode", 0).text("localizationStringID", "L").real("top", 1).real("left", 2);
                 // Orientation code 1 gives "vertical left to right". In the output accName
                 // follows it, as the first of the accessibility attributes.
                 a.real("antiAliasThickness", 3).number("orientation", 1).text("accName", "A");
                 // autoLabeling defaults to 1, so here it takes a 0 to make it appear, as "false",
                 // while silent needs a 1.
                 a.number("tabIndex", 3).number("silent", 1).number("autoLabeling", 0);
             },
             kOk,
             " name=\"T\" referenceID=\"r\" locked=\"true\" privateDataID=\"4\" fontRenderingMode=\"device\""
             " localizationStringID=\"L\" top=\"1\" left=\"2\" width=\"100\" height=\"20\" autoExpand=\"false\""
             " antiAliasThickness=\"3\" orientation=\"vertical left to right\" accName=\"A\" tabIndex=\"3\""
             " silent=\"true\" autoLabeling=\"false\""},
            {"outlines before the field's own attributes",
             [](FlatArgs& a) { a.number("includeOutlines", 1).number("isSelectable", 0); }, kOk,
             " width=\"100\" height=\"20\" autoExpand=\"false\" includeOutlines=\"true\" isSelectable=\"false\""},
            {"orientation beyond its table", [](FlatArgs& a) { a.number("orientation", 4); }, W(9, 3), nullptr},
            {"an accessibility failure is returned",
             [](FlatArgs& a) { a.text("accName", "\xC3").number("tabIndex", 2); }, W(11, 2), ""},
        });
}

// Input and dynamic fields share the base and the box rules with static text but read flags
// differently: a value that is not zero counts as true here. Static text takes isSelectable 2 as
// false, whereas the dynamic field below takes it as true.
TEST(JSXText, InputAndDynamicTextFieldAttributes) {
    ExpectAttributeCases<kJSXWord_StartDOMInputTextV2, kJSXWord_EndDOMInputText>(
        "DOMInputText", FieldBase,
        {
            {"defaults", nullptr, kOk, " width=\"100\" height=\"20\" autoExpand=\"false\""},
            {"editable settings, flags true when not zero",
             [](FlatArgs& a) {
                 // The values 2 and 3 for scrollable and renderAsHTML are chosen to tell "not
                 // zero" from "equal to 1": both must come out as "true".
                 a.number("maxCharacters", 10).number("scrollable", 2).number("border", 1);
                 a.text("variableName", "v").number("renderAsHTML", 3).number("lineType", 3);
             },
             kOk,
             " width=\"100\" height=\"20\" autoExpand=\"false\" maxCharacters=\"10\" scrollable=\"true\""
             " border=\"true\" variableName=\"v\" renderAsHTML=\"true\" lineType=\"password\""},
            {"line type beyond its table", [](FlatArgs& a) { a.number("lineType", 5); }, W(9, 3), nullptr},
        });
    // isSelectable 2 reads as true and equals the default, so nothing is written for it. With 0
    // the attribute appears, before lineType, whose code 1 gives "multiline".
    ExpectAttributeCases<kJSXWord_StartDOMDynamicTextV2, kJSXWord_EndDOMDynamicText>(
        "DOMDynamicText", FieldBase,
        {
            {"selectable 2 is true, the default", [](FlatArgs& a) { a.number("isSelectable", 2); }, kOk,
             " width=\"100\" height=\"20\" autoExpand=\"false\""},
            {"not selectable", [](FlatArgs& a) { a.number("isSelectable", 0).number("lineType", 1); }, kOk,
             " width=\"100\" height=\"20\" autoExpand=\"false\" isSelectable=\"false\" lineType=\"multiline\""},
        });
}

// The old starts are the current ones with includeOutlines 0.
TEST(JSXText, OldFieldStartsWriteAsTheCurrentOnes) {
    // One setter fills both argument lists of three field kinds. The has checks skip arguments
    // that a list lacks, so each pair of starts receives the same values wherever both can take
    // them.
    const Args set = [](FlatArgs& a) {
        FieldBase(a);
        // With autoExpand 1 a null height is allowed, so the pairs are also compared on a missing
        // argument, not just on plain values.
        a.text("name", "n").number("autoExpand", 1).nullPointer("height");
        if (a.has("lineType")) a.number("lineType", 2);
        a.text("accName", "acc").number("locked", 1);
        // The longer lists are given a 0 here, the value the shorter ones stand for. Any other
        // value could make the two outputs differ rightly.
        if (a.has("includeOutlines")) a.number("includeOutlines", 0);
        if (a.has("maxCharacters")) a.number("maxCharacters", 7);
        if (a.has("orientation")) a.number("orientation", 2);
    };
    using testj::OutputOf;
    // The output of the current start is the reference for the old one. The search for
    // maxCharacters guards against both outputs lacking it: two equal texts would also pass if the
    // setter had skipped the argument.
    const std::string input = OutputOf<kJSXWord_StartDOMInputTextV2, kJSXWord_EndDOMInputText>(set);
    EXPECT_EQ((OutputOf<kJSXWord_StartDOMInputText, kJSXWord_EndDOMInputText>(set)), input);
    EXPECT_NE(input.find(" maxCharacters=\"7\""), std::string::npos) << input;
    // Line type 2 must show up as "multiline no wrap", which proves that the has check found the
    // argument on the dynamic field.
    const std::string dynamic = OutputOf<kJSXWord_StartDOMDynamicTextV2, kJSXWord_EndDOMDynamicText>(set);
    EXPECT_EQ((OutputOf<kJSXWord_StartDOMDynamicText, kJSXWord_EndDOMDynamicText>(set)), dynamic);
    EXPECT_NE(dynamic.find(" lineType=\"multiline no wrap\""), std::string::npos) << dynamic;
    // The static field is the one searched for an orientation: code 2 gives "vertical right to
    // left".
    const std::string stat = OutputOf<kJSXWord_StartDOMStaticTextV2, kJSXWord_EndDOMStaticText>(set);
    EXPECT_EQ((OutputOf<kJSXWord_StartDOMStaticText, kJSXWord_EndDOMStaticText>(set)), stat);
    EXPECT_NE(stat.find(" orientation=\"vertical right to left\""), std::string::npos) << stat;
    // With default suppression off the older starts write the added argument as well.
    const std::string written = OutputOf<kJSXWord_StartDOMStaticTextV2, kJSXWord_EndDOMStaticText>(set, nullptr, true);
    // With defaults written, the attribute appears even at 0. It must therefore also appear from
    // the old start, which the next comparison checks on the whole text.
    EXPECT_NE(written.find(" includeOutlines=\"false\""), std::string::npos) << written;
    EXPECT_EQ((OutputOf<kJSXWord_StartDOMStaticText, kJSXWord_EndDOMStaticText>(set, nullptr, true)), written);
    // And fail alike.
    testw::Rec oldResult, newResult;
    // autoExpand stays 0 in a fresh list, so the null width alone is enough to make the start
    // fail.
    const Args unsized = [](FlatArgs& a) { a.nullPointer("width"); };
    // The 0 takes the place of an end word, because a start that fails leaves no element to close.
    // The output is empty: the size is refused before anything of the element is written.
    EXPECT_EQ((OutputOf<kJSXWord_StartDOMStaticText, 0>(unsized, &oldResult)), "");
    OutputOf<kJSXWord_StartDOMStaticTextV2, 0>(unsized, &newResult);
    // Both records are compared with a fixed value and not with each other, so two starts that
    // wrongly succeeded alike would not pass.
    EXPECT_EQ(oldResult, W(2, 3));
    EXPECT_EQ(newResult, W(2, 3));
}

// ---- Font items ---------------------------------------------------------------------------

void FontBase(FlatArgs& a) {
    // Name and font are required: the cases below that pass an empty name or a null font return
    // W(2, 3). The linkage flag is set because its default is 1.
    a.text("name", "F").text("font", "Arial").number("linkageExportInFirstFrame", 1);
    // Just one of the two font item lists has bitmapSize, and its default is -1. Left at 0 it
    // would be written as an attribute.
    if (a.has("bitmapSize")) a.number("bitmapSize", -1);
}

// Unlike most settings, id is written even when it is 0. The size follows the usual rule, left out
// at 12 and written before id at any other value.
TEST(JSXText, FontItemStart) {
    ExpectAttributeCases<kJSXWord_StartDOMFontItemV2, kJSXWord_EndDOMFontItem>(
        "DOMFontItem", FontBase,
        {
            {"id is always written", nullptr, kOk, " name=\"F\" font=\"Arial\" id=\"0\""},
            {"size 12 is the default", [](FlatArgs& a) { a.real("size", 12); }, kOk,
             " name=\"F\" font=\"Arial\" id=\"0\""},
            {"size before id", [](FlatArgs& a) { a.real("size", 10).number("id", 3); }, kOk,
             " name=\"F\" font=\"Arial\" size=\"10\" id=\"3\""},
            {"item attributes first, itemID second",
             [](FlatArgs& a) {
                 // itemID is written right after the name, ahead of the other item attributes, and
                 // font follows that whole group. The linkage flag is set to 0 to make it differ
                 // from its default.
                 a.text("itemID", "x").number("linkageExportInFirstFrame", 0).number("sourceLastModified", 9);
                 // Bold is 1 and italic is 2, and the expected text has bold but no italic. Flags
                 // of this word count when they are exactly 1, unlike those of the text
                 // attributes.
                 a.number("bold", 1).number("italic", 2).number("bitmap", 1).number("id", 7);
                 a.number("sourceLastImported", 5).number("isDefineFont4", 1).text("embeddedCharacters", "ab");
                 // bitmapSize 8 replaces the base's -1 and is written last, after embedRanges.
                 a.text("embedRanges", "1|2").number("bitmapSize", 8);
             },
             kOk,
             " name=\"F\" itemID=\"x\" linkageExportInFirstFrame=\"false\" sourceLastModified=\"9\""
             " font=\"Arial\" bold=\"true\" bitmap=\"true\" id=\"7\" sourceLastImported=\"5\""
             " isDefineFont4=\"true\" embeddedCharacters=\"ab\" embedRanges=\"1|2\" bitmapSize=\"8\""},
            {"without a name", [](FlatArgs& a) { a.text("name", ""); }, W(2, 3), nullptr},
            {"without a font", [](FlatArgs& a) { a.text("font", nullptr); }, W(2, 3), nullptr},
        });
}

// Compares the two font item starts twice, with defaults left out and with defaults written. The
// second round matters because bitmapSize is invisible at -1 in the first.
TEST(JSXText, OldFontItemStartIsTheNewOneWithBitmapSizeMinusOne) {
    const Args set = [](FlatArgs& a) {
        FontBase(a);
        a.real("size", 9).number("id", 2).text("embedRanges", "r");
    };
    const std::string current = testj::OutputOf<kJSXWord_StartDOMFontItemV2, kJSXWord_EndDOMFontItem>(set);
    // The literal text anchors the comparison: both starts have to give this element, not merely
    // the same one.
    EXPECT_EQ(current, "<DOMFontItem name=\"F\" font=\"Arial\" size=\"9\" id=\"2\" embedRanges=\"r\"/>");
    EXPECT_EQ((testj::OutputOf<kJSXWord_StartDOMFontItem, kJSXWord_EndDOMFontItem>(set)), current);
    const std::string written =
        testj::OutputOf<kJSXWord_StartDOMFontItemV2, kJSXWord_EndDOMFontItem>(set, nullptr, true);
    // The pattern includes the closing of the tag, so it also proves that bitmapSize is the last
    // attribute.
    EXPECT_NE(written.find(" bitmapSize=\"-1\"/>"), std::string::npos) << written;
    // The old start has no argument for the bitmap size, yet its text must contain the same -1
    // once defaults are written.
    EXPECT_EQ((testj::OutputOf<kJSXWord_StartDOMFontItem, kJSXWord_EndDOMFontItem>(set, nullptr, true)), written);
}

// ---- TLF text object ------------------------------------------------------------------------

// Every argument at its default.
void TextObjectBase(FlatArgs& a) {
    // Arguments not named here have 0 or null as their default, such as maxChars, verticalAlign
    // and borderColor. The reals must be set, as they would otherwise be NaN.
    a.number("columnCount", 1).real("columnGap", 20).real("paddingLeft", 2).real("paddingTop", 2);
    a.real("paddingRight", 2).real("paddingBottom", 2).real("backgroundAlpha", 1).real("borderAlpha", 1);
    a.real("borderWidth", 1).colour("backgroundColor", 255, 255, 255).number("multiline", 1);
    a.number("editPolicy", 1);
}

// firstBaselineOffset is a code with a companion number. Codes 1 and 2 write a name, and code 3
// writes firstBaselineOffsetValue instead, limited to 1000, so 2000 gives "1000" and W(3, 1).
// Flags count when exactly 1: background 2 stays out as false, while multiline 2 is written as
// "false" because its default is true. Each padding needs a value, and a null one returns W(11,
// 2).
TEST(JSXText, TextObjectAttributes) {
    ExpectAttributeCases<kJSXWord_StarttlfTextObject, kJSXWord_EndtlfTextObject>(
        "tlfTextObject", TextObjectBase,
        {
            {"defaults", nullptr, kOk, ""},
            {"border width below 1", [](FlatArgs& a) { a.real("borderWidth", 0.5); }, W(3, 1), " borderWidth=\"1\""},
            {"no columns", [](FlatArgs& a) { a.number("columnCount", 0); }, W(3, 1), " columnCount=\"1\""},
            {"too many characters", [](FlatArgs& a) { a.number("maxChars", 70000); }, W(3, 1),
             " maxChars=\"65535\""},
            {"baseline offset by number",
             [](FlatArgs& a) { a.number("firstBaselineOffset", 3).real("firstBaselineOffsetValue", 12.5); }, kOk,
             " firstBaselineOffset=\"12.5\""},
            {"baseline offset number clamped",
             [](FlatArgs& a) { a.number("firstBaselineOffset", 3).real("firstBaselineOffsetValue", 2000); },
             W(3, 1), " firstBaselineOffset=\"1000\""},
            {"baseline offset ascent", [](FlatArgs& a) { a.number("firstBaselineOffset", 1); }, kOk,
             " firstBaselineOffset=\"ascent\""},
            {"baseline offset line height", [](FlatArgs& a) { a.number("firstBaselineOffset", 2); }, kOk,
             " firstBaselineOffset=\"lineHeight\""},
            {"baseline offset code 4 fails after verticalAlign",
             [](FlatArgs& a) { a.number("verticalAlign", 1).number("firstBaselineOffset", 4); }, W(9, 3), ""},
            {"flags count when 1",
             [](FlatArgs& a) { a.number("background", 2).number("border", 1).number("multiline", 2); }, kOk,
             " border=\"true\" multiline=\"false\""},
            {"table order",
             [](FlatArgs& a) {
                 // Each value differs from its default, so each one is written. The paddings and
                 // borderWidth left at their base values show as gaps in the order, which the test
                 // with defaults written fills in.
                 a.real("columnGap", 30).real("paddingTop", 5).real("borderAlpha", 0.5).real("backgroundAlpha", 0.25);
                 // The channels 1, 2, 3 become #010203: each takes two hex digits, with a leading
                 // zero.
                 a.colour("borderColor", 1, 2, 3).number("columnCount", 2).number("verticalAlign", 2);
                 // The codes are turned into names: offset 1 into "ascent", type 1 into
                 // "Paragraph" and policy 2 into "readWrite". The offset is written between
                 // verticalAlign and type.
                 a.number("firstBaselineOffset", 1).number("type", 1).number("editPolicy", 2);
                 a.number("antiAliasType", 1).number("background", 1).number("paddingLock", 1);
                 // The less-than sign must be escaped in an attribute value, so "a<b" is expected
                 // as "a&lt;b". The text attribute comes last.
                 a.number("displayAsPassword", 1).text("text", "a<b");
             },
             kOk,
             " columnGap=\"30\" paddingTop=\"5\" borderAlpha=\"0.5\" backgroundAlpha=\"0.25\" borderColor=\"#010203\""
             " columnCount=\"2\" verticalAlign=\"bottom\" firstBaselineOffset=\"ascent\" type=\"Paragraph\""
             " editPolicy=\"readWrite\" antiAliasType=\"advanced\" background=\"true\" paddingLock=\"true\""
             " displayAsPassword=\"true\" text=\"a&lt;b\""},
            {"a missing padding", [](FlatArgs& a) { a.nullPointer("paddingLeft"); }, W(11, 2), ""},
        });
}

// The case table checks the order on a selection of attributes, whereas writing the defaults lists
// them together. firstBaselineOffset and text are missing even here: code 0 and an unset text
// write nothing, whatever the setting for defaults.
TEST(JSXText, TextObjectWithDefaultsWrittenShowsItsOrder) {
    const std::string out =
        testj::OutputOf<kJSXWord_StarttlfTextObject, kJSXWord_EndtlfTextObject>(TextObjectBase, nullptr, true);
    EXPECT_EQ(out,
              "<tlfTextObject columnGap=\"20\" paddingLeft=\"2\" paddingTop=\"2\" paddingRight=\"2\""
              " paddingBottom=\"2\" borderAlpha=\"1\" borderWidth=\"1\" backgroundAlpha=\"1\""
              " backgroundColor=\"#FFFFFF\" borderColor=\"#000000\" columnCount=\"1\" maxChars=\"0\""
              " verticalAlign=\"top\" type=\"Point\" editPolicy=\"readSelect\" antiAliasType=\"normal\""
              " background=\"false\" border=\"false\" paddingLock=\"false\" multiline=\"true\""
              " embedFonts=\"false\" displayAsPassword=\"false\"/>");
    EXPECT_REPARSES(out);
}

// The colours are three 32-bit values of which the low byte counts.
TEST(JSXText, TextObjectColoursAreThirtyTwoBitValues) {
    // The first checks read the argument table itself, so that the kind of the channels is pinned
    // apart from what the writer makes of them.
    const ops::OpInfo& op = kJSXOps[kJSXWord_StarttlfTextObject];
    const int red = ops::FlatSlotOf(op, "backgroundColor.red");
    // A name that is not found gives a negative slot. This must stop the test, because the slot is
    // used as an index right after.
    ASSERT_GE(red, 0);
    EXPECT_EQ(op.kinds[red], ops::ArgKind::kChannel32);
    EXPECT_EQ(op.kinds[ops::FlatSlotOf(op, "borderColor.blue")], ops::ArgKind::kChannel32);
    JSX j;
    FlatArgs a(op);
    TextObjectBase(a);
    // The upper bits are filled with noise: 0x12345601 counts as 01, 0xFFFF02 as 02 and 0x103 as
    // 03. A channel that was limited to 255 instead would give FF.
    a.number("backgroundColor.red", 0x12345601).number("backgroundColor.green", 0xFFFF02);
    a.number("backgroundColor.blue", 0x103);
    ASSERT_EQ(j.with<kJSXWord_StarttlfTextObject>(a), nullptr);
    // No end is called, so the start tag is still open and the expected text stops without a
    // closing bracket.
    EXPECT_EQ(j.out(), "<tlfTextObject backgroundColor=\"#010203\"");
}

// The text object must not inherit raw output from the collection around it. Its start sets rawXml
// to false and its end brings back the earlier value, so the test runs once from true and once
// from false; an end that set a fixed value would fail one of them.
TEST(JSXText, TextObjectSwitchesRawXmlOffAndRestoresIt) {
    struct Case {
        const char* label;
        bool insideMarkup;
    } cases[] = {{"inside the markup collection", true}, {"outside any raw collection", false}};
    for (const Case& c : cases) {
        JSX j;
        if (c.insideMarkup) {
            // Opening collection 46 is what turns rawXml on. The check that follows confirms this
            // starting point, without which the later checks would prove little.
            ASSERT_EQ(j.call<kJSXWord_StartCollection>(46), nullptr);
        }
        EXPECT_EQ(j.state->rawXml, c.insideMarkup) << c.label;
        FlatArgs a(kJSXOps[kJSXWord_StarttlfTextObject]);
        TextObjectBase(a);
        ASSERT_EQ(j.with<kJSXWord_StarttlfTextObject>(a), nullptr) << c.label;
        // Inside the object the flag is off in both cases, and the content state has moved to
        // inside.
        EXPECT_FALSE(j.state->rawXml) << c.label;
        EXPECT_EQ(j.state->tlfContentState, zent::TLFContentState::inside) << c.label;
        ASSERT_EQ(j.call<kJSXWord_EndtlfTextObject>(), nullptr) << c.label;
        // The flag returns to what it was before the start, true within the collection and false
        // without it, and the content state is outside again in both cases.
        EXPECT_EQ(j.state->rawXml, c.insideMarkup) << c.label;
        EXPECT_EQ(j.state->tlfContentState, zent::TLFContentState::outside) << c.label;
        if (c.insideMarkup) {
            // The collection is closed just in the case that opened it, so that both outputs are
            // complete elements and can be parsed again.
            ASSERT_EQ(j.call<kJSXWord_EndCollection>(46), nullptr);
        }
        EXPECT_REPARSES(j.out());
    }
    // A failing end changes neither flag.
    JSX j;
    ASSERT_EQ(j.call<kJSXWord_StartCollection>(46), nullptr);
    FlatArgs a(kJSXOps[kJSXWord_StarttlfTextObject]);
    TextObjectBase(a);
    ASSERT_EQ(j.with<kJSXWord_StarttlfTextObject>(a), nullptr);
    // The open text run is now innermost, so ending the text object is out of order and returns
    // W(12, 2).
    ASSERT_EQ(j.call<kJSXWord_StartDOMTextRun>(), nullptr);
    EXPECT_EQ(R(j.call<kJSXWord_EndtlfTextObject>()), W(12, 2));
    // The object is still open after the failed end. Restoring the flag at that point would let
    // the rest of its content be written as raw XML.
    EXPECT_FALSE(j.state->rawXml);
    EXPECT_EQ(j.state->tlfContentState, zent::TLFContentState::inside);
}

// ---- Markup references and fonts ------------------------------------------------------------

TEST(JSXText, MarkupElement) {
    // The expected text contains the GUID and is therefore built at run time. The table keeps a
    // pointer into this string, so the string has to live until the cases have run.
    const std::string all = std::string(" referenceID=\"") + kGuid + "\" markupChildID=\"3\" referenceType=\"next\"";
    // The child number defaults to -1, as 0 is a usable value. A reference that is no GUID returns
    // W(9, 3). Reference type 2 is the last code with a name, "next"; 3 leaves the attribute out
    // and 4 is an error.
    const Args base = [](FlatArgs& a) { a.number("markupChildID", -1); };
    ExpectAttributeCases<kJSXWord_StartMarkupElement, kJSXWord_EndMarkupElement>(
        "MarkupElement", base,
        {
            {"defaults", nullptr, kOk, ""},
            {"all three",
             [](FlatArgs& a) { a.text("referenceID", kGuid).number("markupChildID", 3).number("referenceType", 2); },
             kOk, all.c_str()},
            {"a reference that is no GUID", [](FlatArgs& a) { a.text("referenceID", "g").number("markupChildID", 3); },
             W(9, 3), nullptr},
            {"the code past the last name", [](FlatArgs& a) { a.number("referenceType", 3); }, kOk, ""},
            {"a code beyond it", [](FlatArgs& a) { a.number("markupChildID", 0).number("referenceType", 4); },
             W(9, 3), nullptr},
        });
}

// The font needs no base setter because its defaults are zero or null. It is written whole by its
// start, with no end word, and its flags count when exactly 1, so bold 2 leaves nothing.
TEST(JSXText, TLFFontWhole) {
    ExpectAttributeCases<kJSXWord_StartTLFFont, 0>(
        "TLFFont", nullptr,
        {
            {"defaults", nullptr, kOk, ""},
            {"names and a bold 1",
             [](FlatArgs& a) { a.text("platformName", "Arial").text("psName", "ArialMT").number("bold", 1); }, kOk,
             " platformName=\"Arial\" psName=\"ArialMT\" bold=\"true\""},
            {"flags count when 1", [](FlatArgs& a) { a.number("bold", 2).number("italic", 1); }, kOk,
             " italic=\"true\""},
        });
}

}  // namespace
