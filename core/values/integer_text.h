// Integer readers that saturate instead of overflowing.
#pragma once

#include <cstdint>

namespace zent {

// atoi's reading of text (leading C-locale blanks, optional sign, decimal digits; no digits
// give 0), saturated to the 32-bit range. saturated (when given) tells whether the digits
// lay outside it.
int32_t ReadLeadingInt32(const char* text, bool* saturated = nullptr);

// The "%u" reading of an unsigned text that IsIntegerText accepted (blanks, optional '+',
// digits), saturated to 0xFFFFFFFF; saturated as above.
uint32_t ReadUnsigned32(const char* text, bool* saturated = nullptr);

// IsNumberText (no percent) and, when it holds, ReadLeadingInt32's value and saturation;
// a short plain integer ("-12") is read in one pass.
bool ReadIntegerText(const char* text, int32_t& value, bool& saturated);

// IsIntegerText and, when it holds, ReadUnsigned32's value and saturation; a short run of
// digits is read in one pass.
bool ReadUnsignedText(const char* text, uint32_t& value, bool& saturated);

}  // namespace zent
