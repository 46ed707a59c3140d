// The reference scan: finds, in one document part of a package, every attribute that
// names another entry or file (bitmap, sound and video sources, includes, compiled-clip
// and component files, custom icons, SWC caches, post-processors, printer settings). It
// registers a fixed table of expressions with the streaming XPath filter, parses the part
// once and leaves one record per match in its parsing state. The package's reference
// checks (words 20 and 21) run it and classify each recorded value.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/state/reader_state.h"
#include "package/xpath_filter.h"
#include "zentrova.h"

namespace zent {

class KVDFile;

constexpr uint32_t kKVDHrefExpressionCount = 25;
// Index 1..25; index 0 is the empty text.
extern const char* const KVDHrefExpressions[kKVDHrefExpressionCount + 1];
extern const char* const KVDHrefAttributeNames[kKVDHrefExpressionCount + 1];

// One match: which expression, where its start tag is, and the recorded attribute's value.
struct HrefScanRecord {
    uint32_t index = 0;
    int64_t line = 0;
    int64_t column = 0;
    std::string value;
};

// The parsing state of a scan.
class ParsingUserData : public ZentrovaKVDReaderData {
public:
    ParsingUserData() : ZentrovaKVDReaderData(nullptr) {}
    ~ParsingUserData() override {}

    FILE* diagnostics = nullptr;  // where exception messages go (the scan: standard output)
    UVEPFilter* filter = nullptr;  // during a scan
    std::vector<HrefScanRecord> records;
    // Something went wrong after the parse began (a record that could not be kept, an
    // expression that could not be registered, a stop of the parse): the records are not
    // the whole of the part's references.
    bool incomplete = false;

    void diagnose(const char* message);
};

// An element or attribute name of the XML parser as a UVEPName: "uri^local^prefix",
// "prefix:local" or "local". The first form views the parser's text; the second owns a
// joined copy of separate parts.
class FilterExpatName : public UVEPNameView {
public:
    explicit FilterExpatName(const char* full);
    FilterExpatName(std::string_view localName, std::string_view namespaceURI, std::string_view prefix);
    FilterExpatName(const FilterExpatName& other);
    FilterExpatName& operator=(const FilterExpatName&) = delete;

private:
    std::string owned_;
};

// The parser's null-terminated name/value list as UVEPAttributes. With a namespace URI an
// attribute matches when its name splits into that URI and local name; without one, when
// its whole name equals the local name.
class FilterExpatAttributes : public UVEPAttributes {
public:
    FilterExpatAttributes(const char** attributes, int32_t count) : list_(attributes), count_(count) {}
    bool hasAttribute(const char* localName, const char* namespaceURI) const override;
    bool attributeValueEquals(const char* localName, const char* namespaceURI, const char* value) const override;
    // The value of the last matching attribute.
    bool getAttributeValue(const char* localName, const char* namespaceURI, const char** value) const override;
    // Name and value at an index; false past the end.
    bool attributeAt(int32_t index, const char** name, const char** value) const;

private:
    bool matches(int32_t index, const char* localName, const char* namespaceURI) const;
    const char** list_;
    int32_t count_;
};

// The handler of one expression: appends a record with the value of the expression's
// attribute. 0, or 100 after a failure.
class BasicHREFFilter : public UVEPFilterEventHandler {
public:
    BasicHREFFilter(ParsingUserData* state, uint32_t index) : state_(state), index_(index) {}
    int startElement(const UVEPName& name, const UVEPAttributes& attributes) override;
    int endElement(const UVEPName&) override { return 0; }
    int characters(const char*, int32_t) override { return 0; }
    int processingInstruction(const UVEPName&, const char*, int32_t) override { return 0; }
    int comment(const char*, int32_t) override { return 0; }

private:
    ParsingUserData* state_;
    uint32_t index_;
};

// 1 and the document namespace for the prefix "kvd", else 0.
int ResolveKVDNamespacePrefix(void* context, const char* prefix, const char* localName, const char** uri);

void KVDFilter_StartElementHandler(void* state, const char* name, const char** attributes);
void KVDFilter_EndElementHandler(void* state, const char* name);

// The scan of a part (named as for word 3): null, or the package's record of the part
// read ({3, 9} a part that cannot be read, {3, 8} no parser, {0, code} a part that is not
// well-formed). The records are in the state.
xqvs::QVSError* ScanHrefs(KVDFile& package, ParsingUserData& state, const char* name);

// ---- Words ------------------------------------------------------------------------------

ZentrovaError* KVDFile_CheckReferences(void* package, void* context, const char* name,
                                       const KVDFileCallbackProcs* callbacks);
ZentrovaError* KVDFile_CheckLibraryReferences(void* package, void* context, const char* name,
                                              const KVDFileCallbackProcs* callbacks);

}  // namespace zent
