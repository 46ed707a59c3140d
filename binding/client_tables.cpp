// The client's side of the stream, file-system and container tables: the same procedures the
// library hands out with its own objects (package/client_tables.h).
#include "package/client_tables.h"
#include "zentrova_binding.hpp"

namespace {

// A client's output stream is the client's: nothing to finish before it is deleted.
struct ClientHooks {
    static uint32_t FinishOutput(xqvs::IQVSOutputStream*) { return 0; }
};
using Tables = zent::client_tables::Tables<ClientHooks>;

}  // namespace

const ZentrovaInputStreamProcs* GetQVSInputStreamProcs() { return &Tables::kInput; }
const ZentrovaOutputStreamProcs* GetQVSOutputStreamProcs() { return &Tables::kOutput; }
const ZentrovaFileSystemProcs* GetQVSFileSystemProcs() { return &Tables::kFileSystem; }
const ZentrovaContainerProcs* GetCustomContainerProcs() { return &Tables::kContainer; }

