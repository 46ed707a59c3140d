/*
 * Puts wrapper tables between the library and a host container, while the contexts stay the
 * container's own. Container calls that yield an entry pass through Swap, which stores the entry's
 * real table and hands out an altered copy; that copy's open words do the same for streams. The
 * procedures receive just a context pointer, so the real tables sit in file-level pointers that
 * hold the table seen last. This relies on one interposer at a time, and on all entries, and all
 * streams of one direction, sharing a table.
 */
#include "tests/package/kvd_file_kit.h"

namespace kvdt {

int Interposer::reads = 0;
uint32_t Interposer::closeStatus = 0;
std::string Interposer::kindPath;
uint32_t Interposer::kind = 0;

namespace {

const ZentrovaContainerProcs* gInner = nullptr;
const ZentrovaContainerEntryProcs* gInnerEntry = nullptr;
const ZentrovaInputStreamProcs* gInnerIn = nullptr;
const ZentrovaOutputStreamProcs* gInnerOut = nullptr;
ZentrovaContainerEntryProcs gEntry;
ZentrovaInputStreamProcs gIn;
ZentrovaOutputStreamProcs gOut;

uint32_t CountingRead(void* s, void* buffer, uint64_t size, uint64_t* count) {
    ++Interposer::reads;
    return gInnerIn->read(s, buffer, size, count);
}
uint32_t FailingClose(void* s) {
    // The stream is really closed first, so a chosen failure leaves none open; the real close's
    // own status is dropped.
    gInnerOut->close(s);
    return Interposer::closeStatus;
}

uint32_t OpenIn(void* e, void** stream, const ZentrovaInputStreamProcs** procs) {
    uint32_t status = gInnerEntry->openInputStream(e, stream, procs);
    if (status == 0 && *procs) {
        // The real table is saved before *procs is redirected, because CountingRead forwards
        // through it.
        gInnerIn = *procs;
        gIn = **procs;
        gIn.read = CountingRead;
        *procs = &gIn;
    }
    return status;
}
uint32_t OpenOut(void* e, void** stream, const ZentrovaOutputStreamProcs** procs, const uint32_t* time,
                 uint8_t keep) {
    uint32_t status = gInnerEntry->openOutputStream(e, stream, procs, time, keep);
    if (status == 0 && *procs) {
        gInnerOut = *procs;
        gOut = **procs;
        gOut.close = FailingClose;
        *procs = &gOut;
    }
    return status;
}

bool IsKindPath(const char* path) { return !Interposer::kindPath.empty() && path && Interposer::kindPath == path; }

uint32_t EntryKind(void* e, uint32_t* kind) {
    const uint32_t status = gInnerEntry->getKind(e, kind);
    const char* path = nullptr;
    // The kind is overridden only after both getKind and getPath succeeded, so a real failure
    // still reaches the caller.
    if (status == 0 && gInnerEntry->getPath(e, &path) == 0 && IsKindPath(path)) *kind = Interposer::kind;
    return status;
}
uint32_t ContainerKind(void* c, const char* path, uint32_t* kind) {
    const uint32_t status = gInner->getEntryKind(c, path, kind);
    if (status == 0 && IsKindPath(path)) *kind = Interposer::kind;
    return status;
}

uint32_t Swap(uint32_t status, const ZentrovaContainerEntryProcs** procs) {
    if (status == 0 && procs && *procs) {
        gInnerEntry = *procs;
        gEntry = **procs;
        gEntry.getKind = EntryKind;
        gEntry.openInputStream = OpenIn;
        gEntry.openOutputStream = OpenOut;
        *procs = &gEntry;
    }
    return status;
}
uint32_t GetFolder(void* c, const char* path, void** e, const ZentrovaContainerEntryProcs** p, uint32_t m) {
    return Swap(gInner->getFolder(c, path, e, p, m), p);
}
uint32_t GetFile(void* c, const char* path, void** e, const ZentrovaContainerEntryProcs** p, uint32_t m) {
    return Swap(gInner->getFile(c, path, e, p, m), p);
}
uint32_t First(void* c, void** e, const ZentrovaContainerEntryProcs** p) {
    return Swap(gInner->getFirstEntry(c, e, p), p);
}
uint32_t Next(void* c, void** e, const ZentrovaContainerEntryProcs** p) {
    return Swap(gInner->getNextEntry(c, e, p), p);
}

}  // namespace

// The table is copied, so words not replaced below go straight to the container. The static
// settings are reset here, so a test has to set closeStatus or kindPath after constructing the
// interposer.
Interposer::Interposer(host::HostContainer& inner) : inner_(inner), table_(*inner.procs()) {
    gInner = inner.procs();
    reads = 0;
    closeStatus = 0;
    kindPath.clear();
    kind = 0;
    table_.getEntryKind = ContainerKind;
    table_.getFolder = GetFolder;
    table_.getFile = GetFile;
    table_.getFirstEntry = First;
    table_.getNextEntry = Next;
}

Interposer::~Interposer() { gInner = nullptr; }

}  // namespace kvdt
