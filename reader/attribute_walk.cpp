#include "reader/attribute_walk.h"

#include <cstring>

#include "core/error.h"
#include "core/values/fixed_coordinate.h"
#include "core/values/integer_text.h"
#include "core/values/values.h"
#include "reader/reader_errors.h"

namespace zent {

namespace {

constexpr int32_t kCodeInvalidAttribute = 15;
constexpr int32_t kCodeRequiredMissing = 6;
constexpr int32_t kCodeOutOfRange = 21;

// Coordinates of a point attribute, rounded to whole units, must lie in this range.
constexpr int32_t kPointLimit = 115200;

ZTRealRecord RealRecord(double value, const char* text) {
    return ZTRealRecord{value, kZTRealTag1, kZTRealTag2, text};
}

void SetDefault(const AttrRow& row, AttrSlot* slots) {
    if (row.slot < 0) return;
    AttrSlot& s = slots[row.slot];
    switch (row.kind) {
    case AttrKind::ignored:
    case AttrKind::refused:
        break;
    case AttrKind::text:
    case AttrKind::identifier:
        s.text = row.text;
        break;
    case AttrKind::real:
    case AttrKind::number:
        s.real = RealRecord(row.number, nullptr);
        break;
    case AttrKind::boolean:
    case AttrKind::integer:
    case AttrKind::atoiInteger:
    case AttrKind::unsignedInt:
    case AttrKind::enumeration:
        s.integer = static_cast<int64_t>(row.number);
        break;
    case AttrKind::colour:
        for (int k = 0; k < 3; ++k) slots[row.slot + k].integer = row.rgb[k];
        break;
    case AttrKind::point:
        s.integer = static_cast<int64_t>(row.number);
        slots[row.slot + 1].integer = static_cast<int64_t>(row.number2);
        break;
    }
}

bool OutOfRange(const AttrRow& row, double v) {
    return ((row.flags & AttrRow::kHasMin) && v < row.min) || ((row.flags & AttrRow::kHasMax) && v > row.max);
}

bool PointCoordinateOutOfRange(int32_t v) {
    const int64_t whole = (static_cast<int64_t>(v) + 128) >> 8;
    return whole < -kPointLimit || whole > kPointLimit;
}

// Converts one present attribute into its slots.
void Convert(ZentrovaKVDReaderData& state, const AttrRow& row, const char* name, const char* value,
             AttrSlot* slots) {
    auto report = [&](int32_t code) { ReportReaderError(state, code, name, value, kCategoryDocument, nullptr); };
    AttrSlot* s = row.slot >= 0 ? &slots[row.slot] : nullptr;
    switch (row.kind) {
    case AttrKind::ignored:
        return;
    case AttrKind::refused:
        report(kCodeInvalidAttribute);
        return;
    case AttrKind::text:
        s->text = value;
        if ((row.flags & AttrRow::kEmptyIsBad) && value[0] == '\0') report(row.badCode);
        return;
    case AttrKind::identifier:
        if (IsGuidText(value))
            s->text = value;
        else
            report(row.badCode);
        return;
    case AttrKind::boolean: {
        uint8_t flag = 0;
        if (ParseBoolText(value, flag))
            s->integer = flag;
        else
            report(row.badCode);
        return;
    }
    case AttrKind::real:
    case AttrKind::number: {
        if (!IsNumberText(value, 0, false)) {
            if (row.kind == AttrKind::real) s->real = RealRecord(row.number, nullptr);
            report(row.badCode);
            return;
        }
        const double v = ParseNumberText(value);
        s->real = RealRecord(v, row.kind == AttrKind::real ? value : nullptr);
        if (OutOfRange(row, v)) report(kCodeOutOfRange);
        return;
    }
    case AttrKind::integer: {
        if (!IsNumberText(value, 0, false)) {
            report(row.badCode);
            return;
        }
        bool saturated = false;
        const int32_t v = ReadLeadingInt32(value, &saturated);
        s->integer = v;
        if (saturated || OutOfRange(row, v)) report(kCodeOutOfRange);
        return;
    }
    case AttrKind::atoiInteger:
        s->integer = ReadLeadingInt32(value);
        return;
    case AttrKind::unsignedInt: {
        if (!IsIntegerText(value)) {
            report(row.badCode);
            return;
        }
        bool saturated = false;
        const uint32_t v = ReadUnsigned32(value, &saturated);
        s->integer = v;
        if (saturated || OutOfRange(row, v)) report(kCodeOutOfRange);
        return;
    }
    case AttrKind::colour: {
        uint16_t r = 0, g = 0, b = 0;
        const bool ok = ParseColorText(value, r, g, b, false);
        s[0].integer = r;
        s[1].integer = g;
        s[2].integer = b;
        if (!ok) report(row.badCode);
        return;
    }
    case AttrKind::enumeration: {
        int32_t code = 0;
        if (FindStringIndex(row.values, value, code) && row.values[code])
            s->integer = code;
        else
            report(row.badCode);
        return;
    }
    case AttrKind::point: {
        FixedCoordinate x = static_cast<FixedCoordinate>(s[0].integer);
        FixedCoordinate y = static_cast<FixedCoordinate>(s[1].integer);
        const bool ok = ParseFixedPoint(value, x, y);
        s[0].integer = x;
        s[1].integer = y;
        if (!ok)
            report(row.badCode);
        else if (PointCoordinateOutOfRange(x) || PointCoordinateOutOfRange(y))
            report(kCodeOutOfRange);
        return;
    }
    }
}

}  // namespace

void ParseMatrix3DValue(ZentrovaKVDReaderData& state, const char* text, double values[16]) {
    auto report = [&] { ReportReaderError(state, 18, "matrix3D", text, kCategoryDocument, nullptr); };
    const char* cursor = text && *text ? text : nullptr;  // null once exhausted
    for (int slot = 0; slot < 16; ++slot) {
        if (!cursor) {
            report();
            return;
        }
        const char* space = std::strchr(cursor, ' ');
        const std::size_t length = space ? static_cast<std::size_t>(space - cursor) : std::strlen(cursor);
        // An empty token (two blanks in a row, a leading blank) is no number.
        if (length > 0 && IsNumberText(cursor, length, false))
            values[slot] = ParseNumberText(cursor);  // reads up to the blank
        else
            report();
        cursor = space ? space + 1 : nullptr;
    }
}

void SetAttributeDefaults(const ElementAttributes& element, AttrWalk& walk) {
    for (int32_t s = 0; s < element.slotCount; ++s) walk.slots[s] = AttrSlot();
    for (int32_t i = 0; i < element.rowCount; ++i) SetDefault(element.rows[i], walk.slots);
    for (int32_t i = 0; i < element.fixedCount; ++i) walk.slots[element.fixed[i].slot].text = element.fixed[i].text;
    walk.present.reset();
    walk.missingRequired = -1;
}

void WalkAttributes(ZentrovaKVDReaderData& state, const ElementAttributes& element, const char** attributes,
                    AttrWalk& walk) {
    SetAttributeDefaults(element, walk);
    if (attributes) {
        for (const char** a = attributes; a[0]; a += 2) {
            const char* name = a[0];
            const char* value = a[1] ? a[1] : "";
            int32_t index = -1;
            if (!FindStringIndex(element.names, name, index) || index >= element.rowCount) {
                ReportReaderError(state, kCodeInvalidAttribute, name, value, kCategoryDocument, nullptr);
                continue;
            }
            walk.present.set(static_cast<std::size_t>(index));
            Convert(state, element.rows[index], name, value, walk.slots);
        }
    }
    for (int32_t i = 0; i < element.rowCount; ++i) {
        if ((element.rows[i].flags & AttrRow::kRequired) && !walk.present[i]) {
            walk.missingRequired = i;
            ReportReaderError(state, kCodeRequiredMissing, element.names[i], nullptr, kCategoryDocument, nullptr);
            break;
        }
    }
}

}  // namespace zent
