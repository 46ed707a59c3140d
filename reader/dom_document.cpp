// The document root DOMDocument: its 91 attributes, the document version it records in the
// reader state and the newest form of its start operation that the host's table holds.
#include "core/ops/kvd_ops.h"
#include "core/values/version.h"
#include "core/vocab/vocab.h"
#include "reader/element_rules.h"

namespace zent {

namespace {

using namespace attr_row;

// Slot k is argument k + 2 of the start operations. Slot 8 is the constant empty text
// that follows currentTimeline; 91..95 reach only the second and third forms, 96 and 97
// only the third.
constexpr int kDocumentSlots = 98;
constexpr int kVersionSlot = 9;

constexpr AttrRow kDocumentRows[] = {
    Colour("backgroundColor", 0, 255, 255, 255),
    Real("backgroundAlpha", 3, 1.0).Range(0.0, 1.0),
    Real("width", 4, 550.0).Range(1.0, 8192.0),
    Real("height", 5, 400.0).Range(1.0, 8192.0),
    Real("frameRate", 6, 24.0).Range(0.01, 120.0),
    Unsigned("currentTimeline", 7, 0),
    Text("kvdVersion", kVersionSlot).Required(),
    Text("creatorInfo", 10),
    Text("platform", 11),
    Text("versionInfo", 12),
    Unsigned("majorVersion", 13, 0),
    Unsigned("minorVersion", 14, 0),
    Unsigned("buildNumber", 15, 0),
    Real("gridSpacingX", 16, 10.0),
    Real("gridSpacingY", 17, 10.0),
    Colour("gridColor", 18, 148, 148, 148),
    Enum("gridSnapAccuracy", 21, kGridSnapAccuracyValueNames, 1),
    Bool("gridSnapTo", 22, false),
    Colour("guidesColor", 23, 88, 255, 255),
    Bool("guidesLocked", 26, false),
    Enum("guidesSnapAccuracy", 27, kGuidesSnapAccuracyValueNames, 1),
    Bool("guidesSnapTo", 28, true),
    Bool("guidesVisible", 29, true),
    Bool("gridVisible", 30, false),
    Bool("rulerVisible", 31, false),
    Bool("pixelSnap", 32, false),
    Bool("bitmapSnap", 33, true),
    Bool("snapAlign", 34, true),
    Bool("snapAlignBorder", 35, false),
    Real("snapAlignBorderSpacing", 36, 0.0).Range(0.0, 1440.0),
    Bool("snapAlignHorizontalCenter", 37, false),
    Real("snapAlignHorizontalSpacing", 38, 0.0).Range(0.0, 1440.0),
    Bool("snapAlignVerticalCenter", 39, false),
    Real("snapAlignVerticalSpacing", 40, 0.0).Range(0.0, 1440.0),
    Bool("objectsSnapTo", 41, true),
    Unsigned("nextSymbolIdentifier", 42, 1),
    Unsigned("nextMediaIdentifier", 43, 1),
    Unsigned("nextTextFieldIdentifier", 44, 1),
    Unsigned("breakPointCount", 45, 0),
    Integer("timelineHeight", 46, -1).Min(-1.0),
    Integer("timelineLabelWidth", 47, -1).Min(-1.0),
    Bool("hasPostProcessor", 48, false),
    Text("postProcessorName", 49),
    Bool("adjustViewAngle3D", 50, true),
    Real("viewAngle3D", 51, 55.0).Range(1.0, 179.0),
    Real("vanishingPoint3DX", 52, 275.0).Range(-115200.0, 115200.0),
    Real("vanishingPoint3DY", 53, 200.0).Range(-115200.0, 115200.0),
    Integer("previewFrame", 54, 0),
    Text("templateFilename", 55),
    Text("templateDescription", 56),
    Text("sharedLibraryURL", 57),
    Bool("exportComponentSchemasToSwf", 58, false),
    Enum("rulerUnitType", 59, kRulerUnitTypeValueNames, 5),
    Enum("previewMode", 60, kPreviewModeValueNames, 3),
    Enum("tabOrderMode", 61, kTabOrderModeValueNames, 0),
    Bool("hasLanguagePanelData", 62, false),
    AtoiInteger("languageAvailableIndex", 63, -1),
    Text("languageAvailableList", 64),
    Text("languageURL", 65),
    Text("languageDefault", 66),
    Text("languageForStage", 67),
    Bool("languageAutoDetect", 68, true),
    Enum("languageStringReplaceMethod", 69, kLanguageStringReplaceMethodValueNames, 0),
    Bool("useCarbonLineSpacing", 70, false),
    Unsigned("nextSceneIdentifier", 71, 1),
    Unsigned("nextItemIdentifier", 72, 1),
    Identifier("postProcessorGUID", 73),
    Text("postProcessorHRef", 74),
    Bool("viewOptionsAnimationControlVisible", 75, true),
    Bool("viewOptionsButtonsActive", 76, false),
    Bool("viewOptionsPasteBoardView", 77, true),
    Bool("viewOptionsLivePreview", 78, true),
    Bool("playOptionsPlayLoop", 79, true),
    Bool("playOptionsPlayPages", 80, true),
    Bool("playOptionsPlayFrameActions", 81, true),
    Bool("playOptionsPlaySounds", 82, true),
    Text("accName", 83),
    Text("description", 84),
    Text("shortcut", 85),
    Unsigned("tabIndex", 86, 0),
    Bool("silent", 87, false),
    Bool("forceSimple", 88, false),
    Bool("autoLabeling", 89, true),
    Bool("hasAccessibleData", 90, false),
    Bool("tabRulerVisible", 91, true),
    Bool("autoSaveEnabled", 92, false),
    Unsigned("autoSaveIntervalMinutes", 93, 10).Range(1.0, 1440.0),
    Bool("autoSaveHasPrompted", 94, false),
    Bool("scaleContentWithStage", 95, false),
    Text("filetypeGUID", 96),
    Text("filetypeName", 97),
};

constexpr FixedTextSlot kDocumentFixed[] = {{8, ""}};

constexpr int kDocumentRowCount = static_cast<int>(sizeof(kDocumentRows) / sizeof(kDocumentRows[0]));
static_assert(AttributeRowsFit(kDOMDocumentAttributeNames, kDocumentRows, kDocumentRowCount, kDocumentSlots,
                               kDocumentFixed, 1),
              "one row per DOMDocument attribute, in array order, slots 0..97 once each");
static_assert(KVDOp<kKVDWord_StartDOMDocument>::kFlatCount == 91 &&
                  KVDOp<kKVDWord_StartDOMDocumentV2>::kFlatCount == 96 &&
                  KVDOp<kKVDWord_StartDOMDocumentV3>::kFlatCount == kDocumentSlots,
              "the three forms take the first 91, 96 and 98 slots");

constexpr ElementAttributes kDocumentAttributes{kDOMDocumentAttributeNames, kDocumentRows, kDocumentRowCount,
                                                kDocumentSlots, kDocumentFixed, 1};

}  // namespace

ZentrovaError* ParseDOMDocumentAtts(ZentrovaKVDReaderData& state, const char** attributes, int32_t) {
    AttrWalk walk;
    WalkAttributes(state, kDocumentAttributes, attributes, walk);

    // The version is recorded also when kvdVersion is missing (then 0, 0, 0).
    const char* version = walk.has(attr::DOMDocument::kvdVersion) ? walk.slots[kVersionSlot].text : "";
    const VersionNumbers v = ParseDecimalVersion(version, false);
    state.documentVersion = v.value;
    state.majorVersion = v.major;
    state.minorVersion = v.minor;

    if (!walk.complete()) return nullptr;
    return CallNewestWithSlots<kKVDWord_StartDOMDocumentV3, kKVDWord_StartDOMDocumentV2, kKVDWord_StartDOMDocument>(
        state, walk.slots);
}

}  // namespace zent
