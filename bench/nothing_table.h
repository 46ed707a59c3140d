// A document handler table whose words do nothing, each with its word's exact procedure
// type. Word 1 counts the reports in the context (a uint64_t) when there is one: a
// document the reader finds fault with measures less than one it reads cleanly.
#pragma once

#include <cstdint>

#include "core/ops/kvd_ops.h"

namespace bench {

template <int W, class P = typename zent::KVDOp<W>::Proc>
struct Nothing;
template <int W, class... A>
struct Nothing<W, ZentrovaError* (*)(void*, A...)> {
    static ZentrovaError* proc(void* context, A...) {
        if constexpr (W == zent::kKVDWord_ReportError)
            if (context) ++*static_cast<uint64_t*>(context);
        return nullptr;
    }
};
template <int W>
using NothingProc = Nothing<W>;

inline const uint64_t* NothingTable() {
    static const uint64_t* const table = [] {
        static uint64_t words[zent::kKVDTableWords];
        zent::FillKVDTable<NothingProc>(words);
        return words;
    }();
    return table;
}

}  // namespace bench
