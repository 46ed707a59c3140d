// Path geometry: cubic approximations per second on the fixed corpus, directly and through a
// path segment list (as suite 7 runs them), beside the fixed four-quadratic split as the
// floor of any conversion that chooses nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/geometry_corpus.h"
#include "geometry/approximation.h"
#include "geometry/bezier.h"
#include "geometry/path_segment_list.h"

namespace {

// Built on the first call and then shared, so all the benchmarks here run over the same 2000
// curves.
const std::vector<geometry_corpus::Cubic>& Corpus() {
    static const std::vector<geometry_corpus::Cubic> corpus = geometry_corpus::MakeCorpus(2000);
    return corpus;
}

// Adds up coordinates so that the emitted pieces have a visible use, and counts them for the
// pieces/curve figure.
class CountingSink : public KURVE::sEdgeListSink {
public:
    void addQuadratic(double, double, double cx, double cy, double, double) override {
        ++pieces;
        sum += cx + cy;
    }
    void addLine(double, double, double x1, double y1) override {
        ++pieces;
        sum += x1 + y1;
    }
    uint64_t pieces = 0;
    double sum = 0;
};

// Keeps a sum only, since the benchmark that uses it reports no piece count.
class CountingSegmentSink : public KURVE::SegmentSink {
public:
    void addLine(double, double, double x1, double) override { sum += x1; }
    void addQuadratic(double, double, double cx, double, double, double) override { sum += cx; }
    void addCubic(double, double, double, double, double, double, double x1, double) override { sum += x1; }
    double sum = 0;
};

void BM_ApproximateCubic(benchmark::State& state) {
    // The argument is in hundredths, as benchmark arguments are integers: 10, 25, 100 and 400 mean
    // tolerances of 0.1, 0.25, 1 and 4.
    const double tolerance = static_cast<double>(state.range(0)) / 100.0;
    const KURVE::CubicApproximationParams params;
    CountingSink sink;
    for (auto _ : state) {
        for (const auto& c : Corpus()) {
            // Both values are passed by pointer, so they are set afresh for each curve; otherwise
            // anything written back would carry over to the next one.
            double error = tolerance;
            uint32_t count = 24;
            KURVE::ApproximateCubic(params, &error, &count, sink, c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5],
                                    c.p[6], c.p[7]);
        }
        benchmark::DoNotOptimize(sink.sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Corpus().size()));
    // The sink lives through all iterations, so its total is divided by every curve handled: 12000
    // pieces over 2 iterations of 2000 curves give 3.
    state.counters["pieces/curve"] =
        static_cast<double>(sink.pieces) / static_cast<double>(state.iterations() * Corpus().size());
}
BENCHMARK(BM_ApproximateCubic)->Arg(10)->Arg(25)->Arg(100)->Arg(400);

void BM_EdgeListAddSegment(benchmark::State& state) {
    const double tolerance = static_cast<double>(state.range(0)) / 100.0;
    // One list serves all iterations and is not reset between them, so its state carries over from
    // pass to pass.
    zent::PathSegmentList list;
    for (auto _ : state) {
        for (const auto& c : Corpus()) {
            zent::SegmentValues s;
            // Cubic and SegmentValues are filled in the same order, x0 y0 to x3 y3.
            for (int k = 0; k < 8; ++k) s.v[k] = c.p[k];
            s.isCubic = 1;
            list.addSegment(s, tolerance);
        }
        benchmark::DoNotOptimize(list.lastApproximationError);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Corpus().size()));
}
// Tolerance 1 only, to be read beside the 100 case of BM_ApproximateCubic.
BENCHMARK(BM_EdgeListAddSegment)->Arg(100);

void BM_CubicToFourQuadratics(benchmark::State& state) {
    CountingSegmentSink sink;
    for (auto _ : state) {
        for (const auto& c : Corpus())
            KURVE::CubicToFourQuadratics(sink, {c.p[0], c.p[1]}, {c.p[2], c.p[3]}, {c.p[4], c.p[5]}, {c.p[6], c.p[7]});
        benchmark::DoNotOptimize(sink.sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Corpus().size()));
}
// Takes no argument because the split has no tolerance to vary.
BENCHMARK(BM_CubicToFourQuadratics);

}  // namespace
