// Per-entry text properties of a package: the zip ones (date, time, Macintosh type and
// creator, archive comment) and those of the property file, which needs an XML parser.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "pkg/package.h"

namespace pkg {

class PkgPropertyMgr {
public:
    struct Value {
        bool changed = false;  // set by a caller, not taken from the archive or the file
        std::string text;
    };
    using PropertyMap = std::map<std::string, std::map<int32_t, Value>>;

    explicit PkgPropertyMgr(BasePackage* package) : package_(package) {}

    // Ids 0 to 2 for entry paths, 1000 for any path; otherwise code 22.
    std::string getZipProperty(const std::string& path, int32_t id, bool* changed = nullptr) const;
    void setZipProperty(const std::string& path, int32_t id, const std::string& value, bool fromArchive);
    // A zip property with a non-empty value.
    bool isSet(const std::string& path, int32_t id) const;

    // Ids 2000 to 2002; code 23 without an XML parser.
    std::string getFileProperty(const std::string& path, int32_t id, bool* changed = nullptr);
    void setFileProperty(const std::string& path, int32_t id, const std::string& value, bool fromFile);
    size_t countEntryProperties(const std::string& path) const;
    size_t countFileProperties() const;

    // Update hooks.
    void beginUpdate();
    // Drops the saved copy; writes the property file first when asked and there is a parser.
    void endUpdate(bool writeFile = true);
    void abortUpdate();
    bool inUpdate() const { return saved_; }

    // Reads the property file (when there is a parser and the file exists).
    void load();
    // Writes the property file, or removes it when no file property is set.
    void writeFile();

    class MyEventHandler;

private:
    void store(const std::string& path, int32_t id, const std::string& value, bool changed);

    BasePackage* package_;
    bool loaded_ = false;
    bool saved_ = false;
    PropertyMap properties_;
    PropertyMap savedCopy_;
};

// Reads the property file's elements into the manager.
class PkgPropertyMgr::MyEventHandler : public IXMLParser_EventHandler {
public:
    explicit MyEventHandler(PkgPropertyMgr* manager) : manager_(manager) {}
    uint32_t startElement(const char* name, const char* const* attributes) override;
    uint32_t endElement(const char* name) override;
    uint32_t characters(const char* text, size_t length) override;
    bool ok() const { return ok_; }

private:
    uint32_t fail();

    PkgPropertyMgr* manager_;
    int depth_ = 0;
    bool seenProperties_ = false, seenPackage_ = false, seenEntries_ = false;
    bool inProperties_ = false, inPackage_ = false, inEntries_ = false, inEntry_ = false, inProp_ = false;
    bool ok_ = true;
    std::string path_;
    std::string key_;
};

}  // namespace pkg
