// The document root DOMDocument: its attributes for the reader and the writer, and its
// three start operations (the second adds five arguments after the first's 91, the third
// two more).
#pragma once

#include "core/elements/element_desc.h"
#include "core/elements/groups.h"
#include "core/elements/record_check.h"
#include "core/vocab/vocab.h"

namespace zent {

// Descriptors have internal linkage: their rows point at the name and value arrays of
// core/vocab/, which are internal to each translation unit, so one definition of a row table
// shared by several units could not point at the same arrays.
namespace {

// Describes the document's root element as constants: its id, names, start forms and one row table
// that serves reader and writer. The table is put together at compile time from the document's own
// attributes and the accessibility rows. Three start forms carry growing argument lists, while JSX
// has a single form. The assertions below compare this one descriptor with the forms and with five
// records among which the attributes are kept, so a new attribute or default usually means edits
// in several places that must agree.
struct DOMDocumentDesc : ElementDescBase {
    // The same id that CheckKVDChild treats as the root, accepted there while no root is open.
    static constexpr int32_t kId = kvd_id::DOMDocument;
    // The names exist apart from the rows, so an added attribute needs an entry in both.
    static constexpr const char* const* kNames = kDOMDocumentAttributeNames;
    // The forms run from shortest to longest: 91 arguments, then 91 + 5 = 96, then 96 + 2 = 98.
    // The first has no gate and the later two each have one, differing in the second number. The
    // last two arguments are filetypeGUID and filetypeName.
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMDocument,
                                             ElementForm(kKVDWord_StartDOMDocumentV2).Gate(2, 1),
                                             ElementForm(kKVDWord_StartDOMDocumentV3).Gate(2, 2)};
    // The constant empty text that follows currentTimeline.
    static constexpr FixedArg kFixed[] = {{"ignoredText", ""}};
    // The number of entries in kFixed; adding a fixed argument means raising this as well.
    static constexpr std::size_t kFixedCount = 1;

    // Arguments that come with a later form follow the earlier ones, so the filetype rows close
    // this run; a new attribute in the middle would shift those behind it. Only kvdVersion is
    // required. Defaults lie inside their limits: frameRate starts at 24 within 0.01 to 120, which
    // rules out zero, and timelineHeight starts at -1, its minimum. The default vanishing point,
    // 275 by 200, is the centre of the default 550 by 400 stage, but the rows are independent:
    // another width does not move it.
    static constexpr auto kRows = SpliceRows(RowRun{
        // The JSX document always writes the stage's colour, size and rate.
        desc::Colour("backgroundColor", 255, 255, 255).JSXAlways(),
        desc::Real("backgroundAlpha", 1.0).Range(0.0, 1.0).JSXAlways(),
        desc::Colour("gridColor", 148, 148, 148),
        desc::Colour("guidesColor", 88, 255, 255),
        desc::Real("width", 550.0).Range(1.0, 8192.0).JSXAlways(),
        desc::Real("height", 400.0).Range(1.0, 8192.0).JSXAlways(),
        desc::Real("frameRate", 24.0).Range(0.01, 120.0).JSXAlways(),
        desc::Unsigned("currentTimeline", 0),
        desc::Text("kvdVersion").Required(),
        desc::Text("creatorInfo"),
        desc::Text("platform"),
        desc::Text("versionInfo"),
        desc::Unsigned("majorVersion", 0),
        desc::Unsigned("minorVersion", 0),
        desc::Unsigned("buildNumber", 0),
        // The writer keeps the grid spacing within 1..288; the reader passes any number.
        desc::Real("gridSpacingX", 10.0).WriteRange(1, 288),
        desc::Real("gridSpacingY", 10.0).WriteRange(1, 288),
        desc::Enum("gridSnapAccuracy", kGridSnapAccuracyValueNames, 1),
        desc::Bool("gridSnapTo", false),
        desc::Bool("guidesLocked", false),
        desc::Enum("guidesSnapAccuracy", kGuidesSnapAccuracyValueNames, 1),
        desc::Bool("guidesSnapTo", true),
        desc::Bool("guidesVisible", true),
        desc::Bool("gridVisible", false),
        desc::Bool("rulerVisible", false),
        desc::Bool("pixelSnap", false),
        desc::Bool("bitmapSnap", true),
        desc::Bool("snapAlign", true),
        desc::Bool("snapAlignBorder", false),
        desc::Bool("snapAlignHorizontalCenter", false),
        desc::Bool("snapAlignVerticalCenter", false),
        desc::Real("snapAlignBorderSpacing", 0.0).Range(0.0, 1440.0),
        desc::Real("snapAlignHorizontalSpacing", 0.0).Range(0.0, 1440.0),
        desc::Real("snapAlignVerticalSpacing", 0.0).Range(0.0, 1440.0),
        desc::Bool("objectsSnapTo", true),
        desc::Unsigned("nextSymbolIdentifier", 1),
        desc::Unsigned("nextMediaIdentifier", 1),
        desc::Unsigned("nextTextFieldIdentifier", 1),
        desc::Unsigned("breakPointCount", 0),
        desc::Integer("timelineHeight", -1).Min(-1.0),
        desc::Integer("timelineLabelWidth", -1).Min(-1.0),
        desc::Bool("hasPostProcessor", false),
        desc::Text("postProcessorName"),
        desc::Bool("adjustViewAngle3D", true),
        desc::Real("viewAngle3D", 55.0).Range(1.0, 179.0),
        desc::Real("vanishingPoint3DX", 275.0).Range(-115200.0, 115200.0),
        desc::Real("vanishingPoint3DY", 200.0).Range(-115200.0, 115200.0),
        desc::Integer("previewFrame", 0),
        desc::Text("templateFilename"),
        desc::Text("templateDescription"),
        desc::Text("sharedLibraryURL"),
        desc::Bool("exportComponentSchemasToSwf", false),
        desc::Enum("rulerUnitType", kRulerUnitTypeValueNames, 5),
        desc::Enum("previewMode", kPreviewModeValueNames, 3),
        desc::Enum("tabOrderMode", kTabOrderModeValueNames, 0),
        desc::Bool("hasLanguagePanelData", false),
        desc::AtoiInteger("languageAvailableIndex", -1),
        desc::Text("languageAvailableList"),
        desc::Text("languageURL"),
        desc::Text("languageDefault"),
        desc::Text("languageForStage"),
        desc::Bool("languageAutoDetect", true),
        desc::Enum("languageStringReplaceMethod", kLanguageStringReplaceMethodValueNames, 0),
        desc::Bool("useCarbonLineSpacing", false),
        desc::Unsigned("nextSceneIdentifier", 1),
        desc::Unsigned("nextItemIdentifier", 1),
        desc::Identifier("postProcessorGUID"),  // the writer checks its form in its hook
        desc::Text("postProcessorHRef"),
        desc::Bool("viewOptionsAnimationControlVisible", true),
        desc::Bool("viewOptionsButtonsActive", false),
        desc::Bool("viewOptionsPasteBoardView", true),
        desc::Bool("viewOptionsLivePreview", true),
        desc::Bool("playOptionsPlayLoop", true),
        desc::Bool("playOptionsPlayPages", true),
        desc::Bool("playOptionsPlayFrameActions", true),
        desc::Bool("playOptionsPlaySounds", true),
        desc::Bool("tabRulerVisible", true),
        desc::Bool("autoSaveEnabled", false),
        desc::Unsigned("autoSaveIntervalMinutes", 10).Range(1.0, 1440.0),
        desc::Bool("autoSaveHasPrompted", false),
        desc::Bool("scaleContentWithStage", false),
        desc::Text("filetypeGUID"),
        desc::Text("filetypeName"),
    }, kAccessRows);
    // The JSX document takes the second form's arguments (no filetype attributes).
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMDocument};
};
// Covers all three forms at once, so a row that suits the longest form still has to fit the
// shorter two.
static_assert(CheckElement<DOMDocumentDesc>(), "DOMDocument agrees with its forms");
// The JSX form has no filetype arguments, so the rows must agree with a list shorter than the
// third form's.
static_assert(CheckJSXElement<DOMDocumentDesc>(), "DOMDocument agrees with its JSX words");

// The first of five records checked against the same rows. A default changed in kRows has to be
// changed in the record that holds the attribute too, or the build stops at one of these lines.
static_assert(CheckRecord<DOMDocumentDesc, record_defaults::kCKVCoreDocAttributes>(), "DOMDocument: the header record starts at its defaults");
// The document attributes are spread over three records, and this is the first of them; each is
// compared separately, so the failing line names the record to look at.
static_assert(CheckRecord<DOMDocumentDesc, record_defaults::kCKVDocumentAttributes>(), "DOMDocument: the document record starts at its defaults");
// A separate record with its own defaults, so agreement of the first document record says nothing
// about this one.
static_assert(CheckRecord<DOMDocumentDesc, record_defaults::kCKVDocumentAttributes2>(), "DOMDocument: the second document record starts at its defaults");
// An attribute moved between the document records has to keep its default, since it is then
// compared under the new record.
static_assert(CheckRecord<DOMDocumentDesc, record_defaults::kCKVDocumentAttributes3>(), "DOMDocument: the third document record starts at its defaults");
// Concerns the rows spliced in from kAccessRows, whose defaults are not written in this
// descriptor; a mismatch here is settled in that shared list or in the record, not in the run
// above.
static_assert(CheckRecord<DOMDocumentDesc, record_defaults::kCKVAccessAttribGroup>(), "DOMDocument: the accessibility record starts at its defaults");

}  // namespace

}  // namespace zent
