// Attribute value writers of the document writer.
#include "writer/value_writers.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "core/emit/format.h"
#include "core/values/values.h"
#include "writer/attribute_output.h"

namespace zent {

namespace {

constexpr FixedCoordinate kPointLimit = 29491200;  // 115200 units of 1/256

// A real cut to a 32-bit integer toward zero; beyond the range its nearest end.
int64_t CutToInt32(double v) {
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483648LL;
    return static_cast<int64_t>(v);
}

// An integer outside the row's range is written as the nearest bound, with the range
// warning.
template <class T>
xqvs::QVSError* ClampIntoRange(ZentrovaKVDWriterData& state, T& v, const T* maximum, const T* minimum) {
    if (minimum && v < *minimum) {
        v = *minimum;
        return RecordRangeWarning(state);
    }
    if (maximum && v > *maximum) {
        v = *maximum;
        return RecordRangeWarning(state);
    }
    return nullptr;
}

}  // namespace

const char* RealSourceText(const ZTRealRecord& real) {
    if (real.tag1 != kZTRealTag1 || real.tag2 != kZTRealTag2 || !real.text || !*real.text) return nullptr;
    return IsNumberText(real.text, 0, false) ? real.text : nullptr;
}

const char* RealSourceText(const ZTRealRecord& real, double& read) {
    if (real.tag1 != kZTRealTag1 || real.tag2 != kZTRealTag2 || !real.text || !*real.text) return nullptr;
    return ReadNumberText(real.text, read) ? real.text : nullptr;
}

namespace {

// RealValueOf over a source text already read: only a text that reads as the saturated
// magnitude can lie beyond the range.
double ValueOfSource(const ZTRealRecord& real, const char* source, double read) {
    if (!source || std::fabs(read) != DBL_MAX || !NumberTextBeyondDoubleRange(source)) return real.value;
    return read < 0 ? -HUGE_VAL : HUGE_VAL;
}

}  // namespace

double RealValueOf(const ZTRealRecord& real) {
    double read = 0.0;
    const char* source = RealSourceText(real, read);
    return ValueOfSource(real, source, read);
}

xqvs::QVSError* RecordRangeWarning(ZentrovaKVDWriterData& state) {
    xqvs::QVSError* record = &state.error;
    if (record->severity == 1 && record->category == kCategoryWriter && record->code == 3) return record;
    return SetWriterError(record, 3, 1);
}

namespace {

// An integer attribute: left out at its default (unless defaults are written), clamped, then
// written as decimal digits formatted on the stack.
template <class T>
xqvs::QVSError* WriteIntegerAttribute(ZentrovaKVDWriterData& state, const char* name, const T* value,
                                      const T* defaultValue, const T* maximum, const T* minimum) {
    if (!value) throw kExportInvalidValue;
    T v = *value;
    if (!state.writeDefaults && defaultValue && v == *defaultValue) return nullptr;
    xqvs::QVSError* warning = ClampIntoRange(state, v, maximum, minimum);
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    WriteAttributeText(state, name, digits, static_cast<std::size_t>(end - digits));
    return warning;
}

// A real's text at the writer's precision in `buffer`, zero-ended.
std::string_view DoubleText(char (&buffer)[kDoubleTextRoom], double value, uint32_t precision) {
    char* end = PutDouble(buffer, value, precision);
    *end = '\0';
    return std::string_view(buffer, static_cast<std::size_t>(end - buffer));
}

}  // namespace

xqvs::QVSError* WriteIntAttribute(ZentrovaKVDWriterData& state, const char* name, const int32_t* value,
                                  const int32_t* defaultValue, const int32_t* maximum, const int32_t* minimum) {
    return WriteIntegerAttribute(state, name, value, defaultValue, maximum, minimum);
}

xqvs::QVSError* WriteUIntAttribute(ZentrovaKVDWriterData& state, const char* name, const uint32_t* value,
                                   const uint32_t* defaultValue, const uint32_t* maximum,
                                   const uint32_t* minimum) {
    return WriteIntegerAttribute(state, name, value, defaultValue, maximum, minimum);
}

xqvs::QVSError* WriteDoubleAttribute(ZentrovaKVDWriterData& state, const char* name, const ZTRealRecord* value,
                                     const double* defaultValue, const double* maximum, const double* minimum) {
    if (!value) throw kExportInvalidValue;
    double read = 0.0;
    const char* source = RealSourceText(*value, read);  // the text checked and read once
    double v = ValueOfSource(*value, source, read);
    if (std::isnan(v)) return nullptr;
    // Infinite: not written; said so where a range is given, or where only the text made it
    // infinite (a copy would lose it without a word).
    if (std::isinf(v)) return maximum || !std::isinf(value->value) ? RecordRangeWarning(state) : nullptr;

    // The value text: the source text as read, else the value at the writer's precision,
    // formatted on the stack.
    char formatted[kDoubleTextRoom];
    std::string_view text;
    if (source) {
        text = source;
        v = read;
    } else {
        text = DoubleText(formatted, v, state.precision);
    }

    if (defaultValue && !state.writeDefaults) {
        const double d = *defaultValue;
        bool isDefault = v == d;
        if (!isDefault && std::isfinite(d)) {
            const int64_t x = CutToInt32(v), y = CutToInt32(d);
            if ((x > y ? x - y : y - x) <= 1) {
                char defaultText[kDoubleTextRoom];
                isDefault = text == DoubleText(defaultText, d, state.precision);
            }
        }
        if (isDefault) return nullptr;
    }

    xqvs::QVSError* warning = nullptr;
    // The range applies to the text as written, read back (a source text was read already;
    // a formatted text is zero-ended).
    const double readBack = (minimum || maximum) && !source ? ParseNumberText(text.data()) : v;
    if (minimum && readBack < *minimum) {
        text = DoubleText(formatted, *minimum, state.precision);
        warning = RecordRangeWarning(state);
    } else if (maximum && readBack > *maximum) {
        text = DoubleText(formatted, *maximum, state.precision);
        warning = RecordRangeWarning(state);
    }
    WriteAttributeText(state, name, text.data(), text.size());
    return warning;
}

xqvs::QVSError* ClampPoint(ZentrovaKVDWriterData& state, FixedCoordinate x, FixedCoordinate y, FixedPoint& out) {
    auto clamp = [](FixedCoordinate c) {
        return c < -kPointLimit ? -kPointLimit : (c > kPointLimit ? kPointLimit : c);
    };
    out.x = clamp(x);
    out.y = clamp(y);
    if (out.x != x || out.y != y) return RecordRangeWarning(state);
    return nullptr;
}

xqvs::QVSError* WriteBlendModeAttribute(ZentrovaKVDWriterData& state, int32_t code) {
    if (code < 0 || code >= kBlendModeCount) return SetWriterError(&state.error, 7, 1);
    const char* text = kBlendModeNames[code];
    if (!state.writeDefaults && std::strcmp(text, "normal") == 0) return nullptr;
    WriteAttributeText(state, "blendMode", text);
    return nullptr;
}

void WriteMatrix3DAttribute(ZentrovaKVDWriterData& state, const char* name, const double* matrix) {
    if (!matrix) return;
    for (int k = 0; k < 16; ++k)
        if (!std::isfinite(matrix[k])) return;
    AttributeText a(state, name);
    for (int k = 0; k < 16; ++k) {
        if (k) a.out.push_back(' ');
        AppendDouble(a.out, matrix[k], state.precision);
    }
    a.write();
}

void WriteBoolAttribute(ZentrovaKVDWriterData& state, const char* name, int32_t value, const int32_t* defaultValue) {
    if (!state.writeDefaults && defaultValue && *defaultValue == value) return;
    WriteAttributeText(state, name, value != 0 ? "true" : "false");
}

}  // namespace zent
