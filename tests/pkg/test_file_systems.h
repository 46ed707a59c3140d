// File systems for the write tests: a host file system over stdio that may refuse to seek,
// and a stdio file system whose written files fail after a number of bytes.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "pkg/errors.h"
#include "pkg/host_file_system.h"
#include "pkg/stdio_file_system.h"

namespace pkgtest {

class HostFile : public xqvs::IQVSFile {
public:
    HostFile(FILE* f, std::string path, uint32_t mode, bool seekable)
        : f_(f), path_(std::move(path)), mode_(mode), seekable_(seekable) {}
    ~HostFile() override {
        if (f_) fclose(f_);
    }
    uint32_t getMode() override { return mode_; }
    bool close() override {
        const bool ok = f_ && fclose(f_) == 0;
        f_ = nullptr;
        return ok;
    }
    bool read(void* buffer, uint64_t count, uint64_t* n) override {
        if (!seekable_ && mode_ != 0) return false;
        *n = fread(buffer, 1, count, f_);
        position_ += static_cast<int64_t>(*n);
        return !ferror(f_);
    }
    bool write(const void* buffer, uint64_t count) override {
        if (fwrite(buffer, 1, count, f_) != count) return false;
        position_ += static_cast<int64_t>(count);
        return true;
    }
    bool seek(int64_t offset, int32_t origin) override {
        if (!seekable_) return false;
        if (fseeko(f_, offset, origin) != 0) return false;
        position_ = ftello(f_);
        return true;
    }
    bool tell(int64_t* position) override {
        *position = position_;
        return true;
    }
    bool flush() override { return fflush(f_) == 0; }
    bool truncate(int64_t length) override { return seekable_ && fflush(f_) == 0 && ftruncate(fileno(f_), length) == 0; }
    xqvs::IQVSFileSystem* getFileSystem() override { return nullptr; }
    const char* getPath() override { return path_.c_str(); }
    uint32_t getFlags() override { return seekable_ ? 31 : 31 & ~4; }

private:
    FILE* f_;
    std::string path_;
    uint32_t mode_;
    bool seekable_;
    int64_t position_ = 0;
};

class HostFileSystem : public xqvs::IQVSFileSystem {
public:
    explicit HostFileSystem(bool seekable) : seekable_(seekable) {}
    int opened = 0;
    xqvs::IQVSFile* openFile(const char* path, uint32_t mode) override {
        static const char* const texts[] = {"rb", "wb", "r+b"};
        if (mode > 2) return nullptr;
        FILE* f = fopen(path, texts[mode]);
        ++opened;
        return f ? new HostFile(f, path, mode, seekable_ || mode == 0) : nullptr;
    }
    xqvs::IQVSFile* createTempFile() override {
        FILE* f = tmpfile();
        return f ? new HostFile(f, "", 2, true) : nullptr;
    }
    xqvs::IQVSFile* openExistingFile(const char* path, uint32_t mode) override {
        FILE* f = fopen(path, mode == 2 ? "r+b" : "rb");
        return f ? new HostFile(f, path, mode, true) : nullptr;
    }
    bool removeFile(const char* path) override { return ::remove(path) == 0; }

private:
    bool seekable_;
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
