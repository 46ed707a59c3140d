// Version arithmetic on decimal values, and integer readers that saturate instead of
// overflowing.
//
// Version texts such as "2.4" are split into major and minor numbers by rules written in
// decimal terms ("floor(v x 100) / 100", "minor = floor(fraction x 100) / 10"). Done on
// binary doubles those rules turn 2.4 into 2.39999... and give minor 3.9; done on the
// decimal digits the text writes they give what the rules mean: major 2, minor 4. Every
// reader and writer that derives version numbers from a text uses these helpers.
#pragma once

#include <cstdint>

namespace zent {

// Version numbers of a version text, taken on its decimal value.
struct VersionNumbers {
    double value = 0.0;  // the number (floored to hundredths when asked)
    double major = 0.0;  // integer part of value (towards zero)
    double minor = 0.0;  // floor(fractional part of value x 100) / 10
};

// The text is read with atof's decimal syntax: leading C-locale blanks, an optional sign,
// digits, an optional '.' and digits, an optional exponent; the longest such prefix counts
// and a text without one (or null) is 0. Magnitudes beyond the double range saturate to
// +-DBL_MAX, so the results are never infinite or NaN. With floorToHundredths, value is
// floor(v x 100) / 100 and major and minor are derived from that floored value.
VersionNumbers ParseDecimalVersion(const char* text, bool floorToHundredths);

// atoi's reading of text (leading C-locale blanks, optional sign, decimal digits; no digits
// give 0), saturated to the 32-bit range. saturated (when given) tells whether the digits
// lay outside it.
int32_t ReadLeadingInt32(const char* text, bool* saturated = nullptr);

// The "%u" reading of an unsigned text that IsIntegerText accepted (blanks, optional '+',
// digits), saturated to 0xFFFFFFFF; saturated as above.
uint32_t ReadUnsigned32(const char* text, bool* saturated = nullptr);

}  // namespace zent
