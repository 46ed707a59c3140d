#include "copy_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>

#include "core/namespaces.h"
#include "core/streams.h"
#include "core/values/fixed_coordinate.h"
#include "core/values/values.h"
#include "core/vocab/vocab.h"
#include "host/descriptor_values.h"
#include "host/element_placement.h"
#include "host/host.h"
#include "reader/element_rules.h"
#include "reader/kvd_reader.h"
#include "tests/reader/reader_kit.h"
#include "tests/writer/writer_kit.h"
#include "writer/export_keys.h"
#include "writer/writer_words.h"

namespace copyt {

using namespace zent;

const Version kVersions[4] = {
    {"2.0", 20, 2 * 256 + 0},
    {"2.1", 21, 2 * 256 + 1},
    {"2.2", 22, 2 * 256 + 2},
    {"3.0", 30, 3 * 256 + 0},
};

// ---- Copies -------------------------------------------------------------------------------

namespace {

std::vector<host::ReportedError>* gReports = nullptr;

ZentrovaError* CollectReport(void*, int32_t severity, ZentrovaError* e) {
    host::ReportedError r;
    r.present = true;
    r.severity = static_cast<uint64_t>(severity);
    if (e) {
        r.category = e->category;
        r.code = e->code;
        r.elementName = e->elementName ? e->elementName : "";
        r.attributeName = e->attributeName ? e->attributeName : "";
        r.attributeValue = e->attributeValue ? e->attributeValue : "";
    }
    if (gReports) gReports->push_back(r);
    return nullptr;
}

}  // namespace

std::string Copied::reportList() const {
    std::string s;
    for (const auto& r : reports) s += (s.empty() ? "" : " ") + std::to_string(r.code) + "/" + std::to_string(r.severity);
    return s;
}

std::string Copied::describe() const {
    std::string s;
    for (const auto& r : reports)
        s += std::to_string(r.category) + "/" + std::to_string(r.code) + "/" + std::to_string(r.severity) + " " +
             r.elementName + " " + r.attributeName + "=" + r.attributeValue + "\n";
    return s;
}

bool Copied::refused() const {
    if (readFailed) return true;
    for (const auto& r : reports)
        if (r.severity >= 2) return true;
    return false;
}

Copied Copy(const std::string& xml, bool root, int32_t versionProperty) {
    Copied copied;
    testw::Writer w(root);
    if (!root) w.call<3>(kExportSetKVDVersionKey, static_cast<const void*>(&versionProperty));
    uint64_t table[kKVDTableWords];
    for (uint64_t k = 0; k < kKVDTableWords; ++k) table[k] = w.suite[k];
    table[kKVDWord_ReportError] = reinterpret_cast<uint64_t>(&CollectReport);

    host::MemInputStream source(xml);
    PrivateZentrovaIQVSInputStream input(source.context(), source.procs(), false);
    KVDReadRequest request;
    request.handlers = table;
    request.handlerContext = w.handle();
    request.checkRoot = root;
    xqvs::QVSError record;
    gReports = &copied.reports;
    copied.readFailed = ReadKVDPart(input, request, record) != nullptr;
    gReports = nullptr;
    copied.out = w.out();
    return copied;
}

std::vector<host::RecordedCall> RecordedCalls(const std::string& xml, bool root) {
    reader_test::ReadOptions o;
    o.checkRoot = root;
    o.oneByteToo = false;
    return reader_test::Read(xml, o).calls;
}

std::vector<std::string> Calls(const std::string& xml, bool root) {
    return reader_test::Transcript(RecordedCalls(xml, root));
}

// ---- What the writer writes from descriptors ------------------------------------------------

namespace {

template <class S>
ElementInfo InfoOf() {
    using E = typename S::Desc;
    constexpr std::size_t kNewest = sizeof(E::kForms) / sizeof(E::kForms[0]) - 1;
    static constexpr auto kRowGates = writer_detail::RowGates<E, kNewest>();
    return ElementInfo{E::kId,
                       E::kRows,
                       static_cast<int32_t>(RowCount<E>()),
                       GateOf(E::kForms[0]),
                       kRowGates.data(),
                       E::kForms[kNewest].word};
}

template <class... S>
std::vector<ElementInfo> InfosOf(WrittenElementList<S...>) {
    return {InfoOf<S>()...};
}

bool Admits(const Version& v, uint16_t gate) { return gate == 0 || (gate != kNotCarried && gate <= v.gate); }

}  // namespace

const std::vector<ElementInfo>& Elements() {
    static const std::vector<ElementInfo> all = InfosOf(WrittenElements{});
    return all;
}

const ElementInfo* ElementOf(int32_t id) {
    for (const ElementInfo& e : Elements())
        if (e.id == id) return &e;
    return nullptr;
}

// ---- Values -------------------------------------------------------------------------------

namespace {

std::string Num(double v) {
    char buffer[64];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

}  // namespace

std::string OtherValue(const AttrDesc& row, const Version& v) {
    switch (row.kind) {
        case AttrKind::ignored:
        case AttrKind::refused: return "";
        case AttrKind::text: return std::strcmp(row.attr, "kvdVersion") == 0 ? v.text : std::string("t-") + row.attr;
        case AttrKind::identifier: return "0123abcd-0123-4567-89ab-0123456789ab";
        case AttrKind::boolean: return row.number != 0 ? "false" : "true";
        case AttrKind::real:
        case AttrKind::number: return Num(host::OtherNumberOf(row, 2.5));
        case AttrKind::integer:
        case AttrKind::atoiInteger:
        case AttrKind::unsignedInt: return Num(host::OtherNumberOf(row, 3));
        case AttrKind::enumeration: {
            for (int32_t k = 1; k <= row.valueCount; ++k) {
                const int32_t code = (static_cast<int32_t>(row.number) + k) % row.valueCount;
                if (row.values[code] && code != static_cast<int32_t>(row.number)) return row.values[code];
            }
            return "";
        }
        case AttrKind::blendMode: return "multiply";
        case AttrKind::colour: {
            char hex[8];
            std::snprintf(hex, sizeof hex, "#%02X%02X%02X", (row.rgb[0] + 17) & 255, (row.rgb[1] + 34) & 255,
                          (row.rgb[2] + 51) & 255);
            return hex;
        }
        case AttrKind::point: {
            std::string text;
            FormatFixedPoint(FixedPoint{static_cast<FixedCoordinate>(row.number) + 768,
                                        static_cast<FixedCoordinate>(row.number2) - 1280},
                             text);
            return text;
        }
        case AttrKind::matrix3D: {
            std::string s;
            for (int k = 0; k < 16; ++k) s += (k ? " " : "") + Num(k + 1.5);
            return s;
        }
    }
    return "";
}

namespace {

// Values that a rule across an element's attributes ties to another's.
struct TiedValue {
    int32_t id;
    const char* attr;
    const char* value;
};
constexpr TiedValue kTiedValues[] = {
    {kvd_id::SolidStroke, "weight", "0.05"},  // a hairline (the solid style other than the default) weighs 0.05
};

const char* TiedValueOf(int32_t id, const char* attr) {
    for (const TiedValue& t : kTiedValues)
        if (t.id == id && std::strcmp(t.attr, attr) == 0) return t.value;
    return nullptr;
}

}  // namespace

std::string AttributesOf(int32_t id, const Version& v, const char* attr, const char* value) {
    const ElementInfo* e = ElementOf(id);
    if (!e) return "";
    std::string s;
    for (int32_t i = 0; i < e->rowCount; ++i) {
        const AttrDesc& row = e->rows[i];
        if (row.slotCount() == 0 || !Admits(v, e->rowGates[i]) || row.has(AttrDesc::kNotWritten)) continue;
        if (attr && std::strcmp(attr, row.attr) == 0) {
            s += " " + std::string(row.attr) + "=\"" + value + "\"";
            continue;
        }
        const char* tied = TiedValueOf(id, row.attr);
        const std::string other = tied ? tied : OtherValue(row, v);
        if (other.empty()) continue;
        s += " " + std::string(row.attr) + "=\"" + other + "\"";
    }
    return s;
}

// ---- Documents ----------------------------------------------------------------------------

namespace {

bool Placeable(int32_t id, const Version& v) {
    if (IsCollection(id)) return true;
    const ElementInfo* e = ElementOf(id);
    return e && Admits(v, e->gate);  // elements not read natively go to the host as foreign ones
}

std::string Open(int32_t id, const Version& v) {
    return "<" + std::string(GetKVDElementName(id)) + AttributesOf(id, v) + ">";
}
std::string Close(int32_t id) { return "</" + std::string(GetKVDElementName(id)) + ">"; }

// The children an element needs to be whole (before any other child).
std::string NeededChildren(int32_t id, const Version& v) {
    const ElementRule& rule = KVDElementRule(id);
    std::string s;
    if (rule.has(ElementRule::kGradientContainer))
        for (int k = 0; k < 2; ++k) s += Open(kvd_id::GradientEntry, v) + Close(kvd_id::GradientEntry);
    if (rule.has(ElementRule::kCustomEase))
        for (int k = 0; k < 2; ++k) s += Open(kvd_id::Point, v) + Close(kvd_id::Point);
    if (id == kvd_id::VariablePointWidth)  // at least two markers
        for (int k = 0; k < 2; ++k) s += Open(kvd_id::WidthMarker, v) + Close(kvd_id::WidthMarker);
    if (id == kvdprop_id::characters || id == kvdprop_id::script) s += "text &amp; more";
    if (IsRawCollection(id)) s += "<x:raw x:k=\"v\">raw <x:inner/></x:raw>";
    return s;
}

std::string PartStart(int32_t root, const Version& v, const std::string& attributes) {
    return "<" + std::string(GetKVDElementName(root)) + " xmlns=\"" + kKVDNamespace + "\" xmlns:x=\"urn:copy:x\"" +
           attributes + ">" + NeededChildren(root, v);
}

}  // namespace

std::string ElementAlone(int32_t id, const Version& v, const char* attr, const char* value) {
    return PartStart(id, v, AttributesOf(id, v, attr, value)) + Close(id);
}

// A foreign element with private attributes (prefixed, plain, declared), text and a child.
const char* const kForeignChild =
    "<x:f x:k=\"v&amp;w\" plain=\"p\" xmlns:y=\"urn:copy:y\" y:q='\"'>t&lt;<![CDATA[c]]><y:g/></x:f>";

std::string EveryElement(int32_t root, const Version& v, std::vector<int32_t>* placed, bool foreign) {
    auto content = [&](int32_t id) {
        return NeededChildren(id, v) + (foreign && !IsRawCollection(id) ? kForeignChild : "");
    };
    std::string xml = PartStart(root, v, AttributesOf(root, v)) + (foreign ? kForeignChild : "");
    const auto chains = host::ShortestChains(root);
    for (const auto& entry : chains) {
        const std::vector<int32_t>& chain = entry.second;
        if (!std::all_of(chain.begin(), chain.end(), [&](int32_t id) { return Placeable(id, v); })) continue;
        if (placed) placed->push_back(entry.first);
        for (int32_t id : chain) xml += Open(id, v) + content(id);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) xml += Close(*it);
    }
    return xml + Close(root);
}

}  // namespace copyt
