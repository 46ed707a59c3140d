// The character-class bitmaps, made from the generated range lists at compile time.
#include "package/name_classes.h"

#include <array>

namespace zent {

namespace {

struct CodeRange {
    uint32_t first, last;
};

#define NAME_CLASS_BEGIN(name) constexpr CodeRange k##name##Ranges[] = {
#define R(a, b) {a, b},
#define NAME_CLASS_END(name) };
#include "package/name_classes.inc"
#undef NAME_CLASS_BEGIN
#undef R
#undef NAME_CLASS_END

using Bitmap = std::array<uint8_t, kNameClassBytes>;

template <std::size_t N>
constexpr Bitmap MakeBitmap(const CodeRange (&ranges)[N]) {
    Bitmap bits{};
    for (std::size_t i = 0; i < N; ++i) {
        for (uint32_t c = ranges[i].first; c <= ranges[i].last; ++c) bits[c >> 3] |= uint8_t(1u << (c & 7));
    }
    return bits;
}

constexpr Bitmap kScriptStart = MakeBitmap(kScriptStartRanges);
constexpr Bitmap kScriptPart = MakeBitmap(kScriptPartRanges);
constexpr Bitmap kXmlLetter = MakeBitmap(kXmlLetterRanges);
constexpr Bitmap kXmlNameChar = MakeBitmap(kXmlNameCharRanges);

constexpr bool Has(const Bitmap& bits, uint32_t c) { return c <= 0xFFFF && (bits[c >> 3] >> (c & 7)) & 1; }

// The classes hold what the definitions say at a few fixed points.
static_assert(Has(kScriptStart, '$') && Has(kScriptStart, '_') && !Has(kScriptStart, '1'), "script start");
static_assert(Has(kScriptPart, '1') && !Has(kScriptPart, 0x200C) && !Has(kScriptPart, 0x200D), "script part");
static_assert(Has(kXmlLetter, 'A') && !Has(kXmlLetter, '_') && Has(kXmlNameChar, '-'), "xml names");

}  // namespace

const uint8_t* ScriptIdentifierStartBits() { return kScriptStart.data(); }
const uint8_t* ScriptIdentifierPartBits() { return kScriptPart.data(); }

bool IsScriptIdentifierStart(uint32_t c) { return Has(kScriptStart, c); }
bool IsScriptIdentifierPart(uint32_t c) { return Has(kScriptPart, c); }
bool IsXmlNameLetter(uint32_t c) { return Has(kXmlLetter, c); }
bool IsXmlNameCharacter(uint32_t c) { return Has(kXmlNameChar, c); }

}  // namespace zent
