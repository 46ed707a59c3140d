// The segment record of the path-geometry suite: the C view ZentrovaPathSegment, and the form
// a C++ client builds it in (PathSegment, public: eight value objects and two flag bytes),
// laid out exactly alike; reading and writing their values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/records/real.h"
#include "zentrova.h"
#include "zentrova_values.hpp"

static_assert(sizeof(zent::CZTReal) == sizeof(ZentrovaPathReal), "a value object is header, value, text");
static_assert(sizeof(PathSegment) == 200, "PathSegment is 200 bytes");
static_assert(sizeof(ZentrovaPathSegment) == 200, "ZentrovaPathSegment is 200 bytes");
static_assert(offsetof(ZentrovaPathReal, value) == 8 && offsetof(ZentrovaPathReal, text) == 16,
              "value object fields");
static_assert(offsetof(ZentrovaPathSegment, control1) == 48 && offsetof(ZentrovaPathSegment, control2) == 96 &&
                  offsetof(ZentrovaPathSegment, endPoint) == 144,
              "segment points");
static_assert(offsetof(ZentrovaPathSegment, isStraight) == 192 && offsetof(ZentrovaPathSegment, isCubic) == 193,
              "segment flags");

namespace zent {

// The eight coordinates of a segment in record order: start, control 1, control 2, end.
struct SegmentValues {
    double v[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    uint8_t isStraight = 0;
    uint8_t isCubic = 0;
};

// The eight value objects of a host record in record order.
template <class Record, class Real = std::conditional_t<std::is_const<Record>::value, const ZentrovaPathReal,
                                                         ZentrovaPathReal>>
inline std::array<Real*, 8> Values(Record& s) {
    return {&s.startPoint.x, &s.startPoint.y, &s.control1.x, &s.control1.y,
            &s.control2.x,   &s.control2.y,   &s.endPoint.x, &s.endPoint.y};
}

// Reads the values and flags of a host record (texts and headers are not looked at).
inline SegmentValues ReadSegment(const ZentrovaPathSegment& s) {
    SegmentValues out;
    const auto r = Values(s);
    for (int k = 0; k < 8; ++k) out.v[k] = r[k]->value;
    out.isStraight = s.isStraight;
    out.isCubic = s.isCubic;
    return out;
}

// Writes values and flags into a host record: each text pointer becomes null, the value
// objects' headers and the padding stay as they are.
inline void WriteSegment(const SegmentValues& in, ZentrovaPathSegment& s) {
    const auto r = Values(s);
    for (int k = 0; k < 8; ++k) {
        r[k]->value = in.v[k];
        r[k]->text = nullptr;
    }
    s.isStraight = in.isStraight;
    s.isCubic = in.isCubic;
}

}  // namespace zent
