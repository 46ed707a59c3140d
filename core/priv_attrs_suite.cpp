// Suites 2 (private attributes) and 12 (private-attribute checksum).
//
// A null handle or a null out place that a procedure must fill is a zent::error(9) inside
// the entry shell, so the host gets the unknown-exception record, never a crash. The few
// procedures without a shell treat a null handle as an empty set or object.
#include <type_traits>

#include "core/error.h"
#include "core/priv_attrs.h"
#include "core/suites.h"
#include "zentrova.h"

namespace zent {
namespace {

// Exposes the two classes to the host as tables of plain function pointers. Handles are void
// pointers made by the create procedures and cast back in later calls; each lives until it is
// passed to the matching destroy procedure. Set and Checksum turn a null handle into an exception,
// so they belong only inside an EntryShell lambda. The load functions fill a static table and hand
// out its address, with the word count at index 0 and the procedures from index 1.
RNPrivAttrs* Set(void* handle) {
    if (!handle) throw error(9);
    return static_cast<RNPrivAttrs*>(handle);
}

// The cast is preceded by a null test only, so the handle must come from RNPrivChecksum_Create.
RNPrivChecksum* Checksum(void* handle) {
    if (!handle) throw error(9);
    return static_cast<RNPrivChecksum*>(handle);
}

// ---- Suite 2 ----

ZentrovaError* RNPrivAttrs_Destroy(void* set) {
    return EntryShell([&]() -> xqvs::QVSError* {
        // delete on null does nothing, so a null handle succeeds; any other handle is dead
        // afterwards.
        delete static_cast<RNPrivAttrs*>(set);
        return nullptr;
    });
}

ZentrovaError* RNPrivAttrs_Create(void** set) {
    return EntryShell([&]() -> xqvs::QVSError* {
        // Tested before the allocation, so a null out place creates no object.
        if (!set) throw error(9);
        *set = new RNPrivAttrs();
        return nullptr;
    });
}

ZentrovaError* RNPrivAttrs_GetNext(void* set, const char** namespaceURI, const char** prefix,
                                   const char** localName, const char** value, uint32_t* found) {
    return EntryShell([&]() -> xqvs::QVSError* {
        Set(set)->next(namespaceURI, prefix, localName, value, found);
        return nullptr;
    });
}

// Reports the end of a walk at once and succeeds, leaving the other out places untouched; a null
// found flag is tolerated.
ZentrovaError* RNPrivAttrs_GetNextStub(void*, const char**, const char**, const char**, const char**,
                                       uint32_t* found) {
    if (found) *found = 0;
    return nullptr;
}

ZentrovaError* RNPrivAttrs_Add(void* set, const char* namespaceURI, const char* prefix, const char* localName,
                               const char* value) {
    return EntryShell([&]() -> xqvs::QVSError* {
        // A refusal is a returned pointer to the record held in the set, not an exception, so the
        // lambda passes it to the shell as its result.
        return Set(set)->addAttribute(namespaceURI, prefix, localName, value);
    });
}

uint64_t RNPrivAttrs_IsEmpty(void* set) {
    // The conditional binds last: a null or empty set gives 1. Asking a set that still waits on a
    // parser's array triggers the fill.
    return !set || static_cast<RNPrivAttrs*>(set)->isEmpty() ? 1 : 0;
}

ZentrovaError* RNPrivAttrs_Rewind(void* set) {
    if (set) static_cast<RNPrivAttrs*>(set)->rewind();
    return nullptr;
}

ZentrovaError* RNPrivAttrs_Find(void* set, const char* namespaceURI, const char* localName, const char** prefix,
                                const char** value, uint32_t* found) {
    return EntryShell([&]() -> xqvs::QVSError* {
        Set(set)->find(namespaceURI, localName, prefix, value, found);
        return nullptr;
    });
}

// ---- Suite 12 ----

ZentrovaError* RNPrivChecksum_Destroy(void* checksum) {
    return EntryShell([&]() -> xqvs::QVSError* {
        delete static_cast<RNPrivChecksum*>(checksum);
        return nullptr;
    });
}

// A null namespaceName is stored as an empty one, which selects the attributes of every namespace.
ZentrovaError* RNPrivChecksum_Create(void** checksum, const char* namespaceName) {
    return EntryShell([&]() -> xqvs::QVSError* {
        if (!checksum) throw error(9);
        *checksum = new RNPrivChecksum(namespaceName);
        return nullptr;
    });
}

// The text lives in the checksum object, so it ends with the handle. The call also finishes the
// digest, so add every set first.
const char* RNPrivChecksum_GetDigest(void* checksum) {
    return checksum ? static_cast<RNPrivChecksum*>(checksum)->digestText() : nullptr;
}

// Null means either a null handle or an empty name; the two look the same to the host.
const char* RNPrivChecksum_GetName(void* checksum) {
    return checksum ? static_cast<RNPrivChecksum*>(checksum)->name() : nullptr;
}

ZentrovaError* RNPrivChecksum_AddPrivAttrs(void* checksum, void* set) {
    return EntryShell([&]() -> xqvs::QVSError* {
        Checksum(checksum)->addPrivAttrs(Set(set));
        return nullptr;
    });
}

SuiteWord gPrivAttrsSuite[ZENTROVA_PRIVATE_ATTRIBUTES_SUITE_WORDS];
SuiteWord gPrivChecksumSuite[ZENTROVA_PRIVATE_CHECKSUM_SUITE_WORDS];

}  // namespace

// Word order is part of the contract with the host: the asserts below compare signatures, not
// positions, so swapping two entries here still compiles.
uint32_t LoadPrivAttrsSuite(const SuiteWord** table) {
    const SuiteWord words[ZENTROVA_PRIVATE_ATTRIBUTES_SUITE_WORDS] = {
        ZENTROVA_PRIVATE_ATTRIBUTES_SUITE_WORDS,
        Word(&RNPrivAttrs_Destroy),      // 1
        Word(&RNPrivAttrs_Create),       // 2
        Word(&RNPrivAttrs_GetNext),      // 3
        Word(&RNPrivAttrs_GetNextStub),  // 4
        Word(&RNPrivAttrs_Add),          // 5
        Word(&RNPrivAttrs_IsEmpty),      // 6
        Word(&RNPrivAttrs_Rewind),       // 7
        Word(&RNPrivAttrs_Find),         // 8
    };
    // Each load writes the same words again, so a table already handed out keeps its contents.
    for (int k = 0; k < ZENTROVA_PRIVATE_ATTRIBUTES_SUITE_WORDS; ++k) gPrivAttrsSuite[k] = words[k];
    *table = gPrivAttrsSuite;
    return 0;
}

uint32_t LoadPrivChecksumSuite(const SuiteWord** table) {
    const SuiteWord words[ZENTROVA_PRIVATE_CHECKSUM_SUITE_WORDS] = {
        ZENTROVA_PRIVATE_CHECKSUM_SUITE_WORDS,
        Word(&RNPrivChecksum_Destroy),       // 1
        Word(&RNPrivChecksum_Create),        // 2
        Word(&RNPrivChecksum_GetDigest),     // 3
        Word(&RNPrivChecksum_GetName),       // 4
        Word(&RNPrivChecksum_AddPrivAttrs),  // 5
    };
    for (int k = 0; k < ZENTROVA_PRIVATE_CHECKSUM_SUITE_WORDS; ++k) gPrivChecksumSuite[k] = words[k];
    *table = gPrivChecksumSuite;
    return 0;
}

// Check the procedures against the public typedefs, so host and library cannot drift.
static_assert(std::is_same<decltype(&RNPrivAttrs_GetNext), RNPrivAttrs_GetNextProc>::value, "word 3");
// Same typedef as word 3, so a host can call either word through one pointer type.
static_assert(std::is_same<decltype(&RNPrivAttrs_GetNextStub), RNPrivAttrs_GetNextProc>::value, "word 4");
static_assert(std::is_same<decltype(&RNPrivAttrs_Add), RNPrivAttrs_AddProc>::value, "word 5");
static_assert(std::is_same<decltype(&RNPrivAttrs_IsEmpty), RNPrivAttrs_IsEmptyProc>::value, "word 6");
static_assert(std::is_same<decltype(&RNPrivAttrs_Find), RNPrivAttrs_FindProc>::value, "word 8");
static_assert(std::is_same<decltype(&RNPrivChecksum_Create), RNPrivChecksum_CreateProc>::value, "word 2");
static_assert(std::is_same<decltype(&RNPrivChecksum_GetDigest), RNPrivChecksum_GetDigestProc>::value, "word 3");
static_assert(std::is_same<decltype(&RNPrivChecksum_AddPrivAttrs), RNPrivChecksum_AddPrivAttrsProc>::value,
              "word 5");

}  // namespace zent
