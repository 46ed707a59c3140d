// Suite getters. Each stores the address of its suite's table and returns 0.
#pragma once

#include <cstdint>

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
uint32_t GetTLFWriterSuite(const SuiteWord** table);

// Build a table word from a procedure.
template <class Proc>
inline SuiteWord Word(Proc p) {
    return reinterpret_cast<SuiteWord>(p);
}

}  // namespace zent
