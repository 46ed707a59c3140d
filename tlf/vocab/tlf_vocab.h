// The TLF vocabulary: tag names (from core/vocab/vocab.h: kTLFTagNames, GetTLFTagName,
// tlf_id::TextFlow ...), and here the attribute names of the five attribute groups and
// the value tables of the enumerated attributes, generated from tlf_names.def.
//
//   kTLF<L>AttributeNames[] (null-ended), kTLF<L>AttributeCount,
//   GetTLF<L>AttributeName(0..count), attr::TLF<L>::<name>      L = Flow, Paragraph,
//                                                                   Leaf, Link, Img
//   kTLF<T>Names[], kTLF<T>Count, GetTLF<T>Name(0..count-1)     T = every entry of
//                                                                   ZV_TLF_VALUE_TABLES
// Value tables have no end entry: the accessor refuses code count with zent::error(9),
// while the attribute lists answer null at index count. Everything else throws 9.
#pragma once

#include "core/vocab/vocab.h"
#include "tlf/vocab/tlf_names.def"

namespace zent {

#define ZV_DECLARE_TLF_ATTRIBUTE_TABLE(Name, n)                                           \
    constexpr const char* kTLF##Name##AttributeNames[] = {                         \
        ZV_TLF_ATTRS_##Name(ZV_NAME_TEXT) nullptr};                                       \
    inline constexpr int32_t kTLF##Name##AttributeCount = n;                              \
    static_assert(std::size(kTLF##Name##AttributeNames) == n + 1, #Name " attribute count"); \
    const char* GetTLF##Name##AttributeName(int32_t index);                               \
    namespace attr::TLF##Name {                                                           \
    enum Index : int32_t { ZV_TLF_ATTRS_##Name(ZV_ENUMERATOR) kCount };                   \
    }
ZV_TLF_ATTRIBUTE_TABLES(ZV_DECLARE_TLF_ATTRIBUTE_TABLE)
#undef ZV_DECLARE_TLF_ATTRIBUTE_TABLE

// The arrays keep a null after the last code so that they can also be walked to the end.
#define ZV_DECLARE_TLF_VALUE_TABLE(Table, n)                                               \
    constexpr const char* kTLF##Table##Names[] = {ZV_TLF_VALUES_##Table(ZV_TEXT) nullptr}; \
    inline constexpr int32_t kTLF##Table##Count = n;                                       \
    static_assert(std::size(kTLF##Table##Names) == n + 1, #Table " value count");           \
    const char* GetTLF##Table##Name(int32_t code);
ZV_TLF_VALUE_TABLES(ZV_DECLARE_TLF_VALUE_TABLE)
#undef ZV_DECLARE_TLF_VALUE_TABLE

}  // namespace zent
