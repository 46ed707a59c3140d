// Zentrova for C++ clients: document packages and the library object. zent::CKVDFile is an
// open document package (API suite 4); the ClientBinding_* operations below open and close
// packages, parse XML trees and pass the remaining words of the main suite through. Part of
// the client binding (zentrova_binding.hpp includes it). C++17.
//
// Results are xqvs::QVSError pointers, null for success. The binding's own failures come in
// two process-wide records, overwritten by the next failure of the same kind:
// ClientBindingError (the ClientBinding_* operations) and KVDFileProxyError (zent::CKVDFile):
//   {4, 6, 3} the library is older than this binding (checked before any call);
//   {4, 3, 3} a suite the operation needs cannot be loaded (nothing was opened);
//   {4, 10, 3} a write operation on a package opened read-only (mode 0; nothing was called);
//   {4, 4, 3} a null package, proxy, handler or callback object, or no container factory;
//   {3, 2, 3} the container factory did not open the container;
//   {3, 9, 0} / {2, 10, 0} a stream or tree object could not be made (the stream is closed);
//   {2, 9, 3} / {2, 2, 3} closing with a target that does not fit the open mode.
// Every other failure is the library's record, unchanged.
#ifndef ZENTROVA_PACKAGE_HPP
#define ZENTROVA_PACKAGE_HPP

#include <cstddef>
#include <cstdint>

#include "zentrova.h"
#include "zentrova_client.hpp"
#include "zentrova_values.hpp"

namespace zent {

class CZTXmlTree;
class CZTReal;
class IKVDHandler;
class IFXGHandler;
class ITLFHandler;
class ZKVDWriterHandler;
class ZFXGWriterHandler;
class ZTLFWriterHandler;
class ZJSXWriterHandler;

// ---- Client objects the library calls -------------------------------------------------

// Reference checks (CKVDFile::checkReferences): one call per reference found, with its index,
// line, column and attribute value. The answers are not acted on.
class IKVDFileCallback {
public:
    virtual ~IKVDFileCallback() {}
    // A reference under "LIBRARY/" or "bin/" whose target file exists.
    virtual bool referenceFound(uint32_t index, int64_t line, int64_t column, const char* value) = 0;
    // Such a reference whose target is missing or is a folder.
    virtual bool referenceMissing(uint32_t index, int64_t line, int64_t column, const char* value) = 0;
    // A reference anywhere else.
    virtual bool externalReference(uint32_t index, int64_t line, int64_t column, const char* value) = 0;
};

// Opens a client's container for ClientBinding_OpenKVDFileFromContainer: 0 with a new
// container object stored, which then belongs to the package.
class ICustomContainerFactory {
public:
    virtual ~ICustomContainerFactory() {}
    virtual uint32_t open(const char* path, uint32_t mode, ICustomContainer** container,
                          xqvs::QVSAllocator* allocator) = 0;
};

// ---- The package --------------------------------------------------------------------------

// What readDocumentHeader reads of a document entry's root element. The texts are held by
// the package until its next header read.
class CKVDDocumentHeader {
public:
    virtual ~CKVDDocumentHeader() {}
    const char* kvdVersion = nullptr;
    const char* creatorInfo = nullptr;
    const char* platform = nullptr;
    const char* versionInfo = nullptr;
    uint32_t majorVersion = 0;
    uint32_t minorVersion = 0;
    uint32_t buildNumber = 0;
};

// An open document package, made by ClientBinding_OpenKVDFile or ..FromContainer and ended
// by ClientBinding_CloseKVDFile or ..V2 (deleting it otherwise leaves the package open).
// folderIndex 0 to 4 selects "LIBRARY/", "bin/", "reserved/", "scripts/", "publishtemplates/";
// settingsIndex 0 to 2 "META-INF/metadata.xml", "MobileSettings.xml", "PublishSettings.xml".
// Streams and trees handed out belong to the caller: deleting a stream closes it.
class CKVDFile {
public:
    CKVDFile(void* package, uint32_t mode);
    virtual ~CKVDFile();
    CKVDFile(const CKVDFile&) = delete;
    CKVDFile& operator=(const CKVDFile&) = delete;

    virtual xqvs::QVSError* readDocumentHeader(CKVDDocumentHeader& header, const char* entryName);
    // Write operations (marked W) are refused on a package opened read-only.
    //
    // Reads call the handler objects' operations element by element; a null handler is
    // refused. An empty entry name is the main document.
    virtual xqvs::QVSError* readDocument(IKVDHandler* handler, const char* entryName);
    // Writers: the proxy is the caller's until its close, which ends the writer whatever the
    // close answers (a close that fails returns the record: the entry did not become the
    // package's) and nulls the caller's pointer. Nothing is opened when a writer suite cannot
    // be loaded ({4, 3, 3}).
    virtual xqvs::QVSError* openDocumentWriter(ZKVDWriterHandler*& writer, bool overwrite, const char* entryName,
                                               uint32_t compress);  // W
    virtual xqvs::QVSError* openJSXWriter(ZJSXWriterHandler*& writer, bool overwrite, const char* entryName,
                                          uint32_t compress);  // W
    virtual xqvs::QVSError* closeJSXWriter(ZJSXWriterHandler** writer);
    virtual xqvs::QVSError* closeDocumentWriter(ZKVDWriterHandler** writer);
    virtual xqvs::QVSError* readDocumentWithTLF(IKVDHandler* handler, ITLFHandler* tlfHandler, const char* entryName);
    // A document writer whose text markup goes through the TLF proxy: one writer, two
    // objects. Closing the document proxy only deletes it; closing the TLF proxy ends the
    // writer; either may come first.
    virtual xqvs::QVSError* openDocumentWriterWithTLF(ZKVDWriterHandler*& writer, ZTLFWriterHandler*& tlfWriter,
                                                      bool overwrite, const char* entryName, uint32_t compress);  // W
    virtual xqvs::QVSError* readTLF(ITLFHandler* handler, xqvs::IQVSInputStream* stream);
    // TLF markup into the caller's stream (also on a read-only package).
    virtual xqvs::QVSError* createTLFWriter(xqvs::IQVSOutputStream* stream, ZTLFWriterHandler*& writer,
                                            bool writeDefaults);
    virtual xqvs::QVSError* closeTLFWriter(ZTLFWriterHandler** writer);
    virtual xqvs::QVSError* addLibraryFolder(const char* name, IZTItem*& item, uint32_t folderIndex);  // W
    virtual xqvs::QVSError* deleteLibraryFolder(IZTItem* item);                                        // W
    virtual xqvs::QVSError* renameLibraryFolder(IZTItem* item, const char* newName, uint32_t folderIndex);  // W
    virtual xqvs::QVSError* copyLibraryFolder(IZTItem* item, const char* newName, IZTItem*& copy, bool overwrite,
                                              uint32_t folderIndex);  // W
    // The first file of the folder when `previous` is null, else the next one (null at the end).
    virtual xqvs::QVSError* getNextItem(IZTItem* previous, IZTItem*& item, uint32_t folderIndex);
    virtual xqvs::QVSError* findItem(const char* path, IZTItem*& item, uint32_t folderIndex);
    virtual xqvs::QVSError* openFileForReading(const char* name, xqvs::IQVSInputStream*& stream, uint32_t folderIndex);
    virtual xqvs::QVSError* openItemForReading(IZTItem* item, xqvs::IQVSInputStream*& stream);
    // `unused` is not looked at. dateTime: an MS-DOS date-time (PackDosDateTime) or null.
    virtual xqvs::QVSError* openFileForWriting(const char* name, xqvs::IQVSOutputStream*& stream, void* unused,
                                               bool overwrite, uint32_t compress, uint32_t folderIndex,
                                               const uint32_t* dateTime, bool checksum);  // W
    virtual xqvs::QVSError* openItemForWriting(IZTItem* item, xqvs::IQVSOutputStream*& stream, uint32_t compress,
                                               const uint32_t* dateTime, bool checksum);  // W
    virtual xqvs::QVSError* openSettingsForReading(uint32_t settingsIndex, xqvs::IQVSInputStream*& stream);
    // The settings file as a tree; null when the package has none to give.
    virtual xqvs::QVSError* readSettingsTree(uint32_t settingsIndex, CZTXmlTree*& tree);
    virtual xqvs::QVSError* openSettingsForWriting(uint32_t settingsIndex, xqvs::IQVSOutputStream*& stream,
                                                   uint32_t compress, const uint32_t* dateTime);  // W
    virtual xqvs::QVSError* checkReferences(IKVDFileCallback* callback, const char* entryName);
    virtual xqvs::QVSError* checkLibraryReferences(IKVDFileCallback* callback, const char* libraryFileName);

    // The package's allocation functions: memory from the global heap, the allocator a
    // creator hands over is kept in `allocator` and never called.
    static void* operator new(std::size_t size);
    static void operator delete(void* object);

    const uint64_t* suite;           // the class's copy of suite 4, null when it could not be loaded
    void* handle;                    // the package
    xqvs::QVSAllocator* allocator;   // the client allocator the package was opened with, or null
    uint32_t openMode;               // 0 read-only; 3: closing saves
};

// An MS-DOS date-time for entry times: 0, or -1 (out untouched) when a value is out of range
// (years 1980 to 2107). Seconds are kept to two: 59 packs as 58.
int32_t PackDosDateTime(uint32_t& dateTime, uint16_t year, uint16_t month, uint16_t day, uint16_t hour,
                        uint16_t minute, uint16_t second);
// 0, or -1 (outs untouched) when a field is invalid.
int32_t UnpackDosDateTime(uint32_t dateTime, uint16_t& year, uint16_t& month, uint16_t& day, uint16_t& hour,
                          uint16_t& minute, uint16_t& second);

// The reference-check table handed to the package with an IKVDFileCallback as context: a
// procedure answers 0 for true, 7 for false and 5 when the operation threw.
extern const KVDFileCallbackProcs KVDFileCallbackAdapter;

// ---- The library object -------------------------------------------------------------------

// The library object; its operations are the ClientBinding_* functions below.
class CZentrova {
public:
    virtual ~CZentrova() {}
};

}  // namespace zent

// Tables over a client's objects, passed with the object as context.
const ZentrovaInputStreamProcs* GetQVSInputStreamProcs();
const ZentrovaOutputStreamProcs* GetQVSOutputStreamProcs();
const ZentrovaFileSystemProcs* GetQVSFileSystemProcs();
const ZentrovaContainerProcs* GetCustomContainerProcs();

// Opens a package: by path, through a client's file system when one is given (null: the
// library's own), in mode 0 (read-only), 1 or 3 (closing saves). No path and mode 0 give an
// empty package. `package` is null when the library gives none.
xqvs::QVSError* ClientBinding_OpenKVDFile(const char* path, uint32_t mode, zent::CKVDFile*& package,
                                          xqvs::IQVSFileSystem* fileSystem, const char* proxyName,
                                          xqvs::QVSAllocator* allocator);
// The same in a container the factory opens; the container then belongs to the package.
xqvs::QVSError* ClientBinding_OpenKVDFileFromContainer(const char* path, uint32_t mode, zent::CKVDFile*& package,
                                                       zent::ICustomContainerFactory* factory,
                                                       const char* proxyName, xqvs::QVSAllocator* allocator);
// Saves a mode-3 package to `target` (a target is required for it, and refused for the other
// modes), then closes it and deletes the proxy, nulling *package. A failed save returns its
// record with the package open and *package kept. A mode-3 package without a target is
// closed unsaved with {2, 9, 3}; so is any other with a target.
xqvs::QVSError* ClientBinding_CloseKVDFile(zent::CKVDFile** package, const char* target, const char* proxyName,
                                           const char* removeEntry);
// As ClientBinding_CloseKVDFile through the second save; a mode-3 package without a target
// gives {2, 2, 3} and nothing is closed.
xqvs::QVSError* ClientBinding_CloseKVDFileV2(zent::CKVDFile** package, const char* target, const char* proxyName,
                                             const char* removeEntry);
// Reads FXG from the stream into the handler objects (TLF text markup to the second).
xqvs::QVSError* ClientBinding_ReadFXG(zent::IFXGHandler* handler, zent::ITLFHandler* tlfHandler,
                                      xqvs::IQVSInputStream* stream, uint32_t checksumMode);
// An FXG writer into the stream, as two objects over one writer: the FXG proxy and the TLF
// proxy for its text markup. Destroying the TLF proxy ends the writer; destroying the FXG
// proxy only deletes it; either may come first. Nothing is made when a writer suite cannot
// be loaded ({4, 3, 3}).
xqvs::QVSError* ClientBinding_CreateFXGWriter(xqvs::IQVSOutputStream* stream, zent::ZFXGWriterHandler*& writer,
                                              zent::ZTLFWriterHandler*& tlfWriter, xqvs::QVSAllocator* allocator);
// Deletes the proxy and nulls the pointer; always null.
xqvs::QVSError* ClientBinding_DestroyFXGWriter(zent::ZFXGWriterHandler** writer);
xqvs::QVSError* ClientBinding_DestroyFXGWriter(zent::ZTLFWriterHandler** writer);
// An FXG name in the writer's mangled form (remembered for the writer when asked). A null
// proxy gives {4, 4, 3} and a null text.
xqvs::QVSError* ClientBinding_MangleFXGName(zent::ZFXGWriterHandler* writer, const char* name, const char*& mangled,
                                            bool remember);
// The FXG checksum text of the writer's last document ({4, 4, 3} for a null proxy).
xqvs::QVSError* ClientBinding_GetLastChecksum(zent::ZFXGWriterHandler* writer, const char*& text);
// The FXG checksum text so far of the writer whose handle's address is given.
xqvs::QVSError* ClientBinding_GetCurrentChecksum(void** writer, const char*& text);
// The position of the parser announced to a handler (0, 0 when it cannot be had).
void ClientBinding_GetParserPosition(void* parser, uint32_t& line, uint32_t& column);
// Whether the element the parser is on carries the attribute (false on failure).
xqvs::QVSError* ClientBinding_HasAttribute(void* parser, const char* name, bool& present);
// The version an FXG stream declares, as a real without source text.
xqvs::QVSError* ClientBinding_ReadFXGVersion(xqvs::IQVSInputStream* stream, zent::CZTReal& version);
// Parses XML into a tree object (null when the library gives no tree).
xqvs::QVSError* ClientBinding_ParseXmlTree(xqvs::IQVSInputStream* stream, zent::CZTXmlTree*& tree,
                                           xqvs::QVSAllocator* allocator);
// Deletes the tree object, which releases the tree, and nulls *tree.
xqvs::QVSError* ClientBinding_DestroyObject(zent::CZTXmlTree** tree);
// {2, 9, 3} in ClientBindingError.
xqvs::QVSError* ClientBinding_ReportWrongState();

#endif  // ZENTROVA_PACKAGE_HPP
