// Hooks of the writer rows of the timeline, ease, envelope and geometry elements (their rows
// are in writer/writer_words.h; the bodies in writer/animation_writing.cpp).
#pragma once

#include "core/state/writer_state.h"
#include "writer/element_table.h"

namespace zent {

// The ease counts the points written after its start; it closes only with two or more (36).
void StartEasePoints(ZentrovaKVDWriterData& state, const ArgSlot* values);
void CheckEasePoints(ZentrovaKVDWriterData& state);
void CountEasePoint(ZentrovaKVDWriterData& state);
// An envelope lives directly in a frame (13 elsewhere) and takes at most eight points (13).
void CheckEnvelopeParent(ZentrovaKVDWriterData& state, const ArgSlot* values);
void StartEnvelopePoints(ZentrovaKVDWriterData& state, const ArgSlot* values);
void TakeEnvelopePlace(ZentrovaKVDWriterData& state, const ArgSlot* values);
// A path's data text and an edge's strings are checked and kept pending for the path-data
// and edge words; the ends write what is pending into the start tag.
void BeginPathText(ZentrovaKVDWriterData& state, const ArgSlot* values);
void EndPathText(ZentrovaKVDWriterData& state);
void BeginEdgeTexts(ZentrovaKVDWriterData& state, const ArgSlot* values);
void WriteEdgeTexts(ZentrovaKVDWriterData& state);
void EndEdgeTexts(ZentrovaKVDWriterData& state);

}  // namespace zent
