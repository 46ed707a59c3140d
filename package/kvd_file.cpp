// The package object, its items, the helpers of its words and the suite-4 table.
#include "package/kvd_file.h"

#include <cstring>
#include <locale>

#include "core/suites.h"
#include "core/streams.h"
#include "package/kvd_file_words.h"

namespace zent {

static_assert(sizeof(ZentrovaItemOps) == 9 * sizeof(void*), "item operations: seven, then two destructor slots");

// ---- Folder and settings tables ---------------------------------------------------------

namespace {

constexpr const char* kFolderTexts[kKVDFolderCount] = {
    "LIBRARY/", "bin/", "reserved/", "scripts/", "publishtemplates/",
};
constexpr const char* kSettingsNames[kKVDSettingsCount] = {
    "META-INF/metadata.xml", "MobileSettings.xml", "PublishSettings.xml",
};

}  // namespace

const char* KVDFolderText(uint32_t index) { return index < kKVDFolderCount ? kFolderTexts[index] : nullptr; }
const char* KVDSettingsName(uint32_t index) { return index < kKVDSettingsCount ? kSettingsNames[index] : nullptr; }

// ---- Items ------------------------------------------------------------------------------

KVDItem::KVDItem(EntryRef entry) : entry_(std::move(entry)), isFolder_(false) {
    if (!entry_) throw error(9);
    isFolder_ = entry_->getKind() == kEntryFolder;
}

const char* KVDItem::getPath() {
    // Reached from the host through the item's table: nothing may escape.
    try {
        path_ = entry_->getPath();
        return path_.c_str();
    } catch (...) {
        return nullptr;
    }
}

uint64_t KVDItem::getSize() {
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
    return time && entry_->getModificationTime(time) == kContainerOk;
}

bool KVDItem::getCRC32(uint32_t* crc) { return crc && entry_->getCRC32(crc) == kContainerOk; }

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

KVDFile::KVDFile(ContainerRef c, uint32_t mode) : container(std::move(c)), openMode(mode), hasContainer(1) {
    numberFormatter.imbue(std::locale::classic());
}

KVDFile::~KVDFile() {
    for (auto it = ownedItems.rbegin(); it != ownedItems.rend(); ++it) delete *it;
}

xqvs::QVSError* KVDFile::fail(uint64_t category, int64_t code) {
    error.clear();
    error.set(category, code, 0);
    return &error;
}

ZentrovaCustomContainer& KVDFile::requireContainer() {
    if (!container) throw zent::error(1);
    return *container;
}

void KVDFile::own(std::unique_ptr<IZTItem> item) {
    ownedItems.reserve(ownedItems.size() + 1);
    ownedItems.push_back(item.release());
}

// ---- Helpers of the words ---------------------------------------------------------------

xqvs::QVSError* NullPackageRecord() {
    static xqvs::QVSError record;
    record.clear();
    record.set(kCategoryGeneral, 4, 3);
    return &record;
}

void RequireSafeName(const char* name) {
    if (!IsSafeContainerPath(name)) throw error(9);
}

std::string PartEntry(const char* name) {
    if (name) RequireSafeName(name);
    if (!name || std::strcmp(name, "DOMDocument.xml") == 0) return "DOMDocument.xml";
    if (std::strcmp(name, "PaintBrushDefinitions.xml") == 0) return name;
    std::string entry = std::string(kFolderTexts[0]) + name;
    RequireSafeName(entry.c_str());
    return entry;
}

std::string FolderEntry(uint32_t folder, const char* name) {
    const char* text = KVDFolderText(folder);
    if (!text) throw error(9);
    RequireSafeName(name);
    std::string entry = std::string(text) + name;
    RequireSafeName(entry.c_str());
    return entry;
}

std::string AsFolderForm(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

bool FoldersOverlap(const std::string& source, const std::string& target) {
    const std::string s = AsFolderForm(source), t = AsFolderForm(target);
    auto under = [](const std::string& p, const std::string& prefix) {
        return p.size() >= prefix.size() && p.compare(0, prefix.size(), prefix) == 0;
    };
    return under(t, s) || under(s, t);
}

void FinishOutput(std::shared_ptr<ZentrovaOutputStream>& stream) {
    if (!stream) return;
    auto* hostStyle = dynamic_cast<PrivateZentrovaIQVSOutputStream*>(stream->stream());
    uint32_t status = FinishEntryData(stream->stream());
    if (hostStyle && hostStyle->owns) {
        hostStyle->owns = false;  // closed here, whatever happens
        const uint32_t closed = hostStyle->procs.close ? hostStyle->procs.close(hostStyle->context) : 0;
        if (status == 0) status = closed;
        hostStyle->context = nullptr;
    }
    stream.reset();
    if (status != 0) throw error(status);
}

KVDItem& ItemOf(void* item) {
    if (!item) throw error(9);
    auto* k = dynamic_cast<KVDItem*>(static_cast<IZTItem*>(item));
    if (!k) throw error(9);
    return *k;
}

// ---- Words of this file -----------------------------------------------------------------

namespace {

ZentrovaError* KVDFile_Destroy(void* package) {
    return EntryShell([&]() -> xqvs::QVSError* {
        delete static_cast<KVDFile*>(package);
        return nullptr;
    });
}

ZentrovaError* KVDFile_Create(void*, void** out) {
    return EntryShell([&]() -> xqvs::QVSError* {
        if (!out) return NullPackageRecord();
        *out = new KVDFile();
        return nullptr;
    });
}

ZentrovaError* KVDFile_Reserved17() { return nullptr; }

// Words whose bodies are not in this build yet.
ZentrovaError* KVDFile_NotBuilt() {
    return EntryShell([]() -> xqvs::QVSError* { throw error(1); });
}
const char* KVDFile_NoText() { return nullptr; }

uint64_t gKVDFileSuite[ZENTROVA_PACKAGE_SUITE_WORDS];

}  // namespace

uint32_t LoadKVDFileSuite(const uint64_t** table) {
    const uint64_t notBuilt = Word(&KVDFile_NotBuilt);
    const uint64_t noText = Word(&KVDFile_NoText);
    const uint64_t words[ZENTROVA_PACKAGE_SUITE_WORDS] = {
        ZENTROVA_PACKAGE_SUITE_WORDS,
        Word(&KVDFile_Destroy),                 // 1
        Word(&KVDFile_Create),                  // 2
        Word(&KVDFile_ReadDocument),            // 3
        Word(&KVDFile_OpenDocumentWriter),      // 4
        Word(&KVDFile_CloseDocumentWriter),     // 5
        Word(&KVDFile_RenameFile),              // 6
        Word(&KVDFile_AddLibraryFolder),        // 7
        Word(&KVDFile_DeleteLibraryFolder),     // 8
        Word(&KVDFile_RenameLibraryFolder),     // 9
        Word(&KVDFile_CopyLibraryFolder),       // 10
        Word(&KVDFile_GetNextItem),             // 11
        Word(&KVDFile_FindItem),                // 12
        Word(&KVDFile_OpenFileForReading),      // 13
        Word(&KVDFile_OpenItemForReading),      // 14
        Word(&KVDFile_OpenFileForWriting),      // 15
        Word(&KVDFile_OpenItemForWriting),      // 16
        Word(&KVDFile_Reserved17),              // 17
        Word(&KVDFile_OpenSettingsForReading),  // 18
        Word(&KVDFile_OpenSettingsForWriting),  // 19
        notBuilt,                               // 20 CheckReferences
        notBuilt,                               // 21 CheckLibraryReferences
        noText,                                 // 22 MakeFolderPath
        Word(&KVDFile_ReadDocumentHeader),      // 23
        noText,                                 // 24 PercentEncodeHref
        noText,                                 // 25 MakeScriptIdentifier
        Word(&KVDFile_ReadDocumentWithTLF),     // 26
        Word(&KVDFile_OpenDocumentWriterWithTLF),  // 27
        Word(&KVDFile_CloseTLFWriter),          // 28
        Word(&KVDFile_ReadTLF),                 // 29
        Word(&KVDFile_CreateTLFWriter),         // 30
        Word(&KVDFile_ReadSettingsTree),        // 31
        notBuilt,                               // 32 OpenJSXWriter
        notBuilt,                               // 33 CloseJSXWriter
    };
    for (int k = 0; k < ZENTROVA_PACKAGE_SUITE_WORDS; ++k) gKVDFileSuite[k] = words[k];
    *table = gKVDFileSuite;
    return 0;
}

}  // namespace zent
