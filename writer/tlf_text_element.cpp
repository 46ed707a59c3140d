// The hooks of the tlfTextObject element: the switch into TLF content and its
// firstBaselineOffset.
#include "core/emit/emitters.h"
#include "writer/kvd_writer.h"
#include "writer/value_writers.h"
#include "writer/writer_words.h"

namespace zent {

// A null value under code 3 makes WriteDoubleAttribute throw; codes 0 to 2 never look at the
// value.
void WriteFirstBaselineOffset(ZentrovaKVDWriterData& state, int32_t code, const ZTRealRecord* value) {
    const char* name = "firstBaselineOffset";
    switch (code) {
        case 0: break;
        case 1:
        case 2: EmitPlainAttribute(state, name, GetFirstBaselineOffsetValueName(code), nullptr, false); break;
        case 3: {
            // The maximum goes before the minimum in WriteDoubleAttribute's parameters, hence hi
            // before lo. A value of 1200 is written as 1000, and the warning stays in the state's
            // record although the returned pointer is dropped here.
            const double lo = 0, hi = 1000;
            WriteDoubleAttribute(state, name, value, nullptr, &hi, &lo);
            break;
        }
        default: throw error(9);
    }
}

void WriteTLFTextObjectBaseline(ZentrovaKVDWriterData& state, ArgSlot* values) {
    using E = TLFTextObjectDesc;
    // While rawXml is off, KVDWriter_RawXMLText refuses its text with code 13.
    state.rawXml = false;
    state.tlfContentState = TLFContentState::inside;
    WriteFirstBaselineOffset(state, values[StorageOfArg<E>("firstBaselineOffset")].i32,
                             values[StorageOfArg<E>("firstBaselineOffsetValue")].real);
}

void EndTLFTextObject(ZentrovaKVDWriterData& state) {
    // Sets fixed values instead of restoring saved ones.
    state.rawXml = true;
    state.tlfContentState = TLFContentState::outside;
}

}  // namespace zent
