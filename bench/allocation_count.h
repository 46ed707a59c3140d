// Allocation counting of a benchmark program: the global operators new and delete replaced by
// malloc and free with a counter. Each benchmark program is one source file; include this in
// that file only.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench_kit {
// Heap allocations made by the program so far.
inline std::atomic<uint64_t> gAllocations{0};
}  // namespace bench_kit

// The compiler cannot see that the replacements pair up.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    bench_kit::gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
