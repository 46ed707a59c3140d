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
    if (state.tagState == TagState::startOpen) out.push_back('>');
    if (state.preserveSpace) out.append(state.pendingText);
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
        state.tagState = TagState::tagClosed;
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
        state.tagState = TagState::tagClosed;
        return RecordIfSet(state);
    });
}

ZentrovaError* KVDWriter_RawXMLText(void* handle, const char* text, int32_t length) {
    return WriterEntry(handle, kKVDWord_RawXMLText, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        CheckWriterCondition(state.rawXml, &state.error, 13);
        if (!text || !*text) return nullptr;
        const std::string bytes = TextBytes(state, text, length);
        // Written as it is, the text must be what XML holds.
        CheckWriterCondition(IsUtf8Text(bytes.data(), bytes.size()), &state.error, kCodeBadCharacter);
        if (state.tagState == TagState::startOpen) {
            state.output.write(">", 1);
            state.tagState = TagState::tagClosed;
        }
        state.output.write(bytes.data(), bytes.size());
        return RecordIfSet(state);
    });
}

ZentrovaError* KVDWriter_StartForeignElement(void* handle, const char* localName, void* attributes,
                                             const char* prefix, const char* namespaceURI) {
    return WriterEntry(handle, kKVDWord_StartForeignElement, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        WriteForeignStartTag(state, localName, static_cast<const RNPrivAttrs*>(attributes), prefix, namespaceURI);
        return RecordIfSet(state);
    });
}

ZentrovaError* KVDWriter_EndForeignElement(void* handle, const char* localName, const char* prefix,
                                           const char* namespaceURI) {
    return WriterEntry(handle, kKVDWord_EndForeignElement, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        WriteForeignEndTag(state, localName, prefix, namespaceURI);
        return RecordIfSet(state);
    });
}

}  // namespace zent
