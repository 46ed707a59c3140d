#include "core/parse/xml_parser.h"

#include <expat.h>

#include <algorithm>
#include <cstring>

#include "core/error.h"
#include "core/streams.h"

namespace zent {
namespace {

constexpr XML_Char kSeparator = '^';
constexpr char kXmlBinding[] = "xml=http://www.w3.org/XML/1998/namespace";
// Beyond this many unconsumed bytes, input is held back until at least as much again has
// arrived: one long token then costs a linear, not a quadratic, amount of rescanning.
constexpr uint64_t kHoldThreshold = 64 * 1024;
// XML_Parse takes an int length.
constexpr size_t kMaxFeed = size_t(1) << 30;

int32_t MapExpatError(XML_Error e) {
    const int code = static_cast<int>(e);
    if (code >= 0 && code <= 26) return code;
    if (e == XML_ERROR_UNBOUND_PREFIX) return kParseUnboundPrefix;
    if (e == XML_ERROR_ABORTED) return kParseStop;
    return kParseGeneric;
}

bool IsPredefinedEntity(const char* name, size_t length) {
    static const char* const kNames[] = {"amp", "lt", "gt", "quot", "apos"};
    for (const char* n : kNames)
        if (std::strlen(n) == length && std::memcmp(n, name, length) == 0) return true;
    return false;
}

// Calls f(name, length) for every "&name;" in text that is neither a character reference
// nor a predefined entity.
template <class F>
void ForEachEntityReference(const char* text, size_t length, F&& f) {
    const char* end = text + length;
    for (const char* s = static_cast<const char*>(std::memchr(text, '&', length)); s;
         s = static_cast<const char*>(std::memchr(s, '&', static_cast<size_t>(end - s)))) {
        ++s;
        if (s < end && *s == '#') continue;
        const char* semi = static_cast<const char*>(std::memchr(s, ';', static_cast<size_t>(end - s)));
        if (!semi) return;
        const size_t n = static_cast<size_t>(semi - s);
        if (n && !IsPredefinedEntity(s, n)) f(s, n);
        s = semi;
    }
}

uint64_t SaturatingAdd(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

// A carriage return that a character reference put into an entity's text is data when
// expat expands the entity, but a parser of the entity's own would read it as a line end:
// in character data it is handed on as a reference again. Tags, comments, processing
// instructions and CDATA sections are copied as they are.
std::string ProtectCarriageReturns(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 16);
    size_t k = 0;
    auto copyThrough = [&](const char* close) {
        const size_t at = text.find(close, k);
        const size_t stop = at == std::string::npos ? text.size() : at + std::strlen(close);
        out.append(text, k, stop - k);
        k = stop;
    };
    while (k < text.size()) {
        const char c = text[k];
        if (c == '\r') {
            out += "&#13;";
            ++k;
        } else if (c != '<') {
            out += c;
            ++k;
        } else if (text.compare(k, 4, "<!--") == 0) {
            copyThrough("-->");
        } else if (text.compare(k, 9, "<![CDATA[") == 0) {
            copyThrough("]]>");
        } else if (text.compare(k, 2, "<?") == 0) {
            copyThrough("?>");
        } else {
            char quote = 0;
            for (; k < text.size(); ++k) {
                const char t = text[k];
                out += t;
                if (quote) {
                    if (t == quote) quote = 0;
                } else if (t == '"' || t == '\'') {
                    quote = t;
                } else if (t == '>') {
                    ++k;
                    break;
                }
            }
        }
    }
    return out;
}

}  // namespace

// The expat callbacks. Each checks that the parse is still running (no event reaches a
// reader after a stop) and lets nothing thrown pass back into expat.
struct XmlParser::Hooks {
    static XmlParser* self(void* p) { return static_cast<XmlParser*>(p); }

    static void XMLCALL Start(void* ud, const XML_Char* name, const XML_Char** atts) {
        XmlParser* p = self(ud);
        if (p->ended_) return;
        try {
            if (p->budgetHandler_) {
                if (p->countEntities_ && !p->generalEntities_.empty() && atts[0] && !p->chargeAttributeReferences())
                    return;
                if (!p->charge(kBudgetStartTags, 1) || !p->charge(kBudgetDepth, 1)) return;
            }
            if (p->start_) p->start_(p->userData_, name, atts);
        } catch (...) {
            p->catchCurrent();
        }
    }

    static void XMLCALL End(void* ud, const XML_Char* name) {
        XmlParser* p = self(ud);
        if (p->ended_) return;
        try {
            p->giveBack(kBudgetDepth);
            if (p->end_) p->end_(p->userData_, name);
        } catch (...) {
            p->catchCurrent();
        }
    }

    static void XMLCALL Characters(void* ud, const XML_Char* text, int length) {
        XmlParser* p = self(ud);
        if (p->ended_ || !p->characters_) return;
        try {
            p->characters_(p->userData_, text, length);
        } catch (...) {
            p->catchCurrent();
        }
    }

    static void XMLCALL CdataStart(void* ud) {
        XmlParser* p = self(ud);
        if (p->ended_ || !p->cdataStart_) return;
        try {
            p->cdataStart_(p->userData_);
        } catch (...) {
            p->catchCurrent();
        }
    }

    static void XMLCALL CdataEnd(void* ud) {
        XmlParser* p = self(ud);
        if (p->ended_ || !p->cdataEnd_) return;
        try {
            p->cdataEnd_(p->userData_);
        } catch (...) {
            p->catchCurrent();
        }
    }

    static void XMLCALL ProcessingInstruction(void* ud, const XML_Char* target, const XML_Char* data) {
        XmlParser* p = self(ud);
        if (p->ended_ || !p->pi_) return;
        try {
            p->pi_(p->userData_, target, data);
        } catch (...) {
            p->catchCurrent();
        }
    }

    static void XMLCALL Comment(void* ud, const XML_Char* text) {
        XmlParser* p = self(ud);
        if (p->ended_ || !p->comment_) return;
        try {
            p->comment_(p->userData_, text);
        } catch (...) {
            p->catchCurrent();
        }
    }

    // Only installed while entity references are counted.
    static void XMLCALL EntityDecl(void* ud, const XML_Char* name, int isParameter, const XML_Char* value,
                                   int valueLength, const XML_Char*, const XML_Char*, const XML_Char*,
                                   const XML_Char*) {
        XmlParser* p = self(ud);
        if (p->ended_) return;
        try {
            if (isParameter) {
                p->parameterEntities_.emplace(name, true);
            } else {
                Entity e;
                e.internal = value != nullptr;
                if (value) {
                    e.text.assign(value, static_cast<size_t>(valueLength));
                    e.markup = e.text.find_first_of("<&]") != std::string::npos;
                    if (e.markup && e.text.find('\r') != std::string::npos) e.text = ProtectCarriageReturns(e.text);
                }
                p->generalEntities_.emplace(name, std::move(e));
            }
            p->enableEntityHooks();
        } catch (...) {
            p->catchCurrent();
        }
    }

    // A reference to an internal general entity, left unexpanded by expat.
    static void XMLCALL Skipped(void* ud, const XML_Char* name, int isParameter) {
        XmlParser* p = self(ud);
        if (p->ended_) return;
        try {
            if (isParameter) {
                if (p->parameterEntities_.count(name)) p->charge(kBudgetEntityRefs, 1);
                return;
            }
            auto it = p->generalEntities_.find(name);
            if (it == p->generalEntities_.end()) return;  // undeclared and tolerated: skipped
            if (!p->charge(kBudgetEntityRefs, 1)) return;
            if (it->second.internal) p->expandEntity(it->second);
        } catch (...) {
            p->catchCurrent();
        }
    }

    // Markup no other hook takes. Among it: references to external entities in content and
    // parameter-entity references between declarations.
    static void XMLCALL Default(void* ud, const XML_Char* s, int length) {
        XmlParser* p = self(ud);
        if (p->capturing_) {
            p->captured_.append(s, static_cast<size_t>(length));
            return;
        }
        if (p->ended_ || length < 3 || s[length - 1] != ';' || s[1] == '#') return;
        try {
            const std::string name(s + 1, static_cast<size_t>(length - 2));
            if (s[0] == '&') {
                if (!IsPredefinedEntity(name.data(), name.size()) && p->generalEntities_.count(name))
                    p->charge(kBudgetEntityRefs, 1);
            } else if (s[0] == '%') {
                if (p->parameterEntities_.count(name)) p->charge(kBudgetEntityRefs, 1);
            }
        } catch (...) {
            p->catchCurrent();
        }
    }

    // Namespace bindings in scope: the context of a parser that expands an entity.
    static void XMLCALL NamespaceStart(void* ud, const XML_Char* prefix, const XML_Char* uri) {
        XmlParser* p = self(ud);
        try {
            p->bindings_.push_back({prefix ? prefix : "", uri ? uri : ""});
        } catch (...) {
            p->catchCurrent();
        }
    }

    static void XMLCALL NamespaceEnd(void* ud, const XML_Char* prefix) {
        XmlParser* p = self(ud);
        const char* want = prefix ? prefix : "";
        for (size_t k = p->bindings_.size(); k-- > 0;) {
            if (p->bindings_[k].prefix == want) {
                p->bindings_.erase(p->bindings_.begin() + static_cast<std::ptrdiff_t>(k));
                return;
            }
        }
    }
};

std::unique_ptr<XmlParser> XmlParser::Create() {
    XML_Parser root = XML_ParserCreateNS(nullptr, kSeparator);
    if (!root) return nullptr;
    std::unique_ptr<XmlParser> p;
    try {
        p.reset(new XmlParser());
    } catch (...) {
        XML_ParserFree(root);  // not yet held by anything that would free it
        throw;
    }
    p->root_ = root;
    p->active_.push_back(root);
    XML_SetReturnNSTriplet(root, XML_TRUE);
    XML_SetUserData(root, p.get());
    // Element hooks are always in: the budgets count at them.
    XML_SetElementHandler(root, &Hooks::Start, &Hooks::End);
    return p;
}

XmlParser::~XmlParser() {
    for (size_t k = active_.size(); k-- > 1;) XML_ParserFree(active_[k]);
    if (root_) XML_ParserFree(root_);
}

void XmlParser::setElementHandler(StartElementHandler start, EndElementHandler end) {
    start_ = start;
    end_ = end;
}

void XmlParser::setCharacterDataHandler(CharacterDataHandler handler) {
    characters_ = handler;
    XML_SetCharacterDataHandler(root_, handler || countEntities_ ? &Hooks::Characters : nullptr);
}

void XmlParser::setCdataSectionHandler(CdataSectionHandler start, CdataSectionHandler end) {
    cdataStart_ = start;
    cdataEnd_ = end;
    const bool any = start || end;
    XML_SetCdataSectionHandler(root_, any ? &Hooks::CdataStart : nullptr, any ? &Hooks::CdataEnd : nullptr);
}

void XmlParser::setProcessingInstructionHandler(ProcessingInstructionHandler handler) {
    pi_ = handler;
    XML_SetProcessingInstructionHandler(root_, handler ? &Hooks::ProcessingInstruction : nullptr);
}

void XmlParser::setCommentHandler(CommentHandler handler) {
    comment_ = handler;
    XML_SetCommentHandler(root_, handler ? &Hooks::Comment : nullptr);
}

void XmlParser::setBudget(uint32_t kind, uint64_t value) {
    if (kind < kBudgetKinds) budget_[kind] = value;
}

uint64_t XmlParser::getBudget(uint32_t kind) const { return kind < kBudgetKinds ? budget_[kind] : kBudgetUnlimited; }

void XmlParser::setBudgetHandler(ParseBudgetHandler handler, void* argument) {
    budgetHandler_ = handler;
    budgetArgument_ = argument;
}

void XmlParser::setErrorCode(int32_t code) {
    if (code != 0) finish(code, false);
}

// Decided at the first parse call, once the reader has set its budgets: expat gives no
// callback when it expands an internal entity, so while references are counted the layer
// turns expat's expansion off and expands each reference itself.
void XmlParser::prepare() {
    prepared_ = true;
    countEntities_ = budgetHandler_ && budget_[kBudgetEntityRefs] != kBudgetUnlimited;
    if (countEntities_) {
        // Text must never fall through to the default hook, where it could pass for a reference.
        XML_SetCharacterDataHandler(root_, &Hooks::Characters);
        XML_SetEntityDeclHandler(root_, &Hooks::EntityDecl);
    }
}

void XmlParser::enableEntityHooks() {
    if (entityHooks_) return;
    entityHooks_ = true;
    // Declarations precede the root element, so only the root parser is running here.
    XML_SetDefaultHandler(root_, &Hooks::Default);
    XML_SetSkippedEntityHandler(root_, &Hooks::Skipped);
    XML_SetNamespaceDeclHandler(root_, &Hooks::NamespaceStart, &Hooks::NamespaceEnd);
}

void XmlParser::finish(int32_t code, bool exhausted) {
    if (ended_) return;
    endLine_ = XML_GetCurrentLineNumber(root_);
    endColumn_ = XML_GetCurrentColumnNumber(root_);
    ended_ = true;
    exhausted_ = exhausted;
    errorCode_ = code;
    XML_StopParser(current(), XML_FALSE);
}

void XmlParser::catchCurrent() {
    if (!pending_) pending_ = std::current_exception();
    finish(kParseGeneric, false);
}

bool XmlParser::charge(uint32_t kind, uint64_t count) {
    uint64_t& budget = budget_[kind];
    if (!budgetHandler_ || budget == kBudgetUnlimited) return true;
    while (count > 0) {
        if (budget == 0) {
            const uint64_t refill = budgetHandler_(budgetArgument_, kind);
            if (refill == 0) {
                finish(kParseStop, true);
                return false;
            }
            budget = refill;
        }
        const uint64_t take = std::min(count, budget);
        budget -= take;
        count -= take;
    }
    return true;
}

void XmlParser::giveBack(uint32_t kind) {
    uint64_t& budget = budget_[kind];
    if (budgetHandler_ && budget != kBudgetUnlimited && budget != UINT64_MAX) ++budget;
}

// Expat expands references in attribute values itself, before the start-tag callback; the
// references are counted from the tag's raw text.
bool XmlParser::chargeAttributeReferences() {
    capturing_ = true;
    captured_.clear();
    XML_DefaultCurrent(current());
    capturing_ = false;
    uint64_t total = 0;
    ForEachEntityReference(captured_.data(), captured_.size(), [&](const char* name, size_t n) {
        auto it = generalEntities_.find(std::string(name, n));
        if (it != generalEntities_.end()) total = SaturatingAdd(total, entityReferences(it->second));
    });
    return total == 0 || charge(kBudgetEntityRefs, total);
}

// The references one use of the entity in an attribute value makes, itself included.
// Iterative, so that a long chain of entities costs no stack.
uint64_t XmlParser::entityReferences(Entity& top) {
    if (top.references) return top.references;
    struct Frame {
        Entity* entity;
        std::vector<Entity*> children;
        size_t next;
    };
    std::vector<Frame> stack;
    auto push = [&](Entity* e) {
        Frame f{e, {}, 0};
        ForEachEntityReference(e->text.data(), e->text.size(), [&](const char* name, size_t n) {
            auto it = generalEntities_.find(std::string(name, n));
            if (it != generalEntities_.end()) f.children.push_back(&it->second);
        });
        e->counting = true;
        stack.push_back(std::move(f));
    };
    push(&top);
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next < f.children.size()) {
            Entity* c = f.children[f.next++];
            if (c->references) continue;
            if (c->counting) {  // a cycle: expat refuses the document anyway
                c->references = UINT64_MAX;
                continue;
            }
            push(c);
            continue;
        }
        uint64_t total = 1;
        for (Entity* c : f.children) total = SaturatingAdd(total, c->references);
        f.entity->references = total;
        f.entity->counting = false;
        stack.pop_back();
    }
    return top.references;
}

// The bindings in scope, in the form expat takes as the context of an entity's parser.
std::string XmlParser::bindingContext() const {
    std::string context = kXmlBinding;
    std::vector<const std::string*> seen;
    for (size_t k = bindings_.size(); k-- > 0;) {
        const Binding& b = bindings_[k];
        bool shadowed = false;
        for (const std::string* s : seen) shadowed = shadowed || *s == b.prefix;
        if (shadowed) continue;
        seen.push_back(&b.prefix);
        if (b.uri.empty()) continue;  // an undeclared default namespace
        context += '\f';
        context += b.prefix;
        context += '=';
        context += b.uri;
    }
    return context;
}

void XmlParser::expandEntity(Entity& entity) {
    if (std::find(openEntities_.begin(), openEntities_.end(), &entity) != openEntities_.end()) {
        finish(kParseRecursiveEntity, false);
        return;
    }
    if (!entity.markup) {
        if (characters_ && !entity.text.empty())
            characters_(userData_, entity.text.data(), static_cast<int>(entity.text.size()));
        return;
    }
    // A parser of its own would take a leading XML declaration for a text declaration.
    const std::string& text = entity.text;
    if (text.compare(0, 5, "<?xml") == 0 && text.size() > 5 && std::strchr(" \t\r\n", text[5])) {
        finish(XML_ERROR_MISPLACED_XML_PI, false);
        return;
    }
    const std::string context = bindingContext();
    XML_Parser child = XML_ExternalEntityParserCreate(current(), context.c_str(), "UTF-8");
    if (!child) {
        finish(kParseOutOfMemory, false);
        return;
    }
    {
        struct Scope {
            XmlParser* p;
            XML_Parser child;
            ~Scope() {
                p->active_.pop_back();
                p->openEntities_.pop_back();
                XML_ParserFree(child);
            }
        } scope{this, child};
        active_.push_back(child);
        openEntities_.push_back(&entity);
        const XML_Status status = XML_Parse(child, text.data(), static_cast<int>(text.size()), XML_TRUE);
        if (!ended_ && status == XML_STATUS_ERROR) finish(MapExpatError(XML_GetErrorCode(child)), false);
    }
    if (ended_) XML_StopParser(current(), XML_FALSE);
}

bool XmlParser::parse(const char* data, size_t length, bool final) {
    if (ended_) return false;
    if (!prepared_) prepare();
    if (holdUntil_ > 0) {
        if (length) heldInput_.append(data, length);
        if (!final && heldInput_.size() < holdUntil_) return true;
        std::string input;
        input.swap(heldInput_);
        return feed(input.data(), input.size(), final);
    }
    return feed(data, length, final);
}

bool XmlParser::feed(const char* data, size_t length, bool final) {
    do {
        const size_t n = std::min(length, kMaxFeed);
        const bool last = n == length;
        const XML_Status status = XML_Parse(root_, data, static_cast<int>(n), final && last);
        if (!afterPiece(status, n)) return false;
        data += n;
        length -= n;
    } while (length > 0);
    afterFeed(final);
    return true;
}

bool XmlParser::afterPiece(int status, size_t n) {
    fed_ += n;
    if (pending_) {
        std::exception_ptr e = pending_;
        pending_ = nullptr;
        std::rethrow_exception(e);
    }
    if (ended_) return false;
    if (status == XML_STATUS_ERROR) {
        ended_ = true;
        errorCode_ = MapExpatError(XML_GetErrorCode(root_));
        endLine_ = XML_GetCurrentLineNumber(root_);
        endColumn_ = XML_GetCurrentColumnNumber(root_);
        return false;
    }
    return true;
}

void XmlParser::afterFeed(bool final) {
    holdUntil_ = 0;
    if (!final) {
        const XML_Index at = XML_GetCurrentByteIndex(root_);
        const uint64_t unconsumed = at >= 0 && static_cast<uint64_t>(at) <= fed_ ? fed_ - static_cast<uint64_t>(at) : 0;
        if (unconsumed >= kHoldThreshold) holdUntil_ = static_cast<size_t>(unconsumed);
    }
}

// Reads each piece straight into expat's own buffer, which spares copying every byte of the
// input once more; while input is held back, pieces go through parse() as given.
ParseEnd XmlParser::parseStream(xqvs::IQVSInputStream& input, size_t pieceSize) {
    pieceSize = std::clamp(pieceSize, size_t(1), kMaxFeed);
    std::unique_ptr<char[]> own;
    for (;;) {
        if (ended_) return end();
        if (!prepared_) prepare();
        if (holdUntil_ > 0) {
            if (!own) own.reset(new char[pieceSize]);
            const uint64_t n = input.read(own.get(), pieceSize);
            const bool final = n == 0;
            if (!parse(own.get(), static_cast<size_t>(n), final)) return end();
            if (final) return ParseEnd::kComplete;
            continue;
        }
        void* buffer = XML_GetBuffer(root_, static_cast<int>(pieceSize));
        if (!buffer) {
            afterPiece(XML_STATUS_ERROR, 0);
            return end();
        }
        const uint64_t n = input.read(buffer, pieceSize);
        const bool final = n == 0;
        if (!afterPiece(XML_ParseBuffer(root_, static_cast<int>(n), final), static_cast<size_t>(n))) return end();
        afterFeed(final);
        if (final) return ParseEnd::kComplete;
    }
}

ParseEnd XmlParser::end() const {
    if (!ended_) return ParseEnd::kComplete;
    if (exhausted_) return ParseEnd::kExhausted;
    return errorCode_ == kParseStop ? ParseEnd::kStopped : ParseEnd::kFailed;
}

uint64_t XmlParser::line() const noexcept { return ended_ ? endLine_ : XML_GetCurrentLineNumber(root_); }

uint64_t XmlParser::column() const noexcept { return ended_ ? endColumn_ : XML_GetCurrentColumnNumber(root_); }

xqvs::QVSError* ParserCreationRecord() {
    static xqvs::QVSError record;
    record.clear();
    SetError(record, kCategoryReader, 5, 3);
    return &record;
}

void XmlParser::fillErrorRecord(xqvs::QVSError& record) const {
    record.clear();
    SetError(record, kCategoryParser, errorCode_, 3);
    record.line = static_cast<int64_t>(line());
    record.column = column();
}

}  // namespace zent
