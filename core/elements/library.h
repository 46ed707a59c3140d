// Library items: folders, fonts, symbols, components, compiled clips and the media items
// (bitmaps, sounds, videos), with the attribute runs they share.
#pragma once

#include "core/elements/element_desc.h"
#include "core/vocab/vocab.h"

namespace zent {

// Internal, as every descriptor (core/elements/instances.h says why).
namespace {

// The attributes every library item carries, in the writer's order (the reader's argument
// order keeps itemID and privateDataID before sourceLastModified, which only the forms know).
// The name is required; the reader reports an empty one as 18 and still passes it.
#define ZD_ITEM_NAME desc::Text("name").Required().Read(AttrDesc::kEmptyIs18)
#define ZD_ITEM                                                                        \
    ZD_ITEM_NAME, desc::Text("itemID"), desc::Bool("linkageExportForDV", false),  \
        desc::Bool("linkageExportForRS", false),                                    \
        desc::Bool("linkageImportForRS", false),                                    \
        desc::Bool("linkageExportInFirstFrame", true),                              \
        desc::Text("linkageIdentifier"), desc::Text("linkageBaseClass"), desc::Text("linkageClassName"), \
        desc::Text("linkageURL"), desc::Text("sourceVorpaFilepath"), desc::Text("sourceLibraryItemHRef"), \
        desc::Unsigned("sourceLastModified", 0), desc::Bool("sourceAutoUpdate", false),                \
        desc::Unsigned("privateDataID", 0)

// The file a media item was imported from. The reader passes an absent path as an empty text.
#define ZD_MEDIA                                                                                   \
    ZD_ITEM, desc::Text("sourceExternalFilepath", "").WriteDefaultText(""),                     \
        desc::Unsigned("sourceLastImported", 0), desc::Enum("sourcePlatform", kPlatformValueNames, 0), \
        desc::Unsigned("externalFileCRC32", 0), desc::Unsigned("externalFileSize", 0)

// Symbol settings of symbol and component items. The scale grid comes as left, top, right,
// bottom and goes out as left, right, top, bottom.
#define ZD_SCALE_GRID(side) desc::Real(side, 0.0).Range(-115200.0, 115200.0)
#define ZD_SYMBOL                                                                                  \
    desc::Enum("symbolType", kSymbolTypeValueNames, 2), ZD_SCALE_GRID("scaleGridLeft"),            \
        ZD_SCALE_GRID("scaleGridRight"), ZD_SCALE_GRID("scaleGridTop"), ZD_SCALE_GRID("scaleGridBottom"), \
        desc::Unsigned("lastModified", 0), desc::Bool("hasValidCenterPoint", false),               \
        desc::Unsigned("lastUniqueIdentifier", 0), desc::Bool("isQuivComponent", false),           \
        desc::Bool("isSpriteSubclass", false), desc::Point("transformCenterPoint")
#define ZD_SOURCE_ITEM_ID desc::Text("sourceItemID", "").WriteDefaultText("")

// The two player versions a component requires: read as integers, required, a negative one
// refused with 18 and 1 kept; unsigned arguments, always written.
#define ZD_REQUIRED_VERSION(n)                                                                        \
    desc::Integer(n, 1)                                                                               \
        .ReadMin(0)                                                                                   \
        .Read(AttrDesc::kRequired | AttrDesc::kRangeIs18 | AttrDesc::kNotStoredOutOfRange)            \
        .Write(AttrDesc::kUnsignedValue | AttrDesc::kWriteAlways)
// Component settings of component items and compiled clips.
#define ZD_COMPONENT                                                                               \
    desc::Bool("displayAsComponent", true), desc::Text("tooltip"), desc::Integer("customIconID", -1), \
        desc::Enum("descriptionType", kDescriptionTypeValueNames, 0), desc::Text("dravelClass"),   \
        desc::Text("swfScmHRef"), desc::Text("swfScmSourceFilename"), desc::Text("livePreviewScmHRef"), \
        desc::Text("livePreviewScmSourceFilename"), desc::Bool("persistLivePreview11", false),     \
        desc::Text("livePreview11ScmHRef"), desc::Text("livePreview11ScmSourceFilename"),          \
        desc::Text("customUIScmHRef"), desc::Text("customUIScmSourceFilename"),                    \
        desc::Text("symbolDescription"), desc::Integer("editFrameIndex", 0),                       \
        desc::Text("requiredMinimumPlayerVersionName"),                                            \
        ZD_REQUIRED_VERSION("requiredMinimumPlayerVersion"), ZD_REQUIRED_VERSION("requiredMinimumDVVersion"), \
        desc::Bool("parametersAreLocked", false), desc::Bool("parametersAreNew", false)

#define ZD_FRAME_SIDE(side) desc::Integer(side, 0).WriteRange(-115200, 115200)

// The folder's flags travel as bytes: the linkage flags count when that byte is 1, isExpanded
// when it is not 0.
struct DOMFolderItemDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMFolderItem;
    static constexpr const char* const* kNames = kDOMFolderItemAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMFolderItem};
    static constexpr AttrDesc kRows[] = {ZD_ITEM,
                                         desc::Bool("isExpanded", false).Write(AttrDesc::kNonZeroIsTrue)};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMFolderItem};
};

// The newer font form (bitmapSize) needs a table of more than 200 words. Of the required
// id, font and name the reader names the last missing one in name order: id, font, name.
struct DOMFontItemDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMFontItem;
    static constexpr const char* const* kNames = kDOMFontItemAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMFontItem,
                                             ElementForm(kKVDWord_StartDOMFontItemV2).MinWords(201)};
    // The older JSX start stands for the later one (bitmapSize -1) and ends the element.
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMFontItem, kJSXWord_StartDOMFontItemV2};
    static constexpr uint8_t kWalk = kWalkMissingFromLast;
    static constexpr AttrDesc kRows[] = {
        ZD_ITEM,
        desc::Text("font").Required().Read(AttrDesc::kEmptyIs18 | AttrDesc::kCopied),
        desc::Bool("bold", false),
        desc::Bool("italic", false),
        desc::Bool("bitmap", false),
        desc::Real("size", 12.0),
        desc::Unsigned("id", 0).Read(AttrDesc::kRequired).Write(AttrDesc::kWriteAlways),
        desc::Unsigned("sourceLastImported", 0),
        desc::Bool("includeFontVariants", false),
        desc::Bool("isDefineFont4", false),
        desc::Text("embeddedCharacters"),
        desc::Text("embedRanges"),
        // the first form writes as the later one with bitmapSize -1
        desc::Integer("bitmapSize", -1).FromWords(201).Write(AttrDesc::kDefaultWhenNotCarried),
    };
};
static_assert(CheckJSXElement<DOMFontItemDesc>(), "DOMFontItem agrees with its JSX words");

struct DOMSymbolItemDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMSymbolItem;
    static constexpr const char* const* kNames = kDOMSymbolItemAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMSymbolItem, kKVDWord_StartDOMSymbolItemV2};
    static constexpr AttrDesc kRows[] = {ZD_ITEM, ZD_SYMBOL, ZD_SOURCE_ITEM_ID};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMSymbolItem};
};

struct DOMComponentItemDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMComponentItem;
    static constexpr const char* const* kNames = kDOMComponentItemAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMComponentItem, kKVDWord_StartDOMComponentItemV2};
    static constexpr uint8_t kWalk = kWalkMissingFromLast;
    // sourceItemID closes the symbol settings, before the component's.
    static constexpr AttrDesc kRows[] = {ZD_ITEM, ZD_SYMBOL, ZD_SOURCE_ITEM_ID, ZD_COMPONENT};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMComponentItem};
};

struct DOMCompiledClipItemDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMCompiledClipItem;
    static constexpr const char* const* kNames = kDOMCompiledClipItemAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMCompiledClipItem};
    static constexpr uint8_t kWalk = kWalkMissingFromLast;
    static constexpr AttrDesc kRows[] = {
        ZD_MEDIA,
        ZD_COMPONENT,
        desc::Text("swcPath"),
        desc::Text("rootSymbolLinkageID"),
        desc::Integer("movieRectLeft", 0).Range(-115200, 115200),
        desc::Integer("movieRectTop", 0).Range(-115200, 115200),
        desc::Integer("movieRectRight", 0).Range(-115200, 115200),
        desc::Integer("movieRectBottom", 0).Range(-115200, 115200),
        desc::Integer("playerVersion", 0).Min(0).Read(AttrDesc::kRequired).Write(AttrDesc::kWriteAlways),
        desc::Integer("dravelVersion", 0).Min(0).Read(AttrDesc::kRequired).Write(AttrDesc::kWriteAlways),
        desc::Bool("save", false),
        desc::Text("hashKey"),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMCompiledClipItem};
};

struct DOMBitmapItemDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMBitmapItem;
    static constexpr const char* const* kNames = kDOMBitmapItemAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMBitmapItem};
    static constexpr AttrDesc kRows[] = {
        ZD_MEDIA,
        desc::Bool("allowSmoothing", false),
        desc::Bool("useImportedJPEGData", true),
        desc::Bool("useDeblocking", false),
        desc::Enum("compressionType", kCompressionTypeValueNames, 0),
        desc::Enum("originalCompressionType", kCompressionTypeValueNames, 0),
        desc::Integer("quality", 80).Range(0, 100),
        desc::Text("href").Read(AttrDesc::kCopied),
        desc::Text("bitmapDataHRef").Read(AttrDesc::kCopied),
        ZD_FRAME_SIDE("frameLeft"),
        ZD_FRAME_SIDE("frameTop"),
        ZD_FRAME_SIDE("frameRight"),
        ZD_FRAME_SIDE("frameBottom"),
        desc::Bool("isJPEG", false).Write(AttrDesc::kNonZeroIsTrue),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMBitmapItem};
};

struct DOMSoundItemDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMSoundItem;
    static constexpr const char* const* kNames = kDOMSoundItemAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMSoundItem};
    static constexpr AttrDesc kRows[] = {
        ZD_MEDIA,
        desc::Text("href"),
        desc::Text("soundDataHRef"),
        desc::Text("deviceSoundHRef"),
        desc::Enum("format", kSoundFormatValueNames, 0),
        desc::Integer("sampleCount", 0),
        desc::Integer("exportFormat", -1),
        desc::Integer("exportBits", -1),
        desc::Integer("dataLength", 0),
        desc::Bool("exportNative", false),
        desc::Enum("cacheFormat", kSoundFormatValueNames, 0),
        desc::Integer("cachedSampleCount", 0),
        desc::Bool("use8kSampleRate", false),
        desc::Enum("compressionFormat", kCompressionFormatValueNames, 0),
        desc::Enum("originalCompressionFormat", kOriginalCompressionFormatValueNames, 0),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMSoundItem};
};

// The video item and its older form share one attribute-name array; the older form takes
// the names only the newer one passes without a report and drops them.
#define ZD_VIDEO_OWN                                                                               \
    desc::Text("videoDataHRef"), desc::Enum("videoType", kVideoTypeValueNames, 0),                 \
        desc::Real("fps", 0.0).Min(0.0), desc::Real("rate", 0.0).Min(0.0), desc::Integer("bits", 0), \
        desc::Real("channels", 1.0).Min(0.0), desc::Integer("width", 160).Range(0, 230400),        \
        desc::Integer("height", 120).Range(0, 230400), desc::Real("length", 0.0),                 \
        desc::Bool("isSpecial", false), desc::Bool("hasBundledDeviceVideo", false),                \
        desc::Text("bundledSourceFilepath"), desc::Text("bundledVideoData")

struct DOMVideoItemDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMVideoItem;
    static constexpr const char* const* kNames = kDOMVideoItemAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMVideoItem};
    static constexpr AttrDesc kRows[] = {ZD_MEDIA, desc::Text("href"), ZD_VIDEO_OWN};
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMVideoItem};
};

struct DOMVideoDeprecatedItemDesc : ElementDescBase {
    static constexpr int32_t kId = kvd_id::DOMVideoDeprecatedItem;
    static constexpr const char* const* kNames = kDOMVideoItemAttributeNames;
    static constexpr ElementForm kForms[] = {kKVDWord_StartDOMVideoDeprecatedItem};
    static constexpr AttrDesc kRows[] = {
        ZD_MEDIA,
        desc::Text("href"),
        desc::Ignored("videoDataHRef"),
        desc::Ignored("videoType"),
        desc::Ignored("fps"),
        desc::Ignored("rate"),
        desc::Ignored("bits"),
        desc::Ignored("channels"),
        desc::Ignored("width"),
        desc::Ignored("height"),
        desc::Ignored("length"),
        desc::Ignored("isSpecial"),
        desc::Ignored("hasBundledDeviceVideo"),
        desc::Ignored("bundledSourceFilepath"),
        desc::Ignored("bundledVideoData"),
    };
    static constexpr int16_t kJSXForms[] = {kJSXWord_StartDOMVideoDeprecatedItem};
};

#undef ZD_ITEM_NAME
#undef ZD_ITEM
#undef ZD_MEDIA
#undef ZD_SCALE_GRID
#undef ZD_SYMBOL
#undef ZD_SOURCE_ITEM_ID
#undef ZD_REQUIRED_VERSION
#undef ZD_COMPONENT
#undef ZD_FRAME_SIDE
#undef ZD_VIDEO_OWN

static_assert(CheckElement<DOMFolderItemDesc>(), "DOMFolderItem agrees with its forms");
static_assert(CheckElement<DOMFontItemDesc>(), "DOMFontItem agrees with its forms");
static_assert(CheckElement<DOMSymbolItemDesc>(), "DOMSymbolItem agrees with its forms");
static_assert(CheckElement<DOMComponentItemDesc>(), "DOMComponentItem agrees with its forms");
static_assert(CheckElement<DOMCompiledClipItemDesc>(), "DOMCompiledClipItem agrees with its forms");
static_assert(CheckElement<DOMBitmapItemDesc>(), "DOMBitmapItem agrees with its forms");
static_assert(CheckElement<DOMSoundItemDesc>(), "DOMSoundItem agrees with its forms");
static_assert(CheckElement<DOMVideoItemDesc>(), "DOMVideoItem agrees with its forms");
static_assert(CheckElement<DOMVideoDeprecatedItemDesc>(), "DOMVideoDeprecatedItem agrees with its forms");
static_assert(CheckJSXElement<DOMFolderItemDesc>(), "DOMFolderItem agrees with its JSX words");
static_assert(CheckJSXElement<DOMSymbolItemDesc>(), "DOMSymbolItem agrees with its JSX words");
static_assert(CheckJSXElement<DOMComponentItemDesc>(), "DOMComponentItem agrees with its JSX words");
static_assert(CheckJSXElement<DOMCompiledClipItemDesc>(), "DOMCompiledClipItem agrees with its JSX words");
static_assert(CheckJSXElement<DOMBitmapItemDesc>(), "DOMBitmapItem agrees with its JSX words");
static_assert(CheckJSXElement<DOMSoundItemDesc>(), "DOMSoundItem agrees with its JSX words");
static_assert(CheckJSXElement<DOMVideoItemDesc>(), "DOMVideoItem agrees with its JSX words");
static_assert(CheckJSXElement<DOMVideoDeprecatedItemDesc>(), "DOMVideoDeprecatedItem agrees with its JSX words");

}  // namespace

}  // namespace zent
