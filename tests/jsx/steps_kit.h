// Tables of suite-14 call sequences: each step names a word, sets its flat arguments by
// name and gives the record the call must return; the sequence gives the bytes expected
// from its first marked step on, and whether the whole output is a complete document.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/ops/jsx_ops.h"
#include "tests/jsx/jsx_kit.h"

namespace testj {

namespace steps_detail {

using Caller = ZentrovaError* (*)(JSX&, const FlatArgs&);
template <int W>
ZentrovaError* CallOne(JSX& j, const FlatArgs& a) {
    return j.with<W>(a);
}
template <int... I>
constexpr std::array<Caller, sizeof...(I)> MakeCallers(std::integer_sequence<int, I...>) {
    return {&CallOne<I + 1>...};
}

}  // namespace steps_detail

// Word w (1..219) of suite 14 with a flat argument list.
inline ZentrovaError* CallWord(JSX& j, int w, const FlatArgs& a) {
    static constexpr auto kCallers =
        steps_detail::MakeCallers(std::make_integer_sequence<int, zent::kJSXTableWords - 1>{});
    return kCallers[static_cast<std::size_t>(w - 1)](j, a);
}

using Set = void (*)(FlatArgs&);

struct Step {
    int word;
    Set set = nullptr;        // null: every real NaN, everything else 0
    testw::Rec result = {};   // what the call returns
    bool mark = false;        // the expected bytes start after this step's output
};

struct Sequence {
    const char* label;
    std::vector<Step> steps;
    const char* out;     // from the last marked step on (else from the start)
    bool whole = true;   // the output is a complete element: it must re-parse
};

// Runs a sequence on a fresh writer (namespace declarations suppressed); version, when
// given, is the kvdVersion of a DOMDocument started first (its tag is left out of the
// comparison and closed at the end of a whole sequence).
inline void RunSequence(const Sequence& s, const char* version = nullptr) {
    JSX j;
    std::size_t from = 0;
    if (version) {
        FlatArgs document(zent::kJSXOps[zent::kJSXWord_StartDOMDocument]);
        document.text("kvdVersion", version);
        ASSERT_LT(testw::R(j.with<zent::kJSXWord_StartDOMDocument>(document)).severity, 2u) << s.label;
        from = j.out().size();
    }
    for (const Step& step : s.steps) {
        FlatArgs a(zent::kJSXOps[step.word]);
        if (step.set) step.set(a);
        EXPECT_EQ(testw::R(CallWord(j, step.word, a)), step.result)
            << s.label << ": word " << step.word << " (" << zent::kJSXOps[step.word].name << ")";
        if (step.mark) from = j.out().size();
    }
    std::string expected = s.out;
    if (version && s.whole) {
        EXPECT_EQ(j.call<zent::kJSXWord_EndDOMDocument>(), nullptr) << s.label;
        expected += "\n</DOMDocument>";
    }
    EXPECT_EQ(j.out().substr(from), expected) << s.label;
    if (s.whole) EXPECT_REPARSES(j.out());
}

inline void RunSequences(const std::vector<Sequence>& table, const char* version = nullptr) {
    for (const Sequence& s : table) RunSequence(s, version);
}

// The stroke settings at their defaults (weight 1, miter limit 3, codes and flags 0).
inline void StrokeDefaults(FlatArgs& a) { a.real("weight", 1.0).real("miterLimit", 3.0); }

}  // namespace testj
