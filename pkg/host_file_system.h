// The package file system over files the host supplies (its file-system callback table,
// wrapped by the document package as an xqvs::IQVSFileSystem).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/files.h"
#include "pkg/file_system.h"

namespace zent {

// A package file system that forwards to a host file system, which it owns.
class ZentrovaPkgFileSystem : public pkg::IPkgFileSystem {
public:
    explicit ZentrovaPkgFileSystem(std::unique_ptr<xqvs::IQVSFileSystem> host);
    ~ZentrovaPkgFileSystem() override;

    std::shared_ptr<pkg::IPkgFSFile> openFile(const std::shared_ptr<pkg::IPkgFSFileName>& name,
                                              uint32_t mode) override;
    std::shared_ptr<pkg::IPkgFSFile> createTempFile() override;
    std::shared_ptr<pkg::IPkgFSFile> openExistingFile(const std::shared_ptr<pkg::IPkgFSFileName>& name,
                                                      uint32_t mode) override;
    void removeFile(const std::shared_ptr<pkg::IPkgFSFileName>& name) override;
    std::shared_ptr<pkg::IPkgFSFileName> makeFileName(const std::string& path) override;

    xqvs::IQVSFileSystem* host() const { return host_.get(); }

private:
    std::unique_ptr<xqvs::IQVSFileSystem> host_;
};

class ZentrovaPkgFSFileName : public pkg::IPkgFSFileName {
public:
    ZentrovaPkgFSFileName(pkg::IPkgFileSystem* fs, std::string path) : fs_(fs), path_(std::move(path)) {}
    pkg::IPkgFileSystem* getFileSystem() const override { return fs_; }
    std::string getName() const override { return path_; }

private:
    pkg::IPkgFileSystem* fs_;
    std::string path_;
};

// A package file over a host file, which it deletes (without closing it) when destroyed.
// Host files write in place: there is no renaming, so a package created through the host
// takes its name at once.
class ZentrovaPkgFSFile : public pkg::IPkgFSFile {
public:
    ZentrovaPkgFSFile(pkg::IPkgFileSystem* fs, xqvs::IQVSFile* file, uint32_t mode);
    ~ZentrovaPkgFSFile() override;
    ZentrovaPkgFSFile(const ZentrovaPkgFSFile&) = delete;
    ZentrovaPkgFSFile& operator=(const ZentrovaPkgFSFile&) = delete;

    uint32_t getMode() const override { return mode_; }
    void close() override;
    uint32_t read(void* buffer, uint32_t count) override;
    void write(const void* buffer, uint32_t count) override;
    void seek(int64_t offset, int origin) override;
    int64_t tell() override;
    void flush() override;
    void truncate(int64_t length) override;
    uint32_t getCapabilities() const override { return flags_; }
    pkg::IPkgFileSystem* getFileSystem() const override { return fs_; }
    std::shared_ptr<pkg::IPkgFSFileName> getFileName() const override;

private:
    pkg::IPkgFileSystem* fs_;
    xqvs::IQVSFile* file_;
    uint32_t mode_;
    uint32_t flags_;
};

}  // namespace zent
