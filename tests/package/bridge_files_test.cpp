// Files and file systems over host tables, and the library's own file tables: a file system
// object handed out as a table and wrapped again must work as the object did.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/error.h"
#include "host/test_files.h"
#include "package/bridges.h"
#include "package/c_tables.h"
#include "host/inner_kit.h"

namespace {

using zent::PrivateZentrovaIQVSFile;
using zent::PrivateZentrovaIQVSFileSystem;

using host::ErrorCode;

// A file system held in memory, as a library-side object.
struct Store {
    // Contents by path. They live here and not in the file objects, so data outlasts each MemFile
    // and can be read through a later one. The store must outlive the objects that point to it.
    std::map<std::string, std::string> files;
    // The destructors raise these two counters, which is how the tests see when a bridge or a
    // table releases an object, and how often.
    int filesDeleted = 0;
    int systemsDeleted = 0;
    bool openGivesNothing = false;
    bool readThrows = false;
};

class MemFileSystem;

class MemFile : public xqvs::IQVSFile {
public:
    MemFile(Store* s, std::string p, uint32_t m) : store(s), path(std::move(p)), mode(m) {}
    ~MemFile() override { store->filesDeleted++; }
    uint32_t getMode() override { return mode; }
    bool close() override { return true; }
    bool read(void* buffer, uint64_t count, uint64_t* countRead) override {
        if (store->readThrows) throw std::runtime_error("read failed");
        const std::string& d = store->files[path];
        // The count is cut to the bytes left, and to 0 when the position is at or past the end.
        // Asking for 16 bytes of a 5-byte file gives 5 and still returns true.
        const uint64_t n = std::min<uint64_t>(count, d.size() - std::min<uint64_t>(pos, d.size()));
        std::copy_n(d.data() + pos, n, static_cast<char*>(buffer));
        pos += n;
        *countRead = n;
        return true;
    }
    bool write(const void* buffer, uint64_t count) override {
        // Mode 0 refuses writes by returning false without throwing. The round trip uses this to
        // check that a plain false is passed on and not turned into an error.
        if (mode == 0) return false;
        std::string& d = store->files[path];
        // Overwrites what lies under the new bytes and appends the rest. Writing 11 bytes to an
        // empty file replaces none and inserts 11.
        d.replace(pos, std::min<uint64_t>(count, d.size() - std::min<uint64_t>(pos, d.size())),
                  static_cast<const char*>(buffer), count);
        pos += count;
        return true;
    }
    bool seek(int64_t offset, int32_t origin) override {
        // The origin is 0 for the start, 1 for the current position and 2 for the end. An unknown
        // origin or a target before the start is refused before the position changes.
        const int64_t base = origin == 0 ? 0 : origin == 1 ? int64_t(pos) : int64_t(store->files[path].size());
        if (origin < 0 || origin > 2 || base + offset < 0) return false;
        pos = uint64_t(base + offset);
        return true;
    }
    bool tell(int64_t* position) override {
        *position = int64_t(pos);
        return true;
    }
    bool flush() override { return true; }
    bool truncate(int64_t length) override {
        store->files[path].resize(size_t(length));
        return true;
    }
    xqvs::IQVSFileSystem* getFileSystem() override;
    const char* getPath() override { return path.c_str(); }
    uint32_t getFlags() override { return 4; }

    Store* store;
    std::string path;
    uint32_t mode;
    uint64_t pos = 0;
};

class MemFileSystem : public xqvs::IQVSFileSystem {
public:
    explicit MemFileSystem(Store* s) : store(s) {}
    ~MemFileSystem() override { store->systemsDeleted++; }
    xqvs::IQVSFile* openFile(const char* path, uint32_t mode) override {
        if (store->openGivesNothing) return nullptr;
        // Mode 1 empties the file, and creates the entry when the path is new. Other modes leave
        // the contents alone.
        if (mode == 1) store->files[path].clear();
        return new MemFile(store, path, mode);
    }
    // Each call makes a new name, temp1, temp2 and so on. The store gets an entry for it on the
    // first access to its contents.
    xqvs::IQVSFile* createTempFile() override { return new MemFile(store, "temp" + std::to_string(++temps), 2); }
    xqvs::IQVSFile* openExistingFile(const char* path, uint32_t mode) override {
        // Unlike openFile, this never creates an entry: an unknown path gives null.
        if (!store->files.count(path)) return nullptr;
        return new MemFile(store, path, mode);
    }
    bool removeFile(const char* path) override { return store->files.erase(path) > 0; }

    Store* store;
    int temps = 0;
};

// Defined here because it needs the complete MemFileSystem. Each call creates a new object, which
// the caller has to release.
xqvs::IQVSFileSystem* MemFile::getFileSystem() { return new MemFileSystem(store); }

TEST(FileBridges, FileSystemTableRoundTrip) {
    Store store;
    {
        // The object goes out as a table and comes back as an object; the bridge owns it.
        PrivateZentrovaIQVSFileSystem fs(new MemFileSystem(&store), zent::GetQVSFileSystemProcs(), true);
        std::unique_ptr<xqvs::IQVSFile> f(fs.openFile("a.zip", 1));
        EXPECT_EQ(f->getMode(), 1u);
        EXPECT_TRUE(f->write("hello world", 11));
        // Five bytes back from the end of 11 is position 6, which the tell below must report.
        EXPECT_TRUE(f->seek(-5, 2));
        int64_t at = 0;
        EXPECT_TRUE(f->tell(&at));
        EXPECT_EQ(at, 6);
        EXPECT_TRUE(f->truncate(5));
        EXPECT_TRUE(f->flush());
        EXPECT_TRUE(f->close());
        EXPECT_STREQ(f->getPath(), "a.zip");
        EXPECT_EQ(f->getFlags(), 4u);
        // Deleting the wrapper must delete the MemFile behind it, so the counter goes to 1.
        f.reset();
        EXPECT_EQ(store.filesDeleted, 1) << "the owning bridge releases the file object";

        f.reset(fs.openExistingFile("a.zip", 0));
        char buf[16];
        uint64_t n = 0;
        // The buffer holds 16 bytes but the file was cut to 5, so this checks that the count read,
        // and not the count asked for, comes through the table.
        EXPECT_TRUE(f->read(buf, sizeof buf, &n));
        EXPECT_EQ(std::string(buf, n), "hello");
        EXPECT_FALSE(f->write("x", 1)) << "a false answer comes back as false";
        f.reset();

        std::unique_ptr<xqvs::IQVSFile> t(fs.createTempFile());
        EXPECT_EQ(t->getMode(), 2u);
        EXPECT_TRUE(fs.removeFile("a.zip"));
        EXPECT_FALSE(fs.removeFile("a.zip"));
        // The object answers with null, the table turns that into status 5, and the bridge raises
        // the status as an error.
        EXPECT_EQ(ErrorCode([&] { fs.openExistingFile("none", 0); }), 5u) << "no file is status 5 on the table";
    }
    EXPECT_EQ(store.systemsDeleted, 1);
    // The three are the file written, the one reopened and the temporary one. The failed open
    // created no file object.
    EXPECT_EQ(store.filesDeleted, 3);
}

TEST(FileBridges, FileTableOverAnObject) {
    Store store;
    const ZentrovaFileProcs* t = zent::GetQVSFileProcs();
    EXPECT_EQ(t->count, 12u);
    MemFile* f = new MemFile(&store, "x", 2);
    // The value 7 is neither true nor false, so an untouched byte can be told from one that was
    // written.
    uint8_t ok = 7;
    uint64_t n = 0;
    char buf[4];
    store.readThrows = true;
    // The exception thrown by the object must not leave the table's function. It is caught there
    // and becomes status 5.
    EXPECT_EQ(t->read(f, buf, 4, &n, &ok), 5u);
    EXPECT_EQ(ok, 7) << "the success byte is written only on success";
    store.readThrows = false;
    EXPECT_EQ(t->write(f, "ab", 2, &ok), 0u);
    EXPECT_EQ(ok, 1);
    void* fs = nullptr;
    const ZentrovaFileSystemProcs* fsProcs = nullptr;
    EXPECT_EQ(t->getFileSystem(f, &fs, &fsProcs), 0u);
    EXPECT_EQ(fsProcs, zent::GetQVSFileSystemProcs());
    // The file system obtained from the file belongs to the caller, so it is released through its
    // own table. The file itself remains usable and is released separately further down.
    fsProcs->release(fs);
    EXPECT_EQ(store.systemsDeleted, 1);
    EXPECT_EQ(t->getMode(nullptr, nullptr), 5u) << "a null object is refused";
    t->release(f);
    EXPECT_EQ(store.filesDeleted, 1);

    // File-system word 2 on an object that gives no file: 5 and the outs untouched.
    MemFileSystem* m = new MemFileSystem(&store);
    store.openGivesNothing = true;
    // A recognisable non-null pointer shows whether a failed open writes to its out arguments.
    void* file = reinterpret_cast<void*>(0x1);
    const ZentrovaFileProcs* fileProcs = nullptr;
    EXPECT_EQ(zent::GetQVSFileSystemProcs()->openFile(m, "a", 0, &file, &fileProcs), 5u);
    EXPECT_EQ(file, reinterpret_cast<void*>(0x1));
    EXPECT_EQ(fileProcs, nullptr);
    zent::GetQVSFileSystemProcs()->release(m);
}

// Host tables with counters, for the table-size and missing-procedure rules.
struct HostCounters {
    // The table's entries are plain function pointers, so the counts are kept in static members,
    // and tests reset the counter before relying on it.
    static int releases;
    static void* lastReleased;
    static uint32_t Release(void* c) {
        ++releases;
        lastReleased = c;
        return 0;
    }
    static ZentrovaFileProcs thirteen;  // announces one procedure too many
    // The open itself succeeds and hands out a file, but with a table that cannot be accepted.
    // This is the case in which someone still has to release that file.
    static uint32_t OpenThirteen(void*, const char*, uint32_t, void** file, const ZentrovaFileProcs** table) {
        *file = reinterpret_cast<void*>(0xF11E);
        *table = &thirteen;
        return 0;
    }
    static uint32_t OpenFails(void*, const char*, uint32_t, void**, const ZentrovaFileProcs**) { return 7; }
};
int HostCounters::releases = 0;
void* HostCounters::lastReleased = nullptr;
ZentrovaFileProcs HostCounters::thirteen = [] {
    ZentrovaFileProcs t = {};
    // File tables may announce up to 12 procedures, so 13 is the smallest count that is refused.
    // The release entry is filled in so that the refused file can still be given back.
    t.count = 13;
    t.release = HostCounters::Release;
    return t;
}();

TEST(FileBridges, TableSizes) {
    ZentrovaFileSystemProcs fs = {};
    fs.count = 5;
    fs.release = HostCounters::Release;
    // ErrorCode gives 0 when nothing is thrown. Counts of 5 for file systems and 12 for files are
    // accepted, and one more of either is refused with 6.
    EXPECT_EQ(ErrorCode([&] { PrivateZentrovaIQVSFileSystem a(nullptr, &fs, false); }), 0u);
    fs.count = 6;
    EXPECT_EQ(ErrorCode([&] { PrivateZentrovaIQVSFileSystem a(reinterpret_cast<void*>(1), &fs, true); }), 6u);
    ZentrovaFileProcs file = {};
    file.count = 12;
    file.release = HostCounters::Release;
    EXPECT_EQ(ErrorCode([&] { PrivateZentrovaIQVSFile a(nullptr, &file, false); }), 0u);
    file.count = 13;
    HostCounters::releases = 0;
    EXPECT_EQ(ErrorCode([&] { PrivateZentrovaIQVSFile a(reinterpret_cast<void*>(1), &file, true); }), 6u);
    EXPECT_EQ(HostCounters::releases, 0) << "a refused table stores nothing, so releases nothing";
}

TEST(FileBridges, MissingProceduresAndStatuses) {
    HostCounters::releases = 0;
    {
        // A bridge without a table can be created, even as an owner. Each call on it then fails
        // with 8, and destroying it releases nothing, since there is no procedure to do so.
        PrivateZentrovaIQVSFile none(reinterpret_cast<void*>(1), nullptr, true);
        char b[1];
        uint64_t n;
        int64_t p;
        struct Case {
            const char* name;
            std::function<void()> run;
        } cases[] = {
            {"getMode", [&] { none.getMode(); }},        {"close", [&] { none.close(); }},
            {"read", [&] { none.read(b, 1, &n); }},      {"write", [&] { none.write(b, 1); }},
            {"seek", [&] { none.seek(0, 0); }},          {"tell", [&] { none.tell(&p); }},
            {"flush", [&] { none.flush(); }},            {"truncate", [&] { none.truncate(0); }},
            {"getFileSystem", [&] { none.getFileSystem(); }}, {"getPath", [&] { none.getPath(); }},
            {"getFlags", [&] { none.getFlags(); }},
        };
        for (const Case& k : cases) EXPECT_EQ(ErrorCode(k.run), 8u) << k.name;
    }
    EXPECT_EQ(HostCounters::releases, 0);

    // Word 3 absent: createTempFile fails although word 2 is there; the same for word 4.
    Store store;
    // The object lives on the stack, so the bridges over it must not own it: a release would
    // delete it.
    MemFileSystem obj(&store);
    // Works on a copy, as the library's own table is shared and must keep its entries.
    ZentrovaFileSystemProcs partial = *zent::GetQVSFileSystemProcs();
    partial.createTempFile = nullptr;
    partial.openExistingFile = nullptr;
    PrivateZentrovaIQVSFileSystem fs(&obj, &partial, false);
    EXPECT_EQ(ErrorCode([&] { fs.createTempFile(); }), 8u);
    EXPECT_EQ(ErrorCode([&] { fs.openExistingFile("a", 0); }), 8u);
    // Missing procedures are noticed when they are called, not when the bridge is made, so
    // openFile still works here. The caller owns the returned wrapper and deletes it.
    delete fs.openFile("a", 1);

    partial.openFile = HostCounters::OpenFails;
    PrivateZentrovaIQVSFileSystem failing(&obj, &partial, false);
    // The host's status 7 is passed on unchanged as the error code.
    EXPECT_EQ(ErrorCode([&] { failing.openFile("a", 0); }), 7u);
}

TEST(FileBridges, AFileThatCannotBeWrappedIsReleasedOnce) {
    ZentrovaFileSystemProcs fs = {};
    fs.count = 5;
    fs.release = HostCounters::Release;
    fs.openFile = HostCounters::OpenThirteen;
    HostCounters::releases = 0;
    {
        PrivateZentrovaIQVSFileSystem a(reinterpret_cast<void*>(0xF5), &fs, false);
        // The host has already opened the file when its table is refused with 6. No wrapper exists
        // to own it, so the bridge must release the file before it raises the error, and exactly
        // once.
        EXPECT_EQ(ErrorCode([&] { a.openFile("x", 0); }), 6u);
        EXPECT_EQ(HostCounters::releases, 1);
        EXPECT_EQ(HostCounters::lastReleased, reinterpret_cast<void*>(0xF11E));
    }
    EXPECT_EQ(HostCounters::releases, 1) << "a non-owning file system never releases its context";
    {
        PrivateZentrovaIQVSFileSystem owning(reinterpret_cast<void*>(0xF5), &fs, true);
        PrivateZentrovaIQVSFileSystem copy(owning);
        // Both objects hold the same context. Clearing the flag on the copy leaves one owner,
        // otherwise the context could be released twice. The total goes from 1 to 2, and the last
        // release is the file system's own context.
        copy.owns = false;
    }
    EXPECT_EQ(HostCounters::releases, 2);
    EXPECT_EQ(HostCounters::lastReleased, reinterpret_cast<void*>(0xF5));
}

}  // namespace
