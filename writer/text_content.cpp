// Text content and foreign elements of the document writer: character data, CDATA sections,
// verbatim XML inside the XML-valued collections, and elements of other namespaces with
// their declarations and private attributes.
#include <cstring>
#include <string>

#include "core/emit/emitters.h"
#include "core/emit/escape.h"
#include "core/emit/group_emitters.h"
#include "core/emit/layout.h"
#include "core/emit/output_text.h"
#include "core/namespaces.h"
#include "core/vocab/vocab.h"
#include "writer/geometry_pending.h"
#include "writer/kvd_writer.h"
#include "writer/writer_words.h"

namespace zent {

namespace {

constexpr int32_t kForeignId = kvd_id::kOutsideVocabulary;  // 380
constexpr int32_t kCodeBadCharacter = 1;  // "Invalid XML character found"

// The bytes of a text argument: `length` of them, or up to the first NUL when length is
// below 1. An embedded NUL cannot be written as XML: refused with code 1.
std::string TextBytes(ZentrovaKVDWriterData& state, const char* text, int32_t length) {
    if (length < 1) return std::string(text);
    std::string bytes(text, static_cast<std::size_t>(length));
    CheckWriterCondition(bytes.find('\0') == std::string::npos, &state.error, kCodeBadCharacter);
    return bytes;
}

// Where character data may stand: the characters and script collections and foreign
// elements. CDATA may stand there too, and anywhere inside an XML-valued collection.
bool TextAllowedHere(const ZentrovaKVDWriterData& state) {
    const ElementStackEntry* top = InnermostElement(state);
    return top && (top->id == kvdprop_id::characters || top->id == kvdprop_id::script || top->id == kForeignId);
}

// Closes an open start tag before content; in preserve-space mode the held-back white space
// follows it (the caller clears it once the content is written).
void AppendContentLead(const ZentrovaKVDWriterData& state, std::string& out) {
    if (state.tagState == 1) out.push_back('>');
    if (state.preserveSpace) out.append(state.pendingText);
}

// The default namespace an element without prefix inherits: the nearest foreign scope that
// binds the empty prefix, else the document namespace while a document element (which the
// part's first element declares it on) is open.
std::string InheritedDefaultNamespace(const ZentrovaKVDWriterData& state) {
    if (const std::string* bound = state.namespaceScopes.find("")) return *bound;
    for (const ElementStackEntry& e : state.elementStack)
        if (e.id != kForeignId) return kKVDNamespace;
    return std::string();
}

std::string ForeignName(const char* prefix, const char* localName, const char* uri) {
    return std::string(uri ? uri : "") + (prefix ? prefix : "") + localName;
}

}  // namespace

ZentrovaError* KVDWriter_Characters(void* handle, const char* text, int32_t length) {
    return WriterEntry(handle, kKVDWord_Characters, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        CheckWriterCondition(TextAllowedHere(state), &state.error, 13);
        if (!text) return nullptr;
        const std::string bytes = TextBytes(state, text, length);
        OutputText content(state);
        AppendContentLead(state, content.buffer());
        uint8_t single = 0;
        // Escaped as an attribute value is: the text never holds a bare ">" or line break.
        // Text that is no UTF-8 is refused whole (recorded by the escaping).
        if (xqvs::QVSError* failed = AppendEscapedXml(state, bytes.c_str(), content.buffer(), &single, true))
            return failed;
        if (state.preserveSpace) state.pendingText.clear();
        content.write();
        state.tagState = 2;
        return RecordIfSet(state);
    });
}

ZentrovaError* KVDWriter_Cdata(void* handle, const char* text, int32_t length) {
    return WriterEntry(handle, kKVDWord_Cdata, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        CheckWriterCondition(TextAllowedHere(state) || state.rawXml, &state.error, 13);
        if (!text) return nullptr;
        const std::string bytes = TextBytes(state, text, length);
        OutputText content(state);
        AppendContentLead(state, content.buffer());
        if (xqvs::QVSError* failed = AppendCheckedCData(state, content.buffer(), bytes.data(), bytes.size()))
            return failed;
        if (state.preserveSpace) state.pendingText.clear();
        content.write();
        state.tagState = 2;
        return RecordIfSet(state);
    });
}

ZentrovaError* KVDWriter_RawXMLText(void* handle, const char* text, int32_t length) {
    return WriterEntry(handle, kKVDWord_RawXMLText, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        CheckWriterCondition(state.rawXml, &state.error, 13);
        if (!text || !*text) return nullptr;
        const std::string bytes = TextBytes(state, text, length);
        if (state.tagState == 1) {
            state.output.write(">", 1);
            state.tagState = 2;
        }
        state.output.write(bytes.data(), bytes.size());
        return RecordIfSet(state);
    });
}

ZentrovaError* KVDWriter_StartForeignElement(void* handle, const char* localName, void* attributes,
                                             const char* prefix, const char* namespaceURI) {
    return WriterEntry(handle, kKVDWord_StartForeignElement, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        const std::string local = localName ? localName : "", ownPrefix = prefix ? prefix : "",
                          uri = namespaceURI ? namespaceURI : "";
        CheckWriterCondition(IsXmlNameWithoutColon(state, local.c_str()) && IsOptionalXmlName(state, ownPrefix.c_str()),
                             &state.error, 9);
        // After the part's root element has closed there is no place for another element.
        CheckWriterCondition(!TopLevelEnded(state), &state.error, 13);
        const auto* set = static_cast<const RNPrivAttrs*>(attributes);
        if (set) {
            for (const auto& entry : set->attributes()) {
                const PrivAttr& a = entry.second;
                CheckWriterCondition(IsXmlNameWithoutColon(state, a.localName.c_str()) && IsOptionalXmlName(state, a.prefix.c_str()),
                                     &state.error, 9);
                // A namespaced attribute needs a prefix: unprefixed attributes have no namespace.
                CheckWriterCondition(a.namespaceURI == kXmlnsNamespace || a.namespaceURI.empty() || !a.prefix.empty(),
                                     &state.error, 9);
            }
        }

        // Without prefix and namespace under a default namespace, the element undeclares it.
        const bool undeclare = ownPrefix.empty() && uri.empty() && !InheritedDefaultNamespace(state).empty();
        NamespaceScope own;
        DeclareNamespacePrefix(state, own, ownPrefix, uri);

        // Inside text or another foreign element a line break would become content.
        const bool layout = !state.preserveSpace && !TextAllowedHere(state);
        // A Path's data or an Edge's strings still pending go into their open tag first; edge
        // pieces after this child are refused.
        if (state.tagState == 1) FlushPendingGeometry(state);
        OutputText text(state);
        std::string& tag = text.buffer();
        if (state.tagState == 1) {
            tag.push_back('>');
            if (layout) tag.append(state.newline);
            ++state.depth;
        }
        if (state.preserveSpace) {
            tag.append(state.pendingText);
            state.pendingText.clear();
        } else if (layout) {
            AppendIndent(state, tag);
        }
        tag.push_back('<');
        if (!ownPrefix.empty()) tag.append(ownPrefix).push_back(':');
        tag.append(local);

        // Attributes and declarations go to the pending text; nothing is written before the
        // whole tag is known, so a refused value leaves no trace.
        WriteNamespaceDecls(state, set, &own, true);
        if (undeclare) {
            state.pendingAttributes.append(" xmlns=\"\"");
            state.namespaceScopes.bindInBack("", "");
        }
        tag.append(state.pendingAttributes);
        state.pendingAttributes.clear();
        if (state.elementStack.empty()) state.topElementWritten = true;
        text.write();
        state.tagState = 1;
        StartElementEntry(state, kForeignId, ForeignName(prefix, local.c_str(), namespaceURI).c_str());
        return RecordIfSet(state);
    });
}

ZentrovaError* KVDWriter_EndForeignElement(void* handle, const char* localName, const char* prefix,
                                           const char* namespaceURI) {
    return WriterEntry(handle, kKVDWord_EndForeignElement, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        CheckWriterCondition(localName && *localName, &state.error, 9);
        const ElementStackEntry* top = InnermostElement(state);
        CheckWriterCondition(top && top->id == kForeignId && top->name == ForeignName(prefix, localName, namespaceURI),
                             &state.error, 12);
        OutputText text(state);
        std::string& out = text.buffer();
        if (state.tagState == 1) {
            out.append("/>");
        } else {
            out.append("</");
            if (prefix && *prefix) out.append(prefix).push_back(':');
            out.append(localName).push_back('>');
        }
        PopElement(state);
        // No line break while preserving space, nor where it would become text content.
        if (!state.preserveSpace && !TextAllowedHere(state)) out.append(state.newline);
        text.write();
        state.tagState = 2;
        if (!state.namespaceScopes.empty()) state.namespaceScopes.pop_back();
        return RecordIfSet(state);
    });
}

}  // namespace zent
