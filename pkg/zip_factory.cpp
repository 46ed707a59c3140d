/*
 * Recognises zip archives by their leading signature and builds ZipPackage objects over them. A
 * null file system or parser gives way to the factory's defaults, and each package is opened or
 * loaded before it is returned, so a failure there throws and the caller gets no package. One
 * instance serves the process, made on the first request and reached through a raw pointer that
 * its destructor clears.
 */
#include "pkg/zip_factory.h"

#include <mutex>

#include "pkg/errors.h"
#include "pkg/stdio_file_system.h"

namespace pkg::zip {

namespace {
ZipPackageFactory* gFactoryInstance = nullptr;
}

ZipPackageFactory::ZipPackageFactory() : defaultFileSystem_(GetDefaultPkgFileSystem()) {}

ZipPackageFactory::~ZipPackageFactory() {
    if (gFactoryInstance == this) gFactoryInstance = nullptr;
}

// Reads from the current position, so the file must stand at the archive's start. Fewer than four
// bytes gives false rather than an error. An end signature alone is not enough: the size test in
// isBareEndRecord() decides.
bool ZipPackageFactory::isPackageFile(IPkgFSFile& file) {
    uint8_t b[4];
    if (ReadFully(file, b, sizeof b) < sizeof b) return false;
    const uint32_t signature = Get32(b);
    if (signature == kDataDescriptorSignature) ThrowPackage(kPkgSplitArchive);
    if (signature == kLocalHeaderSignature) return true;
    return signature == kEndSignature && isBareEndRecord(file);
}

// An archive without entries is its end record alone (and the record's comment); zip tools
// write one when the last entry goes, and so does this library.
bool ZipPackageFactory::isBareEndRecord(IPkgFSFile& file) {
    // The test needs both ends of the file, so without seeking the answer is no.
    if (!file.canSeek()) return false;
    file.seek(0, 0);
    uint8_t b[kEndRecordSize];
    if (ReadFully(file, b, sizeof b) < sizeof b || Get32(b) != kEndSignature) return false;
    file.seek(0, 2);
    const int64_t size = file.tell();
    file.seek(4, 0);
    // The 16-bit field at byte 20 is the comment length: 22 bytes of record with a 5-byte comment
    // need a file of exactly 27 bytes.
    return size == static_cast<int64_t>(kEndRecordSize) + Get16(b + 20);
}

std::shared_ptr<ZipPackage> ZipPackageFactory::openPath(const std::string& path, uint32_t mode, IPkgFileSystem* fs,
                                                        IPkgOptions* options, IXMLParser* parser) {
    IPkgFileSystem* use = fs ? fs : defaultFileSystem_;
    return open(use->makeFileName(path), mode, options, parser);
}

std::shared_ptr<ZipPackage> ZipPackageFactory::open(const std::shared_ptr<IPkgFSFileName>& name, uint32_t mode,
                                                    IPkgOptions* options, IXMLParser* parser) {
    IPkgFileSystem* fs = name->getFileSystem() ? name->getFileSystem() : defaultFileSystem_;
    // Opening is a separate step after make_shared, because loading may call shared_from_this(),
    // which needs a shared_ptr that already owns the package.
    auto package = std::make_shared<ZipPackage>(name, fs, options, parser ? parser : defaultParser_);
    package->open(mode);
    return package;
}

std::shared_ptr<ZipPackage> ZipPackageFactory::openFile(const std::shared_ptr<IPkgFSFile>& file,
                                                        IPkgOptions* options, IXMLParser* parser) {
    auto package = std::make_shared<ZipPackage>(file, options, parser ? parser : defaultParser_);
    package->load();
    return package;
}

std::shared_ptr<ZipPackage> ZipPackageFactory::create(const std::string& path, const std::string& mimeType,
                                                      bool beginUpdate, IPkgFileSystem* fs, IPkgOptions* options,
                                                      IXMLParser* parser) {
    std::shared_ptr<ZipPackage> package = openPath(path, kOpenWrite | kOpenCreate, fs, options, parser);
    // The update starts before the mimetype is written, so that entry belongs to it.
    if (beginUpdate) package->beginUpdate();
    package->setMimeType(mimeType);
    return package;
}

bool ZipPackageFactory::isPackagePath(const std::string& path, IPkgFileSystem* fs, IPkgOptions* options,
                                      IXMLParser* parser) {
    IPkgFileSystem* use = fs ? fs : defaultFileSystem_;
    return isPackageName(use->makeFileName(path), options, parser);
}

bool ZipPackageFactory::isPackageName(const std::shared_ptr<IPkgFSFileName>& name, IPkgOptions* options,
                                      IXMLParser* parser) {
    IPkgFileSystem* fs = name->getFileSystem() ? name->getFileSystem() : defaultFileSystem_;
    return isPackage(fs->openFile(name, kOpenRead), options, parser);
}

bool ZipPackageFactory::isPackage(const std::shared_ptr<IPkgFSFile>& file, IPkgOptions*, IXMLParser*) {
    return isPackageFile(*file);
}

}  // namespace pkg::zip

namespace {
std::once_flag gFactoryOnce;
std::unique_ptr<pkg::zip::ZipPackageFactory> gFactory;
}  // namespace

pkg::zip::ZipPackageFactory* ZipPackageFactory_GetInstance() {
    // Concurrent first callers wait for the one construction; if it throws, the next call tries
    // again. Once it has succeeded it does not run again, so after the factory is destroyed the
    // result is null.
    std::call_once(gFactoryOnce, [] {
        gFactory = std::make_unique<pkg::zip::ZipPackageFactory>();
        pkg::zip::gFactoryInstance = gFactory.get();
    });
    return pkg::zip::gFactoryInstance;
}
