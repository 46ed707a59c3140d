// Attribute emitters.
#include "core/emit/emitters.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "core/emit/escape.h"
#include "core/emit/format.h"
#include "core/emit/output_text.h"
#include "core/values/values.h"
#include "core/values/version.h"
#include "core/vocab/vocab.h"

namespace zent {

namespace {

// An attribute begun for the output, or appended to the scratch text when the caller asks.
AttributeText BeginAttribute(ZentrovaWriterUserData& state, std::string_view name, bool toScratch) {
    return toScratch ? AttributeText(state.scratchText, name) : AttributeText(state, name);
}
// A null name becomes an empty one here, because building a string_view from a null pointer is
// undefined.
AttributeText BeginAttribute(ZentrovaWriterUserData& state, const char* name, bool toScratch) {
    return BeginAttribute(state, std::string_view(name ? name : ""), toScratch);
}

// Copies the value with no look at quotes, ampersands or angle brackets, so it suits only text
// that needs no references. The value must not be null; callers with a nullable value test it
// first.
void EmitUnescaped(ZentrovaWriterUserData& state, const char* name, const char* value, bool toScratch) {
    AttributeText a = BeginAttribute(state, name, toScratch);
    a.out.append(value);
    a.write();
}

inline bool TextsEqual(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// The condition is passed as false, so each call records code 3. Control then returns to the
// caller, which decides whether a value is still written.
void RangeWarning(ZentrovaWriterUserData& state) { CheckWriterCondition(false, &state.error, 3); }

// Escaped emitters share all but the digest.
void EmitEscaped(ZentrovaWriterUserData& state, const char* name, const char* value, const char* defaultText,
                 bool toScratch, bool digest) {
    if (!value) return;
    // An empty value matters only where it overrides something: against the default "a" it goes on
    // and is written as an empty attribute, while with a null or empty default it is left out.
    if (!*value && !(defaultText && *defaultText)) return;
    const bool isDefault = defaultText && TextsEqual(value, defaultText);
    if (isDefault && !state.writeDefaults) return;
    AttributeText a = BeginAttribute(state, name, toScratch);
    uint8_t apostrophes = 0;
    // The escaper has already recorded its failure in state.error when it returns non-null. The
    // throw comes before write() and before the digest is fed, so neither sees a refused value.
    if (AppendEscapedXml(state, value, a.out, &apostrophes, true)) throw error(7);
    // The flag is set when the text holds a quotation mark and no apostrophe. The escaper then
    // leaves the quotation marks as they are, so the opening delimiter already in the buffer must
    // change before write(): a"b goes out between apostrophes.
    if (apostrophes) a.out[a.quote] = '\'';
    a.write();
    // The digest takes the text before escaping, so the choice of delimiter or references does not
    // alter it. A default written because of writeDefaults is kept out, which gives the same
    // checksum with that switch on or off.
    if (digest && !toScratch && !isDefault) state.digestStream.writeStringPair(name, value);
}

// The value text of a real: its source text when that is number text whose value is
// finite (escaped, though number text can hold only white space that needs it), else the
// value formatted. Appended to the state's buffer; returns the value the text stands for.
double AppendRealText(ZentrovaWriterUserData& state, std::string& b, const CZTReal& real, double value) {
    const char* source = real.getText();
    if (source && IsNumberText(source, 0, false)) {
        const double read = ParseNumberText(source);
        if (std::isfinite(read)) {
            AppendEscapedXml(state, source, b, nullptr, true);  // ASCII: cannot fail
            // The number read from the source text is returned, not the value passed in, so that
            // the default test, the range checks and the digest all judge what the output says.
            return read;
        }
    }
    // Formatting may round to the state's precision, but the value returned is the unrounded one.
    // AppendReal therefore also compares the formatted texts.
    AppendDouble(b, value, state.precision);
    return value;
}

// Steps shared by the real and the percent emitters. The value to write: false when
// nothing is to be written (not set, or infinite without a finite bound on its side).
bool ResolveReal(ZentrovaWriterUserData& state, const CZTReal& real, const double* maximum, const double* minimum,
                 CZTReal* source, double* value) {
    *value = real.getValue();
    // NaN marks a value that is not set. On this and the other false returns the outputs are not
    // to be used.
    if (std::isnan(*value)) return false;
    // A source text beyond the double range stands for an infinite value, whatever the
    // saturated value beside it says.
    const char* text = real.getText();
    const bool infiniteText = text && IsNumberText(text, 0, false) && NumberTextBeyondDoubleRange(text);
    if (infiniteText) *value = ParseNumberText(text) < 0 ? -HUGE_VAL : HUGE_VAL;
    *source = real;
    if (std::isinf(*value)) {
        // The maximum alone decides whether infinities are handled: with a minimum but no maximum,
        // negative infinity is left out as well.
        if (!maximum) {
            if (infiniteText) RangeWarning(state);  // a copy would lose it without a word
            return false;
        }
        RangeWarning(state);
        // With bounds 0 and 255, negative infinity becomes 0 and positive infinity 255. The source
        // is replaced along with the value, since the old text would no longer match the number.
        // The warning stands even when no finite bound is found.
        const double* bound = *value > 0 ? maximum : minimum;
        if (!bound || !std::isfinite(*bound)) return false;
        *value = *bound;
        *source = CZTReal(*value);
    }
    // A finite value outside the bounds passes through unchanged; AppendReal warns about it later.
    return true;
}

// Appends the value text to the begun attribute; false when it is not to be written (equal
// to the default). Otherwise *readBack / *isDefault are set.
bool AppendReal(ZentrovaWriterUserData& state, AttributeText& a, const CZTReal& source, double value,
                const double* defaultValue, bool defaultCounts, const double* maximum, const double* minimum,
                double* readBack, bool* isDefault) {
    // The buffer already holds the attribute's beginning, so the comparison with the default must
    // start at this offset.
    const std::size_t textStart = a.out.size();
    const double textValue = AppendRealText(state, a.out, source, value);
    bool equal = false;
    // The percent emitter clears defaultCounts when the flags differ, so 50% never equals a
    // default of plain 50.
    if (defaultValue && defaultCounts) {
        if (textValue == *defaultValue) {
            // The integer test is only a cheap filter and the texts decide. 3.2 and 4.9 truncate
            // to 3 and 4 and pass it, but format differently; 0.99999999 equals a default of 1 if
            // the precision rounds it to the same text. A source text kept in a longer spelling
            // does not match here.
            equal = true;
        } else if (RealsEqualWithinOne(defaultValue, &textValue)) {
            const std::string& formatted = FormatDouble(defaultValue, state.numberStream, state.precision);
            equal = std::string_view(a.out).substr(textStart) == formatted;
        }
    }
    *isDefault = equal;
    // The value text is already in the buffer at this point, so a caller that gets false must
    // return without calling write().
    if (equal && !state.writeDefaults) return false;
    *readBack = textValue;
    // The negated comparison also counts an unordered one, such as a NaN bound, as out of range.
    // The value is not clamped: 12 against a maximum of 10 warns and is written as 12.
    if (minimum && !(*readBack >= *minimum)) RangeWarning(state);
    if (maximum && !(*maximum >= *readBack)) RangeWarning(state);
    return true;
}

}  // namespace

void EmitTextAttribute(ZentrovaWriterUserData& state, const char* name, const char* value, uint32_t code,
                       const char* defaultText, bool toScratch) {
    if (!value) return;
    const bool isDefault = defaultText && TextsEqual(value, defaultText);
    if (isDefault && !state.writeDefaults) return;
    EmitUnescaped(state, name, value, toScratch);
    // Without a default, isDefault stays false and the code is digested too. Only the low byte
    // counts, so 0x102 is hashed as 2.
    if (!toScratch && !isDefault) state.digestStream.writeNamedByte(name, static_cast<uint8_t>(code & 0xFFu));
}

void EmitEscapedAttribute(ZentrovaWriterUserData& state, const char* name, const char* value,
                          const char* defaultText, bool toScratch) {
    EmitEscaped(state, name, value, defaultText, toScratch, true);
}

void EmitEscapedAttributeBuffered(ZentrovaWriterUserData& state, const char* name, const char* value,
                                  const char* defaultText, bool toScratch) {
    EmitEscaped(state, name, value, defaultText, toScratch, false);
}

// The name may be a slice that is not zero-terminated. A null value is treated as an empty one,
// not as "not set".
void WriteEscapedAttribute(ZentrovaWriterUserData& state, std::string_view name, const char* value, bool toScratch) {
    AttributeText a = BeginAttribute(state, name, toScratch);
    uint8_t apostrophes = 0;
    if (AppendEscapedXml(state, value ? value : "", a.out, &apostrophes, true)) throw error(7);
    if (apostrophes) a.out[a.quote] = '\'';
    a.write();
}

void EmitPlainAttribute(ZentrovaWriterUserData& state, const char* name, const char* value,
                        const char* defaultText, bool toScratch) {
    // Unlike the escaped emitters, an empty value is written here even when there is no default.
    if (!value) return;
    if (defaultText && TextsEqual(value, defaultText) && !state.writeDefaults) return;
    EmitUnescaped(state, name, value, toScratch);
}

void EmitRealAttribute(ZentrovaWriterUserData& state, const char* name, const CZTReal& real,
                       const double* defaultValue, const double* maximum, const double* minimum) {
    CZTReal source;
    double value = 0.0, readBack = 0.0;
    bool isDefault = false;
    // Resolving comes before the attribute is begun, so a value that is not set or has no usable
    // bound starts no output.
    if (!ResolveReal(state, real, maximum, minimum, &source, &value)) return;
    AttributeText a = BeginAttribute(state, name, false);
    if (!AppendReal(state, a, source, value, defaultValue, true, maximum, minimum, &readBack, &isDefault)) return;
    a.write();
    // The digest gets the number the written text stands for, so the source texts "0.50" and "0.5"
    // contribute the same.
    if (!isDefault) state.digestStream.writeNamedDouble(name, readBack);
}

void EmitPercentAttribute(ZentrovaWriterUserData& state, const char* name, const CTLFDoublePercentUnion& value,
                          const CTLFDoublePercentUnion* defaultValue, const double* maximum,
                          const double* minimum) {
    CZTReal source;
    double number = 0.0, readBack = 0.0;
    bool isDefault = false;
    const double* defaultNumber = defaultValue ? &defaultValue->value.value : nullptr;
    const bool flagsEqual = defaultValue && defaultValue->isPercent == value.isPercent;
    if (!ResolveReal(state, value.value, maximum, minimum, &source, &number)) return;
    AttributeText a = BeginAttribute(state, name, false);
    if (!AppendReal(state, a, source, number, defaultNumber, flagsEqual, maximum, minimum, &readBack, &isDefault))
        return;
    // The sign is added only after AppendReal, whose text comparison with the formatted default
    // would otherwise always fail for percentages.
    if (value.isPercent) a.out.push_back('%');
    a.write();
    if (!isDefault) {
        state.digestStream.writeString(name);
        state.digestStream.writeDouble(readBack);
        // The flag follows the number so that 50 and 50% give different digests.
        state.digestStream.writeBool(value.isPercent);
    }
}

void EmitRealListAttribute(ZentrovaWriterUserData& state, const char* name, const double* values, int32_t count,
                           bool comma) {
    if (!values) return;
    // All values are checked before anything is begun, because the loop below feeds the digest as
    // it goes. Stopping midway would leave a name and some numbers hashed for an attribute that
    // was not written. A count of 0 passes and gives an empty value.
    for (int32_t k = 0; k < count; ++k)
        if (!std::isfinite(values[k])) return;
    AttributeText a = BeginAttribute(state, name, false);
    state.digestStream.writeString(name);
    for (int32_t k = 0; k < count; ++k) {
        if (k > 0) a.out.push_back(comma ? ',' : ' ');
        AppendDouble(a.out, values[k], state.precision);
        state.digestStream.writeDouble(values[k]);
    }
    a.write();
}

void EmitVersionAttribute(ZentrovaWriterUserData& state, const char* name, double value, const char* source) {
    const std::string text = VersionText(value, source);
    if (text.empty()) return;
    AttributeText a = BeginAttribute(state, name, false);
    a.out += text;
    a.write();
    // The digest takes the numeric value, whichever text VersionText chose.
    state.digestStream.writeNamedDouble(name, value);
}

void EmitIntAttribute(ZentrovaWriterUserData& state, const char* name, const int32_t* value,
                      const int32_t* defaultValue, const int32_t* maximum, const int32_t* minimum) {
    if (!value) return;
    const bool isDefault = defaultValue && *defaultValue == *value;
    if (isDefault && !state.writeDefaults) return;
    // The bounds are reached only by a value about to be written, so a skipped default raises no
    // warning even if it lies outside them.
    if (minimum && *value < *minimum) RangeWarning(state);
    if (maximum && *value > *maximum) RangeWarning(state);
    AttributeText a = BeginAttribute(state, name, false);
    AppendInt(a.out, *value);
    a.write();
    if (!isDefault) {
        state.digestStream.writeString(name);
        state.digestStream.writeInt32(*value);
    }
}

void EmitUIntAttribute(ZentrovaWriterUserData& state, const char* name, const uint32_t* value,
                       const uint32_t* defaultValue, const uint32_t* maximum, const uint32_t* minimum) {
    if (!value) return;
    if (defaultValue && *defaultValue == *value && !state.writeDefaults) return;
    if (minimum && *value < *minimum) RangeWarning(state);
    if (maximum && *value > *maximum) RangeWarning(state);
    AttributeText a = BeginAttribute(state, name, false);
    AppendUInt(a.out, *value);
    a.write();
}

void EmitBoolAttribute(ZentrovaWriterUserData& state, const char* name, uint8_t value, const uint8_t* defaultValue) {
    // Bytes are compared, not truth values: 2 against a default of 1 counts as different and is
    // written as "true".
    const bool isDefault = defaultValue && *defaultValue == value;
    if (isDefault && !state.writeDefaults) return;
    EmitUnescaped(state, name, value ? "true" : "false", false);
    if (!isDefault) state.digestStream.writeNamedBool(name, value);
}

void EmitTriStateBoolAttribute(ZentrovaWriterUserData& state, const char* name, uint32_t value,
                               const uint32_t* defaultValue) {
    if (defaultValue && *defaultValue == value && !state.writeDefaults) return;
    // The default is compared by code, so 2 against a default of 0 is still written, although both
    // give the text "false".
    EmitUnescaped(state, name, value == 1 ? "true" : "false", false);
}

void EmitColorAttribute(ZentrovaWriterUserData& state, const char* name, uint16_t red, uint16_t green,
                        uint16_t blue, const char* defaultText, bool toScratch) {
    // Holds exactly the seven characters of "#RRGGBB" and the terminating zero.
    char text[8];
    FormatColorHash(text, red, green, blue);
    // The comparison is by characters, so the default must be spelled, letter case included, the
    // way FormatColorHash spells it.
    const bool isDefault = defaultText && TextsEqual(text, defaultText);
    if (isDefault && !state.writeDefaults) return;
    EmitUnescaped(state, name, text, toScratch);
    if (!isDefault) {
        state.digestStream.writeString(name);
        state.digestStream.writeByte(static_cast<uint8_t>(red & 0xFF));
        state.digestStream.writeByte(static_cast<uint8_t>(green & 0xFF));
        state.digestStream.writeByte(static_cast<uint8_t>(blue & 0xFF));
    }
}

void EmitBlendModeAttribute(ZentrovaWriterUserData& state, uint32_t code, uint32_t defaultCode) {
    if (code == defaultCode && !state.writeDefaultBlendMode) return;
    const char* modeName = "";
    // This test guards the table index. A code past the end keeps the empty name and still goes on
    // to be written.
    if (code < static_cast<uint32_t>(kBlendModeCount))
        modeName = kBlendModeNames[code];
    else
        CheckWriterCondition(false, &state.error, 7);
    // The default has been dealt with above, so null is passed. As a result a mode written because
    // of writeDefaultBlendMode is also fed to the digest, even when it equals the default.
    EmitTextAttribute(state, "blendMode", modeName, code, nullptr, false);
}

bool RealsEqualWithinOne(const double* a, const double* b) {
    // The test is not symmetric: an infinite second value is let through and saturates below. NaN
    // must be refused for both, because converting it to an integer is undefined.
    if (!a || !b || !std::isfinite(*a) || std::isnan(*b)) return false;
    auto toInt = [](double v) -> int64_t {
        // Saturating before the cast matters, as converting a double outside the target's range is
        // undefined. Truncation sends both 0.9 and -0.9 to 0.
        if (v > 2147483647.0) return 2147483647;
        if (v < -2147483648.0) return -2147483648LL;
        return static_cast<int64_t>(v);  // toward zero
    };
    const int64_t ia = toInt(*a), ib = toInt(*b);
    constexpr int64_t kMax = 2147483647, kMin = -2147483648LL;
    if (ib == kMin && ia < 0) return false;
    if (ib == kMax && ia > 0) return false;
    if (ia == kMin && ib > 0) return false;
    if (ia == kMax && ib < 0) return false;
    // The 64-bit type keeps the difference of the two extremes, 4294967295, from overflowing.
    const int64_t diff = ia > ib ? ia - ib : ib - ia;
    // 1.0 and 2.9 give 1 and 2 and pass; 1.9 and 3.1 give 1 and 3 and do not. A true result means
    // close, not equal.
    return diff < 2;
}

void WriteEscapedCharacters(ZentrovaTLFWriterData* state, const char* text) {
    if (!state || !text) return;
    OutputText out(*state);
    std::string& b = out.buffer();
    if (state->tagState == TagState::startOpen) b.push_back('>');
    // A failure leaves by exception before the digest and the tag state change, so the state still
    // says that the start tag is open.
    if (AppendEscapedXml(*state, text, b, nullptr, false)) throw error(1);
    // With a start tag open the buffer holds at least ">", so even an empty text closes the tag.
    out.writeUnlessEmpty();
    state->digestStream.writeTextNoWhiteSpace(text, std::strlen(text));
    // TLF content takes precedence; the element stack is consulted only outside it, and an empty
    // stack leaves the tag state as it was.
    if (state->tlfContentState == TLFContentState::inside) {
        state->tagState = TagState::none;
    } else if (const ElementStackEntry* top = InnermostElement(*state); top && top->id == fxg_id::kPrivElement) {
        state->tagState = TagState::privateText;
    }
}

}  // namespace zent
