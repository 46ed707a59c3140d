// The elements suite 14 writes from their descriptors (jsx/element_writer.h), and the hooks
// of their rows. jsx/suite.cpp assembles the table from this list; a hook is a named
// function declared here and defined beside its element (jsx/*.cpp).
#pragma once

#include "core/elements/document.h"
#include "core/elements/fills.h"
#include "core/elements/filters.h"
#include "core/elements/geometry.h"
#include "core/elements/inline.h"
#include "core/elements/instances.h"
#include "core/elements/armatures.h"
#include "core/elements/library.h"
#include "core/elements/mesh_3d.h"
#include "core/elements/settings.h"
#include "core/elements/shapes.h"
#include "core/elements/strokes.h"
#include "core/elements/swatches.h"
#include "core/elements/text_fields.h"
#include "core/elements/timelines.h"
#include "core/elements/tlf_text.h"
#include "jsx/element_writer.h"
#include "jsx/paint_rows.h"  // fills, strokes, filters, eases, envelopes, records, tweens, widths

namespace zent {

template <class... Rows>
struct JSXElementList {};

// Descriptors have internal linkage, so the list does too.
namespace {

using JSXElements = JSXElementList<
    // Document structure, shapes and geometry.
    JSXElementRow<DOMTimelineDesc>,
    // Fills, strokes, filters, eases, envelopes, records, tweens, widths and brushes.
    GradientEntryJSX, JSXElementRow<ColorItemDesc>, JSXElementRow<SolidSwatchItemDesc>,
    FilterJSX<DropShadowFilterDesc>, FilterJSX<BlurFilterDesc>, FilterJSX<BevelFilterDesc>,
    FilterJSX<GlowFilterDesc>, GradientFilterJSX<GradientBevelFilterDesc>,
    GradientFilterJSX<GradientGlowFilterDesc>, FilterJSX<AdjustColorFilterDesc>, CustomEaseJSX,
    SoundEnvelopeJSX, SoundEnvelopePointJSX, JSXElementRow<IncludeDesc>, JSXElementRow<TaskDesc>,
    JSXElementRow<PDDesc>, JSXElementRow<PrinterSettingsDesc>, JSXElementRow<MorphShapeDesc>,
    JSXElementRow<MorphSegmentDesc>, JSXElementRow<MorphCurvesDesc>, WidthJSX<ConstantWidthDesc>,
    VariablePointWidthJSX, WidthMarkerJSX, BrushDefinitionJSX, JSXElementRow<PaintBrushStrokeDesc>>;

}  // namespace

}  // namespace zent
