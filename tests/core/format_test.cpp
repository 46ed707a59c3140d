// Reals in general notation: the quick conversions of AppendDouble must give exactly the
// bytes of the general %.*g conversion (std::to_chars at the precision, the reference
// here), for every kind of value and precision, ties, notation changes and subnormals
// included.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "core/emit/format.h"

namespace zent {
namespace {

std::string Reference(double value, uint32_t precision) {
    char buffer[1024];
    // EffectivePrecision is applied here so that the reference reads the requested precision as a
    // digit count; 0 is a special request. Plain %.0g would treat it as 1 and turn -42 into
    // -4e+01, whereas the table expects -42.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                      static_cast<int>(EffectivePrecision(precision)));
    // to_chars writes no terminating zero; result.ptr marks the end of the text.
    return std::string(buffer, result.ptr);
}

std::string Formatted(double value, uint32_t precision) {
    std::string text = "<";  // AppendDouble appends: what stood before stays
    AppendDouble(text, value, precision);
    // Drops the marker. Had AppendDouble cleared the string first, this would cut a real character
    // instead, turning 0.1 into .1, and the comparison would fail.
    return text.substr(1);
}

// With P digits and a decimal exponent X taken after rounding, the notation is fixed when X is at
// least -4 and below P, otherwise scientific, and trailing zeros go. So 123456 (X = 5) is
// 1.2346e+05 at 5 digits but 123456 at 6. 9.9999999999999991e-05 rounds up to X = -4 and becomes
// 0.0001, while 1e-05 stays scientific.
TEST(NumberFormat, EdgeValuesGiveTheGeneralNotation) {
    struct Case {
        double value;
        uint32_t precision;
        const char* text;
    } cases[] = {
        {0.0, 15, "0"},
        {-0.0, 15, "-0"},
        {-42, 0, "-42"},
        {1e-05, 15, "1e-05"},
        {0.0001, 15, "0.0001"},
        {9.9999999999999991e-05, 15, "0.0001"},  // rounding carries into the next decade
        {0.1, 15, "0.1"},
        {0.1, 17, "0.10000000000000001"},
        {0.1 + 0.2, 15, "0.3"},
        {0.1 + 0.2, 17, "0.30000000000000004"},
        {0.3, 16, "0.3"},
        {1.23456, 3, "1.23"},
        {12345.678, 2, "1.2e+04"},
        {123456, 5, "1.2346e+05"},
        {123456, 6, "123456"},
        {999999999999999.0, 15, "999999999999999"},
        {1e15, 15, "1e+15"},
        {9999999999999998.0, 15, "1e+16"},
        {1e16, 15, "1e+16"},
        {1e21, 15, "1e+21"},
        {1.2345678901234568e17, 15, "1.23456789012346e+17"},
        {4503599627370498.0, 15, "4.5035996273705e+15"},
        {9007199254740992.0, 17, "9007199254740992"},
        {1.0 / 3, 15, "0.333333333333333"},
        {2.0 / 3, 6, "0.666667"},
        {99999.95, 6, "99999.9"},  // just below the tie in binary
        {-1.5e-300, 15, "-1.5e-300"},
        {DBL_MAX, 15, "1.79769313486232e+308"},
        {DBL_MIN, 15, "2.2250738585072e-308"},
        {5e-324, 15, "4.94065645841247e-324"},  // subnormal: not its shortest text "5e-324"
        // Exact ties round to even; texts that only look like ties follow the binary value.
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {2.5, 1, "2"},
        {3.5, 1, "4"},
        {1.2345, 4, "1.234"},
        {1.0005, 4, "1"},
        {0.15, 1, "0.1"},
        {0.35, 1, "0.3"},
        {std::numeric_limits<double>::infinity(), 15, "inf"},
        {-std::numeric_limits<double>::infinity(), 15, "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), 15, "nan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Formatted(c.value, c.precision), c.text) << c.text << " at " << c.precision;
        // Also checks the hand-written texts against the reference, so a wrong row in the table
        // cannot pass unnoticed.
        EXPECT_EQ(Formatted(c.value, c.precision), Reference(c.value, c.precision)) << c.text;
    }
}

// Every family of values a quick conversion could get wrong, drawn at random with a fixed
// seed, each value at several precisions.
TEST(NumberFormat, QuickConversionsAgreeWithTheGeneralOneOnMillionsOfValues) {
    // One generator feeds all the families in turn, so adding a family or changing its draws
    // shifts the values of those after it.
    std::mt19937_64 random(20240611);
    // Turns a bit pattern into the double with that representation. Patterns below 2^52 have a
    // zero exponent field, which is how the subnormal family is made.
    auto bitsOf = [](uint64_t bits) {
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    };
    auto decimal = [&](int digits, int exponent) {  // digits significant digits times 10^exponent
        // m runs from 0 to 10^digits - 1, so zero and numbers with fewer digits occur too. At most
        // 17 digits are asked for, which fits in int64_t.
        const auto m = static_cast<int64_t>(random() % static_cast<uint64_t>(std::pow(10.0, digits)));
        const std::string text = std::to_string(m) + "e" + std::to_string(exponent);
        double v = 0;
        // Parsing the text yields the double nearest to the decimal. Multiplying m by a power of
        // ten could round a second time and miss it. For example, m = 15 with exponent -3 is read
        // from 15e-3 as 0.015.
        std::from_chars(text.data(), text.data() + text.size(), v);
        return v;
    };
    // The draw functions hold references to the generator and the helpers above, so they must not
    // outlive this test body.
    struct Family {
        const char* name;
        std::function<double()> draw;
    } families[] = {
        {"any bit pattern", [&] { return bitsOf(random()); }},
        {"reals of drawing size", [&] { return std::uniform_real_distribution<double>(-1e5, 1e5)(random); }},
        {"short decimals", [&] { return decimal(1 + random() % 8, static_cast<int>(random() % 16) - 10); }},
        {"long decimals", [&] { return decimal(9 + random() % 9, static_cast<int>(random() % 60) - 30); }},
        {"neighbours of short decimals",
         [&] {
             const double v = decimal(1 + random() % 6, static_cast<int>(random() % 10) - 5);
             // One step away from a short decimal, the value still rounds to that decimal at 15
             // digits but may need a longer text at 17. A shortcut that trusts the short text
             // shows up here.
             return std::nextafter(v, random() % 2 ? HUGE_VAL : -HUGE_VAL);
         }},
        {"decimal ties", [&] { return decimal(1 + random() % 6, -static_cast<int>(random() % 6)) + 0.5; }},
        {"binary fractions", [&] { return std::ldexp(static_cast<double>(random() % 100000), -static_cast<int>(random() % 20)); }},
        {"powers of ten and neighbours",
         [&] {
             // Exponents run from -300 to 299. A neighbour just below a power of ten rounds up to
             // it at low precision, which moves the exponent and may change the notation.
             const double p = std::pow(10.0, static_cast<int>(random() % 600) - 300);
             const int side = static_cast<int>(random() % 3);
             return side == 0 ? p : std::nextafter(p, side == 1 ? 0.0 : HUGE_VAL);
         }},
        {"integers", [&] { return static_cast<double>(static_cast<int64_t>(random() >> (random() % 64))); }},
        {"around 2^53", [&] { return 9007199254740992.0 + static_cast<double>(static_cast<int64_t>(random() % 64) - 32); }},
        {"subnormals", [&] { return bitsOf(random() % (uint64_t{1} << 52)); }},
    };
    // Eleven families of 40,000 values at 8 precisions make 3.52 million comparisons, before the
    // full sweep below.
    constexpr int kValuesPerFamily = 40000;
    // 0 is the special request, 1 to 3 provoke rounding and scientific notation, and 17 digits are
    // enough to identify any double.
    constexpr uint32_t kPrecisions[] = {0, 1, 2, 3, 6, 15, 16, 17};
    std::string text;
    for (const Family& f : families) {
        int failures = 0;
        // Caps the output of a broken family. The limit is tested between values, so the last
        // value may still report at several precisions, and the next family starts from zero.
        for (int k = 0; k < kValuesPerFamily && failures < 5; ++k) {
            // The random sign also turns a drawn zero into -0, whose sign must be kept in the
            // text.
            const double v = (random() % 2 ? -1 : 1) * f.draw();
            for (uint32_t precision : kPrecisions) {
                text.clear();
                AppendDouble(text, v, precision);
                const std::string expected = Reference(v, precision);
                if (text != expected) {
                    ++failures;
                    ADD_FAILURE() << f.name << ": " << expected << " at precision " << precision << " gave " << text;
                }
            }
            // Every precision from 1 to 17 on a part of the values.
            if (k % 16 == 0) {
                for (uint32_t precision = 1; precision <= 17; ++precision) {
                    text.clear();
                    AppendDouble(text, v, precision);
                    EXPECT_EQ(text, Reference(v, precision)) << f.name << " at precision " << precision;
                }
            }
        }
    }
}

}  // namespace
}  // namespace zent
