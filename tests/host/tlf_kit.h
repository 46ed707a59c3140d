// Host-side kit of the TLF shape: the recording TLF handler table, calls of TLF words with
// flat arguments set by argument name (core/ops/tlf_ops.def), starting from the values of
// default format records, and the standalone TLF writer and read of the package suite.
//
//   host::TLFRecorder rec;                              // 29 words
//   host::TLFCall(kTLFWord_StartDiv).set("columnCount", 51).run(suite10, handle);
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/ops/tlf_ops.h"
#include "tests/host/host.h"
#include "tests/host/kvd_recorder.h"

namespace host {

using TLFRecorder = HandlerRecorder<zent::TLFShape>;

// The flat arguments of one TLF word. Format blocks start as a default record would pass
// them (fontFamily "Arial", fontSize 12, lineHeight 120 with the percent flag, ...), img
// sizes as "auto", texts null, everything else 0.
class TLFCall {
public:
    explicit TLFCall(int word);

    TLFCall& set(const std::string& name, int64_t value);
    TLFCall& text(const std::string& name, const char* value);
    TLFCall& real(const std::string& name, double value, const char* source = nullptr);
    TLFCall& pointer(const std::string& name, void* value);

    // Calls the word of a TLF table (the writer suite or a host table) on the handle.
    ZentrovaError* run(const uint64_t* table, void* handle) const;

    int word() const { return word_; }

private:
    // One flat argument: a plain word, or a real or a text kept here (by position, so that
    // copies of a call stay valid).
    struct Arg {
        uint64_t word = 0;
        int real = -1;
        int text = -1;
    };
    int index(const std::string& name) const;
    void putReal(int k, double value, const char* source);

    int word_;
    std::vector<Arg> args_;
    std::vector<ZTRealRecord> reals_;  // text pointers refer to texts_ by the real's own index
    std::vector<int> realTexts_;
    std::vector<std::string> texts_;
};

// The setters that RandomArgs::fill (tests/host/random_calls.h) takes, over a TLF call (TLF
// words take no pointers the test could fill).
struct RandomTLFSetter {
    TLFCall& c;
    void text(const char* n, const char* v) { c.text(n, v); }
    void number(const char* n, int64_t v) { c.set(n, v); }
    void real(const char* n, double v) { c.real(n, v); }
    void pointer(const char*, const double*) {}
};

// Whether a TLF word's content (a text or an element name) is what a random call should
// vary most: the rest are format values.
inline bool IsTLFContentWord(int word) {
    return word == zent::kTLFWord_Characters || word == zent::kTLFWord_Cdata ||
           word == zent::kTLFWord_StartUnknownElement || word == zent::kTLFWord_EndUnknownElement;
}

// A package object (suite 4 word 2) whose TLF words the tests use: a standalone TLF writer
// over a memory sink (word 30), and the standalone read into a TLF table (word 29).
class TLFPackage {
public:
    TLFPackage();
    ~TLFPackage();
    TLFPackage(const TLFPackage&) = delete;
    TLFPackage& operator=(const TLFPackage&) = delete;

    const uint64_t* suite4 = nullptr;
    const uint64_t* suite10 = nullptr;
    void* package = nullptr;

    // Word 30 over the sink; fails the test when it returns a record.
    void* createWriter(MemOutputSink& sink, uint32_t writeDefaults = 0);
    ZentrovaError* closeWriter(void* writer);
    // Word 29.
    ZentrovaError* read(const std::string& markup, const uint64_t* table, void* context);
};

}  // namespace host
