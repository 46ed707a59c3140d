// The FXG reader: FXG markup into calls of the host's FXG handler table (main-suite word 3),
// and the attribute query a handler may make while an element is being started (word 13).
#pragma once

#include <cstdint>

#include "core/error.h"
#include "zentrova.h"

namespace zent {

// Reads the whole stream into the FXG table (and the TLF table, which receives the parser
// handle). Null when the read ran to its end, was cut off by a budget, or ended on a parse
// error (reported through word 1); the record of the report that stopped it otherwise (one of
// severity 3, or a handler's refusal of severity 2 or 3); {4, 3} for a table that announces
// more words than the library knows.
xqvs::QVSError* ReadFXGDocument(const uint64_t* fxgTable, void* fxgContext, const uint64_t* tlfTable,
                                void* tlfContext, void* streamContext, const ZentrovaInputStreamProcs* stream,
                                uint32_t digestMode);

ZentrovaError* Zentrova_ReadFXG(const uint64_t* fxgTable, void* fxgContext, const uint64_t* tlfTable,
                                void* tlfContext, void* streamContext, const ZentrovaInputStreamProcs* stream,
                                uint32_t digestMode);

// Whether the element being started carries the attribute (the parser's form of the name).
ZentrovaError* Zentrova_HasAttribute(void* parser, const char* name, uint32_t* found);

}  // namespace zent
