// Document settings and references: print and encoder settings, named typed values, tasks,
// scripts, the publish history, private data, motion states and points, the matte colour,
// and the compiled-library (SWC) and include lists.
#pragma once

#include "core/elements/element_desc.h"
#include "core/vocab/vocab.h"

namespace zent {

// Internal, as every descriptor (core/elements/instances.h says why).
namespace {

// Keeps the default of 360 and the bounds 239 to 230400 in one place, so the four margin rows
// below cannot drift apart. It is undefined again right after the descriptor, which keeps the name
// out of the headers that include this one.
#define ZD_PAGE_MARGIN(n) desc::Integer(n, 360).Range(239, 230400)

// Pure compile-time data. Nothing is virtual, so a member declared here merely hides one of the
// same name in ElementDescBase. Code must therefore be handed the descriptor type itself, as the
// CheckElement calls at the end do; through the base type it would not see these values.
struct PrinterSettingsDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::PrinterSettings;
    // The pointer drops the length of the name array, so the size cannot be recovered from this
    // member.
    static constexpr const char* const* kNames = kPrinterSettingsAttributeNames;
    // A bare word constant converts to an ElementForm here. It is an array because an element may
    // have several forms, as IncludeDesc does.
    static constexpr ElementForm kForms[] = {kKVDWord_StartPrinterSettings};
    static constexpr bool kWhole = true;
    // Each default lies inside its own range, which an edit to either has to preserve. The lower
    // bounds differ: a page margin of 0 falls below 239 and is out of range, while a
    // storyBoardMargin of 0 is in range. The four flags carry kNonZeroIsTrue on the write side
    // only.
    static constexpr AttrDesc kRows[] = {
        ZD_PAGE_MARGIN("pageMarginLeft"),
        ZD_PAGE_MARGIN("pageMarginTop"),
        ZD_PAGE_MARGIN("pageMarginRight"),
        ZD_PAGE_MARGIN("pageMarginBottom"),
        desc::Integer("storyBoardMargin", 180).Range(0, 57600),
        desc::Bool("centerHorizontal", true).Write(AttrDesc::kNonZeroIsTrue),
        desc::Bool("centerVertical", true).Write(AttrDesc::kNonZeroIsTrue),
        desc::Bool("disablePostscript", false).Write(AttrDesc::kNonZeroIsTrue),
        desc::Real("scale", 100.0).Range(1.0, 10000.0),
        desc::Enum("layout", kPrintLayoutValueNames, 0),
        desc::Enum("framesToPrint", kFramesToPrintValueNames, 0),
        desc::Bool("labelPages", false).Write(AttrDesc::kNonZeroIsTrue),
        desc::Integer("frameCountAcrossPage", 3).Range(1, 128),
        desc::Enum("platform", kPlatformValueNames, 0),
        desc::Text("modeData"),
        desc::Text("namesData"),
    };
    // Brace initialisation refuses narrowing, so a word constant that does not fit in 16 signed
    // bits (above 32767) stops the build instead of wrapping.
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartPrinterSettings};
    static constexpr int32_t kJSXForeignCode = 9;
};
#undef ZD_PAGE_MARGIN

// importAudio and syncVideo are the numbers 0 and 1, not flags.
struct EncoderSettingsDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::EncoderSettings;
    static constexpr const char* const* kNames = kEncoderSettingsAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartEncoderSettings};
    // Only the first two rows are bounded: 0 and 1 are in range, 2 is not. The four unsigned rows
    // set no range in this table, so a limit on quality, for example, has to come from elsewhere.
    static constexpr AttrDesc kRows[] = {
        desc::Integer("importAudio", 1).Range(0, 1), desc::Integer("syncVideo", 1).Range(0, 1),
        desc::Unsigned("dropRatio", 0),         desc::Unsigned("quality", 1),
        desc::Unsigned("scale", 100),           desc::Unsigned("keyframes", 24),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartEncoderSettings};
    static constexpr int32_t kJSXForeignCode = 9;
};

struct PublishItemDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::PublishItem;
    static constexpr const char* const* kNames = kPublishItemAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartPublishItem};
    static constexpr bool kWhole = true;
    // publishDebug is a plain flag row, without the kNonZeroIsTrue write option that the printer
    // flags carry.
    static constexpr AttrDesc kRows[] = {desc::Unsigned("publishSize", 0), desc::Unsigned("publishTime", 0),
                                         desc::Bool("publishDebug", false)};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartPublishItem};
    static constexpr int32_t kJSXForeignCode = 9;
};

// The reader requires n (the writer does not), and names it "name" when it is missing.
struct PDDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::PD;
    static constexpr const char* const* kNames = kPDAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartPD};
    static constexpr bool kWhole = true;
    // Both read options are joined in one Read call and leave writing alone. Missing and empty are
    // kept apart here: an empty value has its own report, 18, whereas FramescriptDesc treats an
    // empty language as if the attribute were absent.
    static constexpr AttrDesc kRows[] = {desc::Text("n").Read(AttrDesc::kRequired | AttrDesc::kEmptyIs18).MissingName("name"),
                                         desc::Enum("t", kPDTypeValueNames, 0), desc::Text("v")};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartPD};
};

// Scripts: an empty language counts as missing (reader 6, writer 2).
struct FramescriptDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::Framescript;
    static constexpr const char* const* kNames = kFramescriptAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartFramescript};
    // Only language is required, and JSXNotRequired lifts that for the JSX output. With
    // language="" the reader thus reports 6 and the writer 2, but the JSX side does not insist on
    // it. The other three rows are optional.
    static constexpr AttrDesc kRows[] = {
        desc::Text("language").Required().Read(AttrDesc::kEmptyIsMissing).JSXNotRequired(),
        desc::Text("breakpoints"), desc::Text("offsets"), desc::Text("href")};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartFramescript};
    static constexpr int32_t kJSXForeignCode = 9;
};

// Has the same three optional rows, in the same order, as FramescriptDesc has after language. They
// are written out twice and not shared through a macro, so a change meant for both must be made in
// both.
struct DravelDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::Dravel;
    static constexpr const char* const* kNames = kDravelAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDravel};
    static constexpr AttrDesc kRows[] = {desc::Text("breakpoints"), desc::Text("offsets"), desc::Text("href")};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDravel};
    static constexpr int32_t kJSXForeignCode = 9;
};

// A motion state of the document writer (the inverse-kinematics state of the same word is
// read as its own element).
struct StateDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::State;
    // The name array is the one named for the IK state, not one named for State, so a change to
    // that array reaches this descriptor too.
    static constexpr const char* const* kNames = kIKStateAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartState};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartState};
    static constexpr int32_t kJSXForeignCode = 9;
    static constexpr bool kWhole = true;
    // The limits are set with WriteRange, not Range, so they bind the writer alone. A duration of
    // 20000 meets no read limit in this table, though it lies above the 16000 allowed on writing.
    // Code that uses values it has read must not assume these bounds.
    static constexpr AttrDesc kRows[] = {
        desc::Integer("duration", 0).WriteRange(0, 16000),
        desc::Integer("easeIn", 0).WriteRange(-100, 100),
        desc::Integer("easeOut", 0).WriteRange(-100, 100),
        desc::Real("angle", 0.0).WriteRange(-7.0, 7.0),
        desc::Real("x", 0.0).WriteRange(-115200.0, 115200.0),
        desc::Real("y", 0.0).WriteRange(-115200.0, 115200.0),
        desc::Real("xRel", 0.0).WriteRange(-115200.0, 115200.0),
        desc::Real("yRel", 0.0).WriteRange(-115200.0, 115200.0),
        desc::Real("easeValue", 0.0).WriteRange(-100.0, 100.0),
        desc::Enum("easeType", kEaseTypeValueNames, 0),
    };
};

// Differs from DataPointDesc only in its id, name array and words; both hold the single point row
// integerPoint.
struct PinDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::Pin;
    static constexpr const char* const* kNames = kPinAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartPin};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartPin};
    static constexpr int32_t kJSXForeignCode = 9;
    static constexpr bool kWhole = true;
    static constexpr AttrDesc kRows[] = {desc::Point("integerPoint")};
};

struct DataPointDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DataPoint;
    static constexpr const char* const* kNames = kDataPointAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDataPoint};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDataPoint};
    static constexpr int32_t kJSXForeignCode = 9;
    static constexpr bool kWhole = true;
    static constexpr AttrDesc kRows[] = {desc::Point("integerPoint")};
};
// The JSX checks of these three stand here, while their form checks are in the list at the end, so
// they are absent from the JSX list there.
static_assert(CheckJSXElement<StateDesc>(), "State agrees with its JSX words");
static_assert(CheckJSXElement<PinDesc>(), "Pin agrees with its JSX words");
static_assert(CheckJSXElement<DataPointDesc>(), "DataPoint agrees with its JSX words");

// The compiled library a document uses, and the lists that refer to its items. SwcItem,
// IncludesItem and ExportAfterItem share one attribute set.
struct SwcDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::Swc;
    static constexpr const char* const* kNames = kSwcAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartSwc};
    // Neither row is marked required, so the table accepts an element that lacks either attribute.
    static constexpr AttrDesc kRows[] = {desc::Text("hashKey"), desc::Text("href")};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartSwc};
    static constexpr int32_t kJSXForeignCode = 9;
};

// Builds a whole descriptor from one word. SwcItem gives the struct SwcItemDesc, the id
// kvd_id::SwcItem and the words kKVDWord_StartSwcItem and kJSXWord_StartSwcItem, so all of these
// must exist under exactly that spelling. The name array stays kSwcItemAttributeNames whatever the
// argument. The body has no final semicolon; each use supplies it. A // comment inside would
// swallow the continued lines after it.
#define ZD_HREF_ITEM(Element)                                                                        \
    struct Element##Desc : ElementDescBase {                                                         \
        static constexpr int32_t kId = kvd_id::Element;                                              \
        static constexpr const char* const* kNames = kSwcItemAttributeNames;                         \
        static constexpr ElementForm kForms[] = {kKVDWord_Start##Element};                           \
        static constexpr AttrDesc kRows[] = {desc::Text("name"),          desc::Text("implementation"), \
                                             desc::Unsigned("version", 0), desc::Bool("isTopLevel", false), \
                                             desc::Text("intrinsicClass"), desc::Text("intrinsicScript")}; \
        static constexpr int16_t kJSXForms[] = {kJSXWord_Start##Element};                            \
        static constexpr int32_t kJSXForeignCode = 9;                                                \
    }
// A row changed in the macro changes all three of these elements at once. The macro adds no
// checks, so each use needs its own two static_asserts below.
ZD_HREF_ITEM(SwcItem);
ZD_HREF_ITEM(IncludesItem);
ZD_HREF_ITEM(ExportAfterItem);
#undef ZD_HREF_ITEM

// The first form carries href alone; the names the later one adds are refused below a table
// that holds it. An itemIcon below 0 is not written, a lastModified of 0 never.
struct IncludeDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::Include;
    static constexpr const char* const* kNames = kIncludeAttributeNames;
    // Two forms share one table of rows: href is the only row without FromWords(197), so it is the
    // one that belongs to both.
    static constexpr ElementForm kForms[] = {kKVDWord_StartInclude, kKVDWord_StartIncludeV2};
    static constexpr bool kWhole = true;
    // An itemIcon of -1 is left out by the document writer but written in JSX, where JSXWithout
    // removes kNotNegative. For lastModified, 0 is the lowest value read without complaint; -5 is
    // reported as 18 and not stored. JSXWithout takes away only kNeverDefault there, so
    // kUnsignedValue still applies to the JSX output.
    static constexpr AttrDesc kRows[] = {
        desc::Text("href").WriteDefaultText(""),
        desc::Integer("itemIcon", 2).FromWords(197).Write(AttrDesc::kNotNegative).JSXWithout(AttrDesc::kNotNegative),
        desc::Bool("loadImmediate", true).FromWords(197),
        desc::Text("itemID").FromWords(197),
        desc::Integer("lastModified", 0)
            .FromWords(197)
            .ReadMin(0)
            .Read(AttrDesc::kRangeIs18 | AttrDesc::kNotStoredOutOfRange)
            .Write(AttrDesc::kUnsignedValue | AttrDesc::kNeverDefault)
            .JSXWithout(AttrDesc::kNeverDefault),
    };
    // The JSX include writes a negative icon, and a lastModified of 0 when defaults are.
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartInclude};
};

// These run at compile time in every source file that includes this header, so a table that
// disagrees with its forms stops the build. A new descriptor is checked only once it is added here
// by hand.
static_assert(CheckElement<PrinterSettingsDesc>(), "PrinterSettings agrees with its forms");
static_assert(CheckElement<EncoderSettingsDesc>(), "EncoderSettings agrees with its forms");
static_assert(CheckElement<PublishItemDesc>(), "PublishItem agrees with its forms");
static_assert(CheckElement<PDDesc>(), "PD agrees with its forms");
static_assert(CheckElement<FramescriptDesc>(), "Framescript agrees with its forms");
static_assert(CheckElement<DravelDesc>(), "Dravel agrees with its forms");
static_assert(CheckElement<StateDesc>(), "State agrees with its forms");
static_assert(CheckElement<PinDesc>(), "Pin agrees with its forms");
static_assert(CheckElement<DataPointDesc>(), "DataPoint agrees with its forms");
static_assert(CheckElement<SwcDesc>(), "Swc agrees with its forms");
// SwcItemDesc and the two after it come from ZD_HREF_ITEM, so a failure here points to the macro
// body or to the shared name array.
static_assert(CheckElement<SwcItemDesc>(), "SwcItem agrees with its forms");
static_assert(CheckElement<IncludesItemDesc>(), "IncludesItem agrees with its forms");
static_assert(CheckElement<ExportAfterItemDesc>(), "ExportAfterItem agrees with its forms");
static_assert(CheckElement<IncludeDesc>(), "Include agrees with its forms");
// The second check covers the JSX words separately; passing the form check above does not imply
// it. A new descriptor with JSX forms needs a line in both lists.
static_assert(CheckJSXElement<EncoderSettingsDesc>(), "EncoderSettings agrees with its JSX words");
static_assert(CheckJSXElement<PublishItemDesc>(), "PublishItem agrees with its JSX words");
static_assert(CheckJSXElement<FramescriptDesc>(), "Framescript agrees with its JSX words");
static_assert(CheckJSXElement<DravelDesc>(), "Dravel agrees with its JSX words");
static_assert(CheckJSXElement<SwcDesc>(), "Swc agrees with its JSX words");
static_assert(CheckJSXElement<SwcItemDesc>(), "SwcItem agrees with its JSX words");
static_assert(CheckJSXElement<IncludesItemDesc>(), "IncludesItem agrees with its JSX words");
static_assert(CheckJSXElement<ExportAfterItemDesc>(), "ExportAfterItem agrees with its JSX words");
static_assert(CheckJSXElement<PrinterSettingsDesc>(), "PrinterSettings agrees with its JSX words");
static_assert(CheckJSXElement<PDDesc>(), "PD agrees with its JSX words");
static_assert(CheckJSXElement<IncludeDesc>(), "Include agrees with its JSX words");

}  // namespace

}  // namespace zent
