// The standalone TLF read: the XML parser callbacks that identify each element, keep the
// element stack, route TLF elements to the parser, pass other elements of the TLF namespace
// on as unknown elements, and collect and deliver text.
#include "tlf/tlf_reader.h"

#include <memory>
#include <new>
#include <string>

#include "core/namespaces.h"
#include "core/ops/tlf_ops.h"
#include "core/parse/xml_parser.h"
#include "core/state/reader_state.h"
#include "core/state/reports.h"
#include "core/values/values.h"
#include "core/vocab/vocab.h"
#include "tlf/tlf_nesting.h"
#include "tlf/tlf_parser.h"

namespace zent {

namespace {

using State = ZentrovaFXGReaderData;

constexpr std::size_t kReadChunk = 16192;

State& StateOf(void* userData) { return *static_cast<State*>(userData); }

int32_t LookupTag(const State& s, const ExpatNameTriplet& n) {
    const uint32_t id = s.tlfNames.lookup(n.localName());
    return id == kHashMiss || id > static_cast<uint32_t>(tlf_id::img) ? -1 : static_cast<int32_t>(id);
}

bool InCurrentNamespace(const State& s, const ExpatNameTriplet& n) {
    return n.isUriEmpty() || n.uriEquals(CurrentNamespaceURI(s).c_str());
}

// A handler's result, reported with its own code, category and severity. A refusal
// (severity 2 or 3) ends the read, which returns it.
void ReportResult(State& s, const ZentrovaError* result, const std::string& key) {
    if (!result) return;
    ReportTLFError(s, static_cast<int32_t>(result->code), key.c_str(), nullptr, result->category,
                   result->severity >= 1 && result->severity <= 3 ? static_cast<int32_t>(result->severity) : -1,
                   true);
}

// A handler's result that the read passes on without reporting it as it is: a refusal ends
// the read as a reported one does, and the read returns it.
void StopOnRefusal(State& s, const ZentrovaError* result) {
    xqvs::QVSError e;
    if (!RefusalRecord(s, kReaderCodeGrades, result, e)) return;
    if (!s.tlf.fatalReported) {
        s.tlf.fatalReported = true;
        KeepTLFEndingReport(s, e);
    }
    if (s.parser) s.parser->stop();
}

// The implied paragraph and span ends an element needs first.
void EndImplied(State& s, bool paragraph, bool span) { StopOnRefusal(s, FlushTLFPendingEnds(s, paragraph, span)); }

// Pending text out; false when the table refused it (reported as 23, and a refusal ends the
// read). A warning beside the text is reported as the table's and changes nothing else.
bool FlushText(State& s, const std::string& key) {
    const ZentrovaError* result = FlushTLFText(s);
    if (OperationDone(result)) {
        ReportResult(s, result, key);
        return true;
    }
    StopOnRefusal(s, result);
    ReportTLFError(s, 23, key.c_str(), nullptr, kCategoryReader);
    return false;
}

// The text collected inside the flow goes out. At a start tag a failure passes the element
// over; at an end tag it is reported and the element still ends, since its start reached the
// host and its entry must leave the stack with it.
void DeliverText(State& s, const std::string& key, bool atEnd) {
    if (s.tlfState != TLFReadState::inFlow) return;
    if (atEnd) {
        FlushText(s, key);
        return;
    }
    const ZentrovaError* result = FlushTLFText(s);
    if (!OperationDone(result)) {
        StopOnRefusal(s, result);
        throw error(23);
    }
    ReportResult(s, result, key);
}

void StartElement(State& s, const char* name, const char** attributes) {
    s.currentAttributes = attributes;
    const ExpatNameTriplet n(name);
    const std::string key = n.keyText();
    try {
        const int32_t tag = LookupTag(s, n);
        // An element of another namespace is passed over with its tags, so the text around it
        // stays one text, collapsed as one, as a copy without the element reads it.
        const bool passedOver = tag < 0 && !InCurrentNamespace(s, n);
        if (!passedOver) DeliverText(s, key, false);
        s.elementId = tag;
        if (tag < 0) {
            if (!TLFDocumentIsNewer(s)) ReportTLFError(s, 8, n.localName(), nullptr, kCategoryReader);
            if (passedOver) {
                s.elementId = -1;
                return;
            }
            RNPrivAttrs priv;
            if (attributes && attributes[0]) {
                if (const int32_t code = StoreTLFPrivateAttributes(s, attributes, priv, false))
                    ReportTLFError(s, code, "private attributes", nullptr, kCategoryReader);
            }
            StopOnRefusal(s, CallTLF<kTLFWord_StartUnknownElement>(s.tlfHandlers, s.tlfHandlerContext, n.localName(),
                                                                   static_cast<void*>(priv.isEmpty() ? nullptr : &priv))
                                 .record);
            s.elementId = tlf_id::UnknownElement;
            ElementStackEntry& entry = StartElementEntry(s, tlf_id::UnknownElement, n.fullText().c_str());
            entry.paragraphOpenAtStart = s.tlf.paragraphOpen;
            entry.spanOpenAtStart = s.tlf.spanOpen;
            return;
        }
        if (const int32_t code = CheckTLFNesting(tag, s, true)) {
            ReportTLFError(s, code, n.localName(), nullptr, kCategoryReader);
            StartElementEntry(s, -1);
            return;
        }
        if (tag != tlf_id::br && tag != tlf_id::tab && tag != tlf_id::TextLayoutFormat) {
            const bool paragraph = (tag == tlf_id::div || tag == tlf_id::p) && s.tlf.paragraphOpen && s.tlf.paragraphImplied;
            EndImplied(s, paragraph, s.tlf.spanOpen && s.tlf.spanImplied);
        }
        ReportResult(s, ParseTLFStartElement(s, attributes, tag), key);
        StartElementEntry(s, tag);
    } catch (const error& e) {
        ReportTLFError(s, static_cast<int32_t>(e.code), key.c_str(), nullptr, kCategoryReader);
    } catch (...) {
        ReportTLFError(s, 1, key.c_str(), nullptr, kCategoryReader);
    }
}

void EndElement(State& s, const char* name) {
    const ExpatNameTriplet n(name);
    const std::string key = n.keyText();
    const ElementStackEntry* top = InnermostElement(s);
    const int32_t topId = top ? top->id : 0;
    try {
        const int32_t tag = LookupTag(s, n);
        s.elementId = tag;
        if (tag >= tlf_id::TextFlow && tag <= tlf_id::tcy) {
            DeliverText(s, key, true);
            if (tag == tlf_id::TextFlow || tag == tlf_id::div)
                EndImplied(s, s.tlf.paragraphOpen && s.tlf.paragraphImplied, s.tlf.spanOpen && s.tlf.spanImplied);
            else if (tag != tlf_id::span)
                EndImplied(s, false, s.tlf.spanOpen && s.tlf.spanImplied);
        }
        if (tag > 0) {
            if (!top || top->id != tag) throw error(14);
            ReportResult(s, ParseTLFEndElement(s, tag), key);
        } else {
            if (!top) throw error(11);
            if (InCurrentNamespace(s, n)) {
                if (top->id != tlf_id::UnknownElement || top->name != n.fullText()) throw error(14);
                // Its own text goes out before its end, as at its start, so that it stays inside
                // it; an implied paragraph or span that text opened inside it ends with it.
                DeliverText(s, key, true);
                EndImplied(s, s.tlf.paragraphOpen && s.tlf.paragraphImplied && !top->paragraphOpenAtStart,
                           s.tlf.spanOpen && s.tlf.spanImplied && !top->spanOpenAtStart);
                ReportResult(s,
                             CallTLF<kTLFWord_EndUnknownElement>(s.tlfHandlers, s.tlfHandlerContext, n.localName()).record,
                             key);
                s.elementId = tlf_id::UnknownElement;
            } else {
                s.elementId = -1;
            }
        }
        if (!s.elementStack.empty() && s.elementId != -1) PopElement(s);
    } catch (const error& e) {
        ReportTLFError(s, static_cast<int32_t>(e.code), key.c_str(), nullptr, kCategoryReader);
        if (topId == -1 && !s.elementStack.empty()) PopElement(s);
    } catch (...) {
        ReportTLFError(s, 1, key.c_str(), nullptr, kCategoryReader);
    }
}

// ---- The callbacks: exception barriers ------------------------------------------------------

void TLFReader_StartElement(void* userData, const char* name, const char** attributes) {
    StartElement(StateOf(userData), name, attributes);
}

void TLFReader_EndElement(void* userData, const char* name) { EndElement(StateOf(userData), name); }

void TLFReader_CharacterData(void* userData, const char* text, int length) {
    State& s = StateOf(userData);
    try {
        if (!s.elementStack.empty() && text && length > 0) s.text.append(text, static_cast<std::size_t>(length));
    } catch (...) {
        ReportTLFError(s, 1, nullptr, nullptr, kCategoryReader);
    }
}

void TLFReader_CDATAStart(void* userData) {
    State& s = StateOf(userData);
    try {
        const ElementStackEntry* top = InnermostElement(s);
        if (!s.text.empty() && top &&
            (top->id == tlf_id::TextFlow || top->id == tlf_id::p || top->id == tlf_id::span) &&
            !FlushText(s, std::string()))
            return;
        s.inCDATA = true;
    } catch (...) {
        ReportTLFError(s, 1, nullptr, nullptr, kCategoryReader);
    }
}

void TLFReader_CDATAEnd(void* userData) {
    State& s = StateOf(userData);
    try {
        // The section ends whether or not its text went out: text after it is no CDATA.
        if (!s.text.empty()) FlushText(s, std::string());
        s.inCDATA = false;
    } catch (...) {
        ReportTLFError(s, 1, nullptr, nullptr, kCategoryReader);
    }
}

void TLFReader_ProcessingInstruction(void*, const char*, const char*) {}
void TLFReader_Comment(void*, const char*) {}

xqvs::QVSError* Fail(xqvs::QVSError& record, uint64_t category, int64_t code) {
    record.clear();
    SetError(record, category, code, 3);
    return &record;
}

// The document version of a standalone read: the library's version plus one tenth (2.4
// gives 2.5: major 2, minor 5), in decimal.
void SetNewerVersion(State& s) {
    const int64_t major = static_cast<int64_t>(s.supportedMajorVersion);
    const int64_t minor = static_cast<int64_t>(s.supportedMinorVersion);
    int64_t scale = 1;
    if (minor < 10)
        scale = 10;
    else if (minor < 100)
        scale = 100;
    else if (minor < 1000)
        scale = 1000;
    const int64_t total = minor < 1000 ? major * scale + minor + scale / 10 : major * scale;
    s.majorVersion = static_cast<double>(total / scale);
    s.minorVersion = static_cast<double>(total % scale) * 10.0 / static_cast<double>(scale);
    s.documentVersion = s.majorVersion + s.minorVersion / 10.0;
}

}  // namespace

xqvs::QVSError* ReadTLFStream(xqvs::IQVSInputStream& input, const uint64_t* table, void* context,
                              xqvs::QVSError& record) {
    if (!table) return Fail(record, kCategoryGeneral, 4);
    if (table[0] > kTLFHandlerTableWords) return Fail(record, kCategoryGeneral, 3);
    try {
        State state;
        state.tlfHandlers = table;
        state.tlfHandlerContext = context;
        PushNamespaceURI(state, kTLFNamespace);
        SetNewerVersion(state);
        std::unique_ptr<XmlParser> parser = XmlParser::Create();
        if (!parser) return Fail(record, kCategoryDocument, 8);
        state.parser = parser.get();
        CallTLF<kTLFWord_SetParser>(table, context, static_cast<void*>(parser.get()));
        parser->setUserData(&state);
        parser->setElementHandler(&TLFReader_StartElement, &TLFReader_EndElement);
        parser->setCharacterDataHandler(&TLFReader_CharacterData);
        parser->setCdataSectionHandler(&TLFReader_CDATAStart, &TLFReader_CDATAEnd);
        parser->setProcessingInstructionHandler(&TLFReader_ProcessingInstruction);
        parser->setCommentHandler(&TLFReader_Comment);

        const ParseEnd end = parser->parseStream(input, kReadChunk);
        if (end == ParseEnd::kComplete || end == ParseEnd::kStopped) {
            if (!state.tlf.fatalReported) return nullptr;
            // The read was cut short by a fatal report or a handler's refusal: say so, with what
            // the report said.
            record = state.tlf.endingReport;  // numbers and message only: its texts stay with the state
            return &record;
        }
        parser->fillErrorRecord(record);
        CallTLF<kTLFWord_ReportError>(table, context, static_cast<int32_t>(3), ToC(&record));
        return &record;
    } catch (...) {
        return Fail(record, kCategoryDocument, 9);
    }
}

}  // namespace zent
