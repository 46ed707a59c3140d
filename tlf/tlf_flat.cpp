// Flat blocks of the TLF shape, walked over the records' field lists.
#include "tlf/tlf_flat.h"

#include <cstring>

namespace zent {

// The word put in the block is the address of a record inside this same object, so the object must
// stay in place until the call returns; a copy would still point into the first one's reals_.
void TLFFlatArgs::putReal(const CZTReal& real) {
    ZTRealRecord& r = reals_[realCount_++];
    r = ZTRealRecord{real.value, kZTRealTag1, kZTRealTag2, real.getText()};
    putPointer(&r);
}

namespace {

// Fields of the records that have no place in the blocks.
bool OutsideBlock(const RecordField& f) {
    // Matches by prefix, so scaleGridLeft, scaleGridRight, scaleGridTop and scaleGridBottom all
    // fall out. Packer and Unpacker must both ask this test, or each later word would be read as
    // the wrong field.
    return std::strncmp(f.field, "scaleGrid", 9) == 0 || std::strcmp(f.field, "lineHeightReal") == 0;
}
bool IsBaselineShift(const RecordField& f) { return std::strncmp(f.field, "baselineShift", 13) == 0; }

struct Packer {
    TLFFlatArgs& out;
    const CTLFTextLeafAttrs* leaf = nullptr;  // for the baselineShift kind

    void operator()(const RecordField& f, const CZTReal& v) {
        if (!OutsideBlock(f)) out.putReal(v);
    }
    void operator()(const RecordField& f, const uint32_t& v) {
        // baselineShift has no percent word of its own: a number (kind 0) with isPercent set goes
        // out as kind 0x3FFFFFFF, while the keyword kinds 1 and 2 pass unchanged. leaf is set only
        // by PackTLFCharacter.
        if (leaf && IsBaselineShift(f) && v == 0 && leaf->baselineShift.isPercent)
            out.putCode(kTLFPercentNumberKind);
        else
            out.putCode(v);
    }
    void operator()(const RecordField&, const int32_t& v) { out.putInt(v); }
    void operator()(const RecordField&, const bool& v) { out.putCode(v ? 1 : 0); }
    void operator()(const RecordField&, const char* const& v) { out.putText(v); }
    void operator()(const RecordField&, const CZTColor& v) {
        out.putCode(v.red);
        out.putCode(v.green);
        out.putCode(v.blue);
    }
    void operator()(const RecordField& f, const CTLFDoublePercentUnion& v) {
        out.putReal(v.value);
        if (!IsBaselineShift(f)) out.putCode(v.isPercent ? 1 : 0);
    }
};

struct Unpacker {
    TLFFlatReader& in;
    // Carries the percent mark from the baselineShift kind word to the value read after it, so the
    // field list must name the kind first. Unpack builds a new Unpacker for each record, so the
    // mark starts false.
    bool baselinePercent = false;

    void operator()(const RecordField& f, CZTReal& v) {
        if (!OutsideBlock(f)) v = in.real();
    }
    void operator()(const RecordField& f, uint32_t& v) {
        v = in.code();
        if (IsBaselineShift(f) && v == kTLFPercentNumberKind) {
            v = 0;
            baselinePercent = true;
        }
    }
    void operator()(const RecordField&, int32_t& v) { v = in.integer(); }
    void operator()(const RecordField&, bool& v) { v = in.flag(); }
    void operator()(const RecordField&, const char*& v) {
        if (const char* t = in.text()) v = t;
    }
    void operator()(const RecordField&, CZTColor& v) {
        // Only the low byte of each channel word counts: 0x1FF is stored as 0xFF.
        v.red = static_cast<uint16_t>(in.code() & 0xFF);
        v.green = static_cast<uint16_t>(in.code() & 0xFF);
        v.blue = static_cast<uint16_t>(in.code() & 0xFF);
    }
    void operator()(const RecordField& f, CTLFDoublePercentUnion& v) {
        v.value = in.real();
        v.isPercent = IsBaselineShift(f) ? baselinePercent : in.flag();
    }
};

template <class R>
void Pack(TLFFlatArgs& out, const R& record, const CTLFTextLeafAttrs* leaf = nullptr) {
    Packer p{out, leaf};
    RecordTraits<R>::visit(record, p);
}

template <class R>
void Unpack(TLFFlatReader& in, R& record) {
    Unpacker u{in};
    RecordTraits<R>::visit(record, u);
}

}  // namespace

void PackTLFGroup(TLFFlatArgs& out, const CFXGGroupAttributes& group) { Pack(out, group); }
void PackTLFContainer(TLFFlatArgs& out, const CTLFTextFlowAttrs& flow) { Pack(out, flow); }
void PackTLFParagraph(TLFFlatArgs& out, const CTLFParagraphAttrs& paragraph) {
    Pack(out, paragraph);
    // The reserved word fills the block's last place; UnpackTLFParagraph reads past it so that a
    // character block behind it starts on its own first word.
    out.putCode(0);
}
void PackTLFCharacter(TLFFlatArgs& out, const CTLFTextLeafAttrs& leaf) { Pack(out, leaf, &leaf); }

void UnpackTLFGroup(TLFFlatReader& in, CFXGGroupAttributes& group) { Unpack(in, group); }
void UnpackTLFContainer(TLFFlatReader& in, CTLFTextFlowAttrs& flow) { Unpack(in, flow); }
void UnpackTLFParagraph(TLFFlatReader& in, CTLFParagraphAttrs& paragraph) {
    Unpack(in, paragraph);
    in.next();  // reserved
}
void UnpackTLFCharacter(TLFFlatReader& in, CTLFTextLeafAttrs& leaf) { Unpack(in, leaf); }

}  // namespace zent
