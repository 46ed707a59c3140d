// The library's file and file-system interfaces, beside the stream interfaces of
// core/streams.h. The host's file tables are wrapped as these; the package library reads
// and writes archives through them.
#pragma once

#include <cstdint>

namespace xqvs {

// A false answer is a failure without an exception; host failures themselves arrive as
// zent::error.
class IQVSFileSystem;

class IQVSFile {
public:
    virtual ~IQVSFile() {}
    virtual uint32_t getMode() = 0;  // 0 read, 1 write, 2 read and write
    virtual bool close() = 0;
    virtual bool read(void* buffer, uint64_t count, uint64_t* countRead) = 0;
    virtual bool write(const void* buffer, uint64_t count) = 0;
    virtual bool seek(int64_t offset, int32_t origin) = 0;
    virtual bool tell(int64_t* position) = 0;
    virtual bool flush() = 0;
    virtual bool truncate(int64_t length) = 0;
    virtual IQVSFileSystem* getFileSystem() = 0;  // a new object the caller deletes
    virtual const char* getPath() = 0;
    virtual uint32_t getFlags() = 0;
};

class IQVSFileSystem {
public:
    virtual ~IQVSFileSystem() {}
    // New file objects the caller owns and deletes.
    virtual IQVSFile* openFile(const char* path, uint32_t mode) = 0;
    virtual IQVSFile* createTempFile() = 0;
    virtual IQVSFile* openExistingFile(const char* path, uint32_t mode) = 0;
    virtual bool removeFile(const char* path) = 0;
};

}  // namespace xqvs
