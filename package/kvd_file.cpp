// The package object, its items, the helpers of its words and the suite-4 table.
#include "package/kvd_file.h"

#include <cstring>
#include <locale>

#include "core/suites.h"
#include "core/streams.h"
#include "package/identifiers.h"
#include "package/kvd_file_words.h"
#include "package/reference_scan.h"
#include "package/xml_tree.h"

namespace zent {

// Implements the package object's lifetime, the items that stand for container entries, the path
// rules for names inside a package, and the tables through which a host reaches all of it. A name
// is checked and brought to normal form by the path helpers, which throw zent::error 9 when it
// would leave the container. Items answer trouble with null, false or an all-ones size, while the
// helpers throw. The package deletes the items handed to own, and keeps the error record that fail
// returns. The suite table holds only zeros until LoadKVDFileSuite has run.
static_assert(sizeof(ZentrovaItemOps) == 9 * sizeof(void*), "item operations: seven, then two destructor slots");

// ---- Folder and settings tables ---------------------------------------------------------

namespace {

// The position is the folder number callers pass, so the order must stay; PartEntry also uses
// position 0 directly. Each text ends in "/" because names are appended to it as they are: folder
// 3 with "a.js" gives "scripts/a.js".
constexpr const char* kFolderTexts[kKVDFolderCount] = {
    "LIBRARY/", "bin/", "reserved/", "scripts/", "publishtemplates/",
};
constexpr const char* kSettingsNames[kKVDSettingsCount] = {
    "META-INF/metadata.xml", "MobileSettings.xml", "PublishSettings.xml",
};

}  // namespace

// The index is unsigned, so this one comparison covers every value outside the table, a converted
// negative number included; those answer null.
const char* KVDFolderText(uint32_t index) { return index < kKVDFolderCount ? kFolderTexts[index] : nullptr; }
const char* KVDSettingsName(uint32_t index) { return index < kKVDSettingsCount ? kSettingsNames[index] : nullptr; }

// ---- Items ------------------------------------------------------------------------------

KVDItem::KVDItem(EntryRef entry) : entry_(std::move(entry)), isFolder_(false) {
    // Must come before the kind is asked, which would go through the null pointer.
    if (!entry_) throw error(9);
    // The kind is read once, here, and kept. A container that fails to tell it makes the
    // construction throw, so no item exists with an unknown kind.
    isFolder_ = entry_->getKind() == kEntryFolder;
}

const char* KVDItem::getPath() {
    // Reached from the host through the item's table: nothing may escape.
    try {
        // The text belongs to the entry, so the item keeps its own copy. The returned pointer
        // holds until the next getPath on this item or the item's deletion.
        path_ = entry_->getPath();
        return path_.c_str();
    } catch (...) {
        return nullptr;
    }
}

uint64_t KVDItem::getSize() {
    // All ones means "no size": a folder gives it without asking the container, and a failing
    // status gives it below. An empty file still answers 0, so the two can be told apart.
    if (isFolder_) return ~uint64_t(0);
    uint64_t size = 0;
    return entry_->getSize(&size) == kContainerOk ? size : ~uint64_t(0);
}

uint64_t KVDItem::getCompressedSize() {
    if (isFolder_) return ~uint64_t(0);
    uint64_t size = 0;
    return entry_->getCompressedSize(&size) == kContainerOk ? size : ~uint64_t(0);
}

bool KVDItem::getModificationTime(uint32_t* time) {
    // A null destination answers false before the entry is asked. On false the caller must not use
    // the value, whatever was written there.
    return time && entry_->getModificationTime(time) == kContainerOk;
}

bool KVDItem::getCRC32(uint32_t* crc) { return crc && entry_->getCRC32(crc) == kContainerOk; }

// Removes the entry from the container; the item itself lives on and is still deleted by its
// owner.
bool KVDItem::remove() {
    // A host calls this through the item's table: nothing may escape.
    try {
        entry_->remove();
        return true;
    } catch (...) {
        return false;
    }
}

// ---- The package object -----------------------------------------------------------------

KVDFile::KVDFile() { numberFormatter.imbue(std::locale::classic()); }

// The package shares the container with whoever else holds the reference. A package made by the
// default constructor has none, and requireContainer then throws.
KVDFile::KVDFile(ContainerRef c, uint32_t mode) : container(std::move(c)), openMode(mode), hasContainer(1) {
    // A stream starts with the global locale, which may group digits. KVDFile_PercentEncodeHref
    // appends these numbers to names, so counter 1000 must come out as "1000" and not "1,000".
    numberFormatter.imbue(std::locale::classic());
}

KVDFile::~KVDFile() {
    // Runs newest first, and before any member is destroyed, so the items let go of their entries
    // while the container reference is still held.
    for (auto it = ownedItems.rbegin(); it != ownedItems.rend(); ++it) delete *it;
}

// Returns a pointer to the package's single record: the next fail overwrites it, and it ends with
// the package.
xqvs::QVSError* KVDFile::fail(uint64_t category, int64_t code) {
    error.clear();
    SetError(error, category, code, 3);
    return &error;
}

// For code that cannot work without a container: it gets a reference or zent::error 1, never null.
// The reference is good only while something still holds the container.
ZentrovaCustomContainer& KVDFile::requireContainer() {
    if (!container) throw zent::error(1);
    return *container;
}

void KVDFile::own(std::unique_ptr<IZTItem> item) {
    // Making room first is what keeps the item from leaking: if this throws, the unique_ptr still
    // owns it. After it, push_back needs no memory, so nothing can fail between release and
    // storage.
    ownedItems.reserve(ownedItems.size() + 1);
    ownedItems.push_back(item.release());
}

// ---- Helpers of the words ---------------------------------------------------------------

xqvs::QVSError* NullPackageRecord() {
    // Static because there is no package object to hold the record; every caller gets the same
    // one, refilled on each call.
    static xqvs::QVSError record;
    record.clear();
    SetError(record, kCategoryGeneral, 4, 3);
    return &record;
}

void RequireSafeName(const char* name) {
    if (!IsSafeContainerPath(name)) throw error(9);
}

std::string NormalEntry(const char* path) {
    std::string normal;
    if (!NormalizeContainerPath(path, &normal)) throw error(9);
    return normal;
}

// Maps a document part to its entry: null means the main document, two names stay at the
// container's root, and any other goes under the library folder, so "sub//a.xml" becomes
// "LIBRARY/sub/a.xml".
std::string PartEntry(const char* name) {
    // The bare name is checked before the prefix is added: "../x" leaves the root by itself, but
    // "LIBRARY/../x" would not, and would land outside the library folder.
    if (name) RequireSafeName(name);
    if (!name || std::strcmp(name, "DOMDocument.xml") == 0) return "DOMDocument.xml";
    if (std::strcmp(name, "PaintBrushDefinitions.xml") == 0) return name;
    return NormalEntry((std::string(kFolderTexts[0]) + name).c_str());
}

// Answers false for an unknown folder number or an unsafe name, for callers that do not want an
// exception; FolderEntry is the throwing form. As in PartEntry, the name is checked without its
// prefix.
bool FolderEntryOf(uint32_t folder, const char* name, std::string* entry) {
    const char* text = KVDFolderText(folder);
    if (!text || !IsSafeContainerPath(name)) return false;
    return NormalizeContainerPath((std::string(text) + name).c_str(), entry);
}

std::string FolderEntry(uint32_t folder, const char* name) {
    std::string entry;
    if (!FolderEntryOf(folder, name, &entry)) throw error(9);
    return entry;
}

std::string AsFolderForm(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

// On the normal forms: "LIBRARY/./sub" is the folder "LIBRARY/sub/" itself.
bool FoldersOverlap(const std::string& source, const std::string& target) {
    // The closing "/" makes the prefix test respect whole names: "LIBRARY/sub/" is no prefix of
    // "LIBRARY/subway/", though "LIBRARY/sub" would be one of "LIBRARY/subway".
    const std::string s = AsFolderForm(NormalEntry(source.c_str())), t = AsFolderForm(NormalEntry(target.c_str()));
    auto under = [](const std::string& p, const std::string& prefix) {
        return p.size() >= prefix.size() && p.compare(0, prefix.size(), prefix) == 0;
    };
    // Tested both ways, so equal folders overlap, and so do a folder and anything inside it,
    // whichever of the two is the source.
    return under(t, s) || under(s, t);
}

// Ends an output stream with its failures reported, which a destructor could not do. The caller's
// pointer is empty afterwards, also when this throws; an already empty one is ignored.
void FinishOutput(std::shared_ptr<ZentrovaOutputStream>& stream) {
    if (!stream) return;
    auto* hostStyle = dynamic_cast<PrivateZentrovaIQVSOutputStream*>(stream->stream());
    // The entry's data is finished before the host's stream is closed, as nothing can be written
    // after that.
    uint32_t status = FinishEntryData(stream->stream());
    if (hostStyle && hostStyle->owns) {
        hostStyle->owns = false;  // closed here, whatever happens
        const uint32_t closed = hostStyle->procs.close ? hostStyle->procs.close(hostStyle->context) : 0;
        // The first failure wins: 37 from finishing and 1 from closing throws 37, while 0 and 1
        // throws 1.
        if (status == 0) status = closed;
        hostStyle->context = nullptr;
    }
    // Dropped before the throw, so that a failed stream is not left with the caller to be finished
    // a second time.
    stream.reset();
    if (status != 0) throw error(status);
}

KVDItem& ItemOf(void* item) {
    if (!item) throw error(9);
    // The handle must have been made from an IZTItem pointer, since a void pointer carries no type
    // to check. The dynamic cast then refuses items of another class.
    auto* k = dynamic_cast<KVDItem*>(static_cast<IZTItem*>(item));
    if (!k) throw error(9);
    return *k;
}

// ---- Words of this file -----------------------------------------------------------------

namespace {

ZentrovaError* KVDFile_Destroy(void* package) {
    return EntryShell([&]() -> xqvs::QVSError* {
        // A null handle is accepted, as delete ignores it. The items the package owns go with it,
        // so their pointers end here too.
        delete static_cast<KVDFile*>(package);
        return nullptr;
    });
}

ZentrovaError* KVDFile_Create(void*, void** out) {
    return EntryShell([&]() -> xqvs::QVSError* {
        // Without a place for the result no package is made, and the error has to come from the
        // shared record.
        if (!out) return NullPackageRecord();
        *out = new KVDFile();
        return nullptr;
    });
}

// Null is the answer for success, so calling this reserved word does nothing and reports no error.
ZentrovaError* KVDFile_Reserved17() { return nullptr; }

// Words whose bodies are not in this build yet.
ZentrovaError* KVDFile_NotBuilt() {
    return EntryShell([]() -> xqvs::QVSError* { throw error(1); });
}

uint64_t gKVDFileSuite[ZENTROVA_PACKAGE_SUITE_WORDS];

}  // namespace

// Fills the table and hands out its address, which stays the same for the whole run. Loading again
// writes the same values. The status is always 0.
uint32_t LoadKVDFileSuite(const uint64_t** table) {
    const SuiteSlot slots[] = {
        Slot<KVDFile_DestroyProc>(ZENTROVA_KVDFILE_DESTROY, &KVDFile_Destroy),
        Slot<KVDFile_CreateProc>(ZENTROVA_KVDFILE_CREATE, &KVDFile_Create),
        Slot<KVDFile_ReadDocumentProc>(ZENTROVA_KVDFILE_READ_DOCUMENT, &KVDFile_ReadDocument),
        Slot<KVDFile_OpenDocumentWriterProc>(ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER, &KVDFile_OpenDocumentWriter),
        Slot<KVDFile_CloseDocumentWriterProc>(ZENTROVA_KVDFILE_CLOSE_DOCUMENT_WRITER, &KVDFile_CloseDocumentWriter),
        Slot<KVDFile_RenameFileProc>(ZENTROVA_KVDFILE_RENAME_FILE, &KVDFile_RenameFile),
        Slot<KVDFile_AddLibraryFolderProc>(ZENTROVA_KVDFILE_ADD_LIBRARY_FOLDER, &KVDFile_AddLibraryFolder),
        Slot<KVDFile_DeleteLibraryFolderProc>(ZENTROVA_KVDFILE_DELETE_LIBRARY_FOLDER, &KVDFile_DeleteLibraryFolder),
        Slot<KVDFile_RenameLibraryFolderProc>(ZENTROVA_KVDFILE_RENAME_LIBRARY_FOLDER, &KVDFile_RenameLibraryFolder),
        Slot<KVDFile_CopyLibraryFolderProc>(ZENTROVA_KVDFILE_COPY_LIBRARY_FOLDER, &KVDFile_CopyLibraryFolder),
        Slot<KVDFile_GetNextItemProc>(ZENTROVA_KVDFILE_GET_NEXT_ITEM, &KVDFile_GetNextItem),
        Slot<KVDFile_FindItemProc>(ZENTROVA_KVDFILE_FIND_ITEM, &KVDFile_FindItem),
        Slot<KVDFile_OpenFileForReadingProc>(ZENTROVA_KVDFILE_OPEN_FILE_FOR_READING, &KVDFile_OpenFileForReading),
        Slot<KVDFile_OpenItemForReadingProc>(ZENTROVA_KVDFILE_OPEN_ITEM_FOR_READING, &KVDFile_OpenItemForReading),
        Slot<KVDFile_OpenFileForWritingProc>(ZENTROVA_KVDFILE_OPEN_FILE_FOR_WRITING, &KVDFile_OpenFileForWriting),
        Slot<KVDFile_OpenItemForWritingProc>(ZENTROVA_KVDFILE_OPEN_ITEM_FOR_WRITING, &KVDFile_OpenItemForWriting),
        Slot<Zentrova_ReservedProc>(ZENTROVA_KVDFILE_RESERVED_17, &KVDFile_Reserved17),
        Slot<KVDFile_OpenSettingsForReadingProc>(ZENTROVA_KVDFILE_OPEN_SETTINGS_FOR_READING,
                                                 &KVDFile_OpenSettingsForReading),
        Slot<KVDFile_OpenSettingsForWritingProc>(ZENTROVA_KVDFILE_OPEN_SETTINGS_FOR_WRITING,
                                                 &KVDFile_OpenSettingsForWriting),
        Slot<KVDFile_CheckReferencesProc>(ZENTROVA_KVDFILE_CHECK_REFERENCES, &KVDFile_CheckReferences),
        Slot<KVDFile_CheckLibraryReferencesProc>(ZENTROVA_KVDFILE_CHECK_LIBRARY_REFERENCES,
                                                 &KVDFile_CheckLibraryReferences),
        Slot<KVDFile_MakeFolderPathProc>(ZENTROVA_KVDFILE_MAKE_FOLDER_PATH, &KVDFile_MakeFolderPath),
        Slot<KVDFile_ReadDocumentHeaderProc>(ZENTROVA_KVDFILE_READ_DOCUMENT_HEADER, &KVDFile_ReadDocumentHeader),
        Slot<KVDFile_PercentEncodeHrefProc>(ZENTROVA_KVDFILE_PERCENT_ENCODE_HREF, &KVDFile_PercentEncodeHref),
        Slot<KVDFile_MakeScriptIdentifierProc>(ZENTROVA_KVDFILE_MAKE_SCRIPT_IDENTIFIER,
                                               &KVDFile_MakeScriptIdentifier),
        Slot<KVDFile_ReadDocumentWithTLFProc>(ZENTROVA_KVDFILE_READ_DOCUMENT_WITH_TLF, &KVDFile_ReadDocumentWithTLF),
        Slot<KVDFile_ReadTLFProc>(ZENTROVA_KVDFILE_READ_TLF, &KVDFile_ReadTLF),
        Slot<KVDFile_OpenDocumentWriterWithTLFProc>(ZENTROVA_KVDFILE_OPEN_DOCUMENT_WRITER_WITH_TLF,
                                                    &KVDFile_OpenDocumentWriterWithTLF),
        Slot<KVDFile_CloseTLFWriterProc>(ZENTROVA_KVDFILE_CLOSE_TLF_WRITER, &KVDFile_CloseTLFWriter),
        Slot<KVDFile_CreateTLFWriterProc>(ZENTROVA_KVDFILE_CREATE_TLF_WRITER, &KVDFile_CreateTLFWriter),
        Slot<KVDFile_ReadSettingsTreeProc>(ZENTROVA_KVDFILE_READ_SETTINGS_TREE, &KVDFile_ReadSettingsTree),
        Slot<KVDFile_OpenJSXWriterProc>(ZENTROVA_KVDFILE_OPEN_JSX_WRITER, &KVDFile_OpenJSXWriter),
        Slot<KVDFile_CloseJSXWriterProc>(ZENTROVA_KVDFILE_CLOSE_JSX_WRITER, &KVDFile_CloseJSXWriter),
    };
    uint64_t words[ZENTROVA_PACKAGE_SUITE_WORDS];
    // The filler goes in first and the slots over it, so a word without a slot still holds a
    // callable procedure; the other order would wipe the slots.
    ClearSuite(words, Word(&KVDFile_NotBuilt));
    PlaceSlots(words, slots);
    // Every word is stored with its final value: a host may be reading the table meanwhile.
    for (int k = 0; k < ZENTROVA_PACKAGE_SUITE_WORDS; ++k) gKVDFileSuite[k] = words[k];
    *table = gKVDFileSuite;
    return 0;
}

// Replaces the whole set of words for the main suite. Zentrova_SaveKVDFile stands in two of them,
// so a change to it affects both save words.
void FillPackageMainWords(PackageMainWords& words) {
    words = PackageMainWords{{
        Slot<Zentrova_OpenKVDFileProc>(ZENTROVA_MAIN_OPEN_KVD_FILE, &Zentrova_OpenKVDFile),
        Slot<Zentrova_SaveKVDFileProc>(ZENTROVA_MAIN_SAVE_KVD_FILE, &Zentrova_SaveKVDFile),
        Slot<Zentrova_CloseKVDFileProc>(ZENTROVA_MAIN_CLOSE_KVD_FILE, &Zentrova_CloseKVDFile),
        Slot<Zentrova_OpenKVDFileFromContainerProc>(ZENTROVA_MAIN_OPEN_KVD_FILE_FROM_CONTAINER,
                                                    &Zentrova_OpenKVDFileFromContainer),
        Slot<Zentrova_SaveKVDFileProc>(ZENTROVA_MAIN_SAVE_KVD_FILE_V2, &Zentrova_SaveKVDFile),
        Slot<Zentrova_DestroyXmlTreeProc>(ZENTROVA_MAIN_DESTROY_XML_TREE, &Zentrova_DestroyXmlTree),
        Slot<Zentrova_ParseXmlTreeProc>(ZENTROVA_MAIN_PARSE_XML_TREE, &Zentrova_ParseXmlTree),
    }};
}

}  // namespace zent
