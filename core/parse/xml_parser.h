// The one XML parser every reader of the library runs on: stock expat with namespace
// processing (separator '^', name triplets), a stop a callback can request, three parse
// budgets with a refill handler, and the library's own numbering of parse errors.
//
// A reader creates one XmlParser, installs its callbacks and user data, sets its budgets
// and feeds the input with parse() or parseStream(). Callbacks receive the reader's user
// data, exactly as expat would hand it; no callback runs once the parse has ended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct XML_ParserStruct;

namespace xqvs {
class IQVSInputStream;
class QVSError;
}  // namespace xqvs

namespace zent {

// Parse error codes: 1..26 are expat's own, the rest the library's.
enum ParseErrorCode : int32_t {
    kParseNoError = 0,
    kParseOutOfMemory = 1,
    kParseNoElements = 3,
    kParseRecursiveEntity = 12,
    kParseUnexpectedDoctype = 27,
    kParseStop = 28,  // a stop requested by a callback, or a budget that ran out
    kParseUnboundPrefix = 29,
    kParseGeneric = 30,
};

enum ParseBudgetKind : uint32_t {
    kBudgetStartTags = 0,
    kBudgetEntityRefs = 1,
    kBudgetDepth = 2,
};
constexpr uint32_t kBudgetKinds = 3;
constexpr uint64_t kBudgetUnlimited = 0xFFFFFFFFu;

// Asked for a new budget when one has run out; 0 ends the parse.
using ParseBudgetHandler = uint64_t (*)(void* argument, uint32_t kind);

// How a parse ended.
enum class ParseEnd {
    kComplete,   // the final piece was parsed without error
    kStopped,    // a callback stopped the parse: a normal end
    kExhausted,  // a budget ran out and was not refilled (code 28)
    kFailed,     // a parse error (errorCode())
};

class XmlParser {
public:
    using StartElementHandler = void (*)(void* userData, const char* name, const char** attributes);
    using EndElementHandler = void (*)(void* userData, const char* name);
    using CharacterDataHandler = void (*)(void* userData, const char* text, int length);
    using ProcessingInstructionHandler = void (*)(void* userData, const char* target, const char* data);
    using CommentHandler = void (*)(void* userData, const char* text);
    using CdataSectionHandler = void (*)(void* userData);

    // A parser with no encoding forced, separator '^' and triplets on; null when expat
    // cannot create one.
    static std::unique_ptr<XmlParser> Create();
    ~XmlParser();
    XmlParser(const XmlParser&) = delete;
    XmlParser& operator=(const XmlParser&) = delete;

    // Callbacks and user data: set before the first parse call.
    void setUserData(void* userData) { userData_ = userData; }
    void* userData() const { return userData_; }
    void setElementHandler(StartElementHandler start, EndElementHandler end);
    void setCharacterDataHandler(CharacterDataHandler handler);
    void setCdataSectionHandler(CdataSectionHandler start, CdataSectionHandler end);
    void setProcessingInstructionHandler(ProcessingInstructionHandler handler);
    void setCommentHandler(CommentHandler handler);

    // Budgets (unlimited at creation) and the refill handler; counted only while a handler
    // is set. Other kinds are ignored; getBudget gives kBudgetUnlimited for them.
    void setBudget(uint32_t kind, uint64_t value);
    uint64_t getBudget(uint32_t kind) const;
    void setBudgetHandler(ParseBudgetHandler handler, void* argument);

    // From a callback: end the parse with this code once the callback returns. 28 is the
    // stop every reader takes as a normal end; 0 is ignored.
    void setErrorCode(int32_t code);
    void stop() { setErrorCode(kParseStop); }

    // Parse one piece; `final` marks the end of the input. False once the parse has ended
    // by a stop, an exhausted budget or an error. An exception thrown by a callback or the
    // budget handler ends the parse and is rethrown from here, after expat has returned.
    bool parse(const char* data, size_t length, bool final);

    // Read the stream in pieces of at most `pieceSize` bytes, each straight into expat's
    // buffer, until the parse ends; the parse is final when a read returns 0 bytes. Stream
    // failures propagate.
    ParseEnd parseStream(xqvs::IQVSInputStream& input, size_t pieceSize);

    // The end reached so far: kComplete until the parse has ended otherwise.
    ParseEnd end() const;
    bool ended() const { return ended_; }
    int32_t errorCode() const { return errorCode_; }
    bool exhausted() const { return exhausted_; }

    // Position of the current event (inside a callback), or of the end of the parse; line
    // from 1, column from 0. References expanded by the layer report the reference's place.
    uint64_t line() const noexcept;
    uint64_t column() const noexcept;

    // A parse-failure record: cleared, then category 0, the code, line, column, severity 3
    // and the code's message.
    void fillErrorRecord(xqvs::QVSError& record) const;

private:
    struct Hooks;
    struct Entity {
        std::string text;
        bool internal = false;
        bool markup = false;      // needs a parser of its own to expand
        bool counting = false;    // guards the reference count against cycles
        uint64_t references = 0;  // references met when expanded in an attribute value, itself included
    };
    struct Binding {
        std::string prefix;  // empty: the default namespace
        std::string uri;
    };

    XmlParser() = default;
    XML_ParserStruct* current() const { return active_.back(); }
    void prepare();
    bool feed(const char* data, size_t length, bool final);
    // What follows expat's return from a piece of n bytes; false once the parse has ended.
    bool afterPiece(int status, size_t n);
    // What follows the last piece of an input: whether to hold back what comes next.
    void afterFeed(bool final);
    void finish(int32_t code, bool exhausted);
    void catchCurrent();
    bool charge(uint32_t kind, uint64_t count);
    void giveBack(uint32_t kind);
    bool chargeAttributeReferences();
    uint64_t entityReferences(Entity& entity);
    void expandEntity(Entity& entity);
    std::string bindingContext() const;
    void enableEntityHooks();

    // First: a handler given the parser handle finds the reader state in the handle's first
    // word (the element checksums of a running read).
    void* userData_ = nullptr;
    XML_ParserStruct* root_ = nullptr;
    std::vector<XML_ParserStruct*> active_;  // root, then the parsers of open entity expansions
    StartElementHandler start_ = nullptr;
    EndElementHandler end_ = nullptr;
    CharacterDataHandler characters_ = nullptr;
    CdataSectionHandler cdataStart_ = nullptr;
    CdataSectionHandler cdataEnd_ = nullptr;
    ProcessingInstructionHandler pi_ = nullptr;
    CommentHandler comment_ = nullptr;

    uint64_t budget_[kBudgetKinds] = {kBudgetUnlimited, kBudgetUnlimited, kBudgetUnlimited};
    ParseBudgetHandler budgetHandler_ = nullptr;
    void* budgetArgument_ = nullptr;

    bool prepared_ = false;
    bool countEntities_ = false;  // entity references are counted: the layer expands them itself
    bool entityHooks_ = false;
    bool capturing_ = false;
    std::string captured_;
    std::unordered_map<std::string, Entity> generalEntities_;
    std::unordered_map<std::string, bool> parameterEntities_;
    std::vector<const Entity*> openEntities_;
    std::vector<Binding> bindings_;

    // Input held back while expat sits on one long unfinished token, so that it is not
    // rescanned from its start on every small piece.
    std::string heldInput_;
    size_t holdUntil_ = 0;
    uint64_t fed_ = 0;

    bool ended_ = false;
    bool exhausted_ = false;
    int32_t errorCode_ = 0;
    uint64_t endLine_ = 0;
    uint64_t endColumn_ = 0;
    std::exception_ptr pending_;
};

// The parser additions under the names the readers' descriptions use.
inline void XML_SetErrorCode(XmlParser* parser, int32_t code) { parser->setErrorCode(code); }
inline void XML_SetBudget(XmlParser* parser, uint32_t kind, uint64_t value) { parser->setBudget(kind, value); }
inline void XML_SetBudgetHandler(XmlParser* parser, ParseBudgetHandler handler, void* argument) {
    parser->setBudgetHandler(handler, argument);
}
inline uint64_t XML_GetBudget(const XmlParser* parser, uint32_t kind) { return parser->getBudget(kind); }

// The static record of a parser that could not be created, shared by the readers that
// report it: cleared, then category 1, code 5, severity 3.
xqvs::QVSError* ParserCreationRecord();

}  // namespace zent
