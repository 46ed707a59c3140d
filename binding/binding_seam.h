// The binding's one seam, for its tests: the three library entry points it calls, and a way
// back to "nothing loaded".
//
// The entry points are a process-wide set of function pointers that default to the library's
// exports. A test may put its own in (a recorder, a short table, a patched version) and must
// put the exports back (ResetEntryPoints) before it ends. ResetSuiteCopies empties every
// suite copy and loaded sign, so that the next creation of each class loads its suite again.
// Not thread-safe, like the copies themselves.
#pragma once

#include "zentrova.h"

namespace zent {
namespace binding {

struct EntryPoints {
    Zentrova_GetAPIFn getAPI;
    Zentrova_IsInitializedFn isInitialized;
    Zentrova_GetVersionFn getVersion;
};

// The entry points in use.
EntryPoints& CurrentEntryPoints();
// The library's exports again.
void ResetEntryPoints();
// Every process-wide suite copy empty and not loaded.
void ResetSuiteCopies();

}  // namespace binding
}  // namespace zent
