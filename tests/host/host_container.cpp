/*
 * Plays a host's document container for the library: C procedure tables whose procedures cast
 * their context back to a container, entry or stream object. Most of them log the call, ask
 * failure() for a scripted status and then forward to the storage methods, which work either on a
 * map in memory or on a real folder. Entries and streams are heap objects that live until the
 * library releases or closes them, and liveEntries and liveStreams count those still out. Listed
 * folder paths end in '/' and file paths do not, and the tree operations depend on that.
 */
#include "host/host_container.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace host {

namespace fs = std::filesystem;

// ---- helpers ---------------------------------------------------------------------------

bool IsContainedPath(const std::string& path) {
    // Both slashes count as separators here, and only a whole ".." segment is refused: "a/../b"
    // and "a\..\b" fail, "a/..b" passes. A leading separator or a drive prefix such as "C:" fails
    // too. The empty path passes, so callers that cannot accept the root must check for it
    // themselves.
    auto isSep = [](char c) { return c == '/' || c == '\\'; };
    if (!path.empty() && isSep(path[0])) return false;
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = start;
        while (end < path.size() && !isSep(path[end])) ++end;
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

// Packs local time with the date in the high half and the time in the low half. For 2024-03-15
// 13:45:31 the date is 44<<9 | 3<<5 | 15 = 0x586F and the time 13<<11 | 45<<5 | 15 = 0x6DAF,
// giving 0x586F6DAF. Seconds are stored halved, so 31 comes back as 30.
uint32_t ToDosTime(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm = {};
    if (!localtime_r(&t, &tm) || tm.tm_year < 80) return (1u << 5 | 1u) << 16;  // 1980-01-01 00:00
    uint32_t date = uint32_t(tm.tm_year - 80) << 9 | uint32_t(tm.tm_mon + 1) << 5 | uint32_t(tm.tm_mday);
    uint32_t time = uint32_t(tm.tm_hour) << 11 | uint32_t(tm.tm_min) << 5 | uint32_t(tm.tm_sec / 2);
    return date << 16 | time;
}

int64_t FromDosTime(uint32_t dos) {
    std::tm tm = {};
    const uint32_t date = dos >> 16, time = dos & 0xFFFF;
    tm.tm_year = int((date >> 9) & 0x7F) + 80;
    tm.tm_mon = int((date >> 5) & 0x0F) - 1;
    tm.tm_mday = int(date & 0x1F);
    tm.tm_hour = int(time >> 11);
    tm.tm_min = int((time >> 5) & 0x3F);
    tm.tm_sec = int(time & 0x1F) * 2;
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

// The inversions on entry and exit cancel between calls, so a result can be passed back in as crc
// to continue over the next piece. A checksum starts from 0, which is also the result for no
// bytes.
uint32_t Crc32(const void* data, size_t size, uint32_t crc) {
    // Holds the remainder of each possible byte, built once on the first call, so the main loop
    // takes one lookup per byte instead of eight shifts.
    static const auto table = [] {
        std::vector<uint32_t> t(256);
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    const unsigned char* p = static_cast<const unsigned char*>(data);
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

namespace {

// An empty path becomes "/", which IsContainedPath refuses. That is how removeTree and copyTree
// turn down an empty path.
std::string AsFolder(std::string p) {
    if (p.empty() || p.back() != '/') p += '/';
    return p;
}

// The prefix must end in '/', else "ab" would count as lying under "a". A folder does not lie
// under itself, because the path has to be longer than the prefix.
bool LiesUnder(const std::string& path, const std::string& prefix) {
    return path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0;
}

// Table procedures must not let anything escape into the library.
template <class F>
uint32_t Guard(F&& f) noexcept {
    try {
        // The lambda's return type is deduced, so all its returns must agree on uint32_t. This is
        // why the procedures write 0u and wrap the status constants in uint32_t(...).
        return f();
    } catch (...) {
        return ZENTROVA_CONTAINER_FAILED;
    }
}

// A handle holds a path, not the stored thing: each call looks the path up again. It can therefore
// name a file that is yet to be written, and it outlasts the removal of what it names. The owner
// is a plain pointer, so the container must outlive its entries.
struct Entry {
    HostContainer* owner;
    std::string path;
    uint32_t kind;  // the kind asked for; what stands at the path wins once there is something
    bool compressed = false;

    uint32_t actualKind() const {
        // kindAt gives zero when nothing stands at the path, and then the kind asked for decides.
        // A handle from getFile thus counts as a file before its first write.
        uint32_t k = owner->kindAt(path);
        return k ? k : kind;
    }
};

struct InStream {
    HostContainer* owner;
    std::string path;
    std::unique_ptr<HostContainer::InSource> source;
};

struct OutStream {
    HostContainer* owner;
    std::string path;
    std::unique_ptr<HostContainer::OutSink> sink;
};

// A static_cast from void* adjusts nothing, so each context must have been made from a pointer of
// exactly the type it is cast to here.
HostContainer* C(void* c) { return static_cast<HostContainer*>(c); }
Entry* E(void* e) { return static_cast<Entry*>(e); }
InStream* I(void* s) { return static_cast<InStream*>(s); }
OutStream* O(void* s) { return static_cast<OutStream*>(s); }

void Log(HostContainer* c, std::string text) { c->calls.push_back(std::move(text)); }

// ---- streams ---------------------------------------------------------------------------

uint32_t InClose(void* s) {
    // The owner is reached through the stream, so the count has to drop before the delete.
    // Deleting the stream also destroys its source, which closes a file opened for it.
    I(s)->owner->liveStreams--;
    delete I(s);
    return 0;
}
uint32_t InRead(void* s, void* buffer, uint64_t size, uint64_t* count) {
    return Guard([&] {
        *count = 0;
        // The count is zeroed before this check, so a scripted failure or a throwing source
        // reports no bytes. The end of the data is not an error: it answers status 0 with a count
        // of 0.
        if (uint32_t f = I(s)->owner->failure("read", I(s)->path)) return f;
        *count = I(s)->source->read(buffer, size);
        // The position lives in the source but is advanced here, so the read overrides need not
        // keep it. InPosition reports this value.
        I(s)->source->position += *count;
        return 0u;
    });
}
uint32_t InPosition(void* s, uint64_t* v) {
    *v = I(s)->source->position;
    return 0;
}
uint32_t InZero(void*, uint64_t* v) {
    *v = 0;
    return 0;
}
uint32_t InFlag(void*, uint32_t* flag) {
    *flag = 0;
    return 0;
}
uint32_t InSetWord(void*, uint32_t) { return 0; }
uint32_t InExchange(void*, uint64_t, uint64_t* v) {
    *v = 0;
    return 0;
}
uint32_t InNotify(void*) { return 0; }

const ZentrovaInputStreamProcs kInProcs = {
    ZENTROVA_INPUT_STREAM_PROCS, InClose, InRead, InPosition, InZero, InZero, InFlag, InSetWord, InExchange, InNotify,
};

uint32_t OutClose(void* s) {
    OutStream* o = O(s);
    uint32_t status = 0;
    try {
        // finish() is the step that commits: the memory sink stores its item here, and the file
        // sink flushes, sets the time and closes.
        o->sink->finish();
    } catch (...) {  // the file could not be stored: the close must say so
        status = ZENTROVA_CONTAINER_FAILED;
    }
    // The cleanup runs after a failed finish() too, so the path can be opened again and the live
    // count stays right. The erase needs o->path and so comes before the delete.
    o->owner->writing.erase(o->path);
    o->owner->liveStreams--;
    delete o;
    return status;
}
uint32_t OutWrite(void* s, const void* bytes, uint64_t length, uint64_t* written) {
    return Guard([&] {
        *written = 0;
        OutStream* o = O(s);
        if (uint32_t f = o->owner->failure("write", o->path)) return f;
        // With shortWrites on, 7 bytes offered become 3 taken and 1 becomes 0. The status stays 0,
        // so the caller learns of the rest only from the written count.
        const uint64_t take = o->owner->shortWrites ? length / 2 : length;
        if (!o->sink->write(bytes, take)) return uint32_t(ZENTROVA_CONTAINER_FAILED);
        *written = take;
        return 0u;
    });
}
// Pushes nothing out and only answers a scripted failure. Buffered data goes to its store in
// finish(), when the stream is closed.
uint32_t OutFlush(void* s) { return O(s)->owner->failure("flush", O(s)->path); }
uint32_t OutZero(void*, uint64_t* v) {
    *v = 0;
    return 0;
}
uint32_t OutNotify(void*) { return 0; }

const ZentrovaOutputStreamProcs kOutProcs = {
    ZENTROVA_OUTPUT_STREAM_PROCS, OutClose, OutWrite, OutFlush, OutZero, OutZero, OutNotify,
};

// ---- entries ---------------------------------------------------------------------------

#define ENTRY_PROC(name, logText) \
    Entry* e = E(ctx);            \
    Log(e->owner, logText);       \
    if (uint32_t f = e->owner->failure(name, e->path)) return f

// Release is neither logged nor open to scripted failure. It also ends the life of the string that
// EntryPath handed out.
uint32_t EntryRelease(void* ctx) {
    E(ctx)->owner->liveEntries--;
    delete E(ctx);
    return 0;
}
uint32_t EntryKind(void* ctx, uint32_t* kind) {
    return Guard([&] {
        // The macro declares e, logs the call and returns from the lambda if a failure is scripted
        // for it. A call made to fail is thus logged but leaves the storage untouched.
        ENTRY_PROC("getKind", "getKind " + e->path);
        *kind = e->actualKind();
        return 0u;
    });
}
uint32_t EntryPath(void* ctx, const char** path) {
    return Guard([&] {
        // The pointer handed out is into the entry's own string, so it holds until the entry is
        // released.
        ENTRY_PROC("getPath", "getPath " + e->path);
        *path = e->path.c_str();
        return 0u;
    });
}
uint32_t EntryRemove(void* ctx) {
    return Guard([&] {
        ENTRY_PROC("remove", "remove " + e->path);
        if (e->owner->kindAt(e->path) == ZENTROVA_ENTRY_NONE) return uint32_t(ZENTROVA_CONTAINER_NOT_FOUND);
        return e->owner->removeEntry(e->path);
    });
}
uint32_t EntryCreateFolder(void* ctx) {
    return Guard([&] {
        ENTRY_PROC("createFolder", "createFolder " + e->path);
        // This also refuses a handle obtained as a file when nothing stands at its path yet. A
        // folder that already exists is a success, not an error.
        if (e->actualKind() == ZENTROVA_ENTRY_FILE) return uint32_t(ZENTROVA_CONTAINER_WRONG_KIND);
        if (e->owner->kindAt(e->path) == ZENTROVA_ENTRY_FOLDER) return 0u;
        return e->owner->makeFolder(e->path);
    });
}
uint32_t FileOnly(Entry* e) {
    // The order tells two cases apart. A folder, or a folder handle with nothing behind it, is the
    // wrong kind. A file handle with nothing behind it passes this test, since actualKind falls
    // back to the kind asked for, and is then not found.
    if (e->actualKind() != ZENTROVA_ENTRY_FILE) return ZENTROVA_CONTAINER_WRONG_KIND;
    if (e->owner->kindAt(e->path) != ZENTROVA_ENTRY_FILE) return ZENTROVA_CONTAINER_NOT_FOUND;
    return 0;
}
uint32_t EntrySize(void* ctx, uint64_t* size) {
    return Guard([&] {
        ENTRY_PROC("getSize", "getSize " + e->path);
        if (uint32_t s = FileOnly(e)) return s;
        return e->owner->fileSize(e->path, size);
    });
}
uint32_t EntryCompressedSize(void* ctx, uint64_t* size) {
    return Guard([&] {
        ENTRY_PROC("getCompressedSize", "getCompressedSize " + e->path);
        if (uint32_t s = FileOnly(e)) return s;
        // Neither storage packs its data, so the compressed size is the plain file size.
        return e->owner->fileSize(e->path, size);
    });
}
uint32_t EntrySetCompressed(void* ctx, uint32_t compressed) {
    return Guard([&] {
        ENTRY_PROC("setCompressed", "setCompressed " + e->path + " " + std::to_string(compressed));
        if (e->actualKind() != ZENTROVA_ENTRY_FILE) return uint32_t(ZENTROVA_CONTAINER_WRONG_KIND);
        // The flag is kept on this handle alone and takes effect when the handle next opens an
        // output stream, so it can be set before the file exists. Only the value 1 turns it on.
        e->compressed = compressed == 1;
        return 0u;
    });
}
uint32_t EntryOpenInput(void* ctx, void** stream, const ZentrovaInputStreamProcs** table) {
    return Guard([&] {
        ENTRY_PROC("openInputStream", "openInputStream " + e->path);
        if (uint32_t s = FileOnly(e)) return s;
        // A path being written cannot be read until its output stream closes. Readers are not
        // entered in the writing set, so several can be open on one path.
        if (e->owner->writing.count(e->path)) return uint32_t(ZENTROVA_CONTAINER_STREAM_OPEN);
        HostContainer::InSource* raw = nullptr;
        if (uint32_t s = e->owner->openSource(e->path, &raw)) return s;
        // The source is owned from here on, so it is freed if building the stream below throws.
        std::unique_ptr<HostContainer::InSource> source(raw);
        *stream = new InStream{e->owner, e->path, std::move(source)};
        *table = &kInProcs;
        e->owner->liveStreams++;
        return 0u;
    });
}
uint32_t EntryOpenOutput(void* ctx, void** stream, const ZentrovaOutputStreamProcs** table, const uint32_t* time,
                         uint8_t) {
    return Guard([&] {
        ENTRY_PROC("openOutputStream", "openOutputStream " + e->path);
        if (e->actualKind() != ZENTROVA_ENTRY_FILE) return uint32_t(ZENTROVA_CONTAINER_WRONG_KIND);
        // One writer per path: the path enters the set when the stream opens and leaves it in
        // OutClose.
        if (e->owner->writing.count(e->path)) return uint32_t(ZENTROVA_CONTAINER_STREAM_OPEN);
        HostContainer::OutSink* raw = nullptr;
        if (uint32_t s = e->owner->openSink(e->path, time, e->compressed, &raw)) return s;
        std::unique_ptr<HostContainer::OutSink> sink(raw);
        // Everything that can fail comes before the stream is handed out.
        auto made = std::make_unique<OutStream>(OutStream{e->owner, e->path, std::move(sink)});
        // If this insert throws, made still owns the stream. Its sink is then destroyed without
        // finish(), and nothing is counted as live.
        e->owner->writing.insert(e->path);
        *stream = made.release();
        *table = &kOutProcs;
        e->owner->liveStreams++;
        return 0u;
    });
}
uint32_t EntryTime(void* ctx, uint32_t* time) {
    return Guard([&] {
        ENTRY_PROC("getModificationTime", "getModificationTime " + e->path);
        if (uint32_t s = FileOnly(e)) return s;
        return e->owner->fileTime(e->path, time);
    });
}
uint32_t EntryCRC(void* ctx, uint32_t* crc) {
    return Guard([&] {
        ENTRY_PROC("getCRC32", "getCRC32 " + e->path);
        if (uint32_t s = FileOnly(e)) return s;
        HostContainer::InSource* raw = nullptr;
        if (uint32_t s = e->owner->openSource(e->path, &raw)) return s;
        std::unique_ptr<HostContainer::InSource> source(raw);
        std::vector<char> buffer(1 << 16);
        // The checksum is worked out from the content on each call, carried from one 64 KiB piece
        // to the next. An empty file never enters the loop and gives 0.
        uint32_t c = 0;
        for (uint64_t n; (n = source->read(buffer.data(), buffer.size())) > 0;) c = Crc32(buffer.data(), n, c);
        *crc = c;
        return 0u;
    });
}

#undef ENTRY_PROC

const ZentrovaContainerEntryProcs kEntryProcs = {
    ZENTROVA_CONTAINER_ENTRY_PROCS, EntryRelease, EntryKind,      EntryPath,       EntryRemove,
    EntryCreateFolder,              EntrySize,    EntryCompressedSize, EntrySetCompressed, EntryOpenInput,
    EntryOpenOutput,                EntryTime,    EntryCRC,
};

// ---- container -------------------------------------------------------------------------

#define CONTAINER_PROC(name, logText, path)          \
    HostContainer* h = C(ctx);                       \
    Log(h, logText);                                 \
    if (uint32_t f = h->failure(name, path)) return f

uint32_t Hand(HostContainer* h, const std::string& path, uint32_t kind, void** entry,
              const ZentrovaContainerEntryProcs** table) {
    *entry = new Entry{h, path, kind};
    *table = &kEntryProcs;
    // Balanced by EntryRelease. A count above zero at the end of a test means that an entry was
    // not released.
    h->liveEntries++;
    return 0;
}

uint32_t ContainerRelease(void* ctx) {
    // Only counts and logs. The container object is not deleted here, so a test can still inspect
    // it after the library lets go.
    C(ctx)->releases++;
    Log(C(ctx), "release");
    return 0;
}
uint32_t ContainerPath(void* ctx, const char** path) {
    return Guard([&] {
        CONTAINER_PROC("getPath", "getPath", "");
        *path = h->storagePath();
        return 0u;
    });
}
uint32_t ContainerSaveAs(void* ctx, const char* path) {
    return Guard([&] {
        // A null path is logged and matched against the scripted failures as an empty one, since
        // building a std::string from null is undefined. Only after that is it refused.
        CONTAINER_PROC("saveAs", std::string("saveAs ") + (path ? path : ""), path ? path : "");
        if (!path) return uint32_t(ZENTROVA_CONTAINER_FAILED);
        return h->saveTo(path);
    });
}
uint32_t ContainerClose(void* ctx) {
    return Guard([&] {
        // Counted before the macro, which may return early, so a close that is scripted to fail
        // still shows in closes.
        C(ctx)->closes++;
        CONTAINER_PROC("close", "close", "");
        return 0u;
    });
}
uint32_t ContainerGetMime(void* ctx, const char** mime) {
    return Guard([&] {
        CONTAINER_PROC("getMimeType", "getMimeType", "");
        // The text is kept in the container because the caller receives a bare pointer to it. The
        // next getMimeType call overwrites it.
        if (uint32_t s = h->readMimeType(&h->mimeText)) return s;
        *mime = h->mimeText.c_str();
        return 0u;
    });
}
uint32_t ContainerSetMime(void* ctx, const char* mime) {
    return Guard([&] {
        CONTAINER_PROC("setMimeType", std::string("setMimeType ") + (mime ? mime : ""), "");
        if (!mime) return uint32_t(ZENTROVA_CONTAINER_FAILED);
        return h->writeMimeType(mime);
    });
}
uint32_t ContainerKind(void* ctx, const char* path, uint32_t* kind) {
    return Guard([&] {
        CONTAINER_PROC("getEntryKind", std::string("getEntryKind ") + (path ? path : ""), path ? path : "");
        if (!path) return uint32_t(ZENTROVA_CONTAINER_FAILED);
        *kind = h->kindAt(path);
        return 0u;
    });
}
uint32_t GetEntry(void* ctx, const char* path, void** entry, const ZentrovaContainerEntryProcs** table,
                  uint32_t mustExist, uint32_t kind) {
    return Guard([&] {
        // The name serves both the log and the failure lookup, so a test scripts "getFolder" and
        // "getFile" separately although they share this code.
        const char* name = kind == ZENTROVA_ENTRY_FOLDER ? "getFolder" : "getFile";
        CONTAINER_PROC(name, std::string(name) + " " + (path ? path : "") + " " + std::to_string(mustExist),
                       path ? path : "");
        if (!path) return uint32_t(ZENTROVA_CONTAINER_FAILED);
        const uint32_t there = h->kindAt(path);
        // Something of the other kind is refused whatever mustExist says. With nothing there and
        // mustExist other than 1, an entry is still handed out, which is how a new file or folder
        // gets its handle.
        if (there != ZENTROVA_ENTRY_NONE && there != kind) return uint32_t(ZENTROVA_CONTAINER_WRONG_KIND);
        if (there == ZENTROVA_ENTRY_NONE && mustExist == 1) return uint32_t(ZENTROVA_CONTAINER_NOT_FOUND);
        return Hand(h, path, kind, entry, table);
    });
}
uint32_t ContainerFolder(void* ctx, const char* path, void** entry, const ZentrovaContainerEntryProcs** table,
                         uint32_t mustExist) {
    return GetEntry(ctx, path, entry, table, mustExist, ZENTROVA_ENTRY_FOLDER);
}
uint32_t ContainerFile(void* ctx, const char* path, void** entry, const ZentrovaContainerEntryProcs** table,
                       uint32_t mustExist) {
    return GetEntry(ctx, path, entry, table, mustExist, ZENTROVA_ENTRY_FILE);
}
// The iteration walks a list taken at its start, skipping entries removed since.
uint32_t NextEntry(HostContainer* h, void** entry, const ZentrovaContainerEntryProcs** table) {
    // The list and the position belong to the container, so there is one walk at a time and a new
    // getFirstEntry restarts it. The end is reported as a null entry with status 0.
    while (h->iterationPos < h->iteration.size()) {
        const std::string& p = h->iteration[h->iterationPos++];
        // A zero kind means the listed path is gone by now, so the loop moves on to the next one.
        if (uint32_t kind = h->kindAt(p)) return Hand(h, p, kind, entry, table);
    }
    *entry = nullptr;
    *table = &kEntryProcs;
    return 0;
}

uint32_t ContainerFirst(void* ctx, void** entry, const ZentrovaContainerEntryProcs** table) {
    return Guard([&] {
        CONTAINER_PROC("getFirstEntry", "getFirstEntry", "");
        h->iteration = h->list();
        h->iterationPos = 0;
        return NextEntry(h, entry, table);
    });
}
uint32_t ContainerNext(void* ctx, void** entry, const ZentrovaContainerEntryProcs** table) {
    return Guard([&] {
        CONTAINER_PROC("getNextEntry", "getNextEntry", "");
        return NextEntry(h, entry, table);
    });
}
uint32_t ContainerRemoveFolder(void* ctx, const char* path) {
    return Guard([&] {
        CONTAINER_PROC("removeFolder", std::string("removeFolder ") + (path ? path : ""), path ? path : "");
        if (!path) return uint32_t(ZENTROVA_CONTAINER_FAILED);
        return h->removeTree(path);
    });
}
uint32_t ContainerMoveFolder(void* ctx, const char* source, const char* destination) {
    return Guard([&] {
        const std::string s = source ? source : "", d = destination ? destination : "";
        // Both paths are logged, but a scripted failure is matched against the source only.
        CONTAINER_PROC("moveFolder", "moveFolder " + s + " " + d, s);
        if (!source || !destination) return uint32_t(ZENTROVA_CONTAINER_FAILED);
        // A move always replaces an existing destination folder, as the first true asks, while a
        // copy leaves that choice to its caller.
        return h->copyTree(s, d, true, true);
    });
}
uint32_t ContainerCopyFolder(void* ctx, const char* source, const char* destination, uint8_t overwrite) {
    return Guard([&] {
        const std::string s = source ? source : "", d = destination ? destination : "";
        CONTAINER_PROC("copyFolder", "copyFolder " + s + " " + d + " " + std::to_string(overwrite), s);
        if (!source || !destination) return uint32_t(ZENTROVA_CONTAINER_FAILED);
        return h->copyTree(s, d, overwrite != 0, false);
    });
}

#undef CONTAINER_PROC

const ZentrovaContainerProcs kContainerProcs = {
    ZENTROVA_CONTAINER_PROCS, ContainerRelease,   ContainerPath,        ContainerSaveAs,      ContainerClose,
    ContainerGetMime,         ContainerSetMime,   ContainerKind,        ContainerFolder,      ContainerFile,
    ContainerFirst,           ContainerNext,      ContainerRemoveFolder, ContainerMoveFolder, ContainerCopyFolder,
};

}  // namespace

// ---- HostContainer ---------------------------------------------------------------------

HostContainer::HostContainer() {}
HostContainer::~HostContainer() {}

// Containers of both storages share this one constant table. They differ only in the methods that
// its procedures reach through the context.
const ZentrovaContainerProcs* HostContainer::procs() const { return &kContainerProcs; }

std::vector<std::string> HostContainer::changingCalls() const {
    static const char* const changing[] = {"setMimeType", "createFolder", "remove",     "setCompressed",
                                           "openOutputStream", "saveAs", "removeFolder", "moveFolder",
                                           "copyFolder"};
    std::vector<std::string> out;
    for (const std::string& c : calls) {
        // The whole first word is compared, so "removeFolder a" is not taken for "remove". Calls
        // that failed are included, because logging comes before the failure check.
        const std::string op = c.substr(0, c.find(' '));
        for (const char* name : changing)
            if (op == name) out.push_back(c);
    }
    return out;
}

int HostContainer::count(const std::string& prefix) const {
    // This is a plain prefix test: "remove" also counts "removeFolder x", while "remove " with a
    // blank counts just the entry removals.
    return int(std::count_if(calls.begin(), calls.end(),
                             [&](const std::string& c) { return c.compare(0, prefix.size(), prefix) == 0; }));
}

void HostContainer::failOn(const std::string& procedure, uint32_t status, const std::string& path) {
    failures_.push_back({procedure, path, status});
}

uint32_t HostContainer::failure(const char* procedure, const std::string& path) const {
    // The first match in the order of failOn calls wins, and an empty path in a failure matches
    // any path. Failures are not used up: they apply to each later call as well.
    for (const Failure& f : failures_)
        if (f.procedure == procedure && (f.path.empty() || f.path == path)) return f.status;
    return 0;
}

uint32_t HostContainer::removeTree(const std::string& path) {
    const std::string p = AsFolder(path);
    if (!IsContainedPath(p)) return ZENTROVA_CONTAINER_FAILED;
    if (kindAt(p) != ZENTROVA_ENTRY_FOLDER) return ZENTROVA_CONTAINER_NOT_FOUND;
    std::vector<std::string> all = list();
    // The list names a folder before what it holds, so walking it backwards empties folders before
    // removing them. For "a/", "a/b/", "a/b/c" the order is "a/b/c", "a/b/" and last "a/" itself.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (LiesUnder(*it, p) && kindAt(*it) != ZENTROVA_ENTRY_NONE)
            if (uint32_t s = removeEntry(*it)) return s;
    return removeEntry(p);
}

uint32_t HostContainer::copyTree(const std::string& source, const std::string& destination, bool overwrite,
                                 bool move) {
    // Source and destination may not overlap. With source "a/b/" and destination "a/", clearing
    // the destination would delete the source before anything was copied.
    const std::string s = AsFolder(source), d = AsFolder(destination);
    if (!IsContainedPath(s) || !IsContainedPath(d) || d == "/" || s == d || LiesUnder(d, s) || LiesUnder(s, d))
        return ZENTROVA_CONTAINER_FAILED;
    if (kindAt(s) != ZENTROVA_ENTRY_FOLDER) return ZENTROVA_CONTAINER_NOT_FOUND;
    switch (kindAt(d)) {
    case ZENTROVA_ENTRY_FILE:
        return ZENTROVA_CONTAINER_WRONG_KIND;
    case ZENTROVA_ENTRY_FOLDER:
        if (!overwrite) return ZENTROVA_CONTAINER_FAILED;
        // Overwriting replaces the folder and does not merge: files that exist only in the old
        // destination are gone afterwards.
        if (uint32_t st = removeTree(d)) return st;
        break;
    default:
        break;
    }
    if (uint32_t st = makeFolder(d)) return st;
    // list() returns a separate vector, so entries made during the loop are not visited. Folders
    // come before their contents in it, so each target folder exists before its files are copied.
    for (const std::string& p : list()) {
        if (!LiesUnder(p, s)) continue;
        // With source "a/" and destination "x/", "a/b/c" becomes "x/b/c". A folder keeps its
        // trailing slash.
        const std::string target = d + p.substr(s.size());
        uint32_t st = kindAt(p) == ZENTROVA_ENTRY_FOLDER ? makeFolder(target) : copyFile(p, target);
        if (st) return st;
    }
    // The source is removed only once everything has been copied, so a copy that fails midway
    // returns earlier and leaves the source whole.
    return move ? removeTree(s) : 0;
}

// ---- MemoryContainer -------------------------------------------------------------------

namespace {

// Reads from its own copy of the bytes, so replacing or removing the file does not disturb a
// stream that is already open.
struct StringSource : HostContainer::InSource {
    explicit StringSource(std::string d) : data(std::move(d)) {}
    uint64_t read(void* buffer, uint64_t size) override {
        // At the end of the data this is 0, which the stream passes on as the end of the file.
        const uint64_t n = std::min<uint64_t>(size, data.size() - at);
        std::copy_n(data.data() + at, n, static_cast<char*>(buffer));
        at += n;
        return n;
    }
    std::string data;
    size_t at = 0;
};

struct MemorySink : HostContainer::OutSink {
    MemorySink(MemoryContainer* c, std::string p, const uint32_t* t, bool z) : owner(c), path(std::move(p)) {
        item.compressed = z;
        // The time is copied now, so the caller's pointer is not needed once the stream is open.
        if (t) {
            item.hasTime = true;
            item.time = *t;
        }
    }
    bool write(const void* bytes, uint64_t length) override {
        item.data.append(static_cast<const char*>(bytes), length);
        return true;
    }
    // The item enters the map only here. Until the stream closes, the path shows its old content
    // or nothing, and a sink dropped without finish() leaves no trace.
    void finish() override { owner->items[path] = item; }
    MemoryContainer* owner;
    std::string path;
    MemoryContainer::Item item;
};

}  // namespace

void MemoryContainer::putFolder(const std::string& path) { items[AsFolder(path)].folder = true; }

void MemoryContainer::putFile(const std::string& path, const std::string& data) {
    // A fresh item replaces the old one whole, so a time or compression flag from an earlier write
    // is lost too.
    Item item;
    item.data = data;
    items[path] = item;
}

bool MemoryContainer::isFile(const std::string& path) const {
    auto it = items.find(path);
    return it != items.end() && !it->second.folder;
}

bool MemoryContainer::isFolder(const std::string& path) const {
    auto it = items.find(AsFolder(path));
    return it != items.end() && it->second.folder;
}

std::string MemoryContainer::fileData(const std::string& path) const {
    auto it = items.find(path);
    // A missing path, a folder and an empty file all give an empty string; isFile tells them
    // apart.
    return it != items.end() && !it->second.folder ? it->second.data : std::string();
}

std::vector<std::string> MemoryContainer::list() const {
    std::vector<std::string> out;
    // copyTree and removeTree rely on a folder's key coming before the keys of what it holds.
    for (const auto& kv : items) out.push_back(kv.first);
    return out;
}

uint32_t MemoryContainer::kindAt(const std::string& path) const {
    auto it = items.find(path);
    // The exact key is tried first, then the other spelling: "a/" finds a file stored as "a", and
    // "a" finds a folder stored as "a/". Folders exist only if stored themselves, so an item "a/b"
    // does not make "a" a folder.
    if (it != items.end()) return it->second.folder ? ZENTROVA_ENTRY_FOLDER : ZENTROVA_ENTRY_FILE;
    if (!path.empty() && path.back() == '/') {
        return isFile(path.substr(0, path.size() - 1)) ? ZENTROVA_ENTRY_FILE : ZENTROVA_ENTRY_NONE;
    }
    return !path.empty() && isFolder(path) ? ZENTROVA_ENTRY_FOLDER : ZENTROVA_ENTRY_NONE;
}

uint32_t MemoryContainer::saveTo(const std::string& target) {
    // Nothing is written to disk. The target and a copy of the items are kept, and later changes
    // to the container do not alter that copy.
    savedTo = target;
    savedItems = items;
    return 0;
}

uint32_t MemoryContainer::readMimeType(std::string* text) {
    *text = mimeType;
    return 0;
}

uint32_t MemoryContainer::writeMimeType(const std::string& text) {
    mimeType = text;
    hasMimeType = true;
    return 0;
}

uint32_t MemoryContainer::makeFolder(const std::string& path) {
    if (path.empty()) return ZENTROVA_CONTAINER_FAILED;
    putFolder(path);
    return 0;
}

uint32_t MemoryContainer::removeEntry(const std::string& path) {
    // Removes a single item: the exact key, else the folder key when the path came without its
    // slash. What lies below a folder stays, and removeTree takes it out first.
    if (items.erase(path) || (kindAt(path) == ZENTROVA_ENTRY_FOLDER && items.erase(AsFolder(path)))) return 0;
    return ZENTROVA_CONTAINER_NOT_FOUND;
}

uint32_t MemoryContainer::fileSize(const std::string& path, uint64_t* size) {
    // This check has to come before items[path], which would otherwise create an empty item for an
    // unknown path.
    if (!isFile(path)) return ZENTROVA_CONTAINER_NOT_FOUND;
    *size = items[path].data.size();
    return 0;
}

uint32_t MemoryContainer::fileTime(const std::string& path, uint32_t* time) {
    if (!isFile(path)) return ZENTROVA_CONTAINER_NOT_FOUND;
    const Item& item = items[path];
    // A file stored by putFile, or written without a time, has none and gets its own status,
    // distinct from a missing file.
    if (!item.hasTime) return ZENTROVA_CONTAINER_NO_TIME;
    *time = item.time;
    return 0;
}

uint32_t MemoryContainer::openSource(const std::string& path, InSource** source) {
    if (!isFile(path)) return ZENTROVA_CONTAINER_NOT_FOUND;
    *source = new StringSource(items[path].data);
    return 0;
}

uint32_t MemoryContainer::openSink(const std::string& path, const uint32_t* time, bool compressed, OutSink** sink) {
    *sink = new MemorySink(this, path, time, compressed);
    return 0;
}

uint32_t MemoryContainer::copyFile(const std::string& from, const std::string& to) {
    if (!isFile(from)) return ZENTROVA_CONTAINER_NOT_FOUND;
    // The whole item is copied, so the time and the compression flag travel with the data.
    Item copy = items[from];
    items[to] = copy;
    return 0;
}

// ---- FolderContainer -------------------------------------------------------------------
//
// Every path is walked from the root one folder at a time through descriptors opened with
// O_NOFOLLOW, so that a symbolic link anywhere on it (a linked LIBRARY, a linked file) is
// refused rather than followed out of the folder, and nothing is made on the way past one.

namespace {

// An open descriptor, closed when it goes.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    // The moved-from object is left at -1, so each descriptor is closed once.
    Fd(Fd&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    Fd& operator=(Fd&& o) noexcept {
        if (this != &o) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = o.fd_;
            o.fd_ = -1;
        }
        return *this;
    }
    int get() const { return fd_; }
    // Gives the descriptor up without closing it. The open helpers use it once fdopen has
    // succeeded, because fclose then closes the descriptor.
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    bool ok() const { return fd_ >= 0; }

private:
    int fd_;
};

// The names along a container path, empty and "." segments left out; false for a path that
// leaves the folder.
bool Components(const std::string& path, std::vector<std::string>* parts) {
    // Names are split at '/' alone, so a backslash stays part of a name. "a//./b/" gives "a" and
    // "b": the trailing slash is lost, and whether the path is a folder must be learnt from the
    // disk.
    if (!IsContainedPath(path)) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string name = path.substr(start, end - start);
        if (!name.empty() && name != ".") parts->push_back(name);
        start = end + 1;
    }
    return true;
}

// With these flags an open fails on a symbolic link and on anything that is not a folder.
// O_CLOEXEC keeps the descriptor out of programs started meanwhile.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The folder made of the first n names below the root, reached without following a link;
// with make, missing folders on the way are made. Not ok when one of them is a link, is not
// a folder, or is missing.
Fd OpenFolder(const std::string& root, const std::vector<std::string>& parts, size_t n, bool make) {
    // The root itself may be reached through a link, as O_NOFOLLOW is left out here. The refusal
    // of links applies to the names below it.
    Fd fd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (size_t i = 0; fd.ok() && i < n; ++i) {
        int next = ::openat(fd.get(), parts[i].c_str(), kFolderFlags);
        // EEXIST counts as success because something else may have made the folder in between. The
        // second open uses the same flags, so a link that turned up there is still refused.
        if (next < 0 && errno == ENOENT && make &&
            (::mkdirat(fd.get(), parts[i].c_str(), 0777) == 0 || errno == EEXIST))
            next = ::openat(fd.get(), parts[i].c_str(), kFolderFlags);
        // The assignment closes the parent and keeps the child. A failed open stores -1, which
        // ends the loop and is returned as not ok.
        fd = Fd(next);
    }
    return fd;
}

// What stands at a path, not following a link: its folder descriptor and last name, and its
// status. False when the folder is not reached (exists stays false when nothing is there).
struct Place {
    Fd folder;
    std::string name;  // empty for the root itself
    bool exists = false;
    struct stat st = {};
};

// For "a/b/c" this opens "a/b" and looks up "c" in it. True with exists false means that the
// folder is there but the name is not. With make set, the folders on the way are created, but not
// the last name.
bool Reach(const std::string& root, const std::string& path, bool make, Place* place) {
    std::vector<std::string> parts;
    if (!Components(path, &parts)) return false;
    const size_t n = parts.empty() ? 0 : parts.size() - 1;
    place->folder = OpenFolder(root, parts, n, make);
    if (!place->folder.ok()) return false;
    if (parts.empty()) {
        // The root has no name within a parent, so its own descriptor is asked. The empty name
        // left behind is what callers check to refuse removing or writing the root.
        place->exists = ::fstat(place->folder.get(), &place->st) == 0;
        return true;
    }
    place->name = parts.back();
    // AT_SYMLINK_NOFOLLOW describes a link as a link. It is then neither a regular file nor a
    // folder, and the callers treat it as no entry.
    place->exists = ::fstatat(place->folder.get(), place->name.c_str(), &place->st, AT_SYMLINK_NOFOLLOW) == 0;
    return true;
}

struct FileSource : HostContainer::InSource {
    explicit FileSource(std::FILE* f) : file(f) {}
    ~FileSource() override { std::fclose(file); }
    uint64_t read(void* buffer, uint64_t size) override { return std::fread(buffer, 1, size, file); }
    std::FILE* file;
};

struct FileSink : HostContainer::OutSink {
    FileSink(std::FILE* f, const uint32_t* t) : file(f), hasTime(t != nullptr) {
        if (t) time = *t;
    }
    ~FileSink() override {
        // Reached with an open file only when finish() was not called. The file is then closed
        // without its time being set or an error reported.
        if (file) std::fclose(file);
    }
    bool write(const void* bytes, uint64_t length) override {
        return std::fwrite(bytes, 1, length, file) == length;
    }
    void finish() override {
        // The flush must come before futimens: bytes still buffered would otherwise be written by
        // fclose and move the modification time to now.
        const bool flushed = std::fflush(file) == 0;
        if (flushed && hasTime) {
            struct timespec times[2];
            times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(FromDosTime(time));
            times[0].tv_nsec = times[1].tv_nsec = 0;
            futimens(fileno(file), times);
        }
        const bool closed = std::fclose(file) == 0;
        // fclose ends the stream even when it reports an error, so the pointer is cleared before
        // the throw to keep the destructor from closing it again.
        file = nullptr;
        if (!flushed || !closed) throw std::runtime_error("the file could not be written");
    }
    std::FILE* file;
    bool hasTime;
    uint32_t time = 0;
};

// A regular file at the path, opened without following a link.
std::FILE* OpenFileAt(const std::string& root, const std::string& path) {
    // The type is checked before the open because opening a pipe for reading can block. It is
    // checked again on the descriptor because the name may have come to mean something else in
    // between.
    Place place;
    if (!Reach(root, path, false, &place) || place.name.empty() || !place.exists || !S_ISREG(place.st.st_mode))
        return nullptr;
    Fd fd(::openat(place.folder.get(), place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    std::FILE* f = ::fdopen(fd.get(), "rb");
    if (f) fd.release();
    return f;
}

// A file at the path made or emptied for writing, its folders made on the way; anything but
// a regular file standing there is refused.
std::FILE* CreateFileAt(const std::string& root, const std::string& path) {
    Place place;
    if (!Reach(root, path, true, &place) || place.name.empty()) return nullptr;
    if (place.exists && !S_ISREG(place.st.st_mode)) return nullptr;
    // O_TRUNC empties the file as soon as it is opened, so the old content is gone before the
    // first write, unlike in the memory container.
    Fd fd(::openat(place.folder.get(), place.name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                   0666));
    if (!fd.ok()) return nullptr;
    std::FILE* f = ::fdopen(fd.get(), "wb");
    if (f) fd.release();
    return f;
}

}  // namespace

FolderContainer::FolderContainer(const std::string& root) {
    std::error_code ec;
    fs::create_directories(root, ec);
    root_ = fs::absolute(root, ec).lexically_normal().string();
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

std::string FolderContainer::fullPath(const std::string& path) const {
    // A path that leaves the folder gives an empty string, and "" or "/"-free roots aside, "a/b/"
    // gives the root plus "/a/b". The result is plain text: links on the way are not checked here.
    if (!IsContainedPath(path)) return std::string();
    std::string p = path;
    while (!p.empty() && p.back() == '/') p.pop_back();
    return p.empty() ? root_ : root_ + "/" + p;
}

namespace {

// Every entry below the root, links and entries that are neither files nor folders apart.
void Walk(const std::string& root, std::vector<std::string>* listed, std::vector<FolderContainer::Unlisted>* apart) {
    std::error_code ec;
    // Without the option to follow folder links, the walk does not descend into a linked folder.
    for (fs::recursive_directory_iterator it(root, fs::directory_options::none, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string rel = it->path().lexically_relative(root).generic_string();
        const fs::file_status st = it->symlink_status(ec);
        // The status is that of the name itself, so a link is sorted out here before its target
        // could pass for a file or a folder.
        if (fs::is_symlink(st)) {
            if (apart) apart->push_back({rel, "a symbolic link"});
        } else if (fs::is_directory(st)) {
            if (listed) listed->push_back(rel + '/');
        } else if (fs::is_regular_file(st)) {
            if (listed) listed->push_back(rel);
        } else if (apart) {
            apart->push_back({rel, "neither a file nor a folder"});
        }
    }
    // A walk cut short by an error is reported through the apart list, under an empty path.
    if (ec && apart) apart->push_back({"", "the folder could not be read whole: " + ec.message()});
}

}  // namespace

std::vector<std::string> FolderContainer::list() const {
    std::vector<std::string> out;
    Walk(root_, &out, nullptr);
    // The file system returns entries in no set order. Sorting puts "a/" ahead of all that begins
    // with it, which saveTo and the tree operations need.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<FolderContainer::Unlisted> FolderContainer::unlisted() const {
    std::vector<Unlisted> out;
    Walk(root_, nullptr, &out);
    std::sort(out.begin(), out.end(), [](const Unlisted& a, const Unlisted& b) { return a.path < b.path; });
    return out;
}

uint32_t FolderContainer::kindAt(const std::string& path) const {
    Place place;
    // Links, pipes and a path whose parent folder cannot be reached all count as nothing there.
    // The disk decides the kind, so "a" and "a/" get the same answer.
    if (!Reach(root_, path, false, &place) || !place.exists) return ZENTROVA_ENTRY_NONE;
    if (S_ISDIR(place.st.st_mode)) return ZENTROVA_ENTRY_FOLDER;
    if (S_ISREG(place.st.st_mode)) return ZENTROVA_ENTRY_FILE;
    return ZENTROVA_ENTRY_NONE;
}

uint32_t FolderContainer::saveTo(const std::string& target) {
    std::error_code ec;
    const fs::path to = fs::absolute(target, ec).lexically_normal();
    const std::string t = to.string();
    // Never into itself or over one of its ancestors.
    if (ec || t == root_ || LiesUnder(t, root_ + "/") || LiesUnder(root_, AsFolder(t)))
        return ZENTROVA_CONTAINER_FAILED;
    // An existing target is not emptied first: files there that the container does not list stay
    // beside the copied ones.
    fs::create_directories(to, ec);
    if (ec) return ZENTROVA_CONTAINER_FAILED;
    // The entries, as the listing gives them: what is not an entry (a link, a pipe) is
    // neither followed nor copied.
    for (const std::string& entry : list()) {
        const fs::path there = to / entry;
        if (entry.back() == '/') {
            // Needed for folders that hold no files. The sorted listing also ensures that a folder
            // is made before the files in it are opened.
            fs::create_directories(there, ec);
            if (ec) return ZENTROVA_CONTAINER_FAILED;
            continue;
        }
        uint32_t time = 0;
        std::FILE* in = fileTime(entry, &time) == 0 ? OpenFileAt(root_, entry) : nullptr;
        if (!in) return ZENTROVA_CONTAINER_FAILED;
        FileSource source(in);
        std::FILE* out = std::fopen(there.c_str(), "wb");
        if (!out) return ZENTROVA_CONTAINER_FAILED;
        FileSink sink(out, &time);
        std::vector<char> buffer(1 << 16);
        for (uint64_t n; (n = source.read(buffer.data(), buffer.size())) > 0;)
            if (!sink.write(buffer.data(), n)) return ZENTROVA_CONTAINER_FAILED;
        try {
            sink.finish();
        } catch (...) {
            return ZENTROVA_CONTAINER_FAILED;
        }
    }
    return 0;
}

uint32_t FolderContainer::readMimeType(std::string* text) {
    text->clear();
    std::FILE* f = OpenFileAt(root_, "mimetype");
    // No mimetype file is not an error: the text stays empty and the status is 0.
    if (!f) return 0;
    char buffer[256];
    // At most 256 bytes are looked at, and only the first run without white space is kept, so a
    // trailing newline does not become part of the type.
    size_t n = std::fread(buffer, 1, sizeof buffer, f);
    std::fclose(f);
    size_t i = 0;
    while (i < n && std::isspace(static_cast<unsigned char>(buffer[i]))) ++i;
    while (i < n && !std::isspace(static_cast<unsigned char>(buffer[i]))) text->push_back(buffer[i++]);
    return 0;
}

uint32_t FolderContainer::writeMimeType(const std::string& text) {
    std::FILE* f = CreateFileAt(root_, "mimetype");
    if (!f) return ZENTROVA_CONTAINER_FAILED;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose stands first in the condition so that the file is closed even after a short write.
    // Its result counts as well, since buffered bytes may fail only then.
    return std::fclose(f) == 0 && ok ? 0 : ZENTROVA_CONTAINER_FAILED;
}

uint32_t FolderContainer::makeFolder(const std::string& path) {
    std::vector<std::string> parts;
    if (!Components(path, &parts) || parts.empty()) return ZENTROVA_CONTAINER_FAILED;
    // All the names are passed, so missing parents are made too, and a folder that already exists
    // is a success. The root is refused above because it has no names.
    return OpenFolder(root_, parts, parts.size(), true).ok() ? 0 : ZENTROVA_CONTAINER_FAILED;
}

uint32_t FolderContainer::removeEntry(const std::string& path) {
    Place place;
    // An unreachable parent folder answers a failure, while a missing last name or a link in its
    // place answers not found.
    if (!Reach(root_, path, false, &place) || place.name.empty()) return ZENTROVA_CONTAINER_FAILED;
    if (!place.exists || !(S_ISDIR(place.st.st_mode) || S_ISREG(place.st.st_mode))) return ZENTROVA_CONTAINER_NOT_FOUND;
    if (S_ISREG(place.st.st_mode))
        return ::unlinkat(place.folder.get(), place.name.c_str(), 0) == 0 ? 0 : ZENTROVA_CONTAINER_FAILED;
    // The folders above it are no links (Reach): remove_all takes what is below without
    // following a link in it.
    std::error_code ec;
    // Takes everything below the folder at once, including links and other entries that list()
    // does not name.
    fs::remove_all(fullPath(path), ec);
    return ec ? ZENTROVA_CONTAINER_FAILED : 0;
}

uint32_t FolderContainer::fileSize(const std::string& path, uint64_t* size) {
    Place place;
    if (!Reach(root_, path, false, &place) || !place.exists || !S_ISREG(place.st.st_mode))
        return ZENTROVA_CONTAINER_NOT_FOUND;
    *size = static_cast<uint64_t>(place.st.st_size);
    return 0;
}

uint32_t FolderContainer::fileTime(const std::string& path, uint32_t* time) {
    Place place;
    if (!Reach(root_, path, false, &place) || !place.exists || !S_ISREG(place.st.st_mode))
        return ZENTROVA_CONTAINER_NOT_FOUND;
    *time = ToDosTime(place.st.st_mtime);
    return 0;
}

uint32_t FolderContainer::openSource(const std::string& path, InSource** source) {
    std::FILE* f = OpenFileAt(root_, path);
    if (!f) return ZENTROVA_CONTAINER_NOT_FOUND;
    *source = new FileSource(f);
    return 0;
}

uint32_t FolderContainer::openSink(const std::string& path, const uint32_t* time, bool, OutSink** sink) {
    // The compression flag is not used, as files are stored plain. The file and its parent folders
    // are made at opening, not at closing.
    std::FILE* f = CreateFileAt(root_, path);
    if (!f) return ZENTROVA_CONTAINER_FAILED;
    *sink = new FileSink(f, time);
    return 0;
}

uint32_t FolderContainer::copyFile(const std::string& from, const std::string& to) {
    uint32_t time = 0;
    // The source is checked and opened before the target is created, so a missing source does not
    // leave an empty file behind.
    if (fileTime(from, &time)) return ZENTROVA_CONTAINER_NOT_FOUND;
    std::FILE* in = OpenFileAt(root_, from);
    if (!in) return ZENTROVA_CONTAINER_NOT_FOUND;
    FileSource source(in);
    std::FILE* out = CreateFileAt(root_, to);
    if (!out) return ZENTROVA_CONTAINER_FAILED;
    FileSink sink(out, &time);
    std::vector<char> buffer(1 << 16);
    for (uint64_t n; (n = source.read(buffer.data(), buffer.size())) > 0;)
        if (!sink.write(buffer.data(), n)) return ZENTROVA_CONTAINER_FAILED;
    // fread returns 0 both at the end and on an error. Without this check a source that broke off
    // would pass as a complete copy.
    if (std::ferror(in)) return ZENTROVA_CONTAINER_FAILED;
    try {
        // Called outright because the destructor would neither set the time nor report a failed
        // write.
        sink.finish();
    } catch (...) {
        return ZENTROVA_CONTAINER_FAILED;
    }
    return 0;
}

}  // namespace host
