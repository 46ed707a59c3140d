// The three compact geometry strings of the document format, read by one parser each:
//
//   path data  "M0 0L10 0 10 10Z"      the `data` attribute of a Path (numbers are reals)
//   edges      "!0 0S1|10 0 10 10"     the `edges` attribute of an Edge (fixed coordinates)
//   cubics     "!0 0(;1 2 3 4 5 6)"    the `cubics` attribute of an Edge (fixed coordinates)
//
// Each parser checks a string and, when it is given a document handler table and its
// context, replays every segment it reads as a call of that table's path words (7 to 11
// for path data, 14 to 20 for edges and cubics), so a host sees the same calls whether a
// path came as one string or call by call. The document writer uses them to check strings
// a host passes whole; the document reader replays the strings it reads.
//
// The results of the replayed calls are ignored (a failing call does not stop the parse).
// A word is called only when the table is long enough to hold it and the word is not null.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zent {

// 0 when the whole text was read, 9 ("Invalid parameter(s)") when it is malformed. text
// need not be zero-ended: exactly length bytes are read. With a null handlers table or a
// null context nothing is called.
int32_t ParsePathData(const char* text, std::size_t length, void* context, const uint64_t* handlers);
int32_t ParseEdges(const char* text, std::size_t length, void* context, const uint64_t* handlers);
int32_t ParseCubics(const char* text, std::size_t length, void* context, const uint64_t* handlers);

struct GeometryPiece;
// The same checks, each replayed call appended to pieces as the piece its word would get
// (the document writer compares the pieces a host passes with them).
int32_t ParsePathDataInto(const char* text, std::size_t length, std::vector<GeometryPiece>& pieces);
int32_t ParseEdgesInto(const char* text, std::size_t length, std::vector<GeometryPiece>& pieces);
int32_t ParseCubicsInto(const char* text, std::size_t length, std::vector<GeometryPiece>& pieces);

}  // namespace zent
