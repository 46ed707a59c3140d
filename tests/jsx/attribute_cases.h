// Table runner for element words of suite 14: each case starts from a base argument list,
// changes a few arguments by name, calls the start word on a fresh writer and compares the
// record and the bytes written; a start that succeeds is closed by its end word (or is
// written whole) and the output must parse as XML.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/jsx/jsx_kit.h"
#include "writer/export_keys.h"

namespace testj {

using Args = std::function<void(FlatArgs&)>;

struct AttributeCase {
    const char* label;
    Args set;
    testw::Rec result;
    // The attributes the start tag carries; null when nothing at all is written.
    const char* attributes;
};

template <int End>
ZentrovaError* CallEnd(JSX& j) {
    return reinterpret_cast<typename zent::JSXOp<End>::Proc>(j.suite[End])(j.state);
}

// End == 0: the start word writes the whole element. A start that leaves severity 2 or 3
// has written "<name" and the attributes before the failure (or nothing).
template <int Start, int End>
void ExpectAttributeCases(const char* name, const Args& base, const std::vector<AttributeCase>& cases) {
    std::vector<ElementCase> all;
    for (const AttributeCase& c : cases) {
        std::string expected;
        // A refused call leaves nothing of its tag.
        if (c.attributes && c.result.severity < 2) expected = std::string("<") + name + c.attributes + "/>";
        const Args set = c.set;
        all.push_back({c.label,
                       [base, set](FlatArgs& a) {
                           if (base) base(a);
                           if (set) set(a);
                       },
                       false, expected, c.result});
    }
    RunElementCases<Start, End>(all);
}

// The output of a start word (and its end word, End != 0) for one argument list.
// writeDefaults: default suppression switched off first.
template <int Start, int End>
std::string OutputOf(const Args& set, testw::Rec* result = nullptr, bool writeDefaults = false) {
    JSX j;
    if (writeDefaults) j.setFlag(zent::kExportWriteDefaultsKey, 1);
    FlatArgs a(zent::kJSXOps[Start]);
    set(a);
    const testw::Rec r = testw::R(j.with<Start>(a));
    if (result) *result = r;
    if constexpr (End != 0) {
        if (r.severity < 2) CallEnd<End>(j);
    }
    return j.out();
}

// A GUID text of mixed case.
constexpr const char* kGuid = "0123abcd-4567-89AB-cdef-0123456789aB";

}  // namespace testj
