// What a package answers about entries whose data was replaced, asked for but never written,
// or listed by iteration; where a rewrite puts "mimetype"; names a new archive cannot take.
#include <unistd.h>
#include <zlib.h>

#include <algorithm>

#include "pkg_test_util.h"

namespace {

using namespace pkg;
using pkgtest::CodeOf;
using pkgtest::PkgTest;

uint32_t Crc(const std::string& s) {
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
}

void Put(zip::ZipPackage& p, const std::string& name, const std::string& data) {
    auto s = p.getFile(name, false)->openStream(kOpenWrite | kOpenCreate, false);
    s->write(data.data(), static_cast<std::streamsize>(data.size()));
    s->close();
}

std::vector<std::string> Names(zip::ZipPackage& p, const std::shared_ptr<IPkgDirectory>& d = nullptr) {
    std::vector<std::string> v;
    for (auto it = p.createEntryIterator(d, ""); it->hasMore(); it->advance()) v.push_back(it->current()->getPath());
    return v;
}

class EntryStateTest : public PkgTest {
protected:
    void make(const std::string& program) {
        std::string out;
        ASSERT_EQ(python("import zipfile\n" + program, &out), 0) << out;
    }
    void makeBasic() {
        make("with zipfile.ZipFile('in.zip', 'w') as z:\n"
             "    z.writestr('mimetype', b'application/vnd.tarvo.kvd')\n"
             "    z.writestr('a.xml', b'<a/>' * 500, compress_type=zipfile.ZIP_DEFLATED)\n"
             "    z.writestr('b.bin', b'b' * 300)\n"
             "    z.writestr('d/x.txt', b'x')\n");
    }
    std::vector<std::string> pythonNames(const std::string& file) {
        std::string out;
        EXPECT_EQ(python("import zipfile\nprint('|'.join(i.filename for i in zipfile.ZipFile('" + file +
                             "').infolist()))\n",
                         &out),
                  0);
        std::vector<std::string> v;
        size_t from = 0;
        out.erase(out.find_last_not_of("\n") + 1);
        while (from <= out.size()) {
            const size_t bar = std::min(out.find('|', from), out.size());
            v.push_back(out.substr(from, bar - from));
            from = bar + 1;
        }
        return v;
    }
};

// An archive entry replaced while no update runs is read from its temporary file; its size
// must be that data's, and the stored CRC-32 and compressed size no longer describe it.
TEST_F(EntryStateTest, ReplacedDataAnswersItsOwnSizeAndCrc) {
    makeBasic();
    for (const uint32_t mode : {uint32_t(kOpenRead), uint32_t(kOpenRead | kOpenWrite)}) {
        SCOPED_TRACE(mode);
        auto p = open("in.zip", mode);
        auto f = p->getFile("a.xml", true);
        ASSERT_EQ(f->getSize(), 2000u);
        const std::string data = "<a changed=\"1\"/>";
        Put(*p, "a.xml", data);
        EXPECT_EQ(pkgtest::ReadEntry(*f), data);
        EXPECT_EQ(f->getSize(), data.size());
        EXPECT_EQ(f->getLength(), data.size());
        EXPECT_EQ(f->getCompressedSize(), 0u) << "not compressed until a commit";
        EXPECT_EQ(f->getCRC(), 0u) << "the old data's CRC-32 is not the new data's";
        f->setCRC(Crc(data));  // what a writer that counted it tells the file
        EXPECT_EQ(f->getCRC(), Crc(data));
        // Written again, shorter: neither the first write's size nor its CRC-32 stays.
        Put(*p, "a.xml", "z");
        EXPECT_EQ(f->getSize(), 1u);
        EXPECT_EQ(f->getCRC(), 0u);
        // An entry not replaced keeps its record's values.
        EXPECT_EQ(p->getFile("b.bin", true)->getSize(), 300u);
        EXPECT_EQ(p->getFile("b.bin", true)->getCRC(), Crc(std::string(300, 'b')));

        p->saveAs(path("out.zip"), kOpenWrite | kOpenCreate);
        EXPECT_EQ(f->getSize(), 1u);
        EXPECT_EQ(f->getCRC(), Crc("z"));
        EXPECT_EQ(f->getCompressedSize(), 3u);  // "z" deflated
        p->close();
        expectValidArchive("out.zip");
    }
}

// A path asked for with must-exist 0 is an entry object, not an entry: until it is written
// or created the package has nothing there.
TEST_F(EntryStateTest, AskedForIsNotThere) {
    makeBasic();
    auto p = open("in.zip");
    auto file = p->getFile("new.txt", false);
    auto folder = p->getDirectory("newdir/", false);
    auto implicit = p->getDirectory("d/", false);  // no record, but d/x.txt lies under it
    struct Case {
        const char* path;
        uint32_t type;
    } before[] = {{"new.txt", 0}, {"newdir/", 0}, {"d/", 2}, {"/", 2}, {"a.xml", 1}};
    for (const Case& c : before) EXPECT_EQ(p->entryType(c.path), c.type) << c.path;
    EXPECT_EQ(Names(*p).size(), 4u);

    Put(*p, "new.txt", "");
    folder->create();
    EXPECT_EQ(p->entryType("new.txt"), 1u) << "written, even empty";
    EXPECT_EQ(p->entryType("newdir/"), 2u);
    p->getFile("d/x.txt", true)->remove();
    EXPECT_EQ(p->entryType("d/"), 0u) << "nothing left under it";

    // A fresh package: "mimetype" asked for but not written is no mimetype.
    auto q = ZipPackageFactory_GetInstance()->openPath(path("fresh.zip"), kOpenWrite, nullptr, nullptr, nullptr);
    q->getFile("mimetype", false);
    EXPECT_EQ(q->entryType("mimetype"), 0u);
    EXPECT_EQ(q->getMimeType(), "");
    q->beginUpdate();
    q->getFile("later.txt", false);
    EXPECT_EQ(q->entryType("later.txt"), 0u);
    q->abortUpdate();
}

// Iteration lists the archive's entries, then those written since: an archive entry written
// since the open is in both and is listed once, where the archive has it.
TEST_F(EntryStateTest, RewrittenEntryIsListedOnce) {
    makeBasic();
    auto p = open("in.zip", kOpenRead | kOpenWrite);
    Put(*p, "a.xml", "<a/>");
    Put(*p, "new.txt", "n");
    Put(*p, "d/x.txt", "y");
    p->getFile("b.bin", true)->remove();
    Put(*p, "b.bin", "back");  // removed (record dropped at once) and written again
    EXPECT_EQ(Names(*p), (std::vector<std::string>{"mimetype", "a.xml", "d/x.txt", "new.txt", "b.bin"}));
    EXPECT_EQ(Names(*p, p->getRootDirectory()),
              (std::vector<std::string>{"mimetype", "a.xml", "d/", "new.txt", "b.bin"}));
    EXPECT_EQ(Names(*p, p->getDirectory("d/", false)), (std::vector<std::string>{"d/x.txt"}));
}

// A new archive is a package: "mimetype" is its first entry whatever order the archive it
// is made from has, and every entry is written once.
TEST_F(EntryStateTest, SaveAsPutsTheMimetypeFirst) {
    make("with zipfile.ZipFile('second.zip', 'w') as z:\n"
         "    z.writestr('first.txt', b'1')\n"
         "    z.writestr('mimetype', b'application/vnd.tarvo.kvd')\n"
         "    z.writestr('last.txt', b'2')\n"
         "with zipfile.ZipFile('none.zip', 'w') as z:\n"
         "    z.writestr('first.txt', b'1')\n");
    struct Case {
        const char* source;
        bool writeMimetype;  // written since the open (a pending entry)
        std::vector<std::string> names;
    } cases[] = {
        {"second.zip", false, {"mimetype", "first.txt", "last.txt"}},
        {"second.zip", true, {"mimetype", "first.txt", "last.txt"}},
        {"none.zip", true, {"mimetype", "first.txt"}},
        {"none.zip", false, {"first.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + (c.writeMimetype ? " written" : ""));
        auto p = open(c.source);
        if (c.writeMimetype) p->setMimeType("application/vnd.tarvo.kvd");
        p->saveAs(path("out.zip"), kOpenWrite | kOpenCreate);
        p->close();
        expectValidArchive("out.zip");
        EXPECT_EQ(pythonNames("out.zip"), c.names);
        auto q = open("out.zip");
        EXPECT_EQ(q->getConformanceViolation(), c.names.front() == "mimetype" ? 0u : uint32_t(kPkgMissingMimetype));
    }
}

// A name that cannot name a file makes no sibling file to stage the archive in: the open
// fails at once and nothing is left in the folder.
TEST_F(EntryStateTest, UnusableArchiveNamesLeaveNothing) {
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    for (const std::string& name : {std::string(), std::string("sub/"), std::string("."), dir_ + "/.."}) {
        SCOPED_TRACE("'" + name + "'");
        EXPECT_EQ(CodeOf([&] {
                      ZipPackageFactory_GetInstance()->openPath(name, kOpenWrite, nullptr, nullptr, nullptr);
                  }),
                  int32_t(kPkgUnknown));
        EXPECT_TRUE(pkgtest::ListFolder(dir_).empty()) << pkgtest::ListFolder(dir_).front();
    }
    ASSERT_EQ(chdir(previous), 0);
}

}  // namespace
