// Path data in both forms, edge strings, and the shapes that hold them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "host/jsx_recorder.h"
#include "tests/jsx/jsx_kit.h"
#include "writer/path_strings.h"

namespace {

using namespace zent;
using testj::FlatArgs;
using testj::JSX;
using testw::R;
using testw::W;

// Path, path data open, the commands, path data closed, Path end.
std::string CompactPath(JSX& j) {
    // The checks are EXPECT because this helper returns a string: GoogleTest's ASSERT macros leave
    // with a bare return, which compiles in void functions only. After a failed step the path is
    // still built to its end.
    EXPECT_EQ(j.startPath(), nullptr);
    EXPECT_EQ(j.call<kJSXWord_StartPathData>(), nullptr);
    EXPECT_EQ(j.move(10, 20), nullptr);
    EXPECT_EQ(j.line(15, 20), nullptr);
    EXPECT_EQ(j.line(5, 20), nullptr);
    EXPECT_EQ(j.line(300, 20), nullptr);
    EXPECT_EQ(j.close(), nullptr);
    // A move after the close starts a second figure inside the same data attribute; no new
    // StartPathData is needed.
    EXPECT_EQ(j.move(0, 0), nullptr);
    EXPECT_EQ(j.quadratic(10, 0, 20, 0), nullptr);
    EXPECT_EQ(j.call<kJSXWord_EndPathData>(), nullptr);
    EXPECT_EQ(j.call<kJSXWord_EndPath>(), nullptr);
    return j.out();
}

TEST(JSXPathData, CompactForm) {
    JSX j;
    // The space before the slash belongs to the expected text. Data written command by command
    // leaves it, while data handed to startPath does not.
    EXPECT_EQ(CompactPath(j), "<Path data=\"ABkDIIAyAAIhkAAMAuGAAAgAAAAAQBkAABkAA\" />");
    EXPECT_REPARSES(j.out());
}

TEST(JSXPathData, VerboseFormAndGuideLayers) {
    JSX j;
    ASSERT_EQ(j.setFlag(testj::kVerboseKey, 1), nullptr);
    ASSERT_EQ(j.startPath(), nullptr);
    ASSERT_EQ(j.call<kJSXWord_StartPathData>(), nullptr);
    ASSERT_EQ(j.move(10, 20.5), nullptr);
    ASSERT_EQ(j.line(0, 0), nullptr);
    ASSERT_EQ(j.close(), nullptr);
    ASSERT_EQ(j.close(), nullptr);  // a second close adds nothing
    ASSERT_EQ(j.call<kJSXWord_EndPathData>(), nullptr);
    ASSERT_EQ(j.call<kJSXWord_EndPath>(), nullptr);
    // A real written after the verbose path keeps its own notation.
    FlatArgs rect(kJSXOps[kJSXWord_StartDOMRectangleObject]);
    rect.real("objectWidth", 0.25).real("objectHeight", 3);
    ASSERT_EQ(j.with<kJSXWord_StartDOMRectangleObject>(rect), nullptr);
    // The rectangle's start tag has no closing bracket yet, because neither a child nor an end
    // word has followed it.
    EXPECT_EQ(j.out(), "<Path data=\"moveTo(10,20.5).lineTo(0,0).closePath()\" />\n"
                       "<DOMRectangleObject objectWidth=\"0.25\" objectHeight=\"3\"");

    JSX g;  // inside a guide layer the compact form, and the key reads 0
    ASSERT_EQ(g.setFlag(testj::kVerboseKey, 1), nullptr);
    FlatArgs layer(kJSXOps[kJSXWord_StartDOMLayer]);
    layer.number("layerType", 3);
    ASSERT_EQ(g.with<kJSXWord_StartDOMLayer>(layer), nullptr);
    // 7 is neither of the two answers expected below, so a word that reports success without
    // storing a value fails the check.
    uint32_t value = 7;
    // The word takes the address of this pointer and stores through it, so the result lands in
    // value.
    void* out = &value;
    ASSERT_EQ(g.call<kJSXWord_GetExportProperty>(testj::kVerboseKey, static_cast<void*>(&out)), nullptr);
    EXPECT_EQ(value, 0u);
    ASSERT_EQ(g.startPath(), nullptr);
    ASSERT_EQ(g.call<kJSXWord_StartPathData>(), nullptr);
    ASSERT_EQ(g.move(10, 20), nullptr);
    ASSERT_EQ(g.call<kJSXWord_EndPathData>(), nullptr);
    ASSERT_EQ(g.call<kJSXWord_EndPath>(), nullptr);
    ASSERT_EQ(g.call<kJSXWord_EndDOMLayer>(), nullptr);
    // The verbose flag is still set here, yet the data is compact: the layer overrides the flag. A
    // search is enough because the layer's own attributes are not the subject.
    EXPECT_NE(g.out().find("<Path data=\"ABkDI\" />"), std::string::npos) << g.out();
    // Once the layer has ended the key reads 1 again, so the layer masks the setting without
    // clearing it.
    ASSERT_EQ(g.call<kJSXWord_GetExportProperty>(testj::kVerboseKey, static_cast<void*>(&out)), nullptr);
    EXPECT_EQ(value, 1u);
    EXPECT_REPARSES(g.out());
}

// Coordinates are cut to whole tenths: -3.7 becomes -37 and 3.7 becomes 37, whose texts differ in
// one character. -0.04 is -0.4 tenths and is cut to 0, so no trace of its minus sign may remain.
TEST(JSXPathData, NegativeTenthsTruncateTowardZero) {
    struct Case {
        double x;
        const char* data;
    } cases[] = {{-0.5, "AgFAA"}, {-3.7, "AglAA"}, {3.7, "AAlAA"}, {-0.04, "AAAAA"}};
    for (const Case& c : cases) {
        JSX j;
        ASSERT_EQ(j.startPath(), nullptr);
        ASSERT_EQ(j.call<kJSXWord_StartPathData>(), nullptr);
        ASSERT_EQ(j.move(c.x, 0), nullptr);
        ASSERT_EQ(j.call<kJSXWord_EndPathData>(), nullptr);
        // EndPathData closes the quote and leaves a space. The tag stays open because the Path
        // itself has not ended.
        EXPECT_EQ(j.out(), std::string("<Path data=\"") + c.data + "\" ") << c.x;
    }
}

TEST(JSXPathData, CoordinatesThatCannotBeEncoded) {
    const double inf = std::numeric_limits<double>::infinity();
    // The first four values are refused in both forms. 20000 is finite and fails in the compact
    // form alone, where the difference from the previous point is limited.
    const double bad[] = {std::nan(""), inf, -inf, 1e12, 20000};
    for (bool verbose : {false, true}) {
        for (double v : bad) {
            // A new writer for each value keeps the state left by one refused line out of the next
            // case.
            JSX j;
            ASSERT_EQ(j.setFlag(testj::kVerboseKey, verbose ? 1 : 0), nullptr);
            ASSERT_EQ(j.startPath(), nullptr);
            ASSERT_EQ(j.call<kJSXWord_StartPathData>(), nullptr);
            // This move gives the line a previous point at 0, so the difference to encode equals v
            // itself.
            ASSERT_EQ(j.move(0, 0), nullptr);
            // This is a copy, taken before the bad line, to show that a refused command leaves no
            // partial text in the data.
            const std::string kept = j.state->pathData;
            if (verbose && v == 20000) {
                EXPECT_EQ(j.line(v, 0), nullptr);  // the verbose form has no difference limit
                continue;
            }
            EXPECT_EQ(R(j.line(v, 0)), W(11, 2)) << v << " verbose " << verbose;
            EXPECT_EQ(j.state->pathData, kept);
        }
        JSX n;  // a missing coordinate record
        ASSERT_EQ(n.setFlag(testj::kVerboseKey, verbose ? 1 : 0), nullptr);
        ASSERT_EQ(n.startPath(), nullptr);
        ASSERT_EQ(n.call<kJSXWord_StartPathData>(), nullptr);
        const ZTRealRecord y = testw::Real(0);
        // The null x record gets the same answer as a number that cannot be encoded, code 11 at
        // severity 2, in both forms.
        EXPECT_EQ(R(n.call<kJSXWord_MoveTo>(nullptr, &y, 0u)), W(11, 2));
    }
}

TEST(JSXPathData, PhasesAndCommandStates) {
    JSX a;  // path data without a Path
    // Each case below has its own writer, because after a severity-3 error later words return the
    // same record and would hide their own result.
    EXPECT_EQ(R(a.call<kJSXWord_StartPathData>()), W(38, 3));
    JSX b;
    ASSERT_EQ(b.startPath(), nullptr);
    EXPECT_EQ(R(b.call<kJSXWord_EndPathData>()), W(38, 3));
    JSX c;  // a close, or a line, before any move
    ASSERT_EQ(c.startPath(), nullptr);
    ASSERT_EQ(c.call<kJSXWord_StartPathData>(), nullptr);
    // Code 9 marks a command with no current point, while 38 above marks a call in the wrong
    // phase. The repeated close in the verbose test passes because a move came before it.
    EXPECT_EQ(R(c.close()), W(9, 3));
    JSX d;
    ASSERT_EQ(d.startPath(), nullptr);
    ASSERT_EQ(d.call<kJSXWord_StartPathData>(), nullptr);
    EXPECT_EQ(R(d.line(1, 1)), W(9, 3));
    JSX e;  // empty path data writes no attribute
    ASSERT_EQ(e.startPath(), nullptr);
    ASSERT_EQ(e.call<kJSXWord_StartPathData>(), nullptr);
    ASSERT_EQ(e.call<kJSXWord_EndPathData>(), nullptr);
    ASSERT_EQ(e.call<kJSXWord_EndPath>(), nullptr);
    // With no command there is no attribute and also no space before the slash.
    EXPECT_EQ(e.out(), "<Path/>");
}

TEST(JSXPathData, HostDataIsEscapedAndFlushedBeforeChildren) {
    JSX j;
    ASSERT_EQ(j.startPath("M0 0\"<"), nullptr);
    ASSERT_EQ(j.call<kJSXWord_EndPath>(), nullptr);
    // Host data is not checked as path commands; it is kept as text, with the quote and the angle
    // bracket escaped so that the attribute stays whole.
    EXPECT_EQ(j.out(), "<Path data=\"M0 0&quot;&lt;\"/>");
    EXPECT_REPARSES(j.out());

    JSX f;  // a foreign first child: the pending data goes into the Path's start tag first
    ASSERT_EQ(f.startPath("AAAAA"), nullptr);
    ASSERT_EQ(f.call<kJSXWord_StartForeignElement>("x", nullptr, "p", "urn:a"), nullptr);
    ASSERT_EQ(f.call<kJSXWord_EndForeignElement>("x", "p", "urn:a"), nullptr);
    ASSERT_EQ(f.call<kJSXWord_EndPath>(), nullptr);
    EXPECT_EQ(f.out(), "<Path data=\"AAAAA\">\n  <p:x xmlns:p=\"urn:a\"/>\n</Path>");
    EXPECT_REPARSES(f.out());
}

TEST(JSXEdges, StringsBuiltCallByCall) {
    JSX j;
    ASSERT_EQ(j.call<kJSXWord_StartEdge>(0u, 0u, 0u, static_cast<const char*>(nullptr),
                                         static_cast<const char*>(nullptr)),
              nullptr);
    ASSERT_EQ(j.call<kJSXWord_EdgeMoveTo>(0, 0), nullptr);
    // Coordinates are written divided by 256: 256, 512, 768 and 1024 come out as 1, 2, 3 and 4.
    ASSERT_EQ(j.call<kJSXWord_EdgeLineTo>(256, 0, 0, 1u), nullptr);
    ASSERT_EQ(j.call<kJSXWord_EdgeLineTo>(512, 0, 0, 1u), nullptr);
    ASSERT_EQ(j.call<kJSXWord_EdgeQuadraticCurveTo>(768, 256, 1024, 0, 1, 1u), nullptr);
    ASSERT_EQ(j.call<kJSXWord_EndEdge>(), nullptr);
    // The style 1 passed with three calls appears once, as S1 after the move, and the two lines
    // share one bar. The fifth argument, 1, gives the curve its bracket mark.
    EXPECT_EQ(j.out(), "<Edge edges=\"!0 0S1|1 0 2 0]3 1 4 0\"/>");
    EXPECT_REPARSES(j.out());

    JSX given;  // strings given at the start are checked; a malformed one is a warning
    EXPECT_EQ(R(given.call<kJSXWord_StartEdge>(1u, 0u, 0u, "!0 0|1 0", "(;")), W(7, 1));
    ASSERT_EQ(given.call<kJSXWord_EndEdge>(), nullptr);
    // The well-formed string is kept and the malformed one dropped. Of the three leading numbers
    // only the nonzero one is written.
    EXPECT_EQ(given.out(), "<Edge fillStyle0=\"1\" edges=\"!0 0|1 0\"/>");
    JSX outside;
    // An edge command outside an Edge is just a warning, unlike path data outside a Path, which is
    // severity 3.
    EXPECT_EQ(R(outside.call<kJSXWord_EdgeMoveTo>(0, 0)), W(41, 1));
}

TEST(JSXEdges, WrittenStringsReplayAsJSXWords) {
    // This is the string the previous test expects from the writer, so the two tests together
    // cover writing and reading back.
    const std::string edges = "!0 0S1|1 0 2 0]3 1 4 0";
    host::JSXRecorder rec;
    EXPECT_EQ(rec.words(), 212u);
    ASSERT_EQ(ParseEdges(edges.data(), edges.size(), rec.context(), rec.table()), 0);
    // Four calls come back: the shared bar yields two separate line words, and S1 makes no call of
    // its own.
    EXPECT_EQ(rec.wordList(), "16 18 18 19");
    // The parser multiplies by 256 again, so the written 1 returns as 256.
    EXPECT_EQ(rec.calls[1].arg("x"), "256");
    EXPECT_EQ(rec.calls[3].arg("alternateForm"), "1");
}

TEST(JSXShapes, PaintOfAShapeGetsAFillWrapper) {
    FlatArgs oval(kJSXOps[kJSXWord_StartDOMOvalObject]);
    oval.real("objectWidth", 10).real("objectHeight", 20).number("closePath", 1);
    const ZTRealRecord opaque = testw::Real(1);
    JSX j;
    ASSERT_EQ(j.with<kJSXWord_StartDOMOvalObject>(oval), nullptr);
    ASSERT_EQ(j.call<kJSXWord_StartSolidColor>(uint16_t{255}, uint16_t{0}, uint16_t{0}, &opaque), nullptr);
    // No end word is called for the Paint. Ending the oval also closes the Fill wrapper that the
    // writer opened by itself.
    ASSERT_EQ(j.call<kJSXWord_EndDOMOvalObject>(), nullptr);
    EXPECT_EQ(j.out(),
              "<DOMOvalObject objectWidth=\"10\" objectHeight=\"20\">\n"
              "  <Fill>\n"
              "    <Paint type=\"SolidColor\" color=\"#FF0000\"/>\n"
              "  </Fill>\n"
              "</DOMOvalObject>");
    EXPECT_REPARSES(j.out());

    JSX plain;  // a Paint by the plain start word stands alone
    ASSERT_EQ(plain.with<kJSXWord_StartDOMOvalObject>(oval), nullptr);
    ASSERT_EQ(plain.call<kJSXWord_StartFillStyle>(1u), nullptr);
    ASSERT_EQ(plain.call<kJSXWord_EndFillStyle>(), nullptr);
    ASSERT_EQ(plain.call<kJSXWord_EndDOMOvalObject>(), nullptr);
    // The search text has no opening bracket, so it would find both the start and the end tag of a
    // wrapper.
    EXPECT_EQ(plain.out().find("Fill>"), std::string::npos) << plain.out();
    EXPECT_NE(plain.out().find("<Paint index=\"1\"/>"), std::string::npos) << plain.out();

    JSX shape;  // a Paint under a DOMShape stands alone too
    ASSERT_EQ(shape.plain<kJSXWord_StartDOMShape>(), nullptr);
    ASSERT_EQ(shape.call<kJSXWord_StartSolidColor>(uint16_t{0}, uint16_t{0}, uint16_t{0}, &opaque), nullptr);
    ASSERT_EQ(shape.call<kJSXWord_EndDOMShape>(), nullptr);
    // Black is left out as the default colour, so the type is the one attribute that remains.
    EXPECT_EQ(shape.out(), "<DOMShape>\n  <Paint type=\"SolidColor\"/>\n</DOMShape>");
    // Ovals and rectangles need a finite width and height.
    JSX sized;
    FlatArgs infinite(kJSXOps[kJSXWord_StartDOMRectangleObject]);
    infinite.real("objectWidth", std::numeric_limits<double>::infinity()).real("objectHeight", 1);
    EXPECT_EQ(R(sized.with<kJSXWord_StartDOMRectangleObject>(infinite)), W(2, 3));
    // The temporary writer lives until the full expression ends, so it still exists while its
    // result is read.
    EXPECT_EQ(R(JSX().plain<kJSXWord_StartDOMOvalObject>()), testw::kOk);
    // An end for another element while the Paint is innermost is refused.
    JSX mismatch;
    ASSERT_EQ(mismatch.call<kJSXWord_StartFillStyle>(0u), nullptr);
    EXPECT_EQ(R(mismatch.call<kJSXWord_EndPath>()), W(12, 2));
}

}  // namespace
