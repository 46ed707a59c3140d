// Element attributes as the FXG reader passes them: defaults, conversions, refused
// attributes, required ones, path data handed over twice, and files as other tools write
// them copied through the FXG writer.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/fxg/reader_kit.h"

namespace {

using fxgt::Doc;
using fxgt::ReadFixture;
using fxgt::ReadFXG;
using fxgt::Reports;

// One element's reports and the named arguments of its operation (word).
struct AttrCase {
    // Markup that Doc puts inside the Graphic root, so a case can hold several sibling elements,
    // such as a Library and then an instance of its Definition.
    const char* inner;
    int word;
    // The records as {category,code,severity} in the order they were reported, separated by
    // spaces. An empty string demands that nothing is reported.
    const char* reports;
    // Only the arguments named here are compared. A number read from the markup can carry its text
    // in brackets: alpha="2" gives "2 [2]", while a missing alpha gives a plain "1". An empty list
    // means the word must not be called at all.
    std::vector<std::pair<const char*, const char*>> args;
};

// The result of the read is not checked here, because some cases stop it on purpose. Such a stop
// shows as a record of severity 3 and a missing call.
void RunCases(const std::vector<AttrCase>& cases) {
    for (const AttrCase& c : cases) {
        host::FXGRecorder rec;
        ReadFXG(Doc(c.inner), rec);
        EXPECT_EQ(Reports(rec), c.reports) << c.inner;
        const host::RecordedCall* call = rec.find(c.word);
        if (c.args.empty()) {
            EXPECT_EQ(call, nullptr) << c.inner;
            continue;
        }
        // The loop below dereferences call. A failure here leaves RunCases, so the remaining cases
        // of that table are not run.
        ASSERT_NE(call, nullptr) << c.inner;
        for (const auto& a : c.args) EXPECT_EQ(call->arg(a.first), a.second) << c.inner << " " << a.first;
    }
}

// A number out of range is reported (12) but still passed as given, as with weight 300. A keyword
// that is not recognised is reported and replaced: caps="Round" arrives as 0. An attribute the
// element does not take gives 9, and a gradient placement value that was not given arrives as nan.
TEST(FXGReaderElements, PaintsAndStrokes) {
    // SolidColor takes six digits after # or a decimal number: 16711680 is 255 * 65536, so red is
    // 255 and the others 0. The 0x form and the three-digit form are reported with 4 and the
    // colour becomes black.
    RunCases({
        {"<Rect><fill><SolidColor/></fill></Rect>", 31, "",
         {{"color.red", "0"}, {"color.green", "0"}, {"color.blue", "0"}, {"alpha", "1"}}},
        {"<Rect><fill><SolidColor color=\"0xFF0000\"/></fill></Rect>", 31, "{1,4,1}", {{"color.red", "0"}}},
        {"<Rect><fill><SolidColor color=\"16711680\"/></fill></Rect>", 31, "",
         {{"color.red", "255"}, {"color.green", "0"}, {"color.blue", "0"}}},
        {"<Rect><fill><SolidColor color=\"#abc\" alpha=\"2\"/></fill></Rect>", 31, "{1,4,1} {1,12,1}",
         {{"color.red", "0"}, {"alpha", "2 [2]"}}},
        {"<Rect><stroke><SolidColorStroke dash1=\"3\" miterLimit=\"0.5\" weight=\"300\" caps=\"Round\"/></stroke></Rect>",
         38, "{1,12,1} {1,12,1} {1,12,1}",
         {{"miterLimit", "0.5 [0.5]"}, {"weight", "300 [300]"}, {"caps", "0"}, {"scaleMode", "1"}}},
        {"<Rect><fill><LinearGradient scaleY=\"2\" x=\"1\"/></fill></Rect>", 32, "{1,9,1}",
         {{"x", "1 [1]"}, {"y", "nan"}, {"scaleX", "nan"}}},
        {"<Rect><fill><RadialGradient weight=\"2\" focalPointRatio=\"-2\" spreadMethod=\"reflect\"/></fill></Rect>",
         34, "{1,9,1} {1,12,1}", {{"focalPointRatio", "-2 [-2]"}, {"spreadMethod", "1"}, {"scaleY", "nan"}}},
        // A gradient entry without a numeric ratio stops the read without a call.
        {"<Rect><fill><LinearGradient><GradientEntry ratio=\"x\"/></LinearGradient></fill></Rect>", 43,
         "{1,12,1} {1,3,3}", {}},
    });
}

// Keywords are matched by case: "nonZero" passes without a report, "NonZero" gives 12. The id "2a"
// is reported and still passed, unlike the id "9x" of a BitmapImage below, which becomes
// "undefined".
TEST(FXGReaderElements, ShapesAndGroups) {
    // The Group directly in a Definition accepts scaleGridLeft but not x, which is reported and
    // stays 0. For the instance it is the other way round: y is passed and scaleGridTop is
    // reported.
    RunCases({
        {"<Rect/>", 17, "",
         {{"width", "0"}, {"radiusX", "0"}, {"topLeftRadiusX", "nan"}, {"bottomLeftRadiusY", "nan"}}},
        {"<Rect height=\"-3\" winding=\"nonZero\" includeIn=\"s\"/>", 17, "{1,12,1} {1,9,1}", {{"height", "-3 [-3]"}}},
        {"<Ellipse radiusX=\"4\" width=\"2\"/>", 21, "{1,9,1}", {{"width", "2 [2]"}}},
        {"<Path winding=\"NonZero\"/>", 13, "{1,12,1}", {{"winding", "0"}, {"data", "(null)"}}},
        {"<Group alpha=\"1.5\" id=\"2a\" blendMode=\"multiply\" visible=\"no\"/>", 29, "{1,12,1} {1,12,1} {1,12,1}",
         {{"alpha", "1.5 [1.5]"}, {"id", "2a"}, {"blendMode", "10"}, {"visible", "1"}}},
        {"<Group viewWidth=\"3\" foo=\"1\"/>", 29, "{1,9,1} {1,9,1}", {{"attributes", "(null)"}}},
        {"<Library><Definition name=\"D\"><Group x=\"10\" scaleGridLeft=\"5\"/></Definition></Library>", 29,
         "{1,9,1}", {{"x", "0"}, {"scaleGridLeft", "5 [5]"}}},
        {"<Library><Definition name=\"D\"><Group/></Definition></Library><D scaleGridTop=\"1\" y=\"2\"/>", 15,
         "{1,9,1}", {{"name", "D"}, {"y", "2 [2]"}}},
    });
}

// A colour that can't be read becomes black, not the filter's default: GlowFilter starts from red
// 255, but color="red" gives red 0. Quality 2.9 is cut to 2 without a report (the 9 is for angle),
// while quality 4 is reported and falls back to 1.
TEST(FXGReaderElements, FiltersBitmapsMatricesAndColorTransforms) {
    // A colour matrix has twenty values. With nineteen the last is filled with 0, an unreadable
    // one becomes 0 in its place, and a twenty-first is dropped, with one report per matrix. A
    // source must match @Embed exactly, with no leading space and with matching quotes; otherwise
    // 18 is reported and the read stops before word 27.
    RunCases({
        {"<Rect><filters><BlurFilter/></filters></Rect>", 49, "",
         {{"blurX", "4"}, {"blurY", "4"}, {"quality", "1"}}},
        {"<Rect><filters><BlurFilter quality=\"2.9\" angle=\"3\"/></filters></Rect>", 49, "{1,9,1}", {{"quality", "2"}}},
        {"<Rect><filters><BlurFilter quality=\"4\"/></filters></Rect>", 49, "{1,12,1}", {{"quality", "1"}}},
        {"<Rect><filters><GlowFilter/></filters></Rect>", 51, "", {{"color.red", "255"}, {"color.green", "0"}}},
        {"<Rect><filters><GlowFilter type=\"outer\" color=\"red\"/></filters></Rect>", 51, "{1,9,1} {1,4,1}",
         {{"color.red", "0"}}},
        {"<Rect><filters><DropShadowFilter alphas=\"0.5\"/></filters></Rect>", 48, "", {{"alpha", "0.5 [0.5]"}}},
        {"<Rect><filters><GradientGlowFilter alphas=\"0.5\"/></filters></Rect>", 55, "{1,9,1}", {{"angle", "45"}}},
        {"<Rect><filters><BevelFilter type=\"sideways\"/></filters></Rect>", 50, "{1,12,1}",
         {{"type", "0"}, {"highlightColor.red", "255"}}},
        {"<Rect><filters><ColorMatrixFilter/></filters></Rect>", 52, "",
         {{"matrix", "1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 1 0"}}},
        {"<Rect><filters><ColorMatrixFilter matrix=\"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19\"/></filters></Rect>",
         52, "{1,12,1}", {{"matrix", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 0"}}},
        {"<Rect><filters><ColorMatrixFilter matrix=\"1,x,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21\"/></filters></Rect>",
         52, "{1,12,1}", {{"matrix", "1 0 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"}}},
        {"<BitmapImage source=\"@Embed('a.png')\" id=\"9x\"/>", 27, "{1,12,1}",
         {{"source", "@Embed('a.png')"}, {"id", "undefined"}, {"width", "nan"}, {"fillMode", "2"}}},
        {"<BitmapImage source=\"@Embed(&quot;a.png&quot;)\" includeIn=\"s\"/>", 27, "{1,9,1}",
         {{"source", "@Embed(\"a.png\")"}}},
        {"<BitmapImage source=\"@embed('a.png')\"/>", 27, "{1,18,2} {1,3,3}", {}},
        {"<BitmapImage source=\" @Embed('a.png')\"/>", 27, "{1,18,2} {1,3,3}", {}},
        {"<BitmapImage source=\"@Embed('a.png&quot;)\"/>", 27, "{1,18,2} {1,3,3}", {}},
        {"<Rect><transform><Transform><matrix><Matrix/></matrix></Transform></transform></Rect>", 44, "",
         {{"a", "1"}, {"b", "0"}, {"d", "1"}, {"ty", "0"}}},
        {"<Rect><transform><Transform><colorTransform><ColorTransform alphaOffset=\"300\"/></colorTransform>"
         "</Transform></transform></Rect>",
         47, "{1,12,1}", {{"alphaOffset", "300 [300]"}, {"redMultiplier", "1"}}},
    });
}

// A value that may be a number, a percentage or a keyword arrives as several arguments that must
// agree: "150%" gives 150 with lineHeightPercent 1, and "800" gives 800 with 0. Here color accepts
// the 0x form that SolidColor refuses.
TEST(FXGReaderElements, RichTextAttributes) {
    RunCases({
        {"<RichText/>", 23, "",
         {{"fontFamily", "Arial"}, {"fontSize", "12"}, {"lineHeight", "120"}, {"lineHeightPercent", "1"},
          {"locale", "en"}, {"kerning", "2"}, {"whiteSpaceCollapse", "2"}, {"backgroundColorKeyword", "1"},
          {"columnCountKeyword", "1"}, {"columnWidthKeyword", "1"}, {"firstBaselineOffsetKeyword", "1"},
          {"columnGap", "20"}, {"ligatureLevel", "1"}, {"id", "undefined"}}},
        {"<RichText color=\"0x00FF00\" fontSize=\"0\" lineHeight=\"150%\" baselineShift=\"10%\"/>", 23, "{1,12,1}",
         {{"color.green", "255"}, {"fontSize", "0 [0]"}, {"lineHeight", "150"}, {"lineHeightPercent", "1"},
          {"baselineShift", "10"}, {"baselineShiftKeyword", "1073741823"}}},
        {"<RichText lineHeight=\"800\" columnCount=\"60\" baselineShift=\"superscript\"/>", 23, "{1,12,1} {1,12,1}",
         {{"lineHeight", "800"}, {"lineHeightPercent", "0"}, {"columnCount", "60"}, {"columnCountKeyword", "0"},
          {"baselineShiftKeyword", "1"}}},
        {"<RichText winding=\"evenOdd\" includeIn=\"a\" textAlign=\"Center\" columnWidth=\"auto\"/>", 23,
         "{1,9,1} {1,9,1} {1,12,1}", {{"textAlign", "0"}, {"columnWidthKeyword", "1"}}},
        {"<RichText backgroundColor=\"#102030\" whiteSpaceCollapse=\"preserve\"/>", 23, "",
         {{"backgroundColorKeyword", "0"}, {"backgroundColor.red", "16"}, {"whiteSpaceCollapse", "1"}}},
    });
}

TEST(FXGReaderElements, PathDataIsHandedOverAsTextAndAsCommands) {
    const std::string xml = Doc("<Path data=\"M 10,20 30,40\"/>");
    host::FXGRecorder rec;
    EXPECT_EQ(ReadFXG(xml, rec), nullptr);
    // The second pair after M is a line without its letter, so 63 gets 10,20 and 64 gets 30,40.
    // Words 68 and 69 enclose the replay, all of it between the path's start (13) and end (14).
    EXPECT_EQ(rec.wordList(), "2 11 13 68 63 64 69 14 12");
    EXPECT_EQ(rec.find(13)->arg("data"), "M 10,20 30,40");
    EXPECT_EQ(rec.find(63)->arg("x"), "10");
    EXPECT_EQ(rec.find(64)->arg("y"), "40");

    const std::string written = fxgt::CopyThroughWriter(xml);
    EXPECT_NE(written.find("data=\"M10 20 30 40\""), std::string::npos) << written;
    // Equal first and last positions mean that the data was written once, though the writer
    // received it both as text and as commands. Both would also be equal if it were absent, which
    // the check above rules out.
    EXPECT_EQ(written.find("data="), written.rfind("data=")) << written;

    // Bad data: the commands before the fault, then 12 and the end of the replay.
    host::FXGRecorder bad;
    ReadFXG(Doc("<Path data=\"M 1 2 L x\"/>"), bad);
    EXPECT_EQ(Reports(bad), "{1,12,1}");
    // The report (1) comes after the move that could be read, and 69 still closes the replay.
    EXPECT_EQ(bad.wordList(), "2 11 13 68 63 1 69 14 12");

    // Copied, the writer leaves the bad data out with a warning (7) at the start; the commands
    // the reader replays after it leave the start's warning as the writer gave it.
    ZentrovaError* e = nullptr;
    const std::string copied = fxgt::CopyThroughWriter(Doc("<Path data=\"M 1 2 L x\"/>"), &e);
    EXPECT_EQ(e, nullptr);
    EXPECT_NE(copied.find("</Graphic>"), std::string::npos) << copied;
}

TEST(FXGReaderElements, FilesAsOtherToolsWriteThemCopyThroughTheWriter) {
    for (const char* name : {"shapes.fxg", "text.fxg"}) {
        SCOPED_TRACE(name);
        const std::string xml = ReadFixture(name);
        // Reading an empty stream also returns null, so an empty fixture has to be caught here.
        ASSERT_FALSE(xml.empty());
        host::FXGRecorder rec;
        EXPECT_EQ(ReadFXG(xml, rec), nullptr);
        for (const auto& c : rec.calls) {
            if (c.word != 1) continue;
            // The null result above does not prove this: a read cut off at the depth budget
            // returns null too, yet reports severity 3.
            EXPECT_LT(c.error.severity, 3u) << c.error.code << " " << c.error.attributeName;
        }
        ZentrovaError* e = nullptr;
        const std::string written = fxgt::CopyThroughWriter(xml, &e);
        EXPECT_EQ(e, nullptr);
        host::FXGRecorder again;
        EXPECT_EQ(ReadFXG(written, again), nullptr);
        // The writer can change the spelling, as it does with the path data above, so the calls
        // are compared without their source texts.
        EXPECT_EQ(fxgt::CallsWithoutSources(again), fxgt::CallsWithoutSources(rec)) << written;
    }
}

}  // namespace
