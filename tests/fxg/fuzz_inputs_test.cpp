// Replays the FXG fuzz target's corpus through the same steps as the target.
#include <gtest/gtest.h>

#include "tests/fuzz/corpus_inputs.h"
#include "tests/fuzz/fxg_fuzz_driver.h"

namespace {

TEST(FXGFuzzInputs, CorpusRunsCleanly) {
    const auto inputs = fuzzkit::CorpusInputs(ZENTROVA_SOURCE_DIR, "fxg");
    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fxgfuzz::Run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), "");
    }
    EXPECT_GE(inputs.size(), 6u);
}

}  // namespace
