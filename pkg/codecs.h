// The zip library's CRC-32 and raw inflate, by ISA-L: the same results as zlib's, in a
// fraction of the instructions (CRC-32 folds the bytes with carry-less multiplication;
// inflate decodes with wider tables). Deflate stays zlib's: ISA-L's levels give output
// several percent larger than zlib's level 6.
#pragma once

#include <cstdint>
#include <memory>

struct inflate_state;

namespace pkg::zip {

// The CRC-32 of zip and gzip, continued from crc over n bytes (0 to start).
uint32_t Crc32(uint32_t crc, const void* bytes, uint64_t n);

// A raw deflate stream inflated as its bytes come, in pieces of any size.
class RawInflater {
public:
    enum class Step {
        kGoing,    // it took input or gave output, and has more to do
        kStarved,  // it took nothing and gave nothing: it needs more input
        kEnded,    // the stream's last byte is out
        kCorrupt   // the bytes are no deflate stream
    };

    RawInflater();
    ~RawInflater();
    RawInflater(const RawInflater&) = delete;
    RawInflater& operator=(const RawInflater&) = delete;

    // The next input; the previous input must have been taken whole (inputLeft() == 0).
    void give(const void* bytes, uint32_t n);
    uint32_t inputLeft() const;
    // Inflates into out, at most space bytes (space > 0); produced is the count written.
    Step inflate(void* out, uint32_t space, uint32_t& produced);

private:
    std::unique_ptr<inflate_state> state_;
    bool ended_ = false;
};

}  // namespace pkg::zip
