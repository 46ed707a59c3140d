// The JSX writer as the host opens it: suite 4 opens it on a package entry, suite 14
// writes, suite 4 closes it and the entry holds the output.
#include <gtest/gtest.h>

#include <string>

#include "tests/package/kvd_file_kit.h"
#include "tests/writer/writer_kit.h"

namespace {

using namespace kvdt;

class JSXEntry : public PackageTest {
protected:
    // Opens a JSX writer on the entry, writes an empty elements collection, closes it.
    Rec writeElements(const char* name) {
        void* w = nullptr;
        const Rec opened = R(P<KVDFile_OpenJSXWriterProc>(s.pkg, ZENTROVA_KVDFILE_OPEN_JSX_WRITER)(package, name, 1, 1, &w));
        if (!(opened == kOk)) return opened;
        const uint64_t* jsx = host::Library::get().suite(ZENTROVA_SUITE_JSX_WRITER);
        EXPECT_EQ(P<JSXWriter_StartCollectionProc>(jsx, ZENTROVA_JSX_WORD_StartCollection)(w, 10), nullptr);
        EXPECT_EQ(P<JSXWriter_EndCollectionProc>(jsx, ZENTROVA_JSX_WORD_EndCollection)(w, 10), nullptr);
        return R(P<KVDFile_CloseJSXWriterProc>(s.pkg, ZENTROVA_KVDFILE_CLOSE_JSX_WRITER)(package, w));
    }
};

TEST_F(JSXEntry, WritesTheNamedEntryWithTheJSXDeclarations) {
    openOver(1);
    const std::string root =
        "<elements xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns=\"http://ns.tarvo.com/kvd/create_js_subset/2012/\"/>";
    struct Case {
        const char* name;
        const char* entry;
    } cases[] = {{nullptr, "DOMDocument.xml"}, {"sym.xml", "LIBRARY/sym.xml"}};
    for (const Case& c : cases) {
        ASSERT_EQ(writeElements(c.name), kOk) << c.entry;
        EXPECT_EQ(mem.fileData(c.entry), root) << c.entry;
        EXPECT_REPARSES(mem.fileData(c.entry));
    }
    EXPECT_EQ(R(P<KVDFile_CloseJSXWriterProc>(s.pkg, ZENTROVA_KVDFILE_CLOSE_JSX_WRITER)(package, nullptr)), kOk);
}

}  // namespace
