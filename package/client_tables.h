// Constant C tables over objects of the client interfaces (include/zentrova_client.hpp): the
// object is the context, and each procedure calls one virtual operation of it. They have the
// word order of the host tables of the same kind, so an (object, table) pair handed out here
// can be wrapped again by the host bridges, and the reverse.
//
// Written once for two binaries: the library hands these tables out with its own objects
// (package/c_tables.cpp), and the client binding passes them with a client's objects. What
// only the library can do is a hook of the instantiation:
//   Hooks::FinishOutput(stream) runs before word 1 of the output table deletes the stream;
//   a non-zero answer (the library completing a zip entry that could not be written whole)
//   makes the close answer 5.
//
// Nothing thrown gets out: stream, file and file-system procedures answer 5 for an escaped
// exception or a null context, container and entry procedures 1. Word 1 deletes the object
// (nothing for null). Out values of the stream procedures are 0 unless the operation ran;
// the file tables write theirs only on success.
#pragma once

#include <cstdint>

#include "zentrova.h"
#include "zentrova_client.hpp"

namespace zent {
namespace client_tables {

constexpr uint32_t kStreamFailed = 5;  // streams, files, file systems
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
inline uint32_t Release(void* context) noexcept {
    if (context) {
        try {
            delete static_cast<Object*>(context);
        } catch (...) {
        }
    }
    return 0;
}

template <class Hooks>
struct Tables {
    using In = xqvs::IQVSInputStream;
    using Out = xqvs::IQVSOutputStream;
    using File = xqvs::IQVSFile;
    using FileSystem = xqvs::IQVSFileSystem;
    using Entry = ICustomContainerEntry;
    using Container = ICustomContainer;

    // ---- input stream ------------------------------------------------------------------
    // A value procedure: the out value is 0 first, then what the operation gives.
    template <class T, class Op>
    static uint32_t InValue(void* c, T* out, Op op) noexcept {
        Put<T>(out, 0);
        return On<In, kStreamFailed>(c, [&](In* o) -> uint32_t {
            Put<T>(out, op(o));
            return 0;
        });
    }
    static uint32_t InRead(void* c, void* buffer, uint64_t size, uint64_t* count) noexcept {
        return InValue(c, count, [&](In* o) { return o->read(buffer, size); });
    }
    static uint32_t InPosition(void* c, uint64_t* v) noexcept {
        return InValue(c, v, [](In* o) { return o->getPosition(); });
    }
    static uint32_t InValueA(void* c, uint64_t* v) noexcept {
        return InValue(c, v, [](In* o) { return o->getValueA(); });
    }
    static uint32_t InValueB(void* c, uint64_t* v) noexcept {
        return InValue(c, v, [](In* o) { return o->getValueB(); });
    }
    static uint32_t InFlag(void* c, uint32_t* flag) noexcept {
        return InValue(c, flag, [](In* o) { return o->getFlag() ? 1u : 0u; });
    }
    static uint32_t InSetWord(void* c, uint32_t word) noexcept {
        return On<In, kStreamFailed>(c, [&](In* o) -> uint32_t {
            o->setWord(word);
            return 0;
        });
    }
    static uint32_t InExchange(void* c, uint64_t argument, uint64_t* v) noexcept {
        return InValue(c, v, [&](In* o) { return o->exchangeValue(argument); });
    }
    static uint32_t InNotify(void* c) noexcept {
        return On<In, kStreamFailed>(c, [](In* o) -> uint32_t {
            o->notify();
            return 0;
        });
    }
    static constexpr ZentrovaInputStreamProcs kInput = {
        ZENTROVA_INPUT_STREAM_PROCS, Release<In>, InRead, InPosition, InValueA, InValueB, InFlag,
        InSetWord, InExchange, InNotify,
    };

    // ---- output stream -----------------------------------------------------------------
    template <class T, class Op>
    static uint32_t OutValue(void* c, T* out, Op op) noexcept {
        Put<T>(out, 0);
        return On<Out, kStreamFailed>(c, [&](Out* o) -> uint32_t {
            Put<T>(out, op(o));
            return 0;
        });
    }
    static uint32_t OutWrite(void* c, const void* bytes, uint64_t length, uint64_t* written) noexcept {
        return OutValue(c, written, [&](Out* o) { return o->write(bytes, length); });
    }
    static uint32_t OutFlush(void* c) noexcept {
        return On<Out, kStreamFailed>(c, [](Out* o) { return o->flush() ? kStreamFailed : 0u; });
    }
    static uint32_t OutValueA(void* c, uint64_t* v) noexcept {
        return OutValue(c, v, [](Out* o) { return o->getValueA(); });
    }
    static uint32_t OutValueB(void* c, uint64_t* v) noexcept {
        return OutValue(c, v, [](Out* o) { return o->getValueB(); });
    }
    static uint32_t OutNotify(void* c) noexcept {
        return On<Out, kStreamFailed>(c, [](Out* o) -> uint32_t {
            o->notify();
            return 0;
        });
    }
    // The interface's own release operation has no word: word 1 deletes the object, after
    // the hook; the hook's failure is the close's answer, where the caller learns of it.
    static uint32_t OutClose(void* c) noexcept {
        if (!c) return 0;
        uint32_t status = 0;
        try {
            if (Hooks::FinishOutput(static_cast<Out*>(c)) != 0) status = kStreamFailed;
        } catch (...) {
            status = kStreamFailed;
        }
        Release<Out>(c);
        return status;
    }
    static constexpr ZentrovaOutputStreamProcs kOutput = {
        ZENTROVA_OUTPUT_STREAM_PROCS, OutClose, OutWrite, OutFlush, OutValueA, OutValueB, OutNotify,
    };

    // ---- file --------------------------------------------------------------------------
    // A boolean operation: its answer in the success byte.
    template <class Op>
    static uint32_t FileAnswer(void* c, uint8_t* ok, Op op) noexcept {
        return On<File, kStreamFailed>(c, [&](File* o) -> uint32_t {
            Put<uint8_t>(ok, op(o) ? 1 : 0);
            return 0;
        });
    }
    static uint32_t FileMode(void* c, uint32_t* mode) noexcept {
        return On<File, kStreamFailed>(c, [&](File* o) -> uint32_t {
            Put(mode, o->getMode());
            return 0;
        });
    }
    static uint32_t FileClose(void* c, uint8_t* ok) noexcept {
        return FileAnswer(c, ok, [](File* o) { return o->close(); });
    }
    static uint32_t FileRead(void* c, void* buffer, uint64_t size, uint64_t* count, uint8_t* ok) noexcept {
        return FileAnswer(c, ok, [&](File* o) { return o->read(buffer, size, count); });
    }
    static uint32_t FileWrite(void* c, const void* buffer, uint64_t size, uint8_t* ok) noexcept {
        return FileAnswer(c, ok, [&](File* o) { return o->write(buffer, size); });
    }
    static uint32_t FileSeek(void* c, int64_t offset, int32_t origin, uint8_t* ok) noexcept {
        return FileAnswer(c, ok, [&](File* o) { return o->seek(offset, origin); });
    }
    static uint32_t FileTell(void* c, int64_t* position, uint8_t* ok) noexcept {
        return FileAnswer(c, ok, [&](File* o) { return o->tell(position); });
    }
    static uint32_t FileFlush(void* c, uint8_t* ok) noexcept {
        return FileAnswer(c, ok, [](File* o) { return o->flush(); });
    }
    static uint32_t FileTruncate(void* c, int64_t length, uint8_t* ok) noexcept {
        return FileAnswer(c, ok, [&](File* o) { return o->truncate(length); });
    }
    static uint32_t FileFileSystem(void* c, void** fs, const ZentrovaFileSystemProcs** table) noexcept {
        return On<File, kStreamFailed>(c, [&](File* o) -> uint32_t {
            FileSystem* f = o->getFileSystem();
            Put<void*>(fs, f);
            Put(table, &kFileSystem);
            return 0;
        });
    }
    static uint32_t FilePath(void* c, const char** path) noexcept {
        return On<File, kStreamFailed>(c, [&](File* o) -> uint32_t {
            Put(path, o->getPath());
            return 0;
        });
    }
    static uint32_t FileFlags(void* c, uint32_t* flags) noexcept {
        return On<File, kStreamFailed>(c, [&](File* o) -> uint32_t {
            Put(flags, o->getFlags());
            return 0;
        });
    }
    static constexpr ZentrovaFileProcs kFile = {
        ZENTROVA_FILE_PROCS, Release<File>, FileMode,     FileClose,      FileRead, FileWrite, FileSeek,
        FileTell,            FileFlush,     FileTruncate, FileFileSystem, FilePath, FileFlags,
    };

    // ---- file system -------------------------------------------------------------------
    // A file handed out with the file table; no file is the failure status, outs untouched.
    template <class Op>
    static uint32_t HandOutFile(void* c, void** file, const ZentrovaFileProcs** table, Op op) noexcept {
        return On<FileSystem, kStreamFailed>(c, [&](FileSystem* o) -> uint32_t {
            File* f = op(o);
            if (!f) return kStreamFailed;
            Put<void*>(file, f);
            Put(table, &kFile);
            return 0;
        });
    }
    static uint32_t FsOpen(void* c, const char* path, uint32_t mode, void** file,
                           const ZentrovaFileProcs** table) noexcept {
        return HandOutFile(c, file, table, [&](FileSystem* o) { return o->openFile(path, mode); });
    }
    static uint32_t FsTemp(void* c, void** file, const ZentrovaFileProcs** table) noexcept {
        return HandOutFile(c, file, table, [](FileSystem* o) { return o->createTempFile(); });
    }
    static uint32_t FsOpenExisting(void* c, const char* path, uint32_t mode, void** file,
                                   const ZentrovaFileProcs** table) noexcept {
        return HandOutFile(c, file, table, [&](FileSystem* o) { return o->openExistingFile(path, mode); });
    }
    static uint32_t FsRemove(void* c, const char* path, uint8_t* removed) noexcept {
        return On<FileSystem, kStreamFailed>(c, [&](FileSystem* o) -> uint32_t {
            Put<uint8_t>(removed, o->removeFile(path) ? 1 : 0);
            return 0;
        });
    }
    static constexpr ZentrovaFileSystemProcs kFileSystem = {
        ZENTROVA_FILE_SYSTEM_PROCS, Release<FileSystem>, FsOpen, FsTemp, FsOpenExisting, FsRemove,
    };

    // ---- container entry ---------------------------------------------------------------
    template <class Op>
    static uint32_t OnEntry(void* c, Op op) noexcept {
        return On<Entry, kObjectFailed>(c, op);
    }
    static uint32_t EntryKind(void* c, uint32_t* kind) noexcept {
        return OnEntry(c, [&](Entry* o) { return o->getKind(kind); });
    }
    static uint32_t EntryPath(void* c, const char** path) noexcept {
        return OnEntry(c, [&](Entry* o) { return o->getPath(path); });
    }
    static uint32_t EntryRemove(void* c) noexcept {
        return OnEntry(c, [](Entry* o) { return o->remove(); });
    }
    static uint32_t EntryCreateFolder(void* c) noexcept {
        return OnEntry(c, [](Entry* o) { return o->createFolder(); });
    }
    static uint32_t EntrySize(void* c, uint64_t* size) noexcept {
        return OnEntry(c, [&](Entry* o) { return o->getSize(size); });
    }
    static uint32_t EntryCompressedSize(void* c, uint64_t* size) noexcept {
        return OnEntry(c, [&](Entry* o) { return o->getCompressedSize(size); });
    }
    static uint32_t EntrySetCompressed(void* c, uint32_t compressed) noexcept {
        return OnEntry(c, [&](Entry* o) { return o->setCompressed(compressed); });
    }
    // A stream goes out with its table only when the entry opened it.
    static uint32_t EntryOpenInput(void* c, void** stream, const ZentrovaInputStreamProcs** table) noexcept {
        return OnEntry(c, [&](Entry* o) {
            In* s = nullptr;
            const uint32_t status = o->openInputStream(&s);
            if (status == 0) {
                Put<void*>(stream, s);
                Put(table, &kInput);
            }
            return status;
        });
    }
    static uint32_t EntryOpenOutput(void* c, void** stream, const ZentrovaOutputStreamProcs** table,
                                    const uint32_t* entryTime, uint8_t keepCRC) noexcept {
        return OnEntry(c, [&](Entry* o) {
            Out* s = nullptr;
            const uint32_t status = o->openOutputStream(&s, entryTime, keepCRC);
            if (status == 0) {
                Put<void*>(stream, s);
                Put(table, &kOutput);
            }
            return status;
        });
    }
    static uint32_t EntryTime(void* c, uint32_t* time) noexcept {
        return OnEntry(c, [&](Entry* o) { return o->getModificationTime(time); });
    }
    static uint32_t EntryCRC(void* c, uint32_t* crc) noexcept {
        return OnEntry(c, [&](Entry* o) { return o->getCRC32(crc); });
    }
    static constexpr ZentrovaContainerEntryProcs kEntry = {
        ZENTROVA_CONTAINER_ENTRY_PROCS,
        Release<Entry>,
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

    // ---- container ---------------------------------------------------------------------
    template <class Op>
    static uint32_t OnContainer(void* c, Op op) noexcept {
        return On<Container, kObjectFailed>(c, op);
    }
    // The entry (null when none) and the entry table go out whatever the status.
    template <class Op>
    static uint32_t HandOutEntry(void* c, void** entry, const ZentrovaContainerEntryProcs** table, Op op) noexcept {
        return OnContainer(c, [&](Container* o) {
            Entry* e = nullptr;
            const uint32_t status = op(o, &e);
            Put<void*>(entry, e);
            Put(table, &kEntry);
            return status;
        });
    }
    static uint32_t ContainerPath(void* c, const char** path) noexcept {
        return OnContainer(c, [&](Container* o) { return o->getPath(path); });
    }
    static uint32_t ContainerSaveAs(void* c, const char* path) noexcept {
        return OnContainer(c, [&](Container* o) { return o->saveAs(path); });
    }
    static uint32_t ContainerClose(void* c) noexcept {
        return OnContainer(c, [](Container* o) { return o->close(); });
    }
    static uint32_t ContainerGetMime(void* c, const char** mime) noexcept {
        return OnContainer(c, [&](Container* o) { return o->getMimeType(mime); });
    }
    static uint32_t ContainerSetMime(void* c, const char* mime) noexcept {
        return OnContainer(c, [&](Container* o) { return o->setMimeType(mime); });
    }
    static uint32_t ContainerKind(void* c, const char* path, uint32_t* kind) noexcept {
        return OnContainer(c, [&](Container* o) { return o->getEntryKind(path, kind); });
    }
    static uint32_t ContainerFolder(void* c, const char* path, void** entry, const ZentrovaContainerEntryProcs** table,
                                    uint32_t mustExist) noexcept {
        return HandOutEntry(c, entry, table, [&](Container* o, Entry** e) {
            return o->getFolder(path, e, static_cast<uint8_t>(mustExist));
        });
    }
    static uint32_t ContainerFile(void* c, const char* path, void** entry, const ZentrovaContainerEntryProcs** table,
                                  uint32_t mustExist) noexcept {
        return HandOutEntry(c, entry, table, [&](Container* o, Entry** e) {
            return o->getFile(path, e, static_cast<uint8_t>(mustExist));
        });
    }
    static uint32_t ContainerFirst(void* c, void** entry, const ZentrovaContainerEntryProcs** table) noexcept {
        return HandOutEntry(c, entry, table, [](Container* o, Entry** e) { return o->getFirstEntry(e); });
    }
    static uint32_t ContainerNext(void* c, void** entry, const ZentrovaContainerEntryProcs** table) noexcept {
        return HandOutEntry(c, entry, table, [](Container* o, Entry** e) { return o->getNextEntry(e); });
    }
    static uint32_t ContainerRemoveFolder(void* c, const char* path) noexcept {
        return OnContainer(c, [&](Container* o) { return o->removeFolder(path); });
    }
    static uint32_t ContainerMoveFolder(void* c, const char* source, const char* destination) noexcept {
        return OnContainer(c, [&](Container* o) { return o->moveFolder(source, destination); });
    }
    static uint32_t ContainerCopyFolder(void* c, const char* source, const char* destination,
                                        uint8_t overwrite) noexcept {
        return OnContainer(c, [&](Container* o) { return o->copyFolder(source, destination, overwrite); });
    }
    static constexpr ZentrovaContainerProcs kContainer = {
        ZENTROVA_CONTAINER_PROCS,
        Release<Container>,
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
};

}  // namespace client_tables
}  // namespace zent
