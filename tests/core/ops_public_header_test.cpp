// The public header's word numbers and procedure types are those of the operation list: a
// word or an argument changed in one and not the other does not compile. (That the header's
// text is what the list gives is the PublicOpsHeaders check.)
#include <type_traits>

#include "core/ops/kvd_ops.h"
#include "zentrova.h"

namespace {

#define ZT_CHECK_PUBLIC(w, name, id, args)                                                          \
    static_assert(int32_t{ZENTROVA_KVD_WORD_##name} == zent::kKVDWord_##name, "word number of " #name); \
    static_assert(std::is_same_v<KVDWriter_##name##Proc, zent::KVDProc_##name>, "procedure type of " #name);
ZENTROVA_KVD_OPS(ZT_CHECK_PUBLIC, ZO_ARG_KIND)
#undef ZT_CHECK_PUBLIC
static_assert(int32_t{ZENTROVA_KVD_TABLE_WORDS} == zent::kKVDTableWords, "words of a full table");
static_assert(int{ZENTROVA_KVD_TABLE_WORDS} == int{ZENTROVA_DOCUMENT_WRITER_SUITE_WORDS}, "suite 6 is a full table");

}  // namespace
