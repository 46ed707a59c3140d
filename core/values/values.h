// Attribute value text codecs shared by every reader and writer: colours, booleans,
// numbers (C-locale always), blend modes, GUID and identifier checks, UTF-8 characters,
// hexadecimal digests, the split names the XML parser delivers, name-table positions, and
// the alphabets, separators and numbers of the compact path encodings. None keeps state;
// failures are reported by the result (false, 0, -1, 0.0), never thrown.
//
// Fixed coordinates (1/256 units, "#" hex or decimal text): core/values/fixed_coordinate.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zent {

// ---- Character classes ----------------------------------------------------------------

// Tab, line feed, carriage return and space.
constexpr bool IsPathWhiteSpace(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }
// The C-locale space class: 09..0D and 20.
inline bool IsNumberWhiteSpace(char c) { return (c >= '\t' && c <= '\r') || c == ' '; }
inline bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
// Whether two zero-ended texts are equal. Inline and usable at compile time: on the few
// short words it compares, the first differing byte ends it sooner than a library call would.
constexpr bool SameText(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}
// The value 0..15 of each hexadecimal digit (either case) by byte value; 16 for any other byte.
struct HexDigitValues {
    uint8_t value[256];
    constexpr HexDigitValues() : value() {
        for (int c = 0; c < 256; ++c) value[c] = 16;
        for (int c = '0'; c <= '9'; ++c) value[c] = static_cast<uint8_t>(c - '0');
        for (int c = 'a'; c <= 'f'; ++c) value[c] = value[c - 32] = static_cast<uint8_t>(c - 'a' + 10);
    }
};
inline constexpr HexDigitValues kHexDigitValues{};

// Value 0..15 of a hexadecimal digit (either case).
inline bool HexDigitValue(char c, uint32_t& value) {
    const uint8_t v = kHexDigitValues.value[static_cast<unsigned char>(c)];
    if (v > 15) return false;
    value = v;
    return true;
}

// ---- Colours and booleans ---------------------------------------------------------------

// "#RRGGBB", "0x..." (only with allow0x; at most 8 bytes; "0x" alone is black) or unsigned
// decimal digits (the empty text is black). r, g, b are 0 on failure.
bool ParseColorText(const char* text, uint16_t& r, uint16_t& g, uint16_t& b, bool allow0x);
// '#' and six upper-case hexadecimal digits and a zero (8 bytes); nothing for a null buffer.
void FormatColorHash(char* buffer, uint32_t r, uint32_t g, uint32_t b);
// "0x" and six upper-case hexadecimal digits and a zero (9 bytes); nothing for a null buffer.
void FormatColor0x(char* buffer, uint32_t r, uint32_t g, uint32_t b);
// Exactly "true" (1) or "false" (0); anything else fails and leaves flag unchanged. Inline,
// deciding by the first byte: the attribute walk reads a boolean in most start tags.
inline bool ParseBoolText(const char* text, uint8_t& flag) {
    if (!text) return false;
    // Byte by byte, each test stopping at the first that differs (a shorter text's zero too).
    if (text[0] == 't' && text[1] == 'r' && text[2] == 'u' && text[3] == 'e' && text[4] == '\0') {
        flag = 1;
        return true;
    }
    if (text[0] == 'f' && text[1] == 'a' && text[2] == 'l' && text[3] == 's' && text[4] == 'e' && text[5] == '\0') {
        flag = 0;
        return true;
    }
    return false;
}

// ---- Numbers ----------------------------------------------------------------------------

// Syntax check of a real number's text (length 0 = up to the terminating zero): optional
// blanks around, sign, digits, one '.', an exponent with at least one digit after it, and
// with allowPercent one trailing '%'. A text of length 1 must be a digit.
bool IsNumberText(const char* text, std::size_t length, bool allowPercent);
// Optional blanks around, an optional '+', digits only. A text of length 1 must be a digit.
bool IsIntegerText(const char* text);
// Fast conversion of validated number text (callers check with IsNumberText first). Short
// texts scale an exact integer mantissa by a table of negative powers of ten, so "1.2" is
// 12 * 0.1 (1.2000000000000002). A text whose digits or exponent would take that
// arithmetic outside the double range (hundreds of digits, huge exponents) is converted
// with correct rounding instead, magnitudes beyond the double range saturating to
// +-DBL_MAX: the result is never NaN or infinite. Null or no number gives 0.0.
double ParseNumberText(const char* text);
// IsNumberText (no percent) and, when it holds, ParseNumberText's value, scanning the
// common short texts once.
bool ReadNumberText(const char* text, double& value);
// The same for the length bytes at text, which need not be zero-ended (length 0 is no number).
bool ReadNumberBytes(const char* text, std::size_t length, double& value);
// The C-locale conversion of the leading number of text (leading blanks skipped), and
// whether a '%' follows somewhere in the text. No number gives 0.0.
double ParseLeadingNumber(const char* text, bool* hasPercent);
bool IsInfiniteValue(double value);
// Whether number text (IsNumberText, no percent) stands for a magnitude beyond the double
// range: ParseNumberText saturates it to +-DBL_MAX, any other reader of doubles takes it as
// infinite.
bool NumberTextBeyondDoubleRange(const char* text);

// ---- Path encodings ---------------------------------------------------------------------

// Skips path white space and, with allowComma, commas; returns the first other position or
// end. Inline: every number of a path asks, mostly past one blank or none.
struct PathSeparatorBytes {
    bool separator[256];  // path white space and ','
    constexpr PathSeparatorBytes() : separator() {
        for (int c = 0; c < 256; ++c) separator[c] = IsPathWhiteSpace(static_cast<char>(c)) || c == ',';
    }
};
inline constexpr PathSeparatorBytes kPathSeparatorBytes{};
inline std::size_t SkipPathSeparators(const char* text, std::size_t position, std::size_t end, bool allowComma) {
    if (allowComma) {
        while (position < end && kPathSeparatorBytes.separator[static_cast<unsigned char>(text[position])]) ++position;
        return position;
    }
    while (position < end && IsPathWhiteSpace(text[position])) ++position;
    return position;
}
// Reads one number from position (separators skipped first), never at or past end. On
// success position is after the number; on a failed syntax check it is after the bytes
// taken, on a missing number after the separators.
bool ScanPathNumber(const char* text, std::size_t& position, std::size_t end, double& value);
// ScanPathNumber's scan for the numbers that are no short decimal (longer texts, exponents,
// a leading '.'), from position (before end) with the separators skipped.
bool ScanLongPathNumber(const char* text, std::size_t& position, std::size_t end, double& value);

// The three path alphabets: a letter's position is its command index; the lookups also give
// the number of numbers that follow it.
constexpr const char* kPathDataCommands = "MmLlHhVvQqTtCcSsZz";
constexpr const char* kEdgeCommands = "!S/|][";
constexpr const char* kCubicCommands = "!()QqPp";
bool LookupPathCommand(char c, int32_t& command, int32_t& argumentCount);
bool LookupEdgeCommand(char c, int32_t& command, int32_t& argumentCount);
bool LookupCubicCommand(char c, int32_t& command, int32_t& argumentCount);

// ---- Blend modes ------------------------------------------------------------------------

constexpr int32_t kBlendModeCount = 23;
extern const char* const kBlendModeNames[kBlendModeCount + 1];  // "auto" .. "luminosity", null
bool ParseBlendMode(const char* text, int32_t& code);
bool BlendModeToText(int32_t code, std::string& out);

// ---- Text checks ------------------------------------------------------------------------

// True when count < 1 or each of the first count bytes is path white space.
bool IsWhiteSpaceText(const char* text, int32_t count);
// Null or empty, or an ASCII letter followed by letters, digits and '_'.
bool IsIdentifierText(const char* text);
// Null or empty, or 8-4-4-4-12 hexadecimal digits.
bool IsGuidText(const char* text);

// One UTF-8 character: returns its byte count (1..4) and code point, or 0 for an invalid
// lead byte (C0, C1, F5..FF; the code point is then that byte), a lead byte not followed
// by the continuation bytes (10xxxxxx) it announces, or a sequence cut off by the
// terminating zero or by the available byte count. Never reads past either.
int DecodeUtf8Char(const char* text, uint32_t& codePoint);
int DecodeUtf8Char(const char* text, std::size_t available, uint32_t& codePoint);

// Two upper-case hexadecimal digits per byte and a zero into out (2 * count + 1 bytes).
std::size_t BytesToHex(const uint8_t* bytes, std::size_t count, char* out);

// ---- Name tables ------------------------------------------------------------------------

// Position of key in a null-ended table. Fails for a null table or key or an empty table
// (index untouched) and on a miss (index = number of entries). Inline: the attribute walk
// reads every enumeration here.
inline bool FindStringIndex(const char* const* table, const char* key, int32_t& index) {
    if (!table || !key || !table[0]) return false;
    int32_t i = 0;
    for (; table[i]; ++i) {
        // The first bytes decide most entries without the loop of the comparison.
        if (table[i][0] == key[0] && SameText(table[i], key)) {
            index = i;
            return true;
        }
    }
    index = i;
    return false;
}

// First position first..last whose entry equals key (two nulls are equal); -1 otherwise.
int32_t FindStringIndexInRange(const char* key, const char* const* names, int32_t first,
                               int32_t last);

// An element or attribute name as the XML parser delivers it with namespace processing:
// "uri^local^prefix", "uri^local" or "local".
class ExpatNameTriplet {
public:
    ExpatNameTriplet() = default;
    explicit ExpatNameTriplet(const char* delivered);

    bool isValid() const { return ok_; }
    const std::string& fullText() const { return full_; }
    const char* uri() const { return uri_.c_str(); }
    const char* prefix() const { return prefix_.c_str(); }
    const char* localName() const { return local_.c_str(); }
    std::size_t uriLength() const { return uri_.size(); }
    std::size_t prefixLength() const { return prefix_.size(); }
    std::size_t localNameLength() const { return local_.size(); }
    bool isUriEmpty() const { return uri_.empty(); }
    bool isPrefixEmpty() const { return prefix_.empty(); }
    bool isLocalNameEmpty() const { return local_.empty(); }
    // Exact comparison; a null text equals an empty part.
    bool uriEquals(const char* text) const { return Equals(uri_, text); }
    bool prefixEquals(const char* text) const { return Equals(prefix_, text); }
    bool localNameEquals(const char* text) const { return Equals(local_, text); }
    // "uri:prefix:local" (both colons always present).
    std::string keyText() const;
    // "prefix:local", or the local name alone without a prefix.
    std::string qualifiedName() const;

private:
    static bool Equals(const std::string& part, const char* text) {
        return text ? part == text : part.empty();
    }
    bool ok_ = false;
    std::string full_;
    std::string uri_;
    std::string prefix_;
    std::string local_;
};

}  // namespace zent
