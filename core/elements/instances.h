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
// It leads the rows of most instances, followed by the element attributes.
constexpr auto kInstanceLeadRows = SpliceRows(RowRun{ZD_LIBRARY_ITEM_NAME}, kElementRows);

struct DOMBitmapInstanceDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMBitmapInstance;
    static constexpr const char* const* kNames = kDOMBitmapInstanceAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMBitmapInstance};
    static constexpr const char* kGuidArg = "referenceID";
    static constexpr auto kRows = SpliceRows(kElementRows, RowRun{ZD_LIBRARY_ITEM_NAME});
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMBitmapInstance};
};

struct DOMCompiledClipInstanceDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMCompiledClipInstance;
    static constexpr const char* const* kNames = kDOMCompiledClipInstanceAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMCompiledClipInstance};
    static constexpr const char* kGuidArg = "referenceID";
    static constexpr auto kRows =
        SpliceRows(kInstanceLeadRows, kAccessRows,
                   RowRun{desc::Integer("uniqueID", 0), desc::BlendMode("blendMode"), desc::Bool("isVisible", true)});
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMCompiledClipInstance};
};

// Symbol and component instances share their name array and their reading; the writer puts
// symbolType and blendMode of a component before the accessibility attributes and writes its
// trackAsMenu and isExtensible true for any non-zero argument. The later forms (2.1) insert
// exportAsBitmap, bits32 and isVisible before the accessibility arguments; uniqueID reaches
// only the component forms.
constexpr RowRun kInstanceKindRows{desc::Enum("symbolType", kSymbolTypeValueNames, 2), desc::BlendMode("blendMode")};
constexpr auto InstancePlayRows(uint16_t flagWriting) {
    return SpliceRows(RowRun{desc::Unsigned("firstFrame", 0), desc::Bool("trackAsMenu", false).Write(flagWriting),
                             desc::Bool("isExtensible", false).Write(flagWriting),
                             desc::Text("animationSymbolMode").WriteDefaultText(""),
                             desc::Text("animationFrameOffset").WriteDefaultText("")},
                      k3DRows, RowRun{desc::Enum("loop", kLoopValueNames, 0)});
}
constexpr RowRun kInstanceAddedRows{desc::Bool("exportAsBitmap", false), desc::Bool("bits32", true),
                                    desc::Bool("isVisible", true)};

struct DOMSymbolInstanceDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMSymbolInstance;
    static constexpr const char* const* kNames = kDOMSymbolInstanceAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMSymbolInstance,
                                             ElementForm(kKVDWord_StartDOMSymbolInstanceV2).Gate(2, 1)};
    static constexpr const char* kGuidArg = "referenceID";
    static constexpr auto kRows = SpliceRows(kInstanceLeadRows, kAccessRows, kInstanceKindRows, InstancePlayRows(0),
                                             kInstanceAddedRows, RowRun{desc::Integer("uniqueID", 0)});
    // The JSX output's symbol instance ends with these two and has no uniqueID.
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMSymbolInstance};
    static constexpr AttrDesc kJSXRows[] = {desc::Bool("keepOnStage", false), desc::Unsigned("depth", 0)};
    static constexpr std::size_t kJSXRowCount = 2;
};

struct DOMComponentInstanceDesc : DOMSymbolInstanceDesc {
    static constexpr int32_t kId = kvd_id::DOMComponentInstance;
    static constexpr const char* const* kNames = kDOMComponentInstanceAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMComponentInstance,
                                             ElementForm(kKVDWord_StartDOMComponentInstanceV2).Gate(2, 1)};
    static constexpr auto kRows =
        SpliceRows(kInstanceLeadRows, kInstanceKindRows, kAccessRows, InstancePlayRows(AttrDesc::kNonZeroIsTrue),
                   RowRun{desc::Integer("uniqueID", 0)}, kInstanceAddedRows);
    static constexpr AttrDesc kJSXRows[] = {AttrDesc()};  // none of the symbol instance's
    static constexpr std::size_t kJSXRowCount = 0;
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMComponentInstance};
};

// The video instances write no referenceID check. The deprecated one reads the media
// attributes (and reports on them) but passes and writes none of them.
constexpr RowRun kVideoMediaRows{
    desc::Bool("hasMedia", true).Write(AttrDesc::kNonZeroIsTrue),
    desc::Integer("frameLeft", 0).Range(-115200, 115200),
    desc::Integer("frameTop", 0).Range(-115200, 115200),
    desc::Integer("frameRight", 0).Range(-115200, 115200),
    desc::Integer("frameBottom", 0).Range(-115200, 115200),
};
struct DOMVideoInstanceDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMVideoInstance;
    static constexpr const char* const* kNames = kDOMVideoInstanceAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMVideoInstance};
    static constexpr auto kRows = SpliceRows(kInstanceLeadRows, kVideoMediaRows);
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMVideoInstance};
};

struct DOMVideoDeprecatedInstanceDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMVideoDeprecatedInstance;
    static constexpr const char* const* kNames = kDOMVideoInstanceAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMVideoDeprecatedInstance};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMVideoDeprecatedInstance};
    static constexpr auto kRows = SpliceRows(kInstanceLeadRows, PassingNone(kVideoMediaRows));
};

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

#undef ZD_LIBRARY_ITEM_NAME

static_assert(CheckElement<DOMBitmapInstanceDesc>(), "DOMBitmapInstance agrees with its forms");
static_assert(CheckElement<DOMCompiledClipInstanceDesc>(), "DOMCompiledClipInstance agrees with its forms");
static_assert(CheckElement<DOMSymbolInstanceDesc>(), "DOMSymbolInstance agrees with its forms");
static_assert(CheckElement<DOMComponentInstanceDesc>(), "DOMComponentInstance agrees with its forms");
static_assert(CheckElement<DOMVideoInstanceDesc>(), "DOMVideoInstance agrees with its forms");
static_assert(CheckElement<DOMVideoDeprecatedInstanceDesc>(), "DOMVideoDeprecatedInstance agrees with its forms");
static_assert(CheckElement<DOMSoundInstanceDesc>(), "DOMSoundInstance agrees with its forms");
static_assert(CheckElement<DOMFontInstanceDesc>(), "DOMFontInstance agrees with its forms");
static_assert(CheckJSXElement<DOMBitmapInstanceDesc>(), "DOMBitmapInstance agrees with its JSX words");
static_assert(CheckJSXElement<DOMCompiledClipInstanceDesc>(), "DOMCompiledClipInstance agrees with its JSX words");
static_assert(CheckJSXElement<DOMSymbolInstanceDesc>(), "DOMSymbolInstance agrees with its JSX words");
static_assert(CheckJSXElement<DOMComponentInstanceDesc>(), "DOMComponentInstance agrees with its JSX words");
static_assert(CheckJSXElement<DOMVideoInstanceDesc>(), "DOMVideoInstance agrees with its JSX words");
static_assert(CheckJSXElement<DOMVideoDeprecatedInstanceDesc>(), "DOMVideoDeprecatedInstance agrees with its JSX words");
static_assert(CheckJSXElement<DOMSoundInstanceDesc>(), "DOMSoundInstance agrees with its JSX words");
static_assert(CheckJSXElement<DOMFontInstanceDesc>(), "DOMFontInstance agrees with its JSX words");

static_assert(CheckRecord<DOMBitmapInstanceDesc, record_defaults::kCKVElementAttrs>(), "DOMBitmapInstance: the element record starts at its defaults");
static_assert(CheckRecord<DOMBitmapInstanceDesc, record_defaults::kCKVAccessAttribGroup>(), "DOMBitmapInstance: the accessibility record starts at its defaults");
static_assert(CheckRecord<DOMCompiledClipInstanceDesc, record_defaults::kCKVElementAttrs>(), "DOMCompiledClipInstance: the element record starts at its defaults");
static_assert(CheckRecord<DOMCompiledClipInstanceDesc, record_defaults::kCKVAccessAttribGroup>(), "DOMCompiledClipInstance: the accessibility record starts at its defaults");
static_assert(CheckRecord<DOMSymbolInstanceDesc, record_defaults::kCKVElementAttrs>(), "DOMSymbolInstance: the element record starts at its defaults");
static_assert(CheckRecord<DOMSymbolInstanceDesc, record_defaults::kCKVAccessAttribGroup>(), "DOMSymbolInstance: the accessibility record starts at its defaults");
static_assert(CheckRecord<DOMComponentInstanceDesc, record_defaults::kCKVElementAttrs>(), "DOMComponentInstance: the element record starts at its defaults");
static_assert(CheckRecord<DOMComponentInstanceDesc, record_defaults::kCKVAccessAttribGroup>(), "DOMComponentInstance: the accessibility record starts at its defaults");
static_assert(CheckRecord<DOMVideoInstanceDesc, record_defaults::kCKVElementAttrs>(), "DOMVideoInstance: the element record starts at its defaults");
static_assert(CheckRecord<DOMVideoInstanceDesc, record_defaults::kCKVAccessAttribGroup>(), "DOMVideoInstance: the accessibility record starts at its defaults");
static_assert(CheckRecord<DOMVideoDeprecatedInstanceDesc, record_defaults::kCKVElementAttrs>(), "DOMVideoDeprecatedInstance: the element record starts at its defaults");
static_assert(CheckRecord<DOMVideoDeprecatedInstanceDesc, record_defaults::kCKVAccessAttribGroup>(), "DOMVideoDeprecatedInstance: the accessibility record starts at its defaults");

}  // namespace

}  // namespace zent
