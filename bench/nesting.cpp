// Writing against nesting depth: groups nested 1,000 to 100,000 deep (a DOMGroup and its
// members collection a level) written through the document writer's and the JSX writer's
// words, and foreign elements nested as deep, into a memory sink. Time and output size
// should both grow linearly with the depth: each tag costs the same at any depth and the
// indentation stops growing at 32 levels. The counters give the output size, the bytes per
// level and benchmark's fit of the time against the depth.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/memory_sink.h"
#include "core/ops/jsx_ops.h"
#include "core/ops/kvd_ops.h"
#include "core/suites.h"
#include "core/vocab/vocab.h"
#include "jsx/jsx_writer.h"
#include "writer/kvd_writer.h"

namespace {

using namespace zent;

using bench_kit::kSinkProcs;
using bench_kit::Sink;

const char* const kNoText = nullptr;

enum class Output { document, jsx };

// A group's start word of either suite (the same arguments in both): no name, nothing set.
template <class Op>
void StartGroup(const uint64_t* suite, void* w) {
    reinterpret_cast<typename Op::Proc>(suite[Op::kWord])(w, kNoText, 0, 0, 0, 0, kNoText, 0u);
}

// One part: groups nested depth deep, a group without members at the bottom.
template <class StartOp, class EndOp>
std::size_t WriteNestedGroups(const uint64_t* suite, Output output, int depth) {
    Sink sink;
    ZentrovaKVDWriterData* w = CreateKVDWriter(&sink, &kSinkProcs, false);
    if (output == Output::jsx) PrepareJSXWriter(*w);
    using Collection = ZentrovaError* (*)(void*, int32_t);
    using End = ZentrovaError* (*)(void*);
    const auto start = reinterpret_cast<Collection>(suite[kKVDWord_StartCollection]);
    const auto end = reinterpret_cast<Collection>(suite[kKVDWord_EndCollection]);
    const auto endGroup = reinterpret_cast<End>(suite[EndOp::kWord]);
    const int32_t members = kvdprop_id::members;
    for (int k = 0; k < depth; ++k) {
        StartGroup<StartOp>(suite, w);
        start(w, members);
    }
    StartGroup<StartOp>(suite, w);
    endGroup(w);
    for (int k = 0; k < depth; ++k) {
        end(w, members);
        endGroup(w);
    }
    const bool whole = OutputIsWhole(*w);
    DestroyKVDWriter(w);
    return whole ? sink.data.size() : 0;
}

// Foreign elements nested depth deep inside a group, followed by a sibling group.
std::size_t WriteNestedForeign(const uint64_t* suite, int depth) {
    Sink sink;
    ZentrovaKVDWriterData* w = CreateKVDWriter(&sink, &kSinkProcs, false);
    using Start = ZentrovaError* (*)(void*, const char*, void*, const char*, const char*);
    using End = ZentrovaError* (*)(void*, const char*, const char*, const char*);
    using Collection = ZentrovaError* (*)(void*, int32_t);
    const auto startForeign = reinterpret_cast<Start>(suite[kKVDWord_StartForeignElement]);
    const auto endForeign = reinterpret_cast<End>(suite[kKVDWord_EndForeignElement]);
    const auto start = reinterpret_cast<Collection>(suite[kKVDWord_StartCollection]);
    const auto end = reinterpret_cast<Collection>(suite[kKVDWord_EndCollection]);
    using GroupStart = KVDOp<kKVDWord_StartDOMGroup>;
    const auto endGroup = reinterpret_cast<ZentrovaError* (*)(void*)>(suite[kKVDWord_EndDOMGroup]);
    StartGroup<GroupStart>(suite, w);
    start(w, kvdprop_id::members);
    for (int k = 0; k < depth; ++k) startForeign(w, "a", nullptr, "x", "urn:x");
    for (int k = 0; k < depth; ++k) endForeign(w, "a", "x", "urn:x");
    StartGroup<GroupStart>(suite, w);
    endGroup(w);
    end(w, kvdprop_id::members);
    endGroup(w);
    const bool whole = OutputIsWhole(*w);
    DestroyKVDWriter(w);
    return whole ? sink.data.size() : 0;
}

template <class Write>
void Run(benchmark::State& state, Write&& write) {
    const int depth = static_cast<int>(state.range(0));
    std::size_t size = 0;
    for (auto _ : state) {
        size = write(depth);
        benchmark::DoNotOptimize(size);
    }
    if (size == 0) state.SkipWithError("the part is not whole");
    state.SetComplexityN(depth);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    state.counters["output_MB"] = static_cast<double>(size) / 1e6;
    state.counters["bytes_per_level"] = static_cast<double>(size) / depth;
}

const uint64_t* DocumentSuite() {
    const uint64_t* table = nullptr;
    GetKVDWriterSuite(&table);
    return table;
}
const uint64_t* JSXSuite() {
    const uint64_t* table = nullptr;
    GetJSXWriterSuite(&table);
    return table;
}

void BM_DocumentGroups(benchmark::State& state) {
    Run(state, [](int depth) {
        return WriteNestedGroups<KVDOp<kKVDWord_StartDOMGroup>, KVDOp<kKVDWord_EndDOMGroup>>(DocumentSuite(),
                                                                                          Output::document, depth);
    });
}
BENCHMARK(BM_DocumentGroups)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void BM_JSXGroups(benchmark::State& state) {
    static_assert(int{kJSXWord_StartCollection} == int{kKVDWord_StartCollection} &&
                      int{kJSXWord_EndCollection} == int{kKVDWord_EndCollection},
                  "the collection words stand at the same places in both suites");
    Run(state, [](int depth) {
        return WriteNestedGroups<JSXOp<kJSXWord_StartDOMGroup>, JSXOp<kJSXWord_EndDOMGroup>>(JSXSuite(), Output::jsx,
                                                                                          depth);
    });
}
BENCHMARK(BM_JSXGroups)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void BM_DocumentForeignElements(benchmark::State& state) {
    Run(state, [](int depth) { return WriteNestedForeign(DocumentSuite(), depth); });
}
BENCHMARK(BM_DocumentForeignElements)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
