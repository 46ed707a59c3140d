/*
 * Resolves the library's three exports through dlopen, so tests call it as a host would, and plays
 * the host's side of its stream tables. Each table procedure receives the stream object itself as
 * a void pointer, and the public fields of that object both steer the call (chunk size, failure
 * point, throwing) and count it. A test therefore sets the fields, passes context() and procs(),
 * and reads the counters afterwards. Helpers for temporary files, shell commands and printing
 * errors complete the kit.
 */
#include "host/host.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace host {

// The local static is built on the first call. A load failure aborts the process in the
// constructor, so no caller gets a half-filled Library.
Library& Library::get() {
    static Library lib;
    return lib;
}

Library::Library() {
    const char* path = std::getenv("ZENTROVA_LIB");
    // RTLD_NOW makes an unresolved symbol fail here rather than in the middle of a test, and
    // RTLD_LOCAL keeps the library's symbols out of the global lookup.
    handle_ = dlopen(path ? path : ZENTROVA_LIB_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        std::fprintf(stderr, "cannot load library: %s\n", dlerror());
        std::abort();
    }
    getVersion = reinterpret_cast<Zentrova_GetVersionFn>(dlsym(handle_, "Zentrova_GetVersion"));
    isInitialized = reinterpret_cast<Zentrova_IsInitializedFn>(dlsym(handle_, "Zentrova_IsInitialized"));
    getAPI = reinterpret_cast<Zentrova_GetAPIFn>(dlsym(handle_, "Zentrova_GetAPI"));
    if (!getVersion || !isInitialized || !getAPI) {
        std::fprintf(stderr, "library lacks an export\n");
        std::abort();
    }
}

const uint64_t* Library::suite(int32_t id) {
    const uint64_t* table = nullptr;
    uint32_t r = getAPI(id, &table);
    // EXPECT_EQ does not stop the test: the caller still gets the table pointer back, null if
    // getAPI left it untouched.
    EXPECT_EQ(r, 0u) << "suite " << id << " not handed out";
    return table;
}

// ---- input stream ----------------------------------------------------------------------

namespace {

MemInputStream* In(void* c) { return static_cast<MemInputStream*>(c); }
MemOutputSink* Out(void* c) { return static_cast<MemOutputSink*>(c); }

uint32_t InClose(void* c) {
    In(c)->closes++;
    if (In(c)->throwOnClose) throw std::runtime_error("host close failed");
    return 0;
}

uint32_t InRead(void* c, void* buffer, uint64_t size, uint64_t* count) {
    MemInputStream* s = In(c);
    s->reads++;
    if (s->throwOnRead) throw std::runtime_error("host read failed");
    // With failAfterBytes 10, chunk 4 and 25 bytes of data, the reads give 4, 4 and 2 bytes and
    // the fourth returns failStatus. The last clamp below makes the failure fall exactly on the
    // limit.
    if (s->pos >= s->failAfterBytes) return s->failStatus;
    size_t n = s->data.size() - s->pos;
    if (n > size) n = size;
    if (s->chunk && n > s->chunk) n = s->chunk;
    if (s->failAfterBytes != SIZE_MAX && s->pos + n > s->failAfterBytes) n = s->failAfterBytes - s->pos;
    std::memcpy(buffer, s->data.data() + s->pos, n);
    s->pos += n;
    *count = n;
    return 0;
}

uint32_t InPosition(void* c, uint64_t* v) {
    *v = In(c)->pos;
    return 0;
}
uint32_t InValue(void*, uint64_t* v) {
    *v = 0;
    return 0;
}
uint32_t InFlag(void*, uint32_t* f) {
    *f = 0;
    return 0;
}
uint32_t InSetWord(void*, uint32_t) { return 0; }
uint32_t InExchange(void*, uint64_t, uint64_t* v) {
    *v = 0;
    return 0;
}
uint32_t InNotify(void*) { return 0; }

uint32_t OutClose(void* c) {
    Out(c)->closes++;
    if (Out(c)->throwOnClose) throw std::runtime_error("host close failed");
    return 0;
}

uint32_t OutWrite(void* c, const void* bytes, uint64_t length, uint64_t* written) {
    MemOutputSink* s = Out(c);
    s->writes++;
    if (s->throwOnWrite) throw std::runtime_error("host write failed");
    if (s->writeStatus) return s->writeStatus;
    // The limit is compared with what is already held, so the write that crosses it is kept whole:
    // with limit 10 and writes of 8 bytes, two succeed and the third fails.
    if (s->data.size() >= s->failAfterBytes) return s->failStatus;
    uint64_t n = s->shortWrites ? length / 2 : length;
    s->data.append(static_cast<const char*>(bytes), n);
    *written = n;
    return 0;
}
uint32_t OutFlush(void* c) {
    Out(c)->flushes++;
    return 0;
}
uint32_t OutValue(void*, uint64_t* v) {
    *v = 0;
    return 0;
}
uint32_t OutNotify(void* c) {
    Out(c)->notifies++;
    return 0;
}

}  // namespace

MemInputStream::MemInputStream(std::string d) : data(std::move(d)) {
    table_ = {9, InClose, InRead, InPosition, InValue, InValue, InFlag, InSetWord, InExchange, InNotify};
}

ZentrovaInputStreamProcs MemInputStream::tableWithCount(uint64_t count) const {
    ZentrovaInputStreamProcs t = table_;
    t.count = count;
    return t;
}

MemOutputSink::MemOutputSink() {
    table_ = {6, OutClose, OutWrite, OutFlush, OutValue, OutValue, OutNotify};
}

ZentrovaOutputStreamProcs MemOutputSink::tableWithCount(uint64_t count) const {
    ZentrovaOutputStreamProcs t = table_;
    t.count = count;
    return t;
}

std::string TempDir() {
    const char* env = std::getenv("ZENTROVA_TEST_TMP");
    std::string dir = env ? env : std::string(ZENTROVA_BINARY_DIR) + "/test-tmp";
    mkdir(dir.c_str(), 0700);
    return dir;
}

int Run(const std::string& command, std::string* out) {
    FILE* p = popen(command.c_str(), "r");
    if (!p) return -1;
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
    int status = pclose(p);
    if (out) *out = text;
    // A shell ended by a signal has no exit status and gives -1, the same as a failed popen.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Describe(const ZentrovaError* e) {
    if (!e) return "null";
    std::ostringstream s;
    s << "{category " << e->category << ", code " << e->code << ", line " << e->line << ", column "
      << e->column << ", severity " << e->severity << ", message \"" << (e->message ? e->message : "(null)")
      << "\"}";
    return s.str();
}

}  // namespace host
