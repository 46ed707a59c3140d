// Writing a 200 MB package (compressible XML, incompressible binary, all deflated), beside
// raw zlib deflate plus crc32 of the same bytes at the same settings, and Info-ZIP's
// "zip -6" on the same files for reference.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/zip_bench_data.h"
#include "pkg/zip_factory.h"

namespace {

// Times three ways of writing the same items to disk: through the package classes, with zlib
// called directly, and with the zip command. All three rates are based on the uncompressed total,
// so they compare directly whatever the size of the output. The items are generated before the
// timed loops, and each iteration writes its output anew.
void BM_PackageWrite(benchmark::State& state) {
    const auto& items = zipbench::Items();
    const std::string path = zipbench::BenchFolder() + "/write.zip";
    for (auto _ : state) {
        auto z = ZipPackageFactory_GetInstance()->create(path, "application/vnd.tarvo.kvd", true, nullptr, nullptr,
                                                         nullptr);
        for (const zipbench::Item& item : items) {
            auto f = z->getFile(item.name, false);
            f->setCompression(pkg::kMethodDeflated);
            auto s = f->openStream(pkg::kOpenWrite | pkg::kOpenCreate, false);
            s->writeDirect(item.data.data(), static_cast<std::streamsize>(item.data.size()));
            s->close();
        }
        z->commit();
        z->close();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * zipbench::TotalBytes()));
}

void BM_RawZlibDeflate(benchmark::State& state) {
    const auto& items = zipbench::Items();
    const std::string path = zipbench::BenchFolder() + "/raw.bin";
    std::unique_ptr<unsigned char[]> out(new unsigned char[65536]);
    for (auto _ : state) {
        FILE* f = fopen(path.c_str(), "wb");
        for (const zipbench::Item& item : items) {
            uLong crc = crc32(0, reinterpret_cast<const Bytef*>(item.data.data()), static_cast<uInt>(item.data.size()));
            // Nothing else uses the checksum, so without this the compiler could drop its
            // computation.
            benchmark::DoNotOptimize(crc);
            z_stream z = {};
            // Raw deflate with the 32 KB window and memory level 9; zlib's default level
            // corresponds to 6, the level given to the zip command.
            deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(item.data.data()));
            z.avail_in = static_cast<uInt>(item.data.size());
            int r = Z_OK;
            while (r == Z_OK) {
                z.next_out = out.get();
                z.avail_out = 65536;
                // The whole item is supplied at once, so Z_FINISH is right from the first call.
                // Z_OK means that the output block filled up and more is to come; Z_STREAM_END
                // ends the loop.
                r = deflate(&z, Z_FINISH);
                fwrite(out.get(), 1, 65536 - z.avail_out, f);
            }
            deflateEnd(&z);
        }
        fclose(f);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * zipbench::TotalBytes()));
}

void BM_InfoZipDeflate6(benchmark::State& state) {
    const std::string dir = zipbench::BenchFolder();
    const std::string tree = dir + "/tree";
    // The library may call this function several times while it settles the iteration count; the
    // static writes the files only once per process.
    static const bool written = [&] {
        // The folders must exist first, as fopen does not create them.
        std::system(("rm -rf '" + tree + "' && mkdir -p '" + tree + "/LIBRARY/media'").c_str());
        for (const zipbench::Item& item : zipbench::Items()) {
            FILE* f = fopen((tree + "/" + item.name).c_str(), "wb");
            fwrite(item.data.data(), 1, item.data.size(), f);
            fclose(f);
        }
        return true;
    }();
    benchmark::DoNotOptimize(written);
    // The old archive is removed because zip would otherwise update it instead of starting a new
    // one.
    const std::string command = "cd '" + tree + "' && rm -f ../infozip.zip && zip -q -6 -r ../infozip.zip LIBRARY";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("zip failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * zipbench::TotalBytes()));
}

// Real time matters above all for the zip command: it runs in a child process, whose work the CPU
// time of this process would not include.
BENCHMARK(BM_PackageWrite)->Unit(benchmark::kMillisecond)->MinTime(5)->UseRealTime();
BENCHMARK(BM_RawZlibDeflate)->Unit(benchmark::kMillisecond)->MinTime(5)->UseRealTime();
BENCHMARK(BM_InfoZipDeflate6)->Unit(benchmark::kMillisecond)->MinTime(5)->UseRealTime();

}  // namespace
