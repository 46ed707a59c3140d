// The document content model: for every parent, the children it allows, as one flat list
// turned into a parent x child bitmap at compile time.
#include <cstddef>

#include "core/content_model/content_model.h"
#include "core/vocab/vocab.h"

namespace zent {

namespace {

// Decides whether a document element may start under the innermost open one. The flat rule list
// becomes a parent by child bitmap at compile time; a second bitmap drops the children that no
// parent takes, and a small table gives the mark of each once-only child. CheckKVDChild settles
// the root cases first, then reads one bit, then the mark. Its true means refused, the opposite
// sense of KVDModelAllows. Marks are kept in the parent's stack entry, so accepting a once-only
// child changes state.
constexpr int32_t kEndRow = -1;
// kOutsideVocabulary is the highest id and still has a row and a column of its own, hence the + 1.
constexpr int32_t kIdCount = kvd_id::kOutsideVocabulary + 1;  // ids 0..380

// Short names for the two id ranges: C(x) a collection element, O(x) an object element.
#define C(x) kvdprop_id::x
// Collections and objects share one id space, so a single table can hold both as parent and as
// child. The same word may exist in both ranges, as paintbrushdefinitions does, so picking C or O
// picks a different id.
#define O(x) kvd_id::x

// Shared by elements and members, so a group takes the same things as the elements of a frame,
// further groups included.
#define STAGE_ELEMENTS                                                                      \
    O(DOMShape), O(DOMGroup), O(DOMRectangleObject), O(DOMOvalObject), O(DOMSymbolInstance), \
        O(DOMBitmapInstance), O(DOMVideoInstance), O(DOMCompiledClipInstance),             \
        O(DOMComponentInstance), O(DOMStaticText), O(DOMInputText), O(DOMDynamicText),      \
        O(DOMVideoDeprecatedInstance), O(DOMTLFText), O(DOMGradientMesh), O(DOMSoundInstance), \
        O(DOMFontInstance), O(DOMThreeDObject)
// Used by the fill collection, FillStyle and IKTree; a new fill kind added here reaches those
// three, but CONTOUR_PARTS names its fills itself and has to be extended separately.
#define FILL_STYLES O(SolidColor), O(LinearGradient), O(RadialGradient), O(BitmapFill)
// Used by the stroke collection and StrokeStyle; CONTOUR_PARTS lists its stroke kinds on its own.
#define STROKE_STYLES                                                                       \
    O(DottedStroke), O(HatchedStroke), O(DashedStroke), O(RaggedStroke), O(StippleStroke),  \
        O(SolidStroke), O(PaintBrushStroke)
// Each of the seven stroke kinds has its own row with these parts, so a new kind needs a row as
// well as a place in STROKE_STYLES.
#define STROKE_PARTS C(fill), O(ConstantWidth), O(VariablePointWidth)
// Contours hold fills and strokes directly, without a fill or stroke collection around them.
// NextContour and IKContainedContour may nest in any of the three contours, while IKContour is
// taken by IKTree alone.
#define CONTOUR_PARTS                                                                       \
    C(matrix), C(dataPoints), O(DottedStroke), O(HatchedStroke), O(DashedStroke),           \
        O(RaggedStroke), O(StippleStroke), O(SolidColor), O(LinearGradient), O(RadialGradient), \
        O(BitmapFill), O(SolidStroke), O(NextContour), O(IKContainedContour), O(PaintBrushStroke)
// The rows of a and tcy spell out their children instead, each without itself. An a directly
// inside an a is refused, but a within tcy within a passes, because only the direct parent is
// looked at.
#define TLF_INLINE O(span), O(a), O(tcy), O(linkNormalFormat), O(linkHoverFormat), O(linkActiveFormat)
#define TEXT_FIELD_PARTS C(filters), C(matrix), C(persistentData), C(textRuns), C(transformationPoint)
// DOMSymbolInstance does not use this list: its row has neither dataBindingXML nor
// parametersAsXML.
#define INSTANCE_PARTS                                                                      \
    C(color), C(dataBindingXML), C(filters), C(matrix), C(parametersAsXML), C(persistentData), \
        C(transformationPoint), O(Dravel), O(MatteColor)
// These parts can nest through several levels: assetMap takes AssetMapItem, which takes SwcItem,
// which takes assetMap again.
#define SWC_PARTS C(assetMap), C(includesList), C(exportAfterList)

// Each row: a parent, the children it allows, kEndRow.
#define ROW(parent, ...) parent, __VA_ARGS__, kEndRow,

// The parent comes first in each row. Row order has no effect, and a parent without a row allows
// no children. A new pair also has to get past IsRefusedChildId before CheckKVDChild lets it
// through.
constexpr int32_t kRules[] = {
    ROW(C(assetMap), O(AssetMapItem))
    ROW(C(betweenFrameMatrixList), O(Matrix))
    ROW(C(bitmap), O(Bitmap))
    ROW(C(classDefinitions), O(ClassDefinition))
    ROW(C(color), O(Color))
    ROW(C(colorTable), O(ColorItem))
    ROW(C(edges), O(Edge))
    ROW(C(elements), STAGE_ELEMENTS)
    ROW(C(endMatrix), O(Matrix))
    ROW(C(extendedSwatchLists), C(swatchList))
    ROW(C(fill), FILL_STYLES)
    ROW(C(fills), O(FillStyle))
    ROW(C(filters), O(AdjustColorFilter), O(DropShadowFilter), O(BlurFilter), O(BevelFilter), O(GlowFilter),
        O(GradientGlowFilter), O(GradientBevelFilter))
    ROW(C(folders), O(DOMFolderItem))
    ROW(C(fonts), O(DOMFontItem))
    ROW(C(frames), O(DOMFrame))
    ROW(C(includesList), O(IncludesItem))
    ROW(C(layers), O(DOMLayer))
    ROW(C(matrix), O(Matrix))
    ROW(C(media), O(DOMSoundItem), O(DOMBitmapItem), O(DOMVideoItem), O(DOMCompiledClipItem),
        O(DOMVideoDeprecatedItem))
    ROW(C(members), STAGE_ELEMENTS)
    ROW(C(morphHintsList), O(MorphHint))
    ROW(C(morphSegments), O(MorphSegment))
    ROW(C(paths), O(Path))
    ROW(C(persistentData), O(PD))
    ROW(C(startMatrix), O(Matrix))
    ROW(C(stroke), STROKE_STYLES)
    ROW(C(strokes), O(StrokeStyle))
    ROW(C(swatches), C(privateData), O(SolidSwatchItem), O(LinearGradientSwatchItem), O(RadialGradientSwatchItem))
    ROW(C(swatchList), C(swatches), C(privateData))
    ROW(C(swatchLists), C(swatchList))
    ROW(C(swcCache), O(Swc))
    ROW(C(symbols), O(DOMSymbolItem), O(DOMComponentItem), O(Include))
    ROW(C(tasks), O(Task))
    ROW(C(textAttrs), O(DOMTextAttrs))
    ROW(C(textRuns), O(DOMTextRun))
    ROW(C(timeline), O(DOMTimeline))
    ROW(C(timelines), O(DOMTimeline))
    ROW(C(transformationPoint), O(Point))
    ROW(C(tweens), O(CustomEase))
    ROW(C(exportAfterList), O(ExportAfterItem))
    ROW(C(markup), O(tlfTextObject))
    ROW(C(markupElements), O(MarkupElement))
    ROW(C(customIcon), O(CustomIcon))
    ROW(C(childNodes), O(ChildNode))
    ROW(C(states), O(State), O(IKState))
    ROW(C(pins), O(Pin))
    ROW(C(worldMatrix), O(Matrix))
    ROW(C(dataPoints), O(DataPoint))
    ROW(C(publishHistory), O(PublishItem))
    ROW(C(externalTPD), O(PrivateDataItem))
    ROW(C(tlfFonts), O(TLFFont))
    ROW(C(brushdefinitions), O(DOMSymbolItem), O(DOMComponentItem), O(Include))
    ROW(C(paintbrushdefinitions), O(paintbrushdefinition))
    ROW(O(DOMDocument), C(extendedSwatchLists), C(folders), C(fonts), C(media), C(persistentData),
        C(swatchLists), C(swcCache), C(symbols), C(timelines), C(publishHistory), C(externalTPD),
        C(brushdefinitions), O(PrinterSettings))
    ROW(O(DOMFolderItem), C(persistentData))
    ROW(O(DOMFontItem), C(persistentData))
    ROW(O(DOMSoundItem), C(persistentData))
    ROW(O(DOMBitmapItem), C(bitmap), C(persistentData))
    ROW(O(DOMVideoItem), C(persistentData), O(EncoderSettings), O(Nodes), O(VideoDataHRefs))
    ROW(O(DOMCompiledClipItem), C(parametersAsXML), C(persistentData), C(tasks), C(customIcon),
        C(classProperties), O(SwcItem), O(Swc))
    ROW(O(DOMSymbolItem), C(dataBindingXML), C(persistentData), C(timeline))
    ROW(O(DOMComponentItem), C(dataBindingXML), C(parametersAsXML), C(persistentData), C(tasks), C(timeline),
        C(customIcon), C(classProperties))
    ROW(O(DOMTimeline), C(layers))
    ROW(O(DOMFrame), C(betweenFrameMatrixList), C(elements), C(morphHintsList), C(motionObjectXML), C(tweens),
        O(SoundEnvelope), O(MorphShape), O(Dravel), O(IKTree), O(Framescript))
    ROW(O(DOMLayer), C(frames))
    ROW(O(DOMShape), C(edges), C(fills), C(matrix), C(paths), C(strokes), C(transformationPoint))
    ROW(O(DOMGroup), C(matrix), C(members), C(transformationPoint))
    ROW(O(DOMRectangleObject), C(fill), C(matrix), C(stroke), C(transformationPoint))
    ROW(O(DOMOvalObject), C(fill), C(matrix), C(stroke), C(transformationPoint))
    ROW(O(DOMSymbolInstance), C(color), C(filters), C(matrix), C(persistentData), C(transformationPoint),
        O(Dravel), O(MatteColor))
    ROW(O(DOMBitmapInstance), C(matrix), C(persistentData), C(transformationPoint))
    ROW(O(DOMVideoInstance), C(matrix), C(persistentData), C(transformationPoint))
    ROW(O(DOMCompiledClipInstance), INSTANCE_PARTS)
    ROW(O(DOMComponentInstance), INSTANCE_PARTS)
    ROW(O(DOMStaticText), TEXT_FIELD_PARTS)
    ROW(O(DOMInputText), TEXT_FIELD_PARTS)
    ROW(O(DOMDynamicText), TEXT_FIELD_PARTS)
    ROW(O(DOMTextRun), C(characters), C(textAttrs))
    ROW(O(DottedStroke), STROKE_PARTS)
    ROW(O(HatchedStroke), STROKE_PARTS)
    ROW(O(DashedStroke), STROKE_PARTS)
    ROW(O(RaggedStroke), STROKE_PARTS)
    ROW(O(StippleStroke), STROKE_PARTS)
    ROW(O(GradientGlowFilter), O(GradientEntry))
    ROW(O(GradientBevelFilter), O(GradientEntry))
    ROW(O(LinearGradient), C(matrix), O(GradientEntry))
    ROW(O(RadialGradient), C(matrix), O(GradientEntry))
    ROW(O(BitmapFill), C(matrix))
    ROW(O(Path), C(fill), C(stroke))
    ROW(O(CustomEase), O(Point))
    ROW(O(SolidStroke), STROKE_PARTS)
    ROW(O(SoundEnvelope), O(SoundEnvelopePoint))
    ROW(O(FillStyle), FILL_STYLES)
    ROW(O(StrokeStyle), STROKE_STYLES)
    ROW(O(DOMVideoDeprecatedItem), C(persistentData))
    ROW(O(DOMVideoDeprecatedInstance), C(matrix), C(transformationPoint))
    ROW(O(LinearGradientSwatchItem), C(matrix), O(GradientEntry))
    ROW(O(SwcItem), SWC_PARTS)
    ROW(O(Swc), C(classDefinitions))
    ROW(O(IncludesItem), SWC_PARTS)
    ROW(O(MorphShape), C(endMatrix), C(fills), C(morphHintsList), C(morphSegments), C(startMatrix), C(strokes))
    ROW(O(MorphSegment), O(MorphCurves))
    ROW(O(Dravel), C(script))
    ROW(O(ExportAfterItem), SWC_PARTS)
    ROW(O(AssetMapItem), O(SwcItem))
    ROW(O(Bitmap), C(colorTable))
    ROW(O(DOMTLFText), C(color), C(elements), C(filters), C(matrix), C(persistentData), C(transformationPoint),
        C(markup), C(markupElements), C(tlfFonts), O(MatteColor))
    ROW(O(RadialGradientSwatchItem), C(matrix), O(GradientEntry))
    ROW(O(CustomIcon), C(colorTable))
    ROW(O(IKTree), C(states), FILL_STYLES, O(IKNode), O(IKContour))
    ROW(O(ChildNode), C(childNodes), C(states), C(pins), C(worldMatrix))
    ROW(O(NextContour), CONTOUR_PARTS)
    ROW(O(IKNode), C(childNodes), C(states), C(pins), C(worldMatrix))
    ROW(O(IKContour), CONTOUR_PARTS)
    ROW(O(PrivateDataItem), C(privateData), O(External))
    ROW(O(IKContainedContour), CONTOUR_PARTS)
    ROW(O(TextFlow), O(div), O(p), TLF_INLINE, O(br), O(tab), O(img))
    ROW(O(div), O(div), O(p), TLF_INLINE, O(br), O(tab), O(img))
    ROW(O(p), TLF_INLINE, O(br), O(tab), O(img))
    ROW(O(span), O(br), O(tab))
    ROW(O(a), O(span), O(tcy), O(linkNormalFormat), O(linkHoverFormat), O(linkActiveFormat), O(br), O(tab), O(img))
    ROW(O(tcy), O(span), O(a), O(linkNormalFormat), O(linkHoverFormat), O(linkActiveFormat), O(br), O(tab), O(img))
    ROW(O(linkNormalFormat), O(TextLayoutFormat))
    ROW(O(linkHoverFormat), O(TextLayoutFormat))
    ROW(O(linkActiveFormat), O(TextLayoutFormat))
    ROW(O(tlfTextObject), O(TextFlow))
    ROW(O(DOMGradientMesh), C(matrix), C(transformationPoint), C(gradientMeshXML))
    ROW(O(DOMThreeDObject), C(color), C(filters), C(matrix), C(persistentData), C(transformationPoint),
        C(threeDSceneXML))
    ROW(O(Framescript), C(script))
    ROW(O(VariablePointWidth), O(WidthMarker))
    ROW(O(PaintBrushStroke), STROKE_PARTS)
};

// Children allowed only once per parent, with the mark that remembers them.
struct OnceOnly {
    int32_t child;
    // Index into the parent's marks; it must lie in 1..255 to fit the byte table below, where 0
    // means no rule.
    int mark;
};
// EncoderSettings, Dravel and Bitmap can share one mark because no parent in kRules takes two of
// them. Two children with the same mark under one parent would shut each other out, as the mark
// does not tell which of them set it.
constexpr OnceOnly kOnceOnly[] = {
    {C(textRuns), kKVDMarkTextRuns},
    {O(EncoderSettings), kKVDMarkProperty},
    {O(Dravel), kKVDMarkProperty},
    {O(Bitmap), kKVDMarkProperty},
};

// For each child id, the mark of its once-only rule, 0 for none (no rule uses mark 0).
struct OnceMarks {
    uint8_t mark[kIdCount] = {};
    // If a child had two rows the later one would win; OnceMarksCoverTheRules reads the table back
    // to catch that.
    constexpr OnceMarks() {
        for (const OnceOnly& once : kOnceOnly) mark[once.child] = static_cast<uint8_t>(once.mark);
    }
};
constexpr OnceMarks kOnceMarks;
// Two rows for one child with marks 2 and 3 leave 3 in the table, so the first row no longer
// matches and the build stops. The range test matters because the cast to a byte would turn 256
// into 0, which reads as no rule.
constexpr bool OnceMarksCoverTheRules() {
    for (const OnceOnly& once : kOnceOnly)
        if (once.mark <= 0 || once.mark > 255 || kOnceMarks.mark[once.child] != once.mark) return false;
    return true;
}
static_assert(OnceMarksCoverTheRules(), "one once-only rule per child, each with a mark other than 0");

#undef ROW
#undef C
#undef O

// allowed[parent] has bit child set when the pair is in the model.
struct PairBitmap {
    // Rounds up to whole words: 381 ids give (381 + 63) / 64 = 6 words, or 384 bits per parent.
    static constexpr int kWords = (kIdCount + 63) / 64;
    uint64_t bits[kIdCount][kWords];

    // Reads the list as parent, children, kEndRow, and so on. Evaluated at compile time, so an id
    // outside the table in kRules stops the build instead of writing past a row.
    constexpr PairBitmap() : bits() {
        int32_t parent = kEndRow;
        for (int32_t value : kRules) {
            if (value == kEndRow) {
                parent = kEndRow;
            } else if (parent == kEndRow) {
                // The first value after a row end names the parent and sets no bit itself.
                parent = value;
            } else {
                // Child 130 lands in word 2, bit 2, since 130 = 2 * 64 + 2.
                bits[parent][value / 64] |= uint64_t{1} << (value % 64);
            }
        }
    }
    // Does no range test: both ids must lie in 0..kIdCount - 1. Use holds() for ids that come from
    // input.
    constexpr bool has(int32_t parent, int32_t child) const {
        return (bits[parent][child / 64] >> (child % 64)) & 1u;
    }
    // has() for any two ids, false outside the table.
    constexpr bool holds(int32_t parent, int32_t child) const {
        // The range tests stand first, so has() is not reached with an index outside the table.
        return parent >= 0 && parent < kIdCount && child >= 0 && child < kIdCount && has(parent, child);
    }
};
// The model exactly as kRules states it, kept apart from kAccepted because KVDModelAllows answers
// from this one.
constexpr PairBitmap kAllowed;

// Children that no parent takes (step 6 of the check).
constexpr bool IsRefusedChildId(int32_t child) {
    // Covers zero and negative ids, the stretch from the paintbrushdefinition collection id up to
    // kObjectBase, two single object ids and everything above PaintBrushStroke. An element id
    // added after PaintBrushStroke therefore stays refused, whatever kRules says, until this bound
    // moves.
    return child <= 0 || child == kvdprop_id::paintbrushdefinition || (child > kvdprop_id::paintbrushdefinition &&
                                                                       child <= kvd_id::kObjectBase) ||
           child == kvd_id::brushdefinitions || child == kvd_id::paintbrushdefinitions ||
           child > kvd_id::PaintBrushStroke;
}

// The pairs the check lets through: the model's, without the children no parent takes, so
// that the check of every start tag reads one bit.
constexpr PairBitmap AcceptedPairs() {
    // Works on a copy, so kAllowed keeps the bits cleared here.
    PairBitmap accepted = kAllowed;
    // Clears a whole column for each refused child: the same bit in the row of every parent.
    for (int32_t child = 0; child < kIdCount; ++child)
        if (IsRefusedChildId(child))
            for (auto& row : accepted.bits) row[child / 64] &= ~(uint64_t{1} << (child % 64));
    return accepted;
}
constexpr PairBitmap kAccepted = AcceptedPairs();

}  // namespace

// Ids outside the table give false, and no marks or root state are looked at, so it can be asked
// any number of times.
bool KVDModelAllows(int32_t parentId, int32_t childId) {
    return kAllowed.holds(parentId, childId);
}

// Returns true when the child is refused. Call it before the child goes on the stack, since the
// last entry is taken as its parent. The unnamed flag has no effect on the result.
bool CheckKVDChild(int32_t childId, ZentrovaUserData& state, bool) {
    // Until the root is written nothing is refused, and no mark is set.
    if (!state.rootWritten) return false;
    // The root element is refused only while a root is open and the stack has an entry.
    if (childId == kvd_id::DOMDocument) return !state.elementStack.empty() && state.rootOpen;
    // For other elements it is the reverse: they need an open root and a parent. This also keeps
    // back() from being called on an empty stack.
    if (!state.rootOpen || state.elementStack.empty()) return true;
    // A reference, because the mark set below has to stay in the stack entry.
    ElementStackEntry& parent = state.elementStack.back();
    // The model has no row for a parent outside the vocabulary, so its children are let through
    // before the bitmap would refuse them.
    if (parent.id == kvd_id::kOutsideVocabulary) return false;
    // No row lists this collection as a child, so it has to be accepted ahead of the bitmap test.
    if (childId == kvdprop_id::paintbrushdefinitions) return false;
    if (!kAccepted.holds(parent.id, childId)) return true;
    if (const uint8_t mark = kOnceMarks.mark[childId]) {  // in range: the model allowed the pair
        // A second textRuns under the same DOMStaticText is refused here; a new text field starts
        // with its own entry.
        if (parent.marks[mark]) return true;
        parent.marks[mark] = 1;
    }
    return false;
}

// Sets the mark that Dravel, EncoderSettings and Bitmap use in CheckKVDChild, so one of them
// accepted earlier makes this call fail on the same entry. Unlike that check it returns a code: 0
// for the first call or with no open element, then 23 for the reader or 32 for the writer.
uint32_t MarkKVDPropertyChild(ZentrovaUserData& state, bool readerFlag) {
    ElementStackEntry* top = InnermostElement(state);
    if (!top) return 0;
    if (!top->marks[kKVDMarkProperty]) {
        top->marks[kKVDMarkProperty] = 1;
        return 0;
    }
    return readerFlag ? 23 : 32;
}

}  // namespace zent
