// Indentation of the writers' output at every depth: each line indented two blanks a level
// up to 32 levels and no further, in the document, JSX, FXG and TLF writers; foreign
// elements leave the levels of what follows as they were; a document nested 40,000 groups
// deep copies whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "copy_kit.h"
#include "core/namespaces.h"
#include "tests/fxg/fxg_kit.h"
#include "tests/jsx/jsx_kit.h"
#include "tests/tlf/tlf_test_kit.h"

namespace {

using namespace copyt;

constexpr int kCap = 32;

// Every line of xml (the XML declaration apart) indented 2 * min(level, 32) blanks, where
// level is the number of elements open before the line's first tag. Lines may hold several
// tags; text lines (not starting with "<") are skipped. "" when all hold, else the first line
// that does not, with what it should have.
std::string IndentationFaults(const std::string& xml) {
    int open = 0;
    std::size_t at = 0;
    int line = 0;
    while (at < xml.size()) {
        std::size_t end = xml.find('\n', at);
        if (end == std::string::npos) end = xml.size();
        const std::string text = xml.substr(at, end - at);
        at = end + 1;
        ++line;
        const std::size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos || text[first] != '<' || text.compare(first, 2, "<?") == 0) continue;
        const int level = text.compare(first, 2, "</") == 0 ? open - 1 : open;
        const int want = 2 * std::min(level, kCap);
        if (static_cast<int>(first) != want)
            return "line " + std::to_string(line) + " has " + std::to_string(first) + " blanks, not " +
                   std::to_string(want) + ": " + text.substr(0, 80);
        for (std::size_t k = first; k < text.size(); ++k) {
            if (text[k] != '<') continue;
            if (text.compare(k, 2, "</") == 0) {
                --open;
            } else if (text.compare(k, 2, "<?") != 0 && text.compare(k, 2, "<!") != 0) {
                const std::size_t close = text.find('>', k);
                if (close == std::string::npos || text[close - 1] != '/') ++open;
            }
        }
    }
    return open == 0 ? "" : "elements left open: " + std::to_string(open);
}

int DeepestIndentation(const std::string& xml) {
    int deepest = 0, run = 0;
    bool lead = true;
    for (char c : xml) {
        if (c == '\n') {
            lead = true;
            run = 0;
        } else if (lead && c == ' ') {
            deepest = std::max(deepest, ++run);
        } else {
            lead = false;
        }
    }
    return deepest;
}

constexpr int kLevels = 40;  // deeper than the cap

std::string NestedDocument(int groups, const std::string& inside = "<DOMShape/>") {
    std::string xml = std::string("<DOMDocument xmlns=\"") + zent::kKVDNamespace +
                      "\" xmlns:x=\"urn:copy:x\" kvdVersion=\"2.2\"><timelines><DOMTimeline name=\"T\"><layers>"
                      "<DOMLayer name=\"L\"><frames><DOMFrame index=\"0\"><elements>";
    for (int k = 0; k < groups; ++k) xml += "<DOMGroup><members>";
    xml += inside;
    for (int k = 0; k < groups; ++k) xml += "</members></DOMGroup>";
    return xml + "</elements></DOMFrame></frames></DOMLayer></layers></DOMTimeline></timelines></DOMDocument>";
}

// Each writer, its elements nested kLevels deep through its own suite.
TEST(Indentation, StopsGrowingAt32LevelsInEveryWriter) {
    {
        SCOPED_TRACE("document writer");
        const Copied c = Copy(NestedDocument(kLevels / 2), true);
        ASSERT_FALSE(c.refused()) << c.describe();
        EXPECT_EQ(IndentationFaults(c.out), "") << c.out;
        EXPECT_EQ(DeepestIndentation(c.out), 2 * kCap);
        EXPECT_REPARSES(c.out);
    }
    {
        SCOPED_TRACE("JSX writer");
        testj::JSX j;
        for (int k = 0; k < kLevels; ++k) ASSERT_EQ(j.plain<zent::kJSXWord_StartDOMGroup>(), nullptr);
        for (int k = 0; k < kLevels; ++k) ASSERT_EQ(j.call<zent::kJSXWord_EndDOMGroup>(), nullptr);
        EXPECT_EQ(IndentationFaults(j.out()), "") << j.out();
        EXPECT_EQ(DeepestIndentation(j.out()), 2 * kCap);
        EXPECT_REPARSES(j.out());
    }
    {
        SCOPED_TRACE("FXG writer");
        fxgt::Writer w;
        ASSERT_EQ(w.graphic(), nullptr);
        for (int k = 0; k < kLevels; ++k)
            ASSERT_EQ(w.with<zent::kFXGWord_StartGroup>(fxgt::Args(zent::kFXGWord_StartGroup)), nullptr);
        for (int k = 0; k < kLevels; ++k) ASSERT_EQ(w.call<zent::kFXGWord_EndGroup>(), nullptr);
        ASSERT_EQ(w.endGraphic(), nullptr);
        EXPECT_EQ(IndentationFaults(w.sink.data), "") << w.sink.data;
        EXPECT_EQ(DeepestIndentation(w.sink.data), 2 * kCap);
        EXPECT_REPARSES(w.sink.data);
    }
    {
        SCOPED_TRACE("TLF writer");
        ttlf::TLFWriter w;
        ASSERT_EQ(w.call(zent::kTLFWord_StartTextFlow), nullptr);
        for (int k = 0; k < kLevels; ++k) ASSERT_EQ(w.call(zent::kTLFWord_StartDiv), nullptr);
        for (int k = 0; k < kLevels; ++k) ASSERT_EQ(w.call(zent::kTLFWord_EndDiv), nullptr);
        ASSERT_EQ(w.call(zent::kTLFWord_EndTextFlow), nullptr);
        EXPECT_EQ(IndentationFaults(w.out()), "") << w.out();
        EXPECT_EQ(DeepestIndentation(w.out()), 2 * kCap);
        EXPECT_REPARSES(w.out());
    }
}


// The text without each line break followed by blanks and a whole foreign element
// ("<x:a " up to the line's last "</x:a>") on that one line.
std::string WithoutForeignLines(const std::string& s) {
    static const std::string open = "<x:a ", close = "</x:a>";
    std::string out;
    for (std::size_t at = 0; at < s.size();) {
        if (s[at] == '\n') {
            std::size_t p = at + 1;
            while (p < s.size() && s[p] == ' ') ++p;
            if (s.compare(p, open.size(), open) == 0) {
                const std::size_t lineEnd = std::min(s.find('\n', p), s.size());
                const std::size_t last = s.rfind(close, lineEnd - close.size());
                if (lineEnd >= p + open.size() + close.size() && last != std::string::npos &&
                    last >= p + open.size()) {
                    at = last + close.size();
                    continue;
                }
            }
        }
        out += s[at++];
    }
    return out;
}
// Foreign elements nested deeper than the cap, empty and with content, before a document
// element and inside one: the copy is indented as the copy of the same document without
// them, and its foreign content holds no white space that was not in the document.
TEST(Indentation, ForeignElementsLeaveTheLevelsAsTheyWere) {
    std::string nested;
    for (int k = 0; k < kLevels; ++k) nested += "<x:a>";
    nested += "<x:b/>t";
    for (int k = 0; k < kLevels; ++k) nested += "</x:a>";
    const std::string shape = "<DOMShape><fills>" + nested + "<FillStyle index=\"1\"><SolidColor/></FillStyle>" +
                              nested + "</fills></DOMShape>";
    const Copied with = Copy(NestedDocument(3, nested + shape + nested + "<DOMShape/>"), true);
    const Copied without = Copy(NestedDocument(3, "<DOMShape><fills><FillStyle index=\"1\"><SolidColor/></FillStyle>"
                                                  "</fills></DOMShape><DOMShape/>"),
                                true);
    ASSERT_FALSE(with.refused()) << with.describe();
    ASSERT_FALSE(without.refused()) << without.describe();
    EXPECT_EQ(IndentationFaults(with.out), "") << with.out;
    // Each written as it was read, its first element declaring the prefix.
    const std::string written = "<x:a xmlns:x=\"urn:copy:x\">" + nested.substr(5);
    std::size_t count = 0;
    for (std::size_t at = with.out.find(written); at != std::string::npos; at = with.out.find(written, at + 1)) ++count;
    EXPECT_EQ(count, 4u) << with.out;

    // The foreign elements stand on lines of their own: taken out with their lines, what is
    // left is the other copy.
    const std::string left = WithoutForeignLines(with.out);
    EXPECT_EQ(left, without.out);

    // Copied again, nothing changes.
    EXPECT_EQ(Copy(with.out, true).out, with.out);
}

// 40,000 nested groups copy whole, indented no deeper than 32 levels, and copy again to the
// same bytes.
TEST(Indentation, FortyThousandNestedGroupsCopyWhole) {
    const std::string xml = NestedDocument(40000);
    const Copied first = Copy(xml, true);
    ASSERT_FALSE(first.refused()) << first.describe();
    EXPECT_EQ(first.reportList(), "");
    EXPECT_EQ(DeepestIndentation(first.out), 2 * kCap);
    EXPECT_EQ(IndentationFaults(first.out), "");
    EXPECT_TRUE(testw::Reparses(first.out));
    EXPECT_EQ(Calls(first.out, true), Calls(xml, true));
    const Copied second = Copy(first.out, true);
    EXPECT_TRUE(second.out == first.out);
}

}  // namespace
