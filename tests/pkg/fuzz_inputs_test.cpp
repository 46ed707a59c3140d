// Replays the fuzz target's seeds and every input it once failed on (tests/pkg/data/)
// through the same steps as the fuzz target.
#include <gtest/gtest.h>

#include "pkg_test_util.h"
#include "tests/fuzz/zip_fuzz_driver.h"

namespace {

TEST(FuzzInputs, SeedsAndSavedInputsRunCleanly) {
    const std::string root = ZENTROVA_SOURCE_DIR;
    size_t n = 0;
    for (const std::string& folder : {root + "/tests/fuzz/corpus/zip", root + "/tests/pkg/data"}) {
        for (const std::string& name : pkgtest::ListFolder(folder)) {
            const std::string bytes = pkgtest::ReadFile(folder + "/" + name);
            SCOPED_TRACE(name);
            zipfuzz::Run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++n;
        }
    }
    EXPECT_GE(n, 5u);
}

// The seeds themselves open and read through the memory file system.
TEST(FuzzInputs, SeedsAreReadablePackages) {
    const std::string folder = std::string(ZENTROVA_SOURCE_DIR) + "/tests/fuzz/corpus/zip";
    for (const std::string& name : pkgtest::ListFolder(folder)) {
        const std::string bytes = pkgtest::ReadFile(folder + "/" + name);
        memfs::MemFileSystem fs;
        fs.files["in.zip"] = std::make_shared<std::string>(bytes.substr(1));
        auto p = ZipPackageFactory_GetInstance()->openPath("in.zip", pkg::kOpenRead, &fs, nullptr, nullptr);
        EXPECT_FALSE(pkgtest::ReadAll(*p).empty()) << name;
    }
}

}  // namespace
