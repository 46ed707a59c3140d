// Words 3 to 6: export properties, and the collection elements given only by their id.
#include <cstring>

#include "core/emit/layout.h"
#include "core/vocab/vocab.h"
#include "writer/export_keys.h"
#include "writer/kvd_writer.h"
#include "writer/writer_words.h"

namespace zent {

namespace {

enum class Key { kIndent, kVersion21, kPreserveSpace, kTextEscape, kPrecision, kWriteDefaults, kSetVersion, kOther };

// Keys in the order they are compared; the same pointer matches too.
constexpr struct {
    const char* const* text;
    Key key;
} kKeys[] = {
    {&kExportIndentSpacesKey, Key::kIndent},       {&kExportKVDVersion21Key, Key::kVersion21},
    {&kExportPreserveSpaceKey, Key::kPreserveSpace}, {&kExportTextEscapeKey, Key::kTextEscape},
    {&kExportPrecisionKey, Key::kPrecision},       {&kExportWriteDefaultsKey, Key::kWriteDefaults},
    {&kExportSetKVDVersionKey, Key::kSetVersion},
};

Key FindKey(const char* key) {
    for (const auto& k : kKeys)
        if (key == *k.text || std::strcmp(key, *k.text) == 0) return k.key;
    return Key::kOther;
}

// The property words neither return early after a failure nor clear the record.
template <class Body>
ZentrovaError* PropertyEntry(void* handle, Body&& body) noexcept {
    if (!handle) return ToC(NullWriterHandleRecord());
    ZentrovaKVDWriterData& state = *static_cast<ZentrovaKVDWriterData*>(handle);
    try {
        body(state);
    } catch (const error& e) {
        SetWriterError(&state.error, static_cast<int32_t>(e.code), 3);
    } catch (...) {
        SetWriterError(&state.error, 11, 3);
    }
    return ToC(RecordIfSet(state));
}

bool IsGatedCollection(int32_t id) { return id == kvdprop_id::threeDSceneXML || id == kvdprop_id::gradientMeshXML; }

}  // namespace

bool IsRawXmlCollection(int32_t id) {
    switch (id) {
        case kvdprop_id::dataBindingXML:
        case kvdprop_id::motionObjectXML:
        case kvdprop_id::parametersAsXML:
        case kvdprop_id::markup:
        case kvdprop_id::classProperties:
        case kvdprop_id::privateData:
        case kvdprop_id::threeDSceneXML:
        case kvdprop_id::gradientMeshXML:
            return true;
        default:
            return false;
    }
}

ZentrovaError* KVDWriter_ReportError(void*, int32_t, ZentrovaError*) { return nullptr; }
ZentrovaError* KVDWriter_SetParser(void*, void*) { return nullptr; }

ZentrovaError* KVDWriter_SetExportProperty(void* handle, const char* key, const void* value) {
    return PropertyEntry(handle, [&](ZentrovaKVDWriterData& state) {
        CheckWriterCondition(key && value, &state.error, 7);
        if (!key || !value) return;
        switch (FindKey(key)) {
            case Key::kIndent:
                SetIndentSpaces(state, static_cast<const int32_t*>(value));
                break;
            case Key::kVersion21:
                if (*static_cast<const uint8_t*>(value) != 0 && !state.rootWritten) {
                    state.documentVersion = 2.1;
                    state.majorVersion = 2.0;
                    state.minorVersion = 1.0;
                }
                break;
            case Key::kPreserveSpace:
                state.preserveSpace = *static_cast<const uint8_t*>(value) != 0;
                break;
            case Key::kTextEscape: {
                const uint32_t mode = *static_cast<const uint32_t*>(value);
                CheckWriterCondition(mode <= 1, &state.error, 7);
                if (mode <= 1) state.textEscape = mode;
                break;
            }
            case Key::kPrecision:
                state.precision = static_cast<uint32_t>(*static_cast<const int32_t*>(value));
                break;
            case Key::kWriteDefaults:
                state.writeDefaults = static_cast<uint32_t>(*static_cast<const int32_t*>(value));
                break;
            case Key::kSetVersion: {
                const int32_t v = *static_cast<const int32_t*>(value);
                CheckWriterCondition(v >= 20 && v <= 99, &state.error, 7);
                if (v < 20 || v > 99) break;
                state.documentVersion = v / 10.0;
                state.majorVersion = v / 10;
                state.minorVersion = v % 10;
                break;
            }
            case Key::kOther:
                break;
        }
    });
}

ZentrovaError* KVDWriter_GetExportProperty(void* handle, const char* key, void* out) {
    return PropertyEntry(handle, [&](ZentrovaKVDWriterData& state) {
        if (!key || !out) return;
        // Every key but the text-escape one hands over a pointer to the destination.
        auto destination = [out]() { return *static_cast<void**>(out); };
        switch (FindKey(key)) {
            case Key::kIndent:
                if (void* d = destination()) *static_cast<int32_t*>(d) = state.preserveSpace ? 0 : state.indentWidth;
                break;
            case Key::kPreserveSpace:
                if (void* d = destination()) *static_cast<uint8_t*>(d) = state.preserveSpace ? 1 : 0;
                break;
            case Key::kTextEscape:
                *static_cast<uint32_t*>(out) = state.textEscape;
                break;
            case Key::kPrecision:
                if (void* d = destination()) *static_cast<uint32_t*>(d) = state.precision;
                break;
            case Key::kWriteDefaults:
                if (void* d = destination()) *static_cast<uint32_t*>(d) = state.writeDefaults;
                break;
            default:
                break;
        }
    });
}

ZentrovaError* KVDWriter_StartCollection(void* handle, int32_t id) {
    return WriterEntry(handle, 5, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        CheckWriterCondition(id > 0, &state.error, 5);
        // Newer than the document: written as given, and said so.
        const bool newer = IsGatedCollection(id) && !VersionAdmits(state, 2, 1);
        WriteStartTag(state, id);
        if (IsRawXmlCollection(id)) state.rawXml = true;
        if (!newer) return nullptr;
        NoteNewerForm(state);
        return &state.error;
    });
}

ZentrovaError* KVDWriter_EndCollection(void* handle, int32_t id) {
    return WriterEntry(handle, 6, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        CheckWriterCondition(id >= 1 && id <= 1073741823, &state.error, 5);
        WriteEndTag(state, id);
        if (IsRawXmlCollection(id)) state.rawXml = false;
        return nullptr;
    });
}

}  // namespace zent
