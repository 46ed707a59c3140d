/*
 * Opens a zip archive as a package of files and folders, or starts an empty one, and hands out its
 * entries. Loading finds the end record, reads the central directory into cd_ and applies the
 * mimetype rule; after that, lookups normalise a path and try table_ before cd_, so a name maps to
 * one entry object at a time. During an update, removals go to newCd_ and leave cd_ as it was.
 * Entries refer back to the package, which orphans them when it goes. The iterator walks the
 * archive's records first and the pending entries second, listing either everything or one
 * folder's direct children.
 */
#include "pkg/zip_package.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "pkg/errors.h"
#include "pkg/properties.h"
#include "pkg/zip_factory.h"
#include "pkg/zip_stream.h"

namespace pkg::zip {

namespace {

constexpr size_t kSearchBlock = 4096;
constexpr uint64_t kMaxRecords = 1ull << 60;
constexpr size_t kMimetypeReadLimit = 65536;

bool Contains(const std::vector<std::shared_ptr<ZipPkgEntry>>& list, const ZipPkgEntry* e) {
    return std::any_of(list.begin(), list.end(), [&](const std::shared_ptr<ZipPkgEntry>& x) { return x.get() == e; });
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

ZipPackage::ZipPackage(std::shared_ptr<IPkgFSFileName> name, IPkgFileSystem* fs, IPkgOptions* options,
                       IXMLParser* parser)
    : BasePackage(options, parser) {
    fileName_ = std::move(name);
    fs_ = fs;
}

ZipPackage::ZipPackage(std::shared_ptr<IPkgFSFile> file, IPkgOptions* options, IXMLParser* parser)
    : BasePackage(options, parser) {
    // The file is already open, so its name, file system and mode are taken from it; load() must
    // still run before the package can be used.
    file_ = std::move(file);
    fileName_ = file_->getFileName();
    fs_ = file_->getFileSystem();
    accessMode_ = file_->getMode();
}

// Callers may still hold shared pointers to entries when the package goes, so the entries are
// orphaned here. An entry can be in table_ and in a pending list at once, so orphan() has to bear
// repeated calls.
ZipPackage::~ZipPackage() {
    for (auto& kv : table_) kv.second->orphan();
    for (auto& e : pending_) e->orphan();
    for (auto& e : updatePending_) e->orphan();
}

void ZipPackage::open(uint32_t accessMode) {
    accessMode_ = accessMode;
    file_ = fs_->openFile(fileName_, accessMode);
    load();
}

void ZipPackage::load() {
    // Reading without creating takes the existing archive; with kOpenCreate set, or kOpenRead
    // absent, the package starts with an empty central directory.
    if ((accessMode_ & (kOpenRead | kOpenCreate)) == kOpenRead) {
        readExisting();
        return;
    }
    cd_ = std::make_unique<ZpCentralDir>(true);
    open_ = true;
    root_ = directoryFor(kRootPath, false);
}

// ---- reading an existing archive ------------------------------------------------------------------

void ZipPackage::readExisting() {
    if (!ZipPackageFactory::isPackageFile(*file_)) ThrowPackage(kPkgNotAPackage);
    cd_ = std::make_unique<ZpCentralDir>();
    if (!file_->canSeek()) ThrowPackageIO(kPkgReadECD);
    file_->seek(0, 2);
    const uint64_t fileSize = static_cast<uint64_t>(file_->tell());
    findEndRecord(fileSize);
    // Set before the root and the mimetype are handled, because entryType() and setMimeType() go
    // through checkOpen(). A failure takes it back, so that a half-loaded package does not count
    // as open.
    open_ = true;
    try {
        root_ = directoryFor(kRootPath, false);
        applyMimetypeRule();
    } catch (...) {
        open_ = false;
        throw;
    }
}

// Tries three places in turn: the last 22 bytes (no comment after the record), offset 0 for a bare
// record with a comment, then a backward search. The record found gives the count, size and offset
// of the central directory, which the Zip64 values replace when present.
void ZipPackage::findEndRecord(uint64_t fileSize) {
    uint8_t record[kEndRecordSize];
    file_->seek(-static_cast<int64_t>(kEndRecordSize), 2);
    const int64_t last = file_->tell();
    if (ReadFully(*file_, record, kEndRecordSize) < kEndRecordSize) ThrowPackageIO(kPkgReadECD);
    int64_t found = -1;
    bool readComment = false;
    if (Get32(record) == kEndSignature) {
        found = last;
    } else if (ZipPackageFactory::isBareEndRecord(*file_)) {
        // An archive without entries whose end record carries a comment: the backward
        // search below never looks at the first three bytes, where that record stands.
        found = 0;
        file_->seek(0, 0);
        if (ReadFully(*file_, record, kEndRecordSize) < kEndRecordSize) ThrowPackageIO(kPkgReadECD);
        readComment = true;
    } else {
        // Backwards in blocks that overlap by three bytes; the highest match wins.
        std::unique_ptr<uint8_t[]> block(new uint8_t[kSearchBlock]);
        // The start at last was tested above, so the search covers those below it. With a
        // 10022-byte file, last is 10000: the first block reads bytes 5907 to 10002 and tests
        // starts 5907 to 9999, the next tests 1814 to 5906 and the third 3 to 1813; p is then 3
        // and the loop ends.
        int64_t p = last;
        int64_t n = std::min<int64_t>(p, kSearchBlock);
        if (n < 4) ThrowPackage(kPkgNoECD);
        while (n > 3 && found < 0) {
            const int64_t blockStart = p - n + 3;
            file_->seek(blockStart, 0);
            if (ReadFully(*file_, block.get(), static_cast<uint32_t>(n)) < n) ThrowPackageIO(kPkgReadECD);
            for (int64_t i = n - 4; i >= 0; --i) {
                if (Get32(block.get() + i) == kEndSignature) {
                    found = blockStart + i;
                    break;
                }
            }
            p = blockStart;
            n = std::min<int64_t>(p, kSearchBlock);
        }
        if (found < 0) ThrowPackage(kPkgNoECD);
        file_->seek(found, 0);
        if (ReadFully(*file_, record, kEndRecordSize) < kEndRecordSize) ThrowPackageIO(kPkgReadECD);
        readComment = true;
    }
    cd_->end.decode(record);
    if (readComment && cd_->end.commentLength != 0) {
        std::string comment(cd_->end.commentLength, '\0');
        file_->seek(found + kEndRecordSize, 0);
        if (ReadFully(*file_, &comment[0], cd_->end.commentLength) < cd_->end.commentLength)
            ThrowPackageIO(kPkgShortComment);
        cd_->comment = comment;
        properties_->setZipProperty(kRootPath, kPropComment, comment, true);
    }

    uint64_t count = cd_->end.totalRecords;
    uint64_t size = cd_->end.size;
    uint64_t offset = cd_->end.offset;
    if (cd_->end.totalRecords == 0xFFFF || cd_->end.size == 0xFFFFFFFFu || cd_->end.offset == 0xFFFFFFFFu) {
        if (!file_->canSeek()) ThrowPackageIO(kPkgReadZip64Locator);
        // The locator stands right before the end record (not counted from the end of the
        // file, which may carry other data after the archive).
        uint8_t locator[kZip64LocatorSize];
        bool present = false;
        if (found >= static_cast<int64_t>(kZip64LocatorSize)) {
            file_->seek(found - kZip64LocatorSize, 0);
            if (ReadFully(*file_, locator, kZip64LocatorSize) < kZip64LocatorSize) ThrowPackageIO(kPkgReadZip64Locator);
            present = Get32(locator) == kZip64LocatorSignature;
        }
        // An archive of exactly 65535 records may say 0xFFFF without any Zip64 records:
        // then the 16-bit count is the count. Size or offset all-ones need the Zip64 end.
        const bool countOnly = cd_->end.size != 0xFFFFFFFFu && cd_->end.offset != 0xFFFFFFFFu;
        // A missing locator matters when size or offset depends on it; a bare 0xFFFF count goes on
        // as 65535. The two errors tell a file with no room for a locator before the end record
        // from one whose 20 bytes there are something else.
        if (!present && !countOnly) {
            if (found < static_cast<int64_t>(kZip64LocatorSize)) ThrowPackageIO(kPkgReadZip64Locator);
            ThrowPackageIO(kPkgBadZip64Locator);
        }
        if (present) {
            cd_->locator.decode(locator);
            // The seek takes a signed offset, and a larger value would turn negative in the cast.
            if (cd_->locator.offset > static_cast<uint64_t>(INT64_MAX)) ThrowPackageIO(kPkgReadZip64ECD);
            uint8_t zip64[kZip64EndRecordSize];
            file_->seek(static_cast<int64_t>(cd_->locator.offset), 0);
            if (ReadFully(*file_, zip64, kZip64EndRecordSize) < kZip64EndRecordSize) ThrowPackageIO(kPkgReadZip64ECD);
            if (Get32(zip64) != kZip64EndSignature) ThrowPackageIO(kPkgBadZip64ECD);
            cd_->zip64End.decode(zip64);
            // All three values come from the Zip64 record, even when just one of the smaller
            // fields was all-ones.
            count = cd_->zip64End.totalRecords;
            size = cd_->zip64End.size;
            offset = cd_->zip64End.offset;
        }
    }
    cd_->offset = offset;
    readCentralDirectory(fileSize, count, size);
}

void ZipPackage::readCentralDirectory(uint64_t fileSize, uint64_t count, uint64_t size) {
    if (count >= kMaxRecords) ThrowPackageIO(kPkgTooManyEntries);
    // The count is not trusted for memory: the headers it announces must fit in the size
    // the end record gives, and that in the file.
    if (count > size / kCentralHeaderSize || size > fileSize) ThrowPackageIO(kPkgShortCDH);
    cd_->reserve(static_cast<size_t>(count) + 10);
    if (file_->canSeek()) {
        if (cd_->offset > static_cast<uint64_t>(INT64_MAX)) ThrowPackageIO(kPkgShortCDH);
        file_->seek(static_cast<int64_t>(cd_->offset), 0);
    }
    // Collected apart from cd_, so that no entry's record or property is stored until the byte
    // total has been checked.
    std::vector<std::shared_ptr<ZpCentralDirEntry>> read;
    read.reserve(static_cast<size_t>(count));
    uint64_t bytes = 0;
    for (uint64_t i = 0; i < count; ++i) {
        auto record = std::make_shared<ZpCentralDirEntry>();
        record->read(*file_);
        // Each record counts its 46 fixed bytes plus its three variable parts: a 5-byte name with
        // no extra field or comment adds 51.
        bytes += kCentralHeaderSize + record->name.size() + record->extra.size() + record->comment.size();
        read.push_back(std::move(record));
    }
    // A count that does not describe the directory the end record measures would open a
    // part of the archive (and a save would then drop the rest).
    if (bytes != size) ThrowPackageIO(kPkgShortCDH);

    // A name recorded twice is the later record's, as other zip tools read it: the earlier
    // data was replaced by an update that appended.
    std::unordered_map<std::string, size_t> last;
    last.reserve(read.size());
    for (size_t i = 0; i < read.size(); ++i) last[read[i]->name] = i;
    const BasePkgHexStrings* hex = PkgHexStrings_GetInstance();
    for (size_t i = 0; i < read.size(); ++i) {
        // With the names a, b, a, last holds 2 for a, so index 0 is skipped and cd_ receives b and
        // then a.
        if (last[read[i]->name] != i) continue;
        std::shared_ptr<ZpCentralDirEntry>& record = read[i];
        if (!record->name.empty()) {
            // Date, time and Mac value are kept as hex text under the entry's name, which is where
            // writeLocalHeader() looks for them.
            properties_->setZipProperty(record->name, kPropDosDate, hex->toHex(record->modDate), true);
            properties_->setZipProperty(record->name, kPropDosTime, hex->toHex(record->modTime), true);
            uint8_t mac[kMacValueSize];
            if (record->macValue(mac))
                properties_->setZipProperty(record->name, kPropMacTypeCreator, hex->bytesToHex(mac, sizeof mac), true);
        }
        // The reference record stands for read[i], which is null after this move; later elements
        // still have the names that the duplicate test needs.
        cd_->add(std::move(record));
    }
}

// Checks that a stored mimetype entry opens the archive. The strict flag wins over repair and
// throws; with neither, the breach is just noted in violation_. Repair rewrites a wrong mimetype
// at once, but a missing one has no text to take over, so violation_ stays set and
// checkConformanceOnGetFile() holds other files back until the caller asks for the mimetype.
void ZipPackage::applyMimetypeRule() {
    const uint32_t flags = getOption(kOptionConformance);
    const bool strict = (flags & kConformanceStrict) != 0;
    const bool repair = (flags & kConformanceRepair) != 0;
    if (entryType("mimetype") != kEntryFile) {
        if (strict) ThrowPackage(kPkgMissingMimetype);
        if (repair) mimetypeFirst_ = true;
        violation_ = kPkgMissingMimetype;
        return;
    }
    std::shared_ptr<ZipPkgFile> f = fileFor("mimetype", true, false);
    // Both headers must say stored, and offset 0 means that no other entry's header comes before
    // this one.
    const bool conformant = f->currentCentral_ && f->currentCentral_->method == kMethodStored &&
                            f->currentCentral_->localHeaderOffset64 == 0 && f->currentLocal_ &&
                            f->currentLocal_->method == kMethodStored;
    if (conformant) {
        mimetypePresent_ = true;
        return;
    }
    if (strict) ThrowPackage(kPkgInvalidMimetype);
    if (!repair) {
        violation_ = kPkgInvalidMimetype;
        return;
    }
    // Read before anything is removed, as the old entry is the source of the text.
    const std::string word = readFirstWord(*f);
    std::shared_ptr<ZpCentralDirEntry> record = cd_->recordByName("mimetype");
    if (record != f->currentCentral_) ThrowPackage(kPkgIllegalState);
    // Clears the name from table_ and cd_, so that setMimeType() builds a fresh entry instead of
    // getting the old one back.
    table_.erase("mimetype");
    cd_->removeRecord(record.get());
    f->orphan();
    setMimeType(word);
    mimetypeFirst_ = true;
}

// Skips leading white space and returns the bytes up to the next white space, so "  a/b c" gives
// "a/b"; blank or empty content gives an empty string. The limit is tested between blocks, so
// reading may pass it by less than one block of 512 bytes.
std::string ZipPackage::readFirstWord(ZipPkgFile& file) {
    std::shared_ptr<IPkgStream> in = file.openStream(kOpenRead, false);
    std::string word;
    char block[512];
    size_t total = 0;
    bool done = false;
    while (!done && total < kMimetypeReadLimit) {
        in->read(block, sizeof block);
        const std::streamsize n = in->gcount();
        if (n < 1) break;
        total += static_cast<size_t>(n);
        for (std::streamsize i = 0; i < n; ++i) {
            if (IsSpace(block[i])) {
                if (!word.empty()) {
                    done = true;
                    break;
                }
            } else {
                word += block[i];
            }
        }
    }
    in->close();
    return word;
}

// ---- entries ----------------------------------------------------------------------------------------

std::shared_ptr<ZipPkgEntry> ZipPackage::entryForRecord(const std::shared_ptr<ZpCentralDirEntry>& record) {
    checkOpen();
    const auto it = table_.find(record->name);
    if (it != table_.end()) return it->second;
    std::shared_ptr<ZipPkgEntry> e;
    if (!record->name.empty() && record->name.back() == '/')
        e = std::make_shared<ZipPkgDirectory>(this, record->name);
    else
        e = std::make_shared<ZipPkgFile>(this, record->name, kMethodDeflated);
    e->takeRecord(record);
    table_.emplace(record->name, e);
    return e;
}

// Finds or makes the file entry for a path. With mustExist false a missing file still gets an
// object in table_, but entryType() reports it as absent until it has data or a record.
std::shared_ptr<ZipPkgFile> ZipPackage::fileFor(const std::string& path, bool mustExist, bool conformanceChecks) {
    const std::string n = normalizePath(context(), path, false);
    // Runs ahead of the lookup, so a refused name gets no new entry. Internal reads of the
    // mimetype pass false and skip it.
    if (conformanceChecks && (getOption(kOptionConformance) & kConformanceRepair))
        checkConformanceOnGetFile(n, mustExist);
    const auto it = table_.find(n);
    if (it != table_.end()) {
        if (it->second->getKind() != kEntryFile) ThrowPackage(kPkgUnsupported);
        // A removed file stays in the table (an abort brings it back, a write makes it anew)
        // but is not there to be taken as it stands.
        if (mustExist && it->second->isDeleted()) ThrowPackage(kPkgEntryNotFound);
        return std::static_pointer_cast<ZipPkgFile>(it->second);
    }
    std::shared_ptr<ZpCentralDirEntry> record = cd_->recordByName(n);
    if (!record && mustExist) ThrowPackage(kPkgEntryNotFound);
    // Comes after the existence test: with no record for "a/", mustExist true gives not found and
    // false gives bad argument.
    if (n.back() == context().separator) ThrowPackage(kPkgBadArgument);
    // A new entry is named by the caller: a name that would climb out of a folder it is
    // unpacked into is refused rather than quietly rewritten.
    if (!record && (climbsOutOfPackage(context(), path) || !isValidUtf8(n))) ThrowPackage(kPkgBadArgument);
    auto f = std::make_shared<ZipPkgFile>(this, n, record ? kMethodDeflated : defaultMethod_);
    if (record) f->takeRecord(record);
    table_.emplace(n, f);
    return f;
}

std::shared_ptr<ZipPkgDirectory> ZipPackage::directoryFor(const std::string& path, bool mustExist) {
    std::string n = normalizePath(context(), path, false);
    // Folders are keyed with a trailing separator, so "docs" and "docs/" reach the same entry.
    if (n.back() != context().separator) n += context().separator;
    const auto it = table_.find(n);
    if (it != table_.end()) {
        if (it->second->getKind() != kEntryDirectory) ThrowPackage(kPkgUnsupported);
        return std::static_pointer_cast<ZipPkgDirectory>(it->second);
    }
    std::shared_ptr<ZpCentralDirEntry> record = cd_->recordByName(n);
    if (!record && mustExist) ThrowPackage(kPkgEntryNotFound);
    auto d = std::make_shared<ZipPkgDirectory>(this, n);
    if (record) {
        d->takeRecord(record);
    } else {
        // Both flags together mark a folder known by name alone: entryType() reports it as absent
        // unless it is the root or live entries lie under it.
        d->written_ = true;
        d->creationPending_ = true;
    }
    table_.emplace(n, d);
    return d;
}

// Applied when repair is on, and makes the mimetype the first file a package without one can get.
void ZipPackage::checkConformanceOnGetFile(const std::string& n, bool mustExist) {
    if (!updating_) {
        if (violation_ == kPkgMissingMimetype) {
            if (n != "mimetype" || mustExist) ThrowPackage(kPkgConformance);
            // A request that may create the mimetype is the one that passes here, and it lifts the
            // block for the files after it.
            violation_ = 0;
            return;
        }
        // An iterator without a folder lists everything, so hasMore() being false means that the
        // package has no live entry yet.
        ZipPkgEntryIteratorImpl all(shared_from_this(), nullptr);
        if (!all.hasMore() && n != "mimetype") ThrowPackage(kPkgConformance);
        return;
    }
    // During an update table_ is the measure. Loading puts the root in it, so a size of 1 means
    // that no other entry has an object; an archive with a mimetype already has two after loading.
    if (table_.size() == 1 && n != "mimetype") ThrowPackage(kPkgConformance);
}

std::string ZipPackage::joinRelative(const std::shared_ptr<IPkgDirectory>& directory, const std::string& path) {
    // A path that starts with the separator counts from the root, so the directory is ignored.
    // Otherwise "docs" and "a.txt" give "docs/a.txt", and a null directory leaves the path as it
    // is.
    if (!path.empty() && path[0] == context().separator) return path;
    std::string base = directory ? directory->getPath() : std::string();
    if (!base.empty() && base.back() != context().separator) base += context().separator;
    return base + path;
}

// Looks at table_ first, since an entry object may be deleted while cd_ still lists its name, or
// written before cd_ does. For a name found in cd_ alone, the trailing separator tells folder from
// file.
uint32_t ZipPackage::entryType(const std::string& path) {
    checkOpen();
    const std::string n = normalizePath(context(), path, false);
    const auto it = table_.find(n);
    if (it != table_.end()) {
        const ZipPkgEntry& e = *it->second;
        if (e.isDeleted()) return kEntryNone;
        // Asked for with must-exist 0 and never written or created: nothing is there yet.
        if (!e.currentCentral_ && !e.newCentral_) {
            if (e.getKind() == kEntryFile && !static_cast<const ZipPkgFile&>(e).hasTempData()) return kEntryNone;
            if (e.getKind() == kEntryDirectory && &e != root_.get() && e.written_ && e.creationPending_ &&
                !holdsEntriesUnder(n))
                return kEntryNone;
        }
        return e.getKind();
    }
    if (cd_->findByName(n) == ZpCentralDir::npos) return kEntryNone;
    return n.back() == context().separator ? kEntryDirectory : kEntryFile;
}

// A folder the archive has no record of still stands where entries lie under it (the
// iterator hands such folders out).
bool ZipPackage::holdsEntriesUnder(const std::string& folder) const {
    // The folder name ends in a separator, so "docs/" does not match "docs2/a", and the length
    // test keeps the folder from counting as its own content.
    auto under = [&](const std::string& name) {
        return name.size() > folder.size() && name.compare(0, folder.size(), folder) == 0;
    };
    for (const auto& r : cd_->records()) {
        if (!under(r->name)) continue;
        const auto it = table_.find(r->name);
        // A record without an object in table_ cannot have been deleted through one, so it counts
        // as live.
        if (it == table_.end() || !it->second->isDeleted()) return true;
    }
    return std::any_of(pending_.begin(), pending_.end(),
                       [&](const std::shared_ptr<ZipPkgEntry>& e) { return !e->isDeleted() && under(e->path()); });
}

uint32_t ZipPackage::entryTypeRelative(const std::shared_ptr<IPkgDirectory>& directory, const std::string& path) {
    checkOpen();
    return entryType(joinRelative(directory, path));
}

std::shared_ptr<IPkgFile> ZipPackage::getFile(const std::string& path, bool mustExist) {
    checkOpen();
    return fileFor(path, mustExist, true)->asFile();
}

std::shared_ptr<IPkgFile> ZipPackage::getFileRelative(const std::shared_ptr<IPkgDirectory>& directory,
                                                      const std::string& path, bool mustExist) {
    checkOpen();
    return getFile(joinRelative(directory, path), mustExist);
}

std::shared_ptr<IPkgDirectory> ZipPackage::getDirectory(const std::string& path, bool mustExist) {
    checkOpen();
    std::string n = normalizePath(context(), path, false);
    if (n.back() != context().separator) n += context().separator;
    // Climbing names are refused when they would make a new folder; one that the archive records
    // can still be reached. With mustExist true, a missing one is left to directoryFor(), which
    // reports it as not found.
    if (table_.find(n) == table_.end() && cd_->findByName(n) == ZpCentralDir::npos && !mustExist &&
        n != kRootPath && climbsOutOfPackage(context(), path))
        ThrowPackage(kPkgBadArgument);
    return directoryFor(path, mustExist)->asDirectory();
}

std::shared_ptr<IPkgDirectory> ZipPackage::getDirectoryRelative(const std::shared_ptr<IPkgDirectory>& directory,
                                                                const std::string& path, bool mustExist) {
    checkOpen();
    return getDirectory(joinRelative(directory, path), mustExist);
}

std::shared_ptr<IPkgDirectory> ZipPackage::getRootDirectory() {
    checkOpen();
    return root_->asDirectory();
}

void ZipPackage::setMimeType(const std::string& text) {
    checkOpen();
    std::shared_ptr<ZipPkgFile> f = fileFor("mimetype", false, true);
    // Set before the stream is opened, so that the data goes out uncompressed, as
    // applyMimetypeRule() demands on a later open.
    f->setCompression(kMethodStored);
    std::shared_ptr<IPkgStream> out = f->openStream(kOpenWrite, false);
    try {
        out->writeDirect(text.data(), static_cast<std::streamsize>(text.size()));
        out->close();
    } catch (...) {
        // A mimetype whose bytes did not go through whole is not left standing: in a new
        // archive its record would describe data the archive does not hold, and the next
        // entry's header would sit where the record points.
        try {
            // Each clean-up step swallows its own failure, so that the next one still runs and the
            // first error is the one rethrown.
            out->close();
        } catch (...) {
        }
        try {
            f->remove();  // even when the stream could not finish
        } catch (...) {
        }
        throw;
    }
}

std::string ZipPackage::getMimeType() {
    checkOpen();
    // Asked first because fileFor() with mustExist true throws for an absent file; here absence
    // gives an empty string.
    if (entryType("mimetype") != kEntryFile) return {};
    return readFirstWord(*fileFor("mimetype", true, false));
}

std::string ZipPackage::getProperty(int32_t id) {
    checkOpen();
    if (id == kPropComment) return properties_->getZipProperty(kRootPath, kPropComment);
    return properties_->getFileProperty(kRootPath, id);
}

void ZipPackage::setProperty(int32_t id, const std::string& value) {
    checkOpen();
    if (id == kPropComment) {
        // The longest comment accepted is 65534 bytes, which fits the 16-bit length field of the
        // end record.
        if (value.size() >= 65535) ThrowPackage(kPkgBadArgument);
        properties_->setZipProperty(kRootPath, kPropComment, value, false);
        return;
    }
    properties_->setFileProperty(kRootPath, id, value, false);
}

std::shared_ptr<IPkgEntryIterator> ZipPackage::createEntryIterator(const std::shared_ptr<IPkgDirectory>& directory,
                                                                   const std::string& pattern) {
    checkOpen();
    if (!pattern.empty()) ThrowPackage(kPkgNotImplemented);
    std::shared_ptr<ZipPkgDirectory> d;
    if (directory) {
        d = std::dynamic_pointer_cast<ZipPkgDirectory>(directory);
        // A folder of another package is refused, as its path would be matched against the wrong
        // records.
        if (!d || d->zip_ != this) ThrowPackage(kPkgBadArgument);
    }
    // The iterator shares ownership, so the package stays alive as long as the iterator does.
    return std::make_shared<ZipPkgEntryIteratorImpl>(shared_from_this(), d);
}

void ZipPackage::addPending(const std::shared_ptr<ZipPkgEntry>& e) {
    if (!Contains(pending_, e.get())) pending_.push_back(e);
}

void ZipPackage::addUpdatePending(const std::shared_ptr<ZipPkgEntry>& e) {
    if (!Contains(updatePending_, e.get())) updatePending_.push_back(e);
}

void ZipPackage::removeUpdatePending(ZipPkgEntry* e) {
    updatePending_.erase(std::remove_if(updatePending_.begin(), updatePending_.end(),
                                        [&](const std::shared_ptr<ZipPkgEntry>& x) { return x.get() == e; }),
                         updatePending_.end());
}

void ZipPackage::dropEntryRecord(const std::string& path) {
    const auto it = table_.find(path);
    // In an update the change goes to newCd_ and cd_ keeps its record; outside one, cd_ itself
    // loses it. The entry's matching pointer is cleared too, so that it does not go on holding a
    // record that the directory no longer lists.
    if (updating_ && newCd_) {
        newCd_->removeByName(path);
        if (it != table_.end()) it->second->newCentral_.reset();
        cdMustBeWritten_ = true;
    } else {
        cd_->removeByName(path);
        if (it != table_.end()) it->second->currentCentral_.reset();
        modified_ = true;  // the next commit must write a central directory without it
    }
}

// Brings local up to date, then writes header, name and extra field in one call. The caller's
// record is changed to match the bytes, with zip64Offset giving the place of the Zip64 block
// within the rebuilt extra field.
void ZipPackage::writeLocalHeader(ZpLocalFileEntry& local, IPkgFSFile& out) {
    std::string macText;
    if (!local.name.empty()) {
        const BasePkgHexStrings* hex = PkgHexStrings_GetInstance();
        if (properties_->isSet(local.name, kPropDosDate))
            local.modDate = hex->fromHex16(properties_->getZipProperty(local.name, kPropDosDate));
        if (properties_->isSet(local.name, kPropDosTime))
            local.modTime = hex->fromHex16(properties_->getZipProperty(local.name, kPropDosTime));
        macText = properties_->getZipProperty(local.name, kPropMacTypeCreator);
    }
    std::string extra;
    bool zip64 = false;
    uint32_t zip64Offset = 0;
    // The new field goes into a separate string because the walk is still reading local.extra. A
    // Mac block is replaced by one made from the property, or dropped when that is empty; blocks
    // of other kinds are copied whole.
    WalkExtraField(local.extra, [&](uint16_t id, size_t, size_t size, size_t block) {
        if (id == kMacExtraId) {
            if (!macText.empty()) extra += MacBlock(macText);
        } else if (id == kZip64ExtraId) {
            // A local Zip64 block carries two 8-byte sizes, and one of another length is dropped.
            // If 9 bytes of other blocks were copied before it, zip64Offset is 9.
            if (size == 16) {
                zip64 = true;
                zip64Offset = static_cast<uint32_t>(extra.size());
                extra.append(local.extra, block, kExtraHeaderSize + size);
            }
        } else {
            extra.append(local.extra, block, kExtraHeaderSize + size);
        }
        return true;
    });
    local.extra = extra;
    // The lengths must be final before encodeFixed() turns the fixed part into bytes.
    local.extraLength = static_cast<uint16_t>(extra.size());
    local.nameLength = static_cast<uint16_t>(local.name.size());
    local.zip64 = zip64;
    local.zip64Offset = zip64Offset;
    std::string bytes(kLocalHeaderSize, '\0');
    local.encodeFixed(reinterpret_cast<uint8_t*>(&bytes[0]));
    bytes += local.name;
    bytes += extra;
    out.write(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

void ZipPackage::forget(ZipPkgEntry* e) {
    const auto it = table_.find(e->path());
    // Erases the name only if it still belongs to e; another object may have taken it since.
    if (it != table_.end() && it->second.get() == e) table_.erase(it);
    e->orphan();
}

// ---- iterator ------------------------------------------------------------------------------------

ZipPackage::ZipPkgEntryIteratorImpl::ZipPkgEntryIteratorImpl(std::shared_ptr<ZipPackage> package,
                                                             std::shared_ptr<ZipPkgDirectory> directory)
    : package_(std::move(package)),
      directory_(std::move(directory)),
      records_(package_->cd_->records()),
      pending_(package_->pending_) {}

std::shared_ptr<ZipPkgEntry> ZipPackage::ZipPkgEntryIteratorImpl::candidate(size_t i) {
    // With 3 records and 2 pending entries, indexes 0 to 2 are the records and 3 and 4 the pending
    // ones.
    if (i < records_.size()) return package_->entryForRecord(records_[i]);
    return pending_[i - records_.size()];
}

// Moves index_ to the next entry to list and puts it in current_; with current_ already set it
// just checks that the package is open. That lets hasMore(), current() and advance() each call it
// without losing an entry.
void ZipPackage::ZipPkgEntryIteratorImpl::settle() {
    package_->checkOpen();
    const char S = package_->context().separator;
    while (!current_ && index_ < records_.size() + pending_.size()) {
        if (index_ >= records_.size() && !secondRun_) {
            // The record names are gathered once, on reaching the pending part, and only if there
            // are pending entries to compare.
            secondRun_ = true;
            if (!pending_.empty())
                for (const auto& r : records_) recordNames_.insert(r->name);
        }
        std::shared_ptr<ZipPkgEntry> c = candidate(index_);
        // An archive entry rewritten since the open is pending too: the first run had it.
        if (c->isDeleted() || (index_ >= records_.size() && recordNames_.count(c->path()))) {
            ++index_;
            continue;
        }
        if (!directory_) {
            current_ = c;
            break;
        }
        const std::string& path = c->path();
        const std::string& d = directory_->path();
        size_t from = 0;
        if (directory_ != package_->root_) {
            // Only a longer path can lie in the folder, so the folder's own record is passed over.
            if (path.size() <= d.size() || path.compare(0, d.size(), d) != 0) {
                ++index_;
                continue;
            }
            // The search starts past the first character of the child's name. For "docs/" and
            // "docs/img/a.png" it starts at 6, finds the slash at 8 and yields "docs/img/";
            // "docs/a.txt" has no further slash and is listed itself.
            from = d.size() + 1;
        }
        const size_t k = path.find(S, from);
        if (k == std::string::npos) {
            current_ = c;
            break;
        }
        const std::string s = path.substr(0, k + 1);
        // A subfolder is listed once, at the first live entry that leads to it.
        if (seenDirectories_.count(s)) {
            ++index_;
            continue;
        }
        seenDirectories_.insert(s);
        std::shared_ptr<ZipPkgDirectory> sub;
        try {
            // Passes false because an archive may hold entries in a folder that has no record of
            // its own.
            sub = package_->directoryFor(s, false);
        } catch (const PackageException&) {
        }
        // Names that climb out ("../x", "/x") would name the root or the folder itself:
        // such an entry is listed as itself.
        current_ = sub && sub != package_->root_ && sub != directory_ ? std::shared_ptr<ZipPkgEntry>(sub) : c;
        break;
    }
}

bool ZipPackage::ZipPkgEntryIteratorImpl::hasMore() {
    settle();
    return current_ != nullptr;
}

std::shared_ptr<IPkgEntry> ZipPackage::ZipPkgEntryIteratorImpl::current() {
    settle();
    return current_;
}

void ZipPackage::ZipPkgEntryIteratorImpl::advance() {
    // Settling first means that a call without an earlier hasMore() still passes over one listed
    // entry; at the end, advancing changes nothing.
    settle();
    if (current_) {
        ++index_;
        current_.reset();
    }
}

}  // namespace pkg::zip
