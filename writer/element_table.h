// Table-driven element writing. An element of the document writer is its descriptor
// (core/elements/) and, for a named exception, a hook. A writer row names the descriptor and
// its hooks:
//
//   WriteElementRow<MyElementDesc>                                            // data only
//   struct DocumentWriting : WriteElementRow<DOMDocumentDesc> {                // with hooks
//       static constexpr WriterStartHook beforeStart = &BeforeDocumentStart;
//       static constexpr WriterEndHook afterEnd = &AfterDocumentEnd;
//   };
//
// in WrittenElements (writer/writer_words.h, in its unnamed namespace: descriptors have
// internal linkage); the hooks are named functions declared there and defined beside their
// element. Every start form of the
// descriptor becomes its word; the word after a start form that is an end operation of the
// same element (an "End" word without arguments) becomes its end word. A word's stub
// moves its flat arguments to the descriptor's storage places (by argument name) and runs
// the element operation pattern:
//
//   checks before anything is written: required texts (2 when missing; given empty, the
//   text is written as "" with warning 7), the referenceID form (9), then the writer row's
//   hook; the start tag by id; the rows in order, each through its value writer (rows that
//   the word does not carry are skipped); the end tag for a whole element. An element whose
//   gate (its oldest form's) the document's version does not pass, or a value other than
//   the default in a row that only a form gated above that version carries, is written as
//   given with one warning for the element (NoteNewerForm): what a reader passes, a copy
//   keeps. The result is the writer's record when a row left a warning (first clamp,
//   unknown blend mode, a newer form) or a shared group recorded a failure, else null.
//
// The element and accessibility groups (rows of WriteGroup::element / accessibility) record
// their own failures: a failure ends the group, the element goes on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/elements/element_desc.h"
#include "core/records/real.h"
#include "core/state/writer_state.h"
#include "zentrova.h"

namespace zent {

// One flat argument as a stub received it; the row's kind says which member counts.
union ArgSlot {
    const char* text;
    int32_t i32;
    uint32_t u32;
    const ZTRealRecord* real;
    const double* matrix;
    const int32_t* coordinate;
    const void* pointer;

    constexpr ArgSlot() : pointer(nullptr) {}
    constexpr ArgSlot(const char* t) : text(t) {}          // NOLINT: implicit by design
    constexpr ArgSlot(int32_t v) : i32(v) {}               // NOLINT
    constexpr ArgSlot(uint32_t v) : u32(v) {}              // NOLINT
    constexpr ArgSlot(uint16_t v) : u32(v) {}              // NOLINT
    constexpr ArgSlot(uint8_t v) : u32(v) {}               // NOLINT
    constexpr ArgSlot(const ZTRealRecord* r) : real(r) {}  // NOLINT
    constexpr ArgSlot(const double* m) : matrix(m) {}      // NOLINT
    constexpr ArgSlot(const int32_t* c) : coordinate(c) {} // NOLINT
    constexpr ArgSlot(void* p) : pointer(p) {}             // NOLINT
    constexpr ArgSlot(const void* p) : pointer(p) {}       // NOLINT
};

// A start hook may replace values (a record of its own in place of the host's).
using WriterStartHook = void (*)(ZentrovaKVDWriterData& state, ArgSlot* values);
using WriterEndHook = void (*)(ZentrovaKVDWriterData& state);

template <class E>
struct WriteElementRow {
    using Desc = E;
    static constexpr WriterEndHook onEntry = nullptr;        // before the checks
    static constexpr WriterStartHook beforeStart = nullptr;  // after the checks, before the start tag
    static constexpr WriterStartHook afterRows = nullptr;    // after the rows (before a whole element's end tag)
    static constexpr WriterEndHook beforeEnd = nullptr;      // after the end's gate, before the end tag
    static constexpr WriterEndHook afterEnd = nullptr;       // after the end tag (a whole element's too)
    static constexpr WriterStartHook rowHook = nullptr;      // writes the rows marked kWrittenByHook
};

// A version gate as one number, major * 256 + minor; 0 for none.
constexpr uint16_t GateOf(const ElementForm& f) { return static_cast<uint16_t>(f.gateMajor * 256 + f.gateMinor); }
constexpr uint16_t kNotCarried = 0xFFFF;

// One step of writing a form's rows, in row order: a row the form carries, a row its hook
// writes, or a row an older form writes at its default. Rows that are not written have none.
struct RowStep {
    enum Action : uint8_t { kWrite, kHook, kDefaultValue };
    int16_t row = 0;
    int16_t place = 0;       // the row's first storage place
    int16_t flagPlace = -1;  // the place of the flag that lets the default apply, -1 none
    int16_t run = 0;         // the run of rows of one group the row stands in
    Action action = kWrite;
};

// One start form of an element as the writer runs it. Built by name (WrittenFormBuilder),
// never by position: a field added here starts at its default everywhere.
struct WrittenForm {
    int32_t elementId = 0;
    bool whole = false;
    uint16_t gate = 0;  // the element's gate: its oldest form's
    const AttrDesc* rows = nullptr;
    int32_t rowCount = 0;
    const int16_t* storage = nullptr;   // each row's first place
    const uint16_t* rowGates = nullptr; // each row: kNotCarried, or the gate of the oldest form that carries it
    int16_t guidPlace = -1;             // place of the referenceID checked (9), -1 none
    WriterEndHook onEntry = nullptr;
    WriterStartHook beforeStart = nullptr;
    WriterStartHook afterRows = nullptr;
    WriterEndHook beforeEnd = nullptr;
    WriterEndHook afterEnd = nullptr;
    WriterStartHook rowHook = nullptr;
    // A writer of its own start tag (null: the tag of elementId); typeId is what it may name.
    void (*startTag)(ZentrovaKVDWriterData& state, const WrittenForm& form) = nullptr;
    int32_t typeId = 0;
    // A required text given empty is refused (2) rather than written with warning 7.
    bool refusesEmptyRequired = false;
    // Decided once per form from its rows (FormPlan): which of the per-call checks can find
    // anything and whether rows fall into groups, each row's flag row (the row whose argument
    // lets its default apply), and the steps that write the rows.
    uint8_t checks = 0;
    const int16_t* flagRows = nullptr;
    const RowStep* steps = nullptr;
    int32_t stepCount = 0;
};

// The checks of the element pattern a form's rows call for (WrittenForm::checks).
enum FormCheck : uint8_t {
    kCheckRequired = 1,     // a carried row is required
    kCheckDefaultFlag = 2,  // a carried row's default depends on a flag argument
    kCheckRowGates = 4,     // a carried, written row is gated above no version
    kGroupedRows = 8,       // a row belongs to a group that records its own failures
};

// What the element pattern needs of a form's rows, worked out at compile time so that a
// call visits only the rows a check can concern.
template <std::size_t N>
struct FormPlan {
    uint8_t checks = 0;
    // Each row: the first row named by its defaultFlag, -1 for none (the default applies).
    std::array<int16_t, N + 1> flagRows{};
    std::array<RowStep, N + 1> steps{};
    int32_t stepCount = 0;
};

template <std::size_t N>
constexpr FormPlan<N> PlanForm(const AttrDesc* rows, const uint16_t* gates, const int16_t* storage) {
    FormPlan<N> plan{};
    int16_t run = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const AttrDesc& row = rows[i];
        plan.flagRows[i] = -1;
        if (row.defaultFlag) {
            for (std::size_t k = 0; k < N; ++k)
                if (SameText(rows[k].attr, row.defaultFlag)) {
                    plan.flagRows[i] = static_cast<int16_t>(k);
                    break;
                }
        }
        if (row.group != WriteGroup::none) plan.checks |= kGroupedRows;
        if (i > 0 && row.group != rows[i - 1].group) ++run;
        const bool carried = gates[i] != kNotCarried;
        RowStep step;
        step.row = static_cast<int16_t>(i);
        step.place = storage[i];
        step.run = run;
        if (row.has(AttrDesc::kWrittenByHook)) {
            step.action = RowStep::kHook;
            plan.steps[static_cast<std::size_t>(plan.stepCount++)] = step;
        } else if (!row.has(AttrDesc::kNotWritten)) {
            if (carried) {
                step.action = RowStep::kWrite;
                if (plan.flagRows[i] >= 0) step.flagPlace = storage[plan.flagRows[i]];
                plan.steps[static_cast<std::size_t>(plan.stepCount++)] = step;
            } else if (row.has(AttrDesc::kDefaultWhenNotCarried)) {
                step.action = RowStep::kDefaultValue;
                plan.steps[static_cast<std::size_t>(plan.stepCount++)] = step;
            }
        }
        if (!carried) continue;
        if (row.has(AttrDesc::kWriteRequired)) plan.checks |= kCheckRequired;
        if (row.defaultFlag) plan.checks |= kCheckDefaultFlag;
        if (gates[i] != 0 && !row.has(AttrDesc::kNotWritten)) plan.checks |= kCheckRowGates;
    }
    plan.flagRows[N] = -1;
    return plan;
}

// WrittenForm field by field: WrittenFormBuilder().elementId(id).whole(true)...build().
class WrittenFormBuilder {
public:
    using StartTag = void (*)(ZentrovaKVDWriterData& state, const WrittenForm& form);
    constexpr WrittenFormBuilder& elementId(int32_t v) { form_.elementId = v; return *this; }
    constexpr WrittenFormBuilder& whole(bool v) { form_.whole = v; return *this; }
    constexpr WrittenFormBuilder& gate(uint16_t v) { form_.gate = v; return *this; }
    constexpr WrittenFormBuilder& rows(const AttrDesc* v) { form_.rows = v; return *this; }
    constexpr WrittenFormBuilder& rowCount(int32_t v) { form_.rowCount = v; return *this; }
    constexpr WrittenFormBuilder& storage(const int16_t* v) { form_.storage = v; return *this; }
    constexpr WrittenFormBuilder& rowGates(const uint16_t* v) { form_.rowGates = v; return *this; }
    constexpr WrittenFormBuilder& guidPlace(int16_t v) { form_.guidPlace = v; return *this; }
    constexpr WrittenFormBuilder& onEntry(WriterEndHook v) { form_.onEntry = v; return *this; }
    constexpr WrittenFormBuilder& beforeStart(WriterStartHook v) { form_.beforeStart = v; return *this; }
    constexpr WrittenFormBuilder& afterRows(WriterStartHook v) { form_.afterRows = v; return *this; }
    constexpr WrittenFormBuilder& beforeEnd(WriterEndHook v) { form_.beforeEnd = v; return *this; }
    constexpr WrittenFormBuilder& afterEnd(WriterEndHook v) { form_.afterEnd = v; return *this; }
    constexpr WrittenFormBuilder& rowHook(WriterStartHook v) { form_.rowHook = v; return *this; }
    constexpr WrittenFormBuilder& startTag(StartTag v) { form_.startTag = v; return *this; }
    constexpr WrittenFormBuilder& typeId(int32_t v) { form_.typeId = v; return *this; }
    constexpr WrittenFormBuilder& refusesEmptyRequired(bool v) { form_.refusesEmptyRequired = v; return *this; }
    template <std::size_t N>
    constexpr WrittenFormBuilder& plan(const FormPlan<N>& v) {
        form_.checks = v.checks;
        form_.flagRows = v.flagRows.data();
        form_.steps = v.steps.data();
        form_.stepCount = v.stepCount;
        return *this;
    }
    // The six hooks of a writer row (WriteElementRow and what derives from it).
    template <class S>
    constexpr WrittenFormBuilder& hooksOf() {
        return onEntry(S::onEntry).beforeStart(S::beforeStart).afterRows(S::afterRows).beforeEnd(S::beforeEnd)
            .afterEnd(S::afterEnd).rowHook(S::rowHook);
    }
    constexpr WrittenForm build() const { return form_; }

private:
    WrittenForm form_{};
};

namespace writer_detail {

template <class E>
constexpr std::size_t FormCount() {
    return sizeof(E::kForms) / sizeof(E::kForms[0]);
}

// Row gates of form J of E.
template <class E, std::size_t J>
constexpr std::array<uint16_t, RowCount<E>()> RowGates() {
    std::array<uint16_t, RowCount<E>()> gates{};
    for (std::size_t i = 0; i < RowCount<E>(); ++i) {
        gates[i] = kNotCarried;
        if (!FormTakes<E>(E::kForms[J].word, i)) continue;
        for (std::size_t f = 0; f <= J; ++f)
            if (FormTakes<E>(E::kForms[f].word, i)) {
                gates[i] = GateOf(E::kForms[f]);
                break;
            }
    }
    return gates;
}

template <class S, std::size_t J>
struct FormTables {
    using E = typename S::Desc;
    static constexpr auto kStorage = RowStorage<E>();
    static constexpr auto kRowGates = RowGates<E, J>();
    static constexpr auto kPlan = PlanForm<RowCount<E>()>(E::kRows, kRowGates.data(), kStorage.data());
    static constexpr WrittenForm kForm =
        WrittenFormBuilder()
            .elementId(E::kId)
            .whole(E::kWhole)
            .gate(GateOf(E::kForms[0]))
            .rows(E::kRows)
            .rowCount(static_cast<int32_t>(RowCount<E>()))
            .storage(kStorage.data())
            .rowGates(kRowGates.data())
            .guidPlace(static_cast<int16_t>(E::kGuidArg ? StorageOfArg<E>(E::kGuidArg) : -1))
            .template hooksOf<S>()
            .plan(kPlan)
            .build();
};

constexpr bool StartsWith(const char* s, const char* prefix) {
    while (*prefix && *s == *prefix) ++s, ++prefix;
    return *prefix == '\0';
}

}  // namespace writer_detail

// The form of S whose start word is W, or -1.
template <class S>
constexpr int StartFormOf(int w) {
    using E = typename S::Desc;
    for (std::size_t j = 0; j < writer_detail::FormCount<E>(); ++j)
        if (E::kForms[j].word == w) return static_cast<int>(j);
    return -1;
}
// The form of S whose end word is W (the word after its start, an end operation of the
// same element), or -1.
template <class S>
constexpr int EndFormOf(int w) {
    using E = typename S::Desc;
    if (E::kWhole || w < 2 || w >= kKVDTableWords) return -1;
    const ops::OpInfo& op = kKVDOps[w];
    if (op.elementId != E::kId || op.flatCount != 0 || !writer_detail::StartsWith(op.name, "End")) return -1;
    return StartFormOf<S>(w - 1);
}

// The element operation pattern of a start form over the storage values.
xqvs::QVSError* WriteElementStart(ZentrovaKVDWriterData& state, const WrittenForm& form, ArgSlot* values);
// An end operation: the gate of the element, the end tag, the end hook.
xqvs::QVSError* WriteElementEnd(ZentrovaKVDWriterData& state, const WrittenForm& form);

// The stub of start form J of S: word W's flat arguments into the storage places.
template <class S, std::size_t J, class... A>
inline xqvs::QVSError* WriteStartWord(ZentrovaKVDWriterData& state, A... a) {
    using E = typename S::Desc;
    static_assert(FormMismatch<E>(E::kForms[J].word) == 0, "the descriptor agrees with the form");
    static constexpr auto kMap = StorageMap<E, E::kForms[J].word>();
    const ArgSlot flat[sizeof...(A) + 1] = {ArgSlot(a)...};
    ArgSlot values[StorageCount<E>() + 1];
    for (std::size_t k = 0; k < sizeof...(A); ++k) values[kMap[k]] = flat[k];
    return WriteElementStart(state, writer_detail::FormTables<S, J>::kForm, values);
}

}  // namespace zent
