// What the proxies share besides their suite copies: the records they set themselves, and the
// library's records seen as the C++ class they are.
#pragma once

#include <cstdint>

#include "zentrova.h"
#include "zentrova_values.hpp"

namespace zent {
namespace binding {

// A record of the binding's own: every field zero, then category, code and severity (no
// message: the texts are the library's).
inline void SetBindingRecord(xqvs::QVSError& record, uint64_t category, int64_t code, uint64_t severity) {
    record.clear();
    record.category = category;
    record.code = code;
    record.severity = severity;
}

// The package proxy's static record (ClientBindingError, the library object's, is public).
extern xqvs::QVSError gKVDFileProxyError;

// A record of the binding's own, set and returned.
inline xqvs::QVSError* Fail(xqvs::QVSError& record, uint64_t category, int64_t code, uint64_t severity) {
    SetBindingRecord(record, category, code, severity);
    return &record;
}

// A record returned by a suite procedure, as it passes on to the client.
inline xqvs::QVSError* FromLibrary(ZentrovaError* record) { return reinterpret_cast<xqvs::QVSError*>(record); }

}  // namespace binding
}  // namespace zent
