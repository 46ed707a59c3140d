// What the zip fuzz target does with one input; the package tests replay saved inputs
// through the same steps. The first byte chooses options, the rest is the archive.
#pragma once

#include <cstdint>
#include <cstring>

#include "pkg/zip_factory.h"
#include "tests/fuzz/mem_file_system.h"

namespace zipfuzz {

// Opens one archive held in memory, reads through its entries and, on request, writes it out again
// and reads the result. Run takes its switches from the first byte, stores the remaining bytes as
// in.zip in a memory file system and hands the opened package to ReadEverything. Entry data goes
// through Drain and is discarded. A PackageException ends the step it interrupts quietly, while
// any other exception leaves Run.
class FuzzOptions : public pkg::IPkgOptions {
public:
    uint32_t conformance = 0;
    uint32_t getOption(uint32_t id) override { return id == pkg::kOptionConformance ? conformance : 0; }
};

// Reads at most limit bytes of an entry.
inline uint64_t Drain(pkg::IPkgStream& s, uint64_t limit) {
    char block[4096];
    uint64_t total = 0;
    while (total < limit) {
        s.read(block, sizeof block);
        const std::streamsize n = s.gcount();
        if (n <= 0) break;
        total += static_cast<uint64_t>(n);
    }
    return total;
}

inline void ReadEverything(pkg::zip::ZipPackage& p, bool seek) {
    constexpr uint64_t kEntryLimit = 1 << 22, kSeekLimit = 1 << 20;
    (void)p.getMimeType();
    (void)p.getProperty(pkg::kPropComment);
    for (auto it = p.createEntryIterator(nullptr, ""); it->hasMore(); it->advance()) {
        auto e = it->current();
        (void)p.entryType(e->getPath());
        if (e->getKind() != pkg::kEntryFile) {
            for (auto sub = p.createEntryIterator(e->asDirectory(), ""); sub->hasMore(); sub->advance()) {
            }
            continue;
        }
        auto f = e->asFile();
        // The handler sits inside the loop, so a damaged entry loses just its own remaining steps.
        // A PackageException from the iterators is caught in Run instead and ends the whole
        // reading.
        try {
            (void)f->getSize();
            (void)f->getCRC();
            (void)f->getProperty(pkg::kPropDosDate);
            (void)f->resolvePath("../x/./y.png");
            auto s = f->openStream(pkg::kOpenRead, false);
            Drain(*s, kEntryLimit);
            s->close();
            auto raw = f->openStream(pkg::kOpenRead, true);
            Drain(*raw, kEntryLimit);
            if (seek && f->getSize() < kSeekLimit) {
                auto t = f->openStream(pkg::kOpenRead, false);
                t->seekg(static_cast<std::streamoff>(f->getSize() / 2));
                Drain(*t, 100);
            }
        } catch (const pkg::PackageException&) {
            // a damaged entry; the others are still read
        }
    }
}

inline void Run(const uint8_t* data, size_t size) {
    if (size < 1) return;
    const uint8_t flags = data[0];
    memfs::MemFileSystem fs;
    // A one-byte input carries flags alone and gives an empty archive.
    fs.files["in.zip"] = std::make_shared<std::string>(reinterpret_cast<const char*>(data + 1), size - 1);
    FuzzOptions options;
    // Bits 0-1 give a conformance of 0 to 3, bit 2 asks for the seek and bit 3 for the rewrite:
    // flags 0x0E mean conformance 2 with both.
    options.conformance = flags & 3;
    try {
        auto p = ZipPackageFactory_GetInstance()->openPath("in.zip", pkg::kOpenRead, &fs, &options, nullptr);
        ReadEverything(*p, (flags & 4) != 0);
        if (flags & 8) {
            // Rewrite it, add an entry, read the result back.
            auto extra = p->getFile("added/new.xml", false);
            auto out = extra->openStream(pkg::kOpenWrite, false);
            out->writeDirect("<x/>", 4);
            out->close();
            p->saveAs("out.zip", pkg::kOpenWrite | pkg::kOpenCreate);
            p->close();
            // The result is read from the same memory file system, this time with no options
            // object.
            auto q = ZipPackageFactory_GetInstance()->openPath("out.zip", pkg::kOpenRead, &fs, nullptr, nullptr);
            ReadEverything(*q, false);
        }
    } catch (const pkg::PackageException&) {
    }
}

}  // namespace zipfuzz
