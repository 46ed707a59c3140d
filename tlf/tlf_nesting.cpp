/*
 * Decides by one table lookup whether a tag may open where the reader or writer stands. Each tag's
 * row is a bit mask of the parents that take it, and the innermost stack entry, or bit 0 for an
 * empty stack, is tested against it. Only the direct parent counts: div under p gives kBlocks &
 * Bit(p) = 0 and so 11 or 13.
 */
#include "tlf/tlf_nesting.h"

#include "core/vocab/vocab.h"

namespace zent {

namespace {

constexpr uint32_t Bit(int32_t tag) { return 1u << tag; }

constexpr uint32_t kNoParent = 1u;  // bit 0: the stack is empty
constexpr uint32_t kBlocks = Bit(tlf_id::TextFlow) | Bit(tlf_id::div) | Bit(tlf_id::UnknownElement);
constexpr uint32_t kInline = kBlocks | Bit(tlf_id::p) | Bit(tlf_id::a) | Bit(tlf_id::tcy);

// Parents that take each tag (bit 0: no parent at all).
constexpr uint32_t kParents[tlf_id::kEnd] = {
    0,                                                      // 0 no element
    kNoParent | Bit(tlf_id::UnknownElement),                // TextFlow
    kBlocks,                                                // div
    kBlocks,                                                // p
    kInline,                                                // span
    kInline & ~Bit(tlf_id::a),                              // a
    kInline & ~Bit(tlf_id::tcy),                            // tcy
    Bit(tlf_id::linkNormalFormat) | Bit(tlf_id::linkHoverFormat) | Bit(tlf_id::linkActiveFormat),  // TextLayoutFormat
    kInline,                                                // linkNormalFormat
    kInline,                                                // linkHoverFormat
    kInline,                                                // linkActiveFormat
    kInline | Bit(tlf_id::span),                            // br
    kInline | Bit(tlf_id::span),                            // tab
    kInline,                                                // img
    ~0u,                                                    // %UnknownElement
};

}  // namespace

int32_t CheckTLFNesting(int32_t tag, const ZentrovaUserData& state, bool reader) {
    // Must come before the lookup, since tag indexes kParents below.
    if (tag < tlf_id::TextFlow || tag > tlf_id::UnknownElement) return reader ? 8 : 5;
    if (tag == tlf_id::UnknownElement) return 0;
    const ElementStackEntry* top = InnermostElement(state);
    uint32_t parentBit = kNoParent;
    if (top) {
        // Ids of another vocabulary are turned away before Bit shifts by them; a shift of 32 or
        // more would be undefined.
        if (top->id < tlf_id::TextFlow || top->id > tlf_id::UnknownElement) return reader ? 11 : 13;
        parentBit = Bit(top->id);
    }
    return (kParents[tag] & parentBit) ? 0 : (reader ? 11 : 13);
}

}  // namespace zent
