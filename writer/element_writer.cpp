// The element operation pattern over descriptor rows, and the shared attribute groups.
#include <cmath>
#include <cstring>

#include "core/emit/emitters.h"
#include "core/values/values.h"
#include "core/vocab/vocab.h"
#include "writer/element_table.h"
#include "writer/kvd_writer.h"
#include "writer/value_writers.h"

namespace zent {

namespace {

inline uint16_t Channel(const ArgSlot& a) { return static_cast<uint16_t>(a.u32); }

void WriteRow(ZentrovaKVDWriterData& state, const AttrRow& row, uint8_t form, const ArgSlot* args,
              const uint8_t* map) {
    auto slot = [&](int k) -> const ArgSlot& { return args[map ? map[k] : k]; };
    switch (row.kind) {
        case AttrKind::kText:
            if (!slot(row.slot).text) break;  // absent: nothing (the common case, decided here)
            EmitEscapedAttribute(state, row.name, slot(row.slot).text, row.defaultText, false);
            break;
        case AttrKind::kColour:
            EmitColorAttribute(state, row.name, Channel(slot(row.slot)), Channel(slot(row.slot + 1)),
                               Channel(slot(row.slot + 2)), row.defaultText, false);
            break;
        case AttrKind::kReal: {
            const ZTRealRecord* real = slot(row.slot).real;
            if (real && std::isnan(real->value)) break;  // unset: nothing (decided here)
            const double d = row.defaultValue, lo = row.minimum, hi = row.maximum;
            WriteDoubleAttribute(state, row.name, slot(row.slot).real, row.hasDefault ? &d : nullptr,
                                 row.hasMaximum ? &hi : nullptr, row.hasMinimum ? &lo : nullptr);
            break;
        }
        case AttrKind::kUInt: {
            const uint32_t v = slot(row.slot).u32;
            const uint32_t d = static_cast<uint32_t>(row.defaultValue), lo = static_cast<uint32_t>(row.minimum),
                           hi = static_cast<uint32_t>(row.maximum);
            WriteUIntAttribute(state, row.name, &v, row.hasDefault ? &d : nullptr, row.hasMaximum ? &hi : nullptr,
                               row.hasMinimum ? &lo : nullptr);
            break;
        }
        case AttrKind::kInt: {
            const int32_t v = slot(row.slot).i32;
            const int32_t d = static_cast<int32_t>(row.defaultValue), lo = static_cast<int32_t>(row.minimum),
                          hi = static_cast<int32_t>(row.maximum);
            WriteIntAttribute(state, row.name, &v, row.hasDefault ? &d : nullptr, row.hasMaximum ? &hi : nullptr,
                              row.hasMinimum ? &lo : nullptr);
            break;
        }
        case AttrKind::kCode: {
            const int32_t code = slot(row.slot).i32;
            if (code < 0 || code >= row.valueCount) throw error(9);
            const char* defaultName = row.hasDefault ? row.values[static_cast<int32_t>(row.defaultValue)] : nullptr;
            EmitPlainAttribute(state, row.name, row.values[code], defaultName, false);
            break;
        }
        case AttrKind::kFlagOne: {
            const int32_t d = static_cast<int32_t>(row.defaultValue);
            const int32_t v = slot(row.slot).i32 == 1 ? 1 : 0;
            if (v == d && !state.writeDefaults) break;  // at its default: nothing (decided here)
            WriteBoolAttribute(state, row.name, v, &d);
            break;
        }
        case AttrKind::kFlagNonZero: {
            const int32_t d = static_cast<int32_t>(row.defaultValue);
            const int32_t v = slot(row.slot).i32;
            if (v == d && !state.writeDefaults) break;
            WriteBoolAttribute(state, row.name, v, &d);
            break;
        }
        case AttrKind::kBlendMode:
            WriteBlendModeAttribute(state, slot(row.slot).i32);
            break;
        case AttrKind::kMatrix3D:
            WriteMatrix3DAttribute(state, row.name, slot(row.slot).matrix);
            break;
        case AttrKind::kGroup: {
            uint8_t groupMap[8];
            for (int k = 0; k < 8; ++k) groupMap[k] = map ? map[row.slotMap[k]] : row.slotMap[k];
            const AttrGroup& group = *row.group;
            if (!group.recordsOwnFailures) {
                WriteAttributeRows(state, group.rows, group.count, form, args, groupMap);
                break;
            }
            // The group's failure is recorded and ends the group; the element goes on, and its
            // result (the record) shows the failure.
            try {
                WriteAttributeRows(state, group.rows, group.count, form, args, groupMap);
            } catch (const error& e) {
                SetWriterError(&state.error, static_cast<int32_t>(e.code), 3);
            } catch (...) {
                SetWriterError(&state.error, 11, 3);
            }
            break;
        }
    }
}

// ---- Shared groups ------------------------------------------------------------------------

using namespace rows;

// Group slots follow the argument order name, locked, selected, isInBackground,
// cacheAsBitmap, referenceID, privateDataID; the rows are in output order.
constexpr AttrRow kCommonElementRows[] = {
    Text(kDOMGroupAttributeNames[attr::DOMGroup::name], 0),
    Text(kDOMGroupAttributeNames[attr::DOMGroup::referenceID], 5),
    FlagOne(kDOMGroupAttributeNames[attr::DOMGroup::locked], 1, false),
    FlagOne(kDOMGroupAttributeNames[attr::DOMGroup::selected], 2, false),
    FlagOne(kDOMGroupAttributeNames[attr::DOMGroup::isInBackground], 3, false),
    FlagOne(kDOMGroupAttributeNames[attr::DOMGroup::cacheAsBitmap], 4, false),
    UInt(kDOMGroupAttributeNames[attr::DOMGroup::privateDataID], 6, 0),
};

// Slots in argument (and output) order.
constexpr AttrRow kAccessibilityRows[] = {
    Text(kDOMDocumentAttributeNames[attr::DOMDocument::accName], 0),
    Text(kDOMDocumentAttributeNames[attr::DOMDocument::description], 1),
    Text(kDOMDocumentAttributeNames[attr::DOMDocument::shortcut], 2),
    UInt(kDOMDocumentAttributeNames[attr::DOMDocument::tabIndex], 3, 0),
    FlagOne(kDOMDocumentAttributeNames[attr::DOMDocument::silent], 4, false),
    FlagOne(kDOMDocumentAttributeNames[attr::DOMDocument::forceSimple], 5, false),
    FlagOne(kDOMDocumentAttributeNames[attr::DOMDocument::autoLabeling], 6, true),
    FlagOne(kDOMDocumentAttributeNames[attr::DOMDocument::hasAccessibleData], 7, false),
};

constexpr AttrRow k3DRows[] = {
    Matrix3D(kDOMSymbolInstanceAttributeNames[attr::DOMSymbolInstance::matrix3D], 0),
    Real(kDOMSymbolInstanceAttributeNames[attr::DOMSymbolInstance::rotationX], 1, 0, -360, 360),
    Real(kDOMSymbolInstanceAttributeNames[attr::DOMSymbolInstance::rotationY], 2, 0, -360, 360),
    Real(kDOMSymbolInstanceAttributeNames[attr::DOMSymbolInstance::rotationZ], 3, 0, -360, 360),
    Real(kDOMSymbolInstanceAttributeNames[attr::DOMSymbolInstance::centerPoint3DX], 4, 0, -115200, 115200),
    Real(kDOMSymbolInstanceAttributeNames[attr::DOMSymbolInstance::centerPoint3DY], 5, 0, -115200, 115200),
    Real(kDOMSymbolInstanceAttributeNames[attr::DOMSymbolInstance::centerPoint3DZ], 6, 0, -115200, 115200),
};

}  // namespace

const AttrGroup kCommonElementGroup{kCommonElementRows, static_cast<uint8_t>(std::size(kCommonElementRows)), true};
const AttrGroup kAccessibilityGroup{kAccessibilityRows, static_cast<uint8_t>(std::size(kAccessibilityRows)), true};
const AttrGroup k3DGroup{k3DRows, static_cast<uint8_t>(std::size(k3DRows)), false};

void WriteAttributeRows(ZentrovaKVDWriterData& state, const AttrRow* rowList, std::size_t count, uint8_t form,
                        const ArgSlot* args, const uint8_t* map) {
    for (std::size_t k = 0; k < count; ++k)
        if (rowList[k].minForm <= form) WriteRow(state, rowList[k], form, args, map);
}

xqvs::QVSError* WriteDescribedElement(ZentrovaKVDWriterData& state, const ElementDescriptor& desc, const ArgSlot* args) {
    if (desc.endTag) {
        if (desc.gateMajor) CheckVersionGate(state, desc.gateMajor, desc.gateMinor);
        WriteEndTag(state, desc.elementId);
        if (desc.afterEnd) desc.afterEnd(state, desc, args);
        return RecordIfSet(state);
    }
    if (desc.requiredText >= 0) {
        const char* text = args[desc.requiredText].text;
        CheckWriterCondition(text && *text, &state.error, 2);
    }
    if (desc.guidText >= 0) CheckWriterCondition(IsGuidText(args[desc.guidText].text), &state.error, 9);
    if (desc.gateMajor) CheckVersionGate(state, desc.gateMajor, desc.gateMinor);
    if (desc.beforeStart) desc.beforeStart(state, desc, args);

    WriteStartTag(state, desc.elementId);
    WriteAttributeRows(state, desc.rows, desc.rowCount, desc.form, args, nullptr);
    if (desc.wholeElement) WriteEndTag(state, desc.elementId);
    return RecordIfSet(state);
}

}  // namespace zent
