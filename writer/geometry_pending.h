// The geometry a Path or an Edge start tag holds pending: the path data, edges and cubics
// buffers of the writer state, filled by a start's whole text and by the piece words (7 to
// 20), written into the start tag by its end or by the start tag of a child.
//
// A reader copying a document passes a path's text to the start and then replays the same
// segments through the piece words. The writer keeps one copy: after a start's text, the
// pieces are compared (as calls and values) with the segments the text parses into; when
// they replay exactly those segments, the pieces' own text is dropped at the write-out. Any
// other pieces are kept beside the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "core/records/real.h"
#include "core/state/writer_state.h"

namespace zent {

enum class GeometryBuffer : uint8_t { path, edges, cubics };

// Checks a start's text; when it parses, appends it to the buffer and starts comparing the
// pieces with it. False (nothing appended) on a syntax error.
[[nodiscard]] bool AppendGivenGeometry(ZentrovaKVDWriterData& state, GeometryBuffer buffer, const char* text);

// One piece about to be appended by word `word`: compared with the given text's segments.
// The values are the piece's arguments as the comparison takes them.
void NoteGeometryPiece(ZentrovaKVDWriterData& state, GeometryBuffer buffer, int32_t word,
                       std::initializer_list<int64_t> values);
// The same for an edges or cubics piece, whose text is a function of its values: true when
// it repeats the given text so far, and its text is held back (the caller moves only the last
// command and style); false when it is to be written, the held-back pieces before it written
// first.
bool HoldGeometryPiece(ZentrovaKVDWriterData& state, GeometryBuffer buffer, const GeometryPiece& piece);
// Writes an edges or cubics piece's text and moves the last command (and the edge style) as
// its word does (writer/path_writer.cpp).
void PutGeometryPiece(ZentrovaKVDWriterData& state, GeometryBuffer buffer, const GeometryPiece& piece);
// A real argument as the comparison takes it (its bits; a null record apart).
int64_t PieceValue(const ZTRealRecord* real);
// An optional coordinate (anchor) as the comparison takes it.
int64_t PieceValue(const int32_t* coordinate);

// Ends the comparison of a buffer about to be written: drops the pieces that repeated the
// given text (writes the held-back ones when they were fewer than its segments).
void SettleGeometry(ZentrovaKVDWriterData& state, GeometryBuffer buffer);

// Writes an open Edge start tag's pending edges and cubics strings into it and empties them.
void FlushPendingEdgeStrings(ZentrovaKVDWriterData& state);

// Writes whatever geometry the innermost open start tag holds pending (a Path's data without
// a trailing blank, an Edge's strings), before a child's start tag closes it; an Edge takes
// no edge pieces after that.
void FlushPendingGeometry(ZentrovaKVDWriterData& state);

}  // namespace zent
