// Hand-written words of suite 14: export properties, collections, character data, foreign
// elements, and the structure and shape elements that have no element descriptor yet.
#include <cmath>
#include <cstring>
#include <string>

#include "core/emit/emitters.h"
#include "core/emit/escape.h"
#include "core/emit/format.h"
#include "core/values/values.h"
#include "core/values/version.h"
#include "core/vocab/vocab.h"
#include "jsx/jsx_words.h"
#include "jsx/jsx_writer.h"
#include "writer/export_keys.h"
#include "writer/kvd_writer.h"
#include "writer/path_strings.h"
#include "writer/value_writers.h"
#include "writer/writer_words.h"

namespace zent {

namespace {

constexpr const char* kVerbosePathKey = "vorpa/nuv/private/jsx/export/property/emit/verbose/path/data";
constexpr const char* kSuppressDeclsKey = "vorpa/nuv/private/jsx/export/property/emit/suppress/namespace/decls";

bool SameKey(const char* key, const char* known) { return key == known || (key && std::strcmp(key, known) == 0); }

const uint64_t* DocumentWords() {
    const uint64_t* table = nullptr;
    GetKVDWriterSuite(&table);
    return table;
}
// Document word w of the document writer, as the procedure type P.
template <class P>
P DocumentWord(int w) {
    return reinterpret_cast<P>(DocumentWords()[w]);
}

// The bytes of a text as the character words take them: length bytes when length is 1 or
// more, else up to the NUL.
std::string TextOf(const char* text, int32_t length) {
    return length >= 1 ? std::string(text, static_cast<std::size_t>(length)) : std::string(text);
}

// Closes an open start tag before character data.
void CloseOpenTag(ZentrovaKVDWriterData& state, std::string& out) {
    if (state.tagState == 1) out.push_back('>');
    state.tagState = 2;
}

template <class Body>
ZentrovaError* Entry(void* handle, Body&& body) {
    return WriterEntryCoded(handle, 11, std::forward<Body>(body));
}
template <class Body>
ZentrovaError* Entry9(void* handle, Body&& body) {
    return WriterEntryCoded(handle, 9, std::forward<Body>(body));
}

// An enumeration code: below the count names a value, the count omits the attribute,
// anything else is 9 (checked before anything is written).
void CheckCode(ZentrovaKVDWriterData& state, int32_t code, int32_t count) {
    CheckWriterCondition(code >= 0 && code <= count, &state.error, 9);
}
void WriteCode(ZentrovaKVDWriterData& state, const char* name, int32_t code, const char* const* values, int32_t count,
               int32_t defaultCode) {
    if (code < 0 || code >= count) return;
    if (code == defaultCode && !state.writeDefaults) return;
    EmitPlainAttribute(state, name, values[code], nullptr, false);
}

void WriteText(ZentrovaKVDWriterData& state, const char* name, const char* value) {
    EmitEscapedAttribute(state, name, value, "", false);
}
void WriteFlag(ZentrovaKVDWriterData& state, const char* name, bool value, bool defaultValue) {
    const uint8_t d = defaultValue ? 1 : 0;
    EmitBoolAttribute(state, name, value ? 1 : 0, &d);
}
void WriteUInt(ZentrovaKVDWriterData& state, const char* name, uint32_t value, const uint32_t* defaultValue) {
    WriteUIntAttribute(state, name, &value, defaultValue, nullptr, nullptr);
}
void WriteReal(ZentrovaKVDWriterData& state, const char* name, const ZTRealRecord* value, const double* defaultValue,
               double minimum, double maximum) {
    WriteDoubleAttribute(state, name, value, defaultValue, &maximum, &minimum);
}
void WriteReal(ZentrovaKVDWriterData& state, const char* name, const ZTRealRecord* value,
               const double* defaultValue = nullptr) {
    WriteDoubleAttribute(state, name, value, defaultValue, nullptr, nullptr);
}

// name, referenceID, locked, selected, isInBackground, cacheAsBitmap, privateDataID; the
// flags count when equal to 1.
void WriteCommonGroup(ZentrovaKVDWriterData& state, const char* name, int32_t locked, int32_t selected,
                      int32_t isInBackground, int32_t cacheAsBitmap, const char* referenceID, uint32_t privateDataID) {
    static constexpr uint32_t kZero = 0;
    WriteText(state, "name", name);
    WriteText(state, "referenceID", referenceID);
    WriteFlag(state, "locked", locked == 1, false);
    WriteFlag(state, "selected", selected == 1, false);
    WriteFlag(state, "isInBackground", isInBackground == 1, false);
    WriteFlag(state, "cacheAsBitmap", cacheAsBitmap == 1, false);
    WriteUInt(state, "privateDataID", privateDataID, &kZero);
}

void CheckGuid(ZentrovaKVDWriterData& state, const char* referenceID) {
    CheckWriterCondition(IsGuidText(referenceID), &state.error, 9);
}

// Ovals and rectangles need a finite width and height.
void CheckObjectSize(ZentrovaKVDWriterData& state, const ZTRealRecord* w, const ZTRealRecord* h) {
    CheckWriterCondition(w && h && !std::isinf(w->value) && !std::isinf(h->value), &state.error, 2);
}

void WriteBox(ZentrovaKVDWriterData& state, const ZTRealRecord* objectWidth, const ZTRealRecord* objectHeight,
              const ZTRealRecord* x, const ZTRealRecord* y) {
    WriteReal(state, "objectWidth", objectWidth);
    WriteReal(state, "objectHeight", objectHeight);
    WriteReal(state, "x", x);
    WriteReal(state, "y", y);
}

xqvs::QVSError* EndOf(ZentrovaKVDWriterData& state, int32_t id) {
    WriteEndTag(state, id);
    return RecordIfSet(state);
}

}  // namespace

// ---- Properties and collections ---------------------------------------------------------

ZentrovaError* JSXWriter_ReportError(void* handle, int32_t severity, ZentrovaError* error) {
    return KVDWriter_ReportError(handle, severity, error);
}
ZentrovaError* JSXWriter_SetParser(void* handle, void* parser) { return KVDWriter_SetParser(handle, parser); }

// The writer's own two keys here; the document writer's version key means nothing to it;
// the rest as for the document writer (the 2.1 key acts at any time: no content check).
ZentrovaError* JSXWriter_SetExportProperty(void* handle, const char* key, const void* value) {
    if (handle && key && value) {
        auto& state = *static_cast<ZentrovaKVDWriterData*>(handle);
        const bool on = *static_cast<const uint32_t*>(value) != 0;
        if (SameKey(key, kVerbosePathKey) || SameKey(key, kSuppressDeclsKey)) {
            (SameKey(key, kVerbosePathKey) ? state.verbosePathData : state.suppressNamespaceDecls) = on;
            return ToC(RecordIfSet(state));
        }
        if (SameKey(key, kExportSetKVDVersionKey)) return ToC(RecordIfSet(state));
        if (SameKey(key, kExportKVDVersion21Key)) {
            if (*static_cast<const uint8_t*>(value) != 0) {
                state.documentVersion = 2.1;
                state.majorVersion = 2.0;
                state.minorVersion = 1.0;
            }
            return ToC(RecordIfSet(state));
        }
    }
    return KVDWriter_SetExportProperty(handle, key, value);
}

ZentrovaError* JSXWriter_GetExportProperty(void* handle, const char* key, void* out) {
    if (handle && key && out && (SameKey(key, kVerbosePathKey) || SameKey(key, kSuppressDeclsKey))) {
        auto& state = *static_cast<ZentrovaKVDWriterData*>(handle);
        const bool verbose = SameKey(key, kVerbosePathKey);
        if (void* d = *static_cast<void**>(out))
            *static_cast<uint32_t*>(d) = verbose ? (state.verbosePathData && !state.inGuideLayer ? 1 : 0)
                                                 : (state.suppressNamespaceDecls ? 1 : 0);
        return ToC(RecordIfSet(state));
    }
    return KVDWriter_GetExportProperty(handle, key, out);
}

ZentrovaError* JSXWriter_StartCollection(void* handle, int32_t id) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        CheckWriterCondition(id > 0, &state.error, 5);
        WriteStartTag(state, id);
        if (IsRawXmlCollection(id)) state.rawXml = true;
        return nullptr;
    });
}

ZentrovaError* JSXWriter_EndCollection(void* handle, int32_t id) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        CheckWriterCondition(id >= 1 && id <= 1073741823, &state.error, 5);
        WriteEndTag(state, id);
        if (IsRawXmlCollection(id)) state.rawXml = false;
        return nullptr;
    });
}

// ---- Edges: the document writer's words --------------------------------------------------

ZentrovaError* JSXWriter_StartCubicsSegment(void* h, int32_t a0, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                                            int32_t a5, const int32_t* x, const int32_t* y) {
    return KVDWriter_StartCubicsSegment(h, a0, a1, a2, a3, a4, a5, x, y);
}
ZentrovaError* JSXWriter_EndCubicsSegment(void* h, const int32_t* x, const int32_t* y) {
    return KVDWriter_EndCubicsSegment(h, x, y);
}
ZentrovaError* JSXWriter_EdgeMoveTo(void* h, int32_t x, int32_t y) { return KVDWriter_EdgeMoveTo(h, x, y); }
ZentrovaError* JSXWriter_CubicsMoveTo(void* h, int32_t x, int32_t y) { return KVDWriter_CubicsMoveTo(h, x, y); }
ZentrovaError* JSXWriter_EdgeLineTo(void* h, int32_t x, int32_t y, int32_t form, uint32_t style) {
    return KVDWriter_EdgeLineTo(h, x, y, form, style);
}
ZentrovaError* JSXWriter_EdgeQuadraticCurveTo(void* h, int32_t cx, int32_t cy, int32_t x, int32_t y, int32_t form,
                                              uint32_t style) {
    return KVDWriter_EdgeQuadraticCurveTo(h, cx, cy, x, y, form, style);
}
ZentrovaError* JSXWriter_CubicsSegmentPoint(void* h, int32_t x, int32_t y, int32_t upper, int32_t p) {
    return KVDWriter_CubicsSegmentPoint(h, x, y, upper, p);
}

// ---- Character data ---------------------------------------------------------------------

ZentrovaError* JSXWriter_Characters(void* handle, const char* text, int32_t length) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        if (!text) return nullptr;
        const std::string bytes = TextOf(text, length);
        std::string escaped;
        uint8_t single = 0;
        if (EscapeXmlAttributeValue(&state, bytes.c_str(), &escaped, &single, true)) throw error(1);
        std::string out;
        CloseOpenTag(state, out);
        out.append(escaped);
        state.output.write(out.data(), out.size());
        return nullptr;
    });
}

ZentrovaError* JSXWriter_Cdata(void* handle, const char* text, int32_t length) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        std::string out;
        CloseOpenTag(state, out);
        if (text) {
            const std::string bytes = TextOf(text, length);
            std::string section;
            BuildCDataText(section, bytes.data(), bytes.size());
            out.append(section);
        }
        state.output.write(out.data(), out.size());
        return nullptr;
    });
}

ZentrovaError* JSXWriter_RawXMLText(void* handle, const char* text, int32_t length) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        if (!text || !*text) return nullptr;
        std::string out;
        CloseOpenTag(state, out);
        out.append(TextOf(text, length));
        state.output.write(out.data(), out.size());
        return nullptr;
    });
}

// ---- Foreign elements -------------------------------------------------------------------

ZentrovaError* JSXWriter_StartForeignElement(void* handle, const char* localName, void* attributes,
                                             const char* prefix, const char* uri) {
    return Entry9(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        WriteForeignStart(state, localName, attributes, prefix, uri);
        return RecordIfSet(state);
    });
}

ZentrovaError* JSXWriter_EndForeignElement(void* handle, const char* localName, const char* prefix, const char* uri) {
    return Entry9(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        WriteForeignEnd(state, localName, prefix, uri);
        return RecordIfSet(state);
    });
}

// ---- Document structure -----------------------------------------------------------------

// Before the document writer writes the element: kvdVersion present (2) and at least 2.1,
// major and minor compared in order (5); no element open (13).
ZentrovaError* CheckJSXDocumentStart(void* handle, const char* kvdVersion) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        CheckWriterCondition(kvdVersion && *kvdVersion, &state.error, 2);
        const VersionNumbers v = ParseDecimalVersion(kvdVersion, true);
        CheckWriterCondition(v.major > 2 || (v.major == 2 && v.minor >= 1), &state.error, 5);
        CheckWriterCondition(state.elementStack.empty(), &state.error, 13);
        return nullptr;
    });
}

ZentrovaError* JSXWriter_EndDOMDocument(void* handle) {
    ZentrovaError* result = DocumentWord<KVDProc_EndDOMDocument>(kKVDWord_EndDOMDocument)(handle);
    if (handle && !result) static_cast<ZentrovaKVDWriterData*>(handle)->rootWritten = false;
    return result;
}

// A guide layer's paths are always compact.
ZentrovaError* JSXWriter_StartDOMLayer(void* handle, const char* name, uint16_t r, uint16_t g, uint16_t b,
                                      int32_t parentLayerIndex, uint8_t autoNamed, int32_t layerType,
                                      int32_t animationType, uint8_t visible, uint8_t locked, uint8_t outline,
                                      uint8_t current, const ZTRealRecord* heightMultiplier,
                                      const ZTRealRecord* heightLiteral, uint8_t open, const char* poseLocations,
                                      uint8_t isSelected, uint8_t useOutlineView, uint8_t transparent,
                                      uint32_t alphaPercent) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        CheckCode(state, layerType, kLayerTypeValueCount);
        CheckCode(state, animationType, kAnimationTypeValueCount);
        WriteStartTag(state, jsx_id::DOMLayer);
        state.inGuideLayer = layerType == 3;
        static constexpr double kOneReal = 1.0;
        static constexpr uint32_t kFifty = 50;
        static constexpr int32_t kNoParent = -1;
        WriteText(state, "name", name);
        EmitColorAttribute(state, "color", r, g, b, "#000000", false);
        WriteIntAttribute(state, "parentLayerIndex", &parentLayerIndex, &kNoParent, nullptr, nullptr);
        WriteFlag(state, "autoNamed", autoNamed != 0, true);
        WriteCode(state, "layerType", layerType, kLayerTypeValueNames, kLayerTypeValueCount, 0);
        WriteCode(state, "animationType", animationType, kAnimationTypeValueNames, kAnimationTypeValueCount, 0);
        WriteFlag(state, "visible", visible != 0, true);
        WriteFlag(state, "locked", locked != 0, false);
        WriteFlag(state, "outline", outline != 0, false);
        WriteFlag(state, "current", current != 0, false);
        WriteReal(state, "heightMultiplier", heightMultiplier, &kOneReal);
        WriteReal(state, "heightLiteral", heightLiteral);
        WriteFlag(state, "open", open != 0, true);
        WriteText(state, "poseLocations", poseLocations);
        WriteFlag(state, "isSelected", isSelected != 0, false);
        WriteFlag(state, "useOutlineView", useOutlineView != 0, false);
        WriteFlag(state, "transparent", transparent != 0, false);
        WriteUInt(state, "alphaPercent", alphaPercent, &kFifty);
        return RecordIfSet(state);
    });
}
ZentrovaError* JSXWriter_EndDOMLayer(void* handle) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) {
        xqvs::QVSError* r = EndOf(state, jsx_id::DOMLayer);
        state.inGuideLayer = false;
        return r;
    });
}

ZentrovaError* JSXWriter_StartDOMFrame(void* handle, uint32_t index, uint32_t duration, const char* name,
                                      int32_t labelType, int32_t isMotionObject, uint32_t visibleAnimationKeyframes,
                                      const char* tweenInstanceName, int32_t tweenType, int32_t motionTweenScale,
                                      int32_t motionTweenRotate, const ZTRealRecord* motionTweenRotateTimes,
                                      int32_t motionTweenOrientToPath, int32_t motionTweenColorAlongPath,
                                      int32_t motionTweenScaleAlongPath, int32_t motionTweenSync,
                                      int32_t motionTweenSnap, int32_t shapeTweenBlend, int32_t hasCustomEase,
                                      int32_t useSingleEaseCurve, int32_t bookmark, uint32_t keyMode,
                                      const ZTRealRecord* acceleration, int32_t soundEffect, const char* soundName,
                                      int32_t soundSync, int32_t soundLoopMode, uint32_t soundLoop, uint32_t inPoint44,
                                      uint32_t outPoint44, int32_t soundZoomLevel, int32_t isIKPose,
                                      const char* poseLocations) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        const struct {
            int32_t code, count;
        } codes[] = {{labelType, kLabelTypeValueCount},     {tweenType, kTweenTypeValueCount},
                     {motionTweenRotate, kMotionTweenRotateValueCount}, {shapeTweenBlend, kShapeTweenBlendValueCount},
                     {soundEffect, kSoundEffectValueCount}, {soundSync, kSoundSyncValueCount},
                     {soundLoopMode, kSoundLoopModeValueCount}};
        for (const auto& c : codes) CheckCode(state, c.code, c.count);
        static constexpr uint32_t kZero = 0, kOne = 1, kKeyMode = 1536, kOutPoint = 1073741823;
        static constexpr double kZeroReal = 0.0;
        static constexpr int32_t kNoZoom = -1;
        WriteStartTag(state, jsx_id::DOMFrame);
        WriteUInt(state, "index", index, nullptr);
        WriteUInt(state, "duration", duration, &kOne);
        WriteText(state, "name", name);
        WriteCode(state, "labelType", labelType, kLabelTypeValueNames, kLabelTypeValueCount, 0);
        WriteCode(state, "tweenType", tweenType, kTweenTypeValueNames, kTweenTypeValueCount, 0);
        WriteCode(state, "motionTweenRotate", motionTweenRotate, kMotionTweenRotateValueNames,
                  kMotionTweenRotateValueCount, 1);
        WriteReal(state, "motionTweenRotateTimes", motionTweenRotateTimes, &kZeroReal);
        WriteCode(state, "shapeTweenBlend", shapeTweenBlend, kShapeTweenBlendValueNames, kShapeTweenBlendValueCount, 0);
        WriteFlag(state, "motionTweenScale", motionTweenScale != 0, true);
        WriteFlag(state, "useSingleEaseCurve", useSingleEaseCurve != 0, true);
        const struct {
            const char* name;
            int32_t value;
        } flags[] = {{"motionTweenOrientToPath", motionTweenOrientToPath},
                     {"motionTweenColorAlongPath", motionTweenColorAlongPath},
                     {"motionTweenScaleAlongPath", motionTweenScaleAlongPath},
                     {"motionTweenSync", motionTweenSync},
                     {"motionTweenSnap", motionTweenSnap},
                     {"hasCustomEase", hasCustomEase},
                     {"bookmark", bookmark},
                     {"isMotionObject", isMotionObject}};
        for (const auto& f : flags) WriteFlag(state, f.name, f.value != 0, false);
        WriteUInt(state, "visibleAnimationKeyframes", visibleAnimationKeyframes, &kZero);
        WriteText(state, "tweenInstanceName", tweenInstanceName);
        WriteUInt(state, "keyMode", keyMode, &kKeyMode);
        WriteReal(state, "acceleration", acceleration, &kZeroReal, -100.0, 100.0);
        WriteCode(state, "soundEffect", soundEffect, kSoundEffectValueNames, kSoundEffectValueCount, 0);
        WriteText(state, "soundName", soundName);
        WriteCode(state, "soundSync", soundSync, kSoundSyncValueNames, kSoundSyncValueCount, 0);
        WriteCode(state, "soundLoopMode", soundLoopMode, kSoundLoopModeValueNames, kSoundLoopModeValueCount, 0);
        WriteUInt(state, "soundLoop", soundLoop, &kOne);
        WriteUInt(state, "inPoint44", inPoint44, &kZero);
        WriteUInt(state, "outPoint44", outPoint44, &kOutPoint);
        WriteIntAttribute(state, "soundZoomLevel", &soundZoomLevel, &kNoZoom, nullptr, nullptr);
        WriteFlag(state, "isIKPose", isIKPose != 0, false);
        WriteText(state, "poseLocations", poseLocations);
        return RecordIfSet(state);
    });
}

ZentrovaError* JSXWriter_EndDOMFrame(void* handle) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) { return EndOf(state, jsx_id::DOMFrame); });
}

// ---- Shapes -----------------------------------------------------------------------------

ZentrovaError* JSXWriter_StartDOMShape(void* handle, const char* name, int32_t locked, int32_t selected,
                                      int32_t isInBackground, int32_t cacheAsBitmap, const char* referenceID,
                                      uint32_t privateDataID, int32_t isDrawingObject, int32_t isFloating) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        CheckGuid(state, referenceID);
        WriteStartTag(state, jsx_id::DOMShape);
        WriteCommonGroup(state, name, locked, selected, isInBackground, cacheAsBitmap, referenceID, privateDataID);
        WriteFlag(state, "isDrawingObject", isDrawingObject == 1, false);
        WriteFlag(state, "isFloating", isFloating == 1, false);
        return RecordIfSet(state);
    });
}
ZentrovaError* JSXWriter_EndDOMShape(void* handle) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) { return EndOf(state, jsx_id::DOMShape); });
}

ZentrovaError* JSXWriter_StartDOMGroup(void* handle, const char* name, int32_t locked, int32_t selected,
                                      int32_t isInBackground, int32_t cacheAsBitmap, const char* referenceID,
                                      uint32_t privateDataID) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        CheckGuid(state, referenceID);
        WriteStartTag(state, jsx_id::DOMGroup);
        WriteCommonGroup(state, name, locked, selected, isInBackground, cacheAsBitmap, referenceID, privateDataID);
        return RecordIfSet(state);
    });
}
ZentrovaError* JSXWriter_EndDOMGroup(void* handle) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) { return EndOf(state, jsx_id::DOMGroup); });
}

ZentrovaError* JSXWriter_StartDOMOvalObject(void* handle, const ZTRealRecord* objectWidth,
                                           const ZTRealRecord* objectHeight, const ZTRealRecord* x,
                                           const ZTRealRecord* y, const char* name, int32_t locked, uint8_t closePath,
                                           const ZTRealRecord* startAngle, const ZTRealRecord* endAngle,
                                           const ZTRealRecord* innerRadius, int32_t selected, int32_t isInBackground,
                                           int32_t cacheAsBitmap, const char* referenceID, uint32_t privateDataID) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        static constexpr double kZero = 0.0, kFull = 360.0;
        CheckGuid(state, referenceID);
        CheckObjectSize(state, objectWidth, objectHeight);
        WriteStartTag(state, jsx_id::DOMOvalObject);
        WriteBox(state, objectWidth, objectHeight, x, y);
        WriteCommonGroup(state, name, locked, selected, isInBackground, cacheAsBitmap, referenceID, privateDataID);
        WriteFlag(state, "closePath", closePath != 0, true);
        WriteReal(state, "startAngle", startAngle, &kZero, 0.0, 360.0);
        WriteReal(state, "innerRadius", innerRadius, &kZero, 0.0, 99.0);
        WriteReal(state, "endAngle", endAngle, &kFull, 0.0, 360.0);
        return RecordIfSet(state);
    });
}
ZentrovaError* JSXWriter_EndDOMOvalObject(void* handle) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) { return EndOf(state, jsx_id::DOMOvalObject); });
}

ZentrovaError* JSXWriter_StartDOMRectangleObject(void* handle, const ZTRealRecord* objectWidth,
                                                const ZTRealRecord* objectHeight, const ZTRealRecord* x,
                                                const ZTRealRecord* y, const char* name, int32_t locked,
                                                uint8_t lockFlag, const ZTRealRecord* topLeftRadius,
                                                const ZTRealRecord* topRightRadius,
                                                const ZTRealRecord* bottomLeftRadius,
                                                const ZTRealRecord* bottomRightRadius, int32_t selected,
                                                int32_t isInBackground, int32_t cacheAsBitmap,
                                                const char* referenceID, uint32_t privateDataID) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        static constexpr double kZero = 0.0;
        CheckGuid(state, referenceID);
        CheckObjectSize(state, objectWidth, objectHeight);
        WriteStartTag(state, jsx_id::DOMRectangleObject);
        WriteBox(state, objectWidth, objectHeight, x, y);
        WriteCommonGroup(state, name, locked, selected, isInBackground, cacheAsBitmap, referenceID, privateDataID);
        WriteFlag(state, "lockFlag", lockFlag != 0, false);
        WriteReal(state, "topLeftRadius", topLeftRadius, &kZero);
        WriteReal(state, "topRightRadius", topRightRadius, &kZero);
        WriteReal(state, "bottomLeftRadius", bottomLeftRadius, &kZero);
        WriteReal(state, "bottomRightRadius", bottomRightRadius, &kZero);
        return RecordIfSet(state);
    });
}
ZentrovaError* JSXWriter_EndDOMRectangleObject(void* handle) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) { return EndOf(state, jsx_id::DOMRectangleObject); });
}

// x and y with one decimal each, in one write; a NaN writes neither, an infinite value warns.
ZentrovaError* JSXWriter_StartPoint(void* handle, const ZTRealRecord* x, const ZTRealRecord* y) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        WriteStartTag(state, jsx_id::Point);
        if (!x || !y) throw kExportInvalidValue;
        if (std::isinf(x->value) || std::isinf(y->value)) {
            RecordRangeWarning(state);
        } else if (!std::isnan(x->value) && !std::isnan(y->value)) {
            std::string text(" x=\"");
            AppendDoubleFixed1(text, x->value);
            text.append("\" y=\"");
            AppendDoubleFixed1(text, y->value);
            text.push_back('"');
            state.output.write(text.data(), text.size());
        }
        WriteEndTag(state, jsx_id::Point);
        ++state.customEasePointCount;
        return RecordIfSet(state);
    });
}

// The given data text (escaped) starts the path data; the path words add to it.
ZentrovaError* JSXWriter_StartPath(void* handle, const char* data, int32_t winding, const char* name) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        CheckCode(state, winding, kWindingValueCount);
        WriteStartTag(state, jsx_id::Path);
        WriteText(state, "name", name);
        WriteCode(state, "winding", winding, kWindingValueNames, kWindingValueCount, 0);
        state.pathData.clear();
        state.pathState = 1;
        if (data && *data) {
            std::string escaped;
            uint8_t single = 0;
            if (EscapeXmlAttributeValue(&state, data, &escaped, &single, true)) throw error(1);
            // The data attribute is always written between double quotes.
            for (char c : escaped) c == '"' ? state.pathData.append("&quot;") : state.pathData.append(1, c);
        }
        return RecordIfSet(state);
    });
}
ZentrovaError* JSXWriter_EndPath(void* handle) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) {
        xqvs::QVSError* r = EndOf(state, jsx_id::Path);
        state.pathState = 0;
        return r;
    });
}

ZentrovaError* JSXWriter_StartEdge(void* handle, uint32_t fillStyle0, uint32_t fillStyle1, uint32_t strokeStyle,
                                  const char* edges, const char* cubics) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        static constexpr uint32_t kZero = 0;
        WriteStartTag(state, jsx_id::Edge);
        WriteUInt(state, "fillStyle0", fillStyle0, &kZero);
        WriteUInt(state, "fillStyle1", fillStyle1, &kZero);
        WriteUInt(state, "strokeStyle", strokeStyle, &kZero);
        BeginEdgeStrings(state);
        struct Given {
            const char* text;
            std::string& buffer;
            int32_t (*parse)(const char*, std::size_t, void*, const uint64_t*);
        } given[] = {{edges, state.edges, &ParseEdges}, {cubics, state.cubics, &ParseCubics}};
        for (const Given& g : given) {
            if (!g.text || !*g.text) continue;
            if (g.parse(g.text, std::strlen(g.text), nullptr, nullptr) != 0) {
                SetWriterError(&state.error, 7, 1);
                break;
            }
            g.buffer.append(g.text);
        }
        return RecordIfSet(state);
    });
}

ZentrovaError* JSXWriter_EndEdge(void* handle) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        std::string text;
        if (!state.edges.empty()) text.append(" edges=\"").append(state.edges).push_back('"');
        if (!state.cubics.empty()) text.append(" cubics=\"").append(state.cubics).push_back('"');
        if (!text.empty()) state.output.write(text.data(), text.size());
        state.lastEdgesCommand = 255;
        state.lastCubicsCommand = 255;
        WriteEndTag(state, jsx_id::Edge);
        state.insideEdge = 0;
        state.cubicsFree = 0;
        return RecordIfSet(state);
    });
}

// The style elements of a shape's lists: plain start tags, no type and no wrapper.
ZentrovaError* JSXWriter_StartFillStyle(void* handle, uint32_t index) {
    return Entry9(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        WriteStartTag(state, jsx_id::Paint);
        WriteUInt(state, "index", index, nullptr);
        return RecordIfSet(state);
    });
}
ZentrovaError* JSXWriter_EndFillStyle(void* handle) {
    return Entry9(handle, [&](ZentrovaKVDWriterData& state) { return EndOf(state, jsx_id::Paint); });
}
ZentrovaError* JSXWriter_StartStrokeStyle(void* handle, uint32_t index) {
    return Entry9(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        WriteStartTag(state, jsx_id::Stroke);
        WriteUInt(state, "index", index, nullptr);
        return RecordIfSet(state);
    });
}
ZentrovaError* JSXWriter_EndStrokeStyle(void* handle) {
    return Entry9(handle, [&](ZentrovaKVDWriterData& state) { return EndOf(state, jsx_id::Stroke); });
}

// A solid Paint, written whole.
ZentrovaError* JSXWriter_StartSolidColor(void* handle, uint16_t r, uint16_t g, uint16_t b, const ZTRealRecord* alpha) {
    return Entry(handle, [&](ZentrovaKVDWriterData& state) -> xqvs::QVSError* {
        static constexpr double kOpaque = 1.0;
        WriteTypedStartTag(state, jsx_id::SolidColor, jsx_id::Paint);
        EmitColorAttribute(state, "color", r, g, b, "#000000", false);
        WriteReal(state, "alpha", alpha, &kOpaque, 0.0, 1.0);
        WriteEndTag(state, jsx_id::Paint);
        return RecordIfSet(state);
    });
}

}  // namespace zent
