#include "pkg/errors.h"

#include <cstring>

#include "core/error.h"

namespace pkg {

namespace {
// The package texts sit after the general API texts, from index 8 on.
constexpr int32_t kGeneralOffset = 8;
constexpr int32_t kLastCode = kPkgUnknown;
}  // namespace

const char* PackageErrorText(int32_t code) {
    if (code < 0 || code > kLastCode) return nullptr;
    return zent::GetErrorText(zent::kCategoryGeneral, code + kGeneralOffset);
}

PackageException::PackageException(int32_t code) : message_(PackageErrorText(code)), code_(code) {}

PackageException::PackageException(int32_t code, std::string detail)
    : detail_(std::move(detail)), code_(code) {}

PackageException::~PackageException() {}

const char* PackageException::what() const noexcept { return message_ ? message_ : detail_.c_str(); }

PackageIOException::~PackageIOException() {}

void ThrowPackage(int32_t code) { throw PackageException(code); }

void ThrowPackageIO(int32_t code) { throw PackageIOException(code); }

void ThrowSystemError(int err) {
    char buffer[256];
    // The GNU form answers a pointer that may or may not be the buffer.
    const char* text = strerror_r(err, buffer, sizeof buffer);
    throw PackageIOException(kPkgUnknown, text ? text : "");
}

}  // namespace pkg
