// The example host kvdcopy end to end, on what lies around a copy: a target that is its own
// input by some spelling, an input without its document, entries the package suite does not
// reach, signals in the middle of a copy, links in the input. The input is never changed,
// the target is either the whole copy or as it was, and what is not copied is named.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "host/host.h"
#include "host/test_files.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kBuild = ZENTROVA_BINARY_DIR;
const std::string kCopier = kBuild + "/examples/kvdcopy";
const std::string kComparer = kBuild + "/examples/kvdcompare";
const std::string kSampleFolder = std::string(ZENTROVA_SOURCE_DIR) + "/examples/sample";

// Every path below a folder with what stands there: a file's bytes, "(folder)", or where a
// link points.
using Tree = std::map<std::string, std::string>;
Tree Snapshot(const std::string& root) {
    Tree tree;
    if (!fs::exists(fs::symlink_status(root))) return tree;
    if (!fs::is_directory(fs::symlink_status(root))) return {{"", host::ReadFile(root)}};
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string rel = e.path().lexically_relative(root).generic_string();
        if (e.is_symlink())
            tree[rel] = "-> " + fs::read_symlink(e.path()).string();
        else if (e.is_directory())
            tree[rel] = "(folder)";
        else
            tree[rel] = host::ReadFile(e.path().string());
    }
    return tree;
}

class KvdCopyTargets : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kCopier)) GTEST_SKIP() << "kvdcopy is not built";
        dir = host::TempDir() + "/targets_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        in = dir + "/in";
        fs::copy(kSampleFolder, in, fs::copy_options::recursive);
    }
    // Exit status of a tool run in dir; output gets standard output and error.
    int run(const std::string& tool, const std::string& a, const std::string& b, std::string* output = nullptr) {
        std::string text;
        const int status = host::Run("cd " + host::Quote(dir) + " && ZENTROVA_LIBRARY=" + host::Quote(ZENTROVA_LIB_PATH) +
                                         " " + tool + " " + host::Quote(a) + " " + host::Quote(b) + " 2>&1",
                                     &text);
        if (output) *output = text;
        return status;
    }
    int copy(const std::string& a, const std::string& b, std::string* output = nullptr) {
        return run(kCopier, a, b, output);
    }
    // Names in dir that a copy's staging would have.
    std::vector<std::string> staging() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            if (name.find(".kvdcopy-") != std::string::npos) names.push_back(name);
        }
        return names;
    }
    // kvdcopy started in the background, its standard error into a file.
    pid_t start(const std::string& a, const std::string& b) {
        const std::string err = dir + "/stderr.txt";
        std::vector<std::string> args = {kCopier, a, b};
        std::vector<char*> argv;
        for (std::string& s : args) argv.push_back(s.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        setenv("ZENTROVA_LIBRARY", ZENTROVA_LIB_PATH, 1);
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, kCopier.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }
    // Waits until the path exists (the copy is under way), at most half a minute.
    static bool awaitPath(const std::string& path) {
        for (int k = 0; k < 30000; ++k) {
            if (fs::exists(path)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    static int waitFor(pid_t pid) {
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }

    std::string dir, in;
};

// OUT is IN by another spelling, lies inside it, or holds it: refused before anything is
// written, saying why; IN is left as it was. A zip package copied onto itself is read whole
// before the copy takes its name, and stays allowed.
TEST_F(KvdCopyTargets, ACopyOntoItsOwnInputIsRefused) {
    fs::create_directory_symlink(in, dir + "/link");
    ASSERT_EQ(copy("in", "in.kvd"), 0);
    fs::copy_file(dir + "/in.kvd", dir + "/before.kvd");
    struct Case {
        const char* from;
        const char* to;
        const char* said;
    } cases[] = {
        {"in", "in", "IN and OUT are the same package"},
        {"in", "in/", "IN and OUT are the same package"},
        {"in", "./in//", "IN and OUT are the same package"},
        {"in", "link/", "IN and OUT are the same package"},
        {"link", "in", "IN and OUT are the same package"},
        {"in", "in/LIBRARY/copy/", "lies inside IN"},
        {"in", "link/copy.kvd", "lies inside IN"},
        {"in/LIBRARY", "in", "lies inside OUT"},
        {"in/inner.kvd", "in", "lies inside OUT"},
    };
    fs::copy_file(dir + "/in.kvd", in + "/inner.kvd");
    const Tree before = Snapshot(in);
    for (const Case& k : cases) {
        std::string text;
        EXPECT_EQ(copy(k.from, k.to, &text), 1) << k.from << " -> " << k.to << "\n" << text;
        EXPECT_NE(text.find(k.said), std::string::npos) << k.from << " -> " << k.to << "\n" << text;
        EXPECT_EQ(Snapshot(in), before) << k.from << " -> " << k.to;
        EXPECT_TRUE(staging().empty()) << k.from << " -> " << k.to;
    }
    std::string text;
    ASSERT_EQ(copy("in.kvd", "./in.kvd", &text), 0) << text;
    EXPECT_EQ(run(kComparer, "before.kvd", "in.kvd", &text), 0) << text;
}

// An input without its document: the copy is refused saying so, and a target made before
// (a folder, a zip file) keeps its parts.
TEST_F(KvdCopyTargets, AnInputWithoutItsDocumentLeavesTheTargetAsItWas) {
    ASSERT_EQ(copy("in", "old/"), 0);
    ASSERT_EQ(copy("in", "old.kvd"), 0);
    const Tree folder = Snapshot(dir + "/old"), zip = Snapshot(dir + "/old.kvd");
    fs::remove(in + "/DOMDocument.xml");
    ASSERT_EQ(copy("in", "new.kvd"), 1);
    EXPECT_FALSE(fs::exists(dir + "/new.kvd"));
    for (const char* target : {"old/", "old", "old.kvd"}) {
        std::string text;
        EXPECT_EQ(copy("in", target, &text), 1) << target;
        EXPECT_NE(text.find("in has no DOMDocument.xml"), std::string::npos) << text;
        EXPECT_EQ(text.find("No element found"), std::string::npos) << text;
    }
    EXPECT_EQ(Snapshot(dir + "/old"), folder);
    EXPECT_EQ(Snapshot(dir + "/old.kvd"), zip);
    EXPECT_TRUE(staging().empty());
    // A target in a folder that is not there is named by that folder.
    std::string text;
    EXPECT_EQ(copy("old.kvd", "none/deeper/out.kvd", &text), 1);
    EXPECT_NE(text.find("none/deeper: no such folder"), std::string::npos) << text;
    EXPECT_EQ(text.find(".partial"), std::string::npos) << text;
    // A folder that holds something else is not replaced.
    fs::create_directories(dir + "/mine");
    host::WriteFile(dir + "/mine/notes.txt", "mine");
    EXPECT_EQ(copy("old.kvd", "mine", &text), 1);
    EXPECT_NE(text.find("holds no KVD package"), std::string::npos) << text;
    EXPECT_EQ(host::ReadFile(dir + "/mine/notes.txt"), "mine");
}

// Entries the package suite does not reach (files at the top beside the parts, another
// top-level folder, a file in META-INF/ beside the metadata, an empty folder outside the
// top-level folders): each is named, the copy holds the rest, empty folders under the top-level
// folders included, and the exit status says so. kvdcompare finds the entries missing.
TEST_F(KvdCopyTargets, EntriesTheSuiteDoesNotReachAreNamed) {
    host::WriteFile(in + "/toplevel.txt", "top");
    host::WriteFile(in + "/Custom Settings.xml", "<custom/>");
    fs::create_directories(in + "/media");
    host::WriteFile(in + "/media/a.mp3", "mp3");
    host::WriteFile(in + "/META-INF/manifest.xml", "<manifest/>");
    fs::create_directories(in + "/emptytop");
    fs::create_directories(in + "/LIBRARY/empty");
    fs::create_directories(in + "/scripts");
    const std::vector<std::string> leftOut = {"toplevel.txt", "Custom Settings.xml", "media/", "media/a.mp3",
                                              "META-INF/manifest.xml", "emptytop/"};
    for (const char* target : {"out/", "out.kvd"}) {
        SCOPED_TRACE(target);
        std::string text;
        EXPECT_EQ(copy("in", target, &text), 3) << text;
        for (const std::string& name : leftOut)
            EXPECT_NE(text.find("\n  " + name + "\n"), std::string::npos) << name << "\n" << text;
        std::string compared;
        EXPECT_EQ(run(kComparer, "in", target, &compared), 1) << compared;
        for (const std::string& name : leftOut)
            EXPECT_NE(compared.find(name), std::string::npos) << name << "\n" << compared;
        EXPECT_NE(compared.find("missing in the copy"), std::string::npos) << compared;
        EXPECT_NE(compared.find("kvdcompare: the copy differs"), std::string::npos) << compared;
    }
    EXPECT_TRUE(fs::is_directory(dir + "/out/LIBRARY/empty"));
    EXPECT_TRUE(fs::is_directory(dir + "/out/scripts"));
    EXPECT_FALSE(fs::exists(dir + "/out/toplevel.txt"));
    // The zip copy keeps its empty folders for the next copy.
    std::string again;
    EXPECT_EQ(copy("out.kvd", "again/", &again), 0) << again;
    EXPECT_TRUE(fs::is_directory(dir + "/again/LIBRARY/empty"));
    EXPECT_TRUE(fs::is_directory(dir + "/again/scripts"));
    // Copied whole once what it could not reach is gone: the copy and the original agree.
    for (const std::string& name : leftOut) fs::remove_all(in + "/" + name);
    fs::remove(in + "/media");
    std::string text;
    EXPECT_EQ(copy("in", "whole.kvd", &text), 0) << text;
    EXPECT_EQ(run(kComparer, "in", "whole.kvd", &text), 0) << text;
    EXPECT_NE(text.find("the copy holds the same entries as the original"), std::string::npos) << text;
    // kvdcompare speaks under its own name.
    EXPECT_EQ(run(kComparer, "in", "nowhere.kvd", &text), 1);
    EXPECT_NE(text.find("kvdcompare: "), std::string::npos) << text;
    EXPECT_EQ(text.find("kvdcopy: "), std::string::npos) << text;
}

// Zip inputs with names another tool stored: one name twice is copied from its last entry
// with a warning naming it; names the package does not open as they stand are named as left
// out instead of failing the copy.
TEST_F(KvdCopyTargets, NamesOfOtherToolsInAZipInput) {
    ASSERT_EQ(copy("in", "in.kvd"), 0);
    const std::string script = dir + "/add.py";
    host::WriteFile(script,
                    "import sys, zipfile, warnings\n"
                    "warnings.simplefilter('ignore')\n"
                    "with zipfile.ZipFile(sys.argv[1], 'a') as z:\n"
                    "    z.writestr('bin/twice.txt', 'first')\n"
                    "    z.writestr('bin/twice.txt', 'second')\n"
                    "    z.writestr('LIBRARY//x.png', 'x')\n"
                    "    z.writestr('LIBRARY/..\\\\..\\\\bs.txt', 'bs')\n");
    std::string text;
    ASSERT_EQ(host::Run("python3 " + host::Quote(script) + " " + host::Quote(dir + "/in.kvd") + " 2>&1", &text), 0) << text;
    EXPECT_EQ(copy("in.kvd", "out/", &text), 3) << text;
    EXPECT_NE(text.find("warning: in.kvd holds bin/twice.txt more than once; the copy has the last of them"),
              std::string::npos)
        << text;
    EXPECT_EQ(host::ReadFile(dir + "/out/bin/twice.txt"), "second");
    EXPECT_NE(text.find("\n  LIBRARY//x.png (a name the package does not open as it stands)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  LIBRARY/..\\..\\bs.txt (a name the package does not open as it stands)\n"), std::string::npos)
        << text;
    EXPECT_TRUE(fs::exists(dir + "/out/LIBRARY/Spinner.xml"));
    EXPECT_FALSE(fs::exists(dir + "/bs.txt"));
}

// Links in a folder input, to a file and to a folder outside it: neither is followed, each is
// named, nothing outside is copied or changed.
TEST_F(KvdCopyTargets, LinksInTheInputAreNamedNotFollowed) {
    fs::create_directories(dir + "/outside");
    host::WriteFile(dir + "/outside/secret.txt", "secret");
    fs::create_symlink(dir + "/outside/secret.txt", in + "/LIBRARY/evil.png");
    fs::create_directory_symlink(dir + "/outside", in + "/bin/outdir");
    const Tree outside = Snapshot(dir + "/outside");
    for (const char* target : {"out/", "out.kvd"}) {
        std::string text;
        EXPECT_EQ(copy("in", target, &text), 3) << text;
        EXPECT_NE(text.find("\n  LIBRARY/evil.png (a symbolic link)\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\n  bin/outdir (a symbolic link)\n"), std::string::npos) << text;
    }
    for (const auto& [path, what] : Snapshot(dir + "/out")) {
        EXPECT_EQ(what.find("secret"), std::string::npos) << path;
        EXPECT_EQ(what.rfind("-> ", 0), std::string::npos) << path;
    }
    std::string text;
    ASSERT_EQ(host::Run("python3 -c \"import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).namelist())\" " +
                            host::Quote(dir + "/out.kvd"),
                        &text),
              0);
    EXPECT_EQ(text.find("evil"), std::string::npos) << text;
    EXPECT_EQ(text.find("secret"), std::string::npos) << text;
    EXPECT_EQ(Snapshot(dir + "/outside"), outside);
}

// A signal in the middle of a copy (of a large file): SIGINT and SIGTERM end it with its
// staging removed and the target as it was; SIGKILL leaves the staging, which the next copy
// names without touching, and that copy is whole.
TEST_F(KvdCopyTargets, ACopyInterruptedByASignal) {
    {
        std::ofstream big(in + "/bin/big.bin", std::ios::binary);
        big.seekp((256 << 20) - 1);
        big.put('\0');
    }
    ASSERT_TRUE(fs::exists(in + "/bin/big.bin"));
    fs::create_directories(dir + "/small");
    fs::copy(kSampleFolder, dir + "/small", fs::copy_options::recursive);
    ASSERT_EQ(copy("small", "out/"), 0);
    ASSERT_EQ(copy("small", "out.kvd"), 0);
    const Tree folder = Snapshot(dir + "/out"), zip = Snapshot(dir + "/out.kvd");
    for (int signal : {SIGTERM, SIGINT}) {
        for (const char* target : {"out/", "out.kvd"}) {
            SCOPED_TRACE(std::string(target) + ", signal " + std::to_string(signal));
            const pid_t pid = start(in, dir + "/" + target);
            const std::string staged = fs::path(dir + "/" + target).lexically_normal().string();
            const std::string name = (staged.back() == '/' ? staged.substr(0, staged.size() - 1) : staged) +
                                     ".kvdcopy-" + std::to_string(pid) + ".partial";
            // Under way: for a folder, once the large file is being written into it.
            EXPECT_TRUE(awaitPath(std::string(target) == "out/" ? name + "/bin/big.bin" : name));
            kill(pid, signal);
            const int status = waitFor(pid);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the copy finished before the signal: " << status;
            EXPECT_EQ(WTERMSIG(status), signal);
            EXPECT_NE(host::ReadFile(dir + "/stderr.txt").find("interrupted by signal"), std::string::npos)
                << host::ReadFile(dir + "/stderr.txt");
            EXPECT_EQ(Snapshot(dir + "/out"), folder);
            EXPECT_EQ(Snapshot(dir + "/out.kvd"), zip);
            EXPECT_TRUE(staging().empty()) << staging().front();
        }
    }
    const pid_t pid = start(in, dir + "/out/");
    EXPECT_TRUE(awaitPath(dir + "/out.kvdcopy-" + std::to_string(pid) + ".partial/bin/big.bin"));
    kill(pid, SIGKILL);
    waitFor(pid);
    EXPECT_EQ(Snapshot(dir + "/out"), folder);
    const std::string left = "out.kvdcopy-" + std::to_string(pid) + ".partial";
    ASSERT_EQ(staging(), std::vector<std::string>{left});
    std::string text;
    fs::remove(in + "/bin/big.bin");
    ASSERT_EQ(copy("in", "out/", &text), 0) << text;
    EXPECT_NE(text.find(left + " is left from a copy that did not finish"), std::string::npos) << text;
    EXPECT_EQ(staging(), std::vector<std::string>{left});
    EXPECT_EQ(run(kComparer, "in", "out", &text), 0) << text;
}

}  // namespace
