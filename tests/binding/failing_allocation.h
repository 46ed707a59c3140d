// Allocation failure on demand for the binding's tests: while a FailingAllocations object
// lives, every allocation through the global operator new on this thread throws
// std::bad_alloc. The test program replaces the global allocation functions for this (they
// take memory from malloc and give it back to free, as the default ones do).
#pragma once

namespace binding_test {

class FailingAllocations {
public:
    FailingAllocations();
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
};

}  // namespace binding_test
