// The JSX writer's elements written from their descriptors. A JSX row names the descriptor
// and its hooks, as the document writer's rows do:
//
//   JSXElementRow<DOMTimelineDesc>                                   // data only
//   struct LayerJSX : JSXElementRow<DOMLayerDesc> {                   // with hooks
//       static constexpr WriterStartHook afterRows = &EnterJSXLayer;
//       static constexpr WriterEndHook afterEnd = &LeaveJSXLayer;
//   };
//
// listed in JSXElements (jsx/jsx_elements.h). Every JSX form of the descriptor (kJSXForms)
// becomes its word; the word after a start form that is an end word of the same element
// becomes its end word. A start word runs the element pattern of the document writer
// (writer/element_table.h) over the JSX rows (core/elements/element_desc.h: JSXOrder,
// JSXWrittenRow), with the JSX element id and the flat arguments as the values: the checks
// (required texts 2, the referenceID form 9, enumeration codes past their table 9), the
// hook, the start tag, the rows, the end tag of a whole element. Hooks read their values by
// argument name: values[JSXSlot<kJSXWord_X>("arg")].
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/elements/element_desc.h"
#include "core/ops/jsx_ops.h"
#include "writer/element_table.h"

namespace zent {

// What a row sets up for the whole of its start word and undoes on every exit (none here).
struct NoJSXStartScope {
    explicit NoJSXStartScope(ZentrovaKVDWriterData&) {}
};

// The hooks are those of the document writer's rows (writer/element_table.h).
template <class E>
struct JSXElementRow : WriteElementRow<E> {
    static constexpr bool codesFirst = true;  // enumeration codes checked before anything is written
    using StartScope = NoJSXStartScope;
};

// A row whose enumeration codes are checked where they are written: a code past its table
// (9) leaves the start tag as far as it got.
template <class E>
struct JSXElementRowCodesInPlace : JSXElementRow<E> {
    static constexpr bool codesFirst = false;
};

// The flat slot of an argument of JSX word W (for hooks).
template <int W>
constexpr int JSXSlot(const char* arg) {
    return ops::FlatSlotOf(kJSXOps[W], arg);
}

// The typed start tag of a form whose descriptor names a kJSXTagId.
void WriteJSXTypedStart(ZentrovaKVDWriterData& state, const WrittenForm& form);

namespace jsx_detail {

template <class E>
constexpr bool JSXWhole() {
    return E::kJSXWhole < 0 ? E::kWhole : E::kJSXWhole != 0;
}

template <class S, int W>
struct JSXFormTables {
    using E = typename S::Desc;
    static constexpr auto kOrder = JSXOrder<E, W>();
    static constexpr std::size_t kCount = kOrder.size() - 1;
    static constexpr std::array<AttrDesc, kCount + 1> Rows() {
        std::array<AttrDesc, kCount + 1> rows{};
        for (std::size_t k = 0; k < kCount; ++k) rows[k] = JSXWrittenRow(JSXSourceRow<E>(kOrder[k]));
        return rows;
    }
    static constexpr std::array<int16_t, kCount + 1> Storage() {
        std::array<int16_t, kCount + 1> storage{};
        for (std::size_t k = 0; k < kCount; ++k) storage[k] = static_cast<int16_t>(JSXSlotOfRow<E>(W, kOrder[k]));
        return storage;
    }
    static constexpr auto kRows = Rows();
    static constexpr auto kStorage = Storage();
    static constexpr std::array<uint16_t, kCount + 1> kRowGates{};
    static constexpr auto kPlan = PlanForm<kCount>(kRows.data(), kRowGates.data(), kStorage.data());
    static constexpr WrittenForm kForm =
        WrittenFormBuilder()
            .elementId(E::kJSXTagId ? E::kJSXTagId : kJSXOps[W].elementId)
            .whole(JSXWhole<E>())
            .rows(kRows.data())
            .rowCount(static_cast<int32_t>(kCount))
            .storage(kStorage.data())
            .rowGates(kRowGates.data())
            .guidPlace(static_cast<int16_t>(E::kGuidArg ? JSXSlot<W>(E::kGuidArg) : -1))
            .template hooksOf<S>()
            .startTag(E::kJSXTagId ? &WriteJSXTypedStart : nullptr)
            .typeId(E::kJSXTagId ? kJSXOps[W].elementId : 0)
            .refusesEmptyRequired(true)
            .plan(kPlan)
            .build();
};

constexpr bool StartsWithEnd(const char* s) { return s[0] == 'E' && s[1] == 'n' && s[2] == 'd'; }

}  // namespace jsx_detail

// Whether W is a JSX start word of row S.
template <class S>
constexpr bool IsJSXStartOf(int w) {
    for (int16_t f : S::Desc::kJSXForms)
        if (f != 0 && f == w) return true;
    return false;
}
// Whether W is the end word of a JSX start form of row S (the word after it, an "End" word
// of the same element without arguments).
template <class S>
constexpr bool IsJSXEndOf(int w) {
    if (jsx_detail::JSXWhole<typename S::Desc>() || w < 2 || w >= kJSXTableWords || !IsJSXStartOf<S>(w - 1))
        return false;
    const ops::OpInfo& op = kJSXOps[w];
    const bool sameElement = op.elementId == kJSXOps[w - 1].elementId || op.elementId == S::Desc::kJSXTagId;
    return sameElement && op.flatCount == 0 && jsx_detail::StartsWithEnd(op.name);
}

// Enumeration codes past their table (the count itself leaves the attribute out): 9, before
// anything is written.
void CheckJSXCodes(ZentrovaKVDWriterData& state, const WrittenForm& form, const ArgSlot* values);

// The start word W of row S over its flat arguments.
template <class S, int W, class... A>
inline xqvs::QVSError* WriteJSXStartWord(ZentrovaKVDWriterData& state, A... a) {
    using E = typename S::Desc;
    static_assert(JSXFormMismatch<E, W>() == 0, "the descriptor's JSX rows agree with the word");
    using Tables = jsx_detail::JSXFormTables<S, W>;
    const typename S::StartScope scope(state);
    ArgSlot flat[sizeof...(A) + 1] = {ArgSlot(a)...};
    if constexpr (S::codesFirst) CheckJSXCodes(state, Tables::kForm, flat);
    return WriteElementStart(state, Tables::kForm, flat);
}
// The end word of the start word W of row S.
template <class S, int W>
inline xqvs::QVSError* WriteJSXEndWord(ZentrovaKVDWriterData& state) {
    return WriteElementEnd(state, jsx_detail::JSXFormTables<S, W - 1>::kForm);
}

}  // namespace zent
