// Name-to-id hash tables.
#include "core/vocab/hash_tables.h"

#include <cstring>
#include <new>

#include "core/vocab/vocab.h"

namespace zent {

namespace {

// Copies key into buf with A..Z mapped to a..z; false when the key does not fit (its
// length is Hash_Table::kKeyBufferSize or more). Reads at most that many bytes of key.
bool FoldKey(const char* key, char (&buf)[Hash_Table::kKeyBufferSize]) {
    std::size_t n = 0;
    for (; n < Hash_Table::kKeyBufferSize && key[n] != '\0'; ++n) {
        char c = key[n];
        buf[n] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (n >= Hash_Table::kKeyBufferSize) return false;
    buf[n] = '\0';
    return true;
}

constexpr uint32_t LastPosition(std::size_t arraySize) { return static_cast<uint32_t>(arraySize - 2); }

// The collection table leaves out id 64 ("paintbrushdefinition"), so that the element of
// that name resolves to object id 378.
constexpr HashTableDescriptor kKVDPropsDescriptor{
    kKVDPropertyElementNames, 1, kvdprop_id::paintbrushdefinitions, nullptr, 0, false, 0};
constexpr HashTableDescriptor kKVDObjectDescriptor{
    kKVDDOMElementNames, 0, LastPosition(std::size(kKVDDOMElementNames)), nullptr, 0, false, kHashMiss};
constexpr HashTableDescriptor kFXGDescriptor{
    kFXGTagNames, 1, LastPosition(std::size(kFXGTagNames)), nullptr, 0, false, kHashMiss};
constexpr HashTableDescriptor kTLFDescriptor{
    kTLFTagNames, 1, LastPosition(std::size(kTLFTagNames)), nullptr, 0, false, kHashMiss};
constexpr HashTableDescriptor kFXGKeywordDescriptor{
    kFXGKeywords, 0, kFXGKeywordCount - 1, kCommonKeywords, kCommonKeywordCount - 1, true, kHashMiss};
constexpr HashTableDescriptor kKVDKeywordDescriptor{
    kKVDKeywords, 0, kKVDKeywordCount - 1, kCommonKeywords, kCommonKeywordCount - 1, true, kHashMiss};
constexpr HashTableDescriptor kKVDFunctionDescriptor{
    kKVDFunctionNames, 0, kKVDFunctionNameCount - 1, nullptr, 0, true, kHashMiss};

}  // namespace

uint32_t Hash_Table::BucketOf(const char* name) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(name);
    auto widen = [](unsigned char c) {
        return static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    };
    uint32_t h = widen(*p);
    if (*p != 0) {
        for (++p; *p != 0; ++p) h = h * 16u + widen(*p);
    }
    return h % kBucketCount;
}

Hash_Table::~Hash_Table() {
    for (Node*& head : buckets_) {
        while (head) {
            Node* next = head->next;
            delete head;
            head = next;
        }
    }
}

Hash_Table::Node* Hash_Table::insert(const char* name, uint32_t id) {
    if (!name) return nullptr;
    uint32_t bucket = BucketOf(name);
    Node* node = new (std::nothrow) Node{bucket, id, buckets_[bucket]};
    if (node) buckets_[bucket] = node;
    return node;
}

VocabularyHashTable::VocabularyHashTable(const HashTableDescriptor& descriptor) : d_(descriptor) {
    char folded[kKeyBufferSize];
    // Inserts one list up to its last position or its null end; returns the position after
    // the last name inserted.
    auto fill = [&](const char* const* names, uint32_t first, uint32_t last, uint32_t idBase) {
        uint32_t position = first;
        for (; position <= last && names[position]; ++position) {
            const char* name = names[position];
            if (d_.foldCase && FoldKey(name, folded)) name = folded;
            // A table missing names would answer "not in the vocabulary" for them and shift
            // the ids of the common words: a table that cannot be filled is not made.
            if (!insert(name, idBase + position)) throw std::bad_alloc();
        }
        return position;
    };
    count_ = fill(d_.names, d_.first, d_.last, 0);
    if (d_.common) commonCount_ = fill(d_.common, 0, d_.commonLast, count_);
}

uint32_t VocabularyHashTable::lookup(const char* name) const {
    if (!name || !*name) return d_.miss;
    char folded[kKeyBufferSize];
    const char* key = name;
    if (d_.foldCase) {
        if (!FoldKey(name, folded)) return d_.miss;
        key = folded;
    }
    for (const Node* node = buckets_[BucketOf(key)]; node; node = node->next) {
        bool isCommon = d_.common && node->id >= count_;
        uint32_t position = isCommon ? node->id - count_ : node->id;
        const char* word = isCommon ? d_.common[position] : d_.names[position];
        if (std::strcmp(word, key) == 0) return position;
    }
    return d_.miss;
}

KVD_PROPS_Table::KVD_PROPS_Table() : VocabularyHashTable(kKVDPropsDescriptor) {}
KVD_Hash_Table::KVD_Hash_Table() : VocabularyHashTable(kKVDObjectDescriptor) {}
FXG_Hash_Table::FXG_Hash_Table() : VocabularyHashTable(kFXGDescriptor) {}
TLF_Hash_Table::TLF_Hash_Table() : VocabularyHashTable(kTLFDescriptor) {}
FXG_Keyword_Hash_Table::FXG_Keyword_Hash_Table() : VocabularyHashTable(kFXGKeywordDescriptor) {}
KVD_Keyword_Hash_Table::KVD_Keyword_Hash_Table() : VocabularyHashTable(kKVDKeywordDescriptor) {}
KVD_Function_Hash_Table::KVD_Function_Hash_Table() : VocabularyHashTable(kKVDFunctionDescriptor) {}

uint32_t LookupKVDElementId(const KVD_PROPS_Table& collections, const KVD_Hash_Table& objects,
                            const char* localName) {
    uint32_t id = collections.lookup(localName);
    if (id != 0) return id;
    uint32_t position = objects.lookup(localName);
    return position == kHashMiss ? kHashMiss : kvd_id::kObjectBase + position;
}

}  // namespace zent
