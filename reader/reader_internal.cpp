#include "reader/reader_internal.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "core/emit/escape.h"
#include "core/namespaces.h"
#include "core/state/reports.h"
#include "core/values/values.h"
#include "core/vocab/hash_tables.h"
#include "core/vocab/vocab.h"
#include "reader/attribute_walk.h"
#include "reader/reader_errors.h"

namespace zent {

namespace {

constexpr int32_t kCodeUserAbort = 1;
constexpr int32_t kCodeInvalidColor = 7;  // also: a captured start tag that cannot be built

// Bytes one text call carries at most: the length travels as a signed 32-bit value.
constexpr std::size_t kMaxTextCall = INT32_MAX;

}  // namespace

// ---- Names --------------------------------------------------------------------------------

void NameTexts::split(const char* delivered) {
    // Layout: the delivered name with its separators turned into NULs, then one more NUL
    // that stands for a missing part.
    const std::size_t n = delivered ? std::strlen(delivered) : 0;
    buffer_.resize(n + 2);
    char* b = &buffer_[0];
    if (n) std::memcpy(b, delivered, n);
    b[n] = b[n + 1] = '\0';
    const std::size_t empty = n + 1;
    const char* caret = static_cast<const char*>(std::memchr(b, '^', n));
    const std::size_t first = caret ? static_cast<std::size_t>(caret - b) : n;
    if (first >= n) {
        uri_ = empty;
        local_ = 0;
        prefix_ = empty;
        return;
    }
    b[first] = '\0';
    uri_ = 0;
    local_ = first + 1;
    caret = static_cast<const char*>(std::memchr(b + local_, '^', n - local_));
    if (!caret) {
        prefix_ = empty;
        return;
    }
    const std::size_t second = static_cast<std::size_t>(caret - b);
    b[second] = '\0';
    prefix_ = second + 1;
}

void NameTexts::split(const char* delivered, std::string_view uri, std::string_view local, std::string_view prefix) {
    // The parts lie in the delivered name in this order, one separator apart.
    const std::size_t n = (prefix.empty() ? local.data() + local.size() : prefix.data() + prefix.size()) - delivered;
    buffer_.resize(n + 2);
    char* b = &buffer_[0];
    std::memcpy(b, delivered, n);
    b[n] = b[n + 1] = '\0';
    const std::size_t empty = n + 1;
    uri_ = uri.empty() ? empty : 0;
    local_ = static_cast<std::size_t>(local.data() - delivered);
    b[local_ + local.size()] = '\0';
    prefix_ = prefix.empty() ? empty : static_cast<std::size_t>(prefix.data() - delivered);
    if (!uri.empty()) b[uri.size()] = '\0';
}

bool NameParts::keyEquals(const std::string& key) const {
    const std::size_t n = uri.size() + prefix.size() + local.size() + 2;
    if (key.size() != n) return false;
    std::string_view k(key);
    return k.substr(0, uri.size()) == uri && k[uri.size()] == ':' && k.substr(uri.size() + 1, prefix.size()) == prefix &&
           k[uri.size() + 1 + prefix.size()] == ':' && k.substr(n - local.size()) == local;
}

void NameParts::assignKeyText(std::string& out) const {
    out.clear();
    out.reserve(uri.size() + prefix.size() + local.size() + 2);
    out.append(uri).append(1, ':').append(prefix).append(1, ':').append(local);
}

std::string NameParts::keyText() const {
    std::string key;
    assignKeyText(key);
    return key;
}

void NameParts::appendQualifiedName(std::string& out) const {
    if (!prefix.empty()) {
        out.append(prefix);
        out.push_back(':');
    }
    out.append(local);
}

std::string NameParts::qualifiedName() const {
    std::string q;
    appendQualifiedName(q);
    return q;
}

const char* TerminatedLocalName(const NameParts& parts, std::string& scratch) {
    if (parts.local.data() && parts.local.data()[parts.local.size()] == '\0') return parts.local.data();
    scratch.assign(parts.local);
    return scratch.c_str();
}

int32_t LookupElementId(const KVDReadState& state, const char* localName) {
    const uint32_t id = LookupKVDElementId(state.collectionNames, state.elementNames, localName);
    return id == kHashMiss ? static_cast<int32_t>(kvd_id::kOutsideVocabulary) : static_cast<int32_t>(id);
}

VocabularyIds::VocabularyIds() {
    const KVD_PROPS_Table collections;
    const KVD_Hash_Table objects;
    auto add = [&](const char* name) {
        if (!name || !*name) return;
        const uint32_t id = LookupKVDElementId(collections, objects, name);
        if (id == kHashMiss) return;
        const NameKey key = LoadNameKey(name, std::strlen(name));
        std::size_t at = key.hash() & (kSize - 1);
        for (; entries_[at].name; at = (at + 1) & (kSize - 1))
            if (SameName(entries_[at].key(), entries_[at].name, key, name)) return;
        entries_[at] = Entry{key.head, key.tail, name, key.length, static_cast<int32_t>(id)};
    };
    for (const char* name : kKVDPropertyElementNames) add(name);
    for (const char* name : kKVDDOMElementNames) add(name);
}

int32_t LookupOutsideVocabulary(KVDReadState& state, const NameParts& name) {
    if (const int32_t* id = state.cachedElementId(name.local)) return *id;
    std::string scratch;
    const int32_t id = LookupElementId(state, TerminatedLocalName(name, scratch));
    state.cacheElementId(name.local, id);
    return id;
}

// ---- Text ---------------------------------------------------------------------------------

ZentrovaError* PassText(KVDReadState& state, int word, const char* text, std::size_t length) {
    ZentrovaError* result = nullptr;
    do {
        std::size_t n = length;
        if (n > kMaxTextCall) {
            n = kMaxTextCall;
            // Back to the start of a character: continuation bytes are 10xxxxxx.
            while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
            if (n == 0) n = kMaxTextCall;
        }
        const int32_t n32 = static_cast<int32_t>(n);
        switch (word) {
        case kKVDWord_Cdata:
            result = CallHandler<kKVDWord_Cdata>(state, text, n32);
            break;
        case kKVDWord_RawXMLText:
            result = CallHandler<kKVDWord_RawXMLText>(state, text, n32);
            break;
        default:
            result = CallHandler<kKVDWord_Characters>(state, text, n32);
            break;
        }
        text += n;
        length -= n;
    } while (length > 0);
    return result;
}

ZentrovaError* PassBufferedText(KVDReadState& state) {
    // Blank text between the children of a foreign element is layout, not content.
    const ElementStackEntry* top = InnermostElement(state);
    if (!state.inCDATA && top && top->id == kvd_id::kOutsideVocabulary && state.text.size() <= INT32_MAX &&
        IsWhiteSpaceText(state.text.data(), static_cast<int32_t>(state.text.size()))) {
        state.text.clear();
        return nullptr;
    }
    ZentrovaError* result = PassText(state, state.inCDATA ? kKVDWord_Cdata : kKVDWord_Characters, state.text.data(),
                                     state.text.size());
    state.text.clear();
    // Reported after the tag's own call, which may reuse the host's record.
    return KeepHandlerResult(state, result);
}

// ---- Foreign elements -----------------------------------------------------------------------

ZentrovaError* StartForeignElement(KVDReadState& state, const char* delivered, const NameParts& parts,
                                   const char** attributes) {
    // The set is filled from the parser's array only if the host reads it.
    bool any = false;
    const int32_t code = RNPrivAttrs::CheckDelivered(attributes, any);
    if (code != 0) ReportReaderError(state, code, nullptr, nullptr, kCategoryDocument, nullptr);
    RNPrivAttrs set(any ? attributes : nullptr);
    NameTexts& name = state.nameTexts;
    name.split(delivered, parts.uri, parts.local, parts.prefix);
    return CallHandler<kKVDWord_StartForeignElement>(
        state, name.local(), any ? static_cast<void*>(&set) : nullptr, name.prefix(), name.uri());
}

ZentrovaError* EndForeignElement(KVDReadState& state, const char* delivered, const NameParts& parts) {
    NameTexts& name = state.nameTexts;
    name.split(delivered, parts.uri, parts.local, parts.prefix);
    return CallHandler<kKVDWord_EndForeignElement>(state, name.local(), name.prefix(), name.uri());
}

// ---- Raw capture ----------------------------------------------------------------------------

namespace {

// Namespace declarations a captured tag needs, one per prefix, in byte order of prefix.
class Declarations {
public:
    void enter(std::string_view prefix, std::string_view uri) {
        auto at = std::lower_bound(list_.begin(), list_.end(), prefix,
                                   [](const std::pair<std::string_view, std::string_view>& e, std::string_view p) {
                                       return e.first < p;
                                   });
        if (at != list_.end() && at->first == prefix) return;
        list_.insert(at, {prefix, uri});
    }
    const std::vector<std::pair<std::string_view, std::string_view>>& list() const { return list_; }

private:
    std::vector<std::pair<std::string_view, std::string_view>> list_;
};

// Appends ` name="value"` with the value escaped for an attribute; false when the value
// cannot be escaped.
bool AppendAttribute(KVDReadState& state, std::string& out, std::string_view name, const char* value,
                     std::string& scratch) {
    scratch.clear();
    uint8_t singleQuote = 0;
    if (AppendEscapedXml(state, value, scratch, &singleQuote, true) != nullptr) return false;
    const char quote = singleQuote ? '\'' : '"';
    // Single bytes by push_back: inline, where append(1, c) is a library call each.
    out.push_back(' ');
    out.append(name);
    out.push_back('=');
    out.push_back(quote);
    out.append(scratch);
    out.push_back(quote);
    return true;
}

}  // namespace

void CaptureStartTag(KVDReadState& state, const NameParts& name, const char** attributes) {
    FlushCapturedText(state);
    std::string& raw = state.rawXml;
    raw.clear();
    raw.push_back('<');
    name.appendQualifiedName(raw);
    Declarations declarations;
    if (!name.prefix.empty()) declarations.enter(name.prefix, name.uri);
    std::string escaped, qualified, text;
    bool built = true;
    if (attributes) {
        for (const char** a = attributes; a[0] && built; a += 2) {
            const NameParts attribute = SplitDeliveredName(a[0]);
            qualified.clear();
            attribute.appendQualifiedName(qualified);
            built = AppendAttribute(state, raw, qualified, a[1] ? a[1] : "", escaped);
            if (built && !attribute.prefix.empty()) declarations.enter(attribute.prefix, attribute.uri);
        }
    }
    // Namespace names are written escaped, like any attribute value: the parser handed
    // them over with their references resolved.
    if (built && name.prefix.empty() && name.uri != kKVDNamespace) {
        text.assign(name.uri);
        built = AppendAttribute(state, raw, "xmlns", text.c_str(), escaped);
    }
    for (const auto& d : declarations.list()) {
        if (!built) break;
        if (d.second.empty()) continue;
        qualified.assign("xmlns:").append(d.first);
        text.assign(d.second);
        built = AppendAttribute(state, raw, qualified, text.c_str(), escaped);
    }
    if (!built) {
        ReportReaderError(state, kCodeInvalidColor, nullptr, nullptr, kCategoryDocument, nullptr);
        return;
    }
    raw.push_back('>');
    StopOnRefusal(state, PassText(state, kKVDWord_RawXMLText, raw.data(), raw.size()));
}

void CaptureEndTag(KVDReadState& state, const NameParts& name) {
    FlushCapturedText(state);
    std::string& raw = state.rawXml;
    raw.assign("</");
    name.appendQualifiedName(raw);
    raw.push_back('>');
    StopOnRefusal(state, PassText(state, kKVDWord_RawXMLText, raw.data(), raw.size()));
}

namespace {

// The text escaped into rawXml and passed on through word 112; false (its code reported)
// when it cannot be escaped.
bool PassCapturedText(KVDReadState& state, const char* text) {
    uint8_t unusedQuote = 0;
    state.rawXml.clear();
    if (AppendEscapedXml(state, text, state.rawXml, &unusedQuote, false) != nullptr) {
        ReportReaderError(state, state.error.code, nullptr, nullptr, kCategoryDocument, nullptr);
        return false;
    }
    if (!state.rawXml.empty())
        StopOnRefusal(state, PassText(state, kKVDWord_RawXMLText, state.rawXml.data(), state.rawXml.size()));
    return true;
}

}  // namespace

bool CaptureText(KVDReadState& state, const char* text, std::size_t length) {
    state.rawText.append(text, length);
    return true;
}

void FlushCapturedText(KVDReadState& state) {
    if (state.rawText.empty()) return;
    const std::string pending = std::move(state.rawText);
    state.rawText.clear();
    PassCapturedText(state, pending.c_str());
}

// ---- Failures -------------------------------------------------------------------------------

void ReportCaught(KVDReadState& state) noexcept {
    int64_t code = kCodeUserAbort;
    try {
        throw;
    } catch (const error& e) {
        code = e.code;
    } catch (...) {
        code = kCodeUserAbort;
    }
    try {
        ReportReaderError(state, code, nullptr, nullptr, kCategoryDocument, nullptr);
    } catch (...) {
        if (state.parser) state.parser->setErrorCode(kParseOutOfMemory);
    }
}

}  // namespace zent
