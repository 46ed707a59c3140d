// The copy logic of kvdcopy: a KVD package copied as a host copies it, through suites 1, 4
// and 6 (the document root and LIBRARY/ XML parts through the reader into a writer, the
// other files and folders under the top-level folders and the settings files as raw
// streams), into a staging file or folder beside OUT that takes OUT's place when whole
// (kvdcopy_target.h); what the package suite cannot reach is named (kvdcopy_entries.h).
// Needs the C header and the test kit's folder container; the suites are the caller's (from
// Zentrova_GetAPI).
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../core/namespaces.h"
#include "kvdcopy_entries.h"
#include "kvdcopy_target.h"
#include "zentrova.h"

namespace kvdcopy {

constexpr int kHandlerWords = ZENTROVA_KVD_TABLE_WORDS;
const char* const kFolderTexts[] = {"LIBRARY/", "bin/", "reserved/", "scripts/", "publishtemplates/"};

struct Api {
    const uint64_t* main = nullptr;
    const uint64_t* pkg = nullptr;
    const uint64_t* writer = nullptr;
    template <class Proc>
    Proc mainWord(int w) const { return reinterpret_cast<Proc>(main[w]); }
    template <class Proc>
    Proc pkgWord(int w) const { return reinterpret_cast<Proc>(pkg[w]); }
};

// ---- Reports ----------------------------------------------------------------------------

inline std::string gPart;     // the part being read, for the reports
inline int gFatalReports = 0;
inline int gWriterFailures = 0;  // refusals that left a writer failed: its part is cut short

inline const char* SeverityText(uint64_t s) {
    return s >= 3 ? "fatal" : s == 2 ? "error" : s == 1 ? "warning" : "note";
}

inline void PrintRecord(const char* where, const ZentrovaError* e) {
    std::fprintf(stderr, "%s: %s", gTool.c_str(), where);
    if (e->line > 0)
        std::fprintf(stderr, ":%lld:%llu", static_cast<long long>(e->line), static_cast<unsigned long long>(e->column));
    // A failure a handler answered carries its text in the value field, its element in the
    // attribute-name field.
    const bool fromHandler = !e->message && e->attributeValue && *e->attributeValue;
    const char* text = e->message ? e->message : fromHandler ? e->attributeValue : "(no text)";
    std::fprintf(stderr, ": %s: %s (category %llu, code %lld)", SeverityText(e->severity), text,
                 static_cast<unsigned long long>(e->category), static_cast<long long>(e->code));
    if (e->elementName && *e->elementName) std::fprintf(stderr, " in %s", e->elementName);
    if (fromHandler) {
        if (e->attributeName && *e->attributeName) std::fprintf(stderr, " at %s", e->attributeName);
    } else if (e->attributeName && *e->attributeName) {
        std::fprintf(stderr, " attribute %s=\"%s\"", e->attributeName, e->attributeValue ? e->attributeValue : "");
    }
    std::fputc('\n', stderr);
}

// Word 1 of the handler table the reader calls: its reports. The writer's own word 1 would
// drop them.
inline ZentrovaError* ReportToUser(void*, int32_t severity, ZentrovaError* e) {
    if (e) {
        ZentrovaError shown = *e;
        if (shown.severity == 0) shown.severity = static_cast<uint64_t>(severity);
        PrintRecord(gPart.c_str(), &shown);
    }
    if (severity >= 3) ++gFatalReports;
    // A writer's error fails it: every later call of the part returns the same record, and
    // what the part still had is not written.
    if (e && e->category == 2 && severity >= 2) ++gWriterFailures;
    return nullptr;
}

inline void Check(ZentrovaError* e, const std::string& what) {
    if (!e) return;
    PrintRecord(what.c_str(), e);
    throw Failure{what};
}

// ---- Packages ---------------------------------------------------------------------------

inline bool IsDirectory(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A host container the caller keeps alive while the package is open (null: a zip file).
struct HostContainerRef {
    void* context = nullptr;
    const ZentrovaContainerProcs* procs = nullptr;
};

class Package {
public:
    // shown: the name the messages give (OUT for its staging file), path when empty.
    Package(const Api& api, const std::string& path, uint32_t mode, HostContainerRef folder,
            const std::string& shown = {})
        : api_(api) {
        const std::string what = "open " + (shown.empty() ? path : shown);
        if (folder.procs) {
            Check(api.mainWord<Zentrova_OpenKVDFileFromContainerProc>(ZENTROVA_MAIN_OPEN_KVD_FILE_FROM_CONTAINER)(
                      folder.context, folder.procs, mode, &handle_, nullptr),
                  what);
        } else {
            Check(api.mainWord<Zentrova_OpenKVDFileProc>(ZENTROVA_MAIN_OPEN_KVD_FILE)(path.c_str(), mode, &handle_,
                                                                                     nullptr, nullptr, nullptr),
                  what);
        }
    }
    ~Package() {
        if (handle_) api_.mainWord<Zentrova_CloseKVDFileProc>(ZENTROVA_MAIN_CLOSE_KVD_FILE)(handle_);
    }
    // A package whose close failed stays open: the destructor tries the close once more, so
    // that a failure that has passed (memory, room on the disk) still releases it.
    void close(const std::string& what) {
        ZentrovaError* e = api_.mainWord<Zentrova_CloseKVDFileProc>(ZENTROVA_MAIN_CLOSE_KVD_FILE)(handle_);
        if (!e) handle_ = nullptr;
        Check(e, "close " + what);
    }
    void* handle() const { return handle_; }

private:
    const Api& api_;
    void* handle_ = nullptr;
};

// Every file under a top-level folder of a package, as its path in the package.
inline std::vector<std::string> Files(const Api& api, void* package, uint32_t folder) {
    std::vector<std::string> paths;
    void* previous = nullptr;
    for (;;) {
        void* item = nullptr;
        ZentrovaError* e =
            api.pkgWord<KVDFile_GetNextItemProc>(ZENTROVA_KVDFILE_GET_NEXT_ITEM)(package, previous, &item, folder);
        if (previous) (*static_cast<const ZentrovaItemOps* const*>(previous))->destroy(previous);
        Check(e, std::string("list ") + kFolderTexts[folder]);
        if (!item) break;
        // The item is the host's until it is handed on as the previous one: whatever fails
        // before, it is ended.
        struct Held {
            void* item;
            ~Held() {
                if (item) (*static_cast<const ZentrovaItemOps* const*>(item))->destroy(item);
            }
        } held{item};
        const char* p = (*static_cast<const ZentrovaItemOps* const*>(item))->getPath(item);
        // An item that cannot say its path would be left out of the copy.
        if (!p) {
            std::fprintf(stderr, "%s: list %s: an item gave no path\n", gTool.c_str(), kFolderTexts[folder]);
            throw Failure{std::string("list ") + kFolderTexts[folder]};
        }
        paths.push_back(p);
        previous = item;
        held.item = nullptr;
    }
    return paths;
}

// Whether a name under LIBRARY/ is an XML part, which goes through the reader.
inline bool IsXmlPart(const std::string& name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".xml") == 0;
}

// ---- Copying ----------------------------------------------------------------------------

class Copier {
public:
    Copier(const Api& api, Package& in, Package& out) : api_(api), in_(in.handle()), out_(out.handle()) {
        for (int w = 0; w < kHandlerWords; ++w) table_[w] = api.writer[w];
        const KVDWriter_ReportErrorProc report = &ReportToUser;
        table_[ZENTROVA_KVD_WORD_ReportError] = reinterpret_cast<uint64_t>(report);
    }

    // A part through the reader into a writer on the same part of OUT. The name is the
    // part's name as suite 4 takes it: null for the document root. A library item's writer
    // starts at version 1.0: it is set to the document's version first, so that the item's
    // elements pass the same version gates as the document's.
    void copyPart(const char* name, const std::string& shown) {
        CheckInterrupted();
        void* writer = nullptr;
        Check(api_.pkgWord<KVDFile_OpenDocumentWriterProc>(ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER)(out_, name, 1, 1,
                                                                                                  &writer),
              "writer for " + shown);
        // Whatever fails from here on, the writer is closed.
        struct OpenWriter {
            const Api& api;
            void* package;
            void* writer;
            ~OpenWriter() {
                if (writer)
                    api.pkgWord<KVDFile_CloseDocumentWriterProc>(ZENTROVA_KVDFILE_CLOSE_DOCUMENT_WRITER)(package, writer);
            }
        } open{api_, out_, writer};
        if (name && documentVersion_) {
            const KVDWriter_SetExportPropertyProc set =
                reinterpret_cast<KVDWriter_SetExportPropertyProc>(api_.writer[ZENTROVA_KVD_WORD_SetExportProperty]);
            Check(set(writer, ZENTROVA_NS("/zentrova/export/property/set_kvdversion"), &documentVersion_),
                  "version for " + shown);
        }
        gPart = shown;
        // A read that stops returns why: a part that is not well-formed, a fatal report, or a
        // refusal of the writer, which then has not written the rest of the part. Its close
        // says so too, and leaves the part out of OUT.
        ZentrovaError* read =
            api_.pkgWord<KVDFile_ReadDocumentProc>(ZENTROVA_KVDFILE_READ_DOCUMENT)(in_, table_, name, writer);
        // A part that is not well-formed was reported through word 1 already.
        if (read && read->category != 0) PrintRecord(("read " + shown).c_str(), read);
        open.writer = nullptr;
        ZentrovaError* closed =
            api_.pkgWord<KVDFile_CloseDocumentWriterProc>(ZENTROVA_KVDFILE_CLOSE_DOCUMENT_WRITER)(out_, writer);
        if (read) throw Failure{"read " + shown};
        Check(closed, "finish " + shown);
        ++parts;
        copied.insert(name ? shown : "DOMDocument.xml");
    }

    // The document's kvdVersion ("2.2") as the writer's version number (22), from its header.
    void takeDocumentVersion() {
        const char *version = nullptr, *b, *c, *d;
        uint32_t x, y, z;
        ZentrovaError* e = api_.pkgWord<KVDFile_ReadDocumentHeaderProc>(ZENTROVA_KVDFILE_READ_DOCUMENT_HEADER)(
            in_, nullptr, &version, &b, &c, &d, &x, &y, &z);
        // The part was copied already, so a failure here is the package's, not the part's:
        // items copied without the version would lose what only newer versions write.
        Check(e, "header of DOMDocument.xml");
        if (!version) return;
        unsigned major = 0, minor = 0;
        if (std::sscanf(version, "%u.%u", &major, &minor) == 2 && major >= 2 && major < 10 && minor < 10)
            documentVersion_ = static_cast<int32_t>(major * 10 + minor);
    }

    // PaintBrushDefinitions.xml is optional: its header read tells whether it is there.
    bool hasPart(const char* name) {
        const char *a, *b, *c, *d;
        uint32_t x, y, z;
        ZentrovaError* e = api_.pkgWord<KVDFile_ReadDocumentHeaderProc>(ZENTROVA_KVDFILE_READ_DOCUMENT_HEADER)(
            in_, name, &a, &b, &c, &d, &x, &y, &z);
        return !(e && e->category == 3 && e->code == 9);
    }

    // Every file under a top-level folder, as its path in the package.
    std::vector<std::string> files(uint32_t folder) { return Files(api_, in_, folder); }

    // The folders above a file, made in OUT (zip packages keep no folder entries otherwise).
    void makeFolders(uint32_t folder, const std::string& name) {
        for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
            const std::string sub = name.substr(0, slash);
            if (!made_.insert(std::to_string(folder) + sub).second) continue;
            addFolder(folder, sub);
        }
    }

    // A folder under a top-level folder (the top-level folder itself for an empty name).
    void addFolder(uint32_t folder, const std::string& sub) {
        CheckInterrupted();
        void* item = nullptr;
        Check(api_.pkgWord<KVDFile_AddLibraryFolderProc>(ZENTROVA_KVDFILE_ADD_LIBRARY_FOLDER)(out_, sub.c_str(), &item,
                                                                                             folder),
              std::string("folder ") + kFolderTexts[folder] + sub);
        copied.insert(kFolderTexts[folder] + sub + (sub.empty() ? "" : "/"));
    }

    // A file as bytes, with its entry time.
    void copyRaw(uint32_t folder, const std::string& path) {
        CheckInterrupted();
        const std::string name = path.substr(std::strlen(kFolderTexts[folder]));
        void* item = nullptr;
        Check(api_.pkgWord<KVDFile_FindItemProc>(ZENTROVA_KVDFILE_FIND_ITEM)(in_, name.c_str(), &item, folder),
              "find " + path);
        if (!item) throw Failure{"find " + path};
        const ZentrovaItemOps& ops = **static_cast<const ZentrovaItemOps* const*>(item);
        uint32_t time = 0;
        const bool hasTime = ops.getModificationTime(item, &time) != 0 && time != 0;

        Stream in(true);
        Check(api_.pkgWord<KVDFile_OpenItemForReadingProc>(ZENTROVA_KVDFILE_OPEN_ITEM_FOR_READING)(
                  in_, item, &in.context, &in.inPtr),
              "read " + path);
        Stream out(false);
        Check(api_.pkgWord<KVDFile_OpenFileForWritingProc>(ZENTROVA_KVDFILE_OPEN_FILE_FOR_WRITING)(
                  out_, name.c_str(), &out.context, &out.outPtr, 1, 1, folder, hasTime ? &time : nullptr, 0),
              "write " + path);
        pump(in, out, path);
        ++raws;
        copied.insert(path);
    }

    // A settings file, when IN has it.
    void copySettings(uint32_t index, const char* shown) {
        CheckInterrupted();
        Stream in(true);
        Check(api_.pkgWord<KVDFile_OpenSettingsForReadingProc>(ZENTROVA_KVDFILE_OPEN_SETTINGS_FOR_READING)(
                  in_, index, &in.context, &in.inPtr),
              std::string("read ") + shown);
        if (!in.context) return;
        Stream out(false);
        Check(api_.pkgWord<KVDFile_OpenSettingsForWritingProc>(ZENTROVA_KVDFILE_OPEN_SETTINGS_FOR_WRITING)(
                  out_, index, &out.context, &out.outPtr, 1, nullptr),
              std::string("write ") + shown);
        pump(in, out, shown);
        ++raws;
        copied.insert(shown);
    }

    int parts = 0;
    int raws = 0;
    std::set<std::string> copied;  // the entries of OUT, by their names in IN

private:
    // A stream handed over by a package word; ended through its own table.
    struct Stream {
        explicit Stream(bool input) : isInput(input) {
            inTable.count = ZENTROVA_INPUT_STREAM_PROCS;
            outTable.count = ZENTROVA_OUTPUT_STREAM_PROCS;
        }
        ~Stream() { end(); }
        uint32_t end() {
            void* c = context;
            context = nullptr;
            if (!c) return 0;
            return isInput ? inTable.close(c) : outTable.close(c);
        }
        bool isInput;
        void* context = nullptr;
        ZentrovaInputStreamProcs inTable{};
        ZentrovaOutputStreamProcs outTable{};
        ZentrovaInputStreamProcs* inPtr = &inTable;
        ZentrovaOutputStreamProcs* outPtr = &outTable;
    };

    void pump(Stream& in, Stream& out, const std::string& what) {
        std::vector<char> buffer(1 << 16);
        for (;;) {
            CheckInterrupted();
            uint64_t n = 0;
            if (in.inTable.read(in.context, buffer.data(), buffer.size(), &n) != 0) throw Failure{"read " + what};
            if (n == 0) break;
            uint64_t written = 0;
            if (out.outTable.write(out.context, buffer.data(), n, &written) != 0 || written != n)
                throw Failure{"write " + what};
        }
        in.end();
        if (out.end() != 0) throw Failure{"finish " + what};  // closing finishes the entry
    }

    const Api& api_;
    void* in_;
    void* out_;
    int32_t documentVersion_ = 0;
    uint64_t table_[kHandlerWords];
    std::set<std::string> made_;
};

// ---- Entries the package suite does not reach ---------------------------------------------

// Every folder entry of IN under a top-level folder (or one of them itself) that the copy has
// not made yet: an empty folder is an entry of the package too.
inline void CopyFolders(Copier& copier, const Entries& entries) {
    const std::set<std::string> made = WithTheirFolders(std::vector<std::string>(copier.copied.begin(), copier.copied.end()));
    for (const std::string& name : entries.names) {
        if (name.back() != '/' || made.count(name)) continue;
        for (uint32_t folder = 0; folder < 5; ++folder) {
            const std::string top = kFolderTexts[folder];
            if (name.compare(0, top.size(), top) != 0) continue;
            const std::string sub = name.substr(top.size(), name.size() - top.size() - (name.size() > top.size() ? 1 : 0));
            copier.addFolder(folder, sub);
        }
    }
}

// The entries of IN that OUT does not hold: those the package suite does not reach (no
// reason given), and what the storage holds beside its entries (with the reason).
inline std::vector<Entries::Apart> LeftOut(const Entries& entries, const std::set<std::string>& copied) {
    const std::set<std::string> held = WithTheirFolders(std::vector<std::string>(copied.begin(), copied.end()));
    std::vector<Entries::Apart> out;
    for (const std::string& name : entries.names)
        if (!held.count(name)) {
            // Under a folder the package suite reaches, only a name it does not open as it
            // stands ("LIBRARY//x.png") is left out.
            bool reached = false;
            for (const char* top : kFolderTexts) reached = reached || LiesUnder(name, top);
            out.push_back({name, reached ? "a name the package does not open as it stands" : ""});
        }
    for (const Entries::Apart& a : entries.apart) out.push_back(a);
    return out;
}

// The entries of a package at a path, as its host stores them.
inline Entries ListEntries(const std::string& path, const host::FolderContainer* folder) {
    if (folder) return FolderEntries(*folder);
    Entries entries;
    std::string why;
    if (!ZipEntries(path, &entries, &why)) Refuse(path + ": its entries cannot be listed: " + why);
    return entries;
}

// The entries of a host container the caller holds, walked through its own table.
inline Entries HostEntries(HostContainerRef c) {
    Entries entries;
    void* e = nullptr;
    const ZentrovaContainerEntryProcs* t = nullptr;
    if (c.procs->getFirstEntry(c.context, &e, &t) != 0) Refuse("the entries of IN cannot be listed");
    while (e) {
        const char* path = nullptr;
        uint32_t kind = 0;
        const bool ok = t->getPath(e, &path) == 0 && path && t->getKind(e, &kind) == 0;
        std::string name = ok ? path : "";
        t->release(e);
        if (!ok) Refuse("the entries of IN cannot be listed");
        if (kind == ZENTROVA_ENTRY_FOLDER && (name.empty() || name.back() != '/')) name += '/';
        entries.names.push_back(name);
        e = nullptr;
        if (c.procs->getNextEntry(c.context, &e, &t) != 0) Refuse("the entries of IN cannot be listed");
    }
    return entries;
}

// ---- The whole copy ---------------------------------------------------------------------

// IN and OUT are each a zip package, or a folder (an existing folder, or an OUT ending in
// "/"); or a host container the caller holds (inHost, outHost), whose path is only shown.
// A zip file or folder OUT is written into a staging file or folder beside it, which takes
// its place once the copy is whole: whatever ends the copy before, the staging goes and OUT
// stays as it was. Answers an ExitStatus; a failure is told on standard error and thrown
// (Failure).
inline int Copy(const Api& api, const std::string& inPath, const std::string& outPath, HostContainerRef inHost = {},
                HostContainerRef outHost = {}, bool quiet = false) {
    gFatalReports = 0;
    gWriterFailures = 0;
    Target target;
    if (!outHost.procs) target = CheckTarget(inPath, outPath, inHost.procs != nullptr);

    // Declared in this order, so that the packages go before their containers and the
    // containers before the staging they are over.
    std::unique_ptr<host::FolderContainer> inFolder;
    if (!inHost.procs && target.inIsFolder) inFolder = std::make_unique<host::FolderContainer>(inPath);
    if (inFolder) inHost = {inFolder->context(), inFolder->procs()};
    Package in(api, inPath, ZENTROVA_OPEN_READ, inHost);
    const Entries entries = inFolder || !inHost.procs ? ListEntries(inPath, inFolder.get()) : HostEntries(inHost);
    for (const std::string& name : entries.twice)
        Say("warning: " + inPath + " holds " + name + " more than once; the copy has the last of them");
    if (std::find(entries.names.begin(), entries.names.end(), "DOMDocument.xml") == entries.names.end())
        Refuse(inPath + " has no DOMDocument.xml: there is no document to copy");

    std::unique_ptr<Staging> staging;
    std::unique_ptr<host::FolderContainer> outFolder;
    if (!outHost.procs) {
        staging = std::make_unique<Staging>(target);
        if (target.outIsFolder) {
            outFolder = std::make_unique<host::FolderContainer>(staging->path());
            outHost = {outFolder->context(), outFolder->procs()};
        }
    }
    Package out(api, staging ? staging->path() : outPath, ZENTROVA_OPEN_CREATE, outHost, outPath);
    Copier copier(api, in, out);
    // What the open of a new package writes.
    for (const char* made : {"mimetype", "LIBRARY/", "META-INF/", "publishtemplates/"}) copier.copied.insert(made);

    copier.copyPart(nullptr, "DOMDocument.xml");
    copier.takeDocumentVersion();
    if (copier.hasPart("PaintBrushDefinitions.xml"))
        copier.copyPart("PaintBrushDefinitions.xml", "PaintBrushDefinitions.xml");
    for (uint32_t folder = 0; folder < 5; ++folder) {
        const size_t prefix = std::strlen(kFolderTexts[folder]);
        for (const std::string& path : copier.files(folder)) {
            const std::string name = path.substr(prefix);
            copier.makeFolders(folder, name);
            if (folder == ZENTROVA_FOLDER_LIBRARY && IsXmlPart(name))
                copier.copyPart(name.c_str(), path);
            else
                copier.copyRaw(folder, path);
        }
    }
    const char* settings[] = {"META-INF/metadata.xml", "MobileSettings.xml", "PublishSettings.xml"};
    for (uint32_t k = 0; k < 3; ++k) copier.copySettings(k, settings[k]);
    CopyFolders(copier, entries);

    CheckInterrupted();
    out.close(outPath);
    in.close(inPath);
    if (gFatalReports != 0 || gWriterFailures != 0) return kExitFailed;

    // Everything said after OUT takes the copy is made before, so that nothing can fail then.
    const std::vector<Entries::Apart> left = LeftOut(entries, copier.copied);
    std::string report;
    if (!left.empty()) {
        report = gTool + ": " + std::to_string(left.size()) + (left.size() == 1 ? " entry" : " entries") + " of " +
                 inPath + " not in the copy (the package suite reaches DOMDocument.xml, PaintBrushDefinitions.xml, "
                 "the settings files and what lies under LIBRARY/, bin/, reserved/, scripts/ and publishtemplates/):\n";
        for (const Entries::Apart& a : left) report += "  " + a.name + (a.reason.empty() ? "" : " (" + a.reason + ")") + "\n";
    }
    if (staging) staging->place();
    std::fputs(report.c_str(), stderr);
    if (!quiet)
        std::printf("%s: %s -> %s: %d parts through the reader and writer, %d files as streams%s\n", gTool.c_str(),
                    inPath.c_str(), outPath.c_str(), copier.parts, copier.raws,
                    left.empty() ? "" : "; entries left out");
    return left.empty() ? kExitCopied : kExitLeftOut;
}

}  // namespace kvdcopy
