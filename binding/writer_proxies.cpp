// The four writer proxies: zent::ZKVDWriterHandler, ZFXGWriterHandler, ZTLFWriterHandler and
// ZJSXWriterHandler. Every operation of the public classes hands its parameters' addresses to
// `forward`, which runs the operation's expansion of Forwarder below; what differs between
// operations is data (the interface lists, the operation lists and the slot maps derived
// from them).
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "binding/forwarding.h"
#include "binding/pending_allocator.h"
#include "binding/proxy_support.h"
#include "binding/shapes.h"
#include "binding/slot_maps.h"
#include "binding/suite_copies.h"
#include "zentrova_binding.hpp"

xqvs::QVSError ClientBindingError;

namespace zent {
namespace binding {
namespace {

// The operations that refuse an unset size before anything else, and the leaves they read.
constexpr const char* kSizeCheckedOperations[] = {"startDOMOvalObject", "startDOMRectangleObject"};
constexpr const char* kCheckedSizes[] = {"objectWidth", "objectHeight"};

constexpr bool IsSizeChecked(const char* operation) {
    for (const char* name : kSizeCheckedOperations)
        if (SameText(name, operation)) return true;
    return false;
}

// The start and end operations that a NOWORD operation "add<X>" stands for.
template <class S, int32_t K>
constexpr int32_t PartOf(const char* head) {
    for (int32_t k = 0; k < S::kOpCount; ++k)
        if (IsJoined(S::kOps[k].name, head, S::kOps[K].name + 3)) return k;
    return -1;
}

constexpr int32_t ParamNamed(const InterfaceOp& op, const char* name) {
    for (int32_t p = 0; p < op.paramCount; ++p)
        if (SameText(op.params[p].name, name)) return p;
    return -1;
}

// Operation K's member function on `handler`, with the parameters of operation From (by name)
// at `args`.
template <class S, int32_t K, int32_t From, class... P, std::size_t... I>
xqvs::QVSError* CallMember(typename S::Interface& handler, const void* const* args, TypeList<P...>,
                           std::index_sequence<I...>) {
    static_assert(((ParamNamed(S::kOps[From], S::kOps[K].params[I].name) >= 0) && ...),
                  "every parameter of the called operation is one of the caller's");
    (void)args;  // an end without parameters reads none
    return (handler.*S::template Member<K>::pointer)(
        ParamAt<P>(args[ParamNamed(S::kOps[From], S::kOps[K].params[I].name)])...);
}
template <class S, int32_t K, int32_t From>
xqvs::QVSError* CallMemberByName(typename S::Interface& handler, const void* const* args) {
    using Params = ParamsOf<S, K>;
    return CallMember<S, K, From>(handler, args, Params{}, std::make_index_sequence<Params::kCount>{});
}

xqvs::QVSError* WithoutSuite() {
    SetBindingRecord(ClientBindingError, 4, 3, 3);
    return &ClientBindingError;
}

template <class S, int32_t K>
struct Forwarder {
    static constexpr const InterfaceOp& kOp = S::kOps[K];
    using Proxy = typename S::Proxy;
    using Params = ParamsOf<S, K>;

    static xqvs::QVSError* run(Proxy& proxy, const void* const* args) {
        if constexpr (kOp.form == OpForm::kNotForwarded) {
            return nullptr;
        } else if constexpr (kOp.form == OpForm::kNoWord) {
            // The object's own start, then, when it succeeded, its own end.
            constexpr int32_t kStart = PartOf<S, K>("start"), kEnd = PartOf<S, K>("end");
            static_assert(kStart >= 0 && kEnd >= 0 && SameParams(S::kOps[kStart], kOp), "add<X> is start<X> and end<X>");
            if (xqvs::QVSError* r = CallMemberByName<S, kStart, K>(proxy, args)) return r;
            return CallMemberByName<S, kEnd, K>(proxy, args);
        } else {
            constexpr const SlotMap& m = kSlotMap<S, K>;
            static_assert(MapIsWhole(m, false), "every leaf and every slot of the operation accounted for");
            uint64_t leaves[m.leaves.count > 0 ? m.leaves.count : 1] = {};
            LeafWords out{leaves};
            PutParams(out, args, Params{}, std::make_index_sequence<Params::kCount>{});
            if constexpr (IsSizeChecked(kOp.name)) {
                for (const char* size : kCheckedSizes) {
                    const int32_t l = LeafNamed(m, size);
                    if (std::isnan(ops::FromWord<const CZTReal*>(leaves[l])->getValue())) {
                        SetBindingRecord(proxy.error, 2, 9, 3);
                        return &proxy.error;
                    }
                }
            }
            const uint64_t* suite = LoadedSuite<S::kSuite>();
            if (!suite) return WithoutSuite();
            uint64_t flat[m.slotCount > 0 ? m.slotCount : 1] = {};
            ZTRealRecord reals[m.slotCount > 0 ? m.slotCount : 1];
            FillSlots(m, S::kWords[kOp.word].kinds, leaves, flat, reals);
            ZentrovaError* r = CallFlat<S, kOp.word>(suite, proxy.handle, flat);
            if constexpr (kOp.form == OpForm::kWhole) {
                // The whole element: its end word with the handle alone, only after a start
                // that succeeded.
                if (r == nullptr) r = CallFlat<S, kOp.otherWord>(suite, proxy.handle, flat);
            }
            return FromLibrary(r);
        }
    }
};

template <class S>
using ForwardFn = xqvs::QVSError* (*)(typename S::Proxy&, const void* const*);

template <class S, std::size_t... K>
constexpr std::array<ForwardFn<S>, sizeof...(K)> MakeForwarders(std::index_sequence<K...>) {
    return {&Forwarder<S, static_cast<int32_t>(K)>::run...};
}
template <class S>
inline constexpr auto kForwarders = MakeForwarders<S>(std::make_index_sequence<static_cast<std::size_t>(S::kOpCount)>{});

template <class S>
xqvs::QVSError* Forward(typename S::Proxy& proxy, int32_t operation, const void* const* args) {
    if (operation < 0 || operation >= S::kOpCount) return nullptr;
    return kForwarders<S>[static_cast<std::size_t>(operation)](proxy, args);
}

// The destructors: word 2 with (handle, null) where the class calls it and its suite is
// there, then the allocator back to the class.
template <class S>
void Release(typename S::Proxy& proxy) {
    if constexpr (S::kDestructorCallsWord2) {
        if (const uint64_t* suite = LoadedSuite<S::kSuite>()) {
            const uint64_t flat[1] = {0};
            CallFlat<S, 2>(suite, proxy.handle, flat);
        }
    }
    PendingAllocator<typename S::Proxy>::pending = proxy.allocator;
}

}  // namespace
}  // namespace binding

#define ZB_PROXY_COMMON(Proxy, Interface, Load)                                                            \
    int32_t Proxy::Load() { return binding::LoadSuiteCopy<binding::ShapeOf<Interface>::kSuite>(); }        \
    void* Proxy::operator new(std::size_t size) { return binding::PendingAllocator<Proxy>::allocate(size); } \
    void Proxy::operator delete(void* object) { binding::PendingAllocator<Proxy>::deallocate(object); }      \
    Proxy::~Proxy() { binding::Release<binding::ShapeOf<Interface>>(*this); }                              \
    xqvs::QVSError* Proxy::forward(int32_t operation, const void* const* arguments) {                      \
        return binding::Forward<binding::ShapeOf<Interface>>(*this, operation, arguments);                 \
    }
ZB_PROXY_COMMON(ZKVDWriterHandler, IKVDHandler, LoadKVDWriterSuite)
ZB_PROXY_COMMON(ZFXGWriterHandler, IFXGHandler, LoadFXGWriterSuite)
ZB_PROXY_COMMON(ZTLFWriterHandler, ITLFHandler, LoadTLFWriterSuite)
ZB_PROXY_COMMON(ZJSXWriterHandler, IJSXHandler, LoadJSXWriterSuite)
#undef ZB_PROXY_COMMON

ZKVDWriterHandler::ZKVDWriterHandler(void* h, uint8_t shares)
    : allocator(binding::PendingAllocator<ZKVDWriterHandler>::take()), handle(h), sharesHandle(shares) {
    error.clear();
}
ZJSXWriterHandler::ZJSXWriterHandler(void* h, uint8_t shares)
    : allocator(binding::PendingAllocator<ZJSXWriterHandler>::take()), handle(h), sharesHandle(shares) {
    error.clear();
}
ZFXGWriterHandler::ZFXGWriterHandler(void* h, uint8_t shares)
    : allocator(binding::PendingAllocator<ZFXGWriterHandler>::take()), handle(h), sharesHandle(shares) {}
ZTLFWriterHandler::ZTLFWriterHandler(void* h, uint8_t shares)
    : allocator(binding::PendingAllocator<ZTLFWriterHandler>::take()), handle(h), sharesHandle(shares) {}

}  // namespace zent
