// The recording JSX handler table, generated from the JSX operation list (220 words, word 0
// announcing 212 as the JSX writer's own table does). Same use and decoded forms as
// host::KVDRecorder (host/kvd_recorder.h):
//
//   host::JSXRecorder rec;
//   ParseEdges(text, length, rec.context(), rec.table());
//   EXPECT_EQ(rec.wordList(), "16 18 19");
#pragma once

#include "core/ops/jsx_ops.h"
#include "host/kvd_recorder.h"

namespace host {

class JSXRecorder : public HandlerRecorder<zent::JSXShape> {
public:
    // Every word recorded; word 0 reads what a JSX table announces unless words says otherwise.
    explicit JSXRecorder(uint64_t words = zent::kJSXAnnouncedWords) : HandlerRecorder(zent::kJSXTableWords) {
        setWords(words);
    }
};

}  // namespace host
