// The attribute walk of the document reader, over an element's descriptor rows
// (core/elements/element_desc.h). The walk sets every value to its row's default, converts
// each attribute of the start tag by its row, reports what is wrong and leaves the values in
// the descriptor's storage, from where each form of the element's start operation takes its
// flat arguments by name (reader/reader_calls.h).
#pragma once

#include <bitset>
#include <cstdint>
#include <string>

#include "core/elements/element_desc.h"
#include "core/records/real.h"

namespace zent {

class ZentrovaKVDReaderData;

// One storage place. Which member counts depends on the kind that fills it; the call
// converts each place to the parameter type of the operation.
struct AttrSlot {
    int64_t integer = 0;                       // booleans, integers, codes, colour channels, coordinates
    const char* text = nullptr;                // texts and identifiers
    ZTRealRecord real = {0.0, 0, 0, nullptr};  // reals (value alone for numbers)
    const void* pointer = nullptr;             // matrices and what a hook attaches
};

// A descriptor as the walk reads it at run time.
struct ElementAttributes {
    static constexpr int kMaxRows = 128;
    static constexpr int kMaxSlots = 128;

    const char* const* names;  // the element's null-ended attribute-name array
    int32_t nameCount;
    const AttrDesc* rows;
    int32_t rowCount;
    const int16_t* rowByName;  // nameCount entries: the row of each name, -1 for none (refused)
    const int16_t* storage;    // rowCount + 1 entries: each row's first place, then the fixed ones'
    int32_t storageCount;
    const FixedArg* fixed;
    int32_t fixedCount;
    uint8_t walkFlags;  // WalkFlag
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
    static constexpr auto kRowByName = RowsByName<E>();
    static constexpr auto kStorage = RowStorage<E>();
    static_assert(RowCount<E>() <= ElementAttributes::kMaxRows && StorageCount<E>() <= ElementAttributes::kMaxSlots,
                  "descriptor within the walk's limits");
    static constexpr ElementAttributes kAttributes{
        E::kNames,       NameCount<E>(),   E::kRows,  static_cast<int32_t>(RowCount<E>()),
        kRowByName.data(), kStorage.data(), StorageCount<E>(), E::kFixed, static_cast<int32_t>(E::kFixedCount),
        E::kWalk};
};

// The result of one walk: the values and which rows were met.
struct AttrWalk {
    static constexpr int kMaxCopies = 4;

    AttrSlot slots[ElementAttributes::kMaxSlots];
    std::bitset<ElementAttributes::kMaxRows> present;
    int32_t missingRequired = -1;  // row of the first required attribute missing
    bool refuseCall = false;       // a rule says the operation is not called
    double matrix[16];             // the matrix3D values, NaN where the text gives none
    std::string copies[kMaxCopies];
    int32_t copyCount = 0;

    bool has(int32_t row) const { return row >= 0 && row < ElementAttributes::kMaxRows && present[row]; }
    bool complete() const { return missingRequired < 0; }
    bool callsOperation() const { return complete() && !refuseCall; }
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
