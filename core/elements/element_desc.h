// Element descriptors: each element's attributes written once, for every consumer. A
// descriptor is a struct with
//
//   kId       the element id (kvd_id::)
//   kNames    the element's attribute-name array (core/vocab/attributes.def)
//   kRows[]   one AttrDesc per attribute the element knows, in the document writer's output
//             order: the name (one of kNames), the kind, the default, the argument it
//             fills (by name: the attribute's own name unless .Arg() says otherwise) and, as
//             columns, what the reader and the writer do differently (ranges, codes, clamps)
//   kForms[]  the start operations of the element, oldest first, with the reader's table size
//             and the writer's version gate of each
//   kFixed[]  arguments that no attribute fills: constants, or values a named hook supplies
//   kGuidArg  the argument whose referenceID form the writer checks (code 9), or null
//   kWhole    the writer writes the whole element at its start (no end operation)
//   kWalk     WalkFlag bits: how the reader's walk treats the attribute list as a whole
//
// Each form resolves its own argument slots by name (ops::FlatSlotOf), so one row table
// serves forms that insert arguments in the middle. ElementFits<E>() checks at compile
// time, for every form, that each row's kind agrees with the argument at its slot and that
// every argument is taken by exactly one row or fixed entry.
//
// Values travel between the consumers in "storage": each row owns SlotCount(kind)
// consecutive places (a colour 3, a point 2), rows in row order, then one per fixed entry.
// StorageMap<E, W>() gives, for each flat argument of word W, its storage place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/ops/kvd_ops.h"

namespace zent {

// What an attribute's text is, and what its argument holds.
enum class AttrKind : uint8_t {
    ignored,      // a name of the array this element passes over silently
    refused,      // a name of the array this element refuses: 15
    text,         // the text itself
    identifier,   // empty, or a GUID of 8-4-4-4-12 hexadecimal digits
    boolean,      // exactly "true" or "false"
    real,         // number text; the real record keeps the source text
    number,       // number text; the value alone
    integer,      // number text; the leading integer part as atoi reads it
    atoiInteger,  // atoi of the text, never reported
    unsignedInt,  // optional blanks, optional '+', digits
    colour,       // "#RRGGBB" or decimal digits; three arguments red, green, blue
    enumeration,  // one of the names of a value table; its code
    blendMode,    // one of the blend-mode names; its code (default 11, "normal")
    point,        // two fixed coordinates; two arguments x, y in 1/256 units
    matrix3D,     // sixteen numbers; the argument points at them, null when absent
};

constexpr int SlotCount(AttrKind k) {
    return k == AttrKind::colour ? 3 : k == AttrKind::point ? 2 : (k == AttrKind::ignored || k == AttrKind::refused) ? 0 : 1;
}

// The flat argument kind each attribute kind fills (the first of a colour or a point).
constexpr bool KindFits(AttrKind k, ops::ArgKind a) {
    using ops::ArgKind;
    switch (k) {
        case AttrKind::text:
        case AttrKind::identifier: return a == ArgKind::kText;
        case AttrKind::boolean: return a == ArgKind::kFlag || a == ArgKind::kByte;
        case AttrKind::real:
        case AttrKind::number: return a == ArgKind::kReal;
        case AttrKind::integer: return a == ArgKind::kI32 || a == ArgKind::kU32;  // U32: with kUnsignedValue
        case AttrKind::atoiInteger: return a == ArgKind::kI32;
        case AttrKind::unsignedInt: return a == ArgKind::kU32 || a == ArgKind::kU16;
        case AttrKind::colour: return a == ArgKind::kChannel;
        case AttrKind::enumeration:
        case AttrKind::blendMode: return a == ArgKind::kEnum;
        case AttrKind::point: return a == ArgKind::kCoord;
        case AttrKind::matrix3D: return a == ArgKind::kMatrix3D;
        case AttrKind::ignored:
        case AttrKind::refused: return false;
    }
    return false;
}

// Output groups of the document writer: a group whose rows record their own failures ends
// at its first failure and lets the element go on.
enum class WriteGroup : uint8_t { none, element, accessibility };

struct AttrDesc {
    // Reader columns.
    enum ReadFlag : uint16_t {
        kRequired = 1,          // missing: 6, no call
        kEmptyIs18 = 2,         // empty text: 18, still passed
        kEmptyIs18NoCall = 4,   // empty text: 18, and the operation is not called
        kEmptyIsMissing = 8,    // empty text: reported and treated as missing (6)
        kRangeIs18 = 16,        // a range failure is reported as 18, not 21
        kNotStoredOutOfRange = 32,  // a value that fails its range keeps the default
        kReadMin = 64,
        kReadMax = 128,
        kCopied = 256,          // the text is copied before it is passed
        kAtoiRead = 512,        // unsigned: any number text, its leading integer as atoi reads it
    };
    // Writer columns.
    enum WriteFlag : uint16_t {
        kWriteMin = 1,
        kWriteMax = 2,
        kWriteRequired = 4,     // null or empty: code 2 before anything is written
        kNonZeroIsTrue = 8,     // a boolean written "true" for any non-zero argument
        kNotWritten = 16,       // passed to the writer but not written
        kWriteAlways = 32,      // written whatever its value (the default is the reader's alone)
        kLow16 = 64,            // an unsigned of which only the low 16 bits count
        kNotNegative = 128,     // an integer written only when it is 0 or more
        kNeverDefault = 256,    // a number never written at its default, even when defaults are
        kUnsignedValue = 512,   // an integer read as one whose argument (and output) is unsigned
    };

    const char* attr = "";  // the attribute's name, one of the element's attribute-name array
    AttrKind kind = AttrKind::ignored;
    const char* arg = nullptr;  // argument name; null: the attribute's own name; "": none

    // Default.
    double number = 0.0;   // numbers, flags, codes, x of a point
    double number2 = 0.0;  // y of a point
    const char* text = nullptr;
    uint8_t rgb[3] = {0, 0, 0};
    const char* const* values = nullptr;  // value names of an enumeration
    int32_t valueCount = 0;

    // Reading.
    uint16_t readFlags = 0;
    uint8_t badCode = 18;     // a value that does not convert
    uint16_t minWords = 0;    // valid only with a handler table of at least this word 0 (18 below)
    const char* missingName = nullptr;  // a required attribute reported missing under this name
    double readMin = 0.0, readMax = 0.0;

    // Writing.
    uint16_t writeFlags = 0;
    WriteGroup group = WriteGroup::none;
    double writeMin = 0.0, writeMax = 0.0;
    const char* writeDefaultText = nullptr;  // texts: the text not written (null: none)
    char defaultHex[8] = {0};                // colours: "#RRGGBB" of the default

    constexpr AttrDesc() = default;
    constexpr AttrDesc(const char* n, AttrKind k) : attr(n), kind(k) {}

    // A copy with f applied: every column builder below is one.
    template <class F>
    constexpr AttrDesc With(F f) const {
        AttrDesc r = *this;
        f(r);
        return r;
    }

    // Columns shared by reader and writer.
    constexpr AttrDesc Range(double lo, double hi) const { return ReadRange(lo, hi).WriteRange(lo, hi); }
    constexpr AttrDesc Min(double lo) const {
        return With([&](AttrDesc& r) {
            r.readMin = r.writeMin = lo;
            r.readFlags |= kReadMin;
            r.writeFlags |= kWriteMin;
        });
    }
    constexpr AttrDesc Required() const {
        return With([](AttrDesc& r) {
            r.readFlags |= kRequired;
            r.writeFlags |= kWriteRequired;
        });
    }
    constexpr AttrDesc Arg(const char* a) const {
        return With([&](AttrDesc& r) { r.arg = a; });
    }
    constexpr AttrDesc Group(WriteGroup g) const {
        return With([&](AttrDesc& r) { r.group = g; });
    }
    // Reader-only columns.
    constexpr AttrDesc ReadMin(double lo) const {
        AttrDesc r = *this;
        r.readMin = lo;
        r.readFlags |= kReadMin;
        return r;
    }
    constexpr AttrDesc ReadRange(double lo, double hi) const {
        return With([&](AttrDesc& r) {
            r.readMin = lo;
            r.readMax = hi;
            r.readFlags |= kReadMin | kReadMax;
        });
    }
    constexpr AttrDesc Read(uint16_t flags) const {
        return With([&](AttrDesc& r) { r.readFlags |= flags; });
    }
    constexpr AttrDesc MissingName(const char* n) const {
        AttrDesc r = *this;
        r.missingName = n;
        return r;
    }
    constexpr AttrDesc FromWords(int words) const {
        return With([&](AttrDesc& r) { r.minWords = static_cast<uint16_t>(words); });
    }
    // Writer-only columns.
    constexpr AttrDesc WriteRange(double lo, double hi) const {
        return With([&](AttrDesc& r) {
            r.writeMin = lo;
            r.writeMax = hi;
            r.writeFlags |= kWriteMin | kWriteMax;
        });
    }
    constexpr AttrDesc Write(uint16_t flags) const {
        return With([&](AttrDesc& r) { r.writeFlags |= flags; });
    }
    constexpr AttrDesc WriteDefaultText(const char* t) const {
        return With([&](AttrDesc& r) { r.writeDefaultText = t; });
    }
    // The JSX writer's columns (its output position where its order differs, its own
    // defaults and ranges) join these when it is built; a default or range that depends on
    // another argument (the stroke weight's minimum) is a named hook.

    constexpr int slotCount() const { return SlotCount(kind); }
    constexpr bool has(ReadFlag f) const { return (readFlags & f) != 0; }
    constexpr bool has(WriteFlag f) const { return (writeFlags & f) != 0; }
};

// Row builders, one per kind: the name, then the default.
namespace desc {
constexpr AttrDesc Ignored(const char* n) { return AttrDesc(n, AttrKind::ignored); }
constexpr AttrDesc Refused(const char* n) { return AttrDesc(n, AttrKind::refused); }
constexpr AttrDesc Text(const char* n, const char* d = nullptr) {
    AttrDesc r(n, AttrKind::text);
    r.text = d;
    return r;
}
constexpr AttrDesc Identifier(const char* n) { return AttrDesc(n, AttrKind::identifier); }
constexpr AttrDesc Numeric(const char* n, AttrKind k, double d) {
    AttrDesc r(n, k);
    r.number = d;
    return r;
}
constexpr AttrDesc Bool(const char* n, bool d) { return Numeric(n, AttrKind::boolean, d ? 1.0 : 0.0); }
constexpr AttrDesc Real(const char* n, double d) { return Numeric(n, AttrKind::real, d); }
constexpr AttrDesc Number(const char* n, double d) { return Numeric(n, AttrKind::number, d); }
constexpr AttrDesc Integer(const char* n, int32_t d) { return Numeric(n, AttrKind::integer, d); }
constexpr AttrDesc AtoiInteger(const char* n, int32_t d) { return Numeric(n, AttrKind::atoiInteger, d); }
constexpr AttrDesc Unsigned(const char* n, uint32_t d) { return Numeric(n, AttrKind::unsignedInt, d); }
constexpr AttrDesc BlendMode(const char* n) { return Numeric(n, AttrKind::blendMode, 11); }
constexpr AttrDesc Matrix3D(const char* n) { return AttrDesc(n, AttrKind::matrix3D); }
constexpr AttrDesc Colour(const char* n, uint8_t red, uint8_t green, uint8_t blue) {
    AttrDesc r(n, AttrKind::colour);
    r.badCode = 7;
    r.rgb[0] = red;
    r.rgb[1] = green;
    r.rgb[2] = blue;
    constexpr char kHex[] = "0123456789ABCDEF";
    r.defaultHex[0] = '#';
    for (int k = 0; k < 3; ++k) {
        r.defaultHex[1 + 2 * k] = kHex[r.rgb[k] >> 4];
        r.defaultHex[2 + 2 * k] = kHex[r.rgb[k] & 15];
    }
    return r;
}
template <std::size_t N>
constexpr AttrDesc Enum(const char* n, const char* const (&values)[N], uint32_t d) {
    AttrDesc r = Numeric(n, AttrKind::enumeration, d);
    r.values = values;
    r.valueCount = static_cast<int32_t>(N) - 1;  // the tables end with a null
    return r;
}
constexpr AttrDesc Point(const char* n, int32_t x = 0, int32_t y = 0) {
    AttrDesc r(n, AttrKind::point);
    r.number = x;
    r.number2 = y;
    return r;
}
}  // namespace desc

// One start operation of an element.
struct ElementForm {
    int16_t word = 0;
    uint16_t minWords = 0;  // reader: the smallest handler-table word 0 that selects it (0: word + 1)
    uint8_t gateMajor = 0;  // writer: the version gate (0: none)
    uint8_t gateMinor = 0;

    constexpr ElementForm(int w) : word(static_cast<int16_t>(w)) {}  // NOLINT: implicit by design
    constexpr ElementForm MinWords(int n) const {
        ElementForm f = *this;
        f.minWords = static_cast<uint16_t>(n);
        return f;
    }
    constexpr ElementForm Gate(int major, int minor) const {
        ElementForm f = *this;
        f.gateMajor = static_cast<uint8_t>(major);
        f.gateMinor = static_cast<uint8_t>(minor);
        return f;
    }
    constexpr uint16_t selectingWords() const { return minWords ? minWords : static_cast<uint16_t>(word + 1); }
};

// An argument that no attribute fills: a constant text, or (text null, hook true) a value
// the element's named hook supplies.
struct FixedArg {
    const char* arg;
    const char* text = nullptr;
    bool hook = false;
};

// How the reader's walk treats an element's attribute list as a whole (ElementDescBase::kWalk).
enum WalkFlag : uint8_t {
    kWalkUnknownSilent = 1,  // names without a row are passed over without a report
    kWalkBareReports = 2,    // 15 and the colour's 7 are reported without attribute texts
    kWalkMissingFromLast = 4,  // of several required attributes missing, the one that comes
                               // last in the attribute-name array is named (else the first row)
};

// Defaults of the optional members of a descriptor.
struct ElementDescBase {
    static constexpr uint8_t kWalk = 0;
    static constexpr FixedArg kFixed[] = {{"", nullptr, false}};
    static constexpr std::size_t kFixedCount = 0;
    static constexpr const char* kGuidArg = nullptr;
    static constexpr bool kWhole = false;
};

namespace desc_detail {

constexpr bool Same(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

template <std::size_t N>
constexpr std::size_t CountOf(const AttrDesc (&)[N]) {
    return N;
}

}  // namespace desc_detail

template <class E>
constexpr std::size_t RowCount() {
    return desc_detail::CountOf(E::kRows);
}

// The argument name of row i (null for a row that passes nothing).
template <class E>
constexpr const char* RowArg(std::size_t i) {
    const AttrDesc& r = E::kRows[i];
    if (r.slotCount() == 0) return nullptr;
    if (r.arg) return r.arg[0] ? r.arg : nullptr;
    return r.attr;
}

// Storage places: rows first, then the fixed entries.
template <class E>
constexpr std::array<int16_t, RowCount<E>() + 1> RowStorage() {
    std::array<int16_t, RowCount<E>() + 1> s{};
    int16_t next = 0;
    for (std::size_t i = 0; i < RowCount<E>(); ++i) {
        s[i] = next;
        next = static_cast<int16_t>(next + E::kRows[i].slotCount());
    }
    s[RowCount<E>()] = next;  // the first fixed place
    return s;
}
template <class E>
constexpr int StorageCount() {
    return RowStorage<E>()[RowCount<E>()] + static_cast<int>(E::kFixedCount);
}

// The row of an argument name, or -1.
template <class E>
constexpr int RowOfArg(const char* arg) {
    for (std::size_t i = 0; i < RowCount<E>(); ++i) {
        const char* a = RowArg<E>(i);
        if (a && desc_detail::Same(a, arg)) return static_cast<int>(i);
    }
    return -1;
}
// The storage place of an argument (a row's, or a fixed entry's), or -1.
template <class E>
constexpr int StorageOfArg(const char* arg) {
    const int row = RowOfArg<E>(arg);
    if (row >= 0) return RowStorage<E>()[static_cast<std::size_t>(row)];
    for (std::size_t k = 0; k < E::kFixedCount; ++k)
        if (desc_detail::Same(E::kFixed[k].arg, arg)) return RowStorage<E>()[RowCount<E>()] + static_cast<int>(k);
    return -1;
}
// The position of a name in the element's attribute-name array, or -1.
template <class E>
constexpr int NameIndex(const char* name) {
    for (int k = 0; E::kNames[k]; ++k)
        if (desc_detail::Same(E::kNames[k], name)) return k;
    return -1;
}
template <class E>
constexpr int NameCount() {
    int n = 0;
    while (E::kNames[n]) ++n;
    return n;
}
// For each name of the array, its row (-1: the element has no row for it).
template <class E>
constexpr std::array<int16_t, static_cast<std::size_t>(NameCount<E>()) + 1> RowsByName() {
    std::array<int16_t, static_cast<std::size_t>(NameCount<E>()) + 1> rows{};
    for (auto& r : rows) r = -1;
    for (std::size_t i = 0; i < RowCount<E>(); ++i) {
        const int k = NameIndex<E>(E::kRows[i].attr);
        if (k >= 0) rows[static_cast<std::size_t>(k)] = static_cast<int16_t>(i);
    }
    return rows;
}

// For each flat argument of word W: its storage place (-1 when nothing fills it, which
// ElementFits refuses).
template <class E, int W>
constexpr std::array<int16_t, static_cast<std::size_t>(KVDOp<W>::kFlatCount) + 1> StorageMap() {
    std::array<int16_t, static_cast<std::size_t>(KVDOp<W>::kFlatCount) + 1> map{};
    for (auto& m : map) m = -1;
    const ops::OpInfo& op = kKVDOps[W];
    const auto storage = RowStorage<E>();
    for (std::size_t i = 0; i < RowCount<E>(); ++i) {
        const char* a = RowArg<E>(i);
        if (!a) continue;
        const int slot = ops::FlatSlotOf(op, a);
        if (slot < 0) continue;
        for (int k = 0; k < E::kRows[i].slotCount(); ++k)
            map[static_cast<std::size_t>(slot + k)] = static_cast<int16_t>(storage[i] + k);
    }
    for (std::size_t k = 0; k < E::kFixedCount; ++k) {
        const int slot = ops::FlatSlotOf(op, E::kFixed[k].arg);
        if (slot >= 0) map[static_cast<std::size_t>(slot)] = static_cast<int16_t>(storage[RowCount<E>()] + k);
    }
    return map;
}

// Whether row i's argument is one of word W's.
template <class E>
constexpr bool FormTakes(int word, std::size_t i) {
    const char* a = RowArg<E>(i);
    return a && ops::FlatSlotOf(kKVDOps[word], a) >= 0;
}

// The agreement of a descriptor with one form: every row's kind fits the argument at its
// slot (all its places, consecutively), the names are the array's, and every flat argument
// is taken exactly once. Returns 0, or a number telling what failed (for the assertion).
template <class E>
constexpr int FormMismatch(int word) {
    const ops::OpInfo& op = kKVDOps[word];
    if (op.elementId != E::kId) return 1;
    int taken[ElementDescBase::kFixedCount + 128] = {};
    if (op.flatCount > 128) return 2;
    for (std::size_t i = 0; i < RowCount<E>(); ++i) {
        const AttrDesc& r = E::kRows[i];
        if (NameIndex<E>(r.attr) < 0) return 3;
        for (std::size_t j = 0; j < i; ++j)
            if (desc_detail::Same(E::kRows[j].attr, r.attr)) return 4;  // one row per name
        const char* a = RowArg<E>(i);
        if (!a) continue;
        const int slot = ops::FlatSlotOf(op, a);
        if (slot < 0) continue;
        for (int k = 0; k < r.slotCount(); ++k) {
            if (slot + k >= op.flatCount || !KindFits(r.kind, op.kinds[slot + k])) return 5;
            if (k > 0 && op.kinds[slot + k] != op.kinds[slot]) return 5;
            ++taken[slot + k];
        }
        if (r.slotCount() == 1 && slot + 1 < op.flatCount && op.kinds[slot] == ops::ArgKind::kChannel) return 5;
    }
    for (std::size_t k = 0; k < E::kFixedCount; ++k) {
        const int slot = ops::FlatSlotOf(op, E::kFixed[k].arg);
        if (slot < 0) continue;
        if (!E::kFixed[k].hook && op.kinds[slot] != ops::ArgKind::kText) return 6;
        ++taken[slot];
    }
    for (int s = 0; s < op.flatCount; ++s)
        if (taken[s] != 1) return 7;
    return 0;
}

// Every form of the descriptor agrees with it; the forms are in word order.
template <class E>
constexpr bool ElementFits() {
    int previous = 0;
    for (const ElementForm& f : E::kForms) {
        if (f.word <= previous || FormMismatch<E>(f.word) != 0) return false;
        previous = f.word;
    }
    return true;
}

}  // namespace zent
