// The adapters over a host's stream callback tables. The stream interfaces themselves are
// public (include/zentrova_client.hpp): a client implements the same classes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "zentrova.h"
#include "zentrova_client.hpp"

namespace zent {

// An input stream over a host table. Owning adapters close the host stream (word 1) when
// they are destroyed.
class PrivateZentrovaIQVSInputStream : public xqvs::IQVSInputStream {
public:
    PrivateZentrovaIQVSInputStream() = default;
    PrivateZentrovaIQVSInputStream(void* context, const ZentrovaInputStreamProcs* table, bool owns) {
        setCallbacks(context, table, owns);
    }
    ~PrivateZentrovaIQVSInputStream() override;
    PrivateZentrovaIQVSInputStream(const PrivateZentrovaIQVSInputStream&) = delete;
    PrivateZentrovaIQVSInputStream& operator=(const PrivateZentrovaIQVSInputStream&) = delete;

    // Throws zent::error 6 for a table announcing 10 or more procedures.
    void setCallbacks(void* context, const ZentrovaInputStreamProcs* table, bool owns);
    // Fills words 1..table->count of a host-shaped table (count below 10, else error 6).
    void getCallbacks(void** context, ZentrovaInputStreamProcs* table, bool* owns) const;

    uint64_t getPosition() override;
    uint64_t getValueA() override;
    uint64_t getValueB() override;
    bool getFlag() override;
    uint64_t read(void* buffer, uint64_t size) override;
    uint32_t setWord(uint32_t word) override;
    uint64_t exchangeValue(uint64_t argument) override;
    uint32_t notify() override;

    bool owns = false;
    void* context = nullptr;
    ZentrovaInputStreamProcs procs = {};  // count unused; absent procedures are null
};

// An output stream over a host table.
class PrivateZentrovaIQVSOutputStream final : public xqvs::IQVSOutputStream {
public:
    PrivateZentrovaIQVSOutputStream() = default;
    PrivateZentrovaIQVSOutputStream(void* context, const ZentrovaOutputStreamProcs* table, bool owns) {
        setCallbacks(context, table, owns);
    }
    ~PrivateZentrovaIQVSOutputStream() override;
    PrivateZentrovaIQVSOutputStream(const PrivateZentrovaIQVSOutputStream&) = delete;
    // Closes the target's old owned stream, then copies owns flag, context and procedures.
    PrivateZentrovaIQVSOutputStream& operator=(const PrivateZentrovaIQVSOutputStream& other);

    // Throws zent::error 6 for a table announcing 7 or more procedures.
    void setCallbacks(void* context, const ZentrovaOutputStreamProcs* table, bool owns);
    void getCallbacks(void** context, ZentrovaOutputStreamProcs* table, bool* owns) const;

    void release() override;
    uint64_t write(const void* bytes, uint64_t length) override;  // short write: error 2
    uint32_t flush() override;                                     // host word 3
    uint64_t getValueA() override;
    uint64_t getValueB() override;
    uint32_t notify() override;  // host word 6: the flush writers call after a failed entry

    // Gathers writes into blocks of up to capacity bytes before the host's write word sees
    // them (0, the default: every write goes to the host at once). Gathered bytes go out
    // before any other host word is called, and when the adapter is destroyed.
    void bufferWrites(size_t capacity);
    // Hands the gathered bytes to the host now (a short write: error 2).
    void flushBuffered();
    // Drops what is gathered and held: none of it reaches the host.
    void discardBuffered() {
        buffered_.clear();
        heldEnds_.clear();
        holdDepth_ = 0;
        holdStart_ = 0;
        textOpen_ = false;
    }

    // Formatting straight into the gather buffer, so a writer's text is not built elsewhere
    // and copied in. openText() returns the buffer to append the new text to, or null when
    // writes go to the host at once (no gathering); until closeText() or dropText() nothing
    // else may write. closeText() takes what was appended as one write() would (the host
    // sees the same write calls); dropText() removes it, as if it had never been begun.
    std::string* openText() {
        if (capacity_ == 0 && holdDepth_ == 0) return nullptr;
        if (textOpen_) ThrowTextOpen();
        textOpen_ = true;
        textStart_ = buffered_.size();
        return &buffered_;
    }
    void closeText() {
        textOpen_ = false;
        if (holdDepth_ != 0) {
            if (capacity_ == 0) heldEnds_.push_back(buffered_.size() - holdStart_);
            return;
        }
        if (buffered_.size() > capacity_) sendBlocksAfterText();
    }
    void dropText() {
        if (!textOpen_) return;
        textOpen_ = false;
        if (textStart_ < buffered_.size()) buffered_.resize(textStart_);
    }

    // A hold: what is written from beginHold() on stays with the adapter until the matching
    // endHold(). endHold(true) hands it on as the writes would have gone without the hold
    // (each write its own host write when nothing gathers; gathered bytes in blocks);
    // endHold(false) drops it, as if it had never been written. Holds nest, and only the
    // outermost decides. Bytes gathered before the hold may still go out meanwhile.
    void beginHold() {
        if (holdDepth_++ != 0) return;
        holdStart_ = buffered_.size();
        heldEnds_.clear();
    }
    void endHold(bool keep) {
        if (holdDepth_ == 0 || --holdDepth_ != 0) return;
        // The common end: kept, gathered, and no block full yet.
        if (keep && capacity_ != 0 && buffered_.size() <= capacity_) {
            heldEnds_.clear();
            return;
        }
        endOutermostHold(keep);
    }
    bool holding() const { return holdDepth_ != 0; }

    bool owns = false;
    void* context = nullptr;
    ZentrovaOutputStreamProcs procs = {};

private:
    void writeToHost(const void* bytes, uint64_t length);
    void sendBlocksAfterText();
    void endOutermostHold(bool keep);  // endHold once the depth is back to 0
    [[noreturn]] static void ThrowTextOpen();

    std::string buffered_;
    size_t capacity_ = 0;
    size_t textStart_ = 0;  // where an open text begins in buffered_
    bool textOpen_ = false;
    uint32_t holdDepth_ = 0;
    size_t holdStart_ = 0;            // where the held bytes begin in buffered_
    std::vector<size_t> heldEnds_;    // nothing gathers: where each held write ends, from holdStart_
};

}  // namespace zent
