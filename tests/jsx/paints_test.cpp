// Suite 14's fills, gradients with their entries, strokes and colour swatches: typed Paint
// and Stroke elements, the entry count rules, the stroke settings and their clamps.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/vocab/vocab.h"
#include "tests/jsx/steps_kit.h"

namespace {

using namespace zent;
using testj::FlatArgs;
using testj::Sequence;
using testj::Step;
using testw::W;

// Drives the writer's paint, stroke and swatch words, mostly through tables of steps that pair a
// word and an argument setter with the expected result, then compare the text written. The small
// setters at the top supply gradient entries, and Pad leaves a gradient's arguments untouched. Two
// rules run through the tables: a value equal to its default leaves no attribute, and a value out
// of range is clamped with the warning W(3, 1). The entry count and the fill wrapper depend on
// what is open, so they are tested by calling a writer directly and, for the count, by reading its
// state.
void Pad(FlatArgs&) {}
// The ratio is written even at 0, while alpha 1 is a default and leaves no attribute. An entry
// made by this setter therefore comes out as ratio="0" alone.
void Entry0(FlatArgs& a) { a.real("ratio", 0.0).real("alpha", 1.0); }
void Entry1(FlatArgs& a) { a.real("ratio", 1.0).real("alpha", 1.0); }
// The colour is set last but written first: attribute order comes from the writer, not from the
// order of the setters.
void RedEntry1(FlatArgs& a) { Entry1(a); a.colour("color", 255, 0, 0); }
// Used where entries are merely counted; the same ratio may be repeated within one gradient.
void HalfEntry(FlatArgs& a) { a.real("ratio", 0.5).real("alpha", 1.0); }

TEST(JSXPaints, GradientsAndTheirEntries) {
    // A gradient's end needs at least two entries; with one it returns W(36, 2) and the Paint
    // stays open. Codes follow the size of their table: with three spread methods, 3 drops the
    // attribute, while -1 is refused with W(9, 3), as is interpolation method 3 in a table of two.
    // That refusal writes nothing, even though the spread method beside it is valid, and the entry
    // sent next gets W(9, 3) as well. A colour channel keeps its low byte, so 0x1AB is written as
    // AB.
    const std::vector<Sequence> table = {
        {"two entries",
         {{kJSXWord_StartLinearGradient, Pad}, {kJSXWord_StartGradientEntry, Entry0},
          {kJSXWord_StartGradientEntry, RedEntry1}, {kJSXWord_EndLinearGradient}},
         "<Paint type=\"LinearGradient\">\n  <GradientEntry ratio=\"0\"/>\n"
         "  <GradientEntry color=\"#FF0000\" ratio=\"1\"/>\n</Paint>"},
        {"one entry: the end is refused and writes nothing",
         {{kJSXWord_StartLinearGradient, Pad}, {kJSXWord_StartGradientEntry, HalfEntry},
          {kJSXWord_EndLinearGradient, nullptr, W(36, 2)}},
         "<Paint type=\"LinearGradient\">\n  <GradientEntry ratio=\"0.5\"/>",
         false},
        {"radial, the focal point clamped",
         {{kJSXWord_StartRadialGradient,
           [](FlatArgs& a) {
               // The two codes are in range and become "reflect" and "linearRGB". The focal point
               // of 1.5 is cut to 1, and that alone causes the expected warning.
               a.number("spreadMethod", 1).number("interpolationMethod", 1).real("focalPointRatio", 1.5);
           },
           W(3, 1)},
          {kJSXWord_StartGradientEntry, Entry0}, {kJSXWord_StartGradientEntry, Entry1},
          {kJSXWord_EndRadialGradient}},
         "<Paint type=\"RadialGradient\" spreadMethod=\"reflect\" interpolationMethod=\"linearRGB\" "
         "focalPointRatio=\"1\">\n  <GradientEntry ratio=\"0\"/>\n  <GradientEntry ratio=\"1\"/>\n</Paint>"},
        {"entry values clamped, colour and alpha written",
         {{kJSXWord_StartLinearGradient, [](FlatArgs& a) { a.number("spreadMethod", 2); }},
          {kJSXWord_StartGradientEntry,
           [](FlatArgs& a) { a.real("ratio", 1.5).real("alpha", -1.0).colour("color", 1, 2, 0x1AB); }, W(3, 1)},
          {kJSXWord_StartGradientEntry, [](FlatArgs& a) { a.real("ratio", 0.25).real("alpha", 0.5); }},
          {kJSXWord_EndLinearGradient}},
         "<Paint type=\"LinearGradient\" spreadMethod=\"repeat\">\n"
         "  <GradientEntry color=\"#0102AB\" alpha=\"0\" ratio=\"1\"/>\n"
         "  <GradientEntry alpha=\"0.5\" ratio=\"0.25\"/>\n</Paint>"},
        {"an entry without its ratio record",
         {{kJSXWord_StartLinearGradient, Pad},
          {kJSXWord_StartGradientEntry, [](FlatArgs& a) { a.nullPointer("ratio"); }, W(2, 3)}},
         "<Paint type=\"LinearGradient\"",
         false},
        {"a code equal to its table's size leaves the attribute out",
         {{kJSXWord_StartLinearGradient, [](FlatArgs& a) { a.number("spreadMethod", 3).number("interpolationMethod", 2); }},
          {kJSXWord_StartGradientEntry, Entry0}, {kJSXWord_StartGradientEntry, Entry1},
          {kJSXWord_EndLinearGradient}},
         "<Paint type=\"LinearGradient\">\n  <GradientEntry ratio=\"0\"/>\n  <GradientEntry ratio=\"1\"/>\n</Paint>"},
        {"a code past its table",
         {{kJSXWord_StartLinearGradient,
           [](FlatArgs& a) { a.number("spreadMethod", 1).number("interpolationMethod", 3); }, W(9, 3)},
          {kJSXWord_StartGradientEntry, Entry0, W(9, 3)}},
         "",
         false},
        {"a negative code",
         {{kJSXWord_StartRadialGradient, [](FlatArgs& a) { a.number("spreadMethod", -1); }, W(9, 3)}},
         "",
         false},
        {"an end that is not the innermost element's",
         {{kJSXWord_StartLinearGradient, Pad}, {kJSXWord_EndDashedStroke, nullptr, W(12, 2)}},
         "<Paint type=\"LinearGradient\"",
         false},
    };
    testj::RunSequences(table);
}

TEST(JSXPaints, FifteenEntriesInAGradientAnyNumberOutside) {
    // The expected text is left empty here and filled in after the loop, which builds steps and
    // text side by side. The flag is false because the gradient is not ended.
    Sequence fifteen{"fifteen entries, then a sixteenth", {{kJSXWord_StartLinearGradient, Pad}}, "", false};
    std::string out = "<Paint type=\"LinearGradient\">";
    for (int k = 0; k < 15; ++k) {
        fifteen.steps.push_back({kJSXWord_StartGradientEntry, HalfEntry});
        out += "\n  <GradientEntry ratio=\"0.5\"/>";
    }
    // The sixteenth entry is refused with W(13, 2) and must write nothing, so no line is added to
    // the expected text for it.
    fifteen.steps.push_back({kJSXWord_StartGradientEntry, HalfEntry, W(13, 2)});
    // Taken after the last append, because a string that grows may move its buffer and make an
    // earlier c_str() pointer invalid. The string also has to live until the sequence has run.
    fifteen.out = out.c_str();
    testj::RunSequence(fifteen);

    // After a gradient's end its entries are not limited, and they still count; the next
    // gradient starts over.
    testj::JSX j;
    // The collection gives the loose entries a parent, so that they can be written with no
    // gradient open.
    ASSERT_EQ(j.call<kJSXWord_StartCollection>(kvdprop_id::fills), nullptr);
    // Twenty is past the limit of fifteen, so the loop would fail at k = 15 if the limit applied
    // outside a gradient.
    for (int k = 0; k < 20; ++k) {
        FlatArgs a(kJSXOps[kJSXWord_StartGradientEntry]);
        HalfEntry(a);
        ASSERT_EQ(j.with<kJSXWord_StartGradientEntry>(a), nullptr) << k;
    }
    // The loose entries are counted although they are not limited. This makes the reset below
    // visible: without it, the new gradient would begin at 20 and be over its limit at once.
    EXPECT_EQ(j.state->gradientEntryCount, 20u);
    ASSERT_EQ(j.plain<kJSXWord_StartLinearGradient>(), nullptr);
    EXPECT_EQ(j.state->gradientEntryCount, 0u);
    EXPECT_TRUE(j.state->inGradient);
    // Two entries are the minimum for the end below to succeed. They are counted from the 0 set by
    // the gradient's start.
    for (Step s : {Step{kJSXWord_StartGradientEntry, Entry0}, Step{kJSXWord_StartGradientEntry, Entry1}}) {
        FlatArgs a(kJSXOps[s.word]);
        s.set(a);
        ASSERT_EQ(j.with<kJSXWord_StartGradientEntry>(a), nullptr);
    }
    ASSERT_EQ(j.call<kJSXWord_EndLinearGradient>(), nullptr);
    EXPECT_FALSE(j.state->inGradient);
    // The collection has to be closed before the output can be parsed again as a complete
    // document.
    ASSERT_EQ(j.call<kJSXWord_EndCollection>(kvdprop_id::fills), nullptr);
    EXPECT_REPARSES(j.out());
}

// Inside a shape, a gradient's start also opens a Fill element around the Paint, and the
// gradient's single end word closes both. The strokes and fill styles tested further down hold
// their Paint directly.
TEST(JSXPaints, GradientInARectangleIsWrappedInAFill) {
    testj::JSX j;
    FlatArgs box(kJSXOps[kJSXWord_StartDOMRectangleObject]);
    box.real("objectWidth", 10.0).real("objectHeight", 10.0);
    // Accepts success or a warning, since just the size is set here and the rectangle's other
    // arguments are not what is being tested.
    ASSERT_LT(testw::R(j.with<kJSXWord_StartDOMRectangleObject>(box)).severity, 2u);
    ASSERT_EQ(j.plain<kJSXWord_StartLinearGradient>(), nullptr);
    for (testj::Set s : {&Entry0, &Entry1}) {
        FlatArgs a(kJSXOps[kJSXWord_StartGradientEntry]);
        s(a);
        ASSERT_EQ(j.with<kJSXWord_StartGradientEntry>(a), nullptr);
    }
    ASSERT_EQ(j.call<kJSXWord_EndLinearGradient>(), nullptr);
    ASSERT_EQ(j.call<kJSXWord_EndDOMRectangleObject>(), nullptr);
    // Covers the text from the end of the rectangle's start tag onwards, which keeps the test
    // independent of the attributes the rectangle writes.
    const std::string tail =
        ">\n  <Fill>\n    <Paint type=\"LinearGradient\">\n      <GradientEntry ratio=\"0\"/>\n"
        "      <GradientEntry ratio=\"1\"/>\n    </Paint>\n  </Fill>\n</DOMRectangleObject>";
    // Stops the test if the output is shorter than the tail. The unsigned subtraction on the next
    // line would otherwise wrap round and make substr throw.
    ASSERT_GE(j.out().size(), tail.size());
    EXPECT_EQ(j.out().substr(j.out().size() - tail.size()), tail) << j.out();
    EXPECT_REPARSES(j.out());
}

TEST(JSXPaints, BitmapFills) {
    // The path is required, and an empty one counts as missing: both give W(2, 3) and write
    // nothing. The clip flag is true for any non-zero number, here 2, unlike a stroke's pixel
    // hinting, which takes effect for 1 alone.
    const std::vector<Sequence> table = {
        {"no path", {{kJSXWord_StartBitmapFill, nullptr, W(2, 3)}}, "", false},
        {"an empty path",
         {{kJSXWord_StartBitmapFill, [](FlatArgs& a) { a.text("bitmapPath", ""); }, W(2, 3)}}, "", false},
        {"clipped by any non-zero flag",
         {{kJSXWord_StartBitmapFill, [](FlatArgs& a) { a.text("bitmapPath", "a&b.png").number("bitmapIsClipped", 2); }},
          {kJSXWord_EndBitmapFill}},
         "<Paint type=\"BitmapFill\" bitmapPath=\"a&amp;b.png\" bitmapIsClipped=\"true\"/>"},
        {"not clipped",
         {{kJSXWord_StartBitmapFill, [](FlatArgs& a) { a.text("bitmapPath", "p"); }}, {kJSXWord_EndBitmapFill}},
         "<Paint type=\"BitmapFill\" bitmapPath=\"p\"/>"},
    };
    testj::RunSequences(table);
}

TEST(JSXPaints, Strokes) {
    // A stroke's weight is held between 0.1 and 200, except that a hairline may go down to 0.05:
    // 0.06 is kept for a hairline but becomes 0.1 for a normal solid stroke. Defaults differ
    // between settings and are not simply code 0. Hatch space 3 and stipple density 2 are left
    // out, whereas 0 is written as "very close" and "very dense". Rows start from StrokeDefaults
    // so that just the settings under test show up in the text.
    const std::vector<Sequence> table = {
        {"a hairline goes down to 0.05",
         {{kJSXWord_StartSolidStroke,
           [](FlatArgs& a) { testj::StrokeDefaults(a); a.real("weight", 0.06).number("solidStyle", 1); }},
          {kJSXWord_EndSolidStroke}},
         "<Stroke type=\"SolidStroke\" weight=\"0.06\" solidStyle=\"hairline\"/>"},
        {"a normal solid stroke to 0.1",
         {{kJSXWord_StartSolidStroke, [](FlatArgs& a) { testj::StrokeDefaults(a); a.real("weight", 0.06); }, W(3, 1)},
          {kJSXWord_EndSolidStroke}},
         "<Stroke type=\"SolidStroke\" weight=\"0.1\"/>"},
        {"a solid stroke's weight is written from its value, not its text",
         {{kJSXWord_StartSolidStroke,
           [](FlatArgs& a) { testj::StrokeDefaults(a); a.real("weight", testw::RealText(2.5, "2.50")); }},
          {kJSXWord_EndSolidStroke}},
         "<Stroke type=\"SolidStroke\" weight=\"2.5\"/>"},
        {"every setting away from its default, the dashes first and clamped",
         {{kJSXWord_StartDashedStroke,
           [](FlatArgs& a) {
               // The common settings are given directly, without StrokeDefaults, because this row
               // moves them all away from their defaults. Scale mode 1 is written as "normal" and
               // caps 2 as "none".
               a.real("weight", 2.0).number("scaleMode", 1).number("caps", 2).number("pixelHinting", 1);
               a.number("joints", 1).real("miterLimit", 4.0).number("sharpCorners", 1);
               // The first dash is raised from 0.1 to 0.25 and causes the warning; the second is
               // in range. Both are expected ahead of the common stroke settings although they are
               // set last.
               a.real("dash1", 0.1).real("dash2", 10.0);
           },
           W(3, 1)},
          {kJSXWord_EndDashedStroke}},
         "<Stroke type=\"DashedStroke\" dash1=\"0.25\" dash2=\"10\" scaleMode=\"normal\" caps=\"none\" weight=\"2\" "
         "pixelHinting=\"true\" joints=\"miter\" sharpCorners=\"true\" miterLimit=\"4\"/>"},
        {"pixel hinting only for 1; the dot space clamped",
         {{kJSXWord_StartDottedStroke,
           [](FlatArgs& a) { testj::StrokeDefaults(a); a.number("pixelHinting", 2).real("dotSpace", 301.0); }, W(3, 1)},
          {kJSXWord_EndDottedStroke}},
         "<Stroke type=\"DottedStroke\" dotSpace=\"300\"/>"},
        {"weight and miter limit clamped",
         {{kJSXWord_StartDottedStroke,
           [](FlatArgs& a) { testj::StrokeDefaults(a); a.real("weight", 250.0).real("miterLimit", 0.5).real("dotSpace", 2.0); },
           W(3, 1)},
          {kJSXWord_EndDottedStroke}},
         "<Stroke type=\"DottedStroke\" weight=\"200\" miterLimit=\"1\"/>"},
        {"hatching in its order",
         {{kJSXWord_StartHatchedStroke,
           [](FlatArgs& a) {
               // Goes first so that the common settings drop out of the text and the hatching
               // attributes stand alone.
               testj::StrokeDefaults(a);
               a.number("curve", 1).number("hatchThickness", 2).number("jiggle", 3).number("length", 1);
               // Space 0 is a real choice and is written, since the default for this setting is 3.
               a.number("rotate", 2).number("space", 0);
           }},
          {kJSXWord_EndHatchedStroke}},
         "<Stroke type=\"HatchedStroke\" curve=\"slight curve\" hatchThickness=\"medium\" jiggle=\"wild\" "
         "length=\"slight\" rotate=\"medium\" space=\"very close\"/>"},
        {"hatching at its defaults",
         {{kJSXWord_StartHatchedStroke, [](FlatArgs& a) { testj::StrokeDefaults(a); a.number("space", 3); }},
          {kJSXWord_EndHatchedStroke}},
         "<Stroke type=\"HatchedStroke\"/>"},
        {"a ragged pattern equal to its table's size is left out",
         {{kJSXWord_StartRaggedStroke,
           [](FlatArgs& a) { testj::StrokeDefaults(a); a.number("pattern", 7).number("waveHeight", 0).number("waveLength", 3); }},
          {kJSXWord_EndRaggedStroke}},
         "<Stroke type=\"RaggedStroke\" waveHeight=\"flat\" waveLength=\"long\"/>"},
        {"a ragged pattern past its table",
         {{kJSXWord_StartRaggedStroke, [](FlatArgs& a) { testj::StrokeDefaults(a); a.number("pattern", 8); }, W(9, 3)}},
         "",
         false},
        {"a scale mode past its table",
         {{kJSXWord_StartStippleStroke, [](FlatArgs& a) { testj::StrokeDefaults(a); a.number("scaleMode", 5); }, W(9, 3)}},
         "",
         false},
        {"stipple at its defaults",
         {{kJSXWord_StartStippleStroke,
           [](FlatArgs& a) { testj::StrokeDefaults(a); a.number("density", 2).number("dotSize", 1).number("variation", 2); }},
          {kJSXWord_EndStippleStroke}},
         "<Stroke type=\"StippleStroke\"/>"},
        {"stipple density taken first, written last",
         {{kJSXWord_StartStippleStroke,
           [](FlatArgs& a) { testj::StrokeDefaults(a); a.number("density", 0).number("dotSize", 3).number("variation", 0); }},
          {kJSXWord_EndStippleStroke}},
         "<Stroke type=\"StippleStroke\" dotSize=\"large\" variation=\"one size\" density=\"very dense\"/>"},
        {"a stroke holds its Paint, unwrapped",
         {{kJSXWord_StartSolidStroke, testj::StrokeDefaults},
          {kJSXWord_StartSolidColor, [](FlatArgs& a) { a.colour("color", 255, 0, 0).real("alpha", 1.0); }},
          {kJSXWord_EndSolidStroke}},
         "<Stroke type=\"SolidStroke\">\n  <Paint type=\"SolidColor\" color=\"#FF0000\"/>\n</Stroke>"},
        {"a Paint end for a Stroke",
         {{kJSXWord_StartSolidStroke, testj::StrokeDefaults}, {kJSXWord_EndBitmapFill, nullptr, W(12, 2)}},
         "<Stroke type=\"SolidStroke\"",
         false},
    };
    testj::RunSequences(table);
}

// Default suppression switched off by the host, as a step.
void WriteDefaults(FlatArgs& a) {
    // Static because its address is stored in the arguments and read after this function has
    // returned.
    static const uint32_t kOn = 1;
    a.text("key", "vorpa/nuv/private/export/property/debug/disable/default/suppression");
    // The property's value is a pointer, which is passed through the numeric argument as an
    // integer.
    a.number("value", static_cast<int64_t>(reinterpret_cast<uintptr_t>(&kOn)));
}

TEST(JSXPaints, SolidColoursAndEveryAttributeAtItsDefault) {
    // The switch has to be set before the element starts, as attributes are written with the start
    // word. Clamping does not bring suppression back: alpha 1.5 is written as alpha="1", although
    // an alpha given as exactly 1 is left out. With suppression off, a colour that was not set
    // appears as #000000. A solid colour is complete after its start word, so its rows have no end
    // step.
    const std::vector<Sequence> table = {
        {"a solid colour in a fill style stands alone",
         {{kJSXWord_StartFillStyle, [](FlatArgs& a) { a.number("index", 1); }},
          {kJSXWord_StartSolidColor, [](FlatArgs& a) { a.colour("color", 0, 0, 255).real("alpha", 0.5); }},
          {kJSXWord_EndFillStyle}},
         "<Paint index=\"1\">\n  <Paint type=\"SolidColor\" color=\"#0000FF\" alpha=\"0.5\"/>\n</Paint>"},
        {"a solid colour's alpha clamped",
         {{kJSXWord_StartSolidColor, [](FlatArgs& a) { a.real("alpha", 1.5); }, W(3, 1)}},
         "<Paint type=\"SolidColor\" alpha=\"1\"/>"},
        {"a solid colour with suppression off",
         {{kJSXWord_SetExportProperty, WriteDefaults}, {kJSXWord_StartSolidColor, [](FlatArgs& a) { a.real("alpha", 1.0); }}},
         "<Paint type=\"SolidColor\" color=\"#000000\" alpha=\"1\"/>"},
        {"a solid stroke with suppression off",
         {{kJSXWord_SetExportProperty, WriteDefaults}, {kJSXWord_StartSolidStroke, testj::StrokeDefaults},
          {kJSXWord_EndSolidStroke}},
         "<Stroke type=\"SolidStroke\" scaleMode=\"none\" caps=\"round\" weight=\"1\" pixelHinting=\"false\" "
         "joints=\"round\" sharpCorners=\"false\" miterLimit=\"3\" solidStyle=\"normal\"/>"},
        {"a gradient with suppression off",
         {{kJSXWord_SetExportProperty, WriteDefaults}, {kJSXWord_StartRadialGradient, [](FlatArgs& a) { a.real("focalPointRatio", 0.0); }},
          {kJSXWord_StartGradientEntry, Entry0}, {kJSXWord_StartGradientEntry, Entry1}, {kJSXWord_EndRadialGradient}},
         "<Paint type=\"RadialGradient\" spreadMethod=\"pad\" interpolationMethod=\"rgb\" focalPointRatio=\"0\">\n"
         "  <GradientEntry color=\"#000000\" alpha=\"1\" ratio=\"0\"/>\n"
         "  <GradientEntry color=\"#000000\" alpha=\"1\" ratio=\"1\"/>\n</Paint>"},
        {"a bitmap fill with suppression off",
         {{kJSXWord_SetExportProperty, WriteDefaults}, {kJSXWord_StartBitmapFill, [](FlatArgs& a) { a.text("bitmapPath", "b"); }},
          {kJSXWord_EndBitmapFill}},
         "<Paint type=\"BitmapFill\" bitmapPath=\"b\" bitmapIsClipped=\"false\"/>"},
        {"a swatch with suppression off",
         {{kJSXWord_SetExportProperty, WriteDefaults},
          {kJSXWord_StartSolidSwatchItem,
           [](FlatArgs& a) { a.real("alpha", 1.0).real("hue", 0.0).real("saturation", 0.0).real("brightness", 0.0); }},
          {kJSXWord_EndSolidSwatchItem}},
         "<SolidSwatchItem color=\"#000000\" alpha=\"1\" hue=\"0\" saturation=\"0\" brightness=\"0\"/>"},
    };
    testj::RunSequences(table);
}

TEST(JSXPaints, ColourSwatches) {
    // A colour item, like a solid colour, is complete after its start word, while a solid swatch
    // has its own end. Alpha 2.0 is clamped to 1 and still written, because the value given was
    // not the default.
    const std::vector<Sequence> table = {
        {"colour item",
         {{kJSXWord_StartColorItem, [](FlatArgs& a) { a.colour("color", 255, 0, 0).real("alpha", 0.5); }}},
         "<ColorItem color=\"#FF0000\" alpha=\"0.5\"/>"},
        {"colour item, alpha clamped",
         {{kJSXWord_StartColorItem, [](FlatArgs& a) { a.real("alpha", 2.0); }, W(3, 1)}},
         "<ColorItem alpha=\"1\"/>"},
        {"solid swatch: no id and no name, shades clamped",
         {{kJSXWord_StartSolidSwatchItem,
           [](FlatArgs& a) {
               // Hue is limited to 255, so 300 is cut down, and saturation 10 passes unchanged.
               // Alpha is exactly 1 here and is therefore left out.
               a.colour("color", 0, 0, 255).real("alpha", 1.0).real("hue", 300.0).real("saturation", 10.0);
               // Brightness is raised from -1 to 0 and the resulting 0 is written. The two clamped
               // shades together give a single warning for the step.
               a.real("brightness", -1.0);
           },
           W(3, 1)},
          {kJSXWord_EndSolidSwatchItem}},
         "<SolidSwatchItem color=\"#0000FF\" hue=\"255\" saturation=\"10\" brightness=\"0\"/>"},
    };
    testj::RunSequences(table);
}

}  // namespace
