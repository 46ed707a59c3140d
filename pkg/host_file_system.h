// The package file system over files the host supplies (its file-system callback table,
// wrapped by the document package as an xqvs::IQVSFileSystem).
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "core/files.h"
#include "pkg/file_system.h"

namespace zent {

// A package file system that forwards to a host file system, which it owns.
//
// A named file opened for writing alone (a new archive: the host's write mode makes or
// empties it) is written into one of the host's temporary files and copied to its name only
// when the package's commit publishes it. A commit that fails thus leaves nothing at the name
// that would pass for the package, keeps every entry readable in the temporary file, and can
// be done again. The host has no rename, so the copy empties the named file first: this file
// system does not claim to stage new files (IPkgFileSystem::stagesNewFiles), and a package is
// still never rewritten onto the archive it reads. Without a temporary file that can be read,
// written and positioned, the named file is written in place as it is opened.
class ZentrovaPkgFileSystem : public pkg::IPkgFileSystem {
public:
    explicit ZentrovaPkgFileSystem(std::unique_ptr<xqvs::IQVSFileSystem> host);
    ~ZentrovaPkgFileSystem() override;

    std::shared_ptr<pkg::IPkgFSFile> openFile(const std::shared_ptr<pkg::IPkgFSFileName>& name,
                                              uint32_t mode) override;
    // Whether a file of that name was opened for writing in place (not staged): only such a
    // file can hold an archive that was never finished.
    bool wroteInPlace(const std::string& path) const { return inPlace_.count(path) != 0; }
    std::shared_ptr<pkg::IPkgFSFile> createTempFile() override;
    std::shared_ptr<pkg::IPkgFSFile> openExistingFile(const std::shared_ptr<pkg::IPkgFSFileName>& name,
                                                      uint32_t mode) override;
    void removeFile(const std::shared_ptr<pkg::IPkgFSFileName>& name) override;
    std::shared_ptr<pkg::IPkgFSFileName> makeFileName(const std::string& path) override;

    xqvs::IQVSFileSystem* host() const { return host_.get(); }

private:
    std::shared_ptr<pkg::IPkgFSFile> openStaged(const std::shared_ptr<pkg::IPkgFSFileName>& name, uint32_t mode);

    std::unique_ptr<xqvs::IQVSFileSystem> host_;
    std::set<std::string> inPlace_;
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
// A staged file is a host temporary file standing for a named one: it answers the name, and
// publish() copies it there (see ZentrovaPkgFileSystem).
class ZentrovaPkgFSFile : public pkg::IPkgFSFile {
public:
    ZentrovaPkgFSFile(pkg::IPkgFileSystem* fs, xqvs::IQVSFile* file, uint32_t mode);
    // Staged for the named file, published through the host file system.
    ZentrovaPkgFSFile(pkg::IPkgFileSystem* fs, xqvs::IQVSFile* file, uint32_t mode,
                      std::shared_ptr<pkg::IPkgFSFileName> target, xqvs::IQVSFileSystem* host);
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

    bool isStaged() const override { return target_ && !published_; }
    // Copies the whole file to the named one (emptied first) and leaves its own position as
    // it was. When the copy fails the named file is removed, so that a part of an archive is
    // never left standing there, and the failure is thrown; publishing can be tried again.
    void publish() override;
    void discard() override;  // the temporary file is closed; the named file is not touched

private:
    pkg::IPkgFileSystem* fs_;
    xqvs::IQVSFile* file_;
    uint32_t mode_;
    uint32_t flags_;
    std::shared_ptr<pkg::IPkgFSFileName> target_;  // set for a staged file
    xqvs::IQVSFileSystem* host_ = nullptr;         // publishes a staged file
    bool published_ = false;
    bool closed_ = false;  // a discarded staged file
};

}  // namespace zent
