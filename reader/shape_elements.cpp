// The reading rules of shapes, fills, strokes and widths beyond their descriptor rows.
#include "core/error.h"
#include "core/state/reader_state.h"
#include "core/elements/strokes.h"
#include "reader/element_rules.h"
#include "reader/reader_errors.h"

namespace zent {

namespace {

constexpr int32_t kCodeRequiredMissing = 6;
constexpr int32_t kCodeOutOfRange = 21;

constexpr double kHairlineWeight = 0.05;
constexpr double kMinWeight = 0.1;
constexpr double kMaxWeight = 200.0;

void ReportMissing(ZentrovaKVDReaderData& state, const char* name) {
    ReportReaderError(state, kCodeRequiredMissing, name, nullptr, kCategoryDocument, nullptr);
}

// The number of reals of E that the walk accepted as numbers: those that kept their text.
template <class E>
int AcceptedNumbers(const AttrWalk& walk) {
    int count = 0;
    // The walk's presence flags go by row index, but values are found through RowStorage, so a row
    // index must not be used directly on slots.
    for (std::size_t i = 0; i < RowCount<E>(); ++i)
        if (E::kRows[i].kind == AttrKind::real && walk.has(static_cast<int32_t>(i)) &&
            walk.slots[RowStorage<E>()[i]].real.text)
            ++count;
    return count;
}

// However many numbers are absent, this makes one report, without an attribute name, and sets
// refuseCall on the walk.
template <class E>
void RequireAllNumbers(ZentrovaKVDReaderData& state, AttrWalk& walk, int needed) {
    if (AcceptedNumbers<E>(walk) >= needed) return;
    ReportMissing(state, nullptr);
    walk.refuseCall = true;
}

}  // namespace

void CheckStrokeWeight(ZentrovaKVDReaderData& state, const AttrSlot& weight, bool hairline) {
    const double v = weight.real.value;
    // The hairline value is matched exactly, while other weights may equal either bound: 0.05
    // passes only with hairline set, and 0.1 and 200 only without it. A NaN fails both tests and
    // is reported.
    const bool fits = hairline ? v == kHairlineWeight : v >= kMinWeight && v <= kMaxWeight;
    if (!fits) ReportReaderError(state, kCodeOutOfRange, "weight", weight.real.text, kCategoryDocument, nullptr);
}

void RequireObjectBox(ZentrovaKVDReaderData& state, AttrWalk& walk, bool hasWidth, bool hasHeight) {
    if (hasWidth && hasHeight) return;
    // One name is reported even when both are absent: with neither given, hasHeight is false and
    // objectHeight is named.
    ReportMissing(state, hasHeight ? "objectWidth" : "objectHeight");
    walk.refuseCall = true;
}

void CountReadGradientEntry(ZentrovaKVDReaderData& state) { ++state.gradientEntryCount; }

void RequireConstantWidth(ZentrovaKVDReaderData& state, AttrWalk& walk) {
    RequireAllNumbers<ConstantWidthDesc>(state, walk, 2);
    // The point is counted even when the check above has just refused the call.
    ++state.pointCount;
}

// Unlike RequireConstantWidth, this leaves pointCount alone.
void RequireWidthMarker(ZentrovaKVDReaderData& state, AttrWalk& walk) {
    RequireAllNumbers<WidthMarkerDesc>(state, walk, 3);
}

}  // namespace zent
