// The path data, edges and cubics parsers: what they accept, what they refuse, and the calls
// they replay into a handler table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/writer/path_recorder.h"
#include "core/state/writer_state.h"
#include "writer/path_strings.h"

namespace {

using Parser = int32_t (*)(const char*, std::size_t, void*, const uint64_t*);

struct Case {
    const char* text;
    int32_t result;
    const char* calls;  // the replayed calls, "; "-separated
};

void RunCases(Parser parse, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testw::PathRecorder rec;
        const std::string text = c.text;
        EXPECT_EQ(parse(text.data(), text.size(), &rec, rec.table()), c.result);
        EXPECT_EQ(rec.joined(), c.calls);
        // Checking alone gives the same result and calls nothing.
        testw::PathRecorder idle;
        EXPECT_EQ(parse(text.data(), text.size(), nullptr, idle.table()), c.result);
        EXPECT_EQ(parse(text.data(), text.size(), &idle, nullptr), c.result);
        EXPECT_TRUE(idle.calls.empty());
    }
}

TEST(PathStrings, PathData) {
    RunCases(zent::ParsePathData, {
        {"M10 20L30 40Z", 0, "moveTo(10,20,0); lineTo(30,40,0,0); closePath()"},
        {"M10 20 30 40", 0, "moveTo(10,20,0); moveTo(30,40,0)"},
        {"L10 20", 9, ""},
        {"M10", 9, ""},
        {"M1 2 X", 9, "moveTo(1,2,0)"},
        {"M0 0h5", 0, "moveTo(0,0,0); lineTo(5,0,1,1)"},
        {"M0 0V5", 0, "moveTo(0,0,0); lineTo(0,5,2,0)"},
        {"M1,2,3,4", 0, "moveTo(1,2,0); moveTo(3,4,0)"},
        {"M 1 , , 2", 0, "moveTo(1,2,0)"},
        {"m1 2l10-20", 0, "moveTo(1,2,1); lineTo(10,-20,0,1)"},
        {"M0 0L1.5.5", 0, "moveTo(0,0,0); lineTo(1.5,0.5,0,0)"},
        {"M0 0Q1 2 3 4T5 6", 0, "moveTo(0,0,0); quad(1,2,3,4,1,0); quad(0,0,5,6,0,0)"},
        {"M0 0c1 2 3 4 5 6s7 8 9 10", 0,
         "moveTo(0,0,0); cubic(1,2,3,4,5,6,1,1); cubic(0,0,7,8,9,10,0,1)"},
        {"M0 0 L1e2 2E-1", 0, "moveTo(0,0,0); lineTo(100,0.2,0,0)"},
        {"", 0, ""},
        {" \t\n\r,", 0, ""},
        {"M0 0Zz", 0, "moveTo(0,0,0); closePath(); closePath()"},
        {"M0 0L1 e", 9, "moveTo(0,0,0)"},
        {"M- 0", 9, ""},
    });
}

TEST(PathStrings, Edges) {
    RunCases(zent::ParseEdges, {
        {"!0 0S1|256 0", 0, "edgeMoveTo(0,0); edgeLineTo(65536,0,0,1)"},
        {"!#100 0", 0, "edgeMoveTo(65536,0)"},
        {"!#A.8 0", 0, "edgeMoveTo(2688,0)"},
        {"!0 0|", 0, "edgeMoveTo(0,0)"},
        {"!0 0S1|10 0 10 10", 0, "edgeMoveTo(0,0); edgeLineTo(2560,0,0,1); edgeLineTo(2560,2560,0,1)"},
        {"!0 0/1 2]1 2 3 4[5 6 7 8", 0,
         "edgeMoveTo(0,0); edgeLineTo(256,512,1,0); edgeQuad(256,512,768,1024,1,0); "
         "edgeQuad(1280,1536,1792,2048,0,0)"},
        {"!0 0S9/1 1S2.5/1 1S-0.5|1 1", 0,
         "edgeMoveTo(0,0); edgeLineTo(256,256,1,1); edgeLineTo(256,256,1,3); edgeLineTo(256,256,0,0)"},
        {"|0 0", 9, ""},
        {"!0", 9, ""},
        {"!0 0X", 9, "edgeMoveTo(0,0)"},
        {"!8388608 0", 9, ""},
    });
}

TEST(PathStrings, Cubics) {
    RunCases(zent::ParseCubics, {
        {"!0 0(;1 2 3 4 5 6Q7 8)9 10;", 0,
         "cubicsMoveTo(0,0); segStart(256,512,768,1024,1280,1536,-,-); segPoint(1792,2048,1,0); "
         "segEnd(2304,2560)"},
        {"!0 0(1 2;1 2 3 4 5 6q1 1P2 2p3 3)", 0,
         "cubicsMoveTo(0,0); segStart(256,512,768,1024,1280,1536,256,512); segPoint(256,256,0,0); "
         "segPoint(512,512,1,1); segPoint(768,768,0,1)"},
        {"!0 0(;1 2 3 4 5 6(;1 2 3 4 5 6", 9,
         "cubicsMoveTo(0,0); segStart(256,512,768,1024,1280,1536,-,-)"},
        {"!0 0);", 9, "cubicsMoveTo(0,0)"},
        {"!0 0(;1 2 3 4 5 6", 9, "cubicsMoveTo(0,0); segStart(256,512,768,1024,1280,1536,-,-)"},
        {"!0 0(;1 2 3 4 5 6 ", 0, "cubicsMoveTo(0,0); segStart(256,512,768,1024,1280,1536,-,-)"},
        {"!0 0 1 1", 0, "cubicsMoveTo(0,0); cubicsMoveTo(256,256)"},
        {"!0 0(1;", 9, "cubicsMoveTo(0,0)"},
        {"!0 0(1 2 3", 9, "cubicsMoveTo(0,0)"},
        {"(;1 2 3 4 5 6)", 9, ""},
        {"!0 0(;1 2 3 4 5", 9, "cubicsMoveTo(0,0)"},
    });
}

// The writer checks an Edge's text into pieces, and a copy's reader then replays the same
// text: the replay calls what a parse of the text calls, whichever texts were checked before,
// and also when a handler checks another text while it runs.
TEST(PathStrings, EdgesReplayedAfterTheirCheckCallWhatTheParseCalls) {
    const std::string texts[] = {"!0 0S1|256 0", "!#100 0[1 2 3 4S3/5 6 7 8", "!0 0X", "!8388608 0", "", "!0 0|"};
    // What a parse calls: a refused text checked first keeps nothing to replay.
    auto parsed = [](const std::string& text) {
        std::vector<zent::GeometryPiece> none;
        zent::ParseEdgesInto("X", 1, none);
        testw::PathRecorder rec;
        const int32_t result = zent::ParseEdges(text.data(), text.size(), &rec, rec.table());
        return std::to_string(result) + ": " + rec.joined();
    };
    for (const std::string& checkedText : texts) {
        for (const std::string& replayed : texts) {
            SCOPED_TRACE(checkedText + " then " + replayed);
            std::vector<zent::GeometryPiece> pieces;
            zent::ParseEdgesInto(checkedText.data(), checkedText.size(), pieces);
            testw::PathRecorder rec;
            const int32_t result = zent::ParseEdges(replayed.data(), replayed.size(), &rec, rec.table());
            EXPECT_EQ(std::to_string(result) + ": " + rec.joined(), parsed(replayed));
        }
    }

    // A line handler that checks another text each time it is called.
    struct Host {
        testw::PathRecorder rec;
        std::vector<zent::GeometryPiece> pieces;
    };
    static Host* host = nullptr;
    Host h;
    host = &h;
    std::vector<uint64_t> table(h.rec.table(), h.rec.table() + 236);
    using Line = ZentrovaError* (*)(void*, int32_t, int32_t, uint32_t, uint32_t);
    static Line forward = nullptr;
    forward = reinterpret_cast<Line>(table[18]);
    table[18] = reinterpret_cast<uint64_t>(static_cast<Line>([](void* c, int32_t x, int32_t y, uint32_t form,
                                                                 uint32_t style) -> ZentrovaError* {
        const std::string other = "!5 5|6 6 7 7/8 8";
        host->pieces.clear();
        zent::ParseEdgesInto(other.data(), other.size(), host->pieces);
        return forward(c, x, y, form, style);
    }));
    const std::string text = "!0 0|1 1 2 2/3 3";
    zent::ParseEdgesInto(text.data(), text.size(), h.pieces);
    for (int round = 0; round < 2; ++round) {
        h.rec.calls.clear();
        EXPECT_EQ(zent::ParseEdges(text.data(), text.size(), &h.rec, table.data()), 0);
        EXPECT_EQ("0: " + h.rec.joined(), parsed(text));
    }
    host = nullptr;
}

// A table too short to hold a word, or with a null word, is never called past its end.
TEST(PathStrings, ShortTableIsNotCalledPastItsEnd) {
    testw::PathRecorder rec;
    std::vector<uint64_t> table(rec.table(), rec.table() + 8);  // words 0..7
    table[0] = 8;
    const std::string text = "M0 0L1 1Z";
    EXPECT_EQ(zent::ParsePathData(text.data(), text.size(), &rec, table.data()), 0);
    EXPECT_EQ(rec.joined(), "moveTo(0,0,0)");

    testw::PathRecorder rec2;
    std::vector<uint64_t> holes(rec2.table(), rec2.table() + 236);
    holes[7] = 0;
    EXPECT_EQ(zent::ParsePathData(text.data(), text.size(), &rec2, holes.data()), 0);
    EXPECT_EQ(rec2.joined(), "lineTo(1,1,0,0); closePath()");
}

// Exactly length bytes are read: the text need not be zero-ended.
TEST(PathStrings, ReadsOnlyTheGivenLength) {
    testw::PathRecorder rec;
    const char text[] = {'M', '1', ' ', '2', '3'};
    EXPECT_EQ(zent::ParsePathData(text, 4, &rec, rec.table()), 0);
    EXPECT_EQ(rec.joined(), "moveTo(1,2,0)");
}

}  // namespace
