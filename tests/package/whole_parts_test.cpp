// Writes that a writer refuses and reads that a writer stops, through suite 4 as a host makes
// them, each ended with the zip package closed and opened again: the read and the close
// return the writer's record, and the package holds the part it held before the writer was
// opened (none, for a new name). No close says success over a part that xmllint refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/ops/jsx_ops.h"
#include "core/ops/kvd_ops.h"
#include "core/vocab/vocab.h"
#include "tests/package/kvd_file_kit.h"
#include "tests/tlf/tlf_test_kit.h"
#include "tests/writer/writer_kit.h"

namespace {

using namespace kvdt;
namespace fs = std::filesystem;
namespace kvd = zent::kvd_id;
namespace prop = zent::kvdprop_id;

const std::string kNs = "http://ns.tarvo.com/kvd/2008/";

// xmllint's verdict on the bytes, written to `file` first: empty when it takes them as
// well-formed XML.
std::string Xmllint(const std::string& bytes, const std::string& file) {
    std::ofstream(file, std::ios::binary) << bytes;
    std::string out;
    const int status = host::Run("xmllint --noout '" + file + "' 2>&1", &out);
    return status == 0 ? std::string() : out.empty() ? std::string("refused") : out;
}

class WholeParts : public ::testing::Test {
protected:
    void SetUp() override {
        dir = host::TempDir() + "/whole_parts_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir + "/p.kvd";
    }
    void TearDown() override {
        if (package) close();
    }

    // Main-suite words 7 and 9 on the test's zip package.
    void open(uint32_t mode) {
        ASSERT_EQ(R(P<Zentrova_OpenKVDFileProc>(s.main, ZENTROVA_MAIN_OPEN_KVD_FILE)(file.c_str(), mode, &package,
                                                                                   nullptr, nullptr, nullptr)),
                  kOk);
        saves = mode != ZENTROVA_OPEN_CREATE;
    }
    void close() {
        EXPECT_EQ(R(P<Zentrova_CloseKVDFileProc>(s.main, ZENTROVA_MAIN_CLOSE_KVD_FILE)(package)), kOk);
        package = nullptr;
    }
    // The package ends: saved into a new archive when it was opened from one (a zip package
    // is written only by a save then), closed, and opened again and closed, as a host opens
    // what it saved.
    void finish() {
        if (saves) {
            const std::string target = file + ".saved";
            EXPECT_EQ(R(P<Zentrova_SaveKVDFileProc>(s.main, ZENTROVA_MAIN_SAVE_KVD_FILE)(package, target.c_str(),
                                                                                       nullptr, nullptr)),
                      kOk);
            close();
            fs::rename(target, file);
        } else {
            close();
        }
        open(ZENTROVA_OPEN_READ);
        close();
    }
    // After finish(): whether the archive holds the entry, and its bytes. A part it holds must
    // be well-formed.
    bool part(const std::string& entry, std::string& bytes) {
        std::string listing;
        EXPECT_EQ(host::Run("unzip -Z1 '" + file + "'", &listing), 0);
        const bool present = ("\n" + listing).find("\n" + entry + "\n") != std::string::npos;
        bytes.clear();
        if (present) {
            EXPECT_EQ(host::Run("unzip -p '" + file + "' '" + entry + "'", &bytes), 0);
            EXPECT_EQ(Xmllint(bytes, dir + "/lint.xml"), "") << entry << ":\n" << bytes;
        }
        return present;
    }

    void* writer(const char* name, int openWord = ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER) {
        void* w = nullptr;
        EXPECT_EQ(R(P<KVDFile_OpenDocumentWriterProc>(s.pkg, openWord)(package, name, 1, 1, &w)), kOk);
        return w;
    }
    ZentrovaError* closeWriter(void* w, int closeWord = ZENTROVA_KVDFILE_CLOSE_DOCUMENT_WRITER) {
        return P<KVDFile_CloseDocumentWriterProc>(s.pkg, closeWord)(package, w);
    }
    ZentrovaError* collection(void* w, int32_t id, bool start = true) {
        return P<KVDWriter_StartCollectionProc>(s.writer, start ? 5 : 6)(w, id);
    }
    // A whole document root through the writer.
    void writeDocument() {
        void* w = writer(nullptr);
        EXPECT_EQ(R(collection(w, kvd::DOMDocument)), kOk);
        EXPECT_EQ(R(collection(w, prop::folders)), kOk);
        EXPECT_EQ(R(collection(w, prop::folders, false)), kOk);
        EXPECT_EQ(R(collection(w, kvd::DOMDocument, false)), kOk);
        EXPECT_EQ(R(closeWriter(w)), kOk);
    }
    // A package holding a whole DOMDocument.xml, opened again; the part's bytes.
    std::string packageWithADocument() {
        open(ZENTROVA_OPEN_CREATE);
        writeDocument();
        finish();
        std::string original;
        EXPECT_TRUE(part("DOMDocument.xml", original));
        open(ZENTROVA_OPEN_READ);
        return original;
    }

    Suites s;
    std::string dir, file;
    void* package = nullptr;
    bool saves = false;
};

// Case 1: a call refused at its last check, the layer type outside its table after the layer's
// first attributes, on a part that replaces one and on a new part.
TEST_F(WholeParts, ARefusedCallLeavesThePartAsItWas) {
    const std::string original = packageWithADocument();
    for (const char* name : {static_cast<const char*>(nullptr), "new.xml"}) {
        SCOPED_TRACE(name ? name : "DOMDocument.xml");
        void* w = writer(name);
        if (!name) {
            EXPECT_EQ(R(collection(w, kvd::DOMDocument)), kOk);
        }
        EXPECT_EQ(R(collection(w, prop::timelines)), kOk);
        EXPECT_EQ(R(collection(w, kvd::DOMTimeline)), kOk);
        EXPECT_EQ(R(collection(w, prop::layers)), kOk);
        testw::FlatArgs layer(ZENTROVA_KVD_WORD_StartDOMLayer);
        layer.text("name", "x").colour("color", 0x2C, 0, 0).number("autoNamed", 1).number("layerType", 7);
        EXPECT_EQ(R(testw::CallFlat<zent::KVDOp, ZENTROVA_KVD_WORD_StartDOMLayer>(s.writer, w, layer)), (Rec{2, 9, 3}));
        EXPECT_EQ(R(closeWriter(w)), (Rec{2, 9, 3}));
    }
    finish();
    std::string bytes;
    EXPECT_TRUE(part("DOMDocument.xml", bytes));
    EXPECT_EQ(bytes, original);
    EXPECT_FALSE(part("LIBRARY/new.xml", bytes));
}

// Case 2: a document holding a gradient with one entry (which the reader reports and passes
// on), read straight into a writer of the document's part (the writer's own report word,
// which answers 0, gets the reports): the writer refuses the gradient's end, the read ends
// there and returns the refusal, and so does the close.
TEST_F(WholeParts, AReadIntoAWriterThatRefusesFailsAndLeavesThePart) {
    host::MemoryContainer source;
    source.putFolder("LIBRARY/");
    source.putFile("DOMDocument.xml", "<DOMDocument xmlns=\"" + kNs + "\" kvdVersion=\"2.2\"><timelines><DOMTimeline "
                                      "name=\"s\"><layers><DOMLayer name=\"l\"><frames><DOMFrame index=\"0\"><elements>"
                                      "<DOMShape><fills><FillStyle index=\"1\"><LinearGradient><GradientEntry "
                                      "ratio=\"0\"/></LinearGradient></FillStyle></fills></DOMShape></elements>"
                                      "</DOMFrame></frames></DOMLayer></layers></DOMTimeline></timelines></DOMDocument>");
    void* in = nullptr;
    ASSERT_EQ(R(P<Zentrova_OpenKVDFileFromContainerProc>(s.main, ZENTROVA_MAIN_OPEN_KVD_FILE_FROM_CONTAINER)(
                  source.context(), source.procs(), ZENTROVA_OPEN_READ, &in, nullptr)),
              kOk);
    const std::string original = packageWithADocument();
    for (const char* name : {static_cast<const char*>(nullptr), "copy.xml"}) {
        SCOPED_TRACE(name ? name : "DOMDocument.xml");
        void* w = writer(name);
        const ZentrovaError* read = P<KVDFile_ReadDocumentProc>(s.pkg, ZENTROVA_KVDFILE_READ_DOCUMENT)(
            in, s.writer, nullptr, w);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->category, 2u);
        EXPECT_EQ(read->code, 36);  // "Required child element missing."
        EXPECT_EQ(read->severity, 2u);
        EXPECT_GE(read->line, 1);
        EXPECT_EQ(R(closeWriter(w)), (Rec{2, 36, 2}));
    }
    EXPECT_EQ(R(P<Zentrova_CloseKVDFileProc>(s.main, ZENTROVA_MAIN_CLOSE_KVD_FILE)(in)), kOk);
    finish();
    std::string bytes;
    EXPECT_TRUE(part("DOMDocument.xml", bytes));
    EXPECT_EQ(bytes, original);
    EXPECT_FALSE(part("LIBRARY/copy.xml", bytes));
}

// Case 2 with text markup: an a inside an a, which the TLF writer refuses (13), read by word
// 29 into the standalone TLF writer and into a document writer that writes TLF on a package
// part: both reads and both closes return the refusal, and no part is left.
TEST_F(WholeParts, ATextFlowReadIntoAWriterThatRefusesFails) {
    const std::string markup = std::string("<TextFlow xmlns=\"") + zent::kTLFNamespace +
                               "\"><p><a href=\"u\"><tcy><a href=\"v\">in</a></tcy></a></p><p>after</p></TextFlow>";
    open(ZENTROVA_OPEN_CREATE);
    const auto read = [&](void* w) {
        host::MemInputStream in(markup);
        return R(P<KVDFile_ReadTLFProc>(s.pkg, ZENTROVA_KVDFILE_READ_TLF)(package, host::Library::get().suite(10), w,
                                                                         in.context(), in.procs()));
    };
    host::MemOutputSink sink;
    void* standalone = nullptr;
    ASSERT_EQ(R(P<KVDFile_CreateTLFWriterProc>(s.pkg, ZENTROVA_KVDFILE_CREATE_TLF_WRITER)(package, &standalone,
                                                                                          sink.context(), sink.procs(), 0)),
              kOk);
    EXPECT_EQ(read(standalone), (Rec{2, 13, 2}));
    EXPECT_EQ(R(closeWriter(standalone, ZENTROVA_KVDFILE_CLOSE_TLF_WRITER)), (Rec{2, 13, 2}));
    // The host's stream holds what went before the refused a: whole calls only.
    EXPECT_NE(sink.data.find("<tcy"), std::string::npos) << sink.data;
    EXPECT_EQ(sink.data.find("v\""), std::string::npos) << sink.data;
    EXPECT_EQ(sink.closes, 0);

    void* w = writer("flow.xml", ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER_WITH_TLF);
    EXPECT_EQ(read(w), (Rec{2, 13, 2}));
    EXPECT_EQ(R(closeWriter(w, ZENTROVA_KVDFILE_CLOSE_TLF_WRITER)), (Rec{2, 13, 2}));
    finish();
    std::string bytes;
    EXPECT_FALSE(part("LIBRARY/flow.xml", bytes));
}

// Case 3: a JSX writer closed with elements open.
TEST_F(WholeParts, AWriterClosedWithElementsOpenLeavesNoPart) {
    const std::string original = packageWithADocument();
    const uint64_t* jsx = host::Library::get().suite(ZENTROVA_SUITE_JSX_WRITER);
    for (const char* name : {static_cast<const char*>(nullptr), "j.xml"}) {
        SCOPED_TRACE(name ? name : "DOMDocument.xml");
        void* w = writer(name, ZENTROVA_KVDFILE_OPEN_JSX_WRITER);
        EXPECT_EQ(R(P<KVDWriter_StartCollectionProc>(jsx, ZENTROVA_JSX_WORD_StartCollection)(w, prop::elements)), kOk);
        EXPECT_EQ(R(testw::CallFlat<zent::JSXOp, ZENTROVA_JSX_WORD_StartDOMGroup>(
                      jsx, w, testw::FlatArgs(zent::kJSXOps[ZENTROVA_JSX_WORD_StartDOMGroup]))),
                  kOk);
        const ZentrovaError* closed = closeWriter(w, ZENTROVA_KVDFILE_CLOSE_JSX_WRITER);
        EXPECT_EQ(R(closed), (Rec{2, 37, 3}));
        ASSERT_NE(closed, nullptr);
        EXPECT_STREQ(closed->message, "writer closed with elements still open");
    }
    finish();
    std::string bytes;
    EXPECT_TRUE(part("DOMDocument.xml", bytes));
    EXPECT_EQ(bytes, original);
    EXPECT_FALSE(part("LIBRARY/j.xml", bytes));
}

// A whole writer closes as before, on a new part and on one it replaces; an empty writer is
// whole too (it writes no element, and leaves an empty part).
TEST_F(WholeParts, AWholeWriterReplacesThePart) {
    packageWithADocument();
    void* w = writer(nullptr);
    EXPECT_EQ(R(collection(w, kvd::DOMDocument)), kOk);
    EXPECT_EQ(R(collection(w, prop::fonts)), kOk);
    EXPECT_EQ(R(collection(w, prop::fonts, false)), kOk);
    EXPECT_EQ(R(collection(w, kvd::DOMDocument, false)), kOk);
    EXPECT_EQ(R(closeWriter(w)), kOk);
    finish();
    std::string bytes;
    EXPECT_TRUE(part("DOMDocument.xml", bytes));
    EXPECT_NE(bytes.find("<fonts/>"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("<folders"), std::string::npos) << bytes;
}

// Every refusal says how bad it is: a severity of 1 to 3, never 0 (which a host takes for a
// note). Refusals of every suite that carries records, the static records among them (the
// main suite's, the package's, a read's table check) and the records built in a state (the
// package's, a writer's, the private-attribute set's), and case 5's: a close whose stream
// fails, word 20 with a callback table of 4 procedures, word 29 with no handler table.
TEST_F(WholeParts, EveryRefusalHasASeverity) {
    open(ZENTROVA_OPEN_CREATE);
    writeDocument();
    const uint64_t* main = s.main;
    const uint64_t* fxg = host::Library::get().suite(ZENTROVA_SUITE_FXG_WRITER);
    const uint64_t* attrs = host::Library::get().suite(ZENTROVA_SUITE_PRIVATE_ATTRIBUTES);
    host::MemOutputSink sink;
    void* fxgWriter = nullptr;
    ASSERT_EQ(R(P<Zentrova_CreateFXGWriterProc>(main, ZENTROVA_MAIN_CREATE_FXG_WRITER)(&fxgWriter, sink.context(),
                                                                                       sink.procs())),
              kOk);
    void* set = nullptr;
    ASSERT_EQ(R(P<RNPrivAttrs_CreateProc>(attrs, 2)(&set)), kOk);
    uint64_t tooLarge[ZENTROVA_KVD_TABLE_WORDS + 1] = {ZENTROVA_KVD_TABLE_WORDS + 1};
    uint64_t fxgTooLarge[74] = {73};
    const KVDFileCallbackProcs four{4, nullptr, nullptr, nullptr};
    host::MemoryContainer failing;
    failing.putFolder("LIBRARY/");
    void* failingPackage = nullptr;
    ASSERT_EQ(R(P<Zentrova_OpenKVDFileFromContainerProc>(main, ZENTROVA_MAIN_OPEN_KVD_FILE_FROM_CONTAINER)(
                  failing.context(), failing.procs(), ZENTROVA_OPEN_CREATE, &failingPackage, nullptr)),
              kOk);
    const std::string missing = dir + "/missing.kvd";
    const char* text = nullptr;
    const struct Refusal {
        const char* what;
        std::function<ZentrovaError*()> call;
    } refusals[] = {
        {"main: FXG writer on no stream",
         [&] {
             void* h = nullptr;
             return P<Zentrova_CreateFXGWriterProc>(main, ZENTROVA_MAIN_CREATE_FXG_WRITER)(&h, nullptr, sink.procs());
         }},
        {"main: FXG table too large",
         [&] {
             host::MemInputStream in("<Graphic/>");
             return P<Zentrova_ReadFXGProc>(main, ZENTROVA_MAIN_READ_FXG)(fxgTooLarge, nullptr, nullptr, nullptr,
                                                                          in.context(), in.procs(), 0);
         }},
        {"main: open of a missing package",
         [&] {
             void* p = nullptr;
             return P<Zentrova_OpenKVDFileProc>(main, ZENTROVA_MAIN_OPEN_KVD_FILE)(missing.c_str(), 0, &p, nullptr,
                                                                                   nullptr, nullptr);
         }},
        {"main: save of no package",
         [&] { return P<Zentrova_SaveKVDFileProc>(main, ZENTROVA_MAIN_SAVE_KVD_FILE)(nullptr, "x", nullptr, nullptr); }},
        {"main: version of no FXG",
         [&] {
             host::MemInputStream in("");
             double v = 0;
             return P<Zentrova_ReadFXGVersionProc>(main, ZENTROVA_MAIN_READ_FXG_VERSION)(in.context(), in.procs(), &v);
         }},
        {"main: tree of broken XML",
         [&] {
             host::MemInputStream in("<a>");
             void* tree = nullptr;
             return P<Zentrova_ParseXmlTreeProc>(main, ZENTROVA_MAIN_PARSE_XML_TREE)(in.context(), in.procs(), &tree);
         }},
        {"main: an empty name to mangle",
         [&] { return P<Zentrova_MangleFXGNameProc>(main, ZENTROVA_MAIN_MANGLE_FXG_NAME)(&fxgWriter, "", &text, 1); }},
        {"main: no current checksum",
         [&] { return P<Zentrova_GetCurrentChecksumProc>(main, ZENTROVA_MAIN_GET_CURRENT_CHECKSUM)(&fxgWriter, &text); }},
        {"main: no last checksum",
         [&] { return P<Zentrova_GetLastChecksumProc>(main, ZENTROVA_MAIN_GET_LAST_CHECKSUM)(fxgWriter, &text); }},
        {"FXG writer: an end with nothing open", [&] { return P<FXGWriter_EndGroupProc>(fxg, 30)(fxgWriter); }},
        {"private attributes: no local name",
         [&] { return P<RNPrivAttrs_AddProc>(attrs, 5)(set, "urn:a", "a", "", "v"); }},
        {"package: no handler table",
         [&] { return P<KVDFile_ReadDocumentProc>(s.pkg, ZENTROVA_KVDFILE_READ_DOCUMENT)(package, nullptr, nullptr, nullptr); }},
        {"package: handler table too large",
         [&] { return P<KVDFile_ReadDocumentProc>(s.pkg, ZENTROVA_KVDFILE_READ_DOCUMENT)(package, tooLarge, nullptr, nullptr); }},
        {"package: a part that stays without replace",
         [&] {
             void* w = nullptr;
             return P<KVDFile_OpenDocumentWriterProc>(s.pkg, ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER)(package, nullptr, 0,
                                                                                                   0, &w);
         }},
        {"package: a missing file to rename",
         [&] { return P<KVDFile_RenameFileProc>(s.pkg, ZENTROVA_KVDFILE_RENAME_FILE)(package, "bin/no", "bin/yes"); }},
        {"package: a missing part to read",
         [&] {
             host::KVDRecorder rec;
             return P<KVDFile_ReadDocumentProc>(s.pkg, ZENTROVA_KVDFILE_READ_DOCUMENT)(package, rec.table(), "no.xml",
                                                                                      rec.context());
         }},
        {"package: word 20 with a callback table of 4",
         [&] {
             return P<KVDFile_CheckReferencesProc>(s.pkg, ZENTROVA_KVDFILE_CHECK_REFERENCES)(package, nullptr, nullptr,
                                                                                            &four);
         }},
        {"package: word 29 with no handler table",
         [&] {
             host::MemInputStream in("<TextFlow/>");
             return P<KVDFile_ReadTLFProc>(s.pkg, ZENTROVA_KVDFILE_READ_TLF)(package, nullptr, nullptr, in.context(),
                                                                            in.procs());
         }},
        {"package: a writer whose stream fails at its close",
         [&] {
             void* w = nullptr;
             EXPECT_EQ(R(P<KVDFile_OpenDocumentWriterProc>(s.pkg, ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER)(
                           failingPackage, "c.xml", 1, 0, &w)),
                       kOk);
             failing.failOn("write", 5, "LIBRARY/c.xml");
             P<KVDWriter_StartCollectionProc>(s.writer, 5)(w, kvd::DOMSymbolItem);
             P<KVDWriter_StartCollectionProc>(s.writer, 6)(w, kvd::DOMSymbolItem);
             return P<KVDFile_CloseDocumentWriterProc>(s.pkg, ZENTROVA_KVDFILE_CLOSE_DOCUMENT_WRITER)(failingPackage, w);
         }},
        {"document writer: a null handle", [&] { return P<KVDWriter_StartCollectionProc>(s.writer, 5)(nullptr, 1); }},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        const ZentrovaError* e = r.call();
        ASSERT_NE(e, nullptr);
        EXPECT_GE(e->severity, 1u) << R(e);
        EXPECT_LE(e->severity, 3u) << R(e);
    }
    EXPECT_FALSE(failing.isFile("LIBRARY/c.xml"));
    EXPECT_EQ(R(P<Zentrova_CloseKVDFileProc>(main, ZENTROVA_MAIN_CLOSE_KVD_FILE)(failingPackage)), kOk);
    P<RNPrivAttrs_DestroyProc>(attrs, 1)(set);
    P<Zentrova_DestroyFXGWriterProc>(main, ZENTROVA_MAIN_DESTROY_FXG_WRITER)(&fxgWriter);
}

}  // namespace
