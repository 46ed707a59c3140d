// The TLF parser: one TLF element of an XML read turned into format records and one call of
// the host's TLF handler table, for the reading drivers (the standalone TLF read, the
// document reader, the FXG reader). Text between tags and the paragraphs and spans the
// markup leaves implicit are handled here too.
//
// A reading driver, on a start tag: delivers pending text while inside a TextFlow
// (FlushTLFText), looks the tag up, checks the nesting (CheckTLFNesting), ends an implied
// span before every TLF start tag but br, tab and TextLayoutFormat (and an implied paragraph
// before div and p), then calls ParseTLFStartElement; on an end tag of tags 1..6 it delivers
// pending text and ends implied groups likewise, then calls ParseTLFEndElement; it reports
// a non-null result. The element's own stack entry is pushed after the start and popped
// after the end.
//
// A start or end counts as done when its operation returned null or a warning (severity 1):
// then the element's records are pushed and its flags set. An element's end pops exactly
// what its start pushed.
#pragma once

#include <cstdint>

#include "core/priv_attrs.h"
#include "core/state/reader_state.h"
#include "zentrova.h"

namespace zent {

// tag: 1..13. Throws zent::error 23 when the text pending before a p or span cannot be
// delivered.
ZentrovaError* ParseTLFStartElement(ZentrovaTLFReaderData& state, const char** attributes, int32_t tag);
ZentrovaError* ParseTLFEndElement(ZentrovaTLFReaderData& state, int32_t tag);

// Fills the state's record (line and column of the parser, the category-1 message of the
// code) and hands it to the host; stops the read on severity 3 or a non-null answer, and on
// severity 2 too for a refusal (a handler's result). A report that ends the read so is kept
// as the TLF data's endingReport (the first one only).
// severity -1: the code's own severity (category 1), else 3; otherwise the given one.
void ReportTLFError(ZentrovaTLFReaderData& state, int32_t code, const char* attributeName,
                    const char* attributeValue, uint64_t category, int32_t severity = -1, bool refusal = false);

// The numbers and message of a report that ended the read, as the read returns them (the
// texts stay with the state).
void KeepTLFEndingReport(ZentrovaTLFReaderData& state, const xqvs::QVSError& record);

// The document's version is above the library's (major, then minor): unknown elements are
// not reported and unknown attributes are kept.
bool TLFDocumentIsNewer(const ZentrovaTLFReaderData& state);

// An attribute no accepted group holds: kept as private attribute when foreign (prefixed,
// of another namespace) or when the document is newer than the library. 0, 9 or 10.
int32_t StoreTLFForeignAttribute(ZentrovaTLFReaderData& state, const char* name, const char* value, RNPrivAttrs& set);
// Every attribute of an unknown element: 0, or the problem (9, 10) of the last attribute
// that had one.
int32_t StoreTLFPrivateAttributes(ZentrovaTLFReaderData& state, const char** attributes, RNPrivAttrs& set,
                                  bool storeAll);

// Implied paragraph and span starts and ends (implied flag 1); the result of the last
// operation called.
ZentrovaError* FlushTLFPendingStarts(ZentrovaTLFReaderData& state, bool paragraph, bool span);
ZentrovaError* FlushTLFPendingEnds(ZentrovaTLFReaderData& state, bool paragraph, bool span);
// Delivers the text buffer (collapsed under "collapse"), starting what it needs.
ZentrovaError* FlushTLFText(ZentrovaTLFReaderData& state);

// Collapses white space as the "collapse" value asks: tabs, carriage returns and line feeds
// become blanks, and every run of blanks one blank.
void CollapseTLFWhiteSpace(std::string& text);

// A result that lets the element go on: none, or a warning.
inline bool TLFResultPasses(const ZentrovaError* result) { return !result || result->severity <= 1; }

}  // namespace zent
