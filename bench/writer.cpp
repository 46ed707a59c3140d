// The document writer: a generated document of over a million elements (a library of folder
// and sound items, symbol instances with typical attributes and filters, shapes with path data,
// shapes with gradient fills and strokes, ovals) written through suite-6 words into a memory
// sink, and, beside it, expat parsing the same bytes with no-op callbacks. Counters give the
// output rate (bytes_per_second) and the heap allocations per element in the steady state.
#include <benchmark/benchmark.h>
#include <expat.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <iterator>
#include <string>

#include "bench/allocation_count.h"
#include "bench/memory_sink.h"
#include "core/ops/kvd_ops.h"
#include "core/records/real.h"
#include "core/records/records.h"
#include "core/vocab/vocab.h"
#include "writer/kvd_writer.h"
#include "writer/writer_words.h"

namespace {

using bench_kit::gAllocations;

using namespace zent;

using bench_kit::kSinkProcs;
using bench_kit::Sink;

// ---- The document -----------------------------------------------------------------------------

constexpr int kIterations = 100000;  // sixteen elements each
constexpr int kElementsPerIteration = 16;

const uint64_t* Suite() {
    const uint64_t* table = nullptr;
    GetKVDWriterSuite(&table);
    return table;
}

template <int W, class... A>
ZentrovaError* Call(const uint64_t* suite, void* h, A... a) {
    return reinterpret_cast<typename KVDOp<W>::Proc>(suite[W])(h, a...);
}

// Word 21 at the defaults of the document record.
void StartDocument(const uint64_t* suite, void* h) {
    const CKVDocumentAttributes d("2.2");
    const CKVAccessAttribGroup acc;
    const ZTRealRecord alpha = RecordFromReal(d.backgroundAlpha), width = RecordFromReal(d.width),
                       height = RecordFromReal(d.height), rate = RecordFromReal(d.frameRate),
                       gx = RecordFromReal(d.gridSpacingX), gy = RecordFromReal(d.gridSpacingY),
                       s1 = RecordFromReal(d.snapAlignBorderSpacing), s2 = RecordFromReal(d.snapAlignHorizontalSpacing),
                       s3 = RecordFromReal(d.snapAlignVerticalSpacing), va = RecordFromReal(d.viewAngle3D),
                       vx = RecordFromReal(d.vanishingPoint3DX), vy = RecordFromReal(d.vanishingPoint3DY);
    auto c = [](uint16_t v) { return v; };
    auto f = [](bool b) { return static_cast<int32_t>(b); };
    auto e = [](uint32_t v) { return static_cast<int32_t>(v); };
    Call<21>(suite, h, c(d.backgroundColor.red), c(d.backgroundColor.green), c(d.backgroundColor.blue), &alpha, &width,
             &height, &rate, d.currentTimeline, "", d.kvdVersion, "bench", d.platform, d.versionInfo, d.majorVersion,
             d.minorVersion, d.buildNumber, &gx, &gy, c(d.gridColor.red), c(d.gridColor.green), c(d.gridColor.blue),
             e(d.gridSnapAccuracy), f(d.gridSnapTo), c(d.guidesColor.red), c(d.guidesColor.green),
             c(d.guidesColor.blue), f(d.guidesLocked), e(d.guidesSnapAccuracy), f(d.guidesSnapTo), f(d.guidesVisible),
             f(d.gridVisible), f(d.rulerVisible), f(d.pixelSnap), f(d.bitmapSnap), f(d.snapAlign),
             f(d.snapAlignBorder), &s1, f(d.snapAlignHorizontalCenter), &s2, f(d.snapAlignVerticalCenter), &s3,
             f(d.objectsSnapTo), d.nextSymbolIdentifier, d.nextMediaIdentifier, d.nextTextFieldIdentifier,
             d.breakPointCount, d.timelineHeight, d.timelineLabelWidth, f(d.hasPostProcessor), d.postProcessorName,
             f(d.adjustViewAngle3D), &va, &vx, &vy, d.previewFrame, d.templateFilename, d.templateDescription,
             d.sharedLibraryURL, f(d.exportComponentSchemasToSwf), e(d.rulerUnitType), e(d.previewMode),
             e(d.tabOrderMode), f(d.hasLanguagePanelData), d.languageAvailableIndex, d.languageAvailableList,
             d.languageURL, d.languageDefault, d.languageForStage, f(d.languageAutoDetect),
             e(d.languageStringReplaceMethod), f(d.useCarbonLineSpacing), d.nextSceneIdentifier, d.nextItemIdentifier,
             d.postProcessorGUID, d.postProcessorHRef, f(d.viewOptionsAnimationControlVisible),
             f(d.viewOptionsButtonsActive), f(d.viewOptionsPasteBoardView), f(d.viewOptionsLivePreview),
             f(d.playOptionsPlayLoop), f(d.playOptionsPlayPages), f(d.playOptionsPlayFrameActions),
             f(d.playOptionsPlaySounds), acc.accName, acc.description, acc.shortcut, acc.tabIndex, f(acc.silent),
             f(acc.forceSimple), f(acc.autoLabeling), f(acc.hasAccessibleData));
}

// The collections and objects around the elements, by id.
constexpr int32_t kOuter[] = {kvdprop_id::timelines, kvd_id::DOMTimeline, kvdprop_id::layers, kvd_id::DOMLayer,
                              kvdprop_id::frames,    kvd_id::DOMFrame,    kvdprop_id::elements};

// The filter list of an instance: a drop shadow and a glow.
void WriteFilters(const uint64_t* suite, ZentrovaKVDWriterData* w, int k) {
    const ZTRealRecord blur = RecordFromValue(5 + (k & 3)), one = RecordFromValue(1), angle = RecordFromValue(45),
                       distance{4.5, kZTRealTag1, kZTRealTag2, "4.50"}, alpha = RecordFromValue(0.75);
    Call<5>(suite, w, static_cast<int32_t>(kvdprop_id::filters));
    Call<78>(suite, w, &blur, &blur, 2, 0, &one, 1, uint16_t{0}, uint16_t{0}, uint16_t{0}, &alpha, &angle, &distance,
             0, 0);
    Call<81>(suite, w, &blur, &blur, 1, 0, &one, 1, uint16_t{0}, uint16_t{128}, uint16_t{255}, &one, 1);
    Call<6>(suite, w, static_cast<int32_t>(kvdprop_id::filters));
}

// A shape with a linear gradient fill (its matrix and two entries) and a solid stroke with
// its colour, and an oval.
void WritePaintedShape(const uint64_t* suite, ZentrovaKVDWriterData* w, int k) {
    const ZTRealRecord one = RecordFromValue(1), zero = RecordFromValue(0), scale = RecordFromValue(0.0457763671875),
                       tx = RecordFromValue(k % 300 + 0.5), weight = RecordFromValue(2), miter = RecordFromValue(3),
                       half = RecordFromValue(0.5), size = RecordFromValue(40), x = RecordFromValue(k % 200);
    Call<57>(suite, w, "", 0, 0, 0, 0, static_cast<const char*>(nullptr), 0u, 0, 0);
    Call<5>(suite, w, static_cast<int32_t>(kvdprop_id::fills));
    Call<119>(suite, w, 1u);
    Call<72>(suite, w, 0, 0, 0u);
    Call<5>(suite, w, static_cast<int32_t>(kvdprop_id::matrix));
    Call<70>(suite, w, &scale, &zero, &zero, &scale, &tx, &half);
    Call<6>(suite, w, static_cast<int32_t>(kvdprop_id::matrix));
    Call<86>(suite, w, &zero, uint16_t{255}, uint16_t{0}, uint16_t{0}, &one);
    Call<86>(suite, w, &one, uint16_t{0}, uint16_t{0}, uint16_t{255}, &half);
    Call<73>(suite, w);
    Call<120>(suite, w);
    Call<6>(suite, w, static_cast<int32_t>(kvdprop_id::fills));
    Call<5>(suite, w, static_cast<int32_t>(kvdprop_id::strokes));
    Call<121>(suite, w, 1u);
    Call<113>(suite, w, &weight, 0, 0, 0, 1, &miter, 0, 0);
    Call<5>(suite, w, static_cast<int32_t>(kvdprop_id::fill));
    Call<71>(suite, w, uint16_t{0}, uint16_t{0}, uint16_t{0}, &one, 0u);
    Call<6>(suite, w, static_cast<int32_t>(kvdprop_id::fill));
    Call<114>(suite, w);
    Call<122>(suite, w);
    Call<6>(suite, w, static_cast<int32_t>(kvdprop_id::strokes));
    Call<58>(suite, w);
    Call<59>(suite, w, &size, &size, &x, &zero, static_cast<const char*>(nullptr), 0, uint8_t{1}, &zero, &miter, &zero, 0,
             0, 0, static_cast<const char*>(nullptr), 0u);
    Call<60>(suite, w);
}

// One symbol instance with typical attributes and filters, one shape holding one path, and
// the painted shape and oval.
void WriteIteration(const uint64_t* suite, ZentrovaKVDWriterData* w, int k) {
    const ZTRealRecord nan = RecordFromValue(kNaN);
    const ZTRealRecord rotation{12.5, kZTRealTag1, kZTRealTag2, "12.50"};
    const ZTRealRecord center = RecordFromValue(k * 0.25);
    Call<53>(suite, w, "Symbol 1", 0, "instance", 2, 12, 1, static_cast<const double*>(nullptr), &rotation, &nan,
             &nan, &center, &nan, &nan, 0, static_cast<uint32_t>(k & 7), 0, 0, "", "",
             static_cast<const char*>(nullptr), static_cast<const char*>(nullptr), static_cast<const char*>(nullptr),
             0u, 0, 0, 1, 0, 1, 0, static_cast<const char*>(nullptr), 0u);
    WriteFilters(suite, w, k);
    Call<54>(suite, w);

    Call<5>(suite, w, static_cast<int32_t>(kvd_id::DOMShape));
    Call<5>(suite, w, static_cast<int32_t>(kvdprop_id::paths));
    WriteStartTag(*w, kvd_id::Path);  // the Path element's own word comes with the shape elements
    BeginPathData(*w);
    Call<12>(suite, w);
    const ZTRealRecord x0 = RecordFromValue(k % 500), y0 = RecordFromValue(0.5), x1 = RecordFromValue(k % 500 + 10.25),
                       y1 = RecordFromValue(-3), c1 = RecordFromValue(1.125);
    Call<7>(suite, w, &x0, &y0, 0u);
    Call<8>(suite, w, &x1, &y0, 0u, 0u);
    Call<8>(suite, w, &x1, &y1, 0u, 0u);
    Call<8>(suite, w, &y1, &y1, 1u, 0u);
    Call<10>(suite, w, &c1, &c1, &x1, &y0, &x0, &y1, 1, 0u);
    Call<11>(suite, w);
    Call<13>(suite, w);
    WriteEndTag(*w, kvd_id::Path);
    Call<6>(suite, w, static_cast<int32_t>(kvdprop_id::paths));
    Call<6>(suite, w, static_cast<int32_t>(kvd_id::DOMShape));
    WritePaintedShape(suite, w, k);
}

// A library before the timelines: folder and sound items (not counted in the allocations).
constexpr int kLibraryItems = 20000;
void WriteLibrary(const uint64_t* suite, ZentrovaKVDWriterData* w) {
    const char* none = nullptr;
    const uint8_t one = 1, zero = 0;
    Call<5>(suite, w, static_cast<int32_t>(kvdprop_id::folders));
    for (int k = 0; k < kLibraryItems; ++k) {
        Call<37>(suite, w, "Folder", zero, zero, zero, one, none, none, none, none, none, none, none,
                 static_cast<uint32_t>(k), 0u, 0, static_cast<uint8_t>(k & 1));
        Call<38>(suite, w);
    }
    Call<6>(suite, w, static_cast<int32_t>(kvdprop_id::folders));
    Call<5>(suite, w, static_cast<int32_t>(kvdprop_id::media));
    for (int k = 0; k < kLibraryItems; ++k) {
        Call<41>(suite, w, "sound.wav", 0, 0, 0, 1, none, none, none, none, none, none, none, 0u,
                 static_cast<uint32_t>(k), 0, "sound.wav", 1700000000u, 0, 0u, 44100u, "sound.dat", none, none,
                 15, 44100, -1, -1, 88200, 0, 15, 0, 0, 2, 0);
        Call<42>(suite, w);
    }
    Call<6>(suite, w, static_cast<int32_t>(kvdprop_id::media));
}

// Writes the whole document into sink; answers the allocations made by the elements. block:
// the output gathers writes into blocks of that size, as a package part's writer does (0:
// every write goes to the sink at once).
uint64_t WriteDocument(Sink& sink, size_t block = 0) {
    const uint64_t* suite = Suite();
    ZentrovaKVDWriterData* w = CreateKVDWriter(&sink, &kSinkProcs, true);
    if (block) w->output.bufferWrites(block);
    StartDocument(suite, w);
    WriteLibrary(suite, w);
    for (int32_t id : kOuter) Call<5>(suite, w, id);
    // A few iterations to grow every reused buffer, then the counted steady state.
    for (int k = 0; k < 16; ++k) WriteIteration(suite, w, k);
    const uint64_t before = gAllocations.load(std::memory_order_relaxed);
    for (int k = 16; k < kIterations; ++k) WriteIteration(suite, w, k);
    const uint64_t allocations = gAllocations.load(std::memory_order_relaxed) - before;
    for (int i = static_cast<int>(std::size(kOuter)) - 1; i >= 0; --i) Call<6>(suite, w, kOuter[i]);
    Call<22>(suite, w);
    if (w->error.severity != 0) std::abort();
    DestroyKVDWriter(w);
    return allocations;
}

void WriteDocumentInBlocks(benchmark::State& state, size_t block) {
    Sink sink;
    WriteDocument(sink, block);  // sizes the sink once, so its growth is not counted below
    const std::size_t size = sink.data.size();
    uint64_t allocations = 0;
    for (auto _ : state) {
        sink.data.clear();
        allocations = WriteDocument(sink, block);
        benchmark::DoNotOptimize(sink.data.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    state.counters["elements"] = kIterations * kElementsPerIteration;
    state.counters["allocs_per_element"] =
        static_cast<double>(allocations) / ((kIterations - 16) * kElementsPerIteration);
    state.counters["output_MB"] = static_cast<double>(size) / 1e6;
}

void BM_WriteDocument(benchmark::State& state) { WriteDocumentInBlocks(state, 0); }
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMillisecond);

// The same into an output that gathers 64 KiB blocks, as a package part is written.
void BM_WriteDocumentGathered(benchmark::State& state) { WriteDocumentInBlocks(state, 65536); }
BENCHMARK(BM_WriteDocumentGathered)->Unit(benchmark::kMillisecond);

// ---- expat on the same bytes ------------------------------------------------------------------

void XMLCALL NoStart(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL NoEnd(void*, const XML_Char*) {}
void XMLCALL NoText(void*, const XML_Char*, int) {}

void BM_ExpatParseOutput(benchmark::State& state) {
    Sink sink;
    WriteDocument(sink);
    for (auto _ : state) {
        XML_Parser p = XML_ParserCreateNS(nullptr, '^');
        XML_SetElementHandler(p, &NoStart, &NoEnd);
        XML_SetCharacterDataHandler(p, &NoText);
        if (XML_Parse(p, sink.data.data(), static_cast<int>(sink.data.size()), 1) != XML_STATUS_OK) {
            state.SkipWithError(XML_ErrorString(XML_GetErrorCode(p)));
        }
        XML_ParserFree(p);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sink.data.size()));
}
BENCHMARK(BM_ExpatParseOutput)->Unit(benchmark::kMillisecond);

}  // namespace
