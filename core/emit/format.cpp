// Number text, C locale always (std::to_chars).
#include "core/emit/format.h"

#include <charconv>
#include <cmath>

namespace zent {

namespace {

// The exact decimal expansion of a double has at most 767 significant digits, so larger
// precisions cannot change the text; this bounds the buffer.
constexpr uint32_t kMaxSignificantDigits = 800;
// Fixed notation with one decimal: up to 309 integer digits, sign, point, decimal.
constexpr std::size_t kBufferSize = kMaxSignificantDigits + 32;

}  // namespace

void AppendDouble(std::string& out, double value, uint32_t precision) {
    precision = EffectivePrecision(precision);
    if (precision > kMaxSignificantDigits) precision = kMaxSignificantDigits;
    char buffer[kBufferSize];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                static_cast<int>(precision));
    out.append(buffer, result.ptr);
}

void AppendDoubleFixed1(std::string& out, double value) {
    char buffer[kBufferSize];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    out.append(buffer, result.ptr);
}

void AppendInt(std::string& out, int64_t value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendUInt(std::string& out, uint64_t value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

const std::string& FormatDouble(const double* value, NumberStream& stream, uint32_t precision) {
    stream.text.clear();
    stream.precision = EffectivePrecision(precision);
    if (value) AppendDouble(stream.text, *value, stream.precision);
    return stream.text;
}

const std::string& FormatInt(const int32_t* value, NumberStream& stream, uint32_t precision) {
    stream.text.clear();
    stream.precision = EffectivePrecision(precision);
    if (value) AppendInt(stream.text, *value);
    return stream.text;
}

const std::string& FormatNumber(const uint32_t* value, NumberStream& stream, uint32_t precision) {
    stream.text.clear();
    stream.precision = EffectivePrecision(precision);
    if (value) AppendUInt(stream.text, *value);
    return stream.text;
}

const std::string& FormatDoubleFixed(const double* value, NumberStream& stream) {
    stream.text.clear();
    stream.precision = 1;
    if (value) AppendDoubleFixed1(stream.text, *value);
    return stream.text;
}

}  // namespace zent
