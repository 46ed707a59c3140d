// Arbitrary bytes as a small XML document a host hands over: parsed into a tree through
// main-suite word 23, walked whole through suite 13 (every element, every attribute, the
// number conversions on every name, text and value), then destroyed. The same bytes are
// parsed once more by the library's parser under budgets the first bytes pick (start tags,
// entity references and depth, and how often the refill handler grants more), as a reader
// that sets its own budgets does.
//
// What must hold, beyond no crash:
//   - a tree handed out means expat takes the input as well-formed, with as many elements
//     as the tree holds;
//   - the walk goes down one level at a time from a root of depth 1, and an index past the
//     end gives no element;
//   - a text word 6 reads as an integer word 7 reads as a real, and one word 7 reads word 5
//     reads as a flag;
//   - a budgeted parse that ran to its end without a refill stayed within its budgets.
//
// The options byte: bits 0-1 how the stream cuts the input; the next three bytes the
// budgets and refills of the second parse.
#include <expat.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/parse/xml_parser.h"
#include "tests/fuzz/fuzz_kit.h"

namespace {

constexpr const char* kTarget = "xml_tree_fuzz";
const size_t kChunks[] = {16384, 1, 7, 4096};

// Elements as expat counts them.
size_t ExpatElements(const uint8_t* data, size_t size, bool* wellFormed) {
    XML_Parser p = XML_ParserCreateNS(nullptr, '^');
    size_t count = 0;
    XML_SetUserData(p, &count);
    XML_SetStartElementHandler(p, [](void* c, const XML_Char*, const XML_Char**) { ++*static_cast<size_t*>(c); });
    *wellFormed = XML_Parse(p, reinterpret_cast<const char*>(data), static_cast<int>(size), 1) == XML_STATUS_OK;
    XML_ParserFree(p);
    return count;
}

struct Walk {
    const uint64_t* tree;
    void* handle;
    size_t attributes = 0;
};

// The three conversions of one text, and how they must agree.
void Convert(const Walk& w, const char* text) {
    uint32_t flag = 7;
    int32_t integer = 0;
    double real = 0;
    const bool isFlag = !fuzzkit::Word<ZTXmlTree_ParseBoolProc>(w.tree, ZENTROVA_XML_TREE_PARSE_BOOL)(w.handle, text, &flag);
    const bool isInt = !fuzzkit::Word<ZTXmlTree_ParseIntProc>(w.tree, ZENTROVA_XML_TREE_PARSE_INT)(w.handle, text, &integer);
    const bool isReal =
        !fuzzkit::Word<ZTXmlTree_ParseDoubleProc>(w.tree, ZENTROVA_XML_TREE_PARSE_DOUBLE)(w.handle, text, &real);
    if (isFlag && flag > 1) fuzzkit::Fail(kTarget, "a flag other than 0 or 1 from \"" + std::string(text) + "\"");
    if (isInt && !isReal) fuzzkit::Fail(kTarget, "an integer that is no real: \"" + std::string(text) + "\"");
    if (isReal && !isFlag) fuzzkit::Fail(kTarget, "a real that is no flag: \"" + std::string(text) + "\"");
}

void OnAttribute(void* context, const char* name, const char* value) {
    Walk& w = *static_cast<Walk*>(context);
    if (!name || !value) fuzzkit::Fail(kTarget, "an attribute without name or value");
    ++w.attributes;
    Convert(w, name);
    Convert(w, value);
}

struct Budgeted {
    unsigned refills = 0;
    unsigned granted = 0;
    uint32_t depth = 0, deepest = 0;
    uint64_t starts = 0;
};
uint64_t Refill(void* argument, uint32_t) {
    Budgeted& b = *static_cast<Budgeted*>(argument);
    if (b.granted >= b.refills) return 0;
    ++b.granted;
    return 1 + b.granted;
}

void BudgetedParse(const uint8_t* data, size_t size, const uint8_t* picks) {
    std::unique_ptr<zent::XmlParser> parser = zent::XmlParser::Create();
    if (!parser) return;
    Budgeted b;
    b.refills = picks[2] & 7;
    const uint64_t starts = picks[0] & 0x80 ? zent::kBudgetUnlimited : 1 + (picks[0] & 0x7f);
    const uint64_t entities = picks[1] & 0x80 ? zent::kBudgetUnlimited : (picks[1] & 0x7f);
    const uint64_t depth = 1 + (picks[2] >> 3);
    parser->setUserData(&b);
    parser->setElementHandler(
        [](void* c, const char*, const char**) {
            Budgeted& s = *static_cast<Budgeted*>(c);
            ++s.starts;
            if (++s.depth > s.deepest) s.deepest = s.depth;
        },
        [](void* c, const char*) { --static_cast<Budgeted*>(c)->depth; });
    parser->setBudget(zent::kBudgetStartTags, starts);
    parser->setBudget(zent::kBudgetEntityRefs, entities);
    parser->setBudget(zent::kBudgetDepth, depth);
    parser->setBudgetHandler(&Refill, &b);
    fuzzkit::MemoryStream input(data, size, kChunks[picks[0] & 3]);
    const zent::ParseEnd end = parser->parseStream(input, 4096);
    if (end == zent::ParseEnd::kComplete && b.granted == 0) {
        if (starts != zent::kBudgetUnlimited && b.starts > starts)
            fuzzkit::Fail(kTarget, std::to_string(b.starts) + " start tags under a budget of " + std::to_string(starts));
        if (b.deepest > depth)
            fuzzkit::Fail(kTarget, "depth " + std::to_string(b.deepest) + " under a budget of " + std::to_string(depth));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const uint8_t options = data[0];
    const uint8_t* picks = data + 1;
    data += 4;
    size -= 4;

    const uint64_t* main = fuzzkit::Suite(ZENTROVA_SUITE_MAIN);
    const uint64_t* tree = fuzzkit::Suite(ZENTROVA_SUITE_XML_TREE);
    fuzzkit::HostInput input(data, size, kChunks[options & 3]);
    void* handle = nullptr;
    const ZentrovaError* e =
        fuzzkit::Word<Zentrova_ParseXmlTreeProc>(main, ZENTROVA_MAIN_PARSE_XML_TREE)(&input, input.procs(), &handle);
    if (!e) {
        if (!handle) fuzzkit::Fail(kTarget, "success without a tree");
        bool wellFormed = false;
        const size_t expected = ExpatElements(data, size, &wellFormed);
        if (!wellFormed) fuzzkit::Fail(kTarget, "a tree from bytes expat refuses");
        uint32_t count = 0;
        fuzzkit::Word<ZTXmlTree_GetElementCountProc>(tree, ZENTROVA_XML_TREE_GET_ELEMENT_COUNT)(handle, &count);
        if (count != expected)
            fuzzkit::Fail(kTarget, std::to_string(count) + " elements in the tree, " + std::to_string(expected) +
                                       " by expat");
        Walk w{tree, handle};
        uint32_t previous = 0;
        for (uint32_t k = 0; k <= count; ++k) {
            const char* name = nullptr;
            const char* value = nullptr;
            uint32_t depth = 0;
            if (fuzzkit::Word<ZTXmlTree_GetElementProc>(tree, ZENTROVA_XML_TREE_GET_ELEMENT)(handle, k, &name, &value,
                                                                                             &depth, &w, &OnAttribute))
                fuzzkit::Fail(kTarget, "element " + std::to_string(k) + " refused");
            if (k == count) {
                if (name || value) fuzzkit::Fail(kTarget, "an element past the end");
                break;
            }
            if (!name || !value) fuzzkit::Fail(kTarget, "an element without name or value");
            if (depth < 1 || depth > previous + 1 || (k == 0 && depth != 1))
                fuzzkit::Fail(kTarget, "depth " + std::to_string(depth) + " after " + std::to_string(previous));
            previous = depth;
            Convert(w, name);
            Convert(w, value);
        }
    } else if (handle) {
        fuzzkit::Fail(kTarget, "a tree handed out with a failure");
    }
    fuzzkit::Word<Zentrova_DestroyXmlTreeProc>(main, ZENTROVA_MAIN_DESTROY_XML_TREE)(&handle);

    BudgetedParse(data, size, picks);
    return 0;
}
