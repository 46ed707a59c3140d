#include "reader/tlf_markup.h"

#include <cstring>

#include "core/ops/kvd_ops.h"
#include "core/parse/xml_parser.h"
#include "core/state/reports.h"
#include "core/vocab/vocab.h"
#include "core/values/values.h"
#include "reader/element_rules.h"
#include "reader/reader_errors.h"
#include "reader/reader_internal.h"
#include "tlf/tlf_parser.h"

namespace zent {

namespace {

constexpr int32_t kCodeTextNotDelivered = 13;

// The TLF parser's own reports go to the document handler. A fatal one is kept as the
// reader's own are, so that the read, which it stops, returns it instead of success.
ZentrovaError* ReportToDocumentHandler(void* state, int32_t severity, xqvs::QVSError* record) {
    auto& s = static_cast<ZentrovaKVDReaderData&>(*static_cast<ZentrovaTLFReaderData*>(state));
    if (record && record->severity == 3 && s.fatalReport.severity == 0)
        KeepReportCopy(*record, s.fatalReport, s.fatalTexts);
    return CallKVD<kKVDWord_ReportError>(s.handlers, s.handlerContext, severity, ToC(record)).record;
}

void Prepare(ZentrovaKVDReaderData& state) { state.tlf.reportProc = &ReportToDocumentHandler; }

// A TLF operation's result is reported as the result of a document operation is: with the
// tag's key text, at a start also with the record's message and element name.
void ReportResult(ZentrovaKVDReaderData& state, const ZentrovaError* result, const std::string& key, bool atStart) {
    if (!result) return;
    ReportHandlerRecord(state, *result, key.c_str(), atStart ? result->message : nullptr,
                        atStart ? result->elementName : nullptr);
}

// The text collected inside the flow goes out; a warning beside it is reported as the
// table's and changes nothing else, a failure passes the element over (and a refusal ends
// the read after this callback).
void DeliverPendingText(ZentrovaKVDReaderData& state, const std::string& key, bool atStart) {
    if (state.tlfState != TLFReadState::inFlow) return;
    const ZentrovaError* result = FlushTLFText(state);
    if (!OperationDone(result)) {
        StopOnRefusal(state, result);
        throw error(kCodeTextNotDelivered);
    }
    ReportResult(state, result, key, atStart);
}

// The implied paragraph and span ends an element needs first.
void EndImplied(ZentrovaKVDReaderData& state, bool paragraph, bool span) {
    StopOnRefusal(state, FlushTLFPendingEnds(state, paragraph, span));
}

}  // namespace

void StartTLFMarkup(ZentrovaKVDReaderData& state, int32_t id, const char** attributes, const std::string& key) {
    Prepare(state);
    const int32_t tag = id - kvd_id::TextFlow + 1;
    if (tag != tlf_id::TextLayoutFormat) {
        DeliverPendingText(state, key, true);
        if (tag != tlf_id::br && tag != tlf_id::tab)
            EndImplied(state, false, state.tlf.spanOpen && state.tlf.spanImplied);
        if (tag == tlf_id::div || tag == tlf_id::p)
            EndImplied(state, state.tlf.paragraphOpen && state.tlf.paragraphImplied, false);
    }
    ReportResult(state, ParseTLFStartElement(state, attributes, tag), key, true);
}

void EndTLFMarkup(ZentrovaKVDReaderData& state, int32_t id, const std::string& key) {
    Prepare(state);
    const int32_t tag = id - kvd_id::TextFlow + 1;
    if (tag >= tlf_id::TextFlow && tag <= tlf_id::tcy) {
        DeliverPendingText(state, key, false);
        const bool span = state.tlf.spanOpen && state.tlf.spanImplied;
        if (tag == tlf_id::TextFlow || tag == tlf_id::div)
            EndImplied(state, state.tlf.paragraphOpen && state.tlf.paragraphImplied, span);
        else if (tag != tlf_id::span)
            EndImplied(state, false, span);
    }
    ReportResult(state, ParseTLFEndElement(state, tag), key, false);
}

void BoundForeignInTLFFlow(ZentrovaKVDReaderData& state, const NameParts& name, bool atStart) {
    if (state.tlfState != TLFReadState::inFlow) return;
    Prepare(state);
    DeliverPendingText(state, name.keyText(), atStart);
    EndImplied(state, state.tlf.paragraphOpen && state.tlf.paragraphImplied, state.tlf.spanOpen && state.tlf.spanImplied);
}

bool FlushTLFTextAtCdata(ZentrovaKVDReaderData& state) {
    Prepare(state);
    const ZentrovaError* result = FlushTLFText(state);
    if (OperationDone(result)) {
        ReportResult(state, result, std::string(), false);
        return true;
    }
    StopOnRefusal(state, result);
    ReportReaderError(state, kCodeTextNotDelivered, nullptr, nullptr, kCategoryDocument, nullptr);
    return false;
}

bool TlfTextObjectEndsCapture(const ZentrovaKVDReaderData& state, uint64_t captureDepth) {
    const ElementStackEntry* top = InnermostElement(state);
    return state.tlfHandlers && state.capturingRawXml && captureDepth == 0 && top && top->id == kvdprop_id::markup;
}

void ReadFirstBaselineOffset(ZentrovaKVDReaderData& state, AttrWalk& walk) {
    using E = TLFTextObjectDesc;
    constexpr int kCode = StorageOfArg<E>("firstBaselineOffset");
    constexpr int kValue = StorageOfArg<E>("firstBaselineOffsetValue");
    walk.slots[kValue].real = RecordFromValue(0.0);
    for (const char** a = state.currentAttributes; a && a[0]; a += 2) {
        if (std::strcmp(a[0], "firstBaselineOffset") != 0 || !a[1]) continue;
        const char* text = a[1];
        bool keyword = false;
        for (int32_t k = 0; k < kFirstBaselineOffsetValueCount; ++k)
            if (std::strcmp(text, kFirstBaselineOffsetValueNames[k]) == 0) {
                walk.slots[kCode].integer = k;
                keyword = true;
            }
        if (keyword || !IsNumberText(text, 0, false)) continue;
        const double v = ParseNumberText(text);
        walk.slots[kCode].integer = 3;
        walk.slots[kValue].real = RecordFromValue(v);
        if (v < 0 || v > 1000) ReportReaderError(state, 21, a[0], text, kCategoryDocument, nullptr);
    }
}

}  // namespace zent
