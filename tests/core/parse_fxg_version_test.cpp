// The FXG version query (main-suite word 21) and its decimal arithmetic.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <string>

#include "core/fxg_version.h"
#include "host/host.h"

namespace {

// The namespace a Graphic must be in for its version to count. The cases bind it as the default
// namespace and once to a prefix, since the match is on the namespace and not on the prefix.
const std::string kFXG = "http://ns.tarvo.com/fxg/2008";

// The version text is pasted in unescaped, so it must not hold a double quote, '<' or '&'.
std::string Graphic(const std::string& version) {
    return "<Graphic xmlns=\"" + kFXG + "\" version=\"" + version + "\"><Rect/></Graphic>";
}

struct Read {
    ZentrovaError* error = nullptr;
    // No case expects version -1, so a value still at -1 shows that the query did not write its
    // result.
    double version = -1;
};

Read ReadVersion(const std::string& text, size_t chunk = 0) {
    host::MemInputStream in(text);
    in.chunk = chunk;
    Read r;
    r.error = host::call<ZentrovaError*>(host::Library::get().suite(ZENTROVA_SUITE_MAIN),
                                         ZENTROVA_MAIN_READ_FXG_VERSION, in.context(), in.procs(), &r.version);
    return r;
}

TEST(FXGVersion, FloorsOnTheDecimalValue) {
    // Values are floored to two decimals, toward minus infinity: "-2.451" gives -2.46, not -2.45.
    // Binary arithmetic would not do: 2.3 * 100 is 229.99999999999997 as a double, and flooring
    // that gives 2.29. Out of a double's range, "1e400" is held at DBL_MAX and "1e-400" becomes 0.
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"2.0", 2.0},     {"2.45", 2.45}, {"2.3", 2.3},      {"2.459", 2.45}, {"2.999", 2.99},
        {" 2.4 ", 2.4},   {"+3", 3.0},    {"1e1", 10.0},     {"245e-2", 2.45}, {"0.001", 0.0},
        {"-2.451", -2.46}, {"-2.45", -2.45}, {"-0.001", -0.01}, {"-9.999", -10.0}, {"0", 0.0},
        {".5", 0.5},      {"1e400", DBL_MAX}, {"1e-400", 0.0},
    };
    for (const Case& c : cases) EXPECT_EQ(zent::FloorVersionText(c.text), c.expected) << c.text;
}

TEST(FXGVersion, ReadsTheRootVersion) {
    struct Case {
        std::string text;
        double version;
    } cases[] = {
        {Graphic("2.0"), 2.0},
        {Graphic("2.45"), 2.45},
        {Graphic("2.3"), 2.3},
        {Graphic(" 1.999 "), 1.99},
        {"<f:Graphic xmlns:f=\"" + kFXG + "\" version=\"2.4\"/>", 2.4},
        // The first numeric Graphic anywhere counts; what follows it is never read.
        {"<x><Graphic xmlns=\"" + kFXG + "\" version=\"two\"/><Graphic xmlns=\"" + kFXG +
             "\" version=\"3.1\"/></x>",
         3.1},
        {Graphic("2.0") + "<junk", 2.0},
    };
    for (const Case& c : cases) {
        Read r = ReadVersion(c.text);
        EXPECT_EQ(r.error, nullptr) << c.text << host::Describe(r.error);
        EXPECT_EQ(r.version, c.version) << c.text;
    }
}

TEST(FXGVersion, Failures) {
    // Without a usable version the query reports code 3, but an XML error met on the way keeps its
    // own code: the last text has a Graphic with no version and still gives 7.
    struct Case {
        std::string text;
        int64_t code;
        const char* message;
    } cases[] = {
        {"", 3, "No element found"},
        {"hello", 2, "Syntax error occurred"},
        {"<Graphic xmlns=\"" + kFXG + "\"/>", 3, "No element found"},
        {Graphic("abc"), 3, "No element found"},
        {"<Graphic version=\"2.0\"/>", 3, "No element found"},  // not in the FXG namespace
        {"<Graphic xmlns=\"" + kFXG + "\" xmlns:p=\"urn:p\" p:version=\"2.0\"/>", 3, "No element found"},
        {"<a><Graphic></a>", 7, "Mismatched tag encountered"},
    };
    for (const Case& c : cases) {
        Read r = ReadVersion(c.text);
        ASSERT_NE(r.error, nullptr) << c.text;
        EXPECT_EQ(r.error->category, 0u) << c.text;
        EXPECT_EQ(r.error->code, c.code) << c.text;
        EXPECT_EQ(r.error->severity, 3u) << c.text;
        EXPECT_STREQ(r.error->message, c.message) << c.text;
        EXPECT_EQ(r.version, -1) << c.text;
    }
    Read r = ReadVersion("<a>\n<b></a>");
    ASSERT_NE(r.error, nullptr);
    // Lines count from 1 and columns from 0: in "<b></a>" column 5 is the name after "</", not the
    // '<' at 3.
    EXPECT_EQ(r.error->line, 2);
    EXPECT_EQ(r.error->column, 5u);
}

TEST(FXGVersion, SplitStreamsReadTheSame) {
    // The two-byte character in the comment is cut in half by some of these chunk sizes.
    const std::string text = "<?xml version=\"1.0\"?>\n<!-- caf\xc3\xa9 -->\n" + Graphic("2.45");
    for (size_t chunk = 1; chunk <= text.size(); ++chunk) {
        Read r = ReadVersion(text, chunk);
        EXPECT_EQ(r.error, nullptr) << chunk;
        EXPECT_EQ(r.version, 2.45) << chunk;
    }
}

// A host running with a comma as decimal separator reads the same versions.
TEST(FXGVersion, CommaLocaleChangesNothing) {
    // Copied into a string because the next setlocale call may overwrite the text this one
    // returns.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    const double floored = zent::FloorVersionText("2.459");
    const Read r = ReadVersion(Graphic("2.45"));
    // The locale is process-wide, so it is restored before the checks and before later tests run.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(floored, 2.45);
    EXPECT_EQ(r.error, nullptr);
    EXPECT_EQ(r.version, 2.45);
}

}  // namespace
