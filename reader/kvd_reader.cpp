// The document reader's parser callbacks: start and end of elements, character data and
// CDATA sections, and the header pass.
//
// Each tag is read in one of three states; the callbacks do what the state of the tag
// says, and no callback lets an exception reach the parser (Barrier reports it).
//
//   declined   Inside, and including, an element whose start made no call (declinedDepth
//              counts the tags open in it). A start tag goes one deeper and an end tag one
//              shallower; text and CDATA boundaries are dropped; nothing reaches the host.
//              The element's own end tag closes its open tag and leaves the state.
//   capturing  Inside a raw collection (capturingRawXml), and inside the markup of a
//              tlfTextObject there. Tags and text are captured as raw XML, rawDepth
//              counting the captured tags open; the end tag of the capture's own
//              collection, met at depth 0, passes the captured text on and leaves the
//              state, as the start of a tlfTextObject whose markup ends the capture does
//              (its end resumes the capture).
//   open       Every other tag. A start tag passes the buffered text on, then has one of
//              the StartOutcomes:
//                pushed    an entry of the element stack, or inside a foreign element a
//                          nested foreign key, waits for its end tag;
//                refused   a namespace, content or count check failed: a mark in
//                          refusedTags, by the tag's number in openTags, waits instead;
//                declined  its start made no call: the declined state begins.
//              An end tag passes the buffered text on, then has one of the EndMeanings:
//              the end of a refused start or an end that no open element matches (both
//              reported, nothing popped), or the end of the innermost foreign or known
//              element (its end operation, then its entry is popped).
//
// Text in the open state is kept for the innermost element that holds text (TLF markup,
// characters, script, foreign elements) and passed on at the next tag or CDATA boundary;
// other text that is not white space is reported once per run.
#include "reader/kvd_reader.h"

#include <cstring>
#include <new>
#include <optional>

#include "core/content_model/content_model.h"
#include "core/elements/fills.h"
#include "core/elements/strokes.h"
#include "core/elements/timelines.h"
#include "core/namespaces.h"
#include "core/state/reports.h"
#include "core/values/integer_text.h"
#include "core/values/values.h"
#include "core/values/version.h"
#include "core/vocab/vocab.h"
#include "reader/element_rules.h"
#include "reader/reader_errors.h"
#include "reader/reader_internal.h"
#include "reader/tlf_markup.h"

namespace zent {

namespace {

constexpr int32_t kCodeCustomEasePoints = 2;
constexpr int32_t kCodeForeignMismatch = 12;
constexpr int32_t kCodeInvalidNamespace = 16;
constexpr int32_t kCodeWrongChild = 17;
constexpr int32_t kCodeMismatchedTag = 20;
constexpr int32_t kCodeMissingChild = 22;

// An open gradient takes at most this many entries, and needs this many at least.
constexpr uint32_t kGradientEntryLimit = GradientContainerDescBase::kMaxChildren;
constexpr uint32_t kFewestGradientEntries = GradientContainerDescBase::kMinChildren;
// A sound envelope takes at most this many points (none before the first envelope).
constexpr uint32_t kEnvelopePointLimit = SoundEnvelopeDesc::kMaxChildren;
// A variable point width needs this many markers at least.
constexpr uint32_t kFewestWidthMarkers = VariablePointWidthDesc::kMinChildren;

constexpr const char* kMotionNamespace = ZENTROVA_NS("/kvd/2008/motion");

KVDReadState& StateOf(void* userData) { return *static_cast<KVDReadState*>(userData); }

// Whether a delivered namespace is the one in force: asked at every start tag, where the
// namespace is some thirty bytes, compared inline a word at a time.
__attribute__((always_inline)) inline bool IsCurrentNamespace(const KVDReadState& state, std::string_view uri) {
    const std::string& current = CurrentNamespaceURI(state);
    return uri.size() == current.size() && SameBytes(uri.data(), current.data(), uri.size());
}

void Report(ZentrovaKVDReaderData& state, int32_t code) {
    ReportReaderError(state, code, nullptr, nullptr, kCategoryDocument, nullptr);
}

// Whether an element is foreign: its name is outside the vocabulary, or it is one of the TLF
// markup names (common words such as "a", "p" or "span") in a namespace that is neither the
// current one, the document's nor TLF's: another vocabulary's element of the same name.
// Inline: every start tag asks.
__attribute__((always_inline)) inline bool IsForeignElement(const KVDReadState& state, int32_t id,
                                                            const NameParts& name) {
    if (id == kvd_id::kOutsideVocabulary) return true;
    if (!IsTLFMarkup(id) || IsCurrentNamespace(state, name.uri)) return false;
    return name.uri != kTLFNamespace && name.uri != kKVDNamespace;
}

// ---- Start of an element ------------------------------------------------------------------

// What became of a start tag read in the open state.
enum class StartOutcome {
    pushed,    // the element is open: its entry waits for its end tag
    refused,   // nothing was opened: a refusal mark waits for its end tag
    declined,  // its start made no call: it, its content and its end reach nobody
};

// A known element's start as its operation took it.
struct DispatchedStart {
    StartOutcome outcome = StartOutcome::pushed;
    ZentrovaError* result = nullptr;  // the operation's result (pushed only)
};

// The operation that receives a known element's start.
DispatchedStart DispatchStart(KVDReadState& state, int32_t id, const char* delivered, const NameParts& name,
                              const char** attributes) {
    if (IsCollection(id)) {
        ZentrovaError* result = CallHandler<kKVDWord_StartCollection>(state, id);
        if (IsRawCollection(id)) {
            state.capturingRawXml = true;
            state.rawDepth = 0;
        }
        return {StartOutcome::pushed, result};
    }
    const ElementRule& rule = KVDElementRule(id);
    if (rule.has(ElementRule::kGradientEntry) && state.inGradient &&
        state.gradientEntryCount + 1 > kGradientEntryLimit) {
        Report(state, kCodeWrongChild);
        return {StartOutcome::refused, nullptr};
    }
    if (rule.has(ElementRule::kEnvelopePoint) && state.soundEnvelopePointCount + 1 > kEnvelopePointLimit) {
        Report(state, kCodeWrongChild);
        return {StartOutcome::refused, nullptr};
    }
    ZentrovaError* result = nullptr;
    bool declined = false;
    if (ReadsTLFMarkup(state, id)) {
        StartTLFMarkup(state, id, attributes, name.keyText());
    } else if (!IsTLFMarkup(id) && state.readsNatively(id)) {
        if (rule.has(ElementRule::kGradientContainer)) {
            state.inGradient = true;
            state.gradientEntryCount = 0;
        }
        if (rule.has(ElementRule::kWidthMarkers)) state.widthMarkerCount = 0;
        state.startDeclined = false;
        result = rule.start(state, attributes, id);
        if (rule.has(ElementRule::kWidthMarker) && !state.startDeclined) ++state.widthMarkerCount;
        if (rule.has(ElementRule::kDocumentRoot) && OperationDone(result)) state.rootOpen = true;
        // A start that made no call passes nothing more: no content, no end (the root keeps
        // its own rules).
        declined = state.startDeclined && !rule.has(ElementRule::kDocumentRoot);
    } else {
        // TLF markup, elements this library does not read natively, and elements whose
        // operations the host's table does not hold.
        result = StartForeignElement(state, delivered, name, attributes);
    }
    if (rule.has(ElementRule::kTlfTextObject)) state.capturingRawXml = false;
    return {declined ? StartOutcome::declined : StartOutcome::pushed, result};
}

// Steps of the start of an element in the open state.
StartOutcome StartOpenElement(KVDReadState& state, int32_t id, const char* delivered, const NameParts& name,
                      const char** attributes) {
    ZentrovaError* pending = FlushReaderText(state);
    const bool foreign = IsForeignElement(state, id, name);
    ZentrovaError* result = nullptr;
    if (foreign) {
        state.elementId = kvd_id::kOutsideVocabulary;
        BoundForeignInTLFFlow(state, name, true);
        result = StartForeignElement(state, delivered, name, attributes);
    } else {
        if (!IsCurrentNamespace(state, name.uri)) {
            if (id == kvd_id::TextFlow && name.uri == kTLFNamespace) {
                PushNamespaceURI(state, kTLFNamespace);
            } else if (!(id == kvdprop_id::motionObjectXML && name.uri == kMotionNamespace)) {
                Report(state, kCodeInvalidNamespace);
                return StartOutcome::refused;
            }
        }
        if (CheckKVDChild(id, state)) {
            Report(state, kCodeWrongChild);
            return StartOutcome::refused;
        }
        state.elementId = id;
        const DispatchedStart start = DispatchStart(state, id, delivered, name, attributes);
        if (start.outcome == StartOutcome::refused) return StartOutcome::refused;
        if (start.outcome == StartOutcome::declined) {
            if (pending) ReportHandlerRecord(state, *pending, nullptr, pending->message, pending->elementName);
            state.declinedDepth = 1;
            return StartOutcome::declined;
        }
        result = start.result;
    }
    if (result) pending = result;

    // Built in the state's scratch, whose storage the next element reuses.
    std::string& key = state.keyText;
    if (foreign || pending)
        name.assignKeyText(key);
    else
        key.clear();
    if (pending) {
        ReportHandlerRecord(state, *pending, key.c_str(), pending->message, pending->elementName);
    }
    const ElementStackEntry* top = InnermostElement(state);
    if (foreign && top && top->id == kvd_id::kOutsideVocabulary)
        state.openNestedForeign(key);
    else
        StartElementEntry(state, foreign ? static_cast<int32_t>(kvd_id::kOutsideVocabulary) : id,
                          foreign ? key.c_str() : nullptr);
    if (!state.rootWritten) {
        state.rootWritten = true;
        state.rootOpen = true;
    }
    return StartOutcome::pushed;
}

void StartElement(KVDReadState& state, const char* delivered, const char** attributes) {
    if (state.declinedDepth) {
        ++state.declinedDepth;
        return;
    }
    state.currentAttributes = attributes;
    const NameParts name = SplitDeliveredName(delivered);
    const int32_t id = LookupElementId(state, name);
    if (!state.tagIdsLost) {
        try {
            state.tagIds.push_back(id);
        } catch (const std::bad_alloc&) {
            state.tagIdsLost = true;
        }
    }

    state.strayTextReported = false;
    if (id == kvd_id::tlfTextObject && TlfTextObjectEndsCapture(state, state.rawDepth)) {
        FlushCapturedText(state);
        state.capturingRawXml = false;
    }
    if (state.capturingRawXml) {
        CaptureStartTag(state, name, attributes);
        ++state.rawDepth;
        return;
    }

    // The element's attribute tables are read once the buffered text is passed on and the
    // namespace and content checks are done; asked for now, they arrive while that work runs.
    if (const ElementAttributes* a = KVDElementRule(id).attributes) {
        __builtin_prefetch(a);
        __builtin_prefetch(a->defaults);
        __builtin_prefetch(a->nameTable);
    }
    ++state.openTags;
    StartOutcome outcome = StartOutcome::refused;  // a start that threw opened nothing
    try {
        outcome = StartOpenElement(state, id, delivered, name, attributes);
    } catch (...) {
        ReportCaught(state);
    }
    // Its end tag will find this mark instead of taking its parent's entry for its own.
    if (outcome == StartOutcome::refused) state.refusedTags.push_back(state.openTags);
}

// ---- End of an element --------------------------------------------------------------------

// The parts of an end tag's name, split only where the end needs them: the end of an element
// read natively needs its id alone. The parts are built only then too, not cleared at every
// end tag first.
class EndName {
public:
    explicit EndName(const char* delivered) : delivered_(delivered) {}
    const NameParts& get() {
        if (!parts_) parts_.emplace(SplitDeliveredName(delivered_));
        return *parts_;
    }

private:
    const char* delivered_;
    std::optional<NameParts> parts_;
};

// The end operation of a known element whose top entry matched; its result.
ZentrovaError* DispatchEnd(KVDReadState& state, int32_t id, const char* delivered, EndName& name) {
    if (IsCollection(id)) return CallHandler<kKVDWord_EndCollection>(state, id);
    if (ReadsTLFMarkup(state, id)) {
        EndTLFMarkup(state, id, name.get().keyText());
        return nullptr;
    }
    ZentrovaError* result = IsTLFMarkup(id) || !state.readsNatively(id) ? EndForeignElement(state, delivered, name.get())
                                                                       : EndNativeElement(state, id);
    if (KVDElementRule(id).has(ElementRule::kTlfTextObject)) state.capturingRawXml = true;
    return result;
}

// What an end tag read in the open state closes.
enum class EndMeaning {
    ofRefusedStart,    // its start was refused: reported, nothing popped
    unmatchedForeign,  // a foreign end that is not the innermost foreign element's: reported
    unmatchedElement,  // a known end whose id is not the innermost entry's: reported
    nestedForeign,     // the end of a foreign element open inside a foreign element
    foreign,           // the end of the foreign element on top of the stack
    element,           // the end of the known element on top of the stack
};

// The meaning of an end tag of the open state; counts the tag as closed.
EndMeaning MeaningOfEnd(KVDReadState& state, int32_t id, bool foreign, EndName& name) {
    // The end of an element whose start was refused: it was never pushed, so it must
    // neither reach the host nor take the entry on top (its parent's, maybe of the same id).
    const uint64_t tag = state.openTags;
    if (state.openTags > 0) --state.openTags;
    if (!state.refusedTags.empty() && state.refusedTags.back() == tag) {
        state.refusedTags.pop_back();
        return EndMeaning::ofRefusedStart;
    }
    const ElementStackEntry* top = InnermostElement(state);
    if (foreign) {
        if (state.innermostIsNestedForeign())
            return name.get().keyEquals(state.innermostNestedForeignKey()) ? EndMeaning::nestedForeign
                                                                           : EndMeaning::unmatchedForeign;
        return top && top->id == kvd_id::kOutsideVocabulary && name.get().keyEquals(top->name)
                   ? EndMeaning::foreign
                   : EndMeaning::unmatchedForeign;
    }
    // Collections are checked like objects.
    return top && top->id == id ? EndMeaning::element : EndMeaning::unmatchedElement;
}

void EndElement(KVDReadState& state, const char* delivered) {
    if (state.declinedDepth) {
        // The declined element's own end closes its open tag.
        if (--state.declinedDepth == 0) {
            if (state.openTags > 0) --state.openTags;
            if (!state.tagIdsLost && !state.tagIds.empty()) state.tagIds.pop_back();
        }
        return;
    }
    EndName name(delivered);
    int32_t id = 0;
    if (!state.tagIdsLost && !state.tagIds.empty()) {
        id = state.tagIds.back();
        state.tagIds.pop_back();
    } else {
        id = LookupElementId(state, name.get());
    }

    state.strayTextReported = false;
    if (state.capturingRawXml) {
        // Inside the capture every end tag is passed on, down to the capture's own
        // collection, whatever the names in between.
        if (state.rawDepth > 0) {
            --state.rawDepth;
            CaptureEndTag(state, name.get());
            return;
        }
        FlushCapturedText(state);
        state.capturingRawXml = false;
    } else if (IsRawCollection(id)) {
        state.capturingRawXml = false;
    }

    // The name's parts are needed only where a TLF markup name may be another vocabulary's.
    const bool foreign =
        id == kvd_id::kOutsideVocabulary || (IsTLFMarkup(id) && IsForeignElement(state, id, name.get()));
    if (!foreign && id == kvd_id::TextFlow && !state.namespaceURIs.empty() &&
        state.namespaceURIs.back() == kTLFNamespace)
        state.namespaceURIs.pop_back();

    ZentrovaError* pending = FlushReaderText(state);
    state.elementId = foreign ? static_cast<int32_t>(kvd_id::kOutsideVocabulary) : id;

    const EndMeaning meaning = MeaningOfEnd(state, id, foreign, name);
    ZentrovaError* result = nullptr;
    switch (meaning) {
    case EndMeaning::ofRefusedStart:
        Report(state, foreign ? kCodeForeignMismatch : kCodeMismatchedTag);
        return;
    case EndMeaning::unmatchedForeign:
        Report(state, kCodeForeignMismatch);
        return;
    case EndMeaning::unmatchedElement:
        Report(state, kCodeMismatchedTag);
        return;
    case EndMeaning::nestedForeign:
    case EndMeaning::foreign:
        BoundForeignInTLFFlow(state, name.get(), false);
        result = EndForeignElement(state, delivered, name.get());
        break;
    case EndMeaning::element:
        result = DispatchEnd(state, id, delivered, name);
        break;
    }
    if (result) pending = result;
    if (pending) {
        ReportHandlerRecord(state, *pending, name.get().keyText().c_str(), nullptr, nullptr);
    }
    if (meaning == EndMeaning::nestedForeign)
        state.closeNestedForeign();
    else
        PopOpenElement(state);
}

// ---- Text -----------------------------------------------------------------------------------

// Whether the n bytes at text are a line's indentation of 8 to 32 blanks, as most text between
// elements is once its line break has come apart: a few word compares inline, where the call
// to IsWhiteSpaceText, which decides every other text, cost as much again.
inline bool IsBlankIndentation(const char* text, std::size_t n) {
    if (n < 8 || n > 32) return false;
    constexpr uint64_t kBlanks = 0x2020202020202020ull;
    const auto differs = [&](std::size_t at) {
        uint64_t w;
        std::memcpy(&w, text + at, sizeof w);
        return w ^ kBlanks;
    };
    uint64_t d = differs(n - 8);
    for (std::size_t at = 0; at + 8 < n; at += 8) d |= differs(at);
    return d == 0;
}

// Whether the innermost element keeps its text: TLF flow, characters, script and foreign
// elements, whose text is their content and is handed on so that a copy keeps it.
__attribute__((always_inline)) inline bool KeepsText(const KVDReadState& state, const ElementStackEntry& top) {
    return state.tlfState == TLFReadState::inFlow || top.id == kvdprop_id::characters || top.id == kvdprop_id::script ||
           top.id == kvd_id::kOutsideVocabulary;
}

// Text that nothing reads: none at all, inside a declined element or outside every element,
// or a line break or an indentation of blanks where no element keeps text (most text of a
// document). Decided inline ahead of the barrier and of the full step, which decides the
// rest.
__attribute__((always_inline)) inline bool IsDroppedText(const KVDReadState& state, const char* text, int length) {
    if (!text || length <= 0 || state.declinedDepth) return true;
    if (state.capturingRawXml) return false;
    const ElementStackEntry* top = InnermostElement(state);
    if (!top) return true;
    return !KeepsText(state, *top) &&
           ((length == 1 && text[0] == '\n') || IsBlankIndentation(text, static_cast<std::size_t>(length)));
}

void CharacterData(KVDReadState& state, const char* text, int length) {
    if (!text || length <= 0 || state.declinedDepth) return;
    const std::size_t n = static_cast<std::size_t>(length);
    if (state.capturingRawXml) {
        if (state.inCDATA) {
            state.text.append(text, n);
            return;
        }
        if (CaptureText(state, text, n)) return;
    }
    const ElementStackEntry* top = InnermostElement(state);
    if (!top) return;
    if (KeepsText(state, *top)) {
        state.text.append(text, n);
        return;
    }
    if (IsWhiteSpaceText(text, length)) return;
    if (state.strayTextReported) return;
    state.strayTextReported = true;
    Report(state, kCodeWrongChild);
}

void CdataBoundary(KVDReadState& state, bool opening) {
    if (state.declinedDepth) return;
    state.strayTextReported = false;
    // Text before the section goes out as characters (or raw XML text), the section's own
    // text as CDATA; their results are not reported.
    if (TLFFlowOwnsText(state) && !state.capturingRawXml) {
        if (!FlushTLFTextAtCdata(state)) return;
    } else {
        if (state.capturingRawXml) FlushCapturedText(state);
        FlushReaderText(state);
    }
    state.inCDATA = opening;
}

// ---- Header pass ----------------------------------------------------------------------------

void StoreHeaderNumber(const char* value, uint32_t& field) {
    if (!IsNumberText(value, 0, false)) return;
    const int32_t v = ReadLeadingInt32(value);
    if (v >= 0) field = static_cast<uint32_t>(v);
}

void HeaderStartElement(KVDReadState& state, const char* delivered, const char** attributes) {
    const NameParts name = SplitDeliveredName(delivered);
    std::string scratch;
    const uint32_t position = state.elementNames.lookup(TerminatedLocalName(name, scratch));
    if (position != kvd_id::DOMDocument - kvd_id::kObjectBase || name.uri != CurrentNamespaceURI(state)) return;

    state.resetHeaderInfo();
    // The whole attribute list is read, whatever its order.
    for (const char** a = attributes; a && a[0]; a += 2) {
        const char* value = a[1] ? a[1] : "";
        int32_t index = -1;
        if (!FindStringIndex(kDOMDocumentAttributeNames, a[0], index)) continue;
        switch (index) {
        case attr::DOMDocument::kvdVersion:
            state.headerVersion.assign(value);
            if (IsNumberText(value, 0, false)) {
                const VersionNumbers v = ParseDecimalVersion(value, true);
                state.documentVersion = v.value;
                state.majorVersion = v.major;
                state.minorVersion = v.minor;
            } else {
                state.documentVersion = state.majorVersion = state.minorVersion = 0.0;
            }
            break;
        case attr::DOMDocument::creatorInfo:
            state.headerCreator.assign(value);
            break;
        case attr::DOMDocument::platform:
            state.headerPlatform.assign(value);
            break;
        case attr::DOMDocument::versionInfo:
            state.headerVersionInfo.assign(value);
            break;
        case attr::DOMDocument::majorVersion:
            StoreHeaderNumber(value, state.headerMajorVersion);
            break;
        case attr::DOMDocument::minorVersion:
            StoreHeaderNumber(value, state.headerMinorVersion);
            break;
        case attr::DOMDocument::buildNumber:
            StoreHeaderNumber(value, state.headerBuildNumber);
            break;
        default:
            break;
        }
    }
    if (state.parser) state.parser->stop();
}

}  // namespace

ZentrovaError* EndNativeElement(ZentrovaKVDReaderData& state, int32_t id) {
    const ElementRule& rule = KVDElementRule(id);
    // A rule that fails is reported, and the element still ends: the host keeps its starts
    // and ends balanced and the stack stays in step with the document.
    if (rule.has(ElementRule::kGradientContainer)) {
        if (state.gradientEntryCount < kFewestGradientEntries) Report(state, kCodeMissingChild);
        state.inGradient = false;
    }
    if (rule.has(ElementRule::kCustomEase) && state.pointCount < 2) Report(state, kCodeCustomEasePoints);
    if (rule.has(ElementRule::kWidthMarkers) && state.widthMarkerCount < kFewestWidthMarkers)
        Report(state, kCodeMissingChild);
    const NoArgumentCall& call = rule.endNew.word && HandlerHolds(state, rule.endNew.word) ? rule.endNew : rule.end;
    ZentrovaError* result = call.word ? call.call(state.handlers, state.handlerContext) : nullptr;
    if (rule.has(ElementRule::kDocumentRoot) && OperationDone(result)) state.rootOpen = false;
    return result;
}

bool KVDReadState::findReadsNatively(int32_t id) {
    if (id < 0 || id > kvd_id::kOutsideVocabulary) return ReadsNatively(*this, id);
    uint8_t& known = native_[id];
    if (known == 0) known = ReadsNatively(*this, id) ? 2 : 1;
    return known == 2;
}

void KVDReadState::openNestedForeign(const std::string& key) {
    auto found = foreignKeyIndex_.find(key);
    uint32_t index = 0;
    if (found != foreignKeyIndex_.end()) {
        index = found->second;
    } else {
        index = static_cast<uint32_t>(foreignKeys_.size());
        foreignKeys_.push_back(key);
        foreignKeyIndex_.emplace(key, index);
    }
    nestedForeign_.push_back(NestedForeign{elementStack.size(), index});
}

// ---- The callbacks: exception barriers ------------------------------------------------------

// One callback of the parser: Step over the read state; an exception it throws is reported
// (ReportCaught) and goes no further, as none may cross into the parser.
template <auto Step, class... A>
void Barrier(void* userData, A... args) {
    KVDReadState& state = StateOf(userData);
    try {
        Step(state, args...);
    } catch (...) {
        ReportCaught(state);
    }
}

void KVDReader_StartElement(void* userData, const char* name, const char** attributes) {
    Barrier<&StartElement>(userData, name, attributes);
}
void KVDReader_EndElement(void* userData, const char* name) { Barrier<&EndElement>(userData, name); }
// Apart from the callback, so that the callback's inline test saves no registers before it
// drops the text.
[[gnu::noinline]] void KeptCharacterData(void* userData, const char* text, int length) {
    Barrier<&CharacterData>(userData, text, length);
}
void KVDReader_CharacterData(void* userData, const char* text, int length) {
    if (IsDroppedText(StateOf(userData), text, length)) return;
    KeptCharacterData(userData, text, length);
}
void KVDReader_StartCdata(void* userData) { Barrier<&CdataBoundary>(userData, true); }
void KVDReader_EndCdata(void* userData) { Barrier<&CdataBoundary>(userData, false); }

// The header pass stops at the document's start tag and reports nothing: what it could not
// do becomes the parse's error.
void KVDReader_HeaderStartElement(void* userData, const char* name, const char** attributes) {
    KVDReadState& state = StateOf(userData);
    try {
        HeaderStartElement(state, name, attributes);
    } catch (const std::bad_alloc&) {
        if (state.parser) state.parser->setErrorCode(kParseOutOfMemory);
    } catch (...) {
        if (state.parser) state.parser->setErrorCode(kParseGeneric);
    }
}

void KVDReader_NoOp(void*, const char*) {}
void KVDReader_NoOp(void*, const char*, const char*) {}

const KVDReaderCallbackTable KVDReaderCallbacks = {
    &KVDReader_HeaderStartElement,
    static_cast<XmlParser::EndElementHandler>(&KVDReader_NoOp),
    &KVDReader_StartElement,
    &KVDReader_EndElement,
    &KVDReader_CharacterData,
    &KVDReader_StartCdata,
    &KVDReader_EndCdata,
    static_cast<XmlParser::ProcessingInstructionHandler>(&KVDReader_NoOp),
    static_cast<XmlParser::CommentHandler>(&KVDReader_NoOp),
    nullptr,
};

}  // namespace zent
