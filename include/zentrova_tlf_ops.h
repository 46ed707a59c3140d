/*
 * Zentrova: the words of the TLF handler table (suite 10, and the tables the TLF parser calls),
 * and the procedure type of each. A full table has 29 words, word 0 included. Every procedure
 * takes the table's context first and returns an error record, null for success.
 *
 * Written by tools/ops_header.cpp from the operation list; do not edit. Valid C99 and C++.
 */
#ifndef ZENTROVA_TLF_OPS_H
#define ZENTROVA_TLF_OPS_H

#include "zentrova.h"

#ifdef __cplusplus
extern "C" {
#endif

enum {
    ZENTROVA_TLF_WORD_ReportError = 1,
    ZENTROVA_TLF_WORD_SetParser = 2,
    ZENTROVA_TLF_WORD_StartTextFlow = 3,
    ZENTROVA_TLF_WORD_EndTextFlow = 4,
    ZENTROVA_TLF_WORD_StartDiv = 5,
    ZENTROVA_TLF_WORD_EndDiv = 6,
    ZENTROVA_TLF_WORD_StartP = 7,
    ZENTROVA_TLF_WORD_EndP = 8,
    ZENTROVA_TLF_WORD_StartSpan = 9,
    ZENTROVA_TLF_WORD_EndSpan = 10,
    ZENTROVA_TLF_WORD_StartA = 11,
    ZENTROVA_TLF_WORD_EndA = 12,
    ZENTROVA_TLF_WORD_StartTcy = 13,
    ZENTROVA_TLF_WORD_EndTcy = 14,
    ZENTROVA_TLF_WORD_AddTextLayoutFormat = 15,
    ZENTROVA_TLF_WORD_StartLinkNormalFormat = 16,
    ZENTROVA_TLF_WORD_EndLinkNormalFormat = 17,
    ZENTROVA_TLF_WORD_StartLinkHoverFormat = 18,
    ZENTROVA_TLF_WORD_EndLinkHoverFormat = 19,
    ZENTROVA_TLF_WORD_StartLinkActiveFormat = 20,
    ZENTROVA_TLF_WORD_EndLinkActiveFormat = 21,
    ZENTROVA_TLF_WORD_AddBr = 22,
    ZENTROVA_TLF_WORD_AddTab = 23,
    ZENTROVA_TLF_WORD_AddImg = 24,
    ZENTROVA_TLF_WORD_Characters = 25,
    ZENTROVA_TLF_WORD_Cdata = 26,
    ZENTROVA_TLF_WORD_StartUnknownElement = 27,
    ZENTROVA_TLF_WORD_EndUnknownElement = 28,
    ZENTROVA_TLF_TABLE_WORDS = 29
};

typedef ZentrovaError* (*TLFWriter_ReportErrorProc)(void* context, int32_t severity,
    ZentrovaError* error);
typedef ZentrovaError* (*TLFWriter_SetParserProc)(void* context, void* parser);
typedef ZentrovaError* (*TLFWriter_StartTextFlowProc)(void* context, const ZTRealRecord* rotation,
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
    int32_t paragraphReserved, const char* fontFamily, const ZTRealRecord* fontSize,
    int32_t fontStyle, int32_t fontWeight, int32_t kerning, const ZTRealRecord* lineHeight,
    int32_t lineHeightPercent, int32_t textDecoration, int32_t lineThrough, int32_t colorRed,
    int32_t colorGreen, int32_t colorBlue, const ZTRealRecord* textAlpha,
    int32_t whiteSpaceCollapse, int32_t backgroundAlphaKeyword,
    const ZTRealRecord* backgroundAlpha, int32_t backgroundColorKeyword,
    int32_t backgroundColorRed, int32_t backgroundColorGreen, int32_t backgroundColorBlue,
    int32_t baselineShiftKeyword, const ZTRealRecord* baselineShift, int32_t breakOpportunity,
    int32_t digitCase, int32_t digitWidth, int32_t dominantBaseline, int32_t alignmentBaseline,
    int32_t ligatureLevel, const char* locale, int32_t typographicCase,
    const ZTRealRecord* trackingLeft, int32_t trackingLeftPercent,
    const ZTRealRecord* trackingRight, int32_t trackingRightPercent, int32_t textRotation,
    void* privateAttributes);
typedef ZentrovaError* (*TLFWriter_EndTextFlowProc)(void* context);
typedef ZentrovaError* (*TLFWriter_StartDivProc)(void* context, int32_t blockProgression,
    int32_t paddingLeftKeyword, const ZTRealRecord* paddingLeft, int32_t paddingRightKeyword,
    const ZTRealRecord* paddingRight, int32_t paddingTopKeyword, const ZTRealRecord* paddingTop,
    int32_t paddingBottomKeyword, const ZTRealRecord* paddingBottom, int32_t lineBreak,
    int32_t columnGapKeyword, const ZTRealRecord* columnGap, int32_t columnCountKeyword,
    int32_t columnCount, int32_t columnWidthKeyword, const ZTRealRecord* columnWidth,
    int32_t firstBaselineOffsetKeyword, const ZTRealRecord* firstBaselineOffset,
    int32_t verticalAlign, int32_t textAlign, int32_t textAlignLast,
    const ZTRealRecord* textIndent, const ZTRealRecord* paragraphStartIndent,
    const ZTRealRecord* paragraphEndIndent, const ZTRealRecord* paragraphSpaceBefore,
    const ZTRealRecord* paragraphSpaceAfter, int32_t direction, int32_t justificationRule,
    int32_t justificationStyle, int32_t textJustify, int32_t leadingModel, const char* tabStops,
    int32_t paragraphReserved, const char* fontFamily, const ZTRealRecord* fontSize,
    int32_t fontStyle, int32_t fontWeight, int32_t kerning, const ZTRealRecord* lineHeight,
    int32_t lineHeightPercent, int32_t textDecoration, int32_t lineThrough, int32_t colorRed,
    int32_t colorGreen, int32_t colorBlue, const ZTRealRecord* textAlpha,
    int32_t whiteSpaceCollapse, int32_t backgroundAlphaKeyword,
    const ZTRealRecord* backgroundAlpha, int32_t backgroundColorKeyword,
    int32_t backgroundColorRed, int32_t backgroundColorGreen, int32_t backgroundColorBlue,
    int32_t baselineShiftKeyword, const ZTRealRecord* baselineShift, int32_t breakOpportunity,
    int32_t digitCase, int32_t digitWidth, int32_t dominantBaseline, int32_t alignmentBaseline,
    int32_t ligatureLevel, const char* locale, int32_t typographicCase,
    const ZTRealRecord* trackingLeft, int32_t trackingLeftPercent,
    const ZTRealRecord* trackingRight, int32_t trackingRightPercent, int32_t textRotation,
    void* privateAttributes);
typedef ZentrovaError* (*TLFWriter_EndDivProc)(void* context);
typedef ZentrovaError* (*TLFWriter_StartPProc)(void* context, int32_t textAlign,
    int32_t textAlignLast, const ZTRealRecord* textIndent,
    const ZTRealRecord* paragraphStartIndent, const ZTRealRecord* paragraphEndIndent,
    const ZTRealRecord* paragraphSpaceBefore, const ZTRealRecord* paragraphSpaceAfter,
    int32_t direction, int32_t justificationRule, int32_t justificationStyle, int32_t textJustify,
    int32_t leadingModel, const char* tabStops, int32_t paragraphReserved, const char* fontFamily,
    const ZTRealRecord* fontSize, int32_t fontStyle, int32_t fontWeight, int32_t kerning,
    const ZTRealRecord* lineHeight, int32_t lineHeightPercent, int32_t textDecoration,
    int32_t lineThrough, int32_t colorRed, int32_t colorGreen, int32_t colorBlue,
    const ZTRealRecord* textAlpha, int32_t whiteSpaceCollapse, int32_t backgroundAlphaKeyword,
    const ZTRealRecord* backgroundAlpha, int32_t backgroundColorKeyword,
    int32_t backgroundColorRed, int32_t backgroundColorGreen, int32_t backgroundColorBlue,
    int32_t baselineShiftKeyword, const ZTRealRecord* baselineShift, int32_t breakOpportunity,
    int32_t digitCase, int32_t digitWidth, int32_t dominantBaseline, int32_t alignmentBaseline,
    int32_t ligatureLevel, const char* locale, int32_t typographicCase,
    const ZTRealRecord* trackingLeft, int32_t trackingLeftPercent,
    const ZTRealRecord* trackingRight, int32_t trackingRightPercent, int32_t textRotation,
    void* privateAttributes, int32_t implied);
typedef ZentrovaError* (*TLFWriter_EndPProc)(void* context, int32_t implied);
typedef ZentrovaError* (*TLFWriter_StartSpanProc)(void* context, int32_t reserved,
    const char* fontFamily, const ZTRealRecord* fontSize, int32_t fontStyle, int32_t fontWeight,
    int32_t kerning, const ZTRealRecord* lineHeight, int32_t lineHeightPercent,
    int32_t textDecoration, int32_t lineThrough, int32_t colorRed, int32_t colorGreen,
    int32_t colorBlue, const ZTRealRecord* textAlpha, int32_t whiteSpaceCollapse,
    int32_t backgroundAlphaKeyword, const ZTRealRecord* backgroundAlpha,
    int32_t backgroundColorKeyword, int32_t backgroundColorRed, int32_t backgroundColorGreen,
    int32_t backgroundColorBlue, int32_t baselineShiftKeyword, const ZTRealRecord* baselineShift,
    int32_t breakOpportunity, int32_t digitCase, int32_t digitWidth, int32_t dominantBaseline,
    int32_t alignmentBaseline, int32_t ligatureLevel, const char* locale, int32_t typographicCase,
    const ZTRealRecord* trackingLeft, int32_t trackingLeftPercent,
    const ZTRealRecord* trackingRight, int32_t trackingRightPercent, int32_t textRotation,
    void* privateAttributes, int32_t implied);
typedef ZentrovaError* (*TLFWriter_EndSpanProc)(void* context, int32_t implied);
typedef ZentrovaError* (*TLFWriter_StartAProc)(void* context, int32_t reserved,
    const char* fontFamily, const ZTRealRecord* fontSize, int32_t fontStyle, int32_t fontWeight,
    int32_t kerning, const ZTRealRecord* lineHeight, int32_t lineHeightPercent,
    int32_t textDecoration, int32_t lineThrough, int32_t colorRed, int32_t colorGreen,
    int32_t colorBlue, const ZTRealRecord* textAlpha, int32_t whiteSpaceCollapse,
    int32_t backgroundAlphaKeyword, const ZTRealRecord* backgroundAlpha,
    int32_t backgroundColorKeyword, int32_t backgroundColorRed, int32_t backgroundColorGreen,
    int32_t backgroundColorBlue, int32_t baselineShiftKeyword, const ZTRealRecord* baselineShift,
    int32_t breakOpportunity, int32_t digitCase, int32_t digitWidth, int32_t dominantBaseline,
    int32_t alignmentBaseline, int32_t ligatureLevel, const char* locale, int32_t typographicCase,
    const ZTRealRecord* trackingLeft, int32_t trackingLeftPercent,
    const ZTRealRecord* trackingRight, int32_t trackingRightPercent, int32_t textRotation,
    const char* href, const char* target, void* privateAttributes);
typedef ZentrovaError* (*TLFWriter_EndAProc)(void* context);
typedef ZentrovaError* (*TLFWriter_StartTcyProc)(void* context, int32_t reserved,
    const char* fontFamily, const ZTRealRecord* fontSize, int32_t fontStyle, int32_t fontWeight,
    int32_t kerning, const ZTRealRecord* lineHeight, int32_t lineHeightPercent,
    int32_t textDecoration, int32_t lineThrough, int32_t colorRed, int32_t colorGreen,
    int32_t colorBlue, const ZTRealRecord* textAlpha, int32_t whiteSpaceCollapse,
    int32_t backgroundAlphaKeyword, const ZTRealRecord* backgroundAlpha,
    int32_t backgroundColorKeyword, int32_t backgroundColorRed, int32_t backgroundColorGreen,
    int32_t backgroundColorBlue, int32_t baselineShiftKeyword, const ZTRealRecord* baselineShift,
    int32_t breakOpportunity, int32_t digitCase, int32_t digitWidth, int32_t dominantBaseline,
    int32_t alignmentBaseline, int32_t ligatureLevel, const char* locale, int32_t typographicCase,
    const ZTRealRecord* trackingLeft, int32_t trackingLeftPercent,
    const ZTRealRecord* trackingRight, int32_t trackingRightPercent, int32_t textRotation,
    void* privateAttributes);
typedef ZentrovaError* (*TLFWriter_EndTcyProc)(void* context);
typedef ZentrovaError* (*TLFWriter_AddTextLayoutFormatProc)(void* context, int32_t reserved,
    const char* fontFamily, const ZTRealRecord* fontSize, int32_t fontStyle, int32_t fontWeight,
    int32_t kerning, const ZTRealRecord* lineHeight, int32_t lineHeightPercent,
    int32_t textDecoration, int32_t lineThrough, int32_t colorRed, int32_t colorGreen,
    int32_t colorBlue, const ZTRealRecord* textAlpha, int32_t whiteSpaceCollapse,
    int32_t backgroundAlphaKeyword, const ZTRealRecord* backgroundAlpha,
    int32_t backgroundColorKeyword, int32_t backgroundColorRed, int32_t backgroundColorGreen,
    int32_t backgroundColorBlue, int32_t baselineShiftKeyword, const ZTRealRecord* baselineShift,
    int32_t breakOpportunity, int32_t digitCase, int32_t digitWidth, int32_t dominantBaseline,
    int32_t alignmentBaseline, int32_t ligatureLevel, const char* locale, int32_t typographicCase,
    const ZTRealRecord* trackingLeft, int32_t trackingLeftPercent,
    const ZTRealRecord* trackingRight, int32_t trackingRightPercent, int32_t textRotation,
    void* privateAttributes);
typedef ZentrovaError* (*TLFWriter_StartLinkNormalFormatProc)(void* context,
    void* privateAttributes);
typedef ZentrovaError* (*TLFWriter_EndLinkNormalFormatProc)(void* context);
typedef ZentrovaError* (*TLFWriter_StartLinkHoverFormatProc)(void* context,
    void* privateAttributes);
typedef ZentrovaError* (*TLFWriter_EndLinkHoverFormatProc)(void* context);
typedef ZentrovaError* (*TLFWriter_StartLinkActiveFormatProc)(void* context,
    void* privateAttributes);
typedef ZentrovaError* (*TLFWriter_EndLinkActiveFormatProc)(void* context);
typedef ZentrovaError* (*TLFWriter_AddBrProc)(void* context, void* privateAttributes);
typedef ZentrovaError* (*TLFWriter_AddTabProc)(void* context, void* privateAttributes);
typedef ZentrovaError* (*TLFWriter_AddImgProc)(void* context, int32_t reserved,
    const char* fontFamily, const ZTRealRecord* fontSize, int32_t fontStyle, int32_t fontWeight,
    int32_t kerning, const ZTRealRecord* lineHeight, int32_t lineHeightPercent,
    int32_t textDecoration, int32_t lineThrough, int32_t colorRed, int32_t colorGreen,
    int32_t colorBlue, const ZTRealRecord* textAlpha, int32_t whiteSpaceCollapse,
    int32_t backgroundAlphaKeyword, const ZTRealRecord* backgroundAlpha,
    int32_t backgroundColorKeyword, int32_t backgroundColorRed, int32_t backgroundColorGreen,
    int32_t backgroundColorBlue, int32_t baselineShiftKeyword, const ZTRealRecord* baselineShift,
    int32_t breakOpportunity, int32_t digitCase, int32_t digitWidth, int32_t dominantBaseline,
    int32_t alignmentBaseline, int32_t ligatureLevel, const char* locale, int32_t typographicCase,
    const ZTRealRecord* trackingLeft, int32_t trackingLeftPercent,
    const ZTRealRecord* trackingRight, int32_t trackingRightPercent, int32_t textRotation,
    int32_t widthKeyword, const ZTRealRecord* width, int32_t widthPercent, int32_t heightKeyword,
    const ZTRealRecord* height, int32_t heightPercent, const char* source, void* privateAttributes);
typedef ZentrovaError* (*TLFWriter_CharactersProc)(void* context, const char* text);
typedef ZentrovaError* (*TLFWriter_CdataProc)(void* context, const char* text);
typedef ZentrovaError* (*TLFWriter_StartUnknownElementProc)(void* context, const char* name,
    void* privateAttributes);
typedef ZentrovaError* (*TLFWriter_EndUnknownElementProc)(void* context, const char* name);

#ifdef __cplusplus
}
#endif

#endif /* ZENTROVA_TLF_OPS_H */
