// FXGWriterSuite: the 72-word table of suite 3, assembled from the operation list
// (core/ops/fxg_ops.def). Every word's procedure has the word's exact type; it packs its flat
// arguments and runs, in the call shell, either a body written by hand (Body<W>) or the
// element descriptor of the word (Described<W>): start and add words by their attribute rows,
// end words by their end tag.
#include <array>
#include <utility>

#include "core/ops/fxg_ops.h"
#include "core/vocab/vocab.h"
#include "fxg/fxg_elements.h"
#include "fxg/fxg_words.h"

namespace zent {

namespace {

// ---- Attribute rows -----------------------------------------------------------------------

constexpr FXGAttr Row(FK kind, const char* name, int slot) {
    return FXGAttr{kind, name, static_cast<uint8_t>(slot), false, 0, false, 0, false, 0, nullptr, nullptr};
}
constexpr FXGAttr Real(const char* name, int slot, double d) {
    FXGAttr r = Row(FK::kReal, name, slot);
    r.hasDefault = true;
    r.defaultValue = d;
    return r;
}
constexpr FXGAttr Real(const char* name, int slot, double d, double lo, double hi) {
    FXGAttr r = Real(name, slot, d);
    r.hasMinimum = r.hasMaximum = true;
    r.minimum = lo;
    r.maximum = hi;
    return r;
}
constexpr FXGAttr AtLeastZero(FXGAttr r) {
    r.hasMinimum = true;
    r.minimum = 0;
    return r;
}
constexpr FXGAttr Int(const char* name, int slot, double d, double lo, double hi) {
    FXGAttr r = Real(name, slot, d, lo, hi);
    r.kind = FK::kInt;
    return r;
}
constexpr FXGAttr Code(const char* name, int slot, int d, const char* (*valueName)(int32_t)) {
    FXGAttr r = Real(name, slot, d);
    r.kind = FK::kCode;
    r.valueName = valueName;
    return r;
}
constexpr FXGAttr Flag(const char* name, int slot, bool d) {
    FXGAttr r = Real(name, slot, d ? 1 : 0);
    r.kind = FK::kFlag;
    return r;
}
constexpr FXGAttr Colour(const char* name, int slot, const char* d) {
    FXGAttr r = Row(FK::kColour, name, slot);
    r.defaultText = d;
    return r;
}

#define SHAPE(n) kFXGShapeAttributeNames[attr::FXGShape::n]
#define FILTER(n) kFilterAttributeNames[attr::Filter::n]

constexpr FXGAttr kRectRows[] = {
    AtLeastZero(Real(SHAPE(width), 12, 0)), AtLeastZero(Real(SHAPE(height), 13, 0)),
    Real(SHAPE(radiusX), 14, 0),           Real(SHAPE(radiusY), 15, 0),
    Row(FK::kReal, SHAPE(topLeftRadiusX), 16),     Row(FK::kReal, SHAPE(topLeftRadiusY), 17),
    Row(FK::kReal, SHAPE(topRightRadiusX), 18),    Row(FK::kReal, SHAPE(topRightRadiusY), 19),
    Row(FK::kReal, SHAPE(bottomRightRadiusX), 20), Row(FK::kReal, SHAPE(bottomRightRadiusY), 21),
    Row(FK::kReal, SHAPE(bottomLeftRadiusX), 22),  Row(FK::kReal, SHAPE(bottomLeftRadiusY), 23),
};
constexpr FXGAttr kLineRows[] = {
    Real(SHAPE(xFrom), 12, 0), Real(SHAPE(yFrom), 13, 0), Real(SHAPE(xTo), 14, 0), Real(SHAPE(yTo), 15, 0)};
constexpr FXGAttr kEllipseRows[] = {AtLeastZero(Real(SHAPE(width), 12, 0)), AtLeastZero(Real(SHAPE(height), 13, 0))};

constexpr FXGAttr kSolidColorRows[] = {
    Colour(kSolidColorAttributeNames[attr::SolidColor::color], 0, "#000000"),
    Real(kSolidColorAttributeNames[attr::SolidColor::alpha], 3, 1, 0, 1)};
constexpr FXGAttr kLinearRows[] = {Row(FK::kLinear, "", 0)};
constexpr FXGAttr kRadialRows[] = {Row(FK::kRadial, "", 0)};
constexpr FXGAttr kSolidStrokeRows[] = {Row(FK::kStroke, "", 0),
                                        Colour(kStrokeAttributeNames[attr::Stroke::color], 6, "#000000"),
                                        Real(kStrokeAttributeNames[attr::Stroke::alpha], 9, 1, 0, 1)};
constexpr FXGAttr kLinearStrokeRows[] = {Row(FK::kStroke, "", 0), Row(FK::kLinear, "", 6)};
constexpr FXGAttr kRadialStrokeRows[] = {Row(FK::kStroke, "", 0), Row(FK::kRadial, "", 6)};
constexpr FXGAttr kGradientEntryRows[] = {
    Row(FK::kReal, kGradientEntryAttributeNames[attr::GradientEntry::ratio], 0),
    Colour(kGradientEntryAttributeNames[attr::GradientEntry::color], 1, "#000000"),
    Real(kGradientEntryAttributeNames[attr::GradientEntry::alpha], 4, 1, 0, 1)};
constexpr FXGAttr kMatrixRows[] = {
    Real(kMatrixAttributeNames[attr::Matrix::a], 0, 1),  Real(kMatrixAttributeNames[attr::Matrix::b], 1, 0),
    Real(kMatrixAttributeNames[attr::Matrix::c], 2, 0),  Real(kMatrixAttributeNames[attr::Matrix::d], 3, 1),
    Real(kMatrixAttributeNames[attr::Matrix::tx], 4, 0), Real(kMatrixAttributeNames[attr::Matrix::ty], 5, 0)};
#define CT(n) kColorTransformAttributeNames[attr::ColorTransform::n]
constexpr FXGAttr kColorTransformRows[] = {
    Real(CT(alphaMultiplier), 0, 1),        Real(CT(redMultiplier), 1, 1),
    Real(CT(blueMultiplier), 2, 1),         Real(CT(greenMultiplier), 3, 1),
    Real(CT(alphaOffset), 4, 0, -255, 255), Real(CT(redOffset), 5, 0, -255, 255),
    Real(CT(blueOffset), 6, 0, -255, 255),  Real(CT(greenOffset), 7, 0, -255, 255)};
#undef CT

// The common filter attributes, slots 0 to 4.
#define FILTER_COMMON                                                                              \
    Real(FILTER(blurX), 0, 4), Real(FILTER(blurY), 1, 4), Int(FILTER(quality), 2, 1, 1, 3),      \
        Flag(FILTER(knockout), 3, false), Real(FILTER(strength), 4, 1, 0, 255)
#define ANGLE(slot) Real(FILTER(angle), slot, 45, 0, 360)
#define DISTANCE(slot) Real(FILTER(distance), slot, 4, -32, 32)
#define ALPHA(name, slot) Real(FILTER(name), slot, 1, 0, 1)

constexpr FXGAttr kDropShadowRows[] = {FILTER_COMMON,           Colour(FILTER(color), 5, "#000000"),
                                       ALPHA(alpha, 8),         ANGLE(9),
                                       DISTANCE(10),            Flag(FILTER(hideObject), 11, false),
                                       Flag(FILTER(inner), 12, false)};
constexpr FXGAttr kBlurRows[] = {Real(FILTER(blurX), 0, 4), Real(FILTER(blurY), 1, 4),
                                 Int(FILTER(quality), 2, 1, 1, 3)};
constexpr FXGAttr kBevelRows[] = {FILTER_COMMON,
                                  Colour(FILTER(highlightColor), 5, "#FFFFFF"),
                                  Colour(FILTER(shadowColor), 8, "#000000"),
                                  ANGLE(11),
                                  DISTANCE(12),
                                  ALPHA(highlightAlpha, 13),
                                  ALPHA(shadowAlpha, 14),
                                  Code(FILTER(type), 15, 0, &GetFilterTypeValueName)};
constexpr FXGAttr kGlowRows[] = {FILTER_COMMON, Colour(FILTER(color), 5, "#FF0000"), ALPHA(alpha, 8),
                                 Flag(FILTER(inner), 9, false)};
constexpr FXGAttr kColorMatrixRows[] = {Row(FK::kColorMatrix, "matrix", 0)};
constexpr FXGAttr kGradientBevelRows[] = {FILTER_COMMON, ANGLE(5), DISTANCE(6),
                                          Code(FILTER(type), 7, 0, &GetFilterTypeValueName)};
constexpr FXGAttr kGradientGlowRows[] = {FILTER_COMMON, Flag(FILTER(inner), 5, false), ANGLE(6), DISTANCE(7)};
#undef FILTER_COMMON
#undef ANGLE
#undef DISTANCE
#undef ALPHA
#undef SHAPE
#undef FILTER

// ---- Descriptors by word ------------------------------------------------------------------

template <int W>
struct Described {
    static constexpr bool kHas = false;
};
#define ZFXG_ELEMENT(w, whole, group, rows)                                                         \
    template <>                                                                                     \
    struct Described<w> {                                                                           \
        static constexpr bool kHas = true;                                                          \
        static constexpr FXGElement desc{FXGOp<w>::kElementId, false, whole, group, rows, std::size(rows)}; \
    };
#define ZFXG_BARE(w)                                                                  \
    template <>                                                                       \
    struct Described<w> {                                                             \
        static constexpr bool kHas = true;                                            \
        static constexpr FXGElement desc{FXGOp<w>::kElementId, false, false, -1, nullptr, 0}; \
    };
#define ZFXG_END(w)                                                                  \
    template <>                                                                      \
    struct Described<w> {                                                            \
        static constexpr bool kHas = true;                                           \
        static constexpr FXGElement desc{FXGOp<w>::kElementId, true, false, -1, nullptr, 0}; \
    };

ZFXG_END(8)
ZFXG_ELEMENT(17, false, 0, kRectRows)
ZFXG_END(18)
ZFXG_ELEMENT(19, false, 0, kLineRows)
ZFXG_END(20)
ZFXG_ELEMENT(21, false, 0, kEllipseRows)
ZFXG_END(22)
ZFXG_END(28)
ZFXG_END(30)
ZFXG_ELEMENT(31, true, -1, kSolidColorRows)
ZFXG_ELEMENT(32, false, -1, kLinearRows)
ZFXG_END(33)
ZFXG_ELEMENT(34, false, -1, kRadialRows)
ZFXG_END(35)
ZFXG_END(37)
ZFXG_ELEMENT(38, true, -1, kSolidStrokeRows)
ZFXG_ELEMENT(39, false, -1, kLinearStrokeRows)
ZFXG_END(40)
ZFXG_ELEMENT(41, false, -1, kRadialStrokeRows)
ZFXG_END(42)
ZFXG_ELEMENT(43, true, -1, kGradientEntryRows)
ZFXG_ELEMENT(44, true, -1, kMatrixRows)
ZFXG_BARE(45)
ZFXG_END(46)
ZFXG_ELEMENT(47, true, -1, kColorTransformRows)
ZFXG_ELEMENT(48, true, -1, kDropShadowRows)
ZFXG_ELEMENT(49, true, -1, kBlurRows)
ZFXG_ELEMENT(50, true, -1, kBevelRows)
ZFXG_ELEMENT(51, true, -1, kGlowRows)
ZFXG_ELEMENT(52, true, -1, kColorMatrixRows)
ZFXG_ELEMENT(53, false, -1, kGradientBevelRows)
ZFXG_END(54)
ZFXG_ELEMENT(55, false, -1, kGradientGlowRows)
ZFXG_END(56)
#undef ZFXG_ELEMENT
#undef ZFXG_BARE
#undef ZFXG_END

// ---- Hand-written bodies ------------------------------------------------------------------

template <int W>
struct Body {
    static constexpr bool kHas = false;
};
#define ZFXG_BODY(w, stmt)                                                           \
    template <>                                                                      \
    struct Body<w> {                                                                 \
        static constexpr bool kHas = true;                                           \
        static void run(FXGWriter& s, const uint64_t* a) {                           \
            (void)a;                                                                 \
            stmt;                                                                    \
        }                                                                            \
    };
ZFXG_BODY(3, SetFXGExportProperty(s, reinterpret_cast<const char*>(a[0]), reinterpret_cast<const void*>(a[1])))
ZFXG_BODY(4, GetFXGExportProperty(s, reinterpret_cast<const char*>(a[0]), reinterpret_cast<void*>(a[1])))
ZFXG_BODY(5, StartFXGPropertyElement(s, static_cast<int32_t>(a[0]), PrivAttrsOf(reinterpret_cast<void*>(a[1]))))
ZFXG_BODY(6, EndFXGPropertyElement(s, static_cast<int32_t>(a[0])))
ZFXG_BODY(7, StartFXGLibrary(s, a))
ZFXG_BODY(9, StartFXGDefinition(s, a))
ZFXG_BODY(10, EndFXGDefinition(s))
ZFXG_BODY(11, StartFXGGraphic(s, a))
ZFXG_BODY(12, EndFXGGraphic(s))
ZFXG_BODY(13, StartFXGPath(s, a))
ZFXG_BODY(14, EndFXGPath(s))
ZFXG_BODY(15, StartFXGPlaceObject(s, a))
ZFXG_BODY(16, EndFXGPlaceObject(s, a))
ZFXG_BODY(23, StartFXGRichText(s, a))
ZFXG_BODY(24, EndFXGRichText(s))
ZFXG_BODY(25, WriteFXGCharacters(s, reinterpret_cast<const char*>(a[0])))
ZFXG_BODY(26, WriteFXGCdata(s, reinterpret_cast<const char*>(a[0])))
ZFXG_BODY(27, StartFXGBitmapImage(s, a))
ZFXG_BODY(29, StartFXGGroup(s, a))
ZFXG_BODY(36, StartFXGBitmapFill(s, a))
ZFXG_BODY(57, StartFXGForeignElement(s, a))
ZFXG_BODY(58, EndFXGForeignElement(s, a))
ZFXG_BODY(59, StartFXGPrivate(s, a))
ZFXG_BODY(60, EndFXGPrivate(s))
ZFXG_BODY(61, StartFXGUnknownElement(s, a))
ZFXG_BODY(62, EndFXGUnknownElement(s, a))
ZFXG_BODY(63, FXGMoveTo(s, a))
ZFXG_BODY(64, FXGLineTo(s, a))
ZFXG_BODY(65, FXGQuadraticCurveTo(s, a))
ZFXG_BODY(66, FXGCubicCurveTo(s, a))
ZFXG_BODY(67, FXGClosePath(s))
ZFXG_BODY(68, FXGStartPathData(s))
ZFXG_BODY(69, FXGEndPathData(s))
ZFXG_BODY(70, StartFXGVariantContent(s, a))
ZFXG_BODY(71, EndFXGVariantContent(s, a))
#undef ZFXG_BODY

// GradientEntry: the ratio is required before its rows run.
template <>
struct Body<43> {
    static constexpr bool kHas = true;
    static void run(FXGWriter& s, const uint64_t* a) {
        AddFXGGradientEntry(s, a, Described<43>::desc, FXGOp<43>::kFlatCount);
    }
};

template <int W, class Proc = typename FXGOp<W>::Proc>
struct Stub;
template <int W, class... A>
struct Stub<W, ZentrovaError* (*)(void*, A...)> {
    static ZentrovaError* proc(void* handle, A... a) {
        const uint64_t args[sizeof...(A) + 1] = {ops::ArgBits(a)..., 0};
        return FXGShell(handle, [&](FXGWriter& s) {
            if constexpr (Body<W>::kHas)
                Body<W>::run(s, args);
            else
                WriteFXGElement(s, Described<W>::desc, args, FXGOp<W>::kFlatCount);
        });
    }
};

// Words 1 and 2 ignore the reader's reports and parser hand-over.
ZentrovaError* FXGWriter_ReportError(void*, int32_t, ZentrovaError*) { return nullptr; }
ZentrovaError* FXGWriter_SetParser(void*, void*) { return nullptr; }

template <int W>
constexpr typename FXGOp<W>::Proc Pick() {
    static_assert(W <= 2 || Body<W>::kHas || Described<W>::kHas, "every FXG word has its writer");
    if constexpr (W == kFXGWord_ReportError)
        return &FXGWriter_ReportError;
    else if constexpr (W == kFXGWord_SetParser)
        return &FXGWriter_SetParser;
    else
        return &Stub<W>::proc;
}

template <int... I>
std::array<uint64_t, kFXGTableWords> MakeTable(std::integer_sequence<int, I...>) {
    return {static_cast<uint64_t>(kFXGTableWords), reinterpret_cast<uint64_t>(Pick<I + 1>())...};
}

}  // namespace

uint32_t GetFXGWriterSuite(const uint64_t** table) {
    static const std::array<uint64_t, kFXGTableWords> kFXGWriterSuite =
        MakeTable(std::make_integer_sequence<int, kFXGTableWords - 1>{});
    if (table) *table = kFXGWriterSuite.data();
    return 0;
}

}  // namespace zent
