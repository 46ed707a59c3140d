// The document reader over a generated 100 MB DOMDocument.xml into a handler table that
// does nothing, beside the XML parser alone with callbacks that do nothing, on the same
// bytes and in the same chunks, as a stored entry (the bytes themselves) and as a deflated
// one (inflated by zlib on the way, in both). The document repeats a unit that holds every
// element kind the reader reads natively, each placed where the content model admits it
// (found from the reader's start rows and the content model, so it widens as elements
// land) and carrying sample values for its required attributes and a few more, beside
// timelines with text runs, foreign markup, raw XML and private data.
#include <benchmark/benchmark.h>
#include <expat.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/content_model/content_model.h"
#include "core/namespaces.h"
#include "core/ops/kvd_ops.h"
#include "bench/baselines.h"
#include "bench/input_stream.h"
#include "bench/nothing_table.h"
#include "core/streams.h"
#include "core/vocab/vocab.h"
#include "reader/element_rules.h"
#include "reader/kvd_reader.h"
#include "reader/reader_internal.h"
#include "tests/host/element_placement.h"
#include "tests/host/inner_kit.h"

namespace {

constexpr size_t kTargetBytes = 100u << 20;

std::string Frame(int n) {
    const std::string k = std::to_string(n);
    std::string s = "<DOMFrame index=\"" + k + "\" duration=\"2\"><elements>";
    s += "<DOMStaticText left=\"1\" width=\"200\"><textRuns><DOMTextRun><characters>";
    for (int i = 0; i < 24; ++i) s += "Frame " + k + " says a few words, &amp; some more words again. ";
    s += "</characters><textAttrs><DOMTextAttrs face=\"Serif\" size=\"12\"/></textAttrs></DOMTextRun>";
    s += "</textRuns></DOMStaticText>";
    // A shape with a fill, its edges and a path; then the frame's ease, envelope and morph.
    s += "<DOMShape><fills><FillStyle index=\"1\"><SolidColor color=\"#FF0000\" alpha=\"0.5\"/></FillStyle>"
         "</fills><edges><Edge fillStyle1=\"1\" strokeStyle=\"1\" edges=\"!0 0|2560 0|2560 2560|0 2560|0 0\""
         " cubics=\"!0 0(;1 2 3 4 5 6q7 8);\"/></edges><paths><Path data=\"M0 0L10 0 10 10Q5 5 0 10Z\""
         " winding=\"nonZero\"/></paths></DOMShape></elements>";
    s += "<tweens><CustomEase target=\"position\"><Point x=\"0\" y=\"0\"/><Point x=\"0.25\" y=\"0.75\"/>"
         "<Point x=\"1\" y=\"1\"/></CustomEase></tweens>";
    s += "<SoundEnvelope><SoundEnvelopePoint mark44=\"0\" level0=\"32768\" level1=\"32768\"/>"
         "<SoundEnvelopePoint mark44=\"" + k + "\" level0=\"0\" level1=\"100\"/></SoundEnvelope>";
    s += "<MorphShape acceleration=\"20\" mappingType=\"angular vertex\"><morphSegments>"
         "<MorphSegment startPointA=\"1, 2\" startPointB=\"3, 4\" strokeIndex1=\"0\"><MorphCurves"
         " controlPointA=\"1, 1\" anchorPointA=\"2, 2\" isLine=\"true\"/></MorphSegment></morphSegments>"
         "</MorphShape></DOMFrame>";
    return s;
}

using MemoryStream = host::BytesInputStream;

// Every element kind the reader reads natively, with the chain of elements from the root
// that admits it. Raw collections are leaves: what they hold is captured, not read.
struct NativeKinds {
    std::vector<std::vector<int32_t>> paths;  // root's child first, the kind itself last
    std::vector<std::string> tags;            // each chain's tags with their attributes
    int unplaced = 0;                         // kinds no chain from the root admits
    int refused = 0;  // kinds that do not read cleanly even with sample attributes
    int dense = 0;    // kinds placed with the fuller attribute set
};

// A value that reads cleanly for a row of the reader's walk; empty when the kind has none.
std::string SampleValue(const zent::AttrDesc& row) {
    using zent::AttrDesc;
    using zent::AttrKind;
    auto number = [&](bool whole) {
        double v = 1.0;
        if ((row.readFlags & AttrDesc::kReadMin) && v < row.readMin) v = row.readMin;
        if ((row.readFlags & AttrDesc::kReadMax) && v > row.readMax) v = row.readMax;
        if (whole) return std::to_string(static_cast<long long>(v));
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return std::string(text);
    };
    switch (row.kind) {
    case AttrKind::text: return "sample";
    case AttrKind::identifier: return "0123abcd-4567-89ab-cdef-0123456789ab";
    case AttrKind::boolean: return "true";
    case AttrKind::real:
    case AttrKind::number: return number(false);
    case AttrKind::integer:
    case AttrKind::atoiInteger:
    case AttrKind::unsignedInt: return number(true);
    case AttrKind::colour: return "#336699";
    case AttrKind::enumeration:
        for (int32_t k = 0; row.values && k < row.valueCount; ++k)
            if (row.values[k]) return row.values[k];
        return "";
    case AttrKind::blendMode: return "normal";
    case AttrKind::point: return "1, 2";
    case AttrKind::matrix3D: return "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1";
    case AttrKind::ignored:
    case AttrKind::refused: return "";
    }
    return "";
}

// Attributes a document would give an element: its required ones, then others of its rows
// up to kDensity in all (every = false: the required ones alone).
constexpr int kDensity = 6;
std::string SampleAttributes(int32_t id, bool every) {
    if (zent::IsCollection(id)) return "";
    const zent::ElementAttributes* element = zent::KVDElementRule(id).attributes;
    if (!element) return "";
    std::string s;
    int count = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (int32_t i = 0; i < element->rowCount; ++i) {
            const zent::AttrDesc& row = element->rows[i];
            const bool required = row.has(zent::AttrDesc::kRequired);
            if (pass == 0 ? !required : (required || !every || count >= kDensity)) continue;
            const std::string value = SampleValue(row);
            if (value.empty()) continue;
            s.append(" ").append(row.attr).append("=\"").append(value).append("\"");
            ++count;
        }
    }
    return s;
}

std::string Tags(const std::vector<int32_t>& path, bool every) {
    std::string s;
    auto open = [&](int32_t id) { s.append("<").append(zent::GetKVDElementName(id)).append(SampleAttributes(id, every)); };
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        open(path[k]);
        s.append(">");
    }
    open(path.back());
    s.append("/>");
    for (std::size_t k = path.size() - 1; k-- > 0;) s.append("</").append(zent::GetKVDElementName(path[k])).append(">");
    return s;
}

std::string Root() {
    std::string d = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DOMDocument xmlns=\"";
    d += zent::kKVDNamespace;
    d += "\" xmlns:x=\"urn:bench:x\" kvdVersion=\"2.2\" width=\"800\" height=\"600\" frameRate=\"30\" "
         "backgroundColor=\"#336699\" creatorInfo=\"bench\">\n";
    return d;
}

// Whether a document reads to its end, without a report, into the table that does nothing.
bool ReadsThrough(const std::string& doc) {
    MemoryStream input(doc);
    uint64_t reports = 0;
    zent::KVDReadRequest request;
    request.handlers = bench::NothingTable();
    request.handlerContext = &reports;
    xqvs::QVSError record;
    return zent::ReadKVDPart(input, request, record) == nullptr && reports == 0;
}

const NativeKinds& Kinds() {
    static const NativeKinds kinds = [] {
        const std::map<int32_t, std::vector<int32_t>> chains = host::ShortestChains(zent::kvd_id::DOMDocument);
        NativeKinds k;
        for (int32_t id : host::DocumentElementKinds()) {
            if (!host::ReadNatively(id)) continue;
            const auto chain = chains.find(id);
            if (chain == chains.end()) {
                ++k.unplaced;
                continue;
            }
            const std::vector<int32_t>& path = chain->second;
            // The fuller attribute set where it reads cleanly, else the required ones alone.
            bool placed = false;
            for (bool every : {true, false}) {
                std::string tags = Tags(path, every);
                if (!ReadsThrough(Root() + tags + "</DOMDocument>\n")) continue;
                k.paths.push_back(path);
                k.tags.push_back(std::move(tags));
                placed = true;
                if (every) ++k.dense;
                break;
            }
            if (!placed) ++k.refused;
        }
        return k;
    }();
    return kinds;
}

// Each native kind once, inside its chain.
std::string EveryKind() {
    std::string s;
    for (const std::string& tags : Kinds().tags) s += tags;
    s += "\n";
    return s;
}

// A document of about 100 MB.
const std::string& Document() {
    static const std::string doc = [] {
        std::string d = Root();
        const std::string every = EveryKind();
        int n = 0;
        while (d.size() < kTargetBytes) {
            d += "<timelines><DOMTimeline name=\"Scene " + std::to_string(n) + "\"><layers><DOMLayer name=\"L\">";
            d += "<frames>";
            for (int f = 0; f < 8; ++f) d += Frame(n * 8 + f);
            d += "</frames></DOMLayer></layers></DOMTimeline></timelines>\n";
            d += every;
            d += "<x:note x:id=\"" + std::to_string(n) + "\" kind=\"info\"><x:line x:at=\"1\"/>"
                 "<x:line x:weight=\"2\"><x:mark/></x:line></x:note>\n";
            d += "<externalTPD><PrivateDataItem><privateData><p:data xmlns:p=\"urn:bench:p\" p:k=\"v &amp; w\">"
                 "captured text<p:item n=\"1\"/><p:item n=\"2\">two</p:item></p:data></privateData>"
                 "</PrivateDataItem></externalTPD>\n";
            ++n;
        }
        d += "</DOMDocument>\n";
        return d;
    }();
    return doc;
}

// The document deflated at level 6, as a zip entry holds it (raw deflate).
const std::string& Deflated() {
    static const std::string packed = bench::RawDeflate(Document(), 6, 8);
    return packed;
}

// Inflates a raw deflate stream held in memory, as much as each read asks.
class InflatingStream : public bench::ReadOnlyStream {
public:
    explicit InflatingStream(const std::string& packed) {
        inflateInit2(&z_, -15);
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
        z_.avail_in = static_cast<uInt>(packed.size());
    }
    ~InflatingStream() override { inflateEnd(&z_); }
    uint64_t getPosition() override { return z_.total_out; }
    uint64_t read(void* buffer, uint64_t size) override {
        if (done_) return 0;
        z_.next_out = static_cast<Bytef*>(buffer);
        z_.avail_out = static_cast<uInt>(size);
        const int r = inflate(&z_, Z_NO_FLUSH);
        if (r != Z_OK) done_ = true;
        return size - z_.avail_out;
    }

private:
    z_stream z_{};
    bool done_ = false;
};

// Argument 0: the stored entry; 1: the deflated one.
struct Input {
    MemoryStream stored;
    InflatingStream deflated;
    bool packed;
    explicit Input(bool p) : stored(Document()), deflated(Deflated()), packed(p) {}
    xqvs::IQVSInputStream& stream() { return packed ? static_cast<xqvs::IQVSInputStream&>(deflated) : stored; }
};

// One read of the document by the reader; the failure's description, or empty.
std::string ReadOnce(bool packed, uint64_t& reports) {
    Input input(packed);
    zent::KVDReadRequest request;
    request.handlers = bench::NothingTable();
    request.handlerContext = &reports;
    xqvs::QVSError record;
    const xqvs::QVSError* r = zent::ReadKVDPart(input.stream(), request, record);
    benchmark::DoNotOptimize(r);
    if (!r) return {};
    return "the read failed: code " + std::to_string(r->code) + " at line " + std::to_string(r->line) + " in " +
           (r->elementName ? r->elementName : "?");
}

// One parse of the same bytes by the XML parser alone, with the reader's settings (namespace
// triplets, '^' between the parts) and callbacks that do nothing; whether it succeeded.
bool ParseOnce(bool packed) {
    Input input(packed);
    std::vector<char> chunk(zent::kKVDReadChunk);
    XML_Parser p = bench::NothingParser();
    bool ok = true;
    for (;;) {
        const uint64_t n = input.stream().read(chunk.data(), chunk.size());
        if (n == 0) break;
        ok = XML_Parse(p, chunk.data(), static_cast<int>(n), 0) == XML_STATUS_OK;
        if (!ok) break;
    }
    ok = ok && XML_Parse(p, "", 0, 1) == XML_STATUS_OK;
    XML_ParserFree(p);
    return ok;
}

void Reader(benchmark::State& state) {
    const std::string& doc = Document();
    Deflated();  // made once, before any timing
    uint64_t reports = 0;
    for (auto _ : state) {
        const std::string why = ReadOnce(state.range(0) != 0, reports);
        if (!why.empty()) {
            state.SkipWithError(why.c_str());
            break;
        }
    }
    state.counters["reports"] = benchmark::Counter(static_cast<double>(reports), benchmark::Counter::kAvgIterations);
    state.counters["kinds"] = static_cast<double>(Kinds().paths.size());
    state.counters["unplaced"] = static_cast<double>(Kinds().unplaced);
    state.counters["refused"] = static_cast<double>(Kinds().refused);
    state.counters["dense"] = static_cast<double>(Kinds().dense);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}

void ParserAlone(benchmark::State& state) {
    const std::string& doc = Document();
    Deflated();  // made once, before any timing
    for (auto _ : state)
        if (!ParseOnce(state.range(0) != 0)) state.SkipWithError("the parse failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}

// The reader's ratio to the parser alone, side by side: each iteration is one pair, the
// parser then the reader or the other way round by turns, so that a shared machine's load
// falls on both alike. The counters give both minima, their ratio and the median of the
// pairs' ratios; the iteration time is the pair's.
void ReaderBesideParser(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const bool packed = state.range(0) != 0;
    Document();
    Deflated();
    uint64_t reports = 0;
    std::vector<double> parser, reader, ratios;
    for (auto _ : state) {
        double times[2] = {0, 0};  // parser, reader
        for (int k = 0; k < 2; ++k) {
            const bool readerTurn = (k == 0) == (ratios.size() % 2 == 1);
            const Clock::time_point t0 = Clock::now();
            const std::string why = readerTurn ? ReadOnce(packed, reports)
                                               : (ParseOnce(packed) ? std::string() : "the parse failed");
            times[readerTurn ? 1 : 0] = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            if (!why.empty()) {
                state.SkipWithError(why.c_str());
                return;
            }
        }
        parser.push_back(times[0]);
        reader.push_back(times[1]);
        ratios.push_back(times[1] / times[0]);
        state.SetIterationTime((times[0] + times[1]) / 1000.0);
    }
    if (ratios.empty()) return;
    const double parserMin = *std::min_element(parser.begin(), parser.end());
    const double readerMin = *std::min_element(reader.begin(), reader.end());
    std::sort(ratios.begin(), ratios.end());
    state.counters["parser_min_ms"] = parserMin;
    state.counters["reader_min_ms"] = readerMin;
    state.counters["ratio_of_minima"] = readerMin / parserMin;
    state.counters["median_pair"] = ratios[ratios.size() / 2];
}

// Side by side, stored then deflated; run with --benchmark_repetitions and
// --benchmark_enable_random_interleaving to interleave them on a busy machine. The paired
// form gives the ratio itself.
BENCHMARK(ParserAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Reader)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(ReaderBesideParser)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(30)->UseManualTime();

}  // namespace
