// Layout shared by every writer: indentation by nesting depth, the start-tag close text,
// path-data line breaks and plain C-string output.
#pragma once

#include <cstdint>
#include <string>

#include "core/state/writer_state.h"

namespace zent {

// indentWidth = min(width, 32767) as signed numbers (a negative width is kept); indentUnit
// rebuilt as that many blanks, empty for 0 or less. A null width changes nothing.
void SetIndentSpaces(ZentrovaWriterUserData& state, const int32_t* width);

// Appends indentUnit depth times (nothing for a depth of 0 or less) and returns depth;
// while preserving space appends nothing and returns 0.
int32_t AppendIndent(const ZentrovaWriterUserData& state, std::string& text);

// ">" while preserving space or when lineBreak is false, else tagClose (">" and newline).
const char* GetStartTagCloseText(const ZentrovaWriterUserData& state, bool lineBreak);

// Appends a token to pathData, first breaking the line (newline, pathLineStart moved) when
// more than 247 - precision characters stand since the last break; a precision above 247
// never breaks.
void AppendPathDataText(ZentrovaWriterUserData& state, const char* token);
void AppendPathDataText(ZentrovaWriterUserData& state, const std::string& token);

// One write of the text's bytes (none for a null or empty text).
void WriteCString(xqvs::IQVSOutputStream& stream, const char* text);

}  // namespace zent
