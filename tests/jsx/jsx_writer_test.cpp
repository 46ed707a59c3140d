// Suite 14: its table, collections, root declarations, character data, foreign elements and
// the document structure words.
#include <gtest/gtest.h>

#include <string>

#include "core/priv_attrs.h"
#include "tests/jsx/jsx_kit.h"

namespace {

using namespace zent;
using testj::FlatArgs;
using testj::JSX;
using testw::R;
using testw::W;

// Word 0 of the table is the announced count, so the loop starts at word 1. The kit's call() casts
// a word straight to a procedure pointer without checking it, so an empty slot would become a call
// through null in the other tests.
TEST(JSXSuite, AnnouncesTwoHundredTwelveAndHoldsEveryProcedure) {
    const uint64_t* table = host::Library::get().suite(ZENTROVA_SUITE_JSX_WRITER);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table[0], 212u);
    for (int w = 1; w < kJSXTableWords; ++w) EXPECT_NE(table[w], 0u) << "word " << w;
}

// W holds a code, then a severity. An accepted start leaves its tag unfinished, as in "<Color",
// because what follows decides between ">" and "/>". A refused id writes nothing.
TEST(JSXSuite, CollectionsByIdWriteTheirNamesOrRefuse) {
    struct Case {
        int32_t id;
        testw::Rec result;
        const char* out;
    } cases[] = {
        {0, W(5, 2), ""},         {70, W(9, 3), ""},          {256, W(9, 3), ""},
        {379, W(9, 3), ""},       {380, W(6, 2), ""},         {300, {}, "<Color"},
        {8, {}, "<dataBindingXML"}, {310, {}, "<Paint"},      {372, {}, "<Transform"},
    };
    for (const Case& c : cases) {
        JSX j;
        EXPECT_EQ(R(j.call<kJSXWord_StartCollection>(c.id)), c.result) << c.id;
        EXPECT_EQ(j.out(), c.out) << c.id;
    }
    JSX j;
    ASSERT_EQ(j.call<kJSXWord_StartCollection>(8), nullptr);
    // Collection 8 turns rawXml on in the writer state while it is open, and its end must turn it
    // off again, or the flag would carry over to whatever is written next.
    EXPECT_TRUE(j.state->rawXml);
    EXPECT_EQ(j.call<kJSXWord_EndCollection>(8), nullptr);
    EXPECT_FALSE(j.state->rawXml);
    // Id 0 is refused at the end with the same result as at the start.
    EXPECT_EQ(R(j.call<kJSXWord_EndCollection>(0)), W(5, 2));
}

TEST(JSXSuite, RootDeclarationsOnTheFirstTagAndAgainAfterADocument) {
    JSX j(false);
    FlatArgs document(kJSXOps[kJSXWord_StartDOMDocument]);
    document.text("kvdVersion", "2.2");
    // With suppression off the first tag, "elements", takes the declarations and the nested
    // "layers" goes without them.
    ASSERT_EQ(j.call<kJSXWord_StartCollection>(10), nullptr);
    ASSERT_EQ(j.call<kJSXWord_StartCollection>(20), nullptr);
    ASSERT_EQ(j.call<kJSXWord_EndCollection>(20), nullptr);
    ASSERT_EQ(j.call<kJSXWord_EndCollection>(10), nullptr);
    EXPECT_EQ(j.out(), std::string("<elements") + testj::kJSXRootDecls + ">\n  <layers/>\n</elements>");
    // A DOMDocument after a DOMDocument end gets them again.
    ASSERT_LT(R(j.with<kJSXWord_StartDOMDocument>(document)).severity, 2u) << R(j.with<kJSXWord_StartDOMDocument>(document));
    ASSERT_EQ(j.call<kJSXWord_EndDOMDocument>(), nullptr);
    // The output already holds the declarations from "elements", so the search below has to start
    // at the bytes the second document adds. Searching the whole output would succeed even if they
    // were not repeated.
    const std::size_t before = j.out().size();
    ASSERT_LT(R(j.with<kJSXWord_StartDOMDocument>(document)).severity, 2u);
    EXPECT_EQ(j.out().substr(before).find(testj::kJSXRootDecls) != std::string::npos, true);
    ASSERT_EQ(j.call<kJSXWord_EndDOMDocument>(), nullptr);

    JSX s;  // suppressed: no tag gets them
    ASSERT_EQ(s.call<kJSXWord_StartCollection>(10), nullptr);
    ASSERT_EQ(s.call<kJSXWord_EndCollection>(10), nullptr);
    EXPECT_EQ(s.out(), "<elements/>");
    // The getter is handed the address of a pointer and stores the value through that pointer.
    // Starting value at 0 makes the 1 read back proof that it was written.
    uint32_t value = 0;
    void* out = &value;
    EXPECT_EQ(s.call<kJSXWord_GetExportProperty>(testj::kSuppressKey, static_cast<void*>(&out)), nullptr);
    EXPECT_EQ(value, 1u);
}

TEST(JSXSuite, DocumentVersionGateAndOpenElements) {
    // "2.05" is refused although "2.1" passes, so the version is compared as a decimal number:
    // 2.05 lies below 2.1, whereas a minor part read as 5 would lie above 1. An empty or null
    // version counts as a missing required attribute, with its own code and a higher severity.
    struct Case {
        const char* version;
        testw::Rec result;
    } cases[] = {{"2.0", W(5, 2)}, {"2.05", W(5, 2)}, {"2.1", {}}, {"3.0", {}}, {"", W(2, 3)}, {nullptr, W(2, 3)}};
    for (const Case& c : cases) {
        JSX j;
        FlatArgs document(kJSXOps[kJSXWord_StartDOMDocument]);
        document.text("kvdVersion", c.version);
        const testw::Rec r = R(j.with<kJSXWord_StartDOMDocument>(document));
        // A passing version may leave warnings of the attributes the defaults clamp.
        if (c.result == testw::kOk)
            EXPECT_LT(r.severity, 2u) << c.version << " " << r;
        else
            EXPECT_EQ(r, c.result) << (c.version ? c.version : "(null)");
        if (c.result == testw::kOk) {
            EXPECT_EQ(j.out().rfind("<DOMDocument", 0), 0u) << j.out();
            EXPECT_EQ(j.call<kJSXWord_EndDOMDocument>(), nullptr);
            EXPECT_REPARSES(j.out());
        } else {
            EXPECT_EQ(j.out(), "");
        }
    }
    // A document over open elements is refused, not written over them.
    JSX j;
    FlatArgs document(kJSXOps[kJSXWord_StartDOMDocument]);
    document.text("kvdVersion", "2.2");
    ASSERT_EQ(j.plain<kJSXWord_StartDOMGroup>(), nullptr);
    EXPECT_EQ(R(j.with<kJSXWord_StartDOMDocument>(document)), W(13, 2));
    // The group's tag has not even received its ">", which shows that the refusal comes before the
    // pending start tag is finished.
    EXPECT_EQ(j.out(), "<DOMGroup");
}

TEST(JSXSuite, FrameCodeOutsideItsTableSticks) {
    JSX j;
    FlatArgs frame(kJSXOps[kJSXWord_StartDOMFrame]);
    // The acceleration would give a clamp warning by itself, but the result is the more severe
    // error of the sound effect code.
    frame.real("acceleration", 200.0).number("soundEffect", 9);
    EXPECT_EQ(R(j.with<kJSXWord_StartDOMFrame>(frame)), W(9, 3));
    // A plain group start succeeds on a fresh writer. Here it returns the frame's error again and
    // writes nothing, because an error of severity 3 stays with the writer state.
    EXPECT_EQ(R(j.plain<kJSXWord_StartDOMGroup>()), W(9, 3));
    EXPECT_EQ(j.out(), "");

    JSX clamped;  // in range codes: the acceleration is clamped with a warning
    FlatArgs f2(kJSXOps[kJSXWord_StartDOMFrame]);
    f2.real("acceleration", 200.0).number("index", 3);
    EXPECT_EQ(R(clamped.with<kJSXWord_StartDOMFrame>(f2)), W(3, 1));
    EXPECT_EQ(clamped.call<kJSXWord_EndDOMFrame>(), nullptr);
    EXPECT_NE(clamped.out().find(" acceleration=\"100\""), std::string::npos) << clamped.out();
    EXPECT_EQ(clamped.out().rfind("<DOMFrame index=\"3\"", 0), 0u) << clamped.out();
}

TEST(JSXSuite, TimelineAndLayer) {
    JSX j;
    EXPECT_EQ(R(j.call<kJSXWord_StartDOMTimeline>(static_cast<const char*>(nullptr), 0u,
                                                  static_cast<const char*>(nullptr),
                                                  static_cast<const char*>(nullptr), 1u)),
              W(2, 3));
    EXPECT_EQ(j.out(), "");
    JSX k;
    ASSERT_EQ(k.call<kJSXWord_StartDOMTimeline>("main", 0u, static_cast<const char*>(nullptr),
                                                static_cast<const char*>(nullptr), 4u),
              nullptr);
    FlatArgs layer(kJSXOps[kJSXWord_StartDOMLayer]);
    // The values set here besides name and layerType are the layer's JSX defaults, which is why
    // the expected tag shows just those two attributes. Code 3 is written as "guide".
    layer.text("name", "L").number("layerType", 3).number("visible", 1).number("autoNamed", 1).number("open", 1);
    layer.number("parentLayerIndex", -1).number("alphaPercent", 50).colour("color", 79, 255, 79);
    ASSERT_EQ(k.with<kJSXWord_StartDOMLayer>(layer), nullptr);
    // The guide layer flag lives in the writer state from the layer's start to its end, so a layer
    // that follows does not inherit it.
    EXPECT_TRUE(k.state->inGuideLayer);
    ASSERT_EQ(k.call<kJSXWord_EndDOMLayer>(), nullptr);
    EXPECT_FALSE(k.state->inGuideLayer);
    ASSERT_EQ(k.call<kJSXWord_EndDOMTimeline>(), nullptr);
    EXPECT_EQ(k.out(), "<DOMTimeline name=\"main\" duration=\"4\">\n  <DOMLayer name=\"L\" layerType=\"guide\"/>\n"
                       "</DOMTimeline>");
    EXPECT_REPARSES(k.out());
    // A layer type outside its table is refused before anything is written.
    JSX bad;
    // Setting an argument again replaces its value, so the rest of the layer stays valid and the
    // refusal comes from the type alone.
    layer.number("layerType", 5);
    EXPECT_EQ(R(bad.with<kJSXWord_StartDOMLayer>(layer)), W(9, 3));
    EXPECT_EQ(bad.out(), "");
}

TEST(JSXSuite, PointWritesOneDecimal) {
    JSX j;
    const ZTRealRecord x = testw::Real(10), y = testw::Real(20.26);
    // The start word writes the whole element, so no end word follows. 20.26 is rounded to 20.3,
    // and 10 keeps its decimal.
    EXPECT_EQ(j.call<kJSXWord_StartPoint>(&x, &y), nullptr);
    EXPECT_EQ(j.out(), "<Point x=\"10.0\" y=\"20.3\"/>");
    JSX missing;
    EXPECT_EQ(R(missing.call<kJSXWord_StartPoint>(&x, nullptr)), W(11, 2));
}

TEST(JSXSuite, CharacterData) {
    // A length of 0 takes the text up to its terminator, while 1 cuts "a<b" to "a". CDATA cannot
    // contain its own end mark, so "a]]>b" becomes a section with "a", the mark as escaped text,
    // and a section with "b". Null text succeeds and leaves the element empty.
    struct Case {
        int word;
        const char* text;
        int32_t length;
        const char* out;
    } cases[] = {
        {kJSXWord_Characters, "a<b", 0, "<characters>a&lt;b</characters>"},
        {kJSXWord_Characters, "a<b", 1, "<characters>a</characters>"},
        {kJSXWord_Characters, "x\ny", 0, "<characters>x&#xA;y</characters>"},
        {kJSXWord_Cdata, "a]]>b", 0, "<characters><![CDATA[a]]>]]&gt;<![CDATA[b]]></characters>"},
        {kJSXWord_RawXMLText, "<q/>", 0, "<characters><q/></characters>"},
        {kJSXWord_Characters, nullptr, 0, "<characters/>"},
    };
    for (const Case& c : cases) {
        JSX j;
        ASSERT_EQ(j.call<kJSXWord_StartCollection>(4), nullptr);
        using P = ZentrovaError* (*)(void*, const char*, int32_t);
        // The word is a run-time value here, so the call<W>() template cannot be used. The cast
        // relies on the three character data words sharing this signature.
        EXPECT_EQ(reinterpret_cast<P>(j.suite[c.word])(j.state, c.text, c.length), nullptr);
        ASSERT_EQ(j.call<kJSXWord_EndCollection>(4), nullptr);
        EXPECT_EQ(j.out(), c.out);
        EXPECT_REPARSES(j.out());
    }
}

// Raw XML is written as it is: text XML cannot hold (a control byte other than tab, line
// feed and carriage return, bytes that are no UTF-8) is refused and nothing of it written.
TEST(JSXSuite, RawXmlThatXmlCannotHoldIsRefused) {
    struct Case {
        const char* text;
        testw::Rec result;
        const char* out;
    } cases[] = {
        {"<q>\x01\x02</q>", W(1, 2), "<characters"},
        {"\x0B", W(1, 2), "<characters"},
        {"<q>\xFF</q>", W(1, 2), "<characters"},
        {"<q>\t\n</q>", testw::kOk, "<characters><q>\t\n</q></characters>"},
    };
    for (const Case& c : cases) {
        JSX j;
        ASSERT_EQ(j.call<kJSXWord_StartCollection>(4), nullptr);
        EXPECT_EQ(R(j.call<kJSXWord_RawXMLText>(c.text, 0)), c.result) << c.text;
        if (c.result == testw::kOk) {
            ASSERT_EQ(j.call<kJSXWord_EndCollection>(4), nullptr);
            EXPECT_REPARSES(j.out());
        }
        // After a refusal the collection is left unended, so the output still stops at
        // "<characters". The bytes are checked before the start tag gets its ">".
        EXPECT_EQ(j.out(), c.out) << c.text;
    }
}

TEST(JSXForeign, InsideAGroup) {
    JSX j;
    ASSERT_EQ(j.plain<kJSXWord_StartDOMGroup>(), nullptr);
    // The prefix is not declared by the group around it, so the foreign element declares it
    // itself.
    ASSERT_EQ(j.call<kJSXWord_StartForeignElement>("x", nullptr, "p", "urn:a"), nullptr);
    ASSERT_EQ(j.call<kJSXWord_EndForeignElement>("x", "p", "urn:a"), nullptr);
    ASSERT_EQ(j.call<kJSXWord_EndDOMGroup>(), nullptr);
    EXPECT_EQ(j.out(), "<DOMGroup>\n  <p:x xmlns:p=\"urn:a\"/>\n</DOMGroup>");
    EXPECT_REPARSES(j.out());
}

TEST(JSXForeign, AttributesEscapedNamesCheckedEndsMatched) {
    JSX j;
    RNPrivAttrs attrs;
    ASSERT_EQ(attrs.addAttribute("urn:b", "q", "k", "1<2"), nullptr);
    ASSERT_EQ(j.call<kJSXWord_StartForeignElement>("x", static_cast<void*>(&attrs), "p", "urn:a?x=\"&\""), nullptr);
    // Name and prefix match, but an end must also repeat the URI of its start.
    EXPECT_EQ(R(j.call<kJSXWord_EndForeignElement>("x", "p", "urn:other")), W(12, 2));
    JSX k;
    ASSERT_EQ(k.call<kJSXWord_StartForeignElement>("x", static_cast<void*>(&attrs), "p", "urn:a?x=\"&\""), nullptr);
    // The end takes the URI as the caller gave it, not in the escaped form found in the output.
    ASSERT_EQ(k.call<kJSXWord_EndForeignElement>("x", "p", "urn:a?x=\"&\""), nullptr);
    EXPECT_EQ(k.out().find("&amp;") != std::string::npos, true) << k.out();
    EXPECT_EQ(k.out().find("1&lt;2") != std::string::npos, true) << k.out();
    EXPECT_REPARSES(k.out());

    struct Bad {
        const char* name;
        const char* prefix;
    } bad[] = {{"", "p"}, {nullptr, "p"}, {"a b", "p"}, {"x", "p:q"}, {"1x", ""}, {"x", "<"}};
    // An empty, null or malformed name and a malformed prefix share one result, and the check runs
    // before the first byte is written.
    for (const Bad& b : bad) {
        JSX f;
        EXPECT_EQ(R(f.call<kJSXWord_StartForeignElement>(b.name, nullptr, b.prefix, "urn:a")), W(9, 3));
        EXPECT_EQ(f.out(), "");
    }
    // One prefix given two URIs in one element.
    JSX twice;
    // The attribute binds "p" to "urn:b" while the element binds it to "urn:a". One start tag
    // cannot declare the same prefix twice.
    RNPrivAttrs clash;
    ASSERT_EQ(clash.addAttribute("urn:b", "p", "k", "v"), nullptr);
    EXPECT_EQ(R(twice.call<kJSXWord_StartForeignElement>("x", static_cast<void*>(&clash), "p", "urn:a")), W(8, 2));
}

}  // namespace
