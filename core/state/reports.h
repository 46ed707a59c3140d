// What every reader's error report shares: the grading of a code by the reader's category
// table, the record filled from the parser's position, and the copy of a fatal report that a
// read returns after its state is gone.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/error.h"

namespace zent {

class ZentrovaReaderUserData;

// The codes of one category that are not fatal (bit c: code c, codes 0..31); every other
// code of the category, and every other category, has severity 3.
struct ReportGrades {
    uint64_t category;
    uint32_t severityOne;
    uint32_t severityTwo;
};

constexpr uint32_t GradeBits(std::initializer_list<int> codes) {
    uint32_t bits = 0;
    for (int c : codes) bits |= 1u << c;
    return bits;
}

// The reader codes (category 1) of the FXG reader and the TLF parser.
constexpr ReportGrades kReaderCodeGrades{
    kCategoryReader,
    GradeBits({4, 9, 11, 12, 17, 21, 24, 25}),
    GradeBits({7, 8, 10, 14, 15, 16, 18, 19, 20, 22, 23, 26, 27, 30}),
};

uint64_t GradeReport(const ReportGrades& grades, uint64_t category, int64_t code);

// The severity a handler's result counts with: its own (1..3), else the grade of its code when
// it is in the reader's category, else 3. From 2 on the result is a refusal, which ends the
// read.
inline uint64_t HandlerResultSeverity(const ReportGrades& grades, const ZentrovaError& result) {
    return result.severity >= 1 && result.severity <= 3 ? result.severity
                                                        : GradeReport(grades, result.category, result.code);
}

// A handler's result that ends a read without a report of its own, as the read keeps it: the
// result's category, code and texts, the severity it counts with, at the parser's current
// position. Null when the result is no refusal.
const xqvs::QVSError* RefusalRecord(const ZentrovaReaderUserData& state, const ReportGrades& grades,
                                    const ZentrovaError* result, xqvs::QVSError& out);

// Whether a handler operation did its work: no record, or a warning beside the work done (a
// writer that clamped a value, or wrote a version it does not know). What a reader counts as
// open or closed follows this, so that a warning never changes how the rest is read.
inline bool OperationDone(const ZentrovaError* result) { return !result || result->severity == 1; }

// A copy of a handler's result, in the state, that later calls of the same handler cannot
// change; null stays null. For a result that is reported only after more calls.
ZentrovaError* KeepHandlerResult(ZentrovaReaderUserData& state, const ZentrovaError* result);

// Clears the state's record and gives it the category, the code and the parser's current
// line and column.
xqvs::QVSError& StartReportRecord(ZentrovaReaderUserData& state, uint64_t category, int64_t code);

// A copy of the record whose texts are held in `texts` (element name, attribute name,
// attribute value; null texts become empty).
void KeepReportCopy(const xqvs::QVSError& record, xqvs::QVSError& copy, std::string (&texts)[3]);

}  // namespace zent
