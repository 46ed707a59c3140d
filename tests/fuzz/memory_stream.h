// The input stream of the fuzz targets: bytes in memory, cut into pieces of a chosen size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/streams.h"

namespace fuzzkit {

// An input stream over bytes in memory, handing out at most `chunk` bytes per read.
class MemoryStream : public xqvs::IQVSInputStream {
public:
    MemoryStream(const uint8_t* data, size_t size, size_t chunk) : data_(data), size_(size), chunk_(chunk) {}
    uint64_t getPosition() override { return pos_; }
    uint64_t getValueA() override { return 0; }
    uint64_t getValueB() override { return 0; }
    bool getFlag() override { return false; }
    uint64_t read(void* buffer, uint64_t size) override {
        size_t n = size_ - pos_;
        if (n > size) n = static_cast<size_t>(size);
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
    size_t size_;
    size_t chunk_;
    size_t pos_ = 0;
};

}  // namespace fuzzkit
