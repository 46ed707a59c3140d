// The TLF writer: suite 10, its entry rule, and the tag writers of the standalone form.
//
// Every procedure runs the same shell: a finished writer (severity 2 or 3) answers with
// its record at once; otherwise the record is cleared, the body runs, and a warning left
// by the body is returned. What the body writes is held until it is over, so that a call
// that fails leaves the output as it was. A library exception flushes the output and
// finishes the writer with the exception's code at severity 3, so that no call carries on
// after a half-done element.
#include "tlf/tlf_writer.h"

#include <array>
#include <cstring>
#include <utility>

#include "core/emit/emitters.h"
#include "core/emit/escape.h"
#include "core/emit/group_emitters.h"
#include "core/emit/layout.h"
#include "core/emit/output_text.h"
#include "core/namespaces.h"
#include "core/ops/tlf_ops.h"
#include "core/vocab/vocab.h"
#include "tlf/tlf_flat.h"
#include "tlf/tlf_nesting.h"
#include "core/vocab/vocab.h"

namespace zent {

namespace {

using State = ZentrovaTLFWriterData;

// ---- Forms ------------------------------------------------------------------------------

constexpr int32_t kDocumentTagBase = kvd_id::TextFlow;  // 353
// Taken from div rather than TextFlow, so that TagOf lands on the FXG vocabulary: 47 plus TLF id 2
// (div) minus 1 gives 48, fxg_id::div.
constexpr int32_t kFXGTagBase = fxg_id::div - 1;        // 47

// Turns a TLF id into the id of the form at hand. Base 1 leaves the id as it is; base 353 maps 1
// to 353 and 2 to 354. Ids compared with the element stack must go through this first.
int32_t TagOf(const State& s, int32_t tag) { return static_cast<int32_t>(s.tlf.baseTagId) + tag - 1; }

// The id an unknown element's stack entry carries: the form's own unknown-element id.
int32_t UnknownIdOf(const State& s) {
    // WriteUnknownStart puts this id on the element stack and WriteUnknownEnd compares against it,
    // so both must get it from here.
    switch (static_cast<int32_t>(s.tlf.baseTagId)) {
        case kDocumentTagBase: return kvd_id::kOutsideVocabulary;
        case kFXGTagBase: return fxg_id::kUnknownElement;
        default: return tlf_id::UnknownElement;
    }
}

// Whether an element of the form's p is open: nothing inside a paragraph may get a line
// break or indentation, since a reader keeps that white space as text of the paragraph.
bool InsideParagraph(const State& s) { return HasOpenElement(s, TagOf(s, tlf_id::p)); }

// The tag writer is a function pointer of the state, so the same bodies serve each form. Entry has
// checked that both pointers are set before a body can get here.
void StartTag(State& s, int32_t tag) { s.tlf.startTagWriter(&s, TagOf(s, tag)); }
void EndTag(State& s, int32_t tag) { s.tlf.endTagWriter(&s, TagOf(s, tag)); }

// ---- Entry rule ---------------------------------------------------------------------------

xqvs::QVSError* NullHandleRecord() {
    // One record serves every call with a null handle, as there is no state to keep one in. Its
    // content holds until the next such call rewrites it.
    static xqvs::QVSError record;
    record.clear();
    SetWriterError(&record, 9, 3);
    return &record;
}

// The writer is finished with code at severity 3, whatever severity the code has of its
// own; an error already held (severity 2 or 3) stays.
void FinishWithCode(xqvs::QVSError& record, int32_t code) {
    // The first serious error wins: its code and message stay, and only column, used here as a
    // repeat counter, goes up.
    if (record.severity >= 2) {
        record.column += 1;
        return;
    }
    // Read before clear() wipes the record. A clean record gives 1; a warning held with column 2
    // gives 3 in the new record.
    const uint64_t repeats = record.severity != 0 ? record.column + 1 : 1;
    record.clear();
    record.category = kCategoryWriter;
    record.code = code;
    record.line = -1;
    record.column = repeats;
    record.severity = 3;
    record.message = GetErrorText(kCategoryWriter, code);
}

// The one place where exceptions become records. The procedures are called through a table of
// plain C function pointers, so nothing may be thrown past this point; hence noexcept and the
// closing catch-all.
template <class Body>
ZentrovaError* Entry(void* handle, Body&& body) noexcept {
    if (!handle) return ToC(NullHandleRecord());
    State& s = *static_cast<State*>(handle);
    // Severity 2 or 3 is final for the handle: the body is not run again. A warning (severity 1)
    // passes this test and is cleared below, so it is reported by one call only.
    if (s.error.severity >= 2) return ToC(&s.error);
    s.error.clear();
    try {
        // Thrown inside the try, so a state without tag writers ends as a finished writer with
        // code 9 and not as a call through a null pointer.
        if (!s.tlf.startTagWriter || !s.tlf.endTagWriter) throw error(9);
        HeldCall held(s);
        body(s);
        // Reached only when the body returned normally. When it throws, unwinding destroys held
        // before either handler below runs.
        held.end();
        return s.error.severity != 0 ? ToC(&s.error) : nullptr;
    } catch (const error& e) {
        // The flush has its own try: an exception leaving this handler would leave a noexcept
        // function and end the process. The code that gets reported is that of the first error,
        // not of the flush.
        try {
            s.output.flush();
        } catch (...) {
        }
        FinishWithCode(s.error, static_cast<int32_t>(e.code));
        // Set even when FinishWithCode kept an earlier record, so this word holds the code of the
        // exception just caught.
        s.error.reserved[0] = e.code;
    } catch (...) {
        // Exceptions from outside the library, such as std::bad_alloc, carry no code of their own
        // and are reported as 9, without a flush.
        FinishWithCode(s.error, 9);
    }
    return ToC(&s.error);
}

// ---- Attribute stacks -------------------------------------------------------------------


// What the container stack carries of a record: blockProgression and firstBaselineOffset.
CTLFTextFlowAttrs CarriedContainer(CTLFTextFlowAttrs onto, const CTLFTextFlowAttrs& from) {
    // onto is a by-value copy, so its other fields pass through unchanged. TextFlow starts from a
    // default record, so a paddingLeft set on it does not reach the reference a child div is
    // emitted against, while its blockProgression does.
    onto.blockProgression = from.blockProgression;
    onto.firstBaselineOffsetKeyword = from.firstBaselineOffsetKeyword;
    onto.firstBaselineOffset = from.firstBaselineOffset;
    return onto;
}

void PushParagraph(State& s, const CTLFParagraphAttrs& p) { s.tlf.paragraphStack.emplace_back(p); }
// Lays the element's formats over a copy of the enclosing ones. The copy is a local object, so it
// stays valid if push_back moves the vector's storage.
void PushLeaf(State& s, const CTLFTextLeafAttrs& l) {
    CompTLFTextLeafAttrs top = TopTLFLeaf(s.tlf);
    top.copyFrom(l);
    s.tlf.leafStack.push_back(std::move(top));
}

// pop_back on an empty vector is undefined, so an empty stack is left alone.
template <class V>
void PopIfAny(std::vector<V>& stack) {
    if (!stack.empty()) stack.pop_back();
}

// Gives back the enclosing element's white space rule after an end tag. It must run after the
// closed element's leaf entry is popped, or it would read that element's own value. With an empty
// stack the last value stays.
void WhiteSpaceFromTop(State& s) {
    if (!s.tlf.leafStack.empty()) s.tlf.whiteSpaceCollapse = s.tlf.leafStack.back().whiteSpaceCollapse;
}

// Takes the next flat argument, so callers must call it exactly where the private attributes stand
// in the argument order, which is after the formats and any texts.
RNPrivAttrs* PrivateSet(TLFFlatReader& in) { return static_cast<RNPrivAttrs*>(const_cast<void*>(in.pointer())); }

// TextFlow is checked at its start and again at its end; the elements inside it are not checked
// here.
void RequireDocumentNamespace(State& s) {
    CheckWriterCondition(CurrentNamespaceURI(s) == kKVDNamespace, &s.error, 13);
}

// ---- Inherit rule of TextFlow ------------------------------------------------------------

// TextFlow inherits nothing: an "inherit" keyword leaves the default in place.
void ResolveRootInherits(CTLFTextFlowAttrs& c, CTLFTextLeafAttrs& l) {
    const CTLFTextFlowAttrs dc;
    const CTLFTextLeafAttrs dl;
    // Keyword and value are reset together; resetting the keyword alone would leave the value that
    // came with "inherit" to be taken as the real one.
    auto pair = [](uint32_t& kind, CZTReal& value, uint32_t inheritKind, uint32_t defaultKind, const CZTReal& dv) {
        if (kind == inheritKind) {
            kind = defaultKind;
            value = dv;
        }
    };
    // The code for "inherit" depends on the field: 1 for the paddings, columnGap and
    // backgroundAlpha, 2 for columnWidth, lineBreak, columnCount and backgroundColor, 4 for
    // verticalAlign. With the wrong number another keyword would be reset.
    pair(c.paddingLeftKeyword, c.paddingLeft, 1, dc.paddingLeftKeyword, dc.paddingLeft);
    pair(c.paddingRightKeyword, c.paddingRight, 1, dc.paddingRightKeyword, dc.paddingRight);
    pair(c.paddingTopKeyword, c.paddingTop, 1, dc.paddingTopKeyword, dc.paddingTop);
    pair(c.paddingBottomKeyword, c.paddingBottom, 1, dc.paddingBottomKeyword, dc.paddingBottom);
    pair(c.columnGapKeyword, c.columnGap, 1, dc.columnGapKeyword, dc.columnGap);
    pair(c.columnWidthKeyword, c.columnWidth, 2, dc.columnWidthKeyword, dc.columnWidth);
    if (c.lineBreak == 2) c.lineBreak = dc.lineBreak;
    if (c.columnCountKeyword == 2) {
        c.columnCountKeyword = dc.columnCountKeyword;
        c.columnCount = dc.columnCount;
    }
    if (c.verticalAlign == 4) c.verticalAlign = dc.verticalAlign;
    pair(l.backgroundAlphaKeyword, l.backgroundAlpha, 1, dl.backgroundAlphaKeyword, dl.backgroundAlpha);
    if (l.backgroundColorKeyword == 2) {
        l.backgroundColorKeyword = dl.backgroundColorKeyword;
        l.backgroundColor = dl.backgroundColor;
    }
}

// ---- Start and end procedures -------------------------------------------------------------

// The formats of a start procedure and the shared steps after the start tag.
struct Formats {
    CTLFTextFlowAttrs container;
    CTLFParagraphAttrs paragraph;
    CTLFTextLeafAttrs leaf;
};

// The new white space rule takes effect after the element's own start tag, which was placed by the
// enclosing rule. From here on TakesLineBreak applies it to the children.
void EmitLeaf(State& s, const CTLFTextLeafAttrs& l, const CTLFTextLeafAttrs& reference) {
    EmitTLFCharacterAttributes(s, l, reference);
    s.tlf.whiteSpaceCollapse = l.whiteSpaceCollapse;
}

void WriteStartTextFlow(State& s, TLFFlatReader& in) {
    CFXGGroupAttributes g;
    Formats f;
    // The unpack calls follow the argument order of the procedure and cannot be reordered. Reading
    // every argument and checking the namespace come before the first output.
    UnpackTLFGroup(in, g);
    UnpackTLFContainer(in, f.container);
    UnpackTLFParagraph(in, f.paragraph);
    UnpackTLFCharacter(in, f.leaf);
    RNPrivAttrs* priv = PrivateSet(in);
    ResolveRootInherits(f.container, f.leaf);
    RequireDocumentNamespace(s);
    StartTag(s, tlf_id::TextFlow);
    EmitFXGGroupAttributes(s, g, false);
    // The root is compared with fresh default records, since no enclosing TLF element supplies a
    // reference.
    EmitTLFContainerAttributes(s, f.container, CTLFTextFlowAttrs());
    EmitTLFParagraphAttributes(s, f.paragraph, CTLFParagraphAttrs());
    EmitLeaf(s, f.leaf, CTLFTextLeafAttrs());
    // An empty prefix makes the TLF namespace the default one for the flow and its children.
    const NamespaceScope declarations{{"", kTLFNamespace}};
    EmitStartTagNS(s, priv, &declarations, false);
    // Opens the way for characters, CDATA and link formats, which test this state. WriteEnd sets
    // it back to outside when the flow closes.
    s.tlfContentState = TLFContentState::inside;
    s.tlf.flowStack.push_back(CarriedContainer(CTLFTextFlowAttrs(), f.container));
    PushParagraph(s, f.paragraph);
    // Built from a fresh record and not through PushLeaf, so that nothing lying below on the leaf
    // stack flows into the new root.
    CompTLFTextLeafAttrs leaf;
    leaf.copyFrom(f.leaf);
    s.tlf.leafStack.push_back(std::move(leaf));
}

void WriteStartDiv(State& s, TLFFlatReader& in) {
    Formats f;
    UnpackTLFContainer(in, f.container);
    UnpackTLFParagraph(in, f.paragraph);
    UnpackTLFCharacter(in, f.leaf);
    RNPrivAttrs* priv = PrivateSet(in);
    // Taken before this div is pushed, so it describes the enclosing element. It is both the
    // reference for the attributes and the base of the new stack entry.
    const CTLFTextFlowAttrs refContainer = TopTLFTextFlowAttrs(s.tlf.flowStack);
    StartTag(s, tlf_id::div);
    EmitTLFContainerAttributes(s, f.container, refContainer);
    EmitTLFParagraphAttributes(s, f.paragraph, TopTLFParagraph(s.tlf));
    EmitLeaf(s, f.leaf, TopTLFLeaf(s.tlf));
    EmitStartTagNS(s, priv, nullptr, false);
    s.tlf.flowStack.push_back(CarriedContainer(refContainer, f.container));
    PushParagraph(s, f.paragraph);
    PushLeaf(s, f.leaf);
}

// A paragraph has no container block, so the flow stack is left alone here, and WriteEnd leaves it
// alone for p too. The two must stay in step.
void WriteStartP(State& s, TLFFlatReader& in) {
    Formats f;
    UnpackTLFParagraph(in, f.paragraph);
    UnpackTLFCharacter(in, f.leaf);
    RNPrivAttrs* priv = PrivateSet(in);
    StartTag(s, tlf_id::p);
    EmitTLFParagraphAttributes(s, f.paragraph, TopTLFParagraph(s.tlf));
    EmitLeaf(s, f.leaf, TopTLFLeaf(s.tlf));
    EmitStartTagNS(s, priv, nullptr, false);
    s.tlf.paragraphOpen = 1;
    PushParagraph(s, f.paragraph);
    PushLeaf(s, f.leaf);
}

// span, a, tcy, TextLayoutFormat and img: a reserved word, then the character block.
void WriteStartLeafElement(State& s, TLFFlatReader& in, int32_t tag) {
    // Skipped but still counted: without this step each later argument would be read one word too
    // early.
    in.next();  // reserved
    CTLFTextLeafAttrs leaf;
    UnpackTLFCharacter(in, leaf);
    const char* href = nullptr;
    const char* target = nullptr;
    // Both texts lie between the character block and the private attributes, so they must be read
    // here, although they are written only after the leaf attributes.
    if (tag == tlf_id::a) {
        href = in.text();
        target = in.text();
        // Links do not nest: aOpen stays 1 from the start of one a to its end, and a second start
        // in between fails with 13 before its tag is written. tcy follows the same rule below.
        CheckWriterCondition(!s.tlf.aOpen, &s.error, 13);
    }
    if (tag == tlf_id::tcy) CheckWriterCondition(!s.tlf.tcyOpen, &s.error, 13);
    uint32_t widthKeyword = 0, heightKeyword = 0;
    CTLFDoublePercentUnion width, height;
    const char* source = nullptr;
    // Each size is three arguments: a keyword code, a number and a percent flag. All three are
    // read even when the keyword makes the number irrelevant.
    if (tag == tlf_id::img) {
        widthKeyword = in.code();
        width.value = in.real();
        width.isPercent = in.flag();
        heightKeyword = in.code();
        height.value = in.real();
        height.isPercent = in.flag();
        source = in.text();
    }
    RNPrivAttrs* priv = PrivateSet(in);

    StartTag(s, tag);
    EmitLeaf(s, leaf, TopTLFLeaf(s.tlf));
    if (tag == tlf_id::a) {
        // A null and an empty text are treated alike: the attribute is left out.
        if (href && *href) EmitEscapedAttribute(s, "href", href, nullptr, false);
        if (target && *target) EmitEscapedAttribute(s, "target", target, nullptr, false);
    }
    if (tag == tlf_id::img) {
        auto size = [&](const char* name, uint32_t kind, const CTLFDoublePercentUnion& value) {
            // Kind 0 means a number or percentage; any other kind is looked up as a keyword, and
            // the number beside it is ignored.
            if (kind != 0) {
                const char* keyword = GetTLFNumberOrAutoName(static_cast<int32_t>(kind));  // 2 and up: error 9
                EmitTextAttribute(s, name, keyword, kind, "auto", false);
            } else {
                EmitPercentAttribute(s, name, value, nullptr, nullptr, nullptr);
            }
        };
        size(kTLFImgAttributeNames[attr::TLFImg::width], widthKeyword, width);
        size(kTLFImgAttributeNames[attr::TLFImg::height], heightKeyword, height);
        if (source && *source) EmitEscapedAttribute(s, kTLFImgAttributeNames[attr::TLFImg::source], source, nullptr, false);
    }
    EmitStartTagNS(s, priv, nullptr, false);
    // The open flags are set once the start is complete; WriteEnd clears them.
    switch (tag) {
        case tlf_id::span: s.tlf.spanOpen = 1; break;
        case tlf_id::a: s.tlf.aOpen = 1; break;
        case tlf_id::tcy: s.tlf.tcyOpen = 1; break;
        default: break;
    }
    // These two have no end procedure, so they are closed at once. They push no leaf entry, since
    // no WriteEnd would come to pop it.
    if (tag == tlf_id::TextLayoutFormat || tag == tlf_id::img)
        EndTag(s, tag);
    else
        PushLeaf(s, leaf);
}

// Undoes what the matching start procedure did. The tag goes first: in the standalone form EndTag
// refuses an element that is not the innermost one, and the stacks are then still untouched.
void WriteEnd(State& s, int32_t tag) {
    if (tag == tlf_id::TextFlow) RequireDocumentNamespace(s);
    EndTag(s, tag);
    // Every element that ends here pushed one leaf entry at its start, so one comes off whatever
    // the tag.
    PopIfAny(s.tlf.leafStack);
    switch (tag) {
        case tlf_id::TextFlow:
        case tlf_id::div:
            PopIfAny(s.tlf.paragraphStack);
            PopIfAny(s.tlf.flowStack);
            break;
        case tlf_id::p:
            PopIfAny(s.tlf.paragraphStack);
            s.tlf.paragraphOpen = 0;
            break;
        case tlf_id::span: s.tlf.spanOpen = 0; break;
        case tlf_id::a: s.tlf.aOpen = 0; break;
        case tlf_id::tcy: s.tlf.tcyOpen = 0; break;
        default: break;
    }
    // Once the flow is closed there is no enclosing TLF element to take a white space rule from,
    // so only the content state changes.
    if (tag == tlf_id::TextFlow)
        s.tlfContentState = TLFContentState::outside;
    else
        WhiteSpaceFromTop(s);
}

// ---- Content ------------------------------------------------------------------------------

void WriteLinkFormatStart(State& s, TLFFlatReader& in, int32_t tag) {
    RNPrivAttrs* priv = PrivateSet(in);
    // Demands inside, not just an open flow: while one link format is open the state is
    // inLinkFormat, so a second one is refused with 13. The same state makes WriteCdataSection
    // fail and limits WriteCharacters to blank text.
    CheckWriterCondition(s.tlfContentState == TLFContentState::inside, &s.error, 13);
    StartTag(s, tag);
    EmitStartTagNS(s, priv, nullptr, false);
    s.tlfContentState = TLFContentState::inLinkFormat;
}

// Needs no state test of its own, as EndTag checks the element. No stack is popped because the
// start pushed none.
void WriteLinkFormatEnd(State& s, int32_t tag) {
    EndTag(s, tag);
    s.tlfContentState = TLFContentState::inside;
}

// For br and tab: the start tag is still open when EndTag runs, so the standalone writer closes it
// with "/>".
void WriteEmptyElement(State& s, TLFFlatReader& in, int32_t tag) {
    RNPrivAttrs* priv = PrivateSet(in);
    StartTag(s, tag);
    EmitStartTagNS(s, priv, nullptr, false);
    EndTag(s, tag);
}

// Knows the four white space characters of XML and no others. An empty text counts as blank, but
// WriteCharacters has refused it before asking. text must not be null.
bool IsBlankText(const char* text) {
    for (const char* c = text; *c; ++c)
        if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n') return false;
    return true;
}

void WriteCharacters(State& s, const char* text) {
    // The null test comes first, so *text is read only from a real text. An empty text fails with
    // 9 like a null one.
    CheckWriterCondition(text && *text, &s.error, 9);
    if (s.tlfContentState == TLFContentState::inside) {
        WriteEscapedCharacters(&s, text);
        return;
    }
    CheckWriterCondition(IsBlankText(text), &s.error, 9);
    // Outside the flow's own text, blanks are kept back until the next tag, whose writer puts them
    // in front of or behind its markup.
    if (s.preserveSpace) {
        s.pendingText.append(text);
        return;
    }
    // Without preserveSpace, blanks may go straight to the output only before the root.
    // CreateTLFWriter sets rootWritten, so in a standalone writer this text fails with 9.
    CheckWriterCondition(!s.rootWritten, &s.error, 9);
    WriteCString(s.output, text);
}

void WriteCdataSection(State& s, const char* text) {
    CheckWriterCondition(s.tlfContentState == TLFContentState::inside, &s.error, 13);
    // The section is made first: a text that XML cannot hold is refused before anything,
    // even the open tag's close, is written.
    std::string section;
    // A null text counts as length 0. That is no error: the open start tag is still closed, but no
    // section is written.
    const std::size_t n = text ? std::strlen(text) : 0;
    // True means refused; the code has then been left in the writer's record and is thrown on from
    // there.
    if (n > 0 && AppendCheckedCData(s, section, text, n)) throw error(static_cast<int32_t>(s.error.code));
    // Closing with a bare '>' adds no line break, which would become part of the text. As tagState
    // becomes none, the end tag is later written in full and not as "/>".
    if (s.tagState == TagState::startOpen) {
        OutputText lead(s);
        std::string& b = lead.buffer();
        b.push_back('>');
        if (s.preserveSpace) {
            b.append(s.pendingText);
            s.pendingText.clear();
        }
        lead.write();
        s.tagState = TagState::none;
    }
    if (n > 0) {
        OutputText out(s);
        out.buffer().append(section);
        out.write();
        // The digest takes the caller's bytes, without the section's markup.
        if (s.digestStream.isActive()) s.digestStream.writeBytes(text, n);
        s.tagState = TagState::none;
    }
}

// Writes the tag itself instead of using the form's tag writer, which takes ids and not names. So
// closing the parent's tag, line breaks, depth and the element stack are all handled here.
void WriteUnknownStart(State& s, const char* name, TLFFlatReader& in) {
    RNPrivAttrs* priv = PrivateSet(in);
    CheckWriterCondition(s.rootWritten, &s.error, 33);
    // Must stand before the name check, which would otherwise be given a null text.
    CheckWriterCondition(name != nullptr, &s.error, 8);
    CheckWriterCondition(IsXmlNameWithoutColon(s, name), &s.error, 9);
    CheckWriterCondition(!TopLevelEnded(s), &s.error, 13);
    const bool lineBreak = !InsideParagraph(s);
    OutputText text(s);
    std::string& out = text.buffer();
    // The parent's start tag is still open, so this element is its first child: the tag is closed
    // and depth goes up by one. Later siblings find it closed and stay at the same depth.
    if (s.tagState == TagState::startOpen) {
        out.append(s.preserveSpace || !lineBreak ? ">" : s.tagClose.c_str());
        if (s.preserveSpace) {
            out.append(s.pendingText);
            s.pendingText.clear();
        }
        ++s.depth;
    } else if (s.preserveSpace) {
        out.append(s.pendingText);
        s.pendingText.clear();
    } else if (lineBreak) {
        out.append(s.newline);
    }
    if (lineBreak) AppendIndent(s, out);
    out.push_back('<');
    out.append(name);
    // Here the attribute text is picked up from scratchText, so that the whole start tag goes out
    // in one write.
    EmitStartTagNS(s, priv, nullptr, true);
    out.append(s.scratchText);
    s.digestStream.writeString(name);
    text.write();
    s.tagState = TagState::startOpen;
    // The name is stored with the entry because unknown elements of a form share one id;
    // WriteUnknownEnd can tell them apart only by name.
    StartElementEntry(s, UnknownIdOf(s), name);
}

void WriteUnknownEnd(State& s, const char* name) {
    CheckWriterCondition(name != nullptr, &s.error, 8);
    // Both id and name must match the innermost element. Ending x while y is open inside it fails
    // with 12 before anything is written.
    const ElementStackEntry* top = InnermostElement(s);
    CheckWriterCondition(top && top->id == UnknownIdOf(s) && top->name == name, &s.error, 12);
    OutputText text(s);
    std::string& out = text.buffer();
    // What came last decides the form. After a child's end tag, the end tag gets its own line one
    // level up; straight after the start tag it shrinks to "/>"; after text it follows directly,
    // so that no white space is added to that text.
    if (s.tagState == TagState::tagClosed) {
        if (s.depth > 0) --s.depth;
        if (s.preserveSpace) {
            out.append(s.pendingText);
            s.pendingText.clear();
        } else if (!InsideParagraph(s)) {
            out.append(s.newline);
            AppendIndent(s, out);
        }
        out.append("</").append(name).append(">");
    } else if (s.tagState == TagState::startOpen) {
        if (s.preserveSpace) {
            out.append(s.pendingText);
            s.pendingText.clear();
        }
        out.append("/>");
    } else {
        out.append("</").append(name).append(">");
    }
    text.write();
    PopElement(s);
    s.tagState = TagState::tagClosed;
    // Drops the closed element's namespace scope, so its declarations no longer apply to what
    // follows.
    if (!s.namespaceScopes.empty()) s.namespaceScopes.pop_back();
}

// ---- The suite, by word name --------------------------------------------------------------

// Body<W>::run(state, flat arguments) for every word from 3.
template <int W>
struct Body;
// Variadic because the bodies contain commas. Body is only declared in general, so a word of the
// table without a line below fails to compile instead of leaving a gap.
#define ZT_BODY(word, ...)                                                  \
    template <>                                                             \
    struct Body<kTLFWord_##word> {                                          \
        static void run(State& s, TLFFlatReader& in) { __VA_ARGS__; }       \
    };
ZT_BODY(StartTextFlow, WriteStartTextFlow(s, in))
ZT_BODY(EndTextFlow, (void)in; WriteEnd(s, tlf_id::TextFlow))
ZT_BODY(StartDiv, WriteStartDiv(s, in))
ZT_BODY(EndDiv, (void)in; WriteEnd(s, tlf_id::div))
ZT_BODY(StartP, WriteStartP(s, in))
ZT_BODY(EndP, (void)in; WriteEnd(s, tlf_id::p))
ZT_BODY(StartSpan, WriteStartLeafElement(s, in, tlf_id::span))
ZT_BODY(EndSpan, (void)in; WriteEnd(s, tlf_id::span))
ZT_BODY(StartA, WriteStartLeafElement(s, in, tlf_id::a))
ZT_BODY(EndA, (void)in; WriteEnd(s, tlf_id::a))
ZT_BODY(StartTcy, WriteStartLeafElement(s, in, tlf_id::tcy))
ZT_BODY(EndTcy, (void)in; WriteEnd(s, tlf_id::tcy))
ZT_BODY(AddTextLayoutFormat, WriteStartLeafElement(s, in, tlf_id::TextLayoutFormat))
ZT_BODY(StartLinkNormalFormat, WriteLinkFormatStart(s, in, tlf_id::linkNormalFormat))
ZT_BODY(EndLinkNormalFormat, (void)in; WriteLinkFormatEnd(s, tlf_id::linkNormalFormat))
ZT_BODY(StartLinkHoverFormat, WriteLinkFormatStart(s, in, tlf_id::linkHoverFormat))
ZT_BODY(EndLinkHoverFormat, (void)in; WriteLinkFormatEnd(s, tlf_id::linkHoverFormat))
ZT_BODY(StartLinkActiveFormat, WriteLinkFormatStart(s, in, tlf_id::linkActiveFormat))
ZT_BODY(EndLinkActiveFormat, (void)in; WriteLinkFormatEnd(s, tlf_id::linkActiveFormat))
ZT_BODY(AddBr, WriteEmptyElement(s, in, tlf_id::br))
ZT_BODY(AddTab, WriteEmptyElement(s, in, tlf_id::tab))
ZT_BODY(AddImg, WriteStartLeafElement(s, in, tlf_id::img))
ZT_BODY(Characters, WriteCharacters(s, in.text()))
ZT_BODY(Cdata, WriteCdataSection(s, in.text()))
ZT_BODY(StartUnknownElement, const char* name = in.text(); WriteUnknownStart(s, name, in))
ZT_BODY(EndUnknownElement, WriteUnknownEnd(s, in.text()))
#undef ZT_BODY

template <int W, class Proc = typename TLFOp<W>::Proc>
struct Procedure;
// Splits the word's procedure type into the handle and its other arguments, so that proc has
// exactly the type the operation list gives.
template <int W, class... A>
struct Procedure<W, ZentrovaError* (*)(void*, A...)> {
    static ZentrovaError* proc(void* handle, A... a) {
        // Each argument becomes one 64-bit word in order, which is what TLFFlatReader walks. The
        // final 0 keeps the array from being empty for words without arguments, such as
        // EndTextFlow.
        const uint64_t words[] = {ops::ArgBits(a)..., 0};
        return Entry(handle, [&](State& s) {
            TLFFlatReader in(words);
            Body<W>::run(s, in);
        });
    }
};

// Words 1 and 2 look at nothing: a reader that reports to the writer is never stopped.
ZentrovaError* TLFWriter_ReportError(void*, int32_t, ZentrovaError*) { return nullptr; }
ZentrovaError* TLFWriter_SetParser(void*, void*) { return nullptr; }

// if constexpr drops the branches not chosen, so Body is never asked for words 1 and 2, which have
// none.
template <int W>
constexpr typename TLFOp<W>::Proc Pick() {
    if constexpr (W == kTLFWord_ReportError)
        return &TLFWriter_ReportError;
    else if constexpr (W == kTLFWord_SetParser)
        return &TLFWriter_SetParser;
    else
        return &Procedure<W>::proc;
}

template <int... I>
std::array<uint64_t, kTLFTableWords> MakeTable(std::integer_sequence<int, I...>) {
    return {static_cast<uint64_t>(kTLFTableWords), reinterpret_cast<uint64_t>(Pick<I + 1>())...};
}

// const and not constexpr, as turning a function pointer into an integer is no constant
// expression.
const std::array<uint64_t, kTLFTableWords> TLFWriterSuite =
    MakeTable(std::make_integer_sequence<int, kTLFTableWords - 1>{});

// ---- Tag writers of the standalone form ---------------------------------------------------

// TextFlow, img and unknown elements always get their own line; br and tab never; the rest
// only under "collapse". Nothing inside a paragraph does.
bool TakesLineBreak(const State& s, int32_t tag) {
    // Tested first, so even an img gets no line of its own in a paragraph. A p that is just
    // starting is not yet on the stack and may get one; at its end it still is, so "</p>" follows
    // its content directly.
    if (InsideParagraph(s)) return false;
    if (tag == tlf_id::TextFlow || tag == tlf_id::img || tag == tlf_id::UnknownElement) return true;
    if (tag == tlf_id::br || tag == tlf_id::tab) return false;
    return s.tlf.whiteSpaceCollapse == 2;
}

void AppendPending(State& s, std::string& out) {
    out.append(s.pendingText);
    s.pendingText.clear();
}

void AppendQualifiedName(const State& s, std::string& out, int32_t tag) {
    // One branch is a temporary, so the result is a new string; binding it to a const reference
    // keeps it alive to the end of the function. With prefix "t" a p becomes "t:p", with none
    // plain "p".
    const std::string& prefix = s.namespacePrefixes.empty() ? std::string() : s.namespacePrefixes.back();
    if (!prefix.empty()) out.append(prefix).push_back(':');
    out.append(GetTLFTagName(tag));
}

}  // namespace

// Hands out the address of the constant table, which the caller must not free. A null table is
// accepted and nothing is stored.
uint32_t GetTLFWriterSuite(const uint64_t** table) {
    if (table) *table = TLFWriterSuite.data();
    return 0;
}

// The caller owns the returned state.
ZentrovaKVDWriterData* CreateTLFWriter(void* streamContext, const ZentrovaOutputStreamProcs* stream,
                                       bool writeDefaults) {
    if (!stream) throw error(9);
    auto* state = new ZentrovaKVDWriterData(true);
    try {
        // If this throws, the half-made state has no owner yet, so it is deleted before the
        // exception goes on.
        state->output.setCallbacks(streamContext, stream, false);
    } catch (...) {
        delete state;
        throw;
    }
    state->tlf.startTagWriter = &WriteTLFStartTag;
    state->tlf.endTagWriter = &WriteTLFEndTag;
    state->tlf.baseTagId = 1;
    // WriteStartTextFlow and WriteEnd demand this namespace for TextFlow, so without it the first
    // element would fail with 13.
    PushNamespaceURI(*state, kKVDNamespace);
    // There is no document root around a standalone flow, yet WriteUnknownStart refuses with 33
    // until this flag is set.
    state->rootWritten = true;
    state->writeDefaults = writeDefaults ? 1 : 0;
    return state;
}

void WriteTLFStartTag(ZentrovaTLFWriterData* state, int32_t tag) {
    if (!state) throw error(9);
    State& s = *state;
    // Decided before the element goes on the stack, so the answer depends on what encloses it.
    const bool lineBreak = TakesLineBreak(s, tag);
    CheckWriterCondition(!TopLevelEnded(s), &s.error, 13);
    const int32_t code = CheckTLFNesting(tag, s, false);
    CheckWriterCondition(code == 0, &s.error, code);

    OutputText text(s);
    std::string& out = text.buffer();
    // A start tag still open means this is its first child. When tagState is none, neither branch
    // runs: text came just before, and white space added here would join it.
    if (s.tagState == TagState::startOpen) {
        out.append(s.preserveSpace || !lineBreak ? ">" : s.tagClose.c_str());
        // Only a first child raises the depth, and p, span and br do not: a div first in a
        // TextFlow takes it from 0 to 1, a p leaves it at 0.
        if (tag != tlf_id::p && tag != tlf_id::span && tag != tlf_id::br) ++s.depth;
        if (s.preserveSpace) AppendPending(s, out);
        if (lineBreak) AppendIndent(s, out);
    } else if (s.tagState == TagState::tagClosed || s.tagState == TagState::privateText) {
        if (s.preserveSpace) {
            AppendPending(s, out);
        } else if (lineBreak) {
            out.append(s.newline);
            AppendIndent(s, out);
        }
    }
    out.push_back('<');
    AppendQualifiedName(s, out, tag);
    text.write();
    s.tagState = TagState::startOpen;
    StartElementEntry(s, tag);
    // The digest gets the bare name, so the namespace prefix has no effect on it.
    s.digestStream.writeString(GetTLFTagName(tag));
}

void WriteTLFEndTag(ZentrovaTLFWriterData* state, int32_t tag) {
    if (!state) throw error(9);
    State& s = *state;
    // Must be worked out before PopElement: for a p the answer rests on the p still being on the
    // stack.
    const bool lineBreak = TakesLineBreak(s, tag);
    const ElementStackEntry* top = InnermostElement(s);
    CheckWriterCondition(top && top->id == tag, &s.error, 12);

    OutputText text(s);
    std::string& out = text.buffer();
    if (s.tagState == TagState::startOpen) {
        out.append("/>");
        if (s.preserveSpace) AppendPending(s, out);
    } else {
        // A break comes only after a child's end tag. After text the end tag follows at once, so
        // the text gains no white space.
        if (lineBreak && s.tagState == TagState::tagClosed) {
            // The test for 0 is needed: a TextFlow whose only child is a p never had its depth
            // raised, yet its end tag passes here.
            if (s.depth > 0) --s.depth;
            if (s.preserveSpace) {
                AppendPending(s, out);
            } else {
                out.append(s.newline);
                AppendIndent(s, out);
            }
        }
        out.append("</");
        AppendQualifiedName(s, out, tag);
        out.push_back('>');
    }
    text.write();
    // Makes the parent the innermost element again; the next end tag is checked against it.
    PopElement(s);
    s.tagState = TagState::tagClosed;
    if (!s.namespaceScopes.empty()) s.namespaceScopes.pop_back();
}

}  // namespace zent
