// Hostile parts: very deep nesting, a huge attribute value and an entity-expansion bomb
// end without a crash and with memory bounded by a small multiple of the input. Each read
// runs in a child process so that its peak memory can be told apart from the test
// program's; the bound is checked in builds without sanitizers (their shadow memory and
// quarantine would dominate the measure).
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "core/ops/kvd_ops.h"
#include "core/streams.h"
#include "host/host.h"
#include "reader/kvd_reader.h"
#include "reader_kit.h"

#if defined(__SANITIZE_ADDRESS__)
#define READER_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define READER_TEST_SANITIZED 1
#endif
#endif
#ifndef READER_TEST_SANITIZED
#define READER_TEST_SANITIZED 0
#endif

namespace {

using reader_test::kNs;

// A handler table that only counts its calls (a recording table would itself hold
// memory in proportion to the input).
struct Counts {
    uint64_t calls[zent::kKVDTableWords] = {};
    int64_t lastCode = -1;
    uint64_t characterBytes = 0;
};

template <int W, class P = typename zent::KVDOp<W>::Proc>
struct Counting;
template <int W, class... A>
struct Counting<W, ZentrovaError* (*)(void*, A...)> {
    static ZentrovaError* proc(void* context, A... a) {
        auto* counts = static_cast<Counts*>(context);
        ++counts->calls[W];
        auto args = std::forward_as_tuple(a...);
        if constexpr (W == zent::kKVDWord_ReportError) counts->lastCode = std::get<1>(args)->code;
        if constexpr (W == zent::kKVDWord_Characters) counts->characterBytes += std::get<1>(args);
        (void)args;
        return nullptr;
    }
};
template <int W>
using CountingProc = Counting<W>;

struct Summary {
    bool failed = false;
    int64_t code = 0;
    uint64_t foreignStarts = 0;
    uint64_t foreignEnds = 0;
    uint64_t reports = 0;
    int64_t lastReportedCode = -1;
    uint64_t characterBytes = 0;
    int64_t peakGrowthKiB = 0;
};

int64_t PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Reads the part in a child process and hands back what happened and how much the peak
// resident memory grew while reading.
Summary ReadInChild(const std::string& xml, bool checkRoot = true) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "pipe";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        Summary s;
        const int64_t before = PeakKiB();
        {
            static uint64_t table[zent::kKVDTableWords];
            zent::FillKVDTable<CountingProc>(table);
            Counts counts;
            host::MemInputStream source(xml);
            zent::PrivateZentrovaIQVSInputStream input(source.context(), source.procs(), false);
            zent::KVDReadRequest request;
            request.handlers = table;
            request.handlerContext = &counts;
            request.checkRoot = checkRoot;
            xqvs::QVSError record;
            const xqvs::QVSError* r = zent::ReadKVDPart(input, request, record);
            s.failed = r != nullptr;
            s.code = r ? r->code : 0;
            s.foreignStarts = counts.calls[zent::kKVDWord_StartForeignElement];
            s.foreignEnds = counts.calls[zent::kKVDWord_EndForeignElement];
            s.reports = counts.calls[zent::kKVDWord_ReportError];
            s.lastReportedCode = counts.lastCode;
            s.characterBytes = counts.characterBytes;
        }
        s.peakGrowthKiB = PeakKiB() - before;
        const ssize_t n = write(pipeEnds[1], &s, sizeof s);
        _exit(n == static_cast<ssize_t>(sizeof s) ? 0 : 1);
    }
    close(pipeEnds[1]);
    Summary s;
    const ssize_t n = read(pipeEnds[0], &s, sizeof s);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the read crashed (status " << status << ")";
    EXPECT_EQ(n, static_cast<ssize_t>(sizeof s));
    return s;
}

void ExpectBoundedMemory(const Summary& s, size_t inputBytes, int64_t factor) {
    ::testing::Test::RecordProperty("peakGrowthKiB", std::to_string(s.peakGrowthKiB));
    ::testing::Test::RecordProperty("inputKiB", std::to_string(inputBytes / 1024));
    if (READER_TEST_SANITIZED) return;
    const int64_t inputKiB = static_cast<int64_t>(inputBytes / 1024) + 1;
    EXPECT_LE(s.peakGrowthKiB, factor * inputKiB + 64 * 1024)
        << "peak grew by " << s.peakGrowthKiB << " KiB for " << inputKiB << " KiB of input";
}

TEST(Security, MillionDeepForeignNesting) {
    constexpr size_t kDepth = 1000000;
    std::string xml = reader_test::Root() + "<x:e xmlns:x=\"urn:x\">";
    xml.reserve(xml.size() + kDepth * 11 + 64);
    for (size_t k = 1; k < kDepth; ++k) xml += "<x:e>";
    for (size_t k = 0; k < kDepth; ++k) xml += "</x:e>";
    xml += "</DOMDocument>";
    const Summary s = ReadInChild(xml);
    EXPECT_FALSE(s.failed) << s.code;
    EXPECT_EQ(s.foreignStarts, kDepth);
    EXPECT_EQ(s.foreignEnds, kDepth);
    EXPECT_EQ(s.reports, 0u);
    ExpectBoundedMemory(s, xml.size(), 20);
}

TEST(Security, HundredMegabyteAttributeValue) {
    constexpr size_t kValue = 100u << 20;
    std::string xml = reader_test::Root() + "<x:e xmlns:x=\"urn:x\" x:big=\"";
    xml.append(kValue, 'v');
    xml += "\"/><folders/></DOMDocument>";
    const Summary s = ReadInChild(xml);
    EXPECT_FALSE(s.failed) << s.code;
    EXPECT_EQ(s.foreignStarts, 1u);
    EXPECT_EQ(s.reports, 0u);
    ExpectBoundedMemory(s, xml.size(), 5);
}

TEST(Security, EntityExpansionBomb) {
    // Ten levels of ten references: 10^9 copies of "lol" if expanded in full.
    std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE characters [<!ENTITY l0 \"lol\">";
    for (int level = 1; level <= 9; ++level) {
        xml += "<!ENTITY l" + std::to_string(level) + " \"";
        for (int k = 0; k < 10; ++k) xml += "&l" + std::to_string(level - 1) + ";";
        xml += "\">";
    }
    xml += "]><characters xmlns=\"" + kNs + "\">&l9;</characters>";
    const Summary s = ReadInChild(xml, false);
    // The parser refuses the amplification; the text buffered until then stays small.
    EXPECT_TRUE(s.failed);
    EXPECT_EQ(s.reports, 1u);
    EXPECT_LT(s.characterBytes, 64u << 20);
    ExpectBoundedMemory(s, xml.size(), 1);
}

}  // namespace
