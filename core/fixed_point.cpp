// 16.16 fixed-point and affine matrix routines.
#include "core/fixed_point.h"

#include <charconv>
#include <cmath>

namespace zent {

namespace {
constexpr char kUpperHexDigits[] = "0123456789ABCDEF";
}  // namespace

// Works on the raw two's complement bits, so no minus sign is ever written. Example: 0x000A0050
// gives "#A.005", because the lowest non-zero fraction digit is at shift 4 and the zeros above it
// are kept.
std::string& FormatFixed16Hex(const Fixed16& value, std::string& out) {
    const uint32_t bits = static_cast<uint32_t>(value);
    out = "#";
    bool started = false;
    for (int shift = 28; shift >= 16; shift -= 4) {
        const uint32_t d = (bits >> shift) & 0xF;
        // Shift 16 is the last integer digit and is written even when zero, so the text never
        // starts with "#.".
        if (d != 0 || started || shift == 16) {
            out += kUpperHexDigits[d];
            started = true;
        }
    }
    out += '.';
    int last = 12;  // the first fraction digit is always written
    for (int shift = 0; shift < 12; shift += 4) {
        if ((bits >> shift) & 0xF) {
            last = shift;
            break;
        }
    }
    for (int shift = 12; shift >= last; shift -= 4) out += kUpperHexDigits[(bits >> shift) & 0xF];
    return out;
}

std::string& FormatFixed16Decimal(const Fixed16& value, std::string& out) {
    char buffer[48];
    // The factor is exactly 1/65536, so the product is exact. Six decimals are finer than the step
    // of about 0.000015, so different values keep different texts.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value * 1.52587890625e-5,
                                std::chars_format::fixed, 6);
    out.assign(buffer, result.ptr);
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        // The zero loop stops at the point, which protects integer zeros: "10.000000" becomes
        // "10." and then "10".
        if (out.back() == '.') out.pop_back();
    }
    return out;
}

std::string& FormatFixed16Shortest(const Fixed16& value, std::string& out) {
    std::string hex;
    FormatFixed16Hex(value, hex);
    FormatFixed16Decimal(value, out);
    // On equal length the decimal form stays. Raw value 1 gives "0.000015" against "#0.0001", so
    // the shorter hexadecimal form wins.
    if (out.size() > hex.size()) out = hex;
    return out;
}

Fixed16& Fixed16Multiply(Fixed16& result, const Fixed16& a, const Fixed16& b) {
    // The 64-bit product can't overflow; 0x8000 is half of the last place kept.
    const int64_t p = static_cast<int64_t>(a) * b + 0x8000;
    const int32_t high = static_cast<int32_t>(p >> 32);
    const int32_t top = high >> 15;  // bits 31-15 of the high word, sign-extended
    // The result fits 32 bits only if all the bits above it equal its sign. 256.0 * 128.0 is 2^47,
    // so top is 1 and the result saturates.
    if (top == 0 || top == -1) {
        result = static_cast<Fixed16>(p >> 16);
    } else {
        result = high >= 0 ? INT32_MAX : INT32_MIN;
    }
    return result;
}

Fixed16& Fixed16Divide(Fixed16& result, const Fixed16& a, const Fixed16& b) {
    const bool negative = (a < 0) != (b < 0);
    auto magnitude = [](int32_t v) -> uint64_t {
        // Negating INT32_MIN would overflow, so the nearest magnitude is used.
        if (v == INT32_MIN) return 0x7FFFFFFFu;
        return static_cast<uint64_t>(v < 0 ? -v : v);
    };
    const uint64_t ma = magnitude(a), mb = magnitude(b);
    const Fixed16 saturated = negative ? INT32_MIN : INT32_MAX;
    if (mb == 0) return result = saturated;
    // Keeps one extra quotient bit, so that adding 1 and halving rounds: 1.0 / 3.0 gives 43690 +
    // 1, then 21845. The sign returns afterwards, so negative ties round away from zero.
    const uint64_t q = (ma << 17) / mb + 1;
    if (q >= (uint64_t{1} << 32)) return result = saturated;
    const int32_t m = static_cast<int32_t>(q >> 1);
    return result = negative ? -m : m;
}

AffineMatrix& MatrixConcat(AffineMatrix& result, const AffineMatrix& m1, const AffineMatrix& m2) {
    // Built in a local because result may be m1 or m2.
    const AffineMatrix r{m1.a * m2.a + m1.b * m2.c,
                         m1.a * m2.b + m1.b * m2.d,
                         m1.c * m2.a + m1.d * m2.c,
                         m1.c * m2.b + m1.d * m2.d,
                         m1.tx * m2.a + m1.ty * m2.c + m2.tx,
                         m1.tx * m2.b + m1.ty * m2.d + m2.ty};
    result = r;
    return result;
}

AffineMatrix& MatrixRotate(AffineMatrix& result, const AffineMatrix& m, float degrees) {
    const double radians = degrees * 0.017453292519943295;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    // With row vectors, a positive angle turns the x axis towards the y axis.
    const AffineMatrix rotation{c, s, -s, c, 0.0f, 0.0f};
    return MatrixConcat(result, rotation, m);
}

AffineMatrix& MatrixTranslate(AffineMatrix& result, const AffineMatrix& m, float dx, float dy) {
    // The offset passes through m's linear part: with a = 2, c = 0 and tx = 5, a dx of 3 gives 11.
    const AffineMatrix r{m.a, m.b, m.c, m.d, m.a * dx + m.c * dy + m.tx, m.b * dx + m.d * dy + m.ty};
    result = r;
    return result;
}

AffineMatrix& MatrixScale(AffineMatrix& result, const AffineMatrix& m, float sx, float sy) {
    // The scaling comes before m, so m's translation stays unscaled.
    const AffineMatrix r{m.a * sx, m.b * sx, m.c * sy, m.d * sy, m.tx, m.ty};
    result = r;
    return result;
}

}  // namespace zent
