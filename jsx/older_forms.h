// Older start words of suite 14 that stand for a newer word with one argument more: the
// font item without bitmapSize (-1) and the three text fields without includeOutlines (0).
// Each calls the newer word of the same table with its own arguments and that constant, and
// returns its result.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/ops/jsx_ops.h"
#include "core/suites.h"
#include "zentrova.h"

namespace zent {

// kNewer: the word an older start calls (0: none); kLast: the constant it adds.
template <int W>
struct OlderForm {
    static constexpr int kNewer = 0;
    static constexpr int32_t kLast = 0;
};
#define ZJ_OLDER_FORM(older, newer, last)                     \
    template <>                                              \
    struct OlderForm<kJSXWord_##older> {                     \
        static constexpr int kNewer = kJSXWord_##newer;      \
        static constexpr int32_t kLast = last;               \
    };
ZJ_OLDER_FORM(StartDOMFontItem, StartDOMFontItemV2, -1)
ZJ_OLDER_FORM(StartDOMInputText, StartDOMInputTextV2, 0)
ZJ_OLDER_FORM(StartDOMDynamicText, StartDOMDynamicTextV2, 0)
ZJ_OLDER_FORM(StartDOMStaticText, StartDOMStaticTextV2, 0)
#undef ZJ_OLDER_FORM

template <int W, class Proc>
struct Forwarding;
template <int W, class... A>
struct Forwarding<W, ZentrovaError* (*)(void*, A...)> {
    static constexpr int kNewer = OlderForm<W>::kNewer;
    using Newer = typename JSXOp<kNewer>::Proc;
    static_assert(JSXOp<kNewer>::kFlatCount == sizeof...(A) + 1, "the newer word takes one argument more");

    template <class Last>
    static ZentrovaError* call(Newer newer, void* handle, A... a, ZentrovaError* (*)(void*, A..., Last)) {
        return newer(handle, a..., static_cast<Last>(OlderForm<W>::kLast));
    }
    static ZentrovaError* proc(void* handle, A... a) {
        const uint64_t* table = nullptr;
        GetJSXWriterSuite(&table);
        const Newer newer = reinterpret_cast<Newer>(table[kNewer]);
        return call(newer, handle, a..., Newer{});
    }
};

}  // namespace zent
