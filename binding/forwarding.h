// The writer proxies' one forwarding template: an operation's parameters become leaves (a
// record its fields in list order, a colour its channels, a point x and y, a number-or-percent
// its real and flag), the leaves fill the flat slots of the operation's word by its slot map,
// and the word is called once with the writer handle first. Everything lives in the call's
// frame; nothing is allocated.
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "binding/flat_forms.h"
#include "binding/proxy_support.h"
#include "binding/shapes.h"
#include "binding/slot_maps.h"
#include "core/records/records.h"
#include "core/records/tlf_records.h"

namespace zent {
namespace binding {

// Leaves as 64-bit words: a text, pointer or integer its bits, a flag 0 or 1, a real the
// address of its CZTReal.
struct LeafWords {
    uint64_t* words;
    int32_t count = 0;
    void put(uint64_t w) {
        if (count < SlotMap::kMost) words[count] = w;
        ++count;
    }
};

template <class T>
void PutLeaves(LeafWords& out, const T& v);

struct PutField {
    LeafWords& out;
    template <class T>
    void operator()(const RecordField&, const T& member) const {
        PutLeaves(out, member);
    }
};

template <class T>
void PutLeaves(LeafWords& out, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        out.put(FlatFlag(v));
    } else if constexpr (std::is_integral_v<T> || std::is_pointer_v<T>) {
        if constexpr (std::is_same_v<T, const CZTMatrix3D*>) {
            // The sixteen values, or null.
            out.put(ops::ArgBits(v ? static_cast<const double*>(const_cast<CZTMatrix3D*>(v)->getValues()) : nullptr));
        } else if constexpr (std::is_same_v<T, CRNPrivAttrs*>) {
            out.put(ops::ArgBits(FlatAttributes(v)));
        } else {
            out.put(ops::ArgBits(v));
        }
    } else if constexpr (std::is_same_v<T, CZTReal>) {
        out.put(ops::ArgBits(&v));
    } else if constexpr (std::is_same_v<T, CZTColor>) {
        out.put(v.red), out.put(v.green), out.put(v.blue);
    } else if constexpr (std::is_same_v<T, IntegerPoint>) {
        out.put(ops::ArgBits(v.x)), out.put(ops::ArgBits(v.y));
    } else if constexpr (std::is_same_v<T, CTLFDoublePercentUnion>) {
        out.put(ops::ArgBits(&v.value)), out.put(FlatFlag(v.isPercent));
    } else if constexpr (std::is_same_v<T, CRNColorMatrix>) {
        // The record's own twenty numbers; nothing is copied.
        out.put(ops::ArgBits(static_cast<const double*>(v.matrix)));
    } else {
        VisitRecordFields(v, PutField{out});
    }
}

// Parameter I of an operation whose parameter types are P..., from its address.
template <class P>
const std::remove_cv_t<std::remove_reference_t<P>>& ParamAt(const void* address) {
    return *static_cast<const std::remove_cv_t<std::remove_reference_t<P>>*>(address);
}

template <class... P, std::size_t... I>
void PutParams(LeafWords& out, const void* const* args, TypeList<P...>, std::index_sequence<I...>) {
    (PutLeaves(out, ParamAt<P>(args[I])), ...);
}

// The packed word of slot s from its leaves.
inline uint64_t PackSlot(const SlotMap& m, int32_t s, const uint64_t* leaves) {
    uint64_t word = 0;
    if (m.packer[s] == Packer::kStyleBits) {
        for (int32_t l = 0; l < m.leaves.count; ++l)
            if (m.packSlot[l] == s && leaves[l] != 0) word |= uint64_t{1} << m.packOrder[l];
        return word;
    }
    // kBaselineCode
    const uint64_t keyword = m.leafOfSlot[s] >= 0 ? leaves[m.leafOfSlot[s]] : 0;
    if (static_cast<uint32_t>(keyword) != 0) return keyword;
    for (int32_t l = 0; l < m.leaves.count; ++l)
        if (m.packSlot[l] == s && leaves[l] != 0) return kPercentCode;
    return 0;
}

// Fills the flat words of a slot map from the leaves; reals are built in `reals`.
inline void FillSlots(const SlotMap& m, const ops::ArgKind* kinds, const uint64_t* leaves, uint64_t* flat,
                      ZTRealRecord* reals) {
    static const char kEmptyText[] = "";
    for (int32_t s = 0; s < m.slotCount; ++s) {
        switch (m.source[s]) {
            case SlotSource::kLeaf: {
                const uint64_t leaf = leaves[m.leafOfSlot[s]];
                if (kinds[s] == ops::ArgKind::kReal) {
                    reals[s] = FlatReal(*ops::FromWord<const CZTReal*>(leaf));
                    flat[s] = ops::ArgBits(static_cast<const ZTRealRecord*>(&reals[s]));
                } else {
                    flat[s] = leaf;
                }
                break;
            }
            case SlotSource::kZero:
                flat[s] = kinds[s] == ops::ArgKind::kText ? ops::ArgBits(static_cast<const char*>(kEmptyText)) : 0;
                break;
            case SlotSource::kPack: flat[s] = PackSlot(m, s, leaves); break;
            case SlotSource::kNothing: flat[s] = 0; break;
        }
    }
}

// Calls a procedure with its flat words converted to its parameter types: through the typed
// call of the shape, or (a word past what the table announces) straight from the copy.
template <class Proc>
struct FlatCall;
template <class... A>
struct FlatCall<ZentrovaError* (*)(void*, A...)> {
    using Proc = ZentrovaError* (*)(void*, A...);
    template <class Op, std::size_t... I>
    static ZentrovaError* word(const uint64_t* suite, void* handle, const uint64_t* flat, std::index_sequence<I...>) {
        return ops::CallWord<Op>(suite, handle, ops::FromWord<A>(flat[I])...).record;
    }
    template <std::size_t... I>
    static ZentrovaError* direct(Proc proc, void* handle, const uint64_t* flat, std::index_sequence<I...>) {
        return proc(handle, ops::FromWord<A>(flat[I])...);
    }
};

// Word W of a suite copy with flat words. A word at or past the copy's word 0 (the JSX
// paint-brush stroke pair, beyond the 212 words suite 14 announces) is called directly from
// the copy, which holds it.
template <class S, int W>
ZentrovaError* CallFlat(const uint64_t* suite, void* handle, const uint64_t* flat) {
    using Op = typename S::template Op<W>;
    using Proc = typename Op::Proc;
    constexpr auto kSlots = std::make_index_sequence<static_cast<std::size_t>(Op::kFlatCount)>{};
    if constexpr (W < S::kAnnouncedWords)
        return FlatCall<Proc>::template word<Op>(suite, handle, flat, kSlots);
    else
        return FlatCall<Proc>::direct(SuiteWord<Proc>(suite, W), handle, flat, kSlots);
}

}  // namespace binding
}  // namespace zent
