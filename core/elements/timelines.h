// The elements that structure an animation: timelines, layers, frames, the custom ease of a
// tween with its points, and the sound envelope of a frame with its points.
#pragma once

#include "core/elements/element_desc.h"
#include "core/vocab/vocab.h"

namespace zent {

// Internal linkage, as every descriptor (their rows point at the vocabulary's internal arrays).
namespace {

// For elements whose attributes are all passed over: one name no attribute can have, for
// the one ignored row such an element needs.
constexpr const char* kNoAttributeNames[] = {"", nullptr};

// A count the reader takes as any number text's leading integer; a negative one is 18 and
// keeps the default.
constexpr AttrDesc CountRow(const char* attrName) {
    return desc::Unsigned(attrName, 0)
        .Read(AttrDesc::kAtoiRead | AttrDesc::kRangeIs18 | AttrDesc::kNotStoredOutOfRange)
        .ReadRange(0, 2147483647);
}

// The texts of a timeline are copies; an absent one is the empty text.
#define ZD_TIMELINE_TEXT(attrName) desc::Text(attrName, "").Read(AttrDesc::kCopied)

struct DOMTimelineDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMTimeline;
    static constexpr const char* const* kNames = kDOMTimelineAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMTimeline,
                                             ElementForm(kKVDWord_StartDOMTimelineV2).Gate(2, 1)};
    static constexpr AttrDesc kRows[] = {
        desc::Text("name").Required().Read(AttrDesc::kEmptyIs18 | AttrDesc::kCopied),
        desc::Unsigned("currentFrame", 0),
        ZD_TIMELINE_TEXT("guides"),
        ZD_TIMELINE_TEXT("hrefDataBindingsFile"),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMTimeline};
    static constexpr AttrDesc kJSXRows[] = {desc::Unsigned("duration", 0)};
    static constexpr std::size_t kJSXRowCount = 1;
};

// The flags of a layer arrive as single bytes: any non-zero byte is true.
#define ZD_LAYER_FLAG(attrName, d) desc::Bool(attrName, d).Write(AttrDesc::kNonZeroIsTrue)

struct DOMLayerDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMLayer;
    static constexpr const char* const* kNames = kDOMLayerAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMLayer};
    static constexpr AttrDesc kRows[] = {
        desc::Text("name", "").Read(AttrDesc::kCopied),
        desc::Colour("color", 79, 79, 255).Write(AttrDesc::kWriteAlways).JSXSuppressed().JSXDefaultColour(79, 255, 79),
        desc::Integer("parentLayerIndex", -1),
        ZD_LAYER_FLAG("locked", false),
        ZD_LAYER_FLAG("outline", false),
        ZD_LAYER_FLAG("current", false),
        ZD_LAYER_FLAG("isSelected", false),
        ZD_LAYER_FLAG("useOutlineView", false),
        ZD_LAYER_FLAG("autoNamed", true),
        ZD_LAYER_FLAG("visible", true),
        ZD_LAYER_FLAG("open", true),
        ZD_LAYER_FLAG("transparent", false),
        desc::Unsigned("alphaPercent", 50),
        desc::Enum("layerType", kLayerTypeValueNames, 0),
        desc::Enum("animationType", kAnimationTypeValueNames, 0),
        desc::Real("heightMultiplier", 1),
        desc::Real("heightLiteral", -1),
        desc::Text("poseLocations"),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMLayer};
};

// The flags of a frame are true for any non-zero argument.
#define ZD_FRAME_FLAG(attrName, d) desc::Bool(attrName, d).Write(AttrDesc::kNonZeroIsTrue)

struct DOMFrameDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMFrame;
    static constexpr const char* const* kNames = kDOMFrameAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMFrame};
    static constexpr AttrDesc kRows[] = {
        desc::Unsigned("index", 0).Read(AttrDesc::kRequired).Write(AttrDesc::kWriteAlways),
        desc::Unsigned("duration", 1),
        desc::Text("name", ""),
        desc::Enum("labelType", kLabelTypeValueNames, 0),
        desc::Enum("tweenType", kTweenTypeValueNames, 0),
        desc::Enum("motionTweenRotate", kMotionTweenRotateValueNames, 1),
        desc::Real("motionTweenRotateTimes", 0),
        desc::Enum("shapeTweenBlend", kShapeTweenBlendValueNames, 0),
        ZD_FRAME_FLAG("motionTweenScale", true),
        ZD_FRAME_FLAG("useSingleEaseCurve", true),
        ZD_FRAME_FLAG("motionTweenOrientToPath", false),
        ZD_FRAME_FLAG("motionTweenColorAlongPath", false),
        ZD_FRAME_FLAG("motionTweenScaleAlongPath", false),
        ZD_FRAME_FLAG("motionTweenSync", false),
        ZD_FRAME_FLAG("motionTweenSnap", false),
        ZD_FRAME_FLAG("hasCustomEase", false),
        ZD_FRAME_FLAG("bookmark", false),
        ZD_FRAME_FLAG("isMotionObject", false),
        desc::Unsigned("visibleAnimationKeyframes", 0),
        desc::Text("tweenInstanceName", ""),
        desc::Unsigned("keyMode", 1536),
        desc::Real("acceleration", 0).Range(-100, 100),
        desc::Enum("soundEffect", kSoundEffectValueNames, 0),
        desc::Text("soundName", ""),
        desc::Enum("soundSync", kSoundSyncValueNames, 0),
        desc::Enum("soundLoopMode", kSoundLoopModeValueNames, 0),
        desc::Unsigned("soundLoop", 1),
        desc::Unsigned("inPoint44", 0),
        desc::Unsigned("outPoint44", 1073741823),
        desc::Integer("soundZoomLevel", -1),
        ZD_FRAME_FLAG("isIKPose", false),
        desc::Text("poseLocations", ""),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMFrame};
};

// The target is always written; the reader passes other names over silently, as it always
// did, now looking for the target anywhere in the list.
struct CustomEaseDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::CustomEase;
    static constexpr const char* const* kNames = kCustomEaseAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartCustomEase};
    static constexpr uint8_t kWalk = kWalkUnknownSilent;
    static constexpr AttrDesc kRows[] = {
        desc::Enum("target", kEaseTargetValueNames, 5).Write(AttrDesc::kWriteAlways),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartCustomEase};
};

// A point of a custom ease (and of other curves); the reader and the writer count them.
struct PointDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::Point;
    static constexpr const char* const* kNames = kPointAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartPoint};
    static constexpr bool kWhole = true;
    static constexpr uint8_t kWalk = kWalkUnknownSilent;
    static constexpr AttrDesc kRows[] = {
        // The JSX point writes both coordinates in one piece, with one decimal each.
        desc::Real("x", 0).Range(-115200, 115200).JSX(AttrDesc::kJSXByHook),
        desc::Real("y", 0).Range(-115200, 115200).NotInJSX(),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartPoint};
};

// At most eight points.
struct SoundEnvelopeDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::SoundEnvelope;
    static constexpr uint32_t kMaxChildren = 8;
    static constexpr const char* const* kNames = kNoAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartSoundEnvelope};
    static constexpr uint8_t kWalk = kWalkUnknownSilent;
    static constexpr AttrDesc kRows[] = {desc::Ignored("")};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartSoundEnvelope};
    static constexpr int32_t kJSXForeignCode = 9;
};

struct SoundEnvelopePointDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::SoundEnvelopePoint;
    static constexpr const char* const* kNames = kSoundEnvelopePointAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartSoundEnvelopePoint};
    static constexpr bool kWhole = true;
    static constexpr uint8_t kWalk = kWalkBareReports;
    static constexpr AttrDesc kRows[] = {CountRow("mark44"), CountRow("level0"), CountRow("level1")};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartSoundEnvelopePoint};
    static constexpr int32_t kJSXForeignCode = 9;
};

#undef ZD_TIMELINE_TEXT
#undef ZD_LAYER_FLAG
#undef ZD_FRAME_FLAG

static_assert(CheckElement<DOMTimelineDesc>(), "DOMTimeline agrees with its forms");
static_assert(CheckElement<DOMLayerDesc>(), "DOMLayer agrees with its forms");
static_assert(CheckElement<DOMFrameDesc>(), "DOMFrame agrees with its forms");
static_assert(CheckElement<CustomEaseDesc>(), "CustomEase agrees with its forms");
static_assert(CheckElement<PointDesc>(), "Point agrees with its forms");
static_assert(CheckElement<SoundEnvelopeDesc>(), "SoundEnvelope agrees with its forms");
static_assert(CheckElement<SoundEnvelopePointDesc>(), "SoundEnvelopePoint agrees with its forms");
static_assert(CheckJSXElement<DOMTimelineDesc>(), "DOMTimeline agrees with its JSX words");
static_assert(CheckJSXElement<DOMLayerDesc>(), "DOMLayer agrees with its JSX words");
static_assert(CheckJSXElement<DOMFrameDesc>(), "DOMFrame agrees with its JSX words");
static_assert(CheckJSXElement<PointDesc>(), "Point agrees with its JSX words");
static_assert(CheckJSXElement<CustomEaseDesc>(), "CustomEase agrees with its JSX words");
static_assert(CheckJSXElement<SoundEnvelopeDesc>(), "SoundEnvelope agrees with its JSX words");
static_assert(CheckJSXElement<SoundEnvelopePointDesc>(), "SoundEnvelopePoint agrees with its JSX words");

}  // namespace

}  // namespace zent
