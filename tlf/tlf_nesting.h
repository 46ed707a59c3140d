// The TLF nesting rule: under which parent each TLF tag may open.
#pragma once

#include <cstdint>

#include "core/state/user_data.h"

namespace zent {

// 0 when tag may open under the element on top of the state's element stack, else the
// code: for a tag outside 1..14, 8 (reader) or 5 (writer); for a parent that does not take
// it, 11 (reader) or 13 (writer). A parent id above 14 (another vocabulary) takes nothing
// but %UnknownElement. Reads the stack only.
int32_t CheckTLFNesting(int32_t tag, const ZentrovaUserData& state, bool reader);

}  // namespace zent
