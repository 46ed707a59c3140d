// The container interfaces over a host's container and entry tables.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/error.h"
#include "host/host.h"
#include "host/host_container.h"
#include "package/container_host.h"

namespace {

using zent::componentICustomContainer;
using zent::ICustomContainerEntry;
using EntryPtr = std::unique_ptr<ICustomContainerEntry>;

// Drives the container adapter, and the entries and streams it hands out, over an in-memory host's
// procedure tables, and checks each status and the calls the host recorded. Adapters are built
// from a context and a table; entries and streams they return belong to the caller, so a test
// deletes them before TearDown counts what is still alive. Tests of a misbehaving host copy a real
// table and change its procedures or its count. An extra adapter over the shared context must
// clear it, or its destructor would release that context too.
class HostAdapter : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(mem.liveEntries, 0) << "entries leaked";
        EXPECT_EQ(mem.liveStreams, 0) << "streams leaked";
    }
    // Takes ownership of the entry. A failed status is reported but does not stop the test, and
    // the result is then an empty pointer unless the call wrote one.
    EntryPtr file(const char* path, uint8_t mustExist = 1) {
        ICustomContainerEntry* e = nullptr;
        EXPECT_EQ(c.getFile(path, &e, mustExist), 0u) << path;
        return EntryPtr(e);
    }

    // Must stay ahead of the adapter: it supplies the context and table, and members die in
    // reverse order, so the adapter's release still finds a living host.
    host::MemoryContainer mem;
    componentICustomContainer c{mem.context(), mem.procs()};
};

TEST_F(HostAdapter, EmptyContainerHasNoFirstEntry) {
    // Starts from a non-null value, so the null check below proves that the call wrote the
    // pointer.
    ICustomContainerEntry* e = reinterpret_cast<ICustomContainerEntry*>(0x1);
    EXPECT_EQ(c.getFirstEntry(&e), 0u);
    EXPECT_EQ(e, nullptr);
}

TEST_F(HostAdapter, StatusesPassUnchanged) {
    mem.failOn("getEntryKind", 42);
    mem.failOn("removeFolder", 77);
    uint32_t kind = 0;
    EXPECT_EQ(c.getEntryKind("x", &kind), 42u);
    EXPECT_EQ(c.removeFolder("a/"), 77u);
    ICustomContainerEntry* e = nullptr;
    // No failure is set up here: 3 is the host's own answer for a path that must exist and does
    // not.
    EXPECT_EQ(c.getFile("missing", &e, 1), 3u);
    EXPECT_EQ(e, nullptr);
}

// The host logs each call as its name and arguments, so an adapter method wired to the wrong table
// word shows up as a different last line.
TEST_F(HostAdapter, EveryWordReachesTheHostProcedureOfItsPlace) {
    mem.putFolder("a/");
    mem.putFile("a/x", "abc");
    mem.items["a/x"].hasTime = true;
    mem.items["a/x"].time = 0x12345678;
    EntryPtr x = file("a/x");
    struct Case {
        const char* call;
        std::function<uint32_t()> run;
    } cases[] = {
        {"getKind a/x", [&] { uint32_t k; return x->getKind(&k); }},
        {"getPath a/x", [&] { const char* p; return x->getPath(&p); }},
        {"getSize a/x", [&] { uint64_t s; return x->getSize(&s); }},
        {"getCompressedSize a/x", [&] { uint64_t s; return x->getCompressedSize(&s); }},
        {"setCompressed a/x 1", [&] { return x->setCompressed(1); }},
        {"getModificationTime a/x", [&] { uint32_t t; return x->getModificationTime(&t); }},
        {"getCRC32 a/x", [&] { uint32_t v; return x->getCRC32(&v); }},
        {"openInputStream a/x", [&] {
             xqvs::IQVSInputStream* s = nullptr;
             uint32_t r = x->openInputStream(&s);
             // The caller owns the stream; without this delete TearDown would count it as leaked.
             // Deleting null after a failed open does nothing.
             delete s;
             return r;
         }},
        {"getMimeType", [&] { const char* m; return c.getMimeType(&m); }},
        {"setMimeType t/x", [&] { return c.setMimeType("t/x"); }},
        {"saveAs /tmp/target", [&] { return c.saveAs("/tmp/target"); }},
        {"copyFolder a/ b/ 0", [&] { return c.copyFolder("a/", "b/", 0); }},
        {"moveFolder b/ c/", [&] { return c.moveFolder("b/", "c/"); }},
        {"removeFolder c/", [&] { return c.removeFolder("c/"); }},
        {"close", [&] { return c.close(); }},
    };
    // The order matters: the copy makes b/, the move turns it into c/, and the removal takes c/
    // away. a/x is left alone.
    for (const Case& k : cases) {
        EXPECT_EQ(k.run(), 0u) << k.call;
        EXPECT_EQ(mem.calls.back(), k.call);
    }
    uint32_t t = 0;
    // The entry still answers after the container's close, the last case above.
    ASSERT_EQ(x->getModificationTime(&t), 0u);
    EXPECT_EQ(t, 0x12345678u);
    EXPECT_EQ(mem.savedTo, "/tmp/target");
    EXPECT_EQ(mem.mimeType, "t/x");
}

TEST_F(HostAdapter, ReleasedOnceUnlessItsContextWasCleared) {
    {
        // Both adapters share one context. On leaving the scope, a releases it and b, whose
        // context is cleared, does not, which gives the count of 1. The fixture's own adapter is
        // still alive and has released nothing yet.
        componentICustomContainer a(mem.context(), mem.procs());
        componentICustomContainer b(mem.context(), mem.procs());
        b.clearContext();
    }
    EXPECT_EQ(mem.releases, 1);
    EXPECT_EQ(mem.count("release"), 1);
}

// Entry and stream tables a host could get wrong.
struct BadHost {
    // Static because the table holds plain function pointers; a test resets it before it counts.
    static int streamReleases;
    static uint32_t StreamRelease(void*) { return ++streamReleases, 0u; }
    static ZentrovaInputStreamProcs tooLarge;
    // Reports success with a usable stream but a table the library refuses. The table's own
    // address serves as the stream, since it need only be non-null: StreamRelease ignores its
    // argument.
    static uint32_t OpenTooLarge(void*, void** stream, const ZentrovaInputStreamProcs** table) {
        *stream = &tooLarge;
        *table = &tooLarge;
        return 0;
    }
    static uint32_t OpenNothing(void*, void** stream, const ZentrovaInputStreamProcs** table) {
        *stream = nullptr;
        *table = nullptr;
        return 0;
    }
    static uint32_t Throws(void*, uint32_t*) { throw std::runtime_error("host failure"); }
    static uint32_t NoEntry(void*, const char*, void** entry, const ZentrovaContainerEntryProcs** table, uint32_t) {
        *entry = nullptr;
        *table = nullptr;
        return 0;
    }
};
int BadHost::streamReleases = 0;
// The count of 10 is what gets the table refused. Release is the one procedure filled in, because
// closing the stream again is the one call expected.
ZentrovaInputStreamProcs BadHost::tooLarge = {10, BadHost::StreamRelease, nullptr, nullptr, nullptr, nullptr,
                                              nullptr, nullptr, nullptr, nullptr};

TEST_F(HostAdapter, StreamsThatCannotBeWrappedAreClosedAgain) {
    mem.putFile("x", "abc");
    void* ctx = nullptr;
    const ZentrovaContainerEntryProcs* table = nullptr;
    // Asks the host directly, so no wrapper owns ctx yet; the entry built from it below gives it
    // back at the end of the inner scope.
    ASSERT_EQ(mem.procs()->getFile(mem.context(), "x", &ctx, &table, 1), 0u);
    // A copy, so the host's own table keeps its procedures. It is declared outside the inner scope
    // and outlives both entries.
    ZentrovaContainerEntryProcs bad = *table;
    bad.openInputStream = BadHost::OpenTooLarge;
    bad.getKind = BadHost::Throws;
    {
        zent::componentICustomContainerEntry e(ctx, &bad);
        xqvs::IQVSInputStream* s = reinterpret_cast<xqvs::IQVSInputStream*>(0x1);
        BadHost::streamReleases = 0;
        EXPECT_EQ(e.openInputStream(&s), 1u);
        EXPECT_EQ(BadHost::streamReleases, 1);
        // A failed open leaves the caller's pointer as it was.
        EXPECT_EQ(s, reinterpret_cast<xqvs::IQVSInputStream*>(0x1));
        bad.openInputStream = BadHost::OpenNothing;
        zent::componentICustomContainerEntry e2(nullptr, &bad);
        EXPECT_EQ(e2.openInputStream(&s), 1u);  // status 0 but no stream
        uint32_t kind = 0;
        EXPECT_EQ(e.getKind(&kind), 1u) << "a throwing host procedure is a failure, not an escape";
    }
    EXPECT_EQ(mem.liveEntries, 0);
}

TEST_F(HostAdapter, SuccessWithoutAnEntryIsRefused) {
    ZentrovaContainerProcs bad = *mem.procs();
    bad.getFolder = BadHost::NoEntry;
    componentICustomContainer b(mem.context(), &bad);
    ICustomContainerEntry* e = nullptr;
    EXPECT_EQ(b.getFolder("a/", &e, 0), 1u);
    EXPECT_EQ(e, nullptr);
    // The context belongs to the fixture's adapter, so this one must not release it.
    b.clearContext();
}

// With no table at all, each call answers 8, the same status as for a procedure past the count.
TEST_F(HostAdapter, AbsentProceduresFail) {
    componentICustomContainer none(nullptr, nullptr);
    ICustomContainerEntry* e = nullptr;
    EXPECT_EQ(none.getFirstEntry(&e), 8u);
    EXPECT_EQ(none.close(), 8u);
    EXPECT_EQ(none.copyFolder("a/", "b/", 0), 8u);
}

// Word 0 of a host table says how many procedures follow: the words past it are not the
// host's and are never called (error 8), and a count above what the library knows is
// refused (error 6) before anything is called.
struct CountedHost {
    // Static, since the caller keeps using the table after GetFile has returned.
    static ZentrovaContainerEntryProcs entryTable;
    static const ZentrovaContainerProcs* inner;
    // Fetches the real entry, then hands out a copy of its table with the count the test chose.
    static uint32_t GetFile(void* ctx, const char* path, void** entry, const ZentrovaContainerEntryProcs** table,
                            uint32_t mustExist) {
        const ZentrovaContainerEntryProcs* real = nullptr;
        const uint32_t r = inner->getFile(ctx, path, entry, &real, mustExist);
        if (r == 0) {
            // The copy below overwrites the count, so it is saved first: a count of 5 set by the
            // test is still 5 afterwards, with the host's procedures behind it.
            const uint64_t count = entryTable.count;
            entryTable = *real;
            entryTable.count = count;
            *table = &entryTable;
        }
        return r;
    }
};
ZentrovaContainerEntryProcs CountedHost::entryTable = {};
const ZentrovaContainerProcs* CountedHost::inner = nullptr;

// Each row gives the two counts, then the status expected from each call. Entry size and CRC are
// checked only if getFile yields an entry.
TEST_F(HostAdapter, WordsPastTheAnnouncedCountAreAbsent) {
    mem.putFile("x", "abc");
    struct Case {
        uint64_t containerCount, entryCount;
        uint32_t mimeType, entryKind, getFile, entrySize, entryCrc;
    } cases[] = {
        {14, 12, 0, 0, 0, 0, 0},
        {3, 12, 8, 8, 8, 0, 0},   // words 4 and up absent
        {6, 12, 0, 8, 8, 0, 0},   // word 7 and up absent
        {9, 5, 0, 0, 0, 8, 8},    // an entry of five words: its size (6) is not there
        {14, 11, 0, 0, 0, 0, 8},  // nor its word 12
        {14, 13, 0, 0, 6, 0, 0},  // an entry table too large for the library
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.containerCount) + "/" + std::to_string(k.entryCount));
        ZentrovaContainerProcs table = *mem.procs();
        CountedHost::inner = mem.procs();
        table.getFile = CountedHost::GetFile;
        table.count = k.containerCount;
        CountedHost::entryTable.count = k.entryCount;
        componentICustomContainer counted(mem.context(), &table);
        const char* mime = nullptr;
        uint32_t kind = 0;
        EXPECT_EQ(counted.getMimeType(&mime), k.mimeType);
        EXPECT_EQ(counted.getEntryKind("x", &kind), k.entryKind);
        // In the 14/13 row the host has already made an entry when its table is refused, so the
        // adapter must release it for the number to return to this value. With 3 or 6 container
        // words the host is not asked.
        const int before = mem.liveEntries;
        ICustomContainerEntry* raw = nullptr;
        EXPECT_EQ(counted.getFile("x", &raw, 1), k.getFile);
        EntryPtr e(raw);
        if (e) {
            uint64_t size = 0;
            uint32_t crc = 0;
            EXPECT_EQ(e->getSize(&size), k.entrySize);
            EXPECT_EQ(e->getCRC32(&crc), k.entryCrc);
        } else {
            EXPECT_EQ(mem.liveEntries, before) << "a refused entry is given back";
        }
        e.reset();
        // Keeps this adapter from releasing the shared context, which the count of 0 at the end
        // relies on.
        counted.clearContext();
    }
    ZentrovaContainerProcs tooLarge = *mem.procs();
    // One more than the 14 the rows above were accepted with. The constructor itself throws, so
    // there is no adapter whose destructor could call the table.
    tooLarge.count = 15;
    bool refused = false;
    try {
        componentICustomContainer adapter(mem.context(), &tooLarge);
    } catch (const zent::error& e) {
        refused = e.code == 6;
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(mem.count("release"), 0) << "a refused table is not called, not even to release";
}

TEST_F(HostAdapter, OutputStreamOwnsTheHostStream) {
    // With mustExist 0 an entry is handed out for a file that is not there yet.
    EntryPtr x = file("out.bin", 0);
    xqvs::IQVSOutputStream* s = nullptr;
    const uint32_t time = 0x21 << 16;
    ASSERT_EQ(x->openOutputStream(&s, &time, 1), 0u);
    EXPECT_EQ(mem.liveStreams, 1);
    EXPECT_EQ(s->write("payload", 7), 7u);
    delete s;  // completes the data and closes the host stream
    EXPECT_EQ(mem.liveStreams, 0);
    EXPECT_EQ(mem.fileData("out.bin"), "payload");
    // The time passed by pointer at opening is found on the finished file.
    EXPECT_EQ(mem.items["out.bin"].time, time);
}

}  // namespace
