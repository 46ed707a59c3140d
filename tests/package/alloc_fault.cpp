/*
 * Routes the global new operators through one counting allocator on top of malloc, which throws at
 * the armed allocation and records that it did, so that Disarm can report it.
 */
#include "tests/package/alloc_fault.h"

#include <cstdlib>
#include <new>

namespace {
int64_t gCountdown = -1;  // allocations left before the failing one; -1: none fails
bool gFired = false;

void* Allocate(std::size_t size) {
    // Arm(2) lets two allocations pass while the counter goes 2, 1, 0. The third finds 0 and
    // throws, and the decrement leaves -1, so later ones succeed without a Disarm.
    if (gCountdown >= 0 && gCountdown-- == 0) {
        gFired = true;
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would look like a lack of memory, so a size of zero asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace allocfault {
void Arm(int64_t nth) {
    gFired = false;
    gCountdown = nth;
}
bool Disarm() {
    gCountdown = -1;
    return gFired;
}
}  // namespace allocfault

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
