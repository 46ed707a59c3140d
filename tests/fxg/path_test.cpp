// Path data: the writer's path words and data text, the path-data parser's replay into a
// handler table, and the checksum of a Path's data.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fxg/fxg_writer.h"
#include "host/fxg_recorder.h"
#include "tests/fxg/fxg_kit.h"

namespace {

using namespace fxgt;

// The path words take each number as a pointer to a record, so callers keep the result in a named
// local and pass its address; a temporary would have no address to pass.
ZTRealRecord V(double v) { return zent::RecordFromValue(v); }

// A Path under a Graphic, its data written by the commands of `build`, then ended.
template <class Build>
std::string PathData(Build&& build, Rec* last = nullptr) {
    // Word 13 opens the Path, 68 and 69 bracket its commands, and 14 closes it. The results of 69
    // and 14 are not checked, so a `build` that ends in an error can still run through here and
    // hand its record back in `last`.
    Writer w;
    w.graphic();
    EXPECT_EQ(R(w.with<13>(Args(13))), kOk);
    EXPECT_EQ(R(w.call<68>()), kOk);
    Rec r = build(w);
    if (last) *last = r;
    w.call<69>();
    w.call<14>();
    const std::string out = w.body();
    const size_t at = out.find("<Path");
    // The cut runs from "<Path" through the first "/>" after it, the 2 covering those two
    // characters. This suits only a Path without children, since a child's own "/>" would come
    // first. Without a Path the whole body is returned, so a failed comparison shows what was
    // written.
    return at == std::string::npos ? out : out.substr(at, out.find("/>", at) + 2 - at);
}

// `a` has two meanings: for L it is 0 for a free line, 1 for horizontal and 2 for vertical; for Q
// and C it says whether the first control point is given. M ignores `a`, and Z ignores all the
// numbers.
struct Cmd {
    char op;  // M, L (mode in a), Q, C, Z
    double x, y;
    int32_t a = 0;  // lineTo mode, or control given
    int32_t relative = 0;
};

// Stops at the first command that is not answered with kOk and returns that record, so a later
// command cannot hide which answer came first.
Rec Commands(Writer& w, std::initializer_list<Cmd> commands) {
    Rec r;
    for (const Cmd& c : commands) {
        // Control points are fixed at (1, 2), which is where the "1 2" pairs in the expected Q and
        // C texts come from.
        const ZTRealRecord x = V(c.x), y = V(c.y), c1 = V(1), c2 = V(2);
        switch (c.op) {
            case 'M': r = R(w.call<63>(&x, &y, c.relative)); break;
            case 'L': r = R(w.call<64>(&x, &y, c.a, c.relative)); break;
            case 'Q': r = R(w.call<65>(&c1, &c2, &x, &y, c.a, c.relative)); break;
            // With `a` at 0 only the first control point is left out: the second is still written,
            // so C to (5, 6) in relative form becomes "s1 2 5 6".
            case 'C': r = R(w.call<66>(&c1, &c2, &c1, &c2, &x, &y, c.a, c.relative)); break;
            default: r = R(w.call<67>()); break;
        }
        if (!(r == kOk)) return r;
    }
    return r;
}

TEST(FXGPathWords, CommandsBecomeTheDataAttribute) {
    struct Case {
        std::initializer_list<Cmd> commands;
        const char* data;
    };
    // A letter is written only when the reader could not infer it. Pairs after M are lines
    // already, so L is dropped, but a second M must be repeated or its pair would read as a line.
    // H keeps only x and v only y, so lines to 5 and then 7 in mode 1 give "H5 7". A change
    // between absolute and relative brings the letter back, as in "M0 0l3 4", and a second Z in a
    // row is dropped.
    const Case cases[] = {
        {{{'M', 0, 0}, {'L', 10, 0}, {'L', 10, 20}, {'L', 5, 0, 1}, {'Z', 0, 0}}, "M0 0 10 0 10 20H5Z"},
        {{{'M', 0, 0}, {'L', 5, 0, 1}, {'L', 7, 0, 1}}, "M0 0H5 7"},
        {{{'M', 0, 0}, {'M', 5, 5}}, "M0 0M5 5"},
        {{{'M', 0, 0}, {'L', 1, 1}, {'Z', 0, 0}, {'Z', 0, 0}}, "M0 0 1 1Z"},
        {{{'M', 1, 2, 0, 1}, {'L', 3, 4, 0, 1}, {'L', 0, 9, 2, 1}}, "m1 2 3 4v9"},
        {{{'M', 0, 0}, {'L', 3, 4, 0, 1}}, "M0 0l3 4"},
        {{{'M', 0, 0}, {'Q', 3, 4, 1}, {'Q', 5, 6, 0}}, "M0 0Q1 2 3 4T5 6"},
        {{{'M', 0, 0}, {'C', 3, 4, 1}, {'C', 5, 6, 0, 1}}, "M0 0C1 2 1 2 3 4s1 2 5 6"},
        {{{'M', 0.1, 1e20}, {'L', 1e-5, -0.5}}, "M0.1 1e+20 1e-05 -0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(PathData([&](Writer& w) { return Commands(w, c.commands); }),
                  std::string("<Path data=\"") + c.data + "\"/>");
    }
}

TEST(FXGPathWords, SourceTextsAreWrittenAsTheyStand) {
    const std::string out = PathData([](Writer& w) {
        // The value 10 alone would be written as "10"; the record's own text "10.00" wins because
        // it reads as a number.
        const ZTRealRecord x{10, zent::kZTRealTag1, zent::kZTRealTag2, "10.00"}, y = V(0);
        // Written as it stands, this text's quote would close the data attribute and start another
        // one.
        const ZTRealRecord bad{3, zent::kZTRealTag1, zent::kZTRealTag2, "3\" onload=\"x"};
        w.call<63>(&x, &y, 0);
        return R(w.call<64>(&bad, &y, 0, 0));
    });
    // A source text that is no number is not written: the value is.
    EXPECT_EQ(out, "<Path data=\"M10.00 0 3 0\"/>");
}

TEST(FXGPathWords, OrderErrors) {
    Rec r;
    // Only the record matters here; the returned markup is ignored.
    PathData([](Writer& w) { return Commands(w, {{'L', 1, 1}}); }, &r);
    EXPECT_EQ(r, W(9, 3));  // a segment before the first move
    {
        Writer w;
        w.graphic();
        const ZTRealRecord x = V(0);
        EXPECT_EQ(R(w.call<63>(&x, &x, 0)), W(9, 3));  // outside path data
    }
    {
        Writer w;
        w.graphic();
        w.with<13>(Args(13));
        // The Path is open, but word 68 has not started its data, so even a close is out of order.
        EXPECT_EQ(R(w.call<67>()), W(9, 3));
    }
    {  // path data after the Path's first child started
        Writer w;
        w.graphic();
        w.with<13>(Args(13));
        w.call<5>(2, nullptr);
        w.call<6>(2);
        // Code 38 differs from the 9 above: the word is known to be in a Path, but the start tag
        // that would carry the data has already been finished by the child.
        EXPECT_EQ(R(w.call<68>()), W(38, 3));
    }
    {  // no start tag while commands are under way
        Writer w;
        w.graphic();
        w.with<13>(Args(13));
        w.call<68>();
        EXPECT_EQ(R(w.call<5>(2, nullptr)), W(38, 3));
    }
}

TEST(FXGPathWords, DataTextAndChildren) {
    {
        Writer w;
        w.graphic();
        // A data text keeps its own spelling, with its spaces and its L, while the same path given
        // as commands would come out as "M0 0 10 10".
        EXPECT_EQ(R(w.with<13>(Args(13).text("data", "M0 0 L 10 10"))), kOk);
        w.call<14>();
        EXPECT_NE(w.body().find("<Path data=\"M0 0 L 10 10\"/>"), std::string::npos) << w.body();
    }
    {  // a bad text: a warning and no data
        Writer w;
        w.graphic();
        // The refusal is only a warning, so the Path still opens and its other attributes are
        // written; `winding` shows that just the data was dropped.
        EXPECT_EQ(R(w.with<13>(Args(13).text("data", "M0 0 X").num("winding", 1))), W(7, 1));
        w.call<14>();
        EXPECT_NE(w.body().find("<Path winding=\"nonZero\"/>"), std::string::npos) << w.body();
    }
    {  // commands replace the text; data comes before the fill's start tag
        Writer w;
        w.graphic();
        w.with<13>(Args(13).text("data", "M9 9"));
        w.call<68>();
        // These commands must leave no trace of "M9 9" in the output. The data can still reach the
        // start tag because that tag is not finished until the fill begins.
        const ZTRealRecord z = V(0), t = V(10);
        w.call<63>(&z, &z, 0);
        w.call<64>(&t, &z, 0, 0);
        w.call<69>();
        w.call<5>(2, nullptr);
        w.with<31>(Args(31).colour("color", 255, 0, 0).real("alpha", 1));
        w.call<6>(2);
        w.call<14>();
        w.endGraphic();
        EXPECT_EQ(w.body(), std::string("<Graphic version=\"2.0\" xmlns=\"") + kFXGNS +
                                "\">\n  <Path data=\"M0 0 10 0\">\n    <fill>\n      <SolidColor color=\"#FF0000\"/>\n"
                                "    </fill>\n  </Path>\n</Graphic>");
    }
}

// ---- The parser, in table mode ------------------------------------------------------------

TEST(FXGPathParser, ReplaysCommandsIntoAHandlerTable) {
    // `result` is 0 for a good text and 9 for a bad one. `words` lists the calls made before the
    // parser stopped: commands are handed on as they are read, so "M0 0Z5" delivers 63 and 67 and
    // then fails on the 5.
    struct Case {
        const char* text;
        int32_t result;
        const char* words;
    };
    // A second decimal point starts a new number, so "M1.5.5" is the point (1.5, .5), yet a minus
    // right after an exponent does not, so "M1e2-3" fails before any call. An empty text is valid
    // and makes no call. T shares word 65 with Q, and S shares 66 with C.
    const Case cases[] = {
        {"M 10,20 30,40", 0, "63 64"},
        {"m1 2 3 4", 0, "63 64"},
        {"M0 0Z5", 9, "63 67"},
        {"L1 1", 9, ""},
        {"", 0, ""},
        {"M0 0A1 1", 9, "63"},
        {"M1e2 -3", 0, "63"},
        {"M1e2-3", 9, ""},
        {"M.5.5", 0, "63"},
        {"M1.5.5", 0, "63"},
        {"M0 0H10V5Q1 2 3 4T5 6C1 2 3 4 5 6S1 2 3 4z", 0, "63 64 64 65 65 66 66 67"},
        {"M0 0L1", 9, "63"},
        {"M0 0 ,\t\n1 1", 0, "63 64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host::FXGRecorder rec;
        EXPECT_EQ(zent::ParseFXGPathData(c.text, std::strlen(c.text), rec.context(), rec.table()), c.result);
        EXPECT_EQ(rec.wordList(), c.words);
        // Without a handler table the text is still parsed in full and must give the same result.
        EXPECT_EQ(zent::ParseFXGPathData(c.text, std::strlen(c.text), nullptr, nullptr), c.result);  // check only
    }
    host::FXGRecorder rec;
    // Eight calls: a move and a line from each of the M and m runs, then H, v, t and S. A
    // coordinate or control point the text does not give arrives as 0, not as the current point,
    // so a handler has to look at mode or hasControl before using it: H7 gives y=0 with mode=1.
    const char* text = "M 10,20 30,40m1 2 3 4H7v8t1 2S3 4 5 6";
    zent::ParseFXGPathData(text, std::strlen(text), rec.context(), rec.table());
    ASSERT_EQ(rec.calls.size(), 8u);
    EXPECT_EQ(rec.calls[0].text(), "MoveTo(x=10, y=20, relative=0)");
    EXPECT_EQ(rec.calls[1].text(), "LineTo(x=30, y=40, mode=0, relative=0)");
    EXPECT_EQ(rec.calls[3].text(), "LineTo(x=3, y=4, mode=0, relative=1)");
    EXPECT_EQ(rec.calls[4].text(), "LineTo(x=7, y=0, mode=1, relative=0)");
    EXPECT_EQ(rec.calls[5].text(), "LineTo(x=0, y=8, mode=2, relative=1)");
    EXPECT_EQ(rec.calls[6].text(),
              "QuadraticCurveTo(controlX=0, controlY=0, x=1, y=2, hasControl=0, relative=1)");
    EXPECT_EQ(rec.calls[7].text(),
              "CubicCurveTo(control1X=0, control1Y=0, control2X=3, control2Y=4, x=5, y=6, hasControl1=0, "
              "relative=0)");
    // The length bounds the text: a command cut off is an error.
    host::FXGRecorder cut;
    // Six bytes end the text at "M1 2L3", leaving the line without its y. The move before it has
    // already been delivered.
    EXPECT_EQ(zent::ParseFXGPathData("M1 2L3 4", 6, cut.context(), cut.table()), 9);
    EXPECT_EQ(cut.wordList(), "63");
}

// ---- Checksums ----------------------------------------------------------------------------

std::string Md5Hex(const std::string& bytes) {
    // One file per test process and call: tests run in parallel.
    static int serial = 0;
    const std::string file = host::TempDir() + "/fxg_digest_" + std::to_string(::getpid()) + "_" +
                             std::to_string(++serial) + ".bin";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before md5sum reads it.
    std::ofstream(file, std::ios::binary) << bytes;
    std::string out;
    EXPECT_EQ(host::Run("md5sum '" + file + "'", &out), 0);
    std::remove(file.c_str());
    // md5sum prints 32 hex digits and then the file name. The digits are raised to upper case
    // because the writer's checksums are compared as exact text.
    std::string hex = out.substr(0, 32);
    for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return hex;
}

// The four bytes of a single-precision value, low byte first: 10 gives 00 00 20 41. The length is
// passed explicitly because the bytes may be zero, and a zero would otherwise end the string.
std::string Float(float f) {
    unsigned char b[4];
    std::memcpy(b, &f, 4);  // little-endian on this platform
    return std::string(reinterpret_cast<char*>(b), 4);
}

using LastProc = ZentrovaError* (*)(void*, const char**);
using CurrentProc = ZentrovaError* (*)(void**, const char**);

TEST(FXGChecksums, PathDataDigestsAsCanonicalBytes) {
    // The Path's subtree: its name, then "data" and the commands as letters and floats.
    const std::string bytes = std::string("Path") + "data" + "M" + Float(0) + Float(0) + "L" + Float(10) +
                              Float(0) + "Z";
    // The 19 bytes are M and L with two floats each, 9 bytes apiece, and a lone Z. No separators
    // or terminators are digested.
    ASSERT_EQ(bytes.size(), 4u + 4u + 19u);
    const std::string expected = Md5Hex(bytes);
    // Two spellings of one path: comma or space, 1e1 for 10 and z for Z must not change the
    // digest.
    for (const char* data : {"M0 0L10 0Z", "M0,0 1e1 0.0z"}) {
        SCOPED_TRACE(data);
        Writer w(1);
        w.graphic();
        w.with<13>(Args(13).text("data", data));
        w.call<14>();
        const char* text = nullptr;
        ASSERT_EQ(reinterpret_cast<LastProc>(MainSuite()[ZENTROVA_MAIN_GET_LAST_CHECKSUM])(w.handle, &text), nullptr);
        EXPECT_STREQ(text, expected.c_str());
    }
}

TEST(FXGChecksums, CurrentAndLastElement) {
    // The two queries differ in their first argument: this one takes the address of the handle,
    // the other the handle itself. Mixing them up can still compile, because a void** converts to
    // void*.
    auto current = reinterpret_cast<CurrentProc>(MainSuite()[ZENTROVA_MAIN_GET_CURRENT_CHECKSUM]);
    auto last = reinterpret_cast<LastProc>(MainSuite()[ZENTROVA_MAIN_GET_LAST_CHECKSUM]);
    const char* text = nullptr;
    {
        Writer w;  // digests off
        w.graphic();
        EXPECT_EQ(R(current(&w.handle, &text)), (Rec{1, 28, 3}));
        EXPECT_EQ(R(last(w.handle, &text)), (Rec{2, 39, 3}));
    }
    Writer w(2);
    w.graphic();
    w.with<29>(Args(29).real("x", 5));
    // The open Group: its name and its x.
    ASSERT_EQ(current(&w.handle, &text), nullptr);
    // The Group has no children, so its digest is the same while it is open and after it has
    // closed.
    EXPECT_STREQ(text, Md5Hex(std::string("Group") + "x" + Float(5)).c_str());
    w.call<30>();
    ASSERT_EQ(last(w.handle, &text), nullptr);
    EXPECT_STREQ(text, Md5Hex(std::string("Group") + "x" + Float(5)).c_str());
    // Starting an element discards the last checksum, so it has to be fetched between an end call
    // and the next start.
    w.with<17>(Args(17));  // a new element: nothing closed since
    EXPECT_EQ(R(last(w.handle, &text)), (Rec{2, 39, 3}));
}

// The checksum queries (and a name mangling that fails) between every pair of calls, with
// digests on and off, and nothing to answer at many of them: the calls answer and write
// exactly what they do without the queries, and the write goes on to its end.
TEST(FXGChecksums, QueriesChangeNoCallAndNoByte) {
    auto current = reinterpret_cast<CurrentProc>(MainSuite()[ZENTROVA_MAIN_GET_CURRENT_CHECKSUM]);
    auto last = reinterpret_cast<LastProc>(MainSuite()[ZENTROVA_MAIN_GET_LAST_CHECKSUM]);
    using MangleProc = ZentrovaError* (*)(void**, const char*, const char**, int32_t);
    auto mangle = reinterpret_cast<MangleProc>(MainSuite()[ZENTROVA_MAIN_MANGLE_FXG_NAME]);
    const std::vector<std::function<ZentrovaError*(Writer&)>> script = {
        [](Writer& w) { return w.graphic(); },
        [](Writer& w) { return w.with<29>(Args(29).real("x", 5)); },
        [](Writer& w) { return w.with<13>(Args(13).text("data", "M0 0L10 0Z")); },
        [](Writer& w) { return w.call<14>(); },
        [](Writer& w) { return w.with<29>(Args(29)); },
        [](Writer& w) { return w.call<30>(); },
        [](Writer& w) { return w.call<30>(); },
        [](Writer& w) { return w.endGraphic(); },
    };
    for (const uint32_t digests : {0u, 2u}) {
        SCOPED_TRACE(digests);
        // Two writers run in step, and only `asked` gets the queries, so any difference in an
        // answer or in the output comes from them.
        Writer plain(digests), asked(digests);
        size_t refused = 0;
        for (const auto& step : script) {
            const char* text = nullptr;
            // The second round checks the queries after they have already been refused or answered
            // once at the same point.
            for (int k = 0; k < 2; ++k) {
                if (current(&asked.handle, &text)) ++refused;
                if (last(asked.handle, &text)) ++refused;
                if (mangle(&asked.handle, "", &text, 1)) ++refused;
            }
            EXPECT_EQ(R(step(asked)), R(step(plain)));
        }
        // Eight steps with two rounds of three queries make 48 tries. More than eight must be
        // refused, or the run would say little about refusals.
        EXPECT_GT(refused, script.size());
        EXPECT_EQ(asked.sink.data, plain.sink.data);
        // Two writers that stopped at the same error would also match, so the closing tag proves
        // that the script reached its end.
        EXPECT_NE(plain.body().find("</Graphic>"), std::string::npos) << plain.body();
    }
}

TEST(FXGChecksums, EmbedSourcesDigestInTheirNormalForm) {
    auto last = reinterpret_cast<LastProc>(MainSuite()[ZENTROVA_MAIN_GET_LAST_CHECKSUM]);
    // Both quote forms give the digest of the single-quoted form.
    const std::string expected = Md5Hex(std::string("BitmapImage") + "source" + "@Embed('a.png')");
    for (const char* source : {"@Embed('a.png')", "@Embed(\"a.png\")"}) {
        SCOPED_TRACE(source);
        Writer w(1);
        w.graphic();
        // fillMode is passed but is absent from the expected bytes: at 2 it adds nothing to the
        // digest.
        w.with<27>(Args(27).text("source", source).num("fillMode", 2));
        w.call<28>();
        const char* text = nullptr;
        ASSERT_EQ(last(w.handle, &text), nullptr);
        EXPECT_STREQ(text, expected.c_str());
    }
}

TEST(FXGChecksums, HandlerWithoutStream) {
    // Each call reports the lack of a stream by returning the address of the handler's own record,
    // so the pointer is good only while `h` lives.
    zent::PathDataChecksumHandler h(nullptr);
    EXPECT_EQ(h.moveTo(1.0, 2.0, 0), &h.record);
    EXPECT_EQ(h.closePath(), &h.record);
    EXPECT_STREQ(h.record.message, "No output stream.");
}

TEST(FXGEmbedSource, Normalised) {
    // Outer spaces are trimmed from every text, but double quotes turn into single ones only
    // inside an Embed form. That form is recognised in either case and keeps its spelling, so
    // "@embed" stays lower case, and a text of spaces alone becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"   ", ""},
        {"  x \"y\" ", "x \"y\""},
        {" @Embed(\"a.png\") ", "@Embed('a.png')"},
        {"@embed(\"a\")", "@embed('a')"},
    };
    for (const auto& c : cases) {
        std::string out;
        zent::NormalizeEmbedSource(c.first, std::strlen(c.first), out);
        EXPECT_EQ(out, c.second) << c.first;
    }
}

}  // namespace
