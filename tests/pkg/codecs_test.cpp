// The zip library's CRC-32 and raw inflater against zlib's, on the inputs where a faster
// codec could differ: no bytes, one byte, starts off any alignment, many pieces, a running
// CRC past 4 GiB; deflate streams of every block kind fed and drained in pieces of one byte
// up, input handed over in a buffer that is reused, streams cut short, bytes no deflate
// stream holds.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "pkg/codecs.h"

namespace {

using pkg::zip::Crc32;
using pkg::zip::RawInflater;
using Step = RawInflater::Step;

uint32_t ZlibCrc(uint32_t crc, const void* bytes, std::size_t n) {
    return static_cast<uint32_t>(crc32_z(crc, static_cast<const Bytef*>(bytes), n));
}

std::string RandomBytes(std::size_t n, uint32_t seed) {
    std::mt19937 random(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(random());
    return s;
}

TEST(Crc32, EqualsZlibsOnEdgeInputs) {
    EXPECT_EQ(Crc32(0, nullptr, 0), ZlibCrc(0, nullptr, 0));
    EXPECT_EQ(Crc32(0x12345678u, nullptr, 0), 0x12345678u);  // no bytes leave a running CRC as it is
    for (int b = 0; b < 256; ++b) {
        const unsigned char byte = static_cast<unsigned char>(b);
        ASSERT_EQ(Crc32(0, &byte, 1), ZlibCrc(0, &byte, 1)) << b;
        ASSERT_EQ(Crc32(0xFFFFFFFFu, &byte, 1), ZlibCrc(0xFFFFFFFFu, &byte, 1)) << b;
    }
    EXPECT_EQ(Crc32(0, "123456789", 9), 0xCBF43926u);  // the check value of the CRC-32 of zip

    // Every start within a cache line and every length to a few folding blocks past it, then
    // lengths around the sizes a folding loop switches at.
    const std::string bytes = RandomBytes(70000, 1);
    for (std::size_t start = 0; start < 64; ++start)
        for (std::size_t n = 0; n <= 300; ++n)
            ASSERT_EQ(Crc32(7, bytes.data() + start, n), ZlibCrc(7, bytes.data() + start, n)) << start << " " << n;
    for (std::size_t n : {511, 512, 513, 1023, 1024, 1025, 4095, 4096, 4097, 16192, 65535, 65536, 65537, 69000})
        for (std::size_t start : {0, 1, 3, 8, 15})
            ASSERT_EQ(Crc32(0, bytes.data() + start, n), ZlibCrc(0, bytes.data() + start, n)) << start << " " << n;
}

TEST(Crc32, RunsOnAcrossPieces) {
    // One text in pieces of every size from one byte up, each continuing the last.
    const std::string bytes = RandomBytes(1 << 20, 2);
    const uint32_t whole = ZlibCrc(0, bytes.data(), bytes.size());
    uint32_t crc = 0;
    for (std::size_t at = 0, piece = 1; at < bytes.size(); at += piece, piece = piece % 997 + 1)
        crc = Crc32(crc, bytes.data() + at, std::min(piece, bytes.size() - at));
    EXPECT_EQ(crc, whole);

    // Past 4 GiB, where a count kept in 32 bits would wrap: 4 GiB + 12345 bytes in pieces of
    // 1 MiB and odd sizes.
    const uint64_t total = (1ull << 32) + 12345;
    uint32_t ours = 0, zlib = 0;
    for (uint64_t done = 0, k = 0; done < total; ++k) {
        const std::size_t n = static_cast<std::size_t>(std::min<uint64_t>(bytes.size() - (k % 7), total - done));
        const char* p = bytes.data() + (k % 7);
        ours = Crc32(ours, p, n);
        zlib = ZlibCrc(zlib, p, n);
        done += n;
    }
    EXPECT_EQ(ours, zlib);
}

// ---- Raw inflate ------------------------------------------------------------------------

// Raw deflate by zlib; with flushEvery, a sync flush (an empty stored block) after each such
// run of input.
std::string Deflate(const std::string& in, int level, int strategy, std::size_t flushEvery = 0) {
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 9, strategy), Z_OK);
    std::string out;
    std::vector<Bytef> buffer(1 << 16);
    std::size_t at = 0;
    int flush = Z_NO_FLUSH;
    do {
        const std::size_t n = flushEvery ? std::min(flushEvery, in.size() - at) : in.size() - at;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data() + at));
        z.avail_in = static_cast<uInt>(n);
        at += n;
        flush = at == in.size() ? Z_FINISH : Z_SYNC_FLUSH;
        do {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            deflate(&z, flush);
            out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - z.avail_out);
        } while (z.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&z);
    return out;
}

struct Inflated {
    std::string bytes;
    Step last = Step::kGoing;  // kStarved: with all the input given
};

// Inflates packed as the zip stream does: input in pieces of inPiece copied into one buffer
// that the next piece overwrites, output in pieces of at most outPiece.
Inflated Inflate(const std::string& packed, std::size_t inPiece, std::size_t outPiece) {
    RawInflater inflater;
    Inflated r;
    std::vector<char> input(inPiece), output(outPiece);
    std::size_t at = 0;
    for (;;) {
        if (inflater.inputLeft() == 0 && at < packed.size()) {
            const std::size_t n = std::min(inPiece, packed.size() - at);
            std::memcpy(input.data(), packed.data() + at, n);
            std::memset(input.data() + n, 0x5A, inPiece - n);
            inflater.give(input.data(), static_cast<uint32_t>(n));
            at += n;
        }
        uint32_t produced = 0;
        r.last = inflater.inflate(output.data(), static_cast<uint32_t>(outPiece), produced);
        r.bytes.append(output.data(), produced);
        if (r.last == Step::kStarved && inflater.inputLeft() > 0) ADD_FAILURE() << "starved with input left";
        if (r.last == Step::kEnded || r.last == Step::kCorrupt || (r.last == Step::kStarved && at == packed.size()))
            return r;
    }
}

TEST(RawInflater, InflatesEveryBlockKindInPiecesOfAnySize) {
    // Text with matches near the far end of the window: a random block said again 32000
    // bytes on.
    const std::string random = RandomBytes(700, 3);
    std::string far = RandomBytes(32000, 4);
    far += random + far.substr(0, 300) + random;
    const std::string text = std::string(20000, 'a') + "<Edge edges=\"!0 0|10 10\"/>\n" + far;
    struct Case {
        const char* what;
        std::string data;
        int level, strategy;
        std::size_t flushEvery;
    } cases[] = {
        {"no bytes", "", 6, Z_DEFAULT_STRATEGY, 0},
        {"one byte", "x", 6, Z_DEFAULT_STRATEGY, 0},
        {"one byte, stored", "x", 0, Z_DEFAULT_STRATEGY, 0},
        {"stored blocks", text, 0, Z_DEFAULT_STRATEGY, 0},
        {"fixed codes", text, 6, Z_FIXED, 0},
        {"codes of its own", text, 6, Z_DEFAULT_STRATEGY, 0},
        {"level 9", text, 9, Z_DEFAULT_STRATEGY, 0},
        {"literals only", text, 6, Z_HUFFMAN_ONLY, 0},
        {"runs", text, 6, Z_RLE, 0},
        {"empty stored blocks between", text.substr(0, 5000), 6, Z_DEFAULT_STRATEGY, 1},
        {"sync flushes", text, 1, Z_DEFAULT_STRATEGY, 4093},
    };
    for (const Case& c : cases) {
        const std::string packed = Deflate(c.data, c.level, c.strategy, c.flushEvery);
        for (std::size_t in : {1, 7, 65536})
            for (std::size_t out : {1, 3, 16192}) {
                SCOPED_TRACE(std::string(c.what) + ", input in " + std::to_string(in) + ", output in " +
                             std::to_string(out));
                const Inflated r = Inflate(packed, in, out);
                EXPECT_EQ(r.last, Step::kEnded);
                ASSERT_TRUE(r.bytes == c.data) << r.bytes.size() << " bytes of " << c.data.size();
            }
    }
}

TEST(RawInflater, EndsAtTheStreamsEnd) {
    // Bytes after the stream are not read as data; once ended it stays ended.
    const std::string packed = Deflate("after the end", 6, Z_DEFAULT_STRATEGY) + "trailing bytes";
    RawInflater inflater;
    inflater.give(packed.data(), static_cast<uint32_t>(packed.size()));
    char out[64];
    uint32_t produced = 0;
    ASSERT_EQ(inflater.inflate(out, sizeof out, produced), Step::kEnded);
    EXPECT_EQ(std::string(out, produced), "after the end");
    EXPECT_EQ(inflater.inflate(out, sizeof out, produced), Step::kEnded);
    EXPECT_EQ(produced, 0u);
}

TEST(RawInflater, StreamCutShortNeverEnds) {
    for (int level : {0, 1, 6}) {
        const std::string data = RandomBytes(300, 5) + std::string(3000, 'z');
        const std::string packed = Deflate(data, level, Z_DEFAULT_STRATEGY);
        for (std::size_t cut = 0; cut < packed.size(); ++cut)
            for (std::size_t out : {1, 16192}) {
                const Inflated r = Inflate(packed.substr(0, cut), 7, out);
                ASSERT_TRUE(r.last == Step::kStarved || r.last == Step::kCorrupt)
                    << "level " << level << ", cut at " << cut;
            }
    }
}

TEST(RawInflater, BytesThatAreNoDeflateStream) {
    // Bytes of the first block header: BFINAL, then BTYPE in the next two bits.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"block type 3", std::string("\x07\x00", 2)},
        {"stored length and its complement disagree", std::string("\x01\x05\x00\x00\x00hello", 10)},
        // Fixed codes: a match of length 3 at distance 1 before any byte is out.
        {"distance before the start", std::string("\x03\x02\x00", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // zlib refuses them too.
        z_stream z{};
        inflateInit2(&z, -MAX_WBITS);
        std::string out(64, '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(c.bytes.data()));
        z.avail_in = static_cast<uInt>(c.bytes.size());
        z.next_out = reinterpret_cast<Bytef*>(&out[0]);
        z.avail_out = static_cast<uInt>(out.size());
        EXPECT_EQ(inflate(&z, Z_NO_FLUSH), Z_DATA_ERROR);
        inflateEnd(&z);
        const Inflated r = Inflate(c.bytes, 64, 64);
        EXPECT_EQ(r.last, Step::kCorrupt);
    }
}

}  // namespace
