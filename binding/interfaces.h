// The four handler interfaces as data, for compile-time work: every operation with its
// parameters, its form and the word or words it stands for (binding/*_interface.def), and
// the rules that tie them to the operation lists (core/ops/*_ops.def):
//   - every word of a shape is reached by exactly one operation, or is the end word of a
//     whole-element operation or the older word of an operation (CoverageProblem);
//   - the name rule: an operation's parameters, expanded into leaves (a record into its
//     fields, a colour into its channels, a point into .x and .y, a number-or-percent into
//     itself and …Percent), match the flat names of its word one to one, kinds agreeing, and
//     whatever does not match is named in the entry (CheckNameRule).
// The writer proxies and adapters find each leaf's flat place by the same matching.
//
// Parameter kinds of the lists: TEXT, FLAG, U16, U32, I32, ENUM (a 32-bit code), REAL,
// COLOR, COORD (a FixedCoordinate), OPTCOORD (one that may be absent), POINT, MATRIX3D (a 3-D
// matrix that may be absent), CMATRIX (a colour matrix), PERCENT (a number-or-percent),
// ATTRS (a private-attribute set that may be absent), ERROR (an error record being
// reported), PTR, CPTR (opaque pointers); R(record class, name) a record.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/ops/fxg_ops.h"
#include "core/ops/handler_ops.h"
#include "core/ops/jsx_ops.h"
#include "core/ops/kvd_ops.h"
#include "core/ops/tlf_ops.h"
#include "core/records/records.h"
#include "core/records/tlf_records.h"

#include "binding/kvd_interface.def"
#include "binding/fxg_interface.def"
#include "binding/tlf_interface.def"
#include "binding/jsx_interface.def"

namespace zent {
namespace binding {

enum class ParamKind : uint8_t {
    kEnd,
    kText,
    kFlag,
    kU16,
    kU32,
    kI32,
    kEnum,
    kReal,
    kColor,
    kCoord,
    kOptCoord,
    kPoint,
    kMatrix3D,
    kColorMatrix,
    kPercent,
    kAttrs,
    kError,
    kPointer,
    kConstPointer,
    kRecord,
    kChannel,  // a colour channel (a value, not a parameter kind of the lists)
};

struct Param {
    ParamKind kind;
    const char* name;
    const RecordShape* record;  // for kRecord
};

enum class OpForm : uint8_t { kWord, kWhole, kOldNew, kNoWord, kNotForwarded };

// What an entry names where parameters and flat names do not match.
enum class Deviation : uint8_t { kEnd, kZero, kSkip, kPack };
struct NameException {
    Deviation kind;
    const char* name;  // the flat slot (kZero) or the leaf (kSkip, kPack)
    const char* slot;  // the slot a kPack leaf travels in
};

struct InterfaceOp {
    const char* name;
    OpForm form;
    int32_t word;       // the word (the start word of a whole element, the newer of two), 0 for none
    int32_t otherWord;  // the end word of a whole element, the older word, else 0
    const Param* params;
    int32_t paramCount;
    const NameException* exceptions;
    int32_t exceptionCount;
};

template <std::size_t N>
constexpr int32_t CountBeforeEnd(const Param (&)[N]) {
    return static_cast<int32_t>(N) - 1;
}
template <std::size_t N>
constexpr int32_t CountBeforeEnd(const NameException (&)[N]) {
    return static_cast<int32_t>(N) - 1;
}

// ---- The lists as tables --------------------------------------------------------------------

#define ZB_FORM_WORD ::zent::binding::OpForm::kWord
#define ZB_FORM_WHOLE ::zent::binding::OpForm::kWhole
#define ZB_FORM_OLDNEW ::zent::binding::OpForm::kOldNew
#define ZB_FORM_NOWORD ::zent::binding::OpForm::kNoWord
#define ZB_FORM_NOTFWD ::zent::binding::OpForm::kNotForwarded
#define ZB_KIND_TEXT kText
#define ZB_KIND_FLAG kFlag
#define ZB_KIND_U16 kU16
#define ZB_KIND_U32 kU32
#define ZB_KIND_I32 kI32
#define ZB_KIND_ENUM kEnum
#define ZB_KIND_REAL kReal
#define ZB_KIND_COLOR kColor
#define ZB_KIND_COORD kCoord
#define ZB_KIND_OPTCOORD kOptCoord
#define ZB_KIND_POINT kPoint
#define ZB_KIND_MATRIX3D kMatrix3D
#define ZB_KIND_CMATRIX kColorMatrix
#define ZB_KIND_PERCENT kPercent
#define ZB_KIND_ATTRS kAttrs
#define ZB_KIND_ERROR kError
#define ZB_KIND_PTR kPointer
#define ZB_KIND_CPTR kConstPointer
#define ZB_CAT_(a, b) a##b
#define ZB_CAT(a, b) ZB_CAT_(a, b)
#define ZB_P(K, n) ::zent::binding::Param{::zent::binding::ParamKind::ZB_CAT(ZB_KIND_, K), #n, nullptr},
#define ZB_R(C, n) ::zent::binding::Param{::zent::binding::ParamKind::kRecord, #n, &::zent::RecordTraits<C>::kShape},
#define ZB_ZERO(s) ::zent::binding::NameException{::zent::binding::Deviation::kZero, #s, ""},
#define ZB_SKIP(l) ::zent::binding::NameException{::zent::binding::Deviation::kSkip, #l, ""},
#define ZB_PACK(l, s) ::zent::binding::NameException{::zent::binding::Deviation::kPack, #l, #s},
#define ZB_PARAM_END ::zent::binding::Param{::zent::binding::ParamKind::kEnd, "", nullptr}
#define ZB_EXCEPTION_END ::zent::binding::NameException{::zent::binding::Deviation::kEnd, "", ""}

// Per operation: its parameter and exception arrays, k<S>Params_<name> and k<S>Exceptions_<name>.
// The expanded parameters hold commas, so they travel in parentheses.
#define ZB_UNPAREN(...) __VA_ARGS__
#define ZB_ARRAYS(S, name, params, exceptions)                                                \
    inline constexpr Param k##S##Params_##name[] = {ZB_UNPAREN params ZB_PARAM_END};         \
    inline constexpr NameException k##S##Exceptions_##name[] = {ZB_UNPAREN exceptions ZB_EXCEPTION_END};
#define ZB_KVD_ARRAYS(name, form, w, w2, params, exceptions) ZB_ARRAYS(KVD, name, (params), (exceptions))
#define ZB_FXG_ARRAYS(name, form, w, w2, params, exceptions) ZB_ARRAYS(FXG, name, (params), (exceptions))
#define ZB_TLF_ARRAYS(name, form, w, w2, params, exceptions) ZB_ARRAYS(TLF, name, (params), (exceptions))
#define ZB_JSX_ARRAYS(name, form, w, w2, params, exceptions) ZB_ARRAYS(JSX, name, (params), (exceptions))
#define ZB_ENTRY_OF(S, P, name, form, w, w2)                                                   \
    InterfaceOp{#name, ZB_FORM_##form, w, w2, k##P##Params_##name, CountBeforeEnd(k##P##Params_##name), \
                k##P##Exceptions_##name, CountBeforeEnd(k##P##Exceptions_##name)},
#define ZB_INDEX(name, ...) name,
#define ZB_NO_SAME(...)

ZENTROVA_KVD_INTERFACE(ZB_KVD_ARRAYS, ZB_P, ZB_R, ZB_ZERO, ZB_SKIP, ZB_PACK)
ZENTROVA_FXG_INTERFACE(ZB_FXG_ARRAYS, ZB_P, ZB_R, ZB_ZERO, ZB_SKIP, ZB_PACK)
ZENTROVA_TLF_INTERFACE(ZB_TLF_ARRAYS, ZB_P, ZB_R, ZB_ZERO, ZB_SKIP, ZB_PACK)
ZENTROVA_JSX_INTERFACE(ZB_JSX_ARRAYS, ZB_NO_SAME, ZB_P, ZB_R, ZB_ZERO, ZB_SKIP, ZB_PACK)

#define ZB_KVD_ENTRY(name, form, w, w2, params, exceptions) ZB_ENTRY_OF(KVD, KVD, name, form, w, w2)
#define ZB_FXG_ENTRY(name, form, w, w2, params, exceptions) ZB_ENTRY_OF(FXG, FXG, name, form, w, w2)
#define ZB_TLF_ENTRY(name, form, w, w2, params, exceptions) ZB_ENTRY_OF(TLF, TLF, name, form, w, w2)
#define ZB_JSX_ENTRY(name, form, w, w2, params, exceptions) ZB_ENTRY_OF(JSX, JSX, name, form, w, w2)
// A JSX operation with the document operation's parameters.
#define ZB_JSX_SAME_ENTRY(name, form, w, w2) ZB_ENTRY_OF(JSX, KVD, name, form, w, w2)

inline constexpr InterfaceOp kKVDInterface[] = {
    ZENTROVA_KVD_INTERFACE(ZB_KVD_ENTRY, ZB_P, ZB_R, ZB_ZERO, ZB_SKIP, ZB_PACK)};
inline constexpr InterfaceOp kFXGInterface[] = {
    ZENTROVA_FXG_INTERFACE(ZB_FXG_ENTRY, ZB_P, ZB_R, ZB_ZERO, ZB_SKIP, ZB_PACK)};
inline constexpr InterfaceOp kTLFInterface[] = {
    ZENTROVA_TLF_INTERFACE(ZB_TLF_ENTRY, ZB_P, ZB_R, ZB_ZERO, ZB_SKIP, ZB_PACK)};
inline constexpr InterfaceOp kJSXInterface[] = {
    ZENTROVA_JSX_INTERFACE(ZB_JSX_ENTRY, ZB_JSX_SAME_ENTRY, ZB_P, ZB_R, ZB_ZERO, ZB_SKIP, ZB_PACK)};

// The position of each operation in its table: kvd_op::startDOMDocument and so on.
namespace kvd_op {
enum : int32_t { ZENTROVA_KVD_INTERFACE(ZB_INDEX, ZB_P, ZB_R, ZB_ZERO, ZB_SKIP, ZB_PACK) kCount };
}
namespace fxg_op {
enum : int32_t { ZENTROVA_FXG_INTERFACE(ZB_INDEX, ZB_P, ZB_R, ZB_ZERO, ZB_SKIP, ZB_PACK) kCount };
}
namespace tlf_op {
enum : int32_t { ZENTROVA_TLF_INTERFACE(ZB_INDEX, ZB_P, ZB_R, ZB_ZERO, ZB_SKIP, ZB_PACK) kCount };
}
namespace jsx_op {
enum : int32_t { ZENTROVA_JSX_INTERFACE(ZB_INDEX, ZB_INDEX, ZB_P, ZB_R, ZB_ZERO, ZB_SKIP, ZB_PACK) kCount };
}

#undef ZB_FORM_WORD
#undef ZB_FORM_WHOLE
#undef ZB_FORM_OLDNEW
#undef ZB_FORM_NOWORD
#undef ZB_FORM_NOTFWD
#undef ZB_KIND_TEXT
#undef ZB_KIND_FLAG
#undef ZB_KIND_U16
#undef ZB_KIND_U32
#undef ZB_KIND_I32
#undef ZB_KIND_ENUM
#undef ZB_KIND_REAL
#undef ZB_KIND_COLOR
#undef ZB_KIND_COORD
#undef ZB_KIND_OPTCOORD
#undef ZB_KIND_POINT
#undef ZB_KIND_MATRIX3D
#undef ZB_KIND_CMATRIX
#undef ZB_KIND_PERCENT
#undef ZB_KIND_ATTRS
#undef ZB_KIND_ERROR
#undef ZB_KIND_PTR
#undef ZB_KIND_CPTR
#undef ZB_CAT_
#undef ZB_CAT
#undef ZB_P
#undef ZB_R
#undef ZB_ZERO
#undef ZB_SKIP
#undef ZB_PACK
#undef ZB_PARAM_END
#undef ZB_EXCEPTION_END
#undef ZB_KVD_ARRAYS
#undef ZB_FXG_ARRAYS
#undef ZB_TLF_ARRAYS
#undef ZB_JSX_ARRAYS
#undef ZB_KVD_ENTRY
#undef ZB_FXG_ENTRY
#undef ZB_TLF_ENTRY
#undef ZB_JSX_ENTRY
#undef ZB_JSX_SAME_ENTRY
#undef ZB_ENTRY_OF
#undef ZB_ARRAYS
#undef ZB_UNPAREN
#undef ZB_INDEX
#undef ZB_NO_SAME

// A shape's interface and its operation list.
struct InterfaceShape {
    const InterfaceOp* ops;
    int32_t opCount;
    const ops::OpInfo* words;  // k<S>Ops
    int32_t tableWords;
    int32_t exemptFrom, exemptTo;  // words no operation may reach (0, -1: none)
};
inline constexpr InterfaceShape kKVDInterfaceShape{kKVDInterface, kvd_op::kCount, kKVDOps, kKVDTableWords, 0, -1};
inline constexpr InterfaceShape kFXGInterfaceShape{kFXGInterface, fxg_op::kCount, kFXGOps, kFXGTableWords, 0, -1};
inline constexpr InterfaceShape kTLFInterfaceShape{kTLFInterface, tlf_op::kCount, kTLFOps, kTLFTableWords, 0, -1};
// The JSX words 210 to 217 (constant width, variable point width, width marker, paint-brush
// definition) have no operation.
inline constexpr InterfaceShape kJSXInterfaceShape{kJSXInterface, jsx_op::kCount, kJSXOps, kJSXTableWords, 210, 217};

// ---- Leaves -------------------------------------------------------------------------------

enum class Suffix : uint8_t { kNone, kRed, kGreen, kBlue, kX, kY, kPercent };

// One value a parameter stands for: its name is `base` with the suffix's spelling.
struct Leaf {
    const char* base = "";
    Suffix suffix = Suffix::kNone;
    ParamKind kind = ParamKind::kEnd;  // of the value: a channel is kU16, a coordinate kCoord
    int32_t param = -1;                // the parameter it belongs to
};

struct Leaves {
    static constexpr int32_t kMost = 160;
    Leaf items[kMost] = {};
    int32_t count = 0;
    bool overflow = false;
    constexpr void add(const char* base, Suffix suffix, ParamKind kind, int32_t param) {
        if (count == kMost) {
            overflow = true;
            return;
        }
        items[count++] = Leaf{base, suffix, kind, param};
    }
};

constexpr void AddLeavesOf(Leaves& out, const char* name, ParamKind kind, int32_t param) {
    switch (kind) {
        case ParamKind::kColor:
            out.add(name, Suffix::kRed, ParamKind::kChannel, param);
            out.add(name, Suffix::kGreen, ParamKind::kChannel, param);
            out.add(name, Suffix::kBlue, ParamKind::kChannel, param);
            return;
        case ParamKind::kPoint:
            out.add(name, Suffix::kX, ParamKind::kCoord, param);
            out.add(name, Suffix::kY, ParamKind::kCoord, param);
            return;
        case ParamKind::kPercent:
            out.add(name, Suffix::kNone, ParamKind::kReal, param);
            out.add(name, Suffix::kPercent, ParamKind::kFlag, param);
            return;
        default:
            out.add(name, Suffix::kNone, kind, param);
    }
}

constexpr ParamKind KindOfField(FieldType t) {
    switch (t) {
        case FieldType::text: return ParamKind::kText;
        case FieldType::boolean: return ParamKind::kFlag;
        case FieldType::u32: return ParamKind::kU32;
        case FieldType::i32: return ParamKind::kI32;
        case FieldType::code:
        case FieldType::kind: return ParamKind::kEnum;
        case FieldType::real: return ParamKind::kReal;
        case FieldType::colour: return ParamKind::kColor;
        case FieldType::point: return ParamKind::kPoint;
        case FieldType::percent: return ParamKind::kPercent;
        case FieldType::record: return ParamKind::kRecord;
    }
    return ParamKind::kEnd;
}

// A record's fields, its base's first; an embedded record's fields in its place.
constexpr void AddRecordLeaves(Leaves& out, const RecordShape& shape, int32_t param) {
    if (shape.hasBase) AddRecordLeaves(out, *shape.base, param);
    for (std::size_t k = 0; k < shape.count; ++k) {
        const RecordField& f = shape.fields[k];
        if (f.type == FieldType::record)
            AddRecordLeaves(out, *f.embedded, param);
        else
            AddLeavesOf(out, f.field, KindOfField(f.type), param);
    }
}

constexpr Leaves LeavesOf(const InterfaceOp& op) {
    Leaves out;
    for (int32_t p = 0; p < op.paramCount; ++p) {
        const Param& param = op.params[p];
        if (param.kind == ParamKind::kRecord)
            AddRecordLeaves(out, *param.record, p);
        else
            AddLeavesOf(out, param.name, param.kind, p);
    }
    return out;
}

// ---- Matching names -----------------------------------------------------------------------

// Whether `text` is `head` followed by `tail`.
constexpr bool IsJoined(const char* text, const char* head, const char* tail) {
    while (*head && *text == *head) ++text, ++head;
    if (*head) return false;
    while (*tail && *text == *tail) ++text, ++tail;
    return *tail == '\0' && *text == '\0';
}

// Whether a flat name (or a name an exception gives) is the leaf's. A colour channel is
// spelled "color.red" or "colorRed".
constexpr bool LeafIsNamed(const Leaf& leaf, const char* name) {
    switch (leaf.suffix) {
        case Suffix::kNone: return IsJoined(name, leaf.base, "");
        case Suffix::kRed: return IsJoined(name, leaf.base, ".red") || IsJoined(name, leaf.base, "Red");
        case Suffix::kGreen: return IsJoined(name, leaf.base, ".green") || IsJoined(name, leaf.base, "Green");
        case Suffix::kBlue: return IsJoined(name, leaf.base, ".blue") || IsJoined(name, leaf.base, "Blue");
        case Suffix::kX: return IsJoined(name, leaf.base, ".x");
        case Suffix::kY: return IsJoined(name, leaf.base, ".y");
        case Suffix::kPercent: return IsJoined(name, leaf.base, "Percent");
    }
    return false;
}

// Whether a value of the leaf's kind may travel as the flat kind.
constexpr bool KindsAgree(ParamKind leaf, ops::ArgKind flat) {
    using A = ops::ArgKind;
    switch (leaf) {
        case ParamKind::kText: return flat == A::kText || flat == A::kBytes;
        case ParamKind::kFlag: return flat == A::kFlag || flat == A::kByte;
        case ParamKind::kU16: return flat == A::kU16 || flat == A::kU32;
        case ParamKind::kChannel: return flat == A::kChannel || flat == A::kChannel32 || flat == A::kI32;
        // The collection ids are u32 parameters of a signed 32-bit word.
        case ParamKind::kU32: return flat == A::kU32 || flat == A::kI32;
        case ParamKind::kI32: return flat == A::kI32 || flat == A::kLength;
        case ParamKind::kEnum: return flat == A::kEnum || flat == A::kI32;
        case ParamKind::kReal: return flat == A::kReal;
        case ParamKind::kCoord: return flat == A::kCoord;
        case ParamKind::kOptCoord: return flat == A::kOptCoord;
        case ParamKind::kMatrix3D: return flat == A::kMatrix3D;
        case ParamKind::kColorMatrix: return flat == A::kColorMatrix;
        case ParamKind::kAttrs: return flat == A::kAttrs;
        case ParamKind::kError: return flat == A::kError;
        case ParamKind::kPointer: return flat == A::kPointer;
        case ParamKind::kConstPointer: return flat == A::kConstPointer;
        default: return false;
    }
}

enum class NameProblem : int32_t {
    kNone,
    kTooManyLeaves,
    kSlotWithoutLeaf,      // a flat name no parameter gives and no ZERO names
    kSlotWithTwoLeaves,    // two values claim one flat name
    kLeafWithoutSlot,      // a value no flat name takes and no SKIP or PACK names
    kKindsDisagree,
    kZeroNamesNoSlot,      // a ZERO naming no free flat name
    kSkipNamesNoLeaf,      // a SKIP or PACK naming no value left without a slot
    kPackIntoNoSlot,       // a PACK into a flat name the word does not have
    kOlderWordSlotWithoutLeaf,  // the older word takes a value the operation does not have
    kEndWordTakesArguments,     // the end word of a whole element has flat arguments
    kNoWordButExceptions,
};

struct NameRuleResult {
    NameProblem problem = NameProblem::kNone;
    int32_t slot = -1;  // the flat index concerned
    int32_t leaf = -1;  // the leaf index concerned
};

constexpr bool NamedAs(const NameException* ex, int32_t count, Deviation kind, const Leaf& leaf) {
    for (int32_t e = 0; e < count; ++e)
        if (ex[e].kind == kind && LeafIsNamed(leaf, ex[e].name)) return true;
    return false;
}

// The leaves a word's flat list must take, one to one; the exceptions may name slots without
// leaves (ZERO) and leaves without slots (SKIP, PACK).
constexpr NameRuleResult CheckWordNames(const InterfaceOp& op, const Leaves& leaves, const ops::OpInfo& word,
                                        bool allowMissingLeaves) {
    NameRuleResult r;
    if (leaves.overflow) return {NameProblem::kTooManyLeaves, -1, -1};
    int32_t slotsOfLeaf[Leaves::kMost] = {};
    for (int32_t s = 0; s < word.flatCount; ++s) {
        const char* name = word.argNames[s];
        int32_t found = -1;
        for (int32_t l = 0; l < leaves.count; ++l) {
            if (!LeafIsNamed(leaves.items[l], name)) continue;
            if (found >= 0) return {NameProblem::kSlotWithTwoLeaves, s, l};
            found = l;
        }
        bool zeroed = false;
        for (int32_t e = 0; e < op.exceptionCount; ++e)
            if (op.exceptions[e].kind == Deviation::kZero && IsJoined(name, op.exceptions[e].name, "")) zeroed = true;
        bool packed = false;
        for (int32_t e = 0; e < op.exceptionCount; ++e)
            if (op.exceptions[e].kind == Deviation::kPack && IsJoined(name, op.exceptions[e].slot, "")) packed = true;
        if (found < 0) {
            if (!zeroed && !packed && !allowMissingLeaves) return {NameProblem::kSlotWithoutLeaf, s, -1};
            if (!zeroed && !packed) return {NameProblem::kOlderWordSlotWithoutLeaf, s, -1};
            continue;
        }
        if (zeroed) return {NameProblem::kZeroNamesNoSlot, s, found};
        if (!KindsAgree(leaves.items[found].kind, word.kinds[s])) return {NameProblem::kKindsDisagree, s, found};
        ++slotsOfLeaf[found];
    }
    if (allowMissingLeaves) return r;
    for (int32_t l = 0; l < leaves.count; ++l) {
        const bool excused = NamedAs(op.exceptions, op.exceptionCount, Deviation::kSkip, leaves.items[l]) ||
                             NamedAs(op.exceptions, op.exceptionCount, Deviation::kPack, leaves.items[l]);
        if (slotsOfLeaf[l] == 0 && !excused) return {NameProblem::kLeafWithoutSlot, -1, l};
        if (slotsOfLeaf[l] > 0 && excused) return {NameProblem::kSkipNamesNoLeaf, -1, l};
    }
    // Every exception names something there.
    for (int32_t e = 0; e < op.exceptionCount; ++e) {
        const NameException& ex = op.exceptions[e];
        if (ex.kind == Deviation::kZero) {
            bool there = false;
            for (int32_t s = 0; s < word.flatCount; ++s) there = there || IsJoined(word.argNames[s], ex.name, "");
            if (!there) return {NameProblem::kZeroNamesNoSlot, -1, -1};
        } else {
            bool there = false;
            for (int32_t l = 0; l < leaves.count; ++l) there = there || LeafIsNamed(leaves.items[l], ex.name);
            if (!there) return {NameProblem::kSkipNamesNoLeaf, -1, -1};
            if (ex.kind == Deviation::kPack) {
                bool slot = false;
                for (int32_t s = 0; s < word.flatCount; ++s) slot = slot || IsJoined(word.argNames[s], ex.slot, "");
                if (!slot) return {NameProblem::kPackIntoNoSlot, -1, -1};
            }
        }
    }
    return r;
}

// The name rule for one operation of a shape.
constexpr NameRuleResult CheckNameRule(const InterfaceOp& op, const ops::OpInfo* words) {
    if (op.form == OpForm::kNoWord) {
        if (op.exceptionCount != 0) return {NameProblem::kNoWordButExceptions, -1, -1};
        return {};
    }
    const Leaves leaves = LeavesOf(op);
    NameRuleResult r = CheckWordNames(op, leaves, words[op.word], false);
    if (r.problem != NameProblem::kNone) return r;
    if (op.form == OpForm::kOldNew) return CheckWordNames(op, leaves, words[op.otherWord], true);
    if (op.form == OpForm::kWhole && words[op.otherWord].flatCount != 0)
        return {NameProblem::kEndWordTakesArguments, -1, -1};
    return r;
}

// ---- Coverage -----------------------------------------------------------------------------

// 0 when every word 1 .. tableWords-1 outside the exempt range is reached exactly once
// (counting the end words of whole elements and the older words) and no exempt word is;
// otherwise the first word that is not.
constexpr int32_t CoverageProblem(const InterfaceShape& shape) {
    int32_t reached[256] = {};
    for (int32_t k = 0; k < shape.opCount; ++k) {
        const InterfaceOp& op = shape.ops[k];
        if (op.form == OpForm::kNoWord) continue;
        if (op.word <= 0 || op.word >= shape.tableWords) return op.word <= 0 ? -1 : op.word;
        ++reached[op.word];
        if (op.form == OpForm::kWhole || op.form == OpForm::kOldNew) {
            if (op.otherWord <= 0 || op.otherWord >= shape.tableWords) return -1;
            ++reached[op.otherWord];
        }
    }
    for (int32_t w = 1; w < shape.tableWords; ++w) {
        const bool exempt = w >= shape.exemptFrom && w <= shape.exemptTo;
        if (reached[w] != (exempt ? 0 : 1)) return w;
    }
    return 0;
}

constexpr int32_t CountOf(const InterfaceShape& shape, OpForm form) {
    int32_t n = 0;
    for (int32_t k = 0; k < shape.opCount; ++k) n += shape.ops[k].form == form ? 1 : 0;
    return n;
}

// ---- Two interfaces compared ---------------------------------------------------------------

constexpr bool SameParams(const InterfaceOp& a, const InterfaceOp& b) {
    if (a.paramCount != b.paramCount) return false;
    for (int32_t p = 0; p < a.paramCount; ++p)
        if (a.params[p].kind != b.params[p].kind || !SameText(a.params[p].name, b.params[p].name) ||
            (a.params[p].kind == ParamKind::kRecord && !SameText(a.params[p].record->name, b.params[p].record->name)))
            return false;
    return true;
}

constexpr int32_t IndexOf(const InterfaceShape& shape, const char* name) {
    for (int32_t k = 0; k < shape.opCount; ++k)
        if (SameText(shape.ops[k].name, name)) return k;
    return -1;
}

}  // namespace binding
}  // namespace zent
