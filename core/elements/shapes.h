// Shapes and drawing objects (oval, rectangle), groups, and the geometry values other
// elements carry as children (point, colour transform).
#pragma once

#include "core/elements/element_desc.h"
#include "core/elements/inline.h"
#include "core/elements/groups.h"
#include "core/vocab/vocab.h"

namespace zent {

// Descriptors have internal linkage, as their rows point at internal name and value arrays.
namespace {

// The size of a drawing object is required (a hook reports which one is missing; the writer
// refuses a size that is absent, infinite or NaN); its position has no default when written.
#define ZD_OBJECT_BOX                                                                            \
    desc::Real("objectWidth", 0).Write(AttrDesc::kWriteAlways), desc::Real("objectHeight", 0).Write(AttrDesc::kWriteAlways), \
        desc::Real("x", 0).Write(AttrDesc::kWriteAlways), desc::Real("y", 0).Write(AttrDesc::kWriteAlways)

// The drawn elements with the common element attributes, whose referenceID form the writer
// checks.
template <int32_t Id, int Word>
struct DrawnElementDescBase : ElementDescBase {
    static constexpr int32_t kId = Id;
    static constexpr ElementForm kForms[] = {Word};
    static constexpr const char* kGuidArg = "referenceID";
};

struct DOMOvalObjectDesc : DrawnElementDescBase<kvd_id::DOMOvalObject, kKVDWord_StartDOMOvalObject> {
    static constexpr const char* const* kNames = kDOMOvalObjectAttributeNames;
    static constexpr auto kRows = SpliceRows(RowRun{ZD_OBJECT_BOX}, kElementRows, RowRun{
        desc::Bool("closePath", true).Write(AttrDesc::kNonZeroIsTrue),
        desc::Real("startAngle", 0).Range(0, 360),
        desc::Real("innerRadius", 0).Range(0, 99),
        desc::Real("endAngle", 360).Range(0, 360),
    });
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMOvalObject};
};

struct DOMRectangleObjectDesc : DrawnElementDescBase<kvd_id::DOMRectangleObject, kKVDWord_StartDOMRectangleObject> {
    static constexpr const char* const* kNames = kDOMRectangleObjectAttributeNames;
    static constexpr auto kRows = SpliceRows(RowRun{ZD_OBJECT_BOX}, kElementRows, RowRun{
        desc::Bool("lockFlag", false).Write(AttrDesc::kNonZeroIsTrue),
        desc::Real("topLeftRadius", 0),
        desc::Real("topRightRadius", 0),
        desc::Real("bottomLeftRadius", 0),
        desc::Real("bottomRightRadius", 0),
    });
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMRectangleObject};
};

#undef ZD_OBJECT_BOX


struct DOMGroupDesc : DrawnElementDescBase<kvd_id::DOMGroup, kKVDWord_StartDOMGroup> {
    static constexpr const char* const* kNames = kDOMGroupAttributeNames;
    static constexpr RowRun kRows = kElementRows;
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMGroup};
};


// A colour transform; the multipliers and offsets run alpha, red, blue, green.
#define ZD_MULTIPLIER(name) desc::Real(name, 1).Range(-1, 1)
#define ZD_OFFSET(name) desc::Real(name, 0).Range(-255, 255)
struct ColorDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::Color;
    static constexpr const char* const* kNames = kColorAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartColor};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartColor};
    static constexpr bool kWhole = true;
    static constexpr AttrDesc kRows[] = {
        desc::Real("brightness", 0).Range(-1, 1),
        desc::Real("tintMultiplier", 0).Range(0, 1),
        desc::Colour("tintColor", 0, 0, 0),
        ZD_MULTIPLIER("alphaMultiplier"),
        ZD_MULTIPLIER("redMultiplier"),
        ZD_MULTIPLIER("blueMultiplier"),
        ZD_MULTIPLIER("greenMultiplier"),
        ZD_OFFSET("alphaOffset"),
        ZD_OFFSET("redOffset"),
        ZD_OFFSET("blueOffset"),
        ZD_OFFSET("greenOffset"),
    };
};
#undef ZD_MULTIPLIER
#undef ZD_OFFSET

static_assert(CheckElement<DOMOvalObjectDesc>(), "DOMOvalObject agrees with its forms");
static_assert(CheckElement<DOMRectangleObjectDesc>(), "DOMRectangleObject agrees with its forms");
static_assert(CheckElement<DOMGroupDesc>(), "DOMGroup agrees with its forms");
static_assert(CheckElement<ColorDesc>(), "Color agrees with its forms");
static_assert(CheckJSXElement<DOMOvalObjectDesc>(), "DOMOvalObject agrees with its JSX words");
static_assert(CheckJSXElement<DOMRectangleObjectDesc>(), "DOMRectangleObject agrees with its JSX words");
static_assert(CheckJSXElement<DOMGroupDesc>(), "DOMGroup agrees with its JSX words");
static_assert(CheckJSXElement<ColorDesc>(), "Color agrees with its JSX words");

}  // namespace

}  // namespace zent
