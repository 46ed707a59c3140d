// Copies of TLF markup through the standalone read into the TLF writer: a copy of a copy is
// the copy, for every whiteSpaceCollapse (absent, empty, "preserve", "collapse") on every
// element, and the text each read delivers stays what the first read delivered.
#include <random>
#include <string>
#include <vector>

#include "tests/tlf/tlf_test_kit.h"

namespace ttlf {
namespace {

// The markup the read of `markup` writes, and the texts it delivered, in order.
struct Copy {
    std::string markup;
    std::vector<std::string> texts;
    ZentrovaError* result = nullptr;
};

Copy CopyOf(const std::string& markup) {
    Copy c;
    {
        TLFWriter w;
        c.result = w.pkg.read(markup, w.pkg.suite10, w.handle);
        c.markup = w.out();
    }
    host::TLFRecorder rec;
    host::TLFPackage pkg;
    rec.setWords(29);
    pkg.read(markup, rec.table(), rec.context());
    for (const host::RecordedCall& call : rec.calls) {
        if (call.word != kTLFWord_Characters) continue;
        for (int k = 0; k < call.op->flatCount; ++k)
            if (std::string(call.op->argNames[k]) == "text") c.texts.push_back(call.args[static_cast<size_t>(k)]);
    }
    return c;
}

// Random markup as the nesting rules take it: divs, paragraphs, spans, links, tcy, line
// breaks and tabs, loose text, with white space of every kind in the texts and
// whiteSpaceCollapse on any element.
class RandomMarkup {
public:
    explicit RandomMarkup(uint64_t seed) : g_(seed) {}

    std::string document() {
        return "<TextFlow" + attributes() + " xmlns=\"" + kTLFNamespace + "\">" + blocks(2) + "</TextFlow>";
    }

private:
    uint64_t below(uint64_t n) { return g_() % n; }

    std::string attributes() {
        static const char* const kCollapse[] = {"", " whiteSpaceCollapse=\"\"", " whiteSpaceCollapse=\"preserve\"",
                                                " whiteSpaceCollapse=\"collapse\""};
        static const char* const kOther[] = {"", "", " fontWeight=\"bold\"", " fontSize=\"14\"", " lineHeight=\"150%\""};
        return std::string(kCollapse[below(4)]) + kOther[below(5)];
    }
    std::string text() {
        static const char* const kTexts[] = {"a",    "a  b", "t\n\tu", " lead", "trail ", "x &amp; y",
                                             "  ",   "\n",   "p\r\nq", "\t",    "w  \n  v"};
        return kTexts[below(sizeof kTexts / sizeof *kTexts)];
    }
    // A link holds no link.
    std::string inline_(bool link) {
        switch (below(link ? 7 : 6)) {
            case 0: return "<br/>";
            case 1: return "<tab/>";
            case 2:
            case 3: return text();
            case 4: return "<span" + attributes() + ">" + text() + "</span>";
            case 5: return "<tcy" + attributes() + ">" + text() + "</tcy>";
            default: return "<a href=\"h\"" + attributes() + ">" + inlines(false) + "</a>";
        }
    }
    std::string inlines(bool link) {
        std::string s;
        for (uint64_t n = below(4); n > 0; --n) s += inline_(link);
        return s;
    }
    std::string blocks(int depth) {
        std::string s;
        for (uint64_t n = 1 + below(3); n > 0; --n) {
            switch (below(depth > 0 ? 4 : 3)) {
                case 0: s += text(); break;
                case 3: s += "<div" + attributes() + ">" + blocks(depth - 1) + "</div>"; break;
                default: s += "<p" + attributes() + ">" + inlines(true) + "</p>"; break;
            }
        }
        return s;
    }

    std::mt19937_64 g_;
};

TEST(TLFCopy, EmptyWhiteSpaceCollapseKeepsItsText) {
    const std::string markup = "<TextFlow whiteSpaceCollapse=\"\" xmlns=\"" + std::string(kTLFNamespace) +
                               "\"><p>t\n\tu</p><p whiteSpaceCollapse=\"collapse\">c\n\td</p></TextFlow>";
    const Copy first = CopyOf(markup);
    ASSERT_EQ(first.result, nullptr);
    EXPECT_EQ(first.texts, (std::vector<std::string>{"t\n\tu", "c d"}));
    EXPECT_NE(first.markup.find("whiteSpaceCollapse=\"\""), std::string::npos) << first.markup;
    const Copy second = CopyOf(first.markup);
    EXPECT_EQ(second.texts, first.texts) << first.markup;
    EXPECT_EQ(second.markup, first.markup);
}

TEST(TLFCopy, RandomMarkupSettlesAfterOneCopy) {
    int empty = 0;
    for (uint64_t seed = 0; seed < 400; ++seed) {
        const std::string markup = RandomMarkup(seed).document();
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + markup);
        const Copy first = CopyOf(markup);
        ASSERT_EQ(first.result, nullptr);
        const Copy second = CopyOf(first.markup);
        ASSERT_EQ(second.result, nullptr);
        EXPECT_EQ(second.texts, first.texts) << first.markup;
        EXPECT_EQ(second.markup, first.markup);
        if (markup.find("whiteSpaceCollapse=\"\"") != std::string::npos) ++empty;
    }
    EXPECT_GT(empty, 100);  // the empty value is among what the copies carry
}

}  // namespace
}  // namespace ttlf
