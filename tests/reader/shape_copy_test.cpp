// Shapes, filters, strokes and brushes copied: the reader connected to the document writer
// reproduces what it read, and a start the reader declined leaves nothing for the writer to
// refuse.
#include <gtest/gtest.h>

#include <string>

#include "core/streams.h"
#include "host/host.h"
#include "reader/kvd_reader.h"
#include "reader_kit.h"
#include "tests/writer/writer_kit.h"
#include "writer/export_keys.h"

namespace {

struct CopyCase {
    const char* xml;       // a part's root element, without the namespace declaration
    const char* expected;  // the copy without the root declarations
    const char* reports;   // what the read reported ("code/severity ...")
};

// Reads the part into a part writer at version 2.2.
void CheckCopy(const CopyCase& c) {
    SCOPED_TRACE(c.xml);
    testw::Writer w(false);
    int32_t version = 22;
    w.call<3>(zent::kExportSetKVDVersionKey, static_cast<const void*>(&version));
    std::string xml = c.xml;
    xml.insert(xml.find_first_of(" />"), " xmlns=\"" + reader_test::kNs + "\"");
    xqvs::QVSError record;
    const xqvs::QVSError* result = reader_test::ReadPartInto(xml, w.suite, w.handle(), record);
    EXPECT_EQ(result ? std::to_string(result->code) + "/" + std::to_string(result->severity) : "", c.reports);
    std::string out = w.out();
    const std::size_t decls = out.find(testw::kRootDecls);
    ASSERT_NE(decls, std::string::npos) << out;
    EXPECT_REPARSES(out);
    out.erase(decls, std::string(testw::kRootDecls).size());
    EXPECT_EQ(out, c.expected);
}

TEST(ShapeCopy, ReadElementsAreWrittenAsRead) {
    const CopyCase cases[] = {
        {"<filters><DropShadowFilter distance=\"10.50\" quality=\"2\" inner=\"true\"/>"
         "<GradientGlowFilter type=\"outer\"><GradientEntry ratio=\"0\" color=\"#FF0000\"/>"
         "<GradientEntry ratio=\"1\" alpha=\"0.5\"/></GradientGlowFilter></filters>",
         "<filters>\n"
         "  <DropShadowFilter distance=\"10.50\" inner=\"true\" quality=\"2\"/>\n"
         "  <GradientGlowFilter type=\"outer\">\n"
         "    <GradientEntry color=\"#FF0000\" ratio=\"0\"/>\n"
         "    <GradientEntry alpha=\"0.5\" ratio=\"1\"/>\n"
         "  </GradientGlowFilter>\n"
         "</filters>",
         ""},
        {"<DashedStroke weight=\"2.50\" dash2=\"3\" caps=\"none\"/>", "<DashedStroke dash2=\"3\" caps=\"none\" weight=\"2.50\"/>",
         ""},
        // A solid stroke's weight goes out at the writer's precision.
        {"<SolidStroke weight=\"2.50\" solidStyle=\"hairline\"/>",
         "<SolidStroke weight=\"2.5\" solidStyle=\"hairline\"/>", ""},
        {"<DOMOvalObject objectWidth=\"10\" objectHeight=\"20\" innerRadius=\"50\" closePath=\"false\"/>",
         "<DOMOvalObject objectWidth=\"10\" objectHeight=\"20\" x=\"0\" y=\"0\" closePath=\"false\" innerRadius=\"50\"/>",
         ""},
        {"<VariablePointWidth><WidthMarker position=\"0\" left=\"0.5\" right=\"0.5\"/>"
         "<WidthMarker position=\"1\" left=\"0.25\" right=\"0.25\" type=\"corner\"/></VariablePointWidth>",
         "<VariablePointWidth>\n"
         "  <WidthMarker position=\"0\" left=\"0.5\" right=\"0.5\"/>\n"
         "  <WidthMarker position=\"1\" left=\"0.25\" right=\"0.25\" type=\"corner\"/>\n"
         "</VariablePointWidth>",
         ""},
        // The declined definition passes neither its content nor its end, so the writer
        // has nothing to refuse.
        {"<paintbrushdefinitions><paintbrushdefinition index=\"3\" brushParam=\"\"><x/></paintbrushdefinition>"
         "<paintbrushdefinition index=\"4\" brushParam=\"p\"/></paintbrushdefinitions>",
         "<paintbrushdefinitions>\n  <paintbrushdefinition index=\"4\" brushParam=\"p\"/>\n</paintbrushdefinitions>",
         ""},
    };
    for (const CopyCase& c : cases) CheckCopy(c);
}

}  // namespace
