// Writing classic text fields and their runs' settings, gradient meshes, 3-D objects and the
// inverse-kinematics elements: attribute order, the width rule of fields that do not expand,
// flags of each kind, clamps, codes outside their tables, version gates and the entry rule.
#include <gtest/gtest.h>

#include <string>

#include "core/vocab/vocab.h"
#include "tests/writer/writer_kit.h"
#include "writer/export_keys.h"

namespace {

using namespace testw;
namespace prop = zent::kvdprop_id;

// An item part whose first element is an open `elements` collection (where text fields,
// meshes and objects go), or nothing (for the elements that belong deeper); the output after
// the collection's start, or the element without its namespace declarations.
struct ElementsWriter : Writer {
    explicit ElementsWriter(int32_t version = 30, bool inElements = true) : Writer(false) {
        call<3>(zent::kExportSetKVDVersionKey, static_cast<const void*>(&version));
        if (inElements) call<5>(static_cast<int32_t>(prop::elements));
        sink.data.clear();
    }
};

std::string WithoutDeclarations(std::string xml) {
    for (std::size_t p; (p = xml.find(" xmlns")) != std::string::npos;)
        xml.erase(p, xml.find('"', xml.find('"', p) + 1) + 1 - p);
    return xml;
}

template <int W>
std::string Written(const FlatArgs& a, Rec expected = kOk, int32_t version = 30) {
    const bool inElements = W >= 101 && W <= 106 ? true : W >= 198 && W <= 210;
    ElementsWriter w(version, inElements);
    EXPECT_EQ(R(CallWith<W>(w, a)), expected);
    return inElements ? w.out() : WithoutDeclarations(w.out());
}

// A text field's arguments at the defaults a reader passes, expanding unless told otherwise.
FlatArgs FieldArgs(int word, int autoExpand = 1) {
    FlatArgs a(word);
    FillFromRecord(a, zent::CKVElementAttrs());
    FillFromRecord(a, zent::CKVAccessAttribGroup());
    a.number("autoExpand", autoExpand).number("fontRenderingMode", 3);
    for (const char* r : {"width", "height", "top", "left", "antiAliasSharpness", "antiAliasThickness"}) a.real(r, 0);
    if (a.has("isSelectable")) a.number("isSelectable", 1);
    return a;
}

FlatArgs RunArgs() {
    FlatArgs a(63);
    a.number("aliasText", 1).number("autoKern", 1).number("bitmapSize", -1);
    a.real("alpha", 1).real("size", 12).real("lineSpacing", 2);
    for (const char* r : {"indent", "leftMargin", "letterSpacing", "lineHeight", "rightMargin"}) a.real(r, 0);
    return a;
}

FlatArgs NodeArgs(int word) {
    FlatArgs a(word);
    a.number("nodeType", 2).number("rotationEnabled", 1).number("buildID", -1).real("speed", 100);
    for (const char* r : {"rotationMin", "rotationMax", "xTranslationMin", "xTranslationMax", "yTranslationMin",
                          "yTranslationMax", "springStrength", "dampingValue", "length"})
        a.real(r, 0);
    return a;
}

FlatArgs StateArgs() {
    FlatArgs a(184);
    for (const char* r : {"angle", "x", "y", "xRel", "yRel", "easeValue"}) a.real(r, 0);
    return a;
}

const std::string kOpen = ">\n  ";
const std::string kBare;

TEST(TextFieldsWritten, WidthAndHeightWithoutAutoExpand) {
    // Not expanding: both must be given, and are written even at 0.
    FlatArgs noHeight = FieldArgs(198, 0);
    noHeight.nullPointer("height");
    EXPECT_EQ(Written<198>(noHeight, W(2, 3)), "");
    FlatArgs noWidth = FieldArgs(105, 0);
    noWidth.nullPointer("width");
    EXPECT_EQ(Written<105>(noWidth, W(2, 3)), "");

    EXPECT_EQ(Written<200>(FieldArgs(200, 1)), kOpen + "<DOMStaticText autoExpand=\"true\"");
    EXPECT_EQ(Written<200>(FieldArgs(200, 0)), kOpen + "<DOMStaticText width=\"0\" height=\"0\"");
    FlatArgs wide = FieldArgs(199, 0);
    wide.real("width", 300000);
    EXPECT_EQ(Written<199>(wide, W(3, 1)), kOpen + "<DOMDynamicText width=\"230400\" height=\"0\"");
}

TEST(TextFieldsWritten, AttributeOrderAndForms) {
    FlatArgs input = FieldArgs(198);
    input.text("name", "n").number("tabIndex", 2).number("lineType", 1).number("maxCharacters", 9);
    input.text("variableName", "v").number("border", 5).number("includeOutlines", 1).real("top", 4);
    input.number("fontRenderingMode", 0).text("localizationStringID", "L");
    EXPECT_EQ(Written<198>(input),
              kOpen + "<DOMInputText name=\"n\" fontRenderingMode=\"device\" localizationStringID=\"L\" top=\"4\""
                      " autoExpand=\"true\" includeOutlines=\"true\" maxCharacters=\"9\" border=\"true\""
                      " variableName=\"v\" lineType=\"multiline\" tabIndex=\"2\"");

    // The older form is the later one without includeOutlines.
    FlatArgs later = FieldArgs(199), older = FieldArgs(103);
    later.number("scrollable", 1);
    older.number("scrollable", 1);
    EXPECT_EQ(Written<199>(later), Written<103>(older));
    EXPECT_EQ(Written<103>(older), kOpen + "<DOMDynamicText autoExpand=\"true\" scrollable=\"true\"");
}

// A dynamic field's flags are true for any non-zero value; a static field's for 1 only.
TEST(TextFieldsWritten, SelectableFlags) {
    FlatArgs dynamic = FieldArgs(199), fixed = FieldArgs(200);
    dynamic.number("isSelectable", 2);
    fixed.number("isSelectable", 2);
    EXPECT_EQ(Written<199>(dynamic), kOpen + "<DOMDynamicText autoExpand=\"true\"");
    EXPECT_EQ(Written<200>(fixed), kOpen + "<DOMStaticText autoExpand=\"true\" isSelectable=\"false\"");
    // A code past its names: 9, found after the start tag's first attributes, and nothing of
    // the tag is written; the same for a failure inside the shared group.
    FlatArgs vertical = FieldArgs(200);
    vertical.number("orientation", 3);
    EXPECT_EQ(Written<200>(vertical, W(9, 3)), "");
    FlatArgs rendering = FieldArgs(200);
    rendering.number("fontRenderingMode", 5).number("isSelectable", 0).text("accName", "a");
    EXPECT_EQ(Written<200>(rendering, W(9, 3)), "");
}

TEST(TextFieldsWritten, RunSettings) {
    EXPECT_EQ(Written<63>(RunArgs()), kBare + "<DOMTextAttrs/>");
    struct Case {
        const char* name;
        void (*set)(FlatArgs&);
        Rec result;
        std::string attributes;  // written; nothing at all for a refusal
    } cases[] = {
        {"channels", [](FlatArgs& a) { a.colour("fillColor", 0x1FF, 0, 0); }, kOk, " fillColor=\"#FF0000\"/>"},
        {"size", [](FlatArgs& a) { a.real("size", -1); }, W(3, 1), " size=\"0\"/>"},
        {"alpha", [](FlatArgs& a) { a.real("alpha", 1.5); }, W(3, 1), " alpha=\"1\"/>"},
        {"flags", [](FlatArgs& a) { a.number("bold", 7).number("aliasText", 0); }, kOk,
         " aliasText=\"false\" bold=\"true\"/>"},
        {"texts", [](FlatArgs& a) { a.text("face", "Serif").text("url", "").text("target", "t"); }, kOk,
         " face=\"Serif\" target=\"t\"/>"},
        {"order", [](FlatArgs& a) { a.number("characterPosition", 1).number("alignment", 2).number("bitmapSize", 3); },
         kOk, " alignment=\"right\" bitmapSize=\"3\" characterPosition=\"superscript\"/>"},
        {"alignment", [](FlatArgs& a) { a.number("alignment", 5).number("bold", 1); }, W(9, 3), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlatArgs a = RunArgs();
        c.set(a);
        EXPECT_EQ(Written<63>(a, c.result), c.result.severity >= 2 ? "" : kBare + "<DOMTextAttrs" + c.attributes);
    }
}

TEST(MeshAndObjectWritten, GatesAndChecks) {
    FlatArgs object(209);
    for (const char* r : {"rotationX", "rotationY", "rotationZ", "centerPoint3DX", "centerPoint3DY", "centerPoint3DZ"})
        object.real(r, 0);
    object.number("blendMode", 11).text("referenceID", "x");
    EXPECT_EQ(Written<209>(object, W(9, 3), 20), "");  // the gate refuses nothing
    EXPECT_EQ(Written<209>(object, W(9, 3), 21), "");
    object.text("referenceID", "").real("rotationX", 400).number("blendMode", 10).number("top", 2);
    EXPECT_EQ(Written<209>(object), kOpen + "<DOMThreeDObject blendMode=\"multiply\" top=\"2\" rotationX=\"400\"");

    FlatArgs mesh(205);
    mesh.text("referenceID", "not an identifier").number("right", -3);
    // In an older document the mesh is written as given, with the warning of a newer form.
    EXPECT_EQ(Written<205>(mesh, W(5, 1), 20), kOpen + "<DOMGradientMesh referenceID=\"not an identifier\" right=\"-3\"");
    EXPECT_EQ(Written<205>(mesh), kOpen + "<DOMGradientMesh referenceID=\"not an identifier\" right=\"-3\"");
    ElementsWriter w(20);
    EXPECT_EQ(R(w.call<206>()), W(12, 2));  // no mesh open
    EXPECT_EQ(w.out(), "");
}

TEST(ArmaturesWritten, NodesClampAndShareTheirAttributes) {
    EXPECT_EQ(Written<174>(NodeArgs(174)), kBare + "<IKNode");
    struct Case {
        const char* name;
        void (*set)(FlatArgs&);
        Rec result;
        const char* attributes;
    } cases[] = {
        {"speed", [](FlatArgs& a) { a.real("speed", 150); }, W(3, 1), " speed=\"100\""},
        {"buildID", [](FlatArgs& a) { a.number("buildID", -5); }, W(3, 1), " buildID=\"-1\""},
        {"rotationMin", [](FlatArgs& a) { a.real("rotationMin", -400); }, W(3, 1), " rotationMin=\"-360\""},
        {"length", [](FlatArgs& a) { a.real("length", 300000); }, W(3, 1), " length=\"230400\""},
        {"location", [](FlatArgs& a) { a.number("location.x", 512).number("location.y", -256); }, kOk,
         " location=\"2, -1\""},
        {"point", [](FlatArgs& a) { a.number("point.x", 30000000); }, W(3, 1), " point=\"115200, 0\""},
        {"order", [](FlatArgs& a) { a.text("referenceID", "r").text("angleArray", "1").number("rotationEnabled", 0); },
         kOk, " angleArray=\"1\" referenceID=\"r\" rotationEnabled=\"false\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlatArgs node = NodeArgs(174), child = NodeArgs(178);
        c.set(node);
        c.set(child);
        EXPECT_EQ(Written<174>(node, c.result), kBare + "<IKNode" + c.attributes);
        EXPECT_EQ(Written<178>(child, c.result), kBare + "<ChildNode" + c.attributes);
    }
}

TEST(ArmaturesWritten, TreesContoursAndStates) {
    FlatArgs tree(172);
    tree.number("displayStyle", 1).text("treeName", "t").number("physicsEnabled", 1);
    EXPECT_EQ(Written<172>(tree), kBare + "<IKTree treeName=\"t\" physicsEnabled=\"true\"");
    FlatArgs contour(180);
    contour.number("orientation", 0).number("rectBottom", 4);
    EXPECT_EQ(Written<180>(contour), kBare + "<NextContour orientation=\"counter clockwise\" rectBottom=\"4\"");
    contour.number("orientation", 1);
    EXPECT_EQ(Written<182>(contour), kBare + "<IKContainedContour rectBottom=\"4\"");
    contour.number("orientation", 3);
    EXPECT_EQ(Written<176>(contour, W(9, 3)), "");

    EXPECT_EQ(Written<184>(StateArgs()), kBare + "<IKState/>");
    FlatArgs state = StateArgs();
    state.real("angle", 8).number("duration", -1).number("easeType", 2);
    EXPECT_EQ(Written<184>(state, W(3, 1)),
              kBare + "<IKState duration=\"0\" angle=\"7\" easeType=\"simple cubic\"/>");
}

// After a failure of the writer, the inverse-kinematics words hand back its record and
// write nothing, as every other word does.
TEST(ArmaturesWritten, FollowTheEntryRule) {
    ElementsWriter w(30, false);
    ZentrovaError* failed = w.call<6>(static_cast<int32_t>(prop::layers));
    ASSERT_EQ(R(failed), W(12, 2));
    const std::string before = w.out();
    EXPECT_EQ(CallWith<172>(w, FlatArgs(172)), failed);
    EXPECT_EQ(CallWith<174>(w, NodeArgs(174)), failed);
    EXPECT_EQ(CallWith<176>(w, FlatArgs(176)), failed);
    EXPECT_EQ(CallWith<184>(w, StateArgs()), failed);
    EXPECT_EQ(w.call<173>(), failed);
    EXPECT_EQ(w.out(), before);
}

}  // namespace
