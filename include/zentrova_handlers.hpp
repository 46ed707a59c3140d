// Zentrova for C++ clients: the four handler interfaces a client implements to receive what
// the readers report, or calls to write through the writer proxies. Every operation returns
// an error record, null for success (for reportError: null asks the reader to go on).
// Records, reals and colours are passed by reference and belong to the caller for the call;
// values that may be absent (private attributes, optional coordinates, 3-D matrices) by
// pointer, null for none.
//
// Written by tools/ops_header.cpp from the interface lists; do not edit. C++17.
#ifndef ZENTROVA_HANDLERS_HPP
#define ZENTROVA_HANDLERS_HPP

#include <cstdint>

#include "zentrova_records.hpp"
#include "zentrova_values.hpp"

namespace zent {

class CRNPrivAttrs;

// The document handler: the object form of the document handler table (suite 6 and the
// tables the document reader calls), one operation per word, with records and value
// objects for the flat arguments.
class IKVDHandler {
public:
    virtual ~IKVDHandler() {}

    // word 1; a writer proxy returns null without calling it
    virtual xqvs::QVSError* reportError(int32_t severity, xqvs::QVSError* error) = 0;

    // word 2; a writer proxy returns null without calling it
    virtual xqvs::QVSError* setParser(void* parser) = 0;

    // word 3
    virtual xqvs::QVSError* setExportProperty(const char* key, const void* value) = 0;

    // word 4
    virtual xqvs::QVSError* getExportProperty(const char* key, void* value) = 0;

    // word 5
    virtual xqvs::QVSError* startCollection(uint32_t id) = 0;

    // word 6
    virtual xqvs::QVSError* endCollection(uint32_t id) = 0;

    // word 21
    virtual xqvs::QVSError* startDOMDocument(const CKVDocumentAttributes& document,
                                             const CKVAccessAttribGroup& access) = 0;

    // word 22
    virtual xqvs::QVSError* endDOMDocument() = 0;

    // word 23
    virtual xqvs::QVSError* startDOMTimeline(const char* name, uint32_t currentFrame, const char* guides) = 0;

    // word 24
    virtual xqvs::QVSError* endDOMTimeline() = 0;

    // word 25
    virtual xqvs::QVSError* startDOMLayer(const char* name, const CZTColor& color,
                                          int32_t parentLayerIndex, bool autoNamed, int32_t layerType,
                                          int32_t animationType, bool visible, bool locked, bool outline,
                                          bool current, const CZTReal& heightMultiplier,
                                          const CZTReal& heightLiteral, bool open,
                                          const char* poseLocations, bool isSelected,
                                          bool useOutlineView, bool transparent, uint32_t alphaPercent) = 0;

    // word 26
    virtual xqvs::QVSError* endDOMLayer() = 0;

    // word 27
    virtual xqvs::QVSError* startDOMFrame(const CKVFrameAttributes& frame) = 0;

    // word 28
    virtual xqvs::QVSError* endDOMFrame() = 0;

    // word 57
    virtual xqvs::QVSError* startDOMShape(const CKVElementAttrs& element, bool isDrawingObject,
                                          bool isFloating) = 0;

    // word 58
    virtual xqvs::QVSError* endDOMShape() = 0;

    // word 47
    virtual xqvs::QVSError* startDOMBitmapInstance(const char* libraryItemName,
                                                   const CKVElementAttrs& element) = 0;

    // word 48
    virtual xqvs::QVSError* endDOMBitmapInstance() = 0;

    // word 53
    virtual xqvs::QVSError* startDOMSymbolInstance(const char* libraryItemName,
                                                   const CKVAccessAttribGroup& access,
                                                   const CKVElementAttrs& element, int32_t symbolType,
                                                   int32_t blendMode, const CZTMatrix3D* matrix3D,
                                                   const CZTReal& rotationX, const CZTReal& rotationY,
                                                   const CZTReal& rotationZ,
                                                   const CZTReal& centerPoint3DX,
                                                   const CZTReal& centerPoint3DY,
                                                   const CZTReal& centerPoint3DZ, int32_t loop,
                                                   uint32_t firstFrame, bool trackAsMenu,
                                                   bool isExtensible, const char* animationSymbolMode,
                                                   const char* animationFrameOffset) = 0;

    // word 54
    virtual xqvs::QVSError* endDOMSymbolInstance() = 0;

    // word 49
    virtual xqvs::QVSError* startDOMCompiledClipInstance(const char* libraryItemName,
                                                         const CKVAccessAttribGroup& access,
                                                         const CKVElementAttrs& element,
                                                         int32_t uniqueID, int32_t blendMode,
                                                         bool isVisible) = 0;

    // word 50
    virtual xqvs::QVSError* endDOMCompiledClipInstance() = 0;

    // word 51
    virtual xqvs::QVSError* startDOMComponentInstance(const char* libraryItemName,
                                                      const CKVAccessAttribGroup& access,
                                                      const CKVElementAttrs& element, int32_t symbolType,
                                                      int32_t blendMode, const CZTMatrix3D* matrix3D,
                                                      const CZTReal& rotationX, const CZTReal& rotationY,
                                                      const CZTReal& rotationZ,
                                                      const CZTReal& centerPoint3DX,
                                                      const CZTReal& centerPoint3DY,
                                                      const CZTReal& centerPoint3DZ, int32_t loop,
                                                      uint32_t firstFrame, bool trackAsMenu,
                                                      bool isExtensible, const char* animationSymbolMode,
                                                      const char* animationFrameOffset, int32_t uniqueID) = 0;

    // word 52
    virtual xqvs::QVSError* endDOMComponentInstance() = 0;

    // word 164
    virtual xqvs::QVSError* startDOMTLFText(const CKVElementAttrs& element, int32_t top, int32_t left,
                                            int32_t right, int32_t bottom, int32_t blendMode,
                                            const CZTMatrix3D* matrix3D, const CZTReal& rotationX,
                                            const CZTReal& rotationY, const CZTReal& rotationZ,
                                            const CZTReal& centerPoint3DX, const CZTReal& centerPoint3DY,
                                            const CZTReal& centerPoint3DZ,
                                            const char* localizationStringID, const char* variableName) = 0;

    // word 165
    virtual xqvs::QVSError* endDOMTLFText() = 0;

    // word 166
    virtual xqvs::QVSError* starttlfTextObject(const CKVTLFTextObject& textObject) = 0;

    // word 167
    virtual xqvs::QVSError* endtlfTextObject() = 0;

    // word 168
    virtual xqvs::QVSError* startMarkupElement(const char* referenceID, int32_t markupChildID,
                                               int32_t referenceType) = 0;

    // word 169
    virtual xqvs::QVSError* endMarkupElement() = 0;

    // word 193
    virtual xqvs::QVSError* startTLFFont(const char* platformName, const char* psName, bool bold,
                                         bool italic) = 0;

    // word 99
    virtual xqvs::QVSError* startDOMGroup(const CKVElementAttrs& element) = 0;

    // word 100
    virtual xqvs::QVSError* endDOMGroup() = 0;

    // word 97
    virtual xqvs::QVSError* startColorItem(const CZTColor& color, const CZTReal& alpha) = 0;

    // word 196, and the older word 98
    virtual xqvs::QVSError* startIncludeV2(const char* href, int32_t itemIcon, bool loadImmediate,
                                           const char* itemID, uint32_t lastModified) = 0;

    // word 59
    virtual xqvs::QVSError* startDOMOvalObject(const CZTReal& objectWidth, const CZTReal& objectHeight,
                                               const CZTReal& x, const CZTReal& y,
                                               const CKVElementAttrs& element, bool closePath,
                                               const CZTReal& startAngle, const CZTReal& endAngle,
                                               const CZTReal& innerRadius) = 0;

    // word 60
    virtual xqvs::QVSError* endDOMOvalObject() = 0;

    // word 61
    virtual xqvs::QVSError* startDOMRectangleObject(const CZTReal& objectWidth,
                                                    const CZTReal& objectHeight, const CZTReal& x,
                                                    const CZTReal& y, const CKVElementAttrs& element,
                                                    bool lockFlag, const CZTReal& topLeftRadius,
                                                    const CZTReal& topRightRadius,
                                                    const CZTReal& bottomLeftRadius,
                                                    const CZTReal& bottomRightRadius) = 0;

    // word 62
    virtual xqvs::QVSError* endDOMRectangleObject() = 0;

    // word 198, and the older word 101
    virtual xqvs::QVSError* startDOMInputTextV2(const CKVDDOMTextAbstract& text,
                                                const CKVAccessAttribGroup& access,
                                                uint32_t maxCharacters, bool scrollable, bool border,
                                                const char* variableName, bool renderAsHTML,
                                                int32_t lineType) = 0;

    // word 102
    virtual xqvs::QVSError* endDOMInputText() = 0;

    // word 199, and the older word 103
    virtual xqvs::QVSError* startDOMDynamicTextV2(const CKVDDOMTextAbstract& text,
                                                  const CKVAccessAttribGroup& access, bool isSelectable,
                                                  bool scrollable, bool border, const char* variableName,
                                                  bool renderAsHTML, int32_t lineType) = 0;

    // word 104
    virtual xqvs::QVSError* endDOMDynamicText() = 0;

    // word 200, and the older word 105
    virtual xqvs::QVSError* startDOMStaticTextV2(const CKVDDOMTextAbstract& text,
                                                 const CKVAccessAttribGroup& access, int32_t orientation,
                                                 bool isSelectable) = 0;

    // word 106
    virtual xqvs::QVSError* endDOMStaticText() = 0;

    // word 110
    virtual xqvs::QVSError* startCustomEase(int32_t target) = 0;

    // word 111
    virtual xqvs::QVSError* endCustomEase() = 0;

    // word 63
    virtual xqvs::QVSError* startDOMTextAttrs(bool aliasText, int32_t alignment, bool autoKern,
                                              bool bold, int32_t characterPosition, const char* face,
                                              const char* webFontInfo, const CZTColor& fillColor,
                                              const CZTReal& alpha, const CZTReal& indent, bool italic,
                                              const CZTReal& leftMargin, const CZTReal& letterSpacing,
                                              const CZTReal& lineSpacing, const CZTReal& lineHeight,
                                              const CZTReal& rightMargin, const CZTReal& size,
                                              int32_t bitmapSize, const char* target, const char* url,
                                              bool rotation, bool useScreenSpacing) = 0;

    // word 64
    virtual xqvs::QVSError* startDOMTextRun() = 0;

    // word 65
    virtual xqvs::QVSError* endDOMTextRun() = 0;

    // word 112
    virtual xqvs::QVSError* rawXMLText(const char* text, int32_t length) = 0;

    // word 108
    virtual xqvs::QVSError* characters(const char* text, int32_t length) = 0;

    // word 109
    virtual xqvs::QVSError* cdata(const char* text, int32_t length) = 0;

    // word 55
    virtual xqvs::QVSError* startDOMVideoInstance(const char* libraryItemName,
                                                  const CKVElementAttrs& element, bool hasMedia,
                                                  int32_t frameLeft, int32_t frameTop,
                                                  int32_t frameRight, int32_t frameBottom) = 0;

    // word 56
    virtual xqvs::QVSError* endDOMVideoInstance() = 0;

    // word 160
    virtual xqvs::QVSError* startDOMVideoDeprecatedInstance(const char* libraryItemName,
                                                            const CKVElementAttrs& element) = 0;

    // word 161
    virtual xqvs::QVSError* endDOMVideoDeprecatedInstance() = 0;

    // word 66
    virtual xqvs::QVSError* startPoint(const CZTReal& x, const CZTReal& y) = 0;

    // word 67
    virtual xqvs::QVSError* startColor(const CZTColor& tintColor, const CZTReal& brightness,
                                       const CZTReal& tintMultiplier, const CZTReal& alphaMultiplier,
                                       const CZTReal& redMultiplier, const CZTReal& blueMultiplier,
                                       const CZTReal& greenMultiplier, const CZTReal& alphaOffset,
                                       const CZTReal& redOffset, const CZTReal& blueOffset,
                                       const CZTReal& greenOffset) = 0;

    // word 33
    virtual xqvs::QVSError* startDOMCompiledClipItem(const CKVDDOMMediaItem& item,
                                                     const CKVItemPropsAtts& properties,
                                                     int32_t playerVersion, int32_t dravelVersion,
                                                     const char* swcPath,
                                                     const char* rootSymbolLinkageID,
                                                     int32_t movieRectLeft, int32_t movieRectTop,
                                                     int32_t movieRectRight, int32_t movieRectBottom,
                                                     bool save, const char* hashKey) = 0;

    // word 34
    virtual xqvs::QVSError* endDOMCompiledClipItem() = 0;

    // word 35
    virtual xqvs::QVSError* startDOMComponentItem(const CKVDDOMItem& item,
                                                  const CKVItemPropsAtts& properties, int32_t symbolType,
                                                  const CZTReal& scaleGridLeft,
                                                  const CZTReal& scaleGridTop,
                                                  const CZTReal& scaleGridRight,
                                                  const CZTReal& scaleGridBottom, uint32_t lastModified,
                                                  bool hasValidCenterPoint,
                                                  uint32_t lastUniqueIdentifier, bool isQuivComponent,
                                                  bool isSpriteSubclass,
                                                  const IntegerPoint& transformCenterPoint) = 0;

    // word 36
    virtual xqvs::QVSError* endDOMComponentItem() = 0;

    // word 220
    virtual xqvs::QVSError* startDOMComponentItemV2(const CKVDDOMItem& item,
                                                    const CKVItemPropsAtts& properties,
                                                    int32_t symbolType, const CZTReal& scaleGridLeft,
                                                    const CZTReal& scaleGridTop,
                                                    const CZTReal& scaleGridRight,
                                                    const CZTReal& scaleGridBottom,
                                                    uint32_t lastModified, bool hasValidCenterPoint,
                                                    uint32_t lastUniqueIdentifier, bool isQuivComponent,
                                                    bool isSpriteSubclass,
                                                    const IntegerPoint& transformCenterPoint,
                                                    const char* sourceItemID) = 0;

    // word 221
    virtual xqvs::QVSError* endDOMComponentItemV2() = 0;

    // word 197, and the older word 39
    virtual xqvs::QVSError* startDOMFontItemV2(const CKVDDOMItem& item, const char* font, uint32_t id,
                                               bool bold, bool italic, bool bitmap, const CZTReal& size,
                                               uint32_t sourceLastImported, bool includeFontVariants,
                                               bool isDefineFont4, const char* embeddedCharacters,
                                               const char* embedRanges, int32_t bitmapSize) = 0;

    // word 40
    virtual xqvs::QVSError* endDOMFontItem() = 0;

    // word 37
    virtual xqvs::QVSError* startDOMFolderItem(const CKVDDOMItem& item, bool isExpanded) = 0;

    // word 38
    virtual xqvs::QVSError* endDOMFolderItem() = 0;

    // word 29
    virtual xqvs::QVSError* startDOMSymbolItem(const CKVDDOMItem& item, int32_t symbolType,
                                               const CZTReal& scaleGridLeft, const CZTReal& scaleGridTop,
                                               const CZTReal& scaleGridRight,
                                               const CZTReal& scaleGridBottom, uint32_t lastModified,
                                               bool hasValidCenterPoint, uint32_t lastUniqueIdentifier,
                                               bool isQuivComponent, bool isSpriteSubclass,
                                               const IntegerPoint& transformCenterPoint) = 0;

    // word 30
    virtual xqvs::QVSError* endDOMSymbolItem() = 0;

    // word 218
    virtual xqvs::QVSError* startDOMSymbolItemV2(const CKVDDOMItem& item, int32_t symbolType,
                                                 const CZTReal& scaleGridLeft,
                                                 const CZTReal& scaleGridTop,
                                                 const CZTReal& scaleGridRight,
                                                 const CZTReal& scaleGridBottom, uint32_t lastModified,
                                                 bool hasValidCenterPoint, uint32_t lastUniqueIdentifier,
                                                 bool isQuivComponent, bool isSpriteSubclass,
                                                 const IntegerPoint& transformCenterPoint,
                                                 const char* sourceItemID) = 0;

    // word 219
    virtual xqvs::QVSError* endDOMSymbolItemV2() = 0;

    // word 31
    virtual xqvs::QVSError* startDOMBitmapItem(const CKVDDOMMediaItem& item, bool allowSmoothing,
                                               bool useDeblocking, int32_t quality,
                                               bool useImportedJPEGData, int32_t compressionType,
                                               int32_t originalCompressionType, const char* href,
                                               const char* bitmapDataHRef, int32_t frameLeft,
                                               int32_t frameTop, int32_t frameRight, int32_t frameBottom,
                                               bool isJPEG) = 0;

    // word 32
    virtual xqvs::QVSError* endDOMBitmapItem() = 0;

    // word 41
    virtual xqvs::QVSError* startDOMSoundItem(const CKVDDOMMediaItem& item, const char* href,
                                              const char* soundDataHRef, const char* deviceSoundHRef,
                                              int32_t format, int32_t sampleCount, int32_t exportFormat,
                                              int32_t exportBits, int32_t dataLength, bool exportNative,
                                              int32_t cacheFormat, int32_t cachedSampleCount,
                                              bool use8kSampleRate, int32_t compressionFormat,
                                              int32_t originalCompressionFormat) = 0;

    // word 42
    virtual xqvs::QVSError* endDOMSoundItem() = 0;

    // word 45
    virtual xqvs::QVSError* startDOMVideoItem(const CKVDDOMMediaItem& item, const char* href,
                                              const char* videoDataHRef, int32_t videoType,
                                              const CZTReal& fps, const CZTReal& rate, int32_t bits,
                                              const CZTReal& channels, int32_t width, int32_t height,
                                              const CZTReal& length, bool isSpecial,
                                              bool hasBundledDeviceVideo,
                                              const char* bundledSourceFilepath,
                                              const char* bundledVideoData) = 0;

    // word 46
    virtual xqvs::QVSError* endDOMVideoItem() = 0;

    // word 43
    virtual xqvs::QVSError* startDOMVideoDeprecatedItem(const CKVDDOMMediaItem& item, const char* href) = 0;

    // word 44
    virtual xqvs::QVSError* endDOMVideoDeprecatedItem() = 0;

    // word 68
    virtual xqvs::QVSError* startPath(const char* data, int32_t winding) = 0;

    // word 69
    virtual xqvs::QVSError* endPath() = 0;

    // word 12
    virtual xqvs::QVSError* startPathData() = 0;

    // word 7
    virtual xqvs::QVSError* moveTo(const CZTReal& x, const CZTReal& y, uint32_t relative) = 0;

    // word 8
    virtual xqvs::QVSError* lineTo(const CZTReal& x, const CZTReal& y, uint32_t direction,
                                   uint32_t relative) = 0;

    // word 9
    virtual xqvs::QVSError* quadraticCurveTo(const CZTReal& controlX, const CZTReal& controlY,
                                             const CZTReal& x, const CZTReal& y, bool hasControlPoint,
                                             uint32_t relative) = 0;

    // word 10
    virtual xqvs::QVSError* cubicCurveTo(const CZTReal& control1X, const CZTReal& control1Y,
                                         const CZTReal& control2X, const CZTReal& control2Y,
                                         const CZTReal& x, const CZTReal& y, bool hasFirstControlPoint,
                                         uint32_t relative) = 0;

    // word 11
    virtual xqvs::QVSError* closePath() = 0;

    // word 13
    virtual xqvs::QVSError* endPathData() = 0;

    // word 70
    virtual xqvs::QVSError* startMatrix(const CZTMatrix& matrix) = 0;

    // word 71
    virtual xqvs::QVSError* startSolidColor(const CZTColor& color, const CZTReal& alpha,
                                            uint16_t colorReferenceID) = 0;

    // word 72
    virtual xqvs::QVSError* startLinearGradient(const CZTGradient& gradient, uint32_t colorReferenceID) = 0;

    // word 73
    virtual xqvs::QVSError* endLinearGradient() = 0;

    // word 74
    virtual xqvs::QVSError* startRadialGradient(const CZTGradient& gradient, uint16_t colorReferenceID) = 0;

    // word 75
    virtual xqvs::QVSError* endRadialGradient() = 0;

    // word 76
    virtual xqvs::QVSError* startBitmapFill(const char* bitmapPath, bool bitmapIsClipped) = 0;

    // word 77
    virtual xqvs::QVSError* endBitmapFill() = 0;

    // word 107
    virtual xqvs::QVSError* startAdjustColorFilter(const CZTReal& brightness, const CZTReal& contrast,
                                                   const CZTReal& saturation, const CZTReal& hue,
                                                   bool isEnabled) = 0;

    // word 78
    virtual xqvs::QVSError* startDropShadowFilter(const CKVDFilterCommon& filter, const CZTColor& color,
                                                  const CZTReal& alpha, const CZTReal& angle,
                                                  const CZTReal& distance, bool hideObject, bool inner) = 0;

    // word 79
    virtual xqvs::QVSError* startBlurFilter(const CKVDFilterCommon& filter) = 0;

    // word 80
    virtual xqvs::QVSError* startBevelFilter(const CKVDFilterCommon& filter,
                                             const CZTColor& highlightColor, const CZTColor& shadowColor,
                                             const CZTReal& angle, const CZTReal& distance,
                                             const CZTReal& highlightAlpha, const CZTReal& shadowAlpha,
                                             int32_t type) = 0;

    // word 81
    virtual xqvs::QVSError* startGlowFilter(const CKVDFilterCommon& filter, const CZTColor& color,
                                            const CZTReal& alpha, bool inner) = 0;

    // word 82
    virtual xqvs::QVSError* startGradientBevelFilter(const CKVDFilterCommon& filter,
                                                     const CKVGradientFilterExtras& extras) = 0;

    // word 83
    virtual xqvs::QVSError* endGradientBevelFilter() = 0;

    // word 84
    virtual xqvs::QVSError* startGradientGlowFilter(const CKVDFilterCommon& filter,
                                                    const CKVGradientFilterExtras& extras) = 0;

    // word 85
    virtual xqvs::QVSError* endGradientGlowFilter() = 0;

    // word 86
    virtual xqvs::QVSError* startGradientEntry(const CZTReal& ratio, const CZTColor& color,
                                               const CZTReal& alpha) = 0;

    // word 87
    virtual xqvs::QVSError* startDashedStroke(const CKVDStrokeAttr& stroke, const CZTReal& dash1,
                                              const CZTReal& dash2) = 0;

    // word 88
    virtual xqvs::QVSError* endDashedStroke() = 0;

    // word 89
    virtual xqvs::QVSError* startDottedStroke(const CKVDStrokeAttr& stroke, const CZTReal& dotSpace) = 0;

    // word 90
    virtual xqvs::QVSError* endDottedStroke() = 0;

    // word 91
    virtual xqvs::QVSError* startHatchedStroke(const CKVDStrokeAttr& stroke,
                                               const HatchedStrokeParams& hatch) = 0;

    // word 92
    virtual xqvs::QVSError* endHatchedStroke() = 0;

    // word 93
    virtual xqvs::QVSError* startRaggedStroke(const CKVDStrokeAttr& stroke, int32_t pattern,
                                              int32_t waveHeight, int32_t waveLength) = 0;

    // word 94
    virtual xqvs::QVSError* endRaggedStroke() = 0;

    // word 95
    virtual xqvs::QVSError* startStippleStroke(const CKVDStrokeAttr& stroke, int32_t density,
                                               int32_t dotSize, int32_t variation) = 0;

    // word 96
    virtual xqvs::QVSError* endStippleStroke() = 0;

    // word 113
    virtual xqvs::QVSError* startSolidStroke(const CKVDStrokeAttr& stroke, int32_t solidStyle) = 0;

    // word 114
    virtual xqvs::QVSError* endSolidStroke() = 0;

    // word 116
    virtual xqvs::QVSError* startSoundEnvelope() = 0;

    // word 117
    virtual xqvs::QVSError* endSoundEnvelope() = 0;

    // word 118
    virtual xqvs::QVSError* startSoundEnvelopePoint(const CKVSoundEnvelopePointAttrs& point) = 0;

    // word 119
    virtual xqvs::QVSError* startFillStyle(uint32_t index) = 0;

    // word 120
    virtual xqvs::QVSError* endFillStyle() = 0;

    // word 121
    virtual xqvs::QVSError* startStrokeStyle(uint32_t index) = 0;

    // word 122
    virtual xqvs::QVSError* endStrokeStyle() = 0;

    // word 123
    virtual xqvs::QVSError* startEdge(uint32_t fillStyle0, uint32_t fillStyle1, uint32_t strokeStyle,
                                      const char* edges, const char* cubics) = 0;

    // word 124
    virtual xqvs::QVSError* endEdge() = 0;

    // word 125
    virtual xqvs::QVSError* startTask(const char* description, const char* script) = 0;

    // word 126
    virtual xqvs::QVSError* startPD(const char* n, int32_t t, const char* v) = 0;

    // word 128
    virtual xqvs::QVSError* startSolidSwatchItem(const CZTColor& color, const CZTReal& alpha,
                                                 const CZTReal& hue, const CZTReal& saturation,
                                                 const CZTReal& brightness, uint16_t id,
                                                 const char* name) = 0;

    // word 129
    virtual xqvs::QVSError* endSolidSwatchItem() = 0;

    // word 130
    virtual xqvs::QVSError* startLinearGradientSwatchItem(int32_t spreadMethod,
                                                          int32_t interpolationMethod, uint32_t id,
                                                          const char* name) = 0;

    // word 131
    virtual xqvs::QVSError* endLinearGradientSwatchItem() = 0;

    // word 162
    virtual xqvs::QVSError* startRadialGradientSwatchItem(int32_t spreadMethod,
                                                          int32_t interpolationMethod,
                                                          const CZTReal& focalPointRatio, uint16_t id,
                                                          const char* name) = 0;

    // word 163
    virtual xqvs::QVSError* endRadialGradientSwatchItem() = 0;

    // word 127
    virtual xqvs::QVSError* startPrinterSettings(int32_t pageMarginLeft, int32_t pageMarginTop,
                                                 int32_t pageMarginRight, int32_t pageMarginBottom,
                                                 int32_t storyBoardMargin, bool centerHorizontal,
                                                 bool centerVertical, bool disablePostscript,
                                                 const CZTReal& scale, int32_t layout,
                                                 int32_t framesToPrint, bool labelPages,
                                                 int32_t frameCountAcrossPage, int32_t platform,
                                                 const char* modeData, const char* namesData) = 0;

    // word 134
    virtual xqvs::QVSError* startEncoderSettings(int32_t importAudio, int32_t syncVideo,
                                                 uint32_t dropRatio, uint32_t quality, uint32_t scale,
                                                 uint32_t keyframes) = 0;

    // word 135
    virtual xqvs::QVSError* endEncoderSettings() = 0;

    // word 136
    virtual xqvs::QVSError* startNodes(int32_t index, uint32_t size, uint32_t frml, int32_t flags) = 0;

    // word 137
    virtual xqvs::QVSError* endNodes() = 0;

    // words 138 and 139: the whole element
    virtual xqvs::QVSError* startVideoDataHRefs(const char* href) = 0;

    // word 140
    virtual xqvs::QVSError* startSwcItem(const char* name, const char* implementation, uint32_t version,
                                         bool isTopLevel, const char* intrinsicClass,
                                         const char* intrinsicScript) = 0;

    // word 141
    virtual xqvs::QVSError* endSwcItem() = 0;

    // word 142
    virtual xqvs::QVSError* startSwc(const char* hashKey, const char* href) = 0;

    // word 143
    virtual xqvs::QVSError* endSwc() = 0;

    // words 144 and 145: the whole element
    virtual xqvs::QVSError* startClassDefinition(const char* value) = 0;

    // word 146
    virtual xqvs::QVSError* startIncludesItem(const char* name, const char* implementation,
                                              uint32_t version, bool isTopLevel,
                                              const char* intrinsicClass, const char* intrinsicScript) = 0;

    // word 147
    virtual xqvs::QVSError* endIncludesItem() = 0;

    // word 148
    virtual xqvs::QVSError* startAssetMapItem(const char* key) = 0;

    // word 149
    virtual xqvs::QVSError* endAssetMapItem() = 0;

    // word 132
    virtual xqvs::QVSError* startBitmap(uint32_t rowByteCount, int32_t colorDepth, uint32_t width,
                                        uint32_t height, int32_t frameLeft, int32_t frameTop,
                                        int32_t frameRight, int32_t frameBottom, bool isTransparent,
                                        bool isCompressed, const char* href) = 0;

    // word 133
    virtual xqvs::QVSError* endBitmap() = 0;

    // word 170
    virtual xqvs::QVSError* startCustomIcon(uint32_t rowByteCount, int32_t colorDepth, uint32_t width,
                                            uint32_t height, int32_t frameLeft, int32_t frameTop,
                                            int32_t frameRight, int32_t frameBottom, bool isTransparent,
                                            bool isCompressed, const char* href) = 0;

    // word 171
    virtual xqvs::QVSError* endCustomIcon() = 0;

    // word 150
    virtual xqvs::QVSError* startExportAfterItem(const char* name, const char* implementation,
                                                 uint32_t version, bool isTopLevel,
                                                 const char* intrinsicClass, const char* intrinsicScript) = 0;

    // word 151
    virtual xqvs::QVSError* endExportAfterItem() = 0;

    // word 152
    virtual xqvs::QVSError* startMorphShape(int32_t acceleration, int32_t mappingType) = 0;

    // word 153
    virtual xqvs::QVSError* endMorphShape() = 0;

    // word 154
    virtual xqvs::QVSError* startMorphSegment(const IntegerPoint& startPointA,
                                              const IntegerPoint& startPointB, int32_t strokeIndex1,
                                              int32_t strokeIndex2, int32_t fillIndex1,
                                              int32_t fillIndex2) = 0;

    // word 155
    virtual xqvs::QVSError* endMorphSegment() = 0;

    // word 156
    virtual xqvs::QVSError* startDravel(const char* breakpoints, const char* offsets, const char* href) = 0;

    // word 157
    virtual xqvs::QVSError* endDravel() = 0;

    // word 222
    virtual xqvs::QVSError* startFramescript(const char* language, const char* breakpoints,
                                             const char* offsets, const char* href) = 0;

    // word 223
    virtual xqvs::QVSError* endFramescript() = 0;

    // words 158 and 159: the whole element
    virtual xqvs::QVSError* startMorphCurves(const IntegerPoint& controlPointA,
                                             const IntegerPoint& anchorPointA,
                                             const IntegerPoint& controlPointB,
                                             const IntegerPoint& anchorPointB, bool isLine) = 0;

    // word 115
    virtual xqvs::QVSError* startMorphHint(const IntegerPoint& startPoint, const IntegerPoint& endPoint,
                                           int32_t key) = 0;

    // word 172
    virtual xqvs::QVSError* startIKTree(const CKVIKTree& tree) = 0;

    // word 173
    virtual xqvs::QVSError* endIKTree() = 0;

    // word 174
    virtual xqvs::QVSError* startIKNode(const CKVIKNode& node) = 0;

    // word 175
    virtual xqvs::QVSError* endIKNode() = 0;

    // word 178
    virtual xqvs::QVSError* startChildNode(const CKVIKNode& node) = 0;

    // word 179
    virtual xqvs::QVSError* endChildNode() = 0;

    // word 176
    virtual xqvs::QVSError* startIKContour(const CKVIKContour& contour) = 0;

    // word 177
    virtual xqvs::QVSError* endIKContour() = 0;

    // word 180
    virtual xqvs::QVSError* startNextContour(const CKVIKContour& contour) = 0;

    // word 181
    virtual xqvs::QVSError* endNextContour() = 0;

    // word 182
    virtual xqvs::QVSError* startIKContainedContour(const CKVIKContour& contour) = 0;

    // word 183
    virtual xqvs::QVSError* endIKContainedContour() = 0;

    // word 184
    virtual xqvs::QVSError* startIKState(const CKVIKState& state) = 0;

    // word 185
    virtual xqvs::QVSError* startState(const CKVIKState& state) = 0;

    // word 186
    virtual xqvs::QVSError* startPin(const IntegerPoint& integerPoint) = 0;

    // word 187
    virtual xqvs::QVSError* startDataPoint(const IntegerPoint& integerPoint) = 0;

    // word 188
    virtual xqvs::QVSError* startPublishItem(uint32_t publishSize, uint32_t publishTime,
                                             bool publishDebug) = 0;

    // word 189
    virtual xqvs::QVSError* startPrivateDataItem(const char* owner, uint32_t ref) = 0;

    // word 190
    virtual xqvs::QVSError* endPrivateDataItem() = 0;

    // words 191 and 192: the whole element
    virtual xqvs::QVSError* startExternal(const char* href) = 0;

    // word 16
    virtual xqvs::QVSError* edgeMoveTo(const FixedCoordinate& x, const FixedCoordinate& y) = 0;

    // word 17
    virtual xqvs::QVSError* cubicsMoveTo(const FixedCoordinate& x, const FixedCoordinate& y) = 0;

    // word 14
    virtual xqvs::QVSError* startCubicsSegment(const FixedCoordinate& x1, const FixedCoordinate& y1,
                                               const FixedCoordinate& x2, const FixedCoordinate& y2,
                                               const FixedCoordinate& x3, const FixedCoordinate& y3,
                                               const FixedCoordinate* optionalX,
                                               const FixedCoordinate* optionalY) = 0;

    // word 15
    virtual xqvs::QVSError* endCubicsSegment(const FixedCoordinate* optionalX,
                                             const FixedCoordinate* optionalY) = 0;

    // word 20
    virtual xqvs::QVSError* cubicsSegmentPoint(const FixedCoordinate& x, const FixedCoordinate& y,
                                               bool upperCase, bool letterP) = 0;

    // word 18
    virtual xqvs::QVSError* edgeLineTo(const FixedCoordinate& x, const FixedCoordinate& y,
                                       bool alternateForm, bool styleBit0, bool styleBit1,
                                       bool styleBit2) = 0;

    // word 19
    virtual xqvs::QVSError* edgeQuadraticCurveTo(const FixedCoordinate& x1, const FixedCoordinate& y1,
                                                 const FixedCoordinate& x2, const FixedCoordinate& y2,
                                                 bool alternateForm, bool styleBit0, bool styleBit1,
                                                 bool styleBit2) = 0;

    // word 194
    virtual xqvs::QVSError* startForeignElement(const char* localName, CRNPrivAttrs* attributes,
                                                const char* prefix, const char* namespaceURI) = 0;

    // word 195
    virtual xqvs::QVSError* endForeignElement(const char* localName, const char* prefix,
                                              const char* namespaceURI) = 0;

    // word 201
    virtual xqvs::QVSError* startDOMDocumentV2(const CKVDocumentAttributes2& document,
                                               const CKVAccessAttribGroup& access) = 0;

    // word 202
    virtual xqvs::QVSError* endDOMDocumentV2() = 0;

    // word 203
    virtual xqvs::QVSError* startDOMTimelineV2(const char* name, uint32_t currentFrame,
                                               const char* guides, const char* hrefDataBindingsFile) = 0;

    // word 204
    virtual xqvs::QVSError* endDOMTimelineV2() = 0;

    // word 205
    virtual xqvs::QVSError* startDOMGradientMesh(const CKVElementAttrs& element, int32_t top,
                                                 int32_t left, int32_t right, int32_t bottom) = 0;

    // word 206
    virtual xqvs::QVSError* endDOMGradientMesh() = 0;

    // word 207
    virtual xqvs::QVSError* startDOMSoundInstance(const char* libraryItemName) = 0;

    // word 208
    virtual xqvs::QVSError* startDOMFontInstance(const char* libraryItemName) = 0;

    // word 209
    virtual xqvs::QVSError* startDOMThreeDObject(const CKVElementAttrs& element, int32_t top,
                                                 int32_t left, int32_t right, int32_t bottom,
                                                 int32_t blendMode, const CZTMatrix3D* matrix3D,
                                                 const CZTReal& rotationX, const CZTReal& rotationY,
                                                 const CZTReal& rotationZ, const CZTReal& centerPoint3DX,
                                                 const CZTReal& centerPoint3DY,
                                                 const CZTReal& centerPoint3DZ) = 0;

    // word 210
    virtual xqvs::QVSError* endDOMThreeDObject() = 0;

    // word 211
    virtual xqvs::QVSError* startDOMSymbolInstanceV2(const char* libraryItemName,
                                                     const CKVAccessAttribGroup& access,
                                                     const CKVElementAttrs& element, int32_t symbolType,
                                                     int32_t blendMode, const CZTMatrix3D* matrix3D,
                                                     const CZTReal& rotationX, const CZTReal& rotationY,
                                                     const CZTReal& rotationZ,
                                                     const CZTReal& centerPoint3DX,
                                                     const CZTReal& centerPoint3DY,
                                                     const CZTReal& centerPoint3DZ, int32_t loop,
                                                     uint32_t firstFrame, bool trackAsMenu,
                                                     bool isExtensible, const char* animationSymbolMode,
                                                     const char* animationFrameOffset,
                                                     bool exportAsBitmap, bool bits32, bool isVisible) = 0;

    // word 212
    virtual xqvs::QVSError* endDOMSymbolInstanceV2() = 0;

    // word 213
    virtual xqvs::QVSError* startDOMComponentInstanceV2(const char* libraryItemName,
                                                        const CKVAccessAttribGroup& access,
                                                        const CKVElementAttrs& element,
                                                        int32_t symbolType, int32_t blendMode,
                                                        const CZTMatrix3D* matrix3D,
                                                        const CZTReal& rotationX,
                                                        const CZTReal& rotationY,
                                                        const CZTReal& rotationZ,
                                                        const CZTReal& centerPoint3DX,
                                                        const CZTReal& centerPoint3DY,
                                                        const CZTReal& centerPoint3DZ, int32_t loop,
                                                        uint32_t firstFrame, bool trackAsMenu,
                                                        bool isExtensible,
                                                        const char* animationSymbolMode,
                                                        const char* animationFrameOffset,
                                                        int32_t uniqueID, bool exportAsBitmap,
                                                        bool bits32, bool isVisible) = 0;

    // word 214
    virtual xqvs::QVSError* endDOMComponentInstanceV2() = 0;

    // word 215
    virtual xqvs::QVSError* startDOMTLFTextV2(const CKVElementAttrs& element, int32_t top, int32_t left,
                                              int32_t right, int32_t bottom, int32_t blendMode,
                                              const CZTMatrix3D* matrix3D, const CZTReal& rotationX,
                                              const CZTReal& rotationY, const CZTReal& rotationZ,
                                              const CZTReal& centerPoint3DX,
                                              const CZTReal& centerPoint3DY,
                                              const CZTReal& centerPoint3DZ,
                                              const char* localizationStringID, const char* variableName,
                                              bool exportAsBitmap, bool bits32) = 0;

    // word 216
    virtual xqvs::QVSError* endDOMTLFTextV2() = 0;

    // word 217
    virtual xqvs::QVSError* startMatteColor(const CZTColor& color, const CZTReal& alpha) = 0;

    // word 224
    virtual xqvs::QVSError* startDOMDocumentV3(const CKVDocumentAttributes3& document,
                                               const CKVAccessAttribGroup& access) = 0;

    // word 225
    virtual xqvs::QVSError* endDOMDocumentV3() = 0;

    // words 226 and 227: the whole element
    virtual xqvs::QVSError* startConstantWidth(const CZTReal& left, const CZTReal& right) = 0;

    // word 228
    virtual xqvs::QVSError* startVariablePointWidth() = 0;

    // word 229
    virtual xqvs::QVSError* endVariablePointWidth() = 0;

    // words 230 and 231: the whole element
    virtual xqvs::QVSError* startWidthMarker(const CZTReal& position, const CZTReal& left,
                                             const CZTReal& right, int32_t type) = 0;

    // words 232 and 233: the whole element
    virtual xqvs::QVSError* startpaintbrushdefinition(int32_t index, const char* brushParam) = 0;

    // word 234
    virtual xqvs::QVSError* startPaintBrushStroke(const CKVDStrokeAttr& stroke,
                                                  int32_t paintBrushDefinition) = 0;

    // word 235
    virtual xqvs::QVSError* endPaintBrushStroke() = 0;
};

// The FXG handler: the object form of the FXG handler table (suite 3 and the tables the FXG
// reader calls).
class IFXGHandler {
public:
    virtual ~IFXGHandler() {}

    // word 1; a writer proxy returns null without calling it
    virtual xqvs::QVSError* reportError(int32_t severity, xqvs::QVSError* error) = 0;

    // word 2; a writer proxy returns null without calling it
    virtual xqvs::QVSError* setParser(void* parser) = 0;

    // word 3
    virtual xqvs::QVSError* setExportProperty(const char* key, const void* value) = 0;

    // word 4
    virtual xqvs::QVSError* getExportProperty(const char* key, void* value) = 0;

    // word 5
    virtual xqvs::QVSError* startPropertyElement(int32_t propertyId, CRNPrivAttrs* attributes) = 0;

    // word 6
    virtual xqvs::QVSError* endPropertyElement(int32_t propertyId) = 0;

    // word 7
    virtual xqvs::QVSError* startLibrary(CRNPrivAttrs* attributes) = 0;

    // word 8
    virtual xqvs::QVSError* endLibrary() = 0;

    // word 9
    virtual xqvs::QVSError* startDefinition(const char* name, CRNPrivAttrs* attributes) = 0;

    // word 10
    virtual xqvs::QVSError* endDefinition() = 0;

    // word 11
    virtual xqvs::QVSError* startGraphic(const CFXGGroupAttributes& attrs, const CZTReal& version,
                                         const CZTReal& viewHeight, const CZTReal& viewWidth,
                                         CRNPrivAttrs* attributes) = 0;

    // word 12
    virtual xqvs::QVSError* endGraphic() = 0;

    // word 13
    virtual xqvs::QVSError* startPath(const CFXGGroupAttributes& attrs, int32_t winding,
                                      const char* data, CRNPrivAttrs* attributes) = 0;

    // word 14
    virtual xqvs::QVSError* endPath() = 0;

    // word 15
    virtual xqvs::QVSError* startPlaceObject(const char* name, const CFXGGroupAttributes& attrs,
                                             CRNPrivAttrs* attributes) = 0;

    // word 16
    virtual xqvs::QVSError* endPlaceObject(const char* name) = 0;

    // no word: the start operation, then its end operation
    virtual xqvs::QVSError* addPlaceObject(const char* name, const CFXGGroupAttributes& attrs,
                                           CRNPrivAttrs* attributes) = 0;

    // word 68
    virtual xqvs::QVSError* startPathData() = 0;

    // word 63
    virtual xqvs::QVSError* moveTo(const CZTReal& x, const CZTReal& y, int32_t relative) = 0;

    // word 64
    virtual xqvs::QVSError* lineTo(const CZTReal& x, const CZTReal& y, int32_t mode, int32_t relative) = 0;

    // word 65
    virtual xqvs::QVSError* quadraticCurveTo(const CZTReal& controlX, const CZTReal& controlY,
                                             const CZTReal& x, const CZTReal& y, bool hasControl,
                                             int32_t relative) = 0;

    // word 66
    virtual xqvs::QVSError* cubicCurveTo(const CZTReal& control1X, const CZTReal& control1Y,
                                         const CZTReal& control2X, const CZTReal& control2Y,
                                         const CZTReal& x, const CZTReal& y, bool hasControl1,
                                         int32_t relative) = 0;

    // word 67
    virtual xqvs::QVSError* closePath() = 0;

    // word 69
    virtual xqvs::QVSError* endPathData() = 0;

    // word 17
    virtual xqvs::QVSError* startRect(const CFXGGroupAttributes& attrs, const CZTReal& width,
                                      const CZTReal& height, const CZTReal& radiusX,
                                      const CZTReal& radiusY, const CRNCornerRadii& corners,
                                      CRNPrivAttrs* attributes) = 0;

    // word 18
    virtual xqvs::QVSError* endRect() = 0;

    // word 19
    virtual xqvs::QVSError* startLine(const CFXGGroupAttributes& attrs, const CZTReal& xFrom,
                                      const CZTReal& yFrom, const CZTReal& xTo, const CZTReal& yTo,
                                      CRNPrivAttrs* attributes) = 0;

    // word 20
    virtual xqvs::QVSError* endLine() = 0;

    // word 21
    virtual xqvs::QVSError* startEllipse(const CFXGGroupAttributes& attrs, const CZTReal& width,
                                         const CZTReal& height, CRNPrivAttrs* attributes) = 0;

    // word 22
    virtual xqvs::QVSError* endEllipse() = 0;

    // word 23
    virtual xqvs::QVSError* startRichText(const CFXGGroupAttributes& attrs,
                                          const CTLFTextFlowAttrs& flow,
                                          const CTLFParagraphAttrs& paragraph,
                                          const CTLFTextLeafAttrs& leaf, const CZTReal& width,
                                          const CZTReal& height, CRNPrivAttrs* attributes) = 0;

    // word 24
    virtual xqvs::QVSError* endRichText() = 0;

    // word 25
    virtual xqvs::QVSError* characters(const char* text) = 0;

    // word 26
    virtual xqvs::QVSError* cdata(const char* text) = 0;

    // word 27
    virtual xqvs::QVSError* startBitmapImage(const CFXGGroupAttributes& attrs, const char* source,
                                             const CZTReal& width, const CZTReal& height,
                                             int32_t fillMode, CRNPrivAttrs* attributes) = 0;

    // word 28
    virtual xqvs::QVSError* endBitmapImage() = 0;

    // no word: the start operation, then its end operation
    virtual xqvs::QVSError* addBitmapImage(const CFXGGroupAttributes& attrs, const char* source,
                                           const CZTReal& width, const CZTReal& height, int32_t fillMode,
                                           CRNPrivAttrs* attributes) = 0;

    // word 29
    virtual xqvs::QVSError* startGroup(const CFXGGroupAttributes& attrs, CRNPrivAttrs* attributes) = 0;

    // word 30
    virtual xqvs::QVSError* endGroup() = 0;

    // word 31
    virtual xqvs::QVSError* addSolidColor(const CZTColor& color, const CZTReal& alpha,
                                          CRNPrivAttrs* attributes) = 0;

    // word 32
    virtual xqvs::QVSError* startLinearGradient(const CRNGradient& gradient, CRNPrivAttrs* attributes) = 0;

    // word 33
    virtual xqvs::QVSError* endLinearGradient() = 0;

    // word 34
    virtual xqvs::QVSError* startRadialGradient(const CRNGradient& gradient, CRNPrivAttrs* attributes) = 0;

    // word 35
    virtual xqvs::QVSError* endRadialGradient() = 0;

    // word 36
    virtual xqvs::QVSError* startBitmapFill(const char* source, const CZTReal& x, const CZTReal& y,
                                            int32_t fillMode, const CZTReal& rotation,
                                            const CZTReal& scaleX, const CZTReal& scaleY,
                                            CRNPrivAttrs* attributes) = 0;

    // word 37
    virtual xqvs::QVSError* endBitmapFill() = 0;

    // word 38
    virtual xqvs::QVSError* addSolidColorStroke(const CRNStrokeAttr& stroke, const CZTColor& color,
                                                const CZTReal& alpha, CRNPrivAttrs* attributes) = 0;

    // word 39
    virtual xqvs::QVSError* startLinearGradientStroke(const CRNStrokeAttr& stroke,
                                                      const CRNGradient& gradient,
                                                      CRNPrivAttrs* attributes) = 0;

    // word 40
    virtual xqvs::QVSError* endLinearGradientStroke() = 0;

    // word 41
    virtual xqvs::QVSError* startRadialGradientStroke(const CRNStrokeAttr& stroke,
                                                      const CRNGradient& gradient,
                                                      CRNPrivAttrs* attributes) = 0;

    // word 42
    virtual xqvs::QVSError* endRadialGradientStroke() = 0;

    // word 43
    virtual xqvs::QVSError* addGradientEntry(const CZTReal& ratio, const CZTColor& color,
                                             const CZTReal& alpha, CRNPrivAttrs* attributes) = 0;

    // word 44
    virtual xqvs::QVSError* addMatrix(const CZTMatrix& matrix, CRNPrivAttrs* attributes) = 0;

    // word 45
    virtual xqvs::QVSError* startTransform(CRNPrivAttrs* attributes) = 0;

    // word 46
    virtual xqvs::QVSError* endTransform() = 0;

    // word 47
    virtual xqvs::QVSError* addColorTransform(const CZTReal& alphaMultiplier,
                                              const CZTReal& redMultiplier,
                                              const CZTReal& blueMultiplier,
                                              const CZTReal& greenMultiplier, const CZTReal& alphaOffset,
                                              const CZTReal& redOffset, const CZTReal& blueOffset,
                                              const CZTReal& greenOffset, CRNPrivAttrs* attributes) = 0;

    // word 48
    virtual xqvs::QVSError* addDropShadowFilter(const CZTFilterCommon& common, const CZTColor& color,
                                                const CZTReal& alpha, const CZTReal& angle,
                                                const CZTReal& distance, bool hideObject, bool inner,
                                                CRNPrivAttrs* attributes) = 0;

    // word 49
    virtual xqvs::QVSError* addBlurFilter(const CZTReal& blurX, const CZTReal& blurY, int32_t quality,
                                          CRNPrivAttrs* attributes) = 0;

    // word 50
    virtual xqvs::QVSError* addBevelFilter(const CZTFilterCommon& common, const CZTColor& highlightColor,
                                           const CZTColor& shadowColor, const CZTReal& angle,
                                           const CZTReal& distance, const CZTReal& highlightAlpha,
                                           const CZTReal& shadowAlpha, int32_t type,
                                           CRNPrivAttrs* attributes) = 0;

    // word 51
    virtual xqvs::QVSError* addGlowFilter(const CZTFilterCommon& common, const CZTColor& color,
                                          const CZTReal& alpha, bool inner, CRNPrivAttrs* attributes) = 0;

    // word 52
    virtual xqvs::QVSError* addColorMatrixFilter(const CRNColorMatrix& matrix, CRNPrivAttrs* attributes) = 0;

    // word 53
    virtual xqvs::QVSError* startGradientBevelFilter(const CZTFilterCommon& common, const CZTReal& angle,
                                                     const CZTReal& distance, int32_t type,
                                                     CRNPrivAttrs* attributes) = 0;

    // word 54
    virtual xqvs::QVSError* endGradientBevelFilter() = 0;

    // word 55
    virtual xqvs::QVSError* startGradientGlowFilter(const CZTFilterCommon& common, bool inner,
                                                    const CZTReal& angle, const CZTReal& distance,
                                                    CRNPrivAttrs* attributes) = 0;

    // word 56
    virtual xqvs::QVSError* endGradientGlowFilter() = 0;

    // word 57
    virtual xqvs::QVSError* startForeignElement(const char* namespaceURI, const char* prefix,
                                                const char* localName, CRNPrivAttrs* attributes) = 0;

    // word 58
    virtual xqvs::QVSError* endForeignElement(const char* namespaceURI, const char* prefix,
                                              const char* localName) = 0;

    // word 59
    virtual xqvs::QVSError* startPrivate(CRNPrivAttrs* attributes) = 0;

    // word 60
    virtual xqvs::QVSError* endPrivate() = 0;

    // word 61
    virtual xqvs::QVSError* startUnknownElement(const char* name, CRNPrivAttrs* attributes) = 0;

    // word 62
    virtual xqvs::QVSError* endUnknownElement(const char* name) = 0;

    // word 70
    virtual xqvs::QVSError* startVariantContent(const char* namespaceURI, const char* prefix,
                                                CRNPrivAttrs* attributes) = 0;

    // word 71
    virtual xqvs::QVSError* endVariantContent(const char* namespaceURI, const char* prefix) = 0;
};

// The TLF handler: the object form of the TLF handler table (suite 10 and the tables the TLF
// parser calls), in word order.
class ITLFHandler {
public:
    virtual ~ITLFHandler() {}

    // word 1; a writer proxy returns null without calling it
    virtual xqvs::QVSError* reportError(int32_t severity, xqvs::QVSError* error) = 0;

    // word 2; a writer proxy returns null without calling it
    virtual xqvs::QVSError* setParser(void* parser) = 0;

    // word 3
    virtual xqvs::QVSError* startTextFlow(const CFXGGroupAttributes& group,
                                          const CTLFTextFlowAttrs& flow,
                                          const CTLFParagraphAttrs& paragraph,
                                          const CTLFTextLeafAttrs& leaf, CRNPrivAttrs* privateAttributes) = 0;

    // word 4
    virtual xqvs::QVSError* endTextFlow() = 0;

    // word 5
    virtual xqvs::QVSError* startDiv(const CTLFTextFlowAttrs& flow, const CTLFParagraphAttrs& paragraph,
                                     const CTLFTextLeafAttrs& leaf, CRNPrivAttrs* privateAttributes) = 0;

    // word 6
    virtual xqvs::QVSError* endDiv() = 0;

    // word 7
    virtual xqvs::QVSError* startP(const CTLFParagraphAttrs& paragraph, const CTLFTextLeafAttrs& leaf,
                                   CRNPrivAttrs* privateAttributes, bool implied) = 0;

    // word 8
    virtual xqvs::QVSError* endP(bool implied) = 0;

    // word 9
    virtual xqvs::QVSError* startSpan(const CTLFTextLeafAttrs& leaf, CRNPrivAttrs* privateAttributes,
                                      bool implied) = 0;

    // word 10
    virtual xqvs::QVSError* endSpan(bool implied) = 0;

    // word 11
    virtual xqvs::QVSError* startA(const CTLFTextLeafAttrs& leaf, const char* href, const char* target,
                                   CRNPrivAttrs* privateAttributes) = 0;

    // word 12
    virtual xqvs::QVSError* endA() = 0;

    // word 13
    virtual xqvs::QVSError* startTcy(const CTLFTextLeafAttrs& leaf, CRNPrivAttrs* privateAttributes) = 0;

    // word 14
    virtual xqvs::QVSError* endTcy() = 0;

    // word 15
    virtual xqvs::QVSError* addTextLayoutFormat(const CTLFTextLeafAttrs& leaf,
                                                CRNPrivAttrs* privateAttributes) = 0;

    // word 16
    virtual xqvs::QVSError* startLinkNormalFormat(CRNPrivAttrs* privateAttributes) = 0;

    // word 17
    virtual xqvs::QVSError* endLinkNormalFormat() = 0;

    // word 18
    virtual xqvs::QVSError* startLinkHoverFormat(CRNPrivAttrs* privateAttributes) = 0;

    // word 19
    virtual xqvs::QVSError* endLinkHoverFormat() = 0;

    // word 20
    virtual xqvs::QVSError* startLinkActiveFormat(CRNPrivAttrs* privateAttributes) = 0;

    // word 21
    virtual xqvs::QVSError* endLinkActiveFormat() = 0;

    // word 22
    virtual xqvs::QVSError* addBr(CRNPrivAttrs* privateAttributes) = 0;

    // word 23
    virtual xqvs::QVSError* addTab(CRNPrivAttrs* privateAttributes) = 0;

    // word 24
    virtual xqvs::QVSError* addImg(const CTLFTextLeafAttrs& leaf, int32_t widthKeyword,
                                   const CTLFDoublePercentUnion& width, int32_t heightKeyword,
                                   const CTLFDoublePercentUnion& height, const char* source,
                                   CRNPrivAttrs* privateAttributes) = 0;

    // word 25
    virtual xqvs::QVSError* characters(const char* text) = 0;

    // word 26
    virtual xqvs::QVSError* cdata(const char* text) = 0;

    // word 27
    virtual xqvs::QVSError* startUnknownElement(const char* name, CRNPrivAttrs* privateAttributes) = 0;

    // word 28
    virtual xqvs::QVSError* endUnknownElement(const char* name) = 0;
};

// The JSX handler: the object form of the JSX writer (suite 14); the document handler's
// operations with the JSX writer's differences. Its layout is its own: an implementation of
// IKVDHandler is not one of IJSXHandler, even for operations of the same name.
class IJSXHandler {
public:
    virtual ~IJSXHandler() {}

    // word 1; a writer proxy returns null without calling it
    virtual xqvs::QVSError* reportError(int32_t severity, xqvs::QVSError* error) = 0;

    // word 2; a writer proxy returns null without calling it
    virtual xqvs::QVSError* setParser(void* parser) = 0;

    // word 3
    virtual xqvs::QVSError* setExportProperty(const char* key, const void* value) = 0;

    // word 4
    virtual xqvs::QVSError* getExportProperty(const char* key, void* value) = 0;

    // word 5
    virtual xqvs::QVSError* startCollection(uint32_t id) = 0;

    // word 6
    virtual xqvs::QVSError* endCollection(uint32_t id) = 0;

    // word 21
    virtual xqvs::QVSError* startDOMDocument(const CKVDocumentAttributes3& document,
                                             const CKVAccessAttribGroup& access) = 0;

    // word 22
    virtual xqvs::QVSError* endDOMDocument() = 0;

    // word 23
    virtual xqvs::QVSError* startDOMTimeline(const char* name, uint32_t currentFrame, const char* guides,
                                             const char* hrefDataBindingsFile, uint32_t duration) = 0;

    // word 24
    virtual xqvs::QVSError* endDOMTimeline() = 0;

    // word 25
    virtual xqvs::QVSError* startDOMLayer(const char* name, const CZTColor& color,
                                          int32_t parentLayerIndex, bool autoNamed, int32_t layerType,
                                          int32_t animationType, bool visible, bool locked, bool outline,
                                          bool current, const CZTReal& heightMultiplier,
                                          const CZTReal& heightLiteral, bool open,
                                          const char* poseLocations, bool isSelected,
                                          bool useOutlineView, bool transparent, uint32_t alphaPercent) = 0;

    // word 26
    virtual xqvs::QVSError* endDOMLayer() = 0;

    // word 27
    virtual xqvs::QVSError* startDOMFrame(const CKVFrameAttributes& frame) = 0;

    // word 28
    virtual xqvs::QVSError* endDOMFrame() = 0;

    // word 57
    virtual xqvs::QVSError* startDOMShape(const CKVElementAttrs& element, bool isDrawingObject,
                                          bool isFloating) = 0;

    // word 58
    virtual xqvs::QVSError* endDOMShape() = 0;

    // word 47
    virtual xqvs::QVSError* startDOMBitmapInstance(const char* libraryItemName,
                                                   const CKVElementAttrs& element) = 0;

    // word 48
    virtual xqvs::QVSError* endDOMBitmapInstance() = 0;

    // word 53
    virtual xqvs::QVSError* startDOMSymbolInstance(const char* libraryItemName,
                                                   const CKVAccessAttribGroup& access,
                                                   const CKVElementAttrs& element, int32_t symbolType,
                                                   int32_t blendMode, const CZTMatrix3D* matrix3D,
                                                   const CZTReal& rotationX, const CZTReal& rotationY,
                                                   const CZTReal& rotationZ,
                                                   const CZTReal& centerPoint3DX,
                                                   const CZTReal& centerPoint3DY,
                                                   const CZTReal& centerPoint3DZ, int32_t loop,
                                                   uint32_t firstFrame, bool trackAsMenu,
                                                   bool isExtensible, const char* animationSymbolMode,
                                                   const char* animationFrameOffset, bool exportAsBitmap,
                                                   bool bits32, bool isVisible, bool keepOnStage,
                                                   uint32_t depth) = 0;

    // word 54
    virtual xqvs::QVSError* endDOMSymbolInstance() = 0;

    // word 49
    virtual xqvs::QVSError* startDOMCompiledClipInstance(const char* libraryItemName,
                                                         const CKVAccessAttribGroup& access,
                                                         const CKVElementAttrs& element,
                                                         int32_t uniqueID) = 0;

    // word 50
    virtual xqvs::QVSError* endDOMCompiledClipInstance() = 0;

    // word 51
    virtual xqvs::QVSError* startDOMComponentInstance(const char* libraryItemName,
                                                      const CKVAccessAttribGroup& access,
                                                      const CKVElementAttrs& element, int32_t symbolType,
                                                      int32_t blendMode, const CZTMatrix3D* matrix3D,
                                                      const CZTReal& rotationX, const CZTReal& rotationY,
                                                      const CZTReal& rotationZ,
                                                      const CZTReal& centerPoint3DX,
                                                      const CZTReal& centerPoint3DY,
                                                      const CZTReal& centerPoint3DZ, int32_t loop,
                                                      uint32_t firstFrame, bool trackAsMenu,
                                                      bool isExtensible, const char* animationSymbolMode,
                                                      const char* animationFrameOffset, int32_t uniqueID,
                                                      bool exportAsBitmap, bool bits32, bool isVisible) = 0;

    // word 52
    virtual xqvs::QVSError* endDOMComponentInstance() = 0;

    // word 165
    virtual xqvs::QVSError* startDOMTLFText(const CKVElementAttrs& element, int32_t top, int32_t left,
                                            int32_t right, int32_t bottom, int32_t blendMode,
                                            const CZTMatrix3D* matrix3D, const CZTReal& rotationX,
                                            const CZTReal& rotationY, const CZTReal& rotationZ,
                                            const CZTReal& centerPoint3DX, const CZTReal& centerPoint3DY,
                                            const CZTReal& centerPoint3DZ,
                                            const char* localizationStringID, const char* variableName,
                                            bool exportAsBitmap, bool bits32) = 0;

    // word 166
    virtual xqvs::QVSError* endDOMTLFText() = 0;

    // word 167
    virtual xqvs::QVSError* starttlfTextObject(const CKVTLFTextObject& textObject) = 0;

    // word 168
    virtual xqvs::QVSError* endtlfTextObject() = 0;

    // word 169
    virtual xqvs::QVSError* startMarkupElement(const char* referenceID, int32_t markupChildID,
                                               int32_t referenceType) = 0;

    // word 170
    virtual xqvs::QVSError* endMarkupElement() = 0;

    // word 194
    virtual xqvs::QVSError* startTLFFont(const char* platformName, const char* psName, bool bold,
                                         bool italic) = 0;

    // word 100
    virtual xqvs::QVSError* startDOMGroup(const CKVElementAttrs& element) = 0;

    // word 101
    virtual xqvs::QVSError* endDOMGroup() = 0;

    // word 98
    virtual xqvs::QVSError* startColorItem(const CZTColor& color, const CZTReal& alpha) = 0;

    // word 99
    virtual xqvs::QVSError* startInclude(const char* href, int32_t itemIcon, bool loadImmediate,
                                         const char* itemID, uint32_t lastModified) = 0;

    // word 59
    virtual xqvs::QVSError* startDOMOvalObject(const CZTReal& objectWidth, const CZTReal& objectHeight,
                                               const CZTReal& x, const CZTReal& y,
                                               const CKVElementAttrs& element, bool closePath,
                                               const CZTReal& startAngle, const CZTReal& endAngle,
                                               const CZTReal& innerRadius) = 0;

    // word 60
    virtual xqvs::QVSError* endDOMOvalObject() = 0;

    // word 61
    virtual xqvs::QVSError* startDOMRectangleObject(const CZTReal& objectWidth,
                                                    const CZTReal& objectHeight, const CZTReal& x,
                                                    const CZTReal& y, const CKVElementAttrs& element,
                                                    bool lockFlag, const CZTReal& topLeftRadius,
                                                    const CZTReal& topRightRadius,
                                                    const CZTReal& bottomLeftRadius,
                                                    const CZTReal& bottomRightRadius) = 0;

    // word 62
    virtual xqvs::QVSError* endDOMRectangleObject() = 0;

    // word 198, and the older word 102
    virtual xqvs::QVSError* startDOMInputTextV2(const CKVDDOMTextAbstract& text,
                                                const CKVAccessAttribGroup& access,
                                                uint32_t maxCharacters, bool scrollable, bool border,
                                                const char* variableName, bool renderAsHTML,
                                                int32_t lineType) = 0;

    // word 103
    virtual xqvs::QVSError* endDOMInputText() = 0;

    // word 199, and the older word 104
    virtual xqvs::QVSError* startDOMDynamicTextV2(const CKVDDOMTextAbstract& text,
                                                  const CKVAccessAttribGroup& access, bool isSelectable,
                                                  bool scrollable, bool border, const char* variableName,
                                                  bool renderAsHTML, int32_t lineType) = 0;

    // word 105
    virtual xqvs::QVSError* endDOMDynamicText() = 0;

    // word 200, and the older word 106
    virtual xqvs::QVSError* startDOMStaticTextV2(const CKVDDOMTextAbstract& text,
                                                 const CKVAccessAttribGroup& access, int32_t orientation,
                                                 bool isSelectable) = 0;

    // word 107
    virtual xqvs::QVSError* endDOMStaticText() = 0;

    // word 111
    virtual xqvs::QVSError* startCustomEase(int32_t target) = 0;

    // word 112
    virtual xqvs::QVSError* endCustomEase() = 0;

    // word 63
    virtual xqvs::QVSError* startDOMTextAttrs(bool aliasText, int32_t alignment, bool autoKern,
                                              bool bold, int32_t characterPosition, const char* face,
                                              const char* webFontInfo, const CZTColor& fillColor,
                                              const CZTReal& alpha, const CZTReal& indent, bool italic,
                                              const CZTReal& leftMargin, const CZTReal& letterSpacing,
                                              const CZTReal& lineSpacing, const CZTReal& lineHeight,
                                              const CZTReal& rightMargin, const CZTReal& size,
                                              int32_t bitmapSize, const char* target, const char* url,
                                              bool rotation, bool useScreenSpacing) = 0;

    // word 64
    virtual xqvs::QVSError* startDOMTextRun() = 0;

    // word 65
    virtual xqvs::QVSError* endDOMTextRun() = 0;

    // word 113
    virtual xqvs::QVSError* rawXMLText(const char* text, int32_t length) = 0;

    // word 109
    virtual xqvs::QVSError* characters(const char* text, int32_t length) = 0;

    // word 110
    virtual xqvs::QVSError* cdata(const char* text, int32_t length) = 0;

    // word 55
    virtual xqvs::QVSError* startDOMVideoInstance(const char* libraryItemName,
                                                  const CKVElementAttrs& element, bool hasMedia,
                                                  int32_t frameLeft, int32_t frameTop,
                                                  int32_t frameRight, int32_t frameBottom) = 0;

    // word 56
    virtual xqvs::QVSError* endDOMVideoInstance() = 0;

    // word 161
    virtual xqvs::QVSError* startDOMVideoDeprecatedInstance(const char* libraryItemName,
                                                            const CKVElementAttrs& element) = 0;

    // word 162
    virtual xqvs::QVSError* endDOMVideoDeprecatedInstance() = 0;

    // word 66
    virtual xqvs::QVSError* startPoint(const CZTReal& x, const CZTReal& y) = 0;

    // word 67
    virtual xqvs::QVSError* startColor(const CZTColor& tintColor, const CZTReal& brightness,
                                       const CZTReal& tintMultiplier, const CZTReal& alphaMultiplier,
                                       const CZTReal& redMultiplier, const CZTReal& blueMultiplier,
                                       const CZTReal& greenMultiplier, const CZTReal& alphaOffset,
                                       const CZTReal& redOffset, const CZTReal& blueOffset,
                                       const CZTReal& greenOffset) = 0;

    // word 33
    virtual xqvs::QVSError* startDOMCompiledClipItem(const CKVDDOMMediaItem& item,
                                                     const CKVItemPropsAtts& properties,
                                                     int32_t playerVersion, int32_t dravelVersion,
                                                     const char* swcPath,
                                                     const char* rootSymbolLinkageID,
                                                     int32_t movieRectLeft, int32_t movieRectTop,
                                                     int32_t movieRectRight, int32_t movieRectBottom,
                                                     bool save, const char* hashKey) = 0;

    // word 34
    virtual xqvs::QVSError* endDOMCompiledClipItem() = 0;

    // word 35
    virtual xqvs::QVSError* startDOMComponentItem(const CKVDDOMItem& item,
                                                  const CKVItemPropsAtts& properties, int32_t symbolType,
                                                  const CZTReal& scaleGridLeft,
                                                  const CZTReal& scaleGridTop,
                                                  const CZTReal& scaleGridRight,
                                                  const CZTReal& scaleGridBottom, uint32_t lastModified,
                                                  bool hasValidCenterPoint,
                                                  uint32_t lastUniqueIdentifier, bool isQuivComponent,
                                                  bool isSpriteSubclass,
                                                  const IntegerPoint& transformCenterPoint,
                                                  const char* sourceItemID) = 0;

    // word 36
    virtual xqvs::QVSError* endDOMComponentItem() = 0;

    // word 197, and the older word 39
    virtual xqvs::QVSError* startDOMFontItemV2(const CKVDDOMItem& item, const char* font, uint32_t id,
                                               bool bold, bool italic, bool bitmap, const CZTReal& size,
                                               uint32_t sourceLastImported, bool includeFontVariants,
                                               bool isDefineFont4, const char* embeddedCharacters,
                                               const char* embedRanges, int32_t bitmapSize) = 0;

    // word 40
    virtual xqvs::QVSError* endDOMFontItem() = 0;

    // word 37
    virtual xqvs::QVSError* startDOMFolderItem(const CKVDDOMItem& item, bool isExpanded) = 0;

    // word 38
    virtual xqvs::QVSError* endDOMFolderItem() = 0;

    // word 29
    virtual xqvs::QVSError* startDOMSymbolItem(const CKVDDOMItem& item, int32_t symbolType,
                                               const CZTReal& scaleGridLeft, const CZTReal& scaleGridTop,
                                               const CZTReal& scaleGridRight,
                                               const CZTReal& scaleGridBottom, uint32_t lastModified,
                                               bool hasValidCenterPoint, uint32_t lastUniqueIdentifier,
                                               bool isQuivComponent, bool isSpriteSubclass,
                                               const IntegerPoint& transformCenterPoint,
                                               const char* sourceItemID) = 0;

    // word 30
    virtual xqvs::QVSError* endDOMSymbolItem() = 0;

    // word 31
    virtual xqvs::QVSError* startDOMBitmapItem(const CKVDDOMMediaItem& item, bool allowSmoothing,
                                               bool useDeblocking, int32_t quality,
                                               bool useImportedJPEGData, int32_t compressionType,
                                               int32_t originalCompressionType, const char* href,
                                               const char* bitmapDataHRef, int32_t frameLeft,
                                               int32_t frameTop, int32_t frameRight, int32_t frameBottom,
                                               bool isJPEG) = 0;

    // word 32
    virtual xqvs::QVSError* endDOMBitmapItem() = 0;

    // word 41
    virtual xqvs::QVSError* startDOMSoundItem(const CKVDDOMMediaItem& item, const char* href,
                                              const char* soundDataHRef, const char* deviceSoundHRef,
                                              int32_t format, int32_t sampleCount, int32_t exportFormat,
                                              int32_t exportBits, int32_t dataLength, bool exportNative,
                                              int32_t cacheFormat, int32_t cachedSampleCount,
                                              bool use8kSampleRate, int32_t compressionFormat,
                                              int32_t originalCompressionFormat) = 0;

    // word 42
    virtual xqvs::QVSError* endDOMSoundItem() = 0;

    // word 45
    virtual xqvs::QVSError* startDOMVideoItem(const CKVDDOMMediaItem& item, const char* href,
                                              const char* videoDataHRef, int32_t videoType,
                                              const CZTReal& fps, const CZTReal& rate, int32_t bits,
                                              const CZTReal& channels, int32_t width, int32_t height,
                                              const CZTReal& length, bool isSpecial,
                                              bool hasBundledDeviceVideo,
                                              const char* bundledSourceFilepath,
                                              const char* bundledVideoData) = 0;

    // word 46
    virtual xqvs::QVSError* endDOMVideoItem() = 0;

    // word 43
    virtual xqvs::QVSError* startDOMVideoDeprecatedItem(const CKVDDOMMediaItem& item, const char* href) = 0;

    // word 44
    virtual xqvs::QVSError* endDOMVideoDeprecatedItem() = 0;

    // word 68
    virtual xqvs::QVSError* startPath(const char* data, int32_t winding, const char* name) = 0;

    // word 69
    virtual xqvs::QVSError* endPath() = 0;

    // word 12
    virtual xqvs::QVSError* startPathData() = 0;

    // word 7
    virtual xqvs::QVSError* moveTo(const CZTReal& x, const CZTReal& y, uint32_t relative) = 0;

    // word 8
    virtual xqvs::QVSError* lineTo(const CZTReal& x, const CZTReal& y, uint32_t direction,
                                   uint32_t relative) = 0;

    // word 9
    virtual xqvs::QVSError* quadraticCurveTo(const CZTReal& controlX, const CZTReal& controlY,
                                             const CZTReal& x, const CZTReal& y, bool hasControlPoint,
                                             uint32_t relative) = 0;

    // word 10
    virtual xqvs::QVSError* cubicCurveTo(const CZTReal& control1X, const CZTReal& control1Y,
                                         const CZTReal& control2X, const CZTReal& control2Y,
                                         const CZTReal& x, const CZTReal& y, bool hasFirstControlPoint,
                                         uint32_t relative) = 0;

    // word 11
    virtual xqvs::QVSError* closePath(const CZTReal& x, const CZTReal& y) = 0;

    // word 13
    virtual xqvs::QVSError* endPathData() = 0;

    // word 70
    virtual xqvs::QVSError* startMatrix(const CZTMatrix& matrix) = 0;

    // word 71
    virtual xqvs::QVSError* startTransform(const CZTTransform& transform) = 0;

    // word 72
    virtual xqvs::QVSError* startSolidColor(const CZTColor& color, const CZTReal& alpha) = 0;

    // word 73
    virtual xqvs::QVSError* startLinearGradient(const CZTGradient& gradient) = 0;

    // word 74
    virtual xqvs::QVSError* endLinearGradient() = 0;

    // word 75
    virtual xqvs::QVSError* startRadialGradient(const CZTGradient& gradient) = 0;

    // word 76
    virtual xqvs::QVSError* endRadialGradient() = 0;

    // word 77
    virtual xqvs::QVSError* startBitmapFill(const char* bitmapPath, bool bitmapIsClipped) = 0;

    // word 78
    virtual xqvs::QVSError* endBitmapFill() = 0;

    // word 108
    virtual xqvs::QVSError* startAdjustColorFilter(const CZTReal& brightness, const CZTReal& contrast,
                                                   const CZTReal& saturation, const CZTReal& hue,
                                                   bool isEnabled) = 0;

    // word 79
    virtual xqvs::QVSError* startDropShadowFilter(const CKVDFilterCommon& filter, const CZTColor& color,
                                                  const CZTReal& alpha, const CZTReal& angle,
                                                  const CZTReal& distance, bool hideObject, bool inner) = 0;

    // word 80
    virtual xqvs::QVSError* startBlurFilter(const CKVDFilterCommon& filter) = 0;

    // word 81
    virtual xqvs::QVSError* startBevelFilter(const CKVDFilterCommon& filter,
                                             const CZTColor& highlightColor, const CZTColor& shadowColor,
                                             const CZTReal& angle, const CZTReal& distance,
                                             const CZTReal& highlightAlpha, const CZTReal& shadowAlpha,
                                             int32_t type) = 0;

    // word 82
    virtual xqvs::QVSError* startGlowFilter(const CKVDFilterCommon& filter, const CZTColor& color,
                                            const CZTReal& alpha, bool inner) = 0;

    // word 83
    virtual xqvs::QVSError* startGradientBevelFilter(const CKVDFilterCommon& filter,
                                                     const CKVGradientFilterExtras& extras) = 0;

    // word 84
    virtual xqvs::QVSError* endGradientBevelFilter() = 0;

    // word 85
    virtual xqvs::QVSError* startGradientGlowFilter(const CKVDFilterCommon& filter,
                                                    const CKVGradientFilterExtras& extras) = 0;

    // word 86
    virtual xqvs::QVSError* endGradientGlowFilter() = 0;

    // word 87
    virtual xqvs::QVSError* startGradientEntry(const CZTReal& ratio, const CZTColor& color,
                                               const CZTReal& alpha) = 0;

    // word 88
    virtual xqvs::QVSError* startDashedStroke(const CKVDStrokeAttr& stroke, const CZTReal& dash1,
                                              const CZTReal& dash2) = 0;

    // word 89
    virtual xqvs::QVSError* endDashedStroke() = 0;

    // word 90
    virtual xqvs::QVSError* startDottedStroke(const CKVDStrokeAttr& stroke, const CZTReal& dotSpace) = 0;

    // word 91
    virtual xqvs::QVSError* endDottedStroke() = 0;

    // word 92
    virtual xqvs::QVSError* startHatchedStroke(const CKVDStrokeAttr& stroke,
                                               const HatchedStrokeParams& hatch) = 0;

    // word 93
    virtual xqvs::QVSError* endHatchedStroke() = 0;

    // word 94
    virtual xqvs::QVSError* startRaggedStroke(const CKVDStrokeAttr& stroke, int32_t pattern,
                                              int32_t waveHeight, int32_t waveLength) = 0;

    // word 95
    virtual xqvs::QVSError* endRaggedStroke() = 0;

    // word 96
    virtual xqvs::QVSError* startStippleStroke(const CKVDStrokeAttr& stroke, int32_t density,
                                               int32_t dotSize, int32_t variation) = 0;

    // word 97
    virtual xqvs::QVSError* endStippleStroke() = 0;

    // word 114
    virtual xqvs::QVSError* startSolidStroke(const CKVDStrokeAttr& stroke, int32_t solidStyle) = 0;

    // word 115
    virtual xqvs::QVSError* endSolidStroke() = 0;

    // word 117
    virtual xqvs::QVSError* startSoundEnvelope() = 0;

    // word 118
    virtual xqvs::QVSError* endSoundEnvelope() = 0;

    // word 119
    virtual xqvs::QVSError* startSoundEnvelopePoint(const CKVSoundEnvelopePointAttrs& point) = 0;

    // word 120
    virtual xqvs::QVSError* startFillStyle(uint32_t index) = 0;

    // word 121
    virtual xqvs::QVSError* endFillStyle() = 0;

    // word 122
    virtual xqvs::QVSError* startStrokeStyle(uint32_t index) = 0;

    // word 123
    virtual xqvs::QVSError* endStrokeStyle() = 0;

    // word 124
    virtual xqvs::QVSError* startEdge(uint32_t fillStyle0, uint32_t fillStyle1, uint32_t strokeStyle,
                                      const char* edges, const char* cubics) = 0;

    // word 125
    virtual xqvs::QVSError* endEdge() = 0;

    // word 126
    virtual xqvs::QVSError* startTask(const char* description, const char* script) = 0;

    // word 127
    virtual xqvs::QVSError* startPD(const char* n, int32_t t, const char* v) = 0;

    // word 129
    virtual xqvs::QVSError* startSolidSwatchItem(const CZTColor& color, const CZTReal& alpha,
                                                 const CZTReal& hue, const CZTReal& saturation,
                                                 const CZTReal& brightness) = 0;

    // word 130
    virtual xqvs::QVSError* endSolidSwatchItem() = 0;

    // word 131
    virtual xqvs::QVSError* startLinearGradientSwatchItem(int32_t spreadMethod,
                                                          int32_t interpolationMethod) = 0;

    // word 132
    virtual xqvs::QVSError* endLinearGradientSwatchItem() = 0;

    // word 163
    virtual xqvs::QVSError* startRadialGradientSwatchItem(int32_t spreadMethod,
                                                          int32_t interpolationMethod,
                                                          const CZTReal& focalPointRatio) = 0;

    // word 164
    virtual xqvs::QVSError* endRadialGradientSwatchItem() = 0;

    // word 128
    virtual xqvs::QVSError* startPrinterSettings(int32_t pageMarginLeft, int32_t pageMarginTop,
                                                 int32_t pageMarginRight, int32_t pageMarginBottom,
                                                 int32_t storyBoardMargin, bool centerHorizontal,
                                                 bool centerVertical, bool disablePostscript,
                                                 const CZTReal& scale, int32_t layout,
                                                 int32_t framesToPrint, bool labelPages,
                                                 int32_t frameCountAcrossPage, int32_t platform,
                                                 const char* modeData, const char* namesData) = 0;

    // word 135
    virtual xqvs::QVSError* startEncoderSettings(int32_t importAudio, int32_t syncVideo,
                                                 uint32_t dropRatio, uint32_t quality, uint32_t scale,
                                                 uint32_t keyframes) = 0;

    // word 136
    virtual xqvs::QVSError* endEncoderSettings() = 0;

    // word 137
    virtual xqvs::QVSError* startNodes(int32_t index, uint32_t size, uint32_t frml, int32_t flags) = 0;

    // word 138
    virtual xqvs::QVSError* endNodes() = 0;

    // words 139 and 140: the whole element
    virtual xqvs::QVSError* startVideoDataHRefs(const char* href) = 0;

    // word 141
    virtual xqvs::QVSError* startSwcItem(const char* name, const char* implementation, uint32_t version,
                                         bool isTopLevel, const char* intrinsicClass,
                                         const char* intrinsicScript) = 0;

    // word 142
    virtual xqvs::QVSError* endSwcItem() = 0;

    // word 143
    virtual xqvs::QVSError* startSwc(const char* hashKey, const char* href) = 0;

    // word 144
    virtual xqvs::QVSError* endSwc() = 0;

    // words 145 and 146: the whole element
    virtual xqvs::QVSError* startClassDefinition(const char* value) = 0;

    // word 147
    virtual xqvs::QVSError* startIncludesItem(const char* name, const char* implementation,
                                              uint32_t version, bool isTopLevel,
                                              const char* intrinsicClass, const char* intrinsicScript) = 0;

    // word 148
    virtual xqvs::QVSError* endIncludesItem() = 0;

    // word 149
    virtual xqvs::QVSError* startAssetMapItem(const char* key) = 0;

    // word 150
    virtual xqvs::QVSError* endAssetMapItem() = 0;

    // word 133
    virtual xqvs::QVSError* startBitmap(uint32_t rowByteCount, int32_t colorDepth, uint32_t width,
                                        uint32_t height, int32_t frameLeft, int32_t frameTop,
                                        int32_t frameRight, int32_t frameBottom, bool isTransparent,
                                        bool isCompressed, const char* href) = 0;

    // word 134
    virtual xqvs::QVSError* endBitmap() = 0;

    // word 171
    virtual xqvs::QVSError* startCustomIcon(uint32_t rowByteCount, int32_t colorDepth, uint32_t width,
                                            uint32_t height, int32_t frameLeft, int32_t frameTop,
                                            int32_t frameRight, int32_t frameBottom, bool isTransparent,
                                            bool isCompressed, const char* href) = 0;

    // word 172
    virtual xqvs::QVSError* endCustomIcon() = 0;

    // word 151
    virtual xqvs::QVSError* startExportAfterItem(const char* name, const char* implementation,
                                                 uint32_t version, bool isTopLevel,
                                                 const char* intrinsicClass, const char* intrinsicScript) = 0;

    // word 152
    virtual xqvs::QVSError* endExportAfterItem() = 0;

    // word 153
    virtual xqvs::QVSError* startMorphShape(int32_t acceleration, int32_t mappingType) = 0;

    // word 154
    virtual xqvs::QVSError* endMorphShape() = 0;

    // word 155
    virtual xqvs::QVSError* startMorphSegment(const IntegerPoint& startPointA,
                                              const IntegerPoint& startPointB, int32_t strokeIndex1,
                                              int32_t strokeIndex2, int32_t fillIndex1,
                                              int32_t fillIndex2) = 0;

    // word 156
    virtual xqvs::QVSError* endMorphSegment() = 0;

    // word 157
    virtual xqvs::QVSError* startDravel(const char* breakpoints, const char* offsets, const char* href) = 0;

    // word 158
    virtual xqvs::QVSError* endDravel() = 0;

    // word 208
    virtual xqvs::QVSError* startFramescript(const char* language, const char* breakpoints,
                                             const char* offsets, const char* href) = 0;

    // word 209
    virtual xqvs::QVSError* endFramescript() = 0;

    // words 159 and 160: the whole element
    virtual xqvs::QVSError* startMorphCurves(const IntegerPoint& controlPointA,
                                             const IntegerPoint& anchorPointA,
                                             const IntegerPoint& controlPointB,
                                             const IntegerPoint& anchorPointB, bool isLine) = 0;

    // word 116
    virtual xqvs::QVSError* startMorphHint(const IntegerPoint& startPoint, const IntegerPoint& endPoint,
                                           int32_t key) = 0;

    // word 173
    virtual xqvs::QVSError* startIKTree(const CKVIKTree& tree) = 0;

    // word 174
    virtual xqvs::QVSError* endIKTree() = 0;

    // word 175
    virtual xqvs::QVSError* startIKNode(const CKVIKNode& node) = 0;

    // word 176
    virtual xqvs::QVSError* endIKNode() = 0;

    // word 179
    virtual xqvs::QVSError* startChildNode(const CKVIKNode& node) = 0;

    // word 180
    virtual xqvs::QVSError* endChildNode() = 0;

    // word 177
    virtual xqvs::QVSError* startIKContour(const CKVIKContour& contour) = 0;

    // word 178
    virtual xqvs::QVSError* endIKContour() = 0;

    // word 181
    virtual xqvs::QVSError* startNextContour(const CKVIKContour& contour) = 0;

    // word 182
    virtual xqvs::QVSError* endNextContour() = 0;

    // word 183
    virtual xqvs::QVSError* startIKContainedContour(const CKVIKContour& contour) = 0;

    // word 184
    virtual xqvs::QVSError* endIKContainedContour() = 0;

    // word 185
    virtual xqvs::QVSError* startIKState(const CKVIKState& state) = 0;

    // word 186
    virtual xqvs::QVSError* startState(const CKVIKState& state) = 0;

    // word 187
    virtual xqvs::QVSError* startPin(const IntegerPoint& integerPoint) = 0;

    // word 188
    virtual xqvs::QVSError* startDataPoint(const IntegerPoint& integerPoint) = 0;

    // word 189
    virtual xqvs::QVSError* startPublishItem(uint32_t publishSize, uint32_t publishTime,
                                             bool publishDebug) = 0;

    // word 190
    virtual xqvs::QVSError* startPrivateDataItem(const char* owner, uint32_t ref) = 0;

    // word 191
    virtual xqvs::QVSError* endPrivateDataItem() = 0;

    // words 192 and 193: the whole element
    virtual xqvs::QVSError* startExternal(const char* href) = 0;

    // word 16
    virtual xqvs::QVSError* edgeMoveTo(const FixedCoordinate& x, const FixedCoordinate& y) = 0;

    // word 17
    virtual xqvs::QVSError* cubicsMoveTo(const FixedCoordinate& x, const FixedCoordinate& y) = 0;

    // word 14
    virtual xqvs::QVSError* startCubicsSegment(const FixedCoordinate& x1, const FixedCoordinate& y1,
                                               const FixedCoordinate& x2, const FixedCoordinate& y2,
                                               const FixedCoordinate& x3, const FixedCoordinate& y3,
                                               const FixedCoordinate* optionalX,
                                               const FixedCoordinate* optionalY) = 0;

    // word 15
    virtual xqvs::QVSError* endCubicsSegment(const FixedCoordinate* optionalX,
                                             const FixedCoordinate* optionalY) = 0;

    // word 20
    virtual xqvs::QVSError* cubicsSegmentPoint(const FixedCoordinate& x, const FixedCoordinate& y,
                                               bool upperCase, bool letterP) = 0;

    // word 18
    virtual xqvs::QVSError* edgeLineTo(const FixedCoordinate& x, const FixedCoordinate& y,
                                       bool alternateForm, bool styleBit0, bool styleBit1,
                                       bool styleBit2) = 0;

    // word 19
    virtual xqvs::QVSError* edgeQuadraticCurveTo(const FixedCoordinate& x1, const FixedCoordinate& y1,
                                                 const FixedCoordinate& x2, const FixedCoordinate& y2,
                                                 bool alternateForm, bool styleBit0, bool styleBit1,
                                                 bool styleBit2) = 0;

    // word 195
    virtual xqvs::QVSError* startForeignElement(const char* localName, CRNPrivAttrs* attributes,
                                                const char* prefix, const char* namespaceURI) = 0;

    // word 196
    virtual xqvs::QVSError* endForeignElement(const char* localName, const char* prefix,
                                              const char* namespaceURI) = 0;

    // word 201
    virtual xqvs::QVSError* startDOMGradientMesh(const CKVElementAttrs& element, int32_t top,
                                                 int32_t left, int32_t right, int32_t bottom) = 0;

    // word 202
    virtual xqvs::QVSError* endDOMGradientMesh() = 0;

    // word 203
    virtual xqvs::QVSError* startDOMSoundInstance(const char* libraryItemName) = 0;

    // word 204
    virtual xqvs::QVSError* startDOMFontInstance(const char* libraryItemName) = 0;

    // word 205
    virtual xqvs::QVSError* startDOMThreeDObject(const CKVElementAttrs& element, int32_t top,
                                                 int32_t left, int32_t right, int32_t bottom,
                                                 int32_t blendMode, const CZTMatrix3D* matrix3D,
                                                 const CZTReal& rotationX, const CZTReal& rotationY,
                                                 const CZTReal& rotationZ, const CZTReal& centerPoint3DX,
                                                 const CZTReal& centerPoint3DY,
                                                 const CZTReal& centerPoint3DZ) = 0;

    // word 206
    virtual xqvs::QVSError* endDOMThreeDObject() = 0;

    // word 207
    virtual xqvs::QVSError* startMatteColor(const CZTColor& color, const CZTReal& alpha) = 0;

    // word 218
    virtual xqvs::QVSError* startPaintBrushStroke(const CKVDStrokeAttr& stroke,
                                                  int32_t paintBrushDefinition) = 0;

    // word 219
    virtual xqvs::QVSError* endPaintBrushStroke() = 0;
};

}  // namespace zent

#endif  // ZENTROVA_HANDLERS_HPP
