// The element operation pattern over descriptor rows.
#include <cmath>
#include <cstring>
#include <string>

#include "core/emit/emitters.h"
#include "core/values/values.h"
#include "writer/attribute_output.h"
#include "writer/element_table.h"
#include "writer/kvd_writer.h"
#include "writer/value_writers.h"

namespace zent {

namespace {

// A required text the call left empty: "Invalid attribute value", severity 1.
constexpr int32_t kCodeEmptyRequired = 7;

inline uint16_t Channel(const ArgSlot& a) { return static_cast<uint16_t>(a.u32); }

void WriteUnsignedRow(ZentrovaKVDWriterData& state, const AttrDesc& row, uint32_t arg, bool always) {
    const bool hasMin = row.has(AttrDesc::kWriteMin), hasMax = row.has(AttrDesc::kWriteMax);
    const uint32_t d = static_cast<uint32_t>(row.number), lo = static_cast<uint32_t>(row.writeMin),
                   hi = static_cast<uint32_t>(row.writeMax);
    const uint32_t value = row.has(AttrDesc::kLow16) ? (arg & 0xFFFFu) : arg;
    if (row.has(AttrDesc::kNeverDefault) && value == d) return;
    WriteUIntAttribute(state, row.attr, &value, always ? nullptr : &d, hasMax ? &hi : nullptr, hasMin ? &lo : nullptr);
}

void WriteSignedRow(ZentrovaKVDWriterData& state, const AttrDesc& row, int32_t value, bool always) {
    const bool hasMin = row.has(AttrDesc::kWriteMin), hasMax = row.has(AttrDesc::kWriteMax);
    const int32_t d = static_cast<int32_t>(row.number), lo = static_cast<int32_t>(row.writeMin),
                  hi = static_cast<int32_t>(row.writeMax);
    if ((row.has(AttrDesc::kNotNegative) && value < 0) || (row.has(AttrDesc::kNeverDefault) && value == d)) return;
    WriteIntAttribute(state, row.attr, &value, always ? nullptr : &d, hasMax ? &hi : nullptr, hasMin ? &lo : nullptr);
}

void WriteRow(ZentrovaKVDWriterData& state, const AttrDesc& row, const ArgSlot* v) {
    const char* name = row.attr;
    const bool hasMin = row.has(AttrDesc::kWriteMin), hasMax = row.has(AttrDesc::kWriteMax);
    const bool always = row.has(AttrDesc::kWriteAlways);
    switch (row.kind) {
        case AttrKind::ignored:
        case AttrKind::refused:
            break;
        case AttrKind::text:
        case AttrKind::identifier:
            if (!v->text) break;  // absent: nothing (the common case, decided here)
            if (!*v->text && row.has(AttrDesc::kWriteRequired)) {
                // A required text left empty is written as it is: the element holds it.
                WriteEscapedAttribute(state, name, "", false);
                state.digestStream.writeStringPair(name, "");
                break;
            }
            EmitEscapedAttribute(state, name, v->text, row.writeDefaultText, false);
            break;
        case AttrKind::colour:
            EmitColorAttribute(state, name, Channel(v[0]), Channel(v[1]), Channel(v[2]),
                               always ? nullptr : row.defaultHex, false);
            break;
        case AttrKind::real:
        case AttrKind::number: {
            if (v->real && std::isnan(v->real->value)) break;  // unset: nothing (decided here)
            const double d = row.number, hi = row.writeMax;
            const double lo = row.has(AttrDesc::kFineMinimum) && state.fineWeight ? row.fineMin : row.writeMin;
            WriteDoubleAttribute(state, name, v->real, always ? nullptr : &d, hasMax ? &hi : nullptr,
                                 hasMin ? &lo : nullptr);
            break;
        }
        case AttrKind::integer:
        case AttrKind::atoiInteger:
            // A 16-bit reference or an unsigned value in an integer row.
            if (row.has(AttrDesc::kUnsignedValue) || row.has(AttrDesc::kLow16))
                WriteUnsignedRow(state, row, v->u32, always);
            else
                WriteSignedRow(state, row, v->i32, always);
            break;
        case AttrKind::unsignedInt:
            WriteUnsignedRow(state, row, v->u32, always);
            break;
        case AttrKind::enumeration: {
            int32_t code = v->i32;
            if (code == row.valueCount && row.has(AttrDesc::kCountOmits)) break;
            if (code < 0 || code >= row.valueCount) {
                if (!row.has(AttrDesc::kOtherIsDefault)) throw error(9);
                code = static_cast<int32_t>(row.number);
            }
            if (row.has(AttrDesc::kEmptyNameOmits) && !*row.values[code]) break;
            EmitPlainAttribute(state, name, row.values[code],
                               always ? nullptr : row.values[static_cast<int32_t>(row.number)], false);
            break;
        }
        case AttrKind::boolean: {
            const int32_t d = static_cast<int32_t>(row.number);
            // "true" for 1 only, or for any non-zero argument where the row says so.
            int32_t value = row.has(AttrDesc::kNonZeroIsTrue) ? v->i32 : (v->i32 == 1 ? 1 : 0);
            if (row.nonZeroIsOne && value != 0) value = 1;
            if (value == d && !state.writeDefaults && !always) break;  // at its default: nothing (decided here)
            WriteBoolAttribute(state, name, value, always ? nullptr : &d);
            break;
        }
        case AttrKind::blendMode:
            WriteBlendModeAttribute(state, v->i32);
            break;
        case AttrKind::matrix3D:
            WriteMatrix3DAttribute(state, name, v->matrix);
            break;
        case AttrKind::point: {
            // Clamped (with the warning), then the point text, left out at the default's.
            FixedPoint p{};
            ClampPoint(state, v[0].i32, v[1].i32, p);
            std::string text, defaultText;
            FormatFixedPoint(p, text);
            FormatFixedPoint(FixedPoint{static_cast<FixedCoordinate>(row.number),
                                        static_cast<FixedCoordinate>(row.number2)},
                             defaultText);
            EmitPlainAttribute(state, name, text.c_str(), always ? nullptr : defaultText.c_str(), false);
            break;
        }
    }
}

// Whether a row's argument holds its default (what the writer would leave out anyway).
bool AtDefault(const AttrDesc& row, const ArgSlot* v) {
    switch (row.kind) {
        case AttrKind::text:
        case AttrKind::identifier:
            return !v->text || !*v->text || (row.writeDefaultText && std::strcmp(v->text, row.writeDefaultText) == 0);
        case AttrKind::real:
        case AttrKind::number:
            return !v->real || std::isnan(v->real->value) || v->real->value == row.number;
        case AttrKind::boolean:
            return (row.has(AttrDesc::kNonZeroIsTrue) ? (v->i32 != 0) : (v->i32 == 1)) == (row.number != 0);
        case AttrKind::matrix3D:
            return v->matrix == nullptr;
        case AttrKind::colour:
            return Channel(v[0]) == row.rgb[0] && Channel(v[1]) == row.rgb[1] && Channel(v[2]) == row.rgb[2];
        case AttrKind::point:
            return v[0].i32 == static_cast<int32_t>(row.number) && v[1].i32 == static_cast<int32_t>(row.number2);
        default:
            return static_cast<double>(row.kind == AttrKind::unsignedInt || row.has(AttrDesc::kUnsignedValue) ? v->u32
                                                                                                         : v->i32) ==
                   row.number;
    }
}

bool Admits(ZentrovaKVDWriterData& state, uint16_t gate) { return gate == 0 || VersionAdmits(state, gate >> 8, gate & 255); }

// Whether the flag argument a row's default depends on is set (true for a row without one).
inline bool DefaultApplies(const WrittenForm& form, int32_t row, const ArgSlot* values) {
    const int16_t flag = form.flagRows[row];
    return flag < 0 || values[form.storage[flag]].i32 != 0;
}

// The steps [first, last) of a form in order.
void WriteSteps(ZentrovaKVDWriterData& state, const WrittenForm& form, ArgSlot* values, const RowStep* first,
                const RowStep* last) {
    for (const RowStep* step = first; step != last; ++step) {
        const AttrDesc& row = form.rows[step->row];
        switch (step->action) {
            case RowStep::kWrite:
                if (step->flagPlace < 0 || values[step->flagPlace].i32 != 0) {
                    WriteRow(state, row, &values[step->place]);
                } else {
                    AttrDesc always = row;  // no value equals a NaN default: always written
                    always.number = std::nan("");
                    WriteRow(state, always, &values[step->place]);
                }
                break;
            case RowStep::kHook:
                if (form.rowHook) form.rowHook(state, values);
                break;
            case RowStep::kDefaultValue: {
                // An older form stands for the newer one at this integer's default.
                const ArgSlot fallback(static_cast<int32_t>(row.number));
                WriteRow(state, row, &fallback);
                break;
            }
        }
    }
}

// The rows of a form in order; a run of rows of a group that records its own failures is
// written under a guard that records the failure and ends the run.
void WriteRows(ZentrovaKVDWriterData& state, const WrittenForm& form, ArgSlot* values) {
    const RowStep* const steps = form.steps;
    const RowStep* const last = steps + form.stepCount;
    if (!(form.checks & kGroupedRows)) {
        WriteSteps(state, form, values, steps, last);
        return;
    }
    for (const RowStep* first = steps; first != last;) {
        const RowStep* end = first + 1;
        while (end != last && end->run == first->run) ++end;
        if (form.rows[first->row].group == WriteGroup::none) {
            WriteSteps(state, form, values, first, end);
        } else {
            try {
                WriteSteps(state, form, values, first, end);
            } catch (const error& e) {
                SetWriterError(&state.error, static_cast<int32_t>(e.code), 3);
            } catch (...) {
                SetWriterError(&state.error, 11, 3);
            }
        }
        first = end;
    }
}

}  // namespace

xqvs::QVSError* WriteElementStart(ZentrovaKVDWriterData& state, const WrittenForm& form, ArgSlot* values) {
    if (form.onEntry) form.onEntry(state);
    bool emptyRequired = false;
    for (int32_t i = 0; (form.checks & kCheckRequired) && i < form.rowCount; ++i) {
        if (!form.rows[i].has(AttrDesc::kWriteRequired) || form.rowGates[i] == kNotCarried) continue;
        const char* text = values[form.storage[i]].text;
        // Empty, it is taken where a reader passes it so (a reader that counts an empty text
        // as missing never does).
        const bool takesEmpty = !form.refusesEmptyRequired && !form.rows[i].has(AttrDesc::kEmptyIsMissing);
        CheckWriterCondition(text && (*text || takesEmpty), &state.error, 2);
        if (!*text) emptyRequired = true;
    }
    for (int32_t i = 0; (form.checks & kCheckDefaultFlag) && i < form.rowCount; ++i)
        if (form.rows[i].defaultFlag && form.rowGates[i] != kNotCarried && !DefaultApplies(form, i, values))
            CheckWriterCondition(values[form.storage[i]].real != nullptr, &state.error, 2);
    if (form.guidPlace >= 0) CheckWriterCondition(IsGuidText(values[form.guidPlace].text), &state.error, 9);
    if (form.beforeStart) form.beforeStart(state, values);  // the document's sets the version
    // An element, or a value of an attribute, newer than the document's version: written as
    // given, since what a reader passed a copy keeps, and said so once.
    bool newer = !Admits(state, form.gate);
    for (int32_t i = 0; (form.checks & kCheckRowGates) && i < form.rowCount && !newer; ++i) {
        const uint16_t gate = form.rowGates[i];
        newer = gate != kNotCarried && !Admits(state, gate) && !form.rows[i].has(AttrDesc::kNotWritten) &&
                !AtDefault(form.rows[i], &values[form.storage[i]]);
    }
    if (newer) NoteNewerForm(state);
    if (emptyRequired) SetWriterError(&state.error, kCodeEmptyRequired, 1);

    if (form.startTag)
        form.startTag(state, form);
    else
        WriteStartTag(state, form.elementId);
    WriteRows(state, form, values);
    if (form.afterRows) form.afterRows(state, values);
    if (form.whole) {
        WriteEndTag(state, form.elementId);
        if (form.afterEnd) form.afterEnd(state);
    }
    return RecordIfSet(state);
}

xqvs::QVSError* WriteElementEnd(ZentrovaKVDWriterData& state, const WrittenForm& form) {
    if (form.beforeEnd) form.beforeEnd(state);
    WriteEndTag(state, form.elementId);
    if (form.afterEnd) form.afterEnd(state);
    return RecordIfSet(state);
}

}  // namespace zent
