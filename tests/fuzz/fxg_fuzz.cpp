// Reads arbitrary bytes as FXG (see fxg_fuzz_driver.h for what the first byte selects).
#include "tests/fuzz/fxg_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fxgfuzz::Run(data, size);
    return 0;
}
