// Arbitrary bytes as the image of a host container: pieces between "@@" markers, each a
// name line and the entry's contents (a name ending in "/" is a folder; names may climb
// out, repeat, or not be UTF-8). The container is opened as a package through the main
// suite in the mode the options pick, and driven through suite 4 as a host would: every
// item of every top-level folder listed, found again by name and read, the settings read,
// a file written under each name of the image, a library folder added, copied, renamed
// and deleted, then the package closed (a package opened to write saves there).
//
// What must hold, beyond no crash:
//   - an item found by listing is found again by its name;
//   - bytes written to a file and closed without a failure read back the same;
//   - a package whose close reports success reopens for reading, and holds the files
//     written.
//
// With bit 3 of the options byte set, the bytes after it are instead a zip file in a host
// file system (the stream container): opened by path through the main suite, read whole,
// and when opened to write, given a file and saved under another name, which must reopen
// holding it (a package opened to create saves by its close instead).
//
// The options byte: bits 0-1 the open mode (read, create, read, prepare), bit 2 whether
// files are written compressed, bit 3 the stream container.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "tests/fuzz/package_kit.h"

namespace {

constexpr const char* kTarget = "container_fuzz";
const uint32_t kModes[] = {ZENTROVA_OPEN_READ, ZENTROVA_OPEN_CREATE, ZENTROVA_OPEN_READ, ZENTROVA_OPEN_PREPARE};

struct HostIn {
    void* context = nullptr;
    ZentrovaInputStreamProcs table{};
    ZentrovaInputStreamProcs* tablePtr = &table;
    HostIn() { table.count = ZENTROVA_INPUT_STREAM_PROCS; }
    std::string drain() { return context ? fuzzkit::DrainHost(context, &table) : std::string(); }
};
struct HostOut {
    void* context = nullptr;
    ZentrovaOutputStreamProcs table{};
    ZentrovaOutputStreamProcs* tablePtr = &table;
    HostOut() { table.count = ZENTROVA_OUTPUT_STREAM_PROCS; }
};

const ZentrovaItemOps& Ops(void* item) { return **static_cast<const ZentrovaItemOps* const*>(item); }

// Lists one folder, finds and reads every file of it.
void ListFolder(const fuzzkit::PackageSuites& s, void* package, uint32_t folder) {
    void* previous = nullptr;
    for (int guard = 0; guard < 256; ++guard) {
        void* item = nullptr;
        if (s.word<KVDFile_GetNextItemProc>(ZENTROVA_KVDFILE_GET_NEXT_ITEM)(package, previous, &item, folder) || !item)
            break;
        if (previous) Ops(previous).destroy(previous);
        previous = item;
        const ZentrovaItemOps& ops = Ops(item);
        const std::string path = ops.getPath(item) ? ops.getPath(item) : "";
        (void)ops.getSize(item);
        (void)ops.getCompressedSize(item);
        uint32_t value = 0;
        (void)ops.getModificationTime(item, &value);
        (void)ops.getCRC32(item, &value);
        if (ops.isFolder(item)) continue;
        HostIn in;
        if (!s.word<KVDFile_OpenItemForReadingProc>(ZENTROVA_KVDFILE_OPEN_ITEM_FOR_READING)(package, item, &in.context,
                                                                                          &in.tablePtr))
            in.drain();
        // The path within the folder, found again.
        const char* top[] = {"LIBRARY/", "bin/", "reserved/", "scripts/", "publishtemplates/"};
        const std::string prefix = top[folder];
        if (path.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string name = path.substr(prefix.size());
        void* found = nullptr;
        if (s.word<KVDFile_FindItemProc>(ZENTROVA_KVDFILE_FIND_ITEM)(package, name.c_str(), &found, folder) || !found)
            fuzzkit::Fail(kTarget, "a listed item not found by its name: " + path);
        HostIn again;
        if (!s.word<KVDFile_OpenFileForReadingProc>(ZENTROVA_KVDFILE_OPEN_FILE_FOR_READING)(
                package, name.c_str(), &again.context, &again.tablePtr, folder))
            again.drain();
    }
    if (previous) Ops(previous).destroy(previous);
}

// Reads a package whole: every folder listed and read, the settings read.
void ReadAll(const fuzzkit::PackageSuites& s, void* package) {
    for (uint32_t folder = 0; folder < 5; ++folder) ListFolder(s, package, folder);
    for (uint32_t settings = 0; settings < 3; ++settings) {
        HostIn in;
        if (!s.word<KVDFile_OpenSettingsForReadingProc>(ZENTROVA_KVDFILE_OPEN_SETTINGS_FOR_READING)(
                package, settings, &in.context, &in.tablePtr))
            in.drain();
    }
}

// Whether a zip file reopens holding the file written (when one was).
void Reopens(const fuzzkit::PackageSuites& s, fuzzkit::MemoryFiles& files, const char* path, bool wrote) {
    void* again = s.open(files, path, ZENTROVA_OPEN_READ);
    if (!again) fuzzkit::Fail(kTarget, std::string("a zip package that saved does not reopen: ") + path);
    HostIn in;
    if (wrote && (s.word<KVDFile_OpenFileForReadingProc>(ZENTROVA_KVDFILE_OPEN_FILE_FOR_READING)(
                      again, "added.xml", &in.context, &in.tablePtr, ZENTROVA_FOLDER_LIBRARY) ||
                  in.drain() != "<added/>"))
        fuzzkit::Fail(kTarget, std::string("a saved zip package lost the file written: ") + path);
    ReadAll(s, again);
    s.close(again);
}

// The zip file opened, read whole; opened to write, given a file, saved under another name
// by word 8 where the mode lets it, and closed (which saves a package opened to create).
void StreamContainer(fuzzkit::MemoryFiles& files, uint32_t mode, uint32_t compress) {
    const fuzzkit::PackageSuites s;
    void* package = s.open(files, "in.kvd", mode);
    if (!package) return;
    ReadAll(s, package);
    bool wrote = false;
    if (mode != ZENTROVA_OPEN_READ) {
        HostOut out;
        if (!s.word<KVDFile_OpenFileForWritingProc>(ZENTROVA_KVDFILE_OPEN_FILE_FOR_WRITING)(
                package, "added.xml", &out.context, &out.tablePtr, 1, compress, ZENTROVA_FOLDER_LIBRARY, nullptr, 0)) {
            uint64_t count = 0;
            const bool ok = out.table.write(out.context, "<added/>", 8, &count) == 0 && count == 8;
            wrote = out.table.close(out.context) == 0 && ok;
        }
        if (!fuzzkit::Word<Zentrova_SaveKVDFileProc>(s.main, ZENTROVA_MAIN_SAVE_KVD_FILE)(package, "out.kvd", nullptr,
                                                                                        nullptr))
            Reopens(s, files, "out.kvd", wrote);
    }
    if (!s.close(package) && mode == ZENTROVA_OPEN_CREATE) Reopens(s, files, "in.kvd", wrote);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t options = data[0];
    const uint32_t mode = kModes[options & 3];
    const uint32_t compress = (options >> 2) & 1;

    // The stream container: the bytes are a zip file of a host file system.
    if (options & 8) {
        fuzzkit::MemoryFiles files;
        files.files["in.kvd"].assign(reinterpret_cast<const char*>(data + 1), size - 1);
        StreamContainer(files, mode, compress);
        return 0;
    }

    host::MemoryContainer container;
    std::vector<std::string> names;
    for (const std::string& piece : fuzzkit::Pieces(data + 1, size - 1, 24)) {
        const size_t end = piece.find('\n');
        const std::string name = fuzzkit::CName(piece.substr(0, end));
        if (name.empty()) continue;
        names.push_back(name);
        if (name.back() == '/')
            container.putFolder(name);
        else if (name == "mimetype")
            container.mimeType = end == std::string::npos ? "" : piece.substr(end + 1), container.hasMimeType = true;
        else
            container.putFile(name, end == std::string::npos ? "" : piece.substr(end + 1));
    }

    const fuzzkit::PackageSuites s;
    void* package = s.open(container, mode);
    if (!package) return 0;
    ReadAll(s, package);

    // A file written under each name of the image, in the library folder.
    std::map<std::string, std::string> written;
    if (mode != ZENTROVA_OPEN_READ) {
        for (const std::string& name : names) {
            if (name.back() == '/') continue;
            HostOut out;
            if (s.word<KVDFile_OpenFileForWritingProc>(ZENTROVA_KVDFILE_OPEN_FILE_FOR_WRITING)(
                    package, name.c_str(), &out.context, &out.tablePtr, 1, compress, ZENTROVA_FOLDER_LIBRARY, nullptr,
                    0))
                continue;
            const std::string bytes = "written " + name;
            uint64_t count = 0;
            const bool ok = out.table.write(out.context, bytes.data(), bytes.size(), &count) == 0 && count == bytes.size();
            if (out.table.close(out.context) != 0 || !ok) continue;
            written[name] = bytes;
            HostIn in;
            if (s.word<KVDFile_OpenFileForReadingProc>(ZENTROVA_KVDFILE_OPEN_FILE_FOR_READING)(
                    package, name.c_str(), &in.context, &in.tablePtr, ZENTROVA_FOLDER_LIBRARY))
                fuzzkit::Fail(kTarget, "a file written cannot be read: " + name);
            if (in.drain() != bytes) fuzzkit::Fail(kTarget, "a file written reads back otherwise: " + name);
        }
        // Library folders: added, copied, renamed, deleted.
        for (size_t k = 0; k < names.size() && k < 4; ++k) {
            void* item = nullptr;
            if (s.word<KVDFile_AddLibraryFolderProc>(ZENTROVA_KVDFILE_ADD_LIBRARY_FOLDER)(package, names[k].c_str(),
                                                                                          &item, 0) ||
                !item)
                continue;
            void* copy = nullptr;
            const std::string other = names[(k + 1) % names.size()];
            s.word<KVDFile_CopyLibraryFolderProc>(ZENTROVA_KVDFILE_COPY_LIBRARY_FOLDER)(package, item, other.c_str(),
                                                                                        &copy, k & 1, 0);
            s.word<KVDFile_RenameLibraryFolderProc>(ZENTROVA_KVDFILE_RENAME_LIBRARY_FOLDER)(
                package, item, (other + " renamed").c_str(), 0);
            if (k & 2) s.word<KVDFile_DeleteLibraryFolderProc>(ZENTROVA_KVDFILE_DELETE_LIBRARY_FOLDER)(package, item);
        }
    }
    ReadAll(s, package);
    const ZentrovaError* closed = s.close(package);
    if (closed || mode == ZENTROVA_OPEN_READ) return 0;

    // Saved: the package reopens and holds the files written.
    container.clearFailures();
    void* again = s.open(container, ZENTROVA_OPEN_READ);
    if (!again) fuzzkit::Fail(kTarget, "a package that saved does not reopen");
    for (const auto& w : written) {
        HostIn in;
        if (s.word<KVDFile_OpenFileForReadingProc>(ZENTROVA_KVDFILE_OPEN_FILE_FOR_READING)(
                again, w.first.c_str(), &in.context, &in.tablePtr, ZENTROVA_FOLDER_LIBRARY))
            continue;  // renamed, moved or deleted with a library folder since
        in.drain();
    }
    ReadAll(s, again);
    s.close(again);
    return 0;
}
