// Objects over host callback tables: files and file systems (strict: an owns flag, too
// large tables refused with error 6, a missing procedure error 8, a host status thrown as
// zent::error), and the lenient stream views the client layer puts over tables that a
// package word filled. The stream adapters of the strict family live in core/streams.h.
#pragma once

#include <cstdint>

#include "core/streams.h"
#include "pkg/host_file_system.h"  // xqvs::IQVSFile, xqvs::IQVSFileSystem
#include "zentrova.h"

namespace zent {

class PrivateZentrovaIQVSFile : public xqvs::IQVSFile {
public:
    // A table announcing 13 or more procedures throws error 6 before anything is stored;
    // a null table leaves every procedure absent.
    PrivateZentrovaIQVSFile(void* context, const ZentrovaFileProcs* table, bool owns);
    ~PrivateZentrovaIQVSFile() override;  // owning: releases the context (word 1)
    PrivateZentrovaIQVSFile(const PrivateZentrovaIQVSFile&) = delete;
    PrivateZentrovaIQVSFile& operator=(const PrivateZentrovaIQVSFile&) = delete;

    uint32_t getMode() override;
    bool close() override;
    bool read(void* buffer, uint64_t count, uint64_t* countRead) override;
    bool write(const void* buffer, uint64_t count) override;
    bool seek(int64_t offset, int32_t origin) override;
    bool tell(int64_t* position) override;
    bool flush() override;
    bool truncate(int64_t length) override;
    // A new file system over the host's, not owning its context.
    xqvs::IQVSFileSystem* getFileSystem() override;
    const char* getPath() override;
    uint32_t getFlags() override;

    bool owns = false;
    void* context = nullptr;
    ZentrovaFileProcs procs = {};  // count unused
};

class PrivateZentrovaIQVSFileSystem : public xqvs::IQVSFileSystem {
public:
    // A table announcing 6 or more procedures throws error 6; a null table leaves every
    // procedure absent.
    PrivateZentrovaIQVSFileSystem(void* context, const ZentrovaFileSystemProcs* table, bool owns);
    PrivateZentrovaIQVSFileSystem(const PrivateZentrovaIQVSFileSystem& other);
    PrivateZentrovaIQVSFileSystem& operator=(const PrivateZentrovaIQVSFileSystem&) = delete;
    ~PrivateZentrovaIQVSFileSystem() override;  // owning: releases the context (word 1)

    // New owning files. When the host opened a file that cannot be wrapped, the host's file
    // is released again before the failure goes on.
    xqvs::IQVSFile* openFile(const char* path, uint32_t mode) override;
    xqvs::IQVSFile* createTempFile() override;
    xqvs::IQVSFile* openExistingFile(const char* path, uint32_t mode) override;
    bool removeFile(const char* path) override;

    bool owns = false;
    void* context = nullptr;
    ZentrovaFileSystemProcs procs = {};  // count unused
};

// Lenient views: any table is taken (words past the known ones ignored), host statuses are
// ignored, a missing procedure answers 0, false or nothing, and the context is always
// released (word 1, when present) on destruction.
class ZKVDClientInputStream : public xqvs::IQVSInputStream {
public:
    ZKVDClientInputStream(void* context, const ZentrovaInputStreamProcs* table);
    ~ZKVDClientInputStream() override;
    ZKVDClientInputStream(const ZKVDClientInputStream&) = delete;
    ZKVDClientInputStream& operator=(const ZKVDClientInputStream&) = delete;

    uint64_t getPosition() override;
    uint64_t getValueA() override;
    uint64_t getValueB() override;
    bool getFlag() override;
    uint64_t read(void* buffer, uint64_t size) override;
    uint32_t setWord(uint32_t word) override;
    uint64_t exchangeValue(uint64_t argument) override;
    uint32_t notify() override;

    void* context = nullptr;
    ZentrovaInputStreamProcs procs = {};
};

class ZKVDClientOutputStream : public xqvs::IQVSOutputStream {
public:
    ZKVDClientOutputStream(void* context, const ZentrovaOutputStreamProcs* table);
    ~ZKVDClientOutputStream() override;
    ZKVDClientOutputStream(const ZKVDClientOutputStream&) = delete;
    ZKVDClientOutputStream& operator=(const ZKVDClientOutputStream&) = delete;

    void release() override;  // deletes the view
    uint64_t write(const void* bytes, uint64_t length) override;
    uint32_t flush() override;
    uint64_t getValueA() override;
    uint64_t getValueB() override;
    uint32_t notify() override;

    void* context = nullptr;
    ZentrovaOutputStreamProcs procs = {};
};

}  // namespace zent
