// Attribute emitters: one million typical attributes (reals with and without source text,
// colours, escaped texts, flags) written into a memory sink, with subtree hashing off and
// on. Reports bytes per second and heap allocations per attribute.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/allocation_count.h"
#include "core/emit/emitters.h"
#include "core/state/writer_state.h"

namespace {

using bench_kit::gAllocations;

// A host output stream that keeps the last megabyte of what it receives.
struct MemorySink {
    std::string data;
    uint64_t total = 0;
    ZentrovaOutputStreamProcs procs{};
    MemorySink() {
        // The 2 MiB are reserved before the first counter reading, so the sink's own buffer stays
        // out of the allocation count. With at most 1 MiB held before an append, any write of up
        // to 1 MiB fits without growing the string.
        data.reserve(2u << 20);
        procs.count = 2;
        procs.write = [](void* context, const void* bytes, uint64_t length, uint64_t* written) -> uint32_t {
            auto* sink = static_cast<MemorySink*>(context);
            // The test comes before the append, so the data may pass 1 MiB by one write and is
            // dropped at the next one.
            if (sink->data.size() > (1u << 20)) sink->data.clear();
            sink->data.append(static_cast<const char*>(bytes), length);
            // Keeps growing when data is cleared, since the throughput is worked out from it.
            sink->total += length;
            *written = length;
            return 0;
        };
    }
};

constexpr int kAttributes = 1000000;
// Must equal the number of Emit calls in EmitRound: 1000000 / 8 gives 125000 rounds, and the
// per-attribute figures rely on it.
constexpr int kPerRound = 8;

void EmitRound(zent::ZentrovaWriterUserData& w, int k) {
    static const double one = 1.0, zero = 0.0, hundred = 100.0;
    static const uint8_t no = 0;
    // Varies with the round from 12.5 to 111.5, so the number to format is not the same each time.
    zent::EmitRealAttribute(w, "x", zent::CZTReal(12.5 + k % 100), &zero, nullptr, nullptr);
    zent::EmitRealAttribute(w, "y", zent::CZTReal(0.1, "0.100"), &zero, nullptr, nullptr);
    zent::EmitRealAttribute(w, "alpha", zent::CZTReal(0.75), &one, &one, &zero);
    zent::EmitRealAttribute(w, "width", zent::CZTReal(1.0 / 3.0), nullptr, &hundred, &zero);
    zent::EmitColorAttribute(w, "color", static_cast<uint16_t>(k & 0xFF), 0x80, 0x10, "#000000", false);
    zent::EmitEscapedAttribute(w, "name", "Layer <1> & \"friends\"", nullptr, false);
    // The escapes are UTF-8 for an accented e. The plain t can follow directly because it is not a
    // hexadecimal digit and so ends the escape.
    zent::EmitEscapedAttribute(w, "libraryItemName", "Symbols/Tree \xC3\xA9t\xC3\xA9", nullptr, false);
    zent::EmitBoolAttribute(w, "selected", 1, &no);
}

void RunEmitters(benchmark::State& state, uint32_t hashMode) {
    MemorySink sink;
    zent::ZentrovaFXGWriterData writer;
    writer.output.setCallbacks(&sink, &sink.procs, false);
    writer.digestStream.setMode(hashMode);
    zent::StartElementEntry(writer, 23);
    zent::StartElementEntry(writer, 30);
    uint64_t allocations = 0;
    for (auto _ : state) {
        // Only the difference across the rounds is added, which leaves out the allocations of
        // setting up the sink and writer.
        const uint64_t before = gAllocations.load(std::memory_order_relaxed);
        for (int k = 0; k < kAttributes / kPerRound; ++k) EmitRound(writer, k);
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
    }
    state.SetBytesProcessed(static_cast<int64_t>(sink.total));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kAttributes);
    // An average over all iterations: 500000 allocations in 2 iterations would give 0.25.
    state.counters["allocations/attribute"] =
        static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * kAttributes);
    benchmark::DoNotOptimize(sink.data.data());
}

void BM_EmitAttributes(benchmark::State& state) { RunEmitters(state, 0); }
void BM_EmitAttributesHashed(benchmark::State& state) { RunEmitters(state, 1); }
BENCHMARK(BM_EmitAttributes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmitAttributesHashed)->Unit(benchmark::kMillisecond);

}  // namespace
