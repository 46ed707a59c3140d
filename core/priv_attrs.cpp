// Private-attribute sets and their checksum.
#include "core/priv_attrs.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace zent {
namespace {

// Keeps private attributes in a map sorted by key and feeds chosen ones to an MD5 digest.
// Attributes enter through addAttribute, or lazily from a parser's array: the first call that
// needs the map reaches view, which runs fill once. Both ways end in add, which tests the names,
// binds the prefix and resets the cursor, so adding during a walk restarts it. CheckDelivered
// repeats add's tests on string views to predict the outcome without building a map.
inline std::string Text(const char* s) { return s ? std::string(s) : std::string(); }

// A name as the XML parser delivers it: "uri^local^prefix", "uri^local" or "local".
struct DeliveredName {
    // Views into the caller's string: nothing is copied, so the name array must outlive this
    // object and any bindings made from it.
    std::string_view uri, local, prefix;
    explicit DeliveredName(const char* name) {
        const std::string_view all = name ? std::string_view(name) : std::string_view();
        const std::size_t first = all.find('^');
        if (first == std::string_view::npos) {
            local = all;
            return;
        }
        uri = all.substr(0, first);
        const std::string_view rest = all.substr(first + 1);
        // With no second caret, find gives npos and substr takes the whole rest, so "u^a" yields
        // local "a" and an empty prefix.
        const std::size_t second = rest.find('^');
        local = rest.substr(0, second);
        if (second != std::string_view::npos) prefix = rest.substr(second + 1);
    }
};

// Prefix bindings met while checking one array: a few inline, the rest in a map.
class PrefixBindings {
public:
    // False when the prefix is already bound to another namespace; else binds it.
    bool bind(std::string_view prefix, std::string_view uri) {
        for (std::size_t k = 0; k < count_; ++k)
            if (inline_[k].first == prefix) return inline_[k].second == uri;
        if (count_ < kInline) {
            inline_[count_++] = {prefix, uri};
            return true;
        }
        // emplace keeps an entry that is already there and returns it, so comparing the stored
        // namespace settles both a new and a repeated prefix.
        const auto placed = more_.emplace(prefix, uri);
        return placed.first->second == uri;
    }

private:
    static constexpr std::size_t kInline = 8;
    std::pair<std::string_view, std::string_view> inline_[kInline];
    std::size_t count_ = 0;
    std::map<std::string_view, std::string_view> more_;
};

}  // namespace

RNPrivAttrs::RNPrivAttrs() : cursor_(attrs_.begin()) {}

RNPrivAttrs::RNPrivAttrs(const char* const* delivered) : delivered_(delivered), cursor_(attrs_.begin()) {}

int32_t RNPrivAttrs::CheckDelivered(const char* const* delivered, bool& added) {
    added = false;
    int32_t result = 0;
    if (!delivered) return result;
    PrefixBindings bindings;
    for (const char* const* a = delivered; a[0]; a += 2) {
        const DeliveredName name(a[0]);
        // The refusals of addAttribute: 6, 8 and 24.
        if (name.local.empty() || name.uri.empty() != name.prefix.empty() ||
            (!name.prefix.empty() && !bindings.bind(name.prefix, name.uri))) {
            result = 10;
            continue;
        }
        added = true;
    }
    return result;
}

void RNPrivAttrs::fill() {
    const char* const* delivered = delivered_;
    // Cleared before the loop, because add calls rewind, which calls view; a pointer still set
    // would start fill again without end.
    delivered_ = nullptr;
    for (const char* const* a = delivered; a[0]; a += 2) {
        const DeliveredName name(a[0]);
        // A refusal is ignored here: that row is skipped and later ones are still added.
        add(std::string(name.uri), std::string(name.prefix), std::string(name.local), a[1]);
    }
}

std::string RNPrivAttrs::MakeKey(const std::string& namespaceURI, const std::string& localName) {
    if (namespaceURI.empty()) return localName;
    if (localName.empty()) return namespaceURI;
    std::string key;
    key.reserve(namespaceURI.size() + 1 + localName.size());
    key.append(namespaceURI).push_back('^');
    key.append(localName);
    return key;
}

// Filling first lets the parser's attributes win over a duplicate key and bind their prefixes
// before this one.
xqvs::QVSError* RNPrivAttrs::addAttribute(const char* namespaceURI, const char* prefix, const char* localName,
                                          const char* value) {
    // The parser's attributes came first.
    view();
    return add(Text(namespaceURI), Text(prefix), Text(localName), value);
}

xqvs::QVSError* RNPrivAttrs::add(std::string ns, std::string pre, std::string local, const char* value) {
    // The attribute is not taken; the set goes on as it was.
    auto refuse = [this](int64_t code) {
        error_.clear();
        SetError(error_, kCategoryWriter, code, 2);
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
    // lower_bound finds either the present key or the place to insert, so the hint saves a second
    // search. A present key still counts as success and rewinds.
    auto at = attrs_.lower_bound(key);
    if (at == attrs_.end() || at->first != key)
        attrs_.emplace_hint(at, std::move(key), PrivAttr{std::move(ns), std::move(local), std::move(pre), Text(value)});
    rewind();
    return nullptr;
}

// The parts handed out are those the attribute was added with, so a walk never stops early
// or mis-splits a key whose namespace or local name holds a '^'.
void RNPrivAttrs::next(const char** namespaceURI, const char** prefix, const char** localName, const char** value,
                       uint32_t* found) {
    if (!found) throw error(9);
    // Must precede the cursor test: until the parser's array is read, the cursor equals end and
    // the walk would look empty.
    view();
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
    view();
    auto it = attrs_.find(MakeKey(Text(namespaceURI), Text(localName)));
    if (it == attrs_.end()) return;
    if (prefix) *prefix = it->second.prefix.c_str();
    *value = it->second.value.c_str();
    *found = 1;
}

void RNPrivAttrs::rewind() {
    view();
    cursor_ = attrs_.begin();
}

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
    // Key order is not text order: "a" with value "z" comes before "a-" with value "b" in the map,
    // yet "az" sorts after "a-b".
    std::sort(texts.begin(), texts.end());
    for (const std::string& text : texts) md5_.writeBytes(text.data(), text.size());
    // Leaves the host's walk at the first attribute, even if it was partway through before the
    // call.
    set->rewind();
}

const uint8_t* RNPrivChecksum::digestBytes() { return md5_.finish(); }

const char* RNPrivChecksum::digestText() {
    static const char kHex[] = "0123456789ABCDEF";
    const uint8_t* digest = md5_.finish();
    for (int k = 0; k < 16; ++k) {
        // Two characters a byte, high nibble first: 0xA7 becomes "A7", and the 16 bytes fill
        // positions 0 to 31.
        digestText_[2 * k] = kHex[digest[k] >> 4];
        digestText_[2 * k + 1] = kHex[digest[k] & 0x0f];
    }
    digestText_[32] = '\0';
    return digestText_;
}

}  // namespace zent
