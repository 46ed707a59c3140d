// The attribute walk every element parser of the document reader runs: one descriptor row
// per name of the element's attribute-name array (value kind, default, range, the code of a
// bad value, the argument slot it fills). The walk sets every slot to its default, converts
// each attribute of the start tag by its row, reports what is wrong and leaves the slots
// ready to be passed, in slot order, as the flat arguments of the element's handler
// operation (reader/element_call.h). Adding an element is adding a row table.
#pragma once

#include <bitset>
#include <cstdint>

#include "core/records/real.h"

namespace zent {

class ZentrovaKVDReaderData;

// Value kinds of attribute text.
enum class AttrKind : uint8_t {
    ignored,      // a name of the array that this element does not use: passed over
    refused,      // a name of the array that this element refuses: reported as 15
    text,         // the value text itself
    boolean,      // exactly "true" or "false"
    real,         // number text; the slot's real record keeps the source text
    number,       // number text; the value alone (the real record's text stays null)
    integer,      // number text; its leading integer part as atoi reads it
    atoiInteger,  // atoi of the text without any check, never reported
    unsignedInt,  // optional blanks, optional '+', digits
    colour,       // "#RRGGBB" or decimal digits; three slots red, green, blue
    enumeration,  // one of the names of a value table; its code
    point,        // two fixed coordinates; two slots x, y in 1/256 units
    identifier,   // empty, or a GUID of 8-4-4-4-12 hexadecimal digits
};

// One flat argument. Which member counts depends on the kind that fills it; the element
// call converts each slot to the parameter type of the operation.
struct AttrSlot {
    int64_t integer = 0;        // booleans, integers, codes, colour channels, coordinates
    const char* text = nullptr;  // texts and identifiers
    ZTRealRecord real = {0.0, 0, 0, nullptr};  // reals (value alone for numbers)
    const void* pointer = nullptr;  // records and sets that the parser attaches itself
};

// Descriptor of one attribute.
struct AttrRow {
    enum Flag : uint8_t {
        kRequired = 1,    // missing: report 6 and do not call the operation
        kEmptyIsBad = 2,  // text: an empty value is reported as 18 (and still passed)
        kHasMin = 4,
        kHasMax = 8,
    };

    const char* name = "";  // the attribute's name, checked against the name array
    AttrKind kind = AttrKind::ignored;
    int16_t slot = -1;      // first argument slot
    uint8_t badCode = 18;   // code of a value that does not convert
    uint8_t flags = 0;
    double min = 0.0;       // inclusive bounds, reported as 21
    double max = 0.0;
    double number = 0.0;    // default of numbers, flags, codes, integers, x of a point
    double number2 = 0.0;   // y of a point
    const char* text = nullptr;            // default text
    uint8_t rgb[3] = {0, 0, 0};            // default colour
    const char* const* values = nullptr;  // value names of an enumeration

    constexpr AttrRow() = default;
    constexpr AttrRow(const char* n, AttrKind k, int s) : name(n), kind(k), slot(static_cast<int16_t>(s)) {}

    constexpr AttrRow Range(double lo, double hi) const {
        AttrRow r = *this;
        r.min = lo;
        r.max = hi;
        r.flags |= kHasMin | kHasMax;
        return r;
    }
    constexpr AttrRow Min(double lo) const {
        AttrRow r = *this;
        r.min = lo;
        r.flags |= kHasMin;
        return r;
    }
    constexpr AttrRow Max(double hi) const {
        AttrRow r = *this;
        r.max = hi;
        r.flags |= kHasMax;
        return r;
    }
    constexpr AttrRow Required() const {
        AttrRow r = *this;
        r.flags |= kRequired;
        return r;
    }
    constexpr AttrRow EmptyIsBad() const {
        AttrRow r = *this;
        r.flags |= kEmptyIsBad;
        return r;
    }
    // Number of slots the kind fills.
    constexpr int slotCount() const {
        return kind == AttrKind::colour ? 3 : kind == AttrKind::point ? 2
               : (kind == AttrKind::ignored || kind == AttrKind::refused) ? 0 : 1;
    }
};

// Row builders, one per kind: the slot first, then the default.
namespace attr_row {
constexpr AttrRow Ignored(const char* name) { return AttrRow(name, AttrKind::ignored, -1); }
constexpr AttrRow Refused(const char* name) { return AttrRow(name, AttrKind::refused, -1); }
constexpr AttrRow Text(const char* name, int slot, const char* d = nullptr) {
    AttrRow r(name, AttrKind::text, slot);
    r.text = d;
    return r;
}
constexpr AttrRow Identifier(const char* name, int slot, const char* d = nullptr) {
    AttrRow r(name, AttrKind::identifier, slot);
    r.text = d;
    return r;
}
constexpr AttrRow Bool(const char* name, int slot, bool d) {
    AttrRow r(name, AttrKind::boolean, slot);
    r.number = d ? 1.0 : 0.0;
    return r;
}
// A row whose default is a number.
constexpr AttrRow NumericRow(const char* name, AttrKind kind, int slot, double d) {
    AttrRow r(name, kind, slot);
    r.number = d;
    return r;
}
constexpr AttrRow Real(const char* name, int slot, double d) { return NumericRow(name, AttrKind::real, slot, d); }
constexpr AttrRow Number(const char* name, int slot, double d) { return NumericRow(name, AttrKind::number, slot, d); }
constexpr AttrRow Integer(const char* name, int slot, int32_t d) { return NumericRow(name, AttrKind::integer, slot, d); }
constexpr AttrRow AtoiInteger(const char* name, int slot, int32_t d) { return NumericRow(name, AttrKind::atoiInteger, slot, d); }
constexpr AttrRow Unsigned(const char* name, int slot, uint32_t d) { return NumericRow(name, AttrKind::unsignedInt, slot, d); }
constexpr AttrRow Colour(const char* name, int slot, uint8_t red, uint8_t green, uint8_t blue) {
    AttrRow r(name, AttrKind::colour, slot);
    r.badCode = 7;
    r.rgb[0] = red;
    r.rgb[1] = green;
    r.rgb[2] = blue;
    return r;
}
constexpr AttrRow Enum(const char* name, int slot, const char* const* valueNames, uint32_t d) {
    AttrRow r(name, AttrKind::enumeration, slot);
    r.values = valueNames;
    r.number = d;
    return r;
}
constexpr AttrRow Point(const char* name, int slot, int32_t x = 0, int32_t y = 0) {
    AttrRow r(name, AttrKind::point, slot);
    r.number = x;
    r.number2 = y;
    return r;
}
}  // namespace attr_row

// A slot that holds a constant text whatever the attributes say.
struct FixedTextSlot {
    int16_t slot;
    const char* text;
};

// The attribute table of one element (or of a family that shares one name array).
struct ElementAttributes {
    static constexpr int kMaxRows = 128;
    static constexpr int kMaxSlots = 112;

    const char* const* names;  // the element's null-ended attribute-name array
    const AttrRow* rows;       // rows[i] describes names[i]
    int32_t rowCount;
    int32_t slotCount;  // slots the rows and fixed slots fill, 0 .. slotCount - 1
    const FixedTextSlot* fixed = nullptr;
    int32_t fixedCount = 0;
};

// The result of one walk: the flat arguments and which attributes were met.
struct AttrWalk {
    AttrSlot slots[ElementAttributes::kMaxSlots];
    std::bitset<ElementAttributes::kMaxRows> present;
    int32_t missingRequired = -1;  // attribute index of the first required one missing

    bool has(int32_t index) const { return index >= 0 && index < ElementAttributes::kMaxRows && present[index]; }
    bool complete() const { return missingRequired < 0; }
};

// Sets every slot to its default, then converts the attribute list (name, value, ...,
// null) by the element's rows, reporting 15, 18, 7 and 21 as the rows say. Afterwards,
// when a required attribute is missing, reports 6 with its name and records it in
// missingRequired. Reports never interrupt the walk.
void WalkAttributes(ZentrovaKVDReaderData& state, const ElementAttributes& element,
                    const char** attributes, AttrWalk& walk);

// The 16 numbers of a matrix3D value, separated by single spaces, into the caller's slots
// (which keep their values where the text gives none). A token that is no number, or a text
// that ends before the sixteenth number, is reported as 18 with the name "matrix3D" and the
// whole text; numbers after the sixteenth are ignored.
void ParseMatrix3DValue(ZentrovaKVDReaderData& state, const char* text, double values[16]);

// Defaults only (no attribute list), as the walk sets them before the first attribute.
void SetAttributeDefaults(const ElementAttributes& element, AttrWalk& walk);

// Compile-time check of a row table against its name array: one row per name, in array
// order and with the array's names, and every slot below slotCount filled by exactly one
// row or fixed slot.
constexpr bool AttributeRowsFit(const char* const* names, const AttrRow* rows, int rowCount, int slotCount,
                                const FixedTextSlot* fixed = nullptr, int fixedCount = 0) {
    int n = 0;
    while (names[n]) ++n;
    if (n != rowCount || rowCount > ElementAttributes::kMaxRows || slotCount > ElementAttributes::kMaxSlots)
        return false;
    bool used[ElementAttributes::kMaxSlots] = {};
    auto take = [&](int s) {
        if (s < 0 || s >= slotCount || used[s]) return false;
        used[s] = true;
        return true;
    };
    for (int i = 0; i < rowCount; ++i) {
        const char* a = names[i];
        const char* b = rows[i].name;
        while (*a && *a == *b) ++a, ++b;
        if (*a != *b) return false;
        for (int k = 0; k < rows[i].slotCount(); ++k)
            if (!take(rows[i].slot + k)) return false;
    }
    for (int i = 0; i < fixedCount; ++i)
        if (!take(fixed[i].slot)) return false;
    for (int s = 0; s < slotCount; ++s)
        if (!used[s]) return false;
    return true;
}

}  // namespace zent
