// Number text: validation, the fast conversion (bit-exact where it is specified, never
// NaN or infinite for extreme texts) and independence from the process locale.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/fixed_point.h"
#include "core/values/fixed_coordinate.h"
#include "core/values/integer_text.h"
#include "core/values/values.h"

namespace {

TEST(NumberText, IsNumberTextAcceptsAndRefuses) {
    struct Case {
        const char* text;
        bool percent;
        bool valid;
    } cases[] = {
        {" 12.5e-3 ", false, true}, {"5.", false, true},      {".5", false, true},
        {"1e.5", false, true},      {"50%", true, true},      {" +", false, true},
        {" .", false, true},        {"-1.5E+2", false, true}, {"+.5", false, true},
        {"7", false, true},         {"\t3\n", false, true},   {"1e-5", false, true},
        {"1e", false, false},       {"1e+", false, false},    {"1.2.3", false, false},
        {"--1", false, false},      {"e5", false, false},     {"+", false, false},
        {".", false, false},        {"50%", false, false},    {"%", true, false},
        {" %", true, false},        {"", false, false},       {"   ", false, false},
        {"1e5e3", false, false},    {"1+2", false, false},    {"1 2", false, false},
        {"0x10", false, false},     {"50%%", true, false},    {"1,5", false, false},
        {nullptr, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zent::IsNumberText(c.text, 0, c.percent), c.valid) << (c.text ? c.text : "(null)");
    }
    EXPECT_TRUE(zent::IsNumberText("12abc", 2, false));
    EXPECT_FALSE(zent::IsNumberText("1e5", 2, false));
}

TEST(NumberText, IsIntegerText) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {{"+12", true},  {" 7 ", true},  {"0", true},    {"-3", false},
                 {"1.0", false}, {"+", false},   {"", false},    {"1 2", false},
                 {"12a", false}, {"++1", false}, {nullptr, false}};
    for (const auto& c : cases) EXPECT_EQ(zent::IsIntegerText(c.text), c.valid) << (c.text ? c.text : "(null)");
}

TEST(NumberText, ParseNumberTextIsBitExact) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"1.2", 12 * 0.1},  // 1.2000000000000002, not the double nearest to 1.2
        {"0.3", 3 * 0.1},
        {"100", 100.0},
        {"1e2", 100.0},
        {"-1.5e2", -150.0},
        {"1e-5", 1 * 1e-5},
        {"abc", 0.0},
        {"   ", 0.0},
        {"", 0.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e", 1.0},  // an exponent letter without digits is no part of the number
        {"1.e2", 100.0},
        {"\x80\xff 5", 5.0},
        {"12.5%", 12.5},
        {"0.5.5", 0.5},
        // Longer than 8 bytes: digit times place value added in doubles, least
        // significant first, then scaled by the table entry.
        {"12345678901234567890.12345", 1.234567890123457e19},
    };
    for (const auto& c : cases) EXPECT_EQ(zent::ParseNumberText(c.text), c.value) << c.text;
    EXPECT_NE(zent::ParseNumberText("1.2"), 1.2);
    EXPECT_EQ(zent::ParseNumberText(nullptr), 0.0);
}

// The one-pass reading gives exactly what the check and the conversion give, bit for bit
// (the sign of zero included), on its own short form, at the edges of it and beyond it.
TEST(NumberText, ReadNumberTextIsTheCheckAndTheConversion) {
    const char* texts[] = {
        "0",    "7",     "-0",       "+0",       "12",       "-12.5",    "1.2",       "0.3",      "5.",
        "-5.",  ".5",    "-.5",      "+.5",      "1234567",  "12345678", "123456789", "1.234567", "-1.23456",
        "-1.234567", "99999999", "1.2.3", "1e2",  "1.e2",     " 5",       "5 ",        "\t3\n",   "--1",
        "-",    "+",     ".",        "-.",       "",         "1,5",      "50%",       "0x10",     "1e",
        "00000001", "0.0000001", "-0.000001", "12abc",
        // Digit runs past any 64-bit integer, whole and after a dot.
        "2222222222222222222222222", "-2222222222222222222222222.5", "1.2222222222222222222222222",
    };
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        double value = -123.0;
        const bool valid = zent::IsNumberText(t, 0, false);
        ASSERT_EQ(zent::ReadNumberText(t, value), valid);
        if (!valid) continue;
        const double expected = zent::ParseNumberText(t);
        EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << value << " against " << expected;
    }
    double value = 0.0;
    EXPECT_FALSE(zent::ReadNumberText(nullptr, value));
}

// The one-pass integer readers give what the check and the reader behind them give, value
// and saturation, on short plain texts, at nine and ten digits and on what they pass on.
TEST(NumberText, IntegerReadersAreTheCheckAndTheReader) {
    const char* texts[] = {"0",          "7",          "-0",         "+0",         "-12",        "+12",
                           "123456789",  "-123456789", "1234567890", "2147483647", "2147483648", "-2147483648",
                           "-2147483649", "4294967295", "4294967296", "99999999999", "007",       " 5",
                           "5 ",         "1.5",        "1e3",        "-",          "+",          "",
                           "--1",        "1a",         "0x10",       "\t3\n",     "+-1",
                           "99999999999999999999999", "-99999999999999999999999"};
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        int32_t i = -5;
        bool saturated = true;
        ASSERT_EQ(zent::ReadIntegerText(t, i, saturated), zent::IsNumberText(t, 0, false));
        if (zent::IsNumberText(t, 0, false)) {
            bool expectedSaturated = false;
            EXPECT_EQ(i, zent::ReadLeadingInt32(t, &expectedSaturated));
            EXPECT_EQ(saturated, expectedSaturated);
        }
        uint32_t u = 5;
        saturated = true;
        ASSERT_EQ(zent::ReadUnsignedText(t, u, saturated), zent::IsIntegerText(t));
        if (zent::IsIntegerText(t)) {
            bool expectedSaturated = false;
            EXPECT_EQ(u, zent::ReadUnsigned32(t, &expectedSaturated));
            EXPECT_EQ(saturated, expectedSaturated);
        }
    }
}

TEST(NumberText, ExtremeTextsAreRoundedOrSaturatedNeverNaN) {
    const std::string zeros320(320, '0');
    struct Case {
        std::string text;
        double value;
    } cases[] = {
        {std::string(400, '9'), DBL_MAX},
        {"-" + std::string(400, '9'), -DBL_MAX},
        {"1" + std::string(400, '0') + "e-400", 1.0},
        {"0." + zeros320 + "1e320", 0.1},   // the place values would reach infinity: 0 * inf
        {"0." + zeros320 + "1", 1e-321},
        {"0." + std::string(400, '0') + "1", 0.0},
        {"1e400", DBL_MAX},
        {"-1e400", -DBL_MAX},
        {"1e-400", 0.0},
        {"0e400", 0.0},                     // 0 * pow(10, 400) would be NaN
        {"0." + zeros320 + "e999", 0.0},
        {"1e99999999999999999999999", DBL_MAX},
        {"1e-99999999999999999999999", 0.0},
        {"1.8e308", DBL_MAX},
        {"4.9e-324", 4.9406564584124654e-324},
        {"2.5e-308", 2.5e-308},
        {"1e-310", 1e-310},
    };
    for (const auto& c : cases) {
        double v = zent::ParseNumberText(c.text.c_str());
        EXPECT_EQ(v, c.value) << c.text.substr(0, 40);
        EXPECT_TRUE(std::isfinite(v)) << c.text.substr(0, 40);
    }
    for (const char* text : {"1.7976931348623157e308", "9999999999e300", "0.0000000001e-300",
                             "123456789e-330", "-0e-999"}) {
        EXPECT_TRUE(std::isfinite(zent::ParseNumberText(text))) << text;
    }
}

// A zero reads as positive zero whatever its sign and however it is written, short or long,
// so that a copy writes every zero alike ("0", never "-0" for some texts of it).
TEST(NumberText, ZeroHasNoSign) {
    const std::string longZero = "-" + std::string(30, '0');
    const std::string longFraction = "-0." + std::string(40, '0');
    for (const std::string& text : {std::string("-0"), std::string("-0.0"), std::string("-.0"), std::string("-00000000"),
                                    longZero, longFraction, longFraction + "e-5", std::string("-0e-999"),
                                    "-" + std::string(400, '0'), std::string("-1e-400"), std::string("-1e-99999")}) {
        SCOPED_TRACE(text.substr(0, 40));
        const double v = zent::ParseNumberText(text.c_str());
        EXPECT_EQ(v, 0.0);
        EXPECT_FALSE(std::signbit(v));
        double read = -1.0;
        ASSERT_TRUE(zent::ReadNumberText(text.c_str(), read));
        EXPECT_FALSE(std::signbit(read));
    }
    EXPECT_TRUE(std::signbit(zent::ParseNumberText("-0.000000001")));  // a small number keeps its sign
}

TEST(NumberText, ParseLeadingNumber) {
    struct Case {
        const char* text;
        double value;
        bool percent;
    } cases[] = {{"50%", 50.0, true},  {"12", 12.0, false},   {" -2.5", -2.5, false},
                 {"abc", 0.0, false},  {"nan", 0.0, false},   {"inf", 0.0, false},
                 {"1e999", DBL_MAX, false}, {"1.2", 1.2, false}, {"", 0.0, false}};
    for (const auto& c : cases) {
        bool percent = !c.percent;
        EXPECT_EQ(zent::ParseLeadingNumber(c.text, &percent), c.value) << c.text;
        EXPECT_EQ(percent, c.percent) << c.text;
    }
}

// Number texts read and written the same under a comma-decimal process locale.
TEST(NumberText, IgnoresTheProcessLocale) {
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    const bool commaLocale = std::string(probe) == "1,5";

    const double parsed = zent::ParseNumberText("1.5");
    const bool valid = zent::IsNumberText("1.5", 0, false);
    const double leading = zent::ParseLeadingNumber("2.25", nullptr);
    std::size_t position = 0;
    double scanned = 0;
    const bool scannedOk = zent::ScanPathNumber("0.75 1", position, 6, scanned);
    std::string decimal, fixed16;
    zent::FormatFixedDecimal(384, decimal);
    zent::FormatFixed16Decimal(0x00018000, fixed16);
    zent::FixedCoordinate coordinate = 0;
    position = 0;
    const bool coordinateOk = zent::ParseFixedCoordinate("-0.5", position, 4, coordinate);
    std::setlocale(LC_NUMERIC, previous.c_str());

    EXPECT_TRUE(commaLocale) << probe;
    EXPECT_EQ(parsed, 1.5);
    EXPECT_TRUE(valid);
    EXPECT_EQ(leading, 2.25);
    EXPECT_TRUE(scannedOk);
    EXPECT_EQ(scanned, 0.75);
    EXPECT_EQ(decimal, "1.5");
    EXPECT_EQ(fixed16, "1.5");
    EXPECT_TRUE(coordinateOk);
    EXPECT_EQ(coordinate, -128);
}

}  // namespace
