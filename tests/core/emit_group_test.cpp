// Attribute-group emitters, digest feeders and private attributes with their namespace
// declarations. Written output is parsed back with a namespace-aware expat parser.
#include <gtest/gtest.h>

#include <expat.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <functional>
#include <map>
#include <string>

#include "core/emit/digest_feeders.h"
#include "core/emit/group_emitters.h"
#include "core/md5.h"
#include "core/namespaces.h"
#include "core/state/writer_state.h"
#include "core/values/values.h"
#include "core/vocab/vocab.h"
#include "host/host.h"
#include "host/inner_kit.h"

namespace zent {
namespace {

using host::FloatBytes;
using host::Md5Hex;

// Element name -> its attributes as "uri^local" (or "local") -> value, from a namespace-aware
// parse of the document.
struct NsParsed {
    bool ok = false;
    std::string error;
    // Keyed by element name, so two elements of the same name would share one entry. The test
    // documents give their elements different names.
    std::map<std::string, std::map<std::string, std::string>> elements;
};

// The '^' is the separator expat puts between namespace URI and local name. A prefix that is not
// bound makes the parse fail, which is how the tests notice a forgotten declaration.
NsParsed ParseNs(const std::string& document) {
    NsParsed result;
    XML_Parser parser = XML_ParserCreateNS(nullptr, '^');
    XML_SetUserData(parser, &result);
    XML_SetStartElementHandler(parser, [](void* data, const XML_Char* name, const XML_Char** a) {
        // Indexing creates the entry even for an element without attributes. Namespace
        // declarations are not in the list expat passes, so xmlns attributes never show up in the
        // map.
        auto& attributes = static_cast<NsParsed*>(data)->elements[name];
        for (int k = 0; a[k]; k += 2) attributes[a[k]] = a[k + 1];
    });
    result.ok = XML_Parse(parser, document.data(), static_cast<int>(document.size()), 1) == XML_STATUS_OK;
    if (!result.ok) result.error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " in " + document;
    XML_ParserFree(parser);
    return result;
}

// A writer over a memory sink; whatever it wrote must parse as the attributes of an element.
struct Harness {
    // Declared before the state so that it is destroyed after it: the state's output holds the
    // sink's callbacks.
    host::MemOutputSink sink;
    ZentrovaFXGWriterData state;
    // The element entry opened here is the one whose digest `digest()` reads, so it has to exist
    // before a test feeds or reads anything.
    Harness() {
        state.output.setCallbacks(sink.context(), sink.procs(), false);
        state.digestStream.setMode(1);
        StartElementEntry(state, fxg_id::Group);
    }
    // Checks at the end of each test that what is left in the sink is well-formed, also after an
    // emitter has thrown. It uses EXPECT because a destructor can only record the failure, not
    // pass it on.
    ~Harness() {
        // The prefixes the tests use are bound outside, as an enclosing element would.
        const NsParsed p = ParseNs("<r xmlns:p='urn:p' xmlns:q='urn:q'><e" + sink.data + "/></r>");
        EXPECT_TRUE(p.ok) << p.error;
    }
    // Finishes a copy, so the element's running digest can still be fed and read again. The 33
    // characters are 32 hex digits and the terminating null.
    std::string digest() {
        xqvs::MD5BinBufferedOutputStream copy = state.elementStack[0].digest;
        char text[33];
        BytesToHex(copy.finish(), 16, text);
        return text;
    }
    // The output as the attributes of one element; it must parse.
    std::map<std::string, std::string> attributes() {
        // Unlike the destructor, this binds no prefixes outside, so a prefixed attribute must
        // bring its own declaration.
        NsParsed p = ParseNs("<e" + sink.data + "/>");
        EXPECT_TRUE(p.ok) << p.error;
        return p.elements["e"];
    }
};

// A group attribute is written when it differs from its default. A record at its defaults leaves
// both the output and the element's digest as if nothing had happened.
TEST(EmitGroupTest, FXGGroupAgainstItsDefaults) {
    Harness atDefaults;
    EmitFXGGroupAttributes(atDefaults.state, CFXGGroupAttributes(), false);
    EXPECT_EQ(atDefaults.sink.data, "");
    EXPECT_EQ(atDefaults.digest(), Md5Hex(""));

    Harness h;
    CFXGGroupAttributes group;
    group.scaleX = 2.0;
    group.alpha = 1.5;  // out of range: written with the warning
    group.id = "shape_1";
    group.maskType = 2;
    group.visible = false;
    group.blendMode = 1;
    group.scaleGridTop = 4.0;
    EmitFXGGroupAttributes(h.state, group, false);
    // The order is the emitter's, not that of the assignments: blendMode comes before alpha
    // although it was set later.
    EXPECT_EQ(h.sink.data, std::string(" scaleX=\"2\" blendMode=\"") + kBlendModeNames[1] +
                               "\" alpha=\"1.5\" id=\"shape_1\" maskType=\"luminosity\" visible=\"false\" "
                               "scaleGridTop=\"4\"");
    // Code 3 is the range warning from alpha 1.5. It does not stop the attributes that follow.
    EXPECT_EQ(h.state.error.code, 3);
    EXPECT_EQ(h.attributes().size(), 7u);

    Harness grid;
    group.id = "not an id";
    // With true as the last argument only the scale grid is written, although scaleX, alpha and
    // the others still differ from their defaults.
    EmitFXGGroupAttributes(grid.state, group, true);
    EXPECT_EQ(grid.sink.data, " scaleGridTop=\"4\"");
    EXPECT_EQ(grid.state.error.code, 7);  // the id is checked even when only the grid is written
}

TEST(EmitGroupTest, FXGGradientAndStroke) {
    Harness gradient;
    // With this switch on, values equal to their default are written too, here rotation,
    // interpolationMethod and focalPointRatio.
    gradient.state.writeDefaults = 1;
    CRNGradient g;
    g.y = 5.0;
    g.spreadMethod = 2;
    EmitFXGGradientAttributes(gradient.state, g);
    // x, scaleX, scaleY are unset and never written, even with write-defaults on.
    EXPECT_EQ(gradient.sink.data,
              " y=\"5\" rotation=\"0\" spreadMethod=\"repeat\" interpolationMethod=\"rgb\" focalPointRatio=\"0\"");

    Harness stroke;
    // Without write-defaults, a record at its defaults writes nothing.
    EmitFXGStrokeAttributes(stroke.state, CRNStrokeAttr());
    EXPECT_EQ(stroke.sink.data, "");
    CRNStrokeAttr s;
    // The weight 300 and the miter limit 0.5 are both out of range and both still written. Each
    // adds one to the count checked below, while caps and joints are codes looked up as names.
    s.weight = 300.0;
    s.caps = 2;
    s.joints = 1;
    s.miterLimit = 0.5;
    EmitFXGStrokeAttributes(stroke.state, s);
    EXPECT_EQ(stroke.sink.data, " weight=\"300\" caps=\"none\" joints=\"miter\" miterLimit=\"0.5\"");
    EXPECT_EQ(stroke.state.error.code, 3);
    EXPECT_EQ(stroke.state.error.column, 2u);  // two range warnings counted
}

// The TLF emitters compare a record with a second record passed as reference, not with fixed
// defaults, so two equal records write nothing.
TEST(EmitGroupTest, TLFParagraphAndContainer) {
    Harness same;
    EmitTLFParagraphAttributes(same.state, CTLFParagraphAttrs(), CTLFParagraphAttrs());
    EmitTLFContainerAttributes(same.state, CTLFTextFlowAttrs(), CTLFTextFlowAttrs());
    EXPECT_EQ(same.sink.data, "");

    Harness indent;
    CTLFParagraphAttrs p;
    p.textIndent = 5.0;
    EmitTLFParagraphAttributes(indent.state, p, CTLFParagraphAttrs());
    EXPECT_EQ(indent.sink.data, " textIndent=\"5\"");

    // Each case starts from two default records and changes one or both. A keyword and its number
    // act as one value: keyword 1 writes "inherit", and the number 0 is written against a keyword
    // even though the reference's own number is also 0. For columnCount, keyword 0 puts the number
    // in force, so 3 is written as "3". Numbers out of range, such as 51 columns or a gap of 2000,
    // are written with warning 3.
    struct Case {
        const char* what;
        std::function<void(CTLFTextFlowAttrs&)> record;
        std::function<void(CTLFTextFlowAttrs&)> reference;
        const char* written;
        int64_t code;
    } cases[] = {
        {"padding keyword against a number", [](auto& r) { r.paddingLeftKeyword = 1; }, [](auto&) {},
         " paddingLeft=\"inherit\"", 0},
        {"padding number against a keyword", [](auto&) {}, [](auto& r) { r.paddingLeftKeyword = 1; },
         " paddingLeft=\"0\"", 0},
        {"columnCount auto against auto", [](auto&) {}, [](auto&) {}, "", 0},
        {"columnCount inherit", [](auto& r) { r.columnCountKeyword = 2; }, [](auto&) {}, " columnCount=\"inherit\"", 0},
        {"columnCount 3", [](auto& r) { r.columnCountKeyword = 0, r.columnCount = 3; }, [](auto&) {},
         " columnCount=\"3\"", 0},
        {"columnCount 51", [](auto& r) { r.columnCountKeyword = 0, r.columnCount = 51; }, [](auto&) {},
         " columnCount=\"51\"", 3},
        {"columnGap over its range", [](auto& r) { r.columnGap = 2000.0; }, [](auto&) {}, " columnGap=\"2000\"", 3},
        {"keywords of codes", [](auto& r) { r.blockProgression = 1, r.lineBreak = 1, r.verticalAlign = 2; },
         [](auto&) {}, " blockProgression=\"rl\" lineBreak=\"explicit\" verticalAlign=\"bottom\"", 0},
        {"firstBaselineOffset number against auto", [](auto& r) { r.firstBaselineOffsetKeyword = 0; }, [](auto&) {},
         " firstBaselineOffset=\"0\"", 0},
    };
    for (const Case& c : cases) {
        // A new harness for each case, since the output and the error record would otherwise carry
        // over from the case before.
        Harness h;
        CTLFTextFlowAttrs record, reference;
        c.record(record);
        c.reference(reference);
        EmitTLFContainerAttributes(h.state, record, reference);
        EXPECT_EQ(h.sink.data, c.written) << c.what;
        EXPECT_EQ(h.state.error.code, c.code) << c.what;
        h.attributes();
    }

    Harness bad;
    CTLFTextFlowAttrs outside;
    // A code without a keyword throws and does not become a warning, unlike a number out of range.
    // Whatever was written before the throw must still parse, because the harness checks it when
    // it ends.
    outside.blockProgression = 2;  // past the table
    EXPECT_THROW(EmitTLFContainerAttributes(bad.state, outside, CTLFTextFlowAttrs()), error);
}

TEST(EmitGroupTest, TLFCharacterFormats) {
    // The font family is the exception among these attributes: it is written even when it equals
    // the reference and is left out only when empty. The flag in a pair such as {800, true} marks
    // a percentage and also selects the range: 800 as a number gets warning 3, while 800% passes.
    // A number that carries its source text is written with that text, so 1.5 read as "1.50" stays
    // "1.50".
    struct Case {
        const char* what;
        std::function<void(CTLFTextLeafAttrs&)> record;
        std::function<void(CTLFTextLeafAttrs&)> reference;
        const char* written;
        int64_t code;
    } cases[] = {
        {"defaults write only the font family", [](auto&) {}, [](auto&) {}, " fontFamily=\"Arial\"", 0},
        {"lineHeight against a different one", [](auto& r) { r.lineHeight = {150, true}; }, [](auto&) {},
         " fontFamily=\"Arial\" lineHeight=\"150%\"", 0},
        {"lineHeight equal to the parent's", [](auto& r) { r.lineHeight = {150, true}; },
         [](auto& r) { r.lineHeight = {150, true}; }, " fontFamily=\"Arial\"", 0},
        {"lineHeight number beyond 720", [](auto& r) { r.lineHeight = {800, false}; }, [](auto&) {},
         " fontFamily=\"Arial\" lineHeight=\"800\"", 3},
        {"lineHeight percentage up to 1000", [](auto& r) { r.lineHeight = {800, true}; }, [](auto&) {},
         " fontFamily=\"Arial\" lineHeight=\"800%\"", 0},
        {"lineHeight as read keeps its text", [](auto& r) { r.lineHeight = {CZTReal(1.5, "1.50"), false}; },
         [](auto&) {}, " fontFamily=\"Arial\" lineHeight=\"1.50\"", 0},
        // Code 0 is the empty value a reader gives for whiteSpaceCollapse="", which collapses
        // nothing: written back as read, so that the next read delivers the same text.
        {"whiteSpaceCollapse 0 against collapse", [](auto& r) { r.whiteSpaceCollapse = 0; }, [](auto&) {},
         " fontFamily=\"Arial\" whiteSpaceCollapse=\"\"", 0},
        {"whiteSpaceCollapse 0 against preserve", [](auto& r) { r.whiteSpaceCollapse = 0; },
         [](auto& r) { r.whiteSpaceCollapse = 1; }, " fontFamily=\"Arial\" whiteSpaceCollapse=\"\"", 0},
        {"whiteSpaceCollapse 0 against 0", [](auto& r) { r.whiteSpaceCollapse = 0; },
         [](auto& r) { r.whiteSpaceCollapse = 0; }, " fontFamily=\"Arial\"", 0},
        {"whiteSpaceCollapse preserve", [](auto& r) { r.whiteSpaceCollapse = 1; }, [](auto&) {},
         " fontFamily=\"Arial\" whiteSpaceCollapse=\"preserve\"", 0},
        {"collapse against the empty value", [](auto&) {}, [](auto& r) { r.whiteSpaceCollapse = 0; },
         " fontFamily=\"Arial\" whiteSpaceCollapse=\"collapse\"", 0},
        {"black background against transparent", [](auto& r) { r.backgroundColorKeyword = 0; }, [](auto&) {},
         " fontFamily=\"Arial\" backgroundColor=\"#000000\"", 0},
        {"background colour against the same colour",
         [](auto& r) { r.backgroundColorKeyword = 0, r.backgroundColor = CZTColor(1, 2, 3); },
         [](auto& r) { r.backgroundColorKeyword = 0, r.backgroundColor = CZTColor(1, 2, 3); }, " fontFamily=\"Arial\"",
         0},
        {"backgroundAlpha inherit", [](auto& r) { r.backgroundAlphaKeyword = 1; }, [](auto&) {},
         " fontFamily=\"Arial\" backgroundAlpha=\"inherit\"", 0},
        {"baselineShift superscript", [](auto& r) { r.baselineShiftKeyword = 1; }, [](auto&) {},
         " fontFamily=\"Arial\" baselineShift=\"superscript\"", 0},
        {"baselineShift percentage", [](auto& r) { r.baselineShift = {20, true}; }, [](auto&) {},
         " fontFamily=\"Arial\" baselineShift=\"20%\"", 0},
        {"codes, colour and texts",
         [](auto& r) {
             // Codes become names: fontWeight 1 is "bold", kerning 0 is "on", ligatureLevel 3 is
             // "exotic" and textRotation 2 is "rotate90". The output follows the emitter's order,
             // so fontSize comes out early although it is set last.
             r.fontWeight = 1, r.kerning = 0, r.color = CZTColor(255, 0, 0), r.locale = "fr", r.lineThrough = true;
             r.textRotation = 2, r.ligatureLevel = 3, r.fontSize = 24.0;
         },
         [](auto&) {},
         " fontFamily=\"Arial\" fontSize=\"24\" fontWeight=\"bold\" kerning=\"on\" lineThrough=\"true\" "
         "color=\"#FF0000\" ligatureLevel=\"exotic\" locale=\"fr\" textRotation=\"rotate90\"",
         0},
        {"an empty font family is not written", [](auto& r) { r.fontFamily = ""; }, [](auto&) {}, "", 0},
        {"tracking", [](auto& r) { r.trackingLeft = {-5, false}, r.trackingRight = {3, true}; }, [](auto&) {},
         " fontFamily=\"Arial\" trackingLeft=\"-5\" trackingRight=\"3%\"", 0},
    };
    for (const Case& c : cases) {
        Harness h;
        CTLFTextLeafAttrs record, reference;
        c.record(record);
        c.reference(reference);
        // The harness is new, so a code other than 0 afterwards comes from this call alone.
        EmitTLFCharacterAttributes(h.state, record, reference);
        EXPECT_EQ(h.sink.data, c.written) << c.what;
        EXPECT_EQ(h.state.error.code, c.code) << c.what;
        h.attributes();
    }
}

TEST(EmitGroupTest, PropertyElementCodesMapToFXGTags) {
    // Most codes keep their number, but 6 and 9 to 13 are moved. The result 61 serves both for
    // code 6 and as the fallback for 0, 14 and a null pointer, so it does not tell which of them
    // was passed.
    const std::pair<uint32_t, uint32_t> cases[] = {{1, 1},  {2, 2},  {3, 3},  {4, 4},  {5, 5},  {6, 61},
                                                   {7, 7},  {8, 8},  {9, 42}, {10, 43}, {11, 54}, {12, 55},
                                                   {13, 56}, {0, 61}, {14, 61}};
    for (const auto& c : cases) EXPECT_EQ(MapFXGPropertyElementId(&c.first), c.second) << c.first;
    EXPECT_EQ(MapFXGPropertyElementId(nullptr), 61u);
}

// ---- Digest feeders -----------------------------------------------------------------------

struct FeederCase {
    // Names the case in the failure message. The digests alone would not show which bytes
    // differed.
    const char* what;
    std::function<void(DigestStream&)> feed;
    // The exact bytes the feeder is expected to add, compared through their MD5. Strings with a
    // zero byte inside are built with an explicit length, since a plain literal would stop at the
    // zero.
    std::string bytes;
};

// Numbers reach the digest as four-byte floats: 2.0 is the bytes 00 00 00 40.
std::string F(float v) { return FloatBytes(v); }

// A feeder adds the attribute's name and then its value, with no separator: id "a" becomes "ida".
// Codes, keywords and flags take one byte, integers four, and numbers are floats. The order of the
// fields is part of the result, so reordering a feeder changes the digests.
TEST(EmitGroupTest, DigestFeedersWriteOnlyWhatDiffers) {
    auto group = [](auto change) {
        // Captures the change by value because the returned feeder is stored in the table and runs
        // long after `group` has returned.
        return [change](DigestStream& s) {
            CFXGGroupAttributes g;
            change(g);
            DigestGroupAttributes(g, s);
        };
    };
    // An id that is null or "undefined" counts as absent. The length 18 is nine letters of
    // blendMode, its code, seven letters of visible and its zero byte. The colour cases feed three
    // raw bytes, and of the component 0x1FF only the low byte FF remains. A reference text that is
    // not in the "#" form feeds nothing, however different the colour is.
    const FeederCase cases[] = {
        {"group at its defaults", group([](auto&) {}), ""},
        {"group scaleX 2", group([](auto& g) { g.scaleX = 2.0; }), "scaleX" + std::string("\x00\x00\x00\x40", 4)},
        {"group id undefined", group([](auto& g) { g.id = "undefined"; }), ""},
        {"group id null", group([](auto& g) { g.id = nullptr; }), ""},
        {"group id", group([](auto& g) { g.id = "a"; }), "ida"},
        {"group codes and flags", group([](auto& g) { g.blendMode = 3, g.visible = false; }),
         std::string("blendMode\x03visible\x00", 18)},
        {"stroke with an unset weight",
         [](DigestStream& s) {
             CRNStrokeAttr r;
             // An unset weight differs from the default one and is fed as a quiet NaN. This is not
             // a general rule: the gradient below has x unset and feeds nothing for it.
             r.weight = CZTReal();
             DigestStrokeAttributes(r, s);
         },
         "weight" + F(std::numeric_limits<float>::quiet_NaN())},
        {"document stroke scaleMode",
         [](DigestStream& s) { DigestKVDStrokeAttributes(CRNStrokeAttr(), s); }, std::string("scaleMode\x01", 10)},
        {"gradient with x unset",
         [](DigestStream& s) {
             CRNGradient g;
             // Only y and spreadMethod are fed. The unset x, scaleX and scaleY leave no trace in
             // the digest.
             g.y = 1.0;
             g.spreadMethod = 1;
             DigestGradientAttributes(g, s);
         },
         "y" + F(1) + "spreadMethod\x01"},
        {"matrix identity", [](DigestStream& s) { DigestMatrixAttributes(CZTMatrix(), s); }, ""},
        {"matrix tx",
         [](DigestStream& s) {
             CZTMatrix m;
             // Only tx is fed, since the other members still have their identity values.
             m.tx = 5.0;
             DigestMatrixAttributes(m, s);
         },
         "tx" + F(5)},
        {"filter quality and knockout",
         [](DigestStream& s) {
             CZTFilterCommon f;
             // quality is an integer and takes four bytes, knockout is a flag and takes one: 7 + 4
             // + 8 + 1 gives the length 20.
             f.quality = 3;
             f.knockout = true;
             DigestFilterAttributes(f, s);
         },
         std::string("quality\x03\x00\x00\x00knockout\x01", 20)},
        {"document filter disabled",
         [](DigestStream& s) {
             CKVDFilterCommon f;
             // The enabled state is on by default, so only switching it off adds bytes: nine
             // letters and a zero.
             f.isEnabled = false;
             DigestKVDFilterAttributes(f, s);
         },
         std::string("isEnabled\x00", 10)},
        {"colour matrix identity", [](DigestStream& s) { DigestColorMatrixValues(CRNColorMatrix(), s); }, ""},
        {"colour matrix changed",
         [](DigestStream& s) {
             CRNColorMatrix m;
             // One changed cell is enough to feed all twenty values, and they are fed without a
             // name in front.
             m.matrix[19] = 2;
             DigestColorMatrixValues(m, s);
         },
         [] {
             std::string b;
             // Every sixth cell (0, 6, 12, 18) is a 1 on the diagonal of the identity matrix with
             // five values a row. Cell 19 is the changed one, which would otherwise be 0.
             for (int k = 0; k < 20; ++k) b += F(k == 19 ? 2.f : (k % 6 == 0 ? 1.f : 0.f));
             return b;
         }()},
        {"percent with a different flag",
         [](DigestStream& s) { DigestPercentValue(CTLFDoublePercentUnion(120, true), s, "lh", 120, false); },
         "lh" + F(120) + "\x01"},
        {"percent equal", [](DigestStream& s) { DigestPercentValue(CTLFDoublePercentUnion(120, true), s, "lh", 120, true); },
         ""},
        {"percent unset", [](DigestStream& s) { DigestPercentValue(CTLFDoublePercentUnion(NAN, true), s, "lh", 1, true); },
         ""},
        {"colour against black text",
         [](DigestStream& s) { DigestColorAttribute(CZTColor(0, 0, 0), s, "color", "#000000"); }, ""},
        {"colour against a text that is no colour",
         [](DigestStream& s) { DigestColorAttribute(CZTColor(9, 9, 9), s, "color", "red"); }, ""},
        {"colour against a 0x text, which is no colour here",
         [](DigestStream& s) { DigestColorAttribute(CZTColor(9, 9, 9), s, "color", "0x000000"); }, ""},
        {"colour differs", [](DigestStream& s) { DigestColorAttribute(CZTColor(0x1FF, 0, 2), s, "c", "#000000"); },
         std::string("c\xFF\x00\x02", 4)},
        {"container same keyword, different numbers",
         [](DigestStream& s) {
             CTLFTextFlowAttrs a, b;
             // Both sides have the same keyword, so the numbers 4 and 0 behind it are not
             // compared.
             a.paddingLeftKeyword = b.paddingLeftKeyword = 1;
             a.paddingLeft = 4.0;
             DigestTLFContainerAttributes(a, s, b);
         },
         ""},
        {"container number, keyword and integer",
         [](DigestStream& s) {
             CTLFTextFlowAttrs a, b;
             // One field of each kind: paddingTop as a float, the columnGap keyword as one byte,
             // columnCount as a four-byte integer (11 letters and 4 bytes give 15), and the
             // verticalAlign code as one byte. For columnCount, keyword 0 makes the number count.
             a.paddingTop = 4.0;
             a.columnGapKeyword = 1;
             a.columnCountKeyword = 0;
             a.columnCount = 3;
             a.verticalAlign = 2;
             DigestTLFContainerAttributes(a, s, b);
         },
         "paddingTop" + F(4) + "columnGap\x01" + std::string("columnCount\x03\x00\x00\x00", 15) +
             "verticalAlign\x02"},
    };
    for (const FeederCase& c : cases) {
        Harness h;
        // The feeder writes into the state's digest stream, and the bytes arrive in the digest of
        // the element entry the harness opened.
        c.feed(h.state.digestStream);
        EXPECT_EQ(h.digest(), Md5Hex(c.bytes)) << c.what;
    }
}

// ---- Private attributes -------------------------------------------------------------------

TEST(EmitGroupTest, PrivateAttributesDeclareTheirPrefixWhereItIsFirstBound) {
    const std::string uri = "urn:example:private";
    RNPrivAttrs set;
    // A null result means that the attribute was accepted.
    ASSERT_EQ(set.addAttribute(uri.c_str(), "p", "name", "v1"), nullptr);

    Harness h;
    // Writes the attributes first and the declarations they need after them. XML allows this,
    // because a declaration holds for the whole start tag it stands in.
    EXPECT_TRUE(EmitPrivateAttributes(h.state, &set, nullptr, false));
    const std::string parentAttributes = h.sink.data;
    EXPECT_EQ(parentAttributes, " p:name=\"v1\" xmlns:p=\"urn:example:private\"");

    // Empties the sink so that the second call's output can be read alone. The scope pushed by the
    // first call stays, which makes the second call act as a child element.
    h.sink.data.clear();
    EXPECT_TRUE(EmitPrivateAttributes(h.state, &set, nullptr, false));  // a child: p is still bound
    EXPECT_EQ(h.sink.data, " p:name=\"v1\"");
    const std::string childAttributes = h.sink.data;
    // Each call has pushed a scope of its own. The child's is empty because p was already bound to
    // the same URI further out, so nothing had to be declared.
    EXPECT_EQ(h.state.namespaceScopes.size(), 2u);
    EXPECT_TRUE(h.state.namespaceScopes.back().empty());

    // The child's text is only valid inside the parent, since it relies on the parent's
    // declaration of p.
    const NsParsed p = ParseNs("<a" + parentAttributes + "><b" + childAttributes + "/></a>");
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.elements.at("a").at(uri + "^name"), "v1");
    EXPECT_EQ(p.elements.at("b").at(uri + "^name"), "v1");
    EXPECT_EQ(h.digest(), Md5Hex(""));  // private attributes never reach the digests

    // After the parent's scope is popped, the prefix is declared again.
    h.state.namespaceScopes.clear();
    // With no scope left, p counts as unbound, so the output must equal that of the first call,
    // declaration included.
    h.sink.data.clear();
    EmitPrivateAttributes(h.state, &set, nullptr, false);
    EXPECT_EQ(h.sink.data, parentAttributes);
}

TEST(EmitGroupTest, DeclarationsAreWrittenEscapedAndInPrefixOrder) {
    Harness h;
    // The empty prefix stands for the default namespace. A prefix bound to an empty URI gets no
    // declaration, because Namespaces in XML 1.0 does not allow one.
    NamespaceScope declarations{{"", "urn:a&b\"c"}, {"z", "urn:z"}, {"m", "urn:m"}, {"empty", ""}};
    RNPrivAttrs set;
    ASSERT_EQ(set.addAttribute("urn:q", "q", "k", "<&>"), nullptr);
    EXPECT_TRUE(EmitPrivateAttributes(h.state, &set, &declarations, false));
    // The declaration of q, needed by the attribute, is sorted in with those passed by the caller:
    // default, m, q, z. The default URI contains a double quote, so it is delimited with
    // apostrophes and the quote stays raw.
    EXPECT_EQ(h.sink.data,
              " q:k=\"&lt;&amp;&gt;\" xmlns='urn:a&amp;b\"c' xmlns:m=\"urn:m\" xmlns:q=\"urn:q\" xmlns:z=\"urn:z\"");
    const NsParsed p = ParseNs("<e" + h.sink.data + "/>");
    ASSERT_TRUE(p.ok) << p.error;
    // The default namespace applies to the element e itself but not to unprefixed attributes, so
    // the element's name now carries the URI.
    EXPECT_EQ(p.elements.at("urn:a&b\"c^e").at("urn:q^k"), "<&>");
}

TEST(EmitGroupTest, UnplaceableAttributesAreSkippedWithAWarning) {
    RNPrivAttrs set;
    // An attribute without namespace and prefix. Whether it can be written depends on where the
    // writer is, not on the attribute.
    ASSERT_EQ(set.addAttribute(nullptr, nullptr, "plain", "1"), nullptr);
    ASSERT_EQ(set.addAttribute("urn:p", "p", "a", "2"), nullptr);

    Harness outside;
    EXPECT_TRUE(EmitPrivateAttributes(outside.state, &set, nullptr, false));
    EXPECT_EQ(outside.sink.data, " p:a=\"2\" xmlns:p=\"urn:p\"");
    // The warning has severity 1 and does not end the call: the second attribute was written after
    // the skipped one.
    EXPECT_EQ(outside.state.error.code, 7);
    EXPECT_EQ(outside.state.error.severity, 1u);

    Harness tlf;
    // Inside TLF content the unprefixed attribute is written as it is, without a warning.
    tlf.state.tlfContentState = zent::TLFContentState::inside;
    EmitPrivateAttributes(tlf.state, &set, nullptr, false);
    EXPECT_EQ(tlf.sink.data, " plain=\"1\" p:a=\"2\" xmlns:p=\"urn:p\"");
    EXPECT_EQ(tlf.state.error.code, 0);

    Harness none;
    EXPECT_FALSE(EmitPrivateAttributes(none.state, nullptr, nullptr, false));
    // Even a call that writes nothing pushes its scope, so the number of scopes does not depend on
    // whether an element has private attributes.
    EXPECT_EQ(none.state.namespaceScopes.size(), 1u);  // a scope is pushed all the same
}

TEST(EmitGroupTest, AttributesWhoseNamesAreNoXmlNamesAreSkippedWithAWarning) {
    // The set accepts these names, and the check happens when they are written. Covered are a
    // colon or a space inside a prefix or local name, a leading digit, a bad name in a namespace
    // declaration, and a quote that would end the markup early.
    struct Case {
        const char* uri;
        const char* prefix;
        const char* local;
    } cases[] = {
        {"urn:p", "a:b", "k"}, {"urn:p", "p", "x y"}, {"urn:p", "p", "1x"}, {"urn:p", "1 2", "k"},
        {"urn:p", "p", "a:b"}, {kXmlnsNamespace, "xmlns", "q r"}, {nullptr, nullptr, "x\"y"},
    };
    for (const Case& c : cases) {
        RNPrivAttrs set;
        ASSERT_EQ(set.addAttribute(c.uri, c.prefix, c.local, "v"), nullptr) << c.local;
        // Added after the bad attribute to show that skipping one does not stop the next.
        ASSERT_EQ(set.addAttribute("urn:g", "g", "good", "1"), nullptr);
        Harness h;
        h.state.tlfContentState = zent::TLFContentState::inside;  // where unprefixed attributes are written too
        EmitPrivateAttributes(h.state, &set, nullptr, false);
        // No declaration for the skipped attribute's prefix appears either: only what is actually
        // written binds a prefix.
        EXPECT_EQ(h.sink.data, " g:good=\"1\" xmlns:g=\"urn:g\"") << c.prefix << " " << c.local;
        EXPECT_EQ(h.state.error.code, 7) << c.prefix << " " << c.local;
        EXPECT_TRUE(ParseNs("<e" + h.sink.data + "/>").ok) << h.sink.data;
    }
}

TEST(EmitGroupTest, EmptyValuesAndNamespaceDeclarationsFromTheSet) {
    RNPrivAttrs set;
    ASSERT_EQ(set.addAttribute("urn:p", "p", "flag", ""), nullptr);
    // An attribute in the xmlns namespace is itself a declaration. It is written among the
    // declarations, so "extra" comes before "p" and after the ordinary attribute.
    ASSERT_EQ(set.addAttribute(kXmlnsNamespace, "xmlns", "extra", "urn:extra"), nullptr);
    Harness h;
    EmitPrivateAttributes(h.state, &set, nullptr, false);
    EXPECT_EQ(h.sink.data, " p:flag=\"\" xmlns:extra=\"urn:extra\" xmlns:p=\"urn:p\"");
    const NsParsed p = ParseNs("<e" + h.sink.data + "/>");
    ASSERT_TRUE(p.ok) << p.error;
    // An empty value is still an attribute: it is written as flag="" and the parser reports it.
    EXPECT_EQ(p.elements.at("e").count("urn:p^flag"), 1u);
}

TEST(EmitGroupTest, APrefixBoundTwiceOnOneElementIsAnError) {
    RNPrivAttrs set;
    ASSERT_EQ(set.addAttribute("urn:two", "p", "a", "1"), nullptr);
    // The caller binds p to one URI and the attribute in the set needs it bound to another. A
    // start tag cannot declare the same prefix twice, so the emitter throws and leaves code 8 in
    // the state.
    NamespaceScope declarations{{"p", "urn:one"}};
    Harness h;
    EXPECT_THROW(EmitPrivateAttributes(h.state, &set, &declarations, false), error);
    EXPECT_EQ(h.state.error.code, 8);
}

TEST(EmitGroupTest, ScratchTargetAndPendingPrivateChild) {
    RNPrivAttrs set;
    ASSERT_EQ(set.addAttribute("urn:p", "p", "a", "1"), nullptr);
    Harness h;
    // The old text must be gone afterwards: with true as the last argument the output replaces the
    // scratch text, and the sink receives nothing.
    h.state.scratchText = "old";
    // A pending private child makes the call record code 25 and clears the flag. The attributes
    // are written all the same.
    h.state.fxg.privateChildPending = true;
    EmitPrivateAttributes(h.state, &set, nullptr, true);
    EXPECT_EQ(h.state.scratchText, " p:a=\"1\" xmlns:p=\"urn:p\"");
    EXPECT_EQ(h.sink.data, "");
    EXPECT_EQ(h.state.error.code, 25);
    EXPECT_FALSE(h.state.fxg.privateChildPending);
}

TEST(EmitGroupTest, FindScopedPrefixSearchesTheInnermostScopeFirst) {
    ZentrovaKVDWriterData state(true);
    state.namespaceScopes.push_back({{"p", "urn:outer"}});
    state.namespaceScopes.push_back({{"p", "urn:inner"}});
    EXPECT_TRUE(FindScopedPrefix(state, "p", "urn:inner"));
    // The innermost binding of a prefix decides. The outer URI is hidden behind it, so the search
    // must not go on outwards after a mismatch.
    EXPECT_FALSE(FindScopedPrefix(state, "p", "urn:outer"));
    EXPECT_FALSE(FindScopedPrefix(state, "q", "urn:inner"));
    NamespaceScope scope;
    // Returns true when the binding is already in force, and then adds nothing to the scope.
    // Otherwise it enters the binding in the scope and returns false, which tells the caller that
    // a declaration is needed.
    EXPECT_TRUE(DeclareScopedNamespace(state, scope, "p", "urn:inner"));
    EXPECT_TRUE(scope.empty());
    EXPECT_FALSE(DeclareScopedNamespace(state, scope, "p", "urn:outer"));
    EXPECT_EQ(scope.at("p"), "urn:outer");

    // An inner scope's end gives the outer binding back; a binding made in the innermost
    // scope replaces that scope's own and goes with it.
    state.namespaceScopes.push_back({{"q", "urn:q"}});
    // Binds p in the scope that already holds q. The second call overwrites the first one's value,
    // so a single pop has to remove both p and q.
    state.namespaceScopes.bindInBack("p", "urn:third");
    state.namespaceScopes.bindInBack("p", "urn:fourth");
    EXPECT_TRUE(FindScopedPrefix(state, "p", "urn:fourth"));
    EXPECT_TRUE(FindScopedPrefix(state, "q", "urn:q"));
    state.namespaceScopes.pop_back();
    // The pop brings back the binding that p had before, not the replaced "urn:third".
    EXPECT_TRUE(FindScopedPrefix(state, "p", "urn:inner"));
    EXPECT_FALSE(FindScopedPrefix(state, "q", "urn:q"));
    state.namespaceScopes.pop_back();
    EXPECT_TRUE(FindScopedPrefix(state, "p", "urn:outer"));
    // Drops the last scope without a pop. The lookup after it must find nothing, so clearing has
    // to remove the bindings together with the scopes.
    state.namespaceScopes.clear();
    EXPECT_FALSE(FindScopedPrefix(state, "p", "urn:outer"));
    EXPECT_TRUE(state.namespaceScopes.empty());
}

}  // namespace
}  // namespace zent
