// XML escaping and CDATA: the written text, the quote choice, UTF-8 checking, and that every
// result parses back (with expat) to the text it came from.
#include <gtest/gtest.h>

#include <expat.h>

#include <string>

#include "core/emit/escape.h"
#include "core/state/writer_state.h"
#include "host/host.h"

namespace zent {
namespace {

// A document parsed with expat: well-formedness, the root's attributes and its text.
struct Parsed {
    // Stays false until expat accepts the whole document. On failure `error` holds the reason, and
    // the other fields may hold what was read before it.
    bool ok = false;
    std::string error;
    std::string attribute;  // value of the root's attribute "a"
    std::string text;
};

// Parses the whole text in one call. The last argument 1 marks it as the final piece, so an
// unclosed element is an error and not a wait for more input. The handlers are lambdas without
// captures because expat takes plain function pointers, so they reach the result through the user
// data.
Parsed Parse(const std::string& document) {
    Parsed result;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &result);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char*, const XML_Char** attributes) {
            auto* r = static_cast<Parsed*>(data);
            // Expat passes names and values in turn and ends the list with a null, hence the step
            // of two.
            for (int k = 0; attributes[k]; k += 2)
                if (std::string(attributes[k]) == "a") r->attribute = attributes[k + 1];
        },
        [](void*, const XML_Char*) {});
    // Expat may deliver one run of text in several calls, for instance around a reference or a
    // line break, and the pieces are not null-terminated. The handler therefore appends by length.
    XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* s, int length) {
        static_cast<Parsed*>(data)->text.append(s, static_cast<size_t>(length));
    });
    result.ok = XML_Parse(parser, document.data(), static_cast<int>(document.size()), 1) == XML_STATUS_OK;
    // The error code belongs to the parser, so it is read before the parser is freed.
    if (!result.ok) result.error = XML_ErrorString(XML_GetErrorCode(parser));
    XML_ParserFree(parser);
    return result;
}

struct Escaped {
    xqvs::QVSError* failure;
    std::string out;
    uint8_t flag;
};

// The writer state lives only for this call, so callers compare `failure` with null and do not
// read through it.
Escaped Escape(const char* text, bool attributeMode, uint32_t textEscape = 0) {
    ZentrovaKVDWriterData state(true);
    state.textEscape = textEscape;
    // "untouched" and 7 are values the escaper does not produce here, so a test can tell an output
    // that was left alone from one set to empty or 0.
    Escaped e{nullptr, "untouched", 7};
    e.failure = EscapeXmlAttributeValue(&state, text, &e.out, &e.flag, attributeMode);
    return e;
}

// `apostrophes` is the expected flag: 1 means the value holds a raw double quote and has to be
// delimited with apostrophes.
struct Case {
    const char* in;
    const char* out;
    uint8_t apostrophes;
    const char* readBack;  // what a parser gives back
};

TEST(EmitEscapeTest, AttributeModeEscapesAndParsesBack) {
    // Tab, newline and carriage return become references because a parser turns the literal
    // characters into spaces in an attribute value. A value with only one kind of quote keeps it
    // raw. With both kinds no delimiter would fit, so both are escaped and the flag stays 0. Other
    // control characters are dropped, but 0x7F is kept.
    const Case cases[] = {
        {"x<y & z>w", "x&lt;y &amp; z&gt;w", 0, "x<y & z>w"},
        {"a\"b", "a\"b", 1, "a\"b"},
        {"a'b", "a'b", 0, "a'b"},
        {"a'b\"c", "a&apos;b&quot;c", 0, "a'b\"c"},
        {"\t\n\r", "&#x9;&#xA;&#xD;", 0, "\t\n\r"},
        {"a\x01" "b\x1F" "c\x7F", "abc\x7F", 0, "abc\x7F"},
        {"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", 0,
         "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"", "", 0, ""},
        {"]]>", "]]&gt;", 0, "]]>"},
    };
    for (const Case& c : cases) {
        const Escaped e = Escape(c.in, true);
        ASSERT_EQ(e.failure, nullptr) << c.in;
        EXPECT_EQ(e.out, c.out) << c.in;
        EXPECT_EQ(e.flag, c.apostrophes) << c.in;
        const char quote = e.flag ? '\'' : '"';
        const Parsed p = Parse(std::string("<e a=") + quote + e.out + quote + "/>");
        ASSERT_TRUE(p.ok) << c.in << ": " << p.error;
        EXPECT_EQ(p.attribute, c.readBack) << c.in;
    }
}

TEST(EmitEscapeTest, TextModeEscapesAndParsesBack) {
    // In text, ">" is escaped only where it could end "]]>": after "]]", or so near the start that
    // earlier text could supply the brackets. In "] ]>" the space rules that out. CR LF and a lone
    // CR both become one newline, as a parser would read them.
    const Case cases[] = {
        {"x<y & z>w", "x&lt;y &amp; z>w", 0, "x<y & z>w"},
        {"a\"b", "a\"b", 1, "a\"b"},
        {"it's", "it's", 0, "it's"},
        {"a\tb\nc", "a\tb\nc", 0, "a\tb\nc"},
        {"a\r\nb", "a\nb", 0, "a\nb"},
        {"a\rb\r", "a\nb\n", 0, "a\nb\n"},
        {"a]]>b", "a]]&gt;b", 0, "a]]>b"},
        {"]]>", "]]&gt;", 0, "]]>"},
        {"]>", "]&gt;", 0, "]>"},  // the text before may have ended in "]"
        {">x", "&gt;x", 0, ">x"},
        {"]]\x01>", "]]&gt;", 0, "]]>"},  // a dropped byte closes no gap
        {"] ]>", "] ]>", 0, "] ]>"},
    };
    for (const Case& c : cases) {
        const Escaped e = Escape(c.in, false);
        ASSERT_EQ(e.failure, nullptr) << c.in;
        EXPECT_EQ(e.out, c.out) << c.in;
        EXPECT_EQ(e.flag, c.apostrophes) << c.in;
        const Parsed p = Parse("<e>" + e.out + "</e>");
        ASSERT_TRUE(p.ok) << c.in << ": " << p.error;
        EXPECT_EQ(p.text, c.readBack) << c.in;
    }
    // Text escape mode 1 writes references for the three white-space controls.
    EXPECT_EQ(Escape("\t\n\r", false, 1).out, "&#x9;&#xA;&#xD;");
}

TEST(EmitEscapeTest, ALoneCarriageReturnBecomesTheWritersNewline) {
    ZentrovaKVDWriterData state(true);
    // The replacement for a lone CR comes from the state, not from a fixed "\n". The call also
    // shows that the flag pointer may be null.
    state.newline = "\r\n";
    std::string out;
    ASSERT_EQ(EscapeXmlAttributeValue(&state, "a\rb", &out, nullptr, false), nullptr);
    EXPECT_EQ(out, "a\r\nb");
}

// Code 1 stands for a sequence that is wrong in itself, code 11 for one that is correct so far but
// cut off by the end of the text. The good "abc" before a bad byte must not appear in the output
// either.
TEST(EmitEscapeTest, BadUtf8IsRefusedAndNothingOfTheValueIsWritten) {
    struct Bad {
        const char* in;
        int64_t code;
    } cases[] = {
        {"abc\x80" "def", 1},          // stray continuation byte
        {"abc\xE2\x28\xA1", 1},        // lead without its continuation
        {"\xC0\x80", 1},               // overlong NUL
        {"\xC1\xBF", 1},               // overlong
        {"\xE0\x80\x80", 1},           // overlong three-byte form
        {"\xF0\x80\x80\x80", 1},       // overlong four-byte form
        {"\xED\xA0\x80", 1},           // surrogate
        {"\xF4\x90\x80\x80", 1},       // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", 1},   // five-byte lead
        {"\xEF\xBF\xBE", 1},           // U+FFFE
        {"abc\xE2\x82", 11},           // cut off by the end of the text
        {"\xF0\x9F\x98", 11},
    };
    for (const Bad& c : cases) {
        for (bool attributeMode : {true, false}) {
            ZentrovaKVDWriterData state(true);
            std::string out = "kept:";
            xqvs::QVSError* r = AppendEscapedXml(state, c.in, out, nullptr, attributeMode);
            // The returned pointer is the state's own error record, so the test compares
            // addresses.
            ASSERT_EQ(r, &state.error) << c.in;
            EXPECT_EQ(r->category, 2u);
            EXPECT_EQ(r->code, c.code) << c.in;
            EXPECT_EQ(r->severity, 2u);
            EXPECT_EQ(out, "kept:") << c.in;
        }
    }
    const Escaped e = Escape("abc\x80", true);
    EXPECT_NE(e.failure, nullptr);
    // Here the output is emptied on failure, while AppendEscapedXml above leaves the text that was
    // already there.
    EXPECT_EQ(e.out, "");
}

// Null differs from the empty text: "" gives an empty output and flag 0, null leaves both outputs
// as they were.
TEST(EmitEscapeTest, NullTextChangesNothing) {
    const Escaped e = Escape(nullptr, true);
    EXPECT_EQ(e.failure, nullptr);
    EXPECT_EQ(e.out, "untouched");
    EXPECT_EQ(e.flag, 7);
}

TEST(EmitEscapeTest, CDataSectionsHoldAnyTextAndParseBack) {
    // "]]>" cannot stand inside a section. The section is closed before it, the three characters
    // are written as ordinary text with "&gt;", and a new section is opened. In "]]]>" the first
    // bracket stays in the first section. Text that starts or ends with "]]>" leaves an empty
    // section on that side.
    struct CData {
        std::string in;
        const char* out;
    } cases[] = {
        {"a]]>b", "<![CDATA[a]]>]]&gt;<![CDATA[b]]>"},
        {"]]>", "<![CDATA[]]>]]&gt;<![CDATA[]]>"},
        {"", "<![CDATA[]]>"},
        {"<x & y>", "<![CDATA[<x & y>]]>"},
        {"]]>]]>", "<![CDATA[]]>]]&gt;<![CDATA[]]>]]&gt;<![CDATA[]]>"},
        {"]]]>", "<![CDATA[]]]>]]&gt;<![CDATA[]]>"},
    };
    for (const CData& c : cases) {
        // The old content must disappear: BuildCDataText replaces its target and does not append
        // to it.
        std::string out = "replaced";
        BuildCDataText(out, c.in.data(), c.in.size());
        EXPECT_EQ(out, c.out) << c.in;
        const Parsed p = Parse("<e>" + out + "</e>");
        ASSERT_TRUE(p.ok) << c.in << ": " << p.error;
        EXPECT_EQ(p.text, c.in);
    }

    host::MemOutputSink sink;
    PrivateZentrovaIQVSOutputStream stream(sink.context(), sink.procs(), false);
    WriteCData(stream, "a]]>b", 5);
    EXPECT_EQ(sink.data, "<![CDATA[a]]>]]&gt;<![CDATA[b]]>");
    // The sections and the escaped text between them reach the sink in a single write.
    EXPECT_EQ(sink.writes, 1);
}

}  // namespace
}  // namespace zent
