// One attribute of the document writer, formatted where it is sent from and handed to the
// output in one write: a blank, the name, "=" and the value in quotation
// marks. The value is written as given (callers pass number texts and names only).
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "core/emit/output_text.h"
#include "core/state/writer_state.h"

namespace zent {

// An attribute formatted in place: ` name="` begun, the value appended to `out` by the
// caller (it may read it back from valueStart and replace it), then write() closes it.
// Left unwritten, nothing of it stays.
class AttributeText {
public:
    AttributeText(ZentrovaWriterUserData& state, const char* name) : text_(state), out(text_.buffer()) {
        // ` name="` in one append: cheaper than three for the short names attributes have.
        const std::size_t nameLength = std::strlen(name);
        char head[64];
        if (nameLength + 3 <= sizeof head) {
            head[0] = ' ';
            std::memcpy(head + 1, name, nameLength);
            head[nameLength + 1] = '=';
            head[nameLength + 2] = '"';
            out.append(head, nameLength + 3);
        } else {
            out.push_back(' ');
            out.append(name, nameLength);
            out.append("=\"", 2);
        }
        valueStart = out.size();
    }
    std::string_view value() const { return std::string_view(out).substr(valueStart); }
    // The value so far as a NUL-terminated text (it is the end of the buffer).
    const char* valueText() const { return out.c_str() + valueStart; }
    void clearValue() { out.resize(valueStart); }
    void write() {
        out.push_back('"');
        text_.write();
    }

private:
    OutputText text_;

public:
    std::string& out;
    std::size_t valueStart = 0;
};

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
