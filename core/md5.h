// MD5 (RFC 1321) and the typed binary stream whose only sink is an MD5 computation.
//
// Checksums are MD5 digests of canonical byte sequences that the library builds by writing
// typed values one after the other into an xqvs::IQVSBinBufferedOutputStream. The MD5 stream
// below is that writer for one digest; other implementations of the interface (the digest
// stream over open elements) fan the same writes out to several MD5 streams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zent {

// The MD5 context: bit count (low word first), state words, the partial input block and
// the digest written by MD5Final.
struct MD5Context {
    uint32_t count[2];
    uint32_t state[4];
    uint8_t block[64];
    uint8_t digest[16];
};

void MD5Init(MD5Context* ctx);
// Hashes `length` more bytes (any length).
void MD5Update(MD5Context* ctx, const void* data, size_t length);
// Pads, hashes the bit count and writes the 16 digest bytes into ctx->digest.
void MD5Final(MD5Context* ctx);
// One 64-byte block into the state words.
void MD5Transform(uint32_t state[4], const uint8_t block[64]);

// The digest of a byte range in one call.
void MD5Digest(const void* data, size_t length, uint8_t out[16]);

}  // namespace zent

namespace xqvs {

// Typed binary writes: every value is written low-order byte first; reals as IEEE-754.
// Results are byte counts. The slot order is fixed (it is that of every implementation).
class IQVSBinBufferedOutputStream {
public:
    virtual ~IQVSBinBufferedOutputStream() {}
    virtual uint64_t flushBuffer(uint64_t count) = 0;
    virtual uint64_t writeDouble(double value) = 0;
    virtual uint64_t writeFloat(float value) = 0;
    virtual uint64_t writeInt32(int32_t value) = 0;
    virtual uint64_t writeInt16(int16_t value) = 0;
    virtual uint64_t writeUInt32(uint32_t value) = 0;
    virtual uint64_t writeUInt16(uint16_t value) = 0;
    virtual uint64_t writeBool(bool value) = 0;
    virtual uint64_t writeByte(uint8_t value) = 0;
    virtual uint64_t writeBytes(const void* data, uint64_t count) = 0;
    // The text's bytes without its terminator; a null text is the empty text.
    virtual uint64_t writeString(const char* text) = 0;
    // The digest, or null for a stream that has none.
    virtual const uint8_t* finish() = 0;
    // Digest size in bytes; 0 for a stream without a digest.
    virtual uint64_t getDigestSize() = 0;
};

// A binary stream hashed with MD5. Bytes are gathered in a 64-byte buffer and hashed a
// buffer at a time; long writeBytes calls hash their whole 64-byte pieces straight from the
// caller's memory. Nothing allocates.
//
// Lifecycle: fresh -> started on first use -> finished by finish(). After finish() every
// write is dropped (returns 0) and the digest stays as it is; reset() returns to fresh.
// Copies of a started stream continue (or finish) the same digest independently.
class MD5BinBufferedOutputStream final : public IQVSBinBufferedOutputStream {
public:
    static constexpr uint64_t kCapacity = 64;
    static constexpr uint64_t kDigestSize = 16;

    // Inline: every element the reader or a writer opens builds one, most never used.
    MD5BinBufferedOutputStream() { std::memset(digestBytes_, 0, sizeof digestBytes_); }
    MD5BinBufferedOutputStream(const MD5BinBufferedOutputStream& other);
    MD5BinBufferedOutputStream& operator=(const MD5BinBufferedOutputStream& other);
    ~MD5BinBufferedOutputStream() override {}

    // Hashes the first `count` buffered bytes (at most the fill) and empties the buffer.
    uint64_t flushBuffer(uint64_t count) override;
    uint64_t writeDouble(double value) override;
    uint64_t writeFloat(float value) override;
    uint64_t writeInt32(int32_t value) override;
    uint64_t writeInt16(int16_t value) override;
    uint64_t writeUInt32(uint32_t value) override;
    uint64_t writeUInt16(uint16_t value) override;
    uint64_t writeBool(bool value) override;
    uint64_t writeByte(uint8_t value) override;
    uint64_t writeBytes(const void* data, uint64_t count) override;
    uint64_t writeString(const char* text) override;
    // Hashes what is buffered and computes the digest; later calls return the same bytes.
    // The pointer stays valid as long as the stream.
    const uint8_t* finish() override;
    uint64_t getDigestSize() override;

    // Back to a fresh stream: the next use starts a new digest.
    virtual void reset();
    // Starts the MD5 computation when the stream has not started; otherwise nothing.
    virtual void restart();

    bool started() const { return started_; }
    bool finished() const { return finished_; }
    uint64_t capacity() const { return capacity_; }
    uint64_t fill() const { return fill_; }

private:
    // Typed writes: `count` bytes of `value`, low-order first; 0 once finished.
    uint64_t writeUInt64Bytes(uint64_t value, int count);
    void putBytesLE(uint64_t value, int count);
    void copyFrom(const MD5BinBufferedOutputStream& other);

    uint64_t capacity_ = kCapacity;
    bool started_ = false;
    bool finished_ = false;
    uint64_t fill_ = 0;
    uint8_t buffer_[kCapacity];
    zent::MD5Context context_;
    uint8_t digestBytes_[kDigestSize];
};

}  // namespace xqvs
