// The two read drivers of a document part: the full pass and the header pass, each over
// the entry's input stream, read in chunks of 16192 bytes.
#include <memory>

#include "core/namespaces.h"
#include "core/ops/kvd_ops.h"
#include "reader/kvd_reader.h"

namespace zent {

namespace {

constexpr int64_t kCodeInvalidParam = 4;       // general: a null handler table
constexpr int64_t kCodeTableTooLarge = 3;      // general: a table with more words than known
constexpr int64_t kCodeNoParser = 8;           // document: the parser could not be created
constexpr int64_t kCodeUnreadableEntry = 9;    // document: the stream failed

xqvs::QVSError* Fail(xqvs::QVSError& record, uint64_t category, int64_t code, uint64_t severity) {
    record.clear();
    SetError(record, category, code, severity);
    return &record;
}

// The state's parser for the duration of one pass.
class ParserBinding {
public:
    explicit ParserBinding(ZentrovaKVDReaderData& state) : state_(state) {}
    ~ParserBinding() { state_.parser = nullptr; }
    ParserBinding(const ParserBinding&) = delete;
    ParserBinding& operator=(const ParserBinding&) = delete;

    XmlParser* create() {
        parser_ = XmlParser::Create();
        state_.parser = parser_.get();
        return parser_.get();
    }

private:
    ZentrovaKVDReaderData& state_;
    std::unique_ptr<XmlParser> parser_;
};

// Hands the parser to word 2 of the host's table, when there is one.
void HandOverParser(ZentrovaKVDReaderData& state, XmlParser* parser) {
    if (state.handlers) CallKVD<kKVDWord_SetParser>(state.handlers, state.handlerContext, static_cast<void*>(parser));
}

}  // namespace

std::string KVDPartEntryName(const char* name) {
    if (!name || std::string(name) == "DOMDocument.xml") return "DOMDocument.xml";
    if (std::string(name) == "PaintBrushDefinitions.xml") return name;
    return std::string("LIBRARY/") + name;
}

xqvs::QVSError* ParseKVDEntry(xqvs::IQVSInputStream& input, KVDReadState& state, xqvs::QVSError& record) {
    try {
        ParserBinding binding(state);
        XmlParser* parser = binding.create();
        if (!parser) return Fail(record, kCategoryDocument, kCodeNoParser, 3);
        HandOverParser(state, parser);
        parser->setUserData(&state);
        const KVDReaderCallbackTable& c = KVDReaderCallbacks;
        parser->setElementHandler(c.startElement, c.endElement);
        parser->setCharacterDataHandler(c.characterData);
        parser->setCdataSectionHandler(c.startCdata, c.endCdata);
        parser->setProcessingInstructionHandler(c.processingInstruction);
        parser->setCommentHandler(c.comment);

        const ParseEnd end = parser->parseStream(input, kKVDReadChunk);
        if ((end == ParseEnd::kStopped || end == ParseEnd::kComplete) && state.fatalReport.severity != 0) {
            // The reader's own stop after a fatal report or a handler's refusal: the document
            // was cut short there.
            record = state.fatalReport;
            return &record;
        }
        if (end == ParseEnd::kComplete || end == ParseEnd::kStopped) return nullptr;
        parser->fillErrorRecord(record);
        if (state.handlers) {
            CallKVD<kKVDWord_ReportError>(state.handlers, state.handlerContext, static_cast<int32_t>(3),
                                          reinterpret_cast<ZentrovaError*>(&record));
        }
        return &record;
    } catch (...) {
        return Fail(record, kCategoryDocument, kCodeUnreadableEntry, 3);
    }
}

xqvs::QVSError* ReadKVDPart(xqvs::IQVSInputStream& input, const KVDReadRequest& request, xqvs::QVSError& record) {
    if (!request.handlers) return Fail(record, kCategoryGeneral, kCodeInvalidParam, 3);
    if (request.handlers[0] > kKVDHandlerWordsMax ||
        (request.tlfHandlers && request.tlfHandlers[0] > kTLFHandlerWordsMax))
        return Fail(record, kCategoryGeneral, kCodeTableTooLarge, 3);
    try {
        KVDReadState state;
        state.handlers = request.handlers;
        state.handlerContext = request.handlerContext;
        state.tlfHandlers = request.tlfHandlers;
        state.tlfHandlerContext = request.tlfHandlerContext;
        PushNamespaceURI(state, kKVDNamespace);
        state.rootWritten = request.checkRoot;
        xqvs::QVSError* result = ParseKVDEntry(input, state, record);
        if (result == &record && record.attributeName == state.fatalReport.attributeName) {
            // The texts outlive the state only in the caller's keeping.
            static const KVDReadTexts kNoTexts;
            const KVDReadTexts* texts = &kNoTexts;
            if (request.texts) {
                *request.texts = KVDReadTexts{state.fatalTexts[0], state.fatalTexts[1], state.fatalTexts[2]};
                texts = request.texts;
            }
            record.elementName = texts->elementName.c_str();
            record.attributeName = texts->attributeName.c_str();
            record.attributeValue = texts->attributeValue.c_str();
        }
        return result;
    } catch (...) {
        return Fail(record, kCategoryDocument, kCodeUnreadableEntry, 3);
    }
}

xqvs::QVSError* ReadKVDPartHeader(xqvs::IQVSInputStream& input, xqvs::QVSError& record, KVDDocumentHeader& header,
                                  const uint64_t* handlers, void* handlerContext) {
    try {
        KVDReadState state;
        state.handlers = handlers;
        state.handlerContext = handlerContext;
        PushNamespaceURI(state, kKVDNamespace);
        state.rootWritten = false;
        state.resetHeaderInfo();

        ParserBinding binding(state);
        XmlParser* parser = binding.create();
        if (!parser) return Fail(record, kCategoryDocument, kCodeNoParser, 3);
        HandOverParser(state, parser);
        parser->setUserData(&state);
        parser->setElementHandler(KVDReaderCallbacks.headerStartElement, KVDReaderCallbacks.headerEndElement);

        switch (parser->parseStream(input, kKVDReadChunk)) {
        case ParseEnd::kStopped:
            header.version = state.headerVersion;
            header.creator = state.headerCreator;
            header.platform = state.headerPlatform;
            header.versionInfo = state.headerVersionInfo;
            header.majorVersion = state.headerMajorVersion;
            header.minorVersion = state.headerMinorVersion;
            header.buildNumber = state.headerBuildNumber;
            return nullptr;
        case ParseEnd::kComplete:
            // The whole part was read without meeting a root in the document namespace.
            Fail(record, kCategoryParser, kParseNoElements, 3);
            record.line = static_cast<int64_t>(parser->line());
            record.column = parser->column();
            return &record;
        default:
            parser->fillErrorRecord(record);
            return &record;
        }
    } catch (...) {
        return Fail(record, kCategoryDocument, kCodeUnreadableEntry, 3);
    }
}

}  // namespace zent
