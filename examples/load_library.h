// How the example hosts load the library: with dlopen from $ZENTROVA_LIBRARY, else as
// "libzentrova.so", which the program's run path finds (the build's library in the build
// tree, the installed one once installed), then suites 1, 4 and 6 from Zentrova_GetAPI.
#pragma once

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "kvdcopy_copy.h"

#ifndef KVDCOPY_DEFAULT_LIBRARY
#define KVDCOPY_DEFAULT_LIBRARY "libzentrova.so"
#endif

namespace kvdcopy {

// False, after a message on standard error naming the tool, when the library or a suite is
// missing.
inline bool LoadSuites(const char* tool, Api& api) {
    const char* env = std::getenv("ZENTROVA_LIBRARY");
    const char* libPath = env && *env ? env : KVDCOPY_DEFAULT_LIBRARY;
    void* lib = dlopen(libPath, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::fprintf(stderr, "%s: cannot load %s: %s\n", tool, libPath, dlerror());
        return false;
    }
    auto getAPI = reinterpret_cast<Zentrova_GetAPIFn>(dlsym(lib, "Zentrova_GetAPI"));
    if (!getAPI || getAPI(ZENTROVA_SUITE_MAIN, &api.main) != ZENTROVA_API_OK ||
        getAPI(ZENTROVA_SUITE_PACKAGE, &api.pkg) != ZENTROVA_API_OK ||
        getAPI(ZENTROVA_SUITE_DOCUMENT_WRITER, &api.writer) != ZENTROVA_API_OK) {
        std::fprintf(stderr, "%s: %s does not hand out the package and writer suites\n", tool, libPath);
        return false;
    }
    return true;
}

}  // namespace kvdcopy
