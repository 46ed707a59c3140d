// Test kit of the path-geometry suite: one list driven through suite 7 as a host drives it,
// and segments as plain values.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <type_traits>
#include <string>
#include <vector>

#include "tests/host/host.h"
#include "zentrova.h"

namespace geo {

// Turns plain segments into host records and back, and drives one list through the suite's table
// of functions. A Seg goes through Record into the library, and results come back through
// FromRecord for SameSegments to compare. Most EdgeList methods hand on the library's error
// pointer, so the test decides whether a failure was expected; create, count, segments and error
// expect success themselves.
struct Seg {
    double v[8];  // start x, y, control 1 x, y, control 2 x, y, end x, y
    int straight;
    int cubic;
};

// The straight flag wins: flags 1 and 1 print as "line". std::to_string gives six decimals, so
// values that differ by less look alike here.
inline std::string Describe(const Seg& s) {
    std::string out = s.straight ? "line" : (s.cubic ? "cubic" : "quad");
    for (double d : s.v) out += " " + std::to_string(d);
    return out;
}

// The value objects of a record, in the order of Seg::v.
template <class R>
auto Fields(R& r) {
    using Real = std::conditional_t<std::is_const<R>::value, const ZentrovaPathReal, ZentrovaPathReal>;
    // The pointers lead into r itself: writing through them changes the record, and they are good
    // only while it lives.
    return std::array<Real*, 8>{&r.startPoint.x, &r.startPoint.y, &r.control1.x, &r.control1.y,
                                &r.control2.x,   &r.control2.y,   &r.endPoint.x, &r.endPoint.y};
}

// A host record with recognisable headers and texts, so that tests see what is written.
inline ZentrovaPathSegment Record(const Seg& s) {
    ZentrovaPathSegment r;
    // Must come before the fields are set. It marks headers and padding too, so a test can tell
    // bytes the library left alone.
    std::memset(&r, 0xA5, sizeof r);
    const auto f = Fields(r);
    for (int k = 0; k < 8; ++k) {
        f[k]->value = s.v[k];
        // Not null, so a null text after a call was written by the library.
        f[k]->text = "text";
    }
    r.isStraight = static_cast<uint8_t>(s.straight);
    r.isCubic = static_cast<uint8_t>(s.cubic);
    return r;
}

inline Seg FromRecord(const ZentrovaPathSegment& r) {
    const auto f = Fields(r);
    Seg s;
    for (int k = 0; k < 8; ++k) s.v[k] = f[k]->value;
    s.straight = r.isStraight;
    s.cubic = r.isCubic;
    return s;
}

// Unused controls are zero and SameSegments compares them too, so a line matches only if its
// controls read back as zero.
inline Seg Line(double x0, double y0, double x1, double y1) { return Seg{{x0, y0, 0, 0, 0, 0, x1, y1}, 1, 0}; }
inline Seg Quad(double x0, double y0, double cx, double cy, double x1, double y1) {
    return Seg{{x0, y0, cx, cy, 0, 0, x1, y1}, 0, 0};
}
inline Seg Cubic(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
    return Seg{{x0, y0, x1, y1, x2, y2, x3, y3}, 0, 1};
}

// Unlike ==, this tells 0.0 from -0.0 and accepts a NaN with the same bits.
inline bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline const uint64_t* Suite() { return host::Library::get().suite(ZENTROVA_SUITE_PATH_GEOMETRY); }

template <class Proc, class... Args>
auto Call(int word, Args... args) {
    // Word 0 of the table holds its size, so functions start at 1. The cast is unchecked: Proc
    // must be the type of that very entry.
    return reinterpret_cast<Proc>(Suite()[word])(args...);
}

class EdgeList {
public:
    EdgeList() {
        // EXPECT, because ASSERT returns from the function and cannot be used in a constructor.
        EXPECT_EQ(Call<EdgeList_CreateProc>(ZENTROVA_EDGELIST_CREATE, &list), nullptr);
    }
    ~EdgeList() { Call<EdgeList_DestroyProc>(ZENTROVA_EDGELIST_DESTROY, list); }
    // A copy would destroy the same handle twice.
    EdgeList(const EdgeList&) = delete;
    EdgeList& operator=(const EdgeList&) = delete;

    ZentrovaError* parse(const char* text) {
        return Call<EdgeList_ParsePathDataProc>(ZENTROVA_EDGELIST_PARSE_PATH_DATA, list, text);
    }
    ZentrovaError* add(const Seg& s, double tolerance) {
        const ZentrovaPathSegment r = Record(s);
        return Call<EdgeList_AddSegmentProc>(ZENTROVA_EDGELIST_ADD_SEGMENT, list, &r, &tolerance);
    }
    ZentrovaError* addCount(const Seg& s, uint32_t maxPieces) {
        const ZentrovaPathSegment r = Record(s);
        return Call<EdgeList_AddSegmentCountProc>(ZENTROVA_EDGELIST_ADD_SEGMENT_COUNT, list, &r, maxPieces);
    }
    ZentrovaError* begin() { return Call<EdgeList_BeginSubpathProc>(ZENTROVA_EDGELIST_BEGIN_SUBPATH, list); }
    ZentrovaError* move(double x, double y, bool absolute = true) {
        return Call<EdgeList_MoveToProc>(ZENTROVA_EDGELIST_MOVE_TO, list, &x, &y, absolute ? 1u : 0u);
    }
    // Mode 1 keeps the pen's y and mode 2 its x: from (14, 5), line(20, 99, 1) ends at (20, 5).
    ZentrovaError* line(double x, double y, uint32_t mode = 0, bool absolute = true) {
        return Call<EdgeList_LineToProc>(ZENTROVA_EDGELIST_LINE_TO, list, &x, &y, mode, absolute ? 1u : 0u);
    }
    // Without the control the result is a line to (x, y), though cx and cy are still passed.
    ZentrovaError* quad(double cx, double cy, double x, double y, bool withControl = true, bool absolute = true) {
        return Call<EdgeList_QuadToProc>(ZENTROVA_EDGELIST_QUAD_TO, list, &cx, &cy, &x, &y, withControl ? 1u : 0u,
                                         absolute ? 1u : 0u);
    }
    // Without the first control the result is a quadratic on control 2.
    ZentrovaError* cubic(double c1x, double c1y, double c2x, double c2y, double x, double y,
                         bool withFirstControl = true, bool absolute = true) {
        return Call<EdgeList_CubicToProc>(ZENTROVA_EDGELIST_CUBIC_TO, list, &c1x, &c1y, &c2x, &c2y, &x, &y,
                                          withFirstControl ? 1u : 0u, absolute ? 1u : 0u);
    }
    ZentrovaError* close(bool really = true) {
        return Call<EdgeList_ClosePathProc>(ZENTROVA_EDGELIST_CLOSE_PATH, list, really ? 1u : 0u);
    }
    uint32_t count() {
        uint32_t n = 0xFFFFFFFFu;
        EXPECT_EQ(Call<EdgeList_GetSegmentCountProc>(ZENTROVA_EDGELIST_GET_SEGMENT_COUNT, list, &n), nullptr);
        return n;
    }
    ZentrovaError* get(uint32_t index, ZentrovaPathSegment* out) {
        return Call<EdgeList_GetSegmentProc>(ZENTROVA_EDGELIST_GET_SEGMENT, list, index, out);
    }
    std::vector<Seg> segments() {
        std::vector<Seg> out;
        const uint32_t n = count();
        for (uint32_t k = 0; k < n; ++k) {
            // Flags of 7 show up in a comparison if the library fails to write them.
            ZentrovaPathSegment r = Record(Seg{{0, 0, 0, 0, 0, 0, 0, 0}, 7, 7});
            EXPECT_EQ(get(k, &r), nullptr);
            out.push_back(FromRecord(r));
        }
        return out;
    }
    double error() {
        double e = -1;
        EXPECT_EQ(Call<EdgeList_GetApproximationErrorProc>(ZENTROVA_EDGELIST_GET_APPROXIMATION_ERROR, list, &e),
                  nullptr);
        return e;
    }

    void* list = nullptr;
};

inline ::testing::AssertionResult SameSegments(const std::vector<Seg>& got, const std::vector<Seg>& want) {
    std::string text;
    bool same = got.size() == want.size();
    // Unequal sizes skip the loop, so want is never read past its end.
    for (size_t k = 0; same && k < got.size(); ++k) {
        same = got[k].straight == want[k].straight && got[k].cubic == want[k].cubic;
        // Exact comparison without tolerance; a NaN never matches, even itself.
        for (int i = 0; same && i < 8; ++i) same = got[k].v[i] == want[k].v[i];
    }
    if (same) return ::testing::AssertionSuccess();
    for (const Seg& s : got) text += "\n  got  " + Describe(s);
    for (const Seg& s : want) text += "\n  want " + Describe(s);
    return ::testing::AssertionFailure() << text;
}

}  // namespace geo
