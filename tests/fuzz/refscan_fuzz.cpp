// Arbitrary bytes as a small package whose references are checked: the input's pieces
// (between "@@" markers) are the DOMDocument.xml, a LIBRARY/Symbol 1.xml, media names (one
// per line: a file, or a folder when the name ends in "/", under whatever name is given),
// and a scan expression. The package is opened over a host container through the main
// suite and checked with package words 20 and 21 on both parts, the lines are passed through
// words 22, 24 and 25; the expression goes to the streaming filter's compile, and when it
// compiles, the document is matched against it.
//
// What must hold, beyond no crash:
//   - word 20 calls "found" only for a value under "LIBRARY/" or "bin/" that names a file,
//     "missing" only for one under them that does not, "external" for every other value;
//   - word 21 calls, per library file, "found" or "missing" exactly once, with its path;
//   - word 25 answers a non-empty identifier for every non-empty name, word 22 no empty
//     path, word 24 a new text each time;
//   - a compiled expression matches no more often than the document has events, and the
//     same expression registered twice matches the same number of times.
//
// The options byte: bit 0 checks the library part too, bits 1-3 the folder index of word 22.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "core/parse/xml_parser.h"
#include "package/reference_scan.h"
#include "package/xpath_filter.h"
#include "tests/fuzz/package_kit.h"

namespace {

constexpr const char* kTarget = "refscan_fuzz";

struct Seen {
    host::MemoryContainer* container = nullptr;
    bool library = false;  // word 21
    std::set<std::string> libraryFiles, reported;
};

bool Under(const std::string& v, const char* folder) {
    const size_t n = std::strlen(folder);
    return v.size() > n && v.compare(0, n, folder) == 0;
}

uint32_t Found(void* c, uint32_t, int64_t, int64_t, const char* text) {
    Seen& s = *static_cast<Seen*>(c);
    const std::string v = text ? text : "";
    if (s.library) {
        if (!s.libraryFiles.count(v)) fuzzkit::Fail(kTarget, "word 21 found a path that is no library file: " + v);
        if (!s.reported.insert(v).second) fuzzkit::Fail(kTarget, "word 21 reported a file twice: " + v);
    } else if (!(Under(v, "LIBRARY/") || Under(v, "bin/")) || !s.container->isFile(v)) {
        fuzzkit::Fail(kTarget, "word 20 found what is no file of the package: " + v);
    }
    return 0;
}
uint32_t Missing(void* c, uint32_t, int64_t, int64_t, const char* text) {
    Seen& s = *static_cast<Seen*>(c);
    const std::string v = text ? text : "";
    if (s.library) {
        if (!s.libraryFiles.count(v)) fuzzkit::Fail(kTarget, "word 21 missed a path that is no library file: " + v);
        if (!s.reported.insert(v).second) fuzzkit::Fail(kTarget, "word 21 reported a file twice: " + v);
    } else if (!(Under(v, "LIBRARY/") || Under(v, "bin/")) || s.container->isFile(v)) {
        fuzzkit::Fail(kTarget, "word 20 missed what is a file or lies outside the folders: " + v);
    }
    return 0;
}
uint32_t External(void* c, uint32_t, int64_t, int64_t, const char* text) {
    Seen& s = *static_cast<Seen*>(c);
    const std::string v = text ? text : "";
    if (s.library) fuzzkit::Fail(kTarget, "word 21 called the external word");
    if (Under(v, "LIBRARY/") || Under(v, "bin/")) fuzzkit::Fail(kTarget, "word 20 took as external: " + v);
    return 0;
}

// Counts the matches of one expression.
class Matches : public UVEPFilterEventHandler {
public:
    explicit Matches(uint64_t* count) : count_(count) {}
    int startElement(const UVEPName&, const UVEPAttributes&) override { return ++*count_, 0; }
    int endElement(const UVEPName&) override { return 0; }
    int characters(const char*, int32_t) override { return ++*count_, 0; }
    int processingInstruction(const UVEPName&, const char*, int32_t) override { return ++*count_, 0; }
    int comment(const char*, int32_t) override { return ++*count_, 0; }

private:
    uint64_t* count_;
};

// The document matched against the expression, registered twice, as the scan feeds the
// filter (elements only).
void MatchExpression(const std::string& document, const std::string& expression, bool anyNamespace) {
    zent::ParsingUserData state;
    UVEPFilter filter(&zent::ResolveKVDNamespacePrefix, &state);
    filter.setOption(0, '^');
    if (anyNamespace) filter.setOption(2, 1);
    uint64_t first = 0, second = 0;
    if (filter.addExpression(expression.c_str(), new Matches(&first)) != UVEP_OK) {
        int32_t start = 0, end = -1;
        filter.getLastError(&start, &end);
        if (start < 0 || (end >= 0 && static_cast<size_t>(start) > expression.size()))
            fuzzkit::Fail(kTarget, "an error span outside the expression");
        return;
    }
    if (filter.addExpression(expression.c_str(), new Matches(&second)) != UVEP_OK)
        fuzzkit::Fail(kTarget, "an expression compiled once and refused the second time");
    struct Counted {
        zent::ParsingUserData* state;
        uint64_t elements = 0;
    } counted{&state};
    state.filter = &filter;
    std::unique_ptr<zent::XmlParser> parser = zent::XmlParser::Create();
    if (!parser) return;
    state.parser = parser.get();
    parser->setUserData(&counted);
    parser->setElementHandler(
        [](void* c, const char* name, const char** attributes) {
            Counted& k = *static_cast<Counted*>(c);
            ++k.elements;
            zent::KVDFilter_StartElementHandler(k.state, name, attributes);
        },
        [](void* c, const char* name) { zent::KVDFilter_EndElementHandler(static_cast<Counted*>(c)->state, name); });
    filter.startDocument();
    parser->parse(document.data(), document.size(), true);
    filter.endDocument();
    state.parser = nullptr;
    state.filter = nullptr;
    if (first != second)
        fuzzkit::Fail(kTarget, "one expression matched " + std::to_string(first) + " and " + std::to_string(second) +
                                   " times: " + expression);
    if (first > counted.elements)
        fuzzkit::Fail(kTarget, std::to_string(first) + " matches over " + std::to_string(counted.elements) +
                                   " elements: " + expression);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t options = data[0];
    const std::vector<std::string> pieces = fuzzkit::Pieces(data + 1, size - 1, 4);
    const std::string document = pieces[0];
    const std::string symbol = pieces.size() > 1 ? pieces[1] : "";
    const std::vector<std::string> names = fuzzkit::Lines(pieces.size() > 2 ? pieces[2] : "");
    const std::string expression = pieces.size() > 3 ? pieces[3] : "";

    host::MemoryContainer container;
    container.putFolder("LIBRARY/");
    container.putFile("DOMDocument.xml", document);
    if (pieces.size() > 1) container.putFile("LIBRARY/Symbol 1.xml", symbol);
    for (const std::string& name : names) {
        if (name.back() == '/')
            container.putFolder(name);
        else
            container.putFile(name, "x");
    }

    const fuzzkit::PackageSuites s;
    void* package = s.open(container, ZENTROVA_OPEN_READ);
    if (package) {
        const KVDFileCallbackProcs callbacks{3, &Found, &Missing, &External};
        Seen seen;
        seen.container = &container;
        for (const std::string& f : container.list())
            if (f.compare(0, 8, "LIBRARY/") == 0 && f.back() != '/') seen.libraryFiles.insert(f);
        const char* parts[] = {nullptr, "Symbol 1.xml"};
        for (const char* part : parts) {
            if (part && !(options & 1)) continue;
            seen.library = false;
            s.word<KVDFile_CheckReferencesProc>(ZENTROVA_KVDFILE_CHECK_REFERENCES)(package, &seen, part, &callbacks);
            seen.library = true;
            seen.reported.clear();
            const ZentrovaError* e = s.word<KVDFile_CheckLibraryReferencesProc>(
                ZENTROVA_KVDFILE_CHECK_LIBRARY_REFERENCES)(package, &seen, part, &callbacks);
            if (!e && seen.reported != seen.libraryFiles)
                fuzzkit::Fail(kTarget, "word 21 reported " + std::to_string(seen.reported.size()) + " of " +
                                           std::to_string(seen.libraryFiles.size()) + " library files");
        }
        const uint32_t folder = (options >> 1) & 7;
        std::set<std::string> hrefs;
        for (const std::string& name : names) {
            if (const char* path = s.word<KVDFile_MakeFolderPathProc>(ZENTROVA_KVDFILE_MAKE_FOLDER_PATH)(
                    package, name.c_str(), folder))
                if (!*path) fuzzkit::Fail(kTarget, "an empty folder path for \"" + name + "\"");
            const char* href =
                s.word<KVDFile_PercentEncodeHrefProc>(ZENTROVA_KVDFILE_PERCENT_ENCODE_HREF)(package, name.c_str());
            if (href && !hrefs.insert(href).second) fuzzkit::Fail(kTarget, "an href handed out twice: " + std::string(href));
            const char* id = s.word<KVDFile_MakeScriptIdentifierProc>(ZENTROVA_KVDFILE_MAKE_SCRIPT_IDENTIFIER)(
                package, name.c_str());
            if (!id || !*id) fuzzkit::Fail(kTarget, "no identifier for \"" + name + "\"");
        }
        s.close(package);
    }

    MatchExpression(document, expression, (options & 0x10) != 0);
    return 0;
}
