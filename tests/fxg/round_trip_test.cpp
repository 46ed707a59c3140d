// FXG documents copied as a host copies them: main-suite word 3 reads each fixture into the
// FXG writer (suite 3, with suite 10 for RichText content) on one handle, the output is read
// again and copied again. The copy's calls equal the original's, xmllint takes every output,
// and a copy of a copy is the same bytes as the copy.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/fxg/reader_kit.h"
#include "tests/host/tlf_kit.h"

namespace {

using namespace fxgt;

constexpr const char* kTpd = ZENTROVA_NAMESPACE_HOST "/zentrova/tpd";

// The calls of one read into an FXG and a TLF recorder, in the order they came, one line each,
// without the parser hand-over and without the source texts of reals (" [text]") and of path
// data: a writer leaves defaults out and writes path data in its own form, so those texts do
// not come back (the values and the path commands do); spans the markup left implied come
// back written. Reports are kept.
struct Read {
    host::FXGRecorder fxg;
    host::TLFRecorder tlf;
    std::string lines;
    ZentrovaError* result = nullptr;

    explicit Read(const std::string& xml) {
        fxg.onCall = [this](const host::RecordedCall& c) { return add(c, ""); };
        tlf.onCall = [this](const host::RecordedCall& c) { return add(c, "T."); };
        fxg.onReportError = [this](int32_t, const host::ReportedError& e) { return report(e, ""); };
        tlf.onReportError = [this](int32_t, const host::ReportedError& e) { return report(e, "T."); };
        result = ReadFXG(xml, fxg.table(), fxg.context(), tlf.table(), tlf.context());
    }

    ZentrovaError* add(const host::RecordedCall& c, const char* mark) {
        if (c.word == 2) return nullptr;
        std::string line = mark + WithoutSources(c.text());
        // The TLF writer writes every span it is given, implied ones too.
        const size_t implied = line.find("implied=1");
        if (implied != std::string::npos) line[implied + 8] = '0';
        lines += line + "\n";
        return nullptr;
    }

    // A report without its place in the text, which the copy lays out anew.
    ZentrovaError* report(const host::ReportedError& e, const char* mark) {
        lines += std::string(mark) + "Report(" + std::to_string(e.category) + "," + std::to_string(e.code) + "," +
                 std::to_string(e.severity) + " " + e.elementName + " " + e.attributeName + "=" + e.attributeValue +
                 ")\n";
        return nullptr;
    }
};

// xmllint's verdict on the bytes: empty when it takes them as well-formed XML.
std::string Xmllint(const std::string& bytes, const std::string& name) {
    const std::string file = host::TempDir() + "/fxg_round_trip_" + name + ".fxg";
    std::ofstream(file, std::ios::binary) << bytes;
    std::string out;
    const int status = host::Run("xmllint --noout '" + file + "' 2>&1", &out);
    std::filesystem::remove(file);
    return status == 0 ? std::string() : out.empty() ? std::string("refused") : out;
}

// The whole output of a copy (the declaration included) and the read's result.
std::string Copy(const std::string& xml, ZentrovaError** result) {
    Writer w;
    *result = ReadFXG(xml, w.suite, w.handle, TLFWriterSuite(), w.handle);
    return w.sink.data;
}

struct Fixture {
    const char* name;
    std::string xml;
};

std::vector<Fixture> Fixtures() {
    const std::string ns = kFXGNS;
    return {
        {"shapes", ReadFixture("shapes.fxg")},
        {"text", ReadFixture("text.fxg")},
        // Elements named with a prefix bound to the FXG namespace.
        {"prefixed", "<s:Graphic xmlns:s=\"" + ns + "\" version=\"2.0\"><s:Group x=\"1\"><s:Rect width=\"3\"/>"
                     "</s:Group><s:Private><d:m xmlns:d=\"urn:d\"/></s:Private></s:Graphic>"},
        // Mixed content in Private: the text between foreign elements is the document's.
        {"private mixed", Doc("<Private><d:m xmlns:d=\"urn:d\">a<d:i/>b</d:m></Private>")},
        {"private nested", Doc("<Group/><Private><d:m xmlns:d=\"urn:d\" d:k=\"v\">\n  <d:i>x<d:j/></d:i>\n"
                               "<![CDATA[c]]>t</d:m><e:n xmlns:e=\"urn:e\"/></Private>")},
        {"private variant content",
         Doc(std::string("<Private><z:VariantContent xmlns:z=\"") + kTpd +
             "\" zpdNS=\"urn:v\" zpdPRE=\"v\"><v:Group xmlns:v=\"urn:v\"><v:Rect/></v:Group></z:VariantContent>"
             "<d:m xmlns:d=\"urn:d\">t</d:m></Private><mask><Group/></mask>")},
        // Version texts that two digits would change.
        {"version 2.45", Doc("<Rect/>", "2.45")},
        {"version 2.04", Doc("<Rect/>", "2.04")},
        {"version 1.99", Doc("<Rect/>", "1.99")},
        {"version 2.07", Doc("", "2.07")},
        {"library", Doc("<Library><Definition name=\"Box\"><Group><Rect width=\"4\"/></Group></Definition>"
                        "</Library><Box x=\"2\"/><Box/>")},
        {"paths", Doc("<Path data=\"M 0 0 L 10 0 H 5 V 7 Q 1 2 3 4 T 5 6 C 1 2 3 4 5 6 S 1 2 3 4 Z m 1 1 l 2 2 z\"/>"
                      "<Path winding=\"nonZero\" data=\"M1e-7 2e22 0.1 0.2\"/>")},
        // Unknown elements of a later version, and what they hold.
        {"unknown elements", Doc("<Group><Frob xmlns:d=\"urn:d\" d:a=\"1\"/><Frob><Rect/></Frob></Group><Rect/>",
                                 "2.4")},
    };
}

TEST(FXGRoundTrip, CopiesReadBackToTheSameCallsAndStayTheSameBytes) {
    for (const Fixture& f : Fixtures()) {
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(f.xml.empty());
        const Read original(f.xml);
        EXPECT_EQ(original.result, nullptr);
        std::string name = f.name;
        for (char& c : name)
            if (c == ' ') c = '_';

        ZentrovaError* e = nullptr;
        const std::string first = Copy(f.xml, &e);
        EXPECT_EQ(e, nullptr);
        EXPECT_EQ(Xmllint(first, name), "") << first;
        const Read again(first);
        EXPECT_EQ(again.result, nullptr) << first;
        EXPECT_EQ(again.lines, original.lines) << first;

        const std::string second = Copy(first, &e);
        EXPECT_EQ(e, nullptr);
        const std::string third = Copy(second, &e);
        EXPECT_EQ(e, nullptr);
        EXPECT_EQ(second, first);
        EXPECT_EQ(third, first);
    }
}

}  // namespace
