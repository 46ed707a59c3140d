// What the package fuzz targets share: an input cut into pieces at a marker, and a
// package over a host container held in memory, opened and closed through the main suite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_kit.h"
#include "tests/host/host_container.h"

namespace fuzzkit {

// The input's pieces between the markers "@@" (at most `most`; the last keeps the rest).
inline std::vector<std::string> Pieces(const uint8_t* data, size_t size, size_t most) {
    const std::string all(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> pieces;
    size_t from = 0;
    while (pieces.size() + 1 < most) {
        const size_t at = all.find("@@", from);
        if (at == std::string::npos) break;
        pieces.push_back(all.substr(from, at - from));
        from = at + 2;
    }
    pieces.push_back(all.substr(from));
    return pieces;
}

// A name as a host hands it over through the C tables: up to its first NUL.
inline std::string CName(const std::string& text) { return text.substr(0, text.find('\0')); }

// The non-empty lines of a piece as names, without their line ends.
inline std::vector<std::string> Lines(const std::string& piece) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (from <= piece.size()) {
        size_t at = piece.find('\n', from);
        if (at == std::string::npos) at = piece.size();
        const std::string name = CName(piece.substr(from, at - from));
        if (!name.empty()) lines.push_back(name);
        from = at + 1;
    }
    return lines;
}

// The main suite and the package suite, and a package opened over a host container.
struct PackageSuites {
    const uint64_t* main = Suite(ZENTROVA_SUITE_MAIN);
    const uint64_t* pkg = Suite(ZENTROVA_SUITE_PACKAGE);

    void* open(host::HostContainer& container, uint32_t mode) const {
        void* package = nullptr;
        if (Word<Zentrova_OpenKVDFileFromContainerProc>(main, ZENTROVA_MAIN_OPEN_KVD_FILE_FROM_CONTAINER)(
                container.context(), container.procs(), mode, &package, nullptr))
            return nullptr;
        return package;
    }
    const ZentrovaError* close(void* package) const {
        return Word<Zentrova_CloseKVDFileProc>(main, ZENTROVA_MAIN_CLOSE_KVD_FILE)(package);
    }
    template <class Proc>
    Proc word(int k) const {
        return Word<Proc>(pkg, k);
    }
};

// Reads a whole host input stream the package handed out, and ends it.
inline std::string DrainHost(void* stream, const ZentrovaInputStreamProcs* procs, size_t limit = 1u << 22) {
    std::string bytes;
    char block[4096];
    for (;;) {
        uint64_t n = 0;
        if (procs->read(stream, block, sizeof block, &n) || n == 0 || bytes.size() >= limit) break;
        bytes.append(block, static_cast<size_t>(n));
    }
    procs->close(stream);
    return bytes;
}

}  // namespace fuzzkit
