/* A host built against an installed copy of the library: linked with -lzentrova, not loaded
 * with dlopen. It prints the version the library reports and the file the library was
 * loaded from, then opens the KVD package named on the command line, reads the document
 * header and counts the files under LIBRARY/.
 *
 * Exit status 0 only when the header the host was compiled with and the library it runs
 * with agree on the version and the package opened, read and closed without an error. */
#define _GNU_SOURCE /* dladdr */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include <zentrova.h>

static int Failed(const char* what, const ZentrovaError* e) {
    fprintf(stderr, "%s: %s (category %llu, code %lld)\n", what, e->message ? e->message : "no message",
            (unsigned long long)e->category, (long long)e->code);
    return 1;
}

int main(int argc, char** argv) {
    uint32_t packed = 0;
    const char* text = NULL;
    const uint32_t* table = NULL;
    const uint64_t* mainSuite = NULL;
    const uint64_t* packageSuite = NULL;
    Dl_info where;
    void* package = NULL;
    void* previous = NULL;
    const char *kvdVersion, *creator, *platform, *versionInfo;
    uint32_t major, minor, build;
    unsigned items = 0;
    ZentrovaError* e;

    if (argc != 2) {
        fprintf(stderr, "usage: %s PACKAGE.kvd\n", argv[0]);
        return 2;
    }
    if (Zentrova_GetVersion(&packed, &text, NULL, &table) != 0 || !text) {
        fprintf(stderr, "no version from the library\n");
        return 1;
    }
    printf("version %s\n", text);
    if (strcmp(text, ZENTROVA_VERSION_TEXT) != 0 || packed != ZENTROVA_VERSION_PACKED) {
        fprintf(stderr, "compiled with version %s (0x%08x), running with %s (0x%08x)\n", ZENTROVA_VERSION_TEXT,
                (unsigned)ZENTROVA_VERSION_PACKED, text, (unsigned)packed);
        return 1;
    }
    /* The version text lives in the library, so its address names the file that was loaded. */
    if (dladdr(text, &where) && where.dli_fname) printf("loaded from %s\n", where.dli_fname);

    if (Zentrova_GetAPI(ZENTROVA_SUITE_MAIN, &mainSuite) != ZENTROVA_API_OK ||
        Zentrova_GetAPI(ZENTROVA_SUITE_PACKAGE, &packageSuite) != ZENTROVA_API_OK) {
        fprintf(stderr, "the main and package suites are not provided\n");
        return 1;
    }
    e = ((Zentrova_OpenKVDFileProc)mainSuite[ZENTROVA_MAIN_OPEN_KVD_FILE])(argv[1], ZENTROVA_OPEN_READ, &package,
                                                                          NULL, NULL, NULL);
    if (e) return Failed("open", e);
    e = ((KVDFile_ReadDocumentHeaderProc)packageSuite[ZENTROVA_KVDFILE_READ_DOCUMENT_HEADER])(
        package, NULL, &kvdVersion, &creator, &platform, &versionInfo, &major, &minor, &build);
    if (e) {
        ((Zentrova_CloseKVDFileProc)mainSuite[ZENTROVA_MAIN_CLOSE_KVD_FILE])(package);
        return Failed("document header", e);
    }
    printf("document %s, kvdVersion %s, written by %s %u.%u.%u\n", argv[1], kvdVersion, creator, (unsigned)major,
           (unsigned)minor, (unsigned)build);
    for (;;) {
        void* item = NULL;
        e = ((KVDFile_GetNextItemProc)packageSuite[ZENTROVA_KVDFILE_GET_NEXT_ITEM])(package, previous, &item,
                                                                                   ZENTROVA_FOLDER_LIBRARY);
        if (previous) (*(const ZentrovaItemOps* const*)previous)->destroy(previous);
        if (e) {
            ((Zentrova_CloseKVDFileProc)mainSuite[ZENTROVA_MAIN_CLOSE_KVD_FILE])(package);
            return Failed("LIBRARY items", e);
        }
        if (!item) break;
        printf("  %s\n", (*(const ZentrovaItemOps* const*)item)->getPath(item));
        ++items;
        previous = item;
    }
    printf("library items %u\n", items);
    e = ((Zentrova_CloseKVDFileProc)mainSuite[ZENTROVA_MAIN_CLOSE_KVD_FILE])(package);
    if (e) return Failed("close", e);
    printf("closed\n");
    return 0;
}
