// The library object's operations over the main suite (suite 1): version gates, packages
// opened and closed as zent::CKVDFile objects, XML trees, and the remaining words passed
// through.

#include "binding/flat_forms.h"
#include "binding/pending_allocator.h"
#include "binding/proxy_support.h"
#include "binding/suite_copies.h"
#include "zentrova_binding.hpp"

namespace zent {
namespace binding {

namespace {

xqvs::QVSError* BindingFail(uint64_t category, int64_t code, uint64_t severity) {
    return Fail(ClientBindingError, category, code, severity);
}

// The version-table words the gates compare, and what this binding needs of them.
constexpr int32_t kGateAWord = 5, kGateBWord = 6;
constexpr uint32_t kGateAVersion = 0x02040192u, kGateBVersion = 0x02030025u;

bool VersionWordAtLeast(const ClientBindingVersion& v, int32_t word, uint32_t least) {
    return v.versionTable && v.versionTable[0] > static_cast<uint32_t>(word) && v.versionTable[word] >= least;
}

enum class Gate { kNone, kA, kB };

// What every operation of the library object checks first: the version gate, then the
// suites it will call (the main suite, and the ones its objects forward to), so that nothing
// is opened that could not be used or released. Null when all is in place.
template <SuiteClass... Also>
xqvs::QVSError* Ready(Gate gate) {
    if (gate != Gate::kNone) {
        ClientBindingVersion v{};
        const bool passed = ClientBinding_GetVersion(v) == 0 && VersionWordAtLeast(v, kGateAWord, kGateAVersion) &&
                            (gate == Gate::kA || VersionWordAtLeast(v, kGateBWord, kGateBVersion));
        if (!passed) return BindingFail(4, 6, 3);
    }
    if (ClientBinding_LoadMainSuite() != 0) return BindingFail(4, 3, 3);
    if (((LoadSuiteCopy<Also>() != 0) || ...)) return BindingFail(4, 3, 3);
    return nullptr;
}

template <class Proc>
Proc Main(int32_t k) {
    return SuiteWord<Proc>(LoadedSuite<SuiteClass::kMainSuite>(), k);
}

// A package proxy over what word 7 or 17 gave: none for no handle (the out pointer then
// null, so that a stale one is not used).
xqvs::QVSError* HandOutPackage(void* handle, uint32_t mode, CKVDFile*& package, xqvs::QVSAllocator* allocator) {
    package = nullptr;
    if (!handle) return nullptr;
    PendingAllocator<CKVDFile>::pending = allocator;
    package = new CKVDFile(handle, mode);
    return nullptr;
}

// The close of both save words; `v2` the second's way with a mode-3 package and no target.
xqvs::QVSError* Close(CKVDFile** package, const char* target, const char* proxyName, const char* removeEntry,
                      int32_t saveWord, bool v2) {
    if (!package || !*package) return BindingFail(4, 4, 3);
    if (xqvs::QVSError* r = Ready(Gate::kNone)) return r;
    CKVDFile* file = *package;
    xqvs::QVSError* pending = nullptr;
    if (file->openMode == ZENTROVA_OPEN_PREPARE) {
        if (!target) {
            if (v2) return BindingFail(2, 2, 3);
            pending = BindingFail(2, 9, 3);
        } else if (xqvs::QVSError* r = FromLibrary(
                       Main<Zentrova_SaveKVDFileProc>(saveWord)(file->handle, target, proxyName, removeEntry))) {
            return r;  // the package stays open and the proxy alive: the close can be repeated
        }
    } else if (target) {
        pending = BindingFail(2, 9, 3);
    }
    xqvs::QVSError* closed = FromLibrary(Main<Zentrova_CloseKVDFileProc>(ZENTROVA_MAIN_CLOSE_KVD_FILE)(file->handle));
    delete file;
    *package = nullptr;
    return pending ? pending : closed;
}

// A tree proxy over what word 23 gave; none for no handle.
xqvs::QVSError* HandOutTree(void* handle, CZTXmlTree*& tree, xqvs::QVSAllocator* allocator) {
    tree = nullptr;
    if (!handle) return nullptr;
    PendingAllocator<CZTXmlTree>::pending = allocator;
    tree = new CZTXmlTree(handle);
    return nullptr;
}

}  // namespace
}  // namespace binding
}  // namespace zent

using namespace zent::binding;  // NOLINT: the operations below are the binding's own

xqvs::QVSError* ClientBinding_OpenKVDFile(const char* path, uint32_t mode, zent::CKVDFile*& package,
                                          xqvs::IQVSFileSystem* fileSystem, const char* proxyName,
                                          xqvs::QVSAllocator* allocator) {
    if (xqvs::QVSError* r = Ready<SuiteClass::kKVDFile>(Gate::kB)) return r;
    void* handle = nullptr;
    if (xqvs::QVSError* r = FromLibrary(Main<Zentrova_OpenKVDFileProc>(ZENTROVA_MAIN_OPEN_KVD_FILE)(
            path, mode, &handle, fileSystem, proxyName, fileSystem ? GetQVSFileSystemProcs() : nullptr)))
        return r;
    return HandOutPackage(handle, mode, package, allocator);
}

xqvs::QVSError* ClientBinding_OpenKVDFileFromContainer(const char* path, uint32_t mode, zent::CKVDFile*& package,
                                                       zent::ICustomContainerFactory* factory,
                                                       const char* proxyName, xqvs::QVSAllocator* allocator) {
    if (xqvs::QVSError* r = Ready<SuiteClass::kKVDFile>(Gate::kB)) return r;
    if (!factory) return BindingFail(4, 4, 3);
    zent::ICustomContainer* container = nullptr;
    if (factory->open(path, mode, &container, allocator) != 0) return BindingFail(3, 2, 3);
    void* handle = nullptr;
    xqvs::QVSError* r = FromLibrary(Main<Zentrova_OpenKVDFileFromContainerProc>(
        ZENTROVA_MAIN_OPEN_KVD_FILE_FROM_CONTAINER)(container, GetCustomContainerProcs(), mode, &handle, proxyName));
    if (r || !handle) {
        delete container;
        if (!r) package = nullptr;
        return r;
    }
    // The container now belongs to the package.
    return HandOutPackage(handle, mode, package, allocator);
}

xqvs::QVSError* ClientBinding_CloseKVDFile(zent::CKVDFile** package, const char* target, const char* proxyName,
                                           const char* removeEntry) {
    return Close(package, target, proxyName, removeEntry, ZENTROVA_MAIN_SAVE_KVD_FILE, false);
}

xqvs::QVSError* ClientBinding_CloseKVDFileV2(zent::CKVDFile** package, const char* target, const char* proxyName,
                                             const char* removeEntry) {
    return Close(package, target, proxyName, removeEntry, ZENTROVA_MAIN_SAVE_KVD_FILE_V2, true);
}

xqvs::QVSError* ClientBinding_ReadFXG(zent::IFXGHandler* handler, zent::ITLFHandler* tlfHandler,
                                      xqvs::IQVSInputStream* stream, uint32_t checksumMode) {
    if (xqvs::QVSError* r = Ready(Gate::kA)) return r;
    if (!handler || !tlfHandler) return BindingFail(4, 4, 3);
    const uint64_t* table = nullptr;
    const uint64_t* tlfTable = nullptr;
    GetFXGHandlerAdapter(&table);
    GetTLFHandlerAdapter(&tlfTable);
    return FromLibrary(Main<Zentrova_ReadFXGProc>(ZENTROVA_MAIN_READ_FXG)(
        table, static_cast<void*>(handler), tlfTable, static_cast<void*>(tlfHandler), static_cast<void*>(stream),
        GetQVSInputStreamProcs(), checksumMode));
}

xqvs::QVSError* ClientBinding_CreateFXGWriter(xqvs::IQVSOutputStream* stream, zent::ZFXGWriterHandler*& writer,
                                              zent::ZTLFWriterHandler*& tlfWriter, xqvs::QVSAllocator* allocator) {
    if (xqvs::QVSError* r = Ready(Gate::kA)) return r;
    // Both proxies' suites before the writer exists: nothing is made that could not be used.
    if (zent::ZFXGWriterHandler::LoadFXGWriterSuite() != 0 || zent::ZTLFWriterHandler::LoadTLFWriterSuite() != 0)
        return BindingFail(4, 3, 3);
    void* handle = nullptr;
    if (xqvs::QVSError* r = FromLibrary(Main<Zentrova_CreateFXGWriterProc>(ZENTROVA_MAIN_CREATE_FXG_WRITER)(
            &handle, static_cast<void*>(stream), GetQVSOutputStreamProcs())))
        return r;
    PendingAllocator<zent::ZFXGWriterHandler>::pending = allocator;
    writer = new zent::ZFXGWriterHandler(handle, 1);
    // The TLF proxy owns the writer.
    PendingAllocator<zent::ZTLFWriterHandler>::pending = allocator;
    tlfWriter = new zent::ZTLFWriterHandler(handle, 0);
    return nullptr;
}

namespace {
// Word 5 for the proxy that owns the writer (its result is not looked at), then the proxy is
// deleted and the pointer nulled.
template <class Proxy>
xqvs::QVSError* DestroyWriter(Proxy** writer) {
    if (!writer || !*writer) return nullptr;
    Proxy* proxy = *writer;
    if (proxy->handle && !proxy->sharesHandle && LoadedSuite<SuiteClass::kMainSuite>()) {
        void* handle = proxy->handle;
        Main<Zentrova_DestroyFXGWriterProc>(ZENTROVA_MAIN_DESTROY_FXG_WRITER)(&handle);
    }
    delete proxy;
    *writer = nullptr;
    return nullptr;
}
}  // namespace

xqvs::QVSError* ClientBinding_DestroyFXGWriter(zent::ZFXGWriterHandler** writer) { return DestroyWriter(writer); }
xqvs::QVSError* ClientBinding_DestroyFXGWriter(zent::ZTLFWriterHandler** writer) { return DestroyWriter(writer); }

xqvs::QVSError* ClientBinding_MangleFXGName(zent::ZFXGWriterHandler* writer, const char* name, const char*& mangled,
                                            bool remember) {
    if (!writer) {
        mangled = nullptr;
        return BindingFail(4, 4, 3);
    }
    if (xqvs::QVSError* r = Ready(Gate::kNone)) return r;
    void* handle = writer->handle;
    return FromLibrary(Main<Zentrova_MangleFXGNameProc>(ZENTROVA_MAIN_MANGLE_FXG_NAME)(
        &handle, name, &mangled, static_cast<int32_t>(FlatFlag(remember))));
}

xqvs::QVSError* ClientBinding_GetLastChecksum(zent::ZFXGWriterHandler* writer, const char*& text) {
    if (!writer) return BindingFail(4, 4, 3);
    if (xqvs::QVSError* r = Ready(Gate::kNone)) return r;
    return FromLibrary(Main<Zentrova_GetLastChecksumProc>(ZENTROVA_MAIN_GET_LAST_CHECKSUM)(writer->handle, &text));
}

xqvs::QVSError* ClientBinding_GetCurrentChecksum(void** writer, const char*& text) {
    if (xqvs::QVSError* r = Ready(Gate::kNone)) return r;
    return FromLibrary(Main<Zentrova_GetCurrentChecksumProc>(ZENTROVA_MAIN_GET_CURRENT_CHECKSUM)(writer, &text));
}

void ClientBinding_GetParserPosition(void* parser, uint32_t& line, uint32_t& column) {
    uint32_t l = 0, c = 0;
    if (!Ready(Gate::kNone) &&
        !Main<Zentrova_GetParserPositionProc>(ZENTROVA_MAIN_GET_PARSER_POSITION)(parser, &l, &c)) {
        line = l;
        column = c;
        return;
    }
    line = 0;
    column = 0;
}

xqvs::QVSError* ClientBinding_HasAttribute(void* parser, const char* name, bool& present) {
    present = false;
    if (xqvs::QVSError* r = Ready(Gate::kNone)) return r;
    uint32_t flag = 0;
    xqvs::QVSError* r = FromLibrary(Main<Zentrova_HasAttributeProc>(ZENTROVA_MAIN_HAS_ATTRIBUTE)(parser, name, &flag));
    if (!r) present = FlagFromFlat(flag);
    return r;
}

xqvs::QVSError* ClientBinding_ReadFXGVersion(xqvs::IQVSInputStream* stream, zent::CZTReal& version) {
    if (xqvs::QVSError* r = Ready(Gate::kA)) return r;
    double value = 0;
    xqvs::QVSError* r = FromLibrary(Main<Zentrova_ReadFXGVersionProc>(ZENTROVA_MAIN_READ_FXG_VERSION)(
        stream, GetQVSInputStreamProcs(), &value));
    if (!r) version = RealFromFlat(value);
    return r;
}

xqvs::QVSError* ClientBinding_ParseXmlTree(xqvs::IQVSInputStream* stream, zent::CZTXmlTree*& tree,
                                           xqvs::QVSAllocator* allocator) {
    if (xqvs::QVSError* r = Ready<SuiteClass::kXmlTree>(Gate::kA)) return r;
    void* handle = nullptr;
    if (xqvs::QVSError* r = FromLibrary(Main<Zentrova_ParseXmlTreeProc>(ZENTROVA_MAIN_PARSE_XML_TREE)(
            stream, GetQVSInputStreamProcs(), &handle)))
        return r;
    return HandOutTree(handle, tree, allocator);
}

xqvs::QVSError* ClientBinding_DestroyObject(zent::CZTXmlTree** tree) {
    if (tree && *tree) {
        delete *tree;  // its destructor releases the tree
        *tree = nullptr;
    }
    return nullptr;
}

xqvs::QVSError* ClientBinding_ReportWrongState() { return BindingFail(2, 9, 3); }
