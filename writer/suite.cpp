// KVDWriterSuite: the 236-word table of suite 6, assembled from the operation list
// (core/ops/kvd_ops.def). Each word is, in this order of preference:
//   - a procedure written by hand (writer_words.h), its type checked against the list;
//   - a table-driven element word: a stub of the word's exact procedure type packs the flat
//     arguments into ArgSlots and runs WriteDescribedElement over the word's ElementDescriptor;
//   - a word whose element is not written yet: it records writer code 5 ("Invalid element
//     tag") and writes nothing.
#include <array>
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
#define ZW_HAND(w, fn)                                                          \
    template <>                                                                 \
    struct Hand<w> {                                                            \
        static constexpr bool kHas = true;                                      \
        static constexpr typename KVDOp<w>::Proc proc = &fn;                    \
    };
ZW_HAND(1, KVDWriter_ReportError)
ZW_HAND(2, KVDWriter_SetParser)
ZW_HAND(3, KVDWriter_SetExportProperty)
ZW_HAND(4, KVDWriter_GetExportProperty)
ZW_HAND(5, KVDWriter_StartCollection)
ZW_HAND(6, KVDWriter_EndCollection)
ZW_HAND(7, KVDWriter_MoveTo)
ZW_HAND(8, KVDWriter_LineTo)
ZW_HAND(9, KVDWriter_QuadraticCurveTo)
ZW_HAND(10, KVDWriter_CubicCurveTo)
ZW_HAND(11, KVDWriter_ClosePath)
ZW_HAND(12, KVDWriter_StartPathData)
ZW_HAND(13, KVDWriter_EndPathData)
ZW_HAND(14, KVDWriter_StartCubicsSegment)
ZW_HAND(15, KVDWriter_EndCubicsSegment)
ZW_HAND(16, KVDWriter_EdgeMoveTo)
ZW_HAND(17, KVDWriter_CubicsMoveTo)
ZW_HAND(18, KVDWriter_EdgeLineTo)
ZW_HAND(19, KVDWriter_EdgeQuadraticCurveTo)
ZW_HAND(20, KVDWriter_CubicsSegmentPoint)
#undef ZW_HAND

// ---- Table-driven words -------------------------------------------------------------------

template <int W>
struct WordDescriptor {
    static constexpr bool kHas = false;
};
#define ZW_DESCRIBED(w, s)                                        \
    template <>                                              \
    struct WordDescriptor<w> {                                     \
        static constexpr bool kHas = true;                   \
        static constexpr const ElementDescriptor* desc = &s;       \
    };

// The end operation of word W's element: its end tag by id, after the version gate.
template <int W, int Major = 0, int Minor = 0>
struct EndOf {
    static constexpr ElementDescriptor desc{KVDOp<W>::kElementId, true, false, -1, -1, Major, Minor, 1,
                                      nullptr, 0, nullptr, nullptr};
};
#define ZW_END(w, ...) ZW_DESCRIBED(w, (EndOf<w, ##__VA_ARGS__>::desc))

ZW_DESCRIBED(21, kDocumentDescriptor)
ZW_DESCRIBED(22, kDocumentEndDescriptor)
ZW_DESCRIBED(201, kDocumentV2Descriptor)
ZW_DESCRIBED(202, kDocumentEndDescriptor)
ZW_DESCRIBED(224, kDocumentV3Descriptor)
ZW_DESCRIBED(225, kDocumentEndDescriptor)

ZW_DESCRIBED(47, kBitmapInstanceDescriptor)
ZW_END(48)
ZW_DESCRIBED(49, kCompiledClipInstanceDescriptor)
ZW_END(50)
ZW_DESCRIBED(51, kComponentInstanceDescriptor)
ZW_END(52)
ZW_DESCRIBED(53, kSymbolInstanceDescriptor)
ZW_END(54)
ZW_DESCRIBED(55, kVideoInstanceDescriptor)
ZW_END(56)
ZW_DESCRIBED(160, kVideoDeprecatedInstanceDescriptor)
ZW_END(161)
ZW_DESCRIBED(207, kSoundInstanceDescriptor)
ZW_DESCRIBED(208, kFontInstanceDescriptor)
ZW_DESCRIBED(211, kSymbolInstanceV2Descriptor)
ZW_END(212, 2, 1)
ZW_DESCRIBED(213, kComponentInstanceV2Descriptor)
ZW_END(214, 2, 1)
#undef ZW_END
#undef ZW_DESCRIBED

template <int W, class Proc>
struct DescriptorStub;
template <int W, class... A>
struct DescriptorStub<W, ZentrovaError* (*)(void*, A...)> {
    static ZentrovaError* proc(void* handle, A... a) {
        return WriterEntry(handle, W, [&](ZentrovaKVDWriterData& state) {
            const ArgSlot args[sizeof...(A) + 1] = {ArgSlot(a)...};
            return WriteDescribedElement(state, *WordDescriptor<W>::desc, args);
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
    return Hand<W>::kHas || WordDescriptor<W>::kHas;
}

template <int W>
constexpr typename KVDOp<W>::Proc Pick() {
    using Proc = typename KVDOp<W>::Proc;
    if constexpr (Hand<W>::kHas)
        return Hand<W>::proc;
    else if constexpr (WordDescriptor<W>::kHas)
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
