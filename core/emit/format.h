// Number text of the writers, C locale always, whatever the host's locale settings: reals
// in general notation at a given number of significant digits (as printf's %.*g), reals
// with one fixed decimal, signed and unsigned integers. Each writer keeps one NumberStream,
// whose text buffer is reused, so formatting a number allocates nothing once the buffer
// has grown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zent {

// The writer's number formatter: the text of the last number formatted, and the precision
// last set (15 when a caller passes 0).
class NumberStream {
public:
    NumberStream() { text.reserve(32); }
    std::string text;
    uint32_t precision = 6;
};

// The significant digits of a real: 15 when the writer's setting is 0.
inline uint32_t EffectivePrecision(uint32_t precision) { return precision == 0 ? 15 : precision; }

// Appends a real in general notation with `precision` significant digits (0 means 15):
// 0.1 gives "0.1", 1e20 gives "1e+20", 2 gives "2". Infinities and NaN give "inf", "-inf"
// and "nan"; the emitters never write them.
void AppendDouble(std::string& out, double value, uint32_t precision);
// The same text written at `to`, which has room for kDoubleTextRoom bytes (the text and a
// terminating zero always fit); returns the text's end.
constexpr std::size_t kDoubleTextRoom = 832;
char* PutDouble(char* to, double value, uint32_t precision);
// Appends a real with exactly one decimal (2.5, -0.3, 100.0, -0.0).
void AppendDoubleFixed1(std::string& out, double value);
void AppendInt(std::string& out, int64_t value);
void AppendUInt(std::string& out, uint64_t value);

// The stream's text replaced by the number; the stream's precision set to the given one
// (15 for 0). Results are the stream's text.
const std::string& FormatDouble(const double* value, NumberStream& stream, uint32_t precision);
const std::string& FormatInt(const int32_t* value, NumberStream& stream, uint32_t precision);
const std::string& FormatNumber(const uint32_t* value, NumberStream& stream, uint32_t precision);
// One fixed decimal; the stream's precision becomes 1.
const std::string& FormatDoubleFixed(const double* value, NumberStream& stream);

}  // namespace zent
