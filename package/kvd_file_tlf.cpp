// Package words of TLF markup: writers that also (or only) write TLF, and their close.
#include "core/suites.h"
#include "package/kvd_file_words.h"
#include "reader/kvd_reader.h"
#include "tlf/tlf_reader.h"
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

// The document part read with its TLF content going to the TLF table; parser hand-over and
// reports go to the document table. Both tables are required.
ZentrovaError* KVDFile_ReadDocumentWithTLF(void* package, const uint64_t* handlers, const uint64_t* tlfHandlers,
                                           const char* name, void* context, void* tlfContext) {
    return PackageWord(package, kCategoryDocument, 9, [&](KVDFile& f) -> xqvs::QVSError* {
        if (!handlers || !tlfHandlers) return f.fail(kCategoryGeneral, 4);
        if (handlers[0] > kKVDHandlerWordsMax || tlfHandlers[0] > kTLFHandlerWordsMax)
            return f.fail(kCategoryGeneral, 3);
        const std::string entry = PartEntry(name);
        auto input = f.requireContainer().getFile(entry.c_str(), 1)->openInputStream();
        KVDReadRequest request;
        request.handlers = handlers;
        request.handlerContext = context;
        request.tlfHandlers = tlfHandlers;
        request.tlfHandlerContext = tlfContext;
        request.checkRoot = name == nullptr;
        return ReadKVDPart(*input->stream(), request, f.error);
    });
}

// A null table or stream table is refused (category 4, code 4) before anything is read; a
// failing stream wrapper reaches the host as the unknown-exception record.
ZentrovaError* KVDFile_ReadTLF(void* package, const uint64_t* handlers, void* context, void* streamContext,
                               const ZentrovaInputStreamProcs* stream) {
    return EntryShell([&]() -> xqvs::QVSError* {
        if (!package) return NullPackageRecord();
        KVDFile& f = *static_cast<KVDFile*>(package);
        if (!handlers || !stream) return f.fail(kCategoryGeneral, 4);
        if (handlers[0] > kTLFHandlerTableWords) return f.fail(kCategoryGeneral, 3);
        PrivateZentrovaIQVSInputStream input(streamContext, stream, false);
        return ReadTLFStream(input, handlers, context, f.error);
    });
}

}  // namespace zent
