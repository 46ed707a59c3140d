// Reads arbitrary bytes as a document part, with the full pass and the header pass, into a
// handler table that only counts its calls. The first byte picks the table's size, whether
// the root is content-checked, how the stream cuts the input, and how the host answers.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <tuple>

#include "core/ops/kvd_ops.h"
#include "core/streams.h"
#include "reader/kvd_reader.h"

namespace {

// An input stream over bytes in memory, handing out at most `chunk` bytes per read.
class MemoryStream : public xqvs::IQVSInputStream {
public:
    MemoryStream(const uint8_t* data, size_t size, size_t chunk) : data_(data), size_(size), chunk_(chunk) {}
    uint64_t getPosition() override { return pos_; }
    uint64_t getValueA() override { return 0; }
    uint64_t getValueB() override { return 0; }
    bool getFlag() override { return false; }
    uint64_t read(void* buffer, uint64_t size) override {
        size_t n = size_ - pos_;
        if (n > size) n = static_cast<size_t>(size);
        if (n > chunk_) n = chunk_;
        if (n) std::memcpy(buffer, data_ + pos_, n);
        pos_ += n;
        return n;
    }
    uint32_t setWord(uint32_t) override { return 0; }
    uint64_t exchangeValue(uint64_t) override { return 0; }
    uint32_t notify() override { return 0; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t chunk_;
    size_t pos_ = 0;
};

struct Host {
    uint64_t calls = 0;
    bool stopOnReport = false;  // word 1 answers with a record
    bool failStarts = false;    // every third other call answers with a record
    ZentrovaError record{};
};

template <int W, class P = typename zent::KVDOp<W>::Proc>
struct Counting;
template <int W, class... A>
struct Counting<W, ZentrovaError* (*)(void*, A...)> {
    static ZentrovaError* proc(void* context, A... a) {
        auto* host = static_cast<Host*>(context);
        ++host->calls;
        auto args = std::forward_as_tuple(a...);
        if constexpr (W == zent::kKVDWord_ReportError) {
            const ZentrovaError* e = std::get<1>(args);
            // Touch what the record points at, as a host would.
            size_t n = 0;
            for (const char* t : {e->message, e->elementName, e->attributeName, e->attributeValue})
                if (t) n += std::strlen(t);
            (void)n;
            return host->stopOnReport ? &host->record : nullptr;
        } else {
            (void)args;
            return host->failStarts && host->calls % 3 == 0 ? &host->record : nullptr;
        }
    }
};
template <int W>
using CountingProc = Counting<W>;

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
    host.failStarts = (options & 0x80) != 0;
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
