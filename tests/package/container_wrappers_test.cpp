// The throwing wrappers over containers, entries and their streams, over a host container
// held in memory.
#include <gtest/gtest.h>

#include <string>

#include "core/error.h"
#include "host/host_container.h"
#include "host/test_files.h"
#include "package/container_host.h"
#include "package/container_wrappers.h"
#include "host/inner_kit.h"

namespace {

using zent::ContainerRef;
using zent::EntryRef;
using zent::ZentrovaCustomContainer;

using host::ErrorCode;

// Exercises the wrappers that turn a container's statuses into thrown errors and tidy paths before
// passing them on. Calls run from the wrapper through the host adapter to an in-memory host, whose
// call log shows what arrived and in which form; ErrorCode runs a call and gives the code it
// threw. TearDown drops the wrapper first, because the release and leak counts hold only once it
// is gone. The last tests use a container with fixed answers instead of the host.
class Wrappers : public ::testing::Test {
protected:
    // The wrapper owns the adapter given to it, and deleting that adapter releases the host
    // context. The host is declared first, so it exists when its context and table are read here.
    Wrappers() : c(std::make_shared<ZentrovaCustomContainer>(new zent::componentICustomContainer(mem.context(), mem.procs()))) {}
    void TearDown() override {
        c.reset();
        EXPECT_EQ(mem.releases, 1);
        EXPECT_EQ(mem.liveEntries, 0) << "entries leaked";
        EXPECT_EQ(mem.liveStreams, 0) << "streams leaked";
    }
    // The newest line of the host's log, or an empty string if nothing was called.
    std::string last() const { return mem.calls.empty() ? std::string() : mem.calls.back(); }

    host::MemoryContainer mem;
    ContainerRef c;
};

TEST_F(Wrappers, FolderPathsGetTheirSlash) {
    // A slash is added to "LIBRARY" but not doubled on "LIBRARY/". The one-character "L" and the
    // empty path go through as they are; the empty one leaves two spaces in the log line.
    struct Case {
        const char* path;
        const char* asked;
    } cases[] = {{"LIBRARY", "getFolder LIBRARY/ 0"}, {"LIBRARY/", "getFolder LIBRARY/ 0"}, {"L", "getFolder L 0"},
                 {"", "getFolder  0"}};
    for (const Case& k : cases) {
        // With mustExist 0 the call succeeds though no such folder was put in the host.
        c->getFolder(k.path, 0);
        EXPECT_EQ(last(), k.asked) << k.path;
    }
    c->getFile("LIBRARY/a.xml", 0);
    EXPECT_EQ(last(), "getFile LIBRARY/a.xml 0");
}

// Other spellings of a path reach the container in the normal form, the one every guard
// compares: empty and "." segments dropped, a folder's closing "/" kept.
TEST_F(Wrappers, PathsReachTheContainerInTheirNormalForm) {
    // In "LIBRARY//sub/./" the empty and the "." segment go and "LIBRARY/sub/" is left. "..." is
    // an ordinary name and stays.
    struct Case {
        const char* path;
        const char* asked;
    } folders[] = {{"./LIBRARY", "getFolder LIBRARY/ 0"},  {"LIBRARY//sub/./", "getFolder LIBRARY/sub/ 0"},
                   {"LIBRARY/.", "getFolder LIBRARY/ 0"}, {"a/././/b", "getFolder a/b/ 0"},
                   {".", "getFolder  0"},                  {"./", "getFolder  0"}},
      files[] = {{"./DOMDocument.xml", "getFile DOMDocument.xml 0"},
                 {"LIBRARY//a.xml", "getFile LIBRARY/a.xml 0"},
                 {"LIBRARY/./sub/.//a.xml", "getFile LIBRARY/sub/a.xml 0"},
                 {".../a", "getFile .../a 0"}};
    for (const Case& k : folders) {
        c->getFolder(k.path, 0);
        EXPECT_EQ(last(), k.asked) << k.path;
    }
    for (const Case& k : files) {
        c->getFile(k.path, 0);
        EXPECT_EQ(last(), k.asked) << k.path;
    }
    // A closing "." marks a folder, so the normal form ends in a slash.
    c->getEntryKind("x//y/.");
    EXPECT_EQ(last(), "getEntryKind x/y/");
    // The folder does not exist, hence 3, but the request still reaches the host and is logged in
    // its normal form.
    EXPECT_EQ(ErrorCode([&] { c->removeFolder("./gone//"); }), 3u);
    EXPECT_EQ(last(), "removeFolder gone/");
    // A file path that names no file: nothing is asked.
    const size_t before = mem.calls.size();
    // "." shrinks to an empty path, which is 9; "a/./" becomes "a/", a folder where a file is
    // wanted, which is 2.
    EXPECT_EQ(ErrorCode([&] { c->getFile(".", 0); }), 9u);
    EXPECT_EQ(ErrorCode([&] { c->getFile("a/./", 0); }), 2u);
    EXPECT_EQ(mem.calls.size(), before);
}

TEST_F(Wrappers, ChildPaths) {
    mem.putFolder("LIBRARY/");
    EntryRef library = c->getFolder("LIBRARY", 1);
    c->getChildFolder("sub", library, 0);
    EXPECT_EQ(last(), "getFolder LIBRARY/sub/ 0");
    c->getChildFile("sub/b.xml", library, 0);
    EXPECT_EQ(last(), "getFile LIBRARY/sub/b.xml 0");

    // A parent whose path lacks the slash (as the container gave it) still gets one.
    zent::ICustomContainerEntry* raw = nullptr;
    // Goes under the wrapper, which would have added the slash, to get an entry whose path is
    // plain "LIBRARY".
    ASSERT_EQ(c->container()->getFolder("LIBRARY", &raw, 1), 0u);
    // The wrapper takes over the raw entry and frees it, as TearDown's leak count confirms.
    EntryRef bare = std::make_shared<zent::ZentrovaCustomContainerEntry>(raw);
    c->getChildFile("a.xml", bare, 0);
    EXPECT_EQ(last(), "getFile LIBRARY/a.xml 0");
}

TEST_F(Wrappers, ChildOfAFileIsRefusedBeforeTheContainerIsAsked) {
    mem.putFile("f.xml", "x");
    EntryRef file = c->getFile("f.xml", 1);
    const size_t before = mem.calls.size();
    EXPECT_EQ(ErrorCode([&] { c->getChildFile("a.xml", file, 0); }), 2u);
    EXPECT_EQ(ErrorCode([&] { c->getChildFolder("a", file, 0); }), 2u);
    // Asking the parent for its kind is allowed, and is how a file is told from a folder; any
    // other logged call would mean the request went too far. rfind with position 0 tests for a
    // prefix.
    for (size_t i = before; i < mem.calls.size(); ++i) EXPECT_EQ(mem.calls[i].rfind("getKind", 0), 0u) << mem.calls[i];
    // A missing parent is a bad argument, 9, not a wrong kind, 2.
    EXPECT_EQ(ErrorCode([&] { c->getChildFile("a.xml", nullptr, 0); }), 9u);
}

TEST_F(Wrappers, NamesThatLeaveTheirFolderAreRefused) {
    mem.putFolder("LIBRARY/");
    EntryRef library = c->getFolder("LIBRARY/", 1);
    // Covers climbing out directly or from a subfolder, a leading slash or backslash, a drive
    // prefix, backslashes as separators, and null.
    const char* names[] = {"../x.xml", "a/../../x.xml", "..", "/etc/passwd", "\\x", "C:x.xml", "a\\..\\..\\b", nullptr};
    for (const char* name : names) {
        // Taken anew for each name, so the loop below looks at the calls of this name alone.
        const size_t before = mem.calls.size();
        EXPECT_EQ(ErrorCode([&] { c->getChildFile(name, library, 0); }), 9u) << (name ? name : "null");
        EXPECT_EQ(ErrorCode([&] { c->getChildFolder(name, library, 0); }), 9u) << (name ? name : "null");
        for (size_t i = before; i < mem.calls.size(); ++i) {
            EXPECT_NE(mem.calls[i].rfind("getFile ", 0), 0u) << "asked the container: " << mem.calls[i];
            EXPECT_NE(mem.calls[i].rfind("getFolder ", 0), 0u) << "asked the container: " << mem.calls[i];
        }
    }
    // The same for whole paths.
    EXPECT_EQ(ErrorCode([&] { c->getFile("../outside", 0); }), 9u);
    EXPECT_EQ(ErrorCode([&] { c->getFolder("/abs", 0); }), 9u);
    // The source is fine here; the target alone is enough to refuse the copy.
    EXPECT_EQ(ErrorCode([&] { c->copyFolder("LIBRARY/", "../x/", 0); }), 9u);
    EXPECT_EQ(ErrorCode([&] { c->removeFolder("D:/"); }), 9u);
    // The refused copy and removal must not have reached the host in part either.
    EXPECT_TRUE(mem.changingCalls().empty());
}

TEST_F(Wrappers, StatusesBecomeErrors) {
    mem.failOn("setMimeType", 7);
    EXPECT_EQ(ErrorCode([&] { c->setMimeType("x"); }), 7u);
    EXPECT_EQ(ErrorCode([&] { c->getFile("none", 1); }), 3u);
    mem.putFolder("d/");
    // The closing slash names a folder, so asking for it as a file gives 2 even though mustExist
    // is 0.
    EXPECT_EQ(ErrorCode([&] { c->getFile("d/", 0); }), 2u);
    EXPECT_EQ(c->getEntryKind("d/"), 1u);

    // The status-answering entry operations never throw.
    EntryRef folder = c->getFolder("d/", 1);
    // A value the call could not produce by accident: it must still be 99 after the failure.
    uint64_t size = 99;
    EXPECT_EQ(folder->getSize(&size), 2u);
    EXPECT_EQ(size, 99u);
    uint32_t time = 0;
    EXPECT_EQ(folder->getModificationTime(&time), 2u);
}

TEST_F(Wrappers, IterationEndsWithAnEmptyPointerAndFailuresThrow) {
    // An empty container is not an error: the first entry is simply an empty pointer.
    EXPECT_EQ(c->getFirstEntry(), nullptr);
    mem.putFile("a", "1");
    mem.putFolder("b/");
    EntryRef e = c->getFirstEntry();
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->getPath(), "a");
    e = c->getNextEntry();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getKind(), 1u);
    EXPECT_EQ(c->getNextEntry(), nullptr);
    // Asking again past the end gives the same answer.
    EXPECT_EQ(c->getNextEntry(), nullptr);
    mem.failOn("getNextEntry", 5);
    // Restarts the iteration, so an entry is still due when the next step fails. The 5 is thrown,
    // which keeps a failure distinct from the end.
    c->getFirstEntry();
    EXPECT_EQ(ErrorCode([&] { c->getNextEntry(); }), 5u);
}

TEST_F(Wrappers, StreamsWriteAndReadBack) {
    EntryRef f = c->getFile("LIBRARY/a.xml", 0);
    f->setCompressed(1);
    const uint32_t time = 0x4B215C31;
    {
        // The stream lives in its own scope: the data is checked after its last reference has gone
        // and the file is complete.
        std::shared_ptr<zent::ZentrovaOutputStream> out = f->openOutputStream(&time, 0);
        out->write("hello ", 6);
        out->write("world", 5);
        out->flush();
        // A second writer while the first is open: the container's status 5.
        EXPECT_EQ(ErrorCode([&] { f->openOutputStream(nullptr, 0); }), 5u);
    }
    EXPECT_EQ(mem.fileData("LIBRARY/a.xml"), "hello world");
    EXPECT_TRUE(mem.items["LIBRARY/a.xml"].compressed);
    uint32_t t = 0;
    ASSERT_EQ(f->getModificationTime(&t), 0u);
    EXPECT_EQ(t, time);
    uint32_t crc = 0;
    ASSERT_EQ(f->getCRC32(&crc), 0u);
    EXPECT_EQ(crc, 0x0D4A1185u);  // CRC-32 of "hello world"

    std::shared_ptr<zent::ZentrovaInputStream> in = f->openInputStream();
    char buf[32];
    // Takes 5 of the 11 bytes, so the position is 5. The next read asks for 32 and gets the 6 that
    // remain, and the one after returns 0 rather than throwing.
    uint64_t n = in->read(buf, 5);
    EXPECT_EQ(std::string(buf, n), "hello");
    EXPECT_EQ(in->getPosition(), 5u);
    n = in->read(buf, sizeof buf);
    EXPECT_EQ(std::string(buf, n), " world");
    EXPECT_EQ(in->read(buf, sizeof buf), 0u);
}

TEST_F(Wrappers, ShortWriteIsAnError) {
    EntryRef f = c->getFile("x", 0);
    std::shared_ptr<zent::ZentrovaOutputStream> out = f->openOutputStream(nullptr, 0);
    // Switched on after opening, so the write is what fails: the host takes fewer than the 4 bytes
    // and the wrapper throws 37.
    mem.shortWrites = true;
    EXPECT_EQ(ErrorCode([&] { out->write("abcd", 4); }), 37u);
}

TEST_F(Wrappers, MoveAndCopyGoToTheContainer) {
    mem.putFolder("a/");
    mem.putFile("a/x", "1");
    // Copying makes b/ and b/x, the move renames them to c/ and c/x, and removing a/ takes a/x
    // with it, which leaves the two paths listed.
    c->copyFolder("a/", "b/", 0);
    c->moveFolder("b/", "c/");
    c->removeFolder("a/");
    EXPECT_EQ(mem.list(), (std::vector<std::string>{"c/", "c/x"}));
}

// A container whose answers are fixed, for what a host container cannot show.
class Fixed : public zent::ICustomContainer {
public:
    // The counter belongs to the test and must outlive this object, since the destructor writes to
    // it.
    explicit Fixed(int* deletions) : deletions_(deletions) {}
    ~Fixed() override { ++*deletions_; }
    uint32_t getPath(const char**) override { return 0; }
    uint32_t saveAs(const char*) override { return 0; }
    uint32_t close() override { return 0; }
    uint32_t getMimeType(const char** m) override {
        *m = nullptr;
        return 0;
    }
    uint32_t setMimeType(const char*) override { return 0; }
    uint32_t getEntryKind(const char*, uint32_t*) override { return 0; }
    // Success with a null entry, an answer the wrapper has to catch itself.
    uint32_t getFolder(const char*, zent::ICustomContainerEntry** e, uint8_t) override {
        *e = nullptr;
        return 0;
    }
    uint32_t getFile(const char*, zent::ICustomContainerEntry**, uint8_t) override { return 0; }
    // Leaves the pointer unwritten, so the wrapper's result depends on the value it started with.
    uint32_t getFirstEntry(zent::ICustomContainerEntry**) override { return 0; }
    uint32_t getNextEntry(zent::ICustomContainerEntry**) override { return 0; }

private:
    int* deletions_;
};

TEST(ContainerWrapper, DetachedWrapperLeavesItsContainer) {
    int deletions = 0;
    Fixed* raw = new Fixed(&deletions);
    { ZentrovaCustomContainer w(raw); }
    // A wrapper that is not detached deletes its container.
    EXPECT_EQ(deletions, 1);
    raw = new Fixed(&deletions);
    {
        ZentrovaCustomContainer w(raw);
        w.detach();
    }
    // Still 1: after detach the second container outlives its wrapper, and the test has to delete
    // it.
    EXPECT_EQ(deletions, 1);
    delete raw;
}

TEST(ContainerWrapper, NoTextOrNoEntryOnSuccessIsAnError) {
    int deletions = 0;
    ZentrovaCustomContainer w(new Fixed(&deletions));
    EXPECT_EQ(ErrorCode([&] { w.getMimeType(); }), 1u);
    EXPECT_EQ(ErrorCode([&] { w.getFolder("a/", 0); }), 1u);  // never a wrapper over null
    // Unlike getFolder, no entry is a valid answer here: it means the iteration has ended.
    EXPECT_EQ(w.getFirstEntry(), nullptr);
}

}  // namespace
