// The JSX writer (suite 14): the canvas-oriented subset of the document vocabulary written
// as XML over a document writer state, with its own element names, typed Paint and Stroke
// elements, a Fill wrapper around a shape's Paint, and path data in a compact base64 form
// or as drawing calls. The handle is the ZentrovaKVDWriterData the document package opens
// on an entry (PrepareJSXWriter switches it to this output).
#pragma once

#include <cstdint>

#include "core/state/writer_state.h"
#include "core/suites.h"
#include "zentrova.h"

namespace zent {

// GetJSXWriterSuite and PrepareJSXWriter (the JSX tag dialect, no content check, the root
// declarations on the first element) are declared in core/suites.h.

// ---- Tags (jsx/tags.cpp) ------------------------------------------------------------------

// `<` + name of id + ` type="` + name of typeId + `"`: always on a line of its own, never
// the root declarations; a Paint under a rectangle, an oval or a Path gets a Fill element
// around it, which its end tag closes. Raises 6 for ids out of range, 9 for a name missing.
void WriteTypedStartTag(ZentrovaKVDWriterData& state, int32_t typeId, int32_t id);

// Foreign elements are written by the shared tag engine (writer/kvd_writer.h).

}  // namespace zent
