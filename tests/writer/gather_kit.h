// Runs one script of writer calls on fresh writers whose output gathers writes into blocks of
// a given size (0: every write goes to the host at once), with or without the calls that
// are meant to fail: whatever the block size, the output must be the same, and a call that
// fails must leave nothing of itself in it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/writer/writer_kit.h"

namespace testw {

template <class Kit>
struct GatherStep {
    const char* what;
    std::function<ZentrovaError*(Kit&)> call;
    bool fails;  // expected to return a record and to write nothing
};

// The output of the script on a new Kit: its steps that succeed up to `end`, and the failing
// step at `end` when there is one there (a writer takes no call after a failure).
template <class Kit>
std::string RunGathered(const std::vector<GatherStep<Kit>>& script, size_t capacity, size_t end) {
    Kit k;
    if (capacity) k.state->output.bufferWrites(capacity);
    for (size_t n = 0; n < script.size() && n <= end; ++n) {
        const GatherStep<Kit>& step = script[n];
        if (step.fails && n != end) continue;
        SCOPED_TRACE(step.what);
        const ZentrovaError* e = step.call(k);
        if (step.fails)
            EXPECT_NE(e, nullptr);
        else
            EXPECT_EQ(R(e), kOk);
    }
    k.state->output.flushBuffered();
    return k.out();
}

// For every block size: the script's succeeding steps write what they write without
// gathering, and each failing step leaves the output as the steps before it left it.
template <class Kit>
void ExpectSameOutputGathered(const std::vector<GatherStep<Kit>>& script, std::string* output = nullptr) {
    const std::string expected = RunGathered(script, 0, script.size());
    for (size_t capacity : {size_t(0), size_t(1), size_t(7), size_t(64), size_t(1) << 16}) {
        SCOPED_TRACE("block size " + std::to_string(capacity));
        EXPECT_EQ(RunGathered(script, capacity, script.size()), expected);
        for (size_t n = 0; n < script.size(); ++n) {
            if (!script[n].fails) continue;
            SCOPED_TRACE(script[n].what);
            EXPECT_EQ(RunGathered(script, capacity, n), RunGathered(script, 0, n - 1));
        }
    }
    if (output) *output = expected;
}

}  // namespace testw
