// Copies arbitrary bytes through the reader into the document writer and reads the output
// back (see copy_fuzz_driver.h for what must hold and what the first byte selects).
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/copy_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string failure = copyfuzz::Run(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "copy_fuzz: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
