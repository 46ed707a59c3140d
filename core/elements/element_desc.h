// Element descriptors: each element's attributes written once, for every consumer. A
// descriptor is a struct with
//
//   kId       the element id (kvd_id::)
//   kNames    the element's attribute-name array (core/vocab/attributes.def)
//   kRows     one AttrDesc per attribute the element knows (an array, or a RowRun spliced from
//             shared runs by SpliceRows), in the document writer's output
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
#include <utility>

#include "core/ops/jsx_ops.h"
#include "core/ops/kvd_ops.h"
#include "core/values/values.h"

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
        case AttrKind::integer:
        case AttrKind::atoiInteger: return a == ArgKind::kI32 || a == ArgKind::kU32;
        case AttrKind::unsignedInt: return a == ArgKind::kU32 || a == ArgKind::kU16;
        case AttrKind::colour: return a == ArgKind::kChannel || a == ArgKind::kChannel32;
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
        kWrittenByHook = 1024, // written at its place by the writer row's row hook
        kDefaultWhenNotCarried = 2048,  // an integer a form without it writes at its default
        kOtherIsDefault = 4096,  // a code outside its table counts as the default (no 9)
        kFineMinimum = 8192,     // the minimum is fineMin while the writer's fine switch is on
        kCountOmits = 16384,     // a code equal to the number of names omits the attribute
        kEmptyNameOmits = 32768,  // a code whose value name is empty writes nothing, defaults written or not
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
    double fineMin = 0.0;
    const char* writeDefaultText = nullptr;  // texts: the text not written (null: none)
    const char* defaultFlag = nullptr;       // reals: the flag argument that lets the default apply
    bool nonZeroIsOne = false;               // flags: any non-zero argument is 1, also against the default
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
        return With([&](AttrDesc& r) {
            r.readMin = lo;
            r.readFlags |= kReadMin;
        });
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
        return With([&](AttrDesc& r) { r.missingName = n; });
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
    // The minimum while the writer's fine switch is on (a named hook sets it per element).
    constexpr AttrDesc FineMinimum(double lo) const {
        return With([&](AttrDesc& r) {
            r.fineMin = lo;
            r.writeFlags |= kFineMinimum;
        });
    }
    // A real whose default holds only while the named flag argument is non-zero: with the
    // flag zero the value must be given (2, before anything is written) and is always written.
    constexpr AttrDesc DefaultWhen(const char* flagArg) const {
        AttrDesc r = *this;
        r.defaultFlag = flagArg;
        return r;
    }
    // A flag true for any non-zero argument, which then counts as 1 (a default true is not
    // written for 2); without this a non-zero value other than 1 differs from the default.
    constexpr AttrDesc NonZeroIsOne() const {
        AttrDesc r = Write(kNonZeroIsTrue);
        r.nonZeroIsOne = true;
        return r;
    }
    constexpr AttrDesc WriteDefaultText(const char* t) const {
        return With([&](AttrDesc& r) { r.writeDefaultText = t; });
    }
    // The JSX writer's columns: where its element differs from the document writer's, the
    // row says so here; the JSX writer derives its own row from this one (JSXWrittenRow).
    // A default or range that depends on another argument is a named hook, as for the
    // document writer.
    enum JSXFlag : uint16_t {
        kJSXLacks = 1,         // the JSX element has no such attribute: its argument is passed over
        kJSXAlways = 2,        // written whatever its value
        kJSXSuppressed = 4,    // written only when it differs from its default (the document's "always" undone)
        kJSXDefault = 8,       // jsxNumber (a colour: jsxRgb) is the default
        kJSXDefaultText = 16,  // jsxText is the text not written
        kJSXNonZeroIsTrue = 32,  // a flag true for any non-zero argument
        kJSXOneIsTrue = 64,      // a flag true only when equal to 1
        kJSXRange = 128,         // jsxMin .. jsxMax replace the writer's range
        kJSXMin = 256,           // jsxMin alone replaces the writer's range
        kJSXNoRange = 512,       // written without the writer's range
        kJSXByHook = 1024,       // written at its place by the JSX row's row hook
        kJSXNotRequired = 2048,  // an attribute the document writer requires and the JSX writer does not
    };
    uint16_t jsxFlags = 0;
    double jsxNumber = 0.0, jsxMin = 0.0, jsxMax = 0.0;
    uint8_t jsxRgb[3] = {0, 0, 0};
    const char* jsxText = nullptr;
    // The JSX output position: written right after the row of this attribute ("" first);
    // null: in row order.
    const char* jsxAfter = nullptr;
    uint16_t jsxWithout = 0;  // writer flags of the document row the JSX row drops
    uint16_t jsxWith = 0;     // writer flags the JSX row adds (kWriteRequired ...)

    constexpr AttrDesc JSX(uint16_t flags) const {
        return With([&](AttrDesc& r) { r.jsxFlags |= flags; });
    }
    constexpr AttrDesc NotInJSX() const { return JSX(kJSXLacks); }
    constexpr AttrDesc JSXAlways() const { return JSX(kJSXAlways); }
    constexpr AttrDesc JSXSuppressed() const { return JSX(kJSXSuppressed); }
    constexpr AttrDesc JSXNonZeroIsTrue() const { return JSX(kJSXNonZeroIsTrue); }
    constexpr AttrDesc JSXOneIsTrue() const { return JSX(kJSXOneIsTrue); }
    constexpr AttrDesc JSXNoRange() const { return JSX(kJSXNoRange); }
    constexpr AttrDesc JSXNotRequired() const { return JSX(kJSXNotRequired); }
    constexpr AttrDesc JSXDefault(double d) const {
        return With([&](AttrDesc& r) {
            r.jsxNumber = d;
            r.jsxFlags |= kJSXDefault;
        });
    }
    constexpr AttrDesc JSXDefaultColour(uint8_t red, uint8_t green, uint8_t blue) const {
        return With([&](AttrDesc& r) {
            r.jsxRgb[0] = red;
            r.jsxRgb[1] = green;
            r.jsxRgb[2] = blue;
            r.jsxFlags |= kJSXDefault;
        });
    }
    constexpr AttrDesc JSXDefaultText(const char* t) const {
        return With([&](AttrDesc& r) {
            r.jsxText = t;
            r.jsxFlags |= kJSXDefaultText;
        });
    }
    constexpr AttrDesc JSXRange(double lo, double hi) const {
        return With([&](AttrDesc& r) {
            r.jsxMin = lo;
            r.jsxMax = hi;
            r.jsxFlags |= kJSXRange;
        });
    }
    constexpr AttrDesc JSXMin(double lo) const {
        return With([&](AttrDesc& r) {
            r.jsxMin = lo;
            r.jsxFlags |= kJSXMin;
        });
    }
    constexpr AttrDesc JSXAfter(const char* attrName) const {
        return With([&](AttrDesc& r) { r.jsxAfter = attrName; });
    }
    // The document writer's flags the JSX output does without (kNotNegative, kNeverDefault ...).
    constexpr AttrDesc JSXWithout(uint16_t writeFlags) const {
        return With([&](AttrDesc& r) { r.jsxWithout = static_cast<uint16_t>(r.jsxWithout | writeFlags); });
    }
    // Writer flags the JSX output adds (a text required only there: kWriteRequired).
    constexpr AttrDesc JSXWith(uint16_t writeFlags) const {
        return With([&](AttrDesc& r) { r.jsxWith = static_cast<uint16_t>(r.jsxWith | writeFlags); });
    }

    constexpr int slotCount() const { return SlotCount(kind); }
    constexpr bool has(ReadFlag f) const { return (readFlags & f) != 0; }
    constexpr bool has(WriteFlag f) const { return (writeFlags & f) != 0; }
    constexpr bool has(JSXFlag f) const { return (jsxFlags & f) != 0; }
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
    kWalkEmptyListReported = 8,  // no attributes at all: 6 without a name, before the rows' reports
    kWalkOutsideNamesSilent = 16,  // names outside the array pass silently (the array's own still 15)
};

// Defaults of the optional members of a descriptor.
struct ElementDescBase {
    static constexpr uint8_t kWalk = 0;
    static constexpr FixedArg kFixed[] = {{"", nullptr, false}};
    static constexpr std::size_t kFixedCount = 0;
    static constexpr const char* kGuidArg = nullptr;
    static constexpr bool kWhole = false;
    static constexpr bool kSilentUnknown = false;  // reader: names outside the array pass silently
    static constexpr bool kEmptyListReported = false;  // reader: no attributes at all is 6 first
    // The JSX writer (suite 14): the start words of the element's JSX forms (0: none), rows
    // only the JSX output has (kJSXRows, kJSXRowCount of them), the code an exception that
    // is no library error records (9 or 11), and whether the start writes the whole element
    // (-1: as kWhole).
    static constexpr int16_t kJSXForms[] = {0};
    static constexpr AttrDesc kJSXRows[] = {AttrDesc()};
    static constexpr std::size_t kJSXRowCount = 0;
    static constexpr int32_t kJSXForeignCode = 11;
    static constexpr int kJSXWhole = -1;
    // Typed elements: the element whose tag is written (jsx_id::Paint, jsx_id::Stroke), with
    // the word's own element as its type attribute; 0: the word's element itself.
    static constexpr int32_t kJSXTagId = 0;
    // Content counts: the fewest and the most children of the kind the element counts (its
    // gradient entries, envelope points or width markers), read by the reader and the
    // writer alike; 0: no bound.
    static constexpr uint32_t kMinChildren = 0;
    static constexpr uint32_t kMaxChildren = 0;
};

// Gradients and gradient filters hold 2 to 15 entries. The reader and the writer count the
// entries of the open container in one place of their state, so every container has these.
struct GradientContainerDescBase : ElementDescBase {
    static constexpr uint32_t kMinChildren = 2;
    static constexpr uint32_t kMaxChildren = 15;
};

// A run of rows: a descriptor's kRows when it splices shared runs (SpliceRows), or a shared
// run itself (core/elements/groups.h). It reads as the row array does: indexed, iterated,
// and as a pointer to its first row.
template <std::size_t N>
struct RowRun {
    AttrDesc rows[N];
    constexpr operator const AttrDesc*() const { return rows; }  // NOLINT: reads as the array
    constexpr const AttrDesc* begin() const { return rows; }
    constexpr const AttrDesc* end() const { return rows + N; }
    static constexpr std::size_t size() { return N; }
};
template <class... T>
RowRun(T...) -> RowRun<sizeof...(T)>;

namespace desc_detail {
template <std::size_t M, std::size_t N>
constexpr bool CopyRun(AttrDesc (&to)[M], std::size_t& at, const RowRun<N>& run) {
    for (const AttrDesc& r : run) to[at++] = r;
    return true;
}
}  // namespace desc_detail

// The runs one after the other: SpliceRows(kElementRows, RowRun{desc::Bool("a", false)}, ...).
template <std::size_t... N>
constexpr RowRun<(N + ...)> SpliceRows(const RowRun<N>&... runs) {
    RowRun<(N + ...)> out{};
    std::size_t at = 0;
    (desc_detail::CopyRun(out.rows, at, runs), ...);
    return out;
}

// The rows of a run as a form that reads them (and reports on them) but passes no argument
// of theirs, so writes none of them either.
template <std::size_t N>
constexpr RowRun<N> PassingNone(const RowRun<N>& run) {
    RowRun<N> out{};
    for (std::size_t i = 0; i < N; ++i) out.rows[i] = run.rows[i].Arg("");
    return out;
}

// A run with the row of the same attribute as `row` replaced by it.
template <std::size_t N>
constexpr RowRun<N> ReplaceRow(const RowRun<N>& run, const AttrDesc& row) {
    RowRun<N> out = run;
    for (AttrDesc& r : out.rows)
        if (SameText(r.attr, row.attr)) r = row;
    return out;
}

namespace desc_detail {

template <std::size_t N>
constexpr std::size_t CountOf(const AttrDesc (&)[N]) {
    return N;
}
template <std::size_t N>
constexpr std::size_t CountOf(const RowRun<N>&) {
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
        if (a && SameText(a, arg)) return static_cast<int>(i);
    }
    return -1;
}
// The storage place of an argument (a row's, or a fixed entry's), or -1.
template <class E>
constexpr int StorageOfArg(const char* arg) {
    const int row = RowOfArg<E>(arg);
    if (row >= 0) return RowStorage<E>()[static_cast<std::size_t>(row)];
    for (std::size_t k = 0; k < E::kFixedCount; ++k)
        if (SameText(E::kFixed[k].arg, arg)) return RowStorage<E>()[RowCount<E>()] + static_cast<int>(k);
    return -1;
}
// The position of a name in the element's attribute-name array, or -1.
template <class E>
constexpr int NameIndex(const char* name) {
    for (int k = 0; E::kNames[k]; ++k)
        if (SameText(E::kNames[k], name)) return k;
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

// What a descriptor check found: the fault, the word of the form, and the attribute or
// argument it concerns (the word's name when neither).
enum class FormFaultKind : int {
    kNone = 0,
    kOtherElement = 1,          // the word writes another element
    kTooManyArguments = 2,      // more flat arguments than a check holds
    kNameOutsideArray = 3,      // a row whose name the element's name array lacks
    kNameTwice = 4,             // two rows of one name
    kKindDisagrees = 5,         // a row's kind does not fit the argument at its slot
    kFixedNotText = 6,          // a fixed entry without a hook on an argument that is no text
    kArgumentNotTakenOnce = 7,  // a flat argument taken by no row or fixed entry, or by two
    kFormsOutOfOrder = 8,       // the forms are not in word order
};
struct FormFault {
    FormFaultKind kind = FormFaultKind::kNone;
    int word = 0;
    const char* subject = "";
};

// The agreement of a descriptor with one form: every row's kind fits the argument at its
// slot (all its places, consecutively), the names are the array's, and every flat argument
// is taken exactly once.
template <class E>
constexpr FormFault FormFaultOf(int word) {
    using K = FormFaultKind;
    const ops::OpInfo& op = kKVDOps[word];
    if (op.elementId != E::kId) return {K::kOtherElement, word, op.name};
    int taken[ElementDescBase::kFixedCount + 128] = {};
    if (op.flatCount > 128) return {K::kTooManyArguments, word, op.name};
    for (std::size_t i = 0; i < RowCount<E>(); ++i) {
        const AttrDesc& r = E::kRows[i];
        if (NameIndex<E>(r.attr) < 0) return {K::kNameOutsideArray, word, r.attr};
        for (std::size_t j = 0; j < i; ++j)
            if (SameText(E::kRows[j].attr, r.attr)) return {K::kNameTwice, word, r.attr};  // one row per name
        const char* a = RowArg<E>(i);
        if (!a) continue;
        const int slot = ops::FlatSlotOf(op, a);
        if (slot < 0) continue;
        for (int k = 0; k < r.slotCount(); ++k) {
            if (slot + k >= op.flatCount || !KindFits(r.kind, op.kinds[slot + k])) return {K::kKindDisagrees, word, r.attr};
            if (k > 0 && op.kinds[slot + k] != op.kinds[slot]) return {K::kKindDisagrees, word, r.attr};
            ++taken[slot + k];
        }
        if (r.slotCount() == 1 && slot + 1 < op.flatCount && op.kinds[slot] == ops::ArgKind::kChannel)
            return {K::kKindDisagrees, word, r.attr};
    }
    for (std::size_t k = 0; k < E::kFixedCount; ++k) {
        const int slot = ops::FlatSlotOf(op, E::kFixed[k].arg);
        if (slot < 0) continue;
        if (!E::kFixed[k].hook && op.kinds[slot] != ops::ArgKind::kText) return {K::kFixedNotText, word, E::kFixed[k].arg};
        ++taken[slot];
    }
    for (int s = 0; s < op.flatCount; ++s)
        if (taken[s] != 1) return {K::kArgumentNotTakenOnce, word, op.argNames[s]};
    return {};
}
// The same as a number (FormFaultKind), 0 when the form agrees.
template <class E>
constexpr int FormMismatch(int word) {
    return static_cast<int>(FormFaultOf<E>(word).kind);
}

// ---- The JSX writer's rows --------------------------------------------------------------
//
// The JSX element's rows are the descriptor's rows (kRows) its JSX word carries, less those
// marked NotInJSX, plus kJSXRows; each through JSXWrittenRow. They are written in row order,
// kRows before kJSXRows, except that a row with JSXAfter("a") comes right after the row of
// attribute "a" (JSXAfter(""): first). Values are the word's flat arguments themselves.

// The writer's row of the JSX output: the descriptor's row with the JSX columns applied.
constexpr AttrDesc JSXWrittenRow(const AttrDesc& row) {
    AttrDesc r = row;
    if (r.has(AttrDesc::kJSXAlways)) r.writeFlags |= AttrDesc::kWriteAlways;
    if (r.has(AttrDesc::kJSXSuppressed)) r.writeFlags &= static_cast<uint16_t>(~AttrDesc::kWriteAlways);
    if (r.has(AttrDesc::kJSXDefault)) {
        r.number = r.jsxNumber;
        if (r.kind == AttrKind::colour) {
            constexpr char kHex[] = "0123456789ABCDEF";
            for (int k = 0; k < 3; ++k) {
                r.rgb[k] = r.jsxRgb[k];
                r.defaultHex[1 + 2 * k] = kHex[r.rgb[k] >> 4];
                r.defaultHex[2 + 2 * k] = kHex[r.rgb[k] & 15];
            }
        }
    }
    if (r.has(AttrDesc::kJSXDefaultText)) r.writeDefaultText = r.jsxText;
    if (r.has(AttrDesc::kJSXNotRequired)) r.writeFlags &= static_cast<uint16_t>(~AttrDesc::kWriteRequired);
    if (r.has(AttrDesc::kJSXByHook)) r.writeFlags |= AttrDesc::kWrittenByHook;
    if (r.has(AttrDesc::kJSXNonZeroIsTrue)) r.writeFlags |= AttrDesc::kNonZeroIsTrue;
    if (r.has(AttrDesc::kJSXOneIsTrue)) r.writeFlags &= static_cast<uint16_t>(~AttrDesc::kNonZeroIsTrue);
    // A flag is true or false, whatever non-zero value made it true: a true one equals a
    // true default.
    r.nonZeroIsOne = r.has(AttrDesc::kNonZeroIsTrue);
    if (r.has(AttrDesc::kJSXNoRange) || r.has(AttrDesc::kJSXRange) || r.has(AttrDesc::kJSXMin))
        r.writeFlags &= static_cast<uint16_t>(~(AttrDesc::kWriteMin | AttrDesc::kWriteMax | AttrDesc::kFineMinimum));
    if (r.has(AttrDesc::kJSXRange) || r.has(AttrDesc::kJSXMin)) {
        r.writeMin = r.jsxMin;
        r.writeFlags |= AttrDesc::kWriteMin;
    }
    if (r.has(AttrDesc::kJSXRange)) {
        r.writeMax = r.jsxMax;
        r.writeFlags |= AttrDesc::kWriteMax;
    }
    // A code equal to the number of names leaves the attribute out; larger ones are refused
    // before anything is written.
    // A code whose name is empty (a loop of 0) is never written.
    if (r.kind == AttrKind::enumeration) {
        if (!r.has(AttrDesc::kOtherIsDefault)) r.writeFlags |= AttrDesc::kCountOmits;
        r.writeFlags |= AttrDesc::kEmptyNameOmits;
    }
    r.writeFlags &= static_cast<uint16_t>(~r.jsxWithout);
    r.writeFlags |= r.jsxWith;
    return r;
}

// Source rows: kRows, then kJSXRows.
template <class E>
constexpr std::size_t JSXSourceCount() {
    return RowCount<E>() + E::kJSXRowCount;
}
template <class E>
constexpr const AttrDesc& JSXSourceRow(std::size_t i) {
    return i < RowCount<E>() ? E::kRows[i] : E::kJSXRows[i - RowCount<E>()];
}
template <class E>
constexpr const char* JSXSourceArg(std::size_t i) {
    const AttrDesc& r = JSXSourceRow<E>(i);
    if (r.slotCount() == 0) return nullptr;
    if (r.arg) return r.arg[0] ? r.arg : nullptr;
    return r.attr;
}
// The flat slot of source row i in JSX word W, or -1 (not carried).
template <class E>
constexpr int JSXSlotOfRow(int word, std::size_t i) {
    const char* a = JSXSourceArg<E>(i);
    return a ? ops::FlatSlotOf(kJSXOps[word], a) : -1;
}
// Whether source row i is written by JSX word W (a row its hook writes needs no argument of
// its own).
template <class E>
constexpr bool JSXWrites(int word, std::size_t i) {
    const AttrDesc& r = JSXSourceRow<E>(i);
    return (JSXSlotOfRow<E>(word, i) >= 0 || r.has(AttrDesc::kWrittenByHook)) && !r.has(AttrDesc::kJSXLacks);
}
template <class E>
constexpr std::size_t JSXWrittenCount(int word) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < JSXSourceCount<E>(); ++i)
        if (JSXWrites<E>(word, i)) ++n;
    return n;
}

namespace desc_detail {
// Appends source row i and, after it, every written row placed after its attribute.
template <class E, std::size_t N>
constexpr void PlaceJSXRow(int word, std::size_t i, std::array<int16_t, N + 1>& order, std::size_t& n) {
    if (n >= N) return;
    order[n++] = static_cast<int16_t>(i);
    for (std::size_t j = 0; j < JSXSourceCount<E>(); ++j) {
        const AttrDesc& r = JSXSourceRow<E>(j);
        if (r.jsxAfter && JSXWrites<E>(word, j) && SameText(r.jsxAfter, JSXSourceRow<E>(i).attr))
            PlaceJSXRow<E, N>(word, j, order, n);
    }
}
}  // namespace desc_detail

// The written source rows of JSX word W in output order; the last entry holds how many were
// placed (less than N when a JSXAfter names no written row).
template <class E, int W>
constexpr std::array<int16_t, JSXWrittenCount<E>(W) + 1> JSXOrder() {
    constexpr std::size_t N = JSXWrittenCount<E>(W);
    std::array<int16_t, N + 1> order{};
    std::size_t n = 0;
    for (std::size_t j = 0; j < JSXSourceCount<E>(); ++j) {
        const AttrDesc& r = JSXSourceRow<E>(j);
        if (r.jsxAfter && !r.jsxAfter[0] && JSXWrites<E>(W, j)) desc_detail::PlaceJSXRow<E, N>(W, j, order, n);
    }
    for (std::size_t i = 0; i < JSXSourceCount<E>(); ++i)
        if (!JSXSourceRow<E>(i).jsxAfter && JSXWrites<E>(W, i)) desc_detail::PlaceJSXRow<E, N>(W, i, order, n);
    order[N] = static_cast<int16_t>(n);
    return order;
}

// The agreement of a descriptor's JSX rows with JSX word W: every carried row's kind fits
// its argument, every JSX-only row is carried, every flat argument is taken exactly once
// (by a row, written or passed over, or a fixed entry), every row finds its output
// position.
enum class JSXFormFaultKind : int {
    kNone = 0,
    kNoElement = 1,             // the word writes no element
    kTooManyArguments = 2,      // more flat arguments than a check holds
    kJSXRowNotCarried = 3,      // a JSX-only row its word does not carry
    kKindDisagrees = 4,         // a row's kind does not fit the argument at its slot
    kArgumentNotTakenOnce = 5,  // a flat argument taken by no row or fixed entry, or by two
    kNoOutputPosition = 6,      // a row whose JSXAfter names no written row
};
struct JSXFormFault {
    JSXFormFaultKind kind = JSXFormFaultKind::kNone;
    int word = 0;
    const char* subject = "";
};
template <class E, int W>
constexpr JSXFormFault JSXFormFaultOf() {
    using K = JSXFormFaultKind;
    const ops::OpInfo& op = kJSXOps[W];
    if (op.elementId == 0) return {K::kNoElement, W, op.name};
    int taken[128] = {};
    if (op.flatCount > 128) return {K::kTooManyArguments, W, op.name};
    for (std::size_t i = 0; i < JSXSourceCount<E>(); ++i) {
        const AttrDesc& r = JSXSourceRow<E>(i);
        const int slot = JSXSlotOfRow<E>(W, i);
        if (slot < 0) {
            if (i >= RowCount<E>()) return {K::kJSXRowNotCarried, W, r.attr};
            continue;
        }
        for (int k = 0; k < r.slotCount(); ++k) {
            if (slot + k >= op.flatCount || !KindFits(r.kind, op.kinds[slot + k])) return {K::kKindDisagrees, W, r.attr};
            if (k > 0 && op.kinds[slot + k] != op.kinds[slot]) return {K::kKindDisagrees, W, r.attr};
            ++taken[slot + k];
        }
        if (r.slotCount() == 1 && slot + 1 < op.flatCount && op.kinds[slot] == ops::ArgKind::kChannel)
            return {K::kKindDisagrees, W, r.attr};
    }
    for (std::size_t k = 0; k < E::kFixedCount; ++k) {
        const int slot = ops::FlatSlotOf(op, E::kFixed[k].arg);
        if (slot >= 0) ++taken[slot];
    }
    for (int s = 0; s < op.flatCount; ++s)
        if (taken[s] != 1) return {K::kArgumentNotTakenOnce, W, op.argNames[s]};
    constexpr auto order = JSXOrder<E, W>();
    if (static_cast<std::size_t>(order[order.size() - 1]) != order.size() - 1) return {K::kNoOutputPosition, W, op.name};
    return {};
}
// The same as a number (JSXFormFaultKind), 0 when the form agrees.
template <class E, int W>
constexpr int JSXFormMismatch() {
    return static_cast<int>(JSXFormFaultOf<E, W>().kind);
}

// Descriptor checks that say where they fail. CheckElement<E>() and CheckJSXElement<E>() are
// ElementFits and JSXElementFits asserted from inside a template whose arguments name what
// failed, so that the compiler's message reads, for instance,
//   in instantiation of 'ElementCheck<DOMOvalObjectDesc, AttrText<'e','n','d','A','n','g','l','e'>,
//                        FormFaultKind::kKindDisagrees, 59>'
// (descriptor, attribute or argument, fault, word). Each descriptor asserts its own.
template <char... C>
struct AttrText {};

template <class E, class Subject, FormFaultKind Fault, int Word>
struct ElementCheck {
    static_assert(Fault == FormFaultKind::kNone,
                  "descriptor disagrees with a form: ElementCheck<descriptor, attribute or argument, fault, word>");
    static constexpr bool value = Fault == FormFaultKind::kNone;
};
template <class E, class Subject, JSXFormFaultKind Fault, int Word>
struct JSXElementCheck {
    static_assert(Fault == JSXFormFaultKind::kNone,
                  "descriptor disagrees with a JSX word: JSXElementCheck<descriptor, attribute or argument, fault, word>");
    static constexpr bool value = Fault == JSXFormFaultKind::kNone;
};

namespace desc_detail {

constexpr std::size_t TextLength(const char* s) {
    std::size_t n = 0;
    while (s && s[n]) ++n;
    return n;
}
// The first fault of any form of E, in form order.
template <class E>
constexpr FormFault FirstFormFault() {
    int previous = 0;
    for (const ElementForm& f : E::kForms) {
        if (f.word <= previous) return {FormFaultKind::kFormsOutOfOrder, f.word, kKVDOps[f.word].name};
        const FormFault fault = FormFaultOf<E>(f.word);
        if (fault.kind != FormFaultKind::kNone) return fault;
        previous = f.word;
    }
    return {};
}
template <class E, std::size_t... J>
constexpr JSXFormFault FirstJSXFault(std::index_sequence<J...>) {
    JSXFormFault fault{};
    (void)(true && ... &&
           (E::kJSXForms[J] == 0 || (fault = JSXFormFaultOf<E, E::kJSXForms[J]>()).kind == JSXFormFaultKind::kNone));
    return fault;
}
template <class E>
constexpr JSXFormFault FirstJSXFault() {
    return FirstJSXFault<E>(std::make_index_sequence<sizeof(E::kJSXForms) / sizeof(E::kJSXForms[0])>());
}
template <class S, std::size_t... I>
AttrText<S::text()[I]...> TextOf(std::index_sequence<I...>);
template <class E>
struct FormSubject {
    static constexpr const char* text() { return FirstFormFault<E>().subject; }
};
template <class E>
struct JSXSubject {
    static constexpr const char* text() { return FirstJSXFault<E>().subject; }
};

}  // namespace desc_detail

// The text S::text() as a type (AttrText<>, for none): a compiler's message shows it.
template <class S>
using TextType = decltype(desc_detail::TextOf<S>(std::make_index_sequence<desc_detail::TextLength(S::text())>()));

// Every form of the descriptor agrees with it; the forms are in word order.
template <class E>
constexpr bool ElementFits() {
    return desc_detail::FirstFormFault<E>().kind == FormFaultKind::kNone;
}
// Every JSX form of the descriptor agrees with its rows.
template <class E>
constexpr bool JSXElementFits() {
    return desc_detail::FirstJSXFault<E>().kind == JSXFormFaultKind::kNone;
}

template <class E>
constexpr bool CheckElement() {
    constexpr FormFault f = desc_detail::FirstFormFault<E>();
    return ElementCheck<E, TextType<desc_detail::FormSubject<E>>, f.kind, f.word>::value;
}
template <class E>
constexpr bool CheckJSXElement() {
    constexpr JSXFormFault f = desc_detail::FirstJSXFault<E>();
    return JSXElementCheck<E, TextType<desc_detail::JSXSubject<E>>, f.kind, f.word>::value;
}

}  // namespace zent
