// The character classes of script identifiers and XML names.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "package/name_classes.h"

namespace {

// Checks the same classes two ways, through the predicate functions and by reading the bitmaps
// directly, so the bit order is pinned as well as the answers.
TEST(NameClasses, BitmapLayoutAndSamplePoints) {
    const uint8_t* start = zent::ScriptIdentifierStartBits();
    const uint8_t* part = zent::ScriptIdentifierPartBits();
    const struct {
        uint32_t c;
        bool start, part;
    } cases[] = {
        {'A', true, true},     {'z', true, true},     {'$', true, true},     {'_', true, true},
        {'0', false, true},    {' ', false, false},   {'-', false, false},   {0x00AA, true, true},
        {0x00B7, false, false}, {0x0300, false, true}, {0x0660, false, true}, {0x1885, true, true},
        {0x1886, true, true},  {0x1369, false, true}, {0x1371, false, true}, {0x30FB, false, true},
        {0xFF65, false, true}, {0x0220, false, false}, {0x2071, false, false}, {0xFA30, false, false},
        {0x200C, false, false}, {0x200D, false, false}, {0x4E00, true, true}, {0xFFFF, false, false},
        {0x10000, false, false},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(zent::IsScriptIdentifierStart(k.c), k.start) << std::hex << k.c;
        EXPECT_EQ(zent::IsScriptIdentifierPart(k.c), k.part) << std::hex << k.c;
        // The guard keeps 0x10000 away from the bitmaps: it would index byte 0x2000, while the
        // last sample allowed through, 0xFFFF, reads byte 0x1FFF. Only the predicates are asked
        // about it.
        if (k.c <= 0xFFFF) {
            // One bit per character, lowest bit first: 'A' is 0x41, so byte 8, bit 1; 0x0300 is
            // byte 0x60, bit 0.
            EXPECT_EQ((start[k.c >> 3] >> (k.c & 7)) & 1, k.start ? 1 : 0) << std::hex << k.c;
            EXPECT_EQ((part[k.c >> 3] >> (k.c & 7)) & 1, k.part ? 1 : 0) << std::hex << k.c;
        }
    }
    // Every start character is a part character.
    for (uint32_t i = 0; i < zent::kNameClassBytes; ++i) EXPECT_EQ(start[i] & ~part[i], 0) << i;
}

// The two answers are separate: '_' is a name character but no letter, though XML lets a name
// begin with it, so the letter test alone does not decide what may start a name. These classes
// also differ from the script ones: 0x00B7 is a name character here and no identifier part there.
TEST(NameClasses, XmlNames) {
    const struct {
        uint32_t c;
        bool letter, nameChar;
    } cases[] = {
        {'a', true, true},      {'_', false, true},     {'-', false, true},     {'.', false, true},
        {'7', false, true},     {':', false, false},    {0x00B7, false, true},  {0x00E9, true, true},
        {0x0131, true, true},   {0x0132, false, false}, {0x02BB, true, true},   {0x0387, false, true},
        {0x0300, false, true},  {0x20DD, false, false}, {0x3007, true, true},   {0x3005, false, true},
        {0xF900, false, false}, {0xFF21, false, false}, {0x0220, false, false},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(zent::IsXmlNameLetter(k.c), k.letter) << std::hex << k.c;
        EXPECT_EQ(zent::IsXmlNameCharacter(k.c), k.nameChar) << std::hex << k.c;
    }
}

// The ranges in the tree are what the generator makes of the Unicode data.
TEST(NameClasses, RangesAreTheGeneratorsOutput) {
    const std::string source = ZENTROVA_SOURCE_DIR;
    std::string generated;
    if (FILE* p = popen((source + "/scripts/gen-name-classes").c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) generated.append(buffer, n);
        // The output is read to its end before pclose waits for the script; a nonzero exit ends
        // the test before partial output is compared.
        ASSERT_EQ(pclose(p), 0);
    }
    // Binary mode, as the comparison is byte for byte, line endings included.
    std::ifstream in(source + "/package/name_classes.inc", std::ios::binary);
    std::stringstream held;
    held << in.rdbuf();
    EXPECT_EQ(generated, held.str());
}

}  // namespace
