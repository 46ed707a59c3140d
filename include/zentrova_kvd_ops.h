/*
 * Zentrova: the words of the document handler table (suite 6, and the tables the reader calls),
 * and the procedure type of each. A full table has 236 words, word 0 included. Every procedure
 * takes the table's context first and returns an error record, null for success.
 *
 * Written by tools/ops_header.cpp from the operation list; do not edit. Valid C99 and C++.
 */
#ifndef ZENTROVA_KVD_OPS_H
#define ZENTROVA_KVD_OPS_H

#include "zentrova.h"

#ifdef __cplusplus
extern "C" {
#endif

enum {
    ZENTROVA_KVD_WORD_ReportError = 1,
    ZENTROVA_KVD_WORD_SetParser = 2,
    ZENTROVA_KVD_WORD_SetExportProperty = 3,
    ZENTROVA_KVD_WORD_GetExportProperty = 4,
    ZENTROVA_KVD_WORD_StartCollection = 5,
    ZENTROVA_KVD_WORD_EndCollection = 6,
    ZENTROVA_KVD_WORD_MoveTo = 7,
    ZENTROVA_KVD_WORD_LineTo = 8,
    ZENTROVA_KVD_WORD_QuadraticCurveTo = 9,
    ZENTROVA_KVD_WORD_CubicCurveTo = 10,
    ZENTROVA_KVD_WORD_ClosePath = 11,
    ZENTROVA_KVD_WORD_StartPathData = 12,
    ZENTROVA_KVD_WORD_EndPathData = 13,
    ZENTROVA_KVD_WORD_StartCubicsSegment = 14,
    ZENTROVA_KVD_WORD_EndCubicsSegment = 15,
    ZENTROVA_KVD_WORD_EdgeMoveTo = 16,
    ZENTROVA_KVD_WORD_CubicsMoveTo = 17,
    ZENTROVA_KVD_WORD_EdgeLineTo = 18,
    ZENTROVA_KVD_WORD_EdgeQuadraticCurveTo = 19,
    ZENTROVA_KVD_WORD_CubicsSegmentPoint = 20,
    ZENTROVA_KVD_WORD_StartDOMDocument = 21,
    ZENTROVA_KVD_WORD_EndDOMDocument = 22,
    ZENTROVA_KVD_WORD_StartDOMTimeline = 23,
    ZENTROVA_KVD_WORD_EndDOMTimeline = 24,
    ZENTROVA_KVD_WORD_StartDOMLayer = 25,
    ZENTROVA_KVD_WORD_EndDOMLayer = 26,
    ZENTROVA_KVD_WORD_StartDOMFrame = 27,
    ZENTROVA_KVD_WORD_EndDOMFrame = 28,
    ZENTROVA_KVD_WORD_StartDOMSymbolItem = 29,
    ZENTROVA_KVD_WORD_EndDOMSymbolItem = 30,
    ZENTROVA_KVD_WORD_StartDOMBitmapItem = 31,
    ZENTROVA_KVD_WORD_EndDOMBitmapItem = 32,
    ZENTROVA_KVD_WORD_StartDOMCompiledClipItem = 33,
    ZENTROVA_KVD_WORD_EndDOMCompiledClipItem = 34,
    ZENTROVA_KVD_WORD_StartDOMComponentItem = 35,
    ZENTROVA_KVD_WORD_EndDOMComponentItem = 36,
    ZENTROVA_KVD_WORD_StartDOMFolderItem = 37,
    ZENTROVA_KVD_WORD_EndDOMFolderItem = 38,
    ZENTROVA_KVD_WORD_StartDOMFontItem = 39,
    ZENTROVA_KVD_WORD_EndDOMFontItem = 40,
    ZENTROVA_KVD_WORD_StartDOMSoundItem = 41,
    ZENTROVA_KVD_WORD_EndDOMSoundItem = 42,
    ZENTROVA_KVD_WORD_StartDOMVideoDeprecatedItem = 43,
    ZENTROVA_KVD_WORD_EndDOMVideoDeprecatedItem = 44,
    ZENTROVA_KVD_WORD_StartDOMVideoItem = 45,
    ZENTROVA_KVD_WORD_EndDOMVideoItem = 46,
    ZENTROVA_KVD_WORD_StartDOMBitmapInstance = 47,
    ZENTROVA_KVD_WORD_EndDOMBitmapInstance = 48,
    ZENTROVA_KVD_WORD_StartDOMCompiledClipInstance = 49,
    ZENTROVA_KVD_WORD_EndDOMCompiledClipInstance = 50,
    ZENTROVA_KVD_WORD_StartDOMComponentInstance = 51,
    ZENTROVA_KVD_WORD_EndDOMComponentInstance = 52,
    ZENTROVA_KVD_WORD_StartDOMSymbolInstance = 53,
    ZENTROVA_KVD_WORD_EndDOMSymbolInstance = 54,
    ZENTROVA_KVD_WORD_StartDOMVideoInstance = 55,
    ZENTROVA_KVD_WORD_EndDOMVideoInstance = 56,
    ZENTROVA_KVD_WORD_StartDOMShape = 57,
    ZENTROVA_KVD_WORD_EndDOMShape = 58,
    ZENTROVA_KVD_WORD_StartDOMOvalObject = 59,
    ZENTROVA_KVD_WORD_EndDOMOvalObject = 60,
    ZENTROVA_KVD_WORD_StartDOMRectangleObject = 61,
    ZENTROVA_KVD_WORD_EndDOMRectangleObject = 62,
    ZENTROVA_KVD_WORD_StartDOMTextAttrs = 63,
    ZENTROVA_KVD_WORD_StartDOMTextRun = 64,
    ZENTROVA_KVD_WORD_EndDOMTextRun = 65,
    ZENTROVA_KVD_WORD_StartPoint = 66,
    ZENTROVA_KVD_WORD_StartColor = 67,
    ZENTROVA_KVD_WORD_StartPath = 68,
    ZENTROVA_KVD_WORD_EndPath = 69,
    ZENTROVA_KVD_WORD_StartMatrix = 70,
    ZENTROVA_KVD_WORD_StartSolidColor = 71,
    ZENTROVA_KVD_WORD_StartLinearGradient = 72,
    ZENTROVA_KVD_WORD_EndLinearGradient = 73,
    ZENTROVA_KVD_WORD_StartRadialGradient = 74,
    ZENTROVA_KVD_WORD_EndRadialGradient = 75,
    ZENTROVA_KVD_WORD_StartBitmapFill = 76,
    ZENTROVA_KVD_WORD_EndBitmapFill = 77,
    ZENTROVA_KVD_WORD_StartDropShadowFilter = 78,
    ZENTROVA_KVD_WORD_StartBlurFilter = 79,
    ZENTROVA_KVD_WORD_StartBevelFilter = 80,
    ZENTROVA_KVD_WORD_StartGlowFilter = 81,
    ZENTROVA_KVD_WORD_StartGradientBevelFilter = 82,
    ZENTROVA_KVD_WORD_EndGradientBevelFilter = 83,
    ZENTROVA_KVD_WORD_StartGradientGlowFilter = 84,
    ZENTROVA_KVD_WORD_EndGradientGlowFilter = 85,
    ZENTROVA_KVD_WORD_StartGradientEntry = 86,
    ZENTROVA_KVD_WORD_StartDashedStroke = 87,
    ZENTROVA_KVD_WORD_EndDashedStroke = 88,
    ZENTROVA_KVD_WORD_StartDottedStroke = 89,
    ZENTROVA_KVD_WORD_EndDottedStroke = 90,
    ZENTROVA_KVD_WORD_StartHatchedStroke = 91,
    ZENTROVA_KVD_WORD_EndHatchedStroke = 92,
    ZENTROVA_KVD_WORD_StartRaggedStroke = 93,
    ZENTROVA_KVD_WORD_EndRaggedStroke = 94,
    ZENTROVA_KVD_WORD_StartStippleStroke = 95,
    ZENTROVA_KVD_WORD_EndStippleStroke = 96,
    ZENTROVA_KVD_WORD_StartColorItem = 97,
    ZENTROVA_KVD_WORD_StartInclude = 98,
    ZENTROVA_KVD_WORD_StartDOMGroup = 99,
    ZENTROVA_KVD_WORD_EndDOMGroup = 100,
    ZENTROVA_KVD_WORD_StartDOMInputText = 101,
    ZENTROVA_KVD_WORD_EndDOMInputText = 102,
    ZENTROVA_KVD_WORD_StartDOMDynamicText = 103,
    ZENTROVA_KVD_WORD_EndDOMDynamicText = 104,
    ZENTROVA_KVD_WORD_StartDOMStaticText = 105,
    ZENTROVA_KVD_WORD_EndDOMStaticText = 106,
    ZENTROVA_KVD_WORD_StartAdjustColorFilter = 107,
    ZENTROVA_KVD_WORD_Characters = 108,
    ZENTROVA_KVD_WORD_Cdata = 109,
    ZENTROVA_KVD_WORD_StartCustomEase = 110,
    ZENTROVA_KVD_WORD_EndCustomEase = 111,
    ZENTROVA_KVD_WORD_RawXMLText = 112,
    ZENTROVA_KVD_WORD_StartSolidStroke = 113,
    ZENTROVA_KVD_WORD_EndSolidStroke = 114,
    ZENTROVA_KVD_WORD_StartMorphHint = 115,
    ZENTROVA_KVD_WORD_StartSoundEnvelope = 116,
    ZENTROVA_KVD_WORD_EndSoundEnvelope = 117,
    ZENTROVA_KVD_WORD_StartSoundEnvelopePoint = 118,
    ZENTROVA_KVD_WORD_StartFillStyle = 119,
    ZENTROVA_KVD_WORD_EndFillStyle = 120,
    ZENTROVA_KVD_WORD_StartStrokeStyle = 121,
    ZENTROVA_KVD_WORD_EndStrokeStyle = 122,
    ZENTROVA_KVD_WORD_StartEdge = 123,
    ZENTROVA_KVD_WORD_EndEdge = 124,
    ZENTROVA_KVD_WORD_StartTask = 125,
    ZENTROVA_KVD_WORD_StartPD = 126,
    ZENTROVA_KVD_WORD_StartPrinterSettings = 127,
    ZENTROVA_KVD_WORD_StartSolidSwatchItem = 128,
    ZENTROVA_KVD_WORD_EndSolidSwatchItem = 129,
    ZENTROVA_KVD_WORD_StartLinearGradientSwatchItem = 130,
    ZENTROVA_KVD_WORD_EndLinearGradientSwatchItem = 131,
    ZENTROVA_KVD_WORD_StartBitmap = 132,
    ZENTROVA_KVD_WORD_EndBitmap = 133,
    ZENTROVA_KVD_WORD_StartEncoderSettings = 134,
    ZENTROVA_KVD_WORD_EndEncoderSettings = 135,
    ZENTROVA_KVD_WORD_StartNodes = 136,
    ZENTROVA_KVD_WORD_EndNodes = 137,
    ZENTROVA_KVD_WORD_StartVideoDataHRefs = 138,
    ZENTROVA_KVD_WORD_EndVideoDataHRefs = 139,
    ZENTROVA_KVD_WORD_StartSwcItem = 140,
    ZENTROVA_KVD_WORD_EndSwcItem = 141,
    ZENTROVA_KVD_WORD_StartSwc = 142,
    ZENTROVA_KVD_WORD_EndSwc = 143,
    ZENTROVA_KVD_WORD_StartClassDefinition = 144,
    ZENTROVA_KVD_WORD_EndClassDefinition = 145,
    ZENTROVA_KVD_WORD_StartIncludesItem = 146,
    ZENTROVA_KVD_WORD_EndIncludesItem = 147,
    ZENTROVA_KVD_WORD_StartAssetMapItem = 148,
    ZENTROVA_KVD_WORD_EndAssetMapItem = 149,
    ZENTROVA_KVD_WORD_StartExportAfterItem = 150,
    ZENTROVA_KVD_WORD_EndExportAfterItem = 151,
    ZENTROVA_KVD_WORD_StartMorphShape = 152,
    ZENTROVA_KVD_WORD_EndMorphShape = 153,
    ZENTROVA_KVD_WORD_StartMorphSegment = 154,
    ZENTROVA_KVD_WORD_EndMorphSegment = 155,
    ZENTROVA_KVD_WORD_StartDravel = 156,
    ZENTROVA_KVD_WORD_EndDravel = 157,
    ZENTROVA_KVD_WORD_StartMorphCurves = 158,
    ZENTROVA_KVD_WORD_EndMorphCurves = 159,
    ZENTROVA_KVD_WORD_StartDOMVideoDeprecatedInstance = 160,
    ZENTROVA_KVD_WORD_EndDOMVideoDeprecatedInstance = 161,
    ZENTROVA_KVD_WORD_StartRadialGradientSwatchItem = 162,
    ZENTROVA_KVD_WORD_EndRadialGradientSwatchItem = 163,
    ZENTROVA_KVD_WORD_StartDOMTLFText = 164,
    ZENTROVA_KVD_WORD_EndDOMTLFText = 165,
    ZENTROVA_KVD_WORD_StarttlfTextObject = 166,
    ZENTROVA_KVD_WORD_EndtlfTextObject = 167,
    ZENTROVA_KVD_WORD_StartMarkupElement = 168,
    ZENTROVA_KVD_WORD_EndMarkupElement = 169,
    ZENTROVA_KVD_WORD_StartCustomIcon = 170,
    ZENTROVA_KVD_WORD_EndCustomIcon = 171,
    ZENTROVA_KVD_WORD_StartIKTree = 172,
    ZENTROVA_KVD_WORD_EndIKTree = 173,
    ZENTROVA_KVD_WORD_StartIKNode = 174,
    ZENTROVA_KVD_WORD_EndIKNode = 175,
    ZENTROVA_KVD_WORD_StartIKContour = 176,
    ZENTROVA_KVD_WORD_EndIKContour = 177,
    ZENTROVA_KVD_WORD_StartChildNode = 178,
    ZENTROVA_KVD_WORD_EndChildNode = 179,
    ZENTROVA_KVD_WORD_StartNextContour = 180,
    ZENTROVA_KVD_WORD_EndNextContour = 181,
    ZENTROVA_KVD_WORD_StartIKContainedContour = 182,
    ZENTROVA_KVD_WORD_EndIKContainedContour = 183,
    ZENTROVA_KVD_WORD_StartIKState = 184,
    ZENTROVA_KVD_WORD_StartState = 185,
    ZENTROVA_KVD_WORD_StartPin = 186,
    ZENTROVA_KVD_WORD_StartDataPoint = 187,
    ZENTROVA_KVD_WORD_StartPublishItem = 188,
    ZENTROVA_KVD_WORD_StartPrivateDataItem = 189,
    ZENTROVA_KVD_WORD_EndPrivateDataItem = 190,
    ZENTROVA_KVD_WORD_StartExternal = 191,
    ZENTROVA_KVD_WORD_EndExternal = 192,
    ZENTROVA_KVD_WORD_StartTLFFont = 193,
    ZENTROVA_KVD_WORD_StartForeignElement = 194,
    ZENTROVA_KVD_WORD_EndForeignElement = 195,
    ZENTROVA_KVD_WORD_StartIncludeV2 = 196,
    ZENTROVA_KVD_WORD_StartDOMFontItemV2 = 197,
    ZENTROVA_KVD_WORD_StartDOMInputTextV2 = 198,
    ZENTROVA_KVD_WORD_StartDOMDynamicTextV2 = 199,
    ZENTROVA_KVD_WORD_StartDOMStaticTextV2 = 200,
    ZENTROVA_KVD_WORD_StartDOMDocumentV2 = 201,
    ZENTROVA_KVD_WORD_EndDOMDocumentV2 = 202,
    ZENTROVA_KVD_WORD_StartDOMTimelineV2 = 203,
    ZENTROVA_KVD_WORD_EndDOMTimelineV2 = 204,
    ZENTROVA_KVD_WORD_StartDOMGradientMesh = 205,
    ZENTROVA_KVD_WORD_EndDOMGradientMesh = 206,
    ZENTROVA_KVD_WORD_StartDOMSoundInstance = 207,
    ZENTROVA_KVD_WORD_StartDOMFontInstance = 208,
    ZENTROVA_KVD_WORD_StartDOMThreeDObject = 209,
    ZENTROVA_KVD_WORD_EndDOMThreeDObject = 210,
    ZENTROVA_KVD_WORD_StartDOMSymbolInstanceV2 = 211,
    ZENTROVA_KVD_WORD_EndDOMSymbolInstanceV2 = 212,
    ZENTROVA_KVD_WORD_StartDOMComponentInstanceV2 = 213,
    ZENTROVA_KVD_WORD_EndDOMComponentInstanceV2 = 214,
    ZENTROVA_KVD_WORD_StartDOMTLFTextV2 = 215,
    ZENTROVA_KVD_WORD_EndDOMTLFTextV2 = 216,
    ZENTROVA_KVD_WORD_StartMatteColor = 217,
    ZENTROVA_KVD_WORD_StartDOMSymbolItemV2 = 218,
    ZENTROVA_KVD_WORD_EndDOMSymbolItemV2 = 219,
    ZENTROVA_KVD_WORD_StartDOMComponentItemV2 = 220,
    ZENTROVA_KVD_WORD_EndDOMComponentItemV2 = 221,
    ZENTROVA_KVD_WORD_StartFramescript = 222,
    ZENTROVA_KVD_WORD_EndFramescript = 223,
    ZENTROVA_KVD_WORD_StartDOMDocumentV3 = 224,
    ZENTROVA_KVD_WORD_EndDOMDocumentV3 = 225,
    ZENTROVA_KVD_WORD_StartConstantWidth = 226,
    ZENTROVA_KVD_WORD_EndConstantWidth = 227,
    ZENTROVA_KVD_WORD_StartVariablePointWidth = 228,
    ZENTROVA_KVD_WORD_EndVariablePointWidth = 229,
    ZENTROVA_KVD_WORD_StartWidthMarker = 230,
    ZENTROVA_KVD_WORD_EndWidthMarker = 231,
    ZENTROVA_KVD_WORD_Startpaintbrushdefinition = 232,
    ZENTROVA_KVD_WORD_Endpaintbrushdefinition = 233,
    ZENTROVA_KVD_WORD_StartPaintBrushStroke = 234,
    ZENTROVA_KVD_WORD_EndPaintBrushStroke = 235,
    ZENTROVA_KVD_TABLE_WORDS = 236
};

typedef ZentrovaError* (*KVDWriter_ReportErrorProc)(void* context, int32_t severity,
    ZentrovaError* error);
typedef ZentrovaError* (*KVDWriter_SetParserProc)(void* context, void* parser);
typedef ZentrovaError* (*KVDWriter_SetExportPropertyProc)(void* context, const char* key,
    const void* value);
typedef ZentrovaError* (*KVDWriter_GetExportPropertyProc)(void* context, const char* key,
    void* value);
typedef ZentrovaError* (*KVDWriter_StartCollectionProc)(void* context, int32_t id);
typedef ZentrovaError* (*KVDWriter_EndCollectionProc)(void* context, int32_t id);
typedef ZentrovaError* (*KVDWriter_MoveToProc)(void* context, const ZTRealRecord* x,
    const ZTRealRecord* y, uint32_t relative);
typedef ZentrovaError* (*KVDWriter_LineToProc)(void* context, const ZTRealRecord* x,
    const ZTRealRecord* y, uint32_t direction, uint32_t relative);
typedef ZentrovaError* (*KVDWriter_QuadraticCurveToProc)(void* context,
    const ZTRealRecord* controlX, const ZTRealRecord* controlY, const ZTRealRecord* x,
    const ZTRealRecord* y, int32_t hasControlPoint, uint32_t relative);
typedef ZentrovaError* (*KVDWriter_CubicCurveToProc)(void* context, const ZTRealRecord* control1X,
    const ZTRealRecord* control1Y, const ZTRealRecord* control2X, const ZTRealRecord* control2Y,
    const ZTRealRecord* x, const ZTRealRecord* y, int32_t hasFirstControlPoint, uint32_t relative);
typedef ZentrovaError* (*KVDWriter_ClosePathProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartPathDataProc)(void* context);
typedef ZentrovaError* (*KVDWriter_EndPathDataProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartCubicsSegmentProc)(void* context, int32_t x1, int32_t y1,
    int32_t x2, int32_t y2, int32_t x3, int32_t y3, const int32_t* optionalX,
    const int32_t* optionalY);
typedef ZentrovaError* (*KVDWriter_EndCubicsSegmentProc)(void* context, const int32_t* optionalX,
    const int32_t* optionalY);
typedef ZentrovaError* (*KVDWriter_EdgeMoveToProc)(void* context, int32_t x, int32_t y);
typedef ZentrovaError* (*KVDWriter_CubicsMoveToProc)(void* context, int32_t x, int32_t y);
typedef ZentrovaError* (*KVDWriter_EdgeLineToProc)(void* context, int32_t x, int32_t y,
    int32_t alternateForm, uint32_t style);
typedef ZentrovaError* (*KVDWriter_EdgeQuadraticCurveToProc)(void* context, int32_t x1, int32_t y1,
    int32_t x2, int32_t y2, int32_t alternateForm, uint32_t style);
typedef ZentrovaError* (*KVDWriter_CubicsSegmentPointProc)(void* context, int32_t x, int32_t y,
    int32_t upperCase, int32_t letterP);
typedef ZentrovaError* (*KVDWriter_StartDOMDocumentProc)(void* context,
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
    int32_t autoLabeling, int32_t hasAccessibleData);
typedef ZentrovaError* (*KVDWriter_EndDOMDocumentProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMTimelineProc)(void* context, const char* name,
    uint32_t currentFrame, const char* guides);
typedef ZentrovaError* (*KVDWriter_EndDOMTimelineProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMLayerProc)(void* context, const char* name,
    uint16_t color_red, uint16_t color_green, uint16_t color_blue, int32_t parentLayerIndex,
    uint8_t autoNamed, int32_t layerType, int32_t animationType, uint8_t visible, uint8_t locked,
    uint8_t outline, uint8_t current, const ZTRealRecord* heightMultiplier,
    const ZTRealRecord* heightLiteral, uint8_t open, const char* poseLocations, uint8_t isSelected,
    uint8_t useOutlineView, uint8_t transparent, uint32_t alphaPercent);
typedef ZentrovaError* (*KVDWriter_EndDOMLayerProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMFrameProc)(void* context, uint32_t index,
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
typedef ZentrovaError* (*KVDWriter_EndDOMFrameProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMSymbolItemProc)(void* context, const char* name,
    int32_t linkageExportForDV, int32_t linkageExportForRS, int32_t linkageImportForRS,
    int32_t linkageExportInFirstFrame, const char* linkageIdentifier, const char* linkageBaseClass,
    const char* linkageClassName, const char* linkageURL, const char* sourceVorpaFilepath,
    const char* sourceLibraryItemHRef, const char* itemID, uint32_t privateDataID,
    uint32_t sourceLastModified, int32_t sourceAutoUpdate, int32_t symbolType,
    const ZTRealRecord* scaleGridLeft, const ZTRealRecord* scaleGridTop,
    const ZTRealRecord* scaleGridRight, const ZTRealRecord* scaleGridBottom, uint32_t lastModified,
    int32_t hasValidCenterPoint, uint32_t lastUniqueIdentifier, int32_t isQuivComponent,
    int32_t isSpriteSubclass, int32_t transformCenterPoint_x, int32_t transformCenterPoint_y);
typedef ZentrovaError* (*KVDWriter_EndDOMSymbolItemProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMBitmapItemProc)(void* context, const char* name,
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
typedef ZentrovaError* (*KVDWriter_EndDOMBitmapItemProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMCompiledClipItemProc)(void* context, const char* name,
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
typedef ZentrovaError* (*KVDWriter_EndDOMCompiledClipItemProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMComponentItemProc)(void* context, const char* name,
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
    uint32_t requiredMinimumDVVersion, int32_t parametersAreLocked, int32_t parametersAreNew);
typedef ZentrovaError* (*KVDWriter_EndDOMComponentItemProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMFolderItemProc)(void* context, const char* name,
    uint8_t linkageExportForDV, uint8_t linkageExportForRS, uint8_t linkageImportForRS,
    uint8_t linkageExportInFirstFrame, const char* linkageIdentifier, const char* linkageBaseClass,
    const char* linkageClassName, const char* linkageURL, const char* sourceVorpaFilepath,
    const char* sourceLibraryItemHRef, const char* itemID, uint32_t privateDataID,
    uint32_t sourceLastModified, int32_t sourceAutoUpdate, uint8_t isExpanded);
typedef ZentrovaError* (*KVDWriter_EndDOMFolderItemProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMFontItemProc)(void* context, const char* name,
    int32_t linkageExportForDV, int32_t linkageExportForRS, int32_t linkageImportForRS,
    int32_t linkageExportInFirstFrame, const char* linkageIdentifier, const char* linkageBaseClass,
    const char* linkageClassName, const char* linkageURL, const char* sourceVorpaFilepath,
    const char* sourceLibraryItemHRef, const char* itemID, uint32_t privateDataID,
    uint32_t sourceLastModified, int32_t sourceAutoUpdate, const char* font, uint32_t id,
    int32_t bold, int32_t italic, int32_t bitmap, const ZTRealRecord* size,
    uint32_t sourceLastImported, int32_t includeFontVariants, int32_t isDefineFont4,
    const char* embeddedCharacters, const char* embedRanges);
typedef ZentrovaError* (*KVDWriter_EndDOMFontItemProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMSoundItemProc)(void* context, const char* name,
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
typedef ZentrovaError* (*KVDWriter_EndDOMSoundItemProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMVideoDeprecatedItemProc)(void* context,
    const char* name, int32_t linkageExportForDV, int32_t linkageExportForRS,
    int32_t linkageImportForRS, int32_t linkageExportInFirstFrame, const char* linkageIdentifier,
    const char* linkageBaseClass, const char* linkageClassName, const char* linkageURL,
    const char* sourceVorpaFilepath, const char* sourceLibraryItemHRef, const char* itemID,
    uint32_t privateDataID, uint32_t sourceLastModified, int32_t sourceAutoUpdate,
    const char* sourceExternalFilepath, uint32_t sourceLastImported, int32_t sourcePlatform,
    uint32_t externalFileCRC32, uint32_t externalFileSize, const char* href);
typedef ZentrovaError* (*KVDWriter_EndDOMVideoDeprecatedItemProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMVideoItemProc)(void* context, const char* name,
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
typedef ZentrovaError* (*KVDWriter_EndDOMVideoItemProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMBitmapInstanceProc)(void* context,
    const char* libraryItemName, const char* name, int32_t locked, int32_t selected,
    int32_t isInBackground, int32_t cacheAsBitmap, const char* referenceID, uint32_t privateDataID);
typedef ZentrovaError* (*KVDWriter_EndDOMBitmapInstanceProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMCompiledClipInstanceProc)(void* context,
    const char* libraryItemName, const char* name, int32_t locked, const char* accName,
    const char* description, const char* shortcut, uint32_t tabIndex, int32_t silent,
    int32_t forceSimple, int32_t autoLabeling, int32_t hasAccessibleData, int32_t selected,
    int32_t isInBackground, int32_t cacheAsBitmap, const char* referenceID, uint32_t privateDataID,
    int32_t uniqueID, int32_t blendMode, int32_t isVisible);
typedef ZentrovaError* (*KVDWriter_EndDOMCompiledClipInstanceProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMComponentInstanceProc)(void* context,
    const char* libraryItemName, int32_t locked, const char* name, int32_t symbolType,
    int32_t blendMode, int32_t cacheAsBitmap, const double* matrix3D,
    const ZTRealRecord* rotationX, const ZTRealRecord* rotationY, const ZTRealRecord* rotationZ,
    const ZTRealRecord* centerPoint3DX, const ZTRealRecord* centerPoint3DY,
    const ZTRealRecord* centerPoint3DZ, int32_t loop, uint32_t firstFrame, int32_t trackAsMenu,
    int32_t isExtensible, const char* animationSymbolMode, const char* animationFrameOffset,
    const char* accName, const char* description, const char* shortcut, uint32_t tabIndex,
    int32_t silent, int32_t forceSimple, int32_t autoLabeling, int32_t hasAccessibleData,
    int32_t selected, int32_t isInBackground, const char* referenceID, uint32_t privateDataID,
    int32_t uniqueID);
typedef ZentrovaError* (*KVDWriter_EndDOMComponentInstanceProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMSymbolInstanceProc)(void* context,
    const char* libraryItemName, int32_t locked, const char* name, int32_t symbolType,
    int32_t blendMode, int32_t cacheAsBitmap, const double* matrix3D,
    const ZTRealRecord* rotationX, const ZTRealRecord* rotationY, const ZTRealRecord* rotationZ,
    const ZTRealRecord* centerPoint3DX, const ZTRealRecord* centerPoint3DY,
    const ZTRealRecord* centerPoint3DZ, int32_t loop, uint32_t firstFrame, int32_t trackAsMenu,
    int32_t isExtensible, const char* animationSymbolMode, const char* animationFrameOffset,
    const char* accName, const char* description, const char* shortcut, uint32_t tabIndex,
    int32_t silent, int32_t forceSimple, int32_t autoLabeling, int32_t hasAccessibleData,
    int32_t selected, int32_t isInBackground, const char* referenceID, uint32_t privateDataID);
typedef ZentrovaError* (*KVDWriter_EndDOMSymbolInstanceProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMVideoInstanceProc)(void* context,
    const char* libraryItemName, const char* name, int32_t locked, int32_t selected,
    int32_t isInBackground, int32_t cacheAsBitmap, const char* referenceID, uint32_t privateDataID,
    int32_t hasMedia, int32_t frameLeft, int32_t frameTop, int32_t frameRight, int32_t frameBottom);
typedef ZentrovaError* (*KVDWriter_EndDOMVideoInstanceProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMShapeProc)(void* context, const char* name,
    int32_t locked, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID, int32_t isDrawingObject, int32_t isFloating);
typedef ZentrovaError* (*KVDWriter_EndDOMShapeProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMOvalObjectProc)(void* context,
    const ZTRealRecord* objectWidth, const ZTRealRecord* objectHeight, const ZTRealRecord* x,
    const ZTRealRecord* y, const char* name, int32_t locked, uint8_t closePath,
    const ZTRealRecord* startAngle, const ZTRealRecord* endAngle, const ZTRealRecord* innerRadius,
    int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap, const char* referenceID,
    uint32_t privateDataID);
typedef ZentrovaError* (*KVDWriter_EndDOMOvalObjectProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMRectangleObjectProc)(void* context,
    const ZTRealRecord* objectWidth, const ZTRealRecord* objectHeight, const ZTRealRecord* x,
    const ZTRealRecord* y, const char* name, int32_t locked, uint8_t lockFlag,
    const ZTRealRecord* topLeftRadius, const ZTRealRecord* topRightRadius,
    const ZTRealRecord* bottomLeftRadius, const ZTRealRecord* bottomRightRadius, int32_t selected,
    int32_t isInBackground, int32_t cacheAsBitmap, const char* referenceID, uint32_t privateDataID);
typedef ZentrovaError* (*KVDWriter_EndDOMRectangleObjectProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMTextAttrsProc)(void* context, uint8_t aliasText,
    int32_t alignment, uint8_t autoKern, uint8_t bold, int32_t characterPosition, const char* face,
    const char* webFontInfo, uint16_t fillColor_red, uint16_t fillColor_green,
    uint16_t fillColor_blue, const ZTRealRecord* alpha, const ZTRealRecord* indent, uint8_t italic,
    const ZTRealRecord* leftMargin, const ZTRealRecord* letterSpacing,
    const ZTRealRecord* lineSpacing, const ZTRealRecord* lineHeight,
    const ZTRealRecord* rightMargin, const ZTRealRecord* size, int32_t bitmapSize,
    const char* target, const char* url, uint8_t rotation, uint8_t useScreenSpacing);
typedef ZentrovaError* (*KVDWriter_StartDOMTextRunProc)(void* context);
typedef ZentrovaError* (*KVDWriter_EndDOMTextRunProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartPointProc)(void* context, const ZTRealRecord* x,
    const ZTRealRecord* y);
typedef ZentrovaError* (*KVDWriter_StartColorProc)(void* context, uint16_t tintColor_red,
    uint16_t tintColor_green, uint16_t tintColor_blue, const ZTRealRecord* brightness,
    const ZTRealRecord* tintMultiplier, const ZTRealRecord* alphaMultiplier,
    const ZTRealRecord* redMultiplier, const ZTRealRecord* blueMultiplier,
    const ZTRealRecord* greenMultiplier, const ZTRealRecord* alphaOffset,
    const ZTRealRecord* redOffset, const ZTRealRecord* blueOffset, const ZTRealRecord* greenOffset);
typedef ZentrovaError* (*KVDWriter_StartPathProc)(void* context, const char* data, int32_t winding);
typedef ZentrovaError* (*KVDWriter_EndPathProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartMatrixProc)(void* context, const ZTRealRecord* a,
    const ZTRealRecord* b, const ZTRealRecord* c, const ZTRealRecord* d, const ZTRealRecord* tx,
    const ZTRealRecord* ty);
typedef ZentrovaError* (*KVDWriter_StartSolidColorProc)(void* context, uint16_t color_red,
    uint16_t color_green, uint16_t color_blue, const ZTRealRecord* alpha,
    uint32_t colorReferenceID);
typedef ZentrovaError* (*KVDWriter_StartLinearGradientProc)(void* context, int32_t spreadMethod,
    int32_t interpolationMethod, uint32_t colorReferenceID);
typedef ZentrovaError* (*KVDWriter_EndLinearGradientProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartRadialGradientProc)(void* context, int32_t spreadMethod,
    int32_t interpolationMethod, const ZTRealRecord* focalPointRatio, uint32_t colorReferenceID);
typedef ZentrovaError* (*KVDWriter_EndRadialGradientProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartBitmapFillProc)(void* context, const char* bitmapPath,
    uint8_t bitmapIsClipped);
typedef ZentrovaError* (*KVDWriter_EndBitmapFillProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDropShadowFilterProc)(void* context,
    const ZTRealRecord* blurX, const ZTRealRecord* blurY, int32_t quality, int32_t knockout,
    const ZTRealRecord* strength, int32_t isEnabled, uint16_t color_red, uint16_t color_green,
    uint16_t color_blue, const ZTRealRecord* alpha, const ZTRealRecord* angle,
    const ZTRealRecord* distance, int32_t hideObject, int32_t inner);
typedef ZentrovaError* (*KVDWriter_StartBlurFilterProc)(void* context, const ZTRealRecord* blurX,
    const ZTRealRecord* blurY, int32_t quality, int32_t isEnabled);
typedef ZentrovaError* (*KVDWriter_StartBevelFilterProc)(void* context, const ZTRealRecord* blurX,
    const ZTRealRecord* blurY, int32_t quality, int32_t knockout, const ZTRealRecord* strength,
    int32_t isEnabled, uint16_t highlightColor_red, uint16_t highlightColor_green,
    uint16_t highlightColor_blue, uint16_t shadowColor_red, uint16_t shadowColor_green,
    uint16_t shadowColor_blue, const ZTRealRecord* angle, const ZTRealRecord* distance,
    const ZTRealRecord* highlightAlpha, const ZTRealRecord* shadowAlpha, int32_t type);
typedef ZentrovaError* (*KVDWriter_StartGlowFilterProc)(void* context, const ZTRealRecord* blurX,
    const ZTRealRecord* blurY, int32_t quality, int32_t knockout, const ZTRealRecord* strength,
    int32_t isEnabled, uint16_t color_red, uint16_t color_green, uint16_t color_blue,
    const ZTRealRecord* alpha, int32_t inner);
typedef ZentrovaError* (*KVDWriter_StartGradientBevelFilterProc)(void* context,
    const ZTRealRecord* blurX, const ZTRealRecord* blurY, int32_t quality, int32_t knockout,
    const ZTRealRecord* strength, int32_t isEnabled, const ZTRealRecord* angle,
    const ZTRealRecord* distance, int32_t type);
typedef ZentrovaError* (*KVDWriter_EndGradientBevelFilterProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartGradientGlowFilterProc)(void* context,
    const ZTRealRecord* blurX, const ZTRealRecord* blurY, int32_t quality, int32_t knockout,
    const ZTRealRecord* strength, int32_t isEnabled, const ZTRealRecord* angle,
    const ZTRealRecord* distance, int32_t type);
typedef ZentrovaError* (*KVDWriter_EndGradientGlowFilterProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartGradientEntryProc)(void* context,
    const ZTRealRecord* ratio, uint16_t color_red, uint16_t color_green, uint16_t color_blue,
    const ZTRealRecord* alpha);
typedef ZentrovaError* (*KVDWriter_StartDashedStrokeProc)(void* context,
    const ZTRealRecord* weight, int32_t scaleMode, int32_t caps, int32_t pixelHinting,
    int32_t joints, const ZTRealRecord* miterLimit, int32_t sharpCorners,
    const ZTRealRecord* dash1, const ZTRealRecord* dash2);
typedef ZentrovaError* (*KVDWriter_EndDashedStrokeProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDottedStrokeProc)(void* context,
    const ZTRealRecord* weight, int32_t scaleMode, int32_t caps, int32_t pixelHinting,
    int32_t joints, const ZTRealRecord* miterLimit, int32_t sharpCorners,
    const ZTRealRecord* dotSpace);
typedef ZentrovaError* (*KVDWriter_EndDottedStrokeProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartHatchedStrokeProc)(void* context,
    const ZTRealRecord* weight, int32_t scaleMode, int32_t caps, int32_t pixelHinting,
    int32_t joints, const ZTRealRecord* miterLimit, int32_t sharpCorners, int32_t curve,
    int32_t hatchThickness, int32_t jiggle, int32_t length, int32_t rotate, int32_t space);
typedef ZentrovaError* (*KVDWriter_EndHatchedStrokeProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartRaggedStrokeProc)(void* context,
    const ZTRealRecord* weight, int32_t scaleMode, int32_t caps, int32_t pixelHinting,
    int32_t joints, const ZTRealRecord* miterLimit, int32_t sharpCorners, int32_t pattern,
    int32_t waveHeight, int32_t waveLength);
typedef ZentrovaError* (*KVDWriter_EndRaggedStrokeProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartStippleStrokeProc)(void* context,
    const ZTRealRecord* weight, int32_t scaleMode, int32_t caps, int32_t pixelHinting,
    int32_t joints, const ZTRealRecord* miterLimit, int32_t sharpCorners, int32_t density,
    int32_t dotSize, int32_t variation);
typedef ZentrovaError* (*KVDWriter_EndStippleStrokeProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartColorItemProc)(void* context, uint16_t color_red,
    uint16_t color_green, uint16_t color_blue, const ZTRealRecord* alpha);
typedef ZentrovaError* (*KVDWriter_StartIncludeProc)(void* context, const char* href);
typedef ZentrovaError* (*KVDWriter_StartDOMGroupProc)(void* context, const char* name,
    int32_t locked, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID);
typedef ZentrovaError* (*KVDWriter_EndDOMGroupProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMInputTextProc)(void* context, const ZTRealRecord* width,
    const ZTRealRecord* height, const char* name, int32_t locked, const ZTRealRecord* top,
    const ZTRealRecord* left, int32_t autoExpand, int32_t fontRenderingMode,
    const ZTRealRecord* antiAliasSharpness, const ZTRealRecord* antiAliasThickness,
    const char* localizationStringID, uint32_t maxCharacters, int32_t scrollable, int32_t border,
    const char* variableName, int32_t renderAsHTML, int32_t lineType, const char* accName,
    const char* description, const char* shortcut, uint32_t tabIndex, int32_t silent,
    int32_t forceSimple, int32_t autoLabeling, int32_t hasAccessibleData, int32_t selected,
    int32_t isInBackground, int32_t cacheAsBitmap, const char* referenceID, uint32_t privateDataID);
typedef ZentrovaError* (*KVDWriter_EndDOMInputTextProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMDynamicTextProc)(void* context,
    const ZTRealRecord* width, const ZTRealRecord* height, const char* name, int32_t locked,
    const ZTRealRecord* top, const ZTRealRecord* left, int32_t autoExpand,
    int32_t fontRenderingMode, const ZTRealRecord* antiAliasSharpness,
    const ZTRealRecord* antiAliasThickness, const char* localizationStringID, int32_t isSelectable,
    int32_t scrollable, int32_t border, const char* variableName, int32_t renderAsHTML,
    int32_t lineType, const char* accName, const char* description, const char* shortcut,
    uint32_t tabIndex, int32_t silent, int32_t forceSimple, int32_t autoLabeling,
    int32_t hasAccessibleData, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID);
typedef ZentrovaError* (*KVDWriter_EndDOMDynamicTextProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMStaticTextProc)(void* context,
    const ZTRealRecord* width, const ZTRealRecord* height, const char* name, int32_t locked,
    const ZTRealRecord* top, const ZTRealRecord* left, int32_t autoExpand,
    int32_t fontRenderingMode, const ZTRealRecord* antiAliasSharpness,
    const ZTRealRecord* antiAliasThickness, const char* localizationStringID, int32_t orientation,
    int32_t isSelectable, const char* accName, const char* description, const char* shortcut,
    uint32_t tabIndex, int32_t silent, int32_t forceSimple, int32_t autoLabeling,
    int32_t hasAccessibleData, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID);
typedef ZentrovaError* (*KVDWriter_EndDOMStaticTextProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartAdjustColorFilterProc)(void* context,
    const ZTRealRecord* brightness, const ZTRealRecord* contrast, const ZTRealRecord* saturation,
    const ZTRealRecord* hue, int32_t isEnabled);
typedef ZentrovaError* (*KVDWriter_CharactersProc)(void* context, const char* text, int32_t length);
typedef ZentrovaError* (*KVDWriter_CdataProc)(void* context, const char* text, int32_t length);
typedef ZentrovaError* (*KVDWriter_StartCustomEaseProc)(void* context, int32_t target);
typedef ZentrovaError* (*KVDWriter_EndCustomEaseProc)(void* context);
typedef ZentrovaError* (*KVDWriter_RawXMLTextProc)(void* context, const char* text, int32_t length);
typedef ZentrovaError* (*KVDWriter_StartSolidStrokeProc)(void* context, const ZTRealRecord* weight,
    int32_t scaleMode, int32_t caps, int32_t pixelHinting, int32_t joints,
    const ZTRealRecord* miterLimit, int32_t sharpCorners, int32_t solidStyle);
typedef ZentrovaError* (*KVDWriter_EndSolidStrokeProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartMorphHintProc)(void* context, int32_t startPoint_x,
    int32_t startPoint_y, int32_t endPoint_x, int32_t endPoint_y, int32_t key);
typedef ZentrovaError* (*KVDWriter_StartSoundEnvelopeProc)(void* context);
typedef ZentrovaError* (*KVDWriter_EndSoundEnvelopeProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartSoundEnvelopePointProc)(void* context, uint32_t mark44,
    uint32_t level0, uint32_t level1);
typedef ZentrovaError* (*KVDWriter_StartFillStyleProc)(void* context, uint32_t index);
typedef ZentrovaError* (*KVDWriter_EndFillStyleProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartStrokeStyleProc)(void* context, uint32_t index);
typedef ZentrovaError* (*KVDWriter_EndStrokeStyleProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartEdgeProc)(void* context, uint32_t fillStyle0,
    uint32_t fillStyle1, uint32_t strokeStyle, const char* edges, const char* cubics);
typedef ZentrovaError* (*KVDWriter_EndEdgeProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartTaskProc)(void* context, const char* description,
    const char* script);
typedef ZentrovaError* (*KVDWriter_StartPDProc)(void* context, const char* n, int32_t t,
    const char* v);
typedef ZentrovaError* (*KVDWriter_StartPrinterSettingsProc)(void* context, int32_t pageMarginLeft,
    int32_t pageMarginTop, int32_t pageMarginRight, int32_t pageMarginBottom,
    int32_t storyBoardMargin, int32_t centerHorizontal, int32_t centerVertical,
    int32_t disablePostscript, const ZTRealRecord* scale, int32_t layout, int32_t framesToPrint,
    int32_t labelPages, int32_t frameCountAcrossPage, int32_t platform, const char* modeData,
    const char* namesData);
typedef ZentrovaError* (*KVDWriter_StartSolidSwatchItemProc)(void* context, uint16_t color_red,
    uint16_t color_green, uint16_t color_blue, const ZTRealRecord* alpha, const ZTRealRecord* hue,
    const ZTRealRecord* saturation, const ZTRealRecord* brightness, uint16_t id, const char* name);
typedef ZentrovaError* (*KVDWriter_EndSolidSwatchItemProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartLinearGradientSwatchItemProc)(void* context,
    int32_t spreadMethod, int32_t interpolationMethod, uint32_t id, const char* name);
typedef ZentrovaError* (*KVDWriter_EndLinearGradientSwatchItemProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartBitmapProc)(void* context, uint32_t rowByteCount,
    int32_t colorDepth, uint32_t width, uint32_t height, int32_t frameLeft, int32_t frameTop,
    int32_t frameRight, int32_t frameBottom, int32_t isTransparent, int32_t isCompressed,
    const char* href);
typedef ZentrovaError* (*KVDWriter_EndBitmapProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartEncoderSettingsProc)(void* context, int32_t importAudio,
    int32_t syncVideo, uint32_t dropRatio, uint32_t quality, uint32_t scale, uint32_t keyframes);
typedef ZentrovaError* (*KVDWriter_EndEncoderSettingsProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartNodesProc)(void* context, int32_t index, uint32_t size,
    uint32_t frml, int32_t flags);
typedef ZentrovaError* (*KVDWriter_EndNodesProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartVideoDataHRefsProc)(void* context, const char* href);
typedef ZentrovaError* (*KVDWriter_EndVideoDataHRefsProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartSwcItemProc)(void* context, const char* name,
    const char* implementation, uint32_t version, int32_t isTopLevel, const char* intrinsicClass,
    const char* intrinsicScript);
typedef ZentrovaError* (*KVDWriter_EndSwcItemProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartSwcProc)(void* context, const char* hashKey,
    const char* href);
typedef ZentrovaError* (*KVDWriter_EndSwcProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartClassDefinitionProc)(void* context, const char* value);
typedef ZentrovaError* (*KVDWriter_EndClassDefinitionProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartIncludesItemProc)(void* context, const char* name,
    const char* implementation, uint32_t version, int32_t isTopLevel, const char* intrinsicClass,
    const char* intrinsicScript);
typedef ZentrovaError* (*KVDWriter_EndIncludesItemProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartAssetMapItemProc)(void* context, const char* key);
typedef ZentrovaError* (*KVDWriter_EndAssetMapItemProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartExportAfterItemProc)(void* context, const char* name,
    const char* implementation, uint32_t version, int32_t isTopLevel, const char* intrinsicClass,
    const char* intrinsicScript);
typedef ZentrovaError* (*KVDWriter_EndExportAfterItemProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartMorphShapeProc)(void* context, int32_t acceleration,
    int32_t mappingType);
typedef ZentrovaError* (*KVDWriter_EndMorphShapeProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartMorphSegmentProc)(void* context, int32_t startPointA_x,
    int32_t startPointA_y, int32_t startPointB_x, int32_t startPointB_y, int32_t strokeIndex1,
    int32_t strokeIndex2, int32_t fillIndex1, int32_t fillIndex2);
typedef ZentrovaError* (*KVDWriter_EndMorphSegmentProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDravelProc)(void* context, const char* breakpoints,
    const char* offsets, const char* href);
typedef ZentrovaError* (*KVDWriter_EndDravelProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartMorphCurvesProc)(void* context, int32_t controlPointA_x,
    int32_t controlPointA_y, int32_t anchorPointA_x, int32_t anchorPointA_y,
    int32_t controlPointB_x, int32_t controlPointB_y, int32_t anchorPointB_x,
    int32_t anchorPointB_y, int32_t isLine);
typedef ZentrovaError* (*KVDWriter_EndMorphCurvesProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMVideoDeprecatedInstanceProc)(void* context,
    const char* libraryItemName, const char* name, int32_t locked, int32_t selected,
    int32_t isInBackground, int32_t cacheAsBitmap, const char* referenceID, uint32_t privateDataID);
typedef ZentrovaError* (*KVDWriter_EndDOMVideoDeprecatedInstanceProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartRadialGradientSwatchItemProc)(void* context,
    int32_t spreadMethod, int32_t interpolationMethod, const ZTRealRecord* focalPointRatio,
    uint32_t id, const char* name);
typedef ZentrovaError* (*KVDWriter_EndRadialGradientSwatchItemProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMTLFTextProc)(void* context, const char* name,
    int32_t locked, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID, int32_t top, int32_t left, int32_t right,
    int32_t bottom, int32_t blendMode, const double* matrix3D, const ZTRealRecord* rotationX,
    const ZTRealRecord* rotationY, const ZTRealRecord* rotationZ,
    const ZTRealRecord* centerPoint3DX, const ZTRealRecord* centerPoint3DY,
    const ZTRealRecord* centerPoint3DZ, const char* localizationStringID, const char* variableName);
typedef ZentrovaError* (*KVDWriter_EndDOMTLFTextProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StarttlfTextObjectProc)(void* context, int32_t columnCount,
    const ZTRealRecord* columnGap, int32_t verticalAlign, int32_t firstBaselineOffset,
    const ZTRealRecord* firstBaselineOffsetValue, const ZTRealRecord* paddingLeft,
    const ZTRealRecord* paddingTop, const ZTRealRecord* paddingRight,
    const ZTRealRecord* paddingBottom, int32_t type, int32_t background,
    uint16_t backgroundColor_red, uint16_t backgroundColor_green, uint16_t backgroundColor_blue,
    const ZTRealRecord* backgroundAlpha, int32_t border, uint16_t borderColor_red,
    uint16_t borderColor_green, uint16_t borderColor_blue, const ZTRealRecord* borderAlpha,
    const ZTRealRecord* borderWidth, int32_t paddingLock, int32_t multiline, int32_t editPolicy,
    int32_t antiAliasType, int32_t embedFonts, int32_t maxChars, int32_t displayAsPassword,
    const char* text);
typedef ZentrovaError* (*KVDWriter_EndtlfTextObjectProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartMarkupElementProc)(void* context, const char* referenceID,
    int32_t markupChildID, int32_t referenceType);
typedef ZentrovaError* (*KVDWriter_EndMarkupElementProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartCustomIconProc)(void* context, uint32_t rowByteCount,
    int32_t colorDepth, uint32_t width, uint32_t height, int32_t frameLeft, int32_t frameTop,
    int32_t frameRight, int32_t frameBottom, int32_t isTransparent, int32_t isCompressed,
    const char* href);
typedef ZentrovaError* (*KVDWriter_EndCustomIconProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartIKTreeProc)(void* context, const char* name,
    const char* treeName, int32_t displayStyle, int32_t exportType, const char* connectionIndices,
    const char* connectionData, int32_t physicsEnabled);
typedef ZentrovaError* (*KVDWriter_EndIKTreeProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartIKNodeProc)(void* context, int32_t selected,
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
typedef ZentrovaError* (*KVDWriter_EndIKNodeProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartIKContourProc)(void* context, int32_t interior,
    int32_t orientation, int32_t rectLeft, int32_t rectTop, int32_t rectRight, int32_t rectBottom,
    int32_t fillSelected, int32_t strokeHasSelection, int32_t strokeFullySelected);
typedef ZentrovaError* (*KVDWriter_EndIKContourProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartChildNodeProc)(void* context, int32_t selected,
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
typedef ZentrovaError* (*KVDWriter_EndChildNodeProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartNextContourProc)(void* context, int32_t interior,
    int32_t orientation, int32_t rectLeft, int32_t rectTop, int32_t rectRight, int32_t rectBottom,
    int32_t fillSelected, int32_t strokeHasSelection, int32_t strokeFullySelected);
typedef ZentrovaError* (*KVDWriter_EndNextContourProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartIKContainedContourProc)(void* context, int32_t interior,
    int32_t orientation, int32_t rectLeft, int32_t rectTop, int32_t rectRight, int32_t rectBottom,
    int32_t fillSelected, int32_t strokeHasSelection, int32_t strokeFullySelected);
typedef ZentrovaError* (*KVDWriter_EndIKContainedContourProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartIKStateProc)(void* context, int32_t duration,
    int32_t easeIn, int32_t easeOut, const ZTRealRecord* angle, const ZTRealRecord* x,
    const ZTRealRecord* y, const ZTRealRecord* xRel, const ZTRealRecord* yRel,
    const ZTRealRecord* easeValue, int32_t easeType);
typedef ZentrovaError* (*KVDWriter_StartStateProc)(void* context, int32_t duration, int32_t easeIn,
    int32_t easeOut, const ZTRealRecord* angle, const ZTRealRecord* x, const ZTRealRecord* y,
    const ZTRealRecord* xRel, const ZTRealRecord* yRel, const ZTRealRecord* easeValue,
    int32_t easeType);
typedef ZentrovaError* (*KVDWriter_StartPinProc)(void* context, int32_t integerPoint_x,
    int32_t integerPoint_y);
typedef ZentrovaError* (*KVDWriter_StartDataPointProc)(void* context, int32_t integerPoint_x,
    int32_t integerPoint_y);
typedef ZentrovaError* (*KVDWriter_StartPublishItemProc)(void* context, uint32_t publishSize,
    uint32_t publishTime, int32_t publishDebug);
typedef ZentrovaError* (*KVDWriter_StartPrivateDataItemProc)(void* context, const char* owner,
    uint32_t ref);
typedef ZentrovaError* (*KVDWriter_EndPrivateDataItemProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartExternalProc)(void* context, const char* href);
typedef ZentrovaError* (*KVDWriter_EndExternalProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartTLFFontProc)(void* context, const char* platformName,
    const char* psName, int32_t bold, int32_t italic);
typedef ZentrovaError* (*KVDWriter_StartForeignElementProc)(void* context, const char* localName,
    void* attributes, const char* prefix, const char* namespaceURI);
typedef ZentrovaError* (*KVDWriter_EndForeignElementProc)(void* context, const char* localName,
    const char* prefix, const char* namespaceURI);
typedef ZentrovaError* (*KVDWriter_StartIncludeV2Proc)(void* context, const char* href,
    int32_t itemIcon, int32_t loadImmediate, const char* itemID, uint32_t lastModified);
typedef ZentrovaError* (*KVDWriter_StartDOMFontItemV2Proc)(void* context, const char* name,
    int32_t linkageExportForDV, int32_t linkageExportForRS, int32_t linkageImportForRS,
    int32_t linkageExportInFirstFrame, const char* linkageIdentifier, const char* linkageBaseClass,
    const char* linkageClassName, const char* linkageURL, const char* sourceVorpaFilepath,
    const char* sourceLibraryItemHRef, const char* itemID, uint32_t privateDataID,
    uint32_t sourceLastModified, int32_t sourceAutoUpdate, const char* font, uint32_t id,
    int32_t bold, int32_t italic, int32_t bitmap, const ZTRealRecord* size,
    uint32_t sourceLastImported, int32_t includeFontVariants, int32_t isDefineFont4,
    const char* embeddedCharacters, const char* embedRanges, int32_t bitmapSize);
typedef ZentrovaError* (*KVDWriter_StartDOMInputTextV2Proc)(void* context,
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
typedef ZentrovaError* (*KVDWriter_StartDOMDynamicTextV2Proc)(void* context,
    const ZTRealRecord* width, const ZTRealRecord* height, const char* name, int32_t locked,
    const ZTRealRecord* top, const ZTRealRecord* left, int32_t autoExpand,
    int32_t fontRenderingMode, const ZTRealRecord* antiAliasSharpness,
    const ZTRealRecord* antiAliasThickness, const char* localizationStringID, int32_t isSelectable,
    int32_t scrollable, int32_t border, const char* variableName, int32_t renderAsHTML,
    int32_t lineType, const char* accName, const char* description, const char* shortcut,
    uint32_t tabIndex, int32_t silent, int32_t forceSimple, int32_t autoLabeling,
    int32_t hasAccessibleData, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID, int32_t includeOutlines);
typedef ZentrovaError* (*KVDWriter_StartDOMStaticTextV2Proc)(void* context,
    const ZTRealRecord* width, const ZTRealRecord* height, const char* name, int32_t locked,
    const ZTRealRecord* top, const ZTRealRecord* left, int32_t autoExpand,
    int32_t fontRenderingMode, const ZTRealRecord* antiAliasSharpness,
    const ZTRealRecord* antiAliasThickness, const char* localizationStringID, int32_t orientation,
    int32_t isSelectable, const char* accName, const char* description, const char* shortcut,
    uint32_t tabIndex, int32_t silent, int32_t forceSimple, int32_t autoLabeling,
    int32_t hasAccessibleData, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID, int32_t includeOutlines);
typedef ZentrovaError* (*KVDWriter_StartDOMDocumentV2Proc)(void* context,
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
typedef ZentrovaError* (*KVDWriter_EndDOMDocumentV2Proc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMTimelineV2Proc)(void* context, const char* name,
    uint32_t currentFrame, const char* guides, const char* hrefDataBindingsFile);
typedef ZentrovaError* (*KVDWriter_EndDOMTimelineV2Proc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMGradientMeshProc)(void* context, const char* name,
    int32_t locked, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID, int32_t top, int32_t left, int32_t right,
    int32_t bottom);
typedef ZentrovaError* (*KVDWriter_EndDOMGradientMeshProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMSoundInstanceProc)(void* context,
    const char* libraryItemName);
typedef ZentrovaError* (*KVDWriter_StartDOMFontInstanceProc)(void* context,
    const char* libraryItemName);
typedef ZentrovaError* (*KVDWriter_StartDOMThreeDObjectProc)(void* context, const char* name,
    int32_t locked, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID, int32_t top, int32_t left, int32_t right,
    int32_t bottom, int32_t blendMode, const double* matrix3D, const ZTRealRecord* rotationX,
    const ZTRealRecord* rotationY, const ZTRealRecord* rotationZ,
    const ZTRealRecord* centerPoint3DX, const ZTRealRecord* centerPoint3DY,
    const ZTRealRecord* centerPoint3DZ);
typedef ZentrovaError* (*KVDWriter_EndDOMThreeDObjectProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMSymbolInstanceV2Proc)(void* context,
    const char* libraryItemName, int32_t locked, const char* name, int32_t symbolType,
    int32_t blendMode, int32_t cacheAsBitmap, const double* matrix3D,
    const ZTRealRecord* rotationX, const ZTRealRecord* rotationY, const ZTRealRecord* rotationZ,
    const ZTRealRecord* centerPoint3DX, const ZTRealRecord* centerPoint3DY,
    const ZTRealRecord* centerPoint3DZ, int32_t loop, uint32_t firstFrame, int32_t trackAsMenu,
    int32_t isExtensible, const char* animationSymbolMode, const char* animationFrameOffset,
    int32_t exportAsBitmap, int32_t bits32, int32_t isVisible, const char* accName,
    const char* description, const char* shortcut, uint32_t tabIndex, int32_t silent,
    int32_t forceSimple, int32_t autoLabeling, int32_t hasAccessibleData, int32_t selected,
    int32_t isInBackground, const char* referenceID, uint32_t privateDataID);
typedef ZentrovaError* (*KVDWriter_EndDOMSymbolInstanceV2Proc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMComponentInstanceV2Proc)(void* context,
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
typedef ZentrovaError* (*KVDWriter_EndDOMComponentInstanceV2Proc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMTLFTextV2Proc)(void* context, const char* name,
    int32_t locked, int32_t selected, int32_t isInBackground, int32_t cacheAsBitmap,
    const char* referenceID, uint32_t privateDataID, int32_t top, int32_t left, int32_t right,
    int32_t bottom, int32_t blendMode, const double* matrix3D, const ZTRealRecord* rotationX,
    const ZTRealRecord* rotationY, const ZTRealRecord* rotationZ,
    const ZTRealRecord* centerPoint3DX, const ZTRealRecord* centerPoint3DY,
    const ZTRealRecord* centerPoint3DZ, const char* localizationStringID, const char* variableName,
    int32_t exportAsBitmap, int32_t bits32);
typedef ZentrovaError* (*KVDWriter_EndDOMTLFTextV2Proc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartMatteColorProc)(void* context, uint16_t color_red,
    uint16_t color_green, uint16_t color_blue, const ZTRealRecord* alpha);
typedef ZentrovaError* (*KVDWriter_StartDOMSymbolItemV2Proc)(void* context, const char* name,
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
typedef ZentrovaError* (*KVDWriter_EndDOMSymbolItemV2Proc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMComponentItemV2Proc)(void* context, const char* name,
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
typedef ZentrovaError* (*KVDWriter_EndDOMComponentItemV2Proc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartFramescriptProc)(void* context, const char* language,
    const char* breakpoints, const char* offsets, const char* href);
typedef ZentrovaError* (*KVDWriter_EndFramescriptProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartDOMDocumentV3Proc)(void* context,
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
    int32_t scaleContentWithStage, const char* filetypeGUID, const char* filetypeName);
typedef ZentrovaError* (*KVDWriter_EndDOMDocumentV3Proc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartConstantWidthProc)(void* context, const ZTRealRecord* left,
    const ZTRealRecord* right);
typedef ZentrovaError* (*KVDWriter_EndConstantWidthProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartVariablePointWidthProc)(void* context);
typedef ZentrovaError* (*KVDWriter_EndVariablePointWidthProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartWidthMarkerProc)(void* context,
    const ZTRealRecord* position, const ZTRealRecord* left, const ZTRealRecord* right,
    int32_t type);
typedef ZentrovaError* (*KVDWriter_EndWidthMarkerProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartpaintbrushdefinitionProc)(void* context, int32_t index,
    const char* brushParam);
typedef ZentrovaError* (*KVDWriter_EndpaintbrushdefinitionProc)(void* context);
typedef ZentrovaError* (*KVDWriter_StartPaintBrushStrokeProc)(void* context,
    const ZTRealRecord* weight, int32_t scaleMode, int32_t caps, int32_t pixelHinting,
    int32_t joints, const ZTRealRecord* miterLimit, int32_t sharpCorners,
    int32_t paintBrushDefinition);
typedef ZentrovaError* (*KVDWriter_EndPaintBrushStrokeProc)(void* context);

#ifdef __cplusplus
}
#endif

#endif /* ZENTROVA_KVD_OPS_H */
