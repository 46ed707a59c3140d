// The generic start routine of the document reader: an element read natively is a start row
// over its descriptor (core/elements/): the walk over its attributes, an optional named hook
// after the walk, and the call of the newest of its start forms that the host's table
// selects (each form with the smallest table that selects it, from the descriptor).
//
//   StartOf<ReadStartRow<MyElementDesc>>()                                   // data only
//   struct DocumentStart : ReadStartRow<DOMDocumentDesc> {                    // with a hook
//       static void afterWalk(ZentrovaKVDReaderData& state, AttrWalk& walk) { RecordDocumentVersion(state, walk); }
//   };
//
// in the start rows of reader/element_rules.cpp (descriptors have internal linkage, so the
// rows and their hook structs live in that unit; a hook's body is a named function declared
// in reader/element_rules.h and defined beside its element).
#pragma once

#include <cstdint>

#include "reader/attribute_walk.h"
#include "reader/reader_calls.h"

namespace zent {

template <class E>
struct ReadStartRow {
    using Desc = E;
    // Runs after the walk and before the call; may change the values or refuse the call.
    static void afterWalk(ZentrovaKVDReaderData&, AttrWalk&) {}
    // Runs after the call with its result (only when the operation was called); returns the
    // start's result.
    static ZentrovaError* afterCall(ZentrovaKVDReaderData&, AttrWalk&, ZentrovaError* result) { return result; }
};

// Walks the attributes of S's element and calls its operation; returns the operation's
// result, null also when nothing was called (a required attribute missing, a rule refusing).
template <class S>
ZentrovaError* ReadElementStart(ZentrovaKVDReaderData& state, const char** attributes, int32_t) {
    using E = typename S::Desc;
    AttrWalk walk;
    WalkAttributes(state, ReadTables<E>::kAttributes, attributes, walk);
    S::afterWalk(state, walk);
    if (!walk.callsOperation()) return nullptr;
    return S::afterCall(state, walk, CallNewestForm<E>(state, walk.slots));
}


}  // namespace zent
