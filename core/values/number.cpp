// Number text: validation and the readers' fast conversion. Never locale-dependent.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "core/values/short_decimal.h"
#include "core/values/values.h"

namespace zent {

namespace {

// Exponents are accumulated up to this magnitude; anything beyond over- or underflows
// whatever the mantissa, and stopping keeps the arithmetic defined.
constexpr int64_t kExponentCap = 1000000000;
// Place values 1, 10, ..., 1e308 stay finite; a longer mantissa would reach infinity.
constexpr std::size_t kMaxDoubleMantissaDigits = 309;

// The pieces of a number text found by ParseNumberText.
struct NumberExtent {
    const char* digitsStart = nullptr;  // after the sign
    const char* end = nullptr;          // after the number
    const char* intStart = nullptr;
    const char* intEnd = nullptr;
    const char* fracStart = nullptr;
    const char* fracEnd = nullptr;
    bool negative = false;
    bool hasDot = false;
    bool hasExponent = false;
    int64_t exponent = 0;  // saturated at +-kExponentCap
};

// Whether decimal text [first, last) that the converter found out of range lies above
// the double range (else it underflows): the decimal magnitude of its leading non-zero
// digit plus its exponent.
bool IsAboveDoubleRange(const char* first, const char* last) {
    const char* p = first;
    int64_t magnitude = 0;
    bool leadFound = false;
    for (; p != last && IsDecimalDigit(*p); ++p) {
        if (*p != '0') leadFound = true;
        if (leadFound) ++magnitude;
    }
    if (p != last && *p == '.') {
        for (++p; p != last && IsDecimalDigit(*p); ++p) {
            if (leadFound) continue;
            if (*p != '0') leadFound = true; else --magnitude;
        }
    }
    int64_t exponent = 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negative = false;
        if (p != last && (*p == '+' || *p == '-')) negative = (*p++ == '-');
        for (; p != last && IsDecimalDigit(*p); ++p) {
            if (exponent < kExponentCap) exponent = exponent * 10 + (*p - '0');
        }
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent > 0;
}

// Correctly rounded conversion of unsigned decimal text [first, last), saturated to
// DBL_MAX above the double range and 0 below it. Never infinite or NaN.
double ConvertDecimal(const char* first, const char* last) {
    double value = 0.0;
    auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        return IsAboveDoubleRange(first, result.ptr) ? DBL_MAX : 0.0;
    }
    if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
    return value;
}

// The extent converted exactly; used where the fast arithmetic would leave the double
// range.
double ConvertExactly(const NumberExtent& n) {
    bool anyNonZero = false;
    for (const char* p = n.intStart; p != n.intEnd; ++p) anyNonZero |= (*p != '0');
    for (const char* p = n.fracStart; p != n.fracEnd; ++p) anyNonZero |= (*p != '0');
    if (!anyNonZero) return 0.0;
    double value = ConvertDecimal(n.digitsStart, n.end);
    return n.negative && value != 0.0 ? -value : value;
}

}  // namespace

bool IsNumberText(const char* text, std::size_t length, bool allowPercent) {
    if (!text) return false;
    if (length == 0) length = std::strlen(text);
    const std::size_t wholeLength = length;
    std::size_t begin = 0, end = length;
    while (begin < end && IsNumberWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsNumberWhiteSpace(text[end - 1])) --end;
    if (begin == end) return false;
    if (allowPercent && text[end - 1] == '%') {
        --end;
        if (begin == end) return false;
    }
    if (wholeLength == 1 && !IsDecimalDigit(text[0])) return false;

    bool seenDot = false;
    bool seenExponent = false;
    bool awaitingExponentDigit = false;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (IsDecimalDigit(c)) {
            awaitingExponentDigit = false;
        } else if (c == '.') {
            if (seenDot) return false;
            seenDot = true;
        } else if (c == '+' || c == '-') {
            // First byte of the body, or right after an exponent letter that is not.
            bool afterExponent = i > begin + 1 && (text[i - 1] == 'e' || text[i - 1] == 'E');
            if (i != begin && !afterExponent) return false;
        } else if (c == 'e' || c == 'E') {
            if (seenExponent || i == begin) return false;
            seenExponent = true;
            awaitingExponentDigit = true;
        } else {
            return false;
        }
    }
    return !awaitingExponentDigit;
}

bool IsIntegerText(const char* text) {
    if (!text) return false;
    const std::size_t length = std::strlen(text);
    std::size_t begin = 0, end = length;
    while (begin < end && IsNumberWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsNumberWhiteSpace(text[end - 1])) --end;
    if (begin == end) return false;
    if (length == 1 && !IsDecimalDigit(text[0])) return false;
    for (std::size_t i = begin; i < end; ++i) {
        if (IsDecimalDigit(text[i])) continue;
        if (text[i] == '+' && i == begin) continue;
        return false;
    }
    return true;
}

double ParseNumberText(const char* text) {
    if (!text) return 0.0;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    while (s[i] != 0 && (s[i] <= 0x20 || s[i] >= 0x80)) ++i;
    if (s[i] == 0) return 0.0;

    NumberExtent n;
    if (s[i] == '+' || s[i] == '-') {
        n.negative = (s[i] == '-');
        ++i;
    }
    if (!IsDecimalDigit(text[i]) && text[i] != '.' && text[i] != 'e' && text[i] != 'E') return 0.0;
    n.digitsStart = text + i;

    n.intStart = text + i;
    while (IsDecimalDigit(text[i])) ++i;
    n.intEnd = text + i;
    n.fracStart = n.fracEnd = text + i;
    if (text[i] == '.') {
        std::size_t j = i + 1;
        while (IsDecimalDigit(text[j])) ++j;
        if (n.intEnd != n.intStart || j > i + 1) {  // a lone '.' is no part of the number
            n.hasDot = true;
            n.fracStart = text + i + 1;
            n.fracEnd = text + j;
            i = j;
        }
    }
    if (text[i] == 'e' || text[i] == 'E') {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (text[j] == '+' || text[j] == '-') {
            negativeExponent = (text[j] == '-');
            ++j;
        }
        if (IsDecimalDigit(text[j])) {
            int64_t x = 0;
            for (; IsDecimalDigit(text[j]); ++j) {
                if (x < kExponentCap) x = x * 10 + (text[j] - '0');
            }
            if (x > kExponentCap) x = kExponentCap;
            n.hasExponent = true;
            n.exponent = negativeExponent ? -x : x;
            i = j;
        }
    }
    n.end = text + i;

    const std::size_t length = i;  // from the start of the text, skipped bytes included
    const std::size_t intDigits = static_cast<std::size_t>(n.intEnd - n.intStart);
    const std::size_t fracDigits = static_cast<std::size_t>(n.fracEnd - n.fracStart);

    double mantissa;
    if (length <= 8) {
        int64_t m = 0;
        for (const char* p = n.intStart; p != n.intEnd; ++p) m = m * 10 + (*p - '0');
        for (const char* p = n.fracStart; p != n.fracEnd; ++p) m = m * 10 + (*p - '0');
        mantissa = static_cast<double>(n.negative ? -m : m);
    } else {
        if (intDigits + fracDigits > kMaxDoubleMantissaDigits) return ConvertExactly(n);
        // Least significant digit first, place values growing by factors of ten.
        double sum = 0.0, place = 1.0;
        for (const char* p = n.fracEnd; p != n.fracStart; place *= 10.0) sum += (*--p - '0') * place;
        for (const char* p = n.intEnd; p != n.intStart; place *= 10.0) sum += (*--p - '0') * place;
        if (!std::isfinite(sum)) return ConvertExactly(n);
        // A zero is read as 0 whatever its sign and length, as the short form reads it: a
        // negative zero would be written back as "-0" where a shorter text of the same zero
        // gives "0", so that a copy of a copy would differ.
        mantissa = n.negative && sum != 0.0 ? -sum : sum;
    }

    if (!n.hasDot && !n.hasExponent) return mantissa;
    const int64_t f = n.hasDot ? static_cast<int64_t>(fracDigits) : 0;
    const int64_t k = f - n.exponent;
    if (k >= 0 && k <= 16) return mantissa * kNegativePowersOfTen[k];

    // Outside the table: pow, unless the scale or the product leaves the normal range,
    // where that arithmetic would give infinities, NaN (0 * inf) or lose the value.
    if (k < -308 || k > 307) return ConvertExactly(n);
    const double scale = std::pow(10.0, static_cast<double>(-k));
    const double result = mantissa * scale;
    if (!std::isfinite(scale) || !std::isfinite(result) ||
        (mantissa != 0.0 && std::fabs(result) < DBL_MIN)) {
        return ConvertExactly(n);
    }
    return result;
}

bool ReadNumberText(const char* text, double& value) {
    // Zero-ended: a byte after each one taken can be read, so the scan may look up to the
    // ninth byte, where an eight-byte form has its zero.
    const char* after = nullptr;
    if (text && ReadShortDecimal(text, text + 9, [](const char* p) { return *p == '\0'; }, after, value)) return true;
    if (!IsNumberText(text, 0, false)) return false;
    value = ParseNumberText(text);
    return true;
}

bool ReadNumberBytes(const char* text, std::size_t length, double& value) {
    if (length == 0) return false;  // IsNumberText would take 0 for "up to the zero"
    const char* const end = text + length;
    const char* after = nullptr;
    if (ReadShortDecimal(text, length > 9 ? text + 9 : end, [end](const char* p) { return p == end; }, after, value))
        return true;
    if (!IsNumberText(text, length, false)) return false;
    // The bytes need not be zero-ended: convert a zero-ended copy of exactly them.
    char small[64];
    if (length < sizeof small) {
        for (std::size_t k = 0; k < length; ++k) small[k] = text[k];
        small[length] = '\0';
        value = ParseNumberText(small);
    } else {
        value = ParseNumberText(std::string(text, length).c_str());
    }
    return true;
}

double ParseLeadingNumber(const char* text, bool* hasPercent) {
    if (hasPercent) *hasPercent = text && std::strchr(text, '%') != nullptr;
    if (!text) return 0.0;
    const char* p = text;
    while (IsNumberWhiteSpace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    // Only decimal text: "inf" and "nan" are no numbers here.
    if (!IsDecimalDigit(*p) && !(*p == '.' && IsDecimalDigit(p[1]))) return 0.0;
    double value = ConvertDecimal(p, p + std::strlen(p));
    return negative ? -value : value;
}

bool IsInfiniteValue(double value) { return std::isinf(value); }

bool NumberTextBeyondDoubleRange(const char* text) {
    if (!text || std::fabs(ParseNumberText(text)) != DBL_MAX) return false;
    // Only a saturated value or DBL_MAX itself reads as DBL_MAX: convert the digits again,
    // as ParseNumberText finds them (after blanks and the sign).
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    while (s[i] != 0 && (s[i] <= 0x20 || s[i] >= 0x80)) ++i;
    if (s[i] == '+' || s[i] == '-') ++i;
    const char* first = text + i;
    const char* last = text + std::strlen(text);
    double value = 0.0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    return result.ec == std::errc::result_out_of_range && IsAboveDoubleRange(first, result.ptr);
}

}  // namespace zent
