// Character classes over the Basic Multilingual Plane, one bit per code point (bit c & 7
// of byte c >> 3), built at compile time from the ranges of name_classes.inc:
//   script identifiers: the start and part classes of the script language's identifiers
//     (Unicode 3.1 categories; see scripts/gen-name-classes);
//   XML names: the letter and name-character classes of XML 1.0 names.
// Code points above U+FFFF are in no class.
#pragma once

#include <cstdint>

namespace zent {

constexpr uint32_t kNameClassBytes = 8192;

const uint8_t* ScriptIdentifierStartBits();
const uint8_t* ScriptIdentifierPartBits();

bool IsScriptIdentifierStart(uint32_t codePoint);
bool IsScriptIdentifierPart(uint32_t codePoint);
bool IsXmlNameLetter(uint32_t codePoint);
bool IsXmlNameCharacter(uint32_t codePoint);

}  // namespace zent
