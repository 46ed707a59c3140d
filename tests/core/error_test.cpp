// Message tables and the writers' error rule.
#include <gtest/gtest.h>

#include <string>

#include "core/error.h"

namespace {

using zent::GetErrorText;

// Pins exact texts, mostly around the ends of each category's table. An empty string and null are
// different answers: category 0 code 31 has an empty text, while code 32 has none at all. Category
// 77 shows that a category without its own rows here can still answer, with the same text as
// category 4 for code 6.
TEST(ErrorText, SelectedTexts) {
    struct Case {
        uint32_t category;
        int32_t code;
        const char* text;
    } cases[] = {
        {0, 0, ""},
        {0, 16, "Reference to external entity in attribute"},
        {0, 17, "Text declaration not at start of external entity"},
        {0, 28, "User abort from limit handler"},
        {0, 29, "unbound namespace prefix"},
        {0, 30, "Generic parser error message"},
        {0, 31, ""},
        {1, 16, "Private element has be the last element in a document."},
        {1, 30, "A State name is not found in state list."},
        {1, 31, ""},
        {2, 0, "No error"},
        {2, 35, "MangleFXGName error."},
        {2, 38, "TODO: You need to fill this"},
        {2, 41, "TODO: You need to fill this"},
        {2, 43, "A State name is not found in state list."},
        {2, 44, ""},
        {3, 2, "Unable to open KVD file"},
        {3, 23, "Property must have exactly one child element."},
        {3, 24, ""},
        {4, 2, "Unknown exception"},
        {4, 6, "Old DLL with New Client Not Supported"},
        {77, 6, "Old DLL with New Client Not Supported"},
        {4, 7, ""},
        {4, 8, "PKGLIB SAMPLE ERROR MESSAGE: NONE"},
        {4, 30, "PKGLIB SAMPLE ERROR MESSAGE: Client Error Bad Argument"},
        {4, 58, "PKGLIB SAMPLE ERROR MESSAGE: UNKNOWN Error Code"},
        {0x3fffffff, 1, "Unknown interface"},
    };
    for (const Case& c : cases) {
        const char* t = GetErrorText(c.category, c.code);
        // ASSERT ends the whole test at the first null, so the pairs after it go unchecked in that
        // run.
        ASSERT_NE(t, nullptr) << c.category << "," << c.code;
        EXPECT_STREQ(t, c.text) << c.category << "," << c.code;
    }
}

// Mostly the first code past each table, such as 45 after the empty text at 44. Category
// 0x40000000 is one above 0x3fffffff, which still yields a text for code 1.
TEST(ErrorText, UnknownPairsAreNull) {
    struct Case {
        uint32_t category;
        int32_t code;
    } cases[] = {{0, 32}, {1, 32}, {2, 45}, {3, 25}, {4, 59}, {1, -1}, {0x40000000, 1}, {0, 0x40000000}};
    for (const Case& c : cases) EXPECT_EQ(GetErrorText(c.category, c.code), nullptr) << c.category << "," << c.code;
}

TEST(ErrorText, EveryPackageCodeCarriesPrefix) {
    for (int code = 8; code <= 58; ++code) {
        // Building a std::string needs a non-null pointer, so the loop bounds must stay within the
        // codes that have a text.
        std::string t = GetErrorText(4, code);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(t.rfind("PKGLIB SAMPLE ERROR MESSAGE: ", 0), 0u) << code;
        // The prefix is 29 characters long; a longer text proves that something follows it.
        EXPECT_GT(t.size(), 29u) << code;
    }
}

// Codes 2 and 42 are recorded as severity 3, codes 1 and 43 as 2, and codes 3 and 41 as 1,
// whatever the caller passes. The other codes here keep the passed value, including 0.
TEST(WriterError, FixedSeveritiesOverrideTheCaller) {
    struct Case {
        int32_t code;
        uint32_t passed;
        uint64_t recorded;
    } cases[] = {{2, 1, 3}, {42, 0, 3}, {1, 3, 2}, {43, 1, 2}, {3, 3, 1}, {41, 3, 1},
                 {24, 2, 2}, {24, 0, 0}, {44, 2, 2}, {-5, 1, 1}};
    for (const Case& c : cases) {
        // A new record for each case, because an entry already held would change what the next
        // call stores.
        xqvs::QVSError r;
        zent::SetWriterError(&r, c.code, c.passed);
        EXPECT_EQ(r.category, 2u);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.line, -1);
        EXPECT_EQ(r.column, 1u);
        EXPECT_EQ(r.severity, c.recorded) << "code " << c.code;
        EXPECT_EQ(r.message, GetErrorText(2, c.code));
    }
}

// An entry of severity 0 does not hold the record. The next report replaces it and column starts
// again at 1, unlike a replaced warning, whose count goes on.
TEST(WriterError, SeverityZeroIsRecordedOver) {
    xqvs::QVSError r;
    zent::SetWriterError(&r, 24, 0);
    zent::SetWriterError(&r, 9, 3);
    EXPECT_EQ(r.code, 9);
    EXPECT_EQ(r.column, 1u);
}

TEST(WriterError, FirstWarningKeptLaterWarningsCounted) {
    xqvs::QVSError r;
    zent::SetWriterError(&r, 7, 1);
    zent::SetWriterError(&r, 3, 1);
    EXPECT_EQ(r.code, 7);
    EXPECT_EQ(r.severity, 1u);
    // column counts the reports made, not a text position: the second warning raises it to 2 while
    // code stays 7.
    EXPECT_EQ(r.column, 2u);
    EXPECT_NO_THROW(zent::CheckWriterCondition(false, &r, 25));
    EXPECT_EQ(r.code, 7);
    EXPECT_EQ(r.column, 3u);
}

// An error after a warning replaces it and still throws: the write must not go on as if
// only the warning had happened.
TEST(WriterError, ErrorReplacesHeldWarningAndThrows) {
    xqvs::QVSError r;
    zent::SetWriterError(&r, 7, 1);
    zent::SetWriterError(&r, 9, 3);
    EXPECT_EQ(r.code, 9);
    EXPECT_EQ(r.severity, 3u);
    // The count survives the replacement: one warning plus one error gives 2.
    EXPECT_EQ(r.column, 2u);

    xqvs::QVSError w;
    zent::SetWriterError(&w, 3, 1);
    try {
        zent::CheckWriterCondition(false, &w, 9);
        ADD_FAILURE() << "no throw";
    } catch (const zent::error& e) {
        EXPECT_EQ(e.code, 9u);
    }
    // The record is updated before the exception leaves, so a caller that catches it can still
    // read the error there.
    EXPECT_EQ(w.code, 9);
    EXPECT_EQ(w.column, 2u);
}

TEST(WriterError, FirstErrorKeptAndLaterConditionsThrow) {
    xqvs::QVSError r;
    EXPECT_THROW(zent::CheckWriterCondition(false, &r, 9), zent::error);
    EXPECT_EQ(r.code, 9);
    EXPECT_EQ(r.severity, 3u);
    // Code 3 alone is a warning and does not throw, but the record already holds an error, so this
    // failed condition throws as well.
    EXPECT_THROW(zent::CheckWriterCondition(false, &r, 3), zent::error);
    EXPECT_EQ(r.code, 9);
    EXPECT_EQ(r.column, 2u);
    // A condition that holds passes quietly even when the record contains an error.
    EXPECT_NO_THROW(zent::CheckWriterCondition(true, &r, 9));
}

TEST(WriterError, WarningConditionDoesNotThrow) {
    xqvs::QVSError r;
    EXPECT_NO_THROW(zent::CheckWriterCondition(false, &r, 3));
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.severity, 1u);
    // Without a record there is nowhere to store the report, and the result is null.
    EXPECT_EQ(zent::SetWriterError(nullptr, 9, 3), nullptr);
}

TEST(EntryShell, ConvertsEverything) {
    xqvs::QVSError own;
    own.code = 42;
    // An error thrown by pointer comes back as the same object, not as a copy. The lambda spells
    // out its return type because a body that only throws would deduce void.
    EXPECT_EQ(zent::EntryShell([&]() -> xqvs::QVSError* { throw &own; }), zent::ToC(&own));
    EXPECT_EQ(zent::EntryShell([&]() -> xqvs::QVSError* { return nullptr; }), nullptr);
    // A zent::error, a standard exception and a plain int all end as category 4, code 2. The 9
    // inside the zent::error is not carried over.
    for (int kind = 0; kind < 3; ++kind) {
        ZentrovaError* e = zent::EntryShell([&]() -> xqvs::QVSError* {
            if (kind == 0) throw zent::error(9);
            if (kind == 1) throw std::bad_alloc();
            throw 17;
        });
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->category, 4u);
        EXPECT_EQ(e->code, 2);
        EXPECT_EQ(e->severity, 3u);
    }
}

}  // namespace
