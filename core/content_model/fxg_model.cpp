// The FXG content model: for every child tag, the parents that allow it (one flat list,
// turned into a bitmap at compile time), the properties each element may hold once, and the
// property elements that hold exactly one child.
#include "core/content_model/content_model.h"
#include "core/vocab/vocab.h"

namespace zent {

namespace {

// Decides whether an FXG child element may start at the current place, and remembers on its parent
// what that parent already holds. The flat tables become one 64-bit mask per tag at compile time,
// so a pair is tested with one shift. CheckFXGChild runs the tests in order: root placement,
// parent and child pair, once-only properties, then parents limited to one child. The marks live
// in the parent's element stack entry, so accepting a child changes state and checking the same
// start twice can refuse it. There 0 accepts and anything else is an error code.
constexpr int32_t kEndRow = -1;
// Must stay at 64 or below, because TagBitmap gives each tag a single 64-bit word and shifts by
// the tag number.
constexpr int32_t kTagCount = fxg_id::kEnd;  // tags 0..59

#define T(x) fxg_id::x
// Each row: a child, the parents that allow it, kEndRow.
#define ROW(child, ...) child, __VA_ARGS__, kEndRow,

#define SHAPES T(BitmapImage), T(Group), T(Ellipse), T(Line), T(Path), T(PlaceObject), T(Rect), T(RichText)
// PlaceObject does not use this list: its row adds mask and leaves out Application and
// DesignLayer.
#define DRAWING_PARENTS T(Graphic), T(Group), T(kUnknownElement), T(Application), T(DesignLayer), T(VariantContent)
#define TEXT_PARENTS T(kUnknownElement), T(content), T(div), T(p), T(a), T(tcy)
// Differs from TEXT_PARENTS in one place: RichText stands where content does, so a link format is
// refused directly under content.
#define LINK_PARENTS T(RichText), T(kUnknownElement), T(div), T(p), T(a), T(tcy)

// segments, CDATASection, kUnknownElement, kPrivElement and Application take any parent;
// Graphic is placed by the root rule; states, State, DesignLayer and VariantContent by none.
constexpr int32_t kRules[] = {
    ROW(T(colorTransform), T(Transform), T(kUnknownElement))
    ROW(T(fill), T(Ellipse), T(Line), T(Path), T(Rect), T(kUnknownElement))
    ROW(T(filters), SHAPES, T(kUnknownElement))
    ROW(T(mask), SHAPES, T(Graphic), T(kUnknownElement), T(VariantContent))
    ROW(T(matrix), T(BitmapFill), T(LinearGradient), T(LinearGradientStroke), T(RadialGradient),
        T(RadialGradientStroke), T(Transform), T(kUnknownElement))
    ROW(T(stroke), T(Ellipse), T(Line), T(Path), T(Rect), T(kUnknownElement))
    ROW(T(transform), SHAPES, T(kUnknownElement))
    ROW(T(BevelFilter), T(filters), T(kUnknownElement))
    ROW(T(BitmapFill), T(fill), T(kUnknownElement))
    ROW(T(BitmapImage), DRAWING_PARENTS)
    ROW(T(BlurFilter), T(filters), T(kUnknownElement))
    ROW(T(ColorMatrixFilter), T(filters), T(kUnknownElement))
    ROW(T(ColorTransform), T(colorTransform), T(kUnknownElement))
    ROW(T(Definition), T(Library), T(kUnknownElement))
    ROW(T(DropShadowFilter), T(filters), T(kUnknownElement))
    ROW(T(GlowFilter), T(filters), T(kUnknownElement))
    ROW(T(GradientBevelFilter), T(filters), T(kUnknownElement))
    ROW(T(GradientEntry), T(GradientBevelFilter), T(GradientGlowFilter), T(LinearGradient),
        T(LinearGradientStroke), T(RadialGradient), T(RadialGradientStroke), T(kUnknownElement))
    ROW(T(GradientGlowFilter), T(filters), T(kUnknownElement))
    ROW(T(Group), T(mask), T(Definition), DRAWING_PARENTS)
    ROW(T(Ellipse), DRAWING_PARENTS)
    ROW(T(Library), T(Graphic), T(kUnknownElement), T(VariantContent))
    ROW(T(Line), DRAWING_PARENTS)
    ROW(T(LinearGradient), T(fill), T(kUnknownElement))
    ROW(T(LinearGradientStroke), T(stroke), T(kUnknownElement))
    ROW(T(Matrix), T(matrix), T(kUnknownElement))
    ROW(T(Path), DRAWING_PARENTS)
    ROW(T(PlaceObject), T(mask), T(Graphic), T(Group), T(kUnknownElement), T(VariantContent))
    ROW(T(RadialGradient), T(fill), T(kUnknownElement))
    ROW(T(RadialGradientStroke), T(stroke), T(kUnknownElement))
    ROW(T(Rect), DRAWING_PARENTS)
    ROW(T(SolidColor), T(fill), T(kUnknownElement))
    ROW(T(SolidColorStroke), T(stroke), T(kUnknownElement))
    ROW(T(RichText), DRAWING_PARENTS)
    ROW(T(Transform), T(transform), T(kUnknownElement))
    ROW(T(Private), T(Graphic), T(kUnknownElement))
    ROW(T(content), T(RichText), T(kUnknownElement))
    ROW(T(div), T(kUnknownElement), T(content), T(div))
    ROW(T(p), T(kUnknownElement), T(content), T(div))
    ROW(T(span), TEXT_PARENTS)
    ROW(T(a), T(kUnknownElement), T(content), T(div), T(p), T(tcy))
    ROW(T(tcy), T(kUnknownElement), T(content), T(div), T(p), T(a))
    ROW(T(TextLayoutFormat), T(linkNormalFormat), T(linkHoverFormat), T(linkActiveFormat))
    ROW(T(linkNormalFormat), LINK_PARENTS)
    ROW(T(linkHoverFormat), LINK_PARENTS)
    ROW(T(linkActiveFormat), LINK_PARENTS)
    ROW(T(br), T(content), T(div), T(p), T(span), T(a), T(tcy))
    ROW(T(tab), T(content), T(div), T(p), T(span), T(a), T(tcy))
    ROW(T(img), TEXT_PARENTS)
};

// Property elements an element may hold once, with their marks.
struct PropertyMark {
    int32_t child;
    // Index into the marks array of the parent's stack entry, not of the child's.
    int mark;
};
// Consulted after the pair has passed kRules, so a row here does not make a property legal under a
// new parent; that takes a change in kRules too.
constexpr PropertyMark kOncePerParent[] = {
    {T(content), kFXGMarkContent},   {T(fill), kFXGMarkFill},
    {T(stroke), kFXGMarkStroke},     {T(matrix), kFXGMarkMatrix},
    {T(colorTransform), kFXGMarkColorTransform}, {T(mask), kFXGMarkMask},
    {T(filters), kFXGMarkFilters},   {T(transform), kFXGMarkTransform},
};

// Parents that hold exactly one child of the listed kinds: each row a parent, then the
// children, kEndRow.
#define FILL_PAINTS T(BitmapFill), T(LinearGradient), T(RadialGradient), T(SolidColor)
#define STROKE_PAINTS T(LinearGradientStroke), T(RadialGradientStroke), T(SolidColorStroke)
// The parent comes first here, the reverse of kRules. The listed children share one mark per
// parent: after a SolidColor in a fill, a LinearGradient in the same fill is refused. In the
// kUnknownElement row this reaches across kinds, so a SolidColor followed by a Matrix is refused
// as well. The filters element has no row and may hold several filters.
constexpr int32_t kSingleChild[] = {
    ROW(T(fill), FILL_PAINTS)
    ROW(T(stroke), STROKE_PAINTS)
    ROW(T(matrix), T(Matrix))
    ROW(T(transform), T(Transform))
    ROW(T(colorTransform), T(ColorTransform))
    ROW(T(mask), T(Group), T(PlaceObject))
    ROW(T(kUnknownElement), FILL_PAINTS, STROKE_PAINTS, T(Matrix), T(Transform), T(ColorTransform))
};

// Children accepted under any parent.
constexpr int32_t kAnyParent[] = {T(segments), T(CDATASection), T(kUnknownElement), T(kPrivElement),
                                  T(Application)};
// Properties a Group inside a Definition may not hold.
constexpr int32_t kNotInDefinitionGroup[] = {T(filters), T(transform), T(mask)};

// pairs[first][second]: with the rules, first is the child; with the single-child table,
// first is the parent.
struct TagBitmap {
    // One word per first tag; bit n stands for second tag n.
    uint64_t bits[kTagCount];
    // Walks the flat list once. The first value after a kEndRow becomes the head and each later
    // value sets a bit in the head's word: the br row sets bits content, div, p, span, a and tcy
    // in bits[br]. A repeated pair changes nothing. Because the tables are constexpr, a head
    // outside the array stops the build.
    template <std::size_t N>
    constexpr explicit TagBitmap(const int32_t (&rows)[N]) : bits() {
        // Starting at kEndRow makes the very first value a head; -1 can mark this because tags
        // start at 0.
        int32_t head = kEndRow;
        for (int32_t value : rows) {
            if (value == kEndRow)
                head = kEndRow;
            else if (head == kEndRow)
                head = value;
            else
                bits[head] |= uint64_t{1} << value;
        }
    }
    // The range tests come before the shift, so the parent tag -1 that stands for "no parent"
    // gives false instead of a negative shift.
    constexpr bool has(int32_t first, int32_t second) const {
        return first >= 0 && first < kTagCount && second >= 0 && second < kTagCount &&
               ((bits[first] >> second) & 1u);
    }
};
constexpr TagBitmap kParentsOf(kRules);
constexpr TagBitmap kSingleChildOf(kSingleChild);

template <std::size_t N>
constexpr bool Contains(const int32_t (&list)[N], int32_t value) {
    for (int32_t v : list)
        if (v == value) return true;
    return false;
}

#undef ROW
#undef T

// Picks one of two numbers for the same failure: with 11 and 13, the reader gets 11 and the writer
// 13.
inline uint32_t Code(bool readerFlag, uint32_t readerCode, uint32_t writerCode) {
    return readerFlag ? readerCode : writerCode;
}

}  // namespace

// The table is indexed by child, hence the swapped arguments. It knows nothing of kAnyParent: for
// segments it answers false, although CheckFXGChild accepts that tag anywhere.
bool FXGModelAllows(int32_t parentTag, int32_t childTag) { return kParentsOf.has(childTag, parentTag); }

uint32_t MarkFXGPropertyChild(ZentrovaUserData& state, bool readerFlag) {
    // Counted before any test, so a refused child and a call without an open element count too.
    state.fxgStartCount += 1;
    ElementStackEntry* top = InnermostElement(state);
    if (!top) return 0;
    if (top->marks[kFXGMarkChild]) return Code(readerFlag, 19, 32);
    top->marks[kFXGMarkChild] = 1;
    return 0;
}

// Works on a marks array handed in by the caller instead of the element stack. Properties are
// numbered 1 to 9 and 6 has no mark. Property 2 maps to the fill mark: the first call sets it and
// returns 0, the second returns 26 or 31.
uint32_t MarkFXGPropertyOnce(uint8_t* marks, int32_t property, bool readerFlag) {
    static constexpr int kMarkOfProperty[10] = {-1,
                                                kFXGMarkColorTransform,
                                                kFXGMarkFill,
                                                kFXGMarkFilters,
                                                kFXGMarkMask,
                                                kFXGMarkMatrix,
                                                -1,
                                                kFXGMarkStroke,
                                                kFXGMarkTransform,
                                                kFXGMarkContent};
    // The range is tested before the table is indexed. A null array or a property without a mark
    // gives 9 for reader and writer alike.
    if (!marks || property < 1 || property > 9 || kMarkOfProperty[property] < 0) return 9;
    uint8_t& mark = marks[kMarkOfProperty[property]];
    if (mark) return Code(readerFlag, 26, 31);
    mark = 1;
    return 0;
}

// The last entry is the parent of an element about to start, so the one before it is the
// grandparent. With fewer than two entries out is left untouched; the size test also keeps the
// unsigned subtraction from wrapping.
bool CopyFXGGrandParentRecord(const ZentrovaUserData& state, ElementStackEntry& out) {
    if (state.elementStack.size() < 2) return false;
    out = state.elementStack[state.elementStack.size() - 2];
    return true;
}

uint32_t CheckFXGChild(int32_t childTag, ZentrovaUserData& state, bool readerFlag) {
    // Mode 1 skips the whole check, so no mark is set on the parent either.
    if (state.fxgNestingMode == 1) return 0;
    ElementStackEntry* parent = InnermostElement(state);
    const int32_t parentTag = parent ? parent->id : -1;
    // Graphic is accepted only with nothing open, neither a parent nor a root.
    if (childTag == fxg_id::Graphic) return (parent || state.rootOpen) ? Code(readerFlag, 8, 34) : 0;
    // With no root and no parent the check goes on; parentTag is then -1, and a tag that needs a
    // rule fails the model test below.
    if (!state.rootOpen && parent) return Code(readerFlag, 2, 33);
    // Tags outside 1..kTagCount - 1 pass without a model test, as do those in kAnyParent.
    if (childTag < 1 || childTag >= kTagCount || Contains(kAnyParent, childTag)) return 0;
    // Past this line parent is not null, since the model is false for parent tag -1; the marks
    // below rely on that.
    if (!FXGModelAllows(parentTag, childTag)) return Code(readerFlag, 11, 13);
    // The pair table sees one level only and allows these properties under Group, so the
    // Definition above it is tested here, before a mark is set.
    if (parentTag == fxg_id::Group && Contains(kNotInDefinitionGroup, childTag) && state.elementStack.size() >= 2 &&
        state.elementStack[state.elementStack.size() - 2].id == fxg_id::Definition)
        return Code(readerFlag, 11, 13);
    for (const PropertyMark& once : kOncePerParent) {
        if (once.child != childTag) continue;
        // The second fill in one Rect stops here, while a fill in the next Rect finds that
        // parent's own mark clear.
        if (parent->marks[once.mark]) return Code(readerFlag, 26, 31);
        parent->marks[once.mark] = 1;
        return 0;
    }
    // Children that get this far under a single-child parent also raise fxgStartCount.
    if (kSingleChildOf.has(parentTag, childTag)) return MarkFXGPropertyChild(state, readerFlag);
    return 0;
}

}  // namespace zent
