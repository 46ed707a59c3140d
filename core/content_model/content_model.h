// The document and FXG content models: which element may start inside the one open at the
// moment. Both are tables over the element ids of the vocabularies (parent x child rules
// and once-only marks kept in the parent's element-stack entry); readers and writers turn
// a refusal into their own error.
#pragma once

#include <cstdint>

#include "core/state/user_data.h"

namespace zent {

// ---- Document ---------------------------------------------------------------------------

// Once-only marks of the document model in the parent's entry.
constexpr int kKVDMarkTextRuns = 11;
constexpr int kKVDMarkProperty = 3;  // EncoderSettings, Dravel, Bitmap (different parents)

// True when the child may not start here. Accepts everything while rootWritten is clear;
// DOMDocument only as the first element or while the root is not open; anything under an
// element outside the vocabulary (380); paintbrushdefinitions anywhere; otherwise the pairs
// of the model, a once-only child (textRuns, EncoderSettings, Dravel, Bitmap) only once per
// parent (its mark is set when it is accepted).
bool CheckKVDChild(int32_t childId, ZentrovaUserData& state, bool ignored = false);

// Sets mark 3 of the innermost open element: 0 when it was clear, else 23 (reader) or 32.
// 0 without effect on an empty stack.
uint32_t MarkKVDPropertyChild(ZentrovaUserData& state, bool readerFlag);

// The pair rule alone: child allowed under parent by the table (no marks, no root rules).
bool KVDModelAllows(int32_t parentId, int32_t childId);

// ---- FXG --------------------------------------------------------------------------------

// Marks of the FXG model in the parent's entry.
enum FXGMark : int {
    kFXGMarkContent = 1,
    kFXGMarkFill = 2,
    kFXGMarkChild = 3,  // the element already holds its one child
    kFXGMarkStroke = 4,
    kFXGMarkMatrix = 5,
    kFXGMarkColorTransform = 7,
    kFXGMarkFilters = 8,
    kFXGMarkMask = 9,
    kFXGMarkTransform = 10,
};

// 0 when the child may start here, else the reader code (readerFlag) or the writer code:
// 2 / 33 an element other than Graphic while the root is not open but an element is;
// 8 / 34 Graphic inside an element or a second Graphic; 11 / 13 a child the parent does not
// allow; 26 / 31 a property the parent already has; 19 / 32 a second child inside a
// single-child element. Everything is accepted inside Private content (fxgNestingMode 1).
uint32_t CheckFXGChild(int32_t childTag, ZentrovaUserData& state, bool readerFlag);

// Sets the one-child mark of the innermost entry: 0 when it was clear, else 19 / 32; adds 1
// to fxgStartCount in both cases.
uint32_t MarkFXGPropertyChild(ZentrovaUserData& state, bool readerFlag);

// property 1..9 selects a mark (1 colorTransform, 2 fill, 3 filters, 4 mask, 5 matrix,
// 7 stroke, 8 transform, 9 content): a clear mark is set and 0 returned, a set mark gives
// 26 / 31; 6 and indexes outside 1..9 give 9.
uint32_t MarkFXGPropertyOnce(uint8_t* marks, int32_t property, bool readerFlag);

// False when fewer than two elements are open; otherwise copies the entry below the
// innermost one.
bool CopyFXGGrandParentRecord(const ZentrovaUserData& state, ElementStackEntry& out);

// The pair rule alone (FXG tags 1..59).
bool FXGModelAllows(int32_t parentTag, int32_t childTag);

}  // namespace zent
