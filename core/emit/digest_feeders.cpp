// Attribute digest feeders.
#include "core/emit/digest_feeders.h"

#include <cmath>
#include <cstring>

#include "core/values/values.h"
#include "core/vocab/vocab.h"

namespace zent {

namespace {

// A real differs from its default unless the two compare equal (so NaN always differs).
void Real(DigestStream& s, const char* name, const CZTReal& value, double defaultValue) {
    // The comparison is exact, with no tolerance: 1.0000001 against a default of 1.0 is written.
    // Negative zero equals zero and is left out.
    if (value.value == defaultValue) return;
    // The name goes in front of the value because fields at their default are skipped; without it,
    // x = 5 and y = 5 would feed the same bytes.
    s.writeString(name);
    s.writeDouble(value.value);
}
// Here NaN means not set and is the only value left out. A 0 or a 1 is written too, because there
// is no default to compare with; Real does the opposite with NaN and writes it.
void RealIfSet(DigestStream& s, const char* name, const CZTReal& value) {
    if (std::isnan(value.value)) return;
    s.writeString(name);
    s.writeDouble(value.value);
}
// The comparison uses all 32 bits of the code; the mask applies only to the byte that is written.
void Code(DigestStream& s, const char* name, uint32_t code, uint32_t defaultCode) {
    if (code == defaultCode) return;
    s.writeString(name);
    s.writeByte(static_cast<uint8_t>(code & 0xFFu));
}
void Flag(DigestStream& s, const char* name, bool value, bool defaultValue) {
    if (value == defaultValue) return;
    s.writeString(name);
    s.writeBool(value);
}
// Written as a signed 32-bit number with the same bits, so 4294967295 goes out as -1.
void Count(DigestStream& s, const char* name, uint32_t value, uint32_t defaultValue) {
    if (value == defaultValue) return;
    s.writeString(name);
    s.writeInt32(static_cast<int32_t>(value));
}
// Makes no comparison of its own: the caller has already decided that the colour differs. Each
// channel is cut to its low eight bits.
void Colour(DigestStream& s, const char* name, const CZTColor& c) {
    s.writeString(name);
    s.writeByte(static_cast<uint8_t>(c.red & 0xFF));
    s.writeByte(static_cast<uint8_t>(c.green & 0xFF));
    s.writeByte(static_cast<uint8_t>(c.blue & 0xFF));
}

// The flag selects which scaleMode is the default. With true, code 0 is left out and code 1
// written; with false it is the other way round. The order of the calls is part of the digest, so
// moving one changes the result for records that have not changed.
void StrokeFields(const CRNStrokeAttr& r, DigestStream& s, bool scaleModeAgainstNone) {
    Real(s, "weight", r.weight, 1.0);
    Code(s, "scaleMode", r.scaleMode, scaleModeAgainstNone ? 0 : 1);
    Code(s, "caps", r.caps, 0);
    Flag(s, "pixelHinting", r.pixelHinting, false);
    Code(s, "joints", r.joints, 0);
    Real(s, "miterLimit", r.miterLimit, 3.0);
}

// Only the blur default varies between the callers: a blurX of 4 is left out for the plain filter,
// whose default is 4, and written for the KVD one, whose default is 5.
void FilterFields(const CZTFilterCommon& r, DigestStream& s, double blurDefault) {
    Real(s, "blurX", r.blurX, blurDefault);
    Real(s, "blurY", r.blurY, blurDefault);
    Count(s, "quality", r.quality, 1);
    Flag(s, "knockout", r.knockout, false);
    Real(s, "strength", r.strength, 1.0);
}

// The container record as rows: a code, or a keyword-or-number pair.
using Flow = CTLFTextFlowAttrs;
// Pointers to members let one loop handle fields of different types. A row sets number or integer
// or neither, never both; with neither, code is a plain value rather than the kind of a pair.
struct FlowRow {
    int32_t name;                 // index in the container attribute names
    uint32_t Flow::*code;         // the code, or the pair's kind
    CZTReal Flow::*number;        // null for a plain code
    int32_t Flow::*integer;       // columnCount's number
};
// The loop writes in the order of this table, so reordering rows changes the digest. columnCount
// is the one row with an integer in place of a real.
const FlowRow kFlowRows[] = {
    {attr::TLFFlow::blockProgression, &Flow::blockProgression, nullptr, nullptr},
    {attr::TLFFlow::paddingLeft, &Flow::paddingLeftKeyword, &Flow::paddingLeft, nullptr},
    {attr::TLFFlow::paddingRight, &Flow::paddingRightKeyword, &Flow::paddingRight, nullptr},
    {attr::TLFFlow::paddingTop, &Flow::paddingTopKeyword, &Flow::paddingTop, nullptr},
    {attr::TLFFlow::paddingBottom, &Flow::paddingBottomKeyword, &Flow::paddingBottom, nullptr},
    {attr::TLFFlow::lineBreak, &Flow::lineBreak, nullptr, nullptr},
    {attr::TLFFlow::columnGap, &Flow::columnGapKeyword, &Flow::columnGap, nullptr},
    {attr::TLFFlow::columnCount, &Flow::columnCountKeyword, nullptr, &Flow::columnCount},
    {attr::TLFFlow::columnWidth, &Flow::columnWidthKeyword, &Flow::columnWidth, nullptr},
    {attr::TLFFlow::firstBaselineOffset, &Flow::firstBaselineOffsetKeyword, &Flow::firstBaselineOffset, nullptr},
    {attr::TLFFlow::verticalAlign, &Flow::verticalAlign, nullptr, nullptr},
};

}  // namespace

// The default arrives as text and is parsed first; if it does not parse, nothing is written,
// whatever the colour is. Otherwise the comparison is left to DigestColorRecordAttribute.
void DigestColorAttribute(const CZTColor& colour, DigestStream& stream, const char* name, const char* defaultText) {
    uint16_t r = 0, g = 0, b = 0;
    if (!ParseColorText(defaultText, r, g, b, false)) return;
    DigestColorRecordAttribute(colour, stream, CZTColor(r, g, b), name);
}

void DigestColorRecordAttribute(const CZTColor& colour, DigestStream& stream, const CZTColor& defaultColour,
                                const char* name) {
    if (colour == defaultColour) return;
    Colour(stream, name, colour);
}

void DigestFilterAttributes(const CZTFilterCommon& record, DigestStream& stream) { FilterFields(record, stream, 4.0); }

void DigestKVDFilterAttributes(const CKVDFilterCommon& record, DigestStream& stream) {
    FilterFields(record, stream, 5.0);
    Flag(stream, "isEnabled", record.isEnabled, true);
}

void DigestGroupAttributes(const CFXGGroupAttributes& record, DigestStream& stream) {
    // The defaults are taken from a freshly constructed record instead of literals, so changing an
    // initial value in CFXGGroupAttributes also changes which fields are left out here.
    const CFXGGroupAttributes d;
    Real(stream, "rotation", record.rotation, d.rotation.value);
    Real(stream, "scaleX", record.scaleX, d.scaleX.value);
    Real(stream, "scaleY", record.scaleY, d.scaleY.value);
    Real(stream, "x", record.x, d.x.value);
    Real(stream, "y", record.y, d.y.value);
    Code(stream, "blendMode", record.blendMode, d.blendMode);
    Real(stream, "alpha", record.alpha, d.alpha.value);
    // The id is not compared with the default record; HasGroupId alone decides whether it is
    // written.
    if (HasGroupId(record)) {
        stream.writeString("id");
        stream.writeString(record.id);
    }
    Code(stream, "maskType", record.maskType, d.maskType);
    Flag(stream, "visible", record.visible, d.visible);
    Flag(stream, "luminosityInvert", record.luminosityInvert, d.luminosityInvert);
    Flag(stream, "luminosityClip", record.luminosityClip, d.luminosityClip);
    Real(stream, "scaleGridLeft", record.scaleGridLeft, d.scaleGridLeft.value);
    Real(stream, "scaleGridRight", record.scaleGridRight, d.scaleGridRight.value);
    Real(stream, "scaleGridTop", record.scaleGridTop, d.scaleGridTop.value);
    Real(stream, "scaleGridBottom", record.scaleGridBottom, d.scaleGridBottom.value);
}

// The defaults form the identity matrix, so an identity record adds nothing to the stream, and one
// that differs in tx alone adds just that name and its number.
void DigestMatrixAttributes(const CZTMatrix& record, DigestStream& stream) {
    Real(stream, "a", record.a, 1.0);
    Real(stream, "b", record.b, 0.0);
    Real(stream, "c", record.c, 0.0);
    Real(stream, "d", record.d, 1.0);
    Real(stream, "tx", record.tx, 0.0);
    Real(stream, "ty", record.ty, 0.0);
}

// Position and scale are written whenever they are set, so a scaleX of 1 is included, while a
// rotation of 0 is left out as its default. The remaining three fields come from the function
// below, which also serves gradients without a placement.
void DigestGradientAttributes(const CRNGradient& record, DigestStream& stream) {
    RealIfSet(stream, "x", record.x);
    RealIfSet(stream, "y", record.y);
    RealIfSet(stream, "scaleX", record.scaleX);
    RealIfSet(stream, "scaleY", record.scaleY);
    Real(stream, "rotation", record.rotation, 0.0);
    DigestGradientMethodAttributes(record, stream);
}

void DigestGradientMethodAttributes(const CZTGradient& record, DigestStream& stream) {
    Code(stream, "spreadMethod", record.spreadMethod, 0);
    Code(stream, "interpolationMethod", record.interpolationMethod, 0);
    Real(stream, "focalPointRatio", record.focalPointRatio, 0.0);
}

void DigestStrokeAttributes(const CRNStrokeAttr& record, DigestStream& stream) { StrokeFields(record, stream, false); }

void DigestKVDStrokeAttributes(const CRNStrokeAttr& record, DigestStream& stream) {
    StrokeFields(record, stream, true);
}

// The values carry no names and are told apart by position, so once the matrix is not the identity
// all of them are written, zeros included.
void DigestColorMatrixValues(const CRNColorMatrix& record, DigestStream& stream) {
    if (record.isIdentity()) return;
    for (double v : record.matrix) stream.writeDouble(v);
}

// Has no identity test, unlike the colour matrix: each value is written on every call.
void DigestRealArray(const CZTMatrix3D& record, DigestStream& stream) {
    for (double v : record.values) stream.writeDouble(v);
}

void DigestPercentValue(const CTLFDoublePercentUnion& value, DigestStream& stream, const char* name,
                        double defaultValue, bool defaultPercent) {
    const double v = value.value.value;
    if (std::isnan(v)) return;
    // Number and unit must both match to be left out. With a default of 50 percent, 50 percent is
    // skipped but a plain 50 is written with false. A NaN default stands for no default, so any
    // set value is written.
    if (!std::isnan(defaultValue) && v == defaultValue && value.isPercent == defaultPercent) return;
    stream.writeString(name);
    stream.writeDouble(v);
    stream.writeBool(value.isPercent);
}

// Compares with a reference record passed by the caller instead of fixed defaults, so the same
// record can feed different bytes against different references.
void DigestTLFContainerAttributes(const CTLFTextFlowAttrs& record, DigestStream& stream,
                                  const CTLFTextFlowAttrs& reference) {
    for (const FlowRow& row : kFlowRows) {
        const char* name = kTLFFlowAttributeNames[row.name];
        const uint32_t kind = record.*row.code, referenceKind = reference.*row.code;
        if (!row.number && !row.integer) {
            Code(stream, name, kind, referenceKind);
            continue;
        }
        bool differs = kind != referenceKind;
        // Kind 0 means the number is in force, so numbers are compared only then. If both records
        // hold kind 2 with numbers 5 and 7, nothing is written; if both hold kind 0, the 5 is.
        // When the kinds differ, the row is written without looking at the numbers.
        if (!differs && kind == 0) {
            differs = row.integer ? record.*row.integer != reference.*row.integer
                                  : !((record.*row.number).value == (reference.*row.number).value);
        }
        if (!differs) continue;
        stream.writeString(name);
        // A keyword goes out as one byte; a number goes out as 32 bits for columnCount and as a
        // double for the other pairs.
        if (kind != 0)
            stream.writeByte(static_cast<uint8_t>(kind & 0xFFu));
        else if (row.integer)
            stream.writeInt32(record.*row.integer);
        else
            stream.writeDouble((record.*row.number).value);
    }
}

}  // namespace zent
