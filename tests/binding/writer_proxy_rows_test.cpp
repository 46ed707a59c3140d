// The writer proxies' flat orders where they are not the parameters' own: each row calls one
// operation with distinct markers and reads, position by position, what the writer's table
// received. The positions are written down once here, from the documented orders; the proxies
// derive theirs from names, so a slot map that goes wrong shows up as a marker in the wrong
// place.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "binding_kit.h"
#include "host/fxg_recorder.h"
#include "host/jsx_recorder.h"
#include "host/kvd_recorder.h"
#include "host/tlf_kit.h"
#include "markers.h"
#include "proxy_fixture.h"

namespace binding_test {
namespace {

using Keys = std::vector<std::string>;

Keys Of(const std::string& prefix, std::initializer_list<const char*> fields) {
    Keys k;
    for (const char* f : fields) k.push_back(prefix + "." + f);
    return k;
}
Keys Cat(std::initializer_list<Keys> parts) {
    Keys k;
    for (const Keys& p : parts) k.insert(k.end(), p.begin(), p.end());
    return k;
}
Keys One(std::initializer_list<const char*> names) { return Keys(names.begin(), names.end()); }

const Keys kAccess = Of("access", {"accName", "description", "shortcut", "tabIndex", "silent", "forceSimple",
                                   "autoLabeling", "hasAccessibleData"});
const Keys kElementTail = Of("element", {"selected", "isInBackground", "referenceID", "privateDataID"});
const Keys kElementTailWithCache =
    Of("element", {"selected", "isInBackground", "cacheAsBitmap", "referenceID", "privateDataID"});
const Keys kRotation3D = One({"rotationX", "rotationY", "rotationZ", "centerPoint3DX", "centerPoint3DY", "centerPoint3DZ"});
const Keys kSymbolHead = Cat({One({"libraryItemName"}), Of("element", {"locked", "name"}), One({"symbolType", "blendMode"}),
                              Of("element", {"cacheAsBitmap"}), One({"matrix3D"}), kRotation3D,
                              One({"loop", "firstFrame", "trackAsMenu", "isExtensible", "animationSymbolMode",
                                   "animationFrameOffset"})});
const Keys kDocumentHead = Cat({Of("document", {"backgroundColor.red", "backgroundColor.green", "backgroundColor.blue",
                                                "backgroundAlpha", "width", "height", "frameRate", "currentTimeline"}),
                                One({"=\"\""}),
                                Of("document", {"kvdVersion", "creatorInfo", "platform", "versionInfo", "majorVersion",
                                                "minorVersion", "buildNumber", "gridSpacingX"})});
const Keys kDocumentV2 = Of("document", {"tabRulerVisible", "autoSaveEnabled", "autoSaveIntervalMinutes",
                                         "autoSaveHasPrompted", "scaleContentWithStage"});
const Keys kTextHead = Cat({Of("text", {"width", "height", "element.name", "element.locked", "top", "left", "autoExpand",
                                        "fontRenderingMode", "antiAliasSharpness", "antiAliasThickness",
                                        "localizationStringID"})});
const Keys kTextTail = Cat({kAccess, Of("text", {"element.selected", "element.isInBackground", "element.cacheAsBitmap",
                                                 "element.referenceID", "element.privateDataID", "includeOutlines"})});
const Keys kGroup12 = Of("attrs", {"rotation", "scaleX", "scaleY", "x", "y", "blendMode", "alpha", "id", "maskType",
                                   "visible", "luminosityInvert", "luminosityClip"});
const Keys kGrid = Of("attrs", {"scaleGridLeft", "scaleGridRight", "scaleGridTop", "scaleGridBottom"});
const Keys kStroke = Of("stroke", {"weight", "scaleMode", "caps", "pixelHinting", "joints", "miterLimit"});
const Keys kFilter = Of("common", {"blurX", "blurY", "quality", "knockout", "strength"});
const Keys kSymbolItemValues =
    Cat({One({"symbolType", "scaleGridLeft", "scaleGridTop", "scaleGridRight", "scaleGridBottom", "lastModified",
              "hasValidCenterPoint", "lastUniqueIdentifier", "isQuivComponent", "isSpriteSubclass",
              "transformCenterPoint.x", "transformCenterPoint.y"})});

// Positions from `from` on hold `keys`: 1-based, or for 0 and below counted from the end (0 is
// the last position, -1 the one before).
struct Expect {
    int from;
    Keys keys;
};

struct Row {
    const char* label;
    Shape shape;
    int32_t word;
    std::function<void(Proxies&, Markers&)> call;
    std::vector<Expect> expects;
    int flatCount = -1;  // checked when not -1
};

// The symbol-instance parameters, shared by the rows of both proxies.
struct SymbolArgs {
    zent::CKVAccessAttribGroup access;
    zent::CKVElementAttrs element;
    zent::CZTMatrix3D matrix;
    zent::CZTReal rotation[6];
    explicit SymbolArgs(Markers& m) {
        m.fill(access, "access");
        m.fill(element, "element");
        for (int k = 0; k < 16; ++k) matrix.values[k] = k;
        const char* names[] = {"rotationX", "rotationY", "rotationZ", "centerPoint3DX", "centerPoint3DY", "centerPoint3DZ"};
        for (int k = 0; k < 6; ++k) rotation[k] = m.real(names[k]);
    }
};
// What the recorder shows for the matrix values 0 to 15.
std::string MatrixShown() {
    std::string s;
    for (int k = 0; k < 16; ++k) s += (k ? " " : "") + std::to_string(k);
    return s;
}

#define ZB_SYMBOL_ARGS(m, a)                                                                                  \
    m.text("libraryItemName"), a.access, a.element, static_cast<int32_t>(m.number("symbolType")),            \
        static_cast<int32_t>(m.number("blendMode")), &a.matrix, a.rotation[0], a.rotation[1], a.rotation[2], \
        a.rotation[3], a.rotation[4], a.rotation[5], static_cast<int32_t>(m.number("loop")),                 \
        m.number("firstFrame"), m.flag("trackAsMenu"), m.flag("isExtensible"), m.text("animationSymbolMode"), \
        m.text("animationFrameOffset")

template <class Text, class P>
void CallInputText(P& proxy, Markers& m) {
    auto text = m.make<zent::CKVDDOMTextAbstract>("text");
    auto access = m.make<zent::CKVAccessAttribGroup>("access");
    proxy.startDOMInputTextV2(text, access, m.number("maxCharacters"), m.flag("scrollable"), m.flag("border"),
                              m.text("variableName"), m.flag("renderAsHTML"), static_cast<int32_t>(m.number("lineType")));
}

template <class P>
void CallOval(P& proxy, Markers& m) {
    auto element = m.make<zent::CKVElementAttrs>("element");
    proxy.startDOMOvalObject(m.real("objectWidth"), m.real("objectHeight"), m.real("x"), m.real("y"), element,
                             m.flag("closePath"), m.real("startAngle"), m.real("endAngle"), m.real("innerRadius"));
}
const Keys kOvalKeys = Cat({One({"objectWidth", "objectHeight", "x", "y"}), Of("element", {"name", "locked"}),
                            One({"closePath", "startAngle", "endAngle", "innerRadius"}), kElementTailWithCache});

template <class P>
void CallComponentItem(P& proxy, Markers& m, bool withSource) {
    auto item = m.make<zent::CKVDDOMItem>("item");
    auto properties = m.make<zent::CKVItemPropsAtts>("properties");
    auto args = std::make_tuple(static_cast<int32_t>(m.number("symbolType")), m.real("scaleGridLeft"),
                                m.real("scaleGridTop"), m.real("scaleGridRight"), m.real("scaleGridBottom"),
                                m.number("lastModified"), m.flag("hasValidCenterPoint"), m.number("lastUniqueIdentifier"),
                                m.flag("isQuivComponent"), m.flag("isSpriteSubclass"), m.point("transformCenterPoint"));
    std::apply(
        [&](auto&&... a) {
            if constexpr (std::is_same_v<P, zent::ZKVDWriterHandler>) {
                if (withSource)
                    proxy.startDOMComponentItemV2(item, properties, a..., m.text("sourceItemID"));
                else
                    proxy.startDOMComponentItem(item, properties, a...);
            } else {
                proxy.startDOMComponentItem(item, properties, a..., m.text("sourceItemID"));
            }
        },
        args);
}

zent::CTLFTextLeafAttrs Leaf(Markers& m, uint32_t keyword, bool percent) {
    auto leaf = m.make<zent::CTLFTextLeafAttrs>("leaf");
    leaf.baselineShiftKeyword = keyword;
    leaf.baselineShift.isPercent = percent;
    return leaf;
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    // ---- document proxy ----
    rows.push_back({"startDOMDocument: the empty text at 9, kvdVersion at 10", Shape::kKVD, 21,
                    [](Proxies& p, Markers& m) {
                        auto d = m.make<zent::CKVDocumentAttributes>("document");
                        p.kvd->startDOMDocument(d, m.make<zent::CKVAccessAttribGroup>("access"));
                    },
                    {{1, kDocumentHead}, {-7, kAccess}}});
    rows.push_back({"startDOMDocumentV2: five fields after the access fields", Shape::kKVD, 201,
                    [](Proxies& p, Markers& m) {
                        auto d = m.make<zent::CKVDocumentAttributes2>("document");
                        p.kvd->startDOMDocumentV2(d, m.make<zent::CKVAccessAttribGroup>("access"));
                    },
                    {{1, kDocumentHead}, {-12, Cat({kAccess, kDocumentV2})}}});
    rows.push_back({"startDOMDocumentV3: then filetypeGUID, filetypeName", Shape::kKVD, 224,
                    [](Proxies& p, Markers& m) {
                        auto d = m.make<zent::CKVDocumentAttributes3>("document");
                        p.kvd->startDOMDocumentV3(d, m.make<zent::CKVAccessAttribGroup>("access"));
                    },
                    {{1, kDocumentHead}, {-14, Cat({kAccess, kDocumentV2, Of("document", {"filetypeGUID", "filetypeName"})})}}});
    rows.push_back({"startDOMSymbolInstance", Shape::kKVD, 53,
                    [](Proxies& p, Markers& m) {
                        SymbolArgs a(m);
                        p.kvd->startDOMSymbolInstance(ZB_SYMBOL_ARGS(m, a));
                    },
                    {{1, Cat({kSymbolHead, kAccess, kElementTail})}}, 31});
    rows.push_back({"startDOMComponentInstance: then uniqueID", Shape::kKVD, 51,
                    [](Proxies& p, Markers& m) {
                        SymbolArgs a(m);
                        p.kvd->startDOMComponentInstance(ZB_SYMBOL_ARGS(m, a), static_cast<int32_t>(m.number("uniqueID")));
                    },
                    {{1, Cat({kSymbolHead, kAccess, kElementTail, One({"uniqueID"})})}}, 32});
    rows.push_back({"startDOMSymbolInstanceV2: the three flags before access", Shape::kKVD, 211,
                    [](Proxies& p, Markers& m) {
                        SymbolArgs a(m);
                        p.kvd->startDOMSymbolInstanceV2(ZB_SYMBOL_ARGS(m, a), m.flag("exportAsBitmap"), m.flag("bits32"),
                                                        m.flag("isVisible"));
                    },
                    {{1, Cat({kSymbolHead, One({"exportAsBitmap", "bits32", "isVisible"}), kAccess, kElementTail})}}, 34});
    rows.push_back({"startDOMComponentInstanceV2: uniqueID last", Shape::kKVD, 213,
                    [](Proxies& p, Markers& m) {
                        SymbolArgs a(m);
                        p.kvd->startDOMComponentInstanceV2(ZB_SYMBOL_ARGS(m, a), static_cast<int32_t>(m.number("uniqueID")),
                                                           m.flag("exportAsBitmap"), m.flag("bits32"), m.flag("isVisible"));
                    },
                    {{1, Cat({kSymbolHead, One({"exportAsBitmap", "bits32", "isVisible"}), kAccess, kElementTail,
                              One({"uniqueID"})})}},
                    35});
    rows.push_back({"startDOMCompiledClipInstance", Shape::kKVD, 49,
                    [](Proxies& p, Markers& m) {
                        auto access = m.make<zent::CKVAccessAttribGroup>("access");
                        auto element = m.make<zent::CKVElementAttrs>("element");
                        p.kvd->startDOMCompiledClipInstance(m.text("libraryItemName"), access, element,
                                                            static_cast<int32_t>(m.number("uniqueID")),
                                                            static_cast<int32_t>(m.number("blendMode")), m.flag("isVisible"));
                    },
                    {{1, Cat({One({"libraryItemName"}), Of("element", {"name", "locked"}), kAccess, kElementTailWithCache,
                              One({"uniqueID", "blendMode", "isVisible"})})}},
                    19});
    rows.push_back({"startDOMOvalObject", Shape::kKVD, 59, [](Proxies& p, Markers& m) { CallOval(*p.kvd, m); },
                    {{1, kOvalKeys}}, 15});
    rows.push_back({"startDOMRectangleObject", Shape::kKVD, 61,
                    [](Proxies& p, Markers& m) {
                        auto element = m.make<zent::CKVElementAttrs>("element");
                        p.kvd->startDOMRectangleObject(m.real("objectWidth"), m.real("objectHeight"), m.real("x"),
                                                       m.real("y"), element, m.flag("lockFlag"), m.real("topLeftRadius"),
                                                       m.real("topRightRadius"), m.real("bottomLeftRadius"),
                                                       m.real("bottomRightRadius"));
                    },
                    {{1, Cat({One({"objectWidth", "objectHeight", "x", "y"}), Of("element", {"name", "locked"}),
                              One({"lockFlag", "topLeftRadius", "topRightRadius", "bottomLeftRadius", "bottomRightRadius"}),
                              kElementTailWithCache})}},
                    16});
    rows.push_back({"startDOMInputTextV2", Shape::kKVD, 198,
                    [](Proxies& p, Markers& m) { CallInputText<void>(*p.kvd, m); },
                    {{1, Cat({kTextHead, One({"maxCharacters", "scrollable", "border", "variableName", "renderAsHTML",
                                              "lineType"}),
                              kTextTail})}},
                    31});
    rows.push_back({"startDOMDynamicTextV2: isSelectable in place of maxCharacters", Shape::kKVD, 199,
                    [](Proxies& p, Markers& m) {
                        auto text = m.make<zent::CKVDDOMTextAbstract>("text");
                        auto access = m.make<zent::CKVAccessAttribGroup>("access");
                        p.kvd->startDOMDynamicTextV2(text, access, m.flag("isSelectable"), m.flag("scrollable"),
                                                     m.flag("border"), m.text("variableName"), m.flag("renderAsHTML"),
                                                     static_cast<int32_t>(m.number("lineType")));
                    },
                    {{1, Cat({kTextHead, One({"isSelectable", "scrollable", "border", "variableName", "renderAsHTML",
                                              "lineType"}),
                              kTextTail})}},
                    31});
    rows.push_back({"startDOMStaticTextV2", Shape::kKVD, 200,
                    [](Proxies& p, Markers& m) {
                        auto text = m.make<zent::CKVDDOMTextAbstract>("text");
                        auto access = m.make<zent::CKVAccessAttribGroup>("access");
                        p.kvd->startDOMStaticTextV2(text, access, static_cast<int32_t>(m.number("orientation")),
                                                    m.flag("isSelectable"));
                    },
                    {{1, Cat({kTextHead, One({"orientation", "isSelectable"}), kTextTail})}}, 27});
    rows.push_back({"startDOMComponentItem: item, the symbol values, properties", Shape::kKVD, 35,
                    [](Proxies& p, Markers& m) { CallComponentItem(*p.kvd, m, false); },
                    {{16, kSymbolItemValues}, {1, Of("item", {"name"})}}, 15 + 12 + 21});
    rows.push_back({"startDOMComponentItemV2: sourceItemID last", Shape::kKVD, 220,
                    [](Proxies& p, Markers& m) { CallComponentItem(*p.kvd, m, true); },
                    {{16, kSymbolItemValues}, {0, One({"sourceItemID"})}}, 15 + 12 + 21 + 1});
    rows.push_back({"startLinearGradient: no focalPointRatio", Shape::kKVD, 72,
                    [](Proxies& p, Markers& m) {
                        p.kvd->startLinearGradient(m.make<zent::CZTGradient>("gradient"), m.number("colorReferenceID"));
                    },
                    {{1, Cat({Of("gradient", {"spreadMethod", "interpolationMethod"}), One({"colorReferenceID"})})}}, 3});
    rows.push_back({"startBlurFilter: no knockout or strength", Shape::kKVD, 79,
                    [](Proxies& p, Markers& m) { p.kvd->startBlurFilter(m.make<zent::CKVDFilterCommon>("filter")); },
                    {{1, Of("filter", {"blurX", "blurY", "quality", "isEnabled"})}}, 4});
    rows.push_back({"edgeLineTo: style 5 from true, false, true", Shape::kKVD, 18,
                    [](Proxies& p, Markers& m) {
                        p.kvd->edgeLineTo(static_cast<int32_t>(m.number("x")), static_cast<int32_t>(m.number("y")),
                                          m.flag("alternateForm"), true, false, true);
                    },
                    {{1, One({"x", "y", "alternateForm", "=5"})}}, 4});
    rows.push_back({"edgeQuadraticCurveTo: style 6 from false, true, true", Shape::kKVD, 19,
                    [](Proxies& p, Markers& m) {
                        p.kvd->edgeQuadraticCurveTo(static_cast<int32_t>(m.number("x1")), static_cast<int32_t>(m.number("y1")),
                                                    static_cast<int32_t>(m.number("x2")), static_cast<int32_t>(m.number("y2")),
                                                    m.flag("alternateForm"), false, true, true);
                    },
                    {{1, One({"x1", "y1", "x2", "y2", "alternateForm", "=6"})}}, 6});
    rows.push_back({"startForeignElement (word 194): prefix at 3, namespaceURI at 4", Shape::kKVD, 194,
                    [](Proxies& p, Markers& m) {
                        p.kvd->startForeignElement(m.text("localName"), nullptr, m.text("prefix"), m.text("namespaceURI"));
                    },
                    {{1, One({"localName", "=(null)", "prefix", "namespaceURI"})}}, 4});
    // ---- JSX proxy ----
    rows.push_back({"JSX startDOMDocument: the five later fields after access", Shape::kJSX, 21,
                    [](Proxies& p, Markers& m) {
                        auto d = m.make<zent::CKVDocumentAttributes3>("document");
                        p.jsx->startDOMDocument(d, m.make<zent::CKVAccessAttribGroup>("access"));
                    },
                    {{1, kDocumentHead}, {-12, Cat({kAccess, kDocumentV2})}}});
    rows.push_back({"JSX startDOMSymbolInstance: depth then keepOnStage at 35 and 36", Shape::kJSX, 53,
                    [](Proxies& p, Markers& m) {
                        SymbolArgs a(m);
                        p.jsx->startDOMSymbolInstance(ZB_SYMBOL_ARGS(m, a), m.flag("exportAsBitmap"), m.flag("bits32"),
                                                      m.flag("isVisible"), m.flag("keepOnStage"), m.number("depth"));
                    },
                    {{1, Cat({kSymbolHead, One({"exportAsBitmap", "bits32", "isVisible"}), kAccess, kElementTail}),},
                     {35, One({"depth", "keepOnStage"})}},
                    36});
    rows.push_back({"JSX startDOMComponentInstance: uniqueID last", Shape::kJSX, 51,
                    [](Proxies& p, Markers& m) {
                        SymbolArgs a(m);
                        p.jsx->startDOMComponentInstance(ZB_SYMBOL_ARGS(m, a), static_cast<int32_t>(m.number("uniqueID")),
                                                         m.flag("exportAsBitmap"), m.flag("bits32"), m.flag("isVisible"));
                    },
                    {{1, Cat({kSymbolHead, One({"exportAsBitmap", "bits32", "isVisible"}), kAccess, kElementTail,
                              One({"uniqueID"})})}},
                    35});
    rows.push_back({"JSX startDOMCompiledClipInstance: ends with uniqueID", Shape::kJSX, 49,
                    [](Proxies& p, Markers& m) {
                        auto access = m.make<zent::CKVAccessAttribGroup>("access");
                        auto element = m.make<zent::CKVElementAttrs>("element");
                        p.jsx->startDOMCompiledClipInstance(m.text("libraryItemName"), access, element,
                                                            static_cast<int32_t>(m.number("uniqueID")));
                    },
                    {{1, Cat({One({"libraryItemName"}), Of("element", {"name", "locked"}), kAccess, kElementTailWithCache,
                              One({"uniqueID"})})}},
                    17});
    rows.push_back({"JSX startDOMOvalObject", Shape::kJSX, 59, [](Proxies& p, Markers& m) { CallOval(*p.jsx, m); },
                    {{1, kOvalKeys}}, 15});
    rows.push_back({"JSX startDOMInputTextV2", Shape::kJSX, 198,
                    [](Proxies& p, Markers& m) { CallInputText<void>(*p.jsx, m); },
                    {{1, Cat({kTextHead, One({"maxCharacters", "scrollable", "border", "variableName", "renderAsHTML",
                                              "lineType"}),
                              kTextTail})}},
                    31});
    rows.push_back({"JSX startDOMComponentItem: sourceItemID last", Shape::kJSX, 35,
                    [](Proxies& p, Markers& m) { CallComponentItem(*p.jsx, m, true); },
                    {{16, kSymbolItemValues}, {0, One({"sourceItemID"})}}, 15 + 12 + 21 + 1});
    // ---- FXG proxy ----
    rows.push_back({"FXG startGraphic: the grid, the view, then three group fields", Shape::kFXG, 11,
                    [](Proxies& p, Markers& m) {
                        auto g = m.make<zent::CFXGGroupAttributes>("attrs");
                        p.fxg->startGraphic(g, m.real("version"), m.real("viewHeight"), m.real("viewWidth"), nullptr);
                    },
                    {{1, Cat({kGrid, One({"version", "viewHeight", "viewWidth"}),
                              Of("attrs", {"maskType", "luminosityInvert", "luminosityClip"}), One({"=(null)"})})}},
                    11});
    rows.push_back({"FXG startPath: twelve group values", Shape::kFXG, 13,
                    [](Proxies& p, Markers& m) {
                        auto g = m.make<zent::CFXGGroupAttributes>("attrs");
                        p.fxg->startPath(g, static_cast<int32_t>(m.number("winding")), m.text("data"), nullptr);
                    },
                    {{1, Cat({kGroup12, One({"winding", "data", "=(null)"})})}}, 15});
    rows.push_back({"FXG startGroup: sixteen, the grid last", Shape::kFXG, 29,
                    [](Proxies& p, Markers& m) {
                        auto g = m.make<zent::CFXGGroupAttributes>("attrs");
                        p.fxg->startGroup(g, nullptr);
                    },
                    {{1, Cat({kGroup12, kGrid})}}, 17});
    rows.push_back({"FXG startLinearGradient: reals before codes, no scaleY or focalPointRatio", Shape::kFXG, 32,
                    [](Proxies& p, Markers& m) { p.fxg->startLinearGradient(m.make<zent::CRNGradient>("gradient"), nullptr); },
                    {{1, Of("gradient", {"x", "y", "scaleX", "rotation", "spreadMethod", "interpolationMethod"})}}, 7});
    rows.push_back({"FXG startRadialGradient: reals before codes", Shape::kFXG, 34,
                    [](Proxies& p, Markers& m) { p.fxg->startRadialGradient(m.make<zent::CRNGradient>("gradient"), nullptr); },
                    {{1, Of("gradient", {"x", "y", "scaleX", "scaleY", "rotation", "spreadMethod", "interpolationMethod",
                                         "focalPointRatio"})}},
                    9});
    rows.push_back({"FXG addSolidColorStroke: the stroke before the colour", Shape::kFXG, 38,
                    [](Proxies& p, Markers& m) {
                        auto s = m.make<zent::CRNStrokeAttr>("stroke");
                        p.fxg->addSolidColorStroke(s, m.colour("color"), m.real("alpha"), nullptr);
                    },
                    {{1, Cat({kStroke, One({"color.red", "color.green", "color.blue", "alpha"})})}}, 11});
    rows.push_back({"FXG startLinearGradientStroke", Shape::kFXG, 39,
                    [](Proxies& p, Markers& m) {
                        auto s = m.make<zent::CRNStrokeAttr>("stroke");
                        p.fxg->startLinearGradientStroke(s, m.make<zent::CRNGradient>("gradient"), nullptr);
                    },
                    {{1, Cat({kStroke, Of("gradient", {"x", "y", "scaleX", "rotation", "spreadMethod",
                                                        "interpolationMethod"})})}},
                    13});
    rows.push_back({"FXG addDropShadowFilter: the common settings first", Shape::kFXG, 48,
                    [](Proxies& p, Markers& m) {
                        auto c = m.make<zent::CZTFilterCommon>("common");
                        p.fxg->addDropShadowFilter(c, m.colour("color"), m.real("alpha"), m.real("angle"),
                                                   m.real("distance"), m.flag("hideObject"), m.flag("inner"), nullptr);
                    },
                    {{1, Cat({kFilter, One({"color.red", "color.green", "color.blue", "alpha", "angle", "distance",
                                            "hideObject", "inner"})})}},
                    14});
    rows.push_back({"FXG startRichText: 12 + 19 + 13 + reserved 0 + 35 + width, height, priv", Shape::kFXG, 23,
                    [](Proxies& p, Markers& m) {
                        auto g = m.make<zent::CFXGGroupAttributes>("attrs");
                        auto flow = m.make<zent::CTLFTextFlowAttrs>("flow");
                        auto para = m.make<zent::CTLFParagraphAttrs>("paragraph");
                        p.fxg->startRichText(g, flow, para, Leaf(m, 0, true), m.real("width"), m.real("height"), nullptr);
                    },
                    {{1, kGroup12},
                     {13, Of("flow", {"blockProgression", "paddingLeftKeyword", "paddingLeft"})},
                     {31, Of("flow", {"verticalAlign"})},
                     {32, Of("paragraph", {"textAlign"})},
                     {44, Of("paragraph", {"tabStops"})},
                     {45, One({"=0"})},
                     {46, Of("leaf", {"fontFamily", "fontSize"})},
                     {-2, One({"width", "height", "=(null)"})}},
                    12 + 19 + 13 + 1 + 35 + 3});
    // ---- TLF proxy ----
    rows.push_back({"TLF startTextFlow: 81 values", Shape::kTLF, 3,
                    [](Proxies& p, Markers& m) {
                        auto g = m.make<zent::CFXGGroupAttributes>("attrs");
                        auto flow = m.make<zent::CTLFTextFlowAttrs>("flow");
                        auto para = m.make<zent::CTLFParagraphAttrs>("paragraph");
                        p.tlf->startTextFlow(g, flow, para, Leaf(m, 0, false), nullptr);
                    },
                    {{1, kGroup12},
                     {13, Of("flow", {"blockProgression"})},
                     {32, Of("paragraph", {"textAlign"})},
                     {44, Of("paragraph", {"tabStops"})},
                     {45, One({"=0"})},
                     {46, Of("leaf", {"fontFamily", "fontSize"})},
                     {0, One({"=(null)"})}},
                    81});
    rows.push_back({"TLF addImg: leaf, then the sizes as keyword, real, flag", Shape::kTLF, 24,
                    [](Proxies& p, Markers& m) {
                        auto leaf = Leaf(m, 7, false);
                        p.tlf->addImg(leaf, static_cast<int32_t>(m.number("widthKeyword")), m.percent("width"),
                                      static_cast<int32_t>(m.number("heightKeyword")), m.percent("height"),
                                      m.text("source"), nullptr);
                    },
                    {{1, One({"=0"})},
                     {2, Of("leaf", {"fontFamily", "fontSize"})},
                     {-7, One({"widthKeyword", "width", "widthPercent", "heightKeyword", "height", "heightPercent", "source",
                               "=(null)"})}},
                    36 + 8});
    return rows;
}

using ProxyRows = ProxyFixture;

TEST_F(ProxyRows, FlatOrdersAsDocumented) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.label);
        Markers m;
        host::RecorderBase& rec = recorder(row.shape);
        rec.clear();
        row.call(proxies, m);
        ASSERT_EQ(rec.calls.size(), 1u) << rec.wordList();
        const host::RecordedCall& call = rec.calls[0];
        EXPECT_EQ(call.word, row.word);
        const int count = static_cast<int>(call.args.size());
        if (row.flatCount >= 0) {
            EXPECT_EQ(count, row.flatCount);
        }
        for (const Expect& e : row.expects) {
            const int from = e.from > 0 ? e.from : count + e.from;
            for (size_t k = 0; k < e.keys.size(); ++k) {
                const std::string& key = e.keys[k];
                const int at = from + static_cast<int>(k);
                const std::string want = key[0] == '=' ? (key == "=\"\"" ? "" : key.substr(1))
                                         : key == "matrix3D" ? MatrixShown()
                                                             : m[key];
                EXPECT_EQ(call.flat(at), want) << "flat " << at << " (" << call.op->argNames[at - 1] << ") should be " << key;
            }
        }
    }
}

// The baseline-shift code: the keyword when non-zero, else 0x3fffffff for a percentage, else 0.
TEST_F(ProxyRows, BaselineShiftCode) {
    struct Case {
        uint32_t keyword;
        bool percent;
        const char* code;
    } cases[] = {{0, true, "1073741823"}, {0, false, "0"}, {5, true, "5"}, {5, false, "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.keyword) + (c.percent ? " %" : ""));
        Markers m;
        tlfRec.clear();
        fxgRec.clear();
        auto leaf = Leaf(m, c.keyword, c.percent);
        proxies.tlf->startSpan(leaf, nullptr, false);
        auto g = m.make<zent::CFXGGroupAttributes>("attrs");
        proxies.fxg->startRichText(g, zent::CTLFTextFlowAttrs(), zent::CTLFParagraphAttrs(), leaf, 1.0, 2.0, nullptr);
        ASSERT_EQ(tlfRec.calls.size(), 1u);
        ASSERT_EQ(fxgRec.calls.size(), 1u);
        EXPECT_EQ(tlfRec.calls[0].arg("baselineShiftKeyword"), c.code);
        EXPECT_EQ(fxgRec.calls[0].arg("baselineShiftKeyword"), c.code);
        EXPECT_EQ(tlfRec.calls[0].arg("baselineShift"), m["leaf.baselineShift"]);
    }
}

// The colour matrix reaches the writer as the record's own twenty numbers.
TEST_F(ProxyRows, ColourMatrixPassedAsItIs) {
    zent::CRNColorMatrix matrix;
    matrix.matrix[3] = 7.0;
    proxies.fxg->addColorMatrixFilter(matrix, nullptr);
    ASSERT_EQ(fxgRec.calls.size(), 1u);
    EXPECT_EQ(fxgRec.calls[0].raw[0], reinterpret_cast<uint64_t>(&matrix.matrix[0]));
}

}  // namespace
}  // namespace binding_test
