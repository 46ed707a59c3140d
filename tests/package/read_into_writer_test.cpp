// A part read straight into a document writer, as a host copies a package: the writer's
// warnings are reported as warnings and the copy goes on; a report that stops the reader makes
// the read fail with that report.
#include <gtest/gtest.h>

#include <vector>

#include "tests/package/alloc_fault.h"
#include "tests/package/kvd_file_kit.h"
#include "tests/tlf/tlf_test_kit.h"

namespace {

using namespace kvdt;

// A word that failed says how bad: severity 2 or 3 (null: the word did its work).
void ExpectFailureSeverity(std::initializer_list<Rec> records, const std::string& where) {
    for (const Rec& r : records) {
        if (r == kOk) continue;
        EXPECT_GE(r.severity, 2u) << where << ": " << r;
        EXPECT_LE(r.severity, 3u) << where << ": " << r;
    }
}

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
    // Copies the document with memory to spare, then again with the first, second, third...
    // allocation failing: a word fails, or an error reaches word 1, or the copy is the same
    // bytes as the first. A word that fails says so with a severity of 2 or 3, and a writer
    // whose close fails leaves no part. The first copy's bytes.
    std::string copyRunningOutOfMemory(const std::string& xml) {
        openOver(1);
        EXPECT_EQ(copy(xml), std::make_pair(kOk, kOk));
        EXPECT_TRUE(gReports.empty());
        const std::string clean = mem.fileData("LIBRARY/out.xml");
        const int64_t faulted = allocfault::Sweep([&](int64_t k) {
            mem.items.erase("LIBRARY/out.xml");
            gReports.clear();
            gReports.reserve(64);  // the host's own list must not take the fault
            void* writer = nullptr;
            allocfault::Arm(k);
            const ZentrovaError* opened = openWriter("out.xml", &writer);
            const ZentrovaError* read = nullptr;
            if (!opened)
                read = P<KVDFile_ReadDocumentProc>(s.pkg, ZENTROVA_KVDFILE_READ_DOCUMENT)(package, table, nullptr, writer);
            const Rec readRecord = R(read);  // before the close, which may reuse its record
            const ZentrovaError* closed = writer ? closeWriter(writer) : nullptr;
            const bool fired = allocfault::Disarm();
            ExpectFailureSeverity({R(opened), readRecord, R(closed)}, "fault " + std::to_string(k));
            if (opened || closed) {
                EXPECT_FALSE(mem.isFile("LIBRARY/out.xml")) << "fault " << k;
            }
            bool whole = !opened && !read && !closed;
            for (const Rec& r : gReports) whole = whole && r.severity < 2;  // an error was said
            if (whole) {
                EXPECT_EQ(mem.fileData("LIBRARY/out.xml"), clean) << "fault " << k;
            }
            return fired;
        });
        EXPECT_GT(faulted, 100) << "the faults reached the library";
        return clean;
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

// Memory that runs out anywhere in a copy of nested foreign elements, with namespaces declared
// and bound again on the way down: a word fails, or an error reaches word 1, or the copy is
// the same bytes as one with memory to spare. A part cut short never passes as whole.
TEST_F(ReadIntoWriter, MemoryRunningOutNeverGivesAnotherCopy) {
    std::string inner;
    for (int k = 0; k < 6; ++k) {
        inner += "<x:f" + std::to_string(k);
        if (k == 1) inner += " xmlns:y=\"urn:y\" y:a=\"1\"";
        if (k == 3) inner += " xmlns:y=\"urn:y2\" xmlns:z=\"urn:z\" z:b=\"2\"";
        if (k >= 4) inner += " y:c=\"3\"";
        inner += ">t";
    }
    for (int k = 5; k >= 0; --k) inner += "</x:f" + std::to_string(k) + ">";
    const std::string xml = kOpen + " xmlns:x=\"urn:x\" kvdVersion=\"2.2\"><folders/>" + inner + "</DOMDocument>";
    const std::string clean = copyRunningOutOfMemory(xml);
    EXPECT_NE(clean.find("xmlns:z=\"urn:z\""), std::string::npos) << clean;
}

// The same for markup that a raw collection passes on as it stands, here text markup inside a
// text object read with no text handlers: memory running out while a captured start tag is
// built fails the read. (A tag that cannot be built for its text is left out with a warning,
// which here would cut the markup to an end tag without its start.)
TEST_F(ReadIntoWriter, MemoryRunningOutNeverCutsCapturedMarkup) {
    const std::string xml =
        kOpen + " kvdVersion=\"2.2\"><timelines><DOMTimeline name=\"Scene 1\"><layers><DOMLayer name=\"L\"><frames>"
                "<DOMFrame index=\"0\"><elements><DOMTLFText right=\"200\" bottom=\"60\"><markup><tlfTextObject "
                "columnCount=\"1\"><TextFlow xmlns=\"http://ns.tarvo.com/textLayout/2008\" whiteSpaceCollapse="
                "\"preserve\"><p textAlign=\"center\"><span fontSize=\"18\">A &amp; B</span></p></TextFlow>"
                "</tlfTextObject></markup></DOMTLFText></elements></DOMFrame></frames></DOMLayer></layers>"
                "</DOMTimeline></timelines></DOMDocument>";
    const std::string clean = copyRunningOutOfMemory(xml);
    EXPECT_NE(clean.find("<TextFlow"), std::string::npos) << clean;
}

// The same for text markup read into the standalone text writer: the read or the writer's
// close answers with a record, or the markup written is the same bytes as with memory to
// spare. The reader's name table is made with the read, so the faults reach it too: a table
// missing names would take text elements for unknown ones and write other markup.
const std::string kTLFMarkup = std::string("<TextFlow paddingLeft=\"2000\" xmlns=\"") + zent::kTLFNamespace + "\">" +
                               "Loose <div columnCount=\"51\" textAlign=\"center\"><p>a <span fontWeight=\"bold\">"
                               "b</span> c<br/></p><p><a href=\"h\">link<tcy>t</tcy></a></p></div><p lineHeight="
                               "\"150%\"><span privateAttr=\"v\">same &amp; more</span><img source=\"a.png\"/></p>"
                               "</TextFlow>";

// The markup as the standalone text writer writes it with nothing failing.
std::string CleanTLFCopy(const std::string& markup) {
    ttlf::TLFWriter w;
    EXPECT_EQ(w.pkg.read(markup, w.pkg.suite10, w.handle), nullptr);
    EXPECT_EQ(w.pkg.closeWriter(w.handle), nullptr);
    w.handle = nullptr;
    EXPECT_NE(w.out().find("<img"), std::string::npos) << w.out();
    return w.out();
}

TEST(TLFReadIntoWriter, MemoryRunningOutNeverGivesOtherMarkup) {
    const std::string& markup = kTLFMarkup;
    const std::string clean = CleanTLFCopy(markup);
    const int64_t faulted = allocfault::Sweep([&](int64_t k) {
        ttlf::TLFWriter w;
        host::MemInputStream in(markup);  // the host's own objects are made before the fault
        w.sink.data.reserve(clean.size() * 2);
        const auto read = reinterpret_cast<KVDFile_ReadTLFProc>(w.pkg.suite4[ZENTROVA_KVDFILE_READ_TLF]);
        allocfault::Arm(k);
        const Rec r = R(read(w.pkg.package, w.pkg.suite10, w.handle, in.context(), in.procs()));
        const Rec closed = R(w.pkg.closeWriter(w.handle));
        w.handle = nullptr;
        const bool fired = allocfault::Disarm();
        ExpectFailureSeverity({r, closed}, "fault " + std::to_string(k));
        if (r == kOk && closed == kOk) {
            EXPECT_EQ(w.out(), clean) << "fault " << k;
        }
        return fired;
    });
    EXPECT_GT(faulted, 100) << "the faults reached the library";
}

// The same markup into the standalone text writer over a host stream that fails after every
// number of bytes in turn, with a status whose writer code is only a warning: the read and the
// close say so (severity 2 or 3), the stream holds a beginning of the whole markup, and only
// a write that never failed is whole.
TEST(TLFReadIntoWriter, AFailingStreamIsNeverWhole) {
    const std::string& markup = kTLFMarkup;
    const std::string clean = CleanTLFCopy(markup);
    for (size_t k = 0; k <= clean.size(); ++k) {
        SCOPED_TRACE(k);
        ttlf::TLFWriter w;
        w.sink.failAfterBytes = k;
        w.sink.failStatus = 3;  // writer code 3 is a warning of its own
        const Rec read = R(w.pkg.read(markup, w.pkg.suite10, w.handle));
        const Rec closed = R(w.pkg.closeWriter(w.handle));
        w.handle = nullptr;
        ExpectFailureSeverity({read, closed}, "after " + std::to_string(k) + " bytes");
        EXPECT_EQ(clean.compare(0, w.out().size(), w.out()), 0) << w.out();
        EXPECT_EQ(read == kOk && closed == kOk, w.out() == clean);
        if (HasFailure()) return;
    }
}

}  // namespace
