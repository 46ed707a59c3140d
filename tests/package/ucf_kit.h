// Test kit for the zip-backed container: archives made and read by Python's zipfile in a
// fresh folder per test, and short ways to drive a container.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/test_files.h"
#include "package/container.h"
#include "package/ucf_container.h"

namespace ucftest {

using EntryPtr = std::unique_ptr<zent::ICustomContainerEntry>;
using ContainerPtr = std::unique_ptr<zent::ICustomContainer>;

// One entry of an archive made by Python. A name ending in "/" is a folder.
struct ZipItem {
    std::string name;
    std::string data;
    bool deflated = false;
    int year = 2001, month = 2, day = 3, hour = 4, minute = 5, second = 6;
};

// The MS-DOS date (high 16 bits) and time (low 16 bits) of a zip item's time.
uint32_t DosTime(const ZipItem& item);

using host::ReadFile;
using host::WriteFile;
using host::Quote;

class UcfTest : public ::testing::Test {
protected:
    void SetUp() override;

    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    // Runs a Python program in the test's folder; its exit status and standard output.
    int python(const std::string& program, std::string* out = nullptr);
    // A zip archive holding the items in this order.
    void makeZip(const std::string& name, const std::vector<ZipItem>& items);
    // One line per entry as zipfile sees it: "name method offset Y-M-D h:m:s crc size", then
    // "testzip None" when every CRC-32 checks.
    std::string pythonList(const std::string& name);
    // unzip -t passes.
    bool unzipTests(const std::string& name);
    // The bytes of one entry as zipfile reads them.
    std::string pythonRead(const std::string& name, const std::string& entry);

    ContainerPtr open(const std::string& name, uint32_t mode, zent::PrivateZentrovaIQVSFileSystem* fs = nullptr);

    std::string dir_;
};

// Entry helpers: each fails the test with a message on an unexpected status.
EntryPtr File(zent::ICustomContainer& c, const std::string& path, uint8_t mustExist = 1);
EntryPtr Folder(zent::ICustomContainer& c, const std::string& path, uint8_t mustExist = 1);
// Writes the file's data through one output stream, deleted before returning; the status
// of openOutputStream (0 when the data went in).
uint32_t Put(zent::ICustomContainer& c, const std::string& path, const std::string& data, uint32_t compressed = 1,
             const uint32_t* entryTime = nullptr, uint8_t keepCRC = 0);
// The file's data, read in pieces of `piece` bytes.
std::string Get(zent::ICustomContainer& c, const std::string& path, size_t piece = 16192);
std::string ReadStream(xqvs::IQVSInputStream& in, size_t piece = 16192);
// The paths of the iteration from getFirstEntry on.
std::vector<std::string> Walk(zent::ICustomContainer& c);
uint32_t Kind(zent::ICustomContainer& c, const std::string& path);

}  // namespace ucftest
