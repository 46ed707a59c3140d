// Sequences of FXG-writer calls with random arguments: whatever a host passes, the writer
// answers with a record or writes a well-formed beginning of a document (the sanitizer build
// runs it too).
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "tests/fxg/fxg_kit.h"
#include "tests/host/random_calls.h"

namespace {

using namespace fxgt;

using WordCall = ZentrovaError* (*)(Writer&, const Args&);
template <int W>
ZentrovaError* CallWord(Writer& w, const Args& a) {
    return w.with<W>(a);
}
template <size_t... I>
constexpr std::array<WordCall, sizeof...(I)> WordCalls(std::index_sequence<I...>) {
    return {&CallWord<static_cast<int>(I) + 1>...};  // words 1 to 71
}
const auto kWordCalls = WordCalls(std::make_index_sequence<71>());

TEST(FXGRandomCalls, OutputStaysWellFormed) {
    for (int round = 0; round < 3000; ++round) {
        host::RandomArgs values(static_cast<uint64_t>(round));
        Writer w;
        if (values.below(8)) w.graphic(values.below(2) ? 2.0 : 1.0);
        const int steps = 1 + static_cast<int>(values.below(100));
        for (int step = 0; step < steps; ++step) {
            const int word = 3 + static_cast<int>(values.below(69));
            Args a(word);
            testw::RandomSetter setter{a};
            values.fill(zent::kFXGOps[word], setter, 20);
            const ZentrovaError* e = kWordCalls[static_cast<size_t>(word - 1)](w, a);
            if (e && e->severity >= 2) break;
        }
        std::string why;
        EXPECT_TRUE(host::WellFormedBeginning(w.sink.data, &why)) << "round " << round << ": " << why << "\n" << w.sink.data;
    }
}

}  // namespace
