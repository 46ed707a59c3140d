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

ZW_DESCRIBED(kKVDWord_StartDOMDocument, kDocumentDescriptor)
ZW_DESCRIBED(kKVDWord_EndDOMDocument, kDocumentEndDescriptor)
ZW_DESCRIBED(kKVDWord_StartDOMDocumentV2, kDocumentV2Descriptor)
ZW_DESCRIBED(kKVDWord_EndDOMDocumentV2, kDocumentEndDescriptor)
ZW_DESCRIBED(kKVDWord_StartDOMDocumentV3, kDocumentV3Descriptor)
ZW_DESCRIBED(kKVDWord_EndDOMDocumentV3, kDocumentEndDescriptor)

ZW_DESCRIBED(kKVDWord_StartDOMBitmapInstance, kBitmapInstanceDescriptor)
ZW_END(kKVDWord_EndDOMBitmapInstance)
ZW_DESCRIBED(kKVDWord_StartDOMCompiledClipInstance, kCompiledClipInstanceDescriptor)
ZW_END(kKVDWord_EndDOMCompiledClipInstance)
ZW_DESCRIBED(kKVDWord_StartDOMComponentInstance, kComponentInstanceDescriptor)
ZW_END(kKVDWord_EndDOMComponentInstance)
ZW_DESCRIBED(kKVDWord_StartDOMSymbolInstance, kSymbolInstanceDescriptor)
ZW_END(kKVDWord_EndDOMSymbolInstance)
ZW_DESCRIBED(kKVDWord_StartDOMVideoInstance, kVideoInstanceDescriptor)
ZW_END(kKVDWord_EndDOMVideoInstance)
ZW_DESCRIBED(kKVDWord_StartDOMVideoDeprecatedInstance, kVideoDeprecatedInstanceDescriptor)
ZW_END(kKVDWord_EndDOMVideoDeprecatedInstance)
ZW_DESCRIBED(kKVDWord_StartDOMSoundInstance, kSoundInstanceDescriptor)
ZW_DESCRIBED(kKVDWord_StartDOMFontInstance, kFontInstanceDescriptor)
ZW_DESCRIBED(kKVDWord_StartDOMSymbolInstanceV2, kSymbolInstanceV2Descriptor)
ZW_END(kKVDWord_EndDOMSymbolInstanceV2, 2, 1)
ZW_DESCRIBED(kKVDWord_StartDOMComponentInstanceV2, kComponentInstanceV2Descriptor)
ZW_END(kKVDWord_EndDOMComponentInstanceV2, 2, 1)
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
