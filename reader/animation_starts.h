// The start rows of the timeline, ease, envelope, geometry and inline elements that have a
// hook of their own (the others are data in reader/element_rules.cpp).
#pragma once

#include "core/elements/geometry.h"
#include "core/elements/inline.h"
#include "core/elements/timelines.h"
#include "reader/element_start.h"

namespace zent {

// A custom ease counts the points that follow it.
struct CustomEaseStart : ReadStartRow<CustomEaseDesc> {
    static void afterWalk(ZentrovaKVDReaderData& state, AttrWalk& walk);
};
// Each point counts, whatever its operation answers.
struct PointStart : ReadStartRow<PointDesc> {
    static void afterWalk(ZentrovaKVDReaderData& state, AttrWalk& walk);
};
// A sound envelope opens room for its points; each point takes one place.
struct SoundEnvelopeStart : ReadStartRow<SoundEnvelopeDesc> {
    static void afterWalk(ZentrovaKVDReaderData& state, AttrWalk& walk);
};
struct SoundEnvelopePointStart : ReadStartRow<SoundEnvelopePointDesc> {
    static void afterWalk(ZentrovaKVDReaderData& state, AttrWalk& walk);
};
// A path's data and an edge's strings are replayed, segment by segment, through the path
// and edge words of the same table once the start has been accepted.
struct PathStart : ReadStartRow<PathDesc> {
    static ZentrovaError* afterCall(ZentrovaKVDReaderData& state, AttrWalk& walk, ZentrovaError* result);
};
struct EdgeStart : ReadStartRow<EdgeDesc> {
    static ZentrovaError* afterCall(ZentrovaKVDReaderData& state, AttrWalk& walk, ZentrovaError* result);
};

// An external reference needs its href, wherever it stands in the list: none gives 15 and
// 6, an empty one 6 (no texts), and no call.
struct ExternalStart : ReadStartRow<ExternalDesc> {
    static void afterWalk(ZentrovaKVDReaderData& state, AttrWalk& walk);
};

}  // namespace zent
