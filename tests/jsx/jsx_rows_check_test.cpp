// The compile-time agreement of a descriptor's JSX rows with its JSX word: descriptors that
// get one thing wrong each are refused with the number that tells what, and the output
// order follows the rows' positions.
#include <gtest/gtest.h>

#include "core/elements/element_desc.h"
#include "core/ops/jsx_ops.h"
#include "core/vocab/vocab.h"

namespace {

using namespace zent;

// DOMTimeline's JSX word: name, currentFrame, guides, hrefDataBindingsFile, duration.
struct TimelineBase : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMTimeline;
    static constexpr const char* const* kNames = kDOMTimelineAttributeNames;
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMTimeline};
};

struct Agrees : TimelineBase {
    static constexpr AttrDesc kRows[] = {desc::Text("name"), desc::Unsigned("currentFrame", 0), desc::Text("guides"),
                                         desc::Text("hrefDataBindingsFile")};
    static constexpr AttrDesc kJSXRows[] = {desc::Unsigned("duration", 0).JSXAfter("name")};
    static constexpr std::size_t kJSXRowCount = 1;
};
// duration is never taken.
struct ArgumentLeftOver : TimelineBase {
    static constexpr AttrDesc kRows[] = {desc::Text("name"), desc::Unsigned("currentFrame", 0), desc::Text("guides"),
                                         desc::Text("hrefDataBindingsFile")};
};
// currentFrame is no text.
struct KindMismatch : Agrees {
    static constexpr AttrDesc kRows[] = {desc::Text("name"), desc::Text("currentFrame"), desc::Text("guides"),
                                         desc::Text("hrefDataBindingsFile")};
};
// A JSX-only row the word does not carry.
struct NotCarried : Agrees {
    static constexpr AttrDesc kJSXRows[] = {desc::Unsigned("duration", 0), desc::Unsigned("frames", 0)};
    static constexpr std::size_t kJSXRowCount = 2;
};
// duration taken twice.
struct TakenTwice : Agrees {
    static constexpr AttrDesc kJSXRows[] = {desc::Unsigned("duration", 0), desc::Unsigned("other", 0).Arg("duration")};
    static constexpr std::size_t kJSXRowCount = 2;
};
// A position after an attribute that is not written.
struct LostPosition : Agrees {
    static constexpr AttrDesc kJSXRows[] = {desc::Unsigned("duration", 0).JSXAfter("nowhere")};
};
// A row the JSX element lacks still takes its argument.
struct Lacking : Agrees {
    static constexpr AttrDesc kRows[] = {desc::Text("name"), desc::Unsigned("currentFrame", 0).NotInJSX(),
                                         desc::Text("guides"), desc::Text("hrefDataBindingsFile")};
};

constexpr int W = kJSXWord_StartDOMTimeline;
static_assert(JSXFormMismatch<Agrees, W>() == 0 && JSXElementFits<Agrees>(), "agrees");
static_assert(JSXFormMismatch<ArgumentLeftOver, W>() == 5, "an argument left over");
static_assert(JSXFormMismatch<KindMismatch, W>() == 4, "a kind that does not fit");
static_assert(JSXFormMismatch<NotCarried, W>() == 3, "a JSX-only row not carried");
static_assert(JSXFormMismatch<TakenTwice, W>() == 5, "an argument taken twice");
static_assert(JSXFormMismatch<LostPosition, W>() == 6, "a position nowhere");
static_assert(JSXFormMismatch<Lacking, W>() == 0 && JSXWrittenCount<Lacking>(W) == 4, "a lacking row is taken, not written");
// The output order: the rows, with duration moved after name.
constexpr auto kOrder = JSXOrder<Agrees, W>();
static_assert(kOrder.size() == 6 && kOrder[0] == 0 && kOrder[1] == 4 && kOrder[2] == 1 && kOrder[3] == 2 &&
                  kOrder[4] == 3 && kOrder[5] == 5,
              "duration right after name");

// The JSX columns as the writer's row sees them.
constexpr AttrDesc kColumns[] = {
    JSXWrittenRow(desc::Colour("c", 1, 2, 3).Write(AttrDesc::kWriteAlways).JSXSuppressed().JSXDefaultColour(79, 255, 79)),
    JSXWrittenRow(desc::Real("r", 1).Range(0, 1).JSXRange(-5, 5).JSXDefault(2).JSXAlways()),
    JSXWrittenRow(desc::Real("m", 1).Range(0, 1).JSXNoRange()),
    JSXWrittenRow(desc::Bool("b", true).Write(AttrDesc::kNonZeroIsTrue).JSXOneIsTrue()),
    JSXWrittenRow(desc::Bool("n", true).JSXNonZeroIsTrue()),
};
TEST(JSXRowColumns, AppliedToTheWriterRow) {
    EXPECT_FALSE(kColumns[0].has(AttrDesc::kWriteAlways));
    EXPECT_STREQ(kColumns[0].defaultHex, "#4FFF4F");
    EXPECT_TRUE(kColumns[1].has(AttrDesc::kWriteAlways));
    EXPECT_EQ(kColumns[1].number, 2.0);
    EXPECT_EQ(kColumns[1].writeMin, -5.0);
    EXPECT_EQ(kColumns[1].writeMax, 5.0);
    EXPECT_FALSE(kColumns[2].has(AttrDesc::kWriteMin) || kColumns[2].has(AttrDesc::kWriteMax));
    EXPECT_FALSE(kColumns[3].has(AttrDesc::kNonZeroIsTrue));
    EXPECT_FALSE(kColumns[3].nonZeroIsOne);
    EXPECT_TRUE(kColumns[4].has(AttrDesc::kNonZeroIsTrue));
    EXPECT_TRUE(kColumns[4].nonZeroIsOne);
}

}  // namespace
