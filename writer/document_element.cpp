// The DOMDocument element: the hooks of its start and end. Its attributes and its three
// forms are data (core/elements/document.h); every form accepts every kvdVersion, so a
// document of any version can be copied through whichever form a reader calls.
#include "core/values/values.h"
#include "writer/kvd_writer.h"
#include "writer/writer_words.h"

namespace zent {

void CheckDocumentStart(ZentrovaKVDWriterData& state, const char* kvdVersion, const char* postProcessorGUID) {
    // An open element's end tag would never be written.
    CheckWriterCondition(state.elementStack.empty(), &state.error, 13);
    SetDocumentVersion(state, kvdVersion);
    CheckWriterCondition(IsGuidText(postProcessorGUID), &state.error, 9);
}

void BeforeDocumentStart(ZentrovaKVDWriterData& state, ArgSlot* values) {
    // The part has one top-level element: the root cannot follow another one, a foreign
    // element or an earlier root.
    CheckWriterCondition(!state.topElementWritten, &state.error, 13);
    CheckDocumentStart(state, values[StorageOfArg<DOMDocumentDesc>("kvdVersion")].text,
                       values[StorageOfArg<DOMDocumentDesc>("postProcessorGUID")].text);
}

void AfterDocumentEnd(ZentrovaKVDWriterData& state) { state.rootOpen = false; }

void AfterDocumentRootEnd(ZentrovaKVDWriterData& state) {
    AfterDocumentEnd(state);
    state.topElementWritten = true;
}

}  // namespace zent
