// Writing one large document part (about 100 MB of small tags) as a host does: a package
// opened for writing by main-suite word 7, a writer on "DOMDocument.xml" by package word 4,
// suite-6 words for every tag, word 5 to finish the deflated entry and word 9 to commit.
// Beside it, the natural baseline for the same bytes: Info-ZIP's "zip -6" of the part, and
// expat parsing it with no-op callbacks.
//
// ZENTROVA_BENCH_PART_MB sets the size (default 100).
#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/zip_bench_data.h"
#include "core/suites.h"
#include "core/vocab/vocab.h"
#include "zentrova.h"

namespace {

using namespace zent;

// The tags between the root's start and end: pairs of empty collections, as the largest
// documents hold them (a tag of 10 to 13 bytes per suite-6 call).
constexpr int32_t kPair[] = {kvdprop_id::folders, kvdprop_id::timelines};

struct Suites {
    const SuiteWord* main = nullptr;
    const SuiteWord* pkg = nullptr;
    const SuiteWord* writer = nullptr;
    Suites() {
        LoadMainSuite(&main);
        LoadKVDFileSuite(&pkg);
        GetKVDWriterSuite(&writer);
    }
};

uint64_t PartBytes() {
    const char* mb = std::getenv("ZENTROVA_BENCH_PART_MB");
    return uint64_t(mb ? std::atoi(mb) : 100) << 20;
}

// Pairs that make the part about PartBytes() long ("  <folders/>\n  <timelines/>\n").
int PairCount() { return static_cast<int>(PartBytes() / 28); }

using Collection = ZentrovaError* (*)(void*, int32_t);

// Writes the part into a new package at path; stops the benchmark on any failure.
bool WritePackage(benchmark::State& state, const Suites& s, const std::string& path, int pairs) {
    void* package = nullptr;
    auto open = reinterpret_cast<Zentrova_OpenKVDFileProc>(s.main[ZENTROVA_MAIN_OPEN_KVD_FILE]);
    if (open(path.c_str(), 1, &package, nullptr, nullptr, nullptr) || !package) {
        state.SkipWithError("open failed");
        return false;
    }
    void* w = nullptr;
    auto openWriter = reinterpret_cast<KVDFile_OpenDocumentWriterProc>(s.pkg[ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER]);
    if (openWriter(package, nullptr, 1, 1, &w) || !w) {
        state.SkipWithError("writer failed");
        return false;
    }
    auto start = reinterpret_cast<Collection>(s.writer[5]);
    auto end = reinterpret_cast<Collection>(s.writer[6]);
    bool ok = start(w, kvd_id::DOMDocument) == nullptr;
    for (int k = 0; ok && k < pairs; ++k) {
        for (int32_t id : kPair) ok = ok && !start(w, id) && !end(w, id);
    }
    ok = ok && !end(w, kvd_id::DOMDocument);
    auto closeWriter =
        reinterpret_cast<KVDFile_CloseDocumentWriterProc>(s.pkg[ZENTROVA_KVDFILE_CLOSE_DOCUMENT_WRITER]);
    ok = !closeWriter(package, w) && ok;
    auto close = reinterpret_cast<Zentrova_CloseKVDFileProc>(s.main[ZENTROVA_MAIN_CLOSE_KVD_FILE]);
    ok = !close(package) && ok;
    if (!ok) state.SkipWithError("writing the part failed");
    return ok;
}

// The part as a file, unpacked from the package the writer made: the bytes the baselines
// work on. Its size.
std::string PartFile() { return zipbench::BenchFolder() + "/part-text/DOMDocument.xml"; }

int64_t UnpackPart() {
    const std::string dir = zipbench::BenchFolder();
    std::system(("rm -rf '" + dir + "/part-text' && mkdir -p '" + dir + "/part-text' && cd '" + dir +
                 "/part-text' && unzip -q ../part.kvd DOMDocument.xml")
                    .c_str());
    std::ifstream in(PartFile(), std::ios::binary | std::ios::ate);
    return in ? static_cast<int64_t>(in.tellg()) : 0;
}

void BM_DocumentPartThroughSuite6(benchmark::State& state) {
    const Suites s;
    const std::string path = zipbench::BenchFolder() + "/part.kvd";
    const int pairs = PairCount();
    for (auto _ : state) {
        if (!WritePackage(state, s, path, pairs)) break;
    }
    state.SetBytesProcessed(state.iterations() * UnpackPart());
    state.counters["tags"] = 2.0 * pairs * 2 + 2;
}

// The part, written once when the benchmark above has not run.
void MakePart(benchmark::State& state) {
    std::ifstream probe(PartFile(), std::ios::binary | std::ios::ate);
    if (probe && static_cast<uint64_t>(probe.tellg()) >= PartBytes() / 2) return;
    const Suites s;
    if (WritePackage(state, s, zipbench::BenchFolder() + "/part.kvd", PairCount())) UnpackPart();
}

void BM_InfoZipDeflate6OfThePart(benchmark::State& state) {
    MakePart(state);
    std::ifstream in(PartFile(), std::ios::binary | std::ios::ate);
    const int64_t size = static_cast<int64_t>(in.tellg());
    const std::string command = "cd '" + zipbench::BenchFolder() + "/part-text' && rm -f ../part-zip.zip && zip -q -6 "
                                "../part-zip.zip DOMDocument.xml";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("zip failed");
    }
    state.SetBytesProcessed(state.iterations() * size);
}

void XMLCALL NoStart(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL NoEnd(void*, const XML_Char*) {}
void XMLCALL NoText(void*, const XML_Char*, int) {}

void BM_ExpatParseOfThePart(benchmark::State& state) {
    MakePart(state);
    std::ifstream in(PartFile(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state) {
        XML_Parser p = XML_ParserCreateNS(nullptr, '^');
        XML_SetElementHandler(p, &NoStart, &NoEnd);
        XML_SetCharacterDataHandler(p, &NoText);
        if (XML_Parse(p, bytes.data(), static_cast<int>(bytes.size()), 1) != XML_STATUS_OK)
            state.SkipWithError(XML_ErrorString(XML_GetErrorCode(p)));
        XML_ParserFree(p);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_DocumentPartThroughSuite6)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InfoZipDeflate6OfThePart)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExpatParseOfThePart)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
