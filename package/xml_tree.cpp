/*
 * Builds the flat tree while a streaming parser runs: the start handler appends a record and makes
 * it current, the text handler adds to the current record, and the end handler goes back to the
 * enclosing one. The handlers reach the tree through the parser's user data, so that must be set
 * before parseStream. ParseXmlTree owns tree and parser during the parse and gives the tree away
 * on success; ReadXmlTree wraps a host stream for it, and the Zentrova_ entry points run inside
 * EntryShell.
 */
#include "package/xml_tree.h"

#include <cstring>

#include "core/parse/xml_parser.h"
#include "core/streams.h"

namespace zent {
namespace {

constexpr size_t kPieceSize = 16384;

// A failed parse returns a pointer to this one record, so the next failure overwrites what an
// earlier caller was given.
xqvs::QVSError gTreeParseRecord;

// Grants nothing more, so a budget that runs out ends the parse.
uint64_t NoRefill(void*, uint32_t) { return 0; }

// The local part of an expanded name, split as every reader splits names: "local",
// "uri^local" or "uri^local^prefix".
const char* LocalPart(const char* name, size_t& length) {
    const char* first = std::strchr(name, '^');
    if (!first) {
        length = std::strlen(name);
        return name;
    }
    // For "u^a^p" this points at "a^p" and the length becomes 1, the distance to the second "^".
    const char* local = first + 1;
    const char* second = std::strchr(local, '^');
    length = second ? static_cast<size_t>(second - local) : std::strlen(local);
    return local;
}

bool IsBlank(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

}  // namespace

void ZTXmlTree::appendElement(void* state, const char* name, const char** attributes) {
    ZTXmlTree* tree = static_cast<ZTXmlTree*>(state);
    auto record = std::make_unique<ZTXmlElement>();
    size_t length = 0;
    const char* local = LocalPart(name, length);
    record->name.assign(local, length);
    record->depth = tree->depth + 1;
    // The open element one level up is the last record of that depth.
    record->parent = tree->open_.empty() ? -1 : tree->open_.back();
    // Names and values alternate up to a null name, hence the step of two.
    for (int k = 0; attributes[k]; k += 2) record->attributes.emplace_back(attributes[k], attributes[k + 1]);
    tree->elements.push_back(std::move(record));
    const int32_t index = static_cast<int32_t>(tree->elements.size() - 1);
    tree->open_.push_back(index);
    tree->currentElement = index;
    ++tree->depth;
}

void ZTXmlTree::closeElement(void* state, const char*) {
    ZTXmlTree* tree = static_cast<ZTXmlTree*>(state);
    --tree->depth;
    if (!tree->open_.empty()) tree->open_.pop_back();
    // Text after a child's end tag belongs to the parent again: <a>x<b>y</b>z</a> gives a "xz" and
    // b "y".
    tree->currentElement = tree->open_.empty() ? 0 : tree->open_.back();
}

// Leading white space of an element's text is dropped however the parser splits it.
void ZTXmlTree::appendText(void* state, const char* text, int length) {
    ZTXmlTree* tree = static_cast<ZTXmlTree*>(state);
    // The index is -1 until the first element starts; text that comes earlier has no record and is
    // dropped.
    if (tree->currentElement < 0) return;
    std::string& value = tree->elements[static_cast<size_t>(tree->currentElement)]->value;
    const char* end = text + length;
    if (value.empty())
        while (text < end && IsBlank(*text)) ++text;
    value.append(text, static_cast<size_t>(end - text));
}

xqvs::QVSError* ParseXmlTree(xqvs::IQVSInputStream* input, ZTXmlTree** out) {
    if (!input || !out) throw error(9);
    std::unique_ptr<ZTXmlTree> tree(new ZTXmlTree());
    std::unique_ptr<XmlParser> parser = XmlParser::Create();
    if (!parser) return ParserCreationRecord();
    tree->parser = parser.get();
    parser->setUserData(tree.get());
    parser->setElementHandler(&ZTXmlTree::appendElement, &ZTXmlTree::closeElement);
    parser->setCharacterDataHandler(&ZTXmlTree::appendText);
    parser->setBudget(kBudgetStartTags, 0x7fffffff);
    parser->setBudget(kBudgetEntityRefs, 256);
    parser->setBudget(kBudgetDepth, 2047);
    parser->setBudgetHandler(&NoRefill, nullptr);
    const ParseEnd end = parser->parseStream(*input, kPieceSize);
    // The parser dies when this function returns while the tree may live on, so the tree must not
    // keep the pointer.
    tree->parser = nullptr;
    if (end == ParseEnd::kComplete || end == ParseEnd::kStopped) {
        *out = tree.release();
        return nullptr;
    }
    // A parse error, or a budget that ran out: the partial tree is not handed out.
    parser->fillErrorRecord(gTreeParseRecord);
    return &gTreeParseRecord;
}

xqvs::QVSError* ReadXmlTree(void* streamContext, const ZentrovaInputStreamProcs* stream, ZTXmlTree** out) {
    PrivateZentrovaIQVSInputStream input(streamContext, stream, false);
    return ParseXmlTree(&input, out);
}

void DestroyXmlTree(ZTXmlTree** handle) {
    try {
        if (handle && *handle) delete *handle;
    } catch (...) {
    }
}

ZentrovaError* Zentrova_DestroyXmlTree(void** handle) {
    return EntryShell([&]() -> xqvs::QVSError* {
        DestroyXmlTree(reinterpret_cast<ZTXmlTree**>(handle));
        return nullptr;
    });
}

ZentrovaError* Zentrova_ParseXmlTree(void* streamContext, const ZentrovaInputStreamProcs* stream, void** tree) {
    return EntryShell([&]() -> xqvs::QVSError* {
        if (!tree) throw error(9);
        ZTXmlTree* made = nullptr;
        xqvs::QVSError* r = ReadXmlTree(streamContext, stream, &made);
        // The caller's variable is written on success alone; after a failure it still holds its
        // old value.
        if (!r) *tree = made;
        return r;
    });
}

}  // namespace zent
