// Private-attribute sets and their checksum.
#include "core/priv_attrs.h"

#include <algorithm>

namespace zent {
namespace {

inline std::string Text(const char* s) { return s ? std::string(s) : std::string(); }

}  // namespace

RNPrivAttrs::RNPrivAttrs() : cursor_(attrs_.begin()) {}

std::string RNPrivAttrs::MakeKey(const std::string& namespaceURI, const std::string& localName) {
    if (namespaceURI.empty()) return localName;
    if (localName.empty()) return namespaceURI;
    std::string key;
    key.reserve(namespaceURI.size() + 1 + localName.size());
    key.append(namespaceURI).push_back('^');
    key.append(localName);
    return key;
}

xqvs::QVSError* RNPrivAttrs::addAttribute(const char* namespaceURI, const char* prefix, const char* localName,
                                          const char* value) {
    const std::string ns = Text(namespaceURI), pre = Text(prefix), local = Text(localName);
    auto refuse = [this](int64_t code) {
        error_.clear();
        error_.category = kCategoryWriter;
        error_.code = code;
        return &error_;
    };
    if (local.empty()) return refuse(6);
    if (ns.empty() != pre.empty()) return refuse(8);
    if (!pre.empty()) {
        auto bound = prefixes_.find(pre);
        if (bound != prefixes_.end() && bound->second != ns) return refuse(24);
        if (bound == prefixes_.end()) prefixes_.emplace(pre, ns);
    }
    std::string key = MakeKey(ns, local);
    if (attrs_.find(key) == attrs_.end()) attrs_.emplace(std::move(key), PrivAttr{ns, local, pre, Text(value)});
    rewind();
    return nullptr;
}

// The parts handed out are those the attribute was added with, so a walk never stops early
// or mis-splits a key whose namespace or local name holds a '^'.
void RNPrivAttrs::next(const char** namespaceURI, const char** prefix, const char** localName, const char** value,
                       uint32_t* found) {
    if (!found) throw error(9);
    *found = 0;
    if (cursor_ == attrs_.end()) return;
    const PrivAttr& attr = cursor_->second;
    if (namespaceURI) *namespaceURI = attr.namespaceURI.c_str();
    if (localName) *localName = attr.localName.c_str();
    if (prefix) *prefix = nullptr;
    if (attr.localName.empty() || !value) return;
    if (prefix) *prefix = attr.prefix.c_str();
    *value = attr.value.c_str();
    *found = 1;
    ++cursor_;
}

void RNPrivAttrs::find(const char* namespaceURI, const char* localName, const char** prefix, const char** value,
                       uint32_t* found) {
    if (!found) throw error(9);
    *found = 0;
    if (!value) return;
    *value = nullptr;
    auto it = attrs_.find(MakeKey(Text(namespaceURI), Text(localName)));
    if (it == attrs_.end()) return;
    if (prefix) *prefix = it->second.prefix.c_str();
    *value = it->second.value.c_str();
    *found = 1;
}

void RNPrivAttrs::rewind() { cursor_ = attrs_.begin(); }

void RNPrivAttrs::writeDigest(xqvs::IQVSBinBufferedOutputStream*) const {}

RNPrivChecksum::RNPrivChecksum(const char* namespaceName) : name_(Text(namespaceName)) { digestText_[0] = '\0'; }

void RNPrivChecksum::addPrivAttrs(RNPrivAttrs* set) {
    if (!set) throw error(9);
    set->rewind();
    std::vector<std::string> texts;
    texts.reserve(set->size());
    for (const auto& entry : set->attributes()) {
        const PrivAttr& attr = entry.second;
        if (!name_.empty() && attr.namespaceURI != name_) continue;
        texts.push_back(attr.localName + attr.value);
    }
    std::sort(texts.begin(), texts.end());
    for (const std::string& text : texts) md5_.writeBytes(text.data(), text.size());
    set->rewind();
}

const uint8_t* RNPrivChecksum::digestBytes() { return md5_.finish(); }

const char* RNPrivChecksum::digestText() {
    static const char kHex[] = "0123456789ABCDEF";
    const uint8_t* digest = md5_.finish();
    for (int k = 0; k < 16; ++k) {
        digestText_[2 * k] = kHex[digest[k] >> 4];
        digestText_[2 * k + 1] = kHex[digest[k] & 0x0f];
    }
    digestText_[32] = '\0';
    return digestText_;
}

}  // namespace zent
