// Test kit of the TLF tests: a standalone TLF writer on a memory sink, driven through
// suite 10 as a host drives it.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/namespaces.h"
#include "tests/host/host.h"
#include "tests/host/test_files.h"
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

// What a plain XML parse finds inside the elements of a local name, in document order: each
// element's text content, one line each, with no regard to the library's calls.
inline std::string TextInside(const std::string& bytes, const std::string& localName) {
    // One file per process: the TLF test programs may run side by side.
    const std::string file = host::TempDir() + "/tlf_text_inside_" + std::to_string(getpid()) + ".xml";
    host::WriteFile(file, bytes);
    std::string out;
    host::Run("for i in $(seq 1 $(xmllint --xpath \"count(//*[local-name()='" + localName + "'])\" '" + file +
                  "')); do xmllint --xpath \"string((//*[local-name()='" + localName + "'])[$i])\" '" + file +
                  "'; echo; done 2>&1",
              &out);
    std::remove(file.c_str());
    return out;
}

}  // namespace ttlf
