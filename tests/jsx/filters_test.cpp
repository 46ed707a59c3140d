// Suite 14's filters: every attribute written whatever its value, clamps, the gradient
// filters' entries, and the host's default-suppression setting kept across every exit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/vocab/vocab.h"
#include "tests/jsx/steps_kit.h"

namespace {

using namespace zent;
using testj::FlatArgs;
using testj::Sequence;
using testw::W;

// Checks the text and results of the filter start words, of the gradient filters' entries and
// ends, and of the setting that turns default suppression off. FilterDefaults, GlowDefaults and
// Entry fill a word's FlatArgs, and a row's own lambda may then overwrite single values before the
// call. The first test hands a table of call sequences to RunSequences. The second runs single
// words, each on a fresh writer, and reads the setting back through DefaultsSetting. The third
// sets it to 1 and compares a whole gradient bevel.
constexpr const char* kDefaultsKey = "vorpa/nuv/private/export/property/debug/disable/default/suppression";

// The values every filter compares with, as a host passes them.
void FilterDefaults(FlatArgs& a) {
    // These four are set without a has() check, the rest only where the word has the argument. The
    // adjust-colour row, whose tag has no blur or quality, sets its own values instead.
    a.real("blurX", 5.0).real("blurY", 5.0).number("quality", 1).number("isEnabled", 1);
    if (a.has("strength")) a.real("strength", 1.0);
    for (const char* n : {"alpha", "highlightAlpha", "shadowAlpha"})
        if (a.has(n)) a.real(n, 1.0);
    if (a.has("angle")) a.real("angle", 45.0);
    if (a.has("distance")) a.real("distance", 5.0);
    // The colour is looked up by its red part but set under its bare name; 255, 255, 255 comes out
    // as #FFFFFF in the bevel rows.
    if (a.has("highlightColor.red")) a.colour("highlightColor", 255, 255, 255);
}
void GlowDefaults(FlatArgs& a) {
    FilterDefaults(a);
    // Red shows as #FF0000, so it cannot be mistaken for the #000000 of a colour left unset.
    a.colour("color", 255, 0, 0);
}
// Under the normal rule this entry is written with its ratio alone: alpha 1 and the unset colour
// are defaults and drop out.
void Entry(FlatArgs& a) { a.real("ratio", 0.5).real("alpha", 1.0); }

uint32_t DefaultsSetting(testj::JSX& j) {
    // Neither of the settings the tests use, so a call that stores nothing cannot pass for a
    // correct 0 or 1.
    uint32_t value = 99;
    void* out = &value;
    // The word gets the address of out, not of value, and so reaches value through two pointers.
    j.call<kJSXWord_GetExportProperty>(kDefaultsKey, static_cast<void*>(&out));
    return value;
}

// Ends with the start tag's closing bracket and no line break, so a test that appends entries
// begins them with one.
constexpr const char* kGradientBevelTag =
    "<GradientBevelFilter angle=\"45\" blurX=\"5\" blurY=\"5\" quality=\"1\" distance=\"5\" knockout=\"false\" "
    "strength=\"1\" type=\"inner\" isEnabled=\"true\">";

TEST(JSXFilters, EveryAttributeWritten) {
    // The first two entries lose alpha 1 and the third keeps alpha 0.5, while ratio is written in
    // all three. The string is declared ahead of the table because a row takes its c_str().
    const std::string threeEntries = std::string(kGradientBevelTag) +
                                     "\n  <GradientEntry ratio=\"0.5\"/>\n  <GradientEntry ratio=\"0.5\"/>\n"
                                     "  <GradientEntry alpha=\"0.5\" ratio=\"1\"/>\n</GradientBevelFilter>";
    // A row holds a label, the calls in order and the text expected at the end; a call with no
    // result given is expected to succeed. The two rows that add false are those whose text stops
    // with the gradient filter still open: one entry is too few for the end, W(36, 2), and after
    // two entries the other filter's end is refused with W(12, 2).
    const std::vector<Sequence> table = {
        {"blur at its defaults, then an entry under the normal rule",
         {{kJSXWord_StartCollection, [](FlatArgs& a) { a.number("id", kvdprop_id::filters); }},
          {kJSXWord_StartBlurFilter, FilterDefaults},
          {kJSXWord_StartGradientEntry, [](FlatArgs& a) { a.real("ratio", 0.0).real("alpha", 1.0); }},
          {kJSXWord_EndCollection, [](FlatArgs& a) { a.number("id", kvdprop_id::filters); }}},
         "<filters>\n  <BlurFilter blurX=\"5\" blurY=\"5\" quality=\"1\" isEnabled=\"true\"/>\n"
         "  <GradientEntry ratio=\"0\"/>\n</filters>"},
        {"drop shadow at its defaults",
         {{kJSXWord_StartDropShadowFilter, FilterDefaults}},
         "<DropShadowFilter alpha=\"1\" angle=\"45\" blurX=\"5\" blurY=\"5\" color=\"#000000\" distance=\"5\" "
         "hideObject=\"false\" inner=\"false\" knockout=\"false\" isEnabled=\"true\" quality=\"1\" strength=\"1\"/>"},
        {"drop shadow flags true only for 1",
         {{kJSXWord_StartDropShadowFilter,
           [](FlatArgs& a) {
               FilterDefaults(a);
               // inner 2 and isEnabled 3 must come out as false; a plain non-zero test would write
               // true for both.
               a.number("hideObject", 1).number("inner", 2).number("knockout", 1).number("isEnabled", 3);
           }}},
         "<DropShadowFilter alpha=\"1\" angle=\"45\" blurX=\"5\" blurY=\"5\" color=\"#000000\" distance=\"5\" "
         "hideObject=\"true\" inner=\"false\" knockout=\"true\" isEnabled=\"false\" quality=\"1\" strength=\"1\"/>"},
        {"bevel of type 2",
         {{kJSXWord_StartBevelFilter, [](FlatArgs& a) { FilterDefaults(a); a.number("type", 2); }}},
         "<BevelFilter blurX=\"5\" blurY=\"5\" quality=\"1\" angle=\"45\" distance=\"5\" highlightAlpha=\"1\" "
         "highlightColor=\"#FFFFFF\" knockout=\"false\" shadowAlpha=\"1\" shadowColor=\"#000000\" strength=\"1\" "
         "type=\"full\" isEnabled=\"true\"/>"},
        {"bevel of type 7 is inner; values clamped",
         {{kJSXWord_StartBevelFilter,
           [](FlatArgs& a) {
               FilterDefaults(a);
               // Type 7 falls back to inner, and three reals are clamped: distance -300 to -255,
               // angle 400 to 360, shadowAlpha 1.5 to 1. The whole tag is still written, and the
               // call returns one W(3, 1) for all of it.
               a.number("type", 7).real("distance", -300.0).real("angle", 400.0).real("shadowAlpha", 1.5);
           },
           W(3, 1)}},
         "<BevelFilter blurX=\"5\" blurY=\"5\" quality=\"1\" angle=\"360\" distance=\"-255\" highlightAlpha=\"1\" "
         "highlightColor=\"#FFFFFF\" knockout=\"false\" shadowAlpha=\"1\" shadowColor=\"#000000\" strength=\"1\" "
         "type=\"inner\" isEnabled=\"true\"/>"},
        {"glow quality clamped",
         {{kJSXWord_StartGlowFilter, [](FlatArgs& a) { GlowDefaults(a); a.number("quality", 5); }, W(3, 1)}},
         "<GlowFilter alpha=\"1\" blurX=\"5\" blurY=\"5\" color=\"#FF0000\" inner=\"false\" knockout=\"false\" "
         "quality=\"3\" strength=\"1\" isEnabled=\"true\"/>"},
        {"adjust colour, hue clamped",
         {{kJSXWord_StartAdjustColorFilter,
           [](FlatArgs& a) {
               // Contrast -100 is written unchanged, so the W(3, 1) comes from hue alone, 200 cut
               // to 180.
               a.real("brightness", 0.0).real("contrast", -100.0).real("saturation", 0.0).real("hue", 200.0);
               a.number("isEnabled", 1);
           },
           W(3, 1)}},
         "<AdjustColorFilter brightness=\"0\" contrast=\"-100\" saturation=\"0\" hue=\"180\" isEnabled=\"true\"/>"},
        {"a NaN real is still not written",
         {{kJSXWord_StartBlurFilter, [](FlatArgs& a) { FilterDefaults(a); a.real("blurX", std::nan("")).number("isEnabled", 0); }}},
         "<BlurFilter blurY=\"5\" quality=\"1\" isEnabled=\"false\"/>"},
        {"a gradient bevel with three entries",
         {{kJSXWord_StartGradientBevelFilter, FilterDefaults},
          {kJSXWord_StartGradientEntry, Entry},
          {kJSXWord_StartGradientEntry, Entry},
          {kJSXWord_StartGradientEntry, [](FlatArgs& a) { a.real("ratio", 1.0).real("alpha", 0.5); }},
          {kJSXWord_EndGradientBevelFilter}},
         threeEntries.c_str()},
        {"a gradient glow with one entry",
         {{kJSXWord_StartGradientGlowFilter, FilterDefaults},
          {kJSXWord_StartGradientEntry, Entry},
          {kJSXWord_EndGradientGlowFilter, nullptr, W(36, 2)}},
         "<GradientGlowFilter angle=\"45\" blurX=\"5\" blurY=\"5\" quality=\"1\" distance=\"5\" knockout=\"false\" "
         "strength=\"1\" type=\"inner\" isEnabled=\"true\">\n  <GradientEntry ratio=\"0.5\"/>",
         false},
        {"a gradient filter's end for the other one",
         {{kJSXWord_StartGradientGlowFilter, FilterDefaults},
          {kJSXWord_StartGradientEntry, Entry},
          {kJSXWord_StartGradientEntry, Entry},
          {kJSXWord_EndGradientBevelFilter, nullptr, W(12, 2)}},
         "<GradientGlowFilter angle=\"45\" blurX=\"5\" blurY=\"5\" quality=\"1\" distance=\"5\" knockout=\"false\" "
         "strength=\"1\" type=\"inner\" isEnabled=\"true\">\n  <GradientEntry ratio=\"0.5\"/>\n"
         "  <GradientEntry ratio=\"0.5\"/>",
         false},
    };
    testj::RunSequences(table);
}

// The setting the host chose is back after every filter, however the filter ends.
TEST(JSXFilters, DefaultSuppressionPutBackOnEveryExit) {
    // Both host settings are needed: a filter that reset the setting to 0 would pass the rows with
    // 0, and one that left it at 1 would pass the rows with 1.
    struct Case {
        const char* label;
        uint32_t hostSetting;
        testj::Set set;
        int word;
        testw::Rec result;
    } cases[] = {
        {"whole filter", 0, FilterDefaults, kJSXWord_StartBlurFilter, {}},
        {"whole filter, host setting 1", 1, FilterDefaults, kJSXWord_StartBlurFilter, {}},
        {"clamped", 0, [](FlatArgs& a) { GlowDefaults(a); a.number("quality", 0); }, kJSXWord_StartGlowFilter, W(3, 1)},
        {"a null real ends it", 0, [](FlatArgs& a) { FilterDefaults(a); a.nullPointer("strength"); },
         kJSXWord_StartDropShadowFilter, W(11, 2)},
        {"a null real ends a gradient filter", 0, [](FlatArgs& a) { FilterDefaults(a); a.nullPointer("distance"); },
         kJSXWord_StartGradientBevelFilter, W(11, 2)},
        {"gradient filter start", 0, FilterDefaults, kJSXWord_StartGradientGlowFilter, {}},
        {"gradient filter start, host setting 1", 1, FilterDefaults, kJSXWord_StartGradientGlowFilter, {}},
    };
    for (const Case& c : cases) {
        testj::JSX j;
        ASSERT_EQ(j.setFlag(kDefaultsKey, c.hostSetting), nullptr);
        // The arguments are laid out from the word's own entry in kJSXOps, so the same word must
        // go to CallWord.
        FlatArgs a(kJSXOps[c.word]);
        c.set(a);
        EXPECT_EQ(testw::R(testj::CallWord(j, c.word, a)), c.result) << c.label;
        // Checked whatever the call returned, so the clamped and refused rows cover those exits
        // too.
        EXPECT_EQ(DefaultsSetting(j), c.hostSetting) << c.label;
    }
}

// With the host's setting on, entries of a gradient filter are written whole too.
TEST(JSXFilters, HostSettingAppliesToTheEntries) {
    testj::JSX j;
    ASSERT_EQ(j.setFlag(kDefaultsKey, 1), nullptr);
    FlatArgs filter(kJSXOps[kJSXWord_StartGradientBevelFilter]);
    FilterDefaults(filter);
    ASSERT_EQ(j.with<kJSXWord_StartGradientBevelFilter>(filter), nullptr);
    // Two entries let the end succeed; a gradient filter ended after one was refused in the table
    // above.
    for (int k = 0; k < 2; ++k) {
        FlatArgs entry(kJSXOps[kJSXWord_StartGradientEntry]);
        Entry(entry);
        ASSERT_EQ(j.with<kJSXWord_StartGradientEntry>(entry), nullptr);
    }
    ASSERT_EQ(j.call<kJSXWord_EndGradientBevelFilter>(), nullptr);
    // The start tag is the same as with the setting at 0, since the filter writes its defaults
    // either way. Only the entries change, gaining color and alpha.
    EXPECT_EQ(j.out(), std::string(kGradientBevelTag) +
                           "\n  <GradientEntry color=\"#000000\" alpha=\"1\" ratio=\"0.5\"/>"
                           "\n  <GradientEntry color=\"#000000\" alpha=\"1\" ratio=\"0.5\"/>\n</GradientBevelFilter>");
    EXPECT_REPARSES(j.out());
}

}  // namespace
