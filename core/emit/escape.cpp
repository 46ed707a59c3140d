// XML escaping and CDATA sections.
#include "core/emit/escape.h"

#include <cstring>
#include <new>

namespace zent {

namespace {

// ASCII bytes copied as they stand in both modes: printable characters other than the
// five that may need a reference, and DEL.
struct PlainTable {
    bool plain[128];
    constexpr PlainTable() : plain() {
        for (int c = 0x20; c < 0x80; ++c) plain[c] = true;
        for (unsigned char c : {'"', '\'', '&', '<', '>'}) plain[c] = false;
    }
};
constexpr PlainTable kPlain;

inline bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

enum class Utf8Result { kValid, kInvalid, kCutOff };

// Checks the sequence at p (lead byte >= 0x80) and gives its length.
Utf8Result CheckUtf8(const unsigned char* p, std::size_t& length) {
    const unsigned char lead = p[0];
    unsigned char low = 0x80, high = 0xBF;  // range of the first continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return Utf8Result::kInvalid;  // stray continuation, C0, C1, F5..FF
    }
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char c = p[k];
        if (c == 0) return Utf8Result::kCutOff;
        if (!IsContinuation(c)) return Utf8Result::kInvalid;
        if (k == 1 && (c < low || c > high)) return Utf8Result::kInvalid;
    }
    // U+FFFE and U+FFFF are not XML characters.
    if (lead == 0xEF && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF)) return Utf8Result::kInvalid;
    return Utf8Result::kValid;
}

}  // namespace

namespace {

xqvs::QVSError* Escape(ZentrovaUserData& block, const char* text, std::string& out, uint8_t* singleQuote,
                       bool attributeMode, std::size_t entryLength) {
    const bool hasQuote = std::strchr(text, '"') != nullptr;
    const bool hasApostrophe = std::strchr(text, '\'') != nullptr;
    const bool keepQuote = hasQuote && !hasApostrophe;
    const bool keepApostrophe = hasApostrophe && !hasQuote;
    if (singleQuote && keepQuote) *singleQuote = 1;
    const bool useReferences = attributeMode || block.textEscape == 1;

    auto fail = [&](int32_t code) {
        out.resize(entryLength);
        return SetWriterError(&block.error, code, 3);
    };

    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* run = p;  // start of bytes not yet appended
    auto flush = [&] {
        if (p > run) out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
    };
    while (*p) {
        const unsigned char c = *p;
        if (c < 0x80 && kPlain.plain[c]) {
            ++p;
            continue;
        }
        if (c >= 0x80) {
            std::size_t length = 0;
            switch (CheckUtf8(p, length)) {
                case Utf8Result::kValid:
                    p += length;
                    continue;
                case Utf8Result::kInvalid:
                    return fail(1);
                case Utf8Result::kCutOff:
                    return fail(11);
            }
        }
        flush();
        switch (c) {
            case '&':
                out.append("&amp;");
                break;
            case '<':
                out.append("&lt;");
                break;
            case '>': {
                // Judged on what this call has written so far (dropped bytes leave no gap).
                const std::size_t produced = out.size() - entryLength;
                const char* tail = out.data() + out.size();
                const bool afterBrackets =
                    produced >= 2 ? (tail[-1] == ']' && tail[-2] == ']') : (produced == 0 || tail[-1] == ']');
                if (attributeMode || afterBrackets)
                    out.append("&gt;");
                else
                    out.push_back('>');
                break;
            }
            case '"':
                if (!attributeMode || keepQuote)
                    out.push_back('"');
                else
                    out.append("&quot;");
                break;
            case '\'':
                if (!attributeMode || keepApostrophe)
                    out.push_back('\'');
                else
                    out.append("&apos;");
                break;
            case '\t':
                if (useReferences)
                    out.append("&#x9;");
                else
                    out.push_back('\t');
                break;
            case '\n':
                if (useReferences)
                    out.append("&#xA;");
                else
                    out.push_back('\n');
                break;
            case '\r':
                if (useReferences)
                    out.append("&#xD;");
                else if (p[1] != '\n')
                    out.append(block.newlineText ? *block.newlineText : std::string("\n"));
                break;
            default:
                break;  // other control bytes are dropped
        }
        ++p;
        run = p;
    }
    flush();
    return nullptr;
}

}  // namespace

// Failures of the text come back as the block's record: a library exception keeps its code,
// anything else is code 11. Memory running out is no fault of the text: it goes on to the
// caller as the exception it is, so that the operation fails instead of passing it off as a
// value it could not write (which callers report as a warning and leave out).
xqvs::QVSError* AppendEscapedXml(ZentrovaUserData& block, const char* text, std::string& out,
                                 uint8_t* singleQuote, bool attributeMode) {
    if (!text) return nullptr;
    const std::size_t entryLength = out.size();
    try {
        return Escape(block, text, out, singleQuote, attributeMode, entryLength);
    } catch (const error& e) {
        out.resize(entryLength);
        return SetWriterError(&block.error, static_cast<int32_t>(e.code), 3);
    } catch (const std::bad_alloc&) {
        out.resize(entryLength);
        throw;
    } catch (...) {
        out.resize(entryLength);
        return SetWriterError(&block.error, 11, 3);
    }
}

xqvs::QVSError* EscapeXmlAttributeValue(ZentrovaUserData* block, const char* text, std::string* out,
                                        uint8_t* singleQuote, bool attributeMode) {
    if (!text) return nullptr;
    if (!block || !out) return nullptr;
    out->clear();
    if (singleQuote) *singleQuote = 0;
    return AppendEscapedXml(*block, text, *out, singleQuote, attributeMode);
}

void AppendCDataText(std::string& out, const char* text, std::size_t length) {
    static constexpr char kOpen[] = "<![CDATA[";
    static constexpr char kSplit[] = "]]>]]&gt;<![CDATA[";
    out.append(kOpen);
    if (text) {
        std::size_t from = 0;
        for (std::size_t k = 0; k + 2 < length; ++k) {
            if (text[k] == ']' && text[k + 1] == ']' && text[k + 2] == '>') {
                out.append(text + from, k - from);
                out.append(kSplit);
                k += 2;
                from = k + 1;
            }
        }
        out.append(text + from, length - from);
    }
    out.append("]]>");
}

bool IsXmlNameWithoutColon(ZentrovaUserData& block, const char* name) {
    auto start = [](unsigned char c) { return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == '_' || c >= 0x80; };
    auto inner = [&](unsigned char c) { return start(c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; };
    if (!name || !start(static_cast<unsigned char>(*name))) return false;
    for (const char* c = name; *c; ++c)
        if (!inner(static_cast<unsigned char>(*c))) return false;
    std::string escaped;
    const xqvs::QVSError saved = block.error;
    const bool utf8 = AppendEscapedXml(block, name, escaped, nullptr, true) == nullptr;
    block.error = saved;  // the caller reports a bad name its own way
    return utf8;
}

xqvs::QVSError* AppendCheckedCData(ZentrovaUserData& block, std::string& out, const char* text, std::size_t length) {
    if (!text) {
        AppendCDataText(out, nullptr, 0);
        return nullptr;
    }
    // A terminated copy, so that a sequence that runs past the given length ends at its zero.
    const std::string bytes(text, length);
    std::string kept;
    kept.reserve(length);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.c_str());
    const unsigned char* end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c >= 0x80) {
            std::size_t n = 0;
            switch (CheckUtf8(p, n)) {
                case Utf8Result::kValid:
                    kept.append(reinterpret_cast<const char*>(p), n);
                    p += n;
                    continue;
                case Utf8Result::kInvalid:
                    return SetWriterError(&block.error, 1, 3);
                case Utf8Result::kCutOff:
                    return SetWriterError(&block.error, 11, 3);
            }
        }
        // Control bytes other than tab, line feed and carriage return are no XML characters,
        // in a section as anywhere else: dropped, as the escaping drops them.
        if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') kept.push_back(static_cast<char>(c));
        ++p;
    }
    // A reader takes a carriage return inside a section for a line feed: each goes out as a
    // character reference between two sections.
    std::size_t from = 0;
    for (std::size_t cr = kept.find('\r'); cr != std::string::npos; cr = kept.find('\r', from)) {
        if (cr > from) AppendCDataText(out, kept.data() + from, cr - from);
        out.append("&#xD;");
        from = cr + 1;
    }
    if (from < kept.size() || from == 0) AppendCDataText(out, kept.data() + from, kept.size() - from);
    return nullptr;
}

bool IsUtf8Text(const char* text, std::size_t length) {
    // A terminated copy, so that a sequence that runs past the length ends at its zero.
    const std::string bytes(text ? text : "", text ? length : 0);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.c_str());
    const unsigned char* end = p + bytes.size();
    while (p < end) {
        // Control bytes other than tab, line feed and carriage return have no place in XML,
        // not even as character references: verbatim text cannot hold them.
        if (*p < 0x20 && *p != '\t' && *p != '\n' && *p != '\r') return false;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        std::size_t n = 0;
        if (CheckUtf8(p, n) != Utf8Result::kValid) return false;
        p += n;
    }
    return true;
}

void BuildCDataText(std::string& out, const char* text, std::size_t length) {
    out.clear();
    AppendCDataText(out, text, length);
}

void WriteCData(xqvs::IQVSOutputStream& stream, const char* text) {
    WriteCData(stream, text, text ? std::strlen(text) : 0);
}

void WriteCData(xqvs::IQVSOutputStream& stream, const char* text, std::size_t length) {
    std::string section;
    section.reserve(length + 16);
    AppendCDataText(section, text, length);
    stream.write(section.data(), section.size());
}

}  // namespace zent
