// Path data, edges and cubics written call by call (words 7 to 20): the letters and the
// leave-out rule, line breaks, the refusals, and the round trip through the parsers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/vocab/vocab.h"
#include "tests/writer/path_recorder.h"
#include "tests/writer/writer_kit.h"
#include "writer/path_strings.h"
#include "writer/writer_words.h"

namespace {

using namespace testw;
constexpr int32_t kPath = zent::kvd_id::Path;
constexpr int32_t kEdge = zent::kvd_id::Edge;

// A writer of an item part whose first element is an open Path start tag, ready for path data.
struct PathWriter : Writer {
    // The order matters: BeginPathData after the start tag is what makes word 12 acceptable, as
    // OutsidePathData shows with a start tag alone. Clearing the sink drops the output so far, so
    // out() in the tests begins with the data attribute.
    PathWriter() : Writer(false) {
        zent::WriteStartTag(*state, kPath);
        zent::BeginPathData(*state);
        sink.data.clear();
        EXPECT_EQ(call<12>(), nullptr);
    }
    // The records are locals whose addresses are passed to the word, so they live just for the
    // length of this call.
    ZentrovaError* moveTo(double x, double y, uint32_t rel = 0) {
        const ZTRealRecord a = Real(x), b = Real(y);
        return call<7>(&a, &b, rel);
    }
    ZentrovaError* lineTo(double x, double y, uint32_t kind = 0, uint32_t rel = 0) {
        const ZTRealRecord a = Real(x), b = Real(y);
        return call<8>(&a, &b, kind, rel);
    }
    // With ctl 0 the control point is left out of the text and the letter is T: quad(9, 9, 1, 2,
    // 0) writes "T1 2".
    ZentrovaError* quad(double cx, double cy, double x, double y, int32_t ctl, uint32_t rel = 0) {
        const ZTRealRecord a = Real(cx), b = Real(cy), c = Real(x), d = Real(y);
        return call<9>(&a, &b, &c, &d, ctl, rel);
    }
    // With first 0 the first control point, a1 and a2, is left out and the letter is S.
    ZentrovaError* cubic(double a1, double a2, double b1, double b2, double x, double y, int32_t first,
                         uint32_t rel = 0) {
        const ZTRealRecord a = Real(a1), b = Real(a2), c = Real(b1), d = Real(b2), e = Real(x), f = Real(y);
        return call<10>(&a, &b, &c, &d, &e, &f, first, rel);
    }
    ZentrovaError* close() { return call<11>(); }
};

TEST(PathWriter, PathDataCallByCall) {
    PathWriter w;
    EXPECT_EQ(w.moveTo(0, 0), nullptr);
    EXPECT_EQ(w.lineTo(10, 0), nullptr);
    // The second line has the same letter as the first, so a blank and its numbers are written
    // without another L.
    EXPECT_EQ(w.lineTo(10, 10), nullptr);
    EXPECT_EQ(w.close(), nullptr);
    // Word 13 ends the path data and writes the whole attribute followed by a blank, which is why
    // the end tag then gives " />".
    EXPECT_EQ(w.call<13>(), nullptr);
    EXPECT_EQ(w.out(), " data=\"M0 0L10 0 10 10Z\" ");
    zent::WriteEndTag(*w.state, kPath);
    EXPECT_EQ(w.out(), " data=\"M0 0L10 0 10 10Z\" />");
}

TEST(PathWriter, LettersAndTheLeaveOutRule) {
    struct Case {
        const char* name;
        std::function<void(PathWriter&)> calls;
        const char* data;
    };
    // A letter is written when it differs from the one before, and lower case counts as different.
    // Kind 1 writes x alone and kind 2 y alone, so the 99s never appear. A second close right
    // after the first adds nothing. A number that carries its source text is written as that text,
    // so 0.5 stays "0.50".
    const Case cases[] = {
        {"two moves", [](PathWriter& w) { w.moveTo(0, 0); w.moveTo(5, 5); }, "M0 0 5 5"},
        {"horizontal and vertical", [](PathWriter& w) { w.moveTo(0, 0); w.lineTo(7, 99, 1); w.lineTo(99, 7, 2); },
         "M0 0H7V7"},
        {"relative letters",
         [](PathWriter& w) {
             w.moveTo(1, 2, 1);
             w.lineTo(3, 4, 0, 1);
             w.lineTo(5, 0, 1, 1);
             w.lineTo(0, 6, 2, 1);
             w.quad(1, 1, 2, 2, 1, 1);
             w.quad(0, 0, 3, 3, 0, 1);
             w.cubic(1, 2, 3, 4, 5, 6, 1, 1);
             w.cubic(0, 0, 7, 8, 9, 10, 0, 1);
         },
         "m1 2l3 4h5v6q1 1 2 2t3 3c1 2 3 4 5 6s7 8 9 10"},
        {"smooth curves", [](PathWriter& w) { w.moveTo(0, 0); w.quad(9, 9, 1, 2, 0); w.cubic(9, 9, 1, 2, 3, 4, 0); },
         "M0 0T1 2S1 2 3 4"},
        {"close twice", [](PathWriter& w) { w.moveTo(0, 0); w.lineTo(1, 1); w.close(); w.close(); w.moveTo(2, 2); },
         "M0 0L1 1ZM2 2"},
        {"source text", [](PathWriter& w) {
             const ZTRealRecord x = RealText(0.5, "0.50"), y = Real(0.25);
             w.call<7>(&x, &y, 0u);
         }, "M0.50 0.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PathWriter w;
        c.calls(w);
        EXPECT_EQ(w.state->pathData, c.data);
        // The lambdas drop what the single calls return, so the error kept in the state is what
        // shows that none of them failed.
        EXPECT_EQ(R(reinterpret_cast<ZentrovaError*>(&w.state->error)), kOk);
    }
}

// Refused path words write nothing: the writer is failed with 9 (or 38).
TEST(PathWriter, Refusals) {
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        bool moveFirst;  // a moveto is written before the refused call
        std::function<ZentrovaError*(PathWriter&)> call;
        Rec result;
    };
    // W takes the error number and its severity. The last case needs no preparation, because the
    // PathWriter constructor has already called word 12 once.
    const Case cases[] = {
        {"line before a move", false, [](PathWriter& w) { return w.lineTo(1, 1); }, W(9, 3)},
        {"close before a move", false, [](PathWriter& w) { return w.close(); }, W(9, 3)},
        {"line kind 3", true, [](PathWriter& w) { return w.lineTo(1, 1, 3); }, W(9, 3)},
        {"relative 2", false, [](PathWriter& w) { return w.moveTo(0, 0, 2); }, W(9, 3)},
        {"curve relative 7", true, [](PathWriter& w) { return w.quad(1, 1, 1, 1, 1, 7); }, W(9, 3)},
        {"NaN coordinate", false, [nan](PathWriter& w) { return w.moveTo(nan, 0); }, W(9, 3)},
        {"infinite coordinate", true, [inf](PathWriter& w) { return w.cubic(0, 0, 0, 0, inf, 0, 1); }, W(9, 3)},
        {"null coordinate", false, [](PathWriter& w) {
             const ZTRealRecord x = Real(1);
             return w.call<7>(&x, static_cast<const ZTRealRecord*>(nullptr), 0u);
         }, W(9, 3)},
        {"start twice", false, [](PathWriter& w) { return w.call<12>(); }, W(38, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PathWriter w;
        if (c.moveFirst) w.moveTo(0, 0);
        // Taken after the optional move and before the refused call, so the comparison below
        // covers the refused call alone.
        const std::string before = w.state->pathData;
        EXPECT_EQ(R(c.call(w)), c.result);
        EXPECT_EQ(w.state->pathData, before);
        EXPECT_EQ(w.out(), "");
    }
    // A coordinate that is not written need not be usable: H and V ignore the other one.
    PathWriter w;
    w.moveTo(0, 0);
    // The NaN that is refused as a written coordinate is accepted here, because kind 1 writes x
    // and leaves y out.
    EXPECT_EQ(w.lineTo(3, nan, 1), nullptr);
    EXPECT_EQ(w.state->pathData, "M0 0H3");
}

TEST(PathWriter, OutsidePathData) {
    // A new writer is used for each call, since a refusal of severity 3 leaves the writer failed.
    // Starting or ending path data in the wrong place gives 38, while a path command there gives
    // 9.
    Writer w(false);
    zent::WriteStartTag(*w.state, kPath);
    EXPECT_EQ(R(w.call<12>()), W(38, 3));  // the Path start did not ask for path data
    Writer v(false);
    EXPECT_EQ(R(v.call<13>()), W(38, 3));
    Writer u(false);
    EXPECT_EQ(R(u.call<11>()), W(9, 3));
}

// Path data never ended is written by the Path end (or the next start tag), without the
// trailing blank.
TEST(PathWriter, PendingPathDataIsWrittenByTheEndTag) {
    // Word 13 is not called here, so the end tag has to write the attribute. Compare the quote
    // directly followed by "/>" with the blank before it in PathDataCallByCall.
    PathWriter w;
    w.moveTo(1, 2);
    zent::WriteEndTag(*w.state, kPath);
    EXPECT_EQ(w.out(), " data=\"M1 2\"/>");
    EXPECT_EQ(w.state->lastPathCommand, 18u);
}

// Lines break before the first token after the line passes 247 - precision characters;
// numbers are never split, and the text reads back into the same calls.
TEST(PathWriter, LongPathDataBreaksLinesAndReadsBack) {
    // The two precisions give limits of 232 and 247 characters, so a limit that ignored the
    // precision would fail one of the rounds.
    for (uint32_t precision : {15u, 0u}) {
        SCOPED_TRACE(precision);
        PathWriter w;
        w.state->precision = precision;
        PathRecorder expected;
        std::vector<std::string>& calls = expected.calls;
        w.moveTo(0, 0);
        calls.push_back("moveTo(0,0,0)");
        for (int k = 1; k <= 200; ++k) {
            // Multiples of 1.25 up to 250 are exact in binary and short in decimal, so the written
            // text reads back to the same double and Num gives the same string on both sides.
            w.lineTo(k * 1.25, -k, 0, 0);
            calls.push_back("lineTo(" + Num(k * 1.25) + "," + Num(static_cast<double>(-k)) + ",0,0)");
        }
        const std::string& data = w.state->pathData;
        const size_t limit = 247 - precision;
        size_t start = 0, lines = 0;
        // Looks at finished lines, those that end in a line break. The rest after the last break
        // is not measured, as it may be of any length up to the next break.
        for (size_t nl; (nl = data.find('\n', start)) != std::string::npos; start = nl + 1) {
            // A break comes after the limit has been passed, not before it: with precision 15 a
            // finished line has from 233 to 248 characters.
            EXPECT_GT(nl - start, limit);
            EXPECT_LE(nl - start, limit + 16);  // one number and one token past the limit at most
            ++lines;
        }
        EXPECT_GT(lines, 5u);
        PathRecorder parsed;
        // The line breaks count as separators for the parser, so the broken text needs no joining
        // first.
        EXPECT_EQ(zent::ParsePathData(data.data(), data.size(), &parsed, parsed.table()), 0);
        EXPECT_EQ(parsed.joined(), expected.joined());
    }
}

// ---- Edges and cubics -------------------------------------------------------------------

struct EdgeWriter : Writer {
    // BeginEdgeStrings follows the start tag and readies the state for the edge and cubics words.
    // The text then gathers in the state's two strings, which the tests read directly without
    // ending the element.
    EdgeWriter() : Writer(false) {
        zent::WriteStartTag(*state, kEdge);
        zent::BeginEdgeStrings(*state);
    }
    const std::string& edges() const { return state->edges; }
    const std::string& cubics() const { return state->cubics; }
};

TEST(PathWriter, Edges) {
    EdgeWriter w;
    EXPECT_EQ(w.call<16>(0, 0), nullptr);
    // Coordinates are in 1/256 units, so 2560 is written as 10. The style is written before the
    // first line as S1 and left out for the second, where neither style nor letter has changed.
    EXPECT_EQ(w.call<18>(2560, 0, 0, 1u), nullptr);
    EXPECT_EQ(w.call<18>(2560, 2560, 0, 1u), nullptr);
    EXPECT_EQ(w.edges(), "!0 0S1|10 0 10 10");
    // 1 and 2 are 1/256 and 2/256, written in hexadecimal as #0.01 and #0.02, while 384 and 512
    // come out as 1.5 and 2. Style 9 differs from the 1 kept before, so S is written again
    // although its three low bits are the same; the next call with 9 then writes no S.
    EXPECT_EQ(w.call<19>(1, 2, 384, 512, 1, 9u), nullptr);  // style 9: "S1" and the whole value kept
    EXPECT_EQ(w.call<18>(0, 0, 1, 9u), nullptr);
    EXPECT_EQ(w.edges(), "!0 0S1|10 0 10 10S1]#0.01 #0.02 1.5 2/0 0");
    EXPECT_EQ(w.state->edgeStyle, 9u);

    PathRecorder parsed;
    EXPECT_EQ(zent::ParseEdges(w.edges().data(), w.edges().size(), &parsed, parsed.table()), 0);
    // The text holds S1 where 9 was passed, so the last two calls read back with style 1.
    EXPECT_EQ(parsed.joined(),
              "edgeMoveTo(0,0); edgeLineTo(2560,0,0,1); edgeLineTo(2560,2560,0,1); edgeQuad(1,2,384,512,1,1); "
              "edgeLineTo(0,0,1,1)");
}

TEST(PathWriter, Cubics) {
    EdgeWriter w;
    // Anchors are passed by address so that a null can mean there is none.
    const int32_t ax = 256, ay = 512;
    EXPECT_EQ(w.call<17>(0, 0), nullptr);
    EXPECT_EQ(w.call<14>(1, 2, 3, 4, 5, 6, &ax, &ay), nullptr);
    // The anchor comes before the ";" and the three points of the segment start after it, with a
    // comma inside each pair.
    EXPECT_EQ(w.cubics(), "!0 0(1,2;#0.01,#0.02 #0.03,#0.04 #0.05,#0.06");
    // The five points go through the four letters: Q for upper 1 and kind 0, then no letter for
    // the repeat, P for 1,1, p for 0,1 and q for 0,0.
    EXPECT_EQ(w.call<20>(1792, 2048, 1, 0), nullptr);
    EXPECT_EQ(w.call<20>(256, 256, 1, 0), nullptr);
    EXPECT_EQ(w.call<20>(512, 512, 1, 1), nullptr);
    EXPECT_EQ(w.call<20>(768, 768, 0, 1), nullptr);
    EXPECT_EQ(w.call<20>(1024, 1024, 0, 0), nullptr);
    const int32_t bx = 2304, by = 2560;
    EXPECT_EQ(w.call<15>(&bx, &by), nullptr);
    // Null anchors leave their places empty, so the segment opens with "(;" and closes with ");",
    // which the parser replays as "-,-".
    EXPECT_EQ(w.call<14>(0, 0, 0, 0, 0, 0, static_cast<const int32_t*>(nullptr),
                         static_cast<const int32_t*>(nullptr)),
              nullptr);
    EXPECT_EQ(w.call<15>(static_cast<const int32_t*>(nullptr), static_cast<const int32_t*>(nullptr)), nullptr);
    EXPECT_EQ(w.cubics(), "!0 0(1,2;#0.01,#0.02 #0.03,#0.04 #0.05,#0.06Q7 8 1 1P2 2p3 3q4 4)9,10;(;0,0 0,0 0,0);");

    PathRecorder parsed;
    EXPECT_EQ(zent::ParseCubics(w.cubics().data(), w.cubics().size(), &parsed, parsed.table()), 0);
    EXPECT_EQ(parsed.joined(),
              "cubicsMoveTo(0,0); segStart(1,2,3,4,5,6,256,512); segPoint(1792,2048,1,0); segPoint(256,256,1,0); "
              "segPoint(512,512,1,1); segPoint(768,768,0,1); segPoint(1024,1024,0,0); segEnd(2304,2560); "
              "segStart(0,0,0,0,0,0,-,-); segEnd(-,-)");
}

TEST(PathWriter, EdgeAndCubicsRefusals) {
    const int32_t a = 1;
    const int32_t* none = nullptr;
    struct Case {
        const char* name;
        std::function<ZentrovaError*(Writer&)> call;
        // When false, the loop below clears the state that the EdgeWriter constructor set up, so
        // the call meets a writer outside an Edge.
        bool insideEdge;
        Rec result;
    };
    // Severity 1 with number 41 is a warning for a word used in the wrong place; severity 3 with 9
    // is a refusal that fails the writer. The two anchors of a segment must be both given or both
    // null. Some cases first make the calls that bring the writer into the state under test, and
    // just the last call's result is compared.
    const Case cases[] = {
        {"edge move outside an Edge", [](Writer& w) { return w.call<16>(0, 0); }, false, W(41, 1)},
        {"edge line outside an Edge", [](Writer& w) { return w.call<18>(0, 0, 0, 0u); }, false, W(41, 1)},
        {"cubics move outside an Edge", [](Writer& w) { return w.call<17>(0, 0); }, false, W(41, 1)},
        {"edge line before a move", [](Writer& w) { return w.call<18>(0, 0, 0, 0u); }, true, W(9, 3)},
        {"segment before a cubics move", [none](Writer& w) { return w.call<14>(0, 0, 0, 0, 0, 0, none, none); },
         true, W(9, 3)},
        {"segment with one anchor", [&a, none](Writer& w) {
             w.call<17>(0, 0);
             return w.call<14>(0, 0, 0, 0, 0, 0, &a, none);
         }, true, W(9, 3)},
        {"segment end outside a segment", [none](Writer& w) { return w.call<15>(none, none); }, true, W(9, 3)},
        {"segment point outside a segment", [](Writer& w) { return w.call<20>(0, 0, 0, 0); }, true, W(41, 1)},
        {"cubics move inside a segment", [none](Writer& w) {
             w.call<17>(0, 0);
             w.call<14>(0, 0, 0, 0, 0, 0, none, none);
             return w.call<17>(5, 5);
         }, true, W(41, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EdgeWriter w;
        // Both fields are cleared, so the edge words and the cubics words alike find themselves
        // outside an Edge.
        if (!c.insideEdge) w.state->insideEdge = w.state->cubicsFree = 0;
        const std::string edges = w.edges(), cubics = w.cubics();
        ZentrovaError* e = c.call(w);
        EXPECT_EQ(R(e), c.result);
        EXPECT_EQ(w.edges(), edges);
        // The follow-up edge move shows the difference: inside an Edge it succeeds after the
        // warning, outside one it gives the same warning again.
        if (c.result.severity == 1) {
            // A warning only: the writer goes on.
            EXPECT_EQ(R(w.call<16>(0, 0)), c.insideEdge ? kOk : W(41, 1));
        }
    }
}

// A second Edge starts its own strings, without a line break, whatever the first left.
TEST(PathWriter, EachEdgeStartsItsOwnStrings) {
    EdgeWriter w;
    w.call<16>(0, 0);
    // k * 256 is written as the whole number k, and 100 such lines are enough to pass the limit
    // and force a line break.
    for (int k = 0; k < 100; ++k) w.call<18>(k * 256, k * 256, 0, 0u);
    // Proves that the first Edge did break its line, so that the check at the end really follows
    // one.
    EXPECT_NE(w.edges().find('\n'), std::string::npos);
    // Starting the next Edge must drop the old text along with the kept letter and line length, so
    // the move begins with its own "!" and no break before it.
    zent::BeginEdgeStrings(*w.state);
    w.call<16>(256, 256);
    EXPECT_EQ(w.edges(), "!1 1");
}

}  // namespace
