// Package words of TLF markup: writers that also (or only) write TLF, and their close.
#include "core/suites.h"
#include "package/kvd_file_words.h"
#include "tlf/tlf_writer.h"
#include "writer/kvd_writer.h"

namespace zent {

ZentrovaError* KVDFile_OpenDocumentWriterWithTLF(void* package, const char* name, uint32_t replace,
                                                 uint32_t compress, void** writer) {
    ZentrovaError* result = KVDFile_OpenDocumentWriter(package, name, replace, compress, writer);
    if (!result) PrepareKVDWriterForTLF(*static_cast<ZentrovaKVDWriterData*>(*writer));
    return result;
}

ZentrovaError* KVDFile_CloseTLFWriter(void* package, void* writer) { return KVDFile_CloseDocumentWriter(package, writer); }

// A document writer on the entry, switched to the JSX output.
ZentrovaError* KVDFile_OpenJSXWriter(void* package, const char* name, uint32_t replace, uint32_t compress,
                                     void** writer) {
    ZentrovaError* result = KVDFile_OpenDocumentWriter(package, name, replace, compress, writer);
    if (!result) PrepareJSXWriter(*static_cast<ZentrovaKVDWriterData*>(*writer));
    return result;
}

ZentrovaError* KVDFile_CloseJSXWriter(void* package, void* writer) { return KVDFile_CloseDocumentWriter(package, writer); }

ZentrovaError* KVDFile_CreateTLFWriter(void* package, void** writer, void* streamContext,
                                       const ZentrovaOutputStreamProcs* stream, uint32_t writeDefaults) {
    return PackageWord(package, kCategoryWriter, 15, [&](KVDFile&) -> xqvs::QVSError* {
        if (!writer || !streamContext || !stream) throw error(9);
        ZentrovaKVDWriterData* state = CreateTLFWriter(streamContext, stream, FlagSet(writeDefaults));
        state->supportedMajorVersion = 2;
        state->supportedMinorVersion = 4;
        *writer = state;
        return nullptr;
    });
}

}  // namespace zent
