// Fixed coordinates (1/256 units) and the 16.16 fixed-point and matrix routines.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/fixed_point.h"
#include "core/values/fixed_coordinate.h"
#include "core/values/values.h"

namespace {

// Checks the conversions between text and coordinates held as 32-bit counts of 1/256, then the
// 16.16 routines and the affine matrix helpers. Tables of cases pin down known values, refusals
// and saturation. The broader parser tests put the same text and end through the parser and
// through a separately written reference, and compare the two as Reading values. The broader
// formatting tests compare with the standard library's exact printing, or parse the written text
// again. The tests share no mutable state, but the parser's position is both input and output, so
// it must start at 0 for each text.
TEST(FixedCoordinate, Parse) {
    // Decimal values are scaled by 256 and cut toward zero: "-1.999" is -511.744 and becomes -511,
    // and "8388607.99" is 2147483392 + 253.44 and becomes 2147483645. Hexadecimal text gives the
    // stored bits instead, so "#FFFFFF.80" is 0xFFFFFF80, which is -128.
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
        // Index just past the last byte taken, so "#1.8 2" stops at 4, before the space. Value and
        // position are compared only when ok is true; the zeros in the refused rows are fillers.
        std::size_t position;
    } cases[] = {
        {"1.5", true, 384, 3},
        {"-1.5", true, -384, 4},
        {"#180", true, 0x18000, 4},
        {"#1.8", true, 384, 4},
        {"#FFFFFF.80", true, -128, 10},
        {"#FFFFFF.0", true, -256, 9},
        {"#12345678", true, 0x12345678, 9},
        {"#12.", true, 0x1200, 4},
        {"#", true, 0, 1},
        {"#.8", true, 0, 1},            // no integer digit: the '.' is not taken
        {"#800000.0", true, INT32_MIN, 9},
        {"#1.8 2", true, 384, 4},
        {" ,#a", true, 0xA00, 4},
        {"8388607.99", true, 2147483645, 10},
        {"8388608", false, 0, 0},
        {"-8388608", false, 0, 0},
        {"1e9", false, 0, 0},
        {"0.001", true, 0, 5},
        {"-0.001", true, 0, 6},
        {"-1.999", true, -511, 6},
        {"x", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        std::size_t position = 0;
        int32_t value = 0;
        EXPECT_EQ(zent::ParseFixedCoordinate(c.text, position, std::strlen(c.text), value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
            EXPECT_EQ(position, c.position) << c.text;
        }
    }
    // The end position bounds the hexadecimal digits too.
    std::size_t position = 0;
    int32_t value = 0;
    // With end at 3 only "#12" is visible. The two digits become 0x12 shifted left by 8, and the
    // digits beyond the bound must affect neither value nor position.
    ASSERT_TRUE(zent::ParseFixedCoordinate("#1234", position, 3, value));
    EXPECT_EQ(value, 0x1200);
    EXPECT_EQ(position, 3u);
}

// A coordinate's decimal text reads as the path number scan reads it, then truncated to 1/256
// (FixedFromDecimal), and the hexadecimal text as the stored form describes it: each compared
// over many texts of every length, sign and ending, at every distance from the text's end, so
// that the word-at-a-time readers and the byte-at-a-time ones meet the same texts.
struct Reading {
    bool ok = false;
    int32_t value = 0;
    std::size_t position = 0;
    // Two refusals are equal whatever value and position they hold, because a reader may have
    // moved either before it gave up. Two successes must agree on both.
    bool operator==(const Reading& o) const {
        return ok == o.ok && (!ok || (value == o.value && position == o.position));
    }
};

Reading ReadCoordinate(const std::string& text, std::size_t end) {
    Reading r;
    r.ok = zent::ParseFixedCoordinate(text.data(), r.position, end, r.value);
    return r;
}

Reading ReferenceDecimal(const std::string& text, std::size_t end) {
    Reading r;
    double d = 0.0;
    // The && skips the conversion when no number was scanned. A number that scans but does not fit
    // the coordinate range fails in the second step, after position has already moved.
    r.ok = zent::ScanPathNumber(text.data(), r.position, end, d) && zent::FixedFromDecimal(d, r.value);
    return r;
}

// "#", up to six integer digits; after six, or after one or more and a '.', the '.' (when
// there) and up to two fraction digits.
Reading ReferenceHex(const std::string& text, std::size_t end) {
    // Reads one digit at an index and leaves moving on to the caller. At the end bound, or on a
    // byte that is no hexadecimal digit, it returns false and leaves v as it was.
    auto digit = [&](std::size_t at, uint32_t& v) {
        if (at >= end) return false;
        const char c = text[at];
        if (c >= '0' && c <= '9') v = static_cast<uint32_t>(c - '0');
        else if (c >= 'A' && c <= 'F') v = static_cast<uint32_t>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f') v = static_cast<uint32_t>(c - 'a' + 10);
        else return false;
        return true;
    };
    Reading r;
    // A lone "#" counts as a successful zero, so this reference has no failing path.
    r.ok = true;
    // Starts behind the '#', which the caller must have found at index 0, with end at least 1.
    std::size_t at = 1;
    uint32_t integer = 0, v = 0, fraction = 0;
    int count = 0;
    while (count < 6 && digit(at, v)) integer = (integer << 4) | v, ++at, ++count;
    // Six integer digits allow a fraction without a '.', so "#12345678" splits into 0x123456 and
    // 0x78. With fewer digits the '.' is required, and with none even a '.' stays unread: "#.8" is
    // 0 with position 1.
    if (count == 6 || (count > 0 && at < end && text[at] == '.')) {
        if (at < end && text[at] == '.') ++at;
        if (digit(at, v)) {
            // The first fraction digit is the high half of the byte: "#1.8" gives 0x80, hence
            // 0x180 or 384, and not 0x108.
            fraction = v << 4, ++at;
            if (digit(at, v)) fraction |= v, ++at;
        }
    }
    // Six integer digits and the fraction byte fill all 32 bits, so the sign comes from the top
    // bit: "#800000.0" becomes INT32_MIN.
    r.value = static_cast<int32_t>((integer << 8) | fraction);
    r.position = at;
    return r;
}

TEST(FixedCoordinate, ParseMatchesTheNumberScanOverManyTexts) {
    uint64_t seed = 0x9E3779B97F4A7C15ull;
    // A xorshift generator returning 0 to n - 1. Its state must not be zero, since it would then
    // stay zero. The fixed seed lets a failure be repeated with the same build, and both random
    // loops below draw from the one sequence.
    auto next = [&seed](uint32_t n) {
        seed ^= seed << 13, seed ^= seed >> 7, seed ^= seed << 17;
        return static_cast<uint32_t>(seed % n);
    };
    const char* const signs[] = {"", "-", "+"};
    const char* const endings[] = {"", " ", ",", "|", "[", "S", "e", "E2", ".", ".5", "#", "-", "x", "9", "\n"};
    const std::string tail = " 12 34.5 #A.8 ";
    long compared = 0;
    for (int round = 0; round < 60000; ++round) {
        std::string number = signs[next(3)];
        const int integerDigits = static_cast<int>(next(10));  // 0 .. 9
        for (int k = 0; k < integerDigits; ++k) number += static_cast<char>('0' + next(10));
        const int form = static_cast<int>(next(3));  // no '.', '.' alone, '.' and digits
        if (form > 0) number += '.';
        if (form == 2)
            for (int k = 1 + static_cast<int>(next(8)); k > 0; --k) number += static_cast<char>('0' + next(10));
        // The + 1 lets the whole tail be chosen as well as none of it. The varied length changes
        // how many bytes follow the number, and so which reader takes it.
        const std::string text = number + endings[next(std::size(endings))] + tail.substr(0, next(tail.size() + 1));
        // Every end from the number's last byte to the text's: the readers near the end of a
        // text take the other way.
        for (std::size_t end = number.size() > 1 ? number.size() - 1 : 1; end <= text.size(); ++end) {
            // A '#' comes first only when number is empty and the ending is "#". When everything
            // is empty, the loop does not run, because end starts at 1 and the size is 0.
            const Reading reference = text[0] == '#' ? ReferenceHex(text, end) : ReferenceDecimal(text, end);
            ASSERT_TRUE(ReadCoordinate(text, end) == reference) << text << " within " << end;
            ++compared;
        }
    }
    const char hexDigits[] = "0123456789ABCDEFabcdef";
    for (int round = 0; round < 20000; ++round) {
        std::string number = "#";
        // Up to eight digits, two more than the integer part may hold, so that some texts run into
        // the fraction without a '.'.
        for (int k = static_cast<int>(next(9)); k > 0; --k) number += hexDigits[next(22)];
        if (next(2)) number += '.';
        // Up to three digits, so that some texts have one more than the two fraction digits and
        // the reader must stop before it.
        for (int k = static_cast<int>(next(4)); k > 0; --k) number += hexDigits[next(22)];
        const std::string text = number + endings[next(std::size(endings))] + tail.substr(0, next(tail.size() + 1));
        // Starts at 1 because ReferenceHex presumes that the '#' itself lies within the bound.
        for (std::size_t end = 1; end <= text.size(); ++end) {
            ASSERT_TRUE(ReadCoordinate(text, end) == ReferenceHex(text, end)) << text << " within " << end;
            ++compared;
        }
    }
    // Values near the range's ends and every fraction digit count.
    for (const char* number : {"8388607", "8388608", "-8388607", "-8388608", "8388607.9", "1234567.", "9999999.",
                             "0.5", "2.25", "1.6", "-1.6", "0.0039062", "-0.00390625", "-0", "-0.0", "+7.",
                             "12345678", "1234.567", "-123.456", "7e", "7E1", "7.5e1"}) {
        // Each number is read right at the text's end, with one byte behind it, and with nine
        // bytes behind it.
        for (const std::string tail2 : {"", " ", "        1"}) {
            const std::string text = std::string(number) + tail2;
            EXPECT_TRUE(ReadCoordinate(text, text.size()) == ReferenceDecimal(text, text.size())) << text;
        }
    }
    // Guards the test itself: a change to the generators or loop bounds that left few comparisons
    // would otherwise still pass.
    EXPECT_GT(compared, 500000);
}

// Every short fraction the word-at-a-time reader takes in integers (six digits at most around
// the '.': every mantissa below 10^6 with every count of fraction digits, each sign), against
// the number scan's double arithmetic truncated to 1/256.
TEST(FixedCoordinate, ParseMatchesTheNumberScanOnEveryShortFraction) {
    const char* const signs[] = {"", "-", "+"};
    for (int fraction = 0; fraction <= 5; ++fraction) {
        // A six-digit decimal counter kept as characters in step with m, which avoids formatting a
        // number for each of the million texts.
        char digits[6] = {'0', '0', '0', '0', '0', '0'};
        for (int m = 0; m < 1000000; ++m) {
            std::string text = signs[m % 3];
            // The fraction count places the '.' within the same six digits: with fraction 2 and m
            // 1234, "001234" becomes "0012.34".
            text.append(digits, static_cast<std::size_t>(6 - fraction));
            text += '.';
            text.append(digits + 6 - fraction, static_cast<std::size_t>(fraction));
            text += "        ";  // room for the word-at-a-time reader
            const Reading read = ReadCoordinate(text, text.size());
            // Success is required besides equality, since two refusals would compare equal. Every
            // value here is below 10^6 and so in range.
            ASSERT_TRUE(read.ok && read == ReferenceDecimal(text, text.size())) << text;
            // Adds one to the counter. A digit that passes '9' is reset and the carry moves left,
            // so "001299" becomes "001300"; the loop stops at the first digit that does not
            // overflow.
            for (int k = 5; k >= 0 && ++digits[k] > '9'; --k) digits[k] = '0';
        }
    }
}

TEST(FixedCoordinate, ParsePoint) {
    for (const char* text : {"10 20", "10,20", "10 , 20", "#A.0 #14"}) {
        int32_t x = 0, y = 0;
        ASSERT_TRUE(zent::ParseFixedPoint(text, x, y)) << text;
        EXPECT_EQ(x, 2560) << text;
        EXPECT_EQ(y, 5120) << text;
    }
    int32_t x = 0, y = 0;
    // A missing second number refuses the point, yet x has already been written, as the next check
    // shows. A caller can't rely on its outputs being untouched after a failure.
    EXPECT_FALSE(zent::ParseFixedPoint("10", x, y));
    EXPECT_EQ(x, 2560);
    EXPECT_FALSE(zent::ParseFixedPoint(nullptr, x, y));
}

TEST(FixedCoordinate, Format) {
    struct Case {
        int32_t v;
        const char* shortest;
        const char* hex;
        const char* decimal;
    } cases[] = {
        {384, "1.5", "#1.8", "1.5"},
        {1, "#0.01", "#0.01", "0.00390625"},
        {0, "0", "#0.0", "0"},
        {256, "1", "#1.0", "1"},
        {512, "2", "#2.0", "2"},
        {-128, "-0.5", "#FFFFFF.8", "-0.5"},
        {-256, "-1", "#FFFFFF.0", "-1"},
        {static_cast<int32_t>(0x80000000u), "#800000.0", "#800000.0", "-8388608"},
        {INT32_MAX, "#7FFFFF.FF", "#7FFFFF.FF", "8388607.99609375"},
        {0x18000, "384", "#180.0", "384"},
    };
    for (const auto& c : cases) {
        std::string s;
        zent::FormatFixedCoordinate(c.v, s);
        EXPECT_EQ(s, c.shortest) << c.v;
        // The string still holds the previous form here, so this also checks that the formatter
        // replaces the contents and does not append.
        zent::FormatFixedHex(c.v, s);
        EXPECT_EQ(s, c.hex) << c.v;
        zent::FormatFixedDecimal(c.v, s);
        EXPECT_EQ(s, c.decimal) << c.v;
    }
    std::string s = "old";
    zent::FormatFixedPoint({384, 256}, s);
    EXPECT_EQ(s, "1.5, 1");
    zent::FormatFixedPointHex({384, 256}, s);
    EXPECT_EQ(s, "#1.8, #1.0");
    zent::FormatFixedPointDecimal({1, -256}, s);
    EXPECT_EQ(s, "0.00390625, -1");
}

// The decimal form is written digit by digit: it must be the exact value as the standard
// library prints it, over every fraction and across the integer range.
TEST(FixedCoordinate, DecimalMatchesExactPrinting) {
    auto reference = [](int32_t v) {
        char buffer[64];
        // Dividing by 256 is exact in a double, and a multiple of 1/256 needs at most eight
        // fraction digits, so 15 places show the exact value plus zeros to strip. The value 1
        // prints as 0.003906250000000 and is trimmed to 0.00390625.
        auto result = std::to_chars(buffer, buffer + sizeof buffer, v / 256.0, std::chars_format::fixed, 15);
        std::string s(buffer, result.ptr);
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        return s;
    };
    std::vector<int32_t> values = {INT32_MIN, INT32_MIN + 1, INT32_MAX, INT32_MAX - 255};
    for (int32_t v = -70000; v <= 70000; ++v) values.push_back(v);
    // The counter is 64-bit because the last step goes beyond INT32_MAX. The extra 77 is odd, so
    // the fraction byte changes at each step and takes all 256 values within 256 steps.
    for (int64_t v = INT32_MIN; v <= INT32_MAX; v += 9973 * 256 + 77) values.push_back(static_cast<int32_t>(v));
    for (int32_t v : values) {
        std::string decimal, hex, shortest;
        zent::FormatFixedDecimal(v, decimal);
        ASSERT_EQ(decimal, reference(v)) << v;
        zent::FormatFixedHex(v, hex);
        zent::FormatFixedCoordinate(v, shortest);
        // On equal length the decimal form wins: 64 is "0.25", not "#0.4". INT32_MIN is written in
        // hexadecimal although "-8388608" is shorter, because the parser refuses that decimal
        // text.
        ASSERT_EQ(shortest, v == INT32_MIN || decimal.size() > hex.size() ? hex : decimal) << v;
    }
}

TEST(FixedCoordinate, EveryWrittenFormReadsBack) {
    const int32_t values[] = {0, 1, -1, 255, 256, -257, 384, 0x12345678, INT32_MAX, INT32_MIN,
                              INT32_MIN + 1, 0x7FFFFF00, -0x7FFFFF00, 1000000, -999999, 0x800};
    for (int32_t v : values) {
        // The plain decimal formatter is left out because its text for INT32_MIN does not parse.
        for (auto format : {zent::FormatFixedCoordinate, zent::FormatFixedHex}) {
            std::string text;
            format(v, text);
            std::size_t position = 0;
            int32_t back = 0;
            ASSERT_TRUE(zent::ParseFixedCoordinate(text.c_str(), position, text.size(), back)) << text;
            EXPECT_EQ(back, v) << text;
            EXPECT_EQ(position, text.size()) << text;
        }
    }
}

// The ratio is scaled by 2^24, so 1/2 is 1 << 23, and is rounded to nearest. Results that don't
// fit saturate by sign, and a nonzero number over zero does the same.
TEST(FixedCoordinate, Ratio) {
    struct Case {
        int32_t a, b, expected;
    } cases[] = {
        {1, 2, 1 << 23},
        {-1, 2, -(1 << 23)},
        {1, -2, -(1 << 23)},
        {2, 3, 11184811},  // round(2 / 3 * 2^24)
        {1, 0, INT32_MAX},
        {-1, 0, INT32_MIN},
        {INT32_MAX, 1, INT32_MAX},
        {-INT32_MAX, 1, INT32_MIN},
        {INT32_MIN, INT32_MIN, 1 << 24},
        {0, 5, 0},
    };
    for (const auto& c : cases) {
        int32_t out = 0;
        EXPECT_EQ(zent::FixedCoordinateRatio(out, c.a, c.b), c.expected) << c.a << "/" << c.b;
    }
}

// The decimal form has at most six fraction digits, so it can be inexact: 0x00010001 is
// 1.0000152... and prints as "1.000015". The shortest form goes by length: "#1.0001" beats that,
// while "-0.000015" beats "#FFFF.FFFF" by one character.
TEST(Fixed16, Format) {
    struct Case {
        int32_t v;
        const char* hex;
        const char* decimal;
        const char* shortest;
    } cases[] = {
        {0x00018000, "#1.8", "1.5", "1.5"},
        {0x000A0000, "#A.0", "10", "10"},
        {0x00010001, "#1.0001", "1.000015", "#1.0001"},
        {0, "#0.0", "0", "0"},
        {-1, "#FFFF.FFFF", "-0.000015", "-0.000015"},
        {0x00020000, "#2.0", "2", "2"},
        {0x12340100, "#1234.01", "4660.003906", "#1234.01"},
    };
    for (const auto& c : cases) {
        std::string s;
        EXPECT_EQ(zent::FormatFixed16Hex(c.v, s), c.hex) << c.v;
        EXPECT_EQ(zent::FormatFixed16Decimal(c.v, s), c.decimal) << c.v;
        EXPECT_EQ(zent::FormatFixed16Shortest(c.v, s), c.shortest) << c.v;
    }
}

// Products are divided by 2^16 and quotients multiplied by it, both rounded and saturated. 2/3 is
// 43690.67 and gives 0xAAAB; 0x8000 times 1 is exactly one half and gives 1. Dividing 0x8000 by 1
// would need 0x80000000, so it stops at 0x7FFFFFFF.
TEST(Fixed16, MultiplyAndDivide) {
    struct Case {
        int32_t a, b, product, quotient;
    } cases[] = {
        {0x00020000, 0x00030000, 0x00060000, 0x0000AAAB},
        {0x7FFF0000, 0x00020000, INT32_MAX, 0x3FFF8000},
        {INT32_MIN, 0x00020000, INT32_MIN, static_cast<int32_t>(0xC0000000)},
        {0x00010000, 0x00030000, 0x00030000, 0x00005555},
        {0x00010000, 0, 0, INT32_MAX},
        {-0x00010000, 0, 0, INT32_MIN},
        {0x40000000, 0x00010000, 0x40000000, 0x40000000},
        {1, 1, 0, 0x00010000},  // 1/65536 squared rounds to 0
        {0x8000, 1, 1, 0x7FFFFFFF},
    };
    for (const auto& c : cases) {
        int32_t r = 0;
        EXPECT_EQ(zent::Fixed16Multiply(r, c.a, c.b), c.product) << c.a << "*" << c.b;
        EXPECT_EQ(zent::Fixed16Divide(r, c.a, c.b), c.quotient) << c.a << "/" << c.b;
    }
}

TEST(Fixed16, Matrices) {
    const zent::AffineMatrix identity{1, 0, 0, 1, 0, 0};
    zent::AffineMatrix r{};
    // A positive quarter turn maps the x axis to +y, so b is 1 and c is -1. The four turned
    // entries get a tolerance because sine and cosine of the converted angle need not be exact.
    zent::MatrixRotate(r, identity, 90.0f);
    EXPECT_NEAR(r.a, 0, 1e-6);
    EXPECT_NEAR(r.b, 1, 1e-6);
    EXPECT_NEAR(r.c, -1, 1e-6);
    EXPECT_NEAR(r.d, 0, 1e-6);
    EXPECT_EQ(r.tx, 0);
    EXPECT_EQ(r.ty, 0);

    const zent::AffineMatrix scale2{2, 0, 0, 2, 0, 0};
    // The move happens in the matrix's own space, before its scaling, so a step of 1 arrives as 2.
    zent::MatrixTranslate(r, scale2, 1, 1);
    EXPECT_EQ(r.tx, 2);
    EXPECT_EQ(r.ty, 2);
    EXPECT_EQ(r.a, 2);

    // The scaling also comes before the existing matrix: a and b take the x factor, c and d the y
    // factor, and the translation stays as it was.
    zent::MatrixScale(r, zent::AffineMatrix{1, 2, 3, 4, 5, 6}, 10, 100);
    EXPECT_EQ(r.a, 10);
    EXPECT_EQ(r.b, 20);
    EXPECT_EQ(r.c, 300);
    EXPECT_EQ(r.d, 400);
    EXPECT_EQ(r.tx, 5);
    EXPECT_EQ(r.ty, 6);

    // Translate then scale: the translation happens first, then the scaling maps it.
    zent::AffineMatrix m1{1, 0, 0, 1, 3, 4}, m2{2, 0, 0, 5, 1, 1};
    // The first operand is applied first: tx is 3 * 2 + 1 = 7 and ty is 4 * 5 + 1 = 21. With the
    // result in m1, an entry written too early would spoil the later ones.
    zent::MatrixConcat(m1, m1, m2);  // result may alias an operand
    EXPECT_EQ(m1.a, 2);
    EXPECT_EQ(m1.d, 5);
    EXPECT_EQ(m1.tx, 7);
    EXPECT_EQ(m1.ty, 21);
}

}  // namespace
