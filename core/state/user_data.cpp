// The shared state block: element stack, digest fan-out and namespace lists.
#include "core/state/user_data.h"

#include "core/namespaces.h"

namespace zent {

// ---- Namespace scopes -------------------------------------------------------------------

void NamespaceScopes::push_back(NamespaceScope scope) {
    scopes_.push_back(std::move(scope));
    const NamespaceScope& added = scopes_.back();
    auto next = added.begin();
    try {
        for (; next != added.end(); ++next) bound_[next->first].push_back(next->second);
    } catch (...) {  // out of memory: as if nothing had been pushed
        for (auto b = added.begin(); b != next; ++b) unbind(b->first);
        const auto failed = bound_.find(next->first);  // an entry made for it stays empty
        if (failed != bound_.end() && failed->second.empty()) bound_.erase(failed);
        scopes_.pop_back();
        throw;
    }
}

void NamespaceScopes::pop_back() {
    for (const auto& binding : scopes_.back()) unbind(binding.first);
    scopes_.pop_back();
}

void NamespaceScopes::clear() {
    scopes_.clear();
    bound_.clear();
}

void NamespaceScopes::bindInBack(const std::string& prefix, const std::string& uri) {
    NamespaceScope& scope = scopes_.back();
    const auto own = scope.find(prefix);
    if (own != scope.end()) {
        std::string inScope = uri, inStack = uri;  // copied first, so that nothing throws once changed
        own->second.swap(inScope);
        bound_.find(prefix)->second.back().swap(inStack);
        return;
    }
    const auto placed = scope.emplace(prefix, uri).first;
    try {
        bound_[prefix].push_back(uri);
    } catch (...) {
        const auto uris = bound_.find(prefix);
        if (uris != bound_.end() && uris->second.empty()) bound_.erase(uris);
        scope.erase(placed);
        throw;
    }
}

// No prefix keeps an empty stack: the last binding's end removes the entry.
const std::string* NamespaceScopes::find(const std::string& prefix) const {
    const auto uris = bound_.find(prefix);
    return uris == bound_.end() ? nullptr : &uris->second.back();
}

void NamespaceScopes::unbind(const std::string& prefix) {
    const auto uris = bound_.find(prefix);
    if (uris == bound_.end()) return;
    uris->second.pop_back();
    if (uris->second.empty()) bound_.erase(uris);
}

// ---- Digest stream ----------------------------------------------------------------------

// Performs one write on the template digest (when fed) and on every open element's digest,
// outermost first, re-reading the stack's bounds before each; returns the last result.
template <class Write>
uint64_t ZentrovaBinBufferedOStream::fanOut(bool bytesWrite, Write&& write) {
    if (!isActive() || !owner) return 0;
    uint64_t result = 0;
    if (feedsTemplateDigest && (!bytesWrite || owner->templateEntry.id != -1))
        result = write(owner->templateEntry.digest);
    for (std::size_t k = 0; k < owner->elementStack.size(); ++k) result = write(owner->elementStack[k].digest);
    return result;
}

using MD5Stream = xqvs::MD5BinBufferedOutputStream;

uint64_t ZentrovaBinBufferedOStream::writeFloat(float value) {
    return fanOut(false, [&](MD5Stream& s) { return s.writeFloat(value); });
}
uint64_t ZentrovaBinBufferedOStream::writeInt32(int32_t value) {
    return fanOut(false, [&](MD5Stream& s) { return s.writeInt32(value); });
}
uint64_t ZentrovaBinBufferedOStream::writeInt16(int16_t value) {
    return fanOut(false, [&](MD5Stream& s) { return s.writeInt16(value); });
}
uint64_t ZentrovaBinBufferedOStream::writeUInt32(uint32_t value) {
    return fanOut(false, [&](MD5Stream& s) { return s.writeUInt32(value); });
}
uint64_t ZentrovaBinBufferedOStream::writeUInt16(uint16_t value) {
    return fanOut(false, [&](MD5Stream& s) { return s.writeUInt16(value); });
}
uint64_t ZentrovaBinBufferedOStream::writeBool(bool value) {
    return fanOut(false, [&](MD5Stream& s) { return s.writeBool(value); });
}
uint64_t ZentrovaBinBufferedOStream::writeByte(uint8_t value) {
    return fanOut(false, [&](MD5Stream& s) { return s.writeByte(value); });
}
uint64_t ZentrovaBinBufferedOStream::writeBytes(const void* data, uint64_t count) {
    return fanOut(true, [&](MD5Stream& s) { return s.writeBytes(data, count); });
}
uint64_t ZentrovaBinBufferedOStream::writeString(const char* text) {
    return fanOut(false, [&](MD5Stream& s) { return s.writeString(text); });
}
uint64_t ZentrovaBinBufferedOStream::writeNamedFloat(const char* name, float value) {
    return fanOut(false, [&](MD5Stream& s) {
        s.writeString(name);
        return s.writeFloat(value);
    });
}
uint64_t ZentrovaBinBufferedOStream::writeNamedBool(const char* name, uint32_t value) {
    return fanOut(false, [&](MD5Stream& s) {
        s.writeString(name);
        return s.writeBool((value & 0xFFu) != 0);
    });
}
uint64_t ZentrovaBinBufferedOStream::writeNamedByte(const char* name, uint8_t value) {
    return fanOut(false, [&](MD5Stream& s) {
        s.writeString(name);
        return s.writeByte(value);
    });
}
uint64_t ZentrovaBinBufferedOStream::writeStringPair(const char* name, const char* value) {
    return fanOut(false, [&](MD5Stream& s) {
        s.writeString(name);
        return s.writeString(value);
    });
}

// Written run by run: the digest of a byte sequence does not depend on how its writes are
// split, so nothing is copied.
uint64_t ZentrovaBinBufferedOStream::writeTextNoWhiteSpace(const char* text, uint64_t length) {
    if (!text || !isActive() || !owner) return 0;
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    uint64_t written = 0;
    uint64_t k = 0;
    while (k < length) {
        while (k < length && isBlank(text[k])) ++k;
        const uint64_t start = k;
        while (k < length && !isBlank(text[k])) ++k;
        if (k > start) {
            writeBytes(text + start, k - start);
            written += k - start;
        }
    }
    return written;
}

// ---- The block --------------------------------------------------------------------------

ZentrovaUserData::ZentrovaUserData() {
    PushNamespaceURI(*this, kFXGNamespace);
    RegisterNamespacePrefix(*this, "");
    error.clear();
    std::memset(lastDigest, 0, sizeof lastDigest);
}

ZentrovaUserData::~ZentrovaUserData() {
    while (!elementStack.empty()) elementStack.pop_back();
}

// ---- Element stack ------------------------------------------------------------------------

void PushElement(std::vector<ElementStackEntry>& stack, const ElementStackEntry& entry) { stack.push_back(entry); }

bool PeekElement(const ZentrovaUserData& block, ElementStackEntry& out) {
    if (block.elementStack.empty()) return false;
    const ElementStackEntry& top = block.elementStack.back();
    out.id = top.id;
    out.name = top.name;
    std::memcpy(out.marks, top.marks, sizeof out.marks);
    out.contentIndented = top.contentIndented;
    out.wrapped = top.wrapped;
    out.countedChildren = top.countedChildren;
    out.digest = top.digest;
    return true;
}

namespace {
// The MD5 digest of no bytes: what an element whose digest received nothing finishes with
// (all elements of a writer that does not hash).
constexpr uint8_t kEmptyDigest[16] = {0xd4, 0x1d, 0x8c, 0xd9, 0x8f, 0x00, 0xb2, 0x04,
                                      0xe9, 0x80, 0x09, 0x98, 0xec, 0xf8, 0x42, 0x7e};
}  // namespace

void PopElement(ZentrovaUserData& block) {
    if (block.elementStack.empty()) return;
    xqvs::MD5BinBufferedOutputStream& stream = block.elementStack.back().digest;
    if (!stream.started()) {
        std::memcpy(block.lastDigest, kEmptyDigest, sizeof block.lastDigest);
    } else {
        // The entry's own stream is discarded right after, so finishing it is the same as
        // finishing a copy of it.
        std::memcpy(block.lastDigest, stream.finish(), sizeof block.lastDigest);
    }
    block.elementStack.pop_back();
}

ElementStackEntry& StartElementEntry(ZentrovaUserData& block, int32_t id, const char* name, bool mark0) {
    ElementStackEntry& entry = block.templateEntry;
    entry.reset();
    entry.id = id;
    if (name) entry.name.assign(name);
    entry.marks[0] = mark0 ? 1 : 0;
    // Built in place rather than copied from the template: the template's digest was just
    // reset, and a fresh stream is what a default entry holds.
    ElementStackEntry& pushed = block.elementStack.emplace_back();
    pushed.id = id;
    if (name) pushed.name.assign(name);
    pushed.marks[0] = entry.marks[0];
    std::memset(block.lastDigest, 0, sizeof block.lastDigest);
    return pushed;
}

// ---- Namespace lists --------------------------------------------------------------------

void PushNamespaceURI(ZentrovaUserData& block, const char* uri) { block.namespaceURIs.emplace_back(uri ? uri : ""); }

void RegisterNamespacePrefix(ZentrovaUserData& block, const char* prefix) {
    block.namespacePrefixes.emplace_back(prefix ? prefix : "");
}

const std::string kNoNamespaceURI;

}  // namespace zent
