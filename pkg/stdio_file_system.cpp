#include "pkg/stdio_file_system.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <mutex>

#include "pkg/errors.h"

namespace pkg {

namespace {

constexpr size_t kStdioBufferSize = 32768;
constexpr uint32_t kDirectReadSize = 8192;  // reads from this size on bypass the stream's buffer
constexpr unsigned kNameAttempts = 65536;

void AppendHex(std::string& out, uint32_t value, int minDigits) {
    char digits[8];
    int n = 0;
    do {
        digits[n++] = "0123456789ABCDEF"[value & 0xF];
        value >>= 4;
    } while (value != 0);
    for (int i = n; i < minDigits; ++i) out += '0';
    while (n > 0) out += digits[--n];
}

void SetBuffer(FILE* file, std::unique_ptr<char[]>& buffer) {
    buffer.reset(new char[kStdioBufferSize]);
    setvbuf(file, buffer.get(), _IOFBF, kStdioBufferSize);
}

// Hands a file just opened to the object made by make; when making it throws (memory ran
// out), the file is closed and, when it was made for the purpose, removed, so that no open
// descriptor and no stray staged or temporary file outlive the failure.
template <class Make>
std::shared_ptr<IPkgFSFile> Adopt(FILE* file, const std::string& madeHere, Make&& make) {
    try {
        return make();
    } catch (...) {
        fclose(file);
        if (!madeHere.empty()) unlink(madeHere.c_str());
        throw;
    }
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p with mode 0700 for every folder it makes.
bool MakeFolders(const std::string& path) {
    if (IsDirectory(path)) return true;
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') continue;
        const std::string prefix = path.substr(0, i);
        if (IsDirectory(prefix)) continue;
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return IsDirectory(path);
}

std::string CacheHome() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && xdg[0] == '/') return xdg;  // relative values are not valid there
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.cache";
    if (const passwd* pw = getpwuid(getuid())) {
        if (pw->pw_dir && pw->pw_dir[0] != '\0') return std::string(pw->pw_dir) + "/.cache";
    }
    return {};
}

}  // namespace

// ---- files ---------------------------------------------------------------------------------

BasePkgFSFile::BasePkgFSFile(IPkgFileSystem* fs, std::shared_ptr<IPkgFSFileName> name, uint32_t mode,
                             FILE* file, std::string stagedPath)
    : fs_(fs), name_(std::move(name)), mode_(mode), file_(file), staged_(std::move(stagedPath)) {
    SetBuffer(file_, buffer_);
}

BasePkgFSFile::~BasePkgFSFile() {
    if (open_) fclose(file_);
    if (!staged_.empty()) unlink(staged_.c_str());
}

FILE* BasePkgFSFile::checked() {
    if (!open_) ThrowSystemError(EBADF);
    return file_;
}

// The C library wants a positioning call between reading and writing the same stream.
void BasePkgFSFile::turnTo(LastOp op) {
    if (last_ != LastOp::kNone && last_ != op) {
        if (fseeko(file_, 0, SEEK_CUR) != 0) ThrowSystemError(errno);
    }
    last_ = op;
}

// A read smaller than the stream's buffer goes through that buffer, which copies every byte
// once more (an entry's data is read in pieces of that order); a large read goes from the file
// into the caller's buffer, and the stream is moved past it, keeping what its buffer holds
// where that is still ahead.
uint32_t BasePkgFSFile::readDirect(FILE* f, char* buffer, uint32_t count, off_t at) {
    size_t done = 0;
    while (done < count) {
        const ssize_t k = pread(fileno(f), buffer + done, count - done, at + static_cast<off_t>(done));
        if (k < 0 && errno == EINTR) continue;
        if (k < 0 && done == 0) {
            const int err = errno;
            position_ = -1;
            ThrowSystemError(err);
        }
        if (k <= 0) break;
        done += static_cast<size_t>(k);
    }
    if (fseeko(f, at + static_cast<off_t>(done), SEEK_SET) != 0) {
        const int err = errno;
        position_ = -1;
        ThrowSystemError(err);
    }
    position_ = static_cast<int64_t>(at) + static_cast<int64_t>(done);
    return static_cast<uint32_t>(done);
}

void BasePkgFSFile::close() {
    FILE* f = checked();
    open_ = false;
    if (fclose(f) != 0) ThrowSystemError(errno);
}

uint32_t BasePkgFSFile::read(void* buffer, uint32_t count) {
    FILE* f = checked();
    turnTo(LastOp::kRead);
    if (count >= kDirectReadSize) {
        const off_t at = ftello(f);
        if (at >= 0) return readDirect(f, static_cast<char*>(buffer), count, at);
    }
    const size_t n = fread(buffer, 1, count, f);
    if (n == 0 && ferror(f)) {
        const int err = errno;
        clearerr(f);
        position_ = -1;
        ThrowSystemError(err);
    }
    if (position_ >= 0) position_ += static_cast<int64_t>(n);
    return static_cast<uint32_t>(n);
}

void BasePkgFSFile::write(const void* buffer, uint32_t count) {
    FILE* f = checked();
    turnTo(LastOp::kWrite);
    const size_t n = fwrite(buffer, 1, count, f);
    if (ferror(f)) {
        const int err = errno;
        clearerr(f);
        position_ = -1;
        ThrowSystemError(err);
    }
    if (position_ >= 0) position_ += static_cast<int64_t>(n);
    if (n < count) ThrowPackageIO(kPkgWriteFile);
}

void BasePkgFSFile::seek(int64_t offset, int origin) {
    FILE* f = checked();
    // Seeking where the stream already stands costs the read buffer in some C libraries;
    // the entry streams seek before every block, so such seeks are skipped.
    if (origin == SEEK_SET && position_ >= 0 && offset == position_) return;
    if (fseeko(f, static_cast<off_t>(offset), origin) != 0) {
        position_ = -1;
        ThrowSystemError(errno);
    }
    last_ = LastOp::kNone;
    if (origin == SEEK_SET) {
        position_ = offset;
    } else {
        const off_t p = ftello(f);
        position_ = p < 0 ? -1 : static_cast<int64_t>(p);
    }
}

int64_t BasePkgFSFile::tell() {
    FILE* f = checked();
    if (position_ >= 0) return position_;
    const off_t p = ftello(f);
    if (p < 0) ThrowSystemError(errno);
    position_ = static_cast<int64_t>(p);
    return position_;
}

void BasePkgFSFile::flush() {
    FILE* f = checked();
    if (fflush(f) != 0) ThrowSystemError(errno);
}

void BasePkgFSFile::truncate(int64_t length) {
    FILE* f = checked();
    // Buffered bytes written later would land beyond the new end and grow the file again.
    if (last_ == LastOp::kWrite && fflush(f) != 0) ThrowSystemError(errno);
    if (ftruncate(fileno(f), static_cast<off_t>(length)) != 0) ThrowSystemError(errno);
}

void BasePkgFSFile::publish() {
    if (staged_.empty()) return;
    if (open_ && fflush(file_) != 0) ThrowSystemError(errno);
    const std::string target = name_->getName();
    if (rename(staged_.c_str(), target.c_str()) != 0) ThrowSystemError(errno);
    staged_.clear();
}

void BasePkgFSFile::discard() {
    if (staged_.empty()) return;
    if (open_) {
        open_ = false;
        fclose(file_);
    }
    unlink(staged_.c_str());
    staged_.clear();
}

// ---- the file system -----------------------------------------------------------------------

const char* StdioModeText(uint32_t mode) {
    switch (mode & ~6u) {
        case kOpenRead: return "rb";
        case kOpenWrite:
        case kOpenWrite | kOpenCreate: return "wb";
        case kOpenRead | kOpenWrite: return "r+b";
        case kOpenRead | kOpenWrite | kOpenCreate: return "w+b";
        default: ThrowPackageIO(kPkgUnsupported);
    }
}

BasePkgFileSystem::BasePkgFileSystem() : tempFolder_(GetPkgTempFolder()) { seed(); }

BasePkgFileSystem::BasePkgFileSystem(std::string tempFolder) : tempFolder_(std::move(tempFolder)) {
    if (!tempFolder_.empty() && tempFolder_.back() != '/') tempFolder_ += '/';
    seed();
}

BasePkgFileSystem::~BasePkgFileSystem() {}

void BasePkgFileSystem::seed() {
    processId_ = static_cast<uint32_t>(getpid());
    const uint16_t negated = static_cast<uint16_t>(0u - processId_);
    counter_ = negated;
    const uint16_t c = static_cast<uint16_t>(clock());
    const uint16_t swapped = static_cast<uint16_t>(c >> 8 | c << 8);
    mask_ = static_cast<uint16_t>(swapped ^ negated);
    if (mask_ == 0) mask_ = 0xFFFF;
}

std::string BasePkgFileSystem::makeTempFileName() {
    if (tempFolder_.empty()) return {};
    const uint16_t k = counter_++;
    const uint16_t v = static_cast<uint16_t>(static_cast<uint16_t>(k >> 4 | k << 12) ^ mask_);
    std::string name = tempFolder_;
    name += "ucf";
    AppendHex(name, processId_, 5);
    AppendHex(name, v, 4);
    return name;
}

std::shared_ptr<IPkgFSFile> BasePkgFileSystem::openFile(const std::shared_ptr<IPkgFSFileName>& name,
                                                        uint32_t mode) {
    const char* text = StdioModeText(mode);
    if (text[0] == 'w') {
        if (auto staged = openStaged(name, mode)) return staged;
    }
    const std::string path = name->getName();
    FILE* f = fopen(path.c_str(), text);
    if (!f) ThrowSystemError(errno);
    return Adopt(f, std::string(), [&] { return std::make_shared<BasePkgFSFile>(this, name, mode, f); });
}

// Creating or truncating a named file: the bytes go to a new sibling file that replaces the
// named one only at publish(), so a crash or a failed commit leaves the old file whole.
std::shared_ptr<IPkgFSFile> BasePkgFileSystem::openStaged(const std::shared_ptr<IPkgFSFileName>& name,
                                                          uint32_t mode) {
    const std::string target = name->getName();
    // A name that cannot name a file ("", "x/", "x/.", "x/..") gets no sibling: the C
    // library refuses it before anything is made.
    const size_t slash = target.rfind('/');
    const std::string last = slash == std::string::npos ? target : target.substr(slash + 1);
    if (last.empty() || last == "." || last == "..") return nullptr;
    struct stat st;
    const bool exists = stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) return nullptr;  // let the C library answer for it
    for (unsigned attempt = 0; attempt < kNameAttempts; ++attempt) {
        const uint16_t k = counter_++;
        std::string staged = target + ".ucf";
        AppendHex(staged, processId_, 5);
        AppendHex(staged, static_cast<uint16_t>(k ^ mask_), 4);
        const int fd = ::open(staged.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return nullptr;  // e.g. a folder we may not write: write the named file itself
        }
        if (exists) fchmod(fd, st.st_mode & 07777);
        FILE* f = fdopen(fd, "r+b");
        if (!f) {
            const int err = errno;
            ::close(fd);
            unlink(staged.c_str());
            ThrowSystemError(err);
        }
        return Adopt(f, staged, [&] { return std::make_shared<BasePkgFSFile>(this, name, mode, f, staged); });
    }
    return nullptr;
}

std::shared_ptr<IPkgFSFile> BasePkgFileSystem::createTempFile() {
    for (unsigned attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string path = makeTempFileName();
        if (path.empty()) ThrowPackageIO(kPkgCreateTempFile);
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            ThrowSystemError(errno);
        }
        FILE* f = fdopen(fd, "r+");
        if (!f) {
            const int err = errno;
            ::close(fd);
            ::remove(path.c_str());
            ThrowSystemError(err);
        }
        return Adopt(f, path, [&] {
            auto name = std::make_shared<BasePkgFSFileName>(this, path);
            return std::make_shared<BasePkgFSFile>(this, name, kOpenRead | kOpenWrite | kOpenCreate, f);
        });
    }
    ThrowPackageIO(kPkgCreateTempFile);
}

std::shared_ptr<IPkgFSFile> BasePkgFileSystem::openExistingFile(const std::shared_ptr<IPkgFSFileName>& name,
                                                                uint32_t mode) {
    return openFile(name, mode);
}

void BasePkgFileSystem::removeFile(const std::shared_ptr<IPkgFSFileName>& name) {
    ::remove(name->getName().c_str());
}

std::shared_ptr<IPkgFSFileName> BasePkgFileSystem::makeFileName(const std::string& path) {
    return std::make_shared<BasePkgFSFileName>(this, path);
}

// ---- temporary folder and the default file system -------------------------------------------

bool GetTemporaryItemsFolder(std::string& out) {
    const std::string base = CacheHome();
    if (base.empty()) return false;
    const std::string folder = base + "/TemporaryItems";
    struct stat st;
    if (stat(folder.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) return false;
    } else if (!MakeFolders(folder)) {
        return false;
    }
    out = folder;
    return true;
}

std::string GetPkgTempFolder() {
    std::string folder;
    GetTemporaryItemsFolder(folder);
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

namespace {
std::once_flag gFileSystemOnce;
std::unique_ptr<BasePkgFileSystem> gFileSystem;
}  // namespace

BasePkgFileSystem* GetDefaultPkgFileSystem() {
    std::call_once(gFileSystemOnce, [] { gFileSystem = std::make_unique<BasePkgFileSystem>(); });
    return gFileSystem.get();
}

}  // namespace pkg
