// The words of suite 6 as the writer's sources define them: the elements written from their
// descriptors and the procedures written by hand. writer/suite.cpp assembles the
// table from these (every word's type is checked against core/ops/kvd_ops.def).
#pragma once

#include <cstdint>

#include "core/elements/document.h"
#include "core/elements/geometry.h"
#include "core/elements/inline.h"
#include "core/elements/instances.h"
#include "core/elements/library.h"
#include "core/elements/settings.h"
#include "core/elements/swatches.h"
#include "core/elements/timelines.h"
#include "core/records/real.h"
#include "writer/animation_writing.h"
#include "writer/element_table.h"
#include "zentrova.h"

namespace zent {

// ---- Elements written from their descriptors -----------------------------------------------

// Hooks of the writer rows, defined beside their element (writer/document_element.cpp).
// DOMDocument: refuses to abandon open elements, sets the writer's version, checks
// postProcessorGUID; after its end only another DOMDocument may start.
void BeforeDocumentStart(ZentrovaKVDWriterData& state, const ArgSlot* values);
void AfterDocumentEnd(ZentrovaKVDWriterData& state);

// The writer rows are internal to the unit that assembles the suite, as their descriptors.
namespace {

struct DocumentWriting : WriteElementRow<DOMDocumentDesc> {
    static constexpr WriterStartHook beforeStart = &BeforeDocumentStart;
    static constexpr WriterEndHook afterEnd = &AfterDocumentEnd;
};

// Timelines, eases, envelopes and geometry (writer/animation_writing.h).
struct CustomEaseWriting : WriteElementRow<CustomEaseDesc> {
    static constexpr WriterStartHook afterRows = &StartEasePoints;
    static constexpr WriterEndHook beforeEnd = &CheckEasePoints;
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
                       WriteElementRow<IncludeDesc>>;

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

// The state the Edge start (written with the other shape elements) and the Path start set up
// for the edges, cubics and path-data words.
void BeginEdgeStrings(ZentrovaKVDWriterData& state);
void BeginPathData(ZentrovaKVDWriterData& state);

}  // namespace zent
