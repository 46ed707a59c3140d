// The DOMDocument element in its three forms: default suppression against the document
// records, clamps, the version it sets, its refusals, and its end.
#include <gtest/gtest.h>

#include <functional>

#include "core/vocab/vocab.h"
#include "tests/writer/writer_kit.h"
#include "writer/export_keys.h"

namespace {

using namespace testw;
namespace prop = zent::kvdprop_id;

const std::string kOpen = std::string("<DOMDocument") + kRootDecls;

// The word's arguments from the default records of its form (what a host passes for an
// untouched document), with kvdVersion.
FlatArgs DocumentArgs(int word, const char* version) {
    FlatArgs a(word);
    if (word == 21) FillFromRecord(a, zent::CKVDocumentAttributes(version));
    if (word == 201) FillFromRecord(a, zent::CKVDocumentAttributes2(version));
    if (word == 224) FillFromRecord(a, zent::CKVDocumentAttributes3(version));
    FillFromRecord(a, zent::CKVAccessAttribGroup());
    a.text("ignoredText", "");
    return a;
}

ZentrovaError* Start(Writer& w, int word, const FlatArgs& a) {
    if (word == 21) return CallWith<21>(w, a);
    if (word == 201) return CallWith<201>(w, a);
    return CallWith<224>(w, a);
}

// Every form accepts every version; at their defaults only kvdVersion is written.
TEST(DOMDocument, DefaultsWriteOnlyTheVersion) {
    for (int word : {21, 201, 224}) {
        for (const char* version : {"2.0", "2.1", "2.2", "3.0"}) {
            SCOPED_TRACE(testing::Message() << "word " << word << " version " << version);
            Writer w;
            EXPECT_EQ(R(Start(w, word, DocumentArgs(word, version))), kOk);
            EXPECT_EQ(w.out(), kOpen + " kvdVersion=\"" + version + "\"");
            const int end = word == 21 ? 22 : word == 201 ? 202 : 225;
            EXPECT_EQ(R(end == 22 ? w.call<22>() : end == 202 ? w.call<202>() : w.call<225>()), kOk);
            EXPECT_EQ(w.out(), kOpen + " kvdVersion=\"" + version + "\"/>");
            EXPECT_REPARSES(w.out());
        }
    }
}

// With the write-defaults key every attribute with a value is written, in the element's
// order; the texts a host leaves out stay out.
TEST(DOMDocument, AttributeOrderOfTheThirdForm) {
    Writer w;
    int32_t on = 1;
    w.call<3>(zent::kExportWriteDefaultsKey, static_cast<const void*>(&on));
    FlatArgs a = DocumentArgs(224, "2.2");
    a.text("creatorInfo", "c").text("filetypeGUID", "g").text("filetypeName", "n").text("accName", "x");
    EXPECT_EQ(R(CallWith<224>(w, a)), kOk);
    EXPECT_EQ(w.out(),
              kOpen +
                  " backgroundColor=\"#FFFFFF\" backgroundAlpha=\"1\" gridColor=\"#949494\" guidesColor=\"#58FFFF\""
                  " width=\"550\" height=\"400\" frameRate=\"24\" currentTimeline=\"0\" kvdVersion=\"2.2\""
                  " creatorInfo=\"c\" majorVersion=\"0\" minorVersion=\"0\" buildNumber=\"0\" gridSpacingX=\"10\""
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
                  " scaleContentWithStage=\"false\" filetypeGUID=\"g\" filetypeName=\"n\" accName=\"x\""
                  " tabIndex=\"0\" silent=\"false\" forceSimple=\"false\" autoLabeling=\"true\""
                  " hasAccessibleData=\"false\"");
}

// Clamped values are written as the bound and the first clamp's warning is returned; the
// default is compared before the clamp.
TEST(DOMDocument, ClampsAndDefaults) {
    const std::string v = " kvdVersion=\"2.2\"";
    struct Case {
        const char* name;
        int word;
        std::function<void(FlatArgs&)> set;
        std::string attributes;
        Rec result;
    };
    const Case cases[] = {
        {"width and frame rate", 21, [](FlatArgs& a) { a.real("width", 9000).real("frameRate", 0); },
         " width=\"8192\" frameRate=\"0.01\"" + v, W(3, 1)},
        {"width at its default", 21, [](FlatArgs& a) { a.real("width", 550); }, v, kOk},
        {"timeline height below -1", 21, [](FlatArgs& a) { a.number("timelineHeight", -5); },
         v + " timelineHeight=\"-1\"", W(3, 1)},
        {"auto-save interval 0", 201, [](FlatArgs& a) { a.number("autoSaveIntervalMinutes", 0); },
         v + " autoSaveIntervalMinutes=\"1\"", W(3, 1)},
        {"auto-save interval at its default", 201, [](FlatArgs& a) { a.number("autoSaveIntervalMinutes", 10); }, v,
         kOk},
        {"colour channels wrap", 21, [](FlatArgs& a) { a.colour("backgroundColor", 511, 255, 255); }, v, kOk},
        {"colour", 21, [](FlatArgs& a) { a.colour("gridColor", 1, 2, 0xABCD); }, " gridColor=\"#0102CD\"" + v, kOk},
        {"real source text", 21, [](FlatArgs& a) { a.real("height", RealText(12.5, "12.50")); },
         " height=\"12.50\"" + v, kOk},
        {"flag true only for 1", 21, [](FlatArgs& a) { a.number("gridSnapTo", 2).number("guidesSnapTo", 2); },
         v + " guidesSnapTo=\"false\"", kOk},
        {"codes", 21, [](FlatArgs& a) { a.number("rulerUnitType", 0).number("previewMode", 4); },
         v + " rulerUnitType=\"inches\" previewMode=\"full\"", kOk},
        {"third form texts", 224, [](FlatArgs& a) { a.text("filetypeGUID", "x").text("accName", "y"); },
         v + " filetypeGUID=\"x\" accName=\"y\"", kOk},
        {"second form ignores the third form's texts", 201, [](FlatArgs& a) { a.text("accName", "y"); },
         v + " accName=\"y\"", kOk},
        {"empty GUID", 21, [](FlatArgs& a) { a.text("postProcessorGUID", ""); }, v, kOk},
        {"GUID", 21, [](FlatArgs& a) { a.text("postProcessorGUID", "0123abcd-0123-4567-89AB-0123456789ab"); },
         v + " postProcessorGUID=\"0123abcd-0123-4567-89AB-0123456789ab\"", kOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Writer w;
        FlatArgs a = DocumentArgs(c.word, "2.2");
        c.set(a);
        EXPECT_EQ(R(Start(w, c.word, a)), c.result);
        EXPECT_EQ(w.out(), kOpen + c.attributes);
    }
}

// The version the root sets, with decimal arithmetic.
TEST(DOMDocument, SetsTheWriterVersion) {
    struct Case {
        const char* text;
        double number, major, minor;
    };
    const Case cases[] = {
        {"2.1", 2.1, 2, 1}, {"2.3", 2.3, 2, 3}, {"2.4", 2.4, 2, 4}, {"2.25", 2.25, 2, 2.5},
        {"2", 2, 2, 0},     {" 2.2xyz", 2.2, 2, 2}, {"abc", 0, 0, 0}, {"10.999", 10.99, 10, 9.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Writer w;
        EXPECT_EQ(R(CallWith<21>(w, DocumentArgs(21, c.text))), kOk);
        EXPECT_EQ(w.state->documentVersion, c.number);
        EXPECT_EQ(w.state->majorVersion, c.major);
        EXPECT_EQ(w.state->minorVersion, c.minor);
    }
}

TEST(DOMDocument, Refusals) {
    struct Case {
        const char* name;
        std::function<void(FlatArgs&)> set;
        Rec result;
        bool versionSet;
    };
    const Case cases[] = {
        {"no version", [](FlatArgs& a) { a.text("kvdVersion", nullptr); }, W(2, 3), false},
        {"GUID of four digits", [](FlatArgs& a) { a.text("postProcessorGUID", "1234"); }, W(9, 3), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Writer w;
        FlatArgs a = DocumentArgs(21, "2.2");
        c.set(a);
        EXPECT_EQ(R(CallWith<21>(w, a)), c.result);
        EXPECT_EQ(w.out(), "");
        EXPECT_EQ(w.state->minorVersion, c.versionSet ? 2.0 : 0.0);
    }
    // An empty version is the document's as a reader passes it: written, with a warning, and
    // the version numbers 0.
    Writer w;
    FlatArgs a = DocumentArgs(21, "");
    EXPECT_EQ(R(CallWith<21>(w, a)), W(7, 1));
    EXPECT_NE(w.out().find(" kvdVersion=\"\""), std::string::npos) << w.out();
    EXPECT_EQ(w.state->majorVersion, 0.0);
}

// A code outside its table refuses the element though its rows come after the start tag's
// first attributes: nothing of the tag is written, and the writer stays failed. A null real
// is an unexpected failure.
TEST(DOMDocument, FailuresAfterTheStartTag) {
    Writer w;
    FlatArgs a = DocumentArgs(21, "2.2");
    a.number("gridSnapAccuracy", 4);
    EXPECT_EQ(R(CallWith<21>(w, a)), W(9, 3));
    EXPECT_EQ(w.out(), "");
    EXPECT_EQ(R(w.call<5>(static_cast<int32_t>(prop::folders))), W(9, 3));
    EXPECT_EQ(w.out(), "");

    Writer v;
    FlatArgs b = DocumentArgs(21, "2.2");
    b.nullPointer("width");
    EXPECT_EQ(R(CallWith<21>(v, b)), W(11, 2));
}

// A start while elements are open is refused: nothing is written, nothing abandoned.
TEST(DOMDocument, StartWithOpenElementsIsRefused) {
    Writer w(false);
    w.call<5>(static_cast<int32_t>(prop::folders));
    const std::string before = w.out();
    EXPECT_EQ(R(CallWith<21>(w, DocumentArgs(21, "2.2"))), W(13, 2));
    EXPECT_EQ(w.out(), before);
    EXPECT_EQ(w.state->elementStack.size(), 1u);
    EXPECT_EQ(w.state->majorVersion, 1.0);
}

// A part has one top-level element: once a foreign element or an ended root has stood at the
// top, nothing more starts there, not even another root, and the refusal writes nothing.
TEST(DOMDocument, OneTopLevelElement) {
    Writer w;
    ASSERT_EQ(R(w.call<194>("span", nullptr, "", "")), kOk);
    ASSERT_EQ(R(w.call<195>("span", "", "")), kOk);
    const std::string afterForeign = w.out();
    EXPECT_EQ(R(CallWith<21>(w, DocumentArgs(21, "2.2"))), W(13, 2));
    EXPECT_EQ(w.out(), afterForeign);

    Writer v;
    CallWith<201>(v, DocumentArgs(201, "2.0"));
    EXPECT_EQ(R(v.call<225>()), kOk);  // the third form's end at version 2.0
    EXPECT_FALSE(v.state->rootOpen);
    const std::string once = v.out();
    EXPECT_EQ(R(v.call<5>(static_cast<int32_t>(prop::folders))), W(13, 2));
    EXPECT_EQ(R(CallWith<21>(v, DocumentArgs(21, "2.2"))), W(13, 2));
    EXPECT_EQ(R(v.call<194>("span", nullptr, "", "")), W(13, 2));
    EXPECT_EQ(v.out(), once);
}

// Any form's end closes any form's start.
TEST(DOMDocument, EndOfAnotherForm) {
    Writer v;
    CallWith<224>(v, DocumentArgs(224, "2.1"));
    EXPECT_EQ(R(v.call<22>()), kOk);
    EXPECT_EQ(v.out(), kOpen + " kvdVersion=\"2.1\"/>");
}

// A failure inside the accessibility group is recorded and shows in the element's result;
// nothing of the refused element is written.
TEST(DOMDocument, GroupFailureShowsInTheResult) {
    Writer w;
    FlatArgs a = DocumentArgs(21, "2.2");
    a.text("accName", "bad \xC3(");
    ZentrovaError* e = CallWith<21>(w, a);
    ASSERT_NE(e, nullptr);
    EXPECT_GE(e->severity, 2u);
    EXPECT_EQ(w.out(), "");
}

}  // namespace
