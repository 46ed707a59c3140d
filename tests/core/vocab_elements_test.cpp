// Element name tables and the name-to-id hash tables.
#include <gtest/gtest.h>

#include <string>

#include "core/error.h"
#include "core/vocab/hash_tables.h"
#include "core/vocab/vocab.h"

namespace {

using Accessor = const char* (*)(int32_t);
// Marks a null result, since a std::string can't hold one.
constexpr const char* kNull = "<null>";
constexpr const char* kThrows = "<throws 9>";

// Turns the outcome of an accessor into one comparable string: the name, the null mark, or the
// mark for error 9. Another error code gives a text that no row expects, so the row fails and
// shows it.
std::string Lookup(Accessor get, int32_t id) {
    try {
        const char* name = get(id);
        return name ? name : kNull;
    } catch (const zent::error& e) {
        return e.code == 9 ? kThrows : "<other error>";
    }
}

// Past its names an accessor has one null position, and after that it throws error 9. The kvd ids
// come in two runs, 0 to 64 and 256 to 381, and the ids tried between them throw. In the second
// run an id is 256 plus the position in the dom table: DOMDocument is 1 there and 257 here, and
// the null at 125 shows up as 381. The jsx table ends one id earlier, at 380.
TEST(ElementNames, AccessorRanges) {
    struct Case {
        const char* what;
        Accessor get;
        int32_t id;
        const char* expected;
    } cases[] = {
        {"kvd", zent::GetKVDElementName, 0, ""},
        {"kvd", zent::GetKVDElementName, 1, "assetMap"},
        {"kvd", zent::GetKVDElementName, 64, "paintbrushdefinition"},
        {"kvd", zent::GetKVDElementName, 65, kThrows},  // between the two ranges
        {"kvd", zent::GetKVDElementName, 66, kThrows},
        {"kvd", zent::GetKVDElementName, 255, kThrows},
        {"kvd", zent::GetKVDElementName, 256, ""},
        {"kvd", zent::GetKVDElementName, 257, "DOMDocument"},
        {"kvd", zent::GetKVDElementName, 329, "Dravel"},
        {"kvd", zent::GetKVDElementName, 372, "Framescript"},
        {"kvd", zent::GetKVDElementName, 379, "PaintBrushStroke"},
        {"kvd", zent::GetKVDElementName, 380, ""},
        {"kvd", zent::GetKVDElementName, 381, kNull},
        {"kvd", zent::GetKVDElementName, 382, kThrows},
        {"kvd", zent::GetKVDElementName, -1, kThrows},
        {"jsx", zent::GetJSXElementName, 64, "paintbrushdefinition"},
        {"jsx", zent::GetJSXElementName, 65, kThrows},
        {"jsx", zent::GetJSXElementName, 310, "Paint"},
        {"jsx", zent::GetJSXElementName, 372, "Transform"},
        {"jsx", zent::GetJSXElementName, 378, "PaintBrushStroke"},
        {"jsx", zent::GetJSXElementName, 379, ""},
        {"jsx", zent::GetJSXElementName, 380, kNull},
        {"jsx", zent::GetJSXElementName, 381, kThrows},
        {"jsx", zent::GetJSXElementName, -1, kThrows},
        {"prop", zent::GetKVDPropertyElementName, 0, ""},
        {"prop", zent::GetKVDPropertyElementName, 65, kNull},
        {"prop", zent::GetKVDPropertyElementName, 66, kThrows},
        {"dom", zent::GetKVDDOMElementName, 0, ""},
        {"dom", zent::GetKVDDOMElementName, 1, "DOMDocument"},
        {"dom", zent::GetKVDDOMElementName, 124, ""},
        {"dom", zent::GetKVDDOMElementName, 125, kNull},
        {"dom", zent::GetKVDDOMElementName, 126, kThrows},
        {"dom", zent::GetKVDDOMElementName, -1, kThrows},
        {"fxg", zent::GetFXGTagName, 0, ""},
        {"fxg", zent::GetFXGTagName, 22, "Graphic"},
        {"fxg", zent::GetFXGTagName, 39, "kUnknownElement"},
        {"fxg", zent::GetFXGTagName, 59, "img"},
        {"fxg", zent::GetFXGTagName, 60, kNull},
        {"fxg", zent::GetFXGTagName, 61, kThrows},
        {"tlf", zent::GetTLFTagName, 1, "TextFlow"},
        {"tlf", zent::GetTLFTagName, 14, "%UnknownElement"},
        {"tlf", zent::GetTLFTagName, 15, kNull},
        {"tlf", zent::GetTLFTagName, 16, kThrows},
        {"tlf", zent::GetTLFTagName, -1, kThrows},
    };
    for (const auto& c : cases) EXPECT_EQ(Lookup(c.get, c.id), c.expected) << c.what << " " << c.id;
}

// Ties three tables together by fixed distances. Tag 1, TextFlow, is element id 353; tag 13 is
// element id 365 and FXG tag 59, which is img. Moving an entry in one table alone breaks the
// match.
TEST(ElementNames, TLFTagsSitAtTheirOffsetsInTheDocumentAndFXGTables) {
    for (int32_t tag = 1; tag <= 13; ++tag) {
        EXPECT_STREQ(zent::GetKVDElementName(tag + 352), zent::GetTLFTagName(tag)) << tag;
        // TextFlow has no FXG counterpart, and looking it up in the FXG table is a miss, so the
        // shared run starts at tag 2.
        if (tag >= 2) {
            EXPECT_STREQ(zent::GetFXGTagName(tag + 46), zent::GetTLFTagName(tag)) << tag;
        }
    }
}

// Takes the KVD name as the expectation and overrides it for the ids listed. At id 372, for
// example, the KVD table has Framescript, while the JSX table has Transform there and Framescript
// at 373.
TEST(ElementNames, JSXTableDiffersOnlyWhereDocumented) {
    struct Diff {
        int32_t id;
        const char* jsx;
    } diffs[] = {{310, "Paint"},           {311, "Stroke"},        {372, "Transform"},
                 {373, "Framescript"},     {374, "ConstantWidth"}, {375, "VariablePointWidth"},
                 {376, "WidthMarker"},     {377, "paintbrushdefinition"},
                 {378, "PaintBrushStroke"}, {379, ""}};
    for (int32_t id = 0; id <= 379; ++id) {
        // The KVD accessor throws in this gap, so asking it for a name would end the test.
        if (id >= 65 && id <= 255) continue;
        const char* expected = zent::GetKVDElementName(id);
        for (const auto& d : diffs) {
            if (d.id == id) expected = d.jsx;
        }
        EXPECT_STREQ(zent::GetJSXElementName(id), expected) << id;
    }
}

// Pins the bucket numbers of known names. The last name is two bytes above 0x7F, where signed and
// unsigned char give different numbers, so it fixes how such bytes are read.
TEST(HashTables, BucketFunction) {
    struct Case {
        const char* name;
        uint32_t bucket;
    } cases[] = {{"a", 34}, {"fill", 27}, {"DOMDocument", 44}, {"paintbrushdefinition", 18},
                 {"\xC3\xA9", 12}};
    for (const auto& c : cases) EXPECT_EQ(zent::Hash_Table::BucketOf(c.name), c.bucket) << c.name;
}

// Each name must come back with its own number, which also means that no two names in a tested
// range may be equal. The property loop ends at 63, since paintbrushdefinition, element id 64, is
// not answered by that table.
TEST(HashTables, ElementTablesFindEveryInsertedName) {
    zent::KVD_PROPS_Table props;
    zent::KVD_Hash_Table objects;
    zent::FXG_Hash_Table fxg;
    zent::TLF_Hash_Table tlf;
    EXPECT_EQ(props.count(), 64u);
    for (int32_t id = 1; id <= 63; ++id) {
        EXPECT_EQ(props.lookup(zent::GetKVDPropertyElementName(id)), static_cast<uint32_t>(id)) << id;
    }
    // The result is the position in the DOM table; the element id is 256 higher.
    for (int32_t p = 1; p <= 123; ++p) {
        EXPECT_EQ(objects.lookup(zent::GetKVDDOMElementName(p)), static_cast<uint32_t>(p)) << p;
    }
    for (int32_t id = 1; id <= 59; ++id) EXPECT_EQ(fxg.lookup(zent::GetFXGTagName(id)), static_cast<uint32_t>(id));
    for (int32_t id = 1; id <= 14; ++id) EXPECT_EQ(tlf.lookup(zent::GetTLFTagName(id)), static_cast<uint32_t>(id));
}

// Misses differ by table: the property table answers 0 and the others kHashMiss. Zero can serve
// there because the ids that are found start at 1.
TEST(HashTables, ElementLookupsAndMisses) {
    zent::KVD_PROPS_Table props;
    zent::KVD_Hash_Table objects;
    zent::FXG_Hash_Table fxg;
    zent::TLF_Hash_Table tlf;
    EXPECT_EQ(props.lookup("paintbrushdefinition"), 0u);
    EXPECT_EQ(objects.lookup("paintbrushdefinition"), 122u);
    EXPECT_EQ(objects.lookup("DOMDocument"), 1u);
    // Element names are matched with their case, unlike the words in the keyword tables.
    EXPECT_EQ(objects.lookup("domdocument"), zent::kHashMiss);
    EXPECT_EQ(tlf.lookup("%UnknownElement"), 14u);
    EXPECT_EQ(fxg.lookup("TextFlow"), zent::kHashMiss);

    // The cast gives both list items the type const char*, without which the loop could not deduce
    // one list type.
    for (const char* none : {static_cast<const char*>(nullptr), ""}) {
        EXPECT_EQ(props.lookup(none), 0u);
        EXPECT_EQ(objects.lookup(none), zent::kHashMiss);  // although positions 0 and 124 are ""
        EXPECT_EQ(fxg.lookup(none), zent::kHashMiss);
        EXPECT_EQ(tlf.lookup(none), zent::kHashMiss);
    }

    // The combined lookup gives a property id as it is and an object position plus 256, so
    // TextFlow at 97 becomes 353. For paintbrushdefinition the property table answers 0, and the
    // result is 122 + 256 = 378, not 64.
    struct Case {
        const char* name;
        uint32_t id;
    } reader[] = {{"brushdefinitions", 62},
                  {"paintbrushdefinitions", 63},
                  {"paintbrushdefinition", 378},
                  {"DOMDocument", 257},
                  {"fills", 14},
                  {"TextFlow", 353},
                  {"PaintBrushStroke", 379},
                  {"NoSuchElement", zent::kHashMiss},
                  {"", zent::kHashMiss}};
    for (const auto& c : reader) EXPECT_EQ(zent::LookupKVDElementId(props, objects, c.name), c.id) << c.name;
}

// A keyword table joins the common words with its own, and the number returned is the position in
// the array the word came from. So "and" and "Break" both give 0 in the kvd table, and the number
// alone does not tell which array it belongs to. Matching ignores case.
TEST(HashTables, KeywordAndFunctionTables) {
    zent::KVD_Keyword_Hash_Table kvd;
    zent::FXG_Keyword_Hash_Table fxg;
    zent::KVD_Function_Hash_Table functions;
    struct Case {
        const zent::Hash_Table* table;
        const char* key;
        uint32_t result;
    } cases[] = {
        {&kvd, "AND", 0},         {&kvd, "and", 0},          {&kvd, "aNd", 0},
        {&kvd, "Break", 0},       {&kvd, "for each", 15},    {&kvd, "FOR EACH", 15},
        {&kvd, "foreach", zent::kHashMiss},                   {&kvd, "static", 39},
        {&kvd, "get", zent::kHashMiss},                       {&kvd, "set", zent::kHashMiss},
        {&fxg, "get", 12},        {&fxg, "Set", 13},         {&fxg, "break", 0},
        {&fxg, "and", zent::kHashMiss},                       {&fxg, "", zent::kHashMiss},
        {&functions, "GotoAndPlay", 44},                      {&functions, "get", 49},
        {&functions, "construct", 66},                        {&functions, "and", zent::kHashMiss},
        {&kvd, nullptr, zent::kHashMiss},
    };
    for (const auto& c : cases) EXPECT_EQ(c.table->lookup(c.key), c.result) << (c.key ? c.key : "(null)");

    // Every stored word is found again in capitals at its own position.
    auto upper = [](std::string s) {
        // Only a to z are moved, by the ASCII distance of 32; the space in "for each" stays as it
        // is.
        for (char& ch : s) ch = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch;
        return s;
    };
    for (int32_t i = 0; i < zent::kKVDKeywordCount; ++i) EXPECT_EQ(kvd.lookup(upper(zent::GetKVDKeyword(i)).c_str()), static_cast<uint32_t>(i));
    for (int32_t i = 0; i < zent::kFXGKeywordCount; ++i) EXPECT_EQ(fxg.lookup(upper(zent::GetFXGKeyword(i)).c_str()), static_cast<uint32_t>(i));
    for (int32_t i = 0; i < zent::kCommonKeywordCount; ++i) {
        // Common words answer with the same positions in both tables, so none of them may also
        // stand at another position in a table's own array.
        EXPECT_EQ(kvd.lookup(upper(zent::GetCommonKeyword(i)).c_str()), static_cast<uint32_t>(i));
        EXPECT_EQ(fxg.lookup(upper(zent::GetCommonKeyword(i)).c_str()), static_cast<uint32_t>(i));
    }
    for (int32_t i = 0; i < zent::kKVDFunctionNameCount; ++i) {
        EXPECT_EQ(functions.lookup(upper(zent::GetKVDFunctionName(i)).c_str()), static_cast<uint32_t>(i));
    }
}

TEST(HashTables, OverlongKeywordKeysMiss) {
    zent::KVD_Keyword_Hash_Table kvd;
    zent::KVD_Function_Hash_Table functions;
    // A word followed by enough padding to reach the buffer size: a miss, whatever the
    // prefix, and the key is read no further than the buffer.
    for (std::size_t length : {255u, 256u, 300u}) {
        // For length 255 this is three letters and 252 spaces. A lookup that cut the key and
        // trimmed it would find "and" at 0 in the kvd table.
        std::string key = "and" + std::string(length - 3, ' ');
        EXPECT_EQ(kvd.lookup(key.c_str()), zent::kHashMiss) << length;
        EXPECT_EQ(functions.lookup(key.c_str()), zent::kHashMiss) << length;
    }
    std::string longKey(300, 'a');
    EXPECT_EQ(kvd.lookup(longKey.c_str()), zent::kHashMiss);
}

}  // namespace
