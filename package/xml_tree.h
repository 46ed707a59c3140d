// The flat XML tree: every element of a document in document order with its local name,
// depth, parent, text and attributes. The handle of suite 13.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/state/reader_state.h"
#include "zentrova.h"

namespace xqvs {
class IQVSInputStream;
}

namespace zent {

// The host's attribute callback of suite-13 word 4.
using ZTXmlAttributeProc = ZentrovaXmlTreeAttributeProc;

struct ZTXmlElement {
    std::string name;  // local name
    int32_t depth = 0;  // 1 for the root
    int32_t parent = -1;
    std::string value;
    // Expanded names as the parser gives them: "name", or "uri^local^prefix".
    std::vector<std::pair<std::string, std::string>> attributes;
};

class ZTXmlTree : public ZentrovaKVDReaderData {
public:
    ZTXmlTree() : ZentrovaKVDReaderData(nullptr) {}
    ~ZTXmlTree() override {}

    int32_t currentElement = -1;  // the record that receives text
    int32_t depth = 0;
    std::vector<std::unique_ptr<ZTXmlElement>> elements;
    ZTXmlAttributeProc attributeCallback = nullptr;
    void* callbackContext = nullptr;

    // Parser callbacks; the user data is the tree.
    static void appendElement(void* tree, const char* name, const char** attributes);
    static void closeElement(void* tree, const char* name);
    static void appendText(void* tree, const char* text, int length);

private:
    std::vector<int32_t> open_;  // records of the open elements, outermost first
};

// Reads the stream into a new tree: null and the tree in out, or a record (then no tree
// is handed out). Pieces of 16384 bytes; budgets 0x7fffffff start tags, 256 entity
// references, depth 2047. A budget that runs out is a failure: {0, 28}.
xqvs::QVSError* ParseXmlTree(xqvs::IQVSInputStream* input, ZTXmlTree** out);
// ParseXmlTree over a host stream (not owned).
xqvs::QVSError* ReadXmlTree(void* streamContext, const ZentrovaInputStreamProcs* stream, ZTXmlTree** out);
// Destroys *handle when set; swallows everything; the variable is left as it is.
void DestroyXmlTree(ZTXmlTree** handle);

// Main-suite words 22 and 23.
ZentrovaError* Zentrova_DestroyXmlTree(void** handle);
ZentrovaError* Zentrova_ParseXmlTree(void* streamContext, const ZentrovaInputStreamProcs* stream, void** tree);

}  // namespace zent
