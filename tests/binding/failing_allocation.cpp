// The test program's global allocation functions, every form that a matching deallocation
// may free: malloc and free, and a failure on demand. (The over-aligned forms are left to the
// runtime: they come in their own pairs.)
#include "failing_allocation.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int gFailing = 0;

void* Allocate(std::size_t size) noexcept {
    if (gFailing > 0) return nullptr;
    return std::malloc(size ? size : 1);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace binding_test {
FailingAllocations::FailingAllocations() { ++gFailing; }
FailingAllocations::~FailingAllocations() { --gFailing; }
}  // namespace binding_test

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
