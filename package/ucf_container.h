// The zip-backed container: a KVD package kept in a zip archive, seen by the rest of the
// library as a zent::ICustomContainer over the package library (pkg::zip).
//
// What it offers:
//  - UCF_ContainerFactory::open (path, mode, out container, allocator): mode 1 creates the
//    archive anew and begins an update, which the container's close commits; every other
//    mode opens an existing archive for reading, written only by saveAs. Status 0 or 1.
//    A factory made over a host file-system bridge opens the archive through it (the
//    container keeps its own copy of the bridge).
//  - UCF_Container: every operation answers 0 or 1 (the folder operations are the generic
//    bodies of ICustomContainer). Paths that would climb out of the package (".."
//    segments, a leading separator, a drive prefix) are refused with 1.
//  - UCF_CustomContainerEntry: folder and file entries. Streams are handed out wrapped as
//    host-table streams over the library's own stream tables.
//  - UCF_InputStream, UCF_OutputStream: the entry streams; the output stream may keep a
//    running CRC-32, and finishing it records size and CRC-32 with the package library.
//  - FinishZipEntryStream: finishes the entry behind an output stream that a zip entry handed
//    out and tells whether that worked, so a writer's close can report a failed entry.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "package/container.h"
#include "pkg/host_file_system.h"
#include "pkg/package.h"

namespace pkg::zip {
class ZipPackage;
}

namespace zent {

class PrivateZentrovaIQVSFileSystem;

// The file system an archive is opened through, shared by the container and everything it
// hands out: entries and streams keep it alive, since the package library reaches it when
// it drops an entry's temporary data. Null: the package library's default file system.
using UCFFileSystemRef = std::shared_ptr<ZentrovaPkgFileSystem>;

class ICustomContainerFactory {
public:
    virtual ~ICustomContainerFactory() {}
    // The allocator is passed along by the caller and not read.
    virtual uint32_t open(const char* path, uint32_t mode, ICustomContainer** container, void* allocator) = 0;
};

class UCF_ContainerFactory : public ICustomContainerFactory {
public:
    UCF_ContainerFactory() = default;
    // Not owned; null means the default file system.
    explicit UCF_ContainerFactory(PrivateZentrovaIQVSFileSystem* hostFileSystem) : hostFileSystem_(hostFileSystem) {}
    ~UCF_ContainerFactory() override {}

    // On failure *container is left as it was.
    uint32_t open(const char* path, uint32_t mode, ICustomContainer** container, void* allocator) override;

private:
    PrivateZentrovaIQVSFileSystem* hostFileSystem_ = nullptr;
};

class UCF_Container : public ICustomContainer {
public:
    UCF_Container(std::shared_ptr<pkg::zip::ZipPackage> package, uint32_t openMode, UCFFileSystemRef fileSystem);
    // Never commits or closes: a package under update destroyed without close is not committed.
    ~UCF_Container() override;
    UCF_Container(const UCF_Container&) = delete;
    UCF_Container& operator=(const UCF_Container&) = delete;

    uint32_t getPath(const char** path) override;  // valid for the container's life
    // Refused (1) while an update runs, that is in mode 1 before close.
    uint32_t saveAs(const char* path) override;
    // Mode 1: commits first; a failed commit leaves the package open and answers 1. A close
    // that failed after the package was closed is followed by one that succeeds.
    uint32_t close() override;
    uint32_t getMimeType(const char** mimeType) override;  // valid until the next call
    uint32_t setMimeType(const char* mimeType) override;
    uint32_t getEntryKind(const char* path, uint32_t* kind) override;
    // Folder paths must end in "/", file paths must not.
    uint32_t getFolder(const char* path, ICustomContainerEntry** entry, uint8_t mustExist) override;
    uint32_t getFile(const char* path, ICustomContainerEntry** entry, uint8_t mustExist) override;
    // The archive's entries in their stored order, then those made since while no update runs;
    // entries made during an update appear only after the commit. Each path comes once per
    // walk, also an archive entry whose data was replaced since the open. A record whose
    // name is not a safe path in its normal form ("a//b", "a\..\b") is left out: no
    // look-up would open it by the name the walk gave.
    uint32_t getFirstEntry(ICustomContainerEntry** entry) override;
    uint32_t getNextEntry(ICustomContainerEntry** entry) override;

    uint32_t openMode() const { return openMode_; }

private:
    uint32_t openMode_;
    bool committed_ = false;  // mode 1: the commit of a close that then failed went through
    bool closedByFailedClose_ = false;  // a close failed after the package was closed
    std::string archivePath_;
    std::string mimeType_;
    UCFFileSystemRef fileSystem_;
    std::shared_ptr<pkg::zip::ZipPackage> package_;
    std::shared_ptr<pkg::IPkgEntryIterator> iteration_;
};

class UCF_CustomContainerEntry : public ICustomContainerEntry {
public:
    UCF_CustomContainerEntry(std::shared_ptr<pkg::IPkgDirectory> folder, UCFFileSystemRef fileSystem);
    UCF_CustomContainerEntry(std::shared_ptr<pkg::IPkgFile> file, UCFFileSystemRef fileSystem);
    ~UCF_CustomContainerEntry() override;  // removes and closes nothing
    UCF_CustomContainerEntry(const UCF_CustomContainerEntry&) = delete;
    UCF_CustomContainerEntry& operator=(const UCF_CustomContainerEntry&) = delete;

    uint32_t getKind(uint32_t* kind) override;
    uint32_t getPath(const char** path) override;
    uint32_t remove() override;
    uint32_t createFolder() override;  // an existing folder is success
    uint32_t getSize(uint64_t* size) override;
    uint32_t getCompressedSize(uint64_t* size) override;
    uint32_t setCompressed(uint32_t compressed) override;
    uint32_t getModificationTime(uint32_t* time) override;  // 0 when never set
    uint32_t getCRC32(uint32_t* crc) override;
    uint32_t openInputStream(xqvs::IQVSInputStream** stream) override;
    // An entry time can be given only the first time the file is written since the open.
    uint32_t openOutputStream(xqvs::IQVSOutputStream** stream, const uint32_t* entryTime, uint8_t keepCRC) override;

private:
    UCFFileSystemRef fileSystem_;  // first, so that it goes last
    uint32_t kind_;
    std::shared_ptr<pkg::IPkgDirectory> folder_;
    std::shared_ptr<pkg::IPkgFile> file_;
    std::string path_;
};

class UCF_InputStream : public xqvs::IQVSInputStream {
public:
    // Opens the file's data for reading; the package library's failure is thrown.
    UCF_InputStream(const std::shared_ptr<pkg::IPkgFile>& file, UCFFileSystemRef fileSystem);
    ~UCF_InputStream() override;  // closes the package stream
    UCF_InputStream(const UCF_InputStream&) = delete;
    UCF_InputStream& operator=(const UCF_InputStream&) = delete;

    uint64_t getPosition() override { return position_; }
    uint64_t getValueA() override { return 0; }
    uint64_t getValueB() override { return 0; }
    bool getFlag() override { return false; }
    // 0 at the end. Data that cannot be read (a broken archive, a CRC-32 that does not
    // match) throws rather than look like the end of the data.
    uint64_t read(void* buffer, uint64_t size) override;
    uint32_t setWord(uint32_t) override { return 0; }
    uint64_t exchangeValue(uint64_t) override { return 0; }
    uint32_t notify() override { return 0; }
    virtual void release() { delete this; }

private:
    UCFFileSystemRef fileSystem_;
    std::shared_ptr<pkg::IPkgStream> stream_;
    uint64_t position_ = 0;
    bool broken_ = false;  // the package stream failed: every later read throws
};

class UCF_OutputStream : public xqvs::IQVSOutputStream {
public:
    // Opens the file's data for writing (replacing it); the package library's failure is thrown.
    UCF_OutputStream(const std::shared_ptr<pkg::IPkgFile>& file, bool keepCRC, UCFFileSystemRef fileSystem);
    ~UCF_OutputStream() override;  // finishes the entry unless finish() ran
    UCF_OutputStream(const UCF_OutputStream&) = delete;
    UCF_OutputStream& operator=(const UCF_OutputStream&) = delete;

    void release() override { delete this; }
    // The bytes taken; fewer than given when the package stream failed.
    uint64_t write(const void* bytes, uint64_t length) override;
    uint32_t flush() override;  // 1 when the package stream has failed
    uint64_t getValueA() override { return 0; }
    uint64_t getValueB() override { return 0; }
    uint32_t notify() override { return 0; }

    // Completes the entry's data and records its size (and CRC-32 when kept). Runs once;
    // later calls answer the first result. 1 when a write failed or the entry could not be
    // completed, else 0.
    uint32_t finish();
    // A stream that is dropped before anything was written through it: its finish fails, so
    // that the file is removed rather than written empty.
    void abandon() { failed_ = true; }

private:
    UCFFileSystemRef fileSystem_;
    std::shared_ptr<pkg::IPkgStream> stream_;
    std::shared_ptr<pkg::IPkgFile> file_;
    uint64_t crc_ = 0;
    bool keepCRC_;
    uint64_t count_ = 0;
    bool failed_ = false;    // a write did not go through
    bool finished_ = false;
    uint32_t result_ = 0;
};

// For an output stream as a zip file entry's openOutputStream handed it out (or a bare
// UCF_OutputStream): finishes the entry now and answers 0 when its data is complete, 1 when
// it is not. Any other stream answers 0: its data is complete when it is deleted. The
// stream must still be deleted by its owner afterwards.
uint32_t FinishZipEntryStream(xqvs::IQVSOutputStream* stream);

}  // namespace zent
