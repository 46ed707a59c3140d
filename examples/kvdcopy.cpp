// kvdcopy IN OUT: copies a KVD package as a host does it, through the library's suites.
//
// The document root and every XML part under LIBRARY/ go through the document reader
// straight into a document writer (a writer is itself a handler table of the reader's
// shape); every other file and folder under the top-level folders, and the settings files,
// are copied as raw streams. IN and OUT are each a zip package or a folder: a directory (or
// an OUT ending in "/") is opened over a host container on the file system, anything else as
// a zip file. The copy is written beside OUT and takes OUT's place only when whole, so OUT
// stays as it was whenever the copy fails, is refused or is interrupted. The reader's reports
// go to standard error with line and column; a writer that refuses an element stops the read
// of its part, and the copy fails naming the part. The exit statuses are in the usage text.
//
// The library is loaded with dlopen from $ZENTROVA_LIBRARY, else as "libzentrova.so", which
// the program's run path finds: the build's library in the build tree, the installed one
// once installed.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kvdcopy_copy.h"
#include "load_library.h"

namespace {

const char kUsage[] =
    "usage: kvdcopy IN OUT\n"
    "  IN, OUT: a KVD zip package, or a folder (an existing folder, or an OUT ending in \"/\")\n"
    "The copy is written beside OUT (OUT.kvdcopy-PID.partial) and takes OUT's place only when\n"
    "whole; a folder OUT that is there already must hold a package, or nothing.\n"
    "exit status:\n"
    "  0  OUT is the copy of IN\n"
    "  1  the copy failed or was refused (the reason is on standard error); OUT is as it was\n"
    "  2  the arguments are not IN OUT\n"
    "  3  OUT is the copy, but without the entries of IN named on standard error, which the\n"
    "     package suite does not reach (files at the top other than its parts and settings,\n"
    "     other top-level folders, links)\n"
    "  killed by SIGINT, SIGTERM or SIGHUP: the copy is removed, OUT is as it was\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs(kUsage, stderr);
        return kvdcopy::kExitUsage;
    }
    kvdcopy::Api api;
    if (!kvdcopy::LoadSuites("kvdcopy", api)) return kvdcopy::kExitFailed;
    kvdcopy::InstallSignalCleanup();
    int status = kvdcopy::kExitFailed;
    try {
        status = kvdcopy::Copy(api, argv[1], argv[2]);
    } catch (const kvdcopy::Interrupted& i) {
        // The copy's staging is gone already; the signal ends the program as it would have.
        kvdcopy::Say(std::string("interrupted by signal ") + std::to_string(i.signal) + ": OUT is as it was");
        std::signal(i.signal, SIG_DFL);
        std::raise(i.signal);
        return 128 + i.signal;
    } catch (const kvdcopy::Failure& f) {
        kvdcopy::Say("failed: " + f.text);
    } catch (const std::exception& e) {
        kvdcopy::Say(std::string("failed: ") + e.what());
    }
    if (status == kvdcopy::kExitFailed) kvdcopy::Say("the copy is not complete; OUT is as it was");
    return status;
}
