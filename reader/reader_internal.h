// What the document reader's callbacks share: the split of the names the XML parser
// delivers, the element-id lookup, the text flush, foreign elements and raw capture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/priv_attrs.h"
#include "reader/kvd_reader.h"
#include "reader/reader_calls.h"

namespace zent {

// A delivered name ("uri^local^prefix", "uri^local" or "local") as views into it.
struct NameParts {
    std::string_view uri;
    std::string_view local;
    std::string_view prefix;

    // "uri:prefix:local".
    std::string keyText() const;
    void assignKeyText(std::string& out) const;
    bool keyEquals(const std::string& key) const;
    // "prefix:local", or the local name alone.
    std::string qualifiedName() const;
    void appendQualifiedName(std::string& out) const;
};
NameParts SplitDeliveredName(const char* name);

// The local name as a NUL-terminated text: the delivered name itself when the local name
// ends it, else a copy in the caller's scratch text.
const char* TerminatedLocalName(const NameParts& parts, std::string& scratch);

// Element id of a local name: a collection id (1..63), an object id (257..379), or
// kvd_id::kOutsideVocabulary when neither table knows it.
int32_t LookupElementId(const KVDReadState& state, const char* localName);
int32_t LookupElementId(KVDReadState& state, const NameParts& name);

// Raw collections: their content is passed on as XML text.
inline bool IsRawCollection(int32_t id) {
    constexpr uint64_t kRawMask = 0x320240000c000100ull;  // 8, 26, 27, 46, 49, 57, 60, 61
    return id >= 0 && id < 62 && ((kRawMask >> id) & 1u);
}
inline bool IsCollection(int32_t id) { return id >= 1 && id <= 63; }
inline bool IsTLFMarkup(int32_t id) { return id >= 353 && id <= 365; }

// Passes buffered text on (word 109 in a CDATA section, else 108) unless a TLF text flow
// owns it; empties it. Returns the handler's result.
ZentrovaError* FlushReaderText(KVDReadState& state);

// A text of any length as calls of word W, each at most 2^31 - 1 bytes and cut between
// UTF-8 characters. Returns the result of the last call made.
ZentrovaError* PassText(KVDReadState& state, int word, const char* text, std::size_t length);

// Word 194 with the element's namespaced and plain attributes as a private-attribute set
// (built when the host first reads it); reports 10 when an attribute could not be added.
ZentrovaError* StartForeignElement(KVDReadState& state, const char* delivered, const NameParts& name,
                                   const char** attributes);
// Word 195.
ZentrovaError* EndForeignElement(KVDReadState& state, const char* delivered, const NameParts& name);

// Raw capture: a start tag with its attributes and the namespace declarations its names
// use, an end tag, and a run of character data, each through word 112.
void CaptureStartTag(KVDReadState& state, const NameParts& name, const char** attributes);
void CaptureEndTag(KVDReadState& state, const NameParts& name);
// False when the text could not be escaped (its code was reported).
bool CaptureText(KVDReadState& state, const char* text, std::size_t length);
// Passes the captured character data held since the last captured tag (KVDReadState).
void FlushCapturedText(KVDReadState& state);

// Pops the innermost element. In a read whose digest stream is inactive no element digest
// is ever handed out, so none is computed.
void PopOpenElement(KVDReadState& state);

// Reports what a callback caught, without letting anything escape: a library error with
// its code, anything else as 1; when even the report fails the parse is stopped.
void ReportCaught(KVDReadState& state) noexcept;

}  // namespace zent
