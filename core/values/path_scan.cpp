// Separators, numbers and command letters of the compact path encodings.
#include <iterator>
#include <string>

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

bool LookupCommand(const char* alphabet, const int8_t* counts, char c, int32_t& command,
                   int32_t& argumentCount) {
    for (int32_t i = 0; alphabet[i]; ++i) {
        if (alphabet[i] == c) {
            command = i;
            argumentCount = counts[i];
            return true;
        }
    }
    argumentCount = 0;
    return false;
}

}  // namespace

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

bool LookupPathCommand(char c, int32_t& command, int32_t& argumentCount) {
    return LookupCommand(kPathDataCommands, kPathDataArguments, c, command, argumentCount);
}

bool LookupEdgeCommand(char c, int32_t& command, int32_t& argumentCount) {
    return LookupCommand(kEdgeCommands, kEdgeArguments, c, command, argumentCount);
}

bool LookupCubicCommand(char c, int32_t& command, int32_t& argumentCount) {
    return LookupCommand(kCubicCommands, kCubicArguments, c, command, argumentCount);
}

}  // namespace zent
