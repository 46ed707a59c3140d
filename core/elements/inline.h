// Small elements whose few attributes the reader takes in its start dispatch: shapes, solid
// and matte colours, fill and stroke style indexes, and the items of a document's data
// (video references, class definitions, asset maps, markup, private data, external
// references) and text runs. Their unknown names are reported with 15 and no texts.
#pragma once

#include "core/elements/element_desc.h"
#include "core/elements/timelines.h"
#include "core/vocab/vocab.h"

namespace zent {

// Internal linkage, as every descriptor (their rows point at the vocabulary's internal arrays).
namespace {

// Adds the element write group to a single row. It does by hand, row by row, what the shared
// element run does for a whole set of rows.
#define ZD_INLINE_ELEMENT(desc_) desc_.Group(WriteGroup::element)

// The first seven rows repeat the names and order of the shared element run, but privateDataID is
// a CountRow here instead of a plain unsigned row. That difference is why the run cannot simply be
// spliced in.
struct DOMShapeDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMShape;
    static constexpr const char* const* kNames = kDOMShapeAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMShape};
    // Must stay spelled like the Identifier row below; rename both together.
    static constexpr const char* kGuidArg = "referenceID";
    static constexpr uint8_t kWalk = kWalkBareReports;
    // The last two rows carry no group, so they are written outside the element group and have to
    // stay after it.
    static constexpr AttrDesc kRows[] = {
        ZD_INLINE_ELEMENT(desc::Text("name")),
        ZD_INLINE_ELEMENT(desc::Identifier("referenceID")),
        ZD_INLINE_ELEMENT(desc::Bool("locked", false)),
        ZD_INLINE_ELEMENT(desc::Bool("selected", false)),
        ZD_INLINE_ELEMENT(desc::Bool("isInBackground", false)),
        ZD_INLINE_ELEMENT(desc::Bool("cacheAsBitmap", false)),
        ZD_INLINE_ELEMENT(CountRow("privateDataID")),
        desc::Bool("isDrawingObject", false),
        desc::Bool("isFloating", false),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMShape};
};

// A colour's reference is a 16-bit number: 21 outside, the default kept.
#define ZD_COLOUR_REFERENCE                                                                       \
    desc::Unsigned("colorReferenceID", 0)                                                           \
        .Read(AttrDesc::kAtoiRead | AttrDesc::kNotStoredOutOfRange)                                 \
        .ReadRange(0, 65535)                                                                        \
        .Write(AttrDesc::kLow16)

// The element is complete in its start operation. Without attributes it gives opaque black: colour
// 0, 0, 0, alpha 1 and colour reference 0.
struct SolidColorDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::SolidColor;
    static constexpr const char* const* kNames = kSolidColorAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartSolidColor};
    static constexpr bool kWhole = true;
    static constexpr uint8_t kWalk = kWalkBareReports;
    // The reference is guarded differently in each direction. On reading, 65535 is stored but
    // 65536 is refused and leaves 0. On writing only the low 16 bits go out, so a value of 65537
    // would be written as 1.
    static constexpr AttrDesc kRows[] = {
        desc::Colour("color", 0, 0, 0),
        desc::Real("alpha", 1).Range(0, 1),
        ZD_COLOUR_REFERENCE,
    };
    // The JSX output writes it as a Paint of type SolidColor.
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartSolidColor};
    // Changes only the tag name used in JSX. kId stays SolidColor, so lookups by element id are
    // unaffected.
    static constexpr int32_t kJSXTagId = jsx_id::Paint;
};

// Much like the solid colour, but the default is white and there is no colour reference row.
struct MatteColorDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::MatteColor;
    static constexpr const char* const* kNames = kMatteColorAttributeNames;
    // ElementForm is spelled out because Gate is called on it; the other descriptors let the bare
    // word convert. The gate belongs to this form alone.
    static constexpr ElementForm kForms[] = {ElementForm(kKVDWord_StartMatteColor).Gate(2, 1)};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartMatteColor};  // no version gate there
    static constexpr bool kWhole = true;
    static constexpr uint8_t kWalk = kWalkBareReports;
    // Alpha accepts 0 to 1 with both ends included, and 1 when absent, so a matte colour without
    // attributes is opaque white.
    static constexpr AttrDesc kRows[] = {
        desc::Colour("color", 255, 255, 255),
        desc::Real("alpha", 1).Range(0, 1),
    };
};

// Also the base of the stroke style below, so a change to its names, rows, walk or foreign code
// changes both elements.
struct FillStyleDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::FillStyle;
    static constexpr const char* const* kNames = kStyleAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartFillStyle};
    static constexpr uint8_t kWalk = kWalkBareReports;
    // kWriteAlways puts the index out even when it equals the default, so the written tag does not
    // rely on a reader filling it in.
    static constexpr AttrDesc kRows[] = {CountRow("index").Write(AttrDesc::kWriteAlways)};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartFillStyle};
    static constexpr int32_t kJSXForeignCode = 9;
};

// A stroke style reads as a fill style does.
struct StrokeStyleDesc : FillStyleDesc {
    // The id and both form arrays must all be replaced here. If one were left out, the fill
    // style's would be inherited silently and a stroke would be handled under the fill's id or
    // word. Names, rows, walk and foreign code come from the base.
    static constexpr int32_t kId = kvd_id::StrokeStyle;
    static constexpr ElementForm kForms[] = {kKVDWord_StartStrokeStyle};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartStrokeStyle};
};

// One text and nothing else.
#define ZD_ONE_TEXT(Element, attrName)                                          \
    struct Element##Desc : ElementDescBase {                                    \
        static constexpr int32_t kId = kvd_id::Element;                         \
        static constexpr const char* const* kNames = k##Element##AttributeNames; \
        static constexpr ElementForm kForms[] = {kKVDWord_Start##Element};     \
        static constexpr uint8_t kWalk = kWalkBareReports;                      \
        static constexpr AttrDesc kRows[] = {desc::Text(attrName)};             \
        static constexpr int16_t kJSXForms[] = {kJSXWord_Start##Element};      \
        static constexpr int32_t kJSXForeignCode = 9;                           \
    };
// The element name is pasted into the struct name, id, name array and both words, so this line
// yields VideoDataHRefsDesc using kvd_id::VideoDataHRefs and kVideoDataHRefsAttributeNames. All of
// these must exist under that exact spelling. The expansion ends with its own semicolon, so none
// follows the call.
ZD_ONE_TEXT(VideoDataHRefs, "href")
ZD_ONE_TEXT(ClassDefinition, "value")
ZD_ONE_TEXT(AssetMapItem, "key")
#undef ZD_ONE_TEXT

struct MarkupElementDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::MarkupElement;
    static constexpr const char* const* kNames = kMarkupElementAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartMarkupElement};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartMarkupElement};
    static constexpr uint8_t kWalk = kWalkBareReports;
    // Names the Identifier row below, as in the shape descriptor, and must match its spelling.
    static constexpr const char* kGuidArg = "referenceID";
    // markupChildID defaults to -1, so a child id of 0 is distinct from an absent one. No row
    // joins a write group, unlike the shape's referenceID.
    static constexpr AttrDesc kRows[] = {
        desc::Identifier("referenceID"),
        desc::Integer("markupChildID", -1),
        desc::Enum("referenceType", kReferenceTypeValueNames, 0),
    };
};

struct PrivateDataItemDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::PrivateDataItem;
    static constexpr const char* const* kNames = kPrivateDataItemAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartPrivateDataItem};
    static constexpr uint8_t kWalk = kWalkBareReports;
    // The owner is a text with no default value, while ref is read by the same CountRow rules as
    // the style index. It lacks kWriteAlways, so it does not share the index's rule of being
    // written at its default.
    static constexpr AttrDesc kRows[] = {desc::Text("owner"), CountRow("ref")};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartPrivateDataItem};
};

// The reference is required (its hook reports a missing or empty one); other names pass
// silently.
struct ExternalDesc : ElementDescBase {
    // This and the text run are the two descriptors in this header that let unknown names pass;
    // the others use kWalkBareReports.
    static constexpr int32_t kId = kvd_id::External;
    static constexpr const char* const* kNames = kExternalAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartExternal};
    static constexpr uint8_t kWalk = kWalkUnknownSilent;
    // The row copies the text but does not set kEmptyIsMissing, so an empty href is not folded
    // into an absent one at this level. kWriteRequired marks the attribute as one the writer must
    // have.
    static constexpr AttrDesc kRows[] = {desc::Text("href").Read(AttrDesc::kCopied).Write(AttrDesc::kWriteRequired)};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartExternal};
};

// A text run has no attributes of its own, so it takes the shared empty name list and ignores
// whatever names it meets.
struct DOMTextRunDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMTextRun;
    static constexpr const char* const* kNames = kNoAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMTextRun};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMTextRun};
    static constexpr uint8_t kWalk = kWalkUnknownSilent;
    // An array in standard C++ needs at least one element, so an ignored row fills the place.
    // Removing it would leave kRows without a valid size.
    static constexpr AttrDesc kRows[] = {desc::Ignored("")};
};

#undef ZD_INLINE_ELEMENT
#undef ZD_COLOUR_REFERENCE

// The checks cover the structs made by the one-text macro too, under their pasted names.
// StrokeStyle has its own line although it inherits its rows, because its id and words differ from
// the fill style's.
static_assert(CheckElement<DOMShapeDesc>(), "DOMShape agrees with its forms");
static_assert(CheckElement<SolidColorDesc>(), "SolidColor agrees with its forms");
static_assert(CheckElement<MatteColorDesc>(), "MatteColor agrees with its forms");
static_assert(CheckElement<FillStyleDesc>(), "FillStyle agrees with its forms");
static_assert(CheckElement<StrokeStyleDesc>(), "StrokeStyle agrees with its forms");
static_assert(CheckElement<VideoDataHRefsDesc>(), "VideoDataHRefs agrees with its forms");
static_assert(CheckElement<ClassDefinitionDesc>(), "ClassDefinition agrees with its forms");
static_assert(CheckElement<AssetMapItemDesc>(), "AssetMapItem agrees with its forms");
static_assert(CheckElement<MarkupElementDesc>(), "MarkupElement agrees with its forms");
static_assert(CheckElement<PrivateDataItemDesc>(), "PrivateDataItem agrees with its forms");
static_assert(CheckElement<ExternalDesc>(), "External agrees with its forms");
static_assert(CheckElement<DOMTextRunDesc>(), "DOMTextRun agrees with its forms");
// Each descriptor above appears once in this list as well, in a different order. Add new elements
// to both lists, since passing one says nothing about the other.
static_assert(CheckJSXElement<DOMShapeDesc>(), "DOMShape agrees with its JSX words");
static_assert(CheckJSXElement<FillStyleDesc>(), "FillStyle agrees with its JSX words");
static_assert(CheckJSXElement<StrokeStyleDesc>(), "StrokeStyle agrees with its JSX words");
static_assert(CheckJSXElement<SolidColorDesc>(), "SolidColor agrees with its JSX words");
static_assert(CheckJSXElement<VideoDataHRefsDesc>(), "VideoDataHRefs agrees with its JSX words");
static_assert(CheckJSXElement<ClassDefinitionDesc>(), "ClassDefinition agrees with its JSX words");
static_assert(CheckJSXElement<AssetMapItemDesc>(), "AssetMapItem agrees with its JSX words");
static_assert(CheckJSXElement<PrivateDataItemDesc>(), "PrivateDataItem agrees with its JSX words");
static_assert(CheckJSXElement<ExternalDesc>(), "External agrees with its JSX words");
static_assert(CheckJSXElement<MatteColorDesc>(), "MatteColor agrees with its JSX words");
static_assert(CheckJSXElement<MarkupElementDesc>(), "MarkupElement agrees with its JSX words");
static_assert(CheckJSXElement<DOMTextRunDesc>(), "DOMTextRun agrees with its JSX words");

}  // namespace

}  // namespace zent
