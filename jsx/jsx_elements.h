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

namespace zent {

template <class... Rows>
struct JSXElementList {};

// Descriptors have internal linkage, so the list does too.
namespace {

using JSXElements = JSXElementList<
    // Document structure, shapes and geometry.
    JSXElementRow<DOMTimelineDesc>,
    // Library items, instances, swatches, bitmap and video data, compiled libraries, scripts
    // and document records (enumeration codes checked where they are written).
    JSXElementRowCodesInPlace<DOMFolderItemDesc>, JSXElementRowCodesInPlace<DOMSymbolItemDesc>,
    JSXElementRowCodesInPlace<DOMComponentItemDesc>, JSXElementRowCodesInPlace<DOMCompiledClipItemDesc>,
    JSXElementRowCodesInPlace<DOMBitmapItemDesc>, JSXElementRowCodesInPlace<DOMSoundItemDesc>,
    JSXElementRowCodesInPlace<DOMVideoItemDesc>, JSXElementRowCodesInPlace<DOMVideoDeprecatedItemDesc>,
    JSXElementRowCodesInPlace<DOMBitmapInstanceDesc>, JSXElementRowCodesInPlace<DOMCompiledClipInstanceDesc>,
    JSXElementRowCodesInPlace<DOMComponentInstanceDesc>, JSXElementRowCodesInPlace<DOMSymbolInstanceDesc>,
    JSXElementRowCodesInPlace<DOMVideoInstanceDesc>, JSXElementRowCodesInPlace<LinearGradientSwatchItemDesc>,
    JSXElementRowCodesInPlace<RadialGradientSwatchItemDesc>, JSXElementRowCodesInPlace<BitmapDesc>,
    JSXElementRowCodesInPlace<CustomIconDesc>, JSXElementRowCodesInPlace<EncoderSettingsDesc>,
    JSXElementRowCodesInPlace<NodesDesc>, JSXElementRowCodesInPlace<VideoDataHRefsDesc>,
    JSXElementRowCodesInPlace<SwcItemDesc>, JSXElementRowCodesInPlace<SwcDesc>,
    JSXElementRowCodesInPlace<ClassDefinitionDesc>, JSXElementRowCodesInPlace<IncludesItemDesc>,
    JSXElementRowCodesInPlace<AssetMapItemDesc>, JSXElementRowCodesInPlace<ExportAfterItemDesc>,
    JSXElementRowCodesInPlace<DravelDesc>, JSXElementRowCodesInPlace<PublishItemDesc>,
    JSXElementRowCodesInPlace<PrivateDataItemDesc>, JSXElementRowCodesInPlace<ExternalDesc>,
    JSXElementRowCodesInPlace<FramescriptDesc>>;

}  // namespace

}  // namespace zent
