// The document reader over a generated 100 MB DOMDocument.xml (timelines, layers, frames
// with shapes, fills, edges, paths, eases, envelopes and morphs, collections, foreign
// elements, raw XML, long texts) into a handler table that does nothing, beside the XML
// parser alone with callbacks that do nothing, on the same bytes and in the same chunks.
#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstring>
#include <string>

#include "core/namespaces.h"
#include "core/ops/kvd_ops.h"
#include "core/streams.h"
#include "tests/host/inner_kit.h"
#include "reader/kvd_reader.h"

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

// Library items and the publish history, the elements of one scene's library.
std::string Library(int n) {
    const std::string k = std::to_string(n);
    return "<folders><DOMFolderItem name=\"Folder " + k + "\" isExpanded=\"true\"/></folders>"
           "<fonts><DOMFontItem name=\"Font " + k + "\" font=\"Serif\" id=\"" + k + "\" size=\"10.5\"/></fonts>"
           "<media><DOMBitmapItem name=\"b" + k + ".png\" quality=\"90\" href=\"b" + k + ".png\" frameRight=\"6400\"/>"
           "<DOMSoundItem name=\"s" + k + ".wav\" format=\"44kHz 16bit Stereo\" sampleCount=\"44100\"/></media>"
           "<publishHistory><PublishItem publishSize=\"" + k + "\" publishTime=\"1700000000\"/></publishHistory>\n";
}

// A document of about 100 MB built from repeated timelines, foreign markup and raw XML.
const std::string& Document() {
    static const std::string doc = [] {
        std::string d = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DOMDocument xmlns=\"";
        d += zent::kKVDNamespace;
        d += "\" xmlns:x=\"urn:bench:x\" kvdVersion=\"2.2\" width=\"800\" height=\"600\" frameRate=\"30\" "
             "backgroundColor=\"#336699\" creatorInfo=\"bench\">\n";
        int n = 0;
        while (d.size() < kTargetBytes) {
            d += "<timelines><DOMTimeline name=\"Scene " + std::to_string(n) + "\"><layers><DOMLayer name=\"L\""
                 " color=\"#4F4FFF\" layerType=\"normal\" visible=\"true\" heightMultiplier=\"1.5\">";
            d += "<frames>";
            for (int f = 0; f < 8; ++f) d += Frame(n * 8 + f);
            d += "</frames></DOMLayer></layers></DOMTimeline></timelines>\n";
            d += Library(n);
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

using MemoryStream = host::BytesInputStream;

template <int W, class P = typename zent::KVDOp<W>::Proc>
struct Nothing;
template <int W, class... A>
struct Nothing<W, ZentrovaError* (*)(void*, A...)> {
    static ZentrovaError* proc(void* context, A...) {
        // Counts the reports only: a document the reader finds fault with measures less.
        if constexpr (W == zent::kKVDWord_ReportError) ++*static_cast<uint64_t*>(context);
        return nullptr;
    }
};
template <int W>
using NothingProc = Nothing<W>;

void Reader(benchmark::State& state) {
    const std::string& doc = Document();
    static uint64_t table[zent::kKVDTableWords];
    zent::FillKVDTable<NothingProc>(table);
    uint64_t reports = 0;
    for (auto _ : state) {
        MemoryStream input(doc);
        zent::KVDReadRequest request;
        request.handlers = table;
        request.handlerContext = &reports;
        xqvs::QVSError record;
        const xqvs::QVSError* r = zent::ReadKVDPart(input, request, record);
        if (r) state.SkipWithError("the read failed");
        benchmark::DoNotOptimize(r);
    }
    state.counters["reports"] = static_cast<double>(reports);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}

void ParserAlone(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        XML_Parser p = XML_ParserCreateNS(nullptr, '^');
        XML_SetReturnNSTriplet(p, 1);
        XML_SetElementHandler(p, [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
        XML_SetCharacterDataHandler(p, [](void*, const XML_Char*, int) {});
        XML_SetCdataSectionHandler(p, [](void*) {}, [](void*) {});
        bool ok = true;
        for (size_t at = 0; ok && at < doc.size(); at += zent::kKVDReadChunk) {
            const size_t n = std::min(zent::kKVDReadChunk, doc.size() - at);
            ok = XML_Parse(p, doc.data() + at, static_cast<int>(n), 0) == XML_STATUS_OK;
        }
        ok = ok && XML_Parse(p, "", 0, 1) == XML_STATUS_OK;
        XML_ParserFree(p);
        if (!ok) state.SkipWithError("the parse failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}

BENCHMARK(ParserAlone)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Reader)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
