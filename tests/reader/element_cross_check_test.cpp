// One cross-check over every element that has a descriptor, generated from its rows:
//   - reading the element with only its required attributes gives every argument its default
//     (the attribute records' defaults, which core/elements/record_check.h holds to the rows);
//   - writing the defaults through each form writes only the required attributes;
//   - writing one non-default value at a time and reading the output back gives that value.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "core/elements/document.h"
#include "core/elements/text_fields.h"
#include "core/elements/mesh_3d.h"
#include "core/elements/armatures.h"
#include "core/elements/fills.h"
#include "core/elements/filters.h"
#include "core/elements/geometry.h"
#include "core/elements/inline.h"
#include "core/elements/instances.h"
#include "core/elements/library.h"
#include "core/elements/settings.h"
#include "core/elements/shapes.h"
#include "core/elements/strokes.h"
#include "core/elements/swatches.h"
#include "core/elements/timelines.h"
#include "core/elements/tlf_text.h"
#include "host/descriptor_values.h"
#include "reader/element_rules.h"
#include "reader_kit.h"
#include "tests/writer/writer_kit.h"
#include "writer/export_keys.h"

namespace {

using namespace zent;

std::string Num(double v) {
    char buffer[64];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

// The value a row's argument takes, as the recorder decodes it, place by place.
struct RowValue {
    std::string text[3];
    double number = 0;
    const char* str = nullptr;
    double matrix[16] = {};
};

RowValue DefaultOf(const AttrDesc& row) {
    RowValue v;
    v.number = row.number;
    switch (row.kind) {
        case AttrKind::text:
        case AttrKind::identifier:
            v.str = row.text;
            v.text[0] = row.text ? row.text : "(null)";
            break;
        case AttrKind::real:
        case AttrKind::number:
        case AttrKind::boolean:
        case AttrKind::integer:
        case AttrKind::atoiInteger:
        case AttrKind::unsignedInt:
        case AttrKind::enumeration:
        case AttrKind::blendMode:
            v.text[0] = Num(row.number);
            break;
        case AttrKind::colour:
            for (int k = 0; k < 3; ++k) v.text[k] = std::to_string(row.rgb[k]);
            break;
        case AttrKind::matrix3D:
            v.text[0] = "(null)";
            break;
        case AttrKind::point:
            v.text[0] = Num(row.number);
            v.text[1] = Num(row.number2);
            break;
        default:
            break;
    }
    return v;
}

// A value other than the default that both the reader's and the writer's ranges admit.
RowValue OtherOf(const AttrDesc& row) {
    RowValue v = DefaultOf(row);
    auto pick = [&](double step) { return host::OtherNumberOf(row, step); };
    switch (row.kind) {
        case AttrKind::text: v.str = "t2"; break;
        case AttrKind::identifier: v.str = "0123abcd-0123-4567-89AB-0123456789ab"; break;
        case AttrKind::boolean: v.number = row.number != 0 ? 0 : 1; break;
        case AttrKind::real:
        case AttrKind::number: v.number = pick(2.5); break;
        case AttrKind::integer:
        case AttrKind::atoiInteger:
        case AttrKind::unsignedInt: v.number = pick(3); break;
        case AttrKind::enumeration: v.number = static_cast<int>(row.number + 1) % row.valueCount; break;
        case AttrKind::blendMode: v.number = 12; break;
        case AttrKind::colour:
            for (int k = 0; k < 3; ++k) v.text[k] = std::to_string(k + 1);
            break;
        case AttrKind::matrix3D: {
            std::string s;
            for (int k = 0; k < 16; ++k) {
                v.matrix[k] = k + 1;
                s += (k ? " " : "") + Num(k + 1);
            }
            v.text[0] = s;
            break;
        }
        case AttrKind::point:  // (3, 5) in 1/256 units
            v.text[0] = "768";
            v.text[1] = "1280";
            break;
        default: break;
    }
    if (v.str) v.text[0] = v.str;
    if (row.slotCount() == 1 && row.kind != AttrKind::text && row.kind != AttrKind::identifier &&
        row.kind != AttrKind::matrix3D)
        v.text[0] = Num(v.number);
    return v;
}

// Sets a row's argument of a word's flat list.
void Put(testw::FlatArgs& a, const char* arg, const AttrDesc& row, const RowValue& v) {
    switch (row.kind) {
        case AttrKind::text:
        case AttrKind::identifier: a.text(arg, v.str); break;
        case AttrKind::real:
        case AttrKind::number: a.real(arg, v.number); break;
        case AttrKind::colour:
            a.colour(arg, static_cast<uint16_t>(std::atoi(v.text[0].c_str())),
                     static_cast<uint16_t>(std::atoi(v.text[1].c_str())),
                     static_cast<uint16_t>(std::atoi(v.text[2].c_str())));
            break;
        case AttrKind::matrix3D: a.matrix(arg, v.text[0] != "(null)" ? v.matrix : nullptr); break;
        case AttrKind::point:
            a.number((std::string(arg) + ".x").c_str(), std::atoi(v.text[0].c_str()));
            a.number((std::string(arg) + ".y").c_str(), std::atoi(v.text[1].c_str()));
            break;
        default: a.number(arg, static_cast<int64_t>(v.number)); break;
    }
}

// What the required attributes hold in every check.
const char* RequiredValue(const AttrDesc& row) {
    return std::string(row.attr) == "kvdVersion" ? "2.2" : "s";
}

// Rows every check gives a value: the required ones, and the numbers the writer writes
// whatever their value (they have no default).
bool Given(const AttrDesc& row) {
    return (row.readFlags & AttrDesc::kRequired) || (row.writeFlags & AttrDesc::kWriteRequired) ||
           (row.writeFlags & AttrDesc::kWriteAlways);
}
bool IsText(const AttrDesc& row) { return row.kind == AttrKind::text || row.kind == AttrKind::identifier; }
std::string GivenValue(const AttrDesc& row) { return IsText(row) ? RequiredValue(row) : Num(row.number); }
// Given rows the read checks put in the tag: those whose given value is a text or a number
// (an always-written colour, point or code is simply left at its default there).
bool ReadGiven(const AttrDesc& row) {
    if (row.readFlags & AttrDesc::kRequired) return true;
    if (!Given(row)) return false;
    switch (row.kind) {
        case AttrKind::text:
        case AttrKind::identifier:
        case AttrKind::real:
        case AttrKind::number:
        case AttrKind::integer:
        case AttrKind::atoiInteger:
        case AttrKind::unsignedInt: return true;
        default: return false;
    }
}

// Gradient containers hold two entries in every check (they need at least two).
template <class E>
bool HoldsEntries() {
    return KVDElementRule(E::kId).has(ElementRule::kGradientContainer);
}
const char* const kTwoEntries = "<GradientEntry ratio=\"0\"/><GradientEntry ratio=\"1\"/>";

template <class E>
constexpr int NewestWord() {
    return E::kForms[sizeof(E::kForms) / sizeof(E::kForms[0]) - 1].word;
}

// The flat list of word W: every row at its default (or `changed` at `value`), the required
// texts set.
template <class E>
testw::FlatArgs ArgsOf(int word, int changed = -1, const RowValue* value = nullptr) {
    testw::FlatArgs a(word);
    for (std::size_t i = 0; i < RowCount<E>(); ++i) {
        const char* arg = RowArg<E>(i);
        if (!arg || !FormTakes<E>(word, i)) continue;
        const AttrDesc& row = E::kRows[i];
        if (static_cast<int>(i) == changed) {
            Put(a, arg, row, *value);  // its matrix must outlive the call
            continue;
        }
        RowValue v = DefaultOf(row);
        if (Given(row) && IsText(row)) v.str = RequiredValue(row);
        Put(a, arg, row, v);
    }
    return a;
}

// A writer of a part whose first element is the element itself (the document root for
// DOMDocument), at document version 3.0 so that every gate passes.
struct PartWriter : testw::Writer {
    explicit PartWriter(bool root) : Writer(root) {
        if (!root) {
            int32_t version = 30;
            call<3>(kExportSetKVDVersionKey, static_cast<const void*>(&version));
        }
    }
};

// The end word of form W: the word after it when that ends the same element, else the end of
// the oldest form.
template <class E, int W>
constexpr int EndWordOf() {
    const ops::OpInfo& next = kKVDOps[W + 1];
    if (next.elementId == E::kId && next.flatCount == 0 && next.name[0] == 'E') return W + 1;
    return E::kForms[0].word + 1;
}

template <class E, int W>
std::string Write(const testw::FlatArgs& a, testw::Rec* result = nullptr) {
    PartWriter w(E::kId == kvd_id::DOMDocument);
    const testw::Rec r = testw::R(testw::CallWith<W>(w, a));
    if (result) *result = r;
    if (HoldsEntries<E>()) {
        const ZTRealRecord ratio = testw::Real(0), alpha = testw::Real(1);
        for (int k = 0; k < 2; ++k)
            w.call<kKVDWord_StartGradientEntry>(&ratio, uint16_t{0}, uint16_t{0}, uint16_t{0}, &alpha);
    }
    if constexpr (!E::kWhole) w.call<EndWordOf<E, W>()>();
    return w.out();
}

// The attribute names of the first start tag of an output, without namespace declarations.
std::set<std::string> WrittenNames(const std::string& xml) {
    std::set<std::string> names;
    const std::size_t end = xml.find('>');
    std::size_t p = xml.find(' ');
    while (p != std::string::npos && p < end) {
        const std::size_t eq = xml.find('=', p);
        if (eq == std::string::npos || eq > end) break;
        const std::string name = xml.substr(p + 1, eq - p - 1);
        if (name.rfind("xmlns", 0) != 0) names.insert(name);
        p = xml.find(' ', xml.find('"', eq + 2));
    }
    return names;
}

std::string StartTagOf(const char* element, const std::string& attributes, const char* children = nullptr) {
    const std::string start = "<" + std::string(element) + " xmlns=\"" + reader_test::kNs + "\"" + attributes;
    return children ? start + ">" + children + "</" + element + ">" : start + "/>";
}

// The element with the values every check gives (and its entries, for a gradient).
template <class E>
std::string GivenElement() {
    std::string attributes;
    for (const AttrDesc& row : E::kRows)
        if (ReadGiven(row)) attributes += " " + std::string(row.attr) + "=\"" + GivenValue(row) + "\"";
    return StartTagOf(kKVDDOMElementNames[E::kId - 256], attributes, HoldsEntries<E>() ? kTwoEntries : nullptr);
}

template <class E>
reader_test::Outcome ReadBack(const std::string& xml) {
    reader_test::ReadOptions o;
    o.checkRoot = E::kId == kvd_id::DOMDocument;
    o.oneByteToo = false;
    return reader_test::Read(xml, o);
}

// Reading the element with its required attributes alone: every argument at its default.
template <class E>
void CheckReadDefaults() {
    const int word = NewestWord<E>();
    const reader_test::Outcome out = ReadBack<E>(GivenElement<E>());
    EXPECT_EQ(out.reports(), "");
    const host::RecordedCall& call = out.only(word);
    if (call.args.empty() && kKVDOps[word].flatCount) return;
    for (std::size_t i = 0; i < RowCount<E>(); ++i) {
        const char* arg = RowArg<E>(i);
        if (!arg || !FormTakes<E>(word, i)) continue;
        const AttrDesc& row = E::kRows[i];
        RowValue v = DefaultOf(row);
        if (ReadGiven(row)) v.text[0] = GivenValue(row);
        const int slot = ops::FlatSlotOf(kKVDOps[word], arg);
        for (int k = 0; k < row.slotCount(); ++k) {
            std::string got = call.flat(slot + k + 1);
            if (row.kind == AttrKind::real) got = got.substr(0, got.find(' '));  // without the source text
            EXPECT_EQ(got, v.text[k]) << row.attr;
        }
    }
}

// Every form writes its defaults as the required attributes alone.
template <class E, std::size_t... J>
void CheckWriteDefaults(std::index_sequence<J...>) {
    auto one = [&](auto form) {
        constexpr int W = E::kForms[decltype(form)::value].word;
        SCOPED_TRACE("word " + std::to_string(W));
        std::set<std::string> required;
        for (std::size_t i = 0; i < RowCount<E>(); ++i)
            if (Given(E::kRows[i]) && FormTakes<E>(W, i)) required.insert(E::kRows[i].attr);
        // A value whose default holds only while its flag is set is written when the flag's
        // default is 0.
        for (const AttrDesc& row : E::kRows)
            if (row.defaultFlag && E::kRows[RowOfArg<E>(row.defaultFlag)].number == 0) required.insert(row.attr);
        testw::Rec r;
        const std::string xml = Write<E, W>(ArgsOf<E>(W), &r);
        EXPECT_EQ(r, testw::kOk);
        EXPECT_EQ(WrittenNames(xml), required) << xml;
    };
    (one(std::integral_constant<std::size_t, J>{}), ...);
}

// Each row at a value other than its default, written by the newest form and read back;
// the reports expected are none, or for one row the given ones (a rule across attributes).
struct KnownReports {
    const char* row = "";
    const char* reports = "";
};
template <class E>
void CheckRoundTrip(KnownReports known = {}) {
    constexpr int W = NewestWord<E>();
    for (std::size_t i = 0; i < RowCount<E>(); ++i) {
        const char* arg = RowArg<E>(i);
        const AttrDesc& row = E::kRows[i];
        if (!arg || !FormTakes<E>(W, i) || (row.writeFlags & AttrDesc::kNotWritten)) continue;
        SCOPED_TRACE(row.attr);
        RowValue v = OtherOf(row);
        testw::Rec r;
        const std::string xml = Write<E, W>(ArgsOf<E>(W, static_cast<int>(i), &v), &r);
        EXPECT_EQ(r, testw::kOk) << xml;
        const reader_test::Outcome out = ReadBack<E>(xml);
        EXPECT_EQ(out.reports(), std::string(row.attr) == known.row ? known.reports : "") << xml;
        const host::RecordedCall& call = out.only(W);
        if (call.args.empty()) continue;
        const int slot = ops::FlatSlotOf(kKVDOps[W], arg);
        for (int k = 0; k < row.slotCount(); ++k) {
            std::string got = call.flat(slot + k + 1);
            if (row.kind == AttrKind::real) got = got.substr(0, got.find(' '));  // without the source text
            EXPECT_EQ(got, v.text[k]) << xml;
        }
    }
}

template <class E>
constexpr auto Forms() {
    return std::make_index_sequence<sizeof(E::kForms) / sizeof(E::kForms[0])>{};
}

template <class E>
void CheckReadElement(KnownReports known = {}) {
    SCOPED_TRACE(kKVDDOMElementNames[E::kId - 256]);
    CheckReadDefaults<E>();
    CheckWriteDefaults<E>(Forms<E>());
    CheckRoundTrip<E>(known);
}

TEST(ElementCrossCheck, DocumentRoot) {
    CheckReadElement<DOMDocumentDesc>();
}

TEST(ElementCrossCheck, InstancesReadAndWritten) {
    CheckReadElement<DOMSymbolInstanceDesc>();
    CheckReadElement<DOMComponentInstanceDesc>();
    CheckReadElement<DOMCompiledClipInstanceDesc>();
}

TEST(ElementCrossCheck, MoreInstances) {
    CheckReadElement<DOMBitmapInstanceDesc>();
    CheckReadElement<DOMVideoInstanceDesc>();
    CheckReadElement<DOMVideoDeprecatedInstanceDesc>();
    CheckReadElement<DOMSoundInstanceDesc>();
    CheckReadElement<DOMFontInstanceDesc>();
}

// An element read with tables just below, at and above the sizes its start and end words
// need: natively (its own start and end) only when the table holds both, else as a foreign
// element at both ends; never a word at or past the table's size.
template <class E>
void CheckSmallTables() {
    const ElementRule& rule = KVDElementRule(E::kId);
    const int start = E::kForms[0].word, end = rule.end.word;
    const int needed = std::max(start, end) + 1;  // word 0 of the smallest table that reads it
    const std::string xml = GivenElement<E>();
    for (int words : {start, start + 1, end, end + 1, needed}) {
        if (words <= 0) continue;
        SCOPED_TRACE(std::string(kKVDDOMElementNames[E::kId - 256]) + " with a table of " + std::to_string(words) +
                     " words");
        reader_test::ReadOptions o;
        o.checkRoot = false;
        o.oneByteToo = false;
        o.words = static_cast<uint64_t>(words);
        const reader_test::Outcome out = reader_test::Read(xml, o);
        for (const host::RecordedCall& c : out.calls) EXPECT_FALSE(c.beyondTable) << "word " << c.word;
        const bool native = words >= needed;
        EXPECT_EQ(out.of(start).size(), native ? 1u : 0u) << out.words();
        if (end) {
            EXPECT_EQ(out.of(end).size(), native ? 1u : 0u) << out.words();
        }
        if (!native) {
            EXPECT_EQ(out.of(kKVDWord_StartForeignElement).size(), out.of(kKVDWord_EndForeignElement).size())
                << out.words();
        }
    }
}

template <class... E>
void CheckSmallTablesOf() {
    (CheckSmallTables<E>(), ...);
}

TEST(ElementCrossCheck, ShapesFillsStrokesFiltersOnSmallTables) {
    CheckSmallTablesOf<DOMOvalObjectDesc, DOMRectangleObjectDesc, LinearGradientDesc, RadialGradientDesc,
                       GradientEntryDesc, BitmapFillDesc, MatrixDesc, SolidStrokeDesc, DashedStrokeDesc,
                       DottedStrokeDesc, HatchedStrokeDesc, RaggedStrokeDesc, StippleStrokeDesc, PaintBrushStrokeDesc,
                       DropShadowFilterDesc, BlurFilterDesc, BevelFilterDesc, GlowFilterDesc, GradientGlowFilterDesc,
                       GradientBevelFilterDesc, ConstantWidthDesc, VariablePointWidthDesc, WidthMarkerDesc,
                       paintbrushdefinitionDesc>();
}

// Shapes, fills, gradients, strokes, filters, widths and brushes.
TEST(ElementCrossCheck, ShapesFillsStrokesFiltersReadAndWritten) {
    CheckReadElement<DOMOvalObjectDesc>();
    CheckReadElement<DOMRectangleObjectDesc>();
    CheckReadElement<LinearGradientDesc>();
    CheckReadElement<RadialGradientDesc>();
    CheckReadElement<GradientEntryDesc>();
    CheckReadElement<BitmapFillDesc>();
    CheckReadElement<MatrixDesc>();
    // A hairline at the default weight is written, and read back with the weight rule's 21.
    CheckReadElement<SolidStrokeDesc>({"solidStyle", "21/1"});
    CheckReadElement<DashedStrokeDesc>();
    CheckReadElement<DottedStrokeDesc>();
    CheckReadElement<HatchedStrokeDesc>();
    CheckReadElement<RaggedStrokeDesc>();
    CheckReadElement<StippleStrokeDesc>();
    CheckReadElement<PaintBrushStrokeDesc>();
    CheckReadElement<DropShadowFilterDesc>();
    CheckReadElement<BlurFilterDesc>();
    CheckReadElement<BevelFilterDesc>();
    CheckReadElement<GlowFilterDesc>();
    CheckReadElement<GradientGlowFilterDesc>();
    CheckReadElement<GradientBevelFilterDesc>();
    CheckReadElement<ConstantWidthDesc>();
    CheckReadElement<VariablePointWidthDesc>();
    CheckReadElement<WidthMarkerDesc>();
    CheckReadElement<paintbrushdefinitionDesc>();
}

TEST(ElementCrossCheck, ShapesAndValues) {
    CheckReadElement<DOMShapeDesc>();
    CheckReadElement<DOMGroupDesc>();
    CheckReadElement<PointDesc>();
    CheckReadElement<ColorDesc>();
    CheckReadElement<SolidColorDesc>();
    CheckReadElement<FillStyleDesc>();
    CheckReadElement<StrokeStyleDesc>();
    CheckReadElement<AdjustColorFilterDesc>();
}

TEST(ElementCrossCheck, TLFTextElements) {
    CheckReadElement<DOMTLFTextDesc>();
    CheckReadElement<TLFTextObjectDesc>();
    CheckReadElement<MarkupElementDesc>();
    CheckReadElement<TLFFontDesc>();
}

TEST(ElementCrossCheck, TimelinesAndGeometryReadAndWritten) {
    CheckReadElement<DOMTimelineDesc>();
    CheckReadElement<DOMLayerDesc>();
    CheckReadElement<DOMFrameDesc>();
    CheckReadElement<PointDesc>();
    CheckReadElement<PathDesc>();
    CheckReadElement<EdgeDesc>();
    CheckReadElement<MorphShapeDesc>();
    CheckReadElement<MorphSegmentDesc>();
    CheckReadElement<MorphCurvesDesc>();
    CheckReadElement<MorphHintDesc>();
}

TEST(ElementCrossCheck, LibraryItemsReadAndWritten) {
    CheckReadElement<DOMFolderItemDesc>();
    CheckReadElement<DOMFontItemDesc>();
    CheckReadElement<DOMSymbolItemDesc>();
    CheckReadElement<DOMComponentItemDesc>();
    CheckReadElement<DOMCompiledClipItemDesc>();
    CheckReadElement<DOMBitmapItemDesc>();
    CheckReadElement<DOMSoundItemDesc>();
    CheckReadElement<DOMVideoItemDesc>();
    CheckReadElement<DOMVideoDeprecatedItemDesc>();
}

TEST(ElementCrossCheck, SwatchesAndBitmapsReadAndWritten) {
    CheckReadElement<ColorItemDesc>();
    CheckReadElement<SolidSwatchItemDesc>();
    CheckReadElement<LinearGradientSwatchItemDesc>();
    CheckReadElement<RadialGradientSwatchItemDesc>();
    CheckReadElement<BitmapDesc>();
    CheckReadElement<CustomIconDesc>();
}

TEST(ElementCrossCheck, SettingsReadAndWritten) {
    CheckReadElement<PrinterSettingsDesc>();
    CheckReadElement<EncoderSettingsDesc>();
    CheckReadElement<PublishItemDesc>();
    CheckReadElement<PDDesc>();
    CheckReadElement<SwcDesc>();
    CheckReadElement<SwcItemDesc>();
    CheckReadElement<IncludesItemDesc>();
    CheckReadElement<ExportAfterItemDesc>();
    CheckReadElement<IncludeDesc>();
    CheckReadElement<FramescriptDesc>();
    CheckReadElement<DravelDesc>();
}

TEST(ElementCrossCheck, SettingsDataAndMotionPoints) {
    CheckReadElement<TaskDesc>();
    CheckReadElement<NodesDesc>();
    CheckReadElement<VideoDataHRefsDesc>();
    CheckWriteDefaults<StateDesc>(Forms<StateDesc>());
    CheckWriteDefaults<PinDesc>(Forms<PinDesc>());
    CheckWriteDefaults<DataPointDesc>(Forms<DataPointDesc>());
    CheckReadElement<PrivateDataItemDesc>();
    CheckReadElement<ExternalDesc>();
    CheckReadElement<MatteColorDesc>();
    CheckReadElement<ClassDefinitionDesc>();
    CheckReadElement<AssetMapItemDesc>();
}

TEST(ElementCrossCheck, TextMeshObjectVideoAndArmatureElements) {
    CheckReadElement<DOMInputTextDesc>();
    CheckReadElement<DOMDynamicTextDesc>();
    CheckReadElement<DOMStaticTextDesc>();
    CheckReadElement<DOMTextAttrsDesc>();
    CheckReadElement<DOMGradientMeshDesc>();
    CheckReadElement<DOMThreeDObjectDesc>();
    CheckReadElement<DOMVideoInstanceDesc>();
    CheckReadElement<DOMVideoDeprecatedInstanceDesc>();
    CheckReadElement<IKTreeDesc>();
    CheckReadElement<IKNodeDesc>();
    CheckReadElement<ChildNodeDesc>();
    CheckReadElement<IKContourDesc>();
    CheckReadElement<NextContourDesc>();
    CheckReadElement<IKContainedContourDesc>();
    CheckReadElement<IKStateDesc>();
}

}  // namespace
