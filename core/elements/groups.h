// Attribute runs that many elements share, as descriptor rows (each element's name array
// holds these names). A descriptor splices them into its own rows:
//
//   static constexpr auto kRows = SpliceRows(kElementRows, RowRun{desc::Real("x", 0), ...});
#pragma once

#include "core/elements/element_desc.h"

namespace zent {

// Internal linkage, as every descriptor's rows (a unit may use none of them).
namespace {

// The accessibility attributes, in argument and output order; the writer writes them as one
// group that records its own failures.
[[maybe_unused]] constexpr RowRun kAccessRows{
    desc::Text("accName").Group(WriteGroup::accessibility),
    desc::Text("description").Group(WriteGroup::accessibility),
    desc::Text("shortcut").Group(WriteGroup::accessibility),
    desc::Unsigned("tabIndex", 0).Group(WriteGroup::accessibility),
    desc::Bool("silent", false).Group(WriteGroup::accessibility),
    desc::Bool("forceSimple", false).Group(WriteGroup::accessibility),
    desc::Bool("autoLabeling", true).Group(WriteGroup::accessibility),
    desc::Bool("hasAccessibleData", false).Group(WriteGroup::accessibility),
};

// The attributes every drawn element carries, in the writer's output order.
[[maybe_unused]] constexpr RowRun kElementRows{
    desc::Text("name").Group(WriteGroup::element),
    desc::Identifier("referenceID").Group(WriteGroup::element),
    desc::Bool("locked", false).Group(WriteGroup::element),
    desc::Bool("selected", false).Group(WriteGroup::element),
    desc::Bool("isInBackground", false).Group(WriteGroup::element),
    desc::Bool("cacheAsBitmap", false).Group(WriteGroup::element),
    desc::Unsigned("privateDataID", 0).Group(WriteGroup::element),
};

// The 3-D attributes of instances, TLF texts and 3-D objects.
[[maybe_unused]] constexpr RowRun k3DRows{
    desc::Matrix3D("matrix3D"),
    desc::Real("rotationX", 0).Range(-360, 360),
    desc::Real("rotationY", 0).Range(-360, 360),
    desc::Real("rotationZ", 0).Range(-360, 360),
    desc::Real("centerPoint3DX", 0).Range(-115200, 115200),
    desc::Real("centerPoint3DY", 0).Range(-115200, 115200),
    desc::Real("centerPoint3DZ", 0).Range(-115200, 115200),
};

}  // namespace

}  // namespace zent
