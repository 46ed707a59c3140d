// A package file system over files held in memory, for fuzzing and tests.
#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "pkg/errors.h"
#include "pkg/file_system.h"

namespace memfs {

// Keeps a package file system in a map from path to shared byte string, so package code can run
// without touching a disk. MemFileSystem hands out MemFile objects that share a string with the
// map and carry their own position, and MemName objects that carry the path. Because the bytes are
// shared, writes through one open file show up in the map and in other files opened on the same
// string. Names and files hold a plain pointer back to the file system, so it must outlive their
// use of it.
class MemFileSystem;

class MemName : public pkg::IPkgFSFileName {
public:
    MemName(pkg::IPkgFileSystem* fs, std::string path) : fs_(fs), path_(std::move(path)) {}
    pkg::IPkgFileSystem* getFileSystem() const override { return fs_; }
    std::string getName() const override { return path_; }

private:
    pkg::IPkgFileSystem* fs_;
    std::string path_;
};

class MemFile : public pkg::IPkgFSFile {
public:
    MemFile(pkg::IPkgFileSystem* fs, std::shared_ptr<pkg::IPkgFSFileName> name, std::shared_ptr<std::string> data,
            uint32_t mode, bool seekable)
        : fs_(fs), name_(std::move(name)), data_(std::move(data)), mode_(mode), seekable_(seekable) {}
    uint32_t getMode() const override { return mode_; }
    void close() override {}
    uint32_t read(void* buffer, uint32_t count) override {
        if (position_ >= static_cast<int64_t>(data_->size())) return 0;
        // Short reads happen at the end: with 10 bytes, position 8 and a count of 5, n is 2, and
        // the next read returns 0.
        const uint32_t n = static_cast<uint32_t>(std::min<int64_t>(count, data_->size() - position_));
        std::memcpy(buffer, data_->data() + position_, n);
        position_ += n;
        return n;
    }
    void write(const void* buffer, uint32_t count) override {
        // A write past the end first grows the string, and resize fills the gap with zero bytes:
        // size 4, position 6, count 3 gives size 9 with bytes 4 and 5 zero.
        if (data_->size() < static_cast<size_t>(position_) + count) data_->resize(position_ + count);
        std::memcpy(&(*data_)[position_], buffer, count);
        position_ += count;
    }
    void seek(int64_t offset, int origin) override {
        if (!seekable_) pkg::ThrowPackageIO(pkg::kPkgSeek);
        const int64_t base = origin == 0 ? 0 : origin == 1 ? position_ : static_cast<int64_t>(data_->size());
        // Throws before position_ changes, so a refused seek leaves the file where it was.
        // Positions beyond the end are accepted.
        if (origin < 0 || origin > 2 || base + offset < 0) pkg::ThrowSystemError(EINVAL);
        position_ = base + offset;
    }
    int64_t tell() override { return position_; }
    void flush() override {}
    void truncate(int64_t length) override { data_->resize(static_cast<size_t>(length)); }
    uint32_t getCapabilities() const override { return seekable_ ? pkg::kCapAll : pkg::kCapAll & ~pkg::kCapSeek; }
    pkg::IPkgFileSystem* getFileSystem() const override { return fs_; }
    std::shared_ptr<pkg::IPkgFSFileName> getFileName() const override { return name_; }

private:
    pkg::IPkgFileSystem* fs_;
    std::shared_ptr<pkg::IPkgFSFileName> name_;
    std::shared_ptr<std::string> data_;
    uint32_t mode_;
    bool seekable_;
    int64_t position_ = 0;
};

class MemFileSystem : public pkg::IPkgFileSystem {
public:
    std::map<std::string, std::shared_ptr<std::string>> files;
    bool seekable = true;

    std::shared_ptr<pkg::IPkgFSFile> openFile(const std::shared_ptr<pkg::IPkgFSFileName>& name,
                                              uint32_t mode) override {
        // Indexing the map inserts a null entry for an unknown path, which the branches below must
        // either fill or erase.
        auto& data = files[name->getName()];
        if (mode & pkg::kOpenCreate || !(mode & pkg::kOpenRead)) {
            // Installs a new string instead of clearing the old one, so files already open on this
            // path keep their earlier bytes.
            data = std::make_shared<std::string>();
        } else if (!data) {
            // Takes out the null entry made by the lookup, otherwise openExistingFile would find
            // the path and wrap a null string.
            files.erase(name->getName());
            pkg::ThrowSystemError(ENOENT);
        }
        return std::make_shared<MemFile>(this, name, data, mode, seekable);
    }
    std::shared_ptr<pkg::IPkgFSFile> createTempFile() override {
        auto name = makeFileName("tmp/" + std::to_string(++temps_));
        files[name->getName()] = std::make_shared<std::string>();
        return std::make_shared<MemFile>(this, name, files[name->getName()], 56, true);
    }
    std::shared_ptr<pkg::IPkgFSFile> openExistingFile(const std::shared_ptr<pkg::IPkgFSFileName>& name,
                                                      uint32_t mode) override {
        auto it = files.find(name->getName());
        if (it == files.end()) pkg::ThrowSystemError(ENOENT);
        // Seekable whatever the `seekable` member says; that switch reaches openFile alone.
        return std::make_shared<MemFile>(this, name, it->second, mode, true);
    }
    void removeFile(const std::shared_ptr<pkg::IPkgFSFileName>& name) override { files.erase(name->getName()); }
    std::shared_ptr<pkg::IPkgFSFileName> makeFileName(const std::string& path) override {
        return std::make_shared<MemName>(this, path);
    }

private:
    unsigned temps_ = 0;
};

}  // namespace memfs
