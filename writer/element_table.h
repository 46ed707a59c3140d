// Table-driven element writing. An element operation of the document writer is data: its
// element id, its checks, and its attributes as descriptor rows in output order (kind,
// argument slot, default, range, value table). The procedure stub of the word packs its
// flat arguments into an ArgSlot array and hands it with the element's descriptor to
// WriteDescribedElement, which runs the element operation pattern:
//
//   checks before anything is written: required texts (2), the referenceID form (9), the
//   version gate (5), then the descriptor's own hook; the start tag by id; the rows in order,
//   each through its value writer; the end tag for a whole element. The result is the
//   writer's record when a row left a warning (first clamp, unknown blend mode) or a shared
//   group recorded a failure, else null.
//
// Shared groups (the common element attributes, the accessibility attributes, the 3D
// attributes) are rows written once and placed with a slot map; the common and
// accessibility groups record their own failures and let the element go on.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/records/real.h"
#include "core/state/writer_state.h"
#include "zentrova.h"

namespace zent {

// One flat argument as a stub received it; the row's kind says which member counts.
union ArgSlot {
    const char* text;
    int32_t i32;
    uint32_t u32;
    const ZTRealRecord* real;
    const double* matrix;
    const int32_t* coordinate;
    const void* pointer;

    constexpr ArgSlot() : pointer(nullptr) {}
    constexpr ArgSlot(const char* t) : text(t) {}          // NOLINT: implicit by design
    constexpr ArgSlot(int32_t v) : i32(v) {}               // NOLINT
    constexpr ArgSlot(uint32_t v) : u32(v) {}              // NOLINT
    constexpr ArgSlot(uint16_t v) : u32(v) {}              // NOLINT
    constexpr ArgSlot(uint8_t v) : u32(v) {}               // NOLINT
    constexpr ArgSlot(const ZTRealRecord* r) : real(r) {}  // NOLINT
    constexpr ArgSlot(const double* m) : matrix(m) {}      // NOLINT
    constexpr ArgSlot(const int32_t* c) : coordinate(c) {} // NOLINT
    constexpr ArgSlot(void* p) : pointer(p) {}             // NOLINT
    constexpr ArgSlot(const void* p) : pointer(p) {}       // NOLINT
};

enum class AttrKind : uint8_t {
    kText,         // escaped text; null or empty not written; equal to a text default not written
    kColour,       // three slots (red, green, blue); "#RRGGBB" of the low bytes against a default text
    kReal,         // ZTRealRecord: source text or the value at the writer's precision
    kUInt,         // unsigned decimal
    kInt,          // signed decimal, default compared before the clamp
    kCode,         // the value table's name of the code; outside the table: code 9
    kFlagOne,      // "true" only for 1; not written when that truth equals the default
    kFlagNonZero,  // "true" for any non-zero; not written when the argument equals the default (0 / 1)
    kBlendMode,    // blendMode (default "normal"); an unknown code skips it with warning 7
    kMatrix3D,     // sixteen numbers, nothing when null or not finite
    kGroup,        // a shared group, placed by the row's slot map
};

struct AttrGroup;

struct AttrRow {
    AttrKind kind;
    uint8_t slot;       // the (first) argument slot; inside a group: the index into its slot map
    uint8_t minForm;    // written only by element forms at least this one (1 for all forms)
    bool hasDefault;
    bool hasMinimum;
    bool hasMaximum;
    const char* name;
    double defaultValue;  // numbers, flags (0 or 1) and codes
    double minimum;
    double maximum;
    const char* defaultText;         // texts and colours
    const char* const* values;       // value table of a code
    int32_t valueCount;
    const AttrGroup* group;
    uint8_t slotMap[8];              // group rows: the element's slot of each group slot
};

struct AttrGroup {
    const AttrRow* rows;
    uint8_t count;
    bool recordsOwnFailures;  // a failure is recorded and ends the group; the element goes on
};

struct ElementDescriptor;
// Runs after the generic checks and before the start tag (raises zent::error to refuse).
using DescriptorHook = void (*)(ZentrovaKVDWriterData& state, const ElementDescriptor& desc, const ArgSlot* args);

struct ElementDescriptor {
    int32_t elementId;
    bool endTag;          // an end operation: only the gate, then the end tag
    bool wholeElement;    // the end tag follows the attributes at once
    int8_t requiredText;  // slot of a text that must be neither null nor empty, -1 none
    int8_t guidText;      // slot of a referenceID whose form is checked, -1 none
    uint8_t gateMajor;    // version gate (gateMajor, gateMinor); 0 none
    uint8_t gateMinor;
    uint8_t form;         // rows with a larger minForm are skipped
    const AttrRow* rows;
    std::size_t rowCount;
    DescriptorHook beforeStart;  // may be null
    DescriptorHook afterEnd;     // end operations: after the end tag; may be null
};

// The element operation pattern over a descriptor; returns the procedure's result.
xqvs::QVSError* WriteDescribedElement(ZentrovaKVDWriterData& state, const ElementDescriptor& desc, const ArgSlot* args);

// Writes rows (through a group's slot map when map is not null).
void WriteAttributeRows(ZentrovaKVDWriterData& state, const AttrRow* rows, std::size_t count, uint8_t form,
                        const ArgSlot* args, const uint8_t* map);

// ---- Row builders -------------------------------------------------------------------------

namespace rows {

constexpr AttrRow Base(AttrKind kind, const char* name, int slot) {
    return AttrRow{kind, static_cast<uint8_t>(slot), 1, false, false, false, name, 0.0, 0.0, 0.0,
                   nullptr, nullptr, 0, nullptr, {0, 0, 0, 0, 0, 0, 0, 0}};
}
constexpr AttrRow WithDefault(AttrRow r, double d) {
    r.hasDefault = true;
    r.defaultValue = d;
    return r;
}
constexpr AttrRow WithRange(AttrRow r, double minimum, double maximum) {
    r.hasMinimum = r.hasMaximum = true;
    r.minimum = minimum;
    r.maximum = maximum;
    return r;
}
constexpr AttrRow AtLeast(AttrRow r, double minimum) {
    r.hasMinimum = true;
    r.minimum = minimum;
    return r;
}
constexpr AttrRow FromForm(AttrRow r, int form) {
    r.minForm = static_cast<uint8_t>(form);
    return r;
}

constexpr AttrRow Text(const char* name, int slot, const char* defaultText = nullptr) {
    AttrRow r = Base(AttrKind::kText, name, slot);
    r.defaultText = defaultText;
    return r;
}
constexpr AttrRow Colour(const char* name, int slot, const char* defaultText) {
    AttrRow r = Base(AttrKind::kColour, name, slot);
    r.defaultText = defaultText;
    return r;
}
constexpr AttrRow Real(const char* name, int slot, double d) { return WithDefault(Base(AttrKind::kReal, name, slot), d); }
constexpr AttrRow Real(const char* name, int slot, double d, double minimum, double maximum) {
    return WithRange(Real(name, slot, d), minimum, maximum);
}
constexpr AttrRow UInt(const char* name, int slot, double d) { return WithDefault(Base(AttrKind::kUInt, name, slot), d); }
constexpr AttrRow Int(const char* name, int slot, double d) { return WithDefault(Base(AttrKind::kInt, name, slot), d); }
template <std::size_t N>
constexpr AttrRow Code(const char* name, int slot, const char* const (&values)[N], int32_t defaultCode) {
    AttrRow r = WithDefault(Base(AttrKind::kCode, name, slot), defaultCode);
    r.values = values;
    r.valueCount = static_cast<int32_t>(N) - 1;  // the tables end with a null
    return r;
}
constexpr AttrRow FlagOne(const char* name, int slot, bool d) {
    return WithDefault(Base(AttrKind::kFlagOne, name, slot), d ? 1 : 0);
}
constexpr AttrRow FlagNonZero(const char* name, int slot, bool d) {
    return WithDefault(Base(AttrKind::kFlagNonZero, name, slot), d ? 1 : 0);
}
constexpr AttrRow BlendMode(int slot) { return Base(AttrKind::kBlendMode, "blendMode", slot); }
constexpr AttrRow Matrix3D(const char* name, int slot) { return Base(AttrKind::kMatrix3D, name, slot); }
constexpr AttrRow Group(const AttrGroup& group, std::initializer_list<int> slots) {
    AttrRow r = Base(AttrKind::kGroup, "", 0);
    r.group = &group;
    int k = 0;
    for (int s : slots) r.slotMap[k++] = static_cast<uint8_t>(s);
    return r;
}

}  // namespace rows

// The shared groups.
extern const AttrGroup kCommonElementGroup;   // name, locked, selected, isInBackground,
                                              // cacheAsBitmap, referenceID, privateDataID
extern const AttrGroup kAccessibilityGroup;   // accName .. hasAccessibleData
extern const AttrGroup k3DGroup;              // matrix3D, rotationX .. centerPoint3DZ

}  // namespace zent
