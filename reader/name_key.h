// Names compared by a key kept in the lookup tables themselves: the name's length and its
// first and last eight bytes. A table entry then decides a name of up to sixteen bytes
// without reading the name it stands for, which on a large vocabulary is mostly a cache miss;
// a longer name compares its middle bytes too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zent {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "name keys are built as little-endian words");

// Whether n bytes at a and b are the same: words at a time, for the short names and
// namespaces the reader compares (a call to memcmp costs more than the comparison). Runs of
// sixteen and more compare sixteen bytes per step, the last step ending at the last byte.
__attribute__((always_inline)) inline bool SameBytes(const char* a, const char* b, std::size_t n) {
    const auto word = [](const char* p) {
        uint64_t w = 0;
        std::memcpy(&w, p, 8);
        return w;
    };
    if (n >= 16) {
        const auto differ16 = [&](std::size_t at) {
            return ((word(a + at) ^ word(b + at)) | (word(a + at + 8) ^ word(b + at + 8))) != 0;
        };
        for (std::size_t at = 0; at + 16 < n; at += 16)
            if (differ16(at)) return false;
        return !differ16(n - 16);
    }
    if (n >= 8) return word(a) == word(b) && word(a + n - 8) == word(b + n - 8);
    if (n >= 4) {  // the first four and the last four, which may overlap
        uint32_t p = 0, q = 0, r = 0, t = 0;
        std::memcpy(&p, a, 4);
        std::memcpy(&q, b, 4);
        std::memcpy(&r, a + n - 4, 4);
        std::memcpy(&t, b + n - 4, 4);
        return p == q && r == t;
    }
    for (std::size_t k = 0; k < n; ++k)
        if (a[k] != b[k]) return false;
    return true;
}

struct NameKey {
    uint64_t head = 0;    // bytes 0..7, zero above the length
    uint64_t tail = 0;    // the last eight bytes (the head again below eight)
    uint32_t length = 0;

    // One multiply: the high half of the product, whose low bits pick a bucket, depends on
    // every byte of the key once the upper half is folded down.
    constexpr uint32_t hash() const {
        uint64_t x = head ^ (tail << 29 | tail >> 35) ^ length;
        x ^= x >> 32;
        return static_cast<uint32_t>((x * 0x9E3779B97F4A7C15ull) >> 32);
    }
    constexpr bool sameKey(const NameKey& other) const {
        return length == other.length && head == other.head && tail == other.tail;
    }
};

// The key of n bytes at s, at compile time (a byte at a time, in the order a word load gives).
constexpr NameKey NameKeyOf(const char* s, std::size_t n) {
    NameKey key;
    key.length = static_cast<uint32_t>(n);
    const std::size_t w = n < 8 ? n : 8;
    for (std::size_t k = 0; k < w; ++k) {
        key.head |= static_cast<uint64_t>(static_cast<unsigned char>(s[k])) << (8 * k);
        key.tail |= static_cast<uint64_t>(static_cast<unsigned char>(s[n - w + k])) << (8 * k);
    }
    return key;
}

// The same key at run time, with word loads that stay inside the n bytes.
inline NameKey LoadNameKey(const char* s, std::size_t n) {
    NameKey key;
    key.length = static_cast<uint32_t>(n);
    if (n >= 8) {
        std::memcpy(&key.head, s, 8);
        std::memcpy(&key.tail, s + n - 8, 8);
        return key;
    }
    if (n >= 4) {  // the first four and the last four, which may overlap on equal bytes
        uint32_t lo = 0, hi = 0;
        std::memcpy(&lo, s, 4);
        std::memcpy(&hi, s + n - 4, 4);
        key.head = lo | static_cast<uint64_t>(hi) << (8 * (n - 4));
    } else if (n > 0) {
        const auto byte = [&](std::size_t k) { return static_cast<uint64_t>(static_cast<unsigned char>(s[k])) << (8 * k); };
        key.head = byte(0) | byte(n / 2) | byte(n - 1);
    }
    key.tail = key.head;
    return key;
}

// Whether the name with key a at aText and the one with key b at bText are the same name.
inline bool SameName(const NameKey& a, const char* aText, const NameKey& b, const char* bText) {
    if (!a.sameKey(b)) return false;
    return a.length <= 16 || SameBytes(aText + 8, bText + 8, a.length - 16);
}

}  // namespace zent
