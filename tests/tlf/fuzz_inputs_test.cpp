// Replays the TLF fuzz target's corpus through the same steps as the fuzz target.
#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fuzz/tlf_fuzz_driver.h"

namespace {

TEST(TLFFuzzInputs, CorpusRunsCleanly) {
    const std::string folder = std::string(ZENTROVA_SOURCE_DIR) + "/tests/fuzz/corpus/tlf";
    DIR* dir = opendir(folder.c_str());
    ASSERT_NE(dir, nullptr);
    std::vector<std::string> names;
    while (dirent* e = readdir(dir))
        if (e->d_name[0] != '.') names.emplace_back(e->d_name);
    closedir(dir);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::ifstream in(folder + "/" + name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string data = bytes.str();
        tlffuzz::Run(reinterpret_cast<const uint8_t*>(data.data()), data.size());
    }
    EXPECT_GE(names.size(), 5u);
}

}  // namespace
