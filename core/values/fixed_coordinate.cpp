// Fixed coordinates: text forms, parsing and ratio.
#include "core/values/fixed_coordinate.h"

#include <cstring>

#include "core/values/values.h"

namespace zent {

namespace {

constexpr char kUpperHexDigits[] = "0123456789ABCDEF";

__attribute__((noinline)) bool ParseLongDecimalCoordinate(const char* text, std::size_t& position,
                                                          std::size_t end, FixedCoordinate& value) {
    double d = 0.0;
    return ScanLongPathNumber(text, position, end, d) && FixedFromDecimal(d, value);
}

}  // namespace

// A '#' with no digit is 0.
bool ParseHexCoordinate(const char* text, std::size_t& position, std::size_t end, FixedCoordinate& value) {
    const auto* const start = reinterpret_cast<const unsigned char*>(text) + position + 1;
    const auto* const last = reinterpret_cast<const unsigned char*>(text) + end;
    uint32_t bits = 0;
    const unsigned char* const after =
        last - start >= 9 ? fixed_coordinate::ScanHexDigits<false>(start, last, bits)
                          : fixed_coordinate::ScanHexDigits<true>(start, last, bits);
    value = static_cast<FixedCoordinate>(bits);
    position = static_cast<std::size_t>(reinterpret_cast<const char*>(after) - text);
    return true;
}

bool ParseOtherFixedCoordinate(const char* text, std::size_t& position, std::size_t end,
                               FixedCoordinate& value) {
    if (text[position] == '#') return ParseHexCoordinate(text, position, end, value);
    double d = 0.0;
    const char* after = nullptr;
    if (ReadShortPathDecimal(text + position, text + end, after, d)) {
        position = static_cast<std::size_t>(after - text);
        return FixedFromDecimal(d, value);
    }
    return ParseLongDecimalCoordinate(text, position, end, value);
}

bool ParseFixedCoordinate(const char* text, std::size_t& position, std::size_t end,
                          FixedCoordinate& value) {
    return ReadFixedCoordinate(text, position, end, value);
}

bool ParseFixedPoint(const char* text, FixedCoordinate& x, FixedCoordinate& y) {
    if (!text) return false;
    const std::size_t end = std::strlen(text);
    std::size_t position = 0;
    return ParseFixedCoordinate(text, position, end, x) && ParseFixedCoordinate(text, position, end, y);
}

char* WriteFixedHex(FixedCoordinate v, char* out) {
    const uint32_t bits = static_cast<uint32_t>(v);
    char* p = out;
    *p++ = '#';
    const uint32_t integer = bits >> 8;
    bool started = false;
    for (int shift = 20; shift >= 0; shift -= 4) {
        const uint32_t d = (integer >> shift) & 0xF;
        if (d != 0 || started || shift == 0) {
            *p++ = kUpperHexDigits[d];
            started = true;
        }
    }
    *p++ = '.';
    *p++ = kUpperHexDigits[(bits >> 4) & 0xF];
    if ((bits & 0xF) != 0) *p++ = kUpperHexDigits[bits & 0xF];
    return p;
}

// v / 256 is exact in decimal with at most eight fraction digits (1/256 = 0.00390625), so the
// text is the integer part and the fraction times 390625, trailing zeros dropped.
char* WriteFixedDecimal(FixedCoordinate v, char* out) {
    char* p = out;
    uint32_t magnitude = static_cast<uint32_t>(v);
    if (v < 0) {
        *p++ = '-';
        magnitude = 0u - magnitude;
    }
    uint32_t integer = magnitude >> 8;
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + integer % 10);
        integer /= 10;
    } while (integer != 0);
    while (count > 0) *p++ = digits[--count];
    uint32_t fraction = (magnitude & 0xFFu) * 390625u;  // eight digits
    if (fraction == 0) return p;
    int kept = 8;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --kept;
    }
    *p++ = '.';
    for (int k = kept - 1; k >= 0; --k) {
        p[k] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    return p + kept;
}

char* WriteFixedCoordinate(FixedCoordinate v, char* out) {
    char hex[kFixedTextMax];
    const std::size_t hexLength = static_cast<std::size_t>(WriteFixedHex(v, hex) - hex);
    if (v != INT32_MIN) {  // its decimal text (-8388608) is outside what the parser accepts
        char* end = WriteFixedDecimal(v, out);
        if (static_cast<std::size_t>(end - out) <= hexLength) return end;
    }
    std::memcpy(out, hex, hexLength);
    return out + hexLength;
}

void FormatFixedHex(FixedCoordinate v, std::string& out) {
    char buffer[kFixedTextMax];
    out.assign(buffer, WriteFixedHex(v, buffer));
}

void FormatFixedDecimal(FixedCoordinate v, std::string& out) {
    char buffer[kFixedTextMax];
    out.assign(buffer, WriteFixedDecimal(v, buffer));
}

void FormatFixedCoordinate(FixedCoordinate v, std::string& out) {
    char buffer[kFixedTextMax];
    out.assign(buffer, WriteFixedCoordinate(v, buffer));
}

namespace {
void FormatPair(const FixedPoint& p, std::string& out, void (*format)(FixedCoordinate, std::string&)) {
    std::string y;
    format(p.x, out);
    format(p.y, y);
    out += ", ";
    out += y;
}
}  // namespace

void FormatFixedPoint(const FixedPoint& p, std::string& out) { FormatPair(p, out, FormatFixedCoordinate); }
void FormatFixedPointHex(const FixedPoint& p, std::string& out) { FormatPair(p, out, FormatFixedHex); }
void FormatFixedPointDecimal(const FixedPoint& p, std::string& out) { FormatPair(p, out, FormatFixedDecimal); }

int32_t& FixedCoordinateRatio(int32_t& out, int32_t a, int32_t b) {
    const bool negative = (a < 0) != (b < 0);
    auto magnitude = [](int32_t v) -> uint64_t {
        if (v == INT32_MIN) return 0x7FFFFFFFu;
        return static_cast<uint64_t>(v < 0 ? -v : v);
    };
    const uint64_t ma = magnitude(a), mb = magnitude(b);
    const int32_t saturated = negative ? INT32_MIN : INT32_MAX;
    if (mb == 0) return out = saturated;
    const uint64_t q = ((ma << 25) / mb + 1) / 2;
    if (q >= 0x80000000u) return out = saturated;
    const int32_t r = static_cast<int32_t>(q);
    return out = negative ? -r : r;
}

}  // namespace zent
