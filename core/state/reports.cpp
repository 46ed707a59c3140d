/*
 * Turns failures and handler answers into graded error records stamped with the parser's position,
 * when a parser is set. A refusal is graded first and written to the caller's record, while a
 * report starts in the state's one shared record, which the next report clears. RefusalRecord only
 * passes on the result's texts, so the last two functions copy texts into strings that later calls
 * cannot change.
 */
#include "core/state/reports.h"

#include "core/parse/xml_parser.h"
#include "core/state/reader_state.h"

namespace zent {

uint64_t GradeReport(const ReportGrades& grades, uint64_t category, int64_t code) {
    // The range check comes before the shifts, because shifting a 32-bit mask by 32 or more is
    // undefined. With kReaderCodeGrades, code 7 gives 2, code 4 gives 1 and code 5 gives 3.
    if (category != grades.category || code < 0 || code > 31) return 3;
    if ((grades.severityTwo >> code) & 1u) return 2;
    if ((grades.severityOne >> code) & 1u) return 1;
    return 3;
}

const xqvs::QVSError* RefusalRecord(const ZentrovaReaderUserData& state, const ReportGrades& grades,
                                    const ZentrovaError* result, xqvs::QVSError& out) {
    if (!result) return nullptr;
    const uint64_t severity = HandlerResultSeverity(grades, *result);
    if (severity < 2) return nullptr;
    out.clear();
    out.category = result->category;
    out.code = result->code;
    if (state.parser) {
        out.line = static_cast<int64_t>(state.parser->line());
        out.column = state.parser->column();
    }
    out.severity = severity;
    out.message = result->message;
    out.elementName = result->elementName;
    out.attributeName = result->attributeName;
    out.attributeValue = result->attributeValue;
    return &out;
}

xqvs::QVSError& StartReportRecord(ZentrovaReaderUserData& state, uint64_t category, int64_t code) {
    xqvs::QVSError& e = state.error;
    e.clear();
    e.category = category;
    e.code = code;
    if (state.parser) {
        e.line = static_cast<int64_t>(state.parser->line());
        e.column = state.parser->column();
    }
    return e;
}

void KeepReportCopy(const xqvs::QVSError& record, xqvs::QVSError& copy, std::string (&texts)[3]) {
    texts[0].assign(record.elementName ? record.elementName : "");
    texts[1].assign(record.attributeName ? record.attributeName : "");
    texts[2].assign(record.attributeValue ? record.attributeValue : "");
    // This assignment brings over the record's own text pointers, so pointing them at the copies
    // has to come after it.
    copy = record;
    copy.elementName = texts[0].c_str();
    copy.attributeName = texts[1].c_str();
    copy.attributeValue = texts[2].c_str();
}

ZentrovaError* KeepHandlerResult(ZentrovaReaderUserData& state, const ZentrovaError* result) {
    if (!result) return nullptr;
    ZentrovaError& kept = state.keptResult;
    // A result kept earlier already points into keptTexts, so it is returned as it is.
    if (result == &kept) return &kept;
    kept = *result;
    const char** texts[] = {&kept.message, &kept.elementName, &kept.attributeName, &kept.attributeValue};
    for (int k = 0; k < 4; ++k) {
        if (!*texts[k]) continue;
        state.keptTexts[k].assign(*texts[k]);
        *texts[k] = state.keptTexts[k].c_str();
    }
    return &kept;
}

}  // namespace zent
