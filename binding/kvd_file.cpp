// zent::CKVDFile: document packages over suite 4, with the stream objects it makes, the
// reference-check adapter and the MS-DOS date-time of entry times.
#include <new>

#include "binding/flat_forms.h"
#include "binding/pending_allocator.h"
#include "binding/proxy_support.h"
#include "binding/suite_copies.h"
#include "zentrova_binding.hpp"

namespace zent {
namespace binding {
xqvs::QVSError gKVDFileProxyError;
}  // namespace binding

namespace {

using binding::SuiteClass;
using PackageAllocator = binding::PendingAllocator<CKVDFile>;

xqvs::QVSError* ProxyFail(uint64_t category, int64_t code, uint64_t severity) {
    return binding::Fail(binding::gKVDFileProxyError, category, code, severity);
}

// Word k of the package's suite, called with the package first; {4, 3, 3} when the object
// has no suite.
template <class Proc, class... A>
xqvs::QVSError* Call(const CKVDFile& file, int32_t k, A... a) {
    if (!file.suite) return ProxyFail(4, 3, 3);
    return binding::FromLibrary(binding::SuiteWord<Proc>(file.suite, k)(file.handle, a...));
}

// A write operation on a read-only package is refused before any call.
template <class Proc, class... A>
xqvs::QVSError* CallWriting(const CKVDFile& file, int32_t k, A... a) {
    if (file.openMode == ZENTROVA_OPEN_READ) return ProxyFail(4, 10, 3);
    return Call<Proc>(file, k, a...);
}

// The item out values of the words: void** locals handed back as items.
struct ItemOut {
    IZTItem*& out;
    void* local = nullptr;
    void** address() { return &local; }
    xqvs::QVSError* done(xqvs::QVSError* r) {
        if (!r) out = static_cast<IZTItem*>(local);
        return r;
    }
};

// Opens a stream through word k with a local table of the stream's shape, and wraps what the
// word filled in a stream object the caller owns. When the object cannot be made, the stream
// is closed and `fail` is returned.
template <class Stream, class Procs, uint64_t Count, class Open>
xqvs::QVSError* OpenStream(Stream*& stream, Open open, uint64_t category, int64_t code) {
    Procs table{};
    table.count = Count;
    Procs* tablePointer = &table;
    void* context = nullptr;
    if (xqvs::QVSError* r = open(&context, &tablePointer)) return r;
    try {
        stream = new Stream(context, tablePointer);
    } catch (...) {
        if (context && tablePointer && tablePointer->close) tablePointer->close(context);
        return ProxyFail(category, code, 0);
    }
    return nullptr;
}

template <class Open>
xqvs::QVSError* OpenInput(xqvs::IQVSInputStream*& out, Open open) {
    ZKVDClientInputStream* stream = nullptr;
    xqvs::QVSError* r =
        OpenStream<ZKVDClientInputStream, ZentrovaInputStreamProcs, ZENTROVA_INPUT_STREAM_PROCS>(stream, open, 3, 9);
    if (stream) out = stream;
    return r;
}
template <class Open>
xqvs::QVSError* OpenOutput(const CKVDFile& file, xqvs::IQVSOutputStream*& out, Open open) {
    if (file.openMode == ZENTROVA_OPEN_READ) return ProxyFail(4, 10, 3);
    ZKVDClientOutputStream* stream = nullptr;
    xqvs::QVSError* r = OpenStream<ZKVDClientOutputStream, ZentrovaOutputStreamProcs, ZENTROVA_OUTPUT_STREAM_PROCS>(
        stream, open, 2, 10);
    if (stream) out = stream;
    return r;
}

// ---- Reference-check adapter ----------------------------------------------------------------

constexpr uint32_t kCallbackTrue = 0, kCallbackFalse = 7, kCallbackThrew = 5;

template <bool (IKVDFileCallback::*Op)(uint32_t, int64_t, int64_t, const char*)>
uint32_t Reference(void* context, uint32_t index, int64_t line, int64_t column, const char* text) {
    if (!context) return kCallbackThrew;
    try {
        return (static_cast<IKVDFileCallback*>(context)->*Op)(index, line, column, text) ? kCallbackTrue
                                                                                          : kCallbackFalse;
    } catch (...) {
        return kCallbackThrew;
    }
}

// ---- Writers -------------------------------------------------------------------------------

// Every writer suite a writer operation will need, loaded before the word that opens the
// writer: a writer is never opened that no proxy could forward to or release.
template <class... Proxy>
bool WriterSuitesLoaded() {
    return ((Proxy::LoadSuite() == 0) && ...);
}
struct KVDWriter {
    static int32_t LoadSuite() { return ZKVDWriterHandler::LoadKVDWriterSuite(); }
};
struct TLFWriter {
    static int32_t LoadSuite() { return ZTLFWriterHandler::LoadTLFWriterSuite(); }
};
struct JSXWriter {
    static int32_t LoadSuite() { return ZJSXWriterHandler::LoadJSXWriterSuite(); }
};

// A writer proxy over a new writer handle, with the package's allocator handed over.
template <class Proxy>
Proxy* MakeWriter(void* writer, uint8_t sharesHandle, xqvs::QVSAllocator* allocator) {
    binding::PendingAllocator<Proxy>::pending = allocator;
    return new Proxy(writer, sharesHandle);
}

// A writer's close: the word for a proxy that owns a writer, then the proxy is deleted and the
// caller's pointer nulled whatever the word answered, since the word ends the writer in every
// case; its record is returned.
template <class Proc, class Proxy>
xqvs::QVSError* CloseWriter(const CKVDFile& file, int32_t k, Proxy** writer, bool looksAtSharing) {
    if (!writer || !*writer) return nullptr;
    Proxy* proxy = *writer;
    xqvs::QVSError* r = nullptr;
    if (proxy->handle && !(looksAtSharing && proxy->sharesHandle)) r = Call<Proc>(file, k, proxy->handle);
    binding::PendingAllocator<Proxy>::pending = file.allocator;
    delete proxy;
    *writer = nullptr;
    return r;
}

template <class Proc, class Proxy, class... Loaded>
xqvs::QVSError* OpenWriter(const CKVDFile& file, int32_t k, Proxy*& out, bool overwrite, const char* entryName,
                           uint32_t compress) {
    if (file.openMode == ZENTROVA_OPEN_READ) return ProxyFail(4, 10, 3);
    if (!WriterSuitesLoaded<Loaded...>()) return ProxyFail(4, 3, 3);
    void* writer = nullptr;
    if (xqvs::QVSError* r = Call<Proc>(file, k, entryName, binding::FlatFlag(overwrite), compress, &writer)) return r;
    out = MakeWriter<Proxy>(writer, 0, file.allocator);
    return nullptr;
}

xqvs::QVSError* CheckWith(const CKVDFile& file, int32_t k, IKVDFileCallback* callback, const char* name) {
    if (!callback) return ProxyFail(4, 4, 3);
    return Call<KVDFile_CheckReferencesProc>(file, k, static_cast<void*>(callback), name, &KVDFileCallbackAdapter);
}

}  // namespace

const KVDFileCallbackProcs KVDFileCallbackAdapter = {
    3,
    &Reference<&IKVDFileCallback::referenceFound>,
    &Reference<&IKVDFileCallback::referenceMissing>,
    &Reference<&IKVDFileCallback::externalReference>,
};

// ---- The package ----------------------------------------------------------------------------

void* CKVDFile::operator new(std::size_t size) { return PackageAllocator::allocate(size); }
void CKVDFile::operator delete(void* object) { PackageAllocator::deallocate(object); }

CKVDFile::CKVDFile(void* package, uint32_t mode)
    : suite(nullptr), handle(package), allocator(PackageAllocator::take()), openMode(mode) {
    if (binding::LoadSuiteCopy<SuiteClass::kKVDFile>() == 0) suite = binding::LoadedSuite<SuiteClass::kKVDFile>();
}

// The package stays open: only the close operations end it.
CKVDFile::~CKVDFile() {}

xqvs::QVSError* CKVDFile::readDocumentHeader(CKVDDocumentHeader& header, const char* entryName) {
    return Call<KVDFile_ReadDocumentHeaderProc>(*this, ZENTROVA_KVDFILE_READ_DOCUMENT_HEADER, entryName,
                                                &header.kvdVersion, &header.creatorInfo, &header.platform,
                                                &header.versionInfo, &header.majorVersion, &header.minorVersion,
                                                &header.buildNumber);
}

xqvs::QVSError* CKVDFile::readDocument(IKVDHandler* handler, const char* entryName) {
    if (!handler) return ProxyFail(4, 4, 3);
    const uint64_t* table = nullptr;
    GetKVDHandlerAdapter(&table);
    // The entry name comes before the handler object in the word.
    return Call<KVDFile_ReadDocumentProc>(*this, ZENTROVA_KVDFILE_READ_DOCUMENT, table, entryName,
                                          static_cast<void*>(handler));
}

xqvs::QVSError* CKVDFile::openDocumentWriter(ZKVDWriterHandler*& writer, bool overwrite, const char* entryName,
                                             uint32_t compress) {
    return OpenWriter<KVDFile_OpenDocumentWriterProc, ZKVDWriterHandler, KVDWriter>(
        *this, ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER, writer, overwrite, entryName, compress);
}

xqvs::QVSError* CKVDFile::openJSXWriter(ZJSXWriterHandler*& writer, bool overwrite, const char* entryName,
                                        uint32_t compress) {
    return OpenWriter<KVDFile_OpenJSXWriterProc, ZJSXWriterHandler, JSXWriter>(*this, ZENTROVA_KVDFILE_OPEN_JSX_WRITER,
                                                                              writer, overwrite, entryName, compress);
}

xqvs::QVSError* CKVDFile::closeJSXWriter(ZJSXWriterHandler** writer) {
    return CloseWriter<KVDFile_CloseJSXWriterProc>(*this, ZENTROVA_KVDFILE_CLOSE_JSX_WRITER, writer, true);
}

xqvs::QVSError* CKVDFile::closeDocumentWriter(ZKVDWriterHandler** writer) {
    return CloseWriter<KVDFile_CloseDocumentWriterProc>(*this, ZENTROVA_KVDFILE_CLOSE_DOCUMENT_WRITER, writer, true);
}

xqvs::QVSError* CKVDFile::readDocumentWithTLF(IKVDHandler* handler, ITLFHandler* tlfHandler, const char* entryName) {
    if (!handler || !tlfHandler) return ProxyFail(4, 4, 3);
    const uint64_t* table = nullptr;
    const uint64_t* tlfTable = nullptr;
    GetKVDHandlerAdapter(&table);
    GetTLFHandlerAdapter(&tlfTable);
    return Call<KVDFile_ReadDocumentWithTLFProc>(*this, ZENTROVA_KVDFILE_READ_DOCUMENT_WITH_TLF, table, tlfTable,
                                                 entryName, static_cast<void*>(handler),
                                                 static_cast<void*>(tlfHandler));
}

xqvs::QVSError* CKVDFile::openDocumentWriterWithTLF(ZKVDWriterHandler*& writer, ZTLFWriterHandler*& tlfWriter,
                                                    bool overwrite, const char* entryName, uint32_t compress) {
    if (openMode == ZENTROVA_OPEN_READ) return ProxyFail(4, 10, 3);
    if (!WriterSuitesLoaded<KVDWriter, TLFWriter>()) return ProxyFail(4, 3, 3);
    void* handle = nullptr;
    if (xqvs::QVSError* r = Call<KVDFile_OpenDocumentWriterWithTLFProc>(
            *this, ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER_WITH_TLF, entryName, binding::FlatFlag(overwrite), compress,
            &handle))
        return r;
    // One writer: the TLF proxy's close ends it.
    writer = MakeWriter<ZKVDWriterHandler>(handle, 1, allocator);
    tlfWriter = MakeWriter<ZTLFWriterHandler>(handle, 0, allocator);
    return nullptr;
}

xqvs::QVSError* CKVDFile::readTLF(ITLFHandler* handler, xqvs::IQVSInputStream* stream) {
    if (!handler) return ProxyFail(4, 4, 3);
    const uint64_t* table = nullptr;
    GetTLFHandlerAdapter(&table);
    return Call<KVDFile_ReadTLFProc>(*this, ZENTROVA_KVDFILE_READ_TLF, table, static_cast<void*>(handler),
                                     static_cast<void*>(stream), GetQVSInputStreamProcs());
}

xqvs::QVSError* CKVDFile::createTLFWriter(xqvs::IQVSOutputStream* stream, ZTLFWriterHandler*& writer,
                                          bool writeDefaults) {
    if (!WriterSuitesLoaded<TLFWriter>()) return ProxyFail(4, 3, 3);
    void* handle = nullptr;
    if (xqvs::QVSError* r = Call<KVDFile_CreateTLFWriterProc>(*this, ZENTROVA_KVDFILE_CREATE_TLF_WRITER, &handle,
                                                               static_cast<void*>(stream), GetQVSOutputStreamProcs(),
                                                               binding::FlatFlag(writeDefaults)))
        return r;
    writer = MakeWriter<ZTLFWriterHandler>(handle, 0, allocator);
    return nullptr;
}

xqvs::QVSError* CKVDFile::closeTLFWriter(ZTLFWriterHandler** writer) {
    return CloseWriter<KVDFile_CloseTLFWriterProc>(*this, ZENTROVA_KVDFILE_CLOSE_TLF_WRITER, writer, false);
}

xqvs::QVSError* CKVDFile::addLibraryFolder(const char* name, IZTItem*& item, uint32_t folderIndex) {
    ItemOut out{item};
    return out.done(CallWriting<KVDFile_AddLibraryFolderProc>(*this, ZENTROVA_KVDFILE_ADD_LIBRARY_FOLDER, name,
                                                              out.address(), folderIndex));
}

xqvs::QVSError* CKVDFile::deleteLibraryFolder(IZTItem* item) {
    return CallWriting<KVDFile_DeleteLibraryFolderProc>(*this, ZENTROVA_KVDFILE_DELETE_LIBRARY_FOLDER,
                                                        static_cast<void*>(item));
}

xqvs::QVSError* CKVDFile::renameLibraryFolder(IZTItem* item, const char* newName, uint32_t folderIndex) {
    return CallWriting<KVDFile_RenameLibraryFolderProc>(*this, ZENTROVA_KVDFILE_RENAME_LIBRARY_FOLDER,
                                                        static_cast<void*>(item), newName, folderIndex);
}

xqvs::QVSError* CKVDFile::copyLibraryFolder(IZTItem* item, const char* newName, IZTItem*& copy, bool overwrite,
                                            uint32_t folderIndex) {
    ItemOut out{copy};
    return out.done(CallWriting<KVDFile_CopyLibraryFolderProc>(*this, ZENTROVA_KVDFILE_COPY_LIBRARY_FOLDER,
                                                               static_cast<void*>(item), newName, out.address(),
                                                               binding::FlatFlag(overwrite), folderIndex));
}

xqvs::QVSError* CKVDFile::getNextItem(IZTItem* previous, IZTItem*& item, uint32_t folderIndex) {
    ItemOut out{item};
    return out.done(Call<KVDFile_GetNextItemProc>(*this, ZENTROVA_KVDFILE_GET_NEXT_ITEM, static_cast<void*>(previous),
                                                  out.address(), folderIndex));
}

xqvs::QVSError* CKVDFile::findItem(const char* path, IZTItem*& item, uint32_t folderIndex) {
    ItemOut out{item};
    return out.done(
        Call<KVDFile_FindItemProc>(*this, ZENTROVA_KVDFILE_FIND_ITEM, path, out.address(), folderIndex));
}

xqvs::QVSError* CKVDFile::openFileForReading(const char* name, xqvs::IQVSInputStream*& stream, uint32_t folderIndex) {
    return OpenInput(stream, [&](void** context, ZentrovaInputStreamProcs** table) {
        return Call<KVDFile_OpenFileForReadingProc>(*this, ZENTROVA_KVDFILE_OPEN_FILE_FOR_READING, name, context,
                                                    table, folderIndex);
    });
}

xqvs::QVSError* CKVDFile::openItemForReading(IZTItem* item, xqvs::IQVSInputStream*& stream) {
    return OpenInput(stream, [&](void** context, ZentrovaInputStreamProcs** table) {
        return Call<KVDFile_OpenItemForReadingProc>(*this, ZENTROVA_KVDFILE_OPEN_ITEM_FOR_READING,
                                                    static_cast<void*>(item), context, table);
    });
}

xqvs::QVSError* CKVDFile::openFileForWriting(const char* name, xqvs::IQVSOutputStream*& stream, void*,
                                             bool overwrite, uint32_t compress, uint32_t folderIndex,
                                             const uint32_t* dateTime, bool checksum) {
    return OpenOutput(*this, stream, [&](void** context, ZentrovaOutputStreamProcs** table) {
        return Call<KVDFile_OpenFileForWritingProc>(*this, ZENTROVA_KVDFILE_OPEN_FILE_FOR_WRITING, name, context,
                                                    table, binding::FlatFlag(overwrite), compress, folderIndex,
                                                    dateTime, binding::FlatFlag(checksum));
    });
}

xqvs::QVSError* CKVDFile::openItemForWriting(IZTItem* item, xqvs::IQVSOutputStream*& stream, uint32_t compress,
                                             const uint32_t* dateTime, bool checksum) {
    return OpenOutput(*this, stream, [&](void** context, ZentrovaOutputStreamProcs** table) {
        return Call<KVDFile_OpenItemForWritingProc>(*this, ZENTROVA_KVDFILE_OPEN_ITEM_FOR_WRITING,
                                                    static_cast<void*>(item), context, table, compress, dateTime,
                                                    binding::FlatFlag(checksum));
    });
}

xqvs::QVSError* CKVDFile::openSettingsForReading(uint32_t settingsIndex, xqvs::IQVSInputStream*& stream) {
    return OpenInput(stream, [&](void** context, ZentrovaInputStreamProcs** table) {
        return Call<KVDFile_OpenSettingsForReadingProc>(*this, ZENTROVA_KVDFILE_OPEN_SETTINGS_FOR_READING,
                                                        settingsIndex, context, table);
    });
}

xqvs::QVSError* CKVDFile::readSettingsTree(uint32_t settingsIndex, CZTXmlTree*& tree) {
    // The tree's suite first: a tree that no proxy could release is never made.
    if (binding::LoadSuiteCopy<SuiteClass::kXmlTree>() != 0) return ProxyFail(4, 3, 3);
    void* local = nullptr;
    if (xqvs::QVSError* r =
            Call<KVDFile_ReadSettingsTreeProc>(*this, ZENTROVA_KVDFILE_READ_SETTINGS_TREE, settingsIndex, &local))
        return r;
    tree = nullptr;
    if (!local) return nullptr;
    try {
        tree = new CZTXmlTree(local);
    } catch (...) {
        return ProxyFail(3, 9, 0);
    }
    return nullptr;
}

xqvs::QVSError* CKVDFile::openSettingsForWriting(uint32_t settingsIndex, xqvs::IQVSOutputStream*& stream,
                                                 uint32_t compress, const uint32_t* dateTime) {
    return OpenOutput(*this, stream, [&](void** context, ZentrovaOutputStreamProcs** table) {
        return Call<KVDFile_OpenSettingsForWritingProc>(*this, ZENTROVA_KVDFILE_OPEN_SETTINGS_FOR_WRITING,
                                                        settingsIndex, context, table, compress, dateTime);
    });
}

xqvs::QVSError* CKVDFile::checkReferences(IKVDFileCallback* callback, const char* entryName) {
    return CheckWith(*this, ZENTROVA_KVDFILE_CHECK_REFERENCES, callback, entryName);
}

xqvs::QVSError* CKVDFile::checkLibraryReferences(IKVDFileCallback* callback, const char* libraryFileName) {
    return CheckWith(*this, ZENTROVA_KVDFILE_CHECK_LIBRARY_REFERENCES, callback, libraryFileName);
}

// ---- MS-DOS date-time -----------------------------------------------------------------------

int32_t PackDosDateTime(uint32_t& dateTime, uint16_t year, uint16_t month, uint16_t day, uint16_t hour,
                        uint16_t minute, uint16_t second) {
    const uint16_t years = static_cast<uint16_t>(year - 1980);  // 16-bit: a year before 1980 wraps high
    if (years > 127 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
        return -1;
    dateTime = uint32_t{years} << 25 | uint32_t{month} << 21 | uint32_t{day} << 16 | uint32_t{hour} << 11 |
               uint32_t{minute} << 5 | uint32_t{second} >> 1;
    return 0;
}

int32_t UnpackDosDateTime(uint32_t dateTime, uint16_t& year, uint16_t& month, uint16_t& day, uint16_t& hour,
                          uint16_t& minute, uint16_t& second) {
    const uint16_t m = (dateTime >> 21) & 0xF, d = (dateTime >> 16) & 0x1F, h = (dateTime >> 11) & 0x1F,
                   mi = (dateTime >> 5) & 0x3F, s = static_cast<uint16_t>((dateTime & 0x1F) * 2);
    if (m == 0 || m > 12 || d == 0 || h > 23 || mi > 59 || s > 59) return -1;
    year = static_cast<uint16_t>(((dateTime >> 25) & 0x7F) + 1980);
    month = m;
    day = d;
    hour = h;
    minute = mi;
    second = s;
    return 0;
}

}  // namespace zent
