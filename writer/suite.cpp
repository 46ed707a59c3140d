// KVDWriterSuite: the 236-word table of suite 6, assembled from the operation list
// (core/ops/kvd_ops.def). Each word is, in this order of preference:
//   - a procedure written by hand (writer_words.h), its type checked against the list;
//   - a start or end word of an element written from its descriptor (WrittenElements): a
//     stub of the word's exact procedure type moves the flat arguments to the descriptor's
//     storage and runs the element operation pattern (writer/element_table.h);
//   - a word whose element is not written yet: it records writer code 5 ("Invalid element
//     tag") and writes nothing.
#include <array>
#include <type_traits>
#include <utility>

#include "core/ops/kvd_ops.h"
#include "writer/kvd_writer.h"
#include "writer/writer_words.h"

namespace zent {

namespace {

// ---- Hand-written words -------------------------------------------------------------------

template <int W>
struct Hand {
    static constexpr bool kHas = false;
};
#define ZW_HAND(name)                                                                        \
    template <>                                                                              \
    struct Hand<kKVDWord_##name> {                                                           \
        static constexpr bool kHas = true;                                                   \
        static constexpr typename KVDOp<kKVDWord_##name>::Proc proc = &KVDWriter_##name;     \
    };
ZW_HAND(ReportError)
ZW_HAND(SetParser)
ZW_HAND(SetExportProperty)
ZW_HAND(GetExportProperty)
ZW_HAND(StartCollection)
ZW_HAND(EndCollection)
ZW_HAND(MoveTo)
ZW_HAND(LineTo)
ZW_HAND(QuadraticCurveTo)
ZW_HAND(CubicCurveTo)
ZW_HAND(ClosePath)
ZW_HAND(StartPathData)
ZW_HAND(EndPathData)
ZW_HAND(StartCubicsSegment)
ZW_HAND(EndCubicsSegment)
ZW_HAND(EdgeMoveTo)
ZW_HAND(CubicsMoveTo)
ZW_HAND(EdgeLineTo)
ZW_HAND(EdgeQuadraticCurveTo)
ZW_HAND(CubicsSegmentPoint)
// Text content and foreign elements.
ZW_HAND(Characters)
ZW_HAND(Cdata)
ZW_HAND(RawXMLText)
ZW_HAND(StartForeignElement)
ZW_HAND(EndForeignElement)
#undef ZW_HAND

// ---- Words of the elements written from their descriptors -----------------------------

// Word W as a start or end word of writer row S.
template <int W, class S>
struct WordOf {
    static constexpr bool kHas = true;
    using Row = S;
    static constexpr bool kEnd = StartFormOf<S>(W) < 0;
    static constexpr std::size_t kForm = static_cast<std::size_t>(kEnd ? EndFormOf<S>(W) : StartFormOf<S>(W));
};

// The element of word W in a list of writer rows (kHas false: none).
template <int W, class List>
struct WordElement {
    static constexpr bool kHas = false;
};
template <int W, class S, class... Rest>
struct WordElement<W, WrittenElementList<S, Rest...>>
    : std::conditional_t<(StartFormOf<S>(W) >= 0 || EndFormOf<S>(W) >= 0), WordOf<W, S>,
                         WordElement<W, WrittenElementList<Rest...>>> {};

template <int W>
using DescribedWord = WordElement<W, WrittenElements>;

template <int W, class Proc>
struct DescriptorStub;
template <int W, class... A>
struct DescriptorStub<W, ZentrovaError* (*)(void*, A...)> {
    using Found = DescribedWord<W>;
    static ZentrovaError* proc(void* handle, A... a) {
        return WriterEntry(handle, W, [&](ZentrovaKVDWriterData& state) {
            if constexpr (Found::kEnd)
                return WriteElementEnd(state, writer_detail::FormTables<typename Found::Row, Found::kForm>::kForm);
            else
                return WriteStartWord<typename Found::Row, Found::kForm>(state, a...);
        });
    }
};

// ---- Words not written yet ----------------------------------------------------------------

template <int W, class Proc>
struct NotBuilt;
template <int W, class... A>
struct NotBuilt<W, ZentrovaError* (*)(void*, A...)> {
    static ZentrovaError* proc(void* handle, A...) {
        return WriterEntry(handle, W, [](ZentrovaKVDWriterData&) -> xqvs::QVSError* { throw error(5); });
    }
};

template <int W>
constexpr bool IsBuilt() {
    return Hand<W>::kHas || DescribedWord<W>::kHas;
}

template <int W>
constexpr typename KVDOp<W>::Proc Pick() {
    using Proc = typename KVDOp<W>::Proc;
    if constexpr (Hand<W>::kHas)
        return Hand<W>::proc;
    else if constexpr (DescribedWord<W>::kHas)
        return &DescriptorStub<W, Proc>::proc;
    else
        return &NotBuilt<W, Proc>::proc;
}

template <int... I>
std::array<uint64_t, kKVDTableWords> MakeTable(std::integer_sequence<int, I...>) {
    return {static_cast<uint64_t>(kKVDTableWords), reinterpret_cast<uint64_t>(Pick<I + 1>())...};
}

template <int... I>
constexpr int CountBuilt(std::integer_sequence<int, I...>) {
    return (0 + ... + (IsBuilt<I + 1>() ? 1 : 0));
}

constexpr auto kWords = std::make_integer_sequence<int, kKVDTableWords - 1>{};

}  // namespace

uint32_t GetKVDWriterSuite(const uint64_t** table) {
    static const std::array<uint64_t, kKVDTableWords> kKVDWriterSuite = MakeTable(kWords);
    if (table) *table = kKVDWriterSuite.data();
    return 0;
}

bool KVDWriterSuiteComplete() { return CountBuilt(kWords) == kKVDTableWords - 1; }

}  // namespace zent
