// Package words on library folders and items: add, delete, rename and copy a folder,
// iterate the files under a top-level folder, look an entry up by name.
#include <cstring>

#include "package/kvd_file_words.h"

namespace zent {

namespace {

constexpr uint64_t kDoc = kCategoryDocument;
constexpr uint64_t kWriter = kCategoryWriter;

// A new item over the entry, kept by the package and handed to the host.
void HandOwnedItem(KVDFile& f, EntryRef entry, void** out) {
    auto item = std::make_unique<KVDItem>(std::move(entry));
    IZTItem* raw = item.get();
    f.own(std::move(item));
    *out = raw;
}

// The folder item's path, for the folder operations; a file item is refused.
std::string FolderPathOf(void* item) {
    KVDItem& k = ItemOf(item);
    if (!k.isFolder()) throw error(2);
    return k.getFolderEntry()->getPath();
}

bool StartsWith(const char* path, const char* prefix) {
    return std::strncmp(path, prefix, std::strlen(prefix)) == 0;
}

// Whether the words that take a name within the folder (find, open) reach this very file by
// the name its path gives. A flat container can hold spellings they do not: "LIBRARY//x" is
// looked up as "LIBRARY/x", which need not be there or may be another file, and "bin/x:dat"
// gives the name "x:dat", refused for its drive-like start. Such files are left out of the
// listing, as the zip container's walk leaves out its archive names of that kind; they stay
// stored, and a save keeps them.
bool OpensByName(uint32_t folder, const char* path, const char* prefix) {
    std::string entry;
    return FolderEntryOf(folder, path + std::strlen(prefix), &entry) && entry == path && entry.back() != '/';
}

}  // namespace

ZentrovaError* KVDFile_AddLibraryFolder(void* package, const char* name, void** item, uint32_t folder) {
    return PackageWord(package, kWriter, 17, [&](KVDFile& f) -> xqvs::QVSError* {
        if (!item) throw error(9);
        const std::string path = FolderEntry(folder, name);
        EntryRef e = f.requireContainer().getFolder(path.c_str(), 0);
        e->createFolder();
        HandOwnedItem(f, std::move(e), item);
        return nullptr;
    });
}

ZentrovaError* KVDFile_DeleteLibraryFolder(void* package, void* item) {
    return PackageWord(package, kWriter, 18, [&](KVDFile& f) -> xqvs::QVSError* {
        const std::string path = FolderPathOf(item);
        f.requireContainer().removeFolder(path.c_str());
        return nullptr;
    });
}

// A move onto the folder itself, below it or onto a folder that holds it would remove what
// it copies (an empty new name makes the target the top-level folder itself): refused
// before the container is asked, so nothing is deleted.
ZentrovaError* KVDFile_RenameLibraryFolder(void* package, void* item, const char* newName, uint32_t folder) {
    return PackageWord(package, kWriter, 20, [&](KVDFile& f) -> xqvs::QVSError* {
        const std::string source = FolderPathOf(item);
        const std::string target = FolderEntry(folder, newName);
        if (FoldersOverlap(source, target)) return f.fail(kWriter, 20);
        f.requireContainer().moveFolder(source.c_str(), target.c_str());
        return nullptr;
    });
}

// The same overlap is refused for a copy: with overwrite, a target holding the source
// would be removed before the copy, and a target below the source would copy into itself.
ZentrovaError* KVDFile_CopyLibraryFolder(void* package, void* item, const char* newName, void** newItem,
                                         uint32_t overwrite, uint32_t folder) {
    return PackageWord(package, kWriter, 19, [&](KVDFile& f) -> xqvs::QVSError* {
        if (!newItem) throw error(9);
        const std::string source = FolderPathOf(item);
        const std::string target = FolderEntry(folder, newName);
        if (FoldersOverlap(source, target)) return f.fail(kWriter, 19);
        ZentrovaCustomContainer& c = f.requireContainer();
        c.copyFolder(source.c_str(), target.c_str(), FlagSet(overwrite) ? 1 : 0);
        HandOwnedItem(f, c.getFolder(target.c_str(), 0), newItem);
        return nullptr;
    });
}

// The walk is the container's own entry iteration; the previous item only says whether to
// start it again. Files only, at any depth under the folder, by a plain byte prefix test,
// and only those the name within the folder opens.
ZentrovaError* KVDFile_GetNextItem(void* package, void* previous, void** item, uint32_t folder) {
    return PackageWord(package, kDoc, 9, [&](KVDFile& f) -> xqvs::QVSError* {
        if (!item) throw error(9);
        const char* prefix = KVDFolderText(folder);
        if (!prefix) throw error(9);
        ZentrovaCustomContainer& c = f.requireContainer();
        EntryRef e = previous ? c.getNextEntry() : c.getFirstEntry();
        *item = nullptr;
        for (; e; e = c.getNextEntry()) {
            if (e->getKind() != kEntryFile || !StartsWith(e->getPath(), prefix) ||
                !OpensByName(folder, e->getPath(), prefix))
                continue;
            *item = static_cast<IZTItem*>(new KVDItem(std::move(e)));  // the host's
            break;
        }
        return nullptr;
    });
}

ZentrovaError* KVDFile_FindItem(void* package, const char* name, void** item, uint32_t folder) {
    return PackageWord(package, kDoc, 9, [&](KVDFile& f) -> xqvs::QVSError* {
        if (!item) throw error(9);
        *item = nullptr;
        const std::string path = FolderEntry(folder, name);
        ZentrovaCustomContainer& c = f.requireContainer();
        switch (c.getEntryKind(path.c_str())) {
            case kEntryFolder: HandOwnedItem(f, c.getFolder(path.c_str(), 1), item); break;
            case kEntryFile: HandOwnedItem(f, c.getFile(path.c_str(), 1), item); break;
            default: break;
        }
        return nullptr;
    });
}

}  // namespace zent
