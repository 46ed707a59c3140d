// Helpers for calling and copying host callback tables (word 0 = number of procedures that
// follow). Shared by every adapter over a host table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/error.h"

namespace zent {
namespace hosttable {

constexpr size_t kWord = sizeof(uint64_t);

// Absent procedure: error 8; non-zero status: that status as the error code.
template <class Proc, class... Args>
inline void CallHost(Proc proc, void* context, Args... args) {
    if (!proc) throw error(8);
    uint32_t status = proc(context, args...);
    if (status != 0) throw error(status);
}

// Words 1..min(count, N) of a host table; the rest stay null. Strict tables refuse a count
// above N with error 6 before anything is stored.
template <class Procs, size_t N>
inline void CopyWords(Procs& dst, const Procs* table, bool strict) {
    static_assert(sizeof(Procs) == (N + 1) * kWord, "count and N procedure words");
    if (table && strict && table->count > N) throw error(6);
    std::memset(static_cast<void*>(&dst), 0, sizeof dst);
    if (!table) return;
    const size_t n = table->count < N ? size_t(table->count) : N;
    std::memcpy(reinterpret_cast<char*>(&dst) + kWord, reinterpret_cast<const char*>(table) + kWord, n * kWord);
}

// Calls a host release or close procedure where nobody can take a failure (destructors,
// assignments): whatever it throws is dropped.
template <class Release>
inline void ReleaseQuietly(Release release, void* context) noexcept {
    if (!release) return;
    try {
        release(context);
    } catch (...) {
    }
}

}  // namespace hosttable
}  // namespace zent
