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

// The readers below without their one-pass path: the check, then the full reading.
bool ReadIntegerTextInFull(const char* text, int32_t& value, bool& saturated);
bool ReadUnsignedTextInFull(const char* text, uint32_t& value, bool& saturated);

// An optional '+' (or '-' where minus is allowed) and one to nine digits, nothing more: a
// value well inside 32 bits, which the checks and the readers all take as it is. Inline:
// the attribute walk reads most of its integers here, and a call costs as much as the digits.
inline bool ShortPlainInteger(const char* text, bool minus, int64_t& value) {
    const char* p = text;
    const bool negative = minus && *p == '-';
    if (*p == '+' || negative) ++p;
    uint32_t digit = static_cast<uint32_t>(static_cast<unsigned char>(p[0])) - '0';
    if (digit > 9) return false;
    uint32_t m = digit;
    int digits = 1;
    // Stops at the first byte that is no digit (the terminating zero at the latest), or at a
    // tenth digit, which is too many.
    for (;; ++digits) {
        digit = static_cast<uint32_t>(static_cast<unsigned char>(p[digits])) - '0';
        if (digit > 9) break;
        if (digits == 9) return false;
        m = m * 10 + digit;
    }
    if (p[digits] != '\0') return false;
    value = negative ? -static_cast<int64_t>(m) : static_cast<int64_t>(m);
    return true;
}

// IsNumberText (no percent) and, when it holds, ReadLeadingInt32's value and saturation;
// a short plain integer ("-12") is read in one pass.
inline bool ReadIntegerText(const char* text, int32_t& value, bool& saturated) {
    int64_t v = 0;
    if (text && ShortPlainInteger(text, true, v)) {
        value = static_cast<int32_t>(v);
        saturated = false;
        return true;
    }
    return ReadIntegerTextInFull(text, value, saturated);
}

// IsIntegerText and, when it holds, ReadUnsigned32's value and saturation; a short run of
// digits is read in one pass.
inline bool ReadUnsignedText(const char* text, uint32_t& value, bool& saturated) {
    int64_t v = 0;
    if (text && ShortPlainInteger(text, false, v)) {
        value = static_cast<uint32_t>(v);
        saturated = false;
        return true;
    }
    return ReadUnsignedTextInFull(text, value, saturated);
}

}  // namespace zent
