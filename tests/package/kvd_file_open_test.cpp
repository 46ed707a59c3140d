// Opening, saving and closing packages through the main suite (words 7, 8, 9, 17, 18),
// over the test kit's memory container.
#include <gtest/gtest.h>

#include "tests/package/kvd_file_kit.h"

namespace {

using namespace kvdt;
using Calls = std::vector<std::string>;

const Rec kOpenFailed{3, 2, 3};
const Rec kCloseFailed{3, 5, 3};
const Rec kSaveFailed{3, 4, 3};

class OpenSaveClose : public PackageTest {
protected:
    ZentrovaError* open17(uint32_t mode, const char* marker, void** out) {
        return P<Zentrova_OpenKVDFileFromContainerProc>(s.main, ZENTROVA_MAIN_OPEN_KVD_FILE_FROM_CONTAINER)(
            mem.context(), mem.procs(), mode, out, marker);
    }
    ZentrovaError* save(int word, const char* target, const char* marker, const char* drop) {
        return P<Zentrova_SaveKVDFileProc>(s.main, word)(package, target, marker, drop);
    }
    ZentrovaError* open7(const char* path, uint32_t mode, void** out, void* fsContext = nullptr,
                         const ZentrovaFileSystemProcs* fs = nullptr) {
        return P<Zentrova_OpenKVDFileProc>(s.main, ZENTROVA_MAIN_OPEN_KVD_FILE)(path, mode, out, fsContext, "", fs);
    }
};

// What each mode writes at the open, and only what is missing.
TEST_F(OpenSaveClose, SetUpByMode) {
    const Calls all = {
        "setMimeType application/vnd.tarvo.kvd", "setCompressed PROXY 0", "openOutputStream PROXY",
        "createFolder LIBRARY/", "createFolder META-INF/", "createFolder publishtemplates/",
    };
    struct Case {
        uint32_t mode;
        const char* marker;
        bool foldersThere;
        Calls changing;
        bool markerWritten;
    } cases[] = {
        {1, "PROXY", false, all, true},
        {1, "", false, {all[0], all[3], all[4], all[5]}, false},
        {1, nullptr, true, {all[0]}, false},
        {3, "PROXY", false, {all[0], all[3], all[4], all[5]}, false},
        {3, "PROXY", true, {all[0]}, false},
        {0, "PROXY", false, {}, false},
        {2, "PROXY", false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " marker " + (c.marker ? c.marker : "(null)"));
        host::MemoryContainer m;
        if (c.foldersThere) {
            m.putFolder("LIBRARY/");
            m.putFolder("META-INF/");
            m.putFolder("publishtemplates/");
        }
        void* pkg = nullptr;
        ZentrovaError* e = P<Zentrova_OpenKVDFileFromContainerProc>(s.main, 17)(m.context(), m.procs(), c.mode,
                                                                                &pkg, c.marker);
        ASSERT_EQ(R(e), kOk);
        EXPECT_EQ(m.changingCalls(), c.changing);
        EXPECT_EQ(m.isFile("PROXY"), c.markerWritten);
        if (c.markerWritten) {
            EXPECT_EQ(m.fileData("PROXY"), "PROXY-RT5");
            EXPECT_FALSE(m.items["PROXY"].compressed);
        }
        if (c.mode == 1 || c.mode == 3) {
            EXPECT_EQ(m.mimeType, "application/vnd.tarvo.kvd");
            EXPECT_TRUE(m.isFolder("publishtemplates/"));
        }
        EXPECT_EQ(R(P<Zentrova_CloseKVDFileProc>(s.main, 9)(pkg)), kOk);
        EXPECT_EQ(m.liveEntries, 0);
        EXPECT_EQ(m.liveStreams, 0);
    }
}

TEST_F(OpenSaveClose, CloseCallsCloseThenReleaseOnce) {
    openOver(1);
    mem.calls.clear();
    EXPECT_EQ(closePackage(), kOk);
    EXPECT_EQ(mem.calls, (Calls{"close", "release"}));
    EXPECT_EQ(mem.closes, 1);
    EXPECT_EQ(mem.releases, 1);
}

// A failed open leaves the host's container to the host: nothing released.
TEST_F(OpenSaveClose, FailedOpenReleasesNothing) {
    struct Case {
        const char* procedure;
        const char* path;
        uint32_t mode;
        const char* marker;
    } cases[] = {
        {"setMimeType", "", 1, nullptr},
        {"createFolder", "META-INF/", 3, nullptr},
        {"openOutputStream", "PROXY", 1, "PROXY"},
        {"write", "PROXY", 1, "PROXY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.procedure);
        host::MemoryContainer m;
        m.failOn(c.procedure, 7, c.path);
        void* pkg = reinterpret_cast<void*>(0x1);
        ZentrovaError* e = P<Zentrova_OpenKVDFileFromContainerProc>(s.main, 17)(m.context(), m.procs(), c.mode,
                                                                                &pkg, c.marker);
        EXPECT_EQ(R(e), kOpenFailed);
        EXPECT_EQ(pkg, reinterpret_cast<void*>(0x1));
        EXPECT_EQ(m.releases, 0);
        EXPECT_EQ(m.liveEntries, 0);
        EXPECT_EQ(m.liveStreams, 0);
    }
    // A table announcing more procedures than a container has is refused before any call;
    // one announcing too few cannot make the folders of a new package (word 8 is absent).
    for (uint64_t count : {15u, 7u}) {
        SCOPED_TRACE(count);
        host::MemoryContainer m;
        ZentrovaContainerProcs table = *m.procs();
        table.count = count;
        void* pkg = reinterpret_cast<void*>(0x1);
        EXPECT_EQ(R(P<Zentrova_OpenKVDFileFromContainerProc>(s.main, 17)(m.context(), &table, 1, &pkg, nullptr)),
                  kOpenFailed);
        EXPECT_EQ(pkg, reinterpret_cast<void*>(0x1));
        EXPECT_EQ(m.releases, 0);
        if (count > 14) {
            EXPECT_TRUE(m.calls.empty());
        }
        EXPECT_EQ(m.liveEntries, 0);
    }
}

TEST_F(OpenSaveClose, RefusedArguments) {
    void* pkg = nullptr;
    EXPECT_EQ(R(P<Zentrova_OpenKVDFileFromContainerProc>(s.main, 17)(nullptr, mem.procs(), 1, &pkg, nullptr)),
              kOpenFailed);
    EXPECT_EQ(R(P<Zentrova_OpenKVDFileFromContainerProc>(s.main, 17)(mem.context(), nullptr, 1, &pkg, nullptr)),
              kOpenFailed);
    EXPECT_EQ(R(open17(1, nullptr, nullptr)), kOpenFailed);
    // A marker name that would leave the container is refused before anything changes.
    EXPECT_EQ(R(open17(1, "../PROXY", &pkg)), kOpenFailed);
    EXPECT_EQ(R(open17(1, "/PROXY", &pkg)), kOpenFailed);
    EXPECT_TRUE(mem.changingCalls().empty());
    EXPECT_EQ(mem.releases, 0);
    EXPECT_EQ(pkg, nullptr);

    // By path: no out pointer, no path outside mode 0, only half of a file system.
    ZentrovaFileSystemProcs fs{};
    fs.count = 5;
    EXPECT_EQ(R(open7("x.kvd", 0, nullptr)), kOpenFailed);
    EXPECT_EQ(R(open7(nullptr, 1, &pkg)), kOpenFailed);
    EXPECT_EQ(R(open7("x.kvd", 0, &pkg, &fs, nullptr)), kOpenFailed);
    EXPECT_EQ(R(open7("x.kvd", 0, &pkg, nullptr, &fs)), kOpenFailed);
    EXPECT_EQ(pkg, nullptr);
    EXPECT_EQ(R(P<Zentrova_CloseKVDFileProc>(s.main, 9)(nullptr)), kCloseFailed);
}

// Mode 0 without a path: a package of no container; its close only destroys it, and the
// words that need entries refuse with their own codes.
TEST_F(OpenSaveClose, PackageWithoutContainer) {
    void* pkg = nullptr;
    ASSERT_EQ(R(open7(nullptr, 0, &pkg)), kOk);
    ASSERT_NE(pkg, nullptr);
    void* item = nullptr;
    EXPECT_EQ(CC(P<KVDFile_FindItemProc>(s.pkg, 12)(pkg, "a.xml", &item, 0)), (Rec{3, 9, 0}));
    EXPECT_EQ(CC(P<KVDFile_AddLibraryFolderProc>(s.pkg, 7)(pkg, "a", &item, 0)), (Rec{2, 17, 0}));
    EXPECT_EQ(R(P<Zentrova_SaveKVDFileProc>(s.main, 8)(pkg, "target", nullptr, nullptr)), kSaveFailed);
    EXPECT_EQ(R(P<Zentrova_CloseKVDFileProc>(s.main, 9)(pkg)), kOk);
}

// Words 8 and 18: the entry to drop goes when it is a file, the marker is written in every
// mode, then the container saves.
TEST_F(OpenSaveClose, SaveDropsMarksAndSaves) {
    for (int word : {ZENTROVA_MAIN_SAVE_KVD_FILE, ZENTROVA_MAIN_SAVE_KVD_FILE_V2}) {
        for (const char* drop : {"old.bin", "LIBRARY"}) {
            SCOPED_TRACE(std::to_string(word) + " " + drop);
            mem.items.clear();
            mem.putFile("old.bin", "x");
            mem.putFolder("LIBRARY/");
            mem.putFile("LIBRARY/a.xml", "<a/>");
            openOver(0);
            ASSERT_EQ(R(save(word, "/saved/here", "MARK", drop)), kOk);
            EXPECT_EQ(mem.savedTo, "/saved/here");
            EXPECT_EQ(mem.savedItems.count("old.bin"), std::string(drop) == "old.bin" ? 0u : 1u);
            EXPECT_EQ(mem.savedItems.count("LIBRARY/a.xml"), 1u);
            ASSERT_EQ(mem.savedItems.count("MARK"), 1u);
            EXPECT_EQ(mem.savedItems["MARK"].data, "PROXY-RT5");
            EXPECT_EQ(closePackage(), kOk);
        }
    }
}

// A save that fails returns the package's own record {3, 4}; the package stays usable.
TEST_F(OpenSaveClose, FailedSaveKeepsThePackageOpen) {
    openOver(1);
    mem.failOn("saveAs", 9);
    EXPECT_EQ(R(save(8, "t", nullptr, nullptr)), kSaveFailed);
    EXPECT_EQ(R(save(8, nullptr, nullptr, nullptr)), kSaveFailed);
    // Names that would leave the container are refused before anything changes.
    mem.clearFailures();
    mem.putFile("keep", "k");
    mem.calls.clear();
    EXPECT_EQ(R(save(8, "t", "../MARK", "keep")), kSaveFailed);
    EXPECT_EQ(R(save(8, "t", nullptr, "../keep")), kSaveFailed);
    EXPECT_TRUE(mem.changingCalls().empty());
    EXPECT_TRUE(mem.isFile("keep"));
    EXPECT_EQ(R(save(18, "t", nullptr, nullptr)), kOk);
    EXPECT_NE(P<Zentrova_SaveKVDFileProc>(s.main, 8)(nullptr, "t", nullptr, nullptr), nullptr);
}

// A container whose close fails leaves the package open; a later close ends it.
TEST_F(OpenSaveClose, FailedCloseKeepsTheHandle) {
    openOver(1);
    mem.failOn("close", 4);
    EXPECT_EQ(closePackage(), kCloseFailed);
    EXPECT_EQ(mem.releases, 0);
    void* item = nullptr;
    EXPECT_EQ(R(findItem("", &item)), kOk);  // still a working package
    EXPECT_NE(item, nullptr);
    mem.clearFailures();
    EXPECT_EQ(closePackage(), kOk);
    EXPECT_EQ(mem.releases, 1);
}

}  // namespace
