// Failing allocations on request: the test program replaces the global operator new, and
// a test can make exactly one chosen allocation (counted from the arming) throw
// std::bad_alloc. The library loaded with dlopen allocates through the same operator.
#pragma once

#include <cstdint>

namespace allocfault {

// The allocation with this number (0 = the next one) fails; the later ones succeed.
void Arm(int64_t nth);
// No allocation fails. Returns whether the armed one was reached.
bool Disarm();

// Calls run(k) for k = 0, 1, ... until it returns false: run arms allocation k around
// the operation it tests and returns whether the armed allocation was reached. Gives the
// number of runs with a fault.
template <class Run>
int64_t Sweep(Run&& run, int64_t limit = 200000) {
    for (int64_t k = 0; k < limit; ++k) {
        if (!run(k)) return k;
    }
    return limit;
}

}  // namespace allocfault
