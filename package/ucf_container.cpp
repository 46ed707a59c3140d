#include "package/ucf_container.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "core/error.h"
#include "core/streams.h"
#include "package/bridges.h"
#include "package/c_tables.h"
#include "pkg/codecs.h"
#include "pkg/errors.h"
#include "pkg/paths.h"
#include "pkg/zip_factory.h"
#include "pkg/zip_package.h"

namespace zent {

namespace {

// Every failure below the container or an entry, whatever it was, is status 1.
template <class Body>
uint32_t Guard(Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return kContainerFailed;
    }
}

bool EndsWithSlash(const char* path) {
    const size_t n = std::strlen(path);
    return n > 0 && path[n - 1] == '/';
}

// A path the container may hand to the package library: present and staying inside the
// package. The package library would quietly fold ".." segments and a leading separator
// into another entry's name; here they are refused.
bool Usable(const char* path) { return path && *path && IsSafeContainerPath(path); }

// An archive record's name that the package can be asked for by that very name: a safe path
// in its normal form. Other tools store names such as "LIBRARY//x.png" or "a\..\b" that
// every look-up refuses or resolves to another entry; the walk leaves them out rather than
// hand out an entry that no name given back can open.
bool Listable(const std::string& path) {
    std::string normal;
    return NormalizeContainerPath(path.c_str(), &normal) && normal == path;
}

constexpr uint64_t kMaxChunk = static_cast<uint64_t>(INT64_MAX);
constexpr uint32_t kWriteTruncate = pkg::kOpenWrite | pkg::kOpenCreate;  // 48

// A new archive that was never finished goes with its container. The library's own file
// system writes it beside the target and never puts it in place, and so does a host's file
// system that gives temporary files; one that does not has the target written in place,
// which would be left holding a damaged archive. A target that was never written in place
// is left alone: it may be an old archive of the host's.
void RemoveUnfinishedArchive(const UCFFileSystemRef& fileSystem, const char* path) {
    if (!fileSystem || !fileSystem->wroteInPlace(path)) return;
    try {
        fileSystem->removeFile(fileSystem->makeFileName(path));
    } catch (...) {
    }
}

}  // namespace

// ---- factory ----------------------------------------------------------------------------------

uint32_t UCF_ContainerFactory::open(const char* path, uint32_t mode, ICustomContainer** container, void*) {
    // An empty path is no path: the package library would make a file without a name.
    if (!path || !*path || !container) return kContainerFailed;
    return Guard([&]() -> uint32_t {
        // Declared first: on failure the package goes before the file system it uses.
        UCFFileSystemRef fileSystem;
        if (hostFileSystem_)
            fileSystem = std::make_shared<ZentrovaPkgFileSystem>(
                std::make_unique<PrivateZentrovaIQVSFileSystem>(*hostFileSystem_));
        // Mode 1 creates the archive anew for an update; every other mode only reads it.
        const uint32_t access = mode == 1 ? pkg::kOpenWrite : pkg::kOpenRead;
        std::shared_ptr<pkg::zip::ZipPackage> package =
            ZipPackageFactory_GetInstance()->openPath(path, access, fileSystem.get(), nullptr, nullptr);
        try {
            if (mode == 1) package->beginUpdate();
            auto made = std::make_unique<UCF_Container>(package, mode, fileSystem);
            *container = made.release();
        } catch (...) {
            package.reset();
            if (mode == 1) RemoveUnfinishedArchive(fileSystem, path);
            throw;
        }
        return kContainerOk;
    });
}

// ---- container --------------------------------------------------------------------------------

UCF_Container::UCF_Container(std::shared_ptr<pkg::zip::ZipPackage> package, uint32_t openMode,
                             UCFFileSystemRef fileSystem)
    : openMode_(openMode), fileSystem_(std::move(fileSystem)), package_(std::move(package)) {
    archivePath_ = package_->getPath();
}

UCF_Container::~UCF_Container() {
    // The iteration holds the package too, and the package reaches the file system while it
    // goes: iteration first, then the package, then the file system.
    iteration_.reset();
    package_.reset();
    if (openMode_ == 1 && !committed_) RemoveUnfinishedArchive(fileSystem_, archivePath_.c_str());
    fileSystem_.reset();
}

uint32_t UCF_Container::getPath(const char** path) {
    if (!path) return kContainerFailed;
    *path = archivePath_.c_str();
    return kContainerOk;
}

uint32_t UCF_Container::saveAs(const char* path) {
    if (!path || !*path) return kContainerFailed;
    return Guard([&] {
        // The package refers to the archive it saved from then on, and must go on reading its
        // files from it and saving again. On its own file system the archive is opened for
        // reading too. A host's file system is asked for writing only (its read-and-write open
        // need not make or truncate a file); the package opens the whole archive once more for
        // reading.
        if (fileSystem_) {
            package_->saveAs(path, kWriteTruncate);
            package_->readSavedArchive();
        } else {
            package_->saveAs(path, kWriteTruncate | pkg::kOpenRead);
        }
        return kContainerOk;
    });
}

uint32_t UCF_Container::close() {
    return Guard([&] {
        // A close whose last step failed (the archive's own close) has ended the package all
        // the same, and reported it: the next try finds nothing left to close and succeeds,
        // where it would fail for ever and the host could never let the package go. Closes
        // after that fail, as after any close.
        if (closedByFailedClose_) {
            closedByFailedClose_ = false;
            return kContainerOk;
        }
        // A failed commit throws before the close: the package stays open for another try.
        // A close that failed after its commit went through only closes when tried again.
        if (openMode_ == 1 && !committed_) {
            package_->commit();
            committed_ = true;
        }
        try {
            package_->close();
        } catch (...) {
            closedByFailedClose_ = !package_->isOpen();
            throw;
        }
        return kContainerOk;
    });
}

uint32_t UCF_Container::getMimeType(const char** mimeType) {
    if (!mimeType) return kContainerFailed;
    return Guard([&] {
        mimeType_ = package_->getMimeType();
        *mimeType = mimeType_.c_str();
        return kContainerOk;
    });
}

uint32_t UCF_Container::setMimeType(const char* mimeType) {
    if (!mimeType) return kContainerFailed;
    return Guard([&] {
        package_->setMimeType(mimeType);
        return kContainerOk;
    });
}

uint32_t UCF_Container::getEntryKind(const char* path, uint32_t* kind) {
    if (!Usable(path) || !kind) return kContainerFailed;
    return Guard([&] {
        switch (package_->entryType(path)) {
            case pkg::kEntryNone: *kind = kEntryNone; break;
            case pkg::kEntryFile: *kind = kEntryFile; break;
            case pkg::kEntryDirectory: *kind = kEntryFolder; break;
            default: return kContainerFailed;
        }
        return kContainerOk;
    });
}

uint32_t UCF_Container::getFolder(const char* path, ICustomContainerEntry** entry, uint8_t mustExist) {
    if (!Usable(path) || !EndsWithSlash(path) || !entry) return kContainerFailed;
    return Guard([&] {
        std::shared_ptr<pkg::IPkgDirectory> folder = package_->getDirectory(path, mustExist != 0);
        *entry = new UCF_CustomContainerEntry(std::move(folder), fileSystem_);
        return kContainerOk;
    });
}

uint32_t UCF_Container::getFile(const char* path, ICustomContainerEntry** entry, uint8_t mustExist) {
    if (!Usable(path) || EndsWithSlash(path) || !entry) return kContainerFailed;
    return Guard([&] {
        std::shared_ptr<pkg::IPkgFile> file = package_->getFile(path, mustExist != 0);
        *entry = new UCF_CustomContainerEntry(std::move(file), fileSystem_);
        return kContainerOk;
    });
}

uint32_t UCF_Container::getFirstEntry(ICustomContainerEntry** entry) {
    if (!entry) return kContainerFailed;
    iteration_.reset();
    const uint32_t status = Guard([&] {
        iteration_ = package_->createEntryIterator(nullptr, std::string());
        return kContainerOk;
    });
    if (status != kContainerOk) return status;
    return getNextEntry(entry);
}

uint32_t UCF_Container::getNextEntry(ICustomContainerEntry** entry) {
    if (!entry) return kContainerFailed;
    return Guard([&] {
        std::unique_ptr<UCF_CustomContainerEntry> made;
        while (iteration_ && !made) {
            if (!iteration_->hasMore()) {
                iteration_.reset();
                break;
            }
            std::shared_ptr<pkg::IPkgEntry> current = iteration_->current();
            // Each entry is listed once; anything neither a file nor a folder is passed over,
            // and so is a name no look-up takes as it stands.
            if (current && Listable(current->getPath())) {
                const uint32_t type = current->getKind();
                if (type == pkg::kEntryDirectory)
                    made = std::make_unique<UCF_CustomContainerEntry>(current->asDirectory(), fileSystem_);
                else if (type == pkg::kEntryFile)
                    made = std::make_unique<UCF_CustomContainerEntry>(current->asFile(), fileSystem_);
            }
            iteration_->advance();
        }
        *entry = made.release();
        return kContainerOk;
    });
}

// ---- entries ----------------------------------------------------------------------------------

UCF_CustomContainerEntry::UCF_CustomContainerEntry(std::shared_ptr<pkg::IPkgDirectory> folder,
                                                   UCFFileSystemRef fileSystem)
    : fileSystem_(std::move(fileSystem)), kind_(kEntryFolder), folder_(std::move(folder)) {
    path_ = folder_->getPath();
}

UCF_CustomContainerEntry::UCF_CustomContainerEntry(std::shared_ptr<pkg::IPkgFile> file, UCFFileSystemRef fileSystem)
    : fileSystem_(std::move(fileSystem)), kind_(kEntryFile), file_(std::move(file)) {
    path_ = file_->getPath();
}

UCF_CustomContainerEntry::~UCF_CustomContainerEntry() {
    folder_.reset();
    file_.reset();
}

uint32_t UCF_CustomContainerEntry::getKind(uint32_t* kind) {
    if (!kind) return kContainerFailed;
    *kind = kind_;
    return kContainerOk;
}

uint32_t UCF_CustomContainerEntry::getPath(const char** path) {
    if (!path) return kContainerFailed;
    *path = path_.c_str();
    return kContainerOk;
}

uint32_t UCF_CustomContainerEntry::remove() {
    return Guard([&] {
        if (kind_ == kEntryFile) file_->remove();
        else folder_->remove();
        return kContainerOk;
    });
}

uint32_t UCF_CustomContainerEntry::createFolder() {
    if (kind_ != kEntryFolder) return kContainerWrongKind;
    return Guard([&] {
        try {
            folder_->create();
        } catch (const pkg::PackageException& e) {
            if (e.code() != pkg::kPkgDirectoryExists) throw;
        }
        return kContainerOk;
    });
}

uint32_t UCF_CustomContainerEntry::getSize(uint64_t* size) {
    if (kind_ != kEntryFile) return kContainerWrongKind;
    if (!size) return kContainerFailed;
    return Guard([&] {
        *size = file_->getSize();
        return kContainerOk;
    });
}

uint32_t UCF_CustomContainerEntry::getCompressedSize(uint64_t* size) {
    if (kind_ != kEntryFile) return kContainerWrongKind;
    if (!size) return kContainerFailed;
    return Guard([&] {
        *size = file_->getCompressedSize();
        return kContainerOk;
    });
}

uint32_t UCF_CustomContainerEntry::setCompressed(uint32_t compressed) {
    if (kind_ != kEntryFile) return kContainerWrongKind;
    return Guard([&] {
        file_->setCompression(compressed == 1 ? pkg::kMethodDeflated : pkg::kMethodStored);
        return kContainerOk;
    });
}

uint32_t UCF_CustomContainerEntry::getModificationTime(uint32_t* time) {
    if (kind_ != kEntryFile) return kContainerWrongKind;
    if (!time) return kContainerFailed;
    return Guard([&] {
        const pkg::BasePkgHexStrings* hex = pkg::PkgHexStrings_GetInstance();
        const uint32_t date = hex->fromHex16(file_->getProperty(pkg::kPropDosDate));
        const uint32_t clock = hex->fromHex16(file_->getProperty(pkg::kPropDosTime));
        *time = date << 16 | clock;
        return kContainerOk;
    });
}

uint32_t UCF_CustomContainerEntry::getCRC32(uint32_t* crc) {
    if (kind_ != kEntryFile) return kContainerWrongKind;
    if (!crc) return kContainerFailed;
    return Guard([&] {
        *crc = file_->getCRC();
        return kContainerOk;
    });
}

uint32_t UCF_CustomContainerEntry::openInputStream(xqvs::IQVSInputStream** stream) {
    if (kind_ != kEntryFile) return kContainerWrongKind;
    if (!stream) return kContainerFailed;
    return Guard([&] {
        std::unique_ptr<UCF_InputStream> in(new UCF_InputStream(file_, fileSystem_));
        auto* handed = new PrivateZentrovaIQVSInputStream(static_cast<xqvs::IQVSInputStream*>(in.get()),
                                                          GetQVSInputStreamProcs(), true);
        in.release();  // the adapter owns it now
        *stream = handed;
        return kContainerOk;
    });
}

uint32_t UCF_CustomContainerEntry::openOutputStream(xqvs::IQVSOutputStream** stream, const uint32_t* entryTime,
                                                    uint8_t keepCRC) {
    if (kind_ != kEntryFile) return kContainerWrongKind;
    if (!stream) return kContainerFailed;
    return Guard([&] {
        if (entryTime) {
            // Before any data; the package library refuses it once the file was written since
            // the open, and then no stream is made.
            const pkg::BasePkgHexStrings* hex = pkg::PkgHexStrings_GetInstance();
            file_->setProperty(pkg::kPropDosDate, hex->toHex16(static_cast<uint16_t>(*entryTime >> 16)));
            file_->setProperty(pkg::kPropDosTime, hex->toHex16(static_cast<uint16_t>(*entryTime & 0xFFFF)));
        }
        std::unique_ptr<UCF_OutputStream> out(new UCF_OutputStream(file_, keepCRC == 1, fileSystem_));
        PrivateZentrovaIQVSOutputStream* handed = nullptr;
        try {
            handed = new PrivateZentrovaIQVSOutputStream(static_cast<xqvs::IQVSOutputStream*>(out.get()),
                                                         GetQVSOutputStreamProcs(), true);
        } catch (...) {
            out->abandon();  // never handed out: its file is not written
            throw;
        }
        out.release();
        *stream = handed;
        return kContainerOk;
    });
}

// ---- streams ----------------------------------------------------------------------------------

UCF_InputStream::UCF_InputStream(const std::shared_ptr<pkg::IPkgFile>& file, UCFFileSystemRef fileSystem)
    : fileSystem_(std::move(fileSystem)), stream_(file->openStream(pkg::kOpenRead, false)) {}

UCF_InputStream::~UCF_InputStream() {
    try {
        stream_->close();
    } catch (...) {
    }
    stream_.reset();
}

uint64_t UCF_InputStream::read(void* buffer, uint64_t size) {
    if (broken_) throw error(kContainerFailed);
    if (size == 0) return 0;
    if (!buffer) throw error(9);
    char* p = static_cast<char*>(buffer);
    uint64_t total = 0;
    try {
        while (size > 0) {
            const uint64_t ask = std::min(size, kMaxChunk);
            stream_->read(p, static_cast<std::streamsize>(ask));
            const std::streamsize got = stream_->gcount();
            const uint64_t n = got > 0 ? static_cast<uint64_t>(got) : 0;
            position_ += n;
            total += n;
            p += n;
            size -= n;
            if (n < ask) break;
        }
        if (stream_->bad()) broken_ = true;
    } catch (...) {
        // What was read before the failure is handed out; the failure comes with the next
        // read, so that it is never taken for the end of the data.
        broken_ = true;
        const std::streamsize got = stream_->gcount();
        if (got > 0 && static_cast<uint64_t>(got) <= size) {
            position_ += static_cast<uint64_t>(got);
            total += static_cast<uint64_t>(got);
        }
    }
    if (broken_ && total == 0) throw error(kContainerFailed);
    return total;
}

UCF_OutputStream::UCF_OutputStream(const std::shared_ptr<pkg::IPkgFile>& file, bool keepCRC,
                                   UCFFileSystemRef fileSystem)
    : fileSystem_(std::move(fileSystem)), stream_(file->openStream(kWriteTruncate, false)), file_(file),
      crc_(0), keepCRC_(keepCRC) {}

UCF_OutputStream::~UCF_OutputStream() {
    finish();
    file_.reset();
    stream_.reset();
}

uint64_t UCF_OutputStream::write(const void* bytes, uint64_t length) {
    if (length == 0) return 0;
    if (!bytes || finished_ || failed_) return 0;
    const char* p = static_cast<const char*>(bytes);
    uint64_t left = length;
    while (left > 0) {
        const uint64_t chunk = std::min(left, kMaxChunk);
        if (keepCRC_) crc_ = pkg::zip::Crc32(static_cast<uint32_t>(crc_), p, chunk);
        try {
            stream_->write(p, static_cast<std::streamsize>(chunk));
        } catch (...) {
            failed_ = true;
        }
        if (failed_ || stream_->bad() || stream_->fail()) {
            failed_ = true;
            break;
        }
        count_ += chunk;
        p += chunk;
        left -= chunk;
    }
    return length - left;
}

uint32_t UCF_OutputStream::flush() {
    if (finished_) return kContainerOk;
    try {
        stream_->flush();
    } catch (...) {
        failed_ = true;
    }
    if (stream_->bad()) failed_ = true;
    return failed_ ? kContainerFailed : kContainerOk;
}

uint32_t UCF_OutputStream::finish() {
    if (finished_) return result_;
    finished_ = true;
    try {
        stream_->close();
        if (keepCRC_) file_->setCRC(static_cast<uint32_t>(crc_));
        file_->setSize(count_);
        result_ = failed_ ? kContainerFailed : kContainerOk;
    } catch (...) {
        result_ = kContainerFailed;
    }
    // Data that did not go through whole is not left standing as the file, where the package
    // would read, save and commit it: the writer was told, and the file is removed (a replace
    // has removed the old one already).
    if (result_ != kContainerOk) {
        try {
            file_->remove();
        } catch (...) {
        }
    }
    return result_;
}

uint32_t FinishZipEntryStream(xqvs::IQVSOutputStream* stream) {
    try {
        if (!stream) return kContainerOk;
        if (auto* own = dynamic_cast<UCF_OutputStream*>(stream)) return own->finish();
        // An adapter over the library's own table has the stream object as its context.
        if (auto* adapter = dynamic_cast<PrivateZentrovaIQVSOutputStream*>(stream)) {
            adapter->flushBuffered();  // what a writer gathered belongs to the entry
            const ZentrovaOutputStreamProcs* ours = GetQVSOutputStreamProcs();
            if (adapter->context && adapter->procs.close == ours->close && adapter->procs.write == ours->write)
                return FinishZipEntryStream(static_cast<xqvs::IQVSOutputStream*>(adapter->context));
        }
        return kContainerOk;
    } catch (...) {
        return kContainerFailed;
    }
}

}  // namespace zent
