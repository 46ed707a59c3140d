// The adapters over host stream tables.
#include <gtest/gtest.h>

#include <functional>

#include "core/error.h"
#include "core/streams.h"
#include "host/host.h"
#include "host/inner_kit.h"
#include "host/test_files.h"

namespace {

using zent::PrivateZentrovaIQVSInputStream;
using zent::PrivateZentrovaIQVSOutputStream;

using host::ErrorCode;

TEST(HostInputStream, TableSizeRules) {
    host::MemInputStream s("abc");
    ZentrovaInputStreamProcs nine = s.tableWithCount(9), ten = s.tableWithCount(10), two = s.tableWithCount(2);
    EXPECT_EQ(ErrorCode([&] { PrivateZentrovaIQVSInputStream a(s.context(), &nine, false); }), 0u);
    EXPECT_EQ(ErrorCode([&] { PrivateZentrovaIQVSInputStream a(s.context(), &ten, false); }), 6u);

    PrivateZentrovaIQVSInputStream a(s.context(), &two, false);
    char buf[8];
    EXPECT_EQ(a.read(buf, sizeof buf), 3u);
    EXPECT_EQ(ErrorCode([&] { a.getPosition(); }), 8u);  // word 3 lies past the announced two
    EXPECT_EQ(ErrorCode([&] { a.notify(); }), 8u);

    PrivateZentrovaIQVSInputStream none(nullptr, nullptr, false);
    EXPECT_EQ(ErrorCode([&] { none.read(buf, 1); }), 8u);
}

TEST(HostInputStream, NonZeroStatusIsThrown) {
    host::MemInputStream s("abcdef");
    s.failAfterBytes = 2;
    s.failStatus = 5;
    PrivateZentrovaIQVSInputStream a(s.context(), s.procs(), false);
    char buf[8];
    EXPECT_EQ(a.read(buf, sizeof buf), 2u);
    EXPECT_EQ(ErrorCode([&] { a.read(buf, sizeof buf); }), 5u);
}

TEST(HostInputStream, GiveTableBack) {
    host::MemInputStream s("x");
    PrivateZentrovaIQVSInputStream a(s.context(), s.procs(), true);
    ZentrovaInputStreamProcs back = {};
    back.count = 9;
    void* ctx = nullptr;
    bool owns = false;
    a.getCallbacks(&ctx, &back, &owns);
    EXPECT_EQ(ctx, s.context());
    EXPECT_TRUE(owns);
    EXPECT_EQ(back.read, s.procs()->read);
    ZentrovaInputStreamProcs tooBig = {};
    tooBig.count = 10;
    EXPECT_EQ(ErrorCode([&] { a.getCallbacks(&ctx, &tooBig, &owns); }), 6u);
    a.owns = false;
}

TEST(HostInputStream, OwningAdapterClosesOnceEvenWhenCloseThrows) {
    host::MemInputStream s("x");
    { PrivateZentrovaIQVSInputStream a(s.context(), s.procs(), false); }
    EXPECT_EQ(s.closes, 0);
    s.throwOnClose = true;
    { PrivateZentrovaIQVSInputStream a(s.context(), s.procs(), true); }
    EXPECT_EQ(s.closes, 1);
}

TEST(HostOutputStream, WriteFailures) {
    struct Case {
        bool shortWrites;
        uint32_t status;
        uint32_t expected;
    } cases[] = {{false, 0, 0}, {true, 0, 2}, {false, 5, 5}};
    for (const Case& c : cases) {
        host::MemOutputSink sink;
        sink.shortWrites = c.shortWrites;
        sink.writeStatus = c.status;
        PrivateZentrovaIQVSOutputStream o(sink.context(), sink.procs(), false);
        std::string forty(40, 'x');
        EXPECT_EQ(ErrorCode([&] { o.write(forty.data(), forty.size()); }), c.expected);
    }
}

TEST(HostOutputStream, TableSizeRulesAndNotify) {
    host::MemOutputSink sink;
    ZentrovaOutputStreamProcs six = sink.tableWithCount(6), seven = sink.tableWithCount(7),
                              three = sink.tableWithCount(3);
    EXPECT_EQ(ErrorCode([&] { PrivateZentrovaIQVSOutputStream o(sink.context(), &six, false); }), 0u);
    EXPECT_EQ(ErrorCode([&] { PrivateZentrovaIQVSOutputStream o(sink.context(), &seven, false); }), 6u);
    PrivateZentrovaIQVSOutputStream o(sink.context(), &three, false);
    o.flush();
    EXPECT_EQ(sink.flushes, 1);
    EXPECT_EQ(ErrorCode([&] { o.notify(); }), 8u);
    PrivateZentrovaIQVSOutputStream full(sink.context(), sink.procs(), false);
    full.notify();
    EXPECT_EQ(sink.notifies, 1);
}

TEST(HostOutputStream, AssignmentClosesOldOwnedStream) {
    host::MemOutputSink a, b;
    PrivateZentrovaIQVSOutputStream target(a.context(), a.procs(), true);
    PrivateZentrovaIQVSOutputStream source(b.context(), b.procs(), false);
    target = source;
    EXPECT_EQ(a.closes, 1);
    EXPECT_EQ(target.context, b.context());
    EXPECT_FALSE(target.owns);
    target.write("ab", 2);
    EXPECT_EQ(b.data, "ab");
}

TEST(HostOutputStream, OwningAdapterClosesOnceEvenWhenCloseThrows) {
    host::MemOutputSink sink;
    sink.throwOnClose = true;
    { PrivateZentrovaIQVSOutputStream o(sink.context(), sink.procs(), true); }
    EXPECT_EQ(sink.closes, 1);
    { PrivateZentrovaIQVSOutputStream o(sink.context(), sink.procs(), false); }
    EXPECT_EQ(sink.closes, 1);
}

// A buffered adapter hands the host blocks: the same bytes in far fewer writes, all of
// them out before any other host word and when the adapter goes; a failing block is
// reported by the call that sends it.
TEST(HostOutputStream, BufferedWritesGoOutInBlocks) {
    std::string expected;
    for (int i = 0; i < 5000; ++i) expected += "<tag" + std::to_string(i) + "/>";
    struct Case {
        const char* what;
        std::function<void(PrivateZentrovaIQVSOutputStream&)> end;  // after the writes
    } cases[] = {
        {"flush", [](PrivateZentrovaIQVSOutputStream& o) { o.flush(); }},
        {"notify", [](PrivateZentrovaIQVSOutputStream& o) { o.notify(); }},
        {"flushBuffered", [](PrivateZentrovaIQVSOutputStream& o) { o.flushBuffered(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::MemOutputSink sink;
        PrivateZentrovaIQVSOutputStream o(sink.context(), sink.procs(), false);
        o.bufferWrites(4096);
        for (int i = 0; i < 5000; ++i) {
            const std::string tag = "<tag" + std::to_string(i) + "/>";
            o.write(tag.data(), tag.size());
        }
        const std::string big(10000, 'b');  // larger than the buffer: passed on whole
        o.write(big.data(), big.size());
        c.end(o);
        EXPECT_EQ(sink.data, expected + big);
        EXPECT_LE(sink.writes, int(expected.size() / 4096) + 3);
    }
    host::MemOutputSink sink;
    {
        PrivateZentrovaIQVSOutputStream o(sink.context(), sink.procs(), true);
        o.bufferWrites(4096);
        o.write("last", 4);
        EXPECT_EQ(sink.data, "");
    }
    EXPECT_EQ(sink.data, "last") << "written before the owned stream is closed";
    EXPECT_EQ(sink.closes, 1);

    host::MemOutputSink failing;
    failing.writeStatus = 5;
    PrivateZentrovaIQVSOutputStream o(failing.context(), failing.procs(), false);
    o.bufferWrites(4096);
    EXPECT_EQ(ErrorCode([&] { o.write("abc", 3); }), 0u);
    EXPECT_EQ(ErrorCode([&] { o.flushBuffered(); }), 5u);
    EXPECT_EQ(ErrorCode([&] { o.flushBuffered(); }), 0u) << "a failed block is not sent again";
}

}  // namespace
