// The committed inputs of a fuzz target, for the tests that replay them: every file of
// tests/fuzz/corpus/<target>/ as its name and bytes.
#pragma once

#include <dirent.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fuzzkit {

inline std::vector<std::pair<std::string, std::string>> CorpusInputs(const std::string& root, const char* target) {
    const std::string folder = root + "/tests/fuzz/corpus/" + target;
    std::vector<std::pair<std::string, std::string>> inputs;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') continue;
            std::ifstream in(folder + "/" + e->d_name, std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            inputs.emplace_back(e->d_name, s.str());
        }
        closedir(d);
    }
    return inputs;
}

}  // namespace fuzzkit
