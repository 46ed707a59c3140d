// The hand-off of a client allocator into a new proxy object: the creating operation stores
// it (possibly null) in the class's PendingAllocator, the constructor takes it into the
// object's `allocator` and clears it; a writer proxy's destructor puts its allocator back and
// the class's deallocation clears it again. The binding only carries the allocator: memory
// comes from the global heap whether one is pending or not.
#pragma once

#include <cstddef>
#include <new>

#include "zentrova_values.hpp"

namespace zent {
namespace binding {

template <class Class>
struct PendingAllocator {
    static inline xqvs::QVSAllocator* pending = nullptr;

    // For the constructor: the pending allocator, which is cleared.
    static xqvs::QVSAllocator* take() {
        xqvs::QVSAllocator* a = pending;
        pending = nullptr;
        return a;
    }
    // The class's allocation and deallocation functions.
    static void* allocate(std::size_t size) { return ::operator new(size); }
    static void deallocate(void* object) {
        ::operator delete(object);
        pending = nullptr;
    }
};

}  // namespace binding
}  // namespace zent
