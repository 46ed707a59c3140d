// Writes the libFuzzer dictionary of every fuzz target into the folder it is given, from
// the lists the library itself reads and writes by: element and attribute names of the
// vocabulary tables, enumeration values, the namespaces, the reference-scan expressions and
// the tokens of the filter's dialect, the path and edge letters, the zip signatures and the
// JSX words' argument names. scripts/fuzz runs it before a campaign; the dictionaries it
// writes are committed in tests/fuzz/dict/.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "core/namespaces.h"
#include "core/ops/jsx_ops.h"
#include "core/values/values.h"
#include "core/vocab/vocab.h"
#include "package/reference_scan.h"
#include "pkg/zip_records.h"

namespace {

using Words = std::set<std::string>;

// N is deduced from the array, so a table can grow without a count being passed here. Null and
// empty entries are skipped, and the set drops names that several tables share.
template <size_t N>
void AddNames(Words& w, const char* const (&table)[N]) {
    for (const char* name : table)
        if (name && *name) w.insert(name);
}

// With tags set, every word already in w is wrapped as a tag, not just the names added here, so
// such a call belongs on an empty set, before the other Add functions.
void AddElements(Words& w, bool tags) {
    AddNames(w, zent::kKVDPropertyElementNames);
    AddNames(w, zent::kKVDDOMElementNames);
    AddNames(w, zent::kJSXDOMElementNames);
    AddNames(w, zent::kFXGTagNames);
    AddNames(w, zent::kTLFTagNames);
    if (!tags) return;
    // The tags are gathered apart so that the loop walks only bare names. A name "a" yields "<a",
    // left open so that attributes can follow, and "</a>"; the bare "a" stays too.
    Words with;
    for (const std::string& name : w) {
        with.insert("<" + name);
        with.insert("</" + name + ">");
    }
    w.insert(with.begin(), with.end());
}

// Each entry has a leading space and an open quote, as in ' x="', so it can go straight after an
// element name and be followed by a value. The table lists expand the macro once per table; its n
// is unused, since the loop takes its bounds from the array.
void AddAttributes(Words& w) {
#define ZF_ATTRIBUTES(Name, n)                      \
    for (const char* a : zent::k##Name##AttributeNames) \
        if (a && *a) w.insert(std::string(" ") + a + "=\"");
    ZV_ATTRIBUTE_TABLES(ZF_ATTRIBUTES)
    ZV_TLF_ATTRIBUTE_TABLES(ZF_ATTRIBUTES)
#undef ZF_ATTRIBUTES
}

// Values go in bare, without quotes, to fit after the open quote of an attribute entry.
void AddValues(Words& w) {
#define ZF_VALUES(Name, n)                      \
    for (const char* v : zent::k##Name##ValueNames) \
        if (v && *v) w.insert(v);
    ZV_VALUE_TABLES(ZF_VALUES)
#undef ZF_VALUES
}

void AddXml(Words& w) {
    for (const char* t : {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<!DOCTYPE", "<!ENTITY", "<![CDATA[", "]]>",
                          "<!--", "-->", "<?", "?>", "&amp;", "&lt;", "&#x", "xmlns=\"", "xmlns:", "\"/>", "/>"})
        w.insert(t);
    for (const char* ns : {zent::kKVDNamespace, zent::kFXGNamespace, zent::kTLFNamespace, zent::kJSXNamespace})
        w.insert(ns);
}

void AddReferences(Words& w) {
    // The two arrays are read in parallel from 1 up to and including the count; slot 0 is passed
    // over.
    for (uint32_t i = 1; i <= zent::kKVDHrefExpressionCount; ++i) {
        w.insert(zent::KVDHrefExpressions[i]);
        w.insert(std::string(" ") + zent::KVDHrefAttributeNames[i] + "=\"");
    }
    for (const char* t : {"//", "/", "*", "kvd:", "node()", "text()", "comment()", "processing-instruction()",
                          "child::", "descendant::", "descendant-or-self::", "following-sibling::", "self::", "[@",
                          "='", "!='", "']", "[1]", "@@", "LIBRARY/", "bin/", "scripts/", "reserved/",
                          "publishtemplates/", "../", "%20", "\xC3\xA9", "\xED\xA0\x80"})
        w.insert(t);
}

void AddPathLetters(Words& w) {
    // Each character of the two strings becomes a word of its own.
    for (const char* letters : {zent::kPathDataCommands, zent::kEdgeCommands})
        for (const char* c = letters; *c; ++c) w.insert(std::string(1, *c));
    for (const char* t : {"(;", ");", "#", ".", "e-", "1e308", "-0", " ", ","}) w.insert(t);
}

void AddPackage(Words& w) {
    for (uint32_t s : {pkg::zip::kLocalHeaderSignature, pkg::zip::kDataDescriptorSignature,
                       pkg::zip::kCentralHeaderSignature, pkg::zip::kZip64EndSignature,
                       pkg::zip::kZip64LocatorSignature, pkg::zip::kEndSignature}) {
        std::string bytes;
        // Low byte first, the order in which zip stores its numbers: 0x04034B50 becomes the bytes
        // 50 4B 03 04.
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<char>(s >> (8 * k)));
        w.insert(bytes);
    }
    for (const char* t : {"mimetype", "application/vnd.tarvo.kvd", "DOMDocument.xml", "META-INF/metadata.xml",
                          "MobileSettings.xml", "PublishSettings.xml", "PaintBrushDefinitions.xml"})
        w.insert(t);
}

void AddJSXArguments(Words& w) {
    // Starts at word 1, so entry 0 is not read; a word with a flatCount of 0 adds nothing.
    for (int word = 1; word < zent::kJSXTableWords; ++word)
        for (int k = 0; k < zent::kJSXOps[word].flatCount; ++k) w.insert(zent::kJSXOps[word].argNames[k]);
}

// One dictionary entry per line, in libFuzzer's quoted form.
bool Write(const std::string& folder, const char* target, const Words& words) {
    const std::string path = folder + "/" + target + ".dict";
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    std::fprintf(f, "# Written by tests/fuzz/fuzz_dicts.cpp from the library's own lists.\n");
    // The set iterates in sorted order, so unchanged lists give an identical file.
    for (const std::string& word : words) {
        std::string quoted;
        // Unsigned, so that bytes from 0x80 up compare as large values and print as two hex
        // digits. A quote becomes \x22, and a zero byte becomes \x00, which keeps c_str() below
        // from ending early.
        for (unsigned char c : word) {
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x7f) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                quoted += hex;
            } else {
                quoted += static_cast<char>(c);
            }
        }
        std::fprintf(f, "\"%s\"\n", quoted.c_str());
    }
    // Buffered output may fail only when it is flushed, so the result of closing counts as well.
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    Words document, fxg, tlf, tree, references, path, container, jsx, zip;
    AddElements(document, true);
    AddAttributes(document);
    AddValues(document);
    AddXml(document);
    // Copied before path letters and references go in, so those reach only the sets that ask for
    // them.
    fxg = tlf = tree = document;
    AddPathLetters(fxg);
    AddPathLetters(path);
    references = document;
    AddReferences(references);
    AddPackage(container);
    AddReferences(container);
    // No tags here: the set already holds file names and reference tokens, which would be wrapped
    // too.
    AddElements(container, false);
    zip = container;
    AddJSXArguments(jsx);
    AddElements(jsx, false);
    AddValues(jsx);
    AddPathLetters(jsx);
    AddReferences(jsx);

    bool ok = true;
    // Write stands before && so that one failed file does not keep the later ones from being
    // written.
    for (const char* t : {"reader", "copy"}) ok = Write(folder, t, document) && ok;
    ok = Write(folder, "fxg", fxg) && ok;
    ok = Write(folder, "tlf", tlf) && ok;
    ok = Write(folder, "xml_tree", tree) && ok;
    ok = Write(folder, "refscan", references) && ok;
    ok = Write(folder, "path", path) && ok;
    ok = Write(folder, "container", container) && ok;
    ok = Write(folder, "jsx", jsx) && ok;
    ok = Write(folder, "zip", zip) && ok;
    if (!ok) std::fprintf(stderr, "%s: cannot write the dictionaries into %s\n", argv[0], folder.c_str());
    return ok ? 0 : 1;
}
