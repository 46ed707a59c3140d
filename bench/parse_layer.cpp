// The parse layer against expat alone: the same 50 MB document of small elements with
// attributes, the same 16384-byte pieces, no-op callbacks.
#include <benchmark/benchmark.h>
#include <expat.h>

#include <algorithm>
#include <string>

#include "core/parse/xml_parser.h"

namespace {

// Measures parsing throughput three ways over one shared in-memory document: raw expat, the
// wrapping parser without budgets, and the same parser with budgets set. The document is built
// before the timing loop starts, while each iteration creates, feeds and destroys its own parser,
// so setup and teardown count in all three results.
constexpr size_t kPiece = 16384;

const std::string& Document() {
    static const std::string doc = [] {
        std::string s;
        // The loop below stops at the first item that reaches 50 MiB, so the extra 1 MiB of
        // capacity keeps the string from reallocating as it grows.
        s.reserve(51u << 20);
        s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<doc xmlns=\"urn:d\" xmlns:p=\"urn:p\">\n";
        for (unsigned k = 0; s.size() < (50u << 20); ++k) {
            s += "<item id=\"" + std::to_string(k) + "\" p:kind=\"k" + std::to_string(k % 7) +
                 "\" x=\"1.25\"><v a=\"b\">text " + std::to_string(k) + "</v><e/></item>\n";
        }
        s += "</doc>\n";
        return s;
    }();
    return doc;
}

void XMLCALL NoStart(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL NoEnd(void*, const XML_Char*) {}
void XMLCALL NoChars(void*, const XML_Char*, int) {}
uint64_t NoRefill(void*, uint32_t) { return 0; }

void ExpatAlone(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        XML_Parser p = XML_ParserCreateNS(nullptr, '^');
        // With triplets on, a prefixed name arrives as URI, local name and prefix joined by the
        // separator: p:kind becomes urn:p^kind^p.
        XML_SetReturnNSTriplet(p, XML_TRUE);
        XML_SetElementHandler(p, &NoStart, &NoEnd);
        XML_SetCharacterDataHandler(p, &NoChars);
        bool ok = true;
        for (size_t at = 0; ok && at < doc.size(); at += kPiece)
            ok = XML_Parse(p, doc.data() + at, static_cast<int>(std::min(kPiece, doc.size() - at)), XML_FALSE) ==
                 XML_STATUS_OK;
        // Every piece is passed as non-final, so this empty final call is what makes expat report
        // a document that ends too early.
        ok = ok && XML_Parse(p, nullptr, 0, XML_TRUE) == XML_STATUS_OK;
        if (!ok) state.SkipWithError("parse failed");
        XML_ParserFree(p);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}

// The flag alone separates the two layer benchmarks, so the gap between them is the cost of the
// budgets.
void Layer(benchmark::State& state, bool budgets) {
    const std::string& doc = Document();
    for (auto _ : state) {
        std::unique_ptr<zent::XmlParser> p = zent::XmlParser::Create();
        p->setElementHandler(&NoStart, &NoEnd);
        p->setCharacterDataHandler(&NoChars);
        if (budgets) {
            // The document stays far below these figures: under three million start tags, no
            // entity references, and three levels at the deepest (doc, item, v).
            p->setBudget(zent::kBudgetStartTags, 0x7fffffff);
            p->setBudget(zent::kBudgetEntityRefs, 256);
            p->setBudget(zent::kBudgetDepth, 2047);
            p->setBudgetHandler(&NoRefill, nullptr);
        }
        bool ok = true;
        for (size_t at = 0; ok && at < doc.size(); at += kPiece)
            ok = p->parse(doc.data() + at, std::min(kPiece, doc.size() - at), false);
        ok = ok && p->parse(nullptr, 0, true);
        if (!ok) state.SkipWithError("parse failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}

void LayerNoBudgets(benchmark::State& state) { Layer(state, false); }
void LayerReaderBudgets(benchmark::State& state) { Layer(state, true); }

}  // namespace

BENCHMARK(ExpatAlone)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(LayerNoBudgets)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(LayerReaderBudgets)->Unit(benchmark::kMillisecond)->MinTime(3.0);
