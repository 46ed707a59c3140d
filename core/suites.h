// Suite getters. Each stores the address of its suite's table and returns 0.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zentrova.h"

namespace zent {

using SuiteWord = uint64_t;

// Suite 1: refilled in place on every request.
uint32_t LoadMainSuite(const SuiteWord** table);
// Suite 2 and 12: private attributes and their checksum.
uint32_t LoadPrivAttrsSuite(const SuiteWord** table);
uint32_t LoadPrivChecksumSuite(const SuiteWord** table);
// Suite 13: XML tree; refilled in place on every request.
uint32_t LoadXmlTreeSuite(const SuiteWord** table);
// Suite 3: the FXG writer's constant table.
uint32_t GetFXGWriterSuite(const SuiteWord** table);
// Suite 4: the document package; refilled in place on every request.
uint32_t LoadKVDFileSuite(const SuiteWord** table);
// Suite 6: the document writer's constant table.
uint32_t GetKVDWriterSuite(const SuiteWord** table);
// Suite 7: path geometry; refilled in place on every request.
uint32_t GetEdgeListSuite(const SuiteWord** table);
// Suite 10: the TLF writer's constant table.
uint32_t GetTLFWriterSuite(const SuiteWord** table);
// Suite 14: the JSX writer's constant table (word 0 reads 212; 219 procedures follow).
uint32_t GetJSXWriterSuite(const SuiteWord** table);
// Makes a document writer state opened on a package entry a JSX writer.
class ZentrovaKVDWriterData;
void PrepareJSXWriter(ZentrovaKVDWriterData& state);

// Build a table word from a procedure.
template <class Proc>
inline SuiteWord Word(Proc p) {
    return reinterpret_cast<SuiteWord>(p);
}

// One word of a suite as its assembly lists it: Slot<ProcType>(word, &procedure). The
// procedure type is named, not deduced, so a procedure of another signature does not compile.
struct SuiteSlot {
    int32_t word = 0;
    SuiteWord proc = 0;
};
template <class T>
struct SlotType {
    using type = T;
};
template <class Proc>
inline SuiteSlot Slot(int32_t word, typename SlotType<Proc>::type proc) {
    return SuiteSlot{word, Word(proc)};
}

// A suite of N words: word 0 = N, every other word `otherwise` until slots are placed.
template <std::size_t N>
inline void ClearSuite(SuiteWord (&table)[N], SuiteWord otherwise) {
    table[0] = N;
    for (std::size_t k = 1; k < N; ++k) table[k] = otherwise;
}
template <std::size_t N, std::size_t M>
inline void PlaceSlots(SuiteWord (&table)[N], const SuiteSlot (&slots)[M]) {
    for (const SuiteSlot& s : slots)
        if (s.word > 0 && static_cast<std::size_t>(s.word) < N) table[s.word] = s.proc;
}

// The main-suite words of the document package (words 7, 8, 9, 17, 18, 22, 23), filled by the
// package: the core's own assembly of suite 1 reaches it only through this table.
struct PackageMainWords {
    SuiteSlot slots[7];
};
void FillPackageMainWords(PackageMainWords& words);

// The main-suite words of FXG (words 3, 4, 5, 10, 11, 12, 13), filled by the FXG layer likewise.
struct FXGMainWords {
    SuiteSlot slots[7];
};
void FillFXGMainWords(FXGMainWords& words);

}  // namespace zent
