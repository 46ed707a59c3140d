/*
 * Finds the version of an FXG document by parsing no further than needed. The start-element
 * callback stores the first numeric version of a Graphic element in the reader state and stops the
 * parser; ReadFXGVersion then turns the outcome into a version or an error record. The entry point
 * wraps this in EntryShell, so exceptions become records.
 */
#include "core/fxg_version.h"

#include <cstring>
#include <memory>

#include "core/namespaces.h"
#include "core/parse/xml_parser.h"
#include "core/state/reader_state.h"
#include "core/streams.h"
#include "core/values/values.h"
#include "core/values/version.h"

namespace zent {
namespace {

constexpr size_t kPieceSize = 16384;

// Static because its address is returned to the caller; the next failing query overwrites it.
xqvs::QVSError gVersionRecord;

// Whether an expanded element name is `local` in the namespace `uri` (any prefix).
bool IsElement(const char* name, const char* uri, const char* local) {
    // Names have the form uri^local, optionally followed by ^ and more. Checking the character
    // after each part rejects a longer URI or a longer local name such as "GraphicX".
    const size_t n = std::strlen(uri);
    if (std::strncmp(name, uri, n) != 0 || name[n] != '^') return false;
    const char* rest = name + n + 1;
    const size_t m = std::strlen(local);
    return std::strncmp(rest, local, m) == 0 && (rest[m] == '\0' || rest[m] == '^');
}

}  // namespace

double FloorVersionText(const char* text) { return ParseDecimalVersion(text, true).value; }

void FXGVersionSniff_StartElement(void* state, const char* name, const char** attributes) {
    ZentrovaFXGReaderData* s = static_cast<ZentrovaFXGReaderData*>(state);
    if (!IsElement(name, kFXGNamespace, "Graphic")) return;
    // Attributes come as name and value pairs ended by a null name, hence the step of 2.
    for (int k = 0; attributes[k]; k += 2) {
        if (std::strcmp(attributes[k], "version") != 0) continue;
        // A version that isn't a number doesn't stop the parse, so a later Graphic can still
        // supply one.
        if (!IsNumberText(attributes[k + 1], 0, false)) return;
        s->documentVersion = FloorVersionText(attributes[k + 1]);
        s->parser->stop();
        return;
    }
}

void FXGVersionSniff_EndElement(void*, const char*) {}

xqvs::QVSError* ReadFXGVersion(void* streamContext, const ZentrovaInputStreamProcs* stream, double* version) {
    // Through the entry point, this becomes the unknown-exception record and the 9 is not passed
    // on.
    if (!version) throw error(9);
    ZentrovaFXGReaderData state;
    PrivateZentrovaIQVSInputStream input(streamContext, stream, false);
    state.supportedMajorVersion = ParseNumberText("2");
    state.supportedMinorVersion = ParseNumberText("4");
    std::unique_ptr<XmlParser> parser = XmlParser::Create();
    if (!parser) return ParserCreationRecord();
    state.parser = parser.get();
    parser->setUserData(&state);
    parser->setElementHandler(&FXGVersionSniff_StartElement, &FXGVersionSniff_EndElement);
    const ParseEnd end = parser->parseStream(input, kPieceSize);
    // The parser is destroyed before state, which must not keep a pointer to it.
    state.parser = nullptr;
    if (end == ParseEnd::kFailed) {
        parser->fillErrorRecord(gVersionRecord);
        return &gVersionRecord;
    }
    // A stored value of 0.0 counts as no version found.
    if (end == ParseEnd::kComplete && state.documentVersion == 0.0) {
        // Cleared first because SetError leaves line and column alone.
        gVersionRecord.clear();
        SetError(gVersionRecord, kCategoryParser, kParseNoElements, 3);
        gVersionRecord.line = static_cast<int64_t>(parser->line());
        gVersionRecord.column = parser->column();
        return &gVersionRecord;
    }
    *version = state.documentVersion;
    return nullptr;
}

ZentrovaError* Zentrova_ReadFXGVersion(void* streamContext, const ZentrovaInputStreamProcs* stream,
                                       double* version) {
    return EntryShell([&]() { return ReadFXGVersion(streamContext, stream, version); });
}

}  // namespace zent
