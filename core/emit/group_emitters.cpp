// Attribute-group emitters and private attributes.
//
// Each group is one table of rows in writing order: the attribute name, how the value is
// held in the record (a code, a real, a keyword-or-number pair, ...), its value table and
// its range. One walker writes any table against a reference record.
#include "core/emit/group_emitters.h"

#include <cmath>
#include <iterator>
#include <string>

#include "core/emit/emitters.h"
#include "core/emit/escape.h"
#include "core/namespaces.h"
#include "core/values/values.h"
#include "core/vocab/vocab.h"
#include "core/vocab/vocab.h"

namespace zent {

namespace {

using KeywordLookup = const char* (*)(int32_t);

// Selects the branch of EmitRow, and so which member pointers of a Row get dereferenced. A new
// kind needs its own case there and a builder that sets those pointers, since going through a null
// member pointer is undefined behaviour.
enum class RowKind : uint8_t {
    code,         // keyword of a code, against the reference's keyword
    real,         // real against the reference's value
    kindReal,     // keyword-or-number, the number a real
    kindInt,      // keyword-or-number, the number an integer
    kindPercent,  // keyword-or-number, the number a number-or-percent
    kindColour,   // keyword-or-colour
    percent,      // number-or-percent against the reference's
    lineHeight,   // number-or-percent whose bounds depend on its percent flag
    text,         // escaped against the reference's text
    textAlways,   // escaped, no reference
    flag,         // boolean against the reference's
    colour,       // "#RRGGBB" against the reference's colour text
    blendMode,    // FXG blend mode against the reference's code
};

// One attribute of record type R. The value fields are pointers to members, so the same row reads
// both the record and its reference. The builders below brace-initialise the leading fields by
// position (kind, name, keyword), so their order matters; everything else starts null or off, and
// each builder fills what its kind reads.
template <class R>
struct Row {
    RowKind kind;
    const char* name;
    KeywordLookup keyword = nullptr;
    uint32_t R::*code = nullptr;  // the code, or the kind of a pair
    CZTReal R::*real = nullptr;
    int32_t R::*integer = nullptr;
    CTLFDoublePercentUnion R::*percent = nullptr;
    const char* R::*text = nullptr;
    bool R::*flag = nullptr;
    CZTColor R::*colour = nullptr;
    // While this is false EmitRow passes null bounds, so the zeros in maximum and minimum are not
    // taken for a range of 0 to 0. kindInt is the exception: it reads both bounds without looking
    // here.
    bool ranged = false;
    double maximum = 0.0;
    double minimum = 0.0;
    bool main = true;  // FXG group: not written for a grid-only group
};

// The lookup is called for the record's code and for the reference's, with no null check, so a
// code row must come with one.
template <class R>
constexpr Row<R> CodeRow(const char* name, uint32_t R::*code, KeywordLookup keyword) {
    Row<R> r{RowKind::code, name};
    r.code = code;
    r.keyword = keyword;
    return r;
}
// Takes a finished row by value and returns a bounded copy. The larger bound comes first, here and
// in the builders that pass bounds on: a range of -1000 to 1000 is given as 1000, -1000.
template <class R>
constexpr Row<R> Ranged(Row<R> r, double maximum, double minimum) {
    r.ranged = true;
    r.maximum = maximum;
    r.minimum = minimum;
    return r;
}
// An unbounded real: ranged stays false, so the value goes out without limits. The overload below
// adds them.
template <class R>
constexpr Row<R> RealRow(const char* name, CZTReal R::*real) {
    Row<R> r{RowKind::real, name};
    r.real = real;
    return r;
}
template <class R>
constexpr Row<R> RealRow(const char* name, CZTReal R::*real, double maximum, double minimum) {
    return Ranged(RealRow(name, real), maximum, minimum);
}
// A pair is two members of the record: the kind says whether a keyword applies (not 0) or the
// number does (0). The bounds concern the number alone; a keyword is written without them.
template <class R>
constexpr Row<R> KindRealRow(const char* name, uint32_t R::*kind, CZTReal R::*real, KeywordLookup keyword,
                             double maximum, double minimum) {
    Row<R> r{RowKind::kindReal, name, keyword};
    r.code = kind;
    r.real = real;
    return Ranged(r, maximum, minimum);
}
// The kind parameter lets the same builder serve textAlways, where the reference's text is
// ignored.
template <class R>
constexpr Row<R> TextRow(const char* name, const char* R::*text, RowKind kind = RowKind::text) {
    Row<R> r{kind, name};
    r.text = text;
    return r;
}
template <class R>
constexpr Row<R> FlagRow(const char* name, bool R::*flag) {
    Row<R> r{RowKind::flag, name};
    r.flag = flag;
    return r;
}
// The range of -1000 to 1000 applies to plain numbers and percentages alike. A row of kind
// lineHeight carries it too, but EmitRow works out other bounds for that kind.
template <class R>
constexpr Row<R> PercentRow(const char* name, CTLFDoublePercentUnion R::*percent, RowKind kind = RowKind::percent) {
    Row<R> r{kind, name};
    r.percent = percent;
    return Ranged(r, 1000.0, -1000.0);
}
// A row written also for a grid-only group.
template <class R>
constexpr Row<R> GridRow(Row<R> r) {
    r.main = false;
    return r;
}

// Writes a pair's keyword (kind not 0). The reference's keyword is the default only when
// the reference holds a keyword too.
void EmitKindKeyword(ZentrovaWriterUserData& state, const char* name, KeywordLookup keyword, uint32_t kind,
                     uint32_t referenceKind) {
    // Only called with a kind other than 0. When the reference holds a number instead, its keyword
    // is passed as null, so there is no default for the keyword to be measured against.
    const char* value = keyword(static_cast<int32_t>(kind));
    const char* reference = referenceKind != 0 ? keyword(static_cast<int32_t>(referenceKind)) : nullptr;
    EmitTextAttribute(state, name, value, kind, reference, false);
}

// Writes one attribute by handing the record's value, the reference's value and the bounds to the
// emitter for its kind. A null reference passed on means there is nothing to compare with; null
// bounds mean no limits.
template <class R>
void EmitRow(ZentrovaWriterUserData& state, const Row<R>& row, const R& record, const R& reference) {
    const double* maximum = row.ranged ? &row.maximum : nullptr;
    const double* minimum = row.ranged ? &row.minimum : nullptr;
    switch (row.kind) {
        case RowKind::code: {
            // The code travels along with its keyword, and the reference is given as a keyword, so
            // both codes go through the same lookup.
            const uint32_t code = record.*row.code;
            EmitTextAttribute(state, row.name, row.keyword(static_cast<int32_t>(code)), code,
                              row.keyword(static_cast<int32_t>(reference.*row.code)), false);
            break;
        }
        case RowKind::real:
            EmitRealAttribute(state, row.name, record.*row.real, &(reference.*row.real).value, maximum, minimum);
            break;
        case RowKind::kindReal:
        case RowKind::kindInt:
        case RowKind::kindPercent:
        case RowKind::kindColour: {
            // The four pair kinds share this start: a keyword is dealt with first and leaves the
            // switch, so the code below runs only when the record holds a number or colour.
            const uint32_t kind = record.*row.code;
            const uint32_t referenceKind = reference.*row.code;
            if (kind != 0) {
                EmitKindKeyword(state, row.name, row.keyword, kind, referenceKind);
                break;
            }
            // When the reference holds a keyword, its number is not in force and may be any
            // leftover. For a padding of 5 against a reference with a keyword and a stale 5,
            // comparing the numbers would make two different settings look equal, so no reference
            // is passed.
            const bool compare = referenceKind == 0;
            if (row.kind == RowKind::kindReal) {
                EmitRealAttribute(state, row.name, record.*row.real, compare ? &(reference.*row.real).value : nullptr,
                                  maximum, minimum);
            } else if (row.kind == RowKind::kindInt) {
                // The integer emitter takes int32_t bounds by pointer, so the row's doubles are
                // converted into locals. They are read whether or not the row is ranged: a kindInt
                // row built without Ranged would be held to 0 through 0.
                const int32_t max = static_cast<int32_t>(row.maximum), min = static_cast<int32_t>(row.minimum);
                EmitIntAttribute(state, row.name, &(record.*row.integer), compare ? &(reference.*row.integer) : nullptr,
                                 &max, &min);
            } else if (row.kind == RowKind::kindPercent) {
                EmitPercentAttribute(state, row.name, record.*row.percent, compare ? &(reference.*row.percent) : nullptr,
                                     maximum, minimum);
            } else {
                const CZTColor& c = record.*row.colour;
                // Eight bytes hold "#RRGGBB" and its terminating zero. The text is built even when
                // the reference holds a keyword, but is then not passed on.
                char referenceText[8];
                const CZTColor& rc = reference.*row.colour;
                FormatColorHash(referenceText, rc.red, rc.green, rc.blue);
                EmitColorAttribute(state, row.name, c.red, c.green, c.blue, compare ? referenceText : nullptr, false);
            }
            break;
        }
        case RowKind::percent:
            EmitPercentAttribute(state, row.name, record.*row.percent, &(reference.*row.percent), maximum, minimum);
            break;
        case RowKind::lineHeight: {
            // The record's own flag picks the bounds, not the reference's: 150 percent is checked
            // against -1000 to 1000, while a plain 150 is checked against -720 to 720. The range
            // stored in the row is not used.
            const CTLFDoublePercentUnion& value = record.*row.percent;
            const double bound = value.isPercent ? 1000.0 : 720.0, lowest = -bound;
            EmitPercentAttribute(state, row.name, value, &(reference.*row.percent), &bound, &lowest);
            break;
        }
        case RowKind::text:
            EmitEscapedAttribute(state, row.name, record.*row.text, reference.*row.text, false);
            break;
        case RowKind::textAlways:
            // The null reference is what makes this kind differ from text: a value equal to the
            // parent's is still handed over without a default.
            EmitEscapedAttribute(state, row.name, record.*row.text, nullptr, false);
            break;
        case RowKind::flag: {
            // The emitter takes the reference flag by address as a uint8_t, so the bool is turned
            // into a local 0 or 1 first.
            const uint8_t referenceFlag = (reference.*row.flag) ? 1 : 0;
            EmitBoolAttribute(state, row.name, (record.*row.flag) ? 1 : 0, &referenceFlag);
            break;
        }
        case RowKind::colour: {
            const CZTColor& c = record.*row.colour;
            const CZTColor& rc = reference.*row.colour;
            char referenceText[8];
            FormatColorHash(referenceText, rc.red, rc.green, rc.blue);
            EmitColorAttribute(state, row.name, c.red, c.green, c.blue, referenceText, false);
            break;
        }
        case RowKind::blendMode:
            // This emitter takes no attribute name, so the name stored in the row does not reach
            // it, and changing it in the table would not change the output.
            EmitBlendModeAttribute(state, record.*row.code, reference.*row.code);
            break;
    }
}

// Walks the table from first to last, so the order of the rows is the order of the attributes in
// the tag. With mainRows false, just the rows marked by GridRow are written; with it true, the
// grid rows are written as well.
template <class R, std::size_t N>
void EmitRows(ZentrovaWriterUserData& state, const Row<R> (&rows)[N], const R& record, const R& reference,
              bool mainRows = true) {
    for (const Row<R>& row : rows)
        if (mainRows || !row.main) EmitRow(state, row, record, reference);
}

// ---- TLF tables -------------------------------------------------------------------------

using Flow = CTLFTextFlowAttrs;
// Names come from the shared vocabulary by enumerator, so a row cannot drift from the spelling
// held there. Each of these macros is undefined right after its table.
#define FLOW_NAME(n) kTLFFlowAttributeNames[attr::TLFFlow::n]

// Tied to the column count despite its general name: both member pointers are fixed here and the
// caller chooses just the attribute name. The bounds allow 0 to 50 columns.
constexpr Row<Flow> KindIntRow(const char* name) {
    Row<Flow> r{RowKind::kindInt, name, GetTLFColumnCountName};
    r.code = &Flow::columnCountKeyword;
    r.integer = &Flow::columnCount;
    return Ranged(r, 50.0, 0.0);
}

// Except for the three code rows, each row is a keyword-or-number pair, and its keyword member and
// number member must belong to the same attribute. A mismatch would compile, since all keyword
// members share one type and so do the real ones.
const Row<Flow> kFlowRows[] = {
    CodeRow<Flow>(FLOW_NAME(blockProgression), &Flow::blockProgression, GetTLFBlockProgressionName),
    KindRealRow<Flow>(FLOW_NAME(paddingLeft), &Flow::paddingLeftKeyword, &Flow::paddingLeft, GetTLFNumberOrInheritName,
                      1000, 0),
    KindRealRow<Flow>(FLOW_NAME(paddingRight), &Flow::paddingRightKeyword, &Flow::paddingRight,
                      GetTLFNumberOrInheritName, 1000, 0),
    KindRealRow<Flow>(FLOW_NAME(paddingTop), &Flow::paddingTopKeyword, &Flow::paddingTop, GetTLFNumberOrInheritName, 1000,
                      0),
    KindRealRow<Flow>(FLOW_NAME(paddingBottom), &Flow::paddingBottomKeyword, &Flow::paddingBottom,
                      GetTLFNumberOrInheritName, 1000, 0),
    CodeRow<Flow>(FLOW_NAME(lineBreak), &Flow::lineBreak, GetTLFLineBreakName),
    KindRealRow<Flow>(FLOW_NAME(columnGap), &Flow::columnGapKeyword, &Flow::columnGap, GetTLFNumberOrInheritName, 1000,
                      0),
    KindIntRow(FLOW_NAME(columnCount)),
    KindRealRow<Flow>(FLOW_NAME(columnWidth), &Flow::columnWidthKeyword, &Flow::columnWidth,
                      GetTLFNumberAutoInheritName, 8000, 0),
    KindRealRow<Flow>(FLOW_NAME(firstBaselineOffset), &Flow::firstBaselineOffsetKeyword, &Flow::firstBaselineOffset,
                      GetTLFFirstBaselineOffsetName, 1000, 0),
    CodeRow<Flow>(FLOW_NAME(verticalAlign), &Flow::verticalAlign, GetTLFVerticalAlignName),
};
#undef FLOW_NAME

using Para = CTLFParagraphAttrs;
#define PARA_NAME(n) kTLFParagraphAttributeNames[attr::TLFParagraph::n]
// textIndent is the one length here that may be negative; the other indents and the spaces start
// at 0. textAlign and textAlignLast share one value table, so a keyword added there becomes
// available to both.
const Row<Para> kParagraphRows[] = {
    CodeRow<Para>(PARA_NAME(textAlign), &Para::textAlign, GetTLFTextAlignName),
    CodeRow<Para>(PARA_NAME(textAlignLast), &Para::textAlignLast, GetTLFTextAlignName),
    RealRow<Para>(PARA_NAME(textIndent), &Para::textIndent, 1000, -1000),
    RealRow<Para>(PARA_NAME(paragraphStartIndent), &Para::paragraphStartIndent, 1000, 0),
    RealRow<Para>(PARA_NAME(paragraphEndIndent), &Para::paragraphEndIndent, 1000, 0),
    RealRow<Para>(PARA_NAME(paragraphSpaceBefore), &Para::paragraphSpaceBefore, 1000, 0),
    RealRow<Para>(PARA_NAME(paragraphSpaceAfter), &Para::paragraphSpaceAfter, 1000, 0),
    CodeRow<Para>(PARA_NAME(direction), &Para::direction, GetTLFDirectionName),
    CodeRow<Para>(PARA_NAME(justificationRule), &Para::justificationRule, GetTLFJustificationRuleName),
    CodeRow<Para>(PARA_NAME(justificationStyle), &Para::justificationStyle, GetTLFJustificationStyleName),
    CodeRow<Para>(PARA_NAME(textJustify), &Para::textJustify, GetTLFTextJustifyName),
    CodeRow<Para>(PARA_NAME(leadingModel), &Para::leadingModel, GetTLFLeadingModelName),
    TextRow<Para>(PARA_NAME(tabStops), &Para::tabStops),
};
#undef PARA_NAME

using Leaf = CTLFTextLeafAttrs;
#define LEAF_NAME(n) kTLFLeafAttributeNames[attr::TLFLeaf::n]

// Built by hand because no general builder sets a keyword together with a colour. The kind decides
// which of the two is written, as for the number pairs.
Row<Leaf> LeafBackgroundColorRow() {
    Row<Leaf> r{RowKind::kindColour, LEAF_NAME(backgroundColor), GetTLFBackgroundColorName};
    r.code = &Leaf::backgroundColorKeyword;
    r.colour = &Leaf::backgroundColor;
    return r;
}
// A keyword or a number-or-percent. Unlike line height, the bounds are the same with and without
// the percent flag.
Row<Leaf> LeafBaselineShiftRow() {
    Row<Leaf> r{RowKind::kindPercent, LEAF_NAME(baselineShift), GetTLFBaselineShiftName};
    r.code = &Leaf::baselineShiftKeyword;
    r.percent = &Leaf::baselineShift;
    return Ranged(r, 1000, -1000);
}
// A plain colour with no keyword beside it, so the reference's colour is compared every time.
Row<Leaf> LeafColourRow() {
    Row<Leaf> r{RowKind::colour, LEAF_NAME(color)};
    r.colour = &Leaf::color;
    return r;
}

// Alphas run from 0 to 1 and the font size from 1 to 720, written upper bound first. fontFamily
// uses textAlways, so it is passed on without regard to the parent's family.
const Row<Leaf> kLeafRows[] = {
    TextRow<Leaf>(LEAF_NAME(fontFamily), &Leaf::fontFamily, RowKind::textAlways),
    RealRow<Leaf>(LEAF_NAME(fontSize), &Leaf::fontSize, 720, 1),
    CodeRow<Leaf>(LEAF_NAME(fontStyle), &Leaf::fontStyle, GetTLFFontStyleName),
    CodeRow<Leaf>(LEAF_NAME(fontWeight), &Leaf::fontWeight, GetTLFFontWeightName),
    CodeRow<Leaf>(LEAF_NAME(kerning), &Leaf::kerning, GetTLFKerningName),
    PercentRow<Leaf>(LEAF_NAME(lineHeight), &Leaf::lineHeight, RowKind::lineHeight),
    CodeRow<Leaf>(LEAF_NAME(textDecoration), &Leaf::textDecoration, GetTLFTextDecorationName),
    FlagRow<Leaf>(LEAF_NAME(lineThrough), &Leaf::lineThrough),
    LeafColourRow(),
    RealRow<Leaf>(LEAF_NAME(textAlpha), &Leaf::textAlpha, 1, 0),
    // Code 0, the empty value, is written as read ("") where it differs from the parent's:
    // the text under it is delivered as it stands, and a copy that dropped it would have
    // the text collapsed on the next read.
    CodeRow<Leaf>(LEAF_NAME(whiteSpaceCollapse), &Leaf::whiteSpaceCollapse, GetTLFWhiteSpaceCollapseName),
    KindRealRow<Leaf>(LEAF_NAME(backgroundAlpha), &Leaf::backgroundAlphaKeyword, &Leaf::backgroundAlpha,
                      GetTLFNumberOrInheritName, 1, 0),
    LeafBackgroundColorRow(),
    LeafBaselineShiftRow(),
    CodeRow<Leaf>(LEAF_NAME(breakOpportunity), &Leaf::breakOpportunity, GetTLFBreakOpportunityName),
    CodeRow<Leaf>(LEAF_NAME(digitCase), &Leaf::digitCase, GetTLFDigitCaseName),
    CodeRow<Leaf>(LEAF_NAME(digitWidth), &Leaf::digitWidth, GetTLFDigitWidthName),
    CodeRow<Leaf>(LEAF_NAME(dominantBaseline), &Leaf::dominantBaseline, GetTLFDominantBaselineName),
    CodeRow<Leaf>(LEAF_NAME(alignmentBaseline), &Leaf::alignmentBaseline, GetTLFAlignmentBaselineName),
    CodeRow<Leaf>(LEAF_NAME(ligatureLevel), &Leaf::ligatureLevel, GetTLFLigatureLevelName),
    TextRow<Leaf>(LEAF_NAME(locale), &Leaf::locale),
    CodeRow<Leaf>(LEAF_NAME(typographicCase), &Leaf::typographicCase, GetTLFTypographicCaseName),
    PercentRow<Leaf>(LEAF_NAME(trackingLeft), &Leaf::trackingLeft),
    PercentRow<Leaf>(LEAF_NAME(trackingRight), &Leaf::trackingRight),
    CodeRow<Leaf>(LEAF_NAME(textRotation), &Leaf::textRotation, GetTLFTextRotationName),
};
#undef LEAF_NAME

// ---- FXG tables -------------------------------------------------------------------------

using Group = CFXGGroupAttributes;
#define GROUP_NAME(n) kFXGGroupAttributeNames[attr::FXGGroup::n]

// The blend mode is a code, but it needs no keyword lookup in the row, because its emitter
// receives the two codes themselves.
Row<Group> GroupBlendRow() {
    Row<Group> r{RowKind::blendMode, GROUP_NAME(blendMode)};
    r.code = &Group::blendMode;
    return r;
}

// The four scale grid rows are the ones a grid-only group keeps. A new row belongs to the full
// group alone unless it is wrapped in GridRow. Geometry is unbounded; alpha is held to 0 to 1.
const Row<Group> kGroupRows[] = {
    RealRow<Group>(GROUP_NAME(rotation), &Group::rotation),
    RealRow<Group>(GROUP_NAME(scaleX), &Group::scaleX),
    RealRow<Group>(GROUP_NAME(scaleY), &Group::scaleY),
    RealRow<Group>(GROUP_NAME(x), &Group::x),
    RealRow<Group>(GROUP_NAME(y), &Group::y),
    GroupBlendRow(),
    RealRow<Group>(GROUP_NAME(alpha), &Group::alpha, 1, 0),
    TextRow<Group>(GROUP_NAME(id), &Group::id),
    CodeRow<Group>(GROUP_NAME(maskType), &Group::maskType, GetMaskTypeValueName),
    FlagRow<Group>(GROUP_NAME(visible), &Group::visible),
    FlagRow<Group>(GROUP_NAME(luminosityInvert), &Group::luminosityInvert),
    FlagRow<Group>(GROUP_NAME(luminosityClip), &Group::luminosityClip),
    GridRow(RealRow<Group>(GROUP_NAME(scaleGridLeft), &Group::scaleGridLeft)),
    GridRow(RealRow<Group>(GROUP_NAME(scaleGridRight), &Group::scaleGridRight)),
    GridRow(RealRow<Group>(GROUP_NAME(scaleGridTop), &Group::scaleGridTop)),
    GridRow(RealRow<Group>(GROUP_NAME(scaleGridBottom), &Group::scaleGridBottom)),
};
#undef GROUP_NAME

using Gradient = CRNGradient;
#define GRADIENT_NAME(n) kGradientAttributeNames[attr::Gradient::n]
// Position and scale are unbounded, rotation lies between 0 and 360 and the focal point ratio
// between -1 and 1. Group rotation, by contrast, has no limits.
const Row<Gradient> kGradientRows[] = {
    RealRow<Gradient>(GRADIENT_NAME(x), &Gradient::x),
    RealRow<Gradient>(GRADIENT_NAME(y), &Gradient::y),
    RealRow<Gradient>(GRADIENT_NAME(scaleX), &Gradient::scaleX),
    RealRow<Gradient>(GRADIENT_NAME(scaleY), &Gradient::scaleY),
    RealRow<Gradient>(GRADIENT_NAME(rotation), &Gradient::rotation, 360, 0),
    CodeRow<Gradient>(GRADIENT_NAME(spreadMethod), &Gradient::spreadMethod, GetSpreadMethodValueName),
    CodeRow<Gradient>(GRADIENT_NAME(interpolationMethod), &Gradient::interpolationMethod,
                      GetInterpolationMethodValueName),
    RealRow<Gradient>(GRADIENT_NAME(focalPointRatio), &Gradient::focalPointRatio, 1, -1),
};
#undef GRADIENT_NAME

using Stroke = CRNStrokeAttr;
#define STROKE_NAME(n) kStrokeAttributeNames[attr::Stroke::n]
// Both real rows end at 255, but the miter limit starts at 1 while the weight may be 0.
const Row<Stroke> kStrokeRows[] = {
    RealRow<Stroke>(STROKE_NAME(weight), &Stroke::weight, 255, 0),
    CodeRow<Stroke>(STROKE_NAME(scaleMode), &Stroke::scaleMode, GetScaleModeValueName),
    CodeRow<Stroke>(STROKE_NAME(caps), &Stroke::caps, GetCapsValueName),
    FlagRow<Stroke>(STROKE_NAME(pixelHinting), &Stroke::pixelHinting),
    CodeRow<Stroke>(STROKE_NAME(joints), &Stroke::joints, GetJointsValueName),
    RealRow<Stroke>(STROKE_NAME(miterLimit), &Stroke::miterLimit, 255, 1),
};
#undef STROKE_NAME

}  // namespace

// The caller supplies the reference for the three TLF groups, so it can be an enclosing element's
// record. The FXG groups below compare with a default-constructed record instead.
void EmitTLFContainerAttributes(ZentrovaWriterUserData& state, const CTLFTextFlowAttrs& record,
                                const CTLFTextFlowAttrs& reference) {
    EmitRows(state, kFlowRows, record, reference);
}

void EmitTLFParagraphAttributes(ZentrovaWriterUserData& state, const CTLFParagraphAttrs& record,
                                const CTLFParagraphAttrs& reference) {
    EmitRows(state, kParagraphRows, record, reference);
}

void EmitTLFCharacterAttributes(ZentrovaWriterUserData& state, const CTLFTextLeafAttrs& record,
                                const CTLFTextLeafAttrs& reference) {
    EmitRows(state, kLeafRows, record, reference);
}

void EmitFXGGroupAttributes(ZentrovaWriterUserData& state, const CFXGGroupAttributes& record, bool gridOnly) {
    // The id is checked ahead of the rows, and a failure is recorded as code 7 in the state's
    // error. The result is not tested here, so the rows are still walked afterwards.
    CheckWriterCondition(IsIdentifierText(record.id), &state.error, 7);
    const CFXGGroupAttributes defaults;
    // The flag is inverted on the way: gridOnly true becomes mainRows false, which leaves the four
    // scale grid rows.
    EmitRows(state, kGroupRows, record, defaults, !gridOnly);
}

void EmitFXGGradientAttributes(ZentrovaWriterUserData& state, const CRNGradient& record) {
    const CRNGradient defaults;
    EmitRows<Gradient>(state, kGradientRows, record, defaults);
}

void EmitFXGStrokeAttributes(ZentrovaWriterUserData& state, const CRNStrokeAttr& record) {
    const CRNStrokeAttr defaults;
    EmitRows(state, kStrokeRows, record, defaults);
}

// Codes 1 to 5, 7 and 8 are already element ids and pass through; 9 to 13 are translated by name.
// Everything else, including 6, 0 and a null pointer, gives 61, so callers get an id for any
// input.
uint32_t MapFXGPropertyElementId(const uint32_t* code) {
    if (!code) return 61;
    switch (*code) {
        case 1: case 2: case 3: case 4: case 5: case 7: case 8:
            return *code;
        case 9: return fxg_id::content;
        case 10: return fxg_id::states;
        case 11: return fxg_id::linkNormalFormat;
        case 12: return fxg_id::linkHoverFormat;
        case 13: return fxg_id::linkActiveFormat;
        default: return 61;
    }
}

// ---- Private attributes and namespace scopes --------------------------------------------

bool FindScopedPrefix(const ZentrovaUserData& block, const std::string& prefix, const std::string& uri) {
    const std::string* bound = block.namespaceScopes.find(prefix);
    return bound && *bound == uri;
}

// Makes sure the prefix means the URI on the element being written. Returns true when nothing had
// to be added, false when a declaration was put into scope. The caller writes the collected
// declarations later.
bool DeclareScopedNamespace(ZentrovaUserData& block, NamespaceScope& scope, const std::string& prefix,
                            const std::string& uri) {
    // The element's own scope is looked at before the outer ones, because a declaration here hides
    // an outer one. One prefix cannot have two URIs in a tag: p for "urn:a" and then p for "urn:b"
    // records code 8, keeps "urn:a" and returns true.
    auto present = scope.find(prefix);
    if (present != scope.end()) {
        CheckWriterCondition(present->second == uri, &block.error, 8);
        return true;
    }
    if (FindScopedPrefix(block, prefix, uri)) return true;
    scope.emplace(prefix, uri);
    return false;
}

// The binding rules of XML namespaces. An empty prefix may go with an empty URI (no default
// namespace), but a named prefix needs a URI. The last line ties "xml" to its namespace both ways:
// neither may appear without the other.
bool NamespaceBindingAllowed(const std::string& prefix, const std::string& uri) {
    if (prefix.empty()) return uri != kXmlNamespace && uri != kXmlnsNamespace;
    if (uri.empty() || prefix == "xmlns" || uri == kXmlnsNamespace) return false;
    return (prefix == "xml") == (uri == kXmlNamespace);
}

bool PrivateAttributePlaceable(ZentrovaUserData& block, const PrivAttr& a, bool unprefixedAllowed) {
    // A name that is no XML name (a host's set may hold any text) cannot be placed either:
    // written, it would make the tag no XML.
    auto name = [&](const std::string& text) { return IsXmlNameWithoutColon(block, text.c_str()); };
    // Both names are tested first, so the later branches can rely on a valid local name and on a
    // prefix that is either empty or valid.
    if (!name(a.localName) || (!a.prefix.empty() && !name(a.prefix))) return false;
    if (a.namespaceURI == kXmlnsNamespace) {
        // A declaration of the prefix a.localName for the URI a.value.
        return a.localName != "xmlns" && !a.value.empty() && NamespaceBindingAllowed(a.localName, a.value);
    }
    // An unprefixed attribute has no namespace, so a URI without a prefix cannot be expressed and
    // is refused. The name "xmlns" is refused because it would be read as a declaration of the
    // default namespace.
    if (a.prefix.empty()) return unprefixedAllowed && a.namespaceURI.empty() && a.localName != "xmlns";
    return NamespaceBindingAllowed(a.prefix, a.namespaceURI);
}

// Writes the private attributes first, gathering the prefixes they need, then pushes the gathered
// scope and writes it as xmlns attributes. Attribute order does not matter to XML, so a prefix may
// be used ahead of its declaration in the tag. The result is true if anything was written,
// declarations included.
bool EmitPrivateAttributes(ZentrovaTLFWriterData& state, const RNPrivAttrs* set, const NamespaceScope* declarations,
                           bool toScratch) {
    NamespaceScope scope;
    // A copy, since prefixes are added below and the caller's declarations are const.
    if (declarations) scope = *declarations;
    if (!state.undeclaredPrefix.empty()) {
        const std::string prefix = std::move(state.undeclaredPrefix);
        // A moved-from string has an unspecified value, so it is cleared explicitly; otherwise the
        // next element might declare the prefix again.
        state.undeclaredPrefix.clear();
        DeclareScopedNamespace(state, scope, prefix, CurrentNamespaceURI(state));
    }
    // Cleared before the first write, so the scratch text holds this call's attributes alone.
    if (toScratch) state.scratchText.clear();
    bool wrote = false;
    bool skipped = false;
    std::string qualified;
    if (set) {
        const bool unprefixedAllowed = state.fxgNestingMode == 1 || state.tlfContentState == TLFContentState::inside;
        for (const auto& entry : set->attributes()) {
            const PrivAttr& a = entry.second;
            // An empty local name ends the whole walk, whereas an attribute that cannot be placed
            // is passed over and the walk goes on.
            if (a.localName.empty()) break;
            if (!PrivateAttributePlaceable(state, a, unprefixedAllowed)) {
                skipped = true;
                continue;
            }
            // A declaration held as an attribute is only recorded here. The loop over the scope
            // writes it, so a prefix that is both declared and used appears once in the tag.
            if (a.namespaceURI == kXmlnsNamespace) {
                DeclareScopedNamespace(state, scope, a.localName, a.value);
                continue;
            }
            if (a.prefix.empty()) {
                WriteEscapedAttribute(state, a.localName, a.value.c_str(), toScratch);
                wrote = true;
                continue;
            }
            // For p:a and p:b with the same URI, the first call adds p and the second finds it, so
            // a single xmlns:p is written.
            DeclareScopedNamespace(state, scope, a.prefix, a.namespaceURI);
            qualified.assign(a.prefix).append(1, ':').append(a.localName);
            WriteEscapedAttribute(state, qualified, a.value.c_str(), toScratch);
            wrote = true;
        }
    }
    // Pushed only after the walk, because the lookups above must see the outer scopes alone. It is
    // pushed even when empty, so each call that gets here adds exactly one scope.
    state.namespaceScopes.push_back(scope);
    for (const auto& binding : state.namespaceScopes.back()) {
        // An empty URI stays in the pushed scope, where later lookups find it, but no xmlns
        // attribute is written for it.
        if (binding.second.empty()) continue;
        qualified.assign("xmlns");
        if (!binding.first.empty()) qualified.append(1, ':').append(binding.first);
        WriteEscapedAttribute(state, qualified, binding.second.c_str(), toScratch);
        wrote = true;
    }
    // Reported once, after the placeable attributes and the declarations have been handed on,
    // however many entries were passed over.
    if (skipped) CheckWriterCondition(false, &state.error, 7);
    if (CurrentNamespaceURI(state) == kFXGNamespace) {
        // The pending flag exists on the FXG writer alone, so other writers skip this. It is
        // cleared before code 25 is recorded, so one pending child is reported once and not again
        // at the next element.
        if (auto* fxgWriter = dynamic_cast<ZentrovaFXGWriterData*>(&state)) {
            const bool pending = fxgWriter->fxg.privateChildPending;
            fxgWriter->fxg.privateChildPending = false;
            if (pending) CheckWriterCondition(false, &state.error, 25);
        }
    }
    return wrote;
}

}  // namespace zent
