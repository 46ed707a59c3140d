// Attribute-name, enumeration, keyword and TLF name tables: every table's exact size and
// the accessor rule (null at the end position, error 9 past it or below 0).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error.h"
#include "core/values/values.h"
#include "core/vocab/vocab.h"
#include "core/vocab/vocab.h"

namespace {

using Accessor = const char* (*)(int32_t);

// One row for each accessor that ends in null. Indexes 0 to count - 1 give names, count gives
// null, and anything else throws error 9. For GetMatrixAttributeName with count 6, index 0 is "a",
// 5 is "ty", 6 is null and 7 throws.
struct NullEndedTable {
    // Used only in failure messages; the tests call the table through get, so a wrong text here
    // would mislead the reader of a failure without failing anything.
    const char* accessorName;
    Accessor get;
    // Number of names without the closing null, so it is also the index at which the accessor
    // returns null.
    int32_t count;
    // Together with last, this pins both ends of the table, so that entries shifted by one fail
    // even when the size is right. Tables with a single name carry the same text in both fields,
    // as with "target" for the custom ease.
    const char* first;
    // The name expected at count - 1. When a name is appended to a table, this field and count
    // have to change together.
    const char* last;
};

// The expected size, first and last name of every null-ended table.
const NullEndedTable kTables[] = {
    {"GetFilterAttributeName", zent::GetFilterAttributeName, 21, "blurX", "isEnabled"},
    {"GetMatrixAttributeName", zent::GetMatrixAttributeName, 6, "a", "ty"},
    {"GetTransformAttributeName", zent::GetTransformAttributeName, 7, "x", "skewY"},
    {"GetColorTransformAttributeName", zent::GetColorTransformAttributeName, 8, "alphaMultiplier", "greenOffset"},
    {"GetGradientEntryAttributeName", zent::GetGradientEntryAttributeName, 3, "color", "ratio"},
    {"GetGradientAttributeName", zent::GetGradientAttributeName, 15, "x", "colorReferenceID"},
    {"GetSolidColorAttributeName", zent::GetSolidColorAttributeName, 3, "color", "colorReferenceID"},
    {"GetStrokeAttributeName", zent::GetStrokeAttributeName, 26, "color", "paintBrushDefinition"},
    {"GetFXGShapeAttributeName", zent::GetFXGShapeAttributeName, 32, "rotation", "excludeFrom"},
    {"GetFXGBitmapImageAttributeName", zent::GetFXGBitmapImageAttributeName, 18, "rotation", "excludeFrom"},
    {"GetFXGBitmapFillAttributeName", zent::GetFXGBitmapFillAttributeName, 7, "x", "source"},
    {"GetFXGGroupAttributeName", zent::GetFXGGroupAttributeName, 20, "rotation", "excludeFrom"},
    {"GetFXGGraphicAttributeName", zent::GetFXGGraphicAttributeName, 10, "scaleGridLeft", "luminosityClip"},
    {"GetPathAttributeName", zent::GetPathAttributeName, 2, "data", "winding"},
    {"GetDOMShapeAttributeName", zent::GetDOMShapeAttributeName, 9, "name", "isFloating"},
    {"GetBitmapFillAttributeName", zent::GetBitmapFillAttributeName, 2, "bitmapPath", "bitmapIsClipped"},
    {"GetDOMDocumentAttributeName", zent::GetDOMDocumentAttributeName, 91, "backgroundColor", "filetypeName"},
    {"GetDOMTimelineAttributeName", zent::GetDOMTimelineAttributeName, 4, "name", "hrefDataBindingsFile"},
    {"GetDOMLayerAttributeName", zent::GetDOMLayerAttributeName, 18, "name", "alphaPercent"},
    {"GetDOMFrameAttributeName", zent::GetDOMFrameAttributeName, 32, "index", "poseLocations"},
    {"GetDOMSymbolItemAttributeName", zent::GetDOMSymbolItemAttributeName, 27, "name", "sourceItemID"},
    {"GetDOMBitmapInstanceAttributeName", zent::GetDOMBitmapInstanceAttributeName, 8, "libraryItemName", "privateDataID"},
    {"GetDOMSymbolInstanceAttributeName", zent::GetDOMSymbolInstanceAttributeName, 35, "name", "isVisible"},
    {"GetDOMOvalObjectAttributeName", zent::GetDOMOvalObjectAttributeName, 15, "objectWidth", "privateDataID"},
    {"GetDOMRectangleObjectAttributeName", zent::GetDOMRectangleObjectAttributeName, 16, "objectWidth", "privateDataID"},
    {"GetTextFieldAttributeName", zent::GetTextFieldAttributeName, 33, "name", "includeOutlines"},
    {"GetDOMTextAttrsAttributeName", zent::GetDOMTextAttrsAttributeName, 22, "aliasText", "useScreenSpacing"},
    {"GetDOMBitmapItemAttributeName", zent::GetDOMBitmapItemAttributeName, 33, "name", "isJPEG"},
    {"GetColorAttributeName", zent::GetColorAttributeName, 11, "tintColor", "greenOffset"},
    {"GetDOMCompiledClipInstanceAttributeName", zent::GetDOMCompiledClipInstanceAttributeName, 19, "libraryItemName", "isVisible"},
    {"GetDOMComponentInstanceAttributeName", zent::GetDOMComponentInstanceAttributeName, 35, "name", "isVisible"},
    {"GetDOMTLFTextAttributeName", zent::GetDOMTLFTextAttributeName, 23, "name", "bits32"},
    {"GetDOMThreeDObjectAttributeName", zent::GetDOMThreeDObjectAttributeName, 19, "name", "centerPoint3DZ"},
    {"GetMatteColorAttributeName", zent::GetMatteColorAttributeName, 2, "color", "alpha"},
    {"GetConstantWidthAttributeName", zent::GetConstantWidthAttributeName, 2, "left", "right"},
    {"GetWidthMarkerAttributeName", zent::GetWidthMarkerAttributeName, 4, "position", "type"},
    {"GetTLFTextObjectAttributeName", zent::GetTLFTextObjectAttributeName, 25, "columnCount", "text"},
    {"GetDOMComponentItemAttributeName", zent::GetDOMComponentItemAttributeName, 48, "name", "sourceItemID"},
    {"GetColorItemAttributeName", zent::GetColorItemAttributeName, 2, "color", "alpha"},
    {"GetDOMFontItemAttributeName", zent::GetDOMFontItemAttributeName, 27, "name", "bitmapSize"},
    {"GetAdjustColorFilterAttributeName", zent::GetAdjustColorFilterAttributeName, 5, "brightness", "isEnabled"},
    {"GetLibraryItemAttributeName", zent::GetLibraryItemAttributeName, 15, "name", "privateDataID"},
    {"GetExternalFileAttributeName", zent::GetExternalFileAttributeName, 5, "sourceExternalFilepath", "externalFileSize"},
    {"GetSymbolPropertiesAttributeName", zent::GetSymbolPropertiesAttributeName, 12, "symbolType", "sourceItemID"},
    {"GetDOMGradientMeshAttributeName", zent::GetDOMGradientMeshAttributeName, 11, "name", "bottom"},
    {"GetDOMSoundInstanceAttributeName", zent::GetDOMSoundInstanceAttributeName, 1, "libraryItemName", "libraryItemName"},
    {"GetDOMFontInstanceAttributeName", zent::GetDOMFontInstanceAttributeName, 1, "libraryItemName", "libraryItemName"},
    {"GetComponentPropertiesAttributeName", zent::GetComponentPropertiesAttributeName, 21, "displayAsComponent", "parametersAreNew"},
    {"GetDOMSoundItemAttributeName", zent::GetDOMSoundItemAttributeName, 34, "name", "originalCompressionFormat"},
    {"GetDOMVideoItemAttributeName", zent::GetDOMVideoItemAttributeName, 34, "name", "bundledVideoData"},
    {"GetDOMVideoInstanceAttributeName", zent::GetDOMVideoInstanceAttributeName, 13, "name", "frameBottom"},
    {"GetDOMCompiledClipItemAttributeName", zent::GetDOMCompiledClipItemAttributeName, 51, "name", "hashKey"},
    {"GetDOMFolderItemAttributeName", zent::GetDOMFolderItemAttributeName, 16, "name", "isExpanded"},
    {"GetCustomEaseAttributeName", zent::GetCustomEaseAttributeName, 1, "target", "target"},
    {"GetPointAttributeName", zent::GetPointAttributeName, 2, "x", "y"},
    {"GetIncludeAttributeName", zent::GetIncludeAttributeName, 5, "href", "lastModified"},
    {"GetDOMGroupAttributeName", zent::GetDOMGroupAttributeName, 7, "name", "privateDataID"},
    {"GetSoundEnvelopePointAttributeName", zent::GetSoundEnvelopePointAttributeName, 3, "mark44", "level1"},
    {"GetStyleAttributeName", zent::GetStyleAttributeName, 1, "index", "index"},
    {"GetEdgeAttributeName", zent::GetEdgeAttributeName, 5, "fillStyle0", "cubics"},
    {"GetPDAttributeName", zent::GetPDAttributeName, 3, "n", "v"},
    {"GetSwatchItemAttributeName", zent::GetSwatchItemAttributeName, 10, "color", "name"},
    {"GetTaskAttributeName", zent::GetTaskAttributeName, 2, "description", "script"},
    {"GetPrinterSettingsAttributeName", zent::GetPrinterSettingsAttributeName, 16, "pageMarginLeft", "namesData"},
    {"GetEncoderSettingsAttributeName", zent::GetEncoderSettingsAttributeName, 6, "importAudio", "keyframes"},
    {"GetNodesAttributeName", zent::GetNodesAttributeName, 4, "index", "flags"},
    {"GetVideoDataHRefsAttributeName", zent::GetVideoDataHRefsAttributeName, 1, "href", "href"},
    {"GetSwcItemAttributeName", zent::GetSwcItemAttributeName, 6, "name", "intrinsicScript"},
    {"GetSwcAttributeName", zent::GetSwcAttributeName, 2, "hashKey", "href"},
    {"GetClassDefinitionAttributeName", zent::GetClassDefinitionAttributeName, 1, "value", "value"},
    {"GetAssetMapItemAttributeName", zent::GetAssetMapItemAttributeName, 1, "key", "key"},
    {"GetMorphShapeAttributeName", zent::GetMorphShapeAttributeName, 2, "acceleration", "mappingType"},
    {"GetFramescriptAttributeName", zent::GetFramescriptAttributeName, 4, "language", "href"},
    {"GetDravelAttributeName", zent::GetDravelAttributeName, 3, "breakpoints", "href"},
    {"GetMorphSegmentAttributeName", zent::GetMorphSegmentAttributeName, 6, "startPointA", "fillIndex2"},
    {"GetMorphCurvesAttributeName", zent::GetMorphCurvesAttributeName, 5, "controlPointA", "isLine"},
    {"GetMorphHintAttributeName", zent::GetMorphHintAttributeName, 3, "startPoint", "key"},
    {"GetBitmapAttributeName", zent::GetBitmapAttributeName, 11, "rowByteCount", "href"},
    {"GetMarkupElementAttributeName", zent::GetMarkupElementAttributeName, 3, "referenceID", "referenceType"},
    {"GetPublishItemAttributeName", zent::GetPublishItemAttributeName, 3, "publishSize", "publishDebug"},
    {"GetPrivateDataItemAttributeName", zent::GetPrivateDataItemAttributeName, 2, "owner", "ref"},
    {"GetExternalAttributeName", zent::GetExternalAttributeName, 1, "href", "href"},
    {"GetTLFFontAttributeName", zent::GetTLFFontAttributeName, 4, "platformName", "italic"},
    {"GetIKTreeAttributeName", zent::GetIKTreeAttributeName, 7, "name", "physicsEnabled"},
    {"GetIKNodeAttributeName", zent::GetIKNodeAttributeName, 28, "selected", "referenceID"},
    {"GetIKContourAttributeName", zent::GetIKContourAttributeName, 9, "interior", "strokeFullySelected"},
    {"GetIKStateAttributeName", zent::GetIKStateAttributeName, 10, "duration", "easeType"},
    {"GetPinAttributeName", zent::GetPinAttributeName, 1, "integerPoint", "integerPoint"},
    {"GetDataPointAttributeName", zent::GetDataPointAttributeName, 1, "integerPoint", "integerPoint"},
    {"GetPaintBrushDefinitionAttributeName", zent::GetPaintBrushDefinitionAttributeName, 2, "index", "brushParam"},
    {"GetSpreadMethodValueName", zent::GetSpreadMethodValueName, 3, "pad", "repeat"},
    {"GetInterpolationMethodValueName", zent::GetInterpolationMethodValueName, 2, "rgb", "linearRGB"},
    {"GetFilterTypeValueName", zent::GetFilterTypeValueName, 3, "inner", "full"},
    {"GetScaleModeValueName", zent::GetScaleModeValueName, 4, "none", "horizontal"},
    {"GetCapsValueName", zent::GetCapsValueName, 3, "round", "none"},
    {"GetJointsValueName", zent::GetJointsValueName, 3, "round", "bevel"},
    {"GetWindingValueName", zent::GetWindingValueName, 2, "evenOdd", "nonZero"},
    {"GetMaskTypeValueName", zent::GetMaskTypeValueName, 3, "clip", "luminosity"},
    {"GetFillModeValueName", zent::GetFillModeValueName, 3, "clip", "scale"},
    {"GetCompressionFormatValueName", zent::GetCompressionFormatValueName, 5, "default", "speech"},
    {"GetOriginalCompressionFormatValueName", zent::GetOriginalCompressionFormatValueName, 2, "mp3", "raw"},
    {"GetSoundFormatValueName", zent::GetSoundFormatValueName, 16, "5kHz 8bit Mono", "44kHz 16bit Stereo"},
    {"GetColorDepthValueName", zent::GetColorDepthValueName, 6, "1", "32"},
    {"GetPatternValueName", zent::GetPatternValueName, 7, "solid", "random triple dotted"},
    {"GetWaveHeightValueName", zent::GetWaveHeightValueName, 4, "flat", "wild"},
    {"GetWaveLengthValueName", zent::GetWaveLengthValueName, 4, "very short", "long"},
    {"GetDotSizeValueName", zent::GetDotSizeValueName, 4, "tiny", "large"},
    {"GetVariationValueName", zent::GetVariationValueName, 4, "one size", "random sizes"},
    {"GetDensityValueName", zent::GetDensityValueName, 4, "very dense", "very sparse"},
    {"GetSolidStyleValueName", zent::GetSolidStyleValueName, 2, "normal", "hairline"},
    {"GetEaseTargetValueName", zent::GetEaseTargetValueName, 6, "position", "all"},
    {"GetLayerTypeValueName", zent::GetLayerTypeValueName, 4, "normal", "guide"},
    {"GetAnimationTypeValueName", zent::GetAnimationTypeValueName, 3, "none", "IK pose"},
    {"GetLabelTypeValueName", zent::GetLabelTypeValueName, 4, "none", "anchor"},
    {"GetTweenTypeValueName", zent::GetTweenTypeValueName, 5, "none", "IK pose"},
    {"GetMotionTweenRotateValueName", zent::GetMotionTweenRotateValueName, 4, "none", "counter-clockwise"},
    {"GetShapeTweenBlendValueName", zent::GetShapeTweenBlendValueName, 2, "distributive", "angular"},
    {"GetSoundSyncValueName", zent::GetSoundSyncValueName, 4, "event", "stream"},
    {"GetSoundEffectValueName", zent::GetSoundEffectValueName, 8, "none", "custom"},
    {"GetSoundLoopModeValueName", zent::GetSoundLoopModeValueName, 2, "repeat", "loop"},
    {"GetSymbolTypeValueName", zent::GetSymbolTypeValueName, 4, "button", "ik container"},
    {"GetDescriptionTypeValueName", zent::GetDescriptionTypeValueName, 3, "none", "text"},
    {"GetEditPolicyValueName", zent::GetEditPolicyValueName, 3, "readOnly", "readWrite"},
    {"GetAntiAliasTypeValueName", zent::GetAntiAliasTypeValueName, 2, "normal", "advanced"},
    {"GetTLFTextTypeValueName", zent::GetTLFTextTypeValueName, 2, "Point", "Paragraph"},
    {"GetVerticalAlignValueName", zent::GetVerticalAlignValueName, 4, "top", "justify"},
    {"GetFirstBaselineOffsetValueName", zent::GetFirstBaselineOffsetValueName, 3, "auto", "lineHeight"},
    {"GetLoopValueName", zent::GetLoopValueName, 4, "", "single frame"},
    {"GetFontRenderingModeValueName", zent::GetFontRenderingModeValueName, 5, "device", "customThicknessSharpness"},
    {"GetTextOrientationValueName", zent::GetTextOrientationValueName, 3, "horizontal", "vertical right to left"},
    {"GetLineTypeValueName", zent::GetLineTypeValueName, 4, "single line", "password"},
    {"GetAlignmentValueName", zent::GetAlignmentValueName, 4, "left", "justify"},
    {"GetCompressionTypeValueName", zent::GetCompressionTypeValueName, 2, "photo", "lossless"},
    {"GetCharacterPositionValueName", zent::GetCharacterPositionValueName, 3, "normal", "subscript"},
    {"GetRulerUnitTypeValueName", zent::GetRulerUnitTypeValueName, 6, "inches", "pixels"},
    {"GetPreviewModeValueName", zent::GetPreviewModeValueName, 5, "outlines", "full"},
    {"GetTabOrderModeValueName", zent::GetTabOrderModeValueName, 3, "off", "absolute"},
    {"GetLanguageStringReplaceMethodValueName", zent::GetLanguageStringReplaceMethodValueName, 3, "auto", "custom"},
    {"GetMappingTypeValueName", zent::GetMappingTypeValueName, 4, "distributive", "linear walk"},
    {"GetReferenceTypeValueName", zent::GetReferenceTypeValueName, 3, "inline", "next"},
    {"GetPlatformValueName", zent::GetPlatformValueName, 2, "windows", "macintosh"},
    {"GetVideoTypeValueName", zent::GetVideoTypeValueName, 10, "no media", "unknown"},
    {"GetPDTypeValueName", zent::GetPDTypeValueName, 6, "s", "B"},
    {"GetPrintLayoutValueName", zent::GetPrintLayoutValueName, 5, "actual size", "storyboard - blank"},
    {"GetFramesToPrintValueName", zent::GetFramesToPrintValueName, 2, "first frame only", "all frames"},
    {"GetGridSnapAccuracyValueName", zent::GetGridSnapAccuracyValueName, 4, "Must be close", "Always snap"},
    {"GetGuidesSnapAccuracyValueName", zent::GetGuidesSnapAccuracyValueName, 3, "Must be close", "Can be distant"},
    {"GetDisplayStyleValueName", zent::GetDisplayStyleValueName, 3, "wire", "line"},
    {"GetExportTypeValueName", zent::GetExportTypeValueName, 2, "authortime", "runtime"},
    {"GetNodeTypeValueName", zent::GetNodeTypeValueName, 5, "undefined", "symbol"},
    {"GetEaseTypeValueName", zent::GetEaseTypeValueName, 9, "none", "dual quintic"},
    {"GetContourOrientationValueName", zent::GetContourOrientationValueName, 3, "counter clockwise", "no area"},
    {"GetWidthMarkerTypeValueName", zent::GetWidthMarkerTypeValueName, 2, "smooth", "corner"},
    {"GetCurveValueName", zent::GetCurveValueName, 4, "straight", "very curved"},
    {"GetHatchThicknessValueName", zent::GetHatchThicknessValueName, 4, "hairline", "thick"},
    {"GetJiggleValueName", zent::GetJiggleValueName, 4, "none", "wild"},
    {"GetLengthValueName", zent::GetLengthValueName, 4, "equal", "random"},
    {"GetRotateValueName", zent::GetRotateValueName, 4, "none", "free"},
    {"GetSpaceValueName", zent::GetSpaceValueName, 4, "very close", "very distant"},
    {"GetEmbedPrefix", zent::GetEmbedPrefix, 1, "@Embed(", "@Embed("},
    {"GetCommonKeyword", zent::GetCommonKeyword, 40, "break", "static"},
    {"GetFXGKeyword", zent::GetFXGKeyword, 14, "as", "set"},
    {"GetKVDKeyword", zent::GetKVDKeyword, 16, "and", "for each"},
    {"GetKVDFunctionName", zent::GetKVDFunctionName, 67, "press", "construct"},
    {"GetTLFFlowAttributeName", zent::GetTLFFlowAttributeName, 11, "blockProgression", "verticalAlign"},
    {"GetTLFParagraphAttributeName", zent::GetTLFParagraphAttributeName, 13, "textAlign", "tabStops"},
    {"GetTLFLeafAttributeName", zent::GetTLFLeafAttributeName, 25, "fontFamily", "textRotation"},
    {"GetTLFLinkAttributeName", zent::GetTLFLinkAttributeName, 2, "href", "target"},
    {"GetTLFImgAttributeName", zent::GetTLFImgAttributeName, 3, "width", "source"},
};

// Returns the error code thrown by get(index), or -1 when it returns.
int64_t ThrownCode(Accessor get, int32_t index) {
    // The name itself is dropped, because only the way the call ends matters here. Just
    // zent::error is caught; another kind of exception leaves the function and makes the running
    // test fail.
    try {
        get(index);
    } catch (const zent::error& e) {
        return e.code;
    }
    // No thrown code is expected to be -1: the callers compare with 9, so a call that returns
    // normally shows up as a mismatch.
    return -1;
}

// Checks each row at the places where a wrong size would show: both ends, each index between them,
// the null position, the first index past it, and the two extremes of int32_t. A table that has
// grown or shrunk by one entry fails at its last name or at the null position.
TEST(VocabularyTables, EveryNullEndedTableHasItsExactSize) {
    // The sum counts the rows by group: 90 attribute tables, 69 value tables, the embed prefix, 4
    // word tables and 5 TLF attribute tables, 169 in all. A new accessor needs a row and a higher
    // summand; a row lost by accident fails here, where the loop alone would pass.
    EXPECT_EQ(std::size(kTables), 90u + 69u + 1u + 4u + 5u);
    for (const auto& t : kTables) {
        SCOPED_TRACE(t.accessorName);
        // ASSERT leaves the whole test at the first failure, so later tables are not looked at in
        // that run. The trace set above names the table that stopped it.
        ASSERT_STREQ(t.get(0), t.first);
        ASSERT_STREQ(t.get(t.count - 1), t.last);
        // A null before count would mean that a search that stops at null misses the names behind
        // it. An empty string is allowed, since only the pointer is tested; the loop value table
        // starts with one.
        for (int32_t i = 0; i < t.count; ++i) ASSERT_NE(t.get(i), nullptr) << i;
        // The index just past the last name is still accepted and gives null, unlike in the TLF
        // value tables, where the same index throws.
        EXPECT_EQ(t.get(t.count), nullptr);
        // This is the first index that must throw. For a table with 6 names, index 6 is null and
        // index 7 gives error 9.
        EXPECT_EQ(ThrownCode(t.get, t.count + 1), 9);
        EXPECT_EQ(ThrownCode(t.get, -1), 9);
        // The two extremes show that the range check holds over the whole int32_t range, where
        // adding or subtracting one before comparing could overflow.
        EXPECT_EQ(ThrownCode(t.get, INT32_MIN), 9);
        EXPECT_EQ(ThrownCode(t.get, INT32_MAX), 9);
    }
}

// Goes over all rows of kTables, so it covers the value, keyword and TLF attribute tables as well
// as the attribute tables. A value table with two equal texts would also lose a code when a text
// is turned back into its index.
TEST(VocabularyTables, NamesAreUniqueWithinEachAttributeTable) {
    // A duplicate would make FindStringIndex answer the first of two indexes.
    for (const auto& t : kTables) {
        // Starts empty for each table, because names may repeat between tables: "name" is the
        // first entry of many of them. Only a repeat within one table is an error.
        std::vector<std::string> seen;
        for (int32_t i = 0; i < t.count; ++i) {
            // Building a std::string from null is not allowed, so this relies on each index below
            // count giving a name. The size test checks just that; a count that is too large would
            // break this loop before it could report anything.
            std::string name = t.get(i);
            // Compares the new name with each earlier one, by text and with case, so names that
            // differ only in capitals count as different. The largest table has 91 names, which
            // makes at most 91 * 90 / 2 = 4095 comparisons, so a set would gain nothing here.
            for (const auto& s : seen) ASSERT_NE(s, name) << t.accessorName << " index " << i;
            // Added only after the comparison, otherwise each name would meet itself and fail.
            seen.push_back(name);
        }
    }
}

// Has the same fields as NullEndedTable but stands for a stricter rule: the accessor has no null
// position, and count itself already throws error 9. A row put in the wrong one of the two arrays
// fails at index count, where one test expects null and the other the error.
struct ValueTable {
    const char* accessorName;
    Accessor get;
    // Number of valid codes. For BlockProgression it is 2: code 0 is "tb", code 1 is "rl" and code
    // 2 throws.
    int32_t count;
    // May be an empty string, as for WhiteSpaceCollapse, where code 0 has a name of no characters.
    // That is a valid answer and differs from null.
    const char* first;
    const char* last;
};

// TLF value tables have no end entry: the last valid code is count - 1.
const ValueTable kTLFValueTables[] = {
    {"AlignmentBaseline", zent::GetTLFAlignmentBaselineName, 7, "useDominantBaseline", "ideographicBottom"},
    {"BlockProgression", zent::GetTLFBlockProgressionName, 2, "tb", "rl"},
    {"BreakOpportunity", zent::GetTLFBreakOpportunityName, 4, "auto", "all"},
    {"BackgroundColor", zent::GetTLFBackgroundColorName, 3, "color", "inherit"},
    {"DigitCase", zent::GetTLFDigitCaseName, 3, "default", "oldStyle"},
    {"DigitWidth", zent::GetTLFDigitWidthName, 3, "default", "tabular"},
    {"Direction", zent::GetTLFDirectionName, 2, "ltr", "rtl"},
    {"DominantBaseline", zent::GetTLFDominantBaselineName, 7, "auto", "ideographicBottom"},
    {"FirstBaselineOffset", zent::GetTLFFirstBaselineOffsetName, 4, "number", "lineHeight"},
    {"FontStyle", zent::GetTLFFontStyleName, 2, "normal", "italic"},
    {"FontWeight", zent::GetTLFFontWeightName, 2, "normal", "bold"},
    {"ColumnCount", zent::GetTLFColumnCountName, 3, "integer", "inherit"},
    {"JustificationRule", zent::GetTLFJustificationRuleName, 3, "auto", "eastAsian"},
    {"JustificationStyle", zent::GetTLFJustificationStyleName, 4, "auto", "pushOutOnly"},
    {"Kerning", zent::GetTLFKerningName, 3, "on", "auto"},
    {"LeadingModel", zent::GetTLFLeadingModelName, 8, "auto", "approximateTextField"},
    {"LigatureLevel", zent::GetTLFLigatureLevelName, 4, "minimum", "exotic"},
    {"LineBreak", zent::GetTLFLineBreakName, 3, "toFit", "inherit"},
    {"NumberOrAuto", zent::GetTLFNumberOrAutoName, 2, "number", "auto"},
    {"NumberAutoInherit", zent::GetTLFNumberAutoInheritName, 3, "number", "inherit"},
    {"NumberOrInherit", zent::GetTLFNumberOrInheritName, 2, "number", "inherit"},
    {"BaselineShift", zent::GetTLFBaselineShiftName, 3, "number", "subscript"},
    {"TextAlign", zent::GetTLFTextAlignName, 6, "start", "justify"},
    {"TextDecoration", zent::GetTLFTextDecorationName, 2, "none", "underline"},
    {"TextJustify", zent::GetTLFTextJustifyName, 2, "interWord", "distribute"},
    {"TextRotation", zent::GetTLFTextRotationName, 5, "auto", "rotate270"},
    {"TypographicCase", zent::GetTLFTypographicCaseName, 5, "default", "lowercaseToSmallCaps"},
    {"VerticalAlign", zent::GetTLFVerticalAlignName, 5, "top", "inherit"},
    {"WhiteSpaceCollapse", zent::GetTLFWhiteSpaceCollapseName, 3, "", "collapse"},
};

// Checks the first and last name of each TLF value table and the error on both sides of the range.
// Names between the two ends are not compared here, so exchanging two inner entries would pass.
TEST(VocabularyTables, TLFValueTablesRefuseTheirSize) {
    for (const auto& t : kTLFValueTables) {
        SCOPED_TRACE(t.accessorName);
        // EXPECT lets the loop go on after a mismatch, so one run reports each table that is
        // wrong. It also copes with null, because EXPECT_STREQ treats a null pointer as different
        // from a text.
        EXPECT_STREQ(t.get(0), t.first);
        EXPECT_STREQ(t.get(t.count - 1), t.last);
        // This is where these tables part from the null-ended ones: a caller that walks one of
        // them until null would run into the error instead, so loops over them have to use the
        // count.
        EXPECT_EQ(ThrownCode(t.get, t.count), 9);
        EXPECT_EQ(ThrownCode(t.get, -1), 9);
    }
    // The same rule with a literal number, independent of the row: Kerning has the codes 0 to 2,
    // the last being "auto", so 3 is refused.
    EXPECT_EQ(ThrownCode(zent::GetTLFKerningName, 3), 9);
}

// Spot checks in the middle of tables, which the first and last names can't cover, and the rules
// of FindStringIndex: it compares with case, and it writes an index on a miss too.
TEST(VocabularyTables, SelectedNamesAndLookups) {
    EXPECT_STREQ(zent::GetDOMShapeAttributeName(8), "isFloating");
    // Starts at a number that no lookup returns, so a call that reports success without writing
    // the index is noticed.
    int32_t index = -1;
    EXPECT_TRUE(zent::FindStringIndex(zent::kDOMShapeAttributeNames, "locked", index));
    EXPECT_EQ(index, 1);
    // Only the capital differs from the name found just before, so the miss shows that case
    // counts.
    EXPECT_FALSE(zent::FindStringIndex(zent::kDOMShapeAttributeNames, "Locked", index));
    // A miss overwrites the index with the number of names, 9 for this table, in place of the 1
    // left by the call before. Callers therefore have to go by the returned bool, or treat an
    // index equal to the size as not found.
    EXPECT_EQ(index, 9);

    // ASSERT is used because the index is compared right after; a failed lookup would leave a
    // number that says nothing about the position.
    ASSERT_TRUE(zent::FindStringIndex(zent::kDOMSymbolInstanceAttributeNames, "loop", index));
    EXPECT_EQ(index, 21);
    // The symbol and component instance tables hold the same names in the same order, so "loop"
    // has to be at 21 in both. The first lookup left 21 in the index, which is why the returned
    // bool is asserted too.
    ASSERT_TRUE(zent::FindStringIndex(zent::kDOMComponentInstanceAttributeNames, "loop", index));
    EXPECT_EQ(index, 21);
    // The named constant and the array are separate definitions, so adding a name before "loop" in
    // the array alone would make code that uses the constant pick a different attribute.
    EXPECT_EQ(zent::attr::DOMSymbolInstance::loop, 21);

    EXPECT_STREQ(zent::GetLayerTypeValueName(2), "mask");
    EXPECT_STREQ(zent::GetSoundFormatValueName(11), "22kHz 16bit Stereo");
    EXPECT_STREQ(zent::GetLoopValueName(0), "");
    // An empty text is a real entry of the loop table, with code 0, so looking it up is a hit and
    // not a miss. Code that skips empty values before the lookup would lose this case.
    ASSERT_TRUE(zent::FindStringIndex(zent::kLoopValueNames, "", index));
    EXPECT_EQ(index, 0);
    EXPECT_STREQ(zent::GetGridSnapAccuracyValueName(3), "Always snap");
    // The guides table has only three names and ends with "Can be distant", while the grid table
    // has a fourth, "Always snap", at code 3. The two can't share one array, although both begin
    // with "Must be close".
    EXPECT_FALSE(zent::FindStringIndex(zent::kGuidesSnapAccuracyValueNames, "Always snap", index));
    EXPECT_STREQ(zent::GetTLFWhiteSpaceCollapseName(0), "");
    // The leaf table has 25 names, so index 25 is its null position and returns without an error.
    EXPECT_EQ(zent::GetTLFLeafAttributeName(25), nullptr);
}

// Writers compose some elements from several arrays and the reader reads them with one
// complete array: both must name the same attributes in the same order.
std::vector<std::string> Names(const char* const* table) {
    // Copies the texts, so that later comparisons go by content and not by pointer; two arrays may
    // hold equal names at different addresses.
    std::vector<std::string> out;
    // Stops at the closing null, which is not copied. The array passed in must have one, so the
    // TLF value tables, which have no end entry, can't be read this way.
    for (; *table; ++table) out.emplace_back(*table);
    return out;
}

// Joins the parts in the order given, keeping duplicates and sorting nothing, because the tests
// that use it compare order as well as content. An empty part adds nothing.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// An index into a complete array must mean the same attribute as the matching index in the pieces.
// With 15 library names, symbol attribute k stands at 15 + k in the symbol item array. Adding a
// name to a piece therefore requires adding it to each complete array built from that piece, at
// the same place.
TEST(VocabularyTables, ComposedItemArraysMatchTheReaderArrays) {
    const auto library = Names(zent::kLibraryItemAttributeNames);
    const auto external = Names(zent::kExternalFileAttributeNames);
    auto symbol = Names(zent::kSymbolPropertiesAttributeNames);
    const auto component = Names(zent::kComponentPropertiesAttributeNames);

    // The symbol item is exactly the two pieces: 15 library names and 12 symbol names make its 27.
    EXPECT_EQ(Names(zent::kDOMSymbolItemAttributeNames), Concat({library, symbol}));
    // A component item keeps sourceItemID, the last symbol attribute, after its component ones.
    std::vector<std::string> symbolHead(symbol.begin(), symbol.end() - 1);
    // The sizes add up as 15 library, 11 of the 12 symbol names, 21 component names and the final
    // sourceItemID, 48 in all. A plain join of the pieces would have the same length but put
    // sourceItemID before the component names.
    EXPECT_EQ(Names(zent::kDOMComponentItemAttributeNames),
              Concat({library, symbolHead, component, {"sourceItemID"}}));
    // A copy that can be changed, as it is cut before the comparison.
    auto clip = Names(zent::kDOMCompiledClipItemAttributeNames);
    // The clip item has 51 names, and the shared part is 15 + 5 + 21 = 41, so its own last 10 are
    // dropped and not checked here. If the array were shorter than that, resize would fill up with
    // empty strings and the comparison would fail.
    clip.resize(library.size() + external.size() + component.size());
    EXPECT_EQ(clip, Concat({library, external, component}));
    // The bitmap, sound and video items begin with the same 15 library and 5 external file names.
    // Only those 20 are compared; what follows belongs to the single item type, such as "isJPEG"
    // at the end of the bitmap one.
    for (const char* const* media : {zent::kDOMBitmapItemAttributeNames, zent::kDOMSoundItemAttributeNames,
                                     zent::kDOMVideoItemAttributeNames}) {
        auto names = Names(media);
        names.resize(library.size() + external.size());
        EXPECT_EQ(names, Concat({library, external}));
    }
    // Both arrays have 35 names and must agree completely, so an attribute added to one of them
    // has to be added to the other at the same position.
    EXPECT_EQ(Names(zent::kDOMSymbolInstanceAttributeNames), Names(zent::kDOMComponentInstanceAttributeNames));
    // The oval's names are the rectangle's leading ones for the shared part.
    for (int i = 0; i < 6; ++i) {
        // Compares the first six only. The arrays differ in length, 15 names for the oval and 16
        // for the rectangle, so equal indexes further on are not promised to mean the same
        // attribute.
        EXPECT_STREQ(zent::kDOMOvalObjectAttributeNames[i], zent::kDOMRectangleObjectAttributeNames[i]);
    }
}

// Turns each code into its text and back. Getting the same code again also shows that no two codes
// share a text, because the second of them would come back as the first or the other way round.
TEST(VocabularyTables, BlendModesRoundTrip) {
    std::string text;
    for (int32_t code = 0; code < zent::kBlendModeCount; ++code) {
        // ASSERT stops the test before the text is used; otherwise the parse below would work on
        // the text left by the previous code.
        ASSERT_TRUE(zent::BlendModeToText(code, text));
        // Reset for each code to a number that is not valid, so a parse that returns true without
        // writing fails the comparison.
        int32_t back = -1;
        ASSERT_TRUE(zent::ParseBlendMode(text.c_str(), back));
        EXPECT_EQ(back, code);
    }
    // After the loop the string still holds the text of the highest code, so this pins the last
    // name of the list.
    EXPECT_EQ(text, "luminosity");
    // A number outside the list, to see whether a failed parse touches its output.
    int32_t code = 99;
    // Refused because of the capital alone, as "normal" is accepted further down.
    EXPECT_FALSE(zent::ParseBlendMode("Normal", code));
    // Null is refused with false like an unknown text, so a caller may pass on an attribute that
    // is absent.
    EXPECT_FALSE(zent::ParseBlendMode(nullptr, code));
    // Both failures left the output alone. FindStringIndex behaves differently and writes the
    // table size on a miss, so the two can't be exchanged without looking at how the caller uses
    // the number.
    EXPECT_EQ(code, 99);
    ASSERT_TRUE(zent::ParseBlendMode("normal", code));
    // The ordinary mode has code 11, not 0, so a variable that is merely set to zero does not mean
    // "normal".
    EXPECT_EQ(code, 11);
    // Codes outside the list return false instead of throwing error 9 as the name accessors do, so
    // the caller has to test the result before using the text.
    EXPECT_FALSE(zent::BlendModeToText(23, text));
    EXPECT_FALSE(zent::BlendModeToText(-1, text));
}

}  // namespace
