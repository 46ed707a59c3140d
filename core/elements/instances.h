// Instance elements: symbol, component and compiled-clip instances, bitmap, video (current
// and deprecated), sound and font instances.
#pragma once

#include "core/elements/element_desc.h"
#include "core/elements/groups.h"
#include "core/elements/record_check.h"
#include "core/vocab/vocab.h"

namespace zent {

// Descriptors have internal linkage: their rows point at the name and value arrays of
// core/vocab/, which are internal to each translation unit, so one definition of a row table
// shared by several units could not point at the same arrays.
namespace {

// The library item an instance refers to: required; the reader reports an empty name as 18
// and still passes it.
#define ZD_LIBRARY_ITEM_NAME \
    desc::Text("libraryItemName").Required().Read(AttrDesc::kEmptyIs18 | AttrDesc::kCopied)

struct DOMBitmapInstanceDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMBitmapInstance;
    static constexpr const char* const* kNames = kDOMBitmapInstanceAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMBitmapInstance};
    static constexpr const char* kGuidArg = "referenceID";
    static constexpr AttrDesc kRows[] = {ZD_ELEMENT, ZD_LIBRARY_ITEM_NAME};
};

struct DOMCompiledClipInstanceDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMCompiledClipInstance;
    static constexpr const char* const* kNames = kDOMCompiledClipInstanceAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMCompiledClipInstance};
    static constexpr const char* kGuidArg = "referenceID";
    static constexpr AttrDesc kRows[] = {
        ZD_LIBRARY_ITEM_NAME, ZD_ELEMENT, ZD_ACCESS, desc::Integer("uniqueID", 0),
        desc::BlendMode("blendMode"), desc::Bool("isVisible", true),
    };
};

// Symbol and component instances share their name array and their reading; the writer puts
// symbolType and blendMode of a component before the accessibility attributes and writes its
// trackAsMenu and isExtensible true for any non-zero argument. The later forms (2.1) insert
// exportAsBitmap, bits32 and isVisible before the accessibility arguments; uniqueID reaches
// only the component forms.
#define ZD_INSTANCE_LEAD ZD_LIBRARY_ITEM_NAME, ZD_ELEMENT
#define ZD_INSTANCE_KIND desc::Enum("symbolType", kSymbolTypeValueNames, 2), desc::BlendMode("blendMode")
#define ZD_INSTANCE_PLAY(flagWriting)                                                          \
    desc::Unsigned("firstFrame", 0), desc::Bool("trackAsMenu", false).Write(flagWriting),       \
        desc::Bool("isExtensible", false).Write(flagWriting),                                    \
        desc::Text("animationSymbolMode").WriteDefaultText(""),                                  \
        desc::Text("animationFrameOffset").WriteDefaultText(""), ZD_3D,                       \
        desc::Enum("loop", kLoopValueNames, 0)
#define ZD_INSTANCE_ADDED \
    desc::Bool("exportAsBitmap", false), desc::Bool("bits32", true), desc::Bool("isVisible", true)

struct DOMSymbolInstanceDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMSymbolInstance;
    static constexpr const char* const* kNames = kDOMSymbolInstanceAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMSymbolInstance,
                                             ElementForm(kKVDWord_StartDOMSymbolInstanceV2).Gate(2, 1)};
    static constexpr const char* kGuidArg = "referenceID";
    static constexpr AttrDesc kRows[] = {
        ZD_INSTANCE_LEAD, ZD_ACCESS, ZD_INSTANCE_KIND, ZD_INSTANCE_PLAY(0), ZD_INSTANCE_ADDED,
        desc::Integer("uniqueID", 0),
    };
};

struct DOMComponentInstanceDesc : DOMSymbolInstanceDesc {
    static constexpr int32_t kId = kvd_id::DOMComponentInstance;
    static constexpr const char* const* kNames = kDOMComponentInstanceAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMComponentInstance,
                                             ElementForm(kKVDWord_StartDOMComponentInstanceV2).Gate(2, 1)};
    static constexpr AttrDesc kRows[] = {
        ZD_INSTANCE_LEAD, ZD_INSTANCE_KIND, ZD_ACCESS, ZD_INSTANCE_PLAY(AttrDesc::kNonZeroIsTrue),
        desc::Integer("uniqueID", 0), ZD_INSTANCE_ADDED,
    };
};

// The video instances write no referenceID check. The deprecated one reads the media
// attributes (and reports on them) but passes and writes none of them.
#define ZD_VIDEO_MEDIA(PASSING)                                                           \
    desc::Bool("hasMedia", true).Write(AttrDesc::kNonZeroIsTrue) PASSING,                  \
        desc::Integer("frameLeft", 0).Range(-115200, 115200) PASSING,                      \
        desc::Integer("frameTop", 0).Range(-115200, 115200) PASSING,                       \
        desc::Integer("frameRight", 0).Range(-115200, 115200) PASSING,                     \
        desc::Integer("frameBottom", 0).Range(-115200, 115200) PASSING
struct DOMVideoInstanceDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMVideoInstance;
    static constexpr const char* const* kNames = kDOMVideoInstanceAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMVideoInstance};
    static constexpr AttrDesc kRows[] = {ZD_LIBRARY_ITEM_NAME, ZD_ELEMENT, ZD_VIDEO_MEDIA()};
};

struct DOMVideoDeprecatedInstanceDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMVideoDeprecatedInstance;
    static constexpr const char* const* kNames = kDOMVideoInstanceAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMVideoDeprecatedInstance};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMVideoDeprecatedInstance};
    static constexpr AttrDesc kRows[] = {ZD_LIBRARY_ITEM_NAME, ZD_ELEMENT, ZD_VIDEO_MEDIA(.Arg(""))};
};
#undef ZD_VIDEO_MEDIA

// Whole elements of 2.1 documents; the reader reports their unknown names without texts.
struct DOMSoundInstanceDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMSoundInstance;
    static constexpr const char* const* kNames = kDOMSoundInstanceAttributeNames;
    static constexpr ElementForm kForms[] = {ElementForm(kKVDWord_StartDOMSoundInstance).Gate(2, 1)};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMSoundInstance};  // no version gate there
    static constexpr bool kWhole = true;
    static constexpr uint8_t kWalk = kWalkBareReports;
    static constexpr AttrDesc kRows[] = {desc::Text("libraryItemName")};
};

struct DOMFontInstanceDesc : DOMSoundInstanceDesc {
    static constexpr int32_t kId = kvd_id::DOMFontInstance;
    static constexpr const char* const* kNames = kDOMFontInstanceAttributeNames;
    static constexpr ElementForm kForms[] = {ElementForm(kKVDWord_StartDOMFontInstance).Gate(2, 1)};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMFontInstance};
};

#undef ZD_INSTANCE_LEAD
#undef ZD_INSTANCE_KIND
#undef ZD_INSTANCE_PLAY
#undef ZD_INSTANCE_ADDED

static_assert(ElementFits<DOMBitmapInstanceDesc>() && ElementFits<DOMCompiledClipInstanceDesc>() &&
                  ElementFits<DOMSymbolInstanceDesc>() && ElementFits<DOMComponentInstanceDesc>() &&
                  ElementFits<DOMVideoInstanceDesc>() && ElementFits<DOMVideoDeprecatedInstanceDesc>() &&
                  ElementFits<DOMSoundInstanceDesc>() && ElementFits<DOMFontInstanceDesc>(),
              "instance rows agree with every form of their operations");
static_assert(JSXElementFits<DOMVideoDeprecatedInstanceDesc>() && JSXElementFits<DOMSoundInstanceDesc>() &&
                  JSXElementFits<DOMFontInstanceDesc>(),
              "the JSX deprecated video, sound and font instance rows agree with their JSX words");

namespace instance_records {
constexpr RecordDefault kElement[] = ZD_RECORD_DEFAULTS(ZR_FIELDS_CKVElementAttrs);
constexpr RecordDefault kAccess[] = ZD_RECORD_DEFAULTS(ZR_FIELDS_CKVAccessAttribGroup);
template <class... E>
constexpr bool AllAgree() {
    return ((RecordAgrees<E>(kElement) && RecordAgrees<E>(kAccess)) && ...);
}
}  // namespace instance_records
static_assert(instance_records::AllAgree<DOMBitmapInstanceDesc, DOMCompiledClipInstanceDesc, DOMSymbolInstanceDesc,
                                         DOMComponentInstanceDesc, DOMVideoInstanceDesc,
                                         DOMVideoDeprecatedInstanceDesc>(),
              "the element and accessibility records start at the instances' defaults");

}  // namespace

}  // namespace zent
