// The text object of TLF text in the JSX output: its start switches raw XML off and TLF
// content on for the markup that follows, and its end puts raw XML back as it was at the
// start (the object may stand inside a raw-XML collection or outside one).
#include "core/state/user_data.h"
#include "jsx/jsx_words.h"
#include "writer/kvd_writer.h"
#include "writer/writer_words.h"

namespace zent {

namespace {

// The element-stack mark of an open tlfTextObject that keeps the raw-XML flag of its start
// (the JSX output checks no content model, so the content marks are free; the last mark is
// the Fill wrapper's).
constexpr int kSavedRawXmlMark = kWrapperMark - 1;

}  // namespace

void SaveRawXmlForTextObject(ZentrovaKVDWriterData& state) {
    if (ElementStackEntry* top = InnermostElement(state)) top->marks[kSavedRawXmlMark] = state.rawXml ? 1 : 0;
}

// The end tag; only when it was written are raw XML and TLF content set back.
ZentrovaError* JSXWriter_EndtlfTextObject(void* handle) {
    return WriterEntryCoded(handle, 11, [](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        const ElementStackEntry* top = InnermostElement(state);
        const bool saved = top && top->id == jsx_id::tlfTextObject && top->marks[kSavedRawXmlMark] != 0;
        WriteEndTag(state, jsx_id::tlfTextObject);
        state.rawXml = saved;
        state.tlfContentState = 0;
        return RecordIfSet(state);
    });
}

}  // namespace zent
