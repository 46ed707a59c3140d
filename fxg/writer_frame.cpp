// The FXG writer frame: the state, the start and end tag emitters with the pending path data
// attribute, export properties, property elements, and the main-suite services on a writer
// (creation, destruction, name mangling, element checksums).
#include <cstring>
#include <memory>
#include <string>

#include "core/content_model/content_model.h"
#include "core/emit/escape.h"
#include "core/emit/format.h"
#include "core/emit/group_emitters.h"
#include "core/emit/layout.h"
#include "core/emit/output_text.h"
#include "core/namespaces.h"
#include "core/suites.h"
#include "core/values/values.h"
#include "core/vocab/vocab.h"
#include "fxg/fxg_words.h"
#include "fxg/fxg_writer.h"
#include "fxg/fxg_reader.h"
#include "writer/export_keys.h"

namespace zent {

// The prefix and namespace lists each begin with one bottom entry, the empty prefix and the FXG
// namespace, so tags go out unqualified until another prefix is put on top. The two tlf pointers
// let code that holds just the TLF base data write through the FXG tag emitters below.
FXGWriter::FXGWriter() {
    rootWritten = false;
    rootOpen = false;
    namespacePrefixes.assign(1, std::string());
    namespaceURIs.assign(1, std::string(kFXGNamespace));
    tlf.startTagWriter = &FXGWriteStartTag;
    tlf.endTagWriter = &FXGWriteEndTag;
    tlf.baseTagId = 47;
    supportedMajorVersion = 2.0;
    supportedMinorVersion = 4.0;
    // This points into the same object, so a member-wise copy of a writer would still refer to the
    // newline of the writer it was copied from.
    newlineText = &newline;
}

// With a null handle there is no writer to hold the error, so the record is static: the pointer
// outlives the call, and the content is cleared and set again to code 9, severity 3, on each call.
xqvs::QVSError* NullFXGWriterRecord() {
    static xqvs::QVSError record;
    record.clear();
    SetWriterError(&record, 9, 3);
    return &record;
}

namespace {

// The result is a reference, so the fallback for an empty list has to be a static string; a local
// one would be gone before the caller reads it.
const std::string& CurrentPrefix(const FXGWriter& s) {
    static const std::string empty;
    return s.namespacePrefixes.empty() ? empty : s.namespacePrefixes.back();
}

// Start and end tags both take their names from here, so they are spelled alike. A tag named Path
// becomes "f:Path" with the prefix "f" and plain "Path" with an empty prefix.
void AppendQualifiedTag(const std::string& prefix, std::string& t, int32_t id) {
    if (!prefix.empty()) t.append(prefix).append(1, ':');
    t.append(GetFXGTagName(id));
}

// The test relies on the numeric order of the ids: an id placed between div and linkActiveFormat
// counts as inline TLF without further change here. img lies apart from that range and is tested
// by itself.
bool TLFInline(int32_t id) { return (id >= fxg_id::div && id <= fxg_id::linkActiveFormat) || id == fxg_id::img; }

// Whether a tag takes a line break (and indentation) in front of it: TLF tags only under
// "collapse", br and tab never, and nothing inside a paragraph or a foreign element, where a
// reader keeps the white space of a line break as text.
bool TakesLineBreak(const FXGWriter& s, int32_t id, bool endTag) {
    if (id == fxg_id::br || id == fxg_id::tab || InsideTLFParagraph(s) || InsideForeignContent(s)) return false;
    if (TLFInline(id) || (endTag && id == fxg_id::content)) return s.tlf.whiteSpaceCollapse == 2;
    return true;
}

// IndentLevels turns the depth into a number of units; when it gives zero or less, the loop
// appends nothing.
void AppendIndentTimes(const FXGWriter& s, std::string& t) {
    for (int32_t k = IndentLevels(s.depth); k > 0; --k) t += s.indentUnit;
}

}  // namespace

bool InsideTLFParagraph(const FXGWriter& s) { return HasOpenElement(s, fxg_id::p); }

bool InsideForeignContent(const FXGWriter& s) {
    return s.privateState() == kPrivateInside && HasOpenElement(s, fxg_id::kPrivElement);
}

// The data attribute of a Path whose start tag is still open: digested as commands, written
// as the buffer stands.
void AppendPendingPathData(FXGWriter& s, std::string& t) {
    // With no data collected, no data attribute is written at all. Otherwise the buffer is
    // digested and written before it is cleared, and the last command is reset together with it,
    // so that data of a later path does not start from a stale command.
    if (s.pathData.empty()) return;
    if (s.hashCalculation != 0) DigestFXGPathData(s.digestStream, s.pathData.data(), s.pathData.size());
    t.append(" data=\"").append(s.pathData).append(1, '"');
    s.pathData.clear();
    s.lastPathCommand = 18;
}

// Works in a fixed order: check that the element may stand here, finish the parent's start tag if
// it is still open, break and indent, write "<" and the name, then push the stack entry. The tag
// is left without its ">", so attributes can still be added; the next child tag or the end tag
// closes it.
void FXGWriteStartTag(ZentrovaTLFWriterData* base, int32_t id) {
    FXGWriter& s = static_cast<FXGWriter&>(*base);
    // Asked before the new element is on the stack, so the answer depends on its ancestors alone
    // and a paragraph does not count as being inside itself.
    const bool lineBreak = TakesLineBreak(s, id, false);
    const ElementStackEntry* parent = InnermostElement(s);
    const int32_t parentId = parent ? parent->id : -1;
    CheckWriterCondition(id >= 1 && id <= 60, &s.error, 5);
    // Once the Private element of a Graphic is closed, mask is the one child still accepted.
    // StartFXGPropertyElement moves the state on to kPrivateMask before it calls this function, so
    // a mask begun that way does not reach this test in the closed state.
    if (parentId == fxg_id::Graphic && s.privateState() == kPrivateClosed)
        CheckWriterCondition(id == fxg_id::mask, &s.error, 23);
    CheckWriterCondition(s.pathState != PathState::writingData, &s.error, 38);
    // Children of private content are not held to the FXG nesting rules; their presence is merely
    // noted. VariantContent, and whatever is written inside it, still goes through CheckFXGChild,
    // which returns 0 or the error code to raise.
    if (s.privateState() == kPrivateInside && !s.inVariantContent && id != fxg_id::VariantContent) {
        s.fxg.privateChildPending = true;
    } else {
        const uint32_t code = CheckFXGChild(id, s, false);
        if (code) CheckWriterCondition(false, &s.error, static_cast<int32_t>(code));
    }
    if (s.pathState == PathState::started) s.pathState = PathState::outside;
    // True when this tag gets a line break of its own. The first tag of the output has none, since
    // the XML declaration already ends with a line feed. The value is kept in the stack entry and
    // decides later whether the end tag is broken and indented too.
    const bool mark = lineBreak && !s.preserveSpace && s.tagState != TagState::none;

    OutputText text(s);
    std::string& t = text.buffer();
    // The parent's start tag is still open, so this child has to close it. Pending path data is an
    // attribute and must come before the ">", while held white space is content and must come
    // after it.
    if (s.tagState == TagState::startOpen) {
        if (parentId == fxg_id::Path) AppendPendingPathData(s, t);
        t += GetStartTagCloseText(s, mark);
        if (s.preserveSpace) AppendPendingWhiteSpace(s, t);
    } else if (s.tagState == TagState::tagClosed || s.tagState == TagState::privateText) {
        if (s.preserveSpace)
            AppendPendingWhiteSpace(s, t);
        else if (mark)
            t += s.newline;
    }
    // The indentation uses the depth before it grows, so the tag stands at its parent's inner
    // level and its own children one level deeper. A Graphic without a break still raises the
    // depth, because its children are to be indented all the same.
    if (mark) {
        AppendIndentTimes(s, t);
        s.depth += 1;
    } else if (id == fxg_id::Graphic) {
        s.depth += 1;
    }
    // The prefix the tag is written with is kept in its entry, so that its end tag is written
    // with it whatever the prefix property says by then; a prefix no open element binds is
    // declared on the tag, for the namespace in force (a VariantContent declares its own).
    const std::string& prefix = CurrentPrefix(s);
    t += '<';
    AppendQualifiedTag(prefix, t, id);
    text.writeUnlessEmpty();

    s.tagState = TagState::startOpen;
    // The last argument is true for a Graphic even when it got no line break. CloseFXGElement
    // reads it back as the mark, lowers the depth that was raised above and can put the end tag on
    // a line of its own.
    StartElementEntry(s, id, prefix.empty() ? nullptr : prefix.c_str(), mark || id == fxg_id::Graphic);
    if (!prefix.empty() && id != fxg_id::VariantContent && !FindScopedPrefix(s, prefix, CurrentNamespaceURI(s)))
        s.undeclaredPrefix = prefix;
    s.templateEntry.id = -1;  // the open element's digest is the stack's
    s.startTagCount += 1;
    // The name is digested without its prefix, so the choice of prefix does not change this part
    // of the checksum. PlaceObject, Private and tags written inside private content add no name
    // here.
    if (s.privateState() != kPrivateInside && id != fxg_id::PlaceObject && id != fxg_id::Private)
        s.digestStream.writeString(GetFXGTagName(id));
}

void FXGWriteEndTag(ZentrovaTLFWriterData* base, int32_t id) {
    FXGWriter& s = static_cast<FXGWriter&>(*base);
    // The element is still on the stack at this point, so a paragraph counts as being inside
    // itself and its end tag gets no line break, which a reader would take for text.
    const bool lineBreak = TakesLineBreak(s, id, true);
    CheckWriterCondition(id >= 1 && id <= 60, &s.error, 5);
    const ElementStackEntry* top = InnermostElement(s);
    // End tags must come in strict reverse order of the start tags. The entry is used right below
    // without another test, so the code depends on this check not returning when nothing is open.
    CheckWriterCondition(top && top->id == id, &s.error, 12);
    std::string name;
    // The entry's name field holds the prefix that the start tag was written with, not the tag
    // name. The text is built in a local string because CloseFXGElement pops the entry.
    AppendQualifiedTag(top->name, name, id);
    CloseFXGElement(s, name, lineBreak, id == fxg_id::Path);
}

// Needs an open element on the stack. A start tag that is still open becomes "/>", with pending
// path data put in front of it; otherwise a full end tag is written. The entry and one namespace
// scope are dropped only after the text has been written.
void CloseFXGElement(FXGWriter& s, const std::string& qualifiedName, bool lineBreak, bool pendingPathData) {
    const bool mark = InnermostElement(s)->marks[0] != 0;
    OutputText text(s);
    std::string& t = text.buffer();
    if (s.tagState == TagState::startOpen) {
        if (pendingPathData) AppendPendingPathData(s, t);
        t += "/>";
        if (mark && s.depth > 0) s.depth -= 1;
        if (s.preserveSpace) AppendPendingWhiteSpace(s, t);
    } else {
        // The depth goes down before the indentation is written, so the end tag lines up with its
        // start tag. A start tag indented for depth 2 raised the depth to 3; here it returns to 2
        // and the end tag is indented for 2 as well.
        if (mark && s.depth > 0) s.depth -= 1;
        if (lineBreak && !s.preserveSpace && s.tagState != TagState::none && mark) {
            t += s.newline;
            AppendIndentTimes(s, t);
        } else if (s.preserveSpace) {
            AppendPendingWhiteSpace(s, t);
        }
        t.append("</").append(qualifiedName).append(1, '>');
    }
    text.writeUnlessEmpty();
    PopElement(s);
    s.tagState = TagState::tagClosed;
    if (!s.namespaceScopes.empty()) s.namespaceScopes.pop_back();
}

// ---- Export properties --------------------------------------------------------------------

namespace {

// Put together at run time, since the middle part is whatever follows the first ":" in
// kNamespaceHost, the colon included. A host of "ab:cd" would give "library:cd/quiv/tolva/prefix";
// without a colon that part is empty.
const std::string kLibraryPrefixKey =
    std::string("library") + (std::strchr(kNamespaceHost, ':') ? std::strchr(kNamespaceHost, ':') : "") +
    "/quiv/tolva/prefix";
constexpr const char* kSubtreeHashKey = ZENTROVA_NS("/zentrova/export/property/subtree/hashcalculation");
constexpr const char* kSubsetPrefixKey = ZENTROVA_NS("/zentrova/export/property/rvql/subset/prefix");
constexpr const char* kBlendDefaultsKey =
    "tovan/private/export/property/debug/disable/blend/mode/default/suppression";
constexpr const char* kFXGWriteDefaultsKey = "fxg/private/export/property/debug/disable/default/suppression";

// Empty text passes, because the loop never runs. A colon is refused, so a prefix cannot bring in
// a second qualifier, and so are white space, quotes and angle brackets, which would break the
// tag.
bool IsPrefixText(const char* text) {
    for (const char* p = text; *p; ++p) {
        const char c = *p;
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDecimalDigit(c) || c == '_' ||
                        c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// An element prefix is written into every tag and declared for the FXG namespace: besides
// its characters it must be an XML name (no digit, "-" or "." first) and no reserved prefix.
bool IsElementPrefixText(FXGWriter& s, const char* text) {
    if (!IsPrefixText(text)) return false;
    return !*text || (IsXmlNameWithoutColon(s, text) && NamespaceBindingAllowed(text, kFXGNamespace));
}

bool Is(const char* key, const char* name) { return std::strcmp(key, name) == 0; }

}  // namespace

[[noreturn]] void FailFXGWrite(FXGWriter& s, int32_t code, uint32_t severity) {
    SetWriterError(&s.error, code, severity);
    // The record may already hold a different error; its severity is then left alone. Only a
    // record with this same code is raised to the requested severity, and never lowered.
    if (s.error.code == code && s.error.severity < severity) s.error.severity = severity;
    throw error(static_cast<uint32_t>(code));
}

// A null key or value and an unknown key are ignored without an error. The key fixes how value is
// read: preserve-space is a single byte, the prefixes are C strings and the others are 32-bit
// integers, so reading the wrong form could run past the caller's variable.
void SetFXGExportProperty(FXGWriter& s, const char* key, const void* value) {
    if (!key || !value) return;
    // The value's form depends on the key: read only what the key says it is.
    const auto numberValue = [value]() { return *static_cast<const int32_t*>(value); };
    if (Is(key, kExportIndentSpacesKey)) {
        const int32_t number = numberValue();
        SetIndentSpaces(s, &number);
    } else if (Is(key, kExportPreserveSpaceKey)) {
        s.preserveSpace = *static_cast<const uint8_t*>(value) != 0;
    } else if (Is(key, kExportTextEscapeKey)) {
        const int32_t number = numberValue();
        s.textEscape = static_cast<uint32_t>(number);
        CheckWriterCondition(number == 0 || number == 1, &s.error, 7);
    } else if (Is(key, kExportPrecisionKey)) {
        s.precision = static_cast<uint32_t>(numberValue());
    } else if (Is(key, kSubtreeHashKey)) {
        const int32_t number = numberValue();
        s.subtreeHash = static_cast<uint32_t>(number);
        // The mode is held in three places that have to agree: subtreeHash is what the getter
        // reports, hashCalculation is what the writer and the checksum queries test, and the
        // digest stream has its own copy.
        s.hashCalculation = s.subtreeHash;
        s.digestStream.setMode(s.subtreeHash);
        CheckWriterCondition(number >= 0 && number <= 2, &s.error, 7);
    } else if (Is(key, kLibraryPrefixKey.c_str())) {
        const char* text = static_cast<const char*>(value);
        if (!IsElementPrefixText(s, text)) FailFXGWrite(s, 7, 3);
        RegisterNamespacePrefix(s, text);
    } else if (Is(key, kSubsetPrefixKey)) {
        const char* text = static_cast<const char*>(value);
        // This prefix is checked for its characters only; the XML name and reserved-prefix tests
        // apply to the element prefix above.
        if (!IsPrefixText(text)) FailFXGWrite(s, 7, 3);
        s.subsetPrefix = text;
    } else if (Is(key, kBlendDefaultsKey)) {
        s.writeDefaultBlendMode = numberValue() != 0 ? 1 : 0;
    } else if (Is(key, kFXGWriteDefaultsKey)) {
        s.writeDefaults = numberValue() != 0 ? 1 : 0;
    }
}

void GetFXGExportProperty(FXGWriter& s, const char* key, void* value) {
    if (!key || !value) return;
    // Must come before the read of target below. For this key value is itself the place for the
    // integer, while for the others it holds the address of that place. A null address or an
    // unknown key writes nothing.
    if (Is(key, kExportTextEscapeKey)) {
        const int32_t v = static_cast<int32_t>(s.textEscape);
        std::memcpy(value, &v, sizeof v);
        return;
    }
    void* target = *static_cast<void**>(value);
    if (!target) return;
    int32_t v = 0;
    if (Is(key, kExportIndentSpacesKey)) {
        // While white space is preserved no indentation is written, so 0 is reported; the stored
        // width is kept and shows again once preserving is switched off.
        v = s.preserveSpace ? 0 : s.indentWidth;
    } else if (Is(key, kExportPreserveSpaceKey)) {
        *static_cast<uint8_t*>(target) = s.preserveSpace ? 1 : 0;
        return;
    } else if (Is(key, kExportPrecisionKey)) {
        v = static_cast<int32_t>(s.precision);
    } else if (Is(key, kSubtreeHashKey)) {
        v = static_cast<int32_t>(s.subtreeHash);
    } else {
        return;
    }
    std::memcpy(target, &v, sizeof v);
}

// ---- Property elements --------------------------------------------------------------------

void StartFXGPropertyElement(FXGWriter& s, int32_t property, const RNPrivAttrs* attributes) {
    CheckWriterCondition(property >= 1 && property <= 0x3fffffff, &s.error, 5);
    const uint32_t code = static_cast<uint32_t>(property);
    const int32_t tag = static_cast<int32_t>(MapFXGPropertyElementId(&code));
    // Tag ids run from 1 to 60, so 61 is the mapping's answer for a property that has no element.
    CheckWriterCondition(tag != 61, &s.error, 5);
    const ElementStackEntry* parent = InnermostElement(s);
    const int32_t parentId = parent ? parent->id : -1;
    if (tag == fxg_id::content) s.tlfContentState = TLFContentState::inside;
    // A mask directly under Graphic is not to count as ordinary content, so the counters are saved
    // and put back at its end. With only the Graphic written the count is 1; the mask and three
    // children raise it to 5, and EndFXGPropertyElement sets it to 1 again.
    if (tag == fxg_id::mask && parentId == fxg_id::Graphic &&
        (s.startTagCount == 1 || s.privateState() == kPrivateClosed)) {
        s.savedStartTagCount = s.startTagCount;
        s.savedPrivateEndCount = s.privateEndCount;
        s.maskOfGraphic = true;
        if (s.privateState() == kPrivateClosed || s.startTagCount != 1) s.setPrivateState(kPrivateMask);
    }
    if (tag == fxg_id::linkNormalFormat || tag == fxg_id::linkHoverFormat || tag == fxg_id::linkActiveFormat)
        CheckWriterCondition(parentId == fxg_id::RichText, &s.error, 5);
    FXGWriteStartTag(&s, tag);
    EmitStartTagNS(s, attributes, nullptr, false);
}

void EndFXGPropertyElement(FXGWriter& s, int32_t property) {
    CheckWriterCondition(property >= 1 && property <= 0x3fffffff, &s.error, 5);
    const uint32_t code = static_cast<uint32_t>(property);
    const int32_t tag = static_cast<int32_t>(MapFXGPropertyElementId(&code));
    CheckWriterCondition(tag != 61, &s.error, 5);
    FXGWriteEndTag(&s, tag);
    if (tag == fxg_id::content) s.tlfContentState = TLFContentState::outside;
    // Read after the end tag has popped the mask, so this is the mask's parent. A mask nested
    // deeper has another parent and leaves the saved counters untouched.
    const ElementStackEntry* parent = InnermostElement(s);
    if (tag == fxg_id::mask && parent && parent->id == fxg_id::Graphic && s.maskOfGraphic) {
        s.maskOfGraphic = false;
        s.startTagCount = s.savedStartTagCount;
        s.privateEndCount = s.savedPrivateEndCount;
        if (s.privateState() == kPrivateMask) s.setPrivateState(kPrivateClosed);
    }
}

// ---- Main-suite services ------------------------------------------------------------------

namespace {

xqvs::QVSError* CreationRecord() {
    static xqvs::QVSError record;
    record.clear();
    record.category = kCategoryWriter;
    record.code = 15;
    record.severity = 3;
    record.message = GetErrorText(kCategoryWriter, 15);
    return &record;
}

constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";
static_assert(sizeof kDeclaration - 1 == 40, "the declaration and its line feed are 40 bytes");

}  // namespace

// The handle is set to null first and filled only after the declaration has been written, so a
// caller never sees a half-made writer. Whatever was thrown, null arguments included, the caller
// gets the same record with code 15.
ZentrovaError* Zentrova_CreateFXGWriter(void** handle, void* streamContext, const ZentrovaOutputStreamProcs* stream) {
    FXGWriter* writer = nullptr;
    try {
        if (!handle) throw error(9);
        *handle = nullptr;
        if (!streamContext || !stream) throw error(9);
        writer = new FXGWriter();
        writer->output.setCallbacks(streamContext, stream, false);
        writer->output.write(kDeclaration, sizeof kDeclaration - 1);
        *handle = writer;
        return nullptr;
    } catch (...) {
        // A failed creation hands out nothing: the half-made writer is freed.
        delete writer;
        return ToC(CreationRecord());
    }
}

namespace {
// The record of the last destroyed writer whose output was not whole: its own record goes with
// it. One a thread, as the reads keep theirs.
thread_local xqvs::QVSError gDestroyedWriterRecord;
}  // namespace

// The writer goes in every case; a writer whose output is not whole (a refusal or a failure
// held, or elements still open) says so. The host's stream stays the host's.
ZentrovaError* Zentrova_DestroyFXGWriter(void** handle) {
    if (!handle || !*handle) return nullptr;
    // Ownership is taken before the output is examined, so the writer is freed on both returns,
    // after the record has been filled from it.
    std::unique_ptr<FXGWriter> writer(static_cast<FXGWriter*>(*handle));
    if (OutputIsWhole(*writer)) return nullptr;
    CloseRecordOfBrokenOutput(*writer, gDestroyedWriterRecord);
    return ToC(&gDestroyedWriterRecord);
}

namespace {

// Decimal digits of the counter, which then grows by one.
std::string NextCounterText(FXGWriter& s) {
    std::string digits;
    AppendUInt(digits, s.mangleCounter);
    s.mangleCounter += 1;
    return digits;
}

bool IsAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameByte(unsigned char c) { return IsAsciiLetter(c) || IsDecimalDigit(static_cast<char>(c)) || c == '_'; }

}  // namespace

ZentrovaError* Zentrova_MangleFXGName(void** handle, const char* name, const char** result, int32_t registerName) {
    if (!handle || !*handle) return ToC(NullFXGWriterRecord());
    FXGWriter& s = *static_cast<FXGWriter*>(*handle);
    // Failures go to queryError, not to s.error, which the write checks use, so a refused name
    // does not overwrite a write error.
    auto fail = [&]() {
        s.queryError.clear();
        s.queryError.category = kCategoryWriter;
        s.queryError.code = 35;
        s.queryError.severity = 3;
        s.queryError.message = GetErrorText(kCategoryWriter, 35);
        s.queryError.elementName = name;
        return ToC(&s.queryError);
    };
    if (!name || !*name) return fail();
    try {
        std::string out;
        // A lookup result of 0xFFFFFFFF means not found. A name that equals a keyword or a tag
        // name is kept whole behind an underscore, even if it would be a valid identifier
        // otherwise.
        const bool clashes = s.fxg.keywords.lookup(name) != 0xFFFFFFFFu || s.fxg.tagNames.lookup(name) != 0xFFFFFFFFu;
        if (IsIdentifierText(name) && !clashes) {
            out = name;
        } else if (clashes) {
            out = std::string("_") + name;
        } else {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(name);
            if (IsAsciiLetter(*p)) {
                out += static_cast<char>(*p);
            } else {
                out += "sym";
                out += (IsDecimalDigit(static_cast<char>(*p)) || *p == '_') ? static_cast<char>(*p) : '_';
            }
            // Each run of unusable bytes becomes one underscore: "a - b" gives "a_b". A name such
            // as "--" leaves only "sym__", which says nothing about the original, so it is
            // replaced by "sym" and the counter.
            bool inRun = false;
            for (++p; *p; ++p) {
                if (IsNameByte(*p)) {
                    out += static_cast<char>(*p);
                    inRun = false;
                } else if (!inRun) {
                    out += '_';
                    inRun = true;
                }
            }
            if (out == "sym_" || out == "sym__" || out.find("___") != std::string::npos) out = "sym" + NextCounterText(s);
        }
        while (s.usedNames.count(out)) out += "_" + NextCounterText(s);
        if (registerName == 1) s.usedNames.insert(out);
        s.mangledName = out;
        if (result) *result = s.mangledName.c_str();
        return nullptr;
    } catch (...) {
        return fail();
    }
}

namespace {

// The checksum words work on the block every state begins with: the host passes a writer's
// handle or, during a read, the parser handle whose first word is the reader state.
ZentrovaUserData& BlockOf(void* state) { return *static_cast<ZentrovaUserData*>(state); }

ZentrovaError* ChecksumFailure(ZentrovaUserData& s, uint64_t category, int64_t code) {
    s.queryError.clear();
    s.queryError.category = category;
    s.queryError.code = code;
    s.queryError.severity = 3;
    s.queryError.message = GetErrorText(static_cast<uint32_t>(category), static_cast<int32_t>(code));
    return ToC(&s.queryError);
}

// 16 digest bytes give 32 hex digits. The returned pointer refers to the state's own string, so
// the next checksum query replaces the text; a null text pointer is allowed.
void HexInto(ZentrovaUserData& s, const uint8_t* digest, const char** text) {
    char hex[33];
    BytesToHex(digest, 16, hex);
    hex[32] = '\0';
    s.checksumText.assign(hex, 32);
    if (text) *text = s.checksumText.c_str();
}

}  // namespace

ZentrovaError* Zentrova_GetCurrentChecksum(void** handle, const char** text) {
    if (!handle || !*handle) return ToC(NullFXGWriterRecord());
    ZentrovaUserData& s = BlockOf(*handle);
    try {
        const ElementStackEntry* entry = s.templateEntry.id != -1 ? &s.templateEntry : InnermostElement(s);
        if (s.hashCalculation == 0 || !entry) return ChecksumFailure(s, kCategoryReader, 28);
        // The digest is finished on a copy, because the element is still open and its own stream
        // has to go on taking data.
        xqvs::MD5BinBufferedOutputStream copy = entry->digest;
        HexInto(s, copy.finish(), text);
        return nullptr;
    } catch (...) {
        return ChecksumFailure(s, kCategoryReader, 28);
    }
}

// Takes the handle itself, whereas Zentrova_GetCurrentChecksum takes its address. A lastDigest of
// all zero bytes is treated as no checksum yet.
ZentrovaError* Zentrova_GetLastChecksum(void* handle, const char** text) {
    if (!handle) return ToC(NullFXGWriterRecord());
    ZentrovaUserData& s = BlockOf(handle);
    static const uint8_t kNone[16] = {};
    if (s.hashCalculation == 0 || std::memcmp(s.lastDigest, kNone, sizeof kNone) == 0)
        return ChecksumFailure(s, kCategoryWriter, 39);
    HexInto(s, s.lastDigest, text);
    return nullptr;
}

}  // namespace zent

namespace zent {

void FillFXGMainWords(FXGMainWords& words) {
    words = FXGMainWords{{
        Slot<Zentrova_CreateFXGWriterProc>(ZENTROVA_MAIN_CREATE_FXG_WRITER, &Zentrova_CreateFXGWriter),
        Slot<Zentrova_DestroyFXGWriterProc>(ZENTROVA_MAIN_DESTROY_FXG_WRITER, &Zentrova_DestroyFXGWriter),
        Slot<Zentrova_MangleFXGNameProc>(ZENTROVA_MAIN_MANGLE_FXG_NAME, &Zentrova_MangleFXGName),
        Slot<Zentrova_GetCurrentChecksumProc>(ZENTROVA_MAIN_GET_CURRENT_CHECKSUM, &Zentrova_GetCurrentChecksum),
        Slot<Zentrova_GetLastChecksumProc>(ZENTROVA_MAIN_GET_LAST_CHECKSUM, &Zentrova_GetLastChecksum),
        Slot<Zentrova_ReadFXGProc>(ZENTROVA_MAIN_READ_FXG, &Zentrova_ReadFXG),
        Slot<Zentrova_HasAttributeProc>(ZENTROVA_MAIN_HAS_ATTRIBUTE, &Zentrova_HasAttribute),
    }};
}

}  // namespace zent
