// The TLF handler shape (TLFHandlerProcs, suite 10), generated from core/ops/tlf_ops.def by
// core/ops/shape_gen.inc: kTLFWord_<Name>, kTLFTableWords (29), TLFProc_<Name>, TLFOp<w>,
// kTLFOps[w], TLFShape, CallTLF<w>(table, context, args...) and FillTLFTable<Impl>(table),
// as core/ops/kvd_ops.h describes for the document shape.
#pragma once

#include <cstdint>
#include <utility>

#include "core/ops/handler_ops.h"
#include "core/vocab/vocab.h"

namespace zent {

#define ZO_SHAPE TLF
#define ZO_SHAPE_DEF "core/ops/tlf_ops.def"
#define ZO_SHAPE_WORDS 29
#define ZO_SHAPE_PROC "TLFWriter_"
#include "core/ops/shape_gen.inc"

static_assert(TLFOp<kTLFWord_StartTextFlow>::kFlatCount == 81 && TLFOp<kTLFWord_StartDiv>::kFlatCount == 69 &&
                  TLFOp<kTLFWord_StartP>::kFlatCount == 51 && TLFOp<kTLFWord_StartSpan>::kFlatCount == 38 &&
                  TLFOp<kTLFWord_StartA>::kFlatCount == 39 && TLFOp<kTLFWord_StartTcy>::kFlatCount == 37 &&
                  TLFOp<kTLFWord_AddImg>::kFlatCount == 44,
              "the words of each start procedure, handle included, are those of the TLF shape");

}  // namespace zent
