// Calls of a handler table's words by number with flat words: each word's procedure is
// called with its exact type, its arguments converted from the words.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "binding/forwarding.h"

namespace binding_test {

using FlatWordCall = ZentrovaError* (*)(const uint64_t* table, void* context, const uint64_t* flat);

template <template <int> class Op, int W>
ZentrovaError* CallWithFlat(const uint64_t* table, void* context, const uint64_t* flat) {
    using Proc = typename Op<W>::Proc;
    return zent::binding::FlatCall<Proc>::direct(reinterpret_cast<Proc>(table[W]), context, flat,
                                                 std::make_index_sequence<static_cast<size_t>(Op<W>::kFlatCount)>{});
}
template <template <int> class Op, size_t... I>
std::vector<FlatWordCall> FlatCallsOf(std::index_sequence<I...>) {
    return {nullptr, &CallWithFlat<Op, static_cast<int>(I) + 1>...};
}
// Entry w calls word w of a table of N words (entry 0 is empty).
template <template <int> class Op, size_t N>
const std::vector<FlatWordCall>& FlatCalls() {
    static const std::vector<FlatWordCall> calls = FlatCallsOf<Op>(std::make_index_sequence<N - 1>{});
    return calls;
}

}  // namespace binding_test
