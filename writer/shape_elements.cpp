// The writing rules of shapes, fills, strokes and widths beyond their descriptor rows.
#include <cmath>

#include "core/error.h"
#include "writer/kvd_writer.h"
#include "writer/value_writers.h"
#include "writer/writer_words.h"

namespace zent {

namespace {

constexpr int32_t kCodeRequiredMissing = 2;
constexpr int32_t kCodeWrongChild = 13;
constexpr int32_t kCodeMissingChild = 36;

constexpr uint32_t kMostGradientEntries = GradientContainerDescBase::kMaxChildren;
constexpr uint32_t kFewestGradientEntries = GradientContainerDescBase::kMinChildren;
constexpr uint32_t kFewestWidthMarkers = VariablePointWidthDesc::kMinChildren;

}  // namespace

void StartGradientContainer(ZentrovaKVDWriterData& state, ArgSlot*) {
    state.inGradient = true;
    state.gradientEntryCount = 0;
}

void CheckGradientEntries(ZentrovaKVDWriterData& state) {
    CheckWriterCondition(state.gradientEntryCount >= kFewestGradientEntries, &state.error, kCodeMissingChild);
}

void EndGradientContainer(ZentrovaKVDWriterData& state) { state.inGradient = false; }

void CountGradientEntry(ZentrovaKVDWriterData& state, ArgSlot* values) {
    CountGradientEntryOf(state, values[StorageOfArg<GradientEntryDesc>("ratio")].real);
}

void CountGradientEntryOf(ZentrovaKVDWriterData& state, const ZTRealRecord* ratio) {
    CheckWriterCondition(ratio != nullptr, &state.error, kCodeRequiredMissing);
    // Entries outside a container (a gradient swatch's) are not limited.
    CheckWriterCondition(!state.inGradient || state.gradientEntryCount < kMostGradientEntries, &state.error,
                         kCodeWrongChild);
    ++state.gradientEntryCount;
}

void PrepareSolidStrokeWeight(ZentrovaKVDWriterData& state, ArgSlot* values) {
    PrepareSolidStrokeWeightOf(state, values[StorageOfArg<SolidStrokeDesc>("weight")],
                               values[StorageOfArg<SolidStrokeDesc>("solidStyle")].i32);
}

void PrepareSolidStrokeWeightOf(ZentrovaKVDWriterData& state, ArgSlot& weight, int32_t solidStyle) {
    state.fineWeight = solidStyle == 1;
    if (!weight.real) return;  // refused by the real writer
    state.weightRecord = ZTRealRecord{weight.real->value, 0, 0, nullptr};
    weight.real = &state.weightRecord;
}

void CheckObjectBox(ZentrovaKVDWriterData& state, const ZTRealRecord* width, const ZTRealRecord* height) {
    // A NaN size would be left out like an unset value, and the shape read back dropped.
    const bool given = width && height && std::isfinite(RealValueOf(*width)) && std::isfinite(RealValueOf(*height));
    CheckWriterCondition(given, &state.error, kCodeRequiredMissing);
}

// Each variable point width counts its own markers, in its element-stack entry: one inside
// another neither takes nor lends any.
void CheckWidthMarkers(ZentrovaKVDWriterData& state) {
    const ElementStackEntry* width = InnermostElement(state);
    CheckWriterCondition(width && width->countedChildren >= kFewestWidthMarkers, &state.error, kCodeMissingChild);
}

void CountWidthMarker(ZentrovaKVDWriterData& state) {
    ElementStackEntry* parent = InnermostElement(state);  // the marker's end tag is written
    if (parent && parent->countedChildren < UINT8_MAX) ++parent->countedChildren;
}

}  // namespace zent
