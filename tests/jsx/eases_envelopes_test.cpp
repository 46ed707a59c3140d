// Suite 14's custom eases and sound envelopes with their counted children, and the small
// record elements: includes, tasks, typed values and printer settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/jsx/steps_kit.h"

namespace {

using namespace zent;
using testj::FlatArgs;
using testj::Sequence;
using testj::Step;
using testw::W;

// Drives the writer through tables of call sequences and compares the text and the result of the
// calls with what each row expects. A step names a word, may fill its flat arguments and may
// expect a warning or refusal. Where a step ends in true, the expected text starts just after that
// step's attributes, so it opens with the ">" that closes the tag. The rows that end in a refused
// word close with false, and their text stops at the last thing written before the refusal. The
// helpers here fill the arguments that several rows share.
void Origin(FlatArgs& a) { a.real("x", 0.0).real("y", 0.0); }
void Corner(FlatArgs& a) { a.real("x", 1.0).real("y", 1.0); }
void Level(FlatArgs& a) { a.number("mark44", 100).number("level0", 32768); }

// The number of points is checked by the end word, not by the points themselves: with one point
// the start tag and the point are already written, and only the closing tag is missing from the
// expected text. The count begins afresh at the ease, so two points in the enclosing collection
// plus one inside it still make one.
TEST(JSXEasesEnvelopesRecords, CustomEaseCountsItsPoints) {
    // The target codes run over six names: 0, the value when none is set, gives "position" and 5
    // gives "all". Code 6 equals the table's size and drops the attribute without a complaint,
    // while 7 is refused before anything is written.
    const std::vector<Sequence> table = {
        {"two points",
         {{kJSXWord_StartCustomEase}, {kJSXWord_StartPoint, Origin}, {kJSXWord_StartPoint, Corner},
          {kJSXWord_EndCustomEase}},
         "<CustomEase target=\"position\">\n  <Point x=\"0.0\" y=\"0.0\"/>\n  <Point x=\"1.0\" y=\"1.0\"/>\n"
         "</CustomEase>"},
        {"one point: the end is refused",
         {{kJSXWord_StartCustomEase, [](FlatArgs& a) { a.number("target", 5); }},
          {kJSXWord_StartPoint, Origin},
          {kJSXWord_EndCustomEase, nullptr, W(36, 2)}},
         "<CustomEase target=\"all\">\n  <Point x=\"0.0\" y=\"0.0\"/>",
         false},
        {"points before the ease do not count",
         {{kJSXWord_StartCollection, [](FlatArgs& a) { a.number("id", kvdprop_id::tweens); }},
          {kJSXWord_StartPoint, Origin}, {kJSXWord_StartPoint, Origin},
          {kJSXWord_StartCustomEase, [](FlatArgs& a) { a.number("target", 1); }, {}, true},
          {kJSXWord_StartPoint, Corner},
          {kJSXWord_EndCustomEase, nullptr, W(36, 2)}},
         ">\n    <Point x=\"1.0\" y=\"1.0\"/>",
         false},
        {"a target equal to its table's size is left out",
         {{kJSXWord_StartCustomEase, [](FlatArgs& a) { a.number("target", 6); }}, {kJSXWord_StartPoint, Origin},
          {kJSXWord_StartPoint, Corner}, {kJSXWord_EndCustomEase}},
         "<CustomEase>\n  <Point x=\"0.0\" y=\"0.0\"/>\n  <Point x=\"1.0\" y=\"1.0\"/>\n</CustomEase>"},
        {"a target past its table",
         {{kJSXWord_StartCustomEase, [](FlatArgs& a) { a.number("target", 7); }, W(9, 3)}},
         "",
         false},
    };
    testj::RunSequences(table);
}

// The envelope's direct parent must be a frame. The row with an envelope inside an envelope has a
// frame further out and is still refused. Unlike a custom ease, an envelope may end with no points
// at all, and then collapses to an empty tag.
TEST(JSXEasesEnvelopesRecords, SoundEnvelopeInAFrameOnly) {
    // Not const, because the last row is built by the loop below and appended before the run.
    std::vector<Sequence> table = {
        {"under a layer", {{kJSXWord_StartDOMLayer, nullptr, {}, true}, {kJSXWord_StartSoundEnvelope, nullptr, W(13, 2)}},
         "", false},
        {"at the root", {{kJSXWord_StartSoundEnvelope, nullptr, W(13, 2)}}, "", false},
        {"inside an envelope",
         {{kJSXWord_StartDOMFrame}, {kJSXWord_StartSoundEnvelope, nullptr, {}, true},
          {kJSXWord_StartSoundEnvelope, nullptr, W(13, 2)}},
         "", false},
        {"in a frame",
         {{kJSXWord_StartDOMFrame, nullptr, {}, true}, {kJSXWord_StartSoundEnvelope},
          {kJSXWord_StartSoundEnvelopePoint, Level}, {kJSXWord_StartSoundEnvelopePoint},
          {kJSXWord_EndSoundEnvelope}, {kJSXWord_EndDOMFrame}},
         ">\n  <SoundEnvelope>\n    <SoundEnvelopePoint mark44=\"100\" level0=\"32768\"/>\n"
         "    <SoundEnvelopePoint/>\n  </SoundEnvelope>\n</DOMFrame>"},
        {"an empty envelope", {{kJSXWord_StartDOMFrame, nullptr, {}, true}, {kJSXWord_StartSoundEnvelope},
          {kJSXWord_EndSoundEnvelope}, {kJSXWord_EndDOMFrame}},
         ">\n  <SoundEnvelope/>\n</DOMFrame>"},
    };
    // Eight points are written, the ninth is refused.
    Sequence nine{"nine points", {{kJSXWord_StartDOMFrame, nullptr, {}, true}, {kJSXWord_StartSoundEnvelope}}, "", false};
    // Each point adds its own leading newline, so the text needs no trimming after the eighth and
    // shows no trace of the ninth. The envelope stays open in it.
    std::string out = ">\n  <SoundEnvelope>";
    for (int k = 0; k < 8; ++k) {
        nine.steps.push_back({kJSXWord_StartSoundEnvelopePoint, Level});
        out += "\n    <SoundEnvelopePoint mark44=\"100\" level0=\"32768\"/>";
    }
    // This point has the same arguments as the eight before it, so only the count can cause the
    // refusal.
    nine.steps.push_back({kJSXWord_StartSoundEnvelopePoint, Level, W(13, 2)});
    // Taken after the last append, since growing the string may move its buffer.
    nine.out = out.c_str();
    table.push_back(nine);
    testj::RunSequences(table);
}

// Sets the fields whose defaults are not zero. A number left unset reads as 0, which for
// storyBoardMargin or centerVertical differs from the default and would be written out. Fields
// such as layout and platform are missing here because 0 is already their default.
void PrinterDefaults(FlatArgs& a) {
    for (const char* m : {"pageMarginLeft", "pageMarginTop", "pageMarginRight", "pageMarginBottom"}) a.number(m, 360);
    a.number("storyBoardMargin", 180).number("centerHorizontal", 1).number("centerVertical", 1);
    a.real("scale", 100.0).number("frameCountAcrossPage", 3);
}

// Each row is one start word that writes a whole element, so no end word follows. Rows name a
// default such as itemIcon 2 or loadImmediate 1 explicitly, because an unset number would be 0 and
// count as a change.
TEST(JSXEasesEnvelopesRecords, WholeRecordElements) {
    const std::vector<Sequence> table = {
        {"include at its defaults",
         {{kJSXWord_StartInclude, [](FlatArgs& a) { a.text("href", "a.as").number("itemIcon", 2).number("loadImmediate", 1); }}},
         "<Include href=\"a.as\"/>"},
        {"include away from them; a negative icon is written, loading only for 1",
         {{kJSXWord_StartInclude,
           [](FlatArgs& a) {
               // loadImmediate 2 comes out as "false", since for this flag no number but 1 means
               // true.
               a.text("href", "b").number("itemIcon", -1).number("loadImmediate", 2).text("itemID", "id1");
               a.number("lastModified", 7);
           }}},
         "<Include href=\"b\" itemIcon=\"-1\" loadImmediate=\"false\" itemID=\"id1\" lastModified=\"7\"/>"},
        {"include without href", {{kJSXWord_StartInclude, [](FlatArgs& a) { a.number("itemIcon", 2).number("loadImmediate", 1); }}},
         "<Include/>"},
        {"task", {{kJSXWord_StartTask, [](FlatArgs& a) { a.text("description", "d<").text("script", "s"); }}},
         "<Task description=\"d&lt;\" script=\"s\"/>"},
        {"empty task", {{kJSXWord_StartTask}}, "<Task/>"},
        {"typed value", {{kJSXWord_StartPD, [](FlatArgs& a) { a.text("n", "k").number("t", 1).text("v", "5"); }}},
         "<PD n=\"k\" t=\"i\" v=\"5\"/>"},
        {"typed value of the default type", {{kJSXWord_StartPD, [](FlatArgs& a) { a.text("n", "k").text("v", "x"); }}},
         "<PD n=\"k\" v=\"x\"/>"},
        {"a type equal to its table's size", {{kJSXWord_StartPD, [](FlatArgs& a) { a.text("n", "k").number("t", 6); }}},
         "<PD n=\"k\"/>"},
        {"a type past its table", {{kJSXWord_StartPD, [](FlatArgs& a) { a.text("n", "k").number("t", 7); }, W(9, 3)}},
         "", false},
        {"printer settings at their defaults", {{kJSXWord_StartPrinterSettings, PrinterDefaults}}, "<PrinterSettings/>"},
        {"a page margin clamped",
         {{kJSXWord_StartPrinterSettings, [](FlatArgs& a) { PrinterDefaults(a); a.number("pageMarginLeft", 100); }, W(3, 1)}},
         "<PrinterSettings pageMarginLeft=\"239\"/>"},
        {"printer settings away from their defaults",
         {{kJSXWord_StartPrinterSettings,
           [](FlatArgs& a) {
               // The defaults go in first so that the later calls replace them.
               PrinterDefaults(a);
               // 300000 is above the margin's upper limit and becomes 230400; the row before shows
               // the lower limit, where 100 becomes 239.
               a.number("pageMarginBottom", 300000).number("storyBoardMargin", 0).number("centerVertical", 0);
               // disablePostscript accepts any non-zero number as true, unlike loadImmediate
               // above. Scale 0.5 is raised to 1, and layout 4 is the last code with a name.
               a.number("disablePostscript", 2).real("scale", 0.5).number("layout", 4).number("framesToPrint", 1);
               // 200 frames are cut to 128. That is the third clamped value in this call, yet a
               // single warning is expected for all of them.
               a.number("labelPages", 1).number("frameCountAcrossPage", 200).number("platform", 1);
               a.text("modeData", "m").text("namesData", "n");
           },
           W(3, 1)}},
         "<PrinterSettings pageMarginBottom=\"230400\" storyBoardMargin=\"0\" centerVertical=\"false\" "
         "disablePostscript=\"true\" scale=\"1\" layout=\"storyboard - blank\" framesToPrint=\"all frames\" "
         "labelPages=\"true\" frameCountAcrossPage=\"128\" platform=\"macintosh\" modeData=\"m\" namesData=\"n\"/>"},
        {"a layout equal to its table's size",
         {{kJSXWord_StartPrinterSettings, [](FlatArgs& a) { PrinterDefaults(a); a.number("layout", 5); }}},
         "<PrinterSettings/>"},
        {"a layout past its table",
         {{kJSXWord_StartPrinterSettings, [](FlatArgs& a) { PrinterDefaults(a); a.number("layout", 6); }, W(9, 3)}},
         "", false},
        // A null real is a failure of the value writer, which these settings record as 9.
        {"printer settings without a scale record",
         {{kJSXWord_StartPrinterSettings, [](FlatArgs& a) { PrinterDefaults(a); a.nullPointer("scale"); }, W(9, 3)}},
         "", false},
    };
    testj::RunSequences(table);
}

}  // namespace
