// The binding's copies of the suites: one row per proxy class (the suite it forwards to, the
// words it copies, the count the table must announce, what a failed load gives), one loader
// for all of them, and the process-wide copies filled on first need.
//
// A load fetches the suite through ClientBinding_GetAPI and copies the class's words only
// when the fetch returned 0, the table is there and its word 0 announces at least the words
// the class requires; otherwise the copy stays unfilled and the next load tries again. A
// filled copy is never refreshed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zentrova.h"

namespace zent {
namespace binding {

// The classes that keep a copy of a suite. The checksum's copy is one per object.
enum class SuiteClass : int32_t {
    kMainSuite,
    kPrivAttrs,
    kZTAttrs,
    kKVDFile,
    kKVDWriter,
    kFXGWriter,
    kTLFWriter,
    kJSXWriter,
    kEdgeList,
    kXmlTree,
    kPrivChecksum,
    kCount,
};

// What a failed load reports: the fetch's non-zero result, else kShortTable (a missing
// table or a count below the required one); or a fixed result of the class.
constexpr int32_t kFetchResultElseShort = -1;
constexpr int32_t kShortTable = 6;

struct SuiteCopyRow {
    SuiteClass owner;
    int32_t suite;     // the suite number
    int32_t words;     // words copied, word 0 included
    int32_t required;  // the least that word 0 of the table may announce
    int32_t failure;   // kFetchResultElseShort, or the class's own result
};

// The JSX writer suite announces 212 words but holds 220; the binding copies all of them, so
// that the paint-brush stroke pair (words 218 and 219) can be reached.
inline constexpr SuiteCopyRow kSuiteCopies[] = {
    {SuiteClass::kMainSuite, ZENTROVA_SUITE_MAIN, 24, 24, kFetchResultElseShort},
    {SuiteClass::kPrivAttrs, ZENTROVA_SUITE_PRIVATE_ATTRIBUTES, 9, 9, kFetchResultElseShort},
    {SuiteClass::kZTAttrs, ZENTROVA_SUITE_PRIVATE_ATTRIBUTES, 9, 9, kFetchResultElseShort},
    {SuiteClass::kKVDFile, ZENTROVA_SUITE_PACKAGE, 34, 34, kFetchResultElseShort},
    {SuiteClass::kKVDWriter, ZENTROVA_SUITE_DOCUMENT_WRITER, 236, 236, kFetchResultElseShort},
    {SuiteClass::kFXGWriter, ZENTROVA_SUITE_FXG_WRITER, 72, 72, kFetchResultElseShort},
    {SuiteClass::kTLFWriter, ZENTROVA_SUITE_TLF_WRITER, 29, 29, kFetchResultElseShort},
    {SuiteClass::kJSXWriter, ZENTROVA_SUITE_JSX_WRITER, 220, 212, kFetchResultElseShort},
    {SuiteClass::kEdgeList, ZENTROVA_SUITE_PATH_GEOMETRY, 16, 16, 3},
    {SuiteClass::kXmlTree, ZENTROVA_SUITE_XML_TREE, 8, 8, kFetchResultElseShort},
    {SuiteClass::kPrivChecksum, ZENTROVA_SUITE_PRIVATE_CHECKSUM, 6, 6, kFetchResultElseShort},
};

constexpr bool RowsInClassOrder() {
    for (int32_t k = 0; k < static_cast<int32_t>(SuiteClass::kCount); ++k)
        if (static_cast<int32_t>(kSuiteCopies[k].owner) != k || kSuiteCopies[k].required > kSuiteCopies[k].words)
            return false;
    return sizeof(kSuiteCopies) / sizeof(kSuiteCopies[0]) == static_cast<std::size_t>(SuiteClass::kCount);
}
static_assert(RowsInClassOrder(), "one row per class, in class order, copying at least what it requires");

constexpr const SuiteCopyRow& RowOf(SuiteClass c) { return kSuiteCopies[static_cast<int32_t>(c)]; }

// Fetches the row's suite and copies its words into `words` (row.words of them). Returns 0,
// or the row's failure; on failure `words` is not written.
int32_t LoadSuiteInto(const SuiteCopyRow& row, uint64_t* words);

// The process-wide copy of a class's suite.
template <SuiteClass C>
struct SuiteCopy {
    static constexpr const SuiteCopyRow& kRow = RowOf(C);
    uint64_t words[kRow.words] = {};
    uint32_t loaded = 0;
};
template <SuiteClass C>
inline SuiteCopy<C> gSuiteCopy;

// Fills the class's process-wide copy unless it is filled: 0, or the row's failure.
template <SuiteClass C>
int32_t LoadSuiteCopy() {
    SuiteCopy<C>& copy = gSuiteCopy<C>;
    if (copy.loaded) return 0;
    const int32_t result = LoadSuiteInto(copy.kRow, copy.words);
    if (result == 0) copy.loaded = 1;
    return result;
}

// The class's copy, null while it is not filled.
template <SuiteClass C>
const uint64_t* LoadedSuite() {
    return gSuiteCopy<C>.loaded ? gSuiteCopy<C>.words : nullptr;
}

// Typed word k of a suite copy.
template <class Proc>
Proc SuiteWord(const uint64_t* suite, int32_t k) {
    return reinterpret_cast<Proc>(static_cast<uintptr_t>(suite[k]));
}

}  // namespace binding
}  // namespace zent
