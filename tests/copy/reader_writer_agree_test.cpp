// Whatever the reader passes on, the writer takes: every attribute of every element the
// writer writes from its descriptor, at texts of every shape, read alone without a report
// that stops the read, copies through the writer without a refusal, and the copy reads back
// with the same calls.
#include <gtest/gtest.h>

#include "copy_kit.h"
#include "core/vocab/vocab.h"

namespace {

using namespace copyt;

// Texts of every shape an attribute may hold.
const char* const kOddTexts[] = {
    "",       "x",        "-1",     " 12 ",  "1.50", "+7",    "1e400", "-1e400", "4294967296",
    "nan",    "#abc",     "#aBcDeF", "true",  "1",   "0x10",  "a b",
    "0123abcd-0123-4567-89ab-0123456789ab",  "{0123abcd-0123-4567-89ab-0123456789ab}",
};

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
                EXPECT_FALSE(c.refused()) << c.describe();
                ++copied;
            }
        }
    }
    EXPECT_GT(copied, 0);
}

}  // namespace
