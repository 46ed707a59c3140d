// Path data of a JSX Path (words 7 to 13): each drawing command appended to the path data
// buffer in the compact base64 form (header digit, then every coordinate as its difference
// in whole tenths from the previous value of its axis) or, when the verbose property is set
// outside a guide layer, as a chain of drawing calls.
#include <cmath>
#include <initializer_list>
#include <string>

#include "core/emit/format.h"
#include "jsx/jsx_words.h"
#include "writer/attribute_output.h"
#include "writer/kvd_writer.h"

namespace zent {

namespace {

constexpr uint32_t kNothingDrawn = 18;  // no path data open
constexpr uint32_t kDataOpened = 19;    // path data open, no command yet
constexpr uint32_t kDrawing = 0;
constexpr uint32_t kClosed = 16;

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Two base64 digits hold 12 bits, one for the sign and 11 for the size, so a narrow difference
// stays below 2^11. A third digit raises the size to 17 bits, the wide limit below.
constexpr int32_t kNarrowLimit = 2048;
constexpr int32_t kWideLimit = 131072;

enum Instruction : int { kMove = 0, kLine = 1, kQuadratic = 2, kCubic = 3, kClose = 4 };
constexpr const char* kVerboseNames[] = {"moveTo", "lineTo", "curveTo", "curveTo"};

// A coordinate in whole tenths, truncated toward zero for both signs. A missing, NaN,
// infinite or too large coordinate cannot be encoded: 11.
int32_t Tenths(const ZTRealRecord* real) {
    if (!real || !std::isfinite(real->value)) throw error(11);
    const double t = std::trunc(real->value * 10.0);
    // Tested on the double before the cast, because converting an out-of-range double to int32_t
    // is undefined. Truncation turns 12.39 into 123 and -12.39 into -123.
    if (t > 2147483647.0 || t < -2147483648.0) throw error(11);
    return static_cast<int32_t>(t);
}

// Writes sign and magnitude, high digit first. The caller keeps the magnitude below the limit of
// the chosen width, so the first digit's own part stays under 32 and cannot run into the sign bit.
// Narrow -100 splits into 1 and 36; the sign makes the first digit 33, giving hk.
void AppendDifference(std::string& out, int64_t d, bool wide) {
    const int64_t a = d < 0 ? -d : d;
    const int sign = d < 0 ? 32 : 0;
    if (wide) {
        out.push_back(kBase64[(a >> 12) | sign]);
        out.push_back(kBase64[(a >> 6) & 63]);
    } else {
        out.push_back(kBase64[(a >> 6) | sign]);
    }
    out.push_back(kBase64[a & 63]);
}

// The compact text of one command into out; the last point moves only when it succeeds.
void EncodeCommand(ZentrovaKVDWriterData& state, int instruction, std::initializer_list<const ZTRealRecord*> values,
                   std::string& out) {
    // A move is measured from the origin, so it carries absolute tenths; other commands continue
    // from the stored point.
    int32_t last[2] = {instruction == kMove ? 0 : state.lastPathX, instruction == kMove ? 0 : state.lastPathY};
    int64_t differences[6] = {};
    bool wide = false;
    int k = 0;
    for (const ZTRealRecord* v : values) {
        const int32_t t = Tenths(v);
        // Values alternate x and y, so k % 2 picks the axis, and each point becomes the base of
        // the next one. The subtraction needs 64 bits because two int32_t values can differ by
        // more than int32_t holds.
        const int64_t d = static_cast<int64_t>(t) - last[k % 2];
        const int64_t a = d < 0 ? -d : d;
        if (a >= kWideLimit) throw error(11);
        // One large difference widens the whole command, as the header has a single width flag.
        // Hence the differences are collected first and written after the loop.
        if (a >= kNarrowLimit) wide = true;
        differences[k] = d;
        last[k % 2] = t;
        ++k;
    }
    // The instruction sits above the width flag of value 4: a narrow line is 8, the letter I, and
    // a wide one 12, the letter M.
    out.push_back(kBase64[(instruction << 3) | (wide ? 4 : 0)]);
    for (int i = 0; i < k; ++i) AppendDifference(out, differences[i], wide);
    state.lastPathX = last[0];
    state.lastPathY = last[1];
}

void EraseAll(std::string& text, const char* pattern) {
    const std::string p(pattern);
    for (std::size_t at = text.find(p); at != std::string::npos; at = text.find(p)) text.erase(at, p.size());
}

void EncodeVerbose(int instruction, std::initializer_list<const ZTRealRecord*> values, std::string& out) {
    out.append(kVerboseNames[instruction]).push_back('(');
    bool first = true;
    for (const ZTRealRecord* v : values) {
        if (!v || !std::isfinite(v->value) || std::fabs(v->value) >= 214748364.8) throw error(11);
        if (!first) out.push_back(',');
        first = false;
        AppendDoubleFixed1(out, v->value);
    }
    out.push_back(')');
    // Whole coordinates lose their decimal: lineTo(10.0,2.5) becomes lineTo(10,2.5).
    EraseAll(out, ".0");
}

bool Verbose(const ZentrovaKVDWriterData& state) { return state.verbosePathData && !state.inGuideLayer; }

ZentrovaError* Draw(void* handle, int word, int instruction, std::initializer_list<const ZTRealRecord*> values) {
    return WriterEntryCoded(handle, 11, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        // Drawing needs open path data, and its first command must be a move; otherwise 9.
        const bool refused = state.lastPathCommand == kNothingDrawn ||
                             (instruction != kMove && state.lastPathCommand == kDataOpened);
        CheckWriterCondition(!refused, &state.error, 9);
        if (instruction == kMove) state.lastPathCommand = kDrawing;
        // Built apart and appended only when complete, so a coordinate refused halfway with 11
        // leaves the path data as it was.
        std::string text;
        if (Verbose(state)) {
            // The dot chains this call to what is already there, including data given at the start
            // of the Path.
            if (!state.pathData.empty()) text.push_back('.');
            EncodeVerbose(instruction, values, text);
        } else {
            EncodeCommand(state, instruction, values, text);
        }
        state.pathData.append(text);
        (void)word;
        return nullptr;
    });
}

}  // namespace

ZentrovaError* JSXWriter_MoveTo(void* handle, const ZTRealRecord* x, const ZTRealRecord* y, uint32_t) {
    return Draw(handle, 7, kMove, {x, y});
}
ZentrovaError* JSXWriter_LineTo(void* handle, const ZTRealRecord* x, const ZTRealRecord* y, uint32_t, uint32_t) {
    return Draw(handle, 8, kLine, {x, y});
}
ZentrovaError* JSXWriter_QuadraticCurveTo(void* handle, const ZTRealRecord* cx, const ZTRealRecord* cy,
                                          const ZTRealRecord* x, const ZTRealRecord* y, int32_t, uint32_t) {
    return Draw(handle, 9, kQuadratic, {cx, cy, x, y});
}
ZentrovaError* JSXWriter_CubicCurveTo(void* handle, const ZTRealRecord* c1x, const ZTRealRecord* c1y,
                                      const ZTRealRecord* c2x, const ZTRealRecord* c2y, const ZTRealRecord* x,
                                      const ZTRealRecord* y, int32_t, uint32_t) {
    // Order matters in the compact form: the second control point is stored relative to the first,
    // and the end point relative to the second.
    return Draw(handle, 10, kCubic, {c1x, c1y, c2x, c2y, x, y});
}

// The coordinates a handler passes along are never read.
ZentrovaError* JSXWriter_ClosePath(void* handle, const ZTRealRecord*, const ZTRealRecord*) {
    return WriterEntryCoded(handle, 11, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        CheckWriterCondition(state.pathState == PathState::writingData && state.lastPathCommand != kNothingDrawn &&
                                 state.lastPathCommand != kDataOpened,
                             &state.error, 9);
        // A repeated close succeeds and adds nothing. The compact close is the single digit 32,
        // the letter g; the stored last point does not return to the start of the figure.
        if (!state.pathData.empty() && state.lastPathCommand != kClosed) {
            if (Verbose(state))
                state.pathData.append(".closePath()");
            else
                state.pathData.push_back(kBase64[kClose << 3]);
        }
        state.lastPathCommand = kClosed;
        return nullptr;
    });
}

ZentrovaError* JSXWriter_StartPathData(void* handle) {
    return WriterEntryCoded(handle, 11, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        // The start of the Path element sets this state and the call moves on from it, so an
        // immediate repeat is refused with 38.
        CheckWriterCondition(state.pathState == PathState::started, &state.error, 38);
        state.pathState = PathState::writingData;
        state.lastPathCommand = kDataOpened;
        return nullptr;
    });
}

ZentrovaError* JSXWriter_EndPathData(void* handle) {
    return WriterEntryCoded(handle, 11, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        CheckWriterCondition(state.pathState == PathState::writingData, &state.error, 38);
        state.pathState = PathState::outside;
        if (state.pathData.empty()) return nullptr;
        WritePathDataText(state);
        state.pathData.clear();
        state.lastPathCommand = kNothingDrawn;
        return nullptr;
    });
}

}  // namespace zent
