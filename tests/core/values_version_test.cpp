// The decimal version arithmetic every reader and writer shares, and the saturating
// integer readers.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <string>

#include "core/values/integer_text.h"
#include "core/values/version.h"

namespace {

// Each row gives a text, the floor flag and the three numbers expected back. Flooring cuts to
// hundredths toward minus infinity, so "2.157" becomes 2.15 and "-0.001" becomes -0.01. The minor
// number is the hundredths divided by ten: 2.45 gives 4.5, and an unfloored "2.157" still gives
// 1.5. Text without a number, and null, give zeros.
TEST(DecimalVersion, RulesTakenOnTheDecimalValue) {
    struct Case {
        const char* text;
        bool floor;
        double value, major, minor;
    } cases[] = {
        {"2.4", false, 2.4, 2, 4},
        {"2.3", true, 2.3, 2, 3},
        {"2.45", true, 2.45, 2, 4.5},
        {"2.15", true, 2.15, 2, 1.5},  // 2.1499... as a binary double
        {"2.157", true, 2.15, 2, 1.5},
        {"2.157", false, 2.157, 2, 1.5},
        {"2.999", true, 2.99, 2, 9.9},
        {" +3.05e1xyz", false, 30.5, 30, 5},
        {"1e-5", true, 0, 0, 0},
        {"-2.4", false, -2.4, -2, -4},
        {"-2.999", true, -3, -3, 0},  // floor moves down
        {"-0.001", true, -0.01, 0, -0.1},
        {"12345678901234567890.75", false, 12345678901234567890.75, 12345678901234567890.0, 7.5},
        {"1e999999999", false, DBL_MAX, DBL_MAX, 0},
        {"-1e400", true, -DBL_MAX, -DBL_MAX, 0},
        {"abc", false, 0, 0, 0},
        {".", false, 0, 0, 0},
        {nullptr, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        const zent::VersionNumbers v = zent::ParseDecimalVersion(c.text, c.floor);
        // The comparison is exact: the result must be the very double the decimal literal stands
        // for, not one a rounding step away.
        EXPECT_EQ(v.value, c.value);
        EXPECT_EQ(v.major, c.major);
        EXPECT_EQ(v.minor, c.minor);
    }
    // A mantissa of thousands of digits stays bounded and exact enough.
    const std::string many = "2." + std::string(5000, '9');
    // Read as a plain double this text would round up to 3, so 2.99 shows that the cut is made on
    // the decimal digits.
    EXPECT_EQ(zent::ParseDecimalVersion(many.c_str(), true).value, 2.99);
}

TEST(IntegerText, SaturatesInsteadOfOverflowing) {
    struct Case {
        const char* text;
        int32_t value;
        // INT32_MIN itself fits and leaves the flag false; one below it gives the same value with
        // the flag true.
        bool saturated;
    } cases[] = {{"42", 42, false},          {" -17x", -17, false},          {"2147483647", 2147483647, false},
                 {"2147483648", INT32_MAX, true}, {"-2147483648", INT32_MIN, false}, {"-2147483649", INT32_MIN, true},
                 {"", 0, false},             {"+", 0, false}};
    for (const Case& c : cases) {
        bool saturated = false;
        EXPECT_EQ(zent::ReadLeadingInt32(c.text, &saturated), c.value) << c.text;
        EXPECT_EQ(saturated, c.saturated) << c.text;
    }
    const std::string huge(400, '9');
    bool saturated = false;
    EXPECT_EQ(zent::ReadLeadingInt32(huge.c_str(), &saturated), INT32_MAX);
    EXPECT_TRUE(saturated);
    // The flag is still true from the call before, so this success has to write false itself.
    EXPECT_EQ(zent::ReadUnsigned32("4294967295", &saturated), UINT32_MAX);
    EXPECT_FALSE(saturated);
    EXPECT_EQ(zent::ReadUnsigned32(huge.c_str(), &saturated), UINT32_MAX);
    EXPECT_TRUE(saturated);
}

}  // namespace
