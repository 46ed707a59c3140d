// JSXWriterSuite: the 220-word table of suite 14, assembled from the operation list
// (core/ops/jsx_ops.def) by word name. Each word is, in this order of preference:
//   - a procedure written by hand (jsx/*.cpp), its type checked against the list;
//   - an older start that calls the newer one with one argument more (jsx/older_forms.h);
//   - a start or end word of an element written from its descriptor (JSXElements,
//     jsx/jsx_elements.h): a stub of the word's exact type runs the element pattern over
//     the descriptor's JSX rows (jsx/element_writer.h);
//   - a word not written yet: it records writer code 5 ("Invalid element tag") and writes
//     nothing.
#include <array>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/ops/kvd_ops.h"
#include "jsx/element_writer.h"
#include "jsx/jsx_elements.h"
#include "jsx/jsx_words.h"
#include "jsx/jsx_writer.h"
#include "jsx/older_forms.h"
#include "writer/kvd_writer.h"

namespace zent {

namespace {

template <int W>
struct Hand {
    static constexpr bool kHas = false;
};
#define ZJ_HAND(name)                                                                        \
    template <>                                                                              \
    struct Hand<kJSXWord_##name> {                                                           \
        static constexpr bool kHas = true;                                                   \
        static constexpr typename JSXOp<kJSXWord_##name>::Proc proc = &JSXWriter_##name;     \
    };
ZJ_HAND(ReportError)
ZJ_HAND(SetParser)
ZJ_HAND(SetExportProperty)
ZJ_HAND(GetExportProperty)
ZJ_HAND(StartCollection)
ZJ_HAND(EndCollection)
ZJ_HAND(MoveTo)
ZJ_HAND(LineTo)
ZJ_HAND(QuadraticCurveTo)
ZJ_HAND(CubicCurveTo)
ZJ_HAND(ClosePath)
ZJ_HAND(StartPathData)
ZJ_HAND(EndPathData)
ZJ_HAND(StartCubicsSegment)
ZJ_HAND(EndCubicsSegment)
ZJ_HAND(EdgeMoveTo)
ZJ_HAND(CubicsMoveTo)
ZJ_HAND(EdgeLineTo)
ZJ_HAND(EdgeQuadraticCurveTo)
ZJ_HAND(CubicsSegmentPoint)
ZJ_HAND(Characters)
ZJ_HAND(Cdata)
ZJ_HAND(RawXMLText)
ZJ_HAND(StartForeignElement)
ZJ_HAND(EndForeignElement)
// Text, display objects and inverse kinematics.
ZJ_HAND(EndtlfTextObject)
#undef ZJ_HAND

// ---- Words of the elements written from their descriptors -------------------------------

// The row of word W in a list of JSX rows (kHas false: none).
template <int W, class List>
struct JSXWordElement {
    static constexpr bool kHas = false;
};
template <int W, class S, class... Rest>
struct JSXWordElement<W, JSXElementList<S, Rest...>>
    : std::conditional_t<(IsJSXStartOf<S>(W) || IsJSXEndOf<S>(W)), JSXWordElement<W, JSXElementList<S>>,
                         JSXWordElement<W, JSXElementList<Rest...>>> {};
template <int W, class S>
struct JSXWordElement<W, JSXElementList<S>> {
    static constexpr bool kHas = IsJSXStartOf<S>(W) || IsJSXEndOf<S>(W);
    using Row = S;
};

template <int W>
using DescribedWord = JSXWordElement<W, JSXElements>;

template <int W, class Proc>
struct DescriptorStub;
template <int W, class... A>
struct DescriptorStub<W, ZentrovaError* (*)(void*, A...)> {
    using Row = typename DescribedWord<W>::Row;
    static ZentrovaError* proc(void* handle, A... a) {
        return WriterEntryCoded(handle, Row::Desc::kJSXForeignCode, [&](ZentrovaKVDWriterData& state) {
            if constexpr (IsJSXStartOf<Row>(W))
                return WriteJSXStartWord<Row, W>(state, a...);
            else
                return WriteJSXEndWord<Row, W>(state);
        });
    }
};

template <int W>
constexpr typename JSXOp<W>::Proc Pick() {
    using Proc = typename JSXOp<W>::Proc;
    if constexpr (Hand<W>::kHas)
        return Hand<W>::proc;
    else if constexpr (OlderForm<W>::kNewer != 0)
        return &Forwarding<W, Proc>::proc;
    else
        return &DescriptorStub<W, Proc>::proc;
}

// Every word has its procedure: none is left to answer "not built".
template <int... I>
constexpr bool EveryWordBuilt(std::integer_sequence<int, I...>) {
    return ((Hand<I + 1>::kHas || OlderForm<I + 1>::kNewer != 0 || DescribedWord<I + 1>::kHas) && ...);
}
static_assert(EveryWordBuilt(std::make_integer_sequence<int, kJSXTableWords - 1>{}),
              "every word of suite 14 has its procedure");

template <int... I>
std::array<uint64_t, kJSXTableWords> MakeTable(std::integer_sequence<int, I...>) {
    return {static_cast<uint64_t>(kJSXAnnouncedWords), reinterpret_cast<uint64_t>(Pick<I + 1>())...};
}

}  // namespace

uint32_t GetJSXWriterSuite(const uint64_t** table) {
    static const std::array<uint64_t, kJSXTableWords> kJSXWriterSuite =
        MakeTable(std::make_integer_sequence<int, kJSXTableWords - 1>{});
    if (table) *table = kJSXWriterSuite.data();
    return 0;
}

}  // namespace zent
