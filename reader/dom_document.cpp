// The document root DOMDocument: the document version it records in the reader state. Its
// attributes and forms are data (core/elements/document.h).
#include "core/elements/document.h"
#include "core/values/version.h"
#include "reader/element_rules.h"

namespace zent {

void RecordDocumentVersion(ZentrovaKVDReaderData& state, const AttrWalk& walk) {
    constexpr int kRow = RowOfArg<DOMDocumentDesc>("kvdVersion");
    constexpr int kPlace = StorageOfArg<DOMDocumentDesc>("kvdVersion");
    const VersionNumbers v = ParseDecimalVersion(walk.has(kRow) ? walk.slots[kPlace].text : "", false);
    state.documentVersion = v.value;
    state.majorVersion = v.major;
    state.minorVersion = v.minor;
}

}  // namespace zent
