// Small helpers the package tests share: whole files in and out, shell quoting, and a host
// file system over stdio (handed to the library as a host table) whose files can refuse to
// seek or refuse writes once a byte budget is spent.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/files.h"
#include "host/inner_kit.h"

namespace host {

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
// Single-quoted for the shell.
std::string Quote(const std::string& text);

class StdioFile : public xqvs::IQVSFile {
public:
    // budget: bytes writes may still take (-1 without limit), shared by a file system's files.
    StdioFile(FILE* f, std::string path, uint32_t mode, bool seekable, int64_t* budget)
        : f_(f), path_(std::move(path)), mode_(mode), seekable_(seekable), budget_(budget) {}
    ~StdioFile() override {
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
        if (budget_ && *budget_ >= 0) {
            if (static_cast<int64_t>(count) > *budget_) return false;
            *budget_ -= static_cast<int64_t>(count);
        }
        if (fwrite(buffer, 1, count, f_) != count) return false;
        position_ += static_cast<int64_t>(count);
        return true;
    }
    bool seek(int64_t offset, int32_t origin) override {
        if (!seekable_ || fseeko(f_, offset, origin) != 0) return false;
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
    int64_t* budget_;
    int64_t position_ = 0;
};

// Opens files with fopen: mode 0 "rb", 1 "wb", 2 readWriteMode.
class StdioFileSystem : public xqvs::IQVSFileSystem {
public:
    explicit StdioFileSystem(bool seekable = true, const char* readWriteMode = "r+b")
        : seekable_(seekable), readWrite_(readWriteMode) {}
    std::vector<std::string> opened;  // "path mode" of every openFile
    int64_t budget = -1;

    xqvs::IQVSFile* openFile(const char* path, uint32_t mode) override {
        opened.push_back(std::string(path) + " " + std::to_string(mode));
        if (mode > 2) return nullptr;
        const char* const texts[] = {"rb", "wb", readWrite_};
        FILE* f = fopen(path, texts[mode]);
        return f ? new StdioFile(f, path, mode, seekable_ || mode == 0, &budget) : nullptr;
    }
    xqvs::IQVSFile* createTempFile() override {
        FILE* f = tmpfile();
        return f ? new StdioFile(f, "", 2, true, &budget) : nullptr;
    }
    xqvs::IQVSFile* openExistingFile(const char* path, uint32_t mode) override {
        FILE* f = fopen(path, mode == 2 ? "r+b" : "rb");
        return f ? new StdioFile(f, path, mode, true, &budget) : nullptr;
    }
    bool removeFile(const char* path) override { return *path && ::remove(path) == 0; }

private:
    bool seekable_;
    const char* readWrite_;
};

}  // namespace host
