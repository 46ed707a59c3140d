// Stroke elements (solid, dashed, dotted, hatched, ragged, stipple and paint-brush strokes),
// stroke styles, the variable widths of a stroke and the paint-brush definitions.
#pragma once

#include "core/elements/element_desc.h"
#include "core/elements/inline.h"
#include "core/vocab/vocab.h"

namespace zent {

// Descriptors have internal linkage, as their rows point at internal name and value arrays.
namespace {

// The stroke settings in the writer's output order. The weight's range is the writer's
// clamp; the reader checks it after the walk (a hairline solid stroke takes exactly 0.05).
#define ZD_STROKE_WEIGHT desc::Real("weight", 1).WriteRange(0.1, 200)
#define ZD_STROKE_SETTINGS(weightRow)                                                           \
    desc::Enum("scaleMode", kScaleModeValueNames, 0), desc::Enum("caps", kCapsValueNames, 0), weightRow, \
        desc::Bool("pixelHinting", false), desc::Enum("joints", kJointsValueNames, 0),                   \
        desc::Bool("sharpCorners", false), desc::Real("miterLimit", 3).Range(1, 60)

// Names every stroke accepts: converted and checked, passed only by the strokes that take
// them (colour and alpha by none).
#define ZD_STROKE_COLOUR desc::Colour("color", 0, 0, 0).Arg(""), desc::Real("alpha", 1).ReadRange(0, 1).Arg("")
#define ZD_DASHES desc::Real("dash1", 6).Range(0.25, 300), desc::Real("dash2", 6).Range(0.25, 300)
#define ZD_DOT_SPACE desc::Real("dotSpace", 2).Range(0, 300)
#define ZD_RAGGED                                                                               \
    desc::Enum("pattern", kPatternValueNames, 1), desc::Enum("waveHeight", kWaveHeightValueNames, 1), \
        desc::Enum("waveLength", kWaveLengthValueNames, 1)
#define ZD_STIPPLE                                                                               \
    desc::Enum("dotSize", kDotSizeValueNames, 1), desc::Enum("variation", kVariationValueNames, 2), \
        desc::Enum("density", kDensityValueNames, 2)
// Names of one stroke only (the others refuse them: they have no row).
#define ZD_HATCHING                                                                                \
    desc::Enum("curve", kCurveValueNames, 0), desc::Enum("hatchThickness", kHatchThicknessValueNames, 0), \
        desc::Enum("jiggle", kJiggleValueNames, 0), desc::Enum("length", kLengthValueNames, 0),            \
        desc::Enum("rotate", kRotateValueNames, 0), desc::Enum("space", kSpaceValueNames, 3)

template <int32_t Id, int Word>
struct StrokeDescBase : ElementDescBase {
    static constexpr int32_t kId = Id;
    static constexpr const char* const* kNames = kStrokeAttributeNames;
    static constexpr ElementForm kForms[] = {Word};
};

struct SolidStrokeDesc : StrokeDescBase<kvd_id::SolidStroke, kKVDWord_StartSolidStroke> {
    // Strokes are Stroke elements of their type in the JSX output.
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartSolidStroke};
    static constexpr int32_t kJSXTagId = jsx_id::Stroke;
    // The weight is written from its value alone, down to 0.05 for a hairline.
    static constexpr AttrDesc kRows[] = {
        ZD_STROKE_SETTINGS(ZD_STROKE_WEIGHT.FineMinimum(0.05)), desc::Enum("solidStyle", kSolidStyleValueNames, 0),
        ZD_STROKE_COLOUR, ZD_DASHES, ZD_DOT_SPACE, ZD_RAGGED, ZD_STIPPLE};
};
// The dashes come before the settings.
struct DashedStrokeDesc : StrokeDescBase<kvd_id::DashedStroke, kKVDWord_StartDashedStroke> {
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDashedStroke};
    static constexpr int32_t kJSXTagId = jsx_id::Stroke;
    static constexpr AttrDesc kRows[] = {ZD_DASHES, ZD_STROKE_SETTINGS(ZD_STROKE_WEIGHT), ZD_STROKE_COLOUR,
                                         ZD_DOT_SPACE, ZD_RAGGED, ZD_STIPPLE};
};
struct DottedStrokeDesc : StrokeDescBase<kvd_id::DottedStroke, kKVDWord_StartDottedStroke> {
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDottedStroke};
    static constexpr int32_t kJSXTagId = jsx_id::Stroke;
    static constexpr AttrDesc kRows[] = {ZD_STROKE_SETTINGS(ZD_STROKE_WEIGHT), ZD_DOT_SPACE, ZD_STROKE_COLOUR,
                                         ZD_DASHES, ZD_RAGGED, ZD_STIPPLE};
};
struct HatchedStrokeDesc : StrokeDescBase<kvd_id::HatchedStroke, kKVDWord_StartHatchedStroke> {
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartHatchedStroke};
    static constexpr int32_t kJSXTagId = jsx_id::Stroke;
    static constexpr AttrDesc kRows[] = {ZD_STROKE_SETTINGS(ZD_STROKE_WEIGHT), ZD_HATCHING, ZD_STROKE_COLOUR,
                                         ZD_DASHES, ZD_DOT_SPACE, ZD_RAGGED, ZD_STIPPLE};
};
struct RaggedStrokeDesc : StrokeDescBase<kvd_id::RaggedStroke, kKVDWord_StartRaggedStroke> {
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartRaggedStroke};
    static constexpr int32_t kJSXTagId = jsx_id::Stroke;
    static constexpr AttrDesc kRows[] = {ZD_STROKE_SETTINGS(ZD_STROKE_WEIGHT), ZD_RAGGED, ZD_STROKE_COLOUR,
                                         ZD_DASHES, ZD_DOT_SPACE, ZD_STIPPLE};
};
// density is the first of its three arguments and the last attribute written.
struct StippleStrokeDesc : StrokeDescBase<kvd_id::StippleStroke, kKVDWord_StartStippleStroke> {
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartStippleStroke};
    static constexpr int32_t kJSXTagId = jsx_id::Stroke;
    static constexpr AttrDesc kRows[] = {ZD_STROKE_SETTINGS(ZD_STROKE_WEIGHT), ZD_STIPPLE, ZD_STROKE_COLOUR,
                                         ZD_DASHES, ZD_DOT_SPACE, ZD_RAGGED};
};
struct PaintBrushStrokeDesc : StrokeDescBase<kvd_id::PaintBrushStroke, kKVDWord_StartPaintBrushStroke> {
    static constexpr AttrDesc kRows[] = {ZD_STROKE_SETTINGS(ZD_STROKE_WEIGHT),
                                         desc::Integer("paintBrushDefinition", 0).Write(AttrDesc::kWriteAlways),
                                         ZD_STROKE_COLOUR,
                                         ZD_DASHES,
                                         ZD_DOT_SPACE,
                                         ZD_RAGGED,
                                         ZD_STIPPLE};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartPaintBrushStroke};
};


// The width elements need a 2.2 document when written. A width of a number that is out of
// range is reported and passed; the reader counts the numbers it accepted (hooks).
#define ZD_UNIT_REAL(name) desc::Real(name, 0).Range(0, 1).Write(AttrDesc::kWriteAlways)

struct ConstantWidthDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::ConstantWidth;
    static constexpr const char* const* kNames = kConstantWidthAttributeNames;
    static constexpr ElementForm kForms[] = {ElementForm(kKVDWord_StartConstantWidth).Gate(2, 2)};
    static constexpr uint8_t kWalk = kWalkOutsideNamesSilent;
    static constexpr AttrDesc kRows[] = {ZD_UNIT_REAL("left"), ZD_UNIT_REAL("right")};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartConstantWidth};
};

// Reads none of its attributes; holds at least two width markers.
struct VariablePointWidthDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::VariablePointWidth;
    static constexpr uint32_t kMinChildren = 2;
    static constexpr const char* const* kNames = kConstantWidthAttributeNames;
    static constexpr ElementForm kForms[] = {ElementForm(kKVDWord_StartVariablePointWidth).Gate(2, 2)};
    static constexpr uint8_t kWalk = kWalkOutsideNamesSilent;
    static constexpr AttrDesc kRows[] = {desc::Ignored("left"), desc::Ignored("right")};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartVariablePointWidth};
};

struct WidthMarkerDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::WidthMarker;
    static constexpr const char* const* kNames = kWidthMarkerAttributeNames;
    static constexpr ElementForm kForms[] = {ElementForm(kKVDWord_StartWidthMarker).Gate(2, 2)};
    static constexpr AttrDesc kRows[] = {ZD_UNIT_REAL("position"), ZD_UNIT_REAL("left"), ZD_UNIT_REAL("right"),
                                         desc::Enum("type", kWidthMarkerTypeValueNames, 0)};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartWidthMarker};
};

// An empty brushParam is reported (18) and makes no call; a definition without any
// attribute reports 6 twice. Written, neither is required.
struct paintbrushdefinitionDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::paintbrushdefinition;
    static constexpr const char* const* kNames = kPaintBrushDefinitionAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_Startpaintbrushdefinition};
    static constexpr uint8_t kWalk = kWalkEmptyListReported;
    static constexpr AttrDesc kRows[] = {desc::Integer("index", -1).Write(AttrDesc::kWriteAlways),
                                         desc::Text("brushParam").Read(AttrDesc::kRequired | AttrDesc::kEmptyIs18NoCall)};
    static constexpr int16_t kJSXForms[] = {kJSXWord_Startpaintbrushdefinition};
};

#undef ZD_STROKE_WEIGHT
#undef ZD_STROKE_SETTINGS
#undef ZD_STROKE_COLOUR
#undef ZD_DASHES
#undef ZD_DOT_SPACE
#undef ZD_RAGGED
#undef ZD_STIPPLE
#undef ZD_HATCHING
#undef ZD_UNIT_REAL

static_assert(CheckElement<SolidStrokeDesc>(), "SolidStroke agrees with its forms");
static_assert(CheckElement<DashedStrokeDesc>(), "DashedStroke agrees with its forms");
static_assert(CheckElement<DottedStrokeDesc>(), "DottedStroke agrees with its forms");
static_assert(CheckElement<HatchedStrokeDesc>(), "HatchedStroke agrees with its forms");
static_assert(CheckElement<RaggedStrokeDesc>(), "RaggedStroke agrees with its forms");
static_assert(CheckElement<StippleStrokeDesc>(), "StippleStroke agrees with its forms");
static_assert(CheckElement<PaintBrushStrokeDesc>(), "PaintBrushStroke agrees with its forms");
static_assert(CheckElement<ConstantWidthDesc>(), "ConstantWidth agrees with its forms");
static_assert(CheckElement<VariablePointWidthDesc>(), "VariablePointWidth agrees with its forms");
static_assert(CheckElement<WidthMarkerDesc>(), "WidthMarker agrees with its forms");
static_assert(CheckElement<paintbrushdefinitionDesc>(), "paintbrushdefinition agrees with its forms");
static_assert(CheckJSXElement<SolidStrokeDesc>(), "SolidStroke agrees with its JSX words");
static_assert(CheckJSXElement<DashedStrokeDesc>(), "DashedStroke agrees with its JSX words");
static_assert(CheckJSXElement<DottedStrokeDesc>(), "DottedStroke agrees with its JSX words");
static_assert(CheckJSXElement<HatchedStrokeDesc>(), "HatchedStroke agrees with its JSX words");
static_assert(CheckJSXElement<RaggedStrokeDesc>(), "RaggedStroke agrees with its JSX words");
static_assert(CheckJSXElement<StippleStrokeDesc>(), "StippleStroke agrees with its JSX words");
static_assert(CheckJSXElement<PaintBrushStrokeDesc>(), "PaintBrushStroke agrees with its JSX words");
static_assert(CheckJSXElement<ConstantWidthDesc>(), "ConstantWidth agrees with its JSX words");
static_assert(CheckJSXElement<VariablePointWidthDesc>(), "VariablePointWidth agrees with its JSX words");
static_assert(CheckJSXElement<WidthMarkerDesc>(), "WidthMarker agrees with its JSX words");
static_assert(CheckJSXElement<paintbrushdefinitionDesc>(), "paintbrushdefinition agrees with its JSX words");

}  // namespace

}  // namespace zent
