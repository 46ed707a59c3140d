// Helpers of the tests that reach inner classes (programs linked with zentrova_internal):
// the code a library error carries, digests and raw bytes as texts, an input stream over
// bytes in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/error.h"
#include "core/md5.h"
#include "core/streams.h"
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

// The library's input-stream interface over bytes in memory (not copied), handing out at
// most `chunk` bytes per read.
class BytesInputStream : public xqvs::IQVSInputStream {
public:
    BytesInputStream(const void* data, std::size_t size, std::size_t chunk = SIZE_MAX)
        : data_(static_cast<const uint8_t*>(data)), size_(size), chunk_(chunk) {}
    explicit BytesInputStream(const std::string& text) : BytesInputStream(text.data(), text.size()) {}
    uint64_t getPosition() override { return pos_; }
    uint64_t getValueA() override { return 0; }
    uint64_t getValueB() override { return 0; }
    bool getFlag() override { return false; }
    uint64_t read(void* buffer, uint64_t size) override {
        std::size_t n = size_ - pos_;
        if (n > size) n = static_cast<std::size_t>(size);
        if (n > chunk_) n = chunk_;
        if (n) std::memcpy(buffer, data_ + pos_, n);
        pos_ += n;
        return n;
    }
    uint32_t setWord(uint32_t) override { return 0; }
    uint64_t exchangeValue(uint64_t) override { return 0; }
    uint32_t notify() override { return 0; }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t chunk_;
    std::size_t pos_ = 0;
};

}  // namespace host
