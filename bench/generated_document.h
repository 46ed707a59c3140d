// A generated DOMDocument.xml of about 5 MB, the same bytes on every run: timelines of
// layers of keyframes, each with a shape (fills, a stroke, edges), a symbol instance and a
// static text with its runs, a motion tween's raw XML now and then; more than half of its
// bytes in attributes, indented as documents are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace bench {

namespace generated {

// A lower bound, 5242880 bytes: the size is tested between layers, so the finished document runs
// somewhat past it.
constexpr std::size_t kDocumentBytes = 5u << 20;

// The same sequence on every run: the counts of two runs are of the same bytes.
class Numbers {
public:
    // A linear congruential step that relies on unsigned 64-bit wraparound. The top 31 bits are
    // returned because the low bits of such a generator repeat after short periods.
    uint32_t next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state_ >> 33);
    }
    // Gives 0 to n - 1. n must be positive, as zero would divide by zero; the result fits an int
    // because next() stays below 2^31.
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

private:
    // Changing this seed, or adding, removing or reordering a draw anywhere below, changes the
    // document's bytes and makes earlier measurements incomparable.
    uint64_t state_ = 0x2545F4914F6CDD1Dull;
};

// An edge coordinate as documents hold them: mostly whole decimal numbers, now and then
// with a fraction, some in the hexadecimal fixed form.
inline void AppendCoordinate(std::string& s, Numbers& n) {
    // From -2000 to 9999.
    const int v = n.below(12000) - 2000;
    // Of ten values, 0 to 5 give a whole number, 6 and 7 one decimal place, 8 and 9 the
    // hexadecimal form.
    const int form = n.below(10);
    char text[24];
    if (form < 6) {
        std::snprintf(text, sizeof text, "%d", v);
    } else if (form < 8) {
        std::snprintf(text, sizeof text, "%d.%d", v, n.below(10));
    } else {
        // The hexadecimal form is written from the magnitude, so -2000 starts "#7D0." and is
        // followed by two fraction digits.
        std::snprintf(text, sizeof text, "#%X.%02X", static_cast<unsigned>(v < 0 ? -v : v), n.below(256));
    }
    s += text;
}

// Two separate statements, so the first coordinate is drawn before the second.
inline void AppendPoint(std::string& s, Numbers& n) {
    AppendCoordinate(s, n);
    s += ' ';
    AppendCoordinate(s, n);
}

// Starts with "!" and a point, then adds 6 to 17 segments. Of eight kinds, one writes "S" with a
// digit from 1 to 6, three write "|" and one point, and four write "[" and two points.
inline std::string EdgeText(Numbers& n) {
    std::string s = "!";
    AppendPoint(s, n);
    const int segments = 6 + n.below(12);
    for (int k = 0; k < segments; ++k) {
        const int kind = n.below(8);
        if (kind == 0) {
            s += "S" + std::to_string(1 + n.below(6));
        } else if (kind < 4) {
            s += '|';
            AppendPoint(s, n);
        } else {
            s += '[';
            AppendPoint(s, n);
            s += ' ';
            AppendPoint(s, n);
        }
    }
    return s;
}

// Decimal(n, 800, 2) ranges from "0.00" to "799.99"; with places 0 there is no point at all. The
// fraction is drawn digit by digit, which keeps its leading zeros.
inline std::string Decimal(Numbers& n, int whole, int places) {
    std::string s = std::to_string(n.below(whole));
    if (places > 0) {
        s += '.';
        for (int k = 0; k < places; ++k) s += static_cast<char>('0' + n.below(10));
    }
    return s;
}

inline std::string Colour(Numbers& n) {
    char text[8];
    // The mask holds the value to six digits: with "#" and the terminating null that fills the
    // eight bytes exactly, and a larger value would be cut short.
    std::snprintf(text, sizeof text, "#%06X", n.next() & 0xFFFFFFu);
    return text;
}

// Sixteen entries, matching the below(16) that picks from them in AppendFrame. They go into the
// XML as they stand, so an entry must already be escaped, as "&amp;" is.
const char* const kWords[] = {"the", "frame", "moves", "across", "a", "stage", "while", "light",
                              "falls", "on", "each", "layer", "&amp;", "its", "shapes", "turn"};

// One keyframe: a shape with fills, a stroke and edges, a symbol instance, a static text
// with its runs; a motion tween's raw XML now and then.
inline void AppendFrame(std::string& d, Numbers& n, int index) {
    const std::string in(12, ' ');
    const int duration = 1 + n.below(12);
    d += in + "<DOMFrame index=\"" + std::to_string(index) + "\" duration=\"" + std::to_string(duration) +
         "\" keyMode=\"9728\" tweenType=\"motion\" motionTweenSnap=\"true\" motionTweenRotate=\"none\">\n";
    // One number is drawn here for every frame, and the block itself draws none, so the numbers
    // that follow do not depend on whether it is written.
    if (n.below(4) == 0) {
        // A frame counts as 1000 units, which agrees with TimeScale 24000 at the document's
        // frameRate of 24: a duration of 3 gives 3000.
        d += in + "  <motionObjectXML>\n" + in +
             "    <AnimationCore TimeScale=\"24000\" Version=\"1\" duration=\"" + std::to_string(duration * 1000) +
             "\"><TimeMap strength=\"0\" type=\"Quadratic\"/><PropertyContainer id=\"headContainer\">"
             "<PropertyContainer id=\"Basic_Motion\"><Property enabled=\"1\" id=\"Motion_X\" ignoreTimeMap=\"0\">"
             "<Keyframe anchor=\"0,0\" next=\"0,0\" previous=\"0,0\" roving=\"0\" timevalue=\"0\"/></Property>"
             "</PropertyContainer></PropertyContainer></AnimationCore>\n" +
             in + "  </motionObjectXML>\n";
    }
    d += in + "  <elements>\n";
    const std::string e = in + "    ";
    d += e + "<DOMShape isFloating=\"true\">\n";
    d += e + "  <fills>\n";
    // The indexes 1 and 2 are the ones the edges below choose between in fillStyle1.
    for (int f = 1; f <= 2; ++f) {
        d += e + "    <FillStyle index=\"" + std::to_string(f) + "\">\n";
        // The number from 1 to 99 is put after "0." unpadded, so 7 gives 0.7 and 70 gives 0.70;
        // alpha is never zero.
        d += e + "      <SolidColor color=\"" + Colour(n) + "\" alpha=\"0." + std::to_string(1 + n.below(99)) +
             "\"/>\n";
        d += e + "    </FillStyle>\n";
    }
    d += e + "  </fills>\n";
    d += e + "  <strokes>\n";
    d += e + "    <StrokeStyle index=\"1\">\n";
    d += e + "      <SolidStroke scaleMode=\"normal\" weight=\"" + std::to_string(1 + n.below(8)) + "." +
         std::to_string(n.below(10)) + "\" caps=\"none\">\n";
    d += e + "        <fill>\n";
    d += e + "          <SolidColor color=\"" + Colour(n) + "\"/>\n";
    d += e + "        </fill>\n";
    d += e + "      </SolidStroke>\n";
    d += e + "    </StrokeStyle>\n";
    d += e + "  </strokes>\n";
    d += e + "  <edges>\n";
    const int edges = 4 + n.below(4);
    // Each edge refers to stroke 1, the only one defined above.
    for (int k = 0; k < edges; ++k)
        d += e + "    <Edge fillStyle1=\"" + std::to_string(1 + n.below(2)) + "\" strokeStyle=\"1\" edges=\"" +
             EdgeText(n) + "\"/>\n";
    d += e + "  </edges>\n";
    d += e + "</DOMShape>\n";

    d += e + "<DOMSymbolInstance libraryItemName=\"Symbol " + std::to_string(n.below(40)) +
         "\" name=\"instance\" symbolType=\"graphic\" loop=\"loop\" firstFrame=\"" + std::to_string(n.below(30)) +
         "\">\n";
    d += e + "  <matrix>\n";
    // Here Decimal supplies just the digits after "0.": 25 gives 0.25 and 250 gives 0.250.
    d += e + "    <Matrix a=\"0." + Decimal(n, 1000, 0) + "\" b=\"-0." + Decimal(n, 1000, 0) + "\" c=\"0." +
         Decimal(n, 1000, 0) + "\" d=\"0." + Decimal(n, 1000, 0) + "\" tx=\"" + Decimal(n, 800, 2) + "\" ty=\"" +
         Decimal(n, 600, 2) + "\"/>\n";
    d += e + "  </matrix>\n";
    d += e + "  <transformationPoint>\n";
    d += e + "    <Point x=\"" + Decimal(n, 100, 1) + "\" y=\"" + Decimal(n, 100, 1) + "\"/>\n";
    d += e + "  </transformationPoint>\n";
    d += e + "</DOMSymbolInstance>\n";

    d += e + "<DOMStaticText left=\"" + Decimal(n, 50, 1) + "\" width=\"" + Decimal(n, 400, 0) + "\" height=\"" +
         Decimal(n, 60, 0) + "\" isSelectable=\"false\">\n";
    d += e + "  <matrix>\n";
    d += e + "    <Matrix tx=\"" + Decimal(n, 800, 2) + "\" ty=\"" + Decimal(n, 600, 2) + "\"/>\n";
    d += e + "  </matrix>\n";
    d += e + "  <textRuns>\n";
    const int runs = 1 + n.below(2);
    for (int r = 0; r < runs; ++r) {
        std::string words;
        const int count = 3 + n.below(8);
        for (int w = 0; w < count; ++w) {
            // A blank goes between words only, so the text neither starts nor ends with one.
            if (w) words += ' ';
            words += kWords[n.below(16)];
        }
        d += e + "    <DOMTextRun>\n";
        d += e + "      <characters>" + words + "</characters>\n";
        d += e + "      <textAttrs>\n";
        d += e + "        <DOMTextAttrs aliasText=\"false\" alignment=\"left\" face=\"Serif\" size=\"" +
             std::to_string(8 + n.below(20)) + "\" fillColor=\"" + Colour(n) + "\" letterSpacing=\"" +
             Decimal(n, 3, 1) + "\" lineSpacing=\"" + Decimal(n, 6, 0) + "\"/>\n";
        d += e + "      </textAttrs>\n";
        d += e + "    </DOMTextRun>\n";
    }
    d += e + "  </textRuns>\n";
    d += e + "</DOMStaticText>\n";
    d += in + "  </elements>\n";
    d += in + "</DOMFrame>\n";
}

}  // namespace generated

// The document: timelines of layers of keyframes until it holds kDocumentBytes.
inline std::string GeneratedDocument() {
    using namespace generated;
    // Local to the call, so each call starts from the same seed and returns the same string.
    Numbers n;
    std::string d =
        "<DOMDocument xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns=\"http://ns.tarvo.com/kvd/2008/\" "
        "backgroundColor=\"#202830\" width=\"1280\" height=\"720\" frameRate=\"24\" kvdVersion=\"2.2\" "
        "creatorInfo=\"instruction counts\" platform=\"Macintosh\" majorVersion=\"13\" buildNumber=\"402\">\n";
    d += "  <timelines>\n";
    int scene = 0;
    while (d.size() < kDocumentBytes) {
        d += "    <DOMTimeline name=\"Scene " + std::to_string(++scene) + "\">\n";
        d += "      <layers>\n";
        // The outer loop has just made the same size test, so every timeline gets at least one
        // layer. Reaching the size stops further layers, but a layer once begun gets all its
        // frames and closing tags, which keeps the XML well formed.
        for (int layer = 0; layer < 4 && d.size() < kDocumentBytes; ++layer) {
            d += "        <DOMLayer name=\"Layer " + std::to_string(layer + 1) + "\" color=\"" + Colour(n) +
                 "\" autoNamed=\"false\">\n";
            d += "          <frames>\n";
            int index = 0;
            for (int frame = 0; frame < 12; ++frame) {
                AppendFrame(d, n, index);
                // Steps by 1 to 12, so the indexes within a layer start at 0 and strictly
                // increase.
                index += 1 + n.below(12);
            }
            d += "          </frames>\n";
            d += "        </DOMLayer>\n";
        }
        d += "      </layers>\n";
        d += "    </DOMTimeline>\n";
    }
    d += "  </timelines>\n";
    d += "</DOMDocument>\n";
    return d;
}

// The bytes of the start tags after their names: attributes, the blanks between them, quotes.
inline std::size_t AttributeBytes(const std::string& d) {
    std::size_t total = 0;
    for (std::size_t at = d.find('<'); at != std::string::npos; at = d.find('<', at + 1)) {
        // End tags, declarations and comments hold no attributes to count.
        if (d[at + 1] == '/' || d[at + 1] == '?' || d[at + 1] == '!') continue;
        // Takes the first '>' as the end of the tag, so every tag must be closed and no attribute
        // value may hold a bare '>'. The generated document keeps to both.
        const std::size_t end = d.find('>', at);
        const std::size_t name = d.find_first_of(" />", at);
        // For <Point x="1"/> the name ends at 6 and '>' is at 13; less the slash that leaves 6
        // bytes, the blank and x="1". A tag without attributes, such as <fills>, has name equal to
        // end and adds nothing.
        if (name < end) total += end - name - (d[end - 1] == '/' ? 1 : 0);
        at = end;
    }
    return total;
}

}  // namespace bench
