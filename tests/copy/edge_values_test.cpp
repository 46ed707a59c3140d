// Edge values through a copy (reader into writer, and the copy copied again): what the copy
// keeps exactly, what it writes differently while the calls stay the same, and the values
// the writer clamps, which it writes clamped with its warning while the copy goes on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "copy_kit.h"
#include "core/vocab/vocab.h"
#include "tests/reader/reader_kit.h"

namespace {

using namespace copyt;

// A symbol item part whose one frame holds the given elements.
std::string ItemPart(const std::string& elements, const std::string& itemAttributes = "",
                     const std::string& itemChildren = "") {
    // The root binds the prefix x, so a case may use x: names without declaring them.
    // itemAttributes is pasted straight after the name attribute and must start with a blank, and
    // itemChildren lands before the timeline, as a sibling of it.
    return "<DOMSymbolItem xmlns=\"" + reader_test::kNs + "\" xmlns:x=\"urn:x\" name=\"s\"" + itemAttributes + ">" +
           itemChildren + "<timeline><DOMTimeline name=\"t\"><layers><DOMLayer name=\"l\"><frames><DOMFrame index=\"0\"><elements>" +
           elements + "</elements></DOMFrame></frames></DOMLayer></layers></DOMTimeline></timeline></DOMSymbolItem>";
}

// The table fills these fields by position, so their order is part of its meaning. sameCalls
// stands last because its default lets most rows leave it out.
struct EdgeCase {
    const char* what;
    std::string xml;
    // Compared whole with reportList(), so a missing, extra or reordered report fails the row, and
    // "" demands a copy with no report.
    const char* reports;                // of the copy: the reader's own and the writer's warnings
    // Searched as plain substrings anywhere in the copy. A text listed in notWritten must
    // therefore be absent from the whole part, not just from the element the row is about.
    std::vector<const char*> written;   // texts the copy holds
    std::vector<const char*> notWritten;
    // False only skips the comparison with the original, it does not demand a difference. Rows
    // need it where the copy changes what a reader is told, as when alpha="-1" comes back as
    // alpha="0".
    bool sameCalls = true;              // the copy reads back with the calls of the original
};

// Copies the row's part once and checks reports, texts and calls, then copies the result again to
// show that it is stable. The checks are all EXPECTs, so one failure hides neither the later
// checks nor the later rows.
void CheckEdgeCase(const EdgeCase& c) {
    SCOPED_TRACE(c.what);
    // The false says that the root is not DOMDocument; Calls takes the same flag, and both must
    // agree for the same text.
    const Copied first = Copy(c.xml, false);
    EXPECT_EQ(first.reportList(), c.reports) << first.describe();
    EXPECT_FALSE(first.readFailed);
    for (const char* text : c.written) EXPECT_NE(first.out.find(text), std::string::npos) << text << "\n" << first.out;
    for (const char* text : c.notWritten) EXPECT_EQ(first.out.find(text), std::string::npos) << text << "\n" << first.out;
    if (c.sameCalls) {
        // Calls are compared instead of bytes because the copy may differ in layout, quotes or
        // attribute order and still tell a reader the same.
        EXPECT_EQ(Calls(first.out, false), Calls(c.xml, false)) << first.out;
    }
    // The copy is where copies settle: copied again it gives the same bytes and calls.
    const Copied second = Copy(first.out, false);
    // Holds even for rows whose first copy reports something: a clamped value is now within range,
    // and an attribute that was left out is no longer there to be reported.
    EXPECT_EQ(second.reportList(), "") << second.describe();
    EXPECT_EQ(second.out, first.out);
    EXPECT_EQ(Calls(second.out, false), Calls(first.out, false));
}

TEST(EdgeValues, ThroughTheCopy) {
    // Each row gives the name, the part, the reports, the texts written, the texts not written
    // and, where needed, sameCalls. Some values are worked out: the decimal colour 1193046 is
    // 0x123456, hence "#123456", and firstFrame " +12" is expected as "12". In the clamping row
    // the second, empty DOMShape is there to show that the copy goes on after the warning.
    const EdgeCase cases[] = {
        {"number source texts are kept as read",
         ItemPart("<DOMSymbolInstance libraryItemName=\"a\" rotationX=\"1.50\" centerPoint3DX=\" 12 \">"
                  "<transformationPoint><Point x=\"1.50\" y=\" 12 \"/></transformationPoint></DOMSymbolInstance>"),
         "", {"rotationX=\"1.50\"", "centerPoint3DX=\" 12 \"", "x=\"1.50\"", "y=\" 12 \""}, {}},
        {"integers are written as their value",
         ItemPart("<DOMSymbolInstance libraryItemName=\"a\" firstFrame=\" +12\"/>"), "", {"firstFrame=\"12\""}, {}},
        {"a value the reader passes and the writer clamps: written clamped, with the warning",
         ItemPart("<DOMShape><fills><FillStyle index=\"1\"><SolidColor color=\"#102030\" alpha=\"-1\"/></FillStyle>"
                  "</fills></DOMShape><DOMShape/>"),
         "21/1 3/1", {"alpha=\"0\"", "<DOMShape/>"}, {}, false},
        {"an empty identifier is no identifier",
         ItemPart("<DOMShape referenceID=\"\"/><DOMSymbolInstance libraryItemName=\"a\" referenceID=\"\"/>"), "", {},
         {"referenceID"}, false},
        {"an identifier not in its form is reported and left out",
         ItemPart("<DOMShape referenceID=\"{0123abcd-0123-4567-89ab-0123456789ab}\"/>"), "18/1", {}, {"referenceID"},
         false},
        {"colours in every case are written in upper case",
         ItemPart("<DOMShape><fills><FillStyle index=\"1\"><SolidColor color=\"#abcdef\"/></FillStyle>"
                  "<FillStyle index=\"2\"><SolidColor color=\"#aBcDeF\"/></FillStyle>"
                  "<FillStyle index=\"3\"><SolidColor color=\"#ABCDEF\"/></FillStyle>"
                  "<FillStyle index=\"4\"><SolidColor color=\"1193046\"/></FillStyle></fills></DOMShape>"),
         "", {"color=\"#ABCDEF\"", "color=\"#123456\""}, {"#abcdef", "#aBcDeF"}},
        {"text with every character that needs escaping",
         ItemPart("<DOMStaticText width=\"1\" height=\"1\"><textRuns><DOMTextRun><characters>&lt;&gt;&amp;\"'"
                  "&#x9;&#xA;&#xD;]]&gt; \xc3\xa9<![CDATA[a<b&c]]></characters></DOMTextRun></textRuns>"
                  "</DOMStaticText>"),
         "", {"&lt;&gt;&amp;&quot;&apos;&#x9;&#xA;&#xD;]]&gt; \xc3\xa9<![CDATA[a<b&c]]>"}, {}},
        {"attribute texts with quotes, markup and layout",
         ItemPart("<DOMSymbolInstance libraryItemName='a\"b' name=\"&lt;&amp;&gt;'&#x9;&#xA;\"/>"), "",
         {"libraryItemName='a\"b'", "name=\"&lt;&amp;&gt;'&#x9;&#xA;\""}, {}},
        {"raw collections keep their markup as text",
         ItemPart("", "",
                  "<dataBindingXML><r xmlns=\"urn:r\" a='q\"q' b=\"&lt;\">t &lt; u<![CDATA[c]]><e/>"
                  "<y:f xmlns:y=\"urn:y\" y:g=\"1\"/></r></dataBindingXML><x:after/>"),
         "", {"<r a='q\"q' b=\"&lt;\" xmlns=\"urn:r\">t &lt; u<![CDATA[c]]><e xmlns=\"urn:r\"></e>"}, {}},
        {"foreign elements with private attributes, text and CDATA",
         ItemPart("<x:note x:k=\"v\" plain=\"p\" xmlns:y=\"urn:y\" y:q='\"'>said &lt;<![CDATA[<b>]]><x:inner/>"
                  "<y:other/></x:note><DOMShape><x:inShape/><fills><x:inFills/></fills></DOMShape>"),
         "", {"x:k=\"v\"", "plain=\"p\"", "said &lt;<![CDATA[<b>]]>", "<x:inShape", "<x:inFills"}, {}},
        {"foreign elements named as TLF markup, inside a path",
         ItemPart("<DOMShape><paths><Path data=\"M0 0L10 10\"><x:a href=\"h\"/><x:p/></Path></paths></DOMShape>"), "",
         {"<x:a href=\"h\"", "<x:p"}, {}},
        {"TLF text without a TLF handler table is raw XML text",
         ItemPart("<DOMTLFText><markup><tlfTextObject><TextFlow xmlns=\"http://ns.tarvo.com/textLayout/2008\">"
                  "<p><span fontSize=\"12\">hi &amp; bye</span><a href=\"u\">link</a></p></TextFlow></tlfTextObject>"
                  "</markup></DOMTLFText>"),
         "", {"<span fontSize=\"12\" xmlns=\"http://ns.tarvo.com/textLayout/2008\">hi &amp; bye</span>"}, {}},
        {"an element the reader does not read natively is a foreign element",
         ItemPart("<DOMShape><x:wrap><DOMShape isFloating=\"true\"/></x:wrap></DOMShape>"), "",
         {"<DOMShape isFloating=\"true\""}, {}},
        // What a copy writes differently, the calls staying the same.
        {"white space, attribute order and quote style",
         ItemPart("<DOMSymbolInstance\n\trotationX='1'   libraryItemName='a'/>"), "",
         {"<DOMSymbolInstance libraryItemName=\"a\" rotationX=\"1\"/>\n"}, {"'a'", "\t"}},
        {"namespace declarations: where a name needs one, and nowhere else",
         ItemPart("<x:f xmlns:u=\"urn:unused\"><x:g xmlns:x=\"urn:x\"/></x:f>", "",
                  "<dataBindingXML><r xmlns=\"urn:r\" xmlns:u=\"urn:unused\"><s/></r></dataBindingXML>"),
         "", {"<x:f xmlns:x=\"urn:x\"><x:g/></x:f>", "<r xmlns=\"urn:r\"><s xmlns=\"urn:r\"></s></r>"},
         {"urn:unused"}},
        {"comments and processing instructions",
         ItemPart("<!-- c --><DOMShape><?pi x?></DOMShape><!-- d -->"), "", {"<DOMShape/>"}, {"<!--", "<?"}},
        {"attributes at their defaults",
         ItemPart("<DOMShape locked=\"false\" isDrawingObject=\"false\"/>"), "", {"<DOMShape/>"}, {"false"}},
        {"fixed coordinates in their own encoding",
         ItemPart("", " transformCenterPoint=\"3.50, -5.0\""), "", {"transformCenterPoint=\"3.5, -5\""}, {"3.50"}},
        {"attributes an element's operation has no argument for",
         ItemPart("<DOMSymbolInstance libraryItemName=\"a\" uniqueID=\"5\"><filters><BlurFilter blurX=\"4\" angle=\"5\"/>"
                  "</filters></DOMSymbolInstance>"),
         "", {"blurX=\"4\""}, {"uniqueID", "angle"}},
        {"empty texts and the attributes the writer always writes",
         ItemPart("<DOMShape name=\"\"/><DOMStaticText/>"), "", {"<DOMShape/>", "<DOMStaticText width=\"0\" height=\"0\"",
          "<DOMLayer name=\"l\" color=\"#4F4FFF\">"}, {"name=\"\""}, false},
        {"blank text between the children of a foreign element",
         ItemPart("<x:f>\n  <x:g/>\n</x:f>"), "", {"<x:f xmlns:x=\"urn:x\"><x:g/></x:f>"}, {}},
        // What the reader reports and the copy leaves out.
        {"booleans other than true and false",
         ItemPart("<DOMShape locked=\"TRUE\" selected=\"1\"/>"), "18/1 18/1", {"<DOMShape/>"}, {"TRUE"}, false},
    };
    for (const EdgeCase& c : cases) CheckEdgeCase(c);
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa". The texts counted below cannot overlap themselves.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Foreign elements nested tens of thousands deep, a prefix declared near the top and one
// rebound halfway down: each is declared where its binding starts and nowhere else, at a
// cost that grows with the document, not with its square.
TEST(EdgeValues, DeeplyNestedForeignElements) {
    // Element 0 knows no y. Elements 1 to 14,999 have y bound to urn:y, and elements 15,000 to
    // 29,999 have it bound to urn:y2.
    constexpr int kDepth = 30000, kRebound = 15000;
    std::string inner;
    for (int k = 0; k < kDepth; ++k) {
        inner += "<x:f";
        // Declared one level below the outermost element, so a copy that moved every declaration
        // up to the first foreign element would be noticed.
        if (k == 1) inner += " xmlns:y=\"urn:y\"";
        if (k == kRebound) inner += " xmlns:y=\"urn:y2\"";
        // Starts at 1 because y is unbound on element 0, where using it would break the namespace
        // rules. This gives 29,999 attributes, the kDepth - 1 expected below.
        if (k >= 1) inner += " y:a=\"1\"";
        inner += ">";
    }
    for (int k = 0; k < kDepth; ++k) inner += "</x:f>";
    const std::string xml = ItemPart(inner);
    const Copied first = Copy(xml, false);
    EXPECT_EQ(first.reportList(), "") << first.describe();
    EXPECT_FALSE(first.readFailed);
    // End tags are not counted here, since their slash comes between "<" and the name.
    EXPECT_EQ(Count(first.out, "<x:f"), static_cast<std::size_t>(kDepth));
    EXPECT_EQ(Count(first.out, "</x:f>"), static_cast<std::size_t>(kDepth - 1));  // the innermost closes itself
    // In the source x is bound on the part's root. The copy has to declare it once, and the nested
    // elements inherit that binding instead of repeating it.
    EXPECT_EQ(Count(first.out, "xmlns:x="), 1u);
    // The closing quote belongs to the searched text: without it urn:y would also match the urn:y2
    // declaration and the count would be 2.
    EXPECT_EQ(Count(first.out, "xmlns:y=\"urn:y\""), 1u);
    EXPECT_EQ(Count(first.out, "xmlns:y=\"urn:y2\""), 1u);
    EXPECT_EQ(Count(first.out, " y:a=\"1\""), static_cast<std::size_t>(kDepth - 1));
    const Copied second = Copy(first.out, false);
    EXPECT_EQ(second.reportList(), "") << second.describe();
    // Compared inside EXPECT_TRUE so that a mismatch does not print two texts of more than half a
    // megabyte each.
    EXPECT_TRUE(second.out == first.out);
}

}  // namespace

// Returns the text before the first '>', or all of it if there is none. It keeps the attribute
// searches below to the element under test, as a child might carry an attribute of the same name.
std::string StartTag(const std::string& xml) { return xml.substr(0, xml.find('>')); }

// A number the reader passes beyond the writer's range, for every row whose writer range is
// narrower than what the reader passes on: written as the bound, the writer's warning
// reported, and the copy goes on; the copy then copies to the same bytes.
TEST(EdgeValues, ValuesTheWriterClamps) {
    const Version& v = kVersions[3];
    // Counts the values that really reached the writer's clamp. The loops skip a great deal, and
    // without this count the test could pass having checked nothing.
    int clamped = 0;
    for (const ElementInfo& e : Elements()) {
        // The copies below are made with the flag for a part whose root is not DOMDocument, so
        // that element cannot take part.
        if (e.id == zent::kvd_id::DOMDocument) continue;
        for (int32_t i = 0; i < e.rowCount; ++i) {
            const zent::AttrDesc& row = e.rows[i];
            const bool numeric = row.kind == zent::AttrKind::real || row.kind == zent::AttrKind::number ||
                                 row.kind == zent::AttrKind::integer || row.kind == zent::AttrKind::unsignedInt;
            if (!numeric) continue;
            std::vector<double> beyond;
            if (row.writeFlags & zent::AttrDesc::kWriteMax) beyond.push_back(row.writeMax + 1);
            // The two tests for the lower bound exclude each other, so at most one value is added.
            // A minimum above 0 is undercut for every numeric kind, while a minimum of 0 or less
            // is skipped for unsigned rows, which cannot hold a negative value: a minimum of 1
            // gives 0, and a minimum of 0 gives -1 for signed kinds only.
            if ((row.writeFlags & zent::AttrDesc::kWriteMin) && row.writeMin > 0) beyond.push_back(row.writeMin - 1);
            if ((row.writeFlags & zent::AttrDesc::kWriteMin) && row.kind != zent::AttrKind::unsignedInt &&
                row.writeMin <= 0)
                beyond.push_back(row.writeMin - 1);
            for (double b : beyond) {
                // The fraction is dropped so that integer rows can read the text too. The value
                // stays out of range: a maximum of 0.5 gives 1.5 and then "1", a minimum of 0.5
                // gives -0.5 and then "0".
                const std::string text = std::to_string(static_cast<long long>(b));
                const std::string xml = ElementAlone(e.id, v, row.attr, text.c_str());
                SCOPED_TRACE(std::string(zent::GetKVDElementName(e.id)) + " " + row.attr + "=\"" + text + "\"");
                const auto alone = RecordedCalls(xml, false);
                bool stops = false;
                // Word 1 is the reader's error report, and severity 2 or more ends the read. Such
                // a value never gets as far as the writer, so there is no clamp to check.
                for (const auto& c : alone) stops = stops || (c.word == 1 && c.error.severity >= 2);
                if (stops) continue;
                const Copied first = Copy(xml, false, v.property);
                EXPECT_FALSE(first.refused()) << first.describe();
                if (first.reportList().find("3/1") == std::string::npos) continue;  // the reader kept its default
                ++clamped;
                // The copy holds nothing more for the writer to clamp.
                const Copied second = Copy(first.out, false, v.property);
                for (const auto& r : second.reports) EXPECT_EQ(r.category, 3u) << second.describe();
                // The side that was crossed picks the bound: with a range of 0 to 100, 101 is
                // expected to become 100 and -1 to become 0.
                const double bound = b > row.writeMax ? row.writeMax : row.writeMin;
                // A bound that is not the default, or a row that is always written, appears again
                // in the second copy, so the bytes must already match after the first.
                if (bound != row.number || (row.writeFlags & zent::AttrDesc::kWriteAlways)) {
                    EXPECT_EQ(second.out, first.out);
                    continue;
                }
                // Clamped to its default: written once, and left out by the next copy.
                const std::string tag = " " + std::string(row.attr) + "=\"";
                // The blank at the start of tag keeps a short attribute name from matching the end
                // of a longer one. The attribute is present here because the value read was not
                // the default; the second copy reads the bound itself, which is.
                EXPECT_NE(StartTag(first.out).find(tag), std::string::npos) << first.out;
                EXPECT_EQ(StartTag(second.out).find(tag), std::string::npos) << second.out;
                // These rows settle one copy later than the others, so stability is checked
                // between the second and the third copy.
                EXPECT_EQ(Copy(second.out, false, v.property).out, second.out);
            }
        }
    }
    EXPECT_GT(clamped, 20);
}
