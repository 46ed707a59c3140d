#include <algorithm>
#include <cstring>

#include "pkg/errors.h"
#include "pkg/paths.h"
#include "pkg/properties.h"
#include "pkg/zip_package.h"
#include "pkg/zip_stream.h"

namespace pkg::zip {

namespace {

constexpr size_t kCopyBlock = 16384;
constexpr size_t kExtractBlock = 4096;
constexpr uint32_t kDirectoryAttribute = 0x10;

std::unique_ptr<ZpLocalFileEntry> ReadLocalRecord(const ZpCentralDirEntry& central, IPkgFSFile& file) {
    if (file.canSeek()) {
        if (central.localHeaderOffset64 > static_cast<uint64_t>(INT64_MAX)) ThrowPackageIO(kPkgShortCDH);
        file.seek(static_cast<int64_t>(central.localHeaderOffset64), 0);
    }
    auto local = std::make_unique<ZpLocalFileEntry>();
    local->read(file);
    return local;
}

std::unique_ptr<ZpLocalFileEntry> MakeLocalRecord(ZpCentralDirEntry& central, bool cannotSeek, ZipPackage& p) {
    auto local = std::make_unique<ZpLocalFileEntry>();
    local->initFromCentral(central);
    local->zip64 = NeedsZip64(central.uncompressedSize64) || NeedsZip64(central.compressedSize64);
    if (local->zip64) {
        Append16(local->extra, kZip64ExtraId);
        Append16(local->extra, 16);
        Append64(local->extra, central.uncompressedSize64);
        Append64(local->extra, central.compressedSize64);
    }
    PkgPropertyMgr& props = p.properties();
    if (!central.name.empty() && props.isSet(central.name, kPropMacTypeCreator))
        local->extra += MacBlock(props.getZipProperty(central.name, kPropMacTypeCreator));
    local->extraLength = static_cast<uint16_t>(local->extra.size());
    const uint32_t policy = p.getOption(kOptionDescriptorPolicy);
    if (policy == 2) {
        local->flags |= kFlagDescriptor;
        central.flags |= kFlagDescriptor;
    } else if (policy == 3) {
        if (cannotSeek) {
            local->uncompressedSize = static_cast<uint32_t>(central.uncompressedSize64);
            local->compressedSize = static_cast<uint32_t>(central.compressedSize64);
        }
    } else if (cannotSeek) {
        local->flags |= kFlagDescriptor;
        central.flags |= kFlagDescriptor;
    }
    return local;
}

// Brings a local header up to date with its central record after the data; answers
// whether the header on disk differs from it now.
bool UpdateLocalFromCentral(ZpLocalFileEntry& local, bool cannotSeek, const ZpCentralDirEntry& central) {
    if (!local.zip64 && (NeedsZip64(central.uncompressedSize64) || NeedsZip64(central.compressedSize64)))
        ThrowPackage(kPkgFileTooBig);
    if (local.flags & kFlagDescriptor) {
        if (!local.descriptor) local.descriptor = std::make_unique<ZpDataDescriptor>();
        local.descriptor->crc32 = central.crc32;
        if (local.zip64) {
            local.descriptor->compressedSize = central.compressedSize64;
            local.descriptor->uncompressedSize = central.uncompressedSize64;
        } else {
            local.descriptor->compressedSize = central.compressedSize;
            local.descriptor->uncompressedSize = central.uncompressedSize;
        }
        return true;
    }
    bool changed = local.crc32 != central.crc32 || local.compressedSize != central.compressedSize ||
                   local.uncompressedSize != central.uncompressedSize;
    if (changed) {
        local.crc32 = central.crc32;
        if (cannotSeek && (local.compressedSize != central.compressedSize ||
                           local.uncompressedSize != central.uncompressedSize))
            ThrowPackage(kPkgHeaderFixed);
        local.compressedSize = central.compressedSize;
        local.uncompressedSize = central.uncompressedSize;
    }
    if (local.zip64) {
        auto* p = reinterpret_cast<uint8_t*>(&local.extra[0]);
        WalkExtraField(local.extra, [&](uint16_t id, size_t data, size_t size, size_t) {
            if (id != kZip64ExtraId) return true;
            if (size == 16 && (Get64(p + data) != central.uncompressedSize64 ||
                               Get64(p + data + 8) != central.compressedSize64)) {
                Put64(p + data, central.uncompressedSize64);
                Put64(p + data + 8, central.compressedSize64);
                changed = true;
            }
            return false;
        });
    }
    return changed;
}

void WriteDataDescriptor(const ZpLocalFileEntry& local, IPkgFSFile& out) {
    std::string d;
    Append32(d, kDataDescriptorSignature);
    Append32(d, local.descriptor->crc32);
    if (local.zip64) {
        Append64(d, local.descriptor->compressedSize);
        Append64(d, local.descriptor->uncompressedSize);
    } else {
        Append32(d, static_cast<uint32_t>(local.descriptor->compressedSize));
        Append32(d, static_cast<uint32_t>(local.descriptor->uncompressedSize));
    }
    out.write(d.data(), static_cast<uint32_t>(d.size()));
}

// The output stands at the header's first byte.
void PatchLocalHeader(const ZpLocalFileEntry& local, IPkgFSFile& out) {
    uint8_t b[12];
    Put32(b, local.crc32);
    Put32(b + 4, local.compressedSize);
    Put32(b + 8, local.uncompressedSize);
    out.seek(14, 1);
    out.write(b, sizeof b);
    if (!local.zip64) return;
    const auto* p = reinterpret_cast<const uint8_t*>(local.extra.data());
    WalkExtraField(local.extra, [&](uint16_t id, size_t data, size_t size, size_t) {
        if (id != kZip64ExtraId) return true;
        if (size == 16) {
            out.seek(static_cast<int64_t>(local.zip64Offset) + local.nameLength + 8, 1);
            out.write(p + data, 16);
        }
        return false;
    });
}

}  // namespace

// ---- common entry part -------------------------------------------------------------------------

ZipPkgEntry::ZipPkgEntry(ZipPackage* package, std::string path, uint32_t kind, uint32_t method, uint64_t reserved)
    : BasePkgEntry(package, std::move(path), kind, method, reserved), zip_(package) {}

ZipPkgEntry::~ZipPkgEntry() {}

ZipPackage& ZipPkgEntry::zip() const {
    if (!zip_ || !zip_->isOpen()) ThrowPackage(kPkgIllegalState);
    return *zip_;
}

void ZipPkgEntry::revert() {
    newLocal_.reset();
    newCentral_.reset();
    copiedInUpdate_ = false;
}

// During an update the entry's record in the directory being built goes at once (an abort
// brings it back); outside one, a package open for reading and writing drops the current
// record, any other waits for the next update.
void ZipPkgEntry::removeRecords() {
    ZipPackage& p = zip();
    const uint32_t mode = p.getAccessMode(true);
    if (p.updating()) {
        p.dropEntryRecord(path_);
        modified_ = false;
    } else if ((mode & (kOpenRead | kOpenWrite)) != (kOpenRead | kOpenWrite)) {
        p.setModified();
        modified_ = true;
    } else {
        p.dropEntryRecord(path_);
        modified_ = false;
    }
}

void ZipPkgEntry::noteChange() {
    ZipPackage& p = zip();
    auto self = shared_from_this();
    if (!p.updating()) {
        p.setModified();
        if (!modified_) {
            modified_ = true;
            p.addPending(self);
        }
    } else {
        changedInUpdate_ = true;
        p.addUpdatePending(self);
    }
}

void ZipPkgEntry::takeRecord(const std::shared_ptr<ZpCentralDirEntry>& record) {
    ZipPackage& p = zip();
    if (kind_ == kEntryFile) method_ = record->method != 0 ? kMethodDeflated : kMethodStored;
    sizeHint_ = record->uncompressedSize64;
    crcHint_ = record->crc32;
    currentLocal_ = ReadLocalRecord(*record, *p.getPackageFile());
    currentCentral_ = record;
}

void ZipPkgEntry::prepareInPlaceRecords(bool raw) {
    ZipPackage& p = zip();
    IPkgFSFile& out = *p.output();
    if (newCentral_) p.dropEntryRecord(path_);

    const bool copy = raw && currentCentral_;
    std::shared_ptr<ZpCentralDirEntry> nc;
    if (copy) {
        nc = std::make_shared<ZpCentralDirEntry>(*currentCentral_);
    } else {
        nc = std::make_shared<ZpCentralDirEntry>();
        // Deflated at the default level: bits 1 and 2 stay 0. A new name was checked to be
        // UTF-8 when its entry was made; a name the archive held keeps what it said.
        nc->flags = currentCentral_ ? (currentCentral_->flags & kFlagUtf8) : kFlagUtf8;
        nc->method = static_cast<uint16_t>(method_);
        nc->setName(path_);
        nc->uncompressedSize64 = nc->compressedSize64 = sizeHint_;
    }
    const bool cannotSeek = !out.canSeek();
    if (!cannotSeek) out.seek(0, 2);
    nc->localHeaderOffset64 = static_cast<uint64_t>(out.tell());
    p.newDirectory()->add(nc);
    newCentral_ = nc;

    newLocal_ = MakeLocalRecord(*nc, cannotSeek, p);
    const uint32_t crcPolicy = p.getOption(kOptionCrcPolicy);
    if (cannotSeek && (crcPolicy == 0 || crcPolicy == 4)) newLocal_->crc32 = crcHint_;

    if (!copy) {
        uint32_t packed = CurrentDosDateTime();
        PkgPropertyMgr& props = p.properties();
        const BasePkgHexStrings* hex = PkgHexStrings_GetInstance();
        uint16_t date = static_cast<uint16_t>(packed >> 16), time = static_cast<uint16_t>(packed);
        if (props.isSet(path_, kPropDosDate)) date = hex->fromHex16(props.getZipProperty(path_, kPropDosDate));
        else props.setZipProperty(path_, kPropDosDate, hex->toHex(date), true);
        if (props.isSet(path_, kPropDosTime)) time = hex->fromHex16(props.getZipProperty(path_, kPropDosTime));
        else props.setZipProperty(path_, kPropDosTime, hex->toHex(time), true);
        packed = static_cast<uint32_t>(date) << 16 | time;
        nc->setDateTime(packed);
        newLocal_->setDateTime(packed);
    }
    if (kind_ == kEntryDirectory) nc->externalAttributes |= kDirectoryAttribute;
}

void ZipPkgEntry::setFinalSizes(uint64_t u, uint64_t c, bool rawCopy) {
    ZpCentralDirEntry& nc = *newCentral_;
    // Nothing written: a stored entry. A raw copy keeps the method and sizes it copied
    // (an empty deflated entry still holds its two bytes of deflate data).
    if (u == 0 && !rawCopy) {
        nc.method = kMethodStored;
        if (newLocal_) newLocal_->method = kMethodStored;
        c = 0;
    }
    nc.uncompressedSize64 = u;
    nc.compressedSize64 = c;
    const uint64_t o = nc.localHeaderOffset64;
    const bool zip64 = NeedsZip64(u) || NeedsZip64(c) || NeedsZip64(o);
    const uint16_t version = zip64 ? kVersionZip64 : kVersionDefault;
    nc.versionMadeBy = static_cast<uint16_t>((nc.versionMadeBy & 0xFF00) | version);
    nc.versionNeeded = version;
    uint16_t blockSize = 0;
    auto field = [&](uint64_t value, uint32_t& f) {
        if (NeedsZip64(value)) {
            f = 0xFFFFFFFFu;
            blockSize = static_cast<uint16_t>(blockSize + 8);
        } else {
            f = static_cast<uint32_t>(value);
        }
    };
    field(u, nc.uncompressedSize);
    field(c, nc.compressedSize);
    field(o, nc.localHeaderOffset);
    if (zip64) {
        // The values are filled in from the 64-bit fields when the header is written.
        nc.extra.clear();
        Append16(nc.extra, kZip64ExtraId);
        Append16(nc.extra, blockSize);
        nc.extra.append(blockSize, '\0');
        nc.extraLength = static_cast<uint16_t>(nc.extra.size());
    }
}

// ---- files ---------------------------------------------------------------------------------------

ZipPkgFile::ZipPkgFile(ZipPackage* package, std::string path, uint32_t method, uint64_t reserved)
    : ZipPkgEntry(package, std::move(path), kEntryFile, method, reserved) {}

ZipPkgFile::~ZipPkgFile() {
    dropRetiredTempData();
    try {
        discardTempData();
    } catch (...) {
    }
    try {
        dropTempAside();
    } catch (...) {
    }
}

std::shared_ptr<IPkgFile> ZipPkgFile::asFile() {
    return std::shared_ptr<IPkgFile>(shared_from_this(), static_cast<IPkgFile*>(this));
}

std::shared_ptr<IPkgDirectory> ZipPkgFile::asDirectory() { ThrowPackage(kPkgUnsupported); }


std::shared_ptr<IPkgStream> ZipPkgFile::openStream(uint32_t mode, bool raw) {
    ZipPackage& p = zip();
    if (!(mode & (kOpenRead | kOpenWrite))) ThrowPackage(kPkgBadArgument);
    auto self = std::static_pointer_cast<ZipPkgFile>(shared_from_this());
    std::shared_ptr<ZipPkgStream> stream;
    streams_.reserve(streams_.size() + 1);  // the stream is listed below without an allocation
    if (mode & kOpenWrite) {
        if (mode & kOpenRead) ThrowPackage(kPkgNotImplemented);
        // Two writers of one file would write over each other's data.
        if (beingWritten()) ThrowPackage(kPkgIllegalState);
        if ((p.conformance() & kConformanceRepair) && path_ == "mimetype" &&
            (method_ != kMethodStored || p.mimetypePresent()))
            ThrowPackage(kPkgConformance);
        const bool wasDeleted = deleted_;
        deleted_ = false;
        if (!p.updating() || p.inPlaceEntry()) {
            noteChange();
            // The CRC-32 known so far describes the data being replaced; the new data's stays
            // unknown (0) until the writer tells it (setCRC) or a commit counts it.
            crcHint_ = 0;
            if (p.updating()) {
                writtenInUpdate_ = true;
                // What the temporary file held before the update is still the entry's data
                // should the update be aborted: write into a fresh file instead.
                if (tempPredatesUpdate_ && hasTempData()) setTempAside();
                tempPredatesUpdate_ = false;
            }
            tempWritten_ = true;
            bool fresh = !hasTempData();
            // Streams still reading the data this one replaces read it through the temporary
            // file, which truncated and written again would hand them other data, or none: the
            // new data goes into a file of its own, and the old one goes once they are closed.
            const bool retire = !fresh && readersOfTempDataOnly();
            if (retire) {
                retired_.reserve(retired_.size() + 1);
                retired_.emplace_back(std::move(tempFile_), std::move(tempName_));
                fresh = true;
            }
            auto restoreRetired = [&] {
                if (!retire) return;
                tempFile_ = std::move(retired_.back().first);
                tempName_ = std::move(retired_.back().second);
                retired_.pop_back();
            };
            if (!fresh) {
                if (auto t = getTempFile(false)) t->truncate(0);
            } else {
                try {
                    createTempData(kTempData);
                } catch (...) {
                    restoreRetired();
                    deleted_ = wasDeleted;
                    throw;
                }
            }
            try {
                stream = std::make_shared<ZipPkgStream>(self, mode, false);
            } catch (...) {
                // A temporary file made for this stream alone would stand for the file, empty.
                if (fresh) discardTempData();
                restoreRetired();
                deleted_ = wasDeleted;
                throw;
            }
        } else {
            writtenInUpdate_ = true;
            if (changedInUpdate_) p.removeUpdatePending(this);
            // An open that fails half-way puts the records back as they were: a record of data
            // that was never written would be a damaged entry to every reader of the archive.
            std::shared_ptr<ZpCentralDirEntry> previous = newCentral_;
            std::unique_ptr<ZpLocalFileEntry> previousLocal = std::move(newLocal_);
            try {
                prepareInPlaceRecords(raw);
                stream = std::make_shared<ZipPkgStream>(self, mode, raw);
            } catch (...) {
                try {
                    if (newCentral_) p.dropEntryRecord(path_);
                    if (previous) p.newDirectory()->add(previous);
                    newCentral_ = std::move(previous);
                    newLocal_ = std::move(previousLocal);
                } catch (...) {
                }
                deleted_ = wasDeleted;
                throw;
            }
            p.setInPlaceEntry(this);
            p.markCentralDirectoryDue();
        }
        written_ = true;
        if (path_ == "mimetype") p.noteMimetypePresent();
    } else {
        if (!(p.getAccessMode(true) & kOpenRead) && !hasTempData()) ThrowPackage(kPkgWriteOnly);
        // A removed file keeps its records for an abort; its data is not read.
        if (deleted_ || (!currentCentral_ && !hasTempData())) ThrowPackage(kPkgEntryNotFound);
        stream = std::make_shared<ZipPkgStream>(self, mode, raw);
    }
    addStream(stream.get());
    return stream;
}

void ZipPkgFile::removeStream(ZipPkgStream* s) {
    streams_.erase(std::remove(streams_.begin(), streams_.end(), s), streams_.end());
}

void ZipPkgFile::finishStreams() {
    std::exception_ptr first;
    const std::vector<ZipPkgStream*> open = streams_;
    for (ZipPkgStream* s : open) {
        try {
            s->close();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

uint64_t ZipPkgFile::getSize() {
    if (deleted_) return 0;
    // Data replaced outside an update is read from the temporary file; the stored record
    // describes the data it replaced.
    if (dataIsInTemp()) return sizeHint_;
    const ZpCentralDirEntry* r = newCentral_ ? newCentral_.get() : currentCentral_.get();
    if (r && r->uncompressedSize64 != 0) return r->uncompressedSize64;
    return sizeHint_;
}

uint64_t ZipPkgFile::getCompressedSize() {
    if (dataIsInTemp()) return 0;  // not compressed yet: no record describes it
    const ZpCentralDirEntry* r = newCentral_ ? newCentral_.get() : currentCentral_.get();
    return r ? r->compressedSize64 : 0;
}

uint32_t ZipPkgFile::getCRC() {
    if (deleted_) return 0;
    if (dataIsInTemp()) return crcHint_;
    const ZpCentralDirEntry* r = newCentral_ ? newCentral_.get() : currentCentral_.get();
    if (r && r->crc32 != 0) return r->crc32;
    return crcHint_;
}

std::string ZipPkgFile::resolvePath(const std::string& reference) {
    const BaseAppContext& c = DefaultAppContext();
    const size_t colon = reference.find(c.scheme);
    const size_t slash = reference.find(c.separator);
    if (colon != std::string::npos && (slash == std::string::npos || colon < slash)) return reference;
    if (reference.size() >= 2 && reference[0] == c.separator && reference[1] == c.separator) return reference;
    std::string base;
    if (!reference.empty() && reference[0] == c.separator) {
        base = reference;
    } else {
        base = c.separator;
        if (!reference.empty() && reference[0] == c.fragment) {
            base += path_;
        } else {
            const size_t last = path_.rfind(c.separator);
            if (last != std::string::npos) base.append(path_, 0, last + 1);
        }
        base += reference;
    }
    // normalizePath never climbs above the root: a reference with more ".." segments than
    // the file has folders still resolves inside the package.
    return normalizePath(c, base, true);
}

std::string ZipPkgFile::getProperty(int32_t id) {
    ZipPackage& p = zip();
    if (id == kPropDosDate || id == kPropDosTime || id == kPropMacTypeCreator)
        return p.properties().getZipProperty(path_, id);
    return BasePkgFile::getProperty(id);
}

void ZipPkgFile::setProperty(int32_t id, const std::string& value) {
    ZipPackage& p = zip();
    if (id == kPropDosDate || id == kPropDosTime || id == kPropMacTypeCreator) {
        if (written_) ThrowPackage(kPkgUnsupported);
        p.properties().setZipProperty(path_, id, value, false);
        return;
    }
    BasePkgFile::setProperty(id, value);
}

void ZipPkgFile::remove() {
    ZipPackage& p = zip();
    if ((p.conformance() & kConformanceRepair) && path_ == "mimetype") ThrowPackage(kPkgConformance);
    // A stream writing this file's data needs the records or the temporary file it is
    // writing: the file is removed (or replaced) only after that stream is closed.
    if (p.inPlaceEntry() == this || beingWritten()) ThrowPackage(kPkgIllegalState);
    removeRecords();
    deleted_ = true;
    // The records stay as they are (the current one is shared with the central directory
    // and an abort brings the entry back); getSize and getCRC answer 0 while deleted.
    sizeHint_ = 0;
    crcHint_ = 0;
}

void ZipPkgFile::copyToOutput() {
    const bool raw = !modified_ && !changedInUpdate_;
    std::shared_ptr<IPkgStream> out = openStream(kOpenWrite, raw);
    try {
        if (currentCentral_ || hasTempData()) {
            std::shared_ptr<IPkgStream> in = openStream(kOpenRead, raw);
            // Stored bytes taken over unread are checked on the way: an archive copied
            // from a damaged one must not pass for sound.
            if (raw) static_cast<ZipPkgStream&>(*in).checkRawBytes();
            std::unique_ptr<char[]> block(new char[kCopyBlock]);
            for (;;) {
                in->read(block.get(), kCopyBlock);
                const std::streamsize n = in->gcount();
                if (n < 1) break;
                try {
                    out->writeDirect(block.get(), n);
                } catch (...) {
                    ThrowPackageIO(kPkgWriteFile);
                }
            }
            in->close();
        }
        changedInUpdate_ = false;
        copiedInUpdate_ = true;
        out->close();
    } catch (const PackageException& e) {
        try {
            out->close();
        } catch (...) {
        }
        // The update fails as a whole: say which entry stopped it.
        throw PackageIOException(e.code(), std::string(e.what()) + ": " + path_);
    } catch (...) {
        try {
            out->close();
        } catch (...) {
        }
        throw;
    }
}

void ZipPkgFile::resetAfterCommit() {
    modified_ = false;
    changedInUpdate_ = false;
    if (newLocal_) currentLocal_ = std::move(newLocal_);
    if (newCentral_) {
        currentCentral_ = std::move(newCentral_);
        sizeHint_ = currentCentral_->uncompressedSize64;
        crcHint_ = currentCentral_->crc32;
    }
    // The data the temporary file held is in the archive now; an entry written in place
    // has new data, so a copy of its old data made for seeking is stale.
    if (copiedInUpdate_ || writtenInUpdate_) discardTempData();
    copiedInUpdate_ = false;
    writtenInUpdate_ = false;
    dropTempAside();
}

void ZipPkgFile::noteUpdateStart() {
    tempPredatesUpdate_ = hasTempData();
    writtenInUpdate_ = false;
}

void ZipPkgFile::setTempAside() {
    dropTempAside();
    asideFile_ = std::move(tempFile_);
    asideName_ = std::move(tempName_);
    asideKind_ = tempKind_;
    asideWritten_ = tempWritten_;
    tempKind_ = kTempData;
    tempWritten_ = false;
}

// After an abort: the update's temporary file goes, the one kept aside comes back.
void ZipPkgFile::restoreTempAside() {
    writtenInUpdate_ = false;
    tempPredatesUpdate_ = false;
    if (!asideName_) return;
    try {
        discardTempData();
    } catch (...) {
    }
    tempFile_ = std::move(asideFile_);
    tempName_ = std::move(asideName_);
    tempKind_ = asideKind_;
    tempWritten_ = asideWritten_;
}

void ZipPkgFile::dropTempAside() {
    tempPredatesUpdate_ = false;
    if (!asideName_) return;
    std::shared_ptr<IPkgFSFile> file = std::move(asideFile_);
    std::shared_ptr<IPkgFSFileName> name = std::move(asideName_);
    if (file) {
        try {
            file->close();
        } catch (...) {
        }
    }
    if (IPkgFileSystem* fs = name->getFileSystem()) fs->removeFile(name);
}

void ZipPkgFile::createTempData(uint32_t kind) {
    std::shared_ptr<IPkgFSFile> file = zip().fileSystem()->createTempFile();
    try {
        tempName_ = file->getFileName();
    } catch (...) {
        try {
            file->close();
        } catch (...) {
        }
        throw;
    }
    tempFile_ = std::move(file);
    tempKind_ = kind;
}

std::shared_ptr<IPkgFSFile> ZipPkgFile::getTempFile(bool allowFilling) {
    if (tempName_ && !tempFile_) {
        IPkgFileSystem* fs = tempName_->getFileSystem();
        tempFile_ = fs->openExistingFile(tempName_, kOpenRead | kOpenWrite);
    }
    if (tempKind_ == kTempFilling && !allowFilling) return nullptr;
    return tempFile_;
}

bool ZipPkgFile::beingWritten() const {
    for (const ZipPkgStream* s : streams_)
        if (s->writes()) return true;
    return false;
}

bool ZipPkgFile::readersOfTempDataOnly() const {
    bool reading = false;
    for (const ZipPkgStream* s : streams_) {
        if (s->writes()) return false;
        reading = reading || s->readsTemporaryData();
    }
    return reading;
}

void ZipPkgFile::flushTempFile() {
    if (tempFile_) tempFile_->flush();
}

void ZipPkgFile::dropRetiredTempData() noexcept {
    for (auto& [file, name] : retired_) {
        try {
            if (file) file->close();
        } catch (...) {
        }
        try {
            if (IPkgFileSystem* fs = name ? name->getFileSystem() : nullptr) fs->removeFile(name);
        } catch (...) {
        }
    }
    retired_.clear();
}

void ZipPkgFile::closeTempFile() {
    if (!tempFile_) return;
    // A temporary file that has no name (a host's file system may make such files) cannot be
    // opened again, and closed its data would be gone: it stays open, flushed.
    if (tempName_ && tempName_->getName().empty()) {
        tempFile_->flush();
        return;
    }
    std::shared_ptr<IPkgFSFile> f = std::move(tempFile_);
    f->close();
}

void ZipPkgFile::discardTempData() {
    tempWritten_ = false;
    if (!tempName_) return;
    if (tempFile_) {
        try {
            tempFile_->close();
        } catch (...) {
        }
        tempFile_.reset();
    }
    std::shared_ptr<IPkgFSFileName> name = std::move(tempName_);
    if (IPkgFileSystem* fs = name->getFileSystem()) fs->removeFile(name);
}

void ZipPkgFile::extractToTemp() {
    createTempData(kTempFilling);
    try {
        std::shared_ptr<IPkgStream> in = openStream(kOpenRead, false);
        std::shared_ptr<IPkgFSFile> t = getTempFile(true);
        std::unique_ptr<char[]> block(new char[kExtractBlock]);
        for (;;) {
            in->read(block.get(), kExtractBlock);
            const std::streamsize n = in->gcount();
            if (n < 1) break;
            t->write(block.get(), static_cast<uint32_t>(n));
        }
        t->flush();
        tempKind_ = kTempData;
        in->close();
    } catch (...) {
        discardTempData();
        throw;
    }
}

// ---- directories -----------------------------------------------------------------------------------

ZipPkgDirectory::ZipPkgDirectory(ZipPackage* package, std::string path, uint64_t reserved)
    : ZipPkgEntry(package, std::move(path), kEntryDirectory, kMethodStored, reserved) {
    if (path_.empty() || path_.back() != '/') ThrowPackage(kPkgBadArgument);
}

ZipPkgDirectory::~ZipPkgDirectory() {}

std::shared_ptr<IPkgFile> ZipPkgDirectory::asFile() { ThrowPackage(kPkgUnsupported); }

std::shared_ptr<IPkgDirectory> ZipPkgDirectory::asDirectory() {
    return std::shared_ptr<IPkgDirectory>(shared_from_this(), static_cast<IPkgDirectory*>(this));
}


void ZipPkgDirectory::remove() {
    removeRecords();
    deleted_ = true;
}

void ZipPkgDirectory::copyToOutput() {
    ZipPackage& p = zip();
    prepareInPlaceRecords(currentCentral_ != nullptr);
    // A folder holds no data, whatever the record it came from carried: both records say
    // so before the local header goes out.
    setFinalSizes(0, 0);
    newCentral_->crc32 = 0;
    newLocal_->crc32 = 0;
    newLocal_->compressedSize = newLocal_->uncompressedSize = 0;
    if (newLocal_->zip64) {
        auto* x = reinterpret_cast<uint8_t*>(&newLocal_->extra[0]);
        WalkExtraField(newLocal_->extra, [&](uint16_t id, size_t data, size_t size, size_t) {
            if (id == kZip64ExtraId) std::fill(x + data, x + data + size, uint8_t(0));
            return id != kZip64ExtraId;
        });
    }
    IPkgFSFile& out = *p.output();
    p.writeLocalHeader(*newLocal_, out);
    // An output that cannot seek announced a data descriptor in the header.
    UpdateLocalFromCentral(*newLocal_, !out.canSeek(), *newCentral_);
    if (newLocal_->flags & kFlagDescriptor) WriteDataDescriptor(*newLocal_, out);
    if (p.updating()) p.markCentralDirectoryDue();
    changedInUpdate_ = false;
    copiedInUpdate_ = true;
}

void ZipPkgDirectory::resetAfterCommit() {
    written_ = creationPending_;
    modified_ = false;
    changedInUpdate_ = false;
    copiedInUpdate_ = false;
    if (newLocal_) currentLocal_ = std::move(newLocal_);
    if (newCentral_) currentCentral_ = std::move(newCentral_);
}

void ZipPkgDirectory::create() {
    ZipPackage& p = zip();
    if (!((written_ && creationPending_) || deleted_)) ThrowPackage(kPkgDirectoryExists);
    // A folder the archive only implies (entries below it) may have any name; a record made
    // for it now is written with a UTF-8 name.
    if (!currentCentral_ && !isValidUtf8(path_)) ThrowPackage(kPkgBadArgument);
    creationPending_ = false;
    deleted_ = false;
    if (p.updating() && !p.inPlaceEntry()) {
        if (changedInUpdate_) p.removeUpdatePending(this);
        copyToOutput();
    } else {
        noteChange();
    }
}

// ---- record operations the streams call ---------------------------------------------------------

bool UpdateLocalHeader(ZpLocalFileEntry& local, bool cannotSeek, const ZpCentralDirEntry& central) {
    return UpdateLocalFromCentral(local, cannotSeek, central);
}
void WriteDescriptor(const ZpLocalFileEntry& local, IPkgFSFile& out) { WriteDataDescriptor(local, out); }
void PatchHeader(const ZpLocalFileEntry& local, IPkgFSFile& out) { PatchLocalHeader(local, out); }

}  // namespace pkg::zip
