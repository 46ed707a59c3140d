// Hooks of the JSX document structure, shape and geometry elements (their rows are in
// jsx/jsx_elements.h, their attributes in the descriptors).
#include <cmath>
#include <cstring>
#include <string>

#include "core/emit/escape.h"
#include "core/emit/format.h"
#include "core/emit/output_text.h"
#include "core/values/version.h"
#include "jsx/jsx_elements.h"
#include "writer/kvd_writer.h"
#include "writer/path_strings.h"
#include "writer/value_writers.h"
#include "writer/writer_words.h"

namespace zent {

namespace {

constexpr int kDocument = kJSXWord_StartDOMDocument;

}  // namespace

void BeforeJSXDocumentStart(ZentrovaKVDWriterData& state, ArgSlot* values) {
    const char* kvdVersion = values[JSXSlot<kDocument>("kvdVersion")].text;
    const VersionNumbers v = ParseDecimalVersion(kvdVersion, true);
    // The minor number counts only when the major is 2: 2.0 is refused, while 2.1 and 3.0 pass.
    // This runs before the shared check, so an old version raises 5 before that check can raise
    // anything.
    CheckWriterCondition(v.major > 2 || (v.major == 2 && v.minor >= 1), &state.error, 5);
    CheckDocumentStart(state, kvdVersion, values[JSXSlot<kDocument>("postProcessorGUID")].text);
}

void AfterJSXDocumentEnd(ZentrovaKVDWriterData& state) {
    AfterDocumentEnd(state);
    state.rootWritten = false;
}

void EnterJSXLayer(ZentrovaKVDWriterData& state, ArgSlot* values) {
    // Each layer start assigns the flag, so an ordinary layer sets it to false. Path drawing reads
    // it and keeps to the compact form while it is set, whatever the verbose property says.
    state.inGuideLayer = values[JSXSlot<kJSXWord_StartDOMLayer>("layerType")].i32 == 3;
}

void LeaveJSXLayer(ZentrovaKVDWriterData& state) { state.inGuideLayer = false; }

void CheckJSXObjectBox(ZentrovaKVDWriterData& state, ArgSlot* values) {
    // One hook serves both elements, so the places looked up for the oval are used for the
    // rectangle too; the assertion keeps that true.
    constexpr int kWidth = JSXSlot<kJSXWord_StartDOMOvalObject>("objectWidth");
    constexpr int kHeight = JSXSlot<kJSXWord_StartDOMOvalObject>("objectHeight");
    static_assert(kWidth == JSXSlot<kJSXWord_StartDOMRectangleObject>("objectWidth") &&
                      kHeight == JSXSlot<kJSXWord_StartDOMRectangleObject>("objectHeight"),
                  "ovals and rectangles carry their size at the same places");
    const ZTRealRecord* w = values[kWidth].real;
    const ZTRealRecord* h = values[kHeight].real;
    // A null size is refused before it is dereferenced. Only infinity is tested on the value, so
    // zero, negative and NaN sizes pass here.
    CheckWriterCondition(w && h && !std::isinf(RealValueOf(*w)) && !std::isinf(RealValueOf(*h)), &state.error, 2);
}

void WriteJSXPoint(ZentrovaKVDWriterData& state, ArgSlot* values) {
    const ZTRealRecord* x = values[JSXSlot<kJSXWord_StartPoint>("x")].real;
    const ZTRealRecord* y = values[JSXSlot<kJSXWord_StartPoint>("y")].real;
    if (!x || !y) throw kExportInvalidValue;
    // Infinity is tested before NaN, so a point with one of each gets the warning. In both cases
    // neither attribute is written, even if the other coordinate is usable.
    if (std::isinf(x->value) || std::isinf(y->value)) {
        RecordRangeWarning(state);
        return;
    }
    if (std::isnan(x->value) || std::isnan(y->value)) return;
    OutputText text(state);
    std::string& out = text.buffer();
    out.append(" x=\"");
    AppendDoubleFixed1(out, x->value);
    out.append("\" y=\"");
    AppendDoubleFixed1(out, y->value);
    out.push_back('"');
    text.write();
}

void BeginJSXPathData(ZentrovaKVDWriterData& state, ArgSlot* values) {
    state.pathData.clear();
    // Set even when no data is given, since StartPathData accepts no other state.
    state.pathState = PathState::started;
    const char* data = values[JSXSlot<kJSXWord_StartPath>("data")].text;
    if (!data || !*data) return;
    std::string escaped;
    uint8_t single = 0;
    if (EscapeXmlAttributeValue(&state, data, &escaped, &single, true)) throw error(1);
    // The data attribute is always written between double quotes.
    for (char c : escaped) c == '"' ? state.pathData.append("&quot;") : state.pathData.append(1, c);
}

void BeginJSXEdgeStrings(ZentrovaKVDWriterData& state, ArgSlot* values) {
    BeginEdgeStrings(state);
    struct Given {
        const char* text;
        std::string& buffer;
        int32_t (*parse)(const char*, std::size_t, void*, const uint64_t*);
    } given[] = {{values[JSXSlot<kJSXWord_StartEdge>("edges")].text, state.edges, &ParseEdges},
                 {values[JSXSlot<kJSXWord_StartEdge>("cubics")].text, state.cubics, &ParseCubics}};
    for (const Given& g : given) {
        if (!g.text || !*g.text) continue;
        // The parser is run with null arguments for its result alone; the text is then taken over
        // unchanged.
        if (g.parse(g.text, std::strlen(g.text), nullptr, nullptr) != 0) {
            SetWriterError(&state.error, 7, 1);
            // Edges come first, so bad edges drop the cubics too, while bad cubics leave the edges
            // already taken.
            return;
        }
        g.buffer.append(g.text);
    }
}

}  // namespace zent
