// Interfaces of the package library and the parts its zip classes share.
#pragma once

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>

#include "pkg/file_system.h"

namespace pkg {

class IPackage;
class IPkgFile;
class IPkgDirectory;
class PkgPropertyMgr;

enum : uint32_t { kEntryNone = 0, kEntryFile = 1, kEntryDirectory = 2 };
// Method numbers as a zip entry stores them. The setters in BasePackage and BasePkgEntry take
// these two values and refuse others.
enum : uint32_t { kMethodStored = 0, kMethodDeflated = 8 };

// Options a package asks its option provider for.
enum : uint32_t {
    kOptionDescriptorPolicy = 0,
    kOptionCrcPolicy = 1,
    kOptionConformance = 100,
};
enum : uint32_t {
    kConformanceRepair = 1,  // enforce the mimetype rules and repair what can be repaired
    kConformanceStrict = 2,  // refuse a package that breaks them
};

// Property ids.
enum : int32_t {
    kPropDosDate = 0,
    kPropDosTime = 1,
    kPropMacTypeCreator = 2,
    kPropComment = 1000,
    kPropDateTime = 2000,
    kPropMacType = 2001,
    kPropMacCreator = 2002,
};

// BasePackage keeps a plain pointer to its provider and asks it anew on each getOption() call, so
// the provider has to stay alive while the package can still be asked.
class IPkgOptions {
public:
    virtual ~IPkgOptions() {}
    virtual uint32_t getOption(uint32_t id) = 0;
};

// An event-driven XML parser supplied from outside the library (only the property file
// would use it; no caller of this library gives one). Handlers answer 0 to go on and
// 0xFFFFFFFF to stop.
class IXMLParser_EventHandler {
public:
    virtual ~IXMLParser_EventHandler() {}
    // attributes: name, value, name, value, ..., null.
    virtual uint32_t startElement(const char* name, const char* const* attributes) = 0;
    virtual uint32_t endElement(const char* name) = 0;
    virtual uint32_t characters(const char* text, size_t length) = 0;
};

// Held by BasePackage as a plain pointer that its destructor does not delete; whoever supplies a
// parser keeps ownership.
class IXMLParser {
public:
    virtual ~IXMLParser() {}
    virtual void setEventHandler(IXMLParser_EventHandler* handler) = 0;
    virtual void parse(std::istream& input) = 0;
    virtual void reset() = 0;
};

class IPkgEntry {
public:
    virtual void remove() = 0;
    virtual bool isDeleted() const = 0;
    virtual bool isModified() const = 0;
    virtual void setCompression(uint32_t method) = 0;
    virtual uint32_t getCompression() const = 0;
    virtual std::string getPath() const = 0;
    virtual uint64_t getReservedWord() const = 0;
    virtual IPackage* getPackage() const = 0;
    virtual uint32_t getKind() const = 0;
    virtual std::shared_ptr<IPkgFile> asFile() = 0;
    virtual std::shared_ptr<IPkgDirectory> asDirectory() = 0;
    virtual ~IPkgEntry() {}
};

// A stream over one entry's data; close() finishes the entry and may throw.
class IPkgStream : public std::iostream {
public:
    // The stream starts without a buffer and therefore in the bad state. A derived class must
    // install its buffer with rdbuf(), which also clears that state, before reads or writes can
    // succeed.
    IPkgStream() : std::iostream(nullptr) {}
    ~IPkgStream() override {}
    // An exception leaving a destructor would normally end the program, so code that must learn
    // whether the entry was finished calls this itself.
    virtual void close() = 0;
    virtual IPkgFile* getFile() = 0;
    virtual bool canWriteDirect() = 0;
    virtual void writeDirect(const char* bytes, std::streamsize count) = 0;
};

class BasePkgStream : public IPkgStream {
public:
    // For streams with no direct path. writeDirect() drops its bytes without an error, so ask
    // canWriteDirect() first and write through the stream when it answers false; a class that
    // offers the direct path has to override both.
    bool canWriteDirect() override { return false; }
    void writeDirect(const char*, std::streamsize) override {}
};

// The virtual base lets a class derive from both a file interface and BasePkgEntry and still hold
// one IPkgEntry, whose functions BasePkgEntry then implements for both sides.
class IPkgFile : public virtual IPkgEntry {
public:
    ~IPkgFile() override {}
    virtual std::shared_ptr<IPkgStream> openStream(uint32_t mode, bool raw) = 0;
    virtual uint64_t getLength() = 0;
    virtual uint64_t getStoredLength() = 0;
    virtual uint64_t getSize() = 0;
    virtual uint64_t getCompressedSize() = 0;
    virtual void setSize(uint64_t size) = 0;
    virtual uint32_t getCRC() = 0;
    virtual void setCRC(uint32_t crc) = 0;
    virtual std::string resolvePath(const std::string& reference) = 0;
    virtual std::string getProperty(int32_t id) = 0;
    virtual void setProperty(int32_t id, const std::string& value) = 0;
};

class IPkgDirectory : public virtual IPkgEntry {
public:
    ~IPkgDirectory() override {}
    virtual void create() = 0;
};

class IPkgEntryIterator {
public:
    virtual ~IPkgEntryIterator() {}
    virtual bool hasMore() = 0;
    virtual std::shared_ptr<IPkgEntry> current() = 0;
    virtual void advance() = 0;
};

class IPackage {
public:
    virtual ~IPackage() {}
    // In BasePackage true asks for accessMode_ and false for savedAccessMode_; both need an open
    // package.
    virtual uint32_t getAccessMode(bool current) = 0;
    virtual void setDefaultCompression(uint32_t method) = 0;
    virtual uint32_t getDefaultCompression() = 0;
    virtual bool isModified() = 0;
    virtual void beginUpdate() = 0;
    virtual void beginRewriteAs(const std::string& path, uint32_t mode) = 0;
    virtual void beginRewrite(const std::shared_ptr<IPkgFSFileName>& name, uint32_t mode) = 0;
    virtual void rewriteCentralDirectory() = 0;
    virtual void commit() = 0;
    virtual void abortUpdate() = 0;
    virtual void saveAs(const std::string& path, uint32_t mode) = 0;
    virtual void rewriteTo(const std::shared_ptr<IPkgFSFileName>& name, uint32_t mode) = 0;
    virtual void closePackage() = 0;
    virtual void close() = 0;
    virtual uint32_t entryType(const std::string& path) = 0;
    virtual uint32_t entryTypeRelative(const std::shared_ptr<IPkgDirectory>& directory,
                                       const std::string& path) = 0;
    virtual std::shared_ptr<IPkgFile> getFile(const std::string& path, bool mustExist) = 0;
    virtual std::shared_ptr<IPkgFile> getFileRelative(const std::shared_ptr<IPkgDirectory>& directory,
                                                      const std::string& path, bool mustExist) = 0;
    virtual std::shared_ptr<IPkgDirectory> getDirectory(const std::string& path, bool mustExist) = 0;
    virtual std::shared_ptr<IPkgDirectory> getDirectoryRelative(const std::shared_ptr<IPkgDirectory>& directory,
                                                                const std::string& path, bool mustExist) = 0;
    virtual std::shared_ptr<IPkgDirectory> getRootDirectory() = 0;
    virtual std::string getPath() = 0;
    virtual std::shared_ptr<IPkgFSFile> getPackageFile() = 0;
    virtual void setMimeType(const std::string& text) = 0;
    virtual std::string getMimeType() = 0;
    virtual std::string getProperty(int32_t id) = 0;
    virtual void setProperty(int32_t id, const std::string& value) = 0;
    virtual IPkgOptions* getOptions() = 0;
    virtual uint32_t getConformanceViolation() = 0;
    virtual uint32_t getOption(uint32_t id) = 0;
    virtual std::shared_ptr<IPkgEntryIterator> createEntryIterator(const std::shared_ptr<IPkgDirectory>& directory,
                                                                   const std::string& pattern) = 0;
};

// The parts of a package that do not depend on the archive format.
class BasePackage : public IPackage {
public:
    // Defined in the source file, where PkgPropertyMgr is a complete type; here it is only
    // declared, and the unique_ptr could not delete it.
    ~BasePackage() override;

    uint32_t getAccessMode(bool current) override;
    void setDefaultCompression(uint32_t method) override;
    uint32_t getDefaultCompression() override;
    bool isModified() override;
    void closePackage() override;
    std::string getPath() override;
    std::shared_ptr<IPkgFSFile> getPackageFile() override;
    IPkgOptions* getOptions() override { return options_; }
    // Without a provider each option reads as 0. Unlike the getters that call checkOpen(), this
    // also works on a package that is not open.
    uint32_t getOption(uint32_t id) override { return options_ ? options_->getOption(id) : 0; }

    bool isOpen() const { return open_; }
    IXMLParser* xmlParser() const { return parser_; }
    // The manager belongs to the package, so the reference must not be kept beyond the package's
    // life.
    PkgPropertyMgr& properties() { return *properties_; }
    IPkgFileSystem* fileSystem() const { return fs_; }

protected:
    BasePackage(IPkgOptions* options, IXMLParser* parser);
    // Throws kPkgIllegalState while open_ is false. open_ starts false and nothing in this class
    // sets it, so a derived class has to do so before the checked getters work.
    void checkOpen() const;

    uint32_t accessMode_ = 0;
    uint32_t savedAccessMode_ = 0;
    uint32_t defaultMethod_ = kMethodDeflated;
    std::shared_ptr<IPkgFSFile> file_;
    std::shared_ptr<IPkgFSFileName> fileName_;
    IPkgFileSystem* fs_ = nullptr;
    IXMLParser* parser_ = nullptr;
    bool modified_ = false;
    bool open_ = false;
    // Built with a pointer to this package while options_, declared after it, is not yet
    // initialized, so the manager's constructor must not ask for options. It is destroyed before
    // file_ and fileName_, which are declared above it.
    std::unique_ptr<PkgPropertyMgr> properties_;
    IPkgOptions* options_ = nullptr;
};

// Entry fields common to every kind of package.
class BasePkgEntry : public virtual IPkgEntry {
public:
    // The reserved argument must be 0; any other value throws kPkgNotImplemented, so no such entry
    // comes into being.
    BasePkgEntry(IPackage* package, std::string path, uint32_t kind, uint32_t method, uint64_t reserved = 0);
    ~BasePkgEntry() override;

    bool isDeleted() const override { return deleted_; }
    bool isModified() const override { return modified_; }
    void setCompression(uint32_t method) override;
    uint32_t getCompression() const override { return method_; }
    std::string getPath() const override { return path_; }
    const std::string& path() const { return path_; }
    // The constructor lets only 0 through, so the constant holds for each entry.
    uint64_t getReservedWord() const override { return 0; }
    IPackage* getPackage() const override { return package_; }
    uint32_t getKind() const override { return kind_; }

protected:
    std::string path_;
    uint32_t kind_;
    uint32_t method_;
    uint64_t reserved_ = 0;
    // Not owned: entries point back at their package and must not use it after it is gone.
    IPackage* package_;

public:
    // Library-internal state, driven by the package's update and commit.
    bool modified_ = false;          // data or a removal waits for the next update
    bool changedInUpdate_ = false;   // on the update-pending list of the current update
    bool deleted_ = false;
};

// File properties other than the zip ones go to the property manager.
class BasePkgFile : public IPkgFile {
public:
    // Both property calls find the package and path through getPackage() and getPath(), which this
    // class leaves abstract; a concrete file can get them by also deriving from BasePkgEntry. The
    // package must derive from BasePackage, or the call throws kPkgIllegalState.
    std::string getProperty(int32_t id) override;
    void setProperty(int32_t id, const std::string& value) override;
    ~BasePkgFile() override {}
};

}  // namespace pkg
