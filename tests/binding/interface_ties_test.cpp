// The four handler interfaces against the operation lists, at compile time: this file does
// not build when an interface list (binding/*_interface.def) and an operation list
// (core/ops/*_ops.def) disagree. The public interface classes are written from the same
// interface lists (zentrova-ops-header, checked by the PublicOpsHeaders test).
#include <gtest/gtest.h>

#include <string>

#include "binding/interfaces.h"
#include "binding/suite_copies.h"
#include "zentrova_binding.hpp"

namespace {

using namespace zent::binding;

// ---- Counts and words ----------------------------------------------------------------------

static_assert(kvd_op::kCount == 223 && fxg_op::kCount == 73 && tlf_op::kCount == 28 && jsx_op::kCount == 203,
              "the interfaces' operation counts");

// The word a problem names, as a template argument in the compiler's message.
template <int Word>
struct EveryWordReachedOnce {
    // The condition depends on the template parameter, so it fires on instantiation and not where
    // the template is defined. A nonzero Word then shows up in the compiler's message as the
    // argument.
    static_assert(Word == 0, "this word is reached by no operation, or by two (or an exempt word by one)");
    // Reading this member is what makes the static_asserts below instantiate the struct and so run
    // the check inside it.
    static constexpr bool value = true;
};
// CoverageProblem has to be a constant expression to stand as a template argument; 0 passes, and
// another result becomes the Word of the failing instantiation.
static_assert(EveryWordReachedOnce<CoverageProblem(kKVDInterfaceShape)>::value, "document words");
static_assert(EveryWordReachedOnce<CoverageProblem(kFXGInterfaceShape)>::value, "FXG words");
static_assert(EveryWordReachedOnce<CoverageProblem(kTLFInterfaceShape)>::value, "TLF words");
static_assert(EveryWordReachedOnce<CoverageProblem(kJSXInterfaceShape)>::value,
              "JSX words 1 to 209, 218 and 219; none of 210 to 217");

// The two operations' words are pinned by name for the document interface. The other three
// interfaces are held by count alone: two operations each in the not-forwarded form.
static_assert(kKVDInterface[kvd_op::reportError].word == 1 && kKVDInterface[kvd_op::setParser].word == 2 &&
                  CountOf(kKVDInterfaceShape, OpForm::kNotForwarded) == 2 &&
                  CountOf(kFXGInterfaceShape, OpForm::kNotForwarded) == 2 &&
                  CountOf(kTLFInterfaceShape, OpForm::kNotForwarded) == 2 &&
                  CountOf(kJSXInterfaceShape, OpForm::kNotForwarded) == 2,
              "reportError and setParser are the operations a writer proxy does not forward");
static_assert(CountOf(kKVDInterfaceShape, OpForm::kOldNew) == 5 && CountOf(kKVDInterfaceShape, OpForm::kWhole) == 7,
              "five operations serve an older and a newer word, seven stand for their whole element");
// The count does not say which two operations lack a word. The comparisons hold each add operation
// to the same parameters as its start operation, since neither has a word of its own to be checked
// against.
static_assert(CountOf(kFXGInterfaceShape, OpForm::kNoWord) == 2 &&
                  SameParams(kFXGInterface[fxg_op::addPlaceObject], kFXGInterface[fxg_op::startPlaceObject]) &&
                  SameParams(kFXGInterface[fxg_op::addBitmapImage], kFXGInterface[fxg_op::startBitmapImage]),
              "addPlaceObject and addBitmapImage reach no word and take their start operations' parameters");
// Operation constants are indexes from 0, while words are numbered apart from them: with 203
// operations the last index is 202, yet that operation sits at word 219.
static_assert(kJSXInterface[jsx_op::startPaintBrushStroke].word == 218 &&
                  kJSXInterface[jsx_op::endPaintBrushStroke].word == 219 && jsx_op::endPaintBrushStroke == jsx_op::kCount - 1,
              "the paint-brush stroke pair is the JSX interface's last two operations, at words 218 and 219");
// Two lengths are tied here. The table may announce fewer words than the interface uses: it
// announces 212, but reaching word 219 takes a copy of 220 words (0 to 219). A load must therefore
// ask for the announced length and copy the longer one.
static_assert(RowOf(SuiteClass::kJSXWriter).words == zent::kJSXTableWords &&
                  RowOf(SuiteClass::kJSXWriter).required == zent::kJSXAnnouncedWords,
              "the JSX writer's copy holds the words the interface reaches");

// ---- The name rule -------------------------------------------------------------------------

// The problem, the flat index and the value's index, as template arguments in the compiler's
// message; the operation is the one on the line that asks.
template <int Problem, int Slot, int Leaf>
struct NameRuleHolds {
    static_assert(Problem == 0,
                  "an operation's parameters and the flat names of its word disagree: Problem is a NameProblem "
                  "(binding/interfaces.h), Slot the flat index, Leaf the index of the parameter's value");
    static constexpr bool value = true;
};
// Shape is a reference template parameter, so it must name an object with static storage, as the
// interface shapes do. Passing the index rather than the operation keeps both usable as template
// arguments.
template <const InterfaceShape& Shape, int Index>
constexpr bool HoldsFor() {
    // The result must itself be constexpr, because its members become template arguments on the
    // next line.
    constexpr NameRuleResult r = CheckNameRule(Shape.ops[Index], Shape.words);
    return NameRuleHolds<static_cast<int>(r.problem), r.slot, r.leaf>::value;
}

// Each operation gets two assertions. The first puts the operation's name in the message; the
// second instantiates NameRuleHolds, which adds the problem, the flat index and the value's index.
// The closing semicolon lets a list expand these one after another with no separator.
#define ZB_TIE(shape, ns, name)                                                                        \
    static_assert(CheckNameRule(shape.ops[ns::name], shape.words).problem == NameProblem::kNone,      \
                  #name ": its parameters and the flat names of its word disagree");                  \
    static_assert(HoldsFor<shape, ns::name>(), #name);
// The check needs nothing but the operation's name, so the variadic part swallows whatever other
// fields the list entry carries. The shape and the namespace must belong to the same interface, or
// the indexes would select other operations.
#define ZB_TIE_KVD(name, ...) ZB_TIE(kKVDInterfaceShape, kvd_op, name)
#define ZB_TIE_FXG(name, ...) ZB_TIE(kFXGInterfaceShape, fxg_op, name)
#define ZB_TIE_TLF(name, ...) ZB_TIE(kTLFInterfaceShape, tlf_op, name)
#define ZB_TIE_JSX(name, ...) ZB_TIE(kJSXInterfaceShape, jsx_op, name)
// Entry kinds that are not to be checked expand to nothing through this macro.
#define ZB_TIE_NONE(...)
// A list calls one macro per kind of entry, so the number and order of arguments must follow the
// list's own parameters. The JSX list takes seven, and its first two kinds both go through the
// check.
ZENTROVA_KVD_INTERFACE(ZB_TIE_KVD, ZB_TIE_NONE, ZB_TIE_NONE, ZB_TIE_NONE, ZB_TIE_NONE, ZB_TIE_NONE)
ZENTROVA_FXG_INTERFACE(ZB_TIE_FXG, ZB_TIE_NONE, ZB_TIE_NONE, ZB_TIE_NONE, ZB_TIE_NONE, ZB_TIE_NONE)
ZENTROVA_TLF_INTERFACE(ZB_TIE_TLF, ZB_TIE_NONE, ZB_TIE_NONE, ZB_TIE_NONE, ZB_TIE_NONE, ZB_TIE_NONE)
ZENTROVA_JSX_INTERFACE(ZB_TIE_JSX, ZB_TIE_JSX, ZB_TIE_NONE, ZB_TIE_NONE, ZB_TIE_NONE, ZB_TIE_NONE, ZB_TIE_NONE)
#undef ZB_TIE
#undef ZB_TIE_KVD
#undef ZB_TIE_FXG
#undef ZB_TIE_TLF
#undef ZB_TIE_JSX
#undef ZB_TIE_NONE

// ---- The JSX interface as the document interface with its differences ----------------------

// The document operations the JSX interface lacks.
constexpr const char* kDocumentOnly[] = {
    "startDOMComponentItemV2", "endDOMComponentItemV2",   "startDOMSymbolItemV2",        "endDOMSymbolItemV2",
    "startDOMDocumentV2",      "endDOMDocumentV2",        "startDOMTimelineV2",          "endDOMTimelineV2",
    "startDOMSymbolInstanceV2", "endDOMSymbolInstanceV2", "startDOMComponentInstanceV2", "endDOMComponentInstanceV2",
    "startDOMTLFTextV2",       "endDOMTLFTextV2",         "startDOMDocumentV3",          "endDOMDocumentV3",
    "startConstantWidth",      "startVariablePointWidth", "endVariablePointWidth",       "startWidthMarker",
    "startpaintbrushdefinition"};
// The operations of both whose parameters differ.
constexpr const char* kOtherParameters[] = {
    "startDOMDocument",      "startDOMTimeline", "startDOMSymbolInstance", "startDOMComponentInstance",
    "startDOMTLFText",       "startDOMCompiledClipInstance", "startDOMSymbolItem", "startDOMComponentItem",
    "startPath",             "closePath",        "startSolidColor",        "startLinearGradient",
    "startRadialGradient",   "startSolidSwatchItem", "startLinearGradientSwatchItem", "startRadialGradientSwatchItem"};

// N is deduced from the array, so one function serves both lists and a name can be added without
// touching a length.
template <std::size_t N>
constexpr bool Listed(const char* const (&names)[N], const char* name) {
    // The names are compared as text: equal string literals need not share an address, so
    // comparing the pointers would not do.
    for (const char* n : names)
        if (zent::SameText(n, name)) return true;
    return false;
}

// The document operation a JSX operation is the twin of (startInclude for startIncludeV2).
constexpr int32_t TwinOf(const InterfaceOp& op) {
    // This case comes before the lookup by name, so startInclude is compared with startIncludeV2
    // whatever the document interface holds under the shorter name.
    if (zent::SameText(op.name, "startInclude")) return IndexOf(kKVDInterfaceShape, "startIncludeV2");
    // A negative index means there is no twin; the caller relies on that to pick out
    // startTransform.
    return IndexOf(kKVDInterfaceShape, op.name);
}

// 0, or the first difference from the documented ones: 1 a document operation missing or kept
// against the list, 2 an operation of the JSX interface only other than startTransform, 3 a
// difference of parameters not listed or a listed one that is none, 4 the twins out of order,
// 5 startTransform out of its place.
constexpr int JSXDifferenceProblem() {
    // The first pass runs over the document operations and finds what the JSX interface lacks; the
    // second runs over the JSX operations and looks at additions, parameters and order.
    for (int32_t k = 0; k < kKVDInterfaceShape.opCount; ++k) {
        const InterfaceOp& doc = kKVDInterface[k];
        // Without the exception startIncludeV2 would count as missing, because the JSX interface
        // has it under another name.
        const bool inJSX = IndexOf(kJSXInterfaceShape, doc.name) >= 0 || zent::SameText(doc.name, "startIncludeV2");
        // Exactly one of the two must hold. Both true means a listed operation is present after
        // all; both false means one is absent but not listed. For startConstantWidth, which is
        // listed, inJSX has to be false.
        if (inJSX == Listed(kDocumentOnly, doc.name)) return 1;
    }
    // Starting below every valid index lets a first twin at index 0 pass the order check.
    int32_t previous = -1;
    for (int32_t k = 0; k < kJSXInterfaceShape.opCount; ++k) {
        const InterfaceOp& op = kJSXInterface[k];
        const int32_t twin = TwinOf(op);
        if (twin < 0) {
            if (!zent::SameText(op.name, "startTransform")) return 2;
            // Both neighbours are read by index, so startTransform must not be first or last: an
            // index outside the list is no constant expression and stops the build.
            if (!zent::SameText(kJSXInterface[k - 1].name, "startMatrix") ||
                !zent::SameText(kJSXInterface[k + 1].name, "startSolidColor"))
                return 5;
            // Skipping the rest leaves previous as it was, so the order check carries on across
            // startTransform.
            continue;
        }
        // Again the two must differ. startPath is listed, so its parameters must not match its
        // twin's; an unlisted operation's must match. The list is searched by the JSX name, not
        // the twin's.
        if (SameParams(op, kKVDInterface[twin]) == Listed(kOtherParameters, op.name)) return 3;
        // Twins must strictly increase, though gaps are fine where the document has operations of
        // its own. Twins 4, 5, 9 pass; 4, 9, 5 give problem 4, and so does the same twin twice.
        if (twin <= previous) return 4;
        previous = twin;
    }
    return 0;
}
template <int Problem>
struct JSXDiffersAsDocumented {
    // The number in the failing instantiation is the code returned by JSXDifferenceProblem, which
    // stops at the first difference, so another may appear once that one is settled.
    static_assert(Problem == 0, "the JSX interface differs from the document interface otherwise than documented");
    static constexpr bool value = true;
};
static_assert(JSXDiffersAsDocumented<JSXDifferenceProblem()>::value, "JSX interface");

// ---- The public classes ---------------------------------------------------------------------

static_assert(std::is_abstract_v<zent::IKVDHandler> && std::is_abstract_v<zent::IFXGHandler> &&
                  std::is_abstract_v<zent::ITLFHandler> && std::is_abstract_v<zent::IJSXHandler> &&
                  std::has_virtual_destructor_v<zent::IKVDHandler> && std::has_virtual_destructor_v<zent::IJSXHandler>,
              "pure interfaces with a virtual destructor");
// One pointer's size leaves room for the virtual table pointer alone; a data member added to
// either class would make it larger and fail here.
static_assert(sizeof(zent::IKVDHandler) == sizeof(void*) && sizeof(zent::IJSXHandler) == sizeof(void*),
              "no data");

// A client's implementation: each operation it does not override stays pure, so an object of
// a class that overrides everything can be made; here the TLF interface, the smallest.
struct CountingTLFHandler : zent::ITLFHandler {
    // One counter serves all the operations, so a test sees how many calls arrived but not which.
    int calls = 0;
    // The comma operator counts first and then yields the null record. The override keyword makes
    // a changed signature in the interface a build error here.
    xqvs::QVSError* reportError(int32_t, xqvs::QVSError*) override { return ++calls, nullptr; }
    xqvs::QVSError* setParser(void*) override { return ++calls, nullptr; }
    xqvs::QVSError* startTextFlow(const zent::CFXGGroupAttributes&, const zent::CTLFTextFlowAttrs&,
                                  const zent::CTLFParagraphAttrs&, const zent::CTLFTextLeafAttrs&,
                                  zent::CRNPrivAttrs*) override {
        return ++calls, nullptr;
    }
    xqvs::QVSError* endTextFlow() override { return ++calls, nullptr; }
    xqvs::QVSError* startDiv(const zent::CTLFTextFlowAttrs&, const zent::CTLFParagraphAttrs&,
                             const zent::CTLFTextLeafAttrs&, zent::CRNPrivAttrs*) override {
        return ++calls, nullptr;
    }
    xqvs::QVSError* endDiv() override { return ++calls, nullptr; }
    xqvs::QVSError* startP(const zent::CTLFParagraphAttrs&, const zent::CTLFTextLeafAttrs&, zent::CRNPrivAttrs*,
                           bool) override {
        return ++calls, nullptr;
    }
    xqvs::QVSError* endP(bool) override { return ++calls, nullptr; }
    xqvs::QVSError* startSpan(const zent::CTLFTextLeafAttrs&, zent::CRNPrivAttrs*, bool) override {
        return ++calls, nullptr;
    }
    xqvs::QVSError* endSpan(bool) override { return ++calls, nullptr; }
    xqvs::QVSError* startA(const zent::CTLFTextLeafAttrs&, const char*, const char*, zent::CRNPrivAttrs*) override {
        return ++calls, nullptr;
    }
    xqvs::QVSError* endA() override { return ++calls, nullptr; }
    xqvs::QVSError* startTcy(const zent::CTLFTextLeafAttrs&, zent::CRNPrivAttrs*) override { return ++calls, nullptr; }
    xqvs::QVSError* endTcy() override { return ++calls, nullptr; }
    xqvs::QVSError* addTextLayoutFormat(const zent::CTLFTextLeafAttrs&, zent::CRNPrivAttrs*) override {
        return ++calls, nullptr;
    }
    xqvs::QVSError* startLinkNormalFormat(zent::CRNPrivAttrs*) override { return ++calls, nullptr; }
    xqvs::QVSError* endLinkNormalFormat() override { return ++calls, nullptr; }
    xqvs::QVSError* startLinkHoverFormat(zent::CRNPrivAttrs*) override { return ++calls, nullptr; }
    xqvs::QVSError* endLinkHoverFormat() override { return ++calls, nullptr; }
    xqvs::QVSError* startLinkActiveFormat(zent::CRNPrivAttrs*) override { return ++calls, nullptr; }
    xqvs::QVSError* endLinkActiveFormat() override { return ++calls, nullptr; }
    xqvs::QVSError* addBr(zent::CRNPrivAttrs*) override { return ++calls, nullptr; }
    xqvs::QVSError* addTab(zent::CRNPrivAttrs*) override { return ++calls, nullptr; }
    xqvs::QVSError* addImg(const zent::CTLFTextLeafAttrs&, int32_t, const zent::CTLFDoublePercentUnion&, int32_t,
                           const zent::CTLFDoublePercentUnion&, const char*, zent::CRNPrivAttrs*) override {
        return ++calls, nullptr;
    }
    xqvs::QVSError* characters(const char*) override { return ++calls, nullptr; }
    xqvs::QVSError* cdata(const char*) override { return ++calls, nullptr; }
    xqvs::QVSError* startUnknownElement(const char*, zent::CRNPrivAttrs*) override { return ++calls, nullptr; }
    xqvs::QVSError* endUnknownElement(const char*) override { return ++calls, nullptr; }
};

// Much of the test is that it compiles: an operation left without an override would keep the class
// abstract, and the handler below could not be made.
TEST(Interfaces, AClientImplementsAnInterfaceByOverridingEveryOperation) {
    CountingTLFHandler handler;
    // Calling through the base reference sends the calls through virtual dispatch, as a caller
    // that knows just the interface would make them.
    zent::ITLFHandler& h = handler;
    EXPECT_EQ(h.startSpan(zent::CTLFTextLeafAttrs(), nullptr, false), nullptr);
    EXPECT_EQ(h.addImg(zent::CTLFTextLeafAttrs(), 1, zent::CTLFDoublePercentUnion(50.0, true), 0,
                       zent::CTLFDoublePercentUnion(), "a.png", nullptr),
              nullptr);
    // One startSpan and one addImg reached the overrides, each adding one to the count.
    EXPECT_EQ(handler.calls, 2);
}

}  // namespace
