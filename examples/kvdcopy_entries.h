// The entries of a package as its host stores them, for the example hosts to say what a copy
// holds: a folder package's files and folders (and what in it is no entry: links, pipes), or
// the names of a zip package's central directory (and the names it holds twice). The package
// suite reaches only some of these (the parts, the settings files and the files under the
// five top-level folders); the hosts compare what it reached with this list, so that an
// entry it could not copy is named instead of left out in silence.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/host_container.h"

namespace kvdcopy {

struct Entries {
    std::vector<std::string> names;  // in the package's order; folders end in "/"
    struct Apart {
        std::string name, reason;
    };
    std::vector<Apart> apart;        // in the storage but no entry of the package
    std::vector<std::string> twice;  // names the archive holds more than once
};

inline bool LiesUnder(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0;
}

// Every name, and every folder above one (a zip archive need not hold its folders).
inline std::set<std::string> WithTheirFolders(const std::vector<std::string>& names) {
    std::set<std::string> all;
    for (const std::string& n : names) {
        all.insert(n);
        for (size_t slash = n.find('/'); slash != std::string::npos && slash + 1 < n.size(); slash = n.find('/', slash + 1))
            all.insert(n.substr(0, slash + 1));
    }
    return all;
}

inline Entries FolderEntries(const host::FolderContainer& folder) {
    Entries e;
    e.names = folder.list();
    for (const auto& u : folder.unlisted()) e.apart.push_back({u.path, u.reason});
    return e;
}

namespace zipnames {

inline uint64_t Get(const unsigned char* p, int bytes) {
    uint64_t v = 0;
    for (int k = bytes; k-- > 0;) v = v << 8 | p[k];
    return v;
}

struct File {
    std::FILE* f;
    ~File() {
        if (f) std::fclose(f);
    }
    bool read(uint64_t at, void* buffer, size_t size) {
        return fseeko(f, static_cast<off_t>(at), SEEK_SET) == 0 && std::fread(buffer, 1, size, f) == size;
    }
};

}  // namespace zipnames

// The names of the archive's central directory (Zip64 records included); false, with the
// reason, when the file holds no central directory that can be read.
inline bool ZipEntries(const std::string& path, Entries* out, std::string* why) {
    using zipnames::Get;
    zipnames::File file{std::fopen(path.c_str(), "rb")};
    if (!file.f) {
        *why = "it cannot be opened";
        return false;
    }
    if (fseeko(file.f, 0, SEEK_END) != 0) {
        *why = "its size cannot be had";
        return false;
    }
    const uint64_t size = static_cast<uint64_t>(ftello(file.f));
    // The end record: 22 bytes and a comment of up to 65535 at the end of the file.
    const uint64_t tail = size < 65557 ? size : 65557;
    std::vector<unsigned char> end(tail);
    if (tail < 22 || !file.read(size - tail, end.data(), end.size())) {
        *why = "it is too short for a zip archive";
        return false;
    }
    size_t at = tail - 22 + 1;
    for (;;) {
        if (at-- == 0) {
            *why = "it holds no zip end record";
            return false;
        }
        if (Get(&end[at], 4) == 0x06054b50) break;
    }
    const unsigned char* e = &end[at];
    uint64_t count = Get(e + 10, 2), cdSize = Get(e + 12, 4), cdOffset = Get(e + 16, 4);
    const uint64_t endAt = size - tail + at;
    if (count == 0xFFFF || cdSize == 0xFFFFFFFF || cdOffset == 0xFFFFFFFF) {
        unsigned char locator[20], record[56];
        if (endAt < 20 || !file.read(endAt - 20, locator, sizeof locator) || Get(locator, 4) != 0x07064b50 ||
            !file.read(Get(locator + 8, 8), record, sizeof record) || Get(record, 4) != 0x06064b50) {
            *why = "its Zip64 end record cannot be read";
            return false;
        }
        count = Get(record + 32, 8);
        cdSize = Get(record + 40, 8);
        cdOffset = Get(record + 48, 8);
    }
    if (cdOffset > size || cdSize > size - cdOffset) {
        *why = "its central directory lies outside it";
        return false;
    }
    std::vector<unsigned char> cd(static_cast<size_t>(cdSize));
    if (!cd.empty() && !file.read(cdOffset, cd.data(), cd.size())) {
        *why = "its central directory cannot be read";
        return false;
    }
    std::map<std::string, int> seen;
    size_t p = 0;
    for (uint64_t k = 0; k < count; ++k) {
        if (p + 46 > cd.size() || Get(&cd[p], 4) != 0x02014b50) {
            *why = "its central directory is damaged";
            return false;
        }
        const size_t name = Get(&cd[p + 28], 2), extra = Get(&cd[p + 30], 2), comment = Get(&cd[p + 32], 2);
        if (p + 46 + name > cd.size()) {
            *why = "its central directory is damaged";
            return false;
        }
        const std::string n(reinterpret_cast<const char*>(&cd[p + 46]), name);
        if (++seen[n] == 2) out->twice.push_back(n);
        if (seen[n] == 1) out->names.push_back(n);
        p += 46 + name + extra + comment;
    }
    return true;
}

}  // namespace kvdcopy
