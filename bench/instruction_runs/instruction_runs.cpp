// The programs bench/instructions runs under cachegrind, one run each, so that their
// instruction counts can be set side by side:
//
//   instruction_runs document FILE   writes the generated document (the same bytes every time)
//   instruction_runs read PACKAGE    reads its DOMDocument.xml through the package suite into a
//                                    handler table that does nothing; fails on any report
//   instruction_runs expat FILE      the XML parser alone on the bytes of FILE, with the
//                                    reader's settings and callbacks that do nothing
//   instruction_runs inflate FILE    zlib's raw inflate alone on the deflate stream in FILE
//
// The parser and the inflater take and give their bytes in the pieces the reader and the
// zip library use, so that each side of a ratio does the same work in the same steps.
#include <expat.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "bench/baselines.h"
#include "bench/generated_document.h"
#include "bench/nothing_table.h"
#include "pkg/zip_stream.h"
#include "reader/kvd_reader.h"
#include "zentrova.h"

namespace {

int WriteDocument(const char* path) {
    const std::string d = bench::GeneratedDocument();
    FILE* f = std::fopen(path, "wb");
    if (!f || std::fwrite(d.data(), 1, d.size(), f) != d.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    std::printf("%zu %zu\n", d.size(), bench::AttributeBytes(d));
    return 0;
}

struct File {
    FILE* f;
    explicit File(const char* path) : f(std::fopen(path, "rb")) {}
    ~File() {
        if (f) std::fclose(f);
    }
};

int Read(const char* path) {
    const uint64_t *main = nullptr, *package = nullptr;
    if (Zentrova_GetAPI(ZENTROVA_SUITE_MAIN, &main) != ZENTROVA_API_OK ||
        Zentrova_GetAPI(ZENTROVA_SUITE_PACKAGE, &package) != ZENTROVA_API_OK)
        return 1;
    const auto open = reinterpret_cast<Zentrova_OpenKVDFileProc>(main[ZENTROVA_MAIN_OPEN_KVD_FILE]);
    const auto close = reinterpret_cast<Zentrova_CloseKVDFileProc>(main[ZENTROVA_MAIN_CLOSE_KVD_FILE]);
    const auto read = reinterpret_cast<KVDFile_ReadDocumentProc>(package[ZENTROVA_KVDFILE_READ_DOCUMENT]);
    void* handle = nullptr;
    if (open(path, 0, &handle, nullptr, nullptr, nullptr)) {
        std::fprintf(stderr, "cannot open %s\n", path);
        return 1;
    }
    uint64_t reports = 0;
    const ZentrovaError* e = read(handle, bench::NothingTable(), nullptr, &reports);
    const bool closed = close(handle) == nullptr;
    if (e || reports || !closed) {
        std::fprintf(stderr, "%s: the read %s (%llu reports)\n", path, e ? "failed" : "was not clean",
                     static_cast<unsigned long long>(reports));
        return 1;
    }
    return 0;
}

int Expat(const char* path) {
    File in(path);
    if (!in.f) return 1;
    XML_Parser p = bench::NothingParser();
    bool ok = true;
    for (bool final = false; ok && !final;) {
        void* buffer = XML_GetBuffer(p, static_cast<int>(zent::kKVDReadChunk));
        const std::size_t n = std::fread(buffer, 1, zent::kKVDReadChunk, in.f);
        final = n == 0;
        ok = XML_ParseBuffer(p, static_cast<int>(n), final) == XML_STATUS_OK;
    }
    XML_ParserFree(p);
    if (!ok) std::fprintf(stderr, "%s: the parse failed\n", path);
    return ok ? 0 : 1;
}

int Inflate(const char* path) {
    File in(path);
    if (!in.f) return 1;
    constexpr std::size_t kIn = pkg::zip::ZipPkgStreamData::kInflateChunk;
    std::unique_ptr<Bytef[]> input(new Bytef[kIn]), output(new Bytef[zent::kKVDReadChunk]);
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return 1;
    int r = Z_OK;
    uint64_t produced = 0;
    while (r == Z_OK) {
        if (z.avail_in == 0) {
            z.next_in = input.get();
            z.avail_in = static_cast<uInt>(std::fread(input.get(), 1, kIn, in.f));
            if (z.avail_in == 0) break;
        }
        z.next_out = output.get();
        z.avail_out = static_cast<uInt>(zent::kKVDReadChunk);
        r = inflate(&z, Z_NO_FLUSH);
        produced += zent::kKVDReadChunk - z.avail_out;
    }
    inflateEnd(&z);
    if (r != Z_STREAM_END) std::fprintf(stderr, "%s: not a whole deflate stream\n", path);
    return r == Z_STREAM_END && produced > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3) {
        const std::string mode = argv[1];
        if (mode == "document") return WriteDocument(argv[2]);
        if (mode == "read") return Read(argv[2]);
        if (mode == "expat") return Expat(argv[2]);
        if (mode == "inflate") return Inflate(argv[2]);
    }
    std::fprintf(stderr, "usage: instruction_runs document|read|expat|inflate FILE\n");
    return 2;
}
