// Writer core: writer states, tags by element id, namespace declarations, versions and the
// entry shell's helpers.
#include "core/emit/emitters.h"
#include "core/emit/escape.h"
#include "core/emit/group_emitters.h"
#include "core/emit/layout.h"
#include "core/emit/output_text.h"
#include "core/namespaces.h"
#include "core/values/version.h"
#include "core/vocab/vocab.h"
#include "writer/geometry_pending.h"
#include "writer/kvd_writer.h"
#include "writer/writer_content.h"

namespace zent {

namespace {

constexpr const char* kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";

constexpr int32_t kPathId = kvd_id::Path;  // 305

// Whether a TLF paragraph is open: nothing inside it gets a line break or indentation,
// since a reader keeps such white space as text of the paragraph.
bool InsideTLFParagraph(const ZentrovaKVDWriterData& state) { return HasOpenElement(state, kvd_id::p); }

}  // namespace

// Whether a tag takes a line break (and indentation) in front of it.
bool StartTakesLineBreak(const ZentrovaKVDWriterData& state, int32_t id) {
    if (id == kvd_id::br || id == kvd_id::tab) return false;
    // Inside an XML-valued collection a reader keeps white space as raw text, as it does
    // inside a TLF paragraph and directly inside a foreign element.
    if (state.rawXml || InsideTLFParagraph(state)) return false;
    const ElementStackEntry* parent = InnermostElement(state);
    if (parent && parent->id == kvd_id::kOutsideVocabulary) return false;
    if ((id >= kvd_id::div && id <= kvd_id::linkActiveFormat) || id == kvd_id::img) return state.tlf.whiteSpaceCollapse == 2;
    return true;
}
bool EndTakesLineBreak(const ZentrovaKVDWriterData& state, int32_t id) {
    if (id == kvd_id::br || id == kvd_id::tab) return false;
    if (InsideTLFParagraph(state)) return false;
    if ((id >= kvd_id::div && id <= kvd_id::linkActiveFormat) || id == kvd_id::img) return state.tlf.whiteSpaceCollapse == 2;
    if (id == kvdprop_id::characters || id == kvdprop_id::script) return false;
    return !state.rawXml;
}

namespace {

void AppendPendingWhiteSpace(ZentrovaKVDWriterData& state, std::string& out) {
    out.append(state.pendingText);
    state.pendingText.clear();
}

}  // namespace

void AppendQuotedUri(ZentrovaKVDWriterData& state, std::string& out, const char* uri) {
    const std::size_t quote = out.size();
    out.push_back('"');
    uint8_t apostrophes = 0;
    if (AppendEscapedXml(state, uri, out, &apostrophes, true)) throw error(8);
    if (apostrophes) out[quote] = '\'';
    out.push_back(out[quote]);
}

namespace {

// The document's tags: its element table, the content model, and the declarations on the
// first element and on every DOMDocument.
bool DocumentRootDue(const ZentrovaKVDWriterData& state, int32_t id) {
    return !state.rootWritten || id == kvd_id::DOMDocument;
}
// The element table holds two ids without a name (the object table's first entry and the
// id of names outside the vocabulary): no tag is written for them.
const char* DocumentTagName(int32_t id) {
    const char* name = GetKVDElementName(id);
    if (!name || !*name) throw error(9);
    return name;
}
constexpr TagDialect kDocumentTags{&DocumentTagName, kvd_id::kOutsideVocabulary, &StartTakesLineBreak, &EndTakesLineBreak,
                                   &DocumentRootDue, kKVDNamespace, true, nullptr};

const TagDialect& TagsOf(const ZentrovaKVDWriterData& state) {
    return state.tagDialect ? *state.tagDialect : kDocumentTags;
}

}  // namespace

// ---- Writer states ------------------------------------------------------------------------

ZentrovaKVDWriterData* CreateKVDWriter(void* streamContext, const ZentrovaOutputStreamProcs* stream,
                                       bool writesDocument, bool ownsStream) {
    if (!stream) throw error(9);
    auto* state = new ZentrovaKVDWriterData(writesDocument);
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

// ---- Tags ---------------------------------------------------------------------------------

void AppendStartLead(ZentrovaKVDWriterData& state, std::string& out, bool lineBreak) {
    if (state.tagState == 1) {
        out.append(state.preserveSpace || !lineBreak ? ">" : state.tagClose.c_str());
        if (lineBreak) ++state.depth;
        if (state.preserveSpace) AppendPendingWhiteSpace(state, out);
        if (lineBreak) AppendIndent(state, out);
    } else if (state.tagState == 2) {
        if (state.preserveSpace) {
            AppendPendingWhiteSpace(state, out);
        } else if (lineBreak) {
            out.append(state.newline);
            AppendIndent(state, out);
        }
    }
}

void WriteStartTag(ZentrovaKVDWriterData& state, int32_t id) {
    const TagDialect& tags = TagsOf(state);
    const bool lineBreak = tags.startBreaks(state, id);
    CheckWriterCondition(id >= 1 && id <= tags.lastId, &state.error, 6);
    if (tags.checkContent) CheckWriterCondition(!RefusedByContentModel(state, id), &state.error, 13);
    const char* name = tags.name(id);
    if (state.pathState == 1) state.pathState = 0;

    if (state.tagState == 1) FlushPendingGeometry(state);  // its attributes go first
    {
        OutputText text(state);
        std::string& out = text.buffer();
        AppendStartLead(state, out, lineBreak);
        out.push_back('<');
        out.append(name);
        text.write();
    }
    state.tagState = 1;

    if (tags.rootDue(state, id)) {
        OutputText text(state);
        std::string& out = text.buffer();
        out.append(" xmlns:xsi=");
        AppendQuotedUri(state, out, kXsiNamespace);
        // A TextFlow that begins the part declares its own default namespace, the TLF one.
        if (id != kvd_id::TextFlow) {
            out.append(" xmlns=");
            AppendQuotedUri(state, out, tags.rootNamespace);
        }
        text.write();
        state.rootWritten = true;
        state.rootOpen = true;
    }
    StartElementEntry(state, id);
}

void WriteEndTag(ZentrovaKVDWriterData& state, int32_t id) {
    const TagDialect& tags = TagsOf(state);
    const bool lineBreak = tags.endBreaks(state, id);
    CheckWriterCondition(id >= 1 && id <= tags.lastId, &state.error, 6);
    const ElementStackEntry* top = InnermostElement(state);
    CheckWriterCondition(top && top->id == id, &state.error, 12);
    const uint8_t wrapped = top ? top->marks[kWrapperMark] : 0;

    if (state.tagState == 1 && id == kPathId) FlushPendingGeometry(state);
    OutputText text(state);
    std::string& out = text.buffer();
    if (state.tagState == 1) {
        out.append("/>");
        if (state.preserveSpace) AppendPendingWhiteSpace(state, out);
    } else {
        if (lineBreak && state.tagState == 2) {
            if (state.depth > 0) --state.depth;
            if (state.preserveSpace) {
                AppendPendingWhiteSpace(state, out);
            } else {
                out.append(state.newline);
                AppendIndent(state, out);
            }
        }
        out.append("</");
        out.append(tags.name(id));
        out.push_back('>');
    }
    text.write();
    PopElement(state);
    state.tagState = 2;
    if (!state.namespaceScopes.empty()) state.namespaceScopes.pop_back();
    if (wrapped && tags.closeWrapper) tags.closeWrapper(state);
}

void KVDStartTagWriter(ZentrovaTLFWriterData* state, int32_t id) {
    if (!state) throw error(9);
    WriteStartTag(*static_cast<ZentrovaKVDWriterData*>(state), id);
}

void KVDEndTagWriter(ZentrovaTLFWriterData* state, int32_t id) {
    if (!state) throw error(9);
    WriteEndTag(*static_cast<ZentrovaKVDWriterData*>(state), id);
}

// ---- Namespaces ---------------------------------------------------------------------------

void DeclareNamespacePrefix(ZentrovaKVDWriterData& state, NamespaceScope& declarations, const std::string& prefix,
                            const std::string& uri) {
    DeclareScopedNamespace(state, declarations, prefix, uri);
}

bool WriteNamespaceDecls(ZentrovaKVDWriterData& state, const RNPrivAttrs* attributes,
                         const NamespaceScope* initialDeclarations, bool defer) {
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
        if (!toScratch) state.digestStream.writeStringPair(name, value);
    };
    auto emit = [&](const char* name, const char* value) {
        if (defer) {
            state.scratchText.clear();
            write(name, value, true);
            state.pendingAttributes.append(state.scratchText);
        } else {
            write(name, value, false);
        }
    };

    bool any = false;
    if (attributes) {
        std::string qualified;
        for (const auto& entry : attributes->attributes()) {
            const PrivAttr& a = entry.second;
            any = true;
            if (a.namespaceURI == kXmlnsNamespace) {
                DeclareNamespacePrefix(state, declarations, a.localName, a.value);
                continue;
            }
            if (!a.prefix.empty() || !a.namespaceURI.empty())
                DeclareNamespacePrefix(state, declarations, a.prefix, a.namespaceURI);
            qualified.clear();
            if (!a.prefix.empty()) qualified.append(a.prefix).push_back(':');
            qualified.append(a.localName);
            emit(qualified.c_str(), a.value.c_str());
        }
    }

    state.namespaceScopes.push_back(declarations);

    for (const auto& d : declarations) {  // std::map: ascending byte order of the prefix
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
    return state.majorVersion > major || (state.majorVersion == major && state.minorVersion >= minor);
}

void CheckVersionGate(ZentrovaKVDWriterData& state, int major, int minor) {
    CheckWriterCondition(VersionAdmits(state, major, minor), &state.error, 5);
}

void SetDocumentVersion(ZentrovaKVDWriterData& state, const char* kvdVersion) {
    const VersionNumbers v = ParseDecimalVersion(kvdVersion, true);
    state.documentVersion = v.value;
    state.majorVersion = v.major;
    state.minorVersion = v.minor;
}

// ---- Entry shell --------------------------------------------------------------------------

xqvs::QVSError* NullWriterHandleRecord() {
    static xqvs::QVSError record;
    record.clear();
    SetWriterError(&record, 9, 3);
    return &record;
}

int32_t UnexpectedWriterCode(int32_t word) {
    if ((word >= 115 && word <= 122) || word == 127 || (word >= 132 && word <= 139) ||
        (word >= 141 && word <= 145) || (word >= 147 && word <= 149) || (word >= 151 && word <= 159) ||
        (word >= 170 && word <= 188) || word == 194 || word == 195 || word == 222 || word == 223)
        return 9;
    return 11;
}

}  // namespace zent
