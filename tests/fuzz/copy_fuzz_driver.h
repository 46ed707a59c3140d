// One copy of arbitrary bytes, shared by the fuzz target and the test that replays its
// corpus: the bytes read as a document part into a handler table that only counts its calls;
// when that read has no report of severity 3, the same bytes read straight into a document
// writer, as a host copies a package. What must then hold:
//   - the copy has no report of severity 3 either, unless the writer refused, and then the
//     read returns a record; when the plain read had no report of severity 2 either, the
//     writer is not left failed (whatever the reader passes, the writer takes), unless by
//     its version gate; both hold unless the writer refused a document root where it stood;
//   - what the writer wrote, when the reader passed anything on, is well-formed XML with
//     namespaces, as expat sees it;
//   - that output reads back without a report of severity 3;
//   - when the plain read reported nothing, a copy of that output is the same bytes again.
// The first byte picks the part (the document root, or a library item whose writer is set to
// a document version first, as a host sets it from the document's header) and how the input
// stream cuts the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/ops/kvd_ops.h"
#include "core/suites.h"
#include "reader/kvd_reader.h"
#include "tests/fuzz/fuzz_kit.h"
#include "writer/export_keys.h"
#include "writer/kvd_writer.h"

namespace copyfuzz {

using fuzzkit::Host;
template <int W>
using CountingProc = fuzzkit::Counting<zent::KVDOp, W>;

// Word 1 of the copying table: the highest severity the reader reported, and the reports.
inline uint64_t gCopySeverity = 0;
inline std::string gCopyReport;
// Whether the writer refused a DOMDocument where it stood ("Wrong child element").
inline bool gRootRefused = false;
inline bool RefusesRoot(const ZentrovaError* e) {
    constexpr uint64_t kWriterCategory = 2;
    constexpr int64_t kWrongChild = 13;
    static const std::string kRootKey = "::DOMDocument";
    if (!e || e->category != kWriterCategory || e->code != kWrongChild || !e->attributeName) return false;
    const std::string key = e->attributeName;
    return key.size() >= kRootKey.size() && key.compare(key.size() - kRootKey.size(), kRootKey.size(), kRootKey) == 0;
}
inline ZentrovaError* NoteReport(void*, int32_t severity, ZentrovaError* e) {
    if (static_cast<uint64_t>(severity) > gCopySeverity) gCopySeverity = static_cast<uint64_t>(severity);
    gRootRefused = gRootRefused || RefusesRoot(e);
    if (gCopyReport.size() < 2000)
        gCopyReport += "[severity " + std::to_string(severity) + " category " + std::to_string(e ? e->category : 0) +
                       " code " + std::to_string(e ? e->code : 0) + " line " + std::to_string(e ? e->line : 0) +
                       " element " + (e && e->elementName ? e->elementName : "") + " attribute " +
                       (e && e->attributeName ? e->attributeName : "") + "=\"" +
                       (e && e->attributeValue ? e->attributeValue : "") + "\"] ";
    return nullptr;
}

using fuzzkit::gPlainSeverity;
using fuzzkit::NotePlainReport;

// A read of bytes into the counting table: the highest severity it reported (3 also when the
// read failed).
inline uint64_t PlainRead(const uint8_t* data, size_t size, size_t chunk, bool root) {
    static uint64_t table[zent::kKVDTableWords];
    static bool filled = false;
    if (!filled) {
        zent::FillKVDTable<CountingProc>(table);
        const KVDWriter_ReportErrorProc report = &NotePlainReport;
        table[ZENTROVA_KVD_WORD_ReportError] = reinterpret_cast<uint64_t>(report);
        filled = true;
    }
    Host host;
    fuzzkit::MemoryStream input(data, size, chunk);
    zent::KVDReadRequest request;
    request.handlers = table;
    request.handlerContext = &host;
    request.checkRoot = root;
    xqvs::QVSError record;
    gPlainSeverity = 0;
    fuzzkit::gPlainReports = 0;
    return zent::ReadKVDPart(input, request, record) == nullptr ? gPlainSeverity : 3;
}

// How the input stream cuts the bytes, by bits 4 and 5 of the options byte.
constexpr size_t kChunks[] = {16192, 1, 7, 4096};

// One copy of bytes into a document writer, as a host copies a part.
struct Copied {
    std::string bytes;
    bool cut = false;
    bool failed = false;  // the read failed
    uint64_t writerSeverity = 0;
    int64_t writerCode = 0;
};
inline Copied CopyPart(const uint8_t* data, size_t size, uint8_t options) {
    static const int32_t kItemVersions[] = {22, 20, 21, 24};
    const bool root = (options & 1) == 0;
    const uint64_t* suite = nullptr;
    zent::GetKVDWriterSuite(&suite);
    uint64_t table[zent::kKVDTableWords];
    std::memcpy(table, suite, sizeof table);
    const KVDWriter_ReportErrorProc report = &NoteReport;
    table[ZENTROVA_KVD_WORD_ReportError] = reinterpret_cast<uint64_t>(report);

    fuzzkit::MemorySink out(8u << 20);  // the checks need only that much
    zent::ZentrovaKVDWriterData* writer = zent::CreateKVDWriter(&out, out.procs(), root);
    if (!root) {
        const int32_t version = kItemVersions[(options >> 1) & 3];
        reinterpret_cast<KVDWriter_SetExportPropertyProc>(suite[ZENTROVA_KVD_WORD_SetExportProperty])(
            writer, zent::kExportSetKVDVersionKey, &version);
    }
    gCopySeverity = 0;
    gCopyReport.clear();
    gRootRefused = false;
    Copied result;
    {
        fuzzkit::MemoryStream input(data, size, kChunks[(options >> 4) & 3]);
        zent::KVDReadRequest request;
        request.handlers = table;
        request.handlerContext = writer;
        request.checkRoot = root;
        xqvs::QVSError record;
        const ZentrovaError* copied = zent::ToC(zent::ReadKVDPart(input, request, record));
        result.failed = copied != nullptr;
        if (copied && gCopyReport.empty())
            gCopyReport = "category " + std::to_string(copied->category) + " code " + std::to_string(copied->code);
    }
    result.writerSeverity = writer->error.severity;
    result.writerCode = writer->error.code;
    zent::DestroyKVDWriter(writer);
    result.bytes = std::move(out.bytes);
    result.cut = out.cut;
    return result;
}

// The copy of one input: empty when everything held, else what failed (and the output).
inline std::string Run(const uint8_t* data, size_t size) {
    if (size < 1) return {};
    const uint8_t options = data[0];
    ++data;
    --size;
    const bool root = (options & 1) == 0;
    const size_t chunk = kChunks[(options >> 4) & 3];

    const uint64_t plain = PlainRead(data, size, chunk, root);
    if (plain >= 3) return {};
    const bool reported = fuzzkit::gPlainReports > 0;

    const Copied copy = CopyPart(data, size, options);
    const std::string& out = copy.bytes;
    const uint64_t writerSeverity = copy.writerSeverity;
    const int64_t writerCode = copy.writerCode;

    // A document root that the writer refuses where it stands: a DOMDocument inside a foreign
    // element, which the reader passes on unchecked as it does all foreign elements, or one
    // after another top-level element (a foreign one, or an ended root) that the reader passed
    // on from inside an element it reported. The writer is left failed; and as the root's
    // start failed, the reader takes a later DOMDocument for the root again, which without its
    // kvdVersion is fatal. The copy is known to be incomplete.
    if (gRootRefused) return {};
    // A refusal of the writer ends the read, which returns it: the copy then fails with the
    // writer's record, and never says success over a part the writer cut short.
    const bool writerRefused = writerSeverity >= 2;
    if (writerRefused && !copy.failed)
        return "the writer refused and the read answered success; reports: " + gCopyReport + "\n" + out;
    if (!writerRefused && (copy.failed || gCopySeverity >= 3))
        return "the copy failed where the plain read did not: " + gCopyReport + "\n" + out;
    // A document the reader reports errors in (severity 2: a wrong or missing child, an
    // element outside the vocabulary) may hold what the writer refuses as an error too, which
    // leaves the writer failed and the rest of the copy unwritten.
    if (writerSeverity >= 2 && plain >= 2) return {};
    // An element newer than the version the writer writes (the document's kvdVersion, or the
    // version set on an item writer): the reader passes it whatever the version, the writer's
    // gate refuses it ("Invalid element tag"), and the copy is known to be incomplete.
    constexpr int64_t kVersionGate = 5;
    if (writerSeverity >= 2 && writerCode == kVersionGate) return {};
    if (writerSeverity >= 2)
        return "the writer was left failed (code " + std::to_string(writerCode) + "); reports: " + gCopyReport +
               "\n" + out;
    // Nothing written: the reader passed no element on (a root the content model refuses is
    // reported and skipped whole), so there is no document to check.
    if (copy.cut || out.empty()) return {};
    const std::string problem = fuzzkit::WellFormed(out);
    if (!problem.empty()) return "the output is not well-formed: " + problem + "\n" + out;
    const uint8_t* written = reinterpret_cast<const uint8_t*>(out.data());
    if (PlainRead(written, out.size(), chunk, root) >= 3)
        return "the output does not read back without a fatal report\n" + out;
    // A document read without a report is copied without loss: the copy of the copy is the
    // same bytes. (Where the reader reported something, the writer may settle a value on
    // the way, such as one out of range that it writes as the bound, which may be the
    // default that the second copy then leaves out.)
    if (reported) return {};
    return fuzzkit::CopiedAgainDiffers(out, CopyPart(written, out.size(), options).bytes);
}

}  // namespace copyfuzz
