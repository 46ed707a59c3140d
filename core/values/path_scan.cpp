// Separators, numbers and command letters of the compact path encodings.
#include <iterator>
#include <string>

#include "core/values/short_decimal.h"
#include "core/values/values.h"

namespace zent {

namespace {

// Argument counts of the letters of each alphabet (values.h), in the alphabet's order.
constexpr int8_t kPathDataArguments[] = {2, 2, 2, 2, 1, 1, 1, 1, 4, 4, 2, 2, 6, 6, 4, 4, 0, 0};
constexpr int8_t kEdgeArguments[] = {2, 1, 2, 2, 4, 4};
constexpr int8_t kCubicArguments[] = {2, 6, 0, 2, 2, 2, 2};

constexpr std::size_t Length(const char* s) { return *s ? 1 + Length(s + 1) : 0; }
static_assert(Length(kPathDataCommands) == std::size(kPathDataArguments));
static_assert(Length(kEdgeCommands) == std::size(kEdgeArguments));
static_assert(Length(kCubicCommands) == std::size(kCubicArguments));

// An alphabet's letters by byte value: the command index, and the count of numbers after it
// (-1: no letter of the alphabet). Every letter of a path is looked up here.
struct CommandTable {
    int8_t command[256];
    int8_t arguments[256];
    template <std::size_t N>
    constexpr CommandTable(const char* alphabet, const int8_t (&counts)[N]) : command(), arguments() {
        for (int c = 0; c < 256; ++c) command[c] = -1;
        for (std::size_t i = 0; i < N; ++i) {
            command[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
            arguments[static_cast<unsigned char>(alphabet[i])] = counts[i];
        }
    }
};
constexpr CommandTable kPathDataTable(kPathDataCommands, kPathDataArguments);
constexpr CommandTable kEdgeTable(kEdgeCommands, kEdgeArguments);
constexpr CommandTable kCubicTable(kCubicCommands, kCubicArguments);

bool LookupCommand(const CommandTable& table, char c, int32_t& command, int32_t& argumentCount) {
    const unsigned char k = static_cast<unsigned char>(c);
    argumentCount = table.arguments[k];
    if (table.command[k] < 0) return false;
    command = table.command[k];
    return true;
}

}  // namespace

bool ScanLongPathNumber(const char* text, std::size_t& position, std::size_t end, double& value) {
    const std::size_t start = position;
    const char first = text[start];
    if (!IsDecimalDigit(first) && first != '+' && first != '-' && first != '.') return false;

    bool dotTaken = false;       // a '.' after the first byte
    bool exponentTaken = false;
    bool exponentSignTaken = false;
    std::size_t i = start + 1;
    for (; i < end; ++i) {
        const char c = text[i];
        if (IsDecimalDigit(c)) continue;
        if (c == '.' && !dotTaken) {
            dotTaken = true;
        } else if ((c == 'e' || c == 'E') && !exponentTaken) {
            exponentTaken = true;
        } else if ((c == '+' || c == '-') && exponentTaken && !exponentSignTaken) {
            exponentSignTaken = true;
        } else {
            break;
        }
    }
    position = i;
    return ReadNumberBytes(text + start, i - start, value);
}

bool ScanPathNumber(const char* text, std::size_t& position, std::size_t end, double& value) {
    std::size_t start = SkipPathSeparators(text, position, end, true);
    position = start;
    if (start >= end) return false;
    // Most numbers of a path are short decimals: read in the pass that finds their end.
    const char* after = nullptr;
    if (ReadShortPathDecimal(text + start, text + end, after, value)) {
        position = static_cast<std::size_t>(after - text);
        return true;
    }
    return ScanLongPathNumber(text, position, end, value);
}

bool LookupPathCommand(char c, int32_t& command, int32_t& argumentCount) {
    return LookupCommand(kPathDataTable, c, command, argumentCount);
}

bool LookupEdgeCommand(char c, int32_t& command, int32_t& argumentCount) {
    return LookupCommand(kEdgeTable, c, command, argumentCount);
}

bool LookupCubicCommand(char c, int32_t& command, int32_t& argumentCount) {
    return LookupCommand(kCubicTable, c, command, argumentCount);
}

}  // namespace zent
