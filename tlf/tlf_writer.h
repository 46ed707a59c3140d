// The TLF writer (suite 10): one procedure per TLF handler operation, writing TLF markup
// through the handle's own tag writers. A handle is a ZentrovaTLFWriterData in one of three
// forms, told apart by its tag base: a standalone TLF writer (base 1, the tag writers
// below), a document writer with TLF (base 353, the document writer's tag writers) or an
// FXG writer (base 47).
//
//   GetTLFWriterSuite            the 29-word constant table
//   CreateTLFWriter              a standalone TLF writer over a host output stream
//   WriteTLFStartTag/EndTag      the tag writers of the standalone form
//   PrepareTLFWriter             makes a document writer state a standalone TLF writer
#pragma once

#include <cstdint>

#include "core/state/writer_state.h"
#include "zentrova.h"

namespace zent {

uint32_t GetTLFWriterSuite(const uint64_t** table);

// A standalone TLF writer over a host output stream (not owned): tag base 1, the document
// namespace current, the root flag set, write-defaults as given. Throws zent::error 9 for a
// null table.
ZentrovaKVDWriterData* CreateTLFWriter(void* streamContext, const ZentrovaOutputStreamProcs* stream,
                                       bool writeDefaults);

// Tag writers of the standalone form (tag = TLF id); they throw zent::error when the
// writer error they record is of severity 2 or 3.
void WriteTLFStartTag(ZentrovaTLFWriterData* state, int32_t tag);
void WriteTLFEndTag(ZentrovaTLFWriterData* state, int32_t tag);

}  // namespace zent
