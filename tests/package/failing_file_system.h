// A host file system over stdio whose call number failAt (counted over the file system's
// and its files' procedures, those of its temporary files too when asked) fails; the others
// go through.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/test_files.h"

namespace pkgtest {

class FailingCallFileSystem : public host::StdioFileSystem {
public:
    // seekable: whether the files it opens by name can seek (its temporary files always can).
    explicit FailingCallFileSystem(bool seekable = true) : host::StdioFileSystem(seekable) {}
    int64_t calls = 0, failAt = -1;
    bool countTemporaries = false;  // temporary files are made and used through the counter too
    std::string failed;             // the procedure that failed
    std::vector<std::string> seen;  // every procedure called, in order

    bool fails(const char* procedure) {
        seen.push_back(procedure);
        if (calls++ != failAt) return false;
        failed = procedure;
        return true;
    }
    // The number of the last call of a procedure seen so far, or -1.
    int64_t lastCallOf(const std::string& procedure) const {
        for (size_t k = seen.size(); k-- > 0;)
            if (seen[k] == procedure) return static_cast<int64_t>(k);
        return -1;
    }
    // Starts counting again, failing call number k (-1: none).
    void failCall(int64_t k) {
        calls = 0;
        failAt = k;
        failed.clear();
        seen.clear();
    }
    xqvs::IQVSFile* openFile(const char* path, uint32_t mode) override {
        return fails("openFile") ? nullptr : wrap(host::StdioFileSystem::openFile(path, mode));
    }
    xqvs::IQVSFile* openExistingFile(const char* path, uint32_t mode) override {
        return fails("openExistingFile") ? nullptr : wrap(host::StdioFileSystem::openExistingFile(path, mode));
    }
    xqvs::IQVSFile* createTempFile() override {
        if (!countTemporaries) return host::StdioFileSystem::createTempFile();
        return fails("createTempFile") ? nullptr : wrap(host::StdioFileSystem::createTempFile());
    }
    bool removeFile(const char* path) override { return !fails("removeFile") && host::StdioFileSystem::removeFile(path); }

private:
    class File : public xqvs::IQVSFile {
    public:
        File(xqvs::IQVSFile* inner, FailingCallFileSystem* fs) : inner_(inner), fs_(fs) {}
        uint32_t getMode() override { return inner_->getMode(); }
        bool close() override { return !fs_->fails("close") && inner_->close(); }
        bool read(void* b, uint64_t size, uint64_t* n) override { return !fs_->fails("read") && inner_->read(b, size, n); }
        bool write(const void* b, uint64_t size) override { return !fs_->fails("write") && inner_->write(b, size); }
        bool seek(int64_t offset, int32_t origin) override { return !fs_->fails("seek") && inner_->seek(offset, origin); }
        bool tell(int64_t* position) override { return !fs_->fails("tell") && inner_->tell(position); }
        bool flush() override { return !fs_->fails("flush") && inner_->flush(); }
        bool truncate(int64_t length) override { return !fs_->fails("truncate") && inner_->truncate(length); }
        xqvs::IQVSFileSystem* getFileSystem() override { return nullptr; }
        const char* getPath() override { return inner_->getPath(); }
        uint32_t getFlags() override { return inner_->getFlags(); }

    private:
        std::unique_ptr<xqvs::IQVSFile> inner_;
        FailingCallFileSystem* fs_;
    };
    xqvs::IQVSFile* wrap(xqvs::IQVSFile* inner) { return inner ? new File(inner, this) : nullptr; }
};

}  // namespace pkgtest
