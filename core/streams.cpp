#include "core/streams.h"

#include "core/error.h"
#include "core/host_table.h"

namespace zent {
namespace {

using hosttable::CallHost;
using hosttable::ReleaseQuietly;

template <class Procs, size_t Max>
void TakeTable(Procs& dst, const Procs* table) {
    hosttable::CopyWords<Procs, Max>(dst, table, true);
}

template <class Procs, size_t Max>
void GiveTable(const Procs& src, Procs* table) {
    if (!table) throw error(9);
    if (table->count > Max) throw error(6);
    const uint64_t* in = reinterpret_cast<const uint64_t*>(&src);
    uint64_t* out = reinterpret_cast<uint64_t*>(table);
    for (size_t k = 1; k <= table->count; ++k) out[k] = in[k];
}

// Closes an owned host stream (word 1); a destructor or an assignment has no one to hand a
// failure to.
template <class Procs>
void CloseIfOwned(bool owns, const Procs& procs, void* context) {
    if (owns) ReleaseQuietly(procs.close, context);
}

}  // namespace

static_assert(sizeof(ZentrovaInputStreamProcs) == 10 * 8, "input table: count + 9 words");
static_assert(sizeof(ZentrovaOutputStreamProcs) == 7 * 8, "output table: count + 6 words");

PrivateZentrovaIQVSInputStream::~PrivateZentrovaIQVSInputStream() {
    CloseIfOwned(owns, procs, context);
}

void PrivateZentrovaIQVSInputStream::setCallbacks(void* ctx, const ZentrovaInputStreamProcs* table, bool own) {
    TakeTable<ZentrovaInputStreamProcs, ZENTROVA_INPUT_STREAM_PROCS>(procs, table);
    owns = own;
    context = ctx;
}

void PrivateZentrovaIQVSInputStream::getCallbacks(void** ctx, ZentrovaInputStreamProcs* table, bool* own) const {
    GiveTable<ZentrovaInputStreamProcs, ZENTROVA_INPUT_STREAM_PROCS>(procs, table);
    if (ctx) *ctx = context;
    if (own) *own = owns;
}

uint64_t PrivateZentrovaIQVSInputStream::getPosition() {
    uint64_t v = 0;
    CallHost(procs.getPosition, context, &v);
    return v;
}
uint64_t PrivateZentrovaIQVSInputStream::getValueA() {
    uint64_t v = 0;
    CallHost(procs.getValueA, context, &v);
    return v;
}
uint64_t PrivateZentrovaIQVSInputStream::getValueB() {
    uint64_t v = 0;
    CallHost(procs.getValueB, context, &v);
    return v;
}
bool PrivateZentrovaIQVSInputStream::getFlag() {
    uint32_t v = 0;
    CallHost(procs.getFlag, context, &v);
    return v == 1;
}
uint64_t PrivateZentrovaIQVSInputStream::read(void* buffer, uint64_t size) {
    uint64_t count = 0;
    CallHost(procs.read, context, buffer, size, &count);
    // A host may not claim more than it was given room for.
    if (count > size) throw error(2);
    return count;
}
uint32_t PrivateZentrovaIQVSInputStream::setWord(uint32_t word) {
    CallHost(procs.setWord, context, word);
    return 0;
}
uint64_t PrivateZentrovaIQVSInputStream::exchangeValue(uint64_t argument) {
    uint64_t v = 0;
    CallHost(procs.exchangeValue, context, argument, &v);
    return v;
}
uint32_t PrivateZentrovaIQVSInputStream::notify() {
    CallHost(procs.notify, context);
    return 0;
}

PrivateZentrovaIQVSOutputStream::~PrivateZentrovaIQVSOutputStream() {
    if (holdDepth_ != 0) {
        // A call that never ended keeps nothing of what it wrote.
        holdDepth_ = 1;
        endHold(false);
    }
    try {
        flushBuffered();
    } catch (...) {
    }
    CloseIfOwned(owns, procs, context);
}

PrivateZentrovaIQVSOutputStream& PrivateZentrovaIQVSOutputStream::operator=(const PrivateZentrovaIQVSOutputStream& o) {
    if (this == &o) return *this;
    try {
        flushBuffered();
    } catch (...) {
    }
    CloseIfOwned(owns, procs, context);
    owns = o.owns;
    context = o.context;
    procs = o.procs;
    return *this;
}

void PrivateZentrovaIQVSOutputStream::setCallbacks(void* ctx, const ZentrovaOutputStreamProcs* table, bool own) {
    if (textOpen_ || holdDepth_ != 0) ThrowTextOpen();
    buffered_.clear();  // bytes gathered for another stream are not this one's
    TakeTable<ZentrovaOutputStreamProcs, ZENTROVA_OUTPUT_STREAM_PROCS>(procs, table);
    owns = own;
    context = ctx;
}

void PrivateZentrovaIQVSOutputStream::getCallbacks(void** ctx, ZentrovaOutputStreamProcs* table, bool* own) const {
    // The host takes the stream over from here: nothing may still be gathered for it.
    if (!buffered_.empty()) throw error(1);
    GiveTable<ZentrovaOutputStreamProcs, ZENTROVA_OUTPUT_STREAM_PROCS>(procs, table);
    if (ctx) *ctx = context;
    if (own) *own = owns;
}

void PrivateZentrovaIQVSOutputStream::release() { delete this; }

void PrivateZentrovaIQVSOutputStream::writeToHost(const void* bytes, uint64_t length) {
    uint64_t written = 0;
    CallHost(procs.write, context, bytes, length, &written);
    // A short write is the stream failing, not a missing attribute (2).
    if (written < length) throw error(37);
}

uint64_t PrivateZentrovaIQVSOutputStream::write(const void* bytes, uint64_t length) {
    if (textOpen_) ThrowTextOpen();  // it would land inside the open text
    if (holdDepth_ != 0) {
        buffered_.append(static_cast<const char*>(bytes), static_cast<size_t>(length));
        if (capacity_ == 0) heldEnds_.push_back(buffered_.size() - holdStart_);
        return length;
    }
    if (capacity_ == 0) {
        writeToHost(bytes, length);
        return length;
    }
    if (buffered_.size() + length > capacity_) {
        flushBuffered();
        if (length >= capacity_) {
            writeToHost(bytes, length);
            return length;
        }
    }
    buffered_.append(static_cast<const char*>(bytes), static_cast<size_t>(length));
    return length;
}

void PrivateZentrovaIQVSOutputStream::ThrowTextOpen() { throw error(1); }

void PrivateZentrovaIQVSOutputStream::sendBlocksAfterText() {
    // The blocks write() would have made: what was gathered before the text, then the text
    // alone when it fills a block by itself, else the text starts the next block.
    const size_t length = buffered_.size() - textStart_;
    try {
        if (textStart_ > 0) writeToHost(buffered_.data(), textStart_);
        if (length >= capacity_) {
            writeToHost(buffered_.data() + textStart_, length);
            buffered_.clear();
        } else {
            buffered_.erase(0, textStart_);
        }
    } catch (...) {
        buffered_.clear();  // as write(): a failed block is not offered again
        throw;
    }
}

void PrivateZentrovaIQVSOutputStream::bufferWrites(size_t capacity) {
    if (textOpen_ || holdDepth_ != 0) ThrowTextOpen();
    flushBuffered();
    capacity_ = capacity;
    buffered_.reserve(capacity);
}

void PrivateZentrovaIQVSOutputStream::flushBuffered() {
    if (textOpen_) ThrowTextOpen();  // never half a text to the host
    // Held bytes stay: only what was gathered before the hold goes out.
    const size_t ready = holdDepth_ != 0 ? holdStart_ : buffered_.size();
    if (ready == 0) return;
    try {
        writeToHost(buffered_.data(), ready);
    } catch (...) {
        buffered_.clear();  // bytes that failed to go out are not offered again
        heldEnds_.clear();
        holdStart_ = 0;
        throw;
    }
    buffered_.erase(0, ready);
    holdStart_ = 0;
}

void PrivateZentrovaIQVSOutputStream::endOutermostHold(bool keep) {
    if (!keep) {
        textOpen_ = false;
        buffered_.resize(holdStart_);
        heldEnds_.clear();
        return;
    }
    try {
        if (capacity_ == 0) {
            // Each write as it was made, in a host call of its own.
            size_t from = holdStart_;
            for (size_t end : heldEnds_) {
                writeToHost(buffered_.data() + from, holdStart_ + end - from);
                from = holdStart_ + end;
            }
            buffered_.clear();
        } else if (buffered_.size() > capacity_) {
            writeToHost(buffered_.data(), buffered_.size());
            buffered_.clear();
        }
    } catch (...) {
        buffered_.clear();  // as write(): bytes that failed to go out are not offered again
        heldEnds_.clear();
        throw;
    }
    heldEnds_.clear();
}

uint32_t PrivateZentrovaIQVSOutputStream::flush() {
    flushBuffered();
    CallHost(procs.flush, context);
    return 0;
}
uint64_t PrivateZentrovaIQVSOutputStream::getValueA() {
    flushBuffered();
    uint64_t v = 0;
    CallHost(procs.getValueA, context, &v);
    return v;
}
uint64_t PrivateZentrovaIQVSOutputStream::getValueB() {
    flushBuffered();
    uint64_t v = 0;
    CallHost(procs.getValueB, context, &v);
    return v;
}
uint32_t PrivateZentrovaIQVSOutputStream::notify() {
    flushBuffered();
    CallHost(procs.notify, context);
    return 0;
}

}  // namespace zent
