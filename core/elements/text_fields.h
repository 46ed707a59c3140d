// Classic text: the static, input and dynamic text fields and the character and paragraph
// settings of their runs.
#pragma once

#include "core/elements/element_desc.h"
#include "core/elements/groups.h"
#include "core/elements/record_check.h"
#include "core/vocab/vocab.h"

namespace zent {

namespace {

// The attributes the three fields share, written as one group after the element attributes.
// Without autoExpand the width and height must be given and are always written; the
// outlines flag exists only for tables of the later forms.
constexpr auto kTextFieldHeadRows = SpliceRows(kElementRows, RowRun{
    desc::Enum("fontRenderingMode", kFontRenderingModeValueNames, 3).Group(WriteGroup::element),
    desc::Text("localizationStringID").WriteDefaultText("").Group(WriteGroup::element),
    desc::Real("top", 0).Group(WriteGroup::element),
    desc::Real("left", 0).Group(WriteGroup::element),
    desc::Real("width", 0).Range(0, 230400).DefaultWhen("autoExpand").Group(WriteGroup::element),
    desc::Real("height", 0).Range(0, 230400).DefaultWhen("autoExpand").Group(WriteGroup::element),
    desc::Bool("autoExpand", false).JSXAlways().Group(WriteGroup::element),
    desc::Real("antiAliasSharpness", 0).Group(WriteGroup::element),
    desc::Real("antiAliasThickness", 0).Group(WriteGroup::element),
    desc::Bool("includeOutlines", false).FromWords(201).Group(WriteGroup::element),
});

// The settings input and dynamic fields share after their first own attribute.
constexpr RowRun kTextFieldEditableRows{
    desc::Bool("scrollable", false).NonZeroIsOne(),
    desc::Bool("border", false).NonZeroIsOne(),
    desc::Text("variableName", "").Read(AttrDesc::kCopied).WriteDefaultText(""),
    desc::Bool("renderAsHTML", false).NonZeroIsOne(),
    desc::Enum("lineType", kLineTypeValueNames, 0),
};

// The later forms add includeOutlines and need a table of 201 words.
struct DOMInputTextDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMInputText;
    // All three field types point at this one array although their rows differ: maxCharacters has
    // a value row only here, and orientation only in the static field. The array alone does not
    // tell which attributes a type handles.
    static constexpr const char* const* kNames = kTextFieldAttributeNames;
    // The 201 here is the same number as in FromWords(201) on the includeOutlines row of the
    // shared head. The second form and the row it adds depend on the same table size, so the two
    // numbers have to change together, in all three field types.
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMInputText,
                                             ElementForm(kKVDWord_StartDOMInputTextV2).MinWords(201)};
    // Both words are listed in the same order as in kForms, the older one first. The entries are
    // bare 16-bit words, so the table-size condition of the second form is not repeated here.
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMInputText, kJSXWord_StartDOMInputTextV2};
    // The type's own row goes between the shared head and the shared editable rows, the same place
    // where the dynamic field puts isSelectable, so the shared runs keep one relative order in
    // both types. The member is declared auto because its length follows from the runs that are
    // joined; a row added to a shared run needs no count changed here.
    static constexpr auto kRows = SpliceRows(kTextFieldHeadRows, RowRun{desc::Unsigned("maxCharacters", 0)},
                                             kTextFieldEditableRows, kAccessRows);
};

// Matches the input field except for its id, its start words and the single row in the middle:
// isSelectable takes the place of maxCharacters.
struct DOMDynamicTextDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMDynamicText;
    static constexpr const char* const* kNames = kTextFieldAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMDynamicText,
                                             ElementForm(kKVDWord_StartDOMDynamicTextV2).MinWords(201)};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMDynamicText, kJSXWord_StartDOMDynamicTextV2};
    // NonZeroIsOne makes an argument of 2 count as true here, whereas the static field's row of
    // the same name leaves it out. The two rows are therefore not interchangeable, although name
    // and default agree.
    static constexpr auto kRows = SpliceRows(kTextFieldHeadRows, RowRun{desc::Bool("isSelectable", true).NonZeroIsOne()},
                                             kTextFieldEditableRows, kAccessRows);
};

// A static field's selectable flag is true for 1 only.
struct DOMStaticTextDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMStaticText;
    static constexpr const char* const* kNames = kTextFieldAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMStaticText,
                                             ElementForm(kKVDWord_StartDOMStaticTextV2).MinWords(201)};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMStaticText, kJSXWord_StartDOMStaticTextV2};
    // The editable run is not spliced in, so scrollable, border, variableName, renderAsHTML and
    // lineType get no row from it in a static field. The accessibility rows still come last, as in
    // the other two types.
    static constexpr auto kRows = SpliceRows(kTextFieldHeadRows,
                                             RowRun{
                                                 desc::Bool("isSelectable", true),
                                                 desc::Enum("orientation", kTextOrientationValueNames, 0),
                                             },
                                             kAccessRows);
};

// Serves face, webFontInfo, target and url, with the same copied read that variableName has in the
// editable fields.
#define ZD_RUN_TEXT(n) desc::Text(n, "").Read(AttrDesc::kCopied).WriteDefaultText("")
// The default is a parameter because the flags disagree on it: aliasText and autoKern start true,
// while bold, italic, rotation and useScreenSpacing start false.
#define ZD_RUN_FLAG(n, d) desc::Bool(n, d).NonZeroIsOne()

// Written whole; its flags travel as bytes, true when not zero.
struct DOMTextAttrsDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMTextAttrs;
    static constexpr const char* const* kNames = kDOMTextAttrsAttributeNames;
    // A single form without a word minimum, unlike the text fields, because no row here depends on
    // the size of the table.
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMTextAttrs};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMTextAttrs};
    static constexpr bool kWhole = true;
    // The margins and the size have a lower bound of 0 and no upper one, while indent,
    // letterSpacing, lineSpacing and lineHeight state no bound at all. bitmapSize needs a signed
    // row because its default is -1.
    static constexpr AttrDesc kRows[] = {
        desc::Enum("alignment", kAlignmentValueNames, 0),
        ZD_RUN_FLAG("aliasText", true),
        ZD_RUN_FLAG("autoKern", true),
        ZD_RUN_FLAG("bold", false),
        ZD_RUN_FLAG("italic", false),
        ZD_RUN_FLAG("rotation", false),
        ZD_RUN_FLAG("useScreenSpacing", false),
        desc::Real("alpha", 1).Range(0, 1),
        desc::Real("indent", 0),
        desc::Real("leftMargin", 0).Min(0),
        desc::Real("letterSpacing", 0),
        desc::Real("lineSpacing", 2),
        desc::Real("lineHeight", 0),
        desc::Real("rightMargin", 0).Min(0),
        desc::Real("size", 12).Min(0),
        desc::Integer("bitmapSize", -1),
        desc::Enum("characterPosition", kCharacterPositionValueNames, 0),
        ZD_RUN_TEXT("face"),
        ZD_RUN_TEXT("webFontInfo"),
        desc::Colour("fillColor", 0, 0, 0),
        ZD_RUN_TEXT("target"),
        ZD_RUN_TEXT("url"),
    };
};

#undef ZD_RUN_TEXT
#undef ZD_RUN_FLAG

// A row in kTextFieldHeadRows is checked three times, once through each field type, so a mistake
// there can fail several of these asserts at once.
static_assert(CheckElement<DOMInputTextDesc>(), "DOMInputText agrees with its forms");
static_assert(CheckElement<DOMDynamicTextDesc>(), "DOMDynamicText agrees with its forms");
static_assert(CheckElement<DOMStaticTextDesc>(), "DOMStaticText agrees with its forms");
static_assert(CheckElement<DOMTextAttrsDesc>(), "DOMTextAttrs agrees with its forms");
// In the JSX output a text field always carries autoExpand; the older starts stand for the
// current ones (with includeOutlines 0) and end the element.
static_assert(CheckJSXElement<DOMInputTextDesc>(), "DOMInputText agrees with its JSX words");
static_assert(CheckJSXElement<DOMDynamicTextDesc>(), "DOMDynamicText agrees with its JSX words");
static_assert(CheckJSXElement<DOMStaticTextDesc>(), "DOMStaticText agrees with its JSX words");
static_assert(CheckJSXElement<DOMTextAttrsDesc>(), "DOMTextAttrs agrees with its JSX words");

// Three field types times two records give six checks. DOMTextAttrs is not among them, since it
// splices in neither kElementRows nor kAccessRows. A default changed in one of those shared runs
// has to be looked at together with the record defaults named here.
static_assert(CheckRecord<DOMInputTextDesc, record_defaults::kCKVElementAttrs>(), "DOMInputText: the element record starts at its defaults");
static_assert(CheckRecord<DOMInputTextDesc, record_defaults::kCKVAccessAttribGroup>(), "DOMInputText: the accessibility record starts at its defaults");
static_assert(CheckRecord<DOMDynamicTextDesc, record_defaults::kCKVElementAttrs>(), "DOMDynamicText: the element record starts at its defaults");
static_assert(CheckRecord<DOMDynamicTextDesc, record_defaults::kCKVAccessAttribGroup>(), "DOMDynamicText: the accessibility record starts at its defaults");
static_assert(CheckRecord<DOMStaticTextDesc, record_defaults::kCKVElementAttrs>(), "DOMStaticText: the element record starts at its defaults");
static_assert(CheckRecord<DOMStaticTextDesc, record_defaults::kCKVAccessAttribGroup>(), "DOMStaticText: the accessibility record starts at its defaults");

}  // namespace

}  // namespace zent
