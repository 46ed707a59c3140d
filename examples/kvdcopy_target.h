// The target side of kvdcopy: what it refuses before anything is opened for writing (a copy
// onto or into its own input, a folder for OUT that is missing or holds something else), the
// staging file or folder the copy is written into beside OUT and that takes OUT's place only
// once it is whole, what is left of earlier copies that did not finish, and the signals that
// end a copy with its staging removed. The exit statuses are here too.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace kvdcopy {

// The exit statuses of kvdcopy (its usage text and the README give them).
enum ExitStatus : int {
    kExitCopied = 0,   // OUT is the copy of IN, entry for entry
    kExitFailed = 1,   // the copy failed or was refused: OUT is as it was
    kExitUsage = 2,    // the arguments are not IN OUT
    kExitLeftOut = 3,  // OUT is the copy, without the entries of IN named on standard error
};

inline std::string gTool = "kvdcopy";  // the program that speaks

// What ends the copy; the program says it ("kvdcopy: failed: ...") after any details.
struct Failure {
    std::string text;
};

inline void Say(const std::string& text) { std::fprintf(stderr, "%s: %s\n", gTool.c_str(), text.c_str()); }

[[noreturn]] inline void Refuse(const std::string& text) { throw Failure{text}; }

// ---- Signals ----------------------------------------------------------------------------
// SIGINT, SIGTERM and SIGHUP only mark the copy as interrupted; the copy looks at the mark
// between its steps and ends there, removing its staging. A second signal ends the program
// at once (the handler is reset when it runs).

inline volatile std::sig_atomic_t gSignal = 0;

struct Interrupted {
    int signal;
};

inline void CheckInterrupted() {
    if (gSignal) throw Interrupted{gSignal};
}

extern "C" inline void KvdcopyOnSignal(int signal) { gSignal = signal; }

inline void InstallSignalCleanup() {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = KvdcopyOnSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &action, nullptr);
}

// ---- Paths ------------------------------------------------------------------------------

namespace fsys = std::filesystem;

inline bool Exists(const std::string& path, struct stat* st) { return ::stat(path.c_str(), st) == 0; }

inline std::string WithoutClosingSlashes(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// The path as the file system resolves it, links followed: the real path of what stands
// there, or of its folder followed by its last name when nothing does. Empty when its
// folder does not exist.
inline std::string Resolved(const std::string& given) {
    const std::string path = WithoutClosingSlashes(given);
    char buffer[PATH_MAX];
    if (::realpath(path.c_str(), buffer)) return buffer;
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == ".." || !::realpath(folder.c_str(), buffer)) return {};
    const std::string base = buffer;
    return (base == "/" ? "" : base) + "/" + name;
}

// Strictly inside the folder (both resolved).
inline bool LiesUnderFolder(const std::string& path, const std::string& folder) {
    if (folder == "/") return path.size() > 1;
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

inline std::string FolderOf(const std::string& resolved) {
    const size_t slash = resolved.rfind('/');
    return slash == 0 ? "/" : resolved.substr(0, slash);
}

inline std::string NameOf(const std::string& resolved) { return resolved.substr(resolved.rfind('/') + 1); }

// ---- What is refused before anything is written -------------------------------------------

struct Target {
    std::string in, out;  // as given
    std::string place;    // where the copy goes: OUT resolved
    bool inIsFolder = false, outIsFolder = false;
};

// A folder that holds nothing, or a package (its mimetype or its document root), may be
// replaced by a copy; any other folder is the user's.
inline bool MayReplaceFolder(const std::string& folder) {
    struct stat st;
    for (const char* marker : {"/mimetype", "/DOMDocument.xml"})
        if (::lstat((folder + marker).c_str(), &st) == 0 && S_ISREG(st.st_mode)) return true;
    std::error_code ec;
    return fsys::is_empty(folder, ec) && !ec;
}

// inHeld: IN is a container the caller holds, not a path.
inline Target CheckTarget(const std::string& in, const std::string& out, bool inHeld = false) {
    Target t{in, out, {}, false, false};
    struct stat st;
    t.inIsFolder = !inHeld && Exists(in, &st) && S_ISDIR(st.st_mode);
    const bool outExists = Exists(out, &st);
    t.outIsFolder = (outExists && S_ISDIR(st.st_mode)) || (!out.empty() && out.back() == '/');
    if (out.empty()) Refuse("no OUT was given");
    t.place = Resolved(out);
    if (t.place.empty()) {
        const std::string path = WithoutClosingSlashes(out);
        const size_t slash = path.rfind('/');
        Refuse((slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash)) +
               ": no such folder, so OUT (" + out + ") cannot be made there");
    }
    if (t.outIsFolder && outExists && !S_ISDIR(st.st_mode))
        Refuse("OUT (" + out + ") is a file, not a folder");
    if (t.outIsFolder && outExists && !MayReplaceFolder(t.place))
        Refuse("OUT (" + out + ") is a folder that holds no KVD package: it is not replaced by the copy");
    // A copy onto or into its own input, by whatever spelling: the zip form reads IN whole
    // before its copy takes OUT's name, but a folder copy would be written where it reads,
    // or would take the place of a folder that holds its input.
    const std::string input = inHeld ? std::string() : Resolved(in);
    if (!input.empty() && (t.inIsFolder || t.outIsFolder)) {
        if (input == t.place)
            Refuse("IN and OUT are the same package (" + t.place + "): a copy onto its own input is refused");
        if (LiesUnderFolder(t.place, input))
            Refuse("OUT (" + t.place + ") lies inside IN (" + input + "): a copy into its own input is refused");
        if (LiesUnderFolder(input, t.place))
            Refuse("IN (" + input + ") lies inside OUT (" + t.place + "): the copy would take the place of its own input");
    }
    return t;
}

// ---- Staging ----------------------------------------------------------------------------
// The copy is written into "OUT.kvdcopy-PID.partial" beside OUT (a file for a zip package, a
// folder for a folder package). A name of that form left by a copy that was killed is told
// about by the next copy, which leaves it alone.

inline const char* kStagingMark = ".kvdcopy-";
inline const char* kStagingEnd = ".partial";

// Names beside the target that copies of it left; a copy still running is told apart.
inline void TellLeftovers(const std::string& place) {
    const std::string folder = FolderOf(place), prefix = NameOf(place) + kStagingMark;
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    while (dirent* entry = ::readdir(d)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0 || name.find(kStagingEnd, prefix.size()) == std::string::npos)
            continue;
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (pid <= 0 || pid == static_cast<long>(::getpid())) continue;
        const std::string path = (folder == "/" ? "" : folder) + "/" + name;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)
            Say("note: " + path + " is being written by another copy (process " + std::to_string(pid) + ")");
        else
            Say("note: " + path + " is left from a copy that did not finish (process " + std::to_string(pid) +
                " is gone); it is not OUT, and may be removed");
    }
    ::closedir(d);
}

class Staging {
public:
    Staging(const Target& t) : folder_(t.outIsFolder), place_(t.place) {
        TellLeftovers(place_);
        const std::string base = place_ + kStagingMark + std::to_string(::getpid());
        for (int k = 0;; ++k) {
            path_ = base + (k ? "-" + std::to_string(k) : std::string()) + kStagingEnd;
            // Made at once, so that no other copy takes the name.
            const int made = folder_ ? ::mkdir(path_.c_str(), 0777)
                                     : ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (made >= 0) {
                if (!folder_) ::close(made);
                break;
            }
            if (errno != EEXIST || k > 1000) {
                const std::string why = std::strerror(errno);
                path_.clear();
                Refuse(FolderOf(place_) + ": the copy cannot be written there (" + why + ")");
            }
        }
    }
    ~Staging() {
        if (placed_ || path_.empty()) return;
        if (!folder_) {
            ::unlink(path_.c_str());
            return;
        }
        try {
            std::error_code ec;
            fsys::remove_all(path_, ec);
        } catch (...) {
        }
    }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    const std::string& path() const { return path_; }

    // The whole copy takes OUT's place; an old folder there goes (it was checked to hold a
    // package). Nothing of the staging is left behind.
    void place() {
        CheckInterrupted();
        struct stat st;
        const bool replacing = folder_ && ::lstat(place_.c_str(), &st) == 0;
        if (!replacing) {
            if (std::rename(path_.c_str(), place_.c_str()) != 0) Refuse(place_ + ": " + std::strerror(errno));
            placed_ = true;
            return;
        }
        // The two folders change places at once; the staging name then holds the old one.
        if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, place_.c_str(), RENAME_EXCHANGE) != 0) {
            if (errno != EINVAL && errno != ENOSYS) Refuse(place_ + ": " + std::strerror(errno));
            // A file system without the exchange: the old folder is moved aside first.
            const std::string aside = path_ + ".old";
            if (std::rename(place_.c_str(), aside.c_str()) != 0) Refuse(place_ + ": " + std::strerror(errno));
            if (std::rename(path_.c_str(), place_.c_str()) != 0) {
                const std::string why = std::strerror(errno);
                std::rename(aside.c_str(), place_.c_str());
                Refuse(place_ + ": " + why);
            }
            path_ = aside;
        }
        placed_ = true;
        // OUT is the copy from here on: what is left to do can only be told.
        try {
            std::error_code ec;
            fsys::remove_all(path_, ec);
            if (ec) Say("warning: the folder OUT held before could not be removed whole: " + path_);
        } catch (...) {
            std::fputs("kvdcopy: warning: the folder OUT held before could not be removed whole\n", stderr);
        }
    }

private:
    bool folder_;
    std::string place_;
    std::string path_;
    bool placed_ = false;
};

}  // namespace kvdcopy
