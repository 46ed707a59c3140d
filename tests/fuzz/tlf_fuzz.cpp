// Reads arbitrary bytes as standalone TLF markup (see tlf_fuzz_driver.h for what the first
// byte selects and what must hold).
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/tlf_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string failure = tlffuzz::Run(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "tlf_fuzz: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
