// A library item part copied as a host copies a package, with the example host's copy
// routine over host containers: the item writer is set to the document's version before the
// part is read into it, so that what only the newer forms of the item's elements carry
// (a timeline's data-bindings file, an instance's bitmap flags, a stroke's width profile)
// is written, and the copied item reads with the same calls as the original.
#include <gtest/gtest.h>

#include <string>

#include "examples/kvdcopy_copy.h"
#include "tests/package/kvd_file_kit.h"

namespace {

using namespace kvdt;

const std::string kNs = "http://ns.tarvo.com/kvd/2008/";

std::string Item(const std::string& elements, const std::string& timelineAttributes = "") {
    return "<DOMSymbolItem xmlns=\"" + kNs + "\" name=\"Spinner\" itemID=\"5c1a8f20-00000003\" symbolType=\"movie clip\">"
           "<timeline><DOMTimeline name=\"Spinner\"" + timelineAttributes + "><layers><DOMLayer name=\"L\"><frames>"
           "<DOMFrame index=\"0\"><elements>" + elements + "</elements></DOMFrame></frames></DOMLayer></layers>"
           "</DOMTimeline></timeline></DOMSymbolItem>";
}

struct Case {
    const char* what;
    std::string item;
    const char* kept;  // a text only the newer form writes
};

const Case kCases[] = {
    {"a timeline's data-bindings file", Item("", " hrefDataBindingsFile=\"Spinner bindings.xml\""),
     "hrefDataBindingsFile=\"Spinner bindings.xml\""},
    {"an instance's bitmap flags",
     Item("<DOMSymbolInstance libraryItemName=\"Other\" exportAsBitmap=\"true\" bits32=\"false\"/>"),
     "bits32=\"false\""},
    {"a stroke's width profile",
     Item("<DOMShape><strokes><StrokeStyle index=\"1\"><SolidStroke weight=\"4\"><fill><SolidColor/></fill>"
          "<VariablePointWidth><WidthMarker position=\"0\" left=\"1\" right=\"1\"/>"
          "<WidthMarker position=\"1\" left=\"0.5\" right=\"0.5\"/></VariablePointWidth></SolidStroke></StrokeStyle>"
          "</strokes><edges><Edge strokeStyle=\"1\" edges=\"!0 0|200 0\"/></edges></DOMShape>"),
     "<VariablePointWidth>"},
};

class ItemPartCopy : public PackageTest {
protected:
    void SetUp() override {
        api.main = s.main;
        api.pkg = s.pkg;
        api.writer = s.writer;
        mem.putFolder("LIBRARY/");
        mem.putFile("DOMDocument.xml", "<DOMDocument xmlns=\"" + kNs + "\" kvdVersion=\"2.2\"><symbols><Include "
                                       "href=\"Spinner.xml\"/></symbols></DOMDocument>");
    }
    // Every call a read of the item part makes, in one of the two containers.
    std::vector<std::string> readItem(host::MemoryContainer& where) {
        void* p = nullptr;
        EXPECT_EQ(R(P<Zentrova_OpenKVDFileFromContainerProc>(s.main, ZENTROVA_MAIN_OPEN_KVD_FILE_FROM_CONTAINER)(
                      where.context(), where.procs(), ZENTROVA_OPEN_READ, &p, nullptr)),
                  kOk);
        if (!p) return {};
        host::KVDRecorder rec;
        EXPECT_EQ(R(P<KVDFile_ReadDocumentProc>(s.pkg, ZENTROVA_KVDFILE_READ_DOCUMENT)(p, rec.table(), "Spinner.xml",
                                                                                      rec.context())),
                  kOk);
        EXPECT_EQ(R(P<Zentrova_CloseKVDFileProc>(s.main, ZENTROVA_MAIN_CLOSE_KVD_FILE)(p)), kOk);
        return CallTexts(rec);
    }

    kvdcopy::Api api;
};

TEST_F(ItemPartCopy, NewerFormsOfAnItemAreCopiedWhole) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        mem.putFile("LIBRARY/Spinner.xml", c.item);
        host::MemoryContainer out;
        ASSERT_EQ(kvdcopy::Copy(api, "in", "out", {mem.context(), mem.procs()}, {out.context(), out.procs()}, true),
                  0);
        const std::string written = out.fileData("LIBRARY/Spinner.xml");
        EXPECT_NE(written.find(c.kept), std::string::npos) << written;
        const auto original = readItem(mem);
        EXPECT_FALSE(original.empty());
        EXPECT_EQ(readItem(out), original);
    }
}

// A document older than an item's element: the item writer, at the document's version,
// writes the element as given and says so; the copy is whole.
TEST_F(ItemPartCopy, AnElementNewerThanTheDocumentIsCopiedWithAWarning) {
    mem.putFile("DOMDocument.xml", "<DOMDocument xmlns=\"" + kNs + "\" kvdVersion=\"2.1\"/>");
    mem.putFile("LIBRARY/Spinner.xml", kCases[2].item);
    host::MemoryContainer out;
    EXPECT_EQ(kvdcopy::Copy(api, "in", "out", {mem.context(), mem.procs()}, {out.context(), out.procs()}, true), 0);
    EXPECT_NE(out.fileData("LIBRARY/Spinner.xml").find(kCases[2].kept), std::string::npos);
    EXPECT_EQ(readItem(out), readItem(mem));
}

// What word 1 of a copying table received: {category, code, severity}.
std::vector<Rec> gReports;
ZentrovaError* CollectReport(void*, int32_t severity, ZentrovaError* e) {
    gReports.push_back(Rec{e ? e->category : 99, e ? e->code : -1, static_cast<uint64_t>(severity)});
    return nullptr;
}

// An item writer left at the version it starts at (1.0) still takes every newer form whole:
// what only they carry is written as given, with the warning that says so, and the part is
// whole.
TEST_F(ItemPartCopy, AnItemWriterLeftAtItsStartVersionKeepsTheNewerForms) {
    const Rec kNewer{2, 5, 1};
    openOver(1);
    uint64_t table[ZENTROVA_KVD_TABLE_WORDS];
    for (uint64_t w = 0; w < ZENTROVA_KVD_TABLE_WORDS; ++w) table[w] = s.writer[w];
    table[ZENTROVA_KVD_WORD_ReportError] = reinterpret_cast<uint64_t>(&CollectReport);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        mem.putFile("LIBRARY/Spinner.xml", c.item);
        gReports.clear();
        void* writer = nullptr;
        ASSERT_EQ(R(openWriter("copy.xml", &writer)), kOk);
        EXPECT_EQ(R(P<KVDFile_ReadDocumentProc>(s.pkg, ZENTROVA_KVDFILE_READ_DOCUMENT)(package, table, "Spinner.xml",
                                                                                      writer)),
                  kOk);
        EXPECT_EQ(R(closeWriter(writer)), kOk);
        const std::string written = mem.fileData("LIBRARY/copy.xml");
        EXPECT_NE(written.find(c.kept), std::string::npos) << written;
        ASSERT_FALSE(gReports.empty());
        EXPECT_EQ(gReports.front(), kNewer);
    }
}

}  // namespace
