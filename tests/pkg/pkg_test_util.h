// Helpers for the package library's tests: a fresh folder per test, archives made by
// independent tools, and small file utilities.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/test_files.h"
#include "pkg/errors.h"
#include "pkg/stdio_file_system.h"
#include "pkg/zip_factory.h"
#include "pkg/zip_package.h"

namespace pkgtest {

// The folder the default file system puts its temporary files in during the tests.
std::string CacheFolder();
std::string TemporaryItemsFolder();

using host::ReadFile;
using host::WriteFile;
bool FileExists(const std::string& path);
std::vector<std::string> ListFolder(const std::string& folder);

// Runs a Python program; answers its exit status, fills out with its standard output.
int RunPython(const std::string& folder, const std::string& program, std::string* out = nullptr);
using host::Quote;

// The code of the package exception the callable throws, or -1 when it throws nothing.
template <class F>
int32_t CodeOf(F&& f) {
    try {
        f();
    } catch (const pkg::PackageException& e) {
        return e.code();
    }
    return -1;
}

// Every entry the iterator yields without a directory, with its bytes.
struct Entry {
    std::string name;
    std::string data;
};
std::vector<Entry> ReadAll(pkg::zip::ZipPackage& p);
std::string ReadEntry(pkg::IPkgFile& f);

class PkgTest : public ::testing::Test {
protected:
    void SetUp() override;
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    std::shared_ptr<pkg::zip::ZipPackage> open(const std::string& file, uint32_t mode = pkg::kOpenRead,
                                              pkg::IPkgOptions* options = nullptr);
    int python(const std::string& program, std::string* out = nullptr) { return RunPython(dir_, program, out); }
    // Entry names and bytes as Python's zipfile reads them.
    std::vector<Entry> pythonRead(const std::string& file);
    // zipfile.testzip() is clean and unzip -t passes.
    void expectValidArchive(const std::string& file);

    std::string dir_;
};

// An option provider with fixed answers.
class Options : public pkg::IPkgOptions {
public:
    uint32_t conformance = 0, descriptor = 0, crc = 0;
    uint32_t getOption(uint32_t id) override {
        return id == pkg::kOptionConformance ? conformance
               : id == pkg::kOptionDescriptorPolicy ? descriptor
               : id == pkg::kOptionCrcPolicy ? crc
               : 0;
    }
};

}  // namespace pkgtest
