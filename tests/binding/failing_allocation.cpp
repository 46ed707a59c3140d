// The test program's global allocation functions: malloc and free, and a failure on demand.
#include "failing_allocation.h"

#include <cstdlib>
#include <new>

namespace {
thread_local int gFailing = 0;
}

namespace binding_test {
FailingAllocations::FailingAllocations() { ++gFailing; }
FailingAllocations::~FailingAllocations() { --gFailing; }
}  // namespace binding_test

void* operator new(std::size_t size) {
    if (gFailing > 0) throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
