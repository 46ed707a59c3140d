// The block every reader and writer state shares (zent::ZentrovaUserData): the error record,
// the stack of open elements with their subtree digests, the digest stream that feeds
// them, the namespace lists, the document version and the output settings. Routines that
// need only this block (error setting, element stack, content models, escaping, checksums)
// take it; everything else takes the full state (reader_state.h, writer_state.h).
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/md5.h"

namespace zent {

class ZentrovaUserData;

// One open element: its id, a name where the id does not name it (foreign and unknown
// elements), twelve once-only marks for the content models and the MD5 stream of its
// subtree. Held by value; copies carry the stream's state (a fresh stream copies fresh).
struct ElementStackEntry {
    static constexpr int kMarkCount = 12;

    // User-provided, so that building an entry in place (emplace_back()) does not zero the
    // whole entry, digest buffer included, before the members' own initialisers run.
    ElementStackEntry() {}

    int32_t id = -1;
    std::string name;
    uint8_t marks[kMarkCount] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The writers' layout: whether a child's start tag took the element's content onto lines
    // of their own, one level deeper (its end tag takes that level back), and whether its
    // start tag opened a wrapper element that its end tag closes.
    bool contentIndented = false;
    bool wrapped = false;
    // Children the element must hold enough of, as the writers count them (width markers);
    // it stops counting at its largest value.
    uint8_t countedChildren = 0;
    // A standalone TLF read: whether the flow's paragraph and span were open when this
    // unknown element started, so that its end closes only the implied ones opened inside it.
    bool paragraphOpenAtStart = false;
    bool spanOpenAtStart = false;
    xqvs::MD5BinBufferedOutputStream digest;

    // Back to a default entry (id -1, no name, mark 0 set, fresh digest), keeping the
    // name's storage.
    void reset() {
        id = -1;
        name.clear();
        std::memset(marks, 0, sizeof marks);
        marks[0] = 1;
        contentIndented = wrapped = false;
        countedChildren = 0;
        paragraphOpenAtStart = spanOpenAtStart = false;
        if (digest.started()) digest.reset();  // a stream that never started is fresh already
    }
};

// The typed-write stream over the open elements: every write goes to the MD5 stream of each
// entry of the owner's element stack (outermost first) and, with the template feed on, to
// the owner's template entry first. It owns no digest. Inactive (mode 0) it writes nothing
// and never looks at its owner; without an owner it stays inactive whatever its mode.
class ZentrovaBinBufferedOStream : public xqvs::IQVSBinBufferedOutputStream {
public:
    ZentrovaBinBufferedOStream() = default;
    ZentrovaBinBufferedOStream(const ZentrovaBinBufferedOStream&) = delete;
    ZentrovaBinBufferedOStream& operator=(const ZentrovaBinBufferedOStream&) = delete;
    ~ZentrovaBinBufferedOStream() override {}

    uint64_t flushBuffer(uint64_t) override { return 0; }
    // Hashed as the nearest single-precision value (4 bytes).
    uint64_t writeDouble(double value) override { return writeFloat(static_cast<float>(value)); }
    uint64_t writeFloat(float value) override;
    uint64_t writeInt32(int32_t value) override;
    uint64_t writeInt16(int16_t value) override;
    uint64_t writeUInt32(uint32_t value) override;
    uint64_t writeUInt16(uint16_t value) override;
    uint64_t writeBool(bool value) override;
    uint64_t writeByte(uint8_t value) override;
    // The template digest receives bytes only while the template entry has an id.
    uint64_t writeBytes(const void* data, uint64_t count) override;
    uint64_t writeString(const char* text) override;
    const uint8_t* finish() override { return nullptr; }
    uint64_t getDigestSize() override { return 0; }

    // Per target: the name's bytes, then the value.
    virtual uint64_t writeNamedDouble(const char* name, double value) {
        return writeNamedFloat(name, static_cast<float>(value));
    }
    virtual uint64_t writeNamedFloat(const char* name, float value);
    virtual uint64_t writeNamedBool(const char* name, uint32_t value);  // its low byte
    virtual uint64_t writeNamedByte(const char* name, uint8_t value);
    virtual uint64_t writeStringPair(const char* name, const char* value);
    virtual void setMode(uint32_t m) { mode = m; }
    virtual bool isActive() { return mode != 0; }
    virtual bool isModeTwo() { return mode == 2; }

    // The first `length` bytes of text without blanks, tabs, carriage returns and line
    // feeds, as one byte sequence.
    uint64_t writeTextNoWhiteSpace(const char* text, uint64_t length);

    bool feedsTemplateDigest = false;
    uint32_t mode = 0;
    ZentrovaUserData* owner = nullptr;

private:
    template <class Write>
    uint64_t fanOut(bool bytesWrite, Write&& write);
};

// Prefix -> namespace URI bindings of one element.
using NamespaceScope = std::map<std::string, std::string>;

// The bindings of the open elements, one scope an element, innermost last. A prefix means
// what the nearest scope that binds it says. Each prefix keeps its own stack of bindings, so
// that finding one costs the same at any depth: a walk through every open element's scope
// made a document of n nested elements cost n * n. Each change happens whole or, when memory
// runs out, not at all (and throws), as a vector of scopes did.
class NamespaceScopes {
public:
    void push_back(NamespaceScope scope);
    void pop_back();
    void clear();
    bool empty() const { return scopes_.empty(); }
    std::size_t size() const { return scopes_.size(); }
    const NamespaceScope& back() const { return scopes_.back(); }
    // Binds prefix in the innermost scope, in place of what that scope bound it to.
    void bindInBack(const std::string& prefix, const std::string& uri);
    // The URI the nearest scope binds prefix to, or null where none does.
    const std::string* find(const std::string& prefix) const;

private:
    void unbind(const std::string& prefix);  // drops the innermost binding of prefix

    std::vector<NamespaceScope> scopes_;
    std::map<std::string, std::vector<std::string>> bound_;  // prefix -> its URIs, innermost last
};

class ZentrovaUserData {
public:
    ZentrovaUserData();
    // Virtual, so that the block begins every state: a handle to any reader or writer state
    // is a handle to its block (the element checksums take either).
    virtual ~ZentrovaUserData();
    ZentrovaUserData(const ZentrovaUserData&) = delete;
    ZentrovaUserData& operator=(const ZentrovaUserData&) = delete;

    xqvs::QVSError error;
    std::string errorElementText;
    std::string errorAttributeName;
    std::string errorAttributeValue;
    std::string checksumText;
    // The record of the main suite's queries on a state (name mangling, element checksums):
    // a query that has nothing to answer fails alone, and a writer's own record, which
    // decides whether its output is whole and what every later call answers, stays as it was.
    xqvs::QVSError queryError;
    void* handlerContext = nullptr;
    void* tlfHandlerContext = nullptr;
    bool fxgSnapshotHeld = false;
    uint32_t fxgNestingMode = 0;
    uint64_t fxgStartCount = 0;
    uint64_t fxgEndCount = 0;
    uint64_t fxgSavedStartCount = 0;
    uint64_t fxgSavedEndCount = 0;
    std::vector<ElementStackEntry> elementStack;
    ElementStackEntry templateEntry;
    ZentrovaBinBufferedOStream digestStream;
    NamespaceScopes namespaceScopes;
    bool rootWritten = true;
    bool rootOpen = false;
    bool preserveSpace = false;
    double documentVersion = 0.0;
    double majorVersion = 1.0;
    double minorVersion = 0.0;
    double supportedMajorVersion = 2.0;
    double supportedMinorVersion = 4.0;
    std::vector<std::string> namespaceURIs;
    std::vector<std::string> namespacePrefixes;
    std::string subsetPrefix;
    uint32_t textEscape = 0;
    uint32_t precision = 15;
    uint32_t hashCalculation = 0;
    bool inVariantContent = false;
    uint8_t lastDigest[16] = {};

    // What a lone carriage return in character data becomes: a writer's newline text; null
    // (a reader) gives a line feed.
    const std::string* newlineText = nullptr;
};

// ---- Element stack ------------------------------------------------------------------------

// Appends a copy of the entry.
void PushElement(std::vector<ElementStackEntry>& stack, const ElementStackEntry& entry);
// False on an empty stack (out untouched); else copies the innermost entry into out.
bool PeekElement(const ZentrovaUserData& block, ElementStackEntry& out);
// Finishes (a copy of) the innermost entry's digest into lastDigest and removes the entry;
// nothing on an empty stack.
void PopElement(ZentrovaUserData& block);

// The start of an element as every reader and writer does it: reset the template entry,
// give it the id (and, for foreign and unknown elements, the name) and mark 0, push a copy
// and clear lastDigest. The caller then writes what the element contributes to the
// checksums through the digest stream. Returns the pushed entry (valid until the next push
// or pop).
ElementStackEntry& StartElementEntry(ZentrovaUserData& block, int32_t id, const char* name = nullptr,
                                     bool mark0 = true);

// The innermost open element, or null.
inline ElementStackEntry* InnermostElement(ZentrovaUserData& block) {
    return block.elementStack.empty() ? nullptr : &block.elementStack.back();
}
inline const ElementStackEntry* InnermostElement(const ZentrovaUserData& block) {
    return block.elementStack.empty() ? nullptr : &block.elementStack.back();
}
// Whether an element with the id is open, at any depth.
inline bool HasOpenElement(const ZentrovaUserData& block, int32_t id) {
    for (const ElementStackEntry& e : block.elementStack)
        if (e.id == id) return true;
    return false;
}

// ---- Namespace lists --------------------------------------------------------------------

void PushNamespaceURI(ZentrovaUserData& block, const char* uri);
void RegisterNamespacePrefix(ZentrovaUserData& block, const char* prefix);
// The namespace in force (the last of namespaceURIs), or "" when none. Inline: the reader
// asks at every start tag.
extern const std::string kNoNamespaceURI;
inline const std::string& CurrentNamespaceURI(const ZentrovaUserData& block) {
    return block.namespaceURIs.empty() ? kNoNamespaceURI : block.namespaceURIs.back();
}

}  // namespace zent
