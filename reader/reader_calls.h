// Calls from the document reader into the host's document handler table. Every call goes
// through the typed calls of the operation list (core/ops/kvd_ops.h): a word that the
// table does not hold (at or beyond its word 0, or an empty slot) is never called, and the
// reader then goes on as if the operation had succeeded.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/elements/element_desc.h"
#include "core/ops/kvd_ops.h"
#include "core/state/reader_state.h"
#include "reader/attribute_walk.h"

namespace zent {

// Whether the host's table holds word w.
inline bool HandlerHolds(const ZentrovaKVDReaderData& state, int32_t w) {
    return ops::TableHasWord(state.handlers, w);
}

// Word W with the handler context first; null when it succeeded or was not called.
template <int W, class... Args>
inline ZentrovaError* CallHandler(ZentrovaKVDReaderData& state, Args&&... args) {
    return CallKVD<W>(state.handlers, state.handlerContext, std::forward<Args>(args)...).record;
}

// A word without arguments beside the context (the end operations), callable by a word
// number that lives in a data table.
struct NoArgumentCall {
    int16_t word = 0;
    ZentrovaError* (*call)(const uint64_t* table, void* context) = nullptr;
};

namespace reader_detail {
template <int W>
ZentrovaError* CallNoArgument(const uint64_t* table, void* context) {
    static_assert(KVDOp<W>::kFlatCount == 0, "an end operation takes the context alone");
    return CallKVD<W>(table, context).record;
}

// One flat argument from its slot, as the parameter type of the operation wants it.
template <class T>
inline T SlotArgument(AttrSlot& slot) {
    if constexpr (std::is_same_v<T, const ZTRealRecord*>) {
        return &slot.real;
    } else if constexpr (std::is_same_v<T, const char*>) {
        return slot.text;
    } else if constexpr (std::is_same_v<T, double>) {
        return slot.real.value;
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(slot.integer);
    } else if constexpr (std::is_pointer_v<T>) {
        return static_cast<T>(const_cast<void*>(slot.pointer));
    } else {
        static_assert(std::is_pointer_v<T>, "no slot conversion for this parameter type");
    }
}

template <class Proc>
struct SlotCall;
template <class... A>
struct SlotCall<ZentrovaError* (*)(void*, A...)> {
    template <int W, std::size_t N, std::size_t... I>
    static ZentrovaError* call(ZentrovaKVDReaderData& state, AttrSlot* slots, const std::array<int16_t, N>& map,
                               std::index_sequence<I...>) {
        (void)slots;  // an operation without arguments beside the context
        (void)map;
        return CallHandler<W>(state, SlotArgument<A>(slots[map[I]])...);
    }
};

}  // namespace reader_detail

template <int W>
constexpr NoArgumentCall EndCall() {
    return NoArgumentCall{static_cast<int16_t>(W), &reader_detail::CallNoArgument<W>};
}

// Word W, a start form of descriptor E, with the walk's values: each flat argument from
// its storage place, found by the argument's name.
template <class E, int W>
inline ZentrovaError* CallForm(ZentrovaKVDReaderData& state, AttrSlot* slots) {
    static_assert(FormMismatch<E>(W) == 0, "the descriptor agrees with the form");
    static constexpr auto kMap = StorageMap<E, W>();
    using Proc = typename KVDOp<W>::Proc;
    return reader_detail::SlotCall<Proc>::template call<W>(
        state, slots, kMap, std::make_index_sequence<static_cast<std::size_t>(KVDOp<W>::kFlatCount)>{});
}

template <class E, std::size_t K>
inline ZentrovaError* CallNewestFormFrom(ZentrovaKVDReaderData& state, AttrSlot* slots);

// The newest form of E whose word the table holds and whose table size it reaches; the
// oldest form last, skipped when the table lacks it too.
template <class E>
inline ZentrovaError* CallNewestForm(ZentrovaKVDReaderData& state, AttrSlot* slots) {
    constexpr std::size_t kCount = sizeof(E::kForms) / sizeof(E::kForms[0]);
    return CallNewestFormFrom<E, kCount - 1>(state, slots);
}

template <class E, std::size_t K>
inline ZentrovaError* CallNewestFormFrom(ZentrovaKVDReaderData& state, AttrSlot* slots) {
    constexpr ElementForm kForm = E::kForms[K];
    if constexpr (K == 0) {
        return CallForm<E, kForm.word>(state, slots);
    } else {
        if (state.handlers && state.handlers[0] >= kForm.selectingWords() && HandlerHolds(state, kForm.word))
            return CallForm<E, kForm.word>(state, slots);
        return CallNewestFormFrom<E, K - 1>(state, slots);
    }
}

}  // namespace zent
