// Reads arbitrary bytes as standalone TLF markup (see tlf_fuzz_driver.h).
#include "tests/fuzz/tlf_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tlffuzz::Run(data, size);
    return 0;
}
