// The public headers' word numbers and procedure types are those of the operation lists: a
// word or an argument changed in one and not the other does not compile. (That the headers'
// text is what the lists give is the PublicOpsHeaders check.)
#include <type_traits>

#include "core/ops/fxg_ops.h"
#include "core/ops/kvd_ops.h"
#include "core/ops/tlf_ops.h"
#include "zentrova.h"

namespace {

#define ZT_CHECK_PUBLIC(S, w, name)                                                                  \
    static_assert(int32_t{ZENTROVA_##S##_WORD_##name} == zent::k##S##Word_##name, "word number of " #name); \
    static_assert(std::is_same_v<S##Writer_##name##Proc, zent::S##Proc_##name>, "procedure type of " #name);
#define ZT_CHECK_KVD(w, name, id, args) ZT_CHECK_PUBLIC(KVD, w, name)
#define ZT_CHECK_FXG(w, name, id, args) ZT_CHECK_PUBLIC(FXG, w, name)
#define ZT_CHECK_TLF(w, name, id, args) ZT_CHECK_PUBLIC(TLF, w, name)
#define OP ZT_CHECK_KVD
#define A ZO_ARG_KIND
#include "core/ops/kvd_ops.def"
#define OP ZT_CHECK_FXG
#define A ZO_ARG_KIND
#include "core/ops/fxg_ops.def"
#define OP ZT_CHECK_TLF
#define A ZO_ARG_KIND
#include "core/ops/tlf_ops.def"
#undef ZT_CHECK_KVD
#undef ZT_CHECK_FXG
#undef ZT_CHECK_TLF
#undef ZT_CHECK_PUBLIC
static_assert(int32_t{ZENTROVA_KVD_TABLE_WORDS} == zent::kKVDTableWords, "words of a full table");
static_assert(int{ZENTROVA_KVD_TABLE_WORDS} == int{ZENTROVA_DOCUMENT_WRITER_SUITE_WORDS}, "suite 6 is a full table");
static_assert(int32_t{ZENTROVA_FXG_TABLE_WORDS} == zent::kFXGTableWords, "words of a full FXG table");
static_assert(int{ZENTROVA_FXG_TABLE_WORDS} == int{ZENTROVA_FXG_WRITER_SUITE_WORDS}, "suite 3 is a full table");
static_assert(int32_t{ZENTROVA_TLF_TABLE_WORDS} == zent::kTLFTableWords, "words of a full TLF table");

}  // namespace
