// The value and document records: the classes are the public ones (include/zentrova_records.hpp,
// written from records.def); RecordTraits<Record> gives their descriptor rows and field
// visitors.
//
// Records own no memory: texts are borrowed pointers, valid as long as the text they point
// at (during a handler call, the attribute values of the element). Copying is member by
// member.
#pragma once

#include <cstring>
#include <type_traits>

#include "core/records/real.h"
#include "core/records/record_fields.h"
#include "core/records/records.def"
#include "core/vocab/vocab.h"

namespace zent {

// The id text of an FXG group that has no id.
constexpr const char* kFXGNoGroupId = "undefined";
inline bool HasGroupId(const CFXGGroupAttributes& group) {
    return group.id && std::strcmp(group.id, kFXGNoGroupId) != 0;
}

ZR_VALUE_RECORDS(ZR_RECORD_TRAITS)
ZR_DOCUMENT_RECORDS(ZR_RECORD_TRAITS)

}  // namespace zent
