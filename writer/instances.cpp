// Instance elements: symbol, component and compiled-clip instances, bitmap, video (current
// and deprecated), sound and font instances. Each is a descriptor over the word's flat arguments
// (slot = argument position after the handle, from 0; core/ops/kvd_ops.def gives the lists).
#include <iterator>

#include "core/vocab/vocab.h"
#include "writer/element_table.h"
#include "writer/writer_words.h"

namespace zent {

namespace {

using namespace rows;

#define SYM(n) kDOMSymbolInstanceAttributeNames[attr::DOMSymbolInstance::n]

// ---- Bitmap instance (word 47): libraryItemName, then the common arguments 1-7 -----------

constexpr AttrRow kBitmapInstanceRows[] = {
    Group(kCommonElementGroup, {1, 2, 3, 4, 5, 6, 7}),
    Text(kDOMBitmapInstanceAttributeNames[attr::DOMBitmapInstance::libraryItemName], 0),
};

// ---- Compiled-clip instance (word 49) --------------------------------------------------
// 0 libraryItemName, 1 name, 2 locked, 3-10 accessibility, 11 selected, 12 isInBackground,
// 13 cacheAsBitmap, 14 referenceID, 15 privateDataID, 16 uniqueID, 17 blendMode, 18 isVisible

#define CCI(n) kDOMCompiledClipInstanceAttributeNames[attr::DOMCompiledClipInstance::n]
constexpr AttrRow kCompiledClipInstanceRows[] = {
    Text(CCI(libraryItemName), 0),
    Group(kCommonElementGroup, {1, 2, 11, 12, 13, 14, 15}),
    Group(kAccessibilityGroup, {3, 4, 5, 6, 7, 8, 9, 10}),
    Int(CCI(uniqueID), 16, 0),
    BlendMode(17),
    FlagOne(CCI(isVisible), 18, true),
};
#undef CCI

// ---- Symbol and component instances (words 51, 53, 211, 213) -----------------------------
// 0 libraryItemName, 1 locked, 2 name, 3 symbolType, 4 blendMode, 5 cacheAsBitmap,
// 6-12 matrix3D .. centerPoint3DZ, 13 loop, 14 firstFrame, 15 trackAsMenu, 16 isExtensible,
// 17 animationSymbolMode, 18 animationFrameOffset; the later forms insert exportAsBitmap,
// bits32, isVisible at 19-21; then (at 19, or 22 in the later forms) the accessibility
// arguments, selected, isInBackground, referenceID, privateDataID; a component ends with
// uniqueID.
constexpr int kTail = 19;  // first slot of the tail in the first forms
constexpr int kAdded = 3;  // arguments the later forms insert before it

constexpr AttrRow kSymbolInstanceRows[] = {
    Text(SYM(libraryItemName), 0),
    Group(kCommonElementGroup, {2, 1, kTail + 8, kTail + 9, 5, kTail + 10, kTail + 11}),
    Group(kAccessibilityGroup, {kTail, kTail + 1, kTail + 2, kTail + 3, kTail + 4, kTail + 5, kTail + 6, kTail + 7}),
    Code(SYM(symbolType), 3, kSymbolTypeValueNames, 2),
    BlendMode(4),
    UInt(SYM(firstFrame), 14, 0),
    FlagOne(SYM(trackAsMenu), 15, false),
    FlagOne(SYM(isExtensible), 16, false),
    Text(SYM(animationSymbolMode), 17, ""),
    Text(SYM(animationFrameOffset), 18, ""),
    Group(k3DGroup, {6, 7, 8, 9, 10, 11, 12}),
    Code(SYM(loop), 13, kLoopValueNames, 0),
};

#define SHIFTED(k) (k + kAdded)
constexpr AttrRow kSymbolInstanceV2Rows[] = {
    Text(SYM(libraryItemName), 0),
    Group(kCommonElementGroup,
          {2, 1, SHIFTED(kTail + 8), SHIFTED(kTail + 9), 5, SHIFTED(kTail + 10), SHIFTED(kTail + 11)}),
    Group(kAccessibilityGroup, {SHIFTED(kTail), SHIFTED(kTail + 1), SHIFTED(kTail + 2), SHIFTED(kTail + 3),
                                SHIFTED(kTail + 4), SHIFTED(kTail + 5), SHIFTED(kTail + 6), SHIFTED(kTail + 7)}),
    Code(SYM(symbolType), 3, kSymbolTypeValueNames, 2),
    BlendMode(4),
    UInt(SYM(firstFrame), 14, 0),
    FlagOne(SYM(trackAsMenu), 15, false),
    FlagOne(SYM(isExtensible), 16, false),
    Text(SYM(animationSymbolMode), 17, ""),
    Text(SYM(animationFrameOffset), 18, ""),
    Group(k3DGroup, {6, 7, 8, 9, 10, 11, 12}),
    Code(SYM(loop), 13, kLoopValueNames, 0),
    FlagOne(SYM(exportAsBitmap), 19, false),
    FlagOne(SYM(bits32), 20, true),
    FlagOne(SYM(isVisible), 21, true),
};

// The component writes symbolType and blendMode before the accessibility attributes, its
// trackAsMenu and isExtensible are true for any non-zero argument, and it has uniqueID.
constexpr AttrRow kComponentInstanceRows[] = {
    Text(SYM(libraryItemName), 0),
    Group(kCommonElementGroup, {2, 1, kTail + 8, kTail + 9, 5, kTail + 10, kTail + 11}),
    Code(SYM(symbolType), 3, kSymbolTypeValueNames, 2),
    BlendMode(4),
    Group(kAccessibilityGroup, {kTail, kTail + 1, kTail + 2, kTail + 3, kTail + 4, kTail + 5, kTail + 6, kTail + 7}),
    UInt(SYM(firstFrame), 14, 0),
    FlagNonZero(SYM(trackAsMenu), 15, false),
    FlagNonZero(SYM(isExtensible), 16, false),
    Text(SYM(animationSymbolMode), 17, ""),
    Text(SYM(animationFrameOffset), 18, ""),
    Group(k3DGroup, {6, 7, 8, 9, 10, 11, 12}),
    Code(SYM(loop), 13, kLoopValueNames, 0),
    Int(SYM(uniqueID), kTail + 12, 0),
};

constexpr AttrRow kComponentInstanceV2Rows[] = {
    Text(SYM(libraryItemName), 0),
    Group(kCommonElementGroup,
          {2, 1, SHIFTED(kTail + 8), SHIFTED(kTail + 9), 5, SHIFTED(kTail + 10), SHIFTED(kTail + 11)}),
    Code(SYM(symbolType), 3, kSymbolTypeValueNames, 2),
    BlendMode(4),
    Group(kAccessibilityGroup, {SHIFTED(kTail), SHIFTED(kTail + 1), SHIFTED(kTail + 2), SHIFTED(kTail + 3),
                                SHIFTED(kTail + 4), SHIFTED(kTail + 5), SHIFTED(kTail + 6), SHIFTED(kTail + 7)}),
    UInt(SYM(firstFrame), 14, 0),
    FlagNonZero(SYM(trackAsMenu), 15, false),
    FlagNonZero(SYM(isExtensible), 16, false),
    Text(SYM(animationSymbolMode), 17, ""),
    Text(SYM(animationFrameOffset), 18, ""),
    Group(k3DGroup, {6, 7, 8, 9, 10, 11, 12}),
    Code(SYM(loop), 13, kLoopValueNames, 0),
    Int(SYM(uniqueID), SHIFTED(kTail + 12), 0),
    FlagOne(SYM(exportAsBitmap), 19, false),
    FlagOne(SYM(bits32), 20, true),
    FlagOne(SYM(isVisible), 21, true),
};
#undef SHIFTED

// ---- Video instances (words 55 and 160): libraryItemName, the common arguments 1-7 -------

#define VID(n) kDOMVideoInstanceAttributeNames[attr::DOMVideoInstance::n]
constexpr AttrRow kVideoInstanceRows[] = {
    Text(VID(libraryItemName), 0),
    Group(kCommonElementGroup, {1, 2, 3, 4, 5, 6, 7}),
    FlagNonZero(VID(hasMedia), 8, true),
    WithRange(Int(VID(frameLeft), 9, 0), -115200, 115200),
    WithRange(Int(VID(frameTop), 10, 0), -115200, 115200),
    WithRange(Int(VID(frameRight), 11, 0), -115200, 115200),
    WithRange(Int(VID(frameBottom), 12, 0), -115200, 115200),
};
constexpr AttrRow kVideoDeprecatedInstanceRows[] = {
    Text(VID(libraryItemName), 0),
    Group(kCommonElementGroup, {1, 2, 3, 4, 5, 6, 7}),
};
#undef VID

// ---- Sound and font instances (words 207 and 208): whole elements, libraryItemName ------

constexpr AttrRow kSoundInstanceRows[] = {
    Text(kDOMSoundInstanceAttributeNames[attr::DOMSoundInstance::libraryItemName], 0),
};
constexpr AttrRow kFontInstanceRows[] = {
    Text(kDOMFontInstanceAttributeNames[attr::DOMFontInstance::libraryItemName], 0),
};

#undef SYM

template <std::size_t N>
constexpr ElementDescriptor Start(int32_t id, const AttrRow (&r)[N], int8_t required, int8_t guid, uint8_t gateMajor = 0,
                            uint8_t gateMinor = 0, bool whole = false) {
    return ElementDescriptor{id, false, whole, required, guid, gateMajor, gateMinor, 1, r, N, nullptr, nullptr};
}

}  // namespace

// The referenceID slot of each form is checked where the element asks for it.
const ElementDescriptor kBitmapInstanceDescriptor = Start(kvd_id::DOMBitmapInstance, kBitmapInstanceRows, 0, 6);
const ElementDescriptor kCompiledClipInstanceDescriptor = Start(kvd_id::DOMCompiledClipInstance, kCompiledClipInstanceRows, 0, 14);
const ElementDescriptor kComponentInstanceDescriptor = Start(kvd_id::DOMComponentInstance, kComponentInstanceRows, 0, kTail + 10);
const ElementDescriptor kComponentInstanceV2Descriptor =
    Start(kvd_id::DOMComponentInstance, kComponentInstanceV2Rows, 0, kTail + kAdded + 10, 2, 1);
const ElementDescriptor kSymbolInstanceDescriptor = Start(kvd_id::DOMSymbolInstance, kSymbolInstanceRows, 0, kTail + 10);
const ElementDescriptor kSymbolInstanceV2Descriptor =
    Start(kvd_id::DOMSymbolInstance, kSymbolInstanceV2Rows, 0, kTail + kAdded + 10, 2, 1);
const ElementDescriptor kVideoInstanceDescriptor = Start(kvd_id::DOMVideoInstance, kVideoInstanceRows, 0, -1);
const ElementDescriptor kVideoDeprecatedInstanceDescriptor =
    Start(kvd_id::DOMVideoDeprecatedInstance, kVideoDeprecatedInstanceRows, 0, -1);
const ElementDescriptor kSoundInstanceDescriptor = Start(kvd_id::DOMSoundInstance, kSoundInstanceRows, -1, -1, 2, 1, true);
const ElementDescriptor kFontInstanceDescriptor = Start(kvd_id::DOMFontInstance, kFontInstanceRows, -1, -1, 2, 1, true);

}  // namespace zent
