// The FXG reader's element parsers as data: each element's rows are its descriptor
// (core/elements/fxg_elements.h), read by one attribute walk; the element's start operation
// is then called with the argument slots, whatever its argument list.
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "core/elements/fxg_elements.h"
#include "core/emit/digest_feeders.h"
#include "core/namespaces.h"
#include "core/ops/fxg_ops.h"
#include "core/records/real.h"
#include "core/state/reports.h"
#include "core/values/values.h"
#include "core/values/version.h"
#include "core/vocab/vocab.h"
#include "fxg/fxg_writer.h"
#include "fxg/reader_internal.h"
#include "reader/reader_calls.h"
#include "tlf/tlf_digests.h"

namespace zent {
namespace {

// ---- Elements ---------------------------------------------------------------------------------

using FXGElementRows = FXGElementView;

// Expands the descriptor list into one view per element at compile time, so an element joins the
// reader by being listed in FXGElementDescs. The unnamed parameter is there just to deduce the
// pack.
template <class... E>
constexpr std::array<FXGElementRows, sizeof...(E)> MakeElements(FXGDescList<E...>) {
    return {FXGViewOf<E>()...};
}
constexpr auto kElements = MakeElements(FXGElementDescs{});

// A linear search that returns the first view with this tag. Null means the element has no rows,
// which is what FXGElementHasRows tests and where ParseFXGElement gives up early.
const FXGElementRows* FindElement(int32_t tag) {
    for (const FXGElementRows& e : kElements)
        if (e.tag == tag) return &e;
    return nullptr;
}

// ---- The call -----------------------------------------------------------------------------

constexpr int kMaxFlat = 96;
// One past the last real argument position. Walk::slots has kMaxFlat + 1 entries, so a write at
// this index stays inside the array and reaches no argument.
constexpr int kScratch = kMaxFlat;  // values an element converts but does not pass

template <class Proc>
struct SlotsCall;
// Takes the operation's function pointer type apart: the leading void* is the handler context, and
// A... are the arguments that come from slots, in the same order as the flat list.
template <class... A>
struct SlotsCall<ZentrovaError* (*)(void*, A...)> {
    template <int W, std::size_t... I>
    static ZentrovaError* call(const uint64_t* table, void* context, AttrSlot* slots, std::index_sequence<I...>) {
        return CallFXG<W>(table, context, reader_detail::SlotArgument<A>(slots[I])...).record;
    }
};

template <int W>
ZentrovaError* CallWithSlots(const uint64_t* table, void* context, AttrSlot* slots) {
    // Stops the build when an operation has more arguments than the walk has slots. A longer list
    // would make the call read past the array, so kMaxFlat has to grow with it.
    static_assert(FXGOp<W>::kFlatCount <= kMaxFlat, "argument slots");
    return SlotsCall<typename FXGOp<W>::Proc>::template call<W>(table, context, slots,
                                                               std::make_index_sequence<FXGOp<W>::kFlatCount>());
}

// The words the start operation of word W receives from the slots.
template <class Proc>
struct SlotWords;
// The same unpacking as SlotsCall, but the arguments are turned into 64-bit words in an array
// instead of being passed. This gives the flat form that RichTextFormatsFromArgs reads.
template <class... A>
struct SlotWords<ZentrovaError* (*)(void*, A...)> {
    template <std::size_t... I>
    static void fill(AttrSlot* slots, uint64_t* words, std::index_sequence<I...>) {
        ((words[I] = ops::ArgBits(reader_detail::SlotArgument<A>(slots[I]))), ...);
    }
};

// The caller's array must have room for all flat arguments of W. RichTextFormats uses kMaxFlat
// words, which the assertion in CallWithSlots keeps sufficient.
template <int W>
void WordsOfSlots(AttrSlot* slots, uint64_t* words) {
    SlotWords<typename FXGOp<W>::Proc>::fill(slots, words, std::make_index_sequence<FXGOp<W>::kFlatCount>());
}

// Calls f on the real record of every argument of word W that the operation takes as one:
// only those places hold a record, the others only their own member.
template <class Proc>
struct RealSlots;
template <class... A>
struct RealSlots<ZentrovaError* (*)(void*, A...)> {
    // The type test runs per argument at compile time, and f is called just where the parameter is
    // a record pointer. Reading real.text from a slot that holds an integer or a text would take
    // unrelated bytes for a pointer.
    template <class F, std::size_t... I>
    static void each(AttrSlot* slots, F&& f, std::index_sequence<I...>) {
        ((std::is_same_v<A, const ZTRealRecord*> ? f(slots[I].real) : void()), ...);
    }
};

template <int W, class F>
void EachRealSlot(AttrSlot* slots, F&& f) {
    RealSlots<typename FXGOp<W>::Proc>::each(slots, f, std::make_index_sequence<FXGOp<W>::kFlatCount>());
}

using SlotCaller = ZentrovaError* (*)(const uint64_t*, void*, AttrSlot*);
// Entry 0 is null and entry n calls word n, because W counts from 0 and is raised by one. With
// kFXGTableWords words the table covers 1 to kFXGTableWords - 1, so kCallers can be indexed by the
// word itself.
template <std::size_t... W>
constexpr auto MakeCallers(std::index_sequence<W...>) {
    return std::array<SlotCaller, sizeof...(W) + 1>{nullptr, &CallWithSlots<static_cast<int>(W) + 1>...};
}
constexpr auto kCallers = MakeCallers(std::make_index_sequence<kFXGTableWords - 1>());

// Flat position of an argument of word w, kScratch when none.
int32_t FlatOf(int32_t word, const char* arg) {
    // A null name and a name the word doesn't have both end at the scratch position. Callers can
    // therefore store through the result without a test, and compare with kScratch when it matters
    // whether the value is passed.
    if (!arg) return kScratch;
    const int32_t k = ops::FlatSlotOf(kFXGOps[word], arg);
    return k < 0 ? kScratch : k;
}

// ---- Conversions --------------------------------------------------------------------------

void SetReal(AttrSlot& s, double v, const char* source) { s.real = ZTRealRecord{v, kZTRealTag1, kZTRealTag2, source}; }

// A colour takes three neighbouring slots, red first: 0x336699 is stored as 51, 102 and 153.
void SetColor(AttrSlot* slots, int32_t at, uint32_t rgb) {
    // The highest start that still fits is 93, which uses slots 93 to 95. A colour aimed at the
    // scratch position is dropped here, as its green and blue would fall outside the array.
    if (at + 2 >= kScratch) return;
    slots[at].integer = (rgb >> 16) & 0xFF;
    slots[at + 1].integer = (rgb >> 8) & 0xFF;
    slots[at + 2].integer = rgb & 0xFF;
}

// Accepts @Embed('...') or @Embed("..."), with the same quote on both sides and nothing after the
// closing parenthesis. What stands between the quotes isn't checked.
bool IsEmbedSource(const char* v) {
    const size_t n = std::strlen(v);
    if (n <= 7 || std::strncmp(v, "@Embed(", 7) != 0) return false;
    const char q = v[7];
    if (q != '"' && q != '\'') return false;
    // Ten characters is the shortest form, @Embed(''), with quotes at 7 and 8. Without the length
    // test the nine characters of @Embed(') would pass, since the one quote at 7 would count as
    // both the opening and the closing one.
    return n >= 10 && v[n - 2] == q && v[n - 1] == ')';
}

// Letters, digits and '_', not empty, not beginning with a digit.
bool IsDefinitionName(const char* v) {
    if (!*v || IsDecimalDigit(*v)) return false;
    for (const char* c = v; *c; ++c)
        if (!(IsDecimalDigit(*c) || *c == '_' || (*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z'))) return false;
    return true;
}

// The value's leading integer (decimal digits after an optional sign).
int64_t LeadingInteger(const char* v) {
    while (IsNumberWhiteSpace(*v)) ++v;
    // strtoll stops at the first character that isn't a digit, so "85.9" gives 85. Callers test
    // the text with IsNumberText first, because a text without digits would quietly give 0.
    return std::strtoll(v, nullptr, 10);
}

void SetIdentityMatrix(FXGReadState& state) {
    // Positions 0, 6, 12 and 18 become 1, the diagonal of four rows of five numbers stored row by
    // row. IsIdentityMatrix tests for the same pattern, so the two must change together.
    for (int k = 0; k < 20; ++k) state.colorMatrix[k] = (k % 6 == 0 && k < 19) ? 1.0 : 0.0;
}

// The colour matrix: up to twenty numbers separated by ','.
void ParseColorMatrix(FXGReadState& state, const char* value) {
    // Starting from the identity gives a sensible value to the entries that are missing or can't
    // be read, and clears what an earlier element left in the shared matrix.
    SetIdentityMatrix(state);
    const char* p = value;
    int k = 0;
    // k counts the pieces seen, good or bad. The test on *p ends the loop after a trailing comma:
    // "1,0," stops with k at 2 and is then reported as too short.
    for (; k < 20 && *p; ++k) {
        const char* comma = std::strchr(p, ',');
        const size_t n = comma ? static_cast<size_t>(comma - p) : std::strlen(p);
        // An empty piece, as in "1,,0", is reported like any other non-number. The length test
        // must come first, because a length of 0 is what the other calls pass for a whole value.
        if (n > 0 && IsNumberText(p, n, false)) {
            // The piece ends at a comma and not at a terminator, so it is copied to give the
            // parser a string of its own.
            state.colorMatrix[k] = ParseNumberText(std::string(p, n).c_str());
        } else {
            ReportFXGError(state, 12, "matrix", p);
        }
        if (!comma) {
            // Leaving by break skips the loop's own increment, so the last piece is counted here.
            // Twenty numbers without a trailing comma reach this line with k at 19 and end at 20,
            // which passes the length check below.
            ++k;
            break;
        }
        p = comma + 1;
    }
    if (k < 20) ReportFXGError(state, 12, "matrix", value);
}

// A number, reported with 12 when it is none (false) or out of range (kept).
bool TakeNumber(FXGReadState& state, const FXGAttrDesc& row, const char* name, const char* value, double& out) {
    if (!IsNumberText(value, 0, false)) {
        ReportFXGError(state, 12, name, value);
        return false;
    }
    out = ParseNumberText(value);
    // Out of range is a report and not a refusal: the value stays in out and the result is true,
    // so the caller stores it and the row counts as accepted.
    if (out < row.lo || out > row.hi) ReportFXGError(state, 12, name, value);
    return true;
}

// A number with an optional trailing '%' (no source text kept).
bool TakePercent(FXGReadState& state, const char* name, const char* value, double lo, double hi, double& out,
                 bool& percent) {
    if (!IsNumberText(value, 0, true)) {
        ReportFXGError(state, 12, name, value);
        return false;
    }
    // The number is read without its '%', and percent tells whether one was there: "50%" gives 50
    // and true, "50" gives 50 and false. The range is applied to the bare number in both cases.
    out = ParseLeadingNumber(value, &percent);
    if (out < lo || out > hi) ReportFXGError(state, 12, name, value);
    return true;
}

constexpr int32_t kMaxRows = 160;

// A converted value as the checksum reads it.
struct RowValue {
    // Set by Keep once an attribute has been converted. It separates a value that was written out
    // from one that merely equals the default.
    bool given = false;
    AttrSlot slot;
    // The whole colour packed as 0xRRGGBB. It needs its own field because slot holds a copy of one
    // argument slot, and a colour is spread over three.
    uint32_t rgb = 0;
};

// The state of one pass over an element's attributes. Slots are indexed by argument position,
// accepted by the matched row, and values by the first row of the same argument, so an index for
// one can't be used for another.
struct Walk {
    AttrSlot slots[kMaxFlat + 1];
    bool accepted[kMaxRows] = {};
    RowValue values[kMaxRows];
};

// One attribute by its row into the walk (or the scratch slot).
bool Convert(FXGReadState& state, const FXGAttrDesc& row, int32_t rowIndex, int32_t at, int32_t at2, const char* name,
             const char* value, Walk& w) {
    // at is the main argument and at2 its companion, such as a keyword or percent flag. Either may
    // be kScratch, and the store then has no effect on the call.
    AttrSlot& s = w.slots[at];
    // ok decides whether the row counts as accepted and whether the caller keeps the value for the
    // checksum. Several kinds report an error and still leave it true, so a report alone doesn't
    // mean the attribute was dropped.
    bool ok = true;
    switch (row.kind) {
        case FK::kNumber: {
            double v = 0;
            if ((ok = TakeNumber(state, row, name, value, v))) SetReal(s, v, value);
            break;
        }
        case FK::kEnum: {
            int32_t index = 0;
            if ((ok = FindStringIndex(row.values, value, index))) s.integer = index;
            else ReportFXGError(state, 12, name, value);
            break;
        }
        case FK::kBlend: {
            int32_t code = 0;
            if ((ok = ParseBlendMode(value, code))) s.integer = code;
            else ReportFXGError(state, 12, name, value);
            break;
        }
        case FK::kBool: {
            uint8_t flag = 0;
            if ((ok = ParseBoolText(value, flag))) s.integer = flag;
            else ReportFXGError(state, 12, name, value);
            break;
        }
        case FK::kColor:
        case FK::kColor0x: {
            uint16_t r = 0, g = 0, b = 0;
            // A colour that can't be read is reported with 4 and becomes black. ok stays true, so
            // black replaces the row's default and also goes to the checksum.
            if (!ParseColorText(value, r, g, b, row.kind == FK::kColor0x)) {
                ReportFXGError(state, 4, name, value);
                r = g = b = 0;
            }
            SetColor(w.slots, at, (uint32_t(r & 0xFF) << 16) | (uint32_t(g & 0xFF) << 8) | (b & 0xFF));
            break;
        }
        case FK::kText:
        case FK::kPathData: s.text = value; break;
        case FK::kId:
        case FK::kIdStrict:
            // Both kinds report a bad identifier. kId still passes the text on, while kIdStrict
            // leaves the slot as it was. Either way the row counts as accepted.
            if (!IsIdentifierText(value)) {
                ReportFXGError(state, 12, name, value);
                if (row.kind == FK::kIdStrict) break;
            }
            s.text = value;
            break;
        case FK::kQuality: {
            // A text that isn't a number becomes 0 and meets the same range test as the rest, so
            // it is refused when row.lo is above 0. A fraction is cut off before the test.
            const int64_t q = IsNumberText(value, 0, false) ? LeadingInteger(value) : 0;
            if ((ok = q >= row.lo && q <= row.hi)) s.integer = q;
            else ReportFXGError(state, 12, name, value);
            break;
        }
        case FK::kEmbed:
            if ((ok = IsEmbedSource(value))) s.text = value;
            else ReportFXGError(state, 18, name, value);
            break;
        case FK::kVersion: {
            if (!IsNumberText(value, 0, false)) {
                ReportFXGError(state, 12, name, value);
                ok = false;
                break;
            }
            // On the decimal digits, as the version query floors them: "2.07" is 2.07.
            const VersionNumbers n = ParseDecimalVersion(value, true);
            const double v = n.value, major = n.major, minor = n.minor;
            // The version goes into the read state as well as the slot. It is stored before the
            // checks below, so it is there even when the version is reported.
            state.documentVersion = v;
            state.majorVersion = major;
            state.minorVersion = minor;
            SetReal(s, v, value);
            // At most one report is made. If the supported version were 2.0, then 3.0 would give
            // 20, 2.1 would give 21 and 0.9 would give 22. The minor number counts just when the
            // majors are equal, so 1.5 passes.
            if (major > state.supportedMajorVersion) ReportFXGError(state, 20, name, value);
            else if (major == state.supportedMajorVersion && minor > state.supportedMinorVersion)
                ReportFXGError(state, 21, name, value);
            else if (major < 1.0) ReportFXGError(state, 22, name, value);
            break;
        }
        case FK::kDefName:
            // A bad name isn't reported here. It leaves the row unaccepted, and if the row is
            // required, ParseFXGElement reports it as missing.
            if ((ok = IsDefinitionName(value))) s.text = value;
            break;
        case FK::kColorMatrix:
            // The numbers go to state.colorMatrix and not to a slot. ParseFXGElement points the
            // argument at that array after the attributes are read.
            ParseColorMatrix(state, value);
            break;
        case FK::kPercent: {
            double v = 0;
            bool percent = false;
            // A row may have a second range for percentages. It applies when the text is a valid
            // number that carries a '%'; otherwise the plain range is used, and a malformed text
            // is reported from there.
            if (row.percentRange && IsNumberText(value, 0, true) && std::strchr(value, '%')) {
                ok = TakePercent(state, name, value, row.percentLo, row.percentHi, v, percent);
            } else {
                ok = TakePercent(state, name, value, row.lo, row.hi, v, percent);
            }
            if (ok) {
                s.real = ZTRealRecord{v, kZTRealTag1, kZTRealTag2, nullptr};
                w.slots[at2].integer = percent ? 1 : 0;
            }
            break;
        }
        case FK::kKinded:
        case FK::kCount: {
            int32_t index = 0;
            if (FindStringIndex(row.values, value, index)) {
                // The companion slot holds 0 for a number and the keyword's position plus one for
                // a keyword, so the first keyword is 1. The value slot is zeroed with a keyword,
                // so no earlier number stays beside it.
                w.slots[at2].integer = index + 1;
                if (row.kind == FK::kCount) s.integer = 0;
                else s.real = ZTRealRecord{0, kZTRealTag1, kZTRealTag2, nullptr};
                break;
            }
            double v = 0;
            if (!(ok = TakeNumber(state, row, name, value, v))) break;
            w.slots[at2].integer = 0;
            if (row.kind == FK::kCount) s.integer = LeadingInteger(value);
            else s.real = ZTRealRecord{v, kZTRealTag1, kZTRealTag2, nullptr};
            break;
        }
        case FK::kBackground: {
            // "transparent" sets the companion to 1 with black as a placeholder colour, and a real
            // colour sets it to 0. A text that is neither is reported and gives black, with the
            // companion left at what it held before.
            if (!std::strcmp(value, "transparent")) {
                w.slots[at2].integer = 1;
                SetColor(w.slots, at, 0);
                break;
            }
            uint16_t r = 0, g = 0, b = 0;
            if (ParseColorText(value, r, g, b, true)) {
                w.slots[at2].integer = 0;
                SetColor(w.slots, at, (uint32_t(r & 0xFF) << 16) | (uint32_t(g & 0xFF) << 8) | (b & 0xFF));
            } else {
                ReportFXGError(state, 12, name, value);
                SetColor(w.slots, at, 0);
            }
            break;
        }
        case FK::kBaseline: {
            int32_t index = 0;
            if (FindStringIndex(row.values, value, index)) {
                w.slots[at2].integer = index + 1;
                s.real = ZTRealRecord{0, kZTRealTag1, kZTRealTag2, nullptr};
                break;
            }
            double v = 0;
            bool percent = false;
            if ((ok = TakePercent(state, name, value, row.lo, row.hi, v, percent))) {
                // Three cases share one code: a keyword's position plus one, 0 for a plain number,
                // and 0x3fffffff for a percentage. LeafFrom in fxg/rich_text.cpp tests for that
                // last code as kPercentKind, so both must keep the same number.
                w.slots[at2].integer = percent ? 0x3fffffff : 0;
                s.real = ZTRealRecord{v, kZTRealTag1, kZTRealTag2, nullptr};
            }
            break;
        }
    }
    // Rows converted for the checksum alone come with index -1 and so are not marked as accepted.
    if (ok && rowIndex >= 0 && rowIndex < kMaxRows) w.accepted[rowIndex] = true;
    return ok;
}

// Defaults of every argument the rows fill.
void SetDefaults(const FXGElementRows& e, Walk& w) {
    // Runs before the attributes are read, so they overwrite what is set here. When several rows
    // name the same argument, the default of the last one stands.
    for (int32_t k = 0; k < e.count; ++k) {
        const FXGAttrDesc& row = e.rows[k];
        if (!row.passes()) continue;
        const int32_t at = FlatOf(e.word, row.argument());
        if (at == kScratch) continue;
        AttrSlot& s = w.slots[at];
        // The member written here must be the one Convert writes for the same kind, since the call
        // reads the slot by parameter type. A new kind of real or text value needs its own case,
        // or it falls to the integer at the end.
        switch (row.kind) {
            case FK::kNumber:
            case FK::kVersion:
            case FK::kPercent:
            case FK::kKinded: s.real = ZTRealRecord{row.def, kZTRealTag1, kZTRealTag2, nullptr}; break;
            case FK::kColor:
            case FK::kColor0x:
            case FK::kBackground: SetColor(w.slots, at, static_cast<uint32_t>(row.def)); break;
            case FK::kText:
            case FK::kPathData:
            case FK::kId:
            case FK::kIdStrict:
            case FK::kEmbed:
            case FK::kDefName: s.text = row.text; break;
            case FK::kBaseline: s.real = ZTRealRecord{0, kZTRealTag1, kZTRealTag2, nullptr}; break;
            default: s.integer = static_cast<int64_t>(row.def); break;
        }
        if (row.arg2) w.slots[FlatOf(e.word, row.arg2)].integer = static_cast<int64_t>(row.def2);
    }
}

// The RichText's text-flow, paragraph and character records, as the TLF parser's format
// stacks take them for the content to inherit. Their number texts outlive the start tag (the
// parser's owned copies).
struct RichTextFormats {
    RichTextFormats(FXGReadState& state, AttrSlot* slots) {
        // The record is changed in the slot itself, so the start operation called later also gets
        // the owned text. Building the formats twice, for the checksum and for the stacks, is
        // harmless because an equal text is found again in the set.
        EachRealSlot<kFXGWord_StartRichText>(slots, [&](ZTRealRecord& real) {
            if (real.text) real.text = state.tlf.numberTexts.insert(real.text).first->c_str();
        });
        // The words are made after the number texts were replaced, so whatever they refer to
        // already has the lasting copies.
        uint64_t words[kMaxFlat] = {};
        WordsOfSlots<kFXGWord_StartRichText>(slots, words);
        RichTextFormatsFromArgs(words, flow, paragraph, leaf);
        // An empty whiteSpaceCollapse stays 0 here: the content is then passed on uncollapsed.
        leaf.whiteSpaceCollapse =
            static_cast<uint32_t>(slots[FlatOf(kFXGWord_StartRichText, "whiteSpaceCollapse")].integer);
    }
    // Adds one record to each of the three stacks. PopRichTextFormats removes one from each, so
    // the two calls must stay paired to keep the stacks level.
    void push(FXGReadState& state) const {
        state.tlf.leafStack.push_back(leaf);
        state.tlf.paragraphStack.push_back(paragraph);
        state.tlf.flowStack.push_back(flow);
    }
    CTLFTextFlowAttrs flow;
    CompTLFParagraphAttrs paragraph;
    CompTLFTextLeafAttrs leaf;
};

// ---- Checksums ----------------------------------------------------------------------------

// A converted value for the checksum, under the first row of its argument (so that a synonym
// such as "colors" counts as "color").
void Keep(const FXGElementRows& e, int32_t index, const AttrSlot* from, bool colourFits, Walk& w) {
    const FXGAttrDesc& row = e.rows[index];
    int32_t key = index;
    // Finds the first row that fills the same argument. DigestElement looks at first rows, so a
    // value filed under a synonym's own index would be missed. If both spellings occur, the later
    // attribute replaces the earlier one.
    for (int32_t k = 0; k < index; ++k)
        if (!std::strcmp(e.rows[k].argument(), row.argument())) {
            key = k;
            break;
        }
    RowValue& v = w.values[key];
    v.given = true;
    v.slot = from[0];
    // colourFits is false when the two slots after from could lie outside the array, as they would
    // at the scratch position. They are then not read and rgb keeps its earlier value.
    if ((row.kind == FK::kColor || row.kind == FK::kColor0x) && colourFits)
        v.rgb = static_cast<uint32_t>(((from[0].integer & 0xFF) << 16) | ((from[1].integer & 0xFF) << 8) |
                                      (from[2].integer & 0xFF));
}

// One attribute by its row: written when it differs from the row's default (a NaN default:
// when set), or always.
void DigestRow(DigestStream& d, const FXGAttrDesc& row, const RowValue& v, bool always) {
    if (!v.given && !always) return;
    switch (row.kind) {
        case FK::kNumber:
        case FK::kVersion: {
            const double value = v.given ? v.slot.real.value : row.def;
            // A NaN never equals anything, itself included, so a NaN default needs its own test.
            // With a default of 0 a given 0 is left out; with a NaN default a given 0 is written.
            if (!always && (std::isnan(row.def) ? std::isnan(value) : value == row.def)) return;
            d.writeString(row.name);
            d.writeDouble(value);
            break;
        }
        case FK::kEnum:
        case FK::kBlend:
            if (!always && v.slot.integer == static_cast<int64_t>(row.def)) return;
            d.writeString(row.name);
            d.writeByte(static_cast<uint8_t>(v.slot.integer & 0xFF));
            break;
        case FK::kBool:
            if (!always && v.slot.integer == static_cast<int64_t>(row.def)) return;
            d.writeString(row.name);
            d.writeBool(v.slot.integer != 0);
            break;
        case FK::kQuality:
            if (!always && v.slot.integer == static_cast<int64_t>(row.def)) return;
            d.writeString(row.name);
            d.writeInt32(static_cast<int32_t>(v.slot.integer));
            break;
        case FK::kColor:
        case FK::kColor0x:
            if (!always && v.rgb == static_cast<uint32_t>(row.def)) return;
            d.writeString(row.name);
            // Red, green and blue as single bytes: 0x336699 adds 33, 66 and 99 in hexadecimal. The
            // order is part of the checksum and can't change without changing its result.
            d.writeByte(static_cast<uint8_t>(v.rgb >> 16));
            d.writeByte(static_cast<uint8_t>(v.rgb >> 8));
            d.writeByte(static_cast<uint8_t>(v.rgb));
            break;
        case FK::kText:
        case FK::kId:
        case FK::kIdStrict:
        case FK::kDefName:
            // A null text or one equal to the default is left out even when always is set, unlike
            // the numeric kinds above.
            if (!v.slot.text || (row.text && !std::strcmp(v.slot.text, row.text))) return;
            d.writeString(row.name);
            d.writeString(v.slot.text);
            break;
        case FK::kEmbed: {
            std::string source;
            // The normalized source is digested and not the text as written, so spellings that
            // normalize to the same source give the same checksum. An empty result adds nothing,
            // not even the name.
            if (v.slot.text) NormalizeEmbedSource(v.slot.text, std::strlen(v.slot.text), source);
            if (source.empty()) return;
            d.writeString(row.name);
            d.writeString(source.c_str());
            break;
        }
        default:
            break;
    }
}

// Whether the element's checksum takes row k: the first row of its argument, passed by the
// element or kept for the checksum all the same.
bool Digested(const FXGElementRows& e, int32_t k) {
    const FXGAttrDesc& row = e.rows[k];
    // Later synonyms are left out because Keep has filed their value under the first row. Taking
    // them too would write the argument twice.
    if (!e.firstOfArgument(k)) return false;
    if (row.use == FXGUse::kStored || row.has(FXGAttrDesc::kDigested)) return true;
    return row.passes() && FlatOf(e.word, row.argument()) != kScratch;
}

bool IsIdentityMatrix(const double* m) {
    for (int k = 0; k < 20; ++k)
        if (m[k] != ((k % 6 == 0 && k < 19) ? 1.0 : 0.0)) return false;
    return true;
}

// What the element adds to the checksums of its subtree (its name is in already; an
// instance begins with the name of its Definition): its rows in order, each that differs from
// its default (or is always written), the hook's rows as the records they make.
void DigestElement(FXGReadState& state, const FXGElementRows& e, Walk& w, const char* placeName, const char* data) {
    DigestStream& d = state.digestStream;
    if (e.hook == FXGHook::kInstance && placeName) d.writeString(placeName);
    for (int32_t k = 0; k < e.count; ++k) {
        // The RichText rows are digested as three complete records at the place of the first of
        // them, and the test below then skips them one by one. The default records are passed
        // along as the base for comparison.
        if (k == e.hookFirst && e.hook == FXGHook::kRichText) {
            const RichTextFormats formats(state, w.slots);
            DigestTLFContainerAttributes(formats.flow, d, CTLFTextFlowAttrs());
            DigestTLFParagraphAttributes(formats.paragraph, d, CompTLFParagraphAttrs());
            DigestTLFLeafAttributes(formats.leaf, d, CompTLFTextLeafAttrs());
        }
        if (e.inHookRows(k)) continue;
        if (!Digested(e, k)) continue;
        const FXGAttrDesc& row = e.rows[k];
        if (row.kind == FK::kColorMatrix) {
            d.writeString(row.name);
            // The name is written in any case, the twenty numbers just when they differ from the
            // identity. ParseFXGElement must have reset the matrix for an element without the
            // attribute, or numbers from an earlier element would be digested.
            if (!IsIdentityMatrix(state.colorMatrix))
                for (double v : state.colorMatrix) d.writeDouble(v);
        } else if (row.kind == FK::kPathData) {
            if (data) DigestFXGPathData(d, data, std::strlen(data));
        } else {
            DigestRow(d, row, w.values[k], row.has(FXGAttrDesc::kNoWriteDefault));
        }
    }
}

}  // namespace

void PopRichTextFormats(FXGReadState& state) {
    // Never below the default record each stack starts with.
    if (state.tlf.leafStack.size() > 1) state.tlf.leafStack.pop_back();
    if (state.tlf.paragraphStack.size() > 1) state.tlf.paragraphStack.pop_back();
    if (state.tlf.flowStack.size() > 1) state.tlf.flowStack.pop_back();
}

bool FXGElementHasRows(int32_t tag) { return FindElement(tag) != nullptr; }

// Reads the attributes into slots, checks the required ones, adds what isn't an attribute, feeds
// the checksum and then calls the start operation. The order matters: the checksum and the format
// stacks need the finished slots, and path commands may follow just after a successful start. A
// null result can also mean that nothing was called, because of an element without rows, a refusal
// or a missing attribute.
ZentrovaError* ParseFXGElement(FXGReadState& state, int32_t tag, const char** attributes, const char* placeName) {
    const FXGElementRows* e = FindElement(tag);
    if (!e) return nullptr;
    const ElementStackEntry* parent = InnermostElement(state);
    const bool inDefinition =
        e->hook == FXGHook::kDefinitionChild && parent && parent->id == fxg_id::Definition;
    if (inDefinition) {
        // A Definition takes one child. A second one is reported with 19 and marked as refused
        // before its attributes are looked at. The flag is cleared again when the next
        // Definition's name is read.
        if (state.definitionHasChild) {
            ReportFXGError(state, 19, nullptr, nullptr);
            state.refuseElement = true;
            return nullptr;
        }
        state.definitionHasChild = true;
    }
    const bool instance = e->hook == FXGHook::kInstance;

    Walk w;
    SetDefaults(*e, w);
    // A second walk for values that are checked or digested but not passed. Converting them into w
    // would overwrite real arguments at positions 0 to 3.
    Walk scratch;
    RNPrivAttrs set;
    // Names and values alternate, and a null name ends the list. A null value is read as an empty
    // text.
    for (const char** a = attributes; a && a[0]; a += 2) {
        const char* name = a[0];
        const char* value = a[1] ? a[1] : "";
        int32_t index = -1;
        for (int32_t k = 0; k < e->count; ++k)
            if (e->rows[k].use != FXGUse::kUnknown && !std::strcmp(e->rows[k].name, name)) {
                index = k;
                break;
            }
        // An attribute that matches no row, or a row marked kUnknown, goes to the foreign
        // attribute set. A code other than 0 from there is reported, and the walk goes on.
        if (index < 0) {
            if (const uint32_t code = StoreFXGForeignAttribute(state, name, value, set))
                ReportFXGError(state, code, name, value);
            continue;
        }
        const FXGAttrDesc& row = e->rows[index];
        FXGUse use = row.use;
        // Inside a Definition the display attributes are refused outright. Identifiers and state
        // attributes are reported with 9 as well, but an identifier goes on to be converted and
        // passed, while a state attribute ends here.
        if (inDefinition) {
            if (row.has(FXGAttrDesc::kDisplay)) use = FXGUse::kRefused;
            else if (row.kind == FK::kId || row.has(FXGAttrDesc::kStates)) {
                ReportFXGError(state, 9, name, value);
                if (row.kind != FK::kId) continue;
            }
        }
        if (instance && row.has(FXGAttrDesc::kGrid)) use = FXGUse::kNotAllowed;
        if (use == FXGUse::kSilent) continue;
        if (use == FXGUse::kRefused) {
            ReportFXGError(state, 9, name, value);
            continue;
        }
        // Unlike kRefused, this use is reported and then still converted for the checksum. That is
        // how the grid attributes of an instance are treated.
        if (use == FXGUse::kNotAllowed) ReportFXGError(state, 9, name, value);
        if (use != FXGUse::kPass) {
            // Checked (reported unless only stored) and kept for the checksum, not passed.
            if (Convert(state, row, -1, 0, 3, name, value, scratch)) Keep(*e, index, scratch.slots, true, w);
            continue;
        }
        const int32_t at = FlatOf(e->word, row.argument());
        const int32_t at2 = row.arg2 ? FlatOf(e->word, row.arg2) : kScratch;
        if (Convert(state, row, index, at, at2, name, value, w)) Keep(*e, index, w.slots + at, at + 2 < kScratch, w);
    }
    // A report made during the walk may have stopped the read. Nothing is then digested, pushed or
    // called.
    if (state.stopped) return nullptr;
    for (int32_t k = 0; k < e->count; ++k)
        if (e->rows[k].has(FXGAttrDesc::kRequired) && !w.accepted[k]) {
            ReportFXGError(state, 3, e->rows[k].name, nullptr);
            return nullptr;
        }

    const int32_t flatCount = kFXGOps[e->word].flatCount;
    // The last flat argument of the operation is the set of foreign attributes, or null when there
    // are none. The set lives in this function, so the pointer is good for the duration of the
    // call.
    w.slots[flatCount - 1].pointer = set.isEmpty() ? nullptr : &set;
    if (instance) w.slots[FlatOf(e->word, "name")].text = placeName;
    // What some kinds of value mean beyond their argument.
    const char* data = nullptr;
    for (int32_t k = 0; k < e->count; ++k) {
        const FXGAttrDesc& row = e->rows[k];
        if (!row.passes()) continue;
        const int32_t at = FlatOf(e->word, row.argument());
        if (at == kScratch) continue;
        switch (row.kind) {
            case FK::kColorMatrix:
                // The matrix is shared by the whole read. Without this reset an element that
                // doesn't give one would pass on the numbers of the element before it.
                if (!w.accepted[k]) SetIdentityMatrix(state);
                w.slots[at].pointer = state.colorMatrix;
                break;
            case FK::kDefName:
                // Records the name and clears the child flag, so this Definition can take its own
                // single child.
                state.definitionNames.emplace_back(w.slots[at].text);
                state.definitionHasChild = false;
                break;
            case FK::kPathData:
                // Empty path data is passed as null. data then stays null too, which skips both
                // its digest and the path commands after the start.
                if (w.slots[at].text && !*w.slots[at].text) w.slots[at].text = nullptr;
                data = w.slots[at].text;
                break;
            default:
                break;
        }
    }
    // Must follow the loop above, which settles the matrix and the path data, and comes before the
    // call, so the checksum takes the element whatever the operation answers.
    if (state.digestStream.isActive()) DigestElement(state, *e, w, placeName, data);
    if (e->hook == FXGHook::kRichText) {
        RichTextFormats formats(state, w.slots);
        formats.push(state);
    }
    ZentrovaError* result = kCallers[e->word](state.handlers, state.handlerContext, w.slots);
    if (data && OperationDone(result)) {
        // The start's warning is reported after the commands, which the host may answer in the
        // same record.
        result = KeepHandlerResult(state, result);
        // The path commands are framed by a start and an end call. The end is called even when the
        // data turned out to be malformed, so the handler sees a closed pair.
        StopFXGReadOnRefusal(state, CallFXG<kFXGWord_StartPathData>(state.handlers, state.handlerContext).record);
        if (ParseFXGPathData(data, std::strlen(data), state.handlerContext, state.handlers) != 0)
            ReportFXGError(state, 12, "data", data);
        StopFXGReadOnRefusal(state, CallFXG<kFXGWord_EndPathData>(state.handlers, state.handlerContext).record);
    }
    return result;
}

}  // namespace zent
