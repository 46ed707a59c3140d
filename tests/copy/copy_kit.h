// Copies through the reader into the document writer, as a host copies a package: the
// reader's calls go straight into a writer's suite (word 1, the reports, to the kit), and
// documents that hold every element of the vocabulary, generated from the descriptors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/elements/element_desc.h"
#include "host/kvd_recorder.h"

namespace copyt {

// A document version as the writer's gates see it: major * 256 + minor.
struct Version {
    const char* text;  // kvdVersion
    int32_t property;  // the writer's version property of an item part: 20, 21, 22, 30
    uint16_t gate;
};
extern const Version kVersions[4];  // 2.0, 2.1, 2.2 and a later one

// One part copied: the writer's output, the reports that reached word 1 (the reader's own and
// the writer's results it passed on) and whether the read ended early.
struct Copied {
    std::string out;
    std::vector<host::ReportedError> reports;
    bool readFailed = false;
    // "code/severity" of every report, "3/1 7/1".
    std::string reportList() const;
    // One line per report: category, code, severity, element and attribute texts.
    std::string describe() const;
    // Whether a report stopped the copy or said the writer refused something.
    bool refused() const;
};

// Reads xml into a new writer: DOMDocument.xml when root, else an item part whose writer
// starts at the given version property.
Copied Copy(const std::string& xml, bool root, int32_t versionProperty = 30);

// The calls a full handler table receives for xml, as texts (values, source texts, reports).
std::vector<std::string> Calls(const std::string& xml, bool root);
std::vector<host::RecordedCall> RecordedCalls(const std::string& xml, bool root);

// What the generator knows of every element the writer writes from its descriptor.
struct ElementInfo {
    int32_t id;
    const zent::AttrDesc* rows;
    int32_t rowCount;
    uint16_t gate;              // the oldest form's
    const uint16_t* rowGates;   // per row, for the newest form: the gate of the oldest form carrying it
    int16_t newestWord;
};
const std::vector<ElementInfo>& Elements();
const ElementInfo* ElementOf(int32_t id);

// The attribute text of a row at a value other than its default, admitted by the reader's
// and the writer's ranges ("" for a row that takes none).
std::string OtherValue(const zent::AttrDesc& row, const Version& v);

// The start tag's attributes of an element: every row the version admits at a value other
// than its default (leading blank each); attr, when given, at value instead.
std::string AttributesOf(int32_t id, const Version& v, const char* attr = nullptr, const char* value = nullptr);

// A part whose first element is the element alone with those attributes and the children it
// needs to be whole.
std::string ElementAlone(int32_t id, const Version& v, const char* attr = nullptr, const char* value = nullptr);

// A document holding every element the version admits, each where the content model
// admits it below root (DOMDocument for DOMDocument.xml, else an item part's first
// element), with every attribute at a value other than its default. placed: the ids it holds.
// foreign: every element (but the raw collections, whose content is text) also holds a
// foreign element with private attributes, text and CDATA, as its first child.
std::string EveryElement(int32_t root, const Version& v, std::vector<int32_t>* placed = nullptr,
                         bool foreign = false);

}  // namespace copyt
