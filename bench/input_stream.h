// An input stream for benchmarks that make their bytes as they are read: everything but
// read() and the position answers as a plain memory stream does.
#pragma once

#include "core/streams.h"

namespace bench {

class ReadOnlyStream : public xqvs::IQVSInputStream {
public:
    uint64_t getValueA() override { return 0; }
    uint64_t getValueB() override { return 0; }
    bool getFlag() override { return false; }
    uint32_t setWord(uint32_t) override { return 0; }
    uint64_t exchangeValue(uint64_t) override { return 0; }
    uint32_t notify() override { return 0; }
};

}  // namespace bench
