// The slot map of an interface operation: for every flat slot of its word, where the value
// comes from (one of the operation's leaves, a zero, or several leaves packed into one word),
// and for every leaf the slot that carries it. It is derived at compile time from the two
// lists by the name rule of binding/interfaces.h, and serves both directions: the writer
// proxies fill the slots from the leaves, the adapters the leaves from the slots.
//
// What an entry names besides plain names, each converter written once:
//   ZERO(slot)       a slot no leaf fills: 0, or the empty text for a text slot; the adapters
//                    read nothing from it;
//   SKIP(leaf)       a leaf no slot carries: the proxies drop it, the adapters give it the
//                    record's default or a fixed value (binding/adapters.cpp);
//   PACK(leaf, slot) a leaf that travels inside another slot, by the slot's packer below.
#pragma once

#include <cstdint>

#include "binding/interfaces.h"

namespace zent {
namespace binding {

// How packed leaves share one flat word.
enum class Packer : uint8_t {
    kNone,
    // Flags as bits: the first packed leaf is bit 0, the next bit 1, …; other bits are ignored
    // on the way back.
    kStyleBits,
    // A keyword with a percent flag: the keyword when non-zero; else kPercentCode for a
    // percentage and 0 for a plain number. Back: kPercentCode is keyword 0 with the flag, any
    // other code is the keyword without it.
    kBaselineCode,
};
constexpr uint32_t kPercentCode = 0x3fffffffu;

struct PackRule {
    const char* slot;
    Packer packer;
};
inline constexpr PackRule kPackRules[] = {
    {"style", Packer::kStyleBits},
    {"baselineShiftKeyword", Packer::kBaselineCode},
};

constexpr Packer PackerOf(const char* slot) {
    for (const PackRule& rule : kPackRules)
        if (IsJoined(slot, rule.slot, "")) return rule.packer;
    return Packer::kNone;
}

enum class SlotSource : uint8_t { kNothing, kLeaf, kZero, kPack };

struct SlotMap {
    static constexpr int32_t kMost = Leaves::kMost;
    Leaves leaves;
    int32_t slotCount = 0;
    SlotSource source[kMost] = {};
    int16_t leafOfSlot[kMost] = {};  // kLeaf: the leaf; kPack: the slot's own leaf, or -1
    Packer packer[kMost] = {};
    int16_t slotOfLeaf[kMost] = {};  // the first slot carrying the leaf, -1 for none
    int16_t packSlot[kMost] = {};    // the slot a packed leaf travels in, -1 for none
    int16_t packOrder[kMost] = {};   // its place among the slot's packed leaves
    bool skipped[kMost] = {};
    NameRuleResult check;            // the name rule's verdict on the operation
    bool packerMissing = false;      // a PACK into a slot without a packer
};

// The map of an operation against one of its words (the word it calls; for an older word of
// the operation, the leaves the word does not take stay without a slot).
constexpr SlotMap MakeSlotMap(const InterfaceOp& op, const ops::OpInfo* words, int32_t w) {
    const ops::OpInfo& word = words[w];
    SlotMap m;
    m.leaves = LeavesOf(op);
    m.slotCount = word.flatCount;
    for (int32_t l = 0; l < SlotMap::kMost; ++l) m.slotOfLeaf[l] = -1, m.packSlot[l] = -1;
    for (int32_t s = 0; s < word.flatCount && s < SlotMap::kMost; ++s) {
        const char* name = word.argNames[s];
        m.leafOfSlot[s] = -1;
        for (int32_t l = 0; l < m.leaves.count; ++l)
            if (LeafIsNamed(m.leaves.items[l], name)) {
                m.leafOfSlot[s] = static_cast<int16_t>(l);
                break;
            }
        const Packer packer = PackerOf(name);
        bool packed = false, zeroed = false;
        int16_t order = 0;
        for (int32_t e = 0; e < op.exceptionCount; ++e) {
            const NameException& ex = op.exceptions[e];
            if (ex.kind == Deviation::kZero && IsJoined(name, ex.name, "")) zeroed = true;
            if (ex.kind != Deviation::kPack || !IsJoined(name, ex.slot, "")) continue;
            packed = true;
            for (int32_t l = 0; l < m.leaves.count; ++l)
                if (LeafIsNamed(m.leaves.items[l], ex.name)) {
                    m.packSlot[l] = static_cast<int16_t>(s);
                    m.packOrder[l] = order;
                }
            ++order;
        }
        if (packed) {
            m.source[s] = SlotSource::kPack;
            m.packer[s] = packer;
            if (packer == Packer::kNone) m.packerMissing = true;
        } else if (zeroed) {
            m.source[s] = SlotSource::kZero;
        } else if (m.leafOfSlot[s] >= 0) {
            m.source[s] = SlotSource::kLeaf;
        }
        if (m.leafOfSlot[s] >= 0 && m.slotOfLeaf[m.leafOfSlot[s]] < 0) m.slotOfLeaf[m.leafOfSlot[s]] = static_cast<int16_t>(s);
    }
    for (int32_t l = 0; l < m.leaves.count; ++l)
        m.skipped[l] = NamedAs(op.exceptions, op.exceptionCount, Deviation::kSkip, m.leaves.items[l]);
    m.check = CheckNameRule(op, words);
    return m;
}

// Every slot filled and every leaf carried, skipped or packed: the map is whole.
constexpr bool MapIsWhole(const SlotMap& m, bool olderWord) {
    if (m.check.problem != NameProblem::kNone || m.packerMissing || m.slotCount > SlotMap::kMost) return false;
    for (int32_t s = 0; s < m.slotCount; ++s)
        if (m.source[s] == SlotSource::kNothing) return false;
    if (olderWord) return true;
    for (int32_t l = 0; l < m.leaves.count; ++l)
        if (m.slotOfLeaf[l] < 0 && m.packSlot[l] < 0 && !m.skipped[l]) return false;
    return true;
}

// The leaf of that name (and suffix kNone), -1 for none.
constexpr int32_t LeafNamed(const SlotMap& m, const char* name) {
    for (int32_t l = 0; l < m.leaves.count; ++l)
        if (m.leaves.items[l].suffix == Suffix::kNone && IsJoined(name, m.leaves.items[l].base, "")) return l;
    return -1;
}

// A shape's interface and its suite, for the forwarding and procedure templates.
template <class Interface>
struct ShapeOf;

// The map of operation K of a shape, against the word it calls.
template <class S, int32_t K>
inline constexpr SlotMap kSlotMap = MakeSlotMap(S::kOps[K], S::kWords, S::kOps[K].word);
// The map of operation K against its older word.
template <class S, int32_t K>
inline constexpr SlotMap kOlderSlotMap = MakeSlotMap(S::kOps[K], S::kWords, S::kOps[K].otherWord);

}  // namespace binding
}  // namespace zent
