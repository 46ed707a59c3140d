// What the reading fuzz targets share: a check that written bytes are well-formed XML, a
// report word that notes the highest severity, an input stream over bytes in memory, cut
// into pieces of a chosen size, a host output stream that keeps what a writer wrote (up to a
// bound), and a host handler table of any shape that counts its calls, touches every text it
// is handed, and answers as told.
#pragma once

#include <expat.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>

#include "core/ops/handler_ops.h"
#include "core/streams.h"
#include "tests/host/inner_kit.h"

namespace fuzzkit {

// Whether the bytes are well-formed XML with namespaces; the parser's message otherwise.
inline std::string WellFormed(const std::string& xml) {
    XML_Parser p = XML_ParserCreateNS(nullptr, '^');
    std::string problem;
    if (XML_Parse(p, xml.data(), static_cast<int>(xml.size()), 1) != XML_STATUS_OK)
        problem = std::string(XML_ErrorString(XML_GetErrorCode(p))) + " at line " +
                  std::to_string(XML_GetCurrentLineNumber(p)) + " column " +
                  std::to_string(XML_GetCurrentColumnNumber(p));
    XML_ParserFree(p);
    return problem;
}

// What tells a second copy from the first, or empty when they are the same bytes: a copy
// that settled what it normalises in its first pass gives the same bytes when copied again.
inline std::string CopiedAgainDiffers(const std::string& first, const std::string& second) {
    if (second == first) return {};
    return "the copy of the copy differs from the copy\nfirst:\n" + first + "\nsecond:\n" + second;
}

// The checks of a copy of bytes that a plain read took without a fatal report: the copy is
// well-formed XML, and when that read reported nothing (gPlainReports), copyAgain(copy), the
// copy of the copy, is the same bytes. Empty when both hold.
template <class CopyAgain>
std::string CheckCopy(const std::string& copy, uint64_t plainReports, CopyAgain&& copyAgain) {
    const std::string problem = WellFormed(copy);
    if (!problem.empty()) return "the output is not well-formed: " + problem + "\n" + copy;
    if (plainReports > 0) return {};
    return CopiedAgainDiffers(copy, copyAgain(copy));
}

// Word 1 of a plain read's tables, whatever their shape: the highest severity reported, and
// how many reports there were.
inline uint64_t gPlainSeverity = 0;
inline uint64_t gPlainReports = 0;
inline ZentrovaError* NotePlainReport(void*, int32_t severity, ZentrovaError*) {
    if (static_cast<uint64_t>(severity) > gPlainSeverity) gPlainSeverity = static_cast<uint64_t>(severity);
    ++gPlainReports;
    return nullptr;
}

// An input stream over bytes in memory, handing out at most `chunk` bytes per read.
using MemoryStream = host::BytesInputStream;

// The same as a host's input stream: a context and the two-procedure table.
struct HostInput {
    HostInput(const uint8_t* bytes, size_t length, size_t piece) : data(bytes), size(length), chunk(piece) {
        table.count = 2;
        table.close = &close;
        table.read = &read;
    }
    const ZentrovaInputStreamProcs* procs() const { return &table; }

    const uint8_t* data;
    size_t size;
    size_t chunk;
    size_t pos = 0;
    ZentrovaInputStreamProcs table{};

    static uint32_t read(void* c, void* buffer, uint64_t wanted, uint64_t* count) {
        HostInput& in = *static_cast<HostInput*>(c);
        size_t n = in.size - in.pos;
        if (n > wanted) n = static_cast<size_t>(wanted);
        if (n > in.chunk) n = in.chunk;
        if (n) std::memcpy(buffer, in.data + in.pos, n);
        in.pos += n;
        *count = n;
        return 0;
    }
    static uint32_t close(void*) { return 0; }
};

// A suite as the host gets it: through the one exported entry point.
inline const uint64_t* Suite(int32_t id) {
    const uint64_t* table = nullptr;
    return Zentrova_GetAPI(id, &table) == ZENTROVA_API_OK ? table : nullptr;
}
template <class Proc>
inline Proc Word(const uint64_t* table, int k) {
    return reinterpret_cast<Proc>(table[k]);
}

// Stops the fuzz run with what failed.
[[noreturn]] inline void Fail(const char* target, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", target, what.c_str());
    std::abort();
}

// A host output stream table over a string; bytes beyond the limit are dropped (and cut set).
struct MemorySink {
    explicit MemorySink(size_t bound) : limit(bound) {
        table.count = 3;
        table.close = &close;
        table.write = &write;
        table.flush = &flush;
    }
    const ZentrovaOutputStreamProcs* procs() const { return &table; }

    std::string bytes;
    size_t limit;
    bool cut = false;
    ZentrovaOutputStreamProcs table{};

    static uint32_t write(void* c, const void* b, uint64_t n, uint64_t* written) {
        MemorySink& o = *static_cast<MemorySink*>(c);
        if (o.bytes.size() + n <= o.limit)
            o.bytes.append(static_cast<const char*>(b), static_cast<size_t>(n));
        else
            o.cut = true;
        *written = n;
        return 0;
    }
    static uint32_t flush(void*) { return 0; }
    static uint32_t close(void*) { return 0; }
};

struct Host {
    uint64_t calls = 0;
    bool stopOnReport = false;  // word 1 answers with a record
    bool failSome = false;      // every failEvery-th other call answers with a record
    uint64_t failEvery = 3;
    ZentrovaError record{};
};

// Word W of a shape whose traits are Op<w>. Word 1 of every shape receives reports.
template <template <int> class Op, int W, class P = typename Op<W>::Proc>
struct Counting;
template <template <int> class Op, int W, class... A>
struct Counting<Op, W, ZentrovaError* (*)(void*, A...)> {
    static ZentrovaError* proc(void* context, A... a) {
        auto* host = static_cast<Host*>(context);
        ++host->calls;
        size_t n = 0;
        auto touch = [&n](auto v) {
            using T = decltype(v);
            if constexpr (std::is_same_v<T, const char*>) {
                if (v) n += std::strlen(v);
            } else if constexpr (std::is_same_v<T, const ZTRealRecord*>) {
                if (v && v->text && v->tag1 == zent::kZTRealTag1 && v->tag2 == zent::kZTRealTag2)
                    n += std::strlen(v->text);
            } else if constexpr (std::is_same_v<T, ZentrovaError*>) {
                if (v)
                    for (const char* t : {v->message, v->elementName, v->attributeName, v->attributeValue})
                        if (t) n += std::strlen(t);
            }
        };
        (touch(a), ...);
        (void)touch;  // words without arguments
        (void)n;
        if (W == 1) return host->stopOnReport ? &host->record : nullptr;
        return host->failSome && host->calls % host->failEvery == 0 ? &host->record : nullptr;
    }
};

}  // namespace fuzzkit
