// Helpers of the tests that reach inner classes (programs linked with zentrova_internal):
// the code a library error carries, digests and raw bytes as texts.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "core/error.h"
#include "core/md5.h"
#include "core/values/values.h"

namespace host {

// The code of the zent::error that f throws; 0 when it throws none.
template <class F>
uint32_t ErrorCode(F&& f) {
    try {
        f();
    } catch (const zent::error& e) {
        return e.code;
    }
    return 0;
}

// MD5 of the bytes as 32 upper-case hex digits, by the library's own digest.
inline std::string Md5Hex(const std::string& bytes) {
    uint8_t d[16];
    zent::MD5Digest(bytes.data(), bytes.size(), d);
    char text[33];
    zent::BytesToHex(d, 16, text);
    return text;
}

// The four bytes of a float in memory order.
inline std::string FloatBytes(float f) {
    std::string s(4, '\0');
    std::memcpy(&s[0], &f, 4);
    return s;
}

}  // namespace host
