// Document coordinates in 1/256 units (FixedCoordinate): the compact hexadecimal text
// ("#" + up to six integer digits, optional "." + up to two fraction digits; -1.0 is
// "#FFFFFF.0") and decimal text, parsed inside path encodings and point attributes and
// written in whichever form is shorter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/values/short_decimal.h"
#include "zentrova_values.hpp"

namespace zent {

// v / 256; 24 integer bits, 8 fraction bits, two's complement.
using FixedCoordinate = ::FixedCoordinate;

// A point: the public IntegerPoint.
using FixedPoint = ::IntegerPoint;

// One coordinate from position (separators skipped first), never at or past end. Decimal
// text must lie strictly between -8388608 and 8388608 and is truncated toward zero to
// 1/256; the hexadecimal form never fails. On success position is after the coordinate.
bool ParseFixedCoordinate(const char* text, std::size_t& position, std::size_t end,
                          FixedCoordinate& value);

// A coordinate in 1/256 units from its decimal value: strictly inside the 24-bit range,
// truncated toward zero.
inline bool FixedFromDecimal(double d, FixedCoordinate& value) {
    if (!(d > -8388608.0 && d < 8388608.0)) return false;
    value = static_cast<FixedCoordinate>(256.0 * d);
    return true;
}
// The hexadecimal form, or a decimal that is no short one, at position (before end, the
// separators skipped): out of line, so that the common short decimal's path stays small.
bool ParseOtherFixedCoordinate(const char* text, std::size_t& position, std::size_t end,
                               FixedCoordinate& value);
// ParseFixedCoordinate inline, for the path scans that read one coordinate after another;
// with skip false the caller has skipped the separators already.
__attribute__((always_inline)) inline bool ReadFixedCoordinate(const char* text, std::size_t& position,
                                                               std::size_t end, FixedCoordinate& value,
                                                               bool skip = true) {
    if (skip) position = SkipPathSeparators(text, position, end, true);
    if (position >= end) return false;
    // Most coordinates are short decimals, read in the pass that finds their end.
    double d = 0.0;
    const char* after = nullptr;
    if (text[position] == '#' || !ReadShortPathDecimal(text + position, text + end, after, d)) {
        // Through a copy, so that the caller's position can stay in a register.
        std::size_t at = position;
        const bool ok = ParseOtherFixedCoordinate(text, at, end, value);
        position = at;
        return ok;
    }
    position = static_cast<std::size_t>(after - text);
    return FixedFromDecimal(d, value);
}

// Two coordinates separated by white space and/or commas from a zero-ended text.
bool ParseFixedPoint(const char* text, FixedCoordinate& x, FixedCoordinate& y);

// The longest text of a coordinate in either form ("-8388607.99609375"), with room to spare.
constexpr std::size_t kFixedTextMax = 24;
// The forms below written at out (kFixedTextMax bytes at least), no terminator; each
// returns the end of what it wrote.
char* WriteFixedHex(FixedCoordinate v, char* out);
char* WriteFixedDecimal(FixedCoordinate v, char* out);
char* WriteFixedCoordinate(FixedCoordinate v, char* out);

// "#" + integer part in upper-case hex + "." + one or two fraction digits (#0.01, #1.8).
void FormatFixedHex(FixedCoordinate v, std::string& out);
// v / 256 exactly (at most eight decimals), trailing zeros and a trailing '.' removed (C locale).
void FormatFixedDecimal(FixedCoordinate v, std::string& out);
// The shorter of the two (decimal on a tie; always hex for -2^31).
void FormatFixedCoordinate(FixedCoordinate v, std::string& out);
// x, ", ", y.
void FormatFixedPoint(const FixedPoint& p, std::string& out);
void FormatFixedPointHex(const FixedPoint& p, std::string& out);
void FormatFixedPointDecimal(const FixedPoint& p, std::string& out);

// round(a / b) with 24 fraction bits, saturating to 0x7FFFFFFF / 0x80000000 (also for b = 0).
int32_t& FixedCoordinateRatio(int32_t& out, int32_t a, int32_t b);

}  // namespace zent
