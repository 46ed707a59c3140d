// The FXG version query (main-suite word 21) and the decimal version arithmetic.
#pragma once

#include "core/error.h"
#include "zentrova.h"

namespace zent {

// floor(v * 100) / 100 of a number text, taken on its decimal digits so that "2.3" stays
// 2.3 (binary arithmetic would give 2.29): the value of ParseDecimalVersion(text, true).
double FloorVersionText(const char* text);

// Parser callbacks of the query: the version of the first FXG Graphic carrying a numeric
// version goes into the reader state's documentVersion and the parse is stopped.
void FXGVersionSniff_StartElement(void* state, const char* name, const char** attributes);
void FXGVersionSniff_EndElement(void* state, const char* name);

// The body of word 21: null and the version, or the query's static record.
xqvs::QVSError* ReadFXGVersion(void* streamContext, const ZentrovaInputStreamProcs* stream, double* version);

// Main-suite word 21.
ZentrovaError* Zentrova_ReadFXGVersion(void* streamContext, const ZentrovaInputStreamProcs* stream,
                                       double* version);

}  // namespace zent
