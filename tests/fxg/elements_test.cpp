// FXG elements through suite 3: shapes, paints, matrices, filters and bitmaps (a table of
// calls and the markup they give), the library with definitions and instances.
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "tests/fxg/fxg_kit.h"

namespace {

using namespace fxgt;

// Calls inside a Graphic; the markup written between the Graphic's start tag and its end.
struct Case {
    const char* name;
    std::function<Rec(Writer&)> calls;
    // The second number of W is the severity. In this table a case with severity 1 still expects
    // its markup, while those with 2 or 3 expect none.
    Rec result;      // of the last call
    // Searched for as a substring, so attribute order and indentation must match exactly. It may
    // stop early, as "<Group id=\"a-b\"" does for a group that is left open.
    const char* markup;  // expected inside the output (null: not checked)
    const char* absent = nullptr;  // must not appear
};

// Runs the case on a fresh writer with a Graphic open and returns the text so far. The Graphic is
// not ended here, so a case may stop in the middle of an element.
std::string WriteCase(const Case& c, Rec* result) {
    Writer w;
    w.graphic();
    *result = c.calls(w);
    return w.body();
}

// Property element p of the open element holding the add word of `add`.
Rec In(Writer& w, int property, const std::function<Rec(Writer&)>& add) {
    // The property numbers used below are 2 for fill, 3 for filters, 7 for the stroke and 8 for
    // the transform; inside a transform, 5 holds the matrix and 1 the colour transform. The
    // results of opening and closing are dropped, so a case sees what add returned.
    w.call<5>(property, nullptr);
    const Rec r = add(w);
    w.call<6>(property);
    return r;
}

// Returns the result of the start word, not of the end word that follows it, so a case can check a
// warning about an attribute and still find the finished element in the output.
Rec Shape(Writer& w, int word, const std::function<void(Args&)>& set) {
    Args a(word);
    set(a);
    // The word is a template argument of with, so a run-time number has to be mapped to one of the
    // instantiations; anything but 17 or 19 goes to 21.
    const Rec r = word == 17 ? R(w.with<17>(a)) : word == 19 ? R(w.with<19>(a)) : R(w.with<21>(a));
    w.call<18>();  // ends a Rect; a Line or Ellipse left open shows up as a mismatch below
    return r;
}

TEST(FXGElements, MarkupOfEachElement) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"rect with fill",
         [](Writer& w) {
             w.with<17>(Args(17).real("width", 10).real("height", 20));
             // The alpha of 1 is passed but missing from the expected SolidColor, because a value
             // equal to the default is left out.
             In(w, 2, [](Writer& v) { return R(v.with<31>(Args(31).colour("color", 255, 0, 0).real("alpha", 1))); });
             return R(w.call<18>());
         },
         kOk,
         "  <Rect width=\"10\" height=\"20\">\n    <fill>\n      <SolidColor color=\"#FF0000\"/>\n    </fill>\n"
         "  </Rect>"},
        {"negative width",
         [](Writer& w) { return Shape(w, 17, [](Args& a) { a.real("width", -5); }); },
         W(3, 1), "<Rect width=\"-5\"/>"},
        {"corner radii: unset left out, 0 written",
         [](Writer& w) { return Shape(w, 17, [](Args& a) { a.real("topLeftRadiusX", 0); }); }, kOk,
         "<Rect topLeftRadiusX=\"0\"/>"},
        {"group attributes",
         [](Writer& w) {
             // The writer keeps its own attribute order: alpha is set before blendMode here but
             // comes out after it. Code 11 is written as the name normal, and visible 0 as false.
             w.with<29>(Args(29).real("rotation", 45).real("alpha", 0.5).text("id", "box_1").num("blendMode", 11)
                            .num("visible", 0));
             return R(w.call<30>());
         },
         kOk, "<Group rotation=\"45\" blendMode=\"normal\" alpha=\"0.5\" id=\"box_1\" visible=\"false\"/>"},
        {"bad id is a warning, written all the same",
         [](Writer& w) { return R(w.with<29>(Args(29).text("id", "a-b"))); }, W(7, 1), "<Group id=\"a-b\""},
        {"line",
         [](Writer& w) {
             // A number may bring its own text, which is written as it stands: yTo is 2 but
             // appears as "2.00". The two coordinates not set are left out.
             w.with<19>(Args(19).real("xFrom", 1).real("yTo", 2, "2.00"));
             return R(w.call<20>());
         },
         kOk, "<Line xFrom=\"1\" yTo=\"2.00\"/>"},
        {"solid colour: low byte of a channel",
         [](Writer& w) {
             // 256 is 0x100, whose low byte is 00, so the channels 256, 1 and 0xAB give #0001AB
             // without a warning.
             w.with<17>(Args(17));
             const Rec r = In(w, 2, [](Writer& v) { return R(v.with<31>(Args(31).colour("color", 256, 1, 0xAB))); });
             w.call<18>();
             return r;
         },
         kOk, "<SolidColor color=\"#0001AB\"/>"},
        {"second fill child",
         [](Writer& w) {
             w.with<17>(Args(17));
             // The fill is opened directly instead of through In, since both paints must land in
             // the same property element. The first is accepted and the second gets the error.
             w.call<5>(2, nullptr);
             w.with<31>(Args(31));
             return R(w.with<31>(Args(31)));
         },
         W(32, 3), nullptr},
        {"linear gradient never writes scaleY",
         [](Writer& w) {
             w.with<17>(Args(17));
             w.call<5>(2, nullptr);
             w.with<32>(Args(32).real("x", 1).real("rotation", 90).num("spreadMethod", 1));
             w.with<43>(Args(43).real("ratio", 0.5).colour("color", 0, 0, 255).real("alpha", 0.25));
             return R(w.call<33>());
         },
         kOk,
         "<LinearGradient x=\"1\" rotation=\"90\" spreadMethod=\"reflect\">\n        <GradientEntry ratio=\"0.5\" "
         "color=\"#0000FF\" alpha=\"0.25\"/>\n      </LinearGradient>",
         "scaleY"},
        {"gradient entry needs a ratio",
         [](Writer& w) {
             w.with<17>(Args(17));
             w.call<5>(2, nullptr);
             w.with<32>(Args(32));
             return R(w.with<43>(Args(43)));
         },
         W(2, 3), nullptr, "GradientEntry"},
        {"stroke weight out of range",
         [](Writer& w) {
             // Weight 300 draws a warning but is still written. The scaleMode, miterLimit and
             // alpha passed with it are defaults and leave no trace in the markup.
             w.with<17>(Args(17));
             const Rec r = In(w, 7, [](Writer& v) {
                 return R(v.with<38>(Args(38).real("weight", 300).num("scaleMode", 1).real("miterLimit", 3)
                                         .real("alpha", 1)));
             });
             w.call<18>();
             return r;
         },
         W(3, 1), "<SolidColorStroke weight=\"300\"/>"},
        {"radial gradient stroke",
         [](Writer& w) {
             w.with<17>(Args(17));
             w.call<5>(7, nullptr);
             // The codes become names: scaleMode 0 is none, caps 1 is square and joints 2 is
             // bevel. The miterLimit of 3 is the default again and is left out.
             w.with<41>(Args(41).real("weight", 2).num("scaleMode", 0).num("caps", 1).num("joints", 2)
                            .real("miterLimit", 3).real("scaleY", 2).real("focalPointRatio", 0.5));
             return R(w.call<42>());
         },
         kOk, "<RadialGradientStroke weight=\"2\" scaleMode=\"none\" caps=\"square\" joints=\"bevel\" scaleY=\"2\" "
              "focalPointRatio=\"0.5\"/>"},
        {"identity matrix has no attributes; colour transform offsets",
         [](Writer& w) {
             w.with<29>(Args(29));
             w.call<5>(8, nullptr);
             w.with<45>(Args(45));
             // All six values are passed explicitly, yet none may be written. The absent text
             // "<Matrix " ends in a blank, so it matches a tag with attributes but not a bare
             // "<Matrix/>".
             In(w, 5, [](Writer& v) {
                 return R(v.with<44>(Args(44).real("a", 1).real("b", 0).real("c", 0).real("d", 1).real("tx", 0)
                                         .real("ty", 0)));
             });
             // The case's result comes from here: an alphaOffset of 300 is out of range, which
             // warns and writes the value all the same.
             return In(w, 1, [](Writer& v) { return R(v.with<47>(Args(47).real("alphaOffset", 300))); });
         },
         W(3, 1), "<ColorTransform alphaOffset=\"300\"/>", "<Matrix "},
        {"matrix under a group",
         [](Writer& w) {
             w.with<29>(Args(29));
             // The matrix is added straight to the group, without the transform property and the
             // Transform element that the case above opens first, and is refused.
             return R(w.with<44>(Args(44)));
         },
         W(13, 2), nullptr, "<Matrix"},
        {"blur filter at its defaults",
         [](Writer& w) {
             w.with<29>(Args(29));
             return In(w, 3, [](Writer& v) {
                 return R(v.with<49>(Args(49).real("blurX", 4).real("blurY", 4).num("quality", 1)));
             });
         },
         kOk, "<filters>\n      <BlurFilter/>\n    </filters>"},
        {"drop shadow quality 5 and red",
         [](Writer& w) {
             w.with<29>(Args(29));
             return In(w, 3, [](Writer& v) {
                 // Red is written here, while GlowFilter in the next case leaves the same red out:
                 // the default colour belongs to the element, not to the attribute name.
                 return R(v.with<48>(Args(48).num("quality", 5).colour("color", 255, 0, 0).num("inner", 1)));
             });
         },
         W(3, 1), "<DropShadowFilter quality=\"5\" color=\"#FF0000\" inner=\"true\"/>"},
        {"glow red is its default",
         [](Writer& w) {
             w.with<29>(Args(29));
             return In(w, 3, [](Writer& v) {
                 return R(v.with<51>(Args(51).num("quality", 1).colour("color", 255, 0, 0).num("knockout", 1)));
             });
         },
         kOk, "<GlowFilter knockout=\"true\"/>"},
        {"bevel type",
         [](Writer& w) {
             w.with<29>(Args(29));
             return In(w, 3, [](Writer& v) {
                 // White highlightColor and quality 1 are this filter's defaults and vanish; type
                 // 2 is written as full.
                 return R(v.with<50>(Args(50).num("quality", 1).colour("highlightColor", 255, 255, 255).num("type", 2)
                                         .real("angle", 90)));
             });
         },
         kOk, "<BevelFilter angle=\"90\" type=\"full\"/>"},
        {"colour matrix: identity written in full",
         [](Writer& w) {
             // Four rows of five, with ones at indexes 0, 6, 12 and 18. Unlike the Matrix element,
             // whose identity leaves no attributes, this one is written out with all 20 numbers.
             static const double m[20] = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
             w.with<29>(Args(29));
             return In(w, 3, [](Writer& v) { return R(v.with<52>(Args(52).ptr("matrix", m))); });
         },
         kOk, "<ColorMatrixFilter matrix=\"1,0,0,0,0,0,1,0,0,0,0,0,1,0,0,0,0,0,1,0\"/>"},
        {"colour matrix with a NaN",
         [nan](Writer& w) {
             static double m[20] = {};
             // One NaN among the 20 numbers drops the whole matrix attribute, and the call still
             // succeeds. The path cases below differ: there a NaN that would be written is an
             // error.
             m[3] = nan;
             w.with<29>(Args(29));
             return In(w, 3, [](Writer& v) { return R(v.with<52>(Args(52).ptr("matrix", m))); });
         },
         kOk, "<ColorMatrixFilter/>"},
        {"gradient glow with entries",
         [](Writer& w) {
             w.with<29>(Args(29));
             w.call<5>(3, nullptr);
             // Word 55 leaves the filter open for its entries and needs word 56 to end it, unlike
             // the filters above, which are a single call. The expected markup therefore stops at
             // the end of the start tag.
             w.with<55>(Args(55).num("quality", 2).num("inner", 1).real("distance", 40));
             w.with<43>(Args(43).real("ratio", 1));
             return R(w.call<56>());
         },
         kOk, "<GradientGlowFilter quality=\"2\" inner=\"true\" distance=\"40\">"},
        // Path coordinates that are not finite are refused (11) before any text of them; a
        // value the command does not write is not looked at.
        {"path move to NaN",
         [nan](Writer& w) {
             w.with<13>(Args(13));
             // Word 68 starts the path data and word 69 ends it, both inside the Path opened by
             // word 13; the drawing words 63, 64 and 66 go between them.
             w.call<68>();
             const ZTRealRecord x = zent::RecordFromValue(nan), y = zent::RecordFromValue(0);
             return R(w.call<63>(&x, &y, 0));
         },
         W(11, 2), nullptr, "nan"},
        {"path line to infinity",
         [](Writer& w) {
             w.with<13>(Args(13));
             w.call<68>();
             const ZTRealRecord zero = zent::RecordFromValue(0), inf = zent::RecordFromValue(HUGE_VAL);
             w.call<63>(&zero, &zero, 0);
             // The result is kept before the path is closed, so the refusal is what gets compared,
             // while the search for "inf" covers the output after closing too.
             const Rec r = R(w.call<64>(&inf, &zero, 0, 0));
             w.call<69>();
             w.call<14>();
             return r;
         },
         W(11, 2), nullptr, "inf"},
        {"path curve with a control point at minus infinity",
         [](Writer& w) {
             w.with<13>(Args(13));
             w.call<68>();
             const ZTRealRecord zero = zent::RecordFromValue(0), inf = zent::RecordFromValue(-HUGE_VAL);
             w.call<63>(&zero, &zero, 0);
             // Just the first of the six coordinates is infinite, which is enough to refuse the
             // curve. Minus infinity would print as "-inf", so searching for "inf" catches it as
             // well.
             return R(w.call<66>(&inf, &zero, &zero, &zero, &zero, &zero, 1, 0));
         },
         W(11, 2), nullptr, "inf"},
        {"path horizontal line with a NaN y",
         [nan](Writer& w) {
             w.with<13>(Args(13));
             w.call<68>();
             const ZTRealRecord zero = zent::RecordFromValue(0), five = zent::RecordFromValue(5),
                                y = zent::RecordFromValue(nan);
             w.call<63>(&zero, &zero, 0);
             // The third argument of 1 selects the horizontal form, which writes x alone: the move
             // gives M0 0 and this call H5. The NaN in y is therefore harmless, whereas the plain
             // line above passes 0.
             const Rec r = R(w.call<64>(&five, &y, 1, 0));
             w.call<69>();
             w.call<14>();
             return r;
         },
         kOk, "<Path data=\"M0 0H5\"/>"},
        {"enumeration code past its names",
         [](Writer& w) { return R(w.with<13>(Args(13).num("winding", 7))); }, W(9, 3), nullptr},
        {"bitmap image",
         [](Writer& w) {
             // The source contains double quotes, so the attribute is expected in single quotes.
             // Height 0 is written because it differs from a height that was not set.
             w.with<27>(Args(27).text("source", "@Embed(\"a.png\")").real("height", 0).num("fillMode", 1));
             return R(w.call<28>());
         },
         kOk, "<BitmapImage source='@Embed(\"a.png\")' height=\"0\" fillMode=\"repeat\"/>"},
        {"bitmap image source not accepted",
         [](Writer& w) { return R(w.with<27>(Args(27).text("source", "@embed('a.png')").num("fillMode", 2))); },
         W(26, 2), nullptr, "<BitmapImage"},
        {"bitmap image without source",
         [](Writer& w) { return R(w.with<27>(Args(27).num("fillMode", 2))); }, W(2, 3), nullptr, "BitmapImage"},
        {"bitmap fill",
         [](Writer& w) {
             w.with<17>(Args(17));
             const Rec r = In(w, 2, [](Writer& v) {
                 // The source has single quotes inside, so the attribute keeps double ones. A
                 // rotation of 0 is the default and is left out, and fillMode 0 is written as
                 // clip.
                 v.with<36>(Args(36).text("source", "@Embed('b.png')").real("y", 3).num("fillMode", 0)
                                .real("rotation", 0));
                 // The fill has to be ended before In closes the property element around it.
                 return R(v.call<37>());
             });
             w.call<18>();
             return r;
         },
         kOk, "<BitmapFill source=\"@Embed('b.png')\" y=\"3\" fillMode=\"clip\"/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rec r;
        const std::string out = WriteCase(c, &r);
        EXPECT_EQ(r, c.result);
        if (c.markup) {
            EXPECT_NE(out.find(c.markup), std::string::npos) << out;
        }
        if (c.absent) {
            EXPECT_EQ(out.find(c.absent), std::string::npos) << out;
        }
    }
}

TEST(FXGElements, LibraryDefinitionsAndInstances) {
    Writer w;
    w.graphic();
    EXPECT_EQ(R(w.with<7>(Args(7))), kOk);
    EXPECT_EQ(R(w.with<9>(Args(9).text("name", "_a9"))), kOk);
    // The group directly inside a definition is written without its x: 3 is passed and accepted,
    // but the expected tag holds scaleGridLeft alone.
    EXPECT_EQ(R(w.with<29>(Args(29).real("x", 3).real("scaleGridLeft", 5))), kOk);
    w.call<30>();
    EXPECT_EQ(R(w.call<10>()), kOk);
    w.call<8>();
    // An instance is written as an element named after its definition, here <_a9 x="7"/>. The name
    // has to be defined first; the "unknown instance" case below shows the error otherwise.
    EXPECT_EQ(R(w.with<15>(Args(15).text("name", "_a9").real("x", 7))), kOk);
    EXPECT_EQ(R(w.call<16>("_a9")), kOk);
    EXPECT_EQ(R(w.endGraphic()), kOk);
    // The whole body is compared here, not a part of it, so a change in indentation or in the
    // order of attributes fails this test.
    EXPECT_EQ(w.body(), std::string("<Graphic version=\"2.0\" xmlns=\"") + kFXGNS +
                            "\">\n  <Library>\n    <Definition name=\"_a9\">\n      <Group scaleGridLeft=\"5\"/>\n"
                            "    </Definition>\n  </Library>\n  <_a9 x=\"7\"/>\n</Graphic>");

    struct Failure {
        const char* name;
        std::function<Rec(Writer&)> calls;
        // Result of the last call. The calls that lead up to it are not checked one by one.
        Rec result;
    };
    const Failure failures[] = {
        {"definition name", [](Writer& v) {
             v.with<7>(Args(7));
             // A definition name becomes a tag name, so it cannot begin with a digit; the leading
             // underscore of _a9 above is accepted.
             return R(v.with<9>(Args(9).text("name", "9lives")));
         }, W(2, 3)},
        {"unknown instance", [](Writer& v) { return R(v.with<15>(Args(15).text("name", "Box"))); }, W(9, 3)},
        {"second group", [](Writer& v) {
             v.with<7>(Args(7));
             v.with<9>(Args(9).text("name", "A"));
             v.with<29>(Args(29));
             v.call<30>();
             // A definition holds exactly one group: the second is refused here, and the next case
             // gets the same error for ending a definition that has none.
             return R(v.with<29>(Args(29)));
         }, W(27, 3)},
        {"definition without a group", [](Writer& v) {
             v.with<7>(Args(7));
             v.with<9>(Args(9).text("name", "A"));
             return R(v.call<10>());
         }, W(27, 3)},
        {"instance end with another name", [](Writer& v) {
             v.with<7>(Args(7));
             v.with<9>(Args(9).text("name", "A"));
             v.with<29>(Args(29));
             v.call<30>();
             v.call<10>();
             // B is defined as well, so the name passed at the end is a known one and the error
             // can come only from its not matching the open instance A.
             v.with<9>(Args(9).text("name", "B"));
             v.with<29>(Args(29));
             v.call<30>();
             v.call<10>();
             v.call<8>();
             v.with<15>(Args(15).text("name", "A"));
             return R(v.call<16>("B"));
         }, W(12, 2)},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        // A new writer for each case keeps the error of one from affecting the next.
        Writer v;
        v.graphic();
        EXPECT_EQ(f.calls(v), f.result);
    }
}

}  // namespace

namespace {

// Nests the library, an instance, filters, transforms, paints and foreign content in one document
// and has the complete output parsed again. Results before the last call are not checked, so a
// refused element would show up here just through the end result or the parse.
TEST(FXGElements, ACompleteDocumentIsWellFormed) {
    Writer w(1);
    w.graphic();
    w.with<7>(Args(7));
    w.with<9>(Args(9).text("name", "Star"));
    w.with<29>(Args(29));
    // The path data is given as ready text here, so words 68 and 69 are not needed between start
    // and end.
    w.with<13>(Args(13).text("data", "M0 0L5 5Z"));
    w.call<14>();
    w.call<30>();
    w.call<10>();
    w.call<8>();
    w.with<15>(Args(15).text("name", "Star").real("x", 3));
    w.call<16>("Star");
    w.with<29>(Args(29).text("id", "g"));
    w.call<5>(3, nullptr);
    w.with<49>(Args(49).real("blurX", 2).num("quality", 1));
    w.call<6>(3);
    // Opening and closing must mirror each other: property 8, Transform, property 5, Matrix, then
    // 5, Transform and 8 closed in that order.
    w.call<5>(8, nullptr);
    w.with<45>(Args(45));
    w.call<5>(5, nullptr);
    w.with<44>(Args(44).real("a", 2).real("d", 2));
    w.call<6>(5);
    w.call<46>();
    w.call<6>(8);
    w.with<17>(Args(17).real("width", 4).real("height", 4));
    w.call<5>(2, nullptr);
    w.with<34>(Args(34));
    w.with<43>(Args(43).real("ratio", 0));
    w.with<43>(Args(43).real("ratio", 1).colour("color", 255, 255, 255));
    w.call<35>();
    w.call<6>(2);
    w.call<5>(7, nullptr);
    w.with<38>(Args(38).real("weight", 2).num("scaleMode", 1).real("miterLimit", 3).real("alpha", 1));
    w.call<6>(7);
    w.call<18>();
    w.call<30>();
    w.with<59>(Args(59));
    w.call<57>("urn:x", "x", "note", nullptr);
    // The angle brackets must be escaped on output, or the parse below would take <as> for a start
    // tag without an end.
    w.call<25>("kept <as> text");
    w.call<58>("urn:x", "x", "note");
    w.call<60>();
    EXPECT_EQ(R(w.endGraphic()), kOk);
    std::string why;
    // The parse needs the finished document, which is why it comes after endGraphic; on failure
    // the reason and the full text are printed.
    EXPECT_TRUE(testw::Reparses(w.sink.data, &why)) << why << "\n" << w.sink.data;
    EXPECT_NE(w.body().find("<Star x=\"3\"/>"), std::string::npos) << w.body();
}

}  // namespace
