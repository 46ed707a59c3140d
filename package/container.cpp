#include "package/container.h"

#include <cstring>
#include <memory>
#include <vector>

namespace zent {

const char* ccException::what() const noexcept {
    static const char* const texts[] = {
        "No error",
        "Unspecified failure",
        "Operation attempted on wrong element type",
        "Entry could not be found in container",
        "File size unknown",
        "File stream already open",
    };
    const char* text = code < sizeof texts / sizeof texts[0] ? texts[code] : "Unknown error";
    try {
        message = text;
    } catch (...) {
        return text;
    }
    return message.c_str();
}

bool IsSafeContainerPath(const char* path) {
    if (!path) return false;
    auto isSep = [](char c) { return c == '/' || c == '\\'; };
    if (isSep(path[0])) return false;
    const char a = path[0];
    if (((a >= 'A' && a <= 'Z') || (a >= 'a' && a <= 'z')) && path[1] == ':') return false;
    for (const char* p = path; *p;) {
        const char* end = p;
        while (*end && !isSep(*end)) ++end;
        if (end - p == 2 && p[0] == '.' && p[1] == '.') return false;
        p = *end ? end + 1 : end;
    }
    return true;
}

bool NormalizeContainerPath(const char* path, std::string* out) {
    if (!IsSafeContainerPath(path)) return false;
    std::string normal;
    bool folder = false;
    for (const char* p = path; *p;) {
        const char* end = std::strchr(p, '/');
        const size_t length = end ? static_cast<size_t>(end - p) : std::strlen(p);
        const bool skipped = length == 0 || (length == 1 && p[0] == '.');
        if (!skipped) {
            if (!normal.empty()) normal += '/';
            normal.append(p, length);
        }
        // A path naming a folder by its closing "/" or by a last "." segment stays one.
        folder = end ? true : skipped && length == 1;
        p = end ? end + 1 : p + length;
    }
    if (folder && !normal.empty()) normal += '/';
    *out = std::move(normal);
    return true;
}

namespace {

using EntryPtr = std::unique_ptr<ICustomContainerEntry>;

// Every failing call inside a folder body throws its status.
inline void Check(uint32_t status) {
    if (status != kContainerOk) throw ccException(status);
}

std::string PathOf(ICustomContainerEntry* e) {
    const char* p = nullptr;
    Check(e->getPath(&p));
    if (!p) throw ccException(kContainerFailed);
    return p;
}

uint32_t KindOf(ICustomContainerEntry* e) {
    uint32_t kind = kEntryNone;
    Check(e->getKind(&kind));
    return kind;
}

// Strictly below the prefix, by bytes.
bool LiesUnder(const std::string& path, const std::string& prefix) {
    return path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0;
}

std::string AsFolderPath(std::string p) {
    if (p.empty() || p.back() != '/') p += '/';
    return p;
}

// Walk the whole container once, handing each entry to the visitor (which may remove it).
template <class Visit>
void ForEachEntry(ICustomContainer* c, Visit&& visit) {
    ICustomContainerEntry* raw = nullptr;
    Check(c->getFirstEntry(&raw));
    while (raw) {
        EntryPtr e(raw);
        visit(e.get());
        e.reset();
        raw = nullptr;
        Check(c->getNextEntry(&raw));
    }
}

EntryPtr GetFolder(ICustomContainer* c, const std::string& path, uint8_t mustExist) {
    ICustomContainerEntry* raw = nullptr;
    uint32_t status = c->getFolder(path.c_str(), &raw, mustExist);
    EntryPtr e(raw);
    Check(status);
    if (!e) throw ccException(kContainerFailed);
    return e;
}

EntryPtr GetFile(ICustomContainer* c, const std::string& path) {
    ICustomContainerEntry* raw = nullptr;
    uint32_t status = c->getFile(path.c_str(), &raw, 0);
    EntryPtr e(raw);
    Check(status);
    if (!e) throw ccException(kContainerFailed);
    return e;
}

void MakeFolder(ICustomContainer* c, const std::string& path) {
    EntryPtr f = GetFolder(c, path, 0);
    Check(f->createFolder());
}

// Copies one file's data; every write must take all the bytes read, and the target must
// hold exactly the bytes copied once its stream is finished (when it can tell its size).
void CopyFile(ICustomContainerEntry* source, const std::string& target, ICustomContainer* c,
              std::vector<char>& buffer) {
    uint32_t time = 0;
    const bool hasTime = source->getModificationTime(&time) == kContainerOk;
    EntryPtr g = GetFile(c, target);
    xqvs::IQVSInputStream* rawIn = nullptr;
    uint32_t status = source->openInputStream(&rawIn);
    std::unique_ptr<xqvs::IQVSInputStream> in(rawIn);
    Check(status);
    xqvs::IQVSOutputStream* rawOut = nullptr;
    status = g->openOutputStream(&rawOut, hasTime ? &time : nullptr, 0);
    std::unique_ptr<xqvs::IQVSOutputStream> out(rawOut);
    Check(status);
    if (!in || !out) throw ccException(kContainerFailed);
    uint64_t copied = 0;
    for (;;) {
        uint64_t n = in->read(buffer.data(), buffer.size());
        if (n == 0) break;
        if (n > buffer.size() || out->write(buffer.data(), n) != n) throw ccException(kContainerFailed);
        copied += n;
    }
    in.reset();
    out.reset();  // completes the target's data
    uint64_t size = 0;
    if (g->getSize(&size) == kContainerOk && size != copied) throw ccException(kContainerFailed);
}

template <class Body>
uint32_t RunFolderBody(Body&& body) noexcept {
    try {
        body();
        return kContainerOk;
    } catch (const ccException& e) {
        return e.code;
    } catch (...) {
        return kContainerFailed;
    }
}

}  // namespace

uint32_t ICustomContainer::removeFolder(const char* path) {
    return RunFolderBody([&] {
        if (!path) throw ccException(kContainerFailed);
        const std::string p = path;
        EntryPtr folder = GetFolder(this, p, 1);
        // Files first, then folders, each in iteration order.
        for (uint32_t pass : {kEntryFile, kEntryFolder}) {
            ForEachEntry(this, [&](ICustomContainerEntry* e) {
                if (KindOf(e) == pass && LiesUnder(PathOf(e), p)) Check(e->remove());
            });
        }
        Check(folder->remove());
    });
}

uint32_t ICustomContainer::moveFolder(const char* source, const char* destination) {
    return CopyContainerFolder(this, source, destination, true, true);
}

uint32_t ICustomContainer::copyFolder(const char* source, const char* destination, uint8_t overwrite) {
    return CopyContainerFolder(this, source, destination, overwrite != 0, false);
}

uint32_t CopyContainerFolder(ICustomContainer* c, const char* source, const char* destination, bool overwrite,
                             bool removeSource) {
    return RunFolderBody([&] {
        if (!c || !source || !destination) throw ccException(kContainerFailed);
        std::vector<char> buffer(kFolderCopyBufferSize);
        // The paths are compared in their normal form and as folder paths, so that "a" never
        // takes in "ab/" and "a/./b" is "a/b".
        std::string s, t;
        if (!NormalizeContainerPath(source, &s) || !NormalizeContainerPath(destination, &t))
            throw ccException(kContainerFailed);
        s = AsFolderPath(s);
        t = AsFolderPath(t);
        // A target that is the source, lies under it or holds it would have the copy meet
        // its own output, or remove the source before it is copied: refused, nothing changed.
        // The root (an empty path) is neither: it holds everything.
        if (s == "/" || t == "/" || t == s || LiesUnder(t, s) || LiesUnder(s, t)) throw ccException(kContainerFailed);
        GetFolder(c, s, 1);  // the source must be there

        uint32_t kind = kEntryNone;
        Check(c->getEntryKind(t.c_str(), &kind));
        if (kind == kEntryFile) throw ccException(kContainerWrongKind);
        if (kind == kEntryFolder) {
            if (!overwrite) throw ccException(kContainerFailed);
            Check(c->removeFolder(t.c_str()));
        }
        // Made again after an overwrite too: the copy's destination is a folder.
        MakeFolder(c, t);

        ForEachEntry(c, [&](ICustomContainerEntry* e) {
            if (KindOf(e) != kEntryFile) return;
            const std::string path = PathOf(e);
            if (LiesUnder(path, s)) CopyFile(e, t + path.substr(s.size()), c, buffer);
        });
        ForEachEntry(c, [&](ICustomContainerEntry* e) {
            if (KindOf(e) != kEntryFolder) return;
            const std::string path = PathOf(e);
            if (LiesUnder(path, s)) MakeFolder(c, AsFolderPath(t + path.substr(s.size())));
        });
        // The source goes only once everything under it has been copied.
        if (removeSource) Check(c->removeFolder(s.c_str()));
    });
}

}  // namespace zent
