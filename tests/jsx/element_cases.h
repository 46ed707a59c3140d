// Table runner for the element words of suite 14: a start word called with a base argument
// list plus the case's changes, then (when the start left no error of severity 2 or 3 and
// the element has an end word) its end word; the whole output compared byte for byte and,
// when complete, re-parsed.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/jsx/jsx_kit.h"
#include "writer/export_keys.h"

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
    constexpr int kEnd = EndWordOf<W>();
    for (const StartCase& c : cases) {
        SCOPED_TRACE(std::string(zent::kJSXOps[W].name) + ": " + c.label);
        JSX j;
        if (writeDefaults) {
            ASSERT_EQ(j.setFlag(zent::kExportWriteDefaultsKey, 1), nullptr);
        }
        FlatArgs a(zent::kJSXOps[W]);
        if (base) base(a);
        if (c.set) c.set(a);
        EXPECT_EQ(testw::R(j.with<W>(a)), c.result);
        const bool open = c.result.severity < 2;
        if constexpr (kEnd != 0) {
            if (open) {
                EXPECT_EQ(j.call<kEnd>(), nullptr);
            }
        }
        EXPECT_EQ(j.out(), c.out);
        if (open && !j.out().empty()) {
            EXPECT_REPARSES(j.out());
        }
    }
}

}  // namespace testj
