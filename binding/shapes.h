// The four handler shapes as the forwarding and procedure templates see them: the interface
// class, its operation list, its words, the operation's member function (Member<K>::pointer,
// expanded from the interface lists) and the suite its writer proxy forwards to.
#pragma once

#include <cstdint>
#include <type_traits>

#include "binding/interfaces.h"
#include "binding/slot_maps.h"
#include "binding/suite_copies.h"
#include "zentrova_binding.hpp"

namespace zent {
namespace binding {

template <int32_t K>
struct KVDMember;
template <int32_t K>
struct FXGMember;
template <int32_t K>
struct TLFMember;
template <int32_t K>
struct JSXMember;

#define ZB_NONE(...)
#define ZB_MEMBER(S, Class, ns, name)                   \
    template <>                                         \
    struct S##Member<ns::name> {                        \
        static constexpr auto pointer = &Class::name;   \
    };
#define ZB_KVD_MEMBER(name, ...) ZB_MEMBER(KVD, IKVDHandler, kvd_op, name)
#define ZB_FXG_MEMBER(name, ...) ZB_MEMBER(FXG, IFXGHandler, fxg_op, name)
#define ZB_TLF_MEMBER(name, ...) ZB_MEMBER(TLF, ITLFHandler, tlf_op, name)
#define ZB_JSX_MEMBER(name, ...) ZB_MEMBER(JSX, IJSXHandler, jsx_op, name)
ZENTROVA_KVD_INTERFACE(ZB_KVD_MEMBER, ZB_NONE, ZB_NONE, ZB_NONE, ZB_NONE, ZB_NONE)
ZENTROVA_FXG_INTERFACE(ZB_FXG_MEMBER, ZB_NONE, ZB_NONE, ZB_NONE, ZB_NONE, ZB_NONE)
ZENTROVA_TLF_INTERFACE(ZB_TLF_MEMBER, ZB_NONE, ZB_NONE, ZB_NONE, ZB_NONE, ZB_NONE)
ZENTROVA_JSX_INTERFACE(ZB_JSX_MEMBER, ZB_JSX_MEMBER, ZB_NONE, ZB_NONE, ZB_NONE, ZB_NONE, ZB_NONE)
#undef ZB_NONE
#undef ZB_MEMBER
#undef ZB_KVD_MEMBER
#undef ZB_FXG_MEMBER
#undef ZB_TLF_MEMBER
#undef ZB_JSX_MEMBER

#define ZB_SHAPE(S, Interface_, Proxy_, Suite_, CallsWord2)                           \
    template <>                                                                      \
    struct ShapeOf<Interface_> {                                                     \
        using Interface = Interface_;                                                \
        using Proxy = Proxy_;                                                        \
        static constexpr const InterfaceOp* kOps = k##S##Interface;                  \
        static constexpr int32_t kOpCount = sizeof(k##S##Interface) / sizeof(InterfaceOp); \
        static constexpr const ops::OpInfo* kWords = k##S##Ops;                      \
        static constexpr int32_t kTableWords = k##S##TableWords;                     \
        static constexpr int32_t kAnnouncedWords = k##S##AnnouncedWords;             \
        static constexpr SuiteClass kSuite = SuiteClass::Suite_;                     \
        static constexpr bool kDestructorCallsWord2 = CallsWord2;                    \
        template <int32_t K>                                                         \
        using Member = S##Member<K>;                                                 \
        template <int W>                                                             \
        using Op = S##Op<W>;                                                         \
    };
ZB_SHAPE(KVD, IKVDHandler, ZKVDWriterHandler, kKVDWriter, true)
ZB_SHAPE(FXG, IFXGHandler, ZFXGWriterHandler, kFXGWriter, false)
ZB_SHAPE(TLF, ITLFHandler, ZTLFWriterHandler, kTLFWriter, true)
ZB_SHAPE(JSX, IJSXHandler, ZJSXWriterHandler, kJSXWriter, true)
#undef ZB_SHAPE

using KVDShapeOf = ShapeOf<IKVDHandler>;
using FXGShapeOf = ShapeOf<IFXGHandler>;
using TLFShapeOf = ShapeOf<ITLFHandler>;
using JSXShapeOf = ShapeOf<IJSXHandler>;

// The parameter types of a member function.
template <class... P>
struct TypeList {
    static constexpr int32_t kCount = static_cast<int32_t>(sizeof...(P));
};
template <class M>
struct MemberParams;
template <class C, class... P>
struct MemberParams<xqvs::QVSError* (C::*)(P...)> {
    using type = TypeList<P...>;
};

// The parameter types of operation K of shape S.
template <class S, int32_t K>
using ParamsOf = typename MemberParams<std::remove_cv_t<decltype(S::template Member<K>::pointer)>>::type;

// The operation of a shape with that name, -1 for none.
template <class S>
constexpr int32_t OperationNamed(const char* name) {
    for (int32_t k = 0; k < S::kOpCount; ++k)
        if (SameText(S::kOps[k].name, name)) return k;
    return -1;
}

}  // namespace binding
}  // namespace zent
