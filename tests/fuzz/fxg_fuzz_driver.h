// One FXG read of arbitrary bytes, shared by the fuzz target and the test that replays its
// corpus. The first byte picks the handler table's size, how the stream cuts the input, how
// the host answers, and whether the read goes into a counting table or into an FXG writer.
// A copy into the writer must be well-formed XML when neither a plain read of the same bytes
// reported anything fatal nor the copy failed; when that read reported nothing, a copy of the
// copy must be the same bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/ops/fxg_ops.h"
#include "core/ops/tlf_ops.h"
#include "core/suites.h"
#include "fxg/fxg_reader.h"
#include "fxg/fxg_writer.h"
#include "tests/fuzz/fuzz_kit.h"

namespace fxgfuzz {

using fuzzkit::Host;
template <int W>
using CountingProc = fuzzkit::Counting<zent::FXGOp, W>;
template <int W>
using CountingTLFProc = fuzzkit::Counting<zent::TLFOp, W>;

struct Input {
    const uint8_t* data;
    size_t size;
    size_t chunk;
    size_t pos = 0;
    static uint32_t read(void* c, void* buffer, uint64_t size, uint64_t* count) {
        Input& in = *static_cast<Input*>(c);
        const size_t n = std::min<size_t>({static_cast<size_t>(size), in.chunk, in.size - in.pos});
        if (n) std::memcpy(buffer, in.data + in.pos, n);
        in.pos += n;
        *count = n;
        return 0;
    }
    static uint32_t close(void*) { return 0; }
};

using fuzzkit::gPlainSeverity;
using fuzzkit::NotePlainReport;

// One copy of FXG bytes into an FXG writer: the writer's suite is an FXG handler table, the
// TLF writer's on the same handle the TLF table of the RichText content.
struct Copied {
    std::string bytes;
    size_t declaration = 0;     // the bytes the writer wrote when it was made
    bool failed = false;        // the read failed
    bool writerFailed = false;  // the writer was left failed
    bool cut = false;
};
inline Copied CopyFXG(const uint8_t* data, size_t size, size_t chunk, uint32_t digests) {
    Copied result;
    const zent::SuiteWord* main = nullptr;
    const zent::SuiteWord* writer = nullptr;
    const zent::SuiteWord* tlfWriter = nullptr;
    zent::LoadMainSuite(&main);
    zent::GetFXGWriterSuite(&writer);
    zent::GetTLFWriterSuite(&tlfWriter);
    fuzzkit::MemorySink out(1u << 20);
    void* handle = nullptr;
    reinterpret_cast<Zentrova_CreateFXGWriterProc>(main[ZENTROVA_MAIN_CREATE_FXG_WRITER])(&handle, &out, out.procs());
    if (!handle) {
        result.failed = true;
        return result;
    }
    result.declaration = out.bytes.size();
    Input input{data, size, chunk};
    ZentrovaInputStreamProcs inProcs{};
    inProcs.count = 2;
    inProcs.close = &Input::close;
    inProcs.read = &Input::read;
    result.failed = zent::ReadFXGDocument(reinterpret_cast<const uint64_t*>(writer), handle,
                                          reinterpret_cast<const uint64_t*>(tlfWriter), handle, &input, &inProcs,
                                          digests) != nullptr;
    // A writer left failed has refused what it was handed (a Graphic newer than it writes,
    // a second root): the copy is known to be incomplete.
    result.writerFailed = static_cast<zent::FXGWriter*>(handle)->error.severity >= 2;
    reinterpret_cast<Zentrova_DestroyFXGWriterProc>(main[ZENTROVA_MAIN_DESTROY_FXG_WRITER])(&handle);
    result.bytes = std::move(out.bytes);
    result.cut = out.cut;
    return result;
}

// What went wrong, or empty.
inline std::string Run(const uint8_t* data, size_t size) {
    if (size < 1) return {};
    static const uint64_t kWords[] = {72, 71, 60, 30, 12, 3, 2, 1};
    static const size_t kChunks[] = {16384, 1, 7, 4096};
    const uint8_t options = data[0];
    ++data;
    --size;

    static uint64_t table[zent::kFXGTableWords];
    static uint64_t tlfTable[zent::kTLFTableWords];
    static bool filled = false;
    if (!filled) {
        zent::FillFXGTable<CountingProc>(table);
        zent::FillTLFTable<CountingTLFProc>(tlfTable);
        filled = true;
    }
    uint64_t words[zent::kFXGTableWords];
    std::memcpy(words, table, sizeof words);
    words[0] = kWords[options & 7];

    Input input{data, size, kChunks[(options >> 4) & 3]};
    ZentrovaInputStreamProcs inProcs{};
    inProcs.count = 2;
    inProcs.close = &Input::close;
    inProcs.read = &Input::read;

    // Every other pair of lengths with element digests on.
    const uint32_t digests = static_cast<uint32_t>((size >> 1) & 1);
    if (options & 8) {
        const size_t chunk = kChunks[(options >> 4) & 3];
        const Copied copy = CopyFXG(data, size, chunk, digests);
        // Nothing but the declaration: the reader passed no element on.
        if (copy.failed || copy.writerFailed || copy.cut || copy.bytes.size() == copy.declaration) return {};

        // The same bytes read plainly, into full tables that note the reports' severity.
        uint64_t plainWords[zent::kFXGTableWords];
        uint64_t plainTLF[zent::kTLFTableWords];
        std::memcpy(plainWords, table, sizeof plainWords);
        std::memcpy(plainTLF, tlfTable, sizeof plainTLF);
        const FXGWriter_ReportErrorProc note = &NotePlainReport;
        plainWords[ZENTROVA_FXG_WORD_ReportError] = reinterpret_cast<uint64_t>(note);
        plainTLF[ZENTROVA_TLF_WORD_ReportError] = reinterpret_cast<uint64_t>(note);
        Host plainHost;
        Input again{data, size, chunk};
        gPlainSeverity = 0;
        fuzzkit::gPlainReports = 0;
        const bool plainFailed =
            zent::ReadFXGDocument(plainWords, &plainHost, plainTLF, &plainHost, &again, &inProcs, digests) != nullptr;
        if (plainFailed || gPlainSeverity >= 3) return {};
        return fuzzkit::CheckCopy(copy.bytes, fuzzkit::gPlainReports, [&](const std::string& out) {
            return CopyFXG(reinterpret_cast<const uint8_t*>(out.data()), out.size(), chunk, digests).bytes;
        });
    }
    Host host;
    host.stopOnReport = (options & 0x40) != 0;
    host.failSome = (options & 0x80) != 0;
    host.failEvery = 5;
    host.record.category = 2;
    host.record.code = 5;
    host.record.severity = (options & 0x80) ? 1 : 0;
    // Reads of an even count of bytes without a TLF table: the content is then dropped.
    zent::ReadFXGDocument(words, &host, (size & 1) ? tlfTable : nullptr, &host, &input, &inProcs,
                          digests);
    return {};
}

}  // namespace fxgfuzz
