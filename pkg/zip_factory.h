// The process-wide factory through which zip packages are opened, created and recognised.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "pkg/paths.h"
#include "pkg/zip_package.h"

namespace pkg {

class BasePackageFactory {
public:
    virtual ~BasePackageFactory() {}
};

}  // namespace pkg

namespace pkg::zip {

class ZipPackageFactory : public BasePackageFactory {
public:
    ZipPackageFactory();
    ~ZipPackageFactory() override;

    // fs null: the default file system.
    virtual std::shared_ptr<ZipPackage> openPath(const std::string& path, uint32_t mode, IPkgFileSystem* fs,
                                                 IPkgOptions* options, IXMLParser* parser);
    virtual std::shared_ptr<ZipPackage> open(const std::shared_ptr<IPkgFSFileName>& name, uint32_t mode,
                                             IPkgOptions* options, IXMLParser* parser);
    // Over a file already open; the package's access mode is the file's mode.
    virtual std::shared_ptr<ZipPackage> openFile(const std::shared_ptr<IPkgFSFile>& file, IPkgOptions* options,
                                                 IXMLParser* parser);
    // A new package (mode 48) holding the stored "mimetype"; with beginUpdate true the
    // package is left in an update in place.
    virtual std::shared_ptr<ZipPackage> create(const std::string& path, const std::string& mimeType,
                                               bool beginUpdate, IPkgFileSystem* fs, IPkgOptions* options,
                                               IXMLParser* parser);
    virtual bool isPackagePath(const std::string& path, IPkgFileSystem* fs, IPkgOptions* options,
                               IXMLParser* parser);
    virtual bool isPackageName(const std::shared_ptr<IPkgFSFileName>& name, IPkgOptions* options,
                               IXMLParser* parser);
    // The next four bytes of the file: a local header signature; code 16 for a split archive.
    virtual bool isPackage(const std::shared_ptr<IPkgFSFile>& file, IPkgOptions* options, IXMLParser* parser);
    virtual void setDefaultFileSystem(IPkgFileSystem* fs) { defaultFileSystem_ = fs; }
    virtual void setDefaultXMLParser(IXMLParser* parser) { defaultParser_ = parser; }

    // A zip archive: a local header first, or (an archive without entries) nothing but
    // an end record and its comment. A split archive's marker fails with code 16.
    static bool isPackageFile(IPkgFSFile& file);
    static bool isBareEndRecord(IPkgFSFile& file);
    const BaseAppContext& context() const { return context_; }

private:
    BaseAppContext context_;
    IPkgFileSystem* defaultFileSystem_;
    IXMLParser* defaultParser_ = nullptr;
};

}  // namespace pkg::zip

// The factory, made by the first call.
pkg::zip::ZipPackageFactory* ZipPackageFactory_GetInstance();
