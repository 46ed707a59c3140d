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

// The lenient stream views over a (context, table) pair, zent::ZKVDClientInputStream and
// zent::ZKVDClientOutputStream, are public (include/zentrova_client.hpp): a client receives
// them from the binding.

}  // namespace zent
