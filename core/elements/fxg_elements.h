// FXG elements: one descriptor per element (core/elements/fxg_desc.h), read by the FXG
// reader's attribute walk and by the FXG writer. Rows stand in the writer's output order,
// which is also the order of the element's checksum.
#pragma once

#include <cstddef>
#include <limits>

#include "core/elements/fxg_desc.h"
#include "core/records/records.h"
#include "core/vocab/vocab.h"

namespace zent {

// Descriptors have internal linkage, as their rows point at internal value arrays. They stand
// in the builders' namespace, so that the rows read as a table.
namespace fxgdesc {
namespace {

namespace fxg_values {
// Each list ends in nullptr, so its length is carried by the list itself and need not be given in
// a row. Positions matter as well as spellings: a row names its default by number, so an entry put
// in front of others moves what that number selects.
constexpr const char* kBlockProgressions[] = {"tb", "rl", nullptr};
constexpr const char* kLineBreaks[] = {"toFit", "explicit", nullptr};
// Shared by the columnCount and columnWidth rows of the rich text, so a word added for one is
// offered to the other too.
constexpr const char* kAutoInherit[] = {"auto", "inherit", nullptr};
constexpr const char* kBaselineOffsets[] = {"auto", "ascent", "lineHeight", nullptr};
constexpr const char* kVerticalAligns[] = {"top", "middle", "bottom", "justify", "inherit", nullptr};
// Shared by textAlign and textAlignLast; a change here reaches both rows.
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
// The kerning row gives 2 as its default, which counts from zero to "auto": "on" is 0, "off" is 1,
// "auto" is 2.
constexpr const char* kKernings[] = {"on", "off", "auto", nullptr};
constexpr const char* kDecorations[] = {"none", "underline", nullptr};
// The empty string holds position 0 and must keep it: the whiteSpaceCollapse row gives 2 as its
// default, which is "collapse" as long as two entries stand before it.
constexpr const char* kWhiteSpaces[] = {"", "preserve", "collapse", nullptr};
constexpr const char* kBaselineShifts[] = {"superscript", "subscript", nullptr};
constexpr const char* kBreakOpportunities[] = {"auto", "any", "none", "all", nullptr};
constexpr const char* kDigitCases[] = {"default", "lining", "oldStyle", nullptr};
constexpr const char* kDigitWidths[] = {"default", "proportional", "tabular", nullptr};
constexpr const char* kDominantBaselines[] = {"auto", "roman", "ascent", "descent", "ideographicTop",
                                              "ideographicCenter", "ideographicBottom", nullptr};
// Differs from kDominantBaselines in its first word alone; the six that follow stand at the same
// positions, 1 to 6, in both lists.
constexpr const char* kAlignmentBaselines[] = {"useDominantBaseline", "roman", "ascent", "descent",
                                               "ideographicTop", "ideographicCenter", "ideographicBottom",
                                               nullptr};
// The ligatureLevel row gives 1 as its default, so it starts at "common" and not at the first
// entry.
constexpr const char* kLigatureLevels[] = {"minimum", "common", "uncommon", "exotic", nullptr};
constexpr const char* kTypographicCases[] = {"default", "capsToSmallCaps", "uppercase", "lowercase",
                                             "lowercaseToSmallCaps", nullptr};
constexpr const char* kTextRotations[] = {"auto", "rotate0", "rotate90", "rotate180", "rotate270", nullptr};
}  // namespace fxg_values

// The default of rows for which no ordinary number would do, such as a gradient's x or a bitmap's
// width. NaN compares unequal to everything, itself included, so code that looks for this default
// needs an isnan test; `value == kFXGNaN` is false even when the value is NaN.
constexpr double kFXGNaN = std::numeric_limits<double>::quiet_NaN();
// Stands for an open end in Range, which takes both limits at once: columnCount uses -kFXGInf to
// 50, so it has an upper limit and no lower one.
constexpr double kFXGInf = std::numeric_limits<double>::infinity();
// Short names for the two uses that fill most of the tables. The remaining uses (kUnknown,
// kRefused, kSilent, kStored) are written out in full where they occur, so they stand out as the
// special cases.
constexpr FXGUse kFXGPass = FXGUse::kPass, kFXGNotAllowed = FXGUse::kNotAllowed;

// Rows several elements share: U is the use on the element.
#define ZF_ALPHA(U) Num("alpha", 1).Range(0, 1).Use(U)
// D is the default colour. It is an argument because the elements disagree: the glow filter starts
// from 0xFF0000, the others that use this row from 0.
#define ZF_COLOR(U, D) Color("color", D).Use(U)
// Expands to two rows. A call chained after the macro would reach excludeFrom and miss includeIn,
// so an element that needs more than a use on both, as the Group does, has to spell out the two
// rows.
#define ZF_STATES(U) Text("includeIn").Use(U), Text("excludeFrom").Use(U)
// Shared by BitmapImage and BitmapFill, which both require it. It takes no use argument, as
// neither of them refuses it.
#define ZF_SOURCE Text("source", FK::kEmbed).Required()
// The default is number 2 of the fill mode names, not the first; reordering kFillModeValueNames
// would change the default of both bitmap elements.
#define ZF_FILL_MODE Enum("fillMode", kFillModeValueNames, 2)
// Height stands before width, and as the order of rows is the order of output and checksum, it has
// to stay so. The Graphic passes the pair, while Group and RichText refuse it.
#define ZF_VIEW(U) Num("viewHeight", kFXGNaN).Use(U), Num("viewWidth", kFXGNaN).Use(U)

// The scale grid; U: its use on this element (an instance keeps it for its checksum).
#define ZF_GRID_ROW(n, U) Num(n).Use(U).Flags(FXGAttrDesc::kGrid | FXGAttrDesc::kDigested | FXGAttrDesc::kSet)
// Expands to four rows in the order left, right, top, bottom. All four get the same use and flags,
// so the grid is accepted, refused or kept as one thing on an element.
#define ZF_GRID(U)                                                                                            \
    ZF_GRID_ROW("scaleGridLeft", U), ZF_GRID_ROW("scaleGridRight", U), ZF_GRID_ROW("scaleGridTop", U),       \
        ZF_GRID_ROW("scaleGridBottom", U)

// The group set: the twelve display attributes, then the scale grid, which the writer writes
// whole. ID: the kind `id` is checked as; P: the use of the placement attributes (the
// Graphic does not know them), G: the scale grid's.
#define ZF_SET(r) r.Flags(FXGAttrDesc::kSet)
// P is set last, after whatever use the row was built with. That matters for alpha, which arrives
// from ZF_ALPHA with kFXGPass and then gets P like its neighbours. A row given as r may hold
// commas, as in Num("scaleX", 1), because they stand inside its own parentheses.
#define ZF_PLACED(r, P) ZF_SET(r).Display().Use(P)
// Expands to 16 rows, 12 attributes and 4 for the grid. P reaches nine of the twelve; maskType,
// luminosityInvert and luminosityClip are given kFXGPass outright, so the Graphic, whose P is
// kUnknown, still takes those three. `id` is in the set but goes round ZF_PLACED, so it does not
// get the Display mark.
#define ZF_GROUP_SET(ID, P, G)                                                                               \
    ZF_PLACED(Num("rotation"), P), ZF_PLACED(Num("scaleX", 1), P), ZF_PLACED(Num("scaleY", 1), P),           \
        ZF_PLACED(Num("x"), P), ZF_PLACED(Num("y"), P), ZF_PLACED(Of("blendMode", FK::kBlend), P),           \
        ZF_PLACED(ZF_ALPHA(kFXGPass), P), ZF_SET(Text("id", ID, kFXGNoGroupId)).Use(P),                      \
        ZF_PLACED(Enum("maskType", kMaskTypeValueNames), kFXGPass), ZF_PLACED(Bool("visible", true), P),     \
        ZF_PLACED(Bool("luminosityInvert"), kFXGPass), ZF_PLACED(Bool("luminosityClip"), kFXGPass), ZF_GRID(G)
// The group set for elements that can be placed: P is fixed to kFXGPass, and what still varies is
// the check on `id` and the use of the grid. The Group passes the grid, shapes and BitmapImage do
// not know it, and RichText stores it.
#define ZF_DISPLAY(ID, G) ZF_GROUP_SET(ID, kFXGPass, G)

// Stroke settings; U: their use on this element.
#define ZF_STROKE(U)                                                                                    \
    Num("weight", 1).Range(0, 255).Use(U), Enum("scaleMode", kScaleModeValueNames, 1).Use(U),           \
        Enum("caps", kCapsValueNames).Use(U), Bool("pixelHinting").Use(U),                              \
        Enum("joints", kJointsValueNames).Use(U), Num("miterLimit", 3).Range(1, 255).Use(U)

// Gradient placement; S: the use of scaleY and focalPointRatio (a linear gradient keeps them
// for its checksum all the same). The writer keeps a rotation within a turn.
#define ZF_GRADIENT(S)                                                                                    \
    Num("x", kFXGNaN), Num("y", kFXGNaN), Num("scaleX", kFXGNaN),                                         \
        Num("scaleY", kFXGNaN).Use(S).Flags(FXGAttrDesc::kDigested | FXGAttrDesc::kSet),                  \
        Num("rotation").WriteRange(0, 360),                                                               \
        Enum("spreadMethod", kSpreadMethodValueNames),                                                    \
        Enum("interpolationMethod", kInterpolationMethodValueNames),                                      \
        Num("focalPointRatio").Range(-1, 1).Use(S).Flags(FXGAttrDesc::kDigested | FXGAttrDesc::kSet),     \
        Silent("colorReferenceID")

// The root element's descriptor. Like the others, it is a type with static members and no
// instances: code that is given the type as a template argument reads the constants from it. A
// member that a descriptor does not declare itself is looked up in its base.
struct FXGGraphicDesc : FXGElementDescBase {
    // A list of name tables ended by nullptr, so a size of 2 means one table and its end. RichText
    // uses the same form to join five tables.
    static constexpr const char* const* kNames[2] = {kFXGGraphicAttributeNames, nullptr};
    static constexpr int32_t kId = fxg_id::Graphic;
    static constexpr int kWord = kFXGWord_StartGraphic;
    // Takes the group set with placement unknown but the scale grid passed. `version` has to be
    // given, and kNoWriteDefault keeps the writer from leaving it out as a default value.
    static constexpr FXGAttrDesc kRows[] = {
        ZF_GROUP_SET(FK::kId, FXGUse::kUnknown, kFXGPass),
        Of("version", FK::kVersion).Required().Write(FXGAttrDesc::kNoWriteDefault),
        ZF_VIEW(kFXGPass),
    };
};

// PlaceObject derives from this type, so a change to the rows or the name table here changes that
// element as well.
struct FXGGroupDesc : FXGElementDescBase {
    static constexpr const char* const* kNames[2] = {kFXGGroupAttributeNames, nullptr};
    static constexpr int32_t kId = fxg_id::Group;
    static constexpr int kWord = kFXGWord_StartGroup;
    // Must be declared again in any descriptor derived from this one, as PlaceObject does;
    // otherwise the derived element would take the Group's hook.
    static constexpr FXGHook kHook = FXGHook::kDefinitionChild;
    // Of the elements that can be placed, this is the one that passes the scale grid. includeIn
    // and excludeFrom are written out in place of ZF_STATES because both need the kStates flag;
    // the shapes list the same two names as silent without it.
    static constexpr FXGAttrDesc kRows[] = {
        ZF_DISPLAY(FK::kId, kFXGPass), ZF_VIEW(FXGUse::kRefused),
        Text("includeIn").Use(FXGUse::kSilent).Flags(FXGAttrDesc::kStates),
        Text("excludeFrom").Use(FXGUse::kSilent).Flags(FXGAttrDesc::kStates),
    };
};

// An instance reads the Group's rows; its name is the Definition it places.
struct FXGPlaceObjectDesc : FXGGroupDesc {
    // The members declared here hide the Group's, while kNames and kRows are still found in
    // FXGGroupDesc. Nothing is virtual, so the difference shows when the descriptor is named by
    // its own type; used as an FXGGroupDesc, it would give the Group's id, word and hook.
    static constexpr int32_t kId = fxg_id::PlaceObject;
    static constexpr int kWord = kFXGWord_StartPlaceObject;
    static constexpr FXGHook kHook = FXGHook::kInstance;
    // `name` has no row among those inherited from the Group, so it is listed here instead. The
    // list ends in nullptr like the value lists.
    static constexpr const char* kFixed[] = {"name", nullptr};
};

// The smallest kind of descriptor: one required attribute, with its own kind, kDefName, apart from
// the kinds used for `id`. It declares no name table and no hook.
struct FXGDefinitionDesc : FXGElementDescBase {
    static constexpr int32_t kId = fxg_id::Definition;
    static constexpr int kWord = kFXGWord_StartDefinition;
    static constexpr FXGAttrDesc kRows[] = {Text("name", FK::kDefName).Required()};
};

// The shape table: which shape refuses what (rich text takes its size alone).
#define ZF_SHAPE_TABLE(SIZE, RADII, ENDS, WINDING, DATA)                                                   \
    Num("width").Min(0).Use(SIZE), Num("height").Min(0).Use(SIZE), Num("radiusX").Use(RADII),              \
        Num("radiusY").Use(RADII), Num("topLeftRadiusX", kFXGNaN).Use(RADII),                              \
        Num("topLeftRadiusY", kFXGNaN).Use(RADII), Num("topRightRadiusX", kFXGNaN).Use(RADII),            \
        Num("topRightRadiusY", kFXGNaN).Use(RADII), Num("bottomRightRadiusX", kFXGNaN).Use(RADII),        \
        Num("bottomRightRadiusY", kFXGNaN).Use(RADII), Num("bottomLeftRadiusX", kFXGNaN).Use(RADII),      \
        Num("bottomLeftRadiusY", kFXGNaN).Use(RADII), Num("xFrom").Use(ENDS), Num("yFrom").Use(ENDS),     \
        Num("xTo").Use(ENDS), Num("yTo").Use(ENDS), Enum("winding", kWindingValueNames).Use(WINDING),     \
        Text("data", FK::kPathData).Use(DATA).Write(FXGAttrDesc::kNotWritten)

// One template serves Rect, Ellipse, Line and Path, so the four have the same rows in the same
// order and differ in uses alone. The four use arguments have the same type, so two swapped ones
// would still compile: their order is size, radii, ends, winding. Rect is pass, pass, not allowed,
// not allowed; Line is not allowed, not allowed, pass, not allowed.
template <int32_t Id, int Word, FXGUse Size, FXGUse Radii, FXGUse Ends, FXGUse Winding>
struct FXGShapeDesc : FXGElementDescBase {
    static constexpr const char* const* kNames[2] = {kFXGShapeAttributeNames, nullptr};
    static constexpr int32_t kId = Id;
    static constexpr int kWord = Word;
    // Makes 36 rows: 16 of the display set, 18 of the shape table and the 2 states. An attribute
    // that belongs to another shape keeps its row and is marked kNotAllowed, so xFrom on a Rect is
    // a known name with a refusal, not a missing one. `data` gets kFXGPass for all four shapes and
    // is marked as not written.
    static constexpr FXGAttrDesc kRows[] = {ZF_DISPLAY(FK::kId, FXGUse::kUnknown),
                                            ZF_SHAPE_TABLE(Size, Radii, Ends, Winding, kFXGPass),
                                            ZF_STATES(FXGUse::kSilent)};
};
using FXGRectDesc = FXGShapeDesc<fxg_id::Rect, kFXGWord_StartRect, kFXGPass, kFXGPass, kFXGNotAllowed, kFXGNotAllowed>;
using FXGEllipseDesc =
    FXGShapeDesc<fxg_id::Ellipse, kFXGWord_StartEllipse, kFXGPass, kFXGNotAllowed, kFXGNotAllowed, kFXGNotAllowed>;
using FXGLineDesc =
    FXGShapeDesc<fxg_id::Line, kFXGWord_StartLine, kFXGNotAllowed, kFXGNotAllowed, kFXGPass, kFXGNotAllowed>;
using FXGPathDesc =
    FXGShapeDesc<fxg_id::Path, kFXGWord_StartPath, kFXGNotAllowed, kFXGNotAllowed, kFXGNotAllowed, kFXGPass>;

// The plain fill. The stroke below repeats its colour and alpha rows through the same macros, so
// default and range agree between the two.
struct FXGSolidColorDesc : FXGElementDescBase {
    static constexpr const char* const* kNames[2] = {kSolidColorAttributeNames, nullptr};
    static constexpr int32_t kId = fxg_id::SolidColor;
    static constexpr int kWord = kFXGWord_AddSolidColor;
    // alpha runs from 0 to 1 with 1 as its default, and colour starts from 0.
    static constexpr FXGAttrDesc kRows[] = {ZF_COLOR(kFXGPass, 0), ZF_ALPHA(kFXGPass), Silent("colorReferenceID")};
};

struct FXGSolidColorStrokeDesc : FXGElementDescBase {
    static constexpr const char* const* kNames[2] = {kStrokeAttributeNames, nullptr};
    static constexpr int32_t kId = fxg_id::SolidColorStroke;
    static constexpr int kWord = kFXGWord_AddSolidColorStroke;
    // The stroke settings come first, so they precede colour and alpha in the output and the
    // checksum. The 18 silent rows at the end give names that belong to this element without
    // passing them on; a new one is best added there, where it does not part the rows that are
    // written.
    static constexpr FXGAttrDesc kRows[] = {
        ZF_STROKE(kFXGPass), ZF_COLOR(kFXGPass, 0), ZF_ALPHA(kFXGPass),
        Silent("dash1"), Silent("dash2"), Silent("dotSpace"), Silent("pattern"), Silent("waveHeight"),
        Silent("waveLength"), Silent("dotSize"), Silent("variation"), Silent("density"), Silent("curve"),
        Silent("hatchThickness"), Silent("jiggle"), Silent("length"), Silent("rotate"), Silent("space"),
        Silent("solidStyle"), Silent("sharpCorners"), Silent("paintBrushDefinition"),
    };
};

// Gradients and gradient strokes: the stroke settings (refused by a fill), then the placement.
template <int32_t Id, int Word, FXGUse Radial, FXGUse Stroke>
struct FXGGradientDesc : FXGElementDescBase {
    // All four gradient elements share one name table, so the difference between fill and stroke,
    // and between linear and radial, lies wholly in the uses below.
    static constexpr const char* const* kNames[2] = {kGradientAttributeNames, nullptr};
    static constexpr int32_t kId = Id;
    static constexpr int kWord = Word;
    // Radial decides scaleY and focalPointRatio, Stroke decides the six stroke settings.
    // LinearGradient refuses both groups, RadialGradientStroke passes both, and the other two pass
    // one each. The order is the same for all four, so refused rows hold their place as well.
    static constexpr FXGAttrDesc kRows[] = {ZF_STROKE(Stroke), ZF_GRADIENT(Radial)};
};
using FXGLinearGradientDesc =
    FXGGradientDesc<fxg_id::LinearGradient, kFXGWord_StartLinearGradient, kFXGNotAllowed, kFXGNotAllowed>;
using FXGRadialGradientDesc =
    FXGGradientDesc<fxg_id::RadialGradient, kFXGWord_StartRadialGradient, kFXGPass, kFXGNotAllowed>;
using FXGLinearGradientStrokeDesc =
    FXGGradientDesc<fxg_id::LinearGradientStroke, kFXGWord_StartLinearGradientStroke, kFXGNotAllowed, kFXGPass>;
using FXGRadialGradientStrokeDesc =
    FXGGradientDesc<fxg_id::RadialGradientStroke, kFXGWord_StartRadialGradientStroke, kFXGPass, kFXGPass>;

// The ratio must be given, and the writer writes it whatever it is.
struct FXGGradientEntryDesc : FXGElementDescBase {
    static constexpr const char* const* kNames[2] = {kGradientEntryAttributeNames, nullptr};
    static constexpr int32_t kId = fxg_id::GradientEntry;
    static constexpr int kWord = kFXGWord_AddGradientEntry;
    // kNoWriteDefault and kNoWriteRange go to Write, so they concern the writer; Range(0, 1) and
    // Required stand beside them for the attribute itself. The Graphic's version carries the first
    // flag without the second, as it has no range.
    static constexpr FXGAttrDesc kRows[] = {
        Num("ratio").Range(0, 1).Required().Write(FXGAttrDesc::kNoWriteDefault | FXGAttrDesc::kNoWriteRange),
        ZF_COLOR(kFXGPass, 0), ZF_ALPHA(kFXGPass)};
};

// The filters' 21 names, each one's default and range once; U: whether this filter passes it.
// "alphas" and "colors" fill alpha and color after them.
#define ZF_BLUR_X Num("blurX", 4)
// The blur rows and the quality row take no use argument, since all six filters that include them
// pass them.
#define ZF_BLUR_Y Num("blurY", 4)
// Has a kind of its own and is not a plain Num; the limits are 1 to 3, with the lower one as the
// default.
#define ZF_QUALITY Of("quality", FK::kQuality, 1).Range(1, 3)
#define ZF_KNOCKOUT(U) Bool("knockout").Use(U)
// Allows values well above the default of 1, up to 255, unlike the alphas, which end at 1.
#define ZF_STRENGTH(U) Num("strength", 1).Range(0, 255).Use(U)
// Here 0 to 360 is a Range. A gradient's rotation has the same limits as a WriteRange, which binds
// the writer, so the two rows are not interchangeable.
#define ZF_ANGLE(U) Num("angle", 45).Range(0, 360).Use(U)
// The sign is kept: the limits lie evenly about zero, from -32 to 32.
#define ZF_DISTANCE(U) Num("distance", 4).Range(-32, 32).Use(U)
#define ZF_HIGHLIGHT_ALPHA(U) Num("highlightAlpha", 1).Range(0, 1).Use(U)
// The highlight starts from white, while the shadow colour below names no default and takes the
// one Color supplies.
#define ZF_HIGHLIGHT_COLOR(U) Color("highlightColor", 0xFFFFFF).Use(U)
#define ZF_SHADOW_ALPHA(U) Num("shadowAlpha", 1).Range(0, 1).Use(U)
#define ZF_SHADOW_COLOR(U) Color("shadowColor").Use(U)
#define ZF_TYPE(U) Enum("type", kFilterTypeValueNames).Use(U)
#define ZF_INNER(U) Bool("inner").Use(U)
#define ZF_HIDE(U) Bool("hideObject").Use(U)
// Makes five rows and comes last in each filter that uses it, after the rows for alpha and color.
// Arg names the argument that a row fills, so "colors" and "color" share one target. D should
// therefore be the same default that the filter gives ZF_COLOR: the glow filter passes 0xFF0000 to
// both, the others 0 to both.
#define ZF_SYNONYMS(ALPHA, COLOR, D)                                                                    \
    Silent("ratio"), Silent("ratios"), Num("alphas", 1).Range(0, 1).Use(ALPHA).Arg("alpha"),            \
        Color("colors", D).Use(COLOR).Arg("color"), Silent("isEnabled")

// The six filters built from the macros above list the same 21 rows, each with its passed rows
// first, the refused ones next and the synonyms last. The order within the passed rows differs
// from filter to filter and is part of output and checksum, so they cannot be brought into one
// common order without changing both.
struct FXGDropShadowFilterDesc : FXGElementDescBase {
    static constexpr const char* const* kNames[2] = {kFilterAttributeNames, nullptr};
    static constexpr int32_t kId = fxg_id::DropShadowFilter;
    static constexpr int kWord = kFXGWord_AddDropShadowFilter;
    // Takes one colour with its alpha, so the highlight and shadow pairs and the type are refused.
    // hideObject is passed here and by no other filter.
    static constexpr FXGAttrDesc kRows[] = {
        ZF_BLUR_X, ZF_BLUR_Y, ZF_QUALITY, ZF_KNOCKOUT(kFXGPass), ZF_STRENGTH(kFXGPass), ZF_COLOR(kFXGPass, 0),
        ZF_ALPHA(kFXGPass), ZF_ANGLE(kFXGPass), ZF_DISTANCE(kFXGPass), ZF_HIDE(kFXGPass), ZF_INNER(kFXGPass),
        ZF_HIGHLIGHT_ALPHA(kFXGNotAllowed), ZF_HIGHLIGHT_COLOR(kFXGNotAllowed), ZF_SHADOW_ALPHA(kFXGNotAllowed),
        ZF_SHADOW_COLOR(kFXGNotAllowed), ZF_TYPE(kFXGNotAllowed), ZF_SYNONYMS(kFXGPass, kFXGPass, 0)};
};
struct FXGBlurFilterDesc : FXGElementDescBase {
    static constexpr const char* const* kNames[2] = {kFilterAttributeNames, nullptr};
    static constexpr int32_t kId = fxg_id::BlurFilter;
    static constexpr int kWord = kFXGWord_AddBlurFilter;
    // Passes blurX, blurY and quality alone. Even knockout and strength, which the five other
    // filters of the set pass, are refused, and so are the colour synonyms.
    static constexpr FXGAttrDesc kRows[] = {
        ZF_BLUR_X, ZF_BLUR_Y, ZF_QUALITY, ZF_KNOCKOUT(kFXGNotAllowed), ZF_STRENGTH(kFXGNotAllowed),
        ZF_COLOR(kFXGNotAllowed, 0), ZF_ALPHA(kFXGNotAllowed), ZF_ANGLE(kFXGNotAllowed),
        ZF_DISTANCE(kFXGNotAllowed), ZF_HIDE(kFXGNotAllowed), ZF_INNER(kFXGNotAllowed),
        ZF_HIGHLIGHT_ALPHA(kFXGNotAllowed), ZF_HIGHLIGHT_COLOR(kFXGNotAllowed), ZF_SHADOW_ALPHA(kFXGNotAllowed),
        ZF_SHADOW_COLOR(kFXGNotAllowed), ZF_TYPE(kFXGNotAllowed), ZF_SYNONYMS(kFXGNotAllowed, kFXGNotAllowed, 0)};
};
struct FXGBevelFilterDesc : FXGElementDescBase {
    static constexpr const char* const* kNames[2] = {kFilterAttributeNames, nullptr};
    static constexpr int32_t kId = fxg_id::BevelFilter;
    static constexpr int kWord = kFXGWord_AddBevelFilter;
    // Has a highlight and a shadow in place of a single colour, so color, alpha and their synonyms
    // are refused. The two colours stand before angle and distance and the two alphas after them;
    // pairing each colour with its alpha would look tidier but would change the output order.
    static constexpr FXGAttrDesc kRows[] = {
        ZF_BLUR_X, ZF_BLUR_Y, ZF_QUALITY, ZF_KNOCKOUT(kFXGPass), ZF_STRENGTH(kFXGPass),
        ZF_HIGHLIGHT_COLOR(kFXGPass), ZF_SHADOW_COLOR(kFXGPass), ZF_ANGLE(kFXGPass), ZF_DISTANCE(kFXGPass),
        ZF_HIGHLIGHT_ALPHA(kFXGPass), ZF_SHADOW_ALPHA(kFXGPass), ZF_TYPE(kFXGPass), ZF_COLOR(kFXGNotAllowed, 0),
        ZF_ALPHA(kFXGNotAllowed), ZF_HIDE(kFXGNotAllowed), ZF_INNER(kFXGNotAllowed),
        ZF_SYNONYMS(kFXGNotAllowed, kFXGNotAllowed, 0)};
};
struct FXGGlowFilterDesc : FXGElementDescBase {
    static constexpr const char* const* kNames[2] = {kFilterAttributeNames, nullptr};
    static constexpr int32_t kId = fxg_id::GlowFilter;
    static constexpr int kWord = kFXGWord_AddGlowFilter;
    // The default colour is 0xFF0000 and is given twice, to the colour row and to its synonym;
    // change both together. inner follows alpha directly, since angle, distance and hideObject,
    // which stand between them in the drop shadow, are refused here.
    static constexpr FXGAttrDesc kRows[] = {
        ZF_BLUR_X, ZF_BLUR_Y, ZF_QUALITY, ZF_KNOCKOUT(kFXGPass), ZF_STRENGTH(kFXGPass),
        ZF_COLOR(kFXGPass, 0xFF0000), ZF_ALPHA(kFXGPass), ZF_INNER(kFXGPass), ZF_ANGLE(kFXGNotAllowed),
        ZF_DISTANCE(kFXGNotAllowed), ZF_HIDE(kFXGNotAllowed), ZF_HIGHLIGHT_ALPHA(kFXGNotAllowed),
        ZF_HIGHLIGHT_COLOR(kFXGNotAllowed), ZF_SHADOW_ALPHA(kFXGNotAllowed), ZF_SHADOW_COLOR(kFXGNotAllowed),
        ZF_TYPE(kFXGNotAllowed), ZF_SYNONYMS(kFXGPass, kFXGPass, 0xFF0000)};
};
struct FXGGradientBevelFilterDesc : FXGElementDescBase {
    static constexpr const char* const* kNames[2] = {kFilterAttributeNames, nullptr};
    static constexpr int32_t kId = fxg_id::GradientBevelFilter;
    static constexpr int kWord = kFXGWord_StartGradientBevelFilter;
    // color and alpha are refused because a gradient filter takes its colours from GradientEntry
    // elements inside it. type is passed and inner refused, the reverse of the gradient glow.
    static constexpr FXGAttrDesc kRows[] = {
        ZF_BLUR_X, ZF_BLUR_Y, ZF_QUALITY, ZF_KNOCKOUT(kFXGPass), ZF_STRENGTH(kFXGPass), ZF_ANGLE(kFXGPass),
        ZF_DISTANCE(kFXGPass), ZF_TYPE(kFXGPass), ZF_COLOR(kFXGNotAllowed, 0), ZF_ALPHA(kFXGNotAllowed),
        ZF_HIDE(kFXGNotAllowed), ZF_INNER(kFXGNotAllowed), ZF_HIGHLIGHT_ALPHA(kFXGNotAllowed),
        ZF_HIGHLIGHT_COLOR(kFXGNotAllowed), ZF_SHADOW_ALPHA(kFXGNotAllowed), ZF_SHADOW_COLOR(kFXGNotAllowed),
        ZF_SYNONYMS(kFXGNotAllowed, kFXGNotAllowed, 0)};
};
struct FXGGradientGlowFilterDesc : FXGElementDescBase {
    static constexpr const char* const* kNames[2] = {kFilterAttributeNames, nullptr};
    static constexpr int32_t kId = fxg_id::GradientGlowFilter;
    static constexpr int kWord = kFXGWord_StartGradientGlowFilter;
    // Passes inner where the gradient bevel passes type, and puts it before angle and distance,
    // while type stands after them there. Copying rows from one to the other would therefore
    // misplace them.
    static constexpr FXGAttrDesc kRows[] = {
        ZF_BLUR_X, ZF_BLUR_Y, ZF_QUALITY, ZF_KNOCKOUT(kFXGPass), ZF_STRENGTH(kFXGPass), ZF_INNER(kFXGPass),
        ZF_ANGLE(kFXGPass), ZF_DISTANCE(kFXGPass), ZF_TYPE(kFXGNotAllowed), ZF_COLOR(kFXGNotAllowed, 0),
        ZF_ALPHA(kFXGNotAllowed), ZF_HIDE(kFXGNotAllowed), ZF_HIGHLIGHT_ALPHA(kFXGNotAllowed),
        ZF_HIGHLIGHT_COLOR(kFXGNotAllowed), ZF_SHADOW_ALPHA(kFXGNotAllowed), ZF_SHADOW_COLOR(kFXGNotAllowed),
        ZF_SYNONYMS(kFXGNotAllowed, kFXGNotAllowed, 0)};
};

// The matrix is always part of the checksum, as twenty numbers unless it is the identity.
struct FXGColorMatrixFilterDesc : FXGElementDescBase {
    static constexpr int32_t kId = fxg_id::ColorMatrixFilter;
    static constexpr int kWord = kFXGWord_AddColorMatrixFilter;
    // One row covers the whole matrix: its kind deals with the numbers together, so they have no
    // names, defaults or ranges of their own here.
    static constexpr FXGAttrDesc kRows[] = {Of("matrix", FK::kColorMatrix)};
};

// Placed like a shape, but it does not use the shape template: its width and height may be left
// open, and it brings a source and a fill mode.
struct FXGBitmapImageDesc : FXGElementDescBase {
    static constexpr const char* const* kNames[2] = {kFXGBitmapImageAttributeNames, nullptr};
    static constexpr int32_t kId = fxg_id::BitmapImage;
    static constexpr int kWord = kFXGWord_StartBitmapImage;
    // `id` is checked as kIdStrict here, where the other elements with the display set use kId.
    // Width and height start as NaN, so a size that was not given can be told from a given 0,
    // which Min(0) allows. includeIn and excludeFrom are refused, whereas the shapes let them pass
    // silently.
    static constexpr FXGAttrDesc kRows[] = {
        ZF_DISPLAY(FK::kIdStrict, FXGUse::kUnknown), ZF_SOURCE, Num("width", kFXGNaN).Min(0),
        Num("height", kFXGNaN).Min(0), ZF_FILL_MODE, ZF_STATES(FXGUse::kRefused),
    };
};

struct FXGBitmapFillDesc : FXGElementDescBase {
    static constexpr const char* const* kNames[2] = {kFXGBitmapFillAttributeNames, nullptr};
    static constexpr int32_t kId = fxg_id::BitmapFill;
    static constexpr int kWord = kFXGWord_StartBitmapFill;
    // A fill is not a placed object, so it has no display set and declares its own position, scale
    // and rotation. Position and scale start as NaN, unlike the display set, where scaleX and
    // scaleY start as 1; rotation has no such open state.
    static constexpr FXGAttrDesc kRows[] = {
        ZF_SOURCE, Num("x", kFXGNaN), Num("y", kFXGNaN), ZF_FILL_MODE, Num("rotation"), Num("scaleX", kFXGNaN),
        Num("scaleY", kFXGNaN),
    };
};

struct FXGMatrixDesc : FXGElementDescBase {
    static constexpr const char* const* kNames[2] = {kMatrixAttributeNames, nullptr};
    static constexpr int32_t kId = fxg_id::Matrix;
    static constexpr int kWord = kFXGWord_AddMatrix;
    // a and d, the scale terms, start as 1; the other four take Num's own default.
    static constexpr FXGAttrDesc kRows[] = {Num("a", 1), Num("b"), Num("c"), Num("d", 1), Num("tx"), Num("ty")};
};

struct FXGColorTransformDesc : FXGElementDescBase {
    static constexpr const char* const* kNames[2] = {kColorTransformAttributeNames, nullptr};
    static constexpr int32_t kId = fxg_id::ColorTransform;
    static constexpr int kWord = kFXGWord_AddColorTransform;
    // Blue stands before green in both groups, and the row order is the order of the output and
    // the checksum, so it must not be turned into the usual red, green, blue. Multipliers start as
    // 1 and have no range; offsets are limited to -255 to 255.
    static constexpr FXGAttrDesc kRows[] = {
        Num("alphaMultiplier", 1), Num("redMultiplier", 1), Num("blueMultiplier", 1), Num("greenMultiplier", 1),
        Num("alphaOffset").Range(-255, 255), Num("redOffset").Range(-255, 255), Num("blueOffset").Range(-255, 255),
        Num("greenOffset").Range(-255, 255),
    };
};

// Rich text: the display attributes, the text-flow, paragraph and character formats (which
// its hook writes and digests as the TLF records they make), then its size. The scale grid
// is kept for the checksum only; the other shape attributes are refused.
struct FXGRichTextDesc : FXGElementDescBase {
    // An attribute of this element may come from any of five tables. The size is left to the
    // compiler, so a further table needs no count changed, but it must go before the nullptr.
    static constexpr const char* const* kNames[] = {kFXGGroupAttributeNames, kFXGShapeAttributeNames,
                                                    kTLFFlowAttributeNames, kTLFParagraphAttributeNames,
                                                    kTLFLeafAttributeNames, nullptr};
    static constexpr int32_t kId = fxg_id::RichText;
    static constexpr int kWord = kFXGWord_StartRichText;
    static constexpr FXGHook kHook = FXGHook::kRichText;
    // These are the first text-flow row and the last character row in kRows, so together they mark
    // off the formats the hook deals with. A new format row has to go between them; one placed
    // after textRotation would fall among the shape rows.
    static constexpr const char* kHookRows[2] = {"blockProgression", "textRotation"};
    // Keywords the format rows leave at 0 (a number).
    static constexpr const char* kFixed[] = {
        "paddingLeftKeyword", "paddingRightKeyword", "paddingTopKeyword", "paddingBottomKeyword",
        "columnGapKeyword",   "spare",               "backgroundAlphaKeyword", nullptr};
    // Second names the companion argument that tells how a value is meant, with its starting
    // value. lineHeight starts as 120 with lineHeightPercent 1, so as 120 percent; its limits are
    // 720 either way as a number and 1000 as a percentage. Both trackings start with their percent
    // flag at 0, as plain numbers. The paddings and columnGap are plain numbers without a Second,
    // which is why their keywords stand in kFixed. At the end the shape table passes width and
    // height and refuses the rest.
    static constexpr FXGAttrDesc kRows[] = {
        ZF_DISPLAY(FK::kId, FXGUse::kStored), ZF_VIEW(FXGUse::kRefused),
        ZF_STATES(FXGUse::kRefused),
        // text flow
        Enum("blockProgression", fxg_values::kBlockProgressions), Num("paddingLeft").Range(0, 1000),
        Num("paddingRight").Range(0, 1000), Num("paddingTop").Range(0, 1000), Num("paddingBottom").Range(0, 1000),
        Enum("lineBreak", fxg_values::kLineBreaks), Num("columnGap", 20).Range(0, 1000),
        Valued("columnCount", FK::kCount, fxg_values::kAutoInherit).Range(-kFXGInf, 50).Second("columnCountKeyword", 1),
        Valued("columnWidth", FK::kKinded, fxg_values::kAutoInherit).Range(0, 8000).Second("columnWidthKeyword", 1),
        Valued("firstBaselineOffset", FK::kKinded, fxg_values::kBaselineOffsets)
            .Range(0, 1000)
            .Second("firstBaselineOffsetKeyword", 1),
        Enum("verticalAlign", fxg_values::kVerticalAligns),
        // paragraph
        Enum("textAlign", fxg_values::kTextAligns), Enum("textAlignLast", fxg_values::kTextAligns),
        Num("textIndent").Range(-1000, 1000), Num("paragraphStartIndent").Range(0, 1000),
        Num("paragraphEndIndent").Range(0, 1000), Num("paragraphSpaceBefore").Range(0, 1000),
        Num("paragraphSpaceAfter").Range(0, 1000), Enum("direction", fxg_values::kDirections),
        Enum("justificationRule", fxg_values::kJustificationRules),
        Enum("justificationStyle", fxg_values::kJustificationStyles), Enum("textJustify", fxg_values::kTextJustify),
        Enum("leadingModel", fxg_values::kLeadingModels), Text("tabStops"),
        // character
        Text("fontFamily", FK::kText, "Arial"), Num("fontSize", 12).Range(1, 720),
        Enum("fontStyle", fxg_values::kFontStyles), Enum("fontWeight", fxg_values::kFontWeights),
        Enum("kerning", fxg_values::kKernings, 2),
        Of("lineHeight", FK::kPercent, 120).Range(-720, 720).PercentRange(-1000, 1000).Second("lineHeightPercent", 1),
        Enum("textDecoration", fxg_values::kDecorations), Bool("lineThrough"), Of("color", FK::kColor0x),
        Num("textAlpha", 1).Range(0, 1), Enum("whiteSpaceCollapse", fxg_values::kWhiteSpaces, 2),
        Num("backgroundAlpha", 1).Range(0, 1),
        Of("backgroundColor", FK::kBackground).Second("backgroundColorKeyword", 1),
        Valued("baselineShift", FK::kBaseline, fxg_values::kBaselineShifts)
            .Range(-1000, 1000)
            .Second("baselineShiftKeyword", 0),
        Enum("breakOpportunity", fxg_values::kBreakOpportunities), Enum("digitCase", fxg_values::kDigitCases),
        Enum("digitWidth", fxg_values::kDigitWidths), Enum("dominantBaseline", fxg_values::kDominantBaselines),
        Enum("alignmentBaseline", fxg_values::kAlignmentBaselines),
        Enum("ligatureLevel", fxg_values::kLigatureLevels, 1), Text("locale", FK::kText, "en"),
        Enum("typographicCase", fxg_values::kTypographicCases),
        Of("trackingLeft", FK::kPercent).Range(-1000, 1000).Second("trackingLeftPercent", 0),
        Of("trackingRight", FK::kPercent).Range(-1000, 1000).Second("trackingRightPercent", 0),
        Enum("textRotation", fxg_values::kTextRotations),
        // the shape table: only width and height
        ZF_SHAPE_TABLE(kFXGPass, FXGUse::kRefused, FXGUse::kRefused, FXGUse::kRefused, FXGUse::kRefused),
    };
};

#undef ZF_DISPLAY
#undef ZF_SET
#undef ZF_PLACED
#undef ZF_GROUP_SET
#undef ZF_GRID
#undef ZF_GRID_ROW
#undef ZF_STROKE
#undef ZF_GRADIENT
#undef ZF_SHAPE_TABLE
#undef ZF_STATES
#undef ZF_SOURCE
#undef ZF_FILL_MODE
#undef ZF_VIEW
#undef ZF_BLUR_X
#undef ZF_BLUR_Y
#undef ZF_QUALITY
#undef ZF_KNOCKOUT
#undef ZF_STRENGTH
#undef ZF_ANGLE
#undef ZF_DISTANCE
#undef ZF_HIGHLIGHT_ALPHA
#undef ZF_HIGHLIGHT_COLOR
#undef ZF_SHADOW_ALPHA
#undef ZF_SHADOW_COLOR
#undef ZF_TYPE
#undef ZF_ALPHA
#undef ZF_COLOR
#undef ZF_INNER
#undef ZF_HIDE
#undef ZF_SYNONYMS

// Each descriptor fits its word (a failure names the element).
static_assert(FXGElementFits<FXGGraphicDesc>(), "FXG Graphic rows agree with StartGraphic");
// The checks run while compiling, so rows that stop agreeing with their word break the build and
// are not left to show up in a read or written file.
static_assert(FXGElementFits<FXGGroupDesc>(), "FXG Group rows agree with StartGroup");
// Needed although the rows are the Group's: the word and the fixed `name` are different, so the
// check of the Group proves nothing about this one. A row added for the Group has to satisfy both
// words.
static_assert(FXGElementFits<FXGPlaceObjectDesc>(), "FXG PlaceObject rows agree with StartPlaceObject");
static_assert(FXGElementFits<FXGDefinitionDesc>(), "FXG Definition rows agree with StartDefinition");
// The shapes are checked one by one because each set of template arguments makes a descriptor of
// its own, with its own id, word and uses.
static_assert(FXGElementFits<FXGRectDesc>(), "FXG Rect rows agree with StartRect");
static_assert(FXGElementFits<FXGEllipseDesc>(), "FXG Ellipse rows agree with StartEllipse");
static_assert(FXGElementFits<FXGLineDesc>(), "FXG Line rows agree with StartLine");
static_assert(FXGElementFits<FXGPathDesc>(), "FXG Path rows agree with StartPath");
static_assert(FXGElementFits<FXGSolidColorDesc>(), "FXG SolidColor rows agree with AddSolidColor");
static_assert(FXGElementFits<FXGSolidColorStrokeDesc>(), "FXG SolidColorStroke rows agree with AddSolidColorStroke");
// The same holds for the gradients: one change to the shared template is tested against four words
// here.
static_assert(FXGElementFits<FXGLinearGradientDesc>(), "FXG LinearGradient rows agree with StartLinearGradient");
static_assert(FXGElementFits<FXGRadialGradientDesc>(), "FXG RadialGradient rows agree with StartRadialGradient");
static_assert(FXGElementFits<FXGLinearGradientStrokeDesc>(),
              "FXG LinearGradientStroke rows agree with StartLinearGradientStroke");
static_assert(FXGElementFits<FXGRadialGradientStrokeDesc>(),
              "FXG RadialGradientStroke rows agree with StartRadialGradientStroke");
static_assert(FXGElementFits<FXGGradientEntryDesc>(), "FXG GradientEntry rows agree with AddGradientEntry");
static_assert(FXGElementFits<FXGDropShadowFilterDesc>(), "FXG DropShadowFilter rows agree with AddDropShadowFilter");
static_assert(FXGElementFits<FXGBlurFilterDesc>(), "FXG BlurFilter rows agree with AddBlurFilter");
static_assert(FXGElementFits<FXGBevelFilterDesc>(), "FXG BevelFilter rows agree with AddBevelFilter");
static_assert(FXGElementFits<FXGGlowFilterDesc>(), "FXG GlowFilter rows agree with AddGlowFilter");
static_assert(FXGElementFits<FXGGradientBevelFilterDesc>(),
              "FXG GradientBevelFilter rows agree with StartGradientBevelFilter");
static_assert(FXGElementFits<FXGGradientGlowFilterDesc>(),
              "FXG GradientGlowFilter rows agree with StartGradientGlowFilter");
static_assert(FXGElementFits<FXGColorMatrixFilterDesc>(), "FXG ColorMatrixFilter rows agree with AddColorMatrixFilter");
static_assert(FXGElementFits<FXGBitmapImageDesc>(), "FXG BitmapImage rows agree with StartBitmapImage");
static_assert(FXGElementFits<FXGBitmapFillDesc>(), "FXG BitmapFill rows agree with StartBitmapFill");
static_assert(FXGElementFits<FXGMatrixDesc>(), "FXG Matrix rows agree with AddMatrix");
static_assert(FXGElementFits<FXGColorTransformDesc>(), "FXG ColorTransform rows agree with AddColorTransform");
// The last of 27 checks, one for each descriptor in the list below. A new element needs its own
// check here and its entry there; neither follows from the other.
static_assert(FXGElementFits<FXGRichTextDesc>(), "FXG RichText rows agree with StartRichText");

// Every FXG element with attribute rows, for the reader's and the writer's tables.
using FXGElementDescs =
    FXGDescList<FXGGraphicDesc, FXGGroupDesc, FXGPlaceObjectDesc, FXGDefinitionDesc, FXGRectDesc, FXGEllipseDesc,
                FXGLineDesc, FXGPathDesc, FXGSolidColorDesc, FXGSolidColorStrokeDesc, FXGLinearGradientDesc,
                FXGRadialGradientDesc, FXGLinearGradientStrokeDesc, FXGRadialGradientStrokeDesc,
                FXGGradientEntryDesc, FXGBevelFilterDesc, FXGBlurFilterDesc, FXGDropShadowFilterDesc,
                FXGGlowFilterDesc, FXGGradientBevelFilterDesc, FXGGradientGlowFilterDesc, FXGColorMatrixFilterDesc,
                FXGBitmapImageDesc, FXGBitmapFillDesc, FXGMatrixDesc, FXGColorTransformDesc, FXGRichTextDesc>;

}  // namespace
}  // namespace fxgdesc

// The descriptors by name, for the reader and the writer.
using fxgdesc::FXGGraphicDesc;
using fxgdesc::FXGGroupDesc;
using fxgdesc::FXGPlaceObjectDesc;
using fxgdesc::FXGDefinitionDesc;
using fxgdesc::FXGShapeDesc;
using fxgdesc::FXGRectDesc;
using fxgdesc::FXGEllipseDesc;
using fxgdesc::FXGLineDesc;
using fxgdesc::FXGPathDesc;
using fxgdesc::FXGSolidColorDesc;
using fxgdesc::FXGSolidColorStrokeDesc;
using fxgdesc::FXGGradientDesc;
using fxgdesc::FXGLinearGradientDesc;
using fxgdesc::FXGRadialGradientDesc;
using fxgdesc::FXGLinearGradientStrokeDesc;
using fxgdesc::FXGRadialGradientStrokeDesc;
using fxgdesc::FXGGradientEntryDesc;
using fxgdesc::FXGDropShadowFilterDesc;
using fxgdesc::FXGBlurFilterDesc;
using fxgdesc::FXGBevelFilterDesc;
using fxgdesc::FXGGlowFilterDesc;
using fxgdesc::FXGGradientBevelFilterDesc;
using fxgdesc::FXGGradientGlowFilterDesc;
using fxgdesc::FXGColorMatrixFilterDesc;
using fxgdesc::FXGBitmapImageDesc;
using fxgdesc::FXGBitmapFillDesc;
using fxgdesc::FXGMatrixDesc;
using fxgdesc::FXGColorTransformDesc;
using fxgdesc::FXGRichTextDesc;
using fxgdesc::FXGElementDescs;

}  // namespace zent
