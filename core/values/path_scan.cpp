// Separators, numbers and command letters of the compact path encodings.
#include "core/values/path_scan.h"

#include <string>

#include "core/values/short_decimal.h"
#include "core/values/values.h"

namespace zent {

using path_scan::LookupCommand;
using path_scan::kCubicTable;
using path_scan::kEdgeTable;
using path_scan::kPathDataTable;

// Only finds where the number stops; ReadNumberBytes then judges the syntax, so "1e" is taken
// whole and refused there. The first byte is read unchecked, so position must be before end.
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
            // Only one sign may follow the exponent letter: "1e-5-3" stops at the second '-',
            // leaving "-3" for the next call.
            exponentSignTaken = true;
        } else {
            break;
        }
    }
    position = i;
    // At least one byte is passed; a lone sign fails, as one-byte text must be a digit.
    return ReadNumberBytes(text + start, i - start, value);
}

bool ScanPathNumber(const char* text, std::size_t& position, std::size_t end, double& value) {
    std::size_t start = SkipPathSeparators(text, position, end, true);
    position = start;
    if (start >= end) return false;
    // Most numbers of a path are short decimals: read in the pass that finds their end.
    const char* after = nullptr;
    // A refusal such as "1e5" leaves value and position untouched, so the long scan restarts at
    // the number's first byte.
    if (ReadShortPathDecimal(text + start, text + end, after, value)) {
        position = static_cast<std::size_t>(after - text);
        return true;
    }
    return ScanLongPathNumber(text, position, end, value);
}

// 'H' gives command 4 with 1 argument. A miss leaves command unchanged but sets argumentCount to
// 0.
bool LookupPathCommand(char c, int32_t& command, int32_t& argumentCount) {
    return LookupCommand(kPathDataTable, c, command, argumentCount);
}

bool LookupEdgeCommand(char c, int32_t& command, int32_t& argumentCount) {
    return LookupCommand(kEdgeTable, c, command, argumentCount);
}

// Indices belong to one alphabet: 'Q' is 3 with 2 arguments here, but 8 with 4 in path data.
bool LookupCubicCommand(char c, int32_t& command, int32_t& argumentCount) {
    return LookupCommand(kCubicTable, c, command, argumentCount);
}

}  // namespace zent
