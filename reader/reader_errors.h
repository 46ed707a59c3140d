// The document reader's one error reporter: fills the state's record, hands it to word 1 of
// the host's handler table and stops the parse when the severity is 3 or the host asks.
#pragma once

#include <cstdint>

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

}  // namespace zent
