// The writer state classes: one object per writer handle. Each holds the shared block
// (zent::ZentrovaUserData) as its first base.
//
//   ZentrovaWriterUserData   output stream, number formatting, indentation, path texts
//   ZentrovaTLFWriterData    TLF attribute state (base of the FXG and document writers)
//   ZentrovaFXGWriterData    the FXG writer
//   ZentrovaKVDWriterData    the document writer, also the JSX writer and a TLF writer on a
//                            package entry
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/emit/format.h"
#include "core/records/real.h"
#include "core/state/tlf_data.h"
#include "core/state/user_data.h"
#include "core/streams.h"

namespace zent {

struct TagDialect;  // writer/kvd_writer.h

// What a writer's output stands for, kept for whoever made the writer (the package keeps the
// entry a writer writes, and the part it replaces): freed with the writer.
class WriterTarget {
public:
    virtual ~WriterTarget() {}
};

// What the output ends with, as the next tag or text needs to know it.
enum class TagState : uint32_t {
    none = 0,         // nothing written yet, or text last: no tag to close, no line break before the next tag
    startOpen = 1,    // a start tag whose '>' is not written yet: attributes may still follow
    tagClosed = 2,    // a tag, closed: the next tag goes on a line of its own
    privateText = 3,  // text inside an FXG private element, after its tags
};

// Where a writer is in the path data of a path element.
enum class PathState : uint32_t {
    outside = 0,      // no path data open
    started = 1,      // path data opened (its element's start tag open), no command yet
    writingData = 2,  // commands being written
};

class ZentrovaWriterUserData : public ZentrovaUserData {
public:
    // Builds indentUnit from indentWidth, then newline and tagClose.
    ZentrovaWriterUserData();
    virtual ~ZentrovaWriterUserData() {}

    // Before output, which may still write to it as it goes.
    std::unique_ptr<WriterTarget> target;
    PrivateZentrovaIQVSOutputStream output;  // closes an owned host stream when destroyed
    NumberStream numberStream;
    std::string scratchText;
    std::string pendingText;  // white space held back while preserving space
    std::string pathData;
    uint32_t lastPathCommand = 18;  // index in "MmLlHhVvQqTtCcSsZz"; 18 none
    uint64_t pathLineStart = 0;
    PathState pathState = PathState::outside;
    int32_t lastPathX = 0;
    int32_t lastPathY = 0;
    TagState tagState = TagState::none;
    int32_t depth = 0;
    int32_t indentWidth = 2;
    uint32_t writeDefaults = 0;
    uint32_t writeDefaultBlendMode = 0;
    std::string indentUnit;
    std::string newline = "\n";
    std::string tagClose;
    bool verbosePathData = false;
    bool inGuideLayer = false;
    bool suppressNamespaceDecls = false;

    // Where a text for the output is built when the output does not gather its writes
    // (core/emit/output_text.h); otherwise texts are formatted in the gather buffer itself.
    // Its storage is kept between texts.
    std::string emitBuffer;
};

// Whether what the writer wrote is whole: no refusal or failure held (the writer's record,
// which keeps the first of severity 2 or 3, below 2) and no element left open.
inline bool OutputIsWhole(const ZentrovaWriterUserData& w) { return w.error.severity < 2 && w.elementStack.empty(); }

// What the close of a writer whose output is not whole answers, into `record`: the writer's
// own record when it holds a refusal or a failure, else writer code 37 at severity 3 with the
// text "writer closed with elements still open". The texts are the library's own, so the copy
// outlives the writer.
void CloseRecordOfBrokenOutput(const ZentrovaWriterUserData& w, xqvs::QVSError& record);

// Whether the output's top-level element has ended: after it no element may start, since a
// second would not be XML.
inline bool TopLevelEnded(const ZentrovaWriterUserData& w) { return w.elementStack.empty() && w.tagState != TagState::none; }

// Where a writer is in TLF content (a text flow's markup).
enum class TLFContentState : int32_t {
    inLinkFormat = -1,  // inside a link format of the content
    outside = 0,        // outside TLF content
    inside = 1,         // inside TLF content, where text is the content's own
};

class ZentrovaTLFWriterData : public ZentrovaWriterUserData {
public:
    ZentrovaTLFWriterData() = default;
    ~ZentrovaTLFWriterData() override {}

    ZentrovaTLFData tlf;
    TLFContentState tlfContentState = TLFContentState::outside;
    // The element prefix a start tag was just written with while no open element bound it:
    // the tag's private-attribute emitter declares it for the namespace in force.
    std::string undeclaredPrefix;
};

class ZentrovaFXGWriterData : public ZentrovaTLFWriterData {
public:
    // Its digest stream feeds this state's open elements.
    ZentrovaFXGWriterData() { digestStream.owner = this; }
    ~ZentrovaFXGWriterData() override {}

    uint32_t mangleCounter = 1;
    std::string mangledName;
    std::set<std::string> usedNames;
    ZentrovaFXGData fxg;
};

// One segment of a geometry string as the piece words receive it, and the comparison of the
// pieces that follow a start's whole text with the segments of that text.
struct GeometryPiece {
    int32_t word = 0;
    int32_t count = 0;
    int64_t values[8] = {};
};
struct GeometryWatch {
    std::vector<GeometryPiece> expected;  // the given text's segments
    std::size_t matched = 0;              // pieces so far that repeated them
    std::size_t mark = 0;                 // the buffer's size before the first piece
    uint64_t markLineStart = 0;
    bool active = false;
    // Edges and cubics: the matched pieces' text is held back, not written and dropped; what
    // their text would have been written with, taken before the first of them.
    uint32_t markCommand = 0;
    uint32_t markStyle = 0;
    uint32_t markPrecision = 0;

    // Back to no comparison, the segments' room kept for the next start's text.
    void reset() {
        std::vector<GeometryPiece> room = std::move(expected);
        room.clear();
        *this = GeometryWatch();
        expected = std::move(room);
    }
};

class ZentrovaKVDWriterData : public ZentrovaTLFWriterData {
public:
    // writesDocument: the part written is DOMDocument.xml; any other part starts with
    // rootWritten clear.
    explicit ZentrovaKVDWriterData(bool writesDocument) { rootWritten = writesDocument; }
    ~ZentrovaKVDWriterData() override {}

    uint32_t customEasePointCount = 0;
    uint32_t soundEnvelopePointCount = 8;
    uint32_t gradientEntryCount = 0;
    uint64_t elementCount = 0;
    std::string pendingAttributes;
    // Edge path text and its writing state.
    std::string edges;
    uint64_t edgesLineStart = 0;
    uint32_t lastEdgesCommand = 0;
    uint32_t insideEdge = 0;
    uint32_t edgeStyle = 0;
    // Cubic path text and its writing state.
    std::string cubics;
    uint64_t cubicsLineStart = 0;
    uint32_t lastCubicsCommand = 0;
    uint32_t cubicsFree = 0;
    uint32_t segmentOpen = 0;
    GeometryWatch pathWatch, edgesWatch, cubicsWatch;
    bool rawXml = false;  // inside an XML-valued collection: text is written unescaped
    // An element has stood at the top of the part, a foreign one or a document root that has
    // ended: a document root after it would be a second top-level element.
    bool topElementWritten = false;
    // The element names, line breaks and root declarations of the output; null: the
    // document's.
    const TagDialect* tagDialect = nullptr;
    // What the line-break rules ask of the open elements, counted as tags open and close so
    // that a tag costs the same at any depth: open TLF paragraphs, open foreign elements.
    uint32_t openParagraphs = 0;
    uint32_t openForeignElements = 0;
    bool inGradient = false;
    bool fineWeight = false;  // a stroke's weight may go down to its fine minimum
    ZTRealRecord weightRecord = {0.0, 0, 0, nullptr};  // a weight written from its value alone
};

}  // namespace zent
