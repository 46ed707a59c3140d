// The zip container behind an open by path.
#include "package/kvd_file.h"
#include "package/ucf_container.h"

namespace zent {

uint32_t OpenZipContainer(const char* path, uint32_t mode, PrivateZentrovaIQVSFileSystem* fileSystem,
                          ICustomContainer** container) {
    try {
        UCF_ContainerFactory factory(fileSystem);
        return factory.open(path, mode, container, nullptr);
    } catch (...) {
        return kContainerFailed;
    }
}

bool SavesOnlyAtClose(ZentrovaCustomContainer& container) {
    auto* zip = dynamic_cast<UCF_Container*>(container.container());
    return zip && zip->openMode() == 1;
}

uint32_t FinishEntryData(xqvs::IQVSOutputStream* stream) { return FinishZipEntryStream(stream); }

}  // namespace zent
