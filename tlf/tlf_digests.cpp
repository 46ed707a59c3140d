/*
 * Feeds a digest stream with the paragraph or text-leaf attributes of a record that differ from a
 * reference record, so attributes equal to the reference mostly leave no trace. Both entry points
 * walk their attributes in a fixed sequence and hand each one to a small helper that compares,
 * then writes the attribute name followed by its value. Nothing is kept between calls; the stream
 * is the sole output. Sequence, name strings and value widths together determine what the stream
 * receives, so changing one of them changes the digest input for the same record.
 */
#include "tlf/tlf_digests.h"

#include <cmath>
#include <cstring>

#include "core/vocab/vocab.h"

namespace zent {

namespace {

using P = CTLFParagraphAttrs;
using L = CTLFTextLeafAttrs;

// The name goes in front of each value because skipped attributes leave no gap: without it, a
// changed textIndent of 5 and a changed paragraphStartIndent of 5 would write the same thing.
void Name(DigestStream& s, const char* name) { s.writeString(name); }

// The comparison uses all 32 bits but only the low byte is written: code 258 against reference 2
// counts as different and writes byte 2.
void Code(DigestStream& s, const char* name, uint32_t code, uint32_t reference) {
    if (code == reference) return;
    Name(s, name);
    s.writeByte(static_cast<uint8_t>(code & 0xFFu));
}
// Two reals differ unless they compare equal: a value that is not a number always differs.
void Real(DigestStream& s, const char* name, const CZTReal& value, const CZTReal& reference) {
    if (value.value == reference.value) return;
    Name(s, name);
    s.writeDouble(value.value);
}
// A text that differs from the reference's (an absent reference counts as empty).
void Text(DigestStream& s, const char* name, const char* value, const char* reference) {
    // A null value writes nothing, even against a non-empty reference, while an empty value
    // against "x" writes the name and an empty string.
    if (!value || std::strcmp(value, reference ? reference : "") == 0) return;
    Name(s, name);
    s.writeString(value);
}
// A number-or-percent: only a value that is a number, against a reference that matches
// only when it is a number with the same value and flag (null: never matches).
void Percent(DigestStream& s, const char* name, const CTLFDoublePercentUnion& value,
             const CTLFDoublePercentUnion* reference) {
    // Not-a-number means unset here and is skipped, the reverse of Real, which writes it. A value
    // of 50 against 50 percent differs by the flag alone and is written.
    const double v = value.value.value;
    if (std::isnan(v)) return;
    if (reference && !std::isnan(reference->value.value) && v == reference->value.value &&
        value.isPercent == reference->isPercent)
        return;
    Name(s, name);
    s.writeDouble(v);
    s.writeBool(value.isPercent);
}
// Takes no reference: the caller has already decided that the colour is to be written. Each
// channel is cut to its low byte, so 0x0180 is written as 0x80.
void Colour(DigestStream& s, const char* name, const CZTColor& c) {
    Name(s, name);
    s.writeByte(static_cast<uint8_t>(c.red & 0xFF));
    s.writeByte(static_cast<uint8_t>(c.green & 0xFF));
    s.writeByte(static_cast<uint8_t>(c.blue & 0xFF));
}

struct ParagraphCode {
    const char* name;
    uint32_t P::*code;
};
struct ParagraphReal {
    const char* name;
    CZTReal P::*real;
};
// The paragraph codes are split into two tables because the reals are written between them;
// merging the tables would reorder the stream.
constexpr ParagraphCode kParagraphHead[] = {{"textAlign", &P::textAlign}, {"textAlignLast", &P::textAlignLast}};
constexpr ParagraphReal kParagraphReals[] = {{"textIndent", &P::textIndent},
                                             {"paragraphStartIndent", &P::paragraphStartIndent},
                                             {"paragraphEndIndent", &P::paragraphEndIndent},
                                             {"paragraphSpaceBefore", &P::paragraphSpaceBefore},
                                             {"paragraphSpaceAfter", &P::paragraphSpaceAfter}};
constexpr ParagraphCode kParagraphTail[] = {{"direction", &P::direction},
                                            {"justificationRule", &P::justificationRule},
                                            {"justificationStyle", &P::justificationStyle},
                                            {"textJustify", &P::textJustify},
                                            {"leadingModel", &P::leadingModel}};

struct LeafCode {
    const char* name;
    uint32_t L::*code;
};
constexpr LeafCode kLeafFaces[] = {{"fontStyle", &L::fontStyle}, {"fontWeight", &L::fontWeight}, {"kerning", &L::kerning}};
constexpr LeafCode kLeafBaselines[] = {{"breakOpportunity", &L::breakOpportunity}, {"digitCase", &L::digitCase},
                                       {"digitWidth", &L::digitWidth},           {"dominantBaseline", &L::dominantBaseline},
                                       {"alignmentBaseline", &L::alignmentBaseline}, {"ligatureLevel", &L::ligatureLevel}};

}  // namespace

void DigestTLFParagraphAttributes(const CTLFParagraphAttrs& record, DigestStream& stream,
                                  const CTLFParagraphAttrs& reference) {
    for (const ParagraphCode& c : kParagraphHead) Code(stream, c.name, record.*c.code, reference.*c.code);
    for (const ParagraphReal& r : kParagraphReals) Real(stream, r.name, record.*r.real, reference.*r.real);
    for (const ParagraphCode& c : kParagraphTail) Code(stream, c.name, record.*c.code, reference.*c.code);
    Text(stream, "tabStops", record.tabStops, reference.tabStops);
}

void DigestTLFLeafAttributes(const CTLFTextLeafAttrs& record, DigestStream& stream, const CTLFTextLeafAttrs& reference) {
    const L& r = record;
    const L& ref = reference;
    // Unlike the other texts, a font family is written whenever it is present, without a look at
    // the reference.
    if (r.fontFamily) {
        Name(stream, "fontFamily");
        stream.writeString(r.fontFamily);
    }
    Real(stream, "fontSize", r.fontSize, ref.fontSize);
    for (const LeafCode& c : kLeafFaces) Code(stream, c.name, r.*c.code, ref.*c.code);
    // The stream gets the name "lineSpacing" although the field is lineHeight; the string is what
    // counts for the digest.
    Percent(stream, "lineSpacing", r.lineHeight, &ref.lineHeight);
    Code(stream, "textDecoration", r.textDecoration, ref.textDecoration);
    if (r.lineThrough != ref.lineThrough) {
        Name(stream, "lineThrough");
        stream.writeBool(r.lineThrough);
    }
    if (r.color != ref.color) Colour(stream, "color", r.color);
    Real(stream, "textAlpha", r.textAlpha, ref.textAlpha);
    if (r.whiteSpaceCollapse != ref.whiteSpaceCollapse) {
        Name(stream, "whiteSpaceCollapse");
        // Code 0 is written as 2, so records holding 0 and 2 give the same byte when both differ
        // from the reference, for example from 1.
        stream.writeByte(static_cast<uint8_t>(r.whiteSpaceCollapse == 0 ? 2 : r.whiteSpaceCollapse & 0xFFu));
    }
    // Keyword 0 means the number applies. With equal non-zero keywords the number is ignored; with
    // both 0 the negated equality makes a not-a-number value count as different.
    if (r.backgroundAlphaKeyword != ref.backgroundAlphaKeyword ||
        (r.backgroundAlphaKeyword == 0 && !(r.backgroundAlpha.value == ref.backgroundAlpha.value))) {
        Name(stream, "backgroundAlpha");
        if (r.backgroundAlphaKeyword != 0)
            stream.writeByte(static_cast<uint8_t>(r.backgroundAlphaKeyword & 0xFFu));
        else
            stream.writeDouble(r.backgroundAlpha.value);
    }
    // A non-zero keyword takes precedence, and the colour value is then not examined.
    if (r.backgroundColorKeyword != 0) {
        if (r.backgroundColorKeyword != ref.backgroundColorKeyword) {
            Name(stream, "backgroundColor");
            stream.writeByte(static_cast<uint8_t>(r.backgroundColorKeyword & 0xFFu));
        }
    } else if (r.backgroundColor != ref.backgroundColor) {
        Colour(stream, "backgroundColor", r.backgroundColor);
    }
    // With equal keywords the number matters only when both are 0.
    if (r.baselineShiftKeyword == ref.baselineShiftKeyword) {
        if (r.baselineShiftKeyword == 0) Percent(stream, "baselineShift", r.baselineShift, &ref.baselineShift);
    } else if (r.baselineShiftKeyword != 0) {
        Name(stream, "baselineShift");
        stream.writeByte(static_cast<uint8_t>(r.baselineShiftKeyword & 0xFFu));
    } else {
        // The reference holds a keyword here, so its number is no basis for comparison. Passing
        // null forces the write even if the two numbers match; a not-a-number value still writes
        // nothing.
        Percent(stream, "baselineShift", r.baselineShift, nullptr);
    }
    for (const LeafCode& c : kLeafBaselines) Code(stream, c.name, r.*c.code, ref.*c.code);
    Text(stream, "locale", r.locale, ref.locale);
    Code(stream, "typographicCase", r.typographicCase, ref.typographicCase);
    Percent(stream, "trackingLeft", r.trackingLeft, &ref.trackingLeft);
    Percent(stream, "trackingRight", r.trackingRight, &ref.trackingRight);
    Code(stream, "textRotation", r.textRotation, ref.textRotation);
}

}  // namespace zent
