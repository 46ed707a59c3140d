// The attribute walk of the document reader, over an element's descriptor rows
// (core/elements/element_desc.h). The walk sets every value to its row's default, converts
// each attribute of the start tag by its row, reports what is wrong and leaves the values in
// the descriptor's storage, from where each form of the element's start operation takes its
// flat arguments by name (reader/reader_calls.h).
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/elements/element_desc.h"
#include "core/records/real.h"
#include "reader/name_key.h"

namespace zent {

class ZentrovaKVDReaderData;

// One storage place. Which member holds the value depends on the kind that fills it (the
// same kind the operation's parameter takes, which the descriptor check ensures); the call
// converts each place to the parameter type of the operation. One member at a time, so that
// an element's places, which every start tag sets from their defaults, stay small.
union AttrSlot {
    int64_t integer;     // booleans, integers, codes, colour channels, coordinates
    const char* text;    // texts and identifiers
    ZTRealRecord real;   // reals (value alone for numbers)
    const void* pointer; // matrices and what a hook attaches

    // The whole place, not its first word alone: a place filled through a smaller member
    // must not carry undefined bytes into a record the host reads.
    constexpr AttrSlot() : real{} {}
    // Built with the member it holds: a constant expression cannot switch members later.
    static constexpr AttrSlot Integer(int64_t v) { return AttrSlot(v); }
    static constexpr AttrSlot Text(const char* t) { return AttrSlot(Member::text, t); }
    static constexpr AttrSlot Real(double v) { return AttrSlot(ZTRealRecord{v, kZTRealTag1, kZTRealTag2, nullptr}); }
    static constexpr AttrSlot Pointer(const void* p) { return AttrSlot(Member::pointer, p); }

private:
    enum class Member { text, pointer };
    constexpr explicit AttrSlot(int64_t v) : integer(v) {}
    constexpr explicit AttrSlot(ZTRealRecord r) : real(r) {}
    constexpr AttrSlot(Member, const char* t) : text(t) {}
    constexpr AttrSlot(Member, const void* p) : pointer(p) {}
};
static_assert(sizeof(AttrSlot) == sizeof(ZTRealRecord), "a place is as large as its largest member");

// A row's default in its places (a colour's three, a point's two); nothing for the rows that
// pass nothing. The walk's defaults and the compile-time image of them (DefaultSlots) are
// both this.
constexpr void SetRowDefault(const AttrDesc& row, AttrSlot* s) {
    switch (row.kind) {
    case AttrKind::ignored:
    case AttrKind::refused:
        break;
    case AttrKind::text:
    case AttrKind::identifier:
        *s = AttrSlot::Text(row.text);
        break;
    case AttrKind::real:
    case AttrKind::number:
        *s = AttrSlot::Real(row.number);
        break;
    case AttrKind::boolean:
    case AttrKind::integer:
    case AttrKind::atoiInteger:
    case AttrKind::unsignedInt:
    case AttrKind::enumeration:
    case AttrKind::blendMode:
        *s = AttrSlot::Integer(static_cast<int64_t>(row.number));
        break;
    case AttrKind::colour:
        for (int k = 0; k < 3; ++k) s[k] = AttrSlot::Integer(row.rgb[k]);
        break;
    case AttrKind::point:
        s[0] = AttrSlot::Integer(static_cast<int64_t>(row.number));
        s[1] = AttrSlot::Integer(static_cast<int64_t>(row.number2));
        break;
    case AttrKind::matrix3D:
        *s = AttrSlot::Pointer(nullptr);
        break;
    }
}

// Every place of E's storage as the walk starts: the rows' defaults, then the fixed texts.
template <class E>
constexpr std::array<AttrSlot, static_cast<std::size_t>(StorageCount<E>())> DefaultSlots() {
    std::array<AttrSlot, static_cast<std::size_t>(StorageCount<E>())> slots{};
    const auto storage = RowStorage<E>();
    for (std::size_t i = 0; i < RowCount<E>(); ++i)
        if (E::kRows[i].slotCount() > 0) SetRowDefault(E::kRows[i], &slots[storage[i]]);
    for (std::size_t k = 0; k < E::kFixedCount; ++k) slots[storage[RowCount<E>()] + k] = AttrSlot::Text(E::kFixed[k].text);
    return slots;
}

// What the walk reads of a row on its common paths, packed into the row's name entries
// (below); the rare paths (a bad value, an empty text, a value out of range) read the full
// row.
struct ReadRow {
    double readMin = 0.0, readMax = 0.0;
    const char* const* values = nullptr;  // enumerations
    int16_t storage = 0;                  // the row's first place
    uint16_t readFlags = 0;
    uint16_t minWords = 0;
    AttrKind kind = AttrKind::ignored;
    uint8_t badCode = 18;
    constexpr bool has(AttrDesc::ReadFlag f) const { return (readFlags & f) != 0; }
};

// A row as the walk reads it, with its first place.
constexpr ReadRow ReadRowOf(const AttrDesc& d, int16_t storage) {
    return ReadRow{d.readMin, d.readMax, d.values, storage, d.readFlags, d.minWords, d.kind, d.badCode};
}

// The attribute names of an element by hash, so that a name is found with one pass over
// it and, mostly, one entry read: open addressing over a power-of-two table whose used entries
// hold the name's key (reader/name_key.h), its first position in the array, its row and what
// the walk reads of that row. An entry is one cache line, so that the attribute of an element
// whose tables the cache no longer holds costs one miss, not two.
struct alignas(64) NameSlot {
    uint64_t head = 0;
    uint64_t tail = 0;
    uint32_t length = 0;
    int16_t index = -1;  // -1: empty
    int16_t row = -1;    // the element's row for the name, -1 for none
    ReadRow read;        // the row's packed reading, when row >= 0
    constexpr NameKey key() const { return NameKey{head, tail, length}; }
};
static_assert(sizeof(NameSlot) == 64, "a name entry is one cache line");

template <class E>
constexpr std::size_t NameTableSize() {
    std::size_t size = 8;
    while (size < 2 * static_cast<std::size_t>(NameCount<E>())) size *= 2;
    return size;
}

template <class E>
constexpr std::array<NameSlot, NameTableSize<E>()> NameTable() {
    std::array<NameSlot, NameTableSize<E>()> table{};
    const std::size_t mask = NameTableSize<E>() - 1;
    const auto rowByName = RowsByName<E>();
    const auto storage = RowStorage<E>();
    for (int k = 0; k < NameCount<E>(); ++k) {
        const NameKey key = NameKeyOf(E::kNames[k], std::char_traits<char>::length(E::kNames[k]));
        std::size_t at = key.hash() & mask;
        bool seen = false;  // a name met again keeps its first position
        for (; table[at].index >= 0; at = (at + 1) & mask)
            if (SameText(E::kNames[table[at].index], E::kNames[k])) seen = true;
        if (seen) continue;
        const int16_t row = rowByName[static_cast<std::size_t>(k)];
        table[at] = NameSlot{key.head, key.tail, key.length, static_cast<int16_t>(k), row,
                             row >= 0 ? ReadRowOf(E::kRows[row], storage[static_cast<std::size_t>(row)]) : ReadRow{}};
    }
    return table;
}

// The rows of E's required attributes in the order the walk looks for a missing one: by
// position in the name array from the last when the element names the last one missing,
// else in row order. The walk then checks these alone, not every row.
template <class E>
struct RequiredOrder {
    std::array<int16_t, RowCount<E>() + 1> rows{};
    std::size_t count = 0;
};
template <class E>
constexpr RequiredOrder<E> FindRequiredOrder() {
    RequiredOrder<E> order;
    auto take = [&](int i) {
        if (i >= 0 && E::kRows[i].has(AttrDesc::kRequired)) order.rows[order.count++] = static_cast<int16_t>(i);
    };
    if (E::kWalk & kWalkMissingFromLast) {
        const auto byName = RowsByName<E>();
        for (int k = NameCount<E>() - 1; k >= 0; --k) take(byName[static_cast<std::size_t>(k)]);
    } else {
        for (std::size_t i = 0; i < RowCount<E>(); ++i) take(static_cast<int>(i));
    }
    return order;
}
template <class E>
constexpr std::array<int16_t, FindRequiredOrder<E>().count> RequiredRows() {
    std::array<int16_t, FindRequiredOrder<E>().count> rows{};
    for (std::size_t k = 0; k < rows.size(); ++k) rows[k] = FindRequiredOrder<E>().rows[k];
    return rows;
}

// A descriptor as the walk reads it at run time.
struct ElementAttributes {
    static constexpr int kMaxRows = 128;
    static constexpr int kMaxSlots = 128;

    // Built by name (ElementAttributesBuilder), never by position.
    const char* const* names = nullptr;  // the element's null-ended attribute-name array
    int32_t nameCount = 0;
    const AttrDesc* rows = nullptr;
    int32_t rowCount = 0;
    int32_t storageCount = 0;
    const FixedArg* fixed = nullptr;
    int32_t fixedCount = 0;
    uint8_t walkFlags = 0;               // WalkFlag
    const AttrSlot* defaults = nullptr;  // storageCount places: SetAttributeDefaults copies them
    const NameSlot* nameTable = nullptr;
    uint32_t nameMask = 0;               // the table's size - 1
    const int16_t* required = nullptr;   // RequiredRows
    int32_t requiredCount = 0;

    // The table entry of the name of n bytes at name, or null. Inlined into the walk, where
    // it runs once per attribute.
    __attribute__((always_inline)) const NameSlot* findSlot(const char* name, std::size_t n) const {
        return findSlot(LoadNameKey(name, n), name, n);
    }
    __attribute__((always_inline)) const NameSlot* findSlot(const NameKey& key, const char* name, std::size_t n) const {
        return findSlotFrom(startOf(key), key, name, n);
    }
    // The entry where the search for a name of this key starts.
    __attribute__((always_inline)) uint32_t startOf(const NameKey& key) const { return key.hash() & nameMask; }
    // The search from a start already found (startOf), as the walk does once it has asked for
    // the entry ahead of its use.
    __attribute__((always_inline)) const NameSlot* findSlotFrom(uint32_t start, const NameKey& key, const char* name,
                                                               std::size_t n) const {
        for (uint32_t at = start;; at = (at + 1) & nameMask) {
            const NameSlot& e = nameTable[at];
            if (e.index < 0) return nullptr;
            // The name array is read only for a name longer than its key.
            if (e.key().sameKey(key) && (n <= 16 || SameBytes(names[e.index] + 8, name + 8, n - 16))) return &e;
        }
    }
    // Asks for the entry at a search's start, ahead of its use.
    __attribute__((always_inline)) void prefetchSlot(uint32_t start) const { __builtin_prefetch(&nameTable[start]); }
    // The first position of a name in the names array, or -1.
    int32_t findName(const char* name) const {
        const NameSlot* e = findSlot(name, std::strlen(name));
        return e ? e->index : -1;
    }
};

// ElementAttributes field by field: ElementAttributesBuilder().names(n).nameCount(c)...build().
class ElementAttributesBuilder {
public:
    constexpr ElementAttributesBuilder& names(const char* const* v) { a_.names = v; return *this; }
    constexpr ElementAttributesBuilder& nameCount(int32_t v) { a_.nameCount = v; return *this; }
    constexpr ElementAttributesBuilder& rows(const AttrDesc* v) { a_.rows = v; return *this; }
    constexpr ElementAttributesBuilder& rowCount(int32_t v) { a_.rowCount = v; return *this; }
    constexpr ElementAttributesBuilder& storageCount(int32_t v) { a_.storageCount = v; return *this; }
    constexpr ElementAttributesBuilder& fixed(const FixedArg* v) { a_.fixed = v; return *this; }
    constexpr ElementAttributesBuilder& fixedCount(int32_t v) { a_.fixedCount = v; return *this; }
    constexpr ElementAttributesBuilder& walkFlags(uint8_t v) { a_.walkFlags = v; return *this; }
    constexpr ElementAttributesBuilder& defaults(const AttrSlot* v) { a_.defaults = v; return *this; }
    constexpr ElementAttributesBuilder& nameTable(const NameSlot* v) { a_.nameTable = v; return *this; }
    constexpr ElementAttributesBuilder& nameMask(uint32_t v) { a_.nameMask = v; return *this; }
    constexpr ElementAttributesBuilder& required(const int16_t* v) { a_.required = v; return *this; }
    constexpr ElementAttributesBuilder& requiredCount(int32_t v) { a_.requiredCount = v; return *this; }
    constexpr ElementAttributes build() const { return a_; }

private:
    ElementAttributes a_{};
};

// Whether the reader checks the form of the referenceID the writer checks (code 9): its row
// is an identifier, whose text the walk passes only in GUID form, so that whatever the reader
// passes the writer takes.
template <class E>
constexpr bool GuidCheckedAlike() {
    if (!E::kGuidArg) return true;
    const int row = RowOfArg<E>(E::kGuidArg);
    return row >= 0 && E::kRows[row].kind == AttrKind::identifier;
}

// The run-time view of descriptor E.
template <class E>
struct ReadTables {
    static_assert(GuidCheckedAlike<E>(), "the referenceID the writer checks is read as an identifier");
    static_assert(RowCount<E>() <= ElementAttributes::kMaxRows && StorageCount<E>() <= ElementAttributes::kMaxSlots,
                  "descriptor within the walk's limits");
    static constexpr auto kDefaults = DefaultSlots<E>();
    static constexpr auto kNameTable = NameTable<E>();
    static constexpr auto kRequired = RequiredRows<E>();
    static constexpr ElementAttributes kAttributes =
        ElementAttributesBuilder()
            .names(E::kNames)
            .nameCount(NameCount<E>())
            .rows(E::kRows)
            .rowCount(static_cast<int32_t>(RowCount<E>()))
            .storageCount(StorageCount<E>())
            .fixed(E::kFixed)
            .fixedCount(static_cast<int32_t>(E::kFixedCount))
            .walkFlags(E::kWalk)
            .defaults(kDefaults.data())
            .nameTable(kNameTable.data())
            .nameMask(static_cast<uint32_t>(NameTableSize<E>() - 1))
            .required(kRequired.data())
            .requiredCount(static_cast<int32_t>(kRequired.size()))
            .build();
};

// The result of one walk: the values and which rows were met.
struct AttrWalk {
    static constexpr int kMaxCopies = 4;

    // Only the element's own places are set (SetAttributeDefaults): the walk of every start
    // tag would otherwise clear all of them first.
    AttrWalk() {}
    union {
        AttrSlot slots[ElementAttributes::kMaxSlots];
    };
    std::bitset<ElementAttributes::kMaxRows> present;
    int32_t missingRequired = -1;  // row of the first required attribute missing
    bool refuseCall = false;       // a rule says the operation is not called
    double matrix[16];             // the matrix3D values, NaN where the text gives none
    bool matrixStarted = false;    // matrix holds this walk's values (set NaN at its first)
    int32_t copyCount = 0;

    ~AttrWalk() { clearCopies(); }
    AttrWalk(const AttrWalk&) = delete;
    AttrWalk& operator=(const AttrWalk&) = delete;
    // A copy of text that lives as long as the walk, or null when the walk holds its most.
    const char* addCopy(const char* text) {
        if (copyCount >= kMaxCopies) return nullptr;
        const std::size_t n = std::strlen(text) + 1;
        char* copy = nullptr;
        if (n <= sizeof copyArea_ - copyAreaUsed_) {
            copy = copyArea_ + copyAreaUsed_;
            copyAreaUsed_ += n;
        } else {
            copy = new char[n];
            largeCopies_[largeCount_++] = copy;
        }
        std::memcpy(copy, text, n);
        ++copyCount;
        return copy;
    }
    bool has(int32_t row) const { return row >= 0 && row < ElementAttributes::kMaxRows && present[row]; }
    bool complete() const { return missingRequired < 0; }
    bool callsOperation() const { return complete() && !refuseCall; }
    void clearCopies() {
        for (int32_t k = 0; k < largeCount_; ++k) delete[] largeCopies_[k];
        largeCount_ = 0;
        copyAreaUsed_ = 0;
        copyCount = 0;
    }

private:
    // Copies go into the walk's own bytes, those too long for what is left of them onto the
    // heap: a heap block for every copied name or reference, made and freed at each start tag,
    // cost more than the rest of a small element's walk.
    char copyArea_[1024];
    std::size_t copyAreaUsed_ = 0;
    char* largeCopies_[kMaxCopies];
    int32_t largeCount_ = 0;
};

// Sets every value to its default, then converts the attribute list (name, value, ...,
// null) by the element's rows, reporting 15, 18, 7 and 21 as the rows say. Afterwards, when a
// required attribute is missing, reports 6 with its name and records it in missingRequired.
// Reports never interrupt the walk.
void WalkAttributes(ZentrovaKVDReaderData& state, const ElementAttributes& element, const char** attributes,
                    AttrWalk& walk);

// Defaults only (no attribute list), as the walk sets them before the first attribute.
void SetAttributeDefaults(const ElementAttributes& element, AttrWalk& walk);

// The 16 numbers of a matrix3D value, separated by single spaces, into the caller's slots
// (which keep their values where the text gives none). A token that is no number, or a text
// that ends before the sixteenth number, is reported as 18 with the name "matrix3D" and the
// whole text; numbers after the sixteenth are ignored.
void ParseMatrix3DValue(ZentrovaKVDReaderData& state, const char* text, double values[16]);

}  // namespace zent
