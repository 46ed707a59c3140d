// Name-to-id hash tables over the vocabulary tables: 63 chained buckets holding ids only;
// lookups compare against the constant name arrays of vocab.h, which live for the whole
// process. Built once per reader, writer or package state, read-only afterwards.
//
//   KVD_PROPS_Table          collection names 1..63 -> id, miss 0 (id 64 is not inserted)
//   KVD_Hash_Table           object names -> position (id - 256), miss kHashMiss
//   FXG_Hash_Table           FXG tags 1..59, miss kHashMiss
//   TLF_Hash_Table           TLF tags 1..14, miss kHashMiss
//   FXG_Keyword_Hash_Table   FXG + common keywords, ASCII case-insensitive
//   KVD_Keyword_Hash_Table   KVD + common keywords, ASCII case-insensitive
//   KVD_Function_Hash_Table  KVD function names, ASCII case-insensitive
//   LookupKVDElementId       the document reader's name -> element id rule
#pragma once

#include <cstdint>

namespace zent {

constexpr uint32_t kHashMiss = 0xFFFFFFFFu;

class Hash_Table {
public:
    static constexpr uint32_t kBucketCount = 63;
    // Keyword keys of this many bytes or more always miss.
    static constexpr uint32_t kKeyBufferSize = 256;

    struct Node {
        uint32_t bucket;
        uint32_t id;
        Node* next;
    };

    // Bucket of a name: bytes as signed 8-bit values, h = h * 16 + c in wrapping 32-bit
    // arithmetic, then h mod 63.
    static uint32_t BucketOf(const char* name);

    Hash_Table() = default;
    Hash_Table(const Hash_Table&) = delete;
    Hash_Table& operator=(const Hash_Table&) = delete;
    virtual ~Hash_Table();
    virtual uint32_t lookup(const char* name) const = 0;

    // Puts a node for (name, id) at the head of its bucket; null for a null name or when
    // memory runs out.
    Node* insert(const char* name, uint32_t id);

protected:
    // Where filling stopped; for keyword tables the number of the table's own words.
    uint32_t count_ = 0;
    // Keyword tables: where filling of the common words stopped.
    uint32_t commonCount_ = 0;
    Node* buckets_[kBucketCount] = {};
};

// What one table is filled from and how it compares keys.
struct HashTableDescriptor {
    const char* const* names;   // null-ended vocabulary array (own words)
    uint32_t first;             // first id inserted
    uint32_t last;              // last id inserted (filling also stops at a null name)
    const char* const* common;  // keyword tables: the common words, ids count_ + position
    uint32_t commonLast;        // last common position inserted
    bool foldCase;              // ASCII case-insensitive keys, at most 255 bytes
    uint32_t miss;              // result of a miss
};

// A table filled from a descriptor. Element tables compare case-sensitively and answer the
// id; keyword and function tables fold ASCII case and answer the word's position within its
// own list (so a hit does not tell which list matched).
class VocabularyHashTable : public Hash_Table {
public:
    explicit VocabularyHashTable(const HashTableDescriptor& descriptor);
    uint32_t lookup(const char* name) const override;

private:
    const HashTableDescriptor& d_;
};

class KVD_PROPS_Table : public VocabularyHashTable {
public:
    KVD_PROPS_Table();
    virtual uint32_t count() const { return count_; }
};

class KVD_Hash_Table : public VocabularyHashTable {
public:
    KVD_Hash_Table();
};

class FXG_Hash_Table : public VocabularyHashTable {
public:
    FXG_Hash_Table();
};

class TLF_Hash_Table : public VocabularyHashTable {
public:
    TLF_Hash_Table();
};

class FXG_Keyword_Hash_Table : public VocabularyHashTable {
public:
    FXG_Keyword_Hash_Table();
};

class KVD_Keyword_Hash_Table : public VocabularyHashTable {
public:
    KVD_Keyword_Hash_Table();
};

class KVD_Function_Hash_Table : public VocabularyHashTable {
public:
    KVD_Function_Hash_Table();
};

// Element id of a document element's local name: the collection id when the collection
// table knows it, else 256 + its object position, else kHashMiss (outside the vocabulary).
// So "paintbrushdefinition" gives 378, "brushdefinitions" 62.
uint32_t LookupKVDElementId(const KVD_PROPS_Table& collections, const KVD_Hash_Table& objects,
                            const char* localName);

}  // namespace zent
