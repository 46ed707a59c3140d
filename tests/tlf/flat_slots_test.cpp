// The flat blocks of the TLF words against their argument names: every record field lands in
// the slot its name gives, and the keyword slots of the TLF and FXG text words keep their
// places. The packing walks the records' field lists, so a field renamed, added or moved in a
// list without its slot would shift every later slot without any compiler noticing.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ops/fxg_ops.h"
#include "core/ops/tlf_ops.h"
#include "tlf/tlf_flat.h"

namespace {

using namespace zent;

// Gives every field of a record a value of its own, and remembers which flat word each of its
// leaves must become: a colour's channels are its …Red, …Green, …Blue slots, a
// number-or-percent is its real and its …Percent flag.
struct DistinctFiller {
    std::map<std::string, uint64_t>& expected;  // slot name -> word
    std::vector<std::string>& texts;
    int next = 1;

    void operator()(const RecordField& f, CZTReal& v) {
        v = CZTReal(next++ + 0.5);
        realOf[f.field] = v.value;
    }
    void operator()(const RecordField& f, uint32_t& v) { expected[f.field] = v = static_cast<uint32_t>(next++); }
    void operator()(const RecordField& f, int32_t& v) {
        v = -next++;
        expected[f.field] = static_cast<uint64_t>(static_cast<int64_t>(v));
    }
    void operator()(const RecordField& f, bool& v) { expected[f.field] = (v = (next++ % 2 == 1)) ? 1 : 0; }
    void operator()(const RecordField& f, const char*& v) {
        texts.push_back(std::string(f.field));
        v = texts.back().c_str();
        textOf[f.field] = v;
    }
    void operator()(const RecordField& f, CZTColor& v) {
        v = CZTColor(static_cast<uint16_t>(next), static_cast<uint16_t>(next + 1), static_cast<uint16_t>(next + 2));
        next += 3;
        expected[std::string(f.field) + "Red"] = v.red;
        expected[std::string(f.field) + "Green"] = v.green;
        expected[std::string(f.field) + "Blue"] = v.blue;
    }
    void operator()(const RecordField& f, CTLFDoublePercentUnion& v) {
        const int n = next++;
        v = CTLFDoublePercentUnion(n + 0.25, n % 2 == 0);
        realOf[f.field] = v.value.value;
        // The baseline shift's flag travels inside its keyword (set non-zero here).
        if (std::string(f.field) != "baselineShift") expected[std::string(f.field) + "Percent"] = v.isPercent ? 1 : 0;
    }
    template <class Other>
    void operator()(const RecordField&, Other&) {}

    std::map<std::string, double> realOf;
    std::map<std::string, const char*> textOf;
};

TEST(TLFFlatSlots, EveryRecordFieldLandsInTheSlotOfItsName) {
    std::map<std::string, uint64_t> expected;
    std::vector<std::string> texts;
    texts.reserve(64);  // text pointers stay put
    DistinctFiller fill{expected, texts, 1, {}, {}};
    CFXGGroupAttributes group;
    CTLFTextFlowAttrs flow;
    CTLFParagraphAttrs paragraph;
    CTLFTextLeafAttrs leaf;
    VisitRecordFields(group, fill);
    VisitRecordFields(flow, fill);
    VisitRecordFields(paragraph, fill);
    VisitRecordFields(leaf, fill);

    TLFFlatArgs args;
    PackTLFGroup(args, group);
    PackTLFContainer(args, flow);
    PackTLFParagraph(args, paragraph);
    PackTLFCharacter(args, leaf);
    const ops::OpInfo& op = kTLFOps[kTLFWord_StartTextFlow];
    ASSERT_EQ(args.count(), op.flatCount - 1);  // all but the private attributes

    // Fields with no slot: the group's scale grid and the leaf's lineHeightReal.
    for (int k = 0; k < args.count(); ++k) {
        const std::string name = op.argNames[k];
        const uint64_t word = args.words()[k];
        SCOPED_TRACE("slot " + std::to_string(k) + " " + name);
        if (name == "paragraphReserved") {
            EXPECT_EQ(word, 0u);
        } else if (fill.realOf.count(name)) {
            ASSERT_EQ(op.kinds[k], ops::ArgKind::kReal);
            EXPECT_EQ(reinterpret_cast<const ZTRealRecord*>(word)->value, fill.realOf[name]);
            fill.realOf.erase(name);
        } else if (fill.textOf.count(name)) {
            EXPECT_EQ(reinterpret_cast<const char*>(word), fill.textOf[name]);
            fill.textOf.erase(name);
        } else {
            ASSERT_TRUE(expected.count(name)) << "no field of that name";
            EXPECT_EQ(word, expected[name]);
            expected.erase(name);
        }
    }
    EXPECT_TRUE(fill.textOf.empty());
    EXPECT_TRUE(expected.empty()) << expected.begin()->first;
    for (const auto& [name, value] : fill.realOf)
        EXPECT_TRUE(name.rfind("scaleGrid", 0) == 0 || name == "lineHeightReal") << name << " has no slot";
}

TEST(TLFFlatSlots, KeywordSlotsOfTheTextWordsKeepTheirPlaces) {
    struct Case {
        const ops::OpInfo& op;
        const char* name;
        int32_t slot;
    };
    const ops::OpInfo& flow = kTLFOps[kTLFWord_StartTextFlow];
    const ops::OpInfo& img = kTLFOps[kTLFWord_AddImg];
    const ops::OpInfo& richText = kFXGOps[kFXGWord_StartRichText];
    const Case cases[] = {
        {flow, "paddingLeftKeyword", 13},     {flow, "paddingRightKeyword", 15},   {flow, "paddingTopKeyword", 17},
        {flow, "paddingBottomKeyword", 19},   {flow, "columnGapKeyword", 22},      {flow, "columnCountKeyword", 24},
        {flow, "columnWidthKeyword", 26},     {flow, "firstBaselineOffsetKeyword", 28},
        {flow, "paragraphReserved", 44},      {flow, "lineHeight", 50},            {flow, "lineHeightPercent", 51},
        {flow, "backgroundAlphaKeyword", 59}, {flow, "backgroundColorKeyword", 61},
        {flow, "baselineShiftKeyword", 65},   {flow, "baselineShift", 66},         {flow, "textRotation", 79},
        {img, "widthKeyword", 36},            {img, "width", 37},                  {img, "heightKeyword", 39},
        {img, "source", 42},
        {richText, "paddingLeftKeyword", 13}, {richText, "paddingRightKeyword", 15},
        {richText, "paddingTopKeyword", 17},  {richText, "paddingBottomKeyword", 19},
        {richText, "columnGapKeyword", 22},   {richText, "columnCountKeyword", 24},
        {richText, "columnWidthKeyword", 26}, {richText, "firstBaselineOffsetKeyword", 28},
        {richText, "spare", 44},              {richText, "lineHeight", 50},        {richText, "lineHeightPercent", 51},
        {richText, "backgroundAlphaKeyword", 59}, {richText, "backgroundColorKeyword", 61},
        {richText, "baselineShiftKeyword", 65},   {richText, "baselineShift", 66}, {richText, "width", 80},
    };
    for (const Case& c : cases) EXPECT_EQ(ops::FlatSlotOf(c.op, c.name), c.slot) << c.op.name << " " << c.name;
    EXPECT_EQ(flow.flatCount, 81);
    EXPECT_EQ(img.flatCount, 44);
    EXPECT_EQ(kTLFOps[kTLFWord_StartDiv].flatCount, 69);
    EXPECT_EQ(kTLFOps[kTLFWord_StartSpan].flatCount, 38);
    EXPECT_EQ(richText.flatCount, 83);
    // No slot keeps a selector's old name.
    for (const ops::OpInfo* op : {&flow, &img, &richText})
        for (int32_t k = 0; k < op->flatCount; ++k) {
            const std::string name = op->argNames[k];
            EXPECT_FALSE(name.size() > 4 && name.compare(name.size() - 4, 4, "Kind") == 0) << name;
        }
}

}  // namespace
