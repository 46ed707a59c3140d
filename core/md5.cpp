// MD5 as RFC 1321 defines it, and the MD5 output stream.
#include "core/md5.h"

#include <cstring>

namespace zent {
namespace {

// Assembles the bytes low-order first, so the result depends neither on the host's byte order nor
// on the alignment of p: 78 56 34 12 gives 0x12345678. Each byte is widened to 32 unsigned bits
// before its shift, because a byte of 0x80 or more shifted by 24 as a plain int would run into the
// sign bit.
inline uint32_t Load32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Inverse of Load32; MD5Final uses it for the bit count and the digest words, both of which MD5
// lays out low-order byte first.
inline void Store32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

// n must lie in 1..31, since a shift by 32 is undefined for a 32-bit value. The step amounts in
// MD5Transform run from 4 to 23.
inline uint32_t Rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Bitwise choice without a branch: where a bit of x is 1 the result takes y, elsewhere z. G does
// the same with z as the selector between x and y.
inline uint32_t F(uint32_t x, uint32_t y, uint32_t z) { return z ^ (x & (y ^ z)); }
inline uint32_t G(uint32_t x, uint32_t y, uint32_t z) { return y ^ (z & (x ^ y)); }
inline uint32_t H(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }
inline uint32_t I(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }

// One 1 bit followed by zeros. 64 bytes cover the longest padding MD5Final asks for, which occurs
// when 56 bytes are pending.
const uint8_t kPadding[64] = {0x80};

}  // namespace

void MD5Init(MD5Context* ctx) {
    ctx->count[0] = ctx->count[1] = 0;
    ctx->state[0] = 0x67452301u;
    ctx->state[1] = 0xefcdab89u;
    ctx->state[2] = 0x98badcfeu;
    ctx->state[3] = 0x10325476u;
    std::memset(ctx->block, 0, sizeof ctx->block);
    std::memset(ctx->digest, 0, sizeof ctx->digest);
}

// Works on copies of the four state words and adds them back at the end, so the block's effect is
// chained onto everything hashed before it. All sums wrap modulo 2^32, which the algorithm relies
// on.
void MD5Transform(uint32_t state[4], const uint8_t block[64]) {
    uint32_t x[16];
    for (int k = 0; k < 16; ++k) x[k] = Load32(block + 4 * k);
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];

// One step changes only its first variable. The calls rotate the roles a, d, c, b, so four steps
// update each word once and every step uses the results of those before it; the sequence cannot be
// reordered.
#define ZENTROVA_MD5_STEP(f, a, b, c, d, xk, s, t) a = b + Rotl(a + f(b, c, d) + (xk) + (t), s)
    // Round 1
    ZENTROVA_MD5_STEP(F, a, b, c, d, x[0], 7, 0xd76aa478u);
    ZENTROVA_MD5_STEP(F, d, a, b, c, x[1], 12, 0xe8c7b756u);
    ZENTROVA_MD5_STEP(F, c, d, a, b, x[2], 17, 0x242070dbu);
    ZENTROVA_MD5_STEP(F, b, c, d, a, x[3], 22, 0xc1bdceeeu);
    ZENTROVA_MD5_STEP(F, a, b, c, d, x[4], 7, 0xf57c0fafu);
    ZENTROVA_MD5_STEP(F, d, a, b, c, x[5], 12, 0x4787c62au);
    ZENTROVA_MD5_STEP(F, c, d, a, b, x[6], 17, 0xa8304613u);
    ZENTROVA_MD5_STEP(F, b, c, d, a, x[7], 22, 0xfd469501u);
    ZENTROVA_MD5_STEP(F, a, b, c, d, x[8], 7, 0x698098d8u);
    ZENTROVA_MD5_STEP(F, d, a, b, c, x[9], 12, 0x8b44f7afu);
    ZENTROVA_MD5_STEP(F, c, d, a, b, x[10], 17, 0xffff5bb1u);
    ZENTROVA_MD5_STEP(F, b, c, d, a, x[11], 22, 0x895cd7beu);
    ZENTROVA_MD5_STEP(F, a, b, c, d, x[12], 7, 0x6b901122u);
    ZENTROVA_MD5_STEP(F, d, a, b, c, x[13], 12, 0xfd987193u);
    ZENTROVA_MD5_STEP(F, c, d, a, b, x[14], 17, 0xa679438eu);
    ZENTROVA_MD5_STEP(F, b, c, d, a, x[15], 22, 0x49b40821u);
    // Round 2
    ZENTROVA_MD5_STEP(G, a, b, c, d, x[1], 5, 0xf61e2562u);
    // In this round the input word index advances by 5 modulo 16, starting at 1: 1, 6, 11, 0, 5
    // and so on, which visits each word once.
    ZENTROVA_MD5_STEP(G, d, a, b, c, x[6], 9, 0xc040b340u);
    ZENTROVA_MD5_STEP(G, c, d, a, b, x[11], 14, 0x265e5a51u);
    ZENTROVA_MD5_STEP(G, b, c, d, a, x[0], 20, 0xe9b6c7aau);
    ZENTROVA_MD5_STEP(G, a, b, c, d, x[5], 5, 0xd62f105du);
    ZENTROVA_MD5_STEP(G, d, a, b, c, x[10], 9, 0x02441453u);
    ZENTROVA_MD5_STEP(G, c, d, a, b, x[15], 14, 0xd8a1e681u);
    ZENTROVA_MD5_STEP(G, b, c, d, a, x[4], 20, 0xe7d3fbc8u);
    ZENTROVA_MD5_STEP(G, a, b, c, d, x[9], 5, 0x21e1cde6u);
    ZENTROVA_MD5_STEP(G, d, a, b, c, x[14], 9, 0xc33707d6u);
    ZENTROVA_MD5_STEP(G, c, d, a, b, x[3], 14, 0xf4d50d87u);
    ZENTROVA_MD5_STEP(G, b, c, d, a, x[8], 20, 0x455a14edu);
    ZENTROVA_MD5_STEP(G, a, b, c, d, x[13], 5, 0xa9e3e905u);
    ZENTROVA_MD5_STEP(G, d, a, b, c, x[2], 9, 0xfcefa3f8u);
    ZENTROVA_MD5_STEP(G, c, d, a, b, x[7], 14, 0x676f02d9u);
    ZENTROVA_MD5_STEP(G, b, c, d, a, x[12], 20, 0x8d2a4c8au);
    // Round 3
    ZENTROVA_MD5_STEP(H, a, b, c, d, x[5], 4, 0xfffa3942u);
    // Here the index advances by 3 modulo 16 from 5: 5, 8, 11, 14, 1.
    ZENTROVA_MD5_STEP(H, d, a, b, c, x[8], 11, 0x8771f681u);
    ZENTROVA_MD5_STEP(H, c, d, a, b, x[11], 16, 0x6d9d6122u);
    ZENTROVA_MD5_STEP(H, b, c, d, a, x[14], 23, 0xfde5380cu);
    ZENTROVA_MD5_STEP(H, a, b, c, d, x[1], 4, 0xa4beea44u);
    ZENTROVA_MD5_STEP(H, d, a, b, c, x[4], 11, 0x4bdecfa9u);
    ZENTROVA_MD5_STEP(H, c, d, a, b, x[7], 16, 0xf6bb4b60u);
    ZENTROVA_MD5_STEP(H, b, c, d, a, x[10], 23, 0xbebfbc70u);
    ZENTROVA_MD5_STEP(H, a, b, c, d, x[13], 4, 0x289b7ec6u);
    ZENTROVA_MD5_STEP(H, d, a, b, c, x[0], 11, 0xeaa127fau);
    ZENTROVA_MD5_STEP(H, c, d, a, b, x[3], 16, 0xd4ef3085u);
    ZENTROVA_MD5_STEP(H, b, c, d, a, x[6], 23, 0x04881d05u);
    ZENTROVA_MD5_STEP(H, a, b, c, d, x[9], 4, 0xd9d4d039u);
    ZENTROVA_MD5_STEP(H, d, a, b, c, x[12], 11, 0xe6db99e5u);
    ZENTROVA_MD5_STEP(H, c, d, a, b, x[15], 16, 0x1fa27cf8u);
    ZENTROVA_MD5_STEP(H, b, c, d, a, x[2], 23, 0xc4ac5665u);
    // Round 4
    ZENTROVA_MD5_STEP(I, a, b, c, d, x[0], 6, 0xf4292244u);
    // Here the index advances by 7 modulo 16 from 0: 0, 7, 14, 5, 12.
    ZENTROVA_MD5_STEP(I, d, a, b, c, x[7], 10, 0x432aff97u);
    ZENTROVA_MD5_STEP(I, c, d, a, b, x[14], 15, 0xab9423a7u);
    ZENTROVA_MD5_STEP(I, b, c, d, a, x[5], 21, 0xfc93a039u);
    ZENTROVA_MD5_STEP(I, a, b, c, d, x[12], 6, 0x655b59c3u);
    ZENTROVA_MD5_STEP(I, d, a, b, c, x[3], 10, 0x8f0ccc92u);
    ZENTROVA_MD5_STEP(I, c, d, a, b, x[10], 15, 0xffeff47du);
    ZENTROVA_MD5_STEP(I, b, c, d, a, x[1], 21, 0x85845dd1u);
    ZENTROVA_MD5_STEP(I, a, b, c, d, x[8], 6, 0x6fa87e4fu);
    ZENTROVA_MD5_STEP(I, d, a, b, c, x[15], 10, 0xfe2ce6e0u);
    ZENTROVA_MD5_STEP(I, c, d, a, b, x[6], 15, 0xa3014314u);
    ZENTROVA_MD5_STEP(I, b, c, d, a, x[13], 21, 0x4e0811a1u);
    ZENTROVA_MD5_STEP(I, a, b, c, d, x[4], 6, 0xf7537e82u);
    ZENTROVA_MD5_STEP(I, d, a, b, c, x[11], 10, 0xbd3af235u);
    ZENTROVA_MD5_STEP(I, c, d, a, b, x[2], 15, 0x2ad7d2bbu);
    ZENTROVA_MD5_STEP(I, b, c, d, a, x[9], 21, 0xeb86d391u);
#undef ZENTROVA_MD5_STEP

    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

// Tops up a pending partial block first, then hashes whole blocks directly from the caller's
// memory and keeps the tail in ctx->block. With 10 bytes pending and 200 arriving, 54 complete the
// block, two blocks of 64 follow, and 18 remain.
void MD5Update(MD5Context* ctx, const void* data, size_t length) {
    if (length == 0) return;
    const uint8_t* in = static_cast<const uint8_t*>(data);
    // The number of pending bytes is not stored; it is derived from the bit count, so it must be
    // read before the count is raised.
    size_t index = (ctx->count[0] >> 3) & 0x3f;
    // The bit count is modulo 2^64, as the algorithm defines it.
    uint64_t bits = (static_cast<uint64_t>(ctx->count[1]) << 32) | ctx->count[0];
    bits += static_cast<uint64_t>(length) << 3;
    ctx->count[0] = static_cast<uint32_t>(bits);
    ctx->count[1] = static_cast<uint32_t>(bits >> 32);

    size_t part = 64 - index;
    size_t k = 0;
    if (length >= part) {
        if (index != 0) {
            std::memcpy(ctx->block + index, in, part);
            MD5Transform(ctx->state, ctx->block);
            k = part;
        }
        for (; k + 64 <= length; k += 64) MD5Transform(ctx->state, in + k);
        index = 0;
    }
    if (k < length) std::memcpy(ctx->block + index, in + k, length - k);
}

// Pads to 56 bytes modulo 64, leaving exactly 8 for the bit count. With 3 bytes pending the
// padding is 53 (3 + 53 + 8 = 64); with 60 pending it is 60, and the message spills into a second
// block (128).
void MD5Final(MD5Context* ctx) {
    uint8_t bits[8];
    // The count is saved before padding because MD5Update also counts the padding bytes, while the
    // digest must cover the length of the message alone.
    Store32(bits, ctx->count[0]);
    Store32(bits + 4, ctx->count[1]);
    size_t index = (ctx->count[0] >> 3) & 0x3f;
    size_t padLength = index < 56 ? 56 - index : 120 - index;
    MD5Update(ctx, kPadding, padLength);
    MD5Update(ctx, bits, 8);
    for (int k = 0; k < 4; ++k) Store32(ctx->digest + 4 * k, ctx->state[k]);
}

void MD5Digest(const void* data, size_t length, uint8_t out[16]) {
    MD5Context ctx;
    MD5Init(&ctx);
    MD5Update(&ctx, data, length);
    MD5Final(&ctx);
    std::memcpy(out, ctx.digest, 16);
}

}  // namespace zent

namespace xqvs {

// The buffer and the MD5 context are set up by restart(), when the first byte arrives: a
// stream that never receives one (an open element of a read without checksums) costs no
// more than its flags.
MD5BinBufferedOutputStream::MD5BinBufferedOutputStream(const MD5BinBufferedOutputStream& other)
    : MD5BinBufferedOutputStream() {
    copyFrom(other);
}

MD5BinBufferedOutputStream& MD5BinBufferedOutputStream::operator=(const MD5BinBufferedOutputStream& other) {
    if (this != &other) {
        // Needed even for a fresh source: copyFrom then returns without touching the target, which
        // would otherwise keep its old digest state.
        reset();
        copyFrom(other);
    }
    return *this;
}

// A fresh source gives a fresh copy; a started one is taken over whole.
void MD5BinBufferedOutputStream::copyFrom(const MD5BinBufferedOutputStream& other) {
    // An unstarted source has no initialised buffer or context to read.
    if (!other.started_) return;
    started_ = true;
    finished_ = other.finished_;
    capacity_ = other.capacity_;
    fill_ = other.fill_;
    // Bytes past fill_ are not copied; flushBuffer caps its count at fill_, so they never reach
    // the digest.
    std::memcpy(buffer_, other.buffer_, fill_);
    context_ = other.context_;
    std::memcpy(digestBytes_, other.digestBytes_, sizeof digestBytes_);
}

void MD5BinBufferedOutputStream::restart() {
    if (started_) return;
    started_ = true;
    zent::MD5Init(&context_);
    std::memset(buffer_, 0, sizeof buffer_);
}

// Clearing started_ makes the next use run restart(), which reloads the initial MD5 state that the
// zeroing here removes. Bytes behind a pointer obtained earlier from finish() become zero.
void MD5BinBufferedOutputStream::reset() {
    std::memset(&context_, 0, sizeof context_);
    std::memset(digestBytes_, 0, sizeof digestBytes_);
    started_ = false;
    finished_ = false;
    fill_ = 0;
}

// Buffered bytes beyond count are discarded, not kept: with 10 buffered, a count of 4 hashes 4 and
// drops 6.
uint64_t MD5BinBufferedOutputStream::flushBuffer(uint64_t count) {
    restart();
    if (finished_) return 0;
    if (count > fill_) count = fill_;  // never hash bytes that were not written
    zent::MD5Update(&context_, buffer_, static_cast<size_t>(count));
    fill_ = 0;
    return count;
}

// Low-order byte first, one byte at a time into the buffer, hashed when it is full.
inline void MD5BinBufferedOutputStream::putBytesLE(uint64_t value, int count) {
    for (int k = 0; k < count; ++k) {
        buffer_[fill_++] = static_cast<uint8_t>(value >> (8 * k));
        // Flushing as soon as the buffer fills keeps fill_ below capacity_ between calls, so the
        // next store has room. A 4-byte value written at fill 62 is split, two bytes on each side
        // of the flush.
        if (fill_ == capacity_) flushBuffer(fill_);
    }
}

uint64_t MD5BinBufferedOutputStream::writeDouble(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return writeUInt64Bytes(bits, 8);
}

uint64_t MD5BinBufferedOutputStream::writeFloat(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return writeUInt64Bytes(bits, 4);
}

uint64_t MD5BinBufferedOutputStream::writeInt32(int32_t value) {
    // Negative values go out in two's complement: -2 becomes FE FF FF FF.
    return writeUInt64Bytes(static_cast<uint32_t>(value), 4);
}
uint64_t MD5BinBufferedOutputStream::writeInt16(int16_t value) {
    return writeUInt64Bytes(static_cast<uint16_t>(value), 2);
}
uint64_t MD5BinBufferedOutputStream::writeUInt32(uint32_t value) { return writeUInt64Bytes(value, 4); }
uint64_t MD5BinBufferedOutputStream::writeUInt16(uint16_t value) { return writeUInt64Bytes(value, 2); }
uint64_t MD5BinBufferedOutputStream::writeBool(bool value) { return writeUInt64Bytes(value ? 1 : 0, 1); }
uint64_t MD5BinBufferedOutputStream::writeByte(uint8_t value) { return writeUInt64Bytes(value, 1); }

uint64_t MD5BinBufferedOutputStream::writeUInt64Bytes(uint64_t value, int count) {
    restart();
    if (finished_) return 0;  // the digest is final: later writes are dropped
    putBytesLE(value, count);
    return static_cast<uint64_t>(count);
}

uint64_t MD5BinBufferedOutputStream::writeBytes(const void* data, uint64_t count) {
    restart();
    if (!data || count == 0) return 0;
    if (finished_) return 0;
    const uint8_t* in = static_cast<const uint8_t*>(data);
    const uint64_t room = capacity_ - fill_;
    // Strictly less: a write that exactly fills the buffer takes the path below, so the buffer is
    // never left full.
    if (count < room) {
        std::memcpy(buffer_ + fill_, in, static_cast<size_t>(count));
        fill_ += count;
        return count;
    }
    // From here the order is buffer, whole pieces, tail, matching the order of the bytes in the
    // stream. With 10 buffered and 200 arriving, room is 54, rest 146 and whole 128, which leaves
    // 18 in the buffer.
    std::memcpy(buffer_ + fill_, in, static_cast<size_t>(room));
    fill_ = capacity_;
    flushBuffer(fill_);
    const uint64_t rest = count - room;
    const uint64_t whole = rest - rest % capacity_;
    zent::MD5Update(&context_, in + room, static_cast<size_t>(whole));
    fill_ = rest - whole;
    std::memcpy(buffer_, in + room + whole, static_cast<size_t>(fill_));
    return count;
}

uint64_t MD5BinBufferedOutputStream::writeString(const char* text) {
    if (!text) {
        restart();
        return 0;
    }
    return writeBytes(text, std::strlen(text));
}

const uint8_t* MD5BinBufferedOutputStream::finish() {
    restart();
    if (finished_) return digestBytes_;
    // Must precede finished_ = true, since flushBuffer does nothing on a finished stream. A stream
    // that received no bytes still yields a digest, that of empty input.
    if (fill_ != 0) flushBuffer(fill_);
    finished_ = true;
    zent::MD5Final(&context_);
    std::memcpy(digestBytes_, context_.digest, sizeof digestBytes_);
    return digestBytes_;
}

// Asking for the size also starts a fresh stream, though this adds no bytes to the digest.
uint64_t MD5BinBufferedOutputStream::getDigestSize() {
    restart();
    return kDigestSize;
}

}  // namespace xqvs
