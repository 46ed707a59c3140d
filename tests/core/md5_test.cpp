// MD5 and the MD5 output stream, checked against md5sum and the RFC 1321 test suite.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/md5.h"
#include "host/host.h"

namespace {

using xqvs::MD5BinBufferedOutputStream;

std::string Hex(const uint8_t* digest) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (int k = 0; k < 16; ++k) {
        // High half first, so the byte 0x0c gives 0c, in lower case as md5sum prints it.
        out.push_back(kHex[digest[k] >> 4]);
        out.push_back(kHex[digest[k] & 15]);
    }
    return out;
}

// Digests in a single call, without the stream. The size is passed along, so zero bytes inside the
// input count.
std::string HexOf(const std::string& bytes) {
    uint8_t d[16];
    zent::MD5Digest(bytes.data(), bytes.size(), d);
    return Hex(d);
}

// Finishes the stream as a side effect: later writes are dropped until reset, so checks on fill or
// started belong before this call.
std::string StreamHex(MD5BinBufferedOutputStream& s) { return Hex(s.finish()); }

// Each input goes through both the single call and the stream. The 80-character one is longer than
// a 64-byte block, so it also crosses a block boundary.
TEST(MD5, Rfc1321TestSuite) {
    const struct {
        const char* input;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HexOf(c.input), c.digest) << '"' << c.input << '"';
        MD5BinBufferedOutputStream s;
        s.writeString(c.input);
        EXPECT_EQ(StreamHex(s), c.digest) << '"' << c.input << '"';
    }
}

// Random inputs around every block and padding boundary, and a multi-megabyte one, fed to
// the stream in irregular pieces, must match md5sum of the same bytes.
TEST(MD5, MatchesMd5sumOnRandomInputs) {
    // Padding adds one marker byte and an 8-byte length. 55 bytes are the most that still fit with
    // them in one block (55 + 1 + 8 = 64); 56 needs a second block. 119 and 120 repeat that edge
    // one block later.
    const size_t lengths[] = {0,   1,   2,   55,   56,   57,   63,   64,   65,   119,
                              120, 121, 127, 128,  129,  191,  192,  1000, 4096, (3u << 20) + 17};
    // The fixed seed repeats both the data and the way it is cut into pieces.
    std::mt19937 rng(20240611);
    const std::string dir = host::TempDir();
    for (size_t length : lengths) {
        std::string data(length, '\0');
        for (char& ch : data) ch = static_cast<char>(rng() & 0xff);
        const std::string path = dir + "/md5_input_" + std::to_string(length);
        {
            // The inner scope closes the file, which flushes it, before md5sum opens it.
            std::ofstream f(path, std::ios::binary);
            f.write(data.data(), static_cast<std::streamsize>(data.size()));
        }
        std::string out;
        // Needs md5sum on the machine that runs the test. Without its output there is nothing to
        // compare, hence ASSERT.
        ASSERT_EQ(host::Run("md5sum '" + path + "'", &out), 0);
        // md5sum prints the 32 hex digits first and the file name after them.
        const std::string expected = out.substr(0, 32);

        EXPECT_EQ(HexOf(data), expected) << "one call, length " << length;

        MD5BinBufferedOutputStream s;
        size_t pos = 0;
        while (pos < data.size()) {
            // One draw decides both the kind of write and its size: a fifth of the draws write a
            // single byte.
            const uint32_t pick = rng();
            if (pick % 5 == 0) {
                EXPECT_EQ(s.writeByte(static_cast<uint8_t>(data[pos])), 1u);
                ++pos;
                continue;
            }
            // Usually up to 149 bytes, and up to 4,999 when pick divides by 7, cut to what
            // remains. pick = 77007 gives 77007 >> 8 = 300 bytes; 77008 gives 300 % 150 = 0, an
            // empty write that leaves pos alone, and the loop draws again.
            size_t n = std::min<size_t>(data.size() - pos, (pick >> 8) % (pick % 7 == 0 ? 5000 : 150));
            EXPECT_EQ(s.writeBytes(data.data() + pos, n), n);
            pos += n;
            // A full block is digested at once, so the buffer is never left full after a write.
            EXPECT_LT(s.fill(), s.capacity());
        }
        EXPECT_EQ(StreamHex(s), expected) << "stream, length " << length;
    }
}

// The digest depends only on the bytes, not on how they were split into calls.
TEST(MD5Stream, AbcThreeWays) {
    const char* kAbc = "900150983cd24fb0d6963f7d28e17f72";
    MD5BinBufferedOutputStream a, b, c;
    EXPECT_EQ(a.writeBytes("abc", 3), 3u);
    b.writeByte('a');
    b.writeByte('b');
    b.writeByte('c');
    EXPECT_EQ(c.writeString("abc"), 3u);
    EXPECT_EQ(StreamHex(a), kAbc);
    EXPECT_EQ(StreamHex(b), kAbc);
    EXPECT_EQ(StreamHex(c), kAbc);
}

TEST(MD5Stream, NothingWrittenGivesDigestOfEmptyInput) {
    MD5BinBufferedOutputStream s;
    EXPECT_FALSE(s.started());
    // A null string, a zero length and a null pointer with a nonzero length all return 0 and add
    // nothing to the digest.
    EXPECT_EQ(s.writeString(nullptr), 0u);
    EXPECT_EQ(s.writeBytes("x", 0), 0u);
    EXPECT_EQ(s.writeBytes(nullptr, 5), 0u);
    EXPECT_EQ(s.getDigestSize(), 16u);
    EXPECT_EQ(StreamHex(s), "d41d8cd98f00b204e9800998ecf8427e");
}

// Each typed write feeds its value low-order byte first.
TEST(MD5Stream, TypedWriteByteLayout) {
    using Write = std::function<uint64_t(MD5BinBufferedOutputStream&)>;
    // The expected bytes carry explicit lengths because many contain zeros, which would otherwise
    // end the literal early. As an example of the order, 0x01020304 is fed as 04 03 02 01.
    const struct {
        const char* name;
        Write write;
        std::string bytes;
    } cases[] = {
        {"writeDouble(1.0)", [](MD5BinBufferedOutputStream& s) { return s.writeDouble(1.0); },
         std::string("\x00\x00\x00\x00\x00\x00\xf0\x3f", 8)},
        {"writeDouble(-0.1)", [](MD5BinBufferedOutputStream& s) { return s.writeDouble(-0.1); },
         std::string("\x9a\x99\x99\x99\x99\x99\xb9\xbf", 8)},
        {"writeFloat(1.0f)", [](MD5BinBufferedOutputStream& s) { return s.writeFloat(1.0f); },
         std::string("\x00\x00\x80\x3f", 4)},
        {"writeInt32(1)", [](MD5BinBufferedOutputStream& s) { return s.writeInt32(1); },
         std::string("\x01\x00\x00\x00", 4)},
        {"writeInt32(-2)", [](MD5BinBufferedOutputStream& s) { return s.writeInt32(-2); },
         std::string("\xfe\xff\xff\xff", 4)},
        {"writeUInt32", [](MD5BinBufferedOutputStream& s) { return s.writeUInt32(0x01020304u); },
         std::string("\x04\x03\x02\x01", 4)},
        {"writeInt16(-2)", [](MD5BinBufferedOutputStream& s) { return s.writeInt16(-2); },
         std::string("\xfe\xff", 2)},
        {"writeUInt16", [](MD5BinBufferedOutputStream& s) { return s.writeUInt16(0x0102); },
         std::string("\x02\x01", 2)},
        {"writeBool(true)", [](MD5BinBufferedOutputStream& s) { return s.writeBool(true); }, std::string("\x01", 1)},
        {"writeBool(false)", [](MD5BinBufferedOutputStream& s) { return s.writeBool(false); },
         std::string("\x00", 1)},
        {"writeByte", [](MD5BinBufferedOutputStream& s) { return s.writeByte(0xab); }, std::string("\xab", 1)},
    };
    for (const auto& c : cases) {
        // A 63-byte lead makes every multi-byte value straddle a buffer flush.
        for (size_t lead : {0u, 63u}) {
            // After 63 bytes one place is left in the block: the first byte of the value fills it
            // and the rest opens the next block. The empty lead covers a value that starts a
            // block.
            const std::string prefix(lead, 'p');
            MD5BinBufferedOutputStream s;
            s.writeBytes(prefix.data(), prefix.size());
            EXPECT_EQ(c.write(s), c.bytes.size()) << c.name;
            // The reference is the single-call digest of the same bytes laid out by hand, so a
            // wrong order or width changes the result.
            EXPECT_EQ(StreamHex(s), HexOf(prefix + c.bytes)) << c.name << " after " << lead << " bytes";
        }
    }
}

TEST(MD5Stream, BufferFillAtTheBlockBoundary) {
    const std::string bytes(200, 'q');
    const struct {
        size_t count;
        // The fill is the count modulo 64: 200 bytes are three whole blocks and 8 left over, and
        // exactly 64 leave 0, not 64.
        uint64_t fill;
    } cases[] = {{63, 63}, {64, 0}, {65, 1}, {128, 0}, {200, 8}};
    for (const auto& c : cases) {
        MD5BinBufferedOutputStream s;
        EXPECT_EQ(s.writeBytes(bytes.data(), c.count), c.count);
        // Read before StreamHex, since finishing changes the state of the stream.
        EXPECT_EQ(s.fill(), c.fill) << c.count << " bytes";
        EXPECT_EQ(StreamHex(s), HexOf(bytes.substr(0, c.count))) << c.count << " bytes";
    }
    MD5BinBufferedOutputStream s;
    // Single bytes must empty the buffer at the boundary just as one bulk write does.
    for (int k = 0; k < 64; ++k) s.writeByte('q');
    EXPECT_EQ(s.fill(), 0u);
}

// Once finished the digest is final: every later write is dropped without touching the
// buffer, however much is written.
TEST(MD5Stream, WritesAfterFinishAreDropped) {
    MD5BinBufferedOutputStream s;
    s.writeString("abc");
    const uint8_t* first = s.finish();
    // Kept as text because first points at memory that a faulty later write could alter; comparing
    // only the pointer would miss that.
    const std::string digest = Hex(first);
    const std::string big(1000, 'z');
    // Each round offers 1 + 8 + 2 = 11 bytes, 3,300 in all. If dropped writes still moved the fill
    // position, they would run far past a 64-byte block.
    for (int k = 0; k < 300; ++k) {
        EXPECT_EQ(s.writeByte('x'), 0u);
        EXPECT_EQ(s.writeDouble(2.5), 0u);
        EXPECT_EQ(s.writeInt16(7), 0u);
    }
    EXPECT_EQ(s.writeBytes("ab", 2), 0u);
    EXPECT_EQ(s.writeBytes(big.data(), big.size()), 0u);
    EXPECT_EQ(s.writeString("more"), 0u);
    EXPECT_EQ(s.flushBuffer(10), 0u);
    EXPECT_EQ(s.fill(), 0u);
    // Finishing again returns the same pointer and does not pad or digest a second time; the next
    // check confirms the bytes.
    EXPECT_EQ(s.finish(), first);
    EXPECT_EQ(Hex(s.finish()), digest);
}

TEST(MD5Stream, ResetStartsANewDigest) {
    MD5BinBufferedOutputStream s;
    s.writeString("something else");
    s.finish();
    // Makes a finished stream writable again. The digest of abc below shows that nothing of the
    // earlier input remains.
    s.reset();
    EXPECT_FALSE(s.started());
    EXPECT_FALSE(s.finished());
    s.writeString("abc");
    EXPECT_EQ(StreamHex(s), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5Stream, CopiesContinueIndependently) {
    const std::string head(100, 'h'), tail = "tail";
    MD5BinBufferedOutputStream source;
    source.writeBytes(head.data(), head.size());  // leaves 36 bytes buffered

    // Copied in mid-block, so both the running state and the 36 buffered bytes must come along.
    MD5BinBufferedOutputStream copy(source);
    EXPECT_TRUE(copy.started());
    EXPECT_EQ(copy.fill(), source.fill());
    EXPECT_EQ(StreamHex(copy), HexOf(head));
    // Finishing the copy must leave the source open; the tail written next depends on it.
    EXPECT_FALSE(source.finished());
    source.writeString(tail.c_str());
    // This also finishes source, which the assignment below relies on.
    EXPECT_EQ(StreamHex(source), HexOf(head + tail));

    MD5BinBufferedOutputStream assigned;
    assigned.writeString("overwritten");
    assigned = source;  // a finished source gives a finished copy with the same digest
    EXPECT_TRUE(assigned.finished());
    EXPECT_EQ(StreamHex(assigned), HexOf(head + tail));

    MD5BinBufferedOutputStream fresh;
    MD5BinBufferedOutputStream freshCopy(fresh);
    EXPECT_FALSE(freshCopy.started());
    // Assigning a stream that was never written must clear the finished mark, the fill and the old
    // digest, so that the target behaves like a new one.
    assigned = fresh;
    EXPECT_FALSE(assigned.started());
    EXPECT_EQ(assigned.fill(), 0u);
    EXPECT_EQ(StreamHex(assigned), "d41d8cd98f00b204e9800998ecf8427e");
}

// Feeders write through the interface without knowing the stream behind it.
TEST(MD5Stream, UsableThroughTheInterface) {
    MD5BinBufferedOutputStream s;
    // From here on the calls go through the base class, so they must reach the same buffer and
    // digest as direct calls.
    xqvs::IQVSBinBufferedOutputStream& out = s;
    out.writeString("scaleX");
    out.writeFloat(2.0f);
    EXPECT_EQ(out.getDigestSize(), 16u);
    // The string adds its 6 characters without a terminator or length, and 2.0f adds 00 00 00 40,
    // making the 10 bytes given here.
    EXPECT_EQ(Hex(out.finish()), HexOf(std::string("scaleX\x00\x00\x00\x40", 10)));
}

}  // namespace
