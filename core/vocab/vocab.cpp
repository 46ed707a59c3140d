// Checked accessors of the vocabulary tables.
#include "core/vocab/vocab.h"

#include "core/error.h"

namespace zent {

// Defined here so that vocab.h, whose lookup template calls it, does not have to include
// core/error.h.
void ThrowVocabularyRangeError() { throw error(9); }

const char* GetKVDPropertyElementName(int32_t id) {
    return CheckedVocabularyName(kKVDPropertyElementNames, id);
}

const char* GetKVDDOMElementName(int32_t position) {
    return CheckedVocabularyName(kKVDDOMElementNames, position);
}

// Ids 65..255 lie between the collection and object ranges and name nothing. 65 is
// refused too (rather than answering the collection table's null end), because writers
// print what this returns.
const char* GetKVDElementName(int32_t id) {
    // Object ids become table positions by subtracting 256: 257 reads position 1, 380 the empty
    // name and 381 the null end. A negative id passes both range tests and is refused by the
    // checked lookup.
    if (id >= kvd_id::kObjectBase) return CheckedVocabularyName(kKVDDOMElementNames, id - kvd_id::kObjectBase);
    if (id >= kvdprop_id::kEnd) ThrowVocabularyRangeError();
    return CheckedVocabularyName(kKVDPropertyElementNames, id);
}

// Shares the collection names and the refused gap with GetKVDElementName, but object ids index a
// different table. The two numberings must not be mixed: 379 is PaintBrushStroke there and the
// empty name here.
const char* GetJSXElementName(int32_t id) {
    if (id >= jsx_id::kObjectBase) return CheckedVocabularyName(kJSXDOMElementNames, id - jsx_id::kObjectBase);
    if (id >= kvdprop_id::kEnd) ThrowVocabularyRangeError();
    return CheckedVocabularyName(kKVDPropertyElementNames, id);
}

const char* GetFXGTagName(int32_t id) { return CheckedVocabularyName(kFXGTagNames, id); }

const char* GetTLFTagName(int32_t id) { return CheckedVocabularyName(kTLFTagNames, id); }

#define ZV_DEFINE_ATTRIBUTE_ACCESSOR(Name, n) \
    ZV_NAME_ACCESSOR(k##Name##AttributeNames, Get##Name##AttributeName, kNullAtCount)
ZV_ATTRIBUTE_TABLES(ZV_DEFINE_ATTRIBUTE_ACCESSOR)
ZV_TLF_ATTRIBUTE_TABLES(ZV_DEFINE_ATTRIBUTE_ACCESSOR)
#undef ZV_DEFINE_ATTRIBUTE_ACCESSOR

#define ZV_DEFINE_VALUE_ACCESSOR(Name, n) ZV_NAME_ACCESSOR(k##Name##ValueNames, Get##Name##ValueName, kNullAtCount)
ZV_VALUE_TABLES(ZV_DEFINE_VALUE_ACCESSOR)
#undef ZV_DEFINE_VALUE_ACCESSOR

#define ZV_DEFINE_TLF_VALUE_ACCESSOR(Table, n) ZV_NAME_ACCESSOR(kTLF##Table##Names, GetTLF##Table##Name, kRefusedAtCount)
ZV_TLF_VALUE_TABLES(ZV_DEFINE_TLF_VALUE_ACCESSOR)
#undef ZV_DEFINE_TLF_VALUE_ACCESSOR

const char* GetEmbedPrefix(int32_t index) { return CheckedVocabularyName(kEmbedPrefixNames, index); }

// The array name is the accessor's name plus an s, so CommonKeyword pairs GetCommonKeyword with
// kCommonKeywords. LIST matters only to the declaring macro in vocab.h.
#define ZV_DEFINE_KEYWORD_ACCESSOR(Name, LIST, n) ZV_NAME_ACCESSOR(k##Name##s, Get##Name, kNullAtCount)
ZV_KEYWORD_TABLES(ZV_DEFINE_KEYWORD_ACCESSOR)
#undef ZV_DEFINE_KEYWORD_ACCESSOR

}  // namespace zent
