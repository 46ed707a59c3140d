// Parsers of the path data, edges and cubics strings.
#include "writer/path_strings.h"

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/records/real.h"
#include "core/values/fixed_coordinate.h"
#include "core/values/path_scan.h"
#include "core/values/values.h"
#include "core/ops/kvd_ops.h"
#include "writer/geometry_pending.h"

namespace zent {

namespace {

constexpr int32_t kMalformed = 9;

// Replays into a handler table, or does nothing when there is none.
class Replay {
public:
    Replay(void* context, const uint64_t* handlers)
        : context_(context), handlers_(context && handlers ? handlers : nullptr) {}

    // The word is called only when the table holds it (CallKVD checks the table's size).
    template <int Word, class... Args>
    void call(Args... args) const {
        if (handlers_) CallKVD<Word>(handlers_, context_, args...);
    }

private:
    void* context_;
    const uint64_t* handlers_;
};

// Takes each segment as the piece its word would get: the arguments converted to the word's
// parameter types, then to the values the writer compares (GeometryPiece).
template <class T>
int64_t AsPieceValue(T v) {
    if constexpr (std::is_pointer_v<T>)
        return PieceValue(v);
    else
        return static_cast<int64_t>(v);
}
template <int W, class Proc>
struct PieceOf;
template <int W, class... A>
struct PieceOf<W, ZentrovaError* (*)(void*, A...)> {
    static void take(std::vector<GeometryPiece>& pieces, A... a) {
        GeometryPiece& piece = pieces.emplace_back();
        piece.word = W;
        ((piece.values[piece.count++] = AsPieceValue(a)), ...);
    }
};

class Capture {
public:
    explicit Capture(std::vector<GeometryPiece>& pieces) : pieces_(pieces) {}

    template <int Word, class... Args>
    void call(Args... args) const {
        PieceOf<Word, typename KVDOp<Word>::Proc>::take(pieces_, args...);
    }

private:
    std::vector<GeometryPiece>& pieces_;
};

// A bare number as the handler receives it: both tags, no source text.
inline ZTRealRecord Real(double v) { return RecordFromValue(v); }

inline bool StartsNumber(char c) { return IsDecimalDigit(c) || c == '+' || c == '-' || c == '.'; }
inline bool StartsCoordinate(char c) { return StartsNumber(c) || c == '#'; }

// Past separators (commas included), which position is moved over: does a number or
// coordinate start there? The separators are then not read again by the next number.
inline bool SkipToNumber(const char* text, std::size_t& position, std::size_t end, bool coordinate) {
    position = SkipPathSeparators(text, position, end, true);
    if (position >= end) return false;
    return coordinate ? StartsCoordinate(text[position]) : StartsNumber(text[position]);
}

// The same question, position left where it is.
inline bool NumberFollows(const char* text, std::size_t position, std::size_t end, bool coordinate) {
    return SkipToNumber(text, position, end, coordinate);
}

template <std::size_t N>
bool ReadNumbers(const char* text, std::size_t& position, std::size_t end, double (&out)[N], int count) {
    for (int k = 0; k < count; ++k)
        if (!ScanPathNumber(text, position, end, out[k])) return false;
    return true;
}

template <std::size_t N>
__attribute__((always_inline)) inline bool ReadCoordinates(const char* text, std::size_t& position, std::size_t end,
                                                           FixedCoordinate (&out)[N], int count) {
    for (int k = 0; k < count; ++k)
        if (!ReadFixedCoordinate(text, position, end, out[k])) return false;
    return true;
}

// Path data letters, in the order of kPathDataCommands.
template <class Sink>
void ReplayPathCommand(const Sink& r, int32_t command, const double* n) {
    const uint32_t relative = static_cast<uint32_t>(command & 1);
    const ZTRealRecord zero = Real(0.0);
    switch (command >> 1) {
        case 0: {  // M m
            const ZTRealRecord x = Real(n[0]), y = Real(n[1]);
            r.template call<7>(&x, &y, relative);
            break;
        }
        case 1: {  // L l
            const ZTRealRecord x = Real(n[0]), y = Real(n[1]);
            r.template call<8>(&x, &y, 0u, relative);
            break;
        }
        case 2: {  // H h
            const ZTRealRecord x = Real(n[0]);
            r.template call<8>(&x, &zero, 1u, relative);
            break;
        }
        case 3: {  // V v
            const ZTRealRecord y = Real(n[0]);
            r.template call<8>(&zero, &y, 2u, relative);
            break;
        }
        case 4: {  // Q q
            const ZTRealRecord cx = Real(n[0]), cy = Real(n[1]), x = Real(n[2]), y = Real(n[3]);
            r.template call<9>(&cx, &cy, &x, &y, 1, relative);
            break;
        }
        case 5: {  // T t
            const ZTRealRecord x = Real(n[0]), y = Real(n[1]);
            r.template call<9>(&zero, &zero, &x, &y, 0, relative);
            break;
        }
        case 6: {  // C c
            const ZTRealRecord a = Real(n[0]), b = Real(n[1]), c = Real(n[2]), d = Real(n[3]),
                               x = Real(n[4]), y = Real(n[5]);
            r.template call<10>(&a, &b, &c, &d, &x, &y, 1, relative);
            break;
        }
        case 7: {  // S s
            const ZTRealRecord c = Real(n[0]), d = Real(n[1]), x = Real(n[2]), y = Real(n[3]);
            r.template call<10>(&zero, &zero, &c, &d, &x, &y, 0, relative);
            break;
        }
        default:  // Z z
            r.template call<11>();
            break;
    }
}

template <class Sink>
int32_t ParsePathDataWith(const char* text, std::size_t length, const Sink& replay) {
    if (!text) return length == 0 ? 0 : kMalformed;
    std::size_t p = 0;
    bool first = true;
    for (;;) {
        p = SkipPathSeparators(text, p, length, true);
        if (p >= length) return 0;
        int32_t command = 0, count = 0;
        if (!path_scan::LookupCommand(path_scan::kPathDataTable, text[p], command, count)) return kMalformed;
        if (first && command > 1) return kMalformed;  // must begin with M or m
        first = false;
        ++p;
        double n[6];
        do {
            if (!ReadNumbers(text, p, length, n, count)) return kMalformed;
            ReplayPathCommand(replay, command, n);
        } while (count > 0 && SkipToNumber(text, p, length, false));
    }
}

// A text copied with zero bytes after it, so that the scans of its numbers and separators
// stop at its end without watching for it (no zero byte is a separator, digit or letter).
class PaddedText {
public:
    static constexpr std::size_t kPadding = 16;  // the nine a coordinate's reader may look on, and more
    PaddedText(const char* text, std::size_t length) {
        char* copy = local_;
        if (length > sizeof local_ - kPadding) {
            heap_.reset(new char[length + kPadding]);
            copy = heap_.get();
        }
        std::memcpy(copy, text, length);
        std::memset(copy + length, 0, kPadding);
        data_ = copy;
    }
    const char* data() const { return data_; }

private:
    char local_[1024];
    std::unique_ptr<char[]> heap_;
    const char* data_;
};

static_assert(!kPathSeparatorBytes.separator[0], "the zero bytes after a padded text end its separators");
inline const char* SkipPaddedSeparators(const char* p) {
    while (kPathSeparatorBytes.separator[static_cast<unsigned char>(*p)]) ++p;
    return p;
}

template <class Sink>
int32_t ParseEdgesWith(const char* text, std::size_t length, const Sink& replay) {
    if (!text) return length == 0 ? 0 : kMalformed;
    const PaddedText padded(text, length);
    const char* const s = padded.data();
    const char* const end = s + length;
    bool first = true;
    uint32_t style = 0;
    // Each letter's numbers end past the separators that follow them, so the separators
    // before a letter are skipped only at the start. At the text's end (its first zero byte
    // after it) no letter is found: the text was read whole.
    const char* p = SkipPaddedSeparators(s);
    for (;;) {
        int32_t command = 0, count = 0;
        if (!path_scan::LookupCommand(path_scan::kEdgeTable, *p, command, count)) return p >= end ? 0 : kMalformed;
        if (first && command != 0) return kMalformed;  // must begin with "!"
        first = false;
        p = SkipPaddedSeparators(p + 1);
        if (p >= end) return 0;  // a trailing letter has no effect
        // The letter's runs of coordinates, read with their count known where they are read.
        FixedCoordinate c[4];
        const auto runs = [&](auto count, auto&& take) {
            do {
#pragma GCC unroll 4
                for (int k = 0; k < decltype(count)::value; ++k) {
                    if (k > 0) p = SkipPaddedSeparators(p);
                    if (!ReadPaddedFixedCoordinate(p, s, length, c[k])) return false;
                }
                take();
                p = SkipPaddedSeparators(p);
            } while (StartsCoordinate(*p));
            return true;
        };
        bool read = false;
        switch (command) {
            case 0:  // !
                read = runs(std::integral_constant<int, 2>(), [&] { replay.template call<16>(c[0], c[1]); });
                break;
            case 1:  // S: the nearest whole number, halves up, low three bits
                read = runs(std::integral_constant<int, 1>(), [&] {
                    style = static_cast<uint32_t>((static_cast<int64_t>(c[0]) + 128) >> 8) & 7u;
                });
                break;
            case 2:  // /
            case 3: {  // |
                const int32_t form = command == 2 ? 1 : 0;
                read = runs(std::integral_constant<int, 2>(),
                            [&] { replay.template call<18>(c[0], c[1], form, style); });
                break;
            }
            default: {  // ] [
                const int32_t form = command == 4 ? 1 : 0;
                read = runs(std::integral_constant<int, 4>(),
                            [&] { replay.template call<19>(c[0], c[1], c[2], c[3], form, style); });
                break;
            }
        }
        if (!read) return kMalformed;
    }
}

template <class Sink>
int32_t ParseCubicsWith(const char* text, std::size_t length, const Sink& replay) {
    if (!text) return length == 0 ? 0 : kMalformed;
    std::size_t p = 0;
    bool first = true;
    bool segmentOpen = false;
    for (;;) {
        p = SkipPathSeparators(text, p, length, true);
        if (p >= length) return 0;
        int32_t command = 0, count = 0;
        if (!path_scan::LookupCommand(path_scan::kCubicTable, text[p], command, count)) return kMalformed;
        if (first && command != 0) return kMalformed;  // must begin with "!"
        first = false;
        ++p;
        p = SkipPathSeparators(text, p, length, true);
        if (p >= length) return 0;

        if (command == 1 || command == 2) {  // ( or ): optional anchor, then ";"
            if (segmentOpen == (command == 1)) return kMalformed;
            FixedCoordinate anchor[2];
            bool hasAnchor = false;
            if (text[p] == ';') {
                ++p;
            } else {
                if (!ReadCoordinates(text, p, length, anchor, 2)) return kMalformed;
                hasAnchor = true;
                p = SkipPathSeparators(text, p, length, true);
                if (p >= length) return 0;
                if (text[p] != ';') return kMalformed;
                ++p;
            }
            const FixedCoordinate* ax = hasAnchor ? &anchor[0] : nullptr;
            const FixedCoordinate* ay = hasAnchor ? &anchor[1] : nullptr;
            if (command == 1) {
                FixedCoordinate a[6];
                if (!ReadCoordinates(text, p, length, a, 6)) return kMalformed;
                segmentOpen = true;
                replay.template call<14>(a[0], a[1], a[2], a[3], a[4], a[5], ax, ay);
            } else {
                segmentOpen = false;
                replay.template call<15>(ax, ay);
            }
        } else {
            FixedCoordinate c[2];
            do {
                if (!ReadCoordinates(text, p, length, c, 2)) return kMalformed;
                if (command == 0) {
                    replay.template call<17>(c[0], c[1]);
                } else {  // Q q P p
                    const int32_t upper = (command == 3 || command == 5) ? 1 : 0;
                    const int32_t kind = command >= 5 ? 1 : 0;
                    replay.template call<20>(c[0], c[1], upper, kind);
                }
            } while (NumberFollows(text, p, length, true));
        }
        if (p >= length) return segmentOpen ? kMalformed : 0;
    }
}

// The last edges text checked into pieces. A copy passes an Edge's text to the document
// writer's start, which checks it into pieces, and then its reader replays the same text into
// the writer's piece words: the replay takes the pieces again, without a second parse. Only a
// text that parsed whole is kept (a refused one is replayed by the parser, up to its fault),
// and none while it is being replayed (a host's handler may check another text then).
struct CheckedEdges {
    std::string text;
    std::vector<GeometryPiece> pieces;
    bool valid = false;
    bool replaying = false;
};
thread_local CheckedEdges tCheckedEdges;
// Longer texts are not kept: one held per thread stays small.
constexpr std::size_t kCheckedEdgesMax = 64 * 1024;

// A piece as its word's call: the values converted back to the word's parameter types (exact:
// none of the edge words takes a pointer).
template <int W, class Proc>
struct CallOf;
template <int W, class... A>
struct CallOf<W, ZentrovaError* (*)(void*, A...)> {
    static_assert((!std::is_pointer_v<A> && ...), "a piece's value is the argument itself");
    template <std::size_t... K>
    static void replay(const Replay& r, const GeometryPiece& piece, std::index_sequence<K...>) {
        r.call<W>(static_cast<A>(piece.values[K])...);
    }
    static void replay(const Replay& r, const GeometryPiece& piece) {
        replay(r, piece, std::index_sequence_for<A...>());
    }
};
template <int W>
void ReplayPiece(const Replay& r, const GeometryPiece& piece) {
    CallOf<W, typename KVDOp<W>::Proc>::replay(r, piece);
}

// Replays the kept pieces when text is the kept text.
bool ReplayCheckedEdges(const char* text, std::size_t length, const Replay& replay) {
    CheckedEdges& checked = tCheckedEdges;
    if (!checked.valid || checked.replaying || checked.text.size() != length ||
        std::memcmp(checked.text.data(), text, length) != 0)
        return false;
    // Cleared however the replay ends, so that an exception out of a handler cannot leave
    // the thread's kept text unusable and uncheckable for good.
    struct Replaying {
        bool& flag;
        explicit Replaying(bool& f) : flag(f) { flag = true; }
        ~Replaying() { flag = false; }
    } replaying(checked.replaying);
    for (const GeometryPiece& piece : checked.pieces) {
        switch (piece.word) {
            case 16: ReplayPiece<16>(replay, piece); break;
            case 18: ReplayPiece<18>(replay, piece); break;
            default: ReplayPiece<19>(replay, piece); break;
        }
    }
    return true;
}

}  // namespace

int32_t ParsePathData(const char* text, std::size_t length, void* context, const uint64_t* handlers) {
    return ParsePathDataWith(text, length, Replay(context, handlers));
}
int32_t ParseEdges(const char* text, std::size_t length, void* context, const uint64_t* handlers) {
    const Replay replay(context, handlers);
    if (text && context && handlers && ReplayCheckedEdges(text, length, replay)) return 0;
    return ParseEdgesWith(text, length, replay);
}
int32_t ParseCubics(const char* text, std::size_t length, void* context, const uint64_t* handlers) {
    return ParseCubicsWith(text, length, Replay(context, handlers));
}

int32_t ParsePathDataInto(const char* text, std::size_t length, std::vector<GeometryPiece>& pieces) {
    return ParsePathDataWith(text, length, Capture(pieces));
}
int32_t ParseEdgesInto(const char* text, std::size_t length, std::vector<GeometryPiece>& pieces) {
    const std::size_t before = pieces.size();
    const int32_t result = ParseEdgesWith(text, length, Capture(pieces));
    CheckedEdges& checked = tCheckedEdges;
    if (!checked.replaying) {
        checked.valid = result == 0 && text && length <= kCheckedEdgesMax;
        if (checked.valid) {
            checked.text.assign(text, length);
            checked.pieces.assign(pieces.begin() + static_cast<std::ptrdiff_t>(before), pieces.end());
        }
    }
    return result;
}
int32_t ParseCubicsInto(const char* text, std::size_t length, std::vector<GeometryPiece>& pieces) {
    return ParseCubicsWith(text, length, Capture(pieces));
}

}  // namespace zent
