/*
 * Converts zip headers and end records between their packed byte layout and plain fields, and
 * keeps the list of central directory records. A record that is read gets its 64-bit sizes and
 * offset resolved at once from the zip64 extra field, and local headers can then be derived from
 * it. On the way out, encodeForCommit merges property overrides into the bytes it returns and
 * leaves the record itself alone. ZpCentralDir keeps a running count and byte size, and finds
 * names through an index that is rebuilt on demand after a removal.
 */
#include "pkg/zip_records.h"

#include <algorithm>
#include <ctime>

#include "pkg/errors.h"
#include "pkg/paths.h"
#include "pkg/properties.h"

namespace pkg::zip {

uint64_t ZpLimits::zip64Threshold = 0xFFFFFFFFull;

namespace {

// In a 32-bit size or offset field this value means that the real number is in the zip64 extra
// field.
constexpr uint32_t kAllOnes32 = 0xFFFFFFFFu;

// A length of zero leaves the file untouched. The caller picks the code, so that one routine can
// report a short name, extra field or comment differently.
void ReadPart(IPkgFSFile& file, std::string& out, size_t length, int32_t code) {
    out.assign(length, '\0');
    if (length == 0) return;
    if (ReadFully(file, &out[0], static_cast<uint32_t>(length)) < length) ThrowPackageIO(code);
}

}  // namespace

std::string MacBlock(const std::string& hexText) {
    std::string block;
    Append16(block, kMacExtraId);
    // The length covers the four tag bytes and the value, so 12 is right only while kMacValueSize
    // is 8.
    Append16(block, 12);
    block += "ZPIT";
    // Zeroed first because the whole array is appended, whatever the conversion fills.
    uint8_t value[kMacValueSize] = {};
    size_t capacity = sizeof value;
    PkgHexStrings_GetInstance()->hexToBytes(hexText, value, &capacity);
    block.append(reinterpret_cast<const char*>(value), sizeof value);
    return block;
}

// One read may return fewer bytes than asked for, so it is repeated until the count is reached or
// a read returns 0. A short total is not an error here; callers compare it with what they need.
uint32_t ReadFully(IPkgFSFile& file, void* buffer, uint32_t count) {
    auto* p = static_cast<uint8_t*>(buffer);
    uint32_t total = 0;
    while (total < count) {
        const uint32_t n = file.read(p + total, count - total);
        if (n == 0) break;
        total += n;
    }
    return total;
}

// Packs the date into the high 16 bits and the time into the low 16. Years count from 1980 in
// seven bits, so they are capped at 127 (2107), and seconds are stored halved. For 2024-03-15
// 10:30:20 the date is 44<<9 | 3<<5 | 15 = 0x586F and the time 10<<11 | 30<<5 | 10 = 0x53CA,
// giving 0x586F53CA.
uint32_t PackDosDateTime(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1980) return 0x00150000u;
    const int years = std::min(year - 1980, 127);
    const uint32_t date = static_cast<uint32_t>(years << 9 | (month & 0xF) << 5 | (day & 0x1F));
    const uint32_t time = static_cast<uint32_t>((hour & 0x1F) << 11 | (minute & 0x3F) << 5 | ((second / 2) & 0x1F));
    return date << 16 | time;
}

uint32_t CurrentDosDateTime() { return DosDateTimeAt(std::time(nullptr)); }

uint32_t DosDateTimeAt(time_t now) {
    // The format holds only even seconds, so an odd one is rounded up. Doing it before the
    // conversion lets the carry reach the other fields: 10:59:59 becomes 11:00:00.
    if (now & 1) ++now;
    struct tm local;
    if (!localtime_r(&now, &local)) return 0x00150000u;
    return PackDosDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                           local.tm_sec);
}

// ---- local file header -------------------------------------------------------------------

void ZpLocalFileEntry::read(IPkgFSFile& file) {
    uint8_t b[kLocalHeaderSize];
    if (ReadFully(file, b, kLocalHeaderSize) < kLocalHeaderSize) ThrowPackageIO(kPkgShortCDH);
    signature = Get32(b);
    // Up to here only the signature field has changed. A failure further down, in the name or
    // extra field, leaves the fixed fields already replaced.
    if (signature != kLocalHeaderSignature) ThrowPackageIO(kPkgBadLFHSignature);
    versionNeeded = Get16(b + 4);
    flags = Get16(b + 6);
    method = Get16(b + 8);
    modTime = Get16(b + 10);
    modDate = Get16(b + 12);
    crc32 = Get32(b + 14);
    compressedSize = Get32(b + 18);
    uncompressedSize = Get32(b + 22);
    nameLength = Get16(b + 26);
    extraLength = Get16(b + 28);
    ReadPart(file, name, nameLength, kPkgShortName);
    if (extraLength != 0 && extra.empty()) ReadPart(file, extra, extraLength, kPkgShortExtra);
}

void ZpLocalFileEntry::initFromCentral(const ZpCentralDirEntry& c) {
    signature = kLocalHeaderSignature;
    versionNeeded = c.versionNeeded;
    flags = c.flags;
    method = c.method;
    modTime = c.modTime;
    modDate = c.modDate;
    crc32 = c.crc32;
    compressedSize = c.compressedSize;
    uncompressedSize = c.uncompressedSize;
    nameLength = c.nameLength;
    // The central extra field is not carried over, so length and text are both cleared to stay in
    // step. A caller that wants an extra field in the local header must set both.
    extraLength = 0;
    name = c.name;
    extra.clear();
}

// Fills only the fixed 30 bytes. The name and then the extra field have to follow in the output,
// with the lengths stated here.
void ZpLocalFileEntry::encodeFixed(uint8_t* b) const {
    Put32(b, signature);
    Put16(b + 4, versionNeeded);
    Put16(b + 6, flags);
    Put16(b + 8, method);
    Put16(b + 10, modTime);
    Put16(b + 12, modDate);
    Put32(b + 14, crc32);
    Put32(b + 18, compressedSize);
    Put32(b + 22, uncompressedSize);
    Put16(b + 26, nameLength);
    Put16(b + 28, extraLength);
}

// ---- central directory header --------------------------------------------------------------

void ZpCentralDirEntry::read(IPkgFSFile& file) {
    uint8_t b[kCentralHeaderSize];
    if (ReadFully(file, b, kCentralHeaderSize) < kCentralHeaderSize) ThrowPackageIO(kPkgShortCDH);
    signature = Get32(b);
    if (signature != kCentralHeaderSignature) ThrowPackageIO(kPkgBadCDHSignature);
    versionMadeBy = Get16(b + 4);
    versionNeeded = Get16(b + 6);
    flags = Get16(b + 8);
    method = Get16(b + 10);
    modTime = Get16(b + 12);
    modDate = Get16(b + 14);
    crc32 = Get32(b + 16);
    compressedSize = Get32(b + 20);
    uncompressedSize = Get32(b + 24);
    nameLength = Get16(b + 28);
    extraLength = Get16(b + 30);
    commentLength = Get16(b + 32);
    diskStart = Get16(b + 34);
    internalAttributes = Get16(b + 36);
    externalAttributes = Get32(b + 38);
    localHeaderOffset = Get32(b + 42);
    ReadPart(file, name, nameLength, kPkgShortName);
    ReadPart(file, extra, extraLength, kPkgShortExtra);
    ReadPart(file, comment, commentLength, kPkgShortComment);

    // The 64-bit fields start as copies, so later code can use them without asking whether the
    // record has a zip64 block.
    uncompressedSize64 = uncompressedSize;
    compressedSize64 = compressedSize;
    localHeaderOffset64 = localHeaderOffset;
    if (uncompressedSize != kAllOnes32 && compressedSize != kAllOnes32 && localHeaderOffset != kAllOnes32) return;
    const auto* p = reinterpret_cast<const uint8_t*>(extra.data());
    // The zip64 block holds values only for the fields that are all ones, in this fixed order. If
    // the uncompressed size and the offset are marked but the compressed size is not, bytes 0-7
    // are the uncompressed size and bytes 8-15 the offset. A value that does not fit in the block
    // is not read, and its field keeps 0xFFFFFFFF.
    WalkExtraField(extra, [&](uint16_t id, size_t data, size_t size, size_t) {
        if (id != kZip64ExtraId) return true;
        size_t at = data;
        const size_t stop = data + size;
        if (uncompressedSize == kAllOnes32 && at + 8 <= stop) {
            uncompressedSize64 = Get64(p + at);
            at += 8;
        }
        if (compressedSize == kAllOnes32 && at + 8 <= stop) {
            compressedSize64 = Get64(p + at);
            at += 8;
        }
        if (localHeaderOffset == kAllOnes32 && at + 8 <= stop) localHeaderOffset64 = Get64(p + at);
        return false;
    });
}

void ZpCentralDirEntry::setName(const std::string& text) {
    // The length field has 16 bits, so 65535 bytes is the longest name. The check comes first, so
    // a refused name leaves the record unchanged.
    if (text.size() >= 65536) ThrowPackage(kPkgBadArgument);
    nameLength = static_cast<uint16_t>(text.size());
    name = text;
}

bool ZpCentralDirEntry::macValue(uint8_t out[kMacValueSize]) const {
    bool found = false;
    const auto* p = reinterpret_cast<const uint8_t*>(extra.data());
    WalkExtraField(extra, [&](uint16_t id, size_t data, size_t size, size_t) {
        if (id != kMacExtraId) return true;
        // A block with this id but a shorter body or another tag is passed over, and the walk goes
        // on to the next one. When nothing matches, the output is left as the caller set it.
        if (size >= 12 && std::equal(p + data, p + data + 4, "ZPIT")) {
            std::copy(p + data + 4, p + data + 12, out);
            found = true;
            return false;
        }
        return true;
    });
    return found;
}

// Builds the complete central header with name, extra field and comment. Date and time come from
// the properties when set there, otherwise from the record; an empty name or null properties skips
// the overrides. The extra field is rebuilt, so the result can differ in length from what
// ZpCentralDir::add counted.
std::string ZpCentralDirEntry::encodeForCommit(PkgPropertyMgr* properties) const {
    uint16_t date = modDate, time = modTime;
    std::string macText;
    if (!name.empty() && properties) {
        const BasePkgHexStrings* hex = PkgHexStrings_GetInstance();
        if (properties->isSet(name, kPropDosDate)) date = hex->fromHex16(properties->getZipProperty(name, kPropDosDate));
        if (properties->isSet(name, kPropDosTime)) time = hex->fromHex16(properties->getZipProperty(name, kPropDosTime));
        macText = properties->getZipProperty(name, kPropMacTypeCreator);
    }

    // Found out beforehand, because a stored block is replaced in its own place below, and a new
    // one is appended only if there was none.
    bool storedMac = false;
    WalkExtraField(extra, [&](uint16_t id, size_t, size_t, size_t) {
        if (id == kMacExtraId) storedMac = true;
        return !storedMac;
    });

    const bool zip64 = NeedsZip64(uncompressedSize64) || NeedsZip64(compressedSize64) ||
                       NeedsZip64(localHeaderOffset64);
    std::string newExtra;
    // Blocks of other ids are copied byte for byte with their headers. A stored Mac block is
    // dropped when the property is empty, and a zip64 block when none of the three values needs
    // it.
    WalkExtraField(extra, [&](uint16_t id, size_t data, size_t size, size_t block) {
        if (id == kMacExtraId) {
            if (!macText.empty()) newExtra += MacBlock(macText);
        } else if (id == kZip64ExtraId) {
            if (zip64) {
                std::string values;
                if (uncompressedSize == kAllOnes32) Append64(values, uncompressedSize64);
                if (compressedSize == kAllOnes32) Append64(values, compressedSize64);
                if (localHeaderOffset == kAllOnes32) Append64(values, localHeaderOffset64);
                values.resize(size, '\0');
                Append16(newExtra, kZip64ExtraId);
                Append16(newExtra, static_cast<uint16_t>(size));
                newExtra += values;
            }
        } else {
            newExtra.append(extra, block, kExtraHeaderSize + size);
        }
        (void)data;
        return true;
    });
    // The length of the extra field is a 16-bit number, so the block is left out if it would push
    // the total past 65535.
    if (!macText.empty() && !storedMac && newExtra.size() + kMacBlockSize <= 0xFFFF) newExtra += MacBlock(macText);
    if (newExtra.size() > 0xFFFF) newExtra.resize(0);  // cannot be stored; never happens with sane input

    std::string out;
    out.reserve(kCentralHeaderSize + name.size() + newExtra.size() + comment.size());
    Append32(out, signature);
    Append16(out, versionMadeBy);
    Append16(out, versionNeeded);
    Append16(out, flags);
    Append16(out, method);
    Append16(out, time);
    Append16(out, date);
    Append32(out, crc32);
    Append32(out, compressedSize);
    Append32(out, uncompressedSize);
    // Lengths are taken from the strings being written, since newExtra need not match the stored
    // extraLength.
    Append16(out, static_cast<uint16_t>(name.size()));
    Append16(out, static_cast<uint16_t>(newExtra.size()));
    Append16(out, static_cast<uint16_t>(comment.size()));
    Append16(out, diskStart);
    Append16(out, internalAttributes);
    Append32(out, externalAttributes);
    Append32(out, localHeaderOffset);
    out += name;
    out += newExtra;
    out += comment;
    return out;
}

// ---- end records -----------------------------------------------------------------------------

void ZpEndRecord::decode(const uint8_t* p) {
    signature = Get32(p);
    diskNumber = Get16(p + 4);
    centralDisk = Get16(p + 6);
    diskRecords = Get16(p + 8);
    totalRecords = Get16(p + 10);
    size = Get32(p + 12);
    offset = Get32(p + 16);
    commentLength = Get16(p + 20);
}

// Writes the fields as they stand; any all-ones markers for zip64 must already be set.
void ZpEndRecord::encode(uint8_t* p) const {
    Put32(p, signature);
    Put16(p + 4, diskNumber);
    Put16(p + 6, centralDisk);
    Put16(p + 8, diskRecords);
    Put16(p + 10, totalRecords);
    Put32(p + 12, size);
    Put32(p + 16, offset);
    Put16(p + 20, commentLength);
}

// Needs 56 readable bytes; as with the plain end record, the signature is not compared.
void ZpZip64EndRecord::decode(const uint8_t* p) {
    signature = Get32(p);
    recordSize = Get64(p + 4);
    versionMadeBy = Get16(p + 12);
    versionNeeded = Get16(p + 14);
    diskNumber = Get32(p + 16);
    centralDisk = Get32(p + 20);
    diskRecords = Get64(p + 24);
    totalRecords = Get64(p + 32);
    size = Get64(p + 40);
    offset = Get64(p + 48);
}

void ZpZip64EndRecord::encode(uint8_t* p) const {
    Put32(p, signature);
    Put64(p + 4, recordSize);
    Put16(p + 12, versionMadeBy);
    Put16(p + 14, versionNeeded);
    Put32(p + 16, diskNumber);
    Put32(p + 20, centralDisk);
    Put64(p + 24, diskRecords);
    Put64(p + 32, totalRecords);
    Put64(p + 40, size);
    Put64(p + 48, offset);
}

void ZpZip64Locator::decode(const uint8_t* p) {
    signature = Get32(p);
    disk = Get32(p + 4);
    offset = Get64(p + 8);
    totalDisks = Get32(p + 16);
}

// Fills 20 bytes.
void ZpZip64Locator::encode(uint8_t* p) const {
    Put32(p, signature);
    Put32(p + 4, disk);
    Put64(p + 8, offset);
    Put32(p + 16, totalDisks);
}

// ---- central directory -----------------------------------------------------------------------

ZpCentralDir::ZpCentralDir(bool forWriting) {
    if (forWriting) records_.reserve(10);
}

// Counts the lengths as they are now, and removeRecord subtracts the lengths it finds later. A
// record's name, extra field and comment must therefore keep their sizes while it is in the list,
// or the total drifts.
void ZpCentralDir::add(std::shared_ptr<ZpCentralDirEntry> record) {
    size += kCentralHeaderSize + record->name.size() + record->extra.size() + record->comment.size();
    ++count;
    // Must run before the push: the old list size is the new record's position, and the move below
    // empties the pointer.
    if (indexValid_) index_.emplace(record->name, records_.size());
    records_.push_back(std::move(record));
}

void ZpCentralDir::rebuildIndex() const {
    index_.clear();
    // emplace keeps the first entry for a name, so among duplicates the earliest record wins.
    // Names a, b, a give a at 0 and b at 1.
    for (size_t i = 0; i < records_.size(); ++i) index_.emplace(records_[i]->name, i);
    indexValid_ = true;
}

size_t ZpCentralDir::findByName(const std::string& name) const {
    if (!indexValid_) rebuildIndex();
    const auto it = index_.find(name);
    return it == index_.end() ? npos : it->second;
}

std::shared_ptr<ZpCentralDirEntry> ZpCentralDir::recordByName(const std::string& name) const {
    const size_t i = findByName(name);
    return i == npos ? nullptr : records_[i];
}

void ZpCentralDir::removeRecord(const ZpCentralDirEntry* record) {
    // Matches by identity, not by name, so the right one of several records with equal names goes.
    // A pointer that is not in the list changes nothing.
    const auto it = std::find_if(records_.begin(), records_.end(),
                                 [&](const std::shared_ptr<ZpCentralDirEntry>& r) { return r.get() == record; });
    if (it == records_.end()) return;
    size -= kCentralHeaderSize + (*it)->name.size() + (*it)->extra.size() + (*it)->comment.size();
    --count;
    records_.erase(it);
    // Every position after the erased one has moved down by one, so the index is rebuilt at the
    // next lookup.
    indexValid_ = false;
}

// Removes only the first record of that name; a later duplicate then becomes the one that lookups
// find.
void ZpCentralDir::removeByName(const std::string& name) {
    const size_t i = findByName(name);
    if (i != npos) removeRecord(records_[i].get());
}

}  // namespace pkg::zip
