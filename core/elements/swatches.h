// Swatches and the small descriptions around the library: colour entries, the three swatch
// items, and the bitmap descriptions of bitmaps and custom icons.
#pragma once

#include "core/elements/element_desc.h"
#include "core/vocab/vocab.h"

namespace zent {

// Internal, as every descriptor (core/elements/instances.h says why).
namespace {

// Describes a colour entry, three swatch items and two bitmap elements as compile-time tables:
// each struct pairs an element id and a name array with its start words and a row per attribute
// giving kind, default and range. The structs declare no functions and hold no object state;
// templates take the type and read its static members. The swatch items build rows from shared
// macros and both bitmap types expand one list, so an edit to a macro reaches each struct that
// uses it. The static_asserts at the end run two checks on each struct, so a table they reject
// stops the build.
struct ColorItemDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::ColorItem;
    static constexpr const char* const* kNames = kColorItemAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartColorItem};
    static constexpr bool kWhole = true;
    // The defaults together are opaque black: components 0, 0, 0 and an alpha of 1.0, the upper
    // end of its range. The solid swatch repeats both rows with the same values.
    static constexpr AttrDesc kRows[] = {desc::Colour("color", 0, 0, 0), desc::Real("alpha", 1.0).Range(0.0, 1.0)};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartColorItem};
};

// The three swatch items share one attribute-name array and accept every name of it; each
// passes only its own. The id is 16 bits: the reader refuses a larger (or negative) one with
// 18 and keeps 0, the gradient swatches' writer counts the low 16 bits of its argument.
#define ZD_SWATCH_ID(flags) \
    desc::Unsigned("id", 0).Range(0, 65535).Read(AttrDesc::kRangeIs18 | AttrDesc::kNotStoredOutOfRange).Write(flags)
#define ZD_SWATCH_NAME desc::Text("name", "").WriteDefaultText("")
// Asks for 18 on a range error as the id row does, but without kNotStoredOutOfRange, so the two
// rows do not treat a value outside the range alike.
#define ZD_SWATCH_SHADE(n) desc::Real(n, 0.0).Range(0.0, 255.0).Read(AttrDesc::kRangeIs18)
// Expands to two rows with a comma between them, so it fits only where a list of rows is being
// initialised.
#define ZD_SWATCH_GRADIENT \
    desc::Enum("spreadMethod", kSpreadMethodValueNames, 0), desc::Enum("interpolationMethod", kInterpolationMethodValueNames, 0)
// The argument is the function that makes each row: with desc::Ignored the first two results are
// desc::Ignored("color") and desc::Ignored("alpha"). A name added here becomes ignored in both
// gradient items, while the solid item spells out its own rows and needs a separate edit.
#define ZD_SWATCH_SOLID_ONLY(make) make("color"), make("alpha"), make("hue"), make("saturation"), make("brightness")

// Seven rows carry values and three gradient names are ignored, which makes ten. Both gradient
// items also reach ten rows, since each must have a row for a name it accepts but does not pass
// on.
struct SolidSwatchItemDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::SolidSwatchItem;
    static constexpr const char* const* kNames = kSwatchItemAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartSolidSwatchItem};
    // The id macro gets 0 here, so no low-16-bit counting is requested for the solid swatch's
    // writer.
    static constexpr AttrDesc kRows[] = {
        desc::Colour("color", 0, 0, 0),
        desc::Real("alpha", 1.0).Range(0.0, 1.0),
        ZD_SWATCH_SHADE("hue"),
        ZD_SWATCH_SHADE("saturation"),
        ZD_SWATCH_SHADE("brightness"),
        ZD_SWATCH_ID(0),
        ZD_SWATCH_NAME,
        desc::Ignored("spreadMethod"),
        desc::Ignored("interpolationMethod"),
        desc::Ignored("focalPointRatio"),
    };
    // The JSX word carries neither id nor name.
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartSolidSwatchItem};
};

struct LinearGradientSwatchItemDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::LinearGradientSwatchItem;
    static constexpr const char* const* kNames = kSwatchItemAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartLinearGradientSwatchItem};
    // With kLow16 an id argument of 65537 counts as 1, and 65536 counts as 0, which is the
    // default.
    static constexpr AttrDesc kRows[] = {
        ZD_SWATCH_GRADIENT, ZD_SWATCH_ID(AttrDesc::kLow16), ZD_SWATCH_NAME,
        ZD_SWATCH_SOLID_ONLY(desc::Ignored), desc::Ignored("focalPointRatio"),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartLinearGradientSwatchItem};
};

// The one swatch item that gives focalPointRatio a value, from -1 to 1 with 0 as default; the
// other two list the name as ignored.
struct RadialGradientSwatchItemDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::RadialGradientSwatchItem;
    static constexpr const char* const* kNames = kSwatchItemAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartRadialGradientSwatchItem};
    static constexpr AttrDesc kRows[] = {
        ZD_SWATCH_GRADIENT,
        desc::Real("focalPointRatio", 0.0).Range(-1.0, 1.0),
        ZD_SWATCH_ID(AttrDesc::kLow16),
        ZD_SWATCH_NAME,
        ZD_SWATCH_SOLID_ONLY(desc::Ignored),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartRadialGradientSwatchItem};
};

// Bitmap and CustomIcon: the same attributes from the same arguments. A negative
// rowByteCount is no unsigned number: 18, and the default stays.
#define ZD_BITMAP_ROWS                                                                            \
    desc::Unsigned("rowByteCount", 1), desc::Enum("colorDepth", kColorDepthValueNames, 3),        \
        desc::Unsigned("width", 1), desc::Unsigned("height", 1),                                  \
        desc::Integer("frameLeft", 0).Range(-115200, 115200), desc::Integer("frameTop", 0).Range(-115200, 115200), \
        desc::Integer("frameRight", 0).Range(-115200, 115200),                                    \
        desc::Integer("frameBottom", 0).Range(-115200, 115200),                                   \
        desc::Bool("isTransparent", false).Write(AttrDesc::kNonZeroIsTrue),                       \
        desc::Bool("isCompressed", false).Write(AttrDesc::kNonZeroIsTrue), desc::Text("href")

struct BitmapDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::Bitmap;
    static constexpr const char* const* kNames = kBitmapAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartBitmap};
    static constexpr AttrDesc kRows[] = {ZD_BITMAP_ROWS};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartBitmap};
    static constexpr int32_t kJSXForeignCode = 9;
};

// Differs from BitmapDesc only in its id and its two start words. It is a type of its own because
// the checks, like other templates over descriptors, tell elements apart by type.
struct CustomIconDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::CustomIcon;
    static constexpr const char* const* kNames = kBitmapAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartCustomIcon};
    static constexpr AttrDesc kRows[] = {ZD_BITMAP_ROWS};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartCustomIcon};
    static constexpr int32_t kJSXForeignCode = 9;
};

#undef ZD_SWATCH_ID
#undef ZD_SWATCH_NAME
#undef ZD_SWATCH_SHADE
#undef ZD_SWATCH_GRADIENT
#undef ZD_SWATCH_SOLID_ONLY
#undef ZD_BITMAP_ROWS

// These stand after the structs because the checks need complete types. They are evaluated during
// compilation and cost nothing at run time.
static_assert(CheckElement<ColorItemDesc>(), "ColorItem agrees with its forms");
static_assert(CheckElement<SolidSwatchItemDesc>(), "SolidSwatchItem agrees with its forms");
static_assert(CheckElement<LinearGradientSwatchItemDesc>(), "LinearGradientSwatchItem agrees with its forms");
static_assert(CheckElement<RadialGradientSwatchItemDesc>(), "RadialGradientSwatchItem agrees with its forms");
static_assert(CheckElement<BitmapDesc>(), "Bitmap agrees with its forms");
static_assert(CheckElement<CustomIconDesc>(), "CustomIcon agrees with its forms");
static_assert(CheckJSXElement<LinearGradientSwatchItemDesc>(), "LinearGradientSwatchItem agrees with its JSX words");
static_assert(CheckJSXElement<RadialGradientSwatchItemDesc>(), "RadialGradientSwatchItem agrees with its JSX words");
static_assert(CheckJSXElement<BitmapDesc>(), "Bitmap agrees with its JSX words");
static_assert(CheckJSXElement<CustomIconDesc>(), "CustomIcon agrees with its JSX words");
static_assert(CheckJSXElement<ColorItemDesc>(), "ColorItem agrees with its JSX words");
static_assert(CheckJSXElement<SolidSwatchItemDesc>(), "SolidSwatchItem agrees with its JSX words");

}  // namespace

}  // namespace zent
