// kvdcopy IN OUT: copies a KVD package as a host does it, through the library's suites.
//
// The document root and every XML part under LIBRARY/ go through the document reader
// straight into a document writer (a writer is itself a handler table of the reader's
// shape); every other file under the top-level folders, and the settings files, are copied
// as raw streams. IN and OUT are each a zip package or a folder: a directory (or an OUT
// ending in "/") is opened over a host container on the file system, anything else as a
// zip file. The reader's reports go to standard error with line and column; the exit
// status is 0 only when everything was copied, no report was fatal and no read or writer
// close returned a record (a writer that refused an element stops the read of its part).
// A copy that fails names the part it failed at and leaves a zip OUT as it was.
//
// The library is loaded with dlopen from $ZENTROVA_LIBRARY, else as "libzentrova.so", which
// the program's run path finds: the build's library in the build tree, the installed one
// once installed.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "kvdcopy_copy.h"
#include "load_library.h"
#include "host/host_container.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kvdcopy IN OUT\n  IN, OUT: a KVD zip package, or a folder\n");
        return 2;
    }
    kvdcopy::Api api;
    if (!kvdcopy::LoadSuites("kvdcopy", api)) return 1;
    const std::string in = argv[1], out = argv[2];
    int status = 1;
    try {
        // Folder packages live in host containers over the file system.
        std::unique_ptr<host::FolderContainer> inFolder, outFolder;
        if (kvdcopy::IsDirectory(in)) inFolder = std::make_unique<host::FolderContainer>(in);
        if (kvdcopy::IsDirectory(out) || (!out.empty() && out.back() == '/'))
            outFolder = std::make_unique<host::FolderContainer>(out);
        auto ref = [](const std::unique_ptr<host::FolderContainer>& f) {
            return f ? kvdcopy::HostContainerRef{f->context(), f->procs()} : kvdcopy::HostContainerRef{};
        };
        status = kvdcopy::Copy(api, in, out, ref(inFolder), ref(outFolder));
    } catch (const kvdcopy::Failure& f) {
        std::fprintf(stderr, "kvdcopy: failed: %s\n", f.text.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kvdcopy: failed: %s\n", e.what());
    }
    if (status != 0) std::fprintf(stderr, "kvdcopy: the copy is not complete\n");
    return status;
}
