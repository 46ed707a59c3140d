/* A small host: loads the library, prints its version and the suites it hands out. */
#include <dlfcn.h>
#include <stdio.h>

#include "zentrova.h"

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : "libzentrova.so";
    void* lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        fprintf(stderr, "cannot load %s: %s\n", path, dlerror());
        return 1;
    }
    Zentrova_GetVersionFn getVersion = (Zentrova_GetVersionFn)dlsym(lib, "Zentrova_GetVersion");
    Zentrova_GetAPIFn getAPI = (Zentrova_GetAPIFn)dlsym(lib, "Zentrova_GetAPI");
    if (!getVersion || !getAPI) {
        fprintf(stderr, "%s is not the library\n", path);
        return 1;
    }
    uint32_t packed = 0;
    const char* text = NULL;
    const uint32_t* table = NULL;
    if (getVersion(&packed, &text, NULL, &table) != 0) {
        fprintf(stderr, "version unavailable\n");
        return 1;
    }
    printf("Zentrova %s (0x%08x), package interface 0x%08x\n", text, packed, table[6]);
    for (int id = 1; id <= 14; ++id) {
        const uint64_t* suite = NULL;
        if (getAPI(id, &suite) == ZENTROVA_API_OK)
            printf("  suite %2d: %3llu words\n", id, (unsigned long long)suite[0]);
    }
    dlclose(lib);
    return 0;
}
