// Inside the package object's suite: the shell every record-returning word runs in, the
// helpers the word bodies share, and the word procedures the table is built from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/error.h"
#include "package/kvd_file.h"
#include "zentrova.h"

namespace zent {

// {4, 4, 3} "Invalid param": the record for a null package handle (there is no object
// whose record could be filled).
xqvs::QVSError* NullPackageRecord();

// The shell of a package word: a null handle gives NullPackageRecord(); the body returns
// its result; a record pointer thrown from below is returned as it is; any other exception
// clears the object's record and sets the word's own category and code.
template <class Body>
inline ZentrovaError* PackageWord(void* handle, uint64_t category, int64_t code, Body&& body) noexcept {
    return EntryShell([&]() -> xqvs::QVSError* {
        if (!handle) return NullPackageRecord();
        KVDFile& file = *static_cast<KVDFile*>(handle);
        try {
            return body(file);
        } catch (xqvs::QVSError* record) {
            return record;
        } catch (...) {
            return file.fail(category, code);
        }
    });
}

// A flag counts as set only when the host passed exactly 1.
inline bool FlagSet(uint32_t flag) { return flag == 1; }

// Names a host gives must stay inside the package: no ".." segment, no leading separator,
// no drive prefix. A refused name throws zent::error 9 (the word turns it into its code).
void RequireSafeName(const char* name);
// An entry path in its normal form (NormalizeContainerPath), the form the container gets
// it in; a refused path throws zent::error 9.
std::string NormalEntry(const char* path);
// The entry of a part name ("DOMDocument.xml" for null or that name,
// "PaintBrushDefinitions.xml" as is, else "LIBRARY/" + name), after the name's check, in
// its normal form.
std::string PartEntry(const char* name);
// Folder text of the index + name, after the checks of both (error 9 for a bad index), in
// its normal form.
std::string FolderEntry(uint32_t folder, const char* name);
// The same entry without the throw: false for a bad index or a refused name.
bool FolderEntryOf(uint32_t folder, const char* name, std::string* entry);

// A folder path in its closing-"/" form, for comparisons.
std::string AsFolderForm(std::string path);
// Whether a folder operation from source to target would meet itself: the same folder,
// a target below the source, or a target that holds the source, compared in normal form.
bool FoldersOverlap(const std::string& source, const std::string& target);

// Finishes an entry's output stream and checks that it could be finished: the host-style
// close is called here and its status checked (non-zero throws zent::error with it).
void FinishOutput(std::shared_ptr<ZentrovaOutputStream>& stream);

// The item behind a host's item handle: null and items not made here throw zent::error 9.
KVDItem& ItemOf(void* item);

// ---- Words ------------------------------------------------------------------------------

ZentrovaError* KVDFile_ReadDocument(void* package, const uint64_t* handlers, const char* name, void* context);
ZentrovaError* KVDFile_OpenDocumentWriter(void* package, const char* name, uint32_t replace, uint32_t compress,
                                          void** writer);
ZentrovaError* KVDFile_CloseDocumentWriter(void* package, void* writer);
ZentrovaError* KVDFile_RenameFile(void* package, const char* oldPath, const char* newPath);
ZentrovaError* KVDFile_AddLibraryFolder(void* package, const char* name, void** item, uint32_t folder);
ZentrovaError* KVDFile_DeleteLibraryFolder(void* package, void* item);
ZentrovaError* KVDFile_RenameLibraryFolder(void* package, void* item, const char* newName, uint32_t folder);
ZentrovaError* KVDFile_CopyLibraryFolder(void* package, void* item, const char* newName, void** newItem,
                                         uint32_t overwrite, uint32_t folder);
ZentrovaError* KVDFile_GetNextItem(void* package, void* previous, void** item, uint32_t folder);
ZentrovaError* KVDFile_FindItem(void* package, const char* name, void** item, uint32_t folder);
ZentrovaError* KVDFile_OpenFileForReading(void* package, const char* name, void** stream,
                                          ZentrovaInputStreamProcs** procs, uint32_t folder);
ZentrovaError* KVDFile_OpenItemForReading(void* package, void* item, void** stream, ZentrovaInputStreamProcs** procs);
ZentrovaError* KVDFile_OpenFileForWriting(void* package, const char* name, void** stream,
                                          ZentrovaOutputStreamProcs** procs, uint32_t replace, uint32_t compress,
                                          uint32_t folder, const uint32_t* entryTime, uint32_t streamFlag);
ZentrovaError* KVDFile_OpenItemForWriting(void* package, void* item, void** stream, ZentrovaOutputStreamProcs** procs,
                                          uint32_t compress, const uint32_t* entryTime, uint32_t streamFlag);
ZentrovaError* KVDFile_OpenSettingsForReading(void* package, uint32_t settings, void** stream,
                                              ZentrovaInputStreamProcs** procs);
ZentrovaError* KVDFile_OpenSettingsForWriting(void* package, uint32_t settings, void** stream,
                                              ZentrovaOutputStreamProcs** procs, uint32_t compress,
                                              const uint32_t* entryTime);
ZentrovaError* KVDFile_ReadDocumentHeader(void* package, const char* name, const char** kvdVersion,
                                          const char** creatorInfo, const char** platform, const char** versionInfo,
                                          uint32_t* majorVersion, uint32_t* minorVersion, uint32_t* buildNumber);
ZentrovaError* KVDFile_ReadSettingsTree(void* package, uint32_t settings, void** tree);
ZentrovaError* KVDFile_OpenDocumentWriterWithTLF(void* package, const char* name, uint32_t replace,
                                                 uint32_t compress, void** writer);
ZentrovaError* KVDFile_CloseTLFWriter(void* package, void* writer);
ZentrovaError* KVDFile_ReadDocumentWithTLF(void* package, const uint64_t* handlers, const uint64_t* tlfHandlers,
                                           const char* name, void* context, void* tlfContext);
ZentrovaError* KVDFile_ReadTLF(void* package, const uint64_t* handlers, void* context, void* streamContext,
                               const ZentrovaInputStreamProcs* stream);
ZentrovaError* KVDFile_OpenJSXWriter(void* package, const char* name, uint32_t replace, uint32_t compress,
                                     void** writer);
ZentrovaError* KVDFile_CloseJSXWriter(void* package, void* writer);
ZentrovaError* KVDFile_CreateTLFWriter(void* package, void** writer, void* streamContext,
                                       const ZentrovaOutputStreamProcs* stream, uint32_t writeDefaults);

}  // namespace zent
