// Host containers as a host hands them to the library: a context plus the 14-procedure
// container table (entries with their 12-procedure table, streams with the stream tables).
// Two kinds: one held in memory (flat like a zip archive: folders exist only as entries of
// their own) and one over a folder of the file system.
//
// Depends on the C header and the C++ standard library only, so that example hosts can use
// it as well as the tests.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "zentrova.h"

namespace host {

class HostContainer {
public:
    HostContainer();
    virtual ~HostContainer();
    HostContainer(const HostContainer&) = delete;
    HostContainer& operator=(const HostContainer&) = delete;

    void* context() { return this; }
    const ZentrovaContainerProcs* procs() const;

    // Every call that came through the tables, in order: the procedure's name, then its
    // path or text argument where it has one ("setMimeType application/vnd.tarvo.kvd",
    // "getFolder LIBRARY/ 0", "createFolder LIBRARY/", "close", "release").
    std::vector<std::string> calls;
    // The calls among them that change the container (setMimeType, createFolder, remove,
    // setCompressed, openOutputStream, saveAs, removeFolder, moveFolder, copyFolder).
    std::vector<std::string> changingCalls() const;
    int count(const std::string& callPrefix) const;  // calls starting with this text

    int closes = 0;
    int releases = 0;  // the container's own word 1; the object itself stays alive
    int liveEntries = 0;  // entry contexts handed out and not yet released
    int liveStreams = 0;  // stream contexts handed out and not yet released

    // The named procedure ("setMimeType", "getFile", "createFolder", "openInputStream",
    // "write", "read", ...) answers this status without doing anything; with a path, only
    // for that path (entries and streams use their entry's path).
    void failOn(const std::string& procedure, uint32_t status, const std::string& path = "");
    void clearFailures() { failures_.clear(); }
    bool shortWrites = false;  // output streams report half of each write as written

    // The entries as the container holds them, sorted; folder paths end in "/".
    virtual std::vector<std::string> list() const = 0;
    // 0 none, 1 folder, 2 file; a trailing "/" is looked through, so a file "x" answers 2
    // for "x/" too (a folder cannot be made where a file stands).
    virtual uint32_t kindAt(const std::string& path) const = 0;

    // Implementation side, used by the table procedures.
    struct InSource {
        virtual ~InSource() {}
        virtual uint64_t read(void* buffer, uint64_t size) = 0;
        uint64_t position = 0;
    };
    struct OutSink {
        virtual ~OutSink() {}
        virtual bool write(const void* bytes, uint64_t length) = 0;
        virtual void finish() = 0;  // the data is complete
    };
    uint32_t failure(const char* procedure, const std::string& path) const;
    std::set<std::string> writing;  // paths with an output stream open
    std::vector<std::string> iteration;  // the entry iteration: a list taken at its start
    size_t iterationPos = 0;

    virtual const char* storagePath() = 0;
    virtual uint32_t saveTo(const std::string& target) = 0;
    virtual uint32_t readMimeType(std::string* text) = 0;
    virtual uint32_t writeMimeType(const std::string& text) = 0;
    virtual uint32_t makeFolder(const std::string& path) = 0;
    virtual uint32_t removeEntry(const std::string& path) = 0;  // a folder goes with its content
    virtual uint32_t fileSize(const std::string& path, uint64_t* size) = 0;
    virtual uint32_t fileTime(const std::string& path, uint32_t* time) = 0;
    virtual uint32_t openSource(const std::string& path, InSource** source) = 0;
    virtual uint32_t openSink(const std::string& path, const uint32_t* time, bool compressed, OutSink** sink) = 0;
    virtual uint32_t copyFile(const std::string& from, const std::string& to) = 0;  // with its time

    // Folder operations over the ones above; a destination that is the source, lies under
    // it or holds it is refused (1) and nothing changes.
    uint32_t removeTree(const std::string& path);
    uint32_t copyTree(const std::string& source, const std::string& destination, bool overwrite, bool move);

    std::string mimeText;  // storage for the text getMimeType hands out

private:
    struct Failure {
        std::string procedure, path;
        uint32_t status;
    };
    std::vector<Failure> failures_;
};

// A container held in memory.
class MemoryContainer : public HostContainer {
public:
    struct Item {
        bool folder = false;
        std::string data;
        bool compressed = false;
        bool hasTime = false;
        uint32_t time = 0;  // MS-DOS date (high 16 bits) and time (low 16 bits)
    };

    std::map<std::string, Item> items;
    std::string mimeType;
    bool hasMimeType = false;
    std::string savedTo;                       // target of the last saveAs
    std::map<std::string, Item> savedItems;    // what that saveAs saw

    void putFolder(const std::string& path);
    void putFile(const std::string& path, const std::string& data);
    bool isFile(const std::string& path) const;
    bool isFolder(const std::string& path) const;
    std::string fileData(const std::string& path) const;  // empty when there is no such file

    std::vector<std::string> list() const override;
    uint32_t kindAt(const std::string& path) const override;

    const char* storagePath() override { return "memory"; }
    uint32_t saveTo(const std::string& target) override;
    uint32_t readMimeType(std::string* text) override;
    uint32_t writeMimeType(const std::string& text) override;
    uint32_t makeFolder(const std::string& path) override;
    uint32_t removeEntry(const std::string& path) override;
    uint32_t fileSize(const std::string& path, uint64_t* size) override;
    uint32_t fileTime(const std::string& path, uint32_t* time) override;
    uint32_t openSource(const std::string& path, InSource** source) override;
    uint32_t openSink(const std::string& path, const uint32_t* time, bool compressed, OutSink** sink) override;
    uint32_t copyFile(const std::string& from, const std::string& to) override;
};

// A container over a folder: entries are the files and folders below it, the mimetype is
// the file "mimetype" at its top. No path ever reaches outside the folder: paths with a
// ".." segment, a leading separator or a drive prefix name no entry, and a symbolic link on
// any step of a path is not followed: such a path names nothing, and nothing is read,
// written or made through it. Links, and entries that are neither files nor folders (pipes,
// sockets, devices), are not entries: the listing leaves them out, and unlisted() names them.
class FolderContainer : public HostContainer {
public:
    explicit FolderContainer(const std::string& root);  // made when missing

    const std::string& root() const { return root_; }
    std::string fullPath(const std::string& path) const;  // empty for an unsafe path

    struct Unlisted {
        std::string path;    // below the root, as the listing would give it
        std::string reason;  // why it is not an entry
    };
    std::vector<Unlisted> unlisted() const;

    std::vector<std::string> list() const override;
    uint32_t kindAt(const std::string& path) const override;

    const char* storagePath() override { return root_.c_str(); }
    uint32_t saveTo(const std::string& target) override;  // copies the folder tree there
    uint32_t readMimeType(std::string* text) override;
    uint32_t writeMimeType(const std::string& text) override;
    uint32_t makeFolder(const std::string& path) override;
    uint32_t removeEntry(const std::string& path) override;
    uint32_t fileSize(const std::string& path, uint64_t* size) override;
    uint32_t fileTime(const std::string& path, uint32_t* time) override;
    uint32_t openSource(const std::string& path, InSource** source) override;
    uint32_t openSink(const std::string& path, const uint32_t* time, bool compressed, OutSink** sink) override;
    uint32_t copyFile(const std::string& from, const std::string& to) override;

private:
    std::string root_;
};

// Whether a container path stays below the container's root (no ".." segment, no leading
// "/" or "\", no drive prefix).
bool IsContainedPath(const std::string& path);

// MS-DOS date and time of a local time, and back (1980-01-01 for earlier times).
uint32_t ToDosTime(int64_t unixSeconds);
int64_t FromDosTime(uint32_t dos);

uint32_t Crc32(const void* data, size_t size, uint32_t crc = 0);

}  // namespace host
