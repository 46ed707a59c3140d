// Writer rows of the timeline, ease, envelope and geometry elements that have hooks
// (writer/animation_writing.cpp); their attributes are data (core/elements/timelines.h,
// core/elements/geometry.h).
#pragma once

#include "core/elements/geometry.h"
#include "core/elements/timelines.h"
#include "writer/element_table.h"

namespace zent {

// The ease counts the points written after its start; it closes only with two or more (36).
struct CustomEaseWriting : WriteElementRow<CustomEaseDesc> {
    static void startPoints(ZentrovaKVDWriterData& state, const ArgSlot* values);
    static void checkPoints(ZentrovaKVDWriterData& state);
    static constexpr WriterStartHook afterRows = &startPoints;
    static constexpr WriterEndHook beforeEnd = &checkPoints;
};
struct PointWriting : WriteElementRow<PointDesc> {
    static void countPoint(ZentrovaKVDWriterData& state);
    static constexpr WriterEndHook afterEnd = &countPoint;
};

// An envelope lives directly in a frame (13 elsewhere) and takes at most eight points (13).
struct SoundEnvelopeWriting : WriteElementRow<SoundEnvelopeDesc> {
    static void checkParent(ZentrovaKVDWriterData& state, const ArgSlot* values);
    static void startPoints(ZentrovaKVDWriterData& state, const ArgSlot* values);
    static constexpr WriterStartHook beforeStart = &checkParent;
    static constexpr WriterStartHook afterRows = &startPoints;
};
struct SoundEnvelopePointWriting : WriteElementRow<SoundEnvelopePointDesc> {
    static void takePlace(ZentrovaKVDWriterData& state, const ArgSlot* values);
    static constexpr WriterStartHook beforeStart = &takePlace;
};

// A path's data text and an edge's strings are checked and kept pending for the path-data
// and edge words; the ends write what is pending into the start tag.
struct PathWriting : WriteElementRow<PathDesc> {
    static void beginData(ZentrovaKVDWriterData& state, const ArgSlot* values);
    static void endData(ZentrovaKVDWriterData& state);
    static constexpr WriterStartHook afterRows = &beginData;
    static constexpr WriterEndHook afterEnd = &endData;
};
struct EdgeWriting : WriteElementRow<EdgeDesc> {
    static void beginStrings(ZentrovaKVDWriterData& state, const ArgSlot* values);
    static void writeStrings(ZentrovaKVDWriterData& state);
    static void endStrings(ZentrovaKVDWriterData& state);
    static constexpr WriterStartHook afterRows = &beginStrings;
    static constexpr WriterEndHook beforeEnd = &writeStrings;
    static constexpr WriterEndHook afterEnd = &endStrings;
};

}  // namespace zent
