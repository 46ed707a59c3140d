// Words 7 to 20: the path data of an open Path start tag and the edges and cubics strings
// of an open Edge, built call by call in three buffers of the writer state. Tokens
// (letters, the style digit, separators) go through the line-break rule; numbers are
// appended directly, so a line never breaks inside or in front of a number. What is written
// here reads back through the parsers of writer/path_strings.h into the same calls.
#include <cmath>
#include <string>

#include "core/emit/format.h"
#include "core/emit/layout.h"
#include "core/values/fixed_coordinate.h"
#include "writer/attribute_output.h"
#include "writer/geometry_pending.h"
#include "writer/kvd_writer.h"
#include "writer/value_writers.h"
#include "writer/writer_words.h"

namespace zent {

namespace {

// Last-command values.
constexpr uint32_t kPathIdle = 18;     // no path data under way
// The values 18 and 19 lie past the 18 letters of kPathLetters (indices 0 to 17), so AppendLetter
// never takes the first command for a repetition.
constexpr uint32_t kPathStarted = 19;  // started, no command yet
// The index of "Z" in kPathLetters; the two must be changed together.
constexpr uint32_t kPathClose = 16;    // "Z"
constexpr uint32_t kNoCommand = 255;   // edges and cubics: nothing since the Edge start

// Two letters for each command, absolute then relative, so an index is twice the command plus the
// relative flag: "v" is 2 * 3 + 1 = 7. The parser splits the number the same way, with command >>
// 1 and command & 1.
constexpr const char kPathLetters[] = "MmLlHhVvQqTtCcSsZz";
// In the order of the command numbers that ParseEdgesWith switches on, so that form 1 gives "/"
// (2) or "]" (4) on both sides.
constexpr const char kEdgeLetters[] = "!S/|][";
constexpr const char kCubicLetters[] = "!()QqPp";

// The line-break rule of the edges and cubics buffers (the path data's is the core's).
void AppendToken(const ZentrovaKVDWriterData& state, std::string& buffer, uint64_t& lineStart, const char* token) {
    // With a precision of 3 the limit is 244: a token that finds 245 bytes already on the line
    // goes to a new one. For a precision above 247 the unsigned subtraction wraps, which is why
    // the next line tests the precision before it uses the limit.
    const uint64_t limit = 247u - static_cast<uint64_t>(state.precision);
    if (state.precision <= 247 && buffer.size() - lineStart > limit) {
        buffer.append(state.newline);
        // The offset just past the newline, so that the line's length is counted without it.
        lineStart = buffer.size();
    }
    buffer.append(token);
}

void AppendPathToken(ZentrovaKVDWriterData& state, const char* token) { AppendPathDataText(state, token); }
void AppendEdgesToken(ZentrovaKVDWriterData& state, const char* token) {
    AppendToken(state, state.edges, state.edgesLineStart, token);
}
void AppendCubicsToken(ZentrovaKVDWriterData& state, const char* token) {
    AppendToken(state, state.cubics, state.cubicsLineStart, token);
}

// The letter, or a blank when it repeats the last command (an implicit repetition).
template <class Append>
void AppendLetter(ZentrovaKVDWriterData& state, uint32_t& last, uint32_t index, const char* letters, Append&& append) {
    // The parser goes on reading number groups for a letter as long as numbers follow, and replays
    // each group as the same word. Two absolute moves can therefore be written as "M0 0 10 10" and
    // read back as two moves, not as a move and a line. The blank is still needed to keep the
    // numbers apart.
    if (index == last) {
        append(state, " ");
        return;
    }
    const char token[2] = {letters[index], '\0'};
    append(state, token);
    last = index;
}

// A path-data number: its source text (when it is number text), else its value.
void AppendPathNumber(ZentrovaKVDWriterData& state, const ZTRealRecord* real) {
    // Source text is copied as it stands, so the writer's precision applies only to numbers that
    // come without it.
    if (const char* source = RealSourceText(*real))
        state.pathData.append(source);
    else
        AppendDouble(state.pathData, real->value, state.precision);
}

// Numbers of a drawing call, separated by blank tokens.
void AppendPathNumbers(ZentrovaKVDWriterData& state, std::initializer_list<const ZTRealRecord*> numbers) {
    // The first number needs no separator, since AppendLetter has just written a letter or a
    // blank.
    bool first = true;
    for (const ZTRealRecord* n : numbers) {
        if (!first) AppendPathToken(state, " ");
        first = false;
        AppendPathNumber(state, n);
    }
}

// A coordinate the path parsers can read back: present and finite (its source text, when it
// has one, is number text or is not used).
bool UsableReal(const ZTRealRecord* real) { return real && std::isfinite(real->value); }

// Must come before AppendPathNumbers, which dereferences each pointer without a null test of its
// own.
void CheckReals(ZentrovaKVDWriterData& state, std::initializer_list<const ZTRealRecord*> numbers) {
    for (const ZTRealRecord* n : numbers) CheckWriterCondition(UsableReal(n), &state.error, 9);
}

// The returned length bounds the append, so the text needs no zero byte at its end.
void AppendFixed(std::string& buffer, FixedCoordinate v) {
    char text[kFixedTextMax];
    buffer.append(text, WriteFixedCoordinate(v, text));
}


// Entry k stands between coordinates k and k + 1, so five entries serve the longest run, the six
// coordinates of word 14.
constexpr const char* kBlanks[] = {" ", " ", " ", " ", " "};
// Groups six coordinates as three pairs, as in "1,2 3,4 5,6". The parser skips commas and blanks
// alike, so the difference does not change what is read.
constexpr const char* kSegmentSeparators[] = {",", " ", ",", " ", ","};

// A warning (code 41) for a word used outside its element; the call writes nothing.
bool RefuseOutside(ZentrovaKVDWriterData& state, bool inside) {
    // The edges and cubics words that use this call it first and return when it is true, so a
    // refused call leaves the buffers, the last command and the segment flags as they were.
    if (inside) return false;
    SetWriterError(&state.error, 41, 1);
    return true;
}

}  // namespace

// First step of the path state: started here, writingData after word 12, outside after word 13.
// Words 12 and 13 each check for the state before them and fail with code 38 otherwise.
void BeginPathData(ZentrovaKVDWriterData& state) { state.pathState = PathState::started; }

void BeginEdgeStrings(ZentrovaKVDWriterData& state) {
    state.edges.clear();
    state.cubics.clear();
    // Reset along with the buffers: AppendToken subtracts the line start from the size without a
    // sign, so an old offset beyond the new size would wrap to a huge length and break the line at
    // once.
    state.edgesLineStart = 0;
    state.cubicsLineStart = 0;
    state.lastEdgesCommand = kNoCommand;
    state.lastCubicsCommand = kNoCommand;
    // The parser also begins with style 0, so an Edge whose lines all have style 0 needs no "S" at
    // all.
    state.edgeStyle = 0;
    state.insideEdge = 1;
    // While an Edge is being built, cubicsFree and segmentOpen are opposites: words 17 and 14 need
    // the first, words 20 and 15 the second.
    state.cubicsFree = 1;
    state.segmentOpen = 0;
    state.edgesWatch.reset();
    state.cubicsWatch.reset();
}

// ---- Path data ----------------------------------------------------------------------------

ZentrovaError* KVDWriter_StartPathData(void* handle) {
    return WriterEntry(handle, 12, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        CheckWriterCondition(state.pathState == PathState::started, &state.error, 38);
        state.pathState = PathState::writingData;
        // Lets KVDWriter_MoveTo through while CheckDrawing still refuses, so the first command has
        // to be a move, as the parser demands.
        state.lastPathCommand = kPathStarted;
        state.pathLineStart = 0;
        return nullptr;
    });
}

ZentrovaError* KVDWriter_MoveTo(void* handle, const ZTRealRecord* x, const ZTRealRecord* y, uint32_t relative) {
    return WriterEntry(handle, 7, [&](ZentrovaKVDWriterData& state) {
        CheckWriterCondition(state.lastPathCommand != kPathIdle, &state.error, 9);
        // The flag is used directly as an index into kPathLetters; a value of 2 would write "L" in
        // place of a move.
        CheckWriterCondition(relative <= 1, &state.error, 9);
        CheckReals(state, {x, y});
        // Path pieces are only noted here and their text is written in any case, unlike edges and
        // cubics pieces, which TakePiece may hold back.
        NoteGeometryPiece(state, GeometryBuffer::path, 7, {PieceValue(x), PieceValue(y), relative});
        AppendLetter(state, state.lastPathCommand, relative, kPathLetters, AppendPathToken);
        AppendPathNumbers(state, {x, y});
        return RecordIfSet(state);
    });
}

namespace {
// Shared by the line and curve words: some command must have been written since the path data was
// started. A close counts as one, so drawing may go on straight after "Z".
void CheckDrawing(ZentrovaKVDWriterData& state, uint32_t relative) {
    CheckWriterCondition(state.lastPathCommand != kPathIdle && state.lastPathCommand != kPathStarted, &state.error,
                         9);
    CheckWriterCondition(relative <= 1, &state.error, 9);
}
}  // namespace

ZentrovaError* KVDWriter_LineTo(void* handle, const ZTRealRecord* x, const ZTRealRecord* y, uint32_t kind,
                                uint32_t relative) {
    return WriterEntry(handle, 8, [&](ZentrovaKVDWriterData& state) {
        CheckDrawing(state, relative);
        // A kind of 3 would reach index 8 and write "Q" with a line's two numbers.
        CheckWriterCondition(kind <= 2, &state.error, 9);
        // Only the numbers that are written must be usable.
        if (kind == 1)
            CheckReals(state, {x});
        else if (kind == 2)
            CheckReals(state, {y});
        else
            CheckReals(state, {x, y});
        // The piece keeps both coordinates and the kind, in the word's parameter order, even when
        // only one coordinate is written. The parser's H and V commands pass zero for the other
        // one.
        NoteGeometryPiece(state, GeometryBuffer::path, 8, {PieceValue(x), PieceValue(y), kind, relative});
        // Kinds 0, 1 and 2 give L, H and V: kind 2 with relative 1 is 2 + 4 + 1 = 7, "v".
        AppendLetter(state, state.lastPathCommand, 2 + 2 * kind + relative, kPathLetters, AppendPathToken);
        if (kind == 1)
            AppendPathNumbers(state, {x});
        else if (kind == 2)
            AppendPathNumbers(state, {y});
        else
            AppendPathNumbers(state, {x, y});
        return RecordIfSet(state);
    });
}

ZentrovaError* KVDWriter_QuadraticCurveTo(void* handle, const ZTRealRecord* cx, const ZTRealRecord* cy,
                                          const ZTRealRecord* x, const ZTRealRecord* y, int32_t controlGiven,
                                          uint32_t relative) {
    return WriterEntry(handle, 9, [&](ZentrovaKVDWriterData& state) {
        CheckDrawing(state, relative);
        // Without a control point the first two numbers are neither checked nor written, and the
        // letter becomes "T" or "t" (10 or 11) in place of "Q" or "q" (8 or 9).
        if (controlGiven)
            CheckReals(state, {cx, cy, x, y});
        else
            CheckReals(state, {x, y});
        NoteGeometryPiece(state, GeometryBuffer::path, 9,
                          {PieceValue(cx), PieceValue(cy), PieceValue(x), PieceValue(y), controlGiven, relative});
        AppendLetter(state, state.lastPathCommand, (controlGiven ? 8u : 10u) + relative, kPathLetters,
                     AppendPathToken);
        if (controlGiven)
            AppendPathNumbers(state, {cx, cy, x, y});
        else
            AppendPathNumbers(state, {x, y});
        return RecordIfSet(state);
    });
}

ZentrovaError* KVDWriter_CubicCurveTo(void* handle, const ZTRealRecord* c1x, const ZTRealRecord* c1y,
                                      const ZTRealRecord* c2x, const ZTRealRecord* c2y, const ZTRealRecord* x,
                                      const ZTRealRecord* y, int32_t firstControlGiven, uint32_t relative) {
    return WriterEntry(handle, 10, [&](ZentrovaKVDWriterData& state) {
        CheckDrawing(state, relative);
        // The short form leaves out the first control point: firstControlGiven 0 with relative 1
        // takes index 15, "s", and writes four numbers where "c" has six.
        if (firstControlGiven)
            CheckReals(state, {c1x, c1y, c2x, c2y, x, y});
        else
            CheckReals(state, {c2x, c2y, x, y});
        NoteGeometryPiece(state, GeometryBuffer::path, 10,
                          {PieceValue(c1x), PieceValue(c1y), PieceValue(c2x), PieceValue(c2y), PieceValue(x),
                           PieceValue(y), firstControlGiven, relative});
        AppendLetter(state, state.lastPathCommand, (firstControlGiven ? 12u : 14u) + relative, kPathLetters,
                     AppendPathToken);
        if (firstControlGiven)
            AppendPathNumbers(state, {c1x, c1y, c2x, c2y, x, y});
        else
            AppendPathNumbers(state, {c2x, c2y, x, y});
        return RecordIfSet(state);
    });
}

ZentrovaError* KVDWriter_ClosePath(void* handle) {
    return WriterEntry(handle, 11, [&](ZentrovaKVDWriterData& state) {
        CheckWriterCondition(state.pathState == PathState::writingData && state.lastPathCommand != kPathIdle &&
                                 state.lastPathCommand != kPathStarted,
                             &state.error, 9);
        NoteGeometryPiece(state, GeometryBuffer::path, 11, {});
        // Added directly and not as a token, so no line break can come before it. A close that
        // follows a close adds no second letter.
        if (!state.pathData.empty() && state.lastPathCommand != kPathClose) state.pathData.push_back('Z');
        // No move or drawing word uses index 16, so the next command always writes its own letter
        // and not a blank, which the parser could not read after "Z".
        state.lastPathCommand = kPathClose;
        return RecordIfSet(state);
    });
}

ZentrovaError* KVDWriter_EndPathData(void* handle) {
    return WriterEntry(handle, 13, [&](ZentrovaKVDWriterData& state) {
        CheckWriterCondition(state.pathState == PathState::writingData, &state.error, 38);
        state.pathState = PathState::outside;
        SettleGeometry(state, GeometryBuffer::path);
        // Without any text no path data is written out. Otherwise the buffer is cleared only after
        // WritePathDataText has run.
        if (!state.pathData.empty()) {
            WritePathDataText(state);
            state.pathData.clear();
            // Makes the move and drawing words fail their check until path data is started again.
            state.lastPathCommand = kPathIdle;
        }
        return RecordIfSet(state);
    });
}

// ---- Edges and cubics -----------------------------------------------------------------------
//
// A piece's text is a function of its values and of the last command (and the edge style), so
// the pieces that repeat an Edge's given text are held back and written only when they turn
// out to differ from it (writer/geometry_pending.cpp).

namespace {

// The letter a piece takes, in kEdgeLetters or kCubicLetters.
inline uint32_t PieceLetter(const GeometryPiece& piece) {
    // The positions follow each word's parameters: form is value 2 of word 18 and value 4 of word
    // 19, while word 20 has upper at 2 and the point kind at 3. Upper 0 with kind 1 gives 6, "p".
    // Values other than 1 take the second choice of each test.
    const int64_t* v = piece.values;
    switch (piece.word) {
        case 16:  // edge move
        case 17:  // cubics move
            return 0;
        case 18: return v[2] == 1 ? 2 : 3;
        case 19: return v[4] == 1 ? 4 : 5;
        case 14: return 1;
        case 15: return 2;
        default: return v[3] == 1 ? (v[2] == 1 ? 5u : 6u) : (v[2] == 1 ? 3u : 4u);  // 20
    }
}

// Coordinates with separator tokens between them.
template <class Append>
void AppendCoordinates(ZentrovaKVDWriterData& state, std::string& buffer, Append&& append, const int64_t* values,
                       int count, const char* const* separators) {
    // The append callback must write to the same buffer that is passed in: separators go through
    // it and its line-break rule, while the numbers go to the buffer directly.
    for (int k = 0; k < count; ++k) {
        if (k) append(state, separators[k - 1]);
        AppendFixed(buffer, static_cast<FixedCoordinate>(values[k]));
    }
}

// A line or curve: the style first when it changed, then the letter.
void AppendEdgeLetter(ZentrovaKVDWriterData& state, uint32_t index, uint32_t style) {
    // After "S" and its digit the letter has to be written even when it repeats the last one,
    // because the parser would read bare numbers there as further styles. A line of style 2 after
    // one of style 0 becomes "|10 0S2|5 5".
    if (style != state.edgeStyle) {
        AppendEdgesToken(state, "S");
        // Only the low three bits are written, which keeps the style to one digit. The parser
        // reads that digit as a coordinate in 256ths: "3" is 768, and (768 + 128) >> 8 gives 3
        // again.
        const char digit[2] = {static_cast<char>('0' + (style & 7u)), '\0'};
        AppendEdgesToken(state, digit);
        state.edgeStyle = style;
        const char letter[2] = {kEdgeLetters[index], '\0'};
        AppendEdgesToken(state, letter);
        state.lastEdgesCommand = index;
        return;
    }
    AppendLetter(state, state.lastEdgesCommand, index, kEdgeLetters, AppendEdgesToken);
}

void PutEdgePiece(ZentrovaKVDWriterData& state, const GeometryPiece& piece) {
    const int64_t* v = piece.values;
    if (piece.word == 16) {
        // A move writes its "!" each time, even after another move. It leaves the edge style
        // alone, as the parser does, so a style carries over into the next run of lines.
        AppendEdgesToken(state, "!");
        state.lastEdgesCommand = 0;
        AppendCoordinates(state, state.edges, AppendEdgesToken, v, 2, kBlanks);
        return;
    }
    const int count = piece.word == 18 ? 2 : 4;
    // The form and the style follow the coordinates, so the style is value 3 of word 18 and value
    // 5 of word 19.
    AppendEdgeLetter(state, PieceLetter(piece), static_cast<uint32_t>(v[count + 1]));
    AppendCoordinates(state, state.edges, AppendEdgesToken, v, count, kBlanks);
}

// "," between the anchor's coordinates (absent: kNoAnchor), then ";".
constexpr int64_t kNoAnchor = INT64_MIN;
void AppendAnchor(ZentrovaKVDWriterData& state, const int64_t* anchor) {
    // Testing the first value is enough, since words 14 and 15 accept two anchor pointers or none.
    // A 32-bit coordinate can never equal INT64_MIN, so no given anchor is taken for an absent
    // one.
    if (anchor[0] != kNoAnchor) {
        AppendFixed(state.cubics, static_cast<FixedCoordinate>(anchor[0]));
        AppendCubicsToken(state, ",");
        AppendFixed(state.cubics, static_cast<FixedCoordinate>(anchor[1]));
    }
    // Written with or without an anchor: the parser requires the ";" after "(" and ")", where it
    // also tells an anchor from the segment's own coordinates.
    AppendCubicsToken(state, ";");
}

void PutCubicsPiece(ZentrovaKVDWriterData& state, const GeometryPiece& piece) {
    const int64_t* v = piece.values;
    switch (piece.word) {
        case 17:
            AppendCubicsToken(state, "!");
            state.lastCubicsCommand = 0;
            AppendCoordinates(state, state.cubics, AppendCubicsToken, v, 2, kBlanks);
            break;
        case 14:
            AppendCubicsToken(state, "(");
            // The anchor comes last in the piece, as in the word's parameters, but first in the
            // text, before the six coordinates.
            AppendAnchor(state, v + 6);
            // Set directly, as for words 17 and 15: only the points of word 20 use the blank for a
            // repeated letter, so the first point after "(" always gets its letter.
            state.lastCubicsCommand = 1;
            AppendCoordinates(state, state.cubics, AppendCubicsToken, v, 6, kSegmentSeparators);
            break;
        case 15:
            AppendCubicsToken(state, ")");
            AppendAnchor(state, v);
            state.lastCubicsCommand = 2;
            break;
        default:  // 20
            AppendLetter(state, state.lastCubicsCommand, PieceLetter(piece), kCubicLetters, AppendCubicsToken);
            AppendCoordinates(state, state.cubics, AppendCubicsToken, v, 2, kBlanks);
            break;
    }
}

// The values must come in the word's parameter order, because PieceLetter and the Put functions
// pick them by position and the parser's pieces have the same layout. There is no bounds test
// here; word 14 is the longest with eight values.
GeometryPiece Piece(int32_t word, std::initializer_list<int64_t> values) {
    GeometryPiece piece;
    piece.word = word;
    for (int64_t v : values) piece.values[piece.count++] = v;
    return piece;
}

// Moves the last command (and the edge style) as the piece's word does, its text aside.
inline void MoveLastCommand(ZentrovaKVDWriterData& state, GeometryBuffer buffer, const GeometryPiece& piece) {
    // A held piece must leave the state as if it had been written. Otherwise a line after a held
    // move would fail its check for a first move, and the next piece that is written could choose
    // a wrong letter, blank or style. The results here have to match those of PutEdgePiece and
    // PutCubicsPiece.
    const uint32_t letter = PieceLetter(piece);
    if (buffer == GeometryBuffer::cubics) {
        state.lastCubicsCommand = letter;
        return;
    }
    state.lastEdgesCommand = letter;
    // A move has no style and keeps the current one; the style is at position 3 in word 18 and at
    // 5 in word 19.
    if (piece.word != 16) state.edgeStyle = static_cast<uint32_t>(piece.values[piece.word == 18 ? 3 : 5]);
}

// A piece held back or written.
inline void TakePiece(ZentrovaKVDWriterData& state, GeometryBuffer buffer, const GeometryPiece& piece) {
    if (HoldGeometryPiece(state, buffer, piece))
        MoveLastCommand(state, buffer, piece);
    else
        PutGeometryPiece(state, buffer, piece);
}

}  // namespace

// Every buffer other than edges is treated as cubics, so path pieces must not be passed here.
void PutGeometryPiece(ZentrovaKVDWriterData& state, GeometryBuffer buffer, const GeometryPiece& piece) {
    buffer == GeometryBuffer::edges ? PutEdgePiece(state, piece) : PutCubicsPiece(state, piece);
}

ZentrovaError* KVDWriter_EdgeMoveTo(void* handle, int32_t x, int32_t y) {
    return WriterEntry(handle, 16, [&](ZentrovaKVDWriterData& state) {
        if (RefuseOutside(state, state.insideEdge != 0)) return RecordIfSet(state);
        // No check of the last command is needed: a move may come first, and it sets that command
        // to 0 whether it is held or written, which opens the way for words 18 and 19.
        TakePiece(state, GeometryBuffer::edges, Piece(16, {x, y}));
        return RecordIfSet(state);
    });
}

ZentrovaError* KVDWriter_EdgeLineTo(void* handle, int32_t x, int32_t y, int32_t form, uint32_t style) {
    return WriterEntry(handle, 18, [&](ZentrovaKVDWriterData& state) {
        if (RefuseOutside(state, state.insideEdge != 0)) return RecordIfSet(state);
        // A line cannot come first, since the parser refuses an edges string that does not begin
        // with "!".
        CheckWriterCondition(state.lastEdgesCommand != kNoCommand, &state.error, 9);
        TakePiece(state, GeometryBuffer::edges, Piece(18, {x, y, form, style}));
        return RecordIfSet(state);
    });
}

ZentrovaError* KVDWriter_EdgeQuadraticCurveTo(void* handle, int32_t cx, int32_t cy, int32_t x, int32_t y,
                                              int32_t form, uint32_t style) {
    return WriterEntry(handle, 19, [&](ZentrovaKVDWriterData& state) {
        if (RefuseOutside(state, state.insideEdge != 0)) return RecordIfSet(state);
        CheckWriterCondition(state.lastEdgesCommand != kNoCommand, &state.error, 9);
        TakePiece(state, GeometryBuffer::edges, Piece(19, {cx, cy, x, y, form, style}));
        return RecordIfSet(state);
    });
}

ZentrovaError* KVDWriter_CubicsMoveTo(void* handle, int32_t x, int32_t y) {
    return WriterEntry(handle, 17, [&](ZentrovaKVDWriterData& state) {
        // Refused while a segment is open, with the warning and no text.
        if (RefuseOutside(state, state.cubicsFree != 0)) return RecordIfSet(state);
        TakePiece(state, GeometryBuffer::cubics, Piece(17, {x, y}));
        return RecordIfSet(state);
    });
}

ZentrovaError* KVDWriter_StartCubicsSegment(void* handle, int32_t a0, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                                            int32_t a5, const int32_t* anchorX, const int32_t* anchorY) {
    return WriterEntry(handle, 14, [&](ZentrovaKVDWriterData& state) {
        // This also covers a second start inside an open segment, which gets the warning and
        // leaves the open segment as it is.
        if (RefuseOutside(state, state.cubicsFree != 0)) return RecordIfSet(state);
        CheckWriterCondition(state.lastCubicsCommand != kNoCommand, &state.error, 9);
        // Both or neither: AppendAnchor looks only at the first value to decide whether to write
        // the two.
        CheckWriterCondition((anchorX == nullptr) == (anchorY == nullptr), &state.error, 9);
        // The flags change only after the checks, and they change whether the piece is then held
        // or written, because the later words depend on them.
        state.cubicsFree = 0;
        state.segmentOpen = 1;
        TakePiece(state, GeometryBuffer::cubics,
                  Piece(14, {a0, a1, a2, a3, a4, a5, PieceValue(anchorX), PieceValue(anchorY)}));
        return RecordIfSet(state);
    });
}

ZentrovaError* KVDWriter_EndCubicsSegment(void* handle, const int32_t* anchorX, const int32_t* anchorY) {
    return WriterEntry(handle, 15, [&](ZentrovaKVDWriterData& state) {
        // An end without an open segment is an error with code 9, not the warning that the other
        // cubics words give when out of place. The parser likewise calls an unmatched ")"
        // malformed.
        CheckWriterCondition(state.segmentOpen != 0, &state.error, 9);
        CheckWriterCondition((anchorX == nullptr) == (anchorY == nullptr), &state.error, 9);
        state.cubicsFree = 1;
        state.segmentOpen = 0;
        TakePiece(state, GeometryBuffer::cubics, Piece(15, {PieceValue(anchorX), PieceValue(anchorY)}));
        return RecordIfSet(state);
    });
}

ZentrovaError* KVDWriter_CubicsSegmentPoint(void* handle, int32_t x, int32_t y, int32_t upper, int32_t pointKind) {
    return WriterEntry(handle, 20, [&](ZentrovaKVDWriterData& state) {
        if (RefuseOutside(state, state.segmentOpen != 0)) return RecordIfSet(state);
        // Consecutive points with the same upper and pointKind share one letter: two points with
        // upper 1 and kind 0 are written as "Q1 2 3 4".
        TakePiece(state, GeometryBuffer::cubics, Piece(20, {x, y, upper, pointKind}));
        return RecordIfSet(state);
    });
}

}  // namespace zent
