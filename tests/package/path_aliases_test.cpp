// Entry paths spelled another way ("a/./b", "a//b", "./a", a closing "/") through the words
// that move entries, over three containers: one in memory, which keeps such spellings apart
// as different names; one over a folder, whose file system resolves them to the same file;
// and a zip package. Every comparison the words make is on the form the container resolves,
// so a move onto itself is refused (or, for a file renamed onto itself, is the nothing it
// asks for) and nothing is emptied or removed; the container only ever sees the normal form.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "host/test_files.h"
#include "tests/package/kvd_file_kit.h"

namespace {

using namespace kvdt;
namespace fs = std::filesystem;
using Paths = std::vector<std::string>;

enum class Store { kMemory, kFolder, kZip };

const char* Name(Store k) { return k == Store::kMemory ? "memory" : k == Store::kFolder ? "folder" : "zip"; }

const std::string kSymbol = "<DOMSymbolItem name=\"Symbol 1\"/>";
const std::string kPart = "<a/>";

class PathAliases : public ::testing::TestWithParam<Store> {
protected:
    void SetUp() override {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '_');
        dir = host::TempDir() + "/aliases_" + test;
        fs::remove_all(dir);
        fs::create_directories(dir);
        switch (GetParam()) {
            case Store::kMemory:
                mem.putFolder("LIBRARY/");
                mem.putFile("LIBRARY/Symbol 1.xml", kSymbol);
                mem.putFolder("LIBRARY/sub/");
                mem.putFile("LIBRARY/sub/a.xml", kPart);
                openOver(mem.context(), mem.procs());
                break;
            case Store::kFolder:
                fs::create_directories(dir + "/pkg/LIBRARY/sub");
                host::WriteFile(dir + "/pkg/LIBRARY/Symbol 1.xml", kSymbol);
                host::WriteFile(dir + "/pkg/LIBRARY/sub/a.xml", kPart);
                folder = std::make_unique<host::FolderContainer>(dir + "/pkg");
                openOver(folder->context(), folder->procs());
                break;
            case Store::kZip: {
                const std::string file = dir + "/p.kvd";
                ASSERT_EQ(R(P<Zentrova_OpenKVDFileProc>(s.main, 7)(file.c_str(), 1, &package, nullptr, nullptr, nullptr)),
                          kOk);
                void* item = nullptr;
                ASSERT_EQ(R(P<KVDFile_AddLibraryFolderProc>(s.pkg, 7)(package, "sub", &item, 0)), kOk);
                write("Symbol 1.xml", kSymbol);
                write("sub/a.xml", kPart);
                ASSERT_EQ(R(P<Zentrova_CloseKVDFileProc>(s.main, 9)(package)), kOk);
                ASSERT_EQ(R(P<Zentrova_OpenKVDFileProc>(s.main, 7)(file.c_str(), 0, &package, nullptr, nullptr, nullptr)),
                          kOk);
                break;
            }
        }
        ASSERT_NE(package, nullptr);
    }
    void TearDown() override {
        if (package) {
            EXPECT_EQ(R(P<Zentrova_CloseKVDFileProc>(s.main, 9)(package)), kOk);
        }
        EXPECT_EQ(mem.liveStreams, 0);
        if (folder) {
            EXPECT_EQ(folder->liveStreams, 0);
        }
    }
    void openOver(void* context, const ZentrovaContainerProcs* procs) {
        ASSERT_EQ(R(P<Zentrova_OpenKVDFileFromContainerProc>(s.main, 17)(context, procs, 0, &package, nullptr)), kOk);
    }
    void write(const char* name, const std::string& data) {
        HostOut out;
        ASSERT_EQ(R(P<KVDFile_OpenFileForWritingProc>(s.pkg, 15)(package, name, &out.context, &out.tablePtr, 1, 1, 0,
                                                               nullptr, 0)),
                  kOk);
        EXPECT_TRUE(out.write(data));
        EXPECT_EQ(out.close(), 0u);
    }
    // A file under LIBRARY/, or nothing when it cannot be opened.
    std::optional<std::string> read(const char* name) {
        HostIn in;
        if (P<KVDFile_OpenFileForReadingProc>(s.pkg, 13)(package, name, &in.context, &in.tablePtr, 0)) return {};
        std::string data = in.readAll();
        in.close();
        return data;
    }
    Paths files() {
        Paths paths;
        void* previous = nullptr;
        for (;;) {
            void* item = nullptr;
            ZentrovaError* e = P<KVDFile_GetNextItemProc>(s.pkg, 11)(package, previous, &item, 0);
            if (previous) Ops(previous).destroy(previous);
            EXPECT_EQ(R(e), kOk);
            if (e || !item) break;
            paths.push_back(ItemPath(item));
            previous = item;
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    // The folder item of LIBRARY/sub/ (a zip package knows its folders by the closing "/").
    void* sub() {
        void* item = nullptr;
        EXPECT_EQ(R(P<KVDFile_FindItemProc>(s.pkg, 12)(package, "sub/", &item, 0)), kOk);
        EXPECT_NE(item, nullptr);
        return item;
    }
    // No path in the memory container's calls is spelled another way than its normal form.
    void expectOnlyNormalPaths() {
        for (const std::string& call : mem.calls) {
            const size_t space = call.find(' ');
            if (space == std::string::npos) continue;
            const std::string args = call.substr(space + 1);
            EXPECT_EQ(args.find("/./"), std::string::npos) << call;
            EXPECT_EQ(args.find("//"), std::string::npos) << call;
            EXPECT_NE(args.rfind("./", 0), 0u) << call;
        }
    }

    Suites s;
    host::MemoryContainer mem;
    std::unique_ptr<host::FolderContainer> folder;
    std::string dir;
    void* package = nullptr;
};

// Each word with each spelling of the entry it starts from: refused, or (a file renamed onto
// itself) done as nothing; both parts keep their data and no entry is added.
TEST_P(PathAliases, AMoveOntoItselfIsRefusedWhateverItsSpelling) {
    enum Word { kRenameFile = 6, kRenameFolder = 9, kCopyFolder = 10 };
    struct Case {
        Word word;
        const char* from;  // word 6 only
        const char* to;
        Rec expected;
    };
    const Rec ok{}, renameFailed{2, 16, 0}, folderRenameFailed{2, 20, 0}, copyFailed{2, 19, 0};
    const std::vector<Case> cases = {
        {kRenameFile, "LIBRARY/Symbol 1.xml", "LIBRARY/./Symbol 1.xml", ok},
        {kRenameFile, "LIBRARY/Symbol 1.xml", "LIBRARY//Symbol 1.xml", ok},
        {kRenameFile, "LIBRARY/Symbol 1.xml", "./LIBRARY/Symbol 1.xml", ok},
        {kRenameFile, "LIBRARY/./Symbol 1.xml", "LIBRARY/Symbol 1.xml", ok},
        {kRenameFile, "LIBRARY/Symbol 1.xml", "LIBRARY/Symbol 1.xml/", renameFailed},
        {kRenameFile, "LIBRARY/Symbol 1.xml", "LIBRARY/sub/../Symbol 1.xml", renameFailed},
        {kRenameFolder, nullptr, "./sub", folderRenameFailed},
        {kRenameFolder, nullptr, "sub/.", folderRenameFailed},
        {kRenameFolder, nullptr, ".//sub", folderRenameFailed},
        {kRenameFolder, nullptr, "sub//", folderRenameFailed},
        {kRenameFolder, nullptr, "./sub/", folderRenameFailed},
        {kRenameFolder, nullptr, "sub/./inner", folderRenameFailed},
        {kRenameFolder, nullptr, ".", folderRenameFailed},
        {kCopyFolder, nullptr, "./sub", copyFailed},
        {kCopyFolder, nullptr, "sub/.", copyFailed},
        {kCopyFolder, nullptr, ".//sub", copyFailed},
        {kCopyFolder, nullptr, "sub//", copyFailed},
        {kCopyFolder, nullptr, "./sub/", copyFailed},
        {kCopyFolder, nullptr, "sub//inner", copyFailed},
        {kCopyFolder, nullptr, "", copyFailed},
    };
    const Paths before = files();
    ASSERT_EQ(before, (Paths{"LIBRARY/Symbol 1.xml", "LIBRARY/sub/a.xml"}));
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(Name(GetParam())) + ": word " + std::to_string(k.word) + " " +
                     (k.from ? k.from : "sub") + " -> \"" + k.to + "\"");
        ZentrovaError* e = nullptr;
        void* made = nullptr;
        switch (k.word) {
            case kRenameFile: e = P<KVDFile_RenameFileProc>(s.pkg, 6)(package, k.from, k.to); break;
            case kRenameFolder: e = P<KVDFile_RenameLibraryFolderProc>(s.pkg, 9)(package, sub(), k.to, 0); break;
            case kCopyFolder: e = P<KVDFile_CopyLibraryFolderProc>(s.pkg, 10)(package, sub(), k.to, &made, 1, 0); break;
        }
        EXPECT_EQ(CC(e), k.expected);
        EXPECT_EQ(made, nullptr);
        EXPECT_EQ(read("Symbol 1.xml"), kSymbol);
        EXPECT_EQ(read("sub/a.xml"), kPart);
        EXPECT_EQ(files(), before);
    }
    if (folder) {
        EXPECT_EQ(host::ReadFile(dir + "/pkg/LIBRARY/Symbol 1.xml"), kSymbol);
        EXPECT_EQ(host::ReadFile(dir + "/pkg/LIBRARY/sub/a.xml"), kPart);
    }
    expectOnlyNormalPaths();
}

// A move that goes somewhere else is made as the plain spelling would make it: the entries
// it makes have normal names, which the listing gives and the look-ups open.
TEST_P(PathAliases, OtherSpellingsOfANewPlaceMakeItsNormalName) {
    EXPECT_EQ(R(P<KVDFile_RenameFileProc>(s.pkg, 6)(package, "LIBRARY/Symbol 1.xml", "LIBRARY/.//Symbol 2.xml")), kOk);
    void* copy = nullptr;
    EXPECT_EQ(R(P<KVDFile_CopyLibraryFolderProc>(s.pkg, 10)(package, sub(), ".//copy/", &copy, 0, 0)), kOk);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(ItemPath(copy), "LIBRARY/copy/");
    EXPECT_EQ(R(P<KVDFile_RenameLibraryFolderProc>(s.pkg, 9)(package, sub(), "./moved//", 0)), kOk);
    EXPECT_EQ(files(), (Paths{"LIBRARY/Symbol 2.xml", "LIBRARY/copy/a.xml", "LIBRARY/moved/a.xml"}));
    EXPECT_EQ(read("./Symbol 2.xml"), kSymbol);
    EXPECT_EQ(read("copy//a.xml"), kPart);
    EXPECT_EQ(read("moved/a.xml"), kPart);
    EXPECT_EQ(read("Symbol 1.xml"), std::nullopt);
    if (GetParam() == Store::kMemory) {
        EXPECT_TRUE(mem.isFile("LIBRARY/Symbol 2.xml"));
        EXPECT_TRUE(mem.isFile("LIBRARY/moved/a.xml"));
        expectOnlyNormalPaths();
    }
}

INSTANTIATE_TEST_SUITE_P(Containers, PathAliases, ::testing::Values(Store::kMemory, Store::kFolder, Store::kZip),
                         [](const ::testing::TestParamInfo<Store>& info) { return std::string(Name(info.param)); });

}  // namespace
