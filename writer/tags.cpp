// The tag engine the document and JSX writers share: the steps of every start and end tag
// (path phase, pending geometry, lead and indentation, tag state, element entry), the
// line-break rules, tags by element id and foreign elements.
#include <string>

#include "core/emit/escape.h"
#include "core/emit/group_emitters.h"
#include "core/emit/layout.h"
#include "core/emit/output_text.h"
#include "core/namespaces.h"
#include "core/vocab/vocab.h"
#include "writer/geometry_pending.h"
#include "writer/kvd_writer.h"
#include "writer/writer_content.h"

namespace zent {

namespace {

constexpr const char* kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";

constexpr int32_t kPathId = kvd_id::Path;  // 305
constexpr int32_t kForeignId = kvd_id::kOutsideVocabulary;  // 380

bool IsTLFInline(int32_t id) { return (id >= kvd_id::div && id <= kvd_id::linkActiveFormat) || id == kvd_id::img; }

// Elements whose content a reader keeps as text, white space included: no line break or
// indentation goes inside them.
bool HoldsText(const ElementStackEntry* e) {
    return e && (e->id == kForeignId || e->id == kvdprop_id::characters || e->id == kvdprop_id::script);
}

}  // namespace

// ---- Line breaks --------------------------------------------------------------------------

// Nothing inside a TLF paragraph gets a line break or indentation, since a reader keeps such
// white space as text of the paragraph; nor inside an XML-valued collection, whose content is
// kept as raw text, nor directly inside an element that holds text.
bool StartTakesLineBreak(const ZentrovaKVDWriterData& state, int32_t id) {
    if (id == kvd_id::br || id == kvd_id::tab) return false;
    if (state.rawXml || state.openParagraphs != 0) return false;
    if (HoldsText(InnermostElement(state))) return false;
    if (IsTLFInline(id)) return state.tlf.whiteSpaceCollapse == 2;
    return true;
}
bool EndTakesLineBreak(const ZentrovaKVDWriterData& state, int32_t id) {
    if (id == kvd_id::br || id == kvd_id::tab) return false;
    if (state.openParagraphs != 0) return false;
    if (IsTLFInline(id)) return state.tlf.whiteSpaceCollapse == 2;
    if (id == kvdprop_id::characters || id == kvdprop_id::script || id == kForeignId) return false;
    return !state.rawXml;
}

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
// The length of each document element name by id, taken from the name tables once.
struct DocumentNameLengths {
    uint16_t length[kvd_id::kEnd];
    constexpr DocumentNameLengths() : length() {
        auto count = [](const char* name) {
            uint16_t n = 0;
            while (name && name[n]) ++n;
            return n;
        };
        for (int32_t id = 0; id < kvdprop_id::kEnd; ++id) length[id] = count(kKVDPropertyElementNames[id]);
        for (int32_t id = kvd_id::kObjectBase; id < kvd_id::kEnd; ++id)
            length[id] = count(kKVDDOMElementNames[id - kvd_id::kObjectBase]);
    }
};
constexpr DocumentNameLengths kDocumentNameLengths;

// The element table holds two ids without a name (the object table's first entry and the
// id of names outside the vocabulary): no tag is written for them.
std::string_view DocumentTagName(int32_t id) {
    const char* name = GetKVDElementName(id);  // refuses an id outside the tables
    if (!name || !*name) throw error(9);
    return std::string_view(name, kDocumentNameLengths.length[id]);
}
constexpr TagDialect kDocumentTags{&DocumentTagName, kForeignId,    &StartTakesLineBreak, &EndTakesLineBreak,
                                   &DocumentRootDue, kKVDNamespace, true,                 nullptr};

const TagDialect& TagsOf(const ZentrovaKVDWriterData& state) {
    return state.tagDialect ? *state.tagDialect : kDocumentTags;
}

void AppendPendingWhiteSpace(ZentrovaKVDWriterData& state, PieceBuffer& out) {
    out.put(state.pendingText);
    state.pendingText.clear();
}

// The text in front of a start tag's "<": an open parent's start tag closed, then the line
// break and indentation. A line break after the parent's own tag takes the parent's content
// one level deeper, which the parent's end tag takes back.
void AppendStartLead(ZentrovaKVDWriterData& state, PieceBuffer& out, bool lineBreak) {
    if (state.tagState == TagState::startOpen) {
        if (state.preserveSpace || !lineBreak)
            out.put('>');
        else
            out.put(state.tagClose);
        if (lineBreak) {
            ++state.depth;
            if (ElementStackEntry* parent = InnermostElement(state)) parent->contentIndented = true;
        }
        if (state.preserveSpace) AppendPendingWhiteSpace(state, out);
        if (lineBreak) out.blanks(IndentBlankCount(state));
    } else if (state.tagState == TagState::tagClosed) {
        if (state.preserveSpace) {
            AppendPendingWhiteSpace(state, out);
        } else if (lineBreak) {
            out.put(state.newline);
            out.blanks(IndentBlankCount(state));
        }
    }
}

void AppendTagName(PieceBuffer& out, std::string_view prefix, std::string_view name) {
    if (!prefix.empty()) {
        out.put(prefix);
        out.put(':');
    }
    out.put(name);
}

void WriteRootDeclarations(ZentrovaKVDWriterData& state, const TagDialect& tags, int32_t id) {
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

// The counts the line-break rules read, kept as elements open and close.
void CountOpened(ZentrovaKVDWriterData& state, int32_t id) {
    if (id == kvd_id::p) ++state.openParagraphs;
    if (id == kForeignId) ++state.openForeignElements;
}
void CountClosed(ZentrovaKVDWriterData& state, int32_t id) {
    if (id == kvd_id::p && state.openParagraphs > 0) --state.openParagraphs;
    if (id == kForeignId && state.openForeignElements > 0) --state.openForeignElements;
}

}  // namespace

// ---- The steps of every tag ---------------------------------------------------------------

ElementStackEntry& OpenTag(ZentrovaKVDWriterData& state, const TagOpening& tag) {
    const TagDialect& tags = TagsOf(state);
    if (state.pathState == PathState::started) state.pathState = PathState::outside;
    if (state.tagState == TagState::startOpen) FlushPendingGeometry(state);  // its attributes go first
    {
        OutputText text(state);
        PieceBuffer out(text.buffer());
        AppendStartLead(state, out, tag.lineBreak);
        if (tag.wrapped) {
            out.put('<');
            out.put(tags.wrapperName);
            out.put('>');
            out.put(state.newline);
            ++state.depth;
            out.blanks(IndentBlankCount(state));
        }
        out.put('<');
        AppendTagName(out, tag.prefix, tag.name);
        out.put(tag.attributes);
        out.flush();
        text.write();
    }
    state.tagState = TagState::startOpen;
    if (tag.rootDeclarations) WriteRootDeclarations(state, tags, tag.id);
    ElementStackEntry& entry = StartElementEntry(state, tag.id, tag.stackName);
    entry.wrapped = tag.wrapped;
    CountOpened(state, tag.id);
    return entry;
}

void CloseTag(ZentrovaKVDWriterData& state, const TagClosing& tag) {
    const TagDialect& tags = TagsOf(state);
    const ElementStackEntry* top = InnermostElement(state);
    const bool wrapped = top && top->wrapped;
    // What the element's content took, its end gives back, whether or not a line break goes
    // in front of it: the levels of the tags that follow do not drift.
    if (top && top->contentIndented && state.depth > 0) --state.depth;

    if (state.tagState == TagState::startOpen && tag.id == kPathId) FlushPendingGeometry(state);
    {
        OutputText text(state);
        PieceBuffer out(text.buffer());
        if (state.tagState == TagState::startOpen) {
            out.put("/>", 2);
            if (state.preserveSpace) AppendPendingWhiteSpace(state, out);
        } else {
            if (tag.lineBreak && state.tagState == TagState::tagClosed) {
                if (state.preserveSpace) {
                    AppendPendingWhiteSpace(state, out);
                } else {
                    out.put(state.newline);
                    out.blanks(IndentBlankCount(state));
                }
            }
            out.put("</", 2);
            AppendTagName(out, tag.prefix, tag.name);
            out.put('>');
        }
        out.flush();
        text.write();
    }
    CountClosed(state, tag.id);
    PopElement(state);
    state.tagState = TagState::tagClosed;
    if (!state.namespaceScopes.empty()) state.namespaceScopes.pop_back();

    if (wrapped) {
        if (state.depth > 0) --state.depth;
        OutputText text(state);
        PieceBuffer out(text.buffer());
        out.put(state.newline);
        out.blanks(IndentBlankCount(state));
        out.put("</", 2);
        out.put(tags.wrapperName);
        out.put('>');
        out.flush();
        text.write();
    }
}

// ---- Tags by element id -------------------------------------------------------------------

void WriteStartTag(ZentrovaKVDWriterData& state, int32_t id) {
    const TagDialect& tags = TagsOf(state);
    TagOpening tag;
    tag.id = id;
    tag.lineBreak = tags.startBreaks(state, id);
    CheckWriterCondition(id >= 1 && id <= tags.lastId, &state.error, 6);
    if (tags.checkContent) CheckWriterCondition(!RefusedByContentModel(state, id), &state.error, 13);
    tag.name = tags.name(id);
    tag.rootDeclarations = tags.rootDue(state, id);
    OpenTag(state, tag);
}

void WriteEndTag(ZentrovaKVDWriterData& state, int32_t id) {
    const TagDialect& tags = TagsOf(state);
    TagClosing tag;
    tag.id = id;
    tag.lineBreak = tags.endBreaks(state, id);
    CheckWriterCondition(id >= 1 && id <= tags.lastId, &state.error, 6);
    const ElementStackEntry* top = InnermostElement(state);
    CheckWriterCondition(top && top->id == id, &state.error, 12);
    tag.name = tags.name(id);
    CloseTag(state, tag);
}

void KVDStartTagWriter(ZentrovaTLFWriterData* state, int32_t id) {
    if (!state) throw error(9);
    WriteStartTag(*static_cast<ZentrovaKVDWriterData*>(state), id);
}

void KVDEndTagWriter(ZentrovaTLFWriterData* state, int32_t id) {
    if (!state) throw error(9);
    WriteEndTag(*static_cast<ZentrovaKVDWriterData*>(state), id);
}

// ---- Foreign elements ---------------------------------------------------------------------

namespace {

// The default namespace an element without prefix inherits: the nearest foreign scope that
// binds the empty prefix, else the dialect's while one of its elements (which the part's
// first element declares it on) is open.
const char* InheritedDefaultNamespace(const ZentrovaKVDWriterData& state, const TagDialect& tags) {
    if (const std::string* bound = state.namespaceScopes.find("")) return bound->c_str();
    return state.elementStack.size() > state.openForeignElements ? tags.rootNamespace : "";
}

std::string ForeignStackName(const char* uri, const char* prefix, const char* localName) {
    std::string name(uri ? uri : "");
    name.append(prefix ? prefix : "").append(localName);
    return name;
}

}  // namespace

void WriteForeignStartTag(ZentrovaKVDWriterData& state, const char* localName, const RNPrivAttrs* attributes,
                          const char* prefix, const char* uri) {
    const TagDialect& tags = TagsOf(state);
    const char* ownPrefix = prefix ? prefix : "";
    const char* ownUri = uri ? uri : "";
    CheckWriterCondition(IsXmlNameWithoutColon(state, localName) && IsOptionalXmlName(state, ownPrefix) &&
                             NamespaceBindingAllowed(ownPrefix, ownUri),
                         &state.error, 9);
    // After the part's top element has closed there is no place for another element.
    if (tags.checkContent) CheckWriterCondition(!TopLevelEnded(state), &state.error, 13);

    // Without prefix and namespace under a default namespace, the element undeclares it.
    const bool undeclare = !*ownPrefix && !*ownUri && *InheritedDefaultNamespace(state, tags);
    NamespaceScope own;
    DeclareNamespacePrefix(state, own, ownPrefix, ownUri);
    // Attributes and declarations go to the pending text; nothing is written before the
    // whole tag is known, so a refused value leaves no trace.
    WriteNamespaceDecls(state, attributes, &own, true);
    if (undeclare) {
        state.pendingAttributes.append(" xmlns=\"\"");
        state.namespaceScopes.bindInBack("", "");
    }
    const std::string stackName = ForeignStackName(uri, prefix, localName);

    TagOpening tag;
    tag.id = kForeignId;
    tag.prefix = ownPrefix;
    tag.name = localName;
    tag.stackName = stackName.c_str();
    tag.lineBreak = tags.startBreaks(state, kForeignId);
    tag.attributes = state.pendingAttributes;
    if (state.elementStack.empty()) state.topElementWritten = true;
    OpenTag(state, tag);
    state.pendingAttributes.clear();
}

void WriteForeignEndTag(ZentrovaKVDWriterData& state, const char* localName, const char* prefix, const char* uri) {
    const TagDialect& tags = TagsOf(state);
    CheckWriterCondition(localName && *localName, &state.error, 9);
    const ElementStackEntry* top = InnermostElement(state);
    CheckWriterCondition(top && top->id == kForeignId && top->name == ForeignStackName(uri, prefix, localName),
                         &state.error, 12);
    TagClosing tag;
    tag.id = kForeignId;
    tag.prefix = prefix ? prefix : "";
    tag.name = localName;
    tag.lineBreak = tags.endBreaks(state, kForeignId);
    CloseTag(state, tag);
}

}  // namespace zent
