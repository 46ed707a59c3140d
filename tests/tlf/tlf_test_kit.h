// Test kit of the TLF tests: a standalone TLF writer on a memory sink, driven through
// suite 10 as a host drives it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/namespaces.h"
#include "tests/host/tlf_kit.h"

namespace ttlf {

using host::TLFCall;
using namespace zent;  // kTLFWord_*

inline const std::string kTLFDecl = std::string(" xmlns=\"") + kTLFNamespace + "\"";

class TLFWriter {
public:
    explicit TLFWriter(uint32_t writeDefaults = 0) { handle = pkg.createWriter(sink, writeDefaults); }
    ~TLFWriter() {
        if (handle) pkg.closeWriter(handle);
    }
    TLFWriter(const TLFWriter&) = delete;
    TLFWriter& operator=(const TLFWriter&) = delete;

    ZentrovaError* call(const TLFCall& c) { return c.run(pkg.suite10, handle); }
    ZentrovaError* call(int word) { return TLFCall(word).run(pkg.suite10, handle); }
    ZentrovaError* text(const char* t) { return TLFCall(kTLFWord_Characters).text("text", t).run(pkg.suite10, handle); }
    const std::string& out() const { return sink.data; }

    host::TLFPackage pkg;
    host::MemOutputSink sink;
    void* handle = nullptr;
};

// Code and severity of a record, "none" for null.
inline std::string CodeOf(const ZentrovaError* e) {
    if (!e) return "none";
    return std::to_string(e->category) + "/" + std::to_string(e->code) + "/" + std::to_string(e->severity);
}

}  // namespace ttlf
