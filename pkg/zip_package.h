// A package stored as a zip archive: the package object, its file and directory entries
// and the entry iterator.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "pkg/package.h"
#include "pkg/paths.h"
#include "pkg/zip_records.h"

namespace pkg::zip {

class ZipPackage;
class ZipPkgStream;
class ZipPkgFile;

class ZipPkgEntry : public BasePkgEntry, public std::enable_shared_from_this<ZipPkgEntry> {
public:
    ZipPkgEntry(ZipPackage* package, std::string path, uint32_t kind, uint32_t method, uint64_t reserved);
    ~ZipPkgEntry() override;

    // Writes the entry into the update's output (its current data, or its stored bytes
    // unchanged when it has not changed).
    virtual void copyToOutput() = 0;
    // After a commit that wrote a central directory: the new records become current.
    virtual void resetAfterCommit() = 0;
    // After an aborted update: the new records are forgotten.
    virtual void revert();

    // The package, or code 24 once the package is gone.
    ZipPackage& zip() const;
    void orphan() { zip_ = nullptr; }

    // Library-internal state (records of the data the package holds now and of the data
    // being written into an update's output).
    ZipPackage* zip_;
    std::unique_ptr<ZpLocalFileEntry> currentLocal_;
    std::unique_ptr<ZpLocalFileEntry> newLocal_;
    std::shared_ptr<ZpCentralDirEntry> currentCentral_;
    std::shared_ptr<ZpCentralDirEntry> newCentral_;
    uint64_t sizeHint_ = 0;
    uint32_t crcHint_ = 0;
    bool written_ = false;          // a file: opened for writing; a directory: new
    bool creationPending_ = false;  // a new directory whose creation was not asked for yet
    bool copiedInUpdate_ = false;   // already written into the current update's output

    // What a removal does to the entry's records.
    void removeRecords();
    // Notes a change that waits for an update (or for the current update's end).
    void noteChange();
    // Takes the record and its local header (read from the package file).
    void takeRecord(const std::shared_ptr<ZpCentralDirEntry>& record);
    // Makes the new records of an entry that starts writing into the update's output.
    void prepareInPlaceRecords(bool raw);
    // The sizes after the data, on the new records.
    void setFinalSizes(uint64_t uncompressed, uint64_t compressed, bool rawCopy = false);
};

class ZipPkgFile : public ZipPkgEntry, public BasePkgFile {
public:
    ZipPkgFile(ZipPackage* package, std::string path, uint32_t method, uint64_t reserved = 0);
    ~ZipPkgFile() override;

    // IPkgEntry
    void remove() override;
    std::shared_ptr<IPkgFile> asFile() override;
    std::shared_ptr<IPkgDirectory> asDirectory() override;
    // ZipPkgEntry
    void copyToOutput() override;
    void resetAfterCommit() override;
    // IPkgFile
    std::shared_ptr<IPkgStream> openStream(uint32_t mode, bool raw) override;
    uint64_t getLength() override { return getSize(); }
    uint64_t getStoredLength() override { return getCompressedSize(); }
    uint64_t getSize() override;
    uint64_t getCompressedSize() override;
    void setSize(uint64_t size) override { sizeHint_ = size; }
    uint32_t getCRC() override;
    void setCRC(uint32_t crc) override { crcHint_ = crc; }
    std::string resolvePath(const std::string& reference) override;
    std::string getProperty(int32_t id) override;
    void setProperty(int32_t id, const std::string& value) override;

    // Temporary data: the entry's data written outside an update, or (kind 1) an
    // uncompressed copy of its stored data made for seeking.
    enum : uint32_t { kTempData = 0, kTempFilling = 1 };
    void createTempData(uint32_t kind);
    std::shared_ptr<IPkgFSFile> getTempFile(bool allowFilling);
    void closeTempFile();
    void discardTempData();
    void extractToTemp();
    bool hasTempData() const { return tempName_ != nullptr; }
    uint32_t tempKind() const { return tempKind_; }
    // The temporary file holds data written since the last commit (not a copy of the
    // stored data): its size and CRC-32 are the hints, not the stored record's.
    bool dataIsInTemp() const { return tempWritten_ && hasTempData() && !newCentral_; }

    // The temporary file an update finds is kept aside, untouched, when the update first
    // writes the entry into a temporary file, so that an abort can put it back; a commit
    // drops it.
    void noteUpdateStart();
    void restoreTempAside();
    void dropTempAside();

    // Closes every open stream (failures are passed on after all were closed).
    void finishStreams();
    void addStream(ZipPkgStream* s) { streams_.push_back(s); }
    void removeStream(ZipPkgStream* s);
    bool hasStreams() const { return !streams_.empty(); }
    bool beingWritten() const;
    // The temporary file is shared by the file's streams. A writer that closes while others
    // still use it flushes it, so that a failure still reaches the writer's close.
    void flushTempFile();
    // Temporary files whose data streams were still reading when the file was written anew;
    // they go when the last stream of the file closes.
    void dropRetiredTempData() noexcept;

private:
    std::vector<ZipPkgStream*> streams_;
    uint32_t tempKind_ = kTempData;
    std::shared_ptr<IPkgFSFile> tempFile_;
    std::shared_ptr<IPkgFSFileName> tempName_;
    bool tempWritten_ = false;

    void setTempAside();
    bool readersOfTempDataOnly() const;
    std::vector<std::pair<std::shared_ptr<IPkgFSFile>, std::shared_ptr<IPkgFSFileName>>> retired_;
    bool tempPredatesUpdate_ = false;  // the temporary file was there when the update began
    bool writtenInUpdate_ = false;     // opened for writing during the current update
    std::shared_ptr<IPkgFSFile> asideFile_;
    std::shared_ptr<IPkgFSFileName> asideName_;
    uint32_t asideKind_ = kTempData;
    bool asideWritten_ = false;
};

class ZipPkgDirectory : public ZipPkgEntry, public IPkgDirectory {
public:
    ZipPkgDirectory(ZipPackage* package, std::string path, uint64_t reserved = 0);
    ~ZipPkgDirectory() override;

    void remove() override;
    std::shared_ptr<IPkgFile> asFile() override;
    std::shared_ptr<IPkgDirectory> asDirectory() override;
    void copyToOutput() override;
    void resetAfterCommit() override;
    void create() override;
};

class ZipPackage : public BasePackage, public std::enable_shared_from_this<ZipPackage> {
public:
    // Over a named file, opened by open().
    ZipPackage(std::shared_ptr<IPkgFSFileName> name, IPkgFileSystem* fs, IPkgOptions* options,
               IXMLParser* parser);
    // Over a file already open; its mode is the access mode. Run load() next.
    ZipPackage(std::shared_ptr<IPkgFSFile> file, IPkgOptions* options, IXMLParser* parser);
    ~ZipPackage() override;

    void open(uint32_t accessMode);
    void load();

    // IPackage
    void beginUpdate() override;
    void beginRewriteAs(const std::string& path, uint32_t mode) override;
    void beginRewrite(const std::shared_ptr<IPkgFSFileName>& name, uint32_t mode) override;
    void rewriteCentralDirectory() override;
    void commit() override;
    void abortUpdate() override;
    void saveAs(const std::string& path, uint32_t mode) override;
    // After a save as whose new archive was opened for writing alone: reads it again.
    void readSavedArchive();
    void rewriteTo(const std::shared_ptr<IPkgFSFileName>& name, uint32_t mode) override;
    void close() override;
    uint32_t entryType(const std::string& path) override;
    uint32_t entryTypeRelative(const std::shared_ptr<IPkgDirectory>& directory, const std::string& path) override;
    std::shared_ptr<IPkgFile> getFile(const std::string& path, bool mustExist) override;
    std::shared_ptr<IPkgFile> getFileRelative(const std::shared_ptr<IPkgDirectory>& directory,
                                              const std::string& path, bool mustExist) override;
    std::shared_ptr<IPkgDirectory> getDirectory(const std::string& path, bool mustExist) override;
    std::shared_ptr<IPkgDirectory> getDirectoryRelative(const std::shared_ptr<IPkgDirectory>& directory,
                                                        const std::string& path, bool mustExist) override;
    std::shared_ptr<IPkgDirectory> getRootDirectory() override;
    void setMimeType(const std::string& text) override;
    std::string getMimeType() override;
    std::string getProperty(int32_t id) override;
    void setProperty(int32_t id, const std::string& value) override;
    uint32_t getConformanceViolation() override { return violation_; }
    std::shared_ptr<IPkgEntryIterator> createEntryIterator(const std::shared_ptr<IPkgDirectory>& directory,
                                                           const std::string& pattern) override;

    class ZipPkgEntryIteratorImpl;

    // ---- library-internal: used by the entries and streams --------------------------------
    const BaseAppContext& context() const { return DefaultAppContext(); }
    bool updating() const { return updating_; }
    bool rewriting() const { return rewrite_; }
    ZipPkgFile* inPlaceEntry() const { return inPlace_; }
    void setInPlaceEntry(ZipPkgFile* e) { inPlace_ = e; }
    void markCentralDirectoryDue() { cdMustBeWritten_ = true; }
    const std::shared_ptr<IPkgFSFile>& output() const { return output_; }
    ZpCentralDir& currentDirectory() { return *cd_; }
    ZpCentralDir* newDirectory() { return newCd_.get(); }
    bool mimetypePresent() const { return mimetypePresent_; }
    void noteMimetypePresent() { mimetypePresent_ = true; }
    uint32_t conformance() { return getOption(kOptionConformance); }
    void setModified() { modified_ = true; }
    void addPending(const std::shared_ptr<ZipPkgEntry>& e);
    void addUpdatePending(const std::shared_ptr<ZipPkgEntry>& e);
    void removeUpdatePending(ZipPkgEntry* e);
    // Removes the record of that name from the central directory being built (during an
    // update) or from the current one, and clears the matching record of its entry.
    void dropEntryRecord(const std::string& path);
    // Writes a local header at the output's position.
    void writeLocalHeader(ZpLocalFileEntry& local, IPkgFSFile& out);
    // The entry object of a record (made on first use, kept in the table).
    std::shared_ptr<ZipPkgEntry> entryForRecord(const std::shared_ptr<ZpCentralDirEntry>& record);
    const std::vector<std::shared_ptr<ZipPkgEntry>>& pendingEntries() const { return pending_; }

private:
    friend class ZipPkgEntryIteratorImpl;

    void readExisting();
    void findEndRecord(uint64_t fileSize);
    void readCentralDirectory(uint64_t fileSize, uint64_t count, uint64_t size);
    void applyMimetypeRule();
    void checkConformanceOnGetFile(const std::string& normalised, bool mustExist);
    std::shared_ptr<ZipPkgFile> fileFor(const std::string& path, bool mustExist, bool conformanceChecks);
    std::shared_ptr<ZipPkgDirectory> directoryFor(const std::string& path, bool mustExist);
    void checkOpen() const { BasePackage::checkOpen(); }
    std::string joinRelative(const std::shared_ptr<IPkgDirectory>& directory, const std::string& path);
    std::string readFirstWord(ZipPkgFile& file);
    bool holdsEntriesUnder(const std::string& folder) const;

    // The file system a file name belongs to; the package's own for a name of none.
    IPkgFileSystem* fileSystemOf(const IPkgFSFileName& name) const {
        return name.getFileSystem() ? name.getFileSystem() : fs_;
    }

    // Update machinery.
    void startUpdate(std::shared_ptr<IPkgFSFile> output, uint32_t savedMode, bool rewrite);
    void prepareUpdate(std::shared_ptr<IPkgFSFile> output, uint32_t savedMode, bool rewrite);
    void rewriteEntries();
    void copyAll(bool rewrite);
    void writeCentralDirectory();
    void writeEndRecords(IPkgFSFile& out, uint64_t count, uint64_t size, uint64_t offset);
    void finishCommit(bool written);
    void rollBack();
    void forget(ZipPkgEntry* e);

    std::unique_ptr<ZpCentralDir> cd_;
    std::shared_ptr<ZipPkgDirectory> root_;
    bool updating_ = false;
    bool rewrite_ = false;
    ZipPkgFile* inPlace_ = nullptr;
    bool cdMustBeWritten_ = false;
    std::map<std::string, std::shared_ptr<ZipPkgEntry>> table_;
    std::vector<std::shared_ptr<ZipPkgEntry>> pending_;
    std::vector<std::shared_ptr<ZipPkgEntry>> updatePending_;
    std::shared_ptr<IPkgFSFile> output_;
    // The archive a save wrote, when its file system opened it for writing alone: the
    // package reads from a second opening of it (readSavedArchive), and this one is closed
    // with the package or the next save.
    std::shared_ptr<IPkgFSFile> writtenArchive_;
    std::unique_ptr<ZpCentralDir> newCd_;
    bool mimetypePresent_ = false;
    uint32_t violation_ = 0;
    bool mimetypeFirst_ = false;

    // What an abort or a failed commit puts back.
    struct EntryState {
        std::shared_ptr<ZipPkgEntry> entry;
        bool modified, changedInUpdate, deleted, written, creationPending;
        uint32_t method;
        uint64_t sizeHint;
        uint32_t crcHint;
        std::shared_ptr<ZpCentralDirEntry> currentCentral;
        bool hadTempData;
    };
    struct UpdateSnapshot {
        std::vector<EntryState> entries;
        std::vector<std::shared_ptr<ZipPkgEntry>> pending;
        bool modified = false;
        bool mimetypePresent = false;
        bool mimetypeFirst = false;
        uint32_t violation = 0;
        int64_t outputLength = -1;  // in-place updates: the length to cut back to
        std::string comment;
    };
    UpdateSnapshot snapshot_;
};

class ZipPackage::ZipPkgEntryIteratorImpl : public IPkgEntryIterator {
public:
    ZipPkgEntryIteratorImpl(std::shared_ptr<ZipPackage> package, std::shared_ptr<ZipPkgDirectory> directory);
    bool hasMore() override;
    std::shared_ptr<IPkgEntry> current() override;
    void advance() override;

private:
    void settle();
    std::shared_ptr<ZipPkgEntry> candidate(size_t i);

    std::shared_ptr<ZipPackage> package_;
    std::shared_ptr<ZipPkgDirectory> directory_;
    std::vector<std::shared_ptr<ZpCentralDirEntry>> records_;
    std::vector<std::shared_ptr<ZipPkgEntry>> pending_;
    size_t index_ = 0;
    std::shared_ptr<ZipPkgEntry> current_;
    std::set<std::string> seenDirectories_;
    std::set<std::string> recordNames_;  // filled when the second run starts
    bool secondRun_ = false;
};

// Record steps of a write in place, shared by the entries and their streams.
// Brings a local header up to date with its central record after the data (codes 7, 17);
// answers whether the header on disk no longer matches.
bool UpdateLocalHeader(ZpLocalFileEntry& local, bool cannotSeek, const ZpCentralDirEntry& central);
void WriteDescriptor(const ZpLocalFileEntry& local, IPkgFSFile& out);
// Rewrites CRC-32 and sizes of the header that starts at the output's position.
void PatchHeader(const ZpLocalFileEntry& local, IPkgFSFile& out);

}  // namespace pkg::zip
