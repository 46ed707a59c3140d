// A part read straight into a document writer, as a host copies a package: the writer's
// warnings are reported as warnings and the copy goes on; a report that stops the reader makes
// the read fail with that report.
#include <gtest/gtest.h>

#include <vector>

#include "tests/package/kvd_file_kit.h"

namespace {

using namespace kvdt;

// What word 1 of the copying table received.
std::vector<Rec> gReports;
ZentrovaError* CollectReport(void*, int32_t severity, ZentrovaError* e) {
    gReports.push_back(Rec{e ? e->category : 99, e ? e->code : -1, static_cast<uint64_t>(severity)});
    return nullptr;
}

class ReadIntoWriter : public PackageTest {
protected:
    void SetUp() override {
        mem.putFolder("LIBRARY/");
        gReports.clear();
        for (uint64_t w = 0; w < ZENTROVA_KVD_TABLE_WORDS; ++w) table[w] = s.writer[w];
        table[ZENTROVA_KVD_WORD_ReportError] = reinterpret_cast<uint64_t>(&CollectReport);
    }
    // Reads DOMDocument.xml into a writer on LIBRARY/out.xml; the read's record, the close's.
    std::pair<Rec, Rec> copy(const std::string& xml, ZentrovaError** readRecord = nullptr) {
        mem.putFile("DOMDocument.xml", xml);
        void* writer = nullptr;
        EXPECT_EQ(R(openWriter("out.xml", &writer)), kOk);
        ZentrovaError* read = P<KVDFile_ReadDocumentProc>(s.pkg, ZENTROVA_KVDFILE_READ_DOCUMENT)(
            package, table, nullptr, writer);
        if (readRecord) *readRecord = read;
        const Rec readRec = R(read);
        return {readRec, R(closeWriter(writer))};
    }
    uint64_t table[ZENTROVA_KVD_TABLE_WORDS];
};

const std::string kOpen = "<DOMDocument xmlns=\"http://ns.tarvo.com/kvd/2008/\"";

TEST_F(ReadIntoWriter, AClampedValueIsAWarningAndTheCopyIsWhole) {
    openOver(1);
    const auto r = copy(kOpen + " kvdVersion=\"2.2\" gridSpacingX=\"500\"><folders/><fonts/></DOMDocument>");
    EXPECT_EQ(r.first, kOk);
    EXPECT_EQ(r.second, kOk);
    ASSERT_EQ(gReports.size(), 1u);
    EXPECT_EQ(gReports[0], (Rec{2, 3, 1}));  // the writer's "Value is out of range"
    const std::string out = mem.fileData("LIBRARY/out.xml");
    EXPECT_NE(out.find("gridSpacingX=\"288\""), std::string::npos) << out;
    EXPECT_NE(out.find("<folders/>"), std::string::npos) << out;
    EXPECT_NE(out.find("<fonts/>"), std::string::npos) << out;
    EXPECT_NE(out.find("</DOMDocument>"), std::string::npos) << out;
}

// A foreign child of a Path or an Edge: the pending data and edge strings go into the open
// tag first, never after the child.
TEST_F(ReadIntoWriter, ForeignChildOfPathOrEdgeKeepsTheGeometryInItsTag) {
    struct Case {
        const char* element;
        const char* startTag;
    } cases[] = {
        {"<paths><Path data=\"M0 0L10 10\"><x:note x:k=\"v\"/></Path></paths>", "<Path data=\"M0 0L10 10\" >"},  // the blank EndPathData writes
        {"<edges><Edge fillStyle1=\"1\" edges=\"!0 0|2560 0\"><x:note/></Edge></edges>",
         "<Edge fillStyle1=\"1\" edges=\"!0 0|2560 0\">"},
    };
    openOver(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        const auto r = copy(kOpen + " xmlns:x=\"urn:x\" kvdVersion=\"2.2\"><timelines><DOMTimeline name=\"S\"><layers>"
                                    "<DOMLayer name=\"L\"><frames><DOMFrame index=\"0\"><elements><DOMShape>" +
                            c.element +
                            "</DOMShape></elements></DOMFrame></frames></DOMLayer></layers></DOMTimeline>"
                            "</timelines></DOMDocument>");
        EXPECT_EQ(r.first, kOk);
        EXPECT_EQ(r.second, kOk);
        const std::string out = mem.fileData("LIBRARY/out.xml");
        const std::size_t tag = out.find(c.startTag), child = out.find("<x:note");
        EXPECT_NE(tag, std::string::npos) << out;
        EXPECT_NE(child, std::string::npos) << out;
        EXPECT_LT(tag, child) << out;
        EXPECT_EQ(out.find("edges=", child), std::string::npos) << out;
        EXPECT_EQ(out.find("data=", child), std::string::npos) << out;
    }
}

TEST_F(ReadIntoWriter, AMissingVersionFailsTheReadWithItsReport) {
    openOver(1);
    ZentrovaError* read = nullptr;
    const auto r = copy(kOpen + "><folders/></DOMDocument>", &read);
    EXPECT_EQ(r.first, (Rec{3, 6, 3}));
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(read->message, "Required attribute is missing");
    EXPECT_STREQ(read->attributeName, "kvdVersion");
    EXPECT_STREQ(read->elementName, "DOMDocument");
    EXPECT_EQ(read->line, 1);
    ASSERT_FALSE(gReports.empty());
    EXPECT_EQ(gReports.back(), (Rec{3, 6, 3}));
}

}  // namespace
