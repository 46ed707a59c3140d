// Long sequences of JSX-writer calls with random arguments: whatever a host passes, the
// writer answers with a record or writes fragments that, in one element, are a well-formed
// beginning of a document (the sanitizer build runs it too).
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "tests/host/random_calls.h"
#include "tests/jsx/jsx_kit.h"

namespace {

using namespace testj;

using WordCall = ZentrovaError* (*)(JSX&, const FlatArgs&);
template <int W>
ZentrovaError* CallWord(JSX& j, const FlatArgs& a) {
    return j.with<W>(a);
}
template <size_t... I>
constexpr std::array<WordCall, sizeof...(I)> WordCalls(std::index_sequence<I...>) {
    return {&CallWord<static_cast<int>(I) + 1>...};  // words 1 to 211
}
const auto kWordCalls = WordCalls(std::make_index_sequence<zent::kJSXTableWords - 1>());

TEST(JSXRandomCalls, OutputStaysWellFormed) {
    for (int round = 0; round < 1500; ++round) {
        host::RandomArgs values(static_cast<uint64_t>(round));
        JSX j(values.below(2) != 0);
        host::OpenElements elements(zent::kJSXOps, zent::kJSXTableWords);
        const int steps = 1 + static_cast<int>(values.below(150));
        for (int step = 0; step < steps; ++step) {
            int32_t id = 0;  // the element the word starts (> 0) or ends (< 0)
            const int word = host::NextJSXWord(values, elements, id);
            if (!word) continue;
            FlatArgs a(zent::kJSXOps[word]);
            testw::RandomSetter setter{a};
            values.fill(zent::kJSXOps[word], setter, word == 109 || word == 110 ? 100 : 20);
            if (word == 5 || word == 6) a.number("id", id < 0 ? -id : id);
            const size_t before = j.state->elementStack.size();
            const ZentrovaError* e = kWordCalls[static_cast<size_t>(word - 1)](j, a);
            if (e && e->severity >= 2) break;
            elements.follow(id, before, j.state->elementStack.size());
        }
        std::string why;
        EXPECT_TRUE(host::WellFormedBeginning("<w>" + j.out(), &why)) << "round " << round << ": " << why << "\n" << j.out();
    }
}

}  // namespace
