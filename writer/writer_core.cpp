// Writer core: writer states, namespace declarations, versions and the entry shell's
// helpers. The tags are in writer/tags.cpp.
#include "core/emit/emitters.h"
#include "core/emit/escape.h"
#include "core/emit/group_emitters.h"
#include "core/emit/output_text.h"
#include "core/namespaces.h"
#include "core/values/version.h"
#include "core/vocab/vocab.h"
#include "writer/kvd_writer.h"

namespace zent {

namespace {

// An attribute left out: "Invalid attribute value", severity 1.
constexpr int32_t kCodeLeftOut = 7;

}  // namespace

// ---- Writer states ------------------------------------------------------------------------

ZentrovaKVDWriterData* CreateKVDWriter(void* streamContext, const ZentrovaOutputStreamProcs* stream,
                                       bool writesDocument, bool ownsStream) {
    // Refused before anything is allocated, so this throw leaves nothing to free.
    if (!stream) throw error(9);
    auto* state = new ZentrovaKVDWriterData(writesDocument);
    // Until the return, the new state belongs to this function alone: if setCallbacks throws, it
    // is deleted here and the exception passes on. A caller gets either a writer to release with
    // DestroyKVDWriter or an exception.
    try {
        state->output.setCallbacks(streamContext, stream, ownsStream);
    } catch (...) {
        delete state;
        throw;
    }
    return state;
}

void DestroyKVDWriter(ZentrovaKVDWriterData* state) { delete state; }

void PrepareKVDWriterForTLF(ZentrovaKVDWriterData& state) {
    state.tlf.startTagWriter = &KVDStartTagWriter;
    state.tlf.endTagWriter = &KVDEndTagWriter;
    state.tlf.baseTagId = kvd_id::TextFlow;
    PushNamespaceURI(state, kKVDNamespace);
}

// ---- Namespaces ---------------------------------------------------------------------------

void DeclareNamespacePrefix(ZentrovaKVDWriterData& state, NamespaceScope& declarations, const std::string& prefix,
                            const std::string& uri) {
    DeclareScopedNamespace(state, declarations, prefix, uri);
}

// Ordinary attributes are written as they are met, while declarations gather in a map and follow
// them, so a prefix is declared once however many attributes use it. With defer set, both go to
// pendingAttributes instead of the output. The result tells whether the list held any attribute at
// all, even one that was skipped or was itself a declaration.
bool WriteNamespaceDecls(ZentrovaKVDWriterData& state, const RNPrivAttrs* attributes,
                         const NamespaceScope* initialDeclarations, bool defer) {
    // A copy: prefixes added below do not reach the caller's map.
    NamespaceScope declarations = initialDeclarations ? *initialDeclarations : NamespaceScope();
    if (defer) state.pendingAttributes.clear();

    // An attribute goes to the output, or through scratchText to the pending attributes. An
    // empty value is written too: it is the element's own data, which a copy must keep.
    auto write = [&](const char* name, const char* value, bool toScratch) {
        if (*value) {
            EmitEscapedAttribute(state, name, value, nullptr, toScratch);
            return;
        }
        WriteEscapedAttribute(state, name, value, toScratch);
        // For an empty value the digest is fed by hand, and only when the attribute goes straight
        // to the output.
        if (!toScratch) state.digestStream.writeStringPair(name, value);
    };
    auto emit = [&](const char* name, const char* value) {
        if (defer) {
            // The scratch text must start empty for each attribute; otherwise the append below
            // would repeat the earlier ones.
            state.scratchText.clear();
            write(name, value, true);
            state.pendingAttributes.append(state.scratchText);
        } else {
            write(name, value, false);
        }
    };

    bool any = false;
    bool skipped = false;
    if (attributes) {
        std::string qualified;
        for (const auto& entry : attributes->attributes()) {
            const PrivAttr& a = entry.second;
            any = true;
            if (!PrivateAttributePlaceable(state, a, true)) {
                skipped = true;
                continue;
            }
            // Here the local name is the prefix being declared and the value is its URI. It only
            // joins the map; emitting it here as well would write the declaration twice.
            if (a.namespaceURI == kXmlnsNamespace) {
                DeclareNamespacePrefix(state, declarations, a.localName, a.value);
                continue;
            }
            // An attribute with prefix p and local name q is written as p:q, and p joins the map
            // so that its declaration follows on the same tag.
            if (!a.prefix.empty()) DeclareNamespacePrefix(state, declarations, a.prefix, a.namespaceURI);
            qualified.clear();
            if (!a.prefix.empty()) qualified.append(a.prefix).push_back(':');
            qualified.append(a.localName);
            emit(qualified.c_str(), a.value.c_str());
        }
    }
    // What cannot be placed is left out: the element goes on without it, and says so.
    if (skipped) SetWriterError(&state.error, kCodeLeftOut, 1);

    // Pushed even when the map is empty, so a call that gets this far adds exactly one scope.
    state.namespaceScopes.push_back(declarations);

    for (const auto& d : declarations) {  // std::map: ascending byte order of the prefix
        // A prefix bound to an empty URI stays in the pushed scope but gets no declaration in the
        // text.
        if (d.second.empty()) continue;
        OutputText text = defer ? OutputText(state.pendingAttributes) : OutputText(state);
        std::string& out = text.buffer();
        out.append(" xmlns");
        if (!d.first.empty()) out.append(":").append(d.first);
        out.push_back('=');
        AppendQuotedUri(state, out, d.second.c_str());
        text.write();
    }
    return any;
}

// ---- Versions -----------------------------------------------------------------------------

bool VersionAdmits(const ZentrovaKVDWriterData& state, int major, int minor) {
    // The minor number counts only when the majors are equal: a 2.4 document admits 2.4 and 1.9,
    // but neither 2.5 nor 3.0.
    return state.majorVersion > major || (state.majorVersion == major && state.minorVersion >= minor);
}

// Shares code 5 with NoteNewerForm, which records a warning where this one checks a condition.
void CheckVersionGate(ZentrovaKVDWriterData& state, int major, int minor) {
    CheckWriterCondition(VersionAdmits(state, major, minor), &state.error, 5);
}

void NoteNewerForm(ZentrovaKVDWriterData& state) {
    SetWriterWarning(&state.error, 5, "element or attribute newer than the document version");
}

void SetDocumentVersion(ZentrovaKVDWriterData& state, const char* kvdVersion) {
    // One parse fills all three fields, which keeps the combined value in step with the major and
    // minor numbers that VersionAdmits compares.
    const VersionNumbers v = ParseDecimalVersion(kvdVersion, true);
    state.documentVersion = v.value;
    state.majorVersion = v.major;
    state.minorVersion = v.minor;
}

// ---- Entry shell --------------------------------------------------------------------------

xqvs::QVSError* NullWriterHandleRecord() {
    // Without a handle there is no state to hold the error, so one static record serves every such
    // call. Its address stays valid, but the next call rewrites its contents.
    static xqvs::QVSError record;
    record.clear();
    SetWriterError(&record, 9, 3);
    return &record;
}

// The ranges include both ends: words 122 and 127 give 9, while 123 and 128 give 11. Words are
// matched by number, so renumbering them means changing these ranges too.
int32_t UnexpectedWriterCode(int32_t word) {
    if ((word >= 115 && word <= 122) || word == 127 || (word >= 132 && word <= 139) ||
        (word >= 141 && word <= 145) || (word >= 147 && word <= 149) || (word >= 151 && word <= 159) ||
        (word >= 170 && word <= 188) || word == 194 || word == 195 || word == 222 || word == 223)
        return 9;
    return 11;
}

}  // namespace zent
