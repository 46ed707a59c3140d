// Test kit of the package words: the suites as a host gets them, a package opened over a
// memory container through main-suite word 17, typed calls of the suite-4 words, the host
// side of handed-over streams, and an interposer that puts counting or failing stream
// tables between the library and a host container.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/host_container.h"
#include "host/kvd_recorder.h"
#include "zentrova.h"

namespace kvdt {

// {category, code, severity}; {} for success.
struct Rec {
    uint64_t category = 0;
    int64_t code = 0;
    uint64_t severity = 0;
    bool operator==(const Rec& o) const { return category == o.category && code == o.code && severity == o.severity; }
};
inline Rec R(const ZentrovaError* e) { return e ? Rec{e->category, e->code, e->severity} : Rec{}; }
// Category and code only, for records whose severity is the reporter's business.
inline Rec CC(const ZentrovaError* e) { return e ? Rec{e->category, e->code, 0} : Rec{}; }
inline std::ostream& operator<<(std::ostream& os, const Rec& r) {
    return os << "{" << r.category << ", " << r.code << ", " << r.severity << "}";
}
constexpr Rec kOk{};

struct Suites {
    const uint64_t* main = host::Library::get().suite(ZENTROVA_SUITE_MAIN);
    const uint64_t* pkg = host::Library::get().suite(ZENTROVA_SUITE_PACKAGE);
    const uint64_t* writer = host::Library::get().suite(ZENTROVA_SUITE_DOCUMENT_WRITER);
};

template <class Proc>
inline Proc P(const uint64_t* suite, int word) {
    return reinterpret_cast<Proc>(suite[word]);
}

// The item operations a host calls through an item handle.
inline const ZentrovaItemOps& Ops(void* item) { return **static_cast<const ZentrovaItemOps* const*>(item); }
inline std::string ItemPath(void* item) {
    const char* p = Ops(item).getPath(item);
    return p ? p : "(null)";
}

// A host input stream handed over by a package word: the context and a table of 9 words.
struct HostIn {
    void* context = nullptr;
    ZentrovaInputStreamProcs table{};
    ZentrovaInputStreamProcs* tablePtr = &table;
    HostIn() { table.count = ZENTROVA_INPUT_STREAM_PROCS; }
    std::string readAll() {
        std::string out;
        char buffer[4096];
        for (;;) {
            uint64_t n = 0;
            const uint32_t status = table.read(context, buffer, sizeof buffer, &n);
            EXPECT_EQ(status, 0u) << "a read failed after " << out.size() << " bytes";
            if (status != 0 || n == 0) break;
            out.append(buffer, n);
        }
        return out;
    }
    uint32_t close() {
        void* c = context;
        context = nullptr;
        return c ? table.close(c) : 0;
    }
};

struct HostOut {
    void* context = nullptr;
    ZentrovaOutputStreamProcs table{};
    ZentrovaOutputStreamProcs* tablePtr = &table;
    HostOut() { table.count = ZENTROVA_OUTPUT_STREAM_PROCS; }
    bool write(const std::string& data) {
        uint64_t written = 0;
        return table.write(context, data.data(), data.size(), &written) == 0 && written == data.size();
    }
    uint32_t close() {
        void* c = context;
        context = nullptr;
        return c ? table.close(c) : 0;
    }
};

// ---- Interposer -------------------------------------------------------------------------
// Hands the library the container's own contexts with altered tables: input streams count
// their reads, output streams can answer a chosen status from their close (after closing),
// and the entry at one path can be given a kind of the host's choosing. One at a time (the
// tables are process-wide).
class Interposer {
public:
    explicit Interposer(host::HostContainer& inner);
    ~Interposer();
    Interposer(const Interposer&) = delete;
    Interposer& operator=(const Interposer&) = delete;

    void* context() { return inner_.context(); }
    const ZentrovaContainerProcs* procs() const { return &table_; }

    static int reads;            // read calls of input streams opened since the start
    static uint32_t closeStatus; // status output-stream closes answer
    // The kind that the container's getEntryKind and the entry's getKind answer for the path
    // kindPath (when it is not empty), whatever stands there.
    static std::string kindPath;
    static uint32_t kind;

private:
    host::HostContainer& inner_;
    ZentrovaContainerProcs table_;
};

// ---- A package over a memory container --------------------------------------------------

class PackageTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (package) closePackage();
        EXPECT_EQ(mem.liveEntries, 0) << "entries leaked";
        EXPECT_EQ(mem.liveStreams, 0) << "streams leaked";
    }

    // Word 17 over mem (or another table); fails the test when the open fails.
    void openOver(uint32_t mode = 0, const char* marker = nullptr, const ZentrovaContainerProcs* table = nullptr) {
        ZentrovaError* e = P<Zentrova_OpenKVDFileFromContainerProc>(s.main, ZENTROVA_MAIN_OPEN_KVD_FILE_FROM_CONTAINER)(
            mem.context(), table ? table : mem.procs(), mode, &package, marker);
        ASSERT_EQ(R(e), kOk) << host::Describe(e);
        ASSERT_NE(package, nullptr);
    }
    Rec closePackage() {
        Rec r = R(P<Zentrova_CloseKVDFileProc>(s.main, ZENTROVA_MAIN_CLOSE_KVD_FILE)(package));
        if (r == kOk) package = nullptr;
        return r;
    }

    // Suite-4 words.
    ZentrovaError* readDocument(host::RecorderBase& rec, const char* name) {
        return P<KVDFile_ReadDocumentProc>(s.pkg, ZENTROVA_KVDFILE_READ_DOCUMENT)(package, rec.table(), name,
                                                                                 rec.context());
    }
    ZentrovaError* openWriter(const char* name, void** writer, uint32_t replace = 1, uint32_t compress = 1) {
        return P<KVDFile_OpenDocumentWriterProc>(s.pkg, ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER)(package, name, replace,
                                                                                              compress, writer);
    }
    ZentrovaError* closeWriter(void* writer) {
        return P<KVDFile_CloseDocumentWriterProc>(s.pkg, ZENTROVA_KVDFILE_CLOSE_DOCUMENT_WRITER)(package, writer);
    }
    ZentrovaError* rename(const char* from, const char* to) {
        return P<KVDFile_RenameFileProc>(s.pkg, ZENTROVA_KVDFILE_RENAME_FILE)(package, from, to);
    }
    ZentrovaError* openFileIn(const char* name, HostIn& in, uint32_t folder = 0) {
        return P<KVDFile_OpenFileForReadingProc>(s.pkg, ZENTROVA_KVDFILE_OPEN_FILE_FOR_READING)(
            package, name, &in.context, &in.tablePtr, folder);
    }
    ZentrovaError* openFileOut(const char* name, HostOut& out, uint32_t folder = 0, uint32_t replace = 1,
                               const uint32_t* time = nullptr, uint32_t compress = 1) {
        return P<KVDFile_OpenFileForWritingProc>(s.pkg, ZENTROVA_KVDFILE_OPEN_FILE_FOR_WRITING)(
            package, name, &out.context, &out.tablePtr, replace, compress, folder, time, 0);
    }
    ZentrovaError* findItem(const char* name, void** item, uint32_t folder = 0) {
        return P<KVDFile_FindItemProc>(s.pkg, ZENTROVA_KVDFILE_FIND_ITEM)(package, name, item, folder);
    }
    ZentrovaError* addFolder(const char* name, void** item, uint32_t folder = 0) {
        return P<KVDFile_AddLibraryFolderProc>(s.pkg, ZENTROVA_KVDFILE_ADD_LIBRARY_FOLDER)(package, name, item,
                                                                                          folder);
    }
    ZentrovaError* nextItem(void* previous, void** item, uint32_t folder = 0) {
        return P<KVDFile_GetNextItemProc>(s.pkg, ZENTROVA_KVDFILE_GET_NEXT_ITEM)(package, previous, item, folder);
    }
    // Paths of every file under the folder, by word 11 (the host's items destroyed).
    std::vector<std::string> walk(uint32_t folder = 0) {
        std::vector<std::string> paths;
        void* item = nullptr;
        void* previous = nullptr;
        for (int guard = 0; guard < 1000; ++guard) {
            ZentrovaError* e = nextItem(previous, &item, folder);
            EXPECT_EQ(R(e), kOk);
            if (previous) Ops(previous).destroy(previous);
            if (e || !item) break;
            paths.push_back(ItemPath(item));
            previous = item;
        }
        return paths;
    }
    // Writes a whole part through word 4, the writer words called by the body, word 5.
    template <class Body>
    Rec writePart(const char* name, Body&& body, uint32_t compress = 1) {
        void* w = nullptr;
        Rec r = R(openWriter(name, &w, 1, compress));
        if (!(r == kOk)) return r;
        body(w);
        return R(closeWriter(w));
    }

    Suites s;
    host::MemoryContainer mem;
    void* package = nullptr;
};

// Writer words as a host calls them.
inline ZentrovaError* StartCollection(const Suites& s, void* w, int32_t id) {
    return P<KVDWriter_StartCollectionProc>(s.writer, ZENTROVA_KVD_WORD_StartCollection)(w, id);
}
inline ZentrovaError* EndCollection(const Suites& s, void* w, int32_t id) {
    return P<KVDWriter_EndCollectionProc>(s.writer, ZENTROVA_KVD_WORD_EndCollection)(w, id);
}

// The recorded calls of a read, as texts.
inline std::vector<std::string> CallTexts(const host::RecorderBase& rec) {
    std::vector<std::string> texts;
    for (const auto& c : rec.calls) texts.push_back(c.text());
    return texts;
}

}  // namespace kvdt
