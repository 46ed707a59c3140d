// The JSX side of the shared tag engine: the JSX element names, the root declarations of
// the JSX namespace (once, unless suppressed), the typed start tag with its Fill wrapper,
// and foreign elements.
#include <string>

#include "core/emit/escape.h"
#include "core/emit/layout.h"
#include "core/emit/output_text.h"
#include "core/namespaces.h"
#include "core/priv_attrs.h"
#include "core/vocab/vocab.h"
#include "jsx/jsx_writer.h"
#include "writer/geometry_pending.h"
#include "writer/kvd_writer.h"

namespace zent {
// The pending geometry of the document writer's Path and Edge is found by element id.
static_assert(int32_t{jsx_id::Path} == int32_t{kvd_id::Path} && int32_t{jsx_id::Edge} == int32_t{kvd_id::Edge}, "the JSX Path and Edge share their ids");
}  // namespace zent

namespace zent {

namespace {

// An id whose table entry is missing or empty has no tag.
const char* JSXName(int32_t id) {
    const char* name = GetJSXElementName(id);
    if (!name || !*name) throw error(9);
    return name;
}

bool JSXRootDue(const ZentrovaKVDWriterData& state, int32_t) {
    return !state.rootWritten && !state.suppressNamespaceDecls;
}

void CloseFillWrapper(ZentrovaKVDWriterData& state) {
    if (state.depth > 0) --state.depth;
    OutputText text(state);
    std::string& out = text.buffer();
    out.append(state.newline);
    AppendIndent(state, out);
    out.append("</Fill>");
    text.write();
}

constexpr TagDialect kJSXTags{&JSXName, kvd_id::kOutsideVocabulary - 1, &StartTakesLineBreak, &EndTakesLineBreak, &JSXRootDue,
                              kJSXNamespace, false, &CloseFillWrapper};

bool WrapsPaint(const ElementStackEntry* parent) {
    return parent && (parent->id == jsx_id::DOMRectangleObject || parent->id == jsx_id::DOMOvalObject ||
                      parent->id == jsx_id::Path);
}

std::string CompositeName(const char* uri, const char* prefix, const char* localName) {
    std::string name(uri ? uri : "");
    name.append(prefix ? prefix : "").append(localName);
    return name;
}

}  // namespace

void PrepareJSXWriter(ZentrovaKVDWriterData& state) {
    state.tagDialect = &kJSXTags;
    state.rootWritten = false;
    state.soundEnvelopePointCount = 0;  // the JSX writer's counters all start at 0
}

void WriteTypedStartTag(ZentrovaKVDWriterData& state, int32_t typeId, int32_t id) {
    CheckWriterCondition(id >= 1 && id < kvd_id::kOutsideVocabulary, &state.error, 6);
    const char* name = JSXName(id);
    const char* typeName = JSXName(typeId);
    if (state.pathState == 1) state.pathState = 0;
    const bool wrap = id == jsx_id::Paint && WrapsPaint(InnermostElement(state));

    if (state.tagState == 1) FlushPendingGeometry(state);  // its attributes go first
    OutputText text(state);
    std::string& out = text.buffer();
    AppendStartLead(state, out, true);
    if (wrap) {
        out.append("<Fill>").append(state.newline);
        ++state.depth;
        AppendIndent(state, out);
    }
    out.push_back('<');
    out.append(name).append(" type=\"").append(typeName).push_back('"');
    text.write();
    state.tagState = 1;
    StartElementEntry(state, id).marks[kWrapperMark] = wrap ? 1 : 0;
}

void WriteForeignStart(ZentrovaKVDWriterData& state, const char* localName, void* attributes, const char* prefix,
                       const char* uri) {
    const char* ownPrefix = prefix ? prefix : "";
    const char* ownUri = uri ? uri : "";
    CheckWriterCondition(IsXmlNameWithoutColon(state, localName) && IsOptionalXmlName(state, ownPrefix),
                         &state.error, 9);
    NamespaceScope scope;
    if (*ownPrefix || *ownUri) DeclareNamespacePrefix(state, scope, ownPrefix, ownUri);

    // Pending geometry of an open Path or Edge goes into its start tag before the tag closes.
    if (state.tagState == 1) FlushPendingGeometry(state);
    OutputText text(state);
    std::string& tag = text.buffer();
    if (state.tagState == 1) {
        tag.append(">").append(state.newline);
        ++state.depth;
    }
    AppendIndent(state, tag);
    tag.push_back('<');
    if (*ownPrefix) tag.append(ownPrefix).push_back(':');
    tag.append(localName);
    WriteNamespaceDecls(state, static_cast<const RNPrivAttrs*>(attributes), &scope, true);
    tag.append(state.pendingAttributes);
    state.pendingAttributes.clear();
    text.write();
    state.tagState = 1;
    if (state.pathState == 1) state.pathState = 0;
    StartElementEntry(state, kvd_id::kOutsideVocabulary, CompositeName(uri, prefix, localName).c_str());
}

void WriteForeignEnd(ZentrovaKVDWriterData& state, const char* localName, const char* prefix, const char* uri) {
    CheckWriterCondition(localName && *localName, &state.error, 9);
    const ElementStackEntry* top = InnermostElement(state);
    CheckWriterCondition(top && top->id == kvd_id::kOutsideVocabulary &&
                             top->name == CompositeName(uri, prefix, localName),
                         &state.error, 12);
    OutputText text(state);
    std::string& tag = text.buffer();
    if (state.tagState == 1) {
        tag.append("/>");
    } else {
        tag.append("</");
        if (prefix && *prefix) tag.append(prefix).push_back(':');
        tag.append(localName).push_back('>');
    }
    tag.append(state.newline);
    text.write();
    PopElement(state);
    state.tagState = 2;
    if (!state.namespaceScopes.empty()) state.namespaceScopes.pop_back();
}

}  // namespace zent
