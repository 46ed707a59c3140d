// Document coordinates in 1/256 units (FixedCoordinate): the compact hexadecimal text
// ("#" + up to six integer digits, optional "." + up to two fraction digits; -1.0 is
// "#FFFFFF.0") and decimal text, parsed inside path encodings and point attributes and
// written in whichever form is shorter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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
namespace fixed_coordinate {

// Division of x below 2^28 by 10^f (f 0 .. 5), rounded down, as a product: x times
// ceil(2^shift / 10^f), shifted down, with shift 28 + ceil(log2 10^f). The product stays below
// 2^57 and the multiplier's excess, times x, below 2^shift, so the quotient is exact.
struct FractionScale {
    uint64_t multiplier;
    int shift;
};
constexpr FractionScale MakeFractionScale(int f) {
    uint64_t d = 1;
    for (int k = 0; k < f; ++k) d *= 10;
    int bits = 0;
    while ((1ull << bits) < d) ++bits;
    const int shift = 28 + bits;
    return {((1ull << shift) + d - 1) / d, shift};
}
inline constexpr FractionScale kFractionScales[6] = {MakeFractionScale(0), MakeFractionScale(1), MakeFractionScale(2),
                                                     MakeFractionScale(3), MakeFractionScale(4), MakeFractionScale(5)};

// The common short decimal coordinate at s, with nine bytes or more before the text's end: a
// sign, digits and at most one '.', eight bytes at most, the digits found a word at a time.
// An integer's value is taken exactly (256 times it is exact in the double the general reader
// goes through); a fraction goes through ReadShortPathDecimal's double arithmetic. False when
// the text is no such form or is out of range: the general reader then decides, and gives
// the same value wherever this one gives one.
__attribute__((always_inline)) inline bool ReadShortCoordinate(const char* s, const char*& after,
                                                               FixedCoordinate& value) {
    const char c = *s;
    const bool negative = c == '-';
    const char* q = s + (c == '-' || c == '+');
    uint64_t w;
    std::memcpy(&w, q, sizeof w);  // q + 8 <= s + 9
    const uint64_t nonDigits = short_decimal::NonDigitBytes(w);
    if (nonDigits == 0) return false;  // eight digits or more
    const int n = __builtin_ctzll(nonDigits) >> 3;
    if (n == 0) return false;
    const uint64_t digits = w & 0x0F0F0F0F0F0F0F0Full;  // a digit's value in its byte
    const char* p = q + n;  // at most s + 8, so before the end
    if (*p != '.') {
        if ((*p | 0x20) == 'e') return false;  // an exponent: no short form
        const uint32_t m = n <= 4 ? short_decimal::LeadingFourDigits(static_cast<uint32_t>(digits), n)
                                  : short_decimal::LeadingDigits(digits, n);
        if (m >= 8388608u) return false;
        const uint32_t bits = m << 8;
        value = static_cast<FixedCoordinate>(negative ? 0u - bits : bits);
        after = p;
        return true;
    }
    // The fraction's digits end at the word's first non-digit past the '.' (none: it may run
    // on past the word); the bytes above the '.' are moved down over it, so that one
    // conversion reads the digits on both sides.
    const uint64_t below = (1ull << (8 * n)) - 1;
    const uint64_t beyond = nonDigits & (~below << 8);
    if (beyond == 0) return false;
    const int t = __builtin_ctzll(beyond) >> 3;
    p = q + t;
    if ((*p | 0x20) == 'e') return false;
    // t - 1 digits, six at most: 256 m / 10^f, f the fraction's digit count (0 .. 5), rounded down.
    const uint32_t m = short_decimal::LeadingDigits((digits & below) | ((digits >> 8) & ~below), t - 1);
    const FractionScale& scale = kFractionScales[t - n - 1];
    const uint32_t bits = static_cast<uint32_t>(((static_cast<uint64_t>(m) << 8) * scale.multiplier) >> scale.shift);
    value = static_cast<FixedCoordinate>(negative ? 0u - bits : bits);
    after = p;
    return true;
}

// The hexadecimal digits after a '#' at p: up to six integer digits; after six, or after one
// or more and a '.', the '.' (when there) and up to two fraction digits. Returns where they
// end. Unbounded, the nine bytes after p are there to read (the longest form ends within
// them), so no end is watched; bounded, a byte at or past last reads as 0 (no digit, no '.').
template <bool Bounded>
__attribute__((always_inline)) inline const unsigned char* ScanHexDigits(const unsigned char* p,
                                                                         const unsigned char* last,
                                                                         uint32_t& bits) {
    const uint8_t* const digitValue = kHexDigitValues.value;
    const auto at = [last](const unsigned char* q) -> unsigned char { return !Bounded || q < last ? *q : 0; };
    uint32_t d = 0;
    bits = 0;
    // The six integer digits one after another, without a loop.
    const auto take = [&](int k) {
        if ((d = digitValue[at(p + k)]) > 15) return false;
        bits = (bits << 4) | d;
        return true;
    };
    const int count = !take(0) ? 0 : !take(1) ? 1 : !take(2) ? 2 : !take(3) ? 3 : !take(4) ? 4 : !take(5) ? 5 : 6;
    p += count;
    bits <<= 8;
    if (count == 6 || (count > 0 && at(p) == '.')) {
        p += at(p) == '.';
        if ((d = digitValue[at(p)]) < 16) {
            bits |= d << 4;
            if ((d = digitValue[at(++p)]) < 16) {
                bits |= d;
                ++p;
            }
        }
    }
    return p;
}

}  // namespace fixed_coordinate

// Any coordinate at position (before end, the separators skipped): the general reader, out of
// line, so that the common short decimal's path stays small.
bool ParseOtherFixedCoordinate(const char* text, std::size_t& position, std::size_t end,
                               FixedCoordinate& value);
// The hexadecimal form at position (before end, at its '#').
bool ParseHexCoordinate(const char* text, std::size_t& position, std::size_t end, FixedCoordinate& value);
// Any coordinate at position (before end, the separators skipped), the hexadecimal form
// included: the out-of-line readers, through a copy of position so that the caller's can stay
// in a register.
inline bool ReadOtherFixedCoordinate(const char* text, std::size_t& position, std::size_t end,
                                     FixedCoordinate& value) {
    std::size_t at = position;
    const bool ok = text[position] == '#' ? ParseHexCoordinate(text, at, end, value)
                                          : ParseOtherFixedCoordinate(text, at, end, value);
    position = at;
    return ok;
}
// ParseFixedCoordinate inline, for the path scans that read one coordinate after another;
// with skip false the caller has skipped the separators already.
__attribute__((always_inline)) inline bool ReadFixedCoordinate(const char* text, std::size_t& position,
                                                               std::size_t end, FixedCoordinate& value,
                                                               bool skip = true) {
    if (skip) position = SkipPathSeparators(text, position, end, true);
    if (position >= end) return false;
    const char* after = nullptr;
    if (text[position] != '#' && end - position >= 9 &&
        fixed_coordinate::ReadShortCoordinate(text + position, after, value)) {
        position = static_cast<std::size_t>(after - text);
        return true;
    }
    return ReadOtherFixedCoordinate(text, position, end, value);
}
// The same at p (at or before text + end, the separators skipped) in a text that holds nine
// zero bytes or more past end (no digit, separator, '.' or '#'): they stop every form at end,
// so no end is watched, and the hexadecimal form is read inline. p is moved past the coordinate.
__attribute__((always_inline)) inline bool ReadPaddedFixedCoordinate(const char*& p, const char* text,
                                                                     std::size_t end, FixedCoordinate& value) {
    if (*p == '#') {
        uint32_t bits = 0;
        const auto* const digits = reinterpret_cast<const unsigned char*>(p) + 1;
        p = reinterpret_cast<const char*>(fixed_coordinate::ScanHexDigits<false>(digits, digits, bits));
        value = static_cast<FixedCoordinate>(bits);
        return true;
    }
    const char* after = nullptr;
    if (fixed_coordinate::ReadShortCoordinate(p, after, value)) {
        p = after;
        return true;
    }
    std::size_t at = static_cast<std::size_t>(p - text);
    const bool ok = ReadOtherFixedCoordinate(text, at, end, value);
    p = text + at;
    return ok;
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
