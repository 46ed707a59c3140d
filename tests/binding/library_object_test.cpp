// The library object's operations (ClientBinding_*): version gates, opening and closing
// packages, containers from a client's factory, XML trees, the small pass-through words, and
// what each does when a suite cannot be loaded or a word hands out nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "client_kit.h"
#include "host/host.h"

namespace binding_test {
namespace {

// A version query that reports a table with chosen words 5 and 6, or fails.
struct FakeVersion {
    static inline uint32_t table[8] = {8, 0, 0, 0, 0, 0x02040192u, 0x02030025u, 0};
    static inline int32_t result = 0;
    static int32_t Get(uint32_t* packed, const char** text, uint32_t* extra, const uint32_t** t) {
        if (result != 0) return result;
        if (packed) *packed = 0x02040192u;
        if (text) *text = "2.4.402";
        if (extra) *extra = 0;
        if (t) *t = table;
        return 0;
    }
    static void Use(uint32_t word5, uint32_t word6, int32_t r = 0) {
        table[5] = word5;
        table[6] = word6;
        result = r;
        zent::binding::CurrentEntryPoints().getVersion = &Get;
    }
};

// Counts the suite fetches: a gate that fails fetches nothing.
struct FetchCounter {
    static inline int fetches = 0;
    static uint32_t GetAPI(int32_t suite, const uint64_t** table) {
        ++fetches;
        return FakeLibrary::GetAPI(suite, table);
    }
    static void Use() {
        fetches = 0;
        zent::binding::CurrentEntryPoints().getAPI = &GetAPI;
    }
};

using LibraryObjectTest = BindingTest;

// ---- Version gates ------------------------------------------------------------------------

TEST_F(LibraryObjectTest, VersionGatesCompareTableWordsFiveAndSixBeforeAnyCall) {
    const struct {
        uint32_t word5, word6;
        int32_t query;
        bool gateA, gateB;
    } cases[] = {
        {0x02040191u, 0x02030025u, 0, false, false}, {0x02040192u, 0x02030025u, 0, true, true},
        {0x02040192u, 0x02030024u, 0, true, false},  {0x02040192u, 0x02030025u, 1, false, false},
        {0xFFFFFFFFu, 0xFFFFFFFFu, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.word5 << " " << c.word6 << " query " << c.query);
        zent::binding::ResetSuiteCopies();
        FetchCounter::Use();
        FakeVersion::Use(c.word5, c.word6, c.query);
        MemoryStream stream("<Graphic version=\"2.0\" xmlns=\"http://ns.tarvo.com/fxg/2008\"/>");
        zent::CZTReal version;
        xqvs::QVSError* a = ClientBinding_ReadFXGVersion(&stream, version);  // gate A
        EXPECT_EQ(Triple(a), c.gateA ? "null" : "4/6/3");
        if (!c.gateA) {
            EXPECT_EQ(FetchCounter::fetches, 0);
        }
        zent::CKVDFile* file = nullptr;
        const int before = FetchCounter::fetches;
        xqvs::QVSError* b = ClientBinding_OpenKVDFile(nullptr, ZENTROVA_OPEN_READ, file, nullptr, nullptr, nullptr);
        EXPECT_EQ(Triple(b), c.gateB ? "null" : "4/6/3");
        if (!c.gateB) {
            EXPECT_EQ(FetchCounter::fetches, before);
            EXPECT_EQ(file, nullptr);
        } else {
            ASSERT_NE(file, nullptr);
            EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&file, nullptr, nullptr, nullptr)), "null");
        }
    }
}

TEST_F(LibraryObjectTest, AMainSuiteThatCannotBeLoadedStopsEveryLoadingOperation) {
    UseFakeLibrary();
    FakeLibrary::set(ZENTROVA_SUITE_MAIN, Fetch::kOneWordShort);
    zent::CKVDFile* file = nullptr;
    EXPECT_EQ(Triple(ClientBinding_OpenKVDFile(nullptr, 0, file, nullptr, nullptr, nullptr)), "4/3/3");
    MemoryStream stream("<a/>");
    zent::CZTXmlTree* tree = nullptr;
    EXPECT_EQ(Triple(ClientBinding_ParseXmlTree(&stream, tree, nullptr)), "4/3/3");
    bool present = true;
    EXPECT_EQ(Triple(ClientBinding_HasAttribute(nullptr, "x", present)), "4/3/3");
    EXPECT_FALSE(present);
    uint32_t line = 9, column = 9;
    ClientBinding_GetParserPosition(nullptr, line, column);
    EXPECT_EQ(line + column, 0u);
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(tree, nullptr);
}

// ---- Opening and closing packages ---------------------------------------------------------

TEST_F(LibraryObjectTest, ClosingAPackageNullsThePointerExactlyWhenTheProxyIsDeleted) {
    const std::string dir = host::TempDir();
    const std::string good = dir + "/binding-close.kvd";
    const std::string bad = dir + "/no-such-folder/x/binding-close.kvd";
    using CloseFn = xqvs::QVSError* (*)(zent::CKVDFile**, const char*, const char*, const char*);
    const struct {
        const char* name;
        CloseFn close;
        uint32_t mode;
        const char* target;
        const char* result;  // "library" for the library's record
        bool deleted;
    } cases[] = {
        {"mode 3, target", &ClientBinding_CloseKVDFile, ZENTROVA_OPEN_PREPARE, good.c_str(), "null", true},
        {"mode 3, no target", &ClientBinding_CloseKVDFile, ZENTROVA_OPEN_PREPARE, nullptr, "2/9/3", true},
        {"mode 0, target", &ClientBinding_CloseKVDFile, ZENTROVA_OPEN_READ, good.c_str(), "2/9/3", true},
        {"mode 0, no target", &ClientBinding_CloseKVDFile, ZENTROVA_OPEN_READ, nullptr, "null", true},
        {"mode 3, failing save", &ClientBinding_CloseKVDFile, ZENTROVA_OPEN_PREPARE, bad.c_str(), "library", false},
        {"V2 mode 3, target", &ClientBinding_CloseKVDFileV2, ZENTROVA_OPEN_PREPARE, good.c_str(), "null", true},
        {"V2 mode 3, no target", &ClientBinding_CloseKVDFileV2, ZENTROVA_OPEN_PREPARE, nullptr, "2/2/3", false},
        {"V2 mode 0, target", &ClientBinding_CloseKVDFileV2, ZENTROVA_OPEN_READ, good.c_str(), "2/9/3", true},
        {"V2 mode 3, failing save", &ClientBinding_CloseKVDFileV2, ZENTROVA_OPEN_PREPARE, bad.c_str(), "library",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(good.c_str());
        const std::string work = dir + "/binding-close-work.kvd";
        std::remove(work.c_str());
        ASSERT_EQ(EmptyArchive("binding-close"), work);
        zent::CKVDFile* file = nullptr;
        ASSERT_EQ(Triple(ClientBinding_OpenKVDFile(c.mode == ZENTROVA_OPEN_READ ? nullptr : work.c_str(), c.mode, file,
                                                   nullptr, nullptr, nullptr)),
                  "null");
        ASSERT_NE(file, nullptr);
        xqvs::QVSError* r = c.close(&file, c.target, nullptr, nullptr);
        if (std::string(c.result) == "library") {
            EXPECT_NE(r, nullptr);
            EXPECT_NE(Triple(r), "2/9/3");
        } else {
            EXPECT_EQ(Triple(r), c.result);
        }
        EXPECT_EQ(file == nullptr, c.deleted);
        if (file) {
            // The package is still open and the proxy alive: the close can be repeated.
            EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&file, good.c_str(), nullptr, nullptr)), "null");
            EXPECT_EQ(file, nullptr);
        }
    }
    zent::CKVDFile* none = nullptr;
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&none, nullptr, nullptr, nullptr)), "4/4/3");
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFileV2(nullptr, nullptr, nullptr, nullptr)), "4/4/3");
}

TEST_F(LibraryObjectTest, AnOpenThatGivesNoPackageMakesNoProxyAndNullsThePointer) {
    UseFakeLibrary();
    FakeLibrary::patch(ZENTROVA_SUITE_MAIN, ZENTROVA_MAIN_OPEN_KVD_FILE,
                       &NothingOut<const char*, uint32_t, void**, void*, const char*, const ZentrovaFileSystemProcs*>);
    FakeLibrary::patch(ZENTROVA_SUITE_MAIN, ZENTROVA_MAIN_PARSE_XML_TREE,
                       &NothingOut<void*, const ZentrovaInputStreamProcs*, void**>);
    auto* stale = reinterpret_cast<zent::CKVDFile*>(uintptr_t{0x10});
    zent::CKVDFile* file = stale;
    EXPECT_EQ(Triple(ClientBinding_OpenKVDFile(nullptr, 0, file, nullptr, nullptr, nullptr)), "null");
    EXPECT_EQ(file, nullptr);
    auto* staleTree = reinterpret_cast<zent::CZTXmlTree*>(uintptr_t{0x10});
    zent::CZTXmlTree* tree = staleTree;
    MemoryStream stream("<a/>");
    EXPECT_EQ(Triple(ClientBinding_ParseXmlTree(&stream, tree, nullptr)), "null");
    EXPECT_EQ(tree, nullptr);

    // A settings tree the package does not give.
    FakeLibrary::clear();
    FakeLibrary::patch(ZENTROVA_SUITE_PACKAGE, ZENTROVA_KVDFILE_READ_SETTINGS_TREE, &NothingOut<void*, uint32_t, void**>);
    zent::binding::ResetSuiteCopies();
    ASSERT_EQ(Triple(ClientBinding_OpenKVDFile(nullptr, 0, file, nullptr, nullptr, nullptr)), "null");
    ASSERT_NE(file, nullptr);
    tree = staleTree;
    EXPECT_EQ(Triple(file->readSettingsTree(0, tree)), "null");
    EXPECT_EQ(tree, nullptr);
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&file, nullptr, nullptr, nullptr)), "null");
}

TEST_F(LibraryObjectTest, NothingIsOpenedWhoseSuiteCannotBeLoaded) {
    Counted<ZENTROVA_SUITE_MAIN, ZENTROVA_MAIN_OPEN_KVD_FILE, Zentrova_OpenKVDFileProc>::Install();
    FakeLibrary::set(ZENTROVA_SUITE_PACKAGE, Fetch::kResult2);
    zent::CKVDFile* file = nullptr;
    EXPECT_EQ(Triple(ClientBinding_OpenKVDFile(nullptr, 0, file, nullptr, nullptr, nullptr)), "4/3/3");
    EXPECT_EQ((Counted<ZENTROVA_SUITE_MAIN, ZENTROVA_MAIN_OPEN_KVD_FILE, Zentrova_OpenKVDFileProc>::calls), 0);
    EXPECT_EQ(file, nullptr);

    zent::binding::ResetSuiteCopies();
    FakeLibrary::clear();
    Counted<ZENTROVA_SUITE_MAIN, ZENTROVA_MAIN_PARSE_XML_TREE, Zentrova_ParseXmlTreeProc>::Install();
    FakeLibrary::set(ZENTROVA_SUITE_XML_TREE, Fetch::kNullTable);
    MemoryStream stream("<a/>");
    zent::CZTXmlTree* tree = nullptr;
    EXPECT_EQ(Triple(ClientBinding_ParseXmlTree(&stream, tree, nullptr)), "4/3/3");
    EXPECT_EQ((Counted<ZENTROVA_SUITE_MAIN, ZENTROVA_MAIN_PARSE_XML_TREE, Zentrova_ParseXmlTreeProc>::calls), 0);
    EXPECT_EQ(tree, nullptr);
    // The package's settings tree likewise.
    ASSERT_EQ(Triple(ClientBinding_OpenKVDFile(ZENTROVA_SAMPLE_KVD, 0, file, nullptr, nullptr, nullptr)), "null");
    EXPECT_EQ(Triple(file->readSettingsTree(0, tree)), "4/3/3");
    EXPECT_EQ(tree, nullptr);
    EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&file, nullptr, nullptr, nullptr)), "null");
}

// ---- Containers from a client's factory ----------------------------------------------------

// A container that only counts its deletion: the library is not asked to use it.
class CountedContainer : public zent::ICustomContainer {
public:
    static inline int deleted = 0;
    ~CountedContainer() override { ++deleted; }
    uint32_t getPath(const char**) override { return 1; }
    uint32_t saveAs(const char*) override { return 1; }
    uint32_t close() override { return 0; }
    uint32_t getMimeType(const char**) override { return 1; }
    uint32_t setMimeType(const char*) override { return 1; }
    uint32_t getEntryKind(const char*, uint32_t* kind) override {
        *kind = zent::kEntryNone;
        return 0;
    }
    uint32_t getFolder(const char*, zent::ICustomContainerEntry**, uint8_t) override { return 3; }
    uint32_t getFile(const char*, zent::ICustomContainerEntry**, uint8_t) override { return 3; }
    uint32_t getFirstEntry(zent::ICustomContainerEntry** e) override {
        *e = nullptr;
        return 0;
    }
    uint32_t getNextEntry(zent::ICustomContainerEntry** e) override {
        *e = nullptr;
        return 0;
    }
};

class Factory : public zent::ICustomContainerFactory {
public:
    explicit Factory(uint32_t s) : status(s) {}
    uint32_t open(const char* path, uint32_t mode, zent::ICustomContainer** container,
                  xqvs::QVSAllocator* allocator) override {
        seen = std::string(path ? path : "") + " " + std::to_string(mode) + (allocator ? " allocator" : "");
        if (status == 0) *container = made = new CountedContainer;
        return status;
    }
    uint32_t status;
    CountedContainer* made = nullptr;
    std::string seen;
};

void* gPackageFromWord17 = nullptr;
ZentrovaError* HandOutRealPackage(void* container, const ZentrovaContainerProcs* procs, uint32_t, void** package,
                                  const char*) {
    // The library's container procedures reach the client's object.
    uint32_t kind = 9;
    EXPECT_EQ(procs->getEntryKind(container, "x", &kind), 0u);
    EXPECT_EQ(kind, 0u);
    *package = gPackageFromWord17;
    return nullptr;
}

TEST_F(LibraryObjectTest, AContainerFromTheFactoryIsDeletedUnlessAPackageTakesIt) {
    xqvs::QVSAllocator allocator;
    zent::CKVDFile* file = nullptr;
    EXPECT_EQ(Triple(ClientBinding_OpenKVDFileFromContainer("p", 0, file, nullptr, nullptr, nullptr)), "4/4/3");
    Factory refusing(1);
    EXPECT_EQ(Triple(ClientBinding_OpenKVDFileFromContainer("p", 0, file, &refusing, nullptr, &allocator)), "3/2/3");
    EXPECT_EQ(refusing.seen, "p 0 allocator");
    EXPECT_EQ(file, nullptr);

    using Open17 = Zentrova_OpenKVDFileFromContainerProc;
    const struct {
        const char* name;
        Open17 word;
        const char* result;
        bool containerDeleted;
    } cases[] = {
        {"word 17 fails", &Failing<void*, const ZentrovaContainerProcs*, uint32_t, void**, const char*>, "3/77/3", true},
        {"word 17 gives no package", &NothingOut<void*, const ZentrovaContainerProcs*, uint32_t, void**, const char*>,
         "null", true},
        {"word 17 gives a package", &HandOutRealPackage, "null", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zent::binding::ResetSuiteCopies();
        UseFakeLibrary();
        FakeLibrary::clear();
        FakeLibrary::patch(ZENTROVA_SUITE_MAIN, ZENTROVA_MAIN_OPEN_KVD_FILE_FROM_CONTAINER, c.word);
        // A real (empty) package for the last case to stand for what the container holds.
        zent::CKVDFile* real = nullptr;
        ASSERT_EQ(Triple(ClientBinding_OpenKVDFile(nullptr, 0, real, nullptr, nullptr, nullptr)), "null");
        gPackageFromWord17 = real->handle;
        CountedContainer::deleted = 0;
        Factory factory(0);
        file = reinterpret_cast<zent::CKVDFile*>(uintptr_t{0x10});
        EXPECT_EQ(Triple(ClientBinding_OpenKVDFileFromContainer("p", 1, file, &factory, nullptr, &allocator)),
                  c.result);
        EXPECT_EQ(CountedContainer::deleted, c.containerDeleted ? 1 : 0);
        if (c.containerDeleted) {
            if (std::string(c.result) == "null") {
                EXPECT_EQ(file, nullptr);
            }
            EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&real, nullptr, nullptr, nullptr)), "null");
        } else {
            ASSERT_NE(file, nullptr);
            EXPECT_EQ(file->handle, real->handle);
            EXPECT_EQ(file->openMode, 1u);
            EXPECT_EQ(file->allocator, &allocator);
            delete file;  // the package stays open: closed once, through the other proxy
            EXPECT_EQ(Triple(ClientBinding_CloseKVDFile(&real, nullptr, nullptr, nullptr)), "null");
            delete factory.made;
        }
    }
}

// ---- XML trees and pass-through words ------------------------------------------------------

TEST_F(LibraryObjectTest, ATreeParsedFromAClientStreamIsReleasedOnce) {
    Counted<ZENTROVA_SUITE_XML_TREE, ZENTROVA_XML_TREE_DESTROY, ZTXmlTree_DestroyProc>::Install();
    MemoryStream stream("<root a=\"1\"><child b=\"two\">text</child></root>");
    xqvs::QVSAllocator allocator;
    zent::CZTXmlTree* tree = nullptr;
    ASSERT_EQ(Triple(ClientBinding_ParseXmlTree(&stream, tree, &allocator)), "null");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->allocator, &allocator);
    uint32_t count = 0;
    tree->getElementCount(count);
    EXPECT_EQ(count, 2u);
    const char* name = nullptr;
    const char* value = nullptr;
    uint32_t number = 0;
    zent::XmlAttributeMap attributes;
    EXPECT_EQ(Triple(tree->getElement(1, name, value, number, attributes)), "null");
    EXPECT_STREQ(name, "child");
    EXPECT_EQ(attributes.at("b"), "two");
    EXPECT_EQ(Triple(ClientBinding_DestroyObject(&tree)), "null");
    EXPECT_EQ(tree, nullptr);
    EXPECT_EQ(Triple(ClientBinding_DestroyObject(&tree)), "null");
    EXPECT_EQ(Triple(ClientBinding_DestroyObject(nullptr)), "null");
    EXPECT_EQ((Counted<ZENTROVA_SUITE_XML_TREE, ZENTROVA_XML_TREE_DESTROY, ZTXmlTree_DestroyProc>::calls), 1);
}

TEST_F(LibraryObjectTest, TheFXGVersionIsARealWithoutText) {
    MemoryStream stream("<Graphic version=\"2.0\" xmlns=\"http://ns.tarvo.com/fxg/2008\"/>");
    zent::CZTReal version(7.0, "7.0");
    ASSERT_EQ(Triple(ClientBinding_ReadFXGVersion(&stream, version)), "null");
    EXPECT_EQ(version.getValue(), 2.0);
    EXPECT_EQ(version.getText(), nullptr);
}

TEST_F(LibraryObjectTest, FailingPassThroughWordsLeaveTheirOutValuesEmpty) {
    UseFakeLibrary();
    FakeLibrary::patch(ZENTROVA_SUITE_MAIN, ZENTROVA_MAIN_HAS_ATTRIBUTE, &Failing<void*, const char*, uint32_t*>);
    FakeLibrary::patch(ZENTROVA_SUITE_MAIN, ZENTROVA_MAIN_GET_PARSER_POSITION, &Failing<void*, uint32_t*, uint32_t*>);
    bool present = true;
    EXPECT_EQ(Triple(ClientBinding_HasAttribute(nullptr, "x", present)), "3/77/3");
    EXPECT_FALSE(present);
    uint32_t line = 5, column = 6;
    ClientBinding_GetParserPosition(nullptr, line, column);
    EXPECT_EQ(line, 0u);
    EXPECT_EQ(column, 0u);
    const char* text = "stale";
    EXPECT_NE(ClientBinding_GetCurrentChecksum(nullptr, text), nullptr) << "the library's record for no writer";
}

TEST_F(LibraryObjectTest, TheBindingsOwnRecordsHaveOnlyTheirThreeValues) {
    xqvs::QVSError* r = ClientBinding_ReportWrongState();
    EXPECT_EQ(Triple(r), "2/9/3");
    EXPECT_TRUE(r->line == 0 && r->column == 0 && r->message == nullptr && r->elementName == nullptr &&
                r->reserved[0] == 0);
    EXPECT_EQ(ClientBinding_ReportWrongState(), r);
    zent::CZentrova* object = new zent::CZentrova;
    delete object;
}

}  // namespace
}  // namespace binding_test
