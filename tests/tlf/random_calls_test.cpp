// Sequences of standalone TLF-writer calls with random arguments: whatever a host passes,
// the writer answers with a record or writes a well-formed beginning of a document (the
// sanitizer build runs it too).
#include <gtest/gtest.h>

#include "tests/host/random_calls.h"
#include "tests/tlf/tlf_test_kit.h"

namespace {

TEST(TLFRandomCalls, OutputStaysWellFormed) {
    for (int round = 0; round < 3000; ++round) {
        host::RandomArgs values(static_cast<uint64_t>(round));
        ttlf::TLFWriter w(static_cast<uint32_t>(values.below(2)));
        if (values.below(8)) w.call(zent::kTLFWord_StartTextFlow);
        const int steps = 1 + static_cast<int>(values.below(80));
        for (int step = 0; step < steps; ++step) {
            const int word = 3 + static_cast<int>(values.below(zent::kTLFTableWords - 3));
            host::TLFCall c(word);
            host::RandomTLFSetter setter{c};
            values.fill(zent::kTLFOps[word], setter, host::IsTLFContentWord(word) ? 100 : 10);
            const ZentrovaError* e = w.call(c);
            if (e && e->severity >= 2) break;
        }
        std::string why;
        EXPECT_TRUE(host::WellFormedBeginning(w.out(), &why)) << "round " << round << ": " << why << "\n" << w.out();
    }
}

}  // namespace
