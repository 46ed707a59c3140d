// The FXG writer (suite 3): its state, the tag emitters the TLF writer shares, the call
// shell of every word, path data (parsing, checksum) and the main-suite services that work
// on a writer (creation, name mangling, element checksums).
//
// The handle a host holds is the FXGWriter itself; suite 10 (TLF) receives the same handle
// and writes through tlf.startTagWriter / tlf.endTagWriter (FXGWriteStartTag and
// FXGWriteEndTag, tag base 47).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/emit/output_text.h"
#include "core/error.h"
#include "core/md5.h"
#include "core/records/real.h"
#include "core/state/writer_state.h"
#include "zentrova.h"

namespace zent {

// Private states: outside, inside Private, Private closed, inside the Graphic's mask after
// Private was closed.
enum FXGPrivateState : uint32_t { kPrivateOutside = 0, kPrivateInside = 1, kPrivateClosed = 2, kPrivateMask = 3 };

// The writer state. fxgNestingMode of the shared block holds the private state (the content
// model reads it); rootOpen is the root-written flag; the element prefix list and the default
// namespace list are namespacePrefixes and namespaceURIs.
class FXGWriter final : public ZentrovaFXGWriterData {
public:
    FXGWriter();
    ~FXGWriter() override {}

    uint32_t privateState() const { return fxgNestingMode; }
    void setPrivateState(uint32_t v) { fxgNestingMode = v; }

    uint64_t startTagCount = 0;    // start tags since the root (the root's own included)
    uint64_t privateEndCount = 0;  // startTagCount when Private ended; 0 none
    bool maskOfGraphic = false;    // a mask property element of the Graphic is open
    bool graphicEnded = false;     // the output's one root has ended: a second would not be XML
    uint64_t savedStartTagCount = 0;
    uint64_t savedPrivateEndCount = 0;
    uint32_t subtreeHash = 0;      // the export property as set (0..2, other values kept)
};

// ---- Tags ---------------------------------------------------------------------------------

// The start and end tag emitters (ids 1..60). Raise zent::error through CheckWriterCondition.
void FXGWriteStartTag(ZentrovaTLFWriterData* state, int32_t id);
void FXGWriteEndTag(ZentrovaTLFWriterData* state, int32_t id);

// The text-flow, paragraph and character records of startRichText's flat arguments, as
// the writer takes them for the RichText's content (the flow record's texts are borrowed).
void RichTextFormatsFromArgs(const uint64_t* args, CTLFTextFlowAttrs& flow, CompTLFParagraphAttrs& paragraph,
                             CompTLFTextLeafAttrs& leaf);

// ---- Call shell ---------------------------------------------------------------------------

// A record for words called without a handle: {2, 9, severity 3}.
xqvs::QVSError* NullFXGWriterRecord();

// Every word but 1 and 2: returns at once on a held error of severity 2 or 3, clears the
// record, runs the body. A zent::error that reaches the shell flushes the host stream (a
// failing flush is ignored), keeps the code in the record's last word and, when the call had
// recorded no error yet (a failing host stream), records the code at severity 2 or more, since
// the call stopped halfway; any other exception records 9. What the call writes is held until
// it is over (HeldCall): a call that fails leaves the host's stream as it was. Returns the
// record when it holds anything, else null.
template <class Body>
inline ZentrovaError* FXGShell(void* handle, Body&& body) noexcept {
    if (!handle) return ToC(NullFXGWriterRecord());
    FXGWriter& state = *static_cast<FXGWriter*>(handle);
    if (state.error.severity >= 2) return ToC(&state.error);
    state.error.clear();
    try {
        HeldCall held(state);
        body(state);
        held.end();
    } catch (const error& e) {
        if (state.error.severity < 2) SetWriterFailure(&state.error, static_cast<int32_t>(e.code));
        try {
            state.output.notify();
        } catch (...) {
        }
        state.error.reserved[2] = e.code;
        return ToC(&state.error);
    } catch (...) {
        SetWriterError(&state.error, 9, 3);
        return ToC(&state.error);
    }
    return state.error.severity != 0 ? ToC(&state.error) : nullptr;
}

// ---- Suite 3 ------------------------------------------------------------------------------

// Stores the address of the constant 72-word table and returns 0.
uint32_t GetFXGWriterSuite(const uint64_t** table);

// ---- Path data ----------------------------------------------------------------------------

// The receiver of path commands in object mode (the checksum handler).
class FXGPathSink {
public:
    virtual ~FXGPathSink() {}
    virtual xqvs::QVSError* moveTo(const CZTReal& x, const CZTReal& y, int32_t relative) = 0;
    virtual xqvs::QVSError* lineTo(const CZTReal& x, const CZTReal& y, int32_t mode, int32_t relative) = 0;
    virtual xqvs::QVSError* quadraticCurveTo(const CZTReal& cx, const CZTReal& cy, const CZTReal& x,
                                             const CZTReal& y, bool hasControl, int32_t relative) = 0;
    virtual xqvs::QVSError* cubicCurveTo(const CZTReal& c1x, const CZTReal& c1y, const CZTReal& c2x,
                                         const CZTReal& c2y, const CZTReal& x, const CZTReal& y,
                                         bool hasControl1, int32_t relative) = 0;
    virtual xqvs::QVSError* closePath() = 0;
};

// Reads path data (commands MmLlHhVvQqTtCcSsZz) up to length bytes and replays each command:
// into words 63-67 of a handler table with target as its context (whatever it is, null too),
// into a sink, or nowhere (check only: no table, no sink). 0 when the whole text was read, 9
// at the first syntax error (the commands before it stay delivered). Handler results are
// ignored.
int32_t ParseFXGPathData(const char* text, std::size_t length, void* target, const uint64_t* table);
int32_t ParseFXGPathData(const char* text, std::size_t length, FXGPathSink* sink);

// Turns path commands into digest bytes: a command letter, then the coordinates as 4-byte
// floats (horizontal and vertical lines carry both).
class PathDataChecksumHandler final : public FXGPathSink {
public:
    explicit PathDataChecksumHandler(xqvs::IQVSBinBufferedOutputStream* stream);
    xqvs::QVSError* reportError(int32_t severity, const xqvs::QVSError* record);
    xqvs::QVSError* moveTo(const CZTReal& x, const CZTReal& y, int32_t relative) override;
    xqvs::QVSError* lineTo(const CZTReal& x, const CZTReal& y, int32_t mode, int32_t relative) override;
    xqvs::QVSError* quadraticCurveTo(const CZTReal& cx, const CZTReal& cy, const CZTReal& x, const CZTReal& y,
                                     bool hasControl, int32_t relative) override;
    xqvs::QVSError* cubicCurveTo(const CZTReal& c1x, const CZTReal& c1y, const CZTReal& c2x, const CZTReal& c2y,
                                 const CZTReal& x, const CZTReal& y, bool hasControl1, int32_t relative) override;
    xqvs::QVSError* closePath() override;

    xqvs::QVSError record;

private:
    xqvs::QVSError* command(char letter, std::initializer_list<double> values);
    xqvs::IQVSBinBufferedOutputStream* stream_;
};

// Writes "data" and the path's command bytes into the stream (digests of Paths).
void DigestFXGPathData(xqvs::IQVSBinBufferedOutputStream& stream, const char* text, std::size_t length);

// The digest form of an embed source: blanks trimmed; with "@Embed(" or "@embed(" inside,
// every double quote becomes a single quote.
void NormalizeEmbedSource(const char* text, std::size_t length, std::string& out);

// ---- Main-suite services ------------------------------------------------------------------

// Words 4 and 5 of the main suite. Word 5 frees the writer in every case and returns null
// for a whole output; for one that is not whole (a refusal or failure held, or elements still
// open) it returns a copy of the writer's record, or writer code 37. The host's stream stays
// the host's.
ZentrovaError* Zentrova_CreateFXGWriter(void** handle, void* streamContext, const ZentrovaOutputStreamProcs* stream);
ZentrovaError* Zentrova_DestroyFXGWriter(void** handle);
// Words 10, 11 and 12. A query that has nothing to answer returns the state's query record
// (queryError); the writer's own record, and so its write, stay as they were.
ZentrovaError* Zentrova_MangleFXGName(void** handle, const char* name, const char** result, int32_t registerName);
ZentrovaError* Zentrova_GetCurrentChecksum(void** handle, const char** text);
ZentrovaError* Zentrova_GetLastChecksum(void* handle, const char** text);

}  // namespace zent
