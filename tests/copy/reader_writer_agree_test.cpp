// Whatever the reader passes on, the writer takes: every attribute of every element the
// writer writes from its descriptor, at texts of every shape, read alone without a report
// that stops the read, copies through the writer without a refusal, and the copy reads back
// with the same calls.
#include <gtest/gtest.h>

#include "copy_kit.h"
#include "core/values/values.h"
#include "core/vocab/vocab.h"
#include "tests/reader/reader_kit.h"

namespace {

using namespace copyt;

// Texts of every shape an attribute may hold.
const char* const kOddTexts[] = {
    "",       "x",        "-1",     " 12 ",  "1.50", "+7",    "1e400", "-1e400", "4294967296",
    "nan",    "#abc",     "#aBcDeF", "true",  "1",   "0x10",  "a b",
    "0123abcd-0123-4567-89ab-0123456789ab",  "{0123abcd-0123-4567-89ab-0123456789ab}",
};

// The one thing the reader passes that the writer refuses: a size of an oval or a rectangle
// beyond the double range. The reader takes it as the largest finite value with its text;
// the writer checks what the text stands for, an infinite size, which no shape has (2).
bool InfiniteBox(int32_t id, const char* attr, const char* text) {
    const bool box = id == zent::kvd_id::DOMOvalObject || id == zent::kvd_id::DOMRectangleObject;
    const bool size = std::string(attr) == "objectWidth" || std::string(attr) == "objectHeight";
    return box && size && zent::NumberTextBeyondDoubleRange(text);
}

bool Stops(const std::vector<host::RecordedCall>& calls) {
    for (const auto& c : calls)
        if (c.word == 1 && c.error.severity >= 2) return true;
    return false;
}

TEST(ReaderWriterAgree, EveryAttributeAtEveryShapeOfText) {
    const Version& v = kVersions[3];
    int copied = 0;
    for (const ElementInfo& e : Elements()) {
        const bool root = e.id == zent::kvd_id::DOMDocument;
        for (int32_t i = 0; i < e.rowCount; ++i) {
            const zent::AttrDesc& row = e.rows[i];
            if (row.slotCount() == 0) continue;
            for (const char* text : kOddTexts) {
                const std::string xml = ElementAlone(e.id, v, row.attr, text);
                if (Stops(RecordedCalls(xml, root))) continue;
                SCOPED_TRACE(std::string(zent::GetKVDElementName(e.id)) + " " + row.attr + "=\"" + text + "\"");
                const Copied c = Copy(xml, root, v.property);
                if (InfiniteBox(e.id, row.attr, text)) {
                    EXPECT_EQ(c.reportList(), "2/3");
                    continue;
                }
                EXPECT_FALSE(c.refused()) << c.describe();
                ++copied;
            }
        }
    }
    EXPECT_GT(copied, 0);
}

}  // namespace

// The rules the writer applies at an element's end, which a reader cannot see coming at the
// start it has passed on: the reader reports the same elements (22), so a document it reads
// without such a report copies whole.
TEST(ReaderWriterAgree, RulesAtAnElementsEnd) {
    const std::string marker = "<WidthMarker position=\"0\" left=\"1\" right=\"1\"/>";
    const std::string entry = "<GradientEntry ratio=\"0\"/>";
    struct Case {
        std::string inner;  // inside a stroke style's solid stroke, or a fill style
        const char* reports;
    } cases[] = {
        {"<strokes><StrokeStyle index=\"1\"><SolidStroke><VariablePointWidth/></SolidStroke></StrokeStyle></strokes>",
         "22/2"},
        {"<strokes><StrokeStyle index=\"1\"><SolidStroke><VariablePointWidth>" + marker +
             "</VariablePointWidth></SolidStroke></StrokeStyle></strokes>",
         "22/2"},
        {"<strokes><StrokeStyle index=\"1\"><SolidStroke><VariablePointWidth>" + marker + marker +
             "</VariablePointWidth></SolidStroke></StrokeStyle></strokes>",
         ""},
        {"<fills><FillStyle index=\"1\"><LinearGradient>" + entry + "</LinearGradient></FillStyle></fills>", "22/2"},
        {"<fills><FillStyle index=\"1\"><LinearGradient>" + entry + entry + "</LinearGradient></FillStyle></fills>",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inner);
        const std::string xml = "<DOMShape xmlns=\"" + reader_test::kNs + "\">" + c.inner + "</DOMShape>";
        std::string reports;
        for (const auto& call : RecordedCalls(xml, false))
            if (call.word == 1)
                reports += (reports.empty() ? "" : " ") + std::to_string(call.error.code) + "/" +
                           std::to_string(call.error.severity);
        EXPECT_EQ(reports, c.reports);
        if (reports.empty()) {
            const Copied copied = Copy(xml, false);
            EXPECT_FALSE(copied.refused()) << copied.describe();
            EXPECT_EQ(Calls(copied.out, false), Calls(xml, false));
        }
    }
}
