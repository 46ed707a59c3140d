// The FXG writer through the boundary: creation, the Graphic root, layout, export
// properties, the call shell and its error rule.
#include <clocale>
#include <string>

#include "tests/fxg/fxg_kit.h"
#include "tests/fxg/reader_kit.h"

namespace {

using namespace fxgt;
using zent::FXGOp;

constexpr const char* kIndentKey = ZENTROVA_NAMESPACE_HOST "/zentrova/export/property/indent/spaces";
constexpr const char* kPreserveKey = ZENTROVA_NAMESPACE_HOST "/zentrova/export/property/preserve/space";
constexpr const char* kEscapeKey = ZENTROVA_NAMESPACE_HOST "/zentrova/export/property/text/escape";
constexpr const char* kHashKey = ZENTROVA_NAMESPACE_HOST "/zentrova/export/property/subtree/hashcalculation";
constexpr const char* kDefaultsKey = "fxg/private/export/property/debug/disable/default/suppression";
const std::string kTolvaKey = std::string("library") + (ZENTROVA_NAMESPACE_HOST + 4) + "/quiv/tolva/prefix";

ZentrovaError* Group(Writer& w) { return w.with<29>(Args(29)); }
ZentrovaError* Rect(Writer& w) { return w.with<17>(Args(17)); }

// A Graphic holding a Group holding a Rect.
std::string NestedDocument(Writer& w) {
    w.graphic();
    Group(w);
    Rect(w);
    w.call<18>();
    w.call<30>();
    w.endGraphic();
    return w.body();
}

TEST(FXGWriterCreate, WritesTheDeclarationAndRefusesANullStream) {
    Writer w;
    EXPECT_EQ(w.sink.data, "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n");
    EXPECT_EQ(w.sink.data.size(), 40u);

    auto create = reinterpret_cast<CreateProc>(MainSuite()[ZENTROVA_MAIN_CREATE_FXG_WRITER]);
    host::MemOutputSink sink;
    void* handle = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(R(create(&handle, nullptr, sink.procs())), (Rec{2, 15, 3}));
    EXPECT_EQ(handle, nullptr);

    // A stream that fails the declaration: the record, and no handle left behind.
    sink.writeStatus = 5;
    handle = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(R(create(&handle, sink.context(), sink.procs())), (Rec{2, 15, 3}));
    EXPECT_EQ(handle, nullptr);

    auto destroy = reinterpret_cast<DestroyProc>(MainSuite()[ZENTROVA_MAIN_DESTROY_FXG_WRITER]);
    void* none = nullptr;
    EXPECT_EQ(destroy(&none), nullptr);
    EXPECT_EQ(destroy(nullptr), nullptr);
}

TEST(FXGWriterGraphic, EmptyAndWithAGroup) {
    {
        Writer w;
        EXPECT_EQ(R(w.graphic(2.0)), kOk);
        EXPECT_EQ(R(w.endGraphic()), kOk);
        EXPECT_EQ(w.body(), std::string("<Graphic version=\"2.0\" xmlns=\"") + kFXGNS + "\"/>");
    }
    {
        Writer w;
        w.graphic(2.0);
        EXPECT_EQ(R(Group(w)), kOk);
        EXPECT_EQ(R(w.call<30>()), kOk);
        EXPECT_EQ(R(w.endGraphic()), kOk);
        EXPECT_EQ(w.body(), std::string("<Graphic version=\"2.0\" xmlns=\"") + kFXGNS + "\">\n  <Group/>\n</Graphic>");
    }
}

TEST(FXGWriterGraphic, VersionChecks) {
    struct Case {
        double version;
        Rec result;
        bool sticks;
    };
    const Case cases[] = {
        {2.0, kOk, false}, {2.4, kOk, false}, {1.5, kOk, false}, {2.5, W(29, 1), false}, {3.0, W(28, 2), true},
        {0.9, W(30, 3), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Writer w;
        EXPECT_EQ(R(w.graphic(c.version)), c.result);
        // Checked after the root's tag is formatted, yet a refusal leaves nothing of it.
        EXPECT_EQ(w.body().find("<Graphic version=") != std::string::npos, c.result.severity < 2);
        const Rec next = R(Group(w));
        if (c.sticks) {
            EXPECT_EQ(next, c.result);
            EXPECT_EQ(w.body().find("<Group"), std::string::npos);
        } else {
            EXPECT_EQ(next, kOk);
        }
    }
}

TEST(FXGWriterGraphic, StructureErrors) {
    {  // a second root, and a Graphic without version
        Writer w;
        EXPECT_EQ(R(w.with<11>(Args(11).ptr("version", nullptr))), W(2, 3));
    }
    {
        Writer w;
        w.graphic();
        EXPECT_EQ(R(w.graphic()), W(13, 2));
    }
    {  // a Graphic after the ended root: the output keeps its one root
        Writer w;
        w.graphic();
        w.endGraphic();
        const std::string once = w.body();
        EXPECT_EQ(R(w.graphic()), W(34, 3));
        EXPECT_EQ(w.body(), once);
    }
    {  // a Library after a Rect; after a Graphic mask it is still the first child
        Writer w;
        w.graphic();
        Rect(w);
        w.call<18>();
        EXPECT_EQ(R(w.with<7>(Args(7))), W(13, 2));
    }
    {
        Writer w;
        w.graphic();
        EXPECT_EQ(R(w.call<5>(4, nullptr)), kOk);
        Group(w);
        w.call<30>();
        EXPECT_EQ(R(w.call<6>(4)), kOk);
        EXPECT_EQ(R(w.with<7>(Args(7))), kOk);
        EXPECT_EQ(R(w.call<8>()), kOk);
    }
    {  // an element before the root
        Writer w;
        EXPECT_EQ(R(Rect(w)), W(13, 2));
    }
}

TEST(FXGWriterLayout, PreserveSpaceIndentAndPendingWhiteSpace) {
    {  // no line breaks or indentation; white space is written just before the next tag
        Writer w;
        const uint8_t on = 1;
        w.call<3>(kPreserveKey, &on);
        w.graphic();
        EXPECT_EQ(R(w.call<25>(" \n")), kOk);
        Group(w);
        w.call<30>();
        w.call<25>("\t");
        w.endGraphic();
        EXPECT_EQ(w.body(), std::string("<Graphic version=\"2.0\" xmlns=\"") + kFXGNS + "\"> \n<Group/>\t</Graphic>");
        int32_t width = -1;
        int32_t* target = &width;
        w.call<4>(kIndentKey, &target);
        EXPECT_EQ(width, 0);
    }
    {  // indent 0: lines still break
        Writer w;
        w.setNumber(kIndentKey, 0);
        EXPECT_EQ(NestedDocument(w), std::string("<Graphic version=\"2.0\" xmlns=\"") + kFXGNS +
                                "\">\n<Group>\n<Rect/>\n</Group>\n</Graphic>");
    }
    {
        Writer w;
        w.setNumber(kIndentKey, 40000);
        int32_t width = 0;
        int32_t* target = &width;
        w.call<4>(kIndentKey, &target);
        EXPECT_EQ(width, 32767);
    }
}

TEST(FXGWriterProperties, ValuesOutOfRangeAndUnknownKeys) {
    Writer w;
    EXPECT_EQ(R(w.setNumber(kEscapeKey, 3)), W(7, 1));
    int32_t escape = -1;
    w.call<4>(kEscapeKey, &escape);  // stored into the value argument itself
    EXPECT_EQ(escape, 3);
    EXPECT_EQ(R(w.setNumber(kHashKey, 5)), W(7, 1));
    EXPECT_EQ(R(w.setNumber("no/such/key", 1)), kOk);
    EXPECT_EQ(R(w.call<3>(nullptr, nullptr)), kOk);
    EXPECT_EQ(R(w.call<4>(kIndentKey, nullptr)), kOk);
}

TEST(FXGWriterProperties, ElementPrefix) {
    const std::string ns = kFXGNS;
    {
        // Set before the root: the root declares the prefix for the FXG namespace.
        Writer w;
        EXPECT_EQ(R(w.call<3>(kTolvaKey.c_str(), "s")), kOk);
        const std::string out = NestedDocument(w);
        EXPECT_EQ(out, "<s:Graphic version=\"2.0\" xmlns=\"" + ns + "\" xmlns:s=\"" + ns +
                           "\">\n  <s:Group>\n    <s:Rect/>\n  </s:Group>\n</s:Graphic>");
        // Read back, it gives the calls that wrote it.
        host::FXGRecorder rec;
        EXPECT_EQ(ReadFXG(out, rec), nullptr);
        EXPECT_EQ(rec.wordList(), "2 11 29 17 18 30 12");
    }
    {
        // Set after the root's start: every element ends with the name it started with, and
        // the first element that uses the prefix declares it.
        Writer w;
        w.graphic();
        EXPECT_EQ(R(w.call<3>(kTolvaKey.c_str(), "s")), kOk);
        Group(w);
        Group(w);
        Rect(w);
        w.call<18>();
        w.call<30>();
        w.call<30>();
        EXPECT_EQ(R(w.endGraphic()), kOk);
        const std::string out = w.body();
        EXPECT_EQ(out, "<Graphic version=\"2.0\" xmlns=\"" + ns + "\">\n  <s:Group xmlns:s=\"" + ns +
                           "\">\n    <s:Group>\n      <s:Rect/>\n    </s:Group>\n  </s:Group>\n</Graphic>");
        host::FXGRecorder rec;
        EXPECT_EQ(ReadFXG(out, rec), nullptr);
        EXPECT_EQ(rec.wordList(), "2 11 29 29 17 18 30 30 12");
    }
    // Texts that are no prefix a tag can carry.
    for (const char* bad : {"s:", "9s", "-s", ".s", "xml", "xmlns"}) {
        SCOPED_TRACE(bad);
        Writer w;
        EXPECT_EQ(R(w.call<3>(kTolvaKey.c_str(), bad)), W(7, 3));
        EXPECT_EQ(R(w.graphic()), W(7, 3));
        EXPECT_EQ(w.body(), "");
    }
}

TEST(FXGWriterProperties, WriteDefaults) {
    Writer w;
    w.setNumber(kDefaultsKey, 1);
    Args graphic(11);
    graphic.real("version", 2.0);
    for (const char* grid : {"scaleGridLeft", "scaleGridRight", "scaleGridTop", "scaleGridBottom"}) graphic.real(grid, 0);
    w.with<11>(graphic);
    w.endGraphic();
    const std::string out = w.body();
    for (const char* attr : {"rotation=\"0\"", "scaleX=\"1\"", "alpha=\"1\"", "id=\"undefined\"", "maskType=\"clip\"",
                             "visible=\"true\"", "scaleGridLeft=\"0\""})
        EXPECT_NE(out.find(attr), std::string::npos) << attr << " in " << out;
    EXPECT_EQ(out.find("blendMode"), std::string::npos) << out;
}

TEST(FXGWriterProperties, PrecisionBlendModeAndReadBack) {
    Writer w;
    constexpr const char* kPrecisionKey = ZENTROVA_NAMESPACE_HOST "/zentrova/export/property/double/setprecision";
    w.setNumber(kPrecisionKey, 3);
    w.setNumber("tovan/private/export/property/debug/disable/blend/mode/default/suppression", 1);
    w.graphic();
    w.with<29>(Args(29).real("x", 1.23456));
    w.call<30>();
    EXPECT_NE(w.body().find("<Group x=\"1.23\" blendMode=\"auto\"/>"), std::string::npos) << w.body();
    int32_t v = 0;
    int32_t* target = &v;
    w.call<4>(kPrecisionKey, &target);
    EXPECT_EQ(v, 3);
    w.setNumber(kHashKey, 2);
    w.call<4>(kHashKey, &target);
    EXPECT_EQ(v, 2);
    uint8_t preserve = 7;
    uint8_t* flag = &preserve;
    w.call<4>(kPreserveKey, &flag);
    EXPECT_EQ(preserve, 0);
}

TEST(FXGWriterPropertyElements, Ids) {
    struct Case {
        const char* name;
        int32_t property;
        int parentWord;  // 17 Rect, 29 Group, 23 RichText
        Rec result;
        const char* markup;
    };
    const Case cases[] = {
        {"fill", 2, 17, kOk, "<fill/>"},
        {"content", 9, 23, kOk, "<content/>"},
        {"link format under RichText", 11, 23, kOk, "<linkNormalFormat/>"},
        {"link format under a Group", 11, 29, W(5, 2), nullptr},
        {"id 6 has no element", 6, 29, W(5, 2), nullptr},
        {"id 0", 0, 29, W(5, 2), nullptr},
        {"id past the range", 0x40000000, 29, W(5, 2), nullptr},
        {"fill under a Group", 2, 29, W(13, 2), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Writer w;
        w.graphic();
        if (c.parentWord == 17)
            w.with<17>(Args(17));
        else if (c.parentWord == 29)
            w.with<29>(Args(29));
        else
            w.with<23>(Args(23).num("whiteSpaceCollapse", 2));
        EXPECT_EQ(R(w.call<5>(c.property, nullptr)), c.result);
        if (c.markup) {
            EXPECT_EQ(R(w.call<6>(c.property)), kOk);
            EXPECT_NE(w.body().find(c.markup), std::string::npos) << w.body();
        }
    }
    Writer w;  // a property element once per parent
    w.graphic();
    w.with<17>(Args(17));
    w.call<5>(2, nullptr);
    w.call<6>(2);
    EXPECT_EQ(R(w.call<5>(2, nullptr)), W(31, 2));
}

TEST(FXGWriterShell, ErrorsStickAndWarningsClear) {
    Writer w;
    w.graphic();
    // A warning is returned by its call and cleared by the next one.
    EXPECT_EQ(R(w.with<17>(Args(17).real("width", -5))), W(3, 1));
    EXPECT_NE(w.body().find("width=\"-5\""), std::string::npos);
    EXPECT_EQ(R(w.call<18>()), kOk);
    // A mismatched end tag stops the write: every later call returns that record.
    EXPECT_EQ(R(w.call<30>()), W(12, 2));
    const size_t size = w.sink.data.size();
    EXPECT_EQ(R(Group(w)), W(12, 2));
    EXPECT_EQ(R(w.endGraphic()), W(12, 2));
    EXPECT_EQ(w.sink.data.size(), size);
    // Words 1 and 2 do nothing.
    EXPECT_EQ(w.call<1>(3, nullptr), nullptr);
    EXPECT_EQ(w.call<2>(nullptr), nullptr);
}

TEST(FXGWriterShell, AFailingStreamIsRecorded) {
    Writer w;
    w.graphic();
    w.sink.writeStatus = 77;  // a host status: recorded as it is, with the severity asked (3)
    const int notifies = w.sink.notifies;
    ZentrovaError* e = w.with<29>(Args(29));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->category, 2u);
    EXPECT_EQ(e->code, 77);
    EXPECT_EQ(e->severity, 3u);
    EXPECT_EQ(e->reserved[2], 77u);  // the caught code
    EXPECT_EQ(w.sink.notifies, notifies + 1);
    w.sink.writeStatus = 0;
    EXPECT_EQ(R(w.call<30>()), (Rec{2, 77, 3}));  // the failure stops the write
    // A short write is the stream failing (37), not a missing attribute (2).
    Writer v;
    v.graphic();
    v.sink.shortWrites = true;
    EXPECT_EQ(R(v.with<29>(Args(29))), W(37, 3));
}

// A document with shapes and text copied through the writer into a stream that fails after
// every number of bytes in turn, with a status whose writer code is only a warning: the
// failure fails the writer, the read and the destroy say so (severity 2 or 3), the stream
// holds a beginning of the whole copy, and only a write that never failed is whole.
TEST(FXGWriterShell, AFailingStreamIsNeverWhole) {
    const std::string fxg = ReadFixture("shapes.fxg");
    std::string clean;
    {
        Writer w;
        ASSERT_EQ(ReadFXG(fxg, w.suite, w.handle, TLFWriterSuite(), w.handle), nullptr);
        clean = w.sink.data;
    }
    ASSERT_GT(clean.size(), 200u);
    const auto destroy = reinterpret_cast<DestroyProc>(MainSuite()[ZENTROVA_MAIN_DESTROY_FXG_WRITER]);
    for (size_t k = 40; k <= clean.size(); ++k) {
        SCOPED_TRACE(k);
        Writer w;
        w.sink.failAfterBytes = k;
        w.sink.failStatus = 3;  // writer code 3 is a warning of its own
        const Rec read = R(ReadFXG(fxg, w.suite, w.handle, TLFWriterSuite(), w.handle));
        const Rec destroyed = R(destroy(&w.handle));
        w.handle = nullptr;
        for (const Rec& r : {read, destroyed}) {
            if (!(r == kOk)) {
                EXPECT_GE(r.severity, 2u) << r;
                EXPECT_LE(r.severity, 3u) << r;
            }
        }
        EXPECT_EQ(clean.compare(0, w.sink.data.size(), w.sink.data), 0) << w.sink.data;
        EXPECT_EQ(read == kOk && destroyed == kOk, w.sink.data == clean);
        if (HasFailure()) return;
    }
}

TEST(FXGWriterShell, NumbersIgnoreTheHostLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no comma locale installed";
    Writer w;
    w.graphic(1.5);
    w.with<17>(Args(17).real("width", 0.25));
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_NE(w.body().find("version=\"1.5\""), std::string::npos);
    EXPECT_NE(w.body().find("width=\"0.25\""), std::string::npos);
}

}  // namespace
