// The host-side test kit: loads the built library as a host does and plays the host's part
// (streams, sinks, recording handler tables).
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "zentrova.h"

namespace host {

// The library, loaded once per process with dlopen.
class Library {
public:
    static Library& get();

    Zentrova_GetVersionFn getVersion = nullptr;
    Zentrova_IsInitializedFn isInitialized = nullptr;
    Zentrova_GetAPIFn getAPI = nullptr;

    // The suite of that id; fails the current test when it is not handed out.
    const uint64_t* suite(int32_t id);

private:
    Library();
    void* handle_ = nullptr;
};

// Word k of a table, as the procedure type the caller names.
template <class Proc>
inline Proc word(const uint64_t* table, int k) {
    return reinterpret_cast<Proc>(table[k]);
}

// Call word k of a suite with the given procedure type.
template <class Ret, class... Args>
inline Ret call(const uint64_t* table, int k, Args... args) {
    return reinterpret_cast<Ret (*)(Args...)>(table[k])(args...);
}

// A host input stream over bytes held in memory.
class MemInputStream {
public:
    explicit MemInputStream(std::string data = {});

    std::string data;
    size_t chunk = 0;             // at most this many bytes per read; 0 = as many as asked
    size_t failAfterBytes = SIZE_MAX;  // return failStatus once this many bytes were handed out
    uint32_t failStatus = 5;
    bool throwOnRead = false;     // throw a C++ exception from the read procedure
    bool throwOnClose = false;
    size_t pos = 0;
    int reads = 0;
    int closes = 0;

    void* context() { return this; }
    const ZentrovaInputStreamProcs* procs() { return &table_; }
    // A table that announces `count` procedures (for the too-large and absent cases).
    ZentrovaInputStreamProcs tableWithCount(uint64_t count) const;

private:
    ZentrovaInputStreamProcs table_;
};

// A host output sink collecting bytes in memory.
class MemOutputSink {
public:
    MemOutputSink();

    std::string data;
    bool shortWrites = false;     // report fewer bytes than asked (half, rounded down)
    uint32_t writeStatus = 0;     // non-zero: returned by write and nothing is kept
    size_t failAfterBytes = SIZE_MAX;  // after that many bytes, writes return failStatus
    uint32_t failStatus = 5;
    bool throwOnWrite = false;
    bool throwOnClose = false;
    int writes = 0;
    int flushes = 0;
    int notifies = 0;
    int closes = 0;

    void* context() { return this; }
    const ZentrovaOutputStreamProcs* procs() { return &table_; }
    ZentrovaOutputStreamProcs tableWithCount(uint64_t count) const;

private:
    ZentrovaOutputStreamProcs table_;
};

// Folder for files a test writes; created on first use.
std::string TempDir();

// Run a shell command; returns its exit status and fills out with its standard output.
int Run(const std::string& command, std::string* out = nullptr);

// Compare two error records field by field for messages.
std::string Describe(const ZentrovaError* e);

}  // namespace host
