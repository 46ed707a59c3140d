// The flat form of a real that crosses the handler tables (ZTRealRecord, public): tag1 and
// tag2 hold kZTRealTag1 and kZTRealTag2 when the record carries a source text.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zentrova.h"

static_assert(sizeof(ZTRealRecord) == 24, "ZTRealRecord is 24 bytes");
static_assert(offsetof(ZTRealRecord, value) == 0 && offsetof(ZTRealRecord, tag1) == 8 &&
                  offsetof(ZTRealRecord, tag2) == 12 && offsetof(ZTRealRecord, text) == 16,
              "ZTRealRecord field offsets");

namespace zent {

constexpr uint32_t kZTRealTag1 = 0x7e5a01feu;
constexpr uint32_t kZTRealTag2 = 0x02fe7e5au;

}  // namespace zent
