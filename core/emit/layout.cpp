// Indentation, start-tag close text, path-data line breaks.
#include "core/emit/layout.h"

#include <cstring>

namespace zent {

// Turns the layout settings held in the writer state into text. The width set here builds the
// blank unit whose size AppendIndent multiplies by the capped depth, and path tokens gather in
// pathData, where pathLineStart marks the start of the current line.
void SetIndentSpaces(ZentrovaWriterUserData& state, const int32_t* width) {
    if (!width) return;
    state.indentWidth = *width < 32767 ? *width : 32767;
    state.indentUnit.assign(state.indentWidth > 0 ? static_cast<std::size_t>(state.indentWidth) : 0, ' ');
}

int32_t AppendIndent(const ZentrovaWriterUserData& state, std::string& text) {
    if (state.preserveSpace) return 0;
    if (state.depth <= 0) return state.depth;
    // The unit is a run of blanks (SetIndentSpaces and the state's constructor build it so):
    // the levels are one run of blanks, appended from a constant one.
    static constexpr char kBlanks[] = "                                                                ";
    constexpr std::size_t kRun = sizeof kBlanks - 1;
    // At depth 40 with a two-blank unit this is 32 * 2 = 64, yet the uncapped 40 is returned.
    std::size_t count = IndentBlankCount(state);
    for (; count > kRun; count -= kRun) text.append(kBlanks, kRun);
    text.append(kBlanks, count);
    return state.depth;
}

const char* GetStartTagCloseText(const ZentrovaWriterUserData& state, bool lineBreak) {
    if (state.preserveSpace || !lineBreak) return ">";
    // The pointer belongs to state.tagClose, so it holds only until that string changes.
    return state.tagClose.c_str();
}

namespace {

void AppendPathToken(ZentrovaWriterUserData& state, const char* token, std::size_t length) {
    if (state.precision <= 247) {
        const uint64_t limit = 247 - state.precision;
        // Unsigned: if pathData is shorter than pathLineStart this wraps to a huge value, hence
        // the size test beside the limit.
        const uint64_t standing = state.pathData.size() - state.pathLineStart;
        // The token's own length is not counted: at precision 17 the limit is 230, so 231 standing
        // characters break first, while 230 take a token of any length.
        if (state.pathData.size() >= state.pathLineStart && standing > limit) {
            state.pathData.append(state.newline);
            state.pathLineStart = state.pathData.size();
        }
    }
    state.pathData.append(token, length);
}

}  // namespace

void AppendPathDataText(ZentrovaWriterUserData& state, const char* token) {
    AppendPathToken(state, token ? token : "", token ? std::strlen(token) : 0);
}

void AppendPathDataText(ZentrovaWriterUserData& state, const std::string& token) {
    AppendPathToken(state, token.data(), token.size());
}

void WriteCString(xqvs::IQVSOutputStream& stream, const char* text) {
    if (!text || !*text) return;
    stream.write(text, std::strlen(text));
}

}  // namespace zent
