// Compilation of a filter expression: a tokenizer, a parser (a state machine that tags
// each token with the state it was read in) and a step builder that turns the tagged
// tokens into the processor's steps.
#include <cstring>
#include <initializer_list>

#include "package/name_classes.h"
#include "package/xpath_filter.h"

namespace {

// ---- Tokens ---------------------------------------------------------------------------------

enum Token : uint32_t {
    // Zero also means "no match" in Tokenizer::spelled, so a spelled word must not have this code.
    // No parser rule takes it, which turns each illegal token into a refusal.
    uvep_tIllegal = 0,
    uvep_tNCName = 1,
    uvep_tLiteral = 2,
    uvep_tNumber = 3,
    uvep_tFuncName = 4,
    uvep_tVarRef = 5,
    uvep_tQName = 6,
    uvep_tSlash = 10,
    uvep_tStar = 11,
    uvep_tAtSign = 12,
    uvep_tEquals = 13,
    uvep_tLSquare = 20,
    uvep_tRSquare = 21,
    uvep_tLParen = 30,
    uvep_tRParen = 31,
    uvep_tPeriod = 32,
    uvep_tDblPeriod = 33,
    uvep_tComma = 34,
    uvep_tDblSlash = 35,
    uvep_tOR = 36,
    uvep_tAND = 37,
    uvep_tNEQ = 38,
    uvep_tLT = 39,
    uvep_tGT = 40,
    uvep_tLE = 41,
    uvep_tGE = 42,
    uvep_tPlus = 43,
    uvep_tMULT = 44,
    uvep_tMOD = 45,
    uvep_tDIV = 46,
    uvep_tMinus = 47,
    uvep_tVERT = 48,
    uvep_tChildAxis = 49,
    uvep_tAttrAxis = 50,
    uvep_tDescAxis = 51,
    uvep_tDescOrSelfAxis = 52,
    uvep_tFollowingAxis = 53,
    uvep_tFollowingSibsAxis = 54,
    uvep_tSelfAxis = 55,
    uvep_tAncestorAxis = 56,
    uvep_tAncOrSelfAxis = 57,
    uvep_tParentAxis = 58,
    uvep_tNamespaceAxis = 59,
    uvep_tPrecedingAxis = 60,
    uvep_tPrecedingSibsAxis = 61,
    uvep_tFnBoolean = 62,  // .. uvep_tFnTrue = 88, in the order of kFunctionNames
    uvep_tAnyNode = 89,
    uvep_tTextNode = 90,
    uvep_tCommentNode = 91,
    uvep_tPINode = 92,
    uvep_tNULL = 254,
    // Codes must stay below 256, the number of bits in a TokenSet.
    uvep_tLast = 255,
};

// Parser::function adds the index in this list to 62, so "count" at index 4 becomes 66 and "true"
// at index 26 becomes 88. A name added or moved here shifts the codes after it.
constexpr const char* kFunctionNames[] = {
    "boolean", "ceiling", "concat", "contains", "count", "false", "floor", "id", "lang",
    "last", "local-name", "name", "namespace-uri", "normalize-space", "not", "number", "position", "round",
    "starts-with", "string", "string-length", "substring", "substring-after", "substring-before", "sum",
    "translate", "true",
};
static_assert(sizeof kFunctionNames / sizeof *kFunctionNames == 88 - 62 + 1, "function codes 62..88");

struct Spelled {
    const char* text;
    uint32_t code;
};
// Axis names with their "::", then the node types; the tokenizer tries them in this order.
constexpr Spelled kAxes[] = {
    {"child::", uvep_tChildAxis},
    {"attribute::", uvep_tAttrAxis},
    {"descendant::", uvep_tDescAxis},
    {"descendant-or-self::", uvep_tDescOrSelfAxis},
    {"following::", uvep_tFollowingAxis},
    {"following-sibling::", uvep_tFollowingSibsAxis},
    {"self::", uvep_tSelfAxis},
    {"ancestor::", uvep_tAncestorAxis},
    {"ancestor-or-self::", uvep_tAncOrSelfAxis},
    {"parent::", uvep_tParentAxis},
    {"namespace::", uvep_tNamespaceAxis},
    {"preceding::", uvep_tPrecedingAxis},
    {"preceding-sibling::", uvep_tPrecedingSibsAxis},
};
// The spelling must match exactly, blanks included. "node( )" is not found here; it is read as a
// function token, and the parser refuses it because no function has that name. The last entry
// stops after "(" since the parser reads its argument itself.
constexpr Spelled kNodeTypes[] = {
    {"node()", uvep_tAnyNode},
    {"text()", uvep_tTextNode},
    {"comment()", uvep_tCommentNode},
    {"processing-instruction(", uvep_tPINode},
};
constexpr Spelled kWords[] = {{"div", uvep_tDIV}, {"mod", uvep_tMOD}, {"and", uvep_tAND}, {"or", uvep_tOR}};


bool IsBlank(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }
// Where a name or a number ends.
bool EndsName(char c) {
    // A character that neither ends a name nor belongs in one makes the token illegal instead of
    // ending it. So "a|b" is refused, while "a |b" gives a name and then "|".
    return IsBlank(c) || c == '!' || c == '/' || c == '<' || c == '=' || c == '>' || c == '[' || c == ']';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Lexeme {
    uint32_t code = uvep_tIllegal;
    std::size_t start = 0, end = 0;  // [start, end)
};

class Tokenizer {
public:
    // Keeps a reference, so the text must outlive the tokenizer. UVEPCompileExpression declares
    // its string before the parser for that reason.
    explicit Tokenizer(const std::string& text) : t_(text) {}

    Lexeme next(std::size_t pos) const {
        while (pos < t_.size() && IsBlank(t_[pos])) ++pos;
        Lexeme l;
        l.start = pos;
        l.end = pos;
        if (pos >= t_.size()) {
            // The end is a token of its own with an empty span, and asking again at the end gives
            // it again.
            l.code = uvep_tLast;
            return l;
        }
        l.code = read(pos, l.end);
        return l;
    }

    const std::string& text() const { return t_; }

private:
    // compare cuts the range at the end of the text, so a word that would run past it simply does
    // not match. The position itself must not lie beyond the end.
    bool at(std::size_t pos, const char* word) const { return t_.compare(pos, std::strlen(word), word) == 0; }
    // Answers a zero character past the end, so the callers can look one character ahead without
    // testing the length.
    char peek(std::size_t pos) const { return pos < t_.size() ? t_[pos] : '\0'; }

    uint32_t read(std::size_t pos, std::size_t& end) const {
        const char c = t_[pos];
        // One character is the default span. The early illegal returns, here and in name(), leave
        // it so, and a refusal then points at the token's first character.
        end = pos + 1;
        switch (c) {
            case '|': return uvep_tVERT;
            case '[': return uvep_tLSquare;
            case ']': return uvep_tRSquare;
            case '$': return uvep_tVarRef;
            case '(': return uvep_tLParen;
            case ')': return uvep_tRParen;
            case '*': return uvep_tStar;
            case '+': return uvep_tPlus;
            case '-': return uvep_tMinus;
            case '=': return uvep_tEquals;
            case '@': return uvep_tAtSign;
            case '!':
                if (peek(pos + 1) != '=') return uvep_tIllegal;
                end = pos + 2;
                return uvep_tNEQ;
            case '.': return pair(pos, '.', uvep_tPeriod, uvep_tDblPeriod, end);
            case '/': return pair(pos, '/', uvep_tSlash, uvep_tDblSlash, end);
            case '<': return pair(pos, '=', uvep_tLT, uvep_tLE, end);
            case '>': return pair(pos, '=', uvep_tGT, uvep_tGE, end);
            case '"':
            case '\'': {
                // A literal has no escapes: it runs to the next quote of the same kind and may
                // hold the other kind. The span includes both quotes, which the parser strips
                // later.
                const std::size_t close = t_.find(c, pos + 1);
                if (close == std::string::npos) return uvep_tIllegal;
                end = close + 1;
                return uvep_tLiteral;
            }
            default: break;
        }
        // The word counts as an operator when a blank or the end of the text follows. "order" and
        // "or]" therefore go on to be read as names.
        for (const Spelled& w : kWords) {
            const std::size_t n = std::strlen(w.text);
            if (at(pos, w.text) && (pos + n == t_.size() || IsBlank(t_[pos + n]))) {
                end = pos + n;
                return w.code;
            }
        }
        // Axes and node types must be tried before names. In name(), the second colon of
        // "child::a" would make the token illegal.
        if (const uint32_t code = spelled(kAxes, pos, end)) return code;
        if (const uint32_t code = spelled(kNodeTypes, pos, end)) return code;
        if (IsDigit(c)) return number(pos, end);
        return name(pos, end);
    }

    template <std::size_t N>
    uint32_t spelled(const Spelled (&list)[N], std::size_t pos, std::size_t& end) const {
        for (const Spelled& s : list) {
            if (at(pos, s.text)) {
                end = pos + std::strlen(s.text);
                return s.code;
            }
        }
        return 0;
    }

    uint32_t pair(std::size_t pos, char second, uint32_t one, uint32_t two, std::size_t& end) const {
        // With "<=" at offset 3 the end becomes 5 and the longer code is given; with "<a" the end
        // stays at 4, as read() set it.
        if (peek(pos + 1) != second) return one;
        end = pos + 2;
        return two;
    }

    uint32_t number(std::size_t pos, std::size_t& end) const {
        std::size_t p = pos;
        while (p < t_.size() && IsDigit(t_[p])) ++p;
        end = p;
        // Numbers are digits alone: the point in "1.5" does not end a number, so the token is
        // illegal. Unlike the early returns in name(), the refusal covers all the digits read.
        return p == t_.size() || EndsName(t_[p]) ? uvep_tNumber : uvep_tIllegal;
    }

    uint32_t character(std::size_t pos, std::size_t& length) const {
        return UTF8toUCS4(t_.data() + pos, t_.size() - pos, &length);
    }

    uint32_t name(std::size_t pos, std::size_t& end) const {
        std::size_t n = 0;
        uint32_t c = character(pos, n);
        if (!(c == '_' || zent::IsXmlNameLetter(c))) return uvep_tIllegal;
        std::size_t p = pos + n;
        bool qualified = false;
        while (p < t_.size()) {
            const char byte = t_[p];
            if (EndsName(byte)) break;
            if (byte == ':') {
                // One colon at most. "p:a" is a qualified name, "p:a:b" is illegal.
                if (qualified) return uvep_tIllegal;
                qualified = true;
                ++p;
                // "p:*" comes out as a qualified name with the text "p:*", unlike a lone "*",
                // which has its own code. The builder tells the two apart by that code and text.
                if (peek(p) == '*') {  // prefix:*
                    ++p;
                    if (p < t_.size() && !EndsName(t_[p])) return uvep_tIllegal;
                    break;
                }
                // A colon at the very end gives 0, which is no name letter, so "p:" is refused
                // without a read past the text.
                c = p < t_.size() ? character(p, n) : 0;
                if (!(c == '_' || zent::IsXmlNameLetter(c))) return uvep_tIllegal;
                p += n;
                continue;
            }
            if (byte == '(') {
                // A function call: the token runs to the next ")" or the end.
                const std::size_t close = t_.find(')', p);
                // The first ")" ends the token, nested or not: for "not(id(x))" the token is
                // "not(id(x)" and the last ")" is left as the next token. Without any ")" the rest
                // of the text belongs to the call.
                end = close == std::string::npos ? t_.size() : close + 1;
                return uvep_tFuncName;
            }
            c = character(p, n);
            if (!(c == '_' || zent::IsXmlNameCharacter(c))) return uvep_tIllegal;
            p += n;
        }
        end = p;
        return qualified ? uvep_tQName : uvep_tNCName;
    }

    const std::string& t_;
};

// ---- Parser ---------------------------------------------------------------------------------

enum State : uint32_t {
    // State numbers double as node tags, and Builder::node switches on them as bare numbers: 1 and
    // 2 separators and axes, 3 node tests, 5 positions, 11 attributes, 16 the end of a predicate,
    // 17 its start. Changing a value here means changing the rule table and the builder as well.
    uvep_sInit = 0,
    uvep_sStartAbsPath = 1,
    uvep_sStartStep = 2,
    uvep_sNodeMatch = 3,
    uvep_sFunc = 4,
    uvep_sStartOrdPred = 5,
    uvep_sStartFuncPred = 10,
    uvep_sStartAttrPred = 11,
    uvep_sEqualsLit = 12,
    uvep_sNotEqualsLit = 13,
    uvep_sEndsPred = 16,
    uvep_sBeginsPred = 17,
    uvep_sStartVarPred = 18,
    uvep_sStartPathPred = 19,
    uvep_sError = 255,
};

struct UVEPToken {
    uint32_t code = uvep_tNULL;
    uint32_t tag = 0;
    // Both offsets are inclusive, whereas a Lexeme's end is exclusive: a lexeme over [3, 5)
    // becomes start 3 and end 4. They count bytes of the expression.
    int32_t start = 0, end = -1;  // first and last offset
    std::string text;
    uint32_t number = 0;
};

// The parser's transitions: in the states of a rule, a token of its set appends a node
// (the token's own code or a fixed one, tagged with a fixed state or the current one) and
// moves to the rule's next state. The first rule that applies is taken; a token that no
// rule takes refuses the expression (3 in the initial state, 7 at the start of a
// predicate, else 1).
constexpr uint32_t kHere = 0xFFFF;   // tag or next state: the current state
// Has the same value as kHere without a clash, since this one is compared with a rule's code and
// the other with its tag and next state.
constexpr uint32_t kToken = 0xFFFF;  // code: the token's own

enum RuleAction : uint8_t { kAppend, kAccept, kFunction, kSelf, kProcessingInstruction };

struct TokenSet {
    uint64_t bits[4] = {};
    // The upper bits pick the word and the lower six the bit: code 66 is bit 2 of bits[1]. Codes
    // of 256 and above are in no set, which also keeps the index in range.
    constexpr bool has(uint32_t t) const { return t < 256 && (bits[t >> 6] >> (t & 63)) & 1; }
};
// Takes single codes, a closed range, or both. The default range from 1 to 0 is empty, so a bare
// list adds nothing else.
constexpr TokenSet Tokens(std::initializer_list<uint32_t> list, uint32_t first = 1, uint32_t last = 0) {
    TokenSet s;
    for (uint32_t t : list) s.bits[t >> 6] |= uint64_t(1) << (t & 63);
    for (uint32_t t = first; t <= last; ++t) s.bits[t >> 6] |= uint64_t(1) << (t & 63);
    return s;
}
constexpr uint32_t States(std::initializer_list<uint32_t> list) {
    uint32_t mask = 0;
    // States used in a rule must be below 32 to have a bit in the mask.
    for (uint32_t s : list) mask |= 1u << s;
    return mask;
}

struct ParseRule {
    uint32_t states;
    TokenSet tokens;
    RuleAction action;
    // The code is read for kAppend alone; the other appending actions choose their own. Tag and
    // next state hold for each action but kAccept, which ends the parse.
    uint32_t code, tag, next;
};

constexpr TokenSet kAxisTokens = Tokens({}, uvep_tChildAxis, uvep_tPrecedingSibsAxis);
constexpr TokenSet kStepNames = Tokens({uvep_tNCName, uvep_tVarRef, uvep_tQName, uvep_tStar});
constexpr uint32_t kStepStarts = States({uvep_sStartAbsPath, uvep_sStartStep});
constexpr uint32_t kAfterNode = States({uvep_sNodeMatch, uvep_sEndsPred});
constexpr uint32_t kInValue = States({uvep_sStartOrdPred, uvep_sStartFuncPred, uvep_sEqualsLit, uvep_sNotEqualsLit});
constexpr uint32_t kInName = States({uvep_sStartAttrPred, uvep_sStartVarPred});
constexpr uint32_t S(uint32_t state) { return 1u << state; }

// Traced for "/a[2]": "/" gets tag 1, "a" tag 3, "[" tag 17, "2" tag 5 and "]" tag 16; the end
// token is then accepted in the state after a predicate. The table takes more than the builder can
// turn into steps, so an expression may parse and still be refused as unsupported.
constexpr ParseRule kParseRules[] = {
    {S(uvep_sInit), kStepNames, kAppend, kToken, 3, uvep_sNodeMatch},
    {S(uvep_sInit), Tokens({uvep_tFuncName}), kFunction, 0, 0, uvep_sNodeMatch},
    {S(uvep_sInit), Tokens({uvep_tSlash, uvep_tDblSlash}), kAppend, kToken, 1, uvep_sStartAbsPath},
    {S(uvep_sInit), Tokens({uvep_tAtSign}), kAppend, uvep_tAttrAxis, 0, uvep_sInit},
    {S(uvep_sInit), kAxisTokens, kAppend, kToken, 0, uvep_sInit},

    {kStepStarts, kStepNames, kAppend, kToken, 3, uvep_sNodeMatch},
    {kStepStarts, Tokens({uvep_tAtSign}), kAppend, uvep_tAttrAxis, kHere, kHere},
    {kStepStarts, kAxisTokens, kAppend, kToken, kHere, kHere},
    {kStepStarts, Tokens({uvep_tPeriod}), kSelf, 0, kHere, uvep_sNodeMatch},
    {kStepStarts, Tokens({uvep_tDblPeriod}), kAppend, uvep_tParentAxis, 3, uvep_sNodeMatch},
    {kStepStarts, Tokens({uvep_tAnyNode, uvep_tTextNode, uvep_tCommentNode}), kAppend, kToken, 3, uvep_sNodeMatch},
    {kStepStarts, Tokens({uvep_tPINode}), kProcessingInstruction, 0, 3, uvep_sNodeMatch},

    {kAfterNode | S(uvep_sFunc), Tokens({uvep_tLast}), kAccept, 0, 0, 0},
    {kAfterNode,
     Tokens({uvep_tEquals, uvep_tOR, uvep_tAND, uvep_tNEQ, uvep_tLT, uvep_tGT, uvep_tLE, uvep_tGE, uvep_tVERT,
             uvep_tNumber}),
     kAppend, kToken, kHere, kHere},
    {kAfterNode, Tokens({uvep_tSlash, uvep_tDblSlash}), kAppend, kToken, 2, uvep_sStartStep},
    {kAfterNode, Tokens({uvep_tLSquare}), kAppend, kToken, uvep_sBeginsPred, uvep_sBeginsPred},
    {S(uvep_sFunc), Tokens({uvep_tSlash}), kAppend, kToken, 2, uvep_sStartStep},

    {kInValue, Tokens({uvep_tLiteral}), kAppend, kToken, 12, uvep_sEqualsLit},
    {kInValue, Tokens({uvep_tNumber}), kAppend, kToken, kHere, kHere},
    {kInValue,
     Tokens({uvep_tStar, uvep_tLParen, uvep_tRParen, uvep_tOR, uvep_tAND, uvep_tPlus, uvep_tMOD, uvep_tDIV,
             uvep_tMinus}),
     kAppend, kToken, kHere, uvep_sBeginsPred},
    {kInValue, Tokens({uvep_tEquals}), kAppend, kToken, kHere, uvep_sEqualsLit},

    {kInName,
     Tokens({uvep_tEquals, uvep_tLParen, uvep_tRParen, uvep_tOR, uvep_tAND, uvep_tNEQ, uvep_tLT, uvep_tGT, uvep_tLE,
             uvep_tGE, uvep_tPlus, uvep_tMOD, uvep_tDIV, uvep_tMinus}),
     kAppend, kToken, kHere, uvep_sBeginsPred},
    {kInName, Tokens({uvep_tNCName, uvep_tQName, uvep_tStar}), kAppend, kToken, kHere, kHere},

    {S(uvep_sBeginsPred), Tokens({uvep_tNCName, uvep_tQName, uvep_tStar}), kAppend, kToken, 19, uvep_sStartPathPred},
    {S(uvep_sBeginsPred), Tokens({uvep_tLiteral}), kAppend, kToken, 12, uvep_sEqualsLit},
    {S(uvep_sBeginsPred), Tokens({uvep_tNumber}), kAppend, kToken, 5, uvep_sStartOrdPred},
    {S(uvep_sBeginsPred), Tokens({uvep_tFuncName}), kFunction, 0, 5, uvep_sStartOrdPred},
    {S(uvep_sBeginsPred), Tokens({uvep_tVarRef}), kAppend, kToken, 18, uvep_sStartVarPred},
    {S(uvep_sBeginsPred), Tokens({uvep_tAtSign, uvep_tAttrAxis}), kAppend, uvep_tAttrAxis, 11, uvep_sStartAttrPred},
    {S(uvep_sBeginsPred), Tokens({uvep_tLParen, uvep_tRParen}), kAppend, kToken, 17, uvep_sBeginsPred},
    {S(uvep_sBeginsPred), Tokens({uvep_tTextNode, uvep_tCommentNode}), kAppend, kToken, 10, uvep_sStartFuncPred},

    {S(uvep_sStartPathPred), Tokens({uvep_tNCName, uvep_tVarRef, uvep_tQName, uvep_tStar, uvep_tSlash}), kAppend,
     kToken, 19, uvep_sStartPathPred},
    {S(uvep_sStartPathPred), Tokens({uvep_tAtSign}), kAppend, uvep_tAttrAxis, 19, uvep_sStartPathPred},
    {S(uvep_sStartPathPred), kAxisTokens, kAppend, kToken, 19, uvep_sStartPathPred},

    // "]" closes a predicate wherever one can close.
    {kInValue | kInName | S(uvep_sBeginsPred) | S(uvep_sStartPathPred), Tokens({uvep_tRSquare}), kAppend, kToken, 16,
     uvep_sEndsPred},
};

const ParseRule* FindRule(uint32_t state, uint32_t token) {
    // A shift by 32 or more is undefined, and uvep_sError is 255. Such a state has no rules.
    if (state >= 32) return nullptr;
    for (const ParseRule& r : kParseRules) {
        if ((r.states >> state & 1) && r.tokens.has(token)) return &r;
    }
    return nullptr;
}

class Parser {
public:
    explicit Parser(const std::string& text) : lex_(text) {}

    // 0, or the refusal's code (1, 3, 4 or 7) with the span of the token in *failed.
    int32_t run(std::vector<UVEPToken>& nodes, Lexeme& failed) {
        uint32_t state = uvep_sInit;
        std::size_t pos = 0;
        for (;;) {
            Lexeme l = lex_.next(pos);
            pos = l.end;
            // Marks the token a refusal will report. closesPI moves it on when the fault lies
            // inside the parentheses.
            cur_ = l;
            // The position is passed by reference because a processing-instruction test takes
            // further tokens. The loop ends because each token but the end token uses up at least
            // one character, and the end token is either accepted or refused.
            const int32_t refusal = step(state, l, pos, nodes);
            if (refusal < 0) return 0;  // the end, accepted
            if (refusal > 0) {
                failed = cur_;
                return refusal;
            }
        }
    }

private:
    std::string lexText(const Lexeme& l) const { return lex_.text().substr(l.start, l.end - l.start); }

    // The reference returned is good until the next add, which may move the vector's contents.
    UVEPToken& add(std::vector<UVEPToken>& nodes, uint32_t code, uint32_t tag, const Lexeme& l) {
        nodes.emplace_back();
        UVEPToken& t = nodes.back();
        t.code = code;
        t.tag = tag;
        t.start = static_cast<int32_t>(l.start);
        t.end = static_cast<int32_t>(l.end) - 1;
        // Switches on the lexeme's code, not the node's: a node made from another token, such as
        // the "*" that stands for ".", gets no text here and its caller must set it.
        switch (l.code) {
            case uvep_tNCName:
            case uvep_tQName:
            case uvep_tStar: t.text = lexText(l); break;
            case uvep_tLiteral: t.text = lex_.text().substr(l.start + 1, l.end - l.start - 2); break;
            case uvep_tNumber: t.number = Number(lexText(l)); break;
            default: break;
        }
        return t;
    }

    static uint32_t Number(const std::string& digits) {
        uint64_t v = 0;
        for (char c : digits) {
            v = v * 10 + uint32_t(c - '0');
            // Checked after each digit, so the 64-bit value cannot overflow. "4294967296" gives
            // 4294967295.
            if (v > UINT32_MAX) return UINT32_MAX;  // no position gets that far
        }
        return static_cast<uint32_t>(v);
    }

    // A function token: its code (0 when the name is not a function) and its argument.
    uint32_t function(const Lexeme& l, std::string& argument) const {
        const std::string text = lexText(l);
        const std::size_t open = text.find('(');
        const std::string name = text.substr(0, open);
        std::size_t close = text.rfind(')');
        // A call left open takes everything after "(" as its argument: "id(abc" gives "abc".
        if (close == std::string::npos || close < open) close = text.size();
        argument = text.substr(open + 1, close - open - 1);
        for (uint32_t i = 0; i < sizeof kFunctionNames / sizeof *kFunctionNames; ++i) {
            if (name == kFunctionNames[i]) return uvep_tFnBoolean + i;
        }
        return 0;
    }

    // -1 for the accepted end, 0 to go on, or a refusal code.
    int32_t step(uint32_t& state, const Lexeme& l, std::size_t& pos, std::vector<UVEPToken>& nodes) {
        const uint32_t t = l.code;
        const ParseRule* rule = FindRule(state, t);
        if (!rule) return state == uvep_sInit ? 3 : state == uvep_sBeginsPred ? 7 : 1;
        const uint32_t tag = rule->tag == kHere ? state : rule->tag;
        const uint32_t next = rule->next == kHere ? state : rule->next;
        switch (rule->action) {
            case kAccept: return -1;
            case kAppend: add(nodes, rule->code == kToken ? t : rule->code, tag, l); break;
            case kFunction: {
                std::string argument;
                const uint32_t code = function(l, argument);
                if (!code) return 4;
                // Axis tokens may already have been read in the initial state, as "@" in
                // "@count(x)". They are dropped, so the call is the one node so far.
                if (state == uvep_sInit) nodes.clear();  // a call as the whole expression
                add(nodes, code, tag, l).text = argument;
                break;
            }
            case kSelf:
                // "." becomes two nodes, a self axis and a "*" test, the same pair the builder
                // gets for "self::*". The first keeps the state's tag so that it reaches
                // separator(); the second has tag 3 and reaches nodeTest().
                add(nodes, uvep_tSelfAxis, tag, l);
                add(nodes, uvep_tStar, uvep_sNodeMatch, l).text = "*";
                break;
            case kProcessingInstruction:
                // The node is passed by reference into the vector, which holds because closesPI
                // adds no nodes.
                if (!closesPI(add(nodes, t, tag, l), pos)) return 1;
                break;
        }
        state = next;
        return 0;
    }

    // processing-instruction( [literal] ): the literal, when there is one, becomes the
    // node's text; the closing ")" is taken with it.
    bool closesPI(UVEPToken& node, std::size_t& pos) {
        Lexeme l = lex_.next(pos);
        if (l.code == uvep_tRParen) {
            pos = l.end;
            return true;
        }
        cur_ = l;
        if (l.code != uvep_tLiteral) return false;
        // Cuts off the quotes: a literal of 4 characters starting at 10 gives the 2 characters
        // from 11.
        node.text = lex_.text().substr(l.start + 1, l.end - l.start - 2);
        Lexeme close = lex_.next(l.end);
        cur_ = close;
        if (close.code != uvep_tRParen) return false;
        pos = close.end;
        node.end = static_cast<int32_t>(close.end) - 1;
        return true;
    }

    Tokenizer lex_;
    Lexeme cur_;
};

// ---- Step builder ---------------------------------------------------------------------------

class Builder {
public:
    Builder(UVEPFilterProcessor& p, const std::vector<UVEPToken>& nodes) : p_(p), nodes_(nodes) {}

    // 0, or 2 / 6 with the failing node in *failed.
    int32_t run(const UVEPToken** failed) {
        // The index is a member because attribute() moves it past the nodes it has used, and
        // last() and after() look ahead from it.
        for (i_ = 0; i_ < nodes_.size(); ++i_) {
            const int32_t r = node(nodes_[i_]);
            if (r != 0) {
                *failed = &nodes_[i_];
                return r;
            }
        }
        // A step is held back until the next one starts, since predicates and self steps still
        // change it. The last one has no successor and is appended here, before the terminal step
        // that closes the list. After a failure the processor keeps the steps appended so far.
        if (hasPending_) p_.appendStep(std::move(pending_));
        UVEPStep terminal;
        terminal.axis = UVEPSTEP_TERMINAL_AXIS;
        terminal.test = UVEPSTEP_UNKNOWN_TEST;
        p_.appendStep(std::move(terminal));
        return 0;
    }

private:
    bool last() const { return i_ + 1 == nodes_.size(); }
    const UVEPToken* after(std::size_t k) const { return i_ + k < nodes_.size() ? &nodes_[i_ + k] : nullptr; }

    // Axis and depth come from the separator and axis nodes read before the node test, so those
    // must be handled first. The marks for positions and self steps start afresh with each step.
    void startStep(uint32_t test, std::unique_ptr<UVEPUtilName> name) {
        if (hasPending_) p_.appendStep(std::move(pending_));
        pending_ = UVEPStep();
        pending_.axis = axis_;
        pending_.test = test;
        pending_.name = std::move(name);
        pending_.depth = depth_;
        hasPending_ = true;
        pendingCountsChildren_ = childAxis_;
        pendingPositions_ = 0;
        pendingSelf_ = false;
        steps_++;
    }

    // What the matcher cannot evaluate exactly is refused, never given another meaning:
    // operators, literals and any-attribute tests in predicates, anything after a
    // predicate's "]" but a path, positions other than one per child step.
    int32_t node(const UVEPToken& n) {
        switch (n.tag) {
            case 1:
            case 2: return separator(n);
            case 3: return nodeTest(n);
            case 5: return position(n);
            case 11: return attribute(n);
            // Operators after "]" carry this tag too, as "=" does in "a[1] = 2", and are refused
            // here.
            case 16: return n.code == uvep_tRSquare ? 0 : UVEP_UNSUPPORTED;
            case 17: return n.code == uvep_tLSquare ? 0 : UVEP_UNSUPPORTED;
            // Tag 0 ends here as well: a function call or an axis at the very start. So "child::a"
            // is refused while "/child::a" is built.
            default: return UVEP_UNSUPPORTED;  // a bare literal (12) among them
        }
    }

    // [n]: the matcher counts the elements of one parent, so a position holds only on a
    // child step (also one after "//"), only once per step, and not on a self step, whose
    // one node is the step before's.
    int32_t position(const UVEPToken& n) {
        // Function calls in a predicate share the position's tag, so "[last()]" arrives here and
        // is refused by its code.
        if (n.code != uvep_tNumber || !hasPending_) return UVEP_UNSUPPORTED;
        const UVEPToken* next = after(1);
        // The number must be the whole predicate: in "[1 2]" the next node has tag 5 rather than
        // 16.
        if (!next || next->tag != uvep_sEndsPred) return UVEP_UNSUPPORTED;
        if (!pendingCountsChildren_ || pendingSelf_ || pendingPositions_ > 0) return UVEP_UNSUPPORTED;
        UVEPPredicate pred;
        pred.kind = UVEPPRED_POSITION;
        pred.comparison = UVEPPRED_COMPARE_EQ;
        pred.number = n.number;
        UVEPFilterProcessor::AppendPredicate(pending_, std::move(pred));
        ++pendingPositions_;
        return 0;
    }

    int32_t separator(const UVEPToken& n) {
        switch (n.code) {
            case uvep_tSlash:
                axis_ = UVEPSTEP_CHILD_AXIS;
                // In "/a/b" the step a gets depth 1 and b depth 2; a relative "a" has depth 0.
                depth_ = depth_ + 1;
                newStep(false);
                return 0;
            case uvep_tDblSlash:
                // Between steps "//" reaches any depth below the step before, never that
                // element itself; as the first step it may be any element.
                axis_ = steps_ == 0 ? UVEPSTEP_DESCENDANT_OR_SELF_AXIS : UVEPSTEP_DESCENDANT_AXIS;
                // No fixed depth: the step may match at more than one level.
                depth_ = -1;
                newStep(true);
                return 0;
            default: break;
        }
        // One axis per step.
        if (axisGiven_) return UVEP_UNSUPPORTED;
        axisGiven_ = true;
        // Assumes some other axis; the child case sets it back. Positions are refused on a step
        // that is not a child step.
        childAxis_ = false;
        switch (n.code) {
            case uvep_tChildAxis:
                axis_ = UVEPSTEP_CHILD_AXIS;
                childAxis_ = true;
                return 0;
            case uvep_tFollowingSibsAxis:
                // The siblings of elements only: not of any node (text has siblings too),
                // nor of every node below "//", nor of the document.
                if (!hasPending_ || afterDoubleSlash_ || pending_.test != UVEPSTEP_MATCH_ELEMENT)
                    return UVEP_UNSUPPORTED;
                axis_ = UVEPSTEP_FOLLOWING_SIBLING_AXIS;
                return 0;
            case uvep_tDescAxis:
                axis_ = UVEPSTEP_DESCENDANT_AXIS;
                depth_ = -1;
                return 0;
            case uvep_tDescOrSelfAxis:
                axis_ = UVEPSTEP_DESCENDANT_OR_SELF_AXIS;
                depth_ = -1;
                return 0;
            case uvep_tSelfAxis:
                // After "//" the node is any below the step before, not that step's own.
                if (afterDoubleSlash_) return UVEP_UNSUPPORTED;
                // The unknown axis serves as the mark of a self step: nodeTest then changes the
                // pending step instead of starting one. The next "/" or "//" sets a real axis
                // again.
                axis_ = UVEPSTEP_UNKNOWN_AXIS;
                return 0;
            default: return UVEP_UNSUPPORTED;
        }
    }

    void newStep(bool doubleSlash) {
        afterDoubleSlash_ = doubleSlash;
        axisGiven_ = false;
        // A step with no named axis counts as a child step, also after "//", so "//a[2]" may have
        // a position.
        childAxis_ = true;
    }

    int32_t nodeTest(const UVEPToken& n) {
        const bool self = axis_ == UVEPSTEP_UNKNOWN_AXIS;
        switch (n.code) {
            case uvep_tStar:
            case uvep_tNCName:
            case uvep_tQName: {
                if (self && !hasPending_) return UVEP_UNSUPPORTED;  // nothing to narrow
                if (self && n.code == uvep_tStar && n.text == "*") {
                    if (pending_.test == UVEPSTEP_MATCH_ANY_NODE) {
                        if (pendingPositions_) return UVEP_UNSUPPORTED;  // it counted text too
                        pending_.test = UVEPSTEP_MATCH_ELEMENT;
                        pending_.name.reset(new UVEPUtilName("*"));
                    }
                    pendingSelf_ = true;
                    return 0;
                }
                std::unique_ptr<UVEPUtilName> name;
                if (!p_.resolve(n.text, name)) return UVEP_UNRESOLVED_PREFIX;
                if (!self) {
                    startStep(UVEPSTEP_MATCH_ELEMENT, std::move(name));
                    return 0;
                }
                return narrow(std::move(name));
            }
            case uvep_tAnyNode:
                if (self) {
                    if (!hasPending_) return UVEP_UNSUPPORTED;
                    pendingSelf_ = true;
                    return 0;
                }
                startStep(UVEPSTEP_MATCH_ANY_NODE, nullptr);
                return 0;
            case uvep_tTextNode:
            case uvep_tCommentNode:
            case uvep_tPINode: {
                // These tests must be the last node of the expression: "a/text()" is built,
                // "a/text()[1]" and "a/text()/b" are refused.
                if (!last() || self) return UVEP_UNSUPPORTED;
                const uint32_t test = n.code == uvep_tTextNode      ? UVEPSTEP_MATCH_TEXT_NODE
                                      : n.code == uvep_tCommentNode ? UVEPSTEP_MATCH_COMMENT_NODE
                                                                    : UVEPSTEP_MATCH_PROCESSING_INSTRUCTION_NODE;
                std::unique_ptr<UVEPUtilName> name;
                // Without a literal the step has no name to compare; with
                // processing-instruction("x") the name is x.
                if (n.code == uvep_tPINode && !n.text.empty()) name.reset(new UVEPUtilName(n.text));
                startStep(test, std::move(name));
                return 0;
            }
            default: return UVEP_UNSUPPORTED;
        }
    }

    // self::name on the pending step: "*" (or prefix:* of the same namespace) takes the
    // name; otherwise the names, namespaces included, must agree. A step whose position
    // counted other elements keeps its name.
    int32_t narrow(std::unique_ptr<UVEPUtilName> name) {
        pendingSelf_ = true;
        if (!pending_.name || pending_.test != UVEPSTEP_MATCH_ELEMENT) return UVEP_UNSUPPORTED;
        const UVEPNameParts& have = pending_.name->parts();
        const UVEPNameParts& want = name->parts();
        const bool haveAny = have.local == "*", wantAny = want.local == "*";
        if (haveAny && have.uri.empty()) {
            if (pendingPositions_) return UVEP_UNSUPPORTED;
            pending_.name = std::move(name);
            return 0;
        }
        if (have.uri != want.uri) return UVEP_UNSUPPORTED;
        if (wantAny || have.local == want.local) return 0;
        // Two different plain names cannot be joined, and a wildcard whose position has already
        // counted other elements must not be narrowed afterwards.
        if (!haveAny || pendingPositions_) return UVEP_UNSUPPORTED;
        pending_.name = std::move(name);
        return 0;
    }

    int32_t attribute(const UVEPToken& n) {
        // "@" needs a name: "[@]" has none, and "@*" (any attribute) is no test the
        // matcher has.
        if (n.code == uvep_tAttrAxis) {
            const UVEPToken* name = after(1);
            // Nothing is built yet; the name is the next node and comes through this method again.
            // For "[@*]" the check passes here and the "*" is refused on that second pass.
            return name && name->tag == uvep_sStartAttrPred ? 0 : UVEP_UNSUPPORTED;
        }
        if ((n.code != uvep_tNCName && n.code != uvep_tQName) || !hasPending_) return UVEP_UNSUPPORTED;
        std::unique_ptr<UVEPUtilName> name;
        if (!p_.resolve(n.text, name)) return UVEP_UNRESOLVED_PREFIX;
        UVEPPredicate pred;
        pred.kind = UVEPPRED_ATTRIBUTE;
        pred.comparison = UVEPPRED_COMPARE_EQ;
        pred.name = std::move(name);
        const UVEPToken* next = after(1);
        if (next && next->tag == uvep_sEndsPred) {
            // "[@id]" ends right after the name, so the predicate carries no text to compare.
            UVEPFilterProcessor::AppendPredicate(pending_, std::move(pred));
            return 0;
        }
        const UVEPToken* value = after(2);
        if (next && next->tag == uvep_sStartAttrPred && (next->code == uvep_tEquals || next->code == uvep_tNEQ) &&
            value && value->code == uvep_tLiteral &&
            (value->tag == uvep_sEqualsLit || value->tag == uvep_sNotEqualsLit)) {
            pred.comparison = next->code == uvep_tEquals ? UVEPPRED_COMPARE_EQ : UVEPPRED_COMPARE_NEQ;
            pred.hasText = true;
            pred.text = value->text;
            UVEPFilterProcessor::AppendPredicate(pending_, std::move(pred));
            // Skips the operator and the literal; the loop then goes on with the node after them.
            // In "[@id='x' and @b]" that node is "and" with tag 12, which node() refuses.
            i_ += 2;
            return 0;
        }
        return UVEP_UNSUPPORTED;
    }

    UVEPFilterProcessor& p_;
    const std::vector<UVEPToken>& nodes_;
    std::size_t i_ = 0;
    uint32_t axis_ = UVEPSTEP_CHILD_AXIS;
    int32_t depth_ = 0;
    UVEPStep pending_;
    bool hasPending_ = false;
    // Tells separator() whether a "//" comes before the first step or between two.
    uint32_t steps_ = 0;
    // The step being read: its separator was "//"; an axis was named for it; it is a child
    // step (also one after "//", whose positions count the children of one parent).
    bool afterDoubleSlash_ = false, axisGiven_ = false, childAxis_ = true;
    // The pending step: a child step; its positional predicates; a self step narrowed it,
    // so that the predicates that follow are the self step's.
    bool pendingCountsChildren_ = false;
    uint32_t pendingPositions_ = 0;
    bool pendingSelf_ = false;
};

}  // namespace

uint32_t UTF8toUCS4(const char* text, std::size_t available, std::size_t* length) {
    static const char* const kMalformed = "UTF8toUCS4: tried to convert malformed UTF-8";
    // Reads a byte before any length check, so at least one must be available. A lead byte below
    // C0 or above FD is answered as its own value with length 1.
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    std::size_t n = 1;
    uint32_t c = lead;
    if (lead >= 0xC0 && lead < 0xFE) {
        n = lead >= 0xFC ? 6 : lead >= 0xF8 ? 5 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // Keeps the payload bits of the lead byte. For E2 82 AC n is 3 and the mask 0F, leaving 2;
        // the next bytes add six bits each, giving 82 and then 20AC in hexadecimal.
        c = lead & (0x7Fu >> n);
        // Checked before the following bytes are read. What is thrown is a plain const char*, not
        // a std::exception, and neither the parser nor UVEPCompileExpression catches it.
        if (n > available) throw kMalformed;
        for (std::size_t i = 1; i < n; ++i) {
            const unsigned char b = static_cast<unsigned char>(text[i]);
            if ((b & 0xC0) != 0x80) throw kMalformed;
            c = (c << 6) | (b & 0x3F);
        }
    }
    if (length) *length = n;
    return c;
}

int32_t UVEPCompileExpression(UVEPFilterProcessor& processor, const char* expression, int32_t* errorStart,
                              int32_t* errorEnd) {
    // A null expression counts as an empty one. The parser refuses that at its first token, with
    // the span 0 to -1.
    const std::string text(expression ? expression : "");
    // Either pointer may be null. Both variables are left untouched when the compilation succeeds.
    auto span = [&](int32_t start, int32_t end) {
        if (errorStart) *errorStart = start;
        if (errorEnd) *errorEnd = end;
    };
    std::vector<UVEPToken> nodes;
    Parser parser(text);
    Lexeme failed;
    if (parser.run(nodes, failed) != 0) {
        span(static_cast<int32_t>(failed.start), static_cast<int32_t>(failed.end) - 1);
        // The parser's own codes are not passed on; each becomes this one, with the span of the
        // refused token. For "a b" that is 2 to 2.
        return UVEP_MALFORMED;
    }
    const UVEPToken* bad = nullptr;
    const int32_t built = Builder(processor, nodes).run(&bad);
    // The builder's code goes to the caller unchanged, with the span of the node it stopped at.
    if (built != 0 && bad) span(bad->start, bad->end);
    return built;
}
