// Shapes, fills, gradients, strokes, filters, widths and brushes as the host receives them:
// the rules beyond each attribute's kind (required sizes, the stroke weight, counts of
// accepted numbers, the nameless reports) and the ends of starts that made no call.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reader_kit.h"

namespace {

using reader_test::Outcome;
using reader_test::ReadOptions;

// xml is one element (with its children) read as a part; its first tag gets the namespace.
Outcome ReadFragment(const std::string& xml, uint64_t words = 236) {
    // The first space, slash or closing bracket ends the tag name, so the namespace goes in right
    // behind it: `<BitmapFill/>` is cut at the slash, `<LinearGradient>` at the bracket. A
    // fragment must therefore start directly with its element. A leading XML declaration would
    // receive the namespace instead.
    std::string doc = xml;
    const std::size_t space = doc.find_first_of(" />");
    doc.insert(space, " xmlns=\"" + reader_test::kNs + "\"");
    ReadOptions o;
    // The fragment's root is a shape, stroke or filter rather than the document element, so the
    // root check has to be off.
    o.checkRoot = false;
    // The default of 236 lies above the highest start word used in these tests, 234 for
    // PaintBrushStroke. A smaller table would keep such an element from being read natively.
    o.words = words;
    return reader_test::Read(doc, o);
}

// "code:attribute" of every report, in order ("6:" for a report without a name).
std::string Reports(const Outcome& out) {
    // Word 1 is the error report. The code and the name are joined in call order, so a test also
    // fixes the order in which the reader finds the problems.
    std::string s;
    for (const auto& c : out.calls)
        if (c.word == 1) s += (s.empty() ? "" : " ") + std::to_string(c.error.code) + ":" + c.error.attributeName;
    return s;
}

// One row of a table: a fragment, its reports in the form Reports() builds, and the start call
// expected from it. The strings are bare pointers, so what they point to must live until Check()
// returns.
struct Case {
    const char* xml;
    const char* reports;
    int32_t word;  // the start operation, 0: none is called
    // Expected arguments as text. A number read from the part shows its value and then its source
    // spelling in brackets, so tx="10.50" becomes "10.5 [10.50]". A default has no brackets, which
    // tells a passed value from a filled-in one.
    std::vector<std::pair<const char*, const char*>> args;
};

// Reads the fragments one after another and compares reports first, then the listed arguments.
// Arguments a row leaves out are not compared, so a row names just those its rule is about.
void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        const Outcome out = ReadFragment(c.xml);
        EXPECT_EQ(Reports(out), c.reports);
        // With word 0 there is no start call to look up, so the row ends with its reports.
        if (!c.word) continue;
        const auto& start = out.only(c.word);
        for (const auto& a : c.args) EXPECT_EQ(start.arg(a.first), a.second) << a.first;
    }
}

// Two entries, so that the gradients below end without a report about their number of entries. A
// gradient filter with a single one gets 22, as GradientEntryLimitAndCount shows.
const std::string kEntries = "<GradientEntry ratio=\"0\"/><GradientEntry ratio=\"1\"/>";

TEST(ShapeElementsRead, FillsAndGradients) {
    // The composed fragments are named locals because the rows hold just their c_str() pointers.
    const std::string radial =
        "<RadialGradient spreadMethod=\"reflect\" focalPointRatio=\"-1.5\">" + kEntries + "</RadialGradient>";
    const std::string linear = "<LinearGradient x=\"1\" y=\"2\" rotation=\"3\" weight=\"9\">" + kEntries + "</LinearGradient>";
    // 65536 and -1 sit just outside the accepted IDs, and 65535 below just inside. An ID out of
    // range is replaced by 0, unlike focalPointRatio, whose -1.5 is reported and still passed on.
    const std::string above = "<LinearGradient colorReferenceID=\"65536\">" + kEntries + "</LinearGradient>";
    const std::string negative = "<LinearGradient colorReferenceID=\"-1\">" + kEntries + "</LinearGradient>";
    const std::string kept = "<LinearGradient colorReferenceID=\"65535\" focalPointRatio=\"2\">" + kEntries +
                             "</LinearGradient>";
    // In these rows 18 marks text the attribute does not accept, and the argument falls back to
    // its default: "Pad" gives 0 because the names are case-sensitive, and a="x" leaves a at 1.
    // Code 21 marks a number out of range, 7 a malformed colour and 6 something required that is
    // missing. A BitmapFill with no attributes gets a nameless 6 before the one for bitmapPath;
    // with any attribute present the nameless one goes away.
    Check({
        {radial.c_str(), "21:focalPointRatio", 74,
         {{"spreadMethod", "1"}, {"interpolationMethod", "0"}, {"focalPointRatio", "-1.5 [-1.5]"}, {"colorReferenceID", "0"}}},
        // the names a gradient shares with strokes and transforms pass silently
        {linear.c_str(), "", 72, {{"spreadMethod", "0"}}},
        {above.c_str(), "21:colorReferenceID", 72, {{"colorReferenceID", "0"}}},
        {negative.c_str(), "21:colorReferenceID", 72, {{"colorReferenceID", "0"}}},
        // focalPointRatio is checked on a linear gradient too, though not passed
        {kept.c_str(), "21:focalPointRatio", 72, {{"colorReferenceID", "65535"}}},
        {"<LinearGradient spreadMethod=\"Pad\"><GradientEntry ratio=\"0\"/><GradientEntry ratio=\"1\"/></LinearGradient>",
         "18:spreadMethod", 72, {{"spreadMethod", "0"}}},
        {"<GradientEntry color=\"#FF0000\" alpha=\"0.5\"/>", "", 86,
         {{"ratio", "0"}, {"color.red", "255"}, {"color.green", "0"}, {"alpha", "0.5 [0.5]"}}},
        {"<GradientEntry ratio=\"1.5\" alpha=\"-1\" color=\"#12\"/>", "21:ratio 21:alpha 7:color", 86,
         {{"ratio", "1.5 [1.5]"}, {"alpha", "-1 [-1]"}}},
        {"<BitmapFill/>", "6: 6:bitmapPath", 0, {}},
        {"<BitmapFill bitmapIsClipped=\"true\"/>", "6:bitmapPath", 0, {}},
        {"<BitmapFill bitmapPath=\"b.png\" bitmapIsClipped=\"yes\"/>", "18:bitmapIsClipped", 76,
         {{"bitmapPath", "b.png"}, {"bitmapIsClipped", "0"}}},
        {"<Matrix tx=\"10.50\"/>", "", 70, {{"a", "1"}, {"d", "1"}, {"tx", "10.5 [10.50]"}, {"ty", "0"}}},
        {"<Matrix a=\"x\" b=\"-3\"/>", "18:a", 70, {{"a", "1"}, {"b", "-3 [-3]"}}},
    });
}

TEST(ShapeElementsRead, GradientEntryLimitAndCount) {
    // Fifteen entries are the most a gradient takes, so the two strings stand on either side of
    // the limit.
    std::string fifteen, sixteen;
    for (int k = 0; k < 15; ++k) fifteen += "<GradientEntry ratio=\"0\"/>";
    sixteen = fifteen + "<GradientEntry ratio=\"1\"/>";
    Outcome out = ReadFragment("<LinearGradient>" + fifteen + "</LinearGradient>");
    EXPECT_EQ(Reports(out), "");
    // Word 86 starts a gradient entry, so its count is the number of entries that reached the
    // host.
    EXPECT_EQ(out.of(86).size(), 15u);
    // The refused entry's end tag finds no entry of its own (20).
    out = ReadFragment("<LinearGradient>" + sixteen + "</LinearGradient>");
    EXPECT_EQ(Reports(out), "17: 20:");
    // The sixteenth entry is reported with 17 and not passed on, while the fifteen before it stay.
    EXPECT_EQ(out.of(86).size(), 15u);
    // Too few entries: reported, and the gradient still ends.
    out = ReadFragment("<GradientGlowFilter><GradientEntry ratio=\"0\"/></GradientGlowFilter>");
    // This form gives code and severity, here 22 with severity 2.
    EXPECT_EQ(out.reports(), "22/2");
    // Word 85 ends the glow filter that word 84 starts. It must still come, or the host would be
    // left with an open filter.
    EXPECT_EQ(out.of(85).size(), 1u);
}

TEST(ShapeElementsRead, Strokes) {
    // The weight's range depends on solidStyle: 0.05 passes for a hairline and is reported without
    // it. A hairline with no weight is reported too, while other strokes take the default 1
    // silently. The dotted stroke names weight first yet reports miterLimit first, so the weight
    // is judged after the other attributes. An attribute belonging to another stroke gets 15, such
    // as solidStyle on RaggedStroke, even if its value would be valid elsewhere.
    Check({
        {"<SolidStroke solidStyle=\"hairline\"/>", "21:weight", 113,
         {{"weight", "1"}, {"solidStyle", "1"}, {"scaleMode", "0"}, {"miterLimit", "3"}}},
        {"<SolidStroke solidStyle=\"hairline\" weight=\"0.05\"/>", "", 113, {{"weight", "0.05 [0.05]"}}},
        {"<SolidStroke weight=\"0.05\"/>", "21:weight", 113, {{"weight", "0.05 [0.05]"}}},
        {"<DottedStroke weight=\"250\" miterLimit=\"0.5\"/>", "21:miterLimit 21:weight", 89,
         {{"weight", "250 [250]"}, {"miterLimit", "0.5 [0.5]"}, {"dotSpace", "2"}}},
        {"<DashedStroke curve=\"straight\" dash1=\"0.1\"/>", "15:curve 21:dash1", 87, {{"dash1", "0.1 [0.1]"}}},
        {"<HatchedStroke curve=\"very curved\" space=\"close\"/>", "", 91, {{"curve", "3"}, {"space", "1"}}},
        {"<RaggedStroke solidStyle=\"normal\" pattern=\"random triple dotted\"/>", "15:solidStyle", 93,
         {{"pattern", "6"}, {"waveHeight", "1"}, {"waveLength", "1"}}},
        {"<StippleStroke density=\"very dense\" dotSize=\"large\" variation=\"one size\"/>", "", 95,
         {{"density", "0"}, {"dotSize", "3"}, {"variation", "0"}}},
        {"<PaintBrushStroke paintBrushDefinition=\"4\" weight=\"2\"/>", "", 234,
         {{"paintBrushDefinition", "4"}, {"weight", "2 [2]"}}},
        {"<SolidStroke paintBrushDefinition=\"4\"/>", "15:paintBrushDefinition", 113, {}},
        // colour and alpha are checked though no stroke passes them
        {"<SolidStroke alpha=\"2\" color=\"#GG0000\"/>", "21:alpha 7:color", 113, {{"weight", "1"}}},
        {"<SolidStroke weight=\"thin\"/>", "18:weight", 113, {{"weight", "1"}}},
    });
}

TEST(ShapeElementsRead, Filters) {
    // Defaults differ by filter: a glow is red, a drop shadow black. Quality is cut to a whole
    // number before use, so 2.9 silently becomes 2, while 0 and 4 are reported with 18 and
    // replaced by 1. A distance of -300 is reported with 21 but kept. BlurFilter still reports a
    // bad highlightColor or angle, and ratios and alphas on a gradient glow pass without a report.
    Check({
        {"<GlowFilter/>", "", 81,
         {{"blurX", "5"}, {"blurY", "5"}, {"quality", "1"}, {"knockout", "0"}, {"strength", "1"}, {"isEnabled", "1"},
          {"color.red", "255"}, {"color.green", "0"}, {"alpha", "1"}, {"inner", "0"}}},
        {"<DropShadowFilter/>", "", 78,
         {{"color.red", "0"}, {"alpha", "1"}, {"angle", "45"}, {"distance", "5"}, {"hideObject", "0"}, {"inner", "0"}}},
        {"<DropShadowFilter quality=\"0\"/>", "18:quality", 78, {{"quality", "1"}}},
        {"<DropShadowFilter quality=\"4\"/>", "18:quality", 78, {{"quality", "1"}}},
        {"<DropShadowFilter quality=\"2.9\"/>", "", 78, {{"quality", "2"}}},
        {"<DropShadowFilter distance=\"-300\"/>", "21:distance", 78, {{"distance", "-300 [-300]"}}},
        {"<BevelFilter type=\"full\" highlightColor=\"#00FF00\"/>", "", 80,
         {{"type", "2"}, {"highlightColor.red", "0"}, {"highlightColor.green", "255"}, {"shadowColor.red", "0"}}},
        {"<BevelFilter type=\"Full\"/>", "18:type", 80, {{"type", "0"}}},
        {"<BlurFilter highlightColor=\"teal\" angle=\"400\"/>", "7:highlightColor 21:angle", 79,
         {{"quality", "1"}, {"isEnabled", "1"}}},
        {"<GradientBevelFilter strength=\"x\" isEnabled=\"false\"><GradientEntry ratio=\"0\"/><GradientEntry "
         "ratio=\"1\"/></GradientBevelFilter>",
         "18:strength", 82, {{"strength", "1"}, {"isEnabled", "0"}}},
        {"<GradientGlowFilter ratios=\"0,255\" alphas=\"1\" type=\"outer\"><GradientEntry ratio=\"0\"/><GradientEntry "
         "ratio=\"1\"/></GradientGlowFilter>",
         "", 84, {{"type", "1"}, {"angle", "45"}}},
        {"<GlowFilter shine=\"1\"/>", "15:shine", 81, {}},
    });
}

// A colour transform reports a value outside its range with 21, the adjust-colour filter with
// 18; both pass the value on.
TEST(ShapeElementsRead, ColourTransformsAndAdjustColor) {
    // Colour names are not understood: tintColor="red" gets 7 and its red part stays at the
    // default 0. Several reports follow the order of the attributes in the tag.
    Check({
        {"<Color/>", "", 67,
         {{"tintColor.red", "0"}, {"brightness", "0"}, {"alphaMultiplier", "1"}, {"greenOffset", "0"}}},
        {"<Color brightness=\"2\" blueOffset=\"-300\" tintColor=\"red\"/>", "21:brightness 21:blueOffset 7:tintColor",
         67, {{"brightness", "2 [2]"}, {"blueOffset", "-300 [-300]"}, {"tintColor.red", "0"}}},
        {"<Color shade=\"1\"/>", "15:shade", 67, {}},
        {"<AdjustColorFilter/>", "", 107, {{"brightness", "0"}, {"hue", "0"}, {"isEnabled", "1"}}},
        {"<AdjustColorFilter hue=\"200\" contrast=\"-101\" isEnabled=\"false\"/>", "18:hue 18:contrast", 107,
         {{"hue", "200 [200]"}, {"contrast", "-101 [-101]"}, {"isEnabled", "0"}}},
    });
}

TEST(ShapeElementsRead, OvalsAndRectangles) {
    // Both sizes are required, but one missing size is reported per element, the height first. A
    // width of "abc" counts as present: it gets 18, becomes 0 and the shape is still started.
    // Booleans must be spelled out, so closePath="0" is reported and stays at 1. Rectangle radii
    // and positions have no range here, so -1e6 passes silently.
    Check({
        {"<DOMOvalObject/>", "6:objectHeight", 0, {}},
        {"<DOMOvalObject objectWidth=\"5\"/>", "6:objectHeight", 0, {}},
        {"<DOMOvalObject objectHeight=\"5\"/>", "6:objectWidth", 0, {}},
        {"<DOMOvalObject objectWidth=\"abc\" objectHeight=\"4\"/>", "18:objectWidth", 59,
         {{"objectWidth", "0"}, {"objectHeight", "4 [4]"}, {"endAngle", "360"}, {"closePath", "1"}}},
        {"<DOMOvalObject objectWidth=\"1\" objectHeight=\"1\" innerRadius=\"99\" startAngle=\"-10\"/>",
         "21:startAngle", 59, {{"innerRadius", "99 [99]"}, {"startAngle", "-10 [-10]"}}},
        {"<DOMOvalObject objectWidth=\"1\" objectHeight=\"1\" innerRadius=\"99.5\" closePath=\"0\"/>",
         "21:innerRadius 18:closePath", 59, {{"innerRadius", "99.5 [99.5]"}, {"closePath", "1"}}},
        {"<DOMOvalObject objectWidth=\"1\" objectHeight=\"1\" lockFlag=\"true\"/>", "15:lockFlag", 59, {}},
        {"<DOMRectangleObject objectWidth=\"1\" objectHeight=\"2\" topLeftRadius=\"-1e6\" x=\"-99999\"/>", "", 61,
         {{"topLeftRadius", "-1e+06 [-1e6]"}, {"x", "-99999 [-99999]"}, {"lockFlag", "0"}}},
        {"<DOMRectangleObject objectWidth=\"1\" objectHeight=\"2\" referenceID=\"nope\"/>", "18:referenceID", 61,
         {{"referenceID", "(null)"}}},
    });
}

TEST(ShapeElementsRead, WidthsAndBrushes) {
    // A marker needs three accepted numbers and a constant width two. A value out of range still
    // counts, so left="2" is reported and passed, but right="x" does not: it gets 18, and then the
    // nameless 6 declines the element. A brush needs brushParam, whereas an absent or unreadable
    // index becomes -1.
    Check({
        {"<WidthMarker position=\"0.5\" left=\"2\" right=\"0.25\"/>", "21:left", 230,
         {{"position", "0.5 [0.5]"}, {"left", "2 [2]"}, {"right", "0.25 [0.25]"}, {"type", "0"}}},
        {"<WidthMarker position=\"0.5\" left=\"0.5\"/>", "6:", 0, {}},
        {"<WidthMarker position=\"0.5\" left=\"0.5\" right=\"x\"/>", "18:right 6:", 0, {}},
        {"<WidthMarker/>", "6:", 0, {}},
        {"<WidthMarker position=\"0\" left=\"0\" right=\"1\" type=\"corner\"/>", "", 230, {{"type", "1"}}},
        {"<ConstantWidth left=\"0.5\"/>", "6:", 0, {}},
        // names other than left and right pass silently
        {"<ConstantWidth left=\"0.5\" right=\"1.5\" other=\"1\"/>", "21:right", 226,
         {{"left", "0.5 [0.5]"}, {"right", "1.5 [1.5]"}}},
        // no markers: reported at its end (the writer needs two)
        {"<VariablePointWidth left=\"x\" anything=\"y\"/>", "22:", 228, {}},
        {"<paintbrushdefinition/>", "6: 6:brushParam", 0, {}},
        {"<paintbrushdefinition index=\"3\"/>", "6:brushParam", 0, {}},
        {"<paintbrushdefinition brushParam=\"p\"/>", "", 232, {{"index", "-1"}, {"brushParam", "p"}}},
        {"<paintbrushdefinition index=\"x\" brushParam=\"p\"/>", "18:index", 232, {{"index", "-1"}}},
    });
}

// A start that made no call passes nothing more: neither its content nor its end reach
// the host, and what encloses it goes on.
TEST(ShapeElementsRead, DeclinedStartPassesNothingMore) {
    // The second case lists no absent words because its second definition does call 232. The word
    // list after the loop checks that case instead.
    struct DeclinedCase {
        const char* xml;
        const char* reports;
        std::vector<int32_t> absent;  // words that must not be called
    } cases[] = {
        {"<FillStyle index=\"1\"><BitmapFill bitmapPath=\"\"><matrix><Matrix tx=\"1\"/></matrix>text</BitmapFill>"
         "</FillStyle>",
         "18/1", {76, 77, 70}},
        {"<paintbrushdefinitions><paintbrushdefinition index=\"3\" brushParam=\"\"/><paintbrushdefinition "
         "brushParam=\"q\"/></paintbrushdefinitions>",
         "18/1", {}},
    };
    for (const DeclinedCase& c : cases) {
        SCOPED_TRACE(c.xml);
        const Outcome out = ReadFragment(c.xml);
        EXPECT_EQ(out.reports(), c.reports);
        // A declined element is a report, not a failure, so the read must reach the end of the
        // part.
        EXPECT_FALSE(out.result.failed);
        for (int32_t w : c.absent) EXPECT_TRUE(out.of(w).empty()) << "word " << w << ": " << out.words();
        // Balanced: as many ends as starts reach the host for the enclosing element.
        EXPECT_EQ(out.of(194).size(), out.of(195).size()) << out.words();
        // A pair that a fragment does not use compares 0 with 0, so the same checks serve both
        // cases.
        EXPECT_EQ(out.of(119).size(), out.of(120).size()) << out.words();
        EXPECT_EQ(out.of(27).size(), out.of(28).size()) << out.words();
    }
    // The second definition is read as usual after the declined one, whose end passes nothing.
    const Outcome out = ReadFragment(cases[1].xml);
    // Word 1 is the report for the empty brushParam. After it 232 and 233 appear once, for the
    // second definition; a leaked end of the first would put another 233 before 232. The index
    // ties this check to the order of the array above.
    EXPECT_EQ(out.words(), "2 5 1 232 233 6");
    EXPECT_EQ(out.only(232).arg("brushParam"), "q");
}

}  // namespace
