// The four handler adapter tables: a reader calls them as a host's handler table, with a
// client's handler object as the context, and every procedure turns its word's flat
// arguments into the operation's parameters by the operation's slot map (the one the writer
// proxies fill the other way), calls the operation once and returns its record. The tables
// are filled by the shapes' own table fillers from one procedure template per shape.
#include <cstdint>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "binding/flat_forms.h"
#include "binding/proxy_support.h"
#include "binding/shapes.h"
#include "binding/slot_maps.h"
#include "core/records/real.h"
#include "core/records/records.h"
#include "core/records/tlf_records.h"
#include "zentrova_binding.hpp"

xqvs::QVSError KVDHandlerAdapterError;
xqvs::QVSError FXGHandlerAdapterError;
xqvs::QVSError TLFHandlerAdapterError;
xqvs::QVSError JSXHandlerAdapterError;

namespace zent {
namespace binding {
namespace {

// ---- Leaves that are not plain ---------------------------------------------------------------

enum class LeafRule : uint8_t {
    kPlain,
    kFixed,        // a leaf without a slot takes `value` (a text: null)
    kLowByteFlag,  // a flag true when the low 8 bits are not zero
    kDefaultText,  // a null text takes `text`
};
struct LeafRuleRow {
    const char* operation;  // "" for every operation of the shape
    const char* leaf;
    LeafRule rule;
    double value;
    const char* text;
    bool tlfOnly;
};
inline constexpr LeafRuleRow kLeafRules[] = {
    // What the words do not carry.
    {"startLinearGradient", "focalPointRatio", LeafRule::kFixed, 0.0, nullptr, false},
    {"startLinearGradient", "scaleY", LeafRule::kFixed, 0.0, nullptr, false},
    {"startLinearGradientStroke", "focalPointRatio", LeafRule::kFixed, 0.0, nullptr, false},
    {"startLinearGradientStroke", "scaleY", LeafRule::kFixed, 0.0, nullptr, false},
    {"startBlurFilter", "knockout", LeafRule::kFixed, 0.0, nullptr, false},
    {"startBlurFilter", "strength", LeafRule::kFixed, 1.0, nullptr, false},
    // What the older words lack: the values for which the writer writes no attribute.
    {"startIncludeV2", "itemIcon", LeafRule::kFixed, 2.0, nullptr, false},
    {"startIncludeV2", "loadImmediate", LeafRule::kFixed, 1.0, nullptr, false},
    {"startIncludeV2", "itemID", LeafRule::kFixed, 0.0, nullptr, false},
    {"startIncludeV2", "lastModified", LeafRule::kFixed, 0.0, nullptr, false},
    {"startDOMFontItemV2", "bitmapSize", LeafRule::kFixed, -1.0, nullptr, false},
    {"startDOMInputTextV2", "includeOutlines", LeafRule::kFixed, 0.0, nullptr, false},
    {"startDOMDynamicTextV2", "includeOutlines", LeafRule::kFixed, 0.0, nullptr, false},
    {"startDOMStaticTextV2", "includeOutlines", LeafRule::kFixed, 0.0, nullptr, false},
    // The bitmap item's isJPEG is read by its low byte.
    {"startDOMBitmapItem", "isJPEG", LeafRule::kLowByteFlag, 0.0, nullptr, false},
    // The TLF table's texts for null record texts.
    {"", "fontFamily", LeafRule::kDefaultText, 0.0, "Arial", true},
    {"", "locale", LeafRule::kDefaultText, 0.0, "en", true},
    {"", "tabStops", LeafRule::kDefaultText, 0.0, "", true},
    {"", "id", LeafRule::kDefaultText, 0.0, kFXGNoGroupId, true},
};

struct LeafPlan {
    LeafRule rule[SlotMap::kMost] = {};
    double value[SlotMap::kMost] = {};
    const char* text[SlotMap::kMost] = {};
};

constexpr LeafPlan PlanOf(const InterfaceOp& op, const SlotMap& m, bool tlf) {
    LeafPlan plan;
    for (int32_t l = 0; l < m.leaves.count; ++l) {
        const Leaf& leaf = m.leaves.items[l];
        if (leaf.suffix != Suffix::kNone) continue;
        for (const LeafRuleRow& row : kLeafRules) {
            if (row.tlfOnly != tlf || !IsJoined(leaf.base, row.leaf, "")) continue;
            if (*row.operation && !SameText(row.operation, op.name)) continue;
            // A fixed value serves a leaf without a slot, a default text a record's text.
            if (row.rule == LeafRule::kFixed && m.slotOfLeaf[l] >= 0) continue;
            plan.rule[l] = row.rule, plan.value[l] = row.value, plan.text[l] = row.text;
        }
    }
    return plan;
}

// ---- Leaves from flat words -------------------------------------------------------------------

struct LeafReader {
    const SlotMap& m;
    const LeafPlan& plan;
    const ops::ArgKind* kinds;
    const uint64_t* flat;
    int32_t next = 0;

    template <class T>
    void read(T& target) {
        const int32_t l = next++;
        if (l >= m.leaves.count) return;
        const int32_t s = m.slotOfLeaf[l];
        if (s < 0) {
            if (m.packSlot[l] >= 0) {
                if constexpr (std::is_same_v<T, bool>) target = Unpack(l);
            } else if (plan.rule[l] == LeafRule::kFixed) {
                if constexpr (std::is_same_v<T, CZTReal>)
                    target = CZTReal(plan.value[l]);
                else if constexpr (std::is_same_v<T, bool>)
                    target = plan.value[l] != 0.0;
                else if constexpr (std::is_integral_v<T>)
                    target = static_cast<T>(static_cast<int64_t>(plan.value[l]));
                else if constexpr (std::is_pointer_v<T>)
                    target = nullptr;
            }
            // Otherwise the leaf keeps what its record or parameter starts with.
            return;
        }
        uint64_t w = flat[s];
        // A keyword that shares its word with a percent flag.
        if (m.source[s] == SlotSource::kPack && m.packer[s] == Packer::kBaselineCode &&
            static_cast<uint32_t>(w) == kPercentCode)
            w = 0;
        const ops::ArgKind kind = kinds[s];
        if constexpr (std::is_same_v<T, bool>) {
            if (plan.rule[l] == LeafRule::kLowByteFlag)
                target = static_cast<uint8_t>(w) != 0;
            else if (kind == ops::ArgKind::kByte)
                target = static_cast<uint8_t>(w) == 1;
            else
                target = static_cast<int32_t>(w) == 1;
        } else if constexpr (std::is_same_v<T, const char*>) {
            target = ops::FromWord<const char*>(w);
            if (!target && plan.rule[l] == LeafRule::kDefaultText) target = plan.text[l];
        } else if constexpr (std::is_same_v<T, CZTReal>) {
            // A null record is an unset real.
            target = RealFromRecord(ops::FromWord<const ZTRealRecord*>(w));
        } else if constexpr (std::is_integral_v<T>) {
            const bool channel = kind == ops::ArgKind::kChannel || kind == ops::ArgKind::kChannel32 ||
                                 leafIsChannel(l);
            target = channel ? static_cast<T>(w & 0xffu) : static_cast<T>(w);
        } else {
            target = ops::FromWord<T>(w);
        }
    }
    // The word of the next leaf as it is (pointers).
    uint64_t raw() {
        const int32_t l = next++;
        const int32_t s = l < m.leaves.count ? m.slotOfLeaf[l] : -1;
        return s < 0 ? 0 : flat[s];
    }

private:
    bool leafIsChannel(int32_t l) const { return m.leaves.items[l].kind == ParamKind::kChannel; }
    bool Unpack(int32_t l) const {
        const int32_t s = m.packSlot[l];
        if (m.packer[s] == Packer::kStyleBits) return ((flat[s] >> m.packOrder[l]) & 1u) != 0;
        return static_cast<uint32_t>(flat[s]) == kPercentCode;
    }
};

template <class T>
void ReadLeaves(LeafReader& r, T& v);

struct ReadField {
    LeafReader& r;
    template <class T>
    void operator()(const RecordField&, T& member) const {
        ReadLeaves(r, member);
    }
};

template <class T>
void ReadLeaves(LeafReader& r, T& v) {
    if constexpr (std::is_arithmetic_v<T> || std::is_pointer_v<T> || std::is_same_v<T, CZTReal>) {
        r.read(v);
    } else if constexpr (std::is_same_v<T, CZTColor>) {
        r.read(v.red), r.read(v.green), r.read(v.blue);
    } else if constexpr (std::is_same_v<T, IntegerPoint>) {
        r.read(v.x), r.read(v.y);
    } else if constexpr (std::is_same_v<T, CTLFDoublePercentUnion>) {
        r.read(v.value), r.read(v.isPercent);
    } else {
        VisitRecordFields(v, ReadField{r});
    }
}

// ---- Parameters -------------------------------------------------------------------------------

// One parameter built on the procedure's stack.
template <class P>
struct Holder {
    std::remove_cv_t<std::remove_reference_t<P>> value{};
    void read(LeafReader& r, bool) { ReadLeaves(r, value); }
    P get() { return value; }
};
// Optional values: a copy when the flat pointer is there, else null.
template <>
struct Holder<const CZTMatrix3D*> {
    CZTMatrix3D value;
    bool present = false;
    void read(LeafReader& r, bool) {
        const double* values = ops::FromWord<const double*>(r.raw());
        present = values != nullptr;
        if (present) value = CZTMatrix3D(values);
    }
    const CZTMatrix3D* get() { return present ? &value : nullptr; }
};
template <>
struct Holder<const FixedCoordinate*> {
    FixedCoordinate value = 0;
    bool present = false;
    void read(LeafReader& r, bool) {
        const int32_t* p = ops::FromWord<const int32_t*>(r.raw());
        present = p != nullptr;
        if (present) value = *p;
    }
    const FixedCoordinate* get() { return present ? &value : nullptr; }
};
template <>
struct Holder<const CRNColorMatrix&> {
    CRNColorMatrix value;
    void read(LeafReader& r, bool) { value = CRNColorMatrix(ops::FromWord<const double*>(r.raw())); }
    const CRNColorMatrix& get() { return value; }
};
// A private-attribute set: a wrapper that does not own the handle, built in every case; null
// is passed for a null handle unless the word passes the wrapper then too.
template <>
struct Holder<CRNPrivAttrs*> {
    std::optional<CRNPrivAttrs> wrapper;
    bool pass = false;
    void read(LeafReader& r, bool wrapperForNull) {
        void* handle = ops::FromWord<void*>(r.raw());
        wrapper.emplace(handle);
        pass = handle != nullptr || wrapperForNull;
    }
    CRNPrivAttrs* get() { return pass ? &*wrapper : nullptr; }
};

// ---- The tables' own rules ---------------------------------------------------------------------

template <class S>
struct AdapterRules;
template <>
struct AdapterRules<KVDShapeOf> {
    static constexpr xqvs::QVSError* kError = &KVDHandlerAdapterError;
    static constexpr bool WrapperForNull(int32_t) { return false; }
    static constexpr bool Unguarded(int32_t) { return false; }
    static constexpr bool kTLF = false;
};
template <>
struct AdapterRules<FXGShapeOf> {
    static constexpr xqvs::QVSError* kError = &FXGHandlerAdapterError;
    static constexpr bool WrapperForNull(int32_t) { return false; }
    // What the RichText start's handler throws goes on to the reader, which reports it.
    static constexpr bool Unguarded(int32_t w) { return w == kFXGWord_StartRichText; }
    static constexpr bool kTLF = false;
};
template <>
struct AdapterRules<TLFShapeOf> {
    static constexpr xqvs::QVSError* kError = &TLFHandlerAdapterError;
    static constexpr bool WrapperForNull(int32_t w) { return w != kTLFWord_StartUnknownElement; }
    static constexpr bool Unguarded(int32_t) { return false; }
    static constexpr bool kTLF = true;
};
template <>
struct AdapterRules<JSXShapeOf> {
    static constexpr xqvs::QVSError* kError = &JSXHandlerAdapterError;
    static constexpr bool WrapperForNull(int32_t) { return false; }
    static constexpr bool Unguarded(int32_t) { return false; }
    static constexpr bool kTLF = false;
};

// The operation a word belongs to: as its word, or as its other word (end of a whole element,
// older word).
template <class S>
constexpr int32_t OperationOfWord(int32_t w, bool other) {
    for (int32_t k = 0; k < S::kOpCount; ++k) {
        const InterfaceOp& op = S::kOps[k];
        if (op.form == OpForm::kNoWord) continue;
        if ((other ? op.otherWord : op.word) == w && (!other || op.otherWord != 0)) return k;
    }
    return -1;
}

template <class S, int32_t K, bool Older>
inline constexpr SlotMap kAdapterMap = Older ? kOlderSlotMap<S, K> : kSlotMap<S, K>;
template <class S, int32_t K, bool Older>
inline constexpr LeafPlan kAdapterPlan = PlanOf(S::kOps[K], kAdapterMap<S, K, Older>, AdapterRules<S>::kTLF);

// Builds the parameters of operation K from word W's flat words and calls it.
template <class S, int W, int32_t K, bool Older, class... P, std::size_t... I>
xqvs::QVSError* BuildAndCall(void* context, const uint64_t* flat, TypeList<P...>, std::index_sequence<I...>) {
    constexpr const SlotMap& m = kAdapterMap<S, K, Older>;
    static_assert(MapIsWhole(m, Older), "every leaf and every slot of the word accounted for");
    LeafReader reader{m, kAdapterPlan<S, K, Older>, S::kWords[W].kinds, flat};
    std::tuple<Holder<P>...> holders;
    (std::get<I>(holders).read(reader, AdapterRules<S>::WrapperForNull(W)), ...);
    (void)reader;  // an operation without parameters reads nothing
    auto* handler = static_cast<typename S::Interface*>(context);
    return (handler->*S::template Member<K>::pointer)(std::get<I>(holders).get()...);
}

template <class S, int W, int32_t K, bool Older>
ZentrovaError* Adapt(void* context, const uint64_t* flat) {
    using Params = ParamsOf<S, K>;
    constexpr auto kParams = std::make_index_sequence<static_cast<std::size_t>(Params::kCount)>{};
    if constexpr (AdapterRules<S>::Unguarded(W)) {
        return reinterpret_cast<ZentrovaError*>(BuildAndCall<S, W, K, Older>(context, flat, Params{}, kParams));
    } else {
        try {
            return reinterpret_cast<ZentrovaError*>(BuildAndCall<S, W, K, Older>(context, flat, Params{}, kParams));
        } catch (xqvs::QVSError* record) {
            return reinterpret_cast<ZentrovaError*>(record);
        } catch (...) {
            xqvs::QVSError* record = AdapterRules<S>::kError;
            record->category = 4, record->code = 2, record->severity = 3;
            return reinterpret_cast<ZentrovaError*>(record);
        }
    }
}

template <class S, int W, class Proc = typename S::template Op<W>::Proc>
struct AdapterProc;
template <class S, int W, class... A>
struct AdapterProc<S, W, ZentrovaError* (*)(void*, A...)> {
    static constexpr int32_t kOwn = OperationOfWord<S>(W, false);
    static constexpr int32_t kOther = OperationOfWord<S>(W, true);

    static ZentrovaError* proc(void* context, A... a) {
        if constexpr (kOwn >= 0) {
            const uint64_t flat[] = {ops::ArgBits(a)..., 0};
            return Adapt<S, W, kOwn, false>(context, flat);
        } else if constexpr (kOther >= 0 && S::kOps[kOther].form == OpForm::kOldNew) {
            const uint64_t flat[] = {ops::ArgBits(a)..., 0};
            return Adapt<S, W, kOther, true>(context, flat);
        } else if constexpr (kOther >= 0) {
            // The end of an element whose start stands for all of it: nothing to do.
            ((void)a, ...);
            (void)context;
            return nullptr;
        } else {
            // A word the interface has no operation for.
            ((void)a, ...);
            (void)context;
            SetBindingRecord(*AdapterRules<S>::kError, 4, 1, 3);
            return reinterpret_cast<ZentrovaError*>(AdapterRules<S>::kError);
        }
    }
};

template <int W>
struct KVDAdapterProc : AdapterProc<KVDShapeOf, W> {};
template <int W>
struct FXGAdapterProc : AdapterProc<FXGShapeOf, W> {};
template <int W>
struct TLFAdapterProc : AdapterProc<TLFShapeOf, W> {};
template <int W>
struct JSXAdapterProc : AdapterProc<JSXShapeOf, W> {};

struct Tables {
    uint64_t kvd[kKVDTableWords];
    uint64_t fxg[kFXGTableWords];
    uint64_t tlf[kTLFTableWords];
    uint64_t jsx[kJSXTableWords];
    Tables() {
        FillKVDTable<KVDAdapterProc>(kvd);
        FillFXGTable<FXGAdapterProc>(fxg);
        FillTLFTable<TLFAdapterProc>(tlf);
        FillJSXTable<JSXAdapterProc>(jsx);
        // Suite 14's layout: 220 words, word 0 announcing 212.
        jsx[0] = kJSXAnnouncedWords;
    }
};
const Tables& AdapterTables() {
    static const Tables tables;
    return tables;
}

}  // namespace
}  // namespace binding
}  // namespace zent

int32_t GetKVDHandlerAdapter(const uint64_t** table) {
    *table = zent::binding::AdapterTables().kvd;
    return 0;
}
int32_t GetFXGHandlerAdapter(const uint64_t** table) {
    *table = zent::binding::AdapterTables().fxg;
    return 0;
}
int32_t GetTLFHandlerAdapter(const uint64_t** table) {
    *table = zent::binding::AdapterTables().tlf;
    return 0;
}
int32_t GetJSXHandlerAdapter(const uint64_t** table) {
    *table = zent::binding::AdapterTables().jsx;
    return 0;
}
