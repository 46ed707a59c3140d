// The example host kvdcopy: copies of the sample package between zip files and folders,
// checked with Python's zipfile and by reading original and copy into recording tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
    EXPECT_NE(copy(dir + "/missing.kvd", dir + "/x.kvd", &text), 0);
    EXPECT_NE(text.find("Unable to open KVD file"), std::string::npos) << text;
    EXPECT_EQ(copy(kSample, "", &text), 1) << text;
}

}  // namespace
