// The library's C tables over its stream, entry and container objects, the lenient client
// stream views, and round trips: a table handed out by the library wraps again through the
// bridges, and an object wrapped from a host table goes out again as a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/error.h"
#include "host/host.h"
#include "host/host_container.h"
#include "package/bridges.h"
#include "package/c_tables.h"
#include "package/container_host.h"
#include "package/container_wrappers.h"

namespace {

// A library-side input stream over text, counting its deletion.
class TextIn : public xqvs::IQVSInputStream {
public:
    // The counter belongs to the test and must outlive the object, because the destructor still
    // writes through the pointer. The tests therefore declare it ahead of whatever ends up
    // deleting the stream.
    TextIn(std::string t, int* deleted) : text(std::move(t)), deleted_(deleted) {}
    ~TextIn() override { ++*deleted_; }
    uint64_t getPosition() override { return at; }
    // The two getters answer different numbers, so a table slot wired to the wrong getter would
    // show as 12 where the round trip expects 11.
    uint64_t getValueA() override { return 11; }
    uint64_t getValueB() override { return 12; }
    bool getFlag() override { return flag; }
    // The throw comes before the position moves, so a failed read consumes nothing. With "abcdef"
    // and a size of 4 the first read gives 4 bytes, the next would give 2, and after that each
    // read gives 0.
    uint64_t read(void* buffer, uint64_t size) override {
        if (throws) throw std::runtime_error("read failed");
        // The subtraction cannot wrap as long as the position stays within the text, which the
        // clipping to the remaining length guarantees.
        const uint64_t n = std::min<uint64_t>(size, text.size() - at);
        std::copy_n(text.data() + at, n, static_cast<char*>(buffer));
        at += n;
        return n;
    }
    // The comma expression stores the word first and then answers 0, the success status.
    uint32_t setWord(uint32_t w) override { return word = w, 0u; }
    uint64_t exchangeValue(uint64_t a) override { return a + 1; }
    uint32_t notify() override { return ++notified, 0u; }

    std::string text;
    size_t at = 0;
    bool flag = false;
    bool throws = false;
    uint32_t word = 0;
    int notified = 0;

private:
    int* deleted_;
};

// Collects what is written in a string the test can read, and reports its deletion through the
// caller's counter. The string is gone with the object, so it must be read before the stream is
// closed.
class TextOut : public xqvs::IQVSOutputStream {
public:
    explicit TextOut(int* deleted) : deleted_(deleted) {}
    ~TextOut() override { ++*deleted_; }
    // The object deletes itself here, so it must come from new and nobody may touch it afterwards.
    void release() override { delete this; }
    uint64_t write(const void* b, uint64_t n) override {
        text.append(static_cast<const char*>(b), n);
        return n;
    }
    uint32_t flush() override { return ++flushes, 0u; }
    uint64_t getValueA() override { return 21; }
    uint64_t getValueB() override { return 22; }
    // Throws on every call, which lets the tests follow an exception into a table status and, in
    // the round trip, back out of it.
    uint32_t notify() override { throw std::runtime_error("notify failed"); }

    std::string text;
    int flushes = 0;

private:
    int* deleted_;
};

// Each call goes through a plain function pointer with the object as its context, as a C caller
// would make it. The test may look into the object directly until close, which deletes it.
TEST(LibraryTables, InputStreamTable) {
    int deleted = 0;
    TextIn* in = new TextIn("abcdef", &deleted);
    const ZentrovaInputStreamProcs* t = zent::GetQVSInputStreamProcs();
    EXPECT_EQ(t->count, 9u);
    char buf[4];
    // 99 is a value this read cannot produce, so finding another number afterwards proves that the
    // procedure wrote the count. The same trick is repeated before the failing read.
    uint64_t n = 99;
    EXPECT_EQ(t->read(in, buf, 4, &n), 0u);
    EXPECT_EQ(n, 4u);
    in->throws = true;
    n = 99;
    EXPECT_EQ(t->read(in, buf, 4, &n), 5u);
    EXPECT_EQ(n, 0u) << "the count is preset";
    // Starts at 7 so that the 1 can only come from the procedure turning the bool true into a
    // word.
    uint32_t flag = 7;
    in->flag = true;
    EXPECT_EQ(t->getFlag(in, &flag), 0u);
    EXPECT_EQ(flag, 1u);
    uint64_t v = 0;
    EXPECT_EQ(t->getPosition(in, &v), 0u);
    // The position is 4: the first read moved it by four bytes, and the one that threw left it
    // alone.
    EXPECT_EQ(v, 4u);
    EXPECT_EQ(t->exchangeValue(in, 41, &v), 0u);
    EXPECT_EQ(v, 42u);
    EXPECT_EQ(t->setWord(in, 9), 0u);
    EXPECT_EQ(in->word, 9u);
    EXPECT_EQ(t->read(nullptr, buf, 4, &n), 5u) << "a null object is refused";
    // The pointer dangles from here on, so only the counter can show that the object is gone.
    t->close(in);
    EXPECT_EQ(deleted, 1);
}

TEST(LibraryTables, OutputStreamTable) {
    int deleted = 0;
    TextOut* out = new TextOut(&deleted);
    // The same pattern as for input: the table carries the calls, while the raw pointer is kept to
    // look at the text and the flush count until close deletes the object.
    const ZentrovaOutputStreamProcs* t = zent::GetQVSOutputStreamProcs();
    EXPECT_EQ(t->count, 6u);
    uint64_t n = 0;
    EXPECT_EQ(t->write(out, "xyz", 3, &n), 0u);
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(t->flush(out), 0u);
    EXPECT_EQ(out->flushes, 1);
    EXPECT_EQ(t->notify(out), 5u) << "an exception becomes status 5";
    EXPECT_EQ(out->text, "xyz");
    t->close(out);
    EXPECT_EQ(deleted, 1);
}

// There is nothing to compare here. The test passes when each table's closing procedure returns on
// a null object instead of calling into it.
TEST(LibraryTables, ReleaseOfNullDoesNothing) {
    zent::GetQVSInputStreamProcs()->close(nullptr);
    zent::GetQVSOutputStreamProcs()->close(nullptr);
    zent::GetQVSFileProcs()->release(nullptr);
    zent::GetQVSFileSystemProcs()->release(nullptr);
    zent::GetCustomContainerEntryProcs()->release(nullptr);
    zent::GetCustomContainerProcs()->release(nullptr);
}

// An entry whose stream openers and time answer fixed statuses.
class FixedEntry : public zent::ICustomContainerEntry {
public:
    uint32_t getKind(uint32_t* k) override { return *k = 1, 0u; }
    uint32_t getPath(const char** p) override { return *p = "f/", 0u; }
    uint32_t remove() override { return 0; }
    uint32_t createFolder() override { return 0; }
    // Answers a status without writing the size, so a caller may use the value only after a status
    // of 0.
    uint32_t getSize(uint64_t*) override { return 2; }
    uint32_t getCompressedSize(uint64_t*) override { return 2; }
    // Throws so that the test can see the entry table's own translation: status 1, where the
    // stream tables answer 5.
    uint32_t setCompressed(uint32_t) override { throw std::runtime_error("no"); }
    uint32_t getModificationTime(uint32_t* t) override { return *t = 0xABCD, 0u; }
    // The stream pointer is left unwritten on this failure, as in the output variant below.
    uint32_t openInputStream(xqvs::IQVSInputStream**) override { return 2; }
    uint32_t openOutputStream(xqvs::IQVSOutputStream**, const uint32_t*, uint8_t) override { return 2; }
};

// A container whose calls end in different ways: an exception, a failing status without an entry,
// or plain success.
class FailingContainer : public zent::ICustomContainer {
public:
    uint32_t getPath(const char**) override { return 0; }
    uint32_t saveAs(const char*) override { return 0; }
    uint32_t close() override { return 0; }
    uint32_t getMimeType(const char**) override { return 0; }
    uint32_t setMimeType(const char*) override { return 0; }
    uint32_t getEntryKind(const char*, uint32_t*) override { throw std::runtime_error("no"); }
    // The entry pointer is not written, so the null the test receives comes from the table
    // procedure rather than from this method.
    uint32_t getFolder(const char*, zent::ICustomContainerEntry**, uint8_t) override { return 1; }
    uint32_t getFile(const char*, zent::ICustomContainerEntry**, uint8_t) override { return 3; }
    uint32_t getFirstEntry(zent::ICustomContainerEntry**) override { return 0; }
    uint32_t getNextEntry(zent::ICustomContainerEntry**) override { return 0; }
};

TEST(LibraryTables, EntryAndContainerTables) {
    // The entry and the container live on the stack, so the test never releases them through their
    // tables.
    FixedEntry entry;
    const ZentrovaContainerEntryProcs* e = zent::GetCustomContainerEntryProcs();
    EXPECT_EQ(e->count, 12u);
    // A marker that is compared and never dereferenced. Unlike a null start value, it tells an
    // untouched pointer apart from one that was set to null.
    void* stream = reinterpret_cast<void*>(0x1);
    const ZentrovaInputStreamProcs* inTable = nullptr;
    EXPECT_EQ(e->openInputStream(&entry, &stream, &inTable), 2u);
    EXPECT_EQ(stream, reinterpret_cast<void*>(0x1)) << "outs untouched on a failure";
    EXPECT_EQ(inTable, nullptr);
    uint32_t time = 0;
    EXPECT_EQ(e->getModificationTime(&entry, &time), 0u);
    EXPECT_EQ(time, 0xABCDu);
    EXPECT_EQ(e->setCompressed(&entry, 1), 1u) << "an exception becomes status 1";
    uint64_t size = 0;
    EXPECT_EQ(e->getSize(&entry, &size), 2u);

    FailingContainer container;
    const ZentrovaContainerProcs* c = zent::GetCustomContainerProcs();
    EXPECT_EQ(c->count, 14u);
    // The same marker with the opposite outcome: getFolder overwrites it with null and fills in
    // the table although the status is 1. A caller must therefore check the status or the entry,
    // because a table alone does not mean success.
    void* out = reinterpret_cast<void*>(0x1);
    const ZentrovaContainerEntryProcs* outTable = nullptr;
    EXPECT_EQ(c->getFolder(&container, "a/", &out, &outTable, 1), 1u);
    EXPECT_EQ(out, nullptr) << "the entry goes out whatever the status";
    EXPECT_EQ(outTable, zent::GetCustomContainerEntryProcs());
    uint32_t kind = 0;
    EXPECT_EQ(c->getEntryKind(&container, "a", &kind), 1u);
    EXPECT_EQ(c->close(nullptr), 1u);
}

TEST(ClientViews, TakeAnyTableAndIgnoreStatuses) {
    host::MemInputStream s("0123456789abcdef");
    // The count claims more words than the nine the library knows; the view has to accept such a
    // table and use the part it understands.
    ZentrovaInputStreamProcs twelve = s.tableWithCount(12);
    {
        // The inner scope ends the view, so that the close it makes can be counted right after.
        zent::ZKVDClientInputStream v(s.context(), &twelve);
        char buf[4];
        EXPECT_EQ(v.read(buf, 4), 4u);
        EXPECT_EQ(v.procs.notify, s.procs()->notify) << "the first nine words are taken";
    }
    EXPECT_EQ(s.closes, 1) << "a view always releases its context";

    // Two words still cover read, as the table with Liar shows further down, but not the getters
    // called here. Those answer 0 or false instead of failing.
    ZentrovaInputStreamProcs two = s.tableWithCount(2);
    s.reads = 0;
    {
        zent::ZKVDClientInputStream v(s.context(), &two);
        EXPECT_EQ(v.getPosition(), 0u);
        EXPECT_FALSE(v.getFlag());
        EXPECT_EQ(v.exchangeValue(5), 0u);
    }
    EXPECT_EQ(s.reads, 0);

    // A read that fails with status 3 but reports 10 bytes gives 10.
    struct Liar {
        // Sets the count before returning the failure, so the view has both to choose from, and it
        // is the count that wins.
        static uint32_t Read(void*, void*, uint64_t, uint64_t* count) { return *count = 10, 3u; }
    };
    // Zeroed, so every slot except read stays null. The view's destruction at the end of the test
    // must cope with a table that has no close procedure.
    ZentrovaInputStreamProcs liar = {};
    liar.count = 2;
    liar.read = Liar::Read;
    zent::ZKVDClientInputStream v(nullptr, &liar);
    char buf[16];
    EXPECT_EQ(v.read(buf, sizeof buf), 10u);

    // Without any table the view still answers each call, with 0.
    zent::ZKVDClientOutputStream none(nullptr, nullptr);
    EXPECT_EQ(none.write("x", 1), 0u);
    EXPECT_EQ(none.getValueB(), 0u);
}

// The procedure below is a plain function called with a null context, so the loop hands it the
// value to report through this global.
uint32_t gFlagValue = 0;
uint32_t GetFlagValue(void*, uint32_t* f) { return *f = gFlagValue, 0u; }

TEST(ClientViews, FlagIsTrueOnlyForOne) {
    ZentrovaInputStreamProcs t = {};
    // The count must reach the getFlag slot; with the two-word table above the view answered false
    // whatever the host would say.
    t.count = 6;
    t.getFlag = GetFlagValue;
    zent::ZKVDClientInputStream view(nullptr, &t);
    // The last argument is false, so the adapter does not own the null context and has nothing to
    // close.
    zent::PrivateZentrovaIQVSInputStream adapter(nullptr, &t, false);
    // 2 is the telling value: a test for non-zero would call it true, while both classes accept
    // only 1.
    for (uint32_t value : {0u, 1u, 2u}) {
        gFlagValue = value;
        EXPECT_EQ(view.getFlag(), value == 1) << value;
        EXPECT_EQ(adapter.getFlag(), value == 1) << value;
    }
}

TEST(RoundTrips, StreamsThroughTablesAndBack) {
    // Library object -> library table -> owning adapter: the adapter's destruction deletes it.
    int deleted = 0;
    {
        zent::PrivateZentrovaIQVSInputStream in(new TextIn("stream data", &deleted), zent::GetQVSInputStreamProcs(),
                                                true);
        char buf[32];
        // The buffer has no terminating zero, so the returned count, 11 of the 32 bytes, sets the
        // string's length. Both arguments are evaluated before the constructor copies, so the
        // buffer is filled by then.
        EXPECT_EQ(std::string(buf, in.read(buf, sizeof buf)), "stream data");
        EXPECT_EQ(in.getValueA(), 11u);
        EXPECT_EQ(in.exchangeValue(1), 2u);
        in.notify();
    }
    EXPECT_EQ(deleted, 1);
    {
        // The raw pointer is kept to look inside the object while the adapter owns it, and is
        // invalid once this scope ends. The counter is shared with the first half, hence 2 at the
        // end.
        TextOut* obj = new TextOut(&deleted);
        zent::PrivateZentrovaIQVSOutputStream out(obj, zent::GetQVSOutputStreamProcs(), true);
        out.write("abc", 3);
        out.flush();
        EXPECT_EQ(out.getValueB(), 22u);
        EXPECT_EQ(obj->text, "abc");
        EXPECT_EQ(obj->flushes, 1);
        // An exception in the object comes back as status 5, thrown by the adapter.
        try {
            // The runtime_error thrown by the object stops at the table, which returns 5, and the
            // adapter raises that number again as a zent::error.
            out.notify();
            ADD_FAILURE() << "notify should fail";
        } catch (const zent::error& e) {
            EXPECT_EQ(e.code, 5u);
        }
    }
    EXPECT_EQ(deleted, 2);

    // Host table -> adapter object -> library table -> client view, reading the host's bytes.
    host::MemInputStream s("from the host");
    {
        // Allocated with new and never deleted here, because the view takes it as its context and
        // closing that context through the library table deletes it.
        auto* adapter = new zent::PrivateZentrovaIQVSInputStream(s.context(), s.procs(), true);
        zent::ZKVDClientInputStream view(adapter, zent::GetQVSInputStreamProcs());
        char buf[32];
        EXPECT_EQ(std::string(buf, view.read(buf, sizeof buf)), "from the host");
    }
    EXPECT_EQ(s.closes, 1) << "releasing the view deletes the adapter, which closes the host stream";
}

TEST(RoundTrips, ContainerThroughTheLibraryTableAndBack) {
    host::MemoryContainer mem;
    {
        // Host container -> adapter -> library table with the adapter as context -> adapter
        // again -> wrapper: everything still reaches the host.
        auto* inner = new zent::componentICustomContainer(mem.context(), mem.procs());
        // The outer adapter uses the inner one as its context and releases it through the library
        // table, so the test deletes neither. A call runs from the wrapper through the outer
        // adapter, the library table, the inner adapter and the host table to the memory
        // container.
        zent::ZentrovaCustomContainer c(new zent::componentICustomContainer(inner, zent::GetCustomContainerProcs()));
        c.setMimeType("application/vnd.tarvo.kvd");
        // The last argument says whether the entry must exist already: 0 hands out an entry that
        // can still be created, 1 makes a missing one an error, as the lookup of "none" shows
        // below.
        c.getFolder("LIBRARY", 0)->createFolder();
        zent::EntryRef library = c.getFolder("LIBRARY/", 1);
        zent::EntryRef item = c.getChildFile("a.xml", library, 0);
        const uint32_t time = 0x5A210000;
        {
            // The stream gets its own scope so that it is closed before the data is checked and
            // the same item is opened for reading.
            auto out = item->openOutputStream(&time, 1);
            out->write("<item/>", 7);
        }
        EXPECT_EQ(mem.fileData("LIBRARY/a.xml"), "<item/>");
        auto in = item->openInputStream();
        char buf[16];
        EXPECT_EQ(std::string(buf, in->read(buf, sizeof buf)), "<item/>");
        // Closes the input stream now, while the entry and the container are still in use.
        in.reset();
        uint32_t t = 0;
        EXPECT_EQ(item->getModificationTime(&t), 0u);
        EXPECT_EQ(t, time);
        EXPECT_EQ(c.getEntryKind("LIBRARY/a.xml"), 2u);

        zent::EntryRef first = c.getFirstEntry();
        ASSERT_NE(first, nullptr);
        EXPECT_STREQ(first->getPath(), "LIBRARY/");
        // The temporary entry lives until the end of the whole expression, so its path is still
        // valid during the comparison.
        EXPECT_STREQ(c.getNextEntry()->getPath(), "LIBRARY/a.xml");
        EXPECT_EQ(c.getNextEntry(), nullptr);

        // The source prefix is replaced by the destination: "LIBRARY/a.xml" becomes "copy/a.xml".
        c.copyFolder("LIBRARY/", "copy/", 0);
        EXPECT_EQ(mem.fileData("copy/a.xml"), "<item/>");
        try {
            c.getFile("none", 1);
            ADD_FAILURE() << "a missing file must throw";
        } catch (const zent::error& e) {
            EXPECT_EQ(e.code, 3u) << "the host's status survives both crossings";
        }
        c.close();
    }
    // Checked only after the scope, since the entries, the wrapper and both adapters must be gone
    // first. One close and one release must reach the host, although two adapters stand in
    // between.
    EXPECT_EQ(mem.closes, 1);
    EXPECT_EQ(mem.releases, 1);
    EXPECT_EQ(mem.liveEntries, 0);
    EXPECT_EQ(mem.liveStreams, 0);
}

}  // namespace
