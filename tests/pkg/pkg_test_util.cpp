/*
 * Prepares a fresh folder for each test and gives the tests two independent views of an archive:
 * the library's, through open and ReadAll, and that of Python's zipfile and unzip, run as child
 * processes. SetUp fixes dir_, on which path, open and python build, so these work only once it
 * has run. Python's answer comes back as lines of text that pythonRead turns into the same Entry
 * values ReadAll makes, so a test can compare the two lists directly.
 */
#include "pkg_test_util.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/host.h"

namespace pkgtest {

namespace {
// Before any test runs (and before the default file system is made), temporary files of
// the library go to a folder of the test build.
const bool kCacheSet = [] {
    const std::string cache = host::TempDir() + "/pkg-cache";
    // The last argument overwrites a value inherited from the environment.
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    return true;
}();
}  // namespace

std::string CacheFolder() {
    (void)kCacheSet;
    // Must stay the same string as the one put into the environment above.
    return host::TempDir() + "/pkg-cache";
}

std::string TemporaryItemsFolder() { return CacheFolder() + "/TemporaryItems"; }

bool FileExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// A folder that cannot be opened gives an empty list, not a failure; names come in readdir order,
// unsorted.
std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string n = e->d_name;
            if (n != "." && n != "..") names.push_back(n);
        }
        closedir(d);
    }
    return names;
}

int RunPython(const std::string& folder, const std::string& program, std::string* out) {
    static int counter = 0;
    // The counter gives each script of this process its own name, so one test can run several
    // programs.
    const std::string script = folder + "/script" + std::to_string(++counter) + ".py";
    WriteFile(script, program);
    // Running inside the folder lets programs name archives relatively; 2>&1 brings a Python
    // traceback into out, where failure messages show it.
    return host::Run("cd " + Quote(folder) + " && python3 " + Quote(script) + " 2>&1", out);
}

std::string ReadEntry(pkg::IPkgFile& f) {
    auto s = f.openStream(pkg::kOpenRead, false);
    std::string data;
    char buffer[7919];  // an odd size, so that reads straddle the codec's blocks
    for (;;) {
        s->read(buffer, sizeof buffer);
        const std::streamsize n = s->gcount();
        // A short last read still reports its bytes through gcount; the read after it gets none
        // and ends the loop.
        if (n <= 0) break;
        data.append(buffer, static_cast<size_t>(n));
    }
    s->close();
    return data;
}

std::vector<Entry> ReadAll(pkg::zip::ZipPackage& p) {
    std::vector<Entry> entries;
    auto it = p.createEntryIterator(nullptr, "");
    for (; it->hasMore(); it->advance()) {
        auto e = it->current();
        Entry x{e->getPath(), {}};
        if (e->getKind() == pkg::kEntryFile) x.data = ReadEntry(*e->asFile());
        entries.push_back(std::move(x));
    }
    return entries;
}

void PkgTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterized tests have slashes in their names, which would make nested folders.
    for (char& c : name)
        if (c == '/') c = '_';
    dir_ = host::TempDir() + "/pkg/" + name;
    host::Run("rm -rf " + Quote(dir_) + " && mkdir -p " + Quote(dir_));
    (void)CacheFolder();
}

std::shared_ptr<pkg::zip::ZipPackage> PkgTest::open(const std::string& file, uint32_t mode,
                                                   pkg::IPkgOptions* options) {
    return ZipPackageFactory_GetInstance()->openPath(path(file), mode, nullptr, options, nullptr);
}

std::vector<Entry> PkgTest::pythonRead(const std::string& file) {
    std::string out;
    // Name and data travel as hex, so spaces, newlines and binary bytes cannot break the form of
    // one line per entry: "a" holding "hi" prints as 61 6869.
    const int rc = python(
        "import zipfile, sys\n"
        "z = zipfile.ZipFile(sys.argv[1] if len(sys.argv) > 1 else " + Quote(path(file)) + ")\n"
        "for i in z.infolist():\n"
        "    d = z.read(i)\n"
        "    sys.stdout.write(i.filename.encode('utf-8').hex() + ' ' + d.hex() + '\\n')\n",
        &out);
    EXPECT_EQ(rc, 0) << out;
    std::vector<Entry> entries;
    std::istringstream lines(out);
    std::string line;
    auto unhex = [](const std::string& h) {
        std::string s;
        for (size_t i = 0; i + 1 < h.size(); i += 2) s += static_cast<char>(std::stoi(h.substr(i, 2), nullptr, 16));
        return s;
    };
    while (std::getline(lines, line)) {
        const size_t sp = line.find(' ');
        // An empty entry still has the space, with nothing after it, and decodes to empty data.
        if (sp == std::string::npos) continue;
        entries.push_back({unhex(line.substr(0, sp)), unhex(line.substr(sp + 1))});
    }
    return entries;
}

void PkgTest::expectValidArchive(const std::string& file) {
    std::string out;
    // EXPECT rather than ASSERT lets unzip give its verdict even when Python has found a bad
    // entry.
    EXPECT_EQ(python("import zipfile\n"
                     "z = zipfile.ZipFile(" + Quote(path(file)) + ")\n"
                     "bad = z.testzip()\n"
                     "print('bad', bad) if bad else print('ok')\n"
                     "raise SystemExit(1 if bad else 0)\n",
                     &out),
              0)
        << out;
    EXPECT_EQ(host::Run("unzip -tq " + Quote(path(file)) + " 2>&1", &out), 0) << out;
}

}  // namespace pkgtest
