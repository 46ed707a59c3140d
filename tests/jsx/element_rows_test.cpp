// Elements of suite 14 written from their descriptors' JSX rows: each case fills a start
// word's flat arguments, writes the element (start, then its end unless whole) with
// default suppression on or off, and expects the exact bytes and the record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/jsx/jsx_kit.h"
#include "writer/export_keys.h"

namespace {

using namespace zent;
using testj::FlatArgs;
using testj::JSX;
using testw::R;
using testw::W;

struct Case {
    const char* what;
    std::function<void(FlatArgs&)> fill;
    bool writeDefaults;
    const char* out;  // after the start word and, when it succeeds, the end word
    testw::Rec result;
};

// Start word S (end word E, 0 for a whole element) for every case.
template <int S, int E>
void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        JSX j;
        if (c.writeDefaults) {
            ASSERT_EQ(j.setFlag(kExportWriteDefaultsKey, 1), nullptr);
        }
        FlatArgs a(kJSXOps[S]);
        c.fill(a);
        const testw::Rec r = R(j.with<S>(a));
        EXPECT_EQ(r, c.result) << c.what;
        if constexpr (E != 0) {
            if (r.severity < 2) {
                EXPECT_EQ(R(j.call<E>()), testw::kOk) << c.what;
            }
        }
        EXPECT_EQ(j.out(), c.out) << c.what;
        if (r.severity < 2) {
            EXPECT_REPARSES(j.out());
        }
    }
}

TEST(JSXElementRows, Timeline) {
    auto named = [](FlatArgs& a) { a.text("name", "main"); };
    RunCases<kJSXWord_StartDOMTimeline, kJSXWord_EndDOMTimeline>({
        {"defaults left out", named, false, "<DOMTimeline name=\"main\"/>", testw::kOk},
        {"defaults written", named, true, "<DOMTimeline name=\"main\" currentFrame=\"0\" duration=\"0\"/>",
         testw::kOk},
        {"every attribute, duration last",
         [](FlatArgs& a) {
             a.text("name", "a&b").number("currentFrame", 5).text("guides", "g<").text("hrefDataBindingsFile", "h");
             a.number("duration", 120);
         },
         false,
         "<DOMTimeline name=\"a&amp;b\" currentFrame=\"5\" guides=\"g&lt;\" hrefDataBindingsFile=\"h\""
         " duration=\"120\"/>",
         testw::kOk},
        {"empty texts left out", [](FlatArgs& a) { a.text("name", "m").text("guides", "").number("duration", 1); },
         false, "<DOMTimeline name=\"m\" duration=\"1\"/>", testw::kOk},
        {"no name", [](FlatArgs&) {}, false, "", W(2, 3)},
        {"empty name", [](FlatArgs& a) { a.text("name", ""); }, false, "", W(2, 3)},
    });
}

}  // namespace
