// One attribute of the document writer, formatted where it is sent from and handed to the
// output in one write: a blank, the name, "=" and the value in quotation
// marks. The value is written as given (callers pass number texts and names only).
#pragma once

#include <cstring>
#include <string>

#include "core/emit/output_text.h"
#include "core/state/writer_state.h"

namespace zent {

inline void WriteAttributeText(ZentrovaWriterUserData& state, const char* name, const char* value,
                               std::size_t valueLength) {
    const std::size_t nameLength = std::strlen(name);
    // Most attributes are short: assembled on the stack and written in one piece, which
    // costs less than growing a string step by step.
    constexpr std::size_t kShort = 256;
    if (nameLength + valueLength + 4 <= kShort) {
        char text[kShort];
        char* p = text;
        *p++ = ' ';
        CopyBytes(p, name, nameLength);
        p += nameLength;
        *p++ = '=';
        *p++ = '"';
        CopyBytes(p, value, valueLength);
        p += valueLength;
        *p++ = '"';
        state.output.write(text, static_cast<uint64_t>(p - text));
        return;
    }
    AttributeText a(state, name);
    a.out.append(value, valueLength);
    a.write();
}

inline void WriteAttributeText(ZentrovaWriterUserData& state, const char* name, const std::string& value) {
    WriteAttributeText(state, name, value.data(), value.size());
}

inline void WriteAttributeText(ZentrovaWriterUserData& state, const char* name, const char* value) {
    WriteAttributeText(state, name, value, std::strlen(value));
}

// The path data gathered so far as ` data="..." ` (a blank after it, where the tag goes on).
inline void WritePathDataText(ZentrovaWriterUserData& state) {
    OutputText text(state);
    text.buffer().append(" data=\"").append(state.pathData).append("\" ");
    text.write();
}

}  // namespace zent
