// Writer state construction.
#include "core/state/writer_state.h"

#include "core/emit/layout.h"

namespace zent {

// Derives a new writer's layout texts from its default settings and, for output that isn't whole,
// reports an earlier refusal or failure ahead of elements left open.
ZentrovaWriterUserData::ZentrovaWriterUserData() {
    const int32_t width = indentWidth;
    SetIndentSpaces(*this, &width);
    newline = "\n";
    // A copy of newline's text: changing newline later means rebuilding this too, whereas
    // newlineText follows by address.
    tagClose = ">" + newline;
    newlineText = &newline;
    emitBuffer.reserve(256);
}

void CloseRecordOfBrokenOutput(const ZentrovaWriterUserData& w, xqvs::QVSError& record) {
    if (w.error.severity >= 2) {
        record = w.error;
        return;
    }
    record.clear();
    SetWriterError(&record, 37, 3);
    record.message = "writer closed with elements still open";
}

}  // namespace zent
