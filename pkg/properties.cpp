#include "pkg/properties.h"

#include <cstring>

#include "core/namespaces.h"
#include "pkg/errors.h"
#include "pkg/paths.h"

namespace pkg {

namespace {

bool IsZipId(int32_t id) { return id == kPropDosDate || id == kPropDosTime || id == kPropMacTypeCreator; }
bool IsFileId(int32_t id) { return id >= kPropDateTime && id <= kPropMacCreator; }
bool IsRoot(const std::string& path) { return path == kRootPath; }

void CheckZipId(const std::string& path, int32_t id) {
    if (id == kPropComment) return;
    if (!IsZipId(id) || IsRoot(path)) ThrowPackage(kPkgBadArgument);
}

const char* const kFileKeys[] = {"datetime", "mac_type", "mac_creator"};

// Paths and values go into attribute values and element text.
std::string Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

const char* FindAttribute(const char* const* attributes, const char* name) {
    if (!attributes) return nullptr;
    for (size_t i = 0; attributes[i]; i += 2) {
        if (std::strcmp(attributes[i], name) == 0) return attributes[i + 1];
    }
    return nullptr;
}

}  // namespace

void PkgPropertyMgr::store(const std::string& path, int32_t id, const std::string& value, bool changed) {
    Value& v = properties_[path][id];
    v.changed = changed;
    v.text = value;
}

std::string PkgPropertyMgr::getZipProperty(const std::string& path, int32_t id, bool* changed) const {
    CheckZipId(path, id);
    const auto p = properties_.find(path);
    if (p != properties_.end()) {
        const auto v = p->second.find(id);
        if (v != p->second.end()) {
            if (changed) *changed = v->second.changed;
            return v->second.text;
        }
    }
    if (changed) *changed = false;
    return {};
}

void PkgPropertyMgr::setZipProperty(const std::string& path, int32_t id, const std::string& value,
                                    bool fromArchive) {
    CheckZipId(path, id);
    store(path, id, value, !fromArchive);
}

bool PkgPropertyMgr::isSet(const std::string& path, int32_t id) const {
    const auto p = properties_.find(path);
    if (p == properties_.end()) return false;
    const auto v = p->second.find(id);
    return v != p->second.end() && !v->second.text.empty();
}

std::string PkgPropertyMgr::getFileProperty(const std::string& path, int32_t id, bool* changed) {
    if (!package_->xmlParser()) ThrowPackage(kPkgUnsupported);
    if (!IsFileId(id) || IsRoot(path)) ThrowPackage(kPkgBadArgument);
    if (!loaded_) load();
    const auto p = properties_.find(path);
    if (p != properties_.end()) {
        const auto v = p->second.find(id);
        if (v != p->second.end()) {
            if (changed) *changed = v->second.changed;
            return v->second.text;
        }
    }
    if (changed) *changed = false;
    return {};
}

void PkgPropertyMgr::setFileProperty(const std::string& path, int32_t id, const std::string& value, bool fromFile) {
    if (!package_->xmlParser()) ThrowPackage(kPkgUnsupported);
    if (!fromFile && !saved_) ThrowPackage(kPkgNotInUpdate);
    if (!IsFileId(id) || IsRoot(path)) ThrowPackage(kPkgBadArgument);
    if (!fromFile && !loaded_) load();
    store(path, id, value, true);
}

size_t PkgPropertyMgr::countEntryProperties(const std::string& path) const {
    if (IsRoot(path)) return 0;
    const auto p = properties_.find(path);
    if (p == properties_.end()) return 0;
    size_t n = 0;
    for (const auto& v : p->second) n += IsFileId(v.first) ? 1 : 0;
    return n;
}

size_t PkgPropertyMgr::countFileProperties() const {
    size_t n = 0;
    for (const auto& p : properties_) n += countEntryProperties(p.first);
    return n;
}

void PkgPropertyMgr::beginUpdate() {
    savedCopy_ = properties_;
    saved_ = true;
}

void PkgPropertyMgr::endUpdate(bool write) {
    if (!saved_) return;
    if (write && package_->xmlParser()) writeFile();
    savedCopy_.clear();
    saved_ = false;
}

void PkgPropertyMgr::abortUpdate() {
    if (!saved_) return;
    properties_ = savedCopy_;
    savedCopy_.clear();
    saved_ = false;
}

void PkgPropertyMgr::load() {
    IXMLParser* parser = package_->xmlParser();
    if (!parser || package_->entryType(kPropertyFilePath) == kEntryNone) return;
    auto file = package_->getFile(kPropertyFilePath, true);
    auto stream = file->openStream(kOpenRead, false);
    MyEventHandler handler(this);
    const PropertyMap copy = properties_;
    parser->setEventHandler(&handler);
    parser->parse(*stream);
    parser->reset();
    stream->close();
    if (!handler.ok()) {
        properties_ = copy;
        return;
    }
    loaded_ = true;
}

void PkgPropertyMgr::writeFile() {
    // The package's own path form (no leading separator), so that it is not taken for a
    // name that climbs out of the package.
    const std::string entryPath = kPropertyFilePath + 1;
    if (countFileProperties() == 0) {
        if (package_->entryType(kPropertyFilePath) != kEntryNone)
            package_->getFile(entryPath, true)->remove();
        return;
    }
    std::string text;
    text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    text += "<pkgProperties xmlns=\"";
    text += ZENTROVA_NS("/ucf/1.0/");
    text += "\">\n";
    text += "<package/>\n";
    text += "<entries>\n";
    for (const auto& p : properties_) {
        if (countEntryProperties(p.first) == 0) continue;
        text += "<entry path=\"" + Escape(p.first) + "\">\n";
        for (const auto& v : p.second) {
            if (!IsFileId(v.first)) continue;
            text += "<prop key=\"";
            text += kFileKeys[v.first - kPropDateTime];
            text += "\">" + Escape(v.second.text) + "</prop>\n";
        }
        text += "</entry>\n";
    }
    text += "</entries>\n";
    text += "</pkgProperties>\n";
    auto file = package_->getFile(entryPath, false);
    auto stream = file->openStream(kOpenWrite | kOpenCreate, false);
    stream->writeDirect(text.data(), static_cast<std::streamsize>(text.size()));
    stream->close();
}

// ---- the property file's handler --------------------------------------------------------------

uint32_t PkgPropertyMgr::MyEventHandler::fail() {
    ok_ = false;
    return 0xFFFFFFFFu;
}

uint32_t PkgPropertyMgr::MyEventHandler::startElement(const char* name, const char* const* attributes) {
    if (!ok_) return 0xFFFFFFFFu;
    const std::string n = name ? name : "";
    if (n == "pkgProperties") {
        if (depth_ != 0 || seenProperties_) return fail();
        seenProperties_ = inProperties_ = true;
    } else if (n == "package") {
        if (depth_ != 1 || !inProperties_ || seenPackage_) return fail();
        seenPackage_ = inPackage_ = true;
        path_ = kRootPath;
    } else if (n == "entries") {
        if (depth_ != 1 || !inProperties_ || seenEntries_) return fail();
        seenEntries_ = inEntries_ = true;
    } else if (n == "entry") {
        if (depth_ != 2 || !inEntries_) return fail();
        const char* path = FindAttribute(attributes, "path");
        if (!path || !*path) return fail();
        path_ = path;
        inEntry_ = true;
    } else if (n == "prop") {
        if (!((depth_ == 3 && inEntry_) || (depth_ == 2 && inPackage_))) return fail();
        const char* key = FindAttribute(attributes, "key");
        if (!key || !*key) return fail();
        key_ = key;
        inProp_ = true;
    }
    ++depth_;
    return 0;
}

uint32_t PkgPropertyMgr::MyEventHandler::endElement(const char* name) {
    if (!ok_) return 0xFFFFFFFFu;
    if (depth_ == 0) return fail();
    const std::string n = name ? name : "";
    const int level = depth_;  // the depth inside the element that ends
    if (n == "pkgProperties") {
        if (level != 1) return fail();
        inProperties_ = false;
    } else if (n == "package") {
        if (level != 2) return fail();
        inPackage_ = false;
    } else if (n == "entries") {
        if (level != 2) return fail();
        inEntries_ = false;
    } else if (n == "entry") {
        if (level != 3) return fail();
        inEntry_ = false;
        path_.clear();
    } else if (n == "prop") {
        if (!((level == 4 && inEntry_) || (level == 3 && inPackage_))) return fail();
        inProp_ = false;
        key_.clear();
    }
    --depth_;
    return 0;
}

uint32_t PkgPropertyMgr::MyEventHandler::characters(const char* text, size_t length) {
    if (!ok_) return 0xFFFFFFFFu;
    if (!inProp_) return 0;
    int32_t id = 0;
    for (int32_t i = 0; i < 3; ++i) {
        if (key_ == kFileKeys[i]) id = kPropDateTime + i;
    }
    if (id == 0) return 0;
    if (path_ == kRootPath) return fail();
    try {
        manager_->setFileProperty(path_, id, std::string(text ? text : "", text ? length : 0), true);
    } catch (const PackageException&) {
        return fail();
    }
    return 0;
}

}  // namespace pkg
