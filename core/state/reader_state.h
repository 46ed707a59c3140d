// The reader state classes: one object per parse, handed to the XML parser as its user
// data. Each holds the shared block (zent::ZentrovaUserData) as its first base.
//
//   ZentrovaReaderUserData   parser-side fields of every reader
//   ZentrovaTLFReaderData    TLF vocabulary and TLF attribute state (base of all readers)
//   ZentrovaKVDReaderData    the document reader (also the base of the XML tree and of the
//                            reference scan's parsing state)
//   ZentrovaFXGReaderData    the FXG reader and the standalone TLF read
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/state/tlf_data.h"
#include "core/state/user_data.h"
#include "core/vocab/hash_tables.h"
#include "zentrova.h"

namespace zent {

class XmlParser;

class ZentrovaReaderUserData : public ZentrovaUserData {
public:
    // The diagnostics file is optional; every reader of the library passes none. A file
    // given is flushed and closed when the state is destroyed.
    explicit ZentrovaReaderUserData(FILE* diagnostics = nullptr) : diagnosticsFile(diagnostics) {}
    virtual ~ZentrovaReaderUserData();

    FILE* diagnosticsFile = nullptr;
    bool inCDATA = false;
    XmlParser* parser = nullptr;               // the running parser, not owned
    const char** currentAttributes = nullptr;  // name/value pairs of the element being started
    std::string text;                          // character data since the last tag
    // A handler's result kept, with its texts, while more calls go to the same handler before
    // it is reported: a start's while its path or edge commands are replayed, the text's while
    // the tag's own call is made. A host may reuse its record for every call, as the writers do
    // (KeepHandlerResult).
    ZentrovaError keptResult{};
    std::string keptTexts[4];
};

// Where a read is in TLF markup.
enum class TLFReadState : int32_t {
    inLinkFormat = -1,  // inside a link format of a text flow
    outside = 0,        // outside a TLF text flow
    inFlow = 1,         // inside a TLF text flow, where text is the flow's content
};

class ZentrovaTLFReaderData : public ZentrovaReaderUserData {
public:
    explicit ZentrovaTLFReaderData(FILE* diagnostics = nullptr) : ZentrovaReaderUserData(diagnostics) {}
    ~ZentrovaTLFReaderData() override {}

    int32_t elementId = -1;
    int32_t tlfTagId = -1;
    const uint64_t* tlfHandlers = nullptr;  // the host's TLF handler table, not owned
    TLF_Hash_Table tlfNames;
    ZentrovaTLFData tlf;
    TLFReadState tlfState = TLFReadState::outside;
};

class ZentrovaKVDReaderData : public ZentrovaTLFReaderData {
public:
    explicit ZentrovaKVDReaderData(FILE* diagnostics = nullptr) : ZentrovaTLFReaderData(diagnostics) {}
    ~ZentrovaKVDReaderData() override {}

    // Empties the header texts and zeroes the header numbers.
    void resetHeaderInfo();

    const uint64_t* handlers = nullptr;  // the host's document handler table, not owned
    KVD_Hash_Table elementNames;
    KVD_PROPS_Table collectionNames;
    uint32_t pointCount = 0;
    uint32_t soundEnvelopePointCount = 8;
    uint32_t gradientEntryCount = 0;
    uint32_t widthMarkerCount = 0;
    std::string rawXml;
    std::string headerVersion;
    std::string headerCreator;
    std::string headerPlatform;
    std::string headerVersionInfo;
    uint32_t headerMajorVersion = 0;
    uint32_t headerMinorVersion = 0;
    uint32_t headerBuildNumber = 0;
    bool capturingRawXml = false;
    bool inGradient = false;
    bool startDeclined = false;  // the last start routine made no call
    // The first report that stopped the parse for a failure (severity 3, or a handler's
    // refusal of severity 2 or 3), kept apart from `error` (later reports of the same callback
    // overwrite that) with its element name, attribute name and value: the read returns it.
    // Severity 0 while no such report was made.
    xqvs::QVSError fatalReport;
    std::string fatalTexts[3];
};

class ZentrovaFXGReaderData : public ZentrovaTLFReaderData {
public:
    // Feeds the template digest and the open elements' digests of this state.
    explicit ZentrovaFXGReaderData(FILE* diagnostics = nullptr) : ZentrovaTLFReaderData(diagnostics) {
        digestStream.owner = this;
        digestStream.feedsTemplateDigest = true;
    }
    ~ZentrovaFXGReaderData() override {}

    const uint64_t* handlers = nullptr;  // the host's FXG handler table, not owned
    ZentrovaFXGData fxg;
};

}  // namespace zent
