// The generic folder operations of the container interface (remove, copy, move), run over
// a container whose other operations come from a host container held in memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/host_container.h"
#include "package/bridges.h"
#include "package/container.h"
#include "package/container_host.h"

namespace {

using zent::ICustomContainer;
using zent::ICustomContainerEntry;

// An entry whose output streams report what the host reports, short writes included,
// without throwing (as a container's own streams may).
class LenientEntry : public ICustomContainerEntry {
public:
    // Takes ownership of the wrapped entry and deletes it with itself.
    explicit LenientEntry(ICustomContainerEntry* e) : inner(e) {}
    uint32_t getKind(uint32_t* k) override { return inner->getKind(k); }
    uint32_t getPath(const char** p) override { return inner->getPath(p); }
    uint32_t remove() override { return inner->remove(); }
    uint32_t createFolder() override { return inner->createFolder(); }
    uint32_t getSize(uint64_t* s) override { return inner->getSize(s); }
    uint32_t getCompressedSize(uint64_t* s) override { return inner->getCompressedSize(s); }
    uint32_t setCompressed(uint32_t c) override { return inner->setCompressed(c); }
    uint32_t getModificationTime(uint32_t* t) override { return inner->getModificationTime(t); }
    uint32_t getCRC32(uint32_t* c) override { return inner->getCRC32(c); }
    uint32_t openInputStream(xqvs::IQVSInputStream** s) override { return inner->openInputStream(s); }
    uint32_t openOutputStream(xqvs::IQVSOutputStream** s, const uint32_t* t, uint8_t crc) override {
        xqvs::IQVSOutputStream* raw = nullptr;
        uint32_t status = inner->openOutputStream(&raw, t, crc);
        // On a failure the caller's pointer stays unwritten and there is no adapter to take apart.
        if (status) return status;
        // Hand the host's stream over to a lenient view; the adapter then closes nothing.
        auto* adapter = static_cast<zent::PrivateZentrovaIQVSOutputStream*>(raw);
        ZentrovaOutputStreamProcs procs = {};
        procs.count = ZENTROVA_OUTPUT_STREAM_PROCS;
        void* context = nullptr;
        adapter->getCallbacks(&context, &procs, nullptr);
        // The order matters: the context and table are copied out first, then the adapter is
        // emptied and marked as not owning. Deleting it before that would close the host stream
        // the view is about to use.
        adapter->setCallbacks(nullptr, nullptr, false);
        delete adapter;
        *s = new zent::ZKVDClientOutputStream(context, &procs);
        return 0;
    }
    std::unique_ptr<ICustomContainerEntry> inner;
};

// Everything but the three folder operations goes to the host; those use the generic
// bodies, as the zip container does.
class GenericFolders : public ICustomContainer {
public:
    explicit GenericFolders(host::HostContainer& h) : inner(h.context(), h.procs()) {}
    uint32_t getPath(const char** p) override { return inner.getPath(p); }
    uint32_t saveAs(const char* p) override { return inner.saveAs(p); }
    uint32_t close() override { return inner.close(); }
    uint32_t getMimeType(const char** m) override { return inner.getMimeType(m); }
    uint32_t setMimeType(const char* m) override { return inner.setMimeType(m); }
    uint32_t getEntryKind(const char* p, uint32_t* k) override { return inner.getEntryKind(p, k); }
    uint32_t getFolder(const char* p, ICustomContainerEntry** e, uint8_t m) override { return inner.getFolder(p, e, m); }
    uint32_t getFile(const char* p, ICustomContainerEntry** e, uint8_t m) override {
        // Only a successful lookup is wrapped, because otherwise there may be no entry to own.
        // Folder entries and those met in the iteration go out as they are; writing a copy goes
        // through getFile.
        uint32_t status = inner.getFile(p, e, m);
        if (status == 0 && lenient) *e = new LenientEntry(*e);
        return status;
    }
    uint32_t getFirstEntry(ICustomContainerEntry** e) override { return inner.getFirstEntry(e); }
    uint32_t getNextEntry(ICustomContainerEntry** e) override { return inner.getNextEntry(e); }

    zent::componentICustomContainer inner;
    // Switched by the tests while the container is in use; it affects entries fetched after the
    // change.
    bool lenient = false;
};

using Paths = std::vector<std::string>;

// Runs the generic folder operations over a memory container that starts empty for each test, and
// checks for leaks afterwards, on failing paths too.
class Folders : public ::testing::Test {
protected:
    void fill(const Paths& paths) {
        for (const std::string& p : paths) {
            // A trailing slash makes a folder. A file's content names its original path, so after
            // a copy "c/b/y" still says "data of a/b/y" and shows where it came from. Paths must
            // not be empty, as back() needs a character.
            if (p.back() == '/')
                mem.putFolder(p);
            else
                mem.putFile(p, "data of " + p);
        }
    }
    void TearDown() override {
        EXPECT_EQ(mem.liveEntries, 0) << "entries leaked";
        EXPECT_EQ(mem.liveStreams, 0) << "streams leaked";
    }

    // Must stay above the container built on it, whose inner adapter holds its context and is
    // destroyed first.
    host::MemoryContainer mem;
    GenericFolders c{mem};
};

TEST_F(Folders, RemoveFolder) {
    struct Case {
        const char* path;
        Paths before;
        Paths after;
    } cases[] = {
        {"a/", {"a/", "a/x", "a/b/", "a/b/y", "ab/z"}, {"ab/z"}},
        // A plain prefix test on the path as given: "a" takes "ab/" along.
        {"a", {"a/", "a/x", "ab/z"}, {}},
        {"e/", {"e/", "f"}, {"f"}},
    };
    for (const Case& k : cases) {
        // The cases share one host, so each has to start from an empty one.
        mem.items.clear();
        fill(k.before);
        c.removeFolder(k.path);
        EXPECT_EQ(mem.list(), k.after) << k.path;
    }
    mem.items.clear();
    // No path starts with the prefix, which is reported as not found instead of counting as an
    // empty success.
    EXPECT_EQ(c.removeFolder("missing/"), zent::kContainerNotFound);
}

TEST_F(Folders, CopyFolderCopiesFilesWithTimesAndMakesSubfolders) {
    fill({"a/", "a/x", "a/b/", "a/b/y", "ab/z"});
    // Only this file gets a time, so one copy covers both a source that has one and a source that
    // has none.
    mem.items["a/b/y"].hasTime = true;
    mem.items["a/b/y"].time = 0x5A2B6C3D;
    // More than two buffers' worth, so the copy loop runs several times.
    mem.items["a/x"].data = std::string(40000, 'q') + "end";
    ASSERT_EQ(c.copyFolder("a/", "c/", 0), 0u);
    // The folder entries "c/" and "c/b/" are made as well, and "ab/z" is not copied, since the
    // prefix includes the slash.
    EXPECT_EQ(mem.list(), (Paths{"a/", "a/b/", "a/b/y", "a/x", "ab/z", "c/", "c/b/", "c/b/y", "c/x"}));
    EXPECT_EQ(mem.fileData("c/x"), mem.fileData("a/x"));
    EXPECT_EQ(mem.fileData("c/b/y"), "data of a/b/y");
    EXPECT_TRUE(mem.items["c/b/y"].hasTime);
    EXPECT_EQ(mem.items["c/b/y"].time, 0x5A2B6C3Du);
    EXPECT_FALSE(mem.items["c/x"].hasTime) << "a source without a time is copied without one";
}

TEST_F(Folders, CopyFolderDestinationRules) {
    // A destination without its slash means the same folder: "c" is handled as "c/". Overwriting
    // replaces the folder and does not merge, so "c/old" disappears. A file of that name gives
    // status 2 even with overwrite, and the remaining refusals give 1.
    struct Case {
        const char* name;
        Paths before;
        const char* destination;
        uint8_t overwrite;
        uint32_t status;
        Paths after;  // empty: unchanged
    } cases[] = {
        {"folder there, no overwrite", {"a/", "a/x", "c/", "c/old"}, "c", 0, 1, {}},
        {"folder there, overwrite", {"a/", "a/x", "c/", "c/old"}, "c", 1, 0, {"a/", "a/x", "c/", "c/x"}},
        {"file there", {"a/", "a/x", "c"}, "c/", 1, 2, {}},
        {"onto itself", {"a/", "a/x"}, "a/", 1, 1, {}},
        {"below itself", {"a/", "a/x"}, "a/b/", 0, 1, {}},
        {"onto its ancestor", {"p/", "p/a/", "p/a/x", "p/y"}, "p/", 1, 1, {}},
        {"empty destination", {"a/", "a/x"}, "", 0, 1, {}},
        {"leaving the root", {"a/", "a/x"}, "../c/", 0, 1, {}},
    };
    for (const Case& k : cases) {
        mem.items.clear();
        fill(k.before);
        // Taken before the call, so that a refused copy can be compared with the exact earlier
        // state.
        const Paths before = mem.list();
        // The ancestor case copies "p/a/" onto "p/". It is refused even with overwrite, because
        // clearing the destination would delete the source.
        const char* source = k.before[0] == "p/" ? "p/a/" : "a/";
        EXPECT_EQ(c.copyFolder(source, k.destination, k.overwrite), k.status) << k.name;
        EXPECT_EQ(mem.list(), k.after.empty() ? before : k.after) << k.name;
    }
}

TEST_F(Folders, MoveFolderLeavesNothingOfTheSource) {
    fill({"a/", "a/x", "a/b/", "a/b/y", "ab/z"});
    ASSERT_EQ(c.moveFolder("a/", "c/"), 0u);
    // Both folder entries of the source are gone along with the files, while the neighbour "ab/z"
    // stays.
    EXPECT_EQ(mem.list(), (Paths{"ab/z", "c/", "c/b/", "c/b/y", "c/x"}));
    EXPECT_EQ(mem.fileData("c/b/y"), "data of a/b/y");
}

// A move is a copy followed by removing the source, so the removal must depend on every byte
// having been written. The lenient cases matter most: nothing throws there, and the copy has to
// notice the short count by itself.
TEST_F(Folders, MoveFolderKeepsTheSourceWhenTheCopyFails) {
    struct Case {
        const char* name;
        bool shortWrites;
        bool lenient;         // streams that report short writes instead of throwing
        const char* failing;  // procedure made to fail
    } cases[] = {
        {"short writes", true, false, nullptr},
        {"short writes, reported only", true, true, nullptr},
        {"write fails", false, false, "write"},
        {"write fails, reported only", false, true, "write"},
        {"target cannot be opened", false, false, "openOutputStream"},
    };
    for (const Case& k : cases) {
        mem.items.clear();
        // Failures set with failOn would otherwise carry over from the previous case.
        mem.clearFailures();
        fill({"a/", "a/x", "a/y"});
        mem.shortWrites = k.shortWrites;
        // Chooses which kind of stream the copy gets: the adapter that throws, or the view that
        // merely reports the count.
        c.lenient = k.lenient;
        if (k.failing) mem.failOn(k.failing, 5);
        // Only failure is required, not a particular status, since the cases fail in different
        // places.
        EXPECT_NE(c.moveFolder("a/", "c/"), 0u) << k.name;
        // The full text is compared, so a source that was emptied or cut short would be caught as
        // well as one that was removed.
        EXPECT_EQ(mem.fileData("a/x"), "data of a/x") << k.name;
        EXPECT_EQ(mem.fileData("a/y"), "data of a/y") << k.name;
        mem.shortWrites = false;
    }
}

TEST(ContainerException, Texts) {
    struct Case {
        uint32_t code;
        const char* text;
    } cases[] = {
        {0, "No error"},
        {1, "Unspecified failure"},
        {2, "Operation attempted on wrong element type"},
        {3, "Entry could not be found in container"},
        {4, "File size unknown"},
        {5, "File stream already open"},
        {6, "Unknown error"},
        {0xFFFFFFFFu, "Unknown error"},
    };
    // Codes above 5 share one text, up to the largest 32-bit value. The temporary exception lives
    // until the comparison is done, so its text stays valid.
    for (const Case& k : cases) EXPECT_STREQ(zent::ccException(k.code).what(), k.text) << k.code;
}

TEST(ContainerPaths, SafeAndUnsafe) {
    // Two dots count only as a whole path component, so "a..b" and "..." pass, while "a/.." is
    // refused although it does not climb above the root. Backslashes separate components too, and
    // a drive prefix matters only at the start, which is why "LIBRARY/C:x" passes.
    struct Case {
        const char* path;
        bool safe;
    } cases[] = {
        {"", true},           {"LIBRARY/", true},  {"LIBRARY/sub/b.xml", true}, {"a..b", true},
        {"...", true},        {".hidden", true},   {"./a", true},               {"..", false},
        {"../x", false},      {"a/../../x", false}, {"a/..", false},             {"/etc/passwd", false},
        {"\\x", false},       {"a\\..\\..\\b", false}, {"C:x", false},           {"c:/x", false},
        {"LIBRARY/C:x", true},
    };
    for (const Case& k : cases) {
        // The library and the test host each have their own check, and one table holds both to the
        // same answers.
        EXPECT_EQ(zent::IsSafeContainerPath(k.path), k.safe) << k.path;
        EXPECT_EQ(host::IsContainedPath(k.path), k.safe) << k.path;
    }
    // Null is asked of the library's function alone and counts as unsafe, unlike the empty path.
    EXPECT_FALSE(zent::IsSafeContainerPath(nullptr));
}

}  // namespace
