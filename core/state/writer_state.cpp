// Writer state construction.
#include "core/state/writer_state.h"

#include "core/emit/layout.h"

namespace zent {

ZentrovaWriterUserData::ZentrovaWriterUserData() {
    const int32_t width = indentWidth;
    SetIndentSpaces(*this, &width);
    newline = "\n";
    tagClose = ">" + newline;
    newlineText = &newline;
    emitBuffer.reserve(256);
}

}  // namespace zent
