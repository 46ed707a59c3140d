// Reads arbitrary bytes as a document part, with the full pass and the header pass, into a
// handler table that only counts its calls. The first byte picks the table's size, whether
// the root is content-checked, how the stream cuts the input, and how the host answers.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/ops/kvd_ops.h"
#include "core/streams.h"
#include "tests/host/inner_kit.h"
#include "reader/kvd_reader.h"
#include "tests/fuzz/fuzz_kit.h"

namespace {

using fuzzkit::MemoryStream;

using fuzzkit::Host;
template <int W>
using CountingProc = fuzzkit::Counting<zent::KVDOp, W>;

const uint64_t kTableWords[] = {236, 225, 212, 203, 201, 195, 23, 3};
const size_t kChunks[] = {16192, 1, 7, 4096};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t options = data[0];
    ++data;
    --size;

    static uint64_t table[zent::kKVDTableWords];
    static bool filled = false;
    if (!filled) {
        zent::FillKVDTable<CountingProc>(table);
        filled = true;
    }
    uint64_t words[zent::kKVDTableWords];
    std::memcpy(words, table, sizeof words);
    words[0] = kTableWords[options & 7];

    Host host;
    host.stopOnReport = (options & 0x40) != 0;
    host.failSome = (options & 0x80) != 0;
    host.record.category = (options & 0x80) ? 2 : 3;
    host.record.code = 5;

    const size_t chunk = kChunks[(options >> 4) & 3];
    {
        MemoryStream input(data, size, chunk);
        zent::KVDReadRequest request;
        request.handlers = words;
        request.handlerContext = &host;
        request.checkRoot = (options & 8) == 0;
        xqvs::QVSError record;
        zent::ReadKVDPart(input, request, record);
    }
    {
        MemoryStream input(data, size, chunk);
        xqvs::QVSError record;
        zent::KVDDocumentHeader header;
        zent::ReadKVDPartHeader(input, record, header, words, &host);
    }
    return 0;
}
