// File systems for the write tests: a host file system over stdio that may refuse to seek,
// and a stdio file system whose written files fail after a number of bytes.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "host/test_files.h"
#include "pkg/errors.h"
#include "pkg/host_file_system.h"
#include "pkg/stdio_file_system.h"

namespace pkgtest {

// A host file system over stdio whose files may refuse to seek.
using HostFileSystem = host::StdioFileSystem;

// One that gives no temporary files: a new archive is then written in place, straight into
// the file of its name, so that the writes reach a file that may refuse to seek.
class InPlaceHostFileSystem : public host::StdioFileSystem {
public:
    explicit InPlaceHostFileSystem(bool seekable) : host::StdioFileSystem(seekable) {}
    xqvs::IQVSFile* createTempFile() override { return nullptr; }
};

// Files opened for writing refuse every write once `budget` bytes went through.
class FailingFile : public pkg::IPkgFSFile {
public:
    FailingFile(std::shared_ptr<pkg::IPkgFSFile> inner, int64_t* budget, int64_t* writes = nullptr)
        : inner_(std::move(inner)), budget_(budget), writes_(writes) {}
    uint32_t getMode() const override { return inner_->getMode(); }
    void close() override { inner_->close(); }
    uint32_t read(void* b, uint32_t n) override { return inner_->read(b, n); }
    void write(const void* b, uint32_t n) override {
        if (writes_) ++*writes_;
        if (*budget_ >= 0 && static_cast<int64_t>(n) > *budget_) pkg::ThrowPackageIO(pkg::kPkgWriteFile);
        if (*budget_ >= 0) *budget_ -= n;
        inner_->write(b, n);
    }
    void seek(int64_t o, int origin) override { inner_->seek(o, origin); }
    int64_t tell() override { return inner_->tell(); }
    void flush() override { inner_->flush(); }
    void truncate(int64_t l) override { inner_->truncate(l); }
    uint32_t getCapabilities() const override { return inner_->getCapabilities(); }
    pkg::IPkgFileSystem* getFileSystem() const override { return inner_->getFileSystem(); }
    std::shared_ptr<pkg::IPkgFSFileName> getFileName() const override { return inner_->getFileName(); }
    bool isStaged() const override { return inner_->isStaged(); }
    void publish() override { inner_->publish(); }
    void discard() override { inner_->discard(); }

private:
    std::shared_ptr<pkg::IPkgFSFile> inner_;
    int64_t* budget_;
    int64_t* writes_;
};

class FailingFileSystem : public pkg::BasePkgFileSystem {
public:
    using pkg::BasePkgFileSystem::BasePkgFileSystem;
    int64_t budget = -1;  // bytes the written files may still take; -1 = no limit
    int64_t writes = 0;   // write calls the written files were given
    std::shared_ptr<pkg::IPkgFSFile> openFile(const std::shared_ptr<pkg::IPkgFSFileName>& name,
                                              uint32_t mode) override {
        auto f = pkg::BasePkgFileSystem::openFile(name, mode);
        if (!(mode & pkg::kOpenWrite)) return f;
        return std::make_shared<FailingFile>(f, &budget, &writes);
    }
    std::shared_ptr<pkg::IPkgFSFileName> makeFileName(const std::string& path) override {
        return std::make_shared<pkg::BasePkgFSFileName>(this, path);
    }
};

}  // namespace pkgtest
