// Element descriptors: argument slots by name in each form, and the agreement check that
// refuses a row table at compile time (evaluated here on tables built to fail).
#include <gtest/gtest.h>

#include <type_traits>

#include "core/elements/element_desc.h"
#include "core/vocab/vocab.h"

namespace {

using namespace zent;

// A slot is a position in the word's flattened argument list, where a colour takes three. For
// StartMatteColor that puts color at 0 and alpha at 3, with color.green at 1; a name the word
// lacks gives -1.
TEST(ElementDesc, SlotsByArgumentName) {
    struct Case {
        // Index into kKVDOps. The later form of a start word has an entry of its own, so one
        // argument name can have a different slot in each.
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
        // All rows share one expectation, so the trace names the word and argument that failed.
        SCOPED_TRACE(std::string(kKVDOps[c.word].name) + " " + c.arg);
        EXPECT_EQ(ops::FlatSlotOf(kKVDOps[c.word], c.arg), c.slot);
    }
}

// MatteColor: colour and alpha. Each variant breaks one rule of the agreement.
struct MatteGood : ElementDescBase {
    static constexpr int32_t kId = kvd_id::MatteColor;
    static constexpr const char* const* kNames = kMatteColorAttributeNames;
    // The words this descriptor can start; the variants below inherit the list and are checked
    // against the same word.
    static constexpr ElementForm kForms[] = {kKVDWord_StartMatteColor};
    // The colour row covers slots 0 to 2 and the alpha row slot 3, so every argument is taken
    // exactly once.
    static constexpr AttrDesc kRows[] = {desc::Colour("color", 0, 0, 0), desc::Real("alpha", 1)};
};
// The variants inherit everything from MatteGood, and a static member declared again hides the
// inherited one. Each therefore differs only in what it declares.
struct MatteWrongKind : MatteGood {
    static constexpr AttrDesc kRows[] = {desc::Colour("color", 0, 0, 0), desc::Unsigned("alpha", 1)};
};
struct MatteColourAsOne : MatteGood {
    // One unsigned value stands where the word has three colour places, so the kinds disagree at
    // the first argument.
    static constexpr AttrDesc kRows[] = {desc::Unsigned("color", 0), desc::Real("alpha", 1)};
};
struct MatteMissing : MatteGood {
    // No row supplies alpha, so its slot stays empty.
    static constexpr AttrDesc kRows[] = {desc::Colour("color", 0, 0, 0)};
};
struct MatteTwice : MatteGood {
    // Ignored passes no value, yet the second row still counts, because a name may appear in only
    // one row.
    static constexpr AttrDesc kRows[] = {desc::Colour("color", 0, 0, 0), desc::Real("alpha", 1),
                                         desc::Ignored("alpha")};
};
struct MatteTakenTwice : MatteGood {
    static constexpr FixedArg kFixed[] = {{"alpha", nullptr, true}};  // and its row
    static constexpr std::size_t kFixedCount = 1;
};
struct MatteUnknownName : MatteGood {
    // Arg("") keeps the extra row from claiming an argument, which leaves the name missing from
    // the array as the single thing wrong.
    static constexpr AttrDesc kRows[] = {desc::Colour("color", 0, 0, 0), desc::Real("alpha", 1),
                                         desc::Text("opacity").Arg("")};
};
struct MatteOtherElement : MatteGood {
    // The rows would fit, but the id is not the element that the word starts.
    static constexpr int32_t kId = kvd_id::DOMGroup;
};
struct MatteFixedTaken : MatteGood {
    static constexpr AttrDesc kRows[] = {desc::Colour("color", 0, 0, 0)};
    // This is the same fixed entry as in MatteTakenTwice. It fits here because the alpha row is
    // gone and the argument is still taken once.
    static constexpr FixedArg kFixed[] = {{"alpha", nullptr, true}};  // a hook supplies it
    static constexpr std::size_t kFixedCount = 1;
};

TEST(ElementDesc, AgreementRefusesWhatDoesNotFit) {
    struct Case {
        const char* name;
        // The rule that failed, as a number. An argument left over and one taken twice both give
        // 7, since the rule is "taken exactly once"; a wrong kind and a wrong width both give 5.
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
    // Checks one fitting and one failing descriptor as constant expressions, which is what allows
    // a bad table to stop the build.
    static_assert(ElementFits<MatteGood>() && !ElementFits<MatteMissing>(), "evaluated at compile time");
}

// A failing check names what failed: the attribute of the row, or the argument no row takes
// once, or the word itself; and the compile-time form of it is the same text as a type.
TEST(ElementDesc, AFailedAgreementNamesTheAttributeOrArgument) {
    constexpr int w = kKVDWord_StartMatteColor;
    struct Case {
        const char* name;
        FormFault fault;
        FormFaultKind kind;
        // What the fault is about: an attribute, an argument or the word's own name. A fit has an
        // empty string and not null, so the string comparison below works for every row.
        const char* subject;
    } cases[] = {
        {"fits", FormFaultOf<MatteGood>(w), FormFaultKind::kNone, ""},
        {"unsigned row on a real argument", FormFaultOf<MatteWrongKind>(w), FormFaultKind::kKindDisagrees, "alpha"},
        {"one place for a colour", FormFaultOf<MatteColourAsOne>(w), FormFaultKind::kKindDisagrees, "color"},
        {"argument left untaken", FormFaultOf<MatteMissing>(w), FormFaultKind::kArgumentNotTakenOnce, "alpha"},
        {"two rows for one name", FormFaultOf<MatteTwice>(w), FormFaultKind::kNameTwice, "alpha"},
        {"argument taken twice", FormFaultOf<MatteTakenTwice>(w), FormFaultKind::kArgumentNotTakenOnce, "alpha"},
        {"name outside the array", FormFaultOf<MatteUnknownName>(w), FormFaultKind::kNameOutsideArray, "opacity"},
        {"word of another element", FormFaultOf<MatteOtherElement>(w), FormFaultKind::kOtherElement,
         "StartMatteColor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.fault.kind, c.kind);
        EXPECT_STREQ(c.fault.subject, c.subject);
    }
    // The name is spelled as template arguments, one character each, so it forms part of a type
    // and a failed check can show it.
    static_assert(std::is_same_v<TextType<desc_detail::FormSubject<MatteWrongKind>>, AttrText<'a', 'l', 'p', 'h', 'a'>>,
                  "the attribute as the check's template argument");
    static_assert(std::is_same_v<TextType<desc_detail::FormSubject<MatteGood>>, AttrText<>>, "nothing for a fit");
}

// Shared runs splice in order; a run can pass none of its arguments or take another row.
TEST(ElementDesc, RowRunsSpliceInOrder) {
    static constexpr RowRun a{desc::Text("name"), desc::Real("x", 0)};
    // Two rows, one row and the two repeated rows make five. PassingNone gives the rows of its run
    // an empty argument name and leaves their attributes alone.
    static constexpr auto rows = SpliceRows(a, RowRun{desc::Bool("locked", false)}, PassingNone(a));
    static_assert(rows.size() == 5, "every row of every run");
    const char* names[] = {"name", "x", "locked", "name", "x"};
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_STREQ(rows[i].attr, names[i]);
    // Null and the empty string differ here: null is what a row has when no argument name was set,
    // and "" means that the value goes nowhere.
    EXPECT_EQ(rows[0].arg, nullptr);
    EXPECT_STREQ(rows[3].arg, "");  // read, passed nowhere
    // The row to replace is found by its attribute name. x keeps its place at index 1 and only its
    // number changes, from 0 to 7.
    static constexpr auto replaced = ReplaceRow(a, desc::Real("x", 7));
    EXPECT_EQ(replaced[1].number, 7);
    EXPECT_EQ(replaced[0].kind, AttrKind::text);
}

// Storage: rows in order, a colour three places, then the fixed entries.
TEST(ElementDesc, StoragePlacesByName) {
    static_assert(StorageOfArg<MatteGood>("color") == 0 && StorageOfArg<MatteGood>("alpha") == 3);
    // The fixed entry comes after the rows. The colour uses places 0 to 2, so alpha lands on 3 and
    // the total is 4.
    static_assert(StorageOfArg<MatteFixedTaken>("alpha") == 3 && StorageCount<MatteFixedTaken>() == 4);
    // Maps each argument slot to its storage place. The two agree here because the rows stand in
    // argument order.
    constexpr auto map = StorageMap<MatteGood, kKVDWord_StartMatteColor>();
    EXPECT_EQ(map[0], 0);
    EXPECT_EQ(map[2], 2);
    EXPECT_EQ(map[3], 3);
    // A name that no row or fixed entry carries gives -1, which must not be used as an index.
    EXPECT_EQ(StorageOfArg<MatteGood>("none"), -1);
}

}  // namespace
