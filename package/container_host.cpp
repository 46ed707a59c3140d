#include "package/container_host.h"

#include <cstring>
#include <new>

#include "core/error.h"
#include "core/host_table.h"

namespace zent {
namespace {

// A word past the count the table announced, or null: error 8, as for the stream tables.
constexpr uint32_t kAbsentProcedure = 8;

// Calls one host procedure: absent is error 8, throwing through the boundary a failure (1).
template <class Proc, class... Args>
uint32_t Call(Proc proc, void* context, Args... args) noexcept {
    if (!proc) return kAbsentProcedure;
    try {
        return proc(context, args...);
    } catch (...) {
        return kContainerFailed;
    }
}

void Release(ZentrovaReleaseProc release, void* context) noexcept {
    if (!release || !context) return;
    try {
        release(context);
    } catch (...) {
    }
}

// An entry the host handed out, wrapped. A null context from the iteration is its end; a
// null context anywhere else, or a null table, is refused (there is nothing to call).
uint32_t WrapEntry(uint32_t status, void* ctx, const ZentrovaContainerEntryProcs* table,
                   ICustomContainerEntry** out, bool nullIsEnd) noexcept {
    if (status != kContainerOk) return status;
    if (!ctx) {
        if (nullIsEnd) {
            *out = nullptr;
            return kContainerOk;
        }
        return kContainerFailed;
    }
    if (!table) return kContainerFailed;
    try {
        *out = new componentICustomContainerEntry(ctx, table);
    } catch (const error& e) {
        // A table announcing more words than an entry has: refused, the entry given back
        // (through its release word only when the table reaches that far).
        if (table->count >= 1) Release(table->release, ctx);
        return e.code;
    } catch (...) {
        if (table->count >= 1) Release(table->release, ctx);
        return kContainerFailed;
    }
    return kContainerOk;
}

// A stream the host opened, in an owning adapter; a stream that cannot be wrapped (no
// memory, a table announcing too many procedures) is closed again.
template <class Adapter, class Interface, class Procs>
uint32_t WrapStream(uint32_t status, void* ctx, const Procs* table, Interface** out) noexcept {
    if (status != kContainerOk) return status;
    if (!ctx || !table) return kContainerFailed;
    try {
        *out = new Adapter(ctx, table, true);
    } catch (...) {
        Release(table->close, ctx);
        return kContainerFailed;
    }
    return kContainerOk;
}

}  // namespace

static_assert(sizeof(ZentrovaContainerProcs) == 15 * 8, "container table: count + 14 words");
static_assert(sizeof(ZentrovaContainerEntryProcs) == 13 * 8, "entry table: count + 12 words");

// ---- entry -----------------------------------------------------------------------------

componentICustomContainerEntry::componentICustomContainerEntry(void* ctx, const ZentrovaContainerEntryProcs* table)
    : context(ctx) {
    hosttable::CopyWords<ZentrovaContainerEntryProcs, ZENTROVA_CONTAINER_ENTRY_PROCS>(procs, table, true);
}

componentICustomContainerEntry::~componentICustomContainerEntry() { Release(procs.release, context); }

uint32_t componentICustomContainerEntry::getKind(uint32_t* kind) { return Call(procs.getKind, context, kind); }
uint32_t componentICustomContainerEntry::getPath(const char** path) { return Call(procs.getPath, context, path); }
uint32_t componentICustomContainerEntry::remove() { return Call(procs.remove, context); }
uint32_t componentICustomContainerEntry::createFolder() { return Call(procs.createFolder, context); }
uint32_t componentICustomContainerEntry::getSize(uint64_t* size) { return Call(procs.getSize, context, size); }
uint32_t componentICustomContainerEntry::getCompressedSize(uint64_t* size) {
    return Call(procs.getCompressedSize, context, size);
}
uint32_t componentICustomContainerEntry::setCompressed(uint32_t compressed) {
    return Call(procs.setCompressed, context, compressed);
}
uint32_t componentICustomContainerEntry::getModificationTime(uint32_t* time) {
    return Call(procs.getModificationTime, context, time);
}
uint32_t componentICustomContainerEntry::getCRC32(uint32_t* crc) { return Call(procs.getCRC32, context, crc); }

uint32_t componentICustomContainerEntry::openInputStream(xqvs::IQVSInputStream** stream) {
    if (!stream) return kContainerFailed;
    void* ctx = nullptr;
    const ZentrovaInputStreamProcs* table = nullptr;
    uint32_t status = Call(procs.openInputStream, context, &ctx, &table);
    return WrapStream<PrivateZentrovaIQVSInputStream>(status, ctx, table, stream);
}

uint32_t componentICustomContainerEntry::openOutputStream(xqvs::IQVSOutputStream** stream, const uint32_t* entryTime,
                                                          uint8_t keepCRC) {
    if (!stream) return kContainerFailed;
    void* ctx = nullptr;
    const ZentrovaOutputStreamProcs* table = nullptr;
    uint32_t status = Call(procs.openOutputStream, context, &ctx, &table, entryTime, keepCRC);
    return WrapStream<PrivateZentrovaIQVSOutputStream>(status, ctx, table, stream);
}

// ---- container -------------------------------------------------------------------------

componentICustomContainer::componentICustomContainer(void* ctx, const ZentrovaContainerProcs* table) : context(ctx) {
    hosttable::CopyWords<ZentrovaContainerProcs, ZENTROVA_CONTAINER_PROCS>(procs, table, true);
}

componentICustomContainer::~componentICustomContainer() { Release(procs.release, context); }

uint32_t componentICustomContainer::getPath(const char** path) { return Call(procs.getPath, context, path); }
uint32_t componentICustomContainer::saveAs(const char* path) { return Call(procs.saveAs, context, path); }
uint32_t componentICustomContainer::close() { return Call(procs.close, context); }
uint32_t componentICustomContainer::getMimeType(const char** mimeType) {
    return Call(procs.getMimeType, context, mimeType);
}
uint32_t componentICustomContainer::setMimeType(const char* mimeType) {
    return Call(procs.setMimeType, context, mimeType);
}
uint32_t componentICustomContainer::getEntryKind(const char* path, uint32_t* kind) {
    return Call(procs.getEntryKind, context, path, kind);
}

uint32_t componentICustomContainer::getFolder(const char* path, ICustomContainerEntry** entry, uint8_t mustExist) {
    if (!entry) return kContainerFailed;
    void* ctx = nullptr;
    const ZentrovaContainerEntryProcs* table = nullptr;
    uint32_t status = Call(procs.getFolder, context, path, &ctx, &table, uint32_t(mustExist));
    return WrapEntry(status, ctx, table, entry, false);
}

uint32_t componentICustomContainer::getFile(const char* path, ICustomContainerEntry** entry, uint8_t mustExist) {
    if (!entry) return kContainerFailed;
    void* ctx = nullptr;
    const ZentrovaContainerEntryProcs* table = nullptr;
    uint32_t status = Call(procs.getFile, context, path, &ctx, &table, uint32_t(mustExist));
    return WrapEntry(status, ctx, table, entry, false);
}

uint32_t componentICustomContainer::getFirstEntry(ICustomContainerEntry** entry) {
    if (!entry) return kContainerFailed;
    void* ctx = nullptr;
    const ZentrovaContainerEntryProcs* table = nullptr;
    uint32_t status = Call(procs.getFirstEntry, context, &ctx, &table);
    return WrapEntry(status, ctx, table, entry, true);
}

uint32_t componentICustomContainer::getNextEntry(ICustomContainerEntry** entry) {
    if (!entry) return kContainerFailed;
    void* ctx = nullptr;
    const ZentrovaContainerEntryProcs* table = nullptr;
    uint32_t status = Call(procs.getNextEntry, context, &ctx, &table);
    return WrapEntry(status, ctx, table, entry, true);
}

uint32_t componentICustomContainer::removeFolder(const char* path) { return Call(procs.removeFolder, context, path); }
uint32_t componentICustomContainer::moveFolder(const char* source, const char* destination) {
    return Call(procs.moveFolder, context, source, destination);
}
uint32_t componentICustomContainer::copyFolder(const char* source, const char* destination, uint8_t overwrite) {
    return Call(procs.copyFolder, context, source, destination, overwrite);
}

}  // namespace zent
