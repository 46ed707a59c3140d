// What the document reader does with each object element (ids 257..379): the routine that
// reads its start tag, the start operation the host's table must hold for it, its end
// operations and the rules its end applies. One row per element; an element without a
// start routine, or whose operations the host's table does not hold, goes to the host as a
// foreign element (words 194 and 195), on its start and its end alike, so starts and ends
// stay balanced whatever the table's size.
#pragma once

#include <cstdint>

#include "core/elements/document.h"
#include "core/elements/tlf_text.h"
#include "reader/element_start.h"
#include "reader/reader_calls.h"

namespace zent {

// Reads the start tag of an element and calls its operation; returns the operation's
// result (null also when nothing was called). The id tells elements that share a routine
// apart.
using StartRoutine = ZentrovaError* (*)(ZentrovaKVDReaderData& state, const char** attributes, int32_t id);

struct ElementRule {
    enum Flag : uint8_t {
        kDocumentRoot = 1,       // DOMDocument: rootOpen follows its start and end
        kGradientContainer = 2,  // opens a gradient: its entries within its descriptor's counts
        kGradientEntry = 4,      // counted against the open gradient's limit
        kCustomEase = 8,         // needs at least 2 points at its end
        kTlfTextObject = 16,     // interrupts the raw capture of its markup while open
        kEnvelopePoint = 32,     // counted against the open sound envelope's limit
        kWidthMarkers = 64,      // a variable point width: its descriptor's fewest markers at its end, as
                                 // the writer requires
        kWidthMarker = 128,      // counted towards the open variable point width's markers
    };

    StartRoutine start = nullptr;  // null: not read natively (foreign element)
    const ElementAttributes* attributes = nullptr;  // the start routine's rows
    int16_t startWord = 0;         // oldest start operation; the table must hold it
    NoArgumentCall end;            // oldest end operation (word 0: none)
    NoArgumentCall endNew;         // newer end operation, used when the table holds it
    uint8_t flags = 0;

    constexpr bool has(Flag f) const { return (flags & f) != 0; }
};

// The rows of the object elements, DOMDocument's first, and an empty row after the last;
// read through KVDElementRule.
extern const ElementRule* const kKVDElementRules;
constexpr int32_t kKVDFirstRuleId = kvd_id::DOMDocument;
constexpr int32_t kKVDLastRuleId = kvd_id::PaintBrushStroke;

// The row of an object element id; an empty row for any other id. Inline: the start and the
// end of every element ask for it.
inline const ElementRule& KVDElementRule(int32_t id) {
    const bool object = id >= kKVDFirstRuleId && id <= kKVDLastRuleId;
    return kKVDElementRules[object ? id - kKVDFirstRuleId : kKVDLastRuleId - kKVDFirstRuleId + 1];
}

// Whether an object element is read natively with this state's handler table: it has a
// start routine and the table holds its oldest start and end operations. Otherwise both its
// start and its end go out as a foreign element.
bool ReadsNatively(const ZentrovaKVDReaderData& state, int32_t id);

// The end of a natively read element whose entry is on top: its rules (gradient entries,
// custom-ease points; a failed rule is reported and the element still ends) and its end
// operation, the newer form when the table holds it. Returns the operation's result.
ZentrovaError* EndNativeElement(ZentrovaKVDReaderData& state, int32_t id);

// Hooks of the start rows (reader/element_rules.cpp), defined beside their element.
// DOMDocument: records the document's version in the state, also when kvdVersion is missing.
void RecordDocumentVersion(ZentrovaKVDReaderData& state, const AttrWalk& walk);

// firstBaselineOffset: "auto", "ascent" and "lineHeight" give codes 0 to 2, a number code 3
// and the number (0..1000, else 21, kept); any other text is passed over (reader/tlf_markup.cpp).
void ReadFirstBaselineOffset(ZentrovaKVDReaderData& state, AttrWalk& walk);
// Shapes, fills, strokes and widths (reader/shape_elements.cpp).
// The weight rule of the strokes: 0.1..200, or exactly 0.05 for a hairline solid stroke,
// else 21 "weight"; the weight is passed as it is.
void CheckStrokeWeight(ZentrovaKVDReaderData& state, const AttrSlot& weight, bool hairline);
// An oval or rectangle needs both sizes: 6 naming "objectHeight" when it is missing (also
// when both are), else "objectWidth"; no call.
void RequireObjectBox(ZentrovaKVDReaderData& state, AttrWalk& walk, bool hasWidth, bool hasHeight);
// Each entry counts against the open gradient's limit, also one with bad values.
void CountReadGradientEntry(ZentrovaKVDReaderData& state);
// A width needs all its reals as numbers (an out-of-range number counts): fewer is one 6
// without a name and no call. A constant width counts as a point of the open ease.
void RequireConstantWidth(ZentrovaKVDReaderData& state, AttrWalk& walk);
void RequireWidthMarker(ZentrovaKVDReaderData& state, AttrWalk& walk);

}  // namespace zent
