// The exported boundary: the three functions, suite dispatch, the dynamic symbol table.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "host/host.h"

namespace {

using host::Library;

// The call must test the four out pointers one by one before storing, because a caller may want
// none of the values.
TEST(Exports, VersionWithNullPointersSucceeds) {
    EXPECT_EQ(Library::get().getVersion(nullptr, nullptr, nullptr, nullptr), 0);
}

TEST(Exports, VersionValues) {
    // The starting values differ from the expected ones, so a call that returned 0 without storing
    // anything would still be caught.
    uint32_t packed = 1, reserved = 7;
    const char* text = nullptr;
    const uint32_t* table = nullptr;
    ASSERT_EQ(Library::get().getVersion(&packed, &text, &reserved, &table), 0);
    EXPECT_EQ(packed, 0x02040192u);
    EXPECT_STREQ(text, "2.4.402");
    EXPECT_EQ(reserved, 0u);
    // Word 5 repeats the packed version. In 0x02040192 the top bytes are 2 and 4 and the low half
    // 0x0192 is 402, which agrees with the text "2.4.402".
    const uint32_t expected[8] = {8, 195, 145, 123, 11, 0x02040192u, 0x02030025u, 0x0200012du};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(table[k], expected[k]) << "word " << k;
}

TEST(Exports, IsInitializedAlwaysZero) {
    uint32_t flag = 5;
    EXPECT_EQ(Library::get().isInitialized(&flag), 0u);
    EXPECT_EQ(flag, 0u);
}

TEST(Exports, UnprovidedSuiteIdsLeavePointerUntouched) {
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int, so its
    // negation would have a wider type and break the list.
    for (int id : {0, -1, 5, 8, 9, 11, 15, 1000, -2147483647 - 1}) {
        // The made-up address is only compared, never read through. It shows that a refused id
        // leaves the caller's pointer as it was, not set to null.
        const uint64_t* sentinel = reinterpret_cast<const uint64_t*>(0x1234);
        const uint64_t* table = sentinel;
        EXPECT_EQ(Library::get().getAPI(id, &table), 1u) << "id " << id;
        EXPECT_EQ(table, sentinel) << "id " << id;
    }
}

TEST(Exports, SuiteSizesAndIdentity) {
    struct Case {
        int id;
        uint64_t words;
    } cases[] = {{1, 24}, {2, 9}, {12, 6}};
    for (const Case& c : cases) {
        const uint64_t* t = nullptr;
        // A failed lookup skips to the next suite, since reading t[0] below would go through a
        // null pointer.
        if (Library::get().getAPI(c.id, &t) != 0) {
            ADD_FAILURE() << "suite " << c.id << " not provided";
            continue;
        }
        // The first word of a suite table gives the table's size in words.
        EXPECT_EQ(t[0], c.words) << "suite " << c.id;
    }
    // Two requests for one suite must return the same address, so a host can keep the pointer or
    // ask again.
    const uint64_t* a = Library::get().suite(1);
    const uint64_t* b = Library::get().suite(1);
    EXPECT_EQ(a, b);
}

TEST(Exports, NullTablePointerIsRefusedNotDereferenced) {
    EXPECT_EQ(Library::get().getAPI(1, nullptr), 2u);
}

// The dynamic symbol table holds exactly the three exports as defined code symbols.
TEST(Exports, OnlyThreeCodeSymbolsExported) {
    std::string out;
    // The library path is a string literal joined into the command at compile time. The test stops
    // here when nm fails, as an empty listing would prove nothing.
    ASSERT_EQ(host::Run("nm -D --defined-only '" ZENTROVA_LIB_PATH "'", &out), 0);
    std::set<std::string> code;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream f(line);
        std::string addr, type, name;
        f >> addr >> type >> name;
        // Lines with fewer than three fields have no name in the third position and are skipped.
        if (name.empty()) continue;
        // In nm's output T and t are text symbols, W is a weak symbol and i an indirect function,
        // so a function exported by any of these routes is collected.
        if (type == "T" || type == "t" || type == "W" || type == "i") code.insert(name);
        // No data symbol of ours may leak either (the ELF markers _init/_fini aside).
        if ((type == "D" || type == "B" || type == "R" || type == "V") && name.rfind("_", 0) != 0)
            ADD_FAILURE() << "exported data symbol " << name;
    }
    // The toolchain's own markers are dropped before the exact comparison; erasing a name that is
    // absent does nothing.
    code.erase("_init");
    code.erase("_fini");
    std::set<std::string> expected = {"Zentrova_GetAPI", "Zentrova_GetVersion", "Zentrova_IsInitialized"};
    EXPECT_EQ(code, expected) << out;
}

// Words that cannot fail take anything; the library object round-trips.
TEST(MainSuite, ReservedWordsAndLibraryObject) {
    const uint64_t* s = Library::get().suite(1);
    // Each word is called through the suite table by its index, and a null error pointer means
    // success.
    for (int w : {14, 15, 16, 19, 20})
        EXPECT_EQ(host::call<ZentrovaError*>(s, w, (void*)nullptr, 1, 2), nullptr) << "word " << w;
    // Word 2 hands out the object and word 1 takes it back. The assertions in between stop the
    // test before a missing object could be passed on.
    void* object = nullptr;
    ASSERT_EQ(host::call<ZentrovaError*>(s, 2, &object), nullptr);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(host::call<ZentrovaError*>(s, 1, object), nullptr);
    EXPECT_EQ(host::call<ZentrovaError*>(s, 1, (void*)nullptr), nullptr);
    // A null out pointer is refused with the unknown-exception record.
    ZentrovaError* e = host::call<ZentrovaError*>(s, 2, (void**)nullptr);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->category, 4u);
    EXPECT_EQ(e->code, 2);
    EXPECT_EQ(e->severity, 3u);
}

TEST(MainSuite, ParserPositionOfNullParserIsZero) {
    const uint64_t* s = Library::get().suite(1);
    // Both counters start at 9, so the zeros below must have been stored by the call.
    uint32_t line = 9, column = 9;
    EXPECT_EQ(host::call<ZentrovaError*>(s, 6, (void*)nullptr, &line, &column), nullptr);
    EXPECT_EQ(line, 0u);
    EXPECT_EQ(column, 0u);
}

}  // namespace
