// Number text, C locale always (std::to_chars).
//
// Reals at a given number of significant digits follow printf's %.*g exactly. The general
// conversion at a given precision is slow, so AppendDouble first tries shortcuts that give
// the same bytes, and falls back to it for everything they leave:
//
//  - an integral value of at most `precision` digits is its integer text, exactly;
//  - at a precision of 15 or less, a normal value that reads back from some decimal text of
//    at most `precision` significant digits is written as that text: half a unit in the
//    last place of a normal double is at most 1.12e-16 of it, well below half a unit in the
//    15th significant digit, so %.*g rounds the value to that very text (and no other text
//    of 15 digits or less reads back to the same value). Values with few decimals (12.5,
//    0.25, 1e-05) are found by scaling with powers of ten; others through the shortest text
//    that reads back (at most 17 digits);
//  - when that shortest text has more than `precision` digits, it rounds to the same digits
//    as the value itself: a rounding boundary between the two would be a shorter or a closer
//    text that reads back, which the shortest text is not. Only a shortest text ending on an
//    exact tie ("...5") leaves the side undecided, and takes the general conversion.
//
// Subnormal values (whose unit in the last place is large beside them) and non-integral
// values at precisions above 15 always take the general conversion.
#include "core/emit/format.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace zent {

namespace {

// The exact decimal expansion of a double has at most 767 significant digits, so larger
// precisions cannot change the text; this bounds the buffer.
constexpr uint32_t kMaxSignificantDigits = 800;
// Fixed notation with one decimal: up to 309 integer digits, sign, point, decimal.
constexpr std::size_t kBufferSize = kMaxSignificantDigits + 32;

// The shortcuts for non-integral values hold up to this precision.
constexpr int kShortcutPrecision = 15;

// Powers of ten that doubles hold exactly.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Integers below this convert to and from double exactly (2^53).
constexpr double kExactIntegerLimit = 9007199254740992.0;

// A decimal number: its significant digits (at most 17; no leading or trailing zero) and
// the power of ten of the first digit. The buffer has room for copies of kDigitCopy bytes
// from any digit position.
constexpr std::size_t kDigitCopy = 24;
struct DecimalDigits {
    char digits[48] = {};
    int count = 0;
    int exponent = 0;
};

// The digits of a positive integer below 2^53, times ten to the power `scale`.
void IntegerDigits(uint64_t m, int scale, DecimalDigits& out) {
    const auto result = std::to_chars(out.digits, out.digits + sizeof out.digits, m);
    const int length = static_cast<int>(result.ptr - out.digits);
    out.count = length;
    while (out.count > 1 && out.digits[out.count - 1] == '0') --out.count;
    out.exponent = length - 1 + scale;
}

// A text of at most `precision` significant digits with a few decimals that reads back to
// the non-integral magnitude: m / 10^q for the first q up to 22 that gives one, m at most
// 10^precision (there is only one such text). A scale whose product is not close to an
// integer is passed over without the exact test (a missed text only costs the slower way).
bool ScaledDigits(double magnitude, int precision, DecimalDigits& out) {
    const double limit = kPowersOfTen[precision];
    for (int q = 1; q <= 22; ++q) {
        const double scaled = magnitude * kPowersOfTen[q];
        if (!(scaled < limit)) return false;
        const double m = static_cast<double>(static_cast<int64_t>(scaled + 0.5));
        if (!(std::fabs(scaled - m) <= scaled * 1e-15)) continue;
        // m and 10^q are exact, so the quotient is the double nearest to m / 10^q.
        if (m != 0.0 && m / kPowersOfTen[q] == magnitude) {
            IntegerDigits(static_cast<uint64_t>(m), -q, out);
            return true;
        }
    }
    return false;
}

// The shortest scientific text of a finite non-zero value ("-1.2345e-07"), taken apart.
bool ShortestDigits(double value, DecimalDigits& out) {
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    if (result.ec != std::errc()) return false;
    const char* p = text;
    const char* end = result.ptr;
    if (p < end && *p == '-') ++p;
    out.count = 0;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') out.digits[out.count++] = *p;
    if (p == end || out.count == 0) return false;
    ++p;  // 'e'
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    int exponent = 0;
    for (; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    out.exponent = negative ? -exponent : exponent;
    while (out.count > 1 && out.digits[out.count - 1] == '0') --out.count;
    return true;
}

// Rounds the digits to `precision` of them, half away from zero; false when the digit past
// them is a lone 5 (an exact tie of the text, whose side the value alone can tell).
bool RoundDigits(DecimalDigits& d, int precision) {
    if (d.count <= precision) return true;
    const char next = d.digits[precision];
    const bool up = next > '5' || (next == '5' && d.count > precision + 1);
    if (next == '5' && !up) return false;
    d.count = precision;
    if (up) {
        int k = precision - 1;
        while (k >= 0 && d.digits[k] == '9') --k;
        if (k < 0) {
            d.digits[0] = '1';
            d.count = 1;
            ++d.exponent;
        } else {
            ++d.digits[k];
            d.count = k + 1;
        }
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return true;
}

// Copies the first `count` digits (at most 17). The copy is always kDigitCopy bytes (a
// fixed size copies fast), so `to` needs room for all of them.
inline char* PutDigits(char* to, const char* digits, int count) {
    std::memcpy(to, digits, kDigitCopy);
    return to + count;
}

// %g layout of digits already rounded to the precision, trailing zeros removed: fixed
// notation for exponents from -4 to precision - 1, else d.ddde+XX.
// Written at `to`, which has room for 96 bytes (sign, "0.", four zeros or up to 14 integer
// zeros, a digit copy, exponent); returns the end.
char* PutGeneral(char* to, bool negative, const DecimalDigits& d, int precision) {
    char* const text = to;
    char* p = text;
    if (negative) *p++ = '-';
    const int x = d.exponent;
    if (x < -4 || x >= precision) {
        *p++ = d.digits[0];
        if (d.count > 1) {
            *p++ = '.';
            p = PutDigits(p, d.digits + 1, d.count - 1);
        }
        *p++ = 'e';
        *p++ = x < 0 ? '-' : '+';
        const int magnitude = x < 0 ? -x : x;
        if (magnitude < 10) *p++ = '0';
        p = std::to_chars(p, text + 96, magnitude).ptr;
    } else if (x >= 0) {
        const int whole = x + 1;
        if (d.count <= whole) {
            p = PutDigits(p, d.digits, d.count);
            for (int k = d.count; k < whole; ++k) *p++ = '0';
        } else {
            p = PutDigits(p, d.digits, whole);
            *p++ = '.';
            p = PutDigits(p, d.digits + whole, d.count - whole);
        }
    } else {
        *p++ = '0';
        *p++ = '.';
        for (int k = x + 1; k < 0; ++k) *p++ = '0';
        p = PutDigits(p, d.digits, d.count);
    }
    return p;
}

// Integral values of at most `precision` digits (below 2^53, where integral doubles convert
// exactly): their integer text at `to` (room for 24 bytes), its end; null for other values.
char* PutIntegral(char* to, double value, uint32_t precision) {
    if (!(std::fabs(value) < kExactIntegerLimit)) return nullptr;
    const auto whole = static_cast<int64_t>(value);
    if (static_cast<double>(whole) != value) return nullptr;
    const auto result = std::to_chars(to, to + 24, whole);
    const auto digits = static_cast<uint32_t>(result.ptr - to) - (whole < 0 ? 1u : 0u);
    if (digits > precision) return nullptr;
    return result.ptr;
}

// The general conversion.
char* PutDoubleGeneral(char* to, double value, uint32_t precision) {
    if (precision > kMaxSignificantDigits) precision = kMaxSignificantDigits;
    return std::to_chars(to, to + kBufferSize, value, std::chars_format::general, static_cast<int>(precision)).ptr;
}

}  // namespace

static_assert(kDoubleTextRoom == kBufferSize, "the room a double's text needs");

char* PutDouble(char* to, double value, uint32_t precision) {
    precision = EffectivePrecision(precision);
    if (value == 0.0) {
        if (std::signbit(value)) *to++ = '-';
        *to++ = '0';
        return to;
    }
    if (char* end = PutIntegral(to, value, precision)) return end;
    if (precision <= static_cast<uint32_t>(kShortcutPrecision) && std::isnormal(value)) {
        const int p = static_cast<int>(precision);
        const bool negative = std::signbit(value);
        DecimalDigits d;
        if (ScaledDigits(std::fabs(value), p, d) || (ShortestDigits(value, d) && RoundDigits(d, p)))
            return PutGeneral(to, negative, d, p);
    }
    return PutDoubleGeneral(to, value, precision);
}

void AppendDouble(std::string& out, double value, uint32_t precision) {
    char text[kDoubleTextRoom];
    out.append(text, static_cast<std::size_t>(PutDouble(text, value, precision) - text));
}

void AppendDoubleFixed1(std::string& out, double value) {
    char buffer[kBufferSize];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    out.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

void AppendInt(std::string& out, int64_t value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

void AppendUInt(std::string& out, uint64_t value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

const std::string& FormatDouble(const double* value, NumberStream& stream, uint32_t precision) {
    stream.text.clear();
    stream.precision = EffectivePrecision(precision);
    if (value) AppendDouble(stream.text, *value, stream.precision);
    return stream.text;
}

const std::string& FormatInt(const int32_t* value, NumberStream& stream, uint32_t precision) {
    stream.text.clear();
    stream.precision = EffectivePrecision(precision);
    if (value) AppendInt(stream.text, *value);
    return stream.text;
}

const std::string& FormatNumber(const uint32_t* value, NumberStream& stream, uint32_t precision) {
    stream.text.clear();
    stream.precision = EffectivePrecision(precision);
    if (value) AppendUInt(stream.text, *value);
    return stream.text;
}

const std::string& FormatDoubleFixed(const double* value, NumberStream& stream) {
    stream.text.clear();
    stream.precision = 1;
    if (value) AppendDoubleFixed1(stream.text, *value);
    return stream.text;
}

}  // namespace zent
