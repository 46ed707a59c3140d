// The JSX element words' checks that the document writer's pattern does not make.
#include "jsx/element_writer.h"

#include "jsx/jsx_writer.h"
#include "writer/kvd_writer.h"

namespace zent {

void CheckJSXCodes(ZentrovaKVDWriterData& state, const WrittenForm& form, const ArgSlot* values) {
    for (int32_t k = 0; k < form.rowCount; ++k) {
        const AttrDesc& row = form.rows[k];
        if (row.kind != AttrKind::enumeration || row.has(AttrDesc::kNotWritten)) continue;
        if (row.has(AttrDesc::kOtherIsDefault)) continue;  // any code: the default's name
        const int32_t code = values[form.storage[k]].i32;
        CheckWriterCondition(code >= 0 && code <= row.valueCount, &state.error, 9);
    }
}

void WriteJSXTypedStart(ZentrovaKVDWriterData& state, const WrittenForm& form) {
    WriteTypedStartTag(state, form.typeId, form.elementId);
}

}  // namespace zent
