/*
 * Normalizes package paths, tests references for steps upward, converts integers and byte runs to
 * and from hexadecimal text, and checks UTF-8. The path functions take their separator and dot
 * characters from the context they are given and keep no state. normalizePath() absorbs steps
 * above the root without a sign, so a caller who must refuse them has to ask climbsOutOfPackage()
 * about the raw text. Integers are written low byte first, and one shared hex converter is made on
 * first use.
 */
#include "pkg/paths.h"

#include <memory>
#include <mutex>
#include <vector>

#include "pkg/errors.h"

namespace pkg {

const char* const kRootPath = "/";
const char* const kPropertyFilePath = "/META-INF/pkgproperties.xml";

const BaseAppContext& DefaultAppContext() {
    static const BaseAppContext context;
    return context;
}

// With / . and # as the context's characters, "/a/./b/../c" keeps "a/", drops the dot, takes "b/"
// in and out again and ends with "c", giving "/a/c", or "a/c" when the leading separator is not
// kept. An empty path throws kPkgBadArgument.
std::string normalizePath(const BaseAppContext& context, const std::string& path,
                          bool keepLeadingSeparator) {
    if (path.empty()) ThrowPackage(kPkgBadArgument);
    const char S = context.separator, D = context.dot, F = context.fragment;
    if (path.size() == 1 && path[0] == S) return path;

    enum State { kSegmentStart, kOneDot, kTwoDots, kName };
    struct Segment {
        size_t start, length;
    };
    std::vector<Segment> kept;
    State state = kSegmentStart;
    size_t segmentStart = 0;
    size_t tail = std::string::npos;  // where the untouched rest begins (a fragment)
    auto dropLast = [&] {
        if (!kept.empty()) kept.pop_back();
    };

    for (size_t i = 0; i < path.size() && tail == std::string::npos; ++i) {
        const char c = path[i];
        switch (state) {
            case kSegmentStart:
                if (c == S) break;
                if (c == F) {
                    tail = i;
                } else {
                    segmentStart = i;
                    state = c == D ? kOneDot : kName;
                }
                break;
            case kOneDot:
                if (c == D) state = kTwoDots;
                else if (c == S) state = kSegmentStart;
                else if (c == F) tail = i;
                else state = kName;
                break;
            case kTwoDots:
                if (c == S) {
                    dropLast();
                    state = kSegmentStart;
                } else if (c == F) {
                    dropLast();
                    tail = i;
                } else {
                    state = kName;
                }
                break;
            case kName:
                if (c == S) {
                    kept.push_back({segmentStart, i - segmentStart + 1});
                    state = kSegmentStart;
                } else if (c == F) {
                    // The name in front of the fragment belongs to the untouched rest:
                    // "a/../b#../c" becomes "b#../c", and the dots after # are not read as a step
                    // up.
                    tail = segmentStart;
                }
                break;
        }
    }
    if (tail == std::string::npos) {
        // The path may end without a separator: "a/b/.." still drops "b/" and leaves "a/", and a
        // final single dot adds nothing.
        if (state == kTwoDots) dropLast();
        else if (state == kName) kept.push_back({segmentStart, path.size() - segmentStart});
    } else {
        kept.push_back({tail, path.size() - tail});
    }

    // "a/.." leaves no segment and yields the lone separator, even though the path was relative.
    if (kept.empty()) return std::string(1, S);
    std::string result;
    result.reserve(path.size() + 1);
    if (keepLeadingSeparator && path[0] == S) result += S;
    for (const Segment& s : kept) result.append(path, s.start, s.length);
    return result;
}

bool climbsOutOfPackage(const BaseAppContext& context, const std::string& path) {
    if (!path.empty() && path[0] == context.separator) return true;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(context.separator, start);
        if (end == std::string::npos) end = path.size();
        // Any segment of exactly two dots counts, also one that would stay inside, as in "a/../b";
        // a segment of three dots does not.
        if (end - start == 2 && path[start] == context.dot && path[start + 1] == context.dot) return true;
        start = end + 1;
    }
    return false;
}

// ---- hexadecimal texts -------------------------------------------------------------------

namespace {

const char kDigits[] = "0123456789ABCDEF";

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;  // anything else reads as 0
}

template <class T>
std::string IntegerToHex(T value) {
    using U = std::make_unsigned_t<T>;
    // Unsigned, so shifting a negative value brings in no sign bits. The 16-bit value 0x1234
    // becomes "3412", and -2 becomes "FEFF".
    U v = static_cast<U>(value);
    std::string text;
    text.reserve(2 * sizeof(U));
    for (size_t i = 0; i < sizeof(U); ++i) {
        const unsigned byte = static_cast<unsigned>(v >> (8 * i)) & 0xFF;
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

template <class U>
U HexToInteger(const std::string& text) {
    U value = 0;
    // Text beyond the width of U and an odd last digit are ignored, and a short text leaves the
    // high bytes 0: "34120" reads as 0x1234 in 16 bits.
    const size_t pairs = std::min(text.size() / 2, sizeof(U));
    for (size_t i = 0; i < pairs; ++i) {
        const char hi = text[2 * i], lo = text[2 * i + 1];
        if (hi == '\0' || lo == '\0') break;
        const U byte = static_cast<U>(DigitValue(hi) << 4 | DigitValue(lo));
        value |= static_cast<U>(byte << (8 * i));
    }
    return value;
}

}  // namespace

std::string BasePkgHexStrings::bytesToHex(const uint8_t* bytes, size_t length) const {
    std::string text;
    text.reserve(2 * length);
    for (size_t i = 0; i < length; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0xF];
    }
    return text;
}

// Answers the number of bytes the text holds, whether or not they fit, so a call with a null
// buffer asks for the size. capacity goes in as room and comes back as bytes written: five digits
// and a capacity of 1 write one byte and answer 2.
size_t BasePkgHexStrings::hexToBytes(const std::string& text, uint8_t* buffer, size_t* capacity) const {
    const size_t count = text.size() / 2;
    if (buffer && capacity) {
        const size_t n = std::min(count, *capacity);
        for (size_t i = 0; i < n; ++i)
            buffer[i] = static_cast<uint8_t>(DigitValue(text[2 * i]) << 4 | DigitValue(text[2 * i + 1]));
        *capacity = n;
    }
    return count;
}

std::string BasePkgHexStrings::toHex(int8_t v) const { return IntegerToHex(v); }
std::string BasePkgHexStrings::toHex(uint8_t v) const { return IntegerToHex(v); }
std::string BasePkgHexStrings::toHex(int16_t v) const { return IntegerToHex(v); }
std::string BasePkgHexStrings::toHex(uint16_t v) const { return IntegerToHex(v); }
std::string BasePkgHexStrings::toHex(int32_t v) const { return IntegerToHex(v); }
std::string BasePkgHexStrings::toHex(uint32_t v) const { return IntegerToHex(v); }
std::string BasePkgHexStrings::toHex(int64_t v) const { return IntegerToHex(v); }
std::string BasePkgHexStrings::toHex(uint64_t v) const { return IntegerToHex(v); }
uint8_t BasePkgHexStrings::fromHex8(const std::string& t) const { return HexToInteger<uint8_t>(t); }
uint16_t BasePkgHexStrings::fromHex16(const std::string& t) const { return HexToInteger<uint16_t>(t); }
uint32_t BasePkgHexStrings::fromHex32(const std::string& t) const { return HexToInteger<uint32_t>(t); }
uint64_t BasePkgHexStrings::fromHex64(const std::string& t) const { return HexToInteger<uint64_t>(t); }

namespace {
std::once_flag gHexOnce;
std::unique_ptr<BasePkgHexStrings> gHexStorage;
BasePkgHexStrings* gHexInstance = nullptr;
}  // namespace

BasePkgHexStrings::~BasePkgHexStrings() {
    // gHexOnce does not run its function again, so once the shared converter is destroyed at
    // program end PkgHexStrings_GetInstance() answers null. Destroying some other instance changes
    // nothing.
    if (gHexInstance == this) gHexInstance = nullptr;
}

BasePkgHexStrings* PkgHexStrings_GetInstance() {
    std::call_once(gHexOnce, [] {
        gHexStorage = std::make_unique<BasePkgHexStrings>();
        gHexInstance = gHexStorage.get();
    });
    return gHexInstance;
}

bool isValidUtf8(const std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length;
        unsigned char low = 0x80, high = 0xBF;  // range of the second byte
        // Leads 80 to C1 and F5 upward match no case and are refused. The tighter second-byte
        // ranges rule out overlong forms (E0, F0), surrogates (ED) and values above U+10FFFF (F4).
        // ED must be tested before the E1 to EF range that includes it.
        if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead == 0xE0) length = 3, low = 0xA0;
        else if (lead == 0xED) length = 3, high = 0x9F;
        else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
        else if (lead == 0xF0) length = 4, low = 0x90;
        else if (lead == 0xF4) length = 4, high = 0x8F;
        else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
        else return false;
        // The length is tested first, so a text cut inside a sequence, such as one ending in E2
        // 82, fails before a byte past the end is looked at.
        if (n - i < length || p[i + 1] < low || p[i + 1] > high) return false;
        for (size_t k = 2; k < length; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

}  // namespace pkg
