// The attribute emitters of every writer. Each formats one value and writes it as
// ` name="value"` (apostrophes instead where the escaping asks for them) in one write to
// the writer's output, or appends it to scratchText when the caller asks for that target.
// A value equal to the default the caller passes is skipped unless writeDefaults is set;
// a value written while differing from its default is also fed to the digest stream, so
// subtree checksums cover only non-default attributes. A null default means "no default":
// the value is always written.
//
// Every attribute is formatted where it is sent from (core/emit/output_text.h): no
// allocation per attribute once the buffers have grown, and a refused value leaves nothing.
// Failures travel as zent::error: range violations record warning 3 through
// CheckWriterCondition and the value is still written.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/records/real.h"
#include "core/records/tlf_records.h"
#include "core/state/writer_state.h"

namespace zent {

// Text unchanged (not escaped). Digest: name and the code's low byte, when written to the
// output with a value that differs from a present default.
void EmitTextAttribute(ZentrovaWriterUserData& state, const char* name, const char* value, uint32_t code,
                       const char* defaultText, bool toScratch);
// Escaped in attribute mode. An empty value is written only against a non-empty default.
// Digest (output only): name and the unescaped value. Invalid UTF-8 raises zent::error(7)
// after recording the escaping failure; nothing of the value is written.
void EmitEscapedAttribute(ZentrovaWriterUserData& state, const char* name, const char* value,
                          const char* defaultText, bool toScratch);
// The same without digest.
void EmitEscapedAttributeBuffered(ZentrovaWriterUserData& state, const char* name, const char* value,
                                  const char* defaultText, bool toScratch);
// Always writes ` name="value"` escaped (an empty value too); no default, no digest. The
// writer of private attributes and namespace declarations. Invalid UTF-8 raises
// zent::error(7) after recording the escaping failure; nothing is written then.
void WriteEscapedAttribute(ZentrovaWriterUserData& state, std::string_view name, const char* value, bool toScratch);
// Text unchanged, no digest.
void EmitPlainAttribute(ZentrovaWriterUserData& state, const char* name, const char* value,
                        const char* defaultText, bool toScratch);

// A real: its source text when it has one that is number text, else the value at the
// writer's precision. NaN ("not set") writes nothing. Infinity writes nothing without a
// maximum; with one it records warning 3 and the bound on its side is written (nothing when
// there is none). Equal to the default when the values are equal, or when they are within
// one of each other and format alike. Digest: name and value (as a float).
void EmitRealAttribute(ZentrovaWriterUserData& state, const char* name, const CZTReal& real,
                       const double* defaultValue, const double* maximum, const double* minimum);
// A number-or-percent: as a real, "%" after it when flagged; equal to the default only with
// equal flags. Digest: name, value, flag.
void EmitPercentAttribute(ZentrovaWriterUserData& state, const char* name, const CTLFDoublePercentUnion& value,
                          const CTLFDoublePercentUnion* defaultValue, const double* maximum,
                          const double* minimum);
// Reals at the writer's precision separated by "," (comma) or " "; nothing at all when a
// value is not finite. Digest: name, then each value.
void EmitRealListAttribute(ZentrovaWriterUserData& state, const char* name, const double* values, int32_t count,
                           bool comma);
// A document version: its source text when that is number text, else the shortest text that
// reads back to the value, an integer with ".0" (VersionText). Digest: name and value. A
// value that is not finite and has no such source writes nothing.
void EmitVersionAttribute(ZentrovaWriterUserData& state, const char* name, double value, const char* source);
// Decimal integer; range checked after the default. Digest: name, value.
void EmitIntAttribute(ZentrovaWriterUserData& state, const char* name, const int32_t* value,
                      const int32_t* defaultValue, const int32_t* maximum, const int32_t* minimum);
// Unsigned decimal integer; no digest.
void EmitUIntAttribute(ZentrovaWriterUserData& state, const char* name, const uint32_t* value,
                       const uint32_t* defaultValue, const uint32_t* maximum, const uint32_t* minimum);
// "true" for a non-zero byte, else "false"; equal when the bytes are. Digest: name, value.
void EmitBoolAttribute(ZentrovaWriterUserData& state, const char* name, uint8_t value, const uint8_t* defaultValue);
// "true" only for 1; no digest.
void EmitTriStateBoolAttribute(ZentrovaWriterUserData& state, const char* name, uint32_t value,
                               const uint32_t* defaultValue);
// "#RRGGBB" of the low bytes; equal when the default text is that text. Digest: name and the
// three bytes, also when written to scratchText.
void EmitColorAttribute(ZentrovaWriterUserData& state, const char* name, uint16_t red, uint16_t green,
                        uint16_t blue, const char* defaultText, bool toScratch);
// "blendMode" with the name of the code; skipped when equal to the default unless
// writeDefaultBlendMode is set. A code without a name records warning 7 and writes an empty
// value.
void EmitBlendModeAttribute(ZentrovaWriterUserData& state, uint32_t code, uint32_t defaultCode);

// The two values truncated to 32-bit integers (saturating) differ by at most 1; false when a
// is not finite and at the saturated ends where the signs differ.
bool RealsEqualWithinOne(const double* a, const double* b);

// Character data of FXG private content and TLF content: escaped in text mode (a failure
// raises zent::error(1)), preceded by ">" while a start tag is open, fed to the digest
// without white space. Inside TLF content the tag state becomes 0; under an FXG private
// element (kPrivElement) it becomes 3.
void WriteEscapedCharacters(ZentrovaTLFWriterData* state, const char* text);

}  // namespace zent
