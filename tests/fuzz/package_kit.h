// What the package fuzz targets share: an input cut into pieces at a marker, and a
// package over a host container held in memory, opened and closed through the main suite.
#pragma once

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_kit.h"
#include "tests/host/host_container.h"

namespace fuzzkit {

// The input's pieces between the markers "@@" (at most `most`; the last keeps the rest).
inline std::vector<std::string> Pieces(const uint8_t* data, size_t size, size_t most) {
    const std::string all(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> pieces;
    size_t from = 0;
    // Stops one short of `most` to leave room for the remainder: "a@@b@@c" with `most` 2 gives "a"
    // and "b@@c".
    while (pieces.size() + 1 < most) {
        const size_t at = all.find("@@", from);
        if (at == std::string::npos) break;
        pieces.push_back(all.substr(from, at - from));
        from = at + 2;
    }
    // Runs even when nothing is left, so the result has at least one piece, possibly empty, and
    // callers may read pieces[0] unchecked.
    pieces.push_back(all.substr(from));
    return pieces;
}

// A name as a host hands it over through the C tables: up to its first NUL.
inline std::string CName(const std::string& text) { return text.substr(0, text.find('\0')); }

// The non-empty lines of a piece as names, without their line ends.
inline std::vector<std::string> Lines(const std::string& piece) {
    std::vector<std::string> lines;
    size_t from = 0;
    // `from` may equal the size, where substr gives an empty name that is dropped. For "a\n\nb" it
    // takes the values 0, 2 and 3, yielding "a", an empty line and "b", then becomes 5 and ends
    // the loop.
    while (from <= piece.size()) {
        size_t at = piece.find('\n', from);
        if (at == std::string::npos) at = piece.size();
        const std::string name = CName(piece.substr(from, at - from));
        if (!name.empty()) lines.push_back(name);
        from = at + 1;
    }
    return lines;
}

// Declared ahead because PackageSuites names it in a signature; the body of that open follows the
// full class, whose members it calls.
class MemoryFiles;

// The main suite and the package suite, and a package opened over a host container or
// from a zip file of a host file system.
struct PackageSuites {
    const uint64_t* main = Suite(ZENTROVA_SUITE_MAIN);
    const uint64_t* pkg = Suite(ZENTROVA_SUITE_PACKAGE);

    void* open(MemoryFiles& files, const char* path, uint32_t mode) const;
    // Any error from the suite becomes a null package and its details are dropped, so callers test
    // just the pointer. A package that did open goes to close() afterwards.
    void* open(host::HostContainer& container, uint32_t mode) const {
        void* package = nullptr;
        if (Word<Zentrova_OpenKVDFileFromContainerProc>(main, ZENTROVA_MAIN_OPEN_KVD_FILE_FROM_CONTAINER)(
                container.context(), container.procs(), mode, &package, nullptr))
            return nullptr;
        return package;
    }
    const ZentrovaError* close(void* package) const {
        return Word<Zentrova_CloseKVDFileProc>(main, ZENTROVA_MAIN_CLOSE_KVD_FILE)(package);
    }
    // Proc must be the function type that belongs to slot k; the two are given separately and
    // nothing here compares them.
    template <class Proc>
    Proc word(int k) const {
        return Word<Proc>(pkg, k);
    }
};

// Reads a whole host input stream the package handed out, and ends it.
inline std::string DrainHost(void* stream, const ZentrovaInputStreamProcs* procs, size_t limit = 1u << 22) {
    std::string bytes;
    char block[4096];
    for (;;) {
        uint64_t n = 0;
        // The limit is tested after the read and before the append, so the block that arrives once
        // it is reached is discarded. The result can therefore exceed `limit` by up to 4,095
        // bytes.
        if (procs->read(stream, block, sizeof block, &n) || n == 0 || bytes.size() >= limit) break;
        bytes.append(block, static_cast<size_t>(n));
    }
    // Reached on every way out of the loop, a failed read included, so the caller must not use or
    // close the stream again.
    procs->close(stream);
    return bytes;
}

// A host file system over files held in memory, through the C tables a host hands over:
// the files a zip package is read from and saved to.
class MemoryFiles {
public:
    // Both tables are filled by position, so the functions must stay in the field order of the C
    // structs. Packages and files receive pointers to these members and to the object itself, so
    // it must stay in place while they are in use.
    MemoryFiles() {
        fsTable_ = {ZENTROVA_FILE_SYSTEM_PROCS, &releaseSystem, &openFile, &createTemp, &openExisting, &removeFile};
        fileTable_ = {ZENTROVA_FILE_PROCS, &release, &getMode,  &close,    &read,          &write,   &seek,
                      &tell,               &flush,   &truncate, &getSystem, &getPath, &getFlags};
    }
    void* context() { return this; }
    const ZentrovaFileSystemProcs* procs() const { return &fsTable_; }

    std::map<std::string, std::string> files;

private:
    // An open file stores its path, not its bytes, and looks them up on each use. Handles on one
    // path share the contents but not the position, and if the path is removed, the next data()
    // call recreates it empty instead of leaving a dangling reference.
    struct File {
        MemoryFiles* fs;
        std::string path;
        uint32_t mode;
        uint64_t position = 0;
        std::string& data() const { return fs->files[path]; }
    };
    static File& F(void* f) { return *static_cast<File*>(f); }
    // Allocates the File that the caller owns from then on; release() is what deletes it.
    static uint32_t hand(MemoryFiles& fs, const std::string& path, uint32_t mode, void** file,
                         const ZentrovaFileProcs** procs) {
        *file = new File{&fs, path, mode};
        *procs = &fs.fileTable_;
        return 0;
    }

    static uint32_t releaseSystem(void*) { return 0; }
    // Mode 0 needs an existing file, mode 1 creates or empties it, and mode 2 creates it if absent
    // but keeps existing bytes. A nonzero result means no file was handed out.
    static uint32_t openFile(void* c, const char* path, uint32_t mode, void** file, const ZentrovaFileProcs** procs) {
        MemoryFiles& fs = *static_cast<MemoryFiles*>(c);
        if (!path || !file || !procs || mode > 2) return 1;
        if (mode == 0 && !fs.files.count(path)) return 3;
        if (mode == 1) fs.files[path].clear();
        // The bare index is what creates the entry; without it, a newly opened file would be
        // absent from `files` until its data was first touched.
        if (mode == 2) fs.files[path];
        return hand(fs, path, mode, file, procs);
    }
    static uint32_t createTemp(void* c, void** file, const ZentrovaFileProcs** procs) {
        MemoryFiles& fs = *static_cast<MemoryFiles*>(c);
        const std::string path = "temp/" + std::to_string(++fs.temps_);
        fs.files[path].clear();
        return hand(fs, path, 2, file, procs);
    }
    static uint32_t openExisting(void* c, const char* path, uint32_t mode, void** file,
                                 const ZentrovaFileProcs** procs) {
        MemoryFiles& fs = *static_cast<MemoryFiles*>(c);
        if (!path || !fs.files.count(path)) return 3;
        return hand(fs, path, mode, file, procs);
    }
    // Removing an absent or null path still succeeds, with `removed` set to 0.
    static uint32_t removeFile(void* c, const char* path, uint8_t* removed) {
        *removed = path && static_cast<MemoryFiles*>(c)->files.erase(path) ? 1 : 0;
        return 0;
    }

    static uint32_t release(void* f) {
        delete static_cast<File*>(f);
        return 0;
    }
    static uint32_t getMode(void* f, uint32_t* mode) { return *mode = F(f).mode, 0; }
    // Reports success and frees nothing: the File stays usable until release().
    static uint32_t close(void*, uint8_t* ok) { return *ok = 1, 0; }
    // The end of the file is a success with a count of 0, not an error. With 10 bytes, position 8
    // and size 5, the count is 2.
    static uint32_t read(void* f, void* buffer, uint64_t size, uint64_t* count, uint8_t* ok) {
        File& file = F(f);
        const std::string& d = file.data();
        const uint64_t n = file.position < d.size() ? std::min<uint64_t>(size, d.size() - file.position) : 0;
        if (n) std::memcpy(buffer, d.data() + file.position, static_cast<size_t>(n));
        file.position += n;
        *count = n;
        *ok = 1;
        return 0;
    }
    static uint32_t write(void* f, const void* buffer, uint64_t size, uint8_t* ok) {
        File& file = F(f);
        std::string& d = file.data();
        // Refusals go through `ok` while the call itself returns 0. The 64 MiB cap comes before
        // the resize, so a small write after a far seek cannot force a huge allocation, and a
        // refused write changes neither bytes nor position.
        if (file.position + size > (64u << 20)) return *ok = 0, 0;
        if (d.size() < file.position + size) d.resize(static_cast<size_t>(file.position + size));
        if (size) std::memcpy(&d[static_cast<size_t>(file.position)], buffer, static_cast<size_t>(size));
        file.position += size;
        *ok = 1;
        return 0;
    }
    static uint32_t seek(void* f, int64_t offset, int32_t origin, uint8_t* ok) {
        File& file = F(f);
        const int64_t base = origin == 0 ? 0 : origin == 1 ? static_cast<int64_t>(file.position)
                                                           : static_cast<int64_t>(file.data().size());
        // Rejects an unknown origin or a negative target before the position moves; a target past
        // the end is fine, since read() then gives 0 bytes and write() fills the gap with zeros.
        if (origin < 0 || origin > 2 || base + offset < 0) return *ok = 0, 0;
        file.position = static_cast<uint64_t>(base + offset);
        return *ok = 1, 0;
    }
    static uint32_t tell(void* f, int64_t* position, uint8_t* ok) {
        *position = static_cast<int64_t>(F(f).position);
        return *ok = 1, 0;
    }
    static uint32_t flush(void*, uint8_t* ok) { return *ok = 1, 0; }
    static uint32_t truncate(void* f, int64_t length, uint8_t* ok) {
        if (length < 0 || length > (64 << 20)) return *ok = 0, 0;
        // Lengthening pads with zero bytes, and the position stays put even if it now lies past
        // the end.
        F(f).data().resize(static_cast<size_t>(length));
        return *ok = 1, 0;
    }
    static uint32_t getSystem(void* f, void** fs, const ZentrovaFileSystemProcs** procs) {
        *fs = F(f).fs;
        *procs = &F(f).fs->fsTable_;
        return 0;
    }
    // The pointer refers to the File's own string, so it is valid until release().
    static uint32_t getPath(void* f, const char** path) { return *path = F(f).path.c_str(), 0; }
    static uint32_t getFlags(void*, uint32_t* flags) { return *flags = 31, 0; }  // seeks, among all

    ZentrovaFileSystemProcs fsTable_{};
    ZentrovaFileProcs fileTable_{};
    unsigned temps_ = 0;
};

// Passes `files` as both context and callback table, so it should stay alive until the package is
// closed. As with the container overload, an error yields null.
inline void* PackageSuites::open(MemoryFiles& files, const char* path, uint32_t mode) const {
    void* package = nullptr;
    if (Word<Zentrova_OpenKVDFileProc>(main, ZENTROVA_MAIN_OPEN_KVD_FILE)(path, mode, &package, files.context(),
                                                                       nullptr, files.procs()))
        return nullptr;
    return package;
}

}  // namespace fuzzkit
