// Zentrova for C++ clients: the four writer proxies, each a handler interface over one
// writer suite. Included by zentrova_binding.hpp.
//
// Written by tools/ops_header.cpp from the interface lists; do not edit. C++17.
#ifndef ZENTROVA_WRITER_PROXIES_HPP
#define ZENTROVA_WRITER_PROXIES_HPP

#include <cstddef>
#include <cstdint>

#include "zentrova_handlers.hpp"

namespace zent {

// The document writer seen as an IKVDHandler: every operation calls its word of suite 6 with
// `handle` first and the operation's arguments in flat form, and returns the word's record.
// reportError and setParser call nothing; an unset oval or rectangle size gives `error`
// {2, 9, 3}; an object whose suite never loaded answers {4, 3, 3} (ClientBindingError).
class ZKVDWriterHandler : public IKVDHandler {
public:
    // Takes the class's pending allocator; loads nothing and calls nothing.
    ZKVDWriterHandler(void* handle, uint8_t sharesHandle);
    ~ZKVDWriterHandler() override;
    ZKVDWriterHandler(const ZKVDWriterHandler&) = delete;
    ZKVDWriterHandler& operator=(const ZKVDWriterHandler&) = delete;

    // Fills the class's copy of its suite: 0, the fetch's result, or 6 for a short table.
    static int32_t LoadKVDWriterSuite();
    // Objects take their allocator from the binding's hand-off; memory comes from the global heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* object);

    xqvs::QVSError* reportError(int32_t severity, xqvs::QVSError* error) override {
        const void* const arguments_[] = {&severity, &error};
        return forward(0, arguments_);
    }

    xqvs::QVSError* setParser(void* parser) override {
        const void* const arguments_[] = {&parser};
        return forward(1, arguments_);
    }

    xqvs::QVSError* setExportProperty(const char* key, const void* value) override {
        const void* const arguments_[] = {&key, &value};
        return forward(2, arguments_);
    }

    xqvs::QVSError* getExportProperty(const char* key, void* value) override {
        const void* const arguments_[] = {&key, &value};
        return forward(3, arguments_);
    }

    xqvs::QVSError* startCollection(uint32_t id) override {
        const void* const arguments_[] = {&id};
        return forward(4, arguments_);
    }

    xqvs::QVSError* endCollection(uint32_t id) override {
        const void* const arguments_[] = {&id};
        return forward(5, arguments_);
    }

    xqvs::QVSError* startDOMDocument(const CKVDocumentAttributes& document,
                                     const CKVAccessAttribGroup& access) override {
        const void* const arguments_[] = {&document, &access};
        return forward(6, arguments_);
    }

    xqvs::QVSError* endDOMDocument() override {
        return forward(7, nullptr);
    }

    xqvs::QVSError* startDOMTimeline(const char* name, uint32_t currentFrame, const char* guides) override {
        const void* const arguments_[] = {&name, &currentFrame, &guides};
        return forward(8, arguments_);
    }

    xqvs::QVSError* endDOMTimeline() override {
        return forward(9, nullptr);
    }

    xqvs::QVSError* startDOMLayer(const char* name, const CZTColor& color,
                                  int32_t parentLayerIndex, bool autoNamed, int32_t layerType,
                                  int32_t animationType, bool visible, bool locked, bool outline,
                                  bool current, const CZTReal& heightMultiplier,
                                  const CZTReal& heightLiteral, bool open,
                                  const char* poseLocations, bool isSelected, bool useOutlineView,
                                  bool transparent, uint32_t alphaPercent) override {
        const void* const arguments_[] = {&name, &color, &parentLayerIndex, &autoNamed, &layerType, &animationType, &visible, &locked, &outline, &current, &heightMultiplier, &heightLiteral, &open, &poseLocations, &isSelected, &useOutlineView, &transparent, &alphaPercent};
        return forward(10, arguments_);
    }

    xqvs::QVSError* endDOMLayer() override {
        return forward(11, nullptr);
    }

    xqvs::QVSError* startDOMFrame(const CKVFrameAttributes& frame) override {
        const void* const arguments_[] = {&frame};
        return forward(12, arguments_);
    }

    xqvs::QVSError* endDOMFrame() override {
        return forward(13, nullptr);
    }

    xqvs::QVSError* startDOMShape(const CKVElementAttrs& element, bool isDrawingObject,
                                  bool isFloating) override {
        const void* const arguments_[] = {&element, &isDrawingObject, &isFloating};
        return forward(14, arguments_);
    }

    xqvs::QVSError* endDOMShape() override {
        return forward(15, nullptr);
    }

    xqvs::QVSError* startDOMBitmapInstance(const char* libraryItemName,
                                           const CKVElementAttrs& element) override {
        const void* const arguments_[] = {&libraryItemName, &element};
        return forward(16, arguments_);
    }

    xqvs::QVSError* endDOMBitmapInstance() override {
        return forward(17, nullptr);
    }

    xqvs::QVSError* startDOMSymbolInstance(const char* libraryItemName,
                                           const CKVAccessAttribGroup& access,
                                           const CKVElementAttrs& element, int32_t symbolType,
                                           int32_t blendMode, const CZTMatrix3D* matrix3D,
                                           const CZTReal& rotationX, const CZTReal& rotationY,
                                           const CZTReal& rotationZ, const CZTReal& centerPoint3DX,
                                           const CZTReal& centerPoint3DY,
                                           const CZTReal& centerPoint3DZ, int32_t loop,
                                           uint32_t firstFrame, bool trackAsMenu,
                                           bool isExtensible, const char* animationSymbolMode,
                                           const char* animationFrameOffset) override {
        const void* const arguments_[] = {&libraryItemName, &access, &element, &symbolType, &blendMode, &matrix3D, &rotationX, &rotationY, &rotationZ, &centerPoint3DX, &centerPoint3DY, &centerPoint3DZ, &loop, &firstFrame, &trackAsMenu, &isExtensible, &animationSymbolMode, &animationFrameOffset};
        return forward(18, arguments_);
    }

    xqvs::QVSError* endDOMSymbolInstance() override {
        return forward(19, nullptr);
    }

    xqvs::QVSError* startDOMCompiledClipInstance(const char* libraryItemName,
                                                 const CKVAccessAttribGroup& access,
                                                 const CKVElementAttrs& element, int32_t uniqueID,
                                                 int32_t blendMode, bool isVisible) override {
        const void* const arguments_[] = {&libraryItemName, &access, &element, &uniqueID, &blendMode, &isVisible};
        return forward(20, arguments_);
    }

    xqvs::QVSError* endDOMCompiledClipInstance() override {
        return forward(21, nullptr);
    }

    xqvs::QVSError* startDOMComponentInstance(const char* libraryItemName,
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
                                              const char* animationFrameOffset, int32_t uniqueID) override {
        const void* const arguments_[] = {&libraryItemName, &access, &element, &symbolType, &blendMode, &matrix3D, &rotationX, &rotationY, &rotationZ, &centerPoint3DX, &centerPoint3DY, &centerPoint3DZ, &loop, &firstFrame, &trackAsMenu, &isExtensible, &animationSymbolMode, &animationFrameOffset, &uniqueID};
        return forward(22, arguments_);
    }

    xqvs::QVSError* endDOMComponentInstance() override {
        return forward(23, nullptr);
    }

    xqvs::QVSError* startDOMTLFText(const CKVElementAttrs& element, int32_t top, int32_t left,
                                    int32_t right, int32_t bottom, int32_t blendMode,
                                    const CZTMatrix3D* matrix3D, const CZTReal& rotationX,
                                    const CZTReal& rotationY, const CZTReal& rotationZ,
                                    const CZTReal& centerPoint3DX, const CZTReal& centerPoint3DY,
                                    const CZTReal& centerPoint3DZ,
                                    const char* localizationStringID, const char* variableName) override {
        const void* const arguments_[] = {&element, &top, &left, &right, &bottom, &blendMode, &matrix3D, &rotationX, &rotationY, &rotationZ, &centerPoint3DX, &centerPoint3DY, &centerPoint3DZ, &localizationStringID, &variableName};
        return forward(24, arguments_);
    }

    xqvs::QVSError* endDOMTLFText() override {
        return forward(25, nullptr);
    }

    xqvs::QVSError* starttlfTextObject(const CKVTLFTextObject& textObject) override {
        const void* const arguments_[] = {&textObject};
        return forward(26, arguments_);
    }

    xqvs::QVSError* endtlfTextObject() override {
        return forward(27, nullptr);
    }

    xqvs::QVSError* startMarkupElement(const char* referenceID, int32_t markupChildID,
                                       int32_t referenceType) override {
        const void* const arguments_[] = {&referenceID, &markupChildID, &referenceType};
        return forward(28, arguments_);
    }

    xqvs::QVSError* endMarkupElement() override {
        return forward(29, nullptr);
    }

    xqvs::QVSError* startTLFFont(const char* platformName, const char* psName, bool bold,
                                 bool italic) override {
        const void* const arguments_[] = {&platformName, &psName, &bold, &italic};
        return forward(30, arguments_);
    }

    xqvs::QVSError* startDOMGroup(const CKVElementAttrs& element) override {
        const void* const arguments_[] = {&element};
        return forward(31, arguments_);
    }

    xqvs::QVSError* endDOMGroup() override {
        return forward(32, nullptr);
    }

    xqvs::QVSError* startColorItem(const CZTColor& color, const CZTReal& alpha) override {
        const void* const arguments_[] = {&color, &alpha};
        return forward(33, arguments_);
    }

    xqvs::QVSError* startIncludeV2(const char* href, int32_t itemIcon, bool loadImmediate,
                                   const char* itemID, uint32_t lastModified) override {
        const void* const arguments_[] = {&href, &itemIcon, &loadImmediate, &itemID, &lastModified};
        return forward(34, arguments_);
    }

    xqvs::QVSError* startDOMOvalObject(const CZTReal& objectWidth, const CZTReal& objectHeight,
                                       const CZTReal& x, const CZTReal& y,
                                       const CKVElementAttrs& element, bool closePath,
                                       const CZTReal& startAngle, const CZTReal& endAngle,
                                       const CZTReal& innerRadius) override {
        const void* const arguments_[] = {&objectWidth, &objectHeight, &x, &y, &element, &closePath, &startAngle, &endAngle, &innerRadius};
        return forward(35, arguments_);
    }

    xqvs::QVSError* endDOMOvalObject() override {
        return forward(36, nullptr);
    }

    xqvs::QVSError* startDOMRectangleObject(const CZTReal& objectWidth,
                                            const CZTReal& objectHeight, const CZTReal& x,
                                            const CZTReal& y, const CKVElementAttrs& element,
                                            bool lockFlag, const CZTReal& topLeftRadius,
                                            const CZTReal& topRightRadius,
                                            const CZTReal& bottomLeftRadius,
                                            const CZTReal& bottomRightRadius) override {
        const void* const arguments_[] = {&objectWidth, &objectHeight, &x, &y, &element, &lockFlag, &topLeftRadius, &topRightRadius, &bottomLeftRadius, &bottomRightRadius};
        return forward(37, arguments_);
    }

    xqvs::QVSError* endDOMRectangleObject() override {
        return forward(38, nullptr);
    }

    xqvs::QVSError* startDOMInputTextV2(const CKVDDOMTextAbstract& text,
                                        const CKVAccessAttribGroup& access, uint32_t maxCharacters,
                                        bool scrollable, bool border, const char* variableName,
                                        bool renderAsHTML, int32_t lineType) override {
        const void* const arguments_[] = {&text, &access, &maxCharacters, &scrollable, &border, &variableName, &renderAsHTML, &lineType};
        return forward(39, arguments_);
    }

    xqvs::QVSError* endDOMInputText() override {
        return forward(40, nullptr);
    }

    xqvs::QVSError* startDOMDynamicTextV2(const CKVDDOMTextAbstract& text,
                                          const CKVAccessAttribGroup& access, bool isSelectable,
                                          bool scrollable, bool border, const char* variableName,
                                          bool renderAsHTML, int32_t lineType) override {
        const void* const arguments_[] = {&text, &access, &isSelectable, &scrollable, &border, &variableName, &renderAsHTML, &lineType};
        return forward(41, arguments_);
    }

    xqvs::QVSError* endDOMDynamicText() override {
        return forward(42, nullptr);
    }

    xqvs::QVSError* startDOMStaticTextV2(const CKVDDOMTextAbstract& text,
                                         const CKVAccessAttribGroup& access, int32_t orientation,
                                         bool isSelectable) override {
        const void* const arguments_[] = {&text, &access, &orientation, &isSelectable};
        return forward(43, arguments_);
    }

    xqvs::QVSError* endDOMStaticText() override {
        return forward(44, nullptr);
    }

    xqvs::QVSError* startCustomEase(int32_t target) override {
        const void* const arguments_[] = {&target};
        return forward(45, arguments_);
    }

    xqvs::QVSError* endCustomEase() override {
        return forward(46, nullptr);
    }

    xqvs::QVSError* startDOMTextAttrs(bool aliasText, int32_t alignment, bool autoKern, bool bold,
                                      int32_t characterPosition, const char* face,
                                      const char* webFontInfo, const CZTColor& fillColor,
                                      const CZTReal& alpha, const CZTReal& indent, bool italic,
                                      const CZTReal& leftMargin, const CZTReal& letterSpacing,
                                      const CZTReal& lineSpacing, const CZTReal& lineHeight,
                                      const CZTReal& rightMargin, const CZTReal& size,
                                      int32_t bitmapSize, const char* target, const char* url,
                                      bool rotation, bool useScreenSpacing) override {
        const void* const arguments_[] = {&aliasText, &alignment, &autoKern, &bold, &characterPosition, &face, &webFontInfo, &fillColor, &alpha, &indent, &italic, &leftMargin, &letterSpacing, &lineSpacing, &lineHeight, &rightMargin, &size, &bitmapSize, &target, &url, &rotation, &useScreenSpacing};
        return forward(47, arguments_);
    }

    xqvs::QVSError* startDOMTextRun() override {
        return forward(48, nullptr);
    }

    xqvs::QVSError* endDOMTextRun() override {
        return forward(49, nullptr);
    }

    xqvs::QVSError* rawXMLText(const char* text, int32_t length) override {
        const void* const arguments_[] = {&text, &length};
        return forward(50, arguments_);
    }

    xqvs::QVSError* characters(const char* text, int32_t length) override {
        const void* const arguments_[] = {&text, &length};
        return forward(51, arguments_);
    }

    xqvs::QVSError* cdata(const char* text, int32_t length) override {
        const void* const arguments_[] = {&text, &length};
        return forward(52, arguments_);
    }

    xqvs::QVSError* startDOMVideoInstance(const char* libraryItemName,
                                          const CKVElementAttrs& element, bool hasMedia,
                                          int32_t frameLeft, int32_t frameTop, int32_t frameRight,
                                          int32_t frameBottom) override {
        const void* const arguments_[] = {&libraryItemName, &element, &hasMedia, &frameLeft, &frameTop, &frameRight, &frameBottom};
        return forward(53, arguments_);
    }

    xqvs::QVSError* endDOMVideoInstance() override {
        return forward(54, nullptr);
    }

    xqvs::QVSError* startDOMVideoDeprecatedInstance(const char* libraryItemName,
                                                    const CKVElementAttrs& element) override {
        const void* const arguments_[] = {&libraryItemName, &element};
        return forward(55, arguments_);
    }

    xqvs::QVSError* endDOMVideoDeprecatedInstance() override {
        return forward(56, nullptr);
    }

    xqvs::QVSError* startPoint(const CZTReal& x, const CZTReal& y) override {
        const void* const arguments_[] = {&x, &y};
        return forward(57, arguments_);
    }

    xqvs::QVSError* startColor(const CZTColor& tintColor, const CZTReal& brightness,
                               const CZTReal& tintMultiplier, const CZTReal& alphaMultiplier,
                               const CZTReal& redMultiplier, const CZTReal& blueMultiplier,
                               const CZTReal& greenMultiplier, const CZTReal& alphaOffset,
                               const CZTReal& redOffset, const CZTReal& blueOffset,
                               const CZTReal& greenOffset) override {
        const void* const arguments_[] = {&tintColor, &brightness, &tintMultiplier, &alphaMultiplier, &redMultiplier, &blueMultiplier, &greenMultiplier, &alphaOffset, &redOffset, &blueOffset, &greenOffset};
        return forward(58, arguments_);
    }

    xqvs::QVSError* startDOMCompiledClipItem(const CKVDDOMMediaItem& item,
                                             const CKVItemPropsAtts& properties,
                                             int32_t playerVersion, int32_t dravelVersion,
                                             const char* swcPath, const char* rootSymbolLinkageID,
                                             int32_t movieRectLeft, int32_t movieRectTop,
                                             int32_t movieRectRight, int32_t movieRectBottom,
                                             bool save, const char* hashKey) override {
        const void* const arguments_[] = {&item, &properties, &playerVersion, &dravelVersion, &swcPath, &rootSymbolLinkageID, &movieRectLeft, &movieRectTop, &movieRectRight, &movieRectBottom, &save, &hashKey};
        return forward(59, arguments_);
    }

    xqvs::QVSError* endDOMCompiledClipItem() override {
        return forward(60, nullptr);
    }

    xqvs::QVSError* startDOMComponentItem(const CKVDDOMItem& item,
                                          const CKVItemPropsAtts& properties, int32_t symbolType,
                                          const CZTReal& scaleGridLeft,
                                          const CZTReal& scaleGridTop,
                                          const CZTReal& scaleGridRight,
                                          const CZTReal& scaleGridBottom, uint32_t lastModified,
                                          bool hasValidCenterPoint, uint32_t lastUniqueIdentifier,
                                          bool isQuivComponent, bool isSpriteSubclass,
                                          const IntegerPoint& transformCenterPoint) override {
        const void* const arguments_[] = {&item, &properties, &symbolType, &scaleGridLeft, &scaleGridTop, &scaleGridRight, &scaleGridBottom, &lastModified, &hasValidCenterPoint, &lastUniqueIdentifier, &isQuivComponent, &isSpriteSubclass, &transformCenterPoint};
        return forward(61, arguments_);
    }

    xqvs::QVSError* endDOMComponentItem() override {
        return forward(62, nullptr);
    }

    xqvs::QVSError* startDOMComponentItemV2(const CKVDDOMItem& item,
                                            const CKVItemPropsAtts& properties, int32_t symbolType,
                                            const CZTReal& scaleGridLeft,
                                            const CZTReal& scaleGridTop,
                                            const CZTReal& scaleGridRight,
                                            const CZTReal& scaleGridBottom, uint32_t lastModified,
                                            bool hasValidCenterPoint,
                                            uint32_t lastUniqueIdentifier, bool isQuivComponent,
                                            bool isSpriteSubclass,
                                            const IntegerPoint& transformCenterPoint,
                                            const char* sourceItemID) override {
        const void* const arguments_[] = {&item, &properties, &symbolType, &scaleGridLeft, &scaleGridTop, &scaleGridRight, &scaleGridBottom, &lastModified, &hasValidCenterPoint, &lastUniqueIdentifier, &isQuivComponent, &isSpriteSubclass, &transformCenterPoint, &sourceItemID};
        return forward(63, arguments_);
    }

    xqvs::QVSError* endDOMComponentItemV2() override {
        return forward(64, nullptr);
    }

    xqvs::QVSError* startDOMFontItemV2(const CKVDDOMItem& item, const char* font, uint32_t id,
                                       bool bold, bool italic, bool bitmap, const CZTReal& size,
                                       uint32_t sourceLastImported, bool includeFontVariants,
                                       bool isDefineFont4, const char* embeddedCharacters,
                                       const char* embedRanges, int32_t bitmapSize) override {
        const void* const arguments_[] = {&item, &font, &id, &bold, &italic, &bitmap, &size, &sourceLastImported, &includeFontVariants, &isDefineFont4, &embeddedCharacters, &embedRanges, &bitmapSize};
        return forward(65, arguments_);
    }

    xqvs::QVSError* endDOMFontItem() override {
        return forward(66, nullptr);
    }

    xqvs::QVSError* startDOMFolderItem(const CKVDDOMItem& item, bool isExpanded) override {
        const void* const arguments_[] = {&item, &isExpanded};
        return forward(67, arguments_);
    }

    xqvs::QVSError* endDOMFolderItem() override {
        return forward(68, nullptr);
    }

    xqvs::QVSError* startDOMSymbolItem(const CKVDDOMItem& item, int32_t symbolType,
                                       const CZTReal& scaleGridLeft, const CZTReal& scaleGridTop,
                                       const CZTReal& scaleGridRight,
                                       const CZTReal& scaleGridBottom, uint32_t lastModified,
                                       bool hasValidCenterPoint, uint32_t lastUniqueIdentifier,
                                       bool isQuivComponent, bool isSpriteSubclass,
                                       const IntegerPoint& transformCenterPoint) override {
        const void* const arguments_[] = {&item, &symbolType, &scaleGridLeft, &scaleGridTop, &scaleGridRight, &scaleGridBottom, &lastModified, &hasValidCenterPoint, &lastUniqueIdentifier, &isQuivComponent, &isSpriteSubclass, &transformCenterPoint};
        return forward(69, arguments_);
    }

    xqvs::QVSError* endDOMSymbolItem() override {
        return forward(70, nullptr);
    }

    xqvs::QVSError* startDOMSymbolItemV2(const CKVDDOMItem& item, int32_t symbolType,
                                         const CZTReal& scaleGridLeft, const CZTReal& scaleGridTop,
                                         const CZTReal& scaleGridRight,
                                         const CZTReal& scaleGridBottom, uint32_t lastModified,
                                         bool hasValidCenterPoint, uint32_t lastUniqueIdentifier,
                                         bool isQuivComponent, bool isSpriteSubclass,
                                         const IntegerPoint& transformCenterPoint,
                                         const char* sourceItemID) override {
        const void* const arguments_[] = {&item, &symbolType, &scaleGridLeft, &scaleGridTop, &scaleGridRight, &scaleGridBottom, &lastModified, &hasValidCenterPoint, &lastUniqueIdentifier, &isQuivComponent, &isSpriteSubclass, &transformCenterPoint, &sourceItemID};
        return forward(71, arguments_);
    }

    xqvs::QVSError* endDOMSymbolItemV2() override {
        return forward(72, nullptr);
    }

    xqvs::QVSError* startDOMBitmapItem(const CKVDDOMMediaItem& item, bool allowSmoothing,
                                       bool useDeblocking, int32_t quality,
                                       bool useImportedJPEGData, int32_t compressionType,
                                       int32_t originalCompressionType, const char* href,
                                       const char* bitmapDataHRef, int32_t frameLeft,
                                       int32_t frameTop, int32_t frameRight, int32_t frameBottom,
                                       bool isJPEG) override {
        const void* const arguments_[] = {&item, &allowSmoothing, &useDeblocking, &quality, &useImportedJPEGData, &compressionType, &originalCompressionType, &href, &bitmapDataHRef, &frameLeft, &frameTop, &frameRight, &frameBottom, &isJPEG};
        return forward(73, arguments_);
    }

    xqvs::QVSError* endDOMBitmapItem() override {
        return forward(74, nullptr);
    }

    xqvs::QVSError* startDOMSoundItem(const CKVDDOMMediaItem& item, const char* href,
                                      const char* soundDataHRef, const char* deviceSoundHRef,
                                      int32_t format, int32_t sampleCount, int32_t exportFormat,
                                      int32_t exportBits, int32_t dataLength, bool exportNative,
                                      int32_t cacheFormat, int32_t cachedSampleCount,
                                      bool use8kSampleRate, int32_t compressionFormat,
                                      int32_t originalCompressionFormat) override {
        const void* const arguments_[] = {&item, &href, &soundDataHRef, &deviceSoundHRef, &format, &sampleCount, &exportFormat, &exportBits, &dataLength, &exportNative, &cacheFormat, &cachedSampleCount, &use8kSampleRate, &compressionFormat, &originalCompressionFormat};
        return forward(75, arguments_);
    }

    xqvs::QVSError* endDOMSoundItem() override {
        return forward(76, nullptr);
    }

    xqvs::QVSError* startDOMVideoItem(const CKVDDOMMediaItem& item, const char* href,
                                      const char* videoDataHRef, int32_t videoType,
                                      const CZTReal& fps, const CZTReal& rate, int32_t bits,
                                      const CZTReal& channels, int32_t width, int32_t height,
                                      const CZTReal& length, bool isSpecial,
                                      bool hasBundledDeviceVideo,
                                      const char* bundledSourceFilepath,
                                      const char* bundledVideoData) override {
        const void* const arguments_[] = {&item, &href, &videoDataHRef, &videoType, &fps, &rate, &bits, &channels, &width, &height, &length, &isSpecial, &hasBundledDeviceVideo, &bundledSourceFilepath, &bundledVideoData};
        return forward(77, arguments_);
    }

    xqvs::QVSError* endDOMVideoItem() override {
        return forward(78, nullptr);
    }

    xqvs::QVSError* startDOMVideoDeprecatedItem(const CKVDDOMMediaItem& item, const char* href) override {
        const void* const arguments_[] = {&item, &href};
        return forward(79, arguments_);
    }

    xqvs::QVSError* endDOMVideoDeprecatedItem() override {
        return forward(80, nullptr);
    }

    xqvs::QVSError* startPath(const char* data, int32_t winding) override {
        const void* const arguments_[] = {&data, &winding};
        return forward(81, arguments_);
    }

    xqvs::QVSError* endPath() override {
        return forward(82, nullptr);
    }

    xqvs::QVSError* startPathData() override {
        return forward(83, nullptr);
    }

    xqvs::QVSError* moveTo(const CZTReal& x, const CZTReal& y, uint32_t relative) override {
        const void* const arguments_[] = {&x, &y, &relative};
        return forward(84, arguments_);
    }

    xqvs::QVSError* lineTo(const CZTReal& x, const CZTReal& y, uint32_t direction,
                           uint32_t relative) override {
        const void* const arguments_[] = {&x, &y, &direction, &relative};
        return forward(85, arguments_);
    }

    xqvs::QVSError* quadraticCurveTo(const CZTReal& controlX, const CZTReal& controlY,
                                     const CZTReal& x, const CZTReal& y, bool hasControlPoint,
                                     uint32_t relative) override {
        const void* const arguments_[] = {&controlX, &controlY, &x, &y, &hasControlPoint, &relative};
        return forward(86, arguments_);
    }

    xqvs::QVSError* cubicCurveTo(const CZTReal& control1X, const CZTReal& control1Y,
                                 const CZTReal& control2X, const CZTReal& control2Y,
                                 const CZTReal& x, const CZTReal& y, bool hasFirstControlPoint,
                                 uint32_t relative) override {
        const void* const arguments_[] = {&control1X, &control1Y, &control2X, &control2Y, &x, &y, &hasFirstControlPoint, &relative};
        return forward(87, arguments_);
    }

    xqvs::QVSError* closePath() override {
        return forward(88, nullptr);
    }

    xqvs::QVSError* endPathData() override {
        return forward(89, nullptr);
    }

    xqvs::QVSError* startMatrix(const CZTMatrix& matrix) override {
        const void* const arguments_[] = {&matrix};
        return forward(90, arguments_);
    }

    xqvs::QVSError* startSolidColor(const CZTColor& color, const CZTReal& alpha,
                                    uint16_t colorReferenceID) override {
        const void* const arguments_[] = {&color, &alpha, &colorReferenceID};
        return forward(91, arguments_);
    }

    xqvs::QVSError* startLinearGradient(const CZTGradient& gradient, uint32_t colorReferenceID) override {
        const void* const arguments_[] = {&gradient, &colorReferenceID};
        return forward(92, arguments_);
    }

    xqvs::QVSError* endLinearGradient() override {
        return forward(93, nullptr);
    }

    xqvs::QVSError* startRadialGradient(const CZTGradient& gradient, uint16_t colorReferenceID) override {
        const void* const arguments_[] = {&gradient, &colorReferenceID};
        return forward(94, arguments_);
    }

    xqvs::QVSError* endRadialGradient() override {
        return forward(95, nullptr);
    }

    xqvs::QVSError* startBitmapFill(const char* bitmapPath, bool bitmapIsClipped) override {
        const void* const arguments_[] = {&bitmapPath, &bitmapIsClipped};
        return forward(96, arguments_);
    }

    xqvs::QVSError* endBitmapFill() override {
        return forward(97, nullptr);
    }

    xqvs::QVSError* startAdjustColorFilter(const CZTReal& brightness, const CZTReal& contrast,
                                           const CZTReal& saturation, const CZTReal& hue,
                                           bool isEnabled) override {
        const void* const arguments_[] = {&brightness, &contrast, &saturation, &hue, &isEnabled};
        return forward(98, arguments_);
    }

    xqvs::QVSError* startDropShadowFilter(const CKVDFilterCommon& filter, const CZTColor& color,
                                          const CZTReal& alpha, const CZTReal& angle,
                                          const CZTReal& distance, bool hideObject, bool inner) override {
        const void* const arguments_[] = {&filter, &color, &alpha, &angle, &distance, &hideObject, &inner};
        return forward(99, arguments_);
    }

    xqvs::QVSError* startBlurFilter(const CKVDFilterCommon& filter) override {
        const void* const arguments_[] = {&filter};
        return forward(100, arguments_);
    }

    xqvs::QVSError* startBevelFilter(const CKVDFilterCommon& filter,
                                     const CZTColor& highlightColor, const CZTColor& shadowColor,
                                     const CZTReal& angle, const CZTReal& distance,
                                     const CZTReal& highlightAlpha, const CZTReal& shadowAlpha,
                                     int32_t type) override {
        const void* const arguments_[] = {&filter, &highlightColor, &shadowColor, &angle, &distance, &highlightAlpha, &shadowAlpha, &type};
        return forward(101, arguments_);
    }

    xqvs::QVSError* startGlowFilter(const CKVDFilterCommon& filter, const CZTColor& color,
                                    const CZTReal& alpha, bool inner) override {
        const void* const arguments_[] = {&filter, &color, &alpha, &inner};
        return forward(102, arguments_);
    }

    xqvs::QVSError* startGradientBevelFilter(const CKVDFilterCommon& filter,
                                             const CKVGradientFilterExtras& extras) override {
        const void* const arguments_[] = {&filter, &extras};
        return forward(103, arguments_);
    }

    xqvs::QVSError* endGradientBevelFilter() override {
        return forward(104, nullptr);
    }

    xqvs::QVSError* startGradientGlowFilter(const CKVDFilterCommon& filter,
                                            const CKVGradientFilterExtras& extras) override {
        const void* const arguments_[] = {&filter, &extras};
        return forward(105, arguments_);
    }

    xqvs::QVSError* endGradientGlowFilter() override {
        return forward(106, nullptr);
    }

    xqvs::QVSError* startGradientEntry(const CZTReal& ratio, const CZTColor& color,
                                       const CZTReal& alpha) override {
        const void* const arguments_[] = {&ratio, &color, &alpha};
        return forward(107, arguments_);
    }

    xqvs::QVSError* startDashedStroke(const CKVDStrokeAttr& stroke, const CZTReal& dash1,
                                      const CZTReal& dash2) override {
        const void* const arguments_[] = {&stroke, &dash1, &dash2};
        return forward(108, arguments_);
    }

    xqvs::QVSError* endDashedStroke() override {
        return forward(109, nullptr);
    }

    xqvs::QVSError* startDottedStroke(const CKVDStrokeAttr& stroke, const CZTReal& dotSpace) override {
        const void* const arguments_[] = {&stroke, &dotSpace};
        return forward(110, arguments_);
    }

    xqvs::QVSError* endDottedStroke() override {
        return forward(111, nullptr);
    }

    xqvs::QVSError* startHatchedStroke(const CKVDStrokeAttr& stroke,
                                       const HatchedStrokeParams& hatch) override {
        const void* const arguments_[] = {&stroke, &hatch};
        return forward(112, arguments_);
    }

    xqvs::QVSError* endHatchedStroke() override {
        return forward(113, nullptr);
    }

    xqvs::QVSError* startRaggedStroke(const CKVDStrokeAttr& stroke, int32_t pattern,
                                      int32_t waveHeight, int32_t waveLength) override {
        const void* const arguments_[] = {&stroke, &pattern, &waveHeight, &waveLength};
        return forward(114, arguments_);
    }

    xqvs::QVSError* endRaggedStroke() override {
        return forward(115, nullptr);
    }

    xqvs::QVSError* startStippleStroke(const CKVDStrokeAttr& stroke, int32_t density,
                                       int32_t dotSize, int32_t variation) override {
        const void* const arguments_[] = {&stroke, &density, &dotSize, &variation};
        return forward(116, arguments_);
    }

    xqvs::QVSError* endStippleStroke() override {
        return forward(117, nullptr);
    }

    xqvs::QVSError* startSolidStroke(const CKVDStrokeAttr& stroke, int32_t solidStyle) override {
        const void* const arguments_[] = {&stroke, &solidStyle};
        return forward(118, arguments_);
    }

    xqvs::QVSError* endSolidStroke() override {
        return forward(119, nullptr);
    }

    xqvs::QVSError* startSoundEnvelope() override {
        return forward(120, nullptr);
    }

    xqvs::QVSError* endSoundEnvelope() override {
        return forward(121, nullptr);
    }

    xqvs::QVSError* startSoundEnvelopePoint(const CKVSoundEnvelopePointAttrs& point) override {
        const void* const arguments_[] = {&point};
        return forward(122, arguments_);
    }

    xqvs::QVSError* startFillStyle(uint32_t index) override {
        const void* const arguments_[] = {&index};
        return forward(123, arguments_);
    }

    xqvs::QVSError* endFillStyle() override {
        return forward(124, nullptr);
    }

    xqvs::QVSError* startStrokeStyle(uint32_t index) override {
        const void* const arguments_[] = {&index};
        return forward(125, arguments_);
    }

    xqvs::QVSError* endStrokeStyle() override {
        return forward(126, nullptr);
    }

    xqvs::QVSError* startEdge(uint32_t fillStyle0, uint32_t fillStyle1, uint32_t strokeStyle,
                              const char* edges, const char* cubics) override {
        const void* const arguments_[] = {&fillStyle0, &fillStyle1, &strokeStyle, &edges, &cubics};
        return forward(127, arguments_);
    }

    xqvs::QVSError* endEdge() override {
        return forward(128, nullptr);
    }

    xqvs::QVSError* startTask(const char* description, const char* script) override {
        const void* const arguments_[] = {&description, &script};
        return forward(129, arguments_);
    }

    xqvs::QVSError* startPD(const char* n, int32_t t, const char* v) override {
        const void* const arguments_[] = {&n, &t, &v};
        return forward(130, arguments_);
    }

    xqvs::QVSError* startSolidSwatchItem(const CZTColor& color, const CZTReal& alpha,
                                         const CZTReal& hue, const CZTReal& saturation,
                                         const CZTReal& brightness, uint16_t id, const char* name) override {
        const void* const arguments_[] = {&color, &alpha, &hue, &saturation, &brightness, &id, &name};
        return forward(131, arguments_);
    }

    xqvs::QVSError* endSolidSwatchItem() override {
        return forward(132, nullptr);
    }

    xqvs::QVSError* startLinearGradientSwatchItem(int32_t spreadMethod,
                                                  int32_t interpolationMethod, uint32_t id,
                                                  const char* name) override {
        const void* const arguments_[] = {&spreadMethod, &interpolationMethod, &id, &name};
        return forward(133, arguments_);
    }

    xqvs::QVSError* endLinearGradientSwatchItem() override {
        return forward(134, nullptr);
    }

    xqvs::QVSError* startRadialGradientSwatchItem(int32_t spreadMethod,
                                                  int32_t interpolationMethod,
                                                  const CZTReal& focalPointRatio, uint16_t id,
                                                  const char* name) override {
        const void* const arguments_[] = {&spreadMethod, &interpolationMethod, &focalPointRatio, &id, &name};
        return forward(135, arguments_);
    }

    xqvs::QVSError* endRadialGradientSwatchItem() override {
        return forward(136, nullptr);
    }

    xqvs::QVSError* startPrinterSettings(int32_t pageMarginLeft, int32_t pageMarginTop,
                                         int32_t pageMarginRight, int32_t pageMarginBottom,
                                         int32_t storyBoardMargin, bool centerHorizontal,
                                         bool centerVertical, bool disablePostscript,
                                         const CZTReal& scale, int32_t layout,
                                         int32_t framesToPrint, bool labelPages,
                                         int32_t frameCountAcrossPage, int32_t platform,
                                         const char* modeData, const char* namesData) override {
        const void* const arguments_[] = {&pageMarginLeft, &pageMarginTop, &pageMarginRight, &pageMarginBottom, &storyBoardMargin, &centerHorizontal, &centerVertical, &disablePostscript, &scale, &layout, &framesToPrint, &labelPages, &frameCountAcrossPage, &platform, &modeData, &namesData};
        return forward(137, arguments_);
    }

    xqvs::QVSError* startEncoderSettings(int32_t importAudio, int32_t syncVideo,
                                         uint32_t dropRatio, uint32_t quality, uint32_t scale,
                                         uint32_t keyframes) override {
        const void* const arguments_[] = {&importAudio, &syncVideo, &dropRatio, &quality, &scale, &keyframes};
        return forward(138, arguments_);
    }

    xqvs::QVSError* endEncoderSettings() override {
        return forward(139, nullptr);
    }

    xqvs::QVSError* startNodes(int32_t index, uint32_t size, uint32_t frml, int32_t flags) override {
        const void* const arguments_[] = {&index, &size, &frml, &flags};
        return forward(140, arguments_);
    }

    xqvs::QVSError* endNodes() override {
        return forward(141, nullptr);
    }

    xqvs::QVSError* startVideoDataHRefs(const char* href) override {
        const void* const arguments_[] = {&href};
        return forward(142, arguments_);
    }

    xqvs::QVSError* startSwcItem(const char* name, const char* implementation, uint32_t version,
                                 bool isTopLevel, const char* intrinsicClass,
                                 const char* intrinsicScript) override {
        const void* const arguments_[] = {&name, &implementation, &version, &isTopLevel, &intrinsicClass, &intrinsicScript};
        return forward(143, arguments_);
    }

    xqvs::QVSError* endSwcItem() override {
        return forward(144, nullptr);
    }

    xqvs::QVSError* startSwc(const char* hashKey, const char* href) override {
        const void* const arguments_[] = {&hashKey, &href};
        return forward(145, arguments_);
    }

    xqvs::QVSError* endSwc() override {
        return forward(146, nullptr);
    }

    xqvs::QVSError* startClassDefinition(const char* value) override {
        const void* const arguments_[] = {&value};
        return forward(147, arguments_);
    }

    xqvs::QVSError* startIncludesItem(const char* name, const char* implementation,
                                      uint32_t version, bool isTopLevel,
                                      const char* intrinsicClass, const char* intrinsicScript) override {
        const void* const arguments_[] = {&name, &implementation, &version, &isTopLevel, &intrinsicClass, &intrinsicScript};
        return forward(148, arguments_);
    }

    xqvs::QVSError* endIncludesItem() override {
        return forward(149, nullptr);
    }

    xqvs::QVSError* startAssetMapItem(const char* key) override {
        const void* const arguments_[] = {&key};
        return forward(150, arguments_);
    }

    xqvs::QVSError* endAssetMapItem() override {
        return forward(151, nullptr);
    }

    xqvs::QVSError* startBitmap(uint32_t rowByteCount, int32_t colorDepth, uint32_t width,
                                uint32_t height, int32_t frameLeft, int32_t frameTop,
                                int32_t frameRight, int32_t frameBottom, bool isTransparent,
                                bool isCompressed, const char* href) override {
        const void* const arguments_[] = {&rowByteCount, &colorDepth, &width, &height, &frameLeft, &frameTop, &frameRight, &frameBottom, &isTransparent, &isCompressed, &href};
        return forward(152, arguments_);
    }

    xqvs::QVSError* endBitmap() override {
        return forward(153, nullptr);
    }

    xqvs::QVSError* startCustomIcon(uint32_t rowByteCount, int32_t colorDepth, uint32_t width,
                                    uint32_t height, int32_t frameLeft, int32_t frameTop,
                                    int32_t frameRight, int32_t frameBottom, bool isTransparent,
                                    bool isCompressed, const char* href) override {
        const void* const arguments_[] = {&rowByteCount, &colorDepth, &width, &height, &frameLeft, &frameTop, &frameRight, &frameBottom, &isTransparent, &isCompressed, &href};
        return forward(154, arguments_);
    }

    xqvs::QVSError* endCustomIcon() override {
        return forward(155, nullptr);
    }

    xqvs::QVSError* startExportAfterItem(const char* name, const char* implementation,
                                         uint32_t version, bool isTopLevel,
                                         const char* intrinsicClass, const char* intrinsicScript) override {
        const void* const arguments_[] = {&name, &implementation, &version, &isTopLevel, &intrinsicClass, &intrinsicScript};
        return forward(156, arguments_);
    }

    xqvs::QVSError* endExportAfterItem() override {
        return forward(157, nullptr);
    }

    xqvs::QVSError* startMorphShape(int32_t acceleration, int32_t mappingType) override {
        const void* const arguments_[] = {&acceleration, &mappingType};
        return forward(158, arguments_);
    }

    xqvs::QVSError* endMorphShape() override {
        return forward(159, nullptr);
    }

    xqvs::QVSError* startMorphSegment(const IntegerPoint& startPointA,
                                      const IntegerPoint& startPointB, int32_t strokeIndex1,
                                      int32_t strokeIndex2, int32_t fillIndex1, int32_t fillIndex2) override {
        const void* const arguments_[] = {&startPointA, &startPointB, &strokeIndex1, &strokeIndex2, &fillIndex1, &fillIndex2};
        return forward(160, arguments_);
    }

    xqvs::QVSError* endMorphSegment() override {
        return forward(161, nullptr);
    }

    xqvs::QVSError* startDravel(const char* breakpoints, const char* offsets, const char* href) override {
        const void* const arguments_[] = {&breakpoints, &offsets, &href};
        return forward(162, arguments_);
    }

    xqvs::QVSError* endDravel() override {
        return forward(163, nullptr);
    }

    xqvs::QVSError* startFramescript(const char* language, const char* breakpoints,
                                     const char* offsets, const char* href) override {
        const void* const arguments_[] = {&language, &breakpoints, &offsets, &href};
        return forward(164, arguments_);
    }

    xqvs::QVSError* endFramescript() override {
        return forward(165, nullptr);
    }

    xqvs::QVSError* startMorphCurves(const IntegerPoint& controlPointA,
                                     const IntegerPoint& anchorPointA,
                                     const IntegerPoint& controlPointB,
                                     const IntegerPoint& anchorPointB, bool isLine) override {
        const void* const arguments_[] = {&controlPointA, &anchorPointA, &controlPointB, &anchorPointB, &isLine};
        return forward(166, arguments_);
    }

    xqvs::QVSError* startMorphHint(const IntegerPoint& startPoint, const IntegerPoint& endPoint,
                                   int32_t key) override {
        const void* const arguments_[] = {&startPoint, &endPoint, &key};
        return forward(167, arguments_);
    }

    xqvs::QVSError* startIKTree(const CKVIKTree& tree) override {
        const void* const arguments_[] = {&tree};
        return forward(168, arguments_);
    }

    xqvs::QVSError* endIKTree() override {
        return forward(169, nullptr);
    }

    xqvs::QVSError* startIKNode(const CKVIKNode& node) override {
        const void* const arguments_[] = {&node};
        return forward(170, arguments_);
    }

    xqvs::QVSError* endIKNode() override {
        return forward(171, nullptr);
    }

    xqvs::QVSError* startChildNode(const CKVIKNode& node) override {
        const void* const arguments_[] = {&node};
        return forward(172, arguments_);
    }

    xqvs::QVSError* endChildNode() override {
        return forward(173, nullptr);
    }

    xqvs::QVSError* startIKContour(const CKVIKContour& contour) override {
        const void* const arguments_[] = {&contour};
        return forward(174, arguments_);
    }

    xqvs::QVSError* endIKContour() override {
        return forward(175, nullptr);
    }

    xqvs::QVSError* startNextContour(const CKVIKContour& contour) override {
        const void* const arguments_[] = {&contour};
        return forward(176, arguments_);
    }

    xqvs::QVSError* endNextContour() override {
        return forward(177, nullptr);
    }

    xqvs::QVSError* startIKContainedContour(const CKVIKContour& contour) override {
        const void* const arguments_[] = {&contour};
        return forward(178, arguments_);
    }

    xqvs::QVSError* endIKContainedContour() override {
        return forward(179, nullptr);
    }

    xqvs::QVSError* startIKState(const CKVIKState& state) override {
        const void* const arguments_[] = {&state};
        return forward(180, arguments_);
    }

    xqvs::QVSError* startState(const CKVIKState& state) override {
        const void* const arguments_[] = {&state};
        return forward(181, arguments_);
    }

    xqvs::QVSError* startPin(const IntegerPoint& integerPoint) override {
        const void* const arguments_[] = {&integerPoint};
        return forward(182, arguments_);
    }

    xqvs::QVSError* startDataPoint(const IntegerPoint& integerPoint) override {
        const void* const arguments_[] = {&integerPoint};
        return forward(183, arguments_);
    }

    xqvs::QVSError* startPublishItem(uint32_t publishSize, uint32_t publishTime, bool publishDebug) override {
        const void* const arguments_[] = {&publishSize, &publishTime, &publishDebug};
        return forward(184, arguments_);
    }

    xqvs::QVSError* startPrivateDataItem(const char* owner, uint32_t ref) override {
        const void* const arguments_[] = {&owner, &ref};
        return forward(185, arguments_);
    }

    xqvs::QVSError* endPrivateDataItem() override {
        return forward(186, nullptr);
    }

    xqvs::QVSError* startExternal(const char* href) override {
        const void* const arguments_[] = {&href};
        return forward(187, arguments_);
    }

    xqvs::QVSError* edgeMoveTo(const FixedCoordinate& x, const FixedCoordinate& y) override {
        const void* const arguments_[] = {&x, &y};
        return forward(188, arguments_);
    }

    xqvs::QVSError* cubicsMoveTo(const FixedCoordinate& x, const FixedCoordinate& y) override {
        const void* const arguments_[] = {&x, &y};
        return forward(189, arguments_);
    }

    xqvs::QVSError* startCubicsSegment(const FixedCoordinate& x1, const FixedCoordinate& y1,
                                       const FixedCoordinate& x2, const FixedCoordinate& y2,
                                       const FixedCoordinate& x3, const FixedCoordinate& y3,
                                       const FixedCoordinate* optionalX,
                                       const FixedCoordinate* optionalY) override {
        const void* const arguments_[] = {&x1, &y1, &x2, &y2, &x3, &y3, &optionalX, &optionalY};
        return forward(190, arguments_);
    }

    xqvs::QVSError* endCubicsSegment(const FixedCoordinate* optionalX,
                                     const FixedCoordinate* optionalY) override {
        const void* const arguments_[] = {&optionalX, &optionalY};
        return forward(191, arguments_);
    }

    xqvs::QVSError* cubicsSegmentPoint(const FixedCoordinate& x, const FixedCoordinate& y,
                                       bool upperCase, bool letterP) override {
        const void* const arguments_[] = {&x, &y, &upperCase, &letterP};
        return forward(192, arguments_);
    }

    xqvs::QVSError* edgeLineTo(const FixedCoordinate& x, const FixedCoordinate& y,
                               bool alternateForm, bool styleBit0, bool styleBit1, bool styleBit2) override {
        const void* const arguments_[] = {&x, &y, &alternateForm, &styleBit0, &styleBit1, &styleBit2};
        return forward(193, arguments_);
    }

    xqvs::QVSError* edgeQuadraticCurveTo(const FixedCoordinate& x1, const FixedCoordinate& y1,
                                         const FixedCoordinate& x2, const FixedCoordinate& y2,
                                         bool alternateForm, bool styleBit0, bool styleBit1,
                                         bool styleBit2) override {
        const void* const arguments_[] = {&x1, &y1, &x2, &y2, &alternateForm, &styleBit0, &styleBit1, &styleBit2};
        return forward(194, arguments_);
    }

    xqvs::QVSError* startForeignElement(const char* localName, CRNPrivAttrs* attributes,
                                        const char* prefix, const char* namespaceURI) override {
        const void* const arguments_[] = {&localName, &attributes, &prefix, &namespaceURI};
        return forward(195, arguments_);
    }

    xqvs::QVSError* endForeignElement(const char* localName, const char* prefix,
                                      const char* namespaceURI) override {
        const void* const arguments_[] = {&localName, &prefix, &namespaceURI};
        return forward(196, arguments_);
    }

    xqvs::QVSError* startDOMDocumentV2(const CKVDocumentAttributes2& document,
                                       const CKVAccessAttribGroup& access) override {
        const void* const arguments_[] = {&document, &access};
        return forward(197, arguments_);
    }

    xqvs::QVSError* endDOMDocumentV2() override {
        return forward(198, nullptr);
    }

    xqvs::QVSError* startDOMTimelineV2(const char* name, uint32_t currentFrame, const char* guides,
                                       const char* hrefDataBindingsFile) override {
        const void* const arguments_[] = {&name, &currentFrame, &guides, &hrefDataBindingsFile};
        return forward(199, arguments_);
    }

    xqvs::QVSError* endDOMTimelineV2() override {
        return forward(200, nullptr);
    }

    xqvs::QVSError* startDOMGradientMesh(const CKVElementAttrs& element, int32_t top, int32_t left,
                                         int32_t right, int32_t bottom) override {
        const void* const arguments_[] = {&element, &top, &left, &right, &bottom};
        return forward(201, arguments_);
    }

    xqvs::QVSError* endDOMGradientMesh() override {
        return forward(202, nullptr);
    }

    xqvs::QVSError* startDOMSoundInstance(const char* libraryItemName) override {
        const void* const arguments_[] = {&libraryItemName};
        return forward(203, arguments_);
    }

    xqvs::QVSError* startDOMFontInstance(const char* libraryItemName) override {
        const void* const arguments_[] = {&libraryItemName};
        return forward(204, arguments_);
    }

    xqvs::QVSError* startDOMThreeDObject(const CKVElementAttrs& element, int32_t top, int32_t left,
                                         int32_t right, int32_t bottom, int32_t blendMode,
                                         const CZTMatrix3D* matrix3D, const CZTReal& rotationX,
                                         const CZTReal& rotationY, const CZTReal& rotationZ,
                                         const CZTReal& centerPoint3DX,
                                         const CZTReal& centerPoint3DY,
                                         const CZTReal& centerPoint3DZ) override {
        const void* const arguments_[] = {&element, &top, &left, &right, &bottom, &blendMode, &matrix3D, &rotationX, &rotationY, &rotationZ, &centerPoint3DX, &centerPoint3DY, &centerPoint3DZ};
        return forward(205, arguments_);
    }

    xqvs::QVSError* endDOMThreeDObject() override {
        return forward(206, nullptr);
    }

    xqvs::QVSError* startDOMSymbolInstanceV2(const char* libraryItemName,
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
                                             bool bits32, bool isVisible) override {
        const void* const arguments_[] = {&libraryItemName, &access, &element, &symbolType, &blendMode, &matrix3D, &rotationX, &rotationY, &rotationZ, &centerPoint3DX, &centerPoint3DY, &centerPoint3DZ, &loop, &firstFrame, &trackAsMenu, &isExtensible, &animationSymbolMode, &animationFrameOffset, &exportAsBitmap, &bits32, &isVisible};
        return forward(207, arguments_);
    }

    xqvs::QVSError* endDOMSymbolInstanceV2() override {
        return forward(208, nullptr);
    }

    xqvs::QVSError* startDOMComponentInstanceV2(const char* libraryItemName,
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
                                                bool exportAsBitmap, bool bits32, bool isVisible) override {
        const void* const arguments_[] = {&libraryItemName, &access, &element, &symbolType, &blendMode, &matrix3D, &rotationX, &rotationY, &rotationZ, &centerPoint3DX, &centerPoint3DY, &centerPoint3DZ, &loop, &firstFrame, &trackAsMenu, &isExtensible, &animationSymbolMode, &animationFrameOffset, &uniqueID, &exportAsBitmap, &bits32, &isVisible};
        return forward(209, arguments_);
    }

    xqvs::QVSError* endDOMComponentInstanceV2() override {
        return forward(210, nullptr);
    }

    xqvs::QVSError* startDOMTLFTextV2(const CKVElementAttrs& element, int32_t top, int32_t left,
                                      int32_t right, int32_t bottom, int32_t blendMode,
                                      const CZTMatrix3D* matrix3D, const CZTReal& rotationX,
                                      const CZTReal& rotationY, const CZTReal& rotationZ,
                                      const CZTReal& centerPoint3DX, const CZTReal& centerPoint3DY,
                                      const CZTReal& centerPoint3DZ,
                                      const char* localizationStringID, const char* variableName,
                                      bool exportAsBitmap, bool bits32) override {
        const void* const arguments_[] = {&element, &top, &left, &right, &bottom, &blendMode, &matrix3D, &rotationX, &rotationY, &rotationZ, &centerPoint3DX, &centerPoint3DY, &centerPoint3DZ, &localizationStringID, &variableName, &exportAsBitmap, &bits32};
        return forward(211, arguments_);
    }

    xqvs::QVSError* endDOMTLFTextV2() override {
        return forward(212, nullptr);
    }

    xqvs::QVSError* startMatteColor(const CZTColor& color, const CZTReal& alpha) override {
        const void* const arguments_[] = {&color, &alpha};
        return forward(213, arguments_);
    }

    xqvs::QVSError* startDOMDocumentV3(const CKVDocumentAttributes3& document,
                                       const CKVAccessAttribGroup& access) override {
        const void* const arguments_[] = {&document, &access};
        return forward(214, arguments_);
    }

    xqvs::QVSError* endDOMDocumentV3() override {
        return forward(215, nullptr);
    }

    xqvs::QVSError* startConstantWidth(const CZTReal& left, const CZTReal& right) override {
        const void* const arguments_[] = {&left, &right};
        return forward(216, arguments_);
    }

    xqvs::QVSError* startVariablePointWidth() override {
        return forward(217, nullptr);
    }

    xqvs::QVSError* endVariablePointWidth() override {
        return forward(218, nullptr);
    }

    xqvs::QVSError* startWidthMarker(const CZTReal& position, const CZTReal& left,
                                     const CZTReal& right, int32_t type) override {
        const void* const arguments_[] = {&position, &left, &right, &type};
        return forward(219, arguments_);
    }

    xqvs::QVSError* startpaintbrushdefinition(int32_t index, const char* brushParam) override {
        const void* const arguments_[] = {&index, &brushParam};
        return forward(220, arguments_);
    }

    xqvs::QVSError* startPaintBrushStroke(const CKVDStrokeAttr& stroke,
                                          int32_t paintBrushDefinition) override {
        const void* const arguments_[] = {&stroke, &paintBrushDefinition};
        return forward(221, arguments_);
    }

    xqvs::QVSError* endPaintBrushStroke() override {
        return forward(222, nullptr);
    }

    xqvs::QVSAllocator* allocator;  // the client allocator the object was made with, or null
    void* handle;                   // the writer, first argument of every call
    uint8_t sharesHandle;           // 1 when another object's closing releases the writer
    xqvs::QVSError error;           // the proxy's own record: zero, or {2, 9, 3}

private:
    // Operation `operation` of the interface list with its parameters' addresses.
    xqvs::QVSError* forward(int32_t operation, const void* const* arguments);
};

// The FXG writer seen as an IFXGHandler, over suite 3. addPlaceObject and addBitmapImage call
// the object's own start and, when it succeeded, its end. Its destructor calls nothing.
class ZFXGWriterHandler : public IFXGHandler {
public:
    // Takes the class's pending allocator; loads nothing and calls nothing.
    ZFXGWriterHandler(void* handle, uint8_t sharesHandle);
    ~ZFXGWriterHandler() override;
    ZFXGWriterHandler(const ZFXGWriterHandler&) = delete;
    ZFXGWriterHandler& operator=(const ZFXGWriterHandler&) = delete;

    // Fills the class's copy of its suite: 0, the fetch's result, or 6 for a short table.
    static int32_t LoadFXGWriterSuite();
    // Objects take their allocator from the binding's hand-off; memory comes from the global heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* object);

    xqvs::QVSError* reportError(int32_t severity, xqvs::QVSError* error) override {
        const void* const arguments_[] = {&severity, &error};
        return forward(0, arguments_);
    }

    xqvs::QVSError* setParser(void* parser) override {
        const void* const arguments_[] = {&parser};
        return forward(1, arguments_);
    }

    xqvs::QVSError* setExportProperty(const char* key, const void* value) override {
        const void* const arguments_[] = {&key, &value};
        return forward(2, arguments_);
    }

    xqvs::QVSError* getExportProperty(const char* key, void* value) override {
        const void* const arguments_[] = {&key, &value};
        return forward(3, arguments_);
    }

    xqvs::QVSError* startPropertyElement(int32_t propertyId, CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&propertyId, &attributes};
        return forward(4, arguments_);
    }

    xqvs::QVSError* endPropertyElement(int32_t propertyId) override {
        const void* const arguments_[] = {&propertyId};
        return forward(5, arguments_);
    }

    xqvs::QVSError* startLibrary(CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&attributes};
        return forward(6, arguments_);
    }

    xqvs::QVSError* endLibrary() override {
        return forward(7, nullptr);
    }

    xqvs::QVSError* startDefinition(const char* name, CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&name, &attributes};
        return forward(8, arguments_);
    }

    xqvs::QVSError* endDefinition() override {
        return forward(9, nullptr);
    }

    xqvs::QVSError* startGraphic(const CFXGGroupAttributes& attrs, const CZTReal& version,
                                 const CZTReal& viewHeight, const CZTReal& viewWidth,
                                 CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&attrs, &version, &viewHeight, &viewWidth, &attributes};
        return forward(10, arguments_);
    }

    xqvs::QVSError* endGraphic() override {
        return forward(11, nullptr);
    }

    xqvs::QVSError* startPath(const CFXGGroupAttributes& attrs, int32_t winding, const char* data,
                              CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&attrs, &winding, &data, &attributes};
        return forward(12, arguments_);
    }

    xqvs::QVSError* endPath() override {
        return forward(13, nullptr);
    }

    xqvs::QVSError* startPlaceObject(const char* name, const CFXGGroupAttributes& attrs,
                                     CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&name, &attrs, &attributes};
        return forward(14, arguments_);
    }

    xqvs::QVSError* endPlaceObject(const char* name) override {
        const void* const arguments_[] = {&name};
        return forward(15, arguments_);
    }

    xqvs::QVSError* addPlaceObject(const char* name, const CFXGGroupAttributes& attrs,
                                   CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&name, &attrs, &attributes};
        return forward(16, arguments_);
    }

    xqvs::QVSError* startPathData() override {
        return forward(17, nullptr);
    }

    xqvs::QVSError* moveTo(const CZTReal& x, const CZTReal& y, int32_t relative) override {
        const void* const arguments_[] = {&x, &y, &relative};
        return forward(18, arguments_);
    }

    xqvs::QVSError* lineTo(const CZTReal& x, const CZTReal& y, int32_t mode, int32_t relative) override {
        const void* const arguments_[] = {&x, &y, &mode, &relative};
        return forward(19, arguments_);
    }

    xqvs::QVSError* quadraticCurveTo(const CZTReal& controlX, const CZTReal& controlY,
                                     const CZTReal& x, const CZTReal& y, bool hasControl,
                                     int32_t relative) override {
        const void* const arguments_[] = {&controlX, &controlY, &x, &y, &hasControl, &relative};
        return forward(20, arguments_);
    }

    xqvs::QVSError* cubicCurveTo(const CZTReal& control1X, const CZTReal& control1Y,
                                 const CZTReal& control2X, const CZTReal& control2Y,
                                 const CZTReal& x, const CZTReal& y, bool hasControl1,
                                 int32_t relative) override {
        const void* const arguments_[] = {&control1X, &control1Y, &control2X, &control2Y, &x, &y, &hasControl1, &relative};
        return forward(21, arguments_);
    }

    xqvs::QVSError* closePath() override {
        return forward(22, nullptr);
    }

    xqvs::QVSError* endPathData() override {
        return forward(23, nullptr);
    }

    xqvs::QVSError* startRect(const CFXGGroupAttributes& attrs, const CZTReal& width,
                              const CZTReal& height, const CZTReal& radiusX,
                              const CZTReal& radiusY, const CRNCornerRadii& corners,
                              CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&attrs, &width, &height, &radiusX, &radiusY, &corners, &attributes};
        return forward(24, arguments_);
    }

    xqvs::QVSError* endRect() override {
        return forward(25, nullptr);
    }

    xqvs::QVSError* startLine(const CFXGGroupAttributes& attrs, const CZTReal& xFrom,
                              const CZTReal& yFrom, const CZTReal& xTo, const CZTReal& yTo,
                              CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&attrs, &xFrom, &yFrom, &xTo, &yTo, &attributes};
        return forward(26, arguments_);
    }

    xqvs::QVSError* endLine() override {
        return forward(27, nullptr);
    }

    xqvs::QVSError* startEllipse(const CFXGGroupAttributes& attrs, const CZTReal& width,
                                 const CZTReal& height, CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&attrs, &width, &height, &attributes};
        return forward(28, arguments_);
    }

    xqvs::QVSError* endEllipse() override {
        return forward(29, nullptr);
    }

    xqvs::QVSError* startRichText(const CFXGGroupAttributes& attrs, const CTLFTextFlowAttrs& flow,
                                  const CTLFParagraphAttrs& paragraph,
                                  const CTLFTextLeafAttrs& leaf, const CZTReal& width,
                                  const CZTReal& height, CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&attrs, &flow, &paragraph, &leaf, &width, &height, &attributes};
        return forward(30, arguments_);
    }

    xqvs::QVSError* endRichText() override {
        return forward(31, nullptr);
    }

    xqvs::QVSError* characters(const char* text) override {
        const void* const arguments_[] = {&text};
        return forward(32, arguments_);
    }

    xqvs::QVSError* cdata(const char* text) override {
        const void* const arguments_[] = {&text};
        return forward(33, arguments_);
    }

    xqvs::QVSError* startBitmapImage(const CFXGGroupAttributes& attrs, const char* source,
                                     const CZTReal& width, const CZTReal& height, int32_t fillMode,
                                     CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&attrs, &source, &width, &height, &fillMode, &attributes};
        return forward(34, arguments_);
    }

    xqvs::QVSError* endBitmapImage() override {
        return forward(35, nullptr);
    }

    xqvs::QVSError* addBitmapImage(const CFXGGroupAttributes& attrs, const char* source,
                                   const CZTReal& width, const CZTReal& height, int32_t fillMode,
                                   CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&attrs, &source, &width, &height, &fillMode, &attributes};
        return forward(36, arguments_);
    }

    xqvs::QVSError* startGroup(const CFXGGroupAttributes& attrs, CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&attrs, &attributes};
        return forward(37, arguments_);
    }

    xqvs::QVSError* endGroup() override {
        return forward(38, nullptr);
    }

    xqvs::QVSError* addSolidColor(const CZTColor& color, const CZTReal& alpha,
                                  CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&color, &alpha, &attributes};
        return forward(39, arguments_);
    }

    xqvs::QVSError* startLinearGradient(const CRNGradient& gradient, CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&gradient, &attributes};
        return forward(40, arguments_);
    }

    xqvs::QVSError* endLinearGradient() override {
        return forward(41, nullptr);
    }

    xqvs::QVSError* startRadialGradient(const CRNGradient& gradient, CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&gradient, &attributes};
        return forward(42, arguments_);
    }

    xqvs::QVSError* endRadialGradient() override {
        return forward(43, nullptr);
    }

    xqvs::QVSError* startBitmapFill(const char* source, const CZTReal& x, const CZTReal& y,
                                    int32_t fillMode, const CZTReal& rotation,
                                    const CZTReal& scaleX, const CZTReal& scaleY,
                                    CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&source, &x, &y, &fillMode, &rotation, &scaleX, &scaleY, &attributes};
        return forward(44, arguments_);
    }

    xqvs::QVSError* endBitmapFill() override {
        return forward(45, nullptr);
    }

    xqvs::QVSError* addSolidColorStroke(const CRNStrokeAttr& stroke, const CZTColor& color,
                                        const CZTReal& alpha, CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&stroke, &color, &alpha, &attributes};
        return forward(46, arguments_);
    }

    xqvs::QVSError* startLinearGradientStroke(const CRNStrokeAttr& stroke,
                                              const CRNGradient& gradient,
                                              CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&stroke, &gradient, &attributes};
        return forward(47, arguments_);
    }

    xqvs::QVSError* endLinearGradientStroke() override {
        return forward(48, nullptr);
    }

    xqvs::QVSError* startRadialGradientStroke(const CRNStrokeAttr& stroke,
                                              const CRNGradient& gradient,
                                              CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&stroke, &gradient, &attributes};
        return forward(49, arguments_);
    }

    xqvs::QVSError* endRadialGradientStroke() override {
        return forward(50, nullptr);
    }

    xqvs::QVSError* addGradientEntry(const CZTReal& ratio, const CZTColor& color,
                                     const CZTReal& alpha, CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&ratio, &color, &alpha, &attributes};
        return forward(51, arguments_);
    }

    xqvs::QVSError* addMatrix(const CZTMatrix& matrix, CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&matrix, &attributes};
        return forward(52, arguments_);
    }

    xqvs::QVSError* startTransform(CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&attributes};
        return forward(53, arguments_);
    }

    xqvs::QVSError* endTransform() override {
        return forward(54, nullptr);
    }

    xqvs::QVSError* addColorTransform(const CZTReal& alphaMultiplier, const CZTReal& redMultiplier,
                                      const CZTReal& blueMultiplier,
                                      const CZTReal& greenMultiplier, const CZTReal& alphaOffset,
                                      const CZTReal& redOffset, const CZTReal& blueOffset,
                                      const CZTReal& greenOffset, CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&alphaMultiplier, &redMultiplier, &blueMultiplier, &greenMultiplier, &alphaOffset, &redOffset, &blueOffset, &greenOffset, &attributes};
        return forward(55, arguments_);
    }

    xqvs::QVSError* addDropShadowFilter(const CZTFilterCommon& common, const CZTColor& color,
                                        const CZTReal& alpha, const CZTReal& angle,
                                        const CZTReal& distance, bool hideObject, bool inner,
                                        CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&common, &color, &alpha, &angle, &distance, &hideObject, &inner, &attributes};
        return forward(56, arguments_);
    }

    xqvs::QVSError* addBlurFilter(const CZTReal& blurX, const CZTReal& blurY, int32_t quality,
                                  CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&blurX, &blurY, &quality, &attributes};
        return forward(57, arguments_);
    }

    xqvs::QVSError* addBevelFilter(const CZTFilterCommon& common, const CZTColor& highlightColor,
                                   const CZTColor& shadowColor, const CZTReal& angle,
                                   const CZTReal& distance, const CZTReal& highlightAlpha,
                                   const CZTReal& shadowAlpha, int32_t type,
                                   CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&common, &highlightColor, &shadowColor, &angle, &distance, &highlightAlpha, &shadowAlpha, &type, &attributes};
        return forward(58, arguments_);
    }

    xqvs::QVSError* addGlowFilter(const CZTFilterCommon& common, const CZTColor& color,
                                  const CZTReal& alpha, bool inner, CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&common, &color, &alpha, &inner, &attributes};
        return forward(59, arguments_);
    }

    xqvs::QVSError* addColorMatrixFilter(const CRNColorMatrix& matrix, CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&matrix, &attributes};
        return forward(60, arguments_);
    }

    xqvs::QVSError* startGradientBevelFilter(const CZTFilterCommon& common, const CZTReal& angle,
                                             const CZTReal& distance, int32_t type,
                                             CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&common, &angle, &distance, &type, &attributes};
        return forward(61, arguments_);
    }

    xqvs::QVSError* endGradientBevelFilter() override {
        return forward(62, nullptr);
    }

    xqvs::QVSError* startGradientGlowFilter(const CZTFilterCommon& common, bool inner,
                                            const CZTReal& angle, const CZTReal& distance,
                                            CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&common, &inner, &angle, &distance, &attributes};
        return forward(63, arguments_);
    }

    xqvs::QVSError* endGradientGlowFilter() override {
        return forward(64, nullptr);
    }

    xqvs::QVSError* startForeignElement(const char* namespaceURI, const char* prefix,
                                        const char* localName, CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&namespaceURI, &prefix, &localName, &attributes};
        return forward(65, arguments_);
    }

    xqvs::QVSError* endForeignElement(const char* namespaceURI, const char* prefix,
                                      const char* localName) override {
        const void* const arguments_[] = {&namespaceURI, &prefix, &localName};
        return forward(66, arguments_);
    }

    xqvs::QVSError* startPrivate(CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&attributes};
        return forward(67, arguments_);
    }

    xqvs::QVSError* endPrivate() override {
        return forward(68, nullptr);
    }

    xqvs::QVSError* startUnknownElement(const char* name, CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&name, &attributes};
        return forward(69, arguments_);
    }

    xqvs::QVSError* endUnknownElement(const char* name) override {
        const void* const arguments_[] = {&name};
        return forward(70, arguments_);
    }

    xqvs::QVSError* startVariantContent(const char* namespaceURI, const char* prefix,
                                        CRNPrivAttrs* attributes) override {
        const void* const arguments_[] = {&namespaceURI, &prefix, &attributes};
        return forward(71, arguments_);
    }

    xqvs::QVSError* endVariantContent(const char* namespaceURI, const char* prefix) override {
        const void* const arguments_[] = {&namespaceURI, &prefix};
        return forward(72, arguments_);
    }

    xqvs::QVSAllocator* allocator;  // the client allocator the object was made with, or null
    void* handle;                   // the writer, first argument of every call
    uint8_t sharesHandle;           // 1 when another object's closing releases the writer

private:
    // Operation `operation` of the interface list with its parameters' addresses.
    xqvs::QVSError* forward(int32_t operation, const void* const* arguments);
};

// The TLF writer seen as an ITLFHandler, over suite 10, on a TLF, FXG or document writer.
class ZTLFWriterHandler : public ITLFHandler {
public:
    // Takes the class's pending allocator; loads nothing and calls nothing.
    ZTLFWriterHandler(void* handle, uint8_t sharesHandle);
    ~ZTLFWriterHandler() override;
    ZTLFWriterHandler(const ZTLFWriterHandler&) = delete;
    ZTLFWriterHandler& operator=(const ZTLFWriterHandler&) = delete;

    // Fills the class's copy of its suite: 0, the fetch's result, or 6 for a short table.
    static int32_t LoadTLFWriterSuite();
    // Objects take their allocator from the binding's hand-off; memory comes from the global heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* object);

    xqvs::QVSError* reportError(int32_t severity, xqvs::QVSError* error) override {
        const void* const arguments_[] = {&severity, &error};
        return forward(0, arguments_);
    }

    xqvs::QVSError* setParser(void* parser) override {
        const void* const arguments_[] = {&parser};
        return forward(1, arguments_);
    }

    xqvs::QVSError* startTextFlow(const CFXGGroupAttributes& group, const CTLFTextFlowAttrs& flow,
                                  const CTLFParagraphAttrs& paragraph,
                                  const CTLFTextLeafAttrs& leaf, CRNPrivAttrs* privateAttributes) override {
        const void* const arguments_[] = {&group, &flow, &paragraph, &leaf, &privateAttributes};
        return forward(2, arguments_);
    }

    xqvs::QVSError* endTextFlow() override {
        return forward(3, nullptr);
    }

    xqvs::QVSError* startDiv(const CTLFTextFlowAttrs& flow, const CTLFParagraphAttrs& paragraph,
                             const CTLFTextLeafAttrs& leaf, CRNPrivAttrs* privateAttributes) override {
        const void* const arguments_[] = {&flow, &paragraph, &leaf, &privateAttributes};
        return forward(4, arguments_);
    }

    xqvs::QVSError* endDiv() override {
        return forward(5, nullptr);
    }

    xqvs::QVSError* startP(const CTLFParagraphAttrs& paragraph, const CTLFTextLeafAttrs& leaf,
                           CRNPrivAttrs* privateAttributes, bool implied) override {
        const void* const arguments_[] = {&paragraph, &leaf, &privateAttributes, &implied};
        return forward(6, arguments_);
    }

    xqvs::QVSError* endP(bool implied) override {
        const void* const arguments_[] = {&implied};
        return forward(7, arguments_);
    }

    xqvs::QVSError* startSpan(const CTLFTextLeafAttrs& leaf, CRNPrivAttrs* privateAttributes,
                              bool implied) override {
        const void* const arguments_[] = {&leaf, &privateAttributes, &implied};
        return forward(8, arguments_);
    }

    xqvs::QVSError* endSpan(bool implied) override {
        const void* const arguments_[] = {&implied};
        return forward(9, arguments_);
    }

    xqvs::QVSError* startA(const CTLFTextLeafAttrs& leaf, const char* href, const char* target,
                           CRNPrivAttrs* privateAttributes) override {
        const void* const arguments_[] = {&leaf, &href, &target, &privateAttributes};
        return forward(10, arguments_);
    }

    xqvs::QVSError* endA() override {
        return forward(11, nullptr);
    }

    xqvs::QVSError* startTcy(const CTLFTextLeafAttrs& leaf, CRNPrivAttrs* privateAttributes) override {
        const void* const arguments_[] = {&leaf, &privateAttributes};
        return forward(12, arguments_);
    }

    xqvs::QVSError* endTcy() override {
        return forward(13, nullptr);
    }

    xqvs::QVSError* addTextLayoutFormat(const CTLFTextLeafAttrs& leaf,
                                        CRNPrivAttrs* privateAttributes) override {
        const void* const arguments_[] = {&leaf, &privateAttributes};
        return forward(14, arguments_);
    }

    xqvs::QVSError* startLinkNormalFormat(CRNPrivAttrs* privateAttributes) override {
        const void* const arguments_[] = {&privateAttributes};
        return forward(15, arguments_);
    }

    xqvs::QVSError* endLinkNormalFormat() override {
        return forward(16, nullptr);
    }

    xqvs::QVSError* startLinkHoverFormat(CRNPrivAttrs* privateAttributes) override {
        const void* const arguments_[] = {&privateAttributes};
        return forward(17, arguments_);
    }

    xqvs::QVSError* endLinkHoverFormat() override {
        return forward(18, nullptr);
    }

    xqvs::QVSError* startLinkActiveFormat(CRNPrivAttrs* privateAttributes) override {
        const void* const arguments_[] = {&privateAttributes};
        return forward(19, arguments_);
    }

    xqvs::QVSError* endLinkActiveFormat() override {
        return forward(20, nullptr);
    }

    xqvs::QVSError* addBr(CRNPrivAttrs* privateAttributes) override {
        const void* const arguments_[] = {&privateAttributes};
        return forward(21, arguments_);
    }

    xqvs::QVSError* addTab(CRNPrivAttrs* privateAttributes) override {
        const void* const arguments_[] = {&privateAttributes};
        return forward(22, arguments_);
    }

    xqvs::QVSError* addImg(const CTLFTextLeafAttrs& leaf, int32_t widthKeyword,
                           const CTLFDoublePercentUnion& width, int32_t heightKeyword,
                           const CTLFDoublePercentUnion& height, const char* source,
                           CRNPrivAttrs* privateAttributes) override {
        const void* const arguments_[] = {&leaf, &widthKeyword, &width, &heightKeyword, &height, &source, &privateAttributes};
        return forward(23, arguments_);
    }

    xqvs::QVSError* characters(const char* text) override {
        const void* const arguments_[] = {&text};
        return forward(24, arguments_);
    }

    xqvs::QVSError* cdata(const char* text) override {
        const void* const arguments_[] = {&text};
        return forward(25, arguments_);
    }

    xqvs::QVSError* startUnknownElement(const char* name, CRNPrivAttrs* privateAttributes) override {
        const void* const arguments_[] = {&name, &privateAttributes};
        return forward(26, arguments_);
    }

    xqvs::QVSError* endUnknownElement(const char* name) override {
        const void* const arguments_[] = {&name};
        return forward(27, arguments_);
    }

    xqvs::QVSAllocator* allocator;  // the client allocator the object was made with, or null
    void* handle;                   // the writer, first argument of every call
    uint8_t sharesHandle;           // 1 when another object's closing releases the writer

private:
    // Operation `operation` of the interface list with its parameters' addresses.
    xqvs::QVSError* forward(int32_t operation, const void* const* arguments);
};

// The JSX writer seen as an IJSXHandler, over suite 14 (all 220 words of it: the paint-brush
// stroke pair lies at words 218 and 219).
class ZJSXWriterHandler : public IJSXHandler {
public:
    // Takes the class's pending allocator; loads nothing and calls nothing.
    ZJSXWriterHandler(void* handle, uint8_t sharesHandle);
    ~ZJSXWriterHandler() override;
    ZJSXWriterHandler(const ZJSXWriterHandler&) = delete;
    ZJSXWriterHandler& operator=(const ZJSXWriterHandler&) = delete;

    // Fills the class's copy of its suite: 0, the fetch's result, or 6 for a short table.
    static int32_t LoadJSXWriterSuite();
    // Objects take their allocator from the binding's hand-off; memory comes from the global heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* object);

    xqvs::QVSError* reportError(int32_t severity, xqvs::QVSError* error) override {
        const void* const arguments_[] = {&severity, &error};
        return forward(0, arguments_);
    }

    xqvs::QVSError* setParser(void* parser) override {
        const void* const arguments_[] = {&parser};
        return forward(1, arguments_);
    }

    xqvs::QVSError* setExportProperty(const char* key, const void* value) override {
        const void* const arguments_[] = {&key, &value};
        return forward(2, arguments_);
    }

    xqvs::QVSError* getExportProperty(const char* key, void* value) override {
        const void* const arguments_[] = {&key, &value};
        return forward(3, arguments_);
    }

    xqvs::QVSError* startCollection(uint32_t id) override {
        const void* const arguments_[] = {&id};
        return forward(4, arguments_);
    }

    xqvs::QVSError* endCollection(uint32_t id) override {
        const void* const arguments_[] = {&id};
        return forward(5, arguments_);
    }

    xqvs::QVSError* startDOMDocument(const CKVDocumentAttributes3& document,
                                     const CKVAccessAttribGroup& access) override {
        const void* const arguments_[] = {&document, &access};
        return forward(6, arguments_);
    }

    xqvs::QVSError* endDOMDocument() override {
        return forward(7, nullptr);
    }

    xqvs::QVSError* startDOMTimeline(const char* name, uint32_t currentFrame, const char* guides,
                                     const char* hrefDataBindingsFile, uint32_t duration) override {
        const void* const arguments_[] = {&name, &currentFrame, &guides, &hrefDataBindingsFile, &duration};
        return forward(8, arguments_);
    }

    xqvs::QVSError* endDOMTimeline() override {
        return forward(9, nullptr);
    }

    xqvs::QVSError* startDOMLayer(const char* name, const CZTColor& color,
                                  int32_t parentLayerIndex, bool autoNamed, int32_t layerType,
                                  int32_t animationType, bool visible, bool locked, bool outline,
                                  bool current, const CZTReal& heightMultiplier,
                                  const CZTReal& heightLiteral, bool open,
                                  const char* poseLocations, bool isSelected, bool useOutlineView,
                                  bool transparent, uint32_t alphaPercent) override {
        const void* const arguments_[] = {&name, &color, &parentLayerIndex, &autoNamed, &layerType, &animationType, &visible, &locked, &outline, &current, &heightMultiplier, &heightLiteral, &open, &poseLocations, &isSelected, &useOutlineView, &transparent, &alphaPercent};
        return forward(10, arguments_);
    }

    xqvs::QVSError* endDOMLayer() override {
        return forward(11, nullptr);
    }

    xqvs::QVSError* startDOMFrame(const CKVFrameAttributes& frame) override {
        const void* const arguments_[] = {&frame};
        return forward(12, arguments_);
    }

    xqvs::QVSError* endDOMFrame() override {
        return forward(13, nullptr);
    }

    xqvs::QVSError* startDOMShape(const CKVElementAttrs& element, bool isDrawingObject,
                                  bool isFloating) override {
        const void* const arguments_[] = {&element, &isDrawingObject, &isFloating};
        return forward(14, arguments_);
    }

    xqvs::QVSError* endDOMShape() override {
        return forward(15, nullptr);
    }

    xqvs::QVSError* startDOMBitmapInstance(const char* libraryItemName,
                                           const CKVElementAttrs& element) override {
        const void* const arguments_[] = {&libraryItemName, &element};
        return forward(16, arguments_);
    }

    xqvs::QVSError* endDOMBitmapInstance() override {
        return forward(17, nullptr);
    }

    xqvs::QVSError* startDOMSymbolInstance(const char* libraryItemName,
                                           const CKVAccessAttribGroup& access,
                                           const CKVElementAttrs& element, int32_t symbolType,
                                           int32_t blendMode, const CZTMatrix3D* matrix3D,
                                           const CZTReal& rotationX, const CZTReal& rotationY,
                                           const CZTReal& rotationZ, const CZTReal& centerPoint3DX,
                                           const CZTReal& centerPoint3DY,
                                           const CZTReal& centerPoint3DZ, int32_t loop,
                                           uint32_t firstFrame, bool trackAsMenu,
                                           bool isExtensible, const char* animationSymbolMode,
                                           const char* animationFrameOffset, bool exportAsBitmap,
                                           bool bits32, bool isVisible, bool keepOnStage,
                                           uint32_t depth) override {
        const void* const arguments_[] = {&libraryItemName, &access, &element, &symbolType, &blendMode, &matrix3D, &rotationX, &rotationY, &rotationZ, &centerPoint3DX, &centerPoint3DY, &centerPoint3DZ, &loop, &firstFrame, &trackAsMenu, &isExtensible, &animationSymbolMode, &animationFrameOffset, &exportAsBitmap, &bits32, &isVisible, &keepOnStage, &depth};
        return forward(18, arguments_);
    }

    xqvs::QVSError* endDOMSymbolInstance() override {
        return forward(19, nullptr);
    }

    xqvs::QVSError* startDOMCompiledClipInstance(const char* libraryItemName,
                                                 const CKVAccessAttribGroup& access,
                                                 const CKVElementAttrs& element, int32_t uniqueID) override {
        const void* const arguments_[] = {&libraryItemName, &access, &element, &uniqueID};
        return forward(20, arguments_);
    }

    xqvs::QVSError* endDOMCompiledClipInstance() override {
        return forward(21, nullptr);
    }

    xqvs::QVSError* startDOMComponentInstance(const char* libraryItemName,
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
                                              bool exportAsBitmap, bool bits32, bool isVisible) override {
        const void* const arguments_[] = {&libraryItemName, &access, &element, &symbolType, &blendMode, &matrix3D, &rotationX, &rotationY, &rotationZ, &centerPoint3DX, &centerPoint3DY, &centerPoint3DZ, &loop, &firstFrame, &trackAsMenu, &isExtensible, &animationSymbolMode, &animationFrameOffset, &uniqueID, &exportAsBitmap, &bits32, &isVisible};
        return forward(22, arguments_);
    }

    xqvs::QVSError* endDOMComponentInstance() override {
        return forward(23, nullptr);
    }

    xqvs::QVSError* startDOMTLFText(const CKVElementAttrs& element, int32_t top, int32_t left,
                                    int32_t right, int32_t bottom, int32_t blendMode,
                                    const CZTMatrix3D* matrix3D, const CZTReal& rotationX,
                                    const CZTReal& rotationY, const CZTReal& rotationZ,
                                    const CZTReal& centerPoint3DX, const CZTReal& centerPoint3DY,
                                    const CZTReal& centerPoint3DZ,
                                    const char* localizationStringID, const char* variableName,
                                    bool exportAsBitmap, bool bits32) override {
        const void* const arguments_[] = {&element, &top, &left, &right, &bottom, &blendMode, &matrix3D, &rotationX, &rotationY, &rotationZ, &centerPoint3DX, &centerPoint3DY, &centerPoint3DZ, &localizationStringID, &variableName, &exportAsBitmap, &bits32};
        return forward(24, arguments_);
    }

    xqvs::QVSError* endDOMTLFText() override {
        return forward(25, nullptr);
    }

    xqvs::QVSError* starttlfTextObject(const CKVTLFTextObject& textObject) override {
        const void* const arguments_[] = {&textObject};
        return forward(26, arguments_);
    }

    xqvs::QVSError* endtlfTextObject() override {
        return forward(27, nullptr);
    }

    xqvs::QVSError* startMarkupElement(const char* referenceID, int32_t markupChildID,
                                       int32_t referenceType) override {
        const void* const arguments_[] = {&referenceID, &markupChildID, &referenceType};
        return forward(28, arguments_);
    }

    xqvs::QVSError* endMarkupElement() override {
        return forward(29, nullptr);
    }

    xqvs::QVSError* startTLFFont(const char* platformName, const char* psName, bool bold,
                                 bool italic) override {
        const void* const arguments_[] = {&platformName, &psName, &bold, &italic};
        return forward(30, arguments_);
    }

    xqvs::QVSError* startDOMGroup(const CKVElementAttrs& element) override {
        const void* const arguments_[] = {&element};
        return forward(31, arguments_);
    }

    xqvs::QVSError* endDOMGroup() override {
        return forward(32, nullptr);
    }

    xqvs::QVSError* startColorItem(const CZTColor& color, const CZTReal& alpha) override {
        const void* const arguments_[] = {&color, &alpha};
        return forward(33, arguments_);
    }

    xqvs::QVSError* startInclude(const char* href, int32_t itemIcon, bool loadImmediate,
                                 const char* itemID, uint32_t lastModified) override {
        const void* const arguments_[] = {&href, &itemIcon, &loadImmediate, &itemID, &lastModified};
        return forward(34, arguments_);
    }

    xqvs::QVSError* startDOMOvalObject(const CZTReal& objectWidth, const CZTReal& objectHeight,
                                       const CZTReal& x, const CZTReal& y,
                                       const CKVElementAttrs& element, bool closePath,
                                       const CZTReal& startAngle, const CZTReal& endAngle,
                                       const CZTReal& innerRadius) override {
        const void* const arguments_[] = {&objectWidth, &objectHeight, &x, &y, &element, &closePath, &startAngle, &endAngle, &innerRadius};
        return forward(35, arguments_);
    }

    xqvs::QVSError* endDOMOvalObject() override {
        return forward(36, nullptr);
    }

    xqvs::QVSError* startDOMRectangleObject(const CZTReal& objectWidth,
                                            const CZTReal& objectHeight, const CZTReal& x,
                                            const CZTReal& y, const CKVElementAttrs& element,
                                            bool lockFlag, const CZTReal& topLeftRadius,
                                            const CZTReal& topRightRadius,
                                            const CZTReal& bottomLeftRadius,
                                            const CZTReal& bottomRightRadius) override {
        const void* const arguments_[] = {&objectWidth, &objectHeight, &x, &y, &element, &lockFlag, &topLeftRadius, &topRightRadius, &bottomLeftRadius, &bottomRightRadius};
        return forward(37, arguments_);
    }

    xqvs::QVSError* endDOMRectangleObject() override {
        return forward(38, nullptr);
    }

    xqvs::QVSError* startDOMInputTextV2(const CKVDDOMTextAbstract& text,
                                        const CKVAccessAttribGroup& access, uint32_t maxCharacters,
                                        bool scrollable, bool border, const char* variableName,
                                        bool renderAsHTML, int32_t lineType) override {
        const void* const arguments_[] = {&text, &access, &maxCharacters, &scrollable, &border, &variableName, &renderAsHTML, &lineType};
        return forward(39, arguments_);
    }

    xqvs::QVSError* endDOMInputText() override {
        return forward(40, nullptr);
    }

    xqvs::QVSError* startDOMDynamicTextV2(const CKVDDOMTextAbstract& text,
                                          const CKVAccessAttribGroup& access, bool isSelectable,
                                          bool scrollable, bool border, const char* variableName,
                                          bool renderAsHTML, int32_t lineType) override {
        const void* const arguments_[] = {&text, &access, &isSelectable, &scrollable, &border, &variableName, &renderAsHTML, &lineType};
        return forward(41, arguments_);
    }

    xqvs::QVSError* endDOMDynamicText() override {
        return forward(42, nullptr);
    }

    xqvs::QVSError* startDOMStaticTextV2(const CKVDDOMTextAbstract& text,
                                         const CKVAccessAttribGroup& access, int32_t orientation,
                                         bool isSelectable) override {
        const void* const arguments_[] = {&text, &access, &orientation, &isSelectable};
        return forward(43, arguments_);
    }

    xqvs::QVSError* endDOMStaticText() override {
        return forward(44, nullptr);
    }

    xqvs::QVSError* startCustomEase(int32_t target) override {
        const void* const arguments_[] = {&target};
        return forward(45, arguments_);
    }

    xqvs::QVSError* endCustomEase() override {
        return forward(46, nullptr);
    }

    xqvs::QVSError* startDOMTextAttrs(bool aliasText, int32_t alignment, bool autoKern, bool bold,
                                      int32_t characterPosition, const char* face,
                                      const char* webFontInfo, const CZTColor& fillColor,
                                      const CZTReal& alpha, const CZTReal& indent, bool italic,
                                      const CZTReal& leftMargin, const CZTReal& letterSpacing,
                                      const CZTReal& lineSpacing, const CZTReal& lineHeight,
                                      const CZTReal& rightMargin, const CZTReal& size,
                                      int32_t bitmapSize, const char* target, const char* url,
                                      bool rotation, bool useScreenSpacing) override {
        const void* const arguments_[] = {&aliasText, &alignment, &autoKern, &bold, &characterPosition, &face, &webFontInfo, &fillColor, &alpha, &indent, &italic, &leftMargin, &letterSpacing, &lineSpacing, &lineHeight, &rightMargin, &size, &bitmapSize, &target, &url, &rotation, &useScreenSpacing};
        return forward(47, arguments_);
    }

    xqvs::QVSError* startDOMTextRun() override {
        return forward(48, nullptr);
    }

    xqvs::QVSError* endDOMTextRun() override {
        return forward(49, nullptr);
    }

    xqvs::QVSError* rawXMLText(const char* text, int32_t length) override {
        const void* const arguments_[] = {&text, &length};
        return forward(50, arguments_);
    }

    xqvs::QVSError* characters(const char* text, int32_t length) override {
        const void* const arguments_[] = {&text, &length};
        return forward(51, arguments_);
    }

    xqvs::QVSError* cdata(const char* text, int32_t length) override {
        const void* const arguments_[] = {&text, &length};
        return forward(52, arguments_);
    }

    xqvs::QVSError* startDOMVideoInstance(const char* libraryItemName,
                                          const CKVElementAttrs& element, bool hasMedia,
                                          int32_t frameLeft, int32_t frameTop, int32_t frameRight,
                                          int32_t frameBottom) override {
        const void* const arguments_[] = {&libraryItemName, &element, &hasMedia, &frameLeft, &frameTop, &frameRight, &frameBottom};
        return forward(53, arguments_);
    }

    xqvs::QVSError* endDOMVideoInstance() override {
        return forward(54, nullptr);
    }

    xqvs::QVSError* startDOMVideoDeprecatedInstance(const char* libraryItemName,
                                                    const CKVElementAttrs& element) override {
        const void* const arguments_[] = {&libraryItemName, &element};
        return forward(55, arguments_);
    }

    xqvs::QVSError* endDOMVideoDeprecatedInstance() override {
        return forward(56, nullptr);
    }

    xqvs::QVSError* startPoint(const CZTReal& x, const CZTReal& y) override {
        const void* const arguments_[] = {&x, &y};
        return forward(57, arguments_);
    }

    xqvs::QVSError* startColor(const CZTColor& tintColor, const CZTReal& brightness,
                               const CZTReal& tintMultiplier, const CZTReal& alphaMultiplier,
                               const CZTReal& redMultiplier, const CZTReal& blueMultiplier,
                               const CZTReal& greenMultiplier, const CZTReal& alphaOffset,
                               const CZTReal& redOffset, const CZTReal& blueOffset,
                               const CZTReal& greenOffset) override {
        const void* const arguments_[] = {&tintColor, &brightness, &tintMultiplier, &alphaMultiplier, &redMultiplier, &blueMultiplier, &greenMultiplier, &alphaOffset, &redOffset, &blueOffset, &greenOffset};
        return forward(58, arguments_);
    }

    xqvs::QVSError* startDOMCompiledClipItem(const CKVDDOMMediaItem& item,
                                             const CKVItemPropsAtts& properties,
                                             int32_t playerVersion, int32_t dravelVersion,
                                             const char* swcPath, const char* rootSymbolLinkageID,
                                             int32_t movieRectLeft, int32_t movieRectTop,
                                             int32_t movieRectRight, int32_t movieRectBottom,
                                             bool save, const char* hashKey) override {
        const void* const arguments_[] = {&item, &properties, &playerVersion, &dravelVersion, &swcPath, &rootSymbolLinkageID, &movieRectLeft, &movieRectTop, &movieRectRight, &movieRectBottom, &save, &hashKey};
        return forward(59, arguments_);
    }

    xqvs::QVSError* endDOMCompiledClipItem() override {
        return forward(60, nullptr);
    }

    xqvs::QVSError* startDOMComponentItem(const CKVDDOMItem& item,
                                          const CKVItemPropsAtts& properties, int32_t symbolType,
                                          const CZTReal& scaleGridLeft,
                                          const CZTReal& scaleGridTop,
                                          const CZTReal& scaleGridRight,
                                          const CZTReal& scaleGridBottom, uint32_t lastModified,
                                          bool hasValidCenterPoint, uint32_t lastUniqueIdentifier,
                                          bool isQuivComponent, bool isSpriteSubclass,
                                          const IntegerPoint& transformCenterPoint,
                                          const char* sourceItemID) override {
        const void* const arguments_[] = {&item, &properties, &symbolType, &scaleGridLeft, &scaleGridTop, &scaleGridRight, &scaleGridBottom, &lastModified, &hasValidCenterPoint, &lastUniqueIdentifier, &isQuivComponent, &isSpriteSubclass, &transformCenterPoint, &sourceItemID};
        return forward(61, arguments_);
    }

    xqvs::QVSError* endDOMComponentItem() override {
        return forward(62, nullptr);
    }

    xqvs::QVSError* startDOMFontItemV2(const CKVDDOMItem& item, const char* font, uint32_t id,
                                       bool bold, bool italic, bool bitmap, const CZTReal& size,
                                       uint32_t sourceLastImported, bool includeFontVariants,
                                       bool isDefineFont4, const char* embeddedCharacters,
                                       const char* embedRanges, int32_t bitmapSize) override {
        const void* const arguments_[] = {&item, &font, &id, &bold, &italic, &bitmap, &size, &sourceLastImported, &includeFontVariants, &isDefineFont4, &embeddedCharacters, &embedRanges, &bitmapSize};
        return forward(63, arguments_);
    }

    xqvs::QVSError* endDOMFontItem() override {
        return forward(64, nullptr);
    }

    xqvs::QVSError* startDOMFolderItem(const CKVDDOMItem& item, bool isExpanded) override {
        const void* const arguments_[] = {&item, &isExpanded};
        return forward(65, arguments_);
    }

    xqvs::QVSError* endDOMFolderItem() override {
        return forward(66, nullptr);
    }

    xqvs::QVSError* startDOMSymbolItem(const CKVDDOMItem& item, int32_t symbolType,
                                       const CZTReal& scaleGridLeft, const CZTReal& scaleGridTop,
                                       const CZTReal& scaleGridRight,
                                       const CZTReal& scaleGridBottom, uint32_t lastModified,
                                       bool hasValidCenterPoint, uint32_t lastUniqueIdentifier,
                                       bool isQuivComponent, bool isSpriteSubclass,
                                       const IntegerPoint& transformCenterPoint,
                                       const char* sourceItemID) override {
        const void* const arguments_[] = {&item, &symbolType, &scaleGridLeft, &scaleGridTop, &scaleGridRight, &scaleGridBottom, &lastModified, &hasValidCenterPoint, &lastUniqueIdentifier, &isQuivComponent, &isSpriteSubclass, &transformCenterPoint, &sourceItemID};
        return forward(67, arguments_);
    }

    xqvs::QVSError* endDOMSymbolItem() override {
        return forward(68, nullptr);
    }

    xqvs::QVSError* startDOMBitmapItem(const CKVDDOMMediaItem& item, bool allowSmoothing,
                                       bool useDeblocking, int32_t quality,
                                       bool useImportedJPEGData, int32_t compressionType,
                                       int32_t originalCompressionType, const char* href,
                                       const char* bitmapDataHRef, int32_t frameLeft,
                                       int32_t frameTop, int32_t frameRight, int32_t frameBottom,
                                       bool isJPEG) override {
        const void* const arguments_[] = {&item, &allowSmoothing, &useDeblocking, &quality, &useImportedJPEGData, &compressionType, &originalCompressionType, &href, &bitmapDataHRef, &frameLeft, &frameTop, &frameRight, &frameBottom, &isJPEG};
        return forward(69, arguments_);
    }

    xqvs::QVSError* endDOMBitmapItem() override {
        return forward(70, nullptr);
    }

    xqvs::QVSError* startDOMSoundItem(const CKVDDOMMediaItem& item, const char* href,
                                      const char* soundDataHRef, const char* deviceSoundHRef,
                                      int32_t format, int32_t sampleCount, int32_t exportFormat,
                                      int32_t exportBits, int32_t dataLength, bool exportNative,
                                      int32_t cacheFormat, int32_t cachedSampleCount,
                                      bool use8kSampleRate, int32_t compressionFormat,
                                      int32_t originalCompressionFormat) override {
        const void* const arguments_[] = {&item, &href, &soundDataHRef, &deviceSoundHRef, &format, &sampleCount, &exportFormat, &exportBits, &dataLength, &exportNative, &cacheFormat, &cachedSampleCount, &use8kSampleRate, &compressionFormat, &originalCompressionFormat};
        return forward(71, arguments_);
    }

    xqvs::QVSError* endDOMSoundItem() override {
        return forward(72, nullptr);
    }

    xqvs::QVSError* startDOMVideoItem(const CKVDDOMMediaItem& item, const char* href,
                                      const char* videoDataHRef, int32_t videoType,
                                      const CZTReal& fps, const CZTReal& rate, int32_t bits,
                                      const CZTReal& channels, int32_t width, int32_t height,
                                      const CZTReal& length, bool isSpecial,
                                      bool hasBundledDeviceVideo,
                                      const char* bundledSourceFilepath,
                                      const char* bundledVideoData) override {
        const void* const arguments_[] = {&item, &href, &videoDataHRef, &videoType, &fps, &rate, &bits, &channels, &width, &height, &length, &isSpecial, &hasBundledDeviceVideo, &bundledSourceFilepath, &bundledVideoData};
        return forward(73, arguments_);
    }

    xqvs::QVSError* endDOMVideoItem() override {
        return forward(74, nullptr);
    }

    xqvs::QVSError* startDOMVideoDeprecatedItem(const CKVDDOMMediaItem& item, const char* href) override {
        const void* const arguments_[] = {&item, &href};
        return forward(75, arguments_);
    }

    xqvs::QVSError* endDOMVideoDeprecatedItem() override {
        return forward(76, nullptr);
    }

    xqvs::QVSError* startPath(const char* data, int32_t winding, const char* name) override {
        const void* const arguments_[] = {&data, &winding, &name};
        return forward(77, arguments_);
    }

    xqvs::QVSError* endPath() override {
        return forward(78, nullptr);
    }

    xqvs::QVSError* startPathData() override {
        return forward(79, nullptr);
    }

    xqvs::QVSError* moveTo(const CZTReal& x, const CZTReal& y, uint32_t relative) override {
        const void* const arguments_[] = {&x, &y, &relative};
        return forward(80, arguments_);
    }

    xqvs::QVSError* lineTo(const CZTReal& x, const CZTReal& y, uint32_t direction,
                           uint32_t relative) override {
        const void* const arguments_[] = {&x, &y, &direction, &relative};
        return forward(81, arguments_);
    }

    xqvs::QVSError* quadraticCurveTo(const CZTReal& controlX, const CZTReal& controlY,
                                     const CZTReal& x, const CZTReal& y, bool hasControlPoint,
                                     uint32_t relative) override {
        const void* const arguments_[] = {&controlX, &controlY, &x, &y, &hasControlPoint, &relative};
        return forward(82, arguments_);
    }

    xqvs::QVSError* cubicCurveTo(const CZTReal& control1X, const CZTReal& control1Y,
                                 const CZTReal& control2X, const CZTReal& control2Y,
                                 const CZTReal& x, const CZTReal& y, bool hasFirstControlPoint,
                                 uint32_t relative) override {
        const void* const arguments_[] = {&control1X, &control1Y, &control2X, &control2Y, &x, &y, &hasFirstControlPoint, &relative};
        return forward(83, arguments_);
    }

    xqvs::QVSError* closePath(const CZTReal& x, const CZTReal& y) override {
        const void* const arguments_[] = {&x, &y};
        return forward(84, arguments_);
    }

    xqvs::QVSError* endPathData() override {
        return forward(85, nullptr);
    }

    xqvs::QVSError* startMatrix(const CZTMatrix& matrix) override {
        const void* const arguments_[] = {&matrix};
        return forward(86, arguments_);
    }

    xqvs::QVSError* startTransform(const CZTTransform& transform) override {
        const void* const arguments_[] = {&transform};
        return forward(87, arguments_);
    }

    xqvs::QVSError* startSolidColor(const CZTColor& color, const CZTReal& alpha) override {
        const void* const arguments_[] = {&color, &alpha};
        return forward(88, arguments_);
    }

    xqvs::QVSError* startLinearGradient(const CZTGradient& gradient) override {
        const void* const arguments_[] = {&gradient};
        return forward(89, arguments_);
    }

    xqvs::QVSError* endLinearGradient() override {
        return forward(90, nullptr);
    }

    xqvs::QVSError* startRadialGradient(const CZTGradient& gradient) override {
        const void* const arguments_[] = {&gradient};
        return forward(91, arguments_);
    }

    xqvs::QVSError* endRadialGradient() override {
        return forward(92, nullptr);
    }

    xqvs::QVSError* startBitmapFill(const char* bitmapPath, bool bitmapIsClipped) override {
        const void* const arguments_[] = {&bitmapPath, &bitmapIsClipped};
        return forward(93, arguments_);
    }

    xqvs::QVSError* endBitmapFill() override {
        return forward(94, nullptr);
    }

    xqvs::QVSError* startAdjustColorFilter(const CZTReal& brightness, const CZTReal& contrast,
                                           const CZTReal& saturation, const CZTReal& hue,
                                           bool isEnabled) override {
        const void* const arguments_[] = {&brightness, &contrast, &saturation, &hue, &isEnabled};
        return forward(95, arguments_);
    }

    xqvs::QVSError* startDropShadowFilter(const CKVDFilterCommon& filter, const CZTColor& color,
                                          const CZTReal& alpha, const CZTReal& angle,
                                          const CZTReal& distance, bool hideObject, bool inner) override {
        const void* const arguments_[] = {&filter, &color, &alpha, &angle, &distance, &hideObject, &inner};
        return forward(96, arguments_);
    }

    xqvs::QVSError* startBlurFilter(const CKVDFilterCommon& filter) override {
        const void* const arguments_[] = {&filter};
        return forward(97, arguments_);
    }

    xqvs::QVSError* startBevelFilter(const CKVDFilterCommon& filter,
                                     const CZTColor& highlightColor, const CZTColor& shadowColor,
                                     const CZTReal& angle, const CZTReal& distance,
                                     const CZTReal& highlightAlpha, const CZTReal& shadowAlpha,
                                     int32_t type) override {
        const void* const arguments_[] = {&filter, &highlightColor, &shadowColor, &angle, &distance, &highlightAlpha, &shadowAlpha, &type};
        return forward(98, arguments_);
    }

    xqvs::QVSError* startGlowFilter(const CKVDFilterCommon& filter, const CZTColor& color,
                                    const CZTReal& alpha, bool inner) override {
        const void* const arguments_[] = {&filter, &color, &alpha, &inner};
        return forward(99, arguments_);
    }

    xqvs::QVSError* startGradientBevelFilter(const CKVDFilterCommon& filter,
                                             const CKVGradientFilterExtras& extras) override {
        const void* const arguments_[] = {&filter, &extras};
        return forward(100, arguments_);
    }

    xqvs::QVSError* endGradientBevelFilter() override {
        return forward(101, nullptr);
    }

    xqvs::QVSError* startGradientGlowFilter(const CKVDFilterCommon& filter,
                                            const CKVGradientFilterExtras& extras) override {
        const void* const arguments_[] = {&filter, &extras};
        return forward(102, arguments_);
    }

    xqvs::QVSError* endGradientGlowFilter() override {
        return forward(103, nullptr);
    }

    xqvs::QVSError* startGradientEntry(const CZTReal& ratio, const CZTColor& color,
                                       const CZTReal& alpha) override {
        const void* const arguments_[] = {&ratio, &color, &alpha};
        return forward(104, arguments_);
    }

    xqvs::QVSError* startDashedStroke(const CKVDStrokeAttr& stroke, const CZTReal& dash1,
                                      const CZTReal& dash2) override {
        const void* const arguments_[] = {&stroke, &dash1, &dash2};
        return forward(105, arguments_);
    }

    xqvs::QVSError* endDashedStroke() override {
        return forward(106, nullptr);
    }

    xqvs::QVSError* startDottedStroke(const CKVDStrokeAttr& stroke, const CZTReal& dotSpace) override {
        const void* const arguments_[] = {&stroke, &dotSpace};
        return forward(107, arguments_);
    }

    xqvs::QVSError* endDottedStroke() override {
        return forward(108, nullptr);
    }

    xqvs::QVSError* startHatchedStroke(const CKVDStrokeAttr& stroke,
                                       const HatchedStrokeParams& hatch) override {
        const void* const arguments_[] = {&stroke, &hatch};
        return forward(109, arguments_);
    }

    xqvs::QVSError* endHatchedStroke() override {
        return forward(110, nullptr);
    }

    xqvs::QVSError* startRaggedStroke(const CKVDStrokeAttr& stroke, int32_t pattern,
                                      int32_t waveHeight, int32_t waveLength) override {
        const void* const arguments_[] = {&stroke, &pattern, &waveHeight, &waveLength};
        return forward(111, arguments_);
    }

    xqvs::QVSError* endRaggedStroke() override {
        return forward(112, nullptr);
    }

    xqvs::QVSError* startStippleStroke(const CKVDStrokeAttr& stroke, int32_t density,
                                       int32_t dotSize, int32_t variation) override {
        const void* const arguments_[] = {&stroke, &density, &dotSize, &variation};
        return forward(113, arguments_);
    }

    xqvs::QVSError* endStippleStroke() override {
        return forward(114, nullptr);
    }

    xqvs::QVSError* startSolidStroke(const CKVDStrokeAttr& stroke, int32_t solidStyle) override {
        const void* const arguments_[] = {&stroke, &solidStyle};
        return forward(115, arguments_);
    }

    xqvs::QVSError* endSolidStroke() override {
        return forward(116, nullptr);
    }

    xqvs::QVSError* startSoundEnvelope() override {
        return forward(117, nullptr);
    }

    xqvs::QVSError* endSoundEnvelope() override {
        return forward(118, nullptr);
    }

    xqvs::QVSError* startSoundEnvelopePoint(const CKVSoundEnvelopePointAttrs& point) override {
        const void* const arguments_[] = {&point};
        return forward(119, arguments_);
    }

    xqvs::QVSError* startFillStyle(uint32_t index) override {
        const void* const arguments_[] = {&index};
        return forward(120, arguments_);
    }

    xqvs::QVSError* endFillStyle() override {
        return forward(121, nullptr);
    }

    xqvs::QVSError* startStrokeStyle(uint32_t index) override {
        const void* const arguments_[] = {&index};
        return forward(122, arguments_);
    }

    xqvs::QVSError* endStrokeStyle() override {
        return forward(123, nullptr);
    }

    xqvs::QVSError* startEdge(uint32_t fillStyle0, uint32_t fillStyle1, uint32_t strokeStyle,
                              const char* edges, const char* cubics) override {
        const void* const arguments_[] = {&fillStyle0, &fillStyle1, &strokeStyle, &edges, &cubics};
        return forward(124, arguments_);
    }

    xqvs::QVSError* endEdge() override {
        return forward(125, nullptr);
    }

    xqvs::QVSError* startTask(const char* description, const char* script) override {
        const void* const arguments_[] = {&description, &script};
        return forward(126, arguments_);
    }

    xqvs::QVSError* startPD(const char* n, int32_t t, const char* v) override {
        const void* const arguments_[] = {&n, &t, &v};
        return forward(127, arguments_);
    }

    xqvs::QVSError* startSolidSwatchItem(const CZTColor& color, const CZTReal& alpha,
                                         const CZTReal& hue, const CZTReal& saturation,
                                         const CZTReal& brightness) override {
        const void* const arguments_[] = {&color, &alpha, &hue, &saturation, &brightness};
        return forward(128, arguments_);
    }

    xqvs::QVSError* endSolidSwatchItem() override {
        return forward(129, nullptr);
    }

    xqvs::QVSError* startLinearGradientSwatchItem(int32_t spreadMethod,
                                                  int32_t interpolationMethod) override {
        const void* const arguments_[] = {&spreadMethod, &interpolationMethod};
        return forward(130, arguments_);
    }

    xqvs::QVSError* endLinearGradientSwatchItem() override {
        return forward(131, nullptr);
    }

    xqvs::QVSError* startRadialGradientSwatchItem(int32_t spreadMethod,
                                                  int32_t interpolationMethod,
                                                  const CZTReal& focalPointRatio) override {
        const void* const arguments_[] = {&spreadMethod, &interpolationMethod, &focalPointRatio};
        return forward(132, arguments_);
    }

    xqvs::QVSError* endRadialGradientSwatchItem() override {
        return forward(133, nullptr);
    }

    xqvs::QVSError* startPrinterSettings(int32_t pageMarginLeft, int32_t pageMarginTop,
                                         int32_t pageMarginRight, int32_t pageMarginBottom,
                                         int32_t storyBoardMargin, bool centerHorizontal,
                                         bool centerVertical, bool disablePostscript,
                                         const CZTReal& scale, int32_t layout,
                                         int32_t framesToPrint, bool labelPages,
                                         int32_t frameCountAcrossPage, int32_t platform,
                                         const char* modeData, const char* namesData) override {
        const void* const arguments_[] = {&pageMarginLeft, &pageMarginTop, &pageMarginRight, &pageMarginBottom, &storyBoardMargin, &centerHorizontal, &centerVertical, &disablePostscript, &scale, &layout, &framesToPrint, &labelPages, &frameCountAcrossPage, &platform, &modeData, &namesData};
        return forward(134, arguments_);
    }

    xqvs::QVSError* startEncoderSettings(int32_t importAudio, int32_t syncVideo,
                                         uint32_t dropRatio, uint32_t quality, uint32_t scale,
                                         uint32_t keyframes) override {
        const void* const arguments_[] = {&importAudio, &syncVideo, &dropRatio, &quality, &scale, &keyframes};
        return forward(135, arguments_);
    }

    xqvs::QVSError* endEncoderSettings() override {
        return forward(136, nullptr);
    }

    xqvs::QVSError* startNodes(int32_t index, uint32_t size, uint32_t frml, int32_t flags) override {
        const void* const arguments_[] = {&index, &size, &frml, &flags};
        return forward(137, arguments_);
    }

    xqvs::QVSError* endNodes() override {
        return forward(138, nullptr);
    }

    xqvs::QVSError* startVideoDataHRefs(const char* href) override {
        const void* const arguments_[] = {&href};
        return forward(139, arguments_);
    }

    xqvs::QVSError* startSwcItem(const char* name, const char* implementation, uint32_t version,
                                 bool isTopLevel, const char* intrinsicClass,
                                 const char* intrinsicScript) override {
        const void* const arguments_[] = {&name, &implementation, &version, &isTopLevel, &intrinsicClass, &intrinsicScript};
        return forward(140, arguments_);
    }

    xqvs::QVSError* endSwcItem() override {
        return forward(141, nullptr);
    }

    xqvs::QVSError* startSwc(const char* hashKey, const char* href) override {
        const void* const arguments_[] = {&hashKey, &href};
        return forward(142, arguments_);
    }

    xqvs::QVSError* endSwc() override {
        return forward(143, nullptr);
    }

    xqvs::QVSError* startClassDefinition(const char* value) override {
        const void* const arguments_[] = {&value};
        return forward(144, arguments_);
    }

    xqvs::QVSError* startIncludesItem(const char* name, const char* implementation,
                                      uint32_t version, bool isTopLevel,
                                      const char* intrinsicClass, const char* intrinsicScript) override {
        const void* const arguments_[] = {&name, &implementation, &version, &isTopLevel, &intrinsicClass, &intrinsicScript};
        return forward(145, arguments_);
    }

    xqvs::QVSError* endIncludesItem() override {
        return forward(146, nullptr);
    }

    xqvs::QVSError* startAssetMapItem(const char* key) override {
        const void* const arguments_[] = {&key};
        return forward(147, arguments_);
    }

    xqvs::QVSError* endAssetMapItem() override {
        return forward(148, nullptr);
    }

    xqvs::QVSError* startBitmap(uint32_t rowByteCount, int32_t colorDepth, uint32_t width,
                                uint32_t height, int32_t frameLeft, int32_t frameTop,
                                int32_t frameRight, int32_t frameBottom, bool isTransparent,
                                bool isCompressed, const char* href) override {
        const void* const arguments_[] = {&rowByteCount, &colorDepth, &width, &height, &frameLeft, &frameTop, &frameRight, &frameBottom, &isTransparent, &isCompressed, &href};
        return forward(149, arguments_);
    }

    xqvs::QVSError* endBitmap() override {
        return forward(150, nullptr);
    }

    xqvs::QVSError* startCustomIcon(uint32_t rowByteCount, int32_t colorDepth, uint32_t width,
                                    uint32_t height, int32_t frameLeft, int32_t frameTop,
                                    int32_t frameRight, int32_t frameBottom, bool isTransparent,
                                    bool isCompressed, const char* href) override {
        const void* const arguments_[] = {&rowByteCount, &colorDepth, &width, &height, &frameLeft, &frameTop, &frameRight, &frameBottom, &isTransparent, &isCompressed, &href};
        return forward(151, arguments_);
    }

    xqvs::QVSError* endCustomIcon() override {
        return forward(152, nullptr);
    }

    xqvs::QVSError* startExportAfterItem(const char* name, const char* implementation,
                                         uint32_t version, bool isTopLevel,
                                         const char* intrinsicClass, const char* intrinsicScript) override {
        const void* const arguments_[] = {&name, &implementation, &version, &isTopLevel, &intrinsicClass, &intrinsicScript};
        return forward(153, arguments_);
    }

    xqvs::QVSError* endExportAfterItem() override {
        return forward(154, nullptr);
    }

    xqvs::QVSError* startMorphShape(int32_t acceleration, int32_t mappingType) override {
        const void* const arguments_[] = {&acceleration, &mappingType};
        return forward(155, arguments_);
    }

    xqvs::QVSError* endMorphShape() override {
        return forward(156, nullptr);
    }

    xqvs::QVSError* startMorphSegment(const IntegerPoint& startPointA,
                                      const IntegerPoint& startPointB, int32_t strokeIndex1,
                                      int32_t strokeIndex2, int32_t fillIndex1, int32_t fillIndex2) override {
        const void* const arguments_[] = {&startPointA, &startPointB, &strokeIndex1, &strokeIndex2, &fillIndex1, &fillIndex2};
        return forward(157, arguments_);
    }

    xqvs::QVSError* endMorphSegment() override {
        return forward(158, nullptr);
    }

    xqvs::QVSError* startDravel(const char* breakpoints, const char* offsets, const char* href) override {
        const void* const arguments_[] = {&breakpoints, &offsets, &href};
        return forward(159, arguments_);
    }

    xqvs::QVSError* endDravel() override {
        return forward(160, nullptr);
    }

    xqvs::QVSError* startFramescript(const char* language, const char* breakpoints,
                                     const char* offsets, const char* href) override {
        const void* const arguments_[] = {&language, &breakpoints, &offsets, &href};
        return forward(161, arguments_);
    }

    xqvs::QVSError* endFramescript() override {
        return forward(162, nullptr);
    }

    xqvs::QVSError* startMorphCurves(const IntegerPoint& controlPointA,
                                     const IntegerPoint& anchorPointA,
                                     const IntegerPoint& controlPointB,
                                     const IntegerPoint& anchorPointB, bool isLine) override {
        const void* const arguments_[] = {&controlPointA, &anchorPointA, &controlPointB, &anchorPointB, &isLine};
        return forward(163, arguments_);
    }

    xqvs::QVSError* startMorphHint(const IntegerPoint& startPoint, const IntegerPoint& endPoint,
                                   int32_t key) override {
        const void* const arguments_[] = {&startPoint, &endPoint, &key};
        return forward(164, arguments_);
    }

    xqvs::QVSError* startIKTree(const CKVIKTree& tree) override {
        const void* const arguments_[] = {&tree};
        return forward(165, arguments_);
    }

    xqvs::QVSError* endIKTree() override {
        return forward(166, nullptr);
    }

    xqvs::QVSError* startIKNode(const CKVIKNode& node) override {
        const void* const arguments_[] = {&node};
        return forward(167, arguments_);
    }

    xqvs::QVSError* endIKNode() override {
        return forward(168, nullptr);
    }

    xqvs::QVSError* startChildNode(const CKVIKNode& node) override {
        const void* const arguments_[] = {&node};
        return forward(169, arguments_);
    }

    xqvs::QVSError* endChildNode() override {
        return forward(170, nullptr);
    }

    xqvs::QVSError* startIKContour(const CKVIKContour& contour) override {
        const void* const arguments_[] = {&contour};
        return forward(171, arguments_);
    }

    xqvs::QVSError* endIKContour() override {
        return forward(172, nullptr);
    }

    xqvs::QVSError* startNextContour(const CKVIKContour& contour) override {
        const void* const arguments_[] = {&contour};
        return forward(173, arguments_);
    }

    xqvs::QVSError* endNextContour() override {
        return forward(174, nullptr);
    }

    xqvs::QVSError* startIKContainedContour(const CKVIKContour& contour) override {
        const void* const arguments_[] = {&contour};
        return forward(175, arguments_);
    }

    xqvs::QVSError* endIKContainedContour() override {
        return forward(176, nullptr);
    }

    xqvs::QVSError* startIKState(const CKVIKState& state) override {
        const void* const arguments_[] = {&state};
        return forward(177, arguments_);
    }

    xqvs::QVSError* startState(const CKVIKState& state) override {
        const void* const arguments_[] = {&state};
        return forward(178, arguments_);
    }

    xqvs::QVSError* startPin(const IntegerPoint& integerPoint) override {
        const void* const arguments_[] = {&integerPoint};
        return forward(179, arguments_);
    }

    xqvs::QVSError* startDataPoint(const IntegerPoint& integerPoint) override {
        const void* const arguments_[] = {&integerPoint};
        return forward(180, arguments_);
    }

    xqvs::QVSError* startPublishItem(uint32_t publishSize, uint32_t publishTime, bool publishDebug) override {
        const void* const arguments_[] = {&publishSize, &publishTime, &publishDebug};
        return forward(181, arguments_);
    }

    xqvs::QVSError* startPrivateDataItem(const char* owner, uint32_t ref) override {
        const void* const arguments_[] = {&owner, &ref};
        return forward(182, arguments_);
    }

    xqvs::QVSError* endPrivateDataItem() override {
        return forward(183, nullptr);
    }

    xqvs::QVSError* startExternal(const char* href) override {
        const void* const arguments_[] = {&href};
        return forward(184, arguments_);
    }

    xqvs::QVSError* edgeMoveTo(const FixedCoordinate& x, const FixedCoordinate& y) override {
        const void* const arguments_[] = {&x, &y};
        return forward(185, arguments_);
    }

    xqvs::QVSError* cubicsMoveTo(const FixedCoordinate& x, const FixedCoordinate& y) override {
        const void* const arguments_[] = {&x, &y};
        return forward(186, arguments_);
    }

    xqvs::QVSError* startCubicsSegment(const FixedCoordinate& x1, const FixedCoordinate& y1,
                                       const FixedCoordinate& x2, const FixedCoordinate& y2,
                                       const FixedCoordinate& x3, const FixedCoordinate& y3,
                                       const FixedCoordinate* optionalX,
                                       const FixedCoordinate* optionalY) override {
        const void* const arguments_[] = {&x1, &y1, &x2, &y2, &x3, &y3, &optionalX, &optionalY};
        return forward(187, arguments_);
    }

    xqvs::QVSError* endCubicsSegment(const FixedCoordinate* optionalX,
                                     const FixedCoordinate* optionalY) override {
        const void* const arguments_[] = {&optionalX, &optionalY};
        return forward(188, arguments_);
    }

    xqvs::QVSError* cubicsSegmentPoint(const FixedCoordinate& x, const FixedCoordinate& y,
                                       bool upperCase, bool letterP) override {
        const void* const arguments_[] = {&x, &y, &upperCase, &letterP};
        return forward(189, arguments_);
    }

    xqvs::QVSError* edgeLineTo(const FixedCoordinate& x, const FixedCoordinate& y,
                               bool alternateForm, bool styleBit0, bool styleBit1, bool styleBit2) override {
        const void* const arguments_[] = {&x, &y, &alternateForm, &styleBit0, &styleBit1, &styleBit2};
        return forward(190, arguments_);
    }

    xqvs::QVSError* edgeQuadraticCurveTo(const FixedCoordinate& x1, const FixedCoordinate& y1,
                                         const FixedCoordinate& x2, const FixedCoordinate& y2,
                                         bool alternateForm, bool styleBit0, bool styleBit1,
                                         bool styleBit2) override {
        const void* const arguments_[] = {&x1, &y1, &x2, &y2, &alternateForm, &styleBit0, &styleBit1, &styleBit2};
        return forward(191, arguments_);
    }

    xqvs::QVSError* startForeignElement(const char* localName, CRNPrivAttrs* attributes,
                                        const char* prefix, const char* namespaceURI) override {
        const void* const arguments_[] = {&localName, &attributes, &prefix, &namespaceURI};
        return forward(192, arguments_);
    }

    xqvs::QVSError* endForeignElement(const char* localName, const char* prefix,
                                      const char* namespaceURI) override {
        const void* const arguments_[] = {&localName, &prefix, &namespaceURI};
        return forward(193, arguments_);
    }

    xqvs::QVSError* startDOMGradientMesh(const CKVElementAttrs& element, int32_t top, int32_t left,
                                         int32_t right, int32_t bottom) override {
        const void* const arguments_[] = {&element, &top, &left, &right, &bottom};
        return forward(194, arguments_);
    }

    xqvs::QVSError* endDOMGradientMesh() override {
        return forward(195, nullptr);
    }

    xqvs::QVSError* startDOMSoundInstance(const char* libraryItemName) override {
        const void* const arguments_[] = {&libraryItemName};
        return forward(196, arguments_);
    }

    xqvs::QVSError* startDOMFontInstance(const char* libraryItemName) override {
        const void* const arguments_[] = {&libraryItemName};
        return forward(197, arguments_);
    }

    xqvs::QVSError* startDOMThreeDObject(const CKVElementAttrs& element, int32_t top, int32_t left,
                                         int32_t right, int32_t bottom, int32_t blendMode,
                                         const CZTMatrix3D* matrix3D, const CZTReal& rotationX,
                                         const CZTReal& rotationY, const CZTReal& rotationZ,
                                         const CZTReal& centerPoint3DX,
                                         const CZTReal& centerPoint3DY,
                                         const CZTReal& centerPoint3DZ) override {
        const void* const arguments_[] = {&element, &top, &left, &right, &bottom, &blendMode, &matrix3D, &rotationX, &rotationY, &rotationZ, &centerPoint3DX, &centerPoint3DY, &centerPoint3DZ};
        return forward(198, arguments_);
    }

    xqvs::QVSError* endDOMThreeDObject() override {
        return forward(199, nullptr);
    }

    xqvs::QVSError* startMatteColor(const CZTColor& color, const CZTReal& alpha) override {
        const void* const arguments_[] = {&color, &alpha};
        return forward(200, arguments_);
    }

    xqvs::QVSError* startPaintBrushStroke(const CKVDStrokeAttr& stroke,
                                          int32_t paintBrushDefinition) override {
        const void* const arguments_[] = {&stroke, &paintBrushDefinition};
        return forward(201, arguments_);
    }

    xqvs::QVSError* endPaintBrushStroke() override {
        return forward(202, nullptr);
    }

    xqvs::QVSAllocator* allocator;  // the client allocator the object was made with, or null
    void* handle;                   // the writer, first argument of every call
    uint8_t sharesHandle;           // 1 when another object's closing releases the writer
    xqvs::QVSError error;           // the proxy's own record: zero, or {2, 9, 3}

private:
    // Operation `operation` of the interface list with its parameters' addresses.
    xqvs::QVSError* forward(int32_t operation, const void* const* arguments);
};

}  // namespace zent

#endif  // ZENTROVA_WRITER_PROXIES_HPP
