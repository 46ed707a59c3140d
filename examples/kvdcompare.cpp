// kvdcompare ORIGINAL COPY: reads every XML part of two KVD packages (DOMDocument.xml,
// PaintBrushDefinitions.xml when there is one, every .xml part under LIBRARY/) through the
// package suite into a recording handler table, and says whether the copy's parts give the
// same calls as the original's, part by part, with the element kinds of the original counted;
// then compares the two packages' entries as their hosts store them (kvdcopy_entries.h).
// Each package is a zip file or a folder. The exit status is 0 only when every part of the
// original is in the copy and gives the same calls there, and the copy holds every entry of
// the original and none besides (but for the mimetype and the standard folders that a new
// package is made with).
//
// The library is loaded as kvdcopy loads it: from $ZENTROVA_LIBRARY, else "libzentrova.so".

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/host_container.h"
#include "kvd_calls.h"
#include "kvdcopy_copy.h"
#include "load_library.h"

namespace {

// An opened package with the host container a folder package needs.
struct Opened {
    Opened(const kvdcopy::Api& api, const std::string& path) {
        if (kvdcopy::IsDirectory(path)) folder = std::make_unique<host::FolderContainer>(path);
        kvdcopy::HostContainerRef ref;
        if (folder) ref = {folder->context(), folder->procs()};
        package = std::make_unique<kvdcopy::Package>(api, path, ZENTROVA_OPEN_READ, ref);
    }
    std::unique_ptr<host::FolderContainer> folder;
    std::unique_ptr<kvdcopy::Package> package;
};

// The part names as suite 4 takes them (null: the document root) and as shown.
struct Part {
    std::string name;
    bool root = false;
    const char* suiteName() const { return root ? nullptr : name.c_str(); }
};

std::vector<Part> Parts(const kvdcopy::Api& api, void* package) {
    std::vector<Part> parts{{"DOMDocument.xml", true}};
    const char *a, *b, *c, *d;
    uint32_t x, y, z;
    ZentrovaError* e = api.pkgWord<KVDFile_ReadDocumentHeaderProc>(ZENTROVA_KVDFILE_READ_DOCUMENT_HEADER)(
        package, "PaintBrushDefinitions.xml", &a, &b, &c, &d, &x, &y, &z);
    if (!(e && e->category == 3 && e->code == 9)) parts.push_back({"PaintBrushDefinitions.xml"});
    const size_t prefix = std::strlen(kvdcopy::kFolderTexts[ZENTROVA_FOLDER_LIBRARY]);
    for (const std::string& path : kvdcopy::Files(api, package, ZENTROVA_FOLDER_LIBRARY))
        if (kvdcopy::IsXmlPart(path)) parts.push_back({path.substr(prefix)});
    return parts;
}

// The calls of one read; false when the read failed.
bool Read(const kvdcopy::Api& api, void* package, const Part& part, kvdcalls::Log& log) {
    static const kvdcalls::Table table;
    ZentrovaError* e =
        api.pkgWord<KVDFile_ReadDocumentProc>(ZENTROVA_KVDFILE_READ_DOCUMENT)(package, table.words(), part.suiteName(),
                                                                            &log);
    return e == nullptr;
}

std::string Shown(const Part& part) { return part.root ? part.name : "LIBRARY/" + part.name; }

// The entries of both packages, with the folders above them; entries of the storage that
// are no entries of the package (links) count for the original.
std::set<std::string> EntryNames(const std::string& path, const Opened& opened) {
    const kvdcopy::Entries entries = kvdcopy::ListEntries(path, opened.folder.get());
    std::set<std::string> names = kvdcopy::WithTheirFolders(entries.names);
    for (const auto& a : entries.apart) names.insert(a.name);
    return names;
}

// Differences of the entry lists, printed; true when there is none.
bool SameEntries(const std::string& original, const Opened& a, const std::string& copy, const Opened& b) {
    const std::set<std::string> was = EntryNames(original, a), is = EntryNames(copy, b);
    bool same = true;
    for (const std::string& name : was)
        if (!is.count(name)) {
            std::printf("  %-28s missing in the copy\n", name.c_str());
            same = false;
        }
    for (const std::string& name : is) {
        const bool made = name == "mimetype" || name == "LIBRARY/" || name == "META-INF/" || name == "publishtemplates/";
        if (!was.count(name) && !made) {
            std::printf("  %-28s only in the copy\n", name.c_str());
            same = false;
        }
    }
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kvdcompare ORIGINAL COPY\n  each a KVD zip package, or a folder\n");
        return 2;
    }
    kvdcopy::gTool = "kvdcompare";
    kvdcopy::Api api;
    if (!kvdcopy::LoadSuites("kvdcompare", api)) return 1;
    int status = 0;
    try {
        Opened original(api, argv[1]), copy(api, argv[2]);
        std::map<std::string, int> kinds;
        size_t calls = 0;
        for (const Part& part : Parts(api, original.package->handle())) {
            kvdcalls::Log a, b;
            const std::string shown = Shown(part);
            if (!Read(api, original.package->handle(), part, a)) {
                std::printf("  %-28s the original does not read\n", shown.c_str());
                status = 1;
                continue;
            }
            if (!Read(api, copy.package->handle(), part, b)) {
                std::printf("  %-28s missing or unreadable in the copy\n", shown.c_str());
                status = 1;
                continue;
            }
            calls += a.calls.size();
            for (const auto& k : kvdcalls::CountKinds(a)) kinds[k.first] += k.second;
            if (a.calls == b.calls) {
                std::printf("  %-28s %5zu calls, the same in the copy\n", shown.c_str(), a.calls.size());
                continue;
            }
            status = 1;
            size_t k = 0;
            while (k < a.calls.size() && k < b.calls.size() && a.calls[k] == b.calls[k]) ++k;
            std::printf("  %-28s differs at call %zu of %zu:\n    original: %s\n    copy:     %s\n", shown.c_str(),
                        k + 1, a.calls.size(), k < a.calls.size() ? a.calls[k].c_str() : "(no more calls)",
                        k < b.calls.size() ? b.calls[k].c_str() : "(no more calls)");
        }
        std::printf("element kinds read (%zu calls in all):\n", calls);
        for (const auto& k : kinds) std::printf("  %6d  %s\n", k.second, k.first.c_str());
        std::printf("entries:\n");
        if (SameEntries(argv[1], original, argv[2], copy))
            std::printf("  the copy holds the same entries as the original\n");
        else
            status = 1;
        original.package->close(argv[1]);
        copy.package->close(argv[2]);
    } catch (const kvdcopy::Failure& f) {
        std::fprintf(stderr, "kvdcompare: failed: %s\n", f.text.c_str());
        return 1;
    }
    std::printf("%s\n", status == 0 ? "kvdcompare: the copy reads back with the same calls as the original"
                                    : "kvdcompare: the copy differs from the original");
    return status;
}
