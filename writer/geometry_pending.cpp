#include "writer/geometry_pending.h"

#include <cstring>
#include <type_traits>
#include <vector>

#include "core/vocab/vocab.h"
#include "writer/attribute_output.h"
#include "writer/kvd_writer.h"
#include "writer/path_strings.h"

namespace zent {

namespace {

constexpr uint32_t kPathIdle = 18;   // last path command: no path data under way
constexpr uint32_t kNoCommand = 255;  // last edges or cubics command: none

// The values past a piece's count are zero in every piece (GeometryPiece's initializers), so
// two pieces are the same when all their bytes are.
static_assert(std::has_unique_object_representations_v<GeometryPiece>);
inline bool SamePiece(const GeometryPiece& a, const GeometryPiece& b) {
    return std::memcmp(&a, &b, sizeof(GeometryPiece)) == 0;
}

struct BufferParts {
    std::string& text;
    uint64_t& lineStart;
    GeometryWatch& watch;
};

BufferParts PartsOf(ZentrovaKVDWriterData& state, GeometryBuffer buffer) {
    switch (buffer) {
        case GeometryBuffer::edges: return {state.edges, state.edgesLineStart, state.edgesWatch};
        case GeometryBuffer::cubics: return {state.cubics, state.cubicsLineStart, state.cubicsWatch};
        default: return {state.pathData, state.pathLineStart, state.pathWatch};
    }
}

}  // namespace

int64_t PieceValue(const ZTRealRecord* real) {
    if (!real) return INT64_MIN;
    int64_t bits = 0;
    std::memcpy(&bits, &real->value, sizeof bits);
    return bits;
}

int64_t PieceValue(const int32_t* coordinate) { return coordinate ? *coordinate : INT64_MIN; }

bool AppendGivenGeometry(ZentrovaKVDWriterData& state, GeometryBuffer buffer, const char* text) {
    BufferParts parts = PartsOf(state, buffer);
    GeometryWatch& w = parts.watch;
    w.expected.clear();
    w.matched = 0;
    w.active = false;
    const std::size_t length = std::strlen(text);
    int32_t (*parse)(const char*, std::size_t, std::vector<GeometryPiece>&) =
        buffer == GeometryBuffer::path     ? &ParsePathDataInto
        : buffer == GeometryBuffer::edges ? &ParseEdgesInto
                                          : &ParseCubicsInto;
    // One pass checks the text and takes its segments.
    if (parse(text, length, w.expected) != 0) {
        w.expected.clear();
        return false;
    }
    parts.text.append(text, length);
    w.active = !w.expected.empty();
    return true;
}

void NoteGeometryPiece(ZentrovaKVDWriterData& state, GeometryBuffer buffer, int32_t word,
                       std::initializer_list<int64_t> values) {
    BufferParts parts = PartsOf(state, buffer);
    GeometryWatch& w = parts.watch;
    if (!w.active) return;
    GeometryPiece piece;
    piece.word = word;
    for (int64_t v : values) piece.values[piece.count++] = v;
    if (w.matched == 0) {
        w.mark = parts.text.size();
        w.markLineStart = parts.lineStart;
    }
    if (w.matched < w.expected.size() && SamePiece(w.expected[w.matched], piece))
        ++w.matched;
    else
        w.active = false;
}

namespace {

uint32_t& LastCommandOf(ZentrovaKVDWriterData& state, GeometryBuffer buffer) {
    return buffer == GeometryBuffer::edges ? state.lastEdgesCommand : state.lastCubicsCommand;
}

// Writes the held-back pieces of an edges or cubics buffer, as they would have been written
// as they came, and ends the holding.
void WriteHeldPieces(ZentrovaKVDWriterData& state, GeometryBuffer buffer, GeometryWatch& w) {
    if (!w.active || w.matched == 0) return;
    // From where the first of them started; they move the command and the style again as
    // they did when they were held.
    LastCommandOf(state, buffer) = w.markCommand;
    if (buffer == GeometryBuffer::edges) state.edgeStyle = w.markStyle;
    const uint32_t precision = state.precision;
    state.precision = w.markPrecision;
    for (std::size_t k = 0; k < w.matched; ++k) PutGeometryPiece(state, buffer, w.expected[k]);
    state.precision = precision;
    w.active = false;
}

}  // namespace

bool HoldGeometryPiece(ZentrovaKVDWriterData& state, GeometryBuffer buffer, const GeometryPiece& piece) {
    GeometryWatch& w = buffer == GeometryBuffer::edges ? state.edgesWatch : state.cubicsWatch;
    if (!w.active) return false;
    if (w.matched == 0) {
        w.markCommand = LastCommandOf(state, buffer);
        w.markStyle = state.edgeStyle;
        w.markPrecision = state.precision;
    }
    // The held text is written with the precision it came under: a change ends the holding.
    if (w.matched < w.expected.size() && SamePiece(w.expected[w.matched], piece) &&
        state.precision == w.markPrecision) {
        ++w.matched;
        return true;
    }
    WriteHeldPieces(state, buffer, w);
    w.active = false;
    return false;
}

void SettleGeometry(ZentrovaKVDWriterData& state, GeometryBuffer buffer) {
    BufferParts parts = PartsOf(state, buffer);
    GeometryWatch& w = parts.watch;
    if (buffer != GeometryBuffer::path) {
        // Pieces that repeated the whole text were never written; fewer are kept beside it.
        if (!(w.active && w.matched == w.expected.size())) WriteHeldPieces(state, buffer, w);
    } else if (w.active && w.matched > 0 && w.matched == w.expected.size() && w.mark <= parts.text.size()) {
        parts.text.resize(w.mark);
        parts.lineStart = w.markLineStart;
    }
    w.active = false;
    w.matched = 0;
    w.expected.clear();
}

void FlushPendingEdgeStrings(ZentrovaKVDWriterData& state) {
    SettleGeometry(state, GeometryBuffer::edges);
    SettleGeometry(state, GeometryBuffer::cubics);
    if (!state.edges.empty()) {
        WriteAttributeText(state, "edges", state.edges);
        state.edges.clear();
        state.lastEdgesCommand = kNoCommand;
    }
    if (!state.cubics.empty()) {
        WriteAttributeText(state, "cubics", state.cubics);
        state.cubics.clear();
        state.lastCubicsCommand = kNoCommand;
    }
}

void FlushPendingGeometry(ZentrovaKVDWriterData& state) {
    const ElementStackEntry* top = InnermostElement(state);
    if (!top) return;
    if (top->id == kvd_id::Path) {
        SettleGeometry(state, GeometryBuffer::path);
        if (state.pathData.empty()) return;
        WriteAttributeText(state, "data", state.pathData);
        state.pathData.clear();
        state.lastPathCommand = kPathIdle;
    } else if (top->id == kvd_id::Edge && state.insideEdge) {
        FlushPendingEdgeStrings(state);
        state.insideEdge = 0;
        state.cubicsFree = 0;
        state.segmentOpen = 0;
    }
}

}  // namespace zent
