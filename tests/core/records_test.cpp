// Attribute records: the public classes against the lists they are written from (every
// field, type, order and default), every default of every record, the flat real record, and
// the owning TLF records' copy rules.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/records/real.h"
#include "core/records/records.h"
#include "core/records/tlf_records.h"

namespace zent {
namespace {

// to_chars gives the shortest text that reads back as the same double and ignores the locale, so
// 1.0 prints as "1" and 0.5 as "0.5". NaN is handled first so that its sign cannot show in the
// text.
std::string Number(double v) {
    if (std::isnan(v)) return "nan";
    char buffer[64];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

// One "field=value" word per field, in declaration order.
struct Describer {
    // Collects the words while VisitRecordFields calls the overload that fits each field's type.
    std::string out;
    void word(const RecordField& f, const std::string& value) {
        if (!out.empty()) out += ' ';
        out += f.field;
        out += '=';
        out += value;
    }
    // Quotes keep the three cases apart: null prints as null, an empty text as "", and a text
    // reading null as "null".
    void operator()(const RecordField& f, const char* v) { word(f, v ? "\"" + std::string(v) + "\"" : "null"); }
    // Needed next to the integer overloads: without it a bool would be promoted to int and print
    // as 0 or 1.
    void operator()(const RecordField& f, bool v) { word(f, v ? "true" : "false"); }
    void operator()(const RecordField& f, uint32_t v) { word(f, std::to_string(v)); }
    void operator()(const RecordField& f, int32_t v) { word(f, std::to_string(v)); }
    // The "[text]" mark shows that the real carries a text pointer besides its number. No expected
    // default has the mark, so a stray pointer makes the comparison fail.
    void operator()(const RecordField& f, const CZTReal& v) {
        word(f, Number(v.value) + (v.text ? "[text]" : ""));
    }
    void operator()(const RecordField& f, const CZTColor& v) {
        word(f, std::to_string(v.red) + "/" + std::to_string(v.green) + "/" + std::to_string(v.blue));
    }
    void operator()(const RecordField& f, const IntegerPoint& v) {
        word(f, "(" + std::to_string(v.x) + "," + std::to_string(v.y) + ")");
    }
    // Takes part only for types that have a RecordTraits name, that is, for embedded records. A
    // new Describer builds the inner words, so the first one gets no leading space, as in
    // "element={name=null locked=false ...}".
    template <class Record, class = decltype(RecordTraits<Record>::kName)>
    void operator()(const RecordField& f, const Record& v) {
        Describer inner;
        VisitRecordFields(v, inner);
        word(f, "{" + inner.out + "}");
    }
    // The percent sign comes from the flag, not from the number: value 120 with the flag set
    // prints as "120%".
    void operator()(const RecordField& f, const CTLFDoublePercentUnion& v) {
        word(f, Number(v.value.value) + (v.isPercent ? "%" : "") + (v.value.text ? "[text]" : ""));
    }
};

// Turns a whole record into one text, so a single comparison covers field names, order and values.
// The copy test below also uses it to compare a record before and after.
template <class Record>
std::string Describe(const Record& r) {
    Describer d;
    VisitRecordFields(r, d);
    return d.out;
}

// actual owns its text because Describe returns a temporary; expected points to a literal.
// Comparing the two compares characters, not addresses.
struct DefaultsCase {
    const char* record;
    std::string actual;
    const char* expected;
};

// The expected texts are written from the record tables, field by field in order. The
// document, element and accessibility records are held to the element descriptors at
// compile time instead (core/elements/record_check.h).
TEST(RecordsTest, EveryRecordStartsWithItsDefaults) {
    // A new, renamed or moved field changes the text and must be entered here too. Derived records
    // show their base's fields first and may start them differently: blurX and blurY are 4 in
    // CZTFilterCommon but 5 in CKVDFilterCommon, which then adds isEnabled. Fields shown as nan
    // start as NaN, not as zero. The "2.2" of the document header is the constructor argument, not
    // a default.
    const DefaultsCase cases[] = {
        {"CZTMatrix", Describe(CZTMatrix()), "a=1 b=0 c=0 d=1 tx=0 ty=0"},
        {"CRNGradient", Describe(CRNGradient()),
         "spreadMethod=0 interpolationMethod=0 focalPointRatio=0 x=nan y=nan scaleX=nan scaleY=nan rotation=0"},
        {"CRNCornerRadii", Describe(CRNCornerRadii()),
         "topLeftRadiusX=nan topLeftRadiusY=nan topRightRadiusX=nan topRightRadiusY=nan bottomRightRadiusX=nan "
         "bottomRightRadiusY=nan bottomLeftRadiusX=nan bottomLeftRadiusY=nan"},
        {"CZTFilterCommon", Describe(CZTFilterCommon()), "blurX=4 blurY=4 quality=1 knockout=false strength=1"},
        {"CKVDFilterCommon", Describe(CKVDFilterCommon()),
         "blurX=5 blurY=5 quality=1 knockout=false strength=1 isEnabled=true"},
        {"CKVGradientFilterExtras", Describe(CKVGradientFilterExtras()), "angle=45 distance=5 type=0"},
        {"CKVDStrokeAttr", Describe(CKVDStrokeAttr()),
         "weight=1 scaleMode=1 caps=0 pixelHinting=false joints=0 miterLimit=3 sharpCorners=false"},
        {"HatchedStrokeParams", Describe(HatchedStrokeParams()),
         "curve=0 hatchThickness=0 jiggle=0 length=0 rotate=0 space=3"},
        {"CZTTransform", Describe(CZTTransform()), "x=0 y=0 scaleX=1 scaleY=1 rotation=0 skewX=0 skewY=0"},
        {"CKVDocumentAttributes header", Describe(CKVCoreDocAttributes("2.2")),
         "kvdVersion=\"2.2\" creatorInfo=null platform=null versionInfo=null majorVersion=0 minorVersion=0 "
         "buildNumber=0"},
        {"CKVFrameAttributes", Describe(CKVFrameAttributes()),
         "index=0 duration=1 name=\"\" labelType=0 isMotionObject=false visibleAnimationKeyframes=0 "
         "tweenInstanceName=\"\" tweenType=0 motionTweenScale=true motionTweenRotate=1 motionTweenRotateTimes=0 "
         "motionTweenOrientToPath=false motionTweenColorAlongPath=false motionTweenScaleAlongPath=false "
         "motionTweenSync=false motionTweenSnap=false shapeTweenBlend=0 hasCustomEase=false "
         "useSingleEaseCurve=true bookmark=false keyMode=1536 acceleration=0 soundEffect=0 soundName=\"\" "
         "soundSync=0 soundLoopMode=0 soundLoop=1 inPoint44=0 outPoint44=1073741823 soundZoomLevel=-1 "
         "isIKPose=false poseLocations=\"\""},
        {"CKVDDOMMediaItem", Describe(CKVDDOMMediaItem()),
         "name=\"\" linkageExportForDV=false linkageExportForRS=false linkageImportForRS=false "
         "linkageExportInFirstFrame=true linkageIdentifier=null linkageBaseClass=null linkageClassName=null "
         "linkageURL=null sourceVorpaFilepath=null sourceLibraryItemHRef=null itemID=null privateDataID=0 "
         "sourceLastModified=0 sourceAutoUpdate=false sourceExternalFilepath=\"\" sourceLastImported=0 "
         "sourcePlatform=0 externalFileCRC32=0 externalFileSize=0"},
        {"CKVItemPropsAtts", Describe(CKVItemPropsAtts()),
         "displayAsComponent=true tooltip=null customIconID=-1 descriptionType=0 dravelClass=null "
         "swfScmHRef=null swfScmSourceFilename=null livePreviewScmHRef=null livePreviewScmSourceFilename=null "
         "persistLivePreview11=false livePreview11ScmHRef=null livePreview11ScmSourceFilename=null "
         "customUIScmHRef=null customUIScmSourceFilename=null symbolDescription=null editFrameIndex=0 "
         "requiredMinimumPlayerVersionName=null requiredMinimumPlayerVersion=1 requiredMinimumDVVersion=1 "
         "parametersAreLocked=false parametersAreNew=false"},
        {"CKVDDOMTextAbstract", Describe(CKVDDOMTextAbstract()),
         "top=0 left=0 width=0 height=0 autoExpand=false fontRenderingMode=3 antiAliasSharpness=0 "
         "antiAliasThickness=0 element={name=null locked=false selected=false isInBackground=false "
         "cacheAsBitmap=false referenceID=null privateDataID=0} localizationStringID=null includeOutlines=false"},
        {"CKVTLFTextObject", Describe(CKVTLFTextObject()),
         "columnCount=1 columnGap=20 verticalAlign=0 firstBaselineOffset=0 firstBaselineOffsetValue=0 "
         "paddingLeft=2 paddingTop=2 paddingRight=2 paddingBottom=2 type=0 background=false "
         "backgroundColor=255/255/255 backgroundAlpha=1 border=false borderColor=0/0/0 borderAlpha=1 "
         "borderWidth=1 paddingLock=false multiline=true editPolicy=1 antiAliasType=0 embedFonts=false "
         "maxChars=0 displayAsPassword=false text=null"},
        {"CKVIKTree", Describe(CKVIKTree()),
         "name=null treeName=null displayStyle=1 exportType=0 connectionIndices=null connectionData=null "
         "physicsEnabled=false"},
        {"CKVIKNode", Describe(CKVIKNode()),
         "selected=false name=null boneName=null location=(0,0) nodeType=2 locked=false xArray=null yArray=null "
         "angleArray=null speed=100 rotationEnabled=true rotationConstrained=false rotationMin=0 rotationMax=0 "
         "xTranslationEnabled=false xTranslationConstrained=false xTranslationMin=0 xTranslationMax=0 "
         "yTranslationEnabled=false yTranslationConstrained=false yTranslationMin=0 yTranslationMax=0 "
         "springStrength=0 dampingValue=0 point=(0,0) length=0 buildID=-1 referenceID=null"},
        {"CKVIKContour", Describe(CKVIKContour()),
         "interior=false orientation=1 rectLeft=0 rectTop=0 rectRight=0 rectBottom=0 fillSelected=false "
         "strokeHasSelection=false strokeFullySelected=false"},
        {"CKVIKState", Describe(CKVIKState()),
         "duration=0 easeIn=0 easeOut=0 angle=0 x=0 y=0 xRel=0 yRel=0 easeValue=0 easeType=0"},
        {"CKVSoundEnvelopePointAttrs", Describe(CKVSoundEnvelopePointAttrs()), "mark44=0 level0=0 level1=0"},
        {"CFXGGroupAttributes", Describe(CFXGGroupAttributes()),
         "rotation=0 scaleX=1 scaleY=1 x=0 y=0 blendMode=0 alpha=1 id=\"undefined\" maskType=0 visible=true "
         "luminosityInvert=false luminosityClip=false scaleGridLeft=0 scaleGridRight=0 scaleGridTop=0 "
         "scaleGridBottom=0"},
        {"CTLFTextFlowAttrs", Describe(CTLFTextFlowAttrs()),
         "blockProgression=0 paddingLeftKeyword=0 paddingLeft=0 paddingRightKeyword=0 paddingRight=0 paddingTopKeyword=0 "
         "paddingTop=0 paddingBottomKeyword=0 paddingBottom=0 lineBreak=0 columnGapKeyword=0 columnGap=20 "
         "columnCountKeyword=1 columnCount=0 columnWidthKeyword=1 columnWidth=0 firstBaselineOffsetKeyword=1 "
         "firstBaselineOffset=0 verticalAlign=0"},
        {"CompTLFParagraphAttrs", Describe(CompTLFParagraphAttrs()),
         "textAlign=0 textAlignLast=0 textIndent=0 paragraphStartIndent=0 paragraphEndIndent=0 "
         "paragraphSpaceBefore=0 paragraphSpaceAfter=0 direction=0 justificationRule=0 justificationStyle=0 "
         "textJustify=0 leadingModel=0 tabStops=\"\""},
        {"CompTLFTextLeafAttrs", Describe(CompTLFTextLeafAttrs()),
         "fontFamily=\"Arial\" fontSize=12 fontStyle=0 fontWeight=0 kerning=2 lineHeightReal=0 lineHeight=120% "
         "textDecoration=0 lineThrough=false color=0/0/0 textAlpha=1 whiteSpaceCollapse=2 backgroundAlphaKeyword=0 "
         "backgroundAlpha=1 backgroundColorKeyword=1 backgroundColor=0/0/0 baselineShiftKeyword=0 baselineShift=0 "
         "breakOpportunity=0 digitCase=0 digitWidth=0 dominantBaseline=0 alignmentBaseline=0 ligatureLevel=1 "
         "locale=\"en\" typographicCase=0 trackingLeft=0 trackingRight=0 textRotation=0"},
    };
    for (const DefaultsCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.record;
}

// The value classes written by hand.
TEST(RecordsTest, HandWrittenValueClassesStartWithTheirDefaults) {
    const CRNColorMatrix colorMatrix;
    // The 20 numbers form four rows of five. The ones lie on the diagonal, six places apart (0, 6,
    // 12, 18); the other sixteen, including the fifth column, are zero.
    for (int k = 0; k < 20; ++k) EXPECT_EQ(colorMatrix.matrix[k], (k == 0 || k == 6 || k == 12 || k == 18) ? 1 : 0);
    EXPECT_TRUE(colorMatrix.isIdentity());
    const CZTMatrix3D matrix3D;
    // Unlike the colour matrix this one starts with NaN in every place, not as an identity. NaN is
    // unequal even to itself, so isnan is needed instead of EXPECT_EQ.
    for (double v : matrix3D.values) EXPECT_TRUE(std::isnan(v));
    EXPECT_TRUE(std::isnan(CZTReal().getValue()));
    const CTLFDoublePercentUnion percent;
    EXPECT_EQ(percent.value.value, 0.0);
    EXPECT_FALSE(percent.isPercent);
}

// The public classes are written from the lists (include/zentrova_records.hpp, checked
// against them by zentrova-ops-header --check); here each list row is held to its class:
// the member's type at compile time, its place and its default at run time.
template <class T>
bool SameDefault(const T& a, const T& b) {
    // Texts are compared by content. Null equals only null, and strcmp is reached only when both
    // pointers are set.
    if constexpr (std::is_same_v<T, const char*>) {
        return (a == nullptr) == (b == nullptr) && (a == nullptr || std::strcmp(a, b) == 0);
    } else if constexpr (std::is_same_v<T, CZTReal>) {
        // Two NaN defaults must count as equal, which == alone would deny. The text is compared as
        // a pointer.
        const bool bothNaN = std::isnan(a.value) && std::isnan(b.value);
        return (bothNaN || a.value == b.value) && a.text == b.text;
    } else if constexpr (std::is_same_v<T, IntegerPoint>) {
        return a.x == b.x && a.y == b.y;
    } else if constexpr (std::is_same_v<T, CTLFDoublePercentUnion>) {
        return a == b && a.value.text == b.value.text;
    } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, CZTColor>) {
        // CZTColor is a class as well, but it is kept out of this branch so that its value is
        // really compared by the last one.
        return true;  // an embedded record: held to its own list
    } else {
        return a == b;
    }
}

// Receives the rows of one list in list order through row(). It gathers messages instead of
// raising failures, because it runs inside an initialiser; the test reports them afterwards.
struct RowCheck {
    std::string record;
    std::vector<std::string> failures;
    const char* previous = nullptr;  // address of the row before
    template <class T>
    void row(const char* field, const T& member, const T& listDefault) {
        const char* at = reinterpret_cast<const char*>(&member);
        // Members must lie at strictly rising addresses, so two members declared in another order
        // than their rows are caught at the second one. The first row has nothing before it and
        // passes.
        if (previous && at <= previous) failures.push_back(record + "::" + field + " is out of list order");
        previous = at;
        if (!SameDefault(member, listDefault)) failures.push_back(record + "::" + field + " does not start at its default");
    }
};

// List rows come in two shapes; this one has a fourth argument, which plays no part in the check
// and is dropped.
#define ZR_TIE_TYPE_F(T, f, d, a) ZR_TIE_TYPE_N(T, f, d)
// Record is the alias set up by the lambda in ZR_TIE, so this macro works only there. It ends with
// its own semicolon because the list puts nothing between its rows.
#define ZR_TIE_TYPE_N(T, f, d) \
    static_assert(std::is_same_v<decltype(Record::f), ZR_FIELD_TYPE(T, d)>, "member type of the list row");
#define ZR_TIE_ROW_F(T, f, d, a) ZR_TIE_ROW_N(T, f, d)
// Relies on the names check and r of the surrounding lambda. The cast gives the default exactly
// the field's type: row deduces T from both the member and the default, and a bare 0 against a
// uint32_t member would not compile.
#define ZR_TIE_ROW_N(T, f, d) check.row(#f, r.f, static_cast<ZR_FIELD_TYPE(T, d)>(ZR_INIT_##T(d)));
// Own rows only: a base's rows are checked on the base, whose defaults a record may change
// (ZR_BASE_DEFAULTS).
#define ZR_TIE(Record_, Base, Form, Names, Doc)                      \
    [] {                                                            \
        using Record = Record_;                                     \
        ZR_FIELDS_##Record_(ZR_TIE_TYPE_F, ZR_TIE_TYPE_N)           \
        const Record r{};                                           \
        RowCheck check{#Record_, {}, nullptr};                      \
        ZR_FIELDS_##Record_(ZR_TIE_ROW_F, ZR_TIE_ROW_N)             \
        return check.failures;                                      \
    }(),

TEST(RecordsTest, PublicClassesAreTheirLists) {
    // Each ZR_TIE expands to a lambda that is called on the spot, followed by a comma, so the
    // three lists run together into one initialiser with one vector of failures per record. The
    // comma left after the last one is allowed.
    const std::vector<std::string> results[] = {ZR_VALUE_RECORDS(ZR_TIE) ZR_DOCUMENT_RECORDS(ZR_TIE)
                                                    ZR_TLF_RECORDS(ZR_TIE)};
    size_t records = 0;
    for (const std::vector<std::string>& failures : results) {
        ++records;
        for (const std::string& f : failures) ADD_FAILURE() << f;
    }
    // Guards against a check that passes because a list lost records: without the count, a missing
    // record would simply yield no failures. Adding a record to the lists means raising this
    // number.
    EXPECT_EQ(records, 32u);
    // ZR_TIE ignores its Base argument, so the inheritance has to be asserted separately.
    static_assert(std::is_base_of_v<CZTGradient, CRNGradient> && std::is_base_of_v<CZTFilterCommon, CKVDFilterCommon> &&
                      std::is_base_of_v<CRNStrokeAttr, CKVDStrokeAttr> &&
                      std::is_base_of_v<CKVCoreDocAttributes, CKVDocumentAttributes3> &&
                      std::is_base_of_v<CKVDDOMItem, CKVDDOMMediaItem>,
                  "the bases of the record tables");
    // A virtual function would put a hidden pointer into a plain structure and change its size and
    // the places of its members.
    static_assert(std::is_polymorphic_v<CKVElementAttrs> && !std::is_polymorphic_v<CZTTransform> &&
                      !std::is_polymorphic_v<HatchedStrokeParams>,
                  "records have a virtual destructor, the plain structures none");
}

#undef ZR_TIE
#undef ZR_TIE_TYPE_F
#undef ZR_TIE_TYPE_N
#undef ZR_TIE_ROW_F
#undef ZR_TIE_ROW_N

TEST(RecordsTest, FlatRealCarriesTextOnlyWithBothTags) {
    // Eight bytes for the double, four for each of the two tags and eight for the text pointer,
    // with no padding; this presumes 64-bit pointers.
    static_assert(sizeof(ZTRealRecord) == 24);
    const char* text = "1.50";
    // The rows take the tags as both right, the second wrong, the first zero, the two swapped, and
    // both right with a null text. Only the first keeps its text, while the number 1.5 comes
    // through in all five.
    struct Case {
        uint32_t tag1, tag2;
        const char* text;
        bool textKept;
    } cases[] = {
        {kZTRealTag1, kZTRealTag2, text, true},
        {kZTRealTag1, 0x02fe7e5b, text, false},
        {0, kZTRealTag2, text, false},
        {kZTRealTag2, kZTRealTag1, text, false},
        {kZTRealTag1, kZTRealTag2, nullptr, false},
    };
    for (const Case& c : cases) {
        const ZTRealRecord record{1.5, c.tag1, c.tag2, c.text};
        const CZTReal real = RealFromRecord(record);
        EXPECT_EQ(real.getValue(), 1.5);
        EXPECT_EQ(real.getText() != nullptr, c.textKept) << std::hex << c.tag1 << " " << c.tag2;
    }
    // The overload for a pointer accepts null and gives NaN, the same value as a default CZTReal.
    EXPECT_TRUE(std::isnan(RealFromRecord(nullptr).getValue()));

    const ZTRealRecord back = RecordFromReal(CZTReal(2.0, text));
    EXPECT_EQ(back.tag1, kZTRealTag1);
    EXPECT_EQ(back.tag2, kZTRealTag2);
    // Two const char* are compared as addresses here, so the text is passed on and not copied, in
    // both directions. It has to outlive the record and the real.
    EXPECT_EQ(back.text, text);
    EXPECT_EQ(RealFromRecord(back).getText(), text);
}

TEST(RecordsTest, RealAccessors) {
    // An empty text counts as no text: getText returns null, not "".
    EXPECT_EQ(CZTReal(1.0, "").getText(), nullptr);
    const CZTReal tenth(0.1);
    // 0.1 has no exact binary form, so the float differs from the double once it is widened again.
    // getValuePtr leads to the unrounded double.
    EXPECT_EQ(tenth.getFloat(), 0.1f);
    EXPECT_NE(static_cast<double>(tenth.getFloat()), 0.1);
    EXPECT_EQ(*tenth.getValuePtr(), 0.1);
}

TEST(RecordsTest, PercentUnionFromText) {
    // The number stays as written: "120%" gives 120 with the flag, not 1.2. Leading space is
    // skipped, and text without a number gives 0, yet a lone "%" still sets the flag.
    struct Case {
        const char* text;
        double value;
        bool percent;
    } cases[] = {{"50%", 50, true}, {"12", 12, false}, {"120%", 120, true}, {"-2.5%", -2.5, true},
                 {"abc", 0, false}, {" 7", 7, false},  {"%", 0, true},      {nullptr, 0, false}};
    for (const Case& c : cases) {
        const CTLFDoublePercentUnion u = PercentFromText(c.text);
        EXPECT_EQ(u.value.value, c.value) << (c.text ? c.text : "null");
        EXPECT_EQ(u.isPercent, c.percent) << (c.text ? c.text : "null");
        // The result holds no pointer into the source text, so that text may go away afterwards.
        EXPECT_EQ(u.value.text, nullptr);
    }
}

TEST(RecordsTest, LeafCopyFromKeepsBackgroundAndCarriesLineHeight) {
    CTLFTextLeafAttrs parent;
    // All four background fields are set away from their defaults, so the default values found in
    // the child below prove that copyFrom left them out.
    parent.backgroundColorKeyword = 0;
    parent.backgroundColor = CZTColor(255, 0, 0);
    parent.backgroundAlphaKeyword = 1;
    parent.backgroundAlpha = 0.5;
    // A plain 150 differs from the default 120% in both number and flag, so the check below shows
    // that both are carried over.
    parent.lineHeight = CTLFDoublePercentUnion(150.0, false);
    parent.fontSize = 30.0;
    std::string family = "Courier";
    parent.fontFamily = family.c_str();
    parent.locale = nullptr;

    CompTLFTextLeafAttrs child;
    child.copyFrom(parent);
    EXPECT_EQ(child.backgroundColorKeyword, 1u);
    EXPECT_EQ(child.backgroundColor, CZTColor(0, 0, 0));
    EXPECT_EQ(child.backgroundAlphaKeyword, 0u);
    EXPECT_EQ(child.backgroundAlpha.value, 1.0);
    EXPECT_EQ(child.lineHeight, CTLFDoublePercentUnion(150.0, false));
    EXPECT_EQ(child.fontSize.value, 30.0);
    // Changes the source string after the copy. A child that had kept only the pointer would no
    // longer read "Courier".
    family = "overwritten after the copy";
    EXPECT_STREQ(child.fontFamily, "Courier");
    // The parent's null locale arrives as an empty text, so the owning record hands out a readable
    // pointer.
    EXPECT_STREQ(child.locale, "");

    const std::string before = Describe(child);
    // Copying a record onto itself must not release its texts before they are read. Both copyFrom
    // and assignment are tried, and the whole record must come out unchanged.
    child.copyFrom(child);
    child = child;
    EXPECT_EQ(Describe(child), before);
    EXPECT_STREQ(child.fontFamily, "Courier");
}

TEST(RecordsTest, OwningRecordsKeepTheirTextsThroughCopiesAndMoves) {
    std::vector<CompTLFTextLeafAttrs> leaves;
    std::vector<CompTLFParagraphAttrs> paragraphs;
    for (int k = 0; k < 50; ++k) {
        CTLFTextLeafAttrs plain;
        // Both this text and the one for the tab stops die at the end of each pass, so the checks
        // after the loop hold only if every record owns its text.
        const std::string family = "Family" + std::to_string(k);
        plain.fontFamily = family.c_str();
        leaves.emplace_back(plain);  // the vector grows and moves its elements
        CTLFParagraphAttrs para;
        const std::string stops = "s" + std::to_string(k);
        para.tabStops = stops.c_str();
        paragraphs.emplace_back(para);
    }
    for (int k = 0; k < 50; ++k) {
        // Comparing with a std::string compares the characters. A record whose pointer still led
        // to its old place after the vector moved it would fail here.
        EXPECT_EQ(leaves[k].fontFamily, std::string("Family") + std::to_string(k));
        EXPECT_STREQ(leaves[k].locale, "en");
        EXPECT_EQ(paragraphs[k].tabStops, "s" + std::to_string(k));
    }
    // Clearing the vector destroys the source, so the copy has to own a text of its own instead of
    // sharing that of leaves[3].
    CompTLFTextLeafAttrs copy = leaves[3];
    leaves.clear();
    EXPECT_STREQ(copy.fontFamily, "Family3");

    CTLFParagraphAttrs noStops;
    noStops.tabStops = nullptr;
    // A null tabStops is turned into an empty text, just as the null locale was above.
    const CompTLFParagraphAttrs owned(noStops);
    ASSERT_NE(owned.tabStops, nullptr);
    EXPECT_STREQ(owned.tabStops, "");
}

TEST(RecordsTest, TopOfAnEmptyFlowStackIsTheDefault) {
    // The top is taken by value, as the empty vector is a temporary that is gone after this line.
    // The values checked are the record's defaults, a column gap of 20 and a width keyword of 1.
    const CTLFTextFlowAttrs top = TopTLFTextFlowAttrs(std::vector<CTLFTextFlowAttrs>{});
    EXPECT_EQ(top.columnGap.value, 20.0);
    EXPECT_EQ(top.columnWidthKeyword, 1u);
    std::vector<CTLFTextFlowAttrs> stack(2);
    // Only the last of the two elements is changed, so reading 1 shows that the top is the back of
    // the vector and not its front.
    stack.back().blockProgression = 1;
    EXPECT_EQ(TopTLFTextFlowAttrs(stack).blockProgression, 1u);
}

}  // namespace
}  // namespace zent
