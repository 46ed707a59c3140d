// The flat argument blocks of the TLF shape (group 12, container 19, paragraph 14,
// character 35 words) to and from the format records, in the order of the records' own
// field lists. The writer unpacks what a caller passed; the parser packs what it read and
// calls the host's table with the packed words (CallTLFFlat).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/ops/tlf_ops.h"
#include "core/records/records.h"
#include "core/records/tlf_records.h"

namespace zent {

// The baselineShift kind of a number given as a percentage.
constexpr uint32_t kTLFPercentNumberKind = 0x3FFFFFFF;

// Words of one call being built. Reals are kept here until the call returns.
class TLFFlatArgs {
public:
    void put(uint64_t word) { words_[count_++] = word; }
    void putCode(uint32_t code) { put(code); }
    void putInt(int32_t v) { put(static_cast<uint64_t>(static_cast<int64_t>(v))); }
    void putText(const char* text) { put(reinterpret_cast<uintptr_t>(text)); }
    void putPointer(const void* p) { put(reinterpret_cast<uintptr_t>(p)); }
    // A real: its value and, when it has one, its source text.
    void putReal(const CZTReal& real);
    const uint64_t* words() const { return words_; }
    int32_t count() const { return count_; }

private:
    uint64_t words_[96] = {};
    ZTRealRecord reals_[48] = {};
    int32_t count_ = 0;
    int32_t realCount_ = 0;
};

// Reads the words a procedure received, in order.
class TLFFlatReader {
public:
    explicit TLFFlatReader(const uint64_t* words) : words_(words) {}
    uint64_t next() { return words_[at_++]; }
    uint32_t code() { return static_cast<uint32_t>(next()); }
    int32_t integer() { return static_cast<int32_t>(next()); }
    bool flag() { return static_cast<int32_t>(next()) == 1; }
    const char* text() { return reinterpret_cast<const char*>(static_cast<uintptr_t>(next())); }
    const void* pointer() { return reinterpret_cast<const void*>(static_cast<uintptr_t>(next())); }
    CZTReal real() { return RealFromRecord(reinterpret_cast<const ZTRealRecord*>(static_cast<uintptr_t>(next()))); }

private:
    const uint64_t* words_;
    int32_t at_ = 0;
};

void PackTLFGroup(TLFFlatArgs& out, const CFXGGroupAttributes& group);
void PackTLFContainer(TLFFlatArgs& out, const CTLFTextFlowAttrs& flow);
void PackTLFParagraph(TLFFlatArgs& out, const CTLFParagraphAttrs& paragraph);  // reserved word 0 last
void PackTLFCharacter(TLFFlatArgs& out, const CTLFTextLeafAttrs& leaf);

// Into records holding their defaults: absent texts keep the default, a flag is true only
// for 1. A whiteSpaceCollapse of 0 stays 0, the empty value, which the reader gives for
// whiteSpaceCollapse="" and under which it collapses no text. Texts are borrowed from the
// caller.
void UnpackTLFGroup(TLFFlatReader& in, CFXGGroupAttributes& group);
void UnpackTLFContainer(TLFFlatReader& in, CTLFTextFlowAttrs& flow);
void UnpackTLFParagraph(TLFFlatReader& in, CTLFParagraphAttrs& paragraph);
void UnpackTLFCharacter(TLFFlatReader& in, CTLFTextLeafAttrs& leaf);

namespace tlf_flat_detail {
using ops::FromWord;

template <class Op, class... A, std::size_t... I>
inline ops::CallResult CallUnpacked(ZentrovaError* (*)(void*, A...), const uint64_t* table, void* context,
                                    const uint64_t* words, std::index_sequence<I...>) {
    return ops::CallWord<Op>(table, context, FromWord<A>(words[I])...);
}
template <class... A>
constexpr std::size_t ArgCount(ZentrovaError* (*)(void*, A...)) {
    return sizeof...(A);
}
}  // namespace tlf_flat_detail

// Calls word W of a host's TLF table with the packed words (which must be exactly the
// word's flat arguments). A word the table does not hold is not called.
template <int W>
inline ops::CallResult CallTLFFlat(const uint64_t* table, void* context, const TLFFlatArgs& args) {
    using Op = TLFOp<W>;
    using Proc = typename Op::Proc;
    constexpr std::size_t n = tlf_flat_detail::ArgCount(Proc{});
    if (args.count() != static_cast<int32_t>(n)) return ops::CallResult{};
    return tlf_flat_detail::CallUnpacked<Op>(Proc{}, table, context, args.words(), std::make_index_sequence<n>{});
}

}  // namespace zent
