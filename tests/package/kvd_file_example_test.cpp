// The example host kvdcopy: copies of the sample package between zip files and folders,
// checked with Python's zipfile and by reading original and copy into recording tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "examples/kvdcopy_copy.h"
#include "tests/package/alloc_fault.h"
#include "tests/package/kvd_file_kit.h"

namespace {

using namespace kvdt;
namespace fs = std::filesystem;

const std::string kBuild = ZENTROVA_BINARY_DIR;
const std::string kCopier = kBuild + "/examples/kvdcopy";
const std::string kSample = kBuild + "/examples/sample.kvd";
const std::string kSampleFolder = std::string(ZENTROVA_SOURCE_DIR) + "/examples/sample";

class KvdCopy : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kCopier) || !fs::exists(kSample)) GTEST_SKIP() << "kvdcopy or the sample is not built";
        dir = host::TempDir() + "/kvdcopy_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // Exit status of kvdcopy; out receives standard output and error.
    int copy(const std::string& in, const std::string& out, std::string* output = nullptr) {
        std::string text;
        const int status = host::Run("ZENTROVA_LIBRARY=" + std::string(ZENTROVA_LIB_PATH) + " " + kCopier + " '" +
                                         in + "' '" + out + "' 2>&1",
                                     &text);
        if (output) *output = text;
        return status;
    }
    // Every call a read of the part makes, of a package at a path (zip) or in a folder.
    std::vector<std::string> read(const std::string& where, const char* part) {
        std::unique_ptr<host::FolderContainer> folder;
        void* package = nullptr;
        ZentrovaError* e;
        if (fs::is_directory(where)) {
            folder = std::make_unique<host::FolderContainer>(where);
            e = P<Zentrova_OpenKVDFileFromContainerProc>(s.main, 17)(folder->context(), folder->procs(), 0, &package,
                                                                     nullptr);
        } else {
            e = P<Zentrova_OpenKVDFileProc>(s.main, 7)(where.c_str(), 0, &package, nullptr, nullptr, nullptr);
        }
        EXPECT_EQ(R(e), kOk) << where;
        if (e) return {};
        host::KVDRecorder rec;
        EXPECT_EQ(R(P<KVDFile_ReadDocumentProc>(s.pkg, 3)(package, rec.table(), part, rec.context())), kOk);
        EXPECT_EQ(R(P<Zentrova_CloseKVDFileProc>(s.main, 9)(package)), kOk);
        return CallTexts(rec);
    }
    std::string python(const std::string& code, const std::string& a, const std::string& b = "") {
        const std::string script = dir + "/check.py";
        std::ofstream(script) << "import sys, zipfile\n" << code;
        std::string out;
        EXPECT_EQ(host::Run("python3 " + script + " '" + a + "' '" + b + "' 2>&1", &out), 0) << out;
        return out;
    }

    Suites s;
    std::string dir;
};

// zip -> zip: a valid package, mimetype first and stored, every other entry's bytes as in
// the original (apart from the parts the writer wrote again), the same handler calls.
TEST_F(KvdCopy, CopiesTheSamplePackage) {
    const std::string out = dir + "/copy.kvd";
    std::string text;
    ASSERT_EQ(copy(kSample, out, &text), 0) << text;
    EXPECT_EQ(python("a, b = zipfile.ZipFile(sys.argv[1]), zipfile.ZipFile(sys.argv[2])\n"
                     "i = b.infolist()[0]\n"
                     "print(b.testzip(), i.filename, i.compress_type, i.header_offset)\n"
                     "files = lambda z: {n for n in z.namelist() if not n.endswith('/')}\n"
                     "print(files(a) == files(b))\n"
                     "written = lambda n: n == 'DOMDocument.xml' or (n.startswith('LIBRARY/') and n.endswith('.xml'))\n"
                     "print(all(a.read(n) == b.read(n) for n in files(a) if not written(n)))\n"
                     "print(a.getinfo('bin/data.bin').date_time == b.getinfo('bin/data.bin').date_time)\n",
                     kSample, out),
              "None mimetype 0 0\nTrue\nTrue\nTrue\n");
    const auto original = read(kSample, nullptr);
    EXPECT_FALSE(original.empty());
    EXPECT_EQ(read(out, nullptr), original);
}

// A value the writer clamps is a warning: the copy is whole and the exit is 0.
TEST_F(KvdCopy, AWarningDoesNotCutTheCopyShort) {
    const std::string in = dir + "/in";
    fs::copy(kSampleFolder, in, fs::copy_options::recursive);
    std::ofstream(in + "/DOMDocument.xml", std::ios::trunc)
        << "<DOMDocument xmlns=\"http://ns.tarvo.com/kvd/2008/\" kvdVersion=\"2.2\" gridSpacingX=\"500\">\n"
           "  <folders/>\n  <fonts/>\n</DOMDocument>";
    std::string text;
    ASSERT_EQ(copy(in, dir + "/out/", &text), 0) << text;
    EXPECT_NE(text.find("DOMDocument.xml:1:0: warning: Value is out of range (category 2, code 3)"), std::string::npos)
        << text;
    std::ifstream part(dir + "/out/DOMDocument.xml");
    const std::string written((std::istreambuf_iterator<char>(part)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("gridSpacingX=\"288\""), std::string::npos) << written;
    EXPECT_NE(written.find("<fonts/>"), std::string::npos) << written;
}

// folder -> folder -> zip, and a library part that goes through the reader and writer.
TEST_F(KvdCopy, FoldersBothWays) {
    const std::string in = dir + "/in";
    fs::copy(kSampleFolder, in, fs::copy_options::recursive);
    std::ofstream(in + "/LIBRARY/part.xml") << "<folders   xmlns=\"http://ns.tarvo.com/kvd/2008/\"></folders   >";
    std::string text;
    ASSERT_EQ(copy(in, dir + "/out/", &text), 0) << text;
    std::ifstream part(dir + "/out/LIBRARY/part.xml");
    std::string written((std::istreambuf_iterator<char>(part)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written.rfind("<folders xmlns:xsi=", 0), 0u) << written;  // written anew, not copied
    ASSERT_EQ(copy(dir + "/out", dir + "/back.kvd", &text), 0) << text;
    EXPECT_EQ(python("print(zipfile.ZipFile(sys.argv[1]).testzip())\n", dir + "/back.kvd"), "None\n");
    EXPECT_EQ(read(dir + "/back.kvd", nullptr), read(in, nullptr));
    EXPECT_EQ(read(dir + "/back.kvd", "part.xml"), read(in, "part.xml"));
}

// A library part is written at the document's version: its newer instance form passes the
// version gate that a writer left at 1.0 would refuse.
TEST_F(KvdCopy, LibraryPartsAtTheDocumentVersion) {
    const std::string in = dir + "/in";
    fs::copy(kSampleFolder, in, fs::copy_options::recursive);
    std::ofstream(in + "/LIBRARY/instance.xml")
        << "<DOMSymbolInstance xmlns=\"http://ns.tarvo.com/kvd/2008/\" libraryItemName=\"Symbol 1\" bits32=\"false\"/>";
    std::string text;
    ASSERT_EQ(copy(in, dir + "/out/", &text), 0) << text;
    std::ifstream part(dir + "/out/LIBRARY/instance.xml");
    const std::string written((std::istreambuf_iterator<char>(part)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find(" bits32=\"false\""), std::string::npos) << written;
    EXPECT_EQ(read(dir + "/out", "instance.xml"), read(in, "instance.xml"));
}

// A part that is not well-formed: the report names line and column, the exit is non-zero.
TEST_F(KvdCopy, ReportsAndFails) {
    const std::string in = dir + "/in";
    fs::copy(kSampleFolder, in, fs::copy_options::recursive);
    std::ofstream(in + "/DOMDocument.xml") << "<DOMDocument xmlns=\"http://ns.tarvo.com/kvd/2008/\" kvdVersion=\"2.2\">\n  <folders>\n</DOMDocument>";
    std::string text;
    EXPECT_NE(copy(in, dir + "/out.kvd", &text), 0);
    EXPECT_NE(text.find("DOMDocument.xml:3:2: fatal: Mismatched tag encountered (category 0, code 7)"), std::string::npos) << text;
    // A root without its version: the read fails with the reader's report.
    std::ofstream(in + "/DOMDocument.xml", std::ios::trunc)
        << "<DOMDocument xmlns=\"http://ns.tarvo.com/kvd/2008/\">\n  <folders/>\n</DOMDocument>";
    EXPECT_NE(copy(in, dir + "/out2.kvd", &text), 0);
    EXPECT_NE(text.find("read DOMDocument.xml:1:0: fatal: Required attribute is missing (category 3, code 6) in "
                        "DOMDocument attribute kvdVersion=\"\""),
              std::string::npos)
        << text;
    // A failed copy leaves the target as it was, and nothing beside it but what was there.
    auto contents = [](const std::string& p) {
        std::ifstream f(p);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    std::ofstream(dir + "/old.kvd") << "the old target";
    std::ofstream(dir + "/old.kvd.partial") << "a file of the user's";
    EXPECT_NE(copy(in, dir + "/old.kvd", &text), 0);
    EXPECT_EQ(contents(dir + "/old.kvd"), "the old target");
    EXPECT_EQ(contents(dir + "/old.kvd.partial"), "a file of the user's");
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(name.rfind("old.kvd", 0) != 0 || name == "old.kvd" || name == "old.kvd.partial") << name;
    }
    EXPECT_NE(copy(dir + "/missing.kvd", dir + "/x.kvd", &text), 0);
    EXPECT_NE(text.find("Unable to open KVD file"), std::string::npos) << text;
    EXPECT_EQ(copy(kSample, "", &text), 1) << text;
}

// A document the writer refuses part of (a gradient with one entry, which the reader reports
// and passes on): the read of the part stops at the refusal, kvdcopy names the part and exits
// non-zero, and the target is as it was.
TEST_F(KvdCopy, AWriterRefusalFailsTheCopyAndKeepsTheTarget) {
    const std::string in = dir + "/in";
    fs::copy(kSampleFolder, in, fs::copy_options::recursive);
    std::ofstream(in + "/DOMDocument.xml", std::ios::trunc)
        << "<DOMDocument xmlns=\"http://ns.tarvo.com/kvd/2008/\" kvdVersion=\"2.2\">\n<timelines><DOMTimeline "
           "name=\"s\"><layers><DOMLayer name=\"l\"><frames><DOMFrame index=\"0\"><elements><DOMShape><fills>"
           "<FillStyle index=\"1\">\n<LinearGradient><GradientEntry ratio=\"0\"/></LinearGradient></FillStyle>"
           "</fills></DOMShape></elements></DOMFrame></frames></DOMLayer></layers></DOMTimeline></timelines>"
           "</DOMDocument>";
    const std::string target = dir + "/old.kvd";
    std::ofstream(target) << "the old target";
    std::string text;
    EXPECT_NE(copy(in, target, &text), 0);
    EXPECT_NE(text.find("DOMDocument.xml:3:42: error: (no text) (category 2, code 36)"), std::string::npos) << text;
    EXPECT_NE(text.find("failed: read DOMDocument.xml"), std::string::npos) << text;
    std::ifstream kept(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the old target");
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().rfind("old.kvd.", 0), std::string::npos) << e.path();
}

// Name, CRC-32 and size of every record of a zip file's central directory, in order.
std::string CentralListing(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string d((std::istreambuf_iterator<char>(in)), {});
    const size_t end = d.rfind(std::string("PK\x05\x06", 4));
    if (end == std::string::npos || end + 22 > d.size()) return "no end record";
    auto u16 = [&](size_t p) { return unsigned(uint8_t(d[p])) | unsigned(uint8_t(d[p + 1])) << 8; };
    auto u32 = [&](size_t p) { return u16(p) | u16(p + 2) << 16; };
    std::string listing;
    size_t p = u32(end + 16);
    for (unsigned k = u16(end + 10); k > 0; --k) {
        if (p + 46 > d.size() || u32(p) != 0x02014b50) return "bad central directory";
        const unsigned name = u16(p + 28);
        listing += d.substr(p + 46, name) + " " + std::to_string(u32(p + 16)) + " " + std::to_string(u32(p + 24)) + "\n";
        p += 46 + name + u16(p + 30) + u16(p + 32);
    }
    return listing;
}

// The example host's copy with memory running out at each allocation in turn, the host's own
// ones included: the copy fails, or it holds every file of a copy with memory to spare, with
// the same data. (The host once took a failed header read for a document without a version,
// and an item that gave no path for one to leave out: both copies passed as whole.)
TEST_F(KvdCopy, RunningOutOfMemoryNeverGivesAnotherCopy) {
    kvdcopy::Api api;
    api.main = s.main;
    api.pkg = s.pkg;
    api.writer = s.writer;
    const std::string out = dir + "/copy.kvd";
    ASSERT_EQ(kvdcopy::Copy(api, kSample, out, {}, {}, true), 0);
    const std::string clean = CentralListing(out);
    ASSERT_NE(clean.find("LIBRARY/Spinner.xml"), std::string::npos) << clean;
    int64_t failed = 0;
    const int64_t faulted = allocfault::Sweep([&](int64_t k) {
        fs::remove(out);
        int status = 0;
        allocfault::Arm(k);
        try {
            status = kvdcopy::Copy(api, kSample, out, {}, {}, true);
        } catch (const kvdcopy::Failure&) {
            status = 2;
        } catch (const std::bad_alloc&) {  // the host's own allocation
            status = 3;
        }
        const bool fired = allocfault::Disarm();
        if (status != 0) {
            ++failed;
            EXPECT_FALSE(fs::exists(out)) << "fault " << k;
        } else {
            EXPECT_EQ(CentralListing(out), clean) << "fault " << k;
        }
        // A close that failed was tried again as the package went: nothing is left beside the
        // target.
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().rfind("copy.kvd.", 0), std::string::npos) << "fault " << k;
        return fired;
    });
    EXPECT_GT(faulted, 1000) << "the faults reached the copy";
    EXPECT_GT(failed, faulted / 2);
}

}  // namespace
