// Private attributes: attributes in foreign namespaces, kept for round-tripping, and the
// checksum over them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/md5.h"

namespace zent {

// One private attribute as it was added.
struct PrivAttr {
    std::string namespaceURI;  // empty for an attribute without namespace
    std::string localName;     // never empty
    std::string prefix;        // empty exactly when namespaceURI is empty
    std::string value;
};

// A set of private attributes, keyed by "namespaceURI^localName" (the local name alone when
// there is no namespace). Keys are unique (a later addition of a present key keeps the
// first prefix and value) and ordered byte-wise; every walk follows that order.
//
// Library code reads a set with attributes(); the host walks it through the cursor
// (next/rewind), which every successful addition moves back to the first attribute.
// All texts are NUL-terminated UTF-8; a null text counts as empty.
class RNPrivAttrs {
public:
    using Map = std::map<std::string, PrivAttr>;  // std::less<std::string>: byte order

    RNPrivAttrs();
    // A set over an XML parser's attribute array (name/value pairs, names "uri^local^prefix",
    // "uri^local" or "local", ending at a null name): the attributes are added the first
    // time the set is used, so a set nobody reads costs nothing. The array must outlive
    // every use of the set.
    explicit RNPrivAttrs(const char* const* delivered);
    virtual ~RNPrivAttrs() {}
    RNPrivAttrs(const RNPrivAttrs&) = delete;
    RNPrivAttrs& operator=(const RNPrivAttrs&) = delete;

    // Null on success, else the set's own error record (category 2, severity 2):
    // code 6 for an empty local name, 8 for a prefix without namespace or a namespace
    // without prefix, 24 for a prefix already bound to another namespace in this set.
    // A refused addition leaves the set unchanged.
    xqvs::QVSError* addAttribute(const char* namespaceURI, const char* prefix, const char* localName,
                                 const char* value);

    // Hands out the attribute at the cursor and moves past it, setting *found to 1; at the
    // end *found is 0. namespaceURI, prefix and localName may be null (skipped); without a
    // value place only namespace and local name are handed out and the cursor stays.
    // The texts stay valid until the set is changed or destroyed. Throws error(9) for a
    // null found flag.
    void next(const char** namespaceURI, const char** prefix, const char** localName, const char** value,
              uint32_t* found);

    // Looks the attribute up by namespace and local name. *found is 0 and *value null when
    // it is absent; without a value place nothing is looked up. Throws error(9) for a null
    // found flag.
    void find(const char* namespaceURI, const char* localName, const char** prefix, const char** value,
              uint32_t* found);

    void rewind();
    bool isEmpty() const { return view().empty(); }
    size_t size() const { return view().size(); }

    // Private attributes never contribute to element digests: this writes nothing.
    void writeDigest(xqvs::IQVSBinBufferedOutputStream* stream) const;

    // Every attribute in key order.
    const Map& attributes() const { return view(); }

    // "namespaceURI^localName", the local name alone without namespace, the namespace alone
    // without local name.
    static std::string MakeKey(const std::string& namespaceURI, const std::string& localName);

    // What adding a parser's attribute array would give, found without building anything:
    // 0 when every attribute would be added, else 10 (some could not be); `added` tells
    // whether at least one would be.
    static int32_t CheckDelivered(const char* const* delivered, bool& added);

private:
    // Adds the attributes still waiting in the parser's array.
    void fill();
    const Map& view() const {
        if (delivered_) const_cast<RNPrivAttrs*>(this)->fill();
        return attrs_;
    }
    xqvs::QVSError* add(std::string ns, std::string pre, std::string local, const char* value);

    const char* const* delivered_ = nullptr;
    std::map<std::string, std::string> prefixes_;  // prefix -> namespace URI
    Map attrs_;
    Map::const_iterator cursor_;
    xqvs::QVSError error_;
};

// An MD5 checksum over the private attributes of any number of sets, restricted to one
// namespace (or every namespace, and attributes without one, when the name is empty).
// Each set contributes its attributes' local-name-and-value texts, sorted byte-wise, so
// the checksum does not depend on the order of addition within a set. The first digest
// request ends the collection.
class RNPrivChecksum {
public:
    explicit RNPrivChecksum(const char* namespaceName);
    virtual ~RNPrivChecksum() {}
    RNPrivChecksum(const RNPrivChecksum&) = delete;
    RNPrivChecksum& operator=(const RNPrivChecksum&) = delete;

    void addPrivAttrs(RNPrivAttrs* set);

    // The digest as 32 upper-case hexadecimal characters; finishes the collection.
    const char* digestText();
    // The 16 digest bytes; finishes the collection.
    const uint8_t* digestBytes();
    // The namespace name, or null when it is empty.
    const char* name() const { return name_.empty() ? nullptr : name_.c_str(); }

private:
    char digestText_[33];
    xqvs::MD5BinBufferedOutputStream md5_;
    std::string name_;
};

}  // namespace zent
