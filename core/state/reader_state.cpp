// Reader and TLF state: construction and release of what they own.
#include "core/state/reader_state.h"

namespace zent {

ZentrovaTLFData::ZentrovaTLFData() {
    // The body runs after all members are constructed, so the three records, though declared below
    // the stacks, already hold their defaults when copied.
    flowStack.push_back(flowAttrs);
    paragraphStack.push_back(paragraphAttrs);
    leafStack.push_back(leafAttrs);
}

ZentrovaReaderUserData::~ZentrovaReaderUserData() {
    // The file is optional, and fclose on a null pointer is undefined.
    if (diagnosticsFile) {
        std::fflush(diagnosticsFile);
        std::fclose(diagnosticsFile);
        diagnosticsFile = nullptr;
    }
}

void ZentrovaKVDReaderData::resetHeaderInfo() {
    headerVersion.clear();
    headerCreator.clear();
    headerPlatform.clear();
    headerVersionInfo.clear();
    headerMajorVersion = 0;
    headerMinorVersion = 0;
    headerBuildNumber = 0;
}

}  // namespace zent
