// MD5 throughput on a 64 MiB buffer: one-shot, and through the buffered stream both in
// large writes and in small typed writes as the digest feeders make them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "core/md5.h"

namespace {

const std::vector<uint8_t>& Buffer() {
    static const std::vector<uint8_t> data = [] {
        std::vector<uint8_t> d(64u << 20);
        std::mt19937_64 rng(42);
        for (size_t k = 0; k < d.size(); k += 8) {
            uint64_t v = rng();
            for (int b = 0; b < 8; ++b) d[k + b] = static_cast<uint8_t>(v >> (8 * b));
        }
        return d;
    }();
    return data;
}

void BM_MD5Digest(benchmark::State& state) {
    const auto& data = Buffer();
    uint8_t out[16];
    for (auto _ : state) {
        zent::MD5Digest(data.data(), data.size(), out);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_MD5Digest)->Unit(benchmark::kMillisecond);

// The stream fed in pieces of the given size.
void BM_MD5StreamWriteBytes(benchmark::State& state) {
    const auto& data = Buffer();
    const size_t piece = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        xqvs::MD5BinBufferedOutputStream s;
        for (size_t pos = 0; pos < data.size(); pos += piece)
            s.writeBytes(data.data() + pos, std::min(piece, data.size() - pos));
        benchmark::DoNotOptimize(s.finish());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_MD5StreamWriteBytes)->Arg(7)->Arg(100)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// The stream fed 4-byte typed writes (floats), the commonest feeder shape.
void BM_MD5StreamWriteFloat(benchmark::State& state) {
    const size_t count = (64u << 20) / 4;
    for (auto _ : state) {
        xqvs::MD5BinBufferedOutputStream s;
        for (size_t k = 0; k < count; ++k) s.writeFloat(static_cast<float>(k));
        benchmark::DoNotOptimize(s.finish());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(count * 4));
}
BENCHMARK(BM_MD5StreamWriteFloat)->Unit(benchmark::kMillisecond);

}  // namespace
