// The attribute value writers: default suppression, clamping with its warning, source texts
// of reals, number text, blend modes, 3D matrices and flags.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "tests/writer/writer_kit.h"
#include "writer/value_writers.h"

namespace {

using namespace testw;

struct Outcome {
    std::string text;  // what the writer wrote
    Rec record;        // the writer's record afterwards
    bool handedBack;   // the writer handed the record back
};

template <class F>
Outcome Attempt(F&& write, uint32_t writeDefaults = 0, uint32_t precision = 15) {
    Writer w(false);
    w.state->writeDefaults = writeDefaults;
    w.state->precision = precision;
    const xqvs::QVSError* handed = write(*w.state);
    return Outcome{w.out(), R(reinterpret_cast<const ZentrovaError*>(&w.state->error)), handed != nullptr};
}

const Rec kClamp = W(3, 1);

TEST(ValueWriters, Integers) {
    const int32_t zero = 0, minusOne = -1, max360 = 360, five = 5, three = 3;
    struct Case {
        const char* name;
        int32_t value;
        const int32_t *def, *max, *min;
        uint32_t writeDefaults;
        Outcome expected;
    };
    const Case cases[] = {
        {"default", 0, &zero, nullptr, nullptr, 0, {"", kOk, false}},
        {"default written", 0, &zero, nullptr, nullptr, 1, {" n=\"0\"", kOk, false}},
        {"above maximum", 400, &zero, &max360, nullptr, 0, {" n=\"360\"", kClamp, true}},
        {"default outside range", 5, &five, &three, nullptr, 0, {"", kOk, false}},
        {"below minimum at default", -5, &minusOne, nullptr, &minusOne, 0, {" n=\"-1\"", kClamp, true}},
        {"no default", -7, nullptr, nullptr, nullptr, 0, {" n=\"-7\"", kOk, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = Attempt(
            [&](zent::ZentrovaKVDWriterData& s) { return zent::WriteIntAttribute(s, "n", &c.value, c.def, c.max, c.min); },
            c.writeDefaults);
        EXPECT_EQ(o.text, c.expected.text);
        EXPECT_EQ(o.record, c.expected.record);
        EXPECT_EQ(o.handedBack, c.expected.handedBack);
    }
    const uint32_t big = 4294967295u, one = 1, ten = 10;
    EXPECT_EQ(Attempt([&](auto& s) { return zent::WriteUIntAttribute(s, "u", &big, nullptr, nullptr, nullptr); }).text,
              " u=\"4294967295\"");
    const uint32_t zeroU = 0;
    const Outcome o = Attempt([&](auto& s) { return zent::WriteUIntAttribute(s, "u", &zeroU, &ten, nullptr, &one); });
    EXPECT_EQ(o.text, " u=\"1\"");
    EXPECT_EQ(o.record, kClamp);
}

TEST(ValueWriters, Reals) {
    const double zero = 0, one = 1, max360 = 360, hundred = 100, fifteen = 1.5;
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        ZTRealRecord value;
        const double *def, *max, *min;
        uint32_t precision;
        Outcome expected;
    };
    const Case cases[] = {
        {"clamped to the maximum", Real(400), &zero, &max360, &zero, 15, {" r=\"360\"", kClamp, true}},
        {"source text as read", RealText(12.5, "12.50"), nullptr, nullptr, nullptr, 15, {" r=\"12.50\"", kOk, false}},
        {"source text equal to the default", RealText(1.5, "1.50"), &fifteen, nullptr, nullptr, 15, {"", kOk, false}},
        {"no source text", Real(1.5), nullptr, nullptr, nullptr, 15, {" r=\"1.5\"", kOk, false}},
        {"exponent form", Real(0.00001), nullptr, nullptr, nullptr, 15, {" r=\"1e-05\"", kOk, false}},
        {"large", Real(1e21), nullptr, nullptr, nullptr, 15, {" r=\"1e+21\"", kOk, false}},
        {"precision 3", Real(1.23456), nullptr, nullptr, nullptr, 3, {" r=\"1.23\"", kOk, false}},
        {"precision 0 means 15", Real(1.0 / 3), nullptr, nullptr, nullptr, 0, {" r=\"0.333333333333333\"", kOk, false}},
        {"formats like its default", Real(1.0000000000000002), &one, nullptr, nullptr, 15, {"", kOk, false}},
        {"NaN", Real(std::nan("")), &zero, &max360, nullptr, 15, {"", kOk, false}},
        {"infinite with a maximum", Real(inf), nullptr, &hundred, nullptr, 15, {"", kClamp, true}},
        {"infinite without a maximum", Real(-inf), nullptr, nullptr, nullptr, 15, {"", kOk, false}},
        {"source text that is not a number", RealText(2, "2\"/><x"), nullptr, nullptr, nullptr, 15, {" r=\"2\"", kOk, false}},
        {"source text without both tags", ZTRealRecord{2, zent::kZTRealTag1, 0, "2.000"}, nullptr, nullptr, nullptr, 15,
         {" r=\"2\"", kOk, false}},
        {"source text clamped", RealText(-3, "-3.0"), nullptr, nullptr, &zero, 15, {" r=\"0\"", kClamp, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = Attempt(
            [&](zent::ZentrovaKVDWriterData& s) { return zent::WriteDoubleAttribute(s, "r", &c.value, c.def, c.max, c.min); },
            0, c.precision);
        EXPECT_EQ(o.text, c.expected.text);
        EXPECT_EQ(o.record, c.expected.record);
        EXPECT_EQ(o.handedBack, c.expected.handedBack);
    }
}

// A null value is not a library error: the entry shell counts it as an unexpected failure.
TEST(ValueWriters, NullValueThrowsTheExportCode) {
    Writer w(false);
    EXPECT_THROW(zent::WriteDoubleAttribute(*w.state, "r", nullptr, nullptr, nullptr, nullptr),
                 zent::CZentrova_Export_ErrorCode);
    EXPECT_THROW(zent::WriteIntAttribute(*w.state, "i", nullptr, nullptr, nullptr, nullptr),
                 zent::CZentrova_Export_ErrorCode);
}

// Two clamps in one call leave one warning in the record.
TEST(ValueWriters, SecondClampKeepsOneWarning) {
    Writer w(false);
    const int32_t v = 9, max = 1;
    zent::WriteIntAttribute(*w.state, "a", &v, nullptr, &max, nullptr);
    zent::WriteIntAttribute(*w.state, "b", &v, nullptr, &max, nullptr);
    EXPECT_EQ(R(reinterpret_cast<ZentrovaError*>(&w.state->error)), kClamp);
    EXPECT_EQ(w.state->error.column, 1u);
    EXPECT_STREQ(w.state->error.message, "Value is out of range");
}

TEST(ValueWriters, ClampPoint) {
    Writer w(false);
    zent::FixedPoint p{};
    EXPECT_NE(zent::ClampPoint(*w.state, 30000000, -30000000, p), nullptr);
    EXPECT_EQ(p.x, 29491200);
    EXPECT_EQ(p.y, -29491200);
    w.state->error.clear();
    EXPECT_EQ(zent::ClampPoint(*w.state, 29491200, -5, p), nullptr);
    EXPECT_EQ(p.y, -5);
    EXPECT_EQ(w.out(), "");
}

TEST(ValueWriters, BlendModes) {
    struct Case {
        int32_t code;
        uint32_t writeDefaults;
        Outcome expected;
    };
    const Case cases[] = {
        {11, 0, {"", kOk, false}},
        {11, 1, {" blendMode=\"normal\"", kOk, false}},
        {12, 0, {" blendMode=\"subtract\"", kOk, false}},
        {0, 0, {" blendMode=\"auto\"", kOk, false}},
        {22, 0, {" blendMode=\"luminosity\"", kOk, false}},
        {23, 0, {"", W(7, 1), true}},
        {-1, 0, {"", W(7, 1), true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Outcome o =
            Attempt([&](zent::ZentrovaKVDWriterData& s) { return zent::WriteBlendModeAttribute(s, c.code); }, c.writeDefaults);
        EXPECT_EQ(o.text, c.expected.text);
        EXPECT_EQ(o.record, c.expected.record);
        EXPECT_EQ(o.handedBack, c.expected.handedBack);
    }
}

TEST(ValueWriters, Matrix3DAndFlags) {
    double m[16];
    for (int k = 0; k < 16; ++k) m[k] = k == 0 ? 0.5 : k;
    Writer w(false);
    zent::WriteMatrix3DAttribute(*w.state, "matrix3D", m);
    EXPECT_EQ(w.out(), " matrix3D=\"0.5 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\"");
    w.sink.data.clear();
    m[7] = std::nan("");
    zent::WriteMatrix3DAttribute(*w.state, "matrix3D", m);
    m[7] = std::numeric_limits<double>::infinity();
    zent::WriteMatrix3DAttribute(*w.state, "matrix3D", m);
    zent::WriteMatrix3DAttribute(*w.state, "matrix3D", nullptr);
    EXPECT_EQ(w.out(), "");

    const int32_t one = 1, zero = 0;
    zent::WriteBoolAttribute(*w.state, "a", 2, &one);  // the integers differ
    zent::WriteBoolAttribute(*w.state, "b", 0, &zero);
    zent::WriteBoolAttribute(*w.state, "c", 0, nullptr);
    EXPECT_EQ(w.out(), " a=\"true\" c=\"false\"");
}

// Number text does not follow the process locale.
TEST(ValueWriters, NumbersIgnoreTheLocale) {
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    const ZTRealRecord v = Real(1234567.5);
    const Outcome o = Attempt([&](auto& s) { return zent::WriteDoubleAttribute(s, "r", &v, nullptr, nullptr, nullptr); });
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(o.text, " r=\"1234567.5\"");
}

}  // namespace
