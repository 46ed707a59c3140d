#include "core/values/integer_text.h"

#include <climits>
#include <cstddef>

#include "core/values/values.h"

namespace zent {

int32_t ReadLeadingInt32(const char* text, bool* saturated) {
    if (saturated) *saturated = false;
    if (!text) return 0;
    const char* p = text;
    while (IsNumberWhiteSpace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    int64_t magnitude = 0;
    bool over = false;
    for (; IsDecimalDigit(*p); ++p) {
        if (!over) {
            magnitude = magnitude * 10 + (*p - '0');
            if (magnitude > static_cast<int64_t>(INT32_MAX) + 1) over = true;
        }
    }
    if (!negative && magnitude > INT32_MAX) over = true;
    if (over) {
        if (saturated) *saturated = true;
        return negative ? INT32_MIN : INT32_MAX;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

uint32_t ReadUnsigned32(const char* text, bool* saturated) {
    if (saturated) *saturated = false;
    if (!text) return 0;
    const char* p = text;
    while (IsNumberWhiteSpace(*p)) ++p;
    if (*p == '+') ++p;
    uint64_t value = 0;
    for (; IsDecimalDigit(*p); ++p) {
        value = value * 10 + static_cast<uint64_t>(*p - '0');
        if (value > UINT32_MAX) {
            if (saturated) *saturated = true;
            return UINT32_MAX;
        }
    }
    return static_cast<uint32_t>(value);
}

bool ReadIntegerTextInFull(const char* text, int32_t& value, bool& saturated) {
    if (!IsNumberText(text, 0, false)) return false;
    value = ReadLeadingInt32(text, &saturated);
    return true;
}

bool ReadUnsignedTextInFull(const char* text, uint32_t& value, bool& saturated) {
    if (!IsIntegerText(text)) return false;
    value = ReadUnsigned32(text, &saturated);
    return true;
}

}  // namespace zent
