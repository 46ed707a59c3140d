// The document package object behind suite 4: one opened KVD package (a zip package or a
// container the host supplies), seen as a tree of entries, and the items it hands out for
// the files and folders under the top-level folders.
//
// The host holds a KVDFile* and an IZTItem* as opaque handles; the item's virtual slots are
// part of the boundary (ZentrovaItemOps in zentrova.h gives the host's view of them).
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/vocab/hash_tables.h"
#include "package/bridges.h"
#include "package/container_wrappers.h"
#include "reader/kvd_reader.h"
#include "zentrova.h"
#include "zentrova_client.hpp"

namespace zent {

// ---- Items ------------------------------------------------------------------------------

// zent::IZTItem is public (include/zentrova_client.hpp): its slot order is the host's view
// of an item (ZentrovaItemOps).

class KVDItem : public IZTItem {
public:
    explicit KVDItem(EntryRef entry);
    bool isFolder() override { return isFolder_; }
    const char* getPath() override;
    uint64_t getSize() override;
    uint64_t getCompressedSize() override;
    bool getModificationTime(uint32_t* time) override;
    bool getCRC32(uint32_t* crc) override;
    bool remove() override;
    ~KVDItem() override {}

    // The entry when the item is a file (resp. a folder), else empty.
    EntryRef getEntry() const { return isFolder_ ? nullptr : entry_; }
    EntryRef getFolderEntry() const { return isFolder_ ? entry_ : nullptr; }
    // A file item's entry after its file was written anew.
    void setEntry(EntryRef entry) { entry_ = std::move(entry); }

private:
    std::string path_;
    EntryRef entry_;
    bool isFolder_;
};

// ---- The package object -----------------------------------------------------------------

// The five top-level folders (folder index 0..4) and the three settings files (0..2).
constexpr uint32_t kKVDFolderCount = 5;
constexpr uint32_t kKVDSettingsCount = 3;
// The folder text of an index, or null outside 0..4.
const char* KVDFolderText(uint32_t index);
// The settings entry of an index, or null outside 0..2.
const char* KVDSettingsName(uint32_t index);

class KVDFile {
public:
    KVDFile();  // no container: the object holds no entries
    KVDFile(ContainerRef container, uint32_t openMode);
    virtual ~KVDFile();
    KVDFile(const KVDFile&) = delete;
    KVDFile& operator=(const KVDFile&) = delete;

    // Clears the object's record, sets category and code (severity 3: the word failed) and
    // returns it.
    xqvs::QVSError* fail(uint64_t category, int64_t code);
    // The container; an object made without one throws zent::error 1.
    ZentrovaCustomContainer& requireContainer();
    // Takes an item into the objects destroyed with the package.
    void own(std::unique_ptr<IZTItem> item);

    ContainerRef container;
    uint32_t openMode = 0;
    xqvs::QVSError error;
    std::string folderPath;           // result buffer of the folder-path word
    std::ostringstream numberFormatter;  // counters of the href word (C locale)
    std::set<std::string> issuedHrefs;
    std::string href;
    std::string identifier;
    KVD_Function_Hash_Table functionNames;
    KVD_Keyword_Hash_Table keywords;
    std::string headerVersion, headerCreator, headerPlatform, headerVersionInfo;
    KVDReadTexts readTexts;  // texts of the record a read that a report stopped returns
    std::vector<IZTItem*> ownedItems;
    void* referenceCallbacks[3] = {nullptr, nullptr, nullptr};
    uint8_t hasContainer = 0;
};

// ---- Suite 4 ----------------------------------------------------------------------------

// Fills the 34-word table in place and stores its address; returns 0.
uint32_t LoadKVDFileSuite(const uint64_t** table);

// ---- Main-suite words that open, save and close packages --------------------------------

ZentrovaError* Zentrova_OpenKVDFile(const char* path, uint32_t mode, void** package, void* fsContext,
                                    const char* proxyName, const ZentrovaFileSystemProcs* fs);
ZentrovaError* Zentrova_SaveKVDFile(void* package, const char* target, const char* proxyName,
                                    const char* dropEntry);
ZentrovaError* Zentrova_CloseKVDFile(void* package);
ZentrovaError* Zentrova_OpenKVDFileFromContainer(void* containerContext, const ZentrovaContainerProcs* container,
                                                 uint32_t mode, void** package, const char* proxyName);

// The package set-up shared by both openings: wraps the container, writes the mimetype,
// marker and standard folders as the mode asks, and makes the package object. Null and the
// object in *package, or the static package-open record {3, 2, 3}; on failure the wrapper
// is detached, so the container is the caller's again.
xqvs::QVSError* OpenKVDPackage(ICustomContainer* container, uint32_t mode, KVDFile** package, const char* proxyName);

// The zip container behind an open by path: status 0 and the container, or non-zero.
// fileSystem may be null (the default file system); the container keeps its own copy.
uint32_t OpenZipContainer(const char* path, uint32_t mode, PrivateZentrovaIQVSFileSystem* fileSystem,
                          ICustomContainer** container);
// Whether the container takes its changes only at close (a zip package opened in mode 1,
// whose saveAs is refused while its update runs): a save then fails before any change.
bool SavesOnlyAtClose(ZentrovaCustomContainer& container);
// Completes the data of an entry behind an output stream a container handed out, now: 0
// when it is complete, else non-zero. Streams that complete only when deleted answer 0.
uint32_t FinishEntryData(xqvs::IQVSOutputStream* stream);

}  // namespace zent
