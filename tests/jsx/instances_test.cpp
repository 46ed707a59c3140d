// Instances of the JSX output: symbol, component, compiled-clip, bitmap and video instances.
#include <gtest/gtest.h>

#include "tests/jsx/element_cases.h"

namespace {

using namespace zent;
using testj::FlatArgs;
using testj::JSX;
using testj::RunStartCases;
using testw::kOk;
using testw::R;
using testw::W;

// Checks the start words of five kinds of instance against the exact text and result they give.
// Each table run by RunStartCases comes with a function that fills in the base arguments, and a
// row may then change some of them, so its output shows what those changes cause. PlacedSymbol is
// the base for both symbol and component instances. Two tests drive the writer directly, one for a
// failure that holds it and one for nesting and matching ends. The last repeats two elements with
// default suppression off.
constexpr const char* kGuid = "0123abcd-0123-4567-89AB-cdef01234567";
// The length and the hyphens are right, so only a check of the characters can refuse it; the row
// with 0123abcd covers the length.
constexpr const char* kNotAGuid = "0123456g-0123-4567-89ab-cdef01234567";  // 36 characters, a "g"
constexpr int32_t kNormal = 11;  // the blend-mode code of "normal"
constexpr int32_t kMultiply = 10;

// A symbol or component instance at its defaults.
void PlacedSymbol(FlatArgs& a) {
    // Sets the arguments whose default is not zero or empty. Left at 0, bits32, isVisible and
    // autoLabeling would each be written as false, and the plain instance would no longer be just
    // its libraryItemName. Symbol type 2 is the movie clip, as the last test shows.
    a.text("libraryItemName", "L").number("symbolType", 2).number("blendMode", kNormal);
    a.number("bits32", 1).number("isVisible", 1).number("autoLabeling", 1);
}

TEST(JSXInstances, SymbolInstance) {
    // Static, so that the rows' lambdas can use the arrays without capturing them.
    static const double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // A single NaN in the last place is enough to drop the whole matrix3D attribute, and the call
    // still succeeds.
    static const double kWithNaN[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, std::nan("")};
    // In the tables here, a result whose second number is 1 comes with the element still written,
    // and one with 3 comes with no output at all. So rotationX 400 is cut to 360 and written with
    // W(3, 1), while loop 5 and symbol type 5 give W(9, 3) and an empty string. Loop 4 and symbol
    // type 4 are accepted but write nothing of their own. An empty referenceID counts as absent
    // and is not checked as a GUID.
    RunStartCases<kJSXWord_StartDOMSymbolInstance>(
        PlacedSymbol,
        {
            {"defaults", nullptr, kOk, "<DOMSymbolInstance libraryItemName=\"L\"/>"},
            {"no library item", [](FlatArgs& a) { a.nullPointer("libraryItemName"); }, W(2, 3), ""},
            {"empty library item", [](FlatArgs& a) { a.text("libraryItemName", ""); }, W(2, 3), ""},
            {"referenceID with a g", [](FlatArgs& a) { a.text("referenceID", kNotAGuid); }, W(9, 3), ""},
            {"referenceID too short", [](FlatArgs& a) { a.text("referenceID", "0123abcd"); }, W(9, 3), ""},
            {"empty referenceID", [](FlatArgs& a) { a.text("referenceID", ""); }, kOk,
             "<DOMSymbolInstance libraryItemName=\"L\"/>"},
            {"referenceID after the name", [](FlatArgs& a) { a.text("referenceID", kGuid).text("name", "n"); }, kOk,
             std::string("<DOMSymbolInstance libraryItemName=\"L\" name=\"n\" referenceID=\"") + kGuid + "\"/>"},
            {"keepOnStage and depth last",
             [](FlatArgs& a) { a.number("keepOnStage", 1).number("depth", 3).number("loop", 2).number("exportAsBitmap", 1); },
             kOk,
             "<DOMSymbolInstance libraryItemName=\"L\" loop=\"play once\" exportAsBitmap=\"true\" keepOnStage=\"true\""
             " depth=\"3\"/>"},
            {"keepOnStage counts only 1", [](FlatArgs& a) { a.number("keepOnStage", 2); }, kOk,
             "<DOMSymbolInstance libraryItemName=\"L\"/>"},
            {"rotationX 400", [](FlatArgs& a) { a.real("rotationX", 400); }, W(3, 1),
             "<DOMSymbolInstance libraryItemName=\"L\" rotationX=\"360\"/>"},
            {"centre below range", [](FlatArgs& a) { a.real("centerPoint3DZ", -200000).real("rotationZ", -12.5); },
             W(3, 1), "<DOMSymbolInstance libraryItemName=\"L\" rotationZ=\"-12.5\" centerPoint3DZ=\"-115200\"/>"},
            {"matrix3D", [](FlatArgs& a) { a.matrix("matrix3D", kIdentity); }, kOk,
             "<DOMSymbolInstance libraryItemName=\"L\" matrix3D=\"1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\"/>"},
            {"matrix3D with a NaN", [](FlatArgs& a) { a.matrix("matrix3D", kWithNaN); }, kOk,
             "<DOMSymbolInstance libraryItemName=\"L\"/>"},
            {"loop 0 and 4 write nothing", [](FlatArgs& a) { a.number("loop", 4); }, kOk,
             "<DOMSymbolInstance libraryItemName=\"L\"/>"},
            {"loop 5", [](FlatArgs& a) { a.number("loop", 5).number("firstFrame", 2); }, W(9, 3),
             ""},
            {"symbol type 4", [](FlatArgs& a) { a.number("symbolType", 4); }, kOk,
             "<DOMSymbolInstance libraryItemName=\"L\"/>"},
            {"symbol type 5", [](FlatArgs& a) { a.number("symbolType", 5).text("accName", "a"); }, W(9, 3),
             ""},
            // An unknown blend mode is left out alone, with a warning; the rest is written.
            {"unknown blend mode", [](FlatArgs& a) { a.number("blendMode", 99).number("firstFrame", 4); }, W(7, 1),
             "<DOMSymbolInstance libraryItemName=\"L\" firstFrame=\"4\"/>"},
            {"negative blend mode", [](FlatArgs& a) { a.number("blendMode", -1); }, W(7, 1),
             "<DOMSymbolInstance libraryItemName=\"L\"/>"},
            {"every attribute in order",
             [](FlatArgs& a) {
                 // The order of the setters does not matter: bits32 is set near the end here yet
                 // written before isVisible and depth, because the writer fixes the order. Values
                 // are chosen to differ from the defaults, as a default would be left out and its
                 // place not tested. referenceID, exportAsBitmap, keepOnStage and matrix3D have
                 // rows of their own above.
                 a.text("name", "n").number("locked", 1).number("selected", 1).number("isInBackground", 1);
                 a.number("cacheAsBitmap", 1).number("privateDataID", 5).text("accName", "a");
                 a.text("description", "d").text("shortcut", "s").number("tabIndex", 2).number("silent", 1);
                 // 0 is the value that shows for autoLabeling, which is true by default; the flags
                 // around it need 1.
                 a.number("forceSimple", 1).number("autoLabeling", 0).number("hasAccessibleData", 1);
                 // Type 1 is written as graphic, and kMultiply as multiply.
                 a.number("symbolType", 1).number("blendMode", kMultiply).number("firstFrame", 3);
                 a.number("trackAsMenu", 1).number("isExtensible", 1).text("animationSymbolMode", "m");
                 a.text("animationFrameOffset", "o").real("rotationY", 10).number("loop", 1);
                 a.number("bits32", 0).number("isVisible", 0).number("depth", 1);
             },
             kOk,
             "<DOMSymbolInstance libraryItemName=\"L\" name=\"n\" locked=\"true\" selected=\"true\""
             " isInBackground=\"true\" cacheAsBitmap=\"true\" privateDataID=\"5\" accName=\"a\" description=\"d\""
             " shortcut=\"s\" tabIndex=\"2\" silent=\"true\" forceSimple=\"true\" autoLabeling=\"false\""
             " hasAccessibleData=\"true\" symbolType=\"graphic\" blendMode=\"multiply\" firstFrame=\"3\""
             " trackAsMenu=\"true\" isExtensible=\"true\" animationSymbolMode=\"m\" animationFrameOffset=\"o\""
             " rotationY=\"10\" loop=\"loop\" bits32=\"false\" isVisible=\"false\" depth=\"1\"/>"},
            // Flags of the symbol instance count only 1.
            {"flags of 2", [](FlatArgs& a) { a.number("trackAsMenu", 2).number("locked", 2).number("bits32", 2); },
             kOk, "<DOMSymbolInstance libraryItemName=\"L\" bits32=\"false\"/>"},
        });
}

// Starts from the same base as the symbol instance, but the two elements differ in rules as well
// as order. trackAsMenu 2 is true here and false in a symbol instance, so code shared between them
// must keep the two flag tests apart.
TEST(JSXInstances, ComponentInstanceOrderAndFlags) {
    RunStartCases<kJSXWord_StartDOMComponentInstance>(
        PlacedSymbol,
        {
            {"defaults", nullptr, kOk, "<DOMComponentInstance libraryItemName=\"L\"/>"},
            // accessibility after blendMode; uniqueID after loop, before exportAsBitmap
            {"order",
             [](FlatArgs& a) {
                 // Symbol type 0 is written as button, so zero is a real value here and not a sign
                 // that the argument is missing. Loop 3 is written as single frame; the symbol
                 // rows cover 1 and 2.
                 a.number("symbolType", 0).number("blendMode", kMultiply).text("accName", "a").number("loop", 3);
                 a.number("uniqueID", 7).number("exportAsBitmap", 1).text("name", "n").number("firstFrame", 1);
             },
             kOk,
             "<DOMComponentInstance libraryItemName=\"L\" name=\"n\" symbolType=\"button\" blendMode=\"multiply\""
             " accName=\"a\" firstFrame=\"1\" loop=\"single frame\" uniqueID=\"7\" exportAsBitmap=\"true\"/>"},
            {"trackAsMenu and isExtensible count any non-zero",
             [](FlatArgs& a) { a.number("trackAsMenu", 2).number("isExtensible", -1); }, kOk,
             "<DOMComponentInstance libraryItemName=\"L\" trackAsMenu=\"true\" isExtensible=\"true\"/>"},
            {"referenceID with a g", [](FlatArgs& a) { a.text("referenceID", kNotAGuid); }, W(9, 3), ""},
            {"unknown blend mode", [](FlatArgs& a) { a.number("blendMode", 23).number("uniqueID", 2); }, W(7, 1),
             "<DOMComponentInstance libraryItemName=\"L\" uniqueID=\"2\"/>"},
            {"no library item", [](FlatArgs& a) { a.text("libraryItemName", ""); }, W(2, 3), ""},
        });
}

TEST(JSXInstances, CompiledClipBitmapAndVideoInstances) {
    // autoLabeling is true by default in this element too, so the base sets it to 1; the order row
    // sets it to 0 to make it appear.
    RunStartCases<kJSXWord_StartDOMCompiledClipInstance>(
        [](FlatArgs& a) { a.text("libraryItemName", "L").number("autoLabeling", 1); },
        {
            {"defaults", nullptr, kOk, "<DOMCompiledClipInstance libraryItemName=\"L\"/>"},
            // no blendMode and no isVisible in this element
            {"order",
             [](FlatArgs& a) {
                 // selected is set after tabIndex and uniqueID but must be written before both.
                 a.text("name", "n").number("locked", 1).number("tabIndex", 3).number("uniqueID", 5);
                 a.number("selected", 1).number("autoLabeling", 0);
             },
             kOk,
             "<DOMCompiledClipInstance libraryItemName=\"L\" name=\"n\" locked=\"true\" selected=\"true\""
             " tabIndex=\"3\" autoLabeling=\"false\" uniqueID=\"5\"/>"},
            {"referenceID with a g", [](FlatArgs& a) { a.text("referenceID", kNotAGuid); }, W(9, 3), ""},
            {"no library item", [](FlatArgs& a) { a.nullPointer("libraryItemName"); }, W(2, 3), ""},
        });
    // The base needs only the item, as the remaining arguments have zero or empty defaults. In the
    // group row isInBackground 2 is missing from the output, so this flag counts only 1.
    RunStartCases<kJSXWord_StartDOMBitmapInstance>(
        [](FlatArgs& a) { a.text("libraryItemName", "L"); },
        {
            {"defaults", nullptr, kOk, "<DOMBitmapInstance libraryItemName=\"L\"/>"},
            // the common group comes first here
            {"group before the item",
             [](FlatArgs& a) { a.text("name", "n").number("cacheAsBitmap", 1).number("isInBackground", 2); }, kOk,
             "<DOMBitmapInstance name=\"n\" cacheAsBitmap=\"true\" libraryItemName=\"L\"/>"},
            {"referenceID with a g", [](FlatArgs& a) { a.text("referenceID", kNotAGuid); }, W(9, 3), ""},
            {"no library item", [](FlatArgs& a) { a.text("libraryItemName", ""); }, W(2, 3), ""},
        });
    // hasMedia is true by default and counts any non-zero value, so 5 is left out as a default and
    // only 0 is written. In the clamping row, frameLeft 200000 is cut to 115200 while frameBottom
    // -3 is in range and stays, so negative edges are allowed.
    RunStartCases<kJSXWord_StartDOMVideoInstance>(
        [](FlatArgs& a) { a.text("libraryItemName", "L").number("hasMedia", 1); },
        {
            {"defaults", nullptr, kOk, "<DOMVideoInstance libraryItemName=\"L\"/>"},
            {"hasMedia 0", [](FlatArgs& a) { a.number("hasMedia", 0); }, kOk,
             "<DOMVideoInstance libraryItemName=\"L\" hasMedia=\"false\"/>"},
            {"hasMedia 5 is true", [](FlatArgs& a) { a.number("hasMedia", 5); }, kOk,
             "<DOMVideoInstance libraryItemName=\"L\"/>"},
            // its referenceID is not checked
            {"any referenceID", [](FlatArgs& a) { a.text("referenceID", "xyz"); }, kOk,
             "<DOMVideoInstance libraryItemName=\"L\" referenceID=\"xyz\"/>"},
            {"frame clamped", [](FlatArgs& a) { a.number("frameLeft", 200000).number("frameBottom", -3); }, W(3, 1),
             "<DOMVideoInstance libraryItemName=\"L\" frameLeft=\"115200\" frameBottom=\"-3\"/>"},
            {"no library item", [](FlatArgs& a) { a.nullPointer("libraryItemName"); }, W(2, 3), ""},
        });
}

// A failure inside the common group ends the group and is the result, which then holds the
// writer: nothing of the refused element is written.
TEST(JSXInstances, GroupFailureEndsTheGroupOnly) {
    JSX j;
    FlatArgs a(kJSXOps[kJSXWord_StartDOMCompiledClipInstance]);
    // 0xC3 opens a two-byte UTF-8 character, but the bracket after it cannot continue one, so the
    // name is refused. The item before it is valid, and so are the values after it; any of them
    // would show in the output if the element were written in part.
    a.text("libraryItemName", "L").number("autoLabeling", 1).text("name", "bad \xC3(").number("locked", 1);
    a.text("accName", "a").number("uniqueID", 4);
    const testw::Rec r = R(j.with<kJSXWord_StartDOMCompiledClipInstance>(a));
    EXPECT_EQ(r.category, 2u);
    // Only a lower bound is asked of the severity, while the category must match exactly.
    EXPECT_GE(r.severity, 2u);
    EXPECT_EQ(j.out(), "");
    // The end word returns the first failure again instead of a complaint of its own about an
    // element that was never opened.
    EXPECT_EQ(R(j.call<kJSXWord_EndDOMCompiledClipInstance>()), r);
}

// Instances inside a frame's elements, each ended by its own end word.
TEST(JSXInstances, NestedInAFrameAndEndedInOrder) {
    JSX j;
    FlatArgs symbol(kJSXOps[kJSXWord_StartDOMSymbolInstance]);
    PlacedSymbol(symbol);
    FlatArgs bitmap(kJSXOps[kJSXWord_StartDOMBitmapInstance]);
    bitmap.text("libraryItemName", "B");
    // Collection 10 is written as elements, and 15, used further down, as filters.
    ASSERT_EQ(j.call<kJSXWord_StartCollection>(10), nullptr);
    ASSERT_EQ(j.with<kJSXWord_StartDOMSymbolInstance>(symbol), nullptr);
    // A symbol instance is open, so the component's end word is refused although both are
    // instances.
    EXPECT_EQ(R(j.call<kJSXWord_EndDOMComponentInstance>()), W(12, 2));
    // The sequence starts again on a second writer, because a refusal like the one above can hold
    // the first. The same symbol arguments serve both calls.
    JSX k;
    ASSERT_EQ(k.call<kJSXWord_StartCollection>(10), nullptr);
    ASSERT_EQ(k.with<kJSXWord_StartDOMSymbolInstance>(symbol), nullptr);
    // An empty collection inside the instance forces its start tag to be closed and its end tag to
    // be written. The bitmap instance below has no content and is closed in its start tag.
    ASSERT_EQ(k.call<kJSXWord_StartCollection>(15), nullptr);
    ASSERT_EQ(k.call<kJSXWord_EndCollection>(15), nullptr);
    ASSERT_EQ(k.call<kJSXWord_EndDOMSymbolInstance>(), nullptr);
    ASSERT_EQ(k.with<kJSXWord_StartDOMBitmapInstance>(bitmap), nullptr);
    ASSERT_EQ(k.call<kJSXWord_EndDOMBitmapInstance>(), nullptr);
    ASSERT_EQ(k.call<kJSXWord_EndCollection>(10), nullptr);
    EXPECT_EQ(k.out(),
              "<elements>\n  <DOMSymbolInstance libraryItemName=\"L\">\n    <filters/>\n  </DOMSymbolInstance>\n"
              "  <DOMBitmapInstance libraryItemName=\"B\"/>\n</elements>");
    EXPECT_REPARSES(k.out());
}

// The final true turns default suppression off, so attributes at their defaults are written. Some
// still do not appear: texts that were never set, the rotations and matrix, and loop 0, which has
// no text to write.
TEST(JSXInstances, DefaultSuppressionOff) {
    RunStartCases<kJSXWord_StartDOMSymbolInstance>(
        PlacedSymbol,
        {{"defaults", nullptr, kOk,
          "<DOMSymbolInstance libraryItemName=\"L\" locked=\"false\" selected=\"false\" isInBackground=\"false\""
          " cacheAsBitmap=\"false\" privateDataID=\"0\" tabIndex=\"0\" silent=\"false\" forceSimple=\"false\""
          " autoLabeling=\"true\" hasAccessibleData=\"false\" symbolType=\"movie clip\" blendMode=\"normal\""
          " firstFrame=\"0\" trackAsMenu=\"false\" isExtensible=\"false\" exportAsBitmap=\"false\" bits32=\"true\""
          " isVisible=\"true\" keepOnStage=\"false\" depth=\"0\"/>"}},
        true);
    RunStartCases<kJSXWord_StartDOMVideoInstance>(
        [](FlatArgs& a) { a.text("libraryItemName", "L").number("hasMedia", 7); },
        {{"defaults", nullptr, kOk,
          "<DOMVideoInstance libraryItemName=\"L\" locked=\"false\" selected=\"false\" isInBackground=\"false\""
          " cacheAsBitmap=\"false\" privateDataID=\"0\" hasMedia=\"true\" frameLeft=\"0\" frameTop=\"0\""
          " frameRight=\"0\" frameBottom=\"0\"/>"}},
        true);
}

}  // namespace
