// What an aborted update leaves behind for entries whose data was in a temporary file before
// the update began (an uncompressed copy made for seeking, or data written since the open)
// and that the update writes again.
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "pkg_test_util.h"

namespace {

using namespace pkg;
using pkgtest::PkgTest;

void Put(zip::ZipPackage& p, const std::string& name, const std::string& data) {
    auto s = p.getFile(name, false)->openStream(kOpenWrite | kOpenCreate, false);
    s->write(data.data(), static_cast<std::streamsize>(data.size()));
    s->close();
}

std::string Lookup(const std::vector<pkgtest::Entry>& entries, const std::string& name) {
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const pkgtest::Entry& e) { return e.name == name; });
    return it == entries.end() ? "<missing>" : it->data;
}

// Temporary files of this process (their names carry its id).
size_t OwnTemporaryFiles() {
    char mark[16];
    snprintf(mark, sizeof mark, "ucf%05X", static_cast<unsigned>(getpid()));
    const auto names = pkgtest::ListFolder(pkgtest::TemporaryItemsFolder());
    return static_cast<size_t>(
        std::count_if(names.begin(), names.end(), [&](const std::string& n) { return n.find(mark) != std::string::npos; }));
}

class AbortTest : public PkgTest {
protected:
    void SetUp() override {
        PkgTest::SetUp();
        std::string out;
        ASSERT_EQ(python("import zipfile\n"
                         "with zipfile.ZipFile('in.zip', 'w') as z:\n"
                         "    z.writestr('mimetype', b'application/vnd.tarvo.kvd')\n"
                         "    z.writestr('a.xml', b'a' * 2000, compress_type=zipfile.ZIP_DEFLATED)\n",
                         &out),
                  0)
            << out;
    }
};

enum class Before { SeekCopy, Replaced };

// Before the update the entry's data sits in a temporary file: a copy made by seeking in its
// deflated data, or data written since the open. During the update it is written again while
// another entry writes in place (so into its temporary file), and the update is aborted: the
// entry must answer its pre-update data, and a later commit must store that data.
TEST_F(AbortTest, AbortKeepsTheDataTheTemporaryFileHeldBefore) {
    struct Case {
        const char* name;
        Before before;
        std::string expected;
    } cases[] = {
        {"seek copy", Before::SeekCopy, std::string(2000, 'a')},
        {"replaced", Before::Replaced, "<replaced before the update/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pkgtest::WriteFile(path("work.zip"), pkgtest::ReadFile(path("in.zip")));
        const size_t temporaryBefore = OwnTemporaryFiles();
        auto p = open("work.zip", kOpenRead | kOpenWrite);
        auto f = p->getFile("a.xml", true);
        if (c.before == Before::SeekCopy) {
            auto s = f->openStream(kOpenRead, false);
            s->seekg(0, std::ios::end);  // copies the deflated data out to seek in it
            ASSERT_EQ(static_cast<int64_t>(s->tellg()), 2000);
            s->close();
        } else {
            Put(*p, "a.xml", c.expected);
        }
        ASSERT_EQ(pkgtest::ReadEntry(*f), c.expected);

        p->beginUpdate();
        auto other = p->getFile("other.txt", false)->openStream(kOpenWrite, false);
        other->write("in place", 8);
        Put(*p, "a.xml", "<aborted/>");  // another entry writes in place: a temporary file
        other->close();
        p->abortUpdate();

        EXPECT_EQ(pkgtest::ReadEntry(*f), c.expected);
        EXPECT_EQ(f->getSize(), c.expected.size());

        // Aborted twice over: the data survives a second abort of the same kind too.
        p->beginUpdate();
        other = p->getFile("other.txt", false)->openStream(kOpenWrite, false);
        other->write("again", 5);
        Put(*p, "a.xml", "<aborted again/>");
        other->close();
        p->abortUpdate();
        EXPECT_EQ(pkgtest::ReadEntry(*f), c.expected);

        p->beginUpdate();
        p->commit();
        EXPECT_EQ(pkgtest::ReadEntry(*f), c.expected);
        p->close();
        f.reset();
        p.reset();
        EXPECT_EQ(OwnTemporaryFiles(), temporaryBefore) << "a temporary file was left behind";
        expectValidArchive("work.zip");
        const auto entries = pythonRead("work.zip");
        EXPECT_EQ(Lookup(entries, "a.xml"), c.expected);
        EXPECT_EQ(Lookup(entries, "other.txt"), "<missing>");
    }
}

// The same entry written into its temporary file during an update that commits: the new
// data is stored and read back, whatever the temporary file held before.
TEST_F(AbortTest, CommitStoresTheDataWrittenInTheUpdate) {
    for (const Before before : {Before::SeekCopy, Before::Replaced}) {
        SCOPED_TRACE(before == Before::SeekCopy ? "seek copy" : "replaced");
        pkgtest::WriteFile(path("work.zip"), pkgtest::ReadFile(path("in.zip")));
        auto p = open("work.zip", kOpenRead | kOpenWrite);
        auto f = p->getFile("a.xml", true);
        if (before == Before::SeekCopy) {
            auto s = f->openStream(kOpenRead, false);
            s->seekg(0, std::ios::end);
            s->close();
        } else {
            Put(*p, "a.xml", "<replaced/>");
        }
        p->beginUpdate();
        auto other = p->getFile("other.txt", false)->openStream(kOpenWrite, false);
        other->write("in place", 8);
        Put(*p, "a.xml", "<committed/>");
        other->close();
        p->commit();
        EXPECT_EQ(pkgtest::ReadEntry(*f), "<committed/>");
        p->close();
        expectValidArchive("work.zip");
        const auto entries = pythonRead("work.zip");
        EXPECT_EQ(Lookup(entries, "a.xml"), "<committed/>");
        EXPECT_EQ(Lookup(entries, "other.txt"), "in place");
    }
}

// An entry whose data was copied out for seeking, then written in place by an update that
// commits: reading it afterwards gives the new data, not the old copy.
TEST_F(AbortTest, InPlaceWriteOverASeekCopy) {
    auto p = open("in.zip", kOpenRead | kOpenWrite);
    auto f = p->getFile("a.xml", true);
    {
        auto s = f->openStream(kOpenRead, false);
        s->seekg(10);
        s->close();
    }
    p->beginUpdate();
    Put(*p, "a.xml", "<new/>");
    p->commit();
    EXPECT_EQ(pkgtest::ReadEntry(*f), "<new/>");
    EXPECT_EQ(f->getSize(), 6u);
    p->close();
    EXPECT_EQ(Lookup(pythonRead("in.zip"), "a.xml"), "<new/>");
}

}  // namespace
