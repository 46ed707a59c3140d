// Replays the copy fuzz target's corpus through the same steps as the target: every input
// the reader reads without a fatal report copies through the writer into well-formed XML
// that reads back without one.
#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fuzz/copy_fuzz_driver.h"

namespace {

std::vector<std::string> Files(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.emplace_back(e->d_name);
        closedir(d);
    }
    return names;
}

TEST(CopyFuzzInputs, CorpusCopiesCleanly) {
    const std::string folder = std::string(ZENTROVA_SOURCE_DIR) + "/tests/fuzz/corpus/copy";
    size_t n = 0;
    for (const std::string& name : Files(folder)) {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        const std::string bytes = s.str();
        EXPECT_EQ(copyfuzz::Run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), "") << name;
        ++n;
    }
    EXPECT_GE(n, 10u);
}

}  // namespace
