// The steps of the TLF fuzz target, shared with the test that replays its corpus: arbitrary
// bytes read as standalone TLF markup, into a table that only counts its calls or into the
// TLF writer itself. The first byte picks the table's size, how the stream cuts the input,
// how the host answers and whether the writer is the table. A copy into the writer must be
// well-formed XML when neither a plain read of the same bytes reported anything fatal nor
// the copy failed; when that read reported nothing, a copy of the copy must be the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>

#include "core/ops/tlf_ops.h"
#include "core/streams.h"
#include "tests/fuzz/fuzz_kit.h"
#include "tlf/tlf_reader.h"
#include "tlf/tlf_writer.h"

namespace tlffuzz {

using fuzzkit::MemoryStream;

using fuzzkit::Host;
template <int W>
using CountingProc = fuzzkit::Counting<zent::TLFOp, W>;

// One copy of TLF bytes into a standalone TLF writer.
struct Copied {
    std::string bytes;
    bool failed = false;        // the read failed
    bool writerFailed = false;  // the writer was left failed
    bool cut = false;
};
inline Copied CopyTLF(const uint8_t* data, size_t size, size_t chunk, bool writeDefaults) {
    Copied result;
    fuzzkit::MemorySink out(1u << 20);
    zent::ZentrovaKVDWriterData* writer = zent::CreateTLFWriter(&out, out.procs(), writeDefaults);
    const uint64_t* suite = nullptr;
    zent::GetTLFWriterSuite(&suite);
    MemoryStream input(data, size, chunk);
    xqvs::QVSError record;
    result.failed = zent::ReadTLFStream(input, suite, writer, record) != nullptr;
    // A writer left failed has refused what it was handed: the copy is known to be
    // incomplete.
    result.writerFailed = writer->error.severity >= 2;
    delete writer;
    result.bytes = std::move(out.bytes);
    result.cut = out.cut;
    return result;
}

// What went wrong, or empty.
inline std::string Run(const uint8_t* data, size_t size) {
    if (size < 1) return {};
    const uint8_t options = data[0];
    ++data;
    --size;
    static const uint64_t kWords[] = {29, 28, 25, 16, 10, 5, 3, 29};
    static const size_t kChunks[] = {16192, 1, 7, 4096};
    const size_t chunk = kChunks[(options >> 4) & 3];
    xqvs::QVSError record;
    MemoryStream input(data, size, chunk);
    static uint64_t table[zent::kTLFTableWords];
    static bool filled = false;
    if (!filled) {
        zent::FillTLFTable<CountingProc>(table);
        filled = true;
    }

    if (options & 8) {
        // Into the writer: the read's output is the writer's input.
        const bool writeDefaults = (options & 4) != 0;
        const Copied copy = CopyTLF(data, size, chunk, writeDefaults);
        if (copy.failed || copy.writerFailed || copy.cut || copy.bytes.empty()) return {};

        // The same bytes read plainly, into a full table that notes the reports' severity.
        uint64_t plain[zent::kTLFTableWords];
        std::memcpy(plain, table, sizeof plain);
        const TLFWriter_ReportErrorProc note = &fuzzkit::NotePlainReport;
        plain[ZENTROVA_TLF_WORD_ReportError] = reinterpret_cast<uint64_t>(note);
        Host plainHost;
        MemoryStream again(data, size, chunk);
        fuzzkit::gPlainSeverity = 0;
        fuzzkit::gPlainReports = 0;
        xqvs::QVSError plainRecord;
        if (zent::ReadTLFStream(again, plain, &plainHost, plainRecord) || fuzzkit::gPlainSeverity >= 3) return {};
        return fuzzkit::CheckCopy(copy.bytes, fuzzkit::gPlainReports, [&](const std::string& out) {
            return CopyTLF(reinterpret_cast<const uint8_t*>(out.data()), out.size(), chunk, writeDefaults).bytes;
        });
    }
    uint64_t words[zent::kTLFTableWords];
    std::memcpy(words, table, sizeof words);
    words[0] = kWords[options & 7];
    Host host;
    host.stopOnReport = (options & 0x40) != 0;
    host.failSome = (options & 0x80) != 0;
    host.record.category = (options & 0x80) ? 2 : 1;
    host.record.code = (options & 0x80) ? 3 : 5;
    host.record.severity = (options & 0x80) ? 1 : 2;
    zent::ReadTLFStream(input, words, &host, record);
    return {};
}

}  // namespace tlffuzz
