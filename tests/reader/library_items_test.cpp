// Library items, swatches, bitmaps and settings as the host receives them: which form a
// table's size selects, the report order of missing required attributes, ranges reported as
// 18 or 21, values kept or dropped, and the rules that only some elements follow.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reader_kit.h"

namespace {

using reader_test::Outcome;
using reader_test::Read;
using reader_test::ReadOptions;

// The reports as "code:attribute", "6:id 18:hue".
std::string Named(const Outcome& out) {
    std::string s;
    for (const auto& c : out.calls)
        if (c.word == 1) s += (s.empty() ? "" : " ") + std::to_string(c.error.code) + ":" + c.error.attributeName;
    return s;
}

// An item part: the element itself is the first element (no document root to check).
Outcome ReadItem(const std::string& element, uint64_t words = 236) {
    ReadOptions o;
    o.words = words;
    o.checkRoot = false;
    return Read("<" + element + " xmlns=\"" + reader_test::kNs + "\"/>", o);
}

struct Case {
    const char* element;  // name and attributes
    uint64_t words;       // the handler table's word 0
    const char* reports;  // "code:attribute ..."
    int32_t word;         // the start operation called, 0: none
    std::vector<std::pair<const char*, const char*>> passed;  // flat argument, value
};

void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " / " + std::to_string(c.words));
        const Outcome out = ReadItem(c.element, c.words);
        EXPECT_EQ(Named(out), c.reports);
        if (!c.word) {
            for (const auto& call : out.calls) EXPECT_TRUE(call.word <= 6 || call.word > 235) << call.text();
            continue;
        }
        const auto& call = out.only(c.word);
        if (call.args.empty()) continue;
        for (const auto& [flat, value] : c.passed) EXPECT_EQ(call.arg(flat), value) << flat;
    }
}

TEST(LibraryItems, RequiredAttributesAndTheirReportOrder) {
    Check({
        // a folder needs its name; an empty one is reported and passed
        {"DOMFolderItem isExpanded=\"true\"", 236, "6:name", 0, {}},
        {"DOMFolderItem name=\"\"", 236, "18:name", 37, {{"name", ""}, {"linkageExportInFirstFrame", "1"}}},
        // a name in another namespace is no attribute of the element
        {"DOMFolderItem xmlns:x=\"urn:x\" name=\"f\" x:isExpanded=\"true\"", 236, "15:urn:x^isExpanded^x", 37,
         {{"isExpanded", "0"}}},
        // font items name the last missing of their name order: id, font, name
        {"DOMFontItem", 236, "6:id", 0, {}},
        {"DOMFontItem id=\"1\"", 236, "6:font", 0, {}},
        {"DOMFontItem id=\"x\" font=\"f\"", 236, "18:id 6:name", 0, {}},
        // compiled clips: dravelVersion, playerVersion, the two required versions, name
        {"DOMCompiledClipItem", 236, "6:dravelVersion", 0, {}},
        {"DOMCompiledClipItem playerVersion=\"1\" requiredMinimumPlayerVersion=\"1\" requiredMinimumDVVersion=\"1\"",
         236, "6:dravelVersion", 0, {}},
        {"DOMCompiledClipItem dravelVersion=\"1\" playerVersion=\"1\" requiredMinimumPlayerVersion=\"1\"", 236,
         "6:requiredMinimumDVVersion", 0, {}},
        // component items: the two versions, then name
        {"DOMComponentItem name=\"c\" requiredMinimumPlayerVersion=\"1\"", 236, "6:requiredMinimumDVVersion", 0, {}},
        {"DOMComponentItem requiredMinimumPlayerVersion=\"1\" requiredMinimumDVVersion=\"1\"", 236, "6:name", 0, {}},
        // a rejected version still counts as present and passes 1
        {"DOMComponentItem name=\"c\" requiredMinimumPlayerVersion=\"-2\" requiredMinimumDVVersion=\"4\"", 236,
         "18:requiredMinimumPlayerVersion", 220,
         {{"requiredMinimumPlayerVersion", "1"}, {"requiredMinimumDVVersion", "4"}, {"sourceItemID", ""}}},
        {"DOMComponentItem name=\"c\" requiredMinimumPlayerVersion=\"9.5\" requiredMinimumDVVersion=\"x\"", 236,
         "18:requiredMinimumDVVersion", 220, {{"requiredMinimumPlayerVersion", "9"}, {"requiredMinimumDVVersion", "1"}}},
        // the media items and the symbol item need their name
        {"DOMSoundItem", 236, "6:name", 0, {}},
        {"DOMBitmapItem href=\"a\"", 236, "6:name", 0, {}},
        {"DOMVideoDeprecatedItem", 236, "6:name", 0, {}},
        {"DOMSymbolItem symbolType=\"graphic\"", 236, "6:name", 0, {}},
        // scripts and named values
        {"Framescript language=\"\"", 236, "6:language", 0, {}},
        {"Framescript language=\"as\"", 236, "", 222, {{"language", "as"}, {"href", "(null)"}}},
        {"PD t=\"B\"", 236, "6:name", 0, {}},
        {"PD n=\"\" t=\"x\"", 236, "18:n 18:t", 126, {{"n", ""}, {"t", "0"}}},
        {"PD n=\"a\" t=\"B\"", 236, "", 126, {{"t", "5"}}},
    });
}

// The newer form of an element is called only when the table is large enough for it; names
// that only the newer form passes are refused below that size.
TEST(LibraryItems, FormsByTableSize) {
    Check({
        {"DOMFontItem id=\"1\" font=\"f\" name=\"n\" bitmapSize=\"16\"", 197, "18:bitmapSize", 39, {}},
        {"DOMFontItem id=\"1\" font=\"f\" name=\"n\" bitmapSize=\"16\"", 200, "18:bitmapSize", 39, {}},
        {"DOMFontItem id=\"1\" font=\"f\" name=\"n\" bitmapSize=\"16\"", 201, "", 197, {{"bitmapSize", "16"}}},
        {"DOMFontItem id=\"1\" font=\"f\" name=\"n\" bitmapSize=\"16\"", 236, "", 197, {{"bitmapSize", "16"}}},
        {"DOMFontItem id=\"1\" font=\"f\" name=\"n\" size=\"10.50\"", 236, "", 197,
         {{"size", "10.5 [10.50]"}, {"bitmapSize", "-1"}}},
        {"DOMSymbolItem name=\"s\"", 218, "", 29, {{"symbolType", "2"}, {"linkageExportInFirstFrame", "1"}}},
        {"DOMSymbolItem name=\"s\"", 219, "", 218, {{"sourceItemID", ""}, {"transformCenterPoint.x", "0"}}},
        {"DOMComponentItem name=\"c\" requiredMinimumPlayerVersion=\"1\" requiredMinimumDVVersion=\"1\"", 220, "", 35,
         {}},
        {"DOMComponentItem name=\"c\" requiredMinimumPlayerVersion=\"1\" requiredMinimumDVVersion=\"1\"", 221, "", 220,
         {}},
    });
}

TEST(LibraryItems, ValuesChecksAndCodes) {
    Check({
        // swatches: alpha is a range (21), the shades are values (18), both still passed
        {"SolidSwatchItem color=\"#FF8000\" alpha=\"1.5\" hue=\"300\"", 236, "21:alpha 18:hue", 128,
         {{"color.red", "255"}, {"color.green", "128"}, {"color.blue", "0"}, {"alpha", "1.5 [1.5]"},
          {"hue", "300 [300]"}, {"name", ""}}},
        {"SolidSwatchItem color=\"0xFF8000\"", 236, "7:color", 128, {{"color.red", "0"}}},
        // the id is 16 bits: larger or negative is refused and 0 kept
        {"SolidSwatchItem id=\"65536\"", 236, "18:id", 128, {{"id", "0"}}},
        {"RadialGradientSwatchItem id=\"-1\" focalPointRatio=\"-1\"", 236, "18:id", 162,
         {{"id", "0"}, {"focalPointRatio", "-1 [-1]"}}},
        {"LinearGradientSwatchItem spreadMethod=\"Reflect\" color=\"#FFFFFF\" id=\"65535\"", 236, "18:spreadMethod",
         130, {{"spreadMethod", "0"}, {"id", "65535"}}},
        // bitmaps: frames are ranges, a negative row size keeps 1, depths are names
        {"Bitmap frameLeft=\"200000\" rowByteCount=\"-4\" colorDepth=\"24\"", 236,
         "21:frameLeft 18:rowByteCount 18:colorDepth", 132,
         {{"frameLeft", "200000"}, {"rowByteCount", "1"}, {"colorDepth", "3"}}},
        {"CustomIcon colorDepth=\"32\"", 236, "", 170, {{"colorDepth", "5"}, {"width", "1"}}},
        // media items
        {"DOMSoundItem name=\"s\" format=\"44kHz 16bit Stereo\"", 236, "", 41,
         {{"format", "15"}, {"exportFormat", "-1"}, {"exportBits", "-1"}}},
        {"DOMSoundItem name=\"s\" format=\"44kHz 16bit stereo\"", 236, "18:format", 41, {{"format", "0"}}},
        {"DOMBitmapItem name=\"b\" quality=\"-5\"", 236, "21:quality", 31,
         {{"quality", "-5"}, {"useImportedJPEGData", "1"}, {"sourceExternalFilepath", ""}}},
        {"DOMVideoDeprecatedItem name=\"v\" videoType=\"vp6 media\" fps=\"-3\" width=\"9\"", 236, "", 43, {}},
        {"DOMVideoItem name=\"v\" width=\"300000\"", 236, "21:width", 45,
         {{"width", "300000"}, {"channels", "1"}}},
        {"DOMCompiledClipItem name=\"c\" dravelVersion=\"1\" playerVersion=\"-1\" requiredMinimumPlayerVersion=\"-1\" "
         "requiredMinimumDVVersion=\"1\" movieRectRight=\"115201\" movieRectLeft=\"-115200\"",
         236, "21:playerVersion 18:requiredMinimumPlayerVersion 21:movieRectRight", 33,
         {{"playerVersion", "-1"}, {"requiredMinimumPlayerVersion", "1"}, {"movieRectLeft", "-115200"}}},
        // the symbol item's scale grid and centre point warn and keep their values
        {"DOMSymbolItem name=\"s\" scaleGridLeft=\"200000\" symbolType=\"movieclip\" transformCenterPoint=\"115201, 0\"",
         236, "21:scaleGridLeft 18:symbolType 21:transformCenterPoint", 218,
         {{"scaleGridLeft", "2e+05 [200000]"}, {"symbolType", "2"}}},
        // bitmap instance: the identifier form is checked
        {"DOMBitmapInstance libraryItemName=\"b\" referenceID=\"0123abcd-0123-4567-89AB-0123456789a\"", 236,
         "18:referenceID", 47, {{"libraryItemName", "b"}, {"referenceID", "(null)"}}},
        // an empty name is reported and passed
        {"DOMBitmapInstance libraryItemName=\"\" referenceID=\"0123abcd-0123-4567-89AB-0123456789a\"", 236,
         "18:libraryItemName 18:referenceID", 47, {{"libraryItemName", ""}, {"referenceID", "(null)"}}},
        // settings
        {"PrinterSettings", 236, "", 127,
         {{"pageMarginLeft", "360"}, {"storyBoardMargin", "180"}, {"centerHorizontal", "1"}, {"scale", "100"},
          {"frameCountAcrossPage", "3"}, {"modeData", "(null)"}}},
        {"PrinterSettings pageMarginLeft=\"238\" pageMarginTop=\"239\" pageMarginRight=\"-1\" scale=\"0.5\"", 236,
         "21:pageMarginLeft 21:pageMarginRight 21:scale", 127,
         {{"pageMarginLeft", "238"}, {"pageMarginTop", "239"}, {"scale", "0.5 [0.5]"}}},
        {"EncoderSettings importAudio=\"2\" dropRatio=\"-3\"", 236, "21:importAudio 18:dropRatio", 134,
         {{"importAudio", "2"}, {"dropRatio", "0"}, {"keyframes", "24"}}},
        {"Swc name=\"x\"", 236, "15:name", 142, {{"hashKey", "(null)"}, {"href", "(null)"}}},
        // the include's later names need a table that holds its later form
        {"Include href=\"h\" itemIcon=\"5\" loadImmediate=\"false\"", 196, "18:itemIcon 18:loadImmediate", 98,
         {{"href", "h"}}},
        {"Include href=\"h\" itemIcon=\"5\" loadImmediate=\"false\"", 197, "", 196,
         {{"itemIcon", "5"}, {"loadImmediate", "0"}}},
        {"Include lastModified=\"-1\"", 236, "18:lastModified", 196, {{"lastModified", "0"}, {"itemIcon", "2"}}},
        {"Include lastModified=\"7.9\"", 236, "", 196, {{"lastModified", "7"}}},
        // numbers beyond 32 bits: out of range, passed at the bound
        {"DOMSoundItem name=\"s\" sampleCount=\"99999999999\"", 236, "21:sampleCount", 41,
         {{"sampleCount", "2147483647"}}},
        {"PublishItem publishSize=\"99999999999\"", 236, "21:publishSize", 188, {{"publishSize", "4294967295"}}},
        {"PublishItem publishSize=\"7\" publishDebug=\"true\"", 236, "", 188,
         {{"publishSize", "7"}, {"publishDebug", "1"}}},
    });
}

// The same attributes through the three href items reach three words with the same values.
TEST(LibraryItems, HrefItemsShareTheirAttributes) {
    const char* attributes = " name=\"n\" version=\"3\" isTopLevel=\"true\"";
    const std::pair<const char*, int32_t> items[] = {{"SwcItem", 140}, {"IncludesItem", 146}, {"ExportAfterItem", 150}};
    for (const auto& [element, word] : items) {
        const Outcome out = ReadItem(std::string(element) + attributes);
        EXPECT_EQ(Named(out), "");
        const auto& call = out.only(word);
        EXPECT_EQ(call.arg("name"), "n");
        EXPECT_EQ(call.arg("version"), "3");
        EXPECT_EQ(call.arg("isTopLevel"), "1");
        EXPECT_EQ(call.arg("intrinsicScript"), "(null)");
    }
}

// A part read with tables of several sizes: no reports, and the words it calls.
void CheckPartWords(const std::string& part, const std::vector<std::pair<uint64_t, std::string>>& cases) {
    for (const auto& [words, expected] : cases) {
        SCOPED_TRACE(words);
        ReadOptions o;
        o.words = words;
        o.checkRoot = false;
        const Outcome out = Read(part, o);
        EXPECT_EQ(out.reports(), "");
        EXPECT_EQ(out.words(), expected);
    }
}

// A symbol's own part: its root is the item, which the root check does not see; the newer
// start needs 219 words and the newer end 220.
TEST(LibraryItems, SymbolPartRootAndItsEnds) {
    CheckPartWords("<DOMSymbolItem xmlns=\"" + reader_test::kNs + "\" name=\"Symbol 1\"></DOMSymbolItem>",
                   {{218, "2 29 30"}, {219, "2 218 30"}, {220, "2 218 219"}, {236, "2 218 219"}});
}

// Scripts use words near the end of the table: read natively only when the table holds both
// the start and the end word, else as a foreign element at both ends.
TEST(LibraryItems, FramescriptNeedsBothOfItsWords) {
    CheckPartWords("<Framescript xmlns=\"" + reader_test::kNs + "\" language=\"as\"></Framescript>",
                   {{222, "2 194 195"}, {223, "2 194 195"}, {224, "2 222 223"}, {236, "2 222 223"}});
}

}  // namespace
