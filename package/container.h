// The container interfaces the package object works over: one opened container
// (zent::ICustomContainer) and one folder or file in it (zent::ICustomContainerEntry).
//
// Every operation returns a status (0 success; see ContainerStatus) and never throws.
// Entries and streams handed out through out arguments belong to the caller, who deletes
// them; deleting an entry object never removes the entry.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "core/streams.h"

namespace zent {

enum ContainerStatus : uint32_t {
    kContainerOk = 0,
    kContainerFailed = 1,
    kContainerWrongKind = 2,
    kContainerNotFound = 3,
    kContainerSizeUnknown = 4,
    kContainerStreamOpen = 5,
    kContainerNoTime = 6,
    kContainerNoCRC = 8,
};

enum EntryKind : uint32_t { kEntryNone = 0, kEntryFolder = 1, kEntryFile = 2 };

// Size of the one buffer a folder copy moves file data through.
constexpr size_t kFolderCopyBufferSize = 16192;

class ICustomContainerEntry {
public:
    virtual ~ICustomContainerEntry() {}
    virtual uint32_t getKind(uint32_t* kind) = 0;
    virtual uint32_t getPath(const char** path) = 0;
    virtual uint32_t remove() = 0;
    virtual uint32_t createFolder() = 0;
    virtual uint32_t getSize(uint64_t* size) = 0;
    virtual uint32_t getCompressedSize(uint64_t* size) = 0;
    virtual uint32_t setCompressed(uint32_t compressed) = 0;  // exactly 1 compresses
    // MS-DOS date in the high 16 bits, MS-DOS time in the low 16 bits.
    virtual uint32_t getModificationTime(uint32_t* time);  // default: 6, out untouched
    virtual uint32_t getCRC32(uint32_t* crc);               // default: 8, out untouched
    virtual uint32_t openInputStream(xqvs::IQVSInputStream** stream) = 0;
    // The bytes written replace the file's data, complete when the stream is deleted.
    virtual uint32_t openOutputStream(xqvs::IQVSOutputStream** stream, const uint32_t* entryTime,
                                      uint8_t keepCRC) = 0;
};

class ICustomContainer {
public:
    virtual ~ICustomContainer() {}
    virtual uint32_t getPath(const char** path) = 0;
    virtual uint32_t saveAs(const char* path) = 0;
    virtual uint32_t close() = 0;
    virtual uint32_t getMimeType(const char** mimeType) = 0;
    virtual uint32_t setMimeType(const char* mimeType) = 0;
    virtual uint32_t getEntryKind(const char* path, uint32_t* kind) = 0;
    virtual uint32_t getFolder(const char* path, ICustomContainerEntry** entry, uint8_t mustExist) = 0;
    virtual uint32_t getFile(const char* path, ICustomContainerEntry** entry, uint8_t mustExist) = 0;
    // One iteration cursor per container: getFirstEntry restarts it. A null entry ends it.
    // The folder operations below run it from the start, losing any walk under way.
    virtual uint32_t getFirstEntry(ICustomContainerEntry** entry) = 0;
    virtual uint32_t getNextEntry(ICustomContainerEntry** entry) = 0;

    // Generic bodies over the operations above (the zip container uses them as they are).
    // The folder and everything under it (a plain prefix test on the path as given).
    virtual uint32_t removeFolder(const char* path);
    // Copy everything under the source below the destination, then remove the source.
    virtual uint32_t moveFolder(const char* source, const char* destination);
    virtual uint32_t copyFolder(const char* source, const char* destination, uint8_t overwrite);
};

// Thrown inside the generic folder bodies only; never leaves them.
class ccException : public std::exception {
public:
    explicit ccException(uint32_t c) : code(c) {}
    ~ccException() override {}
    const char* what() const noexcept override;

    uint32_t code;
    mutable std::string message;
};

// The body behind moveFolder (overwrite 1, remove source 1) and copyFolder.
uint32_t CopyContainerFolder(ICustomContainer* container, const char* source, const char* destination,
                             bool overwrite, bool removeSource);

// Whether a container path stays inside the container's root: no ".." segment, no leading
// separator and no drive prefix ("C:"). Both "/" and "\" count as separators here, since a
// host may store a container on a system that takes either. Null is not safe.
bool IsSafeContainerPath(const char* path);

// The normal form of a safe container path: empty and "." segments are dropped, so that
// "a//b", "./a/b" and "a/./b" all name "a/b", and a path that ends in "/" (or in a "."
// segment) keeps one closing "/". Containers over a file system resolve such spellings to
// the same entry as the plain one, so every comparison of paths is made on this form.
// False, with out untouched, when IsSafeContainerPath refuses the path.
bool NormalizeContainerPath(const char* path, std::string* out);

}  // namespace zent
