// Packages kept in zip files, opened by path (main-suite word 7), checked against Python's
// zipfile and xmllint.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/records/records.h"
#include "core/vocab/vocab.h"
#include "host/test_files.h"
#include "package/c_tables.h"
#include "tests/package/alloc_fault.h"
#include "tests/package/failing_file_system.h"
#include "tests/package/kvd_file_kit.h"
#include "tests/writer/writer_kit.h"

namespace {

using namespace kvdt;
namespace fs = std::filesystem;
namespace kvd = zent::kvd_id;
namespace prop = zent::kvdprop_id;

template <int W>
ZentrovaError* CallFlat(const uint64_t* suite, void* w, const testw::FlatArgs& a) {
    using Proc = typename zent::KVDOp<W>::Proc;
    return testw::detail::Unpack<Proc>::call(reinterpret_cast<Proc>(suite[W]), w, a,
                                             std::make_index_sequence<zent::KVDOp<W>::kFlatCount>());
}

// A root with a folder and a symbol instance on its one frame.
void WriteDocument(const Suites& s, void* w) {
    testw::FlatArgs root(21);
    testw::FillFromRecord(root, zent::CKVDocumentAttributes("2.2"));
    testw::FillFromRecord(root, zent::CKVAccessAttribGroup());
    root.text("ignoredText", "");
    ASSERT_EQ(R(CallFlat<21>(s.writer, w, root)), kOk);
    auto open = [&](int32_t id) { ASSERT_EQ(R(StartCollection(s, w, id)), kOk) << id; };
    auto close = [&](int32_t id) { ASSERT_EQ(R(EndCollection(s, w, id)), kOk) << id; };
    open(prop::folders);
    testw::FlatArgs folder(37);
    folder.text("name", "Folder 1").number("linkageExportInFirstFrame", 1);
    ASSERT_EQ(R(CallFlat<37>(s.writer, w, folder)), kOk);
    ASSERT_EQ(R(reinterpret_cast<ZentrovaError* (*)(void*)>(s.writer[38])(w)), kOk);
    close(prop::folders);
    open(prop::timelines);
    testw::FlatArgs timeline(23);
    timeline.text("name", "Scene 1");
    ASSERT_EQ(R(CallFlat<23>(s.writer, w, timeline)), kOk);
    open(prop::layers);
    ASSERT_EQ(R(CallFlat<25>(s.writer, w, testw::FlatArgs(25))), kOk);
    open(prop::frames);
    ASSERT_EQ(R(CallFlat<27>(s.writer, w, testw::FlatArgs(27))), kOk);
    open(prop::elements);
    testw::FlatArgs instance(53);
    testw::FillFromRecord(instance, zent::CKVElementAttrs());
    testw::FillFromRecord(instance, zent::CKVAccessAttribGroup());
    instance.text("libraryItemName", "Symbol 1");
    for (const char* name : {"symbolType", "blendMode", "isVisible"})
        if (instance.has(name)) instance.number(name, std::string(name) == "blendMode" ? 11 : name[0] == 's' ? 2 : 1);
    ASSERT_EQ(R(CallFlat<53>(s.writer, w, instance)), kOk);
    ASSERT_EQ(R(reinterpret_cast<ZentrovaError* (*)(void*)>(s.writer[54])(w)), kOk);
    for (int32_t id : {int32_t(prop::elements), int32_t(kvd::DOMFrame), int32_t(prop::frames), int32_t(kvd::DOMLayer),
                       int32_t(prop::layers), int32_t(kvd::DOMTimeline), int32_t(prop::timelines)})
        close(id);
    ASSERT_EQ(R(reinterpret_cast<ZentrovaError* (*)(void*)>(s.writer[22])(w)), kOk);
}

// The elements a read reported, in order: "+name" at a start, "-name" at an end (also for
// elements the reader passes on as foreign ones), so that a read can be set against what
// was written whatever form of an operation the reader chose.
std::string ElementTrace(const host::RecorderBase& rec) {
    std::string out;
    for (const host::RecordedCall& c : rec.calls) {
        const std::string op = c.name();
        const bool start = op.rfind("Start", 0) == 0, end = op.rfind("End", 0) == 0;
        if (!start && !end) continue;
        std::string name;
        if (c.op->elementId)
            name = zent::GetKVDElementName(c.op->elementId);
        else if (c.word == 5 || c.word == 6)
            name = zent::GetKVDElementName(std::stoi(c.flat(1)));
        else if (c.word == 194 || c.word == 195)
            name = c.arg("localName");
        else
            continue;
        out += (out.empty() ? "" : " ") + std::string(start ? "+" : "-") + name;
    }
    return out;
}

class ZipPackage : public ::testing::Test {
protected:
    void SetUp() override {
        dir = host::TempDir() + "/kvd_zip_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (package) {
            EXPECT_EQ(close(), kOk);
        }
    }
    std::string path(const std::string& name) const { return dir + "/" + name; }

    Rec open(const std::string& file, uint32_t mode, const char* marker = nullptr) {
        return R(P<Zentrova_OpenKVDFileProc>(s.main, ZENTROVA_MAIN_OPEN_KVD_FILE)(file.c_str(), mode, &package,
                                                                                   nullptr, marker, nullptr));
    }
    // Through a host's file system, as its table and context.
    Rec openOver(xqvs::IQVSFileSystem& fileSystem, const std::string& file, uint32_t mode) {
        return R(P<Zentrova_OpenKVDFileProc>(s.main, ZENTROVA_MAIN_OPEN_KVD_FILE)(
            file.c_str(), mode, &package, &fileSystem, nullptr, zent::GetQVSFileSystemProcs()));
    }
    Rec close() {
        Rec r = R(P<Zentrova_CloseKVDFileProc>(s.main, ZENTROVA_MAIN_CLOSE_KVD_FILE)(package));
        if (r == kOk) package = nullptr;
        return r;
    }
    Rec save(const std::string& target, const char* marker, const char* drop) {
        return R(P<Zentrova_SaveKVDFileProc>(s.main, ZENTROVA_MAIN_SAVE_KVD_FILE)(package, target.c_str(), marker,
                                                                                   drop));
    }
    Rec writeRaw(const char* name, const std::string& data, uint32_t folder, const uint32_t* time = nullptr) {
        HostOut out;
        Rec r = R(P<KVDFile_OpenFileForWritingProc>(s.pkg, 15)(package, name, &out.context, &out.tablePtr, 1, 1,
                                                               folder, time, 0));
        if (!(r == kOk)) return r;
        EXPECT_TRUE(out.write(data));
        EXPECT_EQ(out.close(), 0u);
        return r;
    }
    std::string readRaw(const char* name, uint32_t folder) {
        HostIn in;
        EXPECT_EQ(R(P<KVDFile_OpenFileForReadingProc>(s.pkg, 13)(package, name, &in.context, &in.tablePtr, folder)),
                  kOk);
        std::string data = in.context ? in.readAll() : "";
        in.close();
        return data;
    }
    // The file's data, or nothing when it cannot be opened for reading (it is not there).
    std::optional<std::string> readIfThere(const char* name, uint32_t folder) {
        HostIn in;
        if (!(R(P<KVDFile_OpenFileForReadingProc>(s.pkg, 13)(package, name, &in.context, &in.tablePtr, folder)) ==
              kOk))
            return std::nullopt;
        std::string data = in.readAll();
        in.close();
        return data;
    }
    // Runs a Python snippet with the archive path as sys.argv[1]; its output.
    std::string python(const std::string& code, const std::string& archive) {
        const std::string script = path("check.py");
        std::ofstream(script) << "import sys, zipfile\n" << code;
        std::string out;
        EXPECT_EQ(host::Run("python3 " + script + " " + archive + " 2>&1", &out), 0) << out;
        return out;
    }

    Suites s;
    std::string dir;
    void* package = nullptr;
};

// Written through word 4 and suite 6, committed by the close, read by zipfile and xmllint,
// then read back into a recording table.
TEST_F(ZipPackage, RoundTripThroughAZipFile) {
    const std::string file = path("doc.kvd");
    ASSERT_EQ(open(file, 1), kOk);
    void* w = nullptr;
    ASSERT_EQ(R(P<KVDFile_OpenDocumentWriterProc>(s.pkg, 4)(package, "DOMDocument.xml", 1, 1, &w)), kOk);
    WriteDocument(s, w);
    ASSERT_EQ(R(P<KVDFile_CloseDocumentWriterProc>(s.pkg, 5)(package, w)), kOk);
    ASSERT_EQ(close(), kOk);

    EXPECT_EQ(python("z = zipfile.ZipFile(sys.argv[1])\n"
                     "i = z.infolist()[0]\n"
                     "print(i.filename, i.compress_type, i.header_offset, z.read(i).decode())\n"
                     "print(z.testzip())\n"
                     "names = z.namelist()\n"
                     "print(all(n in names for n in ['LIBRARY/', 'META-INF/', 'publishtemplates/']))\n"
                     "print(z.getinfo('DOMDocument.xml').compress_type)\n"
                     "open(sys.argv[1] + '.xml', 'wb').write(z.read('DOMDocument.xml'))\n",
                     file),
              "mimetype 0 0 application/vnd.tarvo.kvd\nNone\nTrue\n8\n");
    std::string lint;
    EXPECT_EQ(host::Run("xmllint --noout " + file + ".xml 2>&1", &lint), 0) << lint;

    ASSERT_EQ(open(file, 0), kOk);
    host::KVDRecorder rec;
    ASSERT_EQ(R(P<KVDFile_ReadDocumentProc>(s.pkg, 3)(package, rec.table(), nullptr, rec.context())), kOk);
    EXPECT_EQ(ElementTrace(rec),
              "+DOMDocument +folders +DOMFolderItem -DOMFolderItem -folders +timelines +DOMTimeline +layers "
              "+DOMLayer +frames +DOMFrame +elements +DOMSymbolInstance -DOMSymbolInstance -elements -DOMFrame "
              "-frames -DOMLayer -layers -DOMTimeline -timelines -DOMDocument");
    EXPECT_EQ(rec.calls.at(1).arg("kvdVersion"), "2.2");

    // The same calls as a read of what the same writer calls give over a memory container.
    host::MemoryContainer mem;
    void* memPackage = nullptr;
    ASSERT_EQ(R(P<Zentrova_OpenKVDFileFromContainerProc>(s.main, 17)(mem.context(), mem.procs(), 1, &memPackage,
                                                                     nullptr)),
              kOk);
    ASSERT_EQ(R(P<KVDFile_OpenDocumentWriterProc>(s.pkg, 4)(memPackage, nullptr, 1, 1, &w)), kOk);
    WriteDocument(s, w);
    ASSERT_EQ(R(P<KVDFile_CloseDocumentWriterProc>(s.pkg, 5)(memPackage, w)), kOk);
    host::KVDRecorder reference;
    ASSERT_EQ(R(P<KVDFile_ReadDocumentProc>(s.pkg, 3)(memPackage, reference.table(), nullptr, reference.context())),
              kOk);
    EXPECT_EQ(R(P<Zentrova_CloseKVDFileProc>(s.main, 9)(memPackage)), kOk);
    EXPECT_EQ(CallTexts(rec), CallTexts(reference));
}

// Raw entries: the bytes come back; an entry time becomes the zip entry's date and time.
TEST_F(ZipPackage, RawStreamsAndEntryTimes) {
    const std::string file = path("raw.kvd");
    std::string data(100000, '\0');
    for (size_t i = 0; i < data.size(); ++i) data[i] = char((i * 7919) >> 3);
    const uint32_t time = (uint32_t(2021 - 1980) << 9 | 3u << 5 | 14u) << 16 | (15u << 11 | 9u << 5 | 26u / 2);
    ASSERT_EQ(open(file, 1), kOk);
    ASSERT_EQ(writeRaw("media/data.bin", data, ZENTROVA_FOLDER_BIN, &time), kOk);
    ASSERT_EQ(close(), kOk);
    EXPECT_EQ(python("z = zipfile.ZipFile(sys.argv[1])\n"
                     "print(z.testzip(), z.getinfo('bin/media/data.bin').date_time)\n",
                     file),
              "None (2021, 3, 14, 15, 9, 26)\n");
    ASSERT_EQ(open(file, 0), kOk);
    EXPECT_EQ(readRaw("media/data.bin", ZENTROVA_FOLDER_BIN), data);
}

// A zip package in mode 1 is saved by its close: a save is refused before it drops or
// marks anything, so the close does not commit a half-done save.
TEST_F(ZipPackage, FailedSaveInModeOneChangesNothing) {
    const std::string file = path("mode1.kvd");
    ASSERT_EQ(open(file, 1), kOk);
    ASSERT_EQ(writeRaw("keep.dat", "kept", ZENTROVA_FOLDER_BIN), kOk);
    EXPECT_EQ(save(path("elsewhere.kvd"), "PROXY", "bin/keep.dat"), (Rec{3, 4, 3}));
    ASSERT_EQ(close(), kOk);
    EXPECT_FALSE(fs::exists(path("elsewhere.kvd")));
    EXPECT_EQ(python("z = zipfile.ZipFile(sys.argv[1])\n"
                     "print(z.read('bin/keep.dat').decode(), 'PROXY' in z.namelist())\n",
                     file),
              "kept False\n");
}

// In mode 1 a stream writes its file straight into the archive: while it is open, the file
// can be neither replaced nor removed, and the stream's data is what the archive keeps.
TEST_F(ZipPackage, AFileBeingWrittenIsNeitherReplacedNorRemoved) {
    const std::string file = path("busy.kvd");
    ASSERT_EQ(open(file, 1), kOk);
    ASSERT_EQ(writeRaw("busy.dat", "old data", ZENTROVA_FOLDER_BIN), kOk);
    ASSERT_EQ(close(), kOk);
    // Outside an update (mode 0) the file's data goes into a temporary file, which a second
    // writer would truncate and write over.
    ASSERT_EQ(open(file, 0), kOk);
    {
        HostOut first, second;
        ASSERT_EQ(R(P<KVDFile_OpenFileForWritingProc>(s.pkg, 15)(package, "busy.dat", &first.context,
                                                               &first.tablePtr, 1, 1, ZENTROVA_FOLDER_BIN, nullptr, 0)),
                  kOk);
        EXPECT_TRUE(first.write(std::string(70000, 'a')));
        EXPECT_EQ(R(P<KVDFile_OpenFileForWritingProc>(s.pkg, 15)(package, "busy.dat", &second.context,
                                                               &second.tablePtr, 1, 1, ZENTROVA_FOLDER_BIN, nullptr, 0)),
                  (Rec{2, 10, 3}));
        EXPECT_EQ(second.context, nullptr);
        EXPECT_TRUE(first.write(std::string(1000, 'b')));
        EXPECT_EQ(first.close(), 0u);
        EXPECT_TRUE(readRaw("busy.dat", ZENTROVA_FOLDER_BIN) == std::string(70000, 'a') + std::string(1000, 'b'))
            << "the first writer's data was written over";
    }
    ASSERT_EQ(close(), kOk);
    ASSERT_EQ(open(file, 1), kOk);
    HostOut first;
    ASSERT_EQ(R(P<KVDFile_OpenFileForWritingProc>(s.pkg, 15)(package, "busy.dat", &first.context, &first.tablePtr, 1,
                                                           1, ZENTROVA_FOLDER_BIN, nullptr, 0)),
              kOk);
    EXPECT_TRUE(first.write(std::string(5000, 'a')));
    HostOut second;
    EXPECT_EQ(R(P<KVDFile_OpenFileForWritingProc>(s.pkg, 15)(package, "busy.dat", &second.context, &second.tablePtr,
                                                           1, 1, ZENTROVA_FOLDER_BIN, nullptr, 0)),
              (Rec{2, 10, 3}));
    EXPECT_EQ(second.context, nullptr);
    void* item = nullptr;
    ASSERT_EQ(R(P<KVDFile_FindItemProc>(s.pkg, ZENTROVA_KVDFILE_FIND_ITEM)(package, "busy.dat", &item,
                                                                         ZENTROVA_FOLDER_BIN)),
              kOk);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Ops(item).remove(item), 0);
    EXPECT_TRUE(first.write(std::string(5000, 'b')));
    EXPECT_EQ(first.close(), 0u);
    ASSERT_EQ(close(), kOk);
    EXPECT_EQ(python("z = zipfile.ZipFile(sys.argv[1])\n"
                     "d = z.read('bin/busy.dat')\n"
                     "print(z.testzip(), d == b'a' * 5000 + b'b' * 5000)\n",
                     file),
              "None True\n");
}

// A package opened for reading saves a copy with the marker and without the dropped entry.
TEST_F(ZipPackage, SaveWritesACopy) {
    const std::string file = path("source.kvd");
    ASSERT_EQ(open(file, 1), kOk);
    ASSERT_EQ(writeRaw("a.dat", "A", ZENTROVA_FOLDER_BIN), kOk);
    ASSERT_EQ(writeRaw("b.dat", "B", ZENTROVA_FOLDER_BIN), kOk);
    ASSERT_EQ(close(), kOk);
    ASSERT_EQ(open(file, 0), kOk);
    ASSERT_EQ(save(path("copy.kvd"), "PROXY", "bin/b.dat"), kOk);
    ASSERT_EQ(close(), kOk);
    EXPECT_EQ(python("z = zipfile.ZipFile(sys.argv[1])\n"
                     "i = z.getinfo('PROXY')\n"
                     "print(z.testzip(), z.namelist()[0], z.read('bin/a.dat').decode(), 'bin/b.dat' in z.namelist(),\n"
                     "      z.read(i).decode(), i.compress_type)\n",
                     path("copy.kvd")),
              "None mimetype A False PROXY-RT5 0\n");
}

// A package saved as a new file goes on being used: its parts and files read, and it saves
// again, with what was written before the first save and after it.
TEST_F(ZipPackage, SavedPackagesReadAndSaveAgain) {
    const std::string sample = std::string(ZENTROVA_BINARY_DIR) + "/examples/sample.kvd";
    for (uint32_t mode : {0u, 3u}) {
        const std::string first = path("first" + std::to_string(mode) + ".kvd");
        const std::string second = path("second" + std::to_string(mode) + ".kvd");
        ASSERT_EQ(open(sample, mode), kOk);
        ASSERT_EQ(writeRaw("before.dat", "written before the save", ZENTROVA_FOLDER_BIN), kOk);
        ASSERT_EQ(save(first, nullptr, nullptr), kOk) << mode;
        EXPECT_EQ(readRaw("before.dat", ZENTROVA_FOLDER_BIN), "written before the save") << mode;
        host::KVDRecorder rec;
        EXPECT_EQ(R(P<KVDFile_ReadDocumentProc>(s.pkg, 3)(package, rec.table(), nullptr, rec.context())), kOk) << mode;
        ASSERT_EQ(writeRaw("after.dat", "written after it", ZENTROVA_FOLDER_BIN), kOk);
        ASSERT_EQ(save(second, nullptr, nullptr), kOk) << mode;
        ASSERT_EQ(close(), kOk);
        ASSERT_EQ(open(second, 0), kOk);
        EXPECT_EQ(readRaw("before.dat", ZENTROVA_FOLDER_BIN), "written before the save") << mode;
        EXPECT_EQ(readRaw("after.dat", ZENTROVA_FOLDER_BIN), "written after it") << mode;
        host::KVDRecorder again;
        EXPECT_EQ(R(P<KVDFile_ReadDocumentProc>(s.pkg, 3)(package, again.table(), nullptr, again.context())), kOk);
        EXPECT_EQ(again.calls.size(), rec.calls.size()) << mode;
        ASSERT_EQ(close(), kOk);
    }
}

// A save as that runs out of memory at any allocation: when it fails, the target is as it was,
// no staged file is left beside it and the package saves again; when it succeeds, the target
// holds every file. The source never changes.
TEST_F(ZipPackage, SaveAsRunningOutOfMemory) {
    const std::string file = path("source.kvd"), target = path("target.kvd");
    std::vector<std::string> names, contents;
    ASSERT_EQ(open(file, 1), kOk);
    for (int i = 0; i < 4; ++i) {
        names.push_back("f" + std::to_string(i) + ".dat");
        contents.push_back(std::string(3000 + 1000 * i, static_cast<char>('a' + i)));
        ASSERT_EQ(writeRaw(names.back().c_str(), contents.back(), ZENTROVA_FOLDER_BIN), kOk);
    }
    ASSERT_EQ(close(), kOk);
    auto bytes = [](const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string source = bytes(file);
    const int64_t faulted = allocfault::Sweep([&](int64_t k) {
        std::ofstream(target, std::ios::binary) << "old target";
        EXPECT_EQ(open(file, 0), kOk);
        allocfault::Arm(k);
        const Rec saved = save(target, nullptr, nullptr);
        const bool fired = allocfault::Disarm();
        if (!(saved == kOk)) {
            EXPECT_EQ(bytes(target), "old target") << "fault " << k;
            // The package is as it was: with memory to spare, the same save goes through.
            EXPECT_EQ(save(target, nullptr, nullptr), kOk) << "fault " << k;
        }
        EXPECT_EQ(close(), kOk) << "fault " << k;
        EXPECT_EQ(bytes(file), source) << "fault " << k;
        EXPECT_EQ(open(target, 0), kOk) << "fault " << k;
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(readRaw(names[i].c_str(), ZENTROVA_FOLDER_BIN), contents[i]) << "fault " << k;
        EXPECT_EQ(close(), kOk);
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().find(".ucf"), std::string::npos) << "fault " << k;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".ucf") != std::string::npos) fs::remove(e.path());
        return fired;
    });
    EXPECT_GT(faulted, 100) << "the faults reached the library";
}

// Writing a file into a new archive while memory runs out at any allocation of the stream's
// open, writes and close: a file whose stream answered success throughout is in the archive
// whole. The stream's close is where the entry is completed, so a completion that fails must
// be its answer.
TEST_F(ZipPackage, WritingAFileRunningOutOfMemory) {
    const std::string file = path("made.kvd");
    const std::string first(3000, 'a'), second(6000, 'b');
    const int64_t faulted = allocfault::Sweep([&](int64_t k) {
        fs::remove(file);
        EXPECT_EQ(open(file, 1), kOk);
        EXPECT_EQ(writeRaw("first.dat", first, ZENTROVA_FOLDER_BIN), kOk);
        HostOut out;
        allocfault::Arm(k);
        Rec opened = R(P<KVDFile_OpenFileForWritingProc>(s.pkg, 15)(package, "second.dat", &out.context,
                                                                      &out.tablePtr, 1, 1, ZENTROVA_FOLDER_BIN,
                                                                      nullptr, 0));
        bool whole = opened == kOk;
        if (whole) {
            whole = out.write(second);
            whole = out.close() == 0 && whole;
        }
        const bool fired = allocfault::Disarm();
        EXPECT_EQ(close(), kOk) << "fault " << k;
        EXPECT_EQ(open(file, 0), kOk) << "fault " << k;
        EXPECT_EQ(readRaw("first.dat", ZENTROVA_FOLDER_BIN), first) << "fault " << k;
        if (whole) {
            EXPECT_EQ(readRaw("second.dat", ZENTROVA_FOLDER_BIN), second) << "fault " << k;
        } else {
            // A file the host was told of failing is not there at all: neither a part of its
            // data, nor an empty file, nor an entry that cannot be read (a record of data never
            // written).
            EXPECT_FALSE(readIfThere("second.dat", ZENTROVA_FOLDER_BIN)) << "fault " << k;
        }
        EXPECT_EQ(close(), kOk);
        return fired;
    });
    EXPECT_GT(faulted, 20) << "the faults reached the library";

    // A flush that answers success leaves a stream that completes its entry.
    const int64_t flushFaults = allocfault::Sweep([&](int64_t k) {
        fs::remove(file);
        EXPECT_EQ(open(file, 1), kOk);
        HostOut out;
        EXPECT_EQ(R(P<KVDFile_OpenFileForWritingProc>(s.pkg, 15)(package, "second.dat", &out.context, &out.tablePtr,
                                                                 1, 1, ZENTROVA_FOLDER_BIN, nullptr, 0)),
                  kOk);
        allocfault::Arm(k);
        bool whole = out.write(second);
        whole = out.table.flush(out.context) == 0 && whole;
        const bool fired = allocfault::Disarm();
        const uint32_t closed = out.close();
        if (whole) {
            EXPECT_EQ(closed, 0u) << "fault " << k;
        }
        EXPECT_EQ(close(), kOk) << "fault " << k;
        if (whole) {
            EXPECT_EQ(open(file, 0), kOk) << "fault " << k;
            EXPECT_EQ(readRaw("second.dat", ZENTROVA_FOLDER_BIN), second) << "fault " << k;
            EXPECT_EQ(close(), kOk);
        }
        return fired;
    });
    EXPECT_GT(flushFaults, 0) << "the faults reached the flush";
}

// Replacing a file of a package opened for reading while memory runs out at any allocation of
// the replace: the file then holds the new data when the host heard success throughout, and
// otherwise the old data or nothing (the replace removes the old file first), never an empty
// or a partial one; a save as stores what the package read.
TEST_F(ZipPackage, ReplacingAFileRunningOutOfMemory) {
    const std::string source = path("source.kvd"), target = path("target.kvd");
    const std::string before = "the old data", after(5000, 'n');
    ASSERT_EQ(open(source, 1), kOk);
    ASSERT_EQ(writeRaw("f.dat", before, ZENTROVA_FOLDER_BIN), kOk);
    ASSERT_EQ(close(), kOk);
    auto state = [&] {
        const std::optional<std::string> data = readIfThere("f.dat", ZENTROVA_FOLDER_BIN);
        if (!data) return std::string("none");
        return *data == before ? std::string("old") : *data == after ? std::string("new") : "other";
    };
    const int64_t faulted = allocfault::Sweep([&](int64_t k) {
        EXPECT_EQ(open(source, 0), kOk);
        HostOut out;
        allocfault::Arm(k);
        bool whole = R(P<KVDFile_OpenFileForWritingProc>(s.pkg, 15)(package, "f.dat", &out.context, &out.tablePtr, 1,
                                                                   1, ZENTROVA_FOLDER_BIN, nullptr, 0)) == kOk;
        if (whole) {
            whole = out.write(after);
            whole = out.close() == 0 && whole;
        }
        const bool fired = allocfault::Disarm();
        const std::string now = state();
        if (whole) {
            EXPECT_EQ(now, "new") << "fault " << k;
        } else {
            EXPECT_TRUE(now == "old" || now == "none") << now << ", fault " << k;
        }
        EXPECT_EQ(save(target, nullptr, nullptr), kOk) << "fault " << k;
        EXPECT_EQ(close(), kOk);
        EXPECT_EQ(open(target, 0), kOk);
        EXPECT_EQ(state(), now) << "fault " << k;
        EXPECT_EQ(close(), kOk);
        return fired;
    });
    EXPECT_GT(faulted, 20) << "the faults reached the library";
}

// A library item removed through its handle is gone for reading too (it read as before until
// the package was saved), and a file written anew under its name reads as the new one.
TEST_F(ZipPackage, ARemovedItemIsNotReadAgain) {
    const std::string file = path("items.kvd");
    ASSERT_EQ(open(file, 1), kOk);
    ASSERT_EQ(writeRaw("f.xml", "<f/>", ZENTROVA_FOLDER_LIBRARY), kOk);
    ASSERT_EQ(close(), kOk);
    for (uint32_t mode : {0u, 3u}) {
        ASSERT_EQ(open(file, mode), kOk);
        void* item = nullptr;
        ASSERT_EQ(R(P<KVDFile_FindItemProc>(s.pkg, ZENTROVA_KVDFILE_FIND_ITEM)(package, "f.xml", &item,
                                                                             ZENTROVA_FOLDER_LIBRARY)),
                  kOk);
        ASSERT_NE(item, nullptr);
        const ZentrovaItemOps* ops = *static_cast<const ZentrovaItemOps* const*>(item);
        EXPECT_EQ(ops->remove(item), 1);  // the item belongs to the package
        HostIn in;
        EXPECT_EQ(R(P<KVDFile_OpenFileForReadingProc>(s.pkg, 13)(package, "f.xml", &in.context, &in.tablePtr,
                                                                 ZENTROVA_FOLDER_LIBRARY)),
                  (Rec{3, 9, 3}))
            << mode;
        EXPECT_EQ(in.context, nullptr);
        ASSERT_EQ(writeRaw("f.xml", "<g/>", ZENTROVA_FOLDER_LIBRARY), kOk);
        EXPECT_EQ(readRaw("f.xml", ZENTROVA_FOLDER_LIBRARY), "<g/>") << mode;
        ASSERT_EQ(close(), kOk);
    }
}

// Files may grow to a limit only while the body runs (writes past it fail as on a full disk).
template <class Body>
void WithFileSizeLimit(rlim_t limit, Body&& body) {
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    void (*signalBefore)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit during = before;
    during.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &during), 0);
    body();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signalBefore);
}

// A file whose data stops going through (a disk that fills) fails its write or its close,
// and is then not in the package at all: the part that went through is not read, saved or
// committed as the file. Written into a temporary file (modes 0 and 3) and into a new
// archive directly (mode 1).
TEST_F(ZipPackage, AFileWhoseWriteFailsIsNotLeftHalfWritten) {
    constexpr rlim_t kLimit = 200000;
    struct rlimit limits {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limits), 0);
    if (limits.rlim_max != RLIM_INFINITY && limits.rlim_max < kLimit) GTEST_SKIP() << "the file size limit is lower";
    const std::string source = path("source.kvd");
    std::string big(400000, ' ');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + (i * 7919 + i / 13) % 26);
    ASSERT_EQ(open(source, 1), kOk);
    ASSERT_EQ(writeRaw("f.dat", "the old data", ZENTROVA_FOLDER_BIN), kOk);
    ASSERT_EQ(close(), kOk);
    auto writeBig = [&](const char* name) {
        HostOut out;
        bool whole = false;
        WithFileSizeLimit(kLimit, [&] {
            if (R(P<KVDFile_OpenFileForWritingProc>(s.pkg, 15)(package, name, &out.context, &out.tablePtr, 1, 0,
                                                                 ZENTROVA_FOLDER_BIN, nullptr, 0)) == kOk) {
                whole = out.write(big);
                whole = out.close() == 0 && whole;
            }
        });
        return whole;
    };
    auto absent = [&](const char* name) { return !readIfThere(name, ZENTROVA_FOLDER_BIN); };
    for (uint32_t mode : {0u, 3u}) {
        const std::string target = path("saved" + std::to_string(mode) + ".kvd");
        ASSERT_EQ(open(source, mode), kOk);
        EXPECT_FALSE(writeBig("f.dat")) << mode;
        EXPECT_TRUE(absent("f.dat")) << mode;
        ASSERT_EQ(save(target, nullptr, nullptr), kOk) << mode;
        ASSERT_EQ(close(), kOk);
        ASSERT_EQ(open(target, 0), kOk);
        EXPECT_TRUE(absent("f.dat")) << mode;
        ASSERT_EQ(close(), kOk);
    }
    const std::string made = path("made.kvd");
    ASSERT_EQ(open(made, 1), kOk);
    EXPECT_FALSE(writeBig("g.dat"));
    EXPECT_TRUE(absent("g.dat"));
    ASSERT_EQ(writeRaw("h.dat", "after", ZENTROVA_FOLDER_BIN), kOk);
    ASSERT_EQ(close(), kOk);
    ASSERT_EQ(open(made, 0), kOk);
    EXPECT_TRUE(absent("g.dat"));
    EXPECT_EQ(readRaw("h.dat", ZENTROVA_FOLDER_BIN), "after");
    ASSERT_EQ(close(), kOk);
}

// Closing a new archive while memory runs out at any allocation of the close: a close that
// fails leaves the package open, and the next close (with memory to spare) finishes it with
// every file whole. One file is written while another is open, so that it waits in a
// temporary file for the commit to copy it; the other two are written into the archive
// directly.
TEST_F(ZipPackage, ClosingANewArchiveRunningOutOfMemory) {
    const std::string file = path("made.kvd");
    const std::string first(3000, 'a'), beside(5000, 'b'), last(4000, 'c');
    int64_t failedCloses = 0;
    const int64_t faulted = allocfault::Sweep([&](int64_t k) {
        fs::remove(file);
        EXPECT_EQ(open(file, 1), kOk);
        HostOut a, b;
        auto openOut = [&](const char* name, HostOut& out) {
            return R(P<KVDFile_OpenFileForWritingProc>(s.pkg, 15)(package, name, &out.context, &out.tablePtr, 1, 1,
                                                                  ZENTROVA_FOLDER_BIN, nullptr, 0));
        };
        EXPECT_EQ(openOut("first.dat", a), kOk);
        EXPECT_EQ(openOut("beside.dat", b), kOk);
        EXPECT_TRUE(a.write(first));
        EXPECT_TRUE(b.write(beside));
        EXPECT_EQ(a.close(), 0u);
        EXPECT_EQ(b.close(), 0u);
        EXPECT_EQ(writeRaw("last.dat", last, ZENTROVA_FOLDER_BIN), kOk);
        allocfault::Arm(k);
        const Rec closed = close();
        const bool fired = allocfault::Disarm();
        if (!(closed == kOk)) {
            ++failedCloses;
            EXPECT_EQ(close(), kOk) << "fault " << k;
        }
        if (package) return fired;
        EXPECT_EQ(open(file, 0), kOk) << "fault " << k;
        EXPECT_EQ(readRaw("first.dat", ZENTROVA_FOLDER_BIN), first) << "fault " << k;
        EXPECT_EQ(readRaw("beside.dat", ZENTROVA_FOLDER_BIN), beside) << "fault " << k;
        EXPECT_EQ(readRaw("last.dat", ZENTROVA_FOLDER_BIN), last) << "fault " << k;
        EXPECT_EQ(close(), kOk);
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().find(".ucf"), std::string::npos) << "fault " << k;
        return fired;
    });
    EXPECT_GT(faulted, 20) << "the faults reached the library";
    EXPECT_GT(failedCloses, 10) << "the faults reached the commit";
}

// Streams of one file open at once, over data in the archive and over data written since the
// package was opened: closing one stream leaves the others whole, a reader of a file written
// anew meanwhile reads the data it was opened on to its end, and the writer's data is the file.
TEST_F(ZipPackage, StreamsOfOneFileAtOnce) {
    const std::string file = path("streams.kvd"), saved = path("saved.kvd");
    const std::string old(3000, 'o'), next(5000, 'n');
    ASSERT_EQ(open(file, 1), kOk);
    ASSERT_EQ(writeRaw("f.dat", old, ZENTROVA_FOLDER_BIN), kOk);
    ASSERT_EQ(close(), kOk);
    auto openIn = [&](HostIn& in) {
        return R(P<KVDFile_OpenFileForReadingProc>(s.pkg, 13)(package, "f.dat", &in.context, &in.tablePtr,
                                                             ZENTROVA_FOLDER_BIN));
    };
    auto readSome = [](HostIn& in) {
        char buffer[1000];
        uint64_t n = 0;
        EXPECT_EQ(in.table.read(in.context, buffer, sizeof buffer, &n), 0u);
        return std::string(buffer, n);
    };
    enum Order { kReaderClosedFirst, kWriterClosedFirst, kSecondReader };
    for (bool written : {false, true}) {
        for (Order order : {kReaderClosedFirst, kWriterClosedFirst, kSecondReader}) {
            SCOPED_TRACE(std::string(written ? "written since the open" : "in the archive") + ", case " +
                         std::to_string(order));
            ASSERT_EQ(open(file, 0), kOk);
            if (written) {
                ASSERT_EQ(writeRaw("f.dat", old, ZENTROVA_FOLDER_BIN), kOk);
            }
            HostIn in;
            ASSERT_EQ(openIn(in), kOk);
            std::string got = readSome(in);
            if (order == kSecondReader) {
                HostIn other;
                ASSERT_EQ(openIn(other), kOk);
                EXPECT_EQ(other.readAll(), old);
                EXPECT_EQ(other.close(), 0u);
                got += in.readAll();
                EXPECT_EQ(in.close(), 0u);
            } else {
                HostOut out;
                ASSERT_EQ(R(P<KVDFile_OpenFileForWritingProc>(s.pkg, 15)(package, "f.dat", &out.context, &out.tablePtr,
                                                                       1, 1, ZENTROVA_FOLDER_BIN, nullptr, 0)),
                          kOk);
                EXPECT_TRUE(out.write(next));
                if (order == kReaderClosedFirst) {
                    got += in.readAll();
                    EXPECT_EQ(in.close(), 0u);
                    EXPECT_EQ(out.close(), 0u) << "the writer's data is lost";
                } else {
                    EXPECT_EQ(out.close(), 0u);
                    got += in.readAll();
                    EXPECT_EQ(in.close(), 0u);
                }
                EXPECT_EQ(readRaw("f.dat", ZENTROVA_FOLDER_BIN), next);
            }
            EXPECT_EQ(got, old) << "a reader reads the data it was opened on";
            ASSERT_EQ(save(saved, nullptr, nullptr), kOk);
            ASSERT_EQ(close(), kOk);
            ASSERT_EQ(open(saved, 0), kOk);
            EXPECT_EQ(readRaw("f.dat", ZENTROVA_FOLDER_BIN), order == kSecondReader ? old : next);
            ASSERT_EQ(close(), kOk);
        }
    }
}

// A host's file system whose temporary files have no name (the test host makes them with
// tmpfile), so that one closed cannot be opened again: files written outside an update, or
// beside a file written in place, read back, save and commit with their data.
TEST_F(ZipPackage, UnnamedTemporaryFilesOfAHostFileSystem) {
    host::StdioFileSystem fs;
    const std::string file = path("unnamed.kvd"), saved = path("unnamed-saved.kvd");
    const std::string first(3000, 'f'), second(5000, 's');
    // Mode 1: the second file goes into a temporary file while the first is written in place.
    ASSERT_EQ(openOver(fs, file, 1), kOk);
    HostOut inPlace;
    ASSERT_EQ(R(P<KVDFile_OpenFileForWritingProc>(s.pkg, 15)(package, "first.dat", &inPlace.context, &inPlace.tablePtr,
                                                           1, 1, ZENTROVA_FOLDER_BIN, nullptr, 0)),
              kOk);
    EXPECT_TRUE(inPlace.write(first));
    ASSERT_EQ(writeRaw("second.dat", second, ZENTROVA_FOLDER_BIN), kOk);
    EXPECT_EQ(inPlace.close(), 0u);
    ASSERT_EQ(close(), kOk);
    // Mode 0: written outside an update, read back, saved as.
    ASSERT_EQ(openOver(fs, file, 0), kOk);
    EXPECT_EQ(readRaw("second.dat", ZENTROVA_FOLDER_BIN), second);
    ASSERT_EQ(writeRaw("third.dat", first + second, ZENTROVA_FOLDER_BIN), kOk);
    EXPECT_EQ(readRaw("third.dat", ZENTROVA_FOLDER_BIN), first + second);
    ASSERT_EQ(save(saved, nullptr, nullptr), kOk);
    ASSERT_EQ(close(), kOk);
    ASSERT_EQ(open(saved, 0), kOk);
    EXPECT_EQ(readRaw("first.dat", ZENTROVA_FOLDER_BIN), first);
    EXPECT_EQ(readRaw("second.dat", ZENTROVA_FOLDER_BIN), second);
    EXPECT_EQ(readRaw("third.dat", ZENTROVA_FOLDER_BIN), first + second);
    ASSERT_EQ(close(), kOk);
}

// The host's close of the archive file failing, the last step of a package's close: the
// close reports it and the package stays, as after any failed close; the next close finds
// nothing left to close and ends the package, which the host could otherwise never let go.
TEST_F(ZipPackage, AFailedCloseOfTheArchiveEndsAtTheNextClose) {
    const Rec closeFailed{3, 5, 3};
    const std::string data(3000, 'd');
    pkgtest::FailingCallFileSystem fs;
    for (uint32_t mode : {0u, 1u, 3u}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        const std::string file = path("m" + std::to_string(mode) + ".kvd");
        if (mode != 1) {
            ASSERT_EQ(open(file, 1), kOk);
            ASSERT_EQ(writeRaw("kept.dat", data, ZENTROVA_FOLDER_BIN), kOk);
            ASSERT_EQ(close(), kOk);
        }
        auto use = [&] {
            ASSERT_EQ(openOver(fs, file, mode), kOk);
            if (mode == 1)
                EXPECT_EQ(writeRaw("kept.dat", data, ZENTROVA_FOLDER_BIN), kOk);
            else
                EXPECT_EQ(readRaw("kept.dat", ZENTROVA_FOLDER_BIN), data);
        };
        fs.failCall(-1);
        use();
        ASSERT_EQ(close(), kOk);
        const int64_t archiveClose = fs.lastCallOf("close");
        ASSERT_GE(archiveClose, 0);
        fs.failCall(archiveClose);
        use();
        EXPECT_EQ(close(), closeFailed);
        EXPECT_EQ(fs.failed, "close");
        ASSERT_NE(package, nullptr) << "the handle stays valid after a failed close";
        EXPECT_EQ(close(), kOk) << "the package could never be closed";
        EXPECT_EQ(package, nullptr);
    }
}

// A new package's commit over a host file system, failing at each of its host calls in
// turn (the archive's own writes into the host's temporary file, and its copy to the target),
// with targets that can seek and targets that cannot: the failed close keeps the package
// open with every part it was given, nothing but the whole package ever stands at the target,
// and the next close, with the fault gone, commits it whole.
TEST_F(ZipPackage, ACommitThatFailedOverAHostFileSystemIsDoneAgain) {
    const std::string first(3000, 'f'), second(70000, 's');
    // Every archive named on the command line, checked by zipfile in one run.
    const std::string check = "for a in sys.argv[1].split(','):\n"
                              "    z = zipfile.ZipFile(a)\n"
                              "    print(z.testzip(), z.namelist()[0], len(z.read('bin/first.dat')),"
                              " len(z.read('bin/second.dat')), z.read('DOMDocument.xml')[:12])\n";
    const std::string whole = "None mimetype 3000 70000 b'<DOMDocument'\n";
    for (bool seekable : {true, false}) {
        for (bool temporaries : {false, true}) {
            SCOPED_TRACE(std::string(seekable ? "a target that seeks" : "a target that cannot seek") +
                         (temporaries ? ", temporary files failing too" : ""));
            pkgtest::FailingCallFileSystem fs(seekable);
            fs.countTemporaries = temporaries;
            auto make = [&](const std::string& file) {
                ASSERT_EQ(openOver(fs, file, 1), kOk);
                ASSERT_EQ(writeRaw("first.dat", first, ZENTROVA_FOLDER_BIN), kOk);
                void* w = nullptr;
                ASSERT_EQ(R(P<KVDFile_OpenDocumentWriterProc>(s.pkg, 4)(package, nullptr, 1, 1, &w)), kOk);
                WriteDocument(s, w);
                ASSERT_EQ(R(P<KVDFile_CloseDocumentWriterProc>(s.pkg, 5)(package, w)), kOk);
                ASSERT_EQ(writeRaw("second.dat", second, ZENTROVA_FOLDER_BIN), kOk);
            };
            const std::string variant = std::to_string(seekable) + std::to_string(temporaries);
            std::string archives = path("clean" + variant + ".kvd"), expected = whole;
            fs.failCall(-1);
            make(archives);
            fs.failCall(-1);
            ASSERT_EQ(close(), kOk);
            const int64_t calls = fs.calls;
            ASSERT_GT(calls, 3);
            int64_t failedCloses = 0;
            for (int64_t k = 0; k < calls; ++k) {
                const std::string file = path("k" + variant + "-" + std::to_string(k) + ".kvd");
                const std::string where = "call " + std::to_string(k);
                fs.failCall(-1);
                make(file);
                fs.failCall(k);
                const Rec closed = close();
                const std::string failed = fs.failed;
                fs.failCall(-1);
                if (!(closed == kOk)) {
                    ++failedCloses;
                    EXPECT_EQ(closed, (Rec{3, 5, 3})) << where << " (" << failed << ")";
                    ASSERT_NE(package, nullptr);
                    // Nothing, or the whole package (when only the host's last close of a
                    // file failed, after the archive was in place).
                    if (fs::exists(file)) {
                        archives += "," + file;
                        expected += whole;
                    }
                    EXPECT_EQ(close(), kOk) << where << " (" << failed << "): the close is not done again";
                }
                if (package) {
                    ADD_FAILURE() << where << ": the package could not be closed";
                    P<KVDFile_DestroyProc>(s.pkg, 1)(package);
                    package = nullptr;
                    continue;
                }
                archives += "," + file;
                expected += whole;
            }
            EXPECT_GT(failedCloses, calls / 2) << "the faults reached the commit";
            EXPECT_EQ(python(check, archives), expected);
        }
    }
}

// An archive made elsewhere whose names no look-up takes as they stand (a doubled or a "."
// segment, back-slashed climbs, a name within the folder that starts like a drive): the
// listing leaves them out, and every item it gives opens by the name it gave.
TEST_F(ZipPackage, TheListingGivesOnlyNamesTheLookUpOpens) {
    const std::string file = path("odd.kvd");
    python("z = zipfile.ZipFile(sys.argv[1], 'w')\n"
           "z.writestr('mimetype', 'application/vnd.tarvo.kvd')\n"
           "for n in ['LIBRARY//x.png', 'LIBRARY/./y.png', 'LIBRARY/..\\\\..\\\\bs.txt', 'LIBRARY/ok.png',"
           " 'LIBRARY/sub/in.png', 'LIBRARY/x:dat']:\n"
           "    z.writestr(n, n)\n"
           "z.close()\n",
           file);
    ASSERT_EQ(open(file, 0), kOk);
    std::vector<std::string> listed;
    void* previous = nullptr;
    for (;;) {
        void* item = nullptr;
        ZentrovaError* e = P<KVDFile_GetNextItemProc>(s.pkg, 11)(package, previous, &item, 0);
        if (previous) Ops(previous).destroy(previous);
        ASSERT_EQ(R(e), kOk);
        if (!item) break;
        const std::string path = ItemPath(item);
        listed.push_back(path);
        HostIn in;
        EXPECT_EQ(R(P<KVDFile_OpenItemForReadingProc>(s.pkg, 14)(package, item, &in.context, &in.tablePtr)), kOk) << path;
        if (in.context) {
            EXPECT_EQ(in.readAll(), path);
            in.close();
        }
        void* found = nullptr;
        EXPECT_EQ(R(P<KVDFile_FindItemProc>(s.pkg, 12)(package, path.substr(8).c_str(), &found, 0)), kOk) << path;
        EXPECT_NE(found, nullptr) << path;
        EXPECT_EQ(readRaw(path.substr(8).c_str(), 0), path);
        previous = item;
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"LIBRARY/ok.png", "LIBRARY/sub/in.png"}));
}

// An archive another tool made: iteration stays inside LIBRARY/, a folder copy keeps the
// entry times, a look-up of a missing name finds nothing.
TEST_F(ZipPackage, ItemsOfAnArchiveMadeElsewhere) {
    const std::string file = path("made.kvd");
    python("z = zipfile.ZipFile(sys.argv[1], 'w')\n"
           "z.writestr(zipfile.ZipInfo('mimetype'), 'application/vnd.tarvo.kvd')\n"
           "for n in ['LIBRARY/', 'LIBRARY/sub/', 'LIBRARYX/']: z.writestr(zipfile.ZipInfo(n), '')\n"
           "z.writestr('LIBRARY/a.xml', '<a/>')\n"
           "z.writestr(zipfile.ZipInfo('LIBRARY/sub/b.xml', (2020, 5, 17, 10, 30, 20)), '<b/>',\n"
           "           zipfile.ZIP_DEFLATED)\n"
           "z.writestr('LIBRARYX/c.xml', '<c/>')\n"
           "z.close()\n",
           file);
    ASSERT_EQ(open(file, 0), kOk);
    std::vector<std::string> paths;
    void* previous = nullptr;
    for (;;) {
        void* item = nullptr;
        ASSERT_EQ(R(P<KVDFile_GetNextItemProc>(s.pkg, 11)(package, previous, &item, 0)), kOk);
        if (previous) Ops(previous).destroy(previous);
        if (!item) break;
        paths.push_back(ItemPath(item));
        previous = item;
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"LIBRARY/a.xml", "LIBRARY/sub/b.xml"}));

    void* item = reinterpret_cast<void*>(0x1);
    ASSERT_EQ(R(P<KVDFile_FindItemProc>(s.pkg, 12)(package, "none.xml", &item, 0)), kOk);
    EXPECT_EQ(item, nullptr);
    void* sub = nullptr;
    ASSERT_EQ(R(P<KVDFile_FindItemProc>(s.pkg, 12)(package, "sub/", &sub, 0)), kOk);
    ASSERT_NE(sub, nullptr);
    void* copy = nullptr;
    ASSERT_EQ(R(P<KVDFile_CopyLibraryFolderProc>(s.pkg, 10)(package, sub, "copy", &copy, 0, 0)), kOk);
    ASSERT_EQ(save(path("copied.kvd"), nullptr, nullptr), kOk);
    ASSERT_EQ(close(), kOk);
    EXPECT_EQ(python("z = zipfile.ZipFile(sys.argv[1])\n"
                     "print(z.testzip(), z.read('LIBRARY/copy/b.xml').decode(),\n"
                     "      z.getinfo('LIBRARY/copy/b.xml').date_time)\n",
                     path("copied.kvd")),
              "None <b/> (2020, 5, 17, 10, 30, 20)\n");
}

TEST_F(ZipPackage, OpenFailures) {
    EXPECT_EQ(open(path("missing.kvd"), 0), (Rec{3, 2, 3}));
    EXPECT_EQ(package, nullptr);
    std::ofstream(path("not-a-zip.kvd")) << "plain text";
    EXPECT_EQ(open(path("not-a-zip.kvd"), 0), (Rec{3, 2, 3}));
    EXPECT_EQ(package, nullptr);
}

// Archives other tools write: one without entries opens (word 7) as an empty package, and
// a save (word 8) of one whose folder record carries data writes a sound archive.
TEST_F(ZipPackage, ArchivesOfOtherToolsOpenAndSaveSound) {
    python("zipfile.ZipFile(sys.argv[1], 'w').close()\n", path("empty.kvd"));
    ASSERT_EQ(open(path("empty.kvd"), 0), kOk);
    ASSERT_EQ(close(), kOk);

    python("z = zipfile.ZipFile(sys.argv[1], 'w')\n"
           "z.writestr('mimetype', 'application/vnd.tarvo.kvd')\n"
           "z.writestr(zipfile.ZipInfo('LIBRARY/d/'), b'folder bytes')\n"
           "z.writestr('LIBRARY/d/a.xml', '<a/>')\n"
           "z.close()\n",
           path("folder.kvd"));
    ASSERT_EQ(open(path("folder.kvd"), 0), kOk);
    ASSERT_EQ(save(path("saved.kvd"), nullptr, nullptr), kOk);
    ASSERT_EQ(close(), kOk);
    std::string out;
    EXPECT_EQ(host::Run("unzip -tq " + path("saved.kvd") + " 2>&1", &out), 0) << out;
    EXPECT_EQ(python("z = zipfile.ZipFile(sys.argv[1])\n"
                     "i = z.getinfo('LIBRARY/d/')\n"
                     "print(z.testzip(), i.CRC, i.file_size, z.read('LIBRARY/d/a.xml').decode())\n",
                     path("saved.kvd")),
              "None 0 0 <a/>\n");
    ASSERT_EQ(open(path("saved.kvd"), 0), kOk);
    ASSERT_EQ(close(), kOk);
}

}  // namespace
