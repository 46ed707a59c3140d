// The adapters over host stream tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
    // Each table announces how many entries it has. Nine is the most the input adapter accepts;
    // ten is refused with code 6 in the constructor, before any host call.
    ZentrovaInputStreamProcs nine = s.tableWithCount(9), ten = s.tableWithCount(10), two = s.tableWithCount(2);
    EXPECT_EQ(ErrorCode([&] { PrivateZentrovaIQVSInputStream a(s.context(), &nine, false); }), 0u);
    EXPECT_EQ(ErrorCode([&] { PrivateZentrovaIQVSInputStream a(s.context(), &ten, false); }), 6u);

    // A short table is accepted as it stands. What it lacks shows up when a missing entry is
    // called, so reading works here while the position and notify calls fail with 8.
    PrivateZentrovaIQVSInputStream a(s.context(), &two, false);
    char buf[8];
    // Asking for eight bytes from a stream of three returns three; a short read is not an error.
    EXPECT_EQ(a.read(buf, sizeof buf), 3u);
    EXPECT_EQ(ErrorCode([&] { a.getPosition(); }), 8u);  // word 3 lies past the announced two
    EXPECT_EQ(ErrorCode([&] { a.notify(); }), 8u);

    // A null table passes construction too, and the first read then fails with the same code 8 as
    // a missing entry.
    PrivateZentrovaIQVSInputStream none(nullptr, nullptr, false);
    EXPECT_EQ(ErrorCode([&] { none.read(buf, 1); }), 8u);
}

TEST(HostInputStream, NonZeroStatusIsThrown) {
    host::MemInputStream s("abcdef");
    // The host delivers two bytes before it fails. The first read returns those two, and the
    // failure comes with the next call, carrying the host's own status 5 unchanged.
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
    // The caller states the size of its own table before the call. Nine entries are filled in,
    // while the ten announced further down are refused with 6.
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
    // getCallbacks leaves the adapter's own flag set. Clearing it here means that the adapter does
    // not close s when the test ends.
    a.owns = false;
}

TEST(HostInputStream, OwningAdapterClosesOnceEvenWhenCloseThrows) {
    host::MemInputStream s("x");
    { PrivateZentrovaIQVSInputStream a(s.context(), s.procs(), false); }
    EXPECT_EQ(s.closes, 0);
    // Destructors are noexcept by default, so an exception leaving one would end the program.
    // Reaching the check below shows that the adapter kept it in and did not try the close again.
    s.throwOnClose = true;
    { PrivateZentrovaIQVSInputStream a(s.context(), s.procs(), true); }
    EXPECT_EQ(s.closes, 1);
}

TEST(HostOutputStream, WriteFailures) {
    struct Case {
        bool shortWrites;
        uint32_t status;
        uint32_t expected;
    } cases[] = {{false, 0, 0}, {true, 0, 37}, {false, 5, 5}};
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
    // Here the limit is six entries, against nine for input streams. Three entries are enough for
    // flush but not for notify, which fails with 8 as on the input side.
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
    // Assignment replaces the only link to a's stream, so it has to be closed first. The target
    // then takes over b's context along with the source's ownership flag, which is false, so
    // neither adapter closes b.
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
        // Each of these calls must send what is still gathered, so the sink is compared right
        // after it, while the adapter is still alive.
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
        // The tags come to 48,890 bytes, and 48890 / 4096 is 11, so the limit is 14 host writes
        // for 5,001 calls to write. The spare three leave room for the unfilled last block and the
        // big text.
        EXPECT_LE(sink.writes, int(expected.size() / 4096) + 3);
    }
    host::MemOutputSink sink;
    {
        PrivateZentrovaIQVSOutputStream o(sink.context(), sink.procs(), true);
        o.bufferWrites(4096);
        o.write("last", 4);
        // Four bytes do not fill a block of 4096, so the host has seen nothing yet; the destructor
        // has to send them.
        EXPECT_EQ(sink.data, "");
    }
    EXPECT_EQ(sink.data, "last") << "written before the owned stream is closed";
    EXPECT_EQ(sink.closes, 1);

    host::MemOutputSink failing;
    failing.writeStatus = 5;
    PrivateZentrovaIQVSOutputStream o(failing.context(), failing.procs(), false);
    o.bufferWrites(4096);
    // The bytes are merely gathered and the host is not called, so its failure cannot show until
    // the flush on the next line.
    EXPECT_EQ(ErrorCode([&] { o.write("abc", 3); }), 0u);
    EXPECT_EQ(ErrorCode([&] { o.flushBuffered(); }), 5u);
    EXPECT_EQ(ErrorCode([&] { o.flushBuffered(); }), 0u) << "a failed block is not sent again";
}

// A host that keeps every write call as one block; status != 0 fails each write.
struct BlockSink {
    // One item per host call, so comparing two of these lists checks where the blocks were split
    // as well as their bytes.
    std::vector<std::string> blocks;
    uint32_t status = 0;
    static uint32_t Write(void* context, const void* bytes, uint64_t length, uint64_t* written) {
        auto* self = static_cast<BlockSink*>(context);
        // A failing write returns before it records anything and leaves the written count
        // untouched, so blocks holds accepted writes alone.
        if (self->status) return self->status;
        self->blocks.emplace_back(static_cast<const char*>(bytes), static_cast<size_t>(length));
        *written = length;
        return 0;
    }
    // Announces two entries and fills in just the write one. That suffices for flushBuffered,
    // which sends gathered bytes through write without needing the host's flush entry.
    ZentrovaOutputStreamProcs table = {2, nullptr, &BlockSink::Write, nullptr, nullptr, nullptr, nullptr};
};

// Formatting a text straight into the gather buffer gives the host the very write calls
// that writing the finished text would: the same blocks, split at the same places, also
// where a text crosses a block boundary or is larger than a block.
TEST(HostOutputStream, TextsFormattedInPlaceGoOutAsWrittenTextsDo) {
    // With capacity 8 the first two texts, 3 and 5, fill a block exactly. The 0 tests an empty
    // text, and 40 exceeds each capacity except 4096, which holds all 122 bytes at once.
    const std::vector<size_t> lengths = {3, 5, 1, 8, 0, 2, 13, 7, 7, 1, 40, 4, 9, 16, 6};
    for (size_t capacity : {size_t(1), size_t(4), size_t(8), size_t(16), size_t(17), size_t(4096)}) {
        SCOPED_TRACE(capacity);
        BlockSink written, formatted;
        {
            // The adapters live in an inner block so that their destructors send the last partial
            // block before the two sinks are compared.
            PrivateZentrovaIQVSOutputStream a(&written, &written.table, false);
            PrivateZentrovaIQVSOutputStream b(&formatted, &formatted.table, false);
            a.bufferWrites(capacity);
            b.bufferWrites(capacity);
            size_t counter = 0;
            for (size_t length : lengths) {
                std::string text;
                // The letters run on from one text to the next instead of starting again at 'a',
                // so a lost or swapped piece would show in the comparison.
                for (size_t k = 0; k < length; ++k) text.push_back(static_cast<char>('a' + counter++ % 26));
                a.write(text.data(), text.size());
                std::string* buffer = b.openText();
                ASSERT_NE(buffer, nullptr);
                for (char c : text) buffer->push_back(c);  // built a byte at a time
                b.closeText();
            }
        }
        EXPECT_EQ(formatted.blocks, written.blocks);
    }
}

// A dropped text leaves the gathered bytes as they were before it began; while a text is
// open nothing else may write or send, and without gathering there is no buffer to format in.
TEST(HostOutputStream, DroppedTextsLeaveNothingAndOpenTextsAreGuarded) {
    BlockSink sink;
    {
        PrivateZentrovaIQVSOutputStream o(&sink, &sink.table, false);
        EXPECT_EQ(o.openText(), nullptr);
        o.bufferWrites(6);
        o.write("abc", 3);
        std::string* buffer = o.openText();
        ASSERT_NE(buffer, nullptr);
        buffer->append("half of a tag that is longer than a block");
        // While a text is open its unfinished bytes share the gather buffer. Another write would
        // land in the middle of it and a flush would send half a tag, so these calls and a second
        // openText are refused with 1.
        EXPECT_EQ(ErrorCode([&] { o.write("x", 1); }), 1u);
        EXPECT_EQ(ErrorCode([&] { o.flushBuffered(); }), 1u);
        EXPECT_EQ(ErrorCode([&] { o.openText(); }), 1u);
        o.dropText();
        // The dropped text was far longer than the block size of six, yet none of it went out:
        // blocks are split when a text closes, not while it grows.
        EXPECT_TRUE(sink.blocks.empty());
        buffer = o.openText();
        buffer->append("de");
        o.closeText();
        // "abc" and "de" make five bytes, within the six allowed. Three more would make eight, so
        // "abcde" is sent first and "fgh" follows when the adapter is destroyed.
        o.write("fgh", 3);
    }
    EXPECT_EQ(sink.blocks, (std::vector<std::string>{"abcde", "fgh"}));

    // A block that fails to go out when a text closes is reported there and not sent again.
    BlockSink failing;
    PrivateZentrovaIQVSOutputStream o(&failing, &failing.table, false);
    o.bufferWrites(4);
    o.write("abc", 3);
    failing.status = 5;
    // Three gathered bytes and four new ones exceed the block size of four, so closing this text
    // has to call the host and meets status 5.
    o.openText()->append("defg");
    EXPECT_EQ(ErrorCode([&] { o.closeText(); }), 5u);
    failing.status = 0;
    o.write("h", 1);
    o.flushBuffered();
    // Neither "abc" nor "defg" comes back once the host works again; the failed close emptied the
    // buffer, and "h" starts a new block.
    EXPECT_EQ(failing.blocks, (std::vector<std::string>{"h"}));
}

}  // namespace
