/*
 * Zentrova: the words of the FXG handler table (suite 3, and the tables the FXG reader calls),
 * and the procedure type of each. A full table has 72 words, word 0 included. Every procedure
 * takes the table's context first and returns an error record, null for success.
 *
 * Written by tools/ops_header.cpp from the operation list; do not edit. Valid C99 and C++.
 */
#ifndef ZENTROVA_FXG_OPS_H
#define ZENTROVA_FXG_OPS_H

#include "zentrova.h"

#ifdef __cplusplus
extern "C" {
#endif

enum {
    ZENTROVA_FXG_WORD_ReportError = 1,
    ZENTROVA_FXG_WORD_SetParser = 2,
    ZENTROVA_FXG_WORD_SetExportProperty = 3,
    ZENTROVA_FXG_WORD_GetExportProperty = 4,
    ZENTROVA_FXG_WORD_StartPropertyElement = 5,
    ZENTROVA_FXG_WORD_EndPropertyElement = 6,
    ZENTROVA_FXG_WORD_StartLibrary = 7,
    ZENTROVA_FXG_WORD_EndLibrary = 8,
    ZENTROVA_FXG_WORD_StartDefinition = 9,
    ZENTROVA_FXG_WORD_EndDefinition = 10,
    ZENTROVA_FXG_WORD_StartGraphic = 11,
    ZENTROVA_FXG_WORD_EndGraphic = 12,
    ZENTROVA_FXG_WORD_StartPath = 13,
    ZENTROVA_FXG_WORD_EndPath = 14,
    ZENTROVA_FXG_WORD_StartPlaceObject = 15,
    ZENTROVA_FXG_WORD_EndPlaceObject = 16,
    ZENTROVA_FXG_WORD_StartRect = 17,
    ZENTROVA_FXG_WORD_EndRect = 18,
    ZENTROVA_FXG_WORD_StartLine = 19,
    ZENTROVA_FXG_WORD_EndLine = 20,
    ZENTROVA_FXG_WORD_StartEllipse = 21,
    ZENTROVA_FXG_WORD_EndEllipse = 22,
    ZENTROVA_FXG_WORD_StartRichText = 23,
    ZENTROVA_FXG_WORD_EndRichText = 24,
    ZENTROVA_FXG_WORD_Characters = 25,
    ZENTROVA_FXG_WORD_Cdata = 26,
    ZENTROVA_FXG_WORD_StartBitmapImage = 27,
    ZENTROVA_FXG_WORD_EndBitmapImage = 28,
    ZENTROVA_FXG_WORD_StartGroup = 29,
    ZENTROVA_FXG_WORD_EndGroup = 30,
    ZENTROVA_FXG_WORD_AddSolidColor = 31,
    ZENTROVA_FXG_WORD_StartLinearGradient = 32,
    ZENTROVA_FXG_WORD_EndLinearGradient = 33,
    ZENTROVA_FXG_WORD_StartRadialGradient = 34,
    ZENTROVA_FXG_WORD_EndRadialGradient = 35,
    ZENTROVA_FXG_WORD_StartBitmapFill = 36,
    ZENTROVA_FXG_WORD_EndBitmapFill = 37,
    ZENTROVA_FXG_WORD_AddSolidColorStroke = 38,
    ZENTROVA_FXG_WORD_StartLinearGradientStroke = 39,
    ZENTROVA_FXG_WORD_EndLinearGradientStroke = 40,
    ZENTROVA_FXG_WORD_StartRadialGradientStroke = 41,
    ZENTROVA_FXG_WORD_EndRadialGradientStroke = 42,
    ZENTROVA_FXG_WORD_AddGradientEntry = 43,
    ZENTROVA_FXG_WORD_AddMatrix = 44,
    ZENTROVA_FXG_WORD_StartTransform = 45,
    ZENTROVA_FXG_WORD_EndTransform = 46,
    ZENTROVA_FXG_WORD_AddColorTransform = 47,
    ZENTROVA_FXG_WORD_AddDropShadowFilter = 48,
    ZENTROVA_FXG_WORD_AddBlurFilter = 49,
    ZENTROVA_FXG_WORD_AddBevelFilter = 50,
    ZENTROVA_FXG_WORD_AddGlowFilter = 51,
    ZENTROVA_FXG_WORD_AddColorMatrixFilter = 52,
    ZENTROVA_FXG_WORD_StartGradientBevelFilter = 53,
    ZENTROVA_FXG_WORD_EndGradientBevelFilter = 54,
    ZENTROVA_FXG_WORD_StartGradientGlowFilter = 55,
    ZENTROVA_FXG_WORD_EndGradientGlowFilter = 56,
    ZENTROVA_FXG_WORD_StartForeignElement = 57,
    ZENTROVA_FXG_WORD_EndForeignElement = 58,
    ZENTROVA_FXG_WORD_StartPrivate = 59,
    ZENTROVA_FXG_WORD_EndPrivate = 60,
    ZENTROVA_FXG_WORD_StartUnknownElement = 61,
    ZENTROVA_FXG_WORD_EndUnknownElement = 62,
    ZENTROVA_FXG_WORD_MoveTo = 63,
    ZENTROVA_FXG_WORD_LineTo = 64,
    ZENTROVA_FXG_WORD_QuadraticCurveTo = 65,
    ZENTROVA_FXG_WORD_CubicCurveTo = 66,
    ZENTROVA_FXG_WORD_ClosePath = 67,
    ZENTROVA_FXG_WORD_StartPathData = 68,
    ZENTROVA_FXG_WORD_EndPathData = 69,
    ZENTROVA_FXG_WORD_StartVariantContent = 70,
    ZENTROVA_FXG_WORD_EndVariantContent = 71,
    ZENTROVA_FXG_TABLE_WORDS = 72
};

typedef ZentrovaError* (*FXGWriter_ReportErrorProc)(void* context, int32_t severity,
    ZentrovaError* error);
typedef ZentrovaError* (*FXGWriter_SetParserProc)(void* context, void* parser);
typedef ZentrovaError* (*FXGWriter_SetExportPropertyProc)(void* context, const char* key,
    const void* value);
typedef ZentrovaError* (*FXGWriter_GetExportPropertyProc)(void* context, const char* key,
    void* value);
typedef ZentrovaError* (*FXGWriter_StartPropertyElementProc)(void* context, int32_t propertyId,
    void* attributes);
typedef ZentrovaError* (*FXGWriter_EndPropertyElementProc)(void* context, int32_t propertyId);
typedef ZentrovaError* (*FXGWriter_StartLibraryProc)(void* context, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndLibraryProc)(void* context);
typedef ZentrovaError* (*FXGWriter_StartDefinitionProc)(void* context, const char* name,
    void* attributes);
typedef ZentrovaError* (*FXGWriter_EndDefinitionProc)(void* context);
typedef ZentrovaError* (*FXGWriter_StartGraphicProc)(void* context,
    const ZTRealRecord* scaleGridLeft, const ZTRealRecord* scaleGridRight,
    const ZTRealRecord* scaleGridTop, const ZTRealRecord* scaleGridBottom,
    const ZTRealRecord* version, const ZTRealRecord* viewHeight, const ZTRealRecord* viewWidth,
    int32_t maskType, int32_t luminosityInvert, int32_t luminosityClip, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndGraphicProc)(void* context);
typedef ZentrovaError* (*FXGWriter_StartPathProc)(void* context, const ZTRealRecord* rotation,
    const ZTRealRecord* scaleX, const ZTRealRecord* scaleY, const ZTRealRecord* x,
    const ZTRealRecord* y, int32_t blendMode, const ZTRealRecord* alpha, const char* id,
    int32_t maskType, int32_t visible, int32_t luminosityInvert, int32_t luminosityClip,
    int32_t winding, const char* data, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndPathProc)(void* context);
typedef ZentrovaError* (*FXGWriter_StartPlaceObjectProc)(void* context, const char* name,
    const ZTRealRecord* rotation, const ZTRealRecord* scaleX, const ZTRealRecord* scaleY,
    const ZTRealRecord* x, const ZTRealRecord* y, int32_t blendMode, const ZTRealRecord* alpha,
    const char* id, int32_t maskType, int32_t visible, int32_t luminosityInvert,
    int32_t luminosityClip, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndPlaceObjectProc)(void* context, const char* name);
typedef ZentrovaError* (*FXGWriter_StartRectProc)(void* context, const ZTRealRecord* rotation,
    const ZTRealRecord* scaleX, const ZTRealRecord* scaleY, const ZTRealRecord* x,
    const ZTRealRecord* y, int32_t blendMode, const ZTRealRecord* alpha, const char* id,
    int32_t maskType, int32_t visible, int32_t luminosityInvert, int32_t luminosityClip,
    const ZTRealRecord* width, const ZTRealRecord* height, const ZTRealRecord* radiusX,
    const ZTRealRecord* radiusY, const ZTRealRecord* topLeftRadiusX,
    const ZTRealRecord* topLeftRadiusY, const ZTRealRecord* topRightRadiusX,
    const ZTRealRecord* topRightRadiusY, const ZTRealRecord* bottomRightRadiusX,
    const ZTRealRecord* bottomRightRadiusY, const ZTRealRecord* bottomLeftRadiusX,
    const ZTRealRecord* bottomLeftRadiusY, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndRectProc)(void* context);
typedef ZentrovaError* (*FXGWriter_StartLineProc)(void* context, const ZTRealRecord* rotation,
    const ZTRealRecord* scaleX, const ZTRealRecord* scaleY, const ZTRealRecord* x,
    const ZTRealRecord* y, int32_t blendMode, const ZTRealRecord* alpha, const char* id,
    int32_t maskType, int32_t visible, int32_t luminosityInvert, int32_t luminosityClip,
    const ZTRealRecord* xFrom, const ZTRealRecord* yFrom, const ZTRealRecord* xTo,
    const ZTRealRecord* yTo, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndLineProc)(void* context);
typedef ZentrovaError* (*FXGWriter_StartEllipseProc)(void* context, const ZTRealRecord* rotation,
    const ZTRealRecord* scaleX, const ZTRealRecord* scaleY, const ZTRealRecord* x,
    const ZTRealRecord* y, int32_t blendMode, const ZTRealRecord* alpha, const char* id,
    int32_t maskType, int32_t visible, int32_t luminosityInvert, int32_t luminosityClip,
    const ZTRealRecord* width, const ZTRealRecord* height, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndEllipseProc)(void* context);
typedef ZentrovaError* (*FXGWriter_StartRichTextProc)(void* context, const ZTRealRecord* rotation,
    const ZTRealRecord* scaleX, const ZTRealRecord* scaleY, const ZTRealRecord* x,
    const ZTRealRecord* y, int32_t blendMode, const ZTRealRecord* alpha, const char* id,
    int32_t maskType, int32_t visible, int32_t luminosityInvert, int32_t luminosityClip,
    int32_t blockProgression, int32_t paddingLeftKeyword, const ZTRealRecord* paddingLeft,
    int32_t paddingRightKeyword, const ZTRealRecord* paddingRight, int32_t paddingTopKeyword,
    const ZTRealRecord* paddingTop, int32_t paddingBottomKeyword,
    const ZTRealRecord* paddingBottom, int32_t lineBreak, int32_t columnGapKeyword,
    const ZTRealRecord* columnGap, int32_t columnCountKeyword, int32_t columnCount,
    int32_t columnWidthKeyword, const ZTRealRecord* columnWidth,
    int32_t firstBaselineOffsetKeyword, const ZTRealRecord* firstBaselineOffset,
    int32_t verticalAlign, int32_t textAlign, int32_t textAlignLast,
    const ZTRealRecord* textIndent, const ZTRealRecord* paragraphStartIndent,
    const ZTRealRecord* paragraphEndIndent, const ZTRealRecord* paragraphSpaceBefore,
    const ZTRealRecord* paragraphSpaceAfter, int32_t direction, int32_t justificationRule,
    int32_t justificationStyle, int32_t textJustify, int32_t leadingModel, const char* tabStops,
    int32_t spare, const char* fontFamily, const ZTRealRecord* fontSize, int32_t fontStyle,
    int32_t fontWeight, int32_t kerning, const ZTRealRecord* lineHeight, int32_t lineHeightPercent,
    int32_t textDecoration, int32_t lineThrough, uint32_t color_red, uint32_t color_green,
    uint32_t color_blue, const ZTRealRecord* textAlpha, int32_t whiteSpaceCollapse,
    int32_t backgroundAlphaKeyword, const ZTRealRecord* backgroundAlpha,
    int32_t backgroundColorKeyword, uint32_t backgroundColor_red, uint32_t backgroundColor_green,
    uint32_t backgroundColor_blue, int32_t baselineShiftKeyword, const ZTRealRecord* baselineShift,
    int32_t breakOpportunity, int32_t digitCase, int32_t digitWidth, int32_t dominantBaseline,
    int32_t alignmentBaseline, int32_t ligatureLevel, const char* locale, int32_t typographicCase,
    const ZTRealRecord* trackingLeft, int32_t trackingLeftPercent,
    const ZTRealRecord* trackingRight, int32_t trackingRightPercent, int32_t textRotation,
    const ZTRealRecord* width, const ZTRealRecord* height, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndRichTextProc)(void* context);
typedef ZentrovaError* (*FXGWriter_CharactersProc)(void* context, const char* text);
typedef ZentrovaError* (*FXGWriter_CdataProc)(void* context, const char* text);
typedef ZentrovaError* (*FXGWriter_StartBitmapImageProc)(void* context,
    const ZTRealRecord* rotation, const ZTRealRecord* scaleX, const ZTRealRecord* scaleY,
    const ZTRealRecord* x, const ZTRealRecord* y, int32_t blendMode, const ZTRealRecord* alpha,
    const char* id, int32_t maskType, int32_t visible, int32_t luminosityInvert,
    int32_t luminosityClip, const char* source, const ZTRealRecord* width,
    const ZTRealRecord* height, int32_t fillMode, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndBitmapImageProc)(void* context);
typedef ZentrovaError* (*FXGWriter_StartGroupProc)(void* context, const ZTRealRecord* rotation,
    const ZTRealRecord* scaleX, const ZTRealRecord* scaleY, const ZTRealRecord* x,
    const ZTRealRecord* y, int32_t blendMode, const ZTRealRecord* alpha, const char* id,
    int32_t maskType, int32_t visible, int32_t luminosityInvert, int32_t luminosityClip,
    const ZTRealRecord* scaleGridLeft, const ZTRealRecord* scaleGridRight,
    const ZTRealRecord* scaleGridTop, const ZTRealRecord* scaleGridBottom, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndGroupProc)(void* context);
typedef ZentrovaError* (*FXGWriter_AddSolidColorProc)(void* context, uint32_t color_red,
    uint32_t color_green, uint32_t color_blue, const ZTRealRecord* alpha, void* attributes);
typedef ZentrovaError* (*FXGWriter_StartLinearGradientProc)(void* context, const ZTRealRecord* x,
    const ZTRealRecord* y, const ZTRealRecord* scaleX, const ZTRealRecord* rotation,
    int32_t spreadMethod, int32_t interpolationMethod, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndLinearGradientProc)(void* context);
typedef ZentrovaError* (*FXGWriter_StartRadialGradientProc)(void* context, const ZTRealRecord* x,
    const ZTRealRecord* y, const ZTRealRecord* scaleX, const ZTRealRecord* scaleY,
    const ZTRealRecord* rotation, int32_t spreadMethod, int32_t interpolationMethod,
    const ZTRealRecord* focalPointRatio, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndRadialGradientProc)(void* context);
typedef ZentrovaError* (*FXGWriter_StartBitmapFillProc)(void* context, const char* source,
    const ZTRealRecord* x, const ZTRealRecord* y, int32_t fillMode, const ZTRealRecord* rotation,
    const ZTRealRecord* scaleX, const ZTRealRecord* scaleY, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndBitmapFillProc)(void* context);
typedef ZentrovaError* (*FXGWriter_AddSolidColorStrokeProc)(void* context,
    const ZTRealRecord* weight, int32_t scaleMode, int32_t caps, int32_t pixelHinting,
    int32_t joints, const ZTRealRecord* miterLimit, uint32_t color_red, uint32_t color_green,
    uint32_t color_blue, const ZTRealRecord* alpha, void* attributes);
typedef ZentrovaError* (*FXGWriter_StartLinearGradientStrokeProc)(void* context,
    const ZTRealRecord* weight, int32_t scaleMode, int32_t caps, int32_t pixelHinting,
    int32_t joints, const ZTRealRecord* miterLimit, const ZTRealRecord* x, const ZTRealRecord* y,
    const ZTRealRecord* scaleX, const ZTRealRecord* rotation, int32_t spreadMethod,
    int32_t interpolationMethod, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndLinearGradientStrokeProc)(void* context);
typedef ZentrovaError* (*FXGWriter_StartRadialGradientStrokeProc)(void* context,
    const ZTRealRecord* weight, int32_t scaleMode, int32_t caps, int32_t pixelHinting,
    int32_t joints, const ZTRealRecord* miterLimit, const ZTRealRecord* x, const ZTRealRecord* y,
    const ZTRealRecord* scaleX, const ZTRealRecord* scaleY, const ZTRealRecord* rotation,
    int32_t spreadMethod, int32_t interpolationMethod, const ZTRealRecord* focalPointRatio,
    void* attributes);
typedef ZentrovaError* (*FXGWriter_EndRadialGradientStrokeProc)(void* context);
typedef ZentrovaError* (*FXGWriter_AddGradientEntryProc)(void* context, const ZTRealRecord* ratio,
    uint32_t color_red, uint32_t color_green, uint32_t color_blue, const ZTRealRecord* alpha,
    void* attributes);
typedef ZentrovaError* (*FXGWriter_AddMatrixProc)(void* context, const ZTRealRecord* a,
    const ZTRealRecord* b, const ZTRealRecord* c, const ZTRealRecord* d, const ZTRealRecord* tx,
    const ZTRealRecord* ty, void* attributes);
typedef ZentrovaError* (*FXGWriter_StartTransformProc)(void* context, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndTransformProc)(void* context);
typedef ZentrovaError* (*FXGWriter_AddColorTransformProc)(void* context,
    const ZTRealRecord* alphaMultiplier, const ZTRealRecord* redMultiplier,
    const ZTRealRecord* blueMultiplier, const ZTRealRecord* greenMultiplier,
    const ZTRealRecord* alphaOffset, const ZTRealRecord* redOffset, const ZTRealRecord* blueOffset,
    const ZTRealRecord* greenOffset, void* attributes);
typedef ZentrovaError* (*FXGWriter_AddDropShadowFilterProc)(void* context,
    const ZTRealRecord* blurX, const ZTRealRecord* blurY, int32_t quality, int32_t knockout,
    const ZTRealRecord* strength, uint32_t color_red, uint32_t color_green, uint32_t color_blue,
    const ZTRealRecord* alpha, const ZTRealRecord* angle, const ZTRealRecord* distance,
    int32_t hideObject, int32_t inner, void* attributes);
typedef ZentrovaError* (*FXGWriter_AddBlurFilterProc)(void* context, const ZTRealRecord* blurX,
    const ZTRealRecord* blurY, int32_t quality, void* attributes);
typedef ZentrovaError* (*FXGWriter_AddBevelFilterProc)(void* context, const ZTRealRecord* blurX,
    const ZTRealRecord* blurY, int32_t quality, int32_t knockout, const ZTRealRecord* strength,
    uint32_t highlightColor_red, uint32_t highlightColor_green, uint32_t highlightColor_blue,
    uint32_t shadowColor_red, uint32_t shadowColor_green, uint32_t shadowColor_blue,
    const ZTRealRecord* angle, const ZTRealRecord* distance, const ZTRealRecord* highlightAlpha,
    const ZTRealRecord* shadowAlpha, int32_t type, void* attributes);
typedef ZentrovaError* (*FXGWriter_AddGlowFilterProc)(void* context, const ZTRealRecord* blurX,
    const ZTRealRecord* blurY, int32_t quality, int32_t knockout, const ZTRealRecord* strength,
    uint32_t color_red, uint32_t color_green, uint32_t color_blue, const ZTRealRecord* alpha,
    int32_t inner, void* attributes);
typedef ZentrovaError* (*FXGWriter_AddColorMatrixFilterProc)(void* context, const double* matrix,
    void* attributes);
typedef ZentrovaError* (*FXGWriter_StartGradientBevelFilterProc)(void* context,
    const ZTRealRecord* blurX, const ZTRealRecord* blurY, int32_t quality, int32_t knockout,
    const ZTRealRecord* strength, const ZTRealRecord* angle, const ZTRealRecord* distance,
    int32_t type, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndGradientBevelFilterProc)(void* context);
typedef ZentrovaError* (*FXGWriter_StartGradientGlowFilterProc)(void* context,
    const ZTRealRecord* blurX, const ZTRealRecord* blurY, int32_t quality, int32_t knockout,
    const ZTRealRecord* strength, int32_t inner, const ZTRealRecord* angle,
    const ZTRealRecord* distance, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndGradientGlowFilterProc)(void* context);
typedef ZentrovaError* (*FXGWriter_StartForeignElementProc)(void* context,
    const char* namespaceURI, const char* prefix, const char* localName, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndForeignElementProc)(void* context, const char* namespaceURI,
    const char* prefix, const char* localName);
typedef ZentrovaError* (*FXGWriter_StartPrivateProc)(void* context, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndPrivateProc)(void* context);
typedef ZentrovaError* (*FXGWriter_StartUnknownElementProc)(void* context, const char* name,
    void* attributes);
typedef ZentrovaError* (*FXGWriter_EndUnknownElementProc)(void* context, const char* name);
typedef ZentrovaError* (*FXGWriter_MoveToProc)(void* context, const ZTRealRecord* x,
    const ZTRealRecord* y, int32_t relative);
typedef ZentrovaError* (*FXGWriter_LineToProc)(void* context, const ZTRealRecord* x,
    const ZTRealRecord* y, int32_t mode, int32_t relative);
typedef ZentrovaError* (*FXGWriter_QuadraticCurveToProc)(void* context,
    const ZTRealRecord* controlX, const ZTRealRecord* controlY, const ZTRealRecord* x,
    const ZTRealRecord* y, int32_t hasControl, int32_t relative);
typedef ZentrovaError* (*FXGWriter_CubicCurveToProc)(void* context, const ZTRealRecord* control1X,
    const ZTRealRecord* control1Y, const ZTRealRecord* control2X, const ZTRealRecord* control2Y,
    const ZTRealRecord* x, const ZTRealRecord* y, int32_t hasControl1, int32_t relative);
typedef ZentrovaError* (*FXGWriter_ClosePathProc)(void* context);
typedef ZentrovaError* (*FXGWriter_StartPathDataProc)(void* context);
typedef ZentrovaError* (*FXGWriter_EndPathDataProc)(void* context);
typedef ZentrovaError* (*FXGWriter_StartVariantContentProc)(void* context,
    const char* namespaceURI, const char* prefix, void* attributes);
typedef ZentrovaError* (*FXGWriter_EndVariantContentProc)(void* context, const char* namespaceURI,
    const char* prefix);

#ifdef __cplusplus
}
#endif

#endif /* ZENTROVA_FXG_OPS_H */
