// File-system abstraction of the package library: every package file, update output and
// temporary file is reached through one of these.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace pkg {

// Open and access mode bits.
enum : uint32_t {
    kOpenRead = 8,
    kOpenWrite = 16,
    kOpenCreate = 32,  // create or truncate
};

// Capability flags of a file; only kCapSeek is ever tested.
enum : uint32_t {
    kCapAll = 31,
    kCapSeek = 4,
};

class IPkgFileSystem;
class IPkgFSFile;

// A path text and the file system it belongs to; immutable.
class IPkgFSFileName {
public:
    virtual ~IPkgFSFileName() {}
    virtual IPkgFileSystem* getFileSystem() const = 0;
    virtual std::string getName() const = 0;
};

class IPkgFSFileCommon {
public:
    virtual ~IPkgFSFileCommon() {}
};

class IPkgFSFile : public IPkgFSFileCommon {
public:
    ~IPkgFSFile() override {}
    virtual uint32_t getMode() const = 0;
    virtual void close() = 0;
    virtual uint32_t read(void* buffer, uint32_t count) = 0;  // 0 at the end
    virtual void write(const void* buffer, uint32_t count) = 0;  // all bytes or a failure
    virtual void seek(int64_t offset, int origin) = 0;          // 0 start, 1 current, 2 end
    virtual int64_t tell() = 0;
    virtual void flush() = 0;
    virtual void truncate(int64_t length) = 0;
    virtual uint32_t getCapabilities() const = 0;
    bool canSeek() const { return (getCapabilities() & kCapSeek) != 0; }
    virtual IPkgFileSystem* getFileSystem() const = 0;
    virtual std::shared_ptr<IPkgFSFileName> getFileName() const = 0;

    // A file opened to create or truncate a named file may be written beside it first and
    // only take the name when the package's commit succeeds: publish() puts it in place,
    // discard() drops it so that whatever stood under the name stays. Files that write in
    // place answer false from isStaged() and treat both as no-ops.
    virtual bool isStaged() const { return false; }
    virtual void publish() {}
    virtual void discard() {}
};

class IPkgFileSystem {
public:
    virtual std::shared_ptr<IPkgFSFile> openFile(const std::shared_ptr<IPkgFSFileName>& name,
                                                 uint32_t mode) = 0;
    // A new, empty temporary file open for reading and writing.
    virtual std::shared_ptr<IPkgFSFile> createTempFile() = 0;
    virtual std::shared_ptr<IPkgFSFile> openExistingFile(const std::shared_ptr<IPkgFSFileName>& name,
                                                         uint32_t mode) = 0;
    virtual void removeFile(const std::shared_ptr<IPkgFSFileName>& name) = 0;
    virtual std::shared_ptr<IPkgFSFileName> makeFileName(const std::string& path) = 0;
    // Whether a file opened to create or truncate a named file is written beside it (see
    // IPkgFSFile::isStaged), so that the named file stays whole until the commit.
    virtual bool stagesNewFiles() const { return false; }
    virtual ~IPkgFileSystem() {}
};

}  // namespace pkg
