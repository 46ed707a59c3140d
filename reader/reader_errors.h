// The document reader's one error reporter: fills the state's record, hands it to word 1 of
// the host's handler table and stops the parse when the severity is 3, when a handler refused
// (severity 2 or 3) or when the host asks. Such a report is also kept as the state's
// fatalReport, which the read returns.
#pragma once

#include <cstdint>

#include "zentrova.h"

namespace zent {

class ZentrovaKVDReaderData;

// Severity of a document-reader code (category 3): 1 for 7, 18, 21; 2 for 14, 15, 16, 17,
// 20, 22; 3 for every other code.
uint32_t ReaderErrorSeverity(int64_t code);

// Null texts count as empty. Category 3 takes the message of (3, code) and names the
// element from the state's elementId; any other category keeps the element text as the
// element name, has no message and severity 3.
void ReportReaderError(ZentrovaKVDReaderData& state, int64_t code, const char* attributeName,
                       const char* attributeValue, uint64_t category, const char* elementText);

// A record a handler operation returned, reported with its code and category. It keeps its
// own severity when it has one (1..3): a writer's warning is reported as a warning and the
// parse goes on unless word 1 asks to stop. A record without a severity is graded as above
// (by its code in category 3, else 3). A refusal (severity 2 or 3) ends the read after the
// current callback, and the read returns it (kept as fatalReport when none is kept yet).
// attributeValue and elementText as for ReportReaderError (the start of an element passes
// the record's message and element name).
void ReportHandlerRecord(ZentrovaKVDReaderData& state, const ZentrovaError& record, const char* keyText,
                         const char* attributeValue, const char* elementText);

// A handler's result that the reader passes on without reporting it as it is (text it
// reports with a code of its own, the calls around a path's commands, raw XML text): a
// refusal ends the read as a reported one does, and the read returns it. Null and warnings
// change nothing.
void StopOnRefusal(ZentrovaKVDReaderData& state, const ZentrovaError* record);

}  // namespace zent
