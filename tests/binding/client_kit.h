// What the binding's client-side tests share: records as "category/code/severity" text, a
// client's memory streams, counters in front of suite words, words that fail or hand out
// nothing, and files to read and archives to start from.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "binding_kit.h"
#include "host/host.h"

namespace binding_test {

inline std::string Triple(const xqvs::QVSError* r) {
    if (!r) return "null";
    return std::to_string(r->category) + "/" + std::to_string(r->code) + "/" + std::to_string(r->severity);
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string ReadAll(xqvs::IQVSInputStream& in) {
    std::string data;
    char buffer[4096];
    for (uint64_t n; (n = in.read(buffer, sizeof buffer)) != 0;) data.append(buffer, static_cast<size_t>(n));
    return data;
}

// A client input stream over bytes in memory.
class MemoryStream : public xqvs::IQVSInputStream {
public:
    explicit MemoryStream(std::string d) : data(std::move(d)) {}
    uint64_t getPosition() override { return pos; }
    uint64_t getValueA() override { return 0; }
    uint64_t getValueB() override { return 0; }
    bool getFlag() override { return false; }
    uint64_t read(void* buffer, uint64_t size) override {
        const size_t n = std::min<size_t>(static_cast<size_t>(size), data.size() - pos);
        std::memcpy(buffer, data.data() + pos, n);
        pos += n;
        return n;
    }
    uint32_t setWord(uint32_t) override { return 0; }
    uint64_t exchangeValue(uint64_t) override { return 0; }
    uint32_t notify() override { return 0; }
    std::string data;
    size_t pos = 0;
};

// A client output stream collecting bytes in memory.
class MemorySink : public xqvs::IQVSOutputStream {
public:
    void release() override {}
    uint64_t write(const void* bytes, uint64_t length) override {
        data.append(static_cast<const char*>(bytes), static_cast<size_t>(length));
        return length;
    }
    uint32_t flush() override { return 0; }
    uint64_t getValueA() override { return 0; }
    uint64_t getValueB() override { return 0; }
    uint32_t notify() override { return 0; }
    std::string data;
};

// A counter in front of word K of a suite: the count goes up, then the real word runs. One
// counter per (suite, word); the procedure type gives the signature.
template <int32_t Suite, int32_t K, class Proc>
struct Counted;
template <int32_t Suite, int32_t K, class... A>
struct Counted<Suite, K, ZentrovaError* (*)(A...)> {
    static inline int calls = 0;
    static inline ZentrovaError* (*real)(A...) = nullptr;
    static ZentrovaError* Count(A... a) {
        ++calls;
        return real(a...);
    }
    static void Install() {
        calls = 0;
        const uint64_t* table = nullptr;
        Zentrova_GetAPI(Suite, &table);
        real = reinterpret_cast<ZentrovaError* (*)(A...)>(table[K]);
        zent::binding::CurrentEntryPoints().getAPI = &FakeLibrary::GetAPI;
        FakeLibrary::patch(Suite, K, &Count);
    }
};

// A record as the library would return one, and words that return it or succeed handing
// out nothing (every out pointer left null).
inline ZentrovaError* LibraryRecord() {
    static xqvs::QVSError record;
    record.clear();
    record.category = 3;
    record.code = 77;
    record.severity = 3;
    return reinterpret_cast<ZentrovaError*>(&record);
}
template <class... A>
ZentrovaError* Failing(A...) {
    return LibraryRecord();
}
template <class... A>
ZentrovaError* NothingOut(A...) {
    return nullptr;
}

// An empty zip archive, made by an independent tool, to open in mode 3.
inline std::string EmptyArchive(const std::string& name) {
    const std::string path = host::TempDir() + "/" + name + "-work.kvd";
    std::remove(path.c_str());
    EXPECT_EQ(host::Run("python3 -c \"import zipfile,sys; zipfile.ZipFile(sys.argv[1], 'w').close()\" '" + path + "'"),
              0);
    return path;
}

}  // namespace binding_test
