// A host output stream into memory, for the benchmarks that write through a writer's words:
// a table of the host's shape whose write appends to a string.
#pragma once

#include <cstdint>
#include <string>

#include "zentrova.h"

namespace bench_kit {

struct Sink {
    std::string data;
};
inline uint32_t SinkWrite(void* context, const void* bytes, uint64_t length, uint64_t* written) {
    static_cast<Sink*>(context)->data.append(static_cast<const char*>(bytes), length);
    *written = length;
    return 0;
}
inline const ZentrovaOutputStreamProcs kSinkProcs = {6, nullptr, &SinkWrite, nullptr, nullptr, nullptr, nullptr};

}  // namespace bench_kit
