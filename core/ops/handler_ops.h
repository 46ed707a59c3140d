// Handler-shape operation lists: the machinery shared by every shape (document, FXG, TLF,
// JSX). A shape is one X-macro list in its own .def file (core/ops/kvd_ops.def is the
// document shape); this header turns such a list into C types, metadata and typed calls.
//
// List format. A shape's .def file holds one entry per line,
//     OP(word, Name, elementId, A(KIND, argName) A(KIND, argName) ...)
// one OP per word, in word order from 1; a use defines OP and A, includes the file, and the
// file undefines them. Each A names one argument of the procedure as it
// is declared after the handler context. KIND is one of the tokens below; a COLOR or a POINT
// takes several argument places ("flat" arguments), every other kind one:
//
//   token     C type(s)                        flat kind(s)    meaning
//   TEXT      const char*                      kText           zero-terminated text, null = absent
//   BYTES     const char*                      kBytes          text whose byte count is the next argument
//   LENGTH    int32_t                          kLength         byte count of BYTES; below 1: up to the NUL
//   FLAG      int32_t                          kFlag           32-bit flag
//   BYTE      uint8_t                          kByte           flag passed as a single byte
//   U16       uint16_t                         kU16            16-bit unsigned value
//   U32       uint32_t                         kU32            unsigned 32-bit value
//   I32       int32_t                          kI32            signed 32-bit value
//   ENUM      int32_t                          kEnum           position in a value table (negative = invalid)
//   REAL      const ZTRealRecord*              kReal           flat real with optional source text
//   COLOR     uint16_t x3 (red, green, blue)   kChannel x3     colour; the low 8 bits of each channel count
//   RGB       uint32_t x3 (red, green, blue)   kChannel32 x3   colour as three 32-bit channels; low 8 bits count
//   POINT     int32_t x2 (x, y)                kCoord x2       point in 1/256 units
//   COORD     int32_t                          kCoord          fixed coordinate, 1/256 units
//   OPTCOORD  const int32_t*                   kOptCoord       optional fixed coordinate, may be null
//   MATRIX    const double*                    kMatrix3D       sixteen doubles, may be null
//   CMATRIX   const double*                    kColorMatrix    twenty doubles (colour matrix), may be null
//   ATTRS     void*                            kAttrs          private-attribute set handle, may be null
//   ERROR     ZentrovaError*                   kError          an error record being reported
//   PTR       void*                            kPointer        opaque pointer (parser, out-value)
//   CPTR      const void*                      kConstPointer   opaque pointer to a value
//
// Every procedure returns ZentrovaError* (null for success) and takes the context first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/records/flat_real.h"
#include "zentrova.h"

namespace zent {
namespace ops {

// The kind of one flat argument.
enum class ArgKind : uint8_t {
    kEnd = 0,  // closes a kinds array
    kText,
    kBytes,
    kLength,
    kFlag,
    kByte,
    kU16,
    kU32,
    kI32,
    kEnum,
    kReal,
    kChannel,
    kChannel32,
    kCoord,
    kOptCoord,
    kMatrix3D,
    kAttrs,
    kError,
    kPointer,
    kConstPointer,
    kColorMatrix,
};

constexpr const char* ArgKindName(ArgKind k) {
    switch (k) {
        case ArgKind::kEnd: return "end";
        case ArgKind::kText: return "text";
        case ArgKind::kBytes: return "bytes";
        case ArgKind::kLength: return "length";
        case ArgKind::kFlag: return "flag";
        case ArgKind::kByte: return "byte";
        case ArgKind::kU16: return "u16";
        case ArgKind::kU32: return "u32";
        case ArgKind::kI32: return "i32";
        case ArgKind::kEnum: return "enum";
        case ArgKind::kReal: return "real";
        case ArgKind::kChannel: return "channel";
        case ArgKind::kChannel32: return "channel32";
        case ArgKind::kCoord: return "coord";
        case ArgKind::kOptCoord: return "optcoord";
        case ArgKind::kMatrix3D: return "matrix3d";
        case ArgKind::kAttrs: return "attrs";
        case ArgKind::kError: return "error";
        case ArgKind::kPointer: return "pointer";
        case ArgKind::kConstPointer: return "constpointer";
        case ArgKind::kColorMatrix: return "colormatrix";
    }
    return "?";
}

// One word of a shape, for diagnostics, tests and generic code.
struct OpInfo {
    int32_t word;                 // 0 for the unused entry 0 of a shape's table
    const char* name;             // operation name, e.g. "StartDOMDocument"
    const char* procedure;        // procedure name, e.g. "KVDWriter_StartDOMDocument"
    int32_t elementId;            // vocabulary element the word writes, 0 when none
    int32_t flatCount;            // flat arguments after the context
    const ArgKind* kinds;         // flatCount kinds, then kEnd
    const char* const* argNames;  // flatCount names ("color.red" for colour places), then null
};

// The first flat slot of the argument named `arg` in a word (a colour's red, a point's x),
// or -1 when the word has no such argument. Compile-time: element descriptors resolve their
// argument names with it, each form of an operation on its own.
constexpr bool ArgNameIs(const char* flat, const char* arg) {
    while (*arg && *flat == *arg) ++flat, ++arg;
    return *arg == '\0' && (*flat == '\0' || (*flat == '.' && (flat[1] == 'r' || flat[1] == 'x')));
}
constexpr int32_t FlatSlotOf(const OpInfo& op, const char* arg) {
    for (int32_t k = 0; k < op.flatCount; ++k)
        if (ArgNameIs(op.argNames[k], arg)) return k;
    return -1;
}

// What a typed call into a host table gave.
struct CallResult {
    bool called = false;              // false: the table does not hold the word; nothing was called
    ZentrovaError* record = nullptr;  // the procedure's result when called
};

// True when the handler table holds word w: the table exists, its word 0 (the number of words,
// itself included) lies above w, and the slot is not empty.
inline bool TableHasWord(const uint64_t* table, int32_t w) {
    return table != nullptr && w >= 1 && static_cast<uint64_t>(w) < table[0] && table[w] != 0;
}

// Calls word Op::kWord of a host table with its exact procedure type. A word the table does not
// hold is never called (see TableHasWord); the result says so. Arguments convert implicitly to
// the procedure's parameter types.
template <class Op, class... Args>
inline CallResult CallWord(const uint64_t* table, void* context, Args&&... args) {
    using Proc = typename Op::Proc;
    if (!TableHasWord(table, Op::kWord)) return CallResult{};
    Proc proc = reinterpret_cast<Proc>(table[Op::kWord]);
    return CallResult{true, proc(context, std::forward<Args>(args)...)};
}

// The 64-bit word of one argument as the calling convention carries it: pointers as their
// address, signed values sign-extended, unsigned ones zero-extended. Generic procedures pack
// their arguments with it.
template <class T>
inline uint64_t ArgBits(T v) {
    if constexpr (std::is_pointer_v<T>)
        return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(v));
    else if constexpr (std::is_signed_v<T>)
        return static_cast<uint64_t>(static_cast<int64_t>(v));
    else
        return static_cast<uint64_t>(v);
}
template <class T>
inline T FromWord(uint64_t w) {
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(static_cast<uintptr_t>(w));
    else
        return static_cast<T>(w);
}

// Number of arguments after the context of a procedure type.
template <class Proc>
struct ProcArity;
template <class R, class... A>
struct ProcArity<R (*)(void*, A...)> {
    static constexpr int32_t value = static_cast<int32_t>(sizeof...(A));
};

// Number of entries of a kinds array before its kEnd.
template <std::size_t N>
constexpr int32_t FlatCountOf(const ArgKind (&)[N]) {
    return static_cast<int32_t>(N) - 1;
}

namespace detail {
template <template <int> class Op, template <int> class Impl, int... I>
inline void FillWords(uint64_t* table, std::integer_sequence<int, I...>) {
    // I runs from 0, words from 1. The static_cast insists on the exact procedure type.
    ((table[I + 1] = reinterpret_cast<uint64_t>(static_cast<typename Op<I + 1>::Proc>(&Impl<I + 1>::proc))),
     ...);
}
}  // namespace detail

// Fills a handler table of N words: word 0 = N, word w = Impl<w>::proc, which must have the
// exact type Op<w>::Proc. Serves generated procedure families (recorders, adapters).
template <template <int> class Op, template <int> class Impl, std::size_t N>
inline void FillHandlerTable(uint64_t (&table)[N]) {
    table[0] = N;
    detail::FillWords<Op, Impl>(table, std::make_integer_sequence<int, static_cast<int>(N) - 1>{});
}

}  // namespace ops
}  // namespace zent

// ---- Expansion helpers for the A macro of a list --------------------------------------------
// Each A helper pastes its kind at once, so neither the kind nor the name is macro-expanded.

// Parameter types, each preceded by a comma: "void* context ZO_ARG_CTYPE..." forms a list.
#define ZO_ARG_CTYPE(k, n) ZO_CTYPE_##k
// Flat kinds, each followed by a comma.
#define ZO_ARG_KIND(k, n) ZO_KINDS_##k
// Flat names as string literals, each followed by a comma.
#define ZO_ARG_NAME(k, n) ZO_NAMES_##k(#n)

#define ZO_CTYPE_TEXT , const char*
#define ZO_CTYPE_BYTES , const char*
#define ZO_CTYPE_LENGTH , int32_t
#define ZO_CTYPE_FLAG , int32_t
#define ZO_CTYPE_BYTE , uint8_t
#define ZO_CTYPE_U16 , uint16_t
#define ZO_CTYPE_U32 , uint32_t
#define ZO_CTYPE_I32 , int32_t
#define ZO_CTYPE_ENUM , int32_t
#define ZO_CTYPE_REAL , const ZTRealRecord*
#define ZO_CTYPE_COLOR , uint16_t, uint16_t, uint16_t
#define ZO_CTYPE_RGB , uint32_t, uint32_t, uint32_t
#define ZO_CTYPE_POINT , int32_t, int32_t
#define ZO_CTYPE_COORD , int32_t
#define ZO_CTYPE_OPTCOORD , const int32_t*
#define ZO_CTYPE_MATRIX , const double*
#define ZO_CTYPE_CMATRIX , const double*
#define ZO_CTYPE_ATTRS , void*
#define ZO_CTYPE_ERROR , ZentrovaError*
#define ZO_CTYPE_PTR , void*
#define ZO_CTYPE_CPTR , const void*

#define ZO_K_ ::zent::ops::ArgKind::
#define ZO_KINDS_TEXT ZO_K_ kText,
#define ZO_KINDS_BYTES ZO_K_ kBytes,
#define ZO_KINDS_LENGTH ZO_K_ kLength,
#define ZO_KINDS_FLAG ZO_K_ kFlag,
#define ZO_KINDS_BYTE ZO_K_ kByte,
#define ZO_KINDS_U16 ZO_K_ kU16,
#define ZO_KINDS_U32 ZO_K_ kU32,
#define ZO_KINDS_I32 ZO_K_ kI32,
#define ZO_KINDS_ENUM ZO_K_ kEnum,
#define ZO_KINDS_REAL ZO_K_ kReal,
#define ZO_KINDS_COLOR ZO_K_ kChannel, ZO_K_ kChannel, ZO_K_ kChannel,
#define ZO_KINDS_RGB ZO_K_ kChannel32, ZO_K_ kChannel32, ZO_K_ kChannel32,
#define ZO_KINDS_POINT ZO_K_ kCoord, ZO_K_ kCoord,
#define ZO_KINDS_COORD ZO_K_ kCoord,
#define ZO_KINDS_OPTCOORD ZO_K_ kOptCoord,
#define ZO_KINDS_MATRIX ZO_K_ kMatrix3D,
#define ZO_KINDS_CMATRIX ZO_K_ kColorMatrix,
#define ZO_KINDS_ATTRS ZO_K_ kAttrs,
#define ZO_KINDS_ERROR ZO_K_ kError,
#define ZO_KINDS_PTR ZO_K_ kPointer,
#define ZO_KINDS_CPTR ZO_K_ kConstPointer,

#define ZO_NAMES_TEXT(s) s,
#define ZO_NAMES_BYTES(s) s,
#define ZO_NAMES_LENGTH(s) s,
#define ZO_NAMES_FLAG(s) s,
#define ZO_NAMES_BYTE(s) s,
#define ZO_NAMES_U16(s) s,
#define ZO_NAMES_U32(s) s,
#define ZO_NAMES_I32(s) s,
#define ZO_NAMES_ENUM(s) s,
#define ZO_NAMES_REAL(s) s,
#define ZO_NAMES_COLOR(s) s ".red", s ".green", s ".blue",
#define ZO_NAMES_RGB(s) s ".red", s ".green", s ".blue",
#define ZO_NAMES_POINT(s) s ".x", s ".y",
#define ZO_NAMES_COORD(s) s,
#define ZO_NAMES_OPTCOORD(s) s,
#define ZO_NAMES_MATRIX(s) s,
#define ZO_NAMES_CMATRIX(s) s,
#define ZO_NAMES_ATTRS(s) s,
#define ZO_NAMES_ERROR(s) s,
#define ZO_NAMES_PTR(s) s,
#define ZO_NAMES_CPTR(s) s,
