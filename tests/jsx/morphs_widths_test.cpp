// Suite 14's shape tweens (points clamped and written as text) and the newest elements:
// variable widths behind the 2.2 gate, paint-brush definitions behind the 2.6 gate, and
// brush strokes without one.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/jsx/steps_kit.h"

namespace {

using namespace zent;
using testj::FlatArgs;
using testj::Sequence;
using testw::W;

// Drives the JSX writer through tables of steps and compares both the result of a step and the
// text written so far. A step names a word, a function that fills its flat arguments and the
// expected result; without a result, success is expected. Results whose second number is 1 are
// warnings and the element is still written, while 2 and 3 are refusals. The false at the end of a
// row marks output that is empty or still has an open element. Setters run in order on one
// argument record, so shared ones go first and a row then overwrites single values.
void NoIndices(FlatArgs& a) {
    // An index of -1 stands for "none" and leaves its attribute out. Zero is a real index, as
    // fillIndex2="0" in the second row shows, so a segment that should come out bare needs these
    // four set.
    for (const char* n : {"strokeIndex1", "strokeIndex2", "fillIndex1", "fillIndex2"}) a.number(n, -1);
}

TEST(JSXMorphs, PointsClampedIndicesAndCodes) {
    // A point is written as an "x, y" pair once either coordinate is non-zero and is left out when
    // both are zero. For mapping types, 1 gives a name, 4 equals the table's size and is dropped
    // without a warning of its own, and 5 is refused with W(9, 3) before any text appears. An end
    // word has to match the innermost open element: ending the shape while the segment is open
    // gives W(12, 2) and adds nothing.
    const std::vector<Sequence> table = {
        {"a segment at its defaults", {{kJSXWord_StartMorphSegment, NoIndices}, {kJSXWord_EndMorphSegment}},
         "<MorphSegment/>"},
        {"a point clamped, the rest still written",
         {{kJSXWord_StartMorphSegment,
           [](FlatArgs& a) {
               // Has to come before the next line, which replaces two of the four -1 values with
               // real indices.
               NoIndices(a);
               // Coordinates are in 1/256 units: 40000000 / 256 = 156250, above the limit of
               // 115200, so x becomes 115200 and the step returns the warning W(3, 1).
               a.number("startPointB.x", 40000000).number("strokeIndex1", 2).number("fillIndex2", 0);
           },
           W(3, 1)},
          {kJSXWord_EndMorphSegment}},
         "<MorphSegment startPointB=\"115200, 0\" strokeIndex1=\"2\" fillIndex2=\"0\"/>"},
        {"curves: any non-zero isLine, points in 1/256 units",
         {{kJSXWord_StartMorphCurves,
           [](FlatArgs& a) {
               // 256 / 256 = 1 and -128 / 256 = -0.5. The limit of -115200 is -29491200 units, so
               // -29491201 is the first value beyond it and checks the exact edge of the clamp.
               a.number("controlPointA.x", 256).number("controlPointA.y", -128).number("anchorPointB.y", -29491201);
               a.number("isLine", 2);
           },
           W(3, 1)},
          {kJSXWord_EndMorphCurves}},
         "<MorphCurves controlPointA=\"1, -0.5\" anchorPointB=\"0, -115200\" isLine=\"true\"/>"},
        {"shape: acceleration clamped, mapping type 4 left out",
         {{kJSXWord_StartMorphShape, [](FlatArgs& a) { a.number("acceleration", -250).number("mappingType", 4); }, W(3, 1)},
          {kJSXWord_EndMorphShape}},
         "<MorphShape acceleration=\"-100\"/>"},
        {"shape: mapping type by name",
         {{kJSXWord_StartMorphShape, [](FlatArgs& a) { a.number("mappingType", 1); }}, {kJSXWord_EndMorphShape}},
         "<MorphShape mappingType=\"angular vertex\"/>"},
        {"shape: mapping type past its table",
         {{kJSXWord_StartMorphShape, [](FlatArgs& a) { a.number("acceleration", 5).number("mappingType", 5); }, W(9, 3)}},
         "", false},
        {"nested, and an end out of turn",
         {{kJSXWord_StartMorphShape}, {kJSXWord_StartMorphSegment, NoIndices}, {kJSXWord_StartMorphCurves},
          {kJSXWord_EndMorphCurves}, {kJSXWord_EndMorphShape, nullptr, W(12, 2)}},
         "<MorphShape>\n  <MorphSegment>\n    <MorphCurves/>", false},
        {"nested",
         {{kJSXWord_StartMorphShape}, {kJSXWord_StartMorphSegment, NoIndices}, {kJSXWord_StartMorphCurves},
          {kJSXWord_EndMorphCurves}, {kJSXWord_EndMorphSegment}, {kJSXWord_EndMorphShape}},
         "<MorphShape>\n  <MorphSegment>\n    <MorphCurves/>\n  </MorphSegment>\n</MorphShape>"},
    };
    testj::RunSequences(table);
}

// The type stays unset and so leaves no attribute, while position 0 is still written.
void Marker(FlatArgs& a) { a.real("position", 0.0).real("left", 0.5).real("right", 0.5); }
// Differs from Marker in its position and in type 1, which is written as "corner".
void Corner(FlatArgs& a) { a.real("position", 1.0).real("left", 0.5).real("right", 0.5).number("type", 1); }
// The common stroke settings are put at their defaults, so that paintBrushDefinition is the one
// attribute left in the output.
void BrushStroke(FlatArgs& a) { testj::StrokeDefaults(a); a.number("paintBrushDefinition", 3); }

// A new writer (version 1.0) and one after the 2.1 property refuse the gated words.
TEST(JSXWidths, GatesOfANewWriter) {
    // Start and end words are both listed because both are gated. The end words are sent with
    // nothing open and still have to answer W(5, 2), the gate's own result.
    const int gated[] = {kJSXWord_StartConstantWidth,       kJSXWord_EndConstantWidth,
                         kJSXWord_StartVariablePointWidth,  kJSXWord_EndVariablePointWidth,
                         kJSXWord_StartWidthMarker,         kJSXWord_EndWidthMarker,
                         kJSXWord_Startpaintbrushdefinition, kJSXWord_Endpaintbrushdefinition};
    // The second pass shows that the 2.1 property does not open the 2.2 or the 2.6 gate.
    for (bool version21 : {false, true}) {
        for (int w : gated) {
            // A fresh writer for each word keeps one refusal from influencing the next and lets
            // the output be compared with an empty string.
            testj::JSX j;
            // The property is handed over by address, so this value is declared where it outlives
            // the call.
            const uint8_t on = 1;
            if (version21) {
                ASSERT_EQ(j.call<kJSXWord_SetExportProperty>("http://ns.tarvo.com/zentrova/export/property/kvdversion2_1",
                                                             static_cast<const void*>(&on)),
                          nullptr);
            }
            FlatArgs a(kJSXOps[w]);
            EXPECT_EQ(testw::R(testj::CallWord(j, w, a)), W(5, 2)) << w << " " << version21;
            EXPECT_EQ(j.out(), "") << w;
        }
    }
    const std::vector<Sequence> brush = {
        {"a brush stroke needs no version",
         {{kJSXWord_StartPaintBrushStroke, BrushStroke}, {kJSXWord_EndPaintBrushStroke}},
         "<PaintBrushStroke paintBrushDefinition=\"3\"/>"},
        {"a brush stroke's settings and clamps",
         {{kJSXWord_StartPaintBrushStroke,
           [](FlatArgs& a) {
               // Sets definition 3 first; the next line replaces it with -2.
               BrushStroke(a);
               // The weight of 0.05 is raised to 0.1, which causes the warning. The negative
               // definition is written as given, without a clamp.
               a.real("weight", 0.05).number("caps", 1).number("sharpCorners", 1).number("paintBrushDefinition", -2);
           },
           W(3, 1)},
          {kJSXWord_EndPaintBrushStroke}},
         "<PaintBrushStroke caps=\"square\" weight=\"0.1\" sharpCorners=\"true\" paintBrushDefinition=\"-2\"/>"},
        {"a brush stroke's joints past its table",
         {{kJSXWord_StartPaintBrushStroke, [](FlatArgs& a) { BrushStroke(a); a.number("joints", 4); }, W(9, 3)}},
         "", false},
    };
    testj::RunSequences(brush);
}

// At 2.2 the width words pass, while the paint-brush definition is still refused with W(5, 2). The
// leading ">" in the expected texts ends a start tag that is open before the row's first step. A
// row refused at its first step expects an empty string, since a refused start does not even close
// that tag.
TEST(JSXWidths, AtVersion22) {
    // A variable width needs two finished markers of its own before its end is accepted; otherwise
    // the end gives W(36, 2) and the element stays open. With one marker ended and a second merely
    // started the count is 1, and markers inside a nested width do not count for the outer one.
    // For single values, NaN means "not given" and is dropped silently, infinity is dropped with
    // W(3, 1), and 1.5 is clamped to 1 with the same warning.
    const std::vector<Sequence> table = {
        {"two markers",
         {{kJSXWord_StartVariablePointWidth}, {kJSXWord_StartWidthMarker, Marker}, {kJSXWord_EndWidthMarker},
          {kJSXWord_StartWidthMarker, Corner}, {kJSXWord_EndWidthMarker}, {kJSXWord_EndVariablePointWidth}},
         ">\n  <VariablePointWidth>\n    <WidthMarker position=\"0\" left=\"0.5\" right=\"0.5\"/>\n"
         "    <WidthMarker position=\"1\" left=\"0.5\" right=\"0.5\" type=\"corner\"/>\n  </VariablePointWidth>"},
        {"one marker: the end is refused and the element stays open",
         {{kJSXWord_StartVariablePointWidth}, {kJSXWord_StartWidthMarker, Marker}, {kJSXWord_EndWidthMarker},
          {kJSXWord_EndVariablePointWidth, nullptr, W(36, 2)}},
         ">\n  <VariablePointWidth>\n    <WidthMarker position=\"0\" left=\"0.5\" right=\"0.5\"/>", false},
        {"a marker counts once its end is written",
         {{kJSXWord_StartVariablePointWidth}, {kJSXWord_StartWidthMarker, Marker}, {kJSXWord_EndWidthMarker},
          {kJSXWord_StartWidthMarker, Marker}, {kJSXWord_EndVariablePointWidth, nullptr, W(36, 2)}},
         ">\n  <VariablePointWidth>\n    <WidthMarker position=\"0\" left=\"0.5\" right=\"0.5\"/>\n"
         "    <WidthMarker position=\"0\" left=\"0.5\" right=\"0.5\"", false},
        {"nested: each keeps its own count, an outer one without markers of its own is refused",
         {{kJSXWord_StartVariablePointWidth}, {kJSXWord_StartVariablePointWidth}, {kJSXWord_StartWidthMarker, Marker},
          {kJSXWord_EndWidthMarker}, {kJSXWord_StartWidthMarker, Corner}, {kJSXWord_EndWidthMarker},
          {kJSXWord_EndVariablePointWidth}, {kJSXWord_EndVariablePointWidth, nullptr, W(36, 2)}},
         ">\n  <VariablePointWidth>\n    <VariablePointWidth>\n      <WidthMarker position=\"0\" left=\"0.5\" "
         "right=\"0.5\"/>\n      <WidthMarker position=\"1\" left=\"0.5\" right=\"0.5\" type=\"corner\"/>\n"
         "    </VariablePointWidth>", false},
        {"a paint-brush definition needs 2.6",
         {{kJSXWord_Startpaintbrushdefinition, nullptr, W(5, 2)}}, "", false},
        {"constant width: a value clamped, a NaN left out",
         {{kJSXWord_StartConstantWidth, [](FlatArgs& a) { a.real("left", 1.5).real("right", 0.25); }, W(3, 1)},
          {kJSXWord_EndConstantWidth}},
         ">\n  <ConstantWidth left=\"1\" right=\"0.25\"/>"},
        {"constant width: NaN left out, zero written",
         {{kJSXWord_StartConstantWidth, [](FlatArgs& a) { a.real("right", 0.0); }}, {kJSXWord_EndConstantWidth}},
         ">\n  <ConstantWidth right=\"0\"/>"},
        {"an infinite value is left out with the warning",
         {{kJSXWord_StartConstantWidth,
           [](FlatArgs& a) { a.real("left", std::numeric_limits<double>::infinity()).real("right", 0.5); },
           W(3, 1)},
          {kJSXWord_EndConstantWidth}},
         ">\n  <ConstantWidth right=\"0.5\"/>"},
        {"a marker type equal to its table's size",
         {{kJSXWord_StartVariablePointWidth}, {kJSXWord_StartWidthMarker, [](FlatArgs& a) { Marker(a); a.number("type", 2); }},
          {kJSXWord_EndWidthMarker}},
         ">\n  <VariablePointWidth>\n    <WidthMarker position=\"0\" left=\"0.5\" right=\"0.5\"/>", false},
        {"a marker type past its table, refused before anything is written",
         {{kJSXWord_StartWidthMarker, [](FlatArgs& a) { Marker(a); a.number("type", 3); }, W(9, 3)}},
         "", false},
        {"a null record",
         {{kJSXWord_StartWidthMarker, [](FlatArgs& a) { Marker(a); a.nullPointer("left"); }, W(11, 2)}},
         "", false},
    };
    testj::RunSequences(table, "2.2");
}

TEST(JSXWidths, AtVersions26And31) {
    // Neither index 0 nor a width of 0 is treated as a default to suppress, so both are written.
    // The brush parameter appears when it is set, with "&" escaped as "&amp;".
    const std::vector<Sequence> table = {
        {"a paint-brush definition of index 0",
         {{kJSXWord_Startpaintbrushdefinition}, {kJSXWord_Endpaintbrushdefinition}},
         ">\n  <paintbrushdefinition index=\"0\"/>"},
        {"with its parameter",
         {{kJSXWord_Startpaintbrushdefinition, [](FlatArgs& a) { a.number("index", 4).text("brushParam", "w&h"); }},
          {kJSXWord_Endpaintbrushdefinition}},
         ">\n  <paintbrushdefinition index=\"4\" brushParam=\"w&amp;h\"/>"},
        {"and the width gate",
         {{kJSXWord_StartConstantWidth, [](FlatArgs& a) { a.real("left", 0.0).real("right", 1.0); }},
          {kJSXWord_EndConstantWidth}},
         ">\n  <ConstantWidth left=\"0\" right=\"1\"/>"},
    };
    // A later major version passes both gates whatever its minor number.
    for (const char* version : {"2.6", "3.1"}) testj::RunSequences(table, version);
}

}  // namespace
