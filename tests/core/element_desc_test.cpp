// Element descriptors: argument slots by name in each form, and the agreement check that
// refuses a row table at compile time (evaluated here on tables built to fail).
#include <gtest/gtest.h>

#include "core/elements/element_desc.h"
#include "core/vocab/vocab.h"

namespace {

using namespace zent;

TEST(ElementDesc, SlotsByArgumentName) {
    struct Case {
        int word;
        const char* arg;
        int slot;
    } cases[] = {
        {kKVDWord_StartDOMDocument, "backgroundColor", 0},
        {kKVDWord_StartDOMDocument, "backgroundAlpha", 3},  // after the colour's three places
        {kKVDWord_StartDOMDocument, "gridColor", 18},
        {kKVDWord_StartDOMDocument, "gridSnapAccuracy", 21},
        {kKVDWord_StartDOMDocument, "tabRulerVisible", -1},  // only the later forms
        {kKVDWord_StartDOMDocumentV2, "tabRulerVisible", 91},
        {kKVDWord_StartDOMSymbolInstance, "accName", 19},
        {kKVDWord_StartDOMSymbolInstanceV2, "accName", 22},  // three arguments inserted before it
        {kKVDWord_StartDOMSymbolInstanceV2, "exportAsBitmap", 19},
        {kKVDWord_StartDOMSymbolInstance, "uniqueID", -1},
        {kKVDWord_StartDOMComponentInstance, "uniqueID", 31},
        {kKVDWord_StartMatteColor, "color", 0},
        {kKVDWord_StartMatteColor, "col", -1},  // a prefix is no name
        {kKVDWord_StartMatteColor, "alpha", 3},
        {kKVDWord_StartMatteColor, "color.green", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kKVDOps[c.word].name) + " " + c.arg);
        EXPECT_EQ(ops::FlatSlotOf(kKVDOps[c.word], c.arg), c.slot);
    }
}

// MatteColor: colour and alpha. Each variant breaks one rule of the agreement.
struct MatteGood : ElementDescBase {
    static constexpr int32_t kId = kvd_id::MatteColor;
    static constexpr const char* const* kNames = kMatteColorAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartMatteColor};
    static constexpr AttrDesc kRows[] = {desc::Colour("color", 0, 0, 0), desc::Real("alpha", 1)};
};
struct MatteWrongKind : MatteGood {
    static constexpr AttrDesc kRows[] = {desc::Colour("color", 0, 0, 0), desc::Unsigned("alpha", 1)};
};
struct MatteColourAsOne : MatteGood {
    static constexpr AttrDesc kRows[] = {desc::Unsigned("color", 0), desc::Real("alpha", 1)};
};
struct MatteMissing : MatteGood {
    static constexpr AttrDesc kRows[] = {desc::Colour("color", 0, 0, 0)};
};
struct MatteTwice : MatteGood {
    static constexpr AttrDesc kRows[] = {desc::Colour("color", 0, 0, 0), desc::Real("alpha", 1),
                                         desc::Ignored("alpha")};
};
struct MatteTakenTwice : MatteGood {
    static constexpr FixedArg kFixed[] = {{"alpha", nullptr, true}};  // and its row
    static constexpr std::size_t kFixedCount = 1;
};
struct MatteUnknownName : MatteGood {
    static constexpr AttrDesc kRows[] = {desc::Colour("color", 0, 0, 0), desc::Real("alpha", 1),
                                         desc::Text("opacity").Arg("")};
};
struct MatteOtherElement : MatteGood {
    static constexpr int32_t kId = kvd_id::DOMGroup;
};
struct MatteFixedTaken : MatteGood {
    static constexpr AttrDesc kRows[] = {desc::Colour("color", 0, 0, 0)};
    static constexpr FixedArg kFixed[] = {{"alpha", nullptr, true}};  // a hook supplies it
    static constexpr std::size_t kFixedCount = 1;
};

TEST(ElementDesc, AgreementRefusesWhatDoesNotFit) {
    struct Case {
        const char* name;
        int mismatch;
        int expected;  // 0: fits
    } cases[] = {
        {"fits", FormMismatch<MatteGood>(kKVDWord_StartMatteColor), 0},
        {"a hook takes an argument", FormMismatch<MatteFixedTaken>(kKVDWord_StartMatteColor), 0},
        {"unsigned row on a real argument", FormMismatch<MatteWrongKind>(kKVDWord_StartMatteColor), 5},
        {"one place for a colour", FormMismatch<MatteColourAsOne>(kKVDWord_StartMatteColor), 5},
        {"argument left untaken", FormMismatch<MatteMissing>(kKVDWord_StartMatteColor), 7},
        {"two rows for one name", FormMismatch<MatteTwice>(kKVDWord_StartMatteColor), 4},
        {"argument taken twice", FormMismatch<MatteTakenTwice>(kKVDWord_StartMatteColor), 7},
        {"name outside the array", FormMismatch<MatteUnknownName>(kKVDWord_StartMatteColor), 3},
        {"word of another element", FormMismatch<MatteOtherElement>(kKVDWord_StartMatteColor), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.mismatch, c.expected);
    }
    static_assert(ElementFits<MatteGood>() && !ElementFits<MatteMissing>(), "evaluated at compile time");
}

// Storage: rows in order, a colour three places, then the fixed entries.
TEST(ElementDesc, StoragePlacesByName) {
    static_assert(StorageOfArg<MatteGood>("color") == 0 && StorageOfArg<MatteGood>("alpha") == 3);
    static_assert(StorageOfArg<MatteFixedTaken>("alpha") == 3 && StorageCount<MatteFixedTaken>() == 4);
    constexpr auto map = StorageMap<MatteGood, kKVDWord_StartMatteColor>();
    EXPECT_EQ(map[0], 0);
    EXPECT_EQ(map[2], 2);
    EXPECT_EQ(map[3], 3);
    EXPECT_EQ(StorageOfArg<MatteGood>("none"), -1);
}

}  // namespace
