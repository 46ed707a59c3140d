/*
 * Moves whole files to and from strings in binary mode, so bytes arrive unchanged, and quotes text
 * as a single shell word.
 */
#include "host/test_files.h"

#include <fstream>
#include <sstream>

namespace host {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Quote(const std::string& text) {
    std::string q = "'";
    for (char c : text) {
        // Closes the quoted string, adds an escaped quote and reopens: a'b becomes 'a'\''b'.
        if (c == '\'') q += "'\\''";
        else q += c;
    }
    return q + "'";
}

}  // namespace host
