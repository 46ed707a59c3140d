// The TLF parser: elements, attributes, reports and private attributes.
#include "tlf/tlf_parser.h"

#include <cstring>
#include <string>

#include "core/ops/tlf_ops.h"
#include "core/parse/xml_parser.h"
#include "core/state/reports.h"
#include "core/values/integer_text.h"
#include "core/values/values.h"
#include "core/vocab/vocab.h"
#include "tlf/tlf_digests.h"
#include "tlf/tlf_flat.h"
#include "core/vocab/vocab.h"

namespace zent {

namespace {

using State = ZentrovaTLFReaderData;

// Which inheritance stacks an element pushed on, kept per element so that its end pops exactly
// those: TextFlow and div record 7, p records 6, and span, a and tcy record 4.
constexpr uint8_t kPushContainer = 1, kPushParagraph = 2, kPushLeaf = 4;

// ---- Working records of one start tag -----------------------------------------------------

struct Work {
    explicit Work(State& s) : state(s) {}
    State& state;
    CFXGGroupAttributes group;
    CTLFTextFlowAttrs container;
    CTLFParagraphAttrs paragraph;
    CTLFTextLeafAttrs leaf;
    // Stays null when the tag has no href, and the a operation then gets a null text; an absent
    // target or source is sent as an empty text instead.
    const char* href = nullptr;
    const char* target = "";
    const char* source = "";
    // Kind 1 is what "auto" sets, so an img without width or height goes out as if "auto" had been
    // written.
    uint32_t widthKeyword = 1, heightKeyword = 1;
    CTLFDoublePercentUnion width, height;
};

template <class R>
R& Rec(Work& w);
template <>
CFXGGroupAttributes& Rec(Work& w) { return w.group; }
template <>
CTLFTextFlowAttrs& Rec(Work& w) { return w.container; }
template <>
CTLFParagraphAttrs& Rec(Work& w) { return w.paragraph; }
template <>
CTLFTextLeafAttrs& Rec(Work& w) { return w.leaf; }

// Finds the record type from a member pointer alone, so a row names just the member, as in
// Number<&G::x>, and Rec picks the matching record of Work.
template <class M>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
    using Record = R;
};

// A source text owned by the state, so that records inherited by later elements may keep it.
const char* Owned(State& s, const char* text) { return s.tlf.numberTexts.insert(text).first->c_str(); }

// Takes no percent sign; ReadPercent is the variant that does.
bool IsNumber(const char* v) { return IsNumberText(v, 0, false); }

// ---- Value readers: 0 when taken, else the code to report -------------------------------

using Reader = int32_t (*)(Work&, const char*);

// Takes a number together with its source text. Text that is no number leaves the inherited value
// in place, but a number out of range is stored first and reported afterwards: fontSize "800" puts
// 800 in the record and returns 12.
template <auto M, int Lo, int Hi, bool Ranged = true>
int32_t NumberKept(Work& w, const char* v) {
    if (!IsNumber(v)) return 12;
    const double d = ParseNumberText(v);
    Rec<typename MemberOf<decltype(M)>::Record>(w).*M = CZTReal(d, Owned(w.state, v));
    return Ranged && (d < Lo || d > Hi) ? 12 : 0;
}
// The bounds 0 and 0 are placeholders that Ranged = false keeps from being tested.
template <auto M>
int32_t Number(Work& w, const char* v) {
    return NumberKept<M, 0, 0, false>(w, v);
}

// The position of the name in the vocabulary's table is the code stored, so the table's order is
// part of the format. The match is exact, case included, and an unknown name leaves the inherited
// code untouched.
template <auto M, const char* (*Get)(int32_t), int Count, int First = 0>
int32_t Code(Work& w, const char* v) {
    for (int32_t k = First; k < Count; ++k)
        if (std::strcmp(Get(k), v) == 0) {
            Rec<typename MemberOf<decltype(M)>::Record>(w).*M = static_cast<uint32_t>(k);
            return 0;
        }
    return 12;
}

// Keeps the attribute's own pointer and tests nothing, so no text is refused here. NumberKept
// differs in that it stores its source text in the state.
template <auto M>
int32_t Text(Work& w, const char* v) {
    Rec<typename MemberOf<decltype(M)>::Record>(w).*M = v;
    return 0;
}

template <auto M>
int32_t Flag(Work& w, const char* v) {
    uint8_t f = 0;
    if (!ParseBoolText(v, f)) return 12;
    Rec<typename MemberOf<decltype(M)>::Record>(w).*M = f != 0;
    return 0;
}

// Gives a known name a fixed refusal. Without such a row the name would reach
// StoreTLFForeignAttribute, which adds it to the private attributes when the document is newer
// than the reader supports.
int32_t Refused(Work&, const char*) { return 9; }

int32_t GroupId(Work& w, const char* v) {
    // Stored before the test, so an id that is no identifier is reported and still reaches the
    // host.
    w.group.id = v;
    return IsIdentifierText(v) ? 0 : 12;
}
int32_t GroupBlendMode(Work& w, const char* v) {
    int32_t code = 0;
    if (!ParseBlendMode(v, code)) return 12;
    w.group.blendMode = static_cast<uint32_t>(code);
    return 0;
}

// Keyword-or-number pairs of the container: "inherit" (kind 1) or a number.
template <uint32_t CTLFTextFlowAttrs::*Kind, CZTReal CTLFTextFlowAttrs::*Value, bool ResetTo20 = false>
int32_t Padding(Work& w, const char* v) {
    if (std::strcmp(v, "inherit") == 0) {
        // With "inherit" the number keeps what the record held, except for columnGap, whose row
        // sets ResetTo20 and so sends 20 beside kind 1.
        w.container.*Kind = 1;
        if (ResetTo20) w.container.*Value = CZTReal(20.0);
        return 0;
    }
    if (!IsNumber(v)) return 12;
    const double d = ParseNumberText(v);
    // Kind 0 says that the number counts. It is stored ahead of the range test, so "1001" is kept
    // and reported with 12.
    w.container.*Kind = 0;
    w.container.*Value = CZTReal(d, Owned(w.state, v));
    return d < 0 || d > 1000 ? 12 : 0;
}

int32_t ColumnCount(Work& w, const char* v) {
    if (std::strcmp(v, "auto") == 0 || std::strcmp(v, "inherit") == 0) {
        // Only the two keywords get here, so the first letter is enough: "auto" gives 1 and
        // "inherit" gives 2.
        w.container.columnCountKeyword = v[0] == 'a' ? 1 : 2;
        w.container.columnCount = 0;
        return 0;
    }
    if (!IsNumber(v)) return 12;
    // The count is held as an integer and the bounds are tested on that integer, after it is
    // stored: 50 passes, while 51 is kept and reported.
    const int32_t n = ReadLeadingInt32(v);
    w.container.columnCountKeyword = 0;
    w.container.columnCount = n;
    return n < 0 || n > 50 ? 12 : 0;
}

// A keyword of the pair's table (codes from 1) or a number without source text.
template <uint32_t CTLFTextFlowAttrs::*Kind, CZTReal CTLFTextFlowAttrs::*Value, const char* (*Get)(int32_t),
          int Count, int Hi>
int32_t KeywordOrNumber(Work& w, const char* v) {
    // Starts at 1 because kind 0 is reserved for a plain number; a text equal to the table's entry
    // 0 therefore goes on to the number test.
    for (int32_t k = 1; k < Count; ++k)
        if (std::strcmp(Get(k), v) == 0) {
            w.container.*Kind = static_cast<uint32_t>(k);
            w.container.*Value = CZTReal(0.0);
            return 0;
        }
    if (!IsNumber(v)) return 12;
    const double d = ParseNumberText(v);
    w.container.*Kind = 0;
    // Unlike Padding this keeps no source text, so the host gets the value alone.
    w.container.*Value = CZTReal(d);
    return d < 0 || d > Hi ? 12 : 0;
}

// A number-or-percent: the number test with an optional '%', no source text.
bool ReadPercent(const char* v, CTLFDoublePercentUnion& out) {
    // out is written only after the test has passed, so callers can return at once on false with
    // their record unchanged.
    if (!IsNumberText(v, 0, true)) return false;
    out = PercentFromText(v);
    return true;
}

template <CTLFDoublePercentUnion CTLFTextLeafAttrs::*M>
int32_t Tracking(Work& w, const char* v) {
    CTLFDoublePercentUnion p;
    if (!ReadPercent(v, p)) return 12;
    w.leaf.*M = p;
    // The same bound holds for plain numbers and percentages, and the value is already stored when
    // it is found out of range.
    return p.value.value < -1000 || p.value.value > 1000 ? 12 : 0;
}

int32_t LineHeight(Work& w, const char* v) {
    CTLFDoublePercentUnion p;
    if (!ReadPercent(v, p)) return 12;
    w.leaf.lineHeight = p;
    // The bound depends on the percent flag: a stored value of 800 passes as a percentage but
    // gives 12 as a plain number.
    const double bound = p.isPercent ? 1000 : 720;
    return p.value.value < -bound || p.value.value > bound ? 12 : 0;
}

int32_t LeafColor(Work& w, const char* v) {
    uint16_t r = 0, g = 0, b = 0;
    // Text colour reports 4 where backgroundColor reports 12. The channels are read into locals,
    // so a text that fails leaves the inherited colour as it was.
    if (!ParseColorText(v, r, g, b, true)) return 4;
    w.leaf.color = CZTColor(r, g, b);
    return 0;
}

int32_t BackgroundAlpha(Work& w, const char* v) {
    if (std::strcmp(v, "inherit") == 0) {
        // Kind 1 goes with a full 1.0, so no earlier number stays beside the keyword.
        w.leaf.backgroundAlphaKeyword = 1;
        w.leaf.backgroundAlpha = CZTReal(1.0);
        return 0;
    }
    if (!IsNumber(v)) return 12;
    const double d = ParseNumberText(v);
    w.leaf.backgroundAlphaKeyword = 0;
    w.leaf.backgroundAlpha = CZTReal(d, Owned(w.state, v));
    return d < 0 || d > 1 ? 12 : 0;
}

int32_t BackgroundColor(Work& w, const char* v) {
    if (std::strcmp(v, "transparent") == 0 || std::strcmp(v, "inherit") == 0) {
        // 't' can only be "transparent" at this point, which gives 1; "inherit" gives 2. The
        // colour itself falls back to its default for both.
        w.leaf.backgroundColorKeyword = v[0] == 't' ? 1 : 2;
        w.leaf.backgroundColor = CZTColor();
        return 0;
    }
    uint16_t r = 0, g = 0, b = 0;
    if (!ParseColorText(v, r, g, b, true)) return 12;
    w.leaf.backgroundColorKeyword = 0;
    w.leaf.backgroundColor = CZTColor(r, g, b);
    return 0;
}

int32_t BaselineShift(Work& w, const char* v) {
    if (std::strcmp(v, "superscript") == 0 || std::strcmp(v, "subscript") == 0) {
        // Both words start with "su", so the third letter decides: 'p' in "superscript" gives 1,
        // 'b' in "subscript" gives 2.
        w.leaf.baselineShiftKeyword = v[1] == 'u' && v[2] == 'p' ? 1 : 2;
        w.leaf.baselineShift = CTLFDoublePercentUnion(0.0, false);
        return 0;
    }
    CTLFDoublePercentUnion p;
    if (!ReadPercent(v, p)) return 12;
    // Kind 0 marks a number. Whether it is a percentage stays in the value's own flag until Packer
    // folds it into the kind word.
    w.leaf.baselineShiftKeyword = 0;
    w.leaf.baselineShift = p;
    return p.value.value < -1000 || p.value.value > 1000 ? 12 : 0;
}

int32_t Href(Work& w, const char* v) {
    // Taken as it stands, even when empty; the start of an a element tests it once all attributes
    // are read, which also catches an absent href.
    w.href = v;
    return 0;
}
int32_t Target(Work& w, const char* v) {
    w.target = v;
    return 0;
}
int32_t Source(Work& w, const char* v) {
    w.source = v;
    return 0;
}
template <bool Width>
int32_t ImgSize(Work& w, const char* v) {
    // One body serves both sizes. Unlike the other numeric readers this one has no range, so a
    // number or percentage that parses is accepted.
    uint32_t& kind = Width ? w.widthKeyword : w.heightKeyword;
    CTLFDoublePercentUnion& size = Width ? w.width : w.height;
    if (std::strcmp(v, "auto") == 0) {
        kind = 1;
        size = CTLFDoublePercentUnion(0.0, false);
        return 0;
    }
    CTLFDoublePercentUnion p;
    if (!ReadPercent(v, p)) return 12;
    kind = 0;
    size = p;
    return 0;
}

// ---- The attribute groups ---------------------------------------------------------------

struct Row {
    // A row ties an attribute name to the function that checks and stores it; FindReader returns
    // the function and the attribute loop calls it.
    const char* name;
    Reader read;
};

using G = CFXGGroupAttributes;
using C = CTLFTextFlowAttrs;
using P = CTLFParagraphAttrs;
using L = CTLFTextLeafAttrs;

// The scaleGrid rows fill the record although the group block has no words for them, and the last
// four rows refuse their names outright.
constexpr Row kGroupRows[] = {
    {"rotation", &Number<&G::rotation>},
    {"scaleX", &Number<&G::scaleX>},
    {"scaleY", &Number<&G::scaleY>},
    {"x", &Number<&G::x>},
    {"y", &Number<&G::y>},
    {"blendMode", &GroupBlendMode},
    {"alpha", &NumberKept<&G::alpha, 0, 1>},
    {"id", &GroupId},
    {"scaleGridLeft", &Number<&G::scaleGridLeft>},
    {"scaleGridRight", &Number<&G::scaleGridRight>},
    {"scaleGridTop", &Number<&G::scaleGridTop>},
    {"scaleGridBottom", &Number<&G::scaleGridBottom>},
    {"maskType", &Code<&G::maskType, GetMaskTypeValueName, 3>},
    {"visible", &Flag<&G::visible>},
    {"luminosityInvert", &Flag<&G::luminosityInvert>},
    {"luminosityClip", &Flag<&G::luminosityClip>},
    {"viewHeight", &Refused},
    {"viewWidth", &Refused},
    {"includeIn", &Refused},
    {"excludeFrom", &Refused},
};

// columnGap is the one Padding row that resets its number to 20 on "inherit". columnWidth may
// reach 8000, firstBaselineOffset 1000.
constexpr Row kContainerRows[] = {
    {"blockProgression", &Code<&C::blockProgression, GetTLFBlockProgressionName, kTLFBlockProgressionCount>},
    {"paddingLeft", &Padding<&C::paddingLeftKeyword, &C::paddingLeft>},
    {"paddingRight", &Padding<&C::paddingRightKeyword, &C::paddingRight>},
    {"paddingTop", &Padding<&C::paddingTopKeyword, &C::paddingTop>},
    {"paddingBottom", &Padding<&C::paddingBottomKeyword, &C::paddingBottom>},
    {"lineBreak", &Code<&C::lineBreak, GetTLFLineBreakName, kTLFLineBreakCount>},
    {"columnGap", &Padding<&C::columnGapKeyword, &C::columnGap, true>},
    {"columnCount", &ColumnCount},
    {"columnWidth",
     &KeywordOrNumber<&C::columnWidthKeyword, &C::columnWidth, GetTLFNumberAutoInheritName, kTLFNumberAutoInheritCount,
                      8000>},
    {"firstBaselineOffset",
     &KeywordOrNumber<&C::firstBaselineOffsetKeyword, &C::firstBaselineOffset, GetTLFFirstBaselineOffsetName,
                      kTLFFirstBaselineOffsetCount, 1000>},
    {"verticalAlign", &Code<&C::verticalAlign, GetTLFVerticalAlignName, kTLFVerticalAlignCount>},
};

// textAlign and textAlignLast share one name table, so equal codes mean the same alignment in
// both.
constexpr Row kParagraphRows[] = {
    {"textAlign", &Code<&P::textAlign, GetTLFTextAlignName, kTLFTextAlignCount>},
    {"textAlignLast", &Code<&P::textAlignLast, GetTLFTextAlignName, kTLFTextAlignCount>},
    {"textIndent", &NumberKept<&P::textIndent, -1000, 1000>},
    {"paragraphStartIndent", &NumberKept<&P::paragraphStartIndent, 0, 1000>},
    {"paragraphEndIndent", &NumberKept<&P::paragraphEndIndent, 0, 1000>},
    {"paragraphSpaceBefore", &NumberKept<&P::paragraphSpaceBefore, 0, 1000>},
    {"paragraphSpaceAfter", &NumberKept<&P::paragraphSpaceAfter, 0, 1000>},
    {"direction", &Code<&P::direction, GetTLFDirectionName, kTLFDirectionCount>},
    {"justificationRule", &Code<&P::justificationRule, GetTLFJustificationRuleName, kTLFJustificationRuleCount>},
    {"justificationStyle", &Code<&P::justificationStyle, GetTLFJustificationStyleName, kTLFJustificationStyleCount>},
    {"textJustify", &Code<&P::textJustify, GetTLFTextJustifyName, kTLFTextJustifyCount>},
    {"leadingModel", &Code<&P::leadingModel, GetTLFLeadingModelName, kTLFLeadingModelCount>},
    {"tabStops", &Text<&P::tabStops>},
};

// Each refusal from these readers is 12, save for color, which gives 4. Ranges stand in the row
// where NumberKept is used and in the reader itself elsewhere.
constexpr Row kLeafRows[] = {
    {"fontFamily", &Text<&L::fontFamily>},
    {"fontSize", &NumberKept<&L::fontSize, 1, 720>},
    {"fontStyle", &Code<&L::fontStyle, GetTLFFontStyleName, kTLFFontStyleCount>},
    {"fontWeight", &Code<&L::fontWeight, GetTLFFontWeightName, kTLFFontWeightCount>},
    {"kerning", &Code<&L::kerning, GetTLFKerningName, kTLFKerningCount>},
    {"lineHeight", &LineHeight},
    {"textDecoration", &Code<&L::textDecoration, GetTLFTextDecorationName, kTLFTextDecorationCount>},
    {"lineThrough", &Flag<&L::lineThrough>},
    {"color", &LeafColor},
    {"textAlpha", &NumberKept<&L::textAlpha, 0, 1>},
    {"whiteSpaceCollapse", &Code<&L::whiteSpaceCollapse, GetTLFWhiteSpaceCollapseName, kTLFWhiteSpaceCollapseCount>},
    {"backgroundAlpha", &BackgroundAlpha},
    {"backgroundColor", &BackgroundColor},
    {"baselineShift", &BaselineShift},
    {"breakOpportunity", &Code<&L::breakOpportunity, GetTLFBreakOpportunityName, kTLFBreakOpportunityCount>},
    {"digitCase", &Code<&L::digitCase, GetTLFDigitCaseName, kTLFDigitCaseCount>},
    {"digitWidth", &Code<&L::digitWidth, GetTLFDigitWidthName, kTLFDigitWidthCount>},
    {"dominantBaseline", &Code<&L::dominantBaseline, GetTLFDominantBaselineName, kTLFDominantBaselineCount>},
    {"alignmentBaseline", &Code<&L::alignmentBaseline, GetTLFAlignmentBaselineName, kTLFAlignmentBaselineCount>},
    {"ligatureLevel", &Code<&L::ligatureLevel, GetTLFLigatureLevelName, kTLFLigatureLevelCount>},
    {"locale", &Text<&L::locale>},
    {"typographicCase", &Code<&L::typographicCase, GetTLFTypographicCaseName, kTLFTypographicCaseCount>},
    {"trackingLeft", &Tracking<&L::trackingLeft>},
    {"trackingRight", &Tracking<&L::trackingRight>},
    {"textRotation", &Code<&L::textRotation, GetTLFTextRotationName, kTLFTextRotationCount>},
};

constexpr Row kLinkRows[] = {{"href", &Href}, {"target", &Target}};
constexpr Row kImgRows[] = {{"width", &ImgSize<true>}, {"height", &ImgSize<false>}, {"source", &Source}};

// The rows name the vocabulary's attributes in the vocabulary's order.
template <std::size_t N, std::size_t M>
constexpr bool RowsFollow(const Row (&rows)[N], const char* const (&names)[M]) {
    // The vocabulary arrays hold one entry more than there are rows, so ten rows need an array of
    // eleven. That extra entry is not compared.
    if (N + 1 != M) return false;
    for (std::size_t k = 0; k < N; ++k) {
        const char* a = rows[k].name;
        const char* b = names[k];
        while (*a && *a == *b) ++a, ++b;
        // The loop stops at the first difference or at the end of a, so unequal characters here
        // also catch one name being a prefix of the other.
        if (*a != *b) return false;
    }
    return true;
}

struct Group {
    const Row* rows;
    std::size_t count;
};
template <std::size_t N>
constexpr Group GroupOf(const Row (&rows)[N]) {
    return Group{rows, N};
}

// The bit's position is the index of the group in FindReader's kGroups: kLeaf = 8 is 1 << 3 and
// picks kLeafRows at index 3. A new group must be added in the same place in both.
enum GroupBit : uint8_t { kGroup = 1, kContainer = 2, kParagraph = 4, kLeaf = 8, kLink = 16, kImg = 32 };

// The groups each tag accepts, in lookup order.
uint8_t AcceptedGroups(int32_t tag) {
    // Tags that fall to the default, such as br, tab and the three link formats, own no
    // attributes, so whatever they carry is handled as a foreign attribute.
    switch (tag) {
        case tlf_id::TextFlow: return kGroup | kContainer | kParagraph | kLeaf;
        case tlf_id::div: return kContainer | kParagraph | kLeaf;
        case tlf_id::p: return kParagraph | kLeaf;
        case tlf_id::span:
        case tlf_id::tcy:
        case tlf_id::TextLayoutFormat: return kLeaf;
        case tlf_id::a: return kLeaf | kLink;
        case tlf_id::img: return kLeaf | kImg;
        default: return 0;
    }
}

Reader FindReader(uint8_t groups, const char* name) {
    static const Group kGroups[] = {GroupOf(kGroupRows),     GroupOf(kContainerRows), GroupOf(kParagraphRows),
                                    GroupOf(kLeafRows),      GroupOf(kLinkRows),      GroupOf(kImgRows)};
    // Groups are searched from the lowest bit up and the first equal name wins. A null result is
    // no error yet: it sends the attribute to StoreTLFForeignAttribute.
    for (int g = 0; g < 6; ++g) {
        if (!(groups & (1u << g))) continue;
        for (std::size_t k = 0; k < kGroups[g].count; ++k)
            if (std::strcmp(kGroups[g].rows[k].name, name) == 0) return kGroups[g].rows[k].read;
    }
    return nullptr;
}

// ---- Stacks and calls -------------------------------------------------------------------


template <int W>
ZentrovaError* Call(State& s, const TLFFlatArgs& args) {
    // CallTLFFlat calls nothing and returns an empty result when the number of words differs from
    // the operation's arguments, so each case must put exactly the words its operation takes.
    return CallTLFFlat<W>(s.tlfHandlers, s.tlfHandlerContext, args).record;
}

// An empty set is passed as null. Otherwise the host gets the caller's own set by address, which
// must live until the call has returned.
void PutPrivate(TLFFlatArgs& a, RNPrivAttrs& set) { a.putPointer(set.isEmpty() ? nullptr : &set); }

// The element-stack depth the element being started or ended has.
std::size_t StartDepth(const State& s) { return s.elementStack.size() + 1; }

void RecordPushes(State& s, uint8_t mask) {
    // Records at this depth or deeper are left over from elements that are already closed. The end
    // of br, tab, img and TextLayoutFormat returns before TakePushes, so their records wait here
    // until a sibling starts or an outer element ends.
    auto& pushes = s.tlf.pushes;
    while (!pushes.empty() && pushes.back().depth >= StartDepth(s)) pushes.pop_back();
    pushes.push_back({StartDepth(s), mask});
}

// What the element now ending pushed (0 when nothing is recorded for it).
uint8_t TakePushes(State& s) {
    auto& pushes = s.tlf.pushes;
    const std::size_t depth = s.elementStack.size();
    while (!pushes.empty() && pushes.back().depth > depth) pushes.pop_back();
    // A record of another depth belongs to an outer element and must stay for that element's own
    // end.
    if (pushes.empty() || pushes.back().depth != depth) return 0;
    const uint8_t mask = pushes.back().mask;
    pushes.pop_back();
    return mask;
}

void PopPushes(State& s, uint8_t mask) {
    // Each stack is tested for being empty first, since pop_back on an empty container is
    // undefined.
    if ((mask & kPushLeaf) && !s.tlf.leafStack.empty()) s.tlf.leafStack.pop_back();
    if ((mask & kPushParagraph) && !s.tlf.paragraphStack.empty()) s.tlf.paragraphStack.pop_back();
    if ((mask & kPushContainer) && !s.tlf.flowStack.empty()) s.tlf.flowStack.pop_back();
}

// What a start tag contributes to the subtree checksums: the attributes that differ from
// what the element inherits (the group against its defaults).
void DigestStart(State& s, int32_t tag, const Work& w, const CTLFTextFlowAttrs& container,
                 const CTLFParagraphAttrs& paragraph, const CTLFTextLeafAttrs& leaf) {
    // The order of the writes is part of the checksum: moving a group or an attribute changes the
    // digest of the same markup.
    DigestStream& d = s.digestStream;
    const uint8_t groups = AcceptedGroups(tag);
    if (groups & kGroup) DigestGroupAttributes(w.group, d);
    if (groups & kContainer) DigestTLFContainerAttributes(w.container, d, container);
    if (groups & kParagraph) DigestTLFParagraphAttributes(w.paragraph, d, paragraph);
    if (groups & kLeaf) DigestTLFLeafAttributes(w.leaf, d, leaf);
    if (groups & kLink) {
        // The name is written even when the tag has no href, so a link without one still leaves a
        // mark; target is left out when empty.
        d.writeString("href");
        if (w.href) d.writeString(w.href);
        if (w.target && *w.target) {
            d.writeString("target");
            d.writeString(w.target);
        }
    }
    if (groups & kImg) {
        // Only a size given as a number or percentage is written, so "auto" and an absent
        // attribute digest alike.
        if (w.widthKeyword == 0) DigestPercentValue(w.width, d, "width", 0.0, false);
        if (w.heightKeyword == 0) DigestPercentValue(w.height, d, "height", 0.0, false);
        if (w.source && *w.source) {
            d.writeString("source");
            d.writeString(w.source);
        }
    }
}

void DeliverPendingText(State& s) {
    if (s.text.empty()) return;
    // Here any non-null result ends the read by a throw, without asking TLFResultPasses as the
    // other steps do.
    if (FlushTLFText(s)) throw error(23);
}

// The first refusal among the implied ends and starts that an element needs before its own
// call: the element's result carries it when its own call did not refuse, so that the reader
// that reports the result ends the read on it.
void KeepRefusal(ZentrovaError*& kept, ZentrovaError* result) {
    // The first refusal stays: when an implied span end and then an implied paragraph start are
    // both refused, the span's result is the one reported.
    if (!kept && !TLFResultPasses(result)) kept = result;
}
ZentrovaError* WithRefusal(ZentrovaError* result, ZentrovaError* refusal) {
    // The element's own refusal takes precedence. The earlier one is returned only when the
    // element's call passed, and would otherwise be lost behind that success.
    return refusal && TLFResultPasses(result) ? refusal : result;
}

}  // namespace

// These checks stop the build when a row is missing, added or out of order against the
// vocabulary's arrays.
static_assert(RowsFollow(kContainerRows, kTLFFlowAttributeNames), "container rows follow the vocabulary");
static_assert(RowsFollow(kParagraphRows, kTLFParagraphAttributeNames), "paragraph rows follow the vocabulary");
static_assert(RowsFollow(kLeafRows, kTLFLeafAttributeNames), "character rows follow the vocabulary");
static_assert(RowsFollow(kLinkRows, kTLFLinkAttributeNames) && RowsFollow(kImgRows, kTLFImgAttributeNames),
              "link and img rows follow the vocabulary");

// ---- Reports ------------------------------------------------------------------------------

void ReportTLFError(ZentrovaTLFReaderData& state, int32_t code, const char* attributeName,
                    const char* attributeValue, uint64_t category, int32_t severity, bool refusal) {
    // Copied into the state because the report record holds bare pointers; they stay valid after
    // this function returns, until the next report overwrites the strings.
    state.errorAttributeName.assign(attributeName ? attributeName : "");
    state.errorAttributeValue.assign(attributeValue ? attributeValue : "");
    if (attributeName && attributeValue) {
        const ExpatNameTriplet n(attributeName);
        // A prefixed name arrives as the parser's namespace triplet, so it is replaced by its
        // qualified form before the host sees it.
        if (!n.isPrefixEmpty()) state.errorAttributeName = n.qualifiedName();
    }
    xqvs::QVSError& r = StartReportRecord(state, category, code);
    r.message = GetErrorText(kCategoryReader, code);
    r.attributeName = state.errorAttributeName.c_str();
    r.attributeValue = state.errorAttributeValue.c_str();
    if (state.elementId == -1)
        r.elementName = "Invalid TLF tag";
    else if (state.tlfTagId >= 0)
        r.elementName = GetTLFTagName(state.tlfTagId);
    // A severity of 0 or more from the caller is used as given; a negative one asks the grade
    // table for the level of this code.
    const uint64_t level =
        severity >= 0 ? static_cast<uint64_t>(severity) : GradeReport(kReaderCodeGrades, category, code);
    r.severity = level;
    ZentrovaError* answer = nullptr;
    // A report procedure set on the state takes the place of the host table's ReportError; one
    // report does not go to both.
    if (state.tlf.reportProc)
        answer = state.tlf.reportProc(&state, static_cast<int32_t>(level), &r);
    else
        answer = CallTLF<kTLFWord_ReportError>(state.tlfHandlers, state.tlfHandlerContext, static_cast<int32_t>(level),
                                               ToC(&r))
                     .record;
    // Level 3 ends the read in any case, level 2 only for a refusal. A non-null answer from the
    // host stops the parser below at any level, but is not kept as the ending report by itself.
    const bool ends = level >= 3 || (refusal && level >= 2);
    // Only the first ending report is kept; later ones are still delivered to the host but do not
    // replace it.
    if (ends && !state.tlf.fatalReported) {
        state.tlf.fatalReported = true;
        KeepTLFEndingReport(state, r);
    }
    // Stopping the parser does not unwind: control returns to the caller, which finishes its
    // current element, so code after a report must cope with the refused value.
    if ((answer || ends) && state.parser) state.parser->stop();
}

void KeepTLFEndingReport(ZentrovaTLFReaderData& state, const xqvs::QVSError& r) {
    xqvs::QVSError& kept = state.tlf.endingReport;
    kept = r;
    // These pointers may lead into strings of the state that the next report changes, so the kept
    // copy drops them rather than let them show another report's text.
    kept.elementName = kept.attributeName = kept.attributeValue = nullptr;
}

// ---- Private attributes -------------------------------------------------------------------

bool TLFDocumentIsNewer(const ZentrovaTLFReaderData& s) {
    // The minor version counts only when the major ones are equal: against a supported (2, 0), the
    // pair (2, 1) is newer and (1, 9) is not.
    return s.majorVersion > s.supportedMajorVersion ||
           (s.majorVersion == s.supportedMajorVersion && s.minorVersion > s.supportedMinorVersion);
}

int32_t StoreTLFForeignAttribute(ZentrovaTLFReaderData& state, const char* name, const char* value, RNPrivAttrs& set) {
    // Returns 0 only for an attribute that has a prefix and a namespace other than the current one
    // and was stored. Any other outcome is a code for the caller to report.
    if (!name) return 9;
    const ExpatNameTriplet n(name);
    if (n.isLocalNameEmpty()) return 10;
    const std::string& current = CurrentNamespaceURI(state);
    const bool foreign = !n.isPrefixEmpty() && !n.uriEquals(current.c_str());
    // In a newer document attributes of the reader's own namespace are kept too, since they may be
    // ones it does not know yet.
    if (foreign || TLFDocumentIsNewer(state)) {
        if (set.addAttribute(n.uri(), n.prefix(), n.localName(), value ? value : "")) return 9;
    }
    // Storing does not settle the result: an unprefixed attribute in a newer document is added to
    // the set and still returns 9.
    if (n.isUriEmpty() || n.isPrefixEmpty() || n.uriEquals(current.c_str())) return 9;
    return 0;
}

int32_t StoreTLFPrivateAttributes(ZentrovaTLFReaderData& state, const char** attributes, RNPrivAttrs& set,
                                  bool storeAll) {
    // An empty list is answered with 9 and not with success, so a caller with nothing to store
    // must expect that code.
    if (!attributes || !attributes[0]) return 9;
    const std::string& current = CurrentNamespaceURI(state);
    int32_t problem = 0;
    for (const char** a = attributes; a[0]; a += 2) {
        const ExpatNameTriplet n(a[0]);
        // A nameless attribute is skipped and the rest are still stored.
        if (n.isLocalNameEmpty()) {
            problem = 10;
            continue;
        }
        const bool foreign = !n.isPrefixEmpty() && !n.uriEquals(current.c_str());
        // storeAll lifts the namespace test for the whole list. Without it an attribute of the
        // current namespace is kept only when the document is newer.
        if (storeAll || foreign || TLFDocumentIsNewer(state)) {
            if (set.addAttribute(n.uri(), n.prefix(), n.localName(), a[1] ? a[1] : "")) problem = 10;
        } else {
            problem = 9;
        }
    }
    // The last problem wins and a later success does not clear it: a nameless attribute (10)
    // followed by one of the current namespace that is not stored (9) returns 9.
    return problem;
}

// ---- Elements -----------------------------------------------------------------------------

ZentrovaError* ParseTLFStartElement(ZentrovaTLFReaderData& state, const char** attributes, int32_t tag) {
    State& s = state;
    Work w(s);
    // Set before anything is reported, because ReportTLFError takes the element's name from it.
    s.tlfTagId = tag;
    // CheckTLFNesting sees only the direct parent, so a inside tcy inside a passes there. The open
    // flags catch it at any distance; the element is reported and then still handled.
    if ((tag == tlf_id::tcy && s.tlf.tcyOpen) || (tag == tlf_id::a && s.tlf.aOpen)) ReportTLFError(s, 11, "", "", 1);

    // Inheritance: a TextFlow starts from the defaults.
    CTLFTextFlowAttrs inheritedContainer;
    CompTLFParagraphAttrs inheritedParagraph;
    CompTLFTextLeafAttrs inheritedLeaf;
    // The tops of the stacks are what the nearest open element pushed. TextFlow ignores them, so a
    // flow does not take on formatting from around it.
    if (tag != tlf_id::TextFlow) {
        inheritedContainer = TopTLFTextFlowAttrs(s.tlf.flowStack);
        inheritedParagraph = TopTLFParagraph(s.tlf);
        inheritedLeaf = TopTLFLeaf(s.tlf);
    }
    // Of the container attributes just these three pass down to children. Padding, columns and the
    // others start from their defaults in every element.
    w.container.blockProgression = inheritedContainer.blockProgression;
    w.container.firstBaselineOffsetKeyword = inheritedContainer.firstBaselineOffsetKeyword;
    w.container.firstBaselineOffset = inheritedContainer.firstBaselineOffset;
    w.paragraph = inheritedParagraph;
    {
        // Everything in the character record is inherited except the background, which is set back
        // to defaults; a span inside a coloured one therefore does not repeat that colour.
        const CTLFTextLeafAttrs fresh;
        w.leaf = inheritedLeaf;
        w.leaf.backgroundAlphaKeyword = fresh.backgroundAlphaKeyword;
        w.leaf.backgroundAlpha = fresh.backgroundAlpha;
        w.leaf.backgroundColorKeyword = fresh.backgroundColorKeyword;
        w.leaf.backgroundColor = fresh.backgroundColor;
    }
    // Collects the foreign attributes. It must outlive the host call, since the argument block
    // carries its address.
    RNPrivAttrs priv;

    // Pre-steps.
    ZentrovaError* refused = nullptr;
    // The host must see a well-formed sequence, so groups left open are closed and missing ones
    // opened before the element's own call.
    switch (tag) {
        case tlf_id::p:
            // Pending text belongs to the paragraph and span still open, so it must go out before
            // they are ended.
            DeliverPendingText(s);
            // Closes whatever paragraph and span are open, implied or not, because a p cannot
            // start within another.
            KeepRefusal(refused, FlushTLFPendingEnds(s, s.tlf.paragraphOpen != 0, s.tlf.spanOpen != 0));
            break;
        case tlf_id::span:
            DeliverPendingText(s);
            // The paragraph stays open: a new span ends only the span before it, and then gets an
            // implied paragraph if there is none.
            KeepRefusal(refused, FlushTLFPendingEnds(s, false, s.tlf.spanOpen != 0));
            if (!s.tlf.paragraphOpen) KeepRefusal(refused, FlushTLFPendingStarts(s, true, false));
            break;
        case tlf_id::a:
        // While the depth is above 0, FlushTLFPendingStarts and FlushTLFPendingEnds leave
        // paragraphs alone. It is raised even if the call is later refused, since the end tag
        // lowers it in any case.
        case tlf_id::tcy: ++s.tlf.linkDepth; break;
        case tlf_id::br:
        // A break or tab needs both a paragraph and a span around it, whereas img needs just the
        // paragraph.
        case tlf_id::tab: KeepRefusal(refused, FlushTLFPendingStarts(s, !s.tlf.paragraphOpen, !s.tlf.spanOpen)); break;
        case tlf_id::img: KeepRefusal(refused, FlushTLFPendingStarts(s, !s.tlf.paragraphOpen, false)); break;
        default: break;
    }
    // What this element will push, recorded now: its end must find it even when nothing is
    // pushed.
    RecordPushes(s, 0);

    const uint8_t groups = AcceptedGroups(tag);
    for (const char** a = attributes; a && a[0]; a += 2) {
        const char* value = a[1] ? a[1] : "";
        const Reader read = FindReader(groups, a[0]);
        // A vocabulary name of a group this tag does not accept finds no reader either: fontSize
        // on br is treated like an unknown attribute.
        const int32_t code = read ? read(w, value) : StoreTLFForeignAttribute(s, a[0], value, priv);
        // The loop goes on after a report, so one tag can report several attributes, each with its
        // own name and value.
        if (code) ReportTLFError(s, code, a[0], value, 1);
    }

    // Runs before the call, so an element the host refuses still counts in the checksum, and while
    // inheritedLeaf still holds the parent's values; the push further down overwrites it.
    if (s.digestStream.isActive()) DigestStart(s, tag, w, inheritedContainer, inheritedParagraph, inheritedLeaf);

    TLFFlatArgs args;
    ZentrovaError* result = nullptr;
    uint8_t push = 0;
    switch (tag) {
        case tlf_id::TextFlow:
            // The blocks must follow the operation's argument order. Here they make 12 + 19 + 14 +
            // 35 words and one private pointer, 81 in all, which fits the 96 of TLFFlatArgs.
            PackTLFGroup(args, w.group);
            PackTLFContainer(args, w.container);
            PackTLFParagraph(args, w.paragraph);
            PackTLFCharacter(args, w.leaf);
            PutPrivate(args, priv);
            result = Call<kTLFWord_StartTextFlow>(s, args);
            push = kPushContainer | kPushParagraph | kPushLeaf;
            // Implied paragraphs and spans are started only in this state, so after a refused
            // TextFlow none are made up.
            if (TLFResultPasses(result)) s.tlfState = TLFReadState::inFlow;
            break;
        case tlf_id::div:
            PackTLFContainer(args, w.container);
            PackTLFParagraph(args, w.paragraph);
            PackTLFCharacter(args, w.leaf);
            PutPrivate(args, priv);
            result = Call<kTLFWord_StartDiv>(s, args);
            push = kPushContainer | kPushParagraph | kPushLeaf;
            break;
        case tlf_id::p:
            // Marked open before the call and left so even on a refusal. Clearing the implied flag
            // keeps the end of an enclosing div from closing this paragraph as an implied one.
            s.tlf.paragraphOpen = 1;
            s.tlf.paragraphImplied = 0;
            PackTLFParagraph(args, w.paragraph);
            PackTLFCharacter(args, w.leaf);
            PutPrivate(args, priv);
            // The last word tells an explicit start (0) from an implied one, for which
            // StartImplied puts 1.
            args.putCode(0);
            result = Call<kTLFWord_StartP>(s, args);
            push = kPushParagraph | kPushLeaf;
            break;
        case tlf_id::span:
        case tlf_id::tcy:
        case tlf_id::TextLayoutFormat:
        case tlf_id::a:
        case tlf_id::img:
            if (tag == tlf_id::span) {
                s.tlf.spanOpen = 1;
                s.tlf.spanImplied = 0;
            }
            // An absent and an empty href are reported alike, and the call still goes out with the
            // value as it stands.
            if (tag == tlf_id::a && (!w.href || !*w.href)) ReportTLFError(s, 3, "href", "", 1);
            args.putCode(0);
            PackTLFCharacter(args, w.leaf);
            if (tag == tlf_id::a) {
                args.putText(w.href);
                args.putText(w.target);
            }
            if (tag == tlf_id::img) {
                // Kind, value and percent flag go out for each size even for "auto", since the
                // operation has a fixed number of words.
                args.putCode(w.widthKeyword);
                args.putReal(w.width.value);
                args.putCode(w.width.isPercent ? 1 : 0);
                args.putCode(w.heightKeyword);
                args.putReal(w.height.value);
                args.putCode(w.height.isPercent ? 1 : 0);
                args.putText(w.source);
            }
            PutPrivate(args, priv);
            if (tag == tlf_id::span) {
                args.putCode(0);
                result = Call<kTLFWord_StartSpan>(s, args);
            } else if (tag == tlf_id::tcy) {
                result = Call<kTLFWord_StartTcy>(s, args);
            } else if (tag == tlf_id::a) {
                result = Call<kTLFWord_StartA>(s, args);
            } else if (tag == tlf_id::img) {
                result = Call<kTLFWord_AddImg>(s, args);
            } else {
                result = Call<kTLFWord_AddTextLayoutFormat>(s, args);
            }
            // img and TextLayoutFormat have no content that could inherit from them, so they leave
            // push at 0.
            if (tag == tlf_id::span || tag == tlf_id::a || tag == tlf_id::tcy) push = kPushLeaf;
            // Set only on success, unlike linkDepth: after a refused a, a nested one is not
            // reported as a link within a link.
            if (TLFResultPasses(result)) {
                if (tag == tlf_id::a) s.tlf.aOpen = 1;
                if (tag == tlf_id::tcy) s.tlf.tcyOpen = 1;
            }
            break;
        case tlf_id::linkNormalFormat:
        case tlf_id::linkHoverFormat:
        case tlf_id::linkActiveFormat:
            // Leaving inFlow keeps FlushTLFPendingStarts from making up paragraphs inside a link
            // format; the matching end sets inFlow again.
            s.tlfState = TLFReadState::inLinkFormat;
            PutPrivate(args, priv);
            result = tag == tlf_id::linkNormalFormat  ? Call<kTLFWord_StartLinkNormalFormat>(s, args)
                     : tag == tlf_id::linkHoverFormat ? Call<kTLFWord_StartLinkHoverFormat>(s, args)
                                                      : Call<kTLFWord_StartLinkActiveFormat>(s, args);
            break;
        case tlf_id::br:
        case tlf_id::tab:
            PutPrivate(args, priv);
            result = tag == tlf_id::br ? Call<kTLFWord_AddBr>(s, args) : Call<kTLFWord_AddTab>(s, args);
            break;
        default:
            break;
    }
    // A refused element pushes nothing and its recorded mask stays 0, so its end pops nothing that
    // belongs to a parent.
    if (push && TLFResultPasses(result)) {
        // Starts from the parent's container and takes over just the attributes that are
        // inherited; the element's padding and columns do not reach the stack.
        CTLFTextFlowAttrs container = inheritedContainer;
        container.blockProgression = w.container.blockProgression;
        container.firstBaselineOffsetKeyword = w.container.firstBaselineOffsetKeyword;
        container.firstBaselineOffset = w.container.firstBaselineOffset;
        if (push & kPushContainer) s.tlf.flowStack.push_back(container);
        if (push & kPushParagraph) s.tlf.paragraphStack.emplace_back(w.paragraph);
        if (push & kPushLeaf) {
            // The inherited record is reused as the new stack entry and then moved from, so it
            // must not be read after this block.
            inheritedLeaf.copyFrom(w.leaf);
            s.tlf.leafStack.push_back(std::move(inheritedLeaf));
        }
        // The mask is written last, onto the record made before the attributes were read, so it
        // names only pushes that took place.
        s.tlf.pushes.back().mask = push;
    }
    return WithRefusal(result, refused);
}

ZentrovaError* ParseTLFEndElement(ZentrovaTLFReaderData& state, int32_t tag) {
    State& s = state;
    // Tags that were complete with their start call, br, tab, img and TextLayoutFormat, have no
    // end operation and return here, as do unknown elements.
    if (tag < tlf_id::TextFlow || tag > tlf_id::linkActiveFormat || tag == tlf_id::TextLayoutFormat) return nullptr;
    // Needs the element still on the element stack, because the record is found by its depth.
    const uint8_t pushed = TakePushes(s);
    TLFFlatArgs none;
    TLFFlatArgs explicitEnd;
    explicitEnd.putCode(0);
    ZentrovaError* result = nullptr;
    ZentrovaError* refused = nullptr;
    switch (tag) {
        case tlf_id::TextFlow:
            result = Call<kTLFWord_EndTextFlow>(s, none);
            if (TLFResultPasses(result)) s.tlfState = TLFReadState::outside;
            break;
        case tlf_id::div:
            // Only implied groups are closed here; explicit ones are ended by their own end tags.
            KeepRefusal(refused, FlushTLFPendingEnds(s, s.tlf.paragraphOpen && s.tlf.paragraphImplied,
                                                     s.tlf.spanOpen && s.tlf.spanImplied));
            result = Call<kTLFWord_EndDiv>(s, none);
            break;
        case tlf_id::p:
            KeepRefusal(refused, FlushTLFPendingEnds(s, false, s.tlf.spanOpen && s.tlf.spanImplied));
            result = Call<kTLFWord_EndP>(s, explicitEnd);
            // Stays open if the host refuses the end, whereas an implied end in
            // FlushTLFPendingEnds clears its flags whatever the answer.
            if (TLFResultPasses(result)) s.tlf.paragraphOpen = 0;
            break;
        case tlf_id::span:
            result = Call<kTLFWord_EndSpan>(s, explicitEnd);
            if (TLFResultPasses(result)) s.tlf.spanOpen = 0;
            break;
        case tlf_id::a:
            result = Call<kTLFWord_EndA>(s, none);
            // Cleared whatever the host answers, since the link is over in the markup and a
            // following one is not nested in it.
            s.tlf.aOpen = 0;
            if (s.tlf.linkDepth > 0) --s.tlf.linkDepth;
            break;
        case tlf_id::tcy:
            result = Call<kTLFWord_EndTcy>(s, none);
            s.tlf.tcyOpen = 0;
            if (s.tlf.linkDepth > 0) --s.tlf.linkDepth;
            break;
        case tlf_id::linkNormalFormat: result = Call<kTLFWord_EndLinkNormalFormat>(s, none); s.tlfState = TLFReadState::inFlow; break;
        case tlf_id::linkHoverFormat: result = Call<kTLFWord_EndLinkHoverFormat>(s, none); s.tlfState = TLFReadState::inFlow; break;
        case tlf_id::linkActiveFormat: result = Call<kTLFWord_EndLinkActiveFormat>(s, none); s.tlfState = TLFReadState::inFlow; break;
        default: break;
    }
    // The element is closed in the markup whatever its end operation answered: what it
    // pushed goes, so that its siblings inherit from their own parent.
    PopPushes(s, pushed);
    return WithRefusal(result, refused);
}

// ---- Pending elements and text ------------------------------------------------------------

namespace {

// An implied paragraph (word 7) or span (word 9): the records on top of the stacks, no
// private attributes, implied 1; on success the group is open and implied.
template <int W>
ZentrovaError* StartImplied(State& s, uint8_t& open, uint8_t& implied) {
    TLFFlatArgs args;
    // The two operations differ only in front: a paragraph block of 14 words or a single 0. With
    // 35 character words, the null pointer and the implied flag that makes 51 and 38 words.
    if (W == kTLFWord_StartP)
        PackTLFParagraph(args, TopTLFParagraph(s.tlf));
    else
        args.putCode(0);
    PackTLFCharacter(args, TopTLFLeaf(s.tlf));
    args.putPointer(nullptr);
    args.putCode(1);
    ZentrovaError* result = Call<W>(s, args);
    if (TLFResultPasses(result)) open = implied = 1;
    return result;
}

}  // namespace

ZentrovaError* FlushTLFPendingStarts(ZentrovaTLFReaderData& state, bool paragraph, bool span) {
    State& s = state;
    // Without a flow or a host table nothing is started and the flags stay as they are.
    if (s.tlfState != TLFReadState::inFlow || !s.tlfHandlers || !(paragraph || span)) return nullptr;
    ZentrovaError* result = nullptr;
    ZentrovaError* refused = nullptr;
    // Inside a link no paragraph is made up, but a span still may be.
    if (paragraph && s.tlf.linkDepth == 0) {
        result = StartImplied<kTLFWord_StartP>(s, s.tlf.paragraphOpen, s.tlf.paragraphImplied);
        KeepRefusal(refused, result);
    }
    // The paragraph goes first because the span lies in it. This assignment replaces its result,
    // which is why a refusal was kept above.
    if (span) result = StartImplied<kTLFWord_StartSpan>(s, s.tlf.spanOpen, s.tlf.spanImplied);
    return WithRefusal(result, refused);
}

ZentrovaError* FlushTLFPendingEnds(ZentrovaTLFReaderData& state, bool paragraph, bool span) {
    State& s = state;
    ZentrovaError* result = nullptr;
    TLFFlatArgs implied;
    // The word 1 marks the end as implied; explicit end tags send 0.
    implied.putCode(1);
    ZentrovaError* refused = nullptr;
    // The span is closed before the paragraph that holds it.
    if (span) {
        result = Call<kTLFWord_EndSpan>(s, implied);
        KeepRefusal(refused, result);
        // Cleared whatever the host answers, so the same implied end is not sent twice.
        s.tlf.spanOpen = 0;
        s.tlf.spanImplied = 0;
    }
    if (paragraph && s.tlf.linkDepth == 0) {
        result = Call<kTLFWord_EndP>(s, implied);
        s.tlf.paragraphOpen = 0;
        s.tlf.paragraphImplied = 0;
    }
    return WithRefusal(result, refused);
}

void CollapseTLFWhiteSpace(std::string& text) {
    // Works in place: out never passes k, so no character is overwritten before it is read.
    std::size_t out = 0;
    bool lastBlank = false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        char c = text[k];
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
        // A run of blanks leaves one space, also at the start: "  a", a line feed, a tab and "b"
        // become " a b".
        if (c == ' ' && lastBlank) continue;
        lastBlank = c == ' ';
        text[out++] = c;
    }
    text.resize(out);
}

ZentrovaError* FlushTLFText(ZentrovaTLFReaderData& state) {
    State& s = state;
    // Outside the element stack the text is left pending, not cleared.
    if (s.text.empty() || s.elementStack.empty()) return nullptr;
    // Only code 2 collapses; with any other code the text goes out as it was read.
    if (TopTLFLeaf(s.tlf).whiteSpaceCollapse == 2) {
        const std::size_t before = s.text.size();
        CollapseTLFWhiteSpace(s.text);
        // Compares lengths, so a CDATA section is reported only when characters were dropped; a
        // single tab turned into a space goes unreported.
        if (s.inCDATA && s.text.size() != before) ReportTLFError(s, 24, nullptr, nullptr, 1);
    }
    ZentrovaError* result = nullptr;
    ZentrovaError* refused = nullptr;
    const bool blank = IsWhiteSpaceText(s.text.c_str(), static_cast<int32_t>(s.text.size()));
    if (!(s.tlf.paragraphOpen && s.tlf.spanOpen)) {
        const bool explicitOpen = (s.tlf.paragraphOpen && !s.tlf.paragraphImplied) || (s.tlf.spanOpen && !s.tlf.spanImplied);
        // Drops the indentation between elements, such as the line break between two p tags of a
        // div. Inside an explicit p or span blank text is content and gets an implied span where
        // needed.
        if (blank && !explicitOpen) {
            s.text.clear();
            return nullptr;
        }
        if (s.tlfState == TLFReadState::inFlow) {
            result = FlushTLFPendingStarts(s, !s.tlf.paragraphOpen, !s.tlf.spanOpen);
            KeepRefusal(refused, result);
        }
    }
    if (!s.text.empty()) {
        // Blank text adds nothing to the checksum, and other text is written without its white
        // space, so reindenting does not change it. CDATA goes in byte for byte.
        if (!blank && s.digestStream.isActive()) {
            if (s.inCDATA)
                s.digestStream.writeBytes(s.text.data(), s.text.size());
            else
                s.digestStream.writeTextNoWhiteSpace(s.text.data(), s.text.size());
        }
        if (s.tlfHandlers) {
            TLFFlatArgs args;
            args.putText(s.text.c_str());
            result = s.inCDATA ? Call<kTLFWord_Cdata>(s, args) : Call<kTLFWord_Characters>(s, args);
        }
        // Cleared only after the call, because the argument block points at the string's own
        // buffer.
        s.text.clear();
    }
    return WithRefusal(result, refused);
}

}  // namespace zent
