// Fill elements: solid colours, linear and radial gradients with their entries, bitmap
// fills, fill styles, and the matrix a gradient or a bitmap fill carries.
#pragma once

#include "core/elements/element_desc.h"
#include "core/elements/inline.h"
#include "core/vocab/vocab.h"

namespace zent {

// Descriptors have internal linkage, as their rows point at internal name and value arrays.
namespace {

// A colour reference: the reader takes 0..65535 (else 21 and the default stays, also for a
// negative value); the writer writes the low 16 bits as an unsigned number.
#define ZD_COLOR_REFERENCE \
    desc::Integer("colorReferenceID", 0).ReadRange(0, 65535).Read(AttrDesc::kNotStoredOutOfRange).Write(AttrDesc::kLow16)

// The names of the shared gradient array that gradients accept and pass over.
#define ZD_GRADIENT_PASSED                                                                        \
    desc::Ignored("x"), desc::Ignored("y"), desc::Ignored("scaleX"), desc::Ignored("scaleY"),     \
        desc::Ignored("rotation"), desc::Ignored("scaleMode"), desc::Ignored("caps"),               \
        desc::Ignored("weight"), desc::Ignored("pixelHinting"), desc::Ignored("joints"),           \
        desc::Ignored("miterLimit")
#define ZD_GRADIENT_METHODS                                                   \
    desc::Enum("spreadMethod", kSpreadMethodValueNames, 0),                  \
        desc::Enum("interpolationMethod", kInterpolationMethodValueNames, 0)
// Out of range: reported, kept and passed with its source text.
#define ZD_FOCAL_POINT desc::Real("focalPointRatio", 0).Range(-1, 1)

struct LinearGradientDesc : GradientContainerDescBase {
    static constexpr int32_t kId = kvd_id::LinearGradient;
    static constexpr const char* const* kNames = kGradientAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartLinearGradient};
    // focalPointRatio is read and checked, never passed.
    static constexpr AttrDesc kRows[] = {ZD_GRADIENT_METHODS, ZD_COLOR_REFERENCE, ZD_FOCAL_POINT.Arg(""),
                                         ZD_GRADIENT_PASSED};
    // Fills are Paint elements of their type in the JSX output, without colour references.
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartLinearGradient};
    static constexpr int32_t kJSXTagId = jsx_id::Paint;
};

struct RadialGradientDesc : GradientContainerDescBase {
    static constexpr int32_t kId = kvd_id::RadialGradient;
    static constexpr const char* const* kNames = kGradientAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartRadialGradient};
    static constexpr AttrDesc kRows[] = {ZD_GRADIENT_METHODS, ZD_FOCAL_POINT, ZD_COLOR_REFERENCE, ZD_GRADIENT_PASSED};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartRadialGradient};
    static constexpr int32_t kJSXTagId = jsx_id::Paint;
};

// One colour stop of a gradient (or of a gradient swatch); ratio has no default when
// written and must be given.
struct GradientEntryDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::GradientEntry;
    static constexpr const char* const* kNames = kGradientEntryAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartGradientEntry};
    static constexpr bool kWhole = true;
    static constexpr AttrDesc kRows[] = {
        desc::Colour("color", 0, 0, 0),
        desc::Real("alpha", 1).Range(0, 1),
        desc::Real("ratio", 0).Range(0, 1).Write(AttrDesc::kWriteAlways),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartGradientEntry};
};

// Read: bitmapPath is required, an empty one is reported (18) and makes no call, and an
// empty attribute list is reported (6) before the missing path. Written: nothing required,
// but the JSX output requires the path (2).
struct BitmapFillDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::BitmapFill;
    static constexpr const char* const* kNames = kBitmapFillAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartBitmapFill};
    static constexpr uint8_t kWalk = kWalkEmptyListReported;
    static constexpr AttrDesc kRows[] = {
        desc::Text("bitmapPath").Read(AttrDesc::kRequired | AttrDesc::kEmptyIs18NoCall).JSXWith(AttrDesc::kWriteRequired),
        desc::Bool("bitmapIsClipped", false).Write(AttrDesc::kNonZeroIsTrue),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartBitmapFill};
    static constexpr int32_t kJSXTagId = jsx_id::Paint;
};

struct MatrixDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::Matrix;
    static constexpr const char* const* kNames = kMatrixAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartMatrix};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartMatrix};
    static constexpr bool kWhole = true;
    static constexpr AttrDesc kRows[] = {desc::Real("a", 1),  desc::Real("b", 0),  desc::Real("c", 0),
                                         desc::Real("d", 1),  desc::Real("tx", 0), desc::Real("ty", 0)};
};

// An instance's placement as the JSX output gives it, beside or instead of its matrix; the
// document has no start operation for it, so only the JSX writer takes its rows.
struct TransformDesc : ElementDescBase {
    static constexpr int32_t kId = 0;  // no document element
    static constexpr const char* const* kNames = kTransformAttributeNames;
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartTransform};
    static constexpr bool kWhole = true;
    static constexpr AttrDesc kRows[] = {desc::Real("x", 0),        desc::Real("y", 0),     desc::Real("scaleX", 1),
                                         desc::Real("scaleY", 1),   desc::Real("rotation", 0), desc::Real("skewX", 0),
                                         desc::Real("skewY", 0)};
};



#undef ZD_COLOR_REFERENCE
#undef ZD_GRADIENT_PASSED
#undef ZD_GRADIENT_METHODS
#undef ZD_FOCAL_POINT

static_assert(CheckElement<LinearGradientDesc>(), "LinearGradient agrees with its forms");
static_assert(CheckElement<RadialGradientDesc>(), "RadialGradient agrees with its forms");
static_assert(CheckElement<GradientEntryDesc>(), "GradientEntry agrees with its forms");
static_assert(CheckElement<BitmapFillDesc>(), "BitmapFill agrees with its forms");
static_assert(CheckElement<MatrixDesc>(), "Matrix agrees with its forms");
static_assert(CheckElement<SolidColorDesc>(), "SolidColor agrees with its forms");
static_assert(CheckJSXElement<MatrixDesc>(), "Matrix agrees with its JSX words");
static_assert(CheckJSXElement<TransformDesc>(), "Transform agrees with its JSX words");
static_assert(CheckJSXElement<GradientEntryDesc>(), "GradientEntry agrees with its JSX words");
static_assert(CheckJSXElement<LinearGradientDesc>(), "LinearGradient agrees with its JSX words");
static_assert(CheckJSXElement<RadialGradientDesc>(), "RadialGradient agrees with its JSX words");
static_assert(CheckJSXElement<BitmapFillDesc>(), "BitmapFill agrees with its JSX words");
static_assert(CheckJSXElement<SolidColorDesc>(), "SolidColor agrees with its JSX words");

}  // namespace

}  // namespace zent
