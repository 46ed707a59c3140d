// XML trees as a host reads them: main-suite words 22 and 23 and suite 13.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/host.h"

namespace {

using host::Library;

// Main and Tree fetch the word table of one suite. The tests hand such a table to host::call
// together with a word constant and the arguments of that word, and read a null ZentrovaError* as
// success.
const uint64_t* Main() { return Library::get().suite(ZENTROVA_SUITE_MAIN); }
const uint64_t* Tree() { return Library::get().suite(ZENTROVA_SUITE_XML_TREE); }

// The outcome of one parse. When error is set, tree holds the marker written by ParseText and no
// tree, so a test has to look at error before it passes tree to Dump, Count or Destroy.
struct Parsed {
    ZentrovaError* error = nullptr;
    void* tree = nullptr;
};

// Parses text through a host stream that lives only for this call, so the tree has to stand
// without it afterwards. On success the caller owns the tree and gives it to Destroy. A chunk of 0
// is the setting for tests that don't care how the stream is split; the split tests pass 1 and up.
Parsed ParseText(const std::string& text, size_t chunk = 0) {
    host::MemInputStream in(text);
    in.chunk = chunk;
    Parsed p;
    p.tree = reinterpret_cast<void*>(0x1);  // must stay untouched on failure
    p.error = host::call<ZentrovaError*>(Main(), ZENTROVA_MAIN_PARSE_XML_TREE, in.context(), in.procs(), &p.tree);
    if (p.error) {
        // The marker is not null on purpose: a null start value could not tell a tree pointer that
        // was left alone from one that was cleared on the way out.
        EXPECT_EQ(p.tree, reinterpret_cast<void*>(0x1)) << "a tree was handed out with a record";
    }
    return p;
}

// The main-suite word takes the address of the handle. Here that is the address of this function's
// own parameter, so the caller's pointer keeps its old value and must not be used again.
void Destroy(void* tree) {
    EXPECT_EQ(host::call<ZentrovaError*>(Main(), ZENTROVA_MAIN_DESTROY_XML_TREE, &tree), nullptr);
}

// Uses EXPECT because gtest's ASSERT macros return without a value and so can't stand in a
// function that returns one. With n starting at 0, a refused call that leaves n alone gives an
// empty Dump.
uint32_t Count(void* tree) {
    uint32_t n = 0;
    EXPECT_EQ(host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_GET_ELEMENT_COUNT, tree, &n), nullptr);
    return n;
}

// The context is the std::string that Dump passes along with this callback. The space goes in
// front, so two calls leave " u^q^p=1 r=2", which Dump can append straight after the closing
// bracket of the value.
void CollectAttribute(void* context, const char* name, const char* value) {
    *static_cast<std::string*>(context) += std::string(" ") + name + "=" + value;
}

// One line per record: name, depth, parent (from the depth order), value, attributes.
std::vector<std::string> Dump(void* tree) {
    std::vector<std::string> lines;
    const uint32_t n = Count(tree);
    for (uint32_t k = 0; k < n; ++k) {
        const char* name = nullptr;
        const char* value = nullptr;
        uint32_t depth = 0;
        // A fresh string for each record; sharing one would carry the attributes of an element
        // over to the lines after it.
        std::string attrs;
        ZentrovaError* e = host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_GET_ELEMENT, tree, k, &name, &value,
                                                      &depth, static_cast<void*>(&attrs), &CollectAttribute);
        EXPECT_EQ(e, nullptr);
        // Name and value are copied into the line before the next record is fetched. The root has
        // depth 1, so "<r><a/></r>" gives "r/1 []" and "a/2 []".
        lines.push_back(std::string(name) + "/" + std::to_string(depth) + " [" + value + "]" + attrs);
    }
    return lines;
}

// A null record makes ASSERT_NE leave this helper only, and the calling test runs on. That is why
// ParseFailuresGiveARecordAndNoTree tests the pointer again before it reads severity. Without a
// message only category and code are compared.
void ExpectRecord(const ZentrovaError* e, uint64_t category, int64_t code, const char* message = nullptr) {
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->category, category) << host::Describe(e);
    EXPECT_EQ(e->code, code) << host::Describe(e);
    if (message) {
        EXPECT_STREQ(e->message, message);
    }
}

// Nested(2) is "<e><e></e></e>". Each start tag is three bytes long, and DeepNesting computes its
// expected column from that, so a longer element name would need a change there too.
std::string Nested(int depth) {
    std::string s;
    for (int k = 0; k < depth; ++k) s += "<e>";
    for (int k = 0; k < depth; ++k) s += "</e>";
    return s;
}

TEST(XmlTree, SuiteIsHandedOut) {
    const uint64_t* t = Tree();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t[0], 8u);
    // Asking again must give the same table, which lets the other tests call Tree() afresh at
    // every use.
    EXPECT_EQ(Tree(), t);
}

TEST(XmlTree, RecordsOfADocument) {
    // Covers three rules at once: the texts around b join to "xy" in the record of a, the
    // namespaced attribute is reported as uri^local^prefix, and the xmlns:p declaration is not
    // reported as an attribute.
    Parsed p = ParseText("<a>x<b/>y<c p:q=\"1\" xmlns:p=\"u\" r='2'/></a>");
    ASSERT_EQ(p.error, nullptr) << host::Describe(p.error);
    EXPECT_EQ(Dump(p.tree), (std::vector<std::string>{"a/1 [xy]", "b/2 []", "c/2 [] u^q^p=1 r=2"}));

    // An index at the count: null name and value, depth not written, no callback.
    const char* name = "x";
    const char* value = "x";
    // The start values "x" and 77 are ones the call would not produce here, so null proves that a
    // pointer was written and 77 proves that depth was not.
    uint32_t depth = 77;
    std::string attrs;
    // The three records have the indexes 0 to 2. Index 3 is the first one past them and still
    // counts as success, with the null name as the only sign of the end.
    EXPECT_EQ(host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_GET_ELEMENT, p.tree, 3u, &name, &value, &depth,
                                         static_cast<void*>(&attrs), &CollectAttribute),
              nullptr);
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(depth, 77u);
    EXPECT_TRUE(attrs.empty());
    Destroy(p.tree);
}

// Parents come from the open elements; text after a child belongs to the parent again.
TEST(XmlTree, StructureAndText) {
    // The rows pin how text is trimmed: white space is dropped only while the element has no text
    // yet, even inside CDATA. "\n  one <i>in</i> two\n" becomes "one  two\n", with one space from
    // each side of i and the final newline kept. Names lose their prefix, and elements that come
    // out of an entity become ordinary records.
    struct Case {
        const char* text;
        std::vector<std::string> records;
    } cases[] = {
        {"<r><a><b/></a><c/></r>", {"r/1 []", "a/2 []", "b/3 []", "c/2 []"}},
        {"<r>\n  \t</r>", {"r/1 []"}},
        {"<r>\n  one <i>in</i> two\n</r>", {"r/1 [one  two\n]", "i/2 [in]"}},
        {"<r><![CDATA[ <x> ]]>&amp;&#65;</r>", {"r/1 [<x> &A]"}},
        {"<p:r xmlns:p='urn:p' xmlns='urn:d'><k/></p:r>", {"r/1 []", "k/2 []"}},
        {"<?xml version='1.0'?><!--c--><r><?pi d?>t</r>", {"r/1 [t]"}},
        {"<!DOCTYPE r [<!ENTITY e '<i>v</i>w'>]><r>&e;</r>", {"r/1 [w]", "i/2 [v]"}},
    };
    for (const Case& c : cases) {
        Parsed p = ParseText(c.text);
        ASSERT_EQ(p.error, nullptr) << c.text << host::Describe(p.error);
        EXPECT_EQ(Dump(p.tree), c.records) << c.text;
        Destroy(p.tree);
    }
}

TEST(XmlTree, ParseFailuresGiveARecordAndNoTree) {
    struct Case {
        std::string text;
        int64_t code;
        const char* message;
    } cases[] = {
        {"<a></b>", 7, "Mismatched tag encountered"},
        {"", 3, "No element found"},
        {"<p:a/>", 29, "unbound namespace prefix"},
        {Nested(2048), 28, "User abort from limit handler"},
    };
    for (const Case& c : cases) {
        Parsed p = ParseText(c.text);
        ExpectRecord(p.error, 0, c.code, c.message);
        if (p.error) {
            EXPECT_EQ(p.error->severity, 3u);
        }
    }
    // Lines count from 1 and columns from 0. In "<a></b>" the start tag takes columns 0 to 2 and
    // "</" takes 3 and 4, so column 5 is the b of the wrong end tag.
    Parsed p = ParseText("<a></b>");
    ASSERT_NE(p.error, nullptr);
    EXPECT_EQ(p.error->line, 1);
    EXPECT_EQ(p.error->column, 5u);
    EXPECT_EQ(p.error->elementName, nullptr);
}

TEST(XmlTree, BudgetsOfTheTreeParse) {
    std::string siblings = "<a>";
    for (int k = 0; k < 3000; ++k) siblings += "<b/>";
    siblings += "</a>";
    // The entity is a single character, so 257 references expand to only 257 bytes. What gets
    // refused is therefore the number of references and not the size of the expanded text.
    auto references = [](int n) {
        std::string s = "<!DOCTYPE a [<!ENTITY r 'x'>]><a>";
        for (int k = 0; k < n; ++k) s += "&r;";
        return s + "</a>";
    };
    struct Case {
        const char* what;
        std::string text;
        // Zero is free to serve as the marker because a document that parses has at least the
        // record of its root.
        uint32_t records;  // 0: refused with {0, 28}
    } cases[] = {
        {"2047 nested", Nested(2047), 2047},
        {"2048 nested", Nested(2048), 0},
        {"3000 siblings", siblings, 3001},
        {"256 references", references(256), 1},
        {"257 references", references(257), 0},
    };
    // Each limit is tried on both sides: 2047 nested elements pass and 2048 don't, 256 references
    // pass and 257 don't. The 3000 siblings show that the nesting limit counts open elements and
    // not elements in total; with the root they make 3001 records.
    for (const Case& c : cases) {
        Parsed p = ParseText(c.text);
        if (c.records == 0) {
            ExpectRecord(p.error, 0, 28, "User abort from limit handler");
            // A refused parse has left no tree, so the count and the destruction below must be
            // skipped.
            continue;
        }
        ASSERT_EQ(p.error, nullptr) << c.what << host::Describe(p.error);
        EXPECT_EQ(Count(p.tree), c.records) << c.what;
        Destroy(p.tree);
    }
    // Parses the largest accepted document once more to see that its text arrives whole, with 256
    // characters and none cut at the limit.
    Parsed p = ParseText(references(256));
    ASSERT_EQ(p.error, nullptr);
    EXPECT_EQ(Dump(p.tree)[0], "a/1 [" + std::string(256, 'x') + "]");
    Destroy(p.tree);
}

// Host streams that hand out 1, 2, 3 ... bytes per read build the same tree.
TEST(XmlTree, SplitStreamsBuildTheSameTree) {
    // Holds UTF-8 sequences of two, three and four bytes in the entity value, the attributes and
    // the text. Small chunks cut through these, and also through the declaration, the entity
    // reference and the CDATA marks.
    const std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE r [<!ENTITY e 'caf\xc3\xa9'>]>\n"
        "<r xmlns:z=\"urn:z\" z:k=\"\xe2\x82\xac\">\n  \xf0\x9f\x98\x80 &e; <z:i a=\"\xc3\xa9\xc3\xa9\">t\xc3\xa9xt</z:i>"
        "<![CDATA[ \xe6\x97\xa5 ]]>tail</r>";
    Parsed whole = ParseText(doc);
    ASSERT_EQ(whole.error, nullptr) << host::Describe(whole.error);
    const std::vector<std::string> expected = Dump(whole.tree);
    // The two spaces after the entity's text are the one before z:i and the one that opens the
    // CDATA section. The second is kept because r already has text by then.
    EXPECT_EQ(expected[0], "r/1 [\xf0\x9f\x98\x80 caf\xc3\xa9  \xe6\x97\xa5 tail] urn:z^k^z=\xe2\x82\xac");
    Destroy(whole.tree);
    for (size_t chunk = 1; chunk <= 64; ++chunk) {
        Parsed p = ParseText(doc, chunk);
        ASSERT_EQ(p.error, nullptr) << chunk;
        EXPECT_EQ(Dump(p.tree), expected) << chunk;
        Destroy(p.tree);
    }
    // Errors must not depend on the split either: a is closed while b is still open, which is code
    // 7 for every chunk size.
    for (size_t chunk : {1, 2, 3, 7}) {
        Parsed p = ParseText("<a><b></a>", chunk);
        ExpectRecord(p.error, 0, 7);
    }
}

TEST(XmlTree, StreamFailures) {
    // The first six bytes are "<a><b/", so the failure comes after the parse has already seen the
    // start of a, and the unfinished tree must not be handed out.
    host::MemInputStream in("<a><b/><c/></a>");
    in.chunk = 3;
    in.failAfterBytes = 6;
    void* tree = nullptr;
    ExpectRecord(host::call<ZentrovaError*>(Main(), ZENTROVA_MAIN_PARSE_XML_TREE, in.context(), in.procs(), &tree),
                 4, 2);
    EXPECT_EQ(tree, nullptr);

    // An exception from the host's read function must come back as the same record as a failed
    // read instead of passing through the call.
    host::MemInputStream thrower("<a/>");
    thrower.throwOnRead = true;
    ExpectRecord(
        host::call<ZentrovaError*>(Main(), ZENTROVA_MAIN_PARSE_XML_TREE, thrower.context(), thrower.procs(), &tree),
        4, 2);
    EXPECT_EQ(tree, nullptr);

    // The next two calls give a well-formed stream with one bad argument each: first a procs table
    // with a count of 10, then no place to put the tree.
    host::MemInputStream ok("<a/>");
    ZentrovaInputStreamProcs tooLarge = ok.tableWithCount(10);
    ExpectRecord(host::call<ZentrovaError*>(Main(), ZENTROVA_MAIN_PARSE_XML_TREE, ok.context(), &tooLarge, &tree),
                 4, 2);
    ExpectRecord(host::call<ZentrovaError*>(Main(), ZENTROVA_MAIN_PARSE_XML_TREE, ok.context(), ok.procs(),
                                            static_cast<void**>(nullptr)),
                 4, 2);
    EXPECT_EQ(ok.closes, 0);  // the adapter never owns the host's stream
}

// The main word takes the address of a handle and accepts both a null handle and a null address.
// The word of the tree suite takes the handle itself and accepts null as well.
TEST(XmlTree, DestroyAndCreate) {
    void* none = nullptr;
    EXPECT_EQ(host::call<ZentrovaError*>(Main(), ZENTROVA_MAIN_DESTROY_XML_TREE, &none), nullptr);
    EXPECT_EQ(host::call<ZentrovaError*>(Main(), ZENTROVA_MAIN_DESTROY_XML_TREE, static_cast<void**>(nullptr)),
              nullptr);
    EXPECT_EQ(host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_DESTROY, static_cast<void*>(nullptr)), nullptr);

    // A tree made by hand starts with no elements. Unlike destruction, creation refuses a null
    // address, since the new tree would have nowhere to go.
    void* tree = nullptr;
    ASSERT_EQ(host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_CREATE, &tree), nullptr);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(Count(tree), 0u);
    EXPECT_EQ(host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_DESTROY, tree), nullptr);
    EXPECT_NE(host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_CREATE, static_cast<void**>(nullptr)), nullptr);
}

TEST(XmlTree, ValueConversions) {
    // The conversions need a tree as their handle and refuse null, as NullTreeHandles checks. An
    // empty tree is enough because the text comes in as an argument.
    void* tree = nullptr;
    ASSERT_EQ(host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_CREATE, &tree), nullptr);
    // Accepted are the lower-case words "true" and "false", or a number that counts as true when
    // its whole part is not zero. So "0.7" gives 0, "-1" gives 1, and twenty nines give 1 although
    // they fit no 64-bit integer.
    struct BoolCase {
        const char* text;
        int64_t expected;  // -1: refused
    } bools[] = {{"0", 0}, {"2", 1}, {"true", 1}, {"false", 0}, {"yes", -1}, {"True", -1}, {"0.7", 0},
                 {" 3 ", 1}, {"-1", 1}, {"99999999999999999999", 1}, {"", -1}, {nullptr, -1}};
    for (const BoolCase& c : bools) {
        // Neither 0 nor 1, so a refused conversion that wrote a result anyway would show.
        uint32_t v = 7;
        ZentrovaError* e = host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_PARSE_BOOL, tree, c.text, &v);
        const char* shown = c.text ? c.text : "(null)";
        if (c.expected < 0) {
            ExpectRecord(e, 3, 15, "Invalid attribute");
            EXPECT_EQ(v, 7u) << shown;
        } else {
            EXPECT_EQ(e, nullptr) << shown;
            EXPECT_EQ(v, static_cast<uint32_t>(c.expected)) << shown;
        }
    }
    // Fractions are cut towards zero, so "-12.9" gives -12 and ".5" gives 0. An exponent is passed
    // over, which makes "1e5" a 1, while other trailing letters as in "12px" are refused. Values
    // outside 32 bits are refused and not clamped.
    struct IntCase {
        const char* text;
        bool ok;
        int32_t expected;
    } ints[] = {{"12.9", true, 12},        {"-12.9", true, -12},        {"1e5", true, 1},
                {" 42 ", true, 42},        {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
                {"2147483648", false, 0},  {"-99999999999999999999", false, 0}, {"12px", false, 0},
                {"true", false, 0},        {".5", true, 0}};
    for (const IntCase& c : ints) {
        int32_t v = 7;
        ZentrovaError* e = host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_PARSE_INT, tree, c.text, &v);
        if (c.ok) {
            EXPECT_EQ(e, nullptr) << c.text;
            EXPECT_EQ(v, c.expected) << c.text;
        } else {
            ExpectRecord(e, 3, 15);
            EXPECT_EQ(v, 7) << c.text;
        }
    }
    // Here the exponent does count, so "-1e2" is -100. A comma or a percent sign after the digits
    // refuses the whole text instead of ending the number there.
    struct DoubleCase {
        const char* text;
        bool ok;
        double expected;
    } doubles[] = {{"2.5", true, 2.5}, {"-1e2", true, -100.0}, {" 7 ", true, 7.0}, {"1,5", false, 0}, {"5%", false, 0}};
    for (const DoubleCase& c : doubles) {
        double v = -3;
        ZentrovaError* e = host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_PARSE_DOUBLE, tree, c.text, &v);
        if (c.ok) {
            EXPECT_EQ(e, nullptr) << c.text;
            EXPECT_DOUBLE_EQ(v, c.expected) << c.text;
        } else {
            ExpectRecord(e, 3, 15);
            EXPECT_EQ(v, -3) << c.text;
        }
    }
    EXPECT_EQ(host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_DESTROY, tree), nullptr);
}

// Words 3 to 7 refuse a null tree with a record.
TEST(XmlTree, NullTreeHandles) {
    uint32_t u = 0;
    int32_t i = 0;
    double d = 0;
    const char* name = nullptr;
    void* nul = nullptr;
    // All five calls are made before the first record is looked at, so a record must stay readable
    // while later calls fail.
    ZentrovaError* results[] = {
        host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_GET_ELEMENT_COUNT, nul, &u),
        host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_GET_ELEMENT, nul, 0u, &name, &name, &u, nul,
                                   static_cast<ZentrovaXmlTreeAttributeProc>(nullptr)),
        host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_PARSE_BOOL, nul, "1", &u),
        host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_PARSE_INT, nul, "1", &i),
        host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_PARSE_DOUBLE, nul, "1", &d),
    };
    for (ZentrovaError* e : results) ExpectRecord(e, 4, 4, "Invalid param");
}

// The context counts the calls, and the second one throws after it has been counted.
void ThrowingCallback(void* context, const char*, const char*) {
    int& calls = *static_cast<int*>(context);
    if (++calls == 2) throw std::runtime_error("host callback failed");
}

TEST(XmlTree, ThrowingAttributeCallbackSkipsTheRest) {
    Parsed p = ParseText("<a x='1' y='2' z='3'/>");
    ASSERT_EQ(p.error, nullptr);
    int calls = 0;
    const char* name = nullptr;
    const char* value = nullptr;
    uint32_t depth = 0;
    ZentrovaError* e = host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_GET_ELEMENT, p.tree, 0u, &name, &value,
                                                  &depth, static_cast<void*>(&calls), &ThrowingCallback);
    // The callback runs for x, throws for y and is not called for z, so the count stays at 2. The
    // exception arrives as a record, and the name had already been written by then.
    ExpectRecord(e, 3, 13, "Unknown reader error");
    EXPECT_EQ(calls, 2);
    EXPECT_STREQ(name, "a");
    Destroy(p.tree);
}

// Hostile documents end with a record, or are read, without exhausting memory.
TEST(XmlTreeSecurity, BillionLaughs) {
    // Each of the nine levels refers ten times to the one below, so lol9 would expand to 10^9
    // copies of "lol", about 3 GB, from a document of under a kilobyte or so.
    std::string doc = "<!DOCTYPE lolz [<!ENTITY lol0 \"lol\">";
    for (int k = 1; k <= 9; ++k) {
        doc += "<!ENTITY lol" + std::to_string(k) + " \"";
        for (int j = 0; j < 10; ++j) doc += "&lol" + std::to_string(k - 1) + ";";
        doc += "\">";
    }
    doc += "]><lolz>&lol9;</lolz>";
    ExpectRecord(ParseText(doc).error, 0, 28, "User abort from limit handler");
    // The same in an attribute value.
    const std::string attr = doc.substr(0, doc.find("]>") + 2) + "<lolz a='&lol9;'/>";
    Parsed p = ParseText(attr);
    ASSERT_NE(p.error, nullptr);
    EXPECT_EQ(p.error->category, 0u);
    // In an attribute value either of two codes may end the parse, and the test accepts both.
    EXPECT_TRUE(p.error->code == 28 || p.error->code == 30) << host::Describe(p.error);
}

TEST(XmlTreeSecurity, DeepNesting) {
    Parsed p = ParseText(Nested(100000));
    ExpectRecord(p.error, 0, 28, "User abort from limit handler");
    EXPECT_EQ(p.error->line, 1);
    // The start tag that goes too deep is the 2048th. The 2047 before it take three bytes each on
    // one line, which puts it at the zero-based column 6141.
    EXPECT_EQ(p.error->column, 2047u * 3);
}

TEST(XmlTreeSecurity, HugeAttributeValue) {
    const size_t size = 50u << 20;
    std::string doc;
    // The 64 extra bytes hold the markup around the value, so the 50 MiB string is not copied
    // again while it grows.
    doc.reserve(size + 64);
    doc += "<a v=\"";
    doc.append(size, 'v');
    doc += "\"><b/></a>";
    Parsed p = ParseText(doc);
    // The source text is released before the tree is read, so the length measured below can only
    // come from data the tree holds itself.
    doc.clear();
    doc.shrink_to_fit();
    ASSERT_EQ(p.error, nullptr) << host::Describe(p.error);
    ASSERT_EQ(Count(p.tree), 2u);
    // Take is static and therefore converts to a plain function pointer; the Seen object reaches
    // it as the context. Storing only the length avoids another copy of the value.
    struct Seen {
        size_t length = 0;
        static void Take(void* c, const char*, const char* value) {
            static_cast<Seen*>(c)->length = std::strlen(value);
        }
    } seen;
    const char* name = nullptr;
    const char* value = nullptr;
    uint32_t depth = 0;
    ASSERT_EQ(host::call<ZentrovaError*>(Tree(), ZENTROVA_XML_TREE_GET_ELEMENT, p.tree, 0u, &name, &value, &depth,
                                         static_cast<void*>(&seen), &Seen::Take),
              nullptr);
    EXPECT_EQ(seen.length, size);
    Destroy(p.tree);
}

}  // namespace
