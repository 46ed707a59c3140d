/*
 * Joins two lists into one constant table with a rule per element id: kEndRows gives end
 * operations and flags, kStartRows gives start routines and attribute tables. The join is by id
 * and each list fills its own members of a rule, so neither list has to follow the order of the
 * other. Elements that need more than the generic start routine get a small struct whose static
 * hook passes the reader state, and mostly the finished walk, to a function for that element. The
 * table does not change while a document is read; what changes lies in the reader state and the
 * walk. ReadsNatively combines a rule with the handler table of the state to decide whether the
 * generic routine may take an element.
 */
#include "reader/element_rules.h"

#include <array>

#include "core/elements/document.h"
#include "core/elements/fills.h"
#include "core/elements/filters.h"
#include "core/elements/instances.h"
#include "core/elements/geometry.h"
#include "core/elements/inline.h"
#include "core/elements/timelines.h"
#include "reader/animation_starts.h"
#include "core/elements/library.h"
#include "core/elements/settings.h"
#include "core/elements/swatches.h"
#include "core/elements/shapes.h"
#include "core/elements/strokes.h"
#include "core/elements/armatures.h"
#include "core/elements/mesh_3d.h"
#include "core/elements/text_fields.h"
#include "core/vocab/vocab.h"

namespace zent {

namespace {

// The object elements' rows (ids 257..379), then the empty row of every other id.
constexpr std::size_t kRuleCount = kKVDLastRuleId - kKVDFirstRuleId + 2;

// One line of kEndRows. BuildRules takes only end, endNew and flags out of the rule, so a start
// routine or attribute table set here would be dropped; those belong in kStartRows.
struct RuleRow {
    int32_t id;
    ElementRule rule;
};

// Sets members by name, so the lines of kEndRows do not depend on the member order of ElementRule.
// The members not named here keep their defaults. An omitted endNew means that the element has one
// form of its end operation, and a line with flags but no newer form passes {} in its place, as
// CustomEase does.
constexpr ElementRule Ends(NoArgumentCall end, NoArgumentCall endNew = {}, uint8_t flags = 0) {
    ElementRule r;
    r.end = end;
    r.endNew = endNew;
    r.flags = flags;
    return r;
}
// For an element that has no end operation but is marked for special treatment, such as
// GradientEntry. Its end word stays 0, which ReadsNatively takes as nothing to require.
constexpr ElementRule Flags(uint8_t flags) {
    ElementRule r;
    r.flags = flags;
    return r;
}

// End operations of the elements that have one (elements that are absent here end with no
// operation of their own). Where two are given the newer is used when the table holds it.
constexpr RuleRow kEndRows[] = {
    {kvd_id::DOMDocument, Ends(EndCall<kKVDWord_EndDOMDocument>(), EndCall<kKVDWord_EndDOMDocumentV2>(),
                               ElementRule::kDocumentRoot)},
    {kvd_id::DOMFolderItem, Ends(EndCall<kKVDWord_EndDOMFolderItem>())},
    {kvd_id::DOMFontItem, Ends(EndCall<kKVDWord_EndDOMFontItem>())},
    {kvd_id::DOMSoundItem, Ends(EndCall<kKVDWord_EndDOMSoundItem>())},
    {kvd_id::DOMBitmapItem, Ends(EndCall<kKVDWord_EndDOMBitmapItem>())},
    {kvd_id::DOMVideoItem, Ends(EndCall<kKVDWord_EndDOMVideoItem>())},
    {kvd_id::DOMCompiledClipItem, Ends(EndCall<kKVDWord_EndDOMCompiledClipItem>())},
    {kvd_id::DOMSymbolItem, Ends(EndCall<kKVDWord_EndDOMSymbolItem>(), EndCall<kKVDWord_EndDOMSymbolItemV2>())},
    {kvd_id::DOMComponentItem,
     Ends(EndCall<kKVDWord_EndDOMComponentItem>(), EndCall<kKVDWord_EndDOMComponentItemV2>())},
    {kvd_id::DOMTimeline, Ends(EndCall<kKVDWord_EndDOMTimeline>(), EndCall<kKVDWord_EndDOMTimelineV2>())},
    {kvd_id::DOMFrame, Ends(EndCall<kKVDWord_EndDOMFrame>())},
    {kvd_id::DOMLayer, Ends(EndCall<kKVDWord_EndDOMLayer>())},
    {kvd_id::DOMShape, Ends(EndCall<kKVDWord_EndDOMShape>())},
    {kvd_id::DOMGroup, Ends(EndCall<kKVDWord_EndDOMGroup>())},
    {kvd_id::DOMRectangleObject, Ends(EndCall<kKVDWord_EndDOMRectangleObject>())},
    {kvd_id::DOMOvalObject, Ends(EndCall<kKVDWord_EndDOMOvalObject>())},
    {kvd_id::DOMSymbolInstance,
     Ends(EndCall<kKVDWord_EndDOMSymbolInstance>(), EndCall<kKVDWord_EndDOMSymbolInstanceV2>())},
    {kvd_id::DOMBitmapInstance, Ends(EndCall<kKVDWord_EndDOMBitmapInstance>())},
    {kvd_id::DOMVideoInstance, Ends(EndCall<kKVDWord_EndDOMVideoInstance>())},
    {kvd_id::DOMCompiledClipInstance, Ends(EndCall<kKVDWord_EndDOMCompiledClipInstance>())},
    {kvd_id::DOMComponentInstance,
     Ends(EndCall<kKVDWord_EndDOMComponentInstance>(), EndCall<kKVDWord_EndDOMComponentInstanceV2>())},
    {kvd_id::DOMStaticText, Ends(EndCall<kKVDWord_EndDOMStaticText>())},
    {kvd_id::DOMInputText, Ends(EndCall<kKVDWord_EndDOMInputText>())},
    {kvd_id::DOMDynamicText, Ends(EndCall<kKVDWord_EndDOMDynamicText>())},
    {kvd_id::DOMTextRun, Ends(EndCall<kKVDWord_EndDOMTextRun>())},
    {kvd_id::DottedStroke, Ends(EndCall<kKVDWord_EndDottedStroke>())},
    {kvd_id::HatchedStroke, Ends(EndCall<kKVDWord_EndHatchedStroke>())},
    {kvd_id::DashedStroke, Ends(EndCall<kKVDWord_EndDashedStroke>())},
    {kvd_id::RaggedStroke, Ends(EndCall<kKVDWord_EndRaggedStroke>())},
    {kvd_id::StippleStroke, Ends(EndCall<kKVDWord_EndStippleStroke>())},
    {kvd_id::GradientGlowFilter, Ends(EndCall<kKVDWord_EndGradientGlowFilter>(), {}, ElementRule::kGradientContainer)},
    {kvd_id::GradientBevelFilter,
     Ends(EndCall<kKVDWord_EndGradientBevelFilter>(), {}, ElementRule::kGradientContainer)},
    {kvd_id::LinearGradient, Ends(EndCall<kKVDWord_EndLinearGradient>(), {}, ElementRule::kGradientContainer)},
    {kvd_id::RadialGradient, Ends(EndCall<kKVDWord_EndRadialGradient>(), {}, ElementRule::kGradientContainer)},
    {kvd_id::BitmapFill, Ends(EndCall<kKVDWord_EndBitmapFill>())},
    {kvd_id::Path, Ends(EndCall<kKVDWord_EndPath>())},
    {kvd_id::CustomEase, Ends(EndCall<kKVDWord_EndCustomEase>(), {}, ElementRule::kCustomEase)},
    {kvd_id::SolidStroke, Ends(EndCall<kKVDWord_EndSolidStroke>())},
    {kvd_id::SoundEnvelope, Ends(EndCall<kKVDWord_EndSoundEnvelope>())},
    {kvd_id::FillStyle, Ends(EndCall<kKVDWord_EndFillStyle>())},
    {kvd_id::StrokeStyle, Ends(EndCall<kKVDWord_EndStrokeStyle>())},
    {kvd_id::Edge, Ends(EndCall<kKVDWord_EndEdge>())},
    {kvd_id::DOMVideoDeprecatedItem, Ends(EndCall<kKVDWord_EndDOMVideoDeprecatedItem>())},
    {kvd_id::DOMVideoDeprecatedInstance, Ends(EndCall<kKVDWord_EndDOMVideoDeprecatedInstance>())},
    {kvd_id::SolidSwatchItem, Ends(EndCall<kKVDWord_EndSolidSwatchItem>())},
    {kvd_id::LinearGradientSwatchItem, Ends(EndCall<kKVDWord_EndLinearGradientSwatchItem>())},
    {kvd_id::EncoderSettings, Ends(EndCall<kKVDWord_EndEncoderSettings>())},
    {kvd_id::Nodes, Ends(EndCall<kKVDWord_EndNodes>())},
    {kvd_id::VideoDataHRefs, Ends(EndCall<kKVDWord_EndVideoDataHRefs>())},
    {kvd_id::SwcItem, Ends(EndCall<kKVDWord_EndSwcItem>())},
    {kvd_id::Swc, Ends(EndCall<kKVDWord_EndSwc>())},
    {kvd_id::ClassDefinition, Ends(EndCall<kKVDWord_EndClassDefinition>())},
    {kvd_id::IncludesItem, Ends(EndCall<kKVDWord_EndIncludesItem>())},
    {kvd_id::MorphShape, Ends(EndCall<kKVDWord_EndMorphShape>())},
    {kvd_id::MorphSegment, Ends(EndCall<kKVDWord_EndMorphSegment>())},
    {kvd_id::Dravel, Ends(EndCall<kKVDWord_EndDravel>())},
    {kvd_id::MorphCurves, Ends(EndCall<kKVDWord_EndMorphCurves>())},
    {kvd_id::ExportAfterItem, Ends(EndCall<kKVDWord_EndExportAfterItem>())},
    {kvd_id::AssetMapItem, Ends(EndCall<kKVDWord_EndAssetMapItem>())},
    {kvd_id::Bitmap, Ends(EndCall<kKVDWord_EndBitmap>())},
    {kvd_id::DOMTLFText, Ends(EndCall<kKVDWord_EndDOMTLFText>(), EndCall<kKVDWord_EndDOMTLFTextV2>())},
    {kvd_id::MarkupElement, Ends(EndCall<kKVDWord_EndMarkupElement>())},
    {kvd_id::RadialGradientSwatchItem, Ends(EndCall<kKVDWord_EndRadialGradientSwatchItem>())},
    {kvd_id::CustomIcon, Ends(EndCall<kKVDWord_EndCustomIcon>())},
    {kvd_id::IKTree, Ends(EndCall<kKVDWord_EndIKTree>())},
    {kvd_id::ChildNode, Ends(EndCall<kKVDWord_EndChildNode>())},
    {kvd_id::NextContour, Ends(EndCall<kKVDWord_EndNextContour>())},
    {kvd_id::IKNode, Ends(EndCall<kKVDWord_EndIKNode>())},
    {kvd_id::IKContour, Ends(EndCall<kKVDWord_EndIKContour>())},
    {kvd_id::PrivateDataItem, Ends(EndCall<kKVDWord_EndPrivateDataItem>())},
    {kvd_id::External, Ends(EndCall<kKVDWord_EndExternal>())},
    {kvd_id::IKContainedContour, Ends(EndCall<kKVDWord_EndIKContainedContour>())},
    {kvd_id::tlfTextObject, Ends(EndCall<kKVDWord_EndtlfTextObject>(), {}, ElementRule::kTlfTextObject)},
    {kvd_id::DOMGradientMesh, Ends(EndCall<kKVDWord_EndDOMGradientMesh>())},
    {kvd_id::DOMThreeDObject, Ends(EndCall<kKVDWord_EndDOMThreeDObject>())},
    {kvd_id::Framescript, Ends(EndCall<kKVDWord_EndFramescript>())},
    {kvd_id::ConstantWidth, Ends(EndCall<kKVDWord_EndConstantWidth>())},
    {kvd_id::VariablePointWidth, Ends(EndCall<kKVDWord_EndVariablePointWidth>(), {}, ElementRule::kWidthMarkers)},
    {kvd_id::WidthMarker, Ends(EndCall<kKVDWord_EndWidthMarker>(), {}, ElementRule::kWidthMarker)},
    {kvd_id::paintbrushdefinition, Ends(EndCall<kKVDWord_Endpaintbrushdefinition>())},
    {kvd_id::PaintBrushStroke, Ends(EndCall<kKVDWord_EndPaintBrushStroke>())},
    {kvd_id::GradientEntry, Flags(ElementRule::kGradientEntry)},
    {kvd_id::SoundEnvelopePoint, Flags(ElementRule::kEnvelopePoint)},
};

// Start rows: the elements read natively, each with the generic start routine over its
// descriptor (reader/element_start.h), and the oldest start operation it calls.
struct StartRow {
    // Decides the place in the table: BuildRules subtracts kKVDFirstRuleId from it, so the
    // position of the line in kStartRows has no effect.
    int32_t id;
    StartRoutine start;
    // The word that the handler table must hold before the element is read natively; 0 asks for
    // nothing.
    int16_t startWord;
    // Points at the constexpr tables of the descriptor, which have static storage: nothing is
    // owned or freed here, and the pointer stays valid for the whole run.
    const ElementAttributes* attributes;
};
// The start rows with a hook of their own.
struct DocumentStart : ReadStartRow<DOMDocumentDesc> {
    // Sets documentVersion, majorVersion and minorVersion on each call. When kvdVersion did not
    // count as present, the version parser is given an empty text, so the fields are written then
    // too and keep nothing from before.
    static void afterWalk(ZentrovaKVDReaderData& state, AttrWalk& walk) { RecordDocumentVersion(state, walk); }
};
// Timelines, eases, envelopes, geometry and inline elements (reader/animation_starts.h).
struct CustomEaseStart : ReadStartRow<CustomEaseDesc> {
    // The points of an ease are elements of their own with their own walk, so what concerns the
    // ease as a whole has to go through the reader state. The end row of CustomEase carries
    // kCustomEase as the counterpart to this hook.
    static void afterWalk(ZentrovaKVDReaderData& state, AttrWalk& walk) { StartEasePoints(state, walk); }
};
// Has a start row but no line in kEndRows, so for a point the start word alone decides whether it
// is read natively.
struct PointStart : ReadStartRow<PointDesc> {
    static void afterWalk(ZentrovaKVDReaderData& state, AttrWalk& walk) { CountEasePoint(state, walk); }
};
// Pairs with SoundEnvelopePointStart as CustomEaseStart does with PointStart: both hooks are
// handed the reader state, while the attributes of each element stay in its walk.
struct SoundEnvelopeStart : ReadStartRow<SoundEnvelopeDesc> {
    static void afterWalk(ZentrovaKVDReaderData& state, AttrWalk& walk) { StartEnvelopePoints(state, walk); }
};
// The kEnvelopePoint flag for this element comes from a Flags line in kEndRows; this struct
// supplies only the start side of the same rule.
struct SoundEnvelopePointStart : ReadStartRow<SoundEnvelopePointDesc> {
    static void afterWalk(ZentrovaKVDReaderData& state, AttrWalk& walk) { CountEnvelopePoint(state, walk); }
};
// Uses afterCall instead of afterWalk because the replay needs the result of the start operation
// as an input.
struct PathStart : ReadStartRow<PathDesc> {
    static ZentrovaError* afterCall(ZentrovaKVDReaderData& state, AttrWalk& walk, ZentrovaError* result) {
        // The returned error stands in for the one passed in, so the value must be handed back;
        // returning the old result instead would lose an error raised during the replay.
        return ReplayPathData(state, walk, result);
    }
};
// Follows the same pattern as PathStart: the result of the call goes in, and the result of the
// replay comes out in its place.
struct EdgeStart : ReadStartRow<EdgeDesc> {
    static ZentrovaError* afterCall(ZentrovaKVDReaderData& state, AttrWalk& walk, ZentrovaError* result) {
        return ReplayEdgeStrings(state, walk, result);
    }
};
struct TLFTextObjectStart : ReadStartRow<TLFTextObjectDesc> {
    static void afterWalk(ZentrovaKVDReaderData& state, AttrWalk& walk) { ReadFirstBaselineOffset(state, walk); }
};
struct ExternalStart : ReadStartRow<ExternalDesc> {
    static void afterWalk(ZentrovaKVDReaderData& state, AttrWalk& walk) { CheckExternalReference(state, walk); }
};
// Shapes, fills, gradients, strokes, filters, widths and brushes.
template <class E>
struct StrokeStart : ReadStartRow<E> {
    // Shared by the stroke elements, whose weight lies at a different place in each descriptor;
    // StorageOfArg finds that place from the argument name. The place holds the default of its row
    // when the tag gave no weight, so the check has a value to work on in both cases.
    static void afterWalk(ZentrovaKVDReaderData& state, AttrWalk& walk) {
        bool hairline = false;
        // Only SolidStroke is asked for solidStyle. With if constexpr the lookup is not
        // instantiated for the other strokes, so their descriptors need no such argument. A code
        // of 1 means hairline; when the attribute is absent the default of the row is compared,
        // since the walk sets defaults first.
        if constexpr (E::kId == kvd_id::SolidStroke) hairline = walk.slots[StorageOfArg<E>("solidStyle")].integer == 1;
        CheckStrokeWeight(state, walk.slots[StorageOfArg<E>("weight")], hairline);
    }
};
template <class E>
struct ObjectBoxStart : ReadStartRow<E> {
    static void afterWalk(ZentrovaKVDReaderData& state, AttrWalk& walk) {
        // Passes whether the two attributes were met, not whether their values were good. A
        // malformed number is reported by the walk but still counts as present, while an attribute
        // skipped because the handler table is smaller than the minWords of its row counts as
        // absent.
        RequireObjectBox(state, walk, walk.has(RowOfArg<E>("objectWidth")), walk.has(RowOfArg<E>("objectHeight")));
    }
};
struct GradientEntryStart : ReadStartRow<GradientEntryDesc> {
    // Takes nothing from the walk, so an entry is counted whatever its attributes held. The
    // containers of such entries are marked by kGradientContainer in kEndRows, and the entry
    // itself by kGradientEntry.
    static void afterWalk(ZentrovaKVDReaderData& state, AttrWalk&) { CountReadGradientEntry(state); }
};
struct ConstantWidthStart : ReadStartRow<ConstantWidthDesc> {
    static void afterWalk(ZentrovaKVDReaderData& state, AttrWalk& walk) { RequireConstantWidth(state, walk); }
};
// Only the marker has a start hook. Its container VariablePointWidth uses the plain start row and
// is tied in through the kWidthMarkers flag of its end row.
struct WidthMarkerStart : ReadStartRow<WidthMarkerDesc> {
    static void afterWalk(ZentrovaKVDReaderData& state, AttrWalk& walk) { RequireWidthMarker(state, walk); }
};

// Makes the start row from S alone: S names the descriptor through Desc, and the routine is
// instantiated for S, which is how the static hooks of a struct reach it without virtual calls or
// a stored hook pointer.
template <class S>
constexpr StartRow StartOf() {
    // The word comes from the first entry of kForms, so that entry has to remain the oldest form.
    // Naming ReadTables here also instantiates its static assertions, so a descriptor with more
    // than 128 rows or places fails to compile once it is listed.
    return StartRow{S::Desc::kId, &ReadElementStart<S>, S::Desc::kForms[0].word,
                    &ReadTables<typename S::Desc>::kAttributes};
}
// An element missing from this list has no start routine, and ReadsNatively then answers false
// even if it has an end row. Each id should stand here once: of two lines with the same id, the
// later would replace the earlier without a message. An element with a hook must be listed by its
// own struct, since a plain ReadStartRow over the same descriptor would leave the hook out.
constexpr StartRow kStartRows[] = {
    StartOf<DocumentStart>(),
    StartOf<ReadStartRow<DOMSymbolInstanceDesc>>(),
    StartOf<ReadStartRow<DOMComponentInstanceDesc>>(),
    StartOf<ReadStartRow<DOMCompiledClipInstanceDesc>>(),
    // Timelines, layers, frames, eases, envelopes and geometry.
    StartOf<ReadStartRow<DOMTimelineDesc>>(),
    StartOf<ReadStartRow<DOMLayerDesc>>(),
    StartOf<ReadStartRow<DOMFrameDesc>>(),
    StartOf<CustomEaseStart>(),
    StartOf<PointStart>(),
    StartOf<SoundEnvelopeStart>(),
    StartOf<SoundEnvelopePointStart>(),
    StartOf<PathStart>(),
    StartOf<EdgeStart>(),
    StartOf<ReadStartRow<MorphShapeDesc>>(),
    StartOf<ReadStartRow<MorphSegmentDesc>>(),
    StartOf<ReadStartRow<MorphCurvesDesc>>(),
    StartOf<ReadStartRow<MorphHintDesc>>(),
    StartOf<ReadStartRow<TaskDesc>>(),
    StartOf<ReadStartRow<NodesDesc>>(),
    StartOf<ReadStartRow<DOMShapeDesc>>(),
    StartOf<ReadStartRow<SolidColorDesc>>(),
    StartOf<ReadStartRow<MatteColorDesc>>(),
    StartOf<ReadStartRow<FillStyleDesc>>(),
    StartOf<ReadStartRow<StrokeStyleDesc>>(),
    StartOf<ReadStartRow<VideoDataHRefsDesc>>(),
    StartOf<ReadStartRow<ClassDefinitionDesc>>(),
    StartOf<ReadStartRow<AssetMapItemDesc>>(),
    StartOf<ReadStartRow<MarkupElementDesc>>(),
    StartOf<ReadStartRow<PrivateDataItemDesc>>(),
    StartOf<ExternalStart>(),
    StartOf<ReadStartRow<DOMTextRunDesc>>(),
    StartOf<ReadStartRow<DOMSoundInstanceDesc>>(),
    StartOf<ReadStartRow<DOMFontInstanceDesc>>(),
    // Library items, swatches, colour items and bitmap descriptions.
    StartOf<ReadStartRow<DOMFolderItemDesc>>(),
    StartOf<ReadStartRow<DOMFontItemDesc>>(),
    StartOf<ReadStartRow<DOMSymbolItemDesc>>(),
    StartOf<ReadStartRow<DOMComponentItemDesc>>(),
    StartOf<ReadStartRow<DOMCompiledClipItemDesc>>(),
    StartOf<ReadStartRow<DOMBitmapItemDesc>>(),
    StartOf<ReadStartRow<DOMSoundItemDesc>>(),
    StartOf<ReadStartRow<DOMVideoItemDesc>>(),
    StartOf<ReadStartRow<DOMVideoDeprecatedItemDesc>>(),
    StartOf<ReadStartRow<ColorItemDesc>>(),
    StartOf<ReadStartRow<SolidSwatchItemDesc>>(),
    StartOf<ReadStartRow<LinearGradientSwatchItemDesc>>(),
    StartOf<ReadStartRow<RadialGradientSwatchItemDesc>>(),
    StartOf<ReadStartRow<BitmapDesc>>(),
    StartOf<ReadStartRow<CustomIconDesc>>(),
    StartOf<ReadStartRow<DOMBitmapInstanceDesc>>(),
    // Settings, scripts, publishing, includes and SWC items.
    StartOf<ReadStartRow<PrinterSettingsDesc>>(),
    StartOf<ReadStartRow<EncoderSettingsDesc>>(),
    StartOf<ReadStartRow<PublishItemDesc>>(),
    StartOf<ReadStartRow<PDDesc>>(),
    StartOf<ReadStartRow<FramescriptDesc>>(),
    StartOf<ReadStartRow<DravelDesc>>(),
    StartOf<ReadStartRow<SwcDesc>>(),
    StartOf<ReadStartRow<SwcItemDesc>>(),
    StartOf<ReadStartRow<IncludesItemDesc>>(),
    StartOf<ReadStartRow<ExportAfterItemDesc>>(),
    StartOf<ReadStartRow<IncludeDesc>>(),
    // TLF text objects and their fonts.
    StartOf<ReadStartRow<DOMTLFTextDesc>>(),
    StartOf<TLFTextObjectStart>(),
    StartOf<ReadStartRow<TLFFontDesc>>(),
    // Shapes, fills, gradients, strokes, filters, widths and brushes.
    StartOf<ObjectBoxStart<DOMOvalObjectDesc>>(),
    StartOf<ObjectBoxStart<DOMRectangleObjectDesc>>(),
    StartOf<ReadStartRow<LinearGradientDesc>>(),
    StartOf<ReadStartRow<RadialGradientDesc>>(),
    StartOf<GradientEntryStart>(),
    StartOf<ReadStartRow<BitmapFillDesc>>(),
    StartOf<ReadStartRow<MatrixDesc>>(),
    StartOf<StrokeStart<SolidStrokeDesc>>(),
    StartOf<StrokeStart<DashedStrokeDesc>>(),
    StartOf<StrokeStart<DottedStrokeDesc>>(),
    StartOf<StrokeStart<HatchedStrokeDesc>>(),
    StartOf<StrokeStart<RaggedStrokeDesc>>(),
    StartOf<StrokeStart<StippleStrokeDesc>>(),
    StartOf<StrokeStart<PaintBrushStrokeDesc>>(),
    StartOf<ReadStartRow<DropShadowFilterDesc>>(),
    StartOf<ReadStartRow<BlurFilterDesc>>(),
    StartOf<ReadStartRow<BevelFilterDesc>>(),
    StartOf<ReadStartRow<GlowFilterDesc>>(),
    StartOf<ReadStartRow<GradientGlowFilterDesc>>(),
    StartOf<ReadStartRow<GradientBevelFilterDesc>>(),
    StartOf<ConstantWidthStart>(),
    StartOf<ReadStartRow<VariablePointWidthDesc>>(),
    StartOf<WidthMarkerStart>(),
    StartOf<ReadStartRow<paintbrushdefinitionDesc>>(),
    // Colour transforms and the adjust-colour filter.
    StartOf<ReadStartRow<ColorDesc>>(),
    StartOf<ReadStartRow<AdjustColorFilterDesc>>(),
    StartOf<ReadStartRow<DOMGroupDesc>>(),
    // Classic text, gradient meshes, 3-D objects, video instances, inverse kinematics.
    StartOf<ReadStartRow<DOMInputTextDesc>>(),
    StartOf<ReadStartRow<DOMDynamicTextDesc>>(),
    StartOf<ReadStartRow<DOMStaticTextDesc>>(),
    StartOf<ReadStartRow<DOMTextAttrsDesc>>(),
    StartOf<ReadStartRow<DOMGradientMeshDesc>>(),
    StartOf<ReadStartRow<DOMThreeDObjectDesc>>(),
    StartOf<ReadStartRow<DOMVideoInstanceDesc>>(),
    StartOf<ReadStartRow<DOMVideoDeprecatedInstanceDesc>>(),
    StartOf<ReadStartRow<IKTreeDesc>>(),
    StartOf<ReadStartRow<IKNodeDesc>>(),
    StartOf<ReadStartRow<ChildNodeDesc>>(),
    StartOf<ReadStartRow<IKContourDesc>>(),
    StartOf<ReadStartRow<NextContourDesc>>(),
    StartOf<ReadStartRow<IKContainedContourDesc>>(),
    StartOf<ReadStartRow<IKStateDesc>>(),
};

// Runs during compilation. The two loops write different members, so an element in both lists ends
// up with both halves, and swapping the loops would change nothing.
constexpr std::array<ElementRule, kRuleCount> BuildRules() {
    // Value-initialised, so an id found in neither list keeps a null start routine, zero words and
    // no flags. With ids 257 to 379 there are 379 - 257 + 2 = 124 rules.
    std::array<ElementRule, kRuleCount> rules{};
    for (const RuleRow& row : kEndRows) {
        // Id 257 goes to index 0 and id 379 to index 122, which leaves index 123 empty. An id
        // below the first wraps to a huge index, and an access outside the array is no constant
        // expression, so such a row stops the build.
        ElementRule& r = rules[static_cast<std::size_t>(row.id - kKVDFirstRuleId)];
        // Assigned even when the row has no end operation: a Flags line placed after an Ends line
        // for the same id would clear the operations, although the flags of both would be kept.
        r.end = row.rule.end;
        r.endNew = row.rule.endNew;
        r.flags |= row.rule.flags;
    }
    for (const StartRow& row : kStartRows) {
        ElementRule& r = rules[static_cast<std::size_t>(row.id - kKVDFirstRuleId)];
        // Leaves end, endNew and flags as the first loop set them.
        r.start = row.start;
        r.startWord = row.startWord;
        r.attributes = row.attributes;
    }
    return rules;
}

// Being constexpr, the table is complete before any code runs, so it depends on no order of static
// initialisation and needs no lock when several readers share it.
constexpr std::array<ElementRule, kRuleCount> kRules = BuildRules();
// Catches an id one past the last, 380 here, which would still fall inside the array and give its
// rule to all the ids that share the empty row.
static_assert(!kRules.back().start && !kRules.back().end.word && !kRules.back().endNew.word && !kRules.back().flags,
              "the row after the last object element is the empty row");

}  // namespace

// The array itself is local to this unit; other code reaches the rules through this pointer, which
// carries no length. An index must therefore be brought into range before it is used.
const ElementRule* const kKVDElementRules = kRules.data();

// Answers for one element against the handler table of this reader, so the same id can be native
// for one host and not for another. The start and the end are decided together, so an element is
// not started by the generic routine when its end operation is lacking.
bool ReadsNatively(const ZentrovaKVDReaderData& state, int32_t id) {
    const ElementRule& r = KVDElementRule(id);
    // Covers both the ids on the empty row and the elements that have only an end row.
    if (!r.start) return false;
    // Tests only the oldest start form; a table that holds a newer form but not this one does not
    // qualify.
    if (r.startWord && !HandlerHolds(state, r.startWord)) return false;
    // An element without an end operation, such as Matrix, passes on its start alone. endNew is
    // not asked for: DOMTimeline is native with EndDOMTimeline in the table whether or not
    // EndDOMTimelineV2 is there, since the newer form is used only when it is held.
    return r.end.word == 0 || HandlerHolds(state, r.end.word);
}

}  // namespace zent
