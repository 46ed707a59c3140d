// FXG element descriptors: each FXG element's attributes written once, for the FXG reader
// and the FXG writer alike. A descriptor is a struct with
//
//   kId       the element's FXG tag (fxg_id::)
//   kWord     its start (or add) operation, kFXGWord_... (an add word writes the whole element)
//   kRows[]   one FXGAttrDesc per attribute the element knows, in the writer's output order:
//             the name, the value kind, what the element does with it (FXGUse), the
//             argument it fills (by name: the attribute's own name unless .Arg() says
//             otherwise), the default, the range, and as columns what only the reader or
//             only the writer does
//   kDigest[] what the element adds to the checksum of its subtree, in order ("=name":
//             always; "*group", "*stroke", "*gradient", "*filter": the shared runs)
//   kNames[]  the attribute-name arrays (core/vocab/attributes.def) whose names are exactly
//             those the element knows (null-ended; none: the element has no array)
//   kFixed[]  arguments of the word that no row fills (left at zero, or set by a hook)
//   kHook     the element's own rule, where it has one (FXGHook)
//
// Rows find their argument slot in each word by name (ops::FlatSlotOf over kFXGOps);
// FXGElementFits<E>() checks at compile time that each row's kind agrees with the argument
// at its slot and that every flat argument but the attribute set is filled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>

#include "core/ops/fxg_ops.h"
#include "core/values/values.h"

namespace zent {

// How an attribute's text is converted, and what its argument holds.
enum class FK : uint8_t {
    kNumber,      // real with its source text; lo..hi, out of range: 12, kept
    kEnum,        // one of `values`; its position
    kBlend,       // a blend-mode name
    kBool,        // "true" / "false"
    kColor,       // "#RRGGBB" or decimal; bad: 4, black; three channel arguments
    kColor0x,     // the same, and "0x..."
    kText,        // taken as it is
    kPathData,    // a Path's commands: passed as text, then replayed as path operations
    kId,          // identifier; bad: 12, passed all the same
    kIdStrict,    // identifier; bad: 12, not passed
    kQuality,     // integer part lo..hi
    kEmbed,       // @Embed('...') or @Embed("...")
    kVersion,     // the Graphic's version, written with two digits
    kDefName,     // a Definition name; unacceptable: ignored
    kColorMatrix, // up to twenty numbers separated by ','
    kPercent,     // number with an optional '%': value (no source) and percent flag in arg2
    kKinded,      // one of `values` (kind = index + 1, value 0) or a number (kind 0) lo..hi
    kCount,       // as kKinded, the value's integer part
    kBackground,  // "transparent" (kind 1) or a colour with 0x (kind 0); bad: 12
    kBaseline,    // one of `values` (kind = index + 1) or a number with optional '%'
};

// What the element does with an attribute it knows.
enum class FXGUse : uint8_t {
    kPass,        // converted into its argument
    kNotAllowed,  // 9, then converted but not passed
    kSilent,      // ignored without a report
    kRefused,     // 9, ignored
    kStored,      // converted for the element's checksum only, without a report
    kUnknown,     // not the element's to the reader (a foreign attribute): a set member the
                  // writer writes at its default (kSet)
};

// An element's own rule (the reader's and the writer's hooks switch on it).
enum class FXGHook : uint8_t {
    kNone,
    kDefinitionChild,  // a Group inside a Definition: its only child, placement refused
    kInstance,         // an instance of a Definition: named after it, the scale grid not passed
    kRichText,         // rich text: its formats are what its content inherits
};

struct FXGAttrDesc {
    enum Flag : uint8_t {
        kRequired = 1,     // reader: missing (or never accepted): 3 with the row's name, no call
        kDisplay = 2,      // a placement attribute a Group inside a Definition refuses
        kGrid = 4,         // a scale-grid attribute an instance does not pass; alone written
                           // for a Group inside a Definition
        kDigested = 8,     // kept for the checksum also where the element does not pass it
        kStates = 16,      // a state attribute, which a Group inside a Definition reports (9)
        kSet = 32,         // a member of an attribute set the writer writes whole: at its
                           // default where the word does not carry it
    };
    enum WriteFlag : uint8_t {
        kNotWritten = 1,     // passed to the writer but not written as an attribute
        kNoWriteDefault = 2, // written whatever its value (the default is the reader's alone)
        kNoWriteRange = 4,   // written without the reader's range
        kWriteRange = 8,     // writeMin..writeMax replace the range when written
        kByHook = 16,        // written by the element's hook at this row's place
    };

    const char* name = "";
    FK kind = FK::kText;
    FXGUse use = FXGUse::kPass;
    const char* arg = nullptr;  // the argument filled; null: the attribute's own name
    double def = 0.0;           // default value (colours 0xRRGGBB, codes their position)
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    const char* const* values = nullptr;  // value names (null-ended)
    int32_t valueCount = 0;
    const char* arg2 = nullptr;  // the kind or percent flag argument
    double def2 = 0.0;           // its default
    const char* text = nullptr;  // default text
    bool percentRange = false;  // kPercent: a value with '%' has a range of its own
    double percentLo = 0.0, percentHi = 0.0;
    uint8_t flags = 0;
    uint8_t writeFlags = 0;
    double writeMin = 0.0, writeMax = 0.0;

    constexpr FXGAttrDesc() = default;
    constexpr FXGAttrDesc(const char* n, FK k) : name(n), kind(k) {}

    template <class F>
    constexpr FXGAttrDesc With(F f) const {
        FXGAttrDesc r = *this;
        f(r);
        return r;
    }
    constexpr FXGAttrDesc Use(FXGUse u) const {
        return With([&](FXGAttrDesc& r) { r.use = u; });
    }
    constexpr FXGAttrDesc Arg(const char* a) const {
        return With([&](FXGAttrDesc& r) { r.arg = a; });
    }
    constexpr FXGAttrDesc Range(double l, double h) const {
        return With([&](FXGAttrDesc& r) {
            r.lo = l;
            r.hi = h;
        });
    }
    constexpr FXGAttrDesc Min(double l) const {
        return With([&](FXGAttrDesc& r) { r.lo = l; });
    }
    constexpr FXGAttrDesc PercentRange(double l, double h) const {
        return With([&](FXGAttrDesc& r) {
            r.percentRange = true;
            r.percentLo = l;
            r.percentHi = h;
        });
    }
    constexpr FXGAttrDesc Second(const char* a, double d) const {
        return With([&](FXGAttrDesc& r) {
            r.arg2 = a;
            r.def2 = d;
        });
    }
    constexpr FXGAttrDesc Flags(uint8_t f) const {
        return With([&](FXGAttrDesc& r) { r.flags = static_cast<uint8_t>(r.flags | f); });
    }
    constexpr FXGAttrDesc Required() const { return Flags(kRequired); }
    constexpr FXGAttrDesc Display() const { return Flags(kDisplay); }
    constexpr FXGAttrDesc Grid() const { return Flags(kGrid); }
    constexpr FXGAttrDesc Write(uint8_t f) const {
        return With([&](FXGAttrDesc& r) { r.writeFlags = static_cast<uint8_t>(r.writeFlags | f); });
    }
    constexpr FXGAttrDesc WriteRange(double l, double h) const {
        return With([&](FXGAttrDesc& r) {
            r.writeMin = l;
            r.writeMax = h;
            r.writeFlags = static_cast<uint8_t>(r.writeFlags | kWriteRange);
        });
    }

    constexpr const char* argument() const { return arg ? arg : name; }
    constexpr bool passes() const { return use == FXGUse::kPass; }
    constexpr bool has(Flag f) const { return (flags & f) != 0; }
    constexpr bool has(WriteFlag f) const { return (writeFlags & f) != 0; }
    // The number of flat arguments the value fills at its slot.
    constexpr int slotCount() const {
        return kind == FK::kColor || kind == FK::kColor0x || kind == FK::kBackground ? 3 : 1;
    }
};

// Row builders, one per kind: the name, then the default.
namespace fxgdesc {
constexpr FXGAttrDesc Num(const char* n, double d = 0) {
    FXGAttrDesc r(n, FK::kNumber);
    r.def = d;
    return r;
}
constexpr FXGAttrDesc Of(const char* n, FK k, double d = 0) {
    FXGAttrDesc r(n, k);
    r.def = d;
    return r;
}
template <std::size_t N>
constexpr FXGAttrDesc Enum(const char* n, const char* const (&values)[N], double d = 0) {
    FXGAttrDesc r(n, FK::kEnum);
    r.def = d;
    r.values = values;
    r.valueCount = static_cast<int32_t>(N) - 1;  // the tables end with a null
    return r;
}
template <std::size_t N>
constexpr FXGAttrDesc Valued(const char* n, FK k, const char* const (&values)[N]) {
    FXGAttrDesc r = Enum(n, values);
    r.kind = k;
    return r;
}
constexpr FXGAttrDesc Bool(const char* n, bool d = false) { return Of(n, FK::kBool, d ? 1 : 0); }
constexpr FXGAttrDesc Color(const char* n, uint32_t rgb = 0) { return Of(n, FK::kColor, rgb); }
constexpr FXGAttrDesc Text(const char* n, FK k = FK::kText, const char* d = nullptr) {
    FXGAttrDesc r(n, k);
    r.text = d;
    return r;
}
constexpr FXGAttrDesc Silent(const char* n) { return Text(n).Use(FXGUse::kSilent); }
constexpr FXGAttrDesc Refused(const char* n) { return Text(n).Use(FXGUse::kRefused); }
}  // namespace fxgdesc

// Defaults of the optional members of a descriptor.
struct FXGElementDescBase {
    static constexpr const char* const* kNames[] = {nullptr};
    static constexpr const char* kFixed[] = {nullptr};
    static constexpr FXGHook kHook = FXGHook::kNone;
    // The first and the last of a run of rows that the element's hook writes and digests as
    // a whole, where the first stands (null: none).
    static constexpr const char* kHookRows[2] = {nullptr, nullptr};
};

// A list of descriptors (the FXG vocabulary's: FXGElementDescs).
template <class... E>
struct FXGDescList {
    static constexpr std::size_t kCount = sizeof...(E);
};

namespace fxg_desc_detail {
constexpr bool InArrays(const char* const* const* arrays, const char* name) {
    for (std::size_t a = 0; arrays[a]; ++a)
        for (std::size_t k = 0; arrays[a][k]; ++k)
            if (SameText(arrays[a][k], name)) return true;
    return false;
}
}  // namespace fxg_desc_detail

template <class E>
constexpr std::size_t FXGRowCount() {
    return std::size(E::kRows);
}

// The flat slot of row i in word W, or -1 (a row the word does not carry, or one that
// passes nothing).
template <class E>
constexpr int FXGSlotOfRow(int word, std::size_t i) {
    const FXGAttrDesc& r = E::kRows[i];
    if (!r.passes()) return -1;
    return ops::FlatSlotOf(kFXGOps[word], r.argument());
}

// The flat argument kind each value kind fills (at its slot; arg2 at its own).
constexpr bool FXGKindFits(FK k, ops::ArgKind a) {
    using ops::ArgKind;
    switch (k) {
        case FK::kNumber:
        case FK::kVersion:
        case FK::kPercent:
        case FK::kKinded:
        case FK::kBaseline: return a == ArgKind::kReal;
        case FK::kEnum:
        case FK::kBlend: return a == ArgKind::kEnum;
        case FK::kBool: return a == ArgKind::kFlag;
        case FK::kColor:
        case FK::kColor0x:
        case FK::kBackground: return a == ArgKind::kChannel32;
        case FK::kText:
        case FK::kPathData:
        case FK::kId:
        case FK::kIdStrict:
        case FK::kEmbed:
        case FK::kDefName: return a == ArgKind::kText;
        case FK::kQuality:
        case FK::kCount: return a == ArgKind::kI32;
        case FK::kColorMatrix: return a == ArgKind::kColorMatrix;
    }
    return false;
}
constexpr bool FXGSecondFits(FK k, ops::ArgKind a) {
    return k == FK::kPercent ? a == ops::ArgKind::kFlag : a == ops::ArgKind::kI32;
}

// The agreement of a descriptor with its word: the word writes the element, each row that
// passes a value the word carries fits the argument at its slot (all its places), its second
// argument likewise, and every flat argument but the trailing attribute set is filled by a
// row or named in kFixed; the names the element knows are its arrays' names. Returns 0, or a
// number telling what failed.
template <class E>
constexpr int FXGFormMismatch() {
    const ops::OpInfo& op = kFXGOps[E::kWord];
    if (op.elementId != E::kId) return 1;
    if (op.flatCount > 128 || op.flatCount < 1 || op.kinds[op.flatCount - 1] != ops::ArgKind::kAttrs) return 2;
    bool taken[128] = {};
    for (std::size_t i = 0; i < FXGRowCount<E>(); ++i) {
        const FXGAttrDesc& r = E::kRows[i];
        for (std::size_t j = 0; j < i; ++j)
            if (SameText(E::kRows[j].name, r.name)) return 3;  // one row per name
        const int slot = FXGSlotOfRow<E>(E::kWord, i);
        if (slot < 0) {
            if (r.passes() && r.arg2 && ops::FlatSlotOf(op, r.arg2) >= 0) return 4;  // a second without its first
            continue;
        }
        for (int k = 0; k < r.slotCount(); ++k) {
            if (slot + k >= op.flatCount - 1 || !FXGKindFits(r.kind, op.kinds[slot + k])) return 5;
            taken[slot + k] = true;
        }
        if (r.slotCount() == 1 && slot + 1 < op.flatCount && op.kinds[slot] == ops::ArgKind::kChannel32 &&
            op.kinds[slot + 1] == ops::ArgKind::kChannel32)
            return 5;
        if (r.arg2) {
            const int second = ops::FlatSlotOf(op, r.arg2);
            if (second < 0 || !FXGSecondFits(r.kind, op.kinds[second])) return 6;
            taken[second] = true;
        }
    }
    for (std::size_t k = 0; E::kFixed[k]; ++k) {
        const int slot = ops::FlatSlotOf(op, E::kFixed[k]);
        if (slot < 0 || taken[slot]) return 7;
        taken[slot] = true;
    }
    for (int s = 0; s < op.flatCount - 1; ++s)
        if (!taken[s]) return 8;
    if (E::kNames[0]) {
        for (std::size_t i = 0; i < FXGRowCount<E>(); ++i)
            if (E::kRows[i].use != FXGUse::kUnknown && !fxg_desc_detail::InArrays(E::kNames, E::kRows[i].name))
                return 9;  // a name outside the element's arrays
        for (std::size_t a = 0; E::kNames[a]; ++a)
            for (std::size_t k = 0; E::kNames[a][k]; ++k) {
                bool found = false;
                for (std::size_t i = 0; i < FXGRowCount<E>(); ++i)
                    found = found ||
                            (E::kRows[i].use != FXGUse::kUnknown && SameText(E::kRows[i].name, E::kNames[a][k]));
                if (!found) return 10;  // a name of the arrays without its row
            }
    }
    return 0;
}

template <class E>
constexpr bool FXGElementFits() {
    return FXGFormMismatch<E>() == 0;
}

// A descriptor as the reader and the writer read it at run time.
struct FXGElementView {
    int32_t tag;
    int32_t word;
    const FXGAttrDesc* rows;
    int32_t count;
    FXGHook hook;
    int32_t hookFirst, hookLast;  // the rows the hook writes and digests as a whole, -1 none

    bool inHookRows(int32_t k) const { return k >= hookFirst && k <= hookLast && hookFirst >= 0; }
    // Whether row k is the first of its argument (the one that writes it and keys its
    // checksum; a synonym after it fills the same argument).
    bool firstOfArgument(int32_t k) const {
        for (int32_t j = 0; j < k; ++j)
            if (SameText(rows[j].argument(), rows[k].argument())) return false;
        return true;
    }
};

template <class E>
constexpr int32_t FXGRowNamed(const char* name) {
    if (!name) return -1;
    for (std::size_t i = 0; i < FXGRowCount<E>(); ++i)
        if (SameText(E::kRows[i].name, name)) return static_cast<int32_t>(i);
    return -1;
}

template <class E>
constexpr FXGElementView FXGViewOf() {
    static_assert(FXGRowNamed<E>(E::kHookRows[0]) <= FXGRowNamed<E>(E::kHookRows[1]), "a hook's rows in order");
    return FXGElementView{E::kId, E::kWord, E::kRows, static_cast<int32_t>(FXGRowCount<E>()), E::kHook,
                          FXGRowNamed<E>(E::kHookRows[0]), FXGRowNamed<E>(E::kHookRows[1])};
}

// The descriptor of list L whose word is W (void: none).
template <int W, class L>
struct FXGDescOfWord {
    using type = void;
};
template <int W, class E, class... R>
struct FXGDescOfWord<W, FXGDescList<E, R...>> {
    using type = std::conditional_t<E::kWord == W, E, typename FXGDescOfWord<W, FXGDescList<R...>>::type>;
};

// The flat slot of a named argument of word W, for a constant: a name the word lacks does not
// compile (use it as constexpr int k = FXGArg<W>("name")).
template <int W>
constexpr int FXGArg(const char* name) {
    return ops::FlatSlotOf(kFXGOps[W], name) >= 0 ? ops::FlatSlotOf(kFXGOps[W], name)
                                                   : throw "the word has no such argument";
}

}  // namespace zent
