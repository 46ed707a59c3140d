// Exceptions, paths, hexadecimal texts and zip record fields.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "pkg/errors.h"
#include "pkg/paths.h"
#include "pkg/properties.h"
#include "pkg/zip_records.h"

namespace {

using namespace pkg;
using namespace pkg::zip;

// FAIL() returns from the test when the call above it does not throw, so a missing exception
// cannot pass unnoticed. Catching through a base type also checks the inheritance that callers
// rely on.
TEST(PackageErrors, CodeAndTableText) {
    try {
        ThrowPackage(kPkgIllegalState);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "PKGLIB SAMPLE ERROR MESSAGE: Package in Illegal State");
        // The reference form of dynamic_cast throws std::bad_cast on a wrong type, which gtest
        // reports as a failure.
        EXPECT_EQ(dynamic_cast<const PackageException&>(e).code(), 24);
    }
    // The I/O form is caught as the plain one; the system form carries the OS text.
    try {
        ThrowSystemError(ENOENT);
        FAIL();
    } catch (const PackageException& e) {
        EXPECT_EQ(e.code(), 50);
        EXPECT_STREQ(e.what(), std::strerror(ENOENT));
        EXPECT_NE(dynamic_cast<const PackageIOException*>(&e), nullptr);
    }
    EXPECT_STREQ(PackageErrorText(22), "PKGLIB SAMPLE ERROR MESSAGE: Client Error Bad Argument");
    // Code 50 has a placeholder text in the table, so an exception with that code carries the
    // strerror text instead. Code 51 lies outside the table and yields a null pointer.
    EXPECT_STREQ(PackageErrorText(50), "PKGLIB SAMPLE ERROR MESSAGE: UNKNOWN Error Code");
    EXPECT_EQ(PackageErrorText(51), nullptr);
}

TEST(NormalizePath, Cases) {
    // A ".." removes the segment before it and is dropped when none is left: "/a/../../b" loses a,
    // ignores the second "..", and gives "/b". Everything from a '#' on is copied untouched, a
    // trailing slash survives, and a path reduced to nothing becomes "/". The flag keeps a leading
    // slash.
    struct Case {
        const char* in;
        bool keep;
        const char* out;
    } cases[] = {
        {"a//b/./", false, "a/b/"},
        {"a/./b/../c", false, "a/c"},
        {"/LIBRARY//x.xml", false, "LIBRARY/x.xml"},
        {"a/b/", false, "a/b/"},
        {"..", false, "/"},
        {"../a", false, "a"},
        {"../../../etc/passwd", false, "etc/passwd"},
        {"a/b#x/../y", false, "a/b#x/../y"},
        {"a/../#f", false, "#f"},
        {"/", false, "/"},
        {"./", false, "/"},
        {"/a/b", true, "/a/b"},
        {"/a/../../b", true, "/b"},
        {"a/..", false, "/"},
        {".hidden/x", false, ".hidden/x"},
        {"a/...", false, "a/..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(normalizePath(DefaultAppContext(), c.in, c.keep), c.out) << c.in;
    try {
        // An empty input is an error, unlike "a/..", which only becomes empty on the way and gives
        // "/".
        normalizePath(DefaultAppContext(), "", false);
        FAIL();
    } catch (const PackageException& e) {
        EXPECT_EQ(e.code(), 22);
    }
}

TEST(NormalizePath, ClimbingNames) {
    // Stricter than normalizing: a leading slash or a ".." segment counts even if the path would
    // stay inside, as in "a/../b", and a '#' does not hide what follows it. Only a whole segment
    // matters, so "..b" and "..." pass.
    struct Case {
        const char* name;
        bool climbs;
    } cases[] = {
        {"a/b.xml", false}, {"../a", true},   {"a/../b", true},  {"/abs", true},
        {"a/..", true},     {"a/..b/c", false}, {"...", false}, {"a#/../b", true},
    };
    for (const Case& c : cases) EXPECT_EQ(climbsOutOfPackage(DefaultAppContext(), c.name), c.climbs) << c.name;
}

TEST(HexStrings, LeastSignificantByteFirst) {
    const BasePkgHexStrings* h = PkgHexStrings_GetInstance();
    EXPECT_EQ(h->toHex(static_cast<uint16_t>(0x1234)), "3412");
    EXPECT_EQ(h->toHex(static_cast<uint64_t>(1)), "0100000000000000");
    EXPECT_EQ(h->toHex(static_cast<uint8_t>(0xAB)), "AB");
    // -2 is 0xFFFFFFFE in two's complement, so its low byte FE comes first.
    EXPECT_EQ(h->toHex(static_cast<int32_t>(-2)), "FEFFFFFF");
    // The DOS date word of 2024-02-29.
    EXPECT_EQ(h->toHex(static_cast<uint16_t>(PackDosDateTime(2024, 2, 29, 0, 0, 0) >> 16)), "5D58");
    EXPECT_EQ(h->fromHex16("0100"), 1);
    // Missing high bytes read as zero. Digits count in pairs: a lone "3" gives 0, the last digit
    // of "341" is ignored, and pairs beyond the width of the type are dropped.
    EXPECT_EQ(h->fromHex32("01"), 1u);
    EXPECT_EQ(h->fromHex16("3412"), 0x1234);
    EXPECT_EQ(h->fromHex16(""), 0);
    EXPECT_EQ(h->fromHex16("3"), 0);
    EXPECT_EQ(h->fromHex16("341"), 0x34);
    EXPECT_EQ(h->fromHex8("FF00"), 0xFF);
    EXPECT_EQ(h->fromHex64("0102030405060708FF"), 0x0807060504030201ull);
    const uint8_t bytes[] = {0x00, 0x7F, 0xA0};
    EXPECT_EQ(h->bytesToHex(bytes, 3), "007FA0");
    uint8_t out[4] = {};
    // Goes in as the size of the buffer and comes back as the number of bytes written; the
    // unpaired fifth digit yields no byte.
    size_t capacity = 4;
    EXPECT_EQ(h->hexToBytes("0A0B0", out, &capacity), 2u);
    EXPECT_EQ(capacity, 2u);
    EXPECT_EQ(out[0], 0x0A);
    EXPECT_EQ(out[1], 0x0B);
}

TEST(HexStrings, OneInstanceAcrossThreads) {
    BasePkgHexStrings* seen[8] = {};
    std::vector<std::thread> threads;
    // Each thread writes only its own slot, and the joins come before the comparison, so the array
    // needs no lock.
    for (auto& s : seen) threads.emplace_back([&s] { s = PkgHexStrings_GetInstance(); });
    for (auto& t : threads) t.join();
    for (auto* s : seen) EXPECT_EQ(s, seen[0]);
}

TEST(DosDateTime, Packing) {
    const uint32_t v = PackDosDateTime(2024, 2, 29, 13, 45, 32);
    const uint16_t date = static_cast<uint16_t>(v >> 16), time = static_cast<uint16_t>(v);
    // The year is stored as an offset from 1980 and the seconds in units of two: 2024 gives 44 and
    // 32 gives 16.
    EXPECT_EQ(date >> 9, 44);
    EXPECT_EQ((date >> 5) & 0xF, 2);
    EXPECT_EQ(date & 0x1F, 29);
    EXPECT_EQ(time >> 11, 13);
    EXPECT_EQ((time >> 5) & 0x3F, 45);
    EXPECT_EQ(time & 0x1F, 16);
    // The year field cannot hold anything before 1980, so a fixed date comes back and the time of
    // day is discarded.
    EXPECT_EQ(PackDosDateTime(1979, 12, 31, 23, 59, 58), 0x00150000u);
    // A clock reading of 13:45:31 is stored as 13:45:32.
    struct tm t = {};
    // tm_year counts from 1900 and tm_mon from 0, so this is February 2024.
    t.tm_year = 124;
    t.tm_mon = 1;
    t.tm_mday = 29;
    t.tm_hour = 13;
    t.tm_min = 45;
    t.tm_sec = 31;
    // Lets mktime decide whether daylight saving applies to this local time.
    t.tm_isdst = -1;
    EXPECT_EQ(DosDateTimeAt(mktime(&t)), v);
}

TEST(ZipRecords, ExtraFieldWalkStopsAtABrokenBlock) {
    std::string extra;
    Append16(extra, 0x5455);
    Append16(extra, 1);
    extra += 'x';
    Append16(extra, 0x7875);
    // Only three bytes follow this header, so the walk must end without reporting the block; the
    // one before it is still delivered.
    Append16(extra, 40);  // runs past the end
    extra += "abc";
    std::vector<uint16_t> ids;
    WalkExtraField(extra, [&](uint16_t id, size_t, size_t, size_t) {
        ids.push_back(id);
        return true;
    });
    EXPECT_EQ(ids, std::vector<uint16_t>{0x5455});
}

TEST(ZipRecords, CentralHeaderForCommitRebuildsTheExtraField) {
    ZpCentralDirEntry r;
    r.setName("a.bin");
    // A foreign block, a short Macintosh block and a Zip64 block whose sizes need none.
    Append16(r.extra, 0x5455);
    Append16(r.extra, 1);
    r.extra += 'x';
    Append16(r.extra, kMacExtraId);
    Append16(r.extra, 4);
    r.extra += "ZPIT";
    Append16(r.extra, kZip64ExtraId);
    Append16(r.extra, 8);
    Append64(r.extra, 99);
    // The length is a field of its own that appending to the string does not update, so it is set
    // after the last block.
    r.extraLength = static_cast<uint16_t>(r.extra.size());
    uint8_t mac[8];
    EXPECT_FALSE(r.macValue(mac));  // too short to count

    PkgPropertyMgr props(nullptr);
    props.setZipProperty("a.bin", kPropMacTypeCreator, "0102030405060708", false);
    props.setZipProperty("a.bin", kPropDosDate, "5D58", false);
    const std::string out = r.encodeForCommit(&props);
    const auto* b = reinterpret_cast<const uint8_t*>(out.data());
    EXPECT_EQ(Get16(b + 14), 0x585D);  // date from property 0
    const uint16_t extraLength = Get16(b + 30);
    // The extra field follows the fixed header and the five bytes of "a.bin".
    const std::string extra = out.substr(kCentralHeaderSize + 5, extraLength);
    std::string expected;
    Append16(expected, 0x5455);
    Append16(expected, 1);
    expected += 'x';
    // The Macintosh block grows from 4 to 12 bytes, its ZPIT mark followed by the eight property
    // bytes in text order. The foreign block is kept as it was, and the Zip64 block is gone.
    Append16(expected, kMacExtraId);
    Append16(expected, 12);
    expected += "ZPIT";
    expected += std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    EXPECT_EQ(extra, expected);
    EXPECT_EQ(out.size(), kCentralHeaderSize + 5 + extraLength);

    // Eight digits fill the first four bytes of a fresh block; no stored block: appended.
    ZpCentralDirEntry s;
    s.setName("b");
    props.setZipProperty("b", kPropMacTypeCreator, "0A0B0C0D", false);
    const std::string out2 = s.encodeForCommit(&props);
    // The explicit length of 16 is needed because the literal contains zero bytes, at which a
    // plain conversion would stop. The unfilled last four bytes are zero.
    EXPECT_EQ(out2.substr(kCentralHeaderSize + 1), std::string("\x05\x27\x0C\x00ZPIT\x0A\x0B\x0C\x0D\0\0\0\0", 16));
}

TEST(ZipRecords, RemoveByNameTakesTheFirstOfTwins) {
    ZpCentralDir cd(true);
    auto add = [&](const char* name) {
        auto r = std::make_shared<ZpCentralDirEntry>();
        r->setName(name);
        cd.add(r);
        return r;
    };
    add("a");
    auto b1 = add("b");
    auto b2 = add("b");
    EXPECT_EQ(cd.count, 3u);
    // Each record counts its 46 fixed bytes plus its one-character name.
    EXPECT_EQ(cd.size, 3 * 46u + 3);
    cd.removeByName("zzz");
    EXPECT_EQ(cd.count, 3u);
    cd.removeByName("b");
    EXPECT_EQ(cd.count, 2u);
    // Comparing pointers tells the twins apart: the later one remains, now at index 1 behind "a".
    EXPECT_EQ(cd.recordByName("b"), b2);
    EXPECT_EQ(cd.findByName("b"), 1u);
    EXPECT_EQ(cd.findByName("nope"), ZpCentralDir::npos);
    ZpCentralDirEntry r;
    // The name length is a 16-bit field in which 65536 would wrap to 0, so 65535 is the longest
    // name accepted.
    EXPECT_THROW(r.setName(std::string(65536, 'x')), PackageException);
    r.setName(std::string(65535, 'x'));
    EXPECT_EQ(r.nameLength, 65535);
}

}  // namespace
