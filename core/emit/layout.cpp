// Indentation, start-tag close text, path-data line breaks.
#include "core/emit/layout.h"

#include <cstring>

namespace zent {

void SetIndentSpaces(ZentrovaWriterUserData& state, const int32_t* width) {
    if (!width) return;
    state.indentWidth = *width < 32767 ? *width : 32767;
    state.indentUnit.assign(state.indentWidth > 0 ? static_cast<std::size_t>(state.indentWidth) : 0, ' ');
}

int32_t AppendIndent(const ZentrovaWriterUserData& state, std::string& text) {
    if (state.preserveSpace) return 0;
    if (state.depth <= 0) return state.depth;
    const std::string& unit = state.indentUnit;
    const auto count = static_cast<std::size_t>(IndentLevels(state.depth));
    // A unit of blanks (as SetIndentSpaces builds it) is one run of blanks, appended at once.
    if (unit.find_first_not_of(' ') == std::string::npos) {
        text.append(count * unit.size(), ' ');
    } else {
        for (std::size_t k = 0; k < count; ++k) text.append(unit);
    }
    return state.depth;
}

const char* GetStartTagCloseText(const ZentrovaWriterUserData& state, bool lineBreak) {
    if (state.preserveSpace || !lineBreak) return ">";
    return state.tagClose.c_str();
}

namespace {

void AppendPathToken(ZentrovaWriterUserData& state, const char* token, std::size_t length) {
    if (state.precision <= 247) {
        const uint64_t limit = 247 - state.precision;
        const uint64_t standing = state.pathData.size() - state.pathLineStart;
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
