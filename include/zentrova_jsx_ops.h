/*
 * Zentrova: the words of the JSX writer table (suite 14),
 * and the procedure type of each. A full table has 220 words, word 0 included. Every procedure
 * takes the table's context first and returns an error record, null for success.
 *
 * Written by tools/ops_header.cpp from the operation list; do not edit. Valid C99 and C++.
 */
#ifndef ZENTROVA_JSX_OPS_H
#define ZENTROVA_JSX_OPS_H

#include "zentrova.h"

#ifdef __cplusplus
extern "C" {
#endif

enum {
    ZENTROVA_JSX_WORD_ReportError = 1,
    ZENTROVA_JSX_WORD_SetParser = 2,
    ZENTROVA_JSX_WORD_SetExportProperty = 3,
    ZENTROVA_JSX_WORD_GetExportProperty = 4,
    ZENTROVA_JSX_WORD_StartCollection = 5,
    ZENTROVA_JSX_WORD_EndCollection = 6,
    ZENTROVA_JSX_WORD_MoveTo = 7,
    ZENTROVA_JSX_WORD_LineTo = 8,
    ZENTROVA_JSX_WORD_QuadraticCurveTo = 9,
    ZENTROVA_JSX_WORD_CubicCurveTo = 10,
    ZENTROVA_JSX_WORD_ClosePath = 11,
    ZENTROVA_JSX_WORD_StartPathData = 12,
    ZENTROVA_JSX_WORD_EndPathData = 13,
    ZENTROVA_JSX_WORD_StartCubicsSegment = 14,
    ZENTROVA_JSX_WORD_EndCubicsSegment = 15,
    ZENTROVA_JSX_WORD_EdgeMoveTo = 16,
    ZENTROVA_JSX_WORD_CubicsMoveTo = 17,
    ZENTROVA_JSX_WORD_EdgeLineTo = 18,
    ZENTROVA_JSX_WORD_EdgeQuadraticCurveTo = 19,
    ZENTROVA_JSX_WORD_CubicsSegmentPoint = 20,
    ZENTROVA_JSX_WORD_StartDOMDocument = 21,
    ZENTROVA_JSX_WORD_EndDOMDocument = 22,
    ZENTROVA_JSX_WORD_StartDOMTimeline = 23,
    ZENTROVA_JSX_WORD_EndDOMTimeline = 24,
    ZENTROVA_JSX_WORD_StartDOMLayer = 25,
    ZENTROVA_JSX_WORD_EndDOMLayer = 26,
    ZENTROVA_JSX_WORD_StartDOMFrame = 27,
    ZENTROVA_JSX_WORD_EndDOMFrame = 28,
    ZENTROVA_JSX_WORD_StartDOMSymbolItem = 29,
    ZENTROVA_JSX_WORD_EndDOMSymbolItem = 30,
    ZENTROVA_JSX_WORD_StartDOMBitmapItem = 31,
    ZENTROVA_JSX_WORD_EndDOMBitmapItem = 32,
    ZENTROVA_JSX_WORD_StartDOMCompiledClipItem = 33,
    ZENTROVA_JSX_WORD_EndDOMCompiledClipItem = 34,
    ZENTROVA_JSX_WORD_StartDOMComponentItem = 35,
    ZENTROVA_JSX_WORD_EndDOMComponentItem = 36,
    ZENTROVA_JSX_WORD_StartDOMFolderItem = 37,
    ZENTROVA_JSX_WORD_EndDOMFolderItem = 38,
    ZENTROVA_JSX_WORD_StartDOMFontItem = 39,
    ZENTROVA_JSX_WORD_EndDOMFontItem = 40,
    ZENTROVA_JSX_WORD_StartDOMSoundItem = 41,
    ZENTROVA_JSX_WORD_EndDOMSoundItem = 42,
    ZENTROVA_JSX_WORD_StartDOMVideoDeprecatedItem = 43,
    ZENTROVA_JSX_WORD_EndDOMVideoDeprecatedItem = 44,
    ZENTROVA_JSX_WORD_StartDOMVideoItem = 45,
    ZENTROVA_JSX_WORD_EndDOMVideoItem = 46,
    ZENTROVA_JSX_WORD_StartDOMBitmapInstance = 47,
    ZENTROVA_JSX_WORD_EndDOMBitmapInstance = 48,
    ZENTROVA_JSX_WORD_StartDOMCompiledClipInstance = 49,
    ZENTROVA_JSX_WORD_EndDOMCompiledClipInstance = 50,
    ZENTROVA_JSX_WORD_StartDOMComponentInstance = 51,
    ZENTROVA_JSX_WORD_EndDOMComponentInstance = 52,
    ZENTROVA_JSX_WORD_StartDOMSymbolInstance = 53,
    ZENTROVA_JSX_WORD_EndDOMSymbolInstance = 54,
    ZENTROVA_JSX_WORD_StartDOMVideoInstance = 55,
    ZENTROVA_JSX_WORD_EndDOMVideoInstance = 56,
    ZENTROVA_JSX_WORD_StartDOMShape = 57,
    ZENTROVA_JSX_WORD_EndDOMShape = 58,
    ZENTROVA_JSX_WORD_StartDOMOvalObject = 59,
    ZENTROVA_JSX_WORD_EndDOMOvalObject = 60,
    ZENTROVA_JSX_WORD_StartDOMRectangleObject = 61,
    ZENTROVA_JSX_WORD_EndDOMRectangleObject = 62,
    ZENTROVA_JSX_WORD_StartDOMTextAttrs = 63,
    ZENTROVA_JSX_WORD_StartDOMTextRun = 64,
    ZENTROVA_JSX_WORD_EndDOMTextRun = 65,
    ZENTROVA_JSX_WORD_StartPoint = 66,
    ZENTROVA_JSX_WORD_StartColor = 67,
    ZENTROVA_JSX_WORD_StartPath = 68,
    ZENTROVA_JSX_WORD_EndPath = 69,
    ZENTROVA_JSX_WORD_StartMatrix = 70,
    ZENTROVA_JSX_WORD_StartTransform = 71,
    ZENTROVA_JSX_WORD_StartSolidColor = 72,
    ZENTROVA_JSX_WORD_StartLinearGradient = 73,
    ZENTROVA_JSX_WORD_EndLinearGradient = 74,
    ZENTROVA_JSX_WORD_StartRadialGradient = 75,
    ZENTROVA_JSX_WORD_EndRadialGradient = 76,
    ZENTROVA_JSX_WORD_StartBitmapFill = 77,
    ZENTROVA_JSX_WORD_EndBitmapFill = 78,
    ZENTROVA_JSX_WORD_StartDropShadowFilter = 79,
    ZENTROVA_JSX_WORD_StartBlurFilter = 80,
    ZENTROVA_JSX_WORD_StartBevelFilter = 81,
    ZENTROVA_JSX_WORD_StartGlowFilter = 82,
    ZENTROVA_JSX_WORD_StartGradientBevelFilter = 83,
    ZENTROVA_JSX_WORD_EndGradientBevelFilter = 84,
    ZENTROVA_JSX_WORD_StartGradientGlowFilter = 85,
    ZENTROVA_JSX_WORD_EndGradientGlowFilter = 86,
    ZENTROVA_JSX_WORD_StartGradientEntry = 87,
    ZENTROVA_JSX_WORD_StartDashedStroke = 88,
    ZENTROVA_JSX_WORD_EndDashedStroke = 89,
    ZENTROVA_JSX_WORD_StartDottedStroke = 90,
    ZENTROVA_JSX_WORD_EndDottedStroke = 91,
    ZENTROVA_JSX_WORD_StartHatchedStroke = 92,
    ZENTROVA_JSX_WORD_EndHatchedStroke = 93,
    ZENTROVA_JSX_WORD_StartRaggedStroke = 94,
    ZENTROVA_JSX_WORD_EndRaggedStroke = 95,
    ZENTROVA_JSX_WORD_StartStippleStroke = 96,
    ZENTROVA_JSX_WORD_EndStippleStroke = 97,
    ZENTROVA_JSX_WORD_StartColorItem = 98,
    ZENTROVA_JSX_WORD_StartInclude = 99,
    ZENTROVA_JSX_WORD_StartDOMGroup = 100,
    ZENTROVA_JSX_WORD_EndDOMGroup = 101,
    ZENTROVA_JSX_WORD_StartDOMInputText = 102,
    ZENTROVA_JSX_WORD_EndDOMInputText = 103,
    ZENTROVA_JSX_WORD_StartDOMDynamicText = 104,
    ZENTROVA_JSX_WORD_EndDOMDynamicText = 105,
    ZENTROVA_JSX_WORD_StartDOMStaticText = 106,
    ZENTROVA_JSX_WORD_EndDOMStaticText = 107,
    ZENTROVA_JSX_WORD_StartAdjustColorFilter = 108,
    ZENTROVA_JSX_WORD_Characters = 109,
    ZENTROVA_JSX_WORD_Cdata = 110,
    ZENTROVA_JSX_WORD_StartCustomEase = 111,
    ZENTROVA_JSX_WORD_EndCustomEase = 112,
    ZENTROVA_JSX_WORD_RawXMLText = 113,
    ZENTROVA_JSX_WORD_StartSolidStroke = 114,
    ZENTROVA_JSX_WORD_EndSolidStroke = 115,
    ZENTROVA_JSX_WORD_StartMorphHint = 116,
    ZENTROVA_JSX_WORD_StartSoundEnvelope = 117,
    ZENTROVA_JSX_WORD_EndSoundEnvelope = 118,
    ZENTROVA_JSX_WORD_StartSoundEnvelopePoint = 119,
    ZENTROVA_JSX_WORD_StartFillStyle = 120,
    ZENTROVA_JSX_WORD_EndFillStyle = 121,
    ZENTROVA_JSX_WORD_StartStrokeStyle = 122,
    ZENTROVA_JSX_WORD_EndStrokeStyle = 123,
    ZENTROVA_JSX_WORD_StartEdge = 124,
    ZENTROVA_JSX_WORD_EndEdge = 125,
    ZENTROVA_JSX_WORD_StartTask = 126,
    ZENTROVA_JSX_WORD_StartPD = 127,
    ZENTROVA_JSX_WORD_StartPrinterSettings = 128,
    ZENTROVA_JSX_WORD_StartSolidSwatchItem = 129,
    ZENTROVA_JSX_WORD_EndSolidSwatchItem = 130,
    ZENTROVA_JSX_WORD_StartLinearGradientSwatchItem = 131,
    ZENTROVA_JSX_WORD_EndLinearGradientSwatchItem = 132,
    ZENTROVA_JSX_WORD_StartBitmap = 133,
    ZENTROVA_JSX_WORD_EndBitmap = 134,
    ZENTROVA_JSX_WORD_StartEncoderSettings = 135,
    ZENTROVA_JSX_WORD_EndEncoderSettings = 136,
    ZENTROVA_JSX_WORD_StartNodes = 137,
    ZENTROVA_JSX_WORD_EndNodes = 138,
    ZENTROVA_JSX_WORD_StartVideoDataHRefs = 139,
    ZENTROVA_JSX_WORD_EndVideoDataHRefs = 140,
    ZENTROVA_JSX_WORD_StartSwcItem = 141,
    ZENTROVA_JSX_WORD_EndSwcItem = 142,
    ZENTROVA_JSX_WORD_StartSwc = 143,
    ZENTROVA_JSX_WORD_EndSwc = 144,
    ZENTROVA_JSX_WORD_StartClassDefinition = 145,
    ZENTROVA_JSX_WORD_EndClassDefinition = 146,
    ZENTROVA_JSX_WORD_StartIncludesItem = 147,
    ZENTROVA_JSX_WORD_EndIncludesItem = 148,
    ZENTROVA_JSX_WORD_StartAssetMapItem = 149,
    ZENTROVA_JSX_WORD_EndAssetMapItem = 150,
    ZENTROVA_JSX_WORD_StartExportAfterItem = 151,
    ZENTROVA_JSX_WORD_EndExportAfterItem = 152,
    ZENTROVA_JSX_WORD_StartMorphShape = 153,
    ZENTROVA_JSX_WORD_EndMorphShape = 154,
    ZENTROVA_JSX_WORD_StartMorphSegment = 155,
    ZENTROVA_JSX_WORD_EndMorphSegment = 156,
    ZENTROVA_JSX_WORD_StartDravel = 157,
    ZENTROVA_JSX_WORD_EndDravel = 158,
    ZENTROVA_JSX_WORD_StartMorphCurves = 159,
    ZENTROVA_JSX_WORD_EndMorphCurves = 160,
    ZENTROVA_JSX_WORD_StartDOMVideoDeprecatedInstance = 161,
    ZENTROVA_JSX_WORD_EndDOMVideoDeprecatedInstance = 162,
    ZENTROVA_JSX_WORD_StartRadialGradientSwatchItem = 163,
    ZENTROVA_JSX_WORD_EndRadialGradientSwatchItem = 164,
    ZENTROVA_JSX_WORD_StartDOMTLFText = 165,
    ZENTROVA_JSX_WORD_EndDOMTLFText = 166,
    ZENTROVA_JSX_WORD_StarttlfTextObject = 167,
    ZENTROVA_JSX_WORD_EndtlfTextObject = 168,
    ZENTROVA_JSX_WORD_StartMarkupElement = 169,
    ZENTROVA_JSX_WORD_EndMarkupElement = 170,
    ZENTROVA_JSX_WORD_StartCustomIcon = 171,
    ZENTROVA_JSX_WORD_EndCustomIcon = 172,
    ZENTROVA_JSX_WORD_StartIKTree = 173,
    ZENTROVA_JSX_WORD_EndIKTree = 174,
    ZENTROVA_JSX_WORD_StartIKNode = 175,
    ZENTROVA_JSX_WORD_EndIKNode = 176,
    ZENTROVA_JSX_WORD_StartIKContour = 177,
    ZENTROVA_JSX_WORD_EndIKContour = 178,
    ZENTROVA_JSX_WORD_StartChildNode = 179,
    ZENTROVA_JSX_WORD_EndChildNode = 180,
    ZENTROVA_JSX_WORD_StartNextContour = 181,
    ZENTROVA_JSX_WORD_EndNextContour = 182,
    ZENTROVA_JSX_WORD_StartIKContainedContour = 183,
    ZENTROVA_JSX_WORD_EndIKContainedContour = 184,
    ZENTROVA_JSX_WORD_StartIKState = 185,
    ZENTROVA_JSX_WORD_StartState = 186,
    ZENTROVA_JSX_WORD_StartPin = 187,
    ZENTROVA_JSX_WORD_StartDataPoint = 188,
    ZENTROVA_JSX_WORD_StartPublishItem = 189,
    ZENTROVA_JSX_WORD_StartPrivateDataItem = 190,
    ZENTROVA_JSX_WORD_EndPrivateDataItem = 191,
    ZENTROVA_JSX_WORD_StartExternal = 192,
    ZENTROVA_JSX_WORD_EndExternal = 193,
    ZENTROVA_JSX_WORD_StartTLFFont = 194,
    ZENTROVA_JSX_WORD_StartForeignElement = 195,
    ZENTROVA_JSX_WORD_EndForeignElement = 196,
    ZENTROVA_JSX_WORD_StartDOMFontItemV2 = 197,
    ZENTROVA_JSX_WORD_StartDOMInputTextV2 = 198,
    ZENTROVA_JSX_WORD_StartDOMDynamicTextV2 = 199,
    ZENTROVA_JSX_WORD_StartDOMStaticTextV2 = 200,
    ZENTROVA_JSX_WORD_StartDOMGradientMesh = 201,
    ZENTROVA_JSX_WORD_EndDOMGradientMesh = 202,
    ZENTROVA_JSX_WORD_StartDOMSoundInstance = 203,
    ZENTROVA_JSX_WORD_StartDOMFontInstance = 204,
    ZENTROVA_JSX_WORD_StartDOMThreeDObject = 205,
    ZENTROVA_JSX_WORD_EndDOMThreeDObject = 206,
    ZENTROVA_JSX_WORD_StartMatteColor = 207,
    ZENTROVA_JSX_WORD_StartFramescript = 208,
    ZENTROVA_JSX_WORD_EndFramescript = 209,
    ZENTROVA_JSX_WORD_StartConstantWidth = 210,
    ZENTROVA_JSX_WORD_EndConstantWidth = 211,
    ZENTROVA_JSX_WORD_StartVariablePointWidth = 212,
    ZENTROVA_JSX_WORD_EndVariablePointWidth = 213,
    ZENTROVA_JSX_WORD_StartWidthMarker = 214,
    ZENTROVA_JSX_WORD_EndWidthMarker = 215,
    ZENTROVA_JSX_WORD_Startpaintbrushdefinition = 216,
    ZENTROVA_JSX_WORD_Endpaintbrushdefinition = 217,
    ZENTROVA_JSX_WORD_StartPaintBrushStroke = 218,
    ZENTROVA_JSX_WORD_EndPaintBrushStroke = 219,
    ZENTROVA_JSX_TABLE_WORDS = 220,
    ZENTROVA_JSX_ANNOUNCED_WORDS = 212
};

typedef ZentrovaError* (*JSXWriter_ReportErrorProc)(void* context, int32_t severity,
    ZentrovaError* error);
typedef ZentrovaError* (*JSXWriter_SetParserProc)(void* context, void* parser);
typedef ZentrovaError* (*JSXWriter_SetExportPropertyProc)(void* context, const char* key,
    const void* value);
typedef ZentrovaError* (*JSXWriter_GetExportPropertyProc)(void* context, const char* key,
    void* value);
typedef ZentrovaError* (*JSXWriter_StartCollectionProc)(void* context, int32_t id);
typedef ZentrovaError* (*JSXWriter_EndCollectionProc)(void* context, int32_t id);
typedef ZentrovaError* (*JSXWriter_MoveToProc)(void* context, const ZTRealRecord* x,
    const ZTRealRecord* y, uint32_t relative);
typedef ZentrovaError* (*JSXWriter_LineToProc)(void* context, const ZTRealRecord* x,
    const ZTRealRecord* y, uint32_t direction, uint32_t relative);
typedef ZentrovaError* (*JSXWriter_QuadraticCurveToProc)(void* context,
    const ZTRealRecord* controlX, const ZTRealRecord* controlY, const ZTRealRecord* x,
    const ZTRealRecord* y, int32_t hasControlPoint, uint32_t relative);
typedef ZentrovaError* (*JSXWriter_CubicCurveToProc)(void* context, const ZTRealRecord* control1X,
    const ZTRealRecord* control1Y, const ZTRealRecord* control2X, const ZTRealRecord* control2Y,
    const ZTRealRecord* x, const ZTRealRecord* y, int32_t hasFirstControlPoint, uint32_t relative);
typedef ZentrovaError* (*JSXWriter_ClosePathProc)(void* context, const ZTRealRecord* x,
    const ZTRealRecord* y);
typedef ZentrovaError* (*JSXWriter_StartPathDataProc)(void* context);
typedef ZentrovaError* (*JSXWriter_EndPathDataProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartCubicsSegmentProc)(void* context, int32_t x1, int32_t y1,
    int32_t x2, int32_t y2, int32_t x3, int32_t y3, const int32_t* optionalX,
    const int32_t* optionalY);
typedef ZentrovaError* (*JSXWriter_EndCubicsSegmentProc)(void* context, const int32_t* optionalX,
    const int32_t* optionalY);
typedef ZentrovaError* (*JSXWriter_EdgeMoveToProc)(void* context, int32_t x, int32_t y);
typedef ZentrovaError* (*JSXWriter_CubicsMoveToProc)(void* context, int32_t x, int32_t y);
typedef ZentrovaError* (*JSXWriter_EdgeLineToProc)(void* context, int32_t x, int32_t y,
    int32_t alternateForm, uint32_t style);
typedef ZentrovaError* (*JSXWriter_EdgeQuadraticCurveToProc)(void* context, int32_t x1, int32_t y1,
    int32_t x2, int32_t y2, int32_t alternateForm, uint32_t style);
typedef ZentrovaError* (*JSXWriter_CubicsSegmentPointProc)(void* context, int32_t x, int32_t y,
    int32_t upperCase, int32_t letterP);
typedef ZentrovaError* (*JSXWriter_StartDOMDocumentProc)(void* context,
    uint16_t backgroundColor_red, uint16_t backgroundColor_green, uint16_t backgroundColor_blue,
    const ZTRealRecord* backgroundAlpha, const ZTRealRecord* width, const ZTRealRecord* height,
    const ZTRealRecord* frameRate, uint32_t currentTimeline, const char* ignoredText,
    const char* kvdVersion, const char* creatorInfo, const char* platform, const char* versionInfo,
    uint32_t majorVersion, uint32_t minorVersion, uint32_t buildNumber,
    const ZTRealRecord* gridSpacingX, const ZTRealRecord* gridSpacingY, uint16_t gridColor_red,
    uint16_t gridColor_green, uint16_t gridColor_blue, int32_t gridSnapAccuracy,
    int32_t gridSnapTo, uint16_t guidesColor_red, uint16_t guidesColor_green,
    uint16_t guidesColor_blue, int32_t guidesLocked, int32_t guidesSnapAccuracy,
    int32_t guidesSnapTo, int32_t guidesVisible, int32_t gridVisible, int32_t rulerVisible,
    int32_t pixelSnap, int32_t bitmapSnap, int32_t snapAlign, int32_t snapAlignBorder,
    const ZTRealRecord* snapAlignBorderSpacing, int32_t snapAlignHorizontalCenter,
    const ZTRealRecord* snapAlignHorizontalSpacing, int32_t snapAlignVerticalCenter,
    const ZTRealRecord* snapAlignVerticalSpacing, int32_t objectsSnapTo,
    uint32_t nextSymbolIdentifier, uint32_t nextMediaIdentifier, uint32_t nextTextFieldIdentifier,
    uint32_t breakPointCount, int32_t timelineHeight, int32_t timelineLabelWidth,
    int32_t hasPostProcessor, const char* postProcessorName, int32_t adjustViewAngle3D,
    const ZTRealRecord* viewAngle3D, const ZTRealRecord* vanishingPoint3DX,
    const ZTRealRecord* vanishingPoint3DY, int32_t previewFrame, const char* templateFilename,
    const char* templateDescription, const char* sharedLibraryURL,
    int32_t exportComponentSchemasToSwf, int32_t rulerUnitType, int32_t previewMode,
    int32_t tabOrderMode, int32_t hasLanguagePanelData, int32_t languageAvailableIndex,
    const char* languageAvailableList, const char* languageURL, const char* languageDefault,
    const char* languageForStage, int32_t languageAutoDetect, int32_t languageStringReplaceMethod,
    int32_t useCarbonLineSpacing, uint32_t nextSceneIdentifier, uint32_t nextItemIdentifier,
    const char* postProcessorGUID, const char* postProcessorHRef,
    int32_t viewOptionsAnimationControlVisible, int32_t viewOptionsButtonsActive,
    int32_t viewOptionsPasteBoardView, int32_t viewOptionsLivePreview, int32_t playOptionsPlayLoop,
    int32_t playOptionsPlayPages, int32_t playOptionsPlayFrameActions,
    int32_t playOptionsPlaySounds, const char* accName, const char* description,
    const char* shortcut, uint32_t tabIndex, int32_t silent, int32_t forceSimple,
    int32_t autoLabeling, int32_t hasAccessibleData, int32_t tabRulerVisible,
    int32_t autoSaveEnabled, uint32_t autoSaveIntervalMinutes, int32_t autoSaveHasPrompted,
    int32_t scaleContentWithStage);
typedef ZentrovaError* (*JSXWriter_EndDOMDocumentProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMTimelineProc)(void* context, const char* name,
    uint32_t currentFrame, const char* guides, const char* hrefDataBindingsFile, uint32_t duration);
typedef ZentrovaError* (*JSXWriter_EndDOMTimelineProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMLayerProc)(void* context, const char* name,
    uint16_t color_red, uint16_t color_green, uint16_t color_blue, int32_t parentLayerIndex,
    uint8_t autoNamed, int32_t layerType, int32_t animationType, uint8_t visible, uint8_t locked,
    uint8_t outline, uint8_t current, const ZTRealRecord* heightMultiplier,
    const ZTRealRecord* heightLiteral, uint8_t open, const char* poseLocations, uint8_t isSelected,
    uint8_t useOutlineView, uint8_t transparent, uint32_t alphaPercent);
typedef ZentrovaError* (*JSXWriter_EndDOMLayerProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMFrameProc)(void* context, uint32_t index,
    uint32_t duration, const char* name, int32_t labelType, int32_t isMotionObject,
    uint32_t visibleAnimationKeyframes, const char* tweenInstanceName, int32_t tweenType,
    int32_t motionTweenScale, int32_t motionTweenRotate,
    const ZTRealRecord* motionTweenRotateTimes, int32_t motionTweenOrientToPath,
    int32_t motionTweenColorAlongPath, int32_t motionTweenScaleAlongPath, int32_t motionTweenSync,
    int32_t motionTweenSnap, int32_t shapeTweenBlend, int32_t hasCustomEase,
    int32_t useSingleEaseCurve, int32_t bookmark, uint32_t keyMode,
    const ZTRealRecord* acceleration, int32_t soundEffect, const char* soundName,
    int32_t soundSync, int32_t soundLoopMode, uint32_t soundLoop, uint32_t inPoint44,
    uint32_t outPoint44, int32_t soundZoomLevel, int32_t isIKPose, const char* poseLocations);
typedef ZentrovaError* (*JSXWriter_EndDOMFrameProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMSymbolItemProc)(void* context, const char* name,
    int32_t linkageExportForDV, int32_t linkageExportForRS, int32_t linkageImportForRS,
    int32_t linkageExportInFirstFrame, const char* linkageIdentifier, const char* linkageBaseClass,
    const char* linkageClassName, const char* linkageURL, const char* sourceVorpaFilepath,
    const char* sourceLibraryItemHRef, const char* itemID, uint32_t privateDataID,
    uint32_t sourceLastModified, int32_t sourceAutoUpdate, int32_t symbolType,
    const ZTRealRecord* scaleGridLeft, const ZTRealRecord* scaleGridTop,
    const ZTRealRecord* scaleGridRight, const ZTRealRecord* scaleGridBottom, uint32_t lastModified,
    int32_t hasValidCenterPoint, uint32_t lastUniqueIdentifier, int32_t isQuivComponent,
    int32_t isSpriteSubclass, int32_t transformCenterPoint_x, int32_t transformCenterPoint_y,
    const char* sourceItemID);
typedef ZentrovaError* (*JSXWriter_EndDOMSymbolItemProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMBitmapItemProc)(void* context, const char* name,
    int32_t linkageExportForDV, int32_t linkageExportForRS, int32_t linkageImportForRS,
    int32_t linkageExportInFirstFrame, const char* linkageIdentifier, const char* linkageBaseClass,
    const char* linkageClassName, const char* linkageURL, const char* sourceVorpaFilepath,
    const char* sourceLibraryItemHRef, const char* itemID, uint32_t privateDataID,
    uint32_t sourceLastModified, int32_t sourceAutoUpdate, const char* sourceExternalFilepath,
    uint32_t sourceLastImported, int32_t sourcePlatform, uint32_t externalFileCRC32,
    uint32_t externalFileSize, int32_t allowSmoothing, int32_t useDeblocking, int32_t quality,
    int32_t useImportedJPEGData, int32_t compressionType, int32_t originalCompressionType,
    const char* href, const char* bitmapDataHRef, int32_t frameLeft, int32_t frameTop,
    int32_t frameRight, int32_t frameBottom, int32_t isJPEG);
typedef ZentrovaError* (*JSXWriter_EndDOMBitmapItemProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMCompiledClipItemProc)(void* context, const char* name,
    int32_t linkageExportForDV, int32_t linkageExportForRS, int32_t linkageImportForRS,
    int32_t linkageExportInFirstFrame, const char* linkageIdentifier, const char* linkageBaseClass,
    const char* linkageClassName, const char* linkageURL, const char* sourceVorpaFilepath,
    const char* sourceLibraryItemHRef, const char* itemID, uint32_t privateDataID,
    uint32_t sourceLastModified, int32_t sourceAutoUpdate, const char* sourceExternalFilepath,
    uint32_t sourceLastImported, int32_t sourcePlatform, uint32_t externalFileCRC32,
    uint32_t externalFileSize, int32_t displayAsComponent, const char* tooltip,
    int32_t customIconID, int32_t descriptionType, const char* dravelClass, const char* swfScmHRef,
    const char* swfScmSourceFilename, const char* livePreviewScmHRef,
    const char* livePreviewScmSourceFilename, int32_t persistLivePreview11,
    const char* livePreview11ScmHRef, const char* livePreview11ScmSourceFilename,
    const char* customUIScmHRef, const char* customUIScmSourceFilename,
    const char* symbolDescription, int32_t editFrameIndex,
    const char* requiredMinimumPlayerVersionName, uint32_t requiredMinimumPlayerVersion,
    uint32_t requiredMinimumDVVersion, int32_t parametersAreLocked, int32_t parametersAreNew,
    int32_t playerVersion, int32_t dravelVersion, const char* swcPath,
    const char* rootSymbolLinkageID, int32_t movieRectLeft, int32_t movieRectTop,
    int32_t movieRectRight, int32_t movieRectBottom, int32_t save, const char* hashKey);
typedef ZentrovaError* (*JSXWriter_EndDOMCompiledClipItemProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMComponentItemProc)(void* context, const char* name,
    int32_t linkageExportForDV, int32_t linkageExportForRS, int32_t linkageImportForRS,
    int32_t linkageExportInFirstFrame, const char* linkageIdentifier, const char* linkageBaseClass,
    const char* linkageClassName, const char* linkageURL, const char* sourceVorpaFilepath,
    const char* sourceLibraryItemHRef, const char* itemID, uint32_t privateDataID,
    uint32_t sourceLastModified, int32_t sourceAutoUpdate, int32_t symbolType,
    const ZTRealRecord* scaleGridLeft, const ZTRealRecord* scaleGridTop,
    const ZTRealRecord* scaleGridRight, const ZTRealRecord* scaleGridBottom, uint32_t lastModified,
    int32_t hasValidCenterPoint, uint32_t lastUniqueIdentifier, int32_t isQuivComponent,
    int32_t isSpriteSubclass, int32_t transformCenterPoint_x, int32_t transformCenterPoint_y,
    int32_t displayAsComponent, const char* tooltip, int32_t customIconID, int32_t descriptionType,
    const char* dravelClass, const char* swfScmHRef, const char* swfScmSourceFilename,
    const char* livePreviewScmHRef, const char* livePreviewScmSourceFilename,
    int32_t persistLivePreview11, const char* livePreview11ScmHRef,
    const char* livePreview11ScmSourceFilename, const char* customUIScmHRef,
    const char* customUIScmSourceFilename, const char* symbolDescription, int32_t editFrameIndex,
    const char* requiredMinimumPlayerVersionName, uint32_t requiredMinimumPlayerVersion,
    uint32_t requiredMinimumDVVersion, int32_t parametersAreLocked, int32_t parametersAreNew,
    const char* sourceItemID);
typedef ZentrovaError* (*JSXWriter_EndDOMComponentItemProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMFolderItemProc)(void* context, const char* name,
    uint8_t linkageExportForDV, uint8_t linkageExportForRS, uint8_t linkageImportForRS,
    uint8_t linkageExportInFirstFrame, const char* linkageIdentifier, const char* linkageBaseClass,
    const char* linkageClassName, const char* linkageURL, const char* sourceVorpaFilepath,
    const char* sourceLibraryItemHRef, const char* itemID, uint32_t privateDataID,
    uint32_t sourceLastModified, int32_t sourceAutoUpdate, uint8_t isExpanded);
typedef ZentrovaError* (*JSXWriter_EndDOMFolderItemProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMFontItemProc)(void* context, const char* name,
    int32_t linkageExportForDV, int32_t linkageExportForRS, int32_t linkageImportForRS,
    int32_t linkageExportInFirstFrame, const char* linkageIdentifier, const char* linkageBaseClass,
    const char* linkageClassName, const char* linkageURL, const char* sourceVorpaFilepath,
    const char* sourceLibraryItemHRef, const char* itemID, uint32_t privateDataID,
    uint32_t sourceLastModified, int32_t sourceAutoUpdate, const char* font, uint32_t id,
    int32_t bold, int32_t italic, int32_t bitmap, const ZTRealRecord* size,
    uint32_t sourceLastImported, int32_t includeFontVariants, int32_t isDefineFont4,
    const char* embeddedCharacters, const char* embedRanges);
typedef ZentrovaError* (*JSXWriter_EndDOMFontItemProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMSoundItemProc)(void* context, const char* name,
    int32_t linkageExportForDV, int32_t linkageExportForRS, int32_t linkageImportForRS,
    int32_t linkageExportInFirstFrame, const char* linkageIdentifier, const char* linkageBaseClass,
    const char* linkageClassName, const char* linkageURL, const char* sourceVorpaFilepath,
    const char* sourceLibraryItemHRef, const char* itemID, uint32_t privateDataID,
    uint32_t sourceLastModified, int32_t sourceAutoUpdate, const char* sourceExternalFilepath,
    uint32_t sourceLastImported, int32_t sourcePlatform, uint32_t externalFileCRC32,
    uint32_t externalFileSize, const char* href, const char* soundDataHRef,
    const char* deviceSoundHRef, int32_t format, int32_t sampleCount, int32_t exportFormat,
    int32_t exportBits, int32_t dataLength, int32_t exportNative, int32_t cacheFormat,
    int32_t cachedSampleCount, int32_t use8kSampleRate, int32_t compressionFormat,
    int32_t originalCompressionFormat);
typedef ZentrovaError* (*JSXWriter_EndDOMSoundItemProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMVideoDeprecatedItemProc)(void* context,
    const char* name, int32_t linkageExportForDV, int32_t linkageExportForRS,
    int32_t linkageImportForRS, int32_t linkageExportInFirstFrame, const char* linkageIdentifier,
    const char* linkageBaseClass, const char* linkageClassName, const char* linkageURL,
    const char* sourceVorpaFilepath, const char* sourceLibraryItemHRef, const char* itemID,
    uint32_t privateDataID, uint32_t sourceLastModified, int32_t sourceAutoUpdate,
    const char* sourceExternalFilepath, uint32_t sourceLastImported, int32_t sourcePlatform,
    uint32_t externalFileCRC32, uint32_t externalFileSize, const char* href);
typedef ZentrovaError* (*JSXWriter_EndDOMVideoDeprecatedItemProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMVideoItemProc)(void* context, const char* name,
    int32_t linkageExportForDV, int32_t linkageExportForRS, int32_t linkageImportForRS,
    int32_t linkageExportInFirstFrame, const char* linkageIdentifier, const char* linkageBaseClass,
    const char* linkageClassName, const char* linkageURL, const char* sourceVorpaFilepath,
    const char* sourceLibraryItemHRef, const char* itemID, uint32_t privateDataID,
    uint32_t sourceLastModified, int32_t sourceAutoUpdate, const char* sourceExternalFilepath,
    uint32_t sourceLastImported, int32_t sourcePlatform, uint32_t externalFileCRC32,
    uint32_t externalFileSize, const char* href, const char* videoDataHRef, int32_t videoType,
    const ZTRealRecord* fps, const ZTRealRecord* rate, int32_t bits, const ZTRealRecord* channels,
    int32_t width, int32_t height, const ZTRealRecord* length, int32_t isSpecial,
    int32_t hasBundledDeviceVideo, const char* bundledSourceFilepath, const char* bundledVideoData);
typedef ZentrovaError* (*JSXWriter_EndDOMVideoItemProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMBitmapInstanceProc)(void* context,
    const char* libraryItemName, const char* name, int32_t locked, int32_t selected,
    int32_t isInBackground, int32_t cacheAsBitmap, const char* referenceID, uint32_t privateDataID);
typedef ZentrovaError* (*JSXWriter_EndDOMBitmapInstanceProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMCompiledClipInstanceProc)(void* context,
    const char* libraryItemName, const char* name, int32_t locked, const char* accName,
    const char* description, const char* shortcut, uint32_t tabIndex, int32_t silent,
    int32_t forceSimple, int32_t autoLabeling, int32_t hasAccessibleData, int32_t selected,
    int32_t isInBackground, int32_t cacheAsBitmap, const char* referenceID, uint32_t privateDataID,
    int32_t uniqueID);
typedef ZentrovaError* (*JSXWriter_EndDOMCompiledClipInstanceProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMComponentInstanceProc)(void* context,
    const char* libraryItemName, int32_t locked, const char* name, int32_t symbolType,
    int32_t blendMode, int32_t cacheAsBitmap, const double* matrix3D,
    const ZTRealRecord* rotationX, const ZTRealRecord* rotationY, const ZTRealRecord* rotationZ,
    const ZTRealRecord* centerPoint3DX, const ZTRealRecord* centerPoint3DY,
    const ZTRealRecord* centerPoint3DZ, int32_t loop, uint32_t firstFrame, int32_t trackAsMenu,
    int32_t isExtensible, const char* animationSymbolMode, const char* animationFrameOffset,
    int32_t exportAsBitmap, int32_t bits32, int32_t isVisible, const char* accName,
    const char* description, const char* shortcut, uint32_t tabIndex, int32_t silent,
    int32_t forceSimple, int32_t autoLabeling, int32_t hasAccessibleData, int32_t selected,
    int32_t isInBackground, const char* referenceID, uint32_t privateDataID, int32_t uniqueID);
typedef ZentrovaError* (*JSXWriter_EndDOMComponentInstanceProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMSymbolInstanceProc)(void* context,
    const char* libraryItemName, int32_t locked, const char* name, int32_t symbolType,
    int32_t blendMode, int32_t cacheAsBitmap, const double* matrix3D,
    const ZTRealRecord* rotationX, const ZTRealRecord* rotationY, const ZTRealRecord* rotationZ,
    const ZTRealRecord* centerPoint3DX, const ZTRealRecord* centerPoint3DY,
    const ZTRealRecord* centerPoint3DZ, int32_t loop, uint32_t firstFrame, int32_t trackAsMenu,
    int32_t isExtensible, const char* animationSymbolMode, const char* animationFrameOffset,
    int32_t exportAsBitmap, int32_t bits32, int32_t isVisible, const char* accName,
    const char* description, const char* shortcut, uint32_t tabIndex, int32_t silent,
    int32_t forceSimple, int32_t autoLabeling, int32_t hasAccessibleData, int32_t selected,
    int32_t isInBackground, const char* referenceID, uint32_t privateDataID, uint32_t depth,
    int32_t keepOnStage);
typedef ZentrovaError* (*JSXWriter_EndDOMSymbolInstanceProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMVideoInstanceProc)(void* context,
    const char* libraryItemName, const char* name, int32_t locked, int32_t selected,
    int32_t isInBackground, int32_t cacheAsBitmap, const char* referenceID, uint32_t privateDataID,
    int32_t hasMedia, int32_t frameLeft, int32_t frameTop, int32_t frameRight, int32_t frameBottom);
typedef ZentrovaError* (*JSXWriter_EndDOMVideoInstanceProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMShapeProc)(void* context, const char* name,
    int32_t locked, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID, int32_t isDrawingObject, int32_t isFloating);
typedef ZentrovaError* (*JSXWriter_EndDOMShapeProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMOvalObjectProc)(void* context,
    const ZTRealRecord* objectWidth, const ZTRealRecord* objectHeight, const ZTRealRecord* x,
    const ZTRealRecord* y, const char* name, int32_t locked, uint8_t closePath,
    const ZTRealRecord* startAngle, const ZTRealRecord* endAngle, const ZTRealRecord* innerRadius,
    int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap, const char* referenceID,
    uint32_t privateDataID);
typedef ZentrovaError* (*JSXWriter_EndDOMOvalObjectProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMRectangleObjectProc)(void* context,
    const ZTRealRecord* objectWidth, const ZTRealRecord* objectHeight, const ZTRealRecord* x,
    const ZTRealRecord* y, const char* name, int32_t locked, uint8_t lockFlag,
    const ZTRealRecord* topLeftRadius, const ZTRealRecord* topRightRadius,
    const ZTRealRecord* bottomLeftRadius, const ZTRealRecord* bottomRightRadius, int32_t selected,
    int32_t isInBackground, int32_t cacheAsBitmap, const char* referenceID, uint32_t privateDataID);
typedef ZentrovaError* (*JSXWriter_EndDOMRectangleObjectProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMTextAttrsProc)(void* context, uint8_t aliasText,
    int32_t alignment, uint8_t autoKern, uint8_t bold, int32_t characterPosition, const char* face,
    const char* webFontInfo, uint16_t fillColor_red, uint16_t fillColor_green,
    uint16_t fillColor_blue, const ZTRealRecord* alpha, const ZTRealRecord* indent, uint8_t italic,
    const ZTRealRecord* leftMargin, const ZTRealRecord* letterSpacing,
    const ZTRealRecord* lineSpacing, const ZTRealRecord* lineHeight,
    const ZTRealRecord* rightMargin, const ZTRealRecord* size, int32_t bitmapSize,
    const char* target, const char* url, uint8_t rotation, uint8_t useScreenSpacing);
typedef ZentrovaError* (*JSXWriter_StartDOMTextRunProc)(void* context);
typedef ZentrovaError* (*JSXWriter_EndDOMTextRunProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartPointProc)(void* context, const ZTRealRecord* x,
    const ZTRealRecord* y);
typedef ZentrovaError* (*JSXWriter_StartColorProc)(void* context, uint16_t tintColor_red,
    uint16_t tintColor_green, uint16_t tintColor_blue, const ZTRealRecord* brightness,
    const ZTRealRecord* tintMultiplier, const ZTRealRecord* alphaMultiplier,
    const ZTRealRecord* redMultiplier, const ZTRealRecord* blueMultiplier,
    const ZTRealRecord* greenMultiplier, const ZTRealRecord* alphaOffset,
    const ZTRealRecord* redOffset, const ZTRealRecord* blueOffset, const ZTRealRecord* greenOffset);
typedef ZentrovaError* (*JSXWriter_StartPathProc)(void* context, const char* data, int32_t winding,
    const char* name);
typedef ZentrovaError* (*JSXWriter_EndPathProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartMatrixProc)(void* context, const ZTRealRecord* a,
    const ZTRealRecord* b, const ZTRealRecord* c, const ZTRealRecord* d, const ZTRealRecord* tx,
    const ZTRealRecord* ty);
typedef ZentrovaError* (*JSXWriter_StartTransformProc)(void* context, const ZTRealRecord* x,
    const ZTRealRecord* y, const ZTRealRecord* scaleX, const ZTRealRecord* scaleY,
    const ZTRealRecord* rotation, const ZTRealRecord* skewX, const ZTRealRecord* skewY);
typedef ZentrovaError* (*JSXWriter_StartSolidColorProc)(void* context, uint16_t color_red,
    uint16_t color_green, uint16_t color_blue, const ZTRealRecord* alpha);
typedef ZentrovaError* (*JSXWriter_StartLinearGradientProc)(void* context, int32_t spreadMethod,
    int32_t interpolationMethod);
typedef ZentrovaError* (*JSXWriter_EndLinearGradientProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartRadialGradientProc)(void* context, int32_t spreadMethod,
    int32_t interpolationMethod, const ZTRealRecord* focalPointRatio);
typedef ZentrovaError* (*JSXWriter_EndRadialGradientProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartBitmapFillProc)(void* context, const char* bitmapPath,
    uint8_t bitmapIsClipped);
typedef ZentrovaError* (*JSXWriter_EndBitmapFillProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDropShadowFilterProc)(void* context,
    const ZTRealRecord* blurX, const ZTRealRecord* blurY, int32_t quality, int32_t knockout,
    const ZTRealRecord* strength, int32_t isEnabled, uint16_t color_red, uint16_t color_green,
    uint16_t color_blue, const ZTRealRecord* alpha, const ZTRealRecord* angle,
    const ZTRealRecord* distance, int32_t hideObject, int32_t inner);
typedef ZentrovaError* (*JSXWriter_StartBlurFilterProc)(void* context, const ZTRealRecord* blurX,
    const ZTRealRecord* blurY, int32_t quality, int32_t isEnabled);
typedef ZentrovaError* (*JSXWriter_StartBevelFilterProc)(void* context, const ZTRealRecord* blurX,
    const ZTRealRecord* blurY, int32_t quality, int32_t knockout, const ZTRealRecord* strength,
    int32_t isEnabled, uint16_t highlightColor_red, uint16_t highlightColor_green,
    uint16_t highlightColor_blue, uint16_t shadowColor_red, uint16_t shadowColor_green,
    uint16_t shadowColor_blue, const ZTRealRecord* angle, const ZTRealRecord* distance,
    const ZTRealRecord* highlightAlpha, const ZTRealRecord* shadowAlpha, int32_t type);
typedef ZentrovaError* (*JSXWriter_StartGlowFilterProc)(void* context, const ZTRealRecord* blurX,
    const ZTRealRecord* blurY, int32_t quality, int32_t knockout, const ZTRealRecord* strength,
    int32_t isEnabled, uint16_t color_red, uint16_t color_green, uint16_t color_blue,
    const ZTRealRecord* alpha, int32_t inner);
typedef ZentrovaError* (*JSXWriter_StartGradientBevelFilterProc)(void* context,
    const ZTRealRecord* blurX, const ZTRealRecord* blurY, int32_t quality, int32_t knockout,
    const ZTRealRecord* strength, int32_t isEnabled, const ZTRealRecord* angle,
    const ZTRealRecord* distance, int32_t type);
typedef ZentrovaError* (*JSXWriter_EndGradientBevelFilterProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartGradientGlowFilterProc)(void* context,
    const ZTRealRecord* blurX, const ZTRealRecord* blurY, int32_t quality, int32_t knockout,
    const ZTRealRecord* strength, int32_t isEnabled, const ZTRealRecord* angle,
    const ZTRealRecord* distance, int32_t type);
typedef ZentrovaError* (*JSXWriter_EndGradientGlowFilterProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartGradientEntryProc)(void* context,
    const ZTRealRecord* ratio, uint16_t color_red, uint16_t color_green, uint16_t color_blue,
    const ZTRealRecord* alpha);
typedef ZentrovaError* (*JSXWriter_StartDashedStrokeProc)(void* context,
    const ZTRealRecord* weight, int32_t scaleMode, int32_t caps, int32_t pixelHinting,
    int32_t joints, const ZTRealRecord* miterLimit, int32_t sharpCorners,
    const ZTRealRecord* dash1, const ZTRealRecord* dash2);
typedef ZentrovaError* (*JSXWriter_EndDashedStrokeProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDottedStrokeProc)(void* context,
    const ZTRealRecord* weight, int32_t scaleMode, int32_t caps, int32_t pixelHinting,
    int32_t joints, const ZTRealRecord* miterLimit, int32_t sharpCorners,
    const ZTRealRecord* dotSpace);
typedef ZentrovaError* (*JSXWriter_EndDottedStrokeProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartHatchedStrokeProc)(void* context,
    const ZTRealRecord* weight, int32_t scaleMode, int32_t caps, int32_t pixelHinting,
    int32_t joints, const ZTRealRecord* miterLimit, int32_t sharpCorners, int32_t curve,
    int32_t hatchThickness, int32_t jiggle, int32_t length, int32_t rotate, int32_t space);
typedef ZentrovaError* (*JSXWriter_EndHatchedStrokeProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartRaggedStrokeProc)(void* context,
    const ZTRealRecord* weight, int32_t scaleMode, int32_t caps, int32_t pixelHinting,
    int32_t joints, const ZTRealRecord* miterLimit, int32_t sharpCorners, int32_t pattern,
    int32_t waveHeight, int32_t waveLength);
typedef ZentrovaError* (*JSXWriter_EndRaggedStrokeProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartStippleStrokeProc)(void* context,
    const ZTRealRecord* weight, int32_t scaleMode, int32_t caps, int32_t pixelHinting,
    int32_t joints, const ZTRealRecord* miterLimit, int32_t sharpCorners, int32_t density,
    int32_t dotSize, int32_t variation);
typedef ZentrovaError* (*JSXWriter_EndStippleStrokeProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartColorItemProc)(void* context, uint16_t color_red,
    uint16_t color_green, uint16_t color_blue, const ZTRealRecord* alpha);
typedef ZentrovaError* (*JSXWriter_StartIncludeProc)(void* context, const char* href,
    int32_t itemIcon, int32_t loadImmediate, const char* itemID, uint32_t lastModified);
typedef ZentrovaError* (*JSXWriter_StartDOMGroupProc)(void* context, const char* name,
    int32_t locked, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID);
typedef ZentrovaError* (*JSXWriter_EndDOMGroupProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMInputTextProc)(void* context, const ZTRealRecord* width,
    const ZTRealRecord* height, const char* name, int32_t locked, const ZTRealRecord* top,
    const ZTRealRecord* left, int32_t autoExpand, int32_t fontRenderingMode,
    const ZTRealRecord* antiAliasSharpness, const ZTRealRecord* antiAliasThickness,
    const char* localizationStringID, uint32_t maxCharacters, int32_t scrollable, int32_t border,
    const char* variableName, int32_t renderAsHTML, int32_t lineType, const char* accName,
    const char* description, const char* shortcut, uint32_t tabIndex, int32_t silent,
    int32_t forceSimple, int32_t autoLabeling, int32_t hasAccessibleData, int32_t selected,
    int32_t isInBackground, int32_t cacheAsBitmap, const char* referenceID, uint32_t privateDataID);
typedef ZentrovaError* (*JSXWriter_EndDOMInputTextProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMDynamicTextProc)(void* context,
    const ZTRealRecord* width, const ZTRealRecord* height, const char* name, int32_t locked,
    const ZTRealRecord* top, const ZTRealRecord* left, int32_t autoExpand,
    int32_t fontRenderingMode, const ZTRealRecord* antiAliasSharpness,
    const ZTRealRecord* antiAliasThickness, const char* localizationStringID, int32_t isSelectable,
    int32_t scrollable, int32_t border, const char* variableName, int32_t renderAsHTML,
    int32_t lineType, const char* accName, const char* description, const char* shortcut,
    uint32_t tabIndex, int32_t silent, int32_t forceSimple, int32_t autoLabeling,
    int32_t hasAccessibleData, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID);
typedef ZentrovaError* (*JSXWriter_EndDOMDynamicTextProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMStaticTextProc)(void* context,
    const ZTRealRecord* width, const ZTRealRecord* height, const char* name, int32_t locked,
    const ZTRealRecord* top, const ZTRealRecord* left, int32_t autoExpand,
    int32_t fontRenderingMode, const ZTRealRecord* antiAliasSharpness,
    const ZTRealRecord* antiAliasThickness, const char* localizationStringID, int32_t orientation,
    int32_t isSelectable, const char* accName, const char* description, const char* shortcut,
    uint32_t tabIndex, int32_t silent, int32_t forceSimple, int32_t autoLabeling,
    int32_t hasAccessibleData, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID);
typedef ZentrovaError* (*JSXWriter_EndDOMStaticTextProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartAdjustColorFilterProc)(void* context,
    const ZTRealRecord* brightness, const ZTRealRecord* contrast, const ZTRealRecord* saturation,
    const ZTRealRecord* hue, int32_t isEnabled);
typedef ZentrovaError* (*JSXWriter_CharactersProc)(void* context, const char* text, int32_t length);
typedef ZentrovaError* (*JSXWriter_CdataProc)(void* context, const char* text, int32_t length);
typedef ZentrovaError* (*JSXWriter_StartCustomEaseProc)(void* context, int32_t target);
typedef ZentrovaError* (*JSXWriter_EndCustomEaseProc)(void* context);
typedef ZentrovaError* (*JSXWriter_RawXMLTextProc)(void* context, const char* text, int32_t length);
typedef ZentrovaError* (*JSXWriter_StartSolidStrokeProc)(void* context, const ZTRealRecord* weight,
    int32_t scaleMode, int32_t caps, int32_t pixelHinting, int32_t joints,
    const ZTRealRecord* miterLimit, int32_t sharpCorners, int32_t solidStyle);
typedef ZentrovaError* (*JSXWriter_EndSolidStrokeProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartMorphHintProc)(void* context, int32_t startPoint_x,
    int32_t startPoint_y, int32_t endPoint_x, int32_t endPoint_y, int32_t key);
typedef ZentrovaError* (*JSXWriter_StartSoundEnvelopeProc)(void* context);
typedef ZentrovaError* (*JSXWriter_EndSoundEnvelopeProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartSoundEnvelopePointProc)(void* context, uint32_t mark44,
    uint32_t level0, uint32_t level1);
typedef ZentrovaError* (*JSXWriter_StartFillStyleProc)(void* context, uint32_t index);
typedef ZentrovaError* (*JSXWriter_EndFillStyleProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartStrokeStyleProc)(void* context, uint32_t index);
typedef ZentrovaError* (*JSXWriter_EndStrokeStyleProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartEdgeProc)(void* context, uint32_t fillStyle0,
    uint32_t fillStyle1, uint32_t strokeStyle, const char* edges, const char* cubics);
typedef ZentrovaError* (*JSXWriter_EndEdgeProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartTaskProc)(void* context, const char* description,
    const char* script);
typedef ZentrovaError* (*JSXWriter_StartPDProc)(void* context, const char* n, int32_t t,
    const char* v);
typedef ZentrovaError* (*JSXWriter_StartPrinterSettingsProc)(void* context, int32_t pageMarginLeft,
    int32_t pageMarginTop, int32_t pageMarginRight, int32_t pageMarginBottom,
    int32_t storyBoardMargin, int32_t centerHorizontal, int32_t centerVertical,
    int32_t disablePostscript, const ZTRealRecord* scale, int32_t layout, int32_t framesToPrint,
    int32_t labelPages, int32_t frameCountAcrossPage, int32_t platform, const char* modeData,
    const char* namesData);
typedef ZentrovaError* (*JSXWriter_StartSolidSwatchItemProc)(void* context, uint16_t color_red,
    uint16_t color_green, uint16_t color_blue, const ZTRealRecord* alpha, const ZTRealRecord* hue,
    const ZTRealRecord* saturation, const ZTRealRecord* brightness);
typedef ZentrovaError* (*JSXWriter_EndSolidSwatchItemProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartLinearGradientSwatchItemProc)(void* context,
    int32_t spreadMethod, int32_t interpolationMethod);
typedef ZentrovaError* (*JSXWriter_EndLinearGradientSwatchItemProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartBitmapProc)(void* context, uint32_t rowByteCount,
    int32_t colorDepth, uint32_t width, uint32_t height, int32_t frameLeft, int32_t frameTop,
    int32_t frameRight, int32_t frameBottom, int32_t isTransparent, int32_t isCompressed,
    const char* href);
typedef ZentrovaError* (*JSXWriter_EndBitmapProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartEncoderSettingsProc)(void* context, int32_t importAudio,
    int32_t syncVideo, uint32_t dropRatio, uint32_t quality, uint32_t scale, uint32_t keyframes);
typedef ZentrovaError* (*JSXWriter_EndEncoderSettingsProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartNodesProc)(void* context, int32_t index, uint32_t size,
    uint32_t frml, int32_t flags);
typedef ZentrovaError* (*JSXWriter_EndNodesProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartVideoDataHRefsProc)(void* context, const char* href);
typedef ZentrovaError* (*JSXWriter_EndVideoDataHRefsProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartSwcItemProc)(void* context, const char* name,
    const char* implementation, uint32_t version, int32_t isTopLevel, const char* intrinsicClass,
    const char* intrinsicScript);
typedef ZentrovaError* (*JSXWriter_EndSwcItemProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartSwcProc)(void* context, const char* hashKey,
    const char* href);
typedef ZentrovaError* (*JSXWriter_EndSwcProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartClassDefinitionProc)(void* context, const char* value);
typedef ZentrovaError* (*JSXWriter_EndClassDefinitionProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartIncludesItemProc)(void* context, const char* name,
    const char* implementation, uint32_t version, int32_t isTopLevel, const char* intrinsicClass,
    const char* intrinsicScript);
typedef ZentrovaError* (*JSXWriter_EndIncludesItemProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartAssetMapItemProc)(void* context, const char* key);
typedef ZentrovaError* (*JSXWriter_EndAssetMapItemProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartExportAfterItemProc)(void* context, const char* name,
    const char* implementation, uint32_t version, int32_t isTopLevel, const char* intrinsicClass,
    const char* intrinsicScript);
typedef ZentrovaError* (*JSXWriter_EndExportAfterItemProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartMorphShapeProc)(void* context, int32_t acceleration,
    int32_t mappingType);
typedef ZentrovaError* (*JSXWriter_EndMorphShapeProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartMorphSegmentProc)(void* context, int32_t startPointA_x,
    int32_t startPointA_y, int32_t startPointB_x, int32_t startPointB_y, int32_t strokeIndex1,
    int32_t strokeIndex2, int32_t fillIndex1, int32_t fillIndex2);
typedef ZentrovaError* (*JSXWriter_EndMorphSegmentProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDravelProc)(void* context, const char* breakpoints,
    const char* offsets, const char* href);
typedef ZentrovaError* (*JSXWriter_EndDravelProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartMorphCurvesProc)(void* context, int32_t controlPointA_x,
    int32_t controlPointA_y, int32_t anchorPointA_x, int32_t anchorPointA_y,
    int32_t controlPointB_x, int32_t controlPointB_y, int32_t anchorPointB_x,
    int32_t anchorPointB_y, int32_t isLine);
typedef ZentrovaError* (*JSXWriter_EndMorphCurvesProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMVideoDeprecatedInstanceProc)(void* context,
    const char* libraryItemName, const char* name, int32_t locked, int32_t selected,
    int32_t isInBackground, int32_t cacheAsBitmap, const char* referenceID, uint32_t privateDataID);
typedef ZentrovaError* (*JSXWriter_EndDOMVideoDeprecatedInstanceProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartRadialGradientSwatchItemProc)(void* context,
    int32_t spreadMethod, int32_t interpolationMethod, const ZTRealRecord* focalPointRatio);
typedef ZentrovaError* (*JSXWriter_EndRadialGradientSwatchItemProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMTLFTextProc)(void* context, const char* name,
    int32_t locked, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID, int32_t top, int32_t left, int32_t right,
    int32_t bottom, int32_t blendMode, const double* matrix3D, const ZTRealRecord* rotationX,
    const ZTRealRecord* rotationY, const ZTRealRecord* rotationZ,
    const ZTRealRecord* centerPoint3DX, const ZTRealRecord* centerPoint3DY,
    const ZTRealRecord* centerPoint3DZ, const char* localizationStringID, const char* variableName,
    int32_t exportAsBitmap, int32_t bits32);
typedef ZentrovaError* (*JSXWriter_EndDOMTLFTextProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StarttlfTextObjectProc)(void* context, int32_t columnCount,
    const ZTRealRecord* columnGap, int32_t verticalAlign, int32_t firstBaselineOffset,
    const ZTRealRecord* firstBaselineOffsetValue, const ZTRealRecord* paddingLeft,
    const ZTRealRecord* paddingTop, const ZTRealRecord* paddingRight,
    const ZTRealRecord* paddingBottom, int32_t type, int32_t background,
    uint32_t backgroundColor_red, uint32_t backgroundColor_green, uint32_t backgroundColor_blue,
    const ZTRealRecord* backgroundAlpha, int32_t border, uint32_t borderColor_red,
    uint32_t borderColor_green, uint32_t borderColor_blue, const ZTRealRecord* borderAlpha,
    const ZTRealRecord* borderWidth, int32_t paddingLock, int32_t multiline, int32_t editPolicy,
    int32_t antiAliasType, int32_t embedFonts, int32_t maxChars, int32_t displayAsPassword,
    const char* text);
typedef ZentrovaError* (*JSXWriter_EndtlfTextObjectProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartMarkupElementProc)(void* context, const char* referenceID,
    int32_t markupChildID, int32_t referenceType);
typedef ZentrovaError* (*JSXWriter_EndMarkupElementProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartCustomIconProc)(void* context, uint32_t rowByteCount,
    int32_t colorDepth, uint32_t width, uint32_t height, int32_t frameLeft, int32_t frameTop,
    int32_t frameRight, int32_t frameBottom, int32_t isTransparent, int32_t isCompressed,
    const char* href);
typedef ZentrovaError* (*JSXWriter_EndCustomIconProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartIKTreeProc)(void* context, const char* name,
    const char* treeName, int32_t displayStyle, int32_t exportType, const char* connectionIndices,
    const char* connectionData, int32_t physicsEnabled);
typedef ZentrovaError* (*JSXWriter_EndIKTreeProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartIKNodeProc)(void* context, int32_t selected,
    const char* name, const char* boneName, int32_t location_x, int32_t location_y,
    int32_t nodeType, int32_t locked, const char* xArray, const char* yArray,
    const char* angleArray, const ZTRealRecord* speed, int32_t rotationEnabled,
    int32_t rotationConstrained, const ZTRealRecord* rotationMin, const ZTRealRecord* rotationMax,
    int32_t xTranslationEnabled, int32_t xTranslationConstrained,
    const ZTRealRecord* xTranslationMin, const ZTRealRecord* xTranslationMax,
    int32_t yTranslationEnabled, int32_t yTranslationConstrained,
    const ZTRealRecord* yTranslationMin, const ZTRealRecord* yTranslationMax,
    const ZTRealRecord* springStrength, const ZTRealRecord* dampingValue, int32_t point_x,
    int32_t point_y, const ZTRealRecord* length, int32_t buildID, const char* referenceID);
typedef ZentrovaError* (*JSXWriter_EndIKNodeProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartIKContourProc)(void* context, int32_t interior,
    int32_t orientation, int32_t rectLeft, int32_t rectTop, int32_t rectRight, int32_t rectBottom,
    int32_t fillSelected, int32_t strokeHasSelection, int32_t strokeFullySelected);
typedef ZentrovaError* (*JSXWriter_EndIKContourProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartChildNodeProc)(void* context, int32_t selected,
    const char* name, const char* boneName, int32_t location_x, int32_t location_y,
    int32_t nodeType, int32_t locked, const char* xArray, const char* yArray,
    const char* angleArray, const ZTRealRecord* speed, int32_t rotationEnabled,
    int32_t rotationConstrained, const ZTRealRecord* rotationMin, const ZTRealRecord* rotationMax,
    int32_t xTranslationEnabled, int32_t xTranslationConstrained,
    const ZTRealRecord* xTranslationMin, const ZTRealRecord* xTranslationMax,
    int32_t yTranslationEnabled, int32_t yTranslationConstrained,
    const ZTRealRecord* yTranslationMin, const ZTRealRecord* yTranslationMax,
    const ZTRealRecord* springStrength, const ZTRealRecord* dampingValue, int32_t point_x,
    int32_t point_y, const ZTRealRecord* length, int32_t buildID, const char* referenceID);
typedef ZentrovaError* (*JSXWriter_EndChildNodeProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartNextContourProc)(void* context, int32_t interior,
    int32_t orientation, int32_t rectLeft, int32_t rectTop, int32_t rectRight, int32_t rectBottom,
    int32_t fillSelected, int32_t strokeHasSelection, int32_t strokeFullySelected);
typedef ZentrovaError* (*JSXWriter_EndNextContourProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartIKContainedContourProc)(void* context, int32_t interior,
    int32_t orientation, int32_t rectLeft, int32_t rectTop, int32_t rectRight, int32_t rectBottom,
    int32_t fillSelected, int32_t strokeHasSelection, int32_t strokeFullySelected);
typedef ZentrovaError* (*JSXWriter_EndIKContainedContourProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartIKStateProc)(void* context, int32_t duration,
    int32_t easeIn, int32_t easeOut, const ZTRealRecord* angle, const ZTRealRecord* x,
    const ZTRealRecord* y, const ZTRealRecord* xRel, const ZTRealRecord* yRel,
    const ZTRealRecord* easeValue, int32_t easeType);
typedef ZentrovaError* (*JSXWriter_StartStateProc)(void* context, int32_t duration, int32_t easeIn,
    int32_t easeOut, const ZTRealRecord* angle, const ZTRealRecord* x, const ZTRealRecord* y,
    const ZTRealRecord* xRel, const ZTRealRecord* yRel, const ZTRealRecord* easeValue,
    int32_t easeType);
typedef ZentrovaError* (*JSXWriter_StartPinProc)(void* context, int32_t integerPoint_x,
    int32_t integerPoint_y);
typedef ZentrovaError* (*JSXWriter_StartDataPointProc)(void* context, int32_t integerPoint_x,
    int32_t integerPoint_y);
typedef ZentrovaError* (*JSXWriter_StartPublishItemProc)(void* context, uint32_t publishSize,
    uint32_t publishTime, int32_t publishDebug);
typedef ZentrovaError* (*JSXWriter_StartPrivateDataItemProc)(void* context, const char* owner,
    uint32_t ref);
typedef ZentrovaError* (*JSXWriter_EndPrivateDataItemProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartExternalProc)(void* context, const char* href);
typedef ZentrovaError* (*JSXWriter_EndExternalProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartTLFFontProc)(void* context, const char* platformName,
    const char* psName, int32_t bold, int32_t italic);
typedef ZentrovaError* (*JSXWriter_StartForeignElementProc)(void* context, const char* localName,
    void* attributes, const char* prefix, const char* namespaceURI);
typedef ZentrovaError* (*JSXWriter_EndForeignElementProc)(void* context, const char* localName,
    const char* prefix, const char* namespaceURI);
typedef ZentrovaError* (*JSXWriter_StartDOMFontItemV2Proc)(void* context, const char* name,
    int32_t linkageExportForDV, int32_t linkageExportForRS, int32_t linkageImportForRS,
    int32_t linkageExportInFirstFrame, const char* linkageIdentifier, const char* linkageBaseClass,
    const char* linkageClassName, const char* linkageURL, const char* sourceVorpaFilepath,
    const char* sourceLibraryItemHRef, const char* itemID, uint32_t privateDataID,
    uint32_t sourceLastModified, int32_t sourceAutoUpdate, const char* font, uint32_t id,
    int32_t bold, int32_t italic, int32_t bitmap, const ZTRealRecord* size,
    uint32_t sourceLastImported, int32_t includeFontVariants, int32_t isDefineFont4,
    const char* embeddedCharacters, const char* embedRanges, int32_t bitmapSize);
typedef ZentrovaError* (*JSXWriter_StartDOMInputTextV2Proc)(void* context,
    const ZTRealRecord* width, const ZTRealRecord* height, const char* name, int32_t locked,
    const ZTRealRecord* top, const ZTRealRecord* left, int32_t autoExpand,
    int32_t fontRenderingMode, const ZTRealRecord* antiAliasSharpness,
    const ZTRealRecord* antiAliasThickness, const char* localizationStringID,
    uint32_t maxCharacters, int32_t scrollable, int32_t border, const char* variableName,
    int32_t renderAsHTML, int32_t lineType, const char* accName, const char* description,
    const char* shortcut, uint32_t tabIndex, int32_t silent, int32_t forceSimple,
    int32_t autoLabeling, int32_t hasAccessibleData, int32_t selected, int32_t isInBackground,
    int32_t cacheAsBitmap, const char* referenceID, uint32_t privateDataID,
    int32_t includeOutlines);
typedef ZentrovaError* (*JSXWriter_StartDOMDynamicTextV2Proc)(void* context,
    const ZTRealRecord* width, const ZTRealRecord* height, const char* name, int32_t locked,
    const ZTRealRecord* top, const ZTRealRecord* left, int32_t autoExpand,
    int32_t fontRenderingMode, const ZTRealRecord* antiAliasSharpness,
    const ZTRealRecord* antiAliasThickness, const char* localizationStringID, int32_t isSelectable,
    int32_t scrollable, int32_t border, const char* variableName, int32_t renderAsHTML,
    int32_t lineType, const char* accName, const char* description, const char* shortcut,
    uint32_t tabIndex, int32_t silent, int32_t forceSimple, int32_t autoLabeling,
    int32_t hasAccessibleData, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID, int32_t includeOutlines);
typedef ZentrovaError* (*JSXWriter_StartDOMStaticTextV2Proc)(void* context,
    const ZTRealRecord* width, const ZTRealRecord* height, const char* name, int32_t locked,
    const ZTRealRecord* top, const ZTRealRecord* left, int32_t autoExpand,
    int32_t fontRenderingMode, const ZTRealRecord* antiAliasSharpness,
    const ZTRealRecord* antiAliasThickness, const char* localizationStringID, int32_t orientation,
    int32_t isSelectable, const char* accName, const char* description, const char* shortcut,
    uint32_t tabIndex, int32_t silent, int32_t forceSimple, int32_t autoLabeling,
    int32_t hasAccessibleData, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID, int32_t includeOutlines);
typedef ZentrovaError* (*JSXWriter_StartDOMGradientMeshProc)(void* context, const char* name,
    int32_t locked, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID, int32_t top, int32_t left, int32_t right,
    int32_t bottom);
typedef ZentrovaError* (*JSXWriter_EndDOMGradientMeshProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartDOMSoundInstanceProc)(void* context,
    const char* libraryItemName);
typedef ZentrovaError* (*JSXWriter_StartDOMFontInstanceProc)(void* context,
    const char* libraryItemName);
typedef ZentrovaError* (*JSXWriter_StartDOMThreeDObjectProc)(void* context, const char* name,
    int32_t locked, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID, int32_t top, int32_t left, int32_t right,
    int32_t bottom, int32_t blendMode, const double* matrix3D, const ZTRealRecord* rotationX,
    const ZTRealRecord* rotationY, const ZTRealRecord* rotationZ,
    const ZTRealRecord* centerPoint3DX, const ZTRealRecord* centerPoint3DY,
    const ZTRealRecord* centerPoint3DZ);
typedef ZentrovaError* (*JSXWriter_EndDOMThreeDObjectProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartMatteColorProc)(void* context, uint16_t color_red,
    uint16_t color_green, uint16_t color_blue, const ZTRealRecord* alpha);
typedef ZentrovaError* (*JSXWriter_StartFramescriptProc)(void* context, const char* language,
    const char* breakpoints, const char* offsets, const char* href);
typedef ZentrovaError* (*JSXWriter_EndFramescriptProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartConstantWidthProc)(void* context, const ZTRealRecord* left,
    const ZTRealRecord* right);
typedef ZentrovaError* (*JSXWriter_EndConstantWidthProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartVariablePointWidthProc)(void* context);
typedef ZentrovaError* (*JSXWriter_EndVariablePointWidthProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartWidthMarkerProc)(void* context,
    const ZTRealRecord* position, const ZTRealRecord* left, const ZTRealRecord* right,
    int32_t type);
typedef ZentrovaError* (*JSXWriter_EndWidthMarkerProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartpaintbrushdefinitionProc)(void* context, int32_t index,
    const char* brushParam);
typedef ZentrovaError* (*JSXWriter_EndpaintbrushdefinitionProc)(void* context);
typedef ZentrovaError* (*JSXWriter_StartPaintBrushStrokeProc)(void* context,
    const ZTRealRecord* weight, int32_t scaleMode, int32_t caps, int32_t pixelHinting,
    int32_t joints, const ZTRealRecord* miterLimit, int32_t sharpCorners,
    int32_t paintBrushDefinition);
typedef ZentrovaError* (*JSXWriter_EndPaintBrushStrokeProc)(void* context);

#ifdef __cplusplus
}
#endif

#endif /* ZENTROVA_JSX_OPS_H */
