// Inverse-kinematics elements: the tree of a frame, its nodes (bones) and child nodes, the
// contours binding shapes to it, and its poses.
#pragma once

#include "core/elements/element_desc.h"
#include "core/elements/record_check.h"
#include "core/vocab/vocab.h"

namespace zent {

namespace {

// Describes the inverse-kinematics elements as compile-time tables: for each element its id, its
// attribute names, the words that start it and one row per attribute with defaults and limits. The
// descriptors hold constants and no running code. Nodes and contours are templates over a shared
// row list, so one edit to a list changes each element built from it. The assertions at the end
// compare the rows with the start words and the stored records, so a change made on one side alone
// is meant to stop the build.
struct IKTreeDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::IKTree;
    static constexpr const char* const* kNames = kIKTreeAttributeNames;
    // A single start form, with no gate on it.
    static constexpr ElementForm kForms[] = {kKVDWord_StartIKTree};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartIKTree};
    static constexpr int32_t kJSXForeignCode = 9;
    // The rows carry no numeric limits; the two Enum rows take their words from value name arrays
    // instead.
    static constexpr AttrDesc kRows[] = {
        desc::Text("name"),
        desc::Text("treeName"),
        desc::Enum("displayStyle", kDisplayStyleValueNames, 1),
        desc::Enum("exportType", kExportTypeValueNames, 0),
        desc::Text("connectionIndices"),
        desc::Text("connectionData"),
        desc::Bool("physicsEnabled", false),
    };
};

// Nodes and child nodes: the same attributes from the same arguments.
#define ZD_IK_NODE_ROWS                                                                               \
    desc::Bool("selected", false), desc::Text("name"), desc::Text("boneName"), desc::Point("location"), \
        desc::Enum("nodeType", kNodeTypeValueNames, 2), desc::Bool("locked", false), desc::Text("xArray"), \
        desc::Text("yArray"), desc::Text("angleArray"), desc::Text("referenceID"),                     \
        desc::Real("speed", 100).Range(0, 100), desc::Bool("rotationEnabled", true),                    \
        desc::Bool("rotationConstrained", false), desc::Real("rotationMin", 0).Range(-360, 360),        \
        desc::Real("rotationMax", 0).Range(-360, 360), desc::Bool("xTranslationEnabled", false),        \
        desc::Bool("xTranslationConstrained", false),                                                   \
        desc::Real("xTranslationMin", 0).Range(-115200, 115200),                                        \
        desc::Real("xTranslationMax", 0).Range(-115200, 115200),                                        \
        desc::Bool("yTranslationEnabled", false), desc::Bool("yTranslationConstrained", false),         \
        desc::Real("yTranslationMin", 0).Range(-115200, 115200),                                        \
        desc::Real("yTranslationMax", 0).Range(-115200, 115200),                                        \
        desc::Real("springStrength", 0).Range(0, 100), desc::Real("dampingValue", 0).Range(0, 100),     \
        desc::Point("point"), desc::Real("length", 0).Range(0, 230400),                                 \
        desc::Integer("buildID", -1).Range(-1, 10000)

// IKNode and ChildNode differ in id and start words alone; names, rows and defaults are common to
// both. An attribute that only one of them should have cannot go into the shared list.
template <int32_t Id, int Word, int JSXWord>
struct IKNodeRows : ElementDescBase {
    static constexpr int32_t kId = Id;
    // Both elements point at the same name array, so a row added to the list needs its name there.
    static constexpr const char* const* kNames = kIKNodeAttributeNames;
    static constexpr ElementForm kForms[] = {Word};
    // Brace initialization refuses a narrowing constant, so a word that does not fit in 16 bits
    // fails to compile instead of being cut.
    static constexpr int16_t kJSXForms[] = {JSXWord};
    static constexpr int32_t kJSXForeignCode = 9;
    // Each instantiation gets its own copy of the rows. Every default with a range lies inside it,
    // some right on the edge: speed starts at its maximum of 100 and buildID at its minimum of -1.
    // The limit of 230400 on length equals the whole span between the translation limits, -115200
    // to 115200.
    static constexpr AttrDesc kRows[] = {ZD_IK_NODE_ROWS};
};
using IKNodeDesc = IKNodeRows<kvd_id::IKNode, kKVDWord_StartIKNode, kJSXWord_StartIKNode>;
using ChildNodeDesc = IKNodeRows<kvd_id::ChildNode, kKVDWord_StartChildNode, kJSXWord_StartChildNode>;

// The three contours: the same attributes from the same arguments.
#define ZD_IK_CONTOUR_ROWS                                                                          \
    desc::Bool("interior", false), desc::Enum("orientation", kContourOrientationValueNames, 1),     \
        desc::Integer("rectLeft", 0), desc::Integer("rectTop", 0), desc::Integer("rectRight", 0), \
        desc::Integer("rectBottom", 0), desc::Bool("fillSelected", false),                          \
        desc::Bool("strokeHasSelection", false), desc::Bool("strokeFullySelected", false)

// Works like IKNodeRows for the three contours: id and start words vary, the rest is shared.
template <int32_t Id, int Word, int JSXWord>
struct IKContourRows : ElementDescBase {
    static constexpr int32_t kId = Id;
    // One name array serves all three contours.
    static constexpr const char* const* kNames = kIKContourAttributeNames;
    static constexpr ElementForm kForms[] = {Word};
    static constexpr int16_t kJSXForms[] = {JSXWord};
    static constexpr int32_t kJSXForeignCode = 9;
    // The four rect sides have no range, so negative values are within the rows' limits, and
    // nothing here relates left to right or top to bottom.
    static constexpr AttrDesc kRows[] = {ZD_IK_CONTOUR_ROWS};
};
using IKContourDesc = IKContourRows<kvd_id::IKContour, kKVDWord_StartIKContour, kJSXWord_StartIKContour>;
using NextContourDesc = IKContourRows<kvd_id::NextContour, kKVDWord_StartNextContour, kJSXWord_StartNextContour>;
using IKContainedContourDesc =
    IKContourRows<kvd_id::IKContainedContour, kKVDWord_StartIKContainedContour, kJSXWord_StartIKContainedContour>;

// A pose, written whole; a negative duration is out of range.
struct IKStateDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::IKState;
    static constexpr const char* const* kNames = kIKStateAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartIKState};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartIKState};
    static constexpr int32_t kJSXForeignCode = 9;
    // The pose is the one descriptor in this header that sets this.
    static constexpr bool kWhole = true;
    // The limits differ from those of the nodes: angle must stay within -7 to 7, so 90 is out of
    // range here although rotationMin would take it. The easing values run from -100 to 100 with 0
    // as the default, and duration stops at 16000.
    static constexpr AttrDesc kRows[] = {
        desc::Integer("duration", 0).Range(0, 16000),
        desc::Integer("easeIn", 0).Range(-100, 100),
        desc::Integer("easeOut", 0).Range(-100, 100),
        desc::Real("angle", 0).Range(-7, 7),
        desc::Real("x", 0).Range(-115200, 115200),
        desc::Real("y", 0).Range(-115200, 115200),
        desc::Real("xRel", 0).Range(-115200, 115200),
        desc::Real("yRel", 0).Range(-115200, 115200),
        desc::Real("easeValue", 0).Range(-100, 100),
        desc::Enum("easeType", kEaseTypeValueNames, 0),
    };
};

#undef ZD_IK_NODE_ROWS
#undef ZD_IK_CONTOUR_ROWS

// Evaluated in each source file that includes this header, so a mismatch shows up as a compile
// error there.
static_assert(CheckElement<IKTreeDesc>(), "IKTree agrees with its forms");
static_assert(CheckElement<IKNodeDesc>(), "IKNode agrees with its forms");
// Checked apart from IKNode, because the shared rows must also fit ChildNode's own start word.
static_assert(CheckElement<ChildNodeDesc>(), "ChildNode agrees with its forms");
static_assert(CheckElement<IKContourDesc>(), "IKContour agrees with its forms");
static_assert(CheckElement<NextContourDesc>(), "NextContour agrees with its forms");
// The shared contour rows are tested against a third start word, so a change made for IKContour
// can fail here.
static_assert(CheckElement<IKContainedContourDesc>(), "IKContainedContour agrees with its forms");
static_assert(CheckElement<IKStateDesc>(), "IKState agrees with its forms");
// The JSX words of the family record 9 for an exception that is no library error.
static_assert(CheckJSXElement<IKTreeDesc>(), "IKTree agrees with its JSX words");
// The JSX words are a separate set from the forms tested above; a new attribute has to satisfy
// both.
static_assert(CheckJSXElement<IKNodeDesc>(), "IKNode agrees with its JSX words");
static_assert(CheckJSXElement<ChildNodeDesc>(), "ChildNode agrees with its JSX words");
static_assert(CheckJSXElement<IKContourDesc>(), "IKContour agrees with its JSX words");
static_assert(CheckJSXElement<NextContourDesc>(), "NextContour agrees with its JSX words");
static_assert(CheckJSXElement<IKContainedContourDesc>(), "IKContainedContour agrees with its JSX words");
// Tests the pose against its JSX word, with the same foreign code of 9 as the other descriptors
// here.
static_assert(CheckJSXElement<IKStateDesc>(), "IKState agrees with its JSX words");

// Ties the defaults in the rows to those in the stored record: changing one of them means changing
// the other.
static_assert(CheckRecord<IKTreeDesc, record_defaults::kCKVIKTree>(), "IKTree: the tree record starts at its defaults");
// ChildNode has no record assertion of its own, but it uses the same rows and so the same
// defaults.
static_assert(CheckRecord<IKNodeDesc, record_defaults::kCKVIKNode>(), "IKNode: the node record starts at its defaults");
// Stands for the other two contours too, whose rows come from the same list.
static_assert(CheckRecord<IKContourDesc, record_defaults::kCKVIKContour>(), "IKContour: the contour record starts at its defaults");
// The pose record is separate from the tree and node records, so its defaults are compared on
// their own.
static_assert(CheckRecord<IKStateDesc, record_defaults::kCKVIKState>(), "IKState: the state record starts at its defaults");

}  // namespace

}  // namespace zent
