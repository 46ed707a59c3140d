// Bitmap filters of an instance's filter list: drop shadow, blur, bevel, glow, the two
// gradient filters (gradient containers) and the colour adjustment.
#pragma once

#include "core/elements/element_desc.h"
#include "core/vocab/vocab.h"

namespace zent {

// Descriptors have internal linkage, as their rows point at internal name and value arrays.
namespace {

// Every filter accepts every name of the shared array and converts and checks each value,
// also one its operation does not take. A quality outside 1..3 is reported as 18 and not
// taken when read, clamped when written; a filter type outside its table is written as the
// default.
#define ZD_BLUR desc::Real("blurX", 5).Range(0, 255), desc::Real("blurY", 5).Range(0, 255)
// The two flags act on reading only. For example, a quality of 7 is reported as 18 when read and
// the default 1 stays, while a 7 to be written comes out as 3. Taking away kNotStoredOutOfRange
// would let the 7 through to the filter.
#define ZD_QUALITY \
    desc::Integer("quality", 1).Range(1, 3).Read(AttrDesc::kRangeIs18 | AttrDesc::kNotStoredOutOfRange)
// There is no wrapping: -45 is out of range and is not turned into 315. Without read flags of its
// own, this row treats such a value as plain ranged reals do, unlike quality.
#define ZD_ANGLE desc::Real("angle", 45).Range(0, 360)
// Signed, unlike blur and strength, so -5 is a valid distance.
#define ZD_DISTANCE desc::Real("distance", 5).Range(-255, 255)
#define ZD_STRENGTH desc::Real("strength", 1).Range(0, 255)
// Takes the name because alpha, highlightAlpha and shadowAlpha share one default and one range.
#define ZD_ALPHA(name) desc::Real(name, 1).Range(0, 1)
#define ZD_KNOCKOUT desc::Bool("knockout", false)
#define ZD_INNER desc::Bool("inner", false)
#define ZD_HIDE desc::Bool("hideObject", false)
#define ZD_ENABLED desc::Bool("isEnabled", true)
// The default is position 0, the first name of kFilterTypeValueNames, so the order of that table
// decides what an unknown type is written as.
#define ZD_TYPE desc::Enum("type", kFilterTypeValueNames, 0).Write(AttrDesc::kOtherIsDefault)
#define ZD_HIGHLIGHT desc::Colour("highlightColor", 255, 255, 255)
#define ZD_SHADOW desc::Colour("shadowColor", 0, 0, 0)
// These names are accepted and passed over, so no value is taken from them, even for the gradient
// filters.
#define ZD_LISTS desc::Ignored("ratio"), desc::Ignored("ratios"), desc::Ignored("alphas"), desc::Ignored("colors")

// Supplies what the filters on the shared name array have in common, so that a derived descriptor
// adds only its kRows. Base is a parameter because the gradient filters must derive from the
// container base instead of the plain one. Id, Word and JSXWord are independent arguments, and
// nothing in the template itself ties them together.
template <int32_t Id, int Word, int JSXWord, class Base = ElementDescBase>
struct FilterDescBase : Base {
    static constexpr int32_t kId = Id;
    static constexpr const char* const* kNames = kFilterAttributeNames;
    static constexpr ElementForm kForms[] = {Word};
    // Holds for filters without child elements. A filter with children has to hide it with false.
    static constexpr bool kWhole = true;
    // The braces forbid narrowing, so a word number above 32767 stops the build instead of being
    // cut to 16 bits.
    static constexpr int16_t kJSXForms[] = {JSXWord};
};

struct DropShadowFilterDesc
    : FilterDescBase<kvd_id::DropShadowFilter, kKVDWord_StartDropShadowFilter, kJSXWord_StartDropShadowFilter> {
    // The shared filter attributes are spelled out in four such lists and in
    // ZD_GRADIENT_FILTER_ROWS, each in its own order. An attribute added to the family has to go
    // into all five.
    static constexpr AttrDesc kRows[] = {
        ZD_ALPHA("alpha"), ZD_ANGLE,    ZD_BLUR,    desc::Colour("color", 0, 0, 0), ZD_DISTANCE, ZD_HIDE,
        ZD_INNER,          ZD_KNOCKOUT, ZD_ENABLED, ZD_QUALITY,                     ZD_STRENGTH, ZD_ALPHA("highlightAlpha"),
        ZD_HIGHLIGHT,      ZD_ALPHA("shadowAlpha"), ZD_SHADOW, ZD_TYPE, ZD_LISTS};
};
struct BlurFilterDesc : FilterDescBase<kvd_id::BlurFilter, kKVDWord_StartBlurFilter, kJSXWord_StartBlurFilter> {
    static constexpr AttrDesc kRows[] = {
        ZD_BLUR,     ZD_QUALITY,  ZD_ENABLED, ZD_ANGLE,           ZD_DISTANCE,  ZD_ALPHA("highlightAlpha"),
        ZD_HIGHLIGHT, ZD_KNOCKOUT, ZD_ALPHA("shadowAlpha"), ZD_SHADOW, ZD_STRENGTH, ZD_TYPE,
        ZD_ALPHA("alpha"), desc::Colour("color", 0, 0, 0), ZD_INNER, ZD_HIDE, ZD_LISTS};
};
struct BevelFilterDesc : FilterDescBase<kvd_id::BevelFilter, kKVDWord_StartBevelFilter, kJSXWord_StartBevelFilter> {
    static constexpr AttrDesc kRows[] = {
        ZD_BLUR,      ZD_QUALITY,  ZD_ANGLE,  ZD_DISTANCE, ZD_ALPHA("highlightAlpha"), ZD_HIGHLIGHT,
        ZD_KNOCKOUT,  ZD_ALPHA("shadowAlpha"), ZD_SHADOW, ZD_STRENGTH, ZD_TYPE, ZD_ENABLED,
        ZD_ALPHA("alpha"), desc::Colour("color", 0, 0, 0), ZD_INNER, ZD_HIDE, ZD_LISTS};
};
struct GlowFilterDesc : FilterDescBase<kvd_id::GlowFilter, kKVDWord_StartGlowFilter, kJSXWord_StartGlowFilter> {
    // The colour default is red here and black in the other filters, which is why colour has no
    // shared macro: a glow without a colour attribute is 255, 0, 0.
    static constexpr AttrDesc kRows[] = {
        ZD_ALPHA("alpha"), ZD_BLUR,  desc::Colour("color", 255, 0, 0), ZD_INNER, ZD_KNOCKOUT, ZD_QUALITY,
        ZD_STRENGTH,       ZD_ENABLED, ZD_ANGLE, ZD_DISTANCE, ZD_ALPHA("highlightAlpha"), ZD_HIGHLIGHT,
        ZD_ALPHA("shadowAlpha"), ZD_SHADOW, ZD_TYPE, ZD_HIDE, ZD_LISTS};
};
// The gradient filters are gradient containers; their colours travel in GradientEntry
// children.
#define ZD_GRADIENT_FILTER_ROWS                                                                          \
    ZD_ANGLE, ZD_BLUR, ZD_QUALITY, ZD_DISTANCE, ZD_KNOCKOUT, ZD_STRENGTH, ZD_TYPE, ZD_ENABLED,          \
        ZD_ALPHA("highlightAlpha"), ZD_HIGHLIGHT, ZD_ALPHA("shadowAlpha"), ZD_SHADOW, ZD_ALPHA("alpha"), \
        desc::Colour("color", 0, 0, 0), ZD_INNER, ZD_HIDE, ZD_LISTS
struct GradientGlowFilterDesc : FilterDescBase<kvd_id::GradientGlowFilter, kKVDWord_StartGradientGlowFilter,
                                               kJSXWord_StartGradientGlowFilter, GradientContainerDescBase> {
    // Hides the true inherited from FilterDescBase, since the GradientEntry children have to fit
    // inside the element. The members are static, so the false is seen only through this type, not
    // through its base.
    static constexpr bool kWhole = false;
    static constexpr AttrDesc kRows[] = {ZD_GRADIENT_FILTER_ROWS};
};
struct GradientBevelFilterDesc : FilterDescBase<kvd_id::GradientBevelFilter, kKVDWord_StartGradientBevelFilter,
                                                kJSXWord_StartGradientBevelFilter, GradientContainerDescBase> {
    static constexpr bool kWhole = false;
    // Same rows as the gradient glow, so an edit to the macro changes both filters.
    static constexpr AttrDesc kRows[] = {ZD_GRADIENT_FILTER_ROWS};
};

// Does not use FilterDescBase, because that fixes kNames to the shared filter array and this
// element has a name array of its own.
struct AdjustColorFilterDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::AdjustColorFilter;
    static constexpr const char* const* kNames = kAdjustColorFilterAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartAdjustColorFilter};
    static constexpr bool kWhole = true;
    // An out-of-range value is kept here, where quality drops it: a hue of 200 is reported and
    // still arrives as 200. Hue spans 180 either way, the other three 100.
    static constexpr AttrDesc kRows[] = {
        // The reader reports a value outside its range with 18, not 21, and passes it on.
        desc::Real("brightness", 0).Range(-100, 100).Read(AttrDesc::kRangeIs18),
        desc::Real("contrast", 0).Range(-100, 100).Read(AttrDesc::kRangeIs18),
        desc::Real("saturation", 0).Range(-100, 100).Read(AttrDesc::kRangeIs18),
        desc::Real("hue", 0).Range(-180, 180).Read(AttrDesc::kRangeIs18),
        ZD_ENABLED};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartAdjustColorFilter};
};

#undef ZD_BLUR
#undef ZD_QUALITY
#undef ZD_ANGLE
#undef ZD_DISTANCE
#undef ZD_STRENGTH
#undef ZD_ALPHA
#undef ZD_KNOCKOUT
#undef ZD_INNER
#undef ZD_HIDE
#undef ZD_ENABLED
#undef ZD_TYPE
#undef ZD_HIGHLIGHT
#undef ZD_SHADOW
#undef ZD_LISTS
#undef ZD_GRADIENT_FILTER_ROWS

// The row macros were expanded inside the descriptors above, so the checks still see full rows
// after the #undef lines. A new filter needs a line here and one in the JSX group below.
static_assert(CheckElement<DropShadowFilterDesc>(), "DropShadowFilter agrees with its forms");
static_assert(CheckElement<BlurFilterDesc>(), "BlurFilter agrees with its forms");
static_assert(CheckElement<BevelFilterDesc>(), "BevelFilter agrees with its forms");
static_assert(CheckElement<GlowFilterDesc>(), "GlowFilter agrees with its forms");
static_assert(CheckElement<GradientGlowFilterDesc>(), "GradientGlowFilter agrees with its forms");
static_assert(CheckElement<GradientBevelFilterDesc>(), "GradientBevelFilter agrees with its forms");
static_assert(CheckElement<AdjustColorFilterDesc>(), "AdjustColorFilter agrees with its forms");
// Checked apart from the forms above because each filter names two separate words, and a right
// kForms says nothing about kJSXForms.
static_assert(CheckJSXElement<DropShadowFilterDesc>(), "DropShadowFilter agrees with its JSX words");
static_assert(CheckJSXElement<BlurFilterDesc>(), "BlurFilter agrees with its JSX words");
static_assert(CheckJSXElement<BevelFilterDesc>(), "BevelFilter agrees with its JSX words");
static_assert(CheckJSXElement<GlowFilterDesc>(), "GlowFilter agrees with its JSX words");
static_assert(CheckJSXElement<GradientGlowFilterDesc>(), "GradientGlowFilter agrees with its JSX words");
static_assert(CheckJSXElement<GradientBevelFilterDesc>(), "GradientBevelFilter agrees with its JSX words");
static_assert(CheckJSXElement<AdjustColorFilterDesc>(), "AdjustColorFilter agrees with its JSX words");

}  // namespace

}  // namespace zent
