// The JSX side of the shared tag engine: the JSX element names, the root declarations of
// the JSX namespace (once, unless suppressed) and the typed start tag with its Fill wrapper.
#include <string>

#include "core/namespaces.h"
#include "core/vocab/vocab.h"
#include "jsx/jsx_writer.h"
#include "writer/kvd_writer.h"

namespace zent {
// The pending geometry of the document writer's Path and Edge is found by element id.
static_assert(int32_t{jsx_id::Path} == int32_t{kvd_id::Path} && int32_t{jsx_id::Edge} == int32_t{kvd_id::Edge}, "the JSX Path and Edge share their ids");
}  // namespace zent

namespace zent {

namespace {

// An id whose table entry is missing or empty has no tag.
std::string_view JSXName(int32_t id) {
    const char* name = GetJSXElementName(id);
    if (!name || !*name) throw error(9);
    return name;
}

bool JSXRootDue(const ZentrovaKVDWriterData& state, int32_t) {
    return !state.rootWritten && !state.suppressNamespaceDecls;
}

constexpr TagDialect kJSXTags{&JSXName, kvd_id::kOutsideVocabulary - 1, &StartTakesLineBreak, &EndTakesLineBreak, &JSXRootDue,
                              kJSXNamespace, false, "Fill"};

bool WrapsPaint(const ElementStackEntry* parent) {
    return parent && (parent->id == jsx_id::DOMRectangleObject || parent->id == jsx_id::DOMOvalObject ||
                      parent->id == jsx_id::Path);
}

}  // namespace

void PrepareJSXWriter(ZentrovaKVDWriterData& state) {
    state.tagDialect = &kJSXTags;
    state.rootWritten = false;
    state.soundEnvelopePointCount = 0;  // the JSX writer's counters all start at 0
}

void WriteTypedStartTag(ZentrovaKVDWriterData& state, int32_t typeId, int32_t id) {
    CheckWriterCondition(id >= 1 && id < kvd_id::kOutsideVocabulary, &state.error, 6);
    TagOpening tag;
    tag.id = id;
    tag.name = JSXName(id);
    std::string type(" type=\"");
    type.append(JSXName(typeId)).push_back('"');
    tag.attributes = type;
    tag.wrapped = id == jsx_id::Paint && WrapsPaint(InnermostElement(state));
    OpenTag(state, tag);
}

}  // namespace zent
