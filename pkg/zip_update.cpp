// Update, commit, rewrite, abort and close of a zip package.
#include <algorithm>

#include "pkg/errors.h"
#include "pkg/properties.h"
#include "pkg/zip_package.h"
#include "pkg/zip_stream.h"

namespace pkg::zip {

namespace {
constexpr size_t kWriteChunk = 65536;
}  // namespace

void ZipPackage::startUpdate(std::shared_ptr<IPkgFSFile> output, uint32_t savedMode, bool rewrite) {
    // The properties are kept first and the package enters the update last, so that an update
    // that cannot begin (memory running out) leaves the package as it was, able to begin one
    // later: it once stayed half in an update that no save, commit or abort could end.
    properties_->beginUpdate();
    try {
        prepareUpdate(std::move(output), savedMode, rewrite);
    } catch (...) {
        properties_->endUpdate(false);  // the properties did not change: nothing to put back
        throw;
    }
}

void ZipPackage::prepareUpdate(std::shared_ptr<IPkgFSFile> output, uint32_t savedMode, bool rewrite) {
    // What an abort or a failure puts back.
    snapshot_ = UpdateSnapshot();
    for (const auto& kv : table_) {
        const std::shared_ptr<ZipPkgEntry>& e = kv.second;
        EntryState s;
        s.entry = e;
        s.modified = e->modified_;
        s.changedInUpdate = e->changedInUpdate_;
        s.deleted = e->deleted_;
        s.written = e->written_;
        s.creationPending = e->creationPending_;
        s.method = e->getCompression();
        s.sizeHint = e->sizeHint_;
        s.crcHint = e->crcHint_;
        s.currentCentral = e->currentCentral_;
        s.hadTempData = false;
        if (e->getKind() == kEntryFile) {
            auto& f = static_cast<ZipPkgFile&>(*e);
            s.hadTempData = f.hasTempData();
            f.noteUpdateStart();
        }
        snapshot_.entries.push_back(std::move(s));
    }
    snapshot_.pending = pending_;
    snapshot_.modified = modified_;
    snapshot_.mimetypePresent = mimetypePresent_;
    snapshot_.mimetypeFirst = mimetypeFirst_;
    snapshot_.violation = violation_;
    snapshot_.comment = properties_->getZipProperty(kRootPath, kPropComment);
    if (!rewrite && output && output->canSeek()) {
        output->seek(0, 2);
        snapshot_.outputLength = output->tell();
    }

    newCd_ = std::make_unique<ZpCentralDir>(true);
    output_ = std::move(output);
    savedAccessMode_ = savedMode;
    rewrite_ = rewrite;
    updating_ = true;
    inPlace_ = nullptr;
    cdMustBeWritten_ = false;
    mimetypePresent_ = false;
    for (const auto& kv : table_) kv.second->copiedInUpdate_ = false;
}

// Writes the archive's entries into the output. A rewrite copies every entry; an update in
// place copies what changed and carries the records of the others over unchanged, so that
// the new central directory still lists them. Each entry is copied once.
void ZipPackage::copyAll(bool rewrite) {
    const bool wasModified = modified_;
    const std::vector<std::shared_ptr<ZpCentralDirEntry>> records = cd_->records();
    for (const auto& record : records) {
        std::shared_ptr<ZipPkgEntry> e = entryForRecord(record);
        if (e->currentCentral_ != record) continue;  // a second record of the same name
        if (e->copiedInUpdate_) continue;             // "mimetype", copied first
        if (e->isDeleted()) {
            cdMustBeWritten_ = true;
            continue;
        }
        if (rewrite || e->modified_) {
            e->copyToOutput();
        } else if (!e->newCentral_) {
            e->newCentral_ = std::make_shared<ZpCentralDirEntry>(*record);
            newCd_->add(e->newCentral_);
        }
    }
    const std::vector<std::shared_ptr<ZipPkgEntry>> pending = pending_;
    for (const auto& e : pending) {
        if (!e->isDeleted() && !e->copiedInUpdate_) e->copyToOutput();
    }
    // Entries removed since the last commit are missing from the records above.
    if (wasModified) cdMustBeWritten_ = true;
    modified_ = wasModified;
}

void ZipPackage::beginUpdate() {
    checkOpen();
    if (updating_) ThrowPackage(kPkgUpdateInProgress);
    startUpdate(file_, accessMode_, false);
    try {
        copyAll(false);
    } catch (...) {
        rollBack();
        throw;
    }
}

void ZipPackage::beginRewriteAs(const std::string& path, uint32_t mode) {
    checkOpen();
    if (updating_) ThrowPackage(kPkgUpdateInProgress);
    beginRewrite(fs_->makeFileName(path), mode);
}

void ZipPackage::beginRewrite(const std::shared_ptr<IPkgFSFileName>& name, uint32_t mode) {
    checkOpen();
    if (updating_) ThrowPackage(kPkgUpdateInProgress);
    if (!(mode & kOpenWrite)) ThrowPackage(kPkgUpdateNeedsWrite);
    IPkgFileSystem* fs = fileSystemOf(*name);
    // A file system that writes a new file in place truncates it at the open: a rewrite onto
    // the archive the package reads would destroy the data it is about to copy.
    if (file_ && fileName_ && !fs->stagesNewFiles() && fileSystemOf(*fileName_) == fs &&
        name->getName() == fileName_->getName())
        ThrowPackage(kPkgIllegalState);
    std::shared_ptr<IPkgFSFile> out = fs->openFile(name, mode);
    startUpdate(std::move(out), mode, true);
    try {
        rewriteEntries();
    } catch (...) {
        rollBack();
        throw;
    }
}

void ZipPackage::rewriteEntries() {
    if (mimetypeFirst_) {
        if (pending_.empty() || pending_.front()->getKind() != kEntryFile || pending_.front()->path() != "mimetype")
            ThrowPackage(kPkgMissingMimetype);
        std::shared_ptr<ZipPkgEntry> first = pending_.front();
        first->copyToOutput();
        pending_.erase(pending_.begin());
        mimetypeFirst_ = false;
    } else {
        // A new archive is a package: its "mimetype" comes first, wherever the archive it
        // is made from kept it.
        const auto it = table_.find("mimetype");
        std::shared_ptr<ZipPkgEntry> m;
        if (it != table_.end()) m = it->second;
        else if (auto record = cd_->recordByName("mimetype")) m = entryForRecord(record);
        if (m && m->getKind() == kEntryFile && !m->isDeleted() &&
            (m->currentCentral_ || static_cast<ZipPkgFile&>(*m).hasTempData()))
            m->copyToOutput();
    }
    copyAll(true);
}

void ZipPackage::rewriteCentralDirectory() {
    checkOpen();
    if (updating_) ThrowPackage(kPkgUpdateInProgress);
    startUpdate(file_, accessMode_, false);
    cdMustBeWritten_ = true;
    // The old central directory is cut off below: there is nothing to go back to.
    snapshot_.outputLength = -1;
    try {
        for (const auto& record : cd_->records()) {
            std::shared_ptr<ZipPkgEntry> e = entryForRecord(record);
            if (!e->isDeleted() && !e->modified_ && !e->newCentral_) {
                e->newCentral_ = std::make_shared<ZpCentralDirEntry>(*record);
                newCd_->add(e->newCentral_);
            }
        }
        if (output_->canSeek()) output_->truncate(static_cast<int64_t>(cd_->offset));
        const std::vector<std::shared_ptr<ZipPkgEntry>> pending = pending_;
        for (const auto& e : pending) {
            if (!e->isDeleted() && !e->copiedInUpdate_) e->copyToOutput();
        }
    } catch (...) {
        rollBack();
        throw;
    }
    commit();
}

void ZipPackage::commit() {
    checkOpen();
    if (!updating_) ThrowPackage(kPkgNoUpdate);
    // An update in place whose commit fails stays open, so that the commit can be tried again
    // (a package created for writing is only ever finished by its commit): what the commit
    // appended is cut off again and the entries it copied wait to be copied once more. Where
    // that cannot be done (a rewrite, an output that cannot seek, a failure before the end of
    // the commit's own data is known), the update is rolled back.
    const bool retryable = !rewrite_ && output_ && output_->canSeek();
    int64_t start = -1;  // where the commit's own writes begin
    std::vector<std::shared_ptr<ZipPkgEntry>> waiting;
    std::vector<std::pair<bool, bool>> flags;  // each waiting entry's changed and copied flags
    bool taken = false;
    bool written = false;
    bool measuring = false;  // asking where the output ends, before the commit writes its own
    try {
        const auto outputEnd = [&] {
            measuring = true;
            output_->seek(0, 2);
            const int64_t end = output_->tell();
            measuring = false;
            return end;
        };
        if (retryable && !inPlace_) start = outputEnd();
        if (parser_ && properties_->inUpdate()) properties_->writeFile();
        if (inPlace_) inPlace_->finishStreams();
        if (retryable && start < 0) start = outputEnd();
        waiting = updatePending_;
        flags.reserve(waiting.size());
        for (const auto& e : waiting) flags.emplace_back(e->changedInUpdate_, e->copiedInUpdate_);
        taken = true;
        for (const auto& e : waiting) {
            if (!e->isDeleted()) e->copyToOutput();
        }
        const bool commentChanged = properties_->getZipProperty(kRootPath, kPropComment) != cd_->comment;
        // A rewrite is always a whole archive; in place, a central directory is due when
        // data, records or the comment changed.
        if ((cdMustBeWritten_ || rewrite_ || commentChanged) && output_) {
            writeCentralDirectory();
            output_->publish();
            written = true;
        }
    } catch (...) {
        // An output that could not tell where it ends holds nothing of this commit yet: the
        // update stays open as it was.
        if (start < 0 && retryable && measuring) throw;
        if (start < 0) {
            rollBack();
            throw;
        }
        // Copying an entry takes it off the waiting list and clears its changed flag.
        if (taken) {
            updatePending_.swap(waiting);
            for (size_t k = 0; k < updatePending_.size(); ++k) {
                updatePending_[k]->changedInUpdate_ = flags[k].first;
                updatePending_[k]->copiedInUpdate_ = flags[k].second;
            }
        }
        try {
            output_->truncate(start);
            output_->flush();
        } catch (...) {
            // Left as it is: the next try writes its own records after these bytes.
        }
        throw;
    }
    finishCommit(written);
}

void ZipPackage::writeCentralDirectory() {
    IPkgFSFile& out = *output_;
    if (out.canSeek()) out.seek(0, 2);
    const uint64_t offset = static_cast<uint64_t>(out.tell());
    uint64_t size = 0;
    std::string buffer;
    buffer.reserve(kWriteChunk + 1024);
    for (const auto& record : newCd_->records()) {
        buffer += record->encodeForCommit(properties_.get());
        if (buffer.size() >= kWriteChunk) {
            out.write(buffer.data(), static_cast<uint32_t>(buffer.size()));
            size += buffer.size();
            buffer.clear();
        }
    }
    if (!buffer.empty()) {
        out.write(buffer.data(), static_cast<uint32_t>(buffer.size()));
        size += buffer.size();
    }
    const uint64_t count = newCd_->records().size();
    newCd_->offset = offset;
    newCd_->size = size;
    newCd_->count = count;
    writeEndRecords(out, count, size, offset);
    out.flush();
}

void ZipPackage::writeEndRecords(IPkgFSFile& out, uint64_t count, uint64_t size, uint64_t offset) {
    std::string bytes;
    if (count >= 0xFFFF || size >= 0xFFFFFFFFull || offset >= 0xFFFFFFFFull) {
        ZpZip64EndRecord& z = newCd_->zip64End;
        z = ZpZip64EndRecord();
        z.diskRecords = z.totalRecords = count;
        z.size = size;
        z.offset = offset;
        ZpZip64Locator& l = newCd_->locator;
        l = ZpZip64Locator();
        l.offset = static_cast<uint64_t>(out.tell());
        uint8_t b[kZip64EndRecordSize + kZip64LocatorSize];
        z.encode(b);
        l.encode(b + kZip64EndRecordSize);
        bytes.append(reinterpret_cast<const char*>(b), sizeof b);
    }
    const std::string comment = properties_->getZipProperty(kRootPath, kPropComment);
    ZpEndRecord& e = newCd_->end;
    e = ZpEndRecord();
    e.diskRecords = e.totalRecords = static_cast<uint16_t>(std::min<uint64_t>(count, 0xFFFF));
    e.size = static_cast<uint32_t>(std::min<uint64_t>(size, 0xFFFFFFFFull));
    e.offset = static_cast<uint32_t>(std::min<uint64_t>(offset, 0xFFFFFFFFull));
    e.commentLength = static_cast<uint16_t>(comment.size());
    uint8_t b[kEndRecordSize];
    e.encode(b);
    bytes.append(reinterpret_cast<const char*>(b), sizeof b);
    bytes += comment;
    newCd_->comment = comment;
    out.write(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

void ZipPackage::finishCommit(bool written) {
    if (written) {
        modified_ = false;
        if (output_ != file_) {
            std::shared_ptr<IPkgFSFile> previous = std::move(file_);
            std::shared_ptr<IPkgFSFile> previousWriter = std::move(writtenArchive_);
            file_ = output_;
            fileName_ = file_->getFileName();
            for (IPkgFSFile* old : {previousWriter.get(), previous.get()}) {
                try {
                    if (old) old->close();
                } catch (...) {
                }
            }
        }
        accessMode_ = savedAccessMode_;
        cd_ = std::move(newCd_);
        pending_.clear();
        updatePending_.clear();
        // The archive is in place: nothing from here on may fail, or the commit would be
        // reported as failed with the package half moved to its new state. So the table is
        // walked as it stands, not copied (a copy needs memory).
        for (auto it = table_.begin(); it != table_.end();) {
            const std::shared_ptr<ZipPkgEntry> entry = it->second;
            ++it;  // forget() drops this entry alone
            if (entry->isDeleted()) {
                forget(entry.get());
                continue;
            }
            try {
                entry->resetAfterCommit();
            } catch (...) {
                // Only a temporary file that could not be removed; the archive is written.
            }
        }
    } else {
        for (const auto& kv : table_) {
            kv.second->revert();
            if (kv.second->getKind() != kEntryFile) continue;
            try {
                static_cast<ZipPkgFile&>(*kv.second).dropTempAside();
            } catch (...) {
            }
        }
        newCd_.reset();
    }
    output_.reset();
    updating_ = false;
    rewrite_ = false;
    properties_->endUpdate(false);
    snapshot_ = UpdateSnapshot();
}

// Puts the package back as it was when the update began: the partial output is dropped
// (a staged new file deleted, an in-place file cut back to its old length), entries new in
// the update are forgotten, the others get their flags and records back, and data written
// before the update stays pending with its temporary files (a temporary file the update
// wrote over was kept aside and comes back).
void ZipPackage::rollBack() {
    if (inPlace_) {
        try {
            inPlace_->finishStreams();
        } catch (...) {
        }
        inPlace_ = nullptr;
    }
    if (output_) {
        try {
            if (rewrite_) {
                if (output_->isStaged()) {
                    output_->discard();
                } else if (output_ != file_) {
                    std::shared_ptr<IPkgFSFileName> name = output_->getFileName();
                    try {
                        output_->close();
                    } catch (...) {
                    }
                    if (name && name->getFileSystem()) name->getFileSystem()->removeFile(name);
                }
            } else if (snapshot_.outputLength >= 0) {
                output_->truncate(snapshot_.outputLength);
                output_->flush();
            }
        } catch (...) {
        }
    }

    std::map<ZipPkgEntry*, const EntryState*> before;
    for (const EntryState& s : snapshot_.entries) before[s.entry.get()] = &s;
    const auto entries = table_;
    for (const auto& kv : entries) {
        ZipPkgEntry* e = kv.second.get();
        const auto it = before.find(e);
        const bool isFile = e->getKind() == kEntryFile;
        if (it != before.end()) {
            const EntryState& s = *it->second;
            e->revert();
            e->modified_ = s.modified;
            e->changedInUpdate_ = s.changedInUpdate;
            e->deleted_ = s.deleted;
            e->written_ = s.written;
            e->creationPending_ = s.creationPending;
            e->setCompression(s.method);
            e->sizeHint_ = s.sizeHint;
            e->crcHint_ = s.crcHint;
            e->currentCentral_ = s.currentCentral;
            if (isFile) static_cast<ZipPkgFile*>(e)->restoreTempAside();
            if (isFile && !s.hadTempData) {
                try {
                    static_cast<ZipPkgFile*>(e)->discardTempData();
                } catch (...) {
                }
            }
        } else if (e->currentCentral_) {
            // Made from the archive during the update: back to its state as read.
            e->revert();
            e->modified_ = e->changedInUpdate_ = e->deleted_ = false;
            e->sizeHint_ = e->currentCentral_->uncompressedSize64;
            e->crcHint_ = e->currentCentral_->crc32;
            if (isFile) {
                try {
                    static_cast<ZipPkgFile*>(e)->discardTempData();
                } catch (...) {
                }
            }
        } else {
            forget(e);
        }
    }
    pending_ = snapshot_.pending;
    updatePending_.clear();
    newCd_.reset();
    output_.reset();
    updating_ = false;
    rewrite_ = false;
    cdMustBeWritten_ = false;
    modified_ = snapshot_.modified;
    mimetypePresent_ = snapshot_.mimetypePresent;
    mimetypeFirst_ = snapshot_.mimetypeFirst;
    violation_ = snapshot_.violation;
    properties_->abortUpdate();
    snapshot_ = UpdateSnapshot();
}

void ZipPackage::abortUpdate() {
    checkOpen();
    if (!updating_) ThrowPackage(kPkgNoUpdate);
    rollBack();
}

void ZipPackage::saveAs(const std::string& path, uint32_t mode) {
    checkOpen();
    rewriteTo(fs_->makeFileName(path), mode);
}

// A package saved through a file system asked to create the new archive for writing alone
// (a host's may open for reading and writing only a file that exists) cannot read its files
// from it. The archive, whole and flushed, is opened once more for reading; the writing
// handle stays open until the package closes, so that its close can still report a failure.
// Where that cannot be done nothing changes: the save stands, and reads fail as before.
void ZipPackage::readSavedArchive() {
    checkOpen();
    if (updating_ || !file_ || writtenArchive_ || (accessMode_ & kOpenRead)) return;
    try {
        file_->flush();
        std::shared_ptr<IPkgFSFileName> name = file_->getFileName();
        if (!name) return;
        std::shared_ptr<IPkgFSFile> reader = fileSystemOf(*name)->openExistingFile(name, kOpenRead);
        writtenArchive_ = std::move(file_);
        file_ = std::move(reader);
        accessMode_ |= kOpenRead;
    } catch (...) {
    }
}

void ZipPackage::rewriteTo(const std::shared_ptr<IPkgFSFileName>& name, uint32_t mode) {
    checkOpen();
    beginRewrite(name, mode);
    commit();
}

void ZipPackage::close() {
    checkOpen();
    std::exception_ptr first;
    const auto entries = table_;
    for (const auto& kv : entries) {
        if (kv.second->getKind() != kEntryFile) continue;
        try {
            static_cast<ZipPkgFile&>(*kv.second).finishStreams();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    for (std::shared_ptr<IPkgFSFile>* f : {&writtenArchive_, &file_}) {
        try {
            if (*f) (*f)->close();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
        f->reset();
    }
    open_ = false;
    if (first) std::rethrow_exception(first);
}

}  // namespace pkg::zip
