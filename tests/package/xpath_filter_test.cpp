// The streaming XPath filter: compilation results and compiled steps, and matching on
// documents parsed by the library's XML parser, each match case checked against
// xmllint's XPath on the same document.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/namespaces.h"
#include "core/parse/xml_parser.h"
#include "host/host.h"
#include "package/reference_scan.h"
#include "package/xpath_filter.h"
#include "tests/package/alloc_fault.h"

namespace {

using Events = std::vector<std::string>;

// Records what the filter hands it: "<id" and ">id" for element start and end (id: the
// element's id attribute, else its local name), "t:text" (adjacent pieces joined),
// "p:target", "c:text".
class Recorder : public UVEPFilterEventHandler {
public:
    // The events go to a vector that the test owns and that must outlive the filter. It may be
    // null where an expression is only compiled, since nothing is recorded then. The result is
    // what startElement returns; the other handlers return 0.
    explicit Recorder(Events* out, int result = 0) : out_(out), result_(result) {}
    int startElement(const UVEPName& name, const UVEPAttributes& attributes) override {
        // Recorded before the result is returned, so an element whose handler stops the event
        // still shows up in the list.
        out_->push_back("<" + Id(name, &attributes));
        return result_;
    }
    int endElement(const UVEPName& name) override {
        // Passing no attributes is what tells Id that this is an end and that it should take a
        // name off its stack.
        out_->push_back(">" + Id(name, nullptr));
        return 0;
    }
    int characters(const char* text, int32_t length) override {
        out_->push_back("t:" + std::string(text, length));
        return 0;
    }
    int processingInstruction(const UVEPName& target, const char*, int32_t) override {
        const char* p = nullptr;
        const int32_t n = target.getLocalName(&p);
        out_->push_back("p:" + std::string(p, n));
        return 0;
    }
    int comment(const char* text, int32_t length) override {
        out_->push_back("c:" + std::string(text, length));
        return 0;
    }

private:
    // An end event carries no attributes, so the ids of open elements are kept on a stack: a start
    // with an id pushes it and an end pops it. For "<a id='1'><a id='2'/></a>" the ends read 2 and
    // then 1. The pairing relies on the matched elements of a document either all having an id or
    // all lacking one.
    std::string Id(const UVEPName& name, const UVEPAttributes* attributes) {
        const char* value = nullptr;
        if (attributes && attributes->getAttributeValue("id", nullptr, &value)) {
            ids_.push_back(value);
            return value;
        }
        if (!attributes && !ids_.empty()) {  // ends pair with the innermost open start
            std::string id = ids_.back();
            ids_.pop_back();
            return id;
        }
        // Reached by elements without an id and by ends with an empty stack. The name comes back
        // as a pointer with a length, so the string is built from both.
        const char* p = nullptr;
        const int32_t n = name.getLocalName(&p);
        return std::string(p, n);
    }
    Events* out_;
    int result_;
    std::vector<std::string> ids_;
};

// Gives the filter a resolver that knows the kvd prefix. Filters made without it refuse a name
// such as kvd:A with result 6, and so do filters that have it when the prefix is another one, such
// as x.
int KnowsKvd(void* context, const char* prefix, const char* local, const char** uri) {
    return zent::ResolveKVDNamespacePrefix(context, prefix, local, uri);
}

// Feeds a document's events to the filter through the scan's name and attribute adapters.
// The pieces of one text node (the parser may split it) reach the filter as one.
struct Feeder {
    UVEPFilter* filter;
    // Text collected since the last other event. It has to be handed on before that next event, or
    // the filter would see it at the wrong place in the tree.
    std::string text;
    // The way in for the handlers of starts, ends, processing instructions and comments: it sends
    // pending text first, so the order of the document is kept without each handler having to
    // think of it.
    static Feeder& Of(void* p) {
        Feeder& f = *static_cast<Feeder*>(p);
        f.flush();
        return f;
    }
    // Does nothing when no text is pending, so two tags in a row don't produce an empty text
    // event.
    void flush() {
        if (text.empty()) return;
        filter->characters(text.data(), int32_t(text.size()));
        text.clear();
    }
    // The parser passes names and values in turn, closed by a null. The count is in pairs: {"x",
    // "1", null} gives n = 1.
    static void Start(void* p, const char* name, const char** attributes) {
        int32_t n = 0;
        while (attributes[2 * n]) ++n;
        Of(p).filter->startElement(zent::FilterExpatName(name), zent::FilterExpatAttributes(attributes, n));
    }
    static void End(void* p, const char* name) { Of(p).filter->endElement(zent::FilterExpatName(name)); }
    // Goes around Of() on purpose, since flushing here would pass each piece on separately. The
    // parser's text is not null-terminated, so the length decides what is appended.
    static void Text(void* p, const char* text, int length) { static_cast<Feeder*>(p)->text.append(text, length); }
    static void PI(void* p, const char* target, const char* data) {
        Of(p).filter->processingInstruction(zent::FilterExpatName(target), data, int32_t(std::strlen(data)));
    }
    static void Comment(void* p, const char* text) { Of(p).filter->comment(text, int32_t(std::strlen(text))); }
};

// Drives one whole document through the filter. The order matters: a filter that gets elements
// before startDocument matches nothing, as CommentsProcessingInstructionsAndQuietExpressions
// shows. If the parse fails, the assertion leaves here and endDocument is not called.
void Feed(UVEPFilter& filter, const std::string& document) {
    auto parser = zent::XmlParser::Create();
    ASSERT_TRUE(parser);
    // Lives on this stack frame because the parser only keeps a pointer to it, and it is needed
    // just until parse returns.
    Feeder feeder{&filter, {}};
    parser->setUserData(&feeder);
    parser->setElementHandler(&Feeder::Start, &Feeder::End);
    parser->setCharacterDataHandler(&Feeder::Text);
    parser->setProcessingInstructionHandler(&Feeder::PI);
    parser->setCommentHandler(&Feeder::Comment);
    filter.startDocument();
    ASSERT_TRUE(parser->parse(document.data(), document.size(), true)) << document;
    // No last flush is needed: character data occurs only inside the root element, and the root's
    // end event has already flushed it.
    filter.endDocument();
}

// What one expression matches: the ids of matched elements (start events only) or the
// texts handed on, in order.
std::vector<std::string> Matches(const std::string& document, const std::string& expression, int option2 = 0) {
    Events events;
    // Made after events, so it is destroyed first and its recorder doesn't outlive the vector it
    // writes to.
    UVEPFilter filter(&KnowsKvd, nullptr);
    // Set before the expression is added, so the option holds for compiling as well as for
    // matching.
    filter.setOption(2, option2);
    EXPECT_EQ(filter.addExpression(expression.c_str(), new Recorder(&events)), 0) << expression;
    Feed(filter, document);
    std::vector<std::string> out;
    // Ends are dropped because a matched element would otherwise count twice. Every recorded event
    // starts with a mark, so looking at its first character is fine.
    for (const std::string& e : events) {
        if (e[0] == '<') out.push_back(e.substr(1));
        if (e.rfind("t:", 0) == 0) out.push_back(e.substr(2));
    }
    return out;
}

// The same question put to xmllint: element ids through "/@id", texts as they are.
std::vector<std::string> XmllintMatches(const std::string& document, const std::string& expression, bool texts) {
    // The same path serves every case and is overwritten each time, so cases must run one after
    // the other.
    const std::string path = host::TempDir() + "/xpath-case.xml";
    {
        // The inner scope closes the stream, which writes out its buffer before xmllint opens the
        // file.
        std::ofstream f(path, std::ios::binary);
        f << document;
    }
    const std::string query = texts ? expression : expression + "/@id";
    // The query stands between double quotes on a shell command line, so expressions in the match
    // table have to use single quotes for their literals and do without characters the shell
    // expands there.
    const std::string command = "xmllint --xpath \"" + query + "\" " + path + " 2>/dev/null";
    std::string output;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) output.append(buffer, n);
        const int status = pclose(p);
        // Exit status 10 is let through next to 0. The caller's comparison with the expected list
        // still decides whether the output is right.
        EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 10))
            << "xmllint failed on " << query;
    } else {
        ADD_FAILURE() << "xmllint cannot be run";
    }
    std::vector<std::string> out;
    // Text results are read as one node per line, so the text cases must not have line breaks
    // inside a text node.
    if (texts) {
        size_t start = 0;
        while (start < output.size()) {
            size_t end = output.find('\n', start);
            if (end == std::string::npos) end = output.size();
            out.push_back(output.substr(start, end - start));
            start = end + 1;
        }
    } else {
        const std::string id = "id=\"";
        // Picks the values out of output like id="2" id="6" and goes on after each closing quote.
        // This yields "2" and "6", in the order printed.
        for (size_t at = output.find(id); at != std::string::npos; at = output.find(id, at)) {
            const size_t value = at + id.size(), end = output.find('"', value);
            if (end == std::string::npos) break;
            out.push_back(output.substr(value, end - value));
            at = end + 1;
        }
    }
    return out;
}

using Ids = std::vector<std::string>;

// ---- Compilation ----------------------------------------------------------------------------

struct CompileCase {
    const char* expression;
    // Whether the filter gets KnowsKvd. The same "//kvd:A[@b]" compiles with it and gives 6
    // without it.
    bool resolver;
    // As the cases show, 0 accepts, 1 marks text that can't be read as an expression, 2 a form
    // that is read but not supported, 3 malformed UTF-8 and 6 a prefix that doesn't resolve.
    int32_t result;
    // Offsets from 0 with the end included: in "//a/.." the two dots are 4 to 5. An empty token at
    // the end of the text ends one before it starts, so three blanks give 3 to 2.
    int32_t spanStart, spanEnd;  // of the failing token; (0, -1) when not checked
};

TEST(XPathCompile, ResultCodesAndSpans) {
    const CompileCase cases[] = {
        {"//kvd:A[@b]", true, 0, 0, -1},
        {"//kvd:A[@b]", false, 6, 2, 6},
        {"//a/@b", true, 2, 4, 4},
        {"//a/..", true, 2, 4, 5},
        {"//a[count(b)]", true, 2, 4, 11},
        {"//a[foo(b)]", true, 1, 4, 9},
        {"//a[@b<'1']", true, 2, 5, 5},
        {"", true, 1, 0, -1},
        {"   ", true, 1, 3, 2},
        // A union is no path through both operands.
        {"//a[@b] | //c", true, 2, 8, 8},
        {"//a | //c", true, 2, 4, 4},
        {"//a|//c", true, 1, 2, 2},
        // Operators after a predicate's "]" or a node test, and inside a predicate.
        {"//a[@b]=1", true, 2, 7, 7},
        {"//a[@b] and 3", true, 2, 8, 10},
        {"//a=1", true, 2, 3, 3},
        {"//a[@x='1' or @x='2']", true, 2, 11, 12},
        {"//a[@x=1]", true, 2, 5, 5},
        {"//a[$v]", true, 2, 4, 4},
        {"//a[b]", true, 2, 4, 4},
        {"//a[text()]", true, 2, 4, 9},
        {"//a[2][@x!=\"1\"]", true, 0, 0, -1},
        {"//a[2][@x!=\"1\"]['lit']", true, 2, 16, 20},  // a bare literal
        {"//a[@*]", true, 2, 5, 5},
        {"//a[@]", true, 2, 4, 4},
        // Positions: one per step, on child steps only.
        {"//a[2][1]", true, 2, 7, 7},
        {"//a/descendant::b[1]", true, 2, 18, 18},
        {"//a/following-sibling::b[1]", true, 2, 25, 25},
        {"//a/self::a[1]", true, 2, 12, 12},
        {"//*[2]/self::b", true, 2, 13, 13},  // narrowed after counting other elements
        {"//child::a[2]", true, 0, 0, -1},
        {"//following-sibling::a", true, 2, 2, 20},
        {"//a/child::self::b", true, 2, 11, 16},  // two axes for one step
        {"//a[2 3]", true, 2, 4, 4},
        {"count(a)", true, 2, 0, 7},
        {"foo(a)", true, 1, 0, 5},
        {"@a", true, 2, 0, 0},
        {"child::a", true, 2, 0, 6},
        {"/child::a/descendant::b/descendant-or-self::c/following-sibling::d", true, 0, 0, -1},
        {"//a/parent::b", true, 2, 4, 11},
        {"//a/ancestor::b", true, 2, 4, 13},
        {"//a/following::b", true, 2, 4, 14},
        {"//a/preceding-sibling::b", true, 2, 4, 22},
        {"//a/attribute::b", true, 2, 4, 14},
        {"//a/text()", true, 0, 0, -1},
        {"//a/text()/b", true, 2, 4, 9},
        {"//a/comment()", true, 0, 0, -1},
        {"//processing-instruction('t')", true, 0, 0, -1},
        {"//processing-instruction()", true, 0, 0, -1},
        {"//processing-instruction(t)", true, 1, 25, 25},
        {"//a/.", true, 0, 0, -1},
        {"//a/self::a", true, 0, 0, -1},
        {"//a/self::b", true, 2, 10, 10},
        {"//*/self::b", true, 0, 0, -1},
        {"/.", true, 2, 1, 1},
        {"//self::a", true, 2, 2, 7},
        {"//a//self::a", true, 2, 5, 10},
        {"//a//.", true, 2, 5, 5},
        {"//a/self::kvd:a", true, 2, 10, 14},  // another namespace
        {"a/b", true, 0, 0, -1},
        {"//kvd:*", true, 0, 0, -1},
        {"//x:a", true, 6, 2, 4},
        {"//a:b:c", true, 1, 2, 2},
        {"//'lit'", true, 1, 2, 6},
        {"//a[@b='unclosed]", true, 1, 7, 7},
        {"//a!b", true, 1, 3, 3},
        {"//1a", true, 1, 2, 2},
        {"//a,b", true, 1, 2, 2},
        {"//\xC3\xA9l\xC3\xA8ve", true, 0, 0, -1},  // XML name letters beyond ASCII
        {"//\xC2\xB7", true, 1, 2, 2},               // an extender starts no name
        {"//a\xE9", true, 3, 0, -1},                 // malformed UTF-8
        {"//a\xC3", true, 3, 0, -1},                 // cut off at the end
    };
    for (const CompileCase& c : cases) {
        auto made = c.resolver ? std::make_unique<UVEPFilter>(&KnowsKvd, nullptr) : std::make_unique<UVEPFilter>();
        UVEPFilter& filter = *made;
        // A null event list is enough, since no document is fed and the recorder is never called.
        EXPECT_EQ(filter.addExpression(c.expression, new Recorder(nullptr)), c.result) << c.expression;
        // Values that getLastError would not report here, so a call that wrote nothing can't pass
        // for a correct span.
        int32_t start = 99, end = 99;
        filter.getLastError(&start, &end);
        if (c.spanEnd != -1) {
            EXPECT_EQ(start, c.spanStart) << c.expression;
            EXPECT_EQ(end, c.spanEnd) << c.expression;
        }
        // Reading the error also clears it: the second call must give the empty span 0 to -1,
        // whatever the first one gave.
        filter.getLastError(&start, &end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, -1);
        // A refused expression must leave nothing behind in the filter, and an accepted one adds
        // exactly one processor.
        EXPECT_EQ(filter.processorCount(), c.result == 0 ? 1u : 0u) << c.expression;
    }
}

// Step lists as text: axis, test, name, depth and predicates per step.
std::string Describe(const UVEPFilterProcessor& p) {
    // Writes a step as {axis,test,name,depth} followed by its predicates, with "-" for a step that
    // has no name. The expected strings in the Steps test depend on this exact layout.
    std::string out;
    for (const UVEPStep& s : p.steps()) {
        out += "{" + std::to_string(s.axis) + "," + std::to_string(s.test) + ",";
        out += s.name ? std::string(s.name->full()) : "-";
        out += "," + std::to_string(s.depth);
        for (const UVEPPredicate& q : s.predicates) {
            // For an attribute predicate the second number tells = from !=: [@x='1'] prints
            // [0,1,@x,'1'] and [@y!='2'] prints [0,0,@y,'2']. A bare [@b] prints 1 too, but has no
            // text after the name.
            out += "[" + std::to_string(q.kind) + "," + std::to_string(q.comparison);
            if (q.name) out += ",@" + std::string(q.name->full());
            // Asks hasText and not whether the text is empty, because [@x=''] compares with an
            // empty value while [@x] only asks for the attribute.
            if (q.hasText) out += ",'" + q.text + "'";
            if (q.kind == UVEPPRED_POSITION) out += "," + std::to_string(q.number);
            out += "]";
        }
        out += "}";
    }
    return out;
}

// Compiles one expression and describes its only processor. A refused one gives an empty string,
// so the comparison in the test fails without asking for a processor that isn't there.
std::string Compiled(const char* expression) {
    UVEPFilter filter(&KnowsKvd, nullptr);
    EXPECT_EQ(filter.addExpression(expression, new Recorder(nullptr)), 0) << expression;
    return filter.processorCount() ? Describe(filter.processor(0)) : "";
}

TEST(XPathCompile, Steps) {
    const std::string kvd = zent::kKVDNamespace;
    const struct {
        const char* expression;
        std::string steps;
    } cases[] = {
        {"//kvd:A[@b]", "{3,0," + kvd + "^A^kvd,-1[0,1,@b]}{7,6,-,0}"},
        {"/a/b", "{0,0,a,1}{0,0,b,2}{7,6,-,0}"},
        {"//a/b", "{3,0,a,-1}{0,0,b,0}{7,6,-,0}"},
        {"//a//b", "{3,0,a,-1}{2,0,b,-1}{7,6,-,0}"},
        {"//a/following-sibling::b", "{3,0,a,-1}{5,0,b,0}{7,6,-,0}"},
        {"//a[@x='1'][@y!='2'][3]", "{3,0,a,-1[0,1,@x,'1'][0,0,@y,'2'][4,1,3]}{7,6,-,0}"},
        {"//child::a[2]", "{0,0,a,-1[4,1,2]}{7,6,-,0}"},
        {"//kvd:*/self::kvd:b", "{3,0," + kvd + "^b^kvd,-1}{7,6,-,0}"},
        {"//kvd:b/self::kvd:*", "{3,0," + kvd + "^b^kvd,-1}{7,6,-,0}"},
        {"//a[@x=''][@kvd:y]", "{3,0,a,-1[0,1,@x,''][0,1,@" + kvd + "^y^kvd]}{7,6,-,0}"},
        {"//a/text()", "{3,0,a,-1}{0,3,-,0}{7,6,-,0}"},
        {"//node()/comment()", "{3,2,-,-1}{0,4,-,0}{7,6,-,0}"},
        {"/processing-instruction('t')", "{0,5,t,1}{7,6,-,0}"},
        {"//node()/self::*", "{3,0,*,-1}{7,6,-,0}"},
        {"//*/self::kvd:b", "{3,0," + kvd + "^b^kvd,-1}{7,6,-,0}"},
        {"//a/descendant-or-self::b", "{3,0,a,-1}{3,0,b,-1}{7,6,-,0}"},
        {"a", "{0,0,a,0}{7,6,-,0}"},
    };
    for (const auto& c : cases) EXPECT_EQ(Compiled(c.expression), c.steps) << c.expression;
}

TEST(XPathCompile, OptionsAndArguments) {
    UVEPFilter filter;
    int32_t v = -1;
    // These four are the options the filter knows. Option 0 starts as '^', the character that
    // joins uri, local name and prefix in the names of this file; the others start at 0.
    for (int32_t option : {0, 1, 2, 0x7ffffffe}) {
        EXPECT_EQ(filter.getOption(option, &v), 0);
        EXPECT_EQ(v, option == 0 ? '^' : 0) << option;
    }
    // 0x17C doesn't fit in a byte; the upper part is dropped without an error and 0x7C is stored.
    EXPECT_EQ(filter.setOption(0, 0x17C), 0);
    EXPECT_EQ(filter.getOption(0, &v), 0);
    EXPECT_EQ(v, 0x7C);  // the low byte
    // An unknown option gives 5 on setting and on reading, and so do a missing expression and a
    // missing handler further down.
    EXPECT_EQ(filter.setOption(3, 1), 5);
    EXPECT_EQ(filter.getOption(3, &v), 5);
    EXPECT_EQ(filter.setOption(0x7fffffff, 1), 5);
    EXPECT_EQ(filter.addExpression(nullptr, new Recorder(nullptr)), 5);  // the handler is released
    EXPECT_EQ(filter.addExpression("//a", nullptr), 5);
    EXPECT_EQ(filter.processorCount(), 0u);
}

// An allocation that fails anywhere in a registration refuses the expression; it never
// registers it with a step or a predicate left out.
TEST(XPathCompile, AllocationFailuresRefuseTheExpression) {
    // Long on purpose: prefixed names, attribute tests with and without text, a position and
    // several axes, so that the sweep meets allocations in many parts of the compiler.
    const char* expression = "//kvd:A[@b][2]/kvd:c[@d='x'][@e!='y']/following-sibling::kvd:f[@g]/text()";
    const std::string whole = Compiled(expression);
    const int64_t faulted = allocfault::Sweep([&](int64_t k) {
        UVEPFilter filter(&KnowsKvd, nullptr);
        auto* handler = new Recorder(nullptr);
        // Armed only after the filter and the handler exist, so the failure falls inside
        // addExpression and not in the setup.
        allocfault::Arm(k);
        const int32_t r = filter.addExpression(expression, handler);
        // Disarmed before the checks, since gtest and Describe allocate memory themselves.
        const bool fired = allocfault::Disarm();
        // A fault that fired may still end in success if the code coped with it. In that case the
        // steps must equal those of the undisturbed compile, which the other branch checks.
        if (fired && r != 0) {
            EXPECT_TRUE(r == 3 || r == 4) << r;
            EXPECT_EQ(filter.processorCount(), 0u);
        } else {
            EXPECT_EQ(r, 0);
            EXPECT_EQ(Describe(filter.processor(0)), whole);
        }
        return fired;
    });
    // Guards against a sweep that stops at once and would pass without having failed a single
    // allocation.
    EXPECT_GT(faulted, 10);
}

// ---- Matching -------------------------------------------------------------------------------

struct MatchCase {
    // Only a label for the trace of a failing case.
    const char* what;
    const char* document;
    const char* expression;
    Ids expected;
    // Set for expressions that select text. It keeps XmllintMatches from appending "/@id", which
    // makes sense only for elements. In the other cases every element needs an id, or the two
    // sides would report different things.
    bool texts = false;
};

// Positions count per parent and in the order of the predicates. For "//a[2]" the children of r
// give 2, those of x give 8 and those of p give 9. "//a[@x][2]" counts only a elements with x, so
// 2 is the first and 4 the second, while "//a[2][@x]" takes the second a and then asks for x.
const MatchCase kMatchCases[] = {
    {"nested elements both match",
     "<r id='0'><a id='1'><a id='2'/></a><b id='3'><a id='4'/></b></r>", "//a", {"1", "2", "4"}},
    {"/a: only the root",
     "<a id='1'><a id='2'/></a>", "/a", {"1"}},
    {"/a/b: children of the root only",
     "<a id='1'><b id='2'><b id='3'/></b><c id='4'><b id='5'/></c><b id='6'/></a>", "/a/b", {"2", "6"}},
    {"/b on another root", "<a id='1'><b id='2'/></a>", "/b", {}},
    {"//a/b: children of any a",
     "<r id='0'><a id='1'><b id='2'/><a id='3'><b id='4'><b id='5'/></b></a><b id='6'/></a></r>", "//a/b",
     {"2", "4", "6"}},
    {"//a[2]: the second per parent",
     "<r id='0'><a id='1'/><a id='2'/><a id='3'/><p id='4'><a id='5'/><x id='6'><a id='7'/><a id='8'/></x>"
     "<a id='9'/></p></r>",
     "//a[2]", {"2", "8", "9"}},
    {"//a[@x][2]: only a with x counted",
     "<r id='0'><a id='1'/><a id='2' x=''/><a id='3'/><a id='4' x='1'/><a id='5' x='2'/></r>", "//a[@x][2]", {"4"}},
    {"//a[2][@x]: the second a, when it has x",
     "<r id='0'><a id='1'/><a id='2' x=''/><p id='3'><a id='4' x=''/><a id='5'/></p></r>", "//a[2][@x]", {"2"}},
    {"//a[@x='1']", "<r id='0'><a id='1' x='1'/><a id='2' x='2'/><a id='3'/></r>", "//a[@x='1']", {"1"}},
    {"//a[@x!='1']: needs x", "<r id='0'><a id='1' x='1'/><a id='2' x='2'/><a id='3'/></r>", "//a[@x!='1']", {"2"}},
    {"//a[@x='']", "<r id='0'><a id='1' x=''/><a id='2' x='2'/><a id='3'/></r>", "//a[@x='']", {"1"}},
    {"following siblings only",
     "<r id='0'><b id='1'/><a id='2'><b id='3'/></a><b id='4'/><c id='5'/><b id='6'/></r><!---->",
     "//a/following-sibling::b", {"4", "6"}},
    {"following siblings under the same parent",
     "<r id='0'><p id='1'><a id='2'/></p><b id='3'/><p id='4'><b id='5'/><a id='6'/><b id='7'/></p></r>",
     "//a/following-sibling::b", {"7"}},
    {"//a/text(): text directly inside a",
     "<r id='0'><a id='1'>x<b id='2'>y</b>z</a><a id='3'>w</a><b id='4'>v</b></r>", "//a/text()",
     {"x", "z", "w"}, true},
    {"//text()", "<r id='0'>a<b id='1'>b<c id='2'>c</c></b>d</r>", "//text()", {"a", "b", "c", "d"}, true},
    {"//a//b: any depth below, never a itself",
     "<r id='0'><a id='1'><b id='2'><b id='3'/></b></a><b id='4'/></r>", "//a//b", {"2", "3"}},
    {"//a//a: a inside a",
     "<r id='0'><a id='1'><x id='2'><a id='3'><a id='4'/></a></x></a></r>", "//a//a", {"3", "4"}},
    {"//a/descendant::b",
     "<r id='0'><b id='1'/><a id='2'><c id='3'><b id='4'/></c></a></r>", "//a/descendant::b", {"4"}},
    {"//*", "<r id='0'><a id='1'/><b id='2'><c id='3'/></b></r>", "//*", {"0", "1", "2", "3"}},
    {"/r/*[2]", "<r id='0'><a id='1'/><b id='2'><c id='3'/><d id='4'/></b><e id='5'/></r>", "/r/*[2]", {"2"}},
    {"//*[2]", "<r id='0'><a id='1'/><b id='2'><c id='3'/><d id='4'/></b><e id='5'/></r>", "//*[2]", {"2", "4"}},
    {"//a[1] per parent, nested",
     "<r id='0'><a id='1'><a id='2'/><a id='3'/></a><a id='4'/></r>", "//a[1]", {"1", "2"}},
    {"//b/c[2] counts per b",
     "<r id='0'><b id='1'><c id='2'/><c id='3'/></b><b id='4'><c id='5'/><x id='6'/><c id='7'/></b></r>",
     "//b/c[2]", {"3", "7"}},
    {"/r/a/b[@k='v']",
     "<r id='0'><a id='1'><b id='2' k='v'/><b id='3' k='w'/></a><x id='4'><a id='5'><b id='6' k='v'/></a></x></r>",
     "/r/a/b[@k='v']", {"2"}},
    {"//a/self::a", "<r id='0'><a id='1'/><b id='2'/></r>", "//a/self::a", {"1"}},
    {"//*/self::b", "<r id='0'><a id='1'/><b id='2'/></r>", "//*/self::b", {"2"}},
    {"//a//b[2] counts per parent",
     "<r id='0'><a id='1'><b id='2'/><x id='3'><b id='4'/><b id='5'/></x><b id='6'/><b id='7'/></a></r>",
     "//a//b[2]", {"5", "6"}},
    {"/r//b", "<r id='0'><b id='1'><b id='2'/></b><a id='3'><b id='4'/></a></r>", "/r//b", {"1", "2", "4"}},
    {"//b[@k]/c", "<r id='0'><b id='1' k=''><c id='2'/></b><b id='3'><c id='4'/></b></r>", "//b[@k]/c", {"2"}},
    {"non-ASCII names", "<r id='0'><\xC3\xA9l\xC3\xA8ve id='1'/></r>", "//\xC3\xA9l\xC3\xA8ve", {"1"}},
};

TEST(XPathMatch, AgreesWithXmllint) {
    for (const MatchCase& c : kMatchCases) {
        SCOPED_TRACE(c.what);
        const Ids ours = Matches(c.document, c.expression);
        EXPECT_EQ(ours, c.expected);
        // Holding xmllint to the same list also checks the table itself: a wrong expectation fails
        // here even if the filter shares the mistake.
        EXPECT_EQ(XmllintMatches(c.document, c.expression, c.texts), c.expected);
    }
}

// The table of expressions and documents in data/xpath_cases.txt: every expression the
// filter takes selects exactly the nodes an XPath 1.0 evaluator selected on the same
// document (written out once by xpath_cases.py), and every form it cannot evaluate
// exactly is refused with 2.
struct TableCase {
    // The document is copied into every case, so a case stays complete after the loader has moved
    // on to the next document.
    std::string document, expression;
    bool refused = false;
    // Read only when refused is set; otherwise expected holds the result, which may be an empty
    // list.
    int32_t code = 0;
    Ids expected;
};

// Turns %XX into the byte with that hex value, so "a%20b" becomes "a b". The table needs this
// because blanks separate the items of a result. A percent sign with fewer than two characters
// after it is kept as it is.
std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Skips the two digits; the loop itself steps over the percent sign.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Keeps empty parts, so a line that ends in a separator still has its last field and LoadTable can
// count fields. The result has at least one part, even for an empty line.
std::vector<std::string> SplitOn(const std::string& line, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = line.find(separator, start);
        // For the last part at is npos, which makes the length far too large; substr cuts it at
        // the end of the line.
        parts.push_back(line.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

std::vector<TableCase> LoadTable() {
    std::ifstream in(std::string(ZENTROVA_SOURCE_DIR) + "/tests/package/data/xpath_cases.txt");
    std::vector<TableCase> cases;
    // The document stays in force from one "doc" line to the next, so the order of lines in the
    // file matters: an expression belongs to the nearest document above it.
    std::string line, document;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = SplitOn(line, '\t');
        if (f[0] == "doc" && f.size() == 2) {
            document = f[1];
            const std::string placeholder = "{kvd}";
            // Searches from the start after each replacement, so it ends only as long as the
            // namespace itself doesn't contain the placeholder.
            for (size_t at; (at = document.find(placeholder)) != std::string::npos;)
                document.replace(at, placeholder.size(), zent::kKVDNamespace);
            continue;
        }
        // Other lines need a kind, an expression and a result, parted by tabs. A line with another
        // number of fields fails the test but doesn't stop the rest from loading.
        EXPECT_EQ(f.size(), 3u) << line;
        if (f.size() != 3) continue;
        TableCase c;
        c.document = document;
        c.expression = f[1];
        // Any other first field counts as an expected match, so the word "refuse" has to be
        // spelled exactly.
        c.refused = f[0] == "refuse";
        if (c.refused) {
            c.code = std::stoi(f[2]);
        } else if (!f[2].empty()) {
            // An empty field is left out before splitting, because SplitOn would turn it into one
            // empty item and the case would expect one match instead of none.
            for (const std::string& item : SplitOn(f[2], ' ')) c.expected.push_back(Unescape(item));
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

TEST(XPathTable, RefusedOrMatchingAsAnXPathEvaluator) {
    const std::vector<TableCase> cases = LoadTable();
    // A file that can't be opened gives an empty list, and the loop below would then pass without
    // testing anything.
    ASSERT_GT(cases.size(), 200u);
    size_t refused = 0;
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.expression + " on " + c.document);
        Events events;
        UVEPFilter filter(&KnowsKvd, nullptr);
        const int32_t result = filter.addExpression(c.expression.c_str(), new Recorder(&events));
        if (c.refused) {
            ++refused;
            EXPECT_EQ(result, c.code);
            continue;
        }
        EXPECT_EQ(result, 0);
        if (result != 0) continue;
        Feed(filter, c.document);
        Ids got;
        // Unlike Matches, this keeps the marks of everything that isn't an element, so the table
        // writes a text as "t:..." and a comment as "c:...", while elements stand as bare ids.
        for (const std::string& e : events) {
            if (e[0] == '<') got.push_back(e.substr(1));
            if (e[0] != '<' && e[0] != '>') got.push_back(e);
        }
        EXPECT_EQ(got, c.expected);
    }
    // Makes sure that the refusals were really exercised and not only the matches.
    EXPECT_GT(refused, 50u);
}

// Start and end reach the handler as pairs, the inner pair inside the outer one.
TEST(XPathMatch, NestedMatchesPairUp) {
    Events events;
    UVEPFilter filter;
    ASSERT_EQ(filter.addExpression("//a", new Recorder(&events)), 0);
    Feed(filter, "<r><a id='1'><b><a id='2'/></b></a><a id='3'/></r>");
    // The end of 2 comes before the end of 1, and b, which lies between them, leaves no event
    // because the expression doesn't select it.
    EXPECT_EQ(events, (Events{"<1", "<2", ">2", ">1", "<3", ">3"}));
}

TEST(XPathMatch, NamespacesAndTheAnyNamespaceOption) {
    // Three elements share the local name a: one in the kvd namespace, one in another and one in
    // none.
    const std::string doc = "<r id='0' xmlns:k='" + std::string(zent::kKVDNamespace) +
                            "' xmlns:o='urn:other'><k:a id='1'/><o:a id='2'/><a id='3'/><k:b id='4'/></r>";
    EXPECT_EQ(Matches(doc, "//kvd:a"), (Ids{"1"}));
    EXPECT_EQ(Matches(doc, "//a"), (Ids{"3"}));
    // With option 2 set, a name without a prefix stops meaning "in no namespace" and matches in
    // any, so 1 and 2 join 3.
    EXPECT_EQ(Matches(doc, "//a", 1), (Ids{"1", "2", "3"}));
    EXPECT_EQ(Matches(doc, "//kvd:*"), (Ids{"1", "4"}));
    EXPECT_EQ(Matches(doc, "//*[@id='2']"), (Ids{"2"}));
    // Attributes: [@b] is the unprefixed attribute; [@kvd:b] the one in that namespace.
    const std::string attrs = "<r xmlns:k='" + std::string(zent::kKVDNamespace) +
                              "'><a id='1' b='x'/><a id='2' k:b='x'/><a id='3' b='y' k:b='y'/></r>";
    EXPECT_EQ(Matches(attrs, "//a[@b]"), (Ids{"1", "3"}));
    EXPECT_EQ(Matches(attrs, "//a[@kvd:b]"), (Ids{"2", "3"}));
    EXPECT_EQ(Matches(attrs, "//a[@kvd:b='x']"), (Ids{"2"}));
    // Options 1 and 0x7ffffffe change no match.
    for (int32_t option : {1, 0x7ffffffe}) {
        Events events;
        // A new filter per option, so that the value set for one can't influence the run for the
        // other.
        UVEPFilter filter(&KnowsKvd, nullptr);
        filter.setOption(option, 12345);
        ASSERT_EQ(filter.addExpression("//kvd:a", new Recorder(&events)), 0);
        Feed(filter, doc);
        EXPECT_EQ(events, (Events{"<1", ">1"})) << option;
    }
}

TEST(XPathMatch, CommentsProcessingInstructionsAndQuietExpressions) {
    const char* doc = "<r><a><?t x?><?u y?><!--c1--><b><!--c2--></b></a><?t z?></r>";
    // Four expressions write into one list, so the check covers their order across expressions
    // too. The instruction u is filtered out by its target, c1 is a child of a, c2 a child of b,
    // and only the last t is a direct child of r.
    EXPECT_EQ(([&] {
                  Events events;
                  UVEPFilter filter;
                  filter.addExpression("//a/comment()", new Recorder(&events));
                  filter.addExpression("//a/processing-instruction('t')", new Recorder(&events));
                  filter.addExpression("/r/processing-instruction()", new Recorder(&events));
                  filter.addExpression("//b/node()", new Recorder(&events));
                  Feed(filter, doc);
                  return events;
              }()),
              (Events{"p:t", "c:c1", "c:c2", "p:t"}));
    // An expression that starts with a name compiles and matches nothing; so does one fed
    // before the document was started.
    Events events;
    // One event list serves both filters below; it must still be empty after the second, so either
    // of them matching would show.
    UVEPFilter quiet;
    ASSERT_EQ(quiet.addExpression("r/a", new Recorder(&events)), 0);
    Feed(quiet, doc);
    EXPECT_TRUE(events.empty());
    UVEPFilter unstarted;
    ASSERT_EQ(unstarted.addExpression("//a", new Recorder(&events)), 0);
    zent::FilterExpatName a("a");
    // An element without attributes still needs the closing null of the list.
    const char* none[] = {nullptr};
    unstarted.startElement(a, zent::FilterExpatAttributes(none, 0));
    EXPECT_TRUE(events.empty());
}

// A handler's non-zero result stops the element at that expression: those registered
// after it do not see it.
TEST(XPathMatch, NonZeroResultStopsTheEvent) {
    Events first, second;
    UVEPFilter filter;
    ASSERT_EQ(filter.addExpression("//a", new Recorder(&first, 7)), 0);
    ASSERT_EQ(filter.addExpression("//*", new Recorder(&second)), 0);
    // Events are sent by hand because Feeder drops what startElement returns, and that result is
    // the subject here.
    filter.startDocument();
    zent::FilterExpatName r("r");
    const char* none[] = {nullptr};
    zent::FilterExpatAttributes attributes(none, 0);
    // r is not selected by "//a", so the first handler is not asked and the event reaches the
    // second, which returns 0.
    EXPECT_EQ(filter.startElement(r, attributes), 0);
    zent::FilterExpatName a("a");
    EXPECT_EQ(filter.startElement(a, attributes), 7);
    EXPECT_EQ(first, (Events{"<a"}));
    EXPECT_EQ(second, (Events{"<r"}));
}

TEST(XPathMatch, DeepDocumentsGrowTheirStacks) {
    std::string doc;
    const int depth = 300;
    for (int i = 0; i < depth; ++i) doc += "<a id='" + std::to_string(i) + "'>";
    for (int i = 0; i < depth; ++i) doc += "</a>";
    // Every a is the first a of its parent, so "//a[1]" selects all 300 too. "//a//a//a" needs two
    // a elements above, which leaves 298, and "//a/a/a/a" needs three, which leaves 297.
    EXPECT_EQ(Matches(doc, "//a").size(), size_t(depth));
    EXPECT_EQ(Matches(doc, "//a[1]").size(), size_t(depth));
    EXPECT_EQ(Matches(doc, "//a//a//a").size(), size_t(depth - 2));
    EXPECT_EQ(Matches(doc, "//a/a/a/a").size(), size_t(depth - 3));
}

// A matching array that cannot grow throws one of the processor's C strings out of the
// event; the filter is usable again after the next start of a document.
TEST(XPathMatch, AllocationFailuresWhileMatching) {
    const char* none[] = {nullptr};
    const zent::FilterExpatAttributes attributes(none, 0);
    const zent::FilterExpatName a("a");
    // Sends 60 nested elements straight to the filter, without a parser whose own allocations
    // would be hit by the faults. It begins with startDocument, which is what puts a filter back
    // in order after a run that was broken off.
    auto run = [&](UVEPFilter& filter) {
        filter.startDocument();
        for (int i = 0; i < 60; ++i) filter.startElement(a, attributes);
        for (int i = 0; i < 60; ++i) filter.endElement(a);
    };
    // The events of an undisturbed run, against which every later run is measured.
    Events clean;
    UVEPFilter reference;
    ASSERT_EQ(reference.addExpression("//a[1]/a//a", new Recorder(&clean)), 0);
    run(reference);
    // The texts must match the thrown strings exactly, including the spelling and the trailing
    // newline.
    const std::vector<std::string> messages = {"Unable to allocate occurence stack\n",
                                               "Unable to allocate terminal stack\n",
                                               "addStepToList unable to allocate list\n"};
    std::set<std::string> seen;
    const int64_t faulted = allocfault::Sweep([&](int64_t k) {
        Events events;
        // Room for far more events than 60 elements can cause, so growing the recorder's vector
        // doesn't use up a fault meant for the filter. clear() keeps this room for the second run.
        events.reserve(1000);
        UVEPFilter filter;
        // Compiled before arming; failures during registration are the subject of
        // AllocationFailuresRefuseTheExpression.
        EXPECT_EQ(filter.addExpression("//a[1]/a//a", new Recorder(&events)), 0);
        allocfault::Arm(k);
        bool threw = false;
        try {
            run(filter);
        } catch (const char* message) {
            threw = true;
            seen.insert(message);
            EXPECT_NE(std::find(messages.begin(), messages.end(), message), messages.end()) << message;
        }
        const bool fired = allocfault::Disarm();
        // Without a throw the failed allocation must not have cost a match, so the events have to
        // be complete.
        if (!threw) {
            EXPECT_EQ(events, clean) << k;
        }
        events.clear();
        // The same filter again with no fault armed: the broken run must leave nothing in its
        // stacks that changes the result.
        run(filter);
        EXPECT_EQ(events, clean) << k;
        return fired;
    });
    EXPECT_GT(faulted, 3);
    // Each of the three messages must have come up at least once, so all three growing arrays were
    // made to fail.
    EXPECT_EQ(seen.size(), messages.size());
}

// ---- Names ----------------------------------------------------------------------------------

TEST(XPathNames, SplitAndJoin) {
    // Names come as uri^local^prefix with the later parts optional, or as prefix:local without a
    // uri. "u^l" therefore has an empty prefix, and "p:l" a prefix but no namespace.
    const struct {
        const char* text;
        const char *uri, *local, *prefix;
    } cases[] = {
        {"u^l^p", "u", "l", "p"}, {"u^l", "u", "l", ""}, {"p:l", "", "l", "p"}, {"l", "", "l", ""}, {"", "", "", ""},
    };
    for (const auto& c : cases) {
        const UVEPUtilName own(c.text);
        const zent::FilterExpatName view(c.text);
        // Both name classes are asked through their common base, so they have to split a name in
        // the same way.
        for (const UVEPNameView* n : {static_cast<const UVEPNameView*>(&own), static_cast<const UVEPNameView*>(&view)}) {
            EXPECT_TRUE(n->localNameEquals(c.local)) << c.text;
            EXPECT_TRUE(n->namespaceEquals(c.uri)) << c.text;
            EXPECT_TRUE(n->qualifiedNameEquals(c.text)) << c.text;
            EXPECT_EQ(n->hasNamespace(), *c.uri != 0) << c.text;
            const char* p = nullptr;
            EXPECT_EQ(std::string(p, n->getPrefix(&p)), c.prefix) << c.text;
        }
        const UVEPUtilName joined(c.local, c.uri, c.prefix);
        // Joining the parts must give back the text they came from, in both spellings. A name
        // without a local part is left out of this check.
        if (*c.local) {
            EXPECT_EQ(std::string(joined.full()), std::string(c.text)) << c.text;
        }
        const zent::FilterExpatName joinedView(c.local, c.uri, c.prefix);
        const zent::FilterExpatName copy(joinedView);
        EXPECT_EQ(std::string(copy.full()), std::string(joined.full()));
    }
    // Comparison covers the whole name: a shorter text is no match for a longer one, whichever
    // side it is on, and null equals nothing.
    EXPECT_FALSE(UVEPUtilName("ab").localNameEquals("a"));
    EXPECT_FALSE(UVEPUtilName("a").localNameEquals("ab"));
    EXPECT_FALSE(UVEPUtilName("a").localNameEquals(nullptr));
}

TEST(XPathNames, AttributeLists) {
    const std::string kvd = std::string(zent::kKVDNamespace) + "^href^k";
    // Built by hand, since a parser refuses a start tag with the same attribute twice. The count
    // passed below is in pairs, three for these six strings.
    const char* list[] = {"href", "1", kvd.c_str(), "2", "href", "3", nullptr};
    const zent::FilterExpatAttributes a(list, 3);
    const char* v = nullptr;
    EXPECT_TRUE(a.getAttributeValue("href", nullptr, &v));
    EXPECT_STREQ(v, "3");  // the last one
    EXPECT_TRUE(a.getAttributeValue("href", zent::kKVDNamespace, &v));
    EXPECT_STREQ(v, "2");
    EXPECT_FALSE(a.getAttributeValue("href", "urn:x", &v));
    // With duplicates the lookup by name returns the last value, but the comparison is true if one
    // of them fits, so "1" is found although getAttributeValue gives "3".
    EXPECT_TRUE(a.attributeValueEquals("href", nullptr, "1"));
    EXPECT_FALSE(a.attributeValueEquals("href", nullptr, "2"));
    EXPECT_TRUE(a.attributeValueEquals("href", zent::kKVDNamespace, "2"));
    // A beginning of a name is not enough; the length has to agree as well.
    EXPECT_FALSE(a.hasAttribute("hre", nullptr));
    const char *name = nullptr, *value = nullptr;
    // Indexes follow the order of the list from 0, so 1 is the namespaced entry, and its name
    // comes back unsplit. Both 3 and -1 lie outside and give false.
    EXPECT_TRUE(a.attributeAt(1, &name, &value));
    EXPECT_EQ(std::string(name), kvd);
    EXPECT_STREQ(value, "2");
    EXPECT_FALSE(a.attributeAt(3, &name, &value));
    EXPECT_FALSE(a.attributeAt(-1, &name, &value));
}

TEST(XPathNames, Utf8Characters) {
    size_t n = 0;
    EXPECT_EQ(UTF8toUCS4("a", 1, &n), uint32_t('a'));
    EXPECT_EQ(n, 1u);
    // The lead byte gives 2 and the next two give 0x02 and 0x2C, six bits each: 0x2000 + 0x80 +
    // 0x2C = 0x20AC. n reports how many bytes were used, which is what a caller needs to move on.
    EXPECT_EQ(UTF8toUCS4("\xE2\x82\xAC", 3, &n), 0x20ACu);
    EXPECT_EQ(n, 3u);
    // A sequence cut off after two bytes, one with an ordinary letter where a continuation byte
    // belongs, and a lone lead byte. The "A" is a literal of its own because it is a hex digit and
    // would otherwise be read as part of the escape.
    for (const std::string& bad : {std::string("\xE2\x82"), std::string("\xE2\x82" "A"), std::string("\xC3")}) {
        EXPECT_THROW(UTF8toUCS4(bad.data(), bad.size(), &n), const char*);
    }
}

}  // namespace
