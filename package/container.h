// The container interfaces the package object works over, one opened container
// (zent::ICustomContainer) and one folder or file in it (zent::ICustomContainerEntry), are
// public (include/zentrova_client.hpp): a client's container implements the same classes.
// Here: what the generic folder bodies use, and the container path rules.
//
// This file's .cpp holds the generic folder bodies of zent::ICustomContainer; the client
// binding compiles it as well, so that a client's container has them too.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "core/streams.h"
#include "zentrova_client.hpp"

namespace zent {

// Size of the one buffer a folder copy moves file data through.
constexpr size_t kFolderCopyBufferSize = 16192;

// Thrown inside the generic folder bodies only; never leaves them.
class ccException : public std::exception {
public:
    explicit ccException(uint32_t c) : code(c) {}
    ~ccException() override {}
    const char* what() const noexcept override;

    uint32_t code;
    mutable std::string message;
};

// The body behind moveFolder (overwrite 1, remove source 1) and copyFolder.
uint32_t CopyContainerFolder(ICustomContainer* container, const char* source, const char* destination,
                             bool overwrite, bool removeSource);

// Whether a container path stays inside the container's root: no ".." segment, no leading
// separator and no drive prefix ("C:"). Both "/" and "\" count as separators here, since a
// host may store a container on a system that takes either. Null is not safe.
bool IsSafeContainerPath(const char* path);

// The normal form of a safe container path: empty and "." segments are dropped, so that
// "a//b", "./a/b" and "a/./b" all name "a/b", and a path that ends in "/" (or in a "."
// segment) keeps one closing "/". Containers over a file system resolve such spellings to
// the same entry as the plain one, so every comparison of paths is made on this form.
// False, with out untouched, when IsSafeContainerPath refuses the path.
bool NormalizeContainerPath(const char* path, std::string* out);

}  // namespace zent
