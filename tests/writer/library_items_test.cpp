// Library items, swatches, bitmaps and settings as the writer writes them: attribute order
// that differs from the argument order, values always written, flags that count by their low
// byte or by any non-zero value, clamps with their warning, codes outside their table, the
// checks before the start tag and the entry rule.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/vocab/vocab.h"
#include "tests/writer/writer_kit.h"
#include "writer/export_keys.h"

namespace {

using namespace testw;
namespace prop = zent::kvdprop_id;

// A part whose first element is the item (no content check for it), at version 2.1.
struct ItemWriter : Writer {
    explicit ItemWriter(int32_t version = 21) : Writer(false) {
        call<3>(zent::kExportSetKVDVersionKey, static_cast<const void*>(&version));
        // Drops what opening the part has put in the sink, so that a test compares only what its
        // own calls write.
        sink.data.clear();
    }
};

// The output without namespace declarations.
std::string Plain(const std::string& xml) {
    // Copies the text between declarations and skips each declaration together with the space
    // before it. For <a xmlns:p="u" id="1"> the match is at 2, the colon at 8, the prefix ends at
    // 10 and the closing quote is at 13; "<a" is copied, the search goes on at 14, and the result
    // is <a id="1">.
    std::string out;
    // Text before `from` is already copied or dropped; `at` is where the next search begins and
    // may run ahead of `from`.
    size_t from = 0, at = 0;
    while ((at = xml.find(" xmlns", at)) != std::string::npos) {
        size_t p = at + 6;  // past " xmlns": an optional ":prefix", then ="..."
        if (p < xml.size() && xml[p] == ':') {
            // A prefix is made of letters only. An empty one, as in xmlns:=, or one that runs to
            // the end of the text gives npos, which marks the match as no declaration.
            const size_t letters = xml.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", p + 1);
            p = letters == p + 1 ? std::string::npos : letters;
        }
        // The test for npos has to come before compare, which throws when its position lies beyond
        // the end of the string.
        const size_t close = p != std::string::npos && xml.compare(p, 2, "=\"") == 0 ? xml.find('"', p + 2)
                                                                                     : std::string::npos;
        if (close == std::string::npos) {
            // Not a declaration: only the search moves on. `from` stays, so these characters are
            // copied later with the text around them.
            ++at;
            continue;
        }
        out.append(xml, from, at - from);
        from = at = close + 1;
    }
    // The rest after the last declaration, or the whole text when there was none.
    return out.append(xml, from, std::string::npos);
}

// The arguments a host passes for an untouched element: the defaults that are not zero.
FlatArgs ItemArgs(int word, const char* name = "n") {
    using Defaults = std::vector<std::pair<const char*, int64_t>>;
    FlatArgs a(word);
    // Having linkageExportInFirstFrame is what marks a word as a named item here; other words get
    // no name, and `name` is then unused.
    if (a.has("linkageExportInFirstFrame")) a.text("name", name).number("linkageExportInFirstFrame", 1);
    // One table serves all words: the loop below skips the entries that a word has no argument
    // for.
    Defaults numbers = {{"symbolType", 2}, {"displayAsComponent", 1}, {"customIconID", -1}, {"exportFormat", -1},
                        {"exportBits", -1}, {"bitmapSize", -1}, {"rowByteCount", 1}, {"colorDepth", 3}};
    // These stand apart from the table because the same argument name has another default in
    // another word: quality is 80 here and 1 for word 134, and width is 160 for word 45 and 1 for
    // words 132 and 170.
    if (word == 31) numbers.insert(numbers.end(), {{"useImportedJPEGData", 1}, {"quality", 80}});
    if (word == 45) numbers.insert(numbers.end(), {{"width", 160}, {"height", 120}});
    if (word == 132 || word == 170) numbers.insert(numbers.end(), {{"width", 1}, {"height", 1}});
    if (word == 127)
        numbers.insert(numbers.end(), {{"centerHorizontal", 1}, {"centerVertical", 1}, {"pageMarginLeft", 360},
                                       {"pageMarginTop", 360}, {"pageMarginRight", 360}, {"pageMarginBottom", 360},
                                       {"storyBoardMargin", 180}, {"frameCountAcrossPage", 3}});
    // The scale of this word is a whole number, unlike that of the printer settings, so it is set
    // here and kept out of the list of reals below.
    if (word == 134)
        numbers.insert(numbers.end(),
                       {{"importAudio", 1}, {"syncVideo", 1}, {"quality", 1}, {"scale", 100}, {"keyframes", 24}});
    for (const auto& [arg, value] : numbers)
        if (a.has(arg)) a.number(arg, value);
    // Reals are set through their own call. Word 134 is the exception for scale, which it has
    // already received as a number.
    for (const auto& [arg, value] : std::vector<std::pair<const char*, double>>{
             {"channels", 1.0}, {"size", 12.0}, {"alpha", 1.0}, {"scale", 100.0}})
        if (a.has(arg) && (word != 134 || std::string(arg) != "scale")) a.real(arg, value);
    return a;
}

// One row of a table test. The row's function checks the returned record itself, so only the text
// is left for Check to compare.
struct Case {
    const char* what;
    std::function<std::string(ItemWriter&)> write;  // writes, returns what the case compares
    const char* expected;                           // the plain output (or the case's text)
};

// Makes a row's function for one word: defaults first, then the row's change on top, then the call
// and its expected record. The word is a template argument because CallWith takes it at compile
// time.
template <int W>
std::function<std::string(ItemWriter&)> Start(std::function<void(FlatArgs&)> change, Rec result = kOk) {
    // Captured by value, since the function runs only after Start has returned and its parameters
    // are gone.
    return [change, result](ItemWriter& w) {
        FlatArgs a = ItemArgs(W);
        change(a);
        EXPECT_EQ(R(CallWith<W>(w, a)), result);
        return Plain(w.out());
    };
}

// Runs the rows one by one, naming the row in the trace of a failed check.
void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new writer for each row: the row before may have left an element open or, after a
        // refused call, a writer that takes no more calls.
        ItemWriter w;
        EXPECT_EQ(c.write(w), c.expected);
    }
}

// Category 3 at severity 1: a value was pulled into its range and the element was still written.
const Rec kClamped = W(3, 1);

// A document at kvdVersion 2.1 with one folder item: five lines.
TEST(LibraryItemsWriter, DocumentWithAFolder) {
    // Each call builds on the one before, so the ASSERTs end the test at the first that goes
    // wrong. The output is compared whole, with the root's namespace declarations, and not through
    // Plain.
    Writer w(true);
    FlatArgs root(21);
    FillFromRecord(root, zent::CKVDocumentAttributes("2.1"));
    FillFromRecord(root, zent::CKVAccessAttribGroup());
    root.text("ignoredText", "");
    ASSERT_EQ(R(CallWith<21>(w, root)), kOk);
    ASSERT_EQ(R(w.call<5>(static_cast<int32_t>(prop::folders))), kOk);
    ASSERT_EQ(R(CallWith<37>(w, ItemArgs(37, "Folder 1"))), kOk);
    // The folder got no children, so its end closes the start tag as "/>" and no separate end tag
    // appears.
    ASSERT_EQ(R(w.call<38>()), kOk);
    ASSERT_EQ(R(w.call<6>(static_cast<int32_t>(prop::folders))), kOk);
    ASSERT_EQ(R(w.call<22>()), kOk);
    EXPECT_EQ(w.out(), std::string("<DOMDocument") + kRootDecls +
                           " kvdVersion=\"2.1\">\n  <folders>\n    <DOMFolderItem name=\"Folder 1\"/>\n  </folders>\n"
                           "</DOMDocument>");
    EXPECT_REPARSES(w.out());
}

TEST(LibraryItemsWriter, ItemGroups) {
    // The expected texts stop before ">" because the item's start tag stays open for what may
    // follow. Whole-number points count 256 to the unit: 256 is written as 1, and 30000000 would
    // be 117187.5, which is clamped to 115200. An expected text of "" means that the refused call
    // wrote nothing.
    Check({
        {"symbol at its defaults", Start<29>([](FlatArgs&) {}), "<DOMSymbolItem name=\"n\""},
        {"later symbol form, empty sourceItemID", Start<218>([](FlatArgs& a) { a.text("sourceItemID", ""); }),
         "<DOMSymbolItem name=\"n\""},
        {"symbol type", Start<29>([](FlatArgs& a) { a.number("symbolType", 1); }),
         "<DOMSymbolItem name=\"n\" symbolType=\"graphic\""},
        // the grid comes as left, top, right, bottom and goes out left, right, top, bottom
        {"scale grid",
         Start<29>(
             [](FlatArgs& a) {
                 // Four different values show which edge went where. Left is clamped from 200000
                 // to 115200 and is written although it is then greater than right: the edges are
                 // not checked against each other.
                 a.real("scaleGridLeft", 200000).real("scaleGridTop", 2).real("scaleGridRight", 1);
                 a.real("scaleGridBottom", 3);
             },
             kClamped),
         "<DOMSymbolItem name=\"n\" scaleGridLeft=\"115200\" scaleGridRight=\"1\" scaleGridTop=\"2\""
         " scaleGridBottom=\"3\""},
        {"centre point clamped",
         Start<29>([](FlatArgs& a) { a.number("transformCenterPoint.x", 30000000).number("transformCenterPoint.y", 256); },
                   kClamped),
         "<DOMSymbolItem name=\"n\" transformCenterPoint=\"115200, 1\""},
        {"first frame export off", Start<29>([](FlatArgs& a) { a.number("linkageExportInFirstFrame", 0); }),
         "<DOMSymbolItem name=\"n\" linkageExportInFirstFrame=\"false\""},
        // component items always write the two required versions
        {"component versions", Start<35>([](FlatArgs&) {}),
         "<DOMComponentItem name=\"n\" requiredMinimumPlayerVersion=\"0\" requiredMinimumDVVersion=\"0\""},
        {"later component form", Start<220>([](FlatArgs& a) { a.text("sourceItemID", "x").text("tooltip", "t"); }),
         "<DOMComponentItem name=\"n\" sourceItemID=\"x\" tooltip=\"t\" requiredMinimumPlayerVersion=\"0\""
         " requiredMinimumDVVersion=\"0\""},
        {"component version above 2^31",
         Start<220>([](FlatArgs& a) { a.number("requiredMinimumDVVersion", 3000000000LL); }),
         "<DOMComponentItem name=\"n\" requiredMinimumPlayerVersion=\"0\" requiredMinimumDVVersion=\"3000000000\""},
        {"compiled clip versions", Start<33>([](FlatArgs& a) { a.number("playerVersion", -3); }, kClamped),
         "<DOMCompiledClipItem name=\"n\" requiredMinimumPlayerVersion=\"0\" requiredMinimumDVVersion=\"0\""
         " playerVersion=\"0\" dravelVersion=\"0\""},
        // the folder's flags are bytes: 257 is 1; other items' flags are whole numbers
        {"folder flags", Start<37>([](FlatArgs& a) { a.number("linkageExportForDV", 257).number("isExpanded", 2); }),
         "<DOMFolderItem name=\"n\" linkageExportForDV=\"true\" isExpanded=\"true\""},
        {"symbol flag 257", Start<29>([](FlatArgs& a) { a.number("linkageExportForDV", 257); }),
         "<DOMSymbolItem name=\"n\""},
        {"bitmap flags and quality",
         Start<31>([](FlatArgs& a) { a.number("isJPEG", 2).number("allowSmoothing", 2).number("quality", 120); },
                   kClamped),
         "<DOMBitmapItem name=\"n\" quality=\"100\" isJPEG=\"true\""},
        {"video", Start<45>([](FlatArgs& a) { a.number("width", -10); }, kClamped),
         "<DOMVideoItem name=\"n\" width=\"0\""},
        // sixteen sound formats: 15 is the last, 16 is no code
        {"sound format 15", Start<41>([](FlatArgs& a) { a.number("format", 15); }),
         "<DOMSoundItem name=\"n\" format=\"44kHz 16bit Stereo\""},
        {"sound format 16", Start<41>([](FlatArgs& a) { a.number("format", 16); }, W(9, 3)), ""},
        // fonts: the name, then the font, are checked before anything is written
        {"font without font", Start<197>([](FlatArgs& a) { a.text("font", nullptr); }, W(2, 3)), ""},
        {"font with an empty font", Start<197>([](FlatArgs& a) { a.text("font", ""); }, W(7, 1)),
         "<DOMFontItem name=\"n\" font=\"\" id=\"0\""},
        {"font without name", Start<39>([](FlatArgs& a) { a.text("name", nullptr).text("font", "f"); }, W(2, 3)), ""},
        {"first font form", Start<39>([](FlatArgs& a) { a.text("font", "f"); }),
         "<DOMFontItem name=\"n\" font=\"f\" id=\"0\""},
        {"later font form", Start<197>([](FlatArgs& a) { a.text("font", "f").number("bitmapSize", 9); }),
         "<DOMFontItem name=\"n\" font=\"f\" id=\"0\" bitmapSize=\"9\""},
    });
}

TEST(LibraryItemsWriter, SwatchesAndBitmaps) {
    // Numbers out of range are treated in two ways here: the hue of 300 is clamped to 255 with a
    // warning, while the gradient id 65537 keeps only its low 16 bits, is written as 1 and returns
    // no warning. Colour depth has the codes 0 to 5; depth 3 is the default and is left out.
    Check({
        {"colour item", Start<97>([](FlatArgs&) {}), "<ColorItem/>"},
        {"solid swatch shades",
         Start<128>([](FlatArgs& a) { a.real("hue", 300).real("brightness", -1).number("id", 0); }, kClamped),
         "<SolidSwatchItem hue=\"255\" brightness=\"0\""},
        {"gradient swatch id", Start<130>([](FlatArgs& a) { a.number("id", 65537); }),
         "<LinearGradientSwatchItem id=\"1\""},
        {"radial focal point", Start<162>([](FlatArgs& a) { a.real("focalPointRatio", 2); }, kClamped),
         "<RadialGradientSwatchItem focalPointRatio=\"1\""},
        {"depth 3", Start<132>([](FlatArgs&) {}), "<Bitmap"},
        {"depth 5", Start<170>([](FlatArgs& a) { a.number("colorDepth", 5); }), "<CustomIcon colorDepth=\"32\""},
        // a code equal to the table's size is no code
        {"depth 6", Start<132>([](FlatArgs& a) { a.number("colorDepth", 6); }, W(9, 3)), ""},
        {"depth 7", Start<132>([](FlatArgs& a) { a.number("colorDepth", 7); }, W(9, 3)), ""},
    });
}

TEST(LibraryItemsWriter, Settings) {
    // Zero lies below the lowest margin, so all four come out as 239; the default of 360 would not
    // be written at all.
    auto margins = [](FlatArgs& a) {
        for (const char* m : {"pageMarginLeft", "pageMarginTop", "pageMarginRight", "pageMarginBottom"}) a.number(m, 0);
    };
    // Texts that end in "/>" belong to words that write a whole element in one call; the others
    // leave their start tag open. An empty text is not treated alike everywhere: External writes
    // an empty href with a warning, Include silently leaves it out, and the script refuses an
    // empty language as it would a missing one.
    Check({
        {"printer margins", Start<127>(margins, kClamped),
         "<PrinterSettings pageMarginLeft=\"239\" pageMarginTop=\"239\" pageMarginRight=\"239\""
         " pageMarginBottom=\"239\"/>"},
        {"printer flags and clamps",
         Start<127>([](FlatArgs& a) { a.number("centerHorizontal", 2).number("frameCountAcrossPage", 200).real("scale", 0.5); },
                    kClamped),
         "<PrinterSettings centerHorizontal=\"true\" scale=\"1\" frameCountAcrossPage=\"128\"/>"},
        {"encoder numbers", Start<134>([](FlatArgs& a) { a.number("importAudio", 5).number("syncVideo", 0); }, kClamped),
         "<EncoderSettings importAudio=\"1\" syncVideo=\"0\""},
        {"PD t 5", Start<126>([](FlatArgs& a) { a.number("t", 5); }), "<PD t=\"B\"/>"},
        {"PD t 6", Start<126>([](FlatArgs& a) { a.number("t", 6); }, W(9, 3)), ""},
        {"pin at the origin", Start<186>([](FlatArgs&) {}), "<Pin/>"},
        {"data point clamped",
         Start<187>([](FlatArgs& a) { a.number("integerPoint.x", 30000000); }, kClamped),
         "<DataPoint integerPoint=\"115200, 0\"/>"},
        {"state angle", Start<185>([](FlatArgs& a) { a.real("angle", 8); }, kClamped), "<State angle=\"7\"/>"},
        {"external without href", Start<191>([](FlatArgs& a) { a.text("href", nullptr); }, W(2, 3)), ""},
        {"external with an empty href", Start<191>([](FlatArgs& a) { a.text("href", ""); }, W(7, 1)),
         "<External href=\"\""},
        {"first include form", Start<98>([](FlatArgs& a) { a.text("href", "h"); }), "<Include href=\"h\"/>"},
        {"include with an empty href", Start<98>([](FlatArgs& a) { a.text("href", ""); }), "<Include/>"},
        {"include icon -1", Start<196>([](FlatArgs& a) { a.number("itemIcon", -1).number("loadImmediate", 1); }),
         "<Include/>"},
        {"include icon 2", Start<196>([](FlatArgs& a) { a.number("itemIcon", 2).number("loadImmediate", 1); }),
         "<Include/>"},
        {"include icon 0", Start<196>([](FlatArgs& a) { a.number("itemIcon", 0).number("loadImmediate", 1); }),
         "<Include itemIcon=\"0\"/>"},
        {"script with its language only", Start<222>([](FlatArgs& a) { a.text("language", "as"); }),
         "<Framescript language=\"as\""},
        {"script without a language", Start<222>([](FlatArgs& a) { a.text("language", ""); }, W(2, 3)), ""},
        {"publish item", Start<188>([](FlatArgs& a) { a.number("publishDebug", 1); }),
         "<PublishItem publishDebug=\"true\"/>"},
    });
}

// Written with every default, an include still leaves out a lastModified of 0.
TEST(LibraryItemsWriter, IncludeLastModifiedNeverAtZero) {
    ItemWriter w;
    // With this set, values at their default are written too, so itemIcon 2 and loadImmediate 1
    // appear here though the Settings cases leave them out. An absent lastModified is then due to
    // its own rule.
    w.state->writeDefaults = 1;
    FlatArgs a = ItemArgs(196);
    a.text("href", "h").number("itemIcon", 2).number("loadImmediate", 1);
    EXPECT_EQ(R(CallWith<196>(w, a)), kOk);
    EXPECT_EQ(Plain(w.out()), "<Include href=\"h\" itemIcon=\"2\" loadImmediate=\"true\"/>");
}

// Items go only under their own collections; a bitmap collection holds one Bitmap.
TEST(LibraryItemsWriter, ParentsRefusedByTheContentModel) {
    // ASSERT needs a function that returns void, and a failure in it leaves only this lambda: the
    // test itself goes on.
    auto document = [](Writer& w) {
        FlatArgs root(21);
        FillFromRecord(root, zent::CKVDocumentAttributes("2.2"));
        FillFromRecord(root, zent::CKVAccessAttribGroup());
        root.text("ignoredText", "");
        ASSERT_EQ(R(CallWith<21>(w, root)), kOk);
    };
    {
        // This refusal has a writer of its own, because a writer that has refused a call cannot be
        // used for the second half.
        Writer w(true);
        document(w);
        ASSERT_EQ(R(w.call<5>(static_cast<int32_t>(prop::fonts))), kOk);
        // The root and the collection are already written, so the refused item is checked against
        // this copy and not against an empty text.
        const std::string before = w.out();
        EXPECT_EQ(R(CallWith<37>(w, ItemArgs(37))), W(13, 2));
        EXPECT_EQ(w.out(), before);
    }
    Writer w(true);
    document(w);
    ASSERT_EQ(R(w.call<5>(static_cast<int32_t>(prop::media))), kOk);
    ASSERT_EQ(R(CallWith<31>(w, ItemArgs(31))), kOk);
    ASSERT_EQ(R(w.call<5>(static_cast<int32_t>(prop::bitmap))), kOk);
    EXPECT_EQ(R(CallWith<132>(w, ItemArgs(132))), kOk);
    // The first Bitmap is closed before the second is tried, so the refusal below is about a
    // second one in the collection and not about one inside another.
    EXPECT_EQ(R(w.call<133>()), kOk);
    EXPECT_EQ(R(CallWith<132>(w, ItemArgs(132))), W(13, 2));
}

// The first font form writes what the later one writes with bitmapSize -1: with every
// default written, bitmapSize too.
TEST(LibraryItemsWriter, FirstFontFormStandsForTheLater) {
    // Index 0 holds the output of the first form (word 39), index 1 that of the later one (word
    // 197).
    std::string out[2];
    for (int k = 0; k < 2; ++k) {
        ItemWriter w;
        // Without this both forms would leave bitmapSize out at -1, and the comparison could not
        // tell whether the first form supplies it.
        w.state->writeDefaults = 1;
        FlatArgs a = ItemArgs(k ? 197 : 39);
        a.text("font", "f");
        EXPECT_EQ(R(k ? CallWith<197>(w, a) : CallWith<39>(w, a)), kOk);
        out[k] = Plain(w.out());
    }
    EXPECT_EQ(out[0], out[1]);
    // Equality alone would also hold if both outputs lacked the attribute, so its presence is
    // checked as well.
    EXPECT_NE(out[0].find(" bitmapSize=\"-1\""), std::string::npos) << out[0];
}

// A matte colour is of version 2.1: in an older document it is written as given, with the
// warning of a newer form.
TEST(LibraryItemsWriter, MatteColorGate) {
    {
        // Version 2.0, just below the gate. The colour is left at zero, which is written as
        // #000000 because black is not the default.
        ItemWriter w(20);
        EXPECT_EQ(R(CallWith<217>(w, ItemArgs(217))), W(5, 1));
        EXPECT_EQ(Plain(w.out()), "<MatteColor color=\"#000000\"/>");
    }
    ItemWriter w(21);
    FlatArgs a = ItemArgs(217);
    // White is the default matte colour, so at 2.1 the element goes out with no attribute and no
    // warning.
    a.colour("color", 255, 255, 255);
    EXPECT_EQ(R(CallWith<217>(w, a)), kOk);
    EXPECT_EQ(Plain(w.out()), "<MatteColor/>");
}

// After a fatal failure the publish history, states and points hand back the writer's record
// and write nothing, as every other word does.
TEST(LibraryItemsWriter, EntryRuleAfterAFatalFailure) {
    // A font item without its font is refused at severity 3. The four calls after it have
    // arguments at their defaults, so the category 2 record they return is the one the font left
    // behind and not a finding of their own.
    ItemWriter w;
    FlatArgs font = ItemArgs(197);
    font.text("font", nullptr);
    ASSERT_EQ(R(CallWith<197>(w, font)), W(2, 3));
    EXPECT_EQ(R(CallWith<188>(w, ItemArgs(188))), W(2, 3));
    EXPECT_EQ(R(CallWith<185>(w, ItemArgs(185))), W(2, 3));
    EXPECT_EQ(R(CallWith<186>(w, ItemArgs(186))), W(2, 3));
    EXPECT_EQ(R(CallWith<187>(w, ItemArgs(187))), W(2, 3));
    // Covers the refused font item as well: its check comes before the start tag, so not even that
    // was written.
    EXPECT_EQ(w.out(), "");
}

}  // namespace
