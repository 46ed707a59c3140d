// Private content, foreign and unknown elements, character data and CDATA, VariantContent,
// and name mangling.
#include <functional>
#include <string>

#include "tests/fxg/fxg_kit.h"

namespace {

using namespace fxgt;

// The root start tag as graphic() writes it without arguments. Tests compare whole bodies against
// it, so attribute order and spacing count.
const std::string kHead = std::string("<Graphic version=\"2.0\" xmlns=\"") + kFXGNS + "\">";
constexpr const char* kTpd = ZENTROVA_NAMESPACE_HOST "/zentrova/tpd";

// Follows one prefix through two nested foreign elements: word 57 starts one, 58 ends it, and 59
// and 60 open and close the Private around them. The inner d:e must not repeat xmlns:d, because
// the outer declaration is still in scope.
TEST(FXGPrivate, ForeignElementsDeclareTheirPrefixOnce) {
    Writer w;
    w.graphic();
    EXPECT_EQ(R(w.with<59>(Args(59))), kOk);
    EXPECT_EQ(R(w.call<57>("urn:d", "d", "e", nullptr)), kOk);
    EXPECT_EQ(R(w.call<57>("urn:d", "d", "e", nullptr)), kOk);
    EXPECT_EQ(R(w.call<25>("a<b")), kOk);
    EXPECT_EQ(R(w.call<58>("urn:d", "d", "e")), kOk);
    // A CDATA section cannot contain its own terminator, so the text is split: x goes into one
    // section, the terminator follows as escaped character data, and y gets a second section. A
    // reader joins them to x]]>y again.
    EXPECT_EQ(R(w.call<26>("x]]>y")), kOk);
    EXPECT_EQ(R(w.call<58>("urn:d", "d", "e")), kOk);
    EXPECT_EQ(R(w.call<60>()), kOk);
    EXPECT_EQ(R(w.endGraphic()), kOk);
    // A foreign element's content is mixed: nothing is put between its tags, since a reader
    // would keep it as text. Its end lowers the depth its start raised.
    EXPECT_EQ(w.body(), kHead + "\n  <Private>\n    <d:e xmlns:d=\"urn:d\"><d:e>a&lt;b</d:e>"
                                "<![CDATA[x]]>]]&gt;<![CDATA[y]]></d:e>\n  </Private>\n</Graphic>");
}

// Each case gets a fresh writer with the graphic already open, and only the record of its last
// call is compared. Results of the preparing calls are dropped, so a failure there shows only
// through that last record.
TEST(FXGPrivate, Rules) {
    struct Case {
        const char* name;
        std::function<Rec(Writer&)> calls;
        Rec result;
    };
    const Case cases[] = {
        {"private twice", [](Writer& w) {
             // Private is closed before the second start, so that start comes at graphic level and
             // not inside the first Private, where an FXG tag gives a different record.
             w.with<59>(Args(59));
             w.call<60>();
             return R(w.with<59>(Args(59)));
         }, W(22, 2)},
        {"an element after private", [](Writer& w) {
             w.with<59>(Args(59));
             w.call<60>();
             return R(w.with<29>(Args(29)));
         }, W(23, 2)},
        {"a mask after private", [](Writer& w) {
             w.with<59>(Args(59));
             w.call<60>();
             // Word 5 with property 4 opens the mask, and it is accepted after Private although a
             // plain group there is refused. The group inside the mask is fine too, as the graphic
             // still ends with kOk.
             w.call<5>(4, nullptr);
             w.with<29>(Args(29));
             w.call<30>();
             w.call<6>(4);
             return R(w.endGraphic());
         }, kOk},
        {"foreign outside private", [](Writer& w) { return R(w.call<57>("urn:d", "d", "e", nullptr)); }, W(13, 2)},
        {"foreign without namespace", [](Writer& w) {
             // The element is started inside Private, so its place is allowed and the null
             // namespace alone causes the refusal.
             w.with<59>(Args(59));
             return R(w.call<57>(nullptr, "d", "e", nullptr));
         }, W(8, 2)},
        {"foreign end of another element", [](Writer& w) {
             w.with<59>(Args(59));
             w.call<57>("urn:d", "d", "e", nullptr);
             return R(w.call<58>("urn:d", "d", "f"));
         }, W(12, 2)},
        {"an FXG tag inside private", [](Writer& w) {
             w.with<59>(Args(59));
             return R(w.with<29>(Args(29)));
         }, W(25, 1)},
        {"cdata outside a foreign element", [](Writer& w) { return R(w.call<26>("x")); }, W(13, 2)},
        {"letters inside the graphic", [](Writer& w) { return R(w.call<25>("ab")); }, W(9, 3)},
        {"blanks inside the graphic", [](Writer& w) { return R(w.call<25>("  ")); }, W(9, 3)},
        {"empty text", [](Writer& w) { return R(w.call<25>("")); }, W(9, 3)},
        {"variant content end with another prefix", [](Writer& w) {
             // The namespace matches and only the prefix differs between start and end, so both
             // parts have to agree.
             w.with<59>(Args(59));
             w.call<70>("urn:v", "v", nullptr);
             return R(w.call<71>("urn:v", "w"));
         }, W(9, 3)},
        {"variant content outside private", [](Writer& w) { return R(w.call<70>("urn:v", "v", nullptr)); },
         W(13, 2)},
        // Names a tag cannot carry: no XML name, or a colon (an unbound prefix).
        {"unknown element named a b", [](Writer& w) { return R(w.call<61>("a b", nullptr)); }, W(9, 3)},
        {"unknown element named a:b", [](Writer& w) { return R(w.call<61>("a:b", nullptr)); }, W(9, 3)},
        {"unknown element named 1x", [](Writer& w) { return R(w.call<61>("1x", nullptr)); }, W(9, 3)},
        {"foreign element named x\"y", [](Writer& w) {
             w.with<59>(Args(59));
             return R(w.call<57>("urn:d", "d", "x\"y", nullptr));
         }, W(9, 3)},
        {"foreign element with prefix a:b", [](Writer& w) {
             w.with<59>(Args(59));
             return R(w.call<57>("urn:d", "a:b", "e", nullptr));
         }, W(9, 3)},
        // Reserved prefixes: xmlns is declared for no namespace, xml only for its own.
        {"foreign element with prefix xmlns", [](Writer& w) {
             w.with<59>(Args(59));
             return R(w.call<57>("urn:d", "xmlns", "z", nullptr));
         }, W(9, 3)},
        {"foreign element with prefix xml", [](Writer& w) {
             w.with<59>(Args(59));
             return R(w.call<57>("urn:d", "xml", "z", nullptr));
         }, W(9, 3)},
        {"foreign element in the xml namespace", [](Writer& w) {
             w.with<59>(Args(59));
             // The xml prefix is accepted here because it comes with the namespace reserved for
             // it; the case above pairs it with urn:d and is refused.
             w.call<57>("http://www.w3.org/XML/1998/namespace", "xml", "z", nullptr);
             return R(w.call<58>("http://www.w3.org/XML/1998/namespace", "xml", "z"));
         }, kOk},
        {"foreign element unprefixed in the xmlns namespace", [](Writer& w) {
             // An empty prefix would make this the default namespace, which XML namespaces forbid
             // for the xmlns URI.
             w.with<59>(Args(59));
             return R(w.call<57>("http://www.w3.org/2000/xmlns/", "", "z", nullptr));
         }, W(9, 3)},
        {"variant content with prefix xmlns", [](Writer& w) {
             w.with<59>(Args(59));
             return R(w.call<70>("urn:v", "xmlns", nullptr));
         }, W(9, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Writer w;
        w.graphic();
        EXPECT_EQ(c.calls(w), c.result);
    }
}

// Blanks are legal before the root and are kept in the output, while the same call inside the
// graphic is refused. An empty prefix turns the declaration into a default xmlns, which the nested
// f inherits without repeating it.
TEST(FXGPrivate, CharactersOutsideTheRootAndEmptyCdata) {
    Writer w;
    EXPECT_EQ(R(w.call<25>("  ")), kOk);
    w.graphic();
    w.with<59>(Args(59));
    w.call<57>("urn:d", "", "e", nullptr);
    EXPECT_EQ(R(w.call<26>("")), kOk);  // the start tag stays open
    w.call<57>("urn:d", "", "f", nullptr);
    // Nothing was written into f, so its end collapses the open start tag to an empty element.
    w.call<58>("urn:d", "", "f");
    w.call<58>("urn:d", "", "e");
    w.call<60>();
    w.endGraphic();
    EXPECT_EQ(w.body(), "  " + kHead + "\n  <Private>\n    <e xmlns=\"urn:d\"><f/></e>\n  </Private>\n</Graphic>");
}

TEST(FXGPrivate, UnknownElementsAndVariantContent) {
    Writer w;
    w.graphic();
    EXPECT_EQ(R(w.call<61>("Application", nullptr)), kOk);
    EXPECT_EQ(R(w.call<62>("Application")), kOk);
    // The element is already closed, so a second end has nothing to match and gives the same
    // record as an end with the wrong name.
    EXPECT_EQ(R(w.call<62>("Application")), W(12, 2));
    Writer v;
    v.graphic();
    v.with<59>(Args(59));
    EXPECT_EQ(R(v.call<70>("urn:v", "v", nullptr)), kOk);
    // A group placed directly in Private is refused, but within VariantContent it is accepted and
    // written with the variant's prefix, as v:Group.
    EXPECT_EQ(R(v.with<29>(Args(29))), kOk);
    v.call<30>();
    EXPECT_EQ(R(v.call<71>("urn:v", "v")), kOk);
    v.call<60>();
    EXPECT_EQ(R(v.endGraphic()), kOk);
    const std::string out = v.body();
    EXPECT_NE(out.find(std::string("<zent:VariantContent zpdNS=\"urn:v\" zpdPRE=\"v\" xmlns:v=\"urn:v\" xmlns:zent=\"") +
                       kTpd + "\">"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("<v:Group/>"), std::string::npos) << out;
    EXPECT_NE(out.find("</zent:VariantContent>"), std::string::npos) << out;
    EXPECT_NE(w.body().find("<Application/>"), std::string::npos) << w.body();
    // A prefix that is no XML name would make the declaration and every tag inside no XML.
    for (const char* prefix : {"", "a:b", "urn:x", "1x", "x y"}) {
        // A new writer for each prefix keeps one refusal from affecting the next. The body is
        // searched as well, since a refused start must leave no declaration behind; for 1x the
        // search is for xmlns:1x=.
        Writer bad;
        bad.graphic();
        bad.with<59>(Args(59));
        EXPECT_EQ(R(bad.call<70>("urn:v", prefix, nullptr)), W(9, 3)) << prefix;
        EXPECT_EQ(bad.body().find("xmlns:" + std::string(prefix) + "="), std::string::npos) << bad.body();
    }
}

using MangleProc = ZentrovaError* (*)(void**, const char*, const char**, int32_t);

// All rows run on one writer handle, so the order of the table matters: a registered name affects
// later results.
TEST(FXGMangle, NamesInOrder) {
    Writer w;
    auto mangle = reinterpret_cast<MangleProc>(MainSuite()[ZENTROVA_MAIN_MANGLE_FXG_NAME]);
    struct Case {
        const char* name;
        int32_t registerName;
        const char* result;
    };
    // Runs of unusable characters become one underscore, so a%%%b gives a_b, while the underscores
    // in a__b stay. A leading digit or underscore gets sym in front. Numbers rise through the
    // table as sym1, fill_color_2, sym3, so moving or removing a row can change later results.
    // With registerName 0, x y gives x_y both times, because the first call does not reserve it.
    const Case cases[] = {
        {"Rect", 1, "_Rect"},     {"fill color", 1, "fill_color"}, {"3d", 1, "sym3d"},
        {"#", 1, "sym1"},         {"fill color", 1, "fill_color_2"}, {"a__b", 1, "a__b"},
        {"a%%%b", 1, "a_b"},      {"%%", 1, "sym3"},                {"x y", 0, "x_y"},
        {"x y", 0, "x_y"},        {"_u", 1, "sym_u"},
    };
    for (const Case& c : cases) {
        const char* out = nullptr;
        // ASSERT ends the test on an error record, so out is not compared after a failed call.
        ASSERT_EQ(mangle(&w.handle, c.name, &out, c.registerName), nullptr) << c.name;
        EXPECT_STREQ(out, c.result) << c.name;
    }
    const char* out = nullptr;
    // Empty and null names give the same record, unlike names made only of unusable characters,
    // which still receive a numbered one.
    EXPECT_EQ(R(mangle(&w.handle, "", &out, 1)), W(35, 3));
    EXPECT_EQ(R(mangle(&w.handle, nullptr, &out, 1)), W(35, 3));
}

}  // namespace
