// Element cases as a base argument list plus each case's changes, run through the kit's
// element runner with the start word's end word found from the operation list.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/jsx/jsx_kit.h"

namespace testj {

using Args = std::function<void(FlatArgs&)>;

struct StartCase {
    const char* label;
    Args set;             // changes to the base arguments
    testw::Rec result;    // of the start word
    std::string out;      // everything written, the end tag included
};

// The end word of start word W: the next word when it ends the same element, else 0 (a
// whole element).
template <int W>
constexpr int EndWordOf() {
    const zent::ops::OpInfo& next = zent::kJSXOps[W + 1];
    const char* n = next.name;
    const bool isEnd = n[0] == 'E' && n[1] == 'n' && n[2] == 'd';
    return isEnd && next.flatCount == 0 && next.elementId == zent::kJSXOps[W].elementId ? W + 1 : 0;
}

// writeDefaults: default suppression switched off first.
template <int W>
void RunStartCases(const Args& base, const std::vector<StartCase>& cases, bool writeDefaults = false) {
    std::vector<ElementCase> all;
    for (const StartCase& c : cases) {
        const Args set = c.set;
        all.push_back({c.label,
                       [base, set](FlatArgs& a) {
                           if (base) base(a);
                           if (set) set(a);
                       },
                       writeDefaults, c.out, c.result});
    }
    RunElementCases<W, EndWordOf<W>()>(all);
}

}  // namespace testj
