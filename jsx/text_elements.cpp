// Hooks of the text elements of the JSX output: the box of a text field that grows with its
// text, and the text object of TLF text, whose start switches raw XML off and TLF content on
// for the markup that follows and whose end puts raw XML back as it was at the start (the
// object may stand inside a raw-XML collection or outside one).
#include "core/records/real.h"
#include "core/state/user_data.h"
#include "core/vocab/vocab.h"
#include "jsx/jsx_elements.h"
#include "jsx/jsx_words.h"
#include "writer/kvd_writer.h"
#include "writer/writer_words.h"

namespace zent {

namespace {

// The element-stack mark of an open tlfTextObject that keeps the raw-XML flag of its start
// (the JSX output checks no content model, so the content marks are free).
constexpr int kSavedRawXmlMark = ElementStackEntry::kMarkCount - 2;

// Every text-field start, older and current, has the box and autoExpand at the same places.
constexpr int kWidth = JSXSlot<kJSXWord_StartDOMInputTextV2>("width");
constexpr int kHeight = JSXSlot<kJSXWord_StartDOMInputTextV2>("height");
constexpr int kAutoExpand = JSXSlot<kJSXWord_StartDOMInputTextV2>("autoExpand");
template <int W>
constexpr bool SameBoxPlaces() {
    return JSXSlot<W>("width") == kWidth && JSXSlot<W>("height") == kHeight && JSXSlot<W>("autoExpand") == kAutoExpand;
}
static_assert(SameBoxPlaces<kJSXWord_StartDOMInputText>() && SameBoxPlaces<kJSXWord_StartDOMDynamicText>() &&
                  SameBoxPlaces<kJSXWord_StartDOMDynamicTextV2>() && SameBoxPlaces<kJSXWord_StartDOMStaticText>() &&
                  SameBoxPlaces<kJSXWord_StartDOMStaticTextV2>(),
              "the text-field starts agree on the box's places");

const ZTRealRecord kUnset = RecordFromValue(kNaN);

}  // namespace

// A fixed field without its box was refused before (2); a growing one writes nothing for a
// missing side, as for a side not set.
void SkipMissingTextFieldBox(ZentrovaKVDWriterData&, ArgSlot* values) {
    if (values[kAutoExpand].i32 == 0) return;
    for (int place : {kWidth, kHeight})
        if (!values[place].real) values[place].real = &kUnset;
}

void StartJSXTextObject(ZentrovaKVDWriterData& state, ArgSlot* values) {
    constexpr int W = kJSXWord_StarttlfTextObject;
    if (ElementStackEntry* top = InnermostElement(state)) top->marks[kSavedRawXmlMark] = state.rawXml ? 1 : 0;
    state.rawXml = false;
    state.tlfContentState = TLFContentState::inside;
    WriteFirstBaselineOffset(state, values[JSXSlot<W>("firstBaselineOffset")].i32,
                             values[JSXSlot<W>("firstBaselineOffsetValue")].real);
}

// The end tag; only when it was written are raw XML and TLF content set back.
ZentrovaError* JSXWriter_EndtlfTextObject(void* handle) {
    return WriterEntryCoded(handle, 11, [](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        const ElementStackEntry* top = InnermostElement(state);
        const bool saved = top && top->id == jsx_id::tlfTextObject && top->marks[kSavedRawXmlMark] != 0;
        WriteEndTag(state, jsx_id::tlfTextObject);
        state.rawXml = saved;
        state.tlfContentState = TLFContentState::outside;
        return RecordIfSet(state);
    });
}

}  // namespace zent
