// FXGWriterSuite: the 72-word table of suite 3, assembled from the operation list
// (core/ops/fxg_ops.def). Every word's procedure has the word's exact type; it packs its flat
// arguments and runs, in the call shell, either a body written by hand (Body<W>) or the
// element descriptor of the word (Described<W>): start and add words by their attribute rows,
// end words by their end tag.
#include <array>
#include <type_traits>
#include <utility>

#include "core/elements/fxg_elements.h"
#include "core/emit/group_emitters.h"
#include "core/ops/fxg_ops.h"
#include "core/vocab/vocab.h"
#include "fxg/fxg_elements.h"
#include "fxg/fxg_words.h"

namespace zent {

namespace {

// ---- Words by their descriptors ------------------------------------------------------------
//
// A start or add word with a descriptor (core/elements/fxg_elements.h) writes its rows (an add
// word the whole element); an end word writes its element's end tag; a start word whose only
// argument is the attribute set writes its start tag and those.

constexpr bool NameBegins(const char* name, const char* prefix) {
    // A name shorter than the prefix is handled by its terminating zero, which differs from the
    // next prefix character: "En" against "End" returns false at the third step without reading
    // further.
    for (; *prefix; ++name, ++prefix)
        if (*name != *prefix) return false;
    return true;
}

// Sorts a word at compile time. Attribute rows come first, then an end word with an element id,
// then a start word whose one flat argument is the attribute set. A word that fits none has kHas
// false, and Pick refuses to compile unless it has a Body.
template <int W>
struct Described {
    using Desc = typename FXGDescOfWord<W, FXGElementDescs>::type;
    static constexpr bool kRows = !std::is_void_v<Desc>;
    static constexpr bool kEnd = NameBegins(FXGOp<W>::kName, "End") && FXGOp<W>::kElementId != 0;
    static constexpr bool kBare = NameBegins(FXGOp<W>::kName, "Start") && FXGOp<W>::kElementId != 0 &&
                                  FXGOp<W>::kFlatCount == 1;
    static constexpr bool kHas = kRows || kEnd || kBare;

    static void run(FXGWriter& s, const uint64_t* a) {
        if constexpr (kRows) {
            // The last argument is true for words whose name begins with "Add", which write the
            // complete element; a start word leaves it open for its content.
            WriteFXGElement(s, FXGViewOf<Desc>(), a, NameBegins(FXGOp<W>::kName, "Add"));
        } else if constexpr (kEnd) {
            FXGWriteEndTag(&s, FXGOp<W>::kElementId);
        } else {
            FXGWriteStartTag(&s, FXGOp<W>::kElementId);
            EmitStartTagNS(s, PrivAttrsOf(reinterpret_cast<void*>(static_cast<uintptr_t>(a[0]))), nullptr, false);
        }
    }
};

// ---- Hand-written bodies ------------------------------------------------------------------

template <int W>
struct Body {
    // The default for words without a hand-written body. The specializations made by the macro
    // below set kHas to true, and Stub and Pick test that flag.
    static constexpr bool kHas = false;
};
// Each use makes one specialization whose statement sees the writer as s and the flat arguments as
// a. The cast to void keeps words without arguments, such as EndPath, from leaving a unused.
#define ZFXG_BODY(w, stmt)                                                           \
    template <>                                                                      \
    struct Body<w> {                                                                 \
        static constexpr bool kHas = true;                                           \
        static void run(FXGWriter& s, const uint64_t* a) {                           \
            (void)a;                                                                 \
            stmt;                                                                    \
        }                                                                            \
    };
// Arguments arrive as 64-bit values in the order of the word's parameters, so each body has to
// cast a[0], a[1] and so on back to the type that the word declares at that position.
ZFXG_BODY(kFXGWord_SetExportProperty, SetFXGExportProperty(s, reinterpret_cast<const char*>(a[0]), reinterpret_cast<const void*>(a[1])))
ZFXG_BODY(kFXGWord_GetExportProperty, GetFXGExportProperty(s, reinterpret_cast<const char*>(a[0]), reinterpret_cast<void*>(a[1])))
ZFXG_BODY(kFXGWord_StartPropertyElement, StartFXGPropertyElement(s, static_cast<int32_t>(a[0]), PrivAttrsOf(reinterpret_cast<void*>(a[1]))))
ZFXG_BODY(kFXGWord_EndPropertyElement, EndFXGPropertyElement(s, static_cast<int32_t>(a[0])))
ZFXG_BODY(kFXGWord_StartLibrary, StartFXGLibrary(s, a))
ZFXG_BODY(kFXGWord_StartDefinition, StartFXGDefinition(s, a))
ZFXG_BODY(kFXGWord_EndDefinition, EndFXGDefinition(s))
ZFXG_BODY(kFXGWord_StartGraphic, StartFXGGraphic(s, a))
ZFXG_BODY(kFXGWord_EndGraphic, EndFXGGraphic(s))
ZFXG_BODY(kFXGWord_StartPath, StartFXGPath(s, a))
ZFXG_BODY(kFXGWord_EndPath, EndFXGPath(s))
ZFXG_BODY(kFXGWord_StartPlaceObject, StartFXGPlaceObject(s, a))
ZFXG_BODY(kFXGWord_EndPlaceObject, EndFXGPlaceObject(s, a))
ZFXG_BODY(kFXGWord_StartRichText, StartFXGRichText(s, a))
ZFXG_BODY(kFXGWord_EndRichText, EndFXGRichText(s))
ZFXG_BODY(kFXGWord_Characters, WriteFXGCharacters(s, reinterpret_cast<const char*>(a[0])))
ZFXG_BODY(kFXGWord_Cdata, WriteFXGCdata(s, reinterpret_cast<const char*>(a[0])))
ZFXG_BODY(kFXGWord_StartBitmapImage, StartFXGBitmapImage(s, a))
ZFXG_BODY(kFXGWord_StartGroup, StartFXGGroup(s, a))
ZFXG_BODY(kFXGWord_StartBitmapFill, StartFXGBitmapFill(s, a))
ZFXG_BODY(kFXGWord_AddGradientEntry, AddFXGGradientEntry(s, a))
ZFXG_BODY(kFXGWord_StartForeignElement, StartFXGForeignElement(s, a))
ZFXG_BODY(kFXGWord_EndForeignElement, EndFXGForeignElement(s, a))
ZFXG_BODY(kFXGWord_StartPrivate, StartFXGPrivate(s, a))
ZFXG_BODY(kFXGWord_EndPrivate, EndFXGPrivate(s))
ZFXG_BODY(kFXGWord_StartUnknownElement, StartFXGUnknownElement(s, a))
ZFXG_BODY(kFXGWord_EndUnknownElement, EndFXGUnknownElement(s, a))
ZFXG_BODY(kFXGWord_MoveTo, FXGMoveTo(s, a))
ZFXG_BODY(kFXGWord_LineTo, FXGLineTo(s, a))
ZFXG_BODY(kFXGWord_QuadraticCurveTo, FXGQuadraticCurveTo(s, a))
ZFXG_BODY(kFXGWord_CubicCurveTo, FXGCubicCurveTo(s, a))
ZFXG_BODY(kFXGWord_ClosePath, FXGClosePath(s))
ZFXG_BODY(kFXGWord_StartPathData, FXGStartPathData(s))
ZFXG_BODY(kFXGWord_EndPathData, FXGEndPathData(s))
ZFXG_BODY(kFXGWord_StartVariantContent, StartFXGVariantContent(s, a))
ZFXG_BODY(kFXGWord_EndVariantContent, EndFXGVariantContent(s, a))
#undef ZFXG_BODY


template <int W, class Proc = typename FXGOp<W>::Proc>
struct Stub;
// Matching the procedure type recovers the exact parameter list, so the function placed in the
// table has the signature its callers use.
template <int W, class... A>
struct Stub<W, ZentrovaError* (*)(void*, A...)> {
    static ZentrovaError* proc(void* handle, A... a) {
        // The extra 0 at the end keeps the array from having length zero for a word without
        // arguments; a word with two arguments gets three entries.
        const uint64_t args[sizeof...(A) + 1] = {ops::ArgBits(a)..., 0};
        return FXGShell(handle, [&](FXGWriter& s) {
            // A hand-written body wins over a descriptor when a word has both. The choice is made
            // at compile time, so only the chosen writer is instantiated.
            if constexpr (Body<W>::kHas)
                Body<W>::run(s, args);
            else
                Described<W>::run(s, args);
        });
    }
};

// Words 1 and 2 ignore the reader's reports and parser hand-over.
ZentrovaError* FXGWriter_ReportError(void*, int32_t, ZentrovaError*) { return nullptr; }
ZentrovaError* FXGWriter_SetParser(void*, void*) { return nullptr; }

template <int W>
constexpr typename FXGOp<W>::Proc Pick() {
    // A word added to the operation list without a body or a usable descriptor stops the build
    // here instead of leaving a gap in the table. Words 1 and 2 are exempt because they have their
    // own functions.
    static_assert(W <= 2 || Body<W>::kHas || Described<W>::kHas, "every FXG word has its writer");
    if constexpr (W == kFXGWord_ReportError)
        return &FXGWriter_ReportError;
    else if constexpr (W == kFXGWord_SetParser)
        return &FXGWriter_SetParser;
    else
        return &Stub<W>::proc;
}

// Entry 0 holds the size of the table, and the sequence counts from 0, hence I + 1: word W stands
// at index W. With 72 entries the words run from 1 to 71.
template <int... I>
std::array<uint64_t, kFXGTableWords> MakeTable(std::integer_sequence<int, I...>) {
    return {static_cast<uint64_t>(kFXGTableWords), reinterpret_cast<uint64_t>(Pick<I + 1>())...};
}

}  // namespace

// The table is built once, on the first call, and is static, so the pointer stays valid and every
// caller shares it. A null table argument is accepted, and the result is 0 in either case.
uint32_t GetFXGWriterSuite(const uint64_t** table) {
    static const std::array<uint64_t, kFXGTableWords> kFXGWriterSuite =
        MakeTable(std::make_integer_sequence<int, kFXGTableWords - 1>{});
    if (table) *table = kFXGWriterSuite.data();
    return 0;
}

}  // namespace zent
