// The path-geometry suite through the boundary: path data, pen operations, segment access,
// raising quadratics, adding segments, and bad arguments.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>

#include "tests/geometry/edge_list_kit.h"

namespace {

using geo::Cubic;
using geo::EdgeList;
using geo::Line;
using geo::Quad;
using geo::Seg;
using geo::SameSegments;

void ExpectInvalidParam(const ZentrovaError* e) {
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->category, 5u);
    EXPECT_EQ(e->code, 4);
    EXPECT_EQ(e->severity, 3u);
    EXPECT_STREQ(e->message, "Invalid param");
    EXPECT_EQ(e->line, 0);
    EXPECT_EQ(e->column, 0u);
}

TEST(EdgeListSuite, HandedOutWithSixteenWords) {
    const uint64_t* a = nullptr;
    const uint64_t* b = nullptr;
    ASSERT_EQ(host::Library::get().getAPI(ZENTROVA_SUITE_PATH_GEOMETRY, &a), 0u);
    ASSERT_EQ(host::Library::get().getAPI(ZENTROVA_SUITE_PATH_GEOMETRY, &b), 0u);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a[0], 16u);
    for (int k = 1; k < 16; ++k) EXPECT_NE(a[k], 0u) << "word " << k;
}

struct PathCase {
    const char* text;
    bool fails;
    std::vector<Seg> want;
};

TEST(EdgeListParse, PathDataTable) {
    const PathCase cases[] = {
        // Numbers after a move repeat it as lines.
        {"M 10 20 30 40 50 60", false, {Line(10, 20, 30, 40), Line(30, 40, 50, 60)}},
        {"m 10 20 30 40", false, {Line(10, 20, 40, 60)}},
        {"M 0 0 Q 1 2 3 4 5 6 7 8", false, {Quad(0, 0, 1, 2, 3, 4), Quad(3, 4, 5, 6, 7, 8)}},
        // The first command must be a move.
        {"L 1 2", true, {}},
        {"Z", true, {}},
        {"M 1 2 L 3", true, {}},
        // Separators.
        {"M1,2L3,4", false, {Line(1, 2, 3, 4)}},
        {"M 1 , 2 ,, L 3 4", false, {Line(1, 2, 3, 4)}},
        {"\tM\n1\r2 L3 4  ", false, {Line(1, 2, 3, 4)}},
        {"M 1 2 L .5 -.5e1", false, {Line(1, 2, 0.5, -5)}},
        // An unknown letter after good commands keeps what came before.
        {"M 1 2 L 3 4 x", true, {Line(1, 2, 3, 4)}},
        {"M 0 0 L 1 2 3", true, {Line(0, 0, 1, 2)}},
        // T and S reflect no earlier control: T draws a line, S a quadratic.
        {"M 0 0 T 10 10", false, {Line(0, 0, 10, 10)}},
        {"M 0 0 S 5 5 10 0", false, {Quad(0, 0, 5, 5, 10, 0)}},
        {"M 1 1 s 1 2 3 4", false, {Quad(1, 1, 2, 3, 4, 5)}},
        {"M 0 0 C 1 2 3 4 5 6", false, {Cubic(0, 0, 1, 2, 3, 4, 5, 6)}},
        {"M 1 1 c 1 1 2 2 3 3", false, {Cubic(1, 1, 2, 2, 3, 3, 4, 4)}},
        {"M 0 0 q 1 1 2 0", false, {Quad(0, 0, 1, 1, 2, 0)}},
        {"m 1 1 h 5 v 5 l -5 0 z", false,
         {Line(1, 1, 6, 1), Line(6, 1, 6, 6), Line(6, 6, 1, 6), Line(1, 6, 1, 1)}},
        {"M 0 0 H 5 V 7", false, {Line(0, 0, 5, 0), Line(5, 0, 5, 7)}},
        // Closing: a second subpath's move does not move the subpath start.
        {"M 0 0 L 10 0 L 10 10 Z M 20 20 L 30 20 Z", false,
         {Line(0, 0, 10, 0), Line(10, 0, 10, 10), Line(10, 10, 0, 0), Line(20, 20, 30, 20), Line(30, 20, 0, 0)}},
        {"M 0 0 L 10 0 Z", false, {Line(0, 0, 10, 0), Line(10, 0, 0, 0)}},
        {"M 0 0 L 10 0 L 0 0 Z", false, {Line(0, 0, 10, 0), Line(10, 0, 0, 0)}},
        {"M 1 2 L 3 4 Z Z", false, {Line(1, 2, 3, 4), Line(3, 4, 1, 2)}},
        // A sign after exponent digits is no second number.
        {"M 1e5-3 0", true, {}},
        {"M 1e5 -3", false, {}},
        {"M 1 2 L 3e 4", true, {}},
        {"", false, {}},
        {" ,, \t\n", false, {}},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.text);
        EdgeList list;
        ZentrovaError* e = list.parse(c.text);
        if (c.fails)
            ExpectInvalidParam(e);
        else
            EXPECT_EQ(e, nullptr);
        EXPECT_TRUE(SameSegments(list.segments(), c.want));
    }
}

TEST(EdgeListParse, NullTextAndReplacedContent) {
    EdgeList list;
    ASSERT_EQ(list.parse("M 0 0 L 1 1 L 2 2"), nullptr);
    EXPECT_EQ(list.count(), 2u);
    EXPECT_EQ(list.parse(nullptr), nullptr);
    EXPECT_EQ(list.count(), 0u);
    // A parse starts afresh: its first move opens a new subpath.
    ASSERT_EQ(list.parse("M 5 5 L 6 5 Z"), nullptr);
    EXPECT_TRUE(SameSegments(list.segments(), {Line(5, 5, 6, 5), Line(6, 5, 5, 5)}));
}

// Numbers read the same whatever decimal separator the host's locale uses.
TEST(EdgeListParse, NumbersIgnoreTheLocale) {
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EdgeList list;
    const ZentrovaError* e = list.parse("M 1.5 2.25 L 3.125e1 -0.5");
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(e, nullptr);
    EXPECT_TRUE(SameSegments(list.segments(), {Line(1.5, 2.25, 31.25, -0.5)}));
}

TEST(EdgeListParse, ErrorRecordIsTheListsOwn) {
    EdgeList list;
    ZentrovaError* first = list.parse("L 1 2");
    ZentrovaError* second = list.parse("M 0 0 ?");
    ExpectInvalidParam(first);
    EXPECT_EQ(first, second);
    EdgeList other;
    EXPECT_NE(other.parse("Q"), first);
}

TEST(EdgeListPen, OperationsTable) {
    EdgeList list;
    // A first relative move lands where it says.
    EXPECT_EQ(list.move(3, 4, false), nullptr);
    EXPECT_EQ(list.line(1, 1, 0, false), nullptr);   // (3,4) -> (4,5)
    EXPECT_EQ(list.move(10, 0, false), nullptr);     // pen to (14,5)
    EXPECT_EQ(list.line(20, 99, 1), nullptr);        // horizontal: y stays 5
    EXPECT_EQ(list.line(99, 30, 2), nullptr);        // vertical: x stays 20
    EXPECT_EQ(list.quad(7, 7, 1, 1, false), nullptr);  // no control: a line
    EXPECT_EQ(list.quad(1, 0, 2, 2, true, false), nullptr);  // relative to (1,1)
    EXPECT_EQ(list.cubic(9, 9, 5, 6, 7, 8, false), nullptr);  // no first control: a quadratic on control 2
    EXPECT_EQ(list.close(false), nullptr);
    EXPECT_EQ(list.close(), nullptr);  // back to (3,4), where the subpath began
    EXPECT_TRUE(SameSegments(list.segments(), {Line(3, 4, 4, 5), Line(14, 5, 20, 5), Line(20, 5, 20, 30),
                                               Line(20, 30, 1, 1), Quad(1, 1, 2, 1, 3, 3), Quad(3, 3, 5, 6, 7, 8),
                                               Line(7, 8, 3, 4)}));
}

TEST(EdgeListPen, CubicWithBothControlsIsKept) {
    EdgeList list;
    list.move(1, 1);
    EXPECT_EQ(list.cubic(1, 2, 3, 4, 5, 6, true, false), nullptr);
    EXPECT_TRUE(SameSegments(list.segments(), {Cubic(1, 1, 2, 3, 4, 5, 6, 7)}));
}

// A subpath opened by a segment instead of a move closes back to that segment's start.
TEST(EdgeListPen, CloseAfterAppendedFirstPieceReturnsToItsStart) {
    EdgeList list;
    ASSERT_EQ(list.parse("M 5 5 L 6 6"), nullptr);
    list.begin();
    list.line(10, 0);
    list.line(10, 10);
    list.close();
    EXPECT_TRUE(SameSegments(list.segments(),
                             {Line(5, 5, 6, 6), Line(6, 6, 10, 0), Line(10, 0, 10, 10), Line(10, 10, 6, 6)}));

    // The same after a cubic's pieces: the close draws from its end back to its start.
    EdgeList pieces;
    ASSERT_EQ(pieces.add(Cubic(0, 0, 0, 50, 100, 50, 100, 0), 1.0), nullptr);
    const uint32_t n = pieces.count();
    ASSERT_GT(n, 1u);
    pieces.close();
    const std::vector<Seg> segs = pieces.segments();
    ASSERT_EQ(segs.size(), n + 1);
    EXPECT_TRUE(SameSegments({segs.back()}, {Line(100, 0, 0, 0)}));
}

TEST(EdgeListPen, BeginSubpathLetsTheNextMoveSetTheStart) {
    EdgeList list;
    list.move(0, 0);
    list.line(1, 0);
    list.move(5, 5);  // does not move the subpath start
    list.begin();
    list.move(7, 7);  // does
    list.line(8, 7);
    list.close();
    EXPECT_TRUE(SameSegments(list.segments(), {Line(0, 0, 1, 0), Line(7, 7, 8, 7), Line(8, 7, 7, 7)}));
}

TEST(EdgeListPen, CloseWithNotANumberDrawsTheLine) {
    EdgeList list;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    list.move(nan, 0);
    list.close();
    ASSERT_EQ(list.count(), 1u);
    EXPECT_EQ(list.segments()[0].straight, 1);
}

TEST(EdgeListAccess, OutOfRangeLeavesTheRecordAlone) {
    EdgeList list;
    ASSERT_EQ(list.parse("M 0 0 L 1 1 L 2 2"), nullptr);
    ZentrovaPathSegment r = geo::Record(Line(9, 9, 9, 9));
    ZentrovaPathSegment before = r;
    ExpectInvalidParam(list.get(2, &r));
    ExpectInvalidParam(list.get(0xFFFFFFFFu, &r));
    EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
    EXPECT_EQ(list.count(), 2u);
}

// The library writes values, flags and null texts, and leaves the host's value headers and
// the padding as they were.
TEST(EdgeListAccess, WritesValuesFlagsAndNullTextsOnly) {
    EdgeList list;
    ASSERT_EQ(list.parse("M 1 2 Q 3 4 5 6"), nullptr);
    ZentrovaPathSegment r = geo::Record(Cubic(9, 9, 9, 9, 9, 9, 9, 9));
    ASSERT_EQ(list.get(0, &r), nullptr);
    const auto f = geo::Fields(r);
    const double want[8] = {1, 2, 3, 4, 0, 0, 5, 6};
    const void* header;
    std::memset(&header, 0xA5, sizeof header);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(f[k]->value, want[k]) << k;
        EXPECT_EQ(f[k]->text, nullptr) << k;
        EXPECT_EQ(f[k]->header, header) << k;
    }
    EXPECT_EQ(r.isStraight, 0);
    EXPECT_EQ(r.isCubic, 0);
    for (uint8_t b : r.padding) EXPECT_EQ(b, 0xA5);
}

TEST(EdgeListElevate, Table) {
    auto elevate = [](const Seg& in, Seg* out) {
        const ZentrovaPathSegment r = geo::Record(in);
        ZentrovaPathSegment o = geo::Record(Line(-1, -1, -1, -1));
        const uint64_t status = geo::Call<EdgeList_ElevateSegmentProc>(ZENTROVA_EDGELIST_ELEVATE_SEGMENT, &r, &o);
        *out = geo::FromRecord(o);
        return status;
    };
    Seg out;
    EXPECT_EQ(elevate(Line(0, 0, 5, 5), &out), 4u);
    EXPECT_TRUE(SameSegments({out}, {Line(-1, -1, -1, -1)}));
    EXPECT_EQ(elevate(Seg{{0, 0, 1, 1, 2, 2, 3, 3}, 1, 1}, &out), 4u);
    EXPECT_EQ(elevate(Cubic(0, 0, 1, 2, 3, 4, 5, 6), &out), 0u);
    EXPECT_TRUE(SameSegments({out}, {Cubic(0, 0, 1, 2, 3, 4, 5, 6)}));
    EXPECT_EQ(elevate(Quad(0, 0, 3, 3, 6, 0), &out), 0u);
    EXPECT_TRUE(SameSegments({out}, {Cubic(0, 0, 2, 2, 4, 2, 6, 0)}));
    // Thirds summed: 1/3 + 2/3 of 1 is not computed as (1 + 2) / 3.
    EXPECT_EQ(elevate(Quad(0.1, 0, 0.7, 0, 1.3, 0), &out), 0u);
    EXPECT_EQ(out.v[2], 0.1 / 3 + 2 * 0.7 / 3);
    EXPECT_EQ(out.v[4], 2 * 0.7 / 3 + 1.3 / 3);
    ZentrovaPathSegment r = geo::Record(Quad(0, 0, 1, 1, 2, 0));
    EXPECT_EQ(geo::Call<EdgeList_ElevateSegmentProc>(ZENTROVA_EDGELIST_ELEVATE_SEGMENT, &r, nullptr), 2u);
    EXPECT_EQ(geo::Call<EdgeList_ElevateSegmentProc>(ZENTROVA_EDGELIST_ELEVATE_SEGMENT, nullptr, &r), 2u);
}

TEST(EdgeListAdd, CubicReplacesContentOthersAppend) {
    EdgeList list;
    ASSERT_EQ(list.parse("M 0 0 L 1 1 L 2 2"), nullptr);
    ASSERT_EQ(list.add(Line(7, 7, 8, 8), 1.0), nullptr);
    EXPECT_EQ(list.count(), 3u);
    EXPECT_EQ(list.error(), 0.0);  // left alone by segments that are not cubic

    ASSERT_EQ(list.add(Cubic(0, 0, 0, 100, 100, 100, 100, 0), 0.5), nullptr);
    const std::vector<Seg> pieces = list.segments();
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_EQ(pieces.front().v[0], 0.0);
    EXPECT_EQ(pieces.back().v[6], 100.0);
    for (const Seg& s : pieces) EXPECT_EQ(s.cubic, 0);
    const double error = list.error();
    EXPECT_GT(error, 0.0);
    EXPECT_LT(error, 0.5);

    // A quadratic goes after the pieces, flags as given, and keeps the error.
    ASSERT_EQ(list.add(Seg{{100, 0, 150, 50, 9, 9, 200, 0}, 0, 0}, 99.0), nullptr);
    ASSERT_EQ(list.count(), pieces.size() + 1);
    EXPECT_TRUE(SameSegments({list.segments().back()}, {Seg{{100, 0, 150, 50, 9, 9, 200, 0}, 0, 0}}));
    EXPECT_EQ(list.error(), error);

    // Word 14: the tolerance 0.1 and the caller's count.
    ASSERT_EQ(list.addCount(Cubic(0, 0, 0, 100, 100, 100, 100, 0), 2), nullptr);
    EXPECT_EQ(list.count(), 2u);
    EXPECT_GT(list.error(), 0.1);  // two pieces cannot reach the tolerance
    ASSERT_EQ(list.addCount(Cubic(0, 0, 0, 100, 100, 100, 100, 0), 1625u), nullptr);
    EXPECT_LT(list.error(), 0.1);

    // A limit above 1625 is lowered to it: the pieces come with the warning of a clamped
    // value, {2, 3, severity 1}. A segment that is no cubic uses no limit and gets none.
    const Seg curve = Cubic(0, 0, 0, 100, 100, 100, 100, 0);
    for (uint32_t limit : {1626u, 1u << 20, 0xFFFFFFFFu}) {
        const ZentrovaError* warning = list.addCount(curve, limit);
        ASSERT_NE(warning, nullptr) << limit;
        EXPECT_EQ(warning->category, 2u);
        EXPECT_EQ(warning->code, 3);
        EXPECT_EQ(warning->severity, 1u);
        EXPECT_STREQ(warning->message, "Value is out of range");
        EXPECT_GT(list.count(), 2u);
        EXPECT_LT(list.error(), 0.1);
    }
    EXPECT_EQ(list.addCount(Seg{{100, 0, 150, 50, 0, 0, 200, 0}, 0, 0}, 0xFFFFFFFFu), nullptr);

    // A curve that no count brings within the tolerance stops at 1625 pieces, however large
    // the host's limit: coordinates infinite, or far beyond any document's. (A limit of
    // 2^20 rather than 2^32 - 1, so that a list without the cap still fits in memory.)
    const double inf = std::numeric_limits<double>::infinity();
    for (const Seg& beyond : {Cubic(0, 0, 0, inf, 100, 100, 100, 0), Cubic(0, 0, 0, 1e300, 1e300, 1e300, 1e300, 0)}) {
        SCOPED_TRACE(Describe(beyond));
        const ZentrovaError* lowered = list.addCount(beyond, 1u << 20);
        ASSERT_NE(lowered, nullptr);
        EXPECT_EQ(lowered->severity, 1u);
        EXPECT_EQ(list.count(), 1625u);
        EXPECT_FALSE(list.error() <= 0.1);
        ASSERT_EQ(list.addCount(beyond, 100), nullptr);
        EXPECT_EQ(list.count(), 100u);
    }
}

// Bad arguments give a record, never a crash; a null list is accepted only by destroy.
TEST(EdgeListArguments, NullsAreRefused) {
    const double one = 1.0;
    uint32_t n = 0;
    double e = 0;
    ZentrovaPathSegment r = geo::Record(Line(0, 0, 1, 1));
    EXPECT_EQ(geo::Call<EdgeList_DestroyProc>(ZENTROVA_EDGELIST_DESTROY, nullptr), nullptr);
    EXPECT_NE(geo::Call<EdgeList_CreateProc>(ZENTROVA_EDGELIST_CREATE, nullptr), nullptr);
    EXPECT_NE(geo::Call<EdgeList_ParsePathDataProc>(ZENTROVA_EDGELIST_PARSE_PATH_DATA, nullptr, "M 0 0"), nullptr);
    EXPECT_NE(geo::Call<EdgeList_AddSegmentProc>(ZENTROVA_EDGELIST_ADD_SEGMENT, nullptr, &r, &one), nullptr);
    EXPECT_NE(geo::Call<EdgeList_BeginSubpathProc>(ZENTROVA_EDGELIST_BEGIN_SUBPATH, nullptr), nullptr);
    EXPECT_NE(geo::Call<EdgeList_MoveToProc>(ZENTROVA_EDGELIST_MOVE_TO, nullptr, &one, &one, 1u), nullptr);
    EXPECT_NE(geo::Call<EdgeList_LineToProc>(ZENTROVA_EDGELIST_LINE_TO, nullptr, &one, &one, 0u, 1u), nullptr);
    EXPECT_NE(geo::Call<EdgeList_ClosePathProc>(ZENTROVA_EDGELIST_CLOSE_PATH, nullptr, 1u), nullptr);
    EXPECT_NE(geo::Call<EdgeList_GetSegmentCountProc>(ZENTROVA_EDGELIST_GET_SEGMENT_COUNT, nullptr, &n), nullptr);
    EXPECT_NE(geo::Call<EdgeList_GetSegmentProc>(ZENTROVA_EDGELIST_GET_SEGMENT, nullptr, 0u, &r), nullptr);
    EXPECT_NE(geo::Call<EdgeList_AddSegmentCountProc>(ZENTROVA_EDGELIST_ADD_SEGMENT_COUNT, nullptr, &r, 4u),
              nullptr);
    EXPECT_NE(geo::Call<EdgeList_GetApproximationErrorProc>(ZENTROVA_EDGELIST_GET_APPROXIMATION_ERROR, nullptr, &e),
              nullptr);

    EdgeList list;
    ASSERT_EQ(list.parse("M 0 0 L 1 1"), nullptr);
    EXPECT_NE(geo::Call<EdgeList_MoveToProc>(ZENTROVA_EDGELIST_MOVE_TO, list.list, nullptr, &one, 1u), nullptr);
    EXPECT_NE(geo::Call<EdgeList_QuadToProc>(ZENTROVA_EDGELIST_QUAD_TO, list.list, &one, nullptr, &one, &one, 1u, 1u),
              nullptr);
    EXPECT_NE(geo::Call<EdgeList_CubicToProc>(ZENTROVA_EDGELIST_CUBIC_TO, list.list, &one, &one, &one, &one, &one,
                                              nullptr, 1u, 1u),
              nullptr);
    const ZentrovaPathSegment cubic = geo::Record(Cubic(0, 0, 1, 1, 2, 2, 3, 0));
    EXPECT_NE(geo::Call<EdgeList_AddSegmentProc>(ZENTROVA_EDGELIST_ADD_SEGMENT, list.list, &cubic, nullptr), nullptr);
    EXPECT_NE(geo::Call<EdgeList_AddSegmentProc>(ZENTROVA_EDGELIST_ADD_SEGMENT, list.list, nullptr, &one), nullptr);
    EXPECT_NE(geo::Call<EdgeList_GetSegmentProc>(ZENTROVA_EDGELIST_GET_SEGMENT, list.list, 0u, nullptr), nullptr);
    EXPECT_NE(geo::Call<EdgeList_GetSegmentCountProc>(ZENTROVA_EDGELIST_GET_SEGMENT_COUNT, list.list, nullptr),
              nullptr);
    EXPECT_EQ(list.count(), 1u);  // nothing refused changed the list
}

}  // namespace
