// The document, FXG and TLF vocabularies: every name table whose positions are the ids and
// codes that cross the API. All names live in the X-macro lists beside this header; the
// arrays, counts, accessors and index enums below are generated from them.
//
// What this header exposes (namespace zent):
//
//   Element names (id = position; "" at 0; accessors throw zent::error(9) outside range)
//     kKVDPropertyElementNames[66]  GetKVDPropertyElementName(0..65)  collection ids 1..64
//     kKVDDOMElementNames[126]      GetKVDDOMElementName(0..125)      object id - 256
//     GetKVDElementName(0..64, 256..381)  document writer; 65..255 throw 9
//     kJSXDOMElementNames[125]      GetJSXElementName(0..64, 256..380) JSX writer
//     kFXGTagNames[61]              GetFXGTagName(0..60)
//     kTLFTagNames[16]              GetTLFTagName(0..15)               14 = "%UnknownElement"
//     Id enums: kvdprop_id::fills (14), kvd_id::DOMDocument (257), kvd_id::kOutsideVocabulary
//     (380), jsx_id::Transform (372), fxg_id::Graphic (22), tlf_id::TextFlow (1),
//     tlf_id::UnknownElement (14); each namespace also has kEnd (the null end position/id).
//
//   Attribute-name arrays, one per entry of ZV_ATTRIBUTE_TABLES (attributes.def):
//     k<T>AttributeNames[]  (null-ended), k<T>AttributeCount, Get<T>AttributeName(0..count)
//     attr::<T>::<name>     the index of each attribute, e.g. attr::DOMShape::locked == 1
//     e.g. GetDOMDocumentAttributeName, kDOMDocumentAttributeNames, kDOMDocumentAttributeCount
//
//   Enumeration value tables, one per entry of ZV_VALUE_TABLES (enums.def):
//     k<T>ValueNames[], k<T>ValueCount, Get<T>ValueName(0..count), e.g. GetLayerTypeValueName
//     GetEmbedPrefix(0..1), kEmbedPrefixNames   "@Embed("
//
//   Keyword tables (keywords.def):
//     kCommonKeywords/GetCommonKeyword, kFXGKeywords/GetFXGKeyword,
//     kKVDKeywords/GetKVDKeyword, kKVDFunctionNames/GetKVDFunctionName (+ ...Count)
//
//   Accessor rule everywhere: index n (the count) yields null, above n or below 0 throws
//   zent::error(9). Name-to-id hash tables: core/vocab/hash_tables.h. TLF attribute and
//   value names: tlf/vocab/tlf_vocab.h. Blend modes: core/values/values.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/vocab/attributes.def"
#include "core/vocab/elements.def"
#include "core/vocab/enums.def"
#include "core/vocab/keywords.def"

namespace zent {

// Helpers for the generated code below.
#define ZV_NAME_TEXT(n) #n,
#define ZV_TEXT(t) t,
#define ZV_ENUMERATOR(n) n,

// Throws zent::error(9): an id, index or code outside its table.
[[noreturn]] void ThrowVocabularyRangeError();

// The checked lookup behind every accessor: positions 0..N-1 of a table of N entries (its
// null end included), anything else throws error 9.
template <std::size_t N>
inline const char* CheckedVocabularyName(const char* const (&table)[N], int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) ThrowVocabularyRangeError();
    return table[index];
}

// The arrays below are constexpr (internal linkage): a translation unit keeps only those
// it uses, and compile-time lookups over them work under every sanitizer. Compare names by
// text, never arrays by address.

// ---- Elements -------------------------------------------------------------------------

constexpr const char* kKVDPropertyElementNames[] = {
    "", ZV_KVD_PROPERTY_ELEMENTS(ZV_NAME_TEXT) nullptr};
constexpr const char* kKVDDOMElementNames[] = {
    "", ZV_KVD_OBJECT_ELEMENTS(ZV_NAME_TEXT) "", nullptr};
constexpr const char* kJSXDOMElementNames[] = {
    "", ZV_JSX_OBJECT_ELEMENTS(ZV_NAME_TEXT) "", nullptr};
constexpr const char* kFXGTagNames[] = {"", ZV_FXG_TAGS(ZV_NAME_TEXT) nullptr};
constexpr const char* kTLFTagNames[] = {
    "", ZV_TLF_TAGS(ZV_NAME_TEXT) "%UnknownElement", nullptr};

// Collection element ids.
namespace kvdprop_id {
enum Id : int32_t { kNone = 0, ZV_KVD_PROPERTY_ELEMENTS(ZV_ENUMERATOR) kEnd };
}
// Object element ids (256 + position in kKVDDOMElementNames).
namespace kvd_id {
enum Id : int32_t {
    kObjectBase = 256,
    ZV_KVD_OBJECT_ELEMENTS(ZV_ENUMERATOR)
    kOutsideVocabulary,  // 380: an element no table holds
    kEnd
};
}
// Object element ids of the JSX output.
namespace jsx_id {
enum Id : int32_t { kObjectBase = 256, ZV_JSX_OBJECT_ELEMENTS(ZV_ENUMERATOR) kEmpty, kEnd };
}
namespace fxg_id {
enum Id : int32_t { kNone = 0, ZV_FXG_TAGS(ZV_ENUMERATOR) kEnd };
}
namespace tlf_id {
enum Id : int32_t { kNone = 0, ZV_TLF_TAGS(ZV_ENUMERATOR) UnknownElement, kEnd };
}

static_assert(kvdprop_id::kEnd == 65 && std::size(kKVDPropertyElementNames) == 66);
static_assert(kvd_id::PaintBrushStroke == 379 && kvd_id::kEnd == 381 &&
              std::size(kKVDDOMElementNames) == 126);
static_assert(kvd_id::TextFlow == 353 && kvd_id::img == 365 && kvd_id::Dravel == 329);
static_assert(jsx_id::Transform == 372 && jsx_id::kEnd == 380 &&
              std::size(kJSXDOMElementNames) == 125);
static_assert(fxg_id::kUnknownElement == 39 && fxg_id::div == 48 && fxg_id::kEnd == 60 &&
              std::size(kFXGTagNames) == 61);
static_assert(tlf_id::img == 13 && tlf_id::kEnd == 15 && std::size(kTLFTagNames) == 16);

const char* GetKVDPropertyElementName(int32_t id);
const char* GetKVDDOMElementName(int32_t position);
const char* GetKVDElementName(int32_t id);
const char* GetJSXElementName(int32_t id);
const char* GetFXGTagName(int32_t id);
const char* GetTLFTagName(int32_t id);

// ---- Attribute names ------------------------------------------------------------------

#define ZV_DECLARE_ATTRIBUTE_TABLE(Name, n)                                               \
    inline constexpr const char* k##Name##AttributeNames[] = {                          \
        ZV_ATTRS_##Name(ZV_NAME_TEXT) nullptr};                                           \
    inline constexpr int32_t k##Name##AttributeCount = n;                                 \
    static_assert(std::size(k##Name##AttributeNames) == n + 1, #Name " attribute count"); \
    const char* Get##Name##AttributeName(int32_t index);                                  \
    namespace attr::Name {                                                                \
    enum Index : int32_t { ZV_ATTRS_##Name(ZV_ENUMERATOR) kCount };                       \
    }
ZV_ATTRIBUTE_TABLES(ZV_DECLARE_ATTRIBUTE_TABLE)
#undef ZV_DECLARE_ATTRIBUTE_TABLE

// ---- Enumeration values ---------------------------------------------------------------

// The tables are inline (one object for the whole library): descriptor rows, which are
// inline themselves, point at them.
#define ZV_DECLARE_VALUE_TABLE(Name, n)                                                   \
    inline constexpr const char* k##Name##ValueNames[] = {ZV_VALUES_##Name(ZV_TEXT) nullptr}; \
    inline constexpr int32_t k##Name##ValueCount = n;                                     \
    static_assert(std::size(k##Name##ValueNames) == n + 1, #Name " value count");         \
    const char* Get##Name##ValueName(int32_t code);
ZV_VALUE_TABLES(ZV_DECLARE_VALUE_TABLE)
#undef ZV_DECLARE_VALUE_TABLE

// The prefix of the source value of FXG bitmaps.
constexpr const char* kEmbedPrefixNames[] = {"@Embed(", nullptr};
const char* GetEmbedPrefix(int32_t index);

// ---- Keywords -------------------------------------------------------------------------

#define ZV_DECLARE_KEYWORD_TABLE(Name, LIST, n)                                           \
    constexpr const char* k##Name##s[] = {ZV_##LIST(ZV_TEXT) nullptr};             \
    inline constexpr int32_t k##Name##Count = n;                                          \
    static_assert(std::size(k##Name##s) == n + 1, #Name " count");                        \
    const char* Get##Name(int32_t index);
ZV_KEYWORD_TABLES(ZV_DECLARE_KEYWORD_TABLE)
#undef ZV_DECLARE_KEYWORD_TABLE

}  // namespace zent
