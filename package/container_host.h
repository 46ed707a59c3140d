// The container interfaces over a host's container and entry callback tables. Every
// operation, the three folder operations included, calls the host's procedure of the same
// place and answers its status unchanged.
#pragma once

#include "package/container.h"

namespace zent {

class componentICustomContainerEntry : public ICustomContainerEntry {
public:
    // Copies the words 1..12 the table announces in word 0; the rest are absent, and an
    // absent procedure answers status 8. A count above 12 is refused (zent::error 6); a
    // null table leaves every procedure absent.
    componentICustomContainerEntry(void* context, const ZentrovaContainerEntryProcs* table);
    ~componentICustomContainerEntry() override;  // releases a non-null context (word 1)
    componentICustomContainerEntry(const componentICustomContainerEntry&) = delete;
    componentICustomContainerEntry& operator=(const componentICustomContainerEntry&) = delete;

    uint32_t getKind(uint32_t* kind) override;
    uint32_t getPath(const char** path) override;
    uint32_t remove() override;
    uint32_t createFolder() override;
    uint32_t getSize(uint64_t* size) override;
    uint32_t getCompressedSize(uint64_t* size) override;
    uint32_t setCompressed(uint32_t compressed) override;
    uint32_t getModificationTime(uint32_t* time) override;
    uint32_t getCRC32(uint32_t* crc) override;
    // The host's stream comes back in an owning stream adapter: deleting it closes the
    // host's stream. A stream that cannot be wrapped is closed again and gives status 1.
    uint32_t openInputStream(xqvs::IQVSInputStream** stream) override;
    uint32_t openOutputStream(xqvs::IQVSOutputStream** stream, const uint32_t* entryTime,
                              uint8_t keepCRC) override;

    void* context = nullptr;
    ZentrovaContainerEntryProcs procs = {};  // count unused
};

class componentICustomContainer : public ICustomContainer {
public:
    // Copies the words 1..14 the table announces in word 0, as the entry adapter does
    // (a count above 14: zent::error 6).
    componentICustomContainer(void* context, const ZentrovaContainerProcs* table);
    ~componentICustomContainer() override;  // releases a non-null context (word 1)
    componentICustomContainer(const componentICustomContainer&) = delete;
    componentICustomContainer& operator=(const componentICustomContainer&) = delete;

    uint32_t getPath(const char** path) override;
    uint32_t saveAs(const char* path) override;
    uint32_t close() override;
    uint32_t getMimeType(const char** mimeType) override;
    uint32_t setMimeType(const char* mimeType) override;
    uint32_t getEntryKind(const char* path, uint32_t* kind) override;
    uint32_t getFolder(const char* path, ICustomContainerEntry** entry, uint8_t mustExist) override;
    uint32_t getFile(const char* path, ICustomContainerEntry** entry, uint8_t mustExist) override;
    uint32_t getFirstEntry(ICustomContainerEntry** entry) override;
    uint32_t getNextEntry(ICustomContainerEntry** entry) override;
    uint32_t removeFolder(const char* path) override;
    uint32_t moveFolder(const char* source, const char* destination) override;
    uint32_t copyFolder(const char* source, const char* destination, uint8_t overwrite) override;

    // Forget the host's context, so that deleting this adapter leaves the host's container
    // alone (an open that fails gives the container back this way).
    void clearContext() { context = nullptr; }

    void* context = nullptr;
    ZentrovaContainerProcs procs = {};  // count unused
};

}  // namespace zent
