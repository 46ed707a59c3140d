// Suite 14's display objects (deprecated video, TLF text, gradient mesh, 3-D object, sound and
// font instances, matte colour) and inverse-kinematics elements.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/jsx/attribute_cases.h"

namespace {

using namespace zent;
using namespace testj;

// Blend mode codes: kMultiply is written as "multiply", while kNormal is the value the cases
// expect to be left out.
constexpr int32_t kNormal = 11, kMultiply = 10;

// Every word of these families is built: none answers "not built" (5), whatever its
// arguments make of it.
template <int... Words>
void ExpectBuilt() {
    // Each word runs on its own fresh JSX, so an error that sticks to one writer cannot reach the
    // next word. Any record other than W(5, 2) passes, other failures included.
    auto one = [](int word, ZentrovaError* e) { EXPECT_FALSE(R(e) == W(5, 2)) << "word " << word; };
    (one(Words, JSX().plain<Words>()), ...);
}

TEST(JSXDisplay, EveryWordOfTheFamiliesIsBuilt) {
    ExpectBuilt<39, 40, 63, 64, 65, 102, 103, 104, 105, 106, 107, 161, 162, 165, 166, 167, 168, 169, 170, 173, 174, 175,
                176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 194, 197, 198, 199, 200, 201, 202, 203,
                204, 205, 206, 207>();
}

// ---- Display objects --------------------------------------------------------------------------

void TLFTextBase(FlatArgs& a) {
    // These are the values the start words leave out, so a case that sets nothing more expects an
    // empty attribute list. The runner applies the base before the case's own setter, which can
    // therefore override it.
    a.number("blendMode", kNormal);
    // The same base serves DOMThreeDObject, so bits32 is set only where the word has such an
    // argument.
    if (a.has("bits32")) a.number("bits32", 1);
}

TEST(JSXDisplay, TLFTextAttributes) {
    // Static, so that the lambdas below can use both matrices without capturing them.
    static const double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static double infinite[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // One infinite element is enough to drop the whole matrix, and without a warning: the case
    // expects kOk and just the rotation.
    infinite[5] = std::numeric_limits<double>::infinity();
    // AttributeCase keeps only a char pointer, so this string needs a name and must live until the
    // runner returns.
    const std::string withGuid = std::string(" referenceID=\"") + kGuid + "\"";
    std::string shortGuid = kGuid;
    // Leaves 35 of the 36 characters.
    shortGuid.pop_back();
    std::string letterAt13 = kGuid;
    // Index 13 holds the second dash (8 digits, a dash, 4 digits). The replacement is a hex digit
    // and the length stays 36, so only a check of the dash positions can refuse this text.
    letterAt13[13] = 'a';
    // In W the second number is the severity: at 1 the element is still written, at 3 nothing is.
    // Both flags are true only at 1, but bits32 is written when false and exportAsBitmap when
    // true. A 2 therefore shows up as bits32="false" and leaves no trace for exportAsBitmap.
    ExpectAttributeCases<kJSXWord_StartDOMTLFText, kJSXWord_EndDOMTLFText>(
        "DOMTLFText", TLFTextBase,
        {
            {"defaults", nullptr, kOk, ""},
            {"a GUID of mixed case", [](FlatArgs& a) { a.text("referenceID", kGuid); }, kOk, withGuid.c_str()},
            {"an empty reference", [](FlatArgs& a) { a.text("referenceID", ""); }, kOk, ""},
            {"a reference one short", [&](FlatArgs& a) { a.text("referenceID", shortGuid.c_str()); }, W(9, 3),
             nullptr},
            {"a letter in place of a dash", [&](FlatArgs& a) { a.text("referenceID", letterAt13.c_str()); }, W(9, 3),
             nullptr},
            {"bits32 0 and exportAsBitmap 2", [](FlatArgs& a) { a.number("bits32", 0).number("exportAsBitmap", 2); },
             kOk, " bits32=\"false\""},
            {"bits32 2 counts as false", [](FlatArgs& a) { a.number("bits32", 2).number("exportAsBitmap", 1); }, kOk,
             " exportAsBitmap=\"true\" bits32=\"false\""},
            {"a matrix with an infinite value is left out",
             [](FlatArgs& a) { a.matrix("matrix3D", infinite).real("rotationX", 10); }, kOk, " rotationX=\"10\""},
            {"rotations have no range", [](FlatArgs& a) { a.real("rotationY", 400).real("centerPoint3DZ", -200000); },
             kOk, " rotationY=\"400\" centerPoint3DZ=\"-200000\""},
            {"an unknown blend mode is left out alone",
             [](FlatArgs& a) { a.number("blendMode", 99).number("top", 5); }, W(7, 1), " top=\"5\""},
            {"table order",
             [](FlatArgs& a) {
                 // Arguments are set by name, so the expected string is what pins the order of the
                 // output. The identity matrix is not treated as a default: all 16 values are
                 // written.
                 a.text("name", "t").number("locked", 1).number("cacheAsBitmap", 1).number("privateDataID", 2);
                 a.number("blendMode", kMultiply).number("top", 1).number("left", 2).number("right", 3);
                 a.number("bottom", -4).matrix("matrix3D", kIdentity).real("rotationZ", 5);
                 a.real("centerPoint3DX", 6).text("localizationStringID", "L").text("variableName", "v");
             },
             kOk,
             " name=\"t\" locked=\"true\" cacheAsBitmap=\"true\" privateDataID=\"2\" blendMode=\"multiply\""
             " top=\"1\" left=\"2\" right=\"3\" bottom=\"-4\" matrix3D=\"1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\""
             " rotationZ=\"5\" centerPoint3DX=\"6\" localizationStringID=\"L\" variableName=\"v\""},
        });
}

// A failure inside the shared group is recorded there and the word returns that record,
// which sticks; nothing of the refused element is written.
TEST(JSXDisplay, GroupFailureIsReturned) {
    JSX j;
    FlatArgs a(kJSXOps[kJSXWord_StartDOMTLFText]);
    TLFTextBase(a);
    // 0xC3 opens a two-byte UTF-8 sequence that never continues, so the name is not valid UTF-8.
    // The valid locked and top values show that nothing else of the tag gets out either.
    a.text("name", "\xC3").number("locked", 1).number("top", 5);
    EXPECT_EQ(R(j.with<kJSXWord_StartDOMTLFText>(a)), W(11, 2));
    EXPECT_EQ(j.out(), "");
    // The end word returns the record of the failed start and writes no closing tag.
    EXPECT_EQ(R(j.call<kJSXWord_EndDOMTLFText>()), W(11, 2));
    EXPECT_EQ(j.out(), "");
}

// The two elements differ in referenceID: the 3-D object insists on a GUID and refuses "g", while
// the mesh writes it as it stands. For the null rotation record the list is "" and not null, but
// the runner expects no output for either once the severity is 2 or more.
TEST(JSXDisplay, ThreeDObjectAndGradientMesh) {
    ExpectAttributeCases<kJSXWord_StartDOMThreeDObject, kJSXWord_EndDOMThreeDObject>(
        "DOMThreeDObject", TLFTextBase,
        {
            {"defaults", nullptr, kOk, ""},
            {"group, blend mode, bounds, rotations",
             [](FlatArgs& a) {
                 a.text("name", "o").number("selected", 1).number("blendMode", kMultiply).number("left", 7);
                 a.real("rotationX", 400).real("centerPoint3DY", 1.5);
             },
             kOk, " name=\"o\" selected=\"true\" blendMode=\"multiply\" left=\"7\" rotationX=\"400\" centerPoint3DY=\"1.5\""},
            {"a reference that is no GUID", [](FlatArgs& a) { a.text("referenceID", "g"); }, W(9, 3), nullptr},
            {"a null rotation record", [](FlatArgs& a) { a.number("top", 1).nullPointer("rotationX"); }, W(11, 2),
             ""},
        });
    // No base is needed here, as the untouched argument list already yields no attributes.
    ExpectAttributeCases<kJSXWord_StartDOMGradientMesh, kJSXWord_EndDOMGradientMesh>(
        "DOMGradientMesh", nullptr,
        {
            {"defaults", nullptr, kOk, ""},
            {"its reference is any text",
             [](FlatArgs& a) { a.text("name", "m").text("referenceID", "g").number("top", -3).number("bottom", 9); },
             kOk, " name=\"m\" referenceID=\"g\" top=\"-3\" bottom=\"9\""},
            {"flags count when 1", [](FlatArgs& a) { a.number("locked", 2).number("isInBackground", 1); }, kOk,
             " isInBackground=\"true\""},
        });
}

// The base supplies an item because the start word refuses an empty or null one with W(2, 3); the
// last two cases overwrite it to show that. The item comes before the shared group, whose name
// would otherwise lead.
TEST(JSXDisplay, DeprecatedVideoInstance) {
    ExpectAttributeCases<kJSXWord_StartDOMVideoDeprecatedInstance, kJSXWord_EndDOMVideoDeprecatedInstance>(
        "DOMVideoDeprecatedInstance", [](FlatArgs& a) { a.text("libraryItemName", "v"); },
        {
            {"the item first", nullptr, kOk, " libraryItemName=\"v\""},
            {"then the group",
             [](FlatArgs& a) { a.text("name", "n").number("locked", 1).number("privateDataID", 4); }, kOk,
             " libraryItemName=\"v\" name=\"n\" locked=\"true\" privateDataID=\"4\""},
            {"without an item", [](FlatArgs& a) { a.text("libraryItemName", ""); }, W(2, 3), nullptr},
            {"a null item", [](FlatArgs& a) { a.text("libraryItemName", nullptr); }, W(2, 3), nullptr},
        });
}

// An End of 0 tells the runner that the start word writes the whole element, so no end word is
// called.
TEST(JSXDisplay, WholeInstancesAndMatteColourNeedNoVersion) {
    ExpectAttributeCases<kJSXWord_StartDOMSoundInstance, 0>(
        "DOMSoundInstance", nullptr,
        {
            {"named", [](FlatArgs& a) { a.text("libraryItemName", "s"); }, kOk, " libraryItemName=\"s\""},
            {"empty", [](FlatArgs& a) { a.text("libraryItemName", ""); }, kOk, ""},
        });
    ExpectAttributeCases<kJSXWord_StartDOMFontInstance, 0>(
        "DOMFontInstance", nullptr,
        {{"named", [](FlatArgs& a) { a.text("libraryItemName", "f"); }, kOk, " libraryItemName=\"f\""}});
    // The base is opaque white, which is left out. Of 0x1AB only the low byte AB counts, giving
    // #ABFFFF. Alpha 1.5 is clamped to 1 and still written, although a plain 1 is left out: a
    // clamped value shows even when it lands on the default.
    ExpectAttributeCases<kJSXWord_StartMatteColor, 0>(
        "MatteColor", [](FlatArgs& a) { a.colour("color", 255, 255, 255).real("alpha", 1); },
        {
            {"white and opaque", nullptr, kOk, ""},
            {"the low byte of red", [](FlatArgs& a) { a.colour("color", 0x1AB, 255, 255); }, kOk,
             " color=\"#ABFFFF\""},
            {"alpha clamped", [](FlatArgs& a) { a.real("alpha", 1.5); }, W(3, 1), " alpha=\"1\""},
        });
}

// ---- Inverse kinematics ---------------------------------------------------------------------

void NodeBase(FlatArgs& a) {
    // The values a node leaves out, so that each case below shows only what it changes.
    a.number("nodeType", 2).number("rotationEnabled", 1).number("buildID", -1).real("speed", 100);
}

TEST(JSXIK, TreeAttributes) {
    // displayStyle has one code past its last name: 3 is accepted and writes nothing, while 4 is
    // refused. The name set with the 4 must not appear either, so the refusal comes before any
    // output.
    ExpectAttributeCases<kJSXWord_StartIKTree, kJSXWord_EndIKTree>(
        "IKTree", [](FlatArgs& a) { a.number("displayStyle", 1); },
        {
            {"defaults", nullptr, kOk, ""},
            {"all of them",
             [](FlatArgs& a) {
                 a.text("name", "t").text("treeName", "tt").number("displayStyle", 0).number("exportType", 1);
                 a.text("connectionIndices", "1").text("connectionData", "d").number("physicsEnabled", 1);
             },
             kOk,
             " name=\"t\" treeName=\"tt\" displayStyle=\"wire\" exportType=\"runtime\" connectionIndices=\"1\""
             " connectionData=\"d\" physicsEnabled=\"true\""},
            {"physics counts when 1", [](FlatArgs& a) { a.number("physicsEnabled", 2); }, kOk, ""},
            {"the code past the last name", [](FlatArgs& a) { a.number("displayStyle", 3); }, kOk, ""},
            {"a code beyond it, refused before anything is written",
             [](FlatArgs& a) { a.text("name", "t").number("displayStyle", 4); }, W(9, 3), nullptr},
        });
}

TEST(JSXIK, NodeAttributes) {
    // Speed 150 and build id -5 are clamped to 100 and -1, the very values NodeBase sets, and are
    // written all the same. Locations are in units of 1/256: 40000000 is 156250, beyond the limit
    // of 115200, so the limit is written. As with displayStyle, nodeType 5 writes nothing and 6 is
    // refused.
    const std::vector<AttributeCase> cases = {
        {"defaults", nullptr, kOk, ""},
        {"rotation off", [](FlatArgs& a) { a.number("rotationEnabled", 0); }, kOk, " rotationEnabled=\"false\""},
        {"speed clamped", [](FlatArgs& a) { a.real("speed", 150); }, W(3, 1), " speed=\"100\""},
        {"build id below -1", [](FlatArgs& a) { a.number("buildID", -5); }, W(3, 1), " buildID=\"-1\""},
        {"build id above 10000", [](FlatArgs& a) { a.number("buildID", 10001); }, W(3, 1), " buildID=\"10000\""},
        {"node type past the last name", [](FlatArgs& a) { a.number("nodeType", 5); }, kOk, ""},
        {"node type beyond it",
         [](FlatArgs& a) { a.number("location.x", 256).number("location.y", 512).number("nodeType", 6); }, W(9, 3),
         nullptr},
        {"location clamped", [](FlatArgs& a) { a.number("location.x", 40000000); }, W(3, 1),
         " location=\"115200, 0\""},
        {"a null speed record", [](FlatArgs& a) { a.text("name", "n").nullPointer("speed"); }, W(9, 3), ""},
        {"table order",
         [](FlatArgs& a) {
             // nodeType is set almost last but comes out right after boneName, so the order is the
             // writer's own and not that of the calls. The W(3, 1) comes from rotationMin, clamped
             // from -400 to -360; the other attributes are written as usual.
             a.number("selected", 1).text("name", "n").text("boneName", "b").number("locked", 1);
             a.text("xArray", "x").text("angleArray", "g").text("referenceID", "r").real("rotationMin", -400);
             a.number("yTranslationEnabled", 1).real("yTranslationMax", 7).real("dampingValue", 3);
             // In units of 1/256, so 512 and 256 come out as "2, 1".
             a.number("point.x", 512).number("point.y", 256).real("length", 5).number("buildID", 12);
             // A flag of 2 does not count as true, so xTranslationConstrained is missing from the
             // output.
             a.number("nodeType", 4).number("xTranslationConstrained", 2);
         },
         W(3, 1),
         " selected=\"true\" name=\"n\" boneName=\"b\" nodeType=\"symbol\" locked=\"true\" xArray=\"x\""
         " angleArray=\"g\" referenceID=\"r\" rotationMin=\"-360\" yTranslationEnabled=\"true\""
         " yTranslationMax=\"7\" dampingValue=\"3\" point=\"2, 1\" length=\"5\" buildID=\"12\""},
    };
    // Both words run the same list, so an attribute given to just one of them needs a list of its
    // own.
    ExpectAttributeCases<kJSXWord_StartIKNode, kJSXWord_EndIKNode>("IKNode", NodeBase, cases);
    ExpectAttributeCases<kJSXWord_StartChildNode, kJSXWord_EndChildNode>("ChildNode", NodeBase, cases);
}

TEST(JSXIK, ContourAttributes) {
    // Orientation 1 is the value left out; 0 is written as "counter clockwise".
    const Args base = [](FlatArgs& a) { a.number("orientation", 1); };
    const std::vector<AttributeCase> cases = {
        {"defaults", nullptr, kOk, ""},
        {"all of them",
         [](FlatArgs& a) {
             // The rectangle values are written as plain integers, neither scaled nor clamped:
             // 300000 stays 300000. strokeHasSelection is 2 and so is dropped.
             a.number("interior", 1).number("orientation", 0).number("rectLeft", -5).number("rectBottom", 300000);
             a.number("fillSelected", 1).number("strokeHasSelection", 2).number("strokeFullySelected", 1);
         },
         kOk,
         " interior=\"true\" orientation=\"counter clockwise\" rectLeft=\"-5\" rectBottom=\"300000\""
         " fillSelected=\"true\" strokeFullySelected=\"true\""},
        {"an orientation beyond its table", [](FlatArgs& a) { a.number("interior", 1).number("orientation", 4); },
         W(9, 3), nullptr},
    };
    ExpectAttributeCases<kJSXWord_StartIKContour, kJSXWord_EndIKContour>("IKContour", base, cases);
    ExpectAttributeCases<kJSXWord_StartNextContour, kJSXWord_EndNextContour>("NextContour", base, cases);
    ExpectAttributeCases<kJSXWord_StartIKContainedContour, kJSXWord_EndIKContainedContour>("IKContainedContour", base,
                                                                                          cases);
}

TEST(JSXIK, StatesAndPointsWhole) {
    // Angle stops at 7 and duration at 0 and 16000. A duration of -1 becomes 0 and is written,
    // though an untouched 0 is not. One clamped value makes the whole call answer W(3, 1), while
    // the values in range beside it, such as easeIn -100, pass unchanged.
    const std::vector<AttributeCase> states = {
        {"defaults", nullptr, kOk, ""},
        {"angle clamped", [](FlatArgs& a) { a.real("angle", 9); }, W(3, 1), " angle=\"7\""},
        {"duration clamped, ease in range",
         [](FlatArgs& a) { a.number("duration", 20000).number("easeIn", -100).number("easeType", 2); }, W(3, 1),
         " duration=\"16000\" easeIn=\"-100\" easeType=\"simple cubic\""},
        {"negative duration", [](FlatArgs& a) { a.number("duration", -1); }, W(3, 1), " duration=\"0\""},
        {"table order",
         [](FlatArgs& a) {
             a.number("easeOut", 4).real("x", 1).real("yRel", -2).real("easeValue", 50).number("easeType", 8);
         },
         kOk, " easeOut=\"4\" x=\"1\" yRel=\"-2\" easeValue=\"50\" easeType=\"dual quintic\""},
        {"ease type beyond its table", [](FlatArgs& a) { a.real("x", 1).number("easeType", 10); }, W(9, 3), nullptr},
    };
    ExpectAttributeCases<kJSXWord_StartIKState, 0>("IKState", nullptr, states);
    ExpectAttributeCases<kJSXWord_StartState, 0>("State", nullptr, states);
    // Both coordinates form one attribute: it is left out only at the origin, and a single changed
    // coordinate brings the other along as 0. -40000000 is -156250 in units of 1/256, so it is
    // clamped to -115200.
    const std::vector<AttributeCase> points = {
        {"the origin", nullptr, kOk, ""},
        {"a point", [](FlatArgs& a) { a.number("integerPoint.x", 256).number("integerPoint.y", -256); }, kOk,
         " integerPoint=\"1, -1\""},
        {"clamped", [](FlatArgs& a) { a.number("integerPoint.y", -40000000); }, W(3, 1),
         " integerPoint=\"0, -115200\""},
    };
    ExpectAttributeCases<kJSXWord_StartPin, 0>("Pin", nullptr, points);
    ExpectAttributeCases<kJSXWord_StartDataPoint, 0>("DataPoint", nullptr, points);
}

TEST(JSXIK, StateWithDefaultsWrittenShowsItsOrder) {
    const std::string out = testj::OutputOf<kJSXWord_StartIKState, 0>(
        [](FlatArgs& a) {
            // Sets the reals explicitly, so the zeros expected below do not hang on what the
            // argument list starts with.
            for (const char* n : {"angle", "x", "y", "xRel", "yRel", "easeValue"}) a.real(n, 0);
        },
        nullptr, true);
    // The final true above turns default suppression off, so each attribute shows and the string
    // pins the full order.
    EXPECT_EQ(out,
              "<IKState duration=\"0\" easeIn=\"0\" easeOut=\"0\" angle=\"0\" x=\"0\" y=\"0\" xRel=\"0\""
              " yRel=\"0\" easeValue=\"0\" easeType=\"none\"/>");
}

// The family runs in the standard shell: after a failure of severity 2 or 3 it writes
// nothing and returns that record; a warning of an earlier call is forgotten.
TEST(JSXIK, StandardShell) {
    JSX j;
    FlatArgs attrs(kJSXOps[kJSXWord_StartDOMTextAttrs]);
    // Alignment 9 is refused with severity 3, which puts this writer into its failed state.
    attrs.number("alignment", 9);
    ASSERT_EQ(R(j.with<kJSXWord_StartDOMTextAttrs>(attrs)), W(9, 3));
    // Compared by size and not against an empty string, so the check holds whatever the failed
    // start left behind.
    const std::size_t before = j.out().size();
    // Changing the argument makes no difference: the record returned is the one the writer kept.
    // Words of the other families, whole elements and end words alike, answer with it too.
    attrs.number("alignment", 0);
    EXPECT_EQ(R(j.with<kJSXWord_StartDOMTextAttrs>(attrs)), W(9, 3));
    EXPECT_EQ(R(j.plain<kJSXWord_StartIKTree>()), W(9, 3));
    EXPECT_EQ(R(j.plain<kJSXWord_StartPin>()), W(9, 3));
    EXPECT_EQ(R(j.call<kJSXWord_EndIKTree>()), W(9, 3));
    EXPECT_EQ(j.out().size(), before);

    // A severity of 1 does not stick: the next word returns null, and both elements are in the
    // output.
    JSX warned;
    FlatArgs state(kJSXOps[kJSXWord_StartIKState]);
    state.real("angle", 9);
    ASSERT_EQ(R(warned.with<kJSXWord_StartIKState>(state)), W(3, 1));
    EXPECT_EQ(warned.plain<kJSXWord_StartPin>(), nullptr);
    EXPECT_EQ(warned.out(), "<IKState angle=\"7\"/>\n<Pin/>");

    // The node is still open inside the tree, so ending the tree first is refused with W(12, 2).
    JSX mismatched;
    ASSERT_EQ(mismatched.plain<kJSXWord_StartIKTree>(), nullptr);
    FlatArgs node(kJSXOps[kJSXWord_StartIKNode]);
    NodeBase(node);
    ASSERT_EQ(mismatched.with<kJSXWord_StartIKNode>(node), nullptr);
    EXPECT_EQ(R(mismatched.call<kJSXWord_EndIKTree>()), W(12, 2));
}

}  // namespace
