// The FXG reader's element parsers as data: each element is a list of attribute rows (name,
// conversion, whether the element passes, refuses or ignores it, the operation argument it
// fills and its default), read by one attribute walk; the element's start operation is then
// called with the argument slots, whatever its argument list.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "core/emit/digest_feeders.h"
#include "core/namespaces.h"
#include "core/ops/fxg_ops.h"
#include "core/records/real.h"
#include "core/state/reports.h"
#include "core/values/values.h"
#include "core/values/version.h"
#include "core/vocab/vocab.h"
#include "fxg/fxg_writer.h"
#include "fxg/reader_internal.h"
#include "reader/reader_calls.h"
#include "tlf/tlf_digests.h"

namespace zent {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// How a value is converted.
enum class FK : uint8_t {
    kNumber,      // real with its source text; lo..hi, out of range: 12, kept
    kEnum,        // one of `values`
    kBlend,       // a blend-mode name
    kBool,        // "true" / "false"
    kColor,       // "#RRGGBB" or decimal; bad: 4, black
    kColor0x,     // the same, and "0x..."
    kText,        // taken as it is
    kId,          // identifier; bad: 12, passed all the same
    kIdStrict,    // identifier; bad: 12, not passed
    kQuality,     // integer part 1..3
    kEmbed,       // @Embed('...') or @Embed("...")
    kVersion,     // the Graphic's version
    kDefName,     // a Definition name; unacceptable: ignored
    kColorMatrix, // up to twenty numbers separated by ','
    kPercent,     // number with an optional '%': value (no source) and percent flag in arg2
    kKinded,      // one of `values` (kind = index + 1, value 0) or a number (kind 0) lo..hi
    kCount,       // as kKinded, the value's integer part
    kWhiteSpace,  // "preserve" 1, "collapse" 2, "" 0
    kBackground,  // "transparent" (kind 1) or a colour with 0x (kind 0); bad: 12
    kBaseline,    // "superscript" 1, "subscript" 2, or a number with optional '%'
};

// What the element does with it.
enum FU : uint8_t {
    kPass,        // converted into its argument
    kNotAllowed,  // 9, then converted but not passed
    kSilent,      // ignored without a report
    kRefused,     // 9, ignored
    kStored,      // converted for the element's checksum only, without a report
};

enum RowFlag : uint8_t {
    kRequired = 1,  // missing (or never accepted): 3 with the row's name, no call
    kDisplay = 2,   // a placement attribute a Group inside a Definition refuses
    kGrid = 4,      // a scale-grid attribute an instance does not pass
};

struct FXGRow {
    const char* name;
    FK kind;
    FU use;
    const char* arg;   // the argument filled (null: none)
    double def;        // default value (colours 0xRRGGBB)
    double lo, hi;     // range of numbers
    const char* const* values;
    const char* arg2;  // kind or percent flag argument
    double def2;       // its default
    const char* text;  // default text
    uint8_t flags;
};

constexpr FXGRow Row(const char* n, FK k, FU u, const char* arg, double def = 0, double lo = -kInf,
                     double hi = kInf, const char* const* values = nullptr, const char* arg2 = nullptr,
                     double def2 = 0, const char* text = nullptr, uint8_t flags = 0) {
    return FXGRow{n, k, u, arg, def, lo, hi, values, arg2, def2, text, flags};
}
constexpr FXGRow Num(const char* n, double def = 0, double lo = -kInf, double hi = kInf, FU u = kPass) {
    return Row(n, FK::kNumber, u, n, def, lo, hi);
}
constexpr FXGRow Enum(const char* n, const char* const* values, double def = 0, FU u = kPass) {
    return Row(n, FK::kEnum, u, n, def, -kInf, kInf, values);
}
constexpr FXGRow Bool(const char* n, double def = 0, FU u = kPass) { return Row(n, FK::kBool, u, n, def); }
constexpr FXGRow Color(const char* n, const char* arg, double def = 0, FU u = kPass) {
    return Row(n, FK::kColor, u, arg, def);
}
constexpr FXGRow Silent(const char* n) { return Row(n, FK::kText, kSilent, nullptr); }
constexpr FXGRow Refused(const char* n) { return Row(n, FK::kText, kRefused, nullptr); }
constexpr FXGRow Flagged(FXGRow r, uint8_t flags) {
    r.flags = static_cast<uint8_t>(r.flags | flags);
    return r;
}

// ---- Value names ----------------------------------------------------------------------------

constexpr const char* kMaskTypes[] = {"clip", "alpha", "luminosity", nullptr};
constexpr const char* kWindings[] = {"evenOdd", "nonZero", nullptr};
constexpr const char* kScaleModes[] = {"none", "normal", "vertical", "horizontal", nullptr};
constexpr const char* kCaps[] = {"round", "square", "none", nullptr};
constexpr const char* kJoints[] = {"round", "miter", "bevel", nullptr};
constexpr const char* kSpreads[] = {"pad", "reflect", "repeat", nullptr};
constexpr const char* kInterpolations[] = {"rgb", "linearRGB", nullptr};
constexpr const char* kFilterTypes[] = {"inner", "outer", "full", nullptr};
constexpr const char* kFillModes[] = {"clip", "repeat", "scale", nullptr};
constexpr const char* kBlockProgressions[] = {"tb", "rl", nullptr};
constexpr const char* kLineBreaks[] = {"toFit", "explicit", nullptr};
constexpr const char* kAutoInherit[] = {"auto", "inherit", nullptr};
constexpr const char* kBaselineOffsets[] = {"auto", "ascent", "lineHeight", nullptr};
constexpr const char* kVerticalAligns[] = {"top", "middle", "bottom", "justify", "inherit", nullptr};
constexpr const char* kTextAligns[] = {"start", "end", "left", "center", "right", "justify", nullptr};
constexpr const char* kDirections[] = {"ltr", "rtl", nullptr};
constexpr const char* kJustificationRules[] = {"auto", "space", "eastAsian", nullptr};
constexpr const char* kJustificationStyles[] = {"auto", "prioritizeLeastAdjustment", "pushInKinsoku",
                                                "pushOutOnly", nullptr};
constexpr const char* kTextJustify[] = {"interWord", "distribute", nullptr};
constexpr const char* kLeadingModels[] = {"auto", "romanUp", "ideographicTopUp", "ideographicCenterUp",
                                          "ascentDescentUp", "ideographicTopDown", "ideographicCenterDown",
                                          "approximateTextField", nullptr};
constexpr const char* kFontStyles[] = {"normal", "italic", nullptr};
constexpr const char* kFontWeights[] = {"normal", "bold", nullptr};
constexpr const char* kKernings[] = {"on", "off", "auto", nullptr};
constexpr const char* kDecorations[] = {"none", "underline", nullptr};
constexpr const char* kBreakOpportunities[] = {"auto", "any", "none", "all", nullptr};
constexpr const char* kDigitCases[] = {"default", "lining", "oldStyle", nullptr};
constexpr const char* kDigitWidths[] = {"default", "proportional", "tabular", nullptr};
constexpr const char* kDominantBaselines[] = {"auto", "roman", "ascent", "descent", "ideographicTop",
                                              "ideographicCenter", "ideographicBottom", nullptr};
constexpr const char* kAlignmentBaselines[] = {"useDominantBaseline", "roman", "ascent", "descent",
                                               "ideographicTop", "ideographicCenter", "ideographicBottom",
                                               nullptr};
constexpr const char* kLigatureLevels[] = {"minimum", "common", "uncommon", "exotic", nullptr};
constexpr const char* kTypographicCases[] = {"default", "capsToSmallCaps", "uppercase", "lowercase",
                                             "lowercaseToSmallCaps", nullptr};
constexpr const char* kTextRotations[] = {"auto", "rotate0", "rotate90", "rotate180", "rotate270", nullptr};

// ---- Rows -------------------------------------------------------------------------------------

// The twelve display attributes; `id` as the element checks it.
#define ZR_DISPLAY(ID)                                                                           \
    Flagged(Num("rotation"), kDisplay), Flagged(Num("scaleX", 1), kDisplay),                     \
        Flagged(Num("scaleY", 1), kDisplay), Flagged(Num("x"), kDisplay), Flagged(Num("y"), kDisplay), \
        Flagged(Row("blendMode", FK::kBlend, kPass, "blendMode"), kDisplay),                     \
        Flagged(Num("alpha", 1, 0, 1), kDisplay),                                                \
        Row("id", ID, kPass, "id", 0, -kInf, kInf, nullptr, nullptr, 0, "undefined"),            \
        Flagged(Enum("maskType", kMaskTypes), kDisplay), Flagged(Bool("visible", 1), kDisplay),  \
        Flagged(Bool("luminosityInvert"), kDisplay), Flagged(Bool("luminosityClip"), kDisplay)

#define ZR_GRID(U)                                                                                \
    Flagged(Num("scaleGridLeft", 0, -kInf, kInf, U), kGrid),                                      \
        Flagged(Num("scaleGridRight", 0, -kInf, kInf, U), kGrid),                                 \
        Flagged(Num("scaleGridTop", 0, -kInf, kInf, U), kGrid),                                   \
        Flagged(Num("scaleGridBottom", 0, -kInf, kInf, U), kGrid)

// Stroke settings; U: the use on this element.
#define ZR_STROKE(U)                                                                              \
    Enum("scaleMode", kScaleModes, 1, U), Enum("caps", kCaps, 0, U), Num("weight", 1, 0, 255, U), \
        Bool("pixelHinting", 0, U), Enum("joints", kJoints, 0, U), Num("miterLimit", 3, 1, 255, U)

// Gradient placement; S: scaleY and focalPointRatio's use, K: the stroke settings' use.
#define ZR_GRADIENT(S, K)                                                                         \
    Num("x", kNaN), Num("y", kNaN), Num("scaleX", kNaN), Num("scaleY", kNaN, -kInf, kInf, S),     \
        Num("rotation"), Enum("spreadMethod", kSpreads), Enum("interpolationMethod", kInterpolations), \
        Num("focalPointRatio", 0, -1, 1, S), ZR_STROKE(K), Silent("colorReferenceID")

// The filters' 21 names; each argument says whether this filter passes it.
#define ZR_FILTER(ANGLE, HILITE, KNOCK, TYPE, ALPHA, COLOR, COLORDEF, INNER, HIDE)                 \
    Num("blurX", 4), Num("blurY", 4), Row("quality", FK::kQuality, kPass, "quality", 1),           \
        Num("angle", 45, 0, 360, ANGLE), Num("distance", 4, -32, 32, ANGLE),                      \
        Num("highlightAlpha", 1, 0, 1, HILITE), Color("highlightColor", "highlightColor", 0xFFFFFF, HILITE), \
        Bool("knockout", 0, KNOCK), Num("shadowAlpha", 1, 0, 1, HILITE),                          \
        Color("shadowColor", "shadowColor", 0, HILITE), Num("strength", 1, 0, 255, KNOCK),        \
        Enum("type", kFilterTypes, 0, TYPE), Silent("ratio"),                                     \
        Row("alpha", FK::kNumber, ALPHA, "alpha", 1, 0, 1), Color("color", "color", COLORDEF, COLOR), \
        Bool("inner", 0, INNER), Bool("hideObject", 0, HIDE), Silent("ratios"),                   \
        Row("alphas", FK::kNumber, ALPHA, "alpha", 1, 0, 1), Color("colors", "color", COLORDEF, COLOR), \
        Silent("isEnabled")

constexpr FXGRow kGraphicRows[] = {
    Num("scaleGridLeft"), Num("scaleGridRight"), Num("scaleGridTop"), Num("scaleGridBottom"),
    Num("viewHeight", kNaN), Num("viewWidth", kNaN),
    Row("version", FK::kVersion, kPass, "version", 0, -kInf, kInf, nullptr, nullptr, 0, nullptr, kRequired),
    Enum("maskType", kMaskTypes), Bool("luminosityInvert"), Bool("luminosityClip"),
};

constexpr FXGRow kGroupRows[] = {
    ZR_DISPLAY(FK::kId), ZR_GRID(kPass), Refused("viewHeight"), Refused("viewWidth"),
    Silent("includeIn"), Silent("excludeFrom"),
};

constexpr FXGRow kDefinitionRows[] = {
    Row("name", FK::kDefName, kPass, "name", 0, -kInf, kInf, nullptr, nullptr, 0, nullptr, kRequired),
};

// The shape table: which shape refuses what.
#define ZR_SHAPE(SIZE, RADII, ENDS, WINDING)                                                       \
    ZR_DISPLAY(FK::kId), Num("width", 0, 0, kInf, SIZE), Num("height", 0, 0, kInf, SIZE),           \
        Num("radiusX", 0, -kInf, kInf, RADII), Num("radiusY", 0, -kInf, kInf, RADII),               \
        Num("topLeftRadiusX", kNaN, -kInf, kInf, RADII), Num("topLeftRadiusY", kNaN, -kInf, kInf, RADII), \
        Num("topRightRadiusX", kNaN, -kInf, kInf, RADII), Num("topRightRadiusY", kNaN, -kInf, kInf, RADII), \
        Num("bottomRightRadiusX", kNaN, -kInf, kInf, RADII),                                        \
        Num("bottomRightRadiusY", kNaN, -kInf, kInf, RADII),                                        \
        Num("bottomLeftRadiusX", kNaN, -kInf, kInf, RADII),                                         \
        Num("bottomLeftRadiusY", kNaN, -kInf, kInf, RADII), Num("xFrom", 0, -kInf, kInf, ENDS),     \
        Num("yFrom", 0, -kInf, kInf, ENDS), Num("xTo", 0, -kInf, kInf, ENDS), Num("yTo", 0, -kInf, kInf, ENDS), \
        Row("data", FK::kText, kPass, "data"), Enum("winding", kWindings, 0, WINDING), Silent("includeIn"), \
        Silent("excludeFrom")

constexpr FXGRow kRectRows[] = {ZR_SHAPE(kPass, kPass, kNotAllowed, kNotAllowed)};
constexpr FXGRow kEllipseRows[] = {ZR_SHAPE(kPass, kNotAllowed, kNotAllowed, kNotAllowed)};
constexpr FXGRow kLineRows[] = {ZR_SHAPE(kNotAllowed, kNotAllowed, kPass, kNotAllowed)};
constexpr FXGRow kPathRows[] = {ZR_SHAPE(kNotAllowed, kNotAllowed, kNotAllowed, kPass)};

constexpr FXGRow kSolidColorRows[] = {Color("color", "color"), Num("alpha", 1, 0, 1), Silent("colorReferenceID")};

constexpr FXGRow kSolidColorStrokeRows[] = {
    Color("color", "color"), Num("alpha", 1, 0, 1), ZR_STROKE(kPass),
    Silent("dash1"), Silent("dash2"), Silent("dotSpace"), Silent("pattern"), Silent("waveHeight"),
    Silent("waveLength"), Silent("dotSize"), Silent("variation"), Silent("density"), Silent("curve"),
    Silent("hatchThickness"), Silent("jiggle"), Silent("length"), Silent("rotate"), Silent("space"),
    Silent("solidStyle"), Silent("sharpCorners"), Silent("paintBrushDefinition"),
};

constexpr FXGRow kLinearGradientRows[] = {ZR_GRADIENT(kNotAllowed, kNotAllowed)};
constexpr FXGRow kRadialGradientRows[] = {ZR_GRADIENT(kPass, kNotAllowed)};
constexpr FXGRow kLinearGradientStrokeRows[] = {ZR_GRADIENT(kNotAllowed, kPass)};
constexpr FXGRow kRadialGradientStrokeRows[] = {ZR_GRADIENT(kPass, kPass)};

constexpr FXGRow kGradientEntryRows[] = {
    Color("color", "color"), Num("alpha", 1, 0, 1),
    Flagged(Num("ratio", 0, 0, 1), kRequired),
};

constexpr FU P = kPass, N = kNotAllowed;
//                                        angle hilite knock type alpha color colordef inner hide
constexpr FXGRow kBevelRows[] = {ZR_FILTER(P, P, P, P, N, N, 0, N, N)};
constexpr FXGRow kBlurRows[] = {ZR_FILTER(N, N, N, N, N, N, 0, N, N)};
constexpr FXGRow kDropShadowRows[] = {ZR_FILTER(P, N, P, N, P, P, 0, P, P)};
constexpr FXGRow kGlowRows[] = {ZR_FILTER(N, N, P, N, P, P, 0xFF0000, P, N)};
constexpr FXGRow kGradientBevelRows[] = {ZR_FILTER(P, N, P, P, N, N, 0, N, N)};
constexpr FXGRow kGradientGlowRows[] = {ZR_FILTER(P, N, P, N, N, N, 0, P, N)};

constexpr FXGRow kColorMatrixRows[] = {Row("matrix", FK::kColorMatrix, kPass, "matrix")};

constexpr FXGRow kBitmapImageRows[] = {
    ZR_DISPLAY(FK::kIdStrict), Num("width", kNaN, 0, kInf), Num("height", kNaN, 0, kInf),
    Flagged(Row("source", FK::kEmbed, kPass, "source"), kRequired), Enum("fillMode", kFillModes, 2),
    Refused("includeIn"), Refused("excludeFrom"),
};

constexpr FXGRow kBitmapFillRows[] = {
    Num("x", kNaN), Num("y", kNaN), Enum("fillMode", kFillModes, 2), Num("rotation"), Num("scaleX", kNaN),
    Num("scaleY", kNaN), Flagged(Row("source", FK::kEmbed, kPass, "source"), kRequired),
};

constexpr FXGRow kMatrixRows[] = {Num("a", 1), Num("b"), Num("c"), Num("d", 1), Num("tx"), Num("ty")};

constexpr FXGRow kColorTransformRows[] = {
    Num("alphaMultiplier", 1), Num("redMultiplier", 1), Num("blueMultiplier", 1), Num("greenMultiplier", 1),
    Num("alphaOffset", 0, -255, 255), Num("redOffset", 0, -255, 255), Num("blueOffset", 0, -255, 255),
    Num("greenOffset", 0, -255, 255),
};

constexpr FXGRow Percent(const char* n, const char* flag, double def, double lo, double hi, double percent = 0) {
    return Row(n, FK::kPercent, kPass, n, def, lo, hi, nullptr, flag, percent);
}
constexpr FXGRow Kinded(const char* n, const char* kind, const char* const* values, double lo, double hi,
                        FK k = FK::kKinded) {
    return Row(n, k, kPass, n, 0, lo, hi, values, kind, 1);
}

constexpr FXGRow kRichTextRows[] = {
    ZR_DISPLAY(FK::kId), ZR_GRID(kStored), Refused("viewHeight"),
    Refused("viewWidth"), Refused("includeIn"), Refused("excludeFrom"),
    // text flow
    Enum("blockProgression", kBlockProgressions), Num("paddingLeft", 0, 0, 1000), Num("paddingRight", 0, 0, 1000),
    Num("paddingTop", 0, 0, 1000), Num("paddingBottom", 0, 0, 1000), Enum("lineBreak", kLineBreaks),
    Num("columnGap", 20, 0, 1000), Kinded("columnCount", "columnCountKeyword", kAutoInherit, -kInf, 50, FK::kCount),
    Kinded("columnWidth", "columnWidthKeyword", kAutoInherit, 0, 8000),
    Kinded("firstBaselineOffset", "firstBaselineOffsetKeyword", kBaselineOffsets, 0, 1000),
    Enum("verticalAlign", kVerticalAligns),
    // paragraph
    Enum("textAlign", kTextAligns), Enum("textAlignLast", kTextAligns), Num("textIndent", 0, -1000, 1000),
    Num("paragraphStartIndent", 0, 0, 1000), Num("paragraphEndIndent", 0, 0, 1000),
    Num("paragraphSpaceBefore", 0, 0, 1000), Num("paragraphSpaceAfter", 0, 0, 1000), Enum("direction", kDirections),
    Enum("justificationRule", kJustificationRules), Enum("justificationStyle", kJustificationStyles),
    Enum("textJustify", kTextJustify), Enum("leadingModel", kLeadingModels), Row("tabStops", FK::kText, kPass, "tabStops"),
    // character
    Row("fontFamily", FK::kText, kPass, "fontFamily", 0, -kInf, kInf, nullptr, nullptr, 0, "Arial"),
    Num("fontSize", 12, 1, 720), Enum("fontStyle", kFontStyles), Enum("fontWeight", kFontWeights),
    Enum("kerning", kKernings, 2), Percent("lineHeight", "lineHeightPercent", 120, -720, 720, 1), Enum("textDecoration", kDecorations),
    Bool("lineThrough"), Row("color", FK::kColor0x, kPass, "color"), Num("textAlpha", 1, 0, 1),
    Row("whiteSpaceCollapse", FK::kWhiteSpace, kPass, "whiteSpaceCollapse", 2), Num("backgroundAlpha", 1, 0, 1),
    Row("backgroundColor", FK::kBackground, kPass, "backgroundColor", 0, -kInf, kInf, nullptr,
        "backgroundColorKeyword", 1),
    Row("baselineShift", FK::kBaseline, kPass, "baselineShift", 0, -1000, 1000, nullptr, "baselineShiftKeyword", 0),
    Enum("breakOpportunity", kBreakOpportunities), Enum("digitCase", kDigitCases), Enum("digitWidth", kDigitWidths),
    Enum("dominantBaseline", kDominantBaselines), Enum("alignmentBaseline", kAlignmentBaselines),
    Enum("ligatureLevel", kLigatureLevels, 1),
    Row("locale", FK::kText, kPass, "locale", 0, -kInf, kInf, nullptr, nullptr, 0, "en"),
    Enum("typographicCase", kTypographicCases), Percent("trackingLeft", "trackingLeftPercent", 0, -1000, 1000),
    Percent("trackingRight", "trackingRightPercent", 0, -1000, 1000), Enum("textRotation", kTextRotations),
    // the shape table: only width and height
    Num("width", 0, 0, kInf), Num("height", 0, 0, kInf), Refused("radiusX"), Refused("radiusY"),
    Refused("topLeftRadiusX"), Refused("topLeftRadiusY"), Refused("topRightRadiusX"), Refused("topRightRadiusY"),
    Refused("bottomRightRadiusX"), Refused("bottomRightRadiusY"), Refused("bottomLeftRadiusX"),
    Refused("bottomLeftRadiusY"), Refused("xFrom"), Refused("yFrom"), Refused("xTo"), Refused("yTo"),
    Refused("data"), Refused("winding"),
};

// ---- Checksum order ---------------------------------------------------------------------------
//
// What an element adds to the checksums of its subtree: its attributes that differ from
// their defaults, in the order of these lists (a row's default and kind say how). "=name":
// always written; "*group", "*stroke", "*gradient", "*filter": the attribute groups below.

constexpr const char* kGroupDigest[] = {"rotation", "scaleX", "scaleY", "x", "y", "blendMode", "alpha", "id",
                                        "maskType", "visible", "luminosityInvert", "luminosityClip",
                                        "scaleGridLeft", "scaleGridRight", "scaleGridTop", "scaleGridBottom", nullptr};
constexpr const char* kStrokeDigest[] = {"weight", "scaleMode", "caps", "pixelHinting", "joints", "miterLimit", nullptr};
constexpr const char* kGradientDigest[] = {"x", "y", "scaleX", "scaleY", "rotation", "spreadMethod",
                                           "interpolationMethod", "focalPointRatio", nullptr};
constexpr const char* kFilterDigest[] = {"blurX", "blurY", "quality", "knockout", "strength", nullptr};

constexpr const char* kGraphicDigest[] = {"*group", "=version", "viewHeight", "viewWidth", nullptr};
constexpr const char* kGroupOnly[] = {"*group", nullptr};
constexpr const char* kDefinitionDigest[] = {"name", nullptr};
constexpr const char* kRectDigest[] = {"*group", "width", "height", "radiusX", "radiusY", "topLeftRadiusX",
                                       "topLeftRadiusY", "topRightRadiusX", "topRightRadiusY", "bottomRightRadiusX",
                                       "bottomRightRadiusY", "bottomLeftRadiusX", "bottomLeftRadiusY", nullptr};
constexpr const char* kEllipseDigest[] = {"*group", "width", "height", nullptr};
constexpr const char* kLineDigest[] = {"*group", "xFrom", "yFrom", "xTo", "yTo", nullptr};
constexpr const char* kPathDigest[] = {"*group", "winding", nullptr};
constexpr const char* kSolidColorDigest[] = {"color", "alpha", nullptr};
constexpr const char* kSolidColorStrokeDigest[] = {"*stroke", "color", "alpha", nullptr};
constexpr const char* kGradientFillDigest[] = {"*gradient", nullptr};
constexpr const char* kGradientStrokeDigest[] = {"*stroke", "*gradient", nullptr};
constexpr const char* kGradientEntryDigest[] = {"=ratio", "color", "alpha", nullptr};
constexpr const char* kBevelDigest[] = {"*filter", "highlightColor", "shadowColor", "angle", "distance",
                                        "highlightAlpha", "shadowAlpha", "type", nullptr};
constexpr const char* kBlurDigest[] = {"blurX", "blurY", "quality", nullptr};
constexpr const char* kDropShadowDigest[] = {"*filter", "color", "alpha", "angle", "distance", "hideObject", "inner",
                                             nullptr};
constexpr const char* kGlowDigest[] = {"*filter", "color", "alpha", "inner", nullptr};
constexpr const char* kGradientBevelDigest[] = {"*filter", "angle", "distance", "type", nullptr};
constexpr const char* kGradientGlowDigest[] = {"*filter", "inner", "angle", "distance", nullptr};
constexpr const char* kNoDigest[] = {nullptr};
constexpr const char* kBitmapImageDigest[] = {"*group", "source", "width", "height", "fillMode", nullptr};
constexpr const char* kBitmapFillDigest[] = {"source", "x", "y", "fillMode", "rotation", "scaleX", "scaleY", nullptr};
constexpr const char* kMatrixDigest[] = {"a", "b", "c", "d", "tx", "ty", nullptr};
constexpr const char* kColorTransformDigest[] = {"alphaMultiplier", "redMultiplier", "blueMultiplier",
                                                 "greenMultiplier", "alphaOffset", "redOffset", "blueOffset",
                                                 "greenOffset", nullptr};

// ---- Elements ---------------------------------------------------------------------------------

struct FXGElementRows {
    int32_t tag;
    int32_t word;
    const FXGRow* rows;
    int32_t count;
    const char* const* digest;
};

template <size_t N>
constexpr FXGElementRows Element(int32_t tag, int32_t word, const FXGRow (&rows)[N], const char* const* digest) {
    return FXGElementRows{tag, word, rows, static_cast<int32_t>(N), digest};
}

constexpr FXGElementRows kElements[] = {
    Element(fxg_id::Graphic, kFXGWord_StartGraphic, kGraphicRows, kGraphicDigest),
    Element(fxg_id::Group, kFXGWord_StartGroup, kGroupRows, kGroupOnly),
    Element(fxg_id::PlaceObject, kFXGWord_StartPlaceObject, kGroupRows, kGroupOnly),
    Element(fxg_id::Definition, kFXGWord_StartDefinition, kDefinitionRows, kDefinitionDigest),
    Element(fxg_id::Rect, kFXGWord_StartRect, kRectRows, kRectDigest),
    Element(fxg_id::Ellipse, kFXGWord_StartEllipse, kEllipseRows, kEllipseDigest),
    Element(fxg_id::Line, kFXGWord_StartLine, kLineRows, kLineDigest),
    Element(fxg_id::Path, kFXGWord_StartPath, kPathRows, kPathDigest),
    Element(fxg_id::SolidColor, kFXGWord_AddSolidColor, kSolidColorRows, kSolidColorDigest),
    Element(fxg_id::SolidColorStroke, kFXGWord_AddSolidColorStroke, kSolidColorStrokeRows, kSolidColorStrokeDigest),
    Element(fxg_id::LinearGradient, kFXGWord_StartLinearGradient, kLinearGradientRows, kGradientFillDigest),
    Element(fxg_id::RadialGradient, kFXGWord_StartRadialGradient, kRadialGradientRows, kGradientFillDigest),
    Element(fxg_id::LinearGradientStroke, kFXGWord_StartLinearGradientStroke, kLinearGradientStrokeRows,
            kGradientStrokeDigest),
    Element(fxg_id::RadialGradientStroke, kFXGWord_StartRadialGradientStroke, kRadialGradientStrokeRows,
            kGradientStrokeDigest),
    Element(fxg_id::GradientEntry, kFXGWord_AddGradientEntry, kGradientEntryRows, kGradientEntryDigest),
    Element(fxg_id::BevelFilter, kFXGWord_AddBevelFilter, kBevelRows, kBevelDigest),
    Element(fxg_id::BlurFilter, kFXGWord_AddBlurFilter, kBlurRows, kBlurDigest),
    Element(fxg_id::DropShadowFilter, kFXGWord_AddDropShadowFilter, kDropShadowRows, kDropShadowDigest),
    Element(fxg_id::GlowFilter, kFXGWord_AddGlowFilter, kGlowRows, kGlowDigest),
    Element(fxg_id::GradientBevelFilter, kFXGWord_StartGradientBevelFilter, kGradientBevelRows, kGradientBevelDigest),
    Element(fxg_id::GradientGlowFilter, kFXGWord_StartGradientGlowFilter, kGradientGlowRows, kGradientGlowDigest),
    Element(fxg_id::ColorMatrixFilter, kFXGWord_AddColorMatrixFilter, kColorMatrixRows, kNoDigest),
    Element(fxg_id::BitmapImage, kFXGWord_StartBitmapImage, kBitmapImageRows, kBitmapImageDigest),
    Element(fxg_id::BitmapFill, kFXGWord_StartBitmapFill, kBitmapFillRows, kBitmapFillDigest),
    Element(fxg_id::Matrix, kFXGWord_AddMatrix, kMatrixRows, kMatrixDigest),
    Element(fxg_id::ColorTransform, kFXGWord_AddColorTransform, kColorTransformRows, kColorTransformDigest),
    Element(fxg_id::RichText, kFXGWord_StartRichText, kRichTextRows, kGroupOnly),
};

const FXGElementRows* FindElement(int32_t tag) {
    for (const FXGElementRows& e : kElements)
        if (e.tag == tag) return &e;
    return nullptr;
}

// ---- The call -----------------------------------------------------------------------------

constexpr int kMaxFlat = 96;
constexpr int kScratch = kMaxFlat;  // values an element converts but does not pass

template <class Proc>
struct SlotsCall;
template <class... A>
struct SlotsCall<ZentrovaError* (*)(void*, A...)> {
    template <int W, std::size_t... I>
    static ZentrovaError* call(const uint64_t* table, void* context, AttrSlot* slots, std::index_sequence<I...>) {
        return CallFXG<W>(table, context, reader_detail::SlotArgument<A>(slots[I])...).record;
    }
};

template <int W>
ZentrovaError* CallWithSlots(const uint64_t* table, void* context, AttrSlot* slots) {
    static_assert(FXGOp<W>::kFlatCount <= kMaxFlat, "argument slots");
    return SlotsCall<typename FXGOp<W>::Proc>::template call<W>(table, context, slots,
                                                               std::make_index_sequence<FXGOp<W>::kFlatCount>());
}

// The words the start operation of word W receives from the slots.
template <class Proc>
struct SlotWords;
template <class... A>
struct SlotWords<ZentrovaError* (*)(void*, A...)> {
    template <std::size_t... I>
    static void fill(AttrSlot* slots, uint64_t* words, std::index_sequence<I...>) {
        ((words[I] = ops::ArgBits(reader_detail::SlotArgument<A>(slots[I]))), ...);
    }
};

template <int W>
void WordsOfSlots(AttrSlot* slots, uint64_t* words) {
    SlotWords<typename FXGOp<W>::Proc>::fill(slots, words, std::make_index_sequence<FXGOp<W>::kFlatCount>());
}

// Calls f on the real record of every argument of word W that the operation takes as one:
// only those places hold a record, the others only their own member.
template <class Proc>
struct RealSlots;
template <class... A>
struct RealSlots<ZentrovaError* (*)(void*, A...)> {
    template <class F, std::size_t... I>
    static void each(AttrSlot* slots, F&& f, std::index_sequence<I...>) {
        ((std::is_same_v<A, const ZTRealRecord*> ? f(slots[I].real) : void()), ...);
    }
};

template <int W, class F>
void EachRealSlot(AttrSlot* slots, F&& f) {
    RealSlots<typename FXGOp<W>::Proc>::each(slots, f, std::make_index_sequence<FXGOp<W>::kFlatCount>());
}

using SlotCaller = ZentrovaError* (*)(const uint64_t*, void*, AttrSlot*);
template <std::size_t... W>
constexpr auto MakeCallers(std::index_sequence<W...>) {
    return std::array<SlotCaller, sizeof...(W) + 1>{nullptr, &CallWithSlots<static_cast<int>(W) + 1>...};
}
constexpr auto kCallers = MakeCallers(std::make_index_sequence<kFXGTableWords - 1>());

// Flat position of an argument of word w, kScratch when none.
int32_t FlatOf(int32_t word, const char* arg) {
    if (!arg) return kScratch;
    const int32_t k = ops::FlatSlotOf(kFXGOps[word], arg);
    return k < 0 ? kScratch : k;
}

// ---- Conversions --------------------------------------------------------------------------

void SetReal(AttrSlot& s, double v, const char* source) { s.real = ZTRealRecord{v, kZTRealTag1, kZTRealTag2, source}; }

void SetColor(AttrSlot* slots, int32_t at, uint32_t rgb) {
    if (at + 2 >= kScratch) return;
    slots[at].integer = (rgb >> 16) & 0xFF;
    slots[at + 1].integer = (rgb >> 8) & 0xFF;
    slots[at + 2].integer = rgb & 0xFF;
}

bool IsEmbedSource(const char* v) {
    const size_t n = std::strlen(v);
    if (n <= 7 || std::strncmp(v, "@Embed(", 7) != 0) return false;
    const char q = v[7];
    if (q != '"' && q != '\'') return false;
    return n >= 10 && v[n - 2] == q && v[n - 1] == ')';
}

// Letters, digits and '_', not empty, not beginning with a digit.
bool IsDefinitionName(const char* v) {
    if (!*v || IsDecimalDigit(*v)) return false;
    for (const char* c = v; *c; ++c)
        if (!(IsDecimalDigit(*c) || *c == '_' || (*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z'))) return false;
    return true;
}

// The value's leading integer (decimal digits after an optional sign).
int64_t LeadingInteger(const char* v) {
    while (IsNumberWhiteSpace(*v)) ++v;
    return std::strtoll(v, nullptr, 10);
}

void SetIdentityMatrix(FXGReadState& state) {
    for (int k = 0; k < 20; ++k) state.colorMatrix[k] = (k % 6 == 0 && k < 19) ? 1.0 : 0.0;
}

// The colour matrix: up to twenty numbers separated by ','.
void ParseColorMatrix(FXGReadState& state, const char* value) {
    SetIdentityMatrix(state);
    const char* p = value;
    int k = 0;
    for (; k < 20 && *p; ++k) {
        const char* comma = std::strchr(p, ',');
        const size_t n = comma ? static_cast<size_t>(comma - p) : std::strlen(p);
        if (n > 0 && IsNumberText(p, n, false)) {
            state.colorMatrix[k] = ParseNumberText(std::string(p, n).c_str());
        } else {
            ReportFXGError(state, 12, "matrix", p);
        }
        if (!comma) {
            ++k;
            break;
        }
        p = comma + 1;
    }
    if (k < 20) ReportFXGError(state, 12, "matrix", value);
}

// A number, reported with 12 when it is none (false) or out of range (kept).
bool TakeNumber(FXGReadState& state, const FXGRow& row, const char* name, const char* value, double& out) {
    if (!IsNumberText(value, 0, false)) {
        ReportFXGError(state, 12, name, value);
        return false;
    }
    out = ParseNumberText(value);
    if (out < row.lo || out > row.hi) ReportFXGError(state, 12, name, value);
    return true;
}

// A number with an optional trailing '%' (no source text kept).
bool TakePercent(FXGReadState& state, const char* name, const char* value, double lo, double hi, double& out,
                 bool& percent) {
    if (!IsNumberText(value, 0, true)) {
        ReportFXGError(state, 12, name, value);
        return false;
    }
    out = ParseLeadingNumber(value, &percent);
    if (out < lo || out > hi) ReportFXGError(state, 12, name, value);
    return true;
}

constexpr int32_t kMaxRows = 160;

// A converted value as the checksum reads it.
struct RowValue {
    bool given = false;
    AttrSlot slot;
    uint32_t rgb = 0;
};

struct Walk {
    AttrSlot slots[kMaxFlat + 1];
    bool accepted[kMaxRows] = {};
    RowValue values[kMaxRows];
};

// One attribute by its row into the walk (or the scratch slot).
bool Convert(FXGReadState& state, const FXGRow& row, int32_t rowIndex, int32_t at, int32_t at2, const char* name,
             const char* value, Walk& w) {
    AttrSlot& s = w.slots[at];
    bool ok = true;
    switch (row.kind) {
        case FK::kNumber: {
            double v = 0;
            if ((ok = TakeNumber(state, row, name, value, v))) SetReal(s, v, value);
            break;
        }
        case FK::kEnum: {
            int32_t index = 0;
            if ((ok = FindStringIndex(row.values, value, index))) s.integer = index;
            else ReportFXGError(state, 12, name, value);
            break;
        }
        case FK::kBlend: {
            int32_t code = 0;
            if ((ok = ParseBlendMode(value, code))) s.integer = code;
            else ReportFXGError(state, 12, name, value);
            break;
        }
        case FK::kBool: {
            uint8_t flag = 0;
            if ((ok = ParseBoolText(value, flag))) s.integer = flag;
            else ReportFXGError(state, 12, name, value);
            break;
        }
        case FK::kColor:
        case FK::kColor0x: {
            uint16_t r = 0, g = 0, b = 0;
            if (!ParseColorText(value, r, g, b, row.kind == FK::kColor0x)) {
                ReportFXGError(state, 4, name, value);
                r = g = b = 0;
            }
            SetColor(w.slots, at, (uint32_t(r & 0xFF) << 16) | (uint32_t(g & 0xFF) << 8) | (b & 0xFF));
            break;
        }
        case FK::kText: s.text = value; break;
        case FK::kId:
        case FK::kIdStrict:
            if (!IsIdentifierText(value)) {
                ReportFXGError(state, 12, name, value);
                if (row.kind == FK::kIdStrict) break;
            }
            s.text = value;
            break;
        case FK::kQuality: {
            const int64_t q = IsNumberText(value, 0, false) ? LeadingInteger(value) : 0;
            if ((ok = q >= 1 && q <= 3)) s.integer = q;
            else ReportFXGError(state, 12, name, value);
            break;
        }
        case FK::kEmbed:
            if ((ok = IsEmbedSource(value))) s.text = value;
            else ReportFXGError(state, 18, name, value);
            break;
        case FK::kVersion: {
            if (!IsNumberText(value, 0, false)) {
                ReportFXGError(state, 12, name, value);
                ok = false;
                break;
            }
            // On the decimal digits, as the version query floors them: "2.07" is 2.07.
            const VersionNumbers n = ParseDecimalVersion(value, true);
            const double v = n.value, major = n.major, minor = n.minor;
            state.documentVersion = v;
            state.majorVersion = major;
            state.minorVersion = minor;
            SetReal(s, v, value);
            if (major > state.supportedMajorVersion) ReportFXGError(state, 20, name, value);
            else if (major == state.supportedMajorVersion && minor > state.supportedMinorVersion)
                ReportFXGError(state, 21, name, value);
            else if (major < 1.0) ReportFXGError(state, 22, name, value);
            break;
        }
        case FK::kDefName:
            if ((ok = IsDefinitionName(value))) s.text = value;
            break;
        case FK::kColorMatrix:
            ParseColorMatrix(state, value);
            break;
        case FK::kPercent: {
            double v = 0;
            bool percent = false;
            const bool lineHeight = row.lo != -1000;
            if (IsNumberText(value, 0, true) && std::strchr(value, '%') && lineHeight) {
                ok = TakePercent(state, name, value, -1000, 1000, v, percent);
            } else {
                ok = TakePercent(state, name, value, row.lo, row.hi, v, percent);
            }
            if (ok) {
                s.real = ZTRealRecord{v, kZTRealTag1, kZTRealTag2, nullptr};
                w.slots[at2].integer = percent ? 1 : 0;
            }
            break;
        }
        case FK::kKinded:
        case FK::kCount: {
            int32_t index = 0;
            if (FindStringIndex(row.values, value, index)) {
                w.slots[at2].integer = index + 1;
                if (row.kind == FK::kCount) s.integer = 0;
                else s.real = ZTRealRecord{0, kZTRealTag1, kZTRealTag2, nullptr};
                break;
            }
            double v = 0;
            if (!(ok = TakeNumber(state, row, name, value, v))) break;
            w.slots[at2].integer = 0;
            if (row.kind == FK::kCount) s.integer = LeadingInteger(value);
            else s.real = ZTRealRecord{v, kZTRealTag1, kZTRealTag2, nullptr};
            break;
        }
        case FK::kWhiteSpace:
            if (!*value) s.integer = 0;
            else if (!std::strcmp(value, "preserve")) s.integer = 1;
            else if (!std::strcmp(value, "collapse")) s.integer = 2;
            else ReportFXGError(state, 12, name, value), ok = false;
            break;
        case FK::kBackground: {
            if (!std::strcmp(value, "transparent")) {
                w.slots[at2].integer = 1;
                SetColor(w.slots, at, 0);
                break;
            }
            uint16_t r = 0, g = 0, b = 0;
            if (ParseColorText(value, r, g, b, true)) {
                w.slots[at2].integer = 0;
                SetColor(w.slots, at, (uint32_t(r & 0xFF) << 16) | (uint32_t(g & 0xFF) << 8) | (b & 0xFF));
            } else {
                ReportFXGError(state, 12, name, value);
                SetColor(w.slots, at, 0);
            }
            break;
        }
        case FK::kBaseline: {
            if (!std::strcmp(value, "superscript") || !std::strcmp(value, "subscript")) {
                w.slots[at2].integer = value[1] == 'u' && value[3] == 'e' ? 1 : 2;
                s.real = ZTRealRecord{0, kZTRealTag1, kZTRealTag2, nullptr};
                break;
            }
            double v = 0;
            bool percent = false;
            if ((ok = TakePercent(state, name, value, row.lo, row.hi, v, percent))) {
                w.slots[at2].integer = percent ? 0x3fffffff : 0;
                s.real = ZTRealRecord{v, kZTRealTag1, kZTRealTag2, nullptr};
            }
            break;
        }
    }
    if (ok && rowIndex >= 0 && rowIndex < kMaxRows) w.accepted[rowIndex] = true;
    return ok;
}

// Defaults of every argument the rows fill.
void SetDefaults(const FXGElementRows& e, Walk& w) {
    for (int32_t k = 0; k < e.count; ++k) {
        const FXGRow& row = e.rows[k];
        if (!row.arg || row.use != kPass) continue;
        const int32_t at = FlatOf(e.word, row.arg);
        if (at == kScratch) continue;
        AttrSlot& s = w.slots[at];
        switch (row.kind) {
            case FK::kNumber:
            case FK::kVersion:
            case FK::kPercent:
            case FK::kKinded: s.real = ZTRealRecord{row.def, kZTRealTag1, kZTRealTag2, nullptr}; break;
            case FK::kColor:
            case FK::kColor0x:
            case FK::kBackground: SetColor(w.slots, at, static_cast<uint32_t>(row.def)); break;
            case FK::kText:
            case FK::kId:
            case FK::kIdStrict:
            case FK::kEmbed:
            case FK::kDefName: s.text = row.text; break;
            case FK::kBaseline: s.real = ZTRealRecord{0, kZTRealTag1, kZTRealTag2, nullptr}; break;
            default: s.integer = static_cast<int64_t>(row.def); break;
        }
        if (row.arg2) w.slots[FlatOf(e.word, row.arg2)].integer = static_cast<int64_t>(row.def2);
    }
}

// The RichText's text-flow, paragraph and character records, as the TLF parser's format
// stacks take them for the content to inherit. Their number texts outlive the start tag (the
// parser's owned copies).
struct RichTextFormats {
    RichTextFormats(FXGReadState& state, AttrSlot* slots) {
        EachRealSlot<kFXGWord_StartRichText>(slots, [&](ZTRealRecord& real) {
            if (real.text) real.text = state.tlf.numberTexts.insert(real.text).first->c_str();
        });
        uint64_t words[kMaxFlat] = {};
        WordsOfSlots<kFXGWord_StartRichText>(slots, words);
        RichTextFormatsFromArgs(words, flow, paragraph, leaf);
        // An empty whiteSpaceCollapse stays 0 here: the content is then passed on uncollapsed.
        leaf.whiteSpaceCollapse =
            static_cast<uint32_t>(slots[FlatOf(kFXGWord_StartRichText, "whiteSpaceCollapse")].integer);
    }
    void push(FXGReadState& state) const {
        state.tlf.leafStack.push_back(leaf);
        state.tlf.paragraphStack.push_back(paragraph);
        state.tlf.flowStack.push_back(flow);
    }
    CTLFTextFlowAttrs flow;
    CompTLFParagraphAttrs paragraph;
    CompTLFTextLeafAttrs leaf;
};

// ---- Checksums ----------------------------------------------------------------------------

// A converted value for the checksum, under the first row of its argument (so that a synonym
// such as "colors" counts as "color").
void Keep(const FXGElementRows& e, int32_t index, const AttrSlot* from, bool colourFits, Walk& w) {
    const FXGRow& row = e.rows[index];
    int32_t key = index;
    for (int32_t k = 0; k < index && row.arg; ++k)
        if (e.rows[k].arg && !std::strcmp(e.rows[k].arg, row.arg)) {
            key = k;
            break;
        }
    RowValue& v = w.values[key];
    v.given = true;
    v.slot = from[0];
    if ((row.kind == FK::kColor || row.kind == FK::kColor0x) && colourFits)
        v.rgb = static_cast<uint32_t>(((from[0].integer & 0xFF) << 16) | ((from[1].integer & 0xFF) << 8) |
                                      (from[2].integer & 0xFF));
}

// One attribute by its row: written when it differs from the row's default (a NaN default:
// when set), or always.
void DigestRow(DigestStream& d, const FXGRow& row, const RowValue& v, bool always) {
    if (!v.given && !always) return;
    switch (row.kind) {
        case FK::kNumber:
        case FK::kVersion: {
            const double value = v.given ? v.slot.real.value : row.def;
            if (!always && (std::isnan(row.def) ? std::isnan(value) : value == row.def)) return;
            d.writeString(row.name);
            d.writeDouble(value);
            break;
        }
        case FK::kEnum:
        case FK::kBlend:
            if (!always && v.slot.integer == static_cast<int64_t>(row.def)) return;
            d.writeString(row.name);
            d.writeByte(static_cast<uint8_t>(v.slot.integer & 0xFF));
            break;
        case FK::kBool:
            if (!always && v.slot.integer == static_cast<int64_t>(row.def)) return;
            d.writeString(row.name);
            d.writeBool(v.slot.integer != 0);
            break;
        case FK::kQuality:
            if (!always && v.slot.integer == static_cast<int64_t>(row.def)) return;
            d.writeString(row.name);
            d.writeInt32(static_cast<int32_t>(v.slot.integer));
            break;
        case FK::kColor:
        case FK::kColor0x:
            if (!always && v.rgb == static_cast<uint32_t>(row.def)) return;
            d.writeString(row.name);
            d.writeByte(static_cast<uint8_t>(v.rgb >> 16));
            d.writeByte(static_cast<uint8_t>(v.rgb >> 8));
            d.writeByte(static_cast<uint8_t>(v.rgb));
            break;
        case FK::kText:
        case FK::kId:
        case FK::kIdStrict:
        case FK::kDefName:
            if (!v.slot.text || (row.text && !std::strcmp(v.slot.text, row.text))) return;
            d.writeString(row.name);
            d.writeString(v.slot.text);
            break;
        case FK::kEmbed: {
            std::string source;
            if (v.slot.text) NormalizeEmbedSource(v.slot.text, std::strlen(v.slot.text), source);
            if (source.empty()) return;
            d.writeString(row.name);
            d.writeString(source.c_str());
            break;
        }
        default:
            break;
    }
}

void DigestNamed(DigestStream& d, const FXGElementRows& e, const Walk& w, const char* name, bool always) {
    for (int32_t k = 0; k < e.count; ++k)
        if (!std::strcmp(e.rows[k].name, name)) return DigestRow(d, e.rows[k], w.values[k], always);
}

const char* const* DigestGroup(const char* token) {
    if (!std::strcmp(token, "*group")) return kGroupDigest;
    if (!std::strcmp(token, "*stroke")) return kStrokeDigest;
    if (!std::strcmp(token, "*gradient")) return kGradientDigest;
    return kFilterDigest;
}

// What the element adds to the checksums of its subtree (its name is in already; an
// instance begins with the name of its Definition).
void DigestElement(FXGReadState& state, const FXGElementRows& e, Walk& w, const char* placeName, const char* data) {
    DigestStream& d = state.digestStream;
    if (e.tag == fxg_id::PlaceObject && placeName) d.writeString(placeName);
    for (const char* const* n = e.digest; *n; ++n) {
        if (**n == '*') {
            for (const char* const* g = DigestGroup(*n); *g; ++g) DigestNamed(d, e, w, *g, false);
        } else if (**n == '=') {
            DigestNamed(d, e, w, *n + 1, true);
        } else {
            DigestNamed(d, e, w, *n, false);
        }
    }
    if (e.tag == fxg_id::RichText) {
        const RichTextFormats formats(state, w.slots);
        DigestTLFContainerAttributes(formats.flow, d, CTLFTextFlowAttrs());
        DigestTLFParagraphAttributes(formats.paragraph, d, CompTLFParagraphAttrs());
        DigestTLFLeafAttributes(formats.leaf, d, CompTLFTextLeafAttrs());
        DigestNamed(d, e, w, "width", false);
        DigestNamed(d, e, w, "height", false);
    }
    if (e.tag == fxg_id::ColorMatrixFilter) {
        d.writeString("matrix");
        bool identity = true;
        for (int k = 0; k < 20; ++k) identity = identity && state.colorMatrix[k] == ((k % 6 == 0 && k < 19) ? 1.0 : 0.0);
        if (!identity)
            for (double v : state.colorMatrix) d.writeDouble(v);
    }
    if (e.tag == fxg_id::Path && data) DigestFXGPathData(d, data, std::strlen(data));
}

}  // namespace

void PopRichTextFormats(FXGReadState& state) {
    // Never below the default record each stack starts with.
    if (state.tlf.leafStack.size() > 1) state.tlf.leafStack.pop_back();
    if (state.tlf.paragraphStack.size() > 1) state.tlf.paragraphStack.pop_back();
    if (state.tlf.flowStack.size() > 1) state.tlf.flowStack.pop_back();
}

bool FXGElementHasRows(int32_t tag) { return FindElement(tag) != nullptr; }

ZentrovaError* ParseFXGElement(FXGReadState& state, int32_t tag, const char** attributes, const char* placeName) {
    const FXGElementRows* e = FindElement(tag);
    if (!e) return nullptr;
    const ElementStackEntry* parent = InnermostElement(state);
    const bool inDefinition = (tag == fxg_id::Group) && parent && parent->id == fxg_id::Definition;
    if (inDefinition) {
        if (state.definitionHasChild) {
            ReportFXGError(state, 19, nullptr, nullptr);
            state.refuseElement = true;
            return nullptr;
        }
        state.definitionHasChild = true;
    }
    const bool instance = tag == fxg_id::PlaceObject;

    Walk w;
    SetDefaults(*e, w);
    Walk scratch;
    RNPrivAttrs set;
    for (const char** a = attributes; a && a[0]; a += 2) {
        const char* name = a[0];
        const char* value = a[1] ? a[1] : "";
        int32_t index = -1;
        for (int32_t k = 0; k < e->count; ++k)
            if (!std::strcmp(e->rows[k].name, name)) {
                index = k;
                break;
            }
        if (index < 0) {
            if (const uint32_t code = StoreFXGForeignAttribute(state, name, value, set))
                ReportFXGError(state, code, name, value);
            continue;
        }
        const FXGRow& row = e->rows[index];
        FU use = row.use;
        if (inDefinition) {
            if (row.flags & kDisplay) use = kRefused;
            else if (row.kind == FK::kId || !std::strcmp(name, "includeIn") || !std::strcmp(name, "excludeFrom")) {
                ReportFXGError(state, 9, name, value);
                if (row.kind != FK::kId) continue;
            }
        }
        if (instance && (row.flags & kGrid)) use = kNotAllowed;
        if (use == kSilent) continue;
        if (use == kRefused) {
            ReportFXGError(state, 9, name, value);
            continue;
        }
        if (use == kNotAllowed) ReportFXGError(state, 9, name, value);
        const int32_t at = use == kPass ? FlatOf(e->word, row.arg) : kScratch;
        const int32_t at2 = use == kPass && row.arg2 ? FlatOf(e->word, row.arg2) : kScratch;
        if (use != kPass) {
            // Checked (reported unless only stored) and kept for the checksum, not passed.
            if (Convert(state, row, -1, 0, 3, name, value, scratch)) Keep(*e, index, scratch.slots, true, w);
            continue;
        }
        if (Convert(state, row, index, at, at2, name, value, w)) Keep(*e, index, w.slots + at, at + 2 < kScratch, w);
    }
    if (state.stopped) return nullptr;
    for (int32_t k = 0; k < e->count; ++k)
        if ((e->rows[k].flags & kRequired) && !w.accepted[k]) {
            ReportFXGError(state, 3, e->rows[k].name, nullptr);
            return nullptr;
        }

    const int32_t flatCount = kFXGOps[e->word].flatCount;
    w.slots[flatCount - 1].pointer = set.isEmpty() ? nullptr : &set;
    if (tag == fxg_id::ColorMatrixFilter) {
        bool given = false;
        for (const char** a = attributes; a && a[0]; a += 2) given = given || !std::strcmp(a[0], "matrix");
        if (!given) SetIdentityMatrix(state);
        w.slots[FlatOf(e->word, "matrix")].pointer = state.colorMatrix;
    }
    if (instance) w.slots[FlatOf(e->word, "name")].text = placeName;
    if (tag == fxg_id::Definition) {
        state.definitionNames.emplace_back(w.slots[FlatOf(e->word, "name")].text);
        state.definitionHasChild = false;
    }
    const char* data = nullptr;
    if (tag == fxg_id::Path) {
        AttrSlot& d = w.slots[FlatOf(e->word, "data")];
        if (d.text && !*d.text) d.text = nullptr;
        data = d.text;
    }
    if (state.digestStream.isActive()) DigestElement(state, *e, w, placeName, data);
    if (tag == fxg_id::RichText) {
        RichTextFormats formats(state, w.slots);
        formats.push(state);
    }
    ZentrovaError* result = kCallers[e->word](state.handlers, state.handlerContext, w.slots);
    if (tag == fxg_id::Path && OperationDone(result) && data) {
        // The start's warning is reported after the commands, which the host may answer in the
        // same record.
        result = KeepHandlerResult(state, result);
        StopFXGReadOnRefusal(state, CallFXG<kFXGWord_StartPathData>(state.handlers, state.handlerContext).record);
        if (ParseFXGPathData(data, std::strlen(data), state.handlerContext, state.handlers) != 0)
            ReportFXGError(state, 12, "data", data);
        StopFXGReadOnRefusal(state, CallFXG<kFXGWord_EndPathData>(state.handlers, state.handlerContext).record);
    }
    return result;
}

}  // namespace zent
