#include "package/c_tables.h"

#include "core/streams.h"
#include "package/bridges.h"
#include "package/container.h"
#include "package/ucf_container.h"

namespace zent {
namespace {

constexpr uint32_t kStreamFailed = 5;  // streams, files, file systems: an exception escaped
constexpr uint32_t kObjectFailed = 1;  // containers and entries

template <class T>
inline void Put(T* out, T value) {
    if (out) *out = value;
}

// Runs one operation on the object behind the context; a null object or an exception gives
// the table's failure status.
template <class Object, uint32_t Fail, class Body>
inline uint32_t On(void* context, Body&& body) noexcept {
    if (!context) return Fail;
    try {
        return body(static_cast<Object*>(context));
    } catch (...) {
        return Fail;
    }
}

template <class Object>
uint32_t Release(void* context) noexcept {
    if (context) {
        try {
            delete static_cast<Object*>(context);
        } catch (...) {
        }
    }
    return 0;
}

using xqvs::IQVSFile;
using xqvs::IQVSFileSystem;
using xqvs::IQVSInputStream;
using xqvs::IQVSOutputStream;

// ---- input stream ----------------------------------------------------------------------

#define IN_STREAM(body) On<IQVSInputStream, kStreamFailed>(c, [&](IQVSInputStream* o) -> uint32_t { body; return 0; })

uint32_t InRead(void* c, void* buffer, uint64_t size, uint64_t* count) {
    Put<uint64_t>(count, 0);
    return IN_STREAM(Put(count, o->read(buffer, size)));
}
uint32_t InPosition(void* c, uint64_t* v) {
    Put<uint64_t>(v, 0);
    return IN_STREAM(Put(v, o->getPosition()));
}
uint32_t InValueA(void* c, uint64_t* v) {
    Put<uint64_t>(v, 0);
    return IN_STREAM(Put(v, o->getValueA()));
}
uint32_t InValueB(void* c, uint64_t* v) {
    Put<uint64_t>(v, 0);
    return IN_STREAM(Put(v, o->getValueB()));
}
uint32_t InFlag(void* c, uint32_t* flag) {
    Put<uint32_t>(flag, 0);
    return IN_STREAM(Put<uint32_t>(flag, o->getFlag() ? 1 : 0));
}
uint32_t InSetWord(void* c, uint32_t word) { return IN_STREAM(o->setWord(word)); }
uint32_t InExchange(void* c, uint64_t argument, uint64_t* v) {
    Put<uint64_t>(v, 0);
    return IN_STREAM(Put(v, o->exchangeValue(argument)));
}
uint32_t InNotify(void* c) { return IN_STREAM(o->notify()); }

#undef IN_STREAM

const ZentrovaInputStreamProcs kInputStreamProcs = {
    ZENTROVA_INPUT_STREAM_PROCS, Release<IQVSInputStream>, InRead, InPosition, InValueA, InValueB, InFlag,
    InSetWord, InExchange, InNotify,
};

// ---- output stream ---------------------------------------------------------------------

#define OUT_STREAM(body) On<IQVSOutputStream, kStreamFailed>(c, [&](IQVSOutputStream* o) -> uint32_t { body; return 0; })

uint32_t OutWrite(void* c, const void* bytes, uint64_t length, uint64_t* written) {
    Put<uint64_t>(written, 0);
    return OUT_STREAM(Put(written, o->write(bytes, length)));
}
uint32_t OutFlush(void* c) {
    return On<IQVSOutputStream, kStreamFailed>(c, [&](IQVSOutputStream* o) { return o->flush() ? kStreamFailed : 0; });
}
uint32_t OutValueA(void* c, uint64_t* v) {
    Put<uint64_t>(v, 0);
    return OUT_STREAM(Put(v, o->getValueA()));
}
uint32_t OutValueB(void* c, uint64_t* v) {
    Put<uint64_t>(v, 0);
    return OUT_STREAM(Put(v, o->getValueB()));
}
uint32_t OutNotify(void* c) { return OUT_STREAM(o->notify()); }

#undef OUT_STREAM

// The interface's own release operation has no word: word 1 deletes the object. A stream
// into a zip entry completes the entry first, and a completion that fails (the data could
// not all be written) is the close's answer, 5 like every failure of these tables: the
// host's close is where it learns that.
uint32_t OutClose(void* c) noexcept {
    if (!c) return 0;
    uint32_t status = 0;
    try {
        if (FinishZipEntryStream(static_cast<IQVSOutputStream*>(c)) != 0) status = kStreamFailed;
    } catch (...) {
        status = kStreamFailed;
    }
    Release<IQVSOutputStream>(c);
    return status;
}

const ZentrovaOutputStreamProcs kOutputStreamProcs = {
    ZENTROVA_OUTPUT_STREAM_PROCS, OutClose, OutWrite, OutFlush, OutValueA, OutValueB, OutNotify,
};

// ---- file ------------------------------------------------------------------------------
// Out values are written only on success.

#define FILE_OP(body) On<IQVSFile, kStreamFailed>(c, [&](IQVSFile* o) -> uint32_t { body; return 0; })

uint32_t FileMode(void* c, uint32_t* mode) { return FILE_OP(Put(mode, o->getMode())); }
uint32_t FileClose(void* c, uint8_t* ok) { return FILE_OP(Put<uint8_t>(ok, o->close())); }
uint32_t FileRead(void* c, void* buffer, uint64_t size, uint64_t* count, uint8_t* ok) {
    return FILE_OP(Put<uint8_t>(ok, o->read(buffer, size, count)));
}
uint32_t FileWrite(void* c, const void* buffer, uint64_t size, uint8_t* ok) {
    return FILE_OP(Put<uint8_t>(ok, o->write(buffer, size)));
}
uint32_t FileSeek(void* c, int64_t offset, int32_t origin, uint8_t* ok) {
    return FILE_OP(Put<uint8_t>(ok, o->seek(offset, origin)));
}
uint32_t FileTell(void* c, int64_t* position, uint8_t* ok) { return FILE_OP(Put<uint8_t>(ok, o->tell(position))); }
uint32_t FileFlush(void* c, uint8_t* ok) { return FILE_OP(Put<uint8_t>(ok, o->flush())); }
uint32_t FileTruncate(void* c, int64_t length, uint8_t* ok) {
    return FILE_OP(Put<uint8_t>(ok, o->truncate(length)));
}
uint32_t FileFileSystem(void* c, void** fs, const ZentrovaFileSystemProcs** table) {
    return FILE_OP(IQVSFileSystem* f = o->getFileSystem(); Put<void*>(fs, f);
                   Put(table, GetQVSFileSystemProcs()));
}
uint32_t FilePath(void* c, const char** path) { return FILE_OP(Put(path, o->getPath())); }
uint32_t FileFlags(void* c, uint32_t* flags) { return FILE_OP(Put(flags, o->getFlags())); }

#undef FILE_OP

const ZentrovaFileProcs kFileProcs = {
    ZENTROVA_FILE_PROCS, Release<IQVSFile>, FileMode, FileClose,     FileRead,       FileWrite, FileSeek,
    FileTell,            FileFlush,         FileTruncate, FileFileSystem, FilePath,  FileFlags,
};

// ---- file system -----------------------------------------------------------------------

// A file handed out with the file table; no file is the failure status, outs untouched.
uint32_t HandOutFile(IQVSFile* f, void** file, const ZentrovaFileProcs** table) {
    if (!f) return kStreamFailed;
    Put<void*>(file, f);
    Put(table, GetQVSFileProcs());
    return 0;
}

#define FS_OP(body) On<IQVSFileSystem, kStreamFailed>(c, [&](IQVSFileSystem* o) -> uint32_t { body; })

uint32_t FsOpen(void* c, const char* path, uint32_t mode, void** file, const ZentrovaFileProcs** table) {
    return FS_OP(return HandOutFile(o->openFile(path, mode), file, table));
}
uint32_t FsTemp(void* c, void** file, const ZentrovaFileProcs** table) {
    return FS_OP(return HandOutFile(o->createTempFile(), file, table));
}
uint32_t FsOpenExisting(void* c, const char* path, uint32_t mode, void** file, const ZentrovaFileProcs** table) {
    return FS_OP(return HandOutFile(o->openExistingFile(path, mode), file, table));
}
uint32_t FsRemove(void* c, const char* path, uint8_t* removed) {
    return FS_OP(Put<uint8_t>(removed, o->removeFile(path)); return 0);
}

#undef FS_OP

const ZentrovaFileSystemProcs kFileSystemProcs = {
    ZENTROVA_FILE_SYSTEM_PROCS, Release<IQVSFileSystem>, FsOpen, FsTemp, FsOpenExisting, FsRemove,
};

// ---- container entry -------------------------------------------------------------------

#define ENTRY(body) On<ICustomContainerEntry, kObjectFailed>(c, [&](ICustomContainerEntry* o) -> uint32_t { body; })

uint32_t EntryKind(void* c, uint32_t* kind) { return ENTRY(return o->getKind(kind)); }
uint32_t EntryPath(void* c, const char** path) { return ENTRY(return o->getPath(path)); }
uint32_t EntryRemove(void* c) { return ENTRY(return o->remove()); }
uint32_t EntryCreateFolder(void* c) { return ENTRY(return o->createFolder()); }
uint32_t EntrySize(void* c, uint64_t* size) { return ENTRY(return o->getSize(size)); }
uint32_t EntryCompressedSize(void* c, uint64_t* size) { return ENTRY(return o->getCompressedSize(size)); }
uint32_t EntrySetCompressed(void* c, uint32_t compressed) { return ENTRY(return o->setCompressed(compressed)); }
uint32_t EntryOpenInput(void* c, void** stream, const ZentrovaInputStreamProcs** table) {
    return ENTRY(IQVSInputStream* s = nullptr; uint32_t status = o->openInputStream(&s);
                 if (status == 0) {
                     Put<void*>(stream, s);
                     Put(table, GetQVSInputStreamProcs());
                 } return status);
}
uint32_t EntryOpenOutput(void* c, void** stream, const ZentrovaOutputStreamProcs** table, const uint32_t* entryTime,
                         uint8_t keepCRC) {
    return ENTRY(IQVSOutputStream* s = nullptr; uint32_t status = o->openOutputStream(&s, entryTime, keepCRC);
                 if (status == 0) {
                     Put<void*>(stream, s);
                     Put(table, GetQVSOutputStreamProcs());
                 } return status);
}
uint32_t EntryTime(void* c, uint32_t* time) { return ENTRY(return o->getModificationTime(time)); }
uint32_t EntryCRC(void* c, uint32_t* crc) { return ENTRY(return o->getCRC32(crc)); }

#undef ENTRY

const ZentrovaContainerEntryProcs kEntryProcs = {
    ZENTROVA_CONTAINER_ENTRY_PROCS,
    Release<ICustomContainerEntry>,
    EntryKind,
    EntryPath,
    EntryRemove,
    EntryCreateFolder,
    EntrySize,
    EntryCompressedSize,
    EntrySetCompressed,
    EntryOpenInput,
    EntryOpenOutput,
    EntryTime,
    EntryCRC,
};

// ---- container -------------------------------------------------------------------------

#define CONTAINER(body) On<ICustomContainer, kObjectFailed>(c, [&](ICustomContainer* o) -> uint32_t { body; })

// The entry (null when none) and the entry table go out whatever the status.
uint32_t HandOutEntry(uint32_t status, ICustomContainerEntry* e, void** entry,
                      const ZentrovaContainerEntryProcs** table) {
    Put<void*>(entry, e);
    Put(table, GetCustomContainerEntryProcs());
    return status;
}

uint32_t ContainerPath(void* c, const char** path) { return CONTAINER(return o->getPath(path)); }
uint32_t ContainerSaveAs(void* c, const char* path) { return CONTAINER(return o->saveAs(path)); }
uint32_t ContainerClose(void* c) { return CONTAINER(return o->close()); }
uint32_t ContainerGetMime(void* c, const char** mime) { return CONTAINER(return o->getMimeType(mime)); }
uint32_t ContainerSetMime(void* c, const char* mime) { return CONTAINER(return o->setMimeType(mime)); }
uint32_t ContainerKind(void* c, const char* path, uint32_t* kind) {
    return CONTAINER(return o->getEntryKind(path, kind));
}
uint32_t ContainerFolder(void* c, const char* path, void** entry, const ZentrovaContainerEntryProcs** table,
                         uint32_t mustExist) {
    return CONTAINER(ICustomContainerEntry* e = nullptr;
                     uint32_t status = o->getFolder(path, &e, static_cast<uint8_t>(mustExist));
                     return HandOutEntry(status, e, entry, table));
}
uint32_t ContainerFile(void* c, const char* path, void** entry, const ZentrovaContainerEntryProcs** table,
                       uint32_t mustExist) {
    return CONTAINER(ICustomContainerEntry* e = nullptr;
                     uint32_t status = o->getFile(path, &e, static_cast<uint8_t>(mustExist));
                     return HandOutEntry(status, e, entry, table));
}
uint32_t ContainerFirst(void* c, void** entry, const ZentrovaContainerEntryProcs** table) {
    return CONTAINER(ICustomContainerEntry* e = nullptr; uint32_t status = o->getFirstEntry(&e);
                     return HandOutEntry(status, e, entry, table));
}
uint32_t ContainerNext(void* c, void** entry, const ZentrovaContainerEntryProcs** table) {
    return CONTAINER(ICustomContainerEntry* e = nullptr; uint32_t status = o->getNextEntry(&e);
                     return HandOutEntry(status, e, entry, table));
}
uint32_t ContainerRemoveFolder(void* c, const char* path) { return CONTAINER(return o->removeFolder(path)); }
uint32_t ContainerMoveFolder(void* c, const char* source, const char* destination) {
    return CONTAINER(return o->moveFolder(source, destination));
}
uint32_t ContainerCopyFolder(void* c, const char* source, const char* destination, uint8_t overwrite) {
    return CONTAINER(return o->copyFolder(source, destination, overwrite));
}

#undef CONTAINER

const ZentrovaContainerProcs kContainerProcs = {
    ZENTROVA_CONTAINER_PROCS,
    Release<ICustomContainer>,
    ContainerPath,
    ContainerSaveAs,
    ContainerClose,
    ContainerGetMime,
    ContainerSetMime,
    ContainerKind,
    ContainerFolder,
    ContainerFile,
    ContainerFirst,
    ContainerNext,
    ContainerRemoveFolder,
    ContainerMoveFolder,
    ContainerCopyFolder,
};

}  // namespace

const ZentrovaInputStreamProcs* GetQVSInputStreamProcs() { return &kInputStreamProcs; }
const ZentrovaOutputStreamProcs* GetQVSOutputStreamProcs() { return &kOutputStreamProcs; }
const ZentrovaFileProcs* GetQVSFileProcs() { return &kFileProcs; }
const ZentrovaFileSystemProcs* GetQVSFileSystemProcs() { return &kFileSystemProcs; }
const ZentrovaContainerEntryProcs* GetCustomContainerEntryProcs() { return &kEntryProcs; }
const ZentrovaContainerProcs* GetCustomContainerProcs() { return &kContainerProcs; }

}  // namespace zent
