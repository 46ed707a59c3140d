#include "package/container_wrappers.h"

#include "core/error.h"

namespace zent {
namespace {

inline void Check(uint32_t status) {
    if (status != kContainerOk) throw error(status);
}

// Takes a raw object over into a shared wrapper; when that cannot be made the raw object
// is deleted and the failure is error 1. Once the wrapper exists it owns the raw object:
// a shared pointer that cannot be made deletes the wrapper, and the raw object with it.
template <class Wrapper, class Raw>
std::shared_ptr<Wrapper> Share(Raw* raw) {
    Wrapper* wrapper = nullptr;
    try {
        wrapper = new Wrapper(raw);
    } catch (...) {
        delete raw;
        throw error(1);
    }
    try {
        return std::shared_ptr<Wrapper>(wrapper);
    } catch (...) {
        throw error(1);
    }
}

std::string FolderPath(std::string p) {
    if (p.size() >= 2 && p.back() != '/') p += '/';
    return p;
}

// The one check every path takes on its way to the container: a path that would leave the
// container is refused, any other goes on in its normal form, so that no container sees
// "a/./b" or "a//b" for "a/b" and every guard compares what the container will resolve.
std::string CheckPath(const char* path) {
    std::string normal;
    if (!NormalizeContainerPath(path, &normal)) throw error(9);
    return normal;
}

}  // namespace

// ---- streams ---------------------------------------------------------------------------

ZentrovaInputStream::~ZentrovaInputStream() { delete stream_; }

uint64_t ZentrovaInputStream::read(void* buffer, uint64_t size) { return stream_->read(buffer, size); }
uint64_t ZentrovaInputStream::getPosition() { return stream_->getPosition(); }

ZentrovaOutputStream::~ZentrovaOutputStream() { delete stream_; }

void ZentrovaOutputStream::write(const void* bytes, uint64_t length) {
    if (stream_->write(bytes, length) < length) throw error(37);  // the stream failed
}
void ZentrovaOutputStream::flush() { stream_->flush(); }

// ---- entry -----------------------------------------------------------------------------

ZentrovaCustomContainerEntry::~ZentrovaCustomContainerEntry() { delete entry_; }

uint32_t ZentrovaCustomContainerEntry::getKind() {
    uint32_t kind = kEntryNone;
    Check(entry_->getKind(&kind));
    if (kind > kEntryFile) throw error(kContainerFailed);  // as for the container's kinds
    return kind;
}

const char* ZentrovaCustomContainerEntry::getPath() {
    const char* path = nullptr;
    Check(entry_->getPath(&path));
    if (!path) throw error(1);
    return path;
}

void ZentrovaCustomContainerEntry::remove() { Check(entry_->remove()); }
void ZentrovaCustomContainerEntry::createFolder() { Check(entry_->createFolder()); }
void ZentrovaCustomContainerEntry::setCompressed(uint32_t compressed) { Check(entry_->setCompressed(compressed)); }

uint32_t ZentrovaCustomContainerEntry::getSize(uint64_t* size) { return entry_->getSize(size); }
uint32_t ZentrovaCustomContainerEntry::getCompressedSize(uint64_t* size) { return entry_->getCompressedSize(size); }
uint32_t ZentrovaCustomContainerEntry::getModificationTime(uint32_t* time) {
    return entry_->getModificationTime(time);
}
uint32_t ZentrovaCustomContainerEntry::getCRC32(uint32_t* crc) { return entry_->getCRC32(crc); }

std::shared_ptr<ZentrovaInputStream> ZentrovaCustomContainerEntry::openInputStream() {
    xqvs::IQVSInputStream* raw = nullptr;
    uint32_t status = entry_->openInputStream(&raw);
    if (status != kContainerOk) {
        delete raw;
        throw error(status);
    }
    if (!raw) throw error(1);
    return Share<ZentrovaInputStream>(raw);
}

std::shared_ptr<ZentrovaOutputStream> ZentrovaCustomContainerEntry::openOutputStream(const uint32_t* entryTime,
                                                                                     uint8_t keepCRC) {
    // The wrapper is made before the stream is opened: a stream dropped between its open and
    // its hand-over would finish its file as written, empty.
    std::shared_ptr<ZentrovaOutputStream> wrapper;
    try {
        wrapper = std::make_shared<ZentrovaOutputStream>(nullptr);
    } catch (...) {
        throw error(1);
    }
    xqvs::IQVSOutputStream* raw = nullptr;
    uint32_t status = entry_->openOutputStream(&raw, entryTime, keepCRC);
    if (status != kContainerOk) {
        delete raw;
        throw error(status);
    }
    if (!raw) throw error(1);
    wrapper->adopt(raw);
    return wrapper;
}

// ---- container -------------------------------------------------------------------------

ZentrovaCustomContainer::~ZentrovaCustomContainer() {
    if (!detached_) delete container_;
}

const char* ZentrovaCustomContainer::getPath() {
    const char* path = nullptr;
    Check(container_->getPath(&path));
    return path;
}

void ZentrovaCustomContainer::saveAs(const char* path) {
    if (!path) throw error(9);  // a file-system path: absolute paths are fine here
    Check(container_->saveAs(path));
}
void ZentrovaCustomContainer::close() { Check(container_->close()); }

const char* ZentrovaCustomContainer::getMimeType() {
    const char* text = nullptr;
    Check(container_->getMimeType(&text));
    if (!text) throw error(1);
    return text;
}

void ZentrovaCustomContainer::setMimeType(const char* mimeType) {
    if (!mimeType) throw error(9);
    Check(container_->setMimeType(mimeType));
}

uint32_t ZentrovaCustomContainer::getEntryKind(const char* path) {
    const std::string p = CheckPath(path);
    uint32_t kind = kEntryNone;
    Check(container_->getEntryKind(p.c_str(), &kind));
    // A kind the interface does not have would read as "nothing there" to every caller.
    if (kind > kEntryFile) throw error(kContainerFailed);
    return kind;
}

namespace {

// An entry handed out with a status: a failure throws it (after deleting anything handed out
// anyway); a null entry is an error where one must come back.
EntryRef TakeEntry(uint32_t status, ICustomContainerEntry* raw, bool nullIsEnd) {
    if (status != kContainerOk) {
        delete raw;
        throw error(status);
    }
    if (!raw) {
        if (nullIsEnd) return nullptr;
        throw error(1);
    }
    return Share<ZentrovaCustomContainerEntry>(raw);
}

}  // namespace

EntryRef ZentrovaCustomContainer::getFolder(const char* path, uint8_t mustExist) {
    const std::string p = FolderPath(CheckPath(path));
    ICustomContainerEntry* raw = nullptr;
    uint32_t status = container_->getFolder(p.c_str(), &raw, mustExist);
    return TakeEntry(status, raw, false);
}

EntryRef ZentrovaCustomContainer::getFile(const char* path, uint8_t mustExist) {
    const std::string p = CheckPath(path);
    // No name, or a folder's: a container over a file system would take "x/" for the file x.
    if (p.empty()) throw error(9);
    if (p.back() == '/') throw error(kContainerWrongKind);
    ICustomContainerEntry* raw = nullptr;
    uint32_t status = container_->getFile(p.c_str(), &raw, mustExist);
    return TakeEntry(status, raw, false);
}

std::string ZentrovaCustomContainer::childPath(const char* name, const EntryRef& parent) {
    if (!parent) throw error(9);
    if (parent->getKind() != kEntryFolder) throw error(2);
    CheckPath(name);
    std::string p = parent->getPath();
    if (p.empty() || p.back() != '/') p += '/';
    p += name;
    return p;
}

EntryRef ZentrovaCustomContainer::getChildFolder(const char* name, const EntryRef& parent, uint8_t mustExist) {
    const std::string p = childPath(name, parent);
    return getFolder(p.c_str(), mustExist);
}

EntryRef ZentrovaCustomContainer::getChildFile(const char* name, const EntryRef& parent, uint8_t mustExist) {
    const std::string p = childPath(name, parent);
    return getFile(p.c_str(), mustExist);
}

EntryRef ZentrovaCustomContainer::getFirstEntry() {
    ICustomContainerEntry* raw = nullptr;
    uint32_t status = container_->getFirstEntry(&raw);
    return TakeEntry(status, raw, true);
}

EntryRef ZentrovaCustomContainer::getNextEntry() {
    ICustomContainerEntry* raw = nullptr;
    uint32_t status = container_->getNextEntry(&raw);
    return TakeEntry(status, raw, true);
}

void ZentrovaCustomContainer::removeFolder(const char* path) {
    const std::string p = CheckPath(path);
    Check(container_->removeFolder(p.c_str()));
}

void ZentrovaCustomContainer::moveFolder(const char* source, const char* destination) {
    const std::string s = CheckPath(source), d = CheckPath(destination);
    Check(container_->moveFolder(s.c_str(), d.c_str()));
}

void ZentrovaCustomContainer::copyFolder(const char* source, const char* destination, uint8_t overwrite) {
    const std::string s = CheckPath(source), d = CheckPath(destination);
    Check(container_->copyFolder(s.c_str(), d.c_str(), overwrite));
}

}  // namespace zent
