// A streaming XPath filter: while a document is parsed once from start to end, it tells
// which elements match which of a set of registered expressions, without building a tree.
// Each expression has its own event handler; the caller feeds the filter the parser's
// events and the filter calls a handler for each event that completes a match of its
// expression. Names and attributes come in through the abstract interfaces below, so that
// any parser can be adapted.
//
// The dialect is a small location-path subset: "/" and "//" paths of element steps with
// the child, descendant, descendant-or-self, following-sibling and self axes, name tests
// (local names, prefix:name, prefix:*, *), node(), and as the last step text(), comment()
// and processing-instruction(); predicates [@a], [@a='v'], [@a!='v'] and one position [n]
// per child step. Every match is the one XPath 1.0 gives: what the matcher cannot evaluate
// exactly (operators, any-attribute tests, literals standing alone, positions on other
// axes) is refused, never given another meaning.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// ---- Interfaces -----------------------------------------------------------------------------

class UVEPName {
public:
    virtual ~UVEPName() {}
    virtual bool hasNamespace() const = 0;
    virtual bool localNameEquals(const char* text) const = 0;
    virtual bool namespaceEquals(const char* text) const = 0;
    virtual bool qualifiedNameEquals(const char* text) const = 0;  // the full name
    virtual int32_t getLocalName(const char** text) const = 0;     // the length
    virtual int32_t getNamespace(const char** text) const = 0;
    virtual int32_t getPrefix(const char** text) const = 0;
};

class UVEPAttributes {
public:
    virtual ~UVEPAttributes() {}
    // The namespace URI may be null: then an attribute matches by its whole name.
    virtual bool hasAttribute(const char* localName, const char* namespaceURI) const = 0;
    virtual bool attributeValueEquals(const char* localName, const char* namespaceURI, const char* value) const = 0;
    virtual bool getAttributeValue(const char* localName, const char* namespaceURI, const char** value) const = 0;
};

// Every operation returns non-zero to ask the filter to stop handing the current event to
// further expressions.
class UVEPFilterEventHandler {
public:
    virtual ~UVEPFilterEventHandler() {}
    virtual int startElement(const UVEPName& name, const UVEPAttributes& attributes) = 0;
    virtual int endElement(const UVEPName& name) = 0;
    virtual int characters(const char* text, int32_t length) = 0;
    virtual int processingInstruction(const UVEPName& target, const char* data, int32_t length) = 0;
    virtual int comment(const char* text, int32_t length) = 0;
};

// (context, prefix, local name, out namespace URI) -> 1 when the prefix is known.
using UVEPPrefixResolver = int (*)(void* context, const char* prefix, const char* localName, const char** uri);

// ---- Names ----------------------------------------------------------------------------------

// The three parts of a name text: "uri^local^prefix", "uri^local", "prefix:local" or
// "local". The parts never include the separators.
struct UVEPNameParts {
    std::string_view uri, local, prefix;
};
UVEPNameParts UVEPSplitName(std::string_view full);
// The other way: "uri^local^prefix" (no "^prefix" without one), "prefix:local" or "local".
std::string UVEPJoinName(std::string_view localName, std::string_view namespaceURI, std::string_view prefix);

// A UVEPName over a full text and its parts, held elsewhere.
class UVEPNameView : public UVEPName {
public:
    bool hasNamespace() const override { return !parts_.uri.empty(); }
    bool localNameEquals(const char* text) const override { return Equal(parts_.local, text); }
    bool namespaceEquals(const char* text) const override { return Equal(parts_.uri, text); }
    bool qualifiedNameEquals(const char* text) const override { return Equal(full_, text); }
    int32_t getLocalName(const char** text) const override { return Give(parts_.local, text); }
    int32_t getNamespace(const char** text) const override { return Give(parts_.uri, text); }
    int32_t getPrefix(const char** text) const override { return Give(parts_.prefix, text); }

    std::string_view full() const { return full_; }
    const UVEPNameParts& parts() const { return parts_; }

protected:
    UVEPNameView() = default;
    void view(std::string_view full, const UVEPNameParts& parts) { full_ = full, parts_ = parts; }

private:
    static bool Equal(std::string_view part, const char* text) { return text && part == std::string_view(text); }
    static int32_t Give(std::string_view part, const char** text) {
        if (text) *text = part.data();
        return static_cast<int32_t>(part.size());
    }
    std::string_view full_;
    UVEPNameParts parts_;
};

// The filter's own name, owning a copy of its text.
class UVEPUtilName : public UVEPNameView {
public:
    explicit UVEPUtilName(std::string_view text);
    // Joined as "uri^local^prefix", "uri^local", "prefix:local" or "local".
    UVEPUtilName(std::string_view localName, std::string_view namespaceURI, std::string_view prefix);
    UVEPUtilName(const UVEPUtilName& other) : UVEPUtilName(std::string_view(other.text_)) {}
    UVEPUtilName& operator=(const UVEPUtilName&) = delete;

    // The parts as terminated texts.
    const char* localText() const { return local_.c_str(); }
    const char* namespaceText() const { return uri_.c_str(); }
    const char* prefixText() const { return prefix_.c_str(); }

private:
    void own(std::string text);
    std::string text_;
    std::string local_, uri_, prefix_;  // terminated copies, for the resolver and the tests
};

// ---- Compiled expressions -------------------------------------------------------------------

enum : uint32_t {
    UVEPSTEP_CHILD_AXIS = 0,
    UVEPSTEP_ATTRIBUTE_AXIS = 1,
    UVEPSTEP_DESCENDANT_AXIS = 2,
    UVEPSTEP_DESCENDANT_OR_SELF_AXIS = 3,
    UVEPSTEP_FOLLOWING_AXIS = 4,
    UVEPSTEP_FOLLOWING_SIBLING_AXIS = 5,
    UVEPSTEP_UNKNOWN_AXIS = 6,  // self
    UVEPSTEP_TERMINAL_AXIS = 7,
};
enum : uint32_t {
    UVEPSTEP_MATCH_ELEMENT = 0,
    UVEPSTEP_MATCH_ATTRIBUTE = 1,
    UVEPSTEP_MATCH_ANY_NODE = 2,
    UVEPSTEP_MATCH_TEXT_NODE = 3,
    UVEPSTEP_MATCH_COMMENT_NODE = 4,
    UVEPSTEP_MATCH_PROCESSING_INSTRUCTION_NODE = 5,
    UVEPSTEP_UNKNOWN_TEST = 6,  // the terminal step
};
enum : uint32_t {
    UVEPPRED_ATTRIBUTE = 0,
    UVEPPRED_FUNCTION = 1,
    UVEPPRED_LITERAL = 2,
    UVEPPRED_VALUE = 3,
    UVEPPRED_POSITION = 4,
    UVEPPRED_UNKNOWN_TEST = 5,
};
enum : uint32_t {
    UVEPPRED_COMPARE_NEQ = 0,
    UVEPPRED_COMPARE_EQ = 1,
    UVEPPRED_COMPARE_LT = 2,
    UVEPPRED_COMPARE_GT = 3,
    UVEPPRED_COMPARE_LE = 4,
    UVEPPRED_COMPARE_GE = 5,
    UVEPPRED_UNKNOWN_COMPARE = 6,
};

struct UVEPPredicate {
    uint32_t kind = UVEPPRED_UNKNOWN_TEST;
    uint32_t comparison = UVEPPRED_UNKNOWN_COMPARE;
    std::unique_ptr<UVEPUtilName> name;  // ATTRIBUTE
    bool hasText = false;                // ATTRIBUTE with a value, LITERAL
    std::string text;
    uint32_t number = 0;  // POSITION
};

struct UVEPStep {
    uint32_t axis = UVEPSTEP_CHILD_AXIS;
    uint32_t test = UVEPSTEP_MATCH_ELEMENT;
    std::vector<UVEPPredicate> predicates;
    std::unique_ptr<UVEPUtilName> name;  // absent for node(), text(), comment()
    // The level the step must match at, counted from the document (root element 1), or -1
    // for any depth below its context.
    int32_t depth = 0;
};

// Result codes of UVEPFilter::addExpression and of the compilation.
enum : int32_t {
    UVEP_OK = 0,
    UVEP_MALFORMED = 1,
    UVEP_UNSUPPORTED = 2,
    UVEP_EXCEPTION = 3,
    UVEP_NO_MEMORY = 4,
    UVEP_NULL_ARGUMENT = 5,  // also: an unknown option
    UVEP_UNRESOLVED_PREFIX = 6,
};

// ---- Processors and the filter --------------------------------------------------------------

class UVEPFilterProcessor : public UVEPFilterEventHandler {
public:
    UVEPFilterProcessor(UVEPFilterEventHandler* handler, UVEPPrefixResolver resolver, void* context,
                        bool anyNamespace);
    ~UVEPFilterProcessor() override;
    UVEPFilterProcessor(const UVEPFilterProcessor&) = delete;
    UVEPFilterProcessor& operator=(const UVEPFilterProcessor&) = delete;

    // Compiles the expression into the steps: a result code, and the span (first and last
    // offset) of the token that made it fail.
    int32_t compile(const char* expression, int32_t* errorStart, int32_t* errorEnd);

    void reset();
    int startElement(const UVEPName& name, const UVEPAttributes& attributes) override;
    int endElement(const UVEPName& name) override;
    int characters(const char* text, int32_t length) override;
    int processingInstruction(const UVEPName& target, const char* data, int32_t length) override;
    int comment(const char* text, int32_t length) override;

    const std::string& expression() const { return expression_; }
    const std::vector<UVEPStep>& steps() const { return steps_; }

    // What compilation needs of its processor.
    bool resolve(std::string_view text, std::unique_ptr<UVEPUtilName>& name);
    void appendStep(UVEPStep&& step);
    static void AppendPredicate(UVEPStep& step, UVEPPredicate&& predicate);

private:
    struct Entry {
        int32_t level = 0;
        uint32_t step = 0;
        int32_t counter = 0;
        bool selfLook = false;  // the next step may match this same element
        std::vector<int32_t> levelCounters;
        std::size_t raised = 0;  // every counter from this index up is 0
    };

    // A step that may match at any depth below its context counts per level, so that
    // positions count the children of one parent as a child step after "//" does.
    bool anyDepth(uint32_t step) const { return steps_[step].depth == -1; }
    bool nodeTest(const UVEPStep& step, const UVEPName& name) const;
    bool predicates(const UVEPStep& step, const UVEPAttributes* attributes, int32_t position, bool* counted) const;
    int32_t& counterFor(Entry& e, int32_t depth);
    // Raises the entry's counter for a node at the depth and evaluates the step's
    // predicates with that position: the position when they hold, else 0 (a node that
    // fails before any position is reached does not count).
    int32_t counts(Entry& e, const UVEPStep& step, const UVEPAttributes* attributes, int32_t depth);
    // An entry for the step at the level, unless one is there already: at that level, or
    // for a step that matches at any depth, at any level (the one there is tried wherever
    // the new one would be and counts the same nodes).
    void addEntry(int32_t level, uint32_t step);
    void addFirstEntry();
    // Calls visit(entry) for every entry tried for a node at the depth; a visit adds no
    // entry (an element start queues its additions until all were visited).
    template <class Visit>
    void eachTriedAt(int32_t depth, Visit&& visit);
    // Text, comments and processing instructions: whether an entry for a child of the
    // current element completes the expression with the node.
    bool leafMatches(uint32_t test, const UVEPName* target);

    std::string expression_;
    std::unique_ptr<UVEPFilterEventHandler> handler_;
    UVEPPrefixResolver resolver_;
    void* context_;
    bool anyNamespace_;
    std::string scratchPrefix_, scratchLocal_;
    std::vector<UVEPStep> steps_;  // the real steps, then the terminal step

    bool ready_ = false;  // reset at least once
    int32_t depth_ = 0;
    // The active entries. Those of a step with a fixed level are kept in the order of
    // their levels: an element at depth D adds entries at D and D + 1 only, and its end
    // removes those above D, so that the entries an element meets are the last ones. Those
    // of a step that matches at any depth below its level (at most one per step) are kept
    // apart. An element start therefore costs in proportion to the expression, however
    // deep the document.
    std::vector<Entry> fixed_;
    std::vector<Entry> anyDepth_;
    struct Addition {
        int32_t level;
        uint32_t step;
    };
    std::vector<Addition> additions_;  // queued during an element start
    std::vector<int32_t> terminals_;
};

class UVEPFilter : public UVEPFilterEventHandler {
public:
    UVEPFilter();
    UVEPFilter(UVEPPrefixResolver resolver, void* context);
    ~UVEPFilter() override;
    UVEPFilter(const UVEPFilter&) = delete;
    UVEPFilter& operator=(const UVEPFilter&) = delete;

    // Options: 0 the namespace separator (a byte, default '^'), 1, 2 and 0x7ffffffe (each
    // an i32, default 0). Only option 2 acts: when it is 1, expressions registered
    // afterwards let name tests without a prefix match elements of any namespace.
    int32_t setOption(int32_t option, int32_t value);
    int32_t getOption(int32_t option, int32_t* value) const;

    // The handler belongs to the filter from this call on, also when the expression is
    // refused.
    int32_t addExpression(const char* expression, UVEPFilterEventHandler* handler);
    // The span of the token that made the last refused expression fail, once; then (0, -1).
    void getLastError(int32_t* start, int32_t* end);

    int32_t startDocument();
    int32_t endDocument() { return 0; }
    int startElement(const UVEPName& name, const UVEPAttributes& attributes) override;
    int endElement(const UVEPName& name) override;
    int characters(const char* text, int32_t length) override;
    int processingInstruction(const UVEPName& target, const char* data, int32_t length) override;
    int comment(const char* text, int32_t length) override;

    std::size_t processorCount() const { return processors_.size(); }
    const UVEPFilterProcessor& processor(std::size_t index) const { return *processors_[index]; }

private:
    template <class Event>
    int each(Event&& event);

    UVEPPrefixResolver resolver_ = nullptr;
    void* context_ = nullptr;
    int32_t errorStart_ = 0, errorEnd_ = -1;
    char separator_ = '^';
    int32_t option1_ = 0, option2_ = 0, optionLast_ = 0;
    std::vector<std::unique_ptr<UVEPFilterProcessor>> processors_;
    std::size_t current_ = 0;  // the processor being called during an event
};

// The compilation into a processor: the expression is copied, tokenized and parsed, and
// the steps built. 0, 1, 2 or 6 (an exception is the caller's: UVEPFilter gives it 3).
int32_t UVEPCompileExpression(UVEPFilterProcessor& processor, const char* expression, int32_t* errorStart,
                              int32_t* errorEnd);

// One UTF-8 character of an expression: its code point and byte count. A lead byte of a
// 2- to 6-byte sequence must be followed by that many continuation bytes inside the text,
// else the C string "UTF8toUCS4: tried to convert malformed UTF-8" is thrown.
uint32_t UTF8toUCS4(const char* text, std::size_t available, std::size_t* length);
