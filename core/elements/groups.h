// Attribute runs that many elements share, as descriptor rows (each element's name array
// holds these names).
#pragma once

#include "core/elements/element_desc.h"

// The accessibility attributes, in argument and output order; the writer writes them as one
// group that records its own failures.
#define ZD_ACCESS                                                                        \
    desc::Text("accName").Group(WriteGroup::accessibility),                               \
        desc::Text("description").Group(WriteGroup::accessibility),                       \
        desc::Text("shortcut").Group(WriteGroup::accessibility),                          \
        desc::Unsigned("tabIndex", 0).Group(WriteGroup::accessibility),                   \
        desc::Bool("silent", false).Group(WriteGroup::accessibility),                     \
        desc::Bool("forceSimple", false).Group(WriteGroup::accessibility),                \
        desc::Bool("autoLabeling", true).Group(WriteGroup::accessibility),                \
        desc::Bool("hasAccessibleData", false).Group(WriteGroup::accessibility)

// The attributes every drawn element carries, in the writer's output order.
#define ZD_ELEMENT                                                                       \
    desc::Text("name").Group(WriteGroup::element),                                        \
        desc::Identifier("referenceID").Group(WriteGroup::element),                       \
        desc::Bool("locked", false).Group(WriteGroup::element),                           \
        desc::Bool("selected", false).Group(WriteGroup::element),                         \
        desc::Bool("isInBackground", false).Group(WriteGroup::element),                   \
        desc::Bool("cacheAsBitmap", false).Group(WriteGroup::element),                    \
        desc::Unsigned("privateDataID", 0).Group(WriteGroup::element)

// The 3-D attributes of instances, TLF texts and 3-D objects.
#define ZD_3D                                                                            \
    desc::Matrix3D("matrix3D"), desc::Real("rotationX", 0).Range(-360, 360),              \
        desc::Real("rotationY", 0).Range(-360, 360), desc::Real("rotationZ", 0).Range(-360, 360), \
        desc::Real("centerPoint3DX", 0).Range(-115200, 115200),                            \
        desc::Real("centerPoint3DY", 0).Range(-115200, 115200),                            \
        desc::Real("centerPoint3DZ", 0).Range(-115200, 115200)
