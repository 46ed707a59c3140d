// The document reader's one error reporter: fills the state's record, hands it to word 1 of
// the host's handler table and stops the parse when the severity is 3 or the host asks. A
// report of severity 3 is also kept as the state's fatalReport, which the read returns.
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
// (by its code in category 3, else 3). attributeValue and elementText as for
// ReportReaderError (the start of an element passes the record's message and element name).
void ReportHandlerRecord(ZentrovaKVDReaderData& state, const ZentrovaError& record, const char* keyText,
                         const char* attributeValue, const char* elementText);

}  // namespace zent
