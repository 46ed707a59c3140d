// The package library's exceptions and their codes.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace pkg {

// Codes of the package library; the text of code N is entry N of its message table.
enum PkgErrorCode : int32_t {
    kPkgNone = 0,
    kPkgOutOfMemory = 1,
    kPkgShortCDH = 2,           // a record cut short (central or local header)
    kPkgBadCDHSignature = 3,
    kPkgShortName = 4,
    kPkgShortExtra = 5,
    kPkgShortComment = 6,
    kPkgFileTooBig = 7,
    kPkgBadLFHSignature = 8,
    kPkgTooManyEntries = 9,
    kPkgReadECD = 10,
    kPkgNoECD = 11,
    kPkgReadZip64Locator = 12,
    kPkgBadZip64Locator = 13,
    kPkgReadZip64ECD = 14,
    kPkgBadZip64ECD = 15,
    kPkgSplitArchive = 16,
    kPkgHeaderFixed = 17,       // "Package already open": a local header that can no longer change
    kPkgBadLFHSize = 18,
    kPkgNotImplemented = 19,
    kPkgNotAPackage = 20,
    kPkgEntryNotFound = 21,
    kPkgBadArgument = 22,
    kPkgUnsupported = 23,
    kPkgIllegalState = 24,
    kPkgDirectoryExists = 25,
    kPkgWriteOnly = 26,
    kPkgDeflateWrite = 27,
    kPkgNotInUpdate = 28,
    kPkgWriteFile = 29,
    kPkgCloseFile = 30,
    kPkgDecompress = 31,
    kPkgCompress = 32,
    kPkgInputOnly = 33,
    kPkgInvalidMode = 34,
    kPkgUpdateInProgress = 35,
    kPkgUpdateNeedsWrite = 36,
    kPkgNoUpdate = 37,
    kPkgOpenFile = 38,
    kPkgOpenTempFile = 39,
    kPkgReadFile = 40,
    kPkgSeek = 41,
    kPkgTell = 42,
    kPkgFlush = 43,
    kPkgTruncate = 44,
    kPkgConformance = 45,
    kPkgInvalidMimetype = 46,
    kPkgMissingMimetype = 47,
    kPkgCreateTempFile = 48,
    kPkgDeleteTempFile = 49,
    kPkgUnknown = 50,
};

// The table text of a code ("PKGLIB SAMPLE ERROR MESSAGE: ..."), or null outside 0..50.
const char* PackageErrorText(int32_t code);

class PackageException : public std::exception {
public:
    // The table text of the code as message, an empty detail.
    explicit PackageException(int32_t code);
    // No table text: what() answers the detail (used for the system's error texts).
    PackageException(int32_t code, std::string detail);
    ~PackageException() override;

    const char* what() const noexcept override;
    virtual int32_t code() const noexcept { return code_; }

protected:
    const char* message_ = nullptr;
    std::string detail_;
    int32_t code_ = 0;
};

// Thrown where reading or writing files fails; caught by any handler of PackageException.
class PackageIOException : public PackageException {
public:
    using PackageException::PackageException;
    ~PackageIOException() override;
};

[[noreturn]] void ThrowPackage(int32_t code);
[[noreturn]] void ThrowPackageIO(int32_t code);
// Code 50 with the operating system's text for the error number.
[[noreturn]] void ThrowSystemError(int err);

}  // namespace pkg
