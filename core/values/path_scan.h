// The letters of the three path alphabets (values.h) by byte value, for the parsers that look
// one up before every run of numbers: inline, so that a lookup is two loads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/values/values.h"

namespace zent {

namespace path_scan {

// Argument counts of the letters of each alphabet, in the alphabet's order.
inline constexpr int8_t kPathDataArguments[] = {2, 2, 2, 2, 1, 1, 1, 1, 4, 4, 2, 2, 6, 6, 4, 4, 0, 0};
inline constexpr int8_t kEdgeArguments[] = {2, 1, 2, 2, 4, 4};
inline constexpr int8_t kCubicArguments[] = {2, 6, 0, 2, 2, 2, 2};

constexpr std::size_t Length(const char* s) { return *s ? 1 + Length(s + 1) : 0; }
static_assert(Length(kPathDataCommands) == std::size(kPathDataArguments));
static_assert(Length(kEdgeCommands) == std::size(kEdgeArguments));
static_assert(Length(kCubicCommands) == std::size(kCubicArguments));

// An alphabet's letters by byte value: the command index, and the count of numbers after it
// (-1: no letter of the alphabet).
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
inline constexpr CommandTable kPathDataTable(kPathDataCommands, kPathDataArguments);
inline constexpr CommandTable kEdgeTable(kEdgeCommands, kEdgeArguments);
inline constexpr CommandTable kCubicTable(kCubicCommands, kCubicArguments);

inline bool LookupCommand(const CommandTable& table, char c, int32_t& command, int32_t& argumentCount) {
    const unsigned char k = static_cast<unsigned char>(c);
    argumentCount = table.arguments[k];
    if (table.command[k] < 0) return false;
    command = table.command[k];
    return true;
}

}  // namespace path_scan

}  // namespace zent
