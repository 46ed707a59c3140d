/*
 * Carries the package library's file operations out on a host file system and turns the host's
 * false or null answers into package exceptions. A file opened for writing alone goes first to
 * openStaged(), which puts a host temporary file behind the requested name; the package then uses
 * it like any other file until publish() copies it to that name or discard() closes it. Files hold
 * plain pointers to the file system that made them and, when staged, to its host, so that file
 * system must outlive them.
 */
#include "pkg/host_file_system.h"

#include "pkg/errors.h"

namespace zent {

using pkg::kOpenRead;
using pkg::kOpenWrite;

namespace {
// Host modes: 0 read, 1 write, 2 read and write.
constexpr uint32_t kHostRead = 0, kHostWrite = 1, kHostReadWrite = 2;
}  // namespace

ZentrovaPkgFileSystem::ZentrovaPkgFileSystem(std::unique_ptr<xqvs::IQVSFileSystem> host)
    : host_(std::move(host)) {}

ZentrovaPkgFileSystem::~ZentrovaPkgFileSystem() {}

std::shared_ptr<pkg::IPkgFSFile> ZentrovaPkgFileSystem::openFile(
    const std::shared_ptr<pkg::IPkgFSFileName>& name, uint32_t mode) {
    // The create bit is not looked at: 24 (read and write) opens in host mode 2, 8 in mode 0, and
    // 16 or 48 counts as write alone and tries staging first.
    const bool r = (mode & kOpenRead) != 0, w = (mode & kOpenWrite) != 0;
    if (!r && !w) pkg::ThrowPackage(pkg::kPkgInvalidMode);
    if (w && !r) {
        if (std::shared_ptr<pkg::IPkgFSFile> staged = openStaged(name, mode)) return staged;
        inPlace_.insert(name->getName());
    }
    const uint32_t hostMode = r && w ? kHostReadWrite : w ? kHostWrite : kHostRead;
    xqvs::IQVSFile* file = host_->openFile(name->getName().c_str(), hostMode);
    if (!file) pkg::ThrowPackageIO(pkg::kPkgOpenFile);
    return std::make_shared<ZentrovaPkgFSFile>(this, file, mode);
}

// Null when the host gives no temporary file that can stand for the named one.
std::shared_ptr<pkg::IPkgFSFile> ZentrovaPkgFileSystem::openStaged(const std::shared_ptr<pkg::IPkgFSFileName>& name,
                                                                   uint32_t mode) {
    std::unique_ptr<xqvs::IQVSFile> file;
    try {
        file.reset(host_->createTempFile());
    } catch (...) {
        return nullptr;
    }
    // publish() has to position the file at its start and read back what was written, so a
    // temporary file that cannot do both is dropped and the caller falls back to writing in place.
    if (!file || file->getMode() != kHostReadWrite || !(file->getFlags() & pkg::kCapSeek)) return nullptr;
    auto staged = std::make_shared<ZentrovaPkgFSFile>(this, file.get(), mode, name, host_.get());
    // Given up only once the wrapper exists; if building it throws, the unique_ptr still deletes
    // the host file.
    file.release();
    return staged;
}

std::shared_ptr<pkg::IPkgFSFile> ZentrovaPkgFileSystem::createTempFile() {
    xqvs::IQVSFile* file = host_->createTempFile();
    if (!file) pkg::ThrowPackageIO(pkg::kPkgOpenTempFile);
    if (file->getMode() != kHostReadWrite) {
        delete file;
        pkg::ThrowPackage(pkg::kPkgInvalidMode);
    }
    return std::make_shared<ZentrovaPkgFSFile>(this, file, kOpenRead | kOpenWrite);
}

std::shared_ptr<pkg::IPkgFSFile> ZentrovaPkgFileSystem::openExistingFile(
    const std::shared_ptr<pkg::IPkgFSFileName>& name, uint32_t mode) {
    if (!(mode & kOpenRead)) pkg::ThrowPackage(pkg::kPkgInvalidMode);
    const uint32_t hostMode = (mode & kOpenWrite) ? kHostReadWrite : kHostRead;
    xqvs::IQVSFile* file = host_->openExistingFile(name->getName().c_str(), hostMode);
    if (!file) pkg::ThrowPackageIO(pkg::kPkgOpenFile);
    return std::make_shared<ZentrovaPkgFSFile>(this, file, mode);
}

void ZentrovaPkgFileSystem::removeFile(const std::shared_ptr<pkg::IPkgFSFileName>& name) {
    host_->removeFile(name->getName().c_str());
}

std::shared_ptr<pkg::IPkgFSFileName> ZentrovaPkgFileSystem::makeFileName(const std::string& path) {
    return std::make_shared<ZentrovaPkgFSFileName>(this, path);
}

ZentrovaPkgFSFile::ZentrovaPkgFSFile(pkg::IPkgFileSystem* fs, xqvs::IQVSFile* file, uint32_t mode)
    : fs_(fs), file_(file), mode_(mode), flags_(file->getFlags() & 0x1F) {}

ZentrovaPkgFSFile::ZentrovaPkgFSFile(pkg::IPkgFileSystem* fs, xqvs::IQVSFile* file, uint32_t mode,
                                     std::shared_ptr<pkg::IPkgFSFileName> target, xqvs::IQVSFileSystem* host)
    : ZentrovaPkgFSFile(fs, file, mode) {
    target_ = std::move(target);
    host_ = host;
}

ZentrovaPkgFSFile::~ZentrovaPkgFSFile() { delete file_; }

void ZentrovaPkgFSFile::close() {
    if (closed_) return;
    if (!file_->close()) pkg::ThrowPackageIO(pkg::kPkgCloseFile);
}

void ZentrovaPkgFSFile::publish() {
    if (!isStaged()) return;
    constexpr uint32_t kChunk = 65536;
    const std::string name = target_->getName();
    // Position and flush come before the host opens the target, because that open empties the
    // named file; a failure up to here leaves its old content alone.
    const int64_t position = tell();
    flush();
    std::unique_ptr<xqvs::IQVSFile> out(host_->openFile(name.c_str(), kHostWrite));
    if (!out) pkg::ThrowPackageIO(pkg::kPkgOpenFile);
    try {
        seek(0, 0);
        std::unique_ptr<char[]> buffer(new char[kChunk]);
        // A file of 150000 bytes goes over in reads of 65536, 65536 and 18928 bytes; the next read
        // answers 0 and ends the loop.
        for (uint32_t n; (n = read(buffer.get(), kChunk)) > 0;)
            if (!out->write(buffer.get(), n)) pkg::ThrowPackageIO(pkg::kPkgWriteFile);
        if (!out->flush()) pkg::ThrowPackageIO(pkg::kPkgFlush);
        if (!out->close()) pkg::ThrowPackageIO(pkg::kPkgCloseFile);
    } catch (...) {
        // The output file is let go before its name is removed. The inner handlers swallow their
        // own failures so that the final throw passes on the error that stopped the copy.
        out.reset();
        try {
            host_->removeFile(name.c_str());
        } catch (...) {
        }
        try {
            seek(position, 0);
        } catch (...) {
        }
        throw;
    }
    // Set only after the copy was flushed and closed. From here isStaged() is false, so a second
    // publish() or a discard() returns at once.
    published_ = true;
    // The package positions its file before each use; a failure here loses nothing.
    try {
        seek(position, 0);
    } catch (...) {
    }
}

void ZentrovaPkgFSFile::discard() {
    if (!isStaged() || closed_) return;
    closed_ = true;
    try {
        file_->close();
    } catch (...) {
    }
}

uint32_t ZentrovaPkgFSFile::read(void* buffer, uint32_t count) {
    uint64_t n = 0;
    if (!file_->read(buffer, count, &n)) pkg::ThrowPackageIO(pkg::kPkgReadFile);
    // A host count above the request is cut to it, so callers never take more bytes than they
    // asked for.
    return static_cast<uint32_t>(n > count ? count : n);
}

void ZentrovaPkgFSFile::write(const void* buffer, uint32_t count) {
    if (!file_->write(buffer, count)) pkg::ThrowPackageIO(pkg::kPkgWriteFile);
}

void ZentrovaPkgFSFile::seek(int64_t offset, int origin) {
    if (origin < 0 || origin > 2 || !file_->seek(offset, origin)) pkg::ThrowPackageIO(pkg::kPkgSeek);
}

int64_t ZentrovaPkgFSFile::tell() {
    int64_t position = 0;
    if (!file_->tell(&position)) pkg::ThrowPackageIO(pkg::kPkgTell);
    return position;
}

void ZentrovaPkgFSFile::flush() {
    if (!file_->flush()) pkg::ThrowPackageIO(pkg::kPkgFlush);
}

void ZentrovaPkgFSFile::truncate(int64_t length) {
    if (!file_->truncate(length)) pkg::ThrowPackageIO(pkg::kPkgTruncate);
}

std::shared_ptr<pkg::IPkgFSFileName> ZentrovaPkgFSFile::getFileName() const {
    if (target_) return target_;
    const char* path = file_->getPath();
    return std::make_shared<ZentrovaPkgFSFileName>(fs_, path ? path : "");
}

}  // namespace zent
