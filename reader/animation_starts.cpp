// Hooks of the timeline, ease, envelope and geometry elements: the counters the end rules
// and the envelope limit read, and the replay of geometry strings.
#include "reader/animation_starts.h"

#include "core/elements/geometry.h"
#include "core/elements/inline.h"
#include "reader/reader_calls.h"

#include <cstring>

#include "core/error.h"
#include "core/state/reader_state.h"
#include "core/state/reports.h"
#include "reader/reader_errors.h"
#include "writer/path_strings.h"

namespace zent {

namespace {

constexpr int32_t kCodeBadValue = 18;
constexpr int32_t kCodeInvalidAttribute = 15;
constexpr int32_t kCodeRequiredMissing = 6;

void ReportBare(ZentrovaKVDReaderData& state, int32_t code) {
    ReportReaderError(state, code, nullptr, nullptr, kCategoryDocument, nullptr);
}

using GeometryParser = int32_t (*)(const char*, std::size_t, void*, const uint64_t*);

// Replays one geometry string; a syntax error is reported after what was replayed, with the
// given name and the whole text.
void Replay(ZentrovaKVDReaderData& state, const char* text, GeometryParser parse, const char* reportName) {
    if (!text || !*text) return;
    if (parse(text, std::strlen(text), state.handlerContext, state.handlers) != 0)
        ReportReaderError(state, kCodeBadValue, reportName, text, kCategoryDocument, nullptr);
}

}  // namespace

void StartEasePoints(ZentrovaKVDReaderData& state, AttrWalk&) { state.pointCount = 0; }

void CountEasePoint(ZentrovaKVDReaderData& state, AttrWalk&) { ++state.pointCount; }

void StartEnvelopePoints(ZentrovaKVDReaderData& state, AttrWalk&) { state.soundEnvelopePointCount = 0; }

void CountEnvelopePoint(ZentrovaKVDReaderData& state, AttrWalk&) { ++state.soundEnvelopePointCount; }

ZentrovaError* ReplayPathData(ZentrovaKVDReaderData& state, AttrWalk& walk, ZentrovaError* result) {
    const char* data = walk.slots[StorageOfArg<PathDesc>("data")].text;
    // A warning beside the start is the work done: the commands follow it too, and the start's
    // result, kept apart from the record the host may reuse for them, is reported after them.
    if (!OperationDone(result) || !data || !*data) return result;
    result = KeepHandlerResult(state, result);
    StopOnRefusal(state, CallHandler<kKVDWord_StartPathData>(state));
    Replay(state, data, &ParsePathData, "path");
    StopOnRefusal(state, CallHandler<kKVDWord_EndPathData>(state));
    return result;
}

ZentrovaError* ReplayEdgeStrings(ZentrovaKVDReaderData& state, AttrWalk& walk, ZentrovaError* result) {
    // As for a path's commands.
    if (!OperationDone(result)) return result;
    result = KeepHandlerResult(state, result);
    Replay(state, walk.slots[StorageOfArg<EdgeDesc>("edges")].text, &ParseEdges, "edge");
    Replay(state, walk.slots[StorageOfArg<EdgeDesc>("cubics")].text, &ParseCubics, "cubic");
    return result;
}

void CheckExternalReference(ZentrovaKVDReaderData& state, AttrWalk& walk) {
    constexpr int kRow = RowOfArg<ExternalDesc>("href");
    if (!walk.has(kRow)) ReportBare(state, kCodeInvalidAttribute);
    if (!walk.has(kRow) || !*walk.slots[StorageOfArg<ExternalDesc>("href")].text) {
        ReportBare(state, kCodeRequiredMissing);
        walk.refuseCall = true;
    }
}

}  // namespace zent
