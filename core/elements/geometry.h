// Geometry elements: paths with their path data, edges with their edges and cubics strings,
// the shape-tween elements and the two small elements of a shape's data.
#pragma once

#include "core/elements/element_desc.h"
#include "core/vocab/vocab.h"

namespace zent {

// Internal linkage, as every descriptor (their rows point at the vocabulary's internal arrays).
namespace {

// A geometry string: a copy for the call, null when empty or absent, checked and replayed
// by the element's hooks (never written as an attribute of the start tag: the writer keeps
// it pending for the path-data and edge words).
#define ZD_GEOMETRY_TEXT(attrName) \
    desc::Text(attrName).Read(AttrDesc::kCopied | AttrDesc::kEmptyIsMissing).Write(AttrDesc::kNotWritten)

// The word-id arrays, the name array and the rows describe one element from different sides, so
// change them together. The static_asserts at the end of the header compare them at compile time.
// Path leaves kWhole, kWalk and the foreign code to ElementDescBase.
struct PathDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::Path;
    static constexpr const char* const* kNames = kPathAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartPath};
    // Row order matters, because descriptor rows stand in the order the writer puts attributes
    // out. A missing winding reads as 0.
    static constexpr AttrDesc kRows[] = {
        desc::Enum("winding", kWindingValueNames, 0),
        ZD_GEOMETRY_TEXT("data"),
    };
    // The JSX path has a name, written first.
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartPath};
    // This row is kept out of kRows because the name belongs to the JSX form alone; the other form
    // has only winding and data.
    static constexpr AttrDesc kJSXRows[] = {desc::Text("name").JSXAfter("")};
    // Must equal the number of entries in kJSXRows, so raise it to 2 if a second JSX row is added.
    static constexpr std::size_t kJSXRowCount = 1;
};

// The three style numbers are ordinary start-tag attributes, while the two geometry strings are
// read here but held back from the tag. An edge with no style attributes gets 0 for all three.
struct EdgeDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::Edge;
    static constexpr const char* const* kNames = kEdgeAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartEdge};
    static constexpr AttrDesc kRows[] = {
        desc::Unsigned("fillStyle0", 0), desc::Unsigned("fillStyle1", 0), desc::Unsigned("strokeStyle", 0),
        ZD_GEOMETRY_TEXT("edges"),       ZD_GEOMETRY_TEXT("cubics"),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartEdge};
};

struct MorphShapeDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::MorphShape;
    static constexpr const char* const* kNames = kMorphShapeAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartMorphShape};
    // Sets how names without a row are reported. No other descriptor in this header overrides it.
    static constexpr uint8_t kWalk = kWalkBareReports;
    // The range takes in both ends, so -100 and 100 pass and 101 does not. 0 is the default for
    // both rows.
    static constexpr AttrDesc kRows[] = {
        desc::Integer("acceleration", 0).Range(-100, 100),
        desc::Enum("mappingType", kMappingTypeValueNames, 0),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartMorphShape};
    // Hides any value inherited from ElementDescBase. The morph elements and Nodes set 9 here,
    // while Path, Edge and Task keep the base's setting.
    static constexpr int32_t kJSXForeignCode = 9;
};

struct MorphSegmentDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::MorphSegment;
    static constexpr const char* const* kNames = kMorphSegmentAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartMorphSegment};
    // The index rows default to -1, not 0, so an explicit index of 0 stays distinct from an absent
    // one. Edge differs: its style numbers are unsigned and default to 0.
    static constexpr AttrDesc kRows[] = {
        desc::Point("startPointA"),         desc::Point("startPointB"),         desc::Integer("strokeIndex1", -1),
        desc::Integer("strokeIndex2", -1),  desc::Integer("fillIndex1", -1),    desc::Integer("fillIndex2", -1),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartMorphSegment};
    static constexpr int32_t kJSXForeignCode = 9;
};

struct MorphCurvesDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::MorphCurves;
    static constexpr const char* const* kNames = kMorphCurvesAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartMorphCurves};
    // The two A points come first, then the two B points, control before anchor in each pair.
    // kNonZeroIsTrue makes the writer take any non-zero isLine as true, so 2 counts the same as 1.
    static constexpr AttrDesc kRows[] = {
        desc::Point("controlPointA"), desc::Point("anchorPointA"),
        desc::Point("controlPointB"), desc::Point("anchorPointB"),
        desc::Bool("isLine", false).Write(AttrDesc::kNonZeroIsTrue),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartMorphCurves};
    static constexpr int32_t kJSXForeignCode = 9;
};

struct MorphHintDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::MorphHint;
    static constexpr const char* const* kNames = kMorphHintAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartMorphHint};
    // A hint is complete in its start operation, as a task is, so nothing follows to close it.
    static constexpr bool kWhole = true;
    // The key defaults to -1, which keeps 0 usable as a real key.
    static constexpr AttrDesc kRows[] = {
        desc::Point("startPoint"),
        desc::Point("endPoint"),
        desc::Integer("key", -1),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartMorphHint};
    static constexpr int32_t kJSXForeignCode = 9;
};

struct TaskDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::Task;
    static constexpr const char* const* kNames = kTaskAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartTask};
    static constexpr bool kWhole = true;  // no end operation
    // Both are plain texts without the kCopied and kEmptyIsMissing flags of the geometry strings,
    // so those rules for copies and empty values do not apply here.
    static constexpr AttrDesc kRows[] = {desc::Text("description"), desc::Text("script")};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartTask};
};

struct NodesDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::Nodes;
    static constexpr const char* const* kNames = kNodesAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartNodes};
    // Index and flags are signed, size and frml unsigned. Keep the kinds apart when adding a row,
    // since a negative value fits only the signed ones.
    static constexpr AttrDesc kRows[] = {
        desc::Integer("index", 0),
        desc::Unsigned("size", 0),
        desc::Unsigned("frml", 0),
        desc::Integer("flags", 0),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartNodes};
    static constexpr int32_t kJSXForeignCode = 9;
};

#undef ZD_GEOMETRY_TEXT

// These checks run in every unit that includes the header, so a mismatch stops the build instead
// of surfacing when a document is read. They follow the structs because they need complete types.
// A new descriptor needs a line here and one in the JSX list below; without them nothing in this
// header checks it.
static_assert(CheckElement<PathDesc>(), "Path agrees with its forms");
static_assert(CheckElement<EdgeDesc>(), "Edge agrees with its forms");
static_assert(CheckElement<MorphShapeDesc>(), "MorphShape agrees with its forms");
static_assert(CheckElement<MorphSegmentDesc>(), "MorphSegment agrees with its forms");
static_assert(CheckElement<MorphCurvesDesc>(), "MorphCurves agrees with its forms");
static_assert(CheckElement<MorphHintDesc>(), "MorphHint agrees with its forms");
static_assert(CheckElement<TaskDesc>(), "Task agrees with its forms");
static_assert(CheckElement<NodesDesc>(), "Nodes agrees with its forms");
// The JSX words are checked separately, so a descriptor can pass the first list and still fail
// here.
static_assert(CheckJSXElement<PathDesc>(), "Path agrees with its JSX words");
static_assert(CheckJSXElement<EdgeDesc>(), "Edge agrees with its JSX words");
static_assert(CheckJSXElement<NodesDesc>(), "Nodes agrees with its JSX words");
static_assert(CheckJSXElement<MorphHintDesc>(), "MorphHint agrees with its JSX words");
static_assert(CheckJSXElement<MorphShapeDesc>(), "MorphShape agrees with its JSX words");
static_assert(CheckJSXElement<MorphSegmentDesc>(), "MorphSegment agrees with its JSX words");
static_assert(CheckJSXElement<MorphCurvesDesc>(), "MorphCurves agrees with its JSX words");
static_assert(CheckJSXElement<TaskDesc>(), "Task agrees with its JSX words");

}  // namespace

}  // namespace zent
