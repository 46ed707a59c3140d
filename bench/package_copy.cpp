// Copying a generated KVD package (about 200 MB: a large DOMDocument.xml, a few hundred
// library item parts, binary media) with the example host's logic, beside its parts: the
// reader alone into a table that does nothing, the writer alone producing the same parts,
// and a plain copy of the same entries with Info-ZIP (unzip, then zip).
//
// ZENTROVA_BENCH_PACKAGE_MB sets the size (default 200). The package is generated once into
// a folder under $TMPDIR (else /tmp) and zipped with Info-ZIP, mimetype first and stored.
#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/suites.h"
#include "core/vocab/vocab.h"
#include "examples/kvdcopy_copy.h"

namespace {

namespace fs = std::filesystem;

constexpr int kItemParts = 300;
constexpr int kMediaFiles = 20;

struct Fixture {
    std::string dir;
    std::string folder;   // the package as a folder
    std::string archive;  // the same, zipped
    uint64_t bytes = 0;
    int documentCollections = 0;  // pairs of empty collections in DOMDocument.xml
    int itemCollections = 0;      // per item part
};

const char* kRoot =
    "<DOMDocument xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns=\"http://ns.tarvo.com/kvd/2008/\" "
    "width=\"1920\" height=\"1080\" frameRate=\"30\" kvdVersion=\"2.2\" creatorInfo=\"bench\" platform=\"Macintosh\" "
    "majorVersion=\"13\" buildNumber=\"402\">\n";

int Run(const std::string& command) { return std::system(command.c_str()); }

const Fixture& Package() {
    static const Fixture f = [] {
        Fixture x;
        const char* mbText = std::getenv("ZENTROVA_BENCH_PACKAGE_MB");
        const uint64_t total = uint64_t(mbText ? std::atoi(mbText) : 200) << 20;
        const char* tmp = std::getenv("TMPDIR");
        x.dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/zentrova_bench_package_copy";
        x.folder = x.dir + "/package";
        x.archive = x.dir + "/package.kvd";
        fs::remove_all(x.dir);
        fs::create_directories(x.folder + "/LIBRARY/items");
        fs::create_directories(x.folder + "/bin");
        std::ofstream(x.folder + "/mimetype") << "application/vnd.tarvo.kvd";

        // Two fifths the document, one tenth the item parts, half the media.
        const std::string pair = "  <folders/>\n  <timelines/>\n";
        x.documentCollections = static_cast<int>(total * 2 / 5 / pair.size());
        {
            std::ofstream doc(x.folder + "/DOMDocument.xml");
            doc << kRoot;
            for (int k = 0; k < x.documentCollections; ++k) doc << pair;
            doc << "</DOMDocument>";
        }
        const std::string inner = "  <symbols/>\n  <media/>\n";
        x.itemCollections = static_cast<int>(total / 10 / kItemParts / inner.size());
        for (int i = 0; i < kItemParts; ++i) {
            std::ofstream item(x.folder + "/LIBRARY/items/item" + std::to_string(i) + ".xml");
            // A part's root is exempt from the content model; what is inside it is not.
            item << "<DOMDocument xmlns=\"http://ns.tarvo.com/kvd/2008/\" kvdVersion=\"2.2\">\n";
            for (int k = 0; k < x.itemCollections; ++k) item << inner;
            item << "</DOMDocument>";
        }
        std::mt19937_64 random(42);
        const uint64_t mediaSize = total / 2 / kMediaFiles;
        for (int m = 0; m < kMediaFiles; ++m) {
            std::string data(mediaSize, '\0');
            if (m % 2 == 0) {
                for (auto& c : data) c = static_cast<char>(random());  // as compressed media is
            } else {
                for (uint64_t k = 0; k < mediaSize; ++k) data[k] = static_cast<char>("0123456789abcdef"[(k * k) % 16]);
            }
            std::ofstream(x.folder + "/LIBRARY/media" + std::to_string(m) + ".bin", std::ios::binary) << data;
        }
        Run("cd '" + x.folder + "' && zip -q -X -0 '" + x.archive + "' mimetype && zip -q -X -r -6 '" + x.archive +
            "' . -x mimetype");
        for (const auto& e : fs::recursive_directory_iterator(x.folder))
            if (e.is_regular_file()) x.bytes += e.file_size();
        return x;
    }();
    return f;
}

kvdcopy::Api Suites() {
    kvdcopy::Api api;
    zent::LoadMainSuite(&api.main);
    zent::LoadKVDFileSuite(&api.pkg);
    zent::GetKVDWriterSuite(&api.writer);
    return api;
}

ZentrovaError* Nothing() { return nullptr; }

// The example host's copy, zip to zip.
void BM_CopyPackage(benchmark::State& state) {
    const Fixture& f = Package();
    const kvdcopy::Api api = Suites();
    const std::string out = f.dir + "/copy.kvd";
    for (auto _ : state) {
        fs::remove(out);
        if (kvdcopy::Copy(api, f.archive, out, {}, {}, true) != 0) state.SkipWithError("copy failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}

// The reader alone: every XML part of the archive into a table whose words do nothing.
void BM_ReadPartsIntoNothing(benchmark::State& state) {
    const Fixture& f = Package();
    const kvdcopy::Api api = Suites();
    std::vector<uint64_t> table(ZENTROVA_DOCUMENT_WRITER_SUITE_WORDS, reinterpret_cast<uint64_t>(&Nothing));
    table[0] = ZENTROVA_DOCUMENT_WRITER_SUITE_WORDS;
    uint64_t xmlBytes = fs::file_size(f.folder + "/DOMDocument.xml");
    for (int i = 0; i < kItemParts; ++i)
        xmlBytes += fs::file_size(f.folder + "/LIBRARY/items/item" + std::to_string(i) + ".xml");
    for (auto _ : state) {
        void* package = nullptr;
        api.mainWord<Zentrova_OpenKVDFileProc>(7)(f.archive.c_str(), 0, &package, nullptr, nullptr, nullptr);
        auto read = api.pkgWord<KVDFile_ReadDocumentProc>(3);
        if (read(package, table.data(), nullptr, nullptr)) state.SkipWithError("read failed");
        for (int i = 0; i < kItemParts; ++i) {
            const std::string name = "items/item" + std::to_string(i) + ".xml";
            if (read(package, table.data(), name.c_str(), nullptr)) state.SkipWithError("read failed");
        }
        api.mainWord<Zentrova_CloseKVDFileProc>(9)(package);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xmlBytes));
}

// The writer alone: the same XML parts written into a new zip package by suite-6 calls.
void BM_WriteParts(benchmark::State& state) {
    const Fixture& f = Package();
    const kvdcopy::Api api = Suites();
    const std::string out = f.dir + "/written.kvd";
    using Collection = ZentrovaError* (*)(void*, int32_t);
    const auto start = reinterpret_cast<Collection>(api.writer[5]);
    const auto end = reinterpret_cast<Collection>(api.writer[6]);
    namespace prop = zent::kvdprop_id;
    for (auto _ : state) {
        fs::remove(out);
        void* package = nullptr;
        api.mainWord<Zentrova_OpenKVDFileProc>(7)(out.c_str(), 1, &package, nullptr, nullptr, nullptr);
        auto open = api.pkgWord<KVDFile_OpenDocumentWriterProc>(4);
        auto close = api.pkgWord<KVDFile_CloseDocumentWriterProc>(5);
        void* w = nullptr;
        open(package, nullptr, 1, 1, &w);
        start(w, zent::kvd_id::DOMDocument);
        for (int k = 0; k < f.documentCollections; ++k) {
            start(w, prop::folders), end(w, prop::folders);
            start(w, prop::timelines), end(w, prop::timelines);
        }
        end(w, zent::kvd_id::DOMDocument);
        if (close(package, w)) state.SkipWithError("write failed");
        for (int i = 0; i < kItemParts; ++i) {
            const std::string name = "items/item" + std::to_string(i) + ".xml";
            open(package, name.c_str(), 1, 1, &w);
            start(w, zent::kvd_id::DOMDocument);
            for (int k = 0; k < f.itemCollections; ++k) {
                start(w, prop::symbols), end(w, prop::symbols);
                start(w, prop::media), end(w, prop::media);
            }
            end(w, zent::kvd_id::DOMDocument);
            if (close(package, w)) state.SkipWithError("write failed");
        }
        api.mainWord<Zentrova_CloseKVDFileProc>(9)(package);
    }
}

// The same entries copied with Info-ZIP: unpacked, then zipped again at level 6.
void BM_InfoZipCopy(benchmark::State& state) {
    const Fixture& f = Package();
    const std::string unpacked = f.dir + "/unpacked";
    const std::string out = f.dir + "/infozip.kvd";
    for (auto _ : state) {
        fs::remove_all(unpacked);
        fs::remove(out);
        if (Run("unzip -q '" + f.archive + "' -d '" + unpacked + "' && cd '" + unpacked + "' && zip -q -X -0 '" + out +
                "' mimetype && zip -q -X -r -6 '" + out + "' . -x mimetype") != 0)
            state.SkipWithError("Info-ZIP failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}

// ---- The copy's parts, as the copy is measured against: the parser over the input's XML
// parts, the parser over the XML parts the copy wrote, and "zip -6" of what it wrote.

// The XML parts under a folder, read into memory.
std::vector<std::string> XmlParts(const std::string& folder) {
    std::vector<std::string> parts;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file() || e.path().extension() != ".xml") continue;
        std::ifstream in(e.path(), std::ios::binary);
        parts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return parts;
}

// The copy's output unpacked (made once, outside any timing).
const std::string& WrittenFolder() {
    static const std::string folder = [] {
        const Fixture& f = Package();
        const std::string out = f.dir + "/copy_for_parts.kvd";
        const std::string unpacked = f.dir + "/written";
        fs::remove(out);
        fs::remove_all(unpacked);
        kvdcopy::Copy(Suites(), f.archive, out, {}, {}, true);
        Run("unzip -q '" + out + "' -d '" + unpacked + "'");
        return unpacked;
    }();
    return folder;
}

void ParseAll(benchmark::State& state, const std::vector<std::string>& parts) {
    uint64_t bytes = 0;
    for (const auto& p : parts) bytes += p.size();
    for (auto _ : state) {
        for (const std::string& part : parts) {
            XML_Parser p = XML_ParserCreateNS(nullptr, '^');
            XML_SetReturnNSTriplet(p, 1);
            XML_SetElementHandler(p, [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
            XML_SetCharacterDataHandler(p, [](void*, const XML_Char*, int) {});
            if (XML_Parse(p, part.data(), static_cast<int>(part.size()), 1) != XML_STATUS_OK)
                state.SkipWithError("the parse failed");
            XML_ParserFree(p);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_PartExpatOfInput(benchmark::State& state) { ParseAll(state, XmlParts(Package().folder)); }
void BM_PartExpatOfWritten(benchmark::State& state) { ParseAll(state, XmlParts(WrittenFolder())); }

void BM_PartZip6OfWritten(benchmark::State& state) {
    const std::string& folder = WrittenFolder();
    const std::string out = Package().dir + "/zip6.kvd";
    for (auto _ : state) {
        fs::remove(out);
        if (Run("cd '" + folder + "' && zip -q -X -0 '" + out + "' mimetype && zip -q -X -r -6 '" + out +
                "' . -x mimetype") != 0)
            state.SkipWithError("zip failed");
    }
}

BENCHMARK(BM_CopyPackage)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_ReadPartsIntoNothing)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_WriteParts)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_InfoZipCopy)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_PartExpatOfInput)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_PartExpatOfWritten)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_PartZip6OfWritten)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
