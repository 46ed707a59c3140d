// Replays the TLF fuzz target's corpus through the same steps as the fuzz target.
#include <gtest/gtest.h>

#include "tests/fuzz/corpus_inputs.h"
#include "tests/fuzz/tlf_fuzz_driver.h"

namespace {

TEST(TLFFuzzInputs, CorpusRunsCleanly) {
    const auto inputs = fuzzkit::CorpusInputs(ZENTROVA_SOURCE_DIR, "tlf");
    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        EXPECT_EQ(tlffuzz::Run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), "");
    }
    EXPECT_GE(inputs.size(), 5u);
}

}  // namespace
