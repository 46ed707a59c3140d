// What the document reader's callbacks share: the split of the names the XML parser
// delivers, the element-id lookup, the text flush, foreign elements and raw capture.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/priv_attrs.h"
#include "reader/kvd_reader.h"
#include "reader/name_key.h"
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
// Inline: every start tag and some end tags split their name.
__attribute__((always_inline)) inline NameParts SplitDeliveredName(const char* name) {
    NameParts parts;
    if (!name) return parts;
    // Two library scans: to the end of the namespace, then to the end of the local name.
    const char* caret = std::strchr(name, '^');
    if (!caret) {
        parts.local = std::string_view(name);
        return parts;
    }
    parts.uri = std::string_view(name, static_cast<std::size_t>(caret - name));
    const char* local = caret + 1;
    const char* end = strchrnul(local, '^');
    parts.local = std::string_view(local, static_cast<std::size_t>(end - local));
    if (*end) parts.prefix = std::string_view(end + 1);
    return parts;
}

// The local name as a NUL-terminated text: the delivered name itself when the local name
// ends it, else a copy in the caller's scratch text.
const char* TerminatedLocalName(const NameParts& parts, std::string& scratch);

// Element id of a local name: a collection id (1..63), an object id (257..379), or
// kvd_id::kOutsideVocabulary when neither table knows it.
int32_t LookupElementId(const KVDReadState& state, const char* localName);

// Every name of the two element arrays with the id the lookup of the state's tables gives it,
// built once for the process: one hash of the local name and, mostly, one entry read (its key
// decides names of up to sixteen bytes). Names outside the vocabulary are not in it; they go
// on to the state's cache and tables.
class VocabularyIds {
public:
    VocabularyIds();
    // The id, or null when the name is no vocabulary name.
    __attribute__((always_inline)) const int32_t* find(std::string_view local) const {
        const NameKey key = LoadNameKey(local.data(), local.size());
        for (std::size_t at = key.hash() & (kSize - 1);; at = (at + 1) & (kSize - 1)) {
            const Entry& e = entries_[at];
            if (!e.name) return nullptr;
            if (SameName(e.key(), e.name, key, local.data())) return &e.id;
        }
    }

private:
    static constexpr std::size_t kSize = 1024;  // a power of two, over four times the names
    struct Entry {
        uint64_t head = 0, tail = 0;
        const char* name = nullptr;
        uint32_t length = 0;
        int32_t id = 0;
        NameKey key() const { return NameKey{head, tail, length}; }
    };
    Entry entries_[kSize];
};

inline const VocabularyIds& Vocabulary() {
    static const VocabularyIds ids;
    return ids;
}

// The lookup of a name that is no vocabulary name: the state's cache, then its tables.
int32_t LookupOutsideVocabulary(KVDReadState& state, const NameParts& name);

// The element id of a delivered name's local part. Inline: every start tag asks, and the
// vocabulary's names are found in the process-wide table.
__attribute__((always_inline)) inline int32_t LookupElementId(KVDReadState& state, const NameParts& name) {
    if (const int32_t* id = Vocabulary().find(name.local)) return *id;
    return LookupOutsideVocabulary(state, name);
}

// Raw collections: their content is passed on as XML text.
inline bool IsRawCollection(int32_t id) {
    constexpr uint64_t kRawMask = 0x320240000c000100ull;  // 8, 26, 27, 46, 49, 57, 60, 61
    return id >= 0 && id < 62 && ((kRawMask >> id) & 1u);
}
inline bool IsCollection(int32_t id) { return id >= 1 && id <= 63; }
inline bool IsTLFMarkup(int32_t id) { return id >= 353 && id <= 365; }

// FlushReaderText once there is text to pass on.
ZentrovaError* PassBufferedText(KVDReadState& state);

// Whether the buffered text belongs to the TLF text flow: inside the flow, unless it lies
// directly in an element outside the vocabulary, whose text is its own content there too.
inline bool TLFFlowOwnsText(const KVDReadState& state) {
    if (state.tlfState != TLFReadState::inFlow) return false;
    const ElementStackEntry* top = InnermostElement(state);
    return !top || top->id != kvd_id::kOutsideVocabulary;
}

// Passes buffered text on (word 109 in a CDATA section, else 108) unless a TLF text flow
// owns it; empties it. Returns the handler's result. Inline: every tag asks, and most find
// no text.
inline ZentrovaError* FlushReaderText(KVDReadState& state) {
    if (state.text.empty() || TLFFlowOwnsText(state)) return nullptr;
    return PassBufferedText(state);
}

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
// is ever handed out, so none is computed. Inline: every end tag read outside raw capture
// pops.
inline void PopOpenElement(KVDReadState& state) {
    if (state.elementStack.empty()) return;
    if (state.digestStream.isActive())
        PopElement(state);
    else
        state.elementStack.pop_back();
}

// Reports what a callback caught, without letting anything escape: a library error with
// its code, anything else as 1; when even the report fails the parse is stopped.
void ReportCaught(KVDReadState& state) noexcept;

}  // namespace zent
