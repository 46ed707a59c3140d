// Digests of TLF paragraph and character records: every attribute of a record that differs
// from a reference (a TLF element's parent's record), as its name's bytes and the value in
// typed binary form, for subtree checksums.
#pragma once

#include "core/emit/digest_feeders.h"
#include "core/records/tlf_records.h"

namespace zent {

void DigestTLFParagraphAttributes(const CTLFParagraphAttrs& record, DigestStream& stream,
                                  const CTLFParagraphAttrs& reference);
// fontFamily always; lineHeight under the name "lineSpacing"; backgroundAlpha,
// backgroundColor and baselineShift by their kinds.
void DigestTLFLeafAttributes(const CTLFTextLeafAttrs& record, DigestStream& stream, const CTLFTextLeafAttrs& reference);

}  // namespace zent
