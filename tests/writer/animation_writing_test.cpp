// Timelines, layers, frames, custom eases, sound envelopes, paths, edges and the morph
// elements as the writer writes them: exact bytes, the flag and default rules, the counters
// and the checks, every output re-parsed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/elements/geometry.h"
#include "core/elements/timelines.h"
#include "core/vocab/vocab.h"
#include "tests/writer/path_recorder.h"
#include "tests/writer/writer_kit.h"
#include "writer/export_keys.h"
#include "writer/geometry_pending.h"
#include "writer/path_strings.h"

namespace {

using namespace testw;
namespace prop = zent::kvdprop_id;

// A part writer (the first element is not checked against a parent) at a document version.
struct PartWriter : Writer {
    explicit PartWriter(int32_t version = 22) : Writer(false) {
        call<3>(zent::kExportSetKVDVersionKey, static_cast<const void*>(&version));
    }
};

// Word W's arguments at the element's defaults, as its rows give them.
template <class E>
FlatArgs Defaults(int word) {
    FlatArgs a(word);
    for (std::size_t i = 0; i < zent::RowCount<E>(); ++i) {
        const char* arg = zent::RowArg<E>(i);
        if (!arg || !zent::FormTakes<E>(word, i)) continue;
        const zent::AttrDesc& row = E::kRows[i];
        switch (row.kind) {
            case zent::AttrKind::text: a.text(arg, row.text); break;
            case zent::AttrKind::real: a.real(arg, row.number); break;
            case zent::AttrKind::colour: a.colour(arg, 0, 0, 0); break;
            case zent::AttrKind::point:
                a.number((std::string(arg) + ".x").c_str(), static_cast<int64_t>(row.number));
                a.number((std::string(arg) + ".y").c_str(), static_cast<int64_t>(row.number2));
                break;
            default: a.number(arg, static_cast<int64_t>(row.number)); break;
        }
    }
    return a;
}

// The first start tag of a part writer's output, without the root declarations.
std::string Tag(const std::string& out) {
    std::string s = out;
    const std::string decls = kRootDecls;
    const std::size_t at = s.find(decls);
    if (at != std::string::npos) s.erase(at, decls.size());
    return s;
}

TEST(AnimationWriting, LayersWriteTheirColourAndFlagsByLowByte) {
    struct Case {
        const char* arg;
        int64_t value;
        const char* written;
    } cases[] = {
        {"visible", 1, "<DOMLayer color=\"#000000\""},
        {"visible", 2, "<DOMLayer color=\"#000000\" visible=\"true\""},
        {"visible", 0, "<DOMLayer color=\"#000000\" visible=\"false\""},
        {"visible", 256, "<DOMLayer color=\"#000000\" visible=\"false\""},
        {"locked", 256, "<DOMLayer color=\"#000000\""},
        {"locked", 3, "<DOMLayer color=\"#000000\" locked=\"true\""},
        {"alphaPercent", 30, "<DOMLayer color=\"#000000\" alphaPercent=\"30\""},
        {"layerType", 2, "<DOMLayer color=\"#000000\" layerType=\"mask\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arg) + "=" + std::to_string(c.value));
        PartWriter w;
        FlatArgs a = Defaults<zent::DOMLayerDesc>(25);
        a.number(c.arg, c.value);
        EXPECT_EQ(R(CallWith<25>(w, a)), kOk);
        EXPECT_EQ(Tag(w.out()), c.written);
    }
    PartWriter w;
    FlatArgs a = Defaults<zent::DOMLayerDesc>(25);
    a.colour("color", 79, 79, 255).text("name", "Layer 1");
    EXPECT_EQ(R(CallWith<25>(w, a)), kOk);
    EXPECT_EQ(R(w.call<26>()), kOk);
    EXPECT_EQ(Tag(w.out()), "<DOMLayer name=\"Layer 1\" color=\"#4F4FFF\"/>");
}

TEST(AnimationWriting, FramesWriteTheirIndexAlwaysAndClampAcceleration) {
    struct Case {
        const char* arg;
        double value;
        const char* written;
        Rec result;
    } cases[] = {
        {"index", 0, "<DOMFrame index=\"0\"", kOk},
        {"acceleration", 150, "<DOMFrame index=\"0\" acceleration=\"100\"", W(3, 1)},
        {"acceleration", 0, "<DOMFrame index=\"0\"", kOk},
        {"motionTweenRotate", 0, "<DOMFrame index=\"0\" motionTweenRotate=\"none\"", kOk},
        {"motionTweenRotate", 1, "<DOMFrame index=\"0\"", kOk},
        {"outPoint44", 1073741823, "<DOMFrame index=\"0\"", kOk},
        {"motionTweenScale", 2, "<DOMFrame index=\"0\" motionTweenScale=\"true\"", kOk},
        {"soundEffect", 8, "", W(9, 3)},  // refused: nothing of the tag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        PartWriter w;
        FlatArgs a = Defaults<zent::DOMFrameDesc>(27);
        if (std::string(c.arg) == "acceleration")
            a.real(c.arg, c.value);
        else
            a.number(c.arg, static_cast<int64_t>(c.value));
        EXPECT_EQ(R(CallWith<27>(w, a)), c.result);
        EXPECT_EQ(Tag(w.out()), c.written);
    }
}

// The newer timeline form is written at every version the older one is; what only it
// carries is written below 2.1 too, with the warning of a newer form when it holds anything.
TEST(AnimationWriting, TimelineForms) {
    struct Case {
        int32_t version;
        const char* href;
        const char* written;
        Rec result;
    } cases[] = {
        {20, nullptr, "<DOMTimeline name=\"Scene 1\"", kOk},
        {20, "b.xml", "<DOMTimeline name=\"Scene 1\" hrefDataBindingsFile=\"b.xml\"", W(5, 1)},
        {21, "b.xml", "<DOMTimeline name=\"Scene 1\" hrefDataBindingsFile=\"b.xml\"", kOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        PartWriter w(c.version);
        FlatArgs a = Defaults<zent::DOMTimelineDesc>(203);
        a.text("name", "Scene 1").text("hrefDataBindingsFile", c.href);
        EXPECT_EQ(R(CallWith<203>(w, a)), c.result);
        EXPECT_EQ(R(w.call<204>()), kOk);
        EXPECT_EQ(Tag(w.out()), std::string(c.written) + "/>");
    }
    // Either end closes a timeline started by either form.
    PartWriter older(21);
    EXPECT_EQ(R(CallWith<23>(older, Defaults<zent::DOMTimelineDesc>(23).text("name", "a"))), kOk);
    EXPECT_EQ(R(older.call<204>()), kOk);
    PartWriter newer(21);
    EXPECT_EQ(R(CallWith<203>(newer, Defaults<zent::DOMTimelineDesc>(203).text("name", "a"))), kOk);
    EXPECT_EQ(R(newer.call<24>()), kOk);
    EXPECT_EQ(older.out(), newer.out());

    // A missing name fails before anything is written, at any version; an empty one is
    // written as it is, with a warning.
    PartWriter w(20);
    EXPECT_EQ(R(CallWith<203>(w, Defaults<zent::DOMTimelineDesc>(203).text("name", nullptr))), W(2, 3));
    EXPECT_EQ(w.out(), "");
    PartWriter empty(20);
    EXPECT_EQ(R(CallWith<203>(empty, Defaults<zent::DOMTimelineDesc>(203).text("name", ""))), W(7, 1));
    EXPECT_EQ(R(empty.call<204>()), kOk);
    EXPECT_EQ(Tag(empty.out()), "<DOMTimeline name=\"\"/>");
}

// A path's pieces become its data attribute: with EndPathData written with its blank, without
// it at the path's end.
TEST(AnimationWriting, PathData) {
    for (bool endData : {true, false}) {
        PartWriter w;
        const ZTRealRecord zero = Real(0), ten = Real(10);
        EXPECT_EQ(R(w.call<68>(static_cast<const char*>(nullptr), 0)), kOk);
        EXPECT_EQ(R(w.call<12>()), kOk);
        w.call<7>(&zero, &zero, 0u);
        w.call<8>(&ten, &zero, 0u, 0u);
        w.call<8>(&ten, &ten, 0u, 0u);
        w.call<11>();
        if (endData) {
            EXPECT_EQ(R(w.call<13>()), kOk);
        }
        EXPECT_EQ(R(w.call<69>()), kOk);
        EXPECT_EQ(Tag(w.out()), endData ? "<Path data=\"M0 0L10 0 10 10Z\" />" : "<Path data=\"M0 0L10 0 10 10Z\"/>");
        EXPECT_REPARSES(w.out());
    }
    // A text given whole is checked: a syntax error is 7, and the path stays open.
    PartWriter w;
    EXPECT_EQ(R(w.call<68>("10 10", 1)), W(7, 1));
    EXPECT_EQ(R(w.call<69>()), kOk);
    EXPECT_EQ(Tag(w.out()), "<Path winding=\"nonZero\"/>");
}

// A start text followed by pieces: the same segments are kept once, others beside the text.
TEST(AnimationWriting, PathTextAndPieces) {
    const ZTRealRecord zero = Real(0), ten = RealText(10, "10.0"), five = Real(5);
    struct Case {
        const char* text;
        bool sameSegments;
        const char* written;
    } cases[] = {
        {"M0,0 L 10 10", true, "<Path data=\"M0,0 L 10 10\" />"},
        {"M0 0L10 10", false, "<Path data=\"M0 0L10 10M0 0L5 5\" />"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PartWriter w;
        EXPECT_EQ(R(w.call<68>(c.text, 0)), kOk);
        w.call<12>();
        w.call<7>(&zero, &zero, 0u);
        if (c.sameSegments)
            w.call<8>(&ten, &ten, 0u, 0u);
        else
            w.call<8>(&five, &five, 0u, 0u);
        w.call<13>();
        w.call<69>();
        EXPECT_EQ(Tag(w.out()), c.written);
    }
}

TEST(AnimationWriting, EdgeStrings) {
    PartWriter w;
    EXPECT_EQ(R(w.call<16>(0, 0)), W(41, 1));  // outside an Edge: nothing appended
    EXPECT_EQ(R(w.call<123>(1u, 0u, 2u, static_cast<const char*>(nullptr), static_cast<const char*>(nullptr))),
              kOk);
    w.call<16>(0, 0);
    w.call<18>(2560, 0, 0, 1u);
    w.call<18>(2560, 2560, 0, 1u);
    EXPECT_EQ(R(w.call<124>()), kOk);
    EXPECT_EQ(Tag(w.out()), "<Edge fillStyle0=\"1\" strokeStyle=\"2\" edges=\"!0 0S1|10 0 10 10\"/>");

    struct Case {
        const char* edges;
        const char* cubics;
        Rec result;
        const char* written;
    } cases[] = {
        {"!0 0|10 10", "!0 0(;1 2 3 4 5 6);", kOk, "<Edge edges=\"!0 0|10 10\" cubics=\"!0 0(;1 2 3 4 5 6);\"/>"},
        {"!0 0|10", "!0 0(;1 2 3 4 5 6);", W(7, 1), "<Edge/>"},
        {"!0 0|10 10", "(", W(7, 1), "<Edge edges=\"!0 0|10 10\"/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edges);
        PartWriter e;
        EXPECT_EQ(R(e.call<123>(0u, 0u, 0u, c.edges, c.cubics)), c.result);
        EXPECT_EQ(R(e.call<124>()), kOk);
        EXPECT_EQ(Tag(e.out()), c.written);
        EXPECT_REPARSES(e.out());
    }
}

// An Edge's texts followed by pieces, as a copy through the reader gives them: pieces that
// repeat a text are kept once; pieces that stop short of it, differ from it or go past it are
// written beside it, each as it would be written alone. The edges and cubics are watched
// apart, so pieces of one never change how the other's are written.
TEST(AnimationWriting, EdgeTextsAndPieces) {
    const int32_t* none = nullptr;
    const int32_t ax = 256, ay = 512;
    const auto moveAndLine = [](PartWriter& w) {
        w.call<16>(0, 0);
        w.call<18>(2560, 2560, 0, 1u);
    };
    struct Case {
        const char* name;
        const char* edges;
        const char* cubics;
        std::function<void(PartWriter&)> pieces;
        const char* written;
    } cases[] = {
        {"edges repeated", "!0 0S1|10 10", nullptr,
         moveAndLine,
         "<Edge edges=\"!0 0S1|10 10\"/>"},
        {"edges stopping short", "!0 0S1|10 10|20 20", nullptr,
         moveAndLine,
         "<Edge edges=\"!0 0S1|10 10|20 20!0 0S1|10 10\"/>"},
        {"edges differing", "!0 0S1|10 10 20 20", nullptr,
         [](PartWriter& w) {
             w.call<16>(0, 0);
             w.call<18>(2560, 2560, 0, 1u);
             w.call<19>(2560, 5120, 256, 256, 1, 1u);
         },
         "<Edge edges=\"!0 0S1|10 10 20 20!0 0S1|10 10]10 20 1 1\"/>"},
        {"edges going past", "!0 0", nullptr,
         moveAndLine,
         "<Edge edges=\"!0 0!0 0S1|10 10\"/>"},
        {"cubics repeated", nullptr, "!0 0(;1 2 3 4 5 6);",
         [none](PartWriter& w) {
             w.call<17>(0, 0);
             w.call<14>(256, 512, 768, 1024, 1280, 1536, none, none);
             w.call<15>(none, none);
         },
         "<Edge cubics=\"!0 0(;1 2 3 4 5 6);\"/>"},
        {"cubics differing in the anchor", nullptr, "!0 0(;1 2 3 4 5 6);",
         [none, &ax, &ay](PartWriter& w) {
             w.call<17>(0, 0);
             w.call<14>(256, 512, 768, 1024, 1280, 1536, none, none);
             w.call<15>(&ax, &ay);
         },
         "<Edge cubics=\"!0 0(;1 2 3 4 5 6);!0 0(;1,2 3,4 5,6)1,2;\"/>"},
        {"edges written while cubics are watched", nullptr, "!0 0",
         [](PartWriter& w) {
             w.call<17>(0, 0);
             w.call<16>(0, 0);
             w.call<18>(256, 256, 0, 2u);
             w.call<17>(256, 256);
             w.call<18>(512, 512, 0, 2u);
         },
         "<Edge edges=\"!0 0S2|1 1 2 2\" cubics=\"!0 0!0 0!1 1\"/>"},
        {"both watched, both repeated", "!0 0S2|1 1", "!0 0",
         [](PartWriter& w) {
             w.call<17>(0, 0);
             w.call<16>(0, 0);
             w.call<18>(256, 256, 0, 2u);
         },
         "<Edge edges=\"!0 0S2|1 1\" cubics=\"!0 0\"/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PartWriter w;
        EXPECT_EQ(R(w.call<123>(0u, 0u, 0u, c.edges, c.cubics)), kOk);
        c.pieces(w);
        EXPECT_EQ(R(w.call<124>()), kOk);
        EXPECT_EQ(Tag(w.out()), c.written);
    }
}

// Long runs of pieces, whose text breaks lines: the edges written read back as the given
// text's segments, then, unless the pieces repeated it exactly, the pieces' own.
TEST(AnimationWriting, LongEdgePiecesBesideTheirText) {
    auto pieces = [](PartWriter& w, int count) {
        w.call<16>(0, 0);
        for (int k = 1; k <= count; ++k) w.call<18>(k * 257, k * 3, 0, k % 40 == 0 ? 2u : 1u);
    };
    auto edgesOf = [](const std::string& out) {
        const std::string tag = Tag(out), head = "<Edge edges=\"";
        return tag.substr(head.size(), tag.size() - head.size() - 3);
    };
    auto segments = [](const std::string& edges) {
        PathRecorder parsed;
        EXPECT_EQ(zent::ParseEdges(edges.data(), edges.size(), &parsed, parsed.table()), 0);
        return parsed.calls;
    };
    PartWriter alone;
    alone.call<123>(0u, 0u, 0u, static_cast<const char*>(nullptr), static_cast<const char*>(nullptr));
    pieces(alone, 200);
    alone.call<124>();
    const std::string text = edgesOf(alone.out());
    ASSERT_NE(text.find('\n'), std::string::npos);
    const std::vector<std::string> given = segments(text);
    for (int count : {200, 199, 201}) {
        SCOPED_TRACE(count);
        PartWriter w;
        EXPECT_EQ(R(w.call<123>(0u, 0u, 0u, text.c_str(), static_cast<const char*>(nullptr))), kOk);
        pieces(w, count);
        EXPECT_EQ(R(w.call<124>()), kOk);
        const std::string written = edgesOf(w.out());
        if (count == 200) {
            EXPECT_EQ(written, text);
            continue;
        }
        // The pieces' segments: the first count + 1 of the text's, and one more past it.
        std::vector<std::string> expected = given;
        expected.insert(expected.end(), given.begin(), given.begin() + std::min(count, 200) + 1);
        if (count == 201) expected.push_back("edgeLineTo(" + std::to_string(201 * 257) + ",603,0,1)");
        EXPECT_EQ(segments(written), expected);
    }
}

TEST(AnimationWriting, CustomEaseNeedsTwoPoints) {
    for (int points : {1, 2}) {
        SCOPED_TRACE(points);
        PartWriter w;
        EXPECT_EQ(R(w.call<110>(5)), kOk);
        const ZTRealRecord x = Real(200000), y = Real(0.5);
        for (int k = 0; k < points; ++k) EXPECT_EQ(R(w.call<66>(&x, &y)), W(3, 1));
        if (points == 1) {
            EXPECT_EQ(R(w.call<111>()), W(36, 2));
            EXPECT_EQ(Tag(w.out()), "<CustomEase target=\"all\">\n  <Point x=\"115200\" y=\"0.5\"/>");
        } else {
            EXPECT_EQ(R(w.call<111>()), kOk);
            EXPECT_REPARSES(w.out());
        }
    }
}

TEST(AnimationWriting, SoundEnvelopesLiveInFramesWithEightPoints) {
    PartWriter w;
    EXPECT_EQ(R(w.call<118>(0u, 0u, 0u)), W(13, 2));  // before any envelope
    w.state->error.clear();
    EXPECT_EQ(R(CallWith<27>(w, Defaults<zent::DOMFrameDesc>(27))), kOk);
    EXPECT_EQ(R(w.call<116>()), kOk);
    for (uint32_t k = 0; k < 8; ++k) EXPECT_EQ(R(w.call<118>(k, 0u, 0u)), kOk);
    EXPECT_EQ(R(w.call<118>(8u, 0u, 0u)), W(13, 2));
    w.state->error.clear();
    EXPECT_EQ(R(w.call<117>()), kOk);
    EXPECT_EQ(R(w.call<28>()), kOk);
    EXPECT_NE(w.out().find("<SoundEnvelopePoint mark44=\"7\"/>"), std::string::npos);
    EXPECT_EQ(w.out().find("mark44=\"8\""), std::string::npos);
    EXPECT_REPARSES(w.out());

    PartWriter outside;
    outside.call<123>(0u, 0u, 0u, static_cast<const char*>(nullptr), static_cast<const char*>(nullptr));
    EXPECT_EQ(R(outside.call<116>()), W(13, 2));
}

TEST(AnimationWriting, MorphElementsClampTheirPoints) {
    PartWriter w;
    FlatArgs segment = Defaults<zent::MorphSegmentDesc>(154);
    segment.number("startPointA.x", 30000000).number("fillIndex2", 0);
    EXPECT_EQ(R(CallWith<154>(w, segment)), W(3, 1));
    EXPECT_EQ(Tag(w.out()), "<MorphSegment startPointA=\"115200, 0\" fillIndex2=\"0\"");

    PartWriter s;
    EXPECT_EQ(R(s.call<152>(150, 3)), W(3, 1));
    EXPECT_EQ(Tag(s.out()), "<MorphShape acceleration=\"100\" mappingType=\"linear walk\"");

    PartWriter c;
    FlatArgs curves = Defaults<zent::MorphCurvesDesc>(158);
    curves.number("isLine", 2).number("anchorPointB.y", -384);
    EXPECT_EQ(R(CallWith<158>(c, curves)), kOk);
    EXPECT_EQ(Tag(c.out()), "<MorphCurves anchorPointB=\"0, -1.5\" isLine=\"true\"");

    PartWriter h;
    EXPECT_EQ(R(CallWith<115>(h, Defaults<zent::MorphHintDesc>(115))), kOk);
    EXPECT_EQ(Tag(h.out()), "<MorphHint/>");
}

}  // namespace

namespace {

// A foreign element (which the content model does not check) inside a Path or an Edge:
// before its start tag closes the parent's, the pending geometry goes into it (what the
// foreign start runs first), and an Edge takes no pieces after that.
TEST(AnimationWriting, ForeignChildOfPathOrEdge) {
    PartWriter p;
    p.call<68>("M0 0L1 1", 0);
    zent::FlushPendingGeometry(*p.state);
    EXPECT_EQ(R(p.call<69>()), kOk);
    EXPECT_EQ(Tag(p.out()), "<Path data=\"M0 0L1 1\"/>");

    PartWriter e;
    e.call<123>(0u, 0u, 0u, "!0 0|1 1", static_cast<const char*>(nullptr));
    e.call<17>(0, 0);
    zent::FlushPendingGeometry(*e.state);
    EXPECT_EQ(R(e.call<16>(5, 5)), W(41, 1));
    EXPECT_EQ(R(e.call<17>(5, 5)), W(41, 1));
    EXPECT_EQ(R(e.call<124>()), kOk);
    EXPECT_EQ(Tag(e.out()), "<Edge edges=\"!0 0|1 1\" cubics=\"!0 0\"/>");
    EXPECT_REPARSES(e.out());
}

}  // namespace
