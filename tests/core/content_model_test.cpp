// The document and FXG content models.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "core/content_model/content_model.h"
#include "core/state/writer_state.h"
#include "core/vocab/vocab.h"

namespace zent {
namespace {

using namespace kvd_id;
namespace prop = kvdprop_id;

// A document writer state with the root open and the given elements open, outermost first.
struct KVDState {
    ZentrovaKVDWriterData state{true};
    // The root is marked open first, then each id is pushed in list order, so the last id given
    // becomes the parent that refused() asks about.
    explicit KVDState(std::initializer_list<int32_t> open) {
        state.rootOpen = true;
        for (int32_t id : open) StartElementEntry(state, id);
    }
    // True means refused. The question is not free of effects: accepting a once-only child marks
    // it in the top entry, so asking again can give another answer.
    bool refused(int32_t child) { return CheckKVDChild(child, state); }
};

// Every parent id under which the child is accepted (the root rules satisfied).
std::set<int32_t> ParentsOf(int32_t child) {
    std::set<int32_t> parents;
    // The loop stops before kOutsideVocabulary, because that parent takes nearly anything and
    // would turn up in almost every result.
    for (int32_t parent = 1; parent <= kOutsideVocabulary - 1; ++parent) {
        // A new state for each parent keeps marks and stack entries of one question from reaching
        // the next.
        KVDState s{DOMDocument, parent};
        if (!s.refused(child)) parents.insert(parent);
    }
    return parents;
}

std::set<int32_t> ChildrenOf(int32_t parent) {
    std::set<int32_t> children;
    // The range starts at -2 so that a zero or negative id wrongly accepted would show up in the
    // set.
    for (int32_t child = -2; child <= 400; ++child) {
        // The state is rebuilt for each child. With a shared one, the mark of an accepted child
        // could influence later answers.
        KVDState s{DOMDocument, parent};
        if (!s.refused(child)) children.insert(child);
    }
    children.erase(prop::paintbrushdefinitions);  // allowed everywhere
    return children;
}

// The state moves through three stages: nothing on the stack, the root on the stack but not yet
// open, and the root open. DOMDocument is accepted in the first two and other children only in the
// last.
TEST(ContentModelTest, DocumentRootRules) {
    ZentrovaKVDWriterData state(true);
    EXPECT_FALSE(CheckKVDChild(DOMDocument, state));  // first element
    EXPECT_TRUE(CheckKVDChild(prop::symbols, state));  // nothing open
    StartElementEntry(state, DOMDocument);
    EXPECT_FALSE(CheckKVDChild(DOMDocument, state));  // root not open yet
    EXPECT_TRUE(CheckKVDChild(prop::symbols, state));  // root not open
    // Only this flag changes, and both answers turn round: the root is now refused as a second
    // root, and symbols is accepted.
    state.rootOpen = true;
    EXPECT_TRUE(CheckKVDChild(DOMDocument, state));
    EXPECT_FALSE(CheckKVDChild(prop::symbols, state));

    ZentrovaKVDWriterData libraryItem(false);  // rootWritten clear: the check is off
    // The casts give the braced list one element type, which the deduction in a range loop
    // requires.
    for (int32_t id : {0, 999, -5, int32_t(Matrix), int32_t(DOMDocument)}) EXPECT_FALSE(CheckKVDChild(id, libraryItem)) << id;
}

// The children no parent takes are refused under every parent, whatever the pairs of the
// model; paintbrushdefinitions alone is taken everywhere.
TEST(ContentModelTest, RefusedChildrenUnderEveryParent) {
    std::vector<int32_t> refused = {-2,           -1, 0, prop::paintbrushdefinition, kvd_id::brushdefinitions,
                                    kvd_id::paintbrushdefinitions, prop::paintbrushdefinitions, kOutsideVocabulary,
                                    400};
    // Adds the whole run of ids after the collection id paintbrushdefinition up to and including
    // kObjectBase, none of which is a valid child.
    for (int32_t id = prop::paintbrushdefinition + 1; id <= kObjectBase; ++id) refused.push_back(id);
    for (int32_t parent = 1; parent < kOutsideVocabulary; ++parent) {
        // One state can serve the whole list, because each child is asked about once per parent
        // and only one of them is accepted.
        KVDState s{DOMDocument, parent};
        for (int32_t child : refused)
            EXPECT_EQ(s.refused(child), child != prop::paintbrushdefinitions) << parent << " " << child;
    }
}

TEST(ContentModelTest, MatrixOnlyUnderItsMatrixCollections) {
    EXPECT_EQ(ParentsOf(Matrix), (std::set<int32_t>{prop::betweenFrameMatrixList, prop::endMatrix, prop::matrix,
                                                   prop::startMatrix, prop::worldMatrix}));
    // The shape itself refuses a Matrix. It has to sit inside the prop::matrix collection, which
    // is a different id from the Matrix element.
    EXPECT_TRUE(KVDState({DOMDocument, DOMShape}).refused(Matrix));
}

TEST(ContentModelTest, ChildrenOfSomeParents) {
    EXPECT_EQ(ChildrenOf(DOMDocument),
              (std::set<int32_t>{prop::extendedSwatchLists, prop::folders, prop::fonts, prop::media,
                                 prop::persistentData, prop::swatchLists, prop::swcCache, prop::symbols,
                                 prop::timelines, prop::publishHistory, prop::externalTPD, prop::brushdefinitions,
                                 PrinterSettings}));
    // The elements of a frame and the members of a group share this one set, so a new stage object
    // has to be accepted under both.
    const std::set<int32_t> stage{DOMShape, DOMGroup, DOMRectangleObject, DOMOvalObject, DOMSymbolInstance,
                                  DOMBitmapInstance, DOMVideoInstance, DOMCompiledClipInstance,
                                  DOMComponentInstance, DOMStaticText, DOMInputText, DOMDynamicText,
                                  DOMVideoDeprecatedInstance, DOMTLFText, DOMGradientMesh, DOMSoundInstance,
                                  DOMFontInstance, DOMThreeDObject};
    EXPECT_EQ(ChildrenOf(prop::elements), stage);
    EXPECT_EQ(ChildrenOf(prop::members), stage);
    EXPECT_EQ(ChildrenOf(span), (std::set<int32_t>{br, tab}));
    EXPECT_EQ(ChildrenOf(DOMFrame), (std::set<int32_t>{prop::betweenFrameMatrixList, prop::elements,
                                                        prop::morphHintsList, prop::motionObjectXML, prop::tweens,
                                                        SoundEnvelope, MorphShape, Dravel, IKTree, Framescript}));
    EXPECT_TRUE(ChildrenOf(Point).empty());  // no children of its own
}

TEST(ContentModelTest, OnceOnlyChildrenAreMarkedInTheirParent) {
    KVDState s{DOMDocument, DOMStaticText};
    // The order of these calls matters: the first question is accepted and sets the mark, and the
    // same question two lines on is refused because of it.
    EXPECT_FALSE(s.refused(prop::textRuns));
    EXPECT_EQ(s.state.elementStack.back().marks[kKVDMarkTextRuns], 1);
    EXPECT_TRUE(s.refused(prop::textRuns));
    EXPECT_FALSE(s.refused(prop::matrix));  // other children stay allowed
    // Closing and reopening the same id shows that the marks belong to the stack entry and not to
    // the element id.
    PopElement(s.state);
    StartElementEntry(s.state, DOMStaticText);
    EXPECT_FALSE(s.refused(prop::textRuns));  // a new text field has its own marks

    struct Once {
        int32_t parent, child;
    } cases[] = {{DOMVideoItem, EncoderSettings}, {DOMFrame, Dravel}, {DOMSymbolInstance, Dravel},
                 {prop::bitmap, Bitmap}};
    for (const Once& c : cases) {
        // Each pair starts from a fresh entry, so the first question finds no mark and the second
        // finds the one it left.
        KVDState t{DOMDocument, c.parent};
        EXPECT_FALSE(t.refused(c.child)) << c.parent;
        EXPECT_TRUE(t.refused(c.child)) << c.parent;
    }
}

TEST(ContentModelTest, AForeignParentTakesAnythingButTheRoot) {
    KVDState s{DOMDocument, kOutsideVocabulary};
    // textRuns is listed twice on purpose. A parent that kept once-only marks would refuse the
    // second one.
    for (int32_t child : {int32_t(prop::textRuns), int32_t(prop::textRuns), 0, 999, int32_t(Matrix)})
        EXPECT_FALSE(s.refused(child)) << child;
    EXPECT_TRUE(s.refused(DOMDocument));
    // A default entry supplies the initial marks, and comparing the whole array shows that none of
    // the accepted children left a trace.
    const ElementStackEntry untouched;
    EXPECT_EQ(0, std::memcmp(s.state.elementStack.back().marks, untouched.marks, sizeof untouched.marks));
}

TEST(ContentModelTest, BrushDefinitionIds) {
    // The same spelling names two ids: unqualified it is the element from kvd_id, and with prop::
    // it is the collection. Only the element has a parent, so swapping the qualifiers breaks these
    // checks.
    EXPECT_EQ(ParentsOf(paintbrushdefinition), (std::set<int32_t>{prop::paintbrushdefinitions}));
    EXPECT_TRUE(ParentsOf(prop::paintbrushdefinition).empty());  // the collection id 64
    EXPECT_TRUE(ParentsOf(brushdefinitions).empty());
    EXPECT_TRUE(ParentsOf(paintbrushdefinitions).empty());
    // The expected size is the number of ids from 1 to kOutsideVocabulary - 1, which means that
    // ParentsOf found every parent it tried.
    EXPECT_EQ(ParentsOf(prop::paintbrushdefinitions).size(), static_cast<size_t>(kOutsideVocabulary - 1));
    EXPECT_EQ(ParentsOf(prop::brushdefinitions), (std::set<int32_t>{DOMDocument}));
}

TEST(ContentModelTest, MarkDocumentPropertyChild) {
    KVDState s{DOMDocument, DOMVideoItem};
    // The first call returns 0 and leaves a mark. Both later calls find that mark, and the flag
    // only decides whether the repeat is reported as 23 or 32.
    EXPECT_EQ(MarkKVDPropertyChild(s.state, true), 0u);
    EXPECT_EQ(MarkKVDPropertyChild(s.state, true), 23u);
    EXPECT_EQ(MarkKVDPropertyChild(s.state, false), 32u);
}

// ---- FXG --------------------------------------------------------------------------------

struct FXGState {
    ZentrovaFXGWriterData state;
    // The flag is separate from the stack, so a test can describe a Graphic that has been pushed
    // but is not open yet.
    FXGState(std::initializer_list<int32_t> open, bool rootOpen = true) {
        state.rootOpen = rootOpen;
        for (int32_t id : open) StartElementEntry(state, id);
    }
    // Asks the same question in both modes and returns the two codes, reader first. The marks are
    // put back in between, as otherwise a once-only child accepted by the first call would be
    // refused by the second.
    std::pair<uint32_t, uint32_t> check(int32_t child) {
        ElementStackEntry saved;
        // With an empty stack there is no entry to copy, and the result guards the back() call
        // below, which is undefined on an empty container.
        const bool had = PeekElement(state, saved);
        const uint32_t reader = CheckFXGChild(child, state, true);
        // Only the marks are rewound. Other things the check changes, such as fxgStartCount, keep
        // the effect of the first call.
        if (had) std::memcpy(state.elementStack.back().marks, saved.marks, sizeof saved.marks);
        const uint32_t writer = CheckFXGChild(child, state, false);
        return {reader, writer};
    }
};

using Codes = std::pair<uint32_t, uint32_t>;

TEST(ContentModelTest, FXGRootRules) {
    EXPECT_EQ(FXGState({}, false).check(fxg_id::Graphic), Codes(0, 0));
    // A Graphic inside another one gives 8 to the reader and 34 to the writer, the same codes as a
    // second root.
    EXPECT_EQ(FXGState({fxg_id::Graphic, fxg_id::Group}).check(fxg_id::Graphic), Codes(8, 34));
    EXPECT_EQ(FXGState({}, true).check(fxg_id::Graphic), Codes(8, 34));  // a second Graphic
    // Here the Graphic is on the stack but not open, which has its own pair of codes, distinct
    // from the plain wrong-parent pair 11 and 13 on the next line.
    EXPECT_EQ(FXGState({fxg_id::Graphic}, false).check(fxg_id::Group), Codes(2, 33));
    EXPECT_EQ(FXGState({}, false).check(fxg_id::Group), Codes(11, 13));
    // An unknown element is accepted even where a known one such as Group is refused for want of a
    // root.
    EXPECT_EQ(FXGState({}, false).check(fxg_id::kUnknownElement), Codes(0, 0));
    FXGState priv({fxg_id::Graphic, fxg_id::Group});
    // The same stack refused a nested Graphic above with 8 and 34; nesting mode 1 alone lifts that
    // rule.
    priv.state.fxgNestingMode = 1;
    EXPECT_EQ(priv.check(fxg_id::Graphic), Codes(0, 0));
}

// The parent's id does not always settle the answer. A Group directly under the Graphic takes
// filters, while a Group under a Definition refuses filters, transform and mask with 11 and 13 but
// still takes a Rect.
TEST(ContentModelTest, FXGParentChildPairs) {
    struct Case {
        // Outermost element first; the last id is the parent under test.
        std::vector<int32_t> open;
        int32_t child;
        Codes codes;
    } cases[] = {
        {{fxg_id::Graphic, fxg_id::Rect}, fxg_id::fill, {0, 0}},
        {{fxg_id::Graphic, fxg_id::Group}, fxg_id::fill, {11, 13}},
        {{fxg_id::Graphic, fxg_id::Group}, fxg_id::filters, {0, 0}},
        {{fxg_id::Graphic, fxg_id::Library, fxg_id::Definition, fxg_id::Group}, fxg_id::filters, {11, 13}},
        {{fxg_id::Graphic, fxg_id::Library, fxg_id::Definition, fxg_id::Group}, fxg_id::transform, {11, 13}},
        {{fxg_id::Graphic, fxg_id::Library, fxg_id::Definition, fxg_id::Group}, fxg_id::mask, {11, 13}},
        {{fxg_id::Graphic, fxg_id::Library, fxg_id::Definition, fxg_id::Group}, fxg_id::Rect, {0, 0}},
        {{fxg_id::Graphic, fxg_id::kUnknownElement}, fxg_id::br, {11, 13}},
        {{fxg_id::Graphic, fxg_id::kUnknownElement}, fxg_id::span, {0, 0}},
        {{fxg_id::Graphic, fxg_id::RichText, fxg_id::content}, fxg_id::br, {0, 0}},
        {{fxg_id::Graphic, fxg_id::Group}, fxg_id::segments, {0, 0}},
        {{fxg_id::Graphic, fxg_id::Group}, fxg_id::CDATASection, {0, 0}},
        {{fxg_id::Graphic, fxg_id::Group}, fxg_id::kPrivElement, {0, 0}},
        {{fxg_id::Graphic, fxg_id::Group}, 0, {0, 0}},
        {{fxg_id::Graphic, fxg_id::Group}, 77, {0, 0}},
        {{fxg_id::Graphic}, fxg_id::Private, {0, 0}},
        {{fxg_id::Graphic, fxg_id::Group}, fxg_id::Private, {11, 13}},
        {{fxg_id::Graphic, fxg_id::mask}, fxg_id::Group, {0, 0}},
        {{fxg_id::Graphic, fxg_id::LinearGradient}, fxg_id::GradientEntry, {0, 0}},
        {{fxg_id::Graphic, fxg_id::Path}, fxg_id::GradientEntry, {11, 13}},
    };
    for (const Case& c : cases) {
        FXGState s({});
        s.state.rootOpen = true;
        // The ids are pushed one at a time because the constructor takes an initializer list and a
        // row holds a vector.
        for (int32_t id : c.open) StartElementEntry(s.state, id);
        EXPECT_EQ(s.check(c.child), c.codes) << "child " << c.child << " under " << c.open.back();
    }
    for (int32_t refused : {fxg_id::states, fxg_id::State, fxg_id::DesignLayer, fxg_id::VariantContent}) {
        for (int32_t parent = 1; parent < fxg_id::kEnd; ++parent) {
            // FXGModelAllows answers true for allowed, the opposite sense to CheckKVDChild, so
            // false here means that no known parent takes the id.
            EXPECT_FALSE(FXGModelAllows(parent, refused)) << refused << " under " << parent;
        }
    }
}

TEST(ContentModelTest, FXGPropertiesOnceAndSingleChildren) {
    FXGState rect({fxg_id::Graphic, fxg_id::Rect});
    // The checks are called directly because check() rewinds the marks between its two calls, and
    // this test depends on them staying.
    EXPECT_EQ(CheckFXGChild(fxg_id::fill, rect.state, true), 0u);
    EXPECT_EQ(CheckFXGChild(fxg_id::stroke, rect.state, true), 0u);
    // fill and stroke have separate marks, so both were accepted once. The second fill is refused
    // with 26 for the reader and 31 for the writer.
    EXPECT_EQ(CheckFXGChild(fxg_id::fill, rect.state, true), 26u);
    EXPECT_EQ(CheckFXGChild(fxg_id::fill, rect.state, false), 31u);

    FXGState fill({fxg_id::Graphic, fxg_id::Rect, fxg_id::fill});
    // The count is read after the elements have been pushed, so the difference below comes from
    // the three checks alone.
    const uint64_t starts = fill.state.fxgStartCount;
    EXPECT_EQ(CheckFXGChild(fxg_id::SolidColor, fill.state, true), 0u);
    EXPECT_EQ(CheckFXGChild(fxg_id::SolidColor, fill.state, true), 19u);
    // A LinearGradient is refused after a SolidColor: the limit is one child in total, not one of
    // each kind. The refused checks count as starts too, hence three.
    EXPECT_EQ(CheckFXGChild(fxg_id::LinearGradient, fill.state, false), 32u);
    EXPECT_EQ(fill.state.fxgStartCount, starts + 3);  // every single-child check counts a start

    FXGState unknown({fxg_id::Graphic, fxg_id::kUnknownElement});
    // An unknown parent also allows one child of the single-child kinds, so the Matrix uses up the
    // place and the Transform gets 32.
    EXPECT_EQ(CheckFXGChild(fxg_id::Matrix, unknown.state, false), 0u);
    EXPECT_EQ(CheckFXGChild(fxg_id::Transform, unknown.state, false), 32u);
    EXPECT_EQ(CheckFXGChild(fxg_id::span, unknown.state, false), 0u);  // not a single-child kind
    EXPECT_EQ(CheckFXGChild(fxg_id::span, unknown.state, false), 0u);
}

TEST(ContentModelTest, FXGMarkHelpers) {
    struct Once {
        // Property numbers are not mark indexes; each row pairs a number with the mark it must
        // set.
        int32_t property;
        int mark;
    } cases[] = {{1, kFXGMarkColorTransform}, {2, kFXGMarkFill}, {3, kFXGMarkFilters}, {4, kFXGMarkMask},
                 {5, kFXGMarkMatrix},         {7, kFXGMarkStroke}, {8, kFXGMarkTransform}, {9, kFXGMarkContent}};
    for (const Once& c : cases) {
        // Only the first byte starts at 1 and the rest are 0. A property that looked at index 0
        // would report a repeat on its first use.
        uint8_t marks[12] = {1};
        EXPECT_EQ(MarkFXGPropertyOnce(marks, c.property, true), 0u);
        EXPECT_EQ(marks[c.mark], 1) << c.property;
        EXPECT_EQ(MarkFXGPropertyOnce(marks, c.property, true), 26u);
        EXPECT_EQ(MarkFXGPropertyOnce(marks, c.property, false), 31u);
    }
    uint8_t marks[12] = {};
    // 0 and 10 lie just outside the numbers used above and 6 is a gap among them. All of them give
    // 9, whatever the marks hold.
    for (int32_t bad : {0, 6, 10, -1}) EXPECT_EQ(MarkFXGPropertyOnce(marks, bad, true), 9u) << bad;

    FXGState s({fxg_id::Graphic});
    ElementStackEntry out;
    // One open element has no grandparent record, so the copy reports false. Once a Group is
    // pushed, the entry below the top is the Graphic.
    EXPECT_FALSE(CopyFXGGrandParentRecord(s.state, out));
    StartElementEntry(s.state, fxg_id::Group);
    ASSERT_TRUE(CopyFXGGrandParentRecord(s.state, out));
    EXPECT_EQ(out.id, fxg_id::Graphic);
}

}  // namespace
}  // namespace zent
