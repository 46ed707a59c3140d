#include "reader/reader_errors.h"

#include "core/error.h"
#include "core/ops/kvd_ops.h"
#include "core/parse/xml_parser.h"
#include "core/state/reader_state.h"
#include "core/state/reports.h"
#include "core/vocab/vocab.h"

namespace zent {

namespace {

constexpr ReportGrades kDocumentCodeGrades{
    kCategoryDocument,
    GradeBits({7, 18, 21}),
    GradeBits({14, 15, 16, 17, 20, 22}),
};

const char* ElementNameOf(int32_t id) {
    if (id == kvd_id::kOutsideVocabulary || id == -1) return "Unknown KVD tag";
    if (id >= 0 && id < kvdprop_id::kEnd) return kKVDPropertyElementNames[id];
    if (id > kvd_id::kObjectBase && id < kvd_id::kOutsideVocabulary)
        return kKVDDOMElementNames[id - kvd_id::kObjectBase];
    return "Unknown KVD tag";
}

}  // namespace

uint32_t ReaderErrorSeverity(int64_t code) {
    return static_cast<uint32_t>(GradeReport(kDocumentCodeGrades, kCategoryDocument, code));
}

namespace {

// The report itself; severity 0 grades the record by its category and code. A report of
// severity 3 ends the read, and so does a handler's refusal (severity 2 or 3): the handler
// cannot take the rest, and a copy into a writer that refused would otherwise end as a
// part cut short while the read says success.
void Report(ZentrovaKVDReaderData& state, int64_t code, const char* attributeName, const char* attributeValue,
            uint64_t category, const char* elementText, uint64_t severity, bool refusal = false) {
    state.errorElementText.assign(elementText ? elementText : "");
    state.errorAttributeName.assign(attributeName ? attributeName : "");
    state.errorAttributeValue.assign(attributeValue ? attributeValue : "");

    xqvs::QVSError& e = StartReportRecord(state, category, code);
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
    const bool ends = e.severity == 3 || (refusal && e.severity >= 2);
    if (ends && state.fatalReport.severity == 0) KeepReportCopy(e, state.fatalReport, state.fatalTexts);

    const ZentrovaError* answer =
        CallKVD<kKVDWord_ReportError>(state.handlers, state.handlerContext, static_cast<int32_t>(e.severity),
                                      reinterpret_cast<ZentrovaError*>(&e))
            .record;
    if ((answer != nullptr || ends) && state.parser) state.parser->stop();
}

}  // namespace

void ReportReaderError(ZentrovaKVDReaderData& state, int64_t code, const char* attributeName,
                       const char* attributeValue, uint64_t category, const char* elementText) {
    Report(state, code, attributeName, attributeValue, category, elementText, 0);
}

void ReportHandlerRecord(ZentrovaKVDReaderData& state, const ZentrovaError& record, const char* keyText,
                         const char* attributeValue, const char* elementText) {
    const uint64_t own = record.severity >= 1 && record.severity <= 3 ? record.severity : 0;
    Report(state, record.code, keyText, attributeValue, record.category, elementText, own, true);
}

void StopOnRefusal(ZentrovaKVDReaderData& state, const ZentrovaError* record) {
    xqvs::QVSError e;
    if (!RefusalRecord(state, kDocumentCodeGrades, record, e)) return;
    if (state.fatalReport.severity == 0) KeepReportCopy(e, state.fatalReport, state.fatalTexts);
    if (state.parser) state.parser->stop();
}

}  // namespace zent
