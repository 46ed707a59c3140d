// Attribute emitters, number formatting and layout: what is written, what is skipped as
// default, which warnings are recorded, what reaches the element digests, and that every
// written attribute parses (with expat) back to the value it stands for.
#include <gtest/gtest.h>

#include <expat.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "core/emit/emitters.h"
#include "core/emit/format.h"
#include "core/emit/layout.h"
#include "core/md5.h"
#include "core/state/writer_state.h"
#include "core/values/values.h"
#include "core/vocab/vocab.h"
#include "host/host.h"
#include "host/inner_kit.h"

namespace zent {
namespace {

// The attributes of <e .../> as expat gives them back; false on a parse error.
bool ParseAttributes(const std::string& attributes, std::vector<std::pair<std::string, std::string>>* out,
                     std::string* error) {
    // Emitters put a space before each attribute, so their output can follow the element name
    // directly.
    const std::string document = "<e" + attributes + "/>";
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, out);
    // Expat takes a plain function pointer, so the lambda captures nothing and reaches the
    // caller's list through the user data set above.
    XML_SetStartElementHandler(parser, [](void* data, const XML_Char*, const XML_Char** a) {
        auto* list = static_cast<std::vector<std::pair<std::string, std::string>>*>(data);
        // Expat passes names and values alternately and ends the array with a null, hence the step
        // of two.
        for (int k = 0; a[k]; k += 2) list->emplace_back(a[k], a[k + 1]);
    });
    // The last argument marks the final piece of input, so an unfinished document counts as an
    // error too.
    const bool ok = XML_Parse(parser, document.data(), static_cast<int>(document.size()), 1) == XML_STATUS_OK;
    // The message has to be built before the parser is freed, because the error code is read from
    // it.
    if (!ok) *error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " in " + document;
    XML_ParserFree(parser);
    return ok;
}

using host::FloatBytes;
using host::Md5Hex;

// Character data written inside <e ...>: it must parse.
void ExpectContentParses(const std::string& written) {
    // Text written while the start tag was still open begins with the ">" that closes it. The
    // bracket is added only when the output lacks it, as a second one would become part of the
    // text.
    const std::string document = "<e" + std::string(written.rfind('>', 0) == 0 ? "" : ">") + written + "</e>";
    XML_Parser parser = XML_ParserCreate(nullptr);
    EXPECT_EQ(XML_Parse(parser, document.data(), static_cast<int>(document.size()), 1), XML_STATUS_OK)
        << XML_ErrorString(XML_GetErrorCode(parser)) << " in " << document;
    XML_ParserFree(parser);
}

// A writer over a memory sink with one open element whose digest is watched. Whatever it
// wrote must parse as the attributes of an element (or, with `content`, as its text).
struct Harness {
    // Declared before the state, so it is destroyed after it; the state's output holds callbacks
    // into this sink.
    host::MemOutputSink sink;
    ZentrovaFXGWriterData state;
    // Set by tests that write text, so the destructor parses the output as content and not as
    // attributes.
    bool content = false;
    Harness() {
        state.output.setCallbacks(sink.context(), sink.procs(), false);
        state.digestStream.setMode(1);
        // One entry has to be open, because digest() reads elementStack[0].
        StartElementEntry(state, 23);
    }
    // Every test that uses a Harness gets this check without asking, also when it returns early.
    // EXPECT is used because the fatal assertions return from the function, which googletest does
    // not support in a destructor.
    ~Harness() {
        if (content) {
            ExpectContentParses(sink.data);
        } else {
            std::vector<std::pair<std::string, std::string>> out;
            std::string error;
            EXPECT_TRUE(ParseAttributes(sink.data, &out, &error)) << error;
        }
    }
    std::string digest() {
        // Finishing works on a copy, so the open element's digest stays usable and a test can look
        // at it several times.
        xqvs::MD5BinBufferedOutputStream copy = state.elementStack[0].digest;
        // Sixteen bytes make 32 hex digits, plus the terminator.
        char text[33];
        BytesToHex(copy.finish(), 16, text);
        return text;
    }
    // The written attributes must parse; returns them as (name, value) pairs.
    std::vector<std::pair<std::string, std::string>> parsed() {
        std::vector<std::pair<std::string, std::string>> out;
        std::string error;
        EXPECT_TRUE(ParseAttributes(sink.data, &out, &error)) << error;
        return out;
    }
};

const double kInf = std::numeric_limits<double>::infinity();
const double kNaNValue = std::numeric_limits<double>::quiet_NaN();

struct RealCase {
    const char* what;
    double value;
    // The text the value was read from, or null when there is none. The next three pointers may be
    // null as well, for no default and no limits.
    const char* source;
    const double* defaultValue;
    const double* maximum;
    const double* minimum;
    const char* written;    // the whole output
    bool warning;           // writer code 3 recorded
    bool digested;          // name and value reached the digest
    // Compared as a float, so precision beyond that does not reach the digest.
    double digestValue;
};

TEST(EmitAttributeTest, RealAttribute) {
    static const double d1_5 = 1.5, d0 = 0, d100 = 100, d3 = 3, d1 = 1;
    // A finite value out of range is written unchanged with a warning: 101 against a maximum of
    // 100 stays "101". Only an infinity is replaced by the limit, and without that limit nothing
    // is written. Minus infinity without a minimum still warns, while plus infinity without a
    // maximum does not.
    const RealCase cases[] = {
        {"source text equal to the default", 1.5, "1.50", &d1_5, nullptr, nullptr, "", false, false, 0},
        {"source text without default", 1.5, "1.50", nullptr, nullptr, nullptr, " n=\"1.50\"", false, true, 1.5},
        {"below the minimum", -1, nullptr, nullptr, nullptr, &d0, " n=\"-1\"", true, true, -1},
        {"above the maximum", 101, nullptr, nullptr, &d100, &d0, " n=\"101\"", true, true, 101},
        {"NaN is not set", kNaNValue, "1", nullptr, &d100, nullptr, "", false, false, 0},
        {"infinity without maximum", kInf, nullptr, nullptr, nullptr, nullptr, "", false, false, 0},
        {"infinity clamped to the maximum", kInf, nullptr, nullptr, &d100, &d0, " n=\"100\"", true, true, 100},
        {"minus infinity clamped to the minimum", -kInf, nullptr, nullptr, &d100, &d0, " n=\"0\"", true, true, 0},
        {"minus infinity without a minimum", -kInf, nullptr, nullptr, &d100, nullptr, "", true, false, 0},
        {"4.2 is never the default 3", 4.2, nullptr, &d3, nullptr, nullptr, " n=\"4.2\"", false, true, 4.2},
        {"formats like the default", 1.0000000000000002, nullptr, &d1, nullptr, nullptr, "", false, false, 0},
        {"text that is no number", 2.5, "abc", nullptr, nullptr, nullptr, " n=\"2.5\"", false, true, 2.5},
        {"markup in the source text", 2.5, "2\"/><x a=\"", nullptr, nullptr, nullptr, " n=\"2.5\"", false, true,
         2.5},
        {"source text with white space", 2, "\t2 ", nullptr, nullptr, nullptr, " n=\"&#x9;2 \"", false, true, 2},
        {"general notation", 1e20, nullptr, nullptr, nullptr, nullptr, " n=\"1e+20\"", false, true, 1e20},
        {"a tenth", 0.1, nullptr, nullptr, nullptr, nullptr, " n=\"0.1\"", false, true, 0.1},
        {"15 significant digits", 1.0 / 3, nullptr, nullptr, nullptr, nullptr, " n=\"0.333333333333333\"", false,
         true, 0.333333333333333},
    };
    for (const RealCase& c : cases) {
        Harness h;
        // The source text wins when it is number text, so "1.50" keeps its zero. Otherwise the
        // value is formatted, and "abc" with 2.5 gives "2.5".
        EmitRealAttribute(h.state, "n", CZTReal(c.value, c.source), c.defaultValue, c.maximum, c.minimum);
        EXPECT_EQ(h.sink.data, c.written) << c.what;
        EXPECT_EQ(h.state.error.code, c.warning ? 3 : 0) << c.what;
        if (c.warning) {
            EXPECT_EQ(h.state.error.severity, 1u) << c.what;
        }
        // An attribute reaches the sink in one write or not at all, so a failing sink cannot
        // receive just the name.
        EXPECT_LE(h.sink.writes, 1) << c.what;
        // The digest takes the bare name followed by the float's bytes, with no quotes or equals
        // sign. A skipped attribute adds nothing, which leaves the digest of empty input.
        const std::string expected = c.digested ? "n" + FloatBytes(static_cast<float>(c.digestValue)) : "";
        EXPECT_EQ(h.digest(), Md5Hex(expected)) << c.what;
        for (const auto& attribute : h.parsed()) {
            EXPECT_TRUE(IsNumberText(attribute.second.c_str(), 0, false)) << c.what;
        }
    }
}

TEST(EmitAttributeTest, WarningRecordMatchesTheWriterRecord) {
    Harness h;
    const double minimum = 0;
    // -1 lies below the minimum of 0. Severity 1 makes the record a warning, and the attribute is
    // still written.
    EmitRealAttribute(h.state, "n", CZTReal(-1.0), nullptr, nullptr, &minimum);
    EXPECT_EQ(h.state.error.category, 2u);
    EXPECT_EQ(h.state.error.code, 3);
    EXPECT_EQ(h.state.error.severity, 1u);
    EXPECT_EQ(h.state.error.line, -1);
    EXPECT_STREQ(h.state.error.message, "Value is out of range");
}

TEST(EmitAttributeTest, WriteDefaultsWritesButNeverDigestsADefault) {
    Harness h;
    // Each of the five values below equals its default and would normally be left out.
    h.state.writeDefaults = 1;
    const double d = 1.5;
    const uint8_t yes = 1;
    const int32_t i = 4;
    EmitRealAttribute(h.state, "r", CZTReal(1.5), &d, nullptr, nullptr);
    EmitBoolAttribute(h.state, "b", 1, &yes);
    EmitIntAttribute(h.state, "i", &i, &i, nullptr, nullptr);
    EmitEscapedAttribute(h.state, "t", "x", "x", false);
    EmitColorAttribute(h.state, "c", 1, 2, 3, "#010203", false);
    EXPECT_EQ(h.sink.data, " r=\"1.5\" b=\"true\" i=\"4\" t=\"x\" c=\"#010203\"");
    // The digest stays that of empty input, so switching this option on changes the output but not
    // the element digests.
    EXPECT_EQ(h.digest(), Md5Hex(""));
    h.parsed();
}

TEST(EmitAttributeTest, PrecisionAndLocaleDoNotChangeTheNumberSyntax) {
    Harness h;
    // Three significant digits turn 3.14159 into 3.14, and the setting stays in force for the
    // second attribute, where 2.5 needs only two.
    h.state.precision = 3;
    EmitRealAttribute(h.state, "p", CZTReal(3.14159), nullptr, nullptr, nullptr);
    // A host that switched its numeric locale to one with a decimal comma.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because a later setlocale call may overwrite the string that was
    // returned.
    const std::string saved = previous ? previous : "C";
    // The second locale is tried only if the first is not installed. When both fail the locale is
    // unchanged, and the test still checks the plain case.
    const bool commaLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EmitRealAttribute(h.state, "q", CZTReal(2.5), nullptr, nullptr, nullptr);
    // The locale belongs to the whole process, so it is restored before any check can end the
    // test.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(h.sink.data, " p=\"3.14\" q=\"2.5\"");
    if (!commaLocale) GTEST_LOG_(INFO) << "no comma locale installed; checked in the C locale only";
}

// The percent flag is part of the value: 120 with the flag is not equal to a default of 120
// without it, so "120%" is written. An attribute is skipped only when number and flag both match.
TEST(EmitAttributeTest, PercentAttribute) {
    struct Case {
        const char* what;
        CTLFDoublePercentUnion value;
        bool hasDefault;
        CTLFDoublePercentUnion defaultValue;
        const char* written;
        bool digested;
    } cases[] = {
        {"flag against no flag", {120, true}, true, {120, false}, " n=\"120%\"", true},
        {"equal with equal flags", {120, true}, true, {120, true}, "", false},
        {"a number", {12.5, false}, true, {0, false}, " n=\"12.5\"", true},
        {"no default", {0, false}, false, {}, " n=\"0\"", true},
        {"not set", {kNaNValue, true}, false, {}, "", false},
    };
    for (const Case& c : cases) {
        Harness h;
        EmitPercentAttribute(h.state, "n", c.value, c.hasDefault ? &c.defaultValue : nullptr, nullptr, nullptr);
        EXPECT_EQ(h.sink.data, c.written) << c.what;
        // After the name and the float comes one byte for the flag. The zero byte is built with a
        // count, because a literal holding only "\0" would convert to an empty string.
        const std::string bytes =
            c.digested ? "n" + FloatBytes(static_cast<float>(c.value.value.value)) + (c.value.isPercent ? "\x01" : std::string(1, '\0'))
                       : "";
        EXPECT_EQ(h.digest(), Md5Hex(bytes)) << c.what;
        h.parsed();
    }
    Harness h;
    const double max = 100, min = -100;
    // The limits apply to the number as it stands, so 150% is over a maximum of 100 and records
    // the range warning.
    EmitPercentAttribute(h.state, "n", CTLFDoublePercentUnion(150, true), nullptr, &max, &min);
    EXPECT_EQ(h.state.error.code, 3);
}

TEST(EmitAttributeTest, RealListAndTwoDigitReals) {
    const double values[] = {1, 2, 3};
    // A single NaN drops the whole list; writing the other two numbers would shift their
    // positions.
    const double withNaN[] = {1, kNaNValue, 3};
    Harness h;
    // The last argument chooses the separator, a comma for true and a space for false.
    EmitRealListAttribute(h.state, "l", values, 3, true);
    EmitRealListAttribute(h.state, "m", values, 3, false);
    EXPECT_EQ(h.sink.data, " l=\"1,2,3\" m=\"1 2 3\"");
    Harness none;
    EmitRealListAttribute(none.state, "l", withNaN, 3, true);
    // A null array writes nothing even though the count says 3.
    EmitRealListAttribute(none.state, "l", nullptr, 3, true);
    EXPECT_EQ(none.sink.data, "");
    EXPECT_EQ(none.digest(), Md5Hex(""));

    // A version: its source text when that is number text, else the shortest text that reads
    // back to the value, an integer with ".0"; nothing for one that is not finite.
    struct Case {
        double value;
        const char* source;
        // Null stands for no attribute at all, which is the result for NaN even when a source text
        // is given.
        const char* text;
    } versions[] = {{2, nullptr, "2.0"},        {0.5, nullptr, "0.5"},      {123, nullptr, "123.0"},
                    {-2, nullptr, "-2.0"},      {0, nullptr, "0.0"},        {2.45, nullptr, "2.45"},
                    {2.04, nullptr, "2.04"},    {1.99, nullptr, "1.99"},    {12, nullptr, "12.0"},
                    {1e21, nullptr, "1e+21"},   {2.5, "2.50", "2.50"},      {2, "2", "2"},
                    {2.5, "2,5", "2.5"},        {NAN, "x", nullptr},        {INFINITY, nullptr, nullptr}};
    for (const Case& c : versions) {
        Harness t;
        EmitVersionAttribute(t.state, "v", c.value, c.source);
        // An accepted source text is kept as it is: "2" stays "2" although the value alone would
        // give "2.0", while "2,5" is no number text and becomes "2.5".
        EXPECT_EQ(t.sink.data, c.text ? std::string(" v=\"") + c.text + "\"" : std::string()) << c.value;
    }
}

TEST(EmitAttributeTest, IntegerBooleanAndColourAttributes) {
    struct Case {
        const char* what;
        // Each row wraps its own emitter call, so functions with different parameters can run
        // through one loop.
        std::function<void(ZentrovaWriterUserData&)> emit;
        const char* written;
        // The expected error code, where 0 means that nothing was recorded.
        int64_t code;
        // A std::string with an explicit length, since the bytes may include zeros. It is empty
        // where nothing is digested, which also holds for some attributes that are written, such
        // as the unsigned and plain ones.
        std::string digestBytes;
    };
    // These are static so that the lambdas can name them without a capture and take their
    // addresses.
    static const int32_t minusOne = -1, minusFive = -5, three = 3;
    static const uint32_t big = 4294967295u, zero = 0;
    static const uint8_t one = 1;
    static const uint32_t tri = 1;
    // Integers are digested as four bytes, lowest first, so -5 is FB FF FF FF. The bool default is
    // compared as a raw byte: 2 against 1 is written although both mean true, and the digest gets
    // 01. A tri-state of 2 is written as false, and a text attribute digests only the low byte of
    // its number, 0x102 giving 02.
    const Case cases[] = {
        {"int below its minimum, default compared first", [](auto& s) { EmitIntAttribute(s, "i", &minusFive, &minusOne, nullptr, &minusOne); },
         " i=\"-5\"", 3, "i" + std::string("\xFB\xFF\xFF\xFF", 4)},
        {"int equal to its default", [](auto& s) { EmitIntAttribute(s, "i", &minusOne, &minusOne, nullptr, &minusOne); }, "", 0, ""},
        {"int without default", [](auto& s) { EmitIntAttribute(s, "i", &three, nullptr, nullptr, nullptr); }, " i=\"3\"", 0,
         "i" + std::string("\x03\x00\x00\x00", 4)},
        {"unsigned", [](auto& s) { EmitUIntAttribute(s, "u", &big, &zero, nullptr, nullptr); }, " u=\"4294967295\"", 0, ""},
        {"bool equal to its default", [](auto& s) { EmitBoolAttribute(s, "b", 1, &one); }, "", 0, ""},
        {"bool byte 2 against default 1", [](auto& s) { EmitBoolAttribute(s, "b", 2, &one); }, " b=\"true\"", 0,
         std::string("b\x01", 2)},
        {"bool false without default", [](auto& s) { EmitBoolAttribute(s, "b", 0, nullptr); }, " b=\"false\"", 0,
         std::string("b\x00", 2)},
        {"tri-state 2", [](auto& s) { EmitTriStateBoolAttribute(s, "t", 2, nullptr); }, " t=\"false\"", 0, ""},
        {"tri-state equal", [](auto& s) { EmitTriStateBoolAttribute(s, "t", 1, &tri); }, "", 0, ""},
        {"colour", [](auto& s) { EmitColorAttribute(s, "c", 255, 0, 128, nullptr, false); }, " c=\"#FF0080\"", 0,
         std::string("c\xFF\x00\x80", 4)},
        {"colour equal to its default text", [](auto& s) { EmitColorAttribute(s, "c", 255, 0, 128, "#FF0080", false); }, "", 0, ""},
        {"colour channels keep their low byte", [](auto& s) { EmitColorAttribute(s, "c", 0x1FF, 0x100, 1, nullptr, false); },
         " c=\"#FF0001\"", 0, std::string("c\xFF\x00\x01", 4)},
        {"text attribute", [](auto& s) { EmitTextAttribute(s, "k", "auto", 0x102, "none", false); }, " k=\"auto\"", 0,
         std::string("k\x02", 2)},
        {"text equal to its default", [](auto& s) { EmitTextAttribute(s, "k", "none", 1, "none", false); }, "", 0, ""},
        {"plain empty value", [](auto& s) { EmitPlainAttribute(s, "p", "", nullptr, false); }, " p=\"\"", 0, ""},
        {"plain null", [](auto& s) { EmitPlainAttribute(s, "p", nullptr, nullptr, false); }, "", 0, ""},
        {"blend mode", [](auto& s) { EmitBlendModeAttribute(s, 3, 0); }, "", 0, ""},  // expected set below
        {"blend mode equal to its default", [](auto& s) { EmitBlendModeAttribute(s, 0, 0); }, "", 0, ""},
        {"blend mode without a name", [](auto& s) { EmitBlendModeAttribute(s, 99, 0); }, " blendMode=\"\"", 7,
         std::string("blendMode\x63", 10)},
    };
    for (const Case& c : cases) {
        Harness h;
        c.emit(h.state);
        std::string written = c.written;
        std::string digest = c.digestBytes;
        // For mode 3 the expected text comes from the names table and replaces the row's empty
        // strings. The digest is the nine letters of the name plus the mode byte, ten bytes in
        // all.
        if (std::string(c.what) == "blend mode") {
            written = std::string(" blendMode=\"") + kBlendModeNames[3] + "\"";
            digest = std::string("blendMode\x03", 10);
        }
        EXPECT_EQ(h.sink.data, written) << c.what;
        EXPECT_EQ(h.state.error.code, c.code) << c.what;
        EXPECT_EQ(h.digest(), Md5Hex(digest)) << c.what;
        h.parsed();
    }
    Harness forced;
    // This flag forces out a blend mode that equals its default; the same call above, without the
    // flag, wrote nothing.
    forced.state.writeDefaultBlendMode = 1;
    EmitBlendModeAttribute(forced.state, 0, 0);
    EXPECT_EQ(forced.sink.data, std::string(" blendMode=\"") + kBlendModeNames[0] + "\"");
}

TEST(EmitAttributeTest, EscapedAttribute) {
    struct Case {
        const char* what;
        const char* value;
        const char* defaultText;
        const char* written;
        std::string digestBytes;
    } cases[] = {
        {"empty value against a non-empty default", "", "d", " n=\"\"", "n"},
        {"empty value without default", "", nullptr, "", ""},
        {"empty value against an empty default", "", "", "", ""},
        {"quotation mark and no apostrophe", "a\"b", nullptr, " n='a\"b'", "na\"b"},
        {"both quotes", "a'b\"c", nullptr, " n=\"a&apos;b&quot;c\"", "na'b\"c"},
        {"markup", "x<y & z>w", nullptr, " n=\"x&lt;y &amp; z&gt;w\"", "nx<y & z>w"},
        {"equal to its default", "x", "x", "", ""},
        {"null", nullptr, "x", "", ""},
    };
    for (const Case& c : cases) {
        Harness h;
        EmitEscapedAttribute(h.state, "n", c.value, c.defaultText, false);
        EXPECT_EQ(h.sink.data, c.written) << c.what;
        // The digest gets the value before escaping, so the choice of quotes or entities does not
        // affect it.
        EXPECT_EQ(h.digest(), Md5Hex(c.digestBytes)) << c.what;
        auto attributes = h.parsed();
        // Nothing was written for skipped rows, and one of them has a null value that must not be
        // compared as a string.
        if (!attributes.empty()) {
            // Expat undoes the escaping, so the parsed value must equal the original exactly.
            EXPECT_EQ(attributes[0].second, c.value) << c.what;
        }
    }

    Harness bad;
    try {
        // C0 80 is an overlong form that UTF-8 forbids. The text is checked before any output, so
        // not even the valid "ok" in front of it reaches the sink.
        EmitEscapedAttribute(bad.state, "n", "ok\xC0\x80", nullptr, false);
        ADD_FAILURE() << "bad UTF-8 was written";
    } catch (const error& e) {
        // Two numbers describe the one failure: the exception carries 7 and the state's error
        // record carries 1.
        EXPECT_EQ(e.code, 7u);
    }
    EXPECT_EQ(bad.sink.data, "");
    EXPECT_EQ(bad.state.error.code, 1);
    EXPECT_STREQ(bad.state.error.message, "Invalid XML character found");
}

TEST(EmitAttributeTest, ScratchTargetCollectsAttributesForLater) {
    Harness h;
    // Text already in the scratch buffer shows that the emitters append to it and do not replace
    // it.
    h.state.scratchText = "kept";
    EmitEscapedAttribute(h.state, "a", "x", nullptr, true);
    EmitTextAttribute(h.state, "b", "y", 1, nullptr, true);
    EXPECT_EQ(h.digest(), Md5Hex(""));  // neither digests on the scratch target
    EmitColorAttribute(h.state, "c", 1, 2, 3, nullptr, true);
    EXPECT_EQ(h.digest(), Md5Hex(std::string("c\x01\x02\x03", 4)));  // a colour does
    EXPECT_EQ(h.sink.data, "");
    EXPECT_EQ(h.state.scratchText, "kept a=\"x\" b=\"y\" c=\"#010203\"");
    std::vector<std::pair<std::string, std::string>> parsed;
    std::string error;
    // The first four characters are the earlier "kept", which is not part of the attributes.
    EXPECT_TRUE(ParseAttributes(h.state.scratchText.substr(4), &parsed, &error)) << error;
}

TEST(EmitAttributeTest, RealsEqualWithinOne) {
    struct Case {
        // The results follow from cutting both numbers to whole ones and allowing a difference of
        // one. 3 and 4.99 become 3 and 4 and are equal, 3 and 5 are not, and -1.5 and 0.5 become
        // -1 and 0. NaN and values beyond the int range never compare equal, not even to
        // themselves.
        double a, b;
        bool equal;
    } cases[] = {
        {3, 4, true},          {3, 4.99, true},       {3, 5, false},     {-0.5, 0.5, true},
        {-1.5, 0.5, true},     {kNaNValue, 1, false}, {kInf, 1, false},  {1, kNaNValue, false},
        {3e9, 3e9, false},  // both saturate high: never equal there
        {3e9, -3e9, false},    {-3e9, -3e9, false}, {-3e9, 1, false},
        {2147483647.0, 2147483646.0, true},
    };
    for (const Case& c : cases) EXPECT_EQ(RealsEqualWithinOne(&c.a, &c.b), c.equal) << c.a << " " << c.b;
}

TEST(EmitAttributeTest, NumberFormatting) {
    // One stream serves all the calls below, and each leaves its precision behind in it, as the
    // checks on s.precision show.
    NumberStream s;
    const uint32_t big = 4294967295u, zero = 0;
    // A precision of 0 selects the usual 15 digits.
    EXPECT_EQ(FormatNumber(&big, s, 0), "4294967295");
    EXPECT_EQ(s.precision, 15u);
    EXPECT_EQ(FormatNumber(&zero, s, 0), "0");
    const int32_t negative = -2147483647 - 1;
    EXPECT_EQ(FormatInt(&negative, s, 0), "-2147483648");
    // One decimal is always kept. -0.04 rounds to zero but keeps its sign, and 0.25, which lies
    // exactly halfway, goes to the even digit and gives 0.2.
    struct Fixed {
        double v;
        const char* text;
    } fixed[] = {{12, "12.0"}, {-0.04, "-0.0"}, {2.5, "2.5"}, {-0.3, "-0.3"}, {100, "100.0"}, {0.25, "0.2"}};
    for (const Fixed& f : fixed) EXPECT_EQ(FormatDoubleFixed(&f.v, s), f.text) << f.v;
    EXPECT_EQ(s.precision, 1u);
    struct General {
        double v;
        // Counts significant digits, not decimals: 123456789 with 3 becomes 1.23e+08. With 17
        // digits the binary value of 0.1 shows through.
        uint32_t precision;
        // Null for the smallest double, where the test checks that the text reads back to the same
        // value and not how it is spelled.
        const char* text;
    } general[] = {{0.1, 0, "0.1"}, {0.1, 17, "0.10000000000000001"}, {123456789.0, 3, "1.23e+08"},
                   {-0.0, 15, "-0"},  {1e-7, 15, "1e-07"},            {5e-324, 1000, nullptr}};
    for (const General& g : general) {
        const std::string& text = FormatDouble(&g.v, s, g.precision);
        if (g.text) {
            EXPECT_EQ(text, g.text) << g.v;
        } else {
            EXPECT_EQ(ParseNumberText(text.c_str()), g.v);  // a huge precision still gives the exact value
        }
    }
}

TEST(EmitAttributeTest, IndentationAndCloseText) {
    ZentrovaKVDWriterData state(true);
    struct Width {
        // The width asked for, the width kept and the length of the resulting unit. 40000 is cut
        // to 32767, while -3 is kept as it is but gives an empty unit.
        int32_t width;
        int32_t stored;
        size_t unit;
    } widths[] = {{4, 4, 4}, {0, 0, 0}, {-3, -3, 0}, {40000, 32767, 32767}, {2, 2, 2}};
    for (const Width& w : widths) {
        SetIndentSpaces(state, &w.width);
        EXPECT_EQ(state.indentWidth, w.stored);
        EXPECT_EQ(state.indentUnit, std::string(w.unit, ' '));
    }
    // The last width in the table was 2, so depth 3 adds six spaces. Changing the order of that
    // table would break the texts below.
    state.depth = 3;
    std::string text = "x";
    EXPECT_EQ(AppendIndent(state, text), 3);
    EXPECT_EQ(text, "x      ");
    // A negative depth is returned unchanged but adds no spaces.
    state.depth = -1;
    EXPECT_EQ(AppendIndent(state, text), -1);
    EXPECT_EQ(text, "x      ");
    EXPECT_STREQ(GetStartTagCloseText(state, true), ">\n");
    EXPECT_STREQ(GetStartTagCloseText(state, false), ">");
    // Inside preserved space neither an indent nor a line break may be added, as both would become
    // content. Depth goes back to 3 so that only this flag explains the difference.
    state.preserveSpace = true;
    state.depth = 3;
    EXPECT_EQ(AppendIndent(state, text), 0);
    EXPECT_EQ(text, "x      ");
    EXPECT_STREQ(GetStartTagCloseText(state, true), ">");
}

TEST(EmitAttributeTest, PathDataBreaksItsLineAtTheLengthThePrecisionLeaves) {
    for (uint32_t precision : {15u, 6u, 247u}) {
        ZentrovaKVDWriterData state(true);
        state.precision = precision;
        // A precision of 15 leaves 232 characters and 6 leaves 241. With 247 nothing is left, so
        // the line already breaks after its first token.
        const size_t limit = 247 - precision;
        state.pathData = std::string(limit, 'x');
        // The length is measured before the token is added. At 232 characters "a" still goes on
        // the line; the line is then 233 long, so "b" starts a new one.
        AppendPathDataText(state, "a");  // exactly the limit stands: no break
        EXPECT_EQ(state.pathData.find('\n'), std::string::npos) << precision;
        AppendPathDataText(state, "b");  // one more: break before the token
        EXPECT_EQ(state.pathData, std::string(limit, 'x') + "a\nb") << precision;
        // The index just after the line break: the limit, one character for "a" and one for the
        // break itself.
        EXPECT_EQ(state.pathLineStart, limit + 2) << precision;
    }
    ZentrovaKVDWriterData never(true);
    // A precision above 247 would make the limit negative, and in that case the line is never
    // broken, even at 1000 characters.
    never.precision = 300;
    never.pathData = std::string(1000, 'x');
    AppendPathDataText(never, "t");
    EXPECT_EQ(never.pathData.find('\n'), std::string::npos);
}

TEST(EmitAttributeTest, EscapedCharactersInTLFAndPrivateContent) {
    Harness h;
    h.content = true;
    // The start tag still lacks its ">", so the text call has to write that first and then clear
    // the state.
    h.state.tagState = zent::TagState::startOpen;
    h.state.tlfContentState = zent::TLFContentState::inside;
    WriteEscapedCharacters(&h.state, "a < b\n c");
    EXPECT_EQ(h.sink.data, ">a &lt; b\n c");
    EXPECT_EQ(h.state.tagState, zent::TagState::none);
    // The digest gets the text unescaped and without white space, so the spaces and the line break
    // are missing here although the output keeps them.
    EXPECT_EQ(h.digest(), Md5Hex("a<bc"));

    Harness priv;
    priv.content = true;
    // With the tag already closed no ">" is added in front of the text.
    priv.state.tagState = zent::TagState::tagClosed;
    StartElementEntry(priv.state, fxg_id::kPrivElement);
    WriteEscapedCharacters(&priv.state, "x]]>y");
    // XML does not allow "]]>" in character data, so its last character has to be escaped.
    EXPECT_EQ(priv.sink.data, "x]]&gt;y");
    EXPECT_EQ(priv.state.tagState, zent::TagState::privateText);

    Harness bad;
    // The lone byte FF is never valid UTF-8. The call records error 1 and throws before it writes,
    // so the sink stays empty.
    EXPECT_THROW(WriteEscapedCharacters(&bad.state, "\xFF"), error);
    EXPECT_EQ(bad.state.error.code, 1);
    EXPECT_EQ(bad.sink.data, "");
    // A null state or a null text must make the call return without throwing.
    WriteEscapedCharacters(nullptr, "x");
    WriteEscapedCharacters(&bad.state, nullptr);
}

}  // namespace
}  // namespace zent
