#include "package/c_tables.h"

#include "package/ucf_container.h"
#include "package/client_tables.h"

namespace zent {
namespace {

// The library's side of the shared tables: an output stream into a zip entry completes the
// entry before word 1 deletes it.
struct LibraryHooks {
    static uint32_t FinishOutput(xqvs::IQVSOutputStream* stream) { return FinishZipEntryStream(stream); }
};
using Tables = client_tables::Tables<LibraryHooks>;

}  // namespace

const ZentrovaInputStreamProcs* GetQVSInputStreamProcs() { return &Tables::kInput; }
const ZentrovaOutputStreamProcs* GetQVSOutputStreamProcs() { return &Tables::kOutput; }
const ZentrovaFileProcs* GetQVSFileProcs() { return &Tables::kFile; }
const ZentrovaFileSystemProcs* GetQVSFileSystemProcs() { return &Tables::kFileSystem; }
const ZentrovaContainerEntryProcs* GetCustomContainerEntryProcs() { return &Tables::kEntry; }
const ZentrovaContainerProcs* GetCustomContainerProcs() { return &Tables::kContainer; }

}  // namespace zent
