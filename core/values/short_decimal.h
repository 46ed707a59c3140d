// The common short decimal form, read and converted in the pass that finds its end: shared
// by the number readers (number.cpp) and the path scans (path_scan.cpp, fixed_coordinate.cpp),
// so that a number has one value whichever reader meets it.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/values/values.h"

namespace zent {

// The doubles nearest to 10^0 .. 10^-16.
inline constexpr double kNegativePowersOfTen[17] = {1e0,  1e-1,  1e-2,  1e-3,  1e-4,  1e-5,
                                                    1e-6, 1e-7,  1e-8,  1e-9,  1e-10, 1e-11,
                                                    1e-12, 1e-13, 1e-14, 1e-15, 1e-16};

// A sign, digits and at most one '.' with digits before it, in eight bytes or fewer, read in
// one pass with the arithmetic ParseNumberText uses there. The scan reads nothing at or after
// limit (at most nine bytes on) and the form must end where ended(p) says; on success after
// is where it ended. The digits gathered before a longer text is refused cannot overflow.
template <class Ended>
__attribute__((always_inline)) inline bool ReadShortDecimal(const char* text, const char* limit, Ended ended,
                                                           const char*& after, double& value) {
    const char* p = text;
    if (p == limit) return false;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    if (p == limit || !IsDecimalDigit(*p)) return false;
    int64_t m = 0;
    int fraction = 0;
    for (; p != limit && IsDecimalDigit(*p); ++p) m = m * 10 + (*p - '0');
    const bool dot = p != limit && *p == '.';
    if (dot)
        for (++p; p != limit && IsDecimalDigit(*p); ++p, ++fraction) m = m * 10 + (*p - '0');
    if (p - text > 8 || !ended(p)) return false;
    const double mantissa = static_cast<double>(negative ? -m : m);
    value = dot ? mantissa * kNegativePowersOfTen[fraction] : mantissa;
    after = p;
    return true;
}

namespace short_decimal {

// Bytes of a little-endian word that are no decimal digit: nonzero in each such byte, exact
// up to the first of them (a carry out of a byte of 0xFA and above reaches only later bytes).
inline uint64_t NonDigitBytes(uint64_t w) {
    constexpr uint64_t kHigh = 0xF0F0F0F0F0F0F0F0ull, kThrees = 0x3030303030303030ull;
    return ((w & kHigh) ^ kThrees) | (((w + 0x0606060606060606ull) & kHigh) ^ kThrees);
}

// The value of eight digits 0..9, one a byte, the first in the lowest byte (leading zero
// bytes are leading zeros).
inline uint32_t EightDigits(uint64_t d) {
    d = d * 10 + (d >> 8);
    d = (((d & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
         (((d >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
        32;
    return static_cast<uint32_t>(d);
}

// The first n (1..8) digit values of d.
inline uint32_t LeadingDigits(uint64_t d, int n) { return EightDigits(d << (8 * (8 - n))); }

// The same for n 1..4, in half the steps: the first four digit values, one a byte, the first
// in the lowest byte.
inline uint32_t LeadingFourDigits(uint32_t d, int n) {
    d <<= 8 * (4 - n);
    d = d * 10 + (d >> 8);  // two-digit values in bytes 0 and 2
    return (d & 0xFF) * 100 + ((d >> 16) & 0xFF);
}

// ReadShortPathDecimal with nine bytes or more before stop: the digits on either side of the
// '.' are found and converted a word at a time, in the eight bytes after the sign, to the
// same integer mantissa and value as the byte loop's.
__attribute__((always_inline)) inline bool ReadWide(const char* text, const char* stop, const char*& after,
                                                    double& value) {
    const char* q = text;
    const bool negative = *q == '-';
    if (*q == '+' || *q == '-') ++q;
    uint64_t w;
    std::memcpy(&w, q, sizeof w);  // q + 8 <= text + 9 <= stop
    const uint64_t nonDigits = NonDigitBytes(w);
    const int n = nonDigits ? __builtin_ctzll(nonDigits) >> 3 : 8;
    if (n == 0) return false;
    const uint64_t digits = w & 0x0F0F0F0F0F0F0F0Full;  // a digit's value in its byte
    const bool dot = n < 8 && q[n] == '.';
    const char* p = q + n;
    int fraction = 0;
    uint64_t m;
    if (dot) {
        // The fraction's digits end at the word's first non-digit after the '.' (a run to the
        // word's end may go on past it); the bytes above the '.' are moved down over it, so
        // that one conversion reads the digits on both sides.
        const uint64_t below = (1ull << (8 * n)) - 1;
        const uint64_t beyond = nonDigits & (~below << 8);  // bytes past the '.'
        const int t = beyond ? __builtin_ctzll(beyond) >> 3 : 8;
        fraction = t - n - 1;
        p = q + t;
        m = LeadingDigits((digits & below) | ((digits >> 8) & ~below), t - 1);
    } else {
        m = LeadingDigits(digits, n);
    }
    if (p - text > 8) return false;
    // At the word's end the run may go on: a ninth byte of the number makes it no short form.
    if (p == q + 8 && (IsDecimalDigit(*p) || (!dot && *p == '.'))) return false;
    if (p != stop && (*p == 'e' || *p == 'E')) return false;
    const double mantissa = static_cast<double>(negative ? -static_cast<int64_t>(m) : static_cast<int64_t>(m));
    value = dot ? mantissa * kNegativePowersOfTen[fraction] : mantissa;
    after = p;
    return true;
}

}  // namespace short_decimal

// The short decimal a path scan reads at text, before stop: the bytes a path scan takes as
// one number end at the first byte that is no digit, no first '.', no exponent, so a short
// decimal stops at the same byte unless an exponent follows.
__attribute__((always_inline)) inline bool ReadShortPathDecimal(const char* text, const char* stop,
                                                                const char*& after, double& value) {
    if (stop - text >= 9) return short_decimal::ReadWide(text, stop, after, value);
    const auto ended = [stop](const char* p) { return p == stop || (*p != 'e' && *p != 'E'); };
    return ReadShortDecimal(text, stop, ended, after, value);
}

}  // namespace zent
