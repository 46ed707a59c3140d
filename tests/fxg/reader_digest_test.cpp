// Element checksums of an FXG read with digests on: main-suite word 11 on the parser handle
// and word 12 on the reader state while the host's handler runs. The expected values are MD5
// digests computed apart from the library (Python's hashlib) over the canonical bytes noted
// beside each case: element names, then the attributes that differ from their defaults,
// reals as 4-byte little-endian floats, codes and flags as one byte, colours as three.
#include <gtest/gtest.h>

#include <string>

#include "tests/fxg/reader_kit.h"

namespace {

using fxgt::Doc;

using CurrentProc = ZentrovaError* (*)(void**, const char**);
using LastProc = ZentrovaError* (*)(void*, const char**);

// A recording host that asks for the checksums when a given word is called.
struct ChecksumHost {
    host::FXGRecorder rec;
    void* parser = nullptr;
    int askAt = 0;      // the word during which to ask
    size_t nth = 0;     // at its nth call
    std::string current, last;  // the answers: the text, or "{category,code}"

    explicit ChecksumHost(int word, size_t n = 0) : askAt(word), nth(n) {
        rec.onCall = [this](const host::RecordedCall& c) -> ZentrovaError* {
            if (c.word == 2) parser = reinterpret_cast<void*>(static_cast<uintptr_t>(c.raw[0]));
            if (c.word == askAt && nth-- == 0) ask();
            return nullptr;
        };
    }

    static std::string Answer(ZentrovaError* e, const char* text) {
        if (e) return "{" + std::to_string(e->category) + "," + std::to_string(e->code) + "}";
        return text ? text : "(null)";
    }

    void ask() {
        const uint64_t* main = fxgt::MainSuite();
        const char* text = nullptr;
        ZentrovaError* e = reinterpret_cast<CurrentProc>(main[ZENTROVA_MAIN_GET_CURRENT_CHECKSUM])(
            reinterpret_cast<void**>(parser), &text);
        current = Answer(e, text);
        text = nullptr;
        // The state handle is the parser's first word.
        e = reinterpret_cast<LastProc>(main[ZENTROVA_MAIN_GET_LAST_CHECKSUM])(*reinterpret_cast<void**>(parser), &text);
        last = Answer(e, text);
    }

    ZentrovaError* read(const std::string& xml, uint32_t digestMode) {
        host::MemInputStream in(xml);
        return reinterpret_cast<Zentrova_ReadFXGProc>(fxgt::MainSuite()[ZENTROVA_MAIN_READ_FXG])(
            rec.table(), rec.context(), nullptr, nullptr, in.context(), in.procs(), digestMode);
    }
};

TEST(FXGReaderDigests, ElementChecksumsCoverTheSubtreeInCanonicalForm) {
    struct Case {
        const char* inner;
        int word;  // asked during this word's call (nth)
        size_t nth;
        const char* current;  // word 11: the innermost open element
        const char* last;     // word 12: the element closed last
    };
    const Case cases[] = {
        // "Rect" "width" 10f "height" 20f
        {"<Rect width=\"10\" height=\"20\"/>", zent::kFXGWord_EndRect, 0, "C8019DE01CF09911D60D3F5AA441F16E", "{2,39}"},
        // "Group" "x" 5f, then the Rect's bytes; its own checksum does not depend on the spelling
        {"<Group x=\"5\"><Rect width=\"10.0\" height=\"2e1\"/></Group>", zent::kFXGWord_EndGroup, 0,
         "E1AB008A6A5ADA25144428CC54BF7290", "C8019DE01CF09911D60D3F5AA441F16E"},
        // "fill" "SolidColor" "color" FF 00 00 (alpha 1 is the default)
        {"<Rect><fill><SolidColor color=\"#FF0000\" alpha=\"1\"/></fill></Rect>", zent::kFXGWord_EndRect, 0, nullptr,
         "DC97B493DA5876BDD415C5AE03C406BE"},
        // "Path" "winding" 01 "data" 'M' 1f 2f 'L' 3f 4f
        {"<Path winding=\"nonZero\" data=\"M 1,2 L 3 4\"/>", zent::kFXGWord_EndPath, 0,
         "CA456ECC8361B3AA75BE91E4FA4DD4BF", nullptr},
        // An instance: "Box" (its Definition's name) "x" 3f "scaleGridTop" 2f (not passed, checked)
        {"<Library><Definition name=\"Box\"><Group/></Definition></Library><Box x=\"3\" scaleGridTop=\"2\"/>",
         zent::kFXGWord_EndPlaceObject, 0, "B47A55F6462A2262586BDE632BAB47DD", nullptr},
        // "RichText" "fontFamily" "Arial" "fontSize" 14f "content" "p" "fontFamily" "Arial" "ab"
        {"<RichText fontSize=\"14\"><content><p>a b</p></content></RichText>", zent::kFXGWord_EndRichText, 0,
         "08A023E7A43DF0A6A6EDFFDA463D9FBC", nullptr},
        // "LinearGradient" "scaleY" 2f (reported, not passed) "rotation" 90f, "GradientEntry" "ratio"
        // 0f (always), "GradientEntry" "ratio" 1f "color" 00 00 FF
        {"<Rect><fill><LinearGradient scaleY=\"2\" rotation=\"90\"><GradientEntry ratio=\"0\"/>"
         "<GradientEntry ratio=\"1\" color=\"#0000FF\"/></LinearGradient></fill></Rect>",
         zent::kFXGWord_EndLinearGradient, 0, "50E3E8378762B509E4B1B64F5A9B2905", nullptr},
        // "GlowFilter" "blurX" 8f "quality" 2 (32 bits) "color" 00 FF 00 (the glow's default is red)
        {"<Rect><filters><GlowFilter blurX=\"8\" quality=\"2\" color=\"#00FF00\" alpha=\"1\"/></filters></Rect>",
         zent::kFXGWord_EndPropertyElement, 0, nullptr, "B9A72C62A60C5B0F8CF280BEB64DFCBF"},
        // "ColorTransform" "redMultiplier" 0.5f "greenOffset" -10f
        {"<Group><transform><Transform><colorTransform><ColorTransform redMultiplier=\"0.5\" greenOffset=\"-10\"/>"
         "</colorTransform></Transform></transform></Group>",
         zent::kFXGWord_EndPropertyElement, 0, nullptr, "EE7970F34E103BF2FCAA5158724F5BC2"},
        // "Graphic" "version" 2f "Rect"
        {"<Rect/>", zent::kFXGWord_EndGraphic, 0, "FF8CB99CA2DA36C9F43F612123FAAC47", nullptr},
        // Private content adds nothing: "Graphic" "version" 2f
        {"<Private><x:Note xmlns:x=\"urn:n\" x:a=\"1\">t</x:Note></Private>", zent::kFXGWord_EndGraphic, 0,
         "E637AF142C028D8F8EEC96C40834CD31", nullptr},
        // "Definition" "name" "Box" "Group" "Rect"
        {"<Library><Definition name=\"Box\"><Group><Rect/></Group></Definition></Library>",
         zent::kFXGWord_EndDefinition, 0, "F0D7BE1D1135C42C7584B682A51C9893", nullptr},
        // "BitmapImage" "source" "@Embed('a.png')" (double quotes made single) "width" 8f
        {"<BitmapImage source=\"@Embed(&quot;a.png&quot;)\" width=\"8\"/>", zent::kFXGWord_EndBitmapImage, 0,
         "6C83D67147105B7691725CF56EAB81A3", nullptr},
        // "ColorMatrixFilter" "matrix" and the twenty values as floats (not the identity)
        {"<Rect><filters><ColorMatrixFilter matrix=\"2,0,0,0,0,0,1,0,0,0,0,0,1,0,0,0,0,0,1,0\"/></filters></Rect>",
         zent::kFXGWord_EndPropertyElement, 0, nullptr, "B2E888FD9582535FB8B6B73BE3011ADD"},
        // Nothing closed since the Ellipse opened.
        {"<Rect/><Ellipse/>", zent::kFXGWord_EndEllipse, 0, nullptr, "{2,39}"},
    };
    for (const Case& c : cases) {
        ChecksumHost h(c.word, c.nth);
        h.read(Doc(c.inner), 1);
        ASSERT_NE(h.parser, nullptr);
        if (c.current) {
            EXPECT_EQ(h.current, c.current) << c.inner;
        }
        if (c.last) {
            EXPECT_EQ(h.last, c.last) << c.inner;
        }
    }
}

TEST(FXGReaderDigests, WithoutDigestsTheChecksumsAreNotAvailable) {
    ChecksumHost h(zent::kFXGWord_EndRect);
    h.read(Doc("<Group><Rect/><Rect/></Group>"), 0);
    EXPECT_EQ(h.current, "{1,28}");
    EXPECT_EQ(h.last, "{2,39}");
    // The read itself is the same with digests on.
    ChecksumHost on(zent::kFXGWord_EndRect);
    on.read(Doc("<Group><Rect/><Rect/></Group>"), 1);
    EXPECT_EQ(fxgt::Calls(on.rec), fxgt::Calls(h.rec));
}

}  // namespace
