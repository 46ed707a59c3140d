// The adapters and proxies between the library's own readers and writers: a document read
// into the document adapter, whose handler is a writer proxy over a real writer, writes the
// same bytes as the read handed the writer suite itself; a list of JSX calls made through the
// JSX adapter and proxy writes what the same calls write directly.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "binding_kit.h"
#include "flat_calls.h"
#include "host/host.h"
#include "host/host_container.h"
#include "host/random_calls.h"

namespace binding_test {
namespace {

// Turns one slot of a suite table into a callable function pointer. Nothing checks the pair: Proc
// must be the exact signature of word w, which is why each call names the Proc type and the word
// constant side by side.
template <class Proc>
Proc Word(const uint64_t* suite, int w) {
    return reinterpret_cast<Proc>(suite[w]);
}

// Reads in binary mode so that the bytes reach the library unchanged on every platform. A file
// that cannot be opened gives an empty string and no error, so callers check the text before they
// rely on it.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ThroughLibrary : public BindingTest {
protected:
    // Both suites are fetched when the fixture object is constructed, which is before SetUp runs
    // and anew for each test.
    const uint64_t* main = RealSuite(ZENTROVA_SUITE_MAIN);
    const uint64_t* pkg = RealSuite(ZENTROVA_SUITE_PACKAGE);

    // Opens a package over an in-memory container and returns its handle. A failure is only
    // recorded here, because ASSERT cannot be used in a function that returns a value; p starts as
    // null so that the caller can assert on the handle and stop.
    void* open(host::MemoryContainer& c, uint32_t mode) {
        void* p = nullptr;
        EXPECT_EQ(Word<Zentrova_OpenKVDFileFromContainerProc>(main, ZENTROVA_MAIN_OPEN_KVD_FILE_FROM_CONTAINER)(
                      c.context(), c.procs(), mode, &p, nullptr),
                  nullptr);
        return p;
    }
    void close(void* p) { EXPECT_EQ(Word<Zentrova_CloseKVDFileProc>(main, ZENTROVA_MAIN_CLOSE_KVD_FILE)(p), nullptr); }
};

// The sample package's document and item parts, copied by the library's writer and through
// the adapter and a proxy.
TEST_F(ThroughLibrary, DocumentPartsThroughAdapterAndProxy) {
    const std::string sample = std::string(ZENTROVA_SOURCE_DIR) + "/examples/sample/";
    host::MemoryContainer in;
    in.putFolder("LIBRARY/");
    for (const char* name : {"DOMDocument.xml", "LIBRARY/Symbol 1.xml", "LIBRARY/Spinner.xml", "mimetype"})
        in.putFile(name, FileText(sample + name));
    // FileText gives empty text for a missing file, so this stops the test early when the sample
    // is not found under the source directory.
    ASSERT_FALSE(in.fileData("DOMDocument.xml").empty());
    void* source = open(in, ZENTROVA_OPEN_READ);
    ASSERT_NE(source, nullptr);

    // Loaded before the first proxy is made, because a proxy calls its writer through the suite
    // that this fills in.
    ASSERT_EQ(zent::ZKVDWriterHandler::LoadKVDWriterSuite(), 0);
    const uint64_t* adapter = nullptr;
    ASSERT_EQ(GetKVDHandlerAdapter(&adapter), 0);
    const uint64_t* writerSuite = RealSuite(ZENTROVA_SUITE_DOCUMENT_WRITER);

    // The two names differ for library items: "Symbol 1.xml" is opened by its bare name, but its
    // bytes are found in the container under "LIBRARY/Symbol 1.xml".
    struct Part {
        const char* read;   // the part's name for the reader and the writer
        const char* entry;  // the entry written
    } parts[] = {{"DOMDocument.xml", "DOMDocument.xml"},
                 {"Symbol 1.xml", "LIBRARY/Symbol 1.xml"},
                 {"Spinner.xml", "LIBRARY/Spinner.xml"}};
    for (const Part& part : parts) {
        SCOPED_TRACE(part.read);
        std::string written[2];
        // Pass 0 reads straight into the writer suite and pass 1 goes through adapter and proxy.
        // Each pass gets a fresh container and writer, so only the source package is shared and
        // the results can be compared by index.
        for (int viaProxy = 0; viaProxy < 2; ++viaProxy) {
            host::MemoryContainer out;
            void* target = open(out, ZENTROVA_OPEN_CREATE);
            ASSERT_NE(target, nullptr);
            void* writer = nullptr;
            ASSERT_EQ(Word<KVDFile_OpenDocumentWriterProc>(pkg, ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER)(target, part.read,
                                                                                                      1, 1, &writer),
                      nullptr);
            ZentrovaError* read = nullptr;
            if (viaProxy) {
                auto* proxy = new zent::ZKVDWriterHandler(writer, 0);
                // The handler travels as an untyped pointer, so it must be the address of the
                // IKVDHandler part that the adapter expects; the cast makes any base class
                // adjustment before the type is lost.
                read = Word<KVDFile_ReadDocumentProc>(pkg, ZENTROVA_KVDFILE_READ_DOCUMENT)(
                    source, adapter, part.read, static_cast<zent::IKVDHandler*>(proxy));
                // The proxy only borrows the writer: the test opened it, and closes it below in
                // both passes after the proxy has gone.
                delete proxy;
            } else {
                read = Word<KVDFile_ReadDocumentProc>(pkg, ZENTROVA_KVDFILE_READ_DOCUMENT)(source, writerSuite, part.read,
                                                                                          writer);
            }
            // No record, or one of severity 0 or 1, counts as a completed read. EXPECT rather than
            // ASSERT lets the pass go on to close the writer and the package.
            EXPECT_TRUE(read == nullptr || read->severity < 2) << "the read refused";
            ASSERT_EQ(Word<KVDFile_CloseDocumentWriterProc>(pkg, ZENTROVA_KVDFILE_CLOSE_DOCUMENT_WRITER)(target, writer),
                      nullptr);
            // Taken after the writer is closed, so that what closing adds is part of the
            // comparison, and before the package itself is closed.
            written[viaProxy] = out.fileData(part.entry);
            close(target);
        }
        // Two empty outputs would compare equal, so the direct one must first show that something
        // substantial was written.
        EXPECT_GT(written[0].size(), 100u);
        EXPECT_EQ(written[1], written[0]);
        std::string why;
        EXPECT_TRUE(host::WellFormedBeginning(written[1], &why)) << why;
    }
    close(source);
}

// A committed FXG document with RichText, read by the main suite into the FXG and TLF
// adapters over a proxy pair on one FXG writer, and into the writer suites themselves.
TEST_F(ThroughLibrary, FXGAndTLFThroughAdaptersAndProxies) {
    const std::string fxg = FileText(std::string(ZENTROVA_SOURCE_DIR) + "/tests/binding/data/richtext.fxg");
    // Without a RichText element the TLF half would go untested, and an unreadable file would pass
    // as empty text; either case stops here.
    ASSERT_NE(fxg.find("<RichText"), std::string::npos);
    ASSERT_EQ(zent::ZFXGWriterHandler::LoadFXGWriterSuite(), 0);
    ASSERT_EQ(zent::ZTLFWriterHandler::LoadTLFWriterSuite(), 0);
    const uint64_t *fxgAdapter = nullptr, *tlfAdapter = nullptr;
    ASSERT_EQ(GetFXGHandlerAdapter(&fxgAdapter), 0);
    ASSERT_EQ(GetTLFHandlerAdapter(&tlfAdapter), 0);
    const uint64_t* fxgSuite = RealSuite(ZENTROVA_SUITE_FXG_WRITER);
    const uint64_t* tlfSuite = RealSuite(ZENTROVA_SUITE_TLF_WRITER);
    std::string written[2];
    for (int viaProxy = 0; viaProxy < 2; ++viaProxy) {
        host::MemOutputSink sink;
        void* writer = nullptr;
        ASSERT_EQ(Word<Zentrova_CreateFXGWriterProc>(main, ZENTROVA_MAIN_CREATE_FXG_WRITER)(&writer, sink.context(),
                                                                                           sink.procs()),
                  nullptr);
        host::MemInputStream in(fxg);
        const auto read = Word<Zentrova_ReadFXGProc>(main, ZENTROVA_MAIN_READ_FXG);
        ZentrovaError* r = nullptr;
        if (viaProxy) {
            // The reader takes separate FXG and TLF handlers, but both proxies wrap the same
            // writer, just as the direct pass hands writer in twice. That keeps text and graphics
            // in one output stream. Both proxies end with this block, before the writer is
            // destroyed.
            zent::ZFXGWriterHandler fxgProxy(writer, 1);
            zent::ZTLFWriterHandler tlfProxy(writer, 0);
            r = read(fxgAdapter, static_cast<zent::IFXGHandler*>(&fxgProxy), tlfAdapter,
                     static_cast<zent::ITLFHandler*>(&tlfProxy), in.context(), in.procs(), 0);
        } else {
            r = read(fxgSuite, writer, tlfSuite, writer, in.context(), in.procs(), 0);
        }
        EXPECT_TRUE(r == nullptr || r->severity < 2) << host::Describe(r);
        EXPECT_EQ(Word<Zentrova_DestroyFXGWriterProc>(main, ZENTROVA_MAIN_DESTROY_FXG_WRITER)(&writer), nullptr);
        // Copied only after the writer is destroyed, so anything it puts out at the end is
        // included. The sink outlives the writer for the same reason.
        written[viaProxy] = sink.data;
    }
    // These look at the direct output alone: they prove that rich text and a gradient really came
    // through, and the equality below then carries that over to the proxy's output.
    EXPECT_NE(written[0].find("<RichText"), std::string::npos) << written[0];
    EXPECT_NE(written[0].find("LinearGradient"), std::string::npos) << written[0];
    EXPECT_EQ(written[1], written[0]);
    std::string why;
    EXPECT_TRUE(host::WellFormedBeginning(written[1], &why)) << why;
}

// What the RichText start's handler throws leaves the adapter unguarded; the FXG reader
// catches it and reports a failure.
TEST_F(ThroughLibrary, RichTextStartThrowReachesTheReader) {
    // Behaves as the ordinary FXG proxy, with its constructors inherited, except for the one
    // overridden start call.
    struct Throwing : zent::ZFXGWriterHandler {
        using ZFXGWriterHandler::ZFXGWriterHandler;
        xqvs::QVSError* startRichText(const zent::CFXGGroupAttributes&, const zent::CTLFTextFlowAttrs&,
                                      const zent::CTLFParagraphAttrs&, const zent::CTLFTextLeafAttrs&,
                                      const zent::CZTReal&, const zent::CZTReal&, zent::CRNPrivAttrs*) override {
            // An int is not a std::exception, so a catch clause for that class would miss it; the
            // reader has to stop exceptions of other types as well.
            throw 3;
        }
    };
    const std::string fxg = FileText(std::string(ZENTROVA_SOURCE_DIR) + "/tests/binding/data/richtext.fxg");
    ASSERT_EQ(zent::ZFXGWriterHandler::LoadFXGWriterSuite(), 0);
    ASSERT_EQ(zent::ZTLFWriterHandler::LoadTLFWriterSuite(), 0);
    const uint64_t *fxgAdapter = nullptr, *tlfAdapter = nullptr;
    GetFXGHandlerAdapter(&fxgAdapter);
    GetTLFHandlerAdapter(&tlfAdapter);
    host::MemOutputSink sink;
    void* writer = nullptr;
    ASSERT_EQ(Word<Zentrova_CreateFXGWriterProc>(main, ZENTROVA_MAIN_CREATE_FXG_WRITER)(&writer, sink.context(),
                                                                                       sink.procs()),
              nullptr);
    host::MemInputStream in(fxg);
    ZentrovaError* r = nullptr;
    {
        // The inner block ends both proxies before the writer they use is destroyed, while r is
        // declared outside so that it can be examined afterwards.
        Throwing fxgProxy(writer, 1);
        zent::ZTLFWriterHandler tlfProxy(writer, 0);
        r = Word<Zentrova_ReadFXGProc>(main, ZENTROVA_MAIN_READ_FXG)(
            fxgAdapter, static_cast<zent::IFXGHandler*>(&fxgProxy), tlfAdapter, static_cast<zent::ITLFHandler*>(&tlfProxy),
            in.context(), in.procs(), 0);
    }
    ASSERT_NE(r, nullptr);
    // Severity 2 is where the other tests begin to treat a read as refused, so a mere warning does
    // not satisfy this. The assertion above keeps a null record from being dereferenced.
    EXPECT_GE(r->severity, 2u) << host::Describe(r);
    Word<Zentrova_DestroyFXGWriterProc>(main, ZENTROVA_MAIN_DESTROY_FXG_WRITER)(&writer);
}

// A fixed list of JSX calls, among them a foreign element inside a group and a paint-brush
// stroke, made directly and through the adapter and a proxy.
TEST_F(ThroughLibrary, JSXCallsThroughAdapterAndProxy) {
    const uint64_t* jsxSuite = RealSuite(ZENTROVA_SUITE_JSX_WRITER);
    ASSERT_EQ(zent::ZJSXWriterHandler::LoadJSXWriterSuite(), 0);
    const uint64_t* adapter = nullptr;
    ASSERT_EQ(GetJSXHandlerAdapter(&adapter), 0);
    // The two records cover both forms of a real: weight has both tags and a source text, miter
    // has zero tags and no text. The call list stores their addresses, so they must stay alive
    // until the last pass is over.
    const ZTRealRecord weight{2.5, zent::kZTRealTag1, zent::kZTRealTag2, "2.50"};
    const ZTRealRecord miter{3.0, 0, 0, nullptr};
    auto bits = [](auto v) { return zent::ops::ArgBits(v); };
    struct Call {
        int32_t word;
        std::vector<uint64_t> flat;
    };
    // Starts and ends are nested like the elements they write: the foreign element closes inside
    // the group, and the collection closes last. Each row holds the flat arguments in slot order,
    // with pointers turned into 64-bit words by bits.
    const std::vector<Call> calls = {
        {zent::kJSXWord_StartCollection, {10}},
        {zent::kJSXWord_StartDOMGroup, {bits("g"), 1, 0, 0, 0, 0, 0}},
        {zent::kJSXWord_StartForeignElement, {bits("x"), 0, bits("p"), bits("urn:a")}},
        {zent::kJSXWord_EndForeignElement, {bits("x"), bits("p"), bits("urn:a")}},
        {zent::kJSXWord_EndDOMGroup, {}},
        {zent::kJSXWord_StartPaintBrushStroke, {bits(&weight), 1, 2, 1, 1, bits(&miter), 1, 3}},
        {zent::kJSXWord_EndPaintBrushStroke, {}},
        {zent::kJSXWord_EndCollection, {10}},
    };
    const std::vector<FlatWordCall>& word = FlatCalls<zent::JSXOp, 220>();
    std::string written[2];
    for (int viaProxy = 0; viaProxy < 2; ++viaProxy) {
        host::MemoryContainer out;
        void* target = open(out, ZENTROVA_OPEN_CREATE);
        ASSERT_NE(target, nullptr);
        void* writer = nullptr;
        ASSERT_EQ(Word<KVDFile_OpenJSXWriterProc>(pkg, ZENTROVA_KVDFILE_OPEN_JSX_WRITER)(target, "j.xml", 1, 1, &writer),
                  nullptr);
        zent::ZJSXWriterHandler proxy(writer, 0);
        for (const Call& c : calls) {
            std::vector<uint64_t> flat = c.flat;
            // Pads every row with zeros to 16 words, so even a row with no arguments, such as
            // EndDOMGroup, passes a real array. StartDOMGroup's 7 words, for example, are followed
            // by 9 zeros.
            flat.resize(16, 0);
            // Both passes use the same caller for the word and the same flat arguments; only the
            // table and the object behind it change, so a difference in output comes from the
            // adapter and proxy.
            ZentrovaError* r = viaProxy ? word[static_cast<size_t>(c.word)](adapter, static_cast<zent::IJSXHandler*>(&proxy),
                                                                             flat.data())
                                        : word[static_cast<size_t>(c.word)](jsxSuite, writer, flat.data());
            EXPECT_EQ(r, nullptr) << "word " << c.word;
        }
        ASSERT_EQ(Word<KVDFile_CloseJSXWriterProc>(pkg, ZENTROVA_KVDFILE_CLOSE_JSX_WRITER)(target, writer), nullptr);
        // The writer was opened as "j.xml", but its entry lies under LIBRARY/.
        written[viaProxy] = out.fileData("LIBRARY/j.xml");
        close(target);
    }
    // The foreign element ends right after it starts, so name "x", prefix "p" and namespace
    // "urn:a" come out as a single self-closed tag. As before, the content is checked on the
    // direct output and the equality extends it to the proxy's.
    EXPECT_NE(written[0].find("<p:x xmlns:p=\"urn:a\"/>"), std::string::npos) << written[0];
    EXPECT_NE(written[0].find("<PaintBrushStroke"), std::string::npos) << written[0];
    EXPECT_EQ(written[1], written[0]);
}

}  // namespace
}  // namespace binding_test
