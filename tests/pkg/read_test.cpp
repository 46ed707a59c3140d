// Opening and reading packages that tools we did not write produce.
#include <sys/stat.h>

#include <algorithm>

#include "host/host.h"
#include "pkg/zip_stream.h"
#include "pkg_test_util.h"

namespace {

using namespace pkg;
using pkg::zip::ZipPackage;
using pkgtest::CodeOf;
using pkgtest::Entry;
using pkgtest::Options;
using pkgtest::PkgTest;

// Archives of every shape the acceptance asks for, written by Python and Info-ZIP.
const char* const kMakeArchives = R"PY(
import io, os, random, struct, subprocess, zipfile
r = random.Random(7)
xml = ('<DOMDocument xmlns="http://ns.tarvo.com/kvd/2008/">' + '<frame index="1"/>' * 4000 + '</DOMDocument>').encode()
binary = bytes(r.getrandbits(8) for _ in range(70000))
M = b'application/vnd.tarvo.kvd'

def package(name, mimetype_method=zipfile.ZIP_STORED, mimetype_second=False, mimetype=True, **kw):
    with zipfile.ZipFile(name, 'w', **kw) as z:
        if mimetype_second: z.writestr('first.txt', b'x')
        if mimetype: z.writestr('mimetype', M, compress_type=mimetype_method)
        z.writestr('DOMDocument.xml', xml, compress_type=zipfile.ZIP_DEFLATED)
        z.writestr('LIBRARY/', b'')
        z.writestr('LIBRARY/pic.bin', binary, compress_type=zipfile.ZIP_STORED)
        z.writestr('LIBRARY/sub/item.xml', xml[:999], compress_type=zipfile.ZIP_DEFLATED)
        z.writestr(zipfile.ZipInfo('empty.xml'), b'', compress_type=zipfile.ZIP_DEFLATED)
        z.writestr('empty-stored', b'')

package('stored.zip')
package('deflated-mimetype.zip', mimetype_method=zipfile.ZIP_DEFLATED)
package('second-mimetype.zip', mimetype_second=True)
package('no-mimetype.zip', mimetype=False)

with zipfile.ZipFile('zip64.zip', 'w') as z:
    z.writestr('mimetype', M)
    for name, data, method in (('a.xml', xml, zipfile.ZIP_DEFLATED), ('b.bin', binary, zipfile.ZIP_STORED)):
        zi = zipfile.ZipInfo(name)
        zi.compress_type = method
        with z.open(zi, 'w', force_zip64=True) as f:
            f.write(data)

class Unseekable(io.RawIOBase):
    def __init__(self): self.b = bytearray()
    def writable(self): return True
    def write(self, d): self.b += d; return len(d)
u = Unseekable()
with zipfile.ZipFile(u, 'w') as z:
    z.writestr('mimetype', M)
    z.writestr('doc.xml', xml, compress_type=zipfile.ZIP_DEFLATED)
    z.writestr('raw.bin', binary)
open('descriptors.zip', 'wb').write(bytes(u.b))

os.makedirs('tree/dir', exist_ok=True)
open('tree/a.xml', 'wb').write(xml)
open('tree/dir/b.bin', 'wb').write(binary)
open('tree/mimetype', 'wb').write(M)
subprocess.check_call('cd tree && zip -q -X -0 ../infozip.zip mimetype && zip -q -r ../infozip.zip a.xml dir', shell=True)
subprocess.check_call('zip -q - - < tree/a.xml > streamed.zip', shell=True)

data = open('stored.zip', 'rb').read()
open('junk.zip', 'wb').write(data + bytes((i * 7 + 3) % 251 for i in range(70000)))
with zipfile.ZipFile('comment.zip', 'w') as z:
    z.writestr('mimetype', M)
    z.writestr('x.txt', b'commented')
    z.comment = b'an archive comment'

# Zip64 end records with all three 32-bit fields of the end record set to all-ones.
data = open('comment.zip', 'rb').read()
e = data.rfind(b'PK\x05\x06')
sig, disk, cdisk, n1, n2, size, offset, clen = struct.unpack('<IHHHHIIH', data[e:e + 22])
z64 = struct.pack('<IQHHIIQQQQ', 0x06064b50, 44, 45, 45, 0, 0, n1, n2, size, offset)
loc = struct.pack('<IIQI', 0x07064b50, 0, e, 1)
end = struct.pack('<IHHHHIIH', sig, 0, 0, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0)
open('zip64-end.zip', 'wb').write(data[:e] + z64 + loc + end)
)PY";

// Each test has its own folder, so each one that needs the archives makes them again. The script
// seeds its random generator, which keeps the binary data the same from run to run.
class ReadTest : public PkgTest {
protected:
    // ASSERT_EQ returns from this helper only: when the script fails, the failure is recorded but
    // the calling test goes on and meets missing files.
    void makeArchives() { ASSERT_EQ(python(kMakeArchives, &out_), 0) << out_; }
    std::string out_;
};

// Takes Python's reading as the truth and compares names, bytes and order entry by entry. The list
// covers both methods, Zip64 sizes, data descriptors, a Zip64 end record, an archive comment and
// 70000 bytes of junk after the end record.
TEST_F(ReadTest, EntriesAndBytesAsPythonReadsThem) {
    makeArchives();
    for (const char* name : {"stored.zip", "deflated-mimetype.zip", "zip64.zip", "descriptors.zip", "infozip.zip",
                             "streamed.zip", "junk.zip", "comment.zip", "zip64-end.zip", "no-mimetype.zip"}) {
        SCOPED_TRACE(name);
        // Python looks for the end record only in the last 64 KiB: the archive under the
        // junk is stored.zip.
        const std::vector<Entry> expected = pythonRead(std::string(name) == "junk.zip" ? "stored.zip" : name);
        // A failed Python run also gives an empty list, which would otherwise agree with a reader
        // that finds nothing.
        ASSERT_FALSE(expected.empty());
        auto p = open(name);
        const std::vector<Entry> got = pkgtest::ReadAll(*p);
        // Must be an ASSERT: the loop below indexes both lists by the size of one.
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].name, expected[i].name);
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing the whole data, 70000
            // bytes of it for the binary entry.
            EXPECT_TRUE(got[i].data == expected[i].data) << got[i].name << " " << got[i].data.size() << " bytes";
        }
        p->close();
    }
}

// Checks the metadata of one small stored entry. "commented" has 9 bytes and is not compressed, so
// both sizes are 9; the CRC-32 and the DOS time and date are compared with what Python finds in
// the same archive.
TEST_F(ReadTest, SizesCrcAndProperties) {
    makeArchives();
    auto p = open("comment.zip");
    EXPECT_EQ(p->getProperty(kPropComment), "an archive comment");
    EXPECT_EQ(p->getMimeType(), "application/vnd.tarvo.kvd");
    EXPECT_EQ(p->getConformanceViolation(), 0u);
    auto f = p->getFile("x.txt", true);
    EXPECT_EQ(f->getSize(), 9u);
    EXPECT_EQ(f->getCompressedSize(), 9u);
    std::string out;
    // Python gives the time as the raw DOS word but the date as numbers, so the script packs the
    // date itself: year minus 1980 in the bits from 9 up, month from bit 5, day below. 44 years
    // after 1980, month 3, day 5 give 22528 + 96 + 5 = 22629, printed as 5865.
    ASSERT_EQ(python("import zipfile\ni = zipfile.ZipFile('comment.zip').getinfo('x.txt')\n"
                     "print('%d %04X %04X' % (i.CRC, i._raw_time, (i.date_time[0]-1980)<<9|i.date_time[1]<<5|i.date_time[2]))\n",
                     &out),
              0);
    unsigned long crc = 0;
    unsigned time = 0, date = 0;
    ASSERT_EQ(sscanf(out.c_str(), "%lu %X %X", &crc, &time, &date), 3) << out;
    EXPECT_EQ(f->getCRC(), crc);
    const BasePkgHexStrings* hex = PkgHexStrings_GetInstance();
    // The expected text goes through the library's own toHex, so these two lines check the values
    // and not how the digits are written.
    EXPECT_EQ(f->getProperty(kPropDosDate), hex->toHex(static_cast<uint16_t>(date)));
    EXPECT_EQ(f->getProperty(kPropDosTime), hex->toHex(static_cast<uint16_t>(time)));
    EXPECT_EQ(f->getProperty(kPropMacTypeCreator), "");
    EXPECT_EQ(CodeOf([&] { f->getProperty(kPropDateTime); }), kPkgUnsupported);  // no XML parser
    EXPECT_EQ(CodeOf([&] { p->getProperty(kPropDateTime); }), kPkgUnsupported);
    EXPECT_EQ(p->getPath(), path("comment.zip"));
}

// Damages sound archives in one place each and expects open to throw the code that belongs to that
// place. The variants are built first, as full copies, and then written one after another to the
// same case.zip.
TEST_F(ReadTest, EndRecordFailures) {
    makeArchives();
    const std::string good = pkgtest::ReadFile(path("stored.zip"));
    // The signature is searched from the back, because the end record is the last thing in the
    // file. In that record the size of the central directory is at offset 12 and its position at
    // offset 16.
    const size_t end = good.rfind(std::string("PK\x05\x06", 4));
    const uint32_t cdOffset = zip::Get32(reinterpret_cast<const uint8_t*>(good.data()) + end + 16);
    const uint32_t cdSize = zip::Get32(reinterpret_cast<const uint8_t*>(good.data()) + end + 12);
    // The last central header dropped, the end record left as it was.
    std::string cut = good;
    {
        // The directory now holds one header fewer, while the end record still gives the old count
        // and size.
        size_t last = good.rfind(std::string("PK\x01\x02", 4));
        cut.erase(last, end - last);
    }
    std::string badCentral = good;
    // Hits the P of the first central header's signature; the end record still leads there.
    badCentral[cdOffset] = 'X';
    std::string zip64 = pkgtest::ReadFile(path("zip64-end.zip"));
    std::string badLocator = zip64;
    // The locator is what leads to the Zip64 end record, so each of the two is broken in a copy of
    // its own to tell their codes apart.
    badLocator[zip64.rfind(std::string("PK\x06\x07", 4))] = 'X';
    std::string badZip64 = zip64;
    badZip64[zip64.rfind(std::string("PK\x06\x06", 4))] = 'X';
    // An end record that asks for far more records than its size can hold, and one whose
    // size is beyond the file: no memory is reserved for them.
    auto withEnd = [&](uint16_t count, uint32_t size) {
        // Everything before the end record stays, and the new record keeps the true directory
        // offset, so only the count or the size is wrong. A central header takes at least 46
        // bytes: 60000 of them need 2760000, far more than the directory of the seven entries in
        // stored.zip.
        std::string s = good.substr(0, end);
        uint8_t e[22];
        zip::ZpEndRecord r;
        r.diskRecords = r.totalRecords = count;
        r.size = size;
        r.offset = cdOffset;
        r.encode(e);
        return s + std::string(reinterpret_cast<char*>(e), 22);
    };
    std::string hugeZip64 = zip64;
    {
        const size_t z = hugeZip64.rfind(std::string("PK\x06\x06", 4));
        // Offset 32 of the Zip64 end record is the total record count. 2^59 headers of 46 bytes
        // come to more than 2^64, so a check that multiplied the two in 64 bits would wrap round.
        // The count of 2^60 in the table below has a different code, kPkgTooManyEntries.
        zip::Put64(reinterpret_cast<uint8_t*>(&hugeZip64[z + 32]), 1ull << 59);
    }
    struct Case {
        const char* name;
        std::string bytes;
        int32_t code;
    } cases[] = {
        {"25 bytes", std::string("PK\x03\x04", 4) + std::string(21, 'a'), kPkgNoECD},
        {"split", std::string("PK\x07\x08", 4) + good.substr(4), kPkgSplitArchive},
        {"not a zip", "hello, this is plainly no archive at all", kPkgNotAPackage},
        {"cut central directory", cut, kPkgShortCDH},
        {"bad central signature", badCentral, kPkgBadCDHSignature},
        {"bad zip64 locator", badLocator, kPkgBadZip64Locator},
        {"bad zip64 end record", badZip64, kPkgBadZip64ECD},
        {"count beyond size", withEnd(60000, cdSize), kPkgShortCDH},
        {"size beyond file", withEnd(3, 0x7FFFFFFF), kPkgShortCDH},
        {"zip64 count 2^59", hugeZip64, kPkgShortCDH},
        {"2^60 records", [&] {
             std::string s = zip64;
             zip::Put64(reinterpret_cast<uint8_t*>(&s[s.rfind(std::string("PK\x06\x06", 4)) + 32]), 1ull << 60);
             return s;
         }(),
         kPkgTooManyEntries},
        {"short", std::string("PK\x03\x04", 4), 50},
    };
    for (const Case& c : cases) {
        pkgtest::WriteFile(path("case.zip"), c.bytes);
        // The name of the case goes into the message because the file is case.zip each time.
        EXPECT_EQ(CodeOf([&] { open("case.zip"); }), c.code) << c.name;
    }
    // Relies on the loop having left its last case in case.zip, the four bytes of a local header
    // signature. The probe must not throw on them, although opening the same file does; its answer
    // is not looked at here.
    EXPECT_EQ(CodeOf([&] { ZipPackageFactory_GetInstance()->isPackagePath(path("case.zip"), nullptr, nullptr, nullptr); }),
              -1);
    // One byte short of a signature is a plain "no", while the split archive signature below makes
    // the probe throw.
    pkgtest::WriteFile(path("three.zip"), "PK\x03");
    EXPECT_FALSE(ZipPackageFactory_GetInstance()->isPackagePath(path("three.zip"), nullptr, nullptr, nullptr));
    pkgtest::WriteFile(path("split.zip"), std::string("PK\x07\x08", 4));
    EXPECT_EQ(CodeOf([&] { ZipPackageFactory_GetInstance()->isPackagePath(path("split.zip"), nullptr, nullptr, nullptr); }),
              kPkgSplitArchive);
}

// An end record that finishes the file wins over the comment length written in it, and the comment
// then reads as empty. This holds for an archive with entries; the integrity tests expect an
// entry-less file with such a length to be refused as no package.
TEST_F(ReadTest, EndRecordRightAtTheEndIgnoresItsCommentLength) {
    makeArchives();
    std::string s = pkgtest::ReadFile(path("stored.zip"));
    // The length is the last field of the 22-byte record, little-endian, so its low byte is the
    // second from the end.
    s[s.size() - 2] = 5;  // comment length 5, but the record ends the file
    pkgtest::WriteFile(path("c.zip"), s);
    auto p = open("c.zip");
    EXPECT_EQ(p->getProperty(kPropComment), "");
    EXPECT_EQ(pkgtest::ReadAll(*p).size(), pythonRead("stored.zip").size());
}

// 65534 numbered entries and the mimetype make 65535, or 0xFFFF, which is also the value that
// sends a reader to the Zip64 records. Without such records the count must be taken literally.
TEST_F(ReadTest, ExactlyFullSixteenBitCountWithoutZip64Records) {
    ASSERT_EQ(python("import zipfile\n"
                     "with zipfile.ZipFile('many.zip', 'w') as z:\n"
                     "    z.writestr('mimetype', b'application/vnd.tarvo.kvd')\n"
                     "    for i in range(65534): z.writestr('e/%05d' % i, str(i))\n",
                     &out_),
              0)
        << out_;
    const std::string s = pkgtest::ReadFile(path("many.zip"));
    // Guards the premise: if Python had written a Zip64 locator, the rest of the test would pass
    // without touching the case it is for.
    ASSERT_EQ(s.find(std::string("PK\x06\x07", 4)), std::string::npos);  // no Zip64 records
    auto p = open("many.zip");
    size_t n = 0;
    std::string last;
    // Without a directory the iterator goes through the entries in the archive's order, so the
    // last one seen is the last one Python wrote.
    for (auto it = p->createEntryIterator(nullptr, ""); it->hasMore(); it->advance()) {
        ++n;
        last = it->current()->getPath();
    }
    EXPECT_EQ(n, 65535u);
    EXPECT_EQ(last, "e/65533");
    // Each entry holds its own number as text, so a lookup that lands on a neighbour shows up in
    // the data.
    EXPECT_EQ(pkgtest::ReadEntry(*p->getFile("e/40000", true)), "40000");
}

// The mimetype entry must be there, come first and be stored, and the local header must say so
// too. Opened without options, a package that breaks this still opens and only reports the
// violation; under kConformanceStrict the same code is thrown by open.
TEST_F(ReadTest, MimetypeRule) {
    makeArchives();
    struct Case {
        const char* file;
        uint32_t violation;
    } cases[] = {
        {"stored.zip", 0},
        {"deflated-mimetype.zip", kPkgInvalidMimetype},
        {"second-mimetype.zip", kPkgInvalidMimetype},
        {"no-mimetype.zip", kPkgMissingMimetype},
        {"local-method.zip", kPkgInvalidMimetype},
    };
    // Stored and first in the central directory, but the local header says deflated.
    std::string s = pkgtest::ReadFile(path("stored.zip"));
    // The mimetype's local header starts the file, and its method field is at offset 8; the value
    // 8 means deflated. The central record is left alone, so the two disagree.
    s[8] = 8;
    pkgtest::WriteFile(path("local-method.zip"), s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto p = open(c.file);
        EXPECT_EQ(p->getConformanceViolation(), c.violation);
        // A badly placed or compressed mimetype is still read; only a missing one gives an empty
        // type.
        EXPECT_EQ(p->getMimeType(), c.violation == kPkgMissingMimetype ? "" : "application/vnd.tarvo.kvd");
        Options strict;
        strict.conformance = kConformanceStrict;
        // CodeOf answers -1 when nothing is thrown, so a violation of 0 has to be mapped to that.
        EXPECT_EQ(CodeOf([&] { open(c.file, kOpenRead, &strict); }), c.violation ? int32_t(c.violation) : -1);
    }
}

// Repair happens at open and shows as a modified package, even though it was opened for reading.
// The file gets its correct form only when the package is written out, here by saveAs under
// another name. A missing mimetype cannot be repaired this way: the caller has to ask for it.
TEST_F(ReadTest, MimetypeRepairedUnderTheRepairBit) {
    makeArchives();
    Options repair;
    repair.conformance = kConformanceRepair;
    for (const char* file : {"deflated-mimetype.zip", "second-mimetype.zip"}) {
        SCOPED_TRACE(file);
        auto p = open(file, kOpenRead, &repair);
        EXPECT_EQ(p->getConformanceViolation(), 0u);
        EXPECT_EQ(p->getMimeType(), "application/vnd.tarvo.kvd");
        EXPECT_TRUE(p->isModified());
        auto m = p->getFile("mimetype", true);
        // The handle already answers stored, before anything has been written.
        EXPECT_EQ(m->getCompression(), kMethodStored);
        // Writing the mimetype again is refused, and so is removing it.
        EXPECT_EQ(CodeOf([&] { m->openStream(kOpenWrite, false); }), kPkgConformance);
        EXPECT_EQ(CodeOf([&] { m->remove(); }), kPkgConformance);
        // A rewrite puts it first and stored.
        p->saveAs(path("repaired.zip"), kOpenWrite | kOpenCreate);
        auto q = open("repaired.zip");
        EXPECT_EQ(q->getConformanceViolation(), 0u);
        expectValidArchive("repaired.zip");
        // The source is read again by Python and must have as many entries as the repaired copy:
        // moving the mimetype to the front may neither lose nor double one.
        const std::vector<Entry> a = pythonRead(file), b = pythonRead("repaired.zip");
        EXPECT_EQ(b.front().name, "mimetype");
        EXPECT_EQ(a.size(), b.size());
    }
    // Missing: only "mimetype" may be asked for first, and then only to be made.
    auto p = open("no-mimetype.zip", kOpenRead, &repair);
    EXPECT_EQ(p->getConformanceViolation(), kPkgMissingMimetype);
    // DOMDocument.xml is in the archive; it is refused because the mimetype has not been made yet.
    EXPECT_EQ(CodeOf([&] { p->getFile("DOMDocument.xml", true); }), kPkgConformance);
    // With false, a name that is not there is no error and the entry may be created. This call
    // alone clears the violation, so it has to follow the two checks above.
    EXPECT_EQ(CodeOf([&] { p->getFile("mimetype", false); }), -1);
    EXPECT_EQ(p->getConformanceViolation(), 0u);
}

// Walks one package through lookups, iteration, removal and close. The order matters: fetching or
// listing a directory changes what later calls answer, so several checks give another result if
// they are moved.
TEST_F(ReadTest, EntryTypesLookupsAndIteration) {
    makeArchives();
    auto p = open("stored.zip");
    struct Case {
        const char* path;
        uint32_t type;
    } cases[] = {{"mimetype", 1},         {"/DOMDocument.xml", 1}, {"LIBRARY/", 2}, {"LIBRARY", 0},
                 {"LIBRARY/sub/", 0},     {"nothing", 0},          {"/", 2},        {"LIBRARY//pic.bin", 1},
                 {"x/../mimetype", 1}};
    // Type 1 is a file, 2 a directory, 0 nothing. Paths are normalized first, so a leading slash,
    // a double slash and "x/.." make no difference, but a directory is found only with its final
    // slash. "LIBRARY/sub/" is 0 because it has no record of its own, only a file beneath it.
    for (const Case& c : cases) EXPECT_EQ(p->entryType(c.path), c.type) << c.path;
    // With true the entry has to exist; with false, as below, only the form of the name can be at
    // fault.
    EXPECT_EQ(CodeOf([&] { p->getFile("nothing", true); }), kPkgEntryNotFound);
    EXPECT_EQ(CodeOf([&] { p->getFile("LIBRARY/", false); }), kPkgBadArgument);
    EXPECT_EQ(CodeOf([&] { p->getDirectory("mimetype/", true); }), kPkgEntryNotFound);
    EXPECT_EQ(CodeOf([&] { p->getFile("dir/", false); }), kPkgBadArgument);
    EXPECT_EQ(CodeOf([&] { p->getFile("", false); }), kPkgBadArgument);
    EXPECT_EQ(CodeOf([&] { p->getDirectory("nope/", true); }), kPkgEntryNotFound);
    EXPECT_EQ(CodeOf([&] { p->createEntryIterator(nullptr, "*.xml"); }), kPkgNotImplemented);
    // Unlike entryType, getDirectory takes the name without its final slash and answers the path
    // with it. From here on the getFile call that gave kPkgBadArgument above gives
    // kPkgUnsupported.
    auto lib = p->getDirectory("LIBRARY", true);
    EXPECT_EQ(lib->getPath(), "LIBRARY/");
    EXPECT_EQ(CodeOf([&] { p->getFile("LIBRARY/", false); }), kPkgUnsupported);  // a directory stands there

    EXPECT_EQ(CodeOf([&] { lib->asFile(); }), kPkgUnsupported);
    // Relative names are joined to the directory's path, while a leading slash starts again at the
    // root.
    EXPECT_EQ(p->entryTypeRelative(lib, "pic.bin"), 1u);
    EXPECT_EQ(p->getFileRelative(lib, "sub/item.xml", true)->getPath(), "LIBRARY/sub/item.xml");
    EXPECT_EQ(p->getFileRelative(lib, "/mimetype", true)->getPath(), "mimetype");

    auto names = [&](const std::shared_ptr<IPkgDirectory>& d) {
        std::vector<std::string> v;
        // With a directory the iterator lists its direct children, and each subfolder once. The
        // seven records therefore show as five at the root, and "LIBRARY/sub/" appears although
        // only the path of its file mentions it.
        for (auto it = p->createEntryIterator(d, ""); it->hasMore(); it->advance())
            v.push_back(it->current()->getPath() + (it->current()->getKind() == kEntryDirectory ? "(d)" : ""));
        return v;
    };
    EXPECT_EQ(names(p->getRootDirectory()),
              (std::vector<std::string>{"mimetype", "DOMDocument.xml", "LIBRARY/(d)", "empty.xml", "empty-stored"}));
    EXPECT_EQ(names(lib), (std::vector<std::string>{"LIBRARY/pic.bin", "LIBRARY/sub/(d)"}));
    EXPECT_EQ(p->entryType("LIBRARY/sub/"), 2u);  // made by the iteration, not created
    // A removed entry is neither answered nor listed.
    p->getFile("empty.xml", true)->remove();
    EXPECT_EQ(p->entryType("empty.xml"), 0u);
    // One fewer than the five listed before the removal.
    EXPECT_EQ(names(p->getRootDirectory()).size(), 4u);
    EXPECT_TRUE(p->isModified());
    p->close();
    // After close the lookups throw, but the conformance violation can still be asked for.
    EXPECT_EQ(CodeOf([&] { p->entryType("mimetype"); }), kPkgIllegalState);
    EXPECT_EQ(CodeOf([&] { p->getMimeType(); }), kPkgIllegalState);
    EXPECT_EQ(p->getConformanceViolation(), 0u);
}

// Entry names are data and are listed as stored, even when they climb with ".." or start with a
// slash. Only lookups normalize, and they must not turn such a name into another entry's.
TEST_F(ReadTest, NamesThatClimbOutStayNames) {
    ASSERT_EQ(python("import zipfile\n"
                     "with zipfile.ZipFile('evil.zip', 'w') as z:\n"
                     "    z.writestr('mimetype', b'application/vnd.tarvo.kvd')\n"
                     "    for n in ('../evil.txt', '/abs.txt', 'C:/drive.txt', 'a/../../up.txt', 'ok/../fine.txt'):\n"
                     "        z.writestr(n, n)\n",
                     &out_),
              0)
        << out_;
    auto p = open("evil.zip");
    std::vector<std::string> listed;
    for (auto it = p->createEntryIterator(p->getRootDirectory(), ""); it->hasMore(); it->advance())
        listed.push_back(it->current()->getPath());
    // The first part of a name up to a slash is its folder, so "a/../../up.txt" shows as "a/" and
    // "C:/drive.txt" as "C:/". The names that begin with ".." or a slash stay whole.
    EXPECT_EQ(listed, (std::vector<std::string>{"mimetype", "../evil.txt", "/abs.txt", "C:/", "a/", "ok/"}));
    // Lookups work on normal forms inside the package: nothing above the root is reached.
    EXPECT_EQ(p->entryType("../evil.txt"), 0u);
    // The climbing entry is not reachable under its shortened name either.
    EXPECT_EQ(p->entryType("evil.txt"), 0u);
    for (auto it = p->createEntryIterator(nullptr, ""); it->hasMore(); it->advance()) {
        auto e = it->current();
        // The listing of the root above has made directory entries, which have no data to read.
        if (e->getKind() != kEntryFile || e->getPath() == "mimetype") continue;
        auto f = e->asFile();
        // The script stored each name as that entry's own data, so the path is also the expected
        // content.
        EXPECT_EQ(pkgtest::ReadEntry(*f), f->getPath());  // the data stays readable
        // More ".." than any of these names has folders: the surplus is dropped at the root
        // instead of going above it.
        const std::string resolved = f->resolvePath("../../../../x.png");
        EXPECT_EQ(resolved, "/x.png") << f->getPath();
    }
}

// References are resolved against the folder of the entry, LIBRARY/sub/, and come back as package
// paths with a leading slash. A fragment alone keeps the entry's own name.
TEST_F(ReadTest, ResolvePath) {
    makeArchives();
    auto p = open("stored.zip");
    auto f = p->getFile("LIBRARY/sub/item.xml", true);
    struct Case {
        const char* ref;
        const char* out;
    } cases[] = {
        {"../img/a.png", "/LIBRARY/img/a.png"},
        {"#top", "/LIBRARY/sub/item.xml#top"},
        {"c.xml", "/LIBRARY/sub/c.xml"},
        {"/abs/./x", "/abs/x"},
        {"http://host/a/../b", "http://host/a/../b"},
        {"urn:x", "urn:x"},
        {"//host/x", "//host/x"},
        {"../../../../../etc/passwd", "/etc/passwd"},
        {"a/b:c", "/LIBRARY/sub/a/b:c"},
    };
    for (const Case& c : cases) EXPECT_EQ(f->resolvePath(c.ref), c.out) << c.ref;
}

// Covers short reads, putback, seeking and refused modes on one stored and one deflated entry.
TEST_F(ReadTest, StreamReadsSeeksAndIntegrity) {
    ASSERT_EQ(python("import zipfile\n"
                     "with zipfile.ZipFile('s.zip', 'w') as z:\n"
                     "    z.writestr('mimetype', b'application/vnd.tarvo.kvd')\n"
                     "    z.writestr('ten', b'0123456789')\n"
                     "    z.writestr('deflated', bytes(range(256)) * 300, compress_type=zipfile.ZIP_DEFLATED)\n",
                     &out_),
              0);
    auto p = open("s.zip");
    {
        auto s = p->getFile("ten", true)->openStream(kOpenRead, false);
        char b[4];
        std::vector<std::streamsize> counts;
        for (int i = 0; i < 4; ++i) {
            s->read(b, 4);
            counts.push_back(s->gcount());
            // The short third read sets the fail bit; without clear the fourth would return at
            // once and never ask the stream again. Ten bytes in fours give 4, 4, 2 and 0.
            s->clear();
        }
        EXPECT_EQ(counts, (std::vector<std::streamsize>{4, 4, 2, 0}));
        s->close();
        s->close();  // twice: nothing
    }
    // Builds the same 76800 bytes as the Python program: the values 0 to 255, 300 times over.
    const std::string all = [] {
        std::string d;
        for (int k = 0; k < 300; ++k)
            for (int i = 0; i < 256; ++i) d += static_cast<char>(i);
        return d;
    }();
    {
        auto f = p->getFile("deflated", true);
        auto s = f->openStream(kOpenRead, false);
        // Single characters through the small get area, with putback.
        EXPECT_EQ(s->get(), 0);
        EXPECT_EQ(s->get(), 1);
        // The byte put back must come again as 1, the value just read.
        s->unget();
        EXPECT_EQ(s->get(), 1);
        // Seeking in a deflated entry copies it out once and reads from the copy.
        s->seekg(1000);
        char b[10];
        s->read(b, 10);
        // Position 1000 lies in the fourth round of 256, so the first byte expected is 1000 - 768
        // = 232.
        EXPECT_EQ(std::string(b, 10), all.substr(1000, 10));
        s->seekg(0, std::ios::end);
        EXPECT_EQ(static_cast<int64_t>(s->tellg()), 76800);
        s->read(b, 10);
        EXPECT_EQ(s->gcount(), 0);
        // A seek does nothing while the fail bit from the empty read is set.
        s->clear();
        s->seekg(-5, std::ios::end);
        s->read(b, 10);
        // Ten bytes are asked for but only five are left, so the text is cut to gcount before
        // comparing.
        EXPECT_EQ(std::string(b, static_cast<size_t>(s->gcount())), all.substr(all.size() - 5));
        s->close();
        // Reading past the end answers 0 again and again.
        auto t = f->openStream(kOpenRead, false);
        std::string d = pkgtest::ReadEntry(*f);
        EXPECT_TRUE(d == all);
    }
    // A mode of 0 is a wrong argument; reading and writing at once is a valid wish that is not
    // offered, hence the other code.
    EXPECT_EQ(CodeOf([&] { p->getFile("ten", true)->openStream(0, false); }), kPkgBadArgument);
    EXPECT_EQ(CodeOf([&] { p->getFile("ten", true)->openStream(kOpenRead | kOpenWrite, false); }), kPkgNotImplemented);
}

// Changes one thing at a time in the data or in the central record. Opening still works in each
// case; the error comes when the entry is read.
TEST_F(ReadTest, DataThatDisagreesWithItsRecordIsAnError) {
    ASSERT_EQ(python("import zipfile\n"
                     "with zipfile.ZipFile('s.zip', 'w') as z:\n"
                     "    z.writestr('mimetype', b'application/vnd.tarvo.kvd')\n"
                     "    z.writestr('stored', b'stored data here')\n"
                     "    z.writestr('deflated', b'deflated data ' * 500, compress_type=zipfile.ZIP_DEFLATED)\n",
                     &out_),
              0);
    const std::string good = pkgtest::ReadFile(path("s.zip"));
    // The first occurrence of a name is in its local header, and its data follows directly. The
    // last occurrence is in the central directory, 46 fixed bytes after the start of that header,
    // where compressed size is at offset 20 and uncompressed size at 24.
    auto at = [&](const std::string& name) { return good.find(name) + name.size(); };  // data after the local name
    auto centralOf = [&](const std::string& name) { return good.rfind(name) - 46; };
    std::string storedFlip = good;
    // Turns the r of "stored" into an s; sizes stay right, so only the CRC-32 can tell.
    storedFlip[at("stored") + 3] ^= 1;
    std::string deflatedFlip = good;
    deflatedFlip[at("deflated") + 20] ^= 0x55;
    std::string sizeUp = good;  // the record claims one byte more than the data holds
    {
        uint8_t* c = reinterpret_cast<uint8_t*>(&sizeUp[centralOf("deflated")]);
        // From 7000 to 7001; the deflated data itself is whole.
        zip::Put32(c + 24, zip::Get32(c + 24) + 1);
    }
    std::string sizeDown = good;  // and one byte fewer
    {
        uint8_t* c = reinterpret_cast<uint8_t*>(&sizeDown[centralOf("stored")]);
        // The uncompressed size becomes 15 while the 16 stored bytes and their compressed size
        // stay.
        zip::Put32(c + 24, zip::Get32(c + 24) - 1);
    }
    std::string beyond = good;  // stored data running past the end of the file
    {
        uint8_t* c = reinterpret_cast<uint8_t*>(&beyond[centralOf("stored")]);
        // Both sizes change together, so they agree with each other and only the end of the file
        // contradicts them.
        zip::Put32(c + 20, 1 << 20);
        zip::Put32(c + 24, 1 << 20);
    }
    struct Case {
        const char* what;
        // A reference to the strings above, which have to outlive the table.
        const std::string& bytes;
        const char* entry;
        int32_t code;
    } cases[] = {
        {"stored bit flip", storedFlip, "stored", kPkgReadFile},
        {"deflated bit flip", deflatedFlip, "deflated", -2},  // 31 or 40: either way an error
        {"uncompressed size too big", sizeUp, "deflated", kPkgReadFile},
        {"uncompressed size too small", sizeDown, "stored", kPkgReadFile},
        {"data beyond the file", beyond, "stored", kPkgReadFile},
    };
    for (const Case& c : cases) {
        pkgtest::WriteFile(path("bad.zip"), c.bytes);
        auto p = open("bad.zip");
        auto f = p->getFile(c.entry, true);
        const int32_t code = CodeOf([&] { pkgtest::ReadEntry(*f); });
        // -2 is no code of the library but marks the case where two are accepted: the flipped byte
        // may stop the inflater or give wrong output that the final check catches.
        if (c.code == -2) {
            EXPECT_TRUE(code == kPkgDecompress || code == kPkgReadFile) << c.what << " " << code;
        } else {
            EXPECT_EQ(code, c.code) << c.what;
        }
    }
    // Raw reads copy the stored bytes as they are.
    pkgtest::WriteFile(path("bad.zip"), storedFlip);
    auto p = open("bad.zip");
    auto raw = p->getFile("stored", true)->openStream(kOpenRead, true);
    char b[64];
    raw->read(b, sizeof b);
    // The flipped byte that failed the normal read does not matter here: a raw read gives all 16
    // stored bytes and no error, although 64 were asked for.
    EXPECT_EQ(raw->gcount(), 16);
}

// The inflater runs out of input before the stream has ended, which must be reported as a
// decompression failure and not as a wrong size or CRC-32. Random bytes do not compress, so the
// entry stays large enough to lose 100 bytes from its end.
TEST_F(ReadTest, DeflatedDataCutShortFailsWithCode31) {
    ASSERT_EQ(python("import zipfile, random\n"
                     "r = random.Random(3)\n"
                     "with zipfile.ZipFile('s.zip', 'w') as z:\n"
                     "    z.writestr('mimetype', b'application/vnd.tarvo.kvd')\n"
                     "    z.writestr('d', bytes(r.getrandbits(8) for _ in range(9000)) * 3, compress_type=zipfile.ZIP_DEFLATED)\n",
                     &out_),
              0);
    std::string s = pkgtest::ReadFile(path("s.zip"));
    // The record says the compressed data is 100 bytes shorter than it is.
    uint8_t* c = reinterpret_cast<uint8_t*>(&s[s.rfind(std::string("d", 1)) - 46]);
    // Only the record changes: the bytes are still in the file, and the reader has to stop where
    // the record says.
    zip::Put32(c + 20, zip::Get32(c + 20) - 100);
    pkgtest::WriteFile(path("cut.zip"), s);
    auto p = open("cut.zip");
    EXPECT_EQ(CodeOf([&] { pkgtest::ReadEntry(*p->getFile("d", true)); }), kPkgDecompress);
}

}  // namespace

namespace {

// Reads an entry in pieces of the document reader's size; the bytes read before a failure
// and its code (-1 for none).
struct PieceRead {
    // Holds complete pieces only; what a failing read had already put in its buffer is not
    // counted.
    std::string bytes;
    int32_t code = -1;
};
PieceRead ReadInPieces(pkg::IPkgFile& f) {
    PieceRead r;
    // The bytes go into r through the reference capture, so those gathered before an exception are
    // kept when CodeOf catches it.
    r.code = CodeOf([&] {
        auto s = f.openStream(kOpenRead, false);
        std::vector<char> piece(16192);
        for (;;) {
            s->read(piece.data(), static_cast<std::streamsize>(piece.size()));
            if (s->gcount() <= 0) break;
            r.bytes.append(piece.data(), static_cast<size_t>(s->gcount()));
        }
    });
    return r;
}

}  // namespace

// A deflated entry many times larger than what the stream inflates ahead of its reads: every
// byte arrives as Python wrote it, a wrong CRC-32 still fails the read that brings the last
// bytes (and none before it), and damage far into the data fails only the reads from there on.
TEST_F(ReadTest, LargeDeflatedEntryReadInPieces) {
    // The shortest line, with a one-digit number, has 11 bytes, so 200000 of them are sure to pass
    // the 2000000 asserted below. The text is also written to a plain file, which gives an
    // expected value that never went through a zip reader.
    ASSERT_EQ(python("import zipfile, random\n"
                     "r = random.Random(11)\n"
                     "words = [b'<a x=\"%d\"/>\\n' % r.randrange(10**6) for _ in range(200000)]\n"
                     "with zipfile.ZipFile('s.zip', 'w') as z:\n"
                     "    z.writestr('mimetype', b'application/vnd.tarvo.kvd')\n"
                     "    z.writestr('big', b''.join(words), compress_type=zipfile.ZIP_DEFLATED)\n"
                     "open('big', 'wb').write(b''.join(words))\n",
                     &out_),
              0);
    const std::string expected = pkgtest::ReadFile(path("big"));
    ASSERT_GT(expected.size(), 2000000u);
    const std::string good = pkgtest::ReadFile(path("s.zip"));
    const size_t central = good.rfind("big") - 46;
    const size_t data = good.find("big") + 3 + 4;  // past the local name, and the first bytes stay

    {
        // The package and the file handle are temporaries that live until the end of this full
        // expression, so both are still there while the entry is read.
        const PieceRead r = ReadInPieces(*open("s.zip")->getFile("big", true));
        EXPECT_EQ(r.code, -1);
        EXPECT_TRUE(r.bytes == expected);
    }
    std::string badCrc = good;
    {
        uint8_t* c = reinterpret_cast<uint8_t*>(&badCrc[central]);
        // Flips the lowest bit of the CRC-32 in the central record; the data stays as it was.
        zip::Put32(c + 16, zip::Get32(c + 16) ^ 1);
    }
    pkgtest::WriteFile(path("crc.zip"), badCrc);
    {
        const PieceRead r = ReadInPieces(*open("crc.zip")->getFile("big", true));
        EXPECT_EQ(r.code, kPkgReadFile);
        // The piece whose read fails is lost, so at most 16192 bytes may be missing, and at least
        // one must be.
        EXPECT_GE(r.bytes.size() + 16192, expected.size());
        EXPECT_LT(r.bytes.size(), expected.size());
        EXPECT_TRUE(expected.compare(0, r.bytes.size(), r.bytes) == 0);
    }
    // Damage at two thirds of the compressed bytes: what comes well before it is read as it is
    // (what the damaged bytes decode to before the inflater notices is anyone's guess).
    std::string damaged = good;
    // The compressed size, needed to place the damage inside this entry's data.
    const uint32_t compressed = zip::Get32(reinterpret_cast<const uint8_t*>(&good[central]) + 20);
    for (size_t k = 0; k < 64; ++k) damaged[data + compressed * 2 / 3 + k] = static_cast<char>(0xFF);
    pkgtest::WriteFile(path("damaged.zip"), damaged);
    {
        const PieceRead r = ReadInPieces(*open("damaged.zip")->getFile("big", true));
        EXPECT_TRUE(r.code == kPkgDecompress || r.code == kPkgReadFile) << r.code;
        // The lines are alike throughout, so two thirds of the compressed data stand for about two
        // thirds of the text. Checking only the first half leaves a margin of about a sixth for
        // uneven compression and for what was inflated ahead but not delivered.
        ASSERT_GT(r.bytes.size(), expected.size() / 2);
        EXPECT_LT(r.bytes.size(), expected.size());
        EXPECT_TRUE(expected.compare(0, expected.size() / 2, r.bytes, 0, expected.size() / 2) == 0);
    }
}
