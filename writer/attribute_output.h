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
    std::string& out = state.emitBuffer;
    out.clear();
    out.push_back(' ');
    out.append(name);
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
