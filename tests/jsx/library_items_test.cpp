// Library items of the JSX output: folders, symbols, components, compiled clips, bitmaps,
// sounds and videos. Each table runs one start word (and its end) over cases that differ
// from an argument list at the element's defaults.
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

// A library item at its defaults: a name, and linkageExportInFirstFrame set (its default).
testj::Args Item(const char* name, testj::Args more = nullptr) {
    // The closure keeps the name pointer, not a copy of the text, so the name must outlive it; the
    // string literals passed in this file do. The extra arguments are applied last and can
    // therefore override the two set here. An empty "more" is allowed and skipped.
    return [=](FlatArgs& a) {
        // Arguments start at 0, which for linkageExportInFirstFrame differs from the default and
        // would add linkageExportInFirstFrame="false" to the expected tags.
        a.text("name", name).number("linkageExportInFirstFrame", 1);
        if (more) more(a);
    };
}

TEST(JSXLibraryItems, FolderWritesTheLibraryGroupInItsOwnOrder) {
    // A case gives a label, its changes to the base arguments, the expected result and the
    // expected output. A null change runs the base as it is. In the "name cut off" case, \xC3
    // opens a two-byte UTF-8 sequence that never gets its second byte, so the name is refused with
    // code 11 and the valid itemID is not written either.
    RunStartCases<kJSXWord_StartDOMFolderItem>(
        Item("F"),
        {
            {"only a name", nullptr, kOk, "<DOMFolderItem name=\"F\"/>"},
            {"null name", [](FlatArgs& a) { a.nullPointer("name"); }, W(2, 3), ""},
            {"empty name", [](FlatArgs& a) { a.text("name", ""); }, W(2, 3), ""},
            // The library group lets a failure through: nothing of the tag is written.
            {"name cut off", [](FlatArgs& a) { a.text("name", "a\xC3").text("itemID", "i"); }, W(11, 2),
             ""},
            // itemID is the 12th argument but comes right after the name; a linkage byte of 2
            // is not true, an isExpanded of 2 is.
            {"itemID second",
             [](FlatArgs& a) { a.text("itemID", "i1").number("isExpanded", 2).number("linkageExportForDV", 2); },
             kOk, "<DOMFolderItem name=\"F\" itemID=\"i1\" isExpanded=\"true\"/>"},
            {"every attribute of the group",
             [](FlatArgs& a) {
                 // Arguments are filled by name, so the order of these calls has no effect on the
                 // output. privateDataID, for example, is set before sourceLastModified but
                 // written after sourceAutoUpdate.
                 a.number("linkageExportForDV", 1).number("linkageExportForRS", 1).number("linkageImportForRS", 1);
                 // This flag has a default of true, so 0 is the value that makes it appear, as
                 // "false". The flags above work the other way round.
                 a.number("linkageExportInFirstFrame", 0).text("linkageIdentifier", "id").text("linkageBaseClass", "b");
                 a.text("linkageClassName", "c").text("linkageURL", "u").text("sourceVorpaFilepath", "p");
                 a.text("sourceLibraryItemHRef", "h").text("itemID", "i").number("privateDataID", 7);
                 a.number("sourceLastModified", 9).number("sourceAutoUpdate", 1);
             },
             kOk,
             "<DOMFolderItem name=\"F\" itemID=\"i\" linkageExportForDV=\"true\" linkageExportForRS=\"true\""
             " linkageImportForRS=\"true\" linkageExportInFirstFrame=\"false\" linkageIdentifier=\"id\""
             " linkageBaseClass=\"b\" linkageClassName=\"c\" linkageURL=\"u\" sourceVorpaFilepath=\"p\""
             " sourceLibraryItemHRef=\"h\" sourceLastModified=\"9\" sourceAutoUpdate=\"true\" privateDataID=\"7\"/>"},
        });
}

TEST(JSXLibraryItems, BitmapClampsItsQualityAndFrame) {
    // The base holds the defaults that are not 0: imported JPEG data on and quality 80. Quality is
    // limited to 0 through 100, so 120 becomes 100 and -5 becomes 0, both with a warning of
    // severity 1 that still lets the tag be written. The clamped 0 appears because it is not the
    // default.
    RunStartCases<kJSXWord_StartDOMBitmapItem>(
        Item("B", [](FlatArgs& a) { a.number("useImportedJPEGData", 1).number("quality", 80); }),
        {
            {"defaults", nullptr, kOk, "<DOMBitmapItem name=\"B\"/>"},
            {"quality 120", [](FlatArgs& a) { a.number("quality", 120); }, W(3, 1),
             "<DOMBitmapItem name=\"B\" quality=\"100\"/>"},
            {"quality -5", [](FlatArgs& a) { a.number("quality", -5); }, W(3, 1),
             "<DOMBitmapItem name=\"B\" quality=\"0\"/>"},
            // isJPEG counts any non-zero argument, the other flags only 1.
            {"flag truth", [](FlatArgs& a) { a.number("isJPEG", 2).number("allowSmoothing", 2); }, kOk,
             "<DOMBitmapItem name=\"B\" isJPEG=\"true\"/>"},
            {"own attributes in order",
             [](FlatArgs& a) {
                 // useImportedJPEGData has a default of true and so shows up when set to 0. It is
                 // written before useDeblocking, whatever the order of the calls.
                 a.number("allowSmoothing", 1).number("useDeblocking", 1).number("useImportedJPEGData", 0);
                 a.number("compressionType", 1).number("originalCompressionType", 1).text("href", "h");
                 // frameLeft is clamped from -200000 to -115200 while frameBottom stays at 5. A
                 // single clamped attribute turns the result of the whole word into a warning, but
                 // the other attributes are written as given.
                 a.text("bitmapDataHRef", "d").number("frameLeft", -200000).number("frameBottom", 5);
             },
             W(3, 1),
             "<DOMBitmapItem name=\"B\" allowSmoothing=\"true\" useImportedJPEGData=\"false\" useDeblocking=\"true\""
             " compressionType=\"lossless\" originalCompressionType=\"lossless\" href=\"h\" bitmapDataHRef=\"d\""
             " frameLeft=\"-115200\" frameBottom=\"5\"/>"},
            {"external file",
             [](FlatArgs& a) {
                 a.text("sourceExternalFilepath", "x.png").number("sourceLastImported", 5);
                 // Platform 1 is written by its name, while the checksum and the size are written
                 // as plain numbers.
                 a.number("sourcePlatform", 1).number("externalFileCRC32", 6).number("externalFileSize", 7);
             },
             kOk,
             "<DOMBitmapItem name=\"B\" sourceExternalFilepath=\"x.png\" sourceLastImported=\"5\""
             " sourcePlatform=\"macintosh\" externalFileCRC32=\"6\" externalFileSize=\"7\"/>"},
            // A code equal to the table's size names nothing; past it is 9, and nothing of the
            // tag is written.
            {"platform 2", [](FlatArgs& a) { a.number("sourcePlatform", 2); }, kOk, "<DOMBitmapItem name=\"B\"/>"},
            {"platform 3", [](FlatArgs& a) { a.number("sourcePlatform", 3).text("href", "h"); }, W(9, 3),
             ""},
            {"compression 2", [](FlatArgs& a) { a.number("compressionType", 2); }, kOk, "<DOMBitmapItem name=\"B\"/>"},
        });
}

TEST(JSXLibraryItems, SoundFormatsByCode) {
    // The export format and bits have a default of -1, so the base must set them. A -1 is refused
    // for "format", which is looked up in a table of names, but is an ordinary value for
    // exportFormat, which is written as a number. The format table has 16 names: 13 gives a name,
    // 16 leaves the attribute out, and 17 is an error that suppresses the whole tag.
    RunStartCases<kJSXWord_StartDOMSoundItem>(
        Item("S", [](FlatArgs& a) { a.number("exportFormat", -1).number("exportBits", -1); }),
        {
            {"defaults", nullptr, kOk, "<DOMSoundItem name=\"S\"/>"},
            {"format 13", [](FlatArgs& a) { a.number("format", 13); }, kOk,
             "<DOMSoundItem name=\"S\" format=\"44kHz 8bit Stereo\"/>"},
            {"format 16", [](FlatArgs& a) { a.number("format", 16); }, kOk, "<DOMSoundItem name=\"S\"/>"},
            {"format 17", [](FlatArgs& a) { a.number("format", 17).text("href", "h"); }, W(9, 3),
             ""},
            {"format -1", [](FlatArgs& a) { a.number("format", -1); }, W(9, 3), ""},
            {"both compressions at their table size",
             [](FlatArgs& a) { a.number("compressionFormat", 5).number("originalCompressionFormat", 2); }, kOk,
             "<DOMSoundItem name=\"S\"/>"},
            {"compression 6", [](FlatArgs& a) { a.number("compressionFormat", 6); }, W(9, 3),
             ""},
            {"own attributes in order",
             [](FlatArgs& a) {
                 // Format 4 comes out as "11kHz 8bit Mono".
                 a.text("href", "h").text("soundDataHRef", "d").text("deviceSoundHRef", "v").number("format", 4);
                 a.number("sampleCount", 3).number("exportFormat", 2).number("exportBits", 8);
                 // cacheFormat is written as a name like format, with 15 giving the last entry
                 // before the table's size.
                 a.number("dataLength", 4).number("exportNative", 1).number("cacheFormat", 15);
                 // The two compression codes use separate tables of different sizes, 5 and 2
                 // names, so a code that is valid for one may be out of range for the other.
                 a.number("cachedSampleCount", 9).number("use8kSampleRate", 1).number("compressionFormat", 2);
                 a.number("originalCompressionFormat", 1);
             },
             kOk,
             "<DOMSoundItem name=\"S\" href=\"h\" soundDataHRef=\"d\" deviceSoundHRef=\"v\" format=\"11kHz 8bit Mono\""
             " sampleCount=\"3\" exportFormat=\"2\" exportBits=\"8\" dataLength=\"4\" exportNative=\"true\""
             " cacheFormat=\"44kHz 16bit Stereo\" cachedSampleCount=\"9\" use8kSampleRate=\"true\""
             " compressionFormat=\"mp3\" originalCompressionFormat=\"raw\"/>"},
            {"flags count only 1", [](FlatArgs& a) { a.number("exportNative", 2).number("use8kSampleRate", 2); }, kOk,
             "<DOMSoundItem name=\"S\"/>"},
        });
}

TEST(JSXLibraryItems, VideoSizeAndRates) {
    // The base sets one channel and a size of 160 by 120, the defaults that are not 0. The reals
    // left unset are NaN, and the "defaults" case shows that such a real is left out without a
    // warning. Width 0 is written because it differs from 160, and 300000 is clamped to 230400,
    // twice the limit of the frame and grid coordinates in this file. Two clamped rates still give
    // one warning.
    RunStartCases<kJSXWord_StartDOMVideoItem>(
        Item("V", [](FlatArgs& a) { a.real("channels", 1.0).number("width", 160).number("height", 120); }),
        {
            {"defaults", nullptr, kOk, "<DOMVideoItem name=\"V\"/>"},
            {"width 0", [](FlatArgs& a) { a.number("width", 0); }, kOk, "<DOMVideoItem name=\"V\" width=\"0\"/>"},
            {"width 300000", [](FlatArgs& a) { a.number("width", 300000); }, W(3, 1),
             "<DOMVideoItem name=\"V\" width=\"230400\"/>"},
            {"negative rates", [](FlatArgs& a) { a.real("fps", -1.0).real("channels", -2.0); }, W(3, 1),
             "<DOMVideoItem name=\"V\" fps=\"0\" channels=\"0\"/>"},
            {"video type 10", [](FlatArgs& a) { a.number("videoType", 10); }, kOk, "<DOMVideoItem name=\"V\"/>"},
            {"video type 11", [](FlatArgs& a) { a.number("videoType", 11); }, W(9, 3), ""},
            {"own attributes in order",
             [](FlatArgs& a) {
                 // Video type 9 is the last code with a name, and that name is "unknown". Code 10
                 // equals the table's size and leaves the attribute out, while 11 is refused.
                 a.text("href", "h").text("videoDataHRef", "d").number("videoType", 9).real("fps", 29.97);
                 // Reals are written here without padding, so 2.0 becomes "2", unlike the
                 // coordinates of a Point, which keep one decimal.
                 a.real("rate", 2.0).number("bits", 16).real("channels", 2.0).number("width", 320);
                 a.number("height", 240).real("length", 3.5).number("isSpecial", 1);
                 a.number("hasBundledDeviceVideo", 1).text("bundledSourceFilepath", "s").text("bundledVideoData", "b");
             },
             kOk,
             "<DOMVideoItem name=\"V\" href=\"h\" videoDataHRef=\"d\" videoType=\"unknown\" fps=\"29.97\" rate=\"2\""
             " bits=\"16\" channels=\"2\" width=\"320\" height=\"240\" length=\"3.5\" isSpecial=\"true\""
             " hasBundledDeviceVideo=\"true\" bundledSourceFilepath=\"s\" bundledVideoData=\"b\"/>"},
        });
    // The platform belongs to the attributes written ahead of the item's own, so it precedes href
    // although it is set after it.
    RunStartCases<kJSXWord_StartDOMVideoDeprecatedItem>(
        Item("D"), {
                       {"defaults", nullptr, kOk, "<DOMVideoDeprecatedItem name=\"D\"/>"},
                       {"href", [](FlatArgs& a) { a.text("href", "h").number("sourcePlatform", 1); }, kOk,
                        "<DOMVideoDeprecatedItem name=\"D\" sourcePlatform=\"macintosh\" href=\"h\"/>"},
                       {"no name", [](FlatArgs& a) { a.nullPointer("name"); }, W(2, 3), ""},
                   });
}

TEST(JSXLibraryItems, SymbolPropertiesScaleGridAndCentre) {
    // Symbol type 2 is the default and is not written. The centre's two arguments form one
    // attribute and count in 1/256 units: 256 and -512 give "1, -2". The limit applies after the
    // division, so 40000000 becomes 156250 and is clamped to 115200. With both at 0 the attribute
    // is left out. The scale grid uses unscaled reals, so 200000 itself exceeds the limit.
    RunStartCases<kJSXWord_StartDOMSymbolItem>(
        Item("Y", [](FlatArgs& a) { a.number("symbolType", 2); }),
        {
            {"defaults", nullptr, kOk, "<DOMSymbolItem name=\"Y\"/>"},
            // given left, top, right, bottom; written left, right, top, bottom
            {"scale grid order",
             [](FlatArgs& a) {
                 // All four edges are set to different values so that a mix-up between the
                 // argument order and the written order would show.
                 a.real("scaleGridLeft", 1).real("scaleGridTop", 2).real("scaleGridRight", 3);
                 a.real("scaleGridBottom", 4);
             },
             kOk,
             "<DOMSymbolItem name=\"Y\" scaleGridLeft=\"1\" scaleGridRight=\"3\" scaleGridTop=\"2\""
             " scaleGridBottom=\"4\"/>"},
            {"scale grid clamped", [](FlatArgs& a) { a.real("scaleGridTop", 200000); }, W(3, 1),
             "<DOMSymbolItem name=\"Y\" scaleGridTop=\"115200\"/>"},
            {"centre clamped",
             [](FlatArgs& a) { a.number("transformCenterPoint.x", 40000000).number("transformCenterPoint.y", 0); },
             W(3, 1), "<DOMSymbolItem name=\"Y\" transformCenterPoint=\"115200, 0\"/>"},
            {"centre", [](FlatArgs& a) { a.number("transformCenterPoint.x", 256).number("transformCenterPoint.y", -512); },
             kOk, "<DOMSymbolItem name=\"Y\" transformCenterPoint=\"1, -2\"/>"},
            {"symbol type 3", [](FlatArgs& a) { a.number("symbolType", 3); }, kOk,
             "<DOMSymbolItem name=\"Y\" symbolType=\"ik container\"/>"},
            {"symbol type 4", [](FlatArgs& a) { a.number("symbolType", 4); }, kOk, "<DOMSymbolItem name=\"Y\"/>"},
            {"symbol type 5", [](FlatArgs& a) { a.number("symbolType", 5); }, W(9, 3), ""},
            {"the rest, sourceItemID last",
             [](FlatArgs& a) {
                 // sourceItemID is set first but written last, after the symbol's other
                 // properties.
                 a.text("sourceItemID", "src").number("lastModified", 5).number("hasValidCenterPoint", 1);
                 a.number("lastUniqueIdentifier", 6).number("isQuivComponent", 1).number("isSpriteSubclass", 1);
                 // privateDataID is one of the attributes shared by library items, so it comes
                 // right after the name although it is set last.
                 a.number("privateDataID", 3);
             },
             kOk,
             "<DOMSymbolItem name=\"Y\" privateDataID=\"3\" lastModified=\"5\" hasValidCenterPoint=\"true\""
             " lastUniqueIdentifier=\"6\" isQuivComponent=\"true\" isSpriteSubclass=\"true\" sourceItemID=\"src\"/>"},
        });
}

TEST(JSXLibraryItems, ComponentWritesSymbolThenComponentProperties) {
    // The base sets symbol type 2, displayAsComponent on and an icon id of -1, which are the
    // defaults that are not 0. In the "centre warning kept" case, -40000000 / 256 is -156250 and
    // is clamped to -115200. The attributes written after it succeed, yet the word must still
    // return the warning from the symbol's part.
    RunStartCases<kJSXWord_StartDOMComponentItem>(
        Item("C", [](FlatArgs& a) { a.number("symbolType", 2).number("displayAsComponent", 1).number("customIconID", -1); }),
        {
            // the two required player versions are always written
            {"defaults", nullptr, kOk,
             "<DOMComponentItem name=\"C\" requiredMinimumPlayerVersion=\"0\" requiredMinimumDVVersion=\"0\"/>"},
            {"sourceItemID before the component's",
             [](FlatArgs& a) {
                 // displayAsComponent has a default of true, so it appears when set to 0.
                 // sourceItemID closes the symbol's properties and so stands between
                 // isSpriteSubclass and the first component property.
                 a.text("sourceItemID", "src").number("displayAsComponent", 0).text("tooltip", "t");
                 a.number("isSpriteSubclass", 1);
             },
             kOk,
             "<DOMComponentItem name=\"C\" isSpriteSubclass=\"true\" sourceItemID=\"src\" displayAsComponent=\"false\""
             " tooltip=\"t\" requiredMinimumPlayerVersion=\"0\" requiredMinimumDVVersion=\"0\"/>"},
            {"every component property",
             [](FlatArgs& a) {
                 // Description type 2 is written as "text". Code 3 equals the table's size and
                 // drops the attribute, and 4 refuses the tag together with its valid tooltip.
                 a.number("customIconID", 4).number("descriptionType", 2).text("dravelClass", "dc");
                 // The strings have different one-letter values, so two attributes that swapped
                 // their arguments would be noticed.
                 a.text("swfScmHRef", "a").text("swfScmSourceFilename", "b").text("livePreviewScmHRef", "c");
                 a.text("livePreviewScmSourceFilename", "d").number("persistLivePreview11", 1);
                 a.text("livePreview11ScmHRef", "e").text("livePreview11ScmSourceFilename", "f");
                 a.text("customUIScmHRef", "g").text("customUIScmSourceFilename", "h").text("symbolDescription", "i");
                 a.number("editFrameIndex", 3).text("requiredMinimumPlayerVersionName", "P9");
                 // These two versions are written even at 0, so the other cases expect them as
                 // well. The version's name is optional and precedes its number.
                 a.number("requiredMinimumPlayerVersion", 9).number("requiredMinimumDVVersion", 10);
                 a.number("parametersAreLocked", 1).number("parametersAreNew", 1);
             },
             kOk,
             "<DOMComponentItem name=\"C\" customIconID=\"4\" descriptionType=\"text\" dravelClass=\"dc\""
             " swfScmHRef=\"a\" swfScmSourceFilename=\"b\" livePreviewScmHRef=\"c\" livePreviewScmSourceFilename=\"d\""
             " persistLivePreview11=\"true\" livePreview11ScmHRef=\"e\" livePreview11ScmSourceFilename=\"f\""
             " customUIScmHRef=\"g\" customUIScmSourceFilename=\"h\" symbolDescription=\"i\" editFrameIndex=\"3\""
             " requiredMinimumPlayerVersionName=\"P9\" requiredMinimumPlayerVersion=\"9\""
             " requiredMinimumDVVersion=\"10\" parametersAreLocked=\"true\" parametersAreNew=\"true\"/>"},
            {"description type 3", [](FlatArgs& a) { a.number("descriptionType", 3); }, kOk,
             "<DOMComponentItem name=\"C\" requiredMinimumPlayerVersion=\"0\" requiredMinimumDVVersion=\"0\"/>"},
            {"description type 4", [](FlatArgs& a) { a.number("descriptionType", 4).text("tooltip", "t"); }, W(9, 3),
             ""},
            {"centre warning kept", [](FlatArgs& a) { a.number("transformCenterPoint.y", -40000000); }, W(3, 1),
             "<DOMComponentItem name=\"C\" transformCenterPoint=\"0, -115200\" requiredMinimumPlayerVersion=\"0\""
             " requiredMinimumDVVersion=\"0\"/>"},
        });
}

TEST(JSXLibraryItems, CompiledClipVersionsAndMovieRect) {
    // The base has no symbol type, because a compiled clip carries the component properties
    // without the symbol's. Four version numbers are written even at 0. A player version of -3 is
    // raised to 0 with a warning, and dravelVersion keeps its 10.
    RunStartCases<kJSXWord_StartDOMCompiledClipItem>(
        Item("K", [](FlatArgs& a) { a.number("displayAsComponent", 1).number("customIconID", -1); }),
        {
            {"defaults", nullptr, kOk,
             "<DOMCompiledClipItem name=\"K\" requiredMinimumPlayerVersion=\"0\" requiredMinimumDVVersion=\"0\""
             " playerVersion=\"0\" dravelVersion=\"0\"/>"},
            {"player version below 0", [](FlatArgs& a) { a.number("playerVersion", -3).number("dravelVersion", 10); },
             W(3, 1),
             "<DOMCompiledClipItem name=\"K\" requiredMinimumPlayerVersion=\"0\" requiredMinimumDVVersion=\"0\""
             " playerVersion=\"0\" dravelVersion=\"10\"/>"},
            {"groups, then own attributes",
             [](FlatArgs& a) {
                 // The shared library attributes come first, then the component group with its two
                 // required versions, then the clip's own attributes from swcPath on.
                 a.text("sourceExternalFilepath", "p").text("tooltip", "t").text("swcPath", "s");
                 a.text("rootSymbolLinkageID", "r").number("movieRectLeft", 1).number("movieRectTop", 2);
                 // The right edge is clamped from 300000 to 115200, which is where the expected
                 // warning comes from. save is set before the two versions but written after them.
                 a.number("movieRectRight", 300000).number("movieRectBottom", 4).number("save", 1);
                 a.text("hashKey", "k").number("playerVersion", 9).number("dravelVersion", 3);
             },
             W(3, 1),
             "<DOMCompiledClipItem name=\"K\" sourceExternalFilepath=\"p\" tooltip=\"t\""
             " requiredMinimumPlayerVersion=\"0\" requiredMinimumDVVersion=\"0\" swcPath=\"s\""
             " rootSymbolLinkageID=\"r\" movieRectLeft=\"1\" movieRectTop=\"2\" movieRectRight=\"115200\""
             " movieRectBottom=\"4\" playerVersion=\"9\" dravelVersion=\"3\" save=\"true\" hashKey=\"k\"/>"},
            {"save counts only 1", [](FlatArgs& a) { a.number("save", 2); }, kOk,
             "<DOMCompiledClipItem name=\"K\" requiredMinimumPlayerVersion=\"0\" requiredMinimumDVVersion=\"0\""
             " playerVersion=\"0\" dravelVersion=\"0\"/>"},
            {"no name", [](FlatArgs& a) { a.text("name", ""); }, W(2, 3), ""},
        });
}

// Items nest (a folder's symbol holds its timeline); an end must match the innermost item.
TEST(JSXLibraryItems, EndsMatchTheInnermostItem) {
    JSX j;
    FlatArgs folder(kJSXOps[kJSXWord_StartDOMFolderItem]);
    // Item returns a function that fills an argument list, so it can also be applied directly,
    // without the case runner.
    Item("F")(folder);
    FlatArgs symbol(kJSXOps[kJSXWord_StartDOMSymbolItem]);
    Item("Y", [](FlatArgs& a) { a.number("symbolType", 2); })(symbol);
    ASSERT_EQ(j.with<kJSXWord_StartDOMFolderItem>(folder), nullptr);
    ASSERT_EQ(j.with<kJSXWord_StartDOMSymbolItem>(symbol), nullptr);
    ASSERT_EQ(j.call<kJSXWord_StartDOMTimeline>("t", 0u, static_cast<const char*>(nullptr),
                                                static_cast<const char*>(nullptr), 0u),
              nullptr);
    // The timeline is closed again, which leaves the symbol as the innermost open element inside
    // the folder.
    ASSERT_EQ(j.call<kJSXWord_EndDOMTimeline>(), nullptr);
    const std::string before = j.out();
    // Ending the folder now would skip the open symbol. The mismatch is refused with code 12, the
    // same as for a foreign element's end, and the comparison with the earlier output shows that
    // no byte was added.
    EXPECT_EQ(R(j.call<kJSXWord_EndDOMFolderItem>()), W(12, 2));
    EXPECT_EQ(j.out(), before);

    // A fresh writer takes the same argument lists and ends the items from the inside out. The
    // folder has a child and gets a separate end tag, while the empty symbol is closed with "/>".
    JSX k;
    ASSERT_EQ(k.with<kJSXWord_StartDOMFolderItem>(folder), nullptr);
    ASSERT_EQ(k.with<kJSXWord_StartDOMSymbolItem>(symbol), nullptr);
    ASSERT_EQ(k.call<kJSXWord_EndDOMSymbolItem>(), nullptr);
    ASSERT_EQ(k.call<kJSXWord_EndDOMFolderItem>(), nullptr);
    EXPECT_EQ(k.out(), "<DOMFolderItem name=\"F\">\n  <DOMSymbolItem name=\"Y\"/>\n</DOMFolderItem>");
    EXPECT_REPARSES(k.out());
}

TEST(JSXLibraryItems, DefaultSuppressionOff) {
    // The final argument turns the writing of defaults on. Numbers and flags then appear even at
    // their default value, with linkageExportInFirstFrame as "true" because the base sets it.
    // Texts that were never given, such as itemID or linkageIdentifier, are still left out.
    RunStartCases<kJSXWord_StartDOMFolderItem>(
        Item("F"),
        {{"defaults", nullptr, kOk,
          "<DOMFolderItem name=\"F\" linkageExportForDV=\"false\" linkageExportForRS=\"false\""
          " linkageImportForRS=\"false\" linkageExportInFirstFrame=\"true\" sourceLastModified=\"0\""
          " sourceAutoUpdate=\"false\" privateDataID=\"0\" isExpanded=\"false\"/>"}},
        true);
}

}  // namespace
