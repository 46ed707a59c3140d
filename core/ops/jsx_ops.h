// The JSX handler shape (JSXWriterSuite, suite 14), generated from core/ops/jsx_ops.def by
// core/ops/shape_gen.inc.
//
// What this header gives (namespace zent):
//   kJSXWord_<Name>           the word number, e.g. kJSXWord_StartDOMDocument == 21
//   kJSXTableWords            220: the table's length (word 0 and procedures 1 to 219)
//   kJSXAnnouncedWords        212: what word 0 of the table reads
//   JSXProc_<Name>, JSXOp<w>, kJSXOps[w], JSXShape, CallJSX<w>, FillJSXTable<Impl>
//                             as for every shape (core/ops/shape_gen.inc)
//   kJSXDocumentWord[w]       the document word whose flat list word w shares (0: its own)
#pragma once

#include <cstdint>
#include <utility>

#include "core/ops/handler_ops.h"
#include "core/ops/kvd_ops.h"
#include "core/values/values.h"
#include "core/vocab/vocab.h"

namespace zent {

#define ZO_SHAPE JSX
#define ZO_SHAPE_DEF "core/ops/jsx_ops.def"
#define ZO_SHAPE_WORDS 220
#define ZO_SHAPE_ANNOUNCED 212
#define ZO_SHAPE_PROC "JSXWriter_"
#include "core/ops/shape_gen.inc"

inline constexpr int32_t kJSXDocumentWord[] = {
    0,
#define OP(w, name, id, args)
#define A(kind, arg)
#define D(w, doc) doc,
#include "core/ops/jsx_ops.def"
};
static_assert(std::size(kJSXDocumentWord) == kJSXTableWords, "one document word per word");

namespace jsx_ops_detail {
// Word w's flat list equals its document word's, kind by kind and name by name.
constexpr bool SharesDocumentList(int w) {
    const int32_t d = kJSXDocumentWord[w];
    if (d == 0) return true;
    const ops::OpInfo& j = kJSXOps[w];
    const ops::OpInfo& k = kKVDOps[d];
    if (j.flatCount != k.flatCount) return false;
    for (int32_t i = 0; i < j.flatCount; ++i)
        if (j.kinds[i] != k.kinds[i] || !SameText(j.argNames[i], k.argNames[i])) return false;
    return true;
}
constexpr bool EveryDocumentListShared() {
    for (int w = 1; w < kJSXTableWords; ++w)
        if (!SharesDocumentList(w)) return false;
    return true;
}
}  // namespace jsx_ops_detail
static_assert(jsx_ops_detail::EveryDocumentListShared(), "a word naming a document word carries its flat list");

}  // namespace zent
