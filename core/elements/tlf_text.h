// TLF text objects of documents: the DOMTLFText element, the tlfTextObject that carries the
// text object's settings and holds the TLF markup, markup element references and the fonts
// the text uses.
#pragma once

#include "core/elements/element_desc.h"
#include "core/elements/groups.h"
#include "core/vocab/vocab.h"

namespace zent {

// Internal linkage, as every descriptor (their rows point at the vocabulary's internal arrays).
namespace {

// The 3-D attributes of a TLF text have no range.
#define ZD_TLF_3D                                                                               \
    desc::Matrix3D("matrix3D"), desc::Real("rotationX", 0), desc::Real("rotationY", 0),         \
        desc::Real("rotationZ", 0), desc::Real("centerPoint3DX", 0), desc::Real("centerPoint3DY", 0), \
        desc::Real("centerPoint3DZ", 0)

struct DOMTLFTextDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMTLFText;
    static constexpr const char* const* kNames = kDOMTLFTextAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMTLFText,
                                             ElementForm(kKVDWord_StartDOMTLFTextV2).Gate(2, 1)};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMTLFText};  // the later list, no gate
    static constexpr const char* kGuidArg = "referenceID";
    static constexpr auto kRows = SpliceRows(kElementRows, RowRun{
        desc::BlendMode("blendMode"),
        desc::Integer("top", 0),
        desc::Integer("left", 0),
        desc::Integer("right", 0),
        desc::Integer("bottom", 0),
        ZD_TLF_3D,
        desc::Text("localizationStringID"),
        desc::Text("variableName"),
        desc::Bool("exportAsBitmap", false),
        desc::Bool("bits32", true),
    });
};

// firstBaselineOffset is a code ("auto" 0, "ascent" 1, "lineHeight" 2, a number 3) and a
// number: its text is read and written by the element's named hooks, at its row's place.
// Numbers keep no source text. The reader reports no name of this element.
struct TLFTextObjectDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::tlfTextObject;
    static constexpr const char* const* kNames = kTLFTextObjectAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StarttlfTextObject};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StarttlfTextObject};
    static constexpr AttrDesc kRows[] = {
        desc::Number("columnGap", 20).Range(0, 1000),
        desc::Number("paddingLeft", 2).Range(0, 1000).Read(AttrDesc::kNotStoredOutOfRange),
        desc::Number("paddingTop", 2).Range(0, 1000).Read(AttrDesc::kNotStoredOutOfRange),
        desc::Number("paddingRight", 2).Range(0, 1000).Read(AttrDesc::kNotStoredOutOfRange),
        desc::Number("paddingBottom", 2).Range(0, 1000).Read(AttrDesc::kNotStoredOutOfRange),
        desc::Number("borderAlpha", 1).Range(0, 1),
        desc::Number("borderWidth", 1).Range(1, 100),
        desc::Number("backgroundAlpha", 1).Range(0, 1),
        desc::Colour("backgroundColor", 255, 255, 255),
        desc::Colour("borderColor", 0, 0, 0),
        desc::Integer("columnCount", 1).Range(1, 50),
        desc::Integer("maxChars", 0).Range(0, 65535),
        desc::Enum("verticalAlign", kVerticalAlignValueNames, 0),
        desc::Ignored("firstBaselineOffset").Write(AttrDesc::kWrittenByHook),
        desc::Enum("type", kTLFTextTypeValueNames, 0),
        desc::Enum("editPolicy", kEditPolicyValueNames, 1),
        desc::Enum("antiAliasType", kAntiAliasTypeValueNames, 0),
        desc::Bool("background", false),
        desc::Bool("border", false),
        desc::Bool("paddingLock", false),
        desc::Bool("multiline", true),
        desc::Bool("embedFonts", false),
        desc::Bool("displayAsPassword", false),
        desc::Text("text"),
        desc::Ignored("selectFirstBaselineOffset"),
    };
    static constexpr FixedArg kFixed[] = {{"firstBaselineOffset", nullptr, true},
                                          {"firstBaselineOffsetValue", nullptr, true}};
    static constexpr std::size_t kFixedCount = 2;
    static constexpr uint8_t kWalk = kWalkUnknownSilent;
};

struct TLFFontDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::TLFFont;
    static constexpr const char* const* kNames = kTLFFontAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartTLFFont};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartTLFFont};
    static constexpr bool kWhole = true;
    static constexpr AttrDesc kRows[] = {
        desc::Text("platformName"),
        desc::Text("psName"),
        desc::Bool("bold", false),
        desc::Bool("italic", false),
    };
};

#undef ZD_TLF_3D

static_assert(CheckElement<DOMTLFTextDesc>(), "DOMTLFText agrees with its forms");
static_assert(CheckElement<TLFTextObjectDesc>(), "TLFTextObject agrees with its forms");
static_assert(CheckElement<TLFFontDesc>(), "TLFFont agrees with its forms");
static_assert(CheckJSXElement<DOMTLFTextDesc>(), "DOMTLFText agrees with its JSX words");
static_assert(CheckJSXElement<TLFTextObjectDesc>(), "TLFTextObject agrees with its JSX words");
static_assert(CheckJSXElement<TLFFontDesc>(), "TLFFont agrees with its JSX words");

}  // namespace

}  // namespace zent
