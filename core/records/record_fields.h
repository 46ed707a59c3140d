// The machinery behind the attribute records: every record's fields are one X-macro list
// (records.def, tlf_records.def) of rows
//
//     F(type, field, default, attribute)   a field read from / written as that attribute
//     N(type, field, default)              a field with no attribute of its own
//
// The public record classes (include/zentrova_records.hpp) are written from these lists by
// tools/ops_header.cpp. Here each list gives a descriptor array (field name, type,
// attribute name, index in the element's attribute-name array) and a visitor that hands
// every field with its descriptor to a callable, in list order. Readers, writers and the
// client adapters walk the same lists, so they cannot drift apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/records/real.h"

namespace zent {

// Field types of the lists. `code` is an enumeration code (a position in a value table);
// `kind` is the keyword-or-number selector of a TLF pair (0 = the number holds the value);
// `record` an embedded record, whose class the row's default names.
enum class FieldType : uint8_t { text, boolean, u32, i32, code, kind, real, colour, point, percent, record };

struct RecordShape;

// One row of a record list.
struct RecordField {
    const char* field;        // member name
    FieldType type;
    const char* attribute;    // attribute name ("" for none)
    int32_t attributeIndex;   // position in the element's attribute-name array, -1 for none
    const RecordShape* embedded;  // the embedded record's shape for a `record` field, else null
};

// A record's rows for compile-time walks: its own fields and its base's shape. (hasBase says
// whether there is one: compilers that keep null checks of addresses cannot fold the test of
// the pointer itself.)
struct RecordShape {
    const char* name;
    const RecordField* fields;
    std::size_t count;
    const RecordShape* base;
    bool hasBase;
};

// Position of a name in a null-ended name array, for the descriptors. Evaluated at compile
// time: a name missing from the array makes the descriptor ill-formed.
constexpr bool RecordNameEquals(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}
// A record without a name array has no attribute positions. (Taken by type, not by testing
// the pointer: some compilers do not fold the address of an inline array compared with null.)
constexpr int32_t RecordAttributeIndex(std::nullptr_t, const char*) { return -1; }
constexpr int32_t RecordAttributeIndex(const char* const* names, const char* name) {
    for (int32_t k = 0; names[k]; ++k)
        if (RecordNameEquals(names[k], name)) return k;
    throw "attribute name missing from the element's attribute-name array";
}

// Member types and initialisers of the list types; ZR_FIELD_TYPE(type, default) is the
// member type of a row (the embedded record's class for a `record`).
#define ZR_FIELD_TYPE(T, d) ZR_FTYPE_##T(d)
#define ZR_FTYPE_text(d) const char*
#define ZR_FTYPE_boolean(d) bool
#define ZR_FTYPE_u32(d) uint32_t
#define ZR_FTYPE_i32(d) int32_t
#define ZR_FTYPE_code(d) uint32_t
#define ZR_FTYPE_kind(d) uint32_t
#define ZR_FTYPE_real(d) ::zent::CZTReal
#define ZR_FTYPE_colour(d) ::zent::CZTColor
#define ZR_FTYPE_point(d) ::IntegerPoint
#define ZR_FTYPE_percent(d) ::zent::CTLFDoublePercentUnion
#define ZR_FTYPE_record(d) ::zent::d
#define ZR_TYPE_text const char*
#define ZR_TYPE_boolean bool
#define ZR_TYPE_u32 uint32_t
#define ZR_TYPE_i32 int32_t
#define ZR_TYPE_code uint32_t
#define ZR_TYPE_kind uint32_t
#define ZR_TYPE_real ::zent::CZTReal
#define ZR_TYPE_colour ::zent::CZTColor
#define ZR_TYPE_point ::IntegerPoint
#define ZR_TYPE_percent ::zent::CTLFDoublePercentUnion

// Colour and point defaults are written as parenthesised argument lists: (255, 255, 255).
#define ZR_UNPAREN(...) __VA_ARGS__
#define ZR_INIT_text(d) d
#define ZR_INIT_boolean(d) d
#define ZR_INIT_u32(d) d
#define ZR_INIT_i32(d) d
#define ZR_INIT_code(d) d
#define ZR_INIT_kind(d) d
#define ZR_INIT_real(d) ::zent::CZTReal(d)
#define ZR_INIT_colour(d) ::zent::CZTColor d
#define ZR_INIT_point(d) ::IntegerPoint{ZR_UNPAREN d}
#define ZR_INIT_percent(d) ::zent::CTLFDoublePercentUnion d
#define ZR_INIT_record(d) ::zent::d()

// Descriptor rows; `names` is the traits' attribute-name array.
#define ZR_DESC_F(T, f, d, a) {#f, ::zent::FieldType::T, #a, ::zent::RecordAttributeIndex(names, #a), ZR_EMBED_##T(d)},
#define ZR_DESC_N(T, f, d) {#f, ::zent::FieldType::T, "", -1, ZR_EMBED_##T(d)},
#define ZR_EMBED_text(d) nullptr
#define ZR_EMBED_boolean(d) nullptr
#define ZR_EMBED_u32(d) nullptr
#define ZR_EMBED_i32(d) nullptr
#define ZR_EMBED_code(d) nullptr
#define ZR_EMBED_kind(d) nullptr
#define ZR_EMBED_real(d) nullptr
#define ZR_EMBED_colour(d) nullptr
#define ZR_EMBED_point(d) nullptr
#define ZR_EMBED_percent(d) nullptr
#define ZR_EMBED_record(d) &::zent::RecordTraits<::zent::d>::kShape

// Visitor calls; `r`, `v` and `k` are the visit function's record, callable and row.
#define ZR_VISIT_F(T, f, d, a) v(fields[k++], r.f);
#define ZR_VISIT_N(T, f, d) v(fields[k++], r.f);

#define ZR_COUNT_F(T, f, d, a) +1
#define ZR_COUNT_N(T, f, d) +1

// Traits of a record: its own descriptor rows and a visitor over the base's fields, then
// its own. Specialised by ZR_RECORD_TRAITS for every record.
template <class Record>
struct RecordTraits;

struct NoRecordBase {};
template <>
struct RecordTraits<NoRecordBase> {
    static constexpr std::size_t kCount = 0;
    static constexpr const RecordShape* kShapeOrNull = nullptr;
    static constexpr bool kHasShape = false;
    template <class R, class V>
    static void visit(R&, V&&) {}
};

// Traits for Record, with the fields of its list ZR_FIELDS_<Record>, record base BASE
// (NoRecordBase for none) and attribute-name array NAMES (or nullptr): a row of the record
// tables of records.def (its form and description are the public header's).
#define ZR_RECORD_TRAITS(Record, BASE, FORM, NAMES, DOC)                                \
    template <>                                                                         \
    struct RecordTraits<Record> {                                                       \
        using Base = BASE;                                                              \
        static constexpr auto names = NAMES;                                            \
        static constexpr std::size_t kOwnCount = 0 ZR_FIELDS_##Record(ZR_COUNT_F, ZR_COUNT_N); \
        static constexpr std::size_t kCount = RecordTraits<Base>::kCount + kOwnCount;   \
        static constexpr RecordField fields[kOwnCount] = {ZR_FIELDS_##Record(ZR_DESC_F, ZR_DESC_N)}; \
        static constexpr const char* kName = #Record;                                   \
        static constexpr RecordShape kShape{#Record, fields, kOwnCount, RecordTraits<Base>::kShapeOrNull, \
                                            RecordTraits<Base>::kHasShape};             \
        static constexpr const RecordShape* kShapeOrNull = &kShape;                      \
        static constexpr bool kHasShape = true;                                         \
        template <class R, class V>                                                     \
        static void visit(R& r, V&& v) {                                                \
            RecordTraits<Base>::visit(r, v);                                            \
            std::size_t k = 0;                                                          \
            ZR_FIELDS_##Record(ZR_VISIT_F, ZR_VISIT_N)                                  \
            (void)k;                                                                    \
        }                                                                               \
    };

// Every field of a record, base fields first: v(const RecordField&, member&).
template <class Record, class V>
inline void VisitRecordFields(Record& r, V&& v) {
    RecordTraits<std::remove_const_t<Record>>::visit(r, v);
}

}  // namespace zent
