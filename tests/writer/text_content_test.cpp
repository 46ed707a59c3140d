// Character data, CDATA sections, verbatim XML and foreign elements: escaping, where each
// may stand, refused bytes and names, namespace declarations and line breaks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/priv_attrs.h"
#include "core/vocab/vocab.h"
#include "tests/writer/writer_kit.h"
#include "writer/export_keys.h"

namespace {

using namespace testw;
namespace prop = zent::kvdprop_id;

constexpr const char* kNoName = nullptr;

// An item part whose first element is the collection given (0: nothing open); the output
// after it.
struct ContentWriter : Writer {
    explicit ContentWriter(int32_t collection) : Writer(false) {
        if (collection) call<5>(collection);
        sink.data.clear();
    }
};

TEST(TextContent, CharactersEscapedAndPlaced) {
    struct Case {
        int32_t collection;
        const char* text;
        int32_t length;
        Rec result;
        const char* written;
    } cases[] = {
        {prop::characters, "a<b&c>\"q\"\n", 0, kOk, ">a&lt;b&amp;c&gt;\"q\"&#xA;"},
        {prop::characters, "it's", 0, kOk, ">it's"},
        {prop::characters, "\"it's\"", 0, kOk, ">&quot;it&apos;s&quot;"},
        {prop::characters, "abcdef", 3, kOk, ">abc"},
        {prop::characters, "abcdef", 0, kOk, ">abcdef"},
        {prop::characters, "a\xFF" "b", 0, W(1, 2), ""},  // no UTF-8: nothing of it
        {prop::characters, "a\xC3", 0, W(11, 2), ""},     // cut off inside a sequence
        {prop::characters, "a\0b", 3, W(1, 2), ""},       // an embedded NUL
        {prop::script, nullptr, 0, kOk, ""},               // nothing, not even the ">"
        {prop::script, "x", 0, kOk, ">x"},
        {prop::elements, "x", 0, W(13, 2), ""},
        {0, "x", 0, W(13, 2), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        ContentWriter w(c.collection);
        EXPECT_EQ(R(w.call<108>(c.text, c.length)), c.result);
        EXPECT_EQ(w.out(), c.written);
    }
}

TEST(TextContent, CdataAndRawXml) {
    struct Case {
        int word;
        int32_t collection;
        const char* text;
        int32_t length;
        Rec result;
        std::string written;
    } cases[] = {
        {109, prop::characters, "a]]>b", 0, kOk, "><![CDATA[a]]>]]&gt;<![CDATA[b]]>"},
        {109, prop::script, "", 0, kOk, "><![CDATA[]]>"},
        {109, prop::privateData, "x", 0, kOk, "><![CDATA[x]]>"},  // inside an XML-valued collection
        {109, prop::elements, "x", 0, W(13, 2), ""},
        {109, 0, "x", 0, W(13, 2), ""},  // not before the first element
        {109, prop::characters, "a\0b", 3, W(1, 2), ""},
        // A section holds only what XML can: no UTF-8 is refused whole, control bytes go.
        {109, prop::characters, "a\xFF" "b", 0, W(1, 2), ""},
        {109, prop::characters, "a\xC3", 0, W(11, 2), ""},
        {109, prop::characters, "a\x01" "b\tc\xC3\xA9", 0, kOk, "><![CDATA[ab\tc\xC3\xA9]]>"},
        {112, prop::privateData, "<x a=\"1\">&amp;</x>", 0, kOk, "><x a=\"1\">&amp;</x>"},
        {112, prop::privateData, "<x/>", 2, kOk, "><x"},
        {112, prop::privateData, "a\0b", 3, W(1, 2), ""},
        // Raw XML goes out as it is, so a control byte XML cannot hold refuses it whole.
        {112, prop::privateData, "<x>\x01\x02</x>", 0, W(1, 2), ""},
        {112, prop::privateData, "<x>\x1F</x>", 0, W(1, 2), ""},
        {112, prop::privateData, "<x>\t\r\n</x>", 0, kOk, "><x>\t\r\n</x>"},
        {112, prop::characters, "<x/>", 0, W(13, 2), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.word) + " " + c.text);
        ContentWriter w(c.collection);
        const ZentrovaError* e = c.word == 109 ? w.call<109>(c.text, c.length) : w.call<112>(c.text, c.length);
        EXPECT_EQ(R(e), c.result);
        EXPECT_EQ(w.out(), c.written);
    }
}

// Inside a foreign element (or text) no line break or indentation is added: it would become
// content of the element.
TEST(ForeignElements, DeclarationsAndNesting) {
    ContentWriter w(prop::privateData);
    EXPECT_EQ(R(w.call<194>("e", nullptr, "p", "urn:p")), kOk);
    EXPECT_EQ(R(w.call<194>("same", nullptr, "p", "urn:p")), kOk);
    EXPECT_EQ(R(w.call<195>("same", "p", "urn:p")), kOk);
    EXPECT_EQ(R(w.call<194>("other", nullptr, "p", "urn:q")), kOk);
    EXPECT_EQ(R(w.call<108>("t", 0)), kOk);
    EXPECT_EQ(R(w.call<195>("other", "p", "urn:q")), kOk);
    EXPECT_EQ(R(w.call<195>("e", "p", "urn:p")), kOk);
    // Inside an XML-valued collection white space is raw text: no line break either.
    EXPECT_EQ(w.out(), "><p:e xmlns:p=\"urn:p\"><p:same/><p:other xmlns:p=\"urn:q\">t</p:other></p:e>");

    // An element e with the private attributes, at the top of a part.
    auto withAttributes = [](zent::RNPrivAttrs& set) {
        ContentWriter a(0);
        EXPECT_EQ(R(a.call<194>("e", static_cast<void*>(&set), kNoName, kNoName)), kOk);
        EXPECT_EQ(R(a.call<195>("e", kNoName, kNoName)), kOk);
        return a.out();
    };
    // Private attributes: one declaration per prefix, xmlns entries as declarations only.
    zent::RNPrivAttrs set;
    set.addAttribute("urn:a", "a", "x", "1");
    set.addAttribute("urn:a", "a", "y", "2");
    set.addAttribute("http://www.w3.org/2000/xmlns/", "xmlns", "q", "urn:v");
    set.addAttribute(nullptr, nullptr, "plain", "3");
    EXPECT_EQ(withAttributes(set), "<e plain=\"3\" a:x=\"1\" a:y=\"2\" xmlns:a=\"urn:a\" xmlns:q=\"urn:v\"/>");

    // An empty value is the element's data too: it is written, not dropped.
    zent::RNPrivAttrs empty;
    empty.addAttribute("urn:a", "a", "x", "");
    empty.addAttribute(nullptr, nullptr, "plain", "");
    EXPECT_EQ(withAttributes(empty), "<e plain=\"\" a:x=\"\" xmlns:a=\"urn:a\"/>");
}

// Names must be XML names; a mismatched end, a second top-level element and a value that is
// no UTF-8 are refused and nothing of them is written.
TEST(ForeignElements, Refusals) {
    zent::RNPrivAttrs badValue;
    badValue.addAttribute("urn:a", "a", "x", "\xFF");
    struct Case {
        const char* name;
        const char* local;
        const char* prefix;
        zent::RNPrivAttrs* set;
        Rec result;
    } cases[] = {
        {"digit first", "1e", nullptr, nullptr, W(9, 3)},
        {"colon", "a:b", nullptr, nullptr, W(9, 3)},
        {"blank in prefix", "e", "p q", nullptr, W(9, 3)},
        {"empty", "", nullptr, nullptr, W(9, 3)},
        {"null", nullptr, nullptr, nullptr, W(9, 3)},
        {"attribute value", "e", "a", &badValue, W(1, 2)},
        {"non-ASCII name", "\xC3\xA9t\xC3\xA9", nullptr, nullptr, kOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentWriter w(prop::privateData);
        EXPECT_EQ(R(w.call<194>(c.local, static_cast<void*>(c.set), c.prefix, c.prefix ? "urn:a" : nullptr)),
                  c.result);
        if (!(c.result == kOk)) {
            EXPECT_EQ(w.out(), "");
        }
    }

    ContentWriter w(0);
    EXPECT_EQ(R(w.call<194>("e", nullptr, "p", "urn:p")), kOk);
    EXPECT_EQ(R(w.call<195>("e", "q", "urn:p")), W(12, 2));
    ContentWriter twice(0);
    twice.call<194>("e", nullptr, kNoName, kNoName);
    twice.call<195>("e", kNoName, kNoName);
    const std::string before = twice.out();
    EXPECT_EQ(R(twice.call<194>("f", nullptr, kNoName, kNoName)), W(13, 2));
    EXPECT_EQ(twice.out(), before);
}

// An element without prefix and namespace undeclares a default namespace in force, the
// document's too; at the top of a part there is none.
TEST(ForeignElements, EmptyDefaultNamespace) {
    ContentWriter top(0);
    top.call<194>("e", nullptr, kNoName, kNoName);
    top.call<194>("f", nullptr, kNoName, kNoName);
    EXPECT_EQ(top.out(), "<e><f");

    ContentWriter inside(prop::privateData);
    inside.call<194>("e", nullptr, kNoName, kNoName);
    inside.call<194>("f", nullptr, kNoName, kNoName);
    EXPECT_EQ(inside.out(), "><e xmlns=\"\"><f");

    ContentWriter declared(prop::privateData);
    declared.call<194>("d", nullptr, kNoName, "urn:d");
    declared.call<194>("f", nullptr, kNoName, kNoName);
    EXPECT_EQ(declared.out(), "><d xmlns=\"urn:d\"><f xmlns=\"\"");
}

TEST(ForeignElements, NoLineBreaksWhilePreservingSpace) {
    ContentWriter w(prop::privateData);
    const uint8_t on = 1;
    w.call<3>(zent::kExportPreserveSpaceKey, static_cast<const void*>(&on));
    w.call<194>("e", nullptr, "p", "urn:p");
    w.call<194>("f", nullptr, "p", "urn:p");
    w.call<195>("f", "p", "urn:p");
    w.call<195>("e", "p", "urn:p");
    EXPECT_EQ(w.out(), "><p:e xmlns:p=\"urn:p\"><p:f/></p:e>");
}

// A document element directly inside a foreign element follows the text before it directly:
// a reader would take a line break there for text of the foreign element, which each copy
// would then grow.
TEST(ForeignElements, ADocumentElementInsideStaysInTheLine) {
    ContentWriter w(0);
    EXPECT_EQ(R(w.call<194>("e", nullptr, "p", "urn:p")), kOk);
    EXPECT_EQ(R(w.call<108>("t", 0)), kOk);
    EXPECT_EQ(R(w.call<5>(prop::folders)), kOk);
    EXPECT_EQ(R(w.call<6>(prop::folders)), kOk);
    EXPECT_EQ(R(w.call<5>(prop::folders)), kOk);
    EXPECT_EQ(R(w.call<6>(prop::folders)), kOk);
    EXPECT_EQ(R(w.call<108>("u", 0)), kOk);
    EXPECT_EQ(R(w.call<195>("e", "p", "urn:p")), kOk);
    EXPECT_EQ(w.out(),
              "<p:e xmlns:p=\"urn:p\">t<folders xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns=\"http://ns.tarvo.com/kvd/2008/\"/><folders/>u</p:e>");
}

}  // namespace
