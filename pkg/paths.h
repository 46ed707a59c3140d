// Application context, entry-path normalisation and the hexadecimal text converter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pkg {

// The four characters every path operation works with.
struct BaseAppContext {
    char separator = '/';
    char dot = '.';
    char scheme = ':';
    char fragment = '#';
};

// The context the factory and the zip package use.
const BaseAppContext& DefaultAppContext();

// Root path: the package itself, under which package-level properties are kept.
extern const char* const kRootPath;
// The entry that holds file properties.
extern const char* const kPropertyFilePath;

// The normal form of an entry path: repeated separators and "." segments vanish, ".."
// drops the segment before it (and is ignored when there is none, so a path never climbs
// above the root), everything from a fragment mark on is kept as it is. The leading
// separator is kept only when asked for. An empty path fails with code 22.
std::string normalizePath(const BaseAppContext& context, const std::string& path,
                          bool keepLeadingSeparator);

// True when a path given for a new entry would name something outside the package: a
// leading separator or a ".." segment anywhere.
bool climbsOutOfPackage(const BaseAppContext& context, const std::string& path);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points
// above U+10FFFF): the form a new entry's name is recorded in.
bool isValidUtf8(const std::string& text);

// Hexadecimal texts: integers are written byte by byte, least significant byte first, each
// byte as two upper-case digits.
class IPkgHexStrings {
public:
    virtual std::string bytesToHex(const uint8_t* bytes, size_t length) const = 0;
    // Answers text length / 2; with a buffer decodes min(that, capacity) bytes and sets
    // capacity to the number written.
    virtual size_t hexToBytes(const std::string& text, uint8_t* buffer, size_t* capacity) const = 0;
    virtual std::string toHex(int8_t value) const = 0;
    virtual std::string toHex(uint8_t value) const = 0;
    virtual std::string toHex(int16_t value) const = 0;
    virtual std::string toHex(uint16_t value) const = 0;
    virtual std::string toHex(int32_t value) const = 0;
    virtual std::string toHex(uint32_t value) const = 0;
    virtual std::string toHex(int64_t value) const = 0;
    virtual std::string toHex(uint64_t value) const = 0;
    virtual uint8_t fromHex8(const std::string& text) const = 0;
    virtual uint16_t fromHex16(const std::string& text) const = 0;
    virtual uint32_t fromHex32(const std::string& text) const = 0;
    virtual uint64_t fromHex64(const std::string& text) const = 0;
    virtual ~IPkgHexStrings() {}
};

class BasePkgHexStrings : public IPkgHexStrings {
public:
    std::string bytesToHex(const uint8_t* bytes, size_t length) const override;
    size_t hexToBytes(const std::string& text, uint8_t* buffer, size_t* capacity) const override;
    std::string toHex(int8_t value) const override;
    std::string toHex(uint8_t value) const override;
    std::string toHex(int16_t value) const override;
    std::string toHex(uint16_t value) const override;
    std::string toHex(int32_t value) const override;
    std::string toHex(uint32_t value) const override;
    std::string toHex(int64_t value) const override;
    std::string toHex(uint64_t value) const override;
    uint8_t fromHex8(const std::string& text) const override;
    uint16_t fromHex16(const std::string& text) const override;
    uint32_t fromHex32(const std::string& text) const override;
    uint64_t fromHex64(const std::string& text) const override;

    // The shorter names other parts of the library use for the 16-bit form.
    std::string toHex16(uint16_t value) const { return toHex(value); }
    ~BasePkgHexStrings() override;
};

// The process-wide converter, made by the first call.
BasePkgHexStrings* PkgHexStrings_GetInstance();

}  // namespace pkg
