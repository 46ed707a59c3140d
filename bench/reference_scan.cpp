// The reference checks of a package (words 20 and 21) over a document of nested library
// items, from 1,000 to 100,000 levels deep. Every expression of the scan with a child step
// after "//" (the custom icon of a compiled clip, the bitmap of a bitmap item, ...) keeps an
// entry for each item that is open, so the cost of an element start must be bounded by the
// expressions, not by the depth: the times grow linearly with the levels. Beside them, the
// streaming filter alone on nesting fed by hand, for child, following-sibling and any-depth
// steps; and words 20, 21 and 20 again on a package of about 34.5 KB of such items.
//
// The packages are written once into a folder under $TMPDIR (else /tmp) and zipped with
// Info-ZIP, mimetype first and stored.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/namespaces.h"
#include "core/suites.h"
#include "package/reference_scan.h"
#include "package/xpath_filter.h"
#include "zentrova.h"

namespace {

namespace fs = std::filesystem;

// One level of the nesting per item kind, in turn; each item holds the next.
struct ItemKind {
    const char* start;
    const char* end;
};
const ItemKind kItems[] = {
    {"<DOMCompiledClipItem name=\"c\" swfScmHRef=\"LIBRARY/clip.swf\" customUIScmHRef=\"bin/ui.swf\"><customIcon>"
     "<CustomIcon href=\"LIBRARY/icon.png\"/></customIcon><Swc href=\"LIBRARY/lib.swc\"/>",
     "</DOMCompiledClipItem>"},
    {"<DOMComponentItem name=\"k\" livePreviewScmHRef=\"bin/preview.swf\"><customIcon>"
     "<CustomIcon href=\"LIBRARY/icon.png\"/></customIcon>",
     "</DOMComponentItem>"},
    {"<DOMBitmapItem name=\"b\" href=\"LIBRARY/b.png\"><bitmap><Bitmap href=\"LIBRARY/b.png\"/></bitmap>",
     "</DOMBitmapItem>"},
    {"<DOMVideoItem name=\"v\" videoDataHRef=\"bin/v.dat\"><VideoDataHRefs href=\"bin/v2.dat\"/>", "</DOMVideoItem>"},
    {"<DOMSoundItem name=\"s\" soundDataHRef=\"bin/s.dat\" deviceSoundHRef=\"LIBRARY/gone.wav\">", "</DOMSoundItem>"},
};
constexpr int kKinds = sizeof kItems / sizeof *kItems;

// Levels that make a package of about 34.5 KB, the size of one the checks once took minutes over.
constexpr int kSmallPackageLevels = 54000;

std::string Document(int levels) {
    std::string s = "<DOMDocument xmlns=\"" + std::string(zent::kKVDNamespace) + "\"><media>";
    for (int i = 0; i < levels; ++i) s += kItems[i % kKinds].start;
    for (int i = levels - 1; i >= 0; --i) s += kItems[i % kKinds].end;
    return s + "</media></DOMDocument>";
}

struct Package {
    std::string archive;
    uint64_t bytes = 0;
};

const Package& PackageOf(int levels) {
    static std::map<int, Package> made;
    auto found = made.find(levels);
    if (found != made.end()) return found->second;
    const char* tmp = std::getenv("TMPDIR");
    const std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/zentrova_bench_reference_scan/" +
                            std::to_string(levels);
    const std::string folder = dir + "/package";
    Package p;
    p.archive = dir + "/package.kvd";
    fs::remove_all(dir);
    fs::create_directories(folder + "/LIBRARY");
    fs::create_directories(folder + "/bin");
    std::ofstream(folder + "/mimetype") << "application/vnd.tarvo.kvd";
    std::ofstream(folder + "/DOMDocument.xml") << Document(levels);
    for (const char* file : {"LIBRARY/clip.swf", "LIBRARY/icon.png", "LIBRARY/lib.swc", "LIBRARY/b.png",
                             "LIBRARY/unused.png", "bin/v.dat"})
        std::ofstream(folder + "/" + file) << "data";
    const std::string command = "cd '" + folder + "' && zip -q -X -0 '" + p.archive + "' mimetype && zip -q -X -r -9 '" +
                                p.archive + "' . -x mimetype";
    if (std::system(command.c_str()) == 0) p.bytes = fs::file_size(p.archive);
    return made.emplace(levels, p).first->second;
}

struct Suites {
    const zent::SuiteWord* main = nullptr;
    const zent::SuiteWord* pkg = nullptr;
    Suites() {
        zent::LoadMainSuite(&main);
        zent::LoadKVDFileSuite(&pkg);
    }
};

// Counts what the checks hand the host.
uint32_t Count(void* context, uint32_t, int64_t, int64_t, const char*) {
    ++*static_cast<uint64_t*>(context);
    return 0;
}
const KVDFileCallbackProcs kCallbacks{3, &Count, &Count, &Count};

// The package opened for reading, closed at the end.
struct Opened {
    Suites s;
    void* package = nullptr;
    explicit Opened(benchmark::State& state, const Package& p) {
        auto open = reinterpret_cast<Zentrova_OpenKVDFileProc>(s.main[ZENTROVA_MAIN_OPEN_KVD_FILE]);
        if (!p.bytes || open(p.archive.c_str(), ZENTROVA_OPEN_READ, &package, nullptr, nullptr, nullptr) || !package)
            state.SkipWithError("the package could not be made or opened");
    }
    ~Opened() {
        if (package) reinterpret_cast<Zentrova_CloseKVDFileProc>(s.main[ZENTROVA_MAIN_CLOSE_KVD_FILE])(package);
    }
    bool check(int word, uint64_t* calls) {
        auto proc = reinterpret_cast<KVDFile_CheckReferencesProc>(s.pkg[word]);
        return proc(package, calls, nullptr, &kCallbacks) == nullptr;
    }
};

void Checks(benchmark::State& state, const std::vector<int>& words) {
    const int levels = static_cast<int>(state.range(0));
    const Package& p = PackageOf(levels);
    Opened o(state, p);
    if (!o.package) return;
    uint64_t calls = 0;
    for (auto _ : state) {
        for (int word : words) {
            if (!o.check(word, &calls)) state.SkipWithError("a check failed");
        }
    }
    state.SetComplexityN(levels);
    state.counters["package_bytes"] = static_cast<double>(p.bytes);
    state.counters["calls"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
}

void BM_CheckReferencesNested(benchmark::State& state) { Checks(state, {ZENTROVA_KVDFILE_CHECK_REFERENCES}); }
void BM_CheckLibraryReferencesNested(benchmark::State& state) {
    Checks(state, {ZENTROVA_KVDFILE_CHECK_LIBRARY_REFERENCES});
}
// The three checks a host ran on the package of about 34.5 KB.
void BM_ChecksOnTheSmallPackage(benchmark::State& state) {
    Checks(state, {ZENTROVA_KVDFILE_CHECK_REFERENCES, ZENTROVA_KVDFILE_CHECK_LIBRARY_REFERENCES,
                   ZENTROVA_KVDFILE_CHECK_REFERENCES});
}

BENCHMARK(BM_CheckReferencesNested)
    ->Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_CheckLibraryReferencesNested)
    ->Arg(1000)->Arg(10000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ChecksOnTheSmallPackage)->Arg(kSmallPackageLevels)->Unit(benchmark::kMillisecond);

// ---- The filter alone -------------------------------------------------------------------

class Nothing : public UVEPFilterEventHandler {
public:
    explicit Nothing(uint64_t* matches) : matches_(matches) {}
    int startElement(const UVEPName&, const UVEPAttributes&) override {
        ++*matches_;
        return 0;
    }
    int endElement(const UVEPName&) override { return 0; }
    int characters(const char*, int32_t) override { return 0; }
    int processingInstruction(const UVEPName&, const char*, int32_t) override { return 0; }
    int comment(const char*, int32_t) override { return 0; }

private:
    uint64_t* matches_;
};

const char* const kFilterExpressions[] = {
    "//a/b/c[@x]",               // child steps after "//"
    "//a/following-sibling::b",  // siblings
    "//a//c[1]",                 // an any-depth step with positions per level
    "/a/a//a/b",                 // fixed levels, then any depth
};

// Levels of <a><b><c x=""/></b> ... </a><b/>: each a holds the next, and a b follows it.
void BM_FilterNested(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    const char* expression = kFilterExpressions[state.range(1)];
    const zent::FilterExpatName a("a"), b("b"), c("c");
    const char* none[] = {nullptr};
    const char* withX[] = {"x", "", nullptr};
    const zent::FilterExpatAttributes noAttributes(none, 0), xAttribute(withX, 1);
    uint64_t matches = 0;
    UVEPFilter filter;
    if (filter.addExpression(expression, new Nothing(&matches)) != UVEP_OK) {
        state.SkipWithError("the expression was refused");
        return;
    }
    for (auto _ : state) {
        filter.startDocument();
        for (int i = 0; i < levels; ++i) {
            filter.startElement(a, noAttributes);
            filter.startElement(b, noAttributes);
            filter.startElement(c, xAttribute);
            filter.endElement(c);
            filter.endElement(b);
        }
        for (int i = 0; i < levels; ++i) {
            filter.endElement(a);
            filter.startElement(b, noAttributes);
            filter.endElement(b);
        }
        filter.endDocument();
    }
    state.SetComplexityN(levels);
    state.SetLabel(expression);
    state.counters["matches"] = benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kAvgIterations);
}

void FilterArgs(benchmark::internal::Benchmark* b) {
    for (int64_t e = 0; e < static_cast<int64_t>(sizeof kFilterExpressions / sizeof *kFilterExpressions); ++e)
        for (int64_t levels : {1000, 10000, 100000}) b->Args({levels, e});
}
BENCHMARK(BM_FilterNested)->Apply(FilterArgs)->Unit(benchmark::kMillisecond);

}  // namespace
