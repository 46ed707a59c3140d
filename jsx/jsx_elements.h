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

// Text, display objects and inverse kinematics (jsx/text_elements.cpp).
// A text field that grows with its text and has no width or height record writes none.
void SkipMissingTextFieldBox(ZentrovaKVDWriterData& state, ArgSlot* values);
// The text object: raw XML off and TLF content on for its markup (the raw-XML flag of its
// start kept for its end), then firstBaselineOffset at its place.
void StartJSXTextObject(ZentrovaKVDWriterData& state, ArgSlot* values);

// Descriptors have internal linkage, so the list does too.
namespace {

// Text, display objects and inverse kinematics.
template <class E>
struct TextFieldJSX : JSXElementRow<E> {
    static constexpr WriterStartHook beforeStart = &SkipMissingTextFieldBox;
};
struct TextObjectJSX : JSXElementRow<TLFTextObjectDesc> {
    static constexpr WriterStartHook rowHook = &StartJSXTextObject;
};

using JSXElements = JSXElementList<
    // Document structure, shapes and geometry.
    JSXElementRow<DOMTimelineDesc>,
    // Text, display objects and inverse kinematics.
    TextFieldJSX<DOMInputTextDesc>, TextFieldJSX<DOMDynamicTextDesc>, TextFieldJSX<DOMStaticTextDesc>,
    JSXElementRow<DOMTextAttrsDesc>, JSXElementRow<DOMTextRunDesc>, JSXElementRow<DOMFontItemDesc>,
    TextObjectJSX, JSXElementRow<MarkupElementDesc>, JSXElementRow<TLFFontDesc>,
    JSXElementRow<DOMVideoDeprecatedInstanceDesc>, JSXElementRow<DOMTLFTextDesc>,
    JSXElementRow<DOMGradientMeshDesc>, JSXElementRow<DOMThreeDObjectDesc>, JSXElementRow<DOMSoundInstanceDesc>,
    JSXElementRow<DOMFontInstanceDesc>, JSXElementRow<MatteColorDesc>, JSXElementRow<IKTreeDesc>,
    JSXElementRow<IKNodeDesc>, JSXElementRow<ChildNodeDesc>, JSXElementRow<IKContourDesc>,
    JSXElementRow<NextContourDesc>, JSXElementRow<IKContainedContourDesc>, JSXElementRow<IKStateDesc>,
    JSXElementRow<StateDesc>, JSXElementRow<PinDesc>, JSXElementRow<DataPointDesc>>;

}  // namespace

}  // namespace zent
