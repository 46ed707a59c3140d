// The file system over the C library's buffered files, and the folder for temporary files.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "pkg/file_system.h"

namespace pkg {

class BasePkgFileSystem;

class BasePkgFSFileName : public IPkgFSFileName {
public:
    BasePkgFSFileName(IPkgFileSystem* fs, std::string path) : fs_(fs), path_(std::move(path)) {}
    IPkgFileSystem* getFileSystem() const override { return fs_; }
    std::string getName() const override { return path_; }

private:
    IPkgFileSystem* fs_;
    std::string path_;
};

class BasePkgFSFile : public IPkgFSFile {
public:
    // Takes over the open file. With a staged path the file is a sibling of the named file
    // that publish() renames over it.
    BasePkgFSFile(IPkgFileSystem* fs, std::shared_ptr<IPkgFSFileName> name, uint32_t mode, FILE* file,
                  std::string stagedPath = {});
    ~BasePkgFSFile() override;
    BasePkgFSFile(const BasePkgFSFile&) = delete;
    BasePkgFSFile& operator=(const BasePkgFSFile&) = delete;

    uint32_t getMode() const override { return mode_; }
    void close() override;
    uint32_t read(void* buffer, uint32_t count) override;
    void write(const void* buffer, uint32_t count) override;
    void seek(int64_t offset, int origin) override;
    int64_t tell() override;
    void flush() override;
    void truncate(int64_t length) override;
    uint32_t getCapabilities() const override { return kCapAll; }
    IPkgFileSystem* getFileSystem() const override { return fs_; }
    std::shared_ptr<IPkgFSFileName> getFileName() const override { return name_; }

    bool isStaged() const override { return !staged_.empty(); }
    void publish() override;
    void discard() override;

private:
    enum class LastOp { kNone, kRead, kWrite };
    FILE* checked();
    void turnTo(LastOp op);
    uint32_t readDirect(FILE* f, char* buffer, uint32_t count, off_t at);

    IPkgFileSystem* fs_;
    std::shared_ptr<IPkgFSFileName> name_;
    uint32_t mode_;
    FILE* file_;
    bool open_ = true;
    std::unique_ptr<char[]> buffer_;
    int64_t position_ = 0;  // the stream's position as last known; -1 when unknown
    LastOp last_ = LastOp::kNone;
    std::string staged_;
};

class BasePkgFileSystem : public IPkgFileSystem {
public:
    // Temporary files go to the user's "TemporaryItems" folder (made when missing).
    BasePkgFileSystem();
    // Temporary files go to the given folder ("" = none).
    explicit BasePkgFileSystem(std::string tempFolder);
    ~BasePkgFileSystem() override;

    std::shared_ptr<IPkgFSFile> openFile(const std::shared_ptr<IPkgFSFileName>& name, uint32_t mode) override;
    std::shared_ptr<IPkgFSFile> createTempFile() override;
    bool stagesNewFiles() const override { return true; }
    std::shared_ptr<IPkgFSFile> openExistingFile(const std::shared_ptr<IPkgFSFileName>& name,
                                                 uint32_t mode) override;
    void removeFile(const std::shared_ptr<IPkgFSFileName>& name) override;
    std::shared_ptr<IPkgFSFileName> makeFileName(const std::string& path) override;

    // The next temporary name: folder + "ucf" + process id (5+ digits) + 4 digits; empty
    // when there is no folder. Advances the counter.
    std::string makeTempFileName();
    const std::string& tempFolder() const { return tempFolder_; }
    uint16_t counter() const { return counter_; }

private:
    void seed();
    std::shared_ptr<IPkgFSFile> openStaged(const std::shared_ptr<IPkgFSFileName>& name, uint32_t mode);

    uint32_t processId_ = 0;
    // Hosts open packages on several threads (one package a thread), and every one of
    // them names its temporary and staged files from this counter: it takes no lock, the
    // exclusive create settles clashes, but its steps must not tear.
    std::atomic<uint16_t> counter_{0};
    uint16_t mask_ = 0;
    std::string tempFolder_;
};

// The process-wide stdio file system, made by the first call.
BasePkgFileSystem* GetDefaultPkgFileSystem();

// "TemporaryItems" under $XDG_CACHE_HOME, else under $HOME/.cache; made (0700, with its
// parents) when missing. Leaves out as it is when no such folder can be had.
bool GetTemporaryItemsFolder(std::string& out);
// The folder with a trailing "/", or empty.
std::string GetPkgTempFolder();

// The C library's mode text of an open mode; code 23 for modes without one.
const char* StdioModeText(uint32_t mode);

}  // namespace pkg
