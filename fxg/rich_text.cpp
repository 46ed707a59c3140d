// The RichText words: the start tag with its group, text-flow, paragraph and character
// attributes from one flat list, and the format context its content (written by the TLF
// writer on the same handle) inherits.
#include <cstring>

#include "core/emit/emitters.h"
#include "core/emit/group_emitters.h"
#include "core/vocab/vocab.h"
#include "core/elements/fxg_elements.h"
#include "fxg/fxg_elements.h"
#include "fxg/fxg_words.h"

namespace zent {

namespace {

// Flat positions of the rich text list, by argument name. A keyword-or-value pair starts at
// its keyword, the value after it; runs of codes and reals follow each other as listed.
constexpr int Arg(const char* name) { return FXGArg<kFXGWord_StartRichText>(name); }
// The positions are worked out from the argument names at compile time. Moving an argument in the
// descriptor moves its constant along, and the code below needs no edit unless the argument is
// part of a run.
constexpr int kBlockProgression = Arg("blockProgression");
constexpr int kPaddingLeft = Arg("paddingLeftKeyword");
constexpr int kLineBreak = Arg("lineBreak");
constexpr int kColumnGap = Arg("columnGapKeyword");
constexpr int kColumnCount = Arg("columnCountKeyword");
constexpr int kColumnWidth = Arg("columnWidthKeyword");
constexpr int kFirstBaselineOffset = Arg("firstBaselineOffsetKeyword");
constexpr int kVerticalAlign = Arg("verticalAlign");
constexpr int kTextAlign = Arg("textAlign");
constexpr int kTextIndent = Arg("textIndent");
constexpr int kDirection = Arg("direction");
constexpr int kTabStops = Arg("tabStops");
constexpr int kFontFamily = Arg("fontFamily");
constexpr int kFontSize = Arg("fontSize");
constexpr int kFontStyle = Arg("fontStyle");
constexpr int kLineHeight = Arg("lineHeight");
constexpr int kTextDecoration = Arg("textDecoration");
constexpr int kLineThrough = Arg("lineThrough");
constexpr int kColor = Arg("color");
constexpr int kTextAlpha = Arg("textAlpha");
constexpr int kWhiteSpaceCollapse = Arg("whiteSpaceCollapse");
constexpr int kBackgroundAlpha = Arg("backgroundAlphaKeyword");
constexpr int kBackgroundColor = Arg("backgroundColorKeyword");
constexpr int kBaselineShift = Arg("baselineShiftKeyword");
constexpr int kBreakOpportunity = Arg("breakOpportunity");
constexpr int kLocale = Arg("locale");
constexpr int kTypographicCase = Arg("typographicCase");
constexpr int kTrackingLeft = Arg("trackingLeft");
constexpr int kTrackingRight = Arg("trackingRight");
constexpr int kTextRotation = Arg("textRotation");
constexpr int kWidth = Arg("width");
constexpr int kHeight = Arg("height");
// The foreign attribute set is the last argument, the same place where ParseFXGElement stores it.
constexpr int kAttributes = FXGOp<kFXGWord_StartRichText>::kFlatCount - 1;
// The code below reaches several arguments as a base plus an offset, such as kTextIndent + 4. If
// the list is reordered so that such a run breaks, the build stops here instead of values landing
// in the wrong fields.
static_assert(kTextIndent + 4 == Arg("paragraphSpaceAfter") && kDirection + 4 == Arg("leadingModel") &&
                  kBreakOpportunity + 5 == Arg("ligatureLevel") && kFontStyle + 2 == Arg("kerning") &&
                  kPaddingLeft + 1 == Arg("paddingLeft") && kBaselineShift + 1 == Arg("baselineShift"),
              "the runs of the rich text list");

// The code that marks a baseline shift as a percentage. Convert in fxg/reader_rows.cpp writes the
// same number, and the two have to match.
constexpr uint32_t kPercentKind = 0x3fffffff;

uint32_t U(const uint64_t* a, int k) { return static_cast<uint32_t>(a[k]); }
// The word holds the address of a real record, so the record must still exist when this is called.
CZTReal R(const uint64_t* a, int k) {
    return RealFromRecord(reinterpret_cast<const ZTRealRecord*>(static_cast<uintptr_t>(a[k])));
}
const char* T(const uint64_t* a, int k) { return reinterpret_cast<const char*>(static_cast<uintptr_t>(a[k])); }
// The three channels of a colour argument.
CZTColor C(const uint64_t* a, int red) {
    // Red, green and blue lie in three successive words, and the low eight bits of each are used.
    return CZTColor(static_cast<uint16_t>(U(a, red) & 0xFF), static_cast<uint16_t>(U(a, red + 1) & 0xFF),
                    static_cast<uint16_t>(U(a, red + 2) & 0xFF));
}

// Some codes mean that an attribute wasn't given. Those fields are skipped and keep the value of a
// fresh record, so a later comparison with the default record finds no difference.
CTLFTextFlowAttrs FlowFrom(const uint64_t* a) {
    CTLFTextFlowAttrs f;
    f.blockProgression = U(a, kBlockProgression);
    // The three arrays run in parallel, in the order left, right, top, bottom. An entry moved in
    // one of them has to move in the others, or a padding ends up on the wrong side.
    uint32_t* kinds[4] = {&f.paddingLeftKeyword, &f.paddingRightKeyword, &f.paddingTopKeyword, &f.paddingBottomKeyword};
    CZTReal* values[4] = {&f.paddingLeft, &f.paddingRight, &f.paddingTop, &f.paddingBottom};
    constexpr int kPaddings[4] = {kPaddingLeft, Arg("paddingRightKeyword"), Arg("paddingTopKeyword"),
                                  Arg("paddingBottomKeyword")};
    for (int k = 0; k < 4; ++k) {
        const int keyword = kPaddings[k];
        if (U(a, keyword) == 1) continue;  // not given
        *kinds[k] = U(a, keyword);
        *values[k] = R(a, keyword + 1);
    }
    if (U(a, kLineBreak) != 2) f.lineBreak = U(a, kLineBreak);
    // Keyword and value are taken together or not at all. The code that means no change differs
    // from field to field: 1 here, 2 for the column count and width, 4 for the vertical alignment.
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
    // A null text becomes an empty one, so the record has a string to compare and digest.
    p.tabStops = T(a, kTabStops) ? T(a, kTabStops) : "";
    return CompTLFParagraphAttrs(p);
}

CompTLFTextLeafAttrs LeafFrom(const uint64_t* a) {
    CTLFTextLeafAttrs l;
    // A null family keeps the one the fresh record starts with. The locale below is treated the
    // same way.
    if (T(a, kFontFamily)) l.fontFamily = T(a, kFontFamily);
    l.fontSize = R(a, kFontSize);
    l.fontStyle = U(a, kFontStyle);
    l.fontWeight = U(a, kFontStyle + 1);
    l.kerning = U(a, kFontStyle + 2);
    // The word after the number tells its unit, 1 for a percentage. A line height of "120%" comes
    // as 120 and 1, a plain 12 as 12 and 0. The tracking values follow the same pattern.
    l.lineHeight = CTLFDoublePercentUnion(R(a, kLineHeight), U(a, kLineHeight + 1) == 1);
    l.textDecoration = U(a, kTextDecoration);
    l.lineThrough = U(a, kLineThrough) == 1;
    l.color = C(a, kColor);
    l.textAlpha = R(a, kTextAlpha);
    // A code of 0 is turned into 2 here. RichTextFormats in the reader puts the raw code back
    // afterwards, so a change to this mapping affects the writer but not the reader's stack.
    l.whiteSpaceCollapse = U(a, kWhiteSpaceCollapse) == 0 ? 2 : U(a, kWhiteSpaceCollapse);
    if (U(a, kBackgroundAlpha) != 1)
        l.backgroundAlphaKeyword = U(a, kBackgroundAlpha), l.backgroundAlpha = R(a, kBackgroundAlpha + 1);
    if (U(a, kBackgroundColor) != 2)
        l.backgroundColorKeyword = U(a, kBackgroundColor), l.backgroundColor = C(a, kBackgroundColor + 1);
    const uint32_t shiftKind = U(a, kBaselineShift);
    // The percentage code isn't a keyword, so it is replaced by 0 and goes into the value as a
    // flag instead. A shift of "50%" arrives as 0x3fffffff and 50, and leaves as keyword 0 with 50
    // marked as a percentage.
    l.baselineShiftKeyword = shiftKind == kPercentKind ? 0 : shiftKind;
    l.baselineShift = CTLFDoublePercentUnion(R(a, kBaselineShift + 1), shiftKind == kPercentKind);
    // The pointers must stand in the order of the argument list, from breakOpportunity to
    // ligatureLevel, since the loop pairs them by position. The assertion above checks the
    // distance between the first and the last.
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

// Splits one flat list into the three records. The reader calls it with words made from its slots,
// so what it inherits and what the writer emits come from the same decoding.
void RichTextFormatsFromArgs(const uint64_t* args, CTLFTextFlowAttrs& flow, CompTLFParagraphAttrs& paragraph,
                             CompTLFTextLeafAttrs& leaf) {
    flow = FlowFrom(args);
    paragraph = ParagraphFrom(args);
    leaf = LeafFrom(args);
}

namespace {

// The text-flow, paragraph and character rows of the descriptor: only what differs from the
// default records (the core writer takes any font family given, so the default family is
// left out here).
void WriteRichTextFormats(FXGWriter& s, const uint64_t* a) {
    EmitTLFContainerAttributes(s, FlowFrom(a), CTLFTextFlowAttrs());
    EmitTLFParagraphAttributes(s, ParagraphFrom(a), CompTLFParagraphAttrs());
    const CompTLFTextLeafAttrs leaf = LeafFrom(a);
    const CompTLFTextLeafAttrs defaultLeaf;
    CompTLFTextLeafAttrs emitted = leaf;
    // The family is blanked in a copy, and leaf itself stays complete. A null family counts as
    // empty for the comparison, as strcmp can't take null.
    if (std::strcmp(leaf.fontFamily ? leaf.fontFamily : "", defaultLeaf.fontFamily) == 0) emitted.fontFamily = "";
    EmitTLFCharacterAttributes(s, emitted, defaultLeaf);
    // Takes the value from the decoded record, where 0 has already become 2.
    s.tlf.whiteSpaceCollapse = leaf.whiteSpaceCollapse;
}

}  // namespace

void StartFXGRichText(FXGWriter& s, const uint64_t* a) {
    // The records are decoded again inside WriteRichTextFormats, which gets just the flat list.
    // These copies serve the stacks at the end of the function.
    const CTLFTextFlowAttrs flow = FlowFrom(a);
    const CompTLFParagraphAttrs paragraph = ParagraphFrom(a);
    const CompTLFTextLeafAttrs leaf = LeafFrom(a);
    FXGWriteStartTag(&s, fxg_id::RichText);
    // The rows come after the tag has been opened and before the foreign attributes, which are
    // added by the next call. WriteRichTextFormats is handed over to write the text formats among
    // them.
    WriteFXGRows(s, FXGViewOf<FXGRichTextDesc>(), a, false, &WriteRichTextFormats);  // the grid is not written
    EmitStartTagNS(s, PrivAttrsOf(reinterpret_cast<void*>(static_cast<uintptr_t>(a[kAttributes]))), nullptr, false);
    // The content inherits just the block progression and the first baseline offset from the text
    // flow. Padding, columns, line break and vertical alignment belong to the container, so they
    // stay at their defaults in the pushed record.
    CTLFTextFlowAttrs context;
    context.blockProgression = flow.blockProgression;
    context.firstBaselineOffsetKeyword = flow.firstBaselineOffsetKeyword;
    context.firstBaselineOffset = flow.firstBaselineOffset;
    s.tlf.flowStack.push_back(context);
    // Paragraph and character formats are inherited in full. EndFXGRichText takes one record off
    // each stack, so all three must be pushed here.
    s.tlf.paragraphStack.push_back(paragraph);
    s.tlf.leafStack.push_back(leaf);
}

void EndFXGRichText(FXGWriter& s) {
    FXGWriteEndTag(&s, fxg_id::RichText);
    // pop_back on an empty vector is undefined, so an end without a matching start leaves the
    // stacks alone.
    if (!s.tlf.leafStack.empty()) s.tlf.leafStack.pop_back();
    if (!s.tlf.paragraphStack.empty()) s.tlf.paragraphStack.pop_back();
    if (!s.tlf.flowStack.empty()) s.tlf.flowStack.pop_back();
}

}  // namespace zent
