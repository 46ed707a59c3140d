// Layout shared by every writer: indentation by nesting depth, the start-tag close text,
// path-data line breaks and plain C-string output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/state/writer_state.h"

namespace zent {

// indentWidth = min(width, 32767) as signed numbers (a negative width is kept); indentUnit
// rebuilt as that many blanks, empty for 0 or less. A null width changes nothing.
void SetIndentSpaces(ZentrovaWriterUserData& state, const int32_t* width);

// Indentation stops growing at this many levels: what lies between elements is white space
// that readers skip, and at two blanks a level a document nested 100,000 deep would
// otherwise be written as gigabytes of blanks.
constexpr int32_t kIndentLevelCap = 32;
// The levels of indentation a depth gets: the depth, at most kIndentLevelCap, none below 1.
inline int32_t IndentLevels(int32_t depth) {
    return depth <= 0 ? 0 : depth < kIndentLevelCap ? depth : kIndentLevelCap;
}

// Appends indentUnit IndentLevels(depth) times and returns depth; while preserving space
// appends nothing and returns 0.
int32_t AppendIndent(const ZentrovaWriterUserData& state, std::string& text);
// The number of blanks AppendIndent appends (the unit is a run of blanks, as
// SetIndentSpaces builds it).
inline std::size_t IndentBlankCount(const ZentrovaWriterUserData& state) {
    if (state.preserveSpace || state.depth <= 0) return 0;
    return static_cast<std::size_t>(IndentLevels(state.depth)) * state.indentUnit.size();
}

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
