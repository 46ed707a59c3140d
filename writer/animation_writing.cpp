// Hooks of the timeline, ease, envelope and geometry elements.
#include "writer/animation_writing.h"

#include "core/elements/geometry.h"

#include "core/vocab/vocab.h"
#include "writer/geometry_pending.h"
#include "writer/kvd_writer.h"
#include "writer/writer_words.h"

namespace zent {

namespace {

constexpr int32_t kCodeBadAttributeValue = 7;
constexpr int32_t kCodeWrongChild = 13;
constexpr int32_t kCodeMissingChild = 36;
constexpr uint32_t kEnvelopePointLimit = SoundEnvelopeDesc::kMaxChildren;

}  // namespace

void StartEasePoints(ZentrovaKVDWriterData& state, ArgSlot*) { state.customEasePointCount = 0; }

void CheckEasePoints(ZentrovaKVDWriterData& state) {
    CheckWriterCondition(state.customEasePointCount >= 2, &state.error, kCodeMissingChild);
}

void CountEasePoint(ZentrovaKVDWriterData& state) { ++state.customEasePointCount; }

void CheckEnvelopeParent(ZentrovaKVDWriterData& state, ArgSlot*) {
    const ElementStackEntry* top = InnermostElement(state);
    CheckWriterCondition(top && top->id == kvd_id::DOMFrame, &state.error, kCodeWrongChild);
}

void StartEnvelopePoints(ZentrovaKVDWriterData& state, ArgSlot*) {
    state.soundEnvelopePointCount = 0;
}

void TakeEnvelopePlace(ZentrovaKVDWriterData& state, ArgSlot*) {
    CheckWriterCondition(state.soundEnvelopePointCount < kEnvelopePointLimit, &state.error, kCodeWrongChild);
    ++state.soundEnvelopePointCount;  // before the start tag: a point the parent refuses still counts
}

void BeginPathText(ZentrovaKVDWriterData& state, ArgSlot* values) {
    state.pathData.clear();
    state.pathWatch.reset();
    BeginPathData(state);
    const char* data = values[StorageOfArg<PathDesc>("data")].text;
    if (!data || !*data) return;
    if (!AppendGivenGeometry(state, GeometryBuffer::path, data))
        SetWriterError(&state.error, kCodeBadAttributeValue, 3);  // the code's own severity
}

void EndPathText(ZentrovaKVDWriterData& state) { state.pathState = PathState::outside; }

void BeginEdgeTexts(ZentrovaKVDWriterData& state, ArgSlot* values) {
    BeginEdgeStrings(state);
    const char* edges = values[StorageOfArg<EdgeDesc>("edges")].text;
    const char* cubics = values[StorageOfArg<EdgeDesc>("cubics")].text;
    // A string with a syntax error is left out with a warning; after a faulty edges string
    // the cubics are not looked at.
    if (edges && *edges && !AppendGivenGeometry(state, GeometryBuffer::edges, edges)) {
        SetWriterError(&state.error, kCodeBadAttributeValue, 1);
        return;
    }
    if (cubics && *cubics && !AppendGivenGeometry(state, GeometryBuffer::cubics, cubics))
        SetWriterError(&state.error, kCodeBadAttributeValue, 1);
}

void WriteEdgeTexts(ZentrovaKVDWriterData& state) { FlushPendingEdgeStrings(state); }

void EndEdgeTexts(ZentrovaKVDWriterData& state) {
    state.insideEdge = 0;
    state.cubicsFree = 0;
}

}  // namespace zent
