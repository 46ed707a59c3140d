// One attribute of the document writer, assembled in the state's reused work buffer and
// handed to the output in one write: a blank, the name, "=" and the value in quotation
// marks. The value is written as given (callers pass number texts and names only).
#pragma once

#include <cstring>
#include <string>

#include "core/state/writer_state.h"

namespace zent {

inline void WriteAttributeText(ZentrovaWriterUserData& state, const char* name, const char* value,
                               std::size_t valueLength) {
    const std::size_t nameLength = std::strlen(name);
    // Most attributes are short: assembled on the stack, without the string's bookkeeping.
    constexpr std::size_t kShort = 256;
    if (nameLength + valueLength + 4 <= kShort) {
        char text[kShort];
        char* p = text;
        *p++ = ' ';
        std::memcpy(p, name, nameLength);
        p += nameLength;
        *p++ = '=';
        *p++ = '"';
        std::memcpy(p, value, valueLength);
        p += valueLength;
        *p++ = '"';
        state.output.write(text, static_cast<uint64_t>(p - text));
        return;
    }
    std::string& out = state.emitBuffer;
    out.clear();
    out.push_back(' ');
    out.append(name, nameLength);
    out.append("=\"", 2);
    out.append(value, valueLength);
    out.push_back('"');
    state.output.write(out.data(), out.size());
}

inline void WriteAttributeText(ZentrovaWriterUserData& state, const char* name, const std::string& value) {
    WriteAttributeText(state, name, value.data(), value.size());
}

inline void WriteAttributeText(ZentrovaWriterUserData& state, const char* name, const char* value) {
    WriteAttributeText(state, name, value, std::strlen(value));
}

}  // namespace zent
