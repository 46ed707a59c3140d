// Every element the reader reads natively, at the table sizes around each of its start and
// end words (generated from the reader's rule table): starts and ends stay balanced whether
// the element is read natively or passed as a foreign element, and no word at or beyond the
// table's size is called (the reading kit fails any such call).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/ops/kvd_ops.h"
#include "core/vocab/vocab.h"
#include "reader/element_rules.h"
#include "reader_kit.h"

namespace {

using namespace zent;

// The element with its required attributes, each at a value its kind accepts.
std::string SampleTag(int32_t id, const ElementRule& rule) {
    std::string tag = "<" + std::string(kKVDDOMElementNames[id - 256]) + " xmlns=\"" + reader_test::kNs + "\"";
    for (int32_t i = 0; rule.attributes && i < rule.attributes->rowCount; ++i) {
        const AttrDesc& row = rule.attributes->rows[i];
        if (!row.has(AttrDesc::kRequired)) continue;
        const std::string attr = row.attr;
        tag += " " + attr + "=\"" + (attr == "kvdVersion" ? "2.2" : row.kind == AttrKind::text ? "s" : "0") + "\"";
    }
    if (id == kvd_id::External) tag += " href=\"h\"";
    return tag + "/>";
}

struct Balance {
    int starts = 0, ends = 0, nativeStarts = 0;
};

Balance Count(const reader_test::Outcome& out, int32_t id) {
    Balance b;
    for (const auto& call : out.calls) {
        if (call.word == kKVDWord_StartForeignElement) ++b.starts;
        if (call.word == kKVDWord_EndForeignElement) ++b.ends;
        if (!call.op || call.op->elementId != id) continue;
        const std::string name = call.op->name;
        if (name.rfind("Start", 0) == 0) ++b.starts, ++b.nativeStarts;
        if (name.rfind("End", 0) == 0) ++b.ends;
    }
    return b;
}

TEST(SmallTables, StartsAndEndsStayBalanced) {
    int checked = 0;
    for (int32_t id = kvd_id::DOMDocument; id <= kvd_id::PaintBrushStroke; ++id) {
        const ElementRule& rule = KVDElementRule(id);
        if (!rule.start) continue;
        std::set<uint64_t> sizes;
        for (int16_t w : {rule.startWord, rule.end.word, rule.endNew.word})
            if (w > 0) sizes.insert({static_cast<uint64_t>(w), static_cast<uint64_t>(w) + 1});
        for (uint64_t words : sizes) {
            const std::string xml = SampleTag(id, rule);
            SCOPED_TRACE(xml + " with " + std::to_string(words) + " words");
            reader_test::ReadOptions o;
            o.checkRoot = false;
            o.oneByteToo = false;
            o.words = words;
            const reader_test::Outcome out = reader_test::Read(xml, o);
            const Balance b = Count(out, id);
            // A start no end follows is an element written whole, read natively; the envelope
            // point is refused outside an envelope.
            if (id == kvd_id::SoundEnvelopePoint) {
                EXPECT_EQ(b.starts, 0);
                EXPECT_EQ(b.ends, 0);
            } else if (b.nativeStarts == 1 && rule.end.word == 0) {
                EXPECT_EQ(b.ends, 0);
            } else {
                // (a table too small for the foreign-element words passes nothing at all)
                EXPECT_EQ(b.starts, words > kKVDWord_EndForeignElement || b.nativeStarts ? 1 : 0) << out.words();
                EXPECT_EQ(b.ends, b.starts) << out.words();
            }
            const bool native = words > static_cast<uint64_t>(rule.startWord) &&
                                (rule.end.word == 0 || words > static_cast<uint64_t>(rule.end.word));
            if (id != kvd_id::SoundEnvelopePoint) {
                EXPECT_EQ(b.nativeStarts, native ? 1 : 0) << out.words();
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 60);
}

}  // namespace
