// Library folders and items: iteration, look-up, the item operations a host calls, and
// adding, deleting, renaming and copying folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/package/kvd_file_kit.h"

namespace {

using namespace kvdt;
using Paths = std::vector<std::string>;

const Rec kLookupFailed{3, 9, 0};
const Rec kAddFailed{2, 17, 0};
const Rec kDeleteFailed{2, 18, 0};
const Rec kCopyFailed{2, 19, 0};
const Rec kRenameFailed{2, 20, 0};

class Items : public PackageTest {
protected:
    void SetUp() override {
        mem.putFolder("LIBRARY/");
        mem.putFile("LIBRARY/a.xml", "<a/>");
        mem.putFolder("LIBRARY/sub/");
        mem.putFile("LIBRARY/sub/b.xml", "<b/>");
        mem.putFolder("LIBRARYX/");
        mem.putFile("LIBRARYX/c.xml", "<c/>");
        mem.putFile("LIBRARY.xml", "<d/>");
        mem.putFolder("bin/");
        mem.putFile("bin/m.dat", "m");
        mem.items["LIBRARY/sub/b.xml"].hasTime = true;
        mem.items["LIBRARY/sub/b.xml"].time = 0x5A21632E;
        openOver();
    }
    ZentrovaError* deleteFolder(void* item) {
        return P<KVDFile_DeleteLibraryFolderProc>(s.pkg, ZENTROVA_KVDFILE_DELETE_LIBRARY_FOLDER)(package, item);
    }
    ZentrovaError* renameFolder(void* item, const char* name, uint32_t folder = 0) {
        return P<KVDFile_RenameLibraryFolderProc>(s.pkg, ZENTROVA_KVDFILE_RENAME_LIBRARY_FOLDER)(package, item, name,
                                                                                                folder);
    }
    ZentrovaError* copyFolder(void* item, const char* name, void** out, uint32_t overwrite, uint32_t folder = 0) {
        return P<KVDFile_CopyLibraryFolderProc>(s.pkg, ZENTROVA_KVDFILE_COPY_LIBRARY_FOLDER)(package, item, name, out,
                                                                                            overwrite, folder);
    }
    void* find(const char* name, uint32_t folder = 0) {
        void* item = nullptr;
        EXPECT_EQ(R(findItem(name, &item, folder)), kOk) << name;
        return item;
    }
    Paths under(const std::string& prefix) const {
        Paths out;
        for (const std::string& p : mem.list())
            if (p.compare(0, prefix.size(), prefix) == 0) out.push_back(p);
        return out;
    }
};

// Files at any depth under the folder, in the container's order; never a folder, never a
// sibling whose name only begins the same way.
TEST_F(Items, IterationStaysInsideTheFolder) {
    EXPECT_EQ(walk(ZENTROVA_FOLDER_LIBRARY), (Paths{"LIBRARY/a.xml", "LIBRARY/sub/b.xml"}));
    EXPECT_EQ(walk(ZENTROVA_FOLDER_BIN), (Paths{"bin/m.dat"}));
    EXPECT_EQ(walk(ZENTROVA_FOLDER_SCRIPTS), Paths{});
    void* item = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(CC(nextItem(nullptr, &item, 5)), kLookupFailed);
    EXPECT_EQ(CC(nextItem(nullptr, nullptr, 0)), kLookupFailed);
    mem.failOn("getNextEntry", 4);
    EXPECT_EQ(CC(nextItem(nullptr, &item, 0)), kLookupFailed);
}

TEST_F(Items, FindAndTheItemOperations) {
    void* item = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(R(findItem("none.xml", &item)), kOk);
    EXPECT_EQ(item, nullptr);

    void* folder = find("sub");
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(Ops(folder).isFolder(folder), 1);
    EXPECT_EQ(Ops(folder).getSize(folder), ~uint64_t(0));
    EXPECT_EQ(Ops(folder).getCompressedSize(folder), ~uint64_t(0));
    EXPECT_EQ(ItemPath(folder), "LIBRARY/sub/");

    void* file = find("sub/b.xml");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Ops(file).isFolder(file), 0);
    EXPECT_EQ(ItemPath(file), "LIBRARY/sub/b.xml");
    EXPECT_EQ(Ops(file).getSize(file), 4u);
    uint32_t time = 0, crc = 0;
    EXPECT_EQ(Ops(file).getModificationTime(file, &time), 1);
    EXPECT_EQ(time, 0x5A21632Eu);
    EXPECT_EQ(Ops(file).getCRC32(file, &crc), 1);
    EXPECT_EQ(crc, host::Crc32("<b/>", 4));
    EXPECT_EQ(Ops(file).remove(file), 1);
    EXPECT_FALSE(mem.isFile("LIBRARY/sub/b.xml"));
    EXPECT_EQ(Ops(file).remove(file), 0);  // gone already: a failure, nothing thrown

    EXPECT_NE(find("m.dat", ZENTROVA_FOLDER_BIN), nullptr);
    EXPECT_EQ(CC(findItem("../LIBRARYX/c.xml", &item)), kLookupFailed);
    EXPECT_EQ(CC(findItem("a.xml", &item, 5)), kLookupFailed);
    EXPECT_EQ(CC(findItem("a.xml", nullptr)), kLookupFailed);
}

TEST_F(Items, AddAndDeleteFolders) {
    void* added = nullptr;
    ASSERT_EQ(R(addFolder("new", &added)), kOk);
    EXPECT_TRUE(mem.isFolder("LIBRARY/new/"));
    EXPECT_EQ(Ops(added).isFolder(added), 1);
    ASSERT_EQ(R(addFolder("new", &added)), kOk);  // an existing folder is success
    EXPECT_EQ(CC(addFolder("x", &added, 7)), kAddFailed);
    EXPECT_EQ(CC(addFolder("../x", &added)), kAddFailed);
    EXPECT_EQ(CC(addFolder("x", nullptr)), kAddFailed);
    EXPECT_FALSE(mem.isFolder("x/"));

    mem.calls.clear();
    EXPECT_EQ(CC(deleteFolder(find("a.xml"))), kDeleteFailed);
    EXPECT_EQ(CC(deleteFolder(nullptr)), kDeleteFailed);
    EXPECT_TRUE(mem.changingCalls().empty());
    EXPECT_TRUE(mem.isFile("LIBRARY/a.xml"));
    ASSERT_EQ(R(deleteFolder(find("sub"))), kOk);
    EXPECT_EQ(under("LIBRARY/sub"), Paths{});
    EXPECT_TRUE(mem.isFile("LIBRARY/a.xml"));
}

// A move onto itself, below itself or onto a folder holding it would remove what it moves:
// refused before anything changes. An empty name names LIBRARY/ itself.
TEST_F(Items, RenameRefusesOverlaps) {
    mem.putFolder("LIBRARY/sub/deep/");
    void* sub = find("sub");
    void* deep = find("sub/deep");
    const Paths before = mem.list();
    mem.calls.clear();
    struct Case {
        void* item;
        const char* name;
    } cases[] = {
        {sub, "sub"}, {sub, "sub/"}, {sub, "sub/inner"}, {sub, ""}, {deep, "sub"}, {deep, ""},
        {find("a.xml"), "z"}, {nullptr, "z"}, {sub, "../z"},
    };
    for (const Case& c : cases) EXPECT_EQ(CC(renameFolder(c.item, c.name)), kRenameFailed) << c.name;
    EXPECT_EQ(CC(renameFolder(sub, "z", 5)), kRenameFailed);
    EXPECT_TRUE(mem.changingCalls().empty());
    EXPECT_EQ(mem.list(), before);

    ASSERT_EQ(R(renameFolder(sub, "moved")), kOk);
    EXPECT_EQ(under("LIBRARY/sub"), Paths{});
    EXPECT_EQ(under("LIBRARY/moved/"), (Paths{"LIBRARY/moved/", "LIBRARY/moved/b.xml", "LIBRARY/moved/deep/"}));
    EXPECT_EQ(mem.fileData("LIBRARY/moved/b.xml"), "<b/>");
}

TEST_F(Items, CopyKeepsTimesAndHonoursOverwrite) {
    void* sub = find("sub");
    void* copy = nullptr;
    ASSERT_EQ(R(copyFolder(sub, "copy", &copy, 0)), kOk);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(ItemPath(copy), "LIBRARY/copy/");
    EXPECT_EQ(mem.fileData("LIBRARY/copy/b.xml"), "<b/>");
    EXPECT_EQ(mem.items["LIBRARY/copy/b.xml"].time, 0x5A21632Eu);
    EXPECT_TRUE(mem.isFile("LIBRARY/sub/b.xml"));

    // Overwrite counts only as exactly 1.
    mem.putFile("LIBRARY/copy/extra", "e");
    EXPECT_EQ(CC(copyFolder(sub, "copy", &copy, 2)), kCopyFailed);
    EXPECT_TRUE(mem.isFile("LIBRARY/copy/extra"));
    ASSERT_EQ(R(copyFolder(sub, "copy", &copy, 1)), kOk);
    EXPECT_FALSE(mem.isFile("LIBRARY/copy/extra"));

    mem.calls.clear();
    for (const char* name : {"sub", "sub/in", "", "../c"}) {
        EXPECT_EQ(CC(copyFolder(sub, name, &copy, 1)), kCopyFailed) << name;
    }
    EXPECT_EQ(CC(copyFolder(find("a.xml"), "f", &copy, 1)), kCopyFailed);
    EXPECT_EQ(CC(copyFolder(sub, "f", nullptr, 1)), kCopyFailed);
    EXPECT_EQ(CC(copyFolder(sub, "f", &copy, 1, 9)), kCopyFailed);
    EXPECT_TRUE(mem.changingCalls().empty());
    EXPECT_TRUE(mem.isFile("LIBRARY/sub/b.xml"));
}

// A host that answers an entry kind the interface does not have (0 none, 1 folder, 2 file)
// for a file: the words that ask for it are refused with their record, instead of passing
// the file over as if it were not there (its listing, its look-up) or writing over it.
TEST(EntryKinds, AKindOutsideTheInterfaceIsRefused) {
    for (uint32_t kind : {3u, 7u, 0xFFFFFFFFu}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        Suites s;
        host::MemoryContainer mem;
        mem.putFolder("LIBRARY/");
        mem.putFile("LIBRARY/a.xml", "<a/>");
        mem.putFile("LIBRARY/b.xml", "<b/>");
        mem.putFile("PublishSettings.xml", "<p/>");
        Interposer odd(mem);
        void* package = nullptr;
        ASSERT_EQ(R(P<Zentrova_OpenKVDFileFromContainerProc>(s.main, 17)(odd.context(), odd.procs(), 0, &package,
                                                                         nullptr)),
                  kOk);
        Interposer::kind = kind;
        Interposer::kindPath = "LIBRARY/a.xml";
        void* item = nullptr;
        EXPECT_EQ(CC(P<KVDFile_GetNextItemProc>(s.pkg, 11)(package, nullptr, &item, 0)), kLookupFailed);
        EXPECT_EQ(item, nullptr);
        EXPECT_EQ(CC(P<KVDFile_FindItemProc>(s.pkg, 12)(package, "a.xml", &item, 0)), kLookupFailed);
        EXPECT_EQ(item, nullptr);
        HostOut out;
        EXPECT_EQ(CC(P<KVDFile_OpenFileForWritingProc>(s.pkg, 15)(package, "a.xml", &out.context, &out.tablePtr, 1, 1,
                                                                  0, nullptr, 0)),
                  (Rec{2, 10, 0}));
        void* writer = nullptr;
        EXPECT_EQ(CC(P<KVDFile_OpenDocumentWriterProc>(s.pkg, 4)(package, "a.xml", 1, 1, &writer)), (Rec{2, 15, 0}));
        EXPECT_EQ(writer, nullptr);
        EXPECT_EQ(mem.fileData("LIBRARY/a.xml"), "<a/>");
        Interposer::kindPath = "PublishSettings.xml";
        HostIn in;
        EXPECT_EQ(CC(P<KVDFile_OpenSettingsForReadingProc>(s.pkg, 18)(package, ZENTROVA_SETTINGS_PUBLISH, &in.context,
                                                                      &in.tablePtr)),
                  kLookupFailed);
        void* tree = nullptr;
        EXPECT_EQ(CC(P<KVDFile_ReadSettingsTreeProc>(s.pkg, 31)(package, ZENTROVA_SETTINGS_PUBLISH, &tree)),
                  kLookupFailed);
        Interposer::kindPath.clear();
        EXPECT_EQ(R(P<KVDFile_FindItemProc>(s.pkg, 12)(package, "a.xml", &item, 0)), kOk);
        EXPECT_NE(item, nullptr);
        EXPECT_EQ(R(P<Zentrova_CloseKVDFileProc>(s.main, 9)(package)), kOk);
        EXPECT_EQ(mem.liveEntries, 0);
        EXPECT_EQ(mem.liveStreams, 0);
    }
}

// A flat host container may hold names in spellings the name-taking words do not take as
// they stand: a doubled or "." segment (looked up in its normal form, which a flat container
// need not hold) or a name within the folder that starts like a drive ("x:dat"). The listing
// leaves those out, also where the normal form is another stored file's; every item it
// gives is found and opened by its name within the folder and reads that file's bytes. The
// files left out stay stored: a save keeps every entry.
class ListedNames : public PackageTest {};

TEST_F(ListedNames, EveryListedNameOpensTheFileItNames) {
    struct Case {
        const char* path;
        uint32_t folder;
        bool listed;
    };
    const Case cases[] = {
        {"LIBRARY/ok.xml", ZENTROVA_FOLDER_LIBRARY, true},
        {"LIBRARY/sub/in.xml", ZENTROVA_FOLDER_LIBRARY, true},
        {"LIBRARY//x.xml", ZENTROVA_FOLDER_LIBRARY, false},
        {"LIBRARY//ok.xml", ZENTROVA_FOLDER_LIBRARY, false},  // its normal form is another file's
        {"LIBRARY/./y.xml", ZENTROVA_FOLDER_LIBRARY, false},
        {"LIBRARY/sub//z.xml", ZENTROVA_FOLDER_LIBRARY, false},
        {"scripts//m.as", ZENTROVA_FOLDER_SCRIPTS, false},
        {"scripts/m.as", ZENTROVA_FOLDER_SCRIPTS, true},
        {"bin/x:dat", ZENTROVA_FOLDER_BIN, false},
        {"bin/C:/d.dat", ZENTROVA_FOLDER_BIN, false},
        {"bin/sub/x:dat", ZENTROVA_FOLDER_BIN, true},  // a colon further in is no drive
    };
    for (const char* folder : {"LIBRARY/", "bin/", "scripts/"}) mem.putFolder(folder);
    for (const Case& c : cases) mem.putFile(c.path, std::string("bytes of ") + c.path);
    const std::map<std::string, host::MemoryContainer::Item> stored = mem.items;
    openOver();
    const std::string tops[] = {"LIBRARY/", "bin/", "reserved/", "scripts/", "publishtemplates/"};
    for (uint32_t folder : {0u, 1u, 3u}) {
        Paths expected;
        for (const Case& c : cases)
            if (c.folder == folder && c.listed) expected.push_back(c.path);
        Paths listed = walk(folder);
        for (const std::string& path : listed) {
            SCOPED_TRACE(path);
            ASSERT_EQ(path.compare(0, tops[folder].size(), tops[folder]), 0);
            const std::string name = path.substr(tops[folder].size());
            void* found = nullptr;
            EXPECT_EQ(R(findItem(name.c_str(), &found, folder)), kOk);
            if (found) {
                EXPECT_EQ(ItemPath(found), path);
            } else {
                ADD_FAILURE() << "not found by its name";
            }
            HostIn in;
            EXPECT_EQ(R(openFileIn(name.c_str(), in, folder)), kOk);
            if (in.context) {
                EXPECT_EQ(in.readAll(), "bytes of " + path);
                in.close();
            }
        }
        std::sort(listed.begin(), listed.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed, expected) << "folder " << folder;
    }
    ASSERT_EQ(R(P<Zentrova_SaveKVDFileProc>(s.main, ZENTROVA_MAIN_SAVE_KVD_FILE)(package, "saved", nullptr, nullptr)),
              kOk);
    for (const auto& entry : stored) {
        SCOPED_TRACE(entry.first);
        ASSERT_EQ(mem.savedItems.count(entry.first), 1u);
        EXPECT_EQ(mem.savedItems.at(entry.first).data, entry.second.data);
    }
}

}  // namespace
