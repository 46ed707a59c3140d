/*
 * Works out version numbers on decimal digits, so that binary rounding cannot shift a digit before
 * the number is split. ParseDecimalVersion turns the text into a Decimal, floors it to hundredths
 * when asked, and then takes value, major and minor from that one Decimal. Flooring has to come
 * first, because all three results must describe the same number. VersionText goes the other way,
 * from a double or its source text, and uses none of the Decimal code.
 */
#include "core/values/version.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

#include "core/values/values.h"

namespace zent {

namespace {

// A decimal value: 0.digits x 10^point, digits without leading or trailing zeros (empty
// for zero). Digits past kKeptDigits only mark `sticky`; the point saturates far beyond
// the double range, so no input makes the arithmetic below unbounded.
struct Decimal {
    static constexpr std::size_t kKeptDigits = 800;
    static constexpr int64_t kPointCap = 100000;

    bool negative = false;
    std::string digits;
    // Number of digits before the decimal point, or negative for zeros right after it: 2.4 is "24"
    // with point 1, 0.05 is "5" with point -1.
    int64_t point = 0;
    bool sticky = false;  // non-zero digits dropped after the kept ones

    bool isZero() const { return digits.empty() && !sticky; }
    bool aboveRange() const { return !digits.empty() && point > 400; }
    // Digit k of the fraction (k from 1).
    int fractionDigit(int64_t k) const {
        const int64_t index = point + k - 1;
        if (index < 0 || index >= static_cast<int64_t>(digits.size())) return 0;
        return digits[static_cast<std::size_t>(index)] - '0';
    }
    // Non-zero digits after the first two fraction digits.
    bool tailAfterHundredths() const {
        // With a point below -2 every digit lies past the hundredths, hence the clamp to 0.
        // Comparing lengths is enough because trailing zeros are stripped, so a digit beyond first
        // implies a non-zero one.
        const int64_t first = point + 2 < 0 ? 0 : point + 2;
        return sticky || static_cast<int64_t>(digits.size()) > first;
    }
};

Decimal ParseDecimal(const char* text) {
    Decimal d;
    if (!text) return d;
    const char* p = text;
    while (IsNumberWhiteSpace(*p)) ++p;
    if (*p == '+' || *p == '-') d.negative = (*p++ == '-');
    bool anyDigit = false;
    bool leading = true;
    int64_t point = 0;
    // Zeros before the first non-zero digit are not stored, but in the fraction they lower the
    // point. Later integer digits raise it even when they are too many to keep, so dropping digits
    // does not change the magnitude.
    auto take = [&](char c, bool integerPart) {
        anyDigit = true;
        if (leading && c == '0') {
            if (!integerPart) --point;
            return;
        }
        leading = false;
        if (integerPart) ++point;
        if (d.digits.size() < Decimal::kKeptDigits)
            d.digits.push_back(c);
        else if (c != '0')
            d.sticky = true;
    };
    for (; IsDecimalDigit(*p); ++p) take(*p, true);
    if (*p == '.') {
        for (++p; IsDecimalDigit(*p); ++p) take(*p, false);
    }
    if (!anyDigit) return Decimal{};
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        bool negativeExponent = false;
        if (*q == '+' || *q == '-') negativeExponent = (*q++ == '-');
        if (IsDecimalDigit(*q)) {
            int64_t exponent = 0;
            // Growth stops at the cap, so exponent reaches at most 999999 and cannot overflow
            // however many digits follow.
            for (; IsDecimalDigit(*q); ++q)
                if (exponent < Decimal::kPointCap) exponent = exponent * 10 + (*q - '0');
            point += negativeExponent ? -exponent : exponent;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.sticky = false;
    if (point > Decimal::kPointCap) point = Decimal::kPointCap;
    if (point < -Decimal::kPointCap) point = -Decimal::kPointCap;
    d.point = point;
    return d;
}

double Saturated(bool negative) { return negative ? -DBL_MAX : DBL_MAX; }

// Correctly rounded double of 0.digits x 10^point.
double ToDouble(const Decimal& d) {
    if (d.digits.empty()) return 0.0;
    if (d.aboveRange()) return Saturated(d.negative);
    if (d.point < -400) return d.negative ? -0.0 : 0.0;
    std::string s = "0." + d.digits + "e" + std::to_string(d.point);
    double value = 0.0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // from_chars leaves value untouched on a range error; the sign of the point tells overflow
    // from underflow, so 1e350 saturates and 1e-350 becomes 0.
    if (r.ec == std::errc::result_out_of_range) value = d.point > 0 ? DBL_MAX : 0.0;
    return d.negative ? -value : value;
}

// floor(d x 100) / 100, exactly.
Decimal FloorHundredths(const Decimal& d) {
    if (d.digits.empty() || d.aboveRange()) return d;
    // The value truncated to hundredths as an integer count of hundredths.
    std::string hundredths;
    // Digits up to the hundredths place: 2.456 has point 1, so three are kept, "245".
    const int64_t keep = d.point + 2;
    if (keep > 0) {
        for (int64_t k = 0; k < keep; ++k)
            hundredths.push_back(k < static_cast<int64_t>(d.digits.size()) ? d.digits[k] : '0');
    }
    // Flooring moves negative values away from zero: -2.456 turns "245" into "246". Nines carry,
    // so -9.999 goes from "999" through "000" to "1000", which is -10. An empty string gets the 1
    // as well, so -0.001 becomes -0.01.
    if (d.negative && d.tailAfterHundredths()) {
        // Round the magnitude up by one hundredth.
        int64_t k = static_cast<int64_t>(hundredths.size()) - 1;
        for (; k >= 0 && hundredths[k] == '9'; --k) hundredths[k] = '0';
        if (k < 0)
            hundredths.insert(hundredths.begin(), '1');
        else
            ++hundredths[k];
    }
    Decimal r;
    r.negative = d.negative;
    std::size_t first = 0;
    while (first < hundredths.size() && hundredths[first] == '0') ++first;
    r.digits = hundredths.substr(first);
    r.point = static_cast<int64_t>(hundredths.size() - first) - 2;
    while (!r.digits.empty() && r.digits.back() == '0') r.digits.pop_back();
    return r;
}

double IntegerPart(const Decimal& d) {
    if (d.digits.empty() || d.point <= 0) return 0.0;
    if (d.aboveRange()) return Saturated(d.negative);
    Decimal whole = d;
    if (static_cast<int64_t>(whole.digits.size()) > d.point) whole.digits.resize(d.point);
    whole.sticky = false;
    return ToDouble(whole);
}

// floor(fraction x 100) / 10, the fraction carrying the value's sign.
double MinorNumber(const Decimal& d) {
    if (d.digits.empty() || d.aboveRange()) return 0.0;
    int hundredths = d.fractionDigit(1) * 10 + d.fractionDigit(2);
    // For -2.456 the 45 hundredths and the tail give -46, so minor is -4.6. The int also keeps a
    // zero result from becoming -0.0.
    if (d.negative) hundredths = -(hundredths + (d.tailAfterHundredths() ? 1 : 0));
    return hundredths / 10.0;
}

}  // namespace

std::string VersionText(double value, const char* source) {
    if (source && IsNumberText(source, 0, false)) return source;
    if (!std::isfinite(value)) return std::string();
    // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of
    // room here.
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

VersionNumbers ParseDecimalVersion(const char* text, bool floorToHundredths) {
    Decimal d = ParseDecimal(text);
    if (floorToHundredths) d = FloorHundredths(d);
    VersionNumbers v;
    v.value = ToDouble(d);
    v.major = IntegerPart(d);
    v.minor = MinorNumber(d);
    return v;
}

}  // namespace zent
