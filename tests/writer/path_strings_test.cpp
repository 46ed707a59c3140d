// The path data, edges and cubics parsers: what they accept, what they refuse, and the calls
// they replay into a handler table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/values/fixed_coordinate.h"

#include "tests/writer/path_recorder.h"
#include "core/state/writer_state.h"
#include "writer/path_strings.h"

namespace {

using Parser = int32_t (*)(const char*, std::size_t, void*, const uint64_t*);

// One text with the parser's expected result, 0 for accepted or 9 for refused. For a refused text,
// calls lists what was replayed before the fault was met, since the parsers do not hold calls back
// until the whole text is known to be good.
struct Case {
    const char* text;
    int32_t result;
    const char* calls;  // the replayed calls, "; "-separated
};

// Runs each text three times: once with a context and a table, then once without the context and
// once without the table. A null for either one turns the parse into a check, which must still
// find the same faults.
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
    // A letter may be followed by several groups of numbers, and each group repeats the command,
    // so "M10 20 30 40" is two moves. A second point starts a new number, so "1.5.5" reads as 1.5
    // and 0.5, and a minus sign does the same in "10-20". T and S leave out a control point, which
    // is replayed as 0,0 with the flag 0. An incomplete pair such as "M10" is refused before its
    // call is made.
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
    // Coordinates are replayed in 1/256 units: 10 gives 2560. After # the digits are hexadecimal,
    // so #A.8 is 10 * 256 + 128 = 2688. A style is rounded to a whole number and cut to three
    // bits: 9 gives 1, 2.5 gives 3 and -0.5 gives 0. 8388608 is refused because 8388608 * 256 is
    // 2^31, one more than int32_t holds. A letter with nothing after it is accepted at the end,
    // but half a pair is not.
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
    // The anchor before the first ";" is optional and is replayed as "-,-" when left out. segStart
    // is called once its three pairs are complete, so five numbers replay no segment at all.
    // segEnd comes with the ";" after ")": the second text stops at ")" and therefore replays
    // none. Opening a segment inside another, or closing one that is not open, is refused. A text
    // that stops right after the sixth number is refused, while one separator more makes it
    // accepted.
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
    // The mix covers accepted texts, a fault after a call was made, a fault in the first
    // coordinate, an empty text and a letter without coordinates.
    const std::string texts[] = {"!0 0S1|256 0", "!#100 0[1 2 3 4S3/5 6 7 8", "!0 0X", "!8388608 0", "", "!0 0|"};
    // What a parse calls: a refused text checked first keeps nothing to replay.
    auto parsed = [](const std::string& text) {
        std::vector<zent::GeometryPiece> none;
        zent::ParseEdgesInto("X", 1, none);
        testw::PathRecorder rec;
        const int32_t result = zent::ParseEdges(text.data(), text.size(), &rec, rec.table());
        return std::to_string(result) + ": " + rec.joined();
    };
    // The loops pair each text with each other and with itself, 36 pairs in all. In the pairs of a
    // text with itself, the parse gets the very address and length that were just checked; in the
    // others it gets a different text.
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
    // The replacement handler below must convert to a plain function pointer, so it cannot capture
    // locals. It reaches the test's data through these statics instead.
    static Host* host = nullptr;
    Host h;
    host = &h;
    // A copy of the recorder's table, so that word 18 can be replaced while the other words still
    // record into h.rec.
    std::vector<uint64_t> table(h.rec.table(), h.rec.table() + 236);
    using Line = ZentrovaError* (*)(void*, int32_t, int32_t, uint32_t, uint32_t);
    static Line forward = nullptr;
    // The recorder's own handler must be saved before word 18 is overwritten, or the new handler
    // would forward to itself without end.
    forward = reinterpret_cast<Line>(table[18]);
    table[18] = reinterpret_cast<uint64_t>(static_cast<Line>([](void* c, int32_t x, int32_t y, uint32_t form,
                                                                 uint32_t style) -> ZentrovaError* {
        // This text has the same length and the same sequence of commands as the one being
        // replayed, and differs just in its numbers. If the replay picked up the wrong pieces, the
        // result would still look regular, but the first line would go to 1536,1536 instead of
        // 256,256.
        const std::string other = "!5 5|6 6 7 7/8 8";
        host->pieces.clear();
        zent::ParseEdgesInto(other.data(), other.size(), host->pieces);
        return forward(c, x, y, form, style);
    }));
    const std::string text = "!0 0|1 1 2 2/3 3";
    zent::ParseEdgesInto(text.data(), text.size(), h.pieces);
    // The text is checked once, before the loop. The first round follows that check directly; by
    // the second, the handler and parsed() have checked other texts in between. Both rounds must
    // give the same calls.
    for (int round = 0; round < 2; ++round) {
        h.rec.calls.clear();
        EXPECT_EQ(zent::ParseEdges(text.data(), text.size(), &h.rec, table.data()), 0);
        EXPECT_EQ("0: " + h.rec.joined(), parsed(text));
    }
    // h ends with this test, so the static must not keep pointing to it.
    host = nullptr;
}

// The edges parser against a plain reading of the format, coordinate by coordinate with the
// general coordinate reader, over many texts cut at every length (a text's end may fall
// anywhere: inside a number, after a letter, among separators), zero bytes and long texts
// included: the same result and the same calls, up to a fault.
int32_t ReferenceEdges(const std::string& text, std::size_t end, std::vector<std::string>& calls) {
    // Reads text up to end as a simple loop: a letter, then one or more groups of coordinates. A
    // call is added after its whole group has been read, so a fault inside a group leaves the
    // earlier calls and adds nothing for that group.
    const char* s = text.data();
    const auto skip = [&](std::size_t p) {
        while (p < end && (s[p] == ' ' || s[p] == ',' || s[p] == '\t' || s[p] == '\n' || s[p] == '\r')) ++p;
        return p;
    };
    const auto startsCoordinate = [&](std::size_t p) {
        // std::strchr also finds the zero that ends its string, so a zero byte in the text would
        // count as a match without the last test.
        return p < end && ((s[p] >= '0' && s[p] <= '9') || std::strchr("+-.#", s[p]) != nullptr) && s[p] != 0;
    };
    // A letter's position here is its command number and also the index into counts, so the two
    // lists must stay in the same order. For example "/" is command 2 and takes two coordinates,
    // "]" is command 4 and takes four.
    const char* const letters = "!S/|][";
    const int counts[] = {2, 1, 2, 2, 4, 4};
    // The style stays in force until the next S, across moves, lines and curves, and is 0 before
    // the first one.
    uint32_t style = 0;
    std::size_t p = skip(0);
    for (bool first = true;; first = false) {
        if (p >= end) return 0;
        // A zero byte is turned away first, because strchr would match the end of letters and give
        // command 6, past the end of counts.
        const char* letter = s[p] ? std::strchr(letters, s[p]) : nullptr;
        if (!letter) return 9;
        const int command = static_cast<int>(letter - letters);
        if (first && command != 0) return 9;
        p = skip(p + 1);
        // A text may end after a letter and its separators, as in "!0 0|". This holds for the
        // text's end alone: a letter followed by another letter fails in the loop below.
        if (p >= end) return 0;
        // The body runs before the test, so a letter needs at least one full group, and further
        // groups repeat the command: "|1 1 2 2" makes two lines.
        do {
            int32_t c[4];
            for (int k = 0; k < counts[command]; ++k)
                if (!zent::ParseFixedCoordinate(s, p, end, c[k])) return 9;
            const auto n = [](int32_t v) { return std::to_string(v); };
            if (command == 0) calls.push_back("edgeMoveTo(" + n(c[0]) + "," + n(c[1]) + ")");
            // Rounds 1/256 units to the nearest whole number: 2.5 is 640, and (640 + 128) >> 8 is
            // 3. The sum is made in 64 bits because adding 128 to a coordinate near the top of
            // int32_t would overflow.
            if (command == 1) style = static_cast<uint32_t>((static_cast<int64_t>(c[0]) + 128) >> 8) & 7u;
            if (command == 2 || command == 3)
                calls.push_back("edgeLineTo(" + n(c[0]) + "," + n(c[1]) + "," + n(command == 2) + "," +
                                std::to_string(style) + ")");
            if (command >= 4)
                calls.push_back("edgeQuad(" + n(c[0]) + "," + n(c[1]) + "," + n(c[2]) + "," + n(c[3]) + "," +
                                n(command == 4) + "," + std::to_string(style) + ")");
            p = skip(p);
        } while (startsCoordinate(p));
    }
}

TEST(PathStrings, EdgesMatchAPlainReadingOverManyTexts) {
    // A fixed seed gives the same texts on each run, so a failure can be repeated. It must not be
    // 0, since the shifts and xors below would then yield 0 forever.
    uint64_t seed = 0x2545F4914F6CDD1Dull;
    auto next = [&seed](uint32_t n) {
        seed ^= seed << 13, seed ^= seed >> 7, seed ^= seed << 17;
        return static_cast<uint32_t>(seed % n);
    };
    // Separators and the blank are repeated to make them more frequent. The zero byte is held as
    // an empty string at index 12, which the loop below tests by number, so inserting an entry
    // before it means changing that number too.
    const char* const pieces[] = {"!", "S", "/", "|", "]", "[", " ", " ", " ", ",", "\n  ", "X", "" /* a zero byte */,
                                  "0", "7", "-12", "+3", "1234", "-5109.7", "8440.0", "0.25", "-.5", "12345678",
                                  "8388607.99", "8388608", "1e2", "3E", "#862.6E", "#1178.0F", "#7.D6", "#FFFFFF.8",
                                  "#12345678", "#", "#.8", "#a.b", "5.", "."};
    long compared = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string text = next(8) ? "!" : "";
        // One round in 50 may have up to 399 pieces, the others up to 29, which brings in long
        // texts without making the whole run slow.
        const int count = static_cast<int>(next(round % 50 == 0 ? 400 : 30));
        for (int k = 0; k < count; ++k) {
            const std::size_t which = next(std::size(pieces));
            text += which == 12 ? std::string(1, '\0') : std::string(pieces[which]);
            // About one piece in three gets no blank after it, so neighbours join: "7" and "1234"
            // become the number 71234.
            if (next(3)) text += ' ';
        }
        // The text is not shortened for the parser, so the bytes after end are still there, and a
        // parser that read past its length would show different calls.
        for (std::size_t end = 0; end <= text.size(); ++end) {
            SCOPED_TRACE(testing::PrintToString(text.substr(0, end)));
            std::vector<std::string> expected;
            const int32_t expectedResult = ReferenceEdges(text, end, expected);
            testw::PathRecorder rec;
            ASSERT_EQ(zent::ParseEdges(text.data(), end, &rec, rec.table()), expectedResult);
            ASSERT_EQ(rec.calls, expected);
            ++compared;
        }
    }
    // Makes sure the random texts were long enough to amount to a real comparison, should the
    // pieces or counts above be changed.
    EXPECT_GT(compared, 100000);
}

// A table too short to hold a word, or with a null word, is never called past its end.
TEST(PathStrings, ShortTableIsNotCalledPastItsEnd) {
    testw::PathRecorder rec;
    std::vector<uint64_t> table(rec.table(), rec.table() + 8);  // words 0..7
    // The copied word 0 still says 236. It must state the new length, as that is how the parser
    // knows that words 8 and 11 are not there.
    table[0] = 8;
    const std::string text = "M0 0L1 1Z";
    EXPECT_EQ(zent::ParsePathData(text.data(), text.size(), &rec, table.data()), 0);
    EXPECT_EQ(rec.joined(), "moveTo(0,0,0)");

    testw::PathRecorder rec2;
    std::vector<uint64_t> holes(rec2.table(), rec2.table() + 236);
    // The length is unchanged here, so the parser has to notice the null word itself. The move is
    // still parsed, which lets the line and the close after it go through.
    holes[7] = 0;
    EXPECT_EQ(zent::ParsePathData(text.data(), text.size(), &rec2, holes.data()), 0);
    EXPECT_EQ(rec2.joined(), "lineTo(1,1,0,0); closePath()");
}

// Exactly length bytes are read: the text need not be zero-ended.
TEST(PathStrings, ReadsOnlyTheGivenLength) {
    testw::PathRecorder rec;
    // With length 4 the second number is 2. Reading one byte more would give 23, so the expected
    // call shows where reading stopped.
    const char text[] = {'M', '1', ' ', '2', '3'};
    EXPECT_EQ(zent::ParsePathData(text, 4, &rec, rec.table()), 0);
    EXPECT_EQ(rec.joined(), "moveTo(1,2,0)");
}

}  // namespace
