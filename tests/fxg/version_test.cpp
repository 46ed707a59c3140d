// The Graphic's version through the FXG writer and reader: the writer keeps the version as
// given, and the reader floors it on its decimal digits as the version query (main-suite
// word 21) does.
#include <charconv>
#include <cmath>
#include <string>

#include "tests/fxg/fxg_kit.h"
#include "tests/fxg/reader_kit.h"

namespace {

using namespace fxgt;

std::string Shortest(double v) {
    char buffer[40];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

TEST(FXGVersionWritten, TheSourceTextOrTheShortestTextOfTheValue) {
    struct Case {
        double value;
        const char* source;  // null: none
        const char* written;
        Rec result;
    } cases[] = {
        {2.0, nullptr, "2.0", kOk},
        {2.45, nullptr, "2.45", W(29, 1)},
        {2.04, nullptr, "2.04", kOk},
        // A 1.x document stays 1.x.
        {1.99, nullptr, "1.99", kOk},
        {2.07, nullptr, "2.07", kOk},
        {2.41, nullptr, "2.41", W(29, 1)},
        {1.0, nullptr, "1.0", kOk},
        // The source text as the host gave it, when it is number text.
        {2.45, "2.45", "2.45", W(29, 1)},
        {2.0, "2", "2", kOk},
        {2.1, "2.10", "2.10", kOk},
        {2.4, "24e-1", "24e-1", kOk},
        {2.3, "two", "2.3", kOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + (c.source ? c.source : "-"));
        Writer w;
        Args graphic(zent::kFXGWord_StartGraphic);
        if (c.source)
            graphic.real("version", c.value, c.source);
        else
            graphic.real("version", c.value);
        EXPECT_EQ(R(w.with<zent::kFXGWord_StartGraphic>(graphic)), c.result);
        EXPECT_EQ(R(w.endGraphic()), kOk);
        EXPECT_EQ(w.body(), std::string("<Graphic version=\"") + c.written + "\" xmlns=\"" + kFXGNS + "\"/>");
        // Read back, the version is the value written.
        host::FXGRecorder rec;
        ReadFXG(w.body(), rec);
        ASSERT_NE(rec.find(zent::kFXGWord_StartGraphic), nullptr);
        EXPECT_EQ(rec.find(zent::kFXGWord_StartGraphic)->arg("version"), Shortest(c.value) + " [" + c.written + "]");
    }
    // A version that is no number is invalid (30) and leaves nothing written.
    Writer w;
    EXPECT_EQ(R(w.with<zent::kFXGWord_StartGraphic>(Args(zent::kFXGWord_StartGraphic).real("version", NAN))),
              W(30, 3));
    EXPECT_EQ(w.body(), "");
}

// The version a read hands to StartGraphic, floored to hundredths on the decimal digits,
// is the version the query answers for the same file; the reports follow that value.
TEST(FXGVersionRead, TheReaderAndTheVersionQueryAgree) {
    struct Case {
        const char* text;
        const char* version;  // as StartGraphic receives it
        const char* reports;
    } cases[] = {
        {"2.07", "2.07", ""},        {"2.3", "2.3", ""},          {"0.29", "0.29", "{1,22,2}"},
        {"1.15", "1.15", ""},        {"4.35", "4.35", "{1,20,2}"}, {"8.2", "8.2", "{1,20,2}"},
        {"1.13", "1.13", ""},        {"0.57", "0.57", "{1,22,2}"}, {"2.01", "2.01", ""},
        {"2.456", "2.45", "{1,21,1}"}, {"2.999", "2.99", "{1,21,1}"}, {"1.005", "1", ""},
        {" 2.4 ", "2.4", ""},        {"24e-1", "2.4", ""},        {"2.41", "2.41", "{1,21,1}"},
        {"3", "3", "{1,20,2}"},
    };
    auto query = reinterpret_cast<Zentrova_ReadFXGVersionProc>(MainSuite()[ZENTROVA_MAIN_READ_FXG_VERSION]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string xml = Doc("", c.text);
        host::FXGRecorder rec;
        ReadFXG(xml, rec);
        ASSERT_NE(rec.find(zent::kFXGWord_StartGraphic), nullptr);
        EXPECT_EQ(rec.find(zent::kFXGWord_StartGraphic)->arg("version"), std::string(c.version) + " [" + c.text + "]");
        EXPECT_EQ(Reports(rec), c.reports);
        host::MemInputStream in(xml);
        double version = -1;
        EXPECT_EQ(query(in.context(), in.procs(), &version), nullptr);
        EXPECT_EQ(Shortest(version), c.version);
    }
}

}  // namespace
