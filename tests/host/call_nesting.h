// Whether the starts and ends a recording table received nest, for the tests that answer a
// read's calls with records one at a time and check what the host got in the end.
//
//   size_t open = 0;
//   EXPECT_EQ(host::MisnestedAfterFailure<zent::KVDShape>(rec.calls, failed, open), "");
//   EXPECT_EQ(open, 0u);
//
// A start is a word whose element has an end word (any end form of DOMDocument ends any of
// its start forms), or, for the words of no element, whose name has one ("StartCollection"
// and "EndCollection"). An end meets its start when the arguments the two words share agree
// (the collection's id, a foreign element's names).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/host/kvd_recorder.h"

namespace host {

// The calls' words but the reports (word 1), "11 29 30 12".
inline std::string WordsWithoutReports(const std::vector<RecordedCall>& calls) {
    std::string out;
    for (const RecordedCall& c : calls)
        if (c.word != 1) out += (out.empty() ? "" : " ") + std::to_string(c.word);
    return out;
}

namespace nesting_detail {

// For every word of a shape that starts or ends something: what its partner must match (the
// element's id, so that any end form of the element ends any of its start forms; the name for
// the words of no element), and the arguments the two words share.
template <class Shape>
struct Pairs {
    std::vector<std::string> base;  // empty: the word starts or ends nothing
    std::vector<std::vector<std::string>> shared;

    Pairs() : base(Shape::kTableWords), shared(Shape::kTableWords) {
        const zent::ops::OpInfo* ops = Shape::ops();
        for (size_t s = 1; s < Shape::kTableWords; ++s) {
            if (!ops[s].name || std::strncmp(ops[s].name, "Start", 5) != 0) continue;
            for (size_t e = 1; e < Shape::kTableWords; ++e) {
                if (!ops[e].name || std::strncmp(ops[e].name, "End", 3) != 0) continue;
                const bool pair = ops[s].elementId > 0 ? ops[e].elementId == ops[s].elementId
                                                       : ops[e].elementId == 0 &&
                                                             std::strcmp(ops[s].name + 5, ops[e].name + 3) == 0;
                if (!pair) continue;
                base[s] = base[e] = ops[s].elementId > 0 ? "#" + std::to_string(ops[s].elementId) : ops[e].name + 3;
                shared[s].clear();
                for (int32_t k = 0; k < ops[e].flatCount; ++k)
                    if (zent::ops::FlatSlotOf(ops[s], ops[e].argNames[k]) >= 0) shared[s].push_back(ops[e].argNames[k]);
                shared[e] = shared[s];
            }
        }
    }
    static const Pairs& get() {
        static const Pairs pairs;
        return pairs;
    }
    // What the call's partner must match.
    std::string key(const RecordedCall& c) const {
        std::string k = base[static_cast<size_t>(c.word)];
        for (const std::string& name : shared[static_cast<size_t>(c.word)]) k += "|" + c.arg(name);
        return k;
    }
};

}  // namespace nesting_detail

// Empty when the starts and ends of the calls nest, else the first end that meets no start of
// its own; `open` is what stays open. The call `skipped` (counted without the reports) is
// left out.
template <class Shape>
std::string Misnested(const std::vector<RecordedCall>& calls, size_t skipped, size_t& open) {
    const auto& pairs = nesting_detail::Pairs<Shape>::get();
    std::vector<std::string> stack;
    size_t counted = 0;
    for (const RecordedCall& c : calls) {
        if (c.word == 1 || counted++ == skipped) continue;
        if (c.word <= 0 || static_cast<size_t>(c.word) >= Shape::kTableWords) continue;
        if (pairs.base[static_cast<size_t>(c.word)].empty()) continue;
        if (std::strncmp(c.name(), "Start", 5) == 0) {
            stack.push_back(pairs.key(c));
        } else {
            const std::string key = pairs.key(c);
            if (stack.empty() || stack.back() != key)
                return std::string(c.name()) + " " + key + " over " + (stack.empty() ? std::string("nothing") : stack.back());
            stack.pop_back();
        }
    }
    open = stack.size();
    return "";
}

// The same where the start answered with an error (the failed-th call; SIZE_MAX for none) may
// stay without its end: the calls nest with it or without it.
template <class Shape>
std::string MisnestedAfterFailure(const std::vector<RecordedCall>& calls, size_t failed, size_t& open) {
    const std::string with = Misnested<Shape>(calls, SIZE_MAX, open);
    if (with.empty() && (open == 0 || failed == SIZE_MAX)) return with;
    size_t openWithout = 0;
    const std::string without = failed == SIZE_MAX ? with : Misnested<Shape>(calls, failed, openWithout);
    if (without.empty()) open = openWithout;
    return without.empty() || with.empty() ? std::string() : with;
}

}  // namespace host
