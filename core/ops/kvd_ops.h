// The document handler shape (KVDHandlerProcs, suite 6), generated from core/ops/kvd_ops.def
// by core/ops/shape_gen.inc.
//
// What this header gives (namespace zent):
//   kKVDWord_<Name>           the word number, e.g. kKVDWord_StartDOMDocument == 21
//   kKVDTableWords            236: word 0 of a full table (the words, word 0 included)
//   KVDProc_<Name>            the procedure type of the word:
//                             ZentrovaError* (*)(void* context, <flat arguments>)
//   KVDOp<w>                  per-word traits: Proc, kWord, kElementId, kFlatCount, kName
//   kKVDOps[w]                OpInfo of word w (0..235; entry 0 is empty): names, element id,
//                             flat kinds and names
//   KVDShape                  the shape for generic code: kTableWords, Op<w>, ops()
//   CallKVD<w>(table, context, args...)
//                             typed call of word w of a host handler table; a word at or beyond
//                             the table's word 0 (or an empty slot, or a null table) is not
//                             called and the result says so
//   FillKVDTable<Impl>(table) fills a 236-word table from a family Impl<w>::proc
#pragma once

#include <cstdint>
#include <utility>

#include "core/ops/handler_ops.h"
#include "core/vocab/vocab.h"

namespace zent {

#define ZO_SHAPE KVD
#define ZO_SHAPE_DEF "core/ops/kvd_ops.def"
#define ZO_SHAPE_WORDS 236
#define ZO_SHAPE_PROC "KVDWriter_"
#include "core/ops/shape_gen.inc"

}  // namespace zent
