// Throwing wrappers over the container interfaces and the streams a container opens. The
// package object, its items and the main suite hold these (shared), never the interfaces:
// a failing status becomes zent::error carrying that status.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "package/container.h"

namespace zent {

class ZentrovaInputStream {
public:
    explicit ZentrovaInputStream(xqvs::IQVSInputStream* stream) : stream_(stream) {}
    virtual ~ZentrovaInputStream();
    ZentrovaInputStream(const ZentrovaInputStream&) = delete;
    ZentrovaInputStream& operator=(const ZentrovaInputStream&) = delete;

    uint64_t read(void* buffer, uint64_t size);  // 0 at the end
    uint64_t getPosition();
    xqvs::IQVSInputStream* stream() const { return stream_; }

private:
    xqvs::IQVSInputStream* stream_;
};

class ZentrovaOutputStream {
public:
    explicit ZentrovaOutputStream(xqvs::IQVSOutputStream* stream) : stream_(stream) {}
    // Deleting the wrapped stream completes a container file's data.
    virtual ~ZentrovaOutputStream();
    ZentrovaOutputStream(const ZentrovaOutputStream&) = delete;
    ZentrovaOutputStream& operator=(const ZentrovaOutputStream&) = delete;

    // A stream that takes fewer bytes than given throws zent::error 2: no write is lost
    // silently.
    void write(const void* bytes, uint64_t length);
    void flush();
    xqvs::IQVSOutputStream* stream() const { return stream_; }
    // Takes a stream for a wrapper made without one.
    void adopt(xqvs::IQVSOutputStream* stream) { stream_ = stream; }

private:
    xqvs::IQVSOutputStream* stream_;
};

class ZentrovaCustomContainerEntry {
public:
    explicit ZentrovaCustomContainerEntry(ICustomContainerEntry* entry) : entry_(entry) {}
    virtual ~ZentrovaCustomContainerEntry();  // the entry stays in the container
    ZentrovaCustomContainerEntry(const ZentrovaCustomContainerEntry&) = delete;
    ZentrovaCustomContainerEntry& operator=(const ZentrovaCustomContainerEntry&) = delete;

    uint32_t getKind();
    const char* getPath();  // owned by the entry
    void remove();
    void createFolder();
    void setCompressed(uint32_t compressed);

    // These answer the status: a non-zero one means the value is not available.
    uint32_t getSize(uint64_t* size);
    uint32_t getCompressedSize(uint64_t* size);
    uint32_t getModificationTime(uint32_t* time);
    uint32_t getCRC32(uint32_t* crc);

    std::shared_ptr<ZentrovaInputStream> openInputStream();
    std::shared_ptr<ZentrovaOutputStream> openOutputStream(const uint32_t* entryTime, uint8_t keepCRC);

    ICustomContainerEntry* entry() const { return entry_; }

private:
    ICustomContainerEntry* entry_;
};

using EntryRef = std::shared_ptr<ZentrovaCustomContainerEntry>;

class ZentrovaCustomContainer {
public:
    explicit ZentrovaCustomContainer(ICustomContainer* container) : container_(container) {}
    // Deletes the container unless detached; close is not called here.
    virtual ~ZentrovaCustomContainer();
    ZentrovaCustomContainer(const ZentrovaCustomContainer&) = delete;
    ZentrovaCustomContainer& operator=(const ZentrovaCustomContainer&) = delete;

    const char* getPath();
    void saveAs(const char* path);
    void close();
    const char* getMimeType();  // a container that gives no text throws zent::error 1
    void setMimeType(const char* mimeType);
    uint32_t getEntryKind(const char* path);

    // Paths that would leave the container's root (see IsSafeContainerPath) throw
    // zent::error 9 before the container is asked; the others reach it in their normal
    // form (NormalizeContainerPath). A kind outside 0..2 is not one: zent::error 1.
    // A file path that is empty throws zent::error 9 too, one that names a folder (a
    // closing "/") zent::error 2.
    // A folder path gets its closing "/" (paths of fewer than 2 characters go as given).
    EntryRef getFolder(const char* path, uint8_t mustExist);
    EntryRef getFile(const char* path, uint8_t mustExist);
    // The child of a folder entry (another kind of parent: zent::error 2). The name may
    // hold "/"-separated folders but must not leave the parent.
    EntryRef getChildFolder(const char* name, const EntryRef& parent, uint8_t mustExist);
    EntryRef getChildFile(const char* name, const EntryRef& parent, uint8_t mustExist);

    EntryRef getFirstEntry();  // empty when there is none
    EntryRef getNextEntry();   // empty after the last

    void removeFolder(const char* path);
    void moveFolder(const char* source, const char* destination);
    void copyFolder(const char* source, const char* destination, uint8_t overwrite);

    // Gives the container back to whoever made it: the wrapper no longer deletes it.
    void detach() { detached_ = true; }
    bool detached() const { return detached_; }
    ICustomContainer* container() const { return container_; }

private:
    std::string childPath(const char* name, const EntryRef& parent);

    ICustomContainer* container_;
    bool detached_ = false;
};

using ContainerRef = std::shared_ptr<ZentrovaCustomContainer>;

}  // namespace zent
