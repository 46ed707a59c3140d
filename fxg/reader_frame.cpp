// The FXG reader's frame: the read driver (main-suite word 3), the start- and end-element
// callbacks with the element stack, the dispatch of each element to its parser or handler
// operation, Private and foreign content, character data, the error report and the
// attribute query (word 13).
#include <cstring>
#include <memory>

#include "core/content_model/content_model.h"
#include "core/namespaces.h"
#include "core/ops/fxg_ops.h"
#include "core/ops/tlf_ops.h"
#include "core/parse/xml_parser.h"
#include "core/state/reports.h"
#include "core/streams.h"
#include "core/values/values.h"
#include "core/vocab/hash_tables.h"
#include "core/vocab/vocab.h"
#include "fxg/fxg_reader.h"
#include "fxg/reader_internal.h"
#include "tlf/tlf_parser.h"

namespace zent {
namespace {

constexpr size_t kPieceSize = 16384;
constexpr int32_t kIgnoredElement = 60;
constexpr const char* kPrivateDataNamespace = ZENTROVA_NS("/zentrova/tpd");


const FXG_Hash_Table& FXGTags() {
    static const FXG_Hash_Table table;
    return table;
}

int32_t LookupTag(const char* local) {
    const uint32_t id = FXGTags().lookup(local);
    return (id >= 1 && id <= 59) ? static_cast<int32_t>(id) : -1;
}

xqvs::QVSError gTableTooLarge;
// The fatal report a read returns owns copies of its texts. Reads may run on several threads
// at once (one read a thread): each thread keeps its own copy, since two threads assigning
// one set of strings at once would corrupt them, not merely overwrite a record.
thread_local xqvs::QVSError gReadFatal;
thread_local std::string gReadFatalTexts[3];

// After a report was handed out: the first that ends the read (a fatal one, or a handler's
// refusal of severity 2 or 3) is kept (with texts of its own) for the read to return, and the
// parse stops on it or when the host asked.
void AfterReport(FXGReadState& s, const xqvs::QVSError& e, bool hostAsksToStop, bool refusal = false) {
    const bool ends = e.severity >= 3 || (refusal && e.severity >= 2);
    if (ends && !s.fatal.severity) KeepReportCopy(e, s.fatal, s.fatalTexts);
    if (hostAsksToStop || ends) {
        s.stopped = true;
        if (s.parser) s.parser->stop();
    }
}

// The report itself; severity 0 grades it by the code. refusal: the record is a handler's
// result, which ends the read from severity 2 on.
void Report(FXGReadState& s, int64_t code, const char* name, const char* value, uint64_t category,
            uint64_t severity, bool refusal = false) {
    s.reportName.assign(name ? name : "");
    s.reportValue.assign(value ? value : "");
    if (name && value) {
        // A namespaced attribute name ("uri^local^prefix") is reported as prefix:local.
        const char* first = std::strchr(name, '^');
        const char* second = first ? std::strchr(first + 1, '^') : nullptr;
        if (second && second[1]) s.reportName = std::string(second + 1) + ":" + std::string(first + 1, second);
    }
    xqvs::QVSError& e = StartReportRecord(s, category, code);
    e.severity = severity ? severity : GradeReport(kReaderCodeGrades, category, code);
    // The reader's text of the code, whatever the category; a code it has none for (a
    // handler's own) gets its category's generic text, so that a host may print any report.
    e.message = GetErrorText(kCategoryReader, static_cast<int32_t>(code));
    if (!e.message || !*e.message) e.message = GetGenericErrorText(category);
    e.elementName = (s.tag >= 1 && s.tag <= 60) ? GetFXGTagName(s.tag) : "Invalid FXG tag";
    e.attributeName = s.reportName.c_str();
    e.attributeValue = s.reportValue.c_str();
    const ops::CallResult answer =
        CallFXG<kFXGWord_ReportError>(s.handlers, s.handlerContext, static_cast<int32_t>(e.severity), ToC(&e));
    AfterReport(s, e, answer.record != nullptr, refusal);
}

// A handler's result the reader passes on without reporting it as it is: a refusal ends the
// read as a reported one does, and the read returns it.
void StopOnRefusal(FXGReadState& s, const ZentrovaError* r) {
    xqvs::QVSError e;
    if (RefusalRecord(s, kReaderCodeGrades, r, e)) AfterReport(s, e, false, true);
}

// The colon-joined name of the element being handled.
void SetElementText(FXGReadState& s) {
    s.elementText.assign(s.names.uri());
    s.elementText += ':';
    s.elementText += s.names.prefix();
    s.elementText += ':';
    s.elementText += s.names.local();
}

bool SplitAttributeName(const char* name, std::string& uri, std::string& local, std::string& prefix) {
    const char* first = std::strchr(name, '^');
    if (!first) {
        uri.clear();
        prefix.clear();
        local.assign(name);
    } else {
        const char* second = std::strchr(first + 1, '^');
        uri.assign(name, first);
        local.assign(first + 1, second ? second : first + std::strlen(first));
        prefix.assign(second ? second + 1 : "");
    }
    return !local.empty();
}

// A library exception or any other in a callback.
void ReportException(FXGReadState& s, int64_t code) {
    Report(s, code, s.elementText.c_str(), nullptr, kCategoryReader, 0);
}

template <class Body>
void Guarded(FXGReadState& s, Body&& body) {
    try {
        body();
    } catch (const error& e) {
        ReportException(s, e.code);
    } catch (...) {
        ReportException(s, 1);
    }
}

// Text collected inside a foreign element, handed out before its next child, at a CDATA
// boundary and at its end, so that it never travels with another element.
void FlushForeignText(FXGReadState& s) {
    if (s.text.empty()) return;
    const ElementStackEntry* top = InnermostElement(s);
    if (!top || top->id != fxg_id::kPrivElement) {
        s.text.clear();
        return;
    }
    const std::string text = std::move(s.text);
    s.text.clear();
    const ops::CallResult r = s.inCDATA ? CallFXG<kFXGWord_Cdata>(s.handlers, s.handlerContext, text.c_str())
                                        : CallFXG<kFXGWord_Characters>(s.handlers, s.handlerContext, text.c_str());
    if (r.record) {
        const ZentrovaError* e = r.record;
        Report(s, e->code, nullptr, nullptr, kCategoryReader, (e->severity >= 1 && e->severity <= 3) ? e->severity : 0,
               true);
    }
}

// The scratch entry, with the element's id, onto the stack; the scratch entry itself stays
// without one (it is the element being started only until then).
void Push(FXGReadState& s, int32_t id, bool named) {
    s.templateEntry.id = id;
    if (named) s.templateEntry.name = s.elementText;
    PushElement(s.elementStack, s.templateEntry);
    s.templateEntry.id = -1;
    std::memset(s.lastDigest, 0, sizeof s.lastDigest);
    ++s.startCount;
}

void* PrivateSet(RNPrivAttrs& set) { return set.isEmpty() ? nullptr : &set; }

// ---- RichText content: the TLF parser on this state -----------------------------------------
//
// The TLF parser's TextFlow state is the in-content flag: 1 inside a RichText's content, -1
// while the parser is inside a link format there.

bool IsTLFTag(int32_t tag) { return tag >= fxg_id::div && tag <= fxg_id::img; }
bool IsLinkFormat(int32_t tag) { return tag >= fxg_id::linkNormalFormat && tag <= fxg_id::linkActiveFormat; }
int32_t TLFTagOf(int32_t tag) { return tag - (fxg_id::div - tlf_id::div); }

// The text collected inside the content goes out; a warning of the handler is reported and
// the read goes on, anything worse is the failure 23. At a start tag the failure passes the
// element over; at an end tag it is reported and the element still ends, since its start
// reached the host and its entry must leave the stack with it.
void DeliverTLFText(FXGReadState& s, bool atEnd = false) {
    const ZentrovaError* r = FlushTLFText(s);
    if (!r) return;
    if (TLFResultPasses(r)) {
        ReportFXGRecord(s, r);
        return;
    }
    StopOnRefusal(s, r);
    if (atEnd) {
        ReportException(s, 23);
    } else {
        throw error(23);
    }
}

void EndImpliedGroups(FXGReadState& s, bool paragraph, bool span) {
    StopOnRefusal(s, FlushTLFPendingEnds(s, paragraph && s.tlf.paragraphOpen && s.tlf.paragraphImplied,
                                         span && s.tlf.spanOpen && s.tlf.spanImplied));
}

ZentrovaError* StartTLFElement(FXGReadState& s, int32_t tag, const char** attributes) {
    const int32_t t = TLFTagOf(tag);
    if (t != tlf_id::br && t != tlf_id::tab && t != tlf_id::TextLayoutFormat)
        EndImpliedGroups(s, t == tlf_id::div || t == tlf_id::p, true);
    return ParseTLFStartElement(s, attributes, t);
}

// The TLF parser's own reports go to word 1 of the TLF table; a fatal one ends the read and
// is what the read returns.
ZentrovaError* ReportTLFToHost(void* state, int32_t severity, xqvs::QVSError* record);

// Private attributes of an element without attributes of its own, reported once.
void CollectPrivate(FXGReadState& s, const char** attributes, RNPrivAttrs& set, bool privateFlag) {
    if (!attributes || !attributes[0]) return;
    if (const uint32_t code = StoreFXGPrivateAttributes(s, attributes, set, privateFlag))
        ReportFXGError(s, code, "private attributes", nullptr);
}

ZentrovaError* StartVariantContent(FXGReadState& s, const char** attributes) {
    RNPrivAttrs set;
    const char* uri = nullptr;
    const char* prefix = nullptr;
    for (const char** a = attributes; a && a[0]; a += 2) {
        if (!std::strcmp(a[0], "zpdNS")) uri = a[1];
        else if (!std::strcmp(a[0], "zpdPRE")) prefix = a[1];
        else if (const uint32_t code = StoreFXGForeignAttribute(s, a[0], a[1], set)) ReportFXGError(s, code, a[0], a[1]);
    }
    const ops::CallResult r =
        CallFXG<kFXGWord_StartVariantContent>(s.handlers, s.handlerContext, uri, prefix, PrivateSet(set));
    if (r.record == reinterpret_cast<ZentrovaError*>(~uintptr_t(0))) return nullptr;
    // A warning opens the scope as no record does; the caller reports it.
    if (!OperationDone(r.record)) return r.record;
    if (!uri || !prefix) {
        ReportFXGError(s, 1, nullptr, nullptr);
        return r.record;
    }
    PushNamespaceURI(s, uri);
    RegisterNamespacePrefix(s, prefix);
    s.inVariantContent = true;
    return r.record;
}

void PopVariantContentScope(FXGReadState& s) {
    if (!s.namespaceURIs.empty()) s.namespaceURIs.pop_back();
    if (!s.namespacePrefixes.empty()) s.namespacePrefixes.pop_back();
    s.inVariantContent = false;
}

bool IsDefinitionName(const FXGReadState& s, const char* local) {
    for (const std::string& n : s.definitionNames)
        if (n == local) return true;
    return false;
}

// The tag of the element being started or ended, as both callbacks look it up.
int32_t ElementTag(FXGReadState& s, bool inFXG, bool atStart) {
    const char* local = s.names.local();
    int32_t tag = LookupTag(local);
    if (tag == -1 && IsDefinitionName(s, local)) tag = fxg_id::PlaceObject;
    if (s.privateState() == kReadInside) {
        const bool variant = !std::strcmp(s.names.uri(), kPrivateDataNamespace) && tag == fxg_id::VariantContent;
        if (variant) {
            if (atStart && s.inVariantContent) ReportFXGError(s, 8, local, nullptr);
        } else if (!atStart && inFXG && tag == fxg_id::Private) {
            // closes Private
        } else if (!s.inVariantContent) {
            tag = -1;
        }
        return tag;
    }
    if (!inFXG) {
        if (atStart) ReportFXGError(s, 8, s.elementText.c_str(), nullptr);
        return -1;
    }
    if (tag == -1 && atStart && !s.documentNewer()) ReportFXGError(s, 8, local, nullptr);
    return tag;
}

void StartElement(FXGReadState& s, const char** attributes) {
    const ElementStackEntry* parent = InnermostElement(s);
    const int32_t parentTag = parent ? parent->id : -1;
    const bool inFXG = CurrentNamespaceURI(s) == s.names.uri();
    int32_t tag = ElementTag(s, inFXG, true);
    s.tag = tag;
    s.elementId = tag;
    if (s.stopped) return;
    if (s.privateState() != kReadInside && tag != -1) {
        if (const uint32_t code = CheckFXGChild(tag, s, true)) {
            ReportFXGError(s, code, s.names.local(), nullptr);
            Push(s, kIgnoredElement, false);
            return;
        }
    }
    if (parentTag == fxg_id::Graphic && s.privateState() == kReadClosed && tag != fxg_id::mask)
        ReportFXGError(s, 16, s.names.local(), nullptr);
    if (s.stopped) return;
    // The element's name begins what it adds to the checksums (an instance's parser writes
    // its Definition's name; Private content adds nothing).
    if (s.privateState() != kReadInside && tag != fxg_id::PlaceObject && tag != fxg_id::Private &&
        s.digestStream.isActive())
        s.digestStream.writeString(s.names.local());

    ZentrovaError* result = nullptr;
    bool named = false;
    RNPrivAttrs set;
    // A link format outside the content is a property element; every other TLF tag goes to
    // the TLF parser. Its entry keeps the name, so that its end goes there too.
    const bool viaTLF = IsTLFTag(tag) && (!IsLinkFormat(tag) || s.tlfState == TLFReadState::inFlow);
    if (viaTLF) {
        result = StartTLFElement(s, tag, attributes);
        named = true;
    } else switch (tag) {
        case fxg_id::colorTransform:
        case fxg_id::filters:
        case fxg_id::matrix:
        case fxg_id::stroke:
        case fxg_id::transform:
        case fxg_id::fill:
        case fxg_id::mask:
        case fxg_id::content:
        case fxg_id::linkNormalFormat:
        case fxg_id::linkHoverFormat:
        case fxg_id::linkActiveFormat: {
            if (tag == fxg_id::mask && parentTag == fxg_id::Graphic &&
                (s.startCount == 1 || s.privateState() == kReadClosed)) {
                s.maskSavedCount = s.startCount;
                s.maskOpen = true;
                if (s.privateState() == kReadClosed) s.setPrivateState(kReadMask);
            }
            int32_t id = tag;
            if (tag == fxg_id::content) {
                s.tlfState = TLFReadState::inFlow;
                id = 9;
            } else if (tag >= fxg_id::linkNormalFormat) {
                id = tag - fxg_id::linkNormalFormat + 11;
            }
            CollectPrivate(s, attributes, set, false);
            ++s.startCount;
            result = CallFXG<kFXGWord_StartPropertyElement>(s.handlers, s.handlerContext, id, PrivateSet(set)).record;
            break;
        }
        case fxg_id::Graphic:
            result = ParseFXGElement(s, tag, attributes, nullptr);
            if (OperationDone(result) && !s.stopped) s.rootOpen = true;
            break;
        case fxg_id::Library:
            if (parentTag != fxg_id::Graphic || s.startCount != 1) {
                ReportFXGError(s, 11, s.names.local(), nullptr);
                return;
            }
            CollectPrivate(s, attributes, set, false);
            result = CallFXG<kFXGWord_StartLibrary>(s.handlers, s.handlerContext, PrivateSet(set)).record;
            break;
        case fxg_id::Private:
            if (s.privateState() == kReadClosed) ReportFXGError(s, 15, s.names.local(), nullptr);
            CollectPrivate(s, attributes, set, true);
            result = CallFXG<kFXGWord_StartPrivate>(s.handlers, s.handlerContext, PrivateSet(set)).record;
            if (OperationDone(result)) s.setPrivateState(kReadInside);
            break;
        case fxg_id::VariantContent:
            if (s.inVariantContent) {
                ReportFXGError(s, 11, s.names.local(), nullptr);
                return;
            }
            result = StartVariantContent(s, attributes);
            break;
        case fxg_id::Definition:
            if (parentTag != fxg_id::Library) {
                ReportFXGError(s, 11, s.names.local(), nullptr);
                return;
            }
            result = ParseFXGElement(s, tag, attributes, nullptr);
            break;
        case fxg_id::PlaceObject:
            result = ParseFXGElement(s, tag, attributes, s.names.local());
            break;
        case fxg_id::Transform:
            CollectPrivate(s, attributes, set, false);
            result = CallFXG<kFXGWord_StartTransform>(s.handlers, s.handlerContext, PrivateSet(set)).record;
            break;
        default:
            if (tag != -1 && FXGElementHasRows(tag)) {
                result = ParseFXGElement(s, tag, attributes, nullptr);
                break;
            }
            if (s.privateState() == kReadInside) {
                // Foreign content lies in the Private or in foreign content. Anywhere else (in a
                // VariantContent, say) it is refused before the host sees its start: it is never
                // pushed, so its end would never reach the host.
                if (parentTag != fxg_id::Private && parentTag != fxg_id::kPrivElement) {
                    ReportFXGError(s, 11, s.names.local(), nullptr);
                    return;
                }
                CollectPrivate(s, attributes, set, true);
                result = CallFXG<kFXGWord_StartForeignElement>(s.handlers, s.handlerContext, s.names.uri(),
                                                               s.names.prefix(), s.names.local(), PrivateSet(set))
                             .record;
                if (OperationDone(result)) {
                    tag = fxg_id::kPrivElement;
                    named = true;
                }
            } else if (!inFXG) {
                tag = -1;
            } else {
                CollectPrivate(s, attributes, set, false);
                StopOnRefusal(s, CallFXG<kFXGWord_StartUnknownElement>(s.handlers, s.handlerContext, s.names.local(),
                                                                       PrivateSet(set))
                                     .record);
                tag = fxg_id::kUnknownElement;
                named = true;
            }
            if (!parent) {
                ReportFXGError(s, 11, s.names.local(), nullptr);
                return;
            }
            break;
    }
    if (result) ReportFXGRecord(s, result);
    if (s.refuseElement) {
        // Not passed to the handler: its content and end tag are passed over with it.
        s.refuseElement = false;
        Push(s, kIgnoredElement, false);
        return;
    }
    if (tag != -1) Push(s, tag, named);
}

// The matching end operation of an element that has one.
ZentrovaError* EndOperation(FXGReadState& s, int32_t tag) {
    const uint64_t* t = s.handlers;
    void* c = s.handlerContext;
    switch (tag) {
        case fxg_id::BitmapFill: return CallFXG<kFXGWord_EndBitmapFill>(t, c).record;
        case fxg_id::BitmapImage: return CallFXG<kFXGWord_EndBitmapImage>(t, c).record;
        case fxg_id::GradientBevelFilter: return CallFXG<kFXGWord_EndGradientBevelFilter>(t, c).record;
        case fxg_id::GradientGlowFilter: return CallFXG<kFXGWord_EndGradientGlowFilter>(t, c).record;
        case fxg_id::Group: return CallFXG<kFXGWord_EndGroup>(t, c).record;
        case fxg_id::Ellipse: return CallFXG<kFXGWord_EndEllipse>(t, c).record;
        case fxg_id::Library: return CallFXG<kFXGWord_EndLibrary>(t, c).record;
        case fxg_id::Line: return CallFXG<kFXGWord_EndLine>(t, c).record;
        case fxg_id::LinearGradient: return CallFXG<kFXGWord_EndLinearGradient>(t, c).record;
        case fxg_id::LinearGradientStroke: return CallFXG<kFXGWord_EndLinearGradientStroke>(t, c).record;
        case fxg_id::Path: return CallFXG<kFXGWord_EndPath>(t, c).record;
        case fxg_id::RadialGradient: return CallFXG<kFXGWord_EndRadialGradient>(t, c).record;
        case fxg_id::RadialGradientStroke: return CallFXG<kFXGWord_EndRadialGradientStroke>(t, c).record;
        case fxg_id::Rect: return CallFXG<kFXGWord_EndRect>(t, c).record;
        case fxg_id::RichText: return CallFXG<kFXGWord_EndRichText>(t, c).record;
        case fxg_id::Transform: return CallFXG<kFXGWord_EndTransform>(t, c).record;
        default: return nullptr;
    }
}

bool HasEndOperation(int32_t tag) {
    switch (tag) {
        case fxg_id::BitmapFill: case fxg_id::BitmapImage: case fxg_id::GradientBevelFilter:
        case fxg_id::GradientGlowFilter: case fxg_id::Group: case fxg_id::Ellipse: case fxg_id::Library:
        case fxg_id::Line: case fxg_id::LinearGradient: case fxg_id::LinearGradientStroke: case fxg_id::Path:
        case fxg_id::RadialGradient: case fxg_id::RadialGradientStroke: case fxg_id::Rect: case fxg_id::RichText:
        case fxg_id::Transform:
            return true;
        default:
            return false;
    }
}

// Elements whose end is only the pop.
bool PopOnly(int32_t tag) {
    switch (tag) {
        case fxg_id::BevelFilter: case fxg_id::BlurFilter: case fxg_id::CDATASection: case fxg_id::ColorMatrixFilter:
        case fxg_id::ColorTransform: case fxg_id::DropShadowFilter: case fxg_id::GlowFilter:
        case fxg_id::GradientEntry: case fxg_id::Matrix: case fxg_id::SolidColor: case fxg_id::SolidColorStroke:
            return true;
        default:
            return false;
    }
}

void EndElement(FXGReadState& s) {
    const ElementStackEntry* top = InnermostElement(s);
    if (top && top->id == kIgnoredElement) {
        PopElement(s);
        return;
    }
    const bool inFXG = CurrentNamespaceURI(s) == s.names.uri();
    int32_t tag = ElementTag(s, inFXG, false);
    s.tag = tag;
    s.elementId = tag;
    const int32_t topId = top ? top->id : -1;
    auto mismatched = [&](int32_t id) {
        if (topId == id) return false;
        ReportFXGError(s, 14, s.names.local(), nullptr);
        return true;
    };
    ZentrovaError* result = nullptr;
    // What the start handed to the TLF parser ends there; a link format that started as a
    // property element ends as one.
    const bool startedViaTLF = top && top->id == tag && top->name == s.elementText;
    if (IsTLFTag(tag) && (startedViaTLF || !IsLinkFormat(tag) || topId != tag)) {
        const int32_t t = TLFTagOf(tag);
        if (t >= tlf_id::div && t <= tlf_id::tcy) {
            if (s.tlfState == TLFReadState::inFlow) DeliverTLFText(s, true);
            if (t != tlf_id::span) EndImpliedGroups(s, t == tlf_id::div, true);
        }
        if (!startedViaTLF) {
            ReportFXGError(s, 14, s.names.local(), nullptr);
            return;
        }
        result = ParseTLFEndElement(s, t);
    } else switch (tag) {
        case fxg_id::colorTransform:
        case fxg_id::fill:
        case fxg_id::filters:
        case fxg_id::mask:
        case fxg_id::matrix:
        case fxg_id::stroke:
        case fxg_id::transform:
        case fxg_id::content:
        case fxg_id::linkNormalFormat:
        case fxg_id::linkHoverFormat:
        case fxg_id::linkActiveFormat: {
            if (mismatched(tag)) return;
            int32_t id = tag;
            if (tag == fxg_id::content) {
                if (s.tlfState == TLFReadState::inFlow) DeliverTLFText(s, true);
                EndImpliedGroups(s, true, true);
                s.tlfState = TLFReadState::outside;
                id = 9;
            } else if (tag >= fxg_id::linkNormalFormat) {
                id = tag - fxg_id::linkNormalFormat + 11;
            }
            result = CallFXG<kFXGWord_EndPropertyElement>(s.handlers, s.handlerContext, id).record;
            if (tag == fxg_id::mask && s.maskOpen) {
                s.maskOpen = false;
                s.startCount = s.maskSavedCount;
                if (s.privateState() == kReadMask) s.setPrivateState(kReadClosed);
            }
            break;
        }
        case fxg_id::Definition:
            if (mismatched(tag)) return;
            if (!s.definitionHasChild) {
                // A Definition without its Group is reported and still ends, as a failed
                // Private does: the host hears the end of what it started, the elements after
                // it are read, and the read answers with the report, not with success.
                ReportFXGError(s, 19, s.names.local(), nullptr);
                if (!s.fatal.severity) KeepReportCopy(s.error, s.fatal, s.fatalTexts);
                if (s.stopped) return;
            }
            result = CallFXG<kFXGWord_EndDefinition>(s.handlers, s.handlerContext).record;
            break;
        case fxg_id::Graphic:
            if (mismatched(tag)) return;
            result = CallFXG<kFXGWord_EndGraphic>(s.handlers, s.handlerContext).record;
            if (OperationDone(result)) {
                s.rootOpen = false;
                s.startCount = 0;
            }
            break;
        case fxg_id::PlaceObject:
            if (mismatched(tag)) return;
            result = CallFXG<kFXGWord_EndPlaceObject>(s.handlers, s.handlerContext, s.names.local()).record;
            break;
        case fxg_id::Private:
            if (!top) {
                ReportFXGError(s, 14, s.names.local(), nullptr);
                return;
            }
            if (s.privateState() != kReadInside) {
                ReportFXGError(s, 11, s.names.local(), nullptr);
                // A Private whose start failed left its entry: it goes with its end tag, so
                // that the elements after it and the Graphic's end are read as usual.
                if (topId == fxg_id::Private) PopElement(s);
                return;
            }
            result = CallFXG<kFXGWord_EndPrivate>(s.handlers, s.handlerContext).record;
            if (OperationDone(result)) s.setPrivateState(kReadClosed);
            break;
        case fxg_id::VariantContent: {
            if (!top) {
                ReportFXGError(s, 14, s.names.local(), nullptr);
                return;
            }
            if (!s.inVariantContent) {
                ReportFXGError(s, 11, s.names.local(), nullptr);
                // One that opened no scope (its start failed, or answered all one-bits) left
                // its entry: it goes with its end tag, as a Private's does.
                if (topId == fxg_id::VariantContent) PopElement(s);
                return;
            }
            const std::string uri = CurrentNamespaceURI(s);
            const std::string prefix = s.namespacePrefixes.empty() ? std::string() : s.namespacePrefixes.back();
            result = CallFXG<kFXGWord_EndVariantContent>(s.handlers, s.handlerContext, uri.c_str(), prefix.c_str())
                         .record;
            PopVariantContentScope(s);
            break;
        }
        default:
            if (tag != -1 && PopOnly(tag)) break;
            if (tag != -1 && HasEndOperation(tag)) {
                if (mismatched(tag)) return;
                result = EndOperation(s, tag);
                if (tag == fxg_id::RichText) PopRichTextFormats(s);
                break;
            }
            if (!top) {
                ReportFXGError(s, 11, s.names.local(), nullptr);
                return;
            }
            if (s.privateState() == kReadInside) {
                if (topId != fxg_id::kPrivElement || top->name != s.elementText) {
                    ReportFXGError(s, 14, s.names.local(), nullptr);
                    return;
                }
                FlushForeignText(s);
                result = CallFXG<kFXGWord_EndForeignElement>(s.handlers, s.handlerContext, s.names.uri(),
                                                             s.names.prefix(), s.names.local())
                             .record;
                tag = fxg_id::kPrivElement;
            } else if (!inFXG) {
                return;
            } else {
                if (topId != fxg_id::kUnknownElement || top->name != s.elementText) {
                    ReportFXGError(s, 14, s.names.local(), nullptr);
                    return;
                }
                result = CallFXG<kFXGWord_EndUnknownElement>(s.handlers, s.handlerContext, s.names.local()).record;
                tag = fxg_id::kUnknownElement;
            }
            break;
    }
    if (result) ReportFXGRecord(s, result);
    if (!s.elementStack.empty() && tag != -1) PopElement(s);
}

void OnStart(void* user, const char* name, const char** attributes) {
    FXGReadState& s = *static_cast<FXGReadState*>(user);
    if (s.stopped) return;
    Guarded(s, [&] {
        s.templateEntry.reset();
        s.currentAttributes = attributes;
        s.tag = -1;
        s.elementId = -1;
        s.names.split(name);
        SetElementText(s);
        if (s.tlfState == TLFReadState::inFlow)
            DeliverTLFText(s);
        else
            FlushForeignText(s);
        StartElement(s, attributes);
    });
    s.currentAttributes = nullptr;
}

void OnEnd(void* user, const char* name) {
    FXGReadState& s = *static_cast<FXGReadState*>(user);
    if (s.stopped) return;
    Guarded(s, [&] {
        s.names.split(name);
        SetElementText(s);
        EndElement(s);
    });
}

void OnCharacters(void* user, const char* text, int length) {
    FXGReadState& s = *static_cast<FXGReadState*>(user);
    if (s.stopped || s.elementStack.empty()) return;
    Guarded(s, [&] {
        const ElementStackEntry* top = InnermostElement(s);
        if (s.tlfState == TLFReadState::inFlow || top->id == fxg_id::kPrivElement) {
            s.text.append(text, static_cast<size_t>(length));
        } else if (top->id != kIgnoredElement && !IsWhiteSpaceText(text, length)) {
            ReportFXGError(s, 25, nullptr, nullptr);
        }
    });
}

// At a CDATA boundary the text before it goes out: inside RichText content through the TLF
// parser (as characters before the section, as CDATA at its end), else a foreign element's.
void FlushAtCdata(FXGReadState& s) {
    if (s.tlfState != TLFReadState::inFlow) return FlushForeignText(s);
    const ZentrovaError* r = FlushTLFText(s);
    if (!r) return;
    if (TLFResultPasses(r)) {
        ReportFXGRecord(s, r);
    } else {
        StopOnRefusal(s, r);
        ReportFXGError(s, 23, nullptr, nullptr);
    }
}

void OnCdataStart(void* user) {
    FXGReadState& s = *static_cast<FXGReadState*>(user);
    if (s.stopped) return;
    Guarded(s, [&] { FlushAtCdata(s); });
    s.inCDATA = true;
}

void OnCdataEnd(void* user) {
    FXGReadState& s = *static_cast<FXGReadState*>(user);
    if (s.stopped) return;
    Guarded(s, [&] { FlushAtCdata(s); });
    s.inCDATA = false;
}

ZentrovaError* ReportTLFToHost(void* state, int32_t severity, xqvs::QVSError* record) {
    FXGReadState& s = static_cast<FXGReadState&>(*static_cast<ZentrovaTLFReaderData*>(state));
    const ops::CallResult answer = CallTLF<kTLFWord_ReportError>(s.tlfHandlers, s.tlfHandlerContext, severity, ToC(record));
    AfterReport(s, *record, answer.record != nullptr);
    return answer.record;
}

uint64_t NoRefill(void*, uint32_t) { return 0; }

}  // namespace

void ReportFXGError(FXGReadState& state, int64_t code, const char* name, const char* value, uint64_t category) {
    Report(state, code, name, value, category, 0);
}

void ReportFXGRecord(FXGReadState& state, const ZentrovaError* record) {
    const uint64_t severity = (record->severity >= 1 && record->severity <= 3) ? record->severity : 0;
    Report(state, record->code, state.elementText.c_str(), nullptr, record->category, severity, true);
}

void StopFXGReadOnRefusal(FXGReadState& state, const ZentrovaError* record) { StopOnRefusal(state, record); }

uint32_t StoreFXGPrivateAttributes(FXGReadState& state, const char** attributes, RNPrivAttrs& set,
                                   bool privateFlag) {
    if (!attributes || !attributes[0]) return 9;
    uint32_t result = 0;
    std::string uri, local, prefix;
    for (const char** a = attributes; a[0]; a += 2) {
        if (!SplitAttributeName(a[0], uri, local, prefix)) {
            result = 10;
            continue;
        }
        const bool keep = privateFlag || (!prefix.empty() && uri != CurrentNamespaceURI(state));
        if (!state.documentNewer() && !keep) {
            result = 9;
            continue;
        }
        if (set.addAttribute(uri.c_str(), prefix.c_str(), local.c_str(), a[1] ? a[1] : "")) result = 10;
    }
    return result;
}

uint32_t StoreFXGForeignAttribute(FXGReadState& state, const char* name, const char* value, RNPrivAttrs& set) {
    std::string uri, local, prefix;
    if (!SplitAttributeName(name, uri, local, prefix)) return 10;
    const bool foreign = !prefix.empty() && uri != CurrentNamespaceURI(state);
    if (state.documentNewer() || foreign) {
        if (set.addAttribute(uri.c_str(), prefix.c_str(), local.c_str(), value ? value : "")) return 9;
    }
    return foreign ? 0 : 9;
}

xqvs::QVSError* ReadFXGDocument(const uint64_t* fxgTable, void* fxgContext, const uint64_t* tlfTable,
                                void* tlfContext, void* streamContext, const ZentrovaInputStreamProcs* stream,
                                uint32_t digestMode) {
    auto state = std::make_unique<FXGReadState>();
    FXGReadState& s = *state;
    PrivateZentrovaIQVSInputStream input(streamContext, stream, false);
    if (fxgTable && fxgTable[0] >= kFXGTableWords + 1) {
        gTableTooLarge.clear();
        SetError(gTableTooLarge, kCategoryGeneral, 3, 3);
        return &gTableTooLarge;
    }
    s.handlers = fxgTable;
    s.tlfHandlers = tlfTable;
    s.handlerContext = fxgContext;
    s.tlfHandlerContext = tlfContext;
    s.tlf.reportProc = &ReportTLFToHost;
    s.hashCalculation = digestMode;
    s.digestStream.setMode(digestMode);
    s.supportedMajorVersion = ParseNumberText("2");
    s.supportedMinorVersion = ParseNumberText("4");
    PushNamespaceURI(s, kFXGNamespace);
    std::unique_ptr<XmlParser> parser = XmlParser::Create();
    if (!parser) return ParserCreationRecord();
    s.parser = parser.get();
    CallFXG<kFXGWord_SetParser>(fxgTable, fxgContext, static_cast<void*>(parser.get()));
    CallTLF<kTLFWord_SetParser>(tlfTable, tlfContext, static_cast<void*>(parser.get()));
    parser->setUserData(&s);
    parser->setElementHandler(&OnStart, &OnEnd);
    parser->setCharacterDataHandler(&OnCharacters);
    parser->setCdataSectionHandler(&OnCdataStart, &OnCdataEnd);
    parser->setBudget(kBudgetStartTags, 0x7fffffff);
    parser->setBudget(kBudgetEntityRefs, 256);
    parser->setBudget(kBudgetDepth, 2047);
    parser->setBudgetHandler(&NoRefill, fxgContext);
    const ParseEnd end = parser->parseStream(input, kPieceSize);
    // A budget that ran out cut the document off: the host hears of it as of a parse error
    // (code 28), not as of a complete document.
    if (end == ParseEnd::kFailed || end == ParseEnd::kExhausted) {
        xqvs::QVSError record;
        parser->fillErrorRecord(record);
        CallFXG<kFXGWord_ReportError>(fxgTable, fxgContext, int32_t{3}, ToC(&record));
    }
    s.parser = nullptr;
    if (s.fatal.severity != 0) {
        KeepReportCopy(s.fatal, gReadFatal, gReadFatalTexts);
        return &gReadFatal;
    }
    return nullptr;
}

ZentrovaError* Zentrova_ReadFXG(const uint64_t* fxgTable, void* fxgContext, const uint64_t* tlfTable,
                                void* tlfContext, void* streamContext, const ZentrovaInputStreamProcs* stream,
                                uint32_t digestMode) {
    return EntryShell([&]() {
        return ReadFXGDocument(fxgTable, fxgContext, tlfTable, tlfContext, streamContext, stream, digestMode);
    });
}

ZentrovaError* Zentrova_HasAttribute(void* parser, const char* name, uint32_t* found) {
    return EntryShell([&]() -> xqvs::QVSError* {
        if (!found) throw error(9);
        *found = 0;
        const XmlParser* p = static_cast<const XmlParser*>(parser);
        const ZentrovaReaderUserData* s = p ? static_cast<const ZentrovaReaderUserData*>(p->userData()) : nullptr;
        if (!s || !s->currentAttributes) return nullptr;
        for (const char** a = s->currentAttributes; a[0]; a += 2)
            if (a[0] == name || (name && !std::strcmp(a[0], name))) {
                *found = 1;
                break;
            }
        return nullptr;
    });
}

}  // namespace zent
