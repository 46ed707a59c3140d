// The words of suite 6 as the writer's sources define them: the elements written from their
// descriptors and the procedures written by hand. writer/suite.cpp assembles the
// table from these (every word's type is checked against core/ops/kvd_ops.def).
#pragma once

#include <cstdint>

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
#include "core/records/real.h"
#include "writer/animation_writing.h"
#include "writer/element_table.h"
#include "zentrova.h"

namespace zent {

// ---- Elements written from their descriptors -----------------------------------------------

// Hooks of the writer rows, defined beside their element (writer/document_element.cpp).
// DOMDocument: refuses to abandon open elements and to follow another top-level element,
// sets the writer's version, checks postProcessorGUID; after its end nothing may start.
void BeforeDocumentStart(ZentrovaKVDWriterData& state, ArgSlot* values);
// The same over the two texts: refuses open elements (13), sets the version, checks the GUID (9).
void CheckDocumentStart(ZentrovaKVDWriterData& state, const char* kvdVersion, const char* postProcessorGUID);
// The root is closed (shared with the JSX writer, whose fragments may follow one another).
void AfterDocumentEnd(ZentrovaKVDWriterData& state);
// The same, and the part's one top-level element is taken.
void AfterDocumentRootEnd(ZentrovaKVDWriterData& state);
// tlfTextObject (writer/tlf_text_element.cpp): after the start tag, raw XML off and TLF content
// on (the host may now call suite 10 on the same handle), then firstBaselineOffset by its code:
// nothing, a keyword, or the number; back inside the markup collection, raw XML on and TLF
// content off.
void WriteTLFTextObjectBaseline(ZentrovaKVDWriterData& state, ArgSlot* values);
// firstBaselineOffset by its code: 0 nothing, 1 and 2 a keyword, 3 the number (0 .. 1000),
// any other code 9.
void WriteFirstBaselineOffset(ZentrovaKVDWriterData& state, int32_t code, const ZTRealRecord* value);
void EndTLFTextObject(ZentrovaKVDWriterData& state);

// Shapes, fills, strokes and widths (writer/shape_elements.cpp).
// A gradient container resets the entry count at its start and needs 2 entries at its end (36).
void StartGradientContainer(ZentrovaKVDWriterData& state, ArgSlot* values);
void CheckGradientEntries(ZentrovaKVDWriterData& state);
void EndGradientContainer(ZentrovaKVDWriterData& state);
// A ratio must be given (2); an open gradient takes its descriptor's most entries (13).
void CountGradientEntry(ZentrovaKVDWriterData& state, ArgSlot* values);
void CountGradientEntryOf(ZentrovaKVDWriterData& state, const ZTRealRecord* ratio);
// A hairline's weight may go down to 0.05; the weight is written from its value alone.
void PrepareSolidStrokeWeight(ZentrovaKVDWriterData& state, ArgSlot* values);
void PrepareSolidStrokeWeightOf(ZentrovaKVDWriterData& state, ArgSlot& weight, int32_t solidStyle);
// The size of an oval or rectangle must be given and finite (2).
void CheckObjectBox(ZentrovaKVDWriterData& state, const ZTRealRecord* width, const ZTRealRecord* height);
// A variable point width needs 2 markers of its own at its end (36); each marker counts
// towards the element it stands in once its end tag is written.
void CheckWidthMarkers(ZentrovaKVDWriterData& state);
void CountWidthMarker(ZentrovaKVDWriterData& state);

// The writer rows are internal to the unit that assembles the suite, as their descriptors.
namespace {

struct DocumentWriting : WriteElementRow<DOMDocumentDesc> {
    static constexpr WriterStartHook beforeStart = &BeforeDocumentStart;
    static constexpr WriterEndHook afterEnd = &AfterDocumentRootEnd;
};

// Timelines, eases, envelopes and geometry (writer/animation_writing.h).
struct CustomEaseWriting : WriteElementRow<CustomEaseDesc> {
    static constexpr WriterStartHook afterRows = &StartEasePoints;
    static constexpr WriterEndHook beforeEnd = &CheckEasePoints;
};
// Shapes, fills, gradients, strokes, filters, widths and brushes.
template <class E>
struct GradientContainerWriting : WriteElementRow<E> {
    static constexpr WriterStartHook beforeStart = &StartGradientContainer;
    static constexpr WriterEndHook beforeEnd = &CheckGradientEntries;
    static constexpr WriterEndHook afterEnd = &EndGradientContainer;
};
struct GradientEntryWriting : WriteElementRow<GradientEntryDesc> {
    static constexpr WriterStartHook beforeStart = &CountGradientEntry;
};
struct SolidStrokeWriting : WriteElementRow<SolidStrokeDesc> {
    static constexpr WriterStartHook beforeStart = &PrepareSolidStrokeWeight;
};
template <class E>
struct ObjectBoxWriting : WriteElementRow<E> {
    static void check(ZentrovaKVDWriterData& state, ArgSlot* values) {
        CheckObjectBox(state, values[StorageOfArg<E>("objectWidth")].real, values[StorageOfArg<E>("objectHeight")].real);
    }
    static constexpr WriterStartHook beforeStart = &check;
};
struct VariablePointWidthWriting : WriteElementRow<VariablePointWidthDesc> {
    static constexpr WriterEndHook beforeEnd = &CheckWidthMarkers;
};
struct WidthMarkerWriting : WriteElementRow<WidthMarkerDesc> {
    static constexpr WriterEndHook afterEnd = &CountWidthMarker;
};
struct PointWriting : WriteElementRow<PointDesc> {
    static constexpr WriterEndHook afterEnd = &CountEasePoint;
};
struct SoundEnvelopeWriting : WriteElementRow<SoundEnvelopeDesc> {
    static constexpr WriterStartHook beforeStart = &CheckEnvelopeParent;
    static constexpr WriterStartHook afterRows = &StartEnvelopePoints;
};
struct SoundEnvelopePointWriting : WriteElementRow<SoundEnvelopePointDesc> {
    static constexpr WriterStartHook beforeStart = &TakeEnvelopePlace;
};
struct PathWriting : WriteElementRow<PathDesc> {
    static constexpr WriterStartHook afterRows = &BeginPathText;
    static constexpr WriterEndHook afterEnd = &EndPathText;
};
struct EdgeWriting : WriteElementRow<EdgeDesc> {
    static constexpr WriterStartHook afterRows = &BeginEdgeTexts;
    static constexpr WriterEndHook beforeEnd = &WriteEdgeTexts;
    static constexpr WriterEndHook afterEnd = &EndEdgeTexts;
};

struct TLFTextObjectWriting : WriteElementRow<TLFTextObjectDesc> {
    static constexpr WriterStartHook rowHook = &WriteTLFTextObjectBaseline;
    static constexpr WriterEndHook afterEnd = &EndTLFTextObject;
};

template <class... S>
struct WrittenElementList {};

// Every element the writer writes from its descriptor: its start and end words.
using WrittenElements =
    WrittenElementList<DocumentWriting, WriteElementRow<DOMBitmapInstanceDesc>,
                       WriteElementRow<DOMCompiledClipInstanceDesc>, WriteElementRow<DOMComponentInstanceDesc>,
                       WriteElementRow<DOMSymbolInstanceDesc>, WriteElementRow<DOMVideoInstanceDesc>,
                       WriteElementRow<DOMVideoDeprecatedInstanceDesc>, WriteElementRow<DOMSoundInstanceDesc>,
                       WriteElementRow<DOMFontInstanceDesc>,
                       // Timelines, layers, frames, eases, envelopes and geometry.
                       WriteElementRow<DOMTimelineDesc>, WriteElementRow<DOMLayerDesc>,
                       WriteElementRow<DOMFrameDesc>, CustomEaseWriting, PointWriting, SoundEnvelopeWriting,
                       SoundEnvelopePointWriting, PathWriting, EdgeWriting, WriteElementRow<MorphShapeDesc>,
                       WriteElementRow<MorphSegmentDesc>, WriteElementRow<MorphCurvesDesc>,
                       WriteElementRow<MorphHintDesc>,
                       // Library items, swatches, colour items and bitmap descriptions.
                       WriteElementRow<DOMFolderItemDesc>, WriteElementRow<DOMFontItemDesc>,
                       WriteElementRow<DOMSymbolItemDesc>, WriteElementRow<DOMComponentItemDesc>,
                       WriteElementRow<DOMCompiledClipItemDesc>, WriteElementRow<DOMBitmapItemDesc>,
                       WriteElementRow<DOMSoundItemDesc>, WriteElementRow<DOMVideoItemDesc>,
                       WriteElementRow<DOMVideoDeprecatedItemDesc>, WriteElementRow<ColorItemDesc>,
                       WriteElementRow<SolidSwatchItemDesc>, WriteElementRow<LinearGradientSwatchItemDesc>,
                       WriteElementRow<RadialGradientSwatchItemDesc>, WriteElementRow<BitmapDesc>,
                       WriteElementRow<CustomIconDesc>,
                       // Settings, publishing, private data, motion points, SWC and include lists.
                       WriteElementRow<PrinterSettingsDesc>, WriteElementRow<EncoderSettingsDesc>,
                       WriteElementRow<PublishItemDesc>, WriteElementRow<PDDesc>, WriteElementRow<TaskDesc>,
                       WriteElementRow<NodesDesc>, WriteElementRow<VideoDataHRefsDesc>, WriteElementRow<StateDesc>,
                       WriteElementRow<PinDesc>, WriteElementRow<DataPointDesc>,
                       WriteElementRow<PrivateDataItemDesc>, WriteElementRow<ExternalDesc>,
                       WriteElementRow<MatteColorDesc>, WriteElementRow<SwcDesc>, WriteElementRow<SwcItemDesc>,
                       WriteElementRow<IncludesItemDesc>, WriteElementRow<ExportAfterItemDesc>,
                       WriteElementRow<ClassDefinitionDesc>, WriteElementRow<AssetMapItemDesc>,
                       WriteElementRow<IncludeDesc>, WriteElementRow<FramescriptDesc>, WriteElementRow<DravelDesc>,
                       // TLF text objects, markup elements and fonts.
                       WriteElementRow<DOMTLFTextDesc>, TLFTextObjectWriting,
                       WriteElementRow<MarkupElementDesc>, WriteElementRow<TLFFontDesc>,
                       // Shapes, fills, gradients, strokes, filters, widths and brushes.
                       ObjectBoxWriting<DOMOvalObjectDesc>, ObjectBoxWriting<DOMRectangleObjectDesc>,
                       WriteElementRow<DOMShapeDesc>, WriteElementRow<DOMGroupDesc>,
                       WriteElementRow<ColorDesc>, WriteElementRow<MatrixDesc>, WriteElementRow<SolidColorDesc>,
                       GradientContainerWriting<LinearGradientDesc>, GradientContainerWriting<RadialGradientDesc>,
                       GradientEntryWriting, WriteElementRow<BitmapFillDesc>, WriteElementRow<FillStyleDesc>,
                       WriteElementRow<DropShadowFilterDesc>, WriteElementRow<BlurFilterDesc>,
                       WriteElementRow<BevelFilterDesc>, WriteElementRow<GlowFilterDesc>,
                       GradientContainerWriting<GradientGlowFilterDesc>,
                       GradientContainerWriting<GradientBevelFilterDesc>, WriteElementRow<AdjustColorFilterDesc>,
                       SolidStrokeWriting, WriteElementRow<DashedStrokeDesc>, WriteElementRow<DottedStrokeDesc>,
                       WriteElementRow<HatchedStrokeDesc>, WriteElementRow<RaggedStrokeDesc>,
                       WriteElementRow<StippleStrokeDesc>, WriteElementRow<PaintBrushStrokeDesc>,
                       WriteElementRow<StrokeStyleDesc>, WriteElementRow<ConstantWidthDesc>,
                       VariablePointWidthWriting, WidthMarkerWriting,
                       WriteElementRow<paintbrushdefinitionDesc>,
                       // Classic text, gradient meshes, 3-D objects, inverse kinematics.
                       WriteElementRow<DOMInputTextDesc>, WriteElementRow<DOMDynamicTextDesc>,
                       WriteElementRow<DOMStaticTextDesc>, WriteElementRow<DOMTextAttrsDesc>,
                       WriteElementRow<DOMGradientMeshDesc>, WriteElementRow<DOMThreeDObjectDesc>,
                       WriteElementRow<IKTreeDesc>, WriteElementRow<IKNodeDesc>, WriteElementRow<ChildNodeDesc>,
                       WriteElementRow<IKContourDesc>, WriteElementRow<NextContourDesc>,
                       WriteElementRow<IKContainedContourDesc>, WriteElementRow<IKStateDesc>,
                       // Text runs.
                       WriteElementRow<DOMTextRunDesc>>;

}  // namespace

// ---- Procedures written by hand -----------------------------------------------------------

ZentrovaError* KVDWriter_ReportError(void* handle, int32_t severity, ZentrovaError* error);
ZentrovaError* KVDWriter_SetParser(void* handle, void* parser);
ZentrovaError* KVDWriter_SetExportProperty(void* handle, const char* key, const void* value);
ZentrovaError* KVDWriter_GetExportProperty(void* handle, const char* key, void* out);
ZentrovaError* KVDWriter_StartCollection(void* handle, int32_t id);
ZentrovaError* KVDWriter_EndCollection(void* handle, int32_t id);

ZentrovaError* KVDWriter_MoveTo(void* handle, const ZTRealRecord* x, const ZTRealRecord* y, uint32_t relative);
ZentrovaError* KVDWriter_LineTo(void* handle, const ZTRealRecord* x, const ZTRealRecord* y, uint32_t kind,
                                uint32_t relative);
ZentrovaError* KVDWriter_QuadraticCurveTo(void* handle, const ZTRealRecord* cx, const ZTRealRecord* cy,
                                          const ZTRealRecord* x, const ZTRealRecord* y, int32_t controlGiven,
                                          uint32_t relative);
ZentrovaError* KVDWriter_CubicCurveTo(void* handle, const ZTRealRecord* c1x, const ZTRealRecord* c1y,
                                      const ZTRealRecord* c2x, const ZTRealRecord* c2y, const ZTRealRecord* x,
                                      const ZTRealRecord* y, int32_t firstControlGiven, uint32_t relative);
ZentrovaError* KVDWriter_ClosePath(void* handle);
ZentrovaError* KVDWriter_StartPathData(void* handle);
ZentrovaError* KVDWriter_EndPathData(void* handle);
ZentrovaError* KVDWriter_StartCubicsSegment(void* handle, int32_t a0, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                                            int32_t a5, const int32_t* anchorX, const int32_t* anchorY);
ZentrovaError* KVDWriter_EndCubicsSegment(void* handle, const int32_t* anchorX, const int32_t* anchorY);
ZentrovaError* KVDWriter_EdgeMoveTo(void* handle, int32_t x, int32_t y);
ZentrovaError* KVDWriter_CubicsMoveTo(void* handle, int32_t x, int32_t y);
ZentrovaError* KVDWriter_EdgeLineTo(void* handle, int32_t x, int32_t y, int32_t form, uint32_t style);
ZentrovaError* KVDWriter_EdgeQuadraticCurveTo(void* handle, int32_t cx, int32_t cy, int32_t x, int32_t y,
                                              int32_t form, uint32_t style);
ZentrovaError* KVDWriter_CubicsSegmentPoint(void* handle, int32_t x, int32_t y, int32_t upper, int32_t pointKind);

// Text content and foreign elements (writer/text_content.cpp).
ZentrovaError* KVDWriter_Characters(void* handle, const char* text, int32_t length);
ZentrovaError* KVDWriter_Cdata(void* handle, const char* text, int32_t length);
ZentrovaError* KVDWriter_RawXMLText(void* handle, const char* text, int32_t length);
ZentrovaError* KVDWriter_StartForeignElement(void* handle, const char* localName, void* attributes,
                                             const char* prefix, const char* namespaceURI);
ZentrovaError* KVDWriter_EndForeignElement(void* handle, const char* localName, const char* prefix,
                                           const char* namespaceURI);

// The state the Edge start (written with the other shape elements) and the Path start set up
// for the edges, cubics and path-data words.
void BeginEdgeStrings(ZentrovaKVDWriterData& state);
void BeginPathData(ZentrovaKVDWriterData& state);

}  // namespace zent
