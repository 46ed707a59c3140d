// The JSX rows of the fills, strokes, filters, eases, envelopes, records, tweens, widths
// and brushes that need hooks (listed in JSXElements, jsx/jsx_elements.h), and the hooks'
// declarations (bodies in jsx/paint_words.cpp; the shared ones are the document writer's).
#pragma once

#include <cstdint>

#include "core/elements/fills.h"
#include "core/elements/filters.h"
#include "core/elements/strokes.h"
#include "core/elements/timelines.h"
#include "jsx/element_writer.h"
#include "writer/animation_writing.h"
#include "writer/writer_words.h"

namespace zent {

// A gradient entry needs its ratio (2) and counts, 15 at most inside a gradient (13).
void CountJSXGradientEntry(ZentrovaKVDWriterData& state, ArgSlot* values);
// A solid stroke's weight is written from its value alone, down to 0.05 for a hairline.
void PrepareJSXSolidStroke(ZentrovaKVDWriterData& state, ArgSlot* values);
// The width elements need a 2.2 document, the paint-brush definition a 2.6 one (5); a
// variable point width needs two markers of its own at its end.
void CheckJSXWidthGate(ZentrovaKVDWriterData& state);
void CheckJSXBrushGate(ZentrovaKVDWriterData& state);
void EndJSXPointWidth(ZentrovaKVDWriterData& state);

// A filter writes every attribute whatever its default: suppression is off for its start
// word, and the host's setting is back on every exit.
class JSXEveryAttributeWritten {
public:
    explicit JSXEveryAttributeWritten(ZentrovaKVDWriterData& state) : state_(state), saved_(state.writeDefaults) {
        state.writeDefaults = 1;
    }
    ~JSXEveryAttributeWritten() { state_.writeDefaults = saved_; }
    JSXEveryAttributeWritten(const JSXEveryAttributeWritten&) = delete;
    JSXEveryAttributeWritten& operator=(const JSXEveryAttributeWritten&) = delete;

private:
    ZentrovaKVDWriterData& state_;
    uint32_t saved_;
};

// Descriptors have internal linkage, so the rows do too.
namespace {

// A document writer's row whose hooks take nothing from the values (they work on the
// writer's counts and open elements alone) serves the JSX element as it is.
template <class Row>
struct SharedJSX : Row {
    using StartScope = NoJSXStartScope;
    static constexpr bool codesFirst = true;  // enumeration codes checked before anything is written
};

template <class E>
struct FilterJSX : JSXElementRow<E> {
    using StartScope = JSXEveryAttributeWritten;
};
// Gradient fills and filters count their entries (two at least, fifteen at most).
template <class E>
using GradientJSX = SharedJSX<GradientContainerWriting<E>>;
template <class E>
struct GradientFilterJSX : GradientJSX<E> {
    using StartScope = JSXEveryAttributeWritten;
};
using CustomEaseJSX = SharedJSX<CustomEaseWriting>;
using SoundEnvelopeJSX = SharedJSX<SoundEnvelopeWriting>;
using SoundEnvelopePointJSX = SharedJSX<SoundEnvelopePointWriting>;
// These read their values by their flat places.
struct SolidStrokeJSX : JSXElementRow<SolidStrokeDesc> {
    static constexpr WriterStartHook beforeStart = &PrepareJSXSolidStroke;
};
struct GradientEntryJSX : JSXElementRow<GradientEntryDesc> {
    static constexpr WriterStartHook beforeStart = &CountJSXGradientEntry;
};
template <class E>
struct WidthJSX : JSXElementRow<E> {
    static constexpr WriterEndHook onEntry = &CheckJSXWidthGate;
    static constexpr WriterEndHook beforeEnd = &CheckJSXWidthGate;
};
struct VariablePointWidthJSX : JSXElementRow<VariablePointWidthDesc> {
    static constexpr WriterEndHook onEntry = &CheckJSXWidthGate;
    static constexpr WriterEndHook beforeEnd = &EndJSXPointWidth;
};
struct WidthMarkerJSX : WidthJSX<WidthMarkerDesc> {
    static constexpr WriterEndHook afterEnd = &CountWidthMarker;
};
struct BrushDefinitionJSX : JSXElementRow<paintbrushdefinitionDesc> {
    static constexpr WriterEndHook onEntry = &CheckJSXBrushGate;
    static constexpr WriterEndHook beforeEnd = &CheckJSXBrushGate;
};

}  // namespace

}  // namespace zent
