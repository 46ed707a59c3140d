// The zip library's codecs against the alternatives Debian packages, on the same bytes (the
// generated document of bench/instructions, and that document deflated by zlib at level 6):
//
//   CRC-32   zlib's crc32_z, ISA-L's (the library's), libdeflate's when
//            its package is installed; in the reader's 16192-byte pieces
//   inflate  zlib's raw inflate, ISA-L's stateful raw inflate (the library's): input in the
//            zip stream's 64 KiB blocks, output in the reader's pieces
//   deflate  zlib at level 6 (the library's), ISA-L's levels 1 to 3 (streamed, as entries are
//            written) and libdeflate's level 6 (whole buffers only, so no choice for entries
//            written as they come); the counter "size_percent" is the output's size against
//            zlib's level 6
//
// Every result is checked against zlib's: a faster codec that gives other bytes is no choice.
#include <benchmark/benchmark.h>
#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/baselines.h"
#include "bench/generated_document.h"
#include "pkg/codecs.h"
#include "pkg/zip_stream.h"
#include "reader/kvd_reader.h"

#if __has_include(<libdeflate.h>) && defined(ZENTROVA_BENCH_LIBDEFLATE)
#include <libdeflate.h>
#define HAVE_LIBDEFLATE 1
#endif

namespace {

constexpr std::size_t kPiece = zent::kKVDReadChunk;
constexpr std::size_t kBlock = pkg::zip::ZipPkgStreamData::kInflateChunk;

const std::string& Document() {
    static const std::string d = bench::GeneratedDocument();
    return d;
}

// Deflated as the library writes entries (the window's full memory level).
std::string ZlibDeflate(const std::string& in, int level) { return bench::RawDeflate(in, level, 9); }

// The document deflated as the library writes entries: zlib, level 6, raw.
const std::string& Deflated() {
    static const std::string packed = ZlibDeflate(Document(), 6);
    return packed;
}

// ---- CRC-32 ------------------------------------------------------------------------------

template <class Crc>
uint32_t CrcInPieces(const std::string& bytes, Crc crc) {
    uint32_t c = 0;
    for (std::size_t at = 0; at < bytes.size(); at += kPiece)
        c = crc(c, bytes.data() + at, std::min(kPiece, bytes.size() - at));
    return c;
}

uint32_t ZlibCrc(uint32_t c, const char* p, std::size_t n) {
    return static_cast<uint32_t>(crc32_z(c, reinterpret_cast<const Bytef*>(p), n));
}
uint32_t IsalCrc(uint32_t c, const char* p, std::size_t n) { return pkg::zip::Crc32(c, p, n); }
#ifdef HAVE_LIBDEFLATE
uint32_t LibdeflateCrc(uint32_t c, const char* p, std::size_t n) { return libdeflate_crc32(c, p, n); }
#endif

template <uint32_t (*Crc)(uint32_t, const char*, std::size_t)>
void BM_Crc32(benchmark::State& state) {
    const std::string& d = Document();
    if (CrcInPieces(d, Crc) != CrcInPieces(d, ZlibCrc)) state.SkipWithError("a CRC-32 other than zlib's");
    for (auto _ : state) benchmark::DoNotOptimize(CrcInPieces(d, Crc));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.size()));
}
BENCHMARK_TEMPLATE(BM_Crc32, ZlibCrc)->Name("Crc32/zlib");
BENCHMARK_TEMPLATE(BM_Crc32, IsalCrc)->Name("Crc32/isa-l");
#ifdef HAVE_LIBDEFLATE
BENCHMARK_TEMPLATE(BM_Crc32, LibdeflateCrc)->Name("Crc32/libdeflate");
#endif

// ---- Raw inflate -------------------------------------------------------------------------

// The whole stream in kBlock pieces of input, out in kPiece pieces; the bytes, or empty when
// the stream did not end well.
std::string ZlibInflate(const std::string& packed, bool keep) {
    std::string out;
    std::vector<Bytef> piece(kPiece);
    z_stream z{};
    inflateInit2(&z, -MAX_WBITS);
    std::size_t at = 0;
    int r = Z_OK;
    while (r == Z_OK) {
        if (z.avail_in == 0) {
            const std::size_t n = std::min(kBlock, packed.size() - at);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data() + at));
            z.avail_in = static_cast<uInt>(n);
            at += n;
        }
        z.next_out = piece.data();
        z.avail_out = static_cast<uInt>(kPiece);
        r = inflate(&z, Z_NO_FLUSH);
        if (keep) out.append(reinterpret_cast<const char*>(piece.data()), kPiece - z.avail_out);
    }
    inflateEnd(&z);
    return r == Z_STREAM_END ? out : std::string();
}

// The library's inflater (ISA-L's).
std::string IsalInflate(const std::string& packed, bool keep) {
    std::string out;
    std::vector<char> piece(kPiece);
    pkg::zip::RawInflater inflater;
    using Step = pkg::zip::RawInflater::Step;
    std::size_t at = 0;
    for (;;) {
        if (inflater.inputLeft() == 0 && at < packed.size()) {
            const std::size_t n = std::min(kBlock, packed.size() - at);
            inflater.give(packed.data() + at, static_cast<uint32_t>(n));
            at += n;
        }
        uint32_t produced = 0;
        const Step step = inflater.inflate(piece.data(), static_cast<uint32_t>(kPiece), produced);
        if (keep) out.append(piece.data(), produced);
        if (step == Step::kEnded) return out;
        if (step == Step::kCorrupt || (step == Step::kStarved && at == packed.size())) return {};
    }
}

template <std::string (*Inflate)(const std::string&, bool)>
void BM_Inflate(benchmark::State& state) {
    if (Inflate(Deflated(), true) != Document()) state.SkipWithError("inflated bytes other than the document's");
    for (auto _ : state) benchmark::DoNotOptimize(Inflate(Deflated(), false));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}
BENCHMARK_TEMPLATE(BM_Inflate, ZlibInflate)->Name("Inflate/zlib")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Inflate, IsalInflate)->Name("Inflate/isa-l")->Unit(benchmark::kMillisecond);

// ---- Deflate -----------------------------------------------------------------------------

// Whether packed inflates (by zlib) to the document, and its size against zlib's level 6.
void CheckDeflated(benchmark::State& state, const std::string& packed) {
    if (ZlibInflate(packed, true) != Document()) state.SkipWithError("a deflate stream that is not the document");
    state.counters["size_percent"] =
        100.0 * static_cast<double>(packed.size()) / static_cast<double>(Deflated().size());
}

void BM_DeflateZlib6(benchmark::State& state) {
    CheckDeflated(state, ZlibDeflate(Document(), 6));
    for (auto _ : state) benchmark::DoNotOptimize(ZlibDeflate(Document(), 6));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}
BENCHMARK(BM_DeflateZlib6)->Name("Deflate/zlib-6")->Unit(benchmark::kMillisecond);

// ISA-L streamed: the document handed over in kBlock pieces, as an entry's writes come.
std::string IsalDeflate(const std::string& in, int level) {
    static const uint32_t sizes[] = {ISAL_DEF_LVL0_DEFAULT, ISAL_DEF_LVL1_DEFAULT, ISAL_DEF_LVL2_DEFAULT,
                                     ISAL_DEF_LVL3_DEFAULT};
    std::vector<uint8_t> levelBuffer(sizes[level]);
    std::string out(in.size() + in.size() / 8 + 1024, '\0');
    isal_zstream z;
    isal_deflate_init(&z);
    z.level = static_cast<uint32_t>(level);
    z.level_buf = levelBuffer.data();
    z.level_buf_size = static_cast<uint32_t>(levelBuffer.size());
    z.flush = NO_FLUSH;
    z.next_out = reinterpret_cast<uint8_t*>(&out[0]);
    z.avail_out = static_cast<uint32_t>(out.size());
    for (std::size_t at = 0; at < in.size();) {
        const std::size_t n = std::min(kBlock, in.size() - at);
        z.next_in = reinterpret_cast<uint8_t*>(const_cast<char*>(in.data() + at));
        z.avail_in = static_cast<uint32_t>(n);
        at += n;
        z.end_of_stream = at == in.size();
        if (isal_deflate(&z) != COMP_OK) return {};
    }
    out.resize(z.total_out);
    return out;
}

void BM_DeflateIsal(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    CheckDeflated(state, IsalDeflate(Document(), level));
    for (auto _ : state) benchmark::DoNotOptimize(IsalDeflate(Document(), level));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}
BENCHMARK(BM_DeflateIsal)->Name("Deflate/isa-l")->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

#ifdef HAVE_LIBDEFLATE
std::string LibdeflateDeflate(const std::string& in, int level) {
    libdeflate_compressor* c = libdeflate_alloc_compressor(level);
    std::string out(libdeflate_deflate_compress_bound(c, in.size()), '\0');
    out.resize(libdeflate_deflate_compress(c, in.data(), in.size(), &out[0], out.size()));
    libdeflate_free_compressor(c);
    return out;
}

void BM_DeflateLibdeflate6(benchmark::State& state) {
    CheckDeflated(state, LibdeflateDeflate(Document(), 6));
    for (auto _ : state) benchmark::DoNotOptimize(LibdeflateDeflate(Document(), 6));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}
BENCHMARK(BM_DeflateLibdeflate6)->Name("Deflate/libdeflate-6-whole-buffer")->Unit(benchmark::kMillisecond);
#endif

}  // namespace
