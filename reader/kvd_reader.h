// The document reader: turns one KVD XML part (DOMDocument.xml, PaintBrushDefinitions.xml
// or a library item) into calls of the host's document handler table, without building a
// tree. The XML parser calls the callbacks below with the reader state as its user data.
//
// Entry points for the package:
//   ReadKVDPart        the full pass over an entry's input stream into the host's tables
//   ReadKVDPartHeader  the header pass: version and creator texts of the DOMDocument root
//   KVDPartEntryName   the entry a part name stands for
// Both passes build their own state (KVDReadState) for the call; a failure is returned
// as the caller's record, filled as the package reports it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/error.h"
#include "core/parse/xml_parser.h"
#include "core/state/reader_state.h"
#include "core/streams.h"
#include "core/vocab/vocab.h"
#include "reader/attribute_walk.h"

namespace zent {

// The parts of a name as the parser delivers it ("uri^local^prefix", "uri^local" or
// "local") as NUL-terminated texts, in one buffer that is reused from name to name.
class NameTexts {
public:
    void split(const char* delivered);
    // The same from a name already split (uri, local and prefix are views into it).
    void split(const char* delivered, std::string_view uri, std::string_view local, std::string_view prefix);
    const char* uri() const { return buffer_.data() + uri_; }
    const char* local() const { return buffer_.data() + local_; }
    const char* prefix() const { return buffer_.data() + prefix_; }
    bool localEmpty() const { return *local() == '\0'; }

private:
    std::string buffer_;
    std::size_t uri_ = 0, local_ = 0, prefix_ = 0;
};

// The reader state of one parse: the document reader state, plus what this library's
// reader keeps besides.
class KVDReadState : public ZentrovaKVDReaderData {
public:
    KVDReadState() : ZentrovaKVDReaderData(nullptr) {}
    ~KVDReadState() override {}

    // Start tags captured since the capture's own raw collection started, not yet ended:
    // the capture ends only at that collection's own end tag, whatever the names inside.
    uint64_t rawDepth = 0;
    // Captured character data since the last captured tag or CDATA boundary, passed on as
    // one call of raw XML text, however the parser split it.
    std::string rawText;
    // Start tags open outside raw capture, and those of them whose start was refused (by
    // their number in that count): their end tags must not pop an entry.
    uint64_t openTags = 0;
    // Open tags inside (and including) an element whose start made no call: none of them
    // reaches the host, neither their content nor their ends. 0 outside such an element.
    uint64_t declinedDepth = 0;
    std::vector<uint64_t> refusedTags;
    // Foreign elements open directly inside a foreign element: as far as the reader is
    // concerned they only need their key text for the check of their end tag, so they are
    // kept here, a few bytes each, instead of as entries of the element stack (whose
    // entries carry a digest stream each). Deeply nested foreign markup then costs little
    // beyond what the parser itself holds.
    bool innermostIsNestedForeign() const {
        return !nestedForeign_.empty() && nestedForeign_.back().stackSize == elementStack.size();
    }
    const std::string& innermostNestedForeignKey() const { return foreignKeys_[nestedForeign_.back().key]; }
    void openNestedForeign(const std::string& key);
    void closeNestedForeign() { nestedForeign_.pop_back(); }

    // The element id of each open tag outside declined elements, innermost last: an end tag
    // names what its start tag named (the parser sees to that), so its id is taken from here
    // instead of being looked up again. Should growing it ever fail, the read goes on looking
    // end tags up by name.
    std::vector<int32_t> tagIds;
    bool tagIdsLost = false;

    // Whether an object element is read natively with this read's handler table, found once
    // per id (the table does not change during a read).
    bool readsNatively(int32_t id) {
        if (id >= 0 && id <= kvd_id::kOutsideVocabulary && native_[id]) return native_[id] == 2;
        return findReadsNatively(id);
    }

    // Stray text was reported since the last tag: one report per run of text, however the
    // parser split it.
    bool strayTextReported = false;
    // Scratch for the parts of names passed on to the host.
    NameTexts nameTexts;
    // Scratch for the "uri:prefix:local" key of the foreign element being started.
    std::string keyText;

    // Element ids of the local names outside the vocabulary met last, so that the foreign
    // names of a document, which repeat, are looked up in the tables about once each. Null
    // when the name is not held.
    const int32_t* cachedElementId(std::string_view local) const {
        const IdCacheEntry& e = idCache_[IdCacheSlot(local)];
        return e.id != kNoId && e.name.size() == local.size() && SameBytes(e.name.data(), local.data(), local.size())
                   ? &e.id
                   : nullptr;
    }
    void cacheElementId(std::string_view local, int32_t id) {
        IdCacheEntry& e = idCache_[IdCacheSlot(local)];
        e.name.assign(local);
        e.id = id;
    }

private:
    static constexpr int32_t kNoId = -2;
    struct IdCacheEntry {
        std::string name;
        int32_t id = kNoId;
    };
    static std::size_t IdCacheSlot(std::string_view local) {
        const std::size_t n = local.size();
        return n ? (n * 31u + static_cast<unsigned char>(local[0]) * 7u + static_cast<unsigned char>(local[n - 1])) & 127u
                 : 0;
    }
    IdCacheEntry idCache_[128];
    // readsNatively the first time an id is asked (and for ids outside native_).
    bool findReadsNatively(int32_t id);
    // 0 not yet asked, 1 no, 2 yes; by element id.
    uint8_t native_[kvd_id::kOutsideVocabulary + 1] = {};

    struct NestedForeign {
        std::size_t stackSize;  // element-stack size when it started: its foreign parent is on top
        uint32_t key;           // index into foreignKeys_
    };
    std::vector<NestedForeign> nestedForeign_;
    std::vector<std::string> foreignKeys_;
    std::unordered_map<std::string, uint32_t> foreignKeyIndex_;
};

// ---- Callbacks ------------------------------------------------------------------------------

// Header pass: reads the DOMDocument root's version and creator attributes and stops.
void KVDReader_HeaderStartElement(void* state, const char* name, const char** attributes);
// Full pass.
void KVDReader_StartElement(void* state, const char* name, const char** attributes);
void KVDReader_EndElement(void* state, const char* name);
void KVDReader_CharacterData(void* state, const char* text, int length);
void KVDReader_StartCdata(void* state);
void KVDReader_EndCdata(void* state);
// The callbacks that do nothing (header end tags, processing instructions, comments).
void KVDReader_NoOp(void* state, const char* name);
void KVDReader_NoOp(void* state, const char* target, const char* data);

// The callback table: the header pair, then the seven of the full pass in the order the
// parser takes them (element start and end, character data, CDATA start and end,
// processing instruction, comment), then a null word.
struct KVDReaderCallbackTable {
    XmlParser::StartElementHandler headerStartElement;
    XmlParser::EndElementHandler headerEndElement;
    XmlParser::StartElementHandler startElement;
    XmlParser::EndElementHandler endElement;
    XmlParser::CharacterDataHandler characterData;
    XmlParser::CdataSectionHandler startCdata;
    XmlParser::CdataSectionHandler endCdata;
    XmlParser::ProcessingInstructionHandler processingInstruction;
    XmlParser::CommentHandler comment;
    const void* end;
};
extern const KVDReaderCallbackTable KVDReaderCallbacks;

// ---- Read drivers -------------------------------------------------------------------------

// Bytes the drivers read from the entry at a time.
constexpr std::size_t kKVDReadChunk = 16192;
// Words of the largest document and TLF handler tables (word 0 included).
constexpr uint64_t kKVDHandlerWordsMax = 236;
constexpr uint64_t kTLFHandlerWordsMax = 29;

// Texts of a record the full pass returns after a report stopped it: the parse's state is
// gone by then, so the record points into texts its caller keeps.
struct KVDReadTexts {
    std::string elementName, attributeName, attributeValue;
};

// What the host gives a full read.
struct KVDReadRequest {
    const uint64_t* handlers = nullptr;  // required
    void* handlerContext = nullptr;
    const uint64_t* tlfHandlers = nullptr;  // optional: TLF content of the document
    void* tlfHandlerContext = nullptr;
    // The content check of the root: on when the host named no part, off for a named
    // part, whose root is then exempt from the content model.
    bool checkRoot = true;
    // Where the returned record's texts are kept; null: that record's texts are empty.
    KVDReadTexts* texts = nullptr;
};

// "DOMDocument.xml" for a null name or that name, "PaintBrushDefinitions.xml" as is, any
// other name under "LIBRARY/".
std::string KVDPartEntryName(const char* name);

// The full pass over the entry's stream. Null when the part was read, also when word 1 asked
// for the stop after a report of severity 1 or 2. Otherwise the record, cleared and set to:
// {4, 4} a null handler table, {4, 3} a document table of more than 236 words or a TLF table
// of more than 29 (nothing is called); {3, 8} no parser; {0, code} with line and column for
// a part that is not well-formed (also reported to word 1 with severity 3); {3, 9} a
// failing stream; the report of severity 3 that stopped the parse (a missing required
// attribute, a failed handler operation), as word 1 received it.
xqvs::QVSError* ReadKVDPart(xqvs::IQVSInputStream& input, const KVDReadRequest& request, xqvs::QVSError& record);

// The pass itself, on a state the caller prepared (tables, namespace, content check). A
// record of a report that stopped it points into the state's texts.
xqvs::QVSError* ParseKVDEntry(xqvs::IQVSInputStream& input, KVDReadState& state, xqvs::QVSError& record);

// What the header pass gives.
struct KVDDocumentHeader {
    std::string version;      // "kvdVersion"
    std::string creator;      // "creatorInfo"
    std::string platform;     // "platform"
    std::string versionInfo;  // "versionInfo"
    uint32_t majorVersion = 0;
    uint32_t minorVersion = 0;
    uint32_t buildNumber = 0;
};

// The header pass: reads until the first DOMDocument start tag in the document namespace
// and fills the header from it. Null on success; else the record: {0, 3} with line and
// column and severity 3 when no such root was found; {0, code} for a part that is not
// well-formed; {3, 8} no parser; {3, 9} a failing stream. A handler table, when given,
// receives the parser (word 2) and nothing else.
xqvs::QVSError* ReadKVDPartHeader(xqvs::IQVSInputStream& input, xqvs::QVSError& record, KVDDocumentHeader& header,
                                  const uint64_t* handlers = nullptr, void* handlerContext = nullptr);

}  // namespace zent
