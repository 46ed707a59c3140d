// The standalone TLF read: a TextFlow document from an input stream, element by element to
// a host's TLF handler table (word 29 of the package suite).
#pragma once

#include <cstdint>

#include "core/error.h"
#include "core/streams.h"

namespace zent {

// Words of the largest TLF handler table (word 0 included).
constexpr uint64_t kTLFHandlerTableWords = 29;

// Reads the stream in pieces of 16192 bytes into the table (word 2 gets the parser first).
// Null on success or on a stop the read asked for itself, unless a report of severity 3
// stopped it: then a copy of that report in record. A markup that is not well formed gives
// the parser's record (category 0), also handed to word 1 with severity 3. Any other
// failure: category 3, code 9. The table must be there and hold at most 29 words (else
// category 4, code 4 or 3).
xqvs::QVSError* ReadTLFStream(xqvs::IQVSInputStream& input, const uint64_t* table, void* context,
                              xqvs::QVSError& record);

}  // namespace zent
