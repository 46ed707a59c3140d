// The three exported functions and the suite dispatch.
#include <cstring>

#include "core/error.h"
#include "core/suites.h"
#include "zentrova.h"

namespace zent {
namespace {

// Callers receive a pointer to this array, not a copy, so it needs static storage.
const uint32_t kVersionTable[ZENTROVA_VERSION_TABLE_WORDS] = {
    8, 195, 145, 123, 11, ZENTROVA_VERSION_PACKED, ZENTROVA_PACKAGE_VERSION_PACKED, 0x0200012d,
};

// Build information linked into the library.
const char* const kBuildInfo[8] = {
    "2.4.402.40000",  // document file version
    __DATE__,         // build date
    "2.4.402",        // build version
    "Zentrova",       // marker texts of the maker
    "Tarvo",
    "Release",  // build type
    "64",       // binary type
    "40000",    // build id
};

// One null or empty entry is enough to make the version query fail.
bool BuildInfoComplete() {
    for (const char* text : kBuildInfo)
        if (!text || !*text) return false;
    return true;
}

// The initialisation count: nothing the library offers raises it.
uint32_t gInitCount = 0;

// The chosen loader supplies both the table and the result code; an unknown id leaves the table
// pointer as it was.
uint32_t GetSuite(int32_t id, const SuiteWord** table) {
    switch (id) {
        case ZENTROVA_SUITE_MAIN: return LoadMainSuite(table);
        case ZENTROVA_SUITE_PRIVATE_ATTRIBUTES: return LoadPrivAttrsSuite(table);
        case ZENTROVA_SUITE_FXG_WRITER: return GetFXGWriterSuite(table);
        case ZENTROVA_SUITE_PACKAGE: return LoadKVDFileSuite(table);
        case ZENTROVA_SUITE_DOCUMENT_WRITER: return GetKVDWriterSuite(table);
        case ZENTROVA_SUITE_PATH_GEOMETRY: return GetEdgeListSuite(table);
        case ZENTROVA_SUITE_TLF_WRITER: return GetTLFWriterSuite(table);
        case ZENTROVA_SUITE_JSX_WRITER: return GetJSXWriterSuite(table);
        case ZENTROVA_SUITE_PRIVATE_CHECKSUM: return LoadPrivChecksumSuite(table);
        case ZENTROVA_SUITE_XML_TREE: return LoadXmlTreeSuite(table);
        default: return ZENTROVA_API_NOT_PROVIDED;
    }
}

}  // namespace
}  // namespace zent

extern "C" {

ZENTROVA_EXPORT int32_t Zentrova_GetVersion(uint32_t* packed, const char** text, uint32_t* reserved,
                                            const uint32_t** table) {
    // Checked before any output is written, so a caller that gets 1 finds its variables unchanged.
    if (!zent::BuildInfoComplete()) return 1;
    // Each output is optional: a null pointer skips that one and the others are still filled.
    if (packed) *packed = ZENTROVA_VERSION_PACKED;
    if (text) *text = ZENTROVA_VERSION_TEXT;
    if (reserved) *reserved = 0;
    if (table) *table = zent::kVersionTable;
    return 0;
}

ZENTROVA_EXPORT uint32_t Zentrova_IsInitialized(uint32_t* flag) {
    // The count is reduced to 0 or 1. The result is 0 even when flag is null, so it says nothing
    // about the state.
    if (flag) *flag = zent::gInitCount != 0 ? 1 : 0;
    return 0;
}

ZENTROVA_EXPORT uint32_t Zentrova_GetAPI(int32_t id, const uint64_t** table) {
    try {
        // A missing output pointer gives the same code as an exception, so callers cannot tell the
        // two apart.
        if (!table) return ZENTROVA_API_EXCEPTION;
        // Loading into a local keeps the caller's pointer unchanged unless the result is 0, even
        // if a loader sets the table and then fails.
        const zent::SuiteWord* t = nullptr;
        uint32_t result = zent::GetSuite(id, &t);
        if (result == 0) *table = t;
        return result;
    } catch (...) {
        // This function has C linkage and its callers may not be C++, so an exception from a
        // loader becomes a result code here.
        return ZENTROVA_API_EXCEPTION;
    }
}

}  // extern "C"
