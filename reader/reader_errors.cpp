#include "reader/reader_errors.h"

#include "core/error.h"
#include "core/ops/kvd_ops.h"
#include "core/parse/xml_parser.h"
#include "core/state/reader_state.h"
#include "core/vocab/vocab.h"

namespace zent {

namespace {

// Bit c set: code c has that severity (codes 0..22).
constexpr uint32_t kSeverityTwoCodes = 0x53c000u;  // 14, 15, 16, 17, 20, 22
constexpr uint32_t kSeverityOneCodes = 0x240080u;  // 7, 18, 21
constexpr int64_t kLastGradedCode = 22;

const char* ElementNameOf(int32_t id) {
    if (id == kvd_id::kOutsideVocabulary || id == -1) return "Unknown KVD tag";
    if (id >= 0 && id < kvdprop_id::kEnd) return kKVDPropertyElementNames[id];
    if (id > kvd_id::kObjectBase && id < kvd_id::kOutsideVocabulary)
        return kKVDDOMElementNames[id - kvd_id::kObjectBase];
    return "Unknown KVD tag";
}

// A copy of the state's record, with texts of its own, as the state's fatalReport.
void KeepFatalReport(ZentrovaKVDReaderData& state) {
    const xqvs::QVSError& e = state.error;
    state.fatalTexts[0].assign(e.elementName ? e.elementName : "");
    state.fatalTexts[1].assign(e.attributeName ? e.attributeName : "");
    state.fatalTexts[2].assign(e.attributeValue ? e.attributeValue : "");
    xqvs::QVSError& kept = state.fatalReport;
    kept = e;
    kept.elementName = state.fatalTexts[0].c_str();
    kept.attributeName = state.fatalTexts[1].c_str();
    kept.attributeValue = state.fatalTexts[2].c_str();
}

}  // namespace

uint32_t ReaderErrorSeverity(int64_t code) {
    if (code < 0 || code > kLastGradedCode) return 3;
    if ((kSeverityTwoCodes >> code) & 1u) return 2;
    if ((kSeverityOneCodes >> code) & 1u) return 1;
    return 3;
}

namespace {

// The report itself; severity 0 grades the record by its category and code.
void Report(ZentrovaKVDReaderData& state, int64_t code, const char* attributeName, const char* attributeValue,
            uint64_t category, const char* elementText, uint64_t severity) {
    state.errorElementText.assign(elementText ? elementText : "");
    state.errorAttributeName.assign(attributeName ? attributeName : "");
    state.errorAttributeValue.assign(attributeValue ? attributeValue : "");

    xqvs::QVSError& e = state.error;
    e.clear();
    e.category = category;
    e.code = code;
    if (state.parser) {
        e.line = static_cast<int64_t>(state.parser->line());
        e.column = state.parser->column();
    }
    e.attributeName = state.errorAttributeName.c_str();
    e.attributeValue = state.errorAttributeValue.c_str();
    if (category == kCategoryDocument) {
        e.message = GetErrorText(static_cast<uint32_t>(category), static_cast<int32_t>(code));
        e.elementName = ElementNameOf(state.elementId);
        e.severity = severity != 0 ? severity : ReaderErrorSeverity(code);
    } else {
        e.elementName = state.errorElementText.c_str();
        e.message = nullptr;
        e.severity = severity != 0 ? severity : 3;
    }
    if (e.severity == 3 && state.fatalReport.severity == 0) KeepFatalReport(state);

    const ZentrovaError* answer =
        CallKVD<kKVDWord_ReportError>(state.handlers, state.handlerContext, static_cast<int32_t>(e.severity),
                                      reinterpret_cast<ZentrovaError*>(&e))
            .record;
    if ((answer != nullptr || e.severity == 3) && state.parser) state.parser->stop();
}

}  // namespace

void ReportReaderError(ZentrovaKVDReaderData& state, int64_t code, const char* attributeName,
                       const char* attributeValue, uint64_t category, const char* elementText) {
    Report(state, code, attributeName, attributeValue, category, elementText, 0);
}

void ReportHandlerRecord(ZentrovaKVDReaderData& state, const ZentrovaError& record, const char* keyText,
                         const char* attributeValue, const char* elementText) {
    const uint64_t own = record.severity >= 1 && record.severity <= 3 ? record.severity : 0;
    Report(state, record.code, keyText, attributeValue, record.category, elementText, own);
}

}  // namespace zent
