/*
 * Lets the library use a host's files and file systems through its own virtual interfaces. Each
 * bridge keeps a copy of the host's procedure table and an opaque context, and its virtual calls
 * hand that context to the matching procedure through CallHost, which throws on a host failure.
 * Opening or creating a file yields a new bridge that owns its context and releases it on
 * destruction; asking a file for its file system yields one that does not.
 */
#include "package/bridges.h"

#include <cstring>

#include "core/error.h"
#include "core/host_table.h"

namespace zent {
namespace {

using hosttable::CallHost;
using hosttable::CopyWords;
using hosttable::kWord;
using hosttable::ReleaseQuietly;

}  // namespace

// A procedure added to either table changes its size and stops the build here.
static_assert(sizeof(ZentrovaFileProcs) == 13 * kWord, "file table: count + 12 words");
static_assert(sizeof(ZentrovaFileSystemProcs) == 6 * kWord, "file-system table: count + 5 words");

// ---- file ------------------------------------------------------------------------------

PrivateZentrovaIQVSFile::PrivateZentrovaIQVSFile(void* ctx, const ZentrovaFileProcs* table, bool own) {
    // If this throws, the destructor never runs, so the context is not released here; WrapFile
    // relies on that when it releases the file itself.
    CopyWords<ZentrovaFileProcs, ZENTROVA_FILE_PROCS>(procs, table, true);
    owns = own;
    context = ctx;
}

PrivateZentrovaIQVSFile::~PrivateZentrovaIQVSFile() {
    // An exception leaving a destructor would end the program, so the release does not go through
    // CallHost, which throws.
    if (owns) ReleaseQuietly(procs.release, context);
}

uint32_t PrivateZentrovaIQVSFile::getMode() {
    uint32_t mode = 0;
    CallHost(procs.getMode, context, &mode);
    return mode;
}

bool PrivateZentrovaIQVSFile::close() {
    // A host failure is thrown, while false means the host answered 0 or left ok untouched; any
    // other byte counts as true. Closing does not release the context, which stays with the
    // destructor.
    uint8_t ok = 0;
    CallHost(procs.close, context, &ok);
    return ok != 0;
}

bool PrivateZentrovaIQVSFile::read(void* buffer, uint64_t count, uint64_t* countRead) {
    uint8_t ok = 0;
    // countRead goes to the host as it is; nothing here gives it a value.
    CallHost(procs.read, context, buffer, count, countRead, &ok);
    return ok != 0;
}

bool PrivateZentrovaIQVSFile::write(const void* buffer, uint64_t count) {
    uint8_t ok = 0;
    CallHost(procs.write, context, buffer, count, &ok);
    return ok != 0;
}

bool PrivateZentrovaIQVSFile::seek(int64_t offset, int32_t origin) {
    uint8_t ok = 0;
    CallHost(procs.seek, context, offset, origin, &ok);
    return ok != 0;
}

bool PrivateZentrovaIQVSFile::tell(int64_t* position) {
    uint8_t ok = 0;
    CallHost(procs.tell, context, position, &ok);
    return ok != 0;
}

bool PrivateZentrovaIQVSFile::flush() {
    uint8_t ok = 0;
    CallHost(procs.flush, context, &ok);
    return ok != 0;
}

bool PrivateZentrovaIQVSFile::truncate(int64_t length) {
    uint8_t ok = 0;
    CallHost(procs.truncate, context, length, &ok);
    return ok != 0;
}

xqvs::IQVSFileSystem* PrivateZentrovaIQVSFile::getFileSystem() {
    void* ctx = nullptr;
    const ZentrovaFileSystemProcs* table = nullptr;
    CallHost(procs.getFileSystem, context, &ctx, &table);
    return new PrivateZentrovaIQVSFileSystem(ctx, table, false);
}

const char* PrivateZentrovaIQVSFile::getPath() {
    const char* path = nullptr;
    // The text is not copied, so how long the pointer stays valid is up to the host.
    CallHost(procs.getPath, context, &path);
    return path;
}

uint32_t PrivateZentrovaIQVSFile::getFlags() {
    uint32_t flags = 0;
    CallHost(procs.getFlags, context, &flags);
    return flags;
}

// ---- file system -----------------------------------------------------------------------

PrivateZentrovaIQVSFileSystem::PrivateZentrovaIQVSFileSystem(void* ctx, const ZentrovaFileSystemProcs* table,
                                                             bool own) {
    CopyWords<ZentrovaFileSystemProcs, ZENTROVA_FILE_SYSTEM_PROCS>(procs, table, true);
    owns = own;
    context = ctx;
}

PrivateZentrovaIQVSFileSystem::PrivateZentrovaIQVSFileSystem(const PrivateZentrovaIQVSFileSystem& other)
    : xqvs::IQVSFileSystem(), owns(other.owns), context(other.context), procs(other.procs) {}

PrivateZentrovaIQVSFileSystem::~PrivateZentrovaIQVSFileSystem() {
    if (owns) ReleaseQuietly(procs.release, context);
}

namespace {

// The file the host just opened, in an owning bridge; a file that cannot be wrapped is
// released again so that the host's file is never left open.
xqvs::IQVSFile* WrapFile(void* ctx, const ZentrovaFileProcs* table) {
    try {
        return new PrivateZentrovaIQVSFile(ctx, table, true);
    } catch (...) {
        // No bridge exists at this point, whether the allocation failed or the table was refused,
        // so the release procedure is read from the host's own table.
        if (ctx && table) ReleaseQuietly(table->release, ctx);
        throw;
    }
}

}  // namespace

xqvs::IQVSFile* PrivateZentrovaIQVSFileSystem::openFile(const char* path, uint32_t mode) {
    void* ctx = nullptr;
    const ZentrovaFileProcs* table = nullptr;
    // A failed call throws before WrapFile, so only a file the host reported as opened is wrapped.
    // The caller must delete the result to release it.
    CallHost(procs.openFile, context, path, mode, &ctx, &table);
    return WrapFile(ctx, table);
}

xqvs::IQVSFile* PrivateZentrovaIQVSFileSystem::createTempFile() {
    void* ctx = nullptr;
    const ZentrovaFileProcs* table = nullptr;
    CallHost(procs.createTempFile, context, &ctx, &table);
    return WrapFile(ctx, table);
}

xqvs::IQVSFile* PrivateZentrovaIQVSFileSystem::openExistingFile(const char* path, uint32_t mode) {
    void* ctx = nullptr;
    const ZentrovaFileProcs* table = nullptr;
    CallHost(procs.openExistingFile, context, path, mode, &ctx, &table);
    return WrapFile(ctx, table);
}

bool PrivateZentrovaIQVSFileSystem::removeFile(const char* path) {
    uint8_t removed = 0;
    CallHost(procs.removeFile, context, path, &removed);
    return removed != 0;
}

}  // namespace zent
