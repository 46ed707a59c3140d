// The elements suite 14 writes from their descriptors (jsx/element_writer.h), and the hooks
// of their rows. jsx/suite.cpp assembles the table from this list; a hook is a named
// function declared here and defined beside its element (jsx/*.cpp).
#pragma once

#include "core/elements/document.h"
#include "core/elements/fills.h"
#include "core/elements/filters.h"
#include "core/elements/geometry.h"
#include "core/elements/inline.h"
#include "core/elements/instances.h"
#include "core/elements/armatures.h"
#include "core/elements/library.h"
#include "core/elements/mesh_3d.h"
#include "core/elements/settings.h"
#include "core/elements/shapes.h"
#include "core/elements/strokes.h"
#include "core/elements/swatches.h"
#include "core/elements/text_fields.h"
#include "core/elements/timelines.h"
#include "core/elements/tlf_text.h"
#include "jsx/element_writer.h"
#include "writer/animation_writing.h"
#include "jsx/paint_rows.h"  // fills, strokes, filters, eases, envelopes, records, tweens, widths

namespace zent {

template <class... Rows>
struct JSXElementList {};

// ---- Hooks (jsx/structure.cpp): document structure, shapes and geometry -----------------

// DOMDocument: kvdVersion at least 2.1, major and minor compared in order (5); then as the
// document writer: open elements refused (13), the version set, postProcessorGUID checked (9).
// Its end lets the next DOMDocument carry the root declarations again.
void BeforeJSXDocumentStart(ZentrovaKVDWriterData& state, ArgSlot* values);
void AfterJSXDocumentEnd(ZentrovaKVDWriterData& state);
// A guide layer's paths are always compact, until the layer ends.
void EnterJSXLayer(ZentrovaKVDWriterData& state, ArgSlot* values);
void LeaveJSXLayer(ZentrovaKVDWriterData& state);
// An oval or rectangle needs a width and a height that are given and not infinite (2).
void CheckJSXObjectBox(ZentrovaKVDWriterData& state, ArgSlot* values);
// A point's coordinates with one decimal each, in one piece (NaN: none; infinite: none and
// warning 3; a null one: 11); every point written counts for the ease around it.
void WriteJSXPoint(ZentrovaKVDWriterData& state, ArgSlot* values);
// A path's given data text (escaped) starts its path data; the path words add to it.
void BeginJSXPathData(ZentrovaKVDWriterData& state, ArgSlot* values);
// An edge's given strings, each checked (7, a warning, ends the taking), start its strings;
// its end writes them into the start tag (as the document writer's edge does).
void BeginJSXEdgeStrings(ZentrovaKVDWriterData& state, ArgSlot* values);

// Text, display objects and inverse kinematics (jsx/text_elements.cpp).
// A text field that grows with its text and has no width or height record writes none.
void SkipMissingTextFieldBox(ZentrovaKVDWriterData& state, ArgSlot* values);
// The text object: raw XML off and TLF content on for its markup (the raw-XML flag of its
// start kept for its end), then firstBaselineOffset at its place.
void StartJSXTextObject(ZentrovaKVDWriterData& state, ArgSlot* values);

// Descriptors have internal linkage, so the list and its rows do too.
namespace {

// Document structure, shapes and geometry.
struct DocumentJSX : JSXElementRow<DOMDocumentDesc> {
    static constexpr WriterStartHook beforeStart = &BeforeJSXDocumentStart;
    static constexpr WriterEndHook afterEnd = &AfterJSXDocumentEnd;
};
struct LayerJSX : JSXElementRow<DOMLayerDesc> {
    static constexpr WriterStartHook afterRows = &EnterJSXLayer;
    static constexpr WriterEndHook afterEnd = &LeaveJSXLayer;
};
template <class E>
struct ObjectBoxJSX : JSXElementRow<E> {
    static constexpr WriterStartHook beforeStart = &CheckJSXObjectBox;
};
struct PointJSX : JSXElementRow<PointDesc> {
    static constexpr WriterStartHook rowHook = &WriteJSXPoint;
    static constexpr WriterEndHook afterEnd = &CountEasePoint;
};
struct PathJSX : JSXElementRow<PathDesc> {
    static constexpr WriterStartHook afterRows = &BeginJSXPathData;
    static constexpr WriterEndHook afterEnd = &EndPathText;
};
struct EdgeJSX : JSXElementRow<EdgeDesc> {
    static constexpr WriterStartHook afterRows = &BeginJSXEdgeStrings;
    static constexpr WriterEndHook beforeEnd = &WriteEdgeTexts;
    static constexpr WriterEndHook afterEnd = &EndEdgeTexts;
};

// Text, display objects and inverse kinematics.
template <class E>
struct TextFieldJSX : JSXElementRow<E> {
    static constexpr WriterStartHook beforeStart = &SkipMissingTextFieldBox;
};
struct TextObjectJSX : JSXElementRow<TLFTextObjectDesc> {
    static constexpr WriterStartHook rowHook = &StartJSXTextObject;
};

using JSXElements = JSXElementList<
    // Document structure, shapes and geometry.
    DocumentJSX, JSXElementRow<DOMTimelineDesc>, LayerJSX, JSXElementRow<DOMFrameDesc>,
    JSXElementRow<DOMShapeDesc>, JSXElementRow<DOMGroupDesc>, ObjectBoxJSX<DOMOvalObjectDesc>,
    ObjectBoxJSX<DOMRectangleObjectDesc>, PointJSX, PathJSX, EdgeJSX, JSXElementRow<FillStyleDesc>,
    JSXElementRow<StrokeStyleDesc>, JSXElementRow<SolidColorDesc>, JSXElementRow<ColorDesc>,
    JSXElementRow<MatrixDesc>, JSXElementRow<TransformDesc>, JSXElementRow<MorphHintDesc>,
    // Library items, instances, swatches, bitmap and video data, compiled libraries, scripts
    // and document records (enumeration codes checked where they are written).
    JSXElementRowCodesInPlace<DOMFolderItemDesc>, JSXElementRowCodesInPlace<DOMSymbolItemDesc>,
    JSXElementRowCodesInPlace<DOMComponentItemDesc>, JSXElementRowCodesInPlace<DOMCompiledClipItemDesc>,
    JSXElementRowCodesInPlace<DOMBitmapItemDesc>, JSXElementRowCodesInPlace<DOMSoundItemDesc>,
    JSXElementRowCodesInPlace<DOMVideoItemDesc>, JSXElementRowCodesInPlace<DOMVideoDeprecatedItemDesc>,
    JSXElementRowCodesInPlace<DOMBitmapInstanceDesc>, JSXElementRowCodesInPlace<DOMCompiledClipInstanceDesc>,
    JSXElementRowCodesInPlace<DOMComponentInstanceDesc>, JSXElementRowCodesInPlace<DOMSymbolInstanceDesc>,
    JSXElementRowCodesInPlace<DOMVideoInstanceDesc>, JSXElementRowCodesInPlace<LinearGradientSwatchItemDesc>,
    JSXElementRowCodesInPlace<RadialGradientSwatchItemDesc>, JSXElementRowCodesInPlace<BitmapDesc>,
    JSXElementRowCodesInPlace<CustomIconDesc>, JSXElementRowCodesInPlace<EncoderSettingsDesc>,
    JSXElementRowCodesInPlace<NodesDesc>, JSXElementRowCodesInPlace<VideoDataHRefsDesc>,
    JSXElementRowCodesInPlace<SwcItemDesc>, JSXElementRowCodesInPlace<SwcDesc>,
    JSXElementRowCodesInPlace<ClassDefinitionDesc>, JSXElementRowCodesInPlace<IncludesItemDesc>,
    JSXElementRowCodesInPlace<AssetMapItemDesc>, JSXElementRowCodesInPlace<ExportAfterItemDesc>,
    JSXElementRowCodesInPlace<DravelDesc>, JSXElementRowCodesInPlace<PublishItemDesc>,
    JSXElementRowCodesInPlace<PrivateDataItemDesc>, JSXElementRowCodesInPlace<ExternalDesc>,
    JSXElementRowCodesInPlace<FramescriptDesc>,
    // Fills, strokes, filters, eases, envelopes, records, tweens, widths and brushes.
    GradientJSX<LinearGradientDesc>, GradientJSX<RadialGradientDesc>,
    JSXElementRow<BitmapFillDesc>, SolidStrokeJSX, JSXElementRow<DashedStrokeDesc>,
    JSXElementRow<DottedStrokeDesc>, JSXElementRow<HatchedStrokeDesc>, JSXElementRow<RaggedStrokeDesc>,
    JSXElementRow<StippleStrokeDesc>, GradientEntryJSX, JSXElementRow<ColorItemDesc>, JSXElementRow<SolidSwatchItemDesc>,
    FilterJSX<DropShadowFilterDesc>, FilterJSX<BlurFilterDesc>, FilterJSX<BevelFilterDesc>,
    FilterJSX<GlowFilterDesc>, GradientFilterJSX<GradientBevelFilterDesc>,
    GradientFilterJSX<GradientGlowFilterDesc>, FilterJSX<AdjustColorFilterDesc>, CustomEaseJSX,
    SoundEnvelopeJSX, SoundEnvelopePointJSX, JSXElementRow<IncludeDesc>, JSXElementRow<TaskDesc>,
    JSXElementRow<PDDesc>, JSXElementRow<PrinterSettingsDesc>, JSXElementRow<MorphShapeDesc>,
    JSXElementRow<MorphSegmentDesc>, JSXElementRow<MorphCurvesDesc>, WidthJSX<ConstantWidthDesc>,
    VariablePointWidthJSX, WidthMarkerJSX, BrushDefinitionJSX, JSXElementRow<PaintBrushStrokeDesc>,
    // Text, display objects and inverse kinematics.
    TextFieldJSX<DOMInputTextDesc>, TextFieldJSX<DOMDynamicTextDesc>, TextFieldJSX<DOMStaticTextDesc>,
    JSXElementRow<DOMTextAttrsDesc>, JSXElementRow<DOMTextRunDesc>, JSXElementRow<DOMFontItemDesc>,
    TextObjectJSX, JSXElementRow<MarkupElementDesc>, JSXElementRow<TLFFontDesc>,
    JSXElementRow<DOMVideoDeprecatedInstanceDesc>, JSXElementRow<DOMTLFTextDesc>,
    JSXElementRow<DOMGradientMeshDesc>, JSXElementRow<DOMThreeDObjectDesc>, JSXElementRow<DOMSoundInstanceDesc>,
    JSXElementRow<DOMFontInstanceDesc>, JSXElementRow<MatteColorDesc>, JSXElementRow<IKTreeDesc>,
    JSXElementRow<IKNodeDesc>, JSXElementRow<ChildNodeDesc>, JSXElementRow<IKContourDesc>,
    JSXElementRow<NextContourDesc>, JSXElementRow<IKContainedContourDesc>, JSXElementRow<IKStateDesc>,
    JSXElementRow<StateDesc>, JSXElementRow<PinDesc>, JSXElementRow<DataPointDesc>>;

}  // namespace

}  // namespace zent
