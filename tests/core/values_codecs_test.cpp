// Colour, boolean, path-scanning, text-check, UTF-8, hex and name-table codecs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/values/fixed_coordinate.h"
#include "core/values/values.h"

namespace {

TEST(ColorText, ParseColorText) {
    struct Case {
        const char* text;
        bool allow0x;
        bool ok;
        uint16_t r, g, b;
    } cases[] = {
        {"#ff8000", false, true, 255, 128, 0},
        {"#FF8000", false, true, 255, 128, 0},
        {"#fff80", false, false, 0, 0, 0},
        {"#ff80000", false, false, 0, 0, 0},
        {"#ff80g0", false, false, 0, 0, 0},
        {"#", false, false, 0, 0, 0},
        {"#ff", false, false, 0, 0, 0},
        {"0x", true, true, 0, 0, 0},
        {"0xFFFFFF", true, true, 255, 255, 255},
        {"0x123", true, true, 0, 1, 0x23},
        {"0xFFFFFFF", true, false, 0, 0, 0},  // longer than 8 bytes
        {"0xFFFFFG", true, false, 0, 0, 0},
        {"0xFFFFFF", false, false, 0, 0, 0},  // without the flag it is no decimal either
        {"255", false, true, 0, 0, 255},
        {"16777215", false, true, 255, 255, 255},
        {"4294967296", false, true, 0, 0, 0},  // low 32 bits
        {"99999999999999999999999", false, true, 255, 255, 255},  // 2^63 - 1, low bits
        {"-1", false, false, 0, 0, 0},
        {"+1", false, false, 0, 0, 0},
        {"", false, true, 0, 0, 0},
        {" 1", false, false, 0, 0, 0},
        {nullptr, true, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        uint16_t r = 7, g = 7, b = 7;
        EXPECT_EQ(zent::ParseColorText(c.text, r, g, b, c.allow0x), c.ok) << (c.text ? c.text : "(null)");
        EXPECT_EQ(r, c.r) << c.text;
        EXPECT_EQ(g, c.g) << c.text;
        EXPECT_EQ(b, c.b) << c.text;
    }
}

TEST(ColorText, FormatAndBool) {
    char hash[8], hex[9];
    zent::FormatColorHash(hash, 255, 128, 0x10A);
    EXPECT_STREQ(hash, "#FF800A");
    zent::FormatColor0x(hex, 1, 2, 3);
    EXPECT_STREQ(hex, "0x010203");
    zent::FormatColorHash(nullptr, 1, 2, 3);  // no effect, no crash

    struct Case {
        const char* text;
        bool ok;
        uint8_t flag;
    } cases[] = {{"true", true, 1},   {"false", true, 0},  {"True", false, 9},  {" true", false, 9},
                 {"", false, 9},       {nullptr, false, 9}, {"t", false, 9},     {"tru", false, 9},
                 {"truex", false, 9},  {"f", false, 9},     {"fals", false, 9},  {"falsey", false, 9},
                 {"rue", false, 9},    {"alse", false, 9},  {"ftrue", false, 9}, {"tfalse", false, 9}};
    for (const auto& c : cases) {
        uint8_t flag = 9;
        EXPECT_EQ(zent::ParseBoolText(c.text, flag), c.ok);
        EXPECT_EQ(flag, c.flag);
    }
}

// Scans numbers until the first failure; returns the values and the final position.
std::vector<double> ScanAll(const char* text, std::size_t end, std::size_t* finalPosition, bool* failed) {
    std::vector<double> values;
    std::size_t position = 0;
    *failed = false;
    while (true) {
        double v = 0;
        std::size_t before = position;
        if (!zent::ScanPathNumber(text, position, end, v)) {
            *failed = zent::SkipPathSeparators(text, before, end, true) < end;
            break;
        }
        values.push_back(v);
    }
    *finalPosition = position;
    return values;
}

TEST(PathText, ScanPathNumberSequences) {
    struct Case {
        const char* text;
        std::vector<double> values;
        bool failed;
        std::size_t position;
    } cases[] = {
        {"10-20", {10, -20}, false, 5},
        {"0.5.5", {0.5, 0.5}, false, 5},
        {" , ,7", {7}, false, 5},
        {".5.5", {}, true, 4},  // a '.' in the first byte does not count: taken whole, refused
        {"1e5+3", {}, true, 5},
        {"1-2", {1, -2}, false, 3},
        {"1e-2,3", {1 * 1e-2, 3}, false, 6},
        {"7 x", {7}, true, 2},
        {"", {}, false, 0},
        // Around the short form read in the scan's own pass: eight bytes and nine, an
        // exponent after it (taken whole, or refused whole when it has no digits), a second
        // '.', a sign, a trailing '.', commas and blanks between.
        {"12345678 -1234567", {12345678, -1234567}, false, 17},
        {"123456789 1", {123456789, 1}, false, 11},
        {"-1.5E2,2.5e+1", {-150, 25}, false, 13},
        {"12.5e x", {}, true, 5},
        {"-1.5.25-3", {-1.5, 0.25, -3}, false, 9},
        {"+7,5.,\t-0", {7, 5, -0.0}, false, 9},
        {"1.-2", {1, -2}, false, 4},
    };
    for (const auto& c : cases) {
        std::size_t position = 0;
        bool failed = false;
        auto values = ScanAll(c.text, std::strlen(c.text), &position, &failed);
        EXPECT_EQ(values, c.values) << c.text;
        EXPECT_EQ(failed, c.failed) << c.text;
        EXPECT_EQ(position, c.position) << c.text;
    }
}

// A number of a path text is read as the number text of the same bytes is, bit for bit,
// on the short form the scan reads in one pass, at its edges and beyond it; each token lies
// alone in a buffer of its own size, without a zero after it.
TEST(PathText, ScanPathNumberIsTheNumberTextOfItsBytes) {
    const char* tokens[] = {"0",        "7",         "-0",        "+0",        "12",        "-12.5",
                            "1.2",      "0.3",       "5.",        "-5.",       "1234567",   "12345678",
                            "123456789", "1.234567", "-1.234567", "99999999",  "00000001",  "0.0000001",
                            "1e2",      "-1.5e-3",   "+.5",       "-",         "+",         "1e",
                            "2222222222222222222222222", "-2222222222222222222222222.5"};
    for (const char* token : tokens) {
        SCOPED_TRACE(token);
        const std::size_t n = std::strlen(token);
        auto buffer = std::make_unique<char[]>(n);
        std::memcpy(buffer.get(), token, n);
        std::size_t position = 0;
        double v = -123.0;
        const bool valid = zent::IsNumberText(token, 0, false);
        ASSERT_EQ(zent::ScanPathNumber(buffer.get(), position, n, v), valid);
        EXPECT_EQ(position, n);
        if (!valid) continue;
        const double expected = zent::ParseNumberText(token);
        EXPECT_EQ(std::memcmp(&v, &expected, sizeof v), 0) << v << " against " << expected;
    }
}

// Short decimals are read in the pass that finds their end, byte by byte near the end of
// the text and a word at a time with nine bytes or more to go; every number reads as the
// full scan reads it, bit for bit, with the same end and the same failures. Every text of up
// to five bytes over digits, signs, '.', exponents and separators, and many longer ones
// around the eight-byte short form, each alone in a buffer of its own size and again
// followed by a byte that ends any number and more digits; the same texts as fixed
// coordinates.
TEST(PathText, ScanPathNumberReadsAsTheFullScanAtAnyDistanceFromTheEnd) {
    const char alphabet[] = {'0', '1', '9', '.', '-', '+', 'e', ',', 'x'};
    std::vector<std::string> texts;
    for (int length = 1; length <= 5; ++length) {
        std::vector<int> digit(static_cast<std::size_t>(length), 0);
        for (;;) {
            std::string t;
            for (int k : digit) t += alphabet[k];
            texts.push_back(t);
            int k = length - 1;
            while (k >= 0 && ++digit[static_cast<std::size_t>(k)] == static_cast<int>(sizeof alphabet))
                digit[static_cast<std::size_t>(k--)] = 0;
            if (k < 0) break;
        }
    }
    // Longer texts: digits with a sign, a '.' and an end byte in every place.
    for (int length = 6; length <= 11; ++length)
        for (int dot = -1; dot < length; ++dot)
            for (const char* sign : {"", "-", "+"})
                for (const char* next : {"", "e", ".", "5", " ", "E1", "#"}) {
                    std::string t = sign;
                    for (int k = 0; k < length; ++k) t += k == dot ? '.' : static_cast<char>('1' + k % 9);
                    texts.push_back(t + next);
                }
    auto check = [](const std::string& t, const char* text, std::size_t end) {
        std::size_t at = 0, full = zent::SkipPathSeparators(text, 0, end, true);
        double v = -1.0, fullv = -2.0;
        const bool ok = zent::ScanPathNumber(text, at, end, v);
        const bool fullOk = full < end && zent::ScanLongPathNumber(text, full, end, fullv);
        ASSERT_EQ(ok, fullOk) << t;
        if (!ok) return;
        ASSERT_EQ(at, full) << t;
        ASSERT_EQ(std::memcmp(&v, &fullv, sizeof v), 0) << t << ": " << v << " against " << fullv;

        at = 0;
        int32_t fixed = 0;
        const bool inRange = fullv > -8388608.0 && fullv < 8388608.0;
        ASSERT_EQ(zent::ParseFixedCoordinate(text, at, end, fixed), inRange) << t;
        if (!inRange) return;
        ASSERT_EQ(at, full) << t;
        ASSERT_EQ(fixed, static_cast<int32_t>(256.0 * fullv)) << t;
    };
    for (const std::string& t : texts) {
        auto alone = std::make_unique<char[]>(t.size());
        std::memcpy(alone.get(), t.data(), t.size());
        check(t, alone.get(), t.size());
        const std::string padded = t + "x12345678901234567";  // no byte of a number, then more
        check(t, padded.data(), padded.size());
    }
}

TEST(PathText, ScanPathNumberStaysInsideItsBuffer) {
    // No terminating zero after the digits: the scan must stop at the end position.
    const char digits[] = {'1', '2', '3', '4', '5'};
    auto buffer = std::make_unique<char[]>(sizeof digits);
    std::memcpy(buffer.get(), digits, sizeof digits);
    std::size_t position = 0;
    double v = 0;
    ASSERT_TRUE(zent::ScanPathNumber(buffer.get(), position, sizeof digits, v));
    EXPECT_EQ(v, 12345.0);
    EXPECT_EQ(position, sizeof digits);
    position = 0;
    ASSERT_TRUE(zent::ScanPathNumber(buffer.get(), position, 2, v));
    EXPECT_EQ(v, 12.0);
    EXPECT_FALSE(zent::ScanPathNumber(buffer.get(), position, 2, v));
}

TEST(PathText, SkipPathSeparators) {
    EXPECT_EQ(zent::SkipPathSeparators(" \t\r\n,, 1", 0, 8, true), 7u);
    EXPECT_EQ(zent::SkipPathSeparators(" , 1", 0, 4, false), 1u);
    EXPECT_EQ(zent::SkipPathSeparators("   ", 0, 2, true), 2u);
    EXPECT_EQ(zent::SkipPathSeparators("\v1", 0, 2, true), 0u);  // not path white space
}

TEST(PathText, CommandAlphabets) {
    using Lookup = bool (*)(char, int32_t&, int32_t&);
    struct Case {
        Lookup lookup;
        char c;
        bool ok;
        int32_t index, count;
    } cases[] = {
        {zent::LookupPathCommand, 'M', true, 0, 2},  {zent::LookupPathCommand, 'h', true, 5, 1},
        {zent::LookupPathCommand, 'Q', true, 8, 4},  {zent::LookupPathCommand, 'c', true, 13, 6},
        {zent::LookupPathCommand, 's', true, 15, 4}, {zent::LookupPathCommand, 'z', true, 17, 0},
        {zent::LookupPathCommand, 'A', false, -1, 0}, {zent::LookupPathCommand, '\0', false, -1, 0},
        {zent::LookupEdgeCommand, '!', true, 0, 2},  {zent::LookupEdgeCommand, 'S', true, 1, 1},
        {zent::LookupEdgeCommand, '|', true, 3, 2},  {zent::LookupEdgeCommand, '[', true, 5, 4},
        {zent::LookupEdgeCommand, 'M', false, -1, 0}, {zent::LookupEdgeCommand, '\0', false, -1, 0},
        {zent::LookupCubicCommand, '(', true, 1, 6}, {zent::LookupCubicCommand, ')', true, 2, 0},
        {zent::LookupCubicCommand, 'p', true, 6, 2}, {zent::LookupCubicCommand, 'S', false, -1, 0},
    };
    for (const auto& c : cases) {
        int32_t index = -1, count = -1;
        EXPECT_EQ(c.lookup(c.c, index, count), c.ok) << c.c;
        EXPECT_EQ(index, c.index) << c.c;
        EXPECT_EQ(count, c.count) << c.c;
    }
}

TEST(TextChecks, WhiteSpaceIdentifierGuid) {
    EXPECT_TRUE(zent::IsWhiteSpaceText(" \t\r\n", 4));
    EXPECT_TRUE(zent::IsWhiteSpaceText("x", 0));
    EXPECT_FALSE(zent::IsWhiteSpaceText(" x", 2));
    EXPECT_TRUE(zent::IsWhiteSpaceText(" x", 1));
    EXPECT_FALSE(zent::IsWhiteSpaceText(" \0", 2));  // a zero byte is not white space

    struct Case {
        const char* text;
        bool identifier;
        bool guid;
    } cases[] = {
        {nullptr, true, true},
        {"", true, true},
        {"abc_1", true, false},
        {"A", true, false},
        {"1abc", false, false},
        {"_abc", false, false},
        {"ab-c", false, false},
        {"caf\xC3\xA9", false, false},
        {"01234567-89ab-CDEF-0123-456789abcdef", false, true},
        {"01234567-89ab-CDEF-0123-456789abcde", false, false},
        {"01234567-89ab-CDEF-0123-456789abcdeg", false, false},
        {"0123456789-ab-CDEF-0123-456789abcde", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zent::IsIdentifierText(c.text), c.identifier) << (c.text ? c.text : "(null)");
        EXPECT_EQ(zent::IsGuidText(c.text), c.guid) << (c.text ? c.text : "(null)");
    }
    // Every byte in a digit's place, the dashes' places unchanged: hexadecimal digits of
    // either case alone pass.
    for (int b = 1; b < 256; ++b) {
        std::string guid = "01234567-89ab-CDEF-0123-456789abcdef";
        guid[3] = static_cast<char>(b);
        const bool hex = (b >= '0' && b <= '9') || (b >= 'a' && b <= 'f') || (b >= 'A' && b <= 'F');
        EXPECT_EQ(zent::IsGuidText(guid.c_str()), hex) << b;
    }
}

TEST(TextChecks, WhiteSpaceTextOverEveryByteAndLength) {
    // Runs of indentation (blanks, tabs, mixed, after a line break or not) of every length
    // over a few words, at every alignment, with each byte value in turn at each place: white
    // exactly when every byte is tab, line feed, carriage return or blank. The text lies at
    // the end of its buffer, so a read past it is a read past the buffer.
    const auto white = [](unsigned char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; };
    const std::string fills[] = {std::string(40, ' '), std::string(40, '\t'), "\n" + std::string(39, ' '),
                                 std::string(" \t\r\n", 4) + std::string(36, ' ')};
    for (const std::string& fill : fills) {
        for (int n = 1; n <= 33; ++n) {
            for (int align = 0; align < 8; ++align) {
                std::unique_ptr<char[]> buffer(new char[align + n]);
                char* text = buffer.get() + align;
                std::memcpy(text, fill.data(), static_cast<std::size_t>(n));
                ASSERT_TRUE(zent::IsWhiteSpaceText(text, n)) << n << " " << align;
                for (int at = 0; at < n; ++at) {
                    for (int b = 0; b < 256; ++b) {
                        text[at] = static_cast<char>(b);
                        ASSERT_EQ(zent::IsWhiteSpaceText(text, n), white(static_cast<unsigned char>(b)))
                            << "byte " << b << " at " << at << " of " << n << ", aligned " << align;
                    }
                    text[at] = fill[static_cast<std::size_t>(at)];
                }
            }
        }
    }
}

TEST(Utf8, DecodeUtf8Char) {
    struct Case {
        const char* bytes;
        int count;
        uint32_t codePoint;
    } cases[] = {
        {"A", 1, 'A'},
        {"\xC3\xA9", 2, 0xE9},
        {"\xE2\x82\xAC", 3, 0x20AC},
        {"\xF0\x9F\x98\x80", 4, 0x1F600},
        {"\x80", 1, 0x80},  // a stray continuation byte stands for itself
        {"\xC0\x80", 0, 0xC0},
        {"\xC1\xBF", 0, 0xC1},
        {"\xF5\x80\x80\x80", 0, 0xF5},
        {"\xFF", 0, 0xFF},
        {"\xE2", 0, 0xE2},  // cut off by the terminating zero
        {"\xF0\x9F\x98", 0, 0xF0},
        {"\xC3", 0, 0xC3},
        // Following bytes must be continuation bytes: the next character is not swallowed.
        {"\xC3" "A", 0, 0xC3},
        {"\xE2\x82" "A", 0, 0xE2},
        {"\xE2\xC3\xA9", 0, 0xE2},
        {"\xF0\x9F\x98" "A", 0, 0xF0},
    };
    for (const auto& c : cases) {
        uint32_t cp = 12345;
        EXPECT_EQ(zent::DecodeUtf8Char(c.bytes, cp), c.count) << std::hex << (0xFF & c.bytes[0]);
        EXPECT_EQ(cp, c.codePoint) << std::hex << (0xFF & c.bytes[0]);
    }
}

TEST(Utf8, BoundedDecodeNeverReadsPastTheBuffer) {
    // Exactly-sized heap buffers without a terminating zero.
    const unsigned char euro[] = {0xE2, 0x82, 0xAC};
    for (std::size_t available = 0; available <= 3; ++available) {
        auto buffer = std::make_unique<char[]>(available ? available : 1);
        std::memcpy(buffer.get(), euro, available);
        uint32_t cp = 0;
        EXPECT_EQ(zent::DecodeUtf8Char(buffer.get(), available, cp), available == 3 ? 3 : 0) << available;
        if (available == 3) {
            EXPECT_EQ(cp, 0x20ACu);
        }
    }
}

TEST(Hex, BytesToHex) {
    const uint8_t bytes[] = {0x00, 0x7F, 0xA5, 0xFF};
    char out[9];
    EXPECT_EQ(zent::BytesToHex(bytes, 4, out), 8u);
    EXPECT_STREQ(out, "007FA5FF");
    EXPECT_EQ(zent::BytesToHex(bytes, 0, out), 0u);
    EXPECT_STREQ(out, "");
}

TEST(NameTables, FindStringIndex) {
    const char* table[] = {"x", "y", nullptr};
    const char* empty[] = {nullptr};
    int32_t index = -7;
    EXPECT_TRUE(zent::FindStringIndex(table, "y", index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(zent::FindStringIndex(table, "z", index));
    EXPECT_EQ(index, 2);
    index = -7;
    EXPECT_FALSE(zent::FindStringIndex(table, nullptr, index));
    EXPECT_FALSE(zent::FindStringIndex(nullptr, "x", index));
    EXPECT_FALSE(zent::FindStringIndex(empty, "x", index));
    EXPECT_EQ(index, -7);

    const char* names[] = {"a", nullptr, "b", "a"};
    EXPECT_EQ(zent::FindStringIndexInRange("a", names, 0, 3), 0);
    EXPECT_EQ(zent::FindStringIndexInRange("a", names, 1, 3), 3);
    EXPECT_EQ(zent::FindStringIndexInRange(nullptr, names, 0, 3), 1);
    EXPECT_EQ(zent::FindStringIndexInRange("b", names, 3, 2), -1);
    EXPECT_EQ(zent::FindStringIndexInRange("c", names, 0, 3), -1);
}

TEST(NameTables, ExpatNameTriplet) {
    struct Case {
        const char* delivered;
        const char* uri;
        const char* local;
        const char* prefix;
        bool ok;
        const char* key;
        const char* qualified;
    } cases[] = {
        {"u^l^p", "u", "l", "p", true, "u:p:l", "p:l"},
        {"u^l", "u", "l", "", true, "u::l", "l"},
        {"l", "", "l", "", true, "::l", "l"},
        {"u^l^p^q", "u", "l", "p^q", true, "u:p^q:l", "p^q:l"},
        {"u^", "u", "", "", false, "u::", ""},
        {"", "", "", "", false, "::", ""},
        {nullptr, "", "", "", false, "::", ""},
    };
    for (const auto& c : cases) {
        zent::ExpatNameTriplet t(c.delivered);
        SCOPED_TRACE(c.delivered ? c.delivered : "(null)");
        EXPECT_STREQ(t.uri(), c.uri);
        EXPECT_STREQ(t.localName(), c.local);
        EXPECT_STREQ(t.prefix(), c.prefix);
        EXPECT_EQ(t.isValid(), c.ok);
        EXPECT_EQ(t.keyText(), c.key);
        EXPECT_EQ(t.qualifiedName(), c.qualified);
        EXPECT_EQ(t.localNameLength(), std::strlen(c.local));
        EXPECT_TRUE(t.uriEquals(c.uri));
        EXPECT_EQ(t.isPrefixEmpty(), *c.prefix == '\0');
    }
    zent::ExpatNameTriplet t("http://x^name");
    EXPECT_FALSE(t.uriEquals("http://y"));
    EXPECT_TRUE(t.localNameEquals("name"));
    EXPECT_TRUE(t.prefixEquals(nullptr));
}

TEST(Numbers, IsInfiniteValue) {
    EXPECT_TRUE(zent::IsInfiniteValue(std::numeric_limits<double>::infinity()));
    EXPECT_TRUE(zent::IsInfiniteValue(-std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(zent::IsInfiniteValue(std::nan("")));
    EXPECT_FALSE(zent::IsInfiniteValue(1e308));
}

}  // namespace
