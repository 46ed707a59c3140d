// Arbitrary bytes as path geometry text: path data, edges and cubics, each through the
// writer's parser of that string into a recorder of the handler words it replays, and the
// path data also through suite 7 (a segment list read back whole, every segment elevated,
// and a cubic from its points approximated at a tolerance and under a piece limit the first
// bytes pick).
//
// What must hold, beyond no crash:
//   - a parser answers the same with and without a table to replay into;
//   - accepted path data, written out again from the calls it replayed (every number to 17
//     digits), replays the same calls, numbers within a few units of the last place;
//   - the list hands out exactly its count of segments; a cubic approximated by word 4 gives
//     at most 24 pieces, by word 14 at most its limit (taken up to 1,625), and the error is
//     never negative.
//
// The first three bytes: the tolerance, then the piece limit (two bytes, little-endian).
#include <cinttypes>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ops/kvd_ops.h"
#include "core/values/values.h"
#include "tests/fuzz/fuzz_kit.h"
#include "writer/path_strings.h"

namespace {

constexpr const char* kTarget = "path_fuzz";

// One replayed call: its word and its arguments, reals and integers alike as doubles.
struct Call {
    int word;
    std::vector<double> args;
    // The same call, its numbers within a few units of the last place: the parser's fast
    // conversion need not give the double nearest to a long text.
    bool operator==(const Call& o) const {
        if (word != o.word || args.size() != o.args.size()) return false;
        for (size_t k = 0; k < args.size(); ++k)
            if (!(std::fabs(args[k] - o.args[k]) <= 1e-15 * std::fabs(args[k]) + 1e-300)) return false;
        return true;
    }
};
using Calls = std::vector<Call>;

double Arg(const ZTRealRecord* r) { return r ? r->value : std::nan(""); }
double Arg(const int32_t* p) { return p ? *p : -1e300; }
template <class T>
double Arg(T v) {
    return static_cast<double>(v);
}

// Word W of the recorder: appends the call.
template <int W, class P = typename zent::KVDOp<W>::Proc>
struct Record;
template <int W, class... A>
struct Record<W, ZentrovaError* (*)(void*, A...)> {
    static ZentrovaError* proc(void* context, A... a) {
        static_cast<Calls*>(context)->push_back(Call{W, {Arg(a)...}});
        return nullptr;
    }
};
template <int W>
uint64_t RecordWord() {
    const typename zent::KVDOp<W>::Proc p = &Record<W>::proc;
    return reinterpret_cast<uint64_t>(p);
}

const uint64_t* Recorder() {
    static uint64_t table[21] = {21};
    static bool filled = false;
    if (!filled) {
        const uint64_t words[] = {RecordWord<7>(),  RecordWord<8>(),  RecordWord<9>(),  RecordWord<10>(),
                                  RecordWord<11>(), RecordWord<14>(), RecordWord<15>(), RecordWord<16>(),
                                  RecordWord<17>(), RecordWord<18>(), RecordWord<19>(), RecordWord<20>()};
        const int places[] = {7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20};
        for (size_t k = 0; k < sizeof places / sizeof *places; ++k) table[places[k]] = words[k];
        filled = true;
    }
    return table;
}

using Parser = int32_t (*)(const char*, size_t, void*, const uint64_t*);

Calls Replay(Parser parse, const std::string& text, const char* what) {
    Calls calls;
    const int32_t checked = parse(text.data(), text.size(), nullptr, nullptr);
    const int32_t replayed = parse(text.data(), text.size(), &calls, Recorder());
    if (checked != replayed)
        fuzzkit::Fail(kTarget, std::string(what) + " answered " + std::to_string(checked) + " and, replayed, " +
                                   std::to_string(replayed) + ": " + text);
    if (checked != 0) calls.clear();
    return calls;
}

// Path data for the calls; false when a number has no exact text.
bool WritePathData(const Calls& calls, std::string& out) {
    char number[40];
    const auto put = [&](double v) {
        if (!std::isfinite(v)) return false;
        std::snprintf(number, sizeof number, " %.17g", v);
        out += number;
        return true;
    };
    for (const Call& c : calls) {
        const std::vector<double>& a = c.args;
        const bool relative = a.empty() ? false : a.back() != 0;
        bool ok = true;
        switch (c.word) {
            case 7:
                out += relative ? 'm' : 'M';
                ok = put(a[0]) && put(a[1]);
                break;
            case 8:
                out += a[2] == 1 ? (relative ? 'h' : 'H') : a[2] == 2 ? (relative ? 'v' : 'V') : (relative ? 'l' : 'L');
                ok = a[2] == 1 ? put(a[0]) : a[2] == 2 ? put(a[1]) : put(a[0]) && put(a[1]);
                break;
            case 9:
                out += a[4] ? (relative ? 'q' : 'Q') : (relative ? 't' : 'T');
                ok = (!a[4] || (put(a[0]) && put(a[1]))) && put(a[2]) && put(a[3]);
                break;
            case 10:
                out += a[6] ? (relative ? 'c' : 'C') : (relative ? 's' : 'S');
                ok = (!a[6] || (put(a[0]) && put(a[1]))) && put(a[2]) && put(a[3]) && put(a[4]) && put(a[5]);
                break;
            default:
                out += 'Z';
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void PathDataRoundTrip(const std::string& text) {
    const Calls calls = Replay(&zent::ParsePathData, text, "path data");
    std::string again;
    if (calls.empty() || !WritePathData(calls, again)) return;
    if (Replay(&zent::ParsePathData, again, "path data written again") != calls)
        fuzzkit::Fail(kTarget, "path data written again replays other calls:\n" + text + "\n" + again);
}

void SegmentList(const std::string& text, double tolerance, uint32_t limit) {
    const uint64_t* g = fuzzkit::Suite(ZENTROVA_SUITE_PATH_GEOMETRY);
    void* list = nullptr;
    if (fuzzkit::Word<EdgeList_CreateProc>(g, ZENTROVA_EDGELIST_CREATE)(&list) || !list) return;
    fuzzkit::Word<EdgeList_ParsePathDataProc>(g, ZENTROVA_EDGELIST_PARSE_PATH_DATA)(list, text.c_str());
    uint32_t count = 0;
    fuzzkit::Word<EdgeList_GetSegmentCountProc>(g, ZENTROVA_EDGELIST_GET_SEGMENT_COUNT)(list, &count);
    std::vector<ZentrovaPathSegment> segments(count);
    for (uint32_t k = 0; k < count; ++k) {
        if (fuzzkit::Word<EdgeList_GetSegmentProc>(g, ZENTROVA_EDGELIST_GET_SEGMENT)(list, k, &segments[k]))
            fuzzkit::Fail(kTarget, "segment " + std::to_string(k) + " of " + std::to_string(count) + " refused");
        ZentrovaPathSegment elevated{};
        fuzzkit::Word<EdgeList_ElevateSegmentProc>(g, ZENTROVA_EDGELIST_ELEVATE_SEGMENT)(&segments[k], &elevated);
    }
    ZentrovaPathSegment past{};
    if (!fuzzkit::Word<EdgeList_GetSegmentProc>(g, ZENTROVA_EDGELIST_GET_SEGMENT)(list, count, &past))
        fuzzkit::Fail(kTarget, "a segment past the count");
    fuzzkit::Word<EdgeList_DestroyProc>(g, ZENTROVA_EDGELIST_DESTROY)(list);
    if (segments.empty()) return;

    // A cubic through the first segment's points (and the last segment's end).
    ZentrovaPathSegment cubic = segments.front();
    cubic.control2 = segments.back().control1;
    cubic.endPoint = segments.back().endPoint;
    cubic.isStraight = 0;
    cubic.isCubic = 1;
    const auto approximate = [&](bool counted) {
        void* l = nullptr;
        fuzzkit::Word<EdgeList_CreateProc>(g, ZENTROVA_EDGELIST_CREATE)(&l);
        if (counted)
            fuzzkit::Word<EdgeList_AddSegmentCountProc>(g, ZENTROVA_EDGELIST_ADD_SEGMENT_COUNT)(l, &cubic, limit);
        else
            fuzzkit::Word<EdgeList_AddSegmentProc>(g, ZENTROVA_EDGELIST_ADD_SEGMENT)(l, &cubic, &tolerance);
        uint32_t pieces = 0;
        double error = 0;
        fuzzkit::Word<EdgeList_GetSegmentCountProc>(g, ZENTROVA_EDGELIST_GET_SEGMENT_COUNT)(l, &pieces);
        fuzzkit::Word<EdgeList_GetApproximationErrorProc>(g, ZENTROVA_EDGELIST_GET_APPROXIMATION_ERROR)(l, &error);
        fuzzkit::Word<EdgeList_DestroyProc>(g, ZENTROVA_EDGELIST_DESTROY)(l);
        const uint32_t most = counted ? std::max<uint32_t>(1, std::min<uint32_t>(limit, 1625)) : 24;
        if (pieces > most)
            fuzzkit::Fail(kTarget, std::to_string(pieces) + " pieces where at most " + std::to_string(most) + " may be");
        if (error < 0) fuzzkit::Fail(kTarget, "a negative approximation error");
    };
    approximate(false);
    approximate(true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    static const double kTolerances[] = {0.1, 0.0, 1e-9, 1.0, 100.0, -1.0, 1e300, 0.5};
    const double tolerance = kTolerances[data[0] & 7] * (1 + (data[0] >> 3));
    const uint32_t limit = static_cast<uint32_t>(data[1] | data[2] << 8) * ((data[2] & 0x80) ? 97u : 1u);
    const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);

    PathDataRoundTrip(text);
    Replay(&zent::ParseEdges, text, "edges");
    Replay(&zent::ParseCubics, text, "cubics");
    SegmentList(text, tolerance, limit);
    return 0;
}
