// Small data elements of the JSX output: gradient swatch items, bitmap descriptions and
// custom icons, encoder settings, nodes, video data references, compiled-library items,
// scripts and the document records (publish item, private data, external references).
#include <gtest/gtest.h>

#include "tests/jsx/element_cases.h"

namespace {

using namespace zent;
using testj::FlatArgs;
using testj::JSX;
using testj::RunStartCases;
using testw::kOk;
using testw::R;
using testw::W;

// These four values are the writer's defaults, so a case that changes nothing expects a bare tag.
// colorDepth is a code and not a bit count: 3 is written as 8, as the test with suppression off
// shows.
void BitmapDefaults(FlatArgs& a) {
    a.number("rowByteCount", 1).number("colorDepth", 3).number("width", 1).number("height", 1);
}

// The cases take the element name as a parameter because two elements share the same attributes
// and rules. A frame value of 200000 is clamped to 115200 with a warning, and isTransparent counts
// 2 as true, unlike isTopLevel and publishDebug further down. Code 6 for colorDepth is accepted
// but writes no attribute; 7 is refused.
std::vector<testj::StartCase> BitmapCases(const std::string& element) {
    const std::string open = "<" + element;
    return {
        {"defaults", nullptr, kOk, open + "/>"},
        {"frame clamped", [](FlatArgs& a) { a.number("frameLeft", 200000); }, W(3, 1),
         open + " frameLeft=\"115200\"/>"},
        {"isTransparent 2", [](FlatArgs& a) { a.number("isTransparent", 2); }, kOk, open + " isTransparent=\"true\"/>"},
        {"colour depth 6", [](FlatArgs& a) { a.number("colorDepth", 6); }, kOk, open + "/>"},
        // past the table: 9, and nothing of the tag is written
        {"colour depth 7", [](FlatArgs& a) { a.number("colorDepth", 7).number("rowByteCount", 2); }, W(9, 3), ""},
        {"every attribute",
         [](FlatArgs& a) {
             // Each value differs from its default, since an equal one would be left out of the
             // expected text. Depth code 5 is written as 32.
             a.number("rowByteCount", 4).number("colorDepth", 5).number("width", 2).number("height", 3);
             // frameLeft is not set and stays at its default, so it is missing from the expected
             // tag. A negative frame value is written as it is.
             a.number("frameTop", -5).number("frameRight", 6).number("frameBottom", 7).number("isCompressed", 1);
             a.text("href", "h");
         },
         kOk,
         open + " rowByteCount=\"4\" colorDepth=\"32\" width=\"2\" height=\"3\" frameTop=\"-5\" frameRight=\"6\""
                " frameBottom=\"7\" isCompressed=\"true\" href=\"h\"/>"},
    };
}

TEST(JSXRecords, BitmapAndCustomIcon) {
    // The defaults must be applied before a case's own setter: the case for depth code 5 overrides
    // the 3 set here and expects 32.
    RunStartCases<kJSXWord_StartBitmap>(BitmapDefaults, BitmapCases("Bitmap"));
    RunStartCases<kJSXWord_StartCustomIcon>(BitmapDefaults, BitmapCases("CustomIcon"));
}

TEST(JSXRecords, EncoderSettingsNodesAndVideoData) {
    RunStartCases<kJSXWord_StartEncoderSettings>(
        [](FlatArgs& a) {
            // These are the defaults that are not zero. dropRatio is not among them, because its
            // default is 0 and an untouched argument already matches it.
            a.number("importAudio", 1).number("syncVideo", 1).number("quality", 1).number("scale", 100);
            a.number("keyframes", 24);
        },
        {
            {"defaults", nullptr, kOk, "<EncoderSettings/>"},
            // compared with its default before it is clamped
            {"importAudio 5", [](FlatArgs& a) { a.number("importAudio", 5); }, W(3, 1),
             "<EncoderSettings importAudio=\"1\"/>"},
            {"syncVideo -1", [](FlatArgs& a) { a.number("syncVideo", -1); }, W(3, 1),
             "<EncoderSettings syncVideo=\"0\"/>"},
            {"the counts",
             [](FlatArgs& a) {
                 // All four values lie away from their defaults and within range, so they are
                 // written unchanged and without a warning.
                 a.number("dropRatio", 2).number("quality", 3).number("scale", 50).number("keyframes", 12);
             },
             kOk, "<EncoderSettings dropRatio=\"2\" quality=\"3\" scale=\"50\" keyframes=\"12\"/>"},
        });
    // No base setter is needed, because the defaults of all four numbers are what untouched
    // arguments hold. The index may be negative.
    RunStartCases<kJSXWord_StartNodes>(
        nullptr, {
                     {"defaults", nullptr, kOk, "<Nodes/>"},
                     {"every attribute",
                      [](FlatArgs& a) { a.number("index", -1).number("size", 2).number("frml", 3).number("flags", 4); },
                      kOk, "<Nodes index=\"-1\" size=\"2\" frml=\"3\" flags=\"4\"/>"},
                 });
    RunStartCases<kJSXWord_StartVideoDataHRefs>(
        nullptr, {
                     {"no href", nullptr, kOk, "<VideoDataHRefs/>"},
                     {"href escaped", [](FlatArgs& a) { a.text("href", "a&b"); }, kOk,
                      "<VideoDataHRefs href=\"a&amp;b\"/>"},
                     // a UTF-8 sequence cut off at the end cannot be escaped
                     {"href cut off", [](FlatArgs& a) { a.text("href", "a\xC3"); }, W(11, 2), ""},
                 });
}

TEST(JSXRecords, GradientSwatchItems) {
    // Codes below the table size name a value: spreadMethod 1 is reflect. A code equal to the
    // table size, 3 for spreadMethod and 2 for interpolationMethod, is accepted and writes
    // nothing; beyond it, or below 0, the word fails with code 9. In the last case spreadMethod 2
    // is valid, yet the output is empty, so both codes are checked before any of the tag is
    // written.
    RunStartCases<kJSXWord_StartLinearGradientSwatchItem>(
        nullptr,
        {
            {"defaults", nullptr, kOk, "<LinearGradientSwatchItem/>"},
            {"reflect, linear", [](FlatArgs& a) { a.number("spreadMethod", 1).number("interpolationMethod", 1); }, kOk,
             "<LinearGradientSwatchItem spreadMethod=\"reflect\" interpolationMethod=\"linearRGB\"/>"},
            {"codes at their table size",
             [](FlatArgs& a) { a.number("spreadMethod", 3).number("interpolationMethod", 2); }, kOk,
             "<LinearGradientSwatchItem/>"},
            {"spread 4", [](FlatArgs& a) { a.number("spreadMethod", 4); }, W(9, 3), ""},
            {"interpolation -1", [](FlatArgs& a) { a.number("spreadMethod", 2).number("interpolationMethod", -1); },
             W(9, 3), ""},
        });
    // An unset ratio and a ratio of 0 both give no attribute, while a null pointer in place of the
    // record is an error. -1.5 is clamped to -1 and written with a warning.
    RunStartCases<kJSXWord_StartRadialGradientSwatchItem>(
        nullptr,
        {
            {"unset ratio", nullptr, kOk, "<RadialGradientSwatchItem/>"},
            {"ratio -1.5", [](FlatArgs& a) { a.real("focalPointRatio", -1.5); }, W(3, 1),
             "<RadialGradientSwatchItem focalPointRatio=\"-1\"/>"},
            {"ratio 0", [](FlatArgs& a) { a.real("focalPointRatio", 0.0); }, kOk, "<RadialGradientSwatchItem/>"},
            {"every attribute",
             [](FlatArgs& a) { a.number("spreadMethod", 2).number("interpolationMethod", 1).real("focalPointRatio", 0.5); },
             kOk,
             "<RadialGradientSwatchItem spreadMethod=\"repeat\" interpolationMethod=\"linearRGB\""
             " focalPointRatio=\"0.5\"/>"},
            // a missing record is an unexpected failure of this element: 11
            {"no ratio record", [](FlatArgs& a) { a.nullPointer("focalPointRatio"); }, W(11, 2),
             ""},
        });
}

TEST(JSXRecords, CompiledLibraryItems) {
    // The expected texts leave out the tag's opening, so that one list can serve three elements;
    // prefixed() adds it.
    const std::vector<testj::StartCase> swcItem = {
        {"defaults", nullptr, kOk, "/>"},
        {"every attribute",
         [](FlatArgs& a) {
             // The texts and numbers are set in the order the writer puts them out, which is the
             // same for the three elements.
             a.text("name", "n").text("implementation", "i").number("version", 2).number("isTopLevel", 1);
             a.text("intrinsicClass", "c").text("intrinsicScript", "s");
         },
         kOk, " name=\"n\" implementation=\"i\" version=\"2\" isTopLevel=\"true\" intrinsicClass=\"c\" intrinsicScript=\"s\"/>"},
        // only 1 counts as true
        {"isTopLevel 2", [](FlatArgs& a) { a.number("isTopLevel", 2).text("name", "n"); }, kOk, " name=\"n\"/>"},
    };
    auto prefixed = [&](const char* element) {
        // The list is copied on every call, so a prefix is added once and does not pile up from
        // element to element. A refused case with empty output would not fit in this list: the
        // prefix would turn its expected text into an opened tag.
        std::vector<testj::StartCase> cases = swcItem;
        for (auto& c : cases) c.out = std::string("<") + element + c.out;
        return cases;
    };
    RunStartCases<kJSXWord_StartSwcItem>(nullptr, prefixed("SwcItem"));
    RunStartCases<kJSXWord_StartIncludesItem>(nullptr, prefixed("IncludesItem"));
    RunStartCases<kJSXWord_StartExportAfterItem>(nullptr, prefixed("ExportAfterItem"));
    RunStartCases<kJSXWord_StartSwc>(nullptr, {
                                                  {"defaults", nullptr, kOk, "<Swc/>"},
                                                  {"both", [](FlatArgs& a) { a.text("hashKey", "k").text("href", "h"); },
                                                   kOk, "<Swc hashKey=\"k\" href=\"h\"/>"},
                                              });
    // An empty text counts as not given, so the attribute is left out and the word still succeeds.
    RunStartCases<kJSXWord_StartClassDefinition>(
        nullptr, {{"value", [](FlatArgs& a) { a.text("value", "v"); }, kOk, "<ClassDefinition value=\"v\"/>"},
                  {"empty", [](FlatArgs& a) { a.text("value", ""); }, kOk, "<ClassDefinition/>"}});
    RunStartCases<kJSXWord_StartAssetMapItem>(
        nullptr, {{"key", [](FlatArgs& a) { a.text("key", "k"); }, kOk, "<AssetMapItem key=\"k\"/>"}});
}

TEST(JSXRecords, Scripts) {
    RunStartCases<kJSXWord_StartFramescript>(
        nullptr,
        {
            // the language is not required here
            {"nothing given", [](FlatArgs& a) { a.text("language", ""); }, kOk, "<Framescript/>"},
            {"every attribute",
             [](FlatArgs& a) { a.text("language", "as3").text("breakpoints", "b").text("offsets", "o").text("href", "h"); },
             kOk, "<Framescript language=\"as3\" breakpoints=\"b\" offsets=\"o\" href=\"h\"/>"},
        });
    // The setter fills the arguments in the reverse of the expected order, to show that the writer
    // decides the order of attributes.
    RunStartCases<kJSXWord_StartDravel>(
        nullptr, {
                     {"defaults", nullptr, kOk, "<Dravel/>"},
                     {"in order", [](FlatArgs& a) { a.text("href", "h").text("offsets", "2").text("breakpoints", "1"); },
                      kOk, "<Dravel breakpoints=\"1\" offsets=\"2\" href=\"h\"/>"},
                 });
    // The script text goes inside.
    JSX j;
    ASSERT_EQ(j.call<kJSXWord_StartFramescript>("as3", static_cast<const char*>(nullptr),
                                                static_cast<const char*>(nullptr), static_cast<const char*>(nullptr)),
              nullptr);
    // The number 59 selects the script element, and the end call has to name the same collection.
    ASSERT_EQ(j.call<kJSXWord_StartCollection>(59), nullptr);
    // The angle bracket must come out escaped, and the text stays on the line of its tags, because
    // added indentation would become part of the script.
    ASSERT_EQ(j.call<kJSXWord_Characters>("a<b", 0), nullptr);
    ASSERT_EQ(j.call<kJSXWord_EndCollection>(59), nullptr);
    ASSERT_EQ(j.call<kJSXWord_EndFramescript>(), nullptr);
    EXPECT_EQ(j.out(), "<Framescript language=\"as3\">\n  <script>a&lt;b</script>\n</Framescript>");
    EXPECT_REPARSES(j.out());
}

TEST(JSXRecords, DocumentRecords) {
    // publishDebug follows the strict rule: 1 is true, while 2 is treated as false and therefore
    // dropped as the default.
    RunStartCases<kJSXWord_StartPublishItem>(
        nullptr, {
                     {"defaults", nullptr, kOk, "<PublishItem/>"},
                     {"every attribute",
                      [](FlatArgs& a) { a.number("publishSize", 5).number("publishTime", 6).number("publishDebug", 1); },
                      kOk, "<PublishItem publishSize=\"5\" publishTime=\"6\" publishDebug=\"true\"/>"},
                     {"publishDebug 2", [](FlatArgs& a) { a.number("publishDebug", 2); }, kOk, "<PublishItem/>"},
                 });
    RunStartCases<kJSXWord_StartPrivateDataItem>(
        nullptr, {
                     {"ref 0, empty owner", [](FlatArgs& a) { a.text("owner", ""); }, kOk, "<PrivateDataItem/>"},
                     {"both", [](FlatArgs& a) { a.text("owner", "o").number("ref", 3); }, kOk,
                      "<PrivateDataItem owner=\"o\" ref=\"3\"/>"},
                 });
    // Here href is required. Missing and empty are the same failure, code 2 at severity 3, whereas
    // the other elements in these tests simply leave an empty text out.
    RunStartCases<kJSXWord_StartExternal>(nullptr,
                                          {
                                              {"href", [](FlatArgs& a) { a.text("href", "h"); }, kOk, "<External href=\"h\"/>"},
                                              {"empty href", [](FlatArgs& a) { a.text("href", ""); }, W(2, 3), ""},
                                              {"no href", nullptr, W(2, 3), ""},
                                          });
}

// After a severity-3 error every word returns that record and writes nothing: the publish
// item too, though it writes a whole element.
TEST(JSXRecords, AnErrorHoldsEveryLaterWord) {
    JSX j;
    // The pointer is kept because the checks below compare addresses: later words must return this
    // very record, not an equal one.
    ZentrovaError* failed = j.call<kJSXWord_StartExternal>("");
    ASSERT_EQ(R(failed), W(2, 3));
    EXPECT_EQ(j.call<kJSXWord_StartPublishItem>(5u, 6u, 1), failed);
    EXPECT_EQ(j.call<kJSXWord_StartExternal>("h"), failed);
    EXPECT_EQ(j.call<kJSXWord_StartSwcItem>("n", static_cast<const char*>(nullptr), 0u, 0,
                                            static_cast<const char*>(nullptr), static_cast<const char*>(nullptr)),
              failed);
    // The contents are read again after the later calls, to show that none of them changed the
    // record behind the pointer.
    EXPECT_EQ(R(failed), W(2, 3));
    // The failed start wrote nothing, and neither did the valid calls that came after it.
    EXPECT_EQ(j.out(), "");

    // A warning is forgotten by the next word.
    JSX k;
    FlatArgs bitmap(kJSXOps[kJSXWord_StartBitmap]);
    BitmapDefaults(bitmap);
    // 200000 is beyond the frame limit, which gives a warning while the Bitmap is still started.
    bitmap.number("frameLeft", 200000);
    EXPECT_EQ(R(k.with<kJSXWord_StartBitmap>(bitmap)), W(3, 1));
    // The end word succeeds and returns null, so the clamping warning is not carried over as the
    // severity-3 record above is.
    EXPECT_EQ(k.call<kJSXWord_EndBitmap>(), nullptr);
    EXPECT_EQ(k.call<kJSXWord_StartPublishItem>(0u, 0u, 0), nullptr);
}

TEST(JSXRecords, EndsMatchTheInnermostElement) {
    JSX j;
    FlatArgs bitmap(kJSXOps[kJSXWord_StartBitmap]);
    BitmapDefaults(bitmap);
    ASSERT_EQ(j.call<kJSXWord_StartNodes>(0, 0u, 0u, 0), nullptr);
    ASSERT_EQ(j.with<kJSXWord_StartBitmap>(bitmap), nullptr);
    // The Bitmap is innermost, so ending Nodes is refused with code 12 at severity 2.
    EXPECT_EQ(R(j.call<kJSXWord_EndNodes>()), W(12, 2));
    // The refused end left no text behind. The Bitmap's tag is still open, while the tag of Nodes
    // was closed when its child started.
    EXPECT_EQ(j.out(), "<Nodes>\n  <Bitmap");

    JSX k;
    ASSERT_EQ(k.call<kJSXWord_StartSwc>("k", static_cast<const char*>(nullptr)), nullptr);
    ASSERT_EQ(k.call<kJSXWord_StartSwcItem>("n", static_cast<const char*>(nullptr), 0u, 0,
                                            static_cast<const char*>(nullptr), static_cast<const char*>(nullptr)),
              nullptr);
    // Three levels are opened and then ended in reverse order. ClassDefinition has no child and
    // ends as an empty tag; the two outer elements get end tags on their own lines.
    ASSERT_EQ(k.call<kJSXWord_StartClassDefinition>("c"), nullptr);
    ASSERT_EQ(k.call<kJSXWord_EndClassDefinition>(), nullptr);
    ASSERT_EQ(k.call<kJSXWord_EndSwcItem>(), nullptr);
    ASSERT_EQ(k.call<kJSXWord_EndSwc>(), nullptr);
    EXPECT_EQ(k.out(), "<Swc hashKey=\"k\">\n  <SwcItem name=\"n\">\n    <ClassDefinition value=\"c\"/>\n  </SwcItem>\n</Swc>");
    EXPECT_REPARSES(k.out());
}

// With default suppression off, every value that has a default is written; empty texts
// and unset reals still are not.
TEST(JSXRecords, DefaultSuppressionOff) {
    // The final true turns suppression off. The base setter is still used, so the values are the
    // same as in the earlier defaults case, but now they are all written. href stays out because
    // it is an empty text.
    RunStartCases<kJSXWord_StartBitmap>(
        BitmapDefaults,
        {{"defaults", nullptr, kOk,
          "<Bitmap rowByteCount=\"1\" colorDepth=\"8\" width=\"1\" height=\"1\" frameLeft=\"0\" frameTop=\"0\""
          " frameRight=\"0\" frameBottom=\"0\" isTransparent=\"false\" isCompressed=\"false\"/>"}},
        true);
    // The ratio is set to 0 explicitly, because an unset real would be left out even with
    // suppression off. The output also shows the names behind the zero codes, pad and rgb.
    RunStartCases<kJSXWord_StartRadialGradientSwatchItem>(
        [](FlatArgs& a) { a.real("focalPointRatio", 0.0); },
        {{"defaults", nullptr, kOk,
          "<RadialGradientSwatchItem spreadMethod=\"pad\" interpolationMethod=\"rgb\" focalPointRatio=\"0\"/>"}},
        true);
    RunStartCases<kJSXWord_StartPublishItem>(
        nullptr, {{"defaults", nullptr, kOk, "<PublishItem publishSize=\"0\" publishTime=\"0\" publishDebug=\"false\"/>"}},
        true);
    // Two of the six attributes appear: version and isTopLevel have defaults, while the four texts
    // are empty.
    RunStartCases<kJSXWord_StartSwcItem>(
        nullptr, {{"defaults", nullptr, kOk, "<SwcItem version=\"0\" isTopLevel=\"false\"/>"}}, true);
}

}  // namespace
