/*
 * Wraps ISA-L's CRC-32 and raw inflate; one decoder state carries a stream across calls, with
 * give() setting the input that repeated inflate() calls drain.
 */
#include "pkg/codecs.h"

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>

namespace pkg::zip {

uint32_t Crc32(uint32_t crc, const void* bytes, uint64_t n) {
    if (n == 0) return crc;
    return crc32_gzip_refl(crc, static_cast<const unsigned char*>(bytes), n);
}

RawInflater::RawInflater() : state_(new inflate_state) {
    isal_inflate_init(state_.get());  // raw deflate, the full 32 KiB window
}

// Defined here because deleting the state needs the complete inflate_state, which the header only
// declares.
RawInflater::~RawInflater() = default;

void RawInflater::give(const void* bytes, uint32_t n) {
    // Only the pointer is kept, so the bytes must stay valid until inflate() has taken them.
    state_->next_in = static_cast<uint8_t*>(const_cast<void*>(bytes));
    state_->avail_in = n;
}

uint32_t RawInflater::inputLeft() const { return state_->avail_in; }

RawInflater::Step RawInflater::inflate(void* out, uint32_t space, uint32_t& produced) {
    produced = 0;
    if (ended_) return Step::kEnded;
    state_->next_out = static_cast<uint8_t*>(out);
    state_->avail_out = space;
    const uint32_t input = state_->avail_in;
    const int r = isal_inflate(state_.get());
    // Set before the error check, so kCorrupt also reports its output: space 100 with 30 left
    // gives 70.
    produced = space - state_->avail_out;
    if (r != ISAL_DECOMP_OK) return Step::kCorrupt;
    if (state_->block_state == ISAL_BLOCK_FINISH) {
        ended_ = true;
        return Step::kEnded;
    }
    // It returns with room left only once it has used every byte it can.
    return produced == 0 && state_->avail_in == input ? Step::kStarved : Step::kGoing;
}

}  // namespace pkg::zip
