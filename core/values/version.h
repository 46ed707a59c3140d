// Version arithmetic on decimal values.
//
// Version texts such as "2.4" are split into major and minor numbers by rules written in
// decimal terms ("floor(v x 100) / 100", "minor = floor(fraction x 100) / 10"). Done on
// binary doubles those rules turn 2.4 into 2.39999... and give minor 3.9; done on the
// decimal digits the text writes they give what the rules mean: major 2, minor 4. Every
// reader and writer that derives version numbers from a text uses this one helper.
#pragma once

#include <string>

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

// The text a writer gives a version: the source text as it stands when it is number text,
// else the shortest text that reads back to the value, with ".0" after an integer (2 gives
// "2.0", 2.45 "2.45", 12 "12.0", 1e21 "1e+21"). Empty for a value that is not finite
// without such a source text.
std::string VersionText(double value, const char* source);

}  // namespace zent
