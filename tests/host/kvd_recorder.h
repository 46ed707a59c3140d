// Recording handler tables: a host's handler table of a shape whose every word records the
// call with its arguments decoded as text, generated from the shape's operation list.
//
//   host::KVDRecorder rec;                 // 236 words; rec.setWords(201) for an older host
//   reader(..., rec.context(), rec.table());
//   EXPECT_EQ(rec.wordList(), "2 21 5 6 22");
//   EXPECT_EQ(rec.calls[1].arg("kvdVersion"), "2.2");
//
// Decoded forms of the flat arguments (one text per flat argument, in flat order):
//   text, bytes      the text itself (bytes: the given count when at least 1, else up to the
//                    NUL); "(null)" for a null pointer
//   integers, flags  decimal, as the parameter type holds the value (a byte flag of 256 is 0)
//   real             the value in shortest round-trip form ("nan", "inf", "-inf"), followed
//                    by " [source]" when the record carries a source text; "(null)"
//   optional coord   decimal, or "(null)"
//   3-D matrix       the sixteen numbers separated by blanks, or "(null)"
//   colour matrix    the twenty numbers separated by blanks, or "(null)"
//   attribute set    "(null)", or describeAttributes(set) when set, else "(set)"
//   error record     "{category,code,severity}", or "(null)"; the whole record is copied
//                    into RecordedCall::error
//   other pointers   "(ptr)" or "(null)"
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/ops/kvd_ops.h"
#include "zentrova.h"

namespace host {

// A copy of a reported error record.
struct ReportedError {
    bool present = false;
    uint64_t category = 0;
    int64_t code = 0;
    int64_t line = 0;
    uint64_t column = 0;
    uint64_t severity = 0;
    std::string message, elementName, attributeName, attributeValue;  // empty for null texts
};

// One call that a recording table received.
struct RecordedCall {
    int32_t word = 0;
    const zent::ops::OpInfo* op = nullptr;
    std::vector<std::string> args;  // decoded flat arguments
    std::vector<uint64_t> raw;      // the arguments' bits; pointers are valid during the call only
    bool beyondTable = false;       // the word lay at or beyond the table's word 0
    ReportedError error;            // the record of an error-report word

    const char* name() const { return op ? op->name : "?"; }
    // Flat argument n (1-based), or the flat argument of that name ("color.red" for a colour
    // channel, "location.x" for a point coordinate). A missing one fails the current test.
    const std::string& flat(int n) const;
    const std::string& arg(const std::string& flatName) const;
    // "StartDOMTimeline(name=main, currentFrame=0, guides=(null))"
    std::string text() const;
};

// A record for a table to answer with.
inline ZentrovaError AnswerRecord(uint64_t category, int64_t code, uint64_t severity) {
    ZentrovaError e{};
    e.category = category;
    e.code = code;
    e.severity = severity;
    return e;
}

// What every recorder shares; the shape-specific tables derive from it.
class RecorderBase {
public:
    RecorderBase(const RecorderBase&) = delete;
    RecorderBase& operator=(const RecorderBase&) = delete;
    virtual ~RecorderBase() = default;

    std::vector<RecordedCall> calls;

    // Answer of an error-report word (word 1): null goes on, non-null asks the reader to stop.
    std::function<ZentrovaError*(int32_t severity, const ReportedError& error)> onReportError;
    // Answer of every other word (default null). Runs during the call: raw pointers are valid.
    std::function<ZentrovaError*(const RecordedCall& call)> onCall;
    // Text form of a private-attribute set handle (see DescribePrivAttrsWith).
    std::function<std::string(void* set)> describeAttributes;

    // The table to hand to a reader, and its context.
    const uint64_t* table() const { return table_.data(); }
    void* context() { return this; }
    // Word 0 of the table: the number of words the host announces, word 0 included.
    void setWords(uint64_t words) { table_[0] = words; }
    uint64_t words() const { return table_[0]; }

    // A record owned by the recorder, to answer with when a read should stop.
    ZentrovaError* stopRecord() { return &stop_; }
    // Answers the nth call (0-based; the reports are not counted) with the record and every
    // other call with null: how a reader takes one answer, tried at each call in turn. The
    // record is reused as the writers reuse theirs: a warning is cleared by every later call,
    // an error stays. A reader that reports a warning after more calls must keep a copy.
    void answerNthCallInAReusedRecord(size_t nth, ZentrovaError* record) {
        onCall = [nth, record, seen = size_t{0}](const RecordedCall&) mutable -> ZentrovaError* {
            const size_t at = seen++;
            if (at == nth) return record;
            if (at > nth && record->severity == 1) *record = ZentrovaError{};
            return nullptr;
        };
    }

    // The recorded word numbers, separated by blanks: "2 21 5 6 22".
    std::string wordList() const;
    // Calls of words at or beyond word 0 (a correct caller makes none).
    int beyondTableCalls() const;
    // The nth call (0-based) of a word, or null.
    const RecordedCall* find(int32_t word, size_t nth = 0) const;
    void clear() { calls.clear(); }

    // Called by the generated procedures.
    ZentrovaError* record(int32_t word, const uint64_t* raw, int32_t count);

protected:
    RecorderBase(const zent::ops::OpInfo* ops, const uint64_t* prototype, size_t tableWords);

private:
    const zent::ops::OpInfo* ops_;
    std::vector<uint64_t> table_;
    ZentrovaError stop_{};
};

namespace recorder_detail {

template <class T>
inline uint64_t ToRaw(T v) {
    return zent::ops::ArgBits(v);
}

// The procedure of word W, with the exact parameter list of the shape's procedure type.
template <template <int> class Op, int W, class P = typename Op<W>::Proc>
struct RecordingProc;
template <template <int> class Op, int W, class... A>
struct RecordingProc<Op, W, ZentrovaError* (*)(void*, A...)> {
    static ZentrovaError* proc(void* context, A... a) {
        const uint64_t raw[] = {ToRaw(a)..., 0};
        return static_cast<RecorderBase*>(context)->record(W, raw, static_cast<int32_t>(sizeof...(A)));
    }
};

}  // namespace recorder_detail

// A recording table of one shape (KVDShape and, later, the other shapes' traits).
template <class Shape>
class HandlerRecorder : public RecorderBase {
public:
    explicit HandlerRecorder(uint64_t words = Shape::kTableWords)
        : RecorderBase(Shape::ops(), Prototype(), Shape::kTableWords) {
        setWords(words);
    }

private:
    template <int W>
    using Proc = recorder_detail::RecordingProc<Shape::template Op, W>;

    static const uint64_t* Prototype() {
        static const auto* table = [] {
            static uint64_t t[Shape::kTableWords];
            zent::ops::FillHandlerTable<Shape::template Op, Proc>(t);
            return t;
        }();
        return table;
    }
};

// The document handler table (236 words).
using KVDRecorder = HandlerRecorder<zent::KVDShape>;

// A describeAttributes that walks a set through a private-attribute suite (suite 2):
// "{urn:x^a(x)=1 b=2}" (namespace^local, the prefix in brackets, in the set's order).
std::function<std::string(void* set)> DescribePrivAttrsWith(const uint64_t* privAttrsSuite);

}  // namespace host
