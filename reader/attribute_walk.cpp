#include "reader/attribute_walk.h"

#include <cstring>

#include "core/error.h"
#include "core/records/real.h"
#include "core/state/reader_state.h"
#include "core/values/fixed_coordinate.h"
#include "core/values/integer_text.h"
#include "core/values/values.h"
#include "reader/reader_errors.h"

namespace zent {

namespace {

constexpr int32_t kCodeInvalidAttribute = 15;
constexpr int32_t kCodeRequiredMissing = 6;
constexpr int32_t kCodeOutOfRange = 21;
constexpr int32_t kCodeBadValue = 18;

// Coordinates of a point attribute, rounded to whole units, must lie in this range.
constexpr int32_t kPointLimit = 115200;

ZTRealRecord RealRecord(double value, const char* text) {
    return ZTRealRecord{value, kZTRealTag1, kZTRealTag2, text};
}

void SetDefault(const AttrDesc& row, AttrSlot* s) { SetRowDefault(row, s); }

bool OutOfRange(const ReadRow& row, double v) {
    return ((row.readFlags & AttrDesc::kReadMin) && v < row.readMin) ||
           ((row.readFlags & AttrDesc::kReadMax) && v > row.readMax);
}

bool PointCoordinateOutOfRange(int32_t v) {
    const int64_t whole = (static_cast<int64_t>(v) + 128) >> 8;
    return whole < -kPointLimit || whole > kPointLimit;
}

// Converts one present attribute into its places by its packed row r; the full row is read
// only on the rare paths. Returns false when the attribute is to count as absent (an empty
// text that the row treats as missing).
// Inlined into the walk, its one caller.
// The full row is passed as the element and its index, and found where a rare path reads it,
// so that the common paths do not keep its address in a register.
__attribute__((always_inline)) inline bool Convert(ZentrovaKVDReaderData& state, const ReadRow& r,
                                                  const ElementAttributes& element, int32_t rowIndex,
                                                  const char* name, const char* value, AttrWalk& walk) {
    AttrSlot* const s = &walk.slots[r.storage];
    const bool bare = (element.walkFlags & kWalkBareReports) != 0;
    auto row = [&]() -> const AttrDesc& { return element.rows[rowIndex]; };
    auto report = [&](int32_t code) { ReportReaderError(state, code, name, value, kCategoryDocument, nullptr); };
    auto reportBare = [&](int32_t code) {
        if (bare)
            ReportReaderError(state, code, nullptr, nullptr, kCategoryDocument, nullptr);
        else
            report(code);
    };
    // A range failure: 21, or 18 where the row says so; the value stays unless the row keeps
    // the default then.
    auto rangeFailed = [&] {
        report(r.has(AttrDesc::kRangeIs18) ? kCodeBadValue : kCodeOutOfRange);
        if (r.has(AttrDesc::kNotStoredOutOfRange)) SetDefault(row(), s);
    };
    switch (r.kind) {
    case AttrKind::ignored:
        return true;
    case AttrKind::refused:
        reportBare(kCodeInvalidAttribute);
        return true;
    case AttrKind::text: {
        if (value[0] == '\0') {
            // An empty text is passed on as it is (reported where the row says so): a writer
            // that requires the text takes it empty with a warning, and the element keeps what
            // it holds.
            if (r.has(AttrDesc::kEmptyIsMissing)) return false;
            if (r.readFlags & (AttrDesc::kEmptyIs18 | AttrDesc::kEmptyIs18NoCall)) report(kCodeBadValue);
            if (r.has(AttrDesc::kEmptyIs18NoCall)) walk.refuseCall = true;
        }
        const char* copy = r.has(AttrDesc::kCopied) ? walk.addCopy(value) : nullptr;
        s->text = copy ? copy : value;
        return true;
    }
    case AttrKind::identifier:
        if (IsGuidText(value))
            s->text = value;
        else
            report(r.badCode);
        return true;
    case AttrKind::boolean: {
        uint8_t flag = 0;
        if (ParseBoolText(value, flag))
            s->integer = flag;
        else
            report(r.badCode);
        return true;
    }
    case AttrKind::real:
    case AttrKind::number: {
        double v = 0.0;
        if (!ReadNumberText(value, v)) {
            if (r.kind == AttrKind::real) s->real = RealRecord(row().number, nullptr);
            report(r.badCode);
            return true;
        }
        s->real = RealRecord(v, r.kind == AttrKind::real ? value : nullptr);
        if (OutOfRange(r, v)) rangeFailed();
        return true;
    }
    case AttrKind::integer: {
        bool saturated = false;
        int32_t v = 0;
        if (!ReadIntegerText(value, v, saturated)) {
            report(r.badCode);
            return true;
        }
        s->integer = v;
        if (saturated || OutOfRange(r, v)) rangeFailed();
        return true;
    }
    case AttrKind::atoiInteger:
        s->integer = ReadLeadingInt32(value);
        return true;
    case AttrKind::unsignedInt: {
        if (r.has(AttrDesc::kAtoiRead)) {
            bool saturated = false;  // atoi's reading: the saturated value is taken as it is
            int32_t v = 0;
            if (!ReadIntegerText(value, v, saturated)) {
                report(r.badCode);
                return true;
            }
            s->integer = static_cast<uint32_t>(v);
            if (OutOfRange(r, v)) rangeFailed();
            return true;
        }
        bool saturated = false;
        uint32_t v = 0;
        if (!ReadUnsignedText(value, v, saturated)) {
            report(r.badCode);
            return true;
        }
        s->integer = v;
        if (saturated || OutOfRange(r, v)) rangeFailed();
        return true;
    }
    case AttrKind::colour: {
        uint16_t red = 0, green = 0, blue = 0;
        const bool ok = ParseColorText(value, red, green, blue, false);
        s[0].integer = red;
        s[1].integer = green;
        s[2].integer = blue;
        if (!ok) reportBare(r.badCode);
        return true;
    }
    case AttrKind::enumeration: {
        int32_t code = 0;
        if (FindStringIndex(r.values, value, code) && r.values[code])
            s->integer = code;
        else
            report(r.badCode);
        return true;
    }
    case AttrKind::blendMode: {
        int32_t code = 0;
        if (ParseBlendMode(value, code))
            s->integer = code;
        else
            report(r.badCode);
        return true;
    }
    case AttrKind::point: {
        FixedCoordinate x = static_cast<FixedCoordinate>(s[0].integer);
        FixedCoordinate y = static_cast<FixedCoordinate>(s[1].integer);
        const bool ok = ParseFixedPoint(value, x, y);
        s[0].integer = x;
        s[1].integer = y;
        if (!ok)
            report(r.badCode);
        else if (PointCoordinateOutOfRange(x) || PointCoordinateOutOfRange(y))
            report(kCodeOutOfRange);
        return true;
    }
    case AttrKind::matrix3D:
        if (!walk.matrixStarted) {  // NaN where no text of this walk gives a value
            for (double& v : walk.matrix) v = kNaN;
            walk.matrixStarted = true;
        }
        ParseMatrix3DValue(state, value, walk.matrix);
        s->pointer = walk.matrix;
        return true;
    }
    return true;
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

namespace {

// Inlined into the walk, which runs it at every start tag read natively.
__attribute__((always_inline)) inline void SetDefaults(const ElementAttributes& element, AttrWalk& walk) {
    if (element.storageCount > 0)
        std::memcpy(walk.slots, element.defaults, static_cast<std::size_t>(element.storageCount) * sizeof(AttrSlot));
    walk.matrixStarted = false;
    walk.present.reset();
    walk.missingRequired = -1;
    walk.refuseCall = false;
    walk.clearCopies();
}

}  // namespace

void SetAttributeDefaults(const ElementAttributes& element, AttrWalk& walk) { SetDefaults(element, walk); }

void WalkAttributes(ZentrovaKVDReaderData& state, const ElementAttributes& element, const char** attributes,
                    AttrWalk& walk) {
    // Each name's key is made one attribute ahead and its table entry asked for, so that the
    // entry, which the cache has mostly lost since the element's last start tag, arrives while
    // the defaults are copied or the attribute before it is converted.
    std::size_t nextLength = 0;
    NameKey nextKey;
    uint32_t nextStart = 0;
    const auto lookAhead = [&](const char* name) {
        nextLength = std::strlen(name);
        nextKey = LoadNameKey(name, nextLength);
        nextStart = element.startOf(nextKey);
        element.prefetchSlot(nextStart);
    };
    if (attributes && attributes[0]) lookAhead(attributes[0]);
    SetDefaults(element, walk);
    const uint64_t tableWords = state.handlers ? state.handlers[0] : 0;
    if ((element.walkFlags & kWalkEmptyListReported) && (!attributes || !attributes[0]))
        ReportReaderError(state, kCodeRequiredMissing, nullptr, nullptr, kCategoryDocument, nullptr);
    if (attributes) {
        for (const char** a = attributes; a[0]; a += 2) {
            const char* name = a[0];
            const char* value = a[1] ? a[1] : "";
            const std::size_t length = nextLength;
            const NameKey key = nextKey;
            const uint32_t start = nextStart;
            if (a[2]) lookAhead(a[2]);  // a[2]: the next name, or the list's end
            const NameSlot* found = element.findSlotFrom(start, key, name, length);
            if (!found && (element.walkFlags & kWalkOutsideNamesSilent)) continue;
            const int32_t row = found ? found->row : -1;
            if (row < 0) {  // not in the array, or a name of the array that is not this element's
                if (element.walkFlags & kWalkUnknownSilent) continue;
                if (element.walkFlags & kWalkBareReports)
                    ReportReaderError(state, kCodeInvalidAttribute, nullptr, nullptr, kCategoryDocument, nullptr);
                else
                    ReportReaderError(state, kCodeInvalidAttribute, name, value, kCategoryDocument, nullptr);
                continue;
            }
            const ReadRow& packed = found->read;
            if (packed.minWords && tableWords < packed.minWords) {  // not known to a table this small
                ReportReaderError(state, kCodeBadValue, name, value, kCategoryDocument, nullptr);
                continue;
            }
            if (Convert(state, packed, element, row, name, value, walk))
                walk.present[static_cast<std::size_t>(row)] = true;  // row < kMaxRows by the descriptor check
        }
    }
    for (int32_t k = 0; k < element.requiredCount; ++k) {
        const int16_t row = element.required[k];
        if (!walk.present[static_cast<std::size_t>(row)]) {
            walk.missingRequired = row;
            break;
        }
    }
    if (walk.missingRequired >= 0) {
        const AttrDesc& row = element.rows[walk.missingRequired];
        ReportReaderError(state, kCodeRequiredMissing, row.missingName ? row.missingName : row.attr, nullptr,
                          kCategoryDocument, nullptr);
    }
}

}  // namespace zent
