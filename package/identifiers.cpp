// Folder paths, hrefs and script identifiers of the package object.
#include "package/identifiers.h"

#include <cstring>
#include <string>

#include "core/values/values.h"
#include "package/kvd_file.h"
#include "package/name_classes.h"

namespace zent {

namespace {

// Runs a text word: null for a null handle, a failing body or anything thrown.
template <class Body>
const char* TextWord(void* package, Body&& body) noexcept {
    if (!package) return nullptr;
    try {
        return body(*static_cast<KVDFile*>(package));
    } catch (...) {
        return nullptr;
    }
}

// The href form of a single byte, or null when it stays as it is.
const char* HrefEscape(unsigned char c) {
    switch (c) {
        case '\t': return "%09";
        case '\n': return "%0A";
        case '\v': return "%0B";
        case '\r': return "%0D";
        case ' ': return "%20";
        case '"': return "%22";
        case '&': return "%26";
        case '/': return "-";
        case ':': return "%3A";
        case '<': return "%3C";
        case '>': return "%3E";
        default: return nullptr;
    }
}

// Bytes an undecodable character spans: its lead byte and the continuation bytes that
// follow it inside the sequence the lead announces, so that one broken character stays
// one character.
std::size_t BrokenSpan(const char* p) {
    const unsigned char lead = static_cast<unsigned char>(*p);
    if (lead < 0xC2 || lead > 0xF4) return 1;  // no lead byte at all
    const std::size_t announced = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t n = 1;
    while (n < announced && (static_cast<unsigned char>(p[n]) & 0xC0) == 0x80) ++n;
    return n;
}

}  // namespace

const char* KVDFile_MakeFolderPath(void* package, const char* name, uint32_t folder) {
    return TextWord(package, [&](KVDFile& f) -> const char* {
        const char* text = KVDFolderText(folder);
        if (!name || !text) return nullptr;
        f.folderPath.assign(text).append(name);
        return f.folderPath.c_str();
    });
}

const char* KVDFile_PercentEncodeHref(void* package, const char* text) {
    return TextWord(package, [&](KVDFile& f) -> const char* {
        if (!text || !*text) return nullptr;
        std::string base;
        if (IsIdentifierText(text)) {
            base = text;
        } else {
            for (const char* p = text; *p;) {
                uint32_t codePoint = 0;
                const int n = DecodeUtf8Char(p, codePoint);
                if (n == 0 || codePoint > 0xFFFF) return nullptr;
                if (n > 1) {
                    base.append(p, static_cast<std::size_t>(n));
                } else if (const char* escaped = HrefEscape(static_cast<unsigned char>(*p))) {
                    base.append(escaped);
                } else {
                    base.push_back(*p);
                }
                p += n;
            }
        }
        // The first of base, base1, base2, ... that this package has not handed out yet.
        std::string candidate = base;
        for (uint64_t counter = 1; f.issuedHrefs.count(candidate); ++counter) {
            f.numberFormatter.str(std::string());
            f.numberFormatter << counter;
            candidate = base + f.numberFormatter.str();
        }
        f.issuedHrefs.insert(candidate);
        f.href = std::move(candidate);
        return f.href.c_str();
    });
}

const char* KVDFile_MakeScriptIdentifier(void* package, const char* name) {
    return TextWord(package, [&](KVDFile& f) -> const char* {
        if (!name || !*name) return nullptr;
        std::string id;
        bool singleBytesOnly = true;
        bool first = true;
        for (const char* p = name; *p; first = false) {
            uint32_t codePoint = 0;
            const int n = DecodeUtf8Char(p, codePoint);
            std::size_t length = static_cast<std::size_t>(n);
            bool inClass = false;
            if (n == 0) {
                length = BrokenSpan(p);
            } else if (n == 1 && static_cast<unsigned char>(*p) >= 0x80) {
                inClass = false;  // a continuation byte standing alone is no character
            } else {
                inClass = first ? IsScriptIdentifierStart(codePoint) : IsScriptIdentifierPart(codePoint);
            }
            if (length > 1) singleBytesOnly = false;
            if (inClass) {
                id.append(p, length);
            } else {
                id.push_back('_');
            }
            p += length;
        }
        if (singleBytesOnly) {
            if (f.keywords.lookup(id.c_str()) != kHashMiss) {
                while (f.keywords.lookup(id.c_str()) != kHashMiss) id.push_back('_');
            } else {
                while (f.functionNames.lookup(id.c_str()) != kHashMiss) id.push_back('_');
            }
        }
        f.identifier = std::move(id);
        return f.identifier.c_str();
    });
}

}  // namespace zent
