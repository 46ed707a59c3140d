// Object arguments in the flat form of the suite procedures (the proxies' side; the adapters
// rebuild objects from flat arguments). A real becomes a ZTRealRecord that lives for the call,
// with both tags set so that its source text counts whenever there is one; a colour its three
// channels widened to 32 bits; a bool 0 or 1; a private-attribute set its handle or null; a
// number-or-percent its real and its percent flag. Out values come back the other way: a flag
// is true only when it is 1, a double becomes a real without source text.
#pragma once

#include <cstdint>

#include "core/records/flat_real.h"
#include "zentrova_binding.hpp"

namespace zent {
namespace binding {

inline ZTRealRecord FlatReal(const CZTReal& real) {
    return ZTRealRecord{real.getValue(), kZTRealTag1, kZTRealTag2, real.getText()};
}

struct FlatColour {
    uint32_t red, green, blue;
};
inline FlatColour FlatColourOf(const CZTColor& colour) { return FlatColour{colour.red, colour.green, colour.blue}; }

inline uint32_t FlatFlag(bool flag) { return flag ? 1u : 0u; }

template <class Attributes>
inline void* FlatAttributes(const Attributes* attributes) {
    return attributes ? attributes->handle : nullptr;
}

struct FlatPercent {
    ZTRealRecord real;
    uint32_t percent;
};
inline FlatPercent FlatPercentOf(const CTLFDoublePercentUnion& value) {
    return FlatPercent{FlatReal(value.value), FlatFlag(value.isPercent)};
}

inline bool FlagFromFlat(uint32_t flag) { return flag == 1; }
inline CZTReal RealFromFlat(double value) { return CZTReal(value); }

}  // namespace binding
}  // namespace zent
