// The FXG handler operation list and its recording table.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <type_traits>

#include "core/ops/fxg_ops.h"
#include "core/vocab/vocab.h"
#include "host/fxg_recorder.h"

namespace {

using zent::kFXGOps;
using zent::ops::ArgKind;

// Slot 0 is outside the list, so the walk starts at 1 and an entry's word must equal its index. A
// repeated name shows up as a failed set insert.
TEST(FXGOpsList, WordsAreContiguousAndNamed) {
    std::set<std::string> names;
    for (int32_t w = 1; w < zent::kFXGTableWords; ++w) {
        const zent::ops::OpInfo& op = kFXGOps[w];
        SCOPED_TRACE(op.name);
        EXPECT_EQ(op.word, w);
        EXPECT_TRUE(names.insert(op.name).second);
        EXPECT_EQ(std::string(op.procedure), std::string("FXGWriter_") + op.name);
        std::set<std::string> argNames;
        for (int32_t k = 0; k < op.flatCount; ++k) {
            // An early kEnd stops the test here, before later slots of a list that is already
            // wrong are read.
            ASSERT_NE(op.kinds[k], ArgKind::kEnd);
            EXPECT_TRUE(argNames.insert(op.argNames[k]).second) << op.argNames[k] << " twice";
        }
        // The terminator sits exactly at flatCount, so a walk that stops at kEnd and one that
        // counts agree on the length.
        EXPECT_EQ(op.kinds[op.flatCount], ArgKind::kEnd);
    }
    EXPECT_EQ(names.size(), 71u);
    EXPECT_EQ(zent::kFXGTableWords, 72);
}

// The word and flat count of every operation whose arguments a host passes.
TEST(FXGOpsList, FlatCounts) {
    // A flat is one procedure parameter after the context, with a colour counted per channel. Word
    // 31, AddSolidColor, has red, green, blue, alpha and the attribute pointer, which makes 5; a
    // matrix is one pointer, so word 52 has 2.
    const std::pair<int32_t, int32_t> cases[] = {
        {1, 2},  {3, 2},  {5, 2},  {6, 1},  {7, 1},  {9, 2},  {11, 11}, {13, 15}, {15, 14},
        {16, 1}, {17, 25}, {19, 17}, {21, 15}, {23, 83}, {25, 1}, {27, 17}, {29, 17}, {31, 5},
        {32, 7}, {34, 9}, {36, 8}, {38, 11}, {39, 13}, {41, 15}, {43, 6}, {44, 7}, {45, 1},
        {47, 9}, {48, 14}, {49, 4}, {50, 17}, {51, 11}, {52, 2}, {53, 9}, {55, 9}, {57, 4},
        {58, 3}, {59, 1}, {61, 2}, {62, 1}, {63, 3}, {64, 4}, {65, 6}, {66, 8}, {67, 0},
        {68, 0}, {69, 0}, {70, 3}, {71, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(kFXGOps[c.first].flatCount, c.second) << kFXGOps[c.first].name;
}

// Positions in the rich text list (1-based), where a host counts its 83 arguments.
TEST(FXGOpsList, RichTextPositions) {
    const zent::ops::OpInfo& op = kFXGOps[zent::kFXGWord_StartRichText];
    const std::pair<int, const char*> cases[] = {
        {1, "rotation"},       {8, "id"},          {12, "luminosityClip"},     {13, "blockProgression"},
        {14, "paddingLeftKeyword"}, {22, "lineBreak"}, {25, "columnCountKeyword"},   {31, "verticalAlign"},
        {32, "textAlign"},     {44, "tabStops"},   {45, "spare"},              {46, "fontFamily"},
        {51, "lineHeight"},    {52, "lineHeightPercent"}, {55, "color.red"},   {57, "color.blue"},
        {59, "whiteSpaceCollapse"}, {62, "backgroundColorKeyword"}, {65, "backgroundColor.blue"},
        {66, "baselineShiftKeyword"}, {74, "locale"}, {78, "trackingRight"},     {80, "textRotation"},
        {81, "width"},         {82, "height"},     {83, "attributes"},
    };
    // Positions count from 1 and the array from 0: position 55, color.red, is argNames[54]. The
    // two kind checks below use array indexes directly.
    for (const auto& c : cases) EXPECT_STREQ(op.argNames[c.first - 1], c.second) << c.first;
    EXPECT_EQ(op.kinds[54], ArgKind::kChannel32);
    EXPECT_EQ(op.kinds[25], ArgKind::kI32);  // columnCount is an integer
}

// Element words name the FXG tag they write.
TEST(FXGOpsList, ElementIdsMatchTheTagNames) {
    for (int32_t w = 1; w < zent::kFXGTableWords; ++w) {
        const zent::ops::OpInfo& op = kFXGOps[w];
        // These entries have no tag name of their own to compare with, so they are passed over.
        if (op.elementId == 0 || op.elementId == zent::fxg_id::kPrivElement ||
            op.elementId == zent::fxg_id::kUnknownElement)
            continue;
        std::string element = op.name;
        // rfind with start 0 can match only at the front, so this is a prefix test. AddSolidColor
        // becomes SolidColor.
        for (const char* prefix : {"Start", "End", "Add"})
            if (element.rfind(prefix, 0) == 0) element.erase(0, std::strlen(prefix));
        EXPECT_EQ(zent::GetFXGTagName(op.elementId), element) << op.name;
    }
}

// FXG colour channels are 32 bits wide, while the document handler takes uint16_t; a changed width
// stops the build.
static_assert(std::is_same_v<zent::FXGProc_AddSolidColor,
                             ZentrovaError* (*)(void*, uint32_t, uint32_t, uint32_t, const ZTRealRecord*, void*)>);
static_assert(std::is_same_v<zent::FXGProc_AddColorMatrixFilter, ZentrovaError* (*)(void*, const double*, void*)>);
static_assert(std::is_same_v<zent::FXGProc_MoveTo,
                             ZentrovaError* (*)(void*, const ZTRealRecord*, const ZTRealRecord*, int32_t)>);

TEST(FXGRecorder, DecodesColoursAndColourMatrices) {
    host::FXGRecorder rec;
    const ZTRealRecord alpha{0.5, zent::kZTRealTag1, zent::kZTRealTag2, ".5"};
    // 70000 does not fit in 16 bits, so a channel narrowed on the way would be recorded as 4464.
    EXPECT_TRUE(zent::CallFXG<zent::kFXGWord_AddSolidColor>(rec.table(), rec.context(), 70000u, 0u, 255u,
                                                            &alpha, nullptr)
                    .called);
    double m[20] = {};
    // Only the first and last of the 20 entries are set, which shows that the whole matrix is read
    // and in order.
    m[0] = 1.5;
    m[19] = -2;
    zent::CallFXG<zent::kFXGWord_AddColorMatrixFilter>(rec.table(), rec.context(), m, nullptr);
    // A null matrix is still a call: it must reach the handler and be recorded as (null), not be
    // dropped.
    zent::CallFXG<zent::kFXGWord_AddColorMatrixFilter>(rec.table(), rec.context(), nullptr, nullptr);
    ASSERT_EQ(rec.wordList(), "31 52 52");
    EXPECT_EQ(rec.calls[0].arg("color.red"), "70000");
    EXPECT_EQ(rec.calls[0].arg("color.blue"), "255");
    // The bracketed part is the source text that the real record carries beside its number.
    EXPECT_EQ(rec.calls[0].arg("alpha"), "0.5 [.5]");
    EXPECT_EQ(rec.calls[1].arg("matrix"), "1.5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -2");
    EXPECT_EQ(rec.calls[2].arg("matrix"), "(null)");
}

}  // namespace
