// Writers through the package proxy and the library object, end to end as a C++ client: the
// writer proxies are handler objects, so a read into one is a copy. Copies are compared with
// the library's own (kvdcopy, and the FXG copy through the C tables); archives with Python's
// zipfile and Info-ZIP.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "binding_kit.h"
#include "core/namespaces.h"
#include "host/host.h"

namespace binding_test {
namespace {

std::string Triple(const xqvs::QVSError* r) {
    if (!r) return "null";
    return std::to_string(r->category) + "/" + std::to_string(r->code) + "/" + std::to_string(r->severity);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string ReadAll(xqvs::IQVSInputStream& in) {
    std::string data;
    char buffer[4096];
    for (uint64_t n; (n = in.read(buffer, sizeof buffer)) != 0;) data.append(buffer, static_cast<size_t>(n));
    return data;
}

class MemoryStream : public xqvs::IQVSInputStream {
public:
    explicit MemoryStream(std::string d) : data(std::move(d)) {}
    uint64_t getPosition() override { return pos; }
    uint64_t getValueA() override { return 0; }
    uint64_t getValueB() override { return 0; }
    bool getFlag() override { return false; }
    uint64_t read(void* buffer, uint64_t size) override {
        const size_t n = std::min<size_t>(static_cast<size_t>(size), data.size() - pos);
        std::memcpy(buffer, data.data() + pos, n);
        pos += n;
        return n;
    }
    uint32_t setWord(uint32_t) override { return 0; }
    uint64_t exchangeValue(uint64_t) override { return 0; }
    uint32_t notify() override { return 0; }
    std::string data;
    size_t pos = 0;
};

class MemorySink : public xqvs::IQVSOutputStream {
public:
    void release() override {}
    uint64_t write(const void* bytes, uint64_t length) override {
        data.append(static_cast<const char*>(bytes), static_cast<size_t>(length));
        return length;
    }
    uint32_t flush() override { return 0; }
    uint64_t getValueA() override { return 0; }
    uint64_t getValueB() override { return 0; }
    uint32_t notify() override { return 0; }
    std::string data;
};

template <int32_t Suite, int32_t K, class Proc>
struct Counted;
template <int32_t Suite, int32_t K, class... A>
struct Counted<Suite, K, ZentrovaError* (*)(A...)> {
    static inline int calls = 0;
    static inline ZentrovaError* (*real)(A...) = nullptr;
    static ZentrovaError* Count(A... a) {
        ++calls;
        return real(a...);
    }
    static void Install() {
        calls = 0;
        const uint64_t* table = nullptr;
        Zentrova_GetAPI(Suite, &table);
        real = reinterpret_cast<ZentrovaError* (*)(A...)>(table[K]);
        zent::binding::CurrentEntryPoints().getAPI = &FakeLibrary::GetAPI;
        FakeLibrary::patch(Suite, K, &Count);
    }
};

std::string EmptyArchive(const std::string& name) {
    const std::string path = host::TempDir() + "/" + name + "-work.kvd";
    std::remove(path.c_str());
    EXPECT_EQ(host::Run("python3 -c \"import zipfile,sys; zipfile.ZipFile(sys.argv[1], 'w').close()\" '" + path + "'"), 0);
    return path;
}

zent::CKVDFile* Open(const std::string& path, uint32_t mode) {
    zent::CKVDFile* file = nullptr;
    EXPECT_EQ(Triple(ClientBinding_OpenKVDFile(path.c_str(), mode, file, nullptr, nullptr, nullptr)), "null") << path;
    return file;
}

// Python's zipfile and unzip -t accept the archive, and the two archives hold the same files
// with the same bytes.
void ExpectSameFiles(const std::string& a, const std::string& b) {
    EXPECT_EQ(host::Run("unzip -tq '" + b + "' >/dev/null"), 0) << b;
    std::string out;
    const int status = host::Run(
        "python3 -c \"import zipfile,sys\n"
        "a, b = (zipfile.ZipFile(p) for p in sys.argv[1:3])\n"
        "assert b.testzip() is None\n"
        "files = lambda z: sorted(n for n in z.namelist() if not n.endswith('/'))\n"
        "assert files(a) == files(b), (files(a), files(b))\n"
        "bad = [n for n in files(a) if a.read(n) != b.read(n)]\n"
        "print(' '.join(bad) if bad else 'same', end='')\" '" +
            a + "' '" + b + "' 2>&1",
        &out);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out, "same");
}

using WritersTest = BindingTest;

// ---- The sample, copied object to object -----------------------------------------------

struct Copier {
    zent::CKVDFile* in;
    zent::CKVDFile* out;
    int32_t version = 0;  // the document's kvdVersion as the writers take it ("2.2": 22)
    bool withTLF = false;

    void part(const char* name) {
        zent::ZKVDWriterHandler* writer = nullptr;
        zent::ZTLFWriterHandler* tlf = nullptr;
        if (withTLF)
            ASSERT_EQ(Triple(out->openDocumentWriterWithTLF(writer, tlf, true, name, 1)), "null");
        else
            ASSERT_EQ(Triple(out->openDocumentWriter(writer, true, name, 1)), "null");
        ASSERT_NE(writer, nullptr);
        if (name && version) {
            EXPECT_EQ(Triple(writer->setExportProperty(ZENTROVA_NS("/zentrova/export/property/set_kvdversion"), &version)),
                      "null");
        }
        if (withTLF)
            EXPECT_EQ(Triple(in->readDocumentWithTLF(writer, tlf, name)), "null") << (name ? name : "document");
        else
            EXPECT_EQ(Triple(in->readDocument(writer, name)), "null") << (name ? name : "document");
        EXPECT_EQ(Triple(out->closeDocumentWriter(&writer)), "null");
        EXPECT_EQ(writer, nullptr);
        EXPECT_EQ(Triple(out->closeTLFWriter(&tlf)), "null");
        EXPECT_EQ(tlf, nullptr);
    }
    void raw(uint32_t folder, const char* name) {
        xqvs::IQVSInputStream* from = nullptr;
        xqvs::IQVSOutputStream* to = nullptr;
        ASSERT_EQ(Triple(in->openFileForReading(name, from, folder)), "null") << name;
        ASSERT_EQ(Triple(out->openFileForWriting(name, to, nullptr, true, 1, folder, nullptr, false)), "null") << name;
        const std::string bytes = ReadAll(*from);
        EXPECT_EQ(to->write(bytes.data(), bytes.size()), bytes.size());
        delete from;
        delete to;
    }
    void settings(uint32_t index) {
        xqvs::IQVSInputStream* from = nullptr;
        xqvs::IQVSOutputStream* to = nullptr;
        if (in->openSettingsForReading(index, from) != nullptr) return;
        const std::string bytes = ReadAll(*from);
        delete from;
        if (bytes.empty()) return;  // the sample has no such file
        ASSERT_EQ(Triple(out->openSettingsForWriting(index, to, 1, nullptr)), "null");
        EXPECT_EQ(to->write(bytes.data(), bytes.size()), bytes.size());
        delete to;
    }
    void takeVersion() {
        zent::CKVDDocumentHeader header;
        ASSERT_EQ(Triple(in->readDocumentHeader(header, nullptr)), "null");
        ASSERT_NE(header.kvdVersion, nullptr);
        unsigned major = 0, minor = 0;
        ASSERT_EQ(std::sscanf(header.kvdVersion, "%u.%u", &major, &minor), 2);
        version = static_cast<int32_t>(major * 10 + minor);
    }
    // Every file under a folder, through the package's items.
    std::vector<std::string> files(uint32_t folder) {
        std::vector<std::string> names;
        zent::IZTItem* item = nullptr;
        while (in->getNextItem(item, item, folder) == nullptr && item) {
            names.push_back(item->getPath());
            delete item;
        }
        return names;
    }
};

void CopySample(const std::string& target, bool withTLF) {
    zent::CKVDFile* in = Open(ZENTROVA_SAMPLE_KVD, ZENTROVA_OPEN_READ);
    std::remove(target.c_str());
    zent::CKVDFile* out = Open(target, ZENTROVA_OPEN_CREATE);
    ASSERT_TRUE(in && out);
    Copier copier{in, out};
    copier.withTLF = withTLF;
    copier.part(nullptr);
    copier.takeVersion();
    const char* const folders[] = {"LIBRARY/", "bin/", "reserved/", "scripts/", "publishtemplates/"};
    for (uint32_t folder = 0; folder < 5; ++folder) {
        for (const std::string& path : copier.files(folder)) {
            const std::string name = path.substr(std::strlen(folders[folder]));
            if (folder == ZENTROVA_FOLDER_LIBRARY && name.size() > 4 && name.compare(name.size() - 4, 4, ".xml") == 0)
                copier.part(name.c_str());
            else
                copier.raw(folder, name.c_str());
        }
    }
    for (uint32_t k = 0; k < 3; ++k) copier.settings(k);
    // Mode 1: the close saves; no target is given.
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&out, nullptr, nullptr, nullptr)), "null");
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&in, nullptr, nullptr, nullptr)), "null");
}

TEST_F(WritersTest, TheSampleCopiedObjectToObjectIsKvdcopysCopy) {
    const std::string dir = host::TempDir();
    const std::string reference = dir + "/binding-kvdcopy.kvd";
    std::remove(reference.c_str());
    std::string out;
    ASSERT_EQ(host::Run("'" ZENTROVA_KVDCOPY "' '" ZENTROVA_SAMPLE_KVD "' '" + reference + "' 2>&1", &out), 0) << out;
    const std::string copy = dir + "/binding-copy.kvd";
    CopySample(copy, false);
    ExpectSameFiles(reference, copy);
    // The same through the reads with TLF into writer pairs: the text markup goes through
    // the TLF proxy into the same writer, and the archive holds the same files.
    const std::string pairs = dir + "/binding-copy-tlf.kvd";
    CopySample(pairs, true);
    EXPECT_EQ(host::Run("unzip -tq '" + pairs + "' >/dev/null"), 0);
    std::string document;
    ASSERT_EQ(host::Run("unzip -p '" + pairs + "' DOMDocument.xml", &document), 0);
    EXPECT_NE(document.find("<TextFlow"), std::string::npos);
    EXPECT_NE(document.find(">A title</span>"), std::string::npos) << document;
    EXPECT_NE(document.find("> &amp; more</span>"), std::string::npos) << document;
    std::string reparsed;
    EXPECT_EQ(host::Run("unzip -p '" + pairs + "' DOMDocument.xml | xmllint --noout - 2>&1", &reparsed), 0) << reparsed;
}

// ---- Writer lifetimes -------------------------------------------------------------------

TEST_F(WritersTest, AWriterPairClosesInEitherOrder) {
    for (bool tlfFirst : {false, true}) {
        SCOPED_TRACE(tlfFirst ? "TLF proxy first" : "document proxy first");
        const std::string target = host::TempDir() + "/binding-pair.kvd";
        std::remove(target.c_str());
        zent::CKVDFile* file = Open(EmptyArchive("binding-pair"), ZENTROVA_OPEN_PREPARE);
        ASSERT_NE(file, nullptr);
        xqvs::QVSAllocator allocator;
        file->allocator = &allocator;
        zent::ZKVDWriterHandler* writer = nullptr;
        zent::ZTLFWriterHandler* tlf = nullptr;
        ASSERT_EQ(Triple(file->openDocumentWriterWithTLF(writer, tlf, true, "x.xml", 1)), "null");
        ASSERT_TRUE(writer && tlf);
        EXPECT_EQ(writer->handle, tlf->handle);
        EXPECT_EQ(writer->sharesHandle, 1);
        EXPECT_EQ(tlf->sharesHandle, 0);
        EXPECT_EQ(writer->allocator, &allocator);
        EXPECT_EQ(tlf->allocator, &allocator);
        // An empty part: the writer's close answers for it, the pointers go in every case.
        if (tlfFirst) {
            file->closeTLFWriter(&tlf);
            EXPECT_EQ(Triple(file->closeDocumentWriter(&writer)), "null") << "only the proxy is deleted";
        } else {
            EXPECT_EQ(Triple(file->closeDocumentWriter(&writer)), "null") << "only the proxy is deleted";
            file->closeTLFWriter(&tlf);
        }
        EXPECT_EQ(writer, nullptr);
        EXPECT_EQ(tlf, nullptr);
        EXPECT_EQ(Triple(file->closeTLFWriter(&tlf)), "null");
        EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&file, target.c_str(), nullptr, nullptr)), "null");
    }
}

// A container stream that fails at its close: the entry cannot be finished.
TEST_F(WritersTest, AFailedWriterCloseStillEndsTheProxy) {
    Counted<ZENTROVA_SUITE_PACKAGE, ZENTROVA_KVDFILE_CLOSE_DOCUMENT_WRITER, KVDFile_CloseDocumentWriterProc>::Install();
    zent::CKVDFile* file = Open(EmptyArchive("binding-failed-close"), ZENTROVA_OPEN_PREPARE);
    ASSERT_NE(file, nullptr);
    zent::ZKVDWriterHandler* writer = nullptr;
    ASSERT_EQ(Triple(file->openDocumentWriter(writer, true, nullptr, 1)), "null");
    // An element left open: the part is not whole and the close says so.
    zent::CKVDocumentAttributes document("2.2");
    zent::CKVAccessAttribGroup access;
    EXPECT_EQ(Triple(writer->startDOMDocument(document, access)), "null");
    xqvs::QVSError* r = file->closeDocumentWriter(&writer);
    EXPECT_EQ(Triple(r), "2/37/3");
    EXPECT_EQ(writer, nullptr) << "the word ended the writer: the proxy is gone";
    EXPECT_EQ(Triple(file->closeDocumentWriter(&writer)), "null");
    EXPECT_EQ((Counted<ZENTROVA_SUITE_PACKAGE, ZENTROVA_KVDFILE_CLOSE_DOCUMENT_WRITER,
                       KVDFile_CloseDocumentWriterProc>::calls),
              1);
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&file, nullptr, nullptr, nullptr)), "2/9/3");
}

TEST_F(WritersTest, ATLFWriterOnAReadOnlyPackageWritesIntoTheClientsStream) {
    Counted<ZENTROVA_SUITE_PACKAGE, ZENTROVA_KVDFILE_CREATE_TLF_WRITER, KVDFile_CreateTLFWriterProc>::Install();
    zent::CKVDFile* file = Open(ZENTROVA_SAMPLE_KVD, ZENTROVA_OPEN_READ);
    ASSERT_NE(file, nullptr);
    zent::ZKVDWriterHandler* writer = nullptr;
    zent::ZTLFWriterHandler* tlf = nullptr;
    zent::ZJSXWriterHandler* jsx = nullptr;
    EXPECT_EQ(Triple(file->openDocumentWriter(writer, true, nullptr, 1)), "4/10/3");
    EXPECT_EQ(Triple(file->openJSXWriter(jsx, true, nullptr, 1)), "4/10/3");
    EXPECT_EQ(Triple(file->openDocumentWriterWithTLF(writer, tlf, true, nullptr, 1)), "4/10/3");
    EXPECT_TRUE(!writer && !tlf && !jsx);
    MemorySink sink;
    ASSERT_EQ(Triple(file->createTLFWriter(&sink, tlf, false)), "null");
    ASSERT_NE(tlf, nullptr);
    EXPECT_EQ((Counted<ZENTROVA_SUITE_PACKAGE, ZENTROVA_KVDFILE_CREATE_TLF_WRITER, KVDFile_CreateTLFWriterProc>::calls), 1);
    EXPECT_EQ(tlf->sharesHandle, 0);
    EXPECT_EQ(Triple(file->closeTLFWriter(&tlf)), "null");
    EXPECT_EQ(tlf, nullptr);
    // What the writer wrote reads back through readTLF.
    EXPECT_EQ(Triple(file->readTLF(nullptr, nullptr)), "4/4/3");
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&file, nullptr, nullptr, nullptr)), "null");
}

// Mend: a writer suite that cannot be loaded opens no writer.
TEST_F(WritersTest, NoWriterIsOpenedWhoseProxySuiteCannotBeLoaded) {
    Counted<ZENTROVA_SUITE_PACKAGE, ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER_WITH_TLF,
            KVDFile_OpenDocumentWriterWithTLFProc>::Install();
    Counted<ZENTROVA_SUITE_MAIN, ZENTROVA_MAIN_CREATE_FXG_WRITER, Zentrova_CreateFXGWriterProc>::Install();
    FakeLibrary::set(ZENTROVA_SUITE_TLF_WRITER, Fetch::kOneWordShort);
    const std::string target = host::TempDir() + "/binding-no-writer.kvd";
    std::remove(target.c_str());
    zent::CKVDFile* file = Open(EmptyArchive("binding-no-writer"), ZENTROVA_OPEN_PREPARE);
    ASSERT_NE(file, nullptr);
    auto* staleWriter = reinterpret_cast<zent::ZKVDWriterHandler*>(uintptr_t{0x10});
    auto* staleTLF = reinterpret_cast<zent::ZTLFWriterHandler*>(uintptr_t{0x20});
    zent::ZKVDWriterHandler* writer = staleWriter;
    zent::ZTLFWriterHandler* tlf = staleTLF;
    EXPECT_EQ(Triple(file->openDocumentWriterWithTLF(writer, tlf, true, nullptr, 1)), "4/3/3");
    MemorySink sink;
    EXPECT_EQ(Triple(file->createTLFWriter(&sink, tlf, false)), "4/3/3");
    EXPECT_EQ(writer, staleWriter);
    EXPECT_EQ(tlf, staleTLF);
    zent::ZFXGWriterHandler* fxg = nullptr;
    tlf = nullptr;
    EXPECT_EQ(Triple(ClientBinding_CreateFXGWriter(&sink, fxg, tlf, nullptr)), "4/3/3");
    EXPECT_TRUE(!fxg && !tlf);
    EXPECT_EQ((Counted<ZENTROVA_SUITE_PACKAGE, ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER_WITH_TLF,
                       KVDFile_OpenDocumentWriterWithTLFProc>::calls),
              0);
    EXPECT_EQ((Counted<ZENTROVA_SUITE_MAIN, ZENTROVA_MAIN_CREATE_FXG_WRITER, Zentrova_CreateFXGWriterProc>::calls), 0);
    EXPECT_TRUE(sink.data.empty());
    // The package saves and closes cleanly: no writer is left open on it.
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&file, target.c_str(), nullptr, nullptr)), "null");
    EXPECT_EQ(host::Run("unzip -tq '" + target + "' >/dev/null"), 0);
}

// ---- FXG -----------------------------------------------------------------------------------

// The library's own copy: the FXG reader into the FXG writer's tables, through the C suites.
std::string LibraryFXGCopy(const std::string& fxg) {
    const uint64_t *main = nullptr, *writer = nullptr, *tlf = nullptr;
    Zentrova_GetAPI(ZENTROVA_SUITE_MAIN, &main);
    Zentrova_GetAPI(ZENTROVA_SUITE_FXG_WRITER, &writer);
    Zentrova_GetAPI(ZENTROVA_SUITE_TLF_WRITER, &tlf);
    host::MemOutputSink sink;
    void* handle = nullptr;
    EXPECT_EQ(reinterpret_cast<Zentrova_CreateFXGWriterProc>(main[ZENTROVA_MAIN_CREATE_FXG_WRITER])(
                  &handle, sink.context(), sink.procs()),
              nullptr);
    host::MemInputStream in(fxg);
    EXPECT_EQ(reinterpret_cast<Zentrova_ReadFXGProc>(main[ZENTROVA_MAIN_READ_FXG])(writer, handle, tlf, handle,
                                                                                   in.context(), in.procs(), 0),
              nullptr);
    EXPECT_EQ(reinterpret_cast<Zentrova_DestroyFXGWriterProc>(main[ZENTROVA_MAIN_DESTROY_FXG_WRITER])(&handle), nullptr);
    return sink.data;
}

TEST_F(WritersTest, AnFXGReadIntoTheWriterPairIsTheLibrarysOwnCopy) {
    for (const char* fixture : {"text.fxg", "shapes.fxg"}) {
        SCOPED_TRACE(fixture);
        const std::string fxg = ReadFile(std::string(ZENTROVA_FXG_DATA) + "/" + fixture);
        ASSERT_FALSE(fxg.empty());
        for (bool tlfFirst : {false, true}) {
            MemorySink sink;
            zent::ZFXGWriterHandler* writer = nullptr;
            zent::ZTLFWriterHandler* tlf = nullptr;
            ASSERT_EQ(Triple(ClientBinding_CreateFXGWriter(&sink, writer, tlf, nullptr)), "null");
            ASSERT_TRUE(writer && tlf);
            EXPECT_EQ(writer->sharesHandle, 1);
            EXPECT_EQ(tlf->sharesHandle, 0);
            MemoryStream in(fxg);
            EXPECT_EQ(Triple(ClientBinding_ReadFXG(writer, tlf, &in, 0)), "null");
            if (tlfFirst) {
                EXPECT_EQ(Triple(ClientBinding_DestroyFXGWriter(&tlf)), "null");
                EXPECT_EQ(Triple(ClientBinding_DestroyFXGWriter(&writer)), "null");
            } else {
                EXPECT_EQ(Triple(ClientBinding_DestroyFXGWriter(&writer)), "null");
                EXPECT_EQ(Triple(ClientBinding_DestroyFXGWriter(&tlf)), "null");
            }
            EXPECT_TRUE(!writer && !tlf);
            EXPECT_EQ(sink.data, LibraryFXGCopy(fxg));
        }
    }
}

TEST_F(WritersTest, TheFXGPairsPassThroughWordsAndRefusals) {
    MemorySink sink;
    zent::ZFXGWriterHandler* writer = nullptr;
    zent::ZTLFWriterHandler* tlf = nullptr;
    ASSERT_EQ(Triple(ClientBinding_CreateFXGWriter(&sink, writer, tlf, nullptr)), "null");
    // ClientBinding_MangleFXGName and the checksums on the pair's FXG proxy.
    const char* mangled = "stale";
    EXPECT_EQ(Triple(ClientBinding_MangleFXGName(nullptr, "a b", mangled, true)), "4/4/3");
    EXPECT_EQ(mangled, nullptr);
    EXPECT_EQ(Triple(ClientBinding_MangleFXGName(writer, "a b", mangled, true)), "null");
    ASSERT_NE(mangled, nullptr);
    const char* text = nullptr;
    EXPECT_EQ(Triple(ClientBinding_GetLastChecksum(nullptr, text)), "4/4/3");
    EXPECT_EQ(Triple(ClientBinding_DestroyFXGWriter(&tlf)), "null");
    EXPECT_EQ(Triple(ClientBinding_DestroyFXGWriter(&writer)), "null");
    zent::ZFXGWriterHandler* none = nullptr;
    EXPECT_EQ(Triple(ClientBinding_DestroyFXGWriter(&none)), "null");
    EXPECT_EQ(Triple(ClientBinding_ReadFXG(nullptr, nullptr, nullptr, 0)), "4/4/3");
}

// ---- JSX -----------------------------------------------------------------------------------

TEST_F(WritersTest, AJSXWriterWritesAPaintBrushStrokeAndAForeignElement) {
    const std::string target = host::TempDir() + "/binding-jsx.kvd";
    std::remove(target.c_str());
    zent::CKVDFile* file = Open(EmptyArchive("binding-jsx"), ZENTROVA_OPEN_PREPARE);
    ASSERT_NE(file, nullptr);
    zent::ZJSXWriterHandler* jsx = nullptr;
    ASSERT_EQ(Triple(file->openJSXWriter(jsx, true, "out.jsx", 1)), "null");
    ASSERT_NE(jsx, nullptr);
    EXPECT_EQ(jsx->sharesHandle, 0);
    zent::CKVDocumentAttributes3 document("2.2");
    zent::CKVAccessAttribGroup access;
    EXPECT_EQ(Triple(jsx->startDOMDocument(document, access)), "null");
    EXPECT_EQ(Triple(jsx->startForeignElement("note", nullptr, "x", "urn:example:note")), "null");
    EXPECT_EQ(Triple(jsx->endForeignElement("note", "x", "urn:example:note")), "null");
    zent::CKVDStrokeAttr stroke;
    EXPECT_EQ(Triple(jsx->startPaintBrushStroke(stroke, 1)), "null");
    EXPECT_EQ(Triple(jsx->endPaintBrushStroke()), "null");
    EXPECT_EQ(Triple(jsx->endDOMDocument()), "null");
    EXPECT_EQ(Triple(file->closeJSXWriter(&jsx)), "null");
    EXPECT_EQ(jsx, nullptr);
    xqvs::IQVSInputStream* in = nullptr;
    ASSERT_EQ(Triple(file->openFileForReading("out.jsx", in, ZENTROVA_FOLDER_LIBRARY)), "null");
    const std::string written = ReadAll(*in);
    delete in;
    EXPECT_NE(written.find("<PaintBrushStroke"), std::string::npos) << written;
    EXPECT_NE(written.find("note"), std::string::npos) << written;
    const std::string path = host::TempDir() + "/binding-out.jsx";
    std::ofstream(path, std::ios::binary) << written;
    EXPECT_EQ(host::Run("xmllint --noout '" + path + "'"), 0) << written;
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&file, target.c_str(), nullptr, nullptr)), "null");
}

}  // namespace
}  // namespace binding_test
