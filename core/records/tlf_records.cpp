// TLF format records: owning copies and the number-or-percent value from text.
#include "core/records/tlf_records.h"

#include "core/values/values.h"

#include <cstring>

namespace zent {

CTLFDoublePercentUnion PercentFromText(const char* text) {
    if (!text) return CTLFDoublePercentUnion();
    // The number before the first '%' is the text's leading number: no number holds a '%'.
    bool hasPercent = false;
    const double value = ParseLeadingNumber(text, &hasPercent);
    return CTLFDoublePercentUnion(value, hasPercent);
}

void CompTLFParagraphAttrs::copyFrom(const CTLFParagraphAttrs& plain) {
    const char* source = plain.tabStops;
    if (static_cast<const CTLFParagraphAttrs*>(this) != &plain) CTLFParagraphAttrs::operator=(plain);
    if (source != ownedTabStops_.c_str()) ownedTabStops_.assign(source ? source : "");
    tabStops = ownedTabStops_.c_str();
}

void CompTLFTextLeafAttrs::ownTexts(const CTLFTextLeafAttrs& from) {
    // Copy through temporaries: the source texts may be this record's own.
    std::string family = from.fontFamily ? from.fontFamily : "";
    std::string loc = from.locale ? from.locale : "";
    ownedFontFamily_.swap(family);
    ownedLocale_.swap(loc);
    pointAtOwnedTexts();
}

CompTLFTextLeafAttrs& CompTLFTextLeafAttrs::operator=(const CompTLFTextLeafAttrs& other) {
    if (this == &other) return *this;
    CTLFTextLeafAttrs::operator=(other);
    ownTexts(other);
    return *this;
}

void CompTLFTextLeafAttrs::copyFrom(const CTLFTextLeafAttrs& plain) {
    if (static_cast<const CTLFTextLeafAttrs*>(this) == &plain) return;
    const uint32_t alphaKind = backgroundAlphaKeyword;
    const CZTReal alpha = backgroundAlpha;
    const uint32_t colorKind = backgroundColorKeyword;
    const CZTColor colour = backgroundColor;
    CTLFTextLeafAttrs::operator=(plain);
    backgroundAlphaKeyword = alphaKind;
    backgroundAlpha = alpha;
    backgroundColorKeyword = colorKind;
    backgroundColor = colour;
    ownTexts(plain);
}

CTLFTextFlowAttrs TopTLFTextFlowAttrs(const std::vector<CTLFTextFlowAttrs>& stack) {
    return stack.empty() ? CTLFTextFlowAttrs() : stack.back();
}

}  // namespace zent
