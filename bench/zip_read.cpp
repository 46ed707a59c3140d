// Reading every entry of a 200 MB package, beside the same work done with zlib's raw
// inflate and crc32 directly on the same bytes.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <memory>

#include "bench/zip_bench_data.h"
#include "pkg/zip_factory.h"

namespace {

// Reads one package in two ways and reports both rates over the same byte total. The package is
// written on first use, then reopened to record where each entry's data lies, its sizes, its
// method and its checksum. One benchmark goes through the package's iterator and streams; the
// other uses only those recorded positions, so it spends no time on the directory. Both open and
// close the file inside the timed loop.
struct Located {
    uint64_t dataOffset, compressed, size;
    uint32_t crc;
    bool deflated;
};

struct Package {
    std::string path;
    std::vector<Located> entries;
};

// Writes the package once (XML deflated, binary stored) and notes where each entry's data is.
const Package& ThePackage() {
    // Both benchmarks ask for the package before their loops start, so building it is not timed.
    static const Package package = [] {
        Package p;
        p.path = zipbench::BenchFolder() + "/read.zip";
        auto* factory = ZipPackageFactory_GetInstance();
        auto z = factory->create(p.path, "application/vnd.tarvo.kvd", true, nullptr, nullptr, nullptr);
        for (const zipbench::Item& item : zipbench::Items()) {
            auto f = z->getFile(item.name, false);
            f->setCompression(item.xml ? pkg::kMethodDeflated : pkg::kMethodStored);
            auto s = f->openStream(pkg::kOpenWrite | pkg::kOpenCreate, false);
            s->writeDirect(item.data.data(), static_cast<std::streamsize>(item.data.size()));
            s->close();
        }
        // The commit has to come before the reopening below, which reads the directory back from
        // the file.
        z->commit();
        z->close();
        auto r = factory->openPath(p.path, pkg::kOpenRead, nullptr, nullptr, nullptr);
        for (const auto& record : r->currentDirectory().records()) {
            // Not one of the generated items, so it is left out of the raw read.
            if (record->name == "mimetype") continue;
            auto f = std::static_pointer_cast<pkg::zip::ZipPkgFile>(
                std::shared_ptr<pkg::zip::ZipPkgEntry>(r->entryForRecord(record)));
            // The data follows the fixed 30 bytes of the local header, the name and the extra
            // field. With a header at 1000, a 17-byte name and no extra field it starts at 1047.
            // The lengths come from the local header because the extra field in the central
            // directory can differ.
            p.entries.push_back({record->localHeaderOffset64 + 30 + f->currentLocal_->nameLength +
                                     f->currentLocal_->extraLength,
                                 record->compressedSize64, record->uncompressedSize64, record->crc32,
                                 record->method == 8});
        }
        return p;
    }();
    return package;
}

void BM_PackageRead(benchmark::State& state) {
    const Package& p = ThePackage();
    std::unique_ptr<char[]> buffer(new char[65536]);
    for (auto _ : state) {
        auto z = ZipPackageFactory_GetInstance()->openPath(p.path, pkg::kOpenRead, nullptr, nullptr, nullptr);
        uint64_t total = 0;
        for (auto it = z->createEntryIterator(nullptr, ""); it->hasMore(); it->advance()) {
            auto f = it->current()->asFile();
            auto s = f->openStream(pkg::kOpenRead, false);
            for (;;) {
                // The count decides the end, so a short last block is still added: 256000 bytes
                // come as three full blocks, one of 59392 and then an empty read.
                s->read(buffer.get(), 65536);
                if (s->gcount() <= 0) break;
                total += static_cast<uint64_t>(s->gcount());
            }
            s->close();
        }
        z->close();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * zipbench::TotalBytes()));
}

void BM_RawZlibRead(benchmark::State& state) {
    const Package& p = ThePackage();
    std::unique_ptr<unsigned char[]> in(new unsigned char[65536]);
    std::unique_ptr<unsigned char[]> out(new unsigned char[65536]);
    for (auto _ : state) {
        FILE* f = fopen(p.path.c_str(), "rb");
        uint64_t total = 0;
        for (const Located& e : p.entries) {
            fseeko(f, static_cast<off_t>(e.dataOffset), SEEK_SET);
            uLong crc = crc32(0, nullptr, 0);
            uint64_t left = e.compressed;
            if (!e.deflated) {
                while (left > 0) {
                    // Never asks for more than the entry has left, so the next header is not taken
                    // for data.
                    const size_t n = fread(in.get(), 1, std::min<uint64_t>(left, 65536), f);
                    crc = crc32(crc, in.get(), static_cast<uInt>(n));
                    left -= n;
                    total += n;
                }
            } else {
                z_stream z = {};
                // Negative window bits mean raw deflate data, as zip entries hold it, without
                // zlib's header and trailer.
                inflateInit2(&z, -15);
                int r = Z_OK;
                while (r == Z_OK) {
                    // Refills only when inflate has used up its input; an earlier refill would
                    // overwrite bytes not yet read.
                    if (z.avail_in == 0 && left > 0) {
                        const size_t n = fread(in.get(), 1, std::min<uint64_t>(left, 65536), f);
                        left -= n;
                        z.next_in = in.get();
                        z.avail_in = static_cast<uInt>(n);
                    }
                    z.next_out = out.get();
                    z.avail_out = 65536;
                    // Anything but Z_OK ends the loop, the end of the stream and an error alike.
                    // Output cut short by an error then shows in the checksum comparison below.
                    r = inflate(&z, Z_NO_FLUSH);
                    const size_t produced = 65536 - z.avail_out;
                    crc = crc32(crc, out.get(), static_cast<uInt>(produced));
                    total += produced;
                }
                inflateEnd(&z);
            }
            // The recorded checksum covers the uncompressed bytes, which is why the deflated
            // branch sums its output and not its input.
            if (crc != e.crc) state.SkipWithError("crc");
        }
        fclose(f);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * zipbench::TotalBytes()));
}

BENCHMARK(BM_PackageRead)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_RawZlibRead)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
