// Opens arbitrary bytes as a zip package and reads every entry.
#include "tests/fuzz/zip_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zipfuzz::Run(data, size);
    return 0;
}
