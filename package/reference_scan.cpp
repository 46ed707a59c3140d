// The reference scan and the two reference checks of the package.
#include "package/reference_scan.h"

#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "core/host_table.h"
#include "core/namespaces.h"
#include "core/parse/xml_parser.h"
#include "package/kvd_file_words.h"
#include "reader/kvd_reader.h"

namespace zent {

// ---- The expressions --------------------------------------------------------------------

#define ZENTROVA_HREF_EXPRESSIONS(X)                                                      \
    X("//kvd:DOMBitmapItem[@href]", "href")                                               \
    X("//kvd:DOMSoundItem[@href]", "href")                                                \
    X("//kvd:DOMVideoDeprecatedItem[@href]", "href")                                      \
    X("//kvd:DOMVideoItem[@href]", "href")                                                \
    X("//kvd:Include[@href]", "href")                                                     \
    X("//kvd:DOMCompiledClipItem[@swfScmHRef]", "swfScmHRef")                             \
    X("//kvd:DOMCompiledClipItem[@livePreviewScmHRef]", "livePreviewScmHRef")             \
    X("//kvd:DOMCompiledClipItem[@livePreview11ScmHRef]", "livePreview11ScmHRef")         \
    X("//kvd:DOMCompiledClipItem[@customUIScmHRef]", "customUIScmHRef")                   \
    X("//kvd:DOMCompiledClipItem/kvd:customIcon/kvd:CustomIcon[@href]", "href")           \
    X("//kvd:DOMCompiledClipItem/kvd:Swc[@href]", "href")                                 \
    X("//kvd:DOMComponentItem[@swfScmHRef]", "swfScmHRef")                                \
    X("//kvd:DOMComponentItem[@livePreviewScmHRef]", "livePreviewScmHRef")                \
    X("//kvd:DOMComponentItem[@livePreview11ScmHRef]", "livePreview11ScmHRef")            \
    X("//kvd:DOMComponentItem[@customUIScmHRef]", "customUIScmHRef")                      \
    X("//kvd:DOMComponentItem/kvd:customIcon/kvd:CustomIcon[@href]", "href")              \
    X("//kvd:DOMDocument[@postProcessorHRef]", "postProcessorHRef")                       \
    X("//kvd:DOMDocument/kvd:swcCache/kvd:Swc[@href]", "href")                            \
    X("//kvd:DOMBitmapItem/kvd:bitmap/kvd:Bitmap[@href]", "href")                         \
    X("//kvd:DOMSoundItem[@soundDataHRef]", "soundDataHRef")                              \
    X("//kvd:DOMSoundItem[@deviceSoundHRef]", "deviceSoundHRef")                          \
    X("//kvd:DOMVideoItem[@videoDataHRef]", "videoDataHRef")                              \
    X("//kvd:DOMVideoItem/kvd:VideoDataHRefs[@href]", "href")                             \
    X("//kvd:DOMDocument/kvd:PrinterSettings[@modeData]", "modeData")                     \
    X("//kvd:DOMDocument/kvd:PrinterSettings[@namesData]", "namesData")

#define ZENTROVA_EXPRESSION(expression, attribute) expression,
#define ZENTROVA_ATTRIBUTE(expression, attribute) attribute,
const char* const KVDHrefExpressions[kKVDHrefExpressionCount + 1] = {
    "", ZENTROVA_HREF_EXPRESSIONS(ZENTROVA_EXPRESSION)};
const char* const KVDHrefAttributeNames[kKVDHrefExpressionCount + 1] = {
    "", ZENTROVA_HREF_EXPRESSIONS(ZENTROVA_ATTRIBUTE)};
#undef ZENTROVA_EXPRESSION
#undef ZENTROVA_ATTRIBUTE

namespace {
#define ZENTROVA_ONE(expression, attribute) +1
static_assert(0 ZENTROVA_HREF_EXPRESSIONS(ZENTROVA_ONE) == kKVDHrefExpressionCount, "25 expressions");
#undef ZENTROVA_ONE
}  // namespace

// ---- Parsing state, names and attributes ------------------------------------------------

void ParsingUserData::diagnose(const char* message) {
    if (!diagnostics) return;
    std::fputs(message, diagnostics);
    std::fflush(diagnostics);
}

FilterExpatName::FilterExpatName(const char* full) {
    const std::string_view text(full ? full : "");
    view(text, UVEPSplitName(text));
}

FilterExpatName::FilterExpatName(std::string_view localName, std::string_view namespaceURI,
                                 std::string_view prefix)
    : owned_(UVEPJoinName(localName, namespaceURI, prefix)) {
    view(owned_, UVEPSplitName(owned_));
}

FilterExpatName::FilterExpatName(const FilterExpatName& other) : UVEPNameView(), owned_(other.owned_) {
    if (owned_.empty()) {
        view(other.full(), other.parts());  // a view of the parser's text stays one
    } else {
        view(owned_, UVEPSplitName(owned_));
    }
}

bool FilterExpatAttributes::matches(int32_t index, const char* localName, const char* namespaceURI) const {
    const char* name = list_[2 * index];
    if (!localName) return false;
    if (!namespaceURI) return std::strcmp(name, localName) == 0;
    const UVEPNameParts parts = UVEPSplitName(name);
    return !parts.uri.empty() && parts.uri == namespaceURI && parts.local == localName;
}

bool FilterExpatAttributes::hasAttribute(const char* localName, const char* namespaceURI) const {
    for (int32_t i = 0; i < count_; ++i) {
        if (matches(i, localName, namespaceURI)) return true;
    }
    return false;
}

bool FilterExpatAttributes::attributeValueEquals(const char* localName, const char* namespaceURI,
                                                 const char* value) const {
    if (!value) return false;
    for (int32_t i = 0; i < count_; ++i) {
        if (matches(i, localName, namespaceURI) && std::strcmp(list_[2 * i + 1], value) == 0) return true;
    }
    return false;
}

bool FilterExpatAttributes::getAttributeValue(const char* localName, const char* namespaceURI,
                                              const char** value) const {
    bool found = false;
    for (int32_t i = 0; i < count_; ++i) {
        if (!matches(i, localName, namespaceURI)) continue;
        found = true;
        if (value) *value = list_[2 * i + 1];
    }
    return found;
}

bool FilterExpatAttributes::attributeAt(int32_t index, const char** name, const char** value) const {
    if (index < 0 || index >= count_) return false;
    if (name) *name = list_[2 * index];
    if (value) *value = list_[2 * index + 1];
    return true;
}

// ---- Matches and element callbacks ------------------------------------------------------

int BasicHREFFilter::startElement(const UVEPName&, const UVEPAttributes& attributes) {
    try {
        const char* value = nullptr;
        attributes.getAttributeValue(KVDHrefAttributeNames[index_], nullptr, &value);
        HrefScanRecord record;
        record.index = index_;
        if (state_->parser) {
            record.line = static_cast<int64_t>(static_cast<int32_t>(state_->parser->line()));
            record.column = static_cast<int64_t>(static_cast<int32_t>(state_->parser->column()));
        }
        record.value = value ? value : "";
        state_->records.push_back(std::move(record));
        return 0;
    } catch (...) {
        state_->incomplete = true;
        state_->diagnose("\nEXCEPTION: from BasicHREFFilter::startElement.\n");
        return 100;
    }
}

int ResolveKVDNamespacePrefix(void*, const char* prefix, const char*, const char** uri) {
    if (!prefix || std::strcmp(prefix, "kvd") != 0) return 0;
    if (uri) *uri = kKVDNamespace;
    return 1;
}

namespace {

// A callback that cannot go on stops the parse; the scan is then incomplete.
void StopScan(ParsingUserData& state, const char* message) {
    state.incomplete = true;
    state.diagnose(message);
    if (state.parser) state.parser->setErrorCode(kParseStop);
}

}  // namespace

void KVDFilter_StartElementHandler(void* data, const char* name, const char** attributes) {
    auto& state = *static_cast<ParsingUserData*>(data);
    try {
        int32_t count = 0;
        while (attributes && attributes[2 * count]) ++count;
        const FilterExpatName element(name);
        const FilterExpatAttributes list(attributes, count);
        if (state.filter) state.filter->startElement(element, list);
    } catch (...) {
        StopScan(state, "\nEXCEPTION: from KVDFilter_StartElementHandler.\n");
    }
}

void KVDFilter_EndElementHandler(void* data, const char* name) {
    auto& state = *static_cast<ParsingUserData*>(data);
    try {
        const FilterExpatName element(name);
        if (state.filter) state.filter->endElement(element);
    } catch (...) {
        StopScan(state, "\nEXCEPTION: from KVDFilter_EndElementHandler.\n");
    }
}

// ---- The scan ---------------------------------------------------------------------------

namespace {

// The part read with the scan's callbacks: null, or the package's record.
xqvs::QVSError* ReadForScan(KVDFile& f, ParsingUserData& state, const char* name) {
    try {
        const std::string entry = PartEntry(name);
        auto input = f.requireContainer().getFile(entry.c_str(), 1)->openInputStream();
        std::unique_ptr<XmlParser> parser = XmlParser::Create();
        if (!parser) return f.fail(kCategoryDocument, 8);
        struct Binding {
            ParsingUserData& s;
            ~Binding() { s.parser = nullptr; }
        } binding{state};
        state.parser = parser.get();
        parser->setUserData(&state);
        parser->setElementHandler(&KVDFilter_StartElementHandler, &KVDFilter_EndElementHandler);
        const ParseEnd end = parser->parseStream(*input->stream(), kKVDReadChunk);
        if (end == ParseEnd::kComplete || end == ParseEnd::kStopped) return nullptr;
        if (end == ParseEnd::kExhausted) {
            state.incomplete = true;
            return nullptr;
        }
        parser->fillErrorRecord(f.error);
        return &f.error;
    } catch (...) {
        return f.fail(kCategoryDocument, 9);
    }
}

}  // namespace

xqvs::QVSError* ScanHrefs(KVDFile& f, ParsingUserData& state, const char* name) {
    UVEPFilter filter(&ResolveKVDNamespacePrefix, &state);
    state.diagnostics = stdout;
    state.filter = &filter;
    struct Binding {
        ParsingUserData& s;
        ~Binding() { s.filter = nullptr; }
    } binding{state};
    filter.setOption(0, '^');
    for (uint32_t i = 1; i <= kKVDHrefExpressionCount; ++i) {
        // A refused expression would leave its references out without a word.
        if (filter.addExpression(KVDHrefExpressions[i], new BasicHREFFilter(&state, i)) != UVEP_OK)
            state.incomplete = true;
    }
    state.handlers = nullptr;
    state.handlerContext = nullptr;
    filter.startDocument();
    xqvs::QVSError* result = ReadForScan(f, state, name);
    filter.endDocument();
    return result;
}

// ---- The reference checks ---------------------------------------------------------------

namespace {

constexpr int64_t kCheckReferencesFailed = 10;
constexpr int64_t kCheckLibraryFailed = 11;

// Words 1..count of the host's table into the package object; a count above 3 is refused.
KVDFileCallbackProcs TakeCallbacks(KVDFile& f, const KVDFileCallbackProcs* table) {
    if (!table) throw error(9);
    KVDFileCallbackProcs procs;
    hosttable::CopyWords<KVDFileCallbackProcs, 3>(procs, table, true);
    f.referenceCallbacks[0] = reinterpret_cast<void*>(procs.found);
    f.referenceCallbacks[1] = reinterpret_cast<void*>(procs.missing);
    f.referenceCallbacks[2] = reinterpret_cast<void*>(procs.external);
    return procs;
}

// What both checks do first: take the callbacks and scan the part. A scan that did not
// see the whole part fails the check with its code: its records would report references
// as missing, and library files as unreferenced, that the rest of the part names.
xqvs::QVSError* StartCheck(KVDFile& f, const KVDFileCallbackProcs* table, const char* name, int64_t code,
                           KVDFileCallbackProcs& procs, ParsingUserData& state) {
    procs = TakeCallbacks(f, table);
    if (xqvs::QVSError* r = ScanHrefs(f, state, name)) return r;
    return state.incomplete ? f.fail(kCategoryDocument, code) : nullptr;
}

void Call(KVDFile_ReferenceProc proc, void* context, uint32_t index, int64_t line, int64_t column,
          const std::string& text) {
    if (proc) proc(context, index, line, column, text.c_str());  // the status is not looked at
}

bool Inside(const std::string& value, const char* folder) {
    const std::size_t n = std::strlen(folder);
    return value.size() > n && value.compare(0, n, folder) == 0;
}

}  // namespace

ZentrovaError* KVDFile_CheckReferences(void* package, void* context, const char* name,
                                       const KVDFileCallbackProcs* callbacks) {
    return PackageWord(package, kCategoryDocument, kCheckReferencesFailed, [&](KVDFile& f) -> xqvs::QVSError* {
        KVDFileCallbackProcs procs;
        ParsingUserData state;
        if (xqvs::QVSError* r = StartCheck(f, callbacks, name, kCheckReferencesFailed, procs, state)) return r;
        ZentrovaCustomContainer& c = f.requireContainer();
        for (const HrefScanRecord& r : state.records) {
            // Only a package path is looked up, exactly as written; one that would climb
            // out of the package is no entry of it.
            KVDFile_ReferenceProc proc = procs.external;
            if ((Inside(r.value, "LIBRARY/") || Inside(r.value, "bin/")) && IsSafeContainerPath(r.value.c_str()))
                proc = c.getEntryKind(r.value.c_str()) == kEntryFile ? procs.found : procs.missing;
            Call(proc, context, r.index, r.line, r.column, r.value);
        }
        return nullptr;
    });
}

ZentrovaError* KVDFile_CheckLibraryReferences(void* package, void* context, const char* name,
                                              const KVDFileCallbackProcs* callbacks) {
    return PackageWord(package, kCategoryDocument, kCheckLibraryFailed, [&](KVDFile& f) -> xqvs::QVSError* {
        KVDFileCallbackProcs procs;
        ParsingUserData state;
        if (xqvs::QVSError* r = StartCheck(f, callbacks, name, kCheckLibraryFailed, procs, state)) return r;
        // The first record of each value: an item is looked up once, however many
        // references the part holds.
        std::unordered_map<std::string_view, const HrefScanRecord*> firstOf;
        firstOf.reserve(state.records.size());
        for (const HrefScanRecord& r : state.records) firstOf.emplace(r.value, &r);
        std::unique_ptr<IZTItem> previous;
        for (;;) {
            void* next = nullptr;
            if (ZentrovaError* e = KVDFile_GetNextItem(package, previous.get(), &next, ZENTROVA_FOLDER_LIBRARY))
                return reinterpret_cast<xqvs::QVSError*>(e);
            previous.reset(static_cast<IZTItem*>(next));  // the items of word 11 are the caller's
            if (!next) return nullptr;
            const char* path = previous->getPath();
            if (!path) throw error(1);
            const std::string item(path);
            const auto found = firstOf.find(item);
            const HrefScanRecord* match = found == firstOf.end() ? nullptr : found->second;
            if (match) {
                Call(procs.found, context, 1, match->line, match->column, match->value);
            } else {
                Call(procs.missing, context, 0, 0, 0, item);
            }
        }
    });
}

}  // namespace zent
