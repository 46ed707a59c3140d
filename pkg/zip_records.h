// Zip records: local headers, data descriptors, central directory headers and the end
// records, kept field by field and read and written little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "pkg/file_system.h"

namespace pkg {
class PkgPropertyMgr;
}

namespace pkg::zip {

constexpr uint32_t kLocalHeaderSignature = 0x04034b50;
constexpr uint32_t kDataDescriptorSignature = 0x08074b50;
constexpr uint32_t kCentralHeaderSignature = 0x02014b50;
constexpr uint32_t kZip64EndSignature = 0x06064b50;
constexpr uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr uint32_t kEndSignature = 0x06054b50;

constexpr uint32_t kLocalHeaderSize = 30;
constexpr uint32_t kCentralHeaderSize = 46;
constexpr uint32_t kEndRecordSize = 22;
constexpr uint32_t kZip64EndRecordSize = 56;
constexpr uint32_t kZip64LocatorSize = 20;
constexpr uint32_t kExtraHeaderSize = 4;
constexpr uint32_t kLocalZip64BlockSize = 20;
constexpr uint32_t kMacBlockSize = 16;
constexpr uint32_t kMacValueSize = 8;

constexpr uint16_t kZip64ExtraId = 0x0001;
constexpr uint16_t kMacExtraId = 0x2705;

constexpr uint16_t kFlagDescriptor = 0x0008;
constexpr uint16_t kFlagUtf8 = 0x0800;

constexpr uint16_t kVersionDefault = 20;
constexpr uint16_t kVersionZip64 = 45;

// A size or offset at or above this is written through Zip64 fields. Tests lower it to
// reach the Zip64 paths without writing gigabytes.
struct ZpLimits {
    static uint64_t zip64Threshold;  // 0xFFFFFFFF
};

inline bool NeedsZip64(uint64_t value) { return value >= ZpLimits::zip64Threshold; }

// ---- little-endian fields ---------------------------------------------------------------

inline uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t Get32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
inline uint64_t Get64(const uint8_t* p) { return Get32(p) | static_cast<uint64_t>(Get32(p + 4)) << 32; }
inline void Put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void Put64(uint8_t* p, uint64_t v) {
    for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void Append16(std::string& s, uint16_t v) {
    uint8_t b[2];
    Put16(b, v);
    s.append(reinterpret_cast<const char*>(b), 2);
}
inline void Append32(std::string& s, uint32_t v) {
    uint8_t b[4];
    Put32(b, v);
    s.append(reinterpret_cast<const char*>(b), 4);
}
inline void Append64(std::string& s, uint64_t v) {
    uint8_t b[8];
    Put64(b, v);
    s.append(reinterpret_cast<const char*>(b), 8);
}

// Walks the blocks of an extra field: visit(id, data offset, data size, block offset) is
// called for every block whose header and data lie inside the field; a block that would
// pass the end stops the walk, and so does visit answering false.
template <class Visit>
void WalkExtraField(const std::string& extra, Visit&& visit) {
    const auto* p = reinterpret_cast<const uint8_t*>(extra.data());
    size_t pos = 0;
    while (pos + kExtraHeaderSize <= extra.size()) {
        const uint16_t id = Get16(p + pos);
        const uint16_t size = Get16(p + pos + 2);
        if (pos + kExtraHeaderSize + size > extra.size()) break;
        if (!visit(id, pos + kExtraHeaderSize, static_cast<size_t>(size), pos)) break;
        pos += kExtraHeaderSize + size;
    }
}

// Reads up to count bytes, in as many calls as the file needs; answers how many it got.
uint32_t ReadFully(IPkgFSFile& file, void* buffer, uint32_t count);

// A Macintosh type and creator block ("ZPIT" and 8 bytes) from the 16 hexadecimal digits
// of an entry's property 2.
std::string MacBlock(const std::string& hexText);

// ---- MS-DOS date and time -----------------------------------------------------------------

// date word << 16 | time word; years before 1980 give 0x00150000.
uint32_t PackDosDateTime(int year, int month, int day, int hour, int minute, int second);
// The clock now, seconds rounded up to even, in local time.
uint32_t CurrentDosDateTime();
// The same for a clock reading.
uint32_t DosDateTimeAt(time_t clock);

// ---- records --------------------------------------------------------------------------------

class ZpCentralDirEntry;

struct ZpDataDescriptor {
    uint32_t signature = kDataDescriptorSignature;
    uint32_t crc32 = 0;
    uint64_t compressedSize = 0;
    uint64_t uncompressedSize = 0;
};

class ZpLocalFileEntry {
public:
    uint32_t signature = 0;
    uint16_t versionNeeded = 0;
    uint16_t flags = 0;
    uint16_t method = 0;
    uint16_t modTime = 0;
    uint16_t modDate = 0;
    uint32_t crc32 = 0;
    uint32_t compressedSize = 0;
    uint32_t uncompressedSize = 0;
    uint16_t nameLength = 0;
    uint16_t extraLength = 0;
    std::string name;
    std::string extra;
    std::unique_ptr<ZpDataDescriptor> descriptor;
    bool zip64 = false;         // built for writing with a Zip64 block
    uint32_t zip64Offset = 0;   // of that block within the extra field as last written

    // Reads the header at the file's position (codes 2, 4, 5, 8).
    void read(IPkgFSFile& file);
    // A local header from a central directory header (extra length 0).
    void initFromCentral(const ZpCentralDirEntry& central);
    void setDateTime(uint32_t packed) {
        modTime = static_cast<uint16_t>(packed);
        modDate = static_cast<uint16_t>(packed >> 16);
    }
    void encodeFixed(uint8_t* out) const;
};

class ZpCentralDirEntry {
public:
    ZpCentralDirEntry() = default;
    ZpCentralDirEntry(const ZpCentralDirEntry&) = default;
    ZpCentralDirEntry& operator=(const ZpCentralDirEntry&) = default;
    virtual ~ZpCentralDirEntry() {}

    uint32_t signature = kCentralHeaderSignature;
    uint16_t versionMadeBy = kVersionDefault;
    uint16_t versionNeeded = kVersionDefault;
    uint16_t flags = 0;
    uint16_t method = 0;
    uint16_t modTime = 0;
    uint16_t modDate = 0;
    uint32_t crc32 = 0;
    uint32_t compressedSize = 0;
    uint32_t uncompressedSize = 0;
    uint16_t nameLength = 0;
    uint16_t extraLength = 0;
    uint16_t commentLength = 0;
    uint16_t diskStart = 0;
    uint16_t internalAttributes = 0;
    uint32_t externalAttributes = 0;
    uint32_t localHeaderOffset = 0;
    std::string name;
    std::string extra;
    std::string comment;
    uint64_t uncompressedSize64 = 0;
    uint64_t compressedSize64 = 0;
    uint64_t localHeaderOffset64 = 0;

    // Reads one header at the file's position (codes 2 to 6), then the Zip64 values.
    void read(IPkgFSFile& file);
    void setDateTime(uint32_t packed) {
        modTime = static_cast<uint16_t>(packed);
        modDate = static_cast<uint16_t>(packed >> 16);
    }
    // Code 22 for a name of 65536 bytes or more.
    void setName(const std::string& text);
    // The 8 value bytes of a valid Macintosh block, when there is one.
    bool macValue(uint8_t out[kMacValueSize]) const;
    // The header as the commit writes it, with properties 0, 1 and 2 of the entry applied
    // and the extra field rebuilt (Zip64 values refreshed, Macintosh block from property 2).
    std::string encodeForCommit(PkgPropertyMgr* properties) const;
};

struct ZpEndRecord {
    uint32_t signature = kEndSignature;
    uint16_t diskNumber = 0;
    uint16_t centralDisk = 0;
    uint16_t diskRecords = 0;
    uint16_t totalRecords = 0;
    uint32_t size = 0;
    uint32_t offset = 0;
    uint16_t commentLength = 0;

    void decode(const uint8_t* p);
    void encode(uint8_t* p) const;
};

struct ZpZip64EndRecord {
    uint32_t signature = kZip64EndSignature;
    uint64_t recordSize = 44;
    uint16_t versionMadeBy = kVersionZip64;
    uint16_t versionNeeded = kVersionZip64;
    uint32_t diskNumber = 0;
    uint32_t centralDisk = 0;
    uint64_t diskRecords = 0;
    uint64_t totalRecords = 0;
    uint64_t size = 0;
    uint64_t offset = 0;

    void decode(const uint8_t* p);
    void encode(uint8_t* p) const;
};

struct ZpZip64Locator {
    uint32_t signature = kZip64LocatorSignature;
    uint32_t disk = 0;
    uint64_t offset = 0;
    uint32_t totalDisks = 1;

    void decode(const uint8_t* p);
    void encode(uint8_t* p) const;
};

// The central directory of one archive state.
class ZpCentralDir {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    explicit ZpCentralDir(bool forWriting = false);

    ZpEndRecord end;
    ZpZip64EndRecord zip64End;
    ZpZip64Locator locator;
    std::string comment;
    uint64_t count = 0;   // records
    uint64_t size = 0;    // bytes of central directory headers
    uint64_t offset = 0;  // where the headers start

    const std::vector<std::shared_ptr<ZpCentralDirEntry>>& records() const { return records_; }
    void reserve(size_t n) { records_.reserve(n); }
    void add(std::shared_ptr<ZpCentralDirEntry> record);
    // Position of the first record of that name, npos when none.
    size_t findByName(const std::string& name) const;
    std::shared_ptr<ZpCentralDirEntry> recordByName(const std::string& name) const;
    void removeByName(const std::string& name);
    // Removes exactly this record (when present).
    void removeRecord(const ZpCentralDirEntry* record);

private:
    void rebuildIndex() const;

    std::vector<std::shared_ptr<ZpCentralDirEntry>> records_;
    mutable std::unordered_map<std::string, size_t> index_;  // name -> first position
    mutable bool indexValid_ = true;
};

}  // namespace pkg::zip
