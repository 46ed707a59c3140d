// Values of descriptor rows (core/elements/) that tests build documents and calls from
// (programs linked with zentrova_internal).
#pragma once

#include <algorithm>

#include "core/elements/element_desc.h"

namespace host {

// A number other than the row's default that both the reader's and the writer's ranges
// admit: the default one step up or down, else a bound; the default when none is.
inline double OtherNumberOf(const zent::AttrDesc& row, double step) {
    using zent::AttrDesc;
    double lo = -1e9, hi = 1e9;
    if (row.kind == zent::AttrKind::unsignedInt || row.has(AttrDesc::kUnsignedValue)) lo = 0, hi = 4e9;
    if (row.readFlags & AttrDesc::kReadMin) lo = std::max(lo, row.readMin);
    if (row.writeFlags & AttrDesc::kWriteMin) lo = std::max(lo, row.writeMin);
    if (row.readFlags & AttrDesc::kReadMax) hi = std::min(hi, row.readMax);
    if (row.writeFlags & AttrDesc::kWriteMax) hi = std::min(hi, row.writeMax);
    for (double c : {row.number + step, row.number - step, lo, hi})
        if (c != row.number && c >= lo && c <= hi) return c;
    return row.number;
}

}  // namespace host
