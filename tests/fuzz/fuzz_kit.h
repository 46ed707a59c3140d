// What the reading fuzz targets share: an input stream over bytes in memory, cut into pieces
// of a chosen size, and a host handler table of any shape that counts its calls, touches
// every text it is handed, and answers as told.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>

#include "core/ops/handler_ops.h"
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

struct Host {
    uint64_t calls = 0;
    bool stopOnReport = false;  // word 1 answers with a record
    bool failSome = false;      // every third other call answers with a record
    ZentrovaError record{};
};

// Word W of a shape whose traits are Op<w>. Word 1 of every shape receives reports.
template <template <int> class Op, int W, class P = typename Op<W>::Proc>
struct Counting;
template <template <int> class Op, int W, class... A>
struct Counting<Op, W, ZentrovaError* (*)(void*, A...)> {
    static ZentrovaError* proc(void* context, A... a) {
        auto* host = static_cast<Host*>(context);
        ++host->calls;
        size_t n = 0;
        auto touch = [&n](auto v) {
            using T = decltype(v);
            if constexpr (std::is_same_v<T, const char*>) {
                if (v) n += std::strlen(v);
            } else if constexpr (std::is_same_v<T, const ZTRealRecord*>) {
                if (v && v->text && v->tag1 == zent::kZTRealTag1 && v->tag2 == zent::kZTRealTag2)
                    n += std::strlen(v->text);
            } else if constexpr (std::is_same_v<T, ZentrovaError*>) {
                if (v)
                    for (const char* t : {v->message, v->elementName, v->attributeName, v->attributeValue})
                        if (t) n += std::strlen(t);
            }
        };
        (touch(a), ...);
        (void)touch;  // words without arguments
        (void)n;
        if (W == 1) return host->stopOnReport ? &host->record : nullptr;
        return host->failSome && host->calls % 3 == 0 ? &host->record : nullptr;
    }
};

}  // namespace fuzzkit
