// Replays the copy fuzz target's corpus through the same steps as the target: every input
// the reader reads without a fatal report copies through the writer into well-formed XML
// that reads back without one.
#include <gtest/gtest.h>

#include "tests/fuzz/copy_fuzz_driver.h"
#include "tests/fuzz/corpus_inputs.h"

namespace {

TEST(CopyFuzzInputs, CorpusCopiesCleanly) {
    const auto inputs = fuzzkit::CorpusInputs(ZENTROVA_SOURCE_DIR, "copy");
    for (const auto& [name, bytes] : inputs)
        EXPECT_EQ(copyfuzz::Run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), "") << name;
    EXPECT_GE(inputs.size(), 10u);
}

}  // namespace
