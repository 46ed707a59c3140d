// Shapes, fills, gradients, strokes, filters, widths and brushes as the document writer
// writes them: exact bytes, the counters of gradient entries and width markers, the
// stroke weight rule, clamps and refusals. Every output is re-parsed.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "core/elements/fills.h"
#include "core/elements/filters.h"
#include "core/elements/shapes.h"
#include "core/elements/strokes.h"
#include "tests/writer/writer_kit.h"
#include "writer/export_keys.h"

namespace {

using namespace testw;
using namespace zent;

// A part writer (its first element gets the root declarations) at a document version.
struct PartWriter : Writer {
    // The version is the document version times ten: the default 22 is version 2.2, and the width
    // test passes 21 for 2.1. Passing false to the base leaves the first element a case starts to
    // carry the root declarations, which text() takes out again.
    explicit PartWriter(int32_t version = 22) : Writer(false) {
        // The version goes over as a pointer to the constructor's own parameter. It is set before
        // a case makes its first call, because the width elements answer with a different record
        // at 21 than at 22.
        call<3>(kExportSetKVDVersionKey, static_cast<const void*>(&version));
    }
    // The output without the root declarations.
    std::string text() const {
        // Works on a copy, so out() keeps the declarations for the re-parse. Just the first
        // occurrence is cut; when a case has cleared the sink or had its call refused, nothing is
        // found and the text comes back unchanged.
        std::string s = out();
        const std::string decls = kRootDecls;
        const std::size_t at = s.find(decls);
        if (at != std::string::npos) s.erase(at, decls.size());
        return s;
    }
};

// Word W's arguments at the descriptor's defaults.
template <class E>
FlatArgs Defaults(int word) {
    // Walks the descriptor's rows and sets one argument for each, so a case names just what
    // differs from the defaults. Rows that have no argument name, or that this word's form does
    // not take, are skipped.
    FlatArgs a(word);
    for (std::size_t i = 0; i < RowCount<E>(); ++i) {
        const char* arg = RowArg<E>(i);
        if (!arg || !FormTakes<E>(word, i)) continue;
        const AttrDesc& row = E::kRows[i];
        // The row's kind decides which setter is used, since the defaults sit in different fields:
        // number, rgb or text. Kinds not listed fall to the last branch, where the number is cast
        // to an integer and would lose any fraction.
        switch (row.kind) {
            case AttrKind::real: a.real(arg, row.number); break;
            case AttrKind::colour: a.colour(arg, row.rgb[0], row.rgb[1], row.rgb[2]); break;
            case AttrKind::text:
            case AttrKind::identifier: a.text(arg, row.text); break;
            default: a.number(arg, static_cast<int64_t>(row.number)); break;
        }
    }
    return a;
}

// The element was written, but with at least one value moved to the limit of its range. In this
// test the records whose second number is 1 belong to calls that wrote; 2 and 3 belong to refused
// calls.
const Rec kClamped = W(3, 1);

// Just the last call's record is compared, so a case that makes several calls drops the earlier
// ones. A setup call that goes wrong shows in the expected text or in the last record, not by
// itself.
struct Case {
    const char* what;
    std::function<Rec(PartWriter&)> write;  // the calls; returns the last call's record
    const char* expected;                   // the output without root declarations
    Rec result;
};

// Each case gets a new writer, so entry counts, open elements and a finished state never pass from
// one case to the next.
void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartWriter w;
        EXPECT_EQ(c.write(w), c.result);
        // Compared before the loop below closes anything, so expected texts show the output as the
        // case left it. A start tag whose element is still open has no closing bracket yet, as in
        // <DashedStroke; the bracket comes with the first child or with the end.
        EXPECT_EQ(w.text(), c.expected);
        // Cases that clear the output to show their last call alone are not re-parsed.
        if ((c.result == kOk || c.result == kClamped) && w.text().rfind('<', 0) == 0) {
            // Whatever the case left open is closed for the re-parse.
            while (!w.state->elementStack.empty()) zent::WriteEndTag(*w.state, w.state->elementStack.back().id);
            // Parses out() and not text(), so the root declarations are part of what is read. The
            // loop above relies on each end tag taking its element off the stack, innermost first.
            EXPECT_REPARSES(w.out());
        }
    }
}

// Calls word W with the defaults of descriptor E, changed by `set`. E has to be the descriptor of
// the element that W starts, because the argument names come from its rows. The element stays open
// unless its word writes it whole, as the points, colours and plain filters do.
template <int W, class E>
Rec Start(PartWriter& w, const std::function<void(FlatArgs&)>& set = nullptr) {
    FlatArgs a = Defaults<E>(W);
    // Runs after the defaults are in place, so a value set here replaces the default of the same
    // name. A null `set` converts to an empty function, tests false and leaves the defaults as
    // they are.
    if (set) set(a);
    return R(CallWith<W>(w, a));
}

// Adds one complete entry. The zero colour parts and the alpha of 1 are left out of the output, so
// just the ratio shows in the expected texts, even when it is 0.
Rec Entry(PartWriter& w, double ratio) {
    const ZTRealRecord r = Real(ratio), alpha = Real(1);
    return R(w.call<kKVDWord_StartGradientEntry>(&r, uint16_t{0}, uint16_t{0}, uint16_t{0}, &alpha));
}
// The first entry has ratio 0 and the later ones ratio 1, so fifteen entries give one 0 and
// fourteen 1s; equal ratios are accepted. Returns the record of the last entry.
Rec Entries(PartWriter& w, int n) {
    Rec r;
    for (int k = 0; k < n; ++k) r = Entry(w, k == 0 ? 0 : 1);
    return r;
}

// An open gradient must hold from two to fifteen entries. The sixteenth is refused when it is
// added, with W(13, 2), but too few can be known only at the end word, which then answers W(36, 2)
// and writes no end tag.
TEST(ShapeElementsWriter, Gradients) {
    auto linear = [](PartWriter& w) { return Start<72, LinearGradientDesc>(w); };
    Check({
        {"two entries, each on its own line",
         [&](PartWriter& w) {
             linear(w);
             Entries(w, 2);
             return R(w.call<73>());
         },
         "<LinearGradient>\n  <GradientEntry ratio=\"0\"/>\n  <GradientEntry ratio=\"1\"/>\n</LinearGradient>", kOk},
        {"one entry: the end is refused, the gradient stays open",
         [&](PartWriter& w) {
             linear(w);
             Entries(w, 1);
             return R(w.call<73>());
         },
         "<LinearGradient>\n  <GradientEntry ratio=\"0\"/>", W(36, 2)},
        {"a 16th entry writes nothing",
         [&](PartWriter& w) {
             Start<74, RadialGradientDesc>(w);
             Entries(w, 15);
             // Clears the host's bytes alone; the writer's element stack and entry count stay. The
             // sixteenth entry is therefore still judged inside the gradient, and anything it
             // wrote would be the whole text.
             w.sink.data.clear();
             return Entry(w, 1);
         },
         "", W(13, 2)},
        {"fifteen entries end normally",
         [&](PartWriter& w) {
             Start<74, RadialGradientDesc>(w);
             Entries(w, 15);
             // What follows is the end tag alone, which starts with a line break because the
             // gradient has children. Since the text does not begin with a bracket, Check does not
             // re-parse it.
             w.sink.data.clear();
             return R(w.call<75>());
         },
         "\n</RadialGradient>", kOk},
        {"entries outside a container are not limited",
         [&](PartWriter& w) {
             // Twenty is past the limit of fifteen, yet no gradient is open on the stack. The
             // entry must be accepted, which shows that the limit depends on the open element and
             // not on the counter alone.
             w.state->gradientEntryCount = 20;  // as after the entries of a gradient swatch
             return Entry(w, 0.5);
         },
         "<GradientEntry ratio=\"0.5\"/>", kOk},
        {"a ratio out of range is clamped; ratio 0 is written",
         [&](PartWriter& w) { return Entry(w, 1.5); }, "<GradientEntry ratio=\"1\"/>", kClamped},
        {"a null ratio is refused before anything is written",
         [&](PartWriter& w) {
             // The alpha is valid, so the refusal can come from the ratio alone. The word is
             // called directly because Entry always passes a ratio.
             const ZTRealRecord alpha = Real(1);
             return R(w.call<86>(static_cast<const ZTRealRecord*>(nullptr), uint16_t{0}, uint16_t{0}, uint16_t{0},
                                 &alpha));
         },
         "", W(2, 3)},
        {"radial codes, focal point and the low 16 bits of a colour reference",
         [&](PartWriter& w) {
             // 65537 is 0x10001, so its low 16 bits give 1. That cut does not count as clamping;
             // the record comes from the focal point, moved from -2 to -1.
             const Rec r = Start<74, RadialGradientDesc>(w, [](FlatArgs& a) {
                 a.number("spreadMethod", 2).number("interpolationMethod", 1).real("focalPointRatio", -2);
                 a.number("colorReferenceID", 65537);
             });
             return r;
         },
         "<RadialGradient spreadMethod=\"repeat\" interpolationMethod=\"linearRGB\" focalPointRatio=\"-1\""
         " colorReferenceID=\"1\"",
         kClamped},
        {"a spread code outside its table",
         [&](PartWriter& w) { return Start<72, LinearGradientDesc>(w, [](FlatArgs& a) { a.number("spreadMethod", 3); }); },
         "", W(9, 3)},
    });
}

TEST(ShapeElementsWriter, FillValues) {
    Check({
        {"a solid colour at its defaults, colour reference 65536 included",
         [](PartWriter& w) {
             // 65536 is 0x10000: its low 16 bits are 0, so no reference is written and the element
             // stays bare.
             return Start<71, SolidColorDesc>(w, [](FlatArgs& a) { a.number("colorReferenceID", 65536); });
         },
         "<SolidColor/>", kOk},
        {"a solid colour",
         [](PartWriter& w) {
             // Colour parts keep their low byte and are not clamped: 300 is 256 + 44, and 44 is
             // 2C. That is why the record is kOk although 300 is outside the range of a byte.
             return Start<71, SolidColorDesc>(
                 w, [](FlatArgs& a) { a.colour("color", 255, 0, 300).real("alpha", 0.5).number("colorReferenceID", 9); });
         },
         "<SolidColor color=\"#FF002C\" alpha=\"0.5\" colorReferenceID=\"9\"/>", kOk},
        {"a bitmap fill without a path writes its flag",
         [](PartWriter& w) {
             return Start<76, BitmapFillDesc>(w, [](FlatArgs& a) { a.number("bitmapIsClipped", 2); });
         },
         "<BitmapFill bitmapIsClipped=\"true\"", kOk},
        {"a fill style's index is always written",
         [](PartWriter& w) {
             Start<119, FillStyleDesc>(w);
             return R(w.call<120>());
         },
         "<FillStyle index=\"0\"/>", kOk},
        {"the identity matrix", [](PartWriter& w) { return Start<70, MatrixDesc>(w); }, "<Matrix/>", kOk},
        {"a colour transform at its defaults", [](PartWriter& w) { return Start<67, ColorDesc>(w); }, "<Color/>", kOk},
        {"a colour transform in its attribute order",
         [](PartWriter& w) {
             // The clamped record comes from greenMultiplier, lowered from 2 to 1. The offset of
             // -3 is in range, and the tint's 300 wraps to 2C without a warning. The multiplier is
             // written before the colour although it is set after it.
             return Start<67, ColorDesc>(w, [](FlatArgs& a) {
                 a.colour("tintColor", 255, 0, 300).real("tintMultiplier", 0.5).real("greenMultiplier", 2);
                 a.real("blueOffset", -3);
             });
         },
         "<Color tintMultiplier=\"0.5\" tintColor=\"#FF002C\" greenMultiplier=\"1\" blueOffset=\"-3\"/>", kClamped},
        {"a point outside the stage is clamped and complete",
         [](PartWriter& w) { return Start<66, PointDesc>(w, [](FlatArgs& a) { a.real("x", 200000); }); },
         "<Point x=\"115200\"/>", kClamped},
    });
}

TEST(ShapeElementsWriter, Strokes) {
    // Builds a setter for the weight, with the source text attached when one is given. It captures
    // by value because the returned lambda is used after this one has returned.
    auto weight = [](double v, const char* text = nullptr) {
        return [=](FlatArgs& a) { a.real("weight", text ? RealText(v, text) : Real(v)); };
    };
    Check({
        {"a dashed stroke at its defaults", [](PartWriter& w) { return Start<87, DashedStrokeDesc>(w); },
         "<DashedStroke", kOk},
        {"dashes come before the settings",
         [](PartWriter& w) {
             // The dash is raised from 0.1 to its minimum of 0.25, which gives the clamped record.
             return Start<87, DashedStrokeDesc>(w, [](FlatArgs& a) { a.real("dash1", 0.1).number("scaleMode", 1); });
         },
         "<DashedStroke dash1=\"0.25\" scaleMode=\"normal\"", kClamped},
        {"dotted weight 0.07 is raised to the minimum",
         [&](PartWriter& w) { return Start<89, DottedStrokeDesc>(w, weight(0.07)); }, "<DottedStroke weight=\"0.1\"",
         kClamped},
        {"a hairline takes the fine weight",
         [&](PartWriter& w) {
             // The weight stands before solidStyle in the tag, yet whether 0.07 may stay depends
             // on the style. The writer therefore has to look at the style before it writes the
             // weight; without the hairline the same 0.07 becomes 0.1, as in the next case.
             return Start<113, SolidStrokeDesc>(w, [&](FlatArgs& a) {
                 weight(0.07)(a);
                 a.number("solidStyle", 1);
             });
         },
         "<SolidStroke weight=\"0.07\" solidStyle=\"hairline\"", kOk},
        {"a normal solid stroke does not",
         [&](PartWriter& w) { return Start<113, SolidStrokeDesc>(w, weight(0.07)); }, "<SolidStroke weight=\"0.1\"",
         kClamped},
        {"a solid stroke's weight is written from its value alone",
         [&](PartWriter& w) { return Start<113, SolidStrokeDesc>(w, weight(2.5, "2.50")); },
         "<SolidStroke weight=\"2.5\"", kOk},
        {"other strokes keep the source text",
         [&](PartWriter& w) { return Start<89, DottedStrokeDesc>(w, weight(2.5, "2.50")); },
         "<DottedStroke weight=\"2.50\"", kOk},
        {"a fine hairline does not make the next stroke fine",
         [&](PartWriter& w) {
             // Both strokes run in the same writer, under one stroke style, so anything the
             // hairline left behind in the writer's state would reach the second. Its 0.07 must
             // still be raised to 0.1.
             Start<121, StrokeStyleDesc>(w);
             Start<113, SolidStrokeDesc>(w, [&](FlatArgs& a) { a.number("solidStyle", 1); });
             w.call<114>();
             w.sink.data.clear();
             return Start<234, PaintBrushStrokeDesc>(w, weight(0.07));
         },
         "\n  <PaintBrushStroke weight=\"0.1\" paintBrushDefinition=\"0\"", kClamped},
        {"settings in their order, the miter limit last",
         [](PartWriter& w) {
             // The arguments are set nearly in reverse to show that the descriptor decides the
             // order in the tag, not the caller. The miter limit is lowered from 100 to 60, and
             // the stroke's own dotSpace follows the shared settings.
             return Start<89, DottedStrokeDesc>(w, [](FlatArgs& a) {
                 a.real("miterLimit", 100).number("sharpCorners", 1).number("joints", 2).number("pixelHinting", 1);
                 a.number("caps", 1).number("scaleMode", 3).real("dotSpace", 4);
             });
         },
         "<DottedStroke scaleMode=\"horizontal\" caps=\"square\" pixelHinting=\"true\" joints=\"bevel\""
         " sharpCorners=\"true\" miterLimit=\"60\" dotSpace=\"4\"",
         kClamped},
        {"miter limit below its range",
         [](PartWriter& w) { return Start<89, DottedStrokeDesc>(w, [](FlatArgs& a) { a.real("miterLimit", 0.5); }); },
         "<DottedStroke miterLimit=\"1\"", kClamped},
        {"hatching at its default and not",
         [](PartWriter& w) {
             return Start<91, HatchedStrokeDesc>(w, [](FlatArgs& a) { a.number("space", 0).number("curve", 3); });
         },
         "<HatchedStroke curve=\"very curved\" space=\"very close\"", kOk},
        {"stipple density is written last",
         [](PartWriter& w) {
             // The weight is set twice and the later real value stands, so 2 is written and
             // nothing is clamped.
             return Start<95, StippleStrokeDesc>(w, [](FlatArgs& a) {
                 a.number("density", 0).number("dotSize", 3).number("weight", 0);
                 a.real("weight", 2);
             });
         },
         "<StippleStroke weight=\"2\" dotSize=\"large\" density=\"very dense\"", kOk},
        {"a ragged pattern outside its table is refused though it comes after the settings",
         [](PartWriter& w) {
             // The valid caps setting comes before the pattern in the tag, but the output is
             // empty. The tag must be formed and checked in full before any of it reaches the
             // host.
             return Start<93, RaggedStrokeDesc>(w, [](FlatArgs& a) { a.number("pattern", 9).number("caps", 2); });
         },
         "", W(9, 3)},
        {"a stroke style's index is always written",
         [](PartWriter& w) { return Start<121, StrokeStyleDesc>(w, [](FlatArgs& a) { a.number("index", 4); }); },
         "<StrokeStyle index=\"4\"", kOk},
    });
}

TEST(ShapeElementsWriter, Filters) {
    Check({
        {"a drop shadow at its defaults", [](PartWriter& w) { return Start<78, DropShadowFilterDesc>(w); },
         "<DropShadowFilter/>", kOk},
        {"a drop shadow in its attribute order",
         [](PartWriter& w) {
             // Two values are clamped here, blurY from 300 to 255 and distance from -300 to -255,
             // and the call still answers with a single record.
             return Start<78, DropShadowFilterDesc>(w, [](FlatArgs& a) {
                 a.number("quality", 2).number("knockout", 1).number("inner", 1).real("alpha", 0.5);
                 a.real("distance", -300).colour("color", 0, 0, 255).real("blurY", 300);
             });
         },
         "<DropShadowFilter alpha=\"0.5\" blurY=\"255\" color=\"#0000FF\" distance=\"-255\" inner=\"true\""
         " knockout=\"true\" quality=\"2\"/>",
         kClamped},
        {"a glow's own default colour",
         [](PartWriter& w) { return Start<81, GlowFilterDesc>(w); }, "<GlowFilter/>", kOk},
        {"a black glow",
         [](PartWriter& w) { return Start<81, GlowFilterDesc>(w, [](FlatArgs& a) { a.colour("color", 0, 0, 0); }); },
         "<GlowFilter color=\"#000000\"/>", kOk},
        {"quality 0 is raised to 1",
         [](PartWriter& w) { return Start<79, BlurFilterDesc>(w, [](FlatArgs& a) { a.number("quality", 0); }); },
         "<BlurFilter quality=\"1\"/>", kClamped},
        {"quality 7 is lowered to 3; isEnabled 2 is not true",
         [](PartWriter& w) {
             // A 2 counts as false for isEnabled, and false is written because it is not the
             // default. Flags differ in this: bitmapIsClipped 2 and lockFlag 4 are written as
             // true.
             return Start<79, BlurFilterDesc>(w, [](FlatArgs& a) { a.number("quality", 7).number("isEnabled", 2); });
         },
         "<BlurFilter quality=\"3\" isEnabled=\"false\"/>", kClamped},
        {"a bevel of type outer, its colours and angle",
         [](PartWriter& w) {
             return Start<80, BevelFilterDesc>(w, [](FlatArgs& a) {
                 a.number("type", 1).real("angle", 400).colour("highlightColor", 0, 0, 0);
             });
         },
         "<BevelFilter angle=\"360\" highlightColor=\"#000000\" type=\"outer\"/>", kClamped},
        {"a filter type outside its table counts as inner",
         [](PartWriter& w) { return Start<80, BevelFilterDesc>(w, [](FlatArgs& a) { a.number("type", 5); }); },
         "<BevelFilter/>", kOk},
        {"a gradient glow needs two entries",
         [](PartWriter& w) {
             // Gradient filters follow the same lower limit as gradient fills: with one entry the
             // end word answers W(36, 2) and the filter stays open.
             Start<84, GradientGlowFilterDesc>(w, [](FlatArgs& a) { a.number("type", 2); });
             Entries(w, 1);
             return R(w.call<85>());
         },
         "<GradientGlowFilter type=\"full\">\n  <GradientEntry ratio=\"0\"/>", W(36, 2)},
        {"a gradient bevel with two entries",
         [](PartWriter& w) {
             Start<82, GradientBevelFilterDesc>(w);
             Entries(w, 2);
             return R(w.call<83>());
         },
         "<GradientBevelFilter>\n  <GradientEntry ratio=\"0\"/>\n  <GradientEntry ratio=\"1\"/>\n"
         "</GradientBevelFilter>",
         kOk},
        {"the colour adjustment clamps its hue",
         [](PartWriter& w) {
             return Start<107, AdjustColorFilterDesc>(w, [](FlatArgs& a) { a.real("hue", -200).real("contrast", 5); });
         },
         "<AdjustColorFilter contrast=\"5\" hue=\"-180\"/>", kClamped},
    });
}

TEST(ShapeElementsWriter, WidthsAndBrushes) {
    // Writes a whole marker and returns the record of its start; the record of its end is dropped.
    // The end is needed before the next marker, which would otherwise start inside this one.
    auto marker = [](PartWriter& w, double position) {
        const Rec r = Start<230, WidthMarkerDesc>(w, [&](FlatArgs& a) { a.real("position", position); });
        w.call<231>();
        return r;
    };
    Check({
        {"a constant width", [](PartWriter& w) { return Start<226, ConstantWidthDesc>(w); },
         "<ConstantWidth left=\"0\" right=\"0\"", kOk},
        {"two markers end a variable width",
         [&](PartWriter& w) {
             w.call<228>();
             marker(w, 0);
             // This marker is clamped from 1.5 to 1, but the case expects kOk because its result
             // is that of the end word alone.
             marker(w, 1.5);
             return R(w.call<229>());
         },
         "<VariablePointWidth>\n  <WidthMarker position=\"0\" left=\"0\" right=\"0\"/>\n"
         "  <WidthMarker position=\"1\" left=\"0\" right=\"0\"/>\n</VariablePointWidth>",
         kOk},
        {"one marker does not",
         [&](PartWriter& w) {
             w.call<228>();
             marker(w, 0);
             return R(w.call<229>());
         },
         "<VariablePointWidth>\n  <WidthMarker position=\"0\" left=\"0\" right=\"0\"/>", W(36, 2)},
        {"a marker out of range is clamped",
         [&](PartWriter& w) { return Start<230, WidthMarkerDesc>(w, [](FlatArgs& a) { a.real("position", 1.5).number("type", 1); }); },
         "<WidthMarker position=\"1\" left=\"0\" right=\"0\" type=\"corner\"", kClamped},
        {"a brush definition without its parameter",
         [](PartWriter& w) {
             Start<232, paintbrushdefinitionDesc>(w, [](FlatArgs& a) { a.number("index", 0); });
             return R(w.call<233>());
         },
         "<paintbrushdefinition index=\"0\"/>", kOk},
    });
}

// The width elements are of version 2.2: in a 2.1 document they are written as given, with the
// warning of a newer form; their ends say nothing.
TEST(ShapeElementsWriter, WidthVersionGate) {
    // The arguments are set by hand and in range, so the version is the one cause of the warning
    // W(5, 1). It does not stop the writer: the element is written in full and the end word still
    // works.
    PartWriter constant(21);
    FlatArgs width(226);
    width.real("left", 0.5).real("right", 0.5);
    EXPECT_EQ(R(CallWith<226>(constant, width)), W(5, 1));
    EXPECT_EQ(R(constant.call<227>()), kOk);
    EXPECT_EQ(constant.text(), "<ConstantWidth left=\"0.5\" right=\"0.5\"/>");

    PartWriter points(21);
    FlatArgs marker(230);
    marker.real("position", 0.5).real("left", 0.5).real("right", 0.5);
    EXPECT_EQ(R(points.call<228>()), W(5, 1));
    // Two markers are the fewest that let the end word succeed. They share one position, which is
    // accepted, and each start warns again.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(R(CallWith<230>(points, marker)), W(5, 1));
        EXPECT_EQ(R(points.call<231>()), kOk);
    }
    EXPECT_EQ(R(points.call<229>()), kOk);
    EXPECT_EQ(points.text(), "<VariablePointWidth>\n  <WidthMarker position=\"0.5\" left=\"0.5\" right=\"0.5\"/>\n"
                             "  <WidthMarker position=\"0.5\" left=\"0.5\" right=\"0.5\"/>\n</VariablePointWidth>");
}

// Each point written whole counts towards the points of the custom ease it belongs to; a
// refused one does not.
TEST(ShapeElementsWriter, PointsCountTowardsTheEase) {
    PartWriter w;
    // Opens the ease without its word, so the point count that the test reads is set to zero by
    // hand on the next line.
    WriteStartTag(*w.state, kvd_id::CustomEase);  // its own word comes with the eases
    w.state->customEasePointCount = 0;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((Start<66, PointDesc>(w)), kOk);
    // A clamped point is still written, with y at 115200, so it counts as the second.
    EXPECT_EQ((Start<66, PointDesc>(w, [](FlatArgs& a) { a.real("y", 1e9); })), kClamped);
    EXPECT_EQ(w.state->customEasePointCount, 2u);
    // A null coordinate is refused, not clamped: the count stays at 2 and the final text holds no
    // trace of a third point.
    EXPECT_EQ((Start<66, PointDesc>(w, [](FlatArgs& a) { a.nullPointer("x"); })), W(11, 2));
    EXPECT_EQ(w.state->customEasePointCount, 2u);
    EXPECT_EQ(w.text(), "<CustomEase>\n  <Point/>\n  <Point y=\"115200\"/>");
}

TEST(ShapeElementsWriter, OvalsAndRectangles) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    // The returned lambda keeps its own copy of `set`, because the parameter is gone by the time
    // Check runs the case. The inner lambda can capture by reference, since Start calls it before
    // returning.
    auto oval = [](std::function<void(FlatArgs&)> set) {
        return [set](PartWriter& w) {
            return Start<59, DOMOvalObjectDesc>(w, [&](FlatArgs& a) {
                // The valid size is set first so that `set` can replace one side with a null,
                // infinite or NaN value while the other stays good.
                a.real("objectWidth", 10).real("objectHeight", 20);
                if (set) set(a);
            });
        };
    };
    Check({
        {"the size and position alone", oval(nullptr),
         "<DOMOvalObject objectWidth=\"10\" objectHeight=\"20\" x=\"0\" y=\"0\"", kOk},
        {"a null height", oval([](FlatArgs& a) { a.nullPointer("objectHeight"); }), "", W(2, 3)},
        {"an infinite width", oval([&](FlatArgs& a) { a.real("objectWidth", inf); }), "", W(2, 3)},
        // A NaN size would be left out, and the oval dropped when read back.
        {"a NaN width", oval([&](FlatArgs& a) { a.real("objectWidth", nan); }), "", W(2, 3)},
        {"a NaN height", oval([&](FlatArgs& a) { a.real("objectHeight", nan); }), "", W(2, 3)},
        {"a bad reference id", oval([](FlatArgs& a) { a.text("referenceID", "x"); }), "", W(9, 3)},
        {"inner radius clamped", oval([](FlatArgs& a) { a.real("innerRadius", 150); }),
         "<DOMOvalObject objectWidth=\"10\" objectHeight=\"20\" x=\"0\" y=\"0\" innerRadius=\"99\"", kClamped},
        {"start angle clamped, close path off",
         oval([](FlatArgs& a) { a.real("startAngle", -10).number("closePath", 0); }),
         "<DOMOvalObject objectWidth=\"10\" objectHeight=\"20\" x=\"0\" y=\"0\" closePath=\"false\" startAngle=\"0\"",
         kClamped},
        {"a rectangle with one radius",
         [](PartWriter& w) {
             // lockFlag 4 is written as true, and the radii not given are left out. The name is
             // set last but written before the flag.
             return Start<61, DOMRectangleObjectDesc>(w, [](FlatArgs& a) {
                 a.real("objectWidth", 1).real("objectHeight", 2).real("topLeftRadius", 5).number("lockFlag", 4);
                 a.text("name", "r");
             });
         },
         "<DOMRectangleObject objectWidth=\"1\" objectHeight=\"2\" x=\"0\" y=\"0\" name=\"r\" lockFlag=\"true\""
         " topLeftRadius=\"5\"",
         kOk},
        {"a rectangle with an infinite height",
         [&](PartWriter& w) {
             return Start<61, DOMRectangleObjectDesc>(
                 w, [&](FlatArgs& a) { a.real("objectWidth", 1).real("objectHeight", -inf); });
         },
         "", W(2, 3)},
        {"a shape and a group",
         [](PartWriter& w) {
             // The shape can stand in the group only through its members collection, opened with
             // word 5. isDrawingObject 2 does not count as true, so that flag is left out while
             // isFloating 1 is written.
             Start<99, DOMGroupDesc>(w, [](FlatArgs& a) { a.number("locked", 1); });
             w.call<5>(static_cast<int32_t>(kvdprop_id::members));
             return Start<57, DOMShapeDesc>(w, [](FlatArgs& a) { a.number("isFloating", 1).number("isDrawingObject", 2); });
         },
         "<DOMGroup locked=\"true\">\n  <members>\n    <DOMShape isFloating=\"true\"", kOk},
    });
}

}  // namespace
