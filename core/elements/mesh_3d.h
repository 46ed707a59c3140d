// Gradient meshes and 3-D objects: elements of 2.1 documents placed on a frame.
#pragma once

#include "core/elements/element_desc.h"
#include "core/elements/groups.h"
#include "core/elements/record_check.h"
#include "core/vocab/vocab.h"

namespace zent {

namespace {

#define ZD_OBJECT_BOUNDS \
    desc::Integer("top", 0), desc::Integer("left", 0), desc::Integer("right", 0), desc::Integer("bottom", 0)

// The mesh passes its referenceID as any text and is never checked for its form.
struct DOMGradientMeshDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMGradientMesh;
    static constexpr const char* const* kNames = kDOMGradientMeshAttributeNames;
    static constexpr ElementForm kForms[] = {ElementForm(kKVDWord_StartDOMGradientMesh).Gate(2, 1)};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMGradientMesh};  // no version gate there
    static constexpr auto kRows =
        SpliceRows(ReplaceRow(kElementRows, desc::Text("referenceID").Group(WriteGroup::element)),
                   RowRun{ZD_OBJECT_BOUNDS});
};

// Unlike the instances' 3-D attributes, the object's rotations and centre have no range.
struct DOMThreeDObjectDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMThreeDObject;
    static constexpr const char* const* kNames = kDOMThreeDObjectAttributeNames;
    static constexpr ElementForm kForms[] = {ElementForm(kKVDWord_StartDOMThreeDObject).Gate(2, 1)};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMThreeDObject};  // no version gate there
    static constexpr const char* kGuidArg = "referenceID";
    static constexpr auto kRows = SpliceRows(kElementRows, RowRun{
        desc::BlendMode("blendMode"),
        ZD_OBJECT_BOUNDS,
        desc::Matrix3D("matrix3D"),
        desc::Real("rotationX", 0),
        desc::Real("rotationY", 0),
        desc::Real("rotationZ", 0),
        desc::Real("centerPoint3DX", 0),
        desc::Real("centerPoint3DY", 0),
        desc::Real("centerPoint3DZ", 0),
    });
};

#undef ZD_OBJECT_BOUNDS

static_assert(CheckElement<DOMGradientMeshDesc>(), "DOMGradientMesh agrees with its forms");
static_assert(CheckElement<DOMThreeDObjectDesc>(), "DOMThreeDObject agrees with its forms");
static_assert(CheckJSXElement<DOMGradientMeshDesc>(), "DOMGradientMesh agrees with its JSX words");
static_assert(CheckJSXElement<DOMThreeDObjectDesc>(), "DOMThreeDObject agrees with its JSX words");

static_assert(CheckRecord<DOMGradientMeshDesc, record_defaults::kCKVElementAttrs>(), "DOMGradientMesh: the element record starts at its defaults");
static_assert(CheckRecord<DOMThreeDObjectDesc, record_defaults::kCKVElementAttrs>(), "DOMThreeDObject: the element record starts at its defaults");

}  // namespace

}  // namespace zent
