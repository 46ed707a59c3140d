// The FXG handler shape (FXGHandlerProcs, suite 3), generated from core/ops/fxg_ops.def by
// core/ops/shape_gen.inc.
//
// What this header gives (namespace zent):
//   kFXGWord_<Name>           the word number, e.g. kFXGWord_StartGraphic == 11
//   kFXGTableWords            72: word 0 of a full table (the words, word 0 included)
//   FXGProc_<Name>            the procedure type of the word:
//                             ZentrovaError* (*)(void* context, <flat arguments>)
//   FXGOp<w>                  per-word traits: Proc, kWord, kElementId, kFlatCount, kName
//   kFXGOps[w]                OpInfo of word w (0..71; entry 0 is empty)
//   FXGShape                  the shape for generic code: kTableWords, Op<w>, ops()
//   CallFXG<w>(table, context, args...)
//                             typed call of word w of a host handler table; a word at or beyond
//                             the table's word 0 (or an empty slot, or a null table) is not called
//   FillFXGTable<Impl>(table) fills a 72-word table from a family Impl<w>::proc
#pragma once

#include <cstdint>
#include <utility>

#include "core/ops/handler_ops.h"
#include "core/vocab/vocab.h"

namespace zent {

#define ZO_SHAPE FXG
#define ZO_SHAPE_DEF "core/ops/fxg_ops.def"
#define ZO_SHAPE_WORDS 72
#define ZO_SHAPE_PROC "FXGWriter_"
#include "core/ops/shape_gen.inc"

}  // namespace zent
