// Hand-written words of suite 14: export properties, collections, edge pieces, character
// data and foreign elements.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/emit/emitters.h"
#include "core/emit/escape.h"
#include "core/emit/output_text.h"
#include "core/vocab/vocab.h"
#include "jsx/jsx_words.h"
#include "jsx/jsx_writer.h"
#include "writer/export_keys.h"
#include "writer/kvd_writer.h"
#include "writer/writer_words.h"

namespace zent {

namespace {

// Callers pass these two keys as text and SameKey compares them whole, so changing one character
// here would send a client's key on to the document writer's words.
constexpr const char* kVerbosePathKey = "vorpa/nuv/private/jsx/export/property/emit/verbose/path/data";
constexpr const char* kSuppressDeclsKey = "vorpa/nuv/private/jsx/export/property/emit/suppress/namespace/decls";

// The pointer test spares strcmp when the caller passes the very constant; a null key equals none
// of the known keys and never reaches strcmp.
bool SameKey(const char* key, const char* known) { return key == known || (key && std::strcmp(key, known) == 0); }

// The bytes of a text as the character words take them: length bytes when length is 1 or
// more, else up to the NUL.
std::string TextOf(const char* text, int32_t length) {
    // With "abc", length 2 gives "ab" while 0 or -1 gives "abc". A counted text needs no NUL at
    // its end but must have length readable bytes. Callers must keep null out, as std::string
    // cannot be built from it.
    return length >= 1 ? std::string(text, static_cast<std::size_t>(length)) : std::string(text);
}

// The same without NUL bytes, which XML cannot hold: they go, and what follows them stays.
std::string TextWithoutNuls(const char* text, int32_t length) {
    std::string bytes = TextOf(text, length);
    // remove only moves the kept bytes to the front and returns their new end; erase then cuts the
    // tail. The five counted bytes a, b, NUL, c, d come out as "abcd".
    bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
    return bytes;
}

// Closes an open start tag before character data.
void CloseOpenTag(ZentrovaKVDWriterData& state, std::string& out) {
    // The '>' goes only into out, so the caller has to write out afterwards, or the recorded state
    // and the output disagree. With no start tag open nothing is added, but the state still
    // becomes tagClosed.
    if (state.tagState == TagState::startOpen) out.push_back('>');
    state.tagState = TagState::tagClosed;
}

// Entry and Entry9 differ only in the code they give WriterEntryCoded: the foreign-element words
// pass 9, the collection and character words 11.
template <class Body>
ZentrovaError* Entry(void* handle, Body&& body) {
    return WriterEntryCoded(handle, 11, std::forward<Body>(body));
}
template <class Body>
ZentrovaError* Entry9(void* handle, Body&& body) {
    return WriterEntryCoded(handle, 9, std::forward<Body>(body));
}

}  // namespace

// ---- Properties and collections ---------------------------------------------------------

ZentrovaError* JSXWriter_ReportError(void* handle, int32_t severity, ZentrovaError* error) {
    // The handle points to a ZentrovaKVDWriterData, the document writer's own state type, so it is
    // passed on unchanged. The wrapper gives the suite table a JSXWriter_ name whose signature
    // must match the operation list, or suite.cpp does not compile.
    return KVDWriter_ReportError(handle, severity, error);
}
ZentrovaError* JSXWriter_SetParser(void* handle, void* parser) { return KVDWriter_SetParser(handle, parser); }

// The writer's own two keys here; the document writer's version key means nothing to it;
// the rest as for the document writer (the 2.1 key acts at any time: no content check).
ZentrovaError* JSXWriter_SetExportProperty(void* handle, const char* key, const void* value) {
    // A null handle, key or value skips all the JSX cases and is left to the document writer's
    // word, so the casts and reads below need no null checks of their own.
    if (handle && key && value) {
        auto& state = *static_cast<ZentrovaKVDWriterData*>(handle);
        if (SameKey(key, kVerbosePathKey) || SameKey(key, kSuppressDeclsKey)) {
            // Only these two keys take a 32-bit value (the 2.1 key is one byte).
            const bool on = *static_cast<const uint32_t*>(value) != 0;
            (SameKey(key, kVerbosePathKey) ? state.verbosePathData : state.suppressNamespaceDecls) = on;
            return ToC(RecordIfSet(state));
        }
        // Accepted without effect: returning here keeps the key from reaching
        // KVDWriter_SetExportProperty.
        if (SameKey(key, kExportSetKVDVersionKey)) return ToC(RecordIfSet(state));
        if (SameKey(key, kExportKVDVersion21Key)) {
            // A zero byte changes nothing, so this key can switch to 2.1 but not back. The three
            // fields are set together because they hold one version, whole and in parts.
            if (*static_cast<const uint8_t*>(value) != 0) {
                state.documentVersion = 2.1;
                state.majorVersion = 2.0;
                state.minorVersion = 1.0;
            }
            return ToC(RecordIfSet(state));
        }
    }
    return KVDWriter_SetExportProperty(handle, key, value);
}

ZentrovaError* JSXWriter_GetExportProperty(void* handle, const char* key, void* out) {
    if (handle && key && out && (SameKey(key, kVerbosePathKey) || SameKey(key, kSuppressDeclsKey))) {
        auto& state = *static_cast<ZentrovaKVDWriterData*>(handle);
        const bool verbose = SameKey(key, kVerbosePathKey);
        // out is the address of the caller's pointer, and the answer goes through that pointer as
        // 32 bits; when it is null nothing is stored. Verbose path data reads as 0 inside a guide
        // layer even after being set to 1, while the stored flag stays as it was.
        if (void* d = *static_cast<void**>(out))
            *static_cast<uint32_t*>(d) = verbose ? (state.verbosePathData && !state.inGuideLayer ? 1 : 0)
                                                 : (state.suppressNamespaceDecls ? 1 : 0);
        return ToC(RecordIfSet(state));
    }
    return KVDWriter_GetExportProperty(handle, key, out);
}

ZentrovaError* JSXWriter_StartCollection(void* handle, int32_t id) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        CheckWriterCondition(id > 0, &state.error, 5);
        WriteStartTag(state, id);
        // The flag changes after the tag, so a WriteStartTag that throws leaves rawXml as it was.
        if (IsRawXmlCollection(id)) state.rawXml = true;
        return nullptr;
    });
}

ZentrovaError* JSXWriter_EndCollection(void* handle, int32_t id) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        // The highest id let through is 1073741823, which is 2^30 - 1; 0 and negative ids fail as
        // they do at the start.
        CheckWriterCondition(id >= 1 && id <= 1073741823, &state.error, 5);
        WriteEndTag(state, id);
        if (IsRawXmlCollection(id)) state.rawXml = false;
        return nullptr;
    });
}

// ---- Edges: the document writer's words --------------------------------------------------

ZentrovaError* JSXWriter_StartCubicsSegment(void* h, int32_t a0, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                                            int32_t a5, const int32_t* x, const int32_t* y) {
    // The edge words add no JSX step: the arguments go on in the same order and the result comes
    // back as it is, so a change to the document writer's edge words changes the JSX output too.
    return KVDWriter_StartCubicsSegment(h, a0, a1, a2, a3, a4, a5, x, y);
}
ZentrovaError* JSXWriter_EndCubicsSegment(void* h, const int32_t* x, const int32_t* y) {
    return KVDWriter_EndCubicsSegment(h, x, y);
}
ZentrovaError* JSXWriter_EdgeMoveTo(void* h, int32_t x, int32_t y) { return KVDWriter_EdgeMoveTo(h, x, y); }
ZentrovaError* JSXWriter_CubicsMoveTo(void* h, int32_t x, int32_t y) { return KVDWriter_CubicsMoveTo(h, x, y); }
ZentrovaError* JSXWriter_EdgeLineTo(void* h, int32_t x, int32_t y, int32_t form, uint32_t style) {
    return KVDWriter_EdgeLineTo(h, x, y, form, style);
}
ZentrovaError* JSXWriter_EdgeQuadraticCurveTo(void* h, int32_t cx, int32_t cy, int32_t x, int32_t y, int32_t form,
                                              uint32_t style) {
    return KVDWriter_EdgeQuadraticCurveTo(h, cx, cy, x, y, form, style);
}
ZentrovaError* JSXWriter_CubicsSegmentPoint(void* h, int32_t x, int32_t y, int32_t upper, int32_t p) {
    return KVDWriter_CubicsSegmentPoint(h, x, y, upper, p);
}

// ---- Character data ---------------------------------------------------------------------

ZentrovaError* JSXWriter_Characters(void* handle, const char* text, int32_t length) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        // Null returns before anything happens, so an open start tag stays open; an empty text
        // goes on to the '>' step.
        if (!text) return nullptr;
        // AppendEscapedXml gets a C string without a length, so a NUL left inside would end the
        // text there.
        const std::string bytes = TextWithoutNuls(text, length);
        OutputText content(state);
        // Not CloseOpenTag: a text refused by the escaping leaves the start tag open.
        if (state.tagState == TagState::startOpen) content.buffer().push_back('>');
        uint8_t single = 0;
        if (AppendEscapedXml(state, bytes.c_str(), content.buffer(), &single, true)) throw error(1);
        state.tagState = TagState::tagClosed;
        content.write();
        return nullptr;
    });
}

ZentrovaError* JSXWriter_Cdata(void* handle, const char* text, int32_t length) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        OutputText content(state);
        // Closing comes before the null test, so a null text still ends an open start tag, unlike
        // in JSXWriter_Characters.
        CloseOpenTag(state, content.buffer());
        if (text) {
            const std::string bytes = TextWithoutNuls(text, length);
            if (AppendCheckedCData(state, content.buffer(), bytes.data(), bytes.size()))
                throw error(static_cast<int32_t>(state.error.code));
        }
        content.write();
        return nullptr;
    });
}

ZentrovaError* JSXWriter_RawXMLText(void* handle, const char* text, int32_t length) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        if (!text || !*text) return nullptr;
        // TextOf keeps NUL bytes, so that a counted text with one inside meets the check instead
        // of being silently shortened.
        const std::string bytes = TextOf(text, length);
        // Written as it is, the text must be what XML holds: UTF-8 without a NUL.
        CheckWriterCondition(IsUtf8Text(bytes.data(), bytes.size()), &state.error, 1);
        OutputText content(state);
        CloseOpenTag(state, content.buffer());
        content.buffer().append(bytes);
        content.write();
        return nullptr;
    });
}

// ---- Foreign elements -------------------------------------------------------------------

ZentrovaError* JSXWriter_StartForeignElement(void* handle, const char* localName, void* attributes,
                                             const char* prefix, const char* uri) {
    return Entry9(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        // attributes arrives untyped and is taken to be an RNPrivAttrs; the cast cannot check
        // this.
        WriteForeignStartTag(state, localName, static_cast<const RNPrivAttrs*>(attributes), prefix, uri);
        return RecordIfSet(state);
    });
}

ZentrovaError* JSXWriter_EndForeignElement(void* handle, const char* localName, const char* prefix, const char* uri) {
    return Entry9(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        WriteForeignEndTag(state, localName, prefix, uri);
        return RecordIfSet(state);
    });
}

}  // namespace zent
