// Timelines, layers, frames, custom eases, sound envelopes, paths, edges and the morph
// elements as the host receives them: the words called, the reports, and the arguments the
// element rules decide (replayed geometry, counters, required attributes, forms).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader_kit.h"

namespace {

using reader_test::kNs;
using reader_test::Outcome;
using reader_test::Read;
using reader_test::ReadOptions;

ReadOptions Part(uint64_t words = 236) {
    ReadOptions o;
    o.checkRoot = false;
    o.words = words;
    return o;
}

// The first element of a part carries the namespace declaration.
std::string InNs(const std::string& xml) {
    const std::size_t end = xml.find_first_of(" />", 1);
    return xml.substr(0, end) + " xmlns=\"" + kNs + "\"" + xml.substr(end);
}

struct Case {
    const char* xml;
    const char* words;    // the words called, in order
    const char* reports;  // "code/severity" of each report
    const char* call;     // the text of one call ("" to skip)
};

void Check(const Case& c, uint64_t words = 236) {
    SCOPED_TRACE(c.xml);
    const Outcome out = Read(InNs(c.xml), Part(words));
    EXPECT_EQ(out.words(), c.words);
    EXPECT_EQ(out.reports(), c.reports);
    if (!c.call[0]) return;
    bool found = false;
    for (const auto& line : reader_test::Transcript(out.calls)) found = found || line == c.call;
    EXPECT_TRUE(found) << c.call << " among\n" << ::testing::PrintToString(reader_test::Transcript(out.calls));
}

TEST(AnimationElements, TimelinesLayersAndFrames) {
    const Case cases[] = {
        // the texts of a timeline are copies; absent ones are the empty text
        {"<DOMTimeline name=\"Scene 1\"/>", "2 203 204", "",
         "StartDOMTimelineV2(name=Scene 1, currentFrame=0, guides=, hrefDataBindingsFile=)"},
        {"<DOMTimeline currentFrame=\"3\"/>", "2 1", "6/3", ""},
        {"<DOMTimeline/>", "2 1", "6/3", ""},
        // an empty name is reported and passed: the timeline keeps what it holds
        {"<DOMTimeline name=\"\"/>", "2 1 203 204", "18/1",
         "StartDOMTimelineV2(name=, currentFrame=0, guides=, hrefDataBindingsFile=)"},
        {"<DOMTimeline name=\"a\" currentFrame=\"-1\"/>", "2 1 203 204", "18/1", ""},
        // a layer without attributes: every default
        {"<DOMLayer/>", "2 25 26", "",
         "StartDOMLayer(name=, color.red=79, color.green=79, color.blue=255, parentLayerIndex=-1, autoNamed=1, "
         "layerType=0, animationType=0, visible=1, locked=0, outline=0, current=0, heightMultiplier=1, "
         "heightLiteral=-1, open=1, poseLocations=(null), isSelected=0, useOutlineView=0, transparent=0, "
         "alphaPercent=50)"},
        {"<DOMLayer layerType=\"Mask\"/>", "2 1 25 26", "18/1", ""},
        {"<DOMLayer layerType=\"guide\" color=\"red\"/>", "2 1 25 26", "7/1", ""},
        // a frame needs its index; a negative one is no unsigned number and leaves 0
        {"<DOMFrame/>", "2 1", "6/3", ""},
        {"<DOMFrame index=\"-4\"/>", "2 1 27 28", "18/1", ""},
        {"<DOMFrame index=\"2\" acceleration=\"150\" tweenType=\"motion object\"/>", "2 1 27 28", "21/1", ""},
        {"<DOMFrame index=\"2\" bogus=\"1\"/>", "2 1 27 28", "15/2", ""},
    };
    for (const Case& c : cases) Check(c);

    const Outcome frame = Read(InNs("<DOMFrame index=\"2\" acceleration=\"150\"/>"), Part());
    EXPECT_EQ(frame.only(27).arg("acceleration"), "150 [150]");
    EXPECT_EQ(frame.only(27).arg("outPoint44"), "1073741823");
    EXPECT_EQ(frame.only(27).arg("keyMode"), "1536");
    EXPECT_EQ(frame.only(27).arg("motionTweenRotate"), "1");
}

// The newer timeline form with a table that holds it; the older one below, whose arguments
// leave hrefDataBindingsFile out. Each end is the newest the table holds.
TEST(AnimationElements, TimelineFormByTableSize) {
    const std::string xml = InNs("<DOMTimeline name=\"a\" hrefDataBindingsFile=\"b.xml\"/>");
    EXPECT_EQ(Read(xml, Part(203)).words(), "2 23 24");
    EXPECT_EQ(Read(xml, Part(204)).words(), "2 203 24");
    const Outcome newer = Read(xml, Part(205));
    EXPECT_EQ(newer.words(), "2 203 204");
    EXPECT_EQ(newer.only(203).arg("hrefDataBindingsFile"), "b.xml");
}

// Copied texts of every length reach the host whole, each apart from the others: a short
// one, a long one and one longer than the rest together, in one tag and in tags in a row.
TEST(AnimationElements, CopiedTimelineTextsOfAnyLength) {
    const std::string name(900, 'n'), guides(3000, 'g'), href = "data.xml";
    const std::string tag = "<DOMTimeline name=\"" + name + "\" guides=\"" + guides + "\" hrefDataBindingsFile=\"" +
                            href + "\"/>";
    const Outcome out = Read(InNs("<timelines>" + tag + tag + "</timelines>"), Part());
    ASSERT_EQ(out.words(), "2 5 203 204 203 204 6") << out.reports();
    EXPECT_EQ(out.reports(), "");
    for (const auto& call : out.calls) {
        if (call.word != 203) continue;
        EXPECT_EQ(call.arg("name"), name);
        EXPECT_EQ(call.arg("guides"), guides);
        EXPECT_EQ(call.arg("hrefDataBindingsFile"), href);
    }
}

TEST(AnimationElements, CustomEasesCountTheirPoints) {
    const Case cases[] = {
        // the target is found anywhere in the list; other names pass silently
        {"<CustomEase other=\"1\" target=\"scale\"><Point x=\"0\" y=\"0\"/><Point x=\"1\" y=\"1\"/></CustomEase>",
         "2 110 66 66 111", "", "StartCustomEase(target=2)"},
        {"<CustomEase target=\"Scale\"/>", "2 1 110 1 111", "18/1 2/3", "StartCustomEase(target=5)"},
        {"<CustomEase/>", "2 110 1 111", "2/3", "StartCustomEase(target=5)"},
        // one point: code 2 at the end, and the end still reaches the host
        {"<CustomEase target=\"all\"><Point/></CustomEase>", "2 110 66 1 111", "2/3",
         "StartPoint(x=0, y=0)"},
        {"<CustomEase><Point x=\"1e6\" y=\"2\" z=\"3\"/><Point/></CustomEase>", "2 110 1 66 66 111", "21/1",
         "StartPoint(x=1e+06 [1e6], y=2 [2])"},
    };
    for (const Case& c : cases) Check(c);

    // The read returns the record of the fatal report.
    const Outcome one = Read(InNs("<CustomEase><Point/></CustomEase>"), Part());
    EXPECT_TRUE(one.result.failed);
    EXPECT_EQ(one.result.code, 2);
    EXPECT_EQ(one.result.severity, 3u);
}

TEST(AnimationElements, SoundEnvelopesTakeEightPoints) {
    std::string points;
    for (int k = 0; k < 9; ++k) points += "<SoundEnvelopePoint mark44=\"" + std::to_string(k) + "\"/>";
    const Outcome out = Read(InNs("<DOMFrame index=\"0\"><SoundEnvelope a=\"1\">" + points + "</SoundEnvelope></DOMFrame>"),
                             Part());
    // the refused point is never pushed: its end tag is reported as unmatched
    EXPECT_EQ(out.words(), "2 27 116 118 118 118 118 118 118 118 118 1 1 117 28");
    EXPECT_EQ(out.reports(), "17/2 20/2");
    EXPECT_EQ(out.of(118).back()->arg("mark44"), "7");

    const Case cases[] = {
        // no point before the first envelope
        {"<DOMFrame index=\"0\"><SoundEnvelopePoint/></DOMFrame>", "2 27 1 1 28", "17/2 20/2", ""},
        // counts read as any number's leading integer; negative ones keep 0, unknown names bare
        {"<SoundEnvelope><SoundEnvelopePoint mark44=\"12.7\" level0=\"-3\" x=\"1\"/></SoundEnvelope>",
         "2 116 1 1 118 117", "18/1 15/2", "StartSoundEnvelopePoint(mark44=12, level0=0, level1=0)"},
    };
    for (const Case& c : cases) Check(c);
    const Outcome bare = Read(InNs("<SoundEnvelope><SoundEnvelopePoint x=\"1\"/></SoundEnvelope>"), Part());
    EXPECT_EQ(bare.only(1).error.attributeName, "");
}

TEST(AnimationElements, PathsAndEdgesReplayTheirGeometry) {
    const Case cases[] = {
        {"<Path data=\"M0 0L10 10\"/>", "2 68 12 7 8 13 69", "", "StartPath(data=M0 0L10 10, winding=0)"},
        {"<Path data=\"10 10\"/>", "2 68 12 1 13 69", "18/1", ""},
        {"<Path data=\"M0 0L10 10 x\" winding=\"nonZero\"/>", "2 68 12 7 8 1 13 69", "18/1",
         "StartPath(data=M0 0L10 10 x, winding=1)"},
        {"<Path/>", "2 68 69", "", "StartPath(data=(null), winding=0)"},
        {"<Path data=\"\" winding=\"EvenOdd\"/>", "2 1 68 69", "18/1", "StartPath(data=(null), winding=0)"},
        {"<Edge fillStyle1=\"2\"/>", "2 123 124", "",
         "StartEdge(fillStyle0=0, fillStyle1=2, strokeStyle=0, edges=(null), cubics=(null))"},
        {"<Edge edges=\"!0 0|10 10\" cubics=\"!0 0(;1 2 3 4 5 6);\"/>", "2 123 16 18 17 14 15 124", "", ""},
        // a faulty edges text is reported after what it replayed; the cubics still replay
        {"<Edge edges=\"!0 0|10\" cubics=\"!0 0(;1 2 3 4 5 6);\"/>", "2 123 16 1 17 14 15 124", "18/1", ""},
        {"<Edge edges=\"!0 0\" cubics=\"(\"/>", "2 123 16 1 124", "18/1", ""},
    };
    for (const Case& c : cases) Check(c);

    const Outcome bad = Read(InNs("<Path data=\"10 10\"/>"), Part());
    EXPECT_EQ(bad.only(1).error.attributeName, "path");
    EXPECT_EQ(bad.only(1).error.attributeValue, "10 10");
    const Outcome edge = Read(InNs("<Edge edges=\"!0 0|10\" cubics=\"(\"/>"), Part());
    ASSERT_EQ(edge.of(1).size(), 2u);
    EXPECT_EQ(edge.of(1)[0]->error.attributeName, "edge");
    EXPECT_EQ(edge.of(1)[1]->error.attributeName, "cubic");
    EXPECT_EQ(edge.of(1)[1]->error.attributeValue, "(");

    // A start the host answers with an error replays nothing.
    ReadOptions refusing = Part();
    refusing.setUp = [](host::KVDRecorder& r) {
        r.onCall = [&r](const host::RecordedCall& call) { return call.word == 68 ? r.stopRecord() : nullptr; };
    };
    const std::string words = Read(InNs("<Path data=\"M0 0L10 10\"/>"), refusing).words();
    EXPECT_EQ(words.rfind("2 68 1", 0), 0u) << words;
    EXPECT_EQ(words.find(" 12"), std::string::npos) << words;
}

TEST(AnimationElements, MorphElements) {
    const Case cases[] = {
        {"<MorphShape acceleration=\"150\" mappingType=\"linear walk\"/>", "2 1 152 153", "21/1",
         "StartMorphShape(acceleration=150, mappingType=3)"},
        {"<MorphShape bogus=\"1\"/>", "2 1 152 153", "15/2", ""},
        {"<MorphHint startPoint=\"1, 2\"/>", "2 115", "",
         "StartMorphHint(startPoint.x=256, startPoint.y=512, endPoint.x=0, endPoint.y=0, key=-1)"},
        {"<MorphSegment startPointA=\"115201, 0\" strokeIndex1=\"x\"/>", "2 1 1 154 155", "21/1 18/1", ""},
        {"<MorphCurves anchorPointB=\"nothing\" isLine=\"true\"/>", "2 1 158 159", "18/1", ""},
        {"<Nodes index=\"-2\" size=\"-2\"/>", "2 1 136 137", "18/1", ""},
        {"<Task script=\"s\"/>", "2 125", "", "StartTask(description=(null), script=s)"},
    };
    for (const Case& c : cases) Check(c);
}

// The small elements read in the start dispatch: unknown names and bad colours are
// reported without texts, counts are any number's leading integer and at least 0.
TEST(AnimationElements, InlineElements) {
    const Case cases[] = {
        {"<SolidColor color=\"red\"/>", "2 1 71", "7/1",
         "StartSolidColor(color.red=0, color.green=0, color.blue=0, alpha=1, colorReferenceID=0)"},
        {"<SolidColor color=\"#FF8000\" alpha=\"0.5\" colorReferenceID=\"-1\"/>", "2 1 71", "21/1",
         "StartSolidColor(color.red=255, color.green=128, color.blue=0, alpha=0.5 [0.5], colorReferenceID=0)"},
        {"<SolidColor colorReferenceID=\"65535.9\"/>", "2 71", "",
         "StartSolidColor(color.red=0, color.green=0, color.blue=0, alpha=1, colorReferenceID=65535)"},
        {"<MatteColor colorReferenceID=\"3\"/>", "2 1 217", "15/2",
         "StartMatteColor(color.red=255, color.green=255, color.blue=255, alpha=1)"},
        {"<FillStyle index=\"-2\"/>", "2 1 119 120", "18/1", "StartFillStyle(index=0)"},
        {"<StrokeStyle index=\"3.5\" x=\"1\"/>", "2 1 121 122", "15/2", "StartStrokeStyle(index=3)"},
        {"<MarkupElement/>", "2 168 169", "", "StartMarkupElement(referenceID=(null), markupChildID=-1, referenceType=0)"},
        {"<MarkupElement referenceType=\"Next\" markupChildID=\"-7\"/>", "2 1 168 169", "18/1", ""},
        {"<PrivateDataItem owner=\"o\" ref=\"x\"/>", "2 1 189 190", "18/1", "StartPrivateDataItem(owner=o, ref=0)"},
        {"<DOMShape isFloating=\"yes\" privateDataID=\"4\"/>", "2 1 57 58", "18/1", ""},
        {"<DOMTextRun any=\"1\"/>", "2 64 65", "", ""},
        {"<VideoDataHRefs href=\"v.flv\"/>", "2 138 139", "", "StartVideoDataHRefs(href=v.flv)"},
        {"<ClassDefinition value=\"c\"/>", "2 144 145", "", "StartClassDefinition(value=c)"},
        {"<AssetMapItem key=\"k\"/>", "2 148 149", "", "StartAssetMapItem(key=k)"},
        // the reference is looked for across the whole list
        {"<External other=\"1\" href=\"x.xml\"/>", "2 191 192", "", "StartExternal(href=x.xml)"},
        {"<External other=\"1\"/>", "2 1 1", "15/2 6/3", ""},
        {"<External href=\"\"/>", "2 1", "6/3", ""},
    };
    for (const Case& c : cases) Check(c);

    const Outcome colour = Read(InNs("<SolidColor color=\"red\" bad=\"1\"/>"), Part());
    for (const auto* report : colour.of(1)) {
        EXPECT_EQ(report->error.attributeName, "");
        EXPECT_EQ(report->error.attributeValue, "");
    }
    const Outcome index = Read(InNs("<FillStyle index=\"-2\"/>"), Part());
    EXPECT_EQ(index.only(1).error.attributeName, "index");
    EXPECT_EQ(index.only(1).error.attributeValue, "-2");
}

}  // namespace
