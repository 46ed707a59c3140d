// Creating, updating, committing, rewriting and aborting packages; every archive written is
// checked with tools we did not write.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "host/host.h"
#include "pkg/properties.h"
#include "pkg/zip_stream.h"
#include "pkg_test_util.h"
#include "test_file_systems.h"

namespace {

using namespace pkg;
using pkg::zip::ZipPackage;
using pkgtest::CodeOf;
using pkgtest::Entry;
using pkgtest::PkgTest;

// Exercises package writing through create, open, commit, saveAs and abort, then judges the file
// on disk with Python, unzip, zipinfo and xmllint as well as by reading it back. A shared fixture
// supplies the helpers and tracks temporary files that outlive a test. Failing and unseekable file
// systems steer the writer onto its error and descriptor paths. Order matters throughout:
// compression, announced size and DOS dates are set before the entry's stream is opened, streams
// are closed before the commit, and the package is closed before an outside tool looks at the
// archive.
const char* const kMime = "application/vnd.tarvo.kvd";

// Python helpers for the checks: the local headers of a file, found by walking the archive
// from its first byte the way a streaming reader does.
const char* const kInspect = R"PY(
import struct, zipfile, zlib, sys
def walk(data):
    # (offset, flags, method, crc, csize, usize, name, extra) of each local header in a row
    out, p = [], 0
    z = zipfile.ZipFile(PATH)
    infos = {i.header_offset: i for i in z.infolist()}
    while p + 30 <= len(data) and data[p:p+4] == b'PK\x03\x04':
        sig, ver, flags, method, t, d, crc, cs, us, nl, el = struct.unpack('<IHHHHHIIIHH', data[p:p+30])
        name = data[p+30:p+30+nl]; extra = data[p+30+nl:p+30+nl+el]
        info = infos[p]
        out.append((p, flags, method, crc, cs, us, name, extra, ver))
        p += 30 + nl + el + info.compress_size
        if flags & 8:
            assert data[p:p+4] == b'PK\x07\x08', 'descriptor'
            p += 24 if extra[:2] == b'\x01\x00' else 16
    return out
def fail(msg):
    print(msg); raise SystemExit(1)
)PY";

// Fixture for the tests below. It remembers which temporary files of this process existed at the
// start, so a test can ask at its end whether the package cleaned up after itself.
class WriteTest : public PkgTest {
protected:
    // The package comes back with its update already open, so callers go straight to put and
    // commit; calling beginUpdate on it throws kPkgUpdateInProgress. A null fs or options is
    // passed on as it is, and no XML parser is given, so no property file is involved.
    std::shared_ptr<ZipPackage> create(const std::string& file, IPkgFileSystem* fs = nullptr,
                                      IPkgOptions* options = nullptr) {
        return ZipPackageFactory_GetInstance()->create(path(file), kMime, true, fs, options, nullptr);
    }
    // Writes one whole entry. The method has to be set before the stream is opened, and close ends
    // the entry. Inside an update with no other writer open the data goes straight into the
    // archive; outside an update it waits in a temporary file for the next one.
    static void put(ZipPackage& p, const std::string& name, const std::string& data, uint32_t method) {
        auto f = p.getFile(name, false);
        f->setCompression(method);
        auto s = f->openStream(kOpenWrite | kOpenCreate, false);
        s->write(data.data(), static_cast<std::streamsize>(data.size()));
        s->close();
    }
    // Runs checks written in Python with PATH set to the archive.
    void check(const std::string& file, const std::string& program) {
        std::string out;
        EXPECT_EQ(python(std::string("PATH = ") + pkgtest::Quote(path(file)) + "\n" + kInspect + program, &out), 0)
            << out;
    }
    // Builds n bytes of repetitive, compressible markup. One line is 25 bytes, and its letter is
    // the seed plus the current length modulo 7: lengths 0, 25, 50 and 75 give offsets 0, 4, 1 and
    // 5, so seed 'a' starts with a, e, b, f. The result depends only on n and seed, which lets
    // tests call it again for the expected data.
    std::string text(size_t n, char seed = 'a') {
        std::string s;
        while (s.size() < n) s += std::string("<element attribute=\"") + static_cast<char>(seed + s.size() % 7) + "\"/>\n";
        // Cuts the last line short when n is not a multiple of 25, so the text has exactly n bytes
        // but need not be complete XML. With n of 0 the loop never runs and the result is empty.
        s.resize(n);
        return s;
    }
    void SetUp() override {
        PkgTest::SetUp();
        // The snapshot is taken after the base set-up and before the test body creates a package,
        // so whatever appears later counts as made by the test.
        before_ = ucfFiles();
    }
    // Temporary and sibling files of this process (their names carry its id, so tests
    // running at the same time in other processes do not count).
    std::set<std::string> ucfFiles() {
        char mark[16];
        // Process id 0x1234 gives the mark "ucf01234". Five digits is a minimum width; even a full
        // 32-bit value needs only 3 + 8 characters and the terminator, which fit in the 16 bytes.
        snprintf(mark, sizeof mark, "ucf%05X", static_cast<unsigned>(getpid()));
        std::set<std::string> v;
        // Both places have to be searched: temporary files live in the temporary items folder,
        // while a file written beside its target lives in the folder of the test.
        for (const std::string& folder : {pkgtest::TemporaryItemsFolder(), dir_})
            for (const std::string& n : pkgtest::ListFolder(folder))
                if (n.find(mark) != std::string::npos) v.insert(folder + "/" + n);
        return v;
    }
    // Temporary and sibling files made since the test began and not removed.
    std::vector<std::string> leftovers() {
        // Only additions are reported. A file that was there at the start and has vanished since
        // does not show up here.
        std::vector<std::string> v;
        for (const std::string& n : ucfFiles())
            if (!before_.count(n)) v.push_back(n);
        return v;
    }
    // Full paths found by ucfFiles during SetUp; leftovers subtracts them.
    std::set<std::string> before_;
};

TEST_F(WriteTest, CreateAndCommitAPackage) {
    auto p = create("new.zip");
    const std::string xml = text(20000);
    put(*p, "stored.txt", "stored bytes", kMethodStored);
    put(*p, "DOMDocument.xml", xml, kMethodDeflated);
    // Deflate is requested, yet the record is expected to say stored with a compressed size of 0:
    // an entry that received no bytes is not given a deflate stream.
    put(*p, "empty.xml", "", kMethodDeflated);
    p->commit();
    p->close();
    expectValidArchive("new.zip");
    // The mimetype entry must be readable at fixed offsets: 30 header bytes, 8 bytes of name, no
    // extra field, then the 25 bytes of the type from offset 38. Flags of 0x0800 without bit
    // 0x0008 show that sizes and CRC were put into the local header, not behind the data.
    // Compressing the text again with level -1, window -15 and memory level 9 must give the same
    // bytes, so a change of deflate settings fails here.
    check("new.zip", R"PY(
data = open(PATH, 'rb').read()
z = zipfile.ZipFile(PATH)
i = z.infolist()
if [x.filename for x in i] != ['mimetype', 'stored.txt', 'DOMDocument.xml', 'empty.xml']: fail([x.filename for x in i])
m = i[0]
if m.header_offset != 0 or m.compress_type != 0 or m.extra != b'': fail('mimetype header')
if data[30:38] != b'mimetype' or data[38:38+25] != b'application/vnd.tarvo.kvd': fail('mimetype bytes')
if data[28:30] != b'\0\0': fail('mimetype local extra')
want = {'mimetype': (0x0800, 0), 'stored.txt': (0x0800, 0), 'DOMDocument.xml': (0x0800, 8), 'empty.xml': (0x0800, 0)}
for x in i:
    if (x.flag_bits, x.compress_type) != want[x.filename]: fail((x.filename, hex(x.flag_bits), x.compress_type))
    if x.create_version != 20 or x.extract_version != 20: fail((x.filename, x.create_version, x.extract_version))
if z.read('empty.xml') != b'' or z.getinfo('empty.xml').compress_size != 0: fail('empty')
local = walk(data)
if [l[6] for l in local] != [b'mimetype', b'stored.txt', b'DOMDocument.xml', b'empty.xml']: fail(local)
if data.count(b'PK\x03\x04') != 4: fail('local header count')
for l, x in zip(local, i):
    if (l[1], l[2], l[3], l[4], l[5]) != (x.flag_bits, x.compress_type, x.CRC, x.compress_size, x.file_size): fail(l)
# raw deflate at the library's settings
raw = data[local[2][0] + 30 + len(local[2][6]) + len(local[2][7]):][:i[2].compress_size]
if zlib.decompress(raw, -15) != z.read('DOMDocument.xml'): fail('raw deflate')
c = zlib.compressobj(-1, zlib.DEFLATED, -15, 9, 0)
if c.compress(z.read('DOMDocument.xml')) + c.flush() != raw: fail('settings')
)PY");
    auto q = open("new.zip");
    EXPECT_EQ(q->getConformanceViolation(), 0u);
    const std::vector<Entry> got = pkgtest::ReadAll(*q);
    ASSERT_EQ(got.size(), 4u);
    // Entries come back in the order of writing, with mimetype first, so index 2 is
    // DOMDocument.xml. Comparing inside EXPECT_TRUE avoids printing two 20000-byte strings on a
    // mismatch.
    EXPECT_TRUE(got[2].data == xml);
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(WriteTest, OutputThatCannotSeekGetsDataDescriptors) {
    // This host gives no temporary file, so the new archive is written directly into stream.zip,
    // and the false makes that file refuse to seek. Both are needed: with a temporary file in
    // between, the entries would not meet the unseekable output.
    zent::ZentrovaPkgFileSystem fs(std::make_unique<pkgtest::InPlaceHostFileSystem>(false));
    auto p = create("stream.zip", &fs);
    EXPECT_EQ(p->getPackageFile()->canSeek(), false);
    put(*p, "a.txt", "stored through a stream", kMethodStored);
    put(*p, "b.xml", text(5000), kMethodDeflated);
    auto d = p->getDirectory("folder/", false);
    // A directory is an entry without data, but on this output it gets the descriptor flag like
    // the others, which the expected 0x0808 for 'folder/' pins down.
    d->create();
    p->commit();
    p->close();
    expectValidArchive("stream.zip");
    // The writer cannot go back to a local header, so CRC and sizes stay 0 there and follow the
    // data in a 16-byte descriptor. For a.txt, mimetype takes 30 + 8 + 25 + 16 = 79 bytes, so its
    // header is at 79, its 23 data bytes start at 114 and its descriptor starts at 137. The sum
    // leaves no room for a local extra field, so adding one would break the check.
    check("stream.zip", R"PY(
data = open(PATH, 'rb').read()
z = zipfile.ZipFile(PATH)
flags = {x.filename: x.flag_bits for x in z.infolist()}
if flags != {'mimetype': 0x0808, 'a.txt': 0x0808, 'b.xml': 0x0808, 'folder/': 0x0808}: fail({k: hex(v) for k, v in flags.items()})
for l in walk(data):
    if l[3] != 0 or l[4] != 0 or l[5] != 0: fail(('local sizes before the data', l))
for x in z.infolist():
    p = x.header_offset + 30 + len(x.filename) + x.compress_size
    crc, cs, us = struct.unpack('<III', data[p+4:p+16])
    if data[p:p+4] != b'PK\x07\x08' or (crc, cs, us) != (x.CRC, x.compress_size, x.file_size): fail(x.filename)
if z.getinfo('folder/').external_attr & 0x10 == 0: fail('directory attribute')
)PY");
    auto q = open("stream.zip");
    EXPECT_EQ(pkgtest::ReadEntry(*q->getFile("a.txt", true)), "stored through a stream");
}

TEST_F(WriteTest, SixtyFiveThousandFiveHundredThirtySixEntries) {
    auto p = create("many.zip");
    // Together with the mimetype entry this makes 65536, one more than the 16-bit counts of the
    // end record can hold.
    for (int i = 0; i < 65535; ++i) put(*p, "e/" + std::to_string(i), std::to_string(i), kMethodStored);
    p->commit();
    p->close();
    // Both 16-bit counts must read 0xFFFF, which sends a reader to the Zip64 records. The locator
    // is the 20 bytes directly before the end record; its offset field leads to the Zip64 end
    // record, whose 64-bit total at byte 32 holds the real 65536.
    check("many.zip", R"PY(
data = open(PATH, 'rb').read()
e = data.rfind(b'PK\x05\x06')
n1, n2, size, off = struct.unpack('<HHII', data[e+8:e+20])
if (n1, n2) != (0xFFFF, 0xFFFF): fail((n1, n2))
if data[e-20:e-16] != b'PK\x06\x07': fail('locator')
loc = struct.unpack('<Q', data[e-12:e-4])[0]
if data[loc:loc+4] != b'PK\x06\x06' or struct.unpack('<Q', data[loc+32:loc+40])[0] != 65536: fail('zip64 end')
z = zipfile.ZipFile(PATH)
if len(z.infolist()) != 65536 or z.read('e/65534') != b'65534': fail(len(z.infolist()))
)PY");
    auto q = open("many.zip");
    size_t n = 0;
    // Walks the package's own directory after reopening, so the reader has to take the count from
    // the Zip64 record too; mimetype is counted like the rest.
    for (auto it = q->createEntryIterator(nullptr, ""); it->hasMore(); it->advance()) ++n;
    EXPECT_EQ(n, 65536u);
    EXPECT_EQ(pkgtest::ReadEntry(*q->getFile("e/65534", true)), "65534");
}

// The Zip64 paths with a lowered limit, so that no gigabytes need writing.
class Zip64Limit : public WriteTest {
protected:
    void SetUp() override {
        WriteTest::SetUp();
        // The threshold is a static shared by the whole process. With 1000, a 5000-byte entry
        // already counts as too big for 32-bit fields.
        zip::ZpLimits::zip64Threshold = 1000;
    }
    // Puts the ordinary 32-bit limit back even when the test body stopped early, since later tests
    // in the same process would otherwise write Zip64 records.
    void TearDown() override { zip::ZpLimits::zip64Threshold = 0xFFFFFFFFull; }
};

TEST_F(Zip64Limit, SizeHintAboveTheLimitGetsTheZip64LocalBlock) {
    auto p = create("z64.zip");
    const std::string big = text(5000);
    {
        // The size must be announced before openStream, because the local header is written ahead
        // of the data and the room for its 64-bit sizes has to be reserved then. Once the entry
        // ends, the 32-bit fields hold 0xFFFFFFFF and the block holds the real sizes.
        auto f = p->getFile("big.xml", false);
        f->setCompression(kMethodStored);
        f->setSize(5000);  // announced: the local header gets its Zip64 block
        auto s = f->openStream(kOpenWrite, false);
        s->write(big.data(), 5000);
        s->close();
    }
    put(*p, "small.txt", "tiny", kMethodStored);  // its offset needs the Zip64 field
    // Without an announced size the local header has no Zip64 block, so 5000 bytes against a limit
    // of 1000 cannot be recorded. Write and close are both inside the lambda, so the expectation
    // holds whichever of them throws.
    EXPECT_EQ(CodeOf([&] {
                  auto f = p->getFile("unannounced.bin", false);
                  f->setCompression(kMethodStored);
                  auto s = f->openStream(kOpenWrite, false);
                  s->write(big.data(), 5000);
                  s->close();
              }),
              kPkgFileTooBig);
    // Put the archive right again: the failed entry is written over by a later one.
    p->getFile("unannounced.bin", false)->remove();
    p->commit();
    p->close();
    zip::ZpLimits::zip64Threshold = 0xFFFFFFFFull;  // the reader sees a plain archive
    // small.txt starts behind the 5000 bytes of big.xml, past the limit of 1000, so its central
    // record must carry a Zip64 block of 8 bytes with the offset alone. big.xml has a local block
    // of 16 bytes, with the uncompressed size first and the compressed size second. The removed
    // entry must not be listed.
    check("z64.zip", R"PY(
data = open(PATH, 'rb').read()
z = zipfile.ZipFile(PATH)
names = [x.filename for x in z.infolist()]
if names != ['mimetype', 'big.xml', 'small.txt']: fail(names)
s = z.getinfo('small.txt')
if s.header_offset < 1000 or s.extra[:4] != b'\x01\x00\x08\x00' or struct.unpack('<Q', s.extra[4:12])[0] != s.header_offset: fail(('offset block', s.extra))
b = z.getinfo('big.xml')
lh = data[b.header_offset:]
nl, el = struct.unpack('<HH', lh[26:30])
extra = lh[30+nl:30+nl+el]
if extra[:4] != b'\x01\x00\x10\x00': fail(('local zip64 block', extra))
us, cs = struct.unpack('<QQ', extra[4:20])
if (us, cs) != (b.file_size, b.compress_size): fail((us, cs))
if struct.unpack('<II', lh[18:26]) != (0xFFFFFFFF, 0xFFFFFFFF): fail('local 32-bit sizes')
if b.extract_version != 45: fail(b.extract_version)
for n in names: z.read(n)
if z.testzip(): fail('testzip')
)PY");
    std::string out;
    // A second, independent reader. Unzip also returns a nonzero status for mere warnings, so 0
    // means it had nothing to complain about.
    EXPECT_EQ(host::Run("unzip -tq " + pkgtest::Quote(path("z64.zip")) + " 2>&1", &out), 0) << out;
    auto q = open("z64.zip");
    EXPECT_TRUE(pkgtest::ReadEntry(*q->getFile("big.xml", true)) == big);
    EXPECT_EQ(pkgtest::ReadEntry(*q->getFile("small.txt", true)), "tiny");
}

TEST_F(WriteTest, ReadOnlyPackageSavedAsANewFile) {
    // The source mixes the kinds of entry a rewrite has to carry over: stored, deflated, a
    // directory, and an empty entry that is nevertheless deflated.
    ASSERT_EQ(python("import zipfile\n"
                     "with zipfile.ZipFile('src.zip', 'w') as z:\n"
                     "    z.writestr('mimetype', b'application/vnd.tarvo.kvd')\n"
                     "    z.writestr('DOMDocument.xml', b'<DOMDocument/>' * 100, compress_type=zipfile.ZIP_DEFLATED)\n"
                     "    z.writestr('LIBRARY/', b'')\n"
                     "    z.writestr(zipfile.ZipInfo('empty'), b'', compress_type=zipfile.ZIP_DEFLATED)\n"),
              0);
    const std::string before = pkgtest::ReadFile(path("src.zip"));
    auto p = open("src.zip");
    // The package is not in an update and its file is left alone, so both puts go to temporary
    // files. One adds a name, the other hides the entry of the same name in the source.
    put(*p, "LIBRARY/one.xml", text(3000), kMethodDeflated);
    put(*p, "DOMDocument.xml", "<DOMDocument changed=\"1\"/>", kMethodDeflated);
    EXPECT_TRUE(p->isModified());
    EXPECT_EQ(pkgtest::ReadEntry(*p->getFile("LIBRARY/one.xml", true)), text(3000));  // from its temporary file
    EXPECT_FALSE(leftovers().empty());
    // Merges the untouched entries of the source with the pending ones into out.zip. From here on
    // the package belongs to the new file, its changes count as saved, and the temporary data is
    // no longer needed.
    p->saveAs(path("out.zip"), kOpenWrite | kOpenCreate);
    EXPECT_EQ(p->getPath(), path("out.zip"));
    EXPECT_EQ(p->getAccessMode(true), 48u);
    EXPECT_FALSE(p->isModified());
    p->close();
    EXPECT_TRUE(pkgtest::ReadFile(path("src.zip")) == before);
    // The streamed part is evaluated only when the expectation fails, and then the list has at
    // least one name for front to return.
    EXPECT_TRUE(leftovers().empty()) << leftovers().front();
    expectValidArchive("out.zip");
    // A replaced entry keeps its place in a rewrite, while the added one comes last. An empty
    // deflate stream is 2 bytes long, so sizes of 2 and 0 with method 8 show that 'empty' was
    // copied raw and not decompressed and stored anew.
    check("out.zip", R"PY(
data = open(PATH, 'rb').read()
z = zipfile.ZipFile(PATH)
names = [x.filename for x in z.infolist()]
if names != ['mimetype', 'DOMDocument.xml', 'LIBRARY/', 'empty', 'LIBRARY/one.xml']: fail(names)
if z.infolist()[0].header_offset != 0 or z.infolist()[0].compress_type != 0: fail('mimetype first')
if z.read('DOMDocument.xml') != b'<DOMDocument changed="1"/>': fail('changed entry')
e = z.getinfo('empty')
if (e.compress_type, e.compress_size, e.file_size) != (8, 2, 0): fail(('raw copy of an empty deflated entry', e))
if len(walk(data)) != 5 or data.count(b'PK\x03\x04') != 5: fail('one local header per entry')
)PY");
}

TEST_F(WriteTest, PropertiesReachTheRecords) {
    auto p = create("props.zip");
    auto f = p->getFile("dated.txt", false);
    const BasePkgHexStrings* hex = PkgHexStrings_GetInstance();
    // Date and time share one 32-bit value, the date in the upper half. 2021-07-14 is 41 * 512 + 7
    // * 32 + 14 = 0x52EE and 09:30:20 is 9 * 2048 + 30 * 32 + 10 = 0x4BCA. Seconds are kept in
    // steps of two, so an odd second would not come back unchanged.
    const uint32_t packed = zip::PackDosDateTime(2021, 7, 14, 9, 30, 20);
    f->setProperty(kPropDosDate, hex->toHex(static_cast<uint16_t>(packed >> 16)));
    f->setProperty(kPropDosTime, hex->toHex(static_cast<uint16_t>(packed)));
    f->setProperty(kPropMacTypeCreator, "544558545A454E54");  // "TEXTZENT"
    auto s = f->openStream(kOpenWrite, false);
    s->write("x", 1);
    s->close();
    // The date goes into the local header, and this entry has already been written, so a later
    // change is refused instead of leaving the two headers in disagreement.
    EXPECT_EQ(CodeOf([&] { f->setProperty(kPropDosDate, "0000"); }), kPkgUnsupported);
    put(*p, "clock.txt", "y", kMethodStored);
    // An entry without the properties gets the clock's values, and the properties then hold them.
    EXPECT_EQ(p->getFile("clock.txt", true)->getProperty(kPropDosDate).size(), 4u);
    EXPECT_EQ(CodeOf([&] { p->setProperty(kPropComment, std::string(65535, 'c')); }), kPkgBadArgument);
    p->setProperty(kPropComment, "the comment");
    p->commit();
    p->close();
    std::string out;
    ASSERT_EQ(host::Run("zipinfo -T " + pkgtest::Quote(path("props.zip")) + " dated.txt", &out), 0) << out;
    EXPECT_NE(out.find("20210714.093020"), std::string::npos) << out;
    ASSERT_EQ(host::Run("unzip -z " + pkgtest::Quote(path("props.zip")), &out), 0);
    EXPECT_NE(out.find("the comment"), std::string::npos) << out;
    // The Macintosh block has id 0x2705 and a length of 12: the four letters ZPIT and the eight
    // bytes of type and creator. It must be the entry's whole extra field and occur exactly twice
    // in the file, once in the local header and once in the central record.
    check("props.zip", R"PY(
z = zipfile.ZipFile(PATH)
if z.comment != b'the comment': fail(z.comment)
mac = b'\x05\x27\x0c\x00ZPITTEXTZENT'
if z.getinfo('dated.txt').extra != mac: fail(z.getinfo('dated.txt').extra)
data = open(PATH, 'rb').read()
if data.count(mac) != 2: fail('local and central Macintosh blocks')
)PY");
    auto q = open("props.zip");
    auto g = q->getFile("dated.txt", true);
    EXPECT_EQ(g->getProperty(kPropMacTypeCreator), "544558545A454E54");
    // Compares with the hex form of the value that was set, so the property has to survive the way
    // through the binary record and back.
    EXPECT_EQ(g->getProperty(kPropDosTime), hex->toHex(static_cast<uint16_t>(packed)));
    EXPECT_EQ(q->getProperty(kPropComment), "the comment");
}

TEST_F(WriteTest, InPlaceUpdateKeepsTheEntriesItDidNotTouch) {
    ASSERT_EQ(python("import zipfile\n"
                     "with zipfile.ZipFile('pkg.zip', 'w') as z:\n"
                     "    z.writestr('mimetype', b'application/vnd.tarvo.kvd')\n"
                     "    z.writestr('keep.xml', b'<keep/>' * 50, compress_type=zipfile.ZIP_DEFLATED)\n"
                     "    z.writestr('change.xml', b'<old/>')\n"
                     "    z.writestr('drop.xml', b'<drop/>')\n"),
              0);
    {
        auto p = open("pkg.zip", kOpenRead | kOpenWrite);
        put(*p, "change.xml", "<new/>", kMethodDeflated);  // outside the update: pending
        // Removal only takes the entry out of the directory written at the commit; in an update in
        // place the bytes of drop.xml may stay in the file.
        p->getFile("drop.xml", true)->remove();
        p->beginUpdate();
        // The pending change.xml ends up before this entry in the new directory, although both are
        // written in the same session.
        put(*p, "added.xml", "<added/>", kMethodStored);
        p->commit();
        std::string keep;
        for (int i = 0; i < 50; ++i) keep += "<keep/>";
        // Reads from the package while it is still open after the commit, so the position of an
        // untouched entry has to stay valid there without reopening the file.
        EXPECT_EQ(pkgtest::ReadEntry(*p->getFile("keep.xml", true)), keep);
        p->close();
    }
    expectValidArchive("pkg.zip");
    // An update in place appends and leaves the old data where it was, so two local headers named
    // change.xml are expected: the old one and one new one. A third would mean the pending entry
    // had been copied twice.
    check("pkg.zip", R"PY(
data = open(PATH, 'rb').read()
z = zipfile.ZipFile(PATH)
names = [x.filename for x in z.infolist()]
if names != ['mimetype', 'keep.xml', 'change.xml', 'added.xml']: fail(names)
if z.read('change.xml') != b'<new/>' or z.read('keep.xml') != b'<keep/>' * 50: fail('contents')
# the changed entry was copied once: its old header and one new one
n = sum(1 for p in range(len(data)) if data.startswith(b'PK\x03\x04', p) and data[p+30:p+40] == b'change.xml')
if n != 2: fail(('copies of change.xml', n))
)PY");
}

TEST_F(WriteTest, RewritesAreWholeArchivesAndInPlaceCommitsWriteWhatChanged) {
    // A package without entries saved as a new file: a complete, empty archive.
    {
        auto p = ZipPackageFactory_GetInstance()->openPath(path("empty.zip"), kOpenWrite, nullptr, nullptr, nullptr);
        p->saveAs(path("saved-empty.zip"), kOpenWrite | kOpenCreate);
        p->close();
    }
    // An archive without entries is just the 22-byte end record, with no comment and no mimetype
    // entry.
    EXPECT_EQ(pkgtest::ReadFile(path("saved-empty.zip")).size(), 22u);
    check("saved-empty.zip", "if zipfile.ZipFile(PATH).infolist() != []: fail('entries')\n");
    // An in-place commit that only changes the comment writes a central directory.
    ASSERT_EQ(python("import zipfile\nwith zipfile.ZipFile('c.zip', 'w') as z: z.writestr('mimetype', b'm')\n"), 0);
    {
        auto p = open("c.zip", kOpenRead | kOpenWrite);
        // Set before beginUpdate, so the change has to be carried into the update. No entry is
        // touched, and the commit must still see that there is something to write.
        p->setProperty(kPropComment, "new comment");
        p->beginUpdate();
        p->commit();
        p->close();
    }
    check("c.zip", "z = zipfile.ZipFile(PATH)\nif z.comment != b'new comment' or z.read('mimetype') != b'm': fail(z.comment)\n");
    // Nothing changed: nothing is written.
    const std::string before = pkgtest::ReadFile(path("c.zip"));
    {
        // An update that changes nothing must leave the file identical byte for byte, not merely
        // equivalent.
        auto p = open("c.zip", kOpenRead | kOpenWrite);
        p->beginUpdate();
        p->commit();
        p->close();
    }
    EXPECT_TRUE(pkgtest::ReadFile(path("c.zip")) == before);
}

TEST_F(WriteTest, UpdateStateErrors) {
    auto p = create("s.zip");
    // Creating a package opens an update, so a second one is refused, and so is saveAs, until
    // commit or abort has ended the first.
    EXPECT_EQ(CodeOf([&] { p->beginUpdate(); }), kPkgUpdateInProgress);
    EXPECT_EQ(CodeOf([&] { p->saveAs(path("x.zip"), 48); }), kPkgUpdateInProgress);
    p->commit();
    EXPECT_EQ(CodeOf([&] { p->commit(); }), kPkgNoUpdate);
    EXPECT_EQ(CodeOf([&] { p->abortUpdate(); }), kPkgNoUpdate);
    // A rewrite needs a target it can write to; read access alone is turned down.
    EXPECT_EQ(CodeOf([&] { p->beginRewriteAs(path("x.zip"), kOpenRead); }), kPkgUpdateNeedsWrite);
    // Names that would climb out of a folder are refused for new entries.
    for (const char* bad : {"../up.xml", "/abs.xml", "a/../../b.xml", "x#/../y", "../d/"}) {
        EXPECT_EQ(CodeOf([&] {
                      if (std::string(bad).back() == '/') p->getDirectory(bad, false);
                      else p->getFile(bad, false);
                  }),
                  kPkgBadArgument)
            << bad;
    }
    // The value -1 is what a call that goes through gives here. A single dot stays in its folder,
    // so the name is accepted, unlike those above.
    EXPECT_EQ(CodeOf([&] { p->getFile("a/./b.xml", false); }), -1);
    p->close();
    // After close the listed operations are refused with one and the same code, reading and a
    // second close included. Code that might close twice has to keep track of that itself.
    for (auto op : std::vector<std::function<void()>>{
             [&] { p->beginUpdate(); }, [&] { p->commit(); }, [&] { p->saveAs(path("y.zip"), 48); },
             [&] { p->getFile("mimetype", true); }, [&] { p->setMimeType("x"); }, [&] { p->getAccessMode(true); },
             [&] { p->close(); }, [&] { p->getProperty(kPropComment); }})
        EXPECT_EQ(CodeOf(op), kPkgIllegalState);
}

TEST_F(WriteTest, AbortedInPlaceUpdateLeavesTheFileAsItWas) {
    ASSERT_EQ(python("import zipfile\nwith zipfile.ZipFile('a.zip', 'w') as z:\n"
                     "    z.writestr('mimetype', b'application/vnd.tarvo.kvd')\n    z.writestr('old.txt', b'old')\n"),
              0);
    const std::string before = pkgtest::ReadFile(path("a.zip"));
    auto p = open("a.zip", kOpenRead | kOpenWrite);
    // Written before the update, so this entry belongs to the package and not to the update. The
    // abort must drop new.txt, bring old.txt back and still keep this one with its temporary data.
    put(*p, "pending.txt", "written before the update", kMethodDeflated);
    p->beginUpdate();
    put(*p, "new.txt", text(10000), kMethodDeflated);
    p->getFile("old.txt", true)->remove();
    p->abortUpdate();
    // Whatever the update had already appended has to be gone again, so the file must match its
    // first state exactly.
    EXPECT_TRUE(pkgtest::ReadFile(path("a.zip")) == before);
    EXPECT_EQ(p->entryType("new.txt"), 0u);
    EXPECT_EQ(p->entryType("old.txt"), 1u);
    EXPECT_EQ(pkgtest::ReadEntry(*p->getFile("old.txt", true)), "old");
    EXPECT_EQ(pkgtest::ReadEntry(*p->getFile("pending.txt", true)), "written before the update");
    // The package is not jammed: the next update commits the pending entry.
    p->beginUpdate();
    p->commit();
    p->close();
    expectValidArchive("a.zip");
    const std::vector<Entry> e = pythonRead("a.zip");
    // The entries are mimetype, old.txt and pending.txt. The first update's new.txt must not
    // reappear in the second one.
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[2].name, "pending.txt");
    EXPECT_EQ(e[2].data, "written before the update");
}

TEST_F(WriteTest, FailedSaveKeepsEverything) {
    pkgtest::FailingFileSystem fs(pkgtest::TemporaryItemsFolder());
    ASSERT_EQ(python("import zipfile\nwith zipfile.ZipFile('src.zip', 'w') as z:\n"
                     "    z.writestr('mimetype', b'application/vnd.tarvo.kvd')\n"
                     "    z.writestr('doc.xml', b'<doc/>' * 3000, compress_type=zipfile.ZIP_DEFLATED)\n"),
              0);
    pkgtest::WriteFile(path("target.zip"), "the old target");
    auto p = ZipPackageFactory_GetInstance()->openPath(path("src.zip"), kOpenRead, &fs, nullptr, nullptr);
    // Done while the budget is still -1, so the temporary file of the pending entry is complete
    // and the failures below hit the rewrite alone.
    put(*p, "pending.xml", text(50000), kMethodStored);
    // Fail at several points of the rewrite: in the first entry, in the pending one, in the
    // central directory, in the end record.
    for (int64_t budget : {10, 200, 20000, 50200, 50260}) {
        // Successful writes use the budget up, so it has to be set anew for each attempt. A write
        // larger than what remains is refused whole and takes nothing from it.
        fs.budget = budget;
        EXPECT_EQ(CodeOf([&] { p->saveAs(path("target.zip"), kOpenWrite | kOpenCreate); }), kPkgWriteFile) << budget;
        // The rewrite does not touch the target until it is complete. The package also still
        // belongs to its source and still counts as modified, which is what makes another saveAs
        // possible.
        EXPECT_EQ(pkgtest::ReadFile(path("target.zip")), "the old target");
        EXPECT_TRUE(p->isModified());
        EXPECT_EQ(p->getPath(), path("src.zip"));
    }
    fs.budget = -1;
    // A target folder that does not exist: the open fails, nothing changes.
    EXPECT_EQ(CodeOf([&] { p->saveAs(path("no/such/folder.zip"), 48); }), 50);
    // The same package object now succeeds after all the failed attempts, so none of them may have
    // consumed or damaged the pending entry.
    p->saveAs(path("target.zip"), kOpenWrite | kOpenCreate);
    p->close();
    expectValidArchive("target.zip");
    const std::vector<Entry> e = pythonRead("target.zip");
    ASSERT_EQ(e.size(), 3u);
    EXPECT_TRUE(e[2].data == text(50000));
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(WriteTest, FailedInPlaceCommitCutsTheFileBack) {
    pkgtest::FailingFileSystem fs(pkgtest::TemporaryItemsFolder());
    ASSERT_EQ(python("import zipfile\nwith zipfile.ZipFile('a.zip', 'w') as z:\n"
                     "    z.writestr('mimetype', b'application/vnd.tarvo.kvd')\n    z.writestr('x', b'x')\n"),
              0);
    const std::string before = pkgtest::ReadFile(path("a.zip"));
    auto p = ZipPackageFactory_GetInstance()->openPath(path("a.zip"), kOpenRead | kOpenWrite, &fs, nullptr, nullptr);
    put(*p, "big.xml", text(40000), kMethodStored);
    // The pending entry has 40000 bytes, so copying it into the archive runs out of room. The
    // original file is being written to directly here, so it has to be cut back to its old length
    // afterwards.
    fs.budget = 30000;
    // Begin and commit share one lambda, so the test does not depend on which of the two copies
    // the pending entry.
    EXPECT_EQ(CodeOf([&] {
                  p->beginUpdate();
                  p->commit();
              }),
              kPkgWriteFile);
    EXPECT_TRUE(pkgtest::ReadFile(path("a.zip")) == before);
    fs.budget = -1;
    // The failed update is over, so the second try starts with beginUpdate. The pending entry must
    // have outlived the failure, which gives the three entries counted below.
    p->beginUpdate();
    p->commit();
    p->close();
    expectValidArchive("a.zip");
    EXPECT_EQ(pythonRead("a.zip").size(), 3u);
}

// A new archive whose commit runs out of room: the update stays open, and once there is room
// again the same commit finishes the archive with every entry, nothing of the failed try
// left in it. The entry written beside the one written in place waits for the commit in a
// temporary file, so the commit copies it; the failures fall in its local header, in its
// data, in the central directory and in the end record.
TEST_F(WriteTest, FailedCommitOfANewArchiveCanBeTriedAgain) {
    pkgtest::FailingFileSystem fs(pkgtest::TemporaryItemsFolder());
    const std::string inPlace = text(30000, 'a'), waiting = text(20000, 'k');
    // During the commit waiting.xml needs a 41-byte local header and 20000 bytes of data, 20041 in
    // all. The four central records take 54 + 57 + 54 + 57 = 222 bytes, up to 20263, and the end
    // record goes to 20285. So 10 stops in the header, 5000 in the data, 20060 in the central
    // directory and 20270 in the end record.
    for (int64_t budget : {10, 5000, 20060, 20270}) {
        const std::string name = "n" + std::to_string(budget) + ".zip";
        auto p = create(name, &fs);
        // This stream is opened first and so writes in place. The one for waiting.xml is opened
        // while it is still busy and is sent to a temporary file; swapping the two would swap
        // their roles and make the budgets above wrong.
        auto a = p->getFile("inplace.xml", false)->openStream(kOpenWrite | kOpenCreate, false);
        auto w = p->getFile("waiting.xml", false);
        w->setCompression(kMethodStored);
        auto b = w->openStream(kOpenWrite | kOpenCreate, false);
        a->write(inPlace.data(), static_cast<std::streamsize>(inPlace.size()));
        b->write(waiting.data(), static_cast<std::streamsize>(waiting.size()));
        a->close();
        b->close();
        // The place in the archive is free again after both closes, so this entry is written
        // directly behind inplace.xml. That is why it comes before waiting.xml, which is copied
        // only at the commit.
        put(*p, "last.xml", "<last/>", kMethodDeflated);
        fs.budget = budget;
        EXPECT_EQ(CodeOf([&] { p->commit(); }), kPkgWriteFile) << budget;
        fs.budget = -1;
        // No beginUpdate is needed before the second try, because the update of a new archive
        // stays open when its commit fails.
        p->commit();
        p->close();
        expectValidArchive(name);
        const std::vector<Entry> e = pythonRead(name);
        ASSERT_EQ(e.size(), 4u) << budget;
        EXPECT_EQ(e[0].name, "mimetype");
        EXPECT_EQ(e[1].name, "inplace.xml");
        EXPECT_TRUE(e[1].data == inPlace) << budget;
        EXPECT_EQ(e[2].name, "last.xml");
        EXPECT_EQ(e[3].name, "waiting.xml");
        EXPECT_TRUE(e[3].data == waiting) << budget;
        // The archive is the one a commit with room to spare writes: no bytes of the failed
        // try lie between its entries.
        check(name, "data = open(PATH, 'rb').read()\n"
                    "z = zipfile.ZipFile(PATH)\n"
                    "if len(walk(data)) != 4: fail('entries do not follow each other')\n"
                    "i = z.infolist()[-1]\n"
                    "end = i.header_offset + 30 + len(i.filename) + len(i.extra) + i.compress_size\n"
                    "if data.find(b'PK\\x01\\x02') != end: fail('bytes before the central directory')\n");
    }
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(WriteTest, CreatingOverAnOldArchiveReplacesItOnlyAtCommit) {
    ASSERT_EQ(python("import zipfile\nwith zipfile.ZipFile('t.zip', 'w') as z: z.writestr('mimetype', b'old')\n"), 0);
    const std::string before = pkgtest::ReadFile(path("t.zip"));
    {
        auto p = create("t.zip");
        put(*p, "a", "b", kMethodStored);
        // The new archive is built elsewhere, so the old file stays untouched while entries are
        // written. Abort and a plain close must both drop that work and its temporary file; only
        // the commit replaces the old archive.
        EXPECT_TRUE(pkgtest::ReadFile(path("t.zip")) == before);
        p->abortUpdate();
        p->close();
    }
    EXPECT_TRUE(pkgtest::ReadFile(path("t.zip")) == before);
    {
        auto p = create("t.zip");
        put(*p, "a", "b", kMethodStored);
        p->close();  // closed without a commit
    }
    EXPECT_TRUE(pkgtest::ReadFile(path("t.zip")) == before);
    EXPECT_TRUE(leftovers().empty());
    auto p = create("t.zip");
    put(*p, "a", "b", kMethodStored);
    p->commit();
    p->close();
    expectValidArchive("t.zip");
    EXPECT_EQ(pythonRead("t.zip").size(), 2u);
}

TEST_F(WriteTest, EntryWriteRules) {
    auto p = create("w.zip");
    // During an update the first writer writes in place; a second one opened meanwhile
    // goes to its own temporary file and is copied in at the commit.
    auto a = p->getFile("a.txt", false);
    auto b = p->getFile("b.txt", false);
    auto sa = a->openStream(kOpenWrite, false);
    auto sb = b->openStream(kOpenWrite, false);
    sb->write("second", 6);
    sa->write("first", 5);
    sb->close();
    // Asked before the commit, when b.txt is not in the archive yet, so the size has to come from
    // its temporary file.
    EXPECT_EQ(b->getSize(), 6u);  // the size of its temporary data
    sa->close();
    // A method the package does not write is refused when it is set, not later when the stream is
    // opened.
    EXPECT_EQ(CodeOf([&] { a->setCompression(3); }), kPkgBadArgument);
    // Opening an entry for writing starts it over, so closing at once replaces "first" with empty
    // data. The entry is still listed only once.
    a->openStream(kOpenWrite, false)->close();
    // a deflated write stream cannot seek
    auto c = p->getFile("c.xml", false);
    auto sc = c->openStream(kOpenWrite, false);
    sc->write("<c/>", 4);
    EXPECT_EQ(CodeOf([&] { sc->seekp(0); }), kPkgUnsupported);
    // Clears the error state left by the refused seekp, so that the stream can be closed with the
    // 4 bytes it already took.
    sc->clear();
    sc->close();
    p->commit();
    p->close();
    expectValidArchive("w.zip");
    const std::vector<Entry> e = pythonRead("w.zip");
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[1].name, "a.txt");
    EXPECT_EQ(e[1].data, "");  // written again with nothing
    EXPECT_EQ(e[2].name, "c.xml");
    // c.xml was written in place and b.txt was copied in at the commit, so c.xml comes first
    // although b.txt was opened and closed earlier.
    EXPECT_EQ(e[3].name, "b.txt");
    EXPECT_EQ(e[3].data, "second");
}

TEST_F(WriteTest, CrcPolicyFive) {
    pkgtest::Options o;
    o.crc = 5;
    auto p = create("crc.zip", nullptr, &o);
    put(*p, "x", "abc", kMethodStored);
    p->commit();
    p->close();
    // With this option the record holds 0 in place of the CRC-32. Only the directory entry is
    // looked at here: a reader that compares the sum with "abc" would report a damaged entry.
    check("crc.zip", "if zipfile.ZipFile(PATH).getinfo('x').CRC != 0: fail('crc')\n");
}

// A parser that reads nothing: enough to switch on the property file.
class NullParser : public IXMLParser {
public:
    void setEventHandler(IXMLParser_EventHandler*) override {}
    void parse(std::istream&) override {}
    void reset() override {}
};

TEST_F(WriteTest, PropertyFileNamesAreEscaped) {
    // The parser is handed over by address, so it is declared before the package and is destroyed
    // after it.
    NullParser parser;
    auto p = ZipPackageFactory_GetInstance()->create(path("pp.zip"), kMime, true, nullptr, nullptr, &parser);
    put(*p, "a&b<c>.xml", "x", kMethodStored);
    // This property is accepted while the update is open; the same call after the commit is
    // refused with kPkgNotInUpdate.
    EXPECT_EQ(CodeOf([&] { p->getFile("mimetype", true)->setProperty(kPropDateTime, "v"); }), -1);
    p->getFile("a&b<c>.xml", true)->setProperty(kPropMacType, "T\"Q'");
    // An unknown property number is rejected instead of being written into the property file.
    EXPECT_EQ(CodeOf([&] { p->getFile("a&b<c>.xml", true)->setProperty(3000, "x"); }), kPkgBadArgument);
    p->commit();
    EXPECT_EQ(CodeOf([&] { p->getFile("mimetype", true)->setProperty(kPropDateTime, "w"); }), kPkgNotInUpdate);
    p->close();
    std::string out;
    ASSERT_EQ(host::Run("unzip -p " + pkgtest::Quote(path("pp.zip")) + " META-INF/pkgproperties.xml", &out), 0);
    // Path and value pass through escaping on their way into the XML: the path covers ampersand
    // and angle brackets, the value covers both kinds of quote.
    EXPECT_NE(out.find("<entry path=\"a&amp;b&lt;c&gt;.xml\">"), std::string::npos) << out;
    EXPECT_NE(out.find("<prop key=\"mac_type\">T&quot;Q&apos;</prop>"), std::string::npos) << out;
    EXPECT_NE(out.find("<pkgProperties xmlns=\"http://ns.tarvo.com/ucf/1.0/\">"), std::string::npos) << out;
    // The status of a shell pipeline is that of its last command, so the 0 comes from xmllint and
    // means the property file is well formed.
    EXPECT_EQ(host::Run("unzip -p " + pkgtest::Quote(path("pp.zip")) + " META-INF/pkgproperties.xml | xmllint --noout -"),
              0);
}

TEST_F(WriteTest, PropertyFileHandlerRules) {
    NullParser parser;
    auto p = ZipPackageFactory_GetInstance()->create(path("h.zip"), kMime, true, nullptr, nullptr, &parser);
    PkgPropertyMgr& m = p->properties();
    // One step of a scripted parse, which lets the handler be driven without a real parser. For a
    // 'c' step, name holds the text itself. A null attr means that the element has no attributes
    // at all.
    struct Event {
        char kind;  // s start, e end, c characters
        const char* name;
        const char* attr;
    };
    // Plays the steps into a new handler and returns its verdict. The handlers start fresh but
    // share the package's property manager m, so a value accepted in one run stays visible after
    // it.
    auto run = [&](std::vector<Event> events) {
        PkgPropertyMgr::MyEventHandler h(&m);
        for (const Event& e : events) {
            // Attributes go in as a list of name and value pairs closed by a null pointer. The
            // name is chosen by element: entry gets "path", others get "key".
            const char* attrs[] = {e.attr ? (e.kind == 's' && std::string(e.name) == "entry" ? "path" : "key") : nullptr,
                                   e.attr, nullptr};
            if (e.kind == 's') h.startElement(e.name, e.attr ? attrs : nullptr);
            else if (e.kind == 'e') h.endElement(e.name);
            else h.characters(e.name, std::strlen(e.name));
        }
        return h.ok();
    };
    EXPECT_TRUE(run({{'s', "pkgProperties", nullptr}, {'s', "entries", nullptr}, {'s', "entry", "doc.xml"},
                     {'s', "prop", "datetime"}, {'c', "2024", nullptr}, {'e', "prop", nullptr},
                     {'e', "entry", nullptr}, {'e', "entries", nullptr}, {'e', "pkgProperties", nullptr}}));
    EXPECT_EQ(m.getFileProperty("doc.xml", kPropDateTime), "2024");
    // Out of place elements, a missing path, a package-level property and a stray end tag.
    EXPECT_FALSE(run({{'s', "entries", nullptr}}));
    EXPECT_FALSE(run({{'s', "pkgProperties", nullptr}, {'s', "entries", nullptr}, {'s', "entry", nullptr}}));
    // The datetime property is accepted inside an entry but refused inside the package element, so
    // the handler has to know where a property stands, not just its name.
    EXPECT_FALSE(run({{'s', "pkgProperties", nullptr}, {'s', "package", nullptr}, {'s', "prop", "datetime"},
                      {'c', "x", nullptr}}));
    EXPECT_FALSE(run({{'e', "pkgProperties", nullptr}}));
    p->abortUpdate();
    p->close();
}

// A child writes a package and is killed somewhere in the middle; the target is then the
// complete old archive or the complete new one.
TEST_F(WriteTest, KilledWhileCommitting) {
    ASSERT_EQ(python("import zipfile\nwith zipfile.ZipFile('t.zip', 'w') as z:\n"
                     "    z.writestr('mimetype', b'application/vnd.tarvo.kvd')\n    z.writestr('old.txt', b'old')\n"),
              0);
    const std::string old = pkgtest::ReadFile(path("t.zip"));
    // One MiB per entry and twelve entries make a run long enough for kills to land at different
    // stages of it.
    const std::string payload = text(1 << 20);
    mkdir(path("tmp").c_str(), 0700);
    // Covers the two ways of replacing an archive: saving an opened package over its own file,
    // where the old file is also the source of the copy, and creating a new package under the name
    // of an existing one.
    auto work = [&](bool saveOverItself) {
        // Temporary files of the children go to a folder of this test.
        BasePkgFileSystem fs(path("tmp"));
        if (saveOverItself) {
            auto p = ZipPackageFactory_GetInstance()->openPath(path("t.zip"), kOpenRead, &fs, nullptr, nullptr);
            for (int i = 0; i < 12; ++i) put(*p, "new" + std::to_string(i) + ".xml", payload, kMethodDeflated);
            p->saveAs(path("t.zip"), kOpenWrite | kOpenCreate);
            p->close();
        } else {
            auto p = create("t.zip", &fs);
            for (int i = 0; i < 12; ++i) put(*p, "new" + std::to_string(i) + ".xml", payload, kMethodDeflated);
            p->commit();
            p->close();
        }
    };
    auto child = [&](bool mode) {
        const pid_t pid = fork();
        if (pid == 0) {
            // The child must not return into the test program. It leaves through _exit, which
            // skips exit handlers and buffers inherited from the parent, and an exception becomes
            // status 2 instead of unwinding into the test runner.
            try {
                work(mode);
            } catch (...) {
                _exit(2);
            }
            _exit(0);
        }
        return pid;
    };
    // How long one run takes, to spread the kills over it.
    const auto t0 = std::chrono::steady_clock::now();
    int status = 0;
    waitpid(child(true), &status, 0);
    // The timed run must have succeeded, or the kills would be spread over the duration of a
    // failure.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto took = std::chrono::steady_clock::now() - t0;
    // The timed run has replaced the target, so the old archive is put back before the first
    // round.
    pkgtest::WriteFile(path("t.zip"), old);

    std::mt19937 random(12345);
    int sawOld = 0, sawNew = 0;
    // At least 36 rounds, and on until both outcomes were seen: on a loaded machine the runs
    // take longer than the one timed, and fewer kills land after the new archive is in place.
    for (int round = 0; round < 36 || ((sawOld == 0 || sawNew == 0) && round < 300); ++round) {
        const bool mode = round % 2 == 0;
        // Picks a delay between 0 and one and a half times the timed run. About a third of the
        // delays thus lie beyond that time, which gives the new archive a chance to be in place
        // before the kill.
        const auto delay = std::chrono::duration_cast<std::chrono::microseconds>(took * 1.5) *
                           std::uniform_real_distribution<double>(0, 1)(random);
        const pid_t pid = child(mode);
        std::this_thread::sleep_for(delay);
        // The child may already have finished by now. It has not been waited for yet, so its
        // process id is still reserved and the signal cannot hit another process.
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        const std::string now = pkgtest::ReadFile(path("t.zip"));
        // Anything but the exact old bytes must be the complete new archive: it passes the CRC
        // test and its last entry is new11.xml, the last one written.
        if (now == old) {
            ++sawOld;
        } else {
            ++sawNew;
            std::string out;
            EXPECT_EQ(python("import zipfile\nz = zipfile.ZipFile('t.zip')\n"
                             "assert z.testzip() is None\n"
                             "assert [i.filename for i in z.infolist()][-1] == 'new11.xml', z.namelist()\n",
                             &out),
                      0)
                << "round " << round << ": " << out;
            // The next round needs the old archive again, since only an exact match with it counts
            // as the old outcome.
            pkgtest::WriteFile(path("t.zip"), old);
        }
        // A killed writer leaves its unfinished sibling file behind; it never stands in the
        // target's place.
        for (const std::string& n : pkgtest::ListFolder(dir_))
            if (n.rfind("t.zip.ucf", 0) == 0) ::remove(path(n).c_str());
    }
    // Unless both outcomes occurred, the kills did not straddle the moment of replacement and the
    // rounds would prove little.
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
}

}  // namespace

namespace {

TEST_F(WriteTest, FreshPackagesAndDirectories) {
    // Opening a name with no file behind it for writing gives an empty package. Unlike create, it
    // sets no mimetype and opens no update, so the finished archive holds just the two
    // directories.
    auto p = ZipPackageFactory_GetInstance()->openPath(path("fresh.zip"), kOpenWrite, nullptr, nullptr, nullptr);
    EXPECT_EQ(p->getMimeType(), "");
    EXPECT_FALSE(p->isModified());
    auto d = p->getDirectory("d", false);
    // The slash that marks a directory is added when the name lacks it, so "d" and "d/" mean the
    // same entry.
    EXPECT_EQ(d->getPath(), "d/");
    d->create();
    EXPECT_EQ(CodeOf([&] { d->create(); }), kPkgDirectoryExists);
    EXPECT_TRUE(p->isModified());  // created outside an update: it waits for one
    p->beginUpdate();
    p->getDirectory("d/e/", false)->create();
    p->commit();
    EXPECT_EQ(CodeOf([&] { p->getDirectory("d/", true)->create(); }), kPkgDirectoryExists);
    p->close();
    expectValidArchive("fresh.zip");
    check("fresh.zip", R"PY(
z = zipfile.ZipFile(PATH)
if [i.filename for i in z.infolist()] != ['d/', 'd/e/']: fail(z.namelist())
if any(i.external_attr & 0x10 == 0 for i in z.infolist()): fail('directory attribute')
)PY");
}

}  // namespace

namespace {

// Opt-in (ZENTROVA_PKG_LARGE=1): an entry of more than 4 GiB, announced and not.
TEST_F(WriteTest, LargerThanFourGigabytes) {
    if (!std::getenv("ZENTROVA_PKG_LARGE")) GTEST_SKIP() << "set ZENTROVA_PKG_LARGE=1 to write 4 GiB entries";
    // Past 4 GiB by 12345 bytes, so neither size fits in a 32-bit field. The loop below writes
    // 4096 full blocks of 1 MiB and a last one of 12345 bytes.
    const uint64_t size = (1ull << 32) + 12345;
    const std::string block(1 << 20, '\0');
    auto p = create("large.zip");
    auto write = [&](const char* name, bool announce) {
        auto f = p->getFile(name, false);
        // Announcing the size before openStream reserves the 64-bit sizes in the local header.
        // Without it the entry is written the same way and ends in kPkgFileTooBig.
        if (announce) f->setSize(size);
        auto s = f->openStream(kOpenWrite, false);
        for (uint64_t done = 0; done < size;) {
            const size_t n = static_cast<size_t>(std::min<uint64_t>(block.size(), size - done));
            s->writeDirect(block.data(), static_cast<std::streamsize>(n));
            done += n;
        }
        s->close();
    };
    write("announced.bin", true);
    EXPECT_EQ(CodeOf([&] { write("unannounced.bin", false); }), kPkgFileTooBig);
    // The failed entry has to be removed before the commit, or the archive would list data whose
    // size could not be recorded.
    p->getFile("unannounced.bin", true)->remove();
    p->commit();
    p->close();
    check("large.zip", R"PY(
z = zipfile.ZipFile(PATH)
i = z.getinfo('announced.bin')
if i.file_size != (1 << 32) + 12345: fail(i.file_size)
if z.testzip(): fail('testzip')
)PY");
}

}  // namespace

namespace {

TEST_F(WriteTest, DescriptorPolicies) {
    // Option 0 = 2: a data descriptor after every entry, even on a file that can seek.
    {
        pkgtest::Options o;
        o.descriptor = 2;
        auto p = create("always.zip", nullptr, &o);
        put(*p, "x.xml", text(3000), kMethodDeflated);
        p->commit();
        p->close();
        expectValidArchive("always.zip");
        // The flag value 0x0808 is 0x0800 together with the descriptor bit 0x0008, and it is
        // expected for mimetype too, so the option has no exception for the first entry.
        check("always.zip", "z = zipfile.ZipFile(PATH)\n"
                            "if [i.flag_bits for i in z.infolist()] != [0x0808, 0x0808]: fail([hex(i.flag_bits) for i in z.infolist()])\n");
    }
    // Option 0 = 3 on an output that cannot seek: the announced sizes go into the local
    // header; an entry that then ends with another size cannot be corrected (code 17).
    zent::ZentrovaPkgFileSystem fs(std::make_unique<pkgtest::InPlaceHostFileSystem>(false));
    pkgtest::Options o;
    o.descriptor = 3;
    auto p = ZipPackageFactory_GetInstance()->openPath(path("announced.zip"), kOpenWrite | kOpenCreate, &fs, &o,
                                                       nullptr);
    // This package comes from openPath and not from create, so the update has to be started by
    // hand.
    p->beginUpdate();
    auto f = p->getFile("five.txt", false);
    f->setCompression(kMethodStored);
    // The five announced bytes are exactly what is written below. The header leaves for the
    // unseekable output before the data, so the size must be known when the stream is opened.
    f->setSize(5);
    f->setCRC(0x8587D865u);  // CRC-32 of "hello"
    auto s = f->openStream(kOpenWrite, false);
    s->write("hello", 5);
    s->close();
    auto g = p->getFile("six.txt", false);
    g->setCompression(kMethodStored);
    // Announces 5 and then writes 6 bytes. The header with the 5 is already out and cannot be
    // reached again, so the entry has to fail with kPkgHeaderFixed.
    g->setSize(5);
    EXPECT_EQ(CodeOf([&] {
                  auto t = g->openStream(kOpenWrite, false);
                  t->write("sixsix", 6);
                  t->close();
              }),
              kPkgHeaderFixed);
    p->abortUpdate();
    p->close();
}

TEST_F(WriteTest, MimetypeIsItsFirstWord) {
    ASSERT_EQ(python("import zipfile\nwith zipfile.ZipFile('m.zip', 'w') as z: z.writestr('mimetype', b'  one two\\n')\n"), 0);
    auto p = open("m.zip", kOpenRead | kOpenWrite);
    // Leading blanks are skipped and the type ends at the next one, so "  one two" followed by a
    // line break gives "one".
    EXPECT_EQ(p->getMimeType(), "one");
    p->beginUpdate();
    p->setMimeType("application/x-other");
    p->commit();
    p->close();
    check("m.zip", "z = zipfile.ZipFile(PATH)\nif z.read('mimetype') != b'application/x-other': fail(z.read('mimetype'))\n");
}

// Small writes into an entry are gathered into blocks before CRC-32, deflate and the file
// see them; the archive is the same as from one large write.
TEST_F(WriteTest, SmallWritesReachTheFileInBlocks) {
    const std::string data = text(700000);
    std::map<uint32_t, std::string> archives;
    for (const uint32_t method : {kMethodStored, kMethodDeflated}) {
        for (const size_t piece : {size_t(7), data.size()}) {
            SCOPED_TRACE(std::to_string(method) + " in pieces of " + std::to_string(piece));
            pkgtest::FailingFileSystem fs(pkgtest::TemporaryItemsFolder());
            const std::string file = "blocks" + std::to_string(method) + "-" + std::to_string(piece) + ".zip";
            auto p = create(file, &fs);
            auto f = p->getFile("part.xml", false);
            f->setCompression(method);
            auto s = f->openStream(kOpenWrite, false);
            // Counted from after the stream is open, so file writes made before this point stay
            // out of the number.
            const int64_t before = fs.writes;
            for (size_t at = 0; at < data.size(); at += piece)
                s->write(data.data() + at, static_cast<std::streamsize>(std::min(piece, data.size() - at)));
            s->close();
            if (piece == 7) {
                // The data arrives in 100000 writes of 7 bytes. With at most 40 writes reaching
                // the file, one carries 17500 bytes or more on average, which rules out passing
                // the small pieces through.
                EXPECT_LE(fs.writes - before, 40) << "file writes for the entry";
            }
            p->commit();
            p->close();
            expectValidArchive(file);
            const auto entries = pythonRead(file);
            ASSERT_EQ(entries.size(), 2u);
            EXPECT_EQ(entries[1].data, data);
            // Same data, same stored bytes (the times in the records may differ).
            const std::string bytes = pkgtest::ReadFile(path(file));
            // The first "part.xml" in the file is the name in the local header, and 8 is its
            // length. The slice from there to the first central record leaves out the header with
            // its time fields, which may differ between two runs.
            const size_t at = bytes.find("part.xml") + 8;
            const std::string stored = bytes.substr(at, bytes.find("PK\x01\x02", at) - at);
            // The small pieces come first in the inner loop, so their bytes are already stored
            // when the single large write of the same method is compared with them.
            if (piece == 7) archives[method] = stored;
            else EXPECT_EQ(stored, archives[method]);
        }
    }
}

// Archives of other writers whose local headers carry Zip64 blocks, or whose sizes follow the
// data in Zip64 descriptors, take an entry added, replaced or removed in place, and a save as.
TEST_F(WriteTest, OtherWritersZip64ArchivesTakeUpdates) {
    std::string out;
    // Makes three sources with the same four entries. The first has Zip64 blocks in local headers,
    // the second goes through an object that can only be written, so its sizes follow the data,
    // and the third comes from the zip tool with Zip64 forced.
    ASSERT_EQ(python(R"PY(
import io, subprocess, os, zipfile
M = b'application/vnd.tarvo.kvd'
xml = b'<frame index="1"/>' * 3000
binary = bytes((i * 7 + 3) % 251 for i in range(70000))
entries = (('a.xml', xml, zipfile.ZIP_DEFLATED), ('b.bin', binary, zipfile.ZIP_STORED), ('c.xml', xml[:500], zipfile.ZIP_DEFLATED))
class Unseekable(io.RawIOBase):
    def __init__(self): self.b = bytearray()
    def writable(self): return True
    def write(self, d): self.b += d; return len(d)
def write(target):
    with zipfile.ZipFile(target, 'w') as z:
        z.writestr('mimetype', M)
        for name, data, method in entries:
            zi = zipfile.ZipInfo(name)
            zi.compress_type = method
            with z.open(zi, 'w', force_zip64=True) as f:
                f.write(data)
write('zip64.zip')
u = Unseekable()
write(u)
open('descriptors64.zip', 'wb').write(bytes(u.b))
os.makedirs('tree', exist_ok=True)
for name, data in (('mimetype', M), ('a.xml', xml), ('b.bin', binary), ('c.xml', xml[:500])):
    open('tree/' + name, 'wb').write(data)
subprocess.check_call('cd tree && zip -q -X -0 ../infozip64.zip mimetype && zip -q -fz ../infozip64.zip a.xml b.bin c.xml', shell=True)
)PY", &out), 0) << out;
    enum Change { kAdd, kReplace, kRemove, kSaveAs };
    for (const char* name : {"zip64.zip", "descriptors64.zip", "infozip64.zip"}) {
        for (Change change : {kAdd, kReplace, kRemove, kSaveAs}) {
            const std::string file = std::to_string(change) + name;
            SCOPED_TRACE(file);
            // Works on a copy named after the number of the change, such as 0zip64.zip for kAdd,
            // so the changes do not build on each other and a failure can be traced to its file.
            ASSERT_EQ(python("import shutil\nshutil.copy('" + std::string(name) + "', '" + file + "')\n"), 0);
            std::vector<Entry> expected = pythonRead(file);
            ASSERT_EQ(expected.size(), 4u);
            std::string written = file;
            auto p = open(file, kOpenRead | kOpenWrite);
            if (change == kSaveAs) {
                written = "saved-" + file;
                // Saves without any change and without an update, so the entries have to be
                // carried over from the foreign archive as they are.
                p->saveAs(path(written), kOpenWrite | kOpenCreate);
            } else {
                p->beginUpdate();
                if (change == kAdd) put(*p, "added.xml", "<added/>", kMethodDeflated);
                if (change == kReplace) put(*p, "b.bin", "<replaced/>", kMethodDeflated);
                if (change == kRemove) p->getFile("c.xml", true)->remove();
                p->commit();
            }
            p->close();
            if (change == kAdd) expected.push_back(Entry{"added.xml", "<added/>"});
            // Entries are mimetype, a.xml, b.bin and c.xml in that order, so index 2 is the
            // replaced b.bin, and pop_back in the removal case takes off c.xml.
            if (change == kReplace) expected[2].data = "<replaced/>";
            if (change == kRemove) expected.pop_back();
            expectValidArchive(written);
            // A replaced entry's record moves behind the others; the order is not compared.
            std::vector<Entry> got = pythonRead(written);
            const auto byName = [](const Entry& a, const Entry& b) { return a.name < b.name; };
            std::sort(got.begin(), got.end(), byName);
            std::sort(expected.begin(), expected.end(), byName);
            // Sizes are asserted before the loop, because it indexes both lists with the same
            // counter.
            ASSERT_EQ(got.size(), expected.size());
            for (size_t k = 0; k < got.size(); ++k) {
                EXPECT_EQ(got[k].name, expected[k].name);
                EXPECT_TRUE(got[k].data == expected[k].data) << got[k].name;
            }
        }
    }
}

}  // namespace
