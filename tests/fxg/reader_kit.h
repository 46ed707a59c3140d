// Test kit of the FXG reader: main-suite word 3 over a memory stream into a recording table
// or straight into an FXG writer (the writer's suite is itself an FXG handler table).
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "host/fxg_recorder.h"
#include "tests/fxg/fxg_kit.h"

namespace fxgt {

inline ZentrovaError* ReadFXG(const std::string& xml, const uint64_t* table, void* context,
                              const uint64_t* tlfTable = nullptr, void* tlfContext = nullptr) {
    host::MemInputStream in(xml);
    return reinterpret_cast<Zentrova_ReadFXGProc>(MainSuite()[ZENTROVA_MAIN_READ_FXG])(
        table, context, tlfTable, tlfContext, in.context(), in.procs(), 0);
}

inline ZentrovaError* ReadFXG(const std::string& xml, host::FXGRecorder& rec) {
    return ReadFXG(xml, rec.table(), rec.context());
}

// The reports of a recorder (FXG or TLF) as "{category,code,severity}" separated by blanks.
inline std::string Reports(const host::RecorderBase& rec) {
    std::string out;
    for (const host::RecordedCall& c : rec.calls) {
        if (c.word != 1) continue;
        if (!out.empty()) out += ' ';
        out += "{" + std::to_string(c.error.category) + "," + std::to_string(c.error.code) + "," +
               std::to_string(c.error.severity) + "}";
    }
    return out;
}

// The recorded calls without the reports and the parser hand-over, as their texts.
inline std::string Calls(const host::FXGRecorder& rec) {
    std::string out;
    for (const host::RecordedCall& c : rec.calls) {
        if (c.word <= 2) continue;
        out += c.text();
        out += '\n';
    }
    return out;
}

// Call texts without the source texts of reals (" [text]") and of path data: a writer leaves
// out attributes that hold their default and writes path data in its own form, so their
// texts do not come back (the path commands do).
inline std::string WithoutSources(const std::string& s) {
    std::string out;
    for (size_t k = 0; k < s.size(); ++k) {
        if (s.compare(k, 6, " data=") == 0) {
            const size_t end = s.find(", attributes=", k);
            if (end != std::string::npos) {
                out += " data=";
                k = end - 1;
                continue;
            }
        }
        if (s[k] == ' ' && k + 1 < s.size() && s[k + 1] == '[') {
            const size_t close = s.find(']', k);
            if (close != std::string::npos) {
                k = close;
                continue;
            }
        }
        out += s[k];
    }
    return out;
}

// The calls of a read (as Calls gives them) without those source texts.
inline std::string CallsWithoutSources(const host::FXGRecorder& rec) { return WithoutSources(Calls(rec)); }

// The TLF writer's suite: on an FXG writer's handle it writes a RichText's content.
inline const uint64_t* TLFWriterSuite() { return host::Library::get().suite(10); }

// The document as an FXG writer writes what the reader hands it (after the declaration);
// the RichText content goes through the TLF writer on the same handle.
inline std::string CopyThroughWriter(const std::string& xml, ZentrovaError** result = nullptr) {
    Writer w;
    ZentrovaError* e = ReadFXG(xml, w.suite, w.handle, TLFWriterSuite(), w.handle);
    if (result) *result = e;
    return w.body();
}

// A hand-written file of tests/fxg/data.
inline std::string ReadFixture(const char* name) {
    std::ifstream in(std::string(ZENTROVA_SOURCE_DIR) + "/tests/fxg/data/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string Doc(const std::string& inner, const char* version = "2.0") {
    return std::string("<Graphic xmlns=\"") + kFXGNS + "\" version=\"" + version + "\">" + inner + "</Graphic>";
}

}  // namespace fxgt
