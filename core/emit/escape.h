// XML escaping of UTF-8 text for attribute values and character data, and CDATA sections.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/state/user_data.h"
#include "core/streams.h"

namespace zent {

// Appends the escaped form of a NUL-terminated UTF-8 text to out.
//
// Always: "&" -> "&amp;", "<" -> "&lt;"; bytes 00..08, 0B, 0C, 0E..1F dropped. Attribute
// mode: ">" -> "&gt;", a quotation mark -> "&quot;" unless the text holds one and no
// apostrophe (then it stays and *singleQuote is set: write the value between apostrophes),
// an apostrophe -> "&apos;" unless the text holds one and no quotation mark. Text mode:
// quotes stay, and ">" stays except where a "]]" stands before it (or where fewer than two
// bytes of the text stand before it and they are "]": the text written before may end in
// "]"), so character data never holds "]]>". Tab, line feed and carriage return become
// "&#x9;", "&#xA;", "&#xD;" in attribute mode or when the block's textEscape is 1;
// otherwise tab and line feed stay, CR LF becomes LF and a lone CR the writer's newline.
//
// UTF-8 is checked whole (no overlong forms, surrogates, code points above U+10FFFF or the
// non-characters U+FFFE and U+FFFF): a bad sequence records writer code 1 ("Invalid XML
// character found"), a sequence cut off by the end of the text code 11, in the block's
// error record, which is returned; out is then left as it was on entry, so nothing of the
// value is written. Null on success; a null text returns null and changes nothing. Memory
// running out throws std::bad_alloc, with out left as it was on entry.
xqvs::QVSError* AppendEscapedXml(ZentrovaUserData& block, const char* text, std::string& out,
                                 uint8_t* singleQuote, bool attributeMode);

// The same into a cleared out (which is left empty after a failure). The single-quote flag
// is set to 0 first, then as above.
xqvs::QVSError* EscapeXmlAttributeValue(ZentrovaUserData* block, const char* text, std::string* out,
                                        uint8_t* singleQuote, bool attributeMode);

// out = "<![CDATA[" + the bytes with each "]]>" replaced by "]]>]]&gt;<![CDATA[" + "]]>".
void BuildCDataText(std::string& out, const char* text, std::size_t length);
// Appends that form to out.
void AppendCDataText(std::string& out, const char* text, std::size_t length);
// Whether name is an XML name without a colon (a letter, "_" or a non-ASCII byte, then also
// digits, "." and "-") whose non-ASCII bytes are UTF-8: what an element or attribute name or a
// prefix must be. The block's record is left as it was.
bool IsXmlNameWithoutColon(ZentrovaUserData& block, const char* name);
// The same for a name that may be absent: an empty text (a prefix not given) passes too.
inline bool IsOptionalXmlName(ZentrovaUserData& block, const char* name) {
    return !name || !*name || IsXmlNameWithoutColon(block, name);
}

// The CDATA form of a text that XML can hold, appended to out: UTF-8 is checked as the
// escaping checks it (code 1, or 11 for a sequence cut off, in the block's record, which is
// returned with nothing appended), and control bytes other than tab, line feed and carriage
// return are dropped. A carriage return, which a reader would take for a line feed inside a
// section, goes out as "&#xD;" between two sections. A null text gives an empty section.
xqvs::QVSError* AppendCheckedCData(ZentrovaUserData& block, std::string& out, const char* text, std::size_t length);
// Whether the length bytes are UTF-8 as the escaping takes it, without a NUL or any other
// control byte than tab, line feed and carriage return: what verbatim XML text may hold.
bool IsUtf8Text(const char* text, std::size_t length);
// The CDATA form written with one write call.
void WriteCData(xqvs::IQVSOutputStream& stream, const char* text, std::size_t length);
void WriteCData(xqvs::IQVSOutputStream& stream, const char* text);

}  // namespace zent
