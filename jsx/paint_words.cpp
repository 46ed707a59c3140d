// Hooks of the JSX fills, strokes, widths and brushes beyond their descriptor rows; the
// rules the document writer shares (gradient and ease counts, envelope places, marker
// counts) are its own hooks.
#include "core/error.h"
#include "core/ops/jsx_ops.h"
#include "jsx/paint_rows.h"
#include "writer/kvd_writer.h"

namespace zent {

namespace {

// The paint-brush definitions came after the width elements.
constexpr int kBrushMajor = 2;
constexpr int kBrushMinor = 6;

// Elements the parent checks of the document writer name by their document id.
static_assert(static_cast<int32_t>(jsx_id::DOMFrame) == static_cast<int32_t>(kvd_id::DOMFrame),
              "a frame has one id in both numberings");

}  // namespace

void CountJSXGradientEntry(ZentrovaKVDWriterData& state, ArgSlot* values) {
    CountGradientEntryOf(state, values[JSXSlot<kJSXWord_StartGradientEntry>("ratio")].real);
}

void PrepareJSXSolidStroke(ZentrovaKVDWriterData& state, ArgSlot* values) {
    PrepareSolidStrokeWeightOf(state, values[JSXSlot<kJSXWord_StartSolidStroke>("weight")],
                               values[JSXSlot<kJSXWord_StartSolidStroke>("solidStyle")].i32);
}

void CheckJSXWidthGate(ZentrovaKVDWriterData& state) {
    // The document writer's gate of the same elements.
    constexpr ElementForm kGated = ConstantWidthDesc::kForms[0];
    CheckVersionGate(state, kGated.gateMajor, kGated.gateMinor);
}

void CheckJSXBrushGate(ZentrovaKVDWriterData& state) { CheckVersionGate(state, kBrushMajor, kBrushMinor); }

void EndJSXPointWidth(ZentrovaKVDWriterData& state) {
    CheckJSXWidthGate(state);
    CheckWidthMarkers(state);
}

}  // namespace zent
