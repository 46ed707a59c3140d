// Compile-time agreement of the attribute records (core/records/records.def) with the
// element descriptors: wherever a record field is an attribute that a descriptor has a row
// for, the record's default is the row's (numbers, flags and codes by value, colours by
// channel, texts null or not). record_defaults:: holds each record's defaults as the
// constexpr array the check reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/elements/element_desc.h"
#include "core/records/records.def"

namespace zent {

struct RecordDefault {
    const char* attr = "";
    bool compared = true;  // false: a type the descriptors do not hold (points, percentages)
    bool isText = false;
    const char* text = nullptr;
    double number = 0.0;
    bool isColour = false;
    uint8_t rgb[3] = {0, 0, 0};

    static constexpr RecordDefault Text(const char* t) {
        RecordDefault d;
        d.isText = true;
        d.text = t;
        return d;
    }
    static constexpr RecordDefault Number(double v) {
        RecordDefault d;
        d.number = v;
        return d;
    }
    static constexpr RecordDefault Colour(int r, int g, int b) {
        RecordDefault d;
        d.isColour = true;
        d.rgb[0] = static_cast<uint8_t>(r);
        d.rgb[1] = static_cast<uint8_t>(g);
        d.rgb[2] = static_cast<uint8_t>(b);
        return d;
    }
    static constexpr RecordDefault Other() {
        RecordDefault d;
        d.compared = false;
        return d;
    }
    constexpr RecordDefault Of(const char* a) const {
        RecordDefault d = *this;
        d.attr = a;
        return d;
    }
};

#define ZD_RECDEF_text(d) RecordDefault::Text(d)
#define ZD_RECDEF_boolean(d) RecordDefault::Number(d)
#define ZD_RECDEF_u32(d) RecordDefault::Number(d)
#define ZD_RECDEF_i32(d) RecordDefault::Number(d)
#define ZD_RECDEF_code(d) RecordDefault::Number(d)
#define ZD_RECDEF_kind(d) RecordDefault::Number(d)
#define ZD_RECDEF_real(d) RecordDefault::Number(d)
#define ZD_RECDEF_colour(d) RecordDefault::Colour d
#define ZD_RECDEF_point(d) RecordDefault::Other()
#define ZD_RECDEF_percent(d) RecordDefault::Other()
#define ZD_RECDEF_F(T, f, d, a) ZD_RECDEF_##T(d).Of(#a),
#define ZD_RECDEF_N(T, f, d)
// The defaults of every record a descriptor is checked against, for RecordAgrees: each
// array ends with an entry whose attribute is empty.
#define ZD_RECORD_DEFAULTS(LIST) {LIST(ZD_RECDEF_F, ZD_RECDEF_N) RecordDefault()}
namespace record_defaults {
constexpr RecordDefault kCKVCoreDocAttributes[] = ZD_RECORD_DEFAULTS(ZR_FIELDS_CKVCoreDocAttributes);
constexpr RecordDefault kCKVDocumentAttributes[] = ZD_RECORD_DEFAULTS(ZR_FIELDS_CKVDocumentAttributes);
constexpr RecordDefault kCKVDocumentAttributes2[] = ZD_RECORD_DEFAULTS(ZR_FIELDS_CKVDocumentAttributes2);
constexpr RecordDefault kCKVDocumentAttributes3[] = ZD_RECORD_DEFAULTS(ZR_FIELDS_CKVDocumentAttributes3);
constexpr RecordDefault kCKVAccessAttribGroup[] = ZD_RECORD_DEFAULTS(ZR_FIELDS_CKVAccessAttribGroup);
constexpr RecordDefault kCKVElementAttrs[] = ZD_RECORD_DEFAULTS(ZR_FIELDS_CKVElementAttrs);
constexpr RecordDefault kCKVIKTree[] = ZD_RECORD_DEFAULTS(ZR_FIELDS_CKVIKTree);
constexpr RecordDefault kCKVIKNode[] = ZD_RECORD_DEFAULTS(ZR_FIELDS_CKVIKNode);
constexpr RecordDefault kCKVIKContour[] = ZD_RECORD_DEFAULTS(ZR_FIELDS_CKVIKContour);
constexpr RecordDefault kCKVIKState[] = ZD_RECORD_DEFAULTS(ZR_FIELDS_CKVIKState);
}  // namespace record_defaults
#undef ZD_RECORD_DEFAULTS
#undef ZD_RECDEF_text
#undef ZD_RECDEF_boolean
#undef ZD_RECDEF_u32
#undef ZD_RECDEF_i32
#undef ZD_RECDEF_code
#undef ZD_RECDEF_kind
#undef ZD_RECDEF_real
#undef ZD_RECDEF_colour
#undef ZD_RECDEF_point
#undef ZD_RECDEF_percent
#undef ZD_RECDEF_F
#undef ZD_RECDEF_N

// The first field of `fields` (ended by an entry with an empty attribute) that is an
// attribute of E without E's default: its attribute, or null when every one agrees. A
// required text is set by every writer and reader, so only its absence of a default is not
// compared.
template <class E, std::size_t N>
constexpr const char* RecordDisagreement(const RecordDefault (&fields)[N]) {
    for (std::size_t k = 0; k + 1 < N; ++k) {
        const RecordDefault& f = fields[k];
        const int row = [&] {
            for (std::size_t i = 0; i < RowCount<E>(); ++i)
                if (SameText(E::kRows[i].attr, f.attr)) return static_cast<int>(i);
            return -1;
        }();
        if (row < 0 || !f.compared) continue;
        const AttrDesc& d = E::kRows[row];
        if (f.isText) {
            if (d.has(AttrDesc::kRequired)) continue;
            if ((f.text == nullptr) != (d.text == nullptr)) return f.attr;
        } else if (f.isColour) {
            if (d.kind != AttrKind::colour) return f.attr;
            for (int c = 0; c < 3; ++c)
                if (f.rgb[c] != d.rgb[c]) return f.attr;
        } else if (f.number != d.number) {
            return f.attr;
        }
    }
    return nullptr;
}
template <class E, std::size_t N>
constexpr bool RecordAgrees(const RecordDefault (&fields)[N]) {
    return RecordDisagreement<E>(fields) == nullptr;
}

// RecordAgrees asserted where a failure names the descriptor and the attribute:
// 'RecordCheck<DOMDocumentDesc, AttrText<'w','i','d','t','h'>>'.
template <class E, class Attribute>
struct RecordCheck {
    static_assert(std::is_same_v<Attribute, AttrText<>>,
                  "a record's default is not the descriptor's: RecordCheck<descriptor, attribute>");
    static constexpr bool value = std::is_same_v<Attribute, AttrText<>>;
};
namespace desc_detail {
template <class E, const auto& Fields>
struct RecordSubject {
    static constexpr const char* text() { return RecordDisagreement<E>(Fields); }
};
}  // namespace desc_detail
template <class E, const auto& Fields>
constexpr bool CheckRecord() {
    return RecordCheck<E, TextType<desc_detail::RecordSubject<E, Fields>>>::value;
}

}  // namespace zent
