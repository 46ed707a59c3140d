// The document content model as the writer's start tags apply it.
#pragma once

#include "core/content_model/content_model.h"
#include "core/state/writer_state.h"

namespace zent {

// True when element id may not start under the element open now.
inline bool RefusedByContentModel(ZentrovaKVDWriterData& state, int32_t id) { return CheckKVDChild(id, state); }

}  // namespace zent
