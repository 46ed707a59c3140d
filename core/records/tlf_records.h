// The TLF format records: container (TextFlow), paragraph and character formats (the public
// classes, written from tlf_records.def), their owning companions and the number-or-percent
// value read from a text.
//
// The plain records hold borrowed text pointers; the owning companions (Comp...) keep
// copies of their texts, and their pointers always point at those copies, also after a
// copy or a move (the stacks of the TLF state hold companions by value).
#pragma once

#include <string>
#include <vector>

#include "core/records/real.h"
#include "core/records/record_fields.h"
#include "core/records/tlf_records.def"
#include "core/vocab/vocab.h"

namespace zent {

// A number-or-percent from a text: with a '%', the decimal value of the text before the
// first '%' and the flag set; otherwise the value of the whole text. A text that starts with
// no number gives 0. No source text is kept. A null text gives 0 without the flag.
CTLFDoublePercentUnion PercentFromText(const char* text);

// A paragraph record that owns its tabStops text.
class CompTLFParagraphAttrs : public CTLFParagraphAttrs {
public:
    CompTLFParagraphAttrs() { tabStops = ownedTabStops_.c_str(); }
    explicit CompTLFParagraphAttrs(const CTLFParagraphAttrs& plain) { copyFrom(plain); }
    CompTLFParagraphAttrs(const CompTLFParagraphAttrs& other) : CompTLFParagraphAttrs() { copyFrom(other); }
    CompTLFParagraphAttrs& operator=(const CompTLFParagraphAttrs& other) {
        if (this != &other) copyFrom(other);
        return *this;
    }
    CompTLFParagraphAttrs& operator=(const CTLFParagraphAttrs& plain) {
        if (this != &plain) copyFrom(plain);
        return *this;
    }
    ~CompTLFParagraphAttrs() override {}

    // Every field; tabStops copied into the owned text (null gives the empty text).
    void copyFrom(const CTLFParagraphAttrs& plain);

private:
    std::string ownedTabStops_;
};

// A character record that owns its fontFamily and locale texts.
class CompTLFTextLeafAttrs : public CTLFTextLeafAttrs {
public:
    CompTLFTextLeafAttrs() : ownedFontFamily_(fontFamily), ownedLocale_(locale) { pointAtOwnedTexts(); }
    // Every field of the plain record, then owned copies of its texts (null gives "").
    explicit CompTLFTextLeafAttrs(const CTLFTextLeafAttrs& plain) : CTLFTextLeafAttrs(plain) { ownTexts(plain); }
    CompTLFTextLeafAttrs(const CompTLFTextLeafAttrs& other) : CTLFTextLeafAttrs(other) { ownTexts(other); }
    // Every field, texts as owned copies.
    CompTLFTextLeafAttrs& operator=(const CompTLFTextLeafAttrs& other);
    ~CompTLFTextLeafAttrs() override {}

    // Every field except backgroundAlpha and backgroundColor (kind and value each), which
    // are not inherited; texts as owned copies. Copying a record onto itself changes nothing.
    void copyFrom(const CTLFTextLeafAttrs& plain);

private:
    void ownTexts(const CTLFTextLeafAttrs& from);
    void pointAtOwnedTexts() {
        fontFamily = ownedFontFamily_.c_str();
        locale = ownedLocale_.c_str();
    }
    std::string ownedFontFamily_;
    std::string ownedLocale_;
};

// A copy of the last record of a stack, or a default record when the stack is empty.
CTLFTextFlowAttrs TopTLFTextFlowAttrs(const std::vector<CTLFTextFlowAttrs>& stack);

ZR_TLF_RECORDS(ZR_RECORD_TRAITS)

template <>
struct RecordTraits<CompTLFParagraphAttrs> : RecordTraits<CTLFParagraphAttrs> {};
template <>
struct RecordTraits<CompTLFTextLeafAttrs> : RecordTraits<CTLFTextLeafAttrs> {};

}  // namespace zent
