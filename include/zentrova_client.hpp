// Zentrova for C++ clients: the stream, file, file-system and container interfaces that a
// client implements for the library to call, or receives from it. The library's own streams
// and containers implement the same classes; the C tables of include/zentrova.h carry them
// across the boundary (the binding pairs each object with the matching table).
//
// Conventions: stream operations return the value asked for (0 when there is none) and a
// status where the table's procedure has one (0 success). Container and entry operations
// return a status (ContainerStatus: 0 success) and never throw. Entries and streams handed
// out through out arguments belong to the caller, who deletes them; deleting an entry object
// never removes the entry. C++17.
#ifndef ZENTROVA_CLIENT_HPP
#define ZENTROVA_CLIENT_HPP

#include <cstdint>
#include <cstring>

#include "zentrova.h"

namespace xqvs {

class IQVSInputStream {
public:
    virtual ~IQVSInputStream() {}
    virtual uint64_t getPosition() = 0;
    virtual uint64_t getValueA() = 0;
    virtual uint64_t getValueB() = 0;
    virtual bool getFlag() = 0;
    // The number of bytes read, 0 at the end of the data.
    virtual uint64_t read(void* buffer, uint64_t size) = 0;
    virtual uint32_t setWord(uint32_t word) = 0;
    virtual uint64_t exchangeValue(uint64_t argument) = 0;
    virtual uint32_t notify() = 0;
};

class IQVSOutputStream {
public:
    virtual ~IQVSOutputStream() {}
    // Ends the stream and the object.
    virtual void release() = 0;
    // The number of bytes written; fewer than given is a failure.
    virtual uint64_t write(const void* bytes, uint64_t length) = 0;
    virtual uint32_t flush() = 0;  // 0 success
    virtual uint64_t getValueA() = 0;
    virtual uint64_t getValueB() = 0;
    virtual uint32_t notify() = 0;  // called by the writers after a failed entry
};

// A false answer is a failure without an exception.
class IQVSFileSystem;

class IQVSFile {
public:
    virtual ~IQVSFile() {}
    virtual uint32_t getMode() = 0;  // 0 read, 1 write, 2 read and write
    virtual bool close() = 0;
    virtual bool read(void* buffer, uint64_t count, uint64_t* countRead) = 0;
    virtual bool write(const void* buffer, uint64_t count) = 0;
    virtual bool seek(int64_t offset, int32_t origin) = 0;  // 0 start, 1 current, 2 end
    virtual bool tell(int64_t* position) = 0;
    virtual bool flush() = 0;
    virtual bool truncate(int64_t length) = 0;
    virtual IQVSFileSystem* getFileSystem() = 0;  // a new object the caller deletes
    virtual const char* getPath() = 0;
    virtual uint32_t getFlags() = 0;  // bit 4: the file can seek
};

class IQVSFileSystem {
public:
    virtual ~IQVSFileSystem() {}
    // New file objects the caller owns and deletes; null when the file cannot be had.
    virtual IQVSFile* openFile(const char* path, uint32_t mode) = 0;
    virtual IQVSFile* createTempFile() = 0;
    virtual IQVSFile* openExistingFile(const char* path, uint32_t mode) = 0;
    virtual bool removeFile(const char* path) = 0;
};

}  // namespace xqvs

namespace zent {

enum ContainerStatus : uint32_t {
    kContainerOk = ZENTROVA_CONTAINER_OK,
    kContainerFailed = ZENTROVA_CONTAINER_FAILED,
    kContainerWrongKind = ZENTROVA_CONTAINER_WRONG_KIND,
    kContainerNotFound = ZENTROVA_CONTAINER_NOT_FOUND,
    kContainerSizeUnknown = ZENTROVA_CONTAINER_SIZE_UNKNOWN,
    kContainerStreamOpen = ZENTROVA_CONTAINER_STREAM_OPEN,
    kContainerNoTime = ZENTROVA_CONTAINER_NO_TIME,
    kContainerNoCRC = ZENTROVA_CONTAINER_NO_CRC,
};

enum EntryKind : uint32_t {
    kEntryNone = ZENTROVA_ENTRY_NONE,
    kEntryFolder = ZENTROVA_ENTRY_FOLDER,
    kEntryFile = ZENTROVA_ENTRY_FILE,
};

// One folder or file of a container; folder paths end in "/".
class ICustomContainerEntry {
public:
    virtual ~ICustomContainerEntry() {}
    virtual uint32_t getKind(uint32_t* kind) = 0;
    virtual uint32_t getPath(const char** path) = 0;
    virtual uint32_t remove() = 0;
    virtual uint32_t createFolder() = 0;  // an existing folder is success
    virtual uint32_t getSize(uint64_t* size) = 0;
    virtual uint32_t getCompressedSize(uint64_t* size) = 0;
    virtual uint32_t setCompressed(uint32_t compressed) = 0;  // exactly 1 compresses
    // MS-DOS date in the high 16 bits, MS-DOS time in the low 16 bits.
    virtual uint32_t getModificationTime(uint32_t*) { return kContainerNoTime; }  // out untouched
    virtual uint32_t getCRC32(uint32_t*) { return kContainerNoCRC; }              // out untouched
    virtual uint32_t openInputStream(xqvs::IQVSInputStream** stream) = 0;
    // The bytes written replace the file's data, complete when the stream is deleted; a given
    // time becomes the entry's time.
    virtual uint32_t openOutputStream(xqvs::IQVSOutputStream** stream, const uint32_t* entryTime,
                                      uint8_t keepCRC) = 0;
};

// One opened container: folders and files under slash-separated paths relative to its root.
class ICustomContainer {
public:
    virtual ~ICustomContainer() {}
    virtual uint32_t getPath(const char** path) = 0;
    virtual uint32_t saveAs(const char* path) = 0;
    virtual uint32_t close() = 0;
    virtual uint32_t getMimeType(const char** mimeType) = 0;
    virtual uint32_t setMimeType(const char* mimeType) = 0;
    virtual uint32_t getEntryKind(const char* path, uint32_t* kind) = 0;
    // mustExist 1: the entry must be there already; 0: it may stand for a path that holds
    // nothing yet.
    virtual uint32_t getFolder(const char* path, ICustomContainerEntry** entry, uint8_t mustExist) = 0;
    virtual uint32_t getFile(const char* path, ICustomContainerEntry** entry, uint8_t mustExist) = 0;
    // One iteration cursor per container: getFirstEntry restarts it. A null entry ends it.
    // The folder operations below run it from the start, losing any walk under way.
    virtual uint32_t getFirstEntry(ICustomContainerEntry** entry) = 0;
    virtual uint32_t getNextEntry(ICustomContainerEntry** entry) = 0;

    // Generic bodies over the operations above, which a container may keep or replace.
    // The folder and everything under it.
    virtual uint32_t removeFolder(const char* path);
    // Copy everything under the source below the destination, then remove the source.
    virtual uint32_t moveFolder(const char* source, const char* destination);
    virtual uint32_t copyFolder(const char* source, const char* destination, uint8_t overwrite);
};

// Lenient stream views over a (context, table) pair, as the package hands them out for its
// entries: the table's procedures 1 to its count are copied (words past the known ones are
// ignored), each operation calls the matching procedure with the context, a procedure that is
// not there answers 0 (false, nothing), host statuses are ignored, and deleting the view
// closes the stream through procedure 1, swallowing whatever that throws.
namespace client_stream_detail {
template <class Procs, uint64_t N>
inline Procs CopyProcs(const Procs* table) {
    static_assert(sizeof(Procs) == (N + 1) * sizeof(uint64_t), "a count word, then one word per procedure");
    Procs procs;
    std::memset(static_cast<void*>(&procs), 0, sizeof procs);
    if (!table) return procs;
    const uint64_t n = table->count < N ? table->count : N;
    std::memcpy(reinterpret_cast<char*>(&procs) + sizeof(uint64_t), reinterpret_cast<const char*>(table) + sizeof(uint64_t),
                static_cast<size_t>(n) * sizeof(uint64_t));
    return procs;
}
// A present procedure is called and its status ignored; an out value stays 0 otherwise.
template <class Proc, class... A>
inline void Call(Proc proc, void* context, A... a) {
    if (proc) (void)proc(context, a...);
}
template <class Close>
inline void CloseQuietly(Close close, void* context) noexcept {
    if (!close) return;
    try {
        close(context);
    } catch (...) {
    }
}
}  // namespace client_stream_detail

class ZKVDClientInputStream : public xqvs::IQVSInputStream {
public:
    ZKVDClientInputStream(void* c, const ZentrovaInputStreamProcs* table)
        : context(c), procs(client_stream_detail::CopyProcs<ZentrovaInputStreamProcs, ZENTROVA_INPUT_STREAM_PROCS>(table)) {}
    ~ZKVDClientInputStream() override { client_stream_detail::CloseQuietly(procs.close, context); }
    ZKVDClientInputStream(const ZKVDClientInputStream&) = delete;
    ZKVDClientInputStream& operator=(const ZKVDClientInputStream&) = delete;

    uint64_t getPosition() override { return value(procs.getPosition); }
    uint64_t getValueA() override { return value(procs.getValueA); }
    uint64_t getValueB() override { return value(procs.getValueB); }
    bool getFlag() override {
        uint32_t v = 0;
        client_stream_detail::Call(procs.getFlag, context, &v);
        return v == 1;
    }
    uint64_t read(void* buffer, uint64_t size) override {
        uint64_t count = 0;
        client_stream_detail::Call(procs.read, context, buffer, size, &count);
        return count;
    }
    uint32_t setWord(uint32_t word) override {
        client_stream_detail::Call(procs.setWord, context, word);
        return 0;
    }
    uint64_t exchangeValue(uint64_t argument) override {
        uint64_t v = 0;
        client_stream_detail::Call(procs.exchangeValue, context, argument, &v);
        return v;
    }
    uint32_t notify() override {
        client_stream_detail::Call(procs.notify, context);
        return 0;
    }

    void* context = nullptr;
    ZentrovaInputStreamProcs procs = {};

private:
    uint64_t value(ZentrovaInputValueProc proc) {
        uint64_t v = 0;
        client_stream_detail::Call(proc, context, &v);
        return v;
    }
};

class ZKVDClientOutputStream : public xqvs::IQVSOutputStream {
public:
    ZKVDClientOutputStream(void* c, const ZentrovaOutputStreamProcs* table)
        : context(c),
          procs(client_stream_detail::CopyProcs<ZentrovaOutputStreamProcs, ZENTROVA_OUTPUT_STREAM_PROCS>(table)) {}
    ~ZKVDClientOutputStream() override { client_stream_detail::CloseQuietly(procs.close, context); }
    ZKVDClientOutputStream(const ZKVDClientOutputStream&) = delete;
    ZKVDClientOutputStream& operator=(const ZKVDClientOutputStream&) = delete;

    void release() override { delete this; }  // deletes the view, which closes the stream
    uint64_t write(const void* bytes, uint64_t length) override {
        uint64_t written = 0;
        client_stream_detail::Call(procs.write, context, bytes, length, &written);
        return written;
    }
    uint32_t flush() override {
        client_stream_detail::Call(procs.flush, context);
        return 0;
    }
    uint64_t getValueA() override { return value(procs.getValueA); }
    uint64_t getValueB() override { return value(procs.getValueB); }
    uint32_t notify() override {
        client_stream_detail::Call(procs.notify, context);
        return 0;
    }

    void* context = nullptr;
    ZentrovaOutputStreamProcs procs = {};

private:
    uint64_t value(ZentrovaOutputValueProc proc) {
        uint64_t v = 0;
        client_stream_detail::Call(proc, context, &v);
        return v;
    }
};

// A folder or file of a document package, handed out by the package (zent::CKVDFile's
// addLibraryFolder, copyLibraryFolder, getNextItem and findItem) and taken back by it. Its
// virtual slots are the item operations of the C boundary (ZentrovaItemOps: the seven
// operations, then the two destructor slots), so a C host and a C++ client see one object.
// Items from getNextItem belong to the caller, who deletes them; the others to the package.
class IZTItem {
public:
    virtual bool isFolder() = 0;
    virtual const char* getPath() = 0;          // valid until the next call
    virtual uint64_t getSize() = 0;             // all ones for a folder or when unknown
    virtual uint64_t getCompressedSize() = 0;   // likewise
    virtual bool getModificationTime(uint32_t* time) = 0;  // MS-DOS date high, time low
    virtual bool getCRC32(uint32_t* crc) = 0;
    virtual bool remove() = 0;
    virtual ~IZTItem() {}
};

}  // namespace zent

#endif  // ZENTROVA_CLIENT_HPP
