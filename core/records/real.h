// The value classes and records the handler operations carry are the public ones
// (include/zentrova_values.hpp, include/zentrova_records.hpp); here is what the library adds:
// the flat form of a real at the handler-table boundary and its conversions.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/records/flat_real.h"
#include "zentrova.h"
#include "zentrova_records.hpp"

namespace zent {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

inline bool IsNaNValue(double v) { return std::isnan(v); }

// From the flat form: the text only when both tags match.
inline CZTReal RealFromRecord(const ZTRealRecord& r) {
    const bool tagged = r.tag1 == kZTRealTag1 && r.tag2 == kZTRealTag2;
    return CZTReal(r.value, tagged ? r.text : nullptr);
}
// A null record pointer gives an unset real.
inline CZTReal RealFromRecord(const ZTRealRecord* r) { return r ? RealFromRecord(*r) : CZTReal(); }

// To the flat form: both tags set, text copied (null when none).
inline ZTRealRecord RecordFromReal(const CZTReal& real) {
    return ZTRealRecord{real.value, kZTRealTag1, kZTRealTag2, real.text};
}
// A bare number without source text.
inline ZTRealRecord RecordFromValue(double v) { return ZTRealRecord{v, kZTRealTag1, kZTRealTag2, nullptr}; }

}  // namespace zent
