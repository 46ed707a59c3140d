// What the FXG reader's frame and its element parsers share: the read state, the error
// report and the two private-attribute routines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/priv_attrs.h"
#include "core/state/reader_state.h"
#include "reader/kvd_reader.h"

namespace zent {

// Private states, as the content model reads them from fxgNestingMode.
enum FXGReadPrivate : uint32_t { kReadOutside = 0, kReadInside = 1, kReadClosed = 2, kReadMask = 3 };

class FXGReadState : public ZentrovaFXGReaderData {
public:
    FXGReadState() = default;
    ~FXGReadState() override {}

    uint32_t privateState() const { return fxgNestingMode; }
    void setPrivateState(uint32_t v) { fxgNestingMode = v; }
    bool documentNewer() const {
        return majorVersion > supportedMajorVersion ||
               (majorVersion == supportedMajorVersion && minorVersion > supportedMinorVersion);
    }

    NameTexts names;           // the element being started or ended
    std::string elementText;   // its namespace URI, prefix and local name joined by colons
    int32_t tag = -1;          // its FXG tag, -1 when none
    uint64_t startCount = 0;   // elements started and kept since the Graphic began
    bool refuseElement = false;  // the element parser refused the element as a whole
    bool maskOpen = false;     // the Graphic's mask property element is open
    uint64_t maskSavedCount = 0;
    std::vector<std::string> definitionNames;
    bool definitionHasChild = false;
    std::string reportName, reportValue;
    // The first report that ended the read (severity 3, or a handler's refusal), with texts of
    // its own: the read returns it.
    xqvs::QVSError fatal;
    std::string fatalTexts[3];
    bool stopped = false;
    double colorMatrix[20] = {};
};

// Fills the state's record (category 1 unless given), hands it to word 1 and stops the parse
// when the report is fatal or the host asks.
void ReportFXGError(FXGReadState& state, int64_t code, const char* name, const char* value,
                    uint64_t category = kCategoryReader);

// A record an element parser or a handler returned: its own code and category, the element's
// colon-joined name, and its own severity when it has one (1..3). A refusal (severity 2 or 3)
// ends the read, which returns it.
void ReportFXGRecord(FXGReadState& state, const ZentrovaError* record);
// A handler's result passed on without a report of its own (the calls around a path's
// commands): a refusal ends the read as a reported one does.
void StopFXGReadOnRefusal(FXGReadState& state, const ZentrovaError* record);

// Keeps attributes of other namespaces (every attribute with privateFlag) in the set; the
// code of the last problem (9, 10) or 0.
uint32_t StoreFXGPrivateAttributes(FXGReadState& state, const char** attributes, RNPrivAttrs& set,
                                   bool privateFlag);
// One attribute that is not in an element's table: 0 when kept as foreign, else 9 or 10.
uint32_t StoreFXGForeignAttribute(FXGReadState& state, const char* name, const char* value, RNPrivAttrs& set);

// The element parsers: the attributes of `tag` by its rows, then its start operation. Null
// when the operation was not called or succeeded. placeName: the Definition an instance
// places.
ZentrovaError* ParseFXGElement(FXGReadState& state, int32_t tag, const char** attributes, const char* placeName);

// Drops the format records a RichText pushed for its content.
void PopRichTextFormats(FXGReadState& state);

// Whether the reader has rows for this tag.
bool FXGElementHasRows(int32_t tag);

}  // namespace zent
