// The document writer (suite 6): KVD XML written to an output stream, one procedure per
// document handler operation. This header is what the rest of the library uses of it:
//
//   CreateKVDWriter / DestroyKVDWriter   the writer state over a host output-stream table
//                                        (the document package makes its writers this way)
//   GetKVDWriterSuite                    the 236-word constant table KVDWriterSuite
//   OpenTag / CloseTag                   the steps of every tag of the document and JSX
//                                        writers: indentation, pending geometry, element
//                                        stack
//   WriteStartTag / WriteEndTag          tags by element id, with the content-model check
//                                        and root declarations (also the tag writers of a
//                                        TLF writer on a document handle, and of the JSX
//                                        writer)
//   WriteForeignStartTag / ...EndTag     foreign elements of both writers
//   DeclareNamespacePrefix, WriteNamespaceDecls
//                                        namespace declarations of foreign start tags
//   CheckVersionGate, SetDocumentVersion the writer's document version
//   WriterEntry                          the entry shell every procedure runs in
//
// The handle a host holds is the ZentrovaKVDWriterData itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/emit/output_text.h"
#include "core/error.h"
#include "core/priv_attrs.h"
#include "core/state/writer_state.h"
#include "zentrova.h"

namespace zent {

// ---- Writer states ------------------------------------------------------------------------

// A writer over a host output stream table (not owned unless ownsStream). writesDocument:
// the part written is the document root "DOMDocument.xml" (its first element must be
// DOMDocument); any other part gets the root declarations on its first element instead.
// Throws zent::error: 9 for a null table, 6 for a table announcing too many procedures.
ZentrovaKVDWriterData* CreateKVDWriter(void* streamContext, const ZentrovaOutputStreamProcs* stream,
                                       bool writesDocument, bool ownsStream = false);
void DestroyKVDWriter(ZentrovaKVDWriterData* state);

// Makes a document writer serve the TLF writer too: the document tag writers with tag base
// 353 (TLF tag t is document element 352 + t), and the document namespace pushed.
void PrepareKVDWriterForTLF(ZentrovaKVDWriterData& state);

// ---- Suite 6 ------------------------------------------------------------------------------

// Stores the address of the constant table KVDWriterSuite and returns 0.
uint32_t GetKVDWriterSuite(const uint64_t** table);
// True once every word of the table has its writer procedure.
bool KVDWriterSuiteComplete();

// ---- Tags ---------------------------------------------------------------------------------

// What sets one XML output apart from another that shares the tag engine: the element-name
// table, the line-break rules, when and with which namespace the root declarations go out,
// whether the content model is checked, and the element a wrapped start tag opens around
// its element (which the element's end tag closes).
struct TagDialect {
    std::string_view (*name)(int32_t id);  // raises 9 for an id without a name
    int32_t lastId;                   // ids from 1 to this one are in range (else 6)
    bool (*startBreaks)(const ZentrovaKVDWriterData& state, int32_t id);
    bool (*endBreaks)(const ZentrovaKVDWriterData& state, int32_t id);
    bool (*rootDue)(const ZentrovaKVDWriterData& state, int32_t id);
    const char* rootNamespace;
    bool checkContent;
    const char* wrapperName;  // null: no wrappers
};

// The document's line-break rules: TLF inline elements follow the white-space mode, nothing
// breaks inside a paragraph, inside raw XML or directly inside an element that holds text,
// and end tags after character data stay put. They read counts the tag steps keep, so that
// a tag costs the same at any depth.
bool StartTakesLineBreak(const ZentrovaKVDWriterData& state, int32_t id);
bool EndTakesLineBreak(const ZentrovaKVDWriterData& state, int32_t id);

// A URI escaped in attribute mode between the quotes the escaping asks for, appended to out;
// text that cannot be escaped raises 8.
void AppendQuotedUri(ZentrovaKVDWriterData& state, std::string& out, const char* uri);

// The steps of every start tag and every end tag of both dialects, once their own checks
// are made. A start tag: the id its element-stack entry gets (kOutsideVocabulary for a
// foreign element, with its stack name), its name and prefix, whether a line break and
// indentation go in front, whether the root declarations follow the name, whether it stands
// in the dialect's wrapper element, and attribute text that follows the name in the same
// write.
struct TagOpening {
    int32_t id = 0;
    std::string_view prefix;
    std::string_view name;
    const char* stackName = nullptr;
    bool lineBreak = true;
    bool rootDeclarations = false;
    bool wrapped = false;
    std::string_view attributes;
};
// The path phase back to 0, an open parent's pending geometry into its tag, the lead (the
// parent's tag closed, the line break and indentation: a line break after the parent's tag
// takes its content one level deeper), "<", the name and the attributes in one write, tag
// state 1, the root declarations, the element entry. Returns the entry.
ElementStackEntry& OpenTag(ZentrovaKVDWriterData& state, const TagOpening& tag);

// The end tag of the innermost element (the caller checked that it is this one).
struct TagClosing {
    int32_t id = 0;
    std::string_view prefix;
    std::string_view name;
    bool lineBreak = true;
};
// The level the element's content took given back, an open Path's pending data, "/>" or the
// lead and the end tag in one write, the entry popped, tag state 2, the newest namespace
// scope dropped, the wrapper element closed.
void CloseTag(ZentrovaKVDWriterData& state, const TagClosing& tag);

// Tags by element id, with the dialect's names and rules. Raise zent::error on failure
// (through CheckWriterCondition: 6 id outside 1..380, 13 child refused by the content model,
// 12 end tag not matching the open element).
void WriteStartTag(ZentrovaKVDWriterData& state, int32_t id);
void WriteEndTag(ZentrovaKVDWriterData& state, int32_t id);
// The same as tag-writer procedures (the state must be a document writer).
void KVDStartTagWriter(ZentrovaTLFWriterData* state, int32_t id);
void KVDEndTagWriter(ZentrovaTLFWriterData* state, int32_t id);

// Foreign elements of both dialects, on the element stack as kOutsideVocabulary under the
// name URI + prefix + local name. The start tag carries its prefix, the private attributes
// that can be placed (the others are left out with warning 7) and the declarations they
// need, and undeclares a default namespace in force for an element without namespace.
// Raises 9 for a name that is no XML name or a prefix that cannot stand for the URI, 8 for a
// prefix bound to two URIs, 13 after the part's top element (where the content is checked);
// the end raises 9 for an empty name, 12 unless the element is the innermost open one.
void WriteForeignStartTag(ZentrovaKVDWriterData& state, const char* localName, const RNPrivAttrs* attributes,
                          const char* prefix, const char* uri);
void WriteForeignEndTag(ZentrovaKVDWriterData& state, const char* localName, const char* prefix, const char* uri);

// ---- Namespaces of foreign start tags -----------------------------------------------------

// Adds prefix -> uri to declarations unless the newest binding in scope already says so; a
// prefix bound to two URIs within declarations raises 8. The empty prefix is the default
// namespace.
void DeclareNamespacePrefix(ZentrovaKVDWriterData& state, NamespaceScope& declarations, const std::string& prefix,
                            const std::string& uri);
// Writes the attributes of the set that can be placed (PrivateAttributePlaceable; the others
// are left out with warning 7; xmlns ones become declarations), pushes the element's scope,
// then writes a declaration for each new binding in byte order of its prefix. With defer
// everything goes to pendingAttributes instead of the output. Answers whether the set held
// any attribute.
bool WriteNamespaceDecls(ZentrovaKVDWriterData& state, const RNPrivAttrs* attributes,
                         const NamespaceScope* initialDeclarations, bool defer);

// Whether a collection holds raw XML (eight do; two of them exist from version 2.1 on).
bool IsRawXmlCollection(int32_t id);

// ---- Versions -----------------------------------------------------------------------------

// Passes when the writer's (major, minor) is at least (major, minor), compared in order;
// else raises 5 ("Invalid element tag"). The JSX writer's gates refuse this way.
void CheckVersionGate(ZentrovaKVDWriterData& state, int major, int minor);
bool VersionAdmits(const ZentrovaKVDWriterData& state, int major, int minor);
// The document writer's gates: what a gate does not admit is written as given (a reader
// accepts it at every version, and a copy keeps what the reader accepted), and the call
// says so with a warning: code 5 at severity 1, "element or attribute newer than the
// document version".
void NoteNewerForm(ZentrovaKVDWriterData& state);
// From a kvdVersion text with decimal arithmetic: one number floor(v * 100) / 100, major its
// integer part, minor floor(fraction * 100) / 10 ("2.3" gives 2.3, 2 and 3).
void SetDocumentVersion(ZentrovaKVDWriterData& state, const char* kvdVersion);

// ---- Entry shell --------------------------------------------------------------------------

// The record a procedure returns for a null handle.
xqvs::QVSError* NullWriterHandleRecord();

// The code an unexpected (non-library) exception is recorded with in word w: 9 in the words
// that take parameter records, 11 elsewhere.
int32_t UnexpectedWriterCode(int32_t word);

// Runs body(state) for word `word`: a failed writer (severity 2 or 3) returns its record at
// once; otherwise the record is cleared first. body returns the procedure's result; a
// zent::error is recorded with its code (at severity 2 or more: the call stopped halfway),
// anything else with UnexpectedWriterCode(word), and the record is returned. What the call
// writes is held until it is over (HeldCall): a call that fails leaves the output as it was,
// and a call that leaves the writer failed returns its record. Nothing is flushed.
namespace writer_detail {

// The entry shell; foreignCode() gives the code of an exception that is not a library
// error, worked out only when one comes.
template <class Code, class Body>
inline ZentrovaError* WriterEntryShell(void* handle, Code foreignCode, Body&& body) noexcept {
    if (!handle) return ToC(NullWriterHandleRecord());
    ZentrovaKVDWriterData& state = *static_cast<ZentrovaKVDWriterData*>(handle);
    if (state.error.severity >= 2) return ToC(&state.error);
    state.error.clear();
    try {
        HeldCall held(state);
        xqvs::QVSError* result = body(state);
        held.end();
        return ToC(state.error.severity >= 2 ? &state.error : result);
    } catch (const error& e) {
        SetWriterFailure(&state.error, static_cast<int32_t>(e.code));
    } catch (...) {
        SetWriterError(&state.error, foreignCode(), 3);
    }
    return ToC(&state.error);
}

}  // namespace writer_detail

template <class Body>
inline ZentrovaError* WriterEntry(void* handle, int32_t word, Body&& body) noexcept {
    return writer_detail::WriterEntryShell(handle, [word] { return UnexpectedWriterCode(word); },
                                           std::forward<Body>(body));
}

// The same, recording foreignCode for an exception that is not a library error.
template <class Body>
inline ZentrovaError* WriterEntryCoded(void* handle, int32_t foreignCode, Body&& body) noexcept {
    return writer_detail::WriterEntryShell(handle, [foreignCode] { return foreignCode; }, std::forward<Body>(body));
}

// The writer's record when it holds anything, else null.
inline xqvs::QVSError* RecordIfSet(ZentrovaKVDWriterData& state) {
    return state.error.severity != 0 ? &state.error : nullptr;
}

}  // namespace zent
