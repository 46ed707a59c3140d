/*
 * Implements the package state and entry fields that do not depend on the archive format. The
 * BasePackage getters and setters defined here first pass through checkOpen(), so they throw on a
 * package that is not open, while opening and close() are left to derived classes. File properties
 * take a detour: the file asks for its package, and ManagerOf() finds that package's property
 * manager.
 */
#include "pkg/errors.h"
#include "pkg/package.h"
#include "pkg/properties.h"

namespace pkg {

BasePackage::BasePackage(IPkgOptions* options, IXMLParser* parser)
    : parser_(parser), properties_(std::make_unique<PkgPropertyMgr>(this)), options_(options) {}

BasePackage::~BasePackage() {}

void BasePackage::checkOpen() const {
    if (!open_) ThrowPackage(kPkgIllegalState);
}

uint32_t BasePackage::getAccessMode(bool current) {
    checkOpen();
    return current ? accessMode_ : savedAccessMode_;
}

void BasePackage::setDefaultCompression(uint32_t method) {
    checkOpen();
    // Any bit besides 8 is refused, so just 0 (stored) and 8 (deflated) pass; 9 leaves 1 and
    // throws.
    if (method & ~kMethodDeflated) ThrowPackage(kPkgBadArgument);
    defaultMethod_ = method;
}

uint32_t BasePackage::getDefaultCompression() {
    checkOpen();
    return defaultMethod_;
}

bool BasePackage::isModified() {
    checkOpen();
    return modified_;
}

void BasePackage::closePackage() {
    checkOpen();
    close();
}

std::string BasePackage::getPath() {
    checkOpen();
    return fileName_ ? fileName_->getName() : std::string();
}

std::shared_ptr<IPkgFSFile> BasePackage::getPackageFile() {
    checkOpen();
    return file_;
}

BasePkgEntry::BasePkgEntry(IPackage* package, std::string path, uint32_t kind, uint32_t method, uint64_t reserved)
    : path_(std::move(path)), kind_(kind), method_(method), package_(package) {
    if (reserved != 0) ThrowPackage(kPkgNotImplemented);
}

BasePkgEntry::~BasePkgEntry() {}

void BasePkgEntry::setCompression(uint32_t method) {
    if (method & ~kMethodDeflated) ThrowPackage(kPkgBadArgument);
    method_ = method;
}

namespace {
PkgPropertyMgr& ManagerOf(IPackage* package) {
    // properties() is declared on BasePackage, not on the interface, so another IPackage
    // implementation, or a null pointer, ends in the exception.
    auto* base = dynamic_cast<BasePackage*>(package);
    if (!base) ThrowPackage(kPkgIllegalState);
    return base->properties();
}
}  // namespace

std::string BasePkgFile::getProperty(int32_t id) { return ManagerOf(getPackage()).getFileProperty(getPath(), id); }

void BasePkgFile::setProperty(int32_t id, const std::string& value) {
    ManagerOf(getPackage()).setFileProperty(getPath(), id, value, false);
}

}  // namespace pkg
