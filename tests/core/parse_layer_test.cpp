// The parse layer every reader runs on: error numbering, stops, budgets, the layer's own
// entity expansion (checked against expat's), split input.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/parse/xml_parser.h"
#include "core/suites.h"
#include "core/streams.h"
#include "host/host.h"

namespace {

using zent::ParseEnd;
using zent::XmlParser;

// Records every event as text; can stop or throw at the n-th start tag.
struct Recorder {
    std::vector<std::string> events;
    // Set by Make. Start reads its position through this pointer, so a Recorder has to go through
    // Make before it receives events.
    XmlParser* parser = nullptr;
    // Start tags are numbered from 0, so 1 means the second tag and -1 matches none.
    int stopAtStart = -1;
    int throwAtStart = -1;
    int starts = 0;
    uint64_t startLine = 0, startColumn = 0;

    // Joins adjacent pieces of text into one "T:" event. Expat may deliver a run of text in
    // several calls, depending on where the input was cut and on references, and without the
    // joining two equal parses could give different event lists.
    void text(const char* s, int n) {
        if (!events.empty() && events.back().rfind("T:", 0) == 0)
            events.back().append(s, static_cast<size_t>(n));
        else
            events.push_back("T:" + std::string(s, static_cast<size_t>(n)));
    }
    static Recorder& of(void* ud) { return *static_cast<Recorder*>(ud); }
    static void Start(void* ud, const char* name, const char** atts) {
        Recorder& r = of(ud);
        std::string e = "S:" + std::string(name);
        // The array holds name, value, name, value and ends with a null name.
        for (int k = 0; atts[k]; k += 2) e += std::string(" ") + atts[k] + "=" + atts[k + 1];
        r.events.push_back(e);
        r.startLine = r.parser->line();
        r.startColumn = r.parser->column();
        // The event is recorded before the throw or the stop, so the tag that triggers either one
        // is the last entry in the list.
        if (r.starts == r.throwAtStart) throw std::runtime_error("callback failure");
        if (r.starts++ == r.stopAtStart) zent::XML_SetErrorCode(r.parser, zent::kParseStop);
    }
    static void End(void* ud, const char* name) { of(ud).events.push_back("E:" + std::string(name)); }
    static void Chars(void* ud, const char* s, int n) { of(ud).text(s, n); }
    static void CdataStart(void* ud) { of(ud).events.push_back("C["); }
    static void CdataEnd(void* ud) { of(ud).events.push_back("C]"); }
    static void Pi(void* ud, const char* t, const char* d) {
        of(ud).events.push_back("P:" + std::string(t) + " " + d);
    }
    static void Comment(void* ud, const char* t) { of(ud).events.push_back("M:" + std::string(t)); }
};

struct Budgets {
    // While this is false, Make installs neither the budgets nor the handler, and the parser runs
    // as if none were given.
    bool set = false;
    // Index 0 limits start tags, 1 entity references and 2 the nesting depth.
    uint64_t value[3] = {zent::kBudgetUnlimited, zent::kBudgetUnlimited, zent::kBudgetUnlimited};
    // What the handler answers when a budget is used up: that many more are let through, and 0
    // ends the parse.
    uint64_t refill = 0;
    int asked = 0;
    static uint64_t Handler(void* arg, uint32_t) {
        Budgets* b = static_cast<Budgets*>(arg);
        ++b->asked;
        return b->refill;
    }
};

// The budgets the tree and FXG readers set.
Budgets ReaderBudgets() {
    Budgets b;
    b.set = true;
    b.value[0] = 0x7fffffff;
    b.value[1] = 256;
    b.value[2] = 2047;
    return b;
}

struct Outcome {
    ParseEnd end = ParseEnd::kComplete;
    int32_t code = 0;
    uint64_t line = 0, column = 0;
    std::vector<std::string> events;
};

// The parser keeps pointers to rec and budgets, so both must outlive it. The callers declare them
// before the parser, which is therefore destroyed first.
std::unique_ptr<XmlParser> Make(Recorder& rec, Budgets* budgets) {
    std::unique_ptr<XmlParser> p = XmlParser::Create();
    rec.parser = p.get();
    p->setUserData(&rec);
    p->setElementHandler(&Recorder::Start, &Recorder::End);
    p->setCharacterDataHandler(&Recorder::Chars);
    p->setCdataSectionHandler(&Recorder::CdataStart, &Recorder::CdataEnd);
    p->setProcessingInstructionHandler(&Recorder::Pi);
    p->setCommentHandler(&Recorder::Comment);
    if (budgets && budgets->set) {
        for (uint32_t k = 0; k < 3; ++k) p->setBudget(k, budgets->value[k]);
        p->setBudgetHandler(&Budgets::Handler, budgets);
    }
    return p;
}

// Where a parse ended, and the events it gave.
Outcome OutcomeOf(const XmlParser& p, ParseEnd end, const Recorder& rec) {
    Outcome o;
    o.end = end;
    o.code = p.errorCode();
    o.line = p.line();
    o.column = p.column();
    o.events = rec.events;
    return o;
}

// Parse text in pieces of `chunk` bytes (0: one piece), then a final empty piece.
Outcome Parse(const std::string& text, Budgets* budgets = nullptr, size_t chunk = 0, Recorder* use = nullptr) {
    // A caller passes its own Recorder to preset a stop; otherwise a fresh one is used.
    Recorder own;
    Recorder& rec = use ? *use : own;
    std::unique_ptr<XmlParser> p = Make(rec, budgets);
    bool going = true;
    // For empty text the step is 0, but the loop below is then not entered, so it cannot spin.
    const size_t step = chunk ? chunk : text.size();
    for (size_t at = 0; going && at < text.size(); at += step)
        going = p->parse(text.data() + at, std::min(step, text.size() - at), false);
    // Only the final call tells the parser that the input is over, which is how "<a>" comes to
    // fail as cut off. It is skipped once a piece has returned false, so the end already reached
    // is the one reported.
    if (going) p->parse(nullptr, 0, true);
    return OutcomeOf(*p, p->end(), rec);
}

// The same through parseStream, the host handing out at most `chunk` bytes a read (0: as
// many as asked) and the parser asking for `pieceSize` at a time.
Outcome ParseStreamed(const std::string& text, Budgets* budgets, size_t chunk, size_t pieceSize = 16384) {
    host::MemInputStream mem(text);
    mem.chunk = chunk;
    zent::PrivateZentrovaIQVSInputStream in(mem.context(), mem.procs(), false);
    Recorder rec;
    std::unique_ptr<XmlParser> p = Make(rec, budgets);
    const ParseEnd end = p->parseStream(in, pieceSize);
    return OutcomeOf(*p, end, rec);
}

std::string Nested(int depth) {
    std::string s;
    for (int k = 0; k < depth; ++k) s += "<e>";
    for (int k = 0; k < depth; ++k) s += "</e>";
    return s;
}

// Each "&r;" is one counted reference and yields one 'x', so the length of the text shows how many
// were let through.
std::string References(int count) {
    std::string s = "<!DOCTYPE a [<!ENTITY r \"x\">]><a>";
    for (int k = 0; k < count; ++k) s += "&r;";
    return s + "</a>";
}

int Count(const std::vector<std::string>& events, const std::string& prefix) {
    int n = 0;
    for (const std::string& e : events) n += e.rfind(prefix, 0) == 0;
    return n;
}

TEST(ParseLayer, ErrorNumbering) {
    struct Case {
        const char* text;
        int32_t code;
    } cases[] = {
        {"<a/>", 0},
        {"", 3},                                     // no element found
        {"hello", 2},                                // syntax error
        {"<a>", 3},                                  // cut off
        {"<a></b>", 7},                              // mismatched tag
        {"<a x='1' x='2'/>", 8},                     // duplicate attribute
        {"<a/><b/>", 9},                             // junk after the root
        {"<a>&nope;</a>", 11},                       // undefined entity
        {"<p:a/>", 29},                              // unbound prefix
        {"<a xmlns:p=''/>", 30},                     // stock codes past 26 are generic
        {"<a xmlns:xml='urn:other'/>", 30},
        {"<a>\xff</a>", 4},                          // invalid token
    };
    for (const Case& c : cases) {
        Outcome o = Parse(c.text);
        EXPECT_EQ(o.code, c.code) << c.text;
        // Code 0 goes with a complete parse, and the other codes in this table with a failed one.
        EXPECT_EQ(o.end, c.code ? ParseEnd::kFailed : ParseEnd::kComplete) << c.text;
    }
}

TEST(ParseLayer, ErrorRecordCarriesPosition) {
    std::unique_ptr<XmlParser> p = XmlParser::Create();
    const std::string text = "<a>\n  <b></c>";
    EXPECT_FALSE(p->parse(text.data(), text.size(), true));
    xqvs::QVSError r;
    p->fillErrorRecord(r);
    EXPECT_EQ(r.category, 0u);
    EXPECT_EQ(r.code, 7);
    EXPECT_EQ(r.severity, 3u);
    EXPECT_EQ(r.line, 2);
    // Columns count from 0. The second line is two spaces, "<b>" at 2 and "</" at 5, so the
    // mismatched name 'c' is at 7.
    EXPECT_EQ(r.column, 7u);
    EXPECT_STREQ(r.message, "Mismatched tag encountered");
}

TEST(ParseLayer, NamesAreTripletsWithCaret) {
    Outcome o = Parse("<p:a xmlns:p='u' xmlns='d' p:q='1' r='2'><b/></p:a>");
    ASSERT_EQ(o.end, ParseEnd::kComplete);
    ASSERT_GE(o.events.size(), 2u);
    // A prefixed name comes as uri^local^prefix. The attribute r has no prefix and so stays bare,
    // as the default namespace does not apply to attributes. The xmlns declarations are not among
    // the attributes.
    EXPECT_EQ(o.events[0], "S:u^a^p u^q^p=1 r=2");
    // With the default namespace there is no prefix to give, so the name has only two parts.
    EXPECT_EQ(o.events[1], "S:d^b");
}

// A stop is a normal end, and nothing reaches the reader after it: not the end of an
// empty element, not text, not a later element.
TEST(ParseLayer, StopEndsBeforeAnyFurtherEvent) {
    for (const char* text : {"<a><b/>text<c/></a>", "<a><b>x</b></a>"}) {
        Recorder rec;
        rec.stopAtStart = 1;
        Outcome o = Parse(text, nullptr, 0, &rec);
        EXPECT_EQ(o.end, ParseEnd::kStopped) << text;
        // A requested stop and a used-up budget share code 28; only the ParseEnd value tells them
        // apart.
        EXPECT_EQ(o.code, 28);
        EXPECT_EQ(o.events, (std::vector<std::string>{"S:a", "S:b"})) << text;
    }
}

TEST(ParseLayer, StopRequestedBeforeParsingEndsAtOnce) {
    Recorder rec;
    std::unique_ptr<XmlParser> p = Make(rec, nullptr);
    p->setErrorCode(0);  // ignored
    p->stop();
    // The stop is kept until parse is called, which then returns false without delivering the root
    // tag.
    EXPECT_FALSE(p->parse("<a/>", 4, true));
    EXPECT_EQ(p->end(), ParseEnd::kStopped);
    EXPECT_TRUE(rec.events.empty());
}

TEST(ParseLayer, CallbackExceptionIsRethrownAfterExpatReturns) {
    Recorder rec;
    rec.throwAtStart = 1;
    std::unique_ptr<XmlParser> p = Make(rec, nullptr);
    const std::string text = "<a><b/><c/></a>";
    // Expat is C code, which an exception must not unwind through. The layer therefore holds the
    // exception until expat has returned and throws it from parse.
    EXPECT_THROW(p->parse(text.data(), text.size(), true), std::runtime_error);
    EXPECT_TRUE(p->ended());
    EXPECT_EQ(rec.events, (std::vector<std::string>{"S:a", "S:b"}));
    // A parse ended by an exception stays ended: the next call returns false and does not throw
    // again.
    EXPECT_FALSE(p->parse(nullptr, 0, true));
}

TEST(ParseLayer, BudgetEdges) {
    // A budget of n lets n through and refuses the next. With 2048 nested elements, 2047 start
    // tags are delivered and the refused one is not. The 3000 siblings pass the depth budget of
    // 2047 because depth falls again at each end tag and never goes above 2.
    struct Case {
        const char* what;
        std::string text;
        ParseEnd end;
        int starts;
    } cases[] = {
        {"2047 nested", Nested(2047), ParseEnd::kComplete, 2047},
        {"2048 nested", Nested(2048), ParseEnd::kExhausted, 2047},
        {"3000 siblings", "<a>" + [] {
             std::string s;
             for (int k = 0; k < 3000; ++k) s += "<b/>";
             return s;
         }() + "</a>",
         ParseEnd::kComplete, 3001},
        {"256 references", References(256), ParseEnd::kComplete, 1},
        {"257 references", References(257), ParseEnd::kExhausted, 1},
    };
    for (const Case& c : cases) {
        Budgets b = ReaderBudgets();
        Outcome o = Parse(c.text, &b);
        EXPECT_EQ(o.end, c.end) << c.what;
        EXPECT_EQ(Count(o.events, "S:"), c.starts) << c.what;
        if (c.end == ParseEnd::kExhausted) {
            EXPECT_EQ(o.code, 28) << c.what;
        }
    }
    // 257 references deliver 256 characters before the cut.
    Budgets b = ReaderBudgets();
    Outcome o = Parse(References(257), &b);
    // The start tag and one run of text, which Recorder::text joined from the separate expansions.
    // No end tag follows the cut.
    ASSERT_EQ(o.events.size(), 2u);
    EXPECT_EQ(o.events[1], "T:" + std::string(256, 'x'));
}

TEST(ParseLayer, ExhaustedDepthReportsTheRefusedTag) {
    Budgets b = ReaderBudgets();
    b.value[2] = 2;
    Outcome o = Parse("<a>\n <b>\n  <c/></b></a>", &b);
    EXPECT_EQ(o.end, ParseEnd::kExhausted);
    EXPECT_EQ(o.line, 3u);
    // The position is that of the '<' of the refused "<c/>", after two spaces on the third line,
    // and not of the parent or the last delivered tag.
    EXPECT_EQ(o.column, 2u);
}

TEST(ParseLayer, RefillLetsThatManyMoreThrough) {
    // The budget is 256, so the handler is first asked at reference 257. An answer of 10 covers
    // 257 to 266: 266 references need one question, and the 267th needs a second.
    struct Case {
        int references;
        uint64_t refill;
        ParseEnd end;
        int asked;
    } cases[] = {
        {266, 10, ParseEnd::kComplete, 1},
        {267, 10, ParseEnd::kComplete, 2},  // asked again at the 267th, answers 10 again
        {257, 0, ParseEnd::kExhausted, 1},
    };
    for (const Case& c : cases) {
        Budgets b = ReaderBudgets();
        b.refill = c.refill;
        Outcome o = Parse(References(c.references), &b);
        EXPECT_EQ(o.end, c.end) << c.references;
        EXPECT_EQ(b.asked, c.asked) << c.references;
    }
    // Start tags: a budget of 3 stops the fourth.
    Budgets b;
    b.set = true;
    // The other two budgets stay unlimited, so only the count of start tags can end this parse: a,
    // b and c pass and d is refused.
    b.value[0] = 3;
    Outcome o = Parse("<a><b/><c/><d/></a>", &b);
    EXPECT_EQ(o.end, ParseEnd::kExhausted);
    EXPECT_EQ(Count(o.events, "S:"), 3);
}

TEST(ParseLayer, UnlimitedOrUnhandledBudgetsNeverStop) {
    Budgets none;  // budgets set but no handler
    none.value[0] = 0;
    none.value[1] = 0;
    none.value[2] = 0;
    std::unique_ptr<XmlParser> p = XmlParser::Create();
    for (uint32_t k = 0; k < 3; ++k) p->setBudget(k, 0);
    const std::string text = Nested(3000) + "";
    // Without a handler even a budget of 0 is not enforced, and 3000 nested elements pass.
    EXPECT_TRUE(p->parse(text.data(), text.size(), true));

    Budgets unlimited;
    unlimited.set = true;  // handler set, every budget 0xFFFFFFFF
    EXPECT_EQ(Parse(Nested(3000), &unlimited).end, ParseEnd::kComplete);
    EXPECT_EQ(Parse(References(1000), &unlimited).end, ParseEnd::kComplete);
    // An unlimited budget is not a large one that runs out: the handler was never asked, even
    // after 3000 start tags and 1000 references.
    EXPECT_EQ(unlimited.asked, 0);

    // The value set earlier is still there after the parse, though it was not enforced. An index
    // past the three budgets reads as unlimited.
    EXPECT_EQ(p->getBudget(1), 0u);
    EXPECT_EQ(p->getBudget(7), zent::kBudgetUnlimited);
}

// References are counted wherever they are made: in content, in attribute values (nested
// references included), between declarations; predefined entities and character
// references are not.
TEST(ParseLayer, WhatCountsAsAReference) {
    // References inside a replacement text add to the one that brought it in: "&f;" whose text is
    // "&e;&e;" counts 1 + 2 = 3. For the entity holding markup, "&e;" counts 1 and the "&f;" in
    // the attribute it brings in 1 more. An external entity counts even though no text is
    // delivered for it.
    struct Case {
        const char* what;
        const char* text;
        int counted;
    } cases[] = {
        {"content", "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;&e;</a>", 2},
        {"predefined and character", "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&amp;&#65;&#x42;&lt;</a>", 0},
        {"attribute", "<!DOCTYPE a [<!ENTITY e 'x'>]><a v='&e;&e;' w='&amp;'/>", 2},
        {"nested in attribute", "<!DOCTYPE a [<!ENTITY e 'x'><!ENTITY f '&e;&e;'>]><a v='&f;'/>", 3},
        {"nested in content", "<!DOCTYPE a [<!ENTITY e 'x'><!ENTITY f '&e;&e;'>]><a>&f;</a>", 3},
        {"markup in content", "<!DOCTYPE a [<!ENTITY e '<b v=\"&f;\"/>'><!ENTITY f 'y'>]><a>&e;</a>", 2},
        {"parameter entity", "<!DOCTYPE a [<!ENTITY % p ''> %p; %p;]><a/>", 2},
        {"external entity", "<!DOCTYPE a [<!ENTITY x SYSTEM 'x.xml'>]><a>&x;</a>", 1},
        {"CDATA text", "<!DOCTYPE a [<!ENTITY e 'x'>]><a><![CDATA[&e;]]></a>", 0},
    };
    for (const Case& c : cases) {
        // Just enough budget passes; one less is exhausted.
        for (int less = 0; less <= (c.counted ? 1 : 0); ++less) {
            Budgets b = ReaderBudgets();
            // The handler's refill is 0 here, so the first reference past this number ends the
            // parse.
            b.value[1] = static_cast<uint64_t>(c.counted - less);
            Outcome o = Parse(c.text, &b);
            EXPECT_EQ(o.end, less ? ParseEnd::kExhausted : ParseEnd::kComplete) << c.what << " less " << less;
        }
    }
}

// Where the layer expands references itself (while they are counted), readers see what
// expat's own expansion gives them, and errors inside replacement texts keep their codes.
TEST(ParseLayer, OwnExpansionMatchesExpat) {
    // Character references in an entity's value are replaced when it is declared. "&#38;amp;" is
    // thus stored as "&amp;" and reads as '&' when used, and "&#13;" is stored as a bare carriage
    // return, which must not be turned into a line feed on the way to the reader.
    const char* docs[] = {
        "<!DOCTYPE a [<!ENTITY e 'one &amp; two'>]><a>[&e;]</a>",
        "<!DOCTYPE a [<!ENTITY e '<b x=\"1\">t<c/></b>'>]><a>&e;&e;</a>",
        "<!DOCTYPE a [<!ENTITY in '<i/>'><!ENTITY e 'A&in;B&#38;amp;C'>]><a>&e;</a>",
        "<!DOCTYPE a [<!ENTITY e '<p:b p:y=\"2\"/><d/>'>]><a xmlns:p='urn:p' xmlns='urn:d'>&e;</a>",
        "<!DOCTYPE a [<!ENTITY e '<b xmlns=\"\"/>'>]><a xmlns='urn:d'>&e;</a>",
        "<!DOCTYPE a [<!ENTITY e '<b xml:lang=\"en\"/>'>]><a>&e;</a>",
        "<!DOCTYPE a [<!ENTITY e 'x&#13;y'>]><a>&e;</a>",
        "<!DOCTYPE a [<!ENTITY e 'x&#13;y<b\nv=\"&#13;>\"/>z&#13;'>]><a>&e;</a>",
        "<!DOCTYPE a [<!ENTITY e '<![CDATA[&lt;]]><?pi d?><!--c-->'>]><a>&e;</a>",
        "<!DOCTYPE a [<!ENTITY t 'tt'>]><a v='&t;&t;'>&t;</a>",
        "<!DOCTYPE a [<!ENTITY e '<b>'>]><a>&e;</a>",                      // unbalanced: 13
        "<!DOCTYPE a [<!ENTITY e '</a>'>]><a>&e;</a>",                     // 13
        "<!DOCTYPE a [<!ENTITY e '<q:b/>'>]><a>&e;</a>",                   // unbound prefix: 29
        "<!DOCTYPE a [<!ENTITY e '&f;'><!ENTITY f '&e;'>]><a>&e;</a>",     // recursion: 12
        "<!DOCTYPE a [<!ENTITY e '<?xml version=\"1.0\"?><b/>'>]><a>&e;</a>",  // 17
        "<!DOCTYPE a [<!ENTITY e ']]>'>]><a>&e;</a>",
        "<!DOCTYPE a [<!ENTITY e 'x'>]><a>\n &e;<b>&undeclared;</b></a>",
    };
    for (const char* doc : docs) {
        // With no budgets expat expands the references itself; with them the layer does. No
        // document here comes near a limit, so any difference between the two runs lies in the
        // expansion.
        Outcome native = Parse(doc);
        Budgets b = ReaderBudgets();
        Outcome counted = Parse(doc, &b);
        EXPECT_EQ(counted.code, native.code) << doc;
        EXPECT_EQ(counted.end, native.end) << doc;
        EXPECT_EQ(counted.events, native.events) << doc;
    }
}

TEST(ParseLayer, ErrorInsideExpansionReportsTheReference) {
    Budgets b = ReaderBudgets();
    Outcome o = Parse("<!DOCTYPE a [<!ENTITY e '<b>'>]>\n<a>\n  &e;</a>", &b);
    EXPECT_EQ(o.code, 13);
    // Line and column are those of "&e;" in the document, after two spaces on its third line. A
    // position within the replacement text would mean nothing to someone looking at the input.
    EXPECT_EQ(o.line, 3u);
    EXPECT_EQ(o.column, 2u);
}

TEST(ParseLayer, StopInsideExpansionEndsEverything) {
    Recorder rec;
    // Counting from 0, the third start tag is c, inside the replacement text. The stop must also
    // end the document around it: neither d from the entity nor z after the reference is
    // delivered, while the end of b came before the stop.
    rec.stopAtStart = 2;
    Budgets b = ReaderBudgets();
    Outcome o = Parse("<!DOCTYPE a [<!ENTITY e '<b/><c/><d/>'>]><a>&e;<z/></a>", &b, 0, &rec);
    EXPECT_EQ(o.end, ParseEnd::kStopped);
    EXPECT_EQ(o.events, (std::vector<std::string>{"S:a", "S:b", "E:b", "S:c"}));
}

// Every split of the input gives the events of the whole, also with multi-byte
// characters, references, CDATA and a long attribute cut anywhere.
TEST(ParseLayer, SplitInputGivesTheSameEvents) {
    const std::string doc =
        "<?xml version='1.0' encoding='utf-8'?>\n<!DOCTYPE r [<!ENTITY e '<i>\xc3\xa9</i>'><!ENTITY t 'T'>]>"
        "<r xmlns:p='urn:p' p:k='\xe2\x82\xac&t;'>caf\xc3\xa9 \xf0\x9f\x98\x80&e;<![CDATA[<x>]]><!--c--><?pi x?>"
        "<p:s a='" +
        std::string(300, 'v') + "'/>&amp;&#x20AC;</r>";
    // One pass uses expat's expansion and the other the layer's own. The Budgets object can serve
    // many parses because Make hands its values to each new parser, so one parse does not use up
    // the next one's budget.
    for (Budgets* budgets : {static_cast<Budgets*>(nullptr), new Budgets(ReaderBudgets())}) {
        const Outcome whole = Parse(doc, budgets);
        ASSERT_EQ(whole.end, ParseEnd::kComplete);
        for (size_t chunk = 1; chunk <= 40; ++chunk) {
            // Pieces of one byte cut every multi-byte character, reference and CDATA marker in the
            // document; longer ones cut them at varying places.
            const Outcome split = Parse(doc, budgets, chunk);
            EXPECT_EQ(split.end, ParseEnd::kComplete) << chunk;
            EXPECT_EQ(split.events, whole.events) << chunk;
            // Read from a stream, straight into the parser's own buffer.
            const Outcome streamed = ParseStreamed(doc, budgets, 0, chunk);
            EXPECT_EQ(streamed.end, ParseEnd::kComplete) << chunk;
            EXPECT_EQ(streamed.events, whole.events) << chunk;
        }
        delete budgets;
    }
}

// A token far longer than the pieces it arrives in is read at once when complete.
TEST(ParseLayer, LongTokenAcrossManyPieces) {
    // The value is 4 MiB and arrives in over 1024 pieces of 4096 bytes. Scanning the unfinished
    // token again from its start for each piece would read about 2 GB, so the layer has to hold
    // the token back until it can be completed.
    const std::string doc = "<a v='" + std::string(4 << 20, 'x') + "'><b/></a>";
    Recorder rec;
    std::unique_ptr<XmlParser> p = Make(rec, nullptr);
    for (size_t at = 0; at < doc.size(); at += 4096)
        ASSERT_TRUE(p->parse(doc.data() + at, std::min<size_t>(4096, doc.size() - at), false));
    ASSERT_TRUE(p->parse(nullptr, 0, true));
    // The start and end of a and of b, with no text between them.
    ASSERT_EQ(rec.events.size(), 4u);
    EXPECT_EQ(rec.events[0].size(), std::string("S:a v=").size() + (4u << 20));
    EXPECT_EQ(rec.events[1], "S:b");
    // From a stream: the pieces that arrive while the token is held back, and those after it.
    const Outcome streamed = ParseStreamed(doc + "<c/>", nullptr, 4096, 4096);
    ASSERT_EQ(streamed.end, ParseEnd::kFailed);  // junk after the root element
    ASSERT_EQ(streamed.events.size(), 4u);
    EXPECT_EQ(streamed.events[0], rec.events[0]);
    EXPECT_EQ(streamed.events[3], "E:a");
    EXPECT_EQ(streamed.line, 1u);
    // The document is a single line and columns count from 0, so the junk tag appended to it
    // starts at column doc.size(). The held-back pieces must not shift that position.
    EXPECT_EQ(streamed.column, doc.size());
}

TEST(ParseLayer, ParseStreamReadsUntilTheEnd) {
    struct Case {
        std::string text;
        size_t chunk;
        ParseEnd end;
    } cases[] = {
        {"<a><b/></a>", 0, ParseEnd::kComplete},
        {"<a><b/></a>", 1, ParseEnd::kComplete},
        {"<a></b>", 3, ParseEnd::kFailed},
        {"", 0, ParseEnd::kFailed},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseStreamed(c.text, nullptr, c.chunk).end, c.end) << c.text << " / " << c.chunk;
    // A failing host read propagates as the adapter's exception.
    host::MemInputStream mem("<a><b/></a>");
    mem.chunk = 2;
    // The host fails partway through the 11 bytes, after some input has already been parsed.
    mem.failAfterBytes = 4;
    zent::PrivateZentrovaIQVSInputStream in(mem.context(), mem.procs(), false);
    std::unique_ptr<XmlParser> p = XmlParser::Create();
    EXPECT_THROW(p->parseStream(in, 16384), zent::error);
}

// Main-suite word 6 takes the parser object the readers hand to hosts.
TEST(ParseLayer, ParserPositionWord) {
    const zent::SuiteWord* suite = nullptr;
    ASSERT_EQ(zent::LoadMainSuite(&suite), 0u);
    // A suite is a table of untyped words, so the entry must be cast to its procedure type before
    // it can be called.
    auto position = reinterpret_cast<Zentrova_GetParserPositionProc>(suite[ZENTROVA_MAIN_GET_PARSER_POSITION]);
    struct Seen {
        XmlParser* parser;
        Zentrova_GetParserPositionProc position;
        uint32_t line = 0, column = 0;
        static void Start(void* ud, const char* name, const char**) {
            Seen* s = static_cast<Seen*>(ud);
            // The position is asked for inside the callback, while the parser stands at the tag
            // being delivered.
            if (std::string(name) == "b") s->position(s->parser, &s->line, &s->column);
        }
    };
    std::unique_ptr<XmlParser> p = XmlParser::Create();
    Seen seen{p.get(), position};
    p->setUserData(&seen);
    p->setElementHandler(&Seen::Start, nullptr);
    const std::string text = "<a>\n\n   <b/></a>";
    ASSERT_TRUE(p->parse(text.data(), text.size(), true));
    EXPECT_EQ(seen.line, 3u);
    EXPECT_EQ(seen.column, 3u);
    // Starting from 9 shows that a null parser makes the call write zeros, and not just leave the
    // two values alone.
    uint32_t line = 9, column = 9;
    EXPECT_EQ(position(nullptr, &line, &column), nullptr);
    EXPECT_EQ(line, 0u);
    EXPECT_EQ(column, 0u);
}

}  // namespace
