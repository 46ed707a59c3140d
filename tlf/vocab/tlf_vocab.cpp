// Checked accessors of the TLF attribute and value tables.
#include "tlf/vocab/tlf_vocab.h"

namespace zent {

#define ZV_DEFINE_TLF_ATTRIBUTE_ACCESSOR(Name, n)               \
    const char* GetTLF##Name##AttributeName(int32_t index) {     \
        return CheckedVocabularyName(kTLF##Name##AttributeNames, index); \
    }
ZV_TLF_ATTRIBUTE_TABLES(ZV_DEFINE_TLF_ATTRIBUTE_ACCESSOR)
#undef ZV_DEFINE_TLF_ATTRIBUTE_ACCESSOR

// A value table has exactly n codes; its trailing null is not a valid code.
#define ZV_DEFINE_TLF_VALUE_ACCESSOR(Table, n)                 \
    const char* GetTLF##Table##Name(int32_t code) {             \
        if (code >= n) ThrowVocabularyRangeError();            \
        return CheckedVocabularyName(kTLF##Table##Names, code); \
    }
ZV_TLF_VALUE_TABLES(ZV_DEFINE_TLF_VALUE_ACCESSOR)
#undef ZV_DEFINE_TLF_VALUE_ACCESSOR

}  // namespace zent
