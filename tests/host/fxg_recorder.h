// The recording FXG handler table (72 words), generated from the FXG operation list. Same
// use and decoded forms as host::KVDRecorder (host/kvd_recorder.h):
//
//   host::FXGRecorder rec;
//   fxgRead(..., rec.context(), rec.table(), ...);
//   EXPECT_EQ(rec.wordList(), "2 11 29 30 12");
//   EXPECT_EQ(rec.find(29)->arg("id"), "undefined");
//
// A colour matrix argument decodes as its twenty numbers separated by blanks, or "(null)".
#pragma once

#include "core/ops/fxg_ops.h"
#include "host/kvd_recorder.h"

namespace host {

using FXGRecorder = HandlerRecorder<zent::FXGShape>;

}  // namespace host
