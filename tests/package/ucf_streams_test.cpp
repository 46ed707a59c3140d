// Zip container entries and their streams: CRC-32 and size recorded when an output stream
// is finished, entry times, compression, reads, damaged data, archives opened through a
// host file system, and entries that cannot be finished.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/error.h"
#include "host/host.h"
#include "host/test_files.h"
#include "package/bridges.h"
#include "package/c_tables.h"
#include "tests/package/failing_file_system.h"
#include "ucf_kit.h"

namespace {

using namespace ucftest;
using pkgtest::FailingCallFileSystem;

constexpr const char* kMime = "application/vnd.tarvo.kvd";

uint32_t Crc(const std::string& s) {
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
}

// A host file system over stdio, handed to the library as a host table; writes fail once
// the budget is spent.
struct BudgetFileSystem : host::StdioFileSystem {
    BudgetFileSystem() : host::StdioFileSystem(true, "w+b") {}
};

class UcfStreams : public UcfTest {
protected:
    void SetUp() override {
        UcfTest::SetUp();
        makeZip("in.zip", {{"mimetype", kMime}, {"data.bin", std::string(100, 'q'), true}});
    }
};

TEST_F(UcfStreams, OutputStreamRecordsSizeAndCrc) {
    struct Case {
        uint32_t mode;
        uint8_t keepCRC;
        bool crcKnown;  // in an update the package library computes it itself
    } cases[] = {{0, 1, true}, {0, 0, false}, {3, 1, true}, {1, 1, true}, {1, 0, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE("mode " + std::to_string(k.mode) + " crc flag " + std::to_string(k.keepCRC));
        const std::string name = "out" + std::to_string(k.mode) + std::to_string(k.keepCRC) + ".zip";
        if (k.mode != 1) makeZip(name, {{"mimetype", kMime}});
        ContainerPtr c = open(name, k.mode);
        ASSERT_TRUE(c);
        EntryPtr f = File(*c, "x.bin", 0);
        uint64_t size = 99;
        ASSERT_EQ(f->getSize(&size), 0u);
        EXPECT_EQ(size, 0u) << "a file never written";
        xqvs::IQVSOutputStream* out = nullptr;
        ASSERT_EQ(f->openOutputStream(&out, nullptr, k.keepCRC), 0u);
        EXPECT_EQ(out->write("abc", 3), 3u);
        EXPECT_EQ(out->write("", 0), 0u);
        EXPECT_EQ(out->write("def", 3), 3u);
        delete out;
        ASSERT_EQ(f->getSize(&size), 0u);
        EXPECT_EQ(size, 6u);
        uint32_t crc = 1;
        ASSERT_EQ(f->getCRC32(&crc), 0u);
        EXPECT_EQ(crc, k.crcKnown ? Crc("abcdef") : 0u);
        if (k.mode == 1) {
            ASSERT_EQ(c->close(), 0u);
        } else {
            ASSERT_EQ(c->saveAs(path("saved.zip").c_str()), 0u);
        }
        const std::string file = k.mode == 1 ? name : "saved.zip";
        EXPECT_EQ(pythonRead(file, "x.bin"), "abcdef");
        EXPECT_NE(pythonList(file).find("testzip None"), std::string::npos);
    }
}

TEST_F(UcfStreams, ReadGivesTheDataThenTheEnd) {
    ContainerPtr c = open("in.zip", 0);
    EntryPtr f = File(*c, "data.bin");
    xqvs::IQVSInputStream* raw = nullptr;
    ASSERT_EQ(f->openInputStream(&raw), 0u);
    std::unique_ptr<xqvs::IQVSInputStream> in(raw);
    std::vector<char> buffer(16192);
    EXPECT_EQ(in->read(buffer.data(), buffer.size()), 100u);
    EXPECT_EQ(std::string(buffer.data(), 100), std::string(100, 'q'));
    EXPECT_EQ(in->read(buffer.data(), buffer.size()), 0u);
    EXPECT_EQ(in->getPosition(), 100u);
    // Two streams of one file one after another, and one beside the other.
    EXPECT_EQ(Get(*c, "data.bin", 3), std::string(100, 'q'));
}

// Damaged data is a failure of the read, never a short entry that looks complete.
TEST_F(UcfStreams, DamagedDataFailsTheRead) {
    const std::string payload(1000, 'A');
    for (bool deflated : {false, true}) {
        SCOPED_TRACE(deflated ? "deflated" : "stored");
        makeZip("bad.zip", {{"mimetype", kMime}, {"data.bin", payload, deflated}});
        std::string bytes = ReadFile(path("bad.zip"));
        // The local header of data.bin follows the mimetype entry; spoil a byte in the middle
        // of its data.
        const size_t header = bytes.find("data.bin");
        ASSERT_NE(header, std::string::npos);
        bytes[header + 8 + (deflated ? 5 : 500)] ^= 0x55;
        WriteFile(path("bad.zip"), bytes);
        ContainerPtr c = open("bad.zip", 0);
        ASSERT_TRUE(c);
        EntryPtr f = File(*c, "data.bin");
        xqvs::IQVSInputStream* raw = nullptr;
        ASSERT_EQ(f->openInputStream(&raw), 0u);
        std::unique_ptr<xqvs::IQVSInputStream> in(raw);
        EXPECT_THROW(ReadStream(*in, 64), zent::error);
    }
}

TEST_F(UcfStreams, EntryTimesAreKeptAsMsDosDateAndTime) {
    ContainerPtr c = open("in.zip", 0);
    {
        EntryPtr fresh = File(*c, "never.xml", 0);
        uint32_t time = 99;
        ASSERT_EQ(fresh->getModificationTime(&time), 0u);
        EXPECT_EQ(time, 0u) << "never set";
    }
    EntryPtr f = File(*c, "t.xml", 0);
    const uint32_t odd = 0x12345678;
    xqvs::IQVSOutputStream* out = nullptr;
    ASSERT_EQ(f->openOutputStream(&out, &odd, 0), 0u);
    out->write("one", 3);
    delete out;
    uint32_t time = 0;
    ASSERT_EQ(f->getModificationTime(&time), 0u);
    EXPECT_EQ(time, odd);

    // Once written since the open, the time can no longer change: with a time the call
    // fails and the data stays; without one the data is replaced.
    const uint32_t other = 0x11112222;
    out = nullptr;
    EXPECT_EQ(f->openOutputStream(&out, &other, 0), 1u);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(Get(*c, "t.xml"), "one");
    ASSERT_EQ(f->openOutputStream(&out, nullptr, 0), 0u);
    out->write("two", 3);
    delete out;
    EXPECT_EQ(Get(*c, "t.xml"), "two");

    const uint32_t when = DosTime({"", "", false, 2010, 6, 15, 12, 30, 44});
    ASSERT_EQ(Put(*c, "when.xml", "<w/>", 1, &when), 0u);
    ASSERT_EQ(c->saveAs(path("out.zip").c_str()), 0u);
    const std::string listing = pythonList("out.zip");
    EXPECT_NE(listing.find("when.xml 8 "), std::string::npos) << listing;
    EXPECT_NE(listing.find("2010-06-15 12:30:44"), std::string::npos) << listing;
}

TEST_F(UcfStreams, CompressionFlag) {
    struct Case {
        const char* name;
        uint32_t flag;
        int method;
    } cases[] = {{"one.txt", 1, 8}, {"two.txt", 2, 0}, {"zero.txt", 0, 0}, {"big.txt", 0xFFFFFFFF, 0}};
    ContainerPtr c = open("in.zip", 0);
    const std::string data(400, 'z');
    for (const Case& k : cases) ASSERT_EQ(Put(*c, k.name, data, k.flag), 0u) << k.name;
    ASSERT_EQ(c->saveAs(path("out.zip").c_str()), 0u);
    const std::string listing = pythonList("out.zip");
    for (const Case& k : cases)
        EXPECT_NE(listing.find(std::string(k.name) + " " + std::to_string(k.method) + " "), std::string::npos)
            << k.name << "\n" << listing;
    EXPECT_NE(listing.find("testzip None"), std::string::npos) << listing;
}

// Through a host file system: the access modes the host sees, and the container's own copy
// of the bridge after the factory and its bridge are gone.
TEST_F(UcfStreams, HostFileSystemCarriesTheArchive) {
    BudgetFileSystem fs;
    ContainerPtr writer;
    {
        zent::PrivateZentrovaIQVSFileSystem bridge(static_cast<xqvs::IQVSFileSystem*>(&fs),
                                                   zent::GetQVSFileSystemProcs(), false);
        writer = open("host.zip", 1, &bridge);
    }
    ASSERT_TRUE(writer);
    // The new archive is written into a temporary file of the host's; its name is opened
    // (for writing) only when the commit is done.
    EXPECT_TRUE(fs.opened.empty());
    ASSERT_EQ(writer->setMimeType(kMime), 0u);
    ASSERT_EQ(Put(*writer, "DOMDocument.xml", std::string(3000, 'w'), 1, nullptr, 1), 0u);
    EXPECT_FALSE(std::ifstream(path("host.zip")).good());
    ASSERT_EQ(writer->close(), 0u);
    ASSERT_EQ(fs.opened.size(), 1u);
    EXPECT_EQ(fs.opened[0], path("host.zip") + " 1");
    writer.reset();
    EXPECT_TRUE(unzipTests("host.zip"));
    EXPECT_EQ(pythonRead("host.zip", "DOMDocument.xml"), std::string(3000, 'w'));

    zent::PrivateZentrovaIQVSFileSystem bridge(static_cast<xqvs::IQVSFileSystem*>(&fs),
                                               zent::GetQVSFileSystemProcs(), false);
    ContainerPtr reader = open("host.zip", 3, &bridge);
    ASSERT_TRUE(reader);
    EXPECT_EQ(fs.opened.back(), path("host.zip") + " 0");
    EXPECT_EQ(Get(*reader, "DOMDocument.xml"), std::string(3000, 'w'));
}

// Saved as a new archive through a host file system, whose open for reading and writing
// need not make a file: the package goes on reading its files and saves again.
TEST_F(UcfStreams, SavedOverAHostFileSystemReadsAndSavesAgain) {
    // Its read-and-write open ("r+b") makes no file; its temporary files have names, so that
    // the package can open them again.
    struct NamedTemporaries : host::StdioFileSystem {
        std::string folder;
        int made = 0;
        bool refuseArchives = false;
        xqvs::IQVSFile* openExistingFile(const char* path, uint32_t mode) override {
            const std::string name = path;
            if (refuseArchives && name.size() > 4 && name.compare(name.size() - 4, 4, ".zip") == 0) return nullptr;
            return host::StdioFileSystem::openExistingFile(path, mode);
        }
        xqvs::IQVSFile* createTempFile() override {
            const std::string name = folder + "/temporary" + std::to_string(made++);
            FILE* f = fopen(name.c_str(), "w+b");
            return f ? new host::StdioFile(f, name, 2, true, &budget) : nullptr;
        }
    } fs;
    fs.folder = path("");
    zent::PrivateZentrovaIQVSFileSystem bridge(static_cast<xqvs::IQVSFileSystem*>(&fs),
                                               zent::GetQVSFileSystemProcs(), false);
    for (uint32_t mode : {0u, 3u}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        const std::string first = "first" + std::to_string(mode) + ".zip";
        const std::string second = "second" + std::to_string(mode) + ".zip";
        ContainerPtr c = open("in.zip", mode, &bridge);
        ASSERT_TRUE(c);
        ASSERT_EQ(Put(*c, "before.bin", "written before the save"), 0u);
        ASSERT_EQ(c->saveAs(path(first).c_str()), 0u);
        EXPECT_EQ(fs.opened.back(), path(first) + " 1") << "the new archive is asked for writing alone";
        EXPECT_EQ(Get(*c, "before.bin"), "written before the save");
        EXPECT_EQ(Get(*c, "data.bin"), std::string(100, 'q'));
        ASSERT_EQ(Put(*c, "after.bin", "written after it"), 0u);
        ASSERT_EQ(c->saveAs(path(second).c_str()), 0u);
        EXPECT_EQ(Get(*c, "after.bin"), "written after it");
        ASSERT_EQ(c->close(), 0u);
        c.reset();
        for (const std::string& file : {first, second}) {
            EXPECT_NE(pythonList(file).find("testzip None"), std::string::npos) << file;
            EXPECT_EQ(pythonRead(file, "before.bin"), "written before the save") << file;
            EXPECT_EQ(pythonRead(file, "data.bin"), std::string(100, 'q')) << file;
        }
        EXPECT_EQ(pythonRead(second, "after.bin"), "written after it");
    }
    // A file system that cannot open the new archive again: the save still stands.
    fs.refuseArchives = true;
    ContainerPtr c = open("in.zip", 0, &bridge);
    ASSERT_TRUE(c);
    ASSERT_EQ(Put(*c, "before.bin", "written before the save"), 0u);
    ASSERT_EQ(c->saveAs(path("refused.zip").c_str()), 0u);
    ASSERT_EQ(c->close(), 0u);
    c.reset();
    EXPECT_NE(pythonList("refused.zip").find("testzip None"), std::string::npos);
    EXPECT_EQ(pythonRead("refused.zip", "before.bin"), "written before the save");
}

// A save as onto the archive the package reads: through a host's file system, which
// truncates the file it opens for writing, it is refused and the archive stays whole; the
// library's own file system writes beside the archive and saves it.
TEST_F(UcfStreams, SavingOntoItsOwnArchive) {
    std::string big(1 << 20, 0);
    uint32_t x = 1;
    for (char& ch : big) ch = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    host::StdioFileSystem fs;
    zent::PrivateZentrovaIQVSFileSystem bridge(static_cast<xqvs::IQVSFileSystem*>(&fs),
                                               zent::GetQVSFileSystemProcs(), false);
    for (bool host : {true, false}) {
        SCOPED_TRACE(host ? "host file system" : "own file system");
        makeZip("self.zip", {{"mimetype", kMime}, {"a.bin", big, true}, {"b.bin", big, false}});
        ContainerPtr c = open("self.zip", 0, host ? &bridge : nullptr);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->saveAs(path("self.zip").c_str()), host ? 1u : 0u);
        EXPECT_EQ(Get(*c, "b.bin"), big);
        if (host) {
            EXPECT_EQ(c->saveAs(path("elsewhere.zip").c_str()), 0u) << "the package saves elsewhere";
        }
        ASSERT_EQ(c->close(), 0u);
        c.reset();
        EXPECT_NE(pythonList("self.zip").find("testzip None"), std::string::npos);
        EXPECT_EQ(pythonRead("self.zip", "a.bin"), big);
    }
}

// A new archive made through a host's file system, one of whose calls fails (each in turn):
// the mimetype, three files and the close. What the host was told went through is in the
// archive, and the archive is whole: a failed close is tried again and then succeeds, also
// after the host's own close of the archive failed, when nothing is left to close.
TEST_F(UcfStreams, ANewArchiveThroughAFailingFileSystem) {
    FailingCallFileSystem fs;
    fs.countTemporaries = true;  // the new archive is written into one until its commit
    zent::PrivateZentrovaIQVSFileSystem bridge(static_cast<xqvs::IQVSFileSystem*>(&fs),
                                               zent::GetQVSFileSystemProcs(), false);
    std::string expected;  // what Python should print of every archive kept
    std::vector<std::string> kept;
    int64_t k = 0;
    for (;; ++k) {
        fs.failCall(k);
        const std::string name = "new" + std::to_string(k) + ".zip";
        zent::UCF_ContainerFactory factory(&bridge);
        zent::ICustomContainer* raw = nullptr;
        if (factory.open(path(name).c_str(), 1, &raw, nullptr) != 0) {
            EXPECT_FALSE(fs.failed.empty()) << "an open that fails with no failing call";
            EXPECT_FALSE(std::ifstream(path(name)).good()) << "call " << k << ": a failed open left its archive";
            continue;
        }
        ContainerPtr c(raw);
        std::string listed = c->setMimeType(kMime) == 0 ? "mimetype 25\n" : "";
        for (int i = 0; i < 3; ++i) {
            const std::string file = "f" + std::to_string(i) + ".bin";
            const std::string data(1000 + 7000 * i, static_cast<char>('a' + i));
            EntryPtr e = File(*c, file, 0);
            xqvs::IQVSOutputStream* out = nullptr;
            if (!e || e->openOutputStream(&out, nullptr, 0) != 0) continue;
            bool whole = true;
            try {
                whole = out->write(data.data(), data.size()) == data.size();
            } catch (const zent::error&) {
                whole = false;
            }
            if (zent::FinishZipEntryStream(out) != 0) whole = false;
            delete out;
            if (whole) listed += file + " " + std::to_string(data.size()) + "\n";
        }
        uint32_t closed = c->close();
        for (int again = 0; closed != 0 && again < 2; ++again) closed = c->close();
        EXPECT_EQ(closed, 0u) << "call " << k << ": the close never succeeded";
        EXPECT_EQ(c->close(), 1u) << "call " << k << ": a closed container closed again";
        c.reset();
        const bool reached = !fs.failed.empty();
        kept.push_back(name);
        expected += name + " None\n" + listed;
        if (!reached) break;
    }
    EXPECT_GT(k, 30) << "the failures reached the archive";
    // A new archive given up before its close is not left behind either.
    fs.failCall(-1);
    {
        zent::UCF_ContainerFactory factory(&bridge);
        zent::ICustomContainer* raw = nullptr;
        ASSERT_EQ(factory.open(path("dropped.zip").c_str(), 1, &raw, nullptr), 0u);
        ContainerPtr c(raw);
        ASSERT_EQ(c->setMimeType(kMime), 0u);
        ASSERT_EQ(Put(*c, "f.bin", std::string(5000, 'f')), 0u);
    }
    EXPECT_FALSE(std::ifstream(path("dropped.zip")).good());
    std::string program = "import zipfile\nfor name in [";
    for (const std::string& name : kept) program += "'" + name + "', ";
    program += "]:\n    z = zipfile.ZipFile(name)\n    print(name, z.testzip())\n"
               "    for i in z.infolist(): print(i.filename, len(z.read(i)))\n";
    std::string out;
    ASSERT_EQ(python(program, &out), 0) << out;
    EXPECT_EQ(out, expected);
}

// A writer's close must be able to tell that its entry could not be finished.
TEST_F(UcfStreams, FinishingReportsAnEntryThatCouldNotBeCompleted) {
    BudgetFileSystem fs;
    zent::PrivateZentrovaIQVSFileSystem bridge(static_cast<xqvs::IQVSFileSystem*>(&fs),
                                               zent::GetQVSFileSystemProcs(), false);
    ContainerPtr c = open("host.zip", 1, &bridge);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->setMimeType(kMime), 0u);

    // A complete entry finishes with 0, once; deleting the stream afterwards changes nothing.
    EntryPtr good = File(*c, "good.xml", 0);
    xqvs::IQVSOutputStream* out = nullptr;
    ASSERT_EQ(good->openOutputStream(&out, nullptr, 1), 0u);
    out->write("<good/>", 7);
    EXPECT_EQ(zent::FinishZipEntryStream(out), 0u);
    EXPECT_EQ(zent::FinishZipEntryStream(out), 0u);
    delete out;

    // The archive file takes the written bytes but refuses the rest of the entry's data at
    // the end: the entry cannot be completed.
    EntryPtr bad = File(*c, "DOMDocument.xml", 0);
    out = nullptr;
    ASSERT_EQ(bad->openOutputStream(&out, nullptr, 1), 0u);
    EXPECT_EQ(out->write("<DOMDocument/>", 14), 14u);
    fs.budget = 0;
    EXPECT_EQ(zent::FinishZipEntryStream(out), 1u);
    EXPECT_EQ(zent::FinishZipEntryStream(out), 1u) << "the first result stays";
    delete out;

    // A write that did not go through leaves the entry incomplete as well: a block larger
    // than the entry stream gathers fails at once, a small write when the entry's data is
    // completed.
    for (const size_t size : {size_t(70000), size_t(4)}) {
        EntryPtr short_ = File(*c, size > 4 ? "LIBRARY/a.xml" : "LIBRARY/b.xml", 0);
        ASSERT_EQ(short_->setCompressed(0), 0u);
        out = nullptr;
        ASSERT_EQ(short_->openOutputStream(&out, nullptr, 0), 0u);
        const std::string bytes(size, 'a');
        if (size > 4) EXPECT_THROW(out->write(bytes.data(), size), zent::error) << "a short write";
        else EXPECT_EQ(out->write(bytes.data(), size), size);
        EXPECT_EQ(zent::FinishZipEntryStream(out), 1u);
        delete out;
    }

    // Streams that are not a zip entry's have nothing to report.
    host::MemOutputSink sink;
    zent::PrivateZentrovaIQVSOutputStream plain(sink.context(), sink.procs(), false);
    EXPECT_EQ(zent::FinishZipEntryStream(&plain), 0u);
    EXPECT_EQ(zent::FinishZipEntryStream(nullptr), 0u);
}

// Entries and streams may outlive their container without harm.
TEST_F(UcfStreams, EntriesAndStreamsOutliveTheContainer) {
    BudgetFileSystem fs;
    EntryPtr entry;
    xqvs::IQVSOutputStream* out = nullptr;
    {
        zent::PrivateZentrovaIQVSFileSystem bridge(static_cast<xqvs::IQVSFileSystem*>(&fs),
                                                   zent::GetQVSFileSystemProcs(), false);
        ContainerPtr c = open("in.zip", 0, &bridge);
        ASSERT_TRUE(c);
        ASSERT_EQ(Put(*c, "written.xml", "<w/>"), 0u);  // held as temporary data
        entry = File(*c, "written.xml");
        EntryPtr other = File(*c, "other.xml", 0);
        ASSERT_EQ(other->openOutputStream(&out, nullptr, 1), 0u);
        zent::ICustomContainerEntry* e = nullptr;
        ASSERT_EQ(c->getFirstEntry(&e), 0u);  // an iteration under way
        delete e;
    }
    const char* p = nullptr;
    ASSERT_EQ(entry->getPath(&p), 0u);
    EXPECT_STREQ(p, "written.xml");
    out->write("late", 4);
    delete out;
    entry.reset();
}

}  // namespace
