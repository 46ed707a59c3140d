// The TLF attribute state held by every TLF-capable reader and writer, and the FXG
// vocabulary and bookkeeping held by the FXG reader and writer.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/error.h"
#include "core/records/tlf_records.h"
#include "core/vocab/hash_tables.h"

namespace zent {

class ZentrovaTLFWriterData;

// A writer's start-tag or end-tag writer: writes the element of that id (in the writer's
// own vocabulary) and throws zent::error when the writer error it records is an error.
using TagWriterProc = void (*)(ZentrovaTLFWriterData* state, int32_t elementId);

class ZentrovaTLFData {
public:
    // Builds the three current records and pushes a copy of each onto its stack.
    ZentrovaTLFData();
    virtual ~ZentrovaTLFData() {}
    ZentrovaTLFData(const ZentrovaTLFData&) = delete;
    ZentrovaTLFData& operator=(const ZentrovaTLFData&) = delete;

    std::vector<CTLFTextFlowAttrs> flowStack;
    std::vector<CompTLFParagraphAttrs> paragraphStack;
    std::vector<CompTLFTextLeafAttrs> leafStack;
    TagWriterProc startTagWriter = nullptr;
    TagWriterProc endTagWriter = nullptr;
    uint32_t baseTagId = 0;
    // Parser and writer flags.
    uint32_t linkDepth = 0;
    uint8_t spanImplied = 0;
    uint8_t paragraphImplied = 0;
    uint8_t spanOpen = 0;
    uint8_t paragraphOpen = 0;
    uint8_t tcyOpen = 0;
    uint8_t aOpen = 0;
    uint32_t whiteSpaceCollapse = 0;
    CTLFTextFlowAttrs flowAttrs;
    CompTLFParagraphAttrs paragraphAttrs;
    CompTLFTextLeafAttrs leafAttrs;

    // Parser: what each open TLF element pushed on the three stacks (bits 1 container, 2
    // paragraph, 4 character), with the element-stack depth it was opened at, so that its
    // end pops exactly that.
    struct PushRecord {
        std::size_t depth;
        uint8_t mask;
    };
    std::vector<PushRecord> pushes;
    // Parser: owned copies of the number texts that records keep as source text; records
    // that children inherit point into it.
    std::unordered_set<std::string> numberTexts;
    // Parser: where reports go (state, severity, record) -> the host's answer; null: word 1
    // of the TLF handler table.
    ZentrovaError* (*reportProc)(void* state, int32_t severity, xqvs::QVSError* record) = nullptr;
    // Parser: a report of severity 3, or a handler's refusal, stopped the read; the first such
    // report's numbers and message, which a standalone read returns.
    bool fatalReported = false;
    xqvs::QVSError endingReport;
};

// The records on top of the paragraph and character stacks, or default records.
inline const CompTLFParagraphAttrs& TopTLFParagraph(const ZentrovaTLFData& data) {
    static const CompTLFParagraphAttrs kDefault;
    return data.paragraphStack.empty() ? kDefault : data.paragraphStack.back();
}
inline const CompTLFTextLeafAttrs& TopTLFLeaf(const ZentrovaTLFData& data) {
    static const CompTLFTextLeafAttrs kDefault;
    return data.leafStack.empty() ? kDefault : data.leafStack.back();
}

// A copy of the top container record of the TLF data, or a default record.
inline void TopTLFTextFlowAttrs(CTLFTextFlowAttrs* result, const ZentrovaTLFData& data) {
    if (result) *result = TopTLFTextFlowAttrs(data.flowStack);
}

class ZentrovaFXGData {
public:
    ZentrovaFXGData() = default;
    virtual ~ZentrovaFXGData() {}
    ZentrovaFXGData(const ZentrovaFXGData&) = delete;
    ZentrovaFXGData& operator=(const ZentrovaFXGData&) = delete;

    FXG_Hash_Table tagNames;
    std::vector<std::string> definitionNames;
    uint32_t definitionGroupCount = 0;
    bool privateChildPending = false;
    bool inLibrary = false;
    FXG_Keyword_Hash_Table keywords;
};

}  // namespace zent
