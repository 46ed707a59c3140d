// Hooks of the start rows of the timeline, ease, envelope, geometry and inline elements
// (their rows are in reader/element_rules.cpp; the bodies in reader/animation_starts.cpp).
#pragma once

#include "zentrova.h"
#include "reader/attribute_walk.h"

namespace zent {

class ZentrovaKVDReaderData;

// A custom ease counts the points that follow it; each point counts, whatever its
// operation answers.
void StartEasePoints(ZentrovaKVDReaderData& state, AttrWalk& walk);
void CountEasePoint(ZentrovaKVDReaderData& state, AttrWalk& walk);
// A sound envelope opens room for its points; each point takes one place.
void StartEnvelopePoints(ZentrovaKVDReaderData& state, AttrWalk& walk);
void CountEnvelopePoint(ZentrovaKVDReaderData& state, AttrWalk& walk);
// A path's data and an edge's strings are replayed, segment by segment, through the path and
// edge words of the same table once the start has been accepted.
ZentrovaError* ReplayPathData(ZentrovaKVDReaderData& state, AttrWalk& walk, ZentrovaError* result);
ZentrovaError* ReplayEdgeStrings(ZentrovaKVDReaderData& state, AttrWalk& walk, ZentrovaError* result);
// An external reference needs its href, wherever it stands in the list: none gives 15 and
// 6, an empty one 6 (no texts), and no call.
void CheckExternalReference(ZentrovaKVDReaderData& state, AttrWalk& walk);

}  // namespace zent
