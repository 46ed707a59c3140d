// The DOMDocument element in its three forms (words 21/22, 201/202, 224/225). The forms
// differ only in the attributes they take: the second adds five after the first form's 91
// arguments, the third two more. Every form accepts every kvdVersion (a document of any
// version can be copied through whichever form a reader calls); the added attributes are
// written only when they differ from their defaults, as always.
#include <iterator>

#include "core/values/values.h"
#include "core/vocab/vocab.h"
#include "writer/element_table.h"
#include "writer/kvd_writer.h"
#include "writer/writer_words.h"

namespace zent {

namespace {

using namespace rows;

#define DOC(n) kDOMDocumentAttributeNames[attr::DOMDocument::n]

// Slot = argument position after the handle - 1. Defaults are those of the document
// attribute records (CKVDocumentAttributes, 2 and 3).
constexpr int kKVDVersionSlot = 9;
constexpr int kPostProcessorGUIDSlot = 73;

constexpr AttrRow kDocumentRows[] = {
    Colour(DOC(backgroundColor), 0, "#FFFFFF"),
    Real(DOC(backgroundAlpha), 3, 1, 0, 1),
    Colour(DOC(gridColor), 18, "#949494"),
    Colour(DOC(guidesColor), 23, "#58FFFF"),
    Real(DOC(width), 4, 550, 1, 8192),
    Real(DOC(height), 5, 400, 1, 8192),
    Real(DOC(frameRate), 6, 24, 0.01, 120),
    UInt(DOC(currentTimeline), 7, 0),
    Text(DOC(kvdVersion), kKVDVersionSlot),
    Text(DOC(creatorInfo), 10),
    Text(DOC(platform), 11),
    Text(DOC(versionInfo), 12),
    UInt(DOC(majorVersion), 13, 0),
    UInt(DOC(minorVersion), 14, 0),
    UInt(DOC(buildNumber), 15, 0),
    Real(DOC(gridSpacingX), 16, 10, 1, 288),
    Real(DOC(gridSpacingY), 17, 10, 1, 288),
    Code(DOC(gridSnapAccuracy), 21, kGridSnapAccuracyValueNames, 1),
    FlagOne(DOC(gridSnapTo), 22, false),
    FlagOne(DOC(guidesLocked), 26, false),
    Code(DOC(guidesSnapAccuracy), 27, kGuidesSnapAccuracyValueNames, 1),
    FlagOne(DOC(guidesSnapTo), 28, true),
    FlagOne(DOC(guidesVisible), 29, true),
    FlagOne(DOC(gridVisible), 30, false),
    FlagOne(DOC(rulerVisible), 31, false),
    FlagOne(DOC(pixelSnap), 32, false),
    FlagOne(DOC(bitmapSnap), 33, true),
    FlagOne(DOC(snapAlign), 34, true),
    FlagOne(DOC(snapAlignBorder), 35, false),
    FlagOne(DOC(snapAlignHorizontalCenter), 37, false),
    FlagOne(DOC(snapAlignVerticalCenter), 39, false),
    Real(DOC(snapAlignBorderSpacing), 36, 0, 0, 1440),
    Real(DOC(snapAlignHorizontalSpacing), 38, 0, 0, 1440),
    Real(DOC(snapAlignVerticalSpacing), 40, 0, 0, 1440),
    FlagOne(DOC(objectsSnapTo), 41, true),
    UInt(DOC(nextSymbolIdentifier), 42, 1),
    UInt(DOC(nextMediaIdentifier), 43, 1),
    UInt(DOC(nextTextFieldIdentifier), 44, 1),
    UInt(DOC(breakPointCount), 45, 0),
    AtLeast(Int(DOC(timelineHeight), 46, -1), -1),
    AtLeast(Int(DOC(timelineLabelWidth), 47, -1), -1),
    FlagOne(DOC(hasPostProcessor), 48, false),
    Text(DOC(postProcessorName), 49),
    FlagOne(DOC(adjustViewAngle3D), 50, true),
    Real(DOC(viewAngle3D), 51, 55, 1, 179),
    Real(DOC(vanishingPoint3DX), 52, 275, -115200, 115200),
    Real(DOC(vanishingPoint3DY), 53, 200, -115200, 115200),
    Int(DOC(previewFrame), 54, 0),
    Text(DOC(templateFilename), 55),
    Text(DOC(templateDescription), 56),
    Text(DOC(sharedLibraryURL), 57),
    FlagOne(DOC(exportComponentSchemasToSwf), 58, false),
    Code(DOC(rulerUnitType), 59, kRulerUnitTypeValueNames, 5),
    Code(DOC(previewMode), 60, kPreviewModeValueNames, 3),
    Code(DOC(tabOrderMode), 61, kTabOrderModeValueNames, 0),
    FlagOne(DOC(hasLanguagePanelData), 62, false),
    Int(DOC(languageAvailableIndex), 63, -1),
    Text(DOC(languageAvailableList), 64),
    Text(DOC(languageURL), 65),
    Text(DOC(languageDefault), 66),
    Text(DOC(languageForStage), 67),
    FlagOne(DOC(languageAutoDetect), 68, true),
    Code(DOC(languageStringReplaceMethod), 69, kLanguageStringReplaceMethodValueNames, 0),
    FlagOne(DOC(useCarbonLineSpacing), 70, false),
    UInt(DOC(nextSceneIdentifier), 71, 1),
    UInt(DOC(nextItemIdentifier), 72, 1),
    Text(DOC(postProcessorGUID), kPostProcessorGUIDSlot),
    Text(DOC(postProcessorHRef), 74),
    FlagOne(DOC(viewOptionsAnimationControlVisible), 75, true),
    FlagOne(DOC(viewOptionsButtonsActive), 76, false),
    FlagOne(DOC(viewOptionsPasteBoardView), 77, true),
    FlagOne(DOC(viewOptionsLivePreview), 78, true),
    FlagOne(DOC(playOptionsPlayLoop), 79, true),
    FlagOne(DOC(playOptionsPlayPages), 80, true),
    FlagOne(DOC(playOptionsPlayFrameActions), 81, true),
    FlagOne(DOC(playOptionsPlaySounds), 82, true),
    // The second form (arguments 92-96).
    FromForm(FlagOne(DOC(tabRulerVisible), 91, true), 2),
    FromForm(FlagOne(DOC(autoSaveEnabled), 92, false), 2),
    FromForm(WithRange(UInt(DOC(autoSaveIntervalMinutes), 93, 10), 1, 1440), 2),
    FromForm(FlagOne(DOC(autoSaveHasPrompted), 94, false), 2),
    FromForm(FlagOne(DOC(scaleContentWithStage), 95, false), 2),
    // The third form (arguments 97 and 98).
    FromForm(Text(DOC(filetypeGUID), 96), 3),
    FromForm(Text(DOC(filetypeName), 97), 3),
    // Arguments 84-91, in every form.
    Group(kAccessibilityGroup, {83, 84, 85, 86, 87, 88, 89, 90}),
};
#undef DOC

// A DOMDocument start refuses to abandon open elements (their end tags would never be
// written), sets the writer's version from kvdVersion, and checks postProcessorGUID.
void BeforeDocumentStart(ZentrovaKVDWriterData& state, const ElementDescriptor&, const ArgSlot* args) {
    CheckWriterCondition(state.elementStack.empty(), &state.error, 13);
    SetDocumentVersion(state, args[kKVDVersionSlot].text);
    CheckWriterCondition(IsGuidText(args[kPostProcessorGUIDSlot].text), &state.error, 9);
}

// After the end only another DOMDocument may start.
void AfterDocumentEnd(ZentrovaKVDWriterData& state, const ElementDescriptor&, const ArgSlot*) { state.rootOpen = false; }

constexpr ElementDescriptor DocumentStart(uint8_t form) {
    return ElementDescriptor{kvd_id::DOMDocument, false, false, kKVDVersionSlot, -1, 0, 0, form,
                       kDocumentRows, std::size(kDocumentRows), &BeforeDocumentStart, nullptr};
}
constexpr ElementDescriptor DocumentEnd() {
    return ElementDescriptor{kvd_id::DOMDocument, true, false, -1, -1, 0, 0, 1, nullptr, 0, nullptr, &AfterDocumentEnd};
}

}  // namespace

const ElementDescriptor kDocumentDescriptor = DocumentStart(1);
const ElementDescriptor kDocumentV2Descriptor = DocumentStart(2);
const ElementDescriptor kDocumentV3Descriptor = DocumentStart(3);
const ElementDescriptor kDocumentEndDescriptor = DocumentEnd();

}  // namespace zent
