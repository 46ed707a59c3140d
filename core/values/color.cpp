// Colour and boolean text.
#include <cstdint>
#include <cstring>

#include "core/values/values.h"

namespace zent {

namespace {

constexpr char kUpperHexDigits[] = "0123456789ABCDEF";

void SplitColor(uint32_t value, uint16_t& r, uint16_t& g, uint16_t& b) {
    r = static_cast<uint16_t>((value >> 16) & 0xFF);
    g = static_cast<uint16_t>((value >> 8) & 0xFF);
    b = static_cast<uint16_t>(value & 0xFF);
}

// Hexadecimal digits [first, last) as one value; false at a byte that is no digit.
bool ReadHex(const char* first, const char* last, uint32_t& value) {
    value = 0;
    for (const char* p = first; p != last; ++p) {
        uint32_t digit;
        if (!HexDigitValue(*p, digit)) return false;
        value = (value << 4) | digit;
    }
    return true;
}

char* WriteHexComponents(char* out, uint32_t r, uint32_t g, uint32_t b) {
    for (uint32_t component : {r, g, b}) {
        *out++ = kUpperHexDigits[(component >> 4) & 0xF];
        *out++ = kUpperHexDigits[component & 0xF];
    }
    *out = '\0';
    return out;
}

}  // namespace

bool ParseColorText(const char* text, uint16_t& r, uint16_t& g, uint16_t& b, bool allow0x) {
    r = g = b = 0;
    if (!text) return false;
    uint32_t value = 0;
    if (text[0] == '#') {
        // Six digits, then the end: a shorter text stops the reading at its zero, which is no
        // digit, so nothing past it is read.
        if (!ReadHex(text + 1, text + 7, value) || text[7] != '\0') return false;
    } else if (allow0x && text[0] == '0' && text[1] == 'x') {
        const std::size_t length = std::strlen(text);
        if (length > 8) return false;
        if (length < 3) return true;  // "0x" alone is black
        if (!ReadHex(text + 2, text + length, value)) return false;
    } else {
        // Unsigned decimal, saturating at 2^63 - 1 before the low 32 bits are kept.
        constexpr uint64_t kMax = 0x7FFFFFFFFFFFFFFFull;
        uint64_t decimal = 0;
        for (const char* p = text; *p; ++p) {
            if (!IsDecimalDigit(*p)) return false;
            const uint64_t digit = static_cast<uint64_t>(*p - '0');
            decimal = (decimal > (kMax - digit) / 10) ? kMax : decimal * 10 + digit;
        }
        value = static_cast<uint32_t>(decimal);
    }
    SplitColor(value, r, g, b);
    return true;
}

void FormatColorHash(char* buffer, uint32_t r, uint32_t g, uint32_t b) {
    if (!buffer) return;
    buffer[0] = '#';
    WriteHexComponents(buffer + 1, r, g, b);
}

void FormatColor0x(char* buffer, uint32_t r, uint32_t g, uint32_t b) {
    if (!buffer) return;
    buffer[0] = '0';
    buffer[1] = 'x';
    WriteHexComponents(buffer + 2, r, g, b);
}

std::size_t BytesToHex(const uint8_t* bytes, std::size_t count, char* out) {
    if (!out) return 0;
    for (std::size_t i = 0; i < count; ++i) {
        out[2 * i] = kUpperHexDigits[bytes[i] >> 4];
        out[2 * i + 1] = kUpperHexDigits[bytes[i] & 0xF];
    }
    out[2 * count] = '\0';
    return 2 * count;
}

}  // namespace zent
