// The segment record as a C++ client builds it, seen through the C view; and segments made
// from integer points.
#include <gtest/gtest.h>

#include <cstring>

#include "geometry/path_segment.h"
#include "geometry/path_segment_list.h"

namespace {

// The value objects of the C++ record sit where the C view expects them, so a client's
// record filled through the library keeps its objects whole.
TEST(PathSegmentLayout, ClientRecordMatchesTheCView) {
    PathSegment s;
    const char* base = reinterpret_cast<const char*>(&s);
    const zent::CZTReal* reals[8] = {&s.startPoint[0], &s.startPoint[1], &s.control1[0], &s.control1[1],
                                     &s.control2[0],   &s.control2[1],   &s.endPoint[0], &s.endPoint[1]};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(reinterpret_cast<const char*>(reals[k]) - base, 24 * k);
        EXPECT_EQ(reinterpret_cast<const char*>(&reals[k]->value) - base, 24 * k + 8);
        EXPECT_EQ(reinterpret_cast<const char*>(&reals[k]->text) - base, 24 * k + 16);
    }
    EXPECT_EQ(reinterpret_cast<const char*>(&s.isStraight) - base, 192);
    EXPECT_EQ(reinterpret_cast<const char*>(&s.isCubic) - base, 193);

    // Written through the C view, the objects keep their class and read back.
    s.startPoint[0].text = "1";
    zent::SegmentValues v;
    for (int k = 0; k < 8; ++k) v.v[k] = k + 0.5;
    v.isCubic = 1;
    zent::WriteSegment(v, *reinterpret_cast<ZentrovaPathSegment*>(&s));
    EXPECT_EQ(s.startPoint[0].getValue(), 0.5);
    EXPECT_EQ(s.startPoint[0].getText(), nullptr);
    EXPECT_EQ(s.endPoint[1].getValue(), 7.5);
    EXPECT_EQ(s.isCubic, 1);
}

TEST(MakeSegmentFromInts, StraightWhenTheEndIsNearTheControlLine) {
    struct C {
        int v[6];
        bool straight;
    } cases[] = {
        {{0, 0, 10, 0, 20, 0}, true},     // on the line
        {{0, 0, 10, 0, 5, 0}, true},      // on the line, behind the control
        {{0, 0, 10, 10, 20, 21}, true},   // 0.7 off the line
        {{0, 0, 10, 10, 20, 22}, false},  // 1.4 off
        {{0, 0, 10, 20, 20, 0}, false},
    };
    for (const C& c : cases) {
        const zent::SegmentValues s = zent::MakeSegmentFromInts(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]);
        EXPECT_EQ(s.isStraight, c.straight ? 1 : 0) << c.v[2] << " " << c.v[3] << " " << c.v[4] << " " << c.v[5];
        EXPECT_EQ(s.isCubic, 0);
        EXPECT_EQ(s.v[6], c.v[4]);
        EXPECT_EQ(s.v[7], c.v[5]);
        EXPECT_EQ(s.v[2], c.straight ? 0 : c.v[2]);
        EXPECT_EQ(s.v[3], c.straight ? 0 : c.v[3]);
    }
}

}  // namespace
