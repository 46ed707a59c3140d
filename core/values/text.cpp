// Blend modes, identifier and GUID checks, UTF-8 characters, name-table positions and the
// parser's namespace-qualified names.
#include <cstring>

#include "core/values/values.h"

namespace zent {

const char* const kBlendModeNames[kBlendModeCount + 1] = {
    "auto",     "add",       "alpha",      "darken",     "difference", "erase",
    "hardlight", "invert",   "layer",      "lighten",    "multiply",   "normal",
    "subtract", "screen",    "overlay",    "colordodge", "colorburn",  "exclusion",
    "softlight", "hue",      "saturation", "color",      "luminosity", nullptr};

bool ParseBlendMode(const char* text, int32_t& code) {
    int32_t index = 0;
    if (!FindStringIndex(kBlendModeNames, text, index) || index >= kBlendModeCount) return false;
    code = index;
    return true;
}

bool BlendModeToText(int32_t code, std::string& out) {
    if (code < 0 || code >= kBlendModeCount) return false;
    out = kBlendModeNames[code];
    return true;
}

namespace {

// Path white space by byte value.
struct WhiteSpaceBytes {
    bool white[256];
    constexpr WhiteSpaceBytes() : white() {
        for (int c = 0; c < 256; ++c) white[c] = IsPathWhiteSpace(static_cast<char>(c));
    }
};
constexpr WhiteSpaceBytes kWhiteSpaceBytes{};

constexpr uint64_t kBlankWord = 0x2020202020202020ull;
constexpr uint64_t kTabWord = 0x0909090909090909ull;

inline uint64_t Word(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

inline bool IsIndentWord(uint64_t w) { return w == kBlankWord || w == kTabWord; }

}  // namespace

bool IsWhiteSpaceText(const char* text, int32_t count) {
    if (count < 1 || !text) return true;
    // Between elements: a line break, then the next line's indentation, blanks or tabs, read
    // eight at a time (the parser hands the two over apart, so each may come alone). Other
    // text is read a byte at a time from the first word that is not indentation.
    const char* p = text;
    const char* const end = text + count;
    if (*p == '\n') ++p;
    while (end - p >= 8 && IsIndentWord(Word(p))) p += 8;
    if (p == end) return true;
    // A tail shorter than a word: the last eight bytes, over bytes already read.
    if (end - p < 8 && count >= 8 && IsIndentWord(Word(end - 8))) return true;
    for (; p != end; ++p)
        if (!kWhiteSpaceBytes.white[static_cast<unsigned char>(*p)]) return false;
    return true;
}

namespace {
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

bool IsIdentifierText(const char* text) {
    if (!text || !*text) return true;
    if (!IsAsciiLetter(text[0])) return false;
    for (const char* p = text + 1; *p; ++p) {
        if (!IsAsciiLetter(*p) && !IsDecimalDigit(*p) && *p != '_') return false;
    }
    return true;
}

namespace {

// Whether the n bytes at text are hexadecimal digits; a zero ends the run, as no digit.
bool HexRun(const char* text, int n) {
    for (int i = 0; i < n; ++i)
        if (kHexDigitValues.value[static_cast<unsigned char>(text[i])] > 15) return false;
    return true;
}

}  // namespace

bool IsGuidText(const char* text) {
    if (!text || !*text) return true;
    // 8-4-4-4-12 digits; each run stops at a zero before reading past it, and the last is
    // followed by the text's end.
    return HexRun(text, 8) && text[8] == '-' && HexRun(text + 9, 4) && text[13] == '-' && HexRun(text + 14, 4) &&
           text[18] == '-' && HexRun(text + 19, 4) && text[23] == '-' && HexRun(text + 24, 12) && text[36] == '\0';
}

int DecodeUtf8Char(const char* text, std::size_t available, uint32_t& codePoint) {
    codePoint = 0;
    if (!text || available == 0) return 0;
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    codePoint = lead;
    int length;
    uint32_t bits;
    if (lead < 0xC0) {
        return 1;  // ASCII, and stray continuation bytes taken as they are
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, bits = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, bits = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, bits = lead & 0x07;
    } else {
        return 0;  // C0, C1, F5..FF
    }
    // Each following byte is read only after the one before it proved to be a continuation
    // byte (10xxxxxx), so neither the end of the text nor the next character is taken in.
    for (int i = 1; i < length; ++i) {
        if (static_cast<std::size_t>(i) >= available) return 0;
        const unsigned char next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        bits = (bits << 6) | (next & 0x3F);
    }
    codePoint = bits;
    return length;
}

int DecodeUtf8Char(const char* text, uint32_t& codePoint) {
    return DecodeUtf8Char(text, static_cast<std::size_t>(-1), codePoint);
}

int32_t FindStringIndexInRange(const char* key, const char* const* names, int32_t first,
                               int32_t last) {
    if (!names || first < 0) return -1;
    for (int32_t i = first; i <= last; ++i) {
        const char* entry = names[i];
        if (entry == key || (entry && key && std::strcmp(entry, key) == 0)) return i;
    }
    return -1;
}

ExpatNameTriplet::ExpatNameTriplet(const char* delivered) {
    if (!delivered) return;
    full_ = delivered;
    const std::size_t first = full_.find('^');
    if (first == std::string::npos) {
        local_ = full_;
    } else {
        uri_ = full_.substr(0, first);
        const std::size_t second = full_.find('^', first + 1);
        if (second == std::string::npos) {
            local_ = full_.substr(first + 1);
        } else {
            local_ = full_.substr(first + 1, second - first - 1);
            prefix_ = full_.substr(second + 1);
        }
    }
    ok_ = !local_.empty();
}

std::string ExpatNameTriplet::keyText() const { return uri_ + ':' + prefix_ + ':' + local_; }

std::string ExpatNameTriplet::qualifiedName() const {
    return prefix_.empty() ? local_ : prefix_ + ':' + local_;
}

}  // namespace zent
