// Package words that move parts and raw entries in and out: reading a part into the
// host's handler table, its header, writers on entries, renaming a file, raw streams on
// files, items and settings files, and a settings file as an XML tree.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/streams.h"
#include "package/kvd_file_words.h"
#include "package/xml_tree.h"
#include "reader/kvd_reader.h"
#include "writer/kvd_writer.h"

namespace zent {

namespace {

constexpr uint64_t kDoc = kCategoryDocument;
constexpr uint64_t kWriter = kCategoryWriter;
constexpr size_t kCopyChunk = 16192;
constexpr size_t kWriterOutputBlock = 65536;

// ---- Stream hand-over -------------------------------------------------------------------

// The host's table must be there, hold the words a handed-over stream cannot do without
// (word 1 closes it, word 2 reads or writes it: a stream the host could not close would stay
// open for good) and announce no more procedures than a stream has; it is checked before
// anything is opened or changed.
constexpr uint64_t kHandOverWords = 2;
template <class Procs>
void RequireHostTable(void** context, Procs** table, uint64_t most) {
    if (!context || !table || !*table || (*table)->count < kHandOverWords || (*table)->count > most) throw error(9);
}
void RequireHostTable(void** context, ZentrovaInputStreamProcs** table) {
    RequireHostTable(context, table, ZENTROVA_INPUT_STREAM_PROCS);
}
void RequireHostTable(void** context, ZentrovaOutputStreamProcs** table) {
    RequireHostTable(context, table, ZENTROVA_OUTPUT_STREAM_PROCS);
}

// The stream's context and procedures go to the host, and the library's adapter forgets
// them, so that releasing it leaves the stream open for the host.
template <class Adapter, class Stream, class Procs>
void HandOver(const std::shared_ptr<Stream>& stream, void** context, Procs** table) {
    auto* hostStyle = dynamic_cast<Adapter*>(stream->stream());
    if (!hostStyle) throw error(1);
    void* ctx = nullptr;
    hostStyle->getCallbacks(&ctx, *table, nullptr);
    hostStyle->owns = false;
    hostStyle->context = nullptr;
    hostStyle->procs = {};
    *context = ctx;
}

void HandOverInput(const EntryRef& entry, void** context, ZentrovaInputStreamProcs** table) {
    HandOver<PrivateZentrovaIQVSInputStream>(entry->openInputStream(), context, table);
}

void HandOverOutput(const EntryRef& entry, uint32_t compress, const uint32_t* entryTime, uint8_t streamFlag,
                    void** context, ZentrovaOutputStreamProcs** table) {
    entry->setCompressed(compress != 0 ? 1 : 0);
    HandOver<PrivateZentrovaIQVSOutputStream>(entry->openOutputStream(entryTime, streamFlag), context, table);
}

bool IsFile(ZentrovaCustomContainer& c, const std::string& path) { return c.getEntryKind(path.c_str()) == kEntryFile; }

void RemoveFileIfThere(ZentrovaCustomContainer& c, const std::string& path) {
    if (IsFile(c, path)) c.getFile(path.c_str(), 1)->remove();
}

}  // namespace

// ---- Reading parts ----------------------------------------------------------------------

ZentrovaError* KVDFile_ReadDocument(void* package, const uint64_t* handlers, const char* name, void* context) {
    return PackageWord(package, kDoc, 9, [&](KVDFile& f) -> xqvs::QVSError* {
        if (!handlers) return f.fail(kCategoryGeneral, 4);
        if (handlers[0] > kKVDHandlerWordsMax) return f.fail(kCategoryGeneral, 3);
        const std::string entry = PartEntry(name);
        auto input = f.requireContainer().getFile(entry.c_str(), 1)->openInputStream();
        KVDReadRequest request;
        request.handlers = handlers;
        request.handlerContext = context;
        request.checkRoot = name == nullptr;
        request.texts = &f.readTexts;
        return ReadKVDPart(*input->stream(), request, f.error);
    });
}

ZentrovaError* KVDFile_ReadDocumentHeader(void* package, const char* name, const char** kvdVersion,
                                          const char** creatorInfo, const char** platform, const char** versionInfo,
                                          uint32_t* majorVersion, uint32_t* minorVersion, uint32_t* buildNumber) {
    return PackageWord(package, kDoc, 9, [&](KVDFile& f) -> xqvs::QVSError* {
        const std::string entry = PartEntry(name);
        auto input = f.requireContainer().getFile(entry.c_str(), 1)->openInputStream();
        KVDDocumentHeader header;
        if (xqvs::QVSError* r = ReadKVDPartHeader(*input->stream(), f.error, header)) return r;
        f.headerVersion = std::move(header.version);
        f.headerCreator = std::move(header.creator);
        f.headerPlatform = std::move(header.platform);
        f.headerVersionInfo = std::move(header.versionInfo);
        if (kvdVersion) *kvdVersion = f.headerVersion.c_str();
        if (creatorInfo) *creatorInfo = f.headerCreator.c_str();
        if (platform) *platform = f.headerPlatform.c_str();
        if (versionInfo) *versionInfo = f.headerVersionInfo.c_str();
        if (majorVersion) *majorVersion = header.majorVersion;
        if (minorVersion) *minorVersion = header.minorVersion;
        if (buildNumber) *buildNumber = header.buildNumber;
        return nullptr;
    });
}

// ---- Writers on entries -----------------------------------------------------------------

namespace {

// What a writer on a package entry stands for: the entry, and, when the writer replaces a
// part the package holds, the new part, held back until the writer closes whole, so that a
// writer that is not whole leaves the old part as it was.
class PartTarget final : public WriterTarget {
public:
    std::string entry;
    bool compress = false;
    bool replaces = false;
    std::string held;  // the new part, while it replaces one
};

// The stream a replacing writer writes into: the part's held bytes. Memory that runs out is
// the writer's "Out of memory".
constexpr uint32_t kOutOfMemory = 4;
uint32_t HoldBytes(void* context, const void* bytes, uint64_t length, uint64_t* written) {
    *written = 0;
    try {
        static_cast<std::string*>(context)->append(static_cast<const char*>(bytes), static_cast<size_t>(length));
    } catch (...) {
        return kOutOfMemory;
    }
    *written = length;
    return 0;
}
uint32_t HeldNothingToDo(void*) { return 0; }
uint32_t HeldValue(void*, uint64_t* value) {
    *value = 0;
    return 0;
}
const ZentrovaOutputStreamProcs kHeldPartProcs = {ZENTROVA_OUTPUT_STREAM_PROCS, &HeldNothingToDo, &HoldBytes,
                                                  &HeldNothingToDo, &HeldValue, &HeldValue, &HeldNothingToDo};

// An entry's output stream, its finishing checked: false when the entry could not be
// completed. The stream is closed whatever happens.
bool FinishWriterStream(PrivateZentrovaIQVSOutputStream& out) {
    bool finished = FinishEntryData(&out) == 0;
    if (out.owns) {
        out.owns = false;
        try {
            if (!out.procs.close || out.procs.close(out.context) != 0) finished = false;
        } catch (...) {
            finished = false;
        }
        out.context = nullptr;
    }
    return finished;
}

// The replaced part's new bytes into its entry, in place of the old part.
void WriteHeldPart(ZentrovaCustomContainer& c, const PartTarget& part) {
    RemoveFileIfThere(c, part.entry);
    EntryRef e = c.getFile(part.entry.c_str(), 0);
    e->setCompressed(part.compress ? 1 : 0);
    auto out = e->openOutputStream(nullptr, 0);
    for (size_t at = 0; at < part.held.size();) {
        const size_t n = std::min(part.held.size() - at, kWriterOutputBlock);
        out->write(part.held.data() + at, n);  // a short write throws
        at += n;
    }
    FinishOutput(out);
}

// The record a writer's close returns for output that is not whole, in the package's record.
xqvs::QVSError* NotWhole(KVDFile& f, const ZentrovaKVDWriterData& state) {
    CloseRecordOfBrokenOutput(state, f.error);
    return &f.error;
}

}  // namespace

// A writer on a part the package does not hold writes into a new entry as it goes; a writer
// that replaces a part writes into memory, and the part is replaced only when the writer
// closes whole.
ZentrovaError* KVDFile_OpenDocumentWriter(void* package, const char* name, uint32_t replace, uint32_t compress,
                                          void** writer) {
    return PackageWord(package, kWriter, 15, [&](KVDFile& f) -> xqvs::QVSError* {
        if (!writer) throw error(9);
        auto part = std::make_unique<PartTarget>();
        part->entry = PartEntry(name);
        part->compress = compress != 0;
        const bool document = part->entry == "DOMDocument.xml";
        ZentrovaCustomContainer& c = f.requireContainer();
        part->replaces = IsFile(c, part->entry);
        if (part->replaces && !FlagSet(replace)) return f.fail(kWriter, 10);

        if (part->replaces) {
            std::unique_ptr<ZentrovaKVDWriterData, void (*)(ZentrovaKVDWriterData*)> state(
                CreateKVDWriter(&part->held, &kHeldPartProcs, document, false), &DestroyKVDWriter);
            state->output.bufferWrites(kWriterOutputBlock);
            state->target = std::move(part);
            *writer = state.release();
            return nullptr;
        }
        const std::string entry = part->entry;
        try {
            std::unique_ptr<ZentrovaKVDWriterData, void (*)(ZentrovaKVDWriterData*)> state(nullptr, &DestroyKVDWriter);
            EntryRef e = c.getFile(entry.c_str(), 0);
            e->setCompressed(compress != 0 ? 1 : 0);
            std::shared_ptr<ZentrovaOutputStream> stream = e->openOutputStream(nullptr, 0);
            auto* hostStyle = dynamic_cast<PrivateZentrovaIQVSOutputStream*>(stream->stream());
            if (!hostStyle) throw error(1);
            // The writer takes the entry's stream over: it alone finishes the entry.
            ZentrovaOutputStreamProcs table = hostStyle->procs;
            table.count = ZENTROVA_OUTPUT_STREAM_PROCS;
            state.reset(CreateKVDWriter(hostStyle->context, &table, document, false));
            // A tag is a few bytes: the entry gets them in blocks (the close hands the rest over).
            state->output.bufferWrites(kWriterOutputBlock);
            state->target = std::move(part);
            state->output.owns = hostStyle->owns;
            hostStyle->owns = false;
            hostStyle->context = nullptr;
            hostStyle->procs = {};
            *writer = state.release();
            return nullptr;
        } catch (...) {
            // A writer that could not be made leaves no entry of its own behind (its stream,
            // closed as the block above ended, made an empty one).
            try {
                RemoveFileIfThere(c, entry);
            } catch (...) {
            }
            throw;
        }
    });
}

// A whole writer's part is finished here, by closing its stream (or, for a part it replaces,
// by writing it in the old one's place), so that a close the stream refuses is reported
// instead of being lost with the writer. A writer that is not whole leaves the package as it
// was before the writer was opened, and its close returns why. The writer is freed in every
// case.
ZentrovaError* KVDFile_CloseDocumentWriter(void* package, void* writer) {
    return PackageWord(package, kWriter, 37, [&](KVDFile& f) -> xqvs::QVSError* {
        if (!writer) return nullptr;
        std::unique_ptr<ZentrovaKVDWriterData, void (*)(ZentrovaKVDWriterData*)> state(
            static_cast<ZentrovaKVDWriterData*>(writer), &DestroyKVDWriter);
        const bool whole = OutputIsWhole(*state);
        PrivateZentrovaIQVSOutputStream& out = state->output;
        auto* part = dynamic_cast<PartTarget*>(state->target.get());
        if (!part) {
            // A writer over the host's own stream: the stream stays the host's.
            if (!whole) return NotWhole(f, *state);
            try {
                out.flushBuffered();
            } catch (...) {
                return f.fail(kWriter, 37);
            }
            return nullptr;
        }
        if (part->replaces) {
            if (!whole) return NotWhole(f, *state);
            try {
                out.flushBuffered();
                WriteHeldPart(f.requireContainer(), *part);
            } catch (...) {
                return f.fail(kWriter, 37);
            }
            return nullptr;
        }
        bool finished = false;
        if (whole) {
            try {
                out.flushBuffered();
                finished = true;
            } catch (...) {
            }
        } else {
            out.discardBuffered();
        }
        finished = FinishWriterStream(out) && finished;
        if (whole && finished) return nullptr;
        // The entry was made for this writer: what it holds is not the part.
        try {
            RemoveFileIfThere(f.requireContainer(), part->entry);
        } catch (...) {
        }
        return whole ? f.fail(kWriter, 37) : NotWhole(f, *state);
    });
}

// ---- Renaming a file --------------------------------------------------------------------

ZentrovaError* KVDFile_RenameFile(void* package, const char* oldPath, const char* newPath) {
    return PackageWord(package, kWriter, 16, [&](KVDFile& f) -> xqvs::QVSError* {
        // Compared as the container resolves them: "bin/./a" is "bin/a", whose copy onto
        // itself would empty it before its source is removed.
        const std::string from = NormalEntry(oldPath), to = NormalEntry(newPath);
        ZentrovaCustomContainer& c = f.requireContainer();
        if (from == to) {
            // Onto its own path: nothing to do, as long as there is such a file.
            return IsFile(c, from) ? nullptr : f.fail(kWriter, 16);
        }
        EntryRef source = c.getFile(from.c_str(), 1);
        auto in = source->openInputStream();
        const bool targetExisted = IsFile(c, to);
        EntryRef target = c.getFile(to.c_str(), 0);
        std::shared_ptr<ZentrovaOutputStream> out;
        try {
            out = target->openOutputStream(nullptr, 0);
            std::vector<char> buffer(kCopyChunk);
            uint64_t copied = 0;
            for (;;) {
                const uint64_t n = in->read(buffer.data(), buffer.size());
                if (n == 0) break;
                if (n > buffer.size()) throw error(1);
                out->write(buffer.data(), n);  // a short write throws
                copied += n;
            }
            in.reset();
            FinishOutput(out);
            uint64_t size = 0;
            if (target->getSize(&size) == kContainerOk && size != copied) throw error(1);
        } catch (...) {
            // A half-written new file would be saved with the package: it goes again (its
            // stream first, so that the entry is no longer being written).
            if (!targetExisted) {
                out.reset();
                try {
                    target->remove();
                } catch (...) {
                }
            }
            throw;
        }
        // Only a complete copy lets the source go.
        source->remove();
        return nullptr;
    });
}

// ---- Raw streams ------------------------------------------------------------------------

ZentrovaError* KVDFile_OpenFileForReading(void* package, const char* name, void** stream,
                                          ZentrovaInputStreamProcs** procs, uint32_t folder) {
    return PackageWord(package, kDoc, 9, [&](KVDFile& f) -> xqvs::QVSError* {
        RequireHostTable(stream, procs);
        const std::string path = FolderEntry(folder, name);
        HandOverInput(f.requireContainer().getFile(path.c_str(), 1), stream, procs);
        return nullptr;
    });
}

ZentrovaError* KVDFile_OpenItemForReading(void* package, void* item, void** stream, ZentrovaInputStreamProcs** procs) {
    return PackageWord(package, kDoc, 9, [&](KVDFile& f) -> xqvs::QVSError* {
        KVDItem& k = ItemOf(item);
        if (k.isFolder()) return f.fail(kWriter, 10);
        RequireHostTable(stream, procs);
        ZentrovaCustomContainer& c = f.requireContainer();
        const std::string path = k.getEntry()->getPath();
        HandOverInput(c.getFile(path.c_str(), 1), stream, procs);
        return nullptr;
    });
}

ZentrovaError* KVDFile_OpenSettingsForReading(void* package, uint32_t settings, void** stream,
                                              ZentrovaInputStreamProcs** procs) {
    return PackageWord(package, kDoc, 9, [&](KVDFile& f) -> xqvs::QVSError* {
        if (stream) *stream = nullptr;
        const char* name = KVDSettingsName(settings);
        if (!name) throw error(9);
        RequireHostTable(stream, procs);
        ZentrovaCustomContainer& c = f.requireContainer();
        if (!IsFile(c, name)) return nullptr;  // nothing to hand out
        HandOverInput(c.getFile(name, 1), stream, procs);
        return nullptr;
    });
}

ZentrovaError* KVDFile_OpenFileForWriting(void* package, const char* name, void** stream,
                                          ZentrovaOutputStreamProcs** procs, uint32_t replace, uint32_t compress,
                                          uint32_t folder, const uint32_t* entryTime, uint32_t streamFlag) {
    return PackageWord(package, kWriter, 10, [&](KVDFile& f) -> xqvs::QVSError* {
        RequireHostTable(stream, procs);
        const std::string path = FolderEntry(folder, name);
        ZentrovaCustomContainer& c = f.requireContainer();
        const bool exists = IsFile(c, path);
        if (exists && !FlagSet(replace)) return f.fail(kWriter, 10);
        if (exists) c.getFile(path.c_str(), 1)->remove();
        HandOverOutput(c.getFile(path.c_str(), 0), compress, entryTime, FlagSet(streamFlag) ? 1 : 0, stream, procs);
        return nullptr;
    });
}

ZentrovaError* KVDFile_OpenItemForWriting(void* package, void* item, void** stream, ZentrovaOutputStreamProcs** procs,
                                          uint32_t compress, const uint32_t* entryTime, uint32_t streamFlag) {
    return PackageWord(package, kWriter, 10, [&](KVDFile& f) -> xqvs::QVSError* {
        KVDItem& k = ItemOf(item);
        if (k.isFolder()) return f.fail(kWriter, 10);
        RequireHostTable(stream, procs);
        ZentrovaCustomContainer& c = f.requireContainer();
        const std::string path = k.getEntry()->getPath();
        RemoveFileIfThere(c, path);
        EntryRef e = c.getFile(path.c_str(), 0);
        k.setEntry(e);
        HandOverOutput(e, compress, entryTime, FlagSet(streamFlag) ? 1 : 0, stream, procs);
        return nullptr;
    });
}

ZentrovaError* KVDFile_OpenSettingsForWriting(void* package, uint32_t settings, void** stream,
                                              ZentrovaOutputStreamProcs** procs, uint32_t compress,
                                              const uint32_t* entryTime) {
    return PackageWord(package, kWriter, 10, [&](KVDFile& f) -> xqvs::QVSError* {
        const char* name = KVDSettingsName(settings);
        if (!name) throw error(9);
        RequireHostTable(stream, procs);
        ZentrovaCustomContainer& c = f.requireContainer();
        RemoveFileIfThere(c, name);
        HandOverOutput(c.getFile(name, 0), compress, entryTime, 0, stream, procs);
        return nullptr;
    });
}

// ---- Settings as an XML tree ------------------------------------------------------------

ZentrovaError* KVDFile_ReadSettingsTree(void* package, uint32_t settings, void** tree) {
    return PackageWord(package, kDoc, 9, [&](KVDFile& f) -> xqvs::QVSError* {
        if (!tree) throw error(9);
        *tree = nullptr;
        const char* name = KVDSettingsName(settings);
        if (!name) throw error(9);
        ZentrovaCustomContainer& c = f.requireContainer();
        if (!IsFile(c, name)) return f.fail(kDoc, 9);
        auto input = c.getFile(name, 1)->openInputStream();
        ZTXmlTree* result = nullptr;
        if (xqvs::QVSError* r = ParseXmlTree(input->stream(), &result)) return r;
        *tree = result;
        return nullptr;
    });
}

}  // namespace zent
