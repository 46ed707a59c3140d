/*
 * Tests a container from two sides: generated Python scripts make and inspect archives in the
 * test's folder, while thin wrappers call the container interface and record unexpected statuses
 * as test failures. SetUp has to run first, because archive and script paths build on the folder
 * it creates. Callers own the containers and entries they get back and must allow for an empty
 * pointer after a failed call.
 */
#include "ucf_kit.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/host.h"

namespace ucftest {

namespace {
// Temporary files of the package library go to a folder of the test build (unless another
// part of this test program chose one already).
const bool kCacheSet = [] {
    const std::string cache = host::TempDir() + "/ucf-cache";
    setenv("XDG_CACHE_HOME", cache.c_str(), 0);
    return true;
}();

// Escapes every byte, so quotes, newlines and NULs cannot break the generated script: "A/" becomes
// b'\x41\x2f'. The loop variable is unsigned because a negative char would index before the hex
// table.
std::string PyString(const std::string& bytes) {
    std::string s = "b'";
    static const char* hex = "0123456789abcdef";
    for (unsigned char c : bytes) {
        s += "\\x";
        s += hex[c >> 4];
        s += hex[c & 15];
    }
    return s + "'";
}
}  // namespace

// The default item, 2001-02-03 04:05:06, gives date 21<<9 | 2<<5 | 3 = 0x2A43 and time 4<<11 |
// 5<<5 | 3 = 0x20A3, so 0x2A4320A3. Seconds are halved, so an odd second is lost; years start at
// 1980.
uint32_t DosTime(const ZipItem& i) {
    const uint32_t date = static_cast<uint32_t>((i.year - 1980) << 9 | i.month << 5 | i.day);
    const uint32_t time = static_cast<uint32_t>(i.hour << 11 | i.minute << 5 | i.second / 2);
    return date << 16 | time;
}

void UcfTest::SetUp() {
    (void)kCacheSet;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("ucf-") + info->test_suite_name() + "-" + info->name();
    for (char& ch : name)
        if (ch == '/') ch = '_';
    dir_ = host::TempDir() + "/" + name;
    host::Run("rm -rf " + Quote(dir_) + " && mkdir -p " + Quote(dir_));
}

int UcfTest::python(const std::string& program, std::string* out) {
    // Shared by all tests of the process, so a later call never overwrites an earlier script.
    static int counter = 0;
    const std::string script = path("script" + std::to_string(++counter) + ".py");
    WriteFile(script, program);
    // Running inside the folder lets scripts use bare archive names; stderr joins the output so
    // that a traceback shows in the failure message.
    return host::Run("cd " + Quote(dir_) + " && python3 " + Quote(script) + " 2>&1", out);
}

void UcfTest::makeZip(const std::string& name, const std::vector<ZipItem>& items) {
    std::string p = "import zipfile\nz = zipfile.ZipFile(" + Quote(path(name)) + ", 'w')\n";
    for (const ZipItem& i : items) {
        // Decoding as latin-1 maps each byte to the code point of the same value, so no name is
        // rejected as badly encoded.
        p += "i = zipfile.ZipInfo(" + PyString(i.name) + ".decode('latin-1'), (" + std::to_string(i.year) + "," +
             std::to_string(i.month) + "," + std::to_string(i.day) + "," + std::to_string(i.hour) + "," +
             std::to_string(i.minute) + "," + std::to_string(i.second) + "))\n";
        p += std::string("i.compress_type = zipfile.") + (i.deflated ? "ZIP_DEFLATED" : "ZIP_STORED") + "\n";
        p += "z.writestr(i, " + PyString(i.data) + ")\n";
    }
    p += "z.close()\n";
    std::string out;
    // A failure here leaves only makeZip; the calling test goes on.
    ASSERT_EQ(python(p, &out), 0) << out;
}

std::string UcfTest::pythonList(const std::string& name) {
    const std::string p =
        "import zipfile\n"
        "z = zipfile.ZipFile(" + Quote(path(name)) + ")\n"
        "for i in z.infolist():\n"
        "    d = i.date_time\n"
        "    print('%s %d %d %04d-%02d-%02d %02d:%02d:%02d %08x %d' % (i.filename, i.compress_type, i.header_offset,"
        " d[0], d[1], d[2], d[3], d[4], d[5], i.CRC, i.file_size))\n"
        "print('testzip', z.testzip())\n";
    std::string out;
    EXPECT_EQ(python(p, &out), 0) << out;
    return out;
}

bool UcfTest::unzipTests(const std::string& name) {
    std::string out;
    const int rc = host::Run("unzip -t " + Quote(path(name)) + " 2>&1", &out);
    EXPECT_EQ(rc, 0) << out;
    return rc == 0;
}

std::string UcfTest::pythonRead(const std::string& name, const std::string& entry) {
    // The binary buffer keeps the entry's bytes free of newline or encoding changes.
    const std::string p = "import zipfile, sys\nsys.stdout.buffer.write(zipfile.ZipFile(" + Quote(path(name)) +
                          ").read(" + Quote(entry) + "))\n";
    std::string out;
    EXPECT_EQ(python(p, &out), 0) << out;
    return out;
}

ContainerPtr UcfTest::open(const std::string& name, uint32_t mode, zent::PrivateZentrovaIQVSFileSystem* fs) {
    zent::UCF_ContainerFactory factory(fs);
    zent::ICustomContainer* c = nullptr;
    const uint32_t status = factory.open(path(name).c_str(), mode, &c, nullptr);
    EXPECT_EQ(status, 0u) << "open " << name << " mode " << mode;
    return ContainerPtr(c);
}

EntryPtr File(zent::ICustomContainer& c, const std::string& path, uint8_t mustExist) {
    zent::ICustomContainerEntry* e = nullptr;
    EXPECT_EQ(c.getFile(path.c_str(), &e, mustExist), 0u) << "getFile " << path;
    return EntryPtr(e);
}

EntryPtr Folder(zent::ICustomContainer& c, const std::string& path, uint8_t mustExist) {
    zent::ICustomContainerEntry* e = nullptr;
    EXPECT_EQ(c.getFolder(path.c_str(), &e, mustExist), 0u) << "getFolder " << path;
    return EntryPtr(e);
}

uint32_t Put(zent::ICustomContainer& c, const std::string& path, const std::string& data, uint32_t compressed,
             const uint32_t* entryTime, uint8_t keepCRC) {
    EntryPtr f = File(c, path, 0);
    if (!f) return 1;
    EXPECT_EQ(f->setCompressed(compressed), 0u);
    xqvs::IQVSOutputStream* out = nullptr;
    const uint32_t status = f->openOutputStream(&out, entryTime, keepCRC);
    if (status != 0) return status;
    EXPECT_EQ(out->write(data.data(), data.size()), data.size());
    // Deleting the stream finishes the entry, so its size and data can be read once Put returns. A
    // test that needs the result of finishing calls FinishZipEntryStream itself.
    delete out;
    return 0;
}

// A piece of 0 would end the loop at once and look like an empty file. Exceptions from read pass
// through, which the damaged-data test relies on.
std::string ReadStream(xqvs::IQVSInputStream& in, size_t piece) {
    std::string data;
    std::vector<char> buffer(piece);
    for (;;) {
        const uint64_t n = in.read(buffer.data(), buffer.size());
        if (n == 0) break;
        data.append(buffer.data(), n);
    }
    return data;
}

std::string Get(zent::ICustomContainer& c, const std::string& path, size_t piece) {
    EntryPtr f = File(c, path, 1);
    if (!f) return "(no entry)";
    xqvs::IQVSInputStream* raw = nullptr;
    EXPECT_EQ(f->openInputStream(&raw), 0u) << path;
    // Declared after the entry, so the stream is destroyed first.
    std::unique_ptr<xqvs::IQVSInputStream> in(raw);
    return in ? ReadStream(*in, piece) : "(no stream)";
}

std::vector<std::string> Walk(zent::ICustomContainer& c) {
    std::vector<std::string> paths;
    zent::ICustomContainerEntry* raw = nullptr;
    EXPECT_EQ(c.getFirstEntry(&raw), 0u);
    while (raw) {
        EntryPtr e(raw);
        const char* p = nullptr;
        EXPECT_EQ(e->getPath(&p), 0u);
        paths.push_back(p ? p : "(null)");
        // The entry now belongs to e; without the reset, a getNextEntry that sets nothing at the
        // end would leave a pointer to be deleted twice.
        raw = nullptr;
        EXPECT_EQ(c.getNextEntry(&raw), 0u);
    }
    return paths;
}

uint32_t Kind(zent::ICustomContainer& c, const std::string& path) {
    // Starts non-zero so that an output left unset is not mistaken for kind 0.
    uint32_t kind = 99;
    EXPECT_EQ(c.getEntryKind(path.c_str(), &kind), 0u) << path;
    return kind;
}

}  // namespace ucftest
