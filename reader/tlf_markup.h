// TLF markup inside a document: with a TLF handler table the reader hands TextFlow and its
// content to the TLF parser (tlf/tlf_parser.h); without one it stays foreign content.
#pragma once

#include <cstdint>
#include <string>

#include "reader/kvd_reader.h"
#include "reader/reader_internal.h"

namespace zent {

// Ids 353..365 while the host gave a TLF handler table.
inline bool ReadsTLFMarkup(const ZentrovaKVDReaderData& state, int32_t id) { return IsTLFMarkup(id) && state.tlfHandlers; }

// The TLF parser's start and end of a TLF element (document id 353..365): pending text is
// delivered first (a failure throws zent::error 13) and implied groups are ended. The
// operation's result is reported to the document handler with the record's own severity,
// so a writer's warning does not stop the read; the element goes on whatever the result.
void StartTLFMarkup(ZentrovaKVDReaderData& state, int32_t id, const char** attributes, const std::string& key);
void EndTLFMarkup(ZentrovaKVDReaderData& state, int32_t id, const std::string& key);

// At the start and at the end of an element outside the vocabulary inside a TLF text flow:
// the flow's pending text goes out before it, and the implied paragraph and span are ended,
// so that neither encloses the element nor is left open inside it. The element's own text
// goes to the document table as a foreign element's text does elsewhere; a copy then holds
// every text where the original holds it.
void BoundForeignInTLFFlow(ZentrovaKVDReaderData& state, const NameParts& name, bool atStart);

// At a CDATA boundary inside a TLF text flow: the TLF text goes out; false after reporting
// 13 when it could not.
bool FlushTLFTextAtCdata(ZentrovaKVDReaderData& state);

// Whether a tlfTextObject start ends the raw capture: only directly inside the markup
// collection (capture depth 0 of a markup capture), where the content model puts it.
bool TlfTextObjectEndsCapture(const ZentrovaKVDReaderData& state, uint64_t captureDepth);

}  // namespace zent
