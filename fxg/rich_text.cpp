// The RichText words: the start tag with its group, text-flow, paragraph and character
// attributes from one flat list, and the format context its content (written by the TLF
// writer on the same handle) inherits.
#include <cstring>

#include "core/emit/emitters.h"
#include "core/emit/group_emitters.h"
#include "core/vocab/vocab.h"
#include "fxg/fxg_elements.h"
#include "fxg/fxg_words.h"

namespace zent {

namespace {

// Flat positions (0-based) of the rich text list; the group set takes 0 to 11.
enum RichTextArg : int {
    kBlockProgression = 12,
    kPaddingLeft = 13,  // kind, value; right, top and bottom follow in pairs
    kLineBreak = 21,
    kColumnGap = 22,
    kColumnCount = 24,
    kColumnWidth = 26,
    kFirstBaselineOffset = 28,
    kVerticalAlign = 30,
    kTextAlign = 31,
    kTextIndent = 33,  // five reals
    kDirection = 38,   // five codes
    kTabStops = 43,
    kFontFamily = 45,
    kFontSize = 46,
    kFontStyle = 47,
    kLineHeight = 50,
    kTextDecoration = 52,
    kLineThrough = 53,
    kColor = 54,
    kTextAlpha = 57,
    kWhiteSpaceCollapse = 58,
    kBackgroundAlpha = 59,
    kBackgroundColor = 61,
    kBaselineShift = 65,
    kBreakOpportunity = 67,  // six codes
    kLocale = 73,
    kTypographicCase = 74,
    kTrackingLeft = 75,
    kTrackingRight = 77,
    kTextRotation = 79,
    kWidth = 80,
    kHeight = 81,
    kAttributes = 82,
};

constexpr uint32_t kPercentKind = 0x3fffffff;

uint32_t U(const uint64_t* a, int k) { return static_cast<uint32_t>(a[k]); }
CZTReal R(const uint64_t* a, int k) {
    return RealFromRecord(reinterpret_cast<const ZTRealRecord*>(static_cast<uintptr_t>(a[k])));
}
const char* T(const uint64_t* a, int k) { return reinterpret_cast<const char*>(static_cast<uintptr_t>(a[k])); }
CZTColor C(const uint64_t* a, int k) {
    return CZTColor(static_cast<uint16_t>(U(a, k) & 0xFF), static_cast<uint16_t>(U(a, k + 1) & 0xFF),
                    static_cast<uint16_t>(U(a, k + 2) & 0xFF));
}

CTLFTextFlowAttrs FlowFrom(const uint64_t* a) {
    CTLFTextFlowAttrs f;
    f.blockProgression = U(a, kBlockProgression);
    uint32_t* kinds[4] = {&f.paddingLeftKeyword, &f.paddingRightKeyword, &f.paddingTopKeyword, &f.paddingBottomKeyword};
    CZTReal* values[4] = {&f.paddingLeft, &f.paddingRight, &f.paddingTop, &f.paddingBottom};
    for (int k = 0; k < 4; ++k) {
        if (U(a, kPaddingLeft + 2 * k) == 1) continue;  // not given
        *kinds[k] = U(a, kPaddingLeft + 2 * k);
        *values[k] = R(a, kPaddingLeft + 2 * k + 1);
    }
    if (U(a, kLineBreak) != 2) f.lineBreak = U(a, kLineBreak);
    if (U(a, kColumnGap) != 1) f.columnGapKeyword = U(a, kColumnGap), f.columnGap = R(a, kColumnGap + 1);
    if (U(a, kColumnCount) != 2)
        f.columnCountKeyword = U(a, kColumnCount), f.columnCount = static_cast<int32_t>(U(a, kColumnCount + 1));
    if (U(a, kColumnWidth) != 2) f.columnWidthKeyword = U(a, kColumnWidth), f.columnWidth = R(a, kColumnWidth + 1);
    f.firstBaselineOffsetKeyword = U(a, kFirstBaselineOffset);
    f.firstBaselineOffset = R(a, kFirstBaselineOffset + 1);
    if (U(a, kVerticalAlign) != 4) f.verticalAlign = U(a, kVerticalAlign);
    return f;
}

CompTLFParagraphAttrs ParagraphFrom(const uint64_t* a) {
    CTLFParagraphAttrs p;
    p.textAlign = U(a, kTextAlign);
    p.textAlignLast = U(a, kTextAlign + 1);
    p.textIndent = R(a, kTextIndent);
    p.paragraphStartIndent = R(a, kTextIndent + 1);
    p.paragraphEndIndent = R(a, kTextIndent + 2);
    p.paragraphSpaceBefore = R(a, kTextIndent + 3);
    p.paragraphSpaceAfter = R(a, kTextIndent + 4);
    p.direction = U(a, kDirection);
    p.justificationRule = U(a, kDirection + 1);
    p.justificationStyle = U(a, kDirection + 2);
    p.textJustify = U(a, kDirection + 3);
    p.leadingModel = U(a, kDirection + 4);
    p.tabStops = T(a, kTabStops) ? T(a, kTabStops) : "";
    return CompTLFParagraphAttrs(p);
}

CompTLFTextLeafAttrs LeafFrom(const uint64_t* a) {
    CTLFTextLeafAttrs l;
    if (T(a, kFontFamily)) l.fontFamily = T(a, kFontFamily);
    l.fontSize = R(a, kFontSize);
    l.fontStyle = U(a, kFontStyle);
    l.fontWeight = U(a, kFontStyle + 1);
    l.kerning = U(a, kFontStyle + 2);
    l.lineHeight = CTLFDoublePercentUnion(R(a, kLineHeight), U(a, kLineHeight + 1) == 1);
    l.textDecoration = U(a, kTextDecoration);
    l.lineThrough = U(a, kLineThrough) == 1;
    l.color = C(a, kColor);
    l.textAlpha = R(a, kTextAlpha);
    l.whiteSpaceCollapse = U(a, kWhiteSpaceCollapse) == 0 ? 2 : U(a, kWhiteSpaceCollapse);
    if (U(a, kBackgroundAlpha) != 1)
        l.backgroundAlphaKeyword = U(a, kBackgroundAlpha), l.backgroundAlpha = R(a, kBackgroundAlpha + 1);
    if (U(a, kBackgroundColor) != 2)
        l.backgroundColorKeyword = U(a, kBackgroundColor), l.backgroundColor = C(a, kBackgroundColor + 1);
    const uint32_t shiftKind = U(a, kBaselineShift);
    l.baselineShiftKeyword = shiftKind == kPercentKind ? 0 : shiftKind;
    l.baselineShift = CTLFDoublePercentUnion(R(a, kBaselineShift + 1), shiftKind == kPercentKind);
    uint32_t* codes[6] = {&l.breakOpportunity, &l.digitCase,         &l.digitWidth,
                          &l.dominantBaseline, &l.alignmentBaseline, &l.ligatureLevel};
    for (int k = 0; k < 6; ++k) *codes[k] = U(a, kBreakOpportunity + k);
    if (T(a, kLocale)) l.locale = T(a, kLocale);
    l.typographicCase = U(a, kTypographicCase);
    l.trackingLeft = CTLFDoublePercentUnion(R(a, kTrackingLeft), U(a, kTrackingLeft + 1) == 1);
    l.trackingRight = CTLFDoublePercentUnion(R(a, kTrackingRight), U(a, kTrackingRight + 1) == 1);
    l.textRotation = U(a, kTextRotation);
    return CompTLFTextLeafAttrs(l);
}

}  // namespace

void RichTextFormatsFromArgs(const uint64_t* args, CTLFTextFlowAttrs& flow, CompTLFParagraphAttrs& paragraph,
                             CompTLFTextLeafAttrs& leaf) {
    flow = FlowFrom(args);
    paragraph = ParagraphFrom(args);
    leaf = LeafFrom(args);
}

void StartFXGRichText(FXGWriter& s, const uint64_t* a) {
    const CTLFTextFlowAttrs flow = FlowFrom(a);
    const CompTLFParagraphAttrs paragraph = ParagraphFrom(a);
    const CompTLFTextLeafAttrs leaf = LeafFrom(a);
    FXGWriteStartTag(&s, fxg_id::RichText);
    EmitFXGGroupAttributes(s, FXGGroupFromArgs(a, 0), false);  // the grid stays at its defaults
    EmitTLFContainerAttributes(s, flow, CTLFTextFlowAttrs());
    EmitTLFParagraphAttributes(s, paragraph, CompTLFParagraphAttrs());
    // Only what differs from a default character record: the core writer takes any font
    // family given, so the default family is left out here.
    const CompTLFTextLeafAttrs defaultLeaf;
    CompTLFTextLeafAttrs emitted = leaf;
    if (std::strcmp(leaf.fontFamily ? leaf.fontFamily : "", defaultLeaf.fontFamily) == 0) emitted.fontFamily = "";
    EmitTLFCharacterAttributes(s, emitted, defaultLeaf);
    s.tlf.whiteSpaceCollapse = leaf.whiteSpaceCollapse;
    const double zero = 0.0;
    EmitRealAttribute(s, kFXGShapeAttributeNames[attr::FXGShape::width], R(a, kWidth), &zero, nullptr, &zero);
    EmitRealAttribute(s, kFXGShapeAttributeNames[attr::FXGShape::height], R(a, kHeight), &zero, nullptr, &zero);
    EmitStartTagNS(s, PrivAttrsOf(reinterpret_cast<void*>(static_cast<uintptr_t>(a[kAttributes]))), nullptr, false);
    CTLFTextFlowAttrs context;
    context.blockProgression = flow.blockProgression;
    context.firstBaselineOffsetKeyword = flow.firstBaselineOffsetKeyword;
    context.firstBaselineOffset = flow.firstBaselineOffset;
    s.tlf.flowStack.push_back(context);
    s.tlf.paragraphStack.push_back(paragraph);
    s.tlf.leafStack.push_back(leaf);
}

void EndFXGRichText(FXGWriter& s) {
    FXGWriteEndTag(&s, fxg_id::RichText);
    if (!s.tlf.leafStack.empty()) s.tlf.leafStack.pop_back();
    if (!s.tlf.paragraphStack.empty()) s.tlf.paragraphStack.pop_back();
    if (!s.tlf.flowStack.empty()) s.tlf.flowStack.pop_back();
}

}  // namespace zent
