// Main-suite words that open a package (by path or over the host's container), save it
// and close it, and the set-up a new or rewritten package gets at its open.
#include <cstring>
#include <memory>

#include "package/bridges.h"
#include "package/container_host.h"
#include "package/kvd_file.h"
#include "package/kvd_file_words.h"

namespace zent {

namespace {

constexpr const char* kKVDMimeType = "application/vnd.tarvo.kvd";
constexpr const char kProxyMarker[] = "PROXY-RT5";
constexpr const char* kStandardFolders[] = {"LIBRARY/", "META-INF/", "publishtemplates/"};

xqvs::QVSError* StaticRecord(xqvs::QVSError& record, uint64_t category, int64_t code, uint64_t severity) {
    record.clear();
    SetError(record, category, code, severity);
    return &record;
}

xqvs::QVSError* PackageOpenRecord() {
    static xqvs::QVSError record;
    return StaticRecord(record, kCategoryDocument, 2, 3);
}

xqvs::QVSError* PackageCloseRecord() {
    static xqvs::QVSError record;
    return StaticRecord(record, kCategoryDocument, 5, 3);
}

// Save with no package: there is no object whose record could take the failure.
xqvs::QVSError* PackageSaveRecord() {
    static xqvs::QVSError record;
    return StaticRecord(record, kCategoryDocument, 4, 3);
}

bool Named(const char* name) { return name && *name; }

// The marker's nine bytes, stored; a marker that cannot be finished is a failure.
void WriteProxyMarker(const EntryRef& entry) {
    entry->setCompressed(0);
    auto out = entry->openOutputStream(nullptr, 0);
    out->write(kProxyMarker, sizeof kProxyMarker - 1);
    out->flush();
    FinishOutput(out);
}

}  // namespace

// ---- Opening ----------------------------------------------------------------------------

xqvs::QVSError* OpenKVDPackage(ICustomContainer* container, uint32_t mode, KVDFile** package, const char* proxyName) {
    ContainerRef ref;
    try {
        if (!container) throw error(4);
        if (!package) throw error(9);
        if (mode == 1 && Named(proxyName)) RequireSafeName(proxyName);  // before any change
        ref = std::make_shared<ZentrovaCustomContainer>(container);
        if (mode == 1 || mode == 3) {
            ref->setMimeType(kKVDMimeType);
            if (mode == 1 && Named(proxyName)) WriteProxyMarker(ref->getFile(proxyName, 0));
            for (const char* folder : kStandardFolders)
                if (ref->getEntryKind(folder) != kEntryFolder) ref->getFolder(folder, 0)->createFolder();
        }
        *package = new KVDFile(ref, mode);
        return nullptr;
    } catch (...) {
        if (ref) ref->detach();  // the container is the caller's again
        return PackageOpenRecord();
    }
}

ZentrovaError* Zentrova_OpenKVDFile(const char* path, uint32_t mode, void** package, void* fsContext,
                                    const char* proxyName, const ZentrovaFileSystemProcs* fs) {
    return EntryShell([&]() -> xqvs::QVSError* {
        try {
            if (!package) throw error(9);
            if (mode == 0 && !path) {
                *package = new KVDFile();
                return nullptr;
            }
            if (!path) throw error(9);
            if ((fsContext != nullptr) != (fs != nullptr)) throw error(9);
            std::unique_ptr<PrivateZentrovaIQVSFileSystem> bridge;
            if (fs) bridge.reset(new PrivateZentrovaIQVSFileSystem(fsContext, fs, false));

            ICustomContainer* raw = nullptr;
            if (OpenZipContainer(path, mode, bridge.get(), &raw) != 0 || !raw) {
                delete raw;
                throw error(2);
            }
            std::unique_ptr<ICustomContainer> container(raw);
            KVDFile* file = nullptr;
            if (xqvs::QVSError* r = OpenKVDPackage(container.get(), mode, &file, proxyName)) return r;
            container.release();  // the package owns it now
            *package = file;
            return nullptr;
        } catch (...) {
            return PackageOpenRecord();
        }
    });
}

ZentrovaError* Zentrova_OpenKVDFileFromContainer(void* containerContext, const ZentrovaContainerProcs* table,
                                                 uint32_t mode, void** package, const char* proxyName) {
    return EntryShell([&]() -> xqvs::QVSError* {
        try {
            if (!containerContext || !table) throw error(4);
            if (!package) throw error(9);
            auto adapter = std::make_unique<componentICustomContainer>(containerContext, table);
            KVDFile* file = nullptr;
            if (xqvs::QVSError* r = OpenKVDPackage(adapter.get(), mode, &file, proxyName)) {
                adapter->clearContext();  // the host keeps its container: no release
                return r;
            }
            adapter.release();
            *package = file;
            return nullptr;
        } catch (...) {
            return PackageOpenRecord();
        }
    });
}

// ---- Saving -----------------------------------------------------------------------------

// Everything that can be found out before a change is found out first: the target, the
// container, whether it can save now at all, and the entries to drop and to mark.
ZentrovaError* Zentrova_SaveKVDFile(void* package, const char* target, const char* proxyName,
                                    const char* dropEntry) {
    return EntryShell([&]() -> xqvs::QVSError* {
        if (!package) return PackageSaveRecord();
        KVDFile& f = *static_cast<KVDFile*>(package);
        try {
            if (!target) throw error(9);
            ContainerRef c = f.container;
            if (!c) throw error(1);
            if (SavesOnlyAtClose(*c)) throw error(1);  // saveAs would fail after the changes
            EntryRef drop;
            if (Named(dropEntry) && c->getEntryKind(dropEntry) == kEntryFile) drop = c->getFile(dropEntry, 0);
            EntryRef marker;
            if (Named(proxyName)) marker = c->getFile(proxyName, 0);

            if (drop) {
                drop->remove();
                drop.reset();
                if (marker && std::strcmp(proxyName, dropEntry) == 0) marker = c->getFile(proxyName, 0);
            }
            if (marker) WriteProxyMarker(marker);
            c->saveAs(target);
            return nullptr;
        } catch (...) {
            return f.fail(kCategoryDocument, 4);
        }
    });
}

// ---- Closing ----------------------------------------------------------------------------

ZentrovaError* Zentrova_CloseKVDFile(void* package) {
    return EntryShell([&]() -> xqvs::QVSError* {
        if (!package) return PackageCloseRecord();
        KVDFile* f = static_cast<KVDFile*>(package);
        try {
            if (f->hasContainer && f->container) {
                ContainerRef c = f->container;
                c->close();  // a failure leaves the package open
            }
            delete f;
            return nullptr;
        } catch (...) {
            return PackageCloseRecord();
        }
    });
}

}  // namespace zent
