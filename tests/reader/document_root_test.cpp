// The document root's attributes as the host receives them: value kinds, ranges, codes and
// the version the reader records.
#include <gtest/gtest.h>

#include <string>

#include "core/namespaces.h"
#include "core/streams.h"
#include "host/host.h"
#include "reader/kvd_reader.h"
#include "reader_kit.h"

namespace {

using reader_test::Outcome;
using reader_test::Read;
using reader_test::ReadOptions;
using reader_test::Root;

struct Case {
    const char* attributes;  // after kvdVersion="2.2"
    const char* flat;        // flat argument of the start operation
    const char* passed;      // what it receives
    const char* reports;     // "code/severity ..." of word 1
};

// One document per case, read into a full table (word 224).
void Check(const Case& c, uint64_t words = 236, int32_t word = 224) {
    SCOPED_TRACE(c.attributes);
    ReadOptions o;
    o.words = words;
    const Outcome out = Read(Root(std::string(" kvdVersion=\"2.2\" ") + c.attributes) + "</DOMDocument>", o);
    EXPECT_EQ(out.reports(), c.reports);
    const auto& start = out.only(word);
    if (c.flat[0]) {
        EXPECT_EQ(start.arg(c.flat), c.passed);
    }
}

TEST(DocumentRoot, ValueKinds) {
    const Case cases[] = {
        // reals keep their source text; a bad one is reported and passes the default
        {"width=\"1.50\"", "width", "1.5 [1.50]", ""},
        {"width=\" 12 \"", "width", "12 [ 12 ]", ""},
        {"width=\"abc\"", "width", "550", "18/1"},
        {"width=\"50%\"", "width", "550", "18/1"},
        // ranges warn and pass the value as read
        {"width=\"0\"", "width", "0 [0]", "21/1"},
        {"backgroundAlpha=\"1.5\"", "backgroundAlpha", "1.5 [1.5]", "21/1"},
        {"frameRate=\"0.005\"", "frameRate", "0.005 [0.005]", "21/1"},
        {"viewAngle3D=\"179\"", "viewAngle3D", "179 [179]", ""},
        {"vanishingPoint3DX=\"-115201\"", "vanishingPoint3DX", "-115201 [-115201]", "21/1"},
        // colours: '#' and six digits, or decimal digits; anything else passes black
        {"backgroundColor=\"#FF8000\"", "backgroundColor.green", "128", ""},
        {"backgroundColor=\"16711680\"", "backgroundColor.red", "255", ""},
        {"backgroundColor=\"\"", "backgroundColor.red", "0", ""},
        {"backgroundColor=\"#FFF\"", "backgroundColor.red", "0", "7/1"},
        {"backgroundColor=\"0xFFFFFF\"", "backgroundColor.blue", "0", "7/1"},
        {"gridColor=\"red\"", "gridColor.green", "0", "7/1"},
        // booleans are exactly true or false
        {"gridSnapTo=\"true\"", "gridSnapTo", "1", ""},
        {"guidesSnapTo=\"false\"", "guidesSnapTo", "0", ""},
        {"gridSnapTo=\"TRUE\"", "gridSnapTo", "0", "18/1"},
        // integers: atoi's reading of a number text
        {"timelineHeight=\"-2\"", "timelineHeight", "-2", "21/1"},
        {"timelineHeight=\"-1\"", "timelineHeight", "-1", ""},
        {"timelineHeight=\"2.7\"", "timelineHeight", "2", ""},
        {"timelineHeight=\"1e3\"", "timelineHeight", "1", ""},
        {"timelineHeight=\"12abc\"", "timelineHeight", "-1", "18/1"},
        {"previewFrame=\"-99999999999\"", "previewFrame", "-2147483648", "21/1"},
        {"timelineLabelWidth=\"99999999999\"", "timelineLabelWidth", "2147483647", "21/1"},
        {"languageAvailableIndex=\"abc\"", "languageAvailableIndex", "0", ""},
        {"languageAvailableIndex=\"7x\"", "languageAvailableIndex", "7", ""},
        // unsigned values
        {"currentTimeline=\" +7 \"", "currentTimeline", "7", ""},
        {"currentTimeline=\"-3\"", "currentTimeline", "0", "18/1"},
        {"currentTimeline=\"1.0\"", "currentTimeline", "0", "18/1"},
        {"nextItemIdentifier=\"4294967296\"", "nextItemIdentifier", "4294967295", "21/1"},
        // enumerations by exact name
        {"rulerUnitType=\"points\"", "rulerUnitType", "2", ""},
        {"rulerUnitType=\"Pixels\"", "rulerUnitType", "5", "18/1"},
        {"gridSnapAccuracy=\"Always snap\"", "gridSnapAccuracy", "3", ""},
        {"guidesSnapAccuracy=\"Always snap\"", "guidesSnapAccuracy", "1", "18/1"},
        {"languageStringReplaceMethod=\"custom\"", "languageStringReplaceMethod", "2", ""},
        // identifiers
        {"postProcessorGUID=\"\"", "postProcessorGUID", "", ""},
        {"postProcessorGUID=\"0123ABCD-0123-4567-89ab-cdef01234567\"", "postProcessorGUID",
         "0123ABCD-0123-4567-89ab-cdef01234567", ""},
        {"postProcessorGUID=\"0123ABCD-0123-4567-89ab-cdef0123456\"", "postProcessorGUID", "(null)", "18/1"},
        {"filetypeGUID=\"not a guid\"", "filetypeGUID", "not a guid", ""},
        // texts pass through; the constant text after currentTimeline stays empty
        {"creatorInfo=\"a &amp; b\"", "creatorInfo", "a & b", ""},
        {"templateFilename=\"\"", "templateFilename", "", ""},
        {"", "ignoredText", "", ""},
        // names outside the array, namespaced ones included, are reported and skipped
        {"foo=\"1\" xml:lang=\"en\" xmlns:p=\"urn:p\" p:q=\"2\"", "", "", "15/2 15/2 15/2"},
        // the autosave interval lies in 1..1440
        {"autoSaveIntervalMinutes=\"0\"", "autoSaveIntervalMinutes", "0", "21/1"},
        {"autoSaveIntervalMinutes=\"1441\"", "autoSaveIntervalMinutes", "1441", "21/1"},
    };
    for (const Case& c : cases) Check(c);
}

TEST(DocumentRoot, OlderFormsStillCheckWhatTheyDoNotPass) {
    // A table of 201 words gets word 21 without the autosave arguments, but the value is
    // still checked.
    Check({"autoSaveIntervalMinutes=\"0\"", "", "", "21/1"}, 201, 21);
    Check({"tabRulerVisible=\"false\"", "kvdVersion", "2.2", ""}, 201, 21);
}

TEST(DocumentRoot, ReportsNameTheAttributeAndTheRoot) {
    const Outcome out = Read(Root(" kvdVersion=\"2.2\" width=\"0\" foo=\"x\"") + "</DOMDocument>");
    const auto reports = out.of(1);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]->error.message, "Value is out of range");
    EXPECT_EQ(reports[0]->error.attributeName, "width");
    EXPECT_EQ(reports[0]->error.attributeValue, "0");
    EXPECT_EQ(reports[0]->error.elementName, "DOMDocument");
    EXPECT_EQ(reports[0]->error.category, 3u);
    EXPECT_EQ(reports[1]->error.message, "Invalid attribute");
    EXPECT_EQ(reports[1]->error.attributeName, "foo");
    EXPECT_EQ(reports[1]->error.severity, 2u);
}

// An empty version counts as present: the document is passed with the empty text (and the
// version numbers 0); only a missing one stops the read.
TEST(DocumentRoot, EmptyVersionCountsAsPresent) {
    const Outcome empty = Read(Root(" kvdVersion=\"\"") + "</DOMDocument>");
    EXPECT_EQ(empty.words(), "2 224 202");
    EXPECT_EQ(empty.reports(), "");
    EXPECT_EQ(empty.only(224).arg("kvdVersion"), "");
    const Outcome missing = Read(Root("") + "</DOMDocument>");
    EXPECT_EQ(missing.words(), "2 1");
    EXPECT_EQ(missing.reports(), "6/3");
    EXPECT_EQ(missing.only(1).error.attributeName, "kvdVersion");
}

// The version the root records in the reader state, on the decimal value of its text.
TEST(DocumentRoot, VersionNumbersAreDecimal) {
    struct V {
        const char* text;
        double value, major, minor;
        bool read = true;  // the read goes to its end
    } cases[] = {{"2.4", 2.4, 2, 4}, {"2.1", 2.1, 2, 1},    {"2.2", 2.2, 2, 2}, {"2.15", 2.15, 2, 1.5},
                 {"2.157", 2.157, 2, 1.5}, {"10", 10, 10, 0}, {"abc", 0, 0, 0}, {"", 0, 0, 0}};
    for (const V& c : cases) {
        SCOPED_TRACE(c.text);
        host::KVDRecorder recorder;
        host::MemInputStream source(Root(std::string(" kvdVersion=\"") + c.text + "\"") + "</DOMDocument>");
        zent::PrivateZentrovaIQVSInputStream input(source.context(), source.procs(), false);
        zent::KVDReadState state;
        state.handlers = recorder.table();
        state.handlerContext = recorder.context();
        zent::PushNamespaceURI(state, zent::kKVDNamespace);
        xqvs::QVSError record;
        EXPECT_EQ(zent::ParseKVDEntry(input, state, record) == nullptr, c.read);
        EXPECT_EQ(state.documentVersion, c.value);
        EXPECT_EQ(state.majorVersion, c.major);
        EXPECT_EQ(state.minorVersion, c.minor);
    }
}

}  // namespace
