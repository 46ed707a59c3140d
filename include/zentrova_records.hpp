// Zentrova for C++ clients: the attribute records and the value records that the handler
// operations carry, field by field, with the defaults of a fresh record. Records hold texts
// as borrowed pointers and own nothing; a real is unset when its value is NaN.
//
// Written by tools/ops_header.cpp from the record lists; do not edit. The library is built
// with these same classes. C++17.
#ifndef ZENTROVA_RECORDS_HPP
#define ZENTROVA_RECORDS_HPP

#include <cstdint>

#include "zentrova_values.hpp"

namespace zent {

// A 2-D affine matrix.
class CZTMatrix {
public:
    virtual ~CZTMatrix() {}

    CZTReal a = 1.0;
    CZTReal b = 0.0;
    CZTReal c = 0.0;
    CZTReal d = 1.0;
    CZTReal tx = 0.0;
    CZTReal ty = 0.0;
};

// Gradient fill settings.
class CZTGradient {
public:
    virtual ~CZTGradient() {}

    uint32_t spreadMethod = 0;
    uint32_t interpolationMethod = 0;
    CZTReal focalPointRatio = 0.0;
};

// An FXG gradient: the settings and its placement.
class CRNGradient : public CZTGradient {
public:
    ~CRNGradient() override {}

    CZTReal x;
    CZTReal y;
    CZTReal scaleX;
    CZTReal scaleY;
    CZTReal rotation = 0.0;
};

// The corner radii of an FXG rectangle.
class CRNCornerRadii {
public:
    virtual ~CRNCornerRadii() {}

    CZTReal topLeftRadiusX;
    CZTReal topLeftRadiusY;
    CZTReal topRightRadiusX;
    CZTReal topRightRadiusY;
    CZTReal bottomRightRadiusX;
    CZTReal bottomRightRadiusY;
    CZTReal bottomLeftRadiusX;
    CZTReal bottomLeftRadiusY;
};

// Settings shared by the filters.
class CZTFilterCommon {
public:
    virtual ~CZTFilterCommon() {}

    CZTReal blurX = 4.0;
    CZTReal blurY = 4.0;
    int32_t quality = 1;
    bool knockout = false;
    CZTReal strength = 1.0;
};

// Settings shared by the document's filters.
class CKVDFilterCommon : public CZTFilterCommon {
public:
    CKVDFilterCommon() {
        blurX = 5.0;
        blurY = 5.0;
    }
    ~CKVDFilterCommon() override {}

    bool isEnabled = true;
};

// The extra settings of the gradient bevel and glow filters.
class CKVGradientFilterExtras {
public:
    virtual ~CKVGradientFilterExtras() {}

    CZTReal angle = 45.0;
    CZTReal distance = 5.0;
    uint32_t type = 0;
};

// Stroke settings.
class CRNStrokeAttr {
public:
    virtual ~CRNStrokeAttr() {}

    CZTReal weight = 1.0;
    uint32_t scaleMode = 1;
    uint32_t caps = 0;
    bool pixelHinting = false;
    uint32_t joints = 0;
    CZTReal miterLimit = 3.0;
};

// Stroke settings of the document's strokes.
class CKVDStrokeAttr : public CRNStrokeAttr {
public:
    ~CKVDStrokeAttr() override {}

    bool sharpCorners = false;
};

}  // namespace zent

// The six codes of a hatched stroke.
struct HatchedStrokeParams {
    uint32_t curve = 0;
    uint32_t hatchThickness = 0;
    uint32_t jiggle = 0;
    uint32_t length = 0;
    uint32_t rotate = 0;
    uint32_t space = 3;
};

namespace zent {

// The seven values of a JSX transform.
struct CZTTransform {
    CZTReal x = 0.0;
    CZTReal y = 0.0;
    CZTReal scaleX = 1.0;
    CZTReal scaleY = 1.0;
    CZTReal rotation = 0.0;
    CZTReal skewX = 0.0;
    CZTReal skewY = 0.0;
};

// The document header.
class CKVCoreDocAttributes {
public:
    // The version text is kept as given (not copied), as kvdVersion.
    explicit CKVCoreDocAttributes(const char* version = nullptr) { kvdVersion = version; }
    virtual ~CKVCoreDocAttributes() {}

    const char* kvdVersion = nullptr;
    const char* creatorInfo = nullptr;
    const char* platform = nullptr;
    const char* versionInfo = nullptr;
    uint32_t majorVersion = 0;
    uint32_t minorVersion = 0;
    uint32_t buildNumber = 0;
};

// The DOMDocument attributes.
class CKVDocumentAttributes : public CKVCoreDocAttributes {
public:
    // The version text is kept as given (not copied), as kvdVersion.
    explicit CKVDocumentAttributes(const char* version = nullptr) : CKVCoreDocAttributes(version) {}
    ~CKVDocumentAttributes() override {}

    CZTColor backgroundColor{255, 255, 255};
    CZTReal backgroundAlpha = 1.0;
    CZTReal width = 550.0;
    CZTReal height = 400.0;
    CZTReal frameRate = 24.0;
    uint32_t currentTimeline = 0;
    CZTReal gridSpacingX = 10.0;
    CZTReal gridSpacingY = 10.0;
    CZTColor gridColor{148, 148, 148};
    uint32_t gridSnapAccuracy = 1;
    bool gridSnapTo = false;
    CZTColor guidesColor{88, 255, 255};
    bool guidesLocked = false;
    uint32_t guidesSnapAccuracy = 1;
    bool guidesSnapTo = true;
    bool guidesVisible = true;
    bool gridVisible = false;
    bool rulerVisible = false;
    bool pixelSnap = false;
    bool bitmapSnap = true;
    bool snapAlign = true;
    bool snapAlignBorder = false;
    CZTReal snapAlignBorderSpacing = 0.0;
    bool snapAlignHorizontalCenter = false;
    CZTReal snapAlignHorizontalSpacing = 0.0;
    bool snapAlignVerticalCenter = false;
    CZTReal snapAlignVerticalSpacing = 0.0;
    bool objectsSnapTo = true;
    uint32_t nextSymbolIdentifier = 1;
    uint32_t nextMediaIdentifier = 1;
    uint32_t nextTextFieldIdentifier = 1;
    uint32_t breakPointCount = 0;
    int32_t timelineHeight = -1;
    int32_t timelineLabelWidth = -1;
    bool hasPostProcessor = false;
    const char* postProcessorName = nullptr;
    bool adjustViewAngle3D = true;
    CZTReal viewAngle3D = 55.0;
    CZTReal vanishingPoint3DX = 275.0;
    CZTReal vanishingPoint3DY = 200.0;
    int32_t previewFrame = 0;
    const char* templateFilename = nullptr;
    const char* templateDescription = nullptr;
    const char* sharedLibraryURL = nullptr;
    bool exportComponentSchemasToSwf = false;
    uint32_t rulerUnitType = 5;
    uint32_t previewMode = 3;
    uint32_t tabOrderMode = 0;
    bool hasLanguagePanelData = false;
    int32_t languageAvailableIndex = -1;
    const char* languageAvailableList = nullptr;
    const char* languageURL = nullptr;
    const char* languageDefault = nullptr;
    const char* languageForStage = nullptr;
    bool languageAutoDetect = true;
    uint32_t languageStringReplaceMethod = 0;
    bool useCarbonLineSpacing = false;
    uint32_t nextSceneIdentifier = 1;
    uint32_t nextItemIdentifier = 1;
    const char* postProcessorGUID = nullptr;
    const char* postProcessorHRef = nullptr;
    bool viewOptionsAnimationControlVisible = true;
    bool viewOptionsButtonsActive = false;
    bool viewOptionsPasteBoardView = true;
    bool viewOptionsLivePreview = true;
    bool playOptionsPlayLoop = true;
    bool playOptionsPlayPages = true;
    bool playOptionsPlayFrameActions = true;
    bool playOptionsPlaySounds = true;
};

// The DOMDocument attributes, second list.
class CKVDocumentAttributes2 : public CKVDocumentAttributes {
public:
    // The version text is kept as given (not copied), as kvdVersion.
    explicit CKVDocumentAttributes2(const char* version = nullptr) : CKVDocumentAttributes(version) {}
    ~CKVDocumentAttributes2() override {}

    bool tabRulerVisible = true;
    bool autoSaveEnabled = false;
    uint32_t autoSaveIntervalMinutes = 10;
    bool autoSaveHasPrompted = false;
    bool scaleContentWithStage = false;
};

// The DOMDocument attributes, third list.
class CKVDocumentAttributes3 : public CKVDocumentAttributes2 {
public:
    // The version text is kept as given (not copied), as kvdVersion.
    explicit CKVDocumentAttributes3(const char* version = nullptr) : CKVDocumentAttributes2(version) {}
    ~CKVDocumentAttributes3() override {}

    const char* filetypeGUID = nullptr;
    const char* filetypeName = nullptr;
};

// Accessibility attributes.
class CKVAccessAttribGroup {
public:
    virtual ~CKVAccessAttribGroup() {}

    const char* accName = nullptr;
    const char* description = nullptr;
    const char* shortcut = nullptr;
    uint32_t tabIndex = 0;
    bool silent = false;
    bool forceSimple = false;
    bool autoLabeling = true;
    bool hasAccessibleData = false;
};

// The DOMFrame attributes.
class CKVFrameAttributes {
public:
    virtual ~CKVFrameAttributes() {}

    uint32_t index = 0;
    uint32_t duration = 1;
    const char* name = "";
    uint32_t labelType = 0;
    bool isMotionObject = false;
    uint32_t visibleAnimationKeyframes = 0;
    const char* tweenInstanceName = "";
    uint32_t tweenType = 0;
    bool motionTweenScale = true;
    uint32_t motionTweenRotate = 1;
    CZTReal motionTweenRotateTimes = 0.0;
    bool motionTweenOrientToPath = false;
    bool motionTweenColorAlongPath = false;
    bool motionTweenScaleAlongPath = false;
    bool motionTweenSync = false;
    bool motionTweenSnap = false;
    uint32_t shapeTweenBlend = 0;
    bool hasCustomEase = false;
    bool useSingleEaseCurve = true;
    bool bookmark = false;
    uint32_t keyMode = 1536;
    CZTReal acceleration = 0.0;
    uint32_t soundEffect = 0;
    const char* soundName = "";
    uint32_t soundSync = 0;
    uint32_t soundLoopMode = 0;
    uint32_t soundLoop = 1;
    uint32_t inPoint44 = 0;
    uint32_t outPoint44 = 0x3fffffffu;
    int32_t soundZoomLevel = -1;
    bool isIKPose = false;
    const char* poseLocations = "";
};

// Attributes shared by drawn elements.
class CKVElementAttrs {
public:
    virtual ~CKVElementAttrs() {}

    const char* name = nullptr;
    bool locked = false;
    bool selected = false;
    bool isInBackground = false;
    bool cacheAsBitmap = false;
    const char* referenceID = nullptr;
    uint32_t privateDataID = 0;
};

// Attributes shared by library items.
class CKVDDOMItem {
public:
    virtual ~CKVDDOMItem() {}

    const char* name = "";
    bool linkageExportForDV = false;
    bool linkageExportForRS = false;
    bool linkageImportForRS = false;
    bool linkageExportInFirstFrame = true;
    const char* linkageIdentifier = nullptr;
    const char* linkageBaseClass = nullptr;
    const char* linkageClassName = nullptr;
    const char* linkageURL = nullptr;
    const char* sourceVorpaFilepath = nullptr;
    const char* sourceLibraryItemHRef = nullptr;
    const char* itemID = nullptr;
    uint32_t privateDataID = 0;
    uint32_t sourceLastModified = 0;
    bool sourceAutoUpdate = false;
};

// Attributes of imported media items.
class CKVDDOMMediaItem : public CKVDDOMItem {
public:
    ~CKVDDOMMediaItem() override {}

    const char* sourceExternalFilepath = "";
    uint32_t sourceLastImported = 0;
    uint32_t sourcePlatform = 0;
    uint32_t externalFileCRC32 = 0;
    uint32_t externalFileSize = 0;
};

// Component properties of a library item.
class CKVItemPropsAtts {
public:
    virtual ~CKVItemPropsAtts() {}

    bool displayAsComponent = true;
    const char* tooltip = nullptr;
    int32_t customIconID = -1;
    uint32_t descriptionType = 0;
    const char* dravelClass = nullptr;
    const char* swfScmHRef = nullptr;
    const char* swfScmSourceFilename = nullptr;
    const char* livePreviewScmHRef = nullptr;
    const char* livePreviewScmSourceFilename = nullptr;
    bool persistLivePreview11 = false;
    const char* livePreview11ScmHRef = nullptr;
    const char* livePreview11ScmSourceFilename = nullptr;
    const char* customUIScmHRef = nullptr;
    const char* customUIScmSourceFilename = nullptr;
    const char* symbolDescription = nullptr;
    int32_t editFrameIndex = 0;
    const char* requiredMinimumPlayerVersionName = nullptr;
    uint32_t requiredMinimumPlayerVersion = 1;
    uint32_t requiredMinimumDVVersion = 1;
    bool parametersAreLocked = false;
    bool parametersAreNew = false;
};

// Attributes shared by the classic text fields.
class CKVDDOMTextAbstract {
public:
    virtual ~CKVDDOMTextAbstract() {}

    CZTReal top = 0.0;
    CZTReal left = 0.0;
    CZTReal width = 0.0;
    CZTReal height = 0.0;
    bool autoExpand = false;
    uint32_t fontRenderingMode = 3;
    CZTReal antiAliasSharpness = 0.0;
    CZTReal antiAliasThickness = 0.0;
    CKVElementAttrs element;
    const char* localizationStringID = nullptr;
    bool includeOutlines = false;
};

// The tlfTextObject attributes.
class CKVTLFTextObject {
public:
    virtual ~CKVTLFTextObject() {}

    int32_t columnCount = 1;
    CZTReal columnGap = 20.0;
    uint32_t verticalAlign = 0;
    uint32_t firstBaselineOffset = 0;
    CZTReal firstBaselineOffsetValue = 0.0;
    CZTReal paddingLeft = 2.0;
    CZTReal paddingTop = 2.0;
    CZTReal paddingRight = 2.0;
    CZTReal paddingBottom = 2.0;
    uint32_t type = 0;
    bool background = false;
    CZTColor backgroundColor{255, 255, 255};
    CZTReal backgroundAlpha = 1.0;
    bool border = false;
    CZTColor borderColor{0, 0, 0};
    CZTReal borderAlpha = 1.0;
    CZTReal borderWidth = 1.0;
    bool paddingLock = false;
    bool multiline = true;
    uint32_t editPolicy = 1;
    uint32_t antiAliasType = 0;
    bool embedFonts = false;
    int32_t maxChars = 0;
    bool displayAsPassword = false;
    const char* text = nullptr;
};

// An inverse-kinematics tree.
class CKVIKTree {
public:
    virtual ~CKVIKTree() {}

    const char* name = nullptr;
    const char* treeName = nullptr;
    uint32_t displayStyle = 1;
    uint32_t exportType = 0;
    const char* connectionIndices = nullptr;
    const char* connectionData = nullptr;
    bool physicsEnabled = false;
};

// One bone node of an inverse-kinematics tree.
class CKVIKNode {
public:
    virtual ~CKVIKNode() {}

    bool selected = false;
    const char* name = nullptr;
    const char* boneName = nullptr;
    IntegerPoint location{0, 0};
    uint32_t nodeType = 2;
    bool locked = false;
    const char* xArray = nullptr;
    const char* yArray = nullptr;
    const char* angleArray = nullptr;
    CZTReal speed = 100.0;
    bool rotationEnabled = true;
    bool rotationConstrained = false;
    CZTReal rotationMin = 0.0;
    CZTReal rotationMax = 0.0;
    bool xTranslationEnabled = false;
    bool xTranslationConstrained = false;
    CZTReal xTranslationMin = 0.0;
    CZTReal xTranslationMax = 0.0;
    bool yTranslationEnabled = false;
    bool yTranslationConstrained = false;
    CZTReal yTranslationMin = 0.0;
    CZTReal yTranslationMax = 0.0;
    CZTReal springStrength = 0.0;
    CZTReal dampingValue = 0.0;
    IntegerPoint point{0, 0};
    CZTReal length = 0.0;
    int32_t buildID = -1;
    const char* referenceID = nullptr;
};

// An inverse-kinematics contour.
class CKVIKContour {
public:
    virtual ~CKVIKContour() {}

    bool interior = false;
    uint32_t orientation = 1;
    int32_t rectLeft = 0;
    int32_t rectTop = 0;
    int32_t rectRight = 0;
    int32_t rectBottom = 0;
    bool fillSelected = false;
    bool strokeHasSelection = false;
    bool strokeFullySelected = false;
};

// An inverse-kinematics pose state.
class CKVIKState {
public:
    virtual ~CKVIKState() {}

    int32_t duration = 0;
    int32_t easeIn = 0;
    int32_t easeOut = 0;
    CZTReal angle = 0.0;
    CZTReal x = 0.0;
    CZTReal y = 0.0;
    CZTReal xRel = 0.0;
    CZTReal yRel = 0.0;
    CZTReal easeValue = 0.0;
    uint32_t easeType = 0;
};

// One point of a sound envelope.
class CKVSoundEnvelopePointAttrs {
public:
    virtual ~CKVSoundEnvelopePointAttrs() {}

    uint32_t mark44 = 0;
    uint32_t level0 = 0;
    uint32_t level1 = 0;
};

// FXG group, placement and shape attributes.
class CFXGGroupAttributes {
public:
    virtual ~CFXGGroupAttributes() {}

    CZTReal rotation = 0.0;
    CZTReal scaleX = 1.0;
    CZTReal scaleY = 1.0;
    CZTReal x = 0.0;
    CZTReal y = 0.0;
    uint32_t blendMode = 0;
    CZTReal alpha = 1.0;
    const char* id = "undefined";
    uint32_t maskType = 0;
    bool visible = true;
    bool luminosityInvert = false;
    bool luminosityClip = false;
    CZTReal scaleGridLeft = 0.0;
    CZTReal scaleGridRight = 0.0;
    CZTReal scaleGridTop = 0.0;
    CZTReal scaleGridBottom = 0.0;
};

// The container formats of TextFlow and div.
class CTLFTextFlowAttrs {
public:
    virtual ~CTLFTextFlowAttrs() {}

    uint32_t blockProgression = 0;
    uint32_t paddingLeftKeyword = 0;
    CZTReal paddingLeft = 0.0;
    uint32_t paddingRightKeyword = 0;
    CZTReal paddingRight = 0.0;
    uint32_t paddingTopKeyword = 0;
    CZTReal paddingTop = 0.0;
    uint32_t paddingBottomKeyword = 0;
    CZTReal paddingBottom = 0.0;
    uint32_t lineBreak = 0;
    uint32_t columnGapKeyword = 0;
    CZTReal columnGap = 20.0;
    uint32_t columnCountKeyword = 1;
    int32_t columnCount = 0;
    uint32_t columnWidthKeyword = 1;
    CZTReal columnWidth = 0.0;
    uint32_t firstBaselineOffsetKeyword = 1;
    CZTReal firstBaselineOffset = 0.0;
    uint32_t verticalAlign = 0;
};

// The paragraph formats.
class CTLFParagraphAttrs {
public:
    virtual ~CTLFParagraphAttrs() {}

    uint32_t textAlign = 0;
    uint32_t textAlignLast = 0;
    CZTReal textIndent = 0.0;
    CZTReal paragraphStartIndent = 0.0;
    CZTReal paragraphEndIndent = 0.0;
    CZTReal paragraphSpaceBefore = 0.0;
    CZTReal paragraphSpaceAfter = 0.0;
    uint32_t direction = 0;
    uint32_t justificationRule = 0;
    uint32_t justificationStyle = 0;
    uint32_t textJustify = 0;
    uint32_t leadingModel = 0;
    const char* tabStops = "";
};

// The character formats.
class CTLFTextLeafAttrs {
public:
    virtual ~CTLFTextLeafAttrs() {}

    const char* fontFamily = "Arial";
    CZTReal fontSize = 12.0;
    uint32_t fontStyle = 0;
    uint32_t fontWeight = 0;
    uint32_t kerning = 2;
    CZTReal lineHeightReal = 0.0;
    CTLFDoublePercentUnion lineHeight{120.0, true};
    uint32_t textDecoration = 0;
    bool lineThrough = false;
    CZTColor color{0, 0, 0};
    CZTReal textAlpha = 1.0;
    uint32_t whiteSpaceCollapse = 2;
    uint32_t backgroundAlphaKeyword = 0;
    CZTReal backgroundAlpha = 1.0;
    uint32_t backgroundColorKeyword = 1;
    CZTColor backgroundColor{0, 0, 0};
    uint32_t baselineShiftKeyword = 0;
    CTLFDoublePercentUnion baselineShift{0.0, false};
    uint32_t breakOpportunity = 0;
    uint32_t digitCase = 0;
    uint32_t digitWidth = 0;
    uint32_t dominantBaseline = 0;
    uint32_t alignmentBaseline = 0;
    uint32_t ligatureLevel = 1;
    const char* locale = "en";
    uint32_t typographicCase = 0;
    CTLFDoublePercentUnion trackingLeft{0.0, false};
    CTLFDoublePercentUnion trackingRight{0.0, false};
    uint32_t textRotation = 0;
};

}  // namespace zent

#endif  // ZENTROVA_RECORDS_HPP
