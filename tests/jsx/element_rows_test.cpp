// Elements of suite 14 written from their descriptors' JSX rows: each case fills a start
// word's flat arguments, writes the element (start, then its end unless whole) with
// default suppression on or off, and expects the exact bytes and the record.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/records/records.h"
#include "tests/jsx/jsx_kit.h"

namespace {

using namespace zent;
using testj::FlatArgs;
using testj::JSX;
using testw::R;
using testw::W;

using testj::RunElementCases;
using testj::Then;

// Checks how flat arguments turn into the attributes of single elements. Every row gives a label,
// a function that fills the arguments, whether defaults are written too, the exact text and the
// expected result. Tests whose elements have non-zero defaults put these in a base function, and
// Then runs a row's changes after it, so a row states only what differs. Numbers left unset read
// as 0 and reals left unset as NaN, which is why bases set reals even where the default is 0. A
// second template argument of 0 marks an element that has no end word.
TEST(JSXElementRows, Timeline) {
    auto named = [](FlatArgs& a) { a.text("name", "main"); };
    // The name is the one required attribute here: missing and empty are refused alike, with
    // nothing written. Other texts have no default to write, so guides stays out when empty and
    // also when defaults are switched on, where only the two numbers appear.
    RunElementCases<kJSXWord_StartDOMTimeline, kJSXWord_EndDOMTimeline>({
        {"defaults left out", named, false, "<DOMTimeline name=\"main\"/>", testw::kOk},
        {"defaults written", named, true, "<DOMTimeline name=\"main\" currentFrame=\"0\" duration=\"0\"/>",
         testw::kOk},
        {"every attribute, duration last",
         [](FlatArgs& a) {
             // Both special characters are escaped in attribute values: "a&b" becomes "a&amp;b"
             // and "g<" becomes "g&lt;".
             a.text("name", "a&b").number("currentFrame", 5).text("guides", "g<").text("hrefDataBindingsFile", "h");
             a.number("duration", 120);
         },
         false,
         "<DOMTimeline name=\"a&amp;b\" currentFrame=\"5\" guides=\"g&lt;\" hrefDataBindingsFile=\"h\""
         " duration=\"120\"/>",
         testw::kOk},
        {"empty texts left out", [](FlatArgs& a) { a.text("name", "m").text("guides", "").number("duration", 1); },
         false, "<DOMTimeline name=\"m\" duration=\"1\"/>", testw::kOk},
        {"no name", [](FlatArgs&) {}, false, "", W(2, 3)},
        {"empty name", [](FlatArgs& a) { a.text("name", ""); }, false, "", W(2, 3)},
    });
}

// A DOMDocument's arguments at the defaults of the document records, with kvdVersion 2.2.
void DocumentDefaults(FlatArgs& a) {
    // The element draws its attributes from two records, so both are needed to fill it. Taking the
    // values from the records keeps the base in step with their constructors; the version is
    // passed in because the expected text contains it.
    testw::FillFromRecord(a, CKVDocumentAttributes2("2.2"));
    testw::FillFromRecord(a, CKVAccessAttribGroup());
}

TEST(JSXElementRows, Document) {
    // The full text with defaults switched on. Texts without a value, such as platform, accName
    // and postProcessorGUID, are absent even here. The order is fixed by the element, so a new
    // attribute has to be inserted at its place in the sequence and not added at the end.
    const std::string all =
        "<DOMDocument backgroundColor=\"#FFFFFF\" backgroundAlpha=\"1\" gridColor=\"#949494\" guidesColor=\"#58FFFF\""
        " width=\"550\" height=\"400\" frameRate=\"24\" currentTimeline=\"0\" kvdVersion=\"2.2\""
        " majorVersion=\"0\" minorVersion=\"0\" buildNumber=\"0\" gridSpacingX=\"10\""
        " gridSpacingY=\"10\" gridSnapAccuracy=\"Normal\" gridSnapTo=\"false\" guidesLocked=\"false\""
        " guidesSnapAccuracy=\"Normal\" guidesSnapTo=\"true\" guidesVisible=\"true\" gridVisible=\"false\""
        " rulerVisible=\"false\" pixelSnap=\"false\" bitmapSnap=\"true\" snapAlign=\"true\""
        " snapAlignBorder=\"false\" snapAlignHorizontalCenter=\"false\" snapAlignVerticalCenter=\"false\""
        " snapAlignBorderSpacing=\"0\" snapAlignHorizontalSpacing=\"0\" snapAlignVerticalSpacing=\"0\""
        " objectsSnapTo=\"true\" nextSymbolIdentifier=\"1\" nextMediaIdentifier=\"1\""
        " nextTextFieldIdentifier=\"1\" breakPointCount=\"0\" timelineHeight=\"-1\""
        " timelineLabelWidth=\"-1\" hasPostProcessor=\"false\" adjustViewAngle3D=\"true\""
        " viewAngle3D=\"55\" vanishingPoint3DX=\"275\" vanishingPoint3DY=\"200\" previewFrame=\"0\""
        " exportComponentSchemasToSwf=\"false\" rulerUnitType=\"pixels\" previewMode=\"anti alias text\""
        " tabOrderMode=\"off\" hasLanguagePanelData=\"false\" languageAvailableIndex=\"-1\""
        " languageAutoDetect=\"true\" languageStringReplaceMethod=\"auto\" useCarbonLineSpacing=\"false\""
        " nextSceneIdentifier=\"1\" nextItemIdentifier=\"1\" viewOptionsAnimationControlVisible=\"true\""
        " viewOptionsButtonsActive=\"false\" viewOptionsPasteBoardView=\"true\""
        " viewOptionsLivePreview=\"true\" playOptionsPlayLoop=\"true\" playOptionsPlayPages=\"true\""
        " playOptionsPlayFrameActions=\"true\" playOptionsPlaySounds=\"true\" tabRulerVisible=\"true\""
        " autoSaveEnabled=\"false\" autoSaveIntervalMinutes=\"10\" autoSaveHasPrompted=\"false\""
        " scaleContentWithStage=\"false\" tabIndex=\"0\" silent=\"false\" forceSimple=\"false\""
        " autoLabeling=\"true\" hasAccessibleData=\"false\"/>";
    // The six attributes that are written even at their defaults. The tag is left open so that
    // rows can append what they change, which works only for attributes that come after
    // kvdVersion. A changed gridColor, guidesColor or currentTimeline belongs further forward and
    // would need its text spelled out.
    const std::string stage =
        "<DOMDocument backgroundColor=\"#FFFFFF\" backgroundAlpha=\"1\" width=\"550\" height=\"400\""
        " frameRate=\"24\" kvdVersion=\"2.2\"";
    // Runs the row's changes after the defaults, so the later value of a field wins.
    auto with = [](std::function<void(FlatArgs&)> more) { return Then(DocumentDefaults, more); };
    // Out-of-range input is handled in three ways. Reals are clamped with a warning: 0.001 becomes
    // 0.01 and 10000 becomes 8192. Colour channels keep their low byte without one: 300 is 256 +
    // 44, hence 2C. Codes are dropped when they equal the size of the name table and refused
    // beyond it. The width row also shows that the default of vanishingPoint3DX stays 275 when the
    // width changes, as the attribute is still left out.
    RunElementCases<kJSXWord_StartDOMDocument, kJSXWord_EndDOMDocument>({
        {"the stage is always written", DocumentDefaults, false, (stage + "/>"), testw::kOk},
        {"defaults written, in the element's order", DocumentDefaults, true, all, testw::kOk},
        {"frame rate and width clamped",
         with([](FlatArgs& a) { a.real("frameRate", 0.001).real("width", 10000); }), false,
         "<DOMDocument backgroundColor=\"#FFFFFF\" backgroundAlpha=\"1\" width=\"8192\" height=\"400\""
         " frameRate=\"0.01\" kvdVersion=\"2.2\"/>",
         W(3, 1)},
        {"colour channels by their low byte", with([](FlatArgs& a) { a.colour("backgroundColor", 255, 0, 300); }),
         false,
         "<DOMDocument backgroundColor=\"#FF002C\" backgroundAlpha=\"1\" width=\"550\" height=\"400\""
         " frameRate=\"24\" kvdVersion=\"2.2\"/>",
         testw::kOk},
        {"a flag counts only when 1", with([](FlatArgs& a) { a.number("gridSnapTo", 2).number("pixelSnap", 1); }),
         false, (stage + " pixelSnap=\"true\"/>"), testw::kOk},
        {"the code past the names leaves the attribute out",
         with([](FlatArgs& a) { a.number("gridSnapAccuracy", 4).number("previewMode", 0); }), false,
         (stage + " previewMode=\"outlines\"/>"), testw::kOk},
        {"a code beyond it is refused", with([](FlatArgs& a) { a.number("tabOrderMode", 4); }), false, "",
         W(9, 3)},
        {"postProcessorGUID must be a GUID", with([](FlatArgs& a) { a.text("postProcessorGUID", "x"); }), false, "",
         W(9, 3)},
        {"a GUID is written",
         with([](FlatArgs& a) { a.text("postProcessorGUID", "0123abcd-0000-0000-0000-00000000ABCD"); }), false,
         (stage + " postProcessorGUID=\"0123abcd-0000-0000-0000-00000000ABCD\"/>"), testw::kOk},
        {"the settings after the table, then the accessibility group",
         with([](FlatArgs& a) {
             // The calls run in a different order from the expected text: platform is set last but
             // written first, and accName is set first but comes after both settings. The order of
             // filling has no influence on the output.
             a.text("accName", "a&b").number("tabRulerVisible", 0).number("scaleContentWithStage", 1);
             a.number("tabIndex", 3).text("platform", "p");
         }),
         false,
         (stage + " platform=\"p\" tabRulerVisible=\"false\" scaleContentWithStage=\"true\" accName=\"a&amp;b\""
                  " tabIndex=\"3\"/>"),
         testw::kOk},
    });
}

// Flags of a layer are true for any non-zero byte, whereas the document's gridSnapTo needs exactly
// 1. Do not carry a flag's expected value from one element to another.
TEST(JSXElementRows, Layer) {
    auto defaults = [](FlatArgs& a) {
        // 79, 255, 79 is the #4FFF4F of the expected text. Fields whose default is 0, false or the
        // first name are not set here.
        a.colour("color", 79, 255, 79).number("parentLayerIndex", -1).number("autoNamed", 1).number("visible", 1);
        a.number("open", 1).number("alphaPercent", 50).real("heightMultiplier", 1).real("heightLiteral", -1);
    };
    auto with = [defaults](std::function<void(FlatArgs&)> more) { return Then(defaults, more); };
    // A flag is compared with its default after it has become true or false, not as a number:
    // visible 2 and open 255 both equal a default of true and vanish. For layerType, 4 is the code
    // just past the names and is dropped quietly, but a negative code is refused like one that is
    // too large.
    RunElementCases<kJSXWord_StartDOMLayer, kJSXWord_EndDOMLayer>({
        {"defaults left out", defaults, false, "<DOMLayer/>", testw::kOk},
        {"defaults written", defaults, true,
         "<DOMLayer color=\"#4FFF4F\" parentLayerIndex=\"-1\" locked=\"false\" outline=\"false\""
         " current=\"false\" isSelected=\"false\" useOutlineView=\"false\" autoNamed=\"true\" visible=\"true\""
         " open=\"true\" transparent=\"false\" alphaPercent=\"50\" layerType=\"normal\" animationType=\"none\""
         " heightMultiplier=\"1\" heightLiteral=\"-1\"/>",
         testw::kOk},
        {"flags true for any non-zero byte, in the element's order",
         with([](FlatArgs& a) {
             // locked 2 is written as "true" and animationType 2 as "IK pose". The name is set in
             // the middle but leads the expected text.
             a.number("locked", 2).number("visible", 0).text("name", "L").colour("color", 0, 0, 255);
             a.number("animationType", 2).text("poseLocations", "p");
         }),
         false,
         "<DOMLayer name=\"L\" color=\"#0000FF\" locked=\"true\" visible=\"false\" animationType=\"IK pose\""
         " poseLocations=\"p\"/>",
         testw::kOk},
        {"the layer type past its names is left out", with([](FlatArgs& a) { a.number("layerType", 4); }), false,
         "<DOMLayer/>", testw::kOk},
        {"a non-zero byte equals a true default", with([](FlatArgs& a) { a.number("visible", 2).number("open", 255); }),
         false, "<DOMLayer/>", testw::kOk},
        {"a negative code is refused", with([](FlatArgs& a) { a.number("animationType", -1); }), false, "",
         W(9, 3)},
    });
}

// The index has no suppressed default: it is written as "0" even when nothing sets it.
TEST(JSXElementRows, Frame) {
    auto defaults = [](FlatArgs& a) {
        // For motionTweenRotate the default is code 1, named "auto", not code 0, so leaving it
        // unset would not give the default.
        a.number("duration", 1).number("motionTweenRotate", 1).real("motionTweenRotateTimes", 0);
        a.number("motionTweenScale", 1).number("useSingleEaseCurve", 1).number("keyMode", 1536);
        // 1073741823 is 2 to the power of 30, minus 1, and the base must match it exactly for
        // outPoint44 to be left out.
        a.real("acceleration", 0).number("soundLoop", 1).number("outPoint44", 1073741823);
        a.number("soundZoomLevel", -1);
    };
    auto with = [defaults](std::function<void(FlatArgs&)> more) { return Then(defaults, more); };
    // A clamped value is written with a warning: acceleration -300 becomes -100. motionTweenScale
    // 7 counts as true, which is its default, and so leaves no attribute.
    RunElementCases<kJSXWord_StartDOMFrame, kJSXWord_EndDOMFrame>({
        {"the index is always written", defaults, false, "<DOMFrame index=\"0\"/>", testw::kOk},
        {"defaults written", defaults, true,
         "<DOMFrame index=\"0\" duration=\"1\" labelType=\"none\" tweenType=\"none\" motionTweenRotate=\"auto\""
         " motionTweenRotateTimes=\"0\" shapeTweenBlend=\"distributive\" motionTweenScale=\"true\""
         " useSingleEaseCurve=\"true\" motionTweenOrientToPath=\"false\" motionTweenColorAlongPath=\"false\""
         " motionTweenScaleAlongPath=\"false\" motionTweenSync=\"false\" motionTweenSnap=\"false\""
         " hasCustomEase=\"false\" bookmark=\"false\" isMotionObject=\"false\" visibleAnimationKeyframes=\"0\""
         " keyMode=\"1536\" acceleration=\"0\" soundEffect=\"none\" soundSync=\"event\" soundLoopMode=\"repeat\""
         " soundLoop=\"1\" inPoint44=\"0\" outPoint44=\"1073741823\" soundZoomLevel=\"-1\" isIKPose=\"false\"/>",
         testw::kOk},
        {"values in the element's order, flags true for any non-zero value",
         with([](FlatArgs& a) {
             // Non-zero includes negative numbers, so bookmark -1 is true just as isMotionObject 2
             // is. The codes become names on the way out: soundSync 3 is "stream", tweenType 4 is
             // "IK pose" and motionTweenRotate 3 is "counter-clockwise".
             a.number("index", 4).number("isMotionObject", 2).text("soundName", "s").number("soundSync", 3);
             a.number("tweenType", 4).text("name", "n").number("motionTweenRotate", 3).number("bookmark", -1);
         }),
         false,
         "<DOMFrame index=\"4\" name=\"n\" tweenType=\"IK pose\" motionTweenRotate=\"counter-clockwise\""
         " bookmark=\"true\" isMotionObject=\"true\" soundName=\"s\" soundSync=\"stream\"/>",
         testw::kOk},
        {"a non-zero value equals a true default", with([](FlatArgs& a) { a.number("motionTweenScale", 7); }), false,
         "<DOMFrame index=\"0\"/>", testw::kOk},
        {"acceleration clamped", with([](FlatArgs& a) { a.real("acceleration", -300); }), false,
         "<DOMFrame index=\"0\" acceleration=\"-100\"/>", W(3, 1)},
    });
}

// A GUID for the drawn elements' referenceID.
constexpr const char* kGuid = "01234567-89ab-cdef-0123-456789ABCDEF";

TEST(JSXElementRows, ShapeAndGroup) {
    // No base is needed, since all of a shape's numeric defaults are 0 or false and match unset
    // arguments. name and referenceID have no default and stay out even when defaults are written.
    RunElementCases<kJSXWord_StartDOMShape, kJSXWord_EndDOMShape>({
        {"defaults left out", [](FlatArgs&) {}, false, "<DOMShape/>", testw::kOk},
        {"defaults written", [](FlatArgs&) {}, true,
         "<DOMShape locked=\"false\" selected=\"false\" isInBackground=\"false\" cacheAsBitmap=\"false\""
         " privateDataID=\"0\" isDrawingObject=\"false\" isFloating=\"false\"/>",
         testw::kOk},
        {"flags count only when 1",
         [](FlatArgs& a) {
             // These flags need exactly 1. isFloating 2 and selected 3 therefore count as false,
             // which is the default, and disappear from the text, while the two set to 1 are
             // written.
             a.number("isDrawingObject", 1).number("isFloating", 2).number("locked", 1).number("selected", 3);
             a.text("referenceID", kGuid).text("name", "s").number("privateDataID", 7);
         },
         false,
         "<DOMShape name=\"s\" referenceID=\"01234567-89ab-cdef-0123-456789ABCDEF\" locked=\"true\""
         " privateDataID=\"7\" isDrawingObject=\"true\"/>",
         testw::kOk},
        {"a referenceID that is no GUID", [](FlatArgs& a) { a.text("referenceID", "0123"); }, false, "", W(9, 3)},
    });
    // A group uses the same common attributes as a shape, including the GUID check on referenceID,
    // which refuses the element before any text is written.
    RunElementCases<kJSXWord_StartDOMGroup, kJSXWord_EndDOMGroup>({
        {"defaults left out", [](FlatArgs&) {}, false, "<DOMGroup/>", testw::kOk},
        {"the common group", [](FlatArgs& a) { a.text("name", "g").number("cacheAsBitmap", 1); }, false,
         "<DOMGroup name=\"g\" cacheAsBitmap=\"true\"/>", testw::kOk},
        {"a referenceID that is no GUID", [](FlatArgs& a) { a.text("referenceID", "g"); }, false, "", W(9, 3)},
    });
}

TEST(JSXElementRows, OvalAndRectangle) {
    // Position and size are written even when 0, so every accepted oval and rectangle row expects
    // all four.
    auto box = [](FlatArgs& a) { a.real("objectWidth", 10).real("objectHeight", 20).real("x", 0).real("y", 0); };
    // closePath and endAngle are the oval's non-zero defaults, true and 360. The two zero reals
    // are set as well, because an unset real is NaN and not 0.
    auto oval = Then(box, [](FlatArgs& a) {
        a.number("closePath", 1).real("startAngle", 0).real("endAngle", 360).real("innerRadius", 0);
    });
    auto withOval = [oval](std::function<void(FlatArgs&)> more) { return Then(oval, more); };
    // Starts with a space so that it can follow the element's name directly. The rows wrap the
    // name in std::string because two character pointers cannot be joined with +.
    const char* kBox = " objectWidth=\"10\" objectHeight=\"20\" x=\"0\" y=\"0\"";
    // The default is compared with the value as given, before clamping. endAngle 400 is cut to
    // 360, which is the default, and is still written because 400 was not. closePath 2 is simply
    // true and stays out. A missing width and an infinite height are refused outright, not
    // clamped, since the box is required.
    RunElementCases<kJSXWord_StartDOMOvalObject, kJSXWord_EndDOMOvalObject>({
        {"the box is always written", oval, false, (std::string("<DOMOvalObject") + kBox + "/>"),
         testw::kOk},
        {"defaults written", oval, true,
         (std::string("<DOMOvalObject") + kBox +
          " locked=\"false\" selected=\"false\" isInBackground=\"false\" cacheAsBitmap=\"false\""
          " privateDataID=\"0\" closePath=\"true\" startAngle=\"0\" innerRadius=\"0\" endAngle=\"360\"/>"),
         testw::kOk},
        {"the end angle clamped, closePath true for any non-zero value",
         withOval([](FlatArgs& a) { a.real("endAngle", 400).number("closePath", 2).real("innerRadius", 50); }),
         false, (std::string("<DOMOvalObject") + kBox + " innerRadius=\"50\" endAngle=\"360\"/>"), W(3, 1)},
        {"an open oval", withOval([](FlatArgs& a) { a.number("closePath", 0).real("startAngle", 400); }), false,
         (std::string("<DOMOvalObject") + kBox + " closePath=\"false\" startAngle=\"360\"/>"), W(3, 1)},
        {"no width", withOval([](FlatArgs& a) { a.nullPointer("objectWidth"); }), false, "", W(2, 3)},
        {"an infinite height", withOval([](FlatArgs& a) { a.real("objectHeight", HUGE_VAL); }), false, "",
         W(2, 3)},
        {"a referenceID that is no GUID", withOval([](FlatArgs& a) { a.text("referenceID", "r"); }), false, "",
         W(9, 3)},
    });
    auto rectangle = Then(box, [](FlatArgs& a) {
        for (const char* r : {"topLeftRadius", "topRightRadius", "bottomLeftRadius", "bottomRightRadius"}) a.real(r, 0);
    });
    // lockFlag is true for any non-zero value, here 3, although it sits beside common flags such
    // as locked that need exactly 1. The last row builds on the box alone, as the missing height
    // decides the result without the radii.
    RunElementCases<kJSXWord_StartDOMRectangleObject, kJSXWord_EndDOMRectangleObject>({
        {"the box is always written", rectangle, false,
         (std::string("<DOMRectangleObject") + kBox + "/>"), testw::kOk},
        {"radii and the lock flag in the element's order",
         Then(rectangle,
              [](FlatArgs& a) {
                  // Filled back to front on purpose of the check: the expected text has name,
                  // lockFlag, topLeftRadius and then bottomRightRadius, and skips the two radii
                  // still at 0.
                  a.real("bottomRightRadius", 4).number("lockFlag", 3).real("topLeftRadius", 1).text("name", "r");
              }),
         false,
         (std::string("<DOMRectangleObject") + kBox +
          " name=\"r\" lockFlag=\"true\" topLeftRadius=\"1\" bottomRightRadius=\"4\"/>"),
         testw::kOk},
        {"no height", Then(box, [](FlatArgs& a) { a.nullPointer("objectHeight"); }), false, "", W(2, 3)},
    });
}

TEST(JSXElementRows, PointPathEdgeAndStyles) {
    // Coordinates carry one decimal and no exponent, so 1e3 is "1000.0". -0.25 lies exactly
    // between two results and is expected as "-0.2", not "-0.3". The pair stands or falls
    // together: setting only x leaves y as NaN and neither is written, without a warning. An
    // infinite y has the same effect but warns, and a null one refuses the element.
    RunElementCases<kJSXWord_StartPoint, 0>({
        {"one decimal each", [](FlatArgs& a) { a.real("x", -0.25).real("y", 1e3); }, false,
         "<Point x=\"-0.2\" y=\"1000.0\"/>", testw::kOk},
        {"no default", [](FlatArgs& a) { a.real("x", 0).real("y", 0); }, false, "<Point x=\"0.0\" y=\"0.0\"/>",
         testw::kOk},
        {"a NaN coordinate writes none", [](FlatArgs& a) { a.real("x", 1); }, false, "<Point/>", testw::kOk},
        {"an infinite one warns", [](FlatArgs& a) { a.real("x", 1).real("y", -HUGE_VAL); }, false, "<Point/>",
         W(3, 1)},
        {"a null one", [](FlatArgs& a) { a.real("x", 1).nullPointer("y"); }, false, "", W(11, 2)},
    });
    // The data comes after the other attributes because it is held back until the tag closes. Two
    // windings have names, 0 "evenOdd" and 1 "nonZero", so code 2 is the one that is dropped and 3
    // the first that is refused.
    RunElementCases<kJSXWord_StartPath, kJSXWord_EndPath>({
        {"name first, the given data when the tag closes",
         [](FlatArgs& a) { a.text("data", "M 0 \"1\"").number("winding", 1).text("name", "p"); }, false,
         "<Path name=\"p\" winding=\"nonZero\" data=\"M 0 &quot;1&quot;\"/>", testw::kOk},
        {"defaults written", [](FlatArgs&) {}, true, "<Path winding=\"evenOdd\"/>", testw::kOk},
        {"the winding past its names is left out", [](FlatArgs& a) { a.number("winding", 2); }, false, "<Path/>",
         testw::kOk},
        {"beyond it refused", [](FlatArgs& a) { a.number("winding", 3); }, false, "", W(9, 3)},
    });
    // Both strings are accepted or rejected together: edges that fail to parse also discard
    // cubics, although "!0 0" is accepted in the first row. That is a warning only, so the element
    // and its strokeStyle are still written.
    RunElementCases<kJSXWord_StartEdge, kJSXWord_EndEdge>({
        {"styles, then the given strings at the end",
         [](FlatArgs& a) { a.number("fillStyle1", 2).text("edges", "!0 0|10 10").text("cubics", "!0 0"); }, false,
         "<Edge fillStyle1=\"2\" edges=\"!0 0|10 10\" cubics=\"!0 0\"/>", testw::kOk},
        {"defaults written", [](FlatArgs&) {}, true, "<Edge fillStyle0=\"0\" fillStyle1=\"0\" strokeStyle=\"0\"/>",
         testw::kOk},
        {"edges that do not parse: neither string taken",
         [](FlatArgs& a) { a.text("edges", "|1 1").text("cubics", "!0 0").number("strokeStyle", 1); }, false,
         "<Edge strokeStyle=\"1\"/>", W(7, 1)},
    });
    // The element is called Paint in the text, not FillStyle, and has no type attribute. Its index
    // is written even when 0.
    RunElementCases<kJSXWord_StartFillStyle, kJSXWord_EndFillStyle>({
        {"the index always, no type", [](FlatArgs&) {}, false, "<Paint index=\"0\"/>", testw::kOk},
        {"index 1", [](FlatArgs& a) { a.number("index", 1); }, false, "<Paint index=\"1\"/>", testw::kOk},
    });
    // The same tag name as a fill style's, told apart by its type, which is written even when
    // defaults are left out. alpha 1.5 becomes 1 and is written although 1 is the default, as with
    // the oval's end angle: suppression looks at the value given.
    RunElementCases<kJSXWord_StartSolidColor, 0>({
        {"a typed Paint, whole", [](FlatArgs& a) { a.real("alpha", 1); }, false, "<Paint type=\"SolidColor\"/>",
         testw::kOk},
        {"defaults written", [](FlatArgs& a) { a.real("alpha", 1); }, true,
         "<Paint type=\"SolidColor\" color=\"#000000\" alpha=\"1\"/>", testw::kOk},
        {"alpha clamped", [](FlatArgs& a) { a.colour("color", 1, 2, 255).real("alpha", 1.5); }, false,
         "<Paint type=\"SolidColor\" color=\"#0102FF\" alpha=\"1\"/>", W(3, 1)},
    });
    // Written as Stroke, with the index given and no type, in parallel to the fill style above.
    RunElementCases<kJSXWord_StartStrokeStyle, kJSXWord_EndStrokeStyle>({
        {"the index always, no type", [](FlatArgs& a) { a.number("index", 2); }, false, "<Stroke index=\"2\"/>",
         testw::kOk},
    });
}

}  // namespace

TEST(JSXElementRows, ColourTransformMatrixTransformAndMorphHint) {
    // Reals that a row does not set are NaN and are skipped without a warning, so a row can list
    // just the fields it needs. Multipliers default to 1 and offsets to 0. Two values are clamped
    // in the last row, brightness 2 to 1 and greenOffset -300 to -255, and they share a single
    // warning.
    RunElementCases<kJSXWord_StartColor, 0>({
        {"whole, in row order",
         [](FlatArgs& a) {
             a.real("brightness", 0.5).real("tintMultiplier", 0.25).colour("tintColor", 255, 0, 0)
                 .real("blueMultiplier", 0.5).real("greenMultiplier", 0.75).real("alphaOffset", -10);
         },
         false, "<Color brightness=\"0.5\" tintMultiplier=\"0.25\" tintColor=\"#FF0000\" blueMultiplier=\"0.5\" greenMultiplier=\"0.75\" alphaOffset=\"-10\"/>",
         testw::kOk},
        {"defaults left out", [](FlatArgs& a) { a.real("alphaMultiplier", 1).real("redOffset", 0); }, false, "<Color/>",
         testw::kOk},
        {"clamped with a warning", [](FlatArgs& a) { a.real("brightness", 2).real("greenOffset", -300); }, false,
         "<Color brightness=\"1\" greenOffset=\"-255\"/>", W(3, 1)},
    });
    // The defaults tested are those of the identity matrix, 1 for a and d and 0 for b, so an
    // unchanged matrix leaves an empty tag.
    RunElementCases<kJSXWord_StartMatrix, 0>({
        {"defaults left out", [](FlatArgs& a) { a.real("a", 1).real("b", 0).real("d", 1); }, false, "<Matrix/>",
         testw::kOk},
        {"values", [](FlatArgs& a) { a.real("a", 2).real("tx", 5.5); }, false, "<Matrix a=\"2\" tx=\"5.5\"/>",
         testw::kOk},
    });
    // The scales default to 1 and the other fields to 0. The second row fills skewY first, yet the
    // text begins with x, so the descriptor's rows set the order.
    RunElementCases<kJSXWord_StartTransform, 0>({
        {"defaults left out",
         [](FlatArgs& a) { a.real("x", 0).real("scaleX", 1).real("scaleY", 1).real("rotation", 0); }, false,
         "<Transform/>", testw::kOk},
        {"values in row order", [](FlatArgs& a) { a.real("skewY", 3).real("x", 10).real("rotation", 45); }, false,
         "<Transform x=\"10\" rotation=\"45\" skewY=\"3\"/>", testw::kOk},
        {"defaults written",
         [](FlatArgs& a) {
             // All seven are given, because writing defaults does not stand in for an unset real,
             // which is NaN.
             a.real("x", 0).real("y", 0).real("scaleX", 1).real("scaleY", 1).real("rotation", 0).real("skewX", 0)
                 .real("skewY", 0);
         },
         true, "<Transform x=\"0\" y=\"0\" scaleX=\"1\" scaleY=\"1\" rotation=\"0\" skewX=\"0\" skewY=\"0\"/>",
         testw::kOk},
    });
    // Each point is two integers written as one attribute: 2560 / 256 is 10 and 512 / 256 is 2,
    // giving "10, 2". A point left at 0, 0 is omitted whole, but a zero beside a non-zero partner
    // is written. 40000000 / 256 would be 156250, which is cut to 115200 with a warning. The key's
    // default is -1, so a row that wants it left out has to set it.
    RunElementCases<kJSXWord_StartMorphHint, 0>({
        {"points in 1/256 units, the key's default left out",
         [](FlatArgs& a) { a.number("startPoint.x", 2560).number("startPoint.y", 512).number("key", -1); }, false,
         "<MorphHint startPoint=\"10, 2\"/>", testw::kOk},
        {"a point clamped with a warning",
         [](FlatArgs& a) { a.number("endPoint.x", 40000000).number("key", 2); }, false,
         "<MorphHint endPoint=\"115200, 0\" key=\"2\"/>", W(3, 1)},
    });
}

